// Reading reals under the C numeric locale.
//
// Tk and user code may switch the process locale to one whose decimal
// separator is a comma; numbers in commands, files and values always use a
// period, so every real the suite reads from text goes through here.
#pragma once

// strtod with the C numeric locale, whatever the process locale is.
double c_strtod(const char *text, char **end);
// A real in plain decimal syntax only (optional sign, digits, point,
// exponent), with the C numeric locale: "0x10" reads as 0, ending behind
// the "0", and "inf" or "nan" read as no number (0, *end = text).
double c_strtod_decimal(const char *text, char **end);
