// 64-bit readers of integer texts in a given base, and of based integers
// ("16#FF#"), used by the command layer and the value readers.
#pragma once
#include <cstdint>

// Accumulates digits whose value is below base (0-9, A-F, a-f) into
// *dest; returns the position after them.
const char *scan_digits_base64(const char *text, uint64_t *dest, int base);
// An optional "-", digits in default_base; when "#" follows, the value
// read is the base of the digits after it (a closing "#" is skipped).
const char *scan_based_integer64(const char *text, int64_t *dest, int default_base);
// 1 when the whole text is a 64-bit decimal (or based) integer.
int is_decimal_number(const char *text, int64_t *dest);
// 1 when the whole text is a 32-bit integer in the base of default_radix
// (base 10 when that radix has no base).
int is_radix_number(const char *text, int32_t *dest);

// 32-bit based reader for whole-token checks: when the first run of digits
// ends in "#" it is the base, read in decimal; otherwise the digits are in
// default_base.
const char *scan_int32_based(const char *text, int32_t *dest, int default_base);
