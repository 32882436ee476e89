// Values of a given type read from text, as a user types them for a
// signal or a constant: VHDL integers, reals, times, enumeration literals,
// access values and character arrays, and Verilog vectors, nets and memory
// words written as Verilog or VHDL numeric literals.
//
// Every problem is reported as one line (value_text_hooks.report: by
// default on standard error, counted in scan_error_count); the reader then
// answers no value.
#pragma once
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// Set while a caller that reports failures in its own words reads: the
// messages are only counted.
extern int value_text_quiet;

// Where the reader's messages go, and how an array of a character
// enumeration finds the literals of the logic values.
struct value_text_hook_set {
    // One message (without its line feed); counted is 0 for the digit
    // messages and "Error: expected value". Default: a line on standard
    // error (unless value_text_quiet), counted in scan_error_count.
    void (*report)(const char *text, int counted);
    // pos[0..3]: the positions that stand for 0, 1, Z and X among the
    // element type's literals (left 0 when none does). Default: the first
    // literal spelt as the value's name.
    void (*logic_positions)(const type_desc *elem, unsigned char pos[4]);
};
extern value_text_hook_set value_text_hooks;
void value_text_hooks_reset();

// A new value block of the type read from *text (the text pointer moves past
// the value), or null. For TD_NET the block holds one byte per bit (see
// vl_reg_to_net_bytes). The caller owns the block.
void *parse_typed_value(const char **text, const type_desc *type);
// A new value block of the type's byte size from the next token at the
// cursor, or null; the cursor moves past the token on success.
void *parse_value_text(const char **cursor, const type_desc *type);

// One byte per bit (0, 1, 2 for Z, 3 for X): each pair from the least
// significant, its most significant bit first.
unsigned char *vl_reg_to_net_bytes(const vreg *v, const type_desc *type);

// A new vreg of the default width read from a Verilog or VHDL literal, or
// null. A default base of 0 reads no unprefixed digits.
vreg *parse_verilog_literal(const char *token, int default_width, int default_base);

// Per-kind readers: 1 on success, 0 on failure.
int vl_reg_from_text(const char *token, vreg *dst, const type_desc *type);
int net_value_from_text(const char *token, vreg *dst, const type_desc *type);
int memelem_value_from_text(const char *token, void *dst, const type_desc *type);
int access_value_from_text(const char *token, void *dst);
int scan_int_sized(const char *token, void *dst, const type_desc *type);
int scan_real(const char *token, double *dst);
int array_value_from_text(const char *token, void *dst, const type_desc *type, int quoted);
int enum_value_from_text(const char *token, void *dst, const type_desc *type);
