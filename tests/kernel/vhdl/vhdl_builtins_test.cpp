// The built-in table holds the VHDL library's routines under their names.
#include "vhdl_fixture.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/vhdl/math_complex.h"
#include "kernel/vhdl/textio_stdlogic.h"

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
#undef ROW
    };
    for (const auto &r : rows) {
        int slot = builtin_lookup(r.name);
        ASSERT_GE(slot, 0) << r.name;
        EXPECT_EQ(builtin_table[slot].address, r.address) << r.name;
    }
}
