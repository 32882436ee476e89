#include "shared/text/number_text64.h"
#include "shared/text/char_class.h"
#include "shared/text/radix.h"

static int digit_of(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

const char *scan_digits_base64(const char *text, uint64_t *dest, int base)
{
    uint64_t v = 0;
    const char *p = text;
    while (*p && digit_of(*p) < base) {
        v = v * (uint64_t)base + (uint64_t)digit_of(*p);
        p++;
    }
    *dest = v;
    return p;
}

const char *scan_based_integer64(const char *text, int64_t *dest, int default_base)
{
    const char *p = text;
    bool neg = *p == '-';
    if (neg)
        p++;
    uint64_t v;
    p = scan_digits_base64(p, &v, default_base);
    if (*p == '#') {
        uint64_t base = v;
        p = scan_digits_base64(p + 1, &v, base >= 2 && base <= 16 ? (int)base : 0);
        if (*p == '#')
            p++;
    }
    *dest = (int64_t)(neg ? 0 - v : v);
    return p;
}

const char *scan_int32_based(const char *text, int32_t *dest, int default_base)
{
    const char *p = text;
    bool neg = *p == '-';
    if (neg)
        p++;
    const char *run = p;
    while (digit_of(*run) < 16)
        run++;
    uint64_t v;
    if (*run == '#') {
        uint64_t base;
        scan_digits_base64(p, &base, 10);
        p = scan_digits_base64(run + 1, &v, base >= 2 && base <= 16 ? (int)base : 0);
        if (*p == '#')
            p++;
    } else {
        p = scan_digits_base64(p, &v, default_base);
    }
    *dest = (int32_t)(uint32_t)(neg ? 0 - v : v);
    return p;
}

static bool has_digit(const char *text)
{
    const char *p = text;
    if (*p == '-')
        p++;
    return digit_of(*p) < 16;
}

int is_decimal_number(const char *text, int64_t *dest)
{
    if (!text || !has_digit(text))
        return 0;
    int64_t v;
    const char *end = scan_based_integer64(text, &v, 10);
    if (*end || !cc_is_digit(text[text[0] == '-']))
        return 0;
    *dest = v;
    return 1;
}

int is_radix_number(const char *text, int32_t *dest)
{
    int base = radix_base(default_radix);
    if (base == 0)
        base = 10;
    if (!text || !has_digit(text))
        return 0;
    int32_t v;
    const char *end = scan_int32_based(text, &v, base);
    const char *first = text + (text[0] == '-');
    if (*end || end == first)
        return 0;
    *dest = v;
    return 1;
}
