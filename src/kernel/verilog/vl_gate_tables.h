// Gate tables: the value tables of the gate kinds, the postfix expression
// evaluator, and the action tables that table-evaluated gates, continuous
// assignments and small combinational UDPs step through.
#pragma once
#include <cstdint>

#include "kernel/core/eval_act_tables.h"

// Value tables indexed by old result * 4 + input value (0, 1, z = 2, x = 3).
extern const uint8_t vl_and_table[16];
extern const uint8_t vl_or_table[16];
extern const uint8_t vl_xor_table[16];
extern const uint8_t vl_xnor_table[16];
extern const uint8_t vl_merge_table[16];
extern const uint8_t vl_not_table[4];
extern const uint8_t vl_buf_table[4];

// Evaluates a postfix expression over input values (0..3 each; five
// inputs). The stack is bounded; popping an empty stack gives x, and an
// expression that leaves nothing gives x.
unsigned vl_eval_expression(const char *expression, const uint8_t inputs[5]);

// The expression a table is built from: an expression made of one operator
// of "&|^" between inputs (and an optional final "~") becomes the five-input
// form, with unused inputs pinned at the operator's identity. Writes the
// expression to out (at least 16 bytes are needed for the five-input form;
// longer ones are cut at out_size - 1), the input count to *count and the
// starting input values to start[5].
void vl_normalise_expression(const char *expression, unsigned inputs, char *out, unsigned out_size,
                             unsigned *count, uint8_t start[5]);

// The table name suffix: "" with a delay, "C" with the drive flag, else "0".
const char *vl_gate_table_suffix(int has_delay, int drive_flag);

// Output actions of a table entry for a result value.
int vl_output_action_for(unsigned value, int has_delay, int drive_flag);

// A gate table for an expression: found by name ("Vl%sTbl%s") when one of
// enough inputs was built, else built. Returns the starting state pointer
// (inputs at their start values, output x).
void **vl_expression_table_get(const char *expression, unsigned inputs, int has_delay, int drive_flag);
// The same for a combinational UDP whose output per input combination comes
// from eval (identity and the input values in, result out); key names the
// table, so every instance of one definition shares it.
typedef unsigned (*vl_table_eval_fn)(const void *identity, const uint8_t inputs[5]);
void **vl_udp_table_get(const void *key, const void *identity, unsigned inputs, vl_table_eval_fn eval,
                        int has_delay, int drive_flag);
// The table record behind a state pointer (null when it is no gate table).
const EvalActTable *vl_gate_table_of(void *const *state);

// The default table "VlGateTable": 32 entries, kind k holding qvpVlAnd + k
// (kinds 0..28), the rest qvpNullACTION.
void **vl_default_gate_table(void);

// The gate kinds of the per-kind evaluation.
enum vl_gate_kind {
    VL_GK_AND, VL_GK_NAND, VL_GK_NOR, VL_GK_OR, VL_GK_XOR, VL_GK_XNOR,
    VL_GK_BUFIF0, VL_GK_BUFIF1, VL_GK_NOTIF0, VL_GK_NOTIF1,
    VL_GK_NMOS, VL_GK_PMOS, VL_GK_CMOS, VL_GK_RNMOS, VL_GK_RPMOS, VL_GK_RCMOS,
    VL_GK_PULLUP, VL_GK_PULLDOWN,
    VL_GK_RTRAN, VL_GK_TRAN, VL_GK_RTRANIF0, VL_GK_RTRANIF1, VL_GK_TRANIF0, VL_GK_TRANIF1,
    VL_GK_PORT_DELAY, VL_GK_BUF_MULTI, VL_GK_BUF, VL_GK_NOT_MULTI, VL_GK_NOT,
    VL_GK_COUNT
};

// Expression of a table-evaluated gate kind ("01&2&3&4&" for and ...), or
// null for a kind that the per-kind routines evaluate.
const char *vl_gate_kind_expression(unsigned kind);

// Counters of the gate tables, and the restart step: the tables built so far
// are forgotten (the kernel forgets all evaluation tables on restart).
struct vl_gate_table_counters {
    uint32_t tables_built;
    uint32_t tables_reused;
};
extern vl_gate_table_counters vl_gate_table_stats;
void vl_gate_tables_reset(void);
