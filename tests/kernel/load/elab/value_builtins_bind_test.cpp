// The kernel's link binds every slot of the composite-value, attribute and
// generics built-ins, and generated code reaches them through the table.
#include "kernel/load/codegen/cg_fixture.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/kernel_builtins.h"

using namespace cgtest;

namespace {

TEST(ValueBuiltinsBind, EverySlotOfTheFamiliesResolves)
{
    kernel_builtins_bind();
    int counted = 0;
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        int f = builtin_table[i].family;
        if (f != BF_ATTR_CHECKS && f != BF_COMPOSITE_BUILTINS && f != BF_GENERICS)
            continue;
        // The composite last-value attributes belong to the signal code.
        if (i == 135 || i == 136)
            continue;
        EXPECT_NE(builtin_resolve(-1, i), nullptr) << i << " " << builtin_table[i].name;
        counted++;
    }
    EXPECT_EQ(counted, 88);
}

TEST(ValueBuiltinsBind, GeneratedCodeCallsCaseRange)
{
    kernel_builtins_bind();
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  C_PARAM #3\n  C_PARAM #7\n  C_PARAM #0\n  C_PARAM #-1\n  C_CALL @case_range, t1\n"
        "  STORE4 m4[edi+0], t1/l\n"
        "  C_PARAM #8\n  C_PARAM #7\n  C_PARAM #0\n  C_PARAM #-1\n  C_CALL @case_range, t2\n"
        "  STORE4 m4[edi+4], t2/l\n  RETURN\n");
    ASSERT_EQ(t.status, 0);
    int32_t f[4] = {-1, -1, 0, 0};
    int32_t link[4] = {};
    cg_call_process_code_small(link, f, t.unit->entry);
    EXPECT_EQ(f[0], 1);   // 3 lies in 7 downto 0
    EXPECT_EQ(f[1], 0);   // 8 does not
    release_units();
}

} // namespace
