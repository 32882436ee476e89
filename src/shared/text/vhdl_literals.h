// Scanners for VHDL literals read at run time: string literals, extended
// identifiers, abstract (decimal and based) literals and bit strings, with
// the conversions of their digits to integers and reals.
//
// Every scanner reads from a text cursor and a count of the characters
// still available, both passed by address and advanced; a character read
// too far is pushed back. Results point into a process-wide literal buffer
// and stay valid until the next scan. Errors go through rt_report, unless
// the quiet flag is set, and always clear the caller's success flag.
#pragma once
#include <cstdint>

// Contents of a string literal whose opening quote has been read; two
// quotes in a row stand for one.
const char *scan_string_literal(int quote, int *count, const char **cursor, int *success);
// An extended identifier whose opening backslash has been read, returned
// with both backslashes. keep_doubled keeps "\\" inside as two characters.
const char *scan_extended_identifier(int *count, const char **cursor, int *success,
                                     int keep_doubled);
// A word up to white space, returned as an extended identifier.
const char *scan_extended_word(int *count, const char **cursor, int *success);
// 1 when the literal is real (stored in *real_dest), 0 when it is an
// integer (stored in *int_dest).
int scan_abstract_literal(double *real_dest, int32_t *int_dest, int *count,
                          const char **cursor, int *success, int quiet, int allow_based);
// A bit string after its base letter and opening quote, as a text of "0"
// and "1". The base letter (B, O or X, either case) must be the first
// character of the literal buffer: see literal_buffer_start.
const char *scan_bit_string(int quote, int *count, const char **cursor, int *success);

// Empties the literal buffer and puts c (when not 0) first.
void literal_buffer_start(char c);
const char *literal_buffer_text();
// Set by scan_abstract_literal when the literal starts with "-"; lets
// digits_to_int accept 2147483648.
extern int literal_negative;

// Appends a run of digits to the literal buffer. Returns 1 when a decimal
// point was seen; *ended_with_digit tells whether the run ended in a digit.
int scan_digit_run(int *count, const char **cursor, int hex_allowed, int *success, int quiet,
                   int *ended_with_digit);
int digit_value(int c, int base, int *success, int quiet);
int32_t digits_to_int(const char *text, int base, int *success, int quiet);
// base_text and exponent may be null (base 10, no exponent).
int32_t based_to_integer(const char *base_text, const char *digits, const char *exponent,
                         int *success, int quiet);
double digits_to_real(const char *text, int base, int *success, int quiet);
double based_to_real(const char *base_text, const char *digits, const char *exponent,
                     int *success, int quiet);
