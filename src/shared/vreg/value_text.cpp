// Text-to-value conversion for signals and constants.
#include "shared/vreg/value_text.h"
#include "shared/base/c_number.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <strings.h>
#include "shared/text/command_scanner.h"
#include "shared/text/number_text64.h"
#include "shared/base/pools.h"
#include "shared/text/radix.h"
#include "shared/text/tcl_helpers.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vreg_text.h"
#include "shared/vreg/wlf_value_services.h"

int value_text_quiet = 0;

// Writes one message line to standard error (unless quiet) and counts it.
static void stderr_report(const char *text, int)
{
    if (!value_text_quiet) {
        fputs(text, stderr);
        fputc('\n', stderr);
        fflush(stderr);
    }
    scan_error_count++;
}

static void list_logic_positions(const type_desc *elem, unsigned char pos[4]);

static const value_text_hook_set value_text_defaults = {stderr_report, list_logic_positions};
value_text_hook_set value_text_hooks = value_text_defaults;
void value_text_hooks_reset() { value_text_hooks = value_text_defaults; }

// One message; counted marks the errors a caller counts as its command's
// (the digit messages are not).
static void value_error(int counted, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void value_error(int counted, const char *fmt, ...)
{
    char text[2048];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    value_text_hooks.report(text, counted);
}

// Base of unprefixed vector digits: the default radix's, or 2.
static int vector_base()
{
    int b = radix_base(default_radix);
    return b ? b : 2;
}

// ---------------------------------------------------------------------------
// Verilog and VHDL numeric literals

// 1 when every character is a digit of the base (x, z and ? allowed in the
// binary, octal and hexadecimal bases, _ in all); else the message.
static int check_digits(const char *digits, int base)
{
    for (const char *c = digits; *c; c++) {
        char ch = *c;
        if (ch == '_')
            continue;
        bool unknown = ch == 'x' || ch == 'X' || ch == 'z' || ch == 'Z' || ch == '?';
        switch (base) {
        case 2:
            if (ch == '0' || ch == '1' || unknown)
                continue;
            value_error(0, "Error: invalid binary digit: %c", ch);
            return 0;
        case 8:
            if ((ch >= '0' && ch <= '7') || unknown)
                continue;
            value_error(0, "Error: invalid octal digit: %c", ch);
            return 0;
        case 16:
            if (isxdigit((unsigned char)ch) || unknown)
                continue;
            value_error(0, "Error: invalid hexadecimal digit: %c", ch);
            return 0;
        default:
            if (ch >= '0' && ch <= '9')
                continue;
            value_error(0, "Error: invalid decimal digit: %c", ch);
            return 0;
        }
    }
    return 1;
}

vreg *parse_verilog_literal(const char *token, int default_width, int default_base)
{
    if (!token)
        return nullptr;
    bool negative = false;
    if (token[0] == '-') {
        negative = true;
        token++;
        if (!*token)
            return nullptr;
    }
    size_t len = strlen(token);
    // Digits are copied out of the token so that quotes and trailing marks
    // can be dropped; the copy is never longer than the token.
    char *digits = (char *)mem_zalloc(len + 1);
    int base = 0;
    const char *apostrophe = strchr(token, '\'');
    char first = token[0];
    bool bit_string = len > 2 && (first == 'B' || first == 'O' || first == 'X') && token[len - 1] == '"' &&
                      (token[1] == '"' || (token[1] == '\\' && token[2] == '"'));
    if (bit_string) {
        base = first == 'B' ? 2 : first == 'O' ? 8 : 16;
        const char *s = token + (token[1] == '"' ? 2 : 3);
        const char *e = token + len - 1;
        if (e > s && e[-1] == '\\')
            e--;
        if (e < s)
            e = s;
        memcpy(digits, s, (size_t)(e - s));
    } else if (len > 2 && isdigit((unsigned char)first) && (token[1] == '#' || token[2] == '#')) {
        uint64_t b = 0;
        scan_digits_base64(token, &b, 10);
        if (b != 2 && b != 8 && b != 10 && b != 16) {
            value_error(1, "Error: invalid radix for based number: %ld", (long)b);
            mem_free(digits);
            return nullptr;
        }
        base = (int)b;
        const char *s = strchr(token, '#') + 1;
        size_t n = strlen(s);
        if (n && s[n - 1] == '#')
            n--;
        memcpy(digits, s, n);
    } else if (apostrophe) {
        if (apostrophe > token) {
            uint64_t size = 0;
            scan_digits_base64(token, &size, 10);
            if (size == 0) {
                value_error(1, "Error: invalid sized constant");
                mem_free(digits);
                return nullptr;
            }
        }
        switch (apostrophe[1]) {
        case 'b': case 'B': base = 2; break;
        case 'o': case 'O': base = 8; break;
        case 'd': case 'D': base = 10; break;
        case 'h': case 'H': base = 16; break;
        default:
            value_error(1, "Error: invalid radix for based number: %ld", (long)default_base);
            mem_free(digits);
            return nullptr;
        }
        strcpy(digits, apostrophe + 2);
    } else {
        if (default_base == 0) {
            mem_free(digits);
            return nullptr;
        }
        base = default_base;
        strcpy(digits, token);
    }
    if (!digits[0] || !check_digits(digits, base)) {
        mem_free(digits);
        return nullptr;
    }
    vreg *v = make_vreg(digits, default_width, base, mem_zalloc);
    mem_free(digits);
    if (negative && default_width > 0) {
        type_desc t;
        wlfTypeSetRange(&t, TD_REG, default_width - 1, 0);
        vl_reg_neg(v, &t, v);
    }
    return v;
}

// Parses a literal at the width of type; on success vt describes the
// parsed value as a reg of that width.
static vreg *parse_for_type(const char *token, const type_desc *type, type_desc *vt)
{
    int32_t w = td_width(type);
    vreg *v = parse_verilog_literal(token, w, vector_base());
    if (v)
        wlfTypeSetRange(vt, TD_REG, w - 1, 0);
    return v;
}

int vl_reg_from_text(const char *token, vreg *dst, const type_desc *type)
{
    type_desc vt;
    vreg *v = parse_for_type(token, type, &vt);
    if (!v)
        return 0;
    vl_reg_asgn_fast(dst, type, v, &vt);
    mem_free(v);
    return 1;
}

int memelem_value_from_text(const char *token, void *dst, const type_desc *type)
{
    type_desc vt;
    vreg *v = parse_for_type(token, type, &vt);
    if (!v)
        return 0;
    vl_reg_store_bytes(dst, type, v, &vt);
    mem_free(v);
    return 1;
}

// ---------------------------------------------------------------------------
// Nets

static bool is_other_strength(const char *token)
{
    if (strlen(token) != 3)
        return false;
    static const char *const levels[] = {"Su", "St", "Pu", "La", "We", "Me", "Sm"};
    for (const char *lv : levels) {
        if (strncmp(token, lv, 2) != 0)
            continue;
        char c = token[2];
        if (c == 'L' || c == 'H')
            return true;
        if ((c == '0' || c == '1' || c == 'X') && strcmp(lv, "St") != 0)
            return true;
    }
    return false;
}

int net_value_from_text(const char *token, vreg *dst, const type_desc *type)
{
    static const struct {
        const char *name;
        uint32_t val, unk;
    } supported[] = {{"St0", 0, 0}, {"St1", 1, 0}, {"HiZ", 0, 1}, {"StX", 1, 1}};
    int32_t w = td_width(type);
    for (auto &s : supported) {
        if (strcmp(token, s.name) != 0)
            continue;
        for (int32_t i = 0; i < vreg_byte_size(w) / 8; i++)
            dst[i] = vreg{0, 0};
        dst[0] = vreg{s.val, s.unk};
        return 1;
    }
    if (is_other_strength(token)) {
        value_error(1, "Error: only St1, St0, StX, and HiZ are supported for wires ");
        return 0;
    }
    return vl_reg_from_text(token, dst, type);
}

unsigned char *vl_reg_to_net_bytes(const vreg *v, const type_desc *type)
{
    int32_t w = td_width(type);
    unsigned char *bytes = (unsigned char *)wlfiAlloc(w > 0 ? (size_t)w : 1);
    int32_t n = vreg_byte_size(w) / 8;
    unsigned char *p = bytes;
    for (int32_t i = 0; i < n; i++) {
        int bits = i == n - 1 ? w - 32 * i : 32;
        uint32_t a = v[i].val, u = v[i].unk;
        if (bits == 32 && (a == 0 || a == 0xffffffffu) && (u == 0 || u == 0xffffffffu)) {
            memset(p, (int)(((u & 1u) << 1) | (a & 1u)), 32);
            p += 32;
            continue;
        }
        for (int b = bits - 1; b >= 0; b--)
            *p++ = (unsigned char)((((u >> b) & 1u) << 1) | ((a >> b) & 1u));
    }
    return bytes;
}

// ---------------------------------------------------------------------------
// Scalars

int access_value_from_text(const char *token, void *dst)
{
    if (strcasecmp(token, "null") == 0) {
        *(void **)dst = nullptr;
        return 1;
    }
    value_error(1, "Only NULL is allowed for access types.");
    return 0;
}

int scan_int_sized(const char *token, void *dst, const type_desc *type)
{
    int32_t v = 0;
    if (!is_radix_number(token, &v))
        return 0;
    switch (type->size) {
    case 1: *(int8_t *)dst = (int8_t)v; break;
    case 8: *(int64_t *)dst = (int64_t)v; break;
    default: *(int32_t *)dst = v; break;
    }
    return 1;
}

int scan_real(const char *token, double *dst)
{
    char *end = nullptr;
    double d = c_strtod(token, &end);
    if (end == token)
        return 0;
    *dst = d;
    return 1;
}

int enum_value_from_text(const char *token, void *dst, const type_desc *type)
{
    if (scan_enum_literal(type, token, dst))
        return 1;
    size_t len = strlen(token);
    if (len == 1) {
        char lit[4] = {'\'', token[0], '\'', '\0'};
        if (scan_enum_literal(type, lit, dst))
            return 1;
    }
    char *lower = (char *)mem_zalloc(len + 1);
    for (size_t i = 0; i < len; i++)
        lower[i] = (char)tolower((unsigned char)token[i]);
    int ok = scan_enum_literal(type, lower, dst);
    if (!ok)
        value_error(1, "\"%s\" is not a legal value for this signal", lower);
    mem_free(lower);
    return ok;
}

// ---------------------------------------------------------------------------
// Arrays of character enumerations

// The positions of the literals of the logic values 0, 1, Z and X: the
// first literal spelt as one of the value's names.
static void list_logic_positions(const type_desc *elem, unsigned char pos[4])
{
    static const int logic_index[4] = {2, 3, 4, 1};
    const char *const *names = td_literals(elem);
    for (int k = 0; k < 4; k++) {
        const char *spellings = wlfLogicLiteralName(logic_index[k]);
        for (int32_t p = td_low(elem); names && p <= td_high(elem); p++) {
            if (names[p] && wlfLiteralListContains(spellings, names[p])) {
                pos[k] = (unsigned char)p;
                break;
            }
        }
    }
}

int array_value_from_text(const char *token, void *dst, const type_desc *type, int quoted)
{
    int64_t count = type->size == 0 ? 0 : (int64_t)td_high(type) - td_low(type) + 1;
    const type_desc *elem = td_element(type);
    if (!elem || elem->kind != TD_ENUM || elem->size != 1) {
        value_error(1, "Error: can only use arrays of character enum");
        return 0;
    }
    unsigned char pos[4] = {0, 0, 0, 0};
    value_text_hooks.logic_positions(elem, pos);
    unsigned char *out = (unsigned char *)dst;
    int errors_before = scan_error_count;
    if (!quoted && count > 0 && count <= INT32_MAX) {
        vreg *v = parse_verilog_literal(token, (int)count, radix_base(default_radix));
        if (v) {
            for (int64_t e = 0; e < count; e++) {
                int64_t bit = count - 1 - e;
                unsigned a = (v[bit >> 5].val >> (bit & 31)) & 1u, u = (v[bit >> 5].unk >> (bit & 31)) & 1u;
                out[e] = pos[(u << 1) | a];
            }
            mem_free(v);
            return 1;
        }
    }
    if (scan_error_count != errors_before)
        return 0;
    size_t len = strlen(token);
    if ((int64_t)len != count) {
        value_error(1, "Error: value length (%d) /= array length (%d)", (int)len, (int)count);
        return 0;
    }
    for (size_t i = 0; i < len; i++) {
        char lit[4] = {'\'', token[i], '\'', '\0'};
        if (!enum_value_from_text(lit, out + i, elem))
            return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Entry points

// 1 when the remaining text, without surrounding blanks, begins and ends
// with a double quote.
static bool text_is_quoted(const char *p)
{
    while (*p == ' ' || *p == '\t')
        p++;
    size_t n = strlen(p);
    while (n && (p[n - 1] == ' ' || p[n - 1] == '\t' || p[n - 1] == '\n'))
        n--;
    return n >= 2 && p[0] == '"' && p[n - 1] == '"';
}

void *parse_value_text(const char **cursor, const type_desc *type)
{
    int saved = scan_error_count;
    scan_error_count = 0;
    void *result = nullptr;
    if (type->kind == TD_TIME) {
        tvrTime64T *t = (tvrTime64T *)mem_zalloc(sizeof(tvrTime64T));
        const char *p = *cursor;
        if (time_parse_real_unit(&p, t)) {
            *cursor = p;
            result = t;
        } else {
            mem_free(t);
        }
        scan_error_count += saved;
        return result;
    }
    bool quoted = type->kind == TD_ARRAY && text_is_quoted(*cursor);
    const char *p = *cursor;
    const char *token = cmd_scan_token(&p, 1);
    if (!token) {
        value_error(0, "Error: expected value");
        scan_error_count += saved;
        return nullptr;
    }
    // The scalar readers store up to 8 bytes (a double, a 64-bit integer or
    // a pointer) and vector kinds are written a word pair at a time: the
    // block holds at least that much even when the descriptor's size says
    // less.
    int64_t size = type->size > 8 ? type->size : 8;
    if (type->kind == TD_REG || type->kind == TD_REG_SIGNED || type->kind == TD_ATOMIC_NET || type->kind == TD_NET) {
        if (vreg_byte_size(td_width(type)) > size)
            size = vreg_byte_size(td_width(type));
    }
    void *block = mem_zalloc((size_t)size);
    int ok = 0;
    switch (type->kind) {
    case TD_ARRAY:
        ok = array_value_from_text(token, block, type, quoted);
        break;
    case TD_RECORD:
        value_error(1, "Error: can't specify record values");
        break;
    case TD_ENUM:
        ok = enum_value_from_text(token, block, type);
        break;
    case TD_FLOAT:
    case TD_REAL:
        ok = scan_real(token, (double *)block);
        break;
    case TD_ACCESS:
        ok = access_value_from_text(token, block);
        break;
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET:
        ok = vl_reg_from_text(token, (vreg *)block, type);
        break;
    case TD_NET:
        ok = net_value_from_text(token, (vreg *)block, type);
        break;
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
        ok = memelem_value_from_text(token, block, type);
        break;
    default:
        ok = scan_int_sized(token, block, type);
        break;
    }
    if (ok) {
        *cursor = p;
        result = block;
    } else {
        mem_free(block);
    }
    scan_error_count += saved;
    return result;
}

void *parse_typed_value(const char **text, const type_desc *type)
{
    if (!text || !*text || !type)
        return nullptr;
    void *v = parse_value_text(text, type);
    if (!v || type->kind != TD_NET)
        return v;
    unsigned char *bytes = vl_reg_to_net_bytes((const vreg *)v, type);
    mem_free(v);
    return bytes;
}
