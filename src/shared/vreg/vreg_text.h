// Text forms of Verilog vectors: radix text out, literal digits in.
#pragma once
#include <cstddef>
#include "shared/vreg/vreg.h"

// Text of the value by format letter (b o h x d s u a, either case) in a
// shared buffer that the next call overwrites; null for another letter.
// flag 0 pads decimal text to the type's field width and shows NUL
// characters of the text form as blanks; non-zero does neither.
const char *vl_reg_to_radix_string(const vreg *v, const type_desc *t, int letter, int flag);

// Allocation function of make_vreg: must return zeroed storage.
typedef void *(*vreg_alloc_fn)(size_t size);

// A new vreg of the width from the digit part of a Verilog literal in base
// 2, 8, 10 or 16 (x, z and ? digits give X and Z bits, _ is skipped).
vreg *make_vreg(const char *digits, int32_t width, int base, vreg_alloc_fn alloc);
