// Argument files (-f, -file): words read from a file, with comments,
// quotes, backslashes and braced words, spliced into the command line.
#pragma once
#include <cstdio>

struct Tcl_Interp;
struct Tcl_Obj;

// Expands every "-f <file>" and "-file <file>" in place; files may name
// further files. 0, or print_usage(1) after an error (a file that cannot be
// read, an unterminated comment, a file that includes itself).
int scan_arg_files(int *argc, char ***argv);
// Reads the file once into one block of NUL-separated words (*words, on the
// process heap; null when there are none). Returns the word count; errors
// are printed and counted in arg_file_errors.
int read_arg_file(const char *name, char **words);
extern int arg_file_errors;
// Tcl command "ScanArgFile file": the file's words as a list.
int ScanArgFile(void *client_data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
