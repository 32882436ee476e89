/*
 * Parses reals through a C numeric locale created on first use and kept, falling back to plain
 * strtod.
 */
#include "shared/c_number.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

static locale_t c_numeric_locale()
{
    static locale_t loc;
    if (!loc)
        loc = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
    return loc;
}

double c_strtod(const char *text, char **end)
{
    locale_t loc = c_numeric_locale();
    return loc ? strtod_l(text, end, loc) : strtod(text, end);
}
