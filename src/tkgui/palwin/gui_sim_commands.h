// The shell's simulator commands: the tokenizer gettok, Verilog escaped
// names, path leaves, time and 64-bit conversions, the initialisation-file
// readers, checkpoints, the command interrupt, and the commands and
// variable traces that follow the current context of the datasets; the
// shared argument helpers of the shell's commands.
#pragma once
#include <cstdio>
#include <tcl.h>

// The dataset layer as these commands see it. Every entry has a default;
// those of a layer not built yet fail with "<routine>: routine not built".
struct gui_dataset_hooks_rec {
    // CurrentContextDu's answer for the current context.
    int (*current_context_du)(Tcl_Interp *interp);
    // guiShow's listing, recursive when all is set; path may be null.
    int (*show)(Tcl_Interp *interp, int all, const char *path);
    // Refreshes the live dataset's region named by path from the kernel.
    int (*context_changed)(Tcl_Interp *interp, const char *path);
    // The full path of the current dataset's current context into path.
    int (*current_context_path)(Tcl_Interp *interp, Tcl_DString *path);
    // Writes the definitions of every virtual object to the file.
    int (*write_virtuals)(Tcl_Interp *interp, FILE *file);
    // Frees the log library's table of type descriptors.
    void (*cleanup_types)();
    // Traces of CurrentContext (element = dataset name) and
    // CurrentContextId (element null): read sets or unsets the variable,
    // write checks and applies its value; an error leaves its message.
    int (*context_read)(Tcl_Interp *interp, const char *element);
    int (*context_write)(Tcl_Interp *interp, const char *element, const char *value);
};
extern gui_dataset_hooks_rec gui_dataset_hooks;
void gui_dataset_hooks_reset();

// The shell's path separator character and default radix code.
extern char gui_path_separator;
extern int  gui_default_radix;

// 0 on a match or no option, 1 on an error (message in interp). When the
// first word begins with "-", it is matched without its dash as a prefix
// against the names (null-ended list) in order; a match is consumed and its
// position (from 1) stored, else *position is 0.
int gui_match_option(Tcl_Interp *interp, int *objc, Tcl_Obj *const **objv, int *position,
                     const char *const names[]);
// 0 with the whole decimal integer in *value, 1 with a message.
int gui_get_number_arg(Tcl_Interp *interp, const char *text, int *value);
// 1 when a word begins with the first length characters of word (all of
// it when length <= 0); the word after it goes into buffer (size bytes,
// empty when none) when buffer is not null.
int gui_option_value(const char *word, int length, int objc, Tcl_Obj *const objv[], char *buffer, int size);

// The path without its last element (escaped names kept whole).
void gui_remove_leaf(const char *path, char separator, Tcl_DString *out);

// Registers the commands in main (gettok and convertVlogExtId in user
// too) and the CurrentContext traces.
void gui_sim_commands_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp);
