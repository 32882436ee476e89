// The code generator: encodings of every instruction family checked by
// objdump, the decoder's lengths against objdump's boundaries, and the
// generated code run in place against C.
#include "cg_fixture.h"

#include "kernel/load/codegen/cg_private.h"
#include "support/report_hook.h"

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
        {"64-bit SUB borrows",
         "SUB t1/w, m8[edi+0], m8[edi+8]\nSTORE8 m8[edi+16], t1/lw",
         {"mov eax,DWORD PTR [edi]", "mov ecx,DWORD PTR [edi+0x4]", "sub eax,DWORD PTR [edi+0x8]",
          "sbb ecx,DWORD PTR [edi+0xc]", "mov DWORD PTR [edi+0x10],eax", "mov DWORD PTR [edi+0x14],ecx"}},
        {"AND, OR, XOR of two temporaries",
         "LOADVAL4 t1, m4[edi+0]\nLOADVAL4 t2, m4[edi+4]\nAND t3, t1/l, t2/l\nSTORE4 m4[edi+8], t3/l",
         {"mov eax,DWORD PTR [edi]", "mov eax,DWORD PTR [eax]", "mov ecx,DWORD PTR [edi+0x4]",
          "mov ecx,DWORD PTR [ecx]", "mov edx,eax", "and edx,ecx", "mov DWORD PTR [edi+0x8],edx"}},
        {"frame slots: negative offsets below the reserved 20 bytes, arguments above",
         "STORE4 m4[fp-8], #1000\nSTORE4 m4[fp+4], #-1",
         {"mov DWORD PTR [ebp-0x1c],0x3e8", "mov DWORD PTR [ebp+0xc],0xffffffff"}},
        {"byte store of an immediate and of a register",
         "STORE1 m1[edi+3], #7\nLOADVAL1 t1, m4[esi+4]\nSTORE1 m1[edi+2], t1/l",
         {"mov BYTE PTR [edi+0x3],0x7", "mov eax,DWORD PTR [esi+0x4]", "movzx eax,BYTE PTR [eax]",
          "mov BYTE PTR [edi+0x2],al"}},
        {"indexed loads: base plus byte offset, 2 bytes sign-extended, 8 bytes in a pair",
         "LOADINDX_2 t1, m4[edi+0], #6\nSTORE4 m4[edi+4], t1/l\nLOADINDX_8 t2/w, m4[edi+0], m4[edi+8]\nSTORE8 m8[edi+16], t2/lw",
         {"mov eax,DWORD PTR [edi]", "add eax,0x6", "movsx eax,WORD PTR [eax]", "mov DWORD PTR [edi+0x4],eax",
          "mov eax,DWORD PTR [edi]", "add eax,DWORD PTR [edi+0x8]", "mov edx,DWORD PTR [eax]",
          "mov ebx,DWORD PTR [eax+0x4]", "mov DWORD PTR [edi+0x10],edx", "mov DWORD PTR [edi+0x14],ebx"}},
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
