/*
 * Builds a symbol library in memory and moves it to and from its text form. The Dbo methods that
 * change or look up data first go through enter(), which numbers the call, traces it and may hand
 * back an injected failure code. New objects are owned by their container, and callers get plain
 * pointers into it. A package, cell or part reaches the file only once its Save call has set its
 * saved flag and SaveLib then writes the library. dbo_library_text and dbo_parse_library are a
 * pair: the word order and count of each line must be changed in both together.
 */
#include "platform/dbo.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

namespace {

// One count for the whole process, across all sessions and libraries, and never reset, so the
// number of a call depends on everything called before it.
int  call_count;
bool trace_read, trace_on;
// Calls are numbered from 1, so -1 matches none and nothing fails unless the environment asks for
// it.
long fail_at = -1, fail_code = DBO_FAILURE;

// Reads the environment once; later changes to the variables have no effect. Both the session
// constructor and enter() call it, so objects used without a session still see the settings.
void read_settings()
{
    if (trace_read)
        return;
    trace_read = true;
    const char *t = getenv("TVR_DBO_TRACE");
    // Unset, empty and exactly "0" leave tracing off; any other text turns it on.
    trace_on = t && *t && strcmp(t, "0") != 0;
    if (const char *f = getenv("TVR_DBO_FAIL")) {
        char *end = nullptr;
        fail_at = strtol(f, &end, 10);
        // strtol leaves end at the first character after the number. "7:-3" gives call 7 the code
        // -3, while "7" alone keeps the default code -5. Text with no leading number gives 0,
        // which no call matches.
        if (end && *end == ':')
            fail_code = strtol(end + 1, nullptr, 10);
    }
}

// Counts one call, traces it and answers the code it must give: the
// injected failure for the chosen call, 0 otherwise.
long enter(const char *method, const std::string &args)
{
    read_settings();
    ++call_count;
    if (trace_on)
        fprintf(stderr, "dbo: %d %s %s\n", call_count, method, args.c_str());
    // The test is for equality, so just one call fails and those after it go on normally. Only a
    // negative code counts as a failure to DboState::Failed().
    return call_count == fail_at ? fail_code : 0;
}

// Wraps a string in quotes and puts a backslash before each quote or backslash in it, which
// split() undoes: a"b is written as "a\"b". It serves both the trace and the library file, so
// changing it changes the file format.
std::string quote(const std::string &s)
{
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return r + "\"";
}

std::string pt(CPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Splits a line into words; a quoted word may hold blanks and escaped
// quotes.
bool split(const std::string &line, std::vector<std::string> &words)
{
    // The caller reuses one vector for all lines, so the words of the line before must go first.
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            i++;
            continue;
        }
        std::string w;
        if (line[i] == '"') {
            i++;
            while (i < line.size() && line[i] != '"') {
                // A backslash is dropped and the character after it is taken as it stands, so an
                // escaped quote does not end the word.
                if (line[i] == '\\' && i + 1 < line.size())
                    i++;
                w += line[i++];
            }
            // The line ended before the closing quote, so it is refused rather than read as a
            // shortened word.
            if (i >= line.size())
                return false;
            i++;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                w += line[i++];
        }
        // An empty quoted word is kept as an empty string. An unset designator or reference thus
        // still counts as a word, and the word counts checked by the parser hold.
        words.push_back(w);
    }
    return true;
}

// Accepts a word only if strtol consumes all of it: "12" passes, "12x" does not. The empty check
// is needed because strtol on an empty string also stops at the terminator. v is left alone on
// failure.
bool to_int(const std::string &s, int &v)
{
    char *end = nullptr;
    long x = strtol(s.c_str(), &end, 10);
    if (s.empty() || *end)
        return false;
    v = (int)x;
    return true;
}

}  // namespace

// Counts and traces as a call, which shifts the numbers of later ones, but has no state to report
// through, so the box is set even when the injected failure lands here.
void DboGraphicObject::SetBoundingBox(CRect box)
{
    enter("SetBoundingBox", std::to_string(box.left) + " " + std::to_string(box.top) + " " +
                                std::to_string(box.right) + " " + std::to_string(box.bottom));
    bounding_box = box;
}

void DboGraphicObject::NewBox(DboState &state, CPoint from, CPoint to, int line_style,
                              int line_width, int fill_style, int hatch_style)
{
    // The code is overwritten on each call, success included, so a caller sharing one state must
    // test it after every call. On failure nothing is added.
    state.code = enter("NewBox", pt(from) + " " + pt(to));
    if (!state.Failed())
        boxes.push_back({from, to, line_style, line_width, fill_style, hatch_style});
}

void DboSymbol::NewSymbolPinScalar(DboState &state, CString name, int type, CPoint start,
                                   CPoint hot, int a, int b)
{
    state.code = enter("NewSymbolPinScalar", quote(name.str()));
    if (!state.Failed())
        pins.push_back({false, name.str(), type, start, hot, a, b});
}

void DboSymbol::NewSymbolPinBus(DboState &state, CString name, int type, CPoint start, CPoint hot,
                                int a, int b)
{
    state.code = enter("NewSymbolPinBus", quote(name.str()));
    if (!state.Failed())
        pins.push_back({true, name.str(), type, start, hot, a, b});
}

void DboSymbol::NewDisplayProp(DboState &state, CString name, CPoint position, int rotation,
                               LOGFONT font, int colour)
{
    state.code = enter("NewDisplayProp", quote(name.str()));
    if (!state.Failed())
        props.push_back({name.str(), position, rotation, font, colour});
}

void DboLibPart::SetPinNamesAreVisible(int visible)
{
    enter("SetPinNamesAreVisible", std::to_string(visible));
    pin_names_visible = visible;
}

void DboLibPart::SetReference(CString reference)
{
    enter("SetReference", quote(reference.str()));
    this->reference = reference.str();
}

void DboCell::AddPart(DboLibPart *part)
{
    // A null part is still counted and traced, but nothing is added. The cell keeps the part's
    // name, not a pointer, so renaming the part later does not reach the cell.
    enter("AddPart", part ? quote(part->name) : "null");
    if (part)
        parts.push_back(part->name);
}

void DboPackage::SetDesignator(CString designator)
{
    enter("SetDesignator", quote(designator.str()));
    this->designator = designator.str();
}

// Adds a device that refers to its cell by name, as the file does. A null cell gives a null result
// with the state still at success, so the pointer must be tested as well as the state.
DboDevice *DboPackage::NewDevice(CString name, int unit, DboCell *cell, DboState &state)
{
    state.code = enter("NewDevice", quote(name.str()) + " " + std::to_string(unit));
    if (state.Failed() || !cell)
        return nullptr;
    devices.push_back(std::make_unique<DboDevice>());
    DboDevice *d = devices.back().get();
    d->name = name.str();
    d->unit = unit;
    d->cell = cell->name;
    return d;
}

// Finds the first package of that name, saved or not. Not finding one is no failure: the result is
// null and the code stays 0, which tells a missing package from a failed call.
DboPackage *DboLib::GetPackage(CString name, DboState &state)
{
    state.code = enter("GetPackage", quote(name.str()));
    if (state.Failed())
        return nullptr;
    for (auto &p : packages)
        if (p->name == name.str())
            return p.get();
    return nullptr;
}

// Appends without looking for an existing package of the same name. GetPackage would go on
// answering the earlier one, so look there first.
DboPackage *DboLib::NewPackage(CString name, DboState &state)
{
    state.code = enter("NewPackage", quote(name.str()));
    if (state.Failed())
        return nullptr;
    // The vector holds owning pointers rather than the packages themselves, so a pointer given out
    // stays valid when the vector grows.
    packages.push_back(std::make_unique<DboPackage>());
    packages.back()->name = name.str();
    return packages.back().get();
}

DboCell *DboLib::NewCell(CString name, DboState &state)
{
    state.code = enter("NewCell", quote(name.str()));
    if (state.Failed())
        return nullptr;
    cells.push_back(std::make_unique<DboCell>());
    cells.back()->name = name.str();
    return cells.back().get();
}

DboLibPart *DboLib::NewPart(CString name, DboState &state)
{
    state.code = enter("NewPart", quote(name.str()));
    if (state.Failed())
        return nullptr;
    parts.push_back(std::make_unique<DboLibPart>());
    parts.back()->name = name.str();
    return parts.back().get();
}

void DboLib::GetFont(long font_id, LOGFONT *font)
{
    enter("GetFont", std::to_string(font_id));
    // Every font number answers the library's one text font.
    memset(font, 0, sizeof *font);
    font->lfHeight = -9;
    font->lfWeight = 400;
    strcpy(font->lfFaceName, "Arial");
}

// Only marks the part so that dbo_library_text includes it; the disk is not touched until SaveLib.
// Changes made to the part after this call but before SaveLib are written too.
DboState DboLib::SavePart(DboLibPart *part)
{
    DboState s;
    s.code = enter("SavePart", part ? quote(part->name) : "null");
    // A null part is a failure of its own, but an injected code is kept if there is one. This also
    // makes sure that part is not null where the flag is set below.
    if (!part && !s.Failed())
        s.code = DBO_FAILURE;
    if (!s.Failed())
        part->saved = true;
    return s;
}

DboState DboLib::SaveCell(DboCell *cell)
{
    DboState s;
    s.code = enter("SaveCell", cell ? quote(cell->name) : "null");
    if (!cell && !s.Failed())
        s.code = DBO_FAILURE;
    if (!s.Failed())
        cell->saved = true;
    return s;
}

DboState DboLib::SavePackageAll(DboPackage *package)
{
    DboState s;
    s.code = enter("SavePackageAll", package ? quote(package->name) : "null");
    if (!package && !s.Failed())
        s.code = DBO_FAILURE;
    if (!s.Failed())
        package->saved = true;
    return s;
}

DboSession::DboSession() { read_settings(); }
DboSession::~DboSession() = default;

// Loads a library file and keeps it in the session, which owns it from then on. Each call reads
// the file afresh, so asking twice for one path gives two separate libraries.
DboLib *DboSession::GetLib(CString path, DboState &state)
{
    state.code = enter("GetLib", quote(path.str()));
    if (state.Failed())
        return nullptr;
    FILE *f = fopen(path, "rb");
    if (!f) {
        state.code = DBO_NOT_FOUND;
        return nullptr;
    }
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    fclose(f);
    auto lib = std::make_unique<DboLib>();
    lib->path = path.str();
    // Parsing can stop halfway with objects already added. The library joins the session only
    // after success, so a partly read one is destroyed here.
    if (!dbo_parse_library(text, *lib)) {
        state.code = DBO_BAD_FILE;
        return nullptr;
    }
    libs_.push_back(std::move(lib));
    return libs_.back().get();
}

// Makes an empty library in memory only; the file first appears when SaveLib succeeds.
DboLib *DboSession::CreateLib(CString path, DboState &state)
{
    state.code = enter("CreateLib", quote(path.str()));
    if (state.Failed())
        return nullptr;
    // A file that is there but could not be read as a library is never
    // replaced by a new, empty one.
    if (access(path, F_OK) == 0) {
        state.code = DBO_BAD_FILE;
        return nullptr;
    }
    libs_.push_back(std::make_unique<DboLib>());
    libs_.back()->path = path.str();
    return libs_.back().get();
}

DboState DboSession::SaveLib(DboLib *lib)
{
    DboState s;
    s.code = enter("SaveLib", lib ? quote(lib->path) : "null");
    if (s.Failed())
        return s;
    if (!lib) {
        s.code = DBO_FAILURE;
        return s;
    }
    // The whole text is built before any file is opened, and the temporary file sits in the same
    // directory because rename cannot cross file systems.
    std::string text = dbo_library_text(*lib);
    std::string tmp = lib->path + ".XXXXXX";
    // mkstemp replaces the X characters in tmp itself, so the later chmod, rename and unlink use
    // the real name.
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        s.code = DBO_WRITE_FAILED;
        return s;
    }
    // A short write counts as a failure. In the next two lines the call stands before "&& ok" so
    // that the descriptor is flushed and closed even after an earlier step has failed.
    bool ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    // mkstemp creates the file readable by its owner alone, hence the chmod. The rename comes
    // last, so any earlier failure leaves the old library untouched.
    if (ok)
        ok = chmod(tmp.c_str(), 0644) == 0 && rename(tmp.c_str(), lib->path.c_str()) == 0;
    if (!ok) {
        unlink(tmp.c_str());
        s.code = DBO_WRITE_FAILED;
    }
    return s;
}

std::string dbo_library_text(const DboLib &lib)
{
    std::ostringstream o;
    o << "SYMBOL-LIBRARY 1\n";
    for (auto &p : lib.packages) {
        // Objects made but never saved are left out. Those read from a file are marked saved by
        // the parser, so they survive the next SaveLib.
        if (!p->saved)
            continue;
        o << "PACKAGE " << quote(p->name) << "\n";
        o << "  DESIGNATOR " << quote(p->designator) << "\n";
        for (auto &d : p->devices)
            o << "  DEVICE " << quote(d->name) << " " << d->unit << " " << quote(d->cell) << "\n";
        o << "END\n";
    }
    for (auto &c : lib.cells) {
        if (!c->saved)
            continue;
        o << "CELL " << quote(c->name) << "\n";
        for (auto &n : c->parts)
            o << "  PART " << quote(n) << "\n";
        o << "END\n";
    }
    for (auto &p : lib.parts) {
        if (!p->saved)
            continue;
        const CRect &b = p->bounding_box;
        o << "PART " << quote(p->name) << "\n";
        o << "  BOUNDINGBOX " << b.left << " " << b.top << " " << b.right << " " << b.bottom
          << "\n";
        for (auto &pin : p->pins)
            o << "  PIN " << (pin.bus ? "BUS " : "SCALAR ") << quote(pin.name) << " " << pin.type
              << " " << pt(pin.start) << " " << pt(pin.hot) << " " << pin.a << " " << pin.b
              << "\n";
        o << "  PINNAMESVISIBLE " << p->pin_names_visible << "\n";
        for (auto &x : p->boxes)
            o << "  BOX " << pt(x.from) << " " << pt(x.to) << " " << x.line_style << " "
              << x.line_width << " " << x.fill_style << " " << x.hatch_style << "\n";
        o << "  REFERENCE " << quote(p->reference) << "\n";
        for (auto &d : p->props)
            o << "  DISPLAYPROP " << quote(d.name) << " " << pt(d.position) << " " << d.rotation
              << " " << d.colour << " " << quote(d.font.lfFaceName) << " " << d.font.lfHeight
              << " " << d.font.lfWeight << "\n";
        o << "END\n";
    }
    return o.str();
}

// Reads line by line, with pkg, cell and part telling which block is open. Unknown keywords, wrong
// word counts and misplaced lines refuse the whole text. On false, lib may already hold some
// objects, so the caller should discard it.
bool dbo_parse_library(const std::string &text, DboLib &lib)
{
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> w;
    if (!std::getline(in, line) || line != "SYMBOL-LIBRARY 1")
        return false;
    DboPackage *pkg = nullptr;
    DboCell *cell = nullptr;
    DboLibPart *part = nullptr;
    // Reads consecutive words, starting at index from, into the given integers, and stops with
    // false at the first one missing or not a number.
    auto ints = [&](size_t from, std::initializer_list<int *> out) {
        size_t i = from;
        for (int *p : out)
            if (i >= w.size() || !to_int(w[i++], *p))
                return false;
        return true;
    };
    while (std::getline(in, line)) {
        if (!split(line, w))
            return false;
        if (w.empty())
            continue;
        const std::string &k = w[0];
        // At most one of the three is set, since a block opens only when none is. This also
        // separates the two meanings of PART: outside a block it starts a part, inside a cell it
        // names one.
        bool inside = pkg || cell || part;
        if (k == "END" && inside) {
            pkg = nullptr;
            cell = nullptr;
            part = nullptr;
        } else if (!inside && w.size() == 2 && k == "PACKAGE") {
            lib.packages.push_back(std::make_unique<DboPackage>());
            pkg = lib.packages.back().get();
            pkg->name = w[1];
            // What comes from the file counts as saved; without this the next SaveLib would drop
            // it.
            pkg->saved = true;
        } else if (!inside && w.size() == 2 && k == "CELL") {
            lib.cells.push_back(std::make_unique<DboCell>());
            cell = lib.cells.back().get();
            cell->name = w[1];
            cell->saved = true;
        } else if (!inside && w.size() == 2 && k == "PART") {
            lib.parts.push_back(std::make_unique<DboLibPart>());
            part = lib.parts.back().get();
            part->name = w[1];
            part->saved = true;
        } else if (pkg && k == "DESIGNATOR" && w.size() == 2) {
            pkg->designator = w[1];
        } else if (pkg && k == "DEVICE" && w.size() == 4) {
            pkg->devices.push_back(std::make_unique<DboDevice>());
            DboDevice *d = pkg->devices.back().get();
            d->name = w[1];
            d->cell = w[3];
            if (!to_int(w[2], d->unit))
                return false;
        } else if (cell && k == "PART" && w.size() == 2) {
            cell->parts.push_back(w[1]);
        } else if (part && k == "BOUNDINGBOX") {
            CRect &b = part->bounding_box;
            if (!ints(1, {&b.left, &b.top, &b.right, &b.bottom}))
                return false;
        } else if (part && k == "PIN" && w.size() == 10 && (w[1] == "BUS" || w[1] == "SCALAR")) {
            DboSymbol::pin_rec p{w[1] == "BUS", w[2], 0, {}, {}, 0, 0};
            if (!ints(3, {&p.type, &p.start.x, &p.start.y, &p.hot.x, &p.hot.y, &p.a, &p.b}))
                return false;
            part->pins.push_back(p);
        } else if (part && k == "PINNAMESVISIBLE") {
            if (!ints(1, {&part->pin_names_visible}))
                return false;
        } else if (part && k == "BOX") {
            DboGraphicObject::box_rec b{};
            if (!ints(1, {&b.from.x, &b.from.y, &b.to.x, &b.to.y, &b.line_style, &b.line_width,
                          &b.fill_style, &b.hatch_style}))
                return false;
            part->boxes.push_back(b);
        } else if (part && k == "REFERENCE" && w.size() == 2) {
            part->reference = w[1];
        } else if (part && k == "DISPLAYPROP" && w.size() == 9) {
            DboSymbol::prop_rec d{w[1], {}, 0, {}, 0};
            // The words run name, x, y, rotation, colour, face, height, weight, so the integers
            // are read in two runs around the face name at index 6. The size test leaves room for
            // the terminator that strcpy adds.
            if (!ints(2, {&d.position.x, &d.position.y, &d.rotation, &d.colour}) ||
                !ints(7, {&d.font.lfHeight, &d.font.lfWeight}) ||
                w[6].size() >= sizeof d.font.lfFaceName)
                return false;
            strcpy(d.font.lfFaceName, w[6].c_str());
            part->props.push_back(d);
        } else {
            return false;
        }
    }
    // A block still open at the end means the text was cut off before its END, so it is refused.
    return !(pkg || cell || part);
}
