// The SDF scanner: turns the text of one file into tokens (sdf_tokens.h),
// counting lines in sdf_state.line. It reads through an input routine into
// a buffer of 16384 bytes, at most 8192 bytes a read, and doubles the
// buffer when a token does not fit.
#pragma once

// A token's value: numbers for NUMBER and DNUMBER (integer saturated at
// INT_MAX, number exact), the edge code or constant bit in integer, the
// interned text of QSTRING and IDENTIFIER.
struct sdf_token_value {
    double      number;
    int         integer;
    const char *text;
};

// Reads up to max bytes into buf; the count read, 0 at the end.
typedef int (*sdf_input_fn)(char *buf, int max);

constexpr int SDF_SCAN_BUFFER = 16384;
constexpr int SDF_SCAN_READ   = 8192;

// Starts (or restarts) the scanner on a new input.
void sdf_scanner_start(sdf_input_fn input);

// The next token's code; its value in *value.
int sdf_scan(sdf_token_value *value);

// The text of the token last returned (not terminated) and its length.
const char *sdf_token_text(int *length);

// The scanner's buffer size now (grows for long tokens).
int sdf_scanner_buffer_size();
