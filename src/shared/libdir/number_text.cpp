#include "shared/libdir/number_text.h"

static int digit_value_of(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

const char *scan_digits_base(const char *text, int *dest, int base)
{
    // Unsigned so that a long run wraps around instead of overflowing.
    unsigned value = 0;
    while (digit_value_of((unsigned char)*text) < base) {
        value = value * (unsigned)base + (unsigned)digit_value_of((unsigned char)*text);
        text++;
    }
    *dest = (int)value;
    return text;
}

const char *scan_based_integer(const char *text, int *dest, int default_base)
{
    bool negative = false;
    if (*text == '-') {
        negative = true;
        text++;
    }
    const char *run = text;
    while (digit_value_of((unsigned char)*run) < 16)
        run++;
    int value;
    if (*run == '#') {
        int base;
        scan_digits_base(text, &base, 10);
        text = scan_digits_base(run + 1, &value, base);
        if (*text == '#')
            text++;
    } else {
        text = scan_digits_base(text, &value, default_base);
    }
    *dest = negative ? (int)(0u - (unsigned)value) : value;
    return text;
}

int is_decimal_int(const char *text, int *dest)
{
    const char *digits = *text == '-' ? text + 1 : text;
    if (digit_value_of((unsigned char)*digits) > 9)
        return 0;
    const char *end = scan_based_integer(text, dest, 10);
    return *end == '\0';
}
