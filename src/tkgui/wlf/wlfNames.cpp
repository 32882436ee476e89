// Name texts built from types, indices and symbols: index and range
// suffixes, flat names, indexed and slice names, and the relative and local
// paths of symbols. Every text goes to a growing string, so a long name
// read from a log never overruns a buffer.
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <tcl.h>

// Builds name texts by appending to strings the caller owns. Small formatters write one index,
// range or suffix, and the indexed and slice names combine them with the flattened base name. The
// path functions either defer to ObjAppendFullName or climb the parent links from a symbol.
// Functions with Append or Format in their name add to what the string holds, while ObjFullName
// and ObjFullNameToDString empty it first.
static void appendf_int(std::string *out, const char *format, int n)
{
    char buf[32];
    snprintf(buf, sizeof buf, format, n);
    *out += buf;
}

void wlfFormatIndex(std::string *out, int verilog, int n)
{
    *out += verilog ? '[' : '(';
    appendf_int(out, "%d", n);
    *out += verilog ? ']' : ')';
}

// The order of the bounds picks the VHDL direction: 7 and 0 give (7 downto 0), 0 and 7 give (0 to
// 7), and equal bounds read as "to". Verilog keeps the bounds as given, [7:0].
void wlfFormatRange(std::string *out, int verilog, int a, int b)
{
    *out += verilog ? '[' : '(';
    appendf_int(out, "%d", a);
    *out += verilog ? ":" : b < a ? " downto " : " to ";
    appendf_int(out, "%d", b);
    *out += verilog ? ']' : ')';
}

void wlfFormatSuffix(std::string *out, int n) { appendf_int(out, "_%d", n); }

// Turns top.u1(3) into top_u1_3_. Backslashes are dropped and reported through had_backslash,
// which is reset on entry; a null name adds nothing.
void wlfFlattenName(std::string *out, const char *name, int *had_backslash)
{
    if (had_backslash)
        *had_backslash = 0;
    for (const char *p = name ? name : ""; *p; p++) {
        if (*p == '\\') {
            if (had_backslash)
                *had_backslash = 1;
            continue;
        }
        *out += strchr("()[]:./", *p) ? '_' : *p;
    }
}

void wlfIndexedName(std::string *out, const char *name, const int *indices, int count, int verilog)
{
    bool extended = name && strchr(name, '\\');
    if (!extended) {
        wlfFlattenName(out, name, nullptr);
        for (int i = 0; i < count; i++)
            wlfFormatSuffix(out, indices[i]);
        return;
    }
    *out += '\\';
    wlfFlattenName(out, name, nullptr);
    for (int i = 0; i < count; i++) {
        if (verilog)
            appendf_int(out, "[%d]", indices[i]);
        else
            appendf_int(out, i ? ", %d" : "(%d", indices[i]);
    }
    // The opening parenthesis comes with the first index, so an empty index list must not close
    // one.
    if (!verilog && count)
        *out += ')';
    *out += '\\';
}

void wlfSliceName(std::string *out, WlfSymbol *sym, int a, int b)
{
    const type_desc *t = ObjGetTypeDesc(sym);
    int had = 0;
    std::string flat;
    wlfFlattenName(&flat, sym ? sym->name : nullptr, &had);
    if (had) {
        *out += '\\';
        *out += flat;
        // Bracket style follows the symbol's type here, not its scope: a missing type or one other
        // than TD_ARRAY gives the Verilog form.
        wlfFormatRange(out, !(t && t->kind == TD_ARRAY), a, b);
        *out += '\\';
        return;
    }
    *out += flat;
    appendf_int(out, "_%d", a);
    appendf_int(out, "_%d", b);
}

static int in_verilog_scope(WlfSymbol *sym) { return ObjIsVerilogScope(ObjNearestScope(sym)); }

void wlfSymRangeName(std::string *out, WlfSymbol *sym, int a, int b)
{
    ObjAppendFullName(sym, out, 0);
    wlfFormatRange(out, in_verilog_scope(sym), a, b);
}

static const uint32_t SEPARATED = 0x1E803E | 0x40;

// The path of sym below scope, which must hold it; 1 when written.
int ObjAppendRelativeName(WlfSymbol *sym, WlfSymbol *scope, std::string *out, int with_dataset)
{
    if (!scope) {
        ObjAppendFullName(sym, out, with_dataset);
        return 1;
    }
    if (!sym || wlfFindCommonScope(sym, scope) != scope)
        return 0;
    if (sym == scope)
        return 1;
    std::string path;
    // The climb runs from child to parent, so pieces go in at the front. A piece gets its slash
    // from its parent's kind, and none directly below scope, so the result starts with a name.
    for (WlfSymbol *s = sym; s && s != scope; s = s->parent) {
        if (s->kind == kindRoot) {
            path.insert(0, "/");
            break;
        }
        std::string piece = s->name ? s->name : "*";
        WlfSymbol *p = s->parent;
        if (p && p != scope && p->kind != kindRoot && (wlfKindToSelMask(p->kind) & SEPARATED))
            piece.insert(0, "/");
        path.insert(0, piece);
    }
    *out += path;
    return 1;
}

// A value symbol's path below the scope that holds its top-level value
// (sig(3).f).
void ObjAppendLocalName(WlfSymbol *sym, std::string *out)
{
    if (!sym)
        return;
    WlfSymbol *top = sym;
    // Climbs past value parents, so that for a field of an array element the path starts at the
    // whole signal.
    while (top->parent && wlfKindHasValue(top->parent->kind))
        top = top->parent;
    ObjAppendRelativeName(sym, top->parent, out, 0);
}

// The text lives in one shared buffer: the next call overwrites it, so a caller that needs two
// names at once must copy the first.
const char *ObjFullNameStatic(WlfSymbol *sym, int with_dataset)
{
    static std::string text;
    text.clear();
    ObjAppendFullName(sym, &text, with_dataset);
    return text.c_str();
}

void ObjFullName(WlfSymbol *sym, std::string *out, int with_dataset)
{
    out->clear();
    ObjAppendFullName(sym, out, with_dataset);
}

// The string must already be initialised, since setting its length to 0 reuses its storage.
void ObjFullNameToDString(WlfSymbol *sym, Tcl_DString *out, int with_dataset)
{
    if (!out)
        return;
    std::string text;
    ObjAppendFullName(sym, &text, with_dataset);
    Tcl_DStringSetLength(out, 0);
    Tcl_DStringAppend(out, text.c_str(), (int)text.size());
}

// The caller owns the copy and frees it to match its allocator. A null allocator, or one that
// returns null, gives null.
char *ObjFullNameAlloc(WlfSymbol *sym, void *(*allocate)(size_t), int with_dataset)
{
    std::string text;
    ObjAppendFullName(sym, &text, with_dataset);
    char *copy = allocate ? (char *)allocate(text.size() + 1) : nullptr;
    if (copy)
        memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
