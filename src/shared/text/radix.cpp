/*
 * Translates display radix codes to and from names, number bases and letters by lookups that keep
 * no state. User text enters through radix_from_name, and the code it returns can be passed to
 * radix_name, radix_base or radix_letter. RADIX_DEFAULT and RADIX_SYMBOLIC have a name but neither
 * base nor letter, so both lookups give 0 for them. The functions do not consult default_radix;
 * applying it is left to the caller.
 */
#include "shared/text/radix.h"
#include "shared/text/char_class.h"

#include <cstdlib>
#include <cstring>

int default_radix = RADIX_SYMBOLIC;

// Narrower than radix_from_name: the codes 100 and 110 are refused here.
int radix_check(int number)
{
    switch (number) {
    case 0: case 2: case 8: case 10: case 16:
        return number;
    default:
        return -1;
    }
}

// Names in the order in which abbreviations are tried: the first whose
// beginning matches wins, so "s" is symbolic and "si" signed.
static const struct { const char *name; int code; } radix_names_in_order[] = {
    {"symbolic", RADIX_SYMBOLIC},
    {"binary", RADIX_BINARY},
    {"octal", RADIX_OCTAL},
    {"hexadecimal", RADIX_HEXADECIMAL},
    {"decimal", RADIX_DECIMAL},
    {"signed", RADIX_DECIMAL},
    {"unsigned", RADIX_UNSIGNED},
    {"ascii", RADIX_ASCII},
    {"default", RADIX_DEFAULT},
};

int radix_from_name(const char *text)
{
    if (!text)
        return -1;
    if (cc_is_digit(text[0])) {
        char *end;
        long v = strtol(text, &end, 10);
        switch (v) {
        case 0: case 2: case 8: case 10: case 16: case 100: case 110:
            return (int)v;
        default:
            return -1;
        }
    }
    size_t n = strlen(text);
    for (const auto &r : radix_names_in_order) {
        // A text longer than the name cannot be its prefix, and skipping it keeps r.name[i] inside
        // the name below.
        if (n > strlen(r.name))
            continue;
        size_t i = 0;
        while (i < n && cc_to_lower(text[i]) == r.name[i])
            i++;
        // All n characters matched. "de" stops at decimal, which stands before default in the
        // table, while "def" reaches default.
        if (i == n)
            return r.code;
    }
    return -1;
}

const char *radix_name(int code)
{
    switch (code) {
    case RADIX_SYMBOLIC: return "symbolic";
    case RADIX_DEFAULT: return "default";
    case RADIX_BINARY: return "binary";
    case RADIX_OCTAL: return "octal";
    case RADIX_DECIMAL: return "decimal";
    case RADIX_HEXADECIMAL: return "hexadecimal";
    case RADIX_ASCII: return "ascii";
    case RADIX_UNSIGNED: return "unsigned";
    default: return "bad radix value";
    }
}

int radix_base(int code)
{
    switch (code) {
    case RADIX_BINARY: return 2;
    case RADIX_OCTAL: return 8;
    case RADIX_DECIMAL: case RADIX_UNSIGNED: return 10;
    case RADIX_HEXADECIMAL: return 16;
    default: return 0;
    }
}

char radix_letter(int code)
{
    switch (code) {
    case RADIX_BINARY: return 'b';
    case RADIX_OCTAL: return 'o';
    case RADIX_DECIMAL: case RADIX_UNSIGNED: return 'd';
    case RADIX_HEXADECIMAL: return 'h';
    case RADIX_ASCII: return 'a';
    default: return 0;
    }
}
