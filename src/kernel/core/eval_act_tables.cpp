#include "kernel/core/eval_act_tables.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/core_message.h"

// Without the VITAL primitives there is no evaluation state to clear.
static void no_vital_gate_state(void) {}
void (*vital_gate_state_reset_hook)(void) = no_vital_gate_state;
void vital_gate_state_reset_hook_default(void) { vital_gate_state_reset_hook = no_vital_gate_state; }

// ------------------------------------------------------------ table tree

// A binary search tree of the tables by the address range of their entries,
// so that an entry pointer leads back to its table. Only added to; forgotten
// whole at a restart.
struct table_tree_node {
    table_tree_node *left, *right;
    EvalActTable *table;
};
static table_tree_node *table_tree = nullptr;

// -1 below the table's first entry, 0 inside it, 1 above it.
static int compare_address(const EvalActTable *t, uintptr_t a)
{
    uintptr_t first = (uintptr_t)t->table;
    if (a < first)
        return -1;
    if (a < first + t->size)
        return 0;
    return 1;
}

static void table_tree_insert(EvalActTable *t)
{
    table_tree_node *node = (table_tree_node *)core_nofree_alloc(sizeof *node);
    node->table = t;
    table_tree_node **at = &table_tree;
    while (*at)
        at = compare_address((*at)->table, (uintptr_t)t->table) < 0 ? &(*at)->left : &(*at)->right;
    *at = node;
}

EvalActTable *walker_find_address(const void *address)
{
    table_tree_node *n = table_tree;
    while (n) {
        int c = compare_address(n->table, (uintptr_t)address);
        if (c == 0)
            return n->table;
        n = c < 0 ? n->left : n->right;
    }
    return nullptr;
}

static void walk_tree(const table_tree_node *n, void (*visit)(EvalActTable *, void *), void *data)
{
    if (!n)
        return;
    walk_tree(n->left, visit, data);
    visit(n->table, data);
    walk_tree(n->right, visit, data);
}

void eval_act_tables_walk(void (*visit)(EvalActTable *table, void *data), void *data)
{
    walk_tree(table_tree, visit, data);
}

EvalActTable *new_eval_act_table(uint32_t size, const char *name, int step_action_index)
{
    EvalActTable *t = (EvalActTable *)core_nofree_alloc(sizeof *t);
    t->raw_size = size * 2;
    t->raw_block = core_nofree_alloc(t->raw_size);
    t->size = size;
    t->name = name;
    t->fast_form = 0;
    if (step_action_index != 0)
        t->step_action = action_address(step_action_index);
    uintptr_t first = ((uintptr_t)t->raw_block + size - 1) & ~(uintptr_t)(size - 1);
    t->table = (void **)first;
    // The space before and after the aligned table goes back to the pool.
    uintptr_t raw = (uintptr_t)t->raw_block;
    core_nofree_add_spare(t->raw_block, first - raw);
    core_nofree_add_spare((void *)(first + size), raw + t->raw_size - (first + size));
    table_tree_insert(t);
    return t;
}

const char *eval_act_table_name(const EvalActTable *table)
{
    return table ? table->name : "NoTableFound";
}

// ---------------------------------------------------------- named tables

constexpr int16_t NUL = ACT_qvpNullACTION;   // an entry holding qvpNullACTION
constexpr int16_t NONE = -1;                 // an entry holding no action at all

struct named_table {
    const char *name;
    uint32_t size;
    int16_t step_action;
    int16_t entries[16];
};

enum {
    T_SENTINEL, T_NATIVE_VHDL, T_NATIVE_VERILOG, T_FUNC_PARAM, T_VL_C_FUNC_PARAM,
    T_VITAL_MT, T_VITAL_MT_TAB1, T_VITAL_MT_TAB2, T_VITAL_MT_CACHE, T_SSAZD, T_SSA,
    T_CUSTOM_LOOKUP, T_STOP, T_CHAR_IF_ELSE, T_CHAR_ATOMIC_IF_ELSE, T_PRIORITY_ENCODER,
    T_VL_PERIOD, T_VL_NOCHANGE, T_VL_WIDTH, T_VL_SETUP, T_VL_HOLD, T_VL_SKEW,
    T_VL_SETUP_HOLD, T_VL_NEG_SETUP, T_VL_NEG_HOLD, T_VL_PROC, T_COUNT
};

#define SH(L, T, LT) {NUL, NUL, L, L, NUL, NUL, L, L, T, T, LT, LT, T, T, LT, LT}
#define HOLD(T, LCT, TC, LCTC) \
    {NUL, NUL, ACT_qvpVlTchkStartCond, ACT_qvpVlTchkStartCond, T, T, LCT, LCT, TC, TC, LCTC, LCTC, T, T, LCT, LCT}

static const named_table named_tables[T_COUNT] = {
    {"SentinelTable", 16, 0, {ACT_qvpSENTINEL, ACT_qvpSigInitSENTINEL, ACT_qvpHiPriSENTINEL, ACT_qvpHiPriSENTINEL}},
    {"NativeVHDLTable", 8, ACT_qvpNativeVHDLSpecial, {ACT_qvpNativeVHDL, ACT_qvpNativeVHDLSpecial}},
    {"NativeVerilogTable", 8, ACT_qvpNativeVerilogSpecial, {ACT_qvpNativeVerilog, ACT_qvpNativeVerilogSpecial}},
    {"FuncParamProcessTable", 8, 0, {ACT_qvpFuncParam, ACT_qvpFuncParam}},
    {"VlCFuncParamProcessTable", 8, 0, {ACT_qvpVlCFuncParam, ACT_qvpVlCFuncParam}},
    {"fastVitalScalarMT", 8, 0, {ACT_qvpVitalMT, ACT_qvpVitalMT}},
    {"fastVitalScalarMTTab1", 8, 0, {ACT_qvpVitalMT_Tab1, ACT_qvpVitalMT_Tab1}},
    {"fastVitalScalarMTTab2", 8, 0, {ACT_qvpVitalMT_Tab2, ACT_qvpVitalMT_Tab2}},
    {"fastVitalScalarMTCache", 8, 0, {ACT_qvpVitalMT_Cache, ACT_qvpVitalMT_Cache}},
    {"SSAZDProcessTable", 4, ACT_qvpBuiltinSingleStep, {ACT_qvpScalarSAZD}},
    {"SSAProcessTable", 4, ACT_qvpBuiltinSingleStep, {ACT_qvpScalarSA}},
    {"1164CustomLookupProcessTable", 4, ACT_qvpBuiltinSingleStep, {ACT_qvp1164CustomLookup}},
    {"StopProcessTable", 4, 0, {ACT_qvpReturnStatus}},
    {"charIfElseProcessTable", 8, ACT_qvpBuiltinSingleStep, {ACT_qvpCharElse, ACT_qvpCharIf}},
    {"charAtomicIfElseProcessTable", 8, ACT_qvpBuiltinSingleStep, {ACT_qvpCharArrayElse, ACT_qvpCharArrayIf}},
    // By the highest set condition bit of the entry index.
    {"charPriorityEncoderProcessTable", 64, ACT_qvpBuiltinSingleStep,
     {NUL, ACT_qvp1164Priority0, ACT_qvp1164Priority1, ACT_qvp1164Priority1,
      ACT_qvp1164Priority2, ACT_qvp1164Priority2, ACT_qvp1164Priority2, ACT_qvp1164Priority2,
      ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3,
      ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3}},
    {"VlTchkPeriodTable", 4, 0, {ACT_qvpVlPeriodCheck}},
    {"VlTchkNochangeTable", 4, 0, {ACT_qvpVlNochangeCheck}},
    {"VlTchkWidthTable", 64, 0,
     {NUL, NUL, ACT_qvpVlTchkStartCond, ACT_qvpVlTchkStartCond, ACT_qvpVlWidthCheck, NUL,
      ACT_qvpVlTchkStartCond, ACT_qvpVlTchkStartCond, NUL, ACT_qvpVlWidthTC, ACT_qvpVlWidthLTC,
      ACT_qvpVlWidthLTC, ACT_qvpVlWidthCheck, ACT_qvpVlWidthTC, ACT_qvpVlWidthLTC, ACT_qvpVlWidthLTC}},
    {"VlTchkSetupTable", 64, 0,
     {NUL, NUL, ACT_qvpVlSetupLC, ACT_qvpVlSetupLC, NUL, ACT_qvpVlSetupT, ACT_qvpVlSetupLCT,
      ACT_qvpVlSetupLCT, NUL, ACT_qvpVlSetupTC, ACT_qvpVlSetupLCTC, ACT_qvpVlSetupLCTC, NUL,
      ACT_qvpVlSetupT, ACT_qvpVlSetupLCT, ACT_qvpVlSetupLCT}},
    {"VlTchkHoldTable", 64, 0, HOLD(ACT_qvpVlHoldT, ACT_qvpVlHoldLCT, ACT_qvpVlHoldTC, ACT_qvpVlHoldLCTC)},
    {"VlTchkSkewTable", 64, 0, HOLD(ACT_qvpVlSkewT, ACT_qvpVlSkewLCT, ACT_qvpVlSkewTC, ACT_qvpVlSkewLCTC)},
    {"VlTchkSetupHoldTable", 64, 0, SH(ACT_qvpVlSetupHoldL, ACT_qvpVlSetupHoldT, ACT_qvpVlSetupHoldLT)},
    {"VlTchkNegSetupTable", 64, 0, SH(ACT_qvpVlNegSetupL, ACT_qvpVlNegSetupT, ACT_qvpVlNegSetupLT)},
    {"VlTchkNegHoldTable", 64, 0, SH(ACT_qvpVlNegHoldL, ACT_qvpVlNegHoldT, ACT_qvpVlNegHoldLT)},
    // A process of this table always points at entries 2 to 14.
    {"VlProcTable", 64, 0,
     {NONE, NONE, ACT_qvpVlScalarContasgn, ACT_qvpVlScalarContasgnNoDelay, ACT_qvpVlVectorContasgn,
      ACT_qvpVlVectorContasgnNoDelay, ACT_qvpVlAtomicContasgn, ACT_qvpVlAtomicContasgnNoDelay,
      ACT_qvpVlIndexNBA, ACT_qvpVlSliceNBA, ACT_qvpVlVariableNBA, ACT_qvpVlScalarNBA,
      ACT_qvpVlScalarNofanoutNBA, ACT_qvpVlVec32NBA, ACT_qvpVlVec32NofanoutNBA, NONE}},
};
#undef SH
#undef HOLD

// The cached table pointers, one per named table, null until first use.
static EvalActTable *cached_tables[T_COUNT];

static void **get_named(int which)
{
    EvalActTable *t = cached_tables[which];
    if (!t) {
        const named_table &d = named_tables[which];
        t = new_eval_act_table(d.size, d.name, d.step_action);
        cached_tables[which] = t;
        uint32_t count = d.size / 4;
        for (uint32_t i = 0; i < count; i++) {
            // The index comes from the entry's own address bits.
            void **entry = t->table + i;
            uint32_t index = eval_act_entry_index(entry, d.size);
            int16_t a = d.entries[index];
            *entry = a == NONE ? nullptr : action_address(a);
        }
    }
    return t->table;
}

void **get_sentinel_table(void) { return get_named(T_SENTINEL); }
void **get_native_vhdl_table(void) { return get_named(T_NATIVE_VHDL); }
void **get_native_verilog_table(void) { return get_named(T_NATIVE_VERILOG); }
void **get_func_param_process_table(void) { return get_named(T_FUNC_PARAM); }
void **get_vl_c_func_param_process_table(void) { return get_named(T_VL_C_FUNC_PARAM); }
void **get_fast_vital_scalar_mt_table(void) { return get_named(T_VITAL_MT); }
void **get_fast_vital_scalar_mt_tab1_table(void) { return get_named(T_VITAL_MT_TAB1); }
void **get_fast_vital_scalar_mt_tab2_table(void) { return get_named(T_VITAL_MT_TAB2); }
void **get_fast_vital_scalar_mt_cache_table(void) { return get_named(T_VITAL_MT_CACHE); }
void **get_ssazd_process_table(void) { return get_named(T_SSAZD); }
void **get_ssa_process_table(void) { return get_named(T_SSA); }
void **get_1164_custom_lookup_process_table(void) { return get_named(T_CUSTOM_LOOKUP); }
void **get_stop_process_table(void) { return get_named(T_STOP); }
void **get_char_if_else_process_table(void) { return get_named(T_CHAR_IF_ELSE); }
void **get_char_atomic_if_else_process_table(void) { return get_named(T_CHAR_ATOMIC_IF_ELSE); }
void **get_char_priority_encoder_process_table(void) { return get_named(T_PRIORITY_ENCODER); }
void **get_vl_tchk_period_table(void) { return get_named(T_VL_PERIOD); }
void **get_vl_tchk_nochange_table(void) { return get_named(T_VL_NOCHANGE); }
void **get_vl_tchk_width_table(void) { return get_named(T_VL_WIDTH); }
void **get_vl_tchk_setup_table(void) { return get_named(T_VL_SETUP); }
void **get_vl_tchk_hold_table(void) { return get_named(T_VL_HOLD); }
void **get_vl_tchk_skew_table(void) { return get_named(T_VL_SKEW); }
void **get_vl_tchk_setup_hold_table(void) { return get_named(T_VL_SETUP_HOLD); }
void **get_vl_tchk_neg_setup_table(void) { return get_named(T_VL_NEG_SETUP); }
void **get_vl_tchk_neg_hold_table(void) { return get_named(T_VL_NEG_HOLD); }
void **get_vl_proc_table(void) { return get_named(T_VL_PROC); }

void reset_eval_act_tables(void)
{
    table_tree = nullptr;
    memset(cached_tables, 0, sizeof cached_tables);
    vital_gate_state_reset_hook();
}

// ---------------------------------------------------------- dump routines

static const char *const dump_names[16] = {
    "UtDump_VlPrimEvalActTable", "UtDump_SentinelProcEvalActTable", "UtDump_EvalActTable",
    "UtDump_type_desc", "UtDump_value_desc", "UtDump_QvLongDelay", "UtDump_QvAutomata",
    "UtDump_QvEvent", "UtDump_waveform", "UtDump_process_rec", "UtDump_driver_rec",
    "UtDump_conn_signal_rec", "UtDump_trigger_rec", "UtDump_trigger_act", "UtDump_time_rec",
    "UtDump_signal_rec",
};

// The browser's dump routines take (object, name, depth); in this system
// they write nothing, and the browser shows only the node it was opened on.
static void dump_nothing(const void *object, const char *name, int depth)
{
    (void)object;
    (void)name;
    (void)depth;
}

static const dump_routine_fn dump_routines[16] = {
    dump_nothing, dump_nothing, dump_nothing, dump_nothing, dump_nothing, dump_nothing,
    dump_nothing, dump_nothing, dump_nothing, dump_nothing, dump_nothing, dump_nothing,
    dump_nothing, dump_nothing, dump_nothing, dump_nothing,
};

dump_routine_fn find_dump_routine(const char *type_name)
{
    if (!type_name)
        return nullptr;
    for (int i = 0; i < 16; i++)
        if (strcmp(dump_names[i], type_name) == 0)
            return dump_routines[i];
    return nullptr;
}

void list_dump_routines(void)
{
    for (int i = 0; i < 16; i++)
        core_printf("   '%s'\n", dump_names[i]);
}
