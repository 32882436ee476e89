// The kernel's binding of built-in slots: every bound slot resolves to the
// kernel's routine or datum, and generated code reaches them.
#include "cg_fixture.h"

#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/priority_process.h"
#include "kernel/core/ssa_process.h"

std::vector<std::string> reports;

extern "C" uint64_t double_to_time(double value, int32_t unit);

using namespace cgtest;

namespace {

TEST(KernelBuiltins, BoundSlotsResolveToTheKernel)
{
    EXPECT_GT(kernel_builtins_bind(), 40);
    EXPECT_EQ(builtin_resolve(-1, builtin_lookup("&now")), static_cast<void *>(&now));
    EXPECT_EQ(builtin_resolve(-1, 228), reinterpret_cast<void *>(&double_to_time));
    EXPECT_STREQ(builtin_slot_name(228), "double_to_time");
    for (const char *name : {"assert_msg", "time_tick_val", "time_tick_pos", "array_equal", "slice_array",
                             "tarok_fadd", "tarok_fneq", "tarok_mod", "vl_urem", "tarok_div64_32",
                             "init_time_desc", "vl_init_td", "vl_malloc", "vl_max_of_tds"})
        EXPECT_NE(builtin_resolve(-1, builtin_lookup(name)), nullptr) << name;
    // The specialised processes' creation built-ins, by slot.
    EXPECT_EQ(builtin_resolve(-1, 333), reinterpret_cast<void *>(&init_sig_assign_char));
    EXPECT_EQ(builtin_resolve(-1, 332), reinterpret_cast<void *>(&init_sig_assign_array));
    EXPECT_EQ(builtin_resolve(-1, 330), reinterpret_cast<void *>(&init_1164_custom_lookup));
    EXPECT_EQ(builtin_resolve(-1, 309), reinterpret_cast<void *>(&init_char_priority_encoder));
    EXPECT_EQ(builtin_resolve(-1, 310), reinterpret_cast<void *>(&init_char_if_else_process));
    EXPECT_EQ(builtin_resolve(-1, 311), reinterpret_cast<void *>(&init_atomic_char_if_else_process));
}

TEST(KernelBuiltins, GeneratedCodeScalesARealTimeThroughSlot228)
{
    kernel_builtins_bind();
    // 2.5 us as a double (0x4004000000000000), unit 3.
    Translated t = translate(
        ".kind A\nSTATIC_DOUBLE #0, #0x40040000\nL3:\n  SIM_ENTRY\n"
        "  C_PARAM m8[const+0]\n  C_PARAM #3\n  C_CALL @double_to_time, t1/w\n"
        "  STORE8 m8[edi+0], t1/lw\n  STORE8 m8[edi+8], m8@&now\n  RETURN\n");
    ASSERT_EQ(t.status, 0);
    int32_t f[8] = {};
    int32_t link[4] = {};
    now.lo = 77;
    now.hi = 1;
    cg_call_process_code_small(link, f, t.unit->entry);
    int64_t v;
    memcpy(&v, &f[0], 8);
    EXPECT_EQ(v, 2500);   // ticks of the default 1 ns resolution
    EXPECT_EQ(f[2], 77);
    EXPECT_EQ(f[3], 1);
    release_units();
}

}  // namespace
