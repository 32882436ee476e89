// Strength bytes of scalar Verilog nets and the edge codes of value changes.
#pragma once
#include <cstdint>
#include "shared/vreg/vreg.h"

// A scalar net value with strength: bits 0-1 the logic value (0, 1, 2 Z,
// 3 X), bits 2-4 the level of the 1 component, bits 5-7 the level of the 0
// component. Levels 0..7: Hi Sm Me We La Pu St Su.
typedef uint8_t vl_strength;

enum : uint8_t {
    VL_STRENGTH_ST0 = 216,
    VL_STRENGTH_ST1 = 217,
    VL_STRENGTH_STX = 219,
    VL_STRENGTH_HIZ = 2,
};

// Logic value codes of a bit.
enum vl_value_code { VL_V0 = 0, VL_V1 = 1, VL_VZ = 2, VL_VX = 3 };

// Two-letter level names, "Hi" .. "Su".
extern const char *const vl_strength_level_names[8];
// Value letters "0", "1", "Z", "X".
extern const char vl_value_letters[4];

// Edge codes of a change (a bit set).
enum vl_edge_code {
    VL_EDGE_01 = 1,
    VL_EDGE_10 = 2,
    VL_EDGE_0X = 4,
    VL_EDGE_X1 = 8,
    VL_EDGE_1X = 16,
    VL_EDGE_X0 = 32,
    VL_EDGE_ANY = 64,
};

// Bit-0 edge code by new value code * 4 + old value code.
extern const uint8_t vl_edge_table[16];

// Three characters in a static buffer that the next call overwrites.
const char *vl_strength_to_string(unsigned strength);
// 216, 217, 2 or 219 for bit 0 of the value.
vl_strength vl_bit_to_strength(const vreg *v);

// ---------------------------------------------------------------- net bytes

// Further bytes that occur by name.
enum : uint8_t {
    VL_STRENGTH_PUX = 0xB7,
    VL_STRENGTH_PU0 = 0xB4,
    VL_STRENGTH_PU1 = 0xB5,
};

// Strength levels.
enum vl_level { VL_HIGHZ = 0, VL_SMALL, VL_MEDIUM, VL_WEAK, VL_LARGE, VL_PULL, VL_STRONG, VL_SUPPLY };

inline unsigned vl_value_of(vl_strength b) { return b & 3u; }
inline unsigned vl_low_field(vl_strength b) { return (b >> 2) & 7u; }
inline unsigned vl_high_field(vl_strength b) { return (b >> 5) & 7u; }
inline vl_strength vl_make_strength(unsigned value, unsigned low, unsigned high)
{
    return (vl_strength)((value & 3u) | ((low & 7u) << 2) | ((high & 7u) << 5));
}

// The four drive bytes (for values 0, 1, z, x) of a driver with strength0
// s0 and strength1 s1.
void vl_drive_bytes(unsigned s0, unsigned s1, vl_strength out[4]);

// Value code of a 4-state pair: aval + 2 * bval.
inline unsigned vl_pair_value(unsigned aval, unsigned bval) { return (aval & 1u) | ((bval & 1u) << 1); }

// std_logic positions U X 0 1 Z W L H - (0..8) to and from net bytes.
vl_strength vl_std_logic_to_strength(unsigned code);
unsigned vl_strength_to_std_logic(vl_strength b);
// bit positions '0' '1' (0, 1) to and from net bytes.
inline vl_strength vl_bit_value_to_strength(unsigned bit) { return bit ? VL_STRENGTH_ST1 : VL_STRENGTH_ST0; }
inline unsigned vl_strength_to_bit_value(vl_strength b) { return vl_value_of(b) == VL_V1 ? 1u : 0u; }

// VHDL value kinds of a signal joined to a net.
enum vl_vhdl_kind { VL_KIND_BYTE = 0, VL_KIND_STD_LOGIC = 1, VL_KIND_BIT = 2 };
// A VHDL value of that kind (the position number) to a net byte and back.
vl_strength vl_vhdl_to_strength(unsigned kind, unsigned position);
unsigned vl_strength_to_vhdl(unsigned kind, vl_strength b);

// Transition code of a net bit by old value code * 4 + new value code:
// one bit per kind of change, 128 when the value bits stayed.
extern const uint8_t vl_net_edge_table[16];
enum : uint8_t { VL_EDGE_SAME = 128, VL_POSEDGE_MASK = 13, VL_NEGEDGE_MASK = 50 };
inline unsigned vl_net_transition(vl_strength old_byte, vl_strength new_byte)
{
    return vl_net_edge_table[vl_value_of(old_byte) * 4u + vl_value_of(new_byte)];
}

// The strength levels that drivers are folded into before resolution.
struct vl_levels {
    uint8_t max0, max1, lo0, lo1;
};
void vl_fold_byte(vl_levels *levels, vl_strength b);

// Acc full types of the net kinds.
enum vl_net_type {
    VL_NET_WIRE = 260, VL_NET_WAND, VL_NET_WOR, VL_NET_TRI, VL_NET_TRIAND, VL_NET_TRIOR,
    VL_NET_TRI0, VL_NET_TRI1, VL_NET_TRIREG, VL_NET_SUPPLY0, VL_NET_SUPPLY1,
};

// The standard rule (wire, tri and every unknown type).
vl_strength vl_resolve_standard(const vl_levels *levels);
vl_strength vl_resolve_wand(const vl_levels *levels);
vl_strength vl_resolve_wor(const vl_levels *levels);
// The rule of a net type; trireg's charge is folded in by its caller, so
// here it is the standard rule.
vl_strength vl_resolve_levels(unsigned net_type, vl_levels levels);

// Strength level through a resistive device: 0 0, 1 1, 2 1, 3 2, 4 2, 5 3,
// 6 5, 7 5.
extern const uint8_t vl_resistive_map[8];
// Supply turned to strong in both fields.
vl_strength vl_reduce_supply(vl_strength b);
// Both fields through the resistive map.
vl_strength vl_reduce_resistive(vl_strength b);
