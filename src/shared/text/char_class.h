// Character classes of ISO 8859-1, independent of the C locale, so that
// names with accented letters scan the same on every machine.
#pragma once
#include <cstdint>

enum {
    CC_UPPER  = 0x01,
    CC_LOWER  = 0x02,
    CC_DIGIT  = 0x04,
    CC_SPACE  = 0x08,
    CC_PUNCT  = 0x10,
    CC_CNTRL  = 0x20,
    CC_BLANK  = 0x40,
    CC_XDIGIT = 0x80,
};

extern const uint8_t char_class_table[256];

inline int cc_of(int c) { return char_class_table[(unsigned char)c]; }
inline bool cc_is_upper(int c) { return cc_of(c) & CC_UPPER; }
inline bool cc_is_lower(int c) { return cc_of(c) & CC_LOWER; }
inline bool cc_is_alpha(int c) { return cc_of(c) & (CC_UPPER | CC_LOWER); }
inline bool cc_is_digit(int c) { return cc_of(c) & CC_DIGIT; }
inline bool cc_is_alnum(int c) { return cc_of(c) & (CC_UPPER | CC_LOWER | CC_DIGIT); }
inline bool cc_is_space(int c) { return cc_of(c) & CC_SPACE; }
inline bool cc_is_punct(int c) { return cc_of(c) & CC_PUNCT; }
inline bool cc_is_xdigit(int c) { return cc_of(c) & CC_XDIGIT; }
// Letters, digits, punctuation and blanks: what an extended identifier may hold.
inline bool cc_is_printable(int c)
{
    return cc_of(c) & (CC_UPPER | CC_LOWER | CC_DIGIT | CC_PUNCT | CC_BLANK);
}
// Upper-case letters fold by adding 32; everything else stays.
inline int cc_to_lower(int c)
{
    unsigned char u = (unsigned char)c;
    return cc_is_upper(u) ? u + 32 : u;
}
