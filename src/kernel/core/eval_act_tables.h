// Action sub-tables by name. A process does not hold its action: its first
// word points at one entry of an EvalActTable, and the dispatcher runs the
// action in that entry. Each table is aligned to its own size, so the low
// bits of the entry pointer (from bit 2 up) are the entry index and one bit
// operation moves a process to another variant.
#pragma once
#include <cstddef>
#include <cstdint>

struct EvalActTable {
    void *raw_block;        // allocation holding the table, twice its size
    void **table;           // first entry: raw block rounded up to the size
    uint32_t raw_size;
    uint32_t size;          // bytes, 4 per entry, a power of two
    const char *name;
    void *step_action;      // used in single-step mode, or null
    uint32_t fast_form;     // processes valid only on qvksBYTE_ETRIGGER targets
};
static_assert(offsetof(EvalActTable, table) == 4);
static_assert(sizeof(EvalActTable) == 28);

// Allocates a table of size bytes aligned to its size and enters it into
// the table tree; a non-zero step action index sets the step action. The
// entries are left to the caller.
EvalActTable *new_eval_act_table(uint32_t size, const char *name, int step_action_index);
// The table whose entries contain the address, or null.
EvalActTable *walker_find_address(const void *address);
const char *eval_act_table_name(const EvalActTable *table);
// Visits every table in the order of their entries' addresses.
void eval_act_tables_walk(void (*visit)(EvalActTable *table, void *data), void *data);
void reset_eval_act_tables(void);

// Entry index selected by an entry pointer of a table aligned to its size.
inline uint32_t eval_act_entry_index(const void *entry, uint32_t table_size)
{
    return ((uintptr_t)entry & (table_size - 1)) >> 2;
}

// Getters: each returns the table's first entry, building it on first use.
void **get_sentinel_table(void);
void **get_native_vhdl_table(void);
void **get_native_verilog_table(void);
void **get_func_param_process_table(void);
void **get_vl_c_func_param_process_table(void);
void **get_fast_vital_scalar_mt_table(void);
void **get_fast_vital_scalar_mt_tab1_table(void);
void **get_fast_vital_scalar_mt_tab2_table(void);
void **get_fast_vital_scalar_mt_cache_table(void);
void **get_ssazd_process_table(void);
void **get_ssa_process_table(void);
void **get_1164_custom_lookup_process_table(void);
void **get_stop_process_table(void);
void **get_char_if_else_process_table(void);
void **get_char_atomic_if_else_process_table(void);
void **get_char_priority_encoder_process_table(void);
void **get_vl_tchk_period_table(void);
void **get_vl_tchk_nochange_table(void);
void **get_vl_tchk_width_table(void);
void **get_vl_tchk_setup_table(void);
void **get_vl_tchk_hold_table(void);
void **get_vl_tchk_skew_table(void);
void **get_vl_tchk_setup_hold_table(void);
void **get_vl_tchk_neg_setup_table(void);
void **get_vl_tchk_neg_hold_table(void);
void **get_vl_proc_table(void);

// Restart step of the VITAL primitives' static evaluation state; the VITAL
// code points this at its routine. The default (no VITAL code, no state)
// clears nothing; the second routine puts it back.
extern void (*vital_gate_state_reset_hook)(void);
void vital_gate_state_reset_hook_default(void);

// The debug walker's dump routines by record type name.
typedef void (*dump_routine_fn)(const void *object, const char *name, int depth);
dump_routine_fn find_dump_routine(const char *type_name);
void list_dump_routines(void);
