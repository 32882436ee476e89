// EDIF parser: checks the token stream of one file against the netlist
// subset of EDIF 2 0 0 and builds the parse tree bottom-up, each form's
// record as soon as its closing parenthesis is read.
#pragma once
#include <stddef.h>

// Parses text (the whole file); on success sets the tree root and answers
// 0. A syntax error writes its report to the first log and exits with 1.
int edif_parse(const char *text, size_t length);
