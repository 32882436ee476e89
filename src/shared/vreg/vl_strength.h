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
