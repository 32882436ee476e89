/*
 * Parses reals with a period as decimal point through one "C" numeric locale, created on first use
 * and shared by both parsers.
 */
#include "shared/base/c_number.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

static locale_t c_numeric_locale()
{
    static locale_t loc;
    // A failed newlocale leaves loc null, so the next call tries again; meanwhile c_strtod falls
    // back to plain strtod.
    if (!loc)
        loc = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
    return loc;
}

double c_strtod(const char *text, char **end)
{
    locale_t loc = c_numeric_locale();
    return loc ? strtod_l(text, end, loc) : strtod(text, end);
}

double c_strtod_decimal(const char *text, char **end)
{
    const char *p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        p++;
    const char *q = p;
    if (*q == '+' || *q == '-')
        q++;
    bool digit = *q >= '0' && *q <= '9';
    bool point_digit = *q == '.' && q[1] >= '0' && q[1] <= '9';
    if (!digit && !point_digit) {
        if (end)
            *end = const_cast<char *>(text);
        return 0.0;
    }
    // strtod would read a hexadecimal form here; in decimal it is a zero
    // followed by other text.
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
        if (end)
            *end = const_cast<char *>(q + 1);
        // "-0x10" gives -0.0 with *end at the "x".
        return *p == '-' ? -0.0 : 0.0;
    }
    return c_strtod(text, end);
}
