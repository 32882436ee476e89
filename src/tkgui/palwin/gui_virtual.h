// The shell's virtual command: virtual signals, functions, regions and
// user-defined enumeration types over the log library's virtuals dataset,
// their listing, saving, hiding, logging and expansion, their re-creation
// across a kernel restart, and the substitution of Tcl variables in
// expression texts before the library parses them.
#pragma once
#include <cstdio>
#include <string>
#include <tcl.h>

struct type_desc;
struct WlfSymbol;

// One user-defined enumeration type, newest first.
struct gui_user_type {
    std::string    name;
    type_desc     *type;
    int            saved;
    gui_user_type *next;
};
gui_user_type *gui_user_types();
// The type of that name (case-sensitive); the library's lookup of casts.
const type_desc *gui_lookup_user_type(const char *name);
// An enumeration of the literals in order: kind 3, 0 to count - 1
// ascending, one byte per value below 256 literals, else four.
type_desc *gui_make_enum_type(int count, const char *const literals[]);

// Writes "virtual type { lit ...} name" for each user type whose name
// matches the pattern (all when only_unsaved is 0, else the unsaved ones),
// marking each saved; the number of lines written.
int virtual_save_definitions(FILE *stream, const char *pattern, int only_unsaved);
// Evaluates the definitions collected by "virtual restartPrepare 0".
int restartVirtual(Tcl_Interp *interp);

// The expression text with references to global Tcl variables replaced
// by their values: TCL_OK with the text in *out, or TCL_ERROR with the
// name not found in *missing (an array element as name(index)).
int gui_substitute_variables(Tcl_Interp *interp, const char *text, std::string *out, std::string *missing);

// The logging of a virtual object's inputs (and of plain signals) reaches
// the live log through these; each sets *count to the objects logged.
struct gui_virtual_log_hooks_rec {
    int (*log)(Tcl_Interp *interp, WlfSymbol *sym, int *count);
    int (*nolog)(Tcl_Interp *interp, WlfSymbol *sym, int *count);
};
extern gui_virtual_log_hooks_rec gui_virtual_log_hooks;

// Registers virtual in the main interpreter and installs the user types
// and the substitution in the log library.
void gui_virtual_register(Tcl_Interp *main_interp);
