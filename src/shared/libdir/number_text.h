// 32-bit number texts: digit runs in a base, and integers written plainly
// or in the based form base#digits# ("16#1F#" is 31). Values wrap around
// instead of being checked for overflow.
#pragma once

// Accumulates the characters whose digit value (0-9, A-F and a-f for 10 to
// 15) is below base into *dest. Returns the position after the digits; any
// other character, the terminating zero included, ends them.
const char *scan_digits_base(const char *text, int *dest, int base);
// An optional "-", then either a run of digits and hexadecimal letters
// ending in "#" (the base, read in decimal) followed by digits of that base
// and an optional closing "#", or digits of the default base. Returns the
// position after the number. A base outside 2..16 is no number: *dest is 0
// and the position returned is text itself.
const char *scan_based_integer(const char *text, int *dest, int default_base);
// 1 when the whole text is one number read by scan_based_integer in base 10.
int is_decimal_int(const char *text, int *dest);
