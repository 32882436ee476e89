// Pieces shared by the VITAL timing package, the primitives and the table
// routines (and the accelerated forms built on them): the value class
// maps, the edge kinds and table symbols, the delay-selection rule, the
// time text in ns and the growing message text.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shared/base/type_desc.h"

// std_logic codes 0..8: U X 0 1 Z W L H -.
constexpr uint8_t VL_U = 0, VL_X = 1, VL_0 = 2, VL_1 = 3, VL_Z = 4, VL_W = 5, VL_L = 6, VL_H = 7,
                  VL_D = 8;
constexpr int64_t VITAL_TIME_HIGH = 0x7FFFFFFFFFFFFFFFLL;
constexpr int64_t VITAL_TIME_NEVER = -VITAL_TIME_HIGH;   // high word 0x80000000, low word 1
extern const char vital_value_letters[10];                 // "UX01ZWLH-"

inline uint8_t vital_code(uint32_t v) { return v > VL_D ? VL_D : (uint8_t)v; }
// To_UX01 as a number: U 0, X 1, '0' 2, '1' 3 (also the codes of U X 0 1).
extern const uint8_t vital_ux01[9];
// To_X01 and To_X01Z as std_logic codes.
extern const uint8_t vital_to_x01[9];
extern const uint8_t vital_to_x01z[9];
// The UX01Z map: U X 0 1 Z kept, W and - to X, L to 0, H to 1.
extern const uint8_t vital_to_ux01z[9];
// Class of the table matchers and edge kinds: 0 X (U X Z W -), 1 '0' 'L',
// 2 '1' 'H'.
extern const uint8_t vital_x01_class[9];
inline uint8_t vital_class(uint32_t v) { return vital_x01_class[vital_code(v)]; }
// Delay class of the delay selection: 0 X (U X W -), 1 '0' 'L', 2 '1' 'H',
// 3 Z.
extern const uint8_t vital_delay_class[9];

// Table symbols, positions of VitalTableSymbolType; the edge kinds of
// VitalEdgeSymbolType are its first sixteen.
enum vital_symbol : uint8_t {
    VS_RISE = 0, VS_FALL, VS_P, VS_N, VS_r, VS_f, VS_p, VS_n, VS_R, VS_F, VS_UP, VS_DOWN, VS_E,
    VS_A, VS_D, VS_STAR, VS_X, VS_0, VS_1, VS_DASH, VS_B, VS_Z, VS_S, VS_COUNT,
    VS_NONE = 0xFF
};
extern const char vital_symbol_letters[VS_COUNT + 1];     // "/\\PNrfpnRF^vEAD*X01-BZS"
constexpr int VITAL_EDGE_KINDS = 16;
// The older order's 16 positions as symbols (VS_NONE for the two that
// match nothing); any position past them is VS_NONE.
uint8_t vital_symbol_of(uint8_t position, int older_order);
// The (previous class, new class) pairs a symbol accepts, bit 3 * previous
// + new; level symbols accept every previous class.
extern const uint16_t vital_symbol_pairs[VS_COUNT];
inline int vital_symbol_accepts(uint8_t symbol, uint8_t previous_class, uint8_t new_class)
{
    return symbol < VS_COUNT && ((vital_symbol_pairs[symbol] >> (3 * previous_class + new_class)) & 1);
}
// An edge of kind 0..15 between two std_logic values.
int vital_edge(uint8_t kind, uint32_t previous, uint32_t value);

// The delay-selection rule: the delay of a change from old to new out of
// a two- or six-element delay array (tr01, tr10[, tr0z, trz1, tr1z, trz0]).
int64_t vital_select_delay2(const int64_t *d, uint32_t old_value, uint32_t new_value);
int64_t vital_select_delay6(const int64_t *d, uint32_t old_value, uint32_t new_value);
// A delay array of length 1, 2, 3 or 6 (3 widened to six first); any other
// length reports the length message and gives -TIME'HIGH.
int64_t vital_calc_delay(const int64_t *d, int32_t length, uint32_t old_value, uint32_t new_value);
extern const char VITAL_FILL_LENGTH_MESSAGE[];

// The resolution ticks of one ns (at least 1) and a time written as textio
// writes a TIME in ns, into buf (at least 80 bytes).
const char *vital_time_ns(char *buf, int64_t t);

// A message text that grows as it is written. Its buffer comes from the
// heap and is given back by vtext_done; kept plain so that a report that
// leaves by a long jump loses at most the block.
struct vtext {
    char *p;
    uint32_t len;
    uint32_t cap;
};
void vtext_init(vtext *t);
void vtext_add(vtext *t, const char *s);
void vtext_addn(vtext *t, const char *s, size_t n);
void vtext_addf(vtext *t, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void vtext_add_time(vtext *t, int64_t time);
void vtext_done(vtext *t);

// A VHDL string argument (descriptor and characters) as length and text.
int32_t vital_string_length(const type_desc *td);
void vtext_add_string(vtext *t, const type_desc *td, const char *chars);

// The glitch message of the timing package's glitch routine:
// "<routine>: GLITCH Detected on port <name><index or blank>; Preempted
// Future Value := v @ G; Newly Scheduled Value := v @ T;".
void vital_glitch_text(vtext *t, const char *routine, const type_desc *name_td, const char *name,
                       int32_t index, uint32_t scheduled, int64_t glitch, uint32_t value, int64_t at);

// Element descriptors for results whose arguments bring none: a one-byte
// std_ulogic and a 64-bit time.
extern type_desc vital_std_ulogic_td;
extern type_desc vital_time_td;

// Length of an array descriptor (0 for a null descriptor).
int32_t vital_length(const type_desc *td);
// A time of a delay array.
inline int64_t vital_time_at(const void *data, int32_t i)
{
    int64_t t;
    __builtin_memcpy(&t, (const uint8_t *)data + 8 * i, 8);
    return t;
}

// Switches from the kernel's command line: +notimingchecks,
// +no_tchk_msg, +no_notifier, +no_glitch_msg. -noglitch is the core's
// vital_glitch_generation.
struct vital_switches_t {
    int timing_checks;      // off with +notimingchecks
    int tchk_messages;      // off with +no_tchk_msg
    int notifier;           // off with +no_notifier
    int glitch_messages;    // off with +no_glitch_msg
};
extern vital_switches_t vital_switches;
void vital_switches_default(void);
