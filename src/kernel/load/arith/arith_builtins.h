// Arithmetic built-ins that generated code calls: real arithmetic and
// comparisons, the VHDL integer operators with their run-time errors, the
// Verilog 32-bit multiply, divide and remainder, conversions, and the
// 64-bit products and quotients. Reals and 64-bit values cross the call as
// two words, low first; real results come back as their bit pattern in
// EDX:EAX.
#pragma once
#include <cstdint>

// The result of the last real built-in.
extern uint64_t real_result;
extern "C" uint64_t set_real_result(uint32_t lo, uint32_t hi);

extern "C" {
uint64_t tarok_fadd(double x, double y);
uint64_t tarok_fsub(double x, double y);
uint64_t tarok_fmult(double x, double y);
uint64_t tarok_fdiv(double x, double y);
uint64_t tarok_fexp(double x, int32_t n);
uint64_t tarok_fneg(double x);
uint64_t tarok_fabs(double x);
int32_t  tarok_flt(double x, double y);
int32_t  tarok_fleq(double x, double y);
int32_t  tarok_fgt(double x, double y);
int32_t  tarok_fgeq(double x, double y);
int32_t  tarok_feq(double x, double y);
int32_t  tarok_fneq(double x, double y);
uint64_t tarok_int_to_real(int32_t v);
int32_t  tarok_real_to_int(double x);

int32_t tarok_mult(int32_t a, int32_t b);
int32_t tarok_div(int32_t a, int32_t b);
int32_t tarok_rem(int32_t a, int32_t b);
int32_t tarok_mod(int32_t a, int32_t b);
int32_t tarok_exp(int32_t a, int32_t n);

int32_t  vl_mult(int32_t a, int32_t b);
uint32_t vl_umult(uint32_t a, uint32_t b);
int32_t  vl_div(int32_t a, int32_t b);
uint32_t vl_udiv(uint32_t a, uint32_t b);
int32_t  vl_rem(int32_t a, int32_t b);
uint32_t vl_urem(uint32_t a, uint32_t b);

uint64_t tarok_mult64_32(uint32_t lo, int32_t hi, int32_t b);
uint64_t tarok_mult32_64(int32_t a, uint32_t lo, int32_t hi);
uint64_t tarok_div64_32(uint32_t lo, int32_t hi, int32_t b);
uint64_t tarok_div64_return_32(uint32_t alo, int32_t ahi, uint32_t blo, int32_t bhi);
uint64_t tarok_int64_to_real(uint32_t lo, int32_t hi);
uint64_t tarok_real_to_int64(double x);
}
