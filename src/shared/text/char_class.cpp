#include "shared/text/char_class.h"

namespace {

constexpr uint8_t class_of(int c)
{
    uint8_t f = 0;
    if (c >= 'A' && c <= 'Z') f |= CC_UPPER;
    if (c >= 'a' && c <= 'z') f |= CC_LOWER;
    if (c >= '0' && c <= '9') f |= CC_DIGIT | CC_XDIGIT;
    if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) f |= CC_XDIGIT;
    if (c == ' ') f |= CC_SPACE | CC_BLANK;
    if (c >= '\t' && c <= '\r') f |= CC_SPACE;
    if (c < 32) f |= CC_CNTRL;
    if ((c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
        (c >= 123 && c <= 126))
        f |= CC_PUNCT;
    // ISO 8859-1 upper half; 127..159 belong to no class.
    if (c == 160) f |= CC_BLANK;
    if ((c >= 161 && c <= 191) || c == 215 || c == 247) f |= CC_PUNCT;
    if (c >= 192 && c <= 222 && c != 215) f |= CC_UPPER;
    if (c >= 223 && c <= 255 && c != 247) f |= CC_LOWER;
    return f;
}

struct class_table {
    uint8_t v[256];
    constexpr class_table() : v()
    {
        for (int c = 0; c < 256; c++)
            v[c] = class_of(c);
    }
};
constexpr class_table built;

} // namespace

const uint8_t char_class_table[256] = {
#define R(i) built.v[i], built.v[i + 1], built.v[i + 2], built.v[i + 3], \
             built.v[i + 4], built.v[i + 5], built.v[i + 6], built.v[i + 7]
    R(0), R(8), R(16), R(24), R(32), R(40), R(48), R(56),
    R(64), R(72), R(80), R(88), R(96), R(104), R(112), R(120),
    R(128), R(136), R(144), R(152), R(160), R(168), R(176), R(184),
    R(192), R(200), R(208), R(216), R(224), R(232), R(240), R(248),
#undef R
};
