#include "shared/text/vhdl_literals.h"
#include "shared/text/char_class.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/base/tool_hooks.h"

#include <cstdio>
#include <cstring>

int literal_negative = 0;

namespace {

constexpr int END_OF_INPUT = -1;

// A growing buffer; its text may move when it grows, so callers keep
// offsets while a scan is under way.
struct text_buffer {
    char  *text;
    size_t size;
    size_t len;
};

text_buffer literal = {nullptr, 0, 0};
text_buffer bits = {nullptr, 0, 0};

void buf_clear(text_buffer &b)
{
    if (!b.text) {
        b.size = 256;
        b.text = (char *)heap_calloc(b.size);
        mem_check_alloc(b.text);
    }
    b.len = 0;
    b.text[0] = '\0';
}

void buf_add(text_buffer &b, char c)
{
    if (!b.text)
        buf_clear(b);
    if (b.len + 2 > b.size) {
        size_t nsize = b.size * 2;
        char *n = (char *)heap_calloc(nsize);
        mem_check_alloc(n);
        memcpy(n, b.text, b.len);
        heap_free(b.text);
        b.text = n;
        b.size = nsize;
    }
    b.text[b.len++] = c;
    b.text[b.len] = '\0';
}

int next_char(int *count, const char **cursor)
{
    if (*count <= 0)
        return END_OF_INPUT;
    (*count)--;
    return (unsigned char)*(*cursor)++;
}

void push_back(int *count, const char **cursor)
{
    (*cursor)--;
    (*count)++;
}

bool is_line_end(int c)
{
    return c == '\n' || c == '\r';
}

void report(int quiet, const char *text)
{
    if (!quiet)
        rt_report(SEV_ERROR, "%s", text);
}

} // namespace

void literal_buffer_start(char c)
{
    buf_clear(literal);
    if (c)
        buf_add(literal, c);
}

const char *literal_buffer_text()
{
    if (!literal.text)
        buf_clear(literal);
    return literal.text;
}

const char *scan_string_literal(int quote, int *count, const char **cursor, int *success)
{
    buf_clear(literal);
    for (;;) {
        int c = next_char(count, cursor);
        if (c == END_OF_INPUT || is_line_end(c)) {
            rt_report(SEV_ERROR, "%s", "unterminated string");
            *success = 0;
            if (c != END_OF_INPUT)
                push_back(count, cursor);
            break;
        }
        if (c == quote) {
            int d = next_char(count, cursor);
            if (d == quote) {
                buf_add(literal, (char)c);
                continue;
            }
            if (d != END_OF_INPUT)
                push_back(count, cursor);
            break;
        }
        buf_add(literal, (char)c);
    }
    return literal.text;
}

// Characters that are neither letters, digits, punctuation nor blanks are
// dropped; the first one in a name is reported.
static void drop_nonprintable(bool *reported, int *success)
{
    if (!*reported)
        rt_report(SEV_WARNING, "%s",
                  "Non-printable characters are not allowed in extended identifiers");
    *reported = true;
    *success = 0;
}

const char *scan_extended_identifier(int *count, const char **cursor, int *success,
                                     int keep_doubled)
{
    bool reported = false;
    buf_clear(literal);
    buf_add(literal, '\\');
    for (;;) {
        int c = next_char(count, cursor);
        if (c == END_OF_INPUT)
            break;
        if (c == '\\') {
            int d = next_char(count, cursor);
            if (d == '\\') {
                buf_add(literal, '\\');
                if (keep_doubled)
                    buf_add(literal, '\\');
                continue;
            }
            if (d != END_OF_INPUT)
                push_back(count, cursor);
            buf_add(literal, '\\');
            break;
        }
        if (is_line_end(c)) {
            hook_scan_error("Extended identifier contains end of line\n    %s\n", literal.text);
            fflush(stdout);
            push_back(count, cursor);
            *success = 0;
            return literal.text;
        }
        if (!cc_is_printable(c)) {
            drop_nonprintable(&reported, success);
            continue;
        }
        buf_add(literal, (char)c);
    }
    if (literal.len < 3) {
        hook_scan_error("Incomplete extended identifier: %s\n", literal.text);
        fflush(stdout);
        *success = 0;
    }
    return literal.text;
}

const char *scan_extended_word(int *count, const char **cursor, int *success)
{
    bool reported = false;
    buf_clear(literal);
    buf_add(literal, '\\');
    bool closed = false;
    for (;;) {
        int c = next_char(count, cursor);
        if (c == END_OF_INPUT)
            break;
        if (cc_is_space(c)) {
            closed = true;
            break;
        }
        if (!cc_is_printable(c)) {
            drop_nonprintable(&reported, success);
            continue;
        }
        buf_add(literal, (char)c);
    }
    if (literal.len == 1) {
        hook_scan_error("Extended identifier must contain at least one character\n");
        fflush(stdout);
        *success = 0;
        return literal.text;
    }
    if (closed)
        buf_add(literal, '\\');
    return literal.text;
}

int scan_digit_run(int *count, const char **cursor, int hex_allowed, int *success, int quiet,
                   int *ended_with_digit)
{
    int saw_point = 0, any = 0;
    int prev = 0;   // 0 nothing yet, 'd' digit, '_' underscore, '.' point
    for (;;) {
        int c = next_char(count, cursor);
        bool digit = c != END_OF_INPUT && (cc_is_digit(c) || (hex_allowed && cc_is_xdigit(c)));
        if (digit) {
            buf_add(literal, (char)c);
            prev = 'd';
            any = 1;
            continue;
        }
        if (c == '_') {
            if (prev != 'd') {
                report(quiet, "underscore must be between two digits.");
                *success = 0;
            }
            prev = '_';
            any = 1;
            continue;
        }
        if (c == '.' && !saw_point) {
            if (prev == '_') {
                report(quiet, "underscore must be between two digits.");
                *success = 0;
            }
            buf_add(literal, '.');
            saw_point = 1;
            prev = '.';
            any = 1;
            continue;
        }
        if (c != END_OF_INPUT)
            push_back(count, cursor);
        break;
    }
    if (any && prev != 'd') {
        report(quiet, "Number must terminate with a digit.");
        *success = 0;
    }
    if (ended_with_digit)
        *ended_with_digit = prev == 'd';
    return saw_point;
}

int digit_value(int c, int base, int *success, int quiet)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (base > 10 && c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (base > 10 && c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    if (v >= base) {
        report(quiet, "Digit is too large for base");
        *success = 0;
    }
    return v;
}

// Characters that end a digit text without complaint.
static bool ends_digits(int c)
{
    return c == '\0' || c == '#' || c == '+' || c == '-' || c == ':' || c == 'E' || c == 'e';
}

int32_t digits_to_int(const char *text, int base, int *success, int quiet)
{
    if (!text || !*text) {
        *success = 0;
        return 0;
    }
    uint64_t limit = (base == 2 || base == 8 || base == 16) ? 4294967295u : 2147483647u;
    uint64_t v = 0;
    for (const char *p = text;; p++) {
        int d = *p ? digit_value((unsigned char)*p, base, success, quiet) : -1;
        if (d < 0) {
            if (!ends_digits((unsigned char)*p)) {
                report(quiet, "Digit is too large for base");
                *success = 0;
            }
            break;
        }
        uint64_t nv = v * (uint64_t)base + (uint64_t)d;
        if (nv > limit && !(literal_negative && nv == 2147483648u)) {
            report(quiet, "Numeric value exceeds INTEGER'high.");
            *success = 0;
            break;
        }
        v = nv;
    }
    return (int32_t)(uint32_t)v;
}

static int read_base(const char *base_text, int *success, int quiet)
{
    if (!base_text)
        return 10;
    long b = 0;
    for (const char *p = base_text; cc_is_digit(*p) && b < 1000; p++)
        b = b * 10 + (*p - '0');
    if (b < 2 || b > 16) {
        report(quiet, "Base must be between 2 and 16.");
        *success = 0;
        return 0;
    }
    return (int)b;
}

static long read_exponent_count(const char *exponent, bool *negative)
{
    const char *p = exponent;
    *negative = false;
    if (*p == '+')
        p++;
    else if (*p == '-') {
        *negative = true;
        p++;
    }
    long n = 0;
    for (; cc_is_digit(*p) && n < 100000000; p++)
        n = n * 10 + (*p - '0');
    return n;
}

int32_t based_to_integer(const char *base_text, const char *digits, const char *exponent,
                         int *success, int quiet)
{
    int base = read_base(base_text, success, quiet);
    if (!base)
        return 0;
    int32_t v = digits_to_int(digits, base, success, quiet);
    if (exponent && *exponent) {
        bool neg;
        long n = read_exponent_count(exponent, &neg);
        // Only "+" may lead an integer's exponent; a negative count
        // multiplies by the base no times.
        if (neg)
            n = 0;
        for (long i = 0; i < n && v != 0; i++) {
            if (v > 2147483647 / base) {
                report(quiet, "Numeric value exceeds INTEGER'high");
                *success = 0;
                break;
            }
            v = (int32_t)((uint32_t)v * (uint32_t)base);
        }
    }
    return v;
}

double digits_to_real(const char *text, int base, int *success, int quiet)
{
    if (!text || !*text) {
        *success = 0;
        return 0;
    }
    double v = 0, w = 0;
    for (const char *p = text;; p++) {
        if (*p == '.' && w == 0) {
            w = 1.0 / base;
            continue;
        }
        int d = *p ? digit_value((unsigned char)*p, base, success, quiet) : -1;
        if (d < 0) {
            if (!ends_digits((unsigned char)*p)) {
                report(quiet, "Digit is too large for base");
                *success = 0;
            }
            break;
        }
        if (w == 0) {
            v = v * base + d;
        } else {
            v += d * w;
            w /= base;
        }
    }
    return v;
}

double based_to_real(const char *base_text, const char *digits, const char *exponent,
                     int *success, int quiet)
{
    int base = read_base(base_text, success, quiet);
    if (!base)
        return 0;
    double v = digits_to_real(digits, base, success, quiet);
    if (exponent && *exponent) {
        bool neg;
        long n = read_exponent_count(exponent, &neg);
        for (long i = 0; i < n && v != 0 && v * 0 == 0; i++)
            v = neg ? v / base : v * base;
    }
    return v;
}

int scan_abstract_literal(double *real_dest, int32_t *int_dest, int *count,
                          const char **cursor, int *success, int quiet, int allow_based)
{
    buf_clear(literal);
    literal_negative = 0;
    int c = next_char(count, cursor);
    if (c == '-')
        literal_negative = 1;
    else if (c != END_OF_INPUT)
        push_back(count, cursor);

    bool is_real = scan_digit_run(count, cursor, 0, success, quiet, nullptr);
    // Offsets into the literal buffer of the base, digit and exponent texts.
    long base_at = -1, digits_at = 0, exp_at = -1;
    size_t digits_end = literal.len;

    c = next_char(count, cursor);
    if (c == '#' || c == ':') {
        bool delimiter = c == '#';
        if (c == ':') {
            int d = next_char(count, cursor);
            if (d != END_OF_INPUT)
                push_back(count, cursor);
            delimiter = d != '=';
        }
        if (delimiter && allow_based && !is_real) {
            char delim = (char)c;
            base_at = 0;
            buf_add(literal, delim);
            digits_at = (long)literal.len;
            if (scan_digit_run(count, cursor, 1, success, quiet, nullptr))
                is_real = true;
            digits_end = literal.len;
            int e = next_char(count, cursor);
            if (e != c) {
                if (!quiet)
                    rt_report(SEV_ERROR, "based literal does not end with '%c'", delim);
                *success = 0;
                if (e != END_OF_INPUT)
                    push_back(count, cursor);
            } else {
                buf_add(literal, delim);
            }
        } else {
            push_back(count, cursor);
        }
    } else if (c != END_OF_INPUT) {
        push_back(count, cursor);
    }

    c = next_char(count, cursor);
    if (c == 'E' || c == 'e') {
        buf_add(literal, (char)c);
        exp_at = (long)literal.len;
        int s = next_char(count, cursor);
        if (s == '+' || s == '-') {
            buf_add(literal, (char)s);
            if (s == '-')
                is_real = true;
        } else if (s != END_OF_INPUT) {
            push_back(count, cursor);
        }
        if (scan_digit_run(count, cursor, 0, success, quiet, nullptr)) {
            if (!quiet)
                rt_report(SEV_ERROR, "%s", "exponents must be integers");
            *success = 0;
        }
    } else if (c != END_OF_INPUT) {
        push_back(count, cursor);
    }

    // Split the buffer into its three texts.
    char *text = literal.text;
    const char *exponent = exp_at >= 0 ? text + exp_at : nullptr;
    const char *base_text = nullptr;
    if (base_at >= 0) {
        text[digits_at - 1] = '\0';
        base_text = text;
    }
    if (exp_at >= 0)
        text[exp_at - 1] = '\0';
    text[digits_end] = '\0';
    const char *digits = text + digits_at;

    if (is_real) {
        double v = based_to_real(base_text, digits, exponent, success, quiet);
        *real_dest = literal_negative ? -v : v;
        return 1;
    }
    int32_t v = based_to_integer(base_text, digits, exponent, success, quiet);
    *int_dest = literal_negative ? (int32_t)(0u - (uint32_t)v) : v;
    return 0;
}

const char *scan_bit_string(int quote, int *count, const char **cursor, int *success)
{
    if (!literal.text)
        buf_clear(literal);
    int letter = literal.text[0];
    int width, base;
    switch (letter) {
    case 'B': case 'b': width = 1; base = 2; break;
    case 'O': case 'o': width = 3; base = 8; break;
    default: width = 4; base = 16; break;
    }
    size_t start = literal.len;
    buf_clear(bits);
    int ok = 1;
    if (scan_digit_run(count, cursor, 1, &ok, 0, nullptr)) {
        rt_report(SEV_ERROR, "%s", "bit_strings can't have '.' in them");
        ok = 0;
    }
    int c = next_char(count, cursor);
    if (c != quote) {
        while (c != END_OF_INPUT && c != quote && !is_line_end(c))
            c = next_char(count, cursor);
        if (c == quote) {
            rt_report(SEV_ERROR, "%s", "Bit string contains illegal characters");
        } else {
            rt_report(SEV_ERROR, "%s", "bit_string is not terminated");
            if (c != END_OF_INPUT)
                push_back(count, cursor);
        }
        *success = 0;
        return bits.text;
    }
    if (!ok) {
        *success = 0;
        return bits.text;
    }
    for (size_t i = start; i < literal.len; i++) {
        int v = digit_value((unsigned char)literal.text[i], base, &ok, 0);
        if (v < 0) {
            rt_report(SEV_ERROR, "%s", "Illegal character in bit string");
            ok = 0;
        }
        if (!ok) {
            *success = 0;
            buf_clear(bits);
            return bits.text;
        }
        for (int b = width - 1; b >= 0; b--)
            buf_add(bits, (v >> b) & 1 ? '1' : '0');
    }
    return bits.text;
}
