// Reading reals under the C numeric locale.
//
// Tk and user code may switch the process locale to one whose decimal
// separator is a comma; numbers in commands, files and values always use a
// period, so every real the suite reads from text goes through here.
#pragma once

// strtod with the C numeric locale, whatever the process locale is.
double c_strtod(const char *text, char **end);
