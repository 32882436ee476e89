// EDIF parser: checks the token stream of one file against the netlist
// subset of EDIF 2 0 0 and builds the parse tree bottom-up, each form's
// record as soon as its closing parenthesis is read.
#pragma once
#include "edif/edif_tree.h"

#include <stddef.h>

// Parses text (the whole file); on success sets the tree root and answers
// 0. A syntax error writes its report to the first log and exits with 1.
int edif_parse(const char *text, size_t length);

// Reading a file form by form: each library's name is handed over once it
// is read, then each of its cells whole, then its end; designs whole. Only
// the tree of the form being read is kept, so memory follows the largest
// cell rather than the file. No tree root is set. The texts of names and
// strings are ended in place where they can be, so text is written and
// must stay while the design records are used; text[length] and the fifteen
// bytes after it must be zeros.
struct edif_form_sink {
    void (*library_begin)(ne_rec *name, int external);   // name: the nameDef's wrapper
    void (*cell)(ne_rec *cell);
    void (*library_end)();
    void (*design)(ne_rec *design);
};
int edif_parse_forms(char *text, size_t length, const edif_form_sink *sink);

