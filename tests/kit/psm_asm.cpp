// The assembler of the text form and the encoder of ".psm" bytes.
#include "psm_text.h"

#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codefile/opcode_table.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

// Turns the text form into a psm_unit and a psm_unit into bytes. psm_assemble takes the text line
// by line, cuts comments, and hands each line to directive() or instruction(), which fill the
// unit's fields and append to its record list; the first error stops it. psm_apply_bad_options may
// then overwrite header words, so it belongs between psm_assemble, which resets the unit, and
// psm_encode. Header words that nobody set are worked out from the kind and the records by the
// psm_default_ functions, which psm_encode calls.
static std::string trim(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Cuts a ';' comment that is not inside a double-quoted string.
static std::string strip_comment(const std::string &s)
{
    // Quote state is tracked so that `.ascii "a;b" ; note` loses only the note. A backslash inside
    // quotes skips the next character, so an escaped quote does not end the string.
    bool quoted = false;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '\\' && quoted) {
            i++;
            continue;
        }
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == ';' && !quoted)
            return s.substr(0, i);
    }
    return s;
}

// Runs of blanks count as one separator, so no word is empty. Quotes mean nothing here: directives
// that take a string read the untouched rest of the line instead.
static std::vector<std::string> split_words(const std::string &s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isspace(static_cast<unsigned char>(s[i])))
            i++;
        size_t j = i;
        while (j < s.size() && !isspace(static_cast<unsigned char>(s[j])))
            j++;
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Takes -2147483648 to 4294967295 and stores negatives as two's complement, so -1 gives
// 0xFFFFFFFF. Base 0 makes a leading 0 octal: "010" is 8 here, but 10 in an operand.
static bool parse_u32(const std::string &s, uint32_t *out)
{
    // strtoll reads an empty string as 0 without an error, so it is refused first.
    if (s.empty())
        return false;
    char *end;
    errno = 0;
    long long v = strtoll(s.c_str(), &end, 0);
    if (*end || errno || v < INT32_MIN || v > 0xFFFFFFFFll)
        return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

// A C-like string literal: \n, \t, \\, \", \0 and \xHH escapes.
static bool parse_string(const std::string &s, std::string *out)
{
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        return false;
    out->clear();
    for (size_t i = 1; i + 1 < s.size(); i++) {
        char c = s[i];
        if (c != '\\') {
            out->push_back(c);
            continue;
        }
        // After the step, i must still lie before the closing quote. In "a\" the backslash would
        // take the closing quote as its escape, so the string is refused.
        if (++i + 1 > s.size() - 1)
            return false;
        switch (s[i]) {
        case 'n': out->push_back('\n'); break;
        case 't': out->push_back('\t'); break;
        case 'r': out->push_back('\r'); break;
        case '0': out->push_back('\0'); break;
        case '\\': out->push_back('\\'); break;
        case '"': out->push_back('"'); break;
        case 'x':
            // Both hex digits must lie before the closing quote; exactly two are used, so \x414
            // gives "A" and then "4".
            if (i + 2 >= s.size() - 1 || !isxdigit(static_cast<unsigned char>(s[i + 1])) ||
                !isxdigit(static_cast<unsigned char>(s[i + 2])))
                return false;
            out->push_back(static_cast<char>(strtoul(s.substr(i + 1, 2).c_str(), nullptr, 16)));
            i += 2;
            break;
        default: return false;
        }
    }
    return true;
}

// Packs the bytes four to a record, with base holding how many of the four count. "hello" gives
// "hell" with base 4, then "o" with base 1 and three zero bytes. An empty string adds no record.
static void emit_raw_bytes(psm_unit *u, const std::string &bytes)
{
    for (size_t i = 0; i < bytes.size(); i += 4) {
        icode_record r = {ICODE_STATIC_DATA, OPK_RAW, 0, 0};
        size_t n = bytes.size() - i < 4 ? bytes.size() - i : 4;
        uint8_t b[4] = {0, 0, 0, 0};
        memcpy(b, bytes.data() + i, n);
        // The bytes keep their memory order inside value; psm_encode copies them out the same way,
        // whatever the unit's byte order.
        memcpy(&r.value, b, 4);
        r.base = static_cast<int16_t>(n);
        u->records.push_back(r);
    }
}

// Returns -1 in every case, so that callers can report and leave in one statement.
static int fail(std::string *err, int line, const std::string &msg)
{
    *err = "line " + std::to_string(line) + ": " + msg;
    return -1;
}

// The caller passes a trimmed line starting with '.', so w[0] exists. On failure the unit may
// already hold part of the line's effect.
static int directive(psm_unit *u, const std::string &line, int lineno, std::string *err)
{
    std::vector<std::string> w = split_words(line);
    const std::string &d = w[0];
    std::string rest = trim(line.substr(d.size()));
    uint32_t v;
    if (d == ".unit") {
        if (w.size() < 3 || w.size() > 4 || w[1].size() != 1)
            return fail(err, lineno, ".unit needs a kind letter, a primary and an optional secondary");
        u->kind = w[1][0];
        u->primary = w[2];
        u->secondary = w.size() == 4 ? w[3] : "";
        if (code_file_suffix(u->kind) == nullptr)
            return fail(err, lineno, "unit kind " + w[1] + " has no code file");
        // These four kinds must have a secondary name and the others must not: `.unit A ent arch`
        // passes, `.unit A ent` fails.
        bool secondary_kind = strchr("ABqu", u->kind) != nullptr;
        if (secondary_kind != (w.size() == 4))
            return fail(err, lineno, "kind " + w[1] + (secondary_kind ? " needs" : " takes no") + " secondary name");
        return 0;
    }
    // Sets the kind alone, for a unit whose names are not known. psm_write_library refuses such a
    // unit, because its primary name is empty.
    if (d == ".kind") {
        if (w.size() != 2 || w[1].size() != 1 || !code_file_suffix(w[1][0]))
            return fail(err, lineno, ".kind needs a unit kind letter");
        u->kind = w[1][0];
        return 0;
    }
    if (d == ".library") {
        if (w.size() != 2)
            return fail(err, lineno, ".library needs a directory");
        u->library = w[1];
        return 0;
    }
    if (d == ".attr" || d == ".pattr") {
        if (w.size() < 2)
            return fail(err, lineno, d + " needs an attribute letter");
        // "D work pkg 7" gives "Dwork pkg 7"; text joined to the letter
        // stays as written: "DP ieee std_logic_1164 45".
        std::string after = rest.substr(1);
        std::string text = rest.substr(0, 1) + (after.empty() || after[0] == ' ' || after[0] == '\t' ? trim(after) : after);
        // A text in double quotes is taken as the string it spells, so that
        // it may hold ";" (opcode-format lines) or leading blanks.
        std::string quoted;
        // The line was trimmed before, so two or more characters after the letter cannot all be
        // blanks, and front() has something to read.
        if (after.size() > 1 && trim(after).front() == '"') {
            if (!parse_string(trim(after), &quoted))
                return fail(err, lineno, d + " has a bad string");
            text = rest.substr(0, 1) + quoted;
        }
        (d == ".attr" ? u->attrs : u->primary_attrs).push_back(text);
        return 0;
    }
    if (d == ".primary") {
        std::string s;
        if (!parse_string(rest, &s))
            return fail(err, lineno, ".primary needs a string in double quotes");
        // Repeated lines are joined with nothing between them; a line break has to be written as
        // \n in the string.
        u->primary_vhd += s;
        return 0;
    }
    if (d == ".endian") {
        if (w.size() != 2 || (w[1] != "big" && w[1] != "little"))
            return fail(err, lineno, ".endian takes big or little");
        u->big_endian = w[1] == "big";
        return 0;
    }
    if (d == ".format" || d == ".second" || d == ".const" || d == ".lines") {
        if (w.size() != 2 || !parse_u32(w[1], &v))
            return fail(err, lineno, d + " needs a number");
        // The has_ flags tell a given 0 from no value at all: `.const 0` writes 0 even when the
        // records lay out data, while leaving it out has the size computed.
        if (d == ".format") { u->has_format = true; u->format_word = v; }
        else if (d == ".second") { u->has_second = true; u->second_word = v; }
        else if (d == ".const") { u->has_const = true; u->const_size = v; }
        else { u->has_lines = true; u->line_items = v; }
        return 0;
    }
    if (d == ".tail") {
        // Seven bytes is the limit because a record takes eight; one more byte would read back as
        // a record.
        if (w.size() != 2 || w[1].size() % 2 || w[1].size() > 14)
            return fail(err, lineno, ".tail needs up to 7 bytes in hex");
        // A later .tail replaces an earlier one instead of adding to it.
        u->tail.clear();
        for (size_t i = 0; i < w[1].size(); i += 2) {
            if (!isxdigit(static_cast<unsigned char>(w[1][i])) || !isxdigit(static_cast<unsigned char>(w[1][i + 1])))
                return fail(err, lineno, ".tail needs hex digits");
            u->tail.push_back(static_cast<uint8_t>(strtoul(w[1].substr(i, 2).c_str(), nullptr, 16)));
        }
        return 0;
    }
    if (d == ".ascii" || d == ".asciz") {
        std::string s;
        if (!parse_string(rest, &s))
            return fail(err, lineno, d + " needs a string in double quotes");
        // The terminator is packed with the text, so "abc" still fits one record and "abcd" takes
        // two.
        if (d == ".asciz")
            s.push_back('\0');
        emit_raw_bytes(u, s);
        return 0;
    }
    if (d == ".word") {
        if (w.size() < 2)
            return fail(err, lineno, ".word needs numbers");
        for (size_t i = 1; i < w.size(); i++) {
            if (!parse_u32(w[i], &v))
                return fail(err, lineno, "bad number " + w[i]);
            // Each number becomes an instruction of its own. Unlike raw bytes, its value follows
            // the unit's byte order when encoded. Numbers are parted by blanks, not commas.
            u->records.push_back(icode_record{ICODE_STATIC_DATA, OPK_IMM32, 0, v});
        }
        return 0;
    }
    return fail(err, lineno, "unknown directive " + d);
}

// Writes one record per operand. The first operand shares the record that carries the opcode; the
// others keep the ICODE_CONTINUED opcode that psm_operand_parse gave them. So `op#5 t1, #2` makes
// two records, and an instruction without operands makes one with zero fields.
static int instruction(psm_unit *u, const std::string &line, int lineno, std::string *err)
{
    size_t sp = line.find_first_of(" \t");
    std::string mnemonic = line.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
    int opcode = icode_opcode_lookup(mnemonic.c_str());
    // The numeric form reaches opcodes that have no name. The opcode field is one byte, so op#300
    // is refused.
    if (opcode < 0 && mnemonic.compare(0, 3, "op#") == 0) {
        uint32_t v;
        if (parse_u32(mnemonic.substr(3), &v) && v <= 255)
            opcode = static_cast<int>(v);
    }
    if (opcode < 0)
        return fail(err, lineno, "unknown opcode " + mnemonic);
    std::vector<std::string> ops;
    if (!rest.empty()) {
        size_t start = 0;
        for (;;) {
            size_t comma = rest.find(',', start);
            // A doubled or trailing comma yields an empty operand, which psm_operand_parse
            // rejects; an absent operand is written "_".
            ops.push_back(trim(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    icode_record head = {static_cast<uint8_t>(opcode), 0, 0, 0};
    for (size_t i = 0; i < ops.size(); i++) {
        icode_record r;
        if (psm_operand_parse(ops[i], &r) != 0)
            return fail(err, lineno, "bad operand '" + ops[i] + "'");
        if (i == 0) {
            // Only the operand fields are copied, since r.opcode is ICODE_CONTINUED and would
            // overwrite the real opcode.
            head.kind = r.kind;
            head.base = r.base;
            head.value = r.value;
            u->records.push_back(head);
        } else {
            u->records.push_back(r);
        }
    }
    if (ops.empty())
        u->records.push_back(head);
    return 0;
}

int psm_assemble(const std::string &text, psm_unit *u, std::string *err)
{
    *u = psm_unit();
    // The loop runs once more when pos equals the size, so a last line without a newline is read;
    // setting pos to size + 1 ends it. Empty text gives an empty unit and success.
    size_t pos = 0;
    int lineno = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string raw = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        lineno++;
        std::string line = trim(strip_comment(raw));
        if (line.empty())
            continue;
        if (line[0] == '.') {
            if (directive(u, line, lineno, err) != 0)
                return -1;
            continue;
        }
        // "L<n>:" places a label: a LABEL instruction.
        if (line[0] == 'L' && isdigit(static_cast<unsigned char>(line[1]))) {
            size_t colon = line.find(':');
            // The colon must come before any blank or comma, so a colon further along the line
            // does not make a label.
            if (colon != std::string::npos && line.find_first_of(" \t,") > colon) {
                if (instruction(u, "LABEL " + line.substr(0, colon), lineno, err) != 0)
                    return -1;
                // What follows the label is read as an instruction, never as a directive or a
                // second label.
                line = trim(line.substr(colon + 1));
                if (line.empty())
                    continue;
            }
        }
        if (instruction(u, line, lineno, err) != 0)
            return -1;
    }
    return 0;
}

// A unit without a kind gets the word of kind 'A'. psm_dump compares against this same function,
// so both sides agree on when .format can be left out.
uint32_t psm_default_format(int kind)
{
    return unit_kind_format_word(kind ? kind : 'A');
}

// Adds up the bytes that static data takes and rounds up to a multiple of four: "hello" as raw
// records is 4 + 1 = 5, giving 8. The sum is 64 bits wide so that large fills do not wrap before
// the rounding.
uint32_t psm_default_const_size(const std::vector<icode_record> &records)
{
    uint64_t laid = 0;
    bool in_insn = false;
    for (const icode_record &r : records) {
        if (r.opcode == ICODE_CONTINUED && in_insn)
            continue;
        in_insn = true;
        if (r.opcode == ICODE_STATIC_DOUBLE)
            laid += 8;
        else if (r.opcode == ICODE_STATIC_DATA)
            laid += r.kind == OPK_FILL ? r.value : r.kind == OPK_RAW ? (r.base > 0 ? r.base : 0) : 4;
    }
    return static_cast<uint32_t>((laid + 3) & ~3ull);
}

// Counts instructions, not records: the continued operands of a line instruction add nothing.
uint32_t psm_default_line_items(const std::vector<icode_record> &records)
{
    uint32_t n = 0;
    bool in_insn = false;
    for (const icode_record &r : records) {
        if (r.opcode == ICODE_CONTINUED && in_insn)
            continue;
        in_insn = true;
        if (r.opcode == ICODE_LINE)
            n++;
    }
    return n;
}

// A negative option leaves its field alone. The format word is split into tag (bits 0-15), version
// (16-27), word size (28-29) and product (30-31), and wider values are masked. Word size 2 turns
// 0x1ABC1234 into 0x2ABC1234.
void psm_apply_bad_options(psm_unit *u, const psm_bad_options &o)
{
    uint32_t w = u->has_format ? u->format_word : psm_default_format(u->kind);
    if (o.tag >= 0) w = (w & ~0xFFFFu) | (static_cast<uint32_t>(o.tag) & 0xFFFF);
    if (o.version >= 0) w = (w & ~(0xFFFu << 16)) | ((static_cast<uint32_t>(o.version) & 0xFFF) << 16);
    if (o.word_size >= 0) w = (w & ~(3u << 28)) | ((static_cast<uint32_t>(o.word_size) & 3) << 28);
    if (o.product >= 0) w = (w & ~(3u << 30)) | ((static_cast<uint32_t>(o.product) & 3) << 30);
    // If the word is still the default and was not given in the text, the flag stays off and the
    // encoder goes on deriving it.
    if (w != psm_default_format(u->kind) || u->has_format) {
        u->has_format = true;
        u->format_word = w;
    }
    if (o.big_endian)
        u->big_endian = true;
    if (o.const_size >= 0) {
        u->has_const = true;
        u->const_size = static_cast<uint32_t>(o.const_size);
    }
    if (o.line_items >= 0) {
        u->has_lines = true;
        u->line_items = static_cast<uint32_t>(o.line_items);
    }
}

// For 0x01020304, big-endian order appends 01 02 03 04 and little-endian order 04 03 02 01.
static void put32(std::vector<uint8_t> &out, uint32_t v, bool be)
{
    for (int i = 0; i < 4; i++)
        out.push_back(static_cast<uint8_t>(be ? v >> (24 - 8 * i) : v >> (8 * i)));
}

static void put16(std::vector<uint8_t> &out, uint16_t v, bool be)
{
    out.push_back(static_cast<uint8_t>(be ? v >> 8 : v));
    out.push_back(static_cast<uint8_t>(be ? v : v >> 8));
}

// Layout: four header words (16 bytes), eight bytes per record, then the tail. A given byte order
// applies to the header, base and value alike.
std::vector<uint8_t> psm_encode(const psm_unit &u, long truncate)
{
    std::vector<uint8_t> out;
    bool be = u.big_endian;
    put32(out, u.has_format ? u.format_word : psm_default_format(u.kind), be);
    put32(out, u.has_second ? u.second_word : 0, be);
    put32(out, u.has_const ? u.const_size : psm_default_const_size(u.records), be);
    put32(out, u.has_lines ? u.line_items : psm_default_line_items(u.records), be);
    for (const icode_record &r : u.records) {
        out.push_back(r.opcode);
        out.push_back(r.kind);
        put16(out, static_cast<uint16_t>(r.base), be);
        if (r.opcode == ICODE_STATIC_DATA && r.kind == OPK_RAW) {
            // Raw bytes are written in the order they are to appear.
            uint8_t b[4];
            memcpy(b, &r.value, 4);
            out.insert(out.end(), b, b + 4);
        } else {
            put32(out, r.value, be);
        }
    }
    out.insert(out.end(), u.tail.begin(), u.tail.end());
    // Truncation only shortens: a negative length or one past the end keeps everything, and 0
    // leaves no bytes.
    if (truncate >= 0 && static_cast<size_t>(truncate) < out.size())
        out.resize(truncate);
    return out;
}
