// Generated code reaches the math and textio built-ins through their table
// slots: a unit translated from the kit's text form passes REALs as two
// words, takes a REAL back in EDX:EAX, a COMPLEX back by address on the
// temporary heap, and writes and reads an INTEGER on a LINE.
#include "../load/codegen/cg_fixture.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/vhdl/math_complex.h"
#include "kernel/vhdl/math_real.h"
#include "kernel/vhdl/textio.h"
#include "kernel/core/composite.h"
#include "kernel/vhdl/vital_common.h"

#include <cmath>

std::vector<std::string> reports;

using namespace cgtest;

namespace {

TEST(GeneratedCalls, MathAndTextioBuiltinsRunThroughTheirSlots)
{
    kernel_builtins_bind();
    for (const char *name : {"mathr_sqrt", "mathc_cminus_cc", "textio_write", "textio_read"})
        ASSERT_NE(builtin_resolve(-1, builtin_lookup(name)), nullptr) << name;
    // Frame: 0 SQRT(2.0); 16 and 32 two COMPLEX values, 48 the address of
    // their difference; 64 a LINE, 68 the INTEGER read back, 72 its GOOD.
    Translated t = translate(
        ".kind A\nSTATIC_DOUBLE #0, #0x40000000\nL3:\n  SIM_ENTRY\n"
        "  C_PARAM m8[const+0]\n  C_CALL @mathr_sqrt, t1/w\n  STORE8 m8[edi+0], t1/lw\n"
        "  C_PARAM &[edi+16]\n  C_PARAM &[edi+32]\n  C_CALL @mathc_cminus_cc, t4\n  STORE4 m4[edi+48], t4/l\n"
        "  C_PARAM #5\n  C_PARAM &[edi+64]\n  C_PARAM #-1234\n  C_PARAM #0\n  C_PARAM #8\n"
        "  C_CALL_PROC @textio_write\n"
        "  C_PARAM #5\n  C_PARAM #1\n  C_PARAM &[edi+64]\n  C_PARAM &[edi+68]\n  C_PARAM &[edi+72]\n"
        "  C_CALL_PROC @textio_read\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    alignas(8) int32_t f[24] = {};
    const double a[2] = {1.5, -2.0}, b[2] = {0.25, 4.0};
    memcpy(&f[4], a, sizeof a);
    memcpy(&f[8], b, sizeof b);
    f[17] = 99;
    f[18] = 7;
    int32_t link[4] = {};
    cg_call_process_code_small(link, f, t.unit->entry);

    double root;
    memcpy(&root, &f[0], 8);
    EXPECT_EQ(root, std::sqrt(2.0));
    const void *diff = reinterpret_cast<const void *>(static_cast<uintptr_t>(static_cast<uint32_t>(f[12])));
    ASSERT_NE(diff, nullptr);
    math_pair d = math_read(math_complex_type(), diff);
    EXPECT_EQ(d.a, a[0] - b[0]);
    EXPECT_EQ(d.b, a[1] - b[1]);
    // WRITE made the LINE "   -1234"; READ skipped the blanks and took it all.
    EXPECT_EQ(f[17], -1234);
    EXPECT_EQ(f[18] & 0xFF, 1);
    textio_line_rec *l = reinterpret_cast<textio_line_rec *>(static_cast<uintptr_t>(static_cast<uint32_t>(f[16])));
    ASSERT_NE(l, nullptr);
    textio_line_free(l);
    release_units();
}


// VITAL built-ins through their slots: a fold with its data and result map
// as descriptor and data words, a delay selection returning a 64-bit time.
TEST(GeneratedCalls, VitalBuiltinsRunThroughTheirSlots)
{
    kernel_builtins_bind();
    for (const char *name : {"VitalAND", "VitalCalcDelay3", "VitalTruthTable_scalar"})
        ASSERT_NE(builtin_resolve(-1, builtin_lookup(name)), nullptr) << name;
    // Frame: 0 VitalAND's result, 8 VitalCalcDelay3's; 16..36 the argument
    // words (data descriptor and bytes, map descriptor and bytes, delay
    // descriptor and times).
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  C_PARAM m4[edi+16]\n  C_PARAM m4[edi+20]\n  C_PARAM m4[edi+24]\n  C_PARAM m4[edi+28]\n"
        "  C_CALL @VitalAND, t1\n  STORE4 m4[edi+0], t1/l\n"
        "  C_PARAM #2\n  C_PARAM #3\n  C_PARAM m4[edi+32]\n  C_PARAM m4[edi+36]\n"
        "  C_CALL @VitalCalcDelay3, t2/w\n  STORE8 m8[edi+8], t2/lw\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    type_desc data_td{}, map_td{}, delay_td{};
    init_array_desc(&data_td, 0, 0, 2, 1, &vital_std_ulogic_td);
    init_array_desc(&map_td, 0, 0, 3, 1, &vital_std_ulogic_td);
    init_array_desc(&delay_td, 0, 0, 1, 1, &vital_time_td);
    const uint8_t data[3] = {VL_1, VL_H, VL_X}, map[4] = {VL_U, VL_Z, VL_0, VL_1};
    const int64_t delays[2] = {5, 7};   // tr01, tr10
    alignas(8) int32_t f[12] = {};
    f[4] = (int32_t)(uintptr_t)&data_td;
    f[5] = (int32_t)(uintptr_t)data;
    f[6] = (int32_t)(uintptr_t)&map_td;
    f[7] = (int32_t)(uintptr_t)map;
    f[8] = (int32_t)(uintptr_t)&delay_td;
    f[9] = (int32_t)(uintptr_t)delays;
    int32_t link[4] = {};
    cg_call_process_code_small(link, f, t.unit->entry);
    EXPECT_EQ(f[0], VL_Z);          // 1 and H and X is X, mapped to Z
    int64_t d;
    memcpy(&d, &f[2], 8);
    EXPECT_EQ(d, 7);                // '1' to '0' takes tr10
    release_units();
}

}  // namespace
