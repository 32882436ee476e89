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

}  // namespace
