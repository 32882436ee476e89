// Strength text and edge codes.
#include "shared/vreg/vl_strength.h"

// Packs, names and resolves the strength bytes of scalar nets and classifies value changes. The
// two level fields of a byte depend on its value: for 0 and 1 they bound the level from below and
// above, for X the low field is the level of the 1 component and the high field that of the 0
// component. Driver bytes are folded by vl_fold_byte into one vl_levels, from which
// vl_resolve_levels builds the resulting byte by the rule of the net type.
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
    // Equal fields print as level name and value letter: 216 has both at 6 and value 0, giving
    // St0. Unequal fields print as two digits, the level of 0 first, unless an X has one component
    // at level 0, which prints as H or L.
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

// ---------------------------------------------------------------- net bytes

void vl_drive_bytes(unsigned s0, unsigned s1, vl_strength out[4])
{
    s0 &= 7u;
    s1 &= 7u;
    // A level of 0 cannot drive, so that value becomes Z. With s0 = 6 and s1 = 5 the four bytes
    // are 216, 181, 2 and 215.
    out[0] = s0 ? vl_make_strength(VL_V0, s0, s0) : (vl_strength)VL_STRENGTH_HIZ;
    out[1] = s1 ? vl_make_strength(VL_V1, s1, s1) : (vl_strength)VL_STRENGTH_HIZ;
    out[2] = VL_STRENGTH_HIZ;
    out[3] = vl_make_strength(VL_VX, s1, s0);
}

vl_strength vl_std_logic_to_strength(unsigned code)
{
    static const vl_strength by_code[9] = {
        VL_STRENGTH_STX, VL_STRENGTH_STX, VL_STRENGTH_ST0, VL_STRENGTH_ST1, VL_STRENGTH_HIZ,
        VL_STRENGTH_PUX, VL_STRENGTH_PU0, VL_STRENGTH_PU1, VL_STRENGTH_STX,
    };
    return code < 9 ? by_code[code] : (vl_strength)VL_STRENGTH_STX;
}

unsigned vl_strength_to_std_logic(vl_strength b)
{
    const unsigned SL_X = 1, SL_0 = 2, SL_1 = 3, SL_Z = 4, SL_W = 5, SL_L = 6, SL_H = 7;
    unsigned v = vl_value_of(b), lo = vl_low_field(b), hi = vl_high_field(b);
    if (v == VL_VZ)
        return SL_Z;
    // A 0 or 1 keeps its value only when both bounds agree: 0xB4 has both at 5, below strong, and
    // gives L. A spread of levels falls through to X or W.
    if (v <= VL_V1 && lo == hi) {
        if (lo >= VL_STRONG)
            return v == VL_V0 ? SL_0 : SL_1;
        return v == VL_V0 ? SL_L : SL_H;
    }
    return (lo >= VL_STRONG || hi >= VL_STRONG) ? SL_X : SL_W;
}

vl_strength vl_vhdl_to_strength(unsigned kind, unsigned position)
{
    switch (kind) {
    case VL_KIND_BYTE: return (vl_strength)position;
    case VL_KIND_STD_LOGIC: return vl_std_logic_to_strength(position);
    default: return vl_bit_value_to_strength(position);
    }
}

unsigned vl_strength_to_vhdl(unsigned kind, vl_strength b)
{
    switch (kind) {
    case VL_KIND_BYTE: return b;
    case VL_KIND_STD_LOGIC: return vl_strength_to_std_logic(b);
    default: return vl_strength_to_bit_value(b);
    }
}

// Rows go by the old value, the transpose of vl_edge_table, and an unchanged value gives 128
// instead of 0, so an index for one table does not fit the other.
const uint8_t vl_net_edge_table[16] = {
    // old 0: new 0, 1, z, x
    VL_EDGE_SAME, VL_EDGE_01, VL_EDGE_0X, VL_EDGE_0X,
    // old 1
    VL_EDGE_10, VL_EDGE_SAME, VL_EDGE_1X, VL_EDGE_1X,
    // old z
    VL_EDGE_X0, VL_EDGE_X1, VL_EDGE_SAME, VL_EDGE_ANY,
    // old x
    VL_EDGE_X0, VL_EDGE_X1, VL_EDGE_ANY, VL_EDGE_SAME,
};

static inline void raise_to(uint8_t *level, unsigned to)
{
    if (*level < to)
        *level = (uint8_t)to;
}

void vl_fold_byte(vl_levels *levels, vl_strength b)
{
    switch (vl_value_of(b)) {
    case VL_V0:
        raise_to(&levels->lo0, vl_low_field(b));
        raise_to(&levels->max0, vl_high_field(b));
        break;
    case VL_V1:
        raise_to(&levels->lo1, vl_low_field(b));
        raise_to(&levels->max1, vl_high_field(b));
        break;
    case VL_VX:
        // An X raises the possible maximum of both sides but neither guaranteed level, so it can
        // block a win without causing one.
        raise_to(&levels->max1, vl_low_field(b));
        raise_to(&levels->max0, vl_high_field(b));
        break;
    default:
        break;
    }
}

// x across the whole range, or z when nothing drives.
static vl_strength x_or_z(const vl_levels *l)
{
    if (l->max0 || l->max1)
        return vl_make_strength(VL_VX, l->max1, l->max0);
    return VL_STRENGTH_HIZ;
}

vl_strength vl_resolve_standard(const vl_levels *l)
{
    // A 1 wins when its guaranteed level exceeds the greatest possible 0: St1 against Pu0 compares
    // 5 < 6 and gives 217. St1 against St0 fails both tests and gives X.
    if (l->max0 < l->lo1)
        return vl_make_strength(VL_V1, l->lo1, l->max1);
    if (l->max1 < l->lo0)
        return vl_make_strength(VL_V0, l->lo0, l->max0);
    return x_or_z(l);
}

vl_strength vl_resolve_wand(const vl_levels *l)
{
    if (l->max0 < l->lo1)
        return vl_make_strength(VL_V1, l->lo1, l->max1);
    // A tie goes to 0. The nonzero test keeps an undriven net, where 0 >= 0 holds, from resolving
    // to 0 instead of Z.
    if (l->lo0 && l->lo0 >= l->max1)
        return vl_make_strength(VL_V0, l->lo0, l->max0);
    return x_or_z(l);
}

vl_strength vl_resolve_wor(const vl_levels *l)
{
    if (l->max1 < l->lo0)
        return vl_make_strength(VL_V0, l->lo0, l->max0);
    if (l->lo1 && l->lo1 >= l->max0)
        return vl_make_strength(VL_V1, l->lo1, l->max1);
    return x_or_z(l);
}

vl_strength vl_resolve_levels(unsigned net_type, vl_levels l)
{
    switch (net_type) {
    case VL_NET_WAND:
    case VL_NET_TRIAND: return vl_resolve_wand(&l);
    case VL_NET_WOR:
    case VL_NET_TRIOR: return vl_resolve_wor(&l);
    case VL_NET_TRI0:
        // The net's own pull joins like one more driver, in the local copy of the levels; an
        // undriven tri0 has 5 in both fields and resolves to 0xB4.
        raise_to(&l.max0, VL_PULL);
        raise_to(&l.lo0, VL_PULL);
        break;
    case VL_NET_TRI1:
        raise_to(&l.max1, VL_PULL);
        raise_to(&l.lo1, VL_PULL);
        break;
    case VL_NET_SUPPLY0:
        raise_to(&l.max0, VL_SUPPLY);
        raise_to(&l.lo0, VL_SUPPLY);
        break;
    case VL_NET_SUPPLY1:
        raise_to(&l.max1, VL_SUPPLY);
        raise_to(&l.lo1, VL_SUPPLY);
        break;
    default:
        break;
    }
    return vl_resolve_standard(&l);
}

const uint8_t vl_resistive_map[8] = {0, 1, 1, 2, 2, 3, 5, 5};

vl_strength vl_reduce_supply(vl_strength b)
{
    unsigned lo = vl_low_field(b), hi = vl_high_field(b);
    return vl_make_strength(vl_value_of(b), lo == VL_SUPPLY ? (unsigned)VL_STRONG : lo, hi == VL_SUPPLY ? (unsigned)VL_STRONG : hi);
}

vl_strength vl_reduce_resistive(vl_strength b)
{
    return vl_make_strength(vl_value_of(b), vl_resistive_map[vl_low_field(b)], vl_resistive_map[vl_high_field(b)]);
}
