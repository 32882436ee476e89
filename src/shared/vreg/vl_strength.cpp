// Strength text and edge codes.
#include "shared/vreg/vl_strength.h"

const char *const vl_strength_level_names[8] = {"Hi", "Sm", "Me", "We", "La", "Pu", "St", "Su"};
const char vl_value_letters[4] = {'0', '1', 'Z', 'X'};

const uint8_t vl_edge_table[16] = {
    // new 0: old 0, 1, Z, X
    0, VL_EDGE_10, VL_EDGE_X0, VL_EDGE_X0,
    // new 1
    VL_EDGE_01, 0, VL_EDGE_X1, VL_EDGE_X1,
    // new Z
    VL_EDGE_0X, VL_EDGE_1X, 0, VL_EDGE_ANY,
    // new X
    VL_EDGE_0X, VL_EDGE_1X, VL_EDGE_ANY, 0,
};

static char strength_text[4];

const char *vl_strength_to_string(unsigned strength)
{
    unsigned v = strength & 3u;
    unsigned s1 = (strength >> 2) & 7u;
    unsigned s0 = (strength >> 5) & 7u;
    char *t = strength_text;
    if (s0 == s1) {
        t[0] = vl_strength_level_names[s0][0];
        t[1] = vl_strength_level_names[s0][1];
        t[2] = vl_value_letters[v];
    } else if (v == VL_VX && s0 == 0) {
        t[0] = vl_strength_level_names[s1][0];
        t[1] = vl_strength_level_names[s1][1];
        t[2] = 'H';
    } else if (v == VL_VX && s1 == 0) {
        t[0] = vl_strength_level_names[s0][0];
        t[1] = vl_strength_level_names[s0][1];
        t[2] = 'L';
    } else {
        t[0] = (char)('0' + s0);
        t[1] = (char)('0' + s1);
        t[2] = vl_value_letters[v];
    }
    t[3] = '\0';
    return t;
}

vl_strength vl_bit_to_strength(const vreg *v)
{
    static const vl_strength by_code[4] = {VL_STRENGTH_ST0, VL_STRENGTH_ST1, VL_STRENGTH_HIZ, VL_STRENGTH_STX};
    return by_code[((v[0].unk & 1u) << 1) | (v[0].val & 1u)];
}
