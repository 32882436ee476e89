// The kernel's binding of built-in slots: every bound slot resolves to the
// kernel's routine or datum, and generated code reaches them.
#include "cg_fixture.h"

#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/kernel_builtins.h"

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
}

TEST(KernelBuiltins, LoaderHierarchyAndArithmeticFamiliesAreBoundInFull)
{
    kernel_builtins_bind();
    int counted[BF_FAMILY_COUNT] = {};
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        int f = builtin_table[i].family;
        if (f != BF_UNIT_LOADER && f != BF_HIERARCHY && f != BF_ARITH_TYPES)
            continue;
        EXPECT_NE(builtin_resolve(-1, i), nullptr) << i << " " << builtin_table[i].name;
        counted[f]++;
    }
    EXPECT_EQ(counted[BF_UNIT_LOADER], 2);
    EXPECT_EQ(counted[BF_HIERARCHY], 2);
    EXPECT_EQ(counted[BF_ARITH_TYPES], 43);
    for (int slot = 203; slot <= 208; slot++)   // the 64-bit rows
        EXPECT_NE(builtin_resolve(-1, slot), nullptr) << slot;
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
