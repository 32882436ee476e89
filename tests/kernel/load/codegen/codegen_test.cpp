// The code generator: encodings of every instruction family checked by
// objdump, the decoder's lengths against objdump's boundaries, and the
// generated code run in place against C.
#include "cg_fixture.h"

#include "kernel/load/codegen/cg_private.h"
#include "kernel/load/codefile/builtin_table.h"
#include "support/report_hook.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

std::vector<std::string> reports;

int keep_report(int severity, const char *text)
{
    reports.push_back(text);
    return 0;
}

using namespace cgtest;

namespace {

struct CodegenTest : ::testing::Test {
    void TearDown() override { release_units(); }
    void SetUp() override
    {
        reports.clear();
        du_list_clear();
        cg_config = cg_settings{};
    }
};

std::string wrap(const std::string &body)
{
    return ".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n" + body + "\n  LINE #2\n  RETURN\n";
}

// The instructions a snippet translates to: the code between its two
// statement starts, without the padding NOPs.
std::vector<std::string> snippet_code(const std::string &body)
{
    Translated t = translate(wrap(body));
    EXPECT_EQ(t.status, 0);
    for (auto &r : reports)
        ADD_FAILURE() << r;
    if (t.status != 0 || t.unit->line_count < 3)
        return {};
    uint8_t *a = static_cast<uint8_t *>(t.unit->lines[0].address);
    uint8_t *b = static_cast<uint8_t *>(t.unit->lines[1].address);
    std::vector<std::string> s = texts(disassemble(a, b - a));
    while (!s.empty() && s.back() == "nop")
        s.pop_back();
    return s;
}

struct EncodingRow {
    const char *family;
    const char *body;
    std::vector<std::string> code;
};

TEST_F(CodegenTest, EncodingsPerFamilyMatchObjdump)
{
    const std::vector<EncodingRow> rows = {
        {"ADD mem4+imm8 into a temporary, stored",
         "ADD t1, m4[edi+4], #5\nSTORE4 m4[edi+8], t1/l",
         {"mov eax,DWORD PTR [edi+0x4]", "add eax,0x5", "mov DWORD PTR [edi+0x8],eax"}},
        {"ADD with a 32-bit immediate",
         "ADD t1, m4[esi+0], #1000\nSTORE4 m4[esi+4], t1/l",
         {"mov eax,DWORD PTR [esi]", "add eax,0x3e8", "mov DWORD PTR [esi+0x4],eax"}},
        {"64-bit ADD carries into the high word",
         "ADD t1/w, m8[edi+0], m8[esi+8]\nSTORE8 m8[edi+16], t1/lw",
         {"mov eax,DWORD PTR [edi]", "mov ecx,DWORD PTR [edi+0x4]", "add eax,DWORD PTR [esi+0x8]",
          "adc ecx,DWORD PTR [esi+0xc]", "mov DWORD PTR [edi+0x10],eax", "mov DWORD PTR [edi+0x14],ecx"}},
        {"a pair's high word past the largest displacement wraps as the machine's addresses do",
         "ADD t1/w, m8[edi+2147483644], m8[esi+8]\nSTORE8 m8[edi+2147483644], t1/lw",
         {"mov eax,DWORD PTR [edi+0x7ffffffc]", "mov ecx,DWORD PTR [edi-0x80000000]", "add eax,DWORD PTR [esi+0x8]",
          "adc ecx,DWORD PTR [esi+0xc]", "mov DWORD PTR [edi+0x7ffffffc],eax", "mov DWORD PTR [edi-0x80000000],ecx"}},
        {"64-bit SUB borrows",
         "SUB t1/w, m8[edi+0], m8[edi+8]\nSTORE8 m8[edi+16], t1/lw",
         {"mov eax,DWORD PTR [edi]", "mov ecx,DWORD PTR [edi+0x4]", "sub eax,DWORD PTR [edi+0x8]",
          "sbb ecx,DWORD PTR [edi+0xc]", "mov DWORD PTR [edi+0x10],eax", "mov DWORD PTR [edi+0x14],ecx"}},
        {"AND, OR, XOR of two temporaries: the result takes the register of a last use",
         "LOADVAL4 t1, m4[edi+0]\nLOADVAL4 t2, m4[edi+4]\nAND t3, t1/l, t2/l\nSTORE4 m4[edi+8], t3/l",
         {"mov ecx,DWORD PTR [edi]", "mov eax,DWORD PTR [ecx]", "mov ebx,DWORD PTR [edi+0x4]",
          "mov edx,DWORD PTR [ebx]", "and eax,edx", "mov DWORD PTR [edi+0x8],eax"}},
        {"frame slots: negative offsets below the reserved 20 bytes, arguments above",
         "STORE4 m4[fp-8], #1000\nSTORE4 m4[fp+4], #-1",
         {"mov DWORD PTR [ebp-0x1c],0x3e8", "mov DWORD PTR [ebp+0xc],0xffffffff"}},
        {"frame slots at the ends of the offsets wrap as the machine's addresses do",
         "STORE4 m4[fp-2147483648], #1\nSTORE4 m4[fp+2147483647], #2",
         {"mov DWORD PTR [ebp+0x7fffffec],0x1", "mov DWORD PTR [ebp-0x7ffffff9],0x2"}},
        {"byte store of an immediate and of a register",
         "STORE1 m1[edi+3], #7\nLOADVAL1 t1, m4[esi+4]\nSTORE1 m1[edi+2], t1/l",
         {"mov BYTE PTR [edi+0x3],0x7", "mov ecx,DWORD PTR [esi+0x4]", "movzx eax,BYTE PTR [ecx]",
          "mov BYTE PTR [edi+0x2],al"}},
        {"indexed loads: an immediate byte offset in the operand, a computed one added, 2 bytes "
         "sign-extended, 8 bytes in a pair (high word first, the address being in the low register)",
         "LOADINDX_2 t1, m4[edi+0], #6\nSTORE4 m4[edi+4], t1/l\nLOADINDX_8 t2/w, m4[edi+0], m4[edi+8]\nSTORE8 m8[edi+16], t2/lw",
         {"mov ecx,DWORD PTR [edi]", "movsx eax,WORD PTR [ecx+0x6]", "mov DWORD PTR [edi+0x4],eax",
          "mov eax,DWORD PTR [edi]", "add eax,DWORD PTR [edi+0x8]", "mov ecx,DWORD PTR [eax+0x4]",
          "mov eax,DWORD PTR [eax]", "mov DWORD PTR [edi+0x10],eax", "mov DWORD PTR [edi+0x14],ecx"}},
        {"an indexed load from a temporary's register and an immediate offset",
         "LOADVAL4 t1, m4[edi+0]\nLOADINDX_4 t2, t1/l, #28\nSTORE4 m4[edi+4], t2/l",
         {"mov ecx,DWORD PTR [edi]", "mov eax,DWORD PTR [ecx]", "mov edx,DWORD PTR [eax+0x1c]",
          "mov DWORD PTR [edi+0x4],edx"}},
        {"shift by an immediate and by CL",
         "INT_SHIFT_LEFT t1, m4[edi+0], #3\nSTORE4 m4[edi+4], t1/l\nINT_SHIFT_RIGHT t2, m4[edi+0], m4[edi+8]\nSTORE4 m4[edi+12], t2/l",
         {"mov eax,DWORD PTR [edi]", "shl eax,0x3", "mov DWORD PTR [edi+0x4],eax", "mov ecx,DWORD PTR [edi+0x8]",
          "mov eax,DWORD PTR [edi]", "shr eax,cl", "mov DWORD PTR [edi+0xc],eax"}},
        {"DIV_POWER_2 by 2: CDQ form",
         "DIV_POWER_2 t1, m4[edi+0], #1\nSTORE4 m4[edi+4], t1/l",
         {"mov eax,DWORD PTR [edi]", "cdq", "sub eax,edx", "sar eax,0x1", "mov DWORD PTR [edi+0x4],eax"}},
        {"DIV_POWER_2 by 8: bias from the sign, then the shift",
         "DIV_POWER_2 t1, m4[edi+0], #3\nSTORE4 m4[edi+4], t1/l",
         {"mov eax,DWORD PTR [edi]", "sar eax,0x2", "shr eax,0x1d", "add eax,DWORD PTR [edi]", "sar eax,0x3",
          "mov DWORD PTR [edi+0x4],eax"}},
        {"DIV_POWER_2 by 1 is a move",
         "DIV_POWER_2 t1, m4[edi+0], #0\nSTORE4 m4[edi+4], t1/l",
         {"mov eax,DWORD PTR [edi]", "mov DWORD PTR [edi+0x4],eax"}},
        {"NEG and NOT",
         "NEG t1, m4[edi+0]\nSTORE4 m4[edi+4], t1/l\nNOT t2, m4[edi+8]\nSTORE4 m4[edi+12], t2/l",
         {"xor eax,eax", "sub eax,DWORD PTR [edi]", "mov DWORD PTR [edi+0x4],eax", "mov eax,DWORD PTR [edi+0x8]",
          "xor eax,0x1", "mov DWORD PTR [edi+0xc],eax"}},
        {"ABS: compare with 0 and skip the negation",
         "ABS t1, m4[edi+0]\nSTORE4 m4[edi+4], t1/l",
         {"mov eax,DWORD PTR [edi]", "cmp eax,0x0", "jge 0xb", "xor eax,eax", "sub eax,DWORD PTR [edi]",
          "mov DWORD PTR [edi+0x4],eax"}},
        {"LT as a value: clear, compare, opposite short jump over OR 1",
         "LT t1, m4[edi+0], #10\nSTORE4 m4[edi+4], t1/l",
         {"xor eax,eax", "cmp DWORD PTR [edi],0xa", "jge 0xa", "or eax,0x1", "mov DWORD PTR [edi+0x4],eax"}},
    };
    for (const EncodingRow &row : rows)
        EXPECT_EQ(snippet_code(row.body), row.code) << row.family;
}

}  // namespace

namespace {

// Runs a unit's entry with EDI at frame and ESI at link.
uint32_t run(const Translated &t, int32_t *frame, int32_t *link = nullptr)
{
    static int32_t spare[64];
    return cg_call_process_code_small(link ? link : spare, frame, t.unit->entry);
}

const char ops32_src[] =
    ".kind A\n"
    "L3:\n"
    "  SIM_ENTRY\n"
    "  ADD t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+32], t1/l\n"
    "  SUB t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+36], t1/l\n"
    "  AND t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+40], t1/l\n"
    "  OR t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+44], t1/l\n"
    "  XOR t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+48], t1/l\n"
    "  NEG t1, m4[edi+0]\n  STORE4 m4[edi+52], t1/l\n"
    "  ABS t1, m4[edi+0]\n  STORE4 m4[edi+56], t1/l\n"
    "  LT t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+60], t1/l\n"
    "  GT t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+64], t1/l\n"
    "  LEQ t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+68], t1/l\n"
    "  GEQ t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+72], t1/l\n"
    "  EQ t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+76], t1/l\n"
    "  NEQ t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+80], t1/l\n"
    "  LOADVAL4 t2, &[edi+4]\n"
    "  INT_SHIFT_LEFT t1, m4[edi+0], t2/l\n  STORE4 m4[edi+84], t1/l\n"
    "  INT_SHIFT_RIGHT t1, m4[edi+0], m4[edi+4]\n  STORE4 m4[edi+88], t1/l\n"
    "  TRINARY t1, m4[edi+0], m4[edi+4], #99\n  STORE4 m4[edi+92], t1/l\n"
    "  RETURN\n";

TEST_F(CodegenTest, ThirtyTwoBitOperationsAgreeWithC)
{
    Translated t = translate(ops32_src);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    const int32_t rows[][2] = {
        {7, 3}, {-7, 3}, {3, 7}, {5, 5}, {INT_MIN, 1}, {INT_MAX, -1}, {0, 31}, {-1, 4}, {0x1234, 0},
    };
    for (auto &r : rows) {
        int32_t f[64] = {};
        f[0] = r[0];
        f[1] = r[1];
        run(t, f);
        int32_t a = r[0], b = r[1];
        uint32_t ua = (uint32_t)a, ub = (uint32_t)b;
        SCOPED_TRACE(testing::Message() << a << ", " << b);
        EXPECT_EQ(f[8], (int32_t)(ua + ub));
        EXPECT_EQ(f[9], (int32_t)(ua - ub));
        EXPECT_EQ(f[10], a & b);
        EXPECT_EQ(f[11], a | b);
        EXPECT_EQ(f[12], a ^ b);
        EXPECT_EQ(f[13], (int32_t)(0u - ua));
        EXPECT_EQ(f[14], a < 0 ? (int32_t)(0u - ua) : a);
        EXPECT_EQ(f[15], a < b);
        EXPECT_EQ(f[16], a > b);
        EXPECT_EQ(f[17], a <= b);
        EXPECT_EQ(f[18], a >= b);
        EXPECT_EQ(f[19], a == b);
        EXPECT_EQ(f[20], a != b);
        EXPECT_EQ(f[21], (int32_t)(ua << (ub & 31)));
        EXPECT_EQ(f[22], (int32_t)(ua >> (ub & 31)));
        EXPECT_EQ(f[23], a ? b : 99);
    }
}

const char ops64_src[] =
    ".kind A\n"
    "L3:\n"
    "  SIM_ENTRY\n"
    "  ADD t1/w, m8[edi+0], m8[edi+8]\n  STORE8 m8[edi+32], t1/lw\n"
    "  SUB t1/w, m8[edi+0], m8[edi+8]\n  STORE8 m8[edi+40], t1/lw\n"
    "  NEG t1/w, m8[edi+0]\n  STORE8 m8[edi+48], t1/lw\n"
    "  LT t1, m8[edi+0], m8[edi+8]\n  STORE4 m4[edi+56], t1/l\n"
    "  GT t1, m8[edi+0], m8[edi+8]\n  STORE4 m4[edi+60], t1/l\n"
    "  LEQ t1, m8[edi+0], m8[edi+8]\n  STORE4 m4[edi+64], t1/l\n"
    "  GEQ t1, m8[edi+0], m8[edi+8]\n  STORE4 m4[edi+68], t1/l\n"
    "  EQ t1, m8[edi+0], m8[edi+8]\n  STORE4 m4[edi+72], t1/l\n"
    "  NEQ t1, m8[edi+0], m8[edi+8]\n  STORE4 m4[edi+76], t1/l\n"
    "  STORE4 m4[edi+80], #0\n"
    "  BLT m8[edi+0], m8[edi+8], L10\n"
    "  STORE4 m4[edi+80], #1\n"
    "L10:\n"
    "  HIWORD t2, m8[edi+0]\n  STORE4 m4[edi+84], t2/l\n"
    "  LOWORD t2, m8[edi+8]\n  STORE4 m4[edi+88], t2/l\n"
    "  MAKE_DOUBLE t3/w, m4[edi+4], m4[edi+0]\n  STORE8 m8[edi+96], t3/lw\n"
    "  RETURN\n";

TEST_F(CodegenTest, SixtyFourBitCarriesAndComparesAgreeWithC)
{
    Translated t = translate(ops64_src);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    const int64_t rows[][2] = {
        {0xFFFFFFFFll, 1},                       // carry out of the low word
        {0x100000000ll, 1},                      // borrow from the high word
        {5, 0x80000005ll},                       // equal high words: the low words decide, unsigned
        {0x80000005ll, 5},
        {-1, 0}, {0, -1}, {INT64_MIN, INT64_MAX}, {42, 42},
        {0x700000000ll, 0x6FFFFFFFFll},
    };
    for (auto &r : rows) {
        int32_t f[64] = {};
        memcpy(&f[0], &r[0], 8);
        memcpy(&f[2], &r[1], 8);
        run(t, f);
        int64_t a = r[0], b = r[1], v;
        SCOPED_TRACE(testing::Message() << a << ", " << b);
        memcpy(&v, &f[8], 8);  EXPECT_EQ(v, (int64_t)((uint64_t)a + (uint64_t)b));
        memcpy(&v, &f[10], 8); EXPECT_EQ(v, (int64_t)((uint64_t)a - (uint64_t)b));
        memcpy(&v, &f[12], 8); EXPECT_EQ(v, (int64_t)(0 - (uint64_t)a));
        EXPECT_EQ(f[14], a < b);
        EXPECT_EQ(f[15], a > b);
        EXPECT_EQ(f[16], a <= b);
        EXPECT_EQ(f[17], a >= b);
        EXPECT_EQ(f[18], a == b);
        EXPECT_EQ(f[19], a != b);
        EXPECT_EQ(f[20], a < b ? 0 : 1);
        EXPECT_EQ(f[21], (int32_t)(a >> 32));
        EXPECT_EQ(f[22], (int32_t)b);
        memcpy(&v, &f[24], 8);
        EXPECT_EQ(v, (int64_t)(((uint64_t)(uint32_t)f[0] << 32) | (uint32_t)f[1]));
    }
}

TEST_F(CodegenTest, DivPowerOfTwoRoundsTowardZero)
{
    const int powers[] = {0, 1, 2, 3, 30, 31};
    std::string src = ".kind A\nL3:\n  SIM_ENTRY\n";
    for (int i = 0; i < 6; i++)
        src += "  DIV_POWER_2 t1, m4[edi+0], #" + std::to_string(powers[i]) + "\n  STORE4 m4[edi+" +
               std::to_string(8 + 4 * i) + "], t1/l\n";
    src += "  RETURN\n";
    Translated t = translate(src);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    const int32_t values[] = {-7, 7, INT_MIN, -1, 1, INT_MAX, -8, 1 << 30};
    for (int32_t v : values) {
        int32_t f[32] = {};
        f[0] = v;
        run(t, f);
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(f[2 + i], (int32_t)((int64_t)v / ((int64_t)1 << powers[i])))
                << v << " / 2^" << powers[i];
    }
    int32_t f[32] = {-7};
    run(t, f);
    EXPECT_EQ(f[3], -3);
    EXPECT_EQ(f[4], -1);
}

TEST_F(CodegenTest, DivPowerOfTwoOutsideTheWordIsRefused)
{
    for (const char *p : {"#32", "#-1"}) {
        reports.clear();
        Translated t = translate(wrap(std::string("DIV_POWER_2 t1, m4[edi+0], ") + p));
        EXPECT_EQ(t.status, -1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], "error - cannot assemble instruction DIV_POWER_2\n");
    }
}

// Routines that record how generated code called them, and whether the
// stack pointer was a multiple of 8 at the call (the frame pointer of the
// callee then is too).
std::vector<std::vector<int32_t>> calls;
int misaligned_calls;
#define CHECK_ALIGNED() (misaligned_calls += ((uintptr_t)__builtin_frame_address(0) & 7) != 0)

extern "C" int32_t rec_sum4(int32_t a, int32_t b, int32_t c, int32_t d)
{
    CHECK_ALIGNED();
    calls.push_back({a, b, c, d});
    return a + b + c + d;
}
extern "C" uint64_t rec_wide(int32_t a, uint32_t lo, int32_t hi)
{
    CHECK_ALIGNED();
    calls.push_back({a, (int32_t)lo, hi});
    return (((uint64_t)(uint32_t)hi << 32) | lo) * 3 + (uint32_t)a;
}
extern "C" void rec_range(int32_t v, int32_t lo, int32_t hi) { calls.push_back({-1, v, lo, hi}); }

TEST_F(CodegenTest, CallsPushLastFirstAndTakeResults)
{
    builtin_bind(13, reinterpret_cast<void *>(&rec_sum4));
    builtin_bind(14, reinterpret_cast<void *>(&rec_wide));
    Translated t = translate(
        ".kind A\nSTATIC_DATA #5\nL3:\n  SIM_ENTRY\n"
        "  LOADVAL4 t7, &[edi+0]\n"
        "  C_PARAM m4[edi+0]\n  C_PARAM #-3\n  C_PARAM t7/l\n  C_PARAM m4[const+0]\n"
        "  C_CALL @#13, t1\n"
        "  STORE4 m4[edi+8], t1/l\n"
        "  C_PARAM #1000\n  C_PARAM 2ns\n"
        "  C_CALL @#14, t2/w\n"
        "  STORE8 m8[edi+16], t2/lw\n"
        "  RETURN\n");
    builtin_bind(13, nullptr);
    builtin_bind(14, nullptr);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    calls.clear();
    misaligned_calls = 0;
    int32_t f[32] = {40};
    run(t, f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(misaligned_calls, 0);   // four words, then three and a pad word
    EXPECT_EQ(calls[0], (std::vector<int32_t>{40, -3, 40, 5}));
    EXPECT_EQ(f[2], 82);
    EXPECT_EQ(calls[1], (std::vector<int32_t>{1000, 2, 0}));   // 2 ns at the 1 ns resolution
    int64_t v;
    memcpy(&v, &f[4], 8);
    EXPECT_EQ(v, 2 * 3 + 1000);
}

TEST_F(CodegenTest, VhdlCallsReachLabelsBuiltinsAndComputedTargets)
{
    builtin_bind(13, reinterpret_cast<void *>(&rec_sum4));
    Translated t = translate(
        ".kind A\n"
        "STATIC_LABEL L90\nSTATIC_DATA L50\n"
        "L3:\n  SIM_ENTRY\n"
        "  VHDL_PARAM #20\n  VHDL_PARAM #22\n  VHDL_CALL L50, t1\n  STORE4 m4[edi+0], t1/l\n"
        "  VHDL_PARAM #1\n  VHDL_PARAM #2\n  VHDL_PARAM #3\n  VHDL_PARAM #4\n  VHDL_CALL @#13, t2\n"
        "  STORE4 m4[edi+4], t2/l\n"
        "  VHDL_PARAM #100\n  VHDL_PARAM #-1\n  VHDL_CALL m4[const+0], t3\n  STORE4 m4[edi+8], t3/l\n"
        "  VHDL_PARAM m8[edi+16]\n  VHDL_CALL L60, t4/w\n  STORE8 m8[edi+24], t4/lw\n"
        "  RETURN\n"
        "L50:\n  ENTER_FUNC _, #1, #0\n"
        "  SUB t1, m4[fp+0], m4[fp+4]\n  RETURN_VALUE t1/l\n  EXIT_FUNC #0\n"
        "L60:\n  ENTER_FUNC _, #1, #0\n"
        "  ADD t1/w, m8[fp+0], m8[fp+0]\n  RETURN_VALUE t1/lw\n  EXIT_FUNC #0\n");
    builtin_bind(13, nullptr);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    int32_t f[32] = {};
    int64_t big = 0x180000001ll;
    memcpy(&f[4], &big, 8);
    run(t, f);
    EXPECT_EQ(f[0], 20 - 22);
    EXPECT_EQ(f[1], 10);
    EXPECT_EQ(f[2], 101);
    int64_t v;
    memcpy(&v, &f[6], 8);
    EXPECT_EQ(v, 2 * big);
}

// A 64-bit function whose result's type descriptors must leave a saved
// stack: the relocation routine gets the descriptor chain, the frame and the
// stack pointer, its result becomes the low word, and the caller's
// registers come back intact (the call's arguments are removed before the
// saved registers are popped).
std::vector<uintptr_t> relocations;
void *rec_relocate(void *chain, void *frame, void *stack)
{
    relocations.push_back((uintptr_t)chain);
    relocations.push_back((uintptr_t)frame);
    relocations.push_back((uintptr_t)stack);
    return reinterpret_cast<void *>(0x5550);
}

TEST_F(CodegenTest, ExitFuncRelocatesAWideResultAndKeepsTheCallersRegisters)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.td_relocate_chain = rec_relocate;
    Translated t = translate(
        ".kind A\n"
        "L3:\n  SIM_ENTRY\n"
        "  VHDL_PARAM m8[edi+16]\n  VHDL_CALL L60, t1/w\n  STORE8 m8[edi+24], t1/lw\n"
        "  VHDL_PARAM m8[edi+16]\n  VHDL_CALL L60, t2/w\n  STORE8 m8[edi+32], t2/lw\n"
        "  RETURN\n"
        "L60:\n  ENTER_FUNC _, #1, #0\n"
        "  ADD t1/w, m8[fp+0], m8[fp+0]\n  RETURN_VALUE t1/lw\n  EXIT_FUNC #1\n");
    cg_routines = saved;
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    relocations.clear();
    int32_t f[32] = {};
    int64_t big = 0x300000100ll;
    memcpy(&f[4], &big, 8);
    run(t, f);
    ASSERT_EQ(relocations.size(), 6u);
    EXPECT_EQ(relocations[0], (uintptr_t)(uint32_t)(2 * big));   // the result's low word
    EXPECT_NE(relocations[1], 0u);
    EXPECT_LT(relocations[2], relocations[1]);                    // the stack lies below the frame
    for (int k : {6, 8}) {
        EXPECT_EQ(f[k], 0x5550) << k;
        EXPECT_EQ(f[k + 1], (int32_t)((2 * big) >> 32)) << k;
    }
}

const char locals_src[] =
    ".kind A\n"
    "L3:\n  SIM_ENTRY\n"
    "  VHDL_CALL_PROC L50\n"
    "  VHDL_CALL L60, t1\n  STORE4 m4[edi+0], t1/l\n"
    "  RETURN\n"
    "L50:\n  ENTER_FUNC _, #1, #16\n  STORE4 m4[fp-8], #12345\n  RETURN_VALUE #0\n  EXIT_FUNC #0\n"
    "L60:\n  ENTER_FUNC _, #1, #16\n  RETURN_VALUE m4[fp-8]\n  EXIT_FUNC #0\n";

TEST_F(CodegenTest, FunctionLocalsAreClearedExceptInBatchMode)
{
    Translated t = translate(locals_src);
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    int32_t f[8] = {-1};
    run(t, f);
    EXPECT_EQ(f[0], 0);

    cg_config.batch_mode = 1;
    Translated b = translate(locals_src);
    ASSERT_EQ(b.status, 0);
    // Without the clearing the local holds whatever the stack held (the
    // first function's value here, which memcheck rightly calls undefined),
    // so the batch unit is checked by its code: no REP STOSB.
    auto has_clear = [](const Translated &u) {
        for (auto &i : disassemble(u.unit->code_ranges->start, u.unit->code_ranges->length))
            if (i.text.rfind("rep stos", 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(has_clear(t));
    EXPECT_FALSE(has_clear(b));
}

TEST_F(CodegenTest, BoundsCheckPassesInRangeAndReportsOutside)
{
    cg_runtime_routines saved = cg_routines;
    cg_routines.range_error_long = rec_range;
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  LOADVAL4 t1, &[edi+0]\n"
        "  BOUNDS_CHECK t1, m4[edi+4], #10\n"
        "  ADD t2, t1/l, #1\n  STORE4 m4[edi+12], t2/l\n"
        "  BOUNDS_CHECK m4[edi+0], #0, #5, L20\n"
        "  STORE4 m4[edi+16], #1\n  RETURN\n"
        "L20:\n  STORE4 m4[edi+16], #2\n  RETURN\n");
    cg_routines = saved;
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    const struct { int32_t v, lo; bool reported; int32_t path; } rows[] = {
        {3, 0, false, 1}, {0, 0, false, 1}, {10, 0, false, 2}, {11, 0, true, 2},
        {-1, 0, true, 2}, {-5, -5, false, 2}, {6, 7, true, 2},
    };
    for (auto &r : rows) {
        calls.clear();
        int32_t f[8] = {r.v, r.lo};
        run(t, f);
        SCOPED_TRACE(r.v);
        ASSERT_EQ(calls.size(), r.reported ? 1u : 0u);
        if (r.reported) {
            EXPECT_EQ(calls[0], (std::vector<int32_t>{-1, r.v, r.lo, 10}));
        }
        EXPECT_EQ(f[3], r.v + 1);   // the registers survive the report
        EXPECT_EQ(f[4], r.path);
    }
}

TEST_F(CodegenTest, BackwardBranchesPollOncePerIterationForwardOnesNever)
{
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  STORE4 m4[edi+0], #0\n"
        "L10:\n"
        "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
        "  BGT m4[edi+0], #1000, L11\n"
        "  BLT m4[edi+0], m4[edi+4], L10\n"
        "L11:\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    for (int n : {1, 10, 100}) {
        int32_t f[4] = {0, n};
        break_poll_count = 0;
        run(t, f);
        EXPECT_EQ(f[0], n);
        EXPECT_EQ(break_poll_count, (uint32_t)(1 + n)) << n;   // the entry, then each backward branch
    }
}

// The generated code keeps the poll's count inline and calls the service on
// the passes break_poll_hook would: every 502nd, the count then starting
// again; between those no routine is called.
static int poll_services = 0;
static int poll_message_waiting() { return 1; }
static void poll_service() { poll_services++; }

TEST_F(CodegenTest, InlinePollServesOnTheHooksPasses)
{
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  STORE4 m4[edi+0], #0\n"
        "L10:\n"
        "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
        "  BLT m4[edi+0], m4[edi+4], L10\n"
        "  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    cg_poll_hooks saved = cg_poll;
    cg_poll.message_waiting = poll_message_waiting;
    cg_poll.service = poll_service;
    struct Row { int32_t n; int services; uint32_t count; } rows[] = {
        {500, 0, 501}, {501, 1, 0}, {1200, 2, 197}, {1502, 2, 499},
    };
    for (const Row &r : rows) {
        int32_t f[4] = {0, r.n};
        break_poll_count = 0;
        poll_services = 0;
        run(t, f);
        EXPECT_EQ(f[0], r.n);
        EXPECT_EQ(poll_services, r.services) << r.n;
        EXPECT_EQ(break_poll_count, r.count) << r.n;   // 1 + n passes: the entry, then each backward branch
    }
    cg_poll = saved;
}

TEST_F(CodegenTest, SwitchTablesDispatchWithoutPolling)
{
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  SWITCH m4[edi+0], #3\n  JUMP L20\n  JUMP L21\n  JUMP L22\n"
        "L20:\n  STORE4 m4[edi+4], #100\n  RETURN\n"
        "L21:\n  STORE4 m4[edi+4], #101\n  RETURN\n"
        "L22:\n  STORE4 m4[edi+4], #102\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    for (int i = 0; i < 3; i++) {
        int32_t f[4] = {i};
        break_poll_count = 0;
        run(t, f);
        EXPECT_EQ(f[1], 100 + i);
        EXPECT_EQ(break_poll_count, 2u);   // the entry and the switch
    }
}

}  // namespace

namespace {

// Lines of the code that contain text.
int count_containing(const std::vector<std::string> &code, const std::string &text)
{
    int n = 0;
    for (const std::string &c : code)
        n += c.find(text) != std::string::npos;
    return n;
}

// The whole code of a unit's first range, disassembled.
std::vector<std::string> unit_code(const Translated &t)
{
    if (t.status != 0)
        return {};
    return texts(disassemble(static_cast<uint8_t *>(t.unit->code_ranges->start), t.unit->code_ranges->length));
}

// A register keeps a word or byte read from memory for the later reads of
// the same location, until something may change memory or enter the code:
// a store, a label, a call, a statement start, a poll.
TEST_F(CodegenTest, MemoryOperandsAreReadOncePerStraightLineStretch)
{
    builtin_bind(13, reinterpret_cast<void *>(&rec_range));
    struct Row { const char *before, *between; int reads; } rows[] = {
        {"", "", 1},
        {"", "ADD t5, m4[edi+8], #1\nSTORE4 m4[fp-4], t5/l", 2},   // a store anywhere
        {"", "STORE1 m1[edi+12], #1", 2},
        {"", "L10:", 2},
        {"", "C_PARAM #1\nC_CALL_PROC @#13", 2},
        {"", "LINE #7", 2},
        {"L9:\n", "BLT m4[edi+8], #3, L9", 2},        // a backward branch that polls
        {"", "BLT m4[edi+8], #3, L3", 1},            // one the entry's poll serves
        {"", "BLT m4[edi+8], #3, L20\nL20:", 2},
    };
    for (const Row &r : rows) {
        std::string body = std::string(r.before) + "LOADVAL4 t1, m4[edi+0]\n" + r.between +
                           "\nLOADVAL4 t2, m4[edi+0]\nADD t3, t1/l, t2/l\nSTORE4 m4[edi+4], t3/l";
        Translated t = translate(wrap(body));
        ASSERT_EQ(t.status, 0) << r.between << (reports.empty() ? "" : reports[0]);
        std::vector<std::string> code = unit_code(t);
        EXPECT_EQ(count_containing(code, ",DWORD PTR [edi]"), r.reads) << r.between;
    }
    // A byte compared twice and a word pushed after it was read.
    std::vector<std::string> code = snippet_code(
        "BEQ m1[esi+3], #0, L20\nBEQ m1[esi+3], #2, L20\nLOADVAL4 t1, m4[edi+0]\n"
        "C_PARAM m4[edi+0]\nC_PARAM t1/l\nC_CALL_PROC @#13\nL20:");
    EXPECT_EQ(count_containing(code, "BYTE PTR [esi+0x3]"), 1);
    EXPECT_EQ(count_containing(code, "DWORD PTR [edi]"), 1);
    builtin_bind(13, nullptr);
}

extern "C" void rec_store(int32_t *at, int32_t v) { *at = v; }

// Whatever changes the cached word between two reads, the second read sees
// the new word: f[0] points to f[2] and is made to point to f[3].
TEST_F(CodegenTest, ReadsAfterAStoreOrCallSeeMemoryAsItIsThen)
{
    builtin_bind(13, reinterpret_cast<void *>(&rec_store));
    struct Row { const char *family, *change; } rows[] = {
        {"a store to the word", "STORE4 m4[edi+0], m4[edi+4]"},
        {"a store through an address in a register", "ASSIGN4 t5, m4[edi+24]\nSTORE4 t5/l, m4[edi+4]"},
        {"a byte store through an address", "ASSIGN4 t5, m4[edi+24]\nSTORE1 t5/l, m1[edi+4]"},
        {"a routine", "C_PARAM &[edi+0]\nC_PARAM m4[edi+4]\nC_CALL_PROC @#13"},
    };
    for (const Row &r : rows) {
        Translated t = translate(std::string(".kind A\nL3:\n  SIM_ENTRY\n  LOADVAL4 t1, m4[edi+0]\n") + r.change +
                                 "\n  LOADVAL4 t2, m4[edi+0]\n  STORE4 m4[edi+16], t1/l\n  STORE4 m4[edi+20], t2/l\n"
                                 "  RETURN\n");
        ASSERT_EQ(t.status, 0) << r.family << (reports.empty() ? "" : reports[0]);
        // Aligned, so that the two pointers differ in their low byte only.
        alignas(16) int32_t f[8] = {};
        f[0] = (int32_t)(uintptr_t)&f[2];
        f[1] = (int32_t)(uintptr_t)&f[3];
        f[2] = 22;
        f[3] = 33;
        f[6] = (int32_t)(uintptr_t)&f[0];
        run(t, f);
        EXPECT_EQ((uintptr_t)(uint32_t)f[0], (uintptr_t)&f[3]) << r.family;
        EXPECT_EQ(f[4], 22) << r.family;
        EXPECT_EQ(f[5], 33) << r.family;
    }
    builtin_bind(13, nullptr);
}

// One poll per pass through a loop: a backward branch that a poll of its
// own straight-line stretch precedes polls no more.
TEST_F(CodegenTest, ABackwardBranchAfterAPollOfItsStretchDoesNotPollAgain)
{
    Translated t = translate(
        ".kind A\nL3:\n  SIM_ENTRY\n"
        "  STORE4 m4[edi+0], #0\n"
        "L10:\n"
        "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
        "  BLT m4[edi+0], m4[edi+4], L10\n"
        "  BLT m4[edi+0], m4[edi+8], L10\n"
        "  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    struct Row { int32_t first, second; uint32_t polls; } rows[] = {{10, 1, 11}, {1, 10, 11}, {4, 4, 5}};
    for (const Row &r : rows) {
        int32_t f[4] = {0, r.first, r.second};
        break_poll_count = 0;
        run(t, f);
        EXPECT_EQ(f[0], std::max(r.first, r.second));
        EXPECT_EQ(break_poll_count, r.polls) << r.first << " " << r.second;   // the entry, then one per pass
    }
    // A process's re-entry polls, and its jump back to the top does not.
    Translated p = translate(
        ".kind A\nL3:\n  SIM_ENTRY\nL10:\n  LINE #1\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
        "  WAIT L11\nL11:\n  SIM_REENTRY\n  JUMP L10\n  RETURN\n", "work.p(a)");
    ASSERT_EQ(p.status, 0) << (reports.empty() ? "" : reports[0]);
    std::vector<std::string> code = unit_code(p);
    char poll[64];
    snprintf(poll, sizeof poll, "add DWORD PTR ds:0x%x,0x1", (unsigned)(uintptr_t)&break_poll_count);
    EXPECT_EQ(count_containing(code, poll), 2);   // the entry and the re-entry
}

// A jump back to a label within reach of a signed byte takes the two-byte
// form, one further back the five-byte form; both loops run their passes.
TEST_F(CodegenTest, AJumpBackInReachOfAByteTakesTheShortForm)
{
    struct Row { int fillers; int length; } rows[] = {{0, 2}, {1, 2}, {20, 5}};
    for (const Row &r : rows) {
        std::string src = ".kind A\nL3:\n  SIM_ENTRY\n  STORE4 m4[edi+0], #0\nL10:\n"
                          "  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n";
        for (int i = 0; i < r.fillers; i++)
            src += "  STORE4 m4[edi+8], #" + std::to_string(1000 + i) + "\n";
        src += "  BGEQ m4[edi+0], m4[edi+4], L20\n  JUMP L10\nL20:\n  RETURN\n";
        Translated t = translate(src);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        const du_code_range *range = t.unit->code_ranges;
        std::vector<Insn> code = disassemble(range->start, range->length);
        auto jump = std::find_if(code.begin(), code.end(), [](const Insn &i) { return i.text.rfind("jmp", 0) == 0; });
        ASSERT_NE(jump, code.end()) << r.fillers;
        ASSERT_NE(jump + 1, code.end());
        EXPECT_EQ((int)(jump[1].offset - jump->offset), r.length) << r.fillers;
        int32_t f[4] = {0, 10, 0};
        break_poll_count = 0;
        run(t, f);
        EXPECT_EQ(f[0], 10) << r.fillers;
        EXPECT_EQ(break_poll_count, 10u) << r.fillers;   // the entry, then each jump back
    }
}

// A forward branch stores the temporaries that live on for its target and
// not the one whose last use it is.
TEST_F(CodegenTest, AForwardBranchStoresOnlyTheTemporariesThatLiveOn)
{
    const char *body = "LOADVAL4 t1, m4[edi+0]\nADD t2, m4[edi+4], #5\nBEQ t1/l, #7, L20\n"
                       "STORE4 m4[edi+8], #1\nL20:\nSTORE4 m4[edi+12], t2/l";
    std::vector<std::string> code = snippet_code(body);
    EXPECT_EQ(count_containing(code, "mov DWORD PTR [ebp-"), 1);   // t2 only
    Translated t = translate(wrap(body));
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    for (int32_t v : {7, 8}) {
        int32_t x = v;
        int32_t f[4] = {(int32_t)(uintptr_t)&x, 30};
        run(t, f);
        EXPECT_EQ(f[2], v == 7 ? 0 : 1);
        EXPECT_EQ(f[3], 35) << v;
    }
}

// A load that only the forward branch after it compares with an immediate
// is compared in memory; a byte only for equality with a byte value. Each
// row's branch is taken as C says.
TEST_F(CodegenTest, ALoadComparedByTheNextBranchIsComparedInMemory)
{
    struct Row { const char *load, *branch; int32_t imm, value; bool fused, taken; } rows[] = {
        {"LOADVAL1 t1, m4[edi+0]", "BNEQ", 1, 1, true, false},
        {"LOADVAL1 t1, m4[edi+0]", "BEQ", 200, 200, true, true},
        {"LOADVAL1 t1, m4[edi+0]", "BEQ", 0, 0x100, true, true},         // the byte is 0
        {"LOADVAL1 t1, m4[edi+0]", "BLT", 1, 200, false, false},          // 200 as a byte would be -56
        {"LOADVAL1 t1, m4[edi+0]", "BNEQ", -1, 255, false, true},
        {"LOADVAL4 t1, m4[edi+0]", "BLT", -5, -6, true, true},
        {"LOADVAL4 t1, m4[edi+0]", "BGEQ", 7, 7, true, true},
        {"LOADVAL4 t1, m4[edi+0]", "BGT", 7, 7, true, false},
        {"LOADINDX_4 t1, m4[edi+8], #4", "BEQ", 9, 9, true, true},
        {"LOADINDX_1 t1, m4[edi+8], #4", "BEQ", 9, 9, true, true},
    };
    for (const Row &r : rows) {
        std::string body = std::string(r.load) + "\n" + r.branch + " t1/l, #" + std::to_string(r.imm) +
                           ", L20\nSTORE4 m4[edi+4], #1\nL20:";
        std::vector<std::string> code = snippet_code(body);
        bool in_memory = count_containing(code, "cmp BYTE PTR [") + count_containing(code, "cmp DWORD PTR [") == 1;
        EXPECT_EQ(in_memory, r.fused) << body;
        Translated t = translate(wrap(body));
        ASSERT_EQ(t.status, 0) << body << (reports.empty() ? "" : reports[0]);
        int32_t x[2] = {r.value, r.value};
        int32_t f[4] = {(int32_t)(uintptr_t)&x[0], 0, (int32_t)(uintptr_t)&x[0] - 4};
        run(t, f);
        EXPECT_EQ(f[1], r.taken ? 0 : 1) << body;
    }
}

// A jump to a label that follows it at once writes no jump; one over code,
// or to a label placed before it, does.
TEST_F(CodegenTest, AJumpToTheLabelsThatFollowItAtOnceWritesNoCode)
{
    struct Row { const char *tail; int jumps; int32_t stored; } rows[] = {
        {"JUMP L21\nL20:\nL21:", 0, 1},
        {"JUMP L21\nL21:\nL20:", 0, 1},
        {"JUMP L21\nL20:\nSTORE4 m4[edi+4], #2\nL21:", 1, 1},
        // A statement of the jump alone keeps it, so that its start is not
        // the code of the label, which the branch reaches too.
        {"LINE #5\nJUMP L21\nL20:\nL21:", 1, 1},
    };
    for (const Row &r : rows) {
        std::string body = std::string("ADD t1, m4[edi+0], #0\nBEQ m4[edi+0], #0, L20\nSTORE4 m4[edi+4], #1\n") +
                           r.tail + "\nSTORE4 m4[edi+8], t1/l";
        Translated t = translate(wrap(body));
        EXPECT_EQ(count_containing(unit_code(t), "jmp "), r.jumps) << r.tail;
        ASSERT_EQ(t.status, 0) << r.tail << (reports.empty() ? "" : reports[0]);
        int32_t f[3] = {5, 0, 0};
        run(t, f);
        EXPECT_EQ(f[1], r.stored) << r.tail;
        EXPECT_EQ(f[2], 5) << r.tail;   // the temporary reaches the label's code
    }
}

}  // namespace
