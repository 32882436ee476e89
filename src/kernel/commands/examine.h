// The kernel's examine: the values of named objects as text.
#pragma once
#include <tcl.h>

// 1 while examine runs with -quiet: object lookup reports nothing.
extern int lookup_quiet;

// tvr_examine [options] name...: the list of the values of the names, by
// the radix options that precede each; -name gives {name value} pairs.
int tvr_examine_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
