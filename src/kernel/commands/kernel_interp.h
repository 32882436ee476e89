// The kernel's one Tcl interpreter: its creation, the option-word routine
// the command handlers share, the evaluation that echoes results to the
// transcript, and the small commands of the interpreter itself (system,
// debug commands, stop, project selection, break, versions, unknown).
#pragma once
#include <tcl.h>

// The interpreter of the process; null until kernel_tcl_init has run.
extern Tcl_Interp *kernel_interp;
// The program name handed to Tcl_FindExecutable.
extern const char *kernel_argv0;

// Creates and prepares the interpreter, runs the initialisation script
// (may be null) and registers the kernel's commands. Never fails as a
// whole: problems are reported and creation goes on.
Tcl_Interp *kernel_tcl_init(const char *init_file);

// The option named by word among the names (without dashes) ending with a
// null: 0 when word is null or no option; the 1-based place of the first
// name the text after the dash prefixes, case ignored; -1 with the message
// in the result ("Expected option after '-'", "Unknown option: ...").
int tcl_get_option(Tcl_Interp *interp, const char *word, ...) __attribute__((sentinel));

// Evaluates a script (as a history event with record, else at global level
// with global, else in the current frame) and, while the echo flag is set,
// writes a non-empty result to the transcript: an error as "ERROR: %s\n",
// a result beginning with '{' one list element per line, any other as one
// line. The echo flag is set again after every evaluation.
int eval_and_echo(Tcl_Interp *interp, const char *script, int global, int record);
// Cleared by a when clause whose body fires, so the next evaluation does
// not echo.
extern int eval_echo_flag;

// What the interpreter's small commands ask of their neighbours.
struct interp_hooks_t {
    // The debug command text of tvr_kcmd.
    void (*kernel_debug_command)(const char *text);
    // Marks a break request for the design load in progress.
    void (*load_break)(void);
};
extern interp_hooks_t interp_hooks;
void interp_hooks_reset(void);

// tvr_kcmd's default receiver: debug commands are ignored until the
// command set that reads them is there.
void kernel_debug_command(const char *text);

// The kernel's unknown-command handler, registered as tvr_unknown and,
// after "rename unknown tcl_unknown", as unknown.
int tvr_unknown_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Commands of the interpreter itself.
int tvr_system_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_kcmd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_stop_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_SetCurrentProject_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_ClearCurrentProject_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_tarok_break_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tarokVersion_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// The kernel's version id (tarokId), which checkpoints carry.
const char *kernel_version_id(void);
int tarokId_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tarokDate_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tarokVersionString_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
