// The std_logic rising-edge built-in that compiled VHDL calls for
// rising_edge on a scalar std_ulogic or std_logic signal.
#pragma once
#include <cstdint>

struct signal_rec;

// The To_X01 position of each std_ulogic position (U X 0 1 Z W L H -).
extern const uint8_t stdlogic_to_x01[9];

// 1 when the signal's value is '1' or 'H', its value before the latest
// event '0' or 'L', and that event happened in the current delta; else 0.
extern "C" int32_t stdlogic_rising_edge(const signal_rec *signal);

// Puts the routine into its built-in slot.
void rising_edge_bind(void);
