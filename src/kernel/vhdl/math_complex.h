// IEEE math_complex as built-ins. COMPLEX (RE, IM) and COMPLEX_POLAR
// (MAG, ARG) arguments arrive by address, REAL arguments as doubles;
// COMPLEX and COMPLEX_POLAR results are new records on the temporary heap,
// laid out from the two record descriptors below, returned by address
// (EAX); REAL results come back as the double's bits in EDX:EAX.
#pragma once
#include <cstdint>

#include "kernel/vhdl/math_real.h"
#include "shared/base/type_desc.h"

// The record descriptors, built on first use; the kernel's REAL type is a
// 64-bit floating type.
const type_desc *math_complex_type(void);
const type_desc *math_complex_polar_type(void);

// Principal value of an angle: (-pi, pi]. Infinities and NaN come back as
// they are.
double principal_value(double angle);

// Field access through the descriptors.
struct math_pair {
    double a, b;   // RE and IM, or MAG and ARG
};
math_pair math_read(const type_desc *td, const void *record);
void *math_make(const type_desc *td, double a, double b);

extern "C" {
void *mathc_complex_rr(double x, double y);
void *mathc_to_polar_c(const void *z);
void *mathc_to_complex_p(const void *z);
real_result mathc_cabs_c(const void *z);
real_result mathc_cabs_p(const void *z);
real_result mathc_arg_c(const void *z);
real_result mathc_arg_p(const void *z);
void *mathc_cminus_c(const void *z);
void *mathc_cminus_p(const void *z);
void *mathc_conj_c(const void *z);
void *mathc_conj_p(const void *z);
void *mathc_csqrt_c(const void *z);
void *mathc_csqrt_p(const void *z);
void *mathc_cexp_c(const void *z);
void *mathc_cexp_p(const void *z);
void *mathc_clog_c(const void *z);
void *mathc_clog_p(const void *z);

void *mathc_cplus_cc(const void *l, const void *r);
void *mathc_cplus_rc(double l, const void *r);
void *mathc_cplus_cr(const void *l, double r);
void *mathc_cplus_pp(const void *l, const void *r);
void *mathc_cplus_rp(double l, const void *r);
void *mathc_cplus_pr(const void *l, double r);
void *mathc_cminus_cc(const void *l, const void *r);
void *mathc_cminus_rc(double l, const void *r);
void *mathc_cminus_cr(const void *l, double r);
void *mathc_cminus_pp(const void *l, const void *r);
void *mathc_cminus_rp(double l, const void *r);
void *mathc_cminus_pr(const void *l, double r);
void *mathc_cmult_cc(const void *l, const void *r);
void *mathc_cmult_rc(double l, const void *r);
void *mathc_cmult_cr(const void *l, double r);
void *mathc_cmult_pp(const void *l, const void *r);
void *mathc_cmult_rp(double l, const void *r);
void *mathc_cmult_pr(const void *l, double r);
void *mathc_cdiv_cc(const void *l, const void *r);
void *mathc_cdiv_rc(double l, const void *r);
void *mathc_cdiv_cr(const void *l, double r);
void *mathc_cdiv_pp(const void *l, const void *r);
void *mathc_cdiv_rp(double l, const void *r);
void *mathc_cdiv_pr(const void *l, double r);
}
