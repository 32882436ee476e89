// Control variables: Tcl variables of the shell whose reads fetch a
// setting (from the kernel or the shell's own state) and whose writes check
// the value and pass it on; their mirrors in the user interpreter with its
// examine array; the table of the nine standard-logic values behind
// LogicStyleTable, ListTranslateTable and ForceTranslateTable.
#pragma once
#include <string>
#include <tcl.h>

enum { GUI_LOGIC_VALUES = 9 };

struct gui_logic_entry {
    const char *element;      // LOGIC_U ...
    char        character;    // one of "UX01ZWLH-"
    int         line_style;   // 0 solid, 1 dashed
    std::string colour;       // kept by name: the console has no main window
    int         level;        // 0, 1 or 2
    std::string list_words;   // a Tcl list of words
    std::string force_words;  // a Tcl list of words
};
extern gui_logic_entry gui_logic_table[GUI_LOGIC_VALUES];
void gui_logic_table_reset();

// The shell's run-state bits (nodesign 1, loading 2, ready 4, unloading 8,
// running 16) and its X-matching flags.
extern int gui_run_state;
extern int gui_stdlogic_x_matches_anything;
extern int gui_vlog_x_matches_anything;

// The kernel's value of a setting through its getter: TCL_OK with the
// answer in *value, else TCL_ERROR with "Error reading variable from
// kernel" in *value; the interpreter's result is kept.
int gui_kernel_get(Tcl_Interp *interp, const char *getter, std::string *value);
// Sends {setter value}; TCL_ERROR with the kernel's message (or "Bad
// value") in *message when refused.
int gui_kernel_set(Tcl_Interp *interp, const char *setter, const char *value, std::string *message);

// Installs the traces of main, the mirrors and examine array of user, and
// registers SyncForceTranslateTable.
void gui_control_vars_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp);
