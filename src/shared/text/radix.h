// Display radix codes and their names, shared by the kernel, the shell and
// the waveform log library.
#pragma once

enum radix_code {
    RADIX_SYMBOLIC    = 0,
    RADIX_DEFAULT     = 1,
    RADIX_BINARY      = 2,
    RADIX_OCTAL       = 8,
    RADIX_DECIMAL     = 10,   // also read as "signed"
    RADIX_HEXADECIMAL = 16,
    RADIX_ASCII       = 100,
    RADIX_UNSIGNED    = 110,
};

// Radix used where none is given; 0 at start, set by the kernel from its
// initialisation file and commands.
extern int default_radix;

// The number when it is 0, 2, 8, 10 or 16, else -1.
int radix_check(int number);
// radix_code or -1. A text starting with a digit is a code number;
// otherwise any prefix of a name, case ignored, in a fixed order.
int radix_from_name(const char *text);
// Name of the code, or "bad radix value".
const char *radix_name(int code);
// 2, 8, 10 (decimal and unsigned), 16, else 0.
int radix_base(int code);
// 'b', 'o', 'd', 'h', 'a', else 0.
char radix_letter(int code);
