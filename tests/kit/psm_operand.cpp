// Operands of the text form: one token per operand record.
#include "psm_text.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codefile/opcode_table.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Converts one operand between its record and its text token, both ways. psm_operand_text picks a
// readable form by kind and falls back to a raw {kind:base:value} form when the fields do not fit
// it; psm_operand_parse tells the forms apart by their first characters and passes the rest to
// small parsers that move a character pointer. A change to one side has to be matched on the
// other, or dumps no longer assemble to the same bytes. A time operand's base is an index into
// this table.
static const char *const time_units[8] = {"fs", "ps", "ns", "us", "ms", "sec", "min", "hr"};

// Declared apart from its body to carry the attribute, which lets the compiler check arguments
// against the format.
static std::string fmt(const char *f, ...) __attribute__((format(printf, 1, 2)));
static std::string fmt(const char *f, ...)
{
    // Longer output would be cut at 255 characters; the callers format only a few numbers and
    // short words at a time.
    char buf[256];
    va_list ap;
    va_start(ap, f);
    vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// Spells out every field but the opcode, so a record with unusual values still survives the round
// trip.
static std::string raw_form(const icode_record &r)
{
    return fmt("{%d:%d:0x%" PRIx32 "}", r.kind, r.base, r.value);
}

// The sign is always written, as in [fp+8] or [fp-4] for 0xFFFFFFFC. Negating the unsigned value
// also works for 0x80000000, whose negative does not fit an int32_t.
static std::string signed_off(uint32_t v)
{
    int32_t s = static_cast<int32_t>(v);
    return s < 0 ? fmt("-%" PRIu32, 0u - v) : fmt("+%" PRId32, s);
}

// An empty result means that the base has no text form; callers then use raw_form.
static std::string location(const icode_record &r)
{
    switch (r.base) {
    case OPB_FRAME: return "[fp" + signed_off(r.value) + "]";
    case OPB_CONST: return "[const" + signed_off(r.value) + "]";
    case OPB_EDI: return "[edi" + signed_off(r.value) + "]";
    case OPB_ESI: return "[esi" + signed_off(r.value) + "]";
    case 0: return fmt("[0x%" PRIx32 "]", r.value);
    default: return "";
    }
}

static std::string reference(const icode_record &r)
{
    if (r.base == BREF_SLOT) {
        const char *name = builtin_slot_name(r.value);
        // The name is used only if looking it up leads back to this slot. Where it leads to
        // another slot, the number is printed, since the name would assemble differently.
        if (name && builtin_lookup(name) == static_cast<int>(r.value))
            return std::string("@") + name;
        return fmt("@#%" PRIu32, r.value);
    }
    if (r.base == BREF_FOREIGN)
        return fmt("@foreign#%" PRIu32, r.value);
    if (r.base >= 0)
        return fmt("@unit%d#%" PRIu32, r.base, r.value);
    return "";
}

// Indexed by the distance from the 1-byte kind, so each family of kinds must keep its 1, 4 and 8
// byte members in a row. The parser adds 0, 1 or 2 on the same assumption.
static const char size_prefix[3][3] = {"m1", "m4", "m8"};

std::string psm_operand_text(const icode_record &r)
{
    std::string s;
    switch (r.kind) {
    case OPK_NONE:
        // "_" stands for all fields zero; an operand of no kind with a leftover base or value
        // needs the raw form.
        return r.base == 0 && r.value == 0 ? "_" : raw_form(r);
    case OPK_MEM1: case OPK_MEM4: case OPK_MEM8:
        s = location(r);
        return s.empty() ? raw_form(r) : size_prefix[r.kind - OPK_MEM1] + s;
    case OPK_ADDRESS:
        s = location(r);
        return s.empty() ? raw_form(r) : "&" + s;
    case OPK_IMM32:
        // Printed signed, so 0xFFFFFFFF becomes #-1, which parses back to the same bits.
        return r.base == 0 ? fmt("#%" PRId32, static_cast<int32_t>(r.value)) : raw_form(r);
    case OPK_TIME_INT:
        if (r.base < 0 || r.base > 7)
            return raw_form(r);
        return fmt("%" PRId32 "%s", static_cast<int32_t>(r.value), time_units[r.base]);
    case OPK_TIME_REAL: {
        float f;
        memcpy(&f, &r.value, 4);
        // Infinities and NaNs have no spelling that parse_time accepts.
        if (r.base < 0 || r.base > 7 || !std::isfinite(f))
            return raw_form(r);
        // Nine significant digits are enough to bring back a float exactly.
        s = fmt("%.9g", static_cast<double>(f));
        // Without a point or exponent the text would parse as an integer time, so 5 is written
        // "5.0ns".
        if (s.find_first_of(".e") == std::string::npos)
            s += ".0";
        s += time_units[r.base];
        icode_record back;
        // The text is parsed again and kept only if it gives the same bits and kind.
        if (psm_operand_parse(s, &back) != 0 || back.value != r.value || back.kind != r.kind)
            return raw_form(r);
        return s;
    }
    case OPK_TEMP: {
        s = fmt("t%" PRIu32, r.value);
        uint16_t flags = static_cast<uint16_t>(r.base);
        if (flags == 0)
            return s;
        // Letters are used only if they cover every set bit, as in "t5/lk"; any other bit switches
        // the whole field to hex.
        if ((flags & ~(TEMP_LAST_USE | 0x02 | TEMP_KEPT)) == 0) {
            s += "/";
            if (flags & TEMP_LAST_USE) s += "l";
            if (flags & 0x02) s += "w";
            if (flags & TEMP_KEPT) s += "k";
            return s;
        }
        return s + fmt("/0x%x", flags);
    }
    case OPK_BUILTIN:
        s = reference(r);
        return s.empty() ? raw_form(r) : s;
    case OPK_BUILTIN_DATA1: case OPK_BUILTIN_DATA4: case OPK_BUILTIN_DATA8:
        s = reference(r);
        return s.empty() ? raw_form(r) : size_prefix[r.kind - OPK_BUILTIN_DATA1] + s;
    case OPK_REGION_ADDR:
        // Needs no raw fallback: any base prints as a decimal number that parse_int16 reads back,
        // negative ones included.
        return fmt("&up%d[", r.base) + signed_off(r.value) + "]";
    case OPK_REGION1: case OPK_REGION4: case OPK_REGION8:
        return size_prefix[r.kind - OPK_REGION1] + fmt("up%d[", r.base) + signed_off(r.value) + "]";
    case OPK_SUBPROG_ADDR:
        return fmt("&fn%d[", r.base) + signed_off(r.value) + "]";
    case OPK_SUBPROG1: case OPK_SUBPROG4: case OPK_SUBPROG8:
        return size_prefix[r.kind - OPK_SUBPROG1] + fmt("fn%d[", r.base) + signed_off(r.value) + "]";
    case OPK_LABEL_ADDR:
        s = fmt("L%" PRIu32, r.value);
        // Going through uint16_t keeps a negative base to four hex digits; -1 prints as /0xffff.
        return r.base == 0 ? s : s + fmt("/0x%x", static_cast<uint16_t>(r.base));
    case OPK_FILL:
        // The suffix is limited to one byte here and in the parser, so other bases take the raw
        // form.
        if (r.base < 0 || r.base > 255)
            return raw_form(r);
        s = fmt("fill:%" PRIu32, r.value);
        return r.base == 0 ? s : s + fmt("/0x%02x", r.base);
    case OPK_RAW: {
        uint8_t b[4];
        memcpy(b, &r.value, 4);
        // The bytes appear in memory order, and the count after the slash is printed even when it
        // is 4.
        return fmt("raw:%02x%02x%02x%02x/%d", b[0], b[1], b[2], b[3], r.base);
    }
    default:
        return raw_form(r);
    }
}

// ---- Parsing ----

// A number: optional sign, decimal or 0x hex, in the range of a 32-bit
// word (signed or unsigned). Advances *p.
static bool parse_number(const char **p, int64_t *out)
{
    const char *s = *p;
    bool neg = false;
    if (*s == '-' || *s == '+') {
        neg = *s == '-';
        s++;
    }
    // strtoull would itself skip blanks and accept another sign, so a digit is demanded first.
    if (!isdigit(static_cast<unsigned char>(*s)))
        return false;
    char *end;
    errno = 0;
    // The base is chosen by hand so that leading zeros stay decimal: "010" is 10.
    unsigned long long v = strtoull(s, &end, (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) ? 16 : 10);
    if (errno || v > 0xFFFFFFFFull)
        return false;
    int64_t r = neg ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    if (r < INT32_MIN)
        return false;
    *out = r;
    *p = end;
    return true;
}

// Accepts -32768 to 65535, so flags can be written as unsigned hex; 0xFFFF is stored as -1.
static bool parse_int16(const char **p, int16_t *out)
{
    int64_t v;
    if (!parse_number(p, &v) || v < INT16_MIN || v > 0xFFFF)
        return false;
    *out = static_cast<int16_t>(static_cast<uint16_t>(v));
    return true;
}

static bool at_end(const char *p) { return *p == 0; }

// "[loc]" with loc fp/const/edi/esi and a signed offset, or an absolute number.
static bool parse_location(const char **pp, icode_record *r)
{
    // Works on a copy, so the caller's pointer moves only on success. The record's base may have
    // changed even on failure.
    const char *p = *pp;
    if (*p++ != '[')
        return false;
    static const struct { const char *name; int base; } regs[] = {
        {"fp", OPB_FRAME}, {"const", OPB_CONST}, {"edi", OPB_EDI}, {"esi", OPB_ESI},
    };
    int64_t v = 0;
    bool named = false;
    for (const auto &reg : regs) {
        size_t n = strlen(reg.name);
        if (strncmp(p, reg.name, n) == 0) {
            p += n;
            r->base = static_cast<int16_t>(reg.base);
            named = true;
            // The offset may be left out: [fp] means the same as [fp+0].
            if (*p != ']' && !parse_number(&p, &v))
                return false;
            break;
        }
    }
    // Without a register name the number is an absolute location, marked by base 0.
    if (!named) {
        r->base = 0;
        if (!parse_number(&p, &v))
            return false;
    }
    if (*p++ != ']')
        return false;
    r->value = static_cast<uint32_t>(v);
    *pp = p;
    return true;
}

// "@name", "@#N", "@foreign#N", "@unitK#N".
static bool parse_reference(const char **pp, icode_record *r)
{
    const char *p = *pp;
    if (*p++ != '@')
        return false;
    int64_t v;
    if (*p == '#') {
        p++;
        if (!parse_number(&p, &v))
            return false;
        r->base = BREF_SLOT;
    } else if (strncmp(p, "foreign#", 8) == 0) {
        p += 8;
        if (!parse_number(&p, &v))
            return false;
        // The digit test leaves names that merely begin with "unit" to the builtin lookup below.
        r->base = BREF_FOREIGN;
    } else if (strncmp(p, "unit", 4) == 0 && isdigit(static_cast<unsigned char>(p[4]))) {
        p += 4;
        int64_t key;
        // The key is stored in the 16-bit base, so larger ones are refused. It cannot be negative,
        // because a digit was seen first.
        if (!parse_number(&p, &key) || key > INT16_MAX || *p++ != '#' || !parse_number(&p, &v))
            return false;
        r->base = static_cast<int16_t>(key);
    } else {
        // The lookup gets all the remaining text, so nothing may follow a builtin's name.
        int slot = builtin_lookup(p);
        if (slot < 0)
            return false;
        r->base = BREF_SLOT;
        v = slot;
        p += strlen(p);
    }
    r->value = static_cast<uint32_t>(v);
    *pp = p;
    return true;
}

// "up<base>[off]" or "fn<base>[off]"; kind_up/kind_fn chosen by the caller.
static bool parse_enclosing(const char **pp, icode_record *r, int kind_up, int kind_fn)
{
    const char *p = *pp;
    int kind;
    if (strncmp(p, "up", 2) == 0)
        kind = kind_up;
    else if (strncmp(p, "fn", 2) == 0)
        kind = kind_fn;
    else
        return false;
    p += 2;
    int64_t off;
    if (!parse_int16(&p, &r->base) || *p++ != '[' || !parse_number(&p, &off) || *p++ != ']')
        return false;
    r->kind = static_cast<uint8_t>(kind);
    r->value = static_cast<uint32_t>(off);
    *pp = p;
    return true;
}

// Splits the token into a number and a unit. "5ns" gives an integer time with value 5 and base 2,
// while "5.0ns" gives a real time with the float's bits in value.
static int parse_time(const char *p, icode_record *r)
{
    const char *num = p;
    if (*p == '-' || *p == '+')
        p++;
    bool real = false;
    while (isdigit(static_cast<unsigned char>(*p)) || *p == '.' ||
           ((*p == 'e' || *p == 'E') && (isdigit(static_cast<unsigned char>(p[1])) || p[1] == '-' || p[1] == '+'))) {
        if (*p == '.' || *p == 'e' || *p == 'E') {
            real = true;
            // Steps over the exponent's sign here, because the loop condition accepts only digits,
            // points and exponents.
            if ((*p == 'e' || *p == 'E') && (p[1] == '-' || p[1] == '+'))
                p++;
        }
        p++;
    }
    std::string number(num, p);
    int unit = -1;
    // The whole remainder must equal a unit, so "5nsx" is refused.
    for (int i = 0; i < 8; i++)
        if (strcmp(p, time_units[i]) == 0)
            unit = i;
    if (unit < 0 || number.empty())
        return -1;
    r->base = static_cast<int16_t>(unit);
    if (real) {
        char *end;
        float f = strtof(number.c_str(), &end);
        // The scan lets through texts such as "1.2.3"; strtof stops at the second point, which
        // shows up here.
        if (*end)
            return -1;
        r->kind = OPK_TIME_REAL;
        memcpy(&r->value, &f, 4);
    } else {
        const char *q = number.c_str();
        int64_t v;
        if (!parse_number(&q, &v) || *q)
            return -1;
        r->kind = OPK_TIME_INT;
        r->value = static_cast<uint32_t>(v);
    }
    return 0;
}

// Returns 0 on success and -1 on failure, when *r may be partly filled. The opcode is set to
// ICODE_CONTINUED, and instruction() puts the real one in for a first operand. Each form must use
// up the whole token.
int psm_operand_parse(const std::string &text, icode_record *r)
{
    r->opcode = ICODE_CONTINUED;
    r->kind = 0;
    r->base = 0;
    r->value = 0;
    const char *p = text.c_str();
    int64_t v;
    if (text == "_")
        return 0;
    if (*p == '{') {
        p++;
        int64_t k;
        if (!parse_number(&p, &k) || k < 0 || k > 255 || *p++ != ':' || !parse_int16(&p, &r->base) ||
            *p++ != ':' || !parse_number(&p, &v) || *p++ != '}' || !at_end(p))
            return -1;
        r->kind = static_cast<uint8_t>(k);
        r->value = static_cast<uint32_t>(v);
        return 0;
    }
    if (*p == '#') {
        p++;
        if (!parse_number(&p, &v) || !at_end(p))
            return -1;
        r->kind = OPK_IMM32;
        r->value = static_cast<uint32_t>(v);
        return 0;
    }
    if (p[0] == 'm' && (p[1] == '1' || p[1] == '4' || p[1] == '8')) {
        // Turns the width digit into the 0, 1 or 2 that is added to the first kind of a family.
        int size = p[1] == '1' ? 0 : p[1] == '4' ? 1 : 2;
        p += 2;
        if (*p == '[') {
            if (!parse_location(&p, r) || !at_end(p))
                return -1;
            r->kind = static_cast<uint8_t>(OPK_MEM1 + size);
            return 0;
        }
        if (*p == '@') {
            if (!parse_reference(&p, r) || !at_end(p))
                return -1;
            r->kind = static_cast<uint8_t>(OPK_BUILTIN_DATA1 + size);
            return 0;
        }
        // The bracket and "@" forms were handled above, so only "up" and "fn" can still follow the
        // width.
        if (!parse_enclosing(&p, r, OPK_REGION1 + size, OPK_SUBPROG1 + size) || !at_end(p))
            return -1;
        return 0;
    }
    if (*p == '&') {
        p++;
        if (*p == '[') {
            if (!parse_location(&p, r) || !at_end(p))
                return -1;
            r->kind = OPK_ADDRESS;
            return 0;
        }
        if (!parse_enclosing(&p, r, OPK_REGION_ADDR, OPK_SUBPROG_ADDR) || !at_end(p))
            return -1;
        return 0;
    }
    if (*p == '@') {
        if (!parse_reference(&p, r) || !at_end(p))
            return -1;
        r->kind = OPK_BUILTIN;
        return 0;
    }
    if (p[0] == 't' && isdigit(static_cast<unsigned char>(p[1]))) {
        p++;
        if (!parse_number(&p, &v))
            return -1;
        r->kind = OPK_TEMP;
        r->value = static_cast<uint32_t>(v);
        if (*p == '/') {
            p++;
            // Hex flags need a lowercase 0x; anything else after the slash is read as flag
            // letters, in any order.
            if (p[0] == '0' && p[1] == 'x') {
                if (!parse_int16(&p, &r->base))
                    return -1;
            } else {
                uint16_t flags = 0;
                for (; *p; p++) {
                    if (*p == 'l') flags |= TEMP_LAST_USE;
                    else if (*p == 'w') flags |= 0x02;
                    else if (*p == 'k') flags |= TEMP_KEPT;
                    else return -1;
                }
                // A bare "t5/" is refused, since no letter was given.
                if (!flags)
                    return -1;
                r->base = static_cast<int16_t>(flags);
            }
        }
        return at_end(p) ? 0 : -1;
    }
    if (p[0] == 'L' && isdigit(static_cast<unsigned char>(p[1]))) {
        p++;
        if (!parse_number(&p, &v))
            return -1;
        r->kind = OPK_LABEL_ADDR;
        r->value = static_cast<uint32_t>(v);
        if (*p == '/') {
            p++;
            if (!parse_int16(&p, &r->base))
                return -1;
        }
        return at_end(p) ? 0 : -1;
    }
    if (strncmp(p, "fill:", 5) == 0) {
        p += 5;
        if (!parse_number(&p, &v))
            return -1;
        r->kind = OPK_FILL;
        r->value = static_cast<uint32_t>(v);
        if (*p == '/') {
            p++;
            if (!parse_int16(&p, &r->base) || r->base < 0 || r->base > 255)
                return -1;
        }
        return at_end(p) ? 0 : -1;
    }
    if (strncmp(p, "raw:", 4) == 0) {
        p += 4;
        uint8_t b[4];
        for (int i = 0; i < 4; i++) {
            if (!isxdigit(static_cast<unsigned char>(p[0])) || !isxdigit(static_cast<unsigned char>(p[1])))
                return -1;
            char pair[3] = {p[0], p[1], 0};
            b[i] = static_cast<uint8_t>(strtoul(pair, nullptr, 16));
            p += 2;
        }
        // The count is not limited to 4, so that an odd base in a dumped file can be given back.
        if (*p++ != '/' || !parse_int16(&p, &r->base) || !at_end(p))
            return -1;
        r->kind = OPK_RAW;
        memcpy(&r->value, b, 4);
        return 0;
    }
    // Times have no marker of their own, only a leading digit, sign or point. Everything else, the
    // empty token included, is an error.
    if (isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.')
        return parse_time(p, r);
    return -1;
}
