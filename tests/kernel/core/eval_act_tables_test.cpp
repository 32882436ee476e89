#include "core_fixture.h"

#include <algorithm>
#include <cstring>

namespace {

using TablesTest = CoreTest;

struct table_case {
    void **(*getter)(void);
    const char *name;
    uint32_t size;
    int step_action;   // 0: none
};

static const table_case table_cases[] = {
    {get_sentinel_table, "SentinelTable", 16, 0},
    {get_native_vhdl_table, "NativeVHDLTable", 8, ACT_qvpNativeVHDLSpecial},
    {get_native_verilog_table, "NativeVerilogTable", 8, ACT_qvpNativeVerilogSpecial},
    {get_func_param_process_table, "FuncParamProcessTable", 8, 0},
    {get_vl_c_func_param_process_table, "VlCFuncParamProcessTable", 8, 0},
    {get_fast_vital_scalar_mt_table, "fastVitalScalarMT", 8, 0},
    {get_fast_vital_scalar_mt_tab1_table, "fastVitalScalarMTTab1", 8, 0},
    {get_fast_vital_scalar_mt_tab2_table, "fastVitalScalarMTTab2", 8, 0},
    {get_fast_vital_scalar_mt_cache_table, "fastVitalScalarMTCache", 8, 0},
    {get_ssazd_process_table, "SSAZDProcessTable", 4, ACT_qvpBuiltinSingleStep},
    {get_ssa_process_table, "SSAProcessTable", 4, ACT_qvpBuiltinSingleStep},
    {get_1164_custom_lookup_process_table, "1164CustomLookupProcessTable", 4, ACT_qvpBuiltinSingleStep},
    {get_stop_process_table, "StopProcessTable", 4, 0},
    {get_char_if_else_process_table, "charIfElseProcessTable", 8, ACT_qvpBuiltinSingleStep},
    {get_char_atomic_if_else_process_table, "charAtomicIfElseProcessTable", 8, ACT_qvpBuiltinSingleStep},
    {get_char_priority_encoder_process_table, "charPriorityEncoderProcessTable", 64, ACT_qvpBuiltinSingleStep},
    {get_vl_tchk_period_table, "VlTchkPeriodTable", 4, 0},
    {get_vl_tchk_nochange_table, "VlTchkNochangeTable", 4, 0},
    {get_vl_tchk_width_table, "VlTchkWidthTable", 64, 0},
    {get_vl_tchk_setup_table, "VlTchkSetupTable", 64, 0},
    {get_vl_tchk_hold_table, "VlTchkHoldTable", 64, 0},
    {get_vl_tchk_skew_table, "VlTchkSkewTable", 64, 0},
    {get_vl_tchk_setup_hold_table, "VlTchkSetupHoldTable", 64, 0},
    {get_vl_tchk_neg_setup_table, "VlTchkNegSetupTable", 64, 0},
    {get_vl_tchk_neg_hold_table, "VlTchkNegHoldTable", 64, 0},
    {get_vl_proc_table, "VlProcTable", 64, 0},
};

// The entry a process reaches with the given condition bits (the entry
// index) set in its pointer to entry 0.
static void *entry(void **first, uint32_t index) { return *(void **)((uintptr_t)first | (index << 2)); }
static void *act(int index) { return action_address(index); }

// Every table is built once, aligned to its own size (a power of two, four
// bytes per entry) inside a raw block of twice that size, named, with its
// step action, and found again from every one of its entries.
TEST_F(TablesTest, EveryNamedTableHasItsSizeAlignmentNameAndStepAction)
{
    EXPECT_EQ(sizeof table_cases / sizeof table_cases[0], 26u);
    for (const table_case &c : table_cases) {
        void **first = c.getter();
        EXPECT_EQ(c.getter(), first) << c.name;   // built once
        EXPECT_EQ(c.size & (c.size - 1), 0u) << c.name;
        EXPECT_EQ((uintptr_t)first % c.size, 0u) << c.name;
        EvalActTable *t = walker_find_address(first);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_STREQ(eval_act_table_name(t), c.name);
        EXPECT_EQ(t->table, first);
        EXPECT_EQ(t->size, c.size);
        EXPECT_EQ(t->raw_size, 2 * c.size);
        EXPECT_GE((uintptr_t)first, (uintptr_t)t->raw_block);
        EXPECT_LE((uintptr_t)first + c.size, (uintptr_t)t->raw_block + t->raw_size) << c.name;
        EXPECT_EQ(t->fast_form, 0u);
        EXPECT_EQ(t->step_action, c.step_action ? act(c.step_action) : nullptr) << c.name;
        for (uint32_t i = 0; i < c.size / 4; i++) {
            EXPECT_EQ(walker_find_address(first + i), t);
            EXPECT_EQ(eval_act_entry_index(first + i, c.size), i);
            EXPECT_EQ(entry(first, i), first[i]);   // bits 2 up select entry i
        }
    }
}

// The condition bits of the one-variant and two-variant tables.
TEST_F(TablesTest, VariantsFollowTheirConditionBits)
{
    void **s = get_sentinel_table();
    EXPECT_EQ(entry(s, 0), act(ACT_qvpSENTINEL));
    EXPECT_EQ(entry(s, 1), act(ACT_qvpSigInitSENTINEL));   // signal initialisation: bit 2
    EXPECT_EQ(entry(s, 2), act(ACT_qvpHiPriSENTINEL));     // high priority: bit 3
    EXPECT_EQ(entry(s, 3), act(ACT_qvpHiPriSENTINEL));

    // Native processes: bit 2 selects the special entry, the step action.
    struct { void **(*getter)(void); int normal; } natives[] = {
        {get_native_vhdl_table, ACT_qvpNativeVHDL}, {get_native_verilog_table, ACT_qvpNativeVerilog}};
    for (auto &n : natives) {
        void **t = n.getter();
        EXPECT_EQ(entry(t, 0), act(n.normal));
        EXPECT_EQ(entry(t, 1), walker_find_address(t)->step_action);
    }
    // One action whichever the bit.
    struct { void **(*getter)(void); int action; int entries; } single[] = {
        {get_func_param_process_table, ACT_qvpFuncParam, 2},
        {get_vl_c_func_param_process_table, ACT_qvpVlCFuncParam, 2},
        {get_fast_vital_scalar_mt_table, ACT_qvpVitalMT, 2},
        {get_fast_vital_scalar_mt_tab1_table, ACT_qvpVitalMT_Tab1, 2},
        {get_fast_vital_scalar_mt_tab2_table, ACT_qvpVitalMT_Tab2, 2},
        {get_fast_vital_scalar_mt_cache_table, ACT_qvpVitalMT_Cache, 2},
        {get_ssazd_process_table, ACT_qvpScalarSAZD, 1},
        {get_ssa_process_table, ACT_qvpScalarSA, 1},
        {get_1164_custom_lookup_process_table, ACT_qvp1164CustomLookup, 1},
        {get_stop_process_table, ACT_qvpReturnStatus, 1},
        {get_vl_tchk_period_table, ACT_qvpVlPeriodCheck, 1},
        {get_vl_tchk_nochange_table, ACT_qvpVlNochangeCheck, 1},
    };
    for (auto &o : single)
        for (int i = 0; i < o.entries; i++)
            EXPECT_EQ(entry(o.getter(), i), act(o.action)) << action_name_of_index(o.action);
    // If/else: bit 2 set when the condition holds.
    EXPECT_EQ(entry(get_char_if_else_process_table(), 0), act(ACT_qvpCharElse));
    EXPECT_EQ(entry(get_char_if_else_process_table(), 1), act(ACT_qvpCharIf));
    EXPECT_EQ(entry(get_char_atomic_if_else_process_table(), 0), act(ACT_qvpCharArrayElse));
    EXPECT_EQ(entry(get_char_atomic_if_else_process_table(), 1), act(ACT_qvpCharArrayIf));
}

// The priority encoder runs the branch of the highest condition bit set;
// with none set, the null action.
TEST_F(TablesTest, PriorityEncoderFollowsTheHighestSetBit)
{
    void **t = get_char_priority_encoder_process_table();
    static const int branch[4] = {ACT_qvp1164Priority0, ACT_qvp1164Priority1, ACT_qvp1164Priority2,
                                  ACT_qvp1164Priority3};
    EXPECT_EQ(entry(t, 0), act(ACT_qvpNullACTION));
    for (uint32_t i = 1; i < 16; i++)
        EXPECT_EQ(entry(t, i), act(branch[31 - __builtin_clz(i)])) << i;
}

// The Verilog tables, as patterns over the sixteen entries: '.' the null
// action, '-' no action at all, a letter the action the map gives it.
struct pattern_case {
    void **(*getter)(void);
    const char *pattern;
    const char *letters;
    int actions[5];
};

TEST_F(TablesTest, VerilogTablesFollowTheirPatterns)
{
    enum { S = ACT_qvpVlTchkStartCond };
    static const pattern_case cases[] = {
        {get_vl_tchk_width_table, "..SSW.SS.TLLWTLL", "SWTL", {S, ACT_qvpVlWidthCheck, ACT_qvpVlWidthTC, ACT_qvpVlWidthLTC}},
        {get_vl_tchk_setup_table, "..LL.TMM.CDD.TMM", "LTMCD",
         {ACT_qvpVlSetupLC, ACT_qvpVlSetupT, ACT_qvpVlSetupLCT, ACT_qvpVlSetupTC, ACT_qvpVlSetupLCTC}},
        // The hold and skew checks share one pattern.
        {get_vl_tchk_hold_table, "..SSTTMMCCDDTTMM", "STMCD",
         {S, ACT_qvpVlHoldT, ACT_qvpVlHoldLCT, ACT_qvpVlHoldTC, ACT_qvpVlHoldLCTC}},
        {get_vl_tchk_skew_table, "..SSTTMMCCDDTTMM", "STMCD",
         {S, ACT_qvpVlSkewT, ACT_qvpVlSkewLCT, ACT_qvpVlSkewTC, ACT_qvpVlSkewLCTC}},
        // So do the setup-hold check and its negative-limit forms.
        {get_vl_tchk_setup_hold_table, "..LL..LLTTBBTTBB", "LTB",
         {ACT_qvpVlSetupHoldL, ACT_qvpVlSetupHoldT, ACT_qvpVlSetupHoldLT}},
        {get_vl_tchk_neg_setup_table, "..LL..LLTTBBTTBB", "LTB",
         {ACT_qvpVlNegSetupL, ACT_qvpVlNegSetupT, ACT_qvpVlNegSetupLT}},
        {get_vl_tchk_neg_hold_table, "..LL..LLTTBBTTBB", "LTB",
         {ACT_qvpVlNegHoldL, ACT_qvpVlNegHoldT, ACT_qvpVlNegHoldLT}},
    };
    for (const pattern_case &c : cases) {
        void **t = c.getter();
        for (uint32_t i = 0; i < 16; i++) {
            char p = c.pattern[i];
            void *want = p == '.' ? act(ACT_qvpNullACTION) : act(c.actions[strchr(c.letters, p) - c.letters]);
            EXPECT_EQ(entry(t, i), want) << eval_act_table_name(walker_find_address(t)) << " entry " << i;
        }
    }
    // The continuous-assignment and non-blocking-assignment processes use
    // entries 2 to 14, in the action table's order of their actions; the
    // others hold no action.
    void **proc = get_vl_proc_table();
    static const int used[13] = {
        ACT_qvpVlScalarContasgn, ACT_qvpVlScalarContasgnNoDelay, ACT_qvpVlVectorContasgn,
        ACT_qvpVlVectorContasgnNoDelay, ACT_qvpVlAtomicContasgn, ACT_qvpVlAtomicContasgnNoDelay,
        ACT_qvpVlIndexNBA, ACT_qvpVlSliceNBA, ACT_qvpVlVariableNBA, ACT_qvpVlScalarNBA,
        ACT_qvpVlScalarNofanoutNBA, ACT_qvpVlVec32NBA, ACT_qvpVlVec32NofanoutNBA};
    for (uint32_t i = 0; i < 16; i++)
        EXPECT_EQ(entry(proc, i), i >= 2 && i <= 14 ? act(used[i - 2]) : nullptr) << i;
}

TEST_F(TablesTest, PointerBitsSelectTheVariant)
{
    void **base = get_char_priority_encoder_process_table();
    void **p = (void **)((uintptr_t)base | (0x6u << 2));   // condition bits 0b0110
    EXPECT_EQ(*p, action_address(ACT_qvp1164Priority2));
    EXPECT_EQ(eval_act_entry_index(p, 64), 6u);
    void **ifelse = get_char_if_else_process_table();
    EXPECT_EQ(*(void **)((uintptr_t)ifelse | 4), action_address(ACT_qvpCharIf));
}

TEST_F(TablesTest, AddressesOutsideTablesMapToNone)
{
    void **a = get_ssa_process_table();
    EvalActTable *ta = walker_find_address(a);
    EvalActTable *past = walker_find_address(a + 1);
    EXPECT_TRUE(past == nullptr || past != ta);
    EXPECT_EQ(walker_find_address(nullptr), nullptr);
    EXPECT_STREQ(eval_act_table_name(nullptr), "NoTableFound");
}

static int vital_resets = 0;
static void count_vital_reset(void) { vital_resets++; }

TEST_F(TablesTest, ResetForgetsTablesAndBuildsNewOnes)
{
    void **before = get_stop_process_table();
    EvalActTable *old = walker_find_address(before);
    vital_gate_state_reset_hook = count_vital_reset;
    vital_resets = 0;
    reset_eval_act_tables();
    vital_gate_state_reset_hook_default();
    EXPECT_EQ(vital_resets, 1);
    EXPECT_EQ(walker_find_address(before), nullptr);
    void **after = get_stop_process_table();
    EXPECT_NE(after, before);
    EXPECT_NE(walker_find_address(after), old);
    EXPECT_EQ(*after, action_address(ACT_qvpReturnStatus));
}

TEST_F(TablesTest, DumpRoutinesByName)
{
    EXPECT_NE(find_dump_routine("UtDump_QvEvent"), nullptr);
    EXPECT_NE(find_dump_routine("UtDump_signal_rec"), nullptr);
    // The routines write nothing of their own.
    find_dump_routine("UtDump_QvAutomata")(automata, "simkernel", 0);
    EXPECT_EQ(take_messages(), "");
    EXPECT_EQ(find_dump_routine("UtDump_QvEven"), nullptr);
    EXPECT_EQ(find_dump_routine(nullptr), nullptr);
    list_dump_routines();
    std::string s = take_messages();
    EXPECT_EQ(s.rfind("   'UtDump_VlPrimEvalActTable'\n", 0), 0u);
    EXPECT_NE(s.find("   'UtDump_signal_rec'\n"), std::string::npos);
    EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 16);
}

} // namespace
