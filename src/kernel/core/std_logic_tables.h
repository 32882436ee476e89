// The IEEE 1164 logic of std_logic value codes: the "and", "or", "xor",
// resolution and "not" tables that the array operators and the output events share.
// A code is a byte 0..8 standing for U X 0 1 Z W L H -.
#pragma once
#include <cstdint>

enum std_logic_code_t : uint8_t {
    STD_U, STD_X, STD_0, STD_1, STD_Z, STD_W, STD_L, STD_H, STD_D
};

#define U_ STD_U
#define X_ STD_X
#define O_ STD_0
#define I_ STD_1
inline constexpr uint8_t and_1164[9][9] = {
    {U_, U_, O_, U_, U_, U_, O_, U_, U_}, {U_, X_, O_, X_, X_, X_, O_, X_, X_},
    {O_, O_, O_, O_, O_, O_, O_, O_, O_}, {U_, X_, O_, I_, X_, X_, O_, I_, X_},
    {U_, X_, O_, X_, X_, X_, O_, X_, X_}, {U_, X_, O_, X_, X_, X_, O_, X_, X_},
    {O_, O_, O_, O_, O_, O_, O_, O_, O_}, {U_, X_, O_, I_, X_, X_, O_, I_, X_},
    {U_, X_, O_, X_, X_, X_, O_, X_, X_},
};
inline constexpr uint8_t or_1164[9][9] = {
    {U_, U_, U_, I_, U_, U_, U_, I_, U_}, {U_, X_, X_, I_, X_, X_, X_, I_, X_},
    {U_, X_, O_, I_, X_, X_, O_, I_, X_}, {I_, I_, I_, I_, I_, I_, I_, I_, I_},
    {U_, X_, X_, I_, X_, X_, X_, I_, X_}, {U_, X_, X_, I_, X_, X_, X_, I_, X_},
    {U_, X_, O_, I_, X_, X_, O_, I_, X_}, {I_, I_, I_, I_, I_, I_, I_, I_, I_},
    {U_, X_, X_, I_, X_, X_, X_, I_, X_},
};
inline constexpr uint8_t xor_1164[9][9] = {
    {U_, U_, U_, U_, U_, U_, U_, U_, U_}, {U_, X_, X_, X_, X_, X_, X_, X_, X_},
    {U_, X_, O_, I_, X_, X_, O_, I_, X_}, {U_, X_, I_, O_, X_, X_, I_, O_, X_},
    {U_, X_, X_, X_, X_, X_, X_, X_, X_}, {U_, X_, X_, X_, X_, X_, X_, X_, X_},
    {U_, X_, O_, I_, X_, X_, O_, I_, X_}, {U_, X_, I_, O_, X_, X_, I_, O_, X_},
    {U_, X_, X_, X_, X_, X_, X_, X_, X_},
};
// The resolution of two drivers' values; resolving a list folds it from
// 'Z' (the value of no contribution).
#define Z_ STD_Z
#define W_ STD_W
#define L_ STD_L
#define H_ STD_H
inline constexpr uint8_t resolved_1164[9][9] = {
    {U_, U_, U_, U_, U_, U_, U_, U_, U_}, {U_, X_, X_, X_, X_, X_, X_, X_, X_},
    {U_, X_, O_, X_, O_, O_, O_, O_, X_}, {U_, X_, X_, I_, I_, I_, I_, I_, X_},
    {U_, X_, O_, I_, Z_, W_, L_, H_, X_}, {U_, X_, O_, I_, W_, W_, W_, W_, X_},
    {U_, X_, O_, I_, L_, W_, L_, W_, X_}, {U_, X_, O_, I_, H_, W_, W_, H_, X_},
    {U_, X_, X_, X_, X_, X_, X_, X_, X_},
};
#undef Z_
#undef W_
#undef L_
#undef H_
inline constexpr uint8_t not_1164[9] = {U_, X_, I_, O_, X_, X_, I_, O_, X_};
#undef U_
#undef X_
#undef O_
#undef I_

// Codes outside 0..8 are read as '-' so that a bad byte cannot index past
// the tables.
inline uint8_t std_logic_code(uint8_t v) { return v > STD_D ? (uint8_t)STD_D : v; }

// The resolution of two value codes.
inline uint8_t std_logic_resolve(uint8_t a, uint8_t b)
{
    return resolved_1164[std_logic_code(a)][std_logic_code(b)];
}

// The "not" of a value code.
inline uint8_t std_logic_not(uint8_t code) { return not_1164[std_logic_code(code)]; }
