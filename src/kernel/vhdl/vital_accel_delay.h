// The accelerated cells' delay selection: the comparison bits of a delay
// array and the kernel's two transition tables (vital_transition_01 and
// vital_transition_01z), filled from the VitalCalcDelay rule so that the
// wires and outputs pick a delay with one look-up.
#pragma once
#include <cstdint>

// The value class of a std_logic code for the tables: 0 for U X W -, 1 for
// '0' 'L', 2 for '1' 'H', 3 for 'Z' (the kernel's vital_wire_class).
uint32_t vital_accel_class(uint8_t code);

// Comparison bits of two delays (tr01, tr10): bit 0 tr01 < tr10, bit 1
// tr10 < tr01.
uint8_t vital_compare_bits2(const int64_t *d);
// Comparison bits of six delays (tr01, tr10, tr0z, trz1, tr1z, trz0):
// bit 0 tr01 < tr0z, bit 1 tr10 < tr1z, bit 2 tr1z < tr0z, bit 3
// trz1 < trz0, bit 4 trz0 < tr10, bit 5 trz1 < tr01, bit 6 tr0z < tr1z,
// bit 7 tr01 < tr10.
uint8_t vital_compare_bits6(const int64_t *d);

// Fills both tables once per run (again after vital_accel_delay_reset).
void vital_accel_tables_build(void);
void vital_accel_delay_reset(void);
