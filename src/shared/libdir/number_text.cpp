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
    // Unsigned so that a long run wraps around instead of overflowing. A
    // character that is no digit ends the run whatever the base, so the
    // terminating zero always does.
    unsigned value = 0;
    int digit;
    while ((digit = digit_value_of((unsigned char)*text)) < 16 && digit < base) {
        value = value * (unsigned)base + (unsigned)digit;
        text++;
    }
    *dest = (int)value;
    return text;
}

const char *scan_based_integer(const char *text, int *dest, int default_base)
{
    const char *start = text;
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
        // The base is the decimal run in front; it is read without wrapping
        // around, and one outside 2..16 makes no number: the text is left
        // unread, as any other text that is no number.
        int base = 0;
        for (const char *d = text; *d >= '0' && *d <= '9' && base <= 16; d++)
            base = base * 10 + (*d - '0');
        if (base < 2 || base > 16) {
            *dest = 0;
            return start;
        }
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
