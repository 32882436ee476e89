#include "core_fixture.h"

#include <algorithm>
#include <cstring>

namespace {

using TablesTest = CoreTest;

struct table_case {
    void **(*getter)(void);
    const char *name;
    uint32_t size;
    int step_action;
    int entries[16];   // action indices; -1 no action
};

constexpr int N = ACT_qvpNullACTION;

static const table_case table_cases[] = {
    {get_sentinel_table, "SentinelTable", 16, 0, {ACT_qvpSENTINEL, ACT_qvpSigInitSENTINEL, ACT_qvpHiPriSENTINEL, ACT_qvpHiPriSENTINEL}},
    {get_native_vhdl_table, "NativeVHDLTable", 8, ACT_qvpNativeVHDLSpecial, {ACT_qvpNativeVHDL, ACT_qvpNativeVHDLSpecial}},
    {get_native_verilog_table, "NativeVerilogTable", 8, ACT_qvpNativeVerilogSpecial, {ACT_qvpNativeVerilog, ACT_qvpNativeVerilogSpecial}},
    {get_func_param_process_table, "FuncParamProcessTable", 8, 0, {ACT_qvpFuncParam, ACT_qvpFuncParam}},
    {get_vl_c_func_param_process_table, "VlCFuncParamProcessTable", 8, 0, {ACT_qvpVlCFuncParam, ACT_qvpVlCFuncParam}},
    {get_fast_vital_scalar_mt_table, "fastVitalScalarMT", 8, 0, {ACT_qvpVitalMT, ACT_qvpVitalMT}},
    {get_fast_vital_scalar_mt_tab1_table, "fastVitalScalarMTTab1", 8, 0, {ACT_qvpVitalMT_Tab1, ACT_qvpVitalMT_Tab1}},
    {get_fast_vital_scalar_mt_tab2_table, "fastVitalScalarMTTab2", 8, 0, {ACT_qvpVitalMT_Tab2, ACT_qvpVitalMT_Tab2}},
    {get_fast_vital_scalar_mt_cache_table, "fastVitalScalarMTCache", 8, 0, {ACT_qvpVitalMT_Cache, ACT_qvpVitalMT_Cache}},
    {get_ssazd_process_table, "SSAZDProcessTable", 4, ACT_qvpBuiltinSingleStep, {ACT_qvpScalarSAZD}},
    {get_ssa_process_table, "SSAProcessTable", 4, ACT_qvpBuiltinSingleStep, {ACT_qvpScalarSA}},
    {get_1164_custom_lookup_process_table, "1164CustomLookupProcessTable", 4, ACT_qvpBuiltinSingleStep, {ACT_qvp1164CustomLookup}},
    {get_stop_process_table, "StopProcessTable", 4, 0, {ACT_qvpReturnStatus}},
    {get_char_if_else_process_table, "charIfElseProcessTable", 8, ACT_qvpBuiltinSingleStep, {ACT_qvpCharElse, ACT_qvpCharIf}},
    {get_char_atomic_if_else_process_table, "charAtomicIfElseProcessTable", 8, ACT_qvpBuiltinSingleStep, {ACT_qvpCharArrayElse, ACT_qvpCharArrayIf}},
    {get_char_priority_encoder_process_table, "charPriorityEncoderProcessTable", 64, ACT_qvpBuiltinSingleStep,
     {N, ACT_qvp1164Priority0, ACT_qvp1164Priority1, ACT_qvp1164Priority1, ACT_qvp1164Priority2, ACT_qvp1164Priority2,
      ACT_qvp1164Priority2, ACT_qvp1164Priority2, ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3,
      ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3, ACT_qvp1164Priority3}},
    {get_vl_tchk_period_table, "VlTchkPeriodTable", 4, 0, {ACT_qvpVlPeriodCheck}},
    {get_vl_tchk_nochange_table, "VlTchkNochangeTable", 4, 0, {ACT_qvpVlNochangeCheck}},
    {get_vl_tchk_width_table, "VlTchkWidthTable", 64, 0,
     {N, N, ACT_qvpVlTchkStartCond, ACT_qvpVlTchkStartCond, ACT_qvpVlWidthCheck, N, ACT_qvpVlTchkStartCond,
      ACT_qvpVlTchkStartCond, N, ACT_qvpVlWidthTC, ACT_qvpVlWidthLTC, ACT_qvpVlWidthLTC, ACT_qvpVlWidthCheck,
      ACT_qvpVlWidthTC, ACT_qvpVlWidthLTC, ACT_qvpVlWidthLTC}},
    {get_vl_tchk_setup_table, "VlTchkSetupTable", 64, 0,
     {N, N, ACT_qvpVlSetupLC, ACT_qvpVlSetupLC, N, ACT_qvpVlSetupT, ACT_qvpVlSetupLCT, ACT_qvpVlSetupLCT, N,
      ACT_qvpVlSetupTC, ACT_qvpVlSetupLCTC, ACT_qvpVlSetupLCTC, N, ACT_qvpVlSetupT, ACT_qvpVlSetupLCT, ACT_qvpVlSetupLCT}},
    {get_vl_tchk_hold_table, "VlTchkHoldTable", 64, 0,
     {N, N, ACT_qvpVlTchkStartCond, ACT_qvpVlTchkStartCond, ACT_qvpVlHoldT, ACT_qvpVlHoldT, ACT_qvpVlHoldLCT,
      ACT_qvpVlHoldLCT, ACT_qvpVlHoldTC, ACT_qvpVlHoldTC, ACT_qvpVlHoldLCTC, ACT_qvpVlHoldLCTC, ACT_qvpVlHoldT,
      ACT_qvpVlHoldT, ACT_qvpVlHoldLCT, ACT_qvpVlHoldLCT}},
    {get_vl_tchk_skew_table, "VlTchkSkewTable", 64, 0,
     {N, N, ACT_qvpVlTchkStartCond, ACT_qvpVlTchkStartCond, ACT_qvpVlSkewT, ACT_qvpVlSkewT, ACT_qvpVlSkewLCT,
      ACT_qvpVlSkewLCT, ACT_qvpVlSkewTC, ACT_qvpVlSkewTC, ACT_qvpVlSkewLCTC, ACT_qvpVlSkewLCTC, ACT_qvpVlSkewT,
      ACT_qvpVlSkewT, ACT_qvpVlSkewLCT, ACT_qvpVlSkewLCT}},
    {get_vl_tchk_setup_hold_table, "VlTchkSetupHoldTable", 64, 0,
     {N, N, ACT_qvpVlSetupHoldL, ACT_qvpVlSetupHoldL, N, N, ACT_qvpVlSetupHoldL, ACT_qvpVlSetupHoldL,
      ACT_qvpVlSetupHoldT, ACT_qvpVlSetupHoldT, ACT_qvpVlSetupHoldLT, ACT_qvpVlSetupHoldLT, ACT_qvpVlSetupHoldT,
      ACT_qvpVlSetupHoldT, ACT_qvpVlSetupHoldLT, ACT_qvpVlSetupHoldLT}},
    {get_vl_tchk_neg_setup_table, "VlTchkNegSetupTable", 64, 0,
     {N, N, ACT_qvpVlNegSetupL, ACT_qvpVlNegSetupL, N, N, ACT_qvpVlNegSetupL, ACT_qvpVlNegSetupL,
      ACT_qvpVlNegSetupT, ACT_qvpVlNegSetupT, ACT_qvpVlNegSetupLT, ACT_qvpVlNegSetupLT, ACT_qvpVlNegSetupT,
      ACT_qvpVlNegSetupT, ACT_qvpVlNegSetupLT, ACT_qvpVlNegSetupLT}},
    {get_vl_tchk_neg_hold_table, "VlTchkNegHoldTable", 64, 0,
     {N, N, ACT_qvpVlNegHoldL, ACT_qvpVlNegHoldL, N, N, ACT_qvpVlNegHoldL, ACT_qvpVlNegHoldL,
      ACT_qvpVlNegHoldT, ACT_qvpVlNegHoldT, ACT_qvpVlNegHoldLT, ACT_qvpVlNegHoldLT, ACT_qvpVlNegHoldT,
      ACT_qvpVlNegHoldT, ACT_qvpVlNegHoldLT, ACT_qvpVlNegHoldLT}},
    {get_vl_proc_table, "VlProcTable", 64, 0,
     {-1, -1, ACT_qvpVlScalarContasgn, ACT_qvpVlScalarContasgnNoDelay, ACT_qvpVlVectorContasgn,
      ACT_qvpVlVectorContasgnNoDelay, ACT_qvpVlAtomicContasgn, ACT_qvpVlAtomicContasgnNoDelay, ACT_qvpVlIndexNBA,
      ACT_qvpVlSliceNBA, ACT_qvpVlVariableNBA, ACT_qvpVlScalarNBA, ACT_qvpVlScalarNofanoutNBA, ACT_qvpVlVec32NBA,
      ACT_qvpVlVec32NofanoutNBA, -1}},
};

TEST_F(TablesTest, EveryNamedTableHasItsSizeAlignmentAndEntries)
{
    EXPECT_EQ(sizeof table_cases / sizeof table_cases[0], 26u);
    for (const table_case &c : table_cases) {
        void **first = c.getter();
        EXPECT_EQ(c.getter(), first) << c.name;   // built once
        EXPECT_EQ((uintptr_t)first % c.size, 0u) << c.name;
        EvalActTable *t = walker_find_address(first);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_STREQ(eval_act_table_name(t), c.name);
        EXPECT_EQ(t->size, c.size);
        EXPECT_EQ(t->raw_size, 2 * c.size);
        EXPECT_EQ(t->fast_form, 0u);
        EXPECT_EQ(t->step_action, c.step_action ? action_address(c.step_action) : nullptr) << c.name;
        for (uint32_t i = 0; i < c.size / 4; i++) {
            void *want = c.entries[i] < 0 ? nullptr : action_address(c.entries[i]);
            EXPECT_EQ(first[i], want) << c.name << " entry " << i;
            EXPECT_EQ(walker_find_address(first + i), t);
        }
    }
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
