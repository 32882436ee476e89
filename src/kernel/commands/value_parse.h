// The kernel's text-to-value reader: values typed by the user for change,
// force and when, and the foreign interface's value-from-text calls. The
// shared reader (shared/vreg/value_text.h) does the reading; here its
// messages go, each on a new line, to the result of the kernel's
// interpreter, the marked ones counted in command_error_count, and arrays
// of a character enumeration take their logic literals from the force
// translation table.
#pragma once
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// A new block of the type's byte size (at least 8 bytes; zeroed, then
// filled) read from *cursor, or null. The cursor moves past what was read.
// The caller frees the block with mem_free. The errors counted during the
// read are added to the count that stood before it.
void *kernel_parse_value(const char **cursor, const type_desc *type);

// A Verilog or VHDL number (sized and based Verilog literals, bit-string
// and based VHDL literals, plain digits of the base) at the width, or null;
// a new block the caller frees with mem_free.
vreg *parse_vl_number(const char *text, int width, int base);

// Per-kind readers of one token into a zeroed block: 1 or 0.
int parse_array_value(const char *token, void *block, const type_desc *type, int quoted);
int parse_enum_value(const char *token, void *block, const type_desc *type);
int parse_real_value(const char *token, void *block, const type_desc *type);
int parse_access_value(const char *token, void *block, const type_desc *type);
int parse_vl_reg_value(const char *token, void *block, const type_desc *type);
int parse_net_strength_value(const char *token, void *block, const type_desc *type);
int parse_vl_memelem_value(const char *token, void *block, const type_desc *type);
int parse_integer_value(const char *token, void *block, const type_desc *type);

// The same reading from the start of text with the messages held back, a
// net's value as one byte per bit: the generics' value reader (the
// elaboration reports a bad generic value in its own words).
void *kernel_parse_value_quiet(const char *text, const type_desc *type);
