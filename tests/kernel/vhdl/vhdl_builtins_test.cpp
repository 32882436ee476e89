// The built-in table holds the VHDL library's routines under their names.
#include "vhdl_fixture.h"

#include "kernel/load/codefile/builtin_table.h"

#include <cmath>
#include <vector>
#include "kernel/vhdl/math_complex.h"
#include "kernel/vhdl/textio_stdlogic.h"
#include "kernel/vhdl/vital_delays.h"
#include "kernel/vhdl/vital_functions.h"
#include "kernel/vhdl/vital_tables.h"

// ROW puts a routine's spelled name beside its address, so the table is compared with the
// functions linked into this program. A misspelled row does not compile, and a slot that holds
// another routine fails under its name.
TEST(VhdlBuiltins, SlotsHoldTheRoutines)
{
    struct {
        const char *name;
        void *address;
    } rows[] = {
#define ROW(f) {#f, reinterpret_cast<void *>(&f)}
        ROW(vhdl_file_open), ROW(vhdl_file_close), ROW(vhdl_file_create_desc),
        ROW(vhdl_file_destroy_desc), ROW(file_read), ROW(file_read_array), ROW(file_write),
        ROW(vhdl_file_end), ROW(file_write_array), ROW(file_write_64),
        ROW(textio_read), ROW(textio_read_array), ROW(textio_write), ROW(textio_write_array),
        ROW(textio_write_64), ROW(textio_write_time), ROW(textio_readline), ROW(textio_writeline),
        ROW(deallocate_array), ROW(value_to_image), ROW(image_to_value_32), ROW(image_to_value_64),
        ROW(textio_read_stdl), ROW(textio_read_stdl_bool), ROW(textio_read_stdlv),
        ROW(textio_read_stdlv_bool), ROW(textio_hread_stdlv), ROW(textio_hread_stdlv_bool),
        ROW(textio_hread_bv), ROW(textio_hread_bv_bool),
        ROW(mathr_sign), ROW(mathr_ceil), ROW(mathr_floor), ROW(mathr_round), ROW(mathr_trunc),
        ROW(mathr_mod), ROW(mathr_realmax), ROW(mathr_realmin), ROW(mathr_uniform), ROW(mathr_sqrt),
        ROW(mathr_cbrt), ROW(mathr_starstar), ROW(mathr_starstar_irr), ROW(mathr_exp), ROW(mathr_log),
        ROW(mathr_log2), ROW(mathr_log10), ROW(mathr_log_rrr), ROW(mathr_sin), ROW(mathr_cos),
        ROW(mathr_tan), ROW(mathr_asin), ROW(mathr_acos), ROW(mathr_atan), ROW(mathr_atan_rrr),
        ROW(mathr_sinh), ROW(mathr_cosh), ROW(mathr_tanh), ROW(mathr_asinh), ROW(mathr_acosh),
        ROW(mathr_atanh),
        ROW(mathc_complex_rr), ROW(mathc_to_polar_c), ROW(mathc_to_complex_p), ROW(mathc_cabs_c),
        ROW(mathc_cabs_p), ROW(mathc_arg_c), ROW(mathc_arg_p), ROW(mathc_cminus_c), ROW(mathc_cminus_p),
        ROW(mathc_conj_c), ROW(mathc_conj_p), ROW(mathc_csqrt_c), ROW(mathc_csqrt_p), ROW(mathc_cexp_c),
        ROW(mathc_cexp_p), ROW(mathc_clog_c), ROW(mathc_clog_p),
        ROW(mathc_cplus_cc), ROW(mathc_cplus_rc), ROW(mathc_cplus_cr), ROW(mathc_cplus_pp),
        ROW(mathc_cplus_rp), ROW(mathc_cplus_pr), ROW(mathc_cminus_cc), ROW(mathc_cminus_rc),
        ROW(mathc_cminus_cr), ROW(mathc_cminus_pp), ROW(mathc_cminus_rp), ROW(mathc_cminus_pr),
        ROW(mathc_cmult_cc), ROW(mathc_cmult_rc), ROW(mathc_cmult_cr), ROW(mathc_cmult_pp),
        ROW(mathc_cmult_rp), ROW(mathc_cmult_pr), ROW(mathc_cdiv_cc), ROW(mathc_cdiv_rc),
        ROW(mathc_cdiv_cr), ROW(mathc_cdiv_pp), ROW(mathc_cdiv_rp), ROW(mathc_cdiv_pr),
        ROW(VitalAND), ROW(VitalNAND), ROW(VitalOR), ROW(VitalNOR), ROW(VitalXOR), ROW(VitalXNOR),
        ROW(VitalMUX2), ROW(VitalMUX), ROW(VitalDECODER2), ROW(VitalDECODER), ROW(VitalCalcDelay2),
        ROW(VitalCalcDelay3), ROW(VitalExtendToFillDelay), ROW(VitalExtendToFillDelayType),
        ROW(VitalExtendToFillDelayType01), ROW(VitalTruthTable_scalar), ROW(VitalTruthTable_vector),
        ROW(VitalStateTable_scalar), ROW(VitalStateTable_vector),
#undef ROW
    };
    for (const auto &r : rows) {
        int slot = builtin_lookup(r.name);
        // An ASSERT, because a negative slot cannot index the table; a wrong address lets the
        // remaining rows run.
        ASSERT_GE(slot, 0) << r.name;
        EXPECT_EQ(builtin_table[slot].address, r.address) << r.name;
    }
}

// Calls a routine the way generated code does: the argument words pushed
// last first (a 64-bit argument high word first), the stack left off the
// 16-byte alignment a C compiler would keep, and the result taken from
// EDX:EAX. The sanitizer's frame bookkeeping assumes the C alignment, so
// its build calls with an aligned stack; the plain build checks the rest.
#if defined(__SANITIZE_ADDRESS__)
#define STACK_SKEW "0"
#else
// Distance in bytes of ESP below a 16-byte boundary at the call. It is a string because it is
// pasted into the assembler text.
#define STACK_SKEW "4"
#endif
// C linkage keeps the name unmangled, so it matches the label below. The count is in 32-bit words,
// so a double counts as two.
extern "C" uint64_t call_as_generated_code(void *fn, const uint32_t *words, int count);
// ESP is placed so that the pushes end at the wanted alignment: for 3 words, 12 bytes are
// subtracted, the result is rounded down to 16, the skew is taken off and the 12 bytes are added
// back. Three pushes then leave ESP exactly the skew below the boundary. Afterwards ESP is reset
// from EBP to the three saved registers, which drops the arguments and padding together, and
// EDX:EAX passes through untouched as the 64-bit result.
asm(R"(
    .text
    .globl call_as_generated_code
    .type call_as_generated_code, @function
call_as_generated_code:
    push %ebp
    mov %esp, %ebp
    push %esi
    push %edi
    push %ebx
    mov 8(%ebp), %eax
    mov 12(%ebp), %esi
    mov 16(%ebp), %ecx
    lea 0(,%ecx,4), %edx
    mov %esp, %edi
    sub %edx, %edi
    and $-16, %edi
    sub $)" STACK_SKEW R"(, %edi
    add %edx, %edi
    mov %edi, %esp
1:  test %ecx, %ecx
    jz 2f
    dec %ecx
    pushl (%esi,%ecx,4)
    jmp 1b
2:  call *%eax
    lea -12(%ebp), %esp
    pop %ebx
    pop %edi
    pop %esi
    pop %ebp
    ret
    .size call_as_generated_code, .-call_as_generated_code
)");

namespace {

// Gives null for an unknown name, so a negative slot never indexes the table.
void *slot(const char *name)
{
    int n = builtin_lookup(name);
    return n >= 0 ? builtin_table[n].address : nullptr;
}

// Low word first: words[0] ends up at the lowest address, where a little-endian double has its low
// half. For 0.5 the words are 0 and 0x3FE00000.
void push_double(std::vector<uint32_t> &w, double d)
{
    uint64_t b = real_bits(d);
    w.push_back((uint32_t)b);
    w.push_back((uint32_t)(b >> 32));
}

// Uses EXPECT because a fatal assertion needs a function returning void. An unknown name therefore
// yields 0 and no jump through a null pointer.
uint64_t call(const char *name, const std::vector<uint32_t> &w)
{
    void *fn = slot(name);
    EXPECT_NE(fn, nullptr) << name;
    return fn ? call_as_generated_code(fn, w.data(), (int)w.size()) : 0;
}

// Loses nothing here, as pointers have 32 bits on this target.
uint32_t word(const void *p) { return (uint32_t)(uintptr_t)p; }

}  // namespace

using BuiltinCalls = VhdlTest;

TEST_F(BuiltinCalls, RealArgumentsAndResultsTravelAsGeneratedCodeExpects)
{
    std::vector<uint32_t> w;
    push_double(w, 0.5);
    // Compares the raw 64 bits, as the direct call returns them in the same form. The words are
    // only read, so the next call reuses them.
    EXPECT_EQ(call("mathr_sin", w), mathr_sin(0.5));
    EXPECT_EQ(real_value(call("mathr_sqrt", w)), sqrt(0.5));
    w.clear();
    // An integer base takes one word and the real exponent two, so the double starts right after
    // the first word; a wrong argument layout would garble both.
    w.push_back(2);
    push_double(w, 0.5);
    EXPECT_EQ(real_value(call("mathr_starstar_irr", w)), real_value(mathr_starstar_irr(2, 0.5)));
    w.clear();
    push_double(w, 1.0);
    push_double(w, -1.0);
    EXPECT_EQ(real_value(call("mathr_atan_rrr", w)), real_value(mathr_atan_rrr(1.0, -1.0)));
    EXPECT_EQ(real_value(call("mathr_mod", w)), 0.0);
    // An illegal argument reports and still returns through EDX:EAX.
    w.clear();
    push_double(w, -4.0);
    EXPECT_EQ(real_value(call("mathr_sqrt", w)), -1.0E308);
    EXPECT_EQ(take_reports(), "2:X < 0.0 in SQRT(X)\n");

    int32_t s1 = 1, s2 = 1;
    double x = 0;
    // The seeds and the result are passed by address, and the routine updates them in place.
    call("mathr_uniform", {word(&s1), word(&s2), word(&x)});
    EXPECT_EQ(s1, 40014);
    EXPECT_GT(x, 0.0);

    void *a = mathc_complex_rr(1, 2), *b = mathc_complex_rr(3, 4);
    // The result is a pointer and sits in EAX alone, so the EDX half is cut off before the cast.
    // (1 + 2i)(3 + 4i) = (3 - 8) + (4 + 6)i = -5 + 10i.
    math_pair m = math_read(math_complex_type(), (void *)(uintptr_t)(uint32_t)call("mathc_cmult_cc", {word(a), word(b)}));
    EXPECT_EQ(m.a, -5.0);
    EXPECT_EQ(m.b, 10.0);
    w.clear();
    push_double(w, 1.5);
    w.push_back(word(b));
    m = math_read(math_complex_type(), (void *)(uintptr_t)(uint32_t)call("mathc_cplus_rc", w));
    EXPECT_EQ(m.a, 4.5);
    EXPECT_EQ(real_value(call("mathc_cabs_c", {word(b)})), 5.0);

    // A TIME image comes back as the (descriptor, data) pair.
    type_desc time{};
    time.kind = TD_TIME;
    // The 64-bit time takes two words, 1500 low and 0 high, behind the descriptor's address.
    uint64_t pair = call("value_to_image", {word(&time), 1500, 0});
    // The length comes from the returned descriptor, so the text needs no terminator.
    EXPECT_EQ(std::string((const char *)vd_value(pair), (size_t)td_length(vd_type(pair))), "1500 fs");

    // WRITE(L, 3.5, LEFT, 0, 2): a double among word arguments.
    textio_line_rec *l = nullptr;
    // Six words in all: the address of the line pointer, two for 3.5, then the justification, the
    // width 0 and the 2 digits that make the text "3.50".
    w = {word(&l)};
    push_double(w, 3.5);
    w.insert(w.end(), {TS_LEFT, 0, 2});
    call("textio_write_64", w);
    EXPECT_EQ(text_of(l), "3.50");
    textio_line_free(l);
}
