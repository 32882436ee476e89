// The VITAL primitives' concurrent procedures as kernel processes: the
// table-driven zero-delay gates (an action table of 1024 entries per gate
// family, indexed by the classes the input triggers write into the
// process's action word), the folding zero-delay form, and the forms with
// delays (per-input arrival schedules and the glitch-aware driver).
//
// Every set-up built-in takes the gate kind, the process name, the output
// signal and its type, then its inputs, delays (descriptor and times) and
// result map (descriptor and entries).
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct signal_rec;

enum vital_gate_kind {
    VG_XOR = 0, VG_AND = 1, VG_BUF = 2, VG_BUFIF0 = 3, VG_BUFIF1 = 4, VG_IDENT = 5, VG_INV = 6,
    VG_INVIF0 = 7, VG_INVIF1 = 8, VG_OR = 9, VG_NAND = 10, VG_NOR = 11, VG_XNOR = 12, VG_KINDS
};

// The tristate tables (row data, column enable), in the data slots
// VITAL_BUFIF0 .. VITAL_INVIF1.
extern "C" const uint8_t VITAL_BUFIF0[9][9];
extern "C" const uint8_t VITAL_BUFIF1[9][9];
extern "C" const uint8_t VITAL_INVIF0[9][9];
extern "C" const uint8_t VITAL_INVIF1[9][9];

extern "C" {
void vital_gate1_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, signal_rec *in,
                      const type_desc *d_td, const int64_t *delay, const type_desc *m_td, const uint8_t *map);
void vital_gate2_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, signal_rec *in1,
                      signal_rec *in2, const type_desc *d1_td, const int64_t *d1, const type_desc *d2_td,
                      const int64_t *d2, const type_desc *m_td, const uint8_t *map);
void vital_gate3_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, signal_rec *in1,
                      signal_rec *in2, signal_rec *in3, const type_desc *d1_td, const int64_t *d1,
                      const type_desc *d2_td, const int64_t *d2, const type_desc *d3_td, const int64_t *d3,
                      const type_desc *m_td, const uint8_t *map);
void vital_gate4_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, signal_rec *in1,
                      signal_rec *in2, signal_rec *in3, signal_rec *in4, const type_desc *d1_td, const int64_t *d1,
                      const type_desc *d2_td, const int64_t *d2, const type_desc *d3_td, const int64_t *d3,
                      const type_desc *d4_td, const int64_t *d4, const type_desc *m_td, const uint8_t *map);
void vital_gateN_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                      const type_desc *in_td, signal_rec **ins, const type_desc *d_td, const int64_t *delays,
                      const type_desc *m_td, const uint8_t *map);
void VitalIdent_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, signal_rec *in,
                     const type_desc *d_td, const int64_t *delay, const type_desc *m_td, const uint8_t *map);
void vital_tristate_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                         signal_rec *data, signal_rec *enable, const type_desc *dd_td, const int64_t *data_delay,
                         const type_desc *ed_td, const int64_t *enable_delay, const type_desc *m_td,
                         const uint8_t *map);
}

// The evaluation form a set-up chose (for the tests): 0 table-driven, 1
// folding, 2 with delays.
extern int vital_last_gate_form;
// Forgets the six zero-delay action tables (and the compiled tables'
// tree); restart calls it.
void vital_gate_state_reset(void);
// The table of a zero-delay family, built on first use (for the tests).
void **vital_zero_delay_table(int32_t kind);
