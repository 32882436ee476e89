/*
 * Writes the Tcl commands that bring a session back after a restart, and carries out the
 * checkpoint and restore commands through replaceable function tables. Each table starts as a copy
 * of a constant default and its reset function copies that default back, so the tables hold
 * callable routines before anything is installed. The two commands turn the 0 or 1 of the routine
 * they call into TCL_OK or TCL_ERROR.
 */
#include "kernel/commands/restart_replay.h"

#include "kernel/commands/ckpt_foreign.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/when.h"
#include "kernel/load/hier/hier.h"

restart_options_t restart_options = {0, 0, 0, 0};

static void no_commands(Tcl_DString *) {}
static void nothing_to_reset(void) {}

static const design_reset_hooks_t design_reset_defaults = {nothing_to_reset, nothing_to_reset};
design_reset_hooks_t design_reset_hooks = design_reset_defaults;
void design_reset_hooks_reset(void) { design_reset_hooks = design_reset_defaults; }

// Breakpoints list nothing by default, while the when clauses already go to when_list_commands.
static const restart_replay_hooks_t replay_defaults = {no_commands, when_list_commands};
restart_replay_hooks_t restart_replay_hooks = replay_defaults;
void restart_replay_hooks_reset(void) { restart_replay_hooks = replay_defaults; }

void restart_replay_script(Tcl_DString *script, int keep_breakpoints)
{
    if (keep_breakpoints) {
        restart_replay_hooks.bp_list_commands(script);
        restart_replay_hooks.when_list_commands(script);
    }
    Tcl_DStringAppend(script, "SetEnvironment ", -1);
    if (current_environment) {
        Tcl_DString path;
        Tcl_DStringInit(&path);
        // The path is quoted as one list element in a string of its own, then copied. A path such
        // as /top/gen[0] goes out as {/top/gen[0]}; unquoted, Tcl would run the bracketed index as
        // a command.
        Tcl_DStringAppendElement(&path, hier_full_path(current_environment, nullptr, 0));
        Tcl_DStringAppend(script, Tcl_DStringValue(&path), Tcl_DStringLength(&path));
        Tcl_DStringFree(&path);
    }
    Tcl_DStringAppend(script, "\n", 1);
}

// ------------------------------------------------------------ checkpoints

static void keep_no_name(const char *) {}

// NOT-BUILT in programs without the checkpoint library: the writer's
// warning about foreign architectures still comes first.
static int ckpt_write_not_built(Tcl_Interp *interp, const char *)
{
    ckpt_warn_missing_foreign_callbacks();
    Tcl_SetResult(interp, const_cast<char *>("checkpoint: the checkpoint writer (ckpt_write) is not built"),
                  TCL_STATIC);
    return 1;
}
static int ckpt_restore_not_built(Tcl_Interp *interp, const char *)
{
    Tcl_SetResult(interp, const_cast<char *>("restore: the checkpoint reader (ckpt_restore) is not built"),
                  TCL_STATIC);
    return 1;
}

static const checkpoint_hooks_t checkpoint_defaults = {keep_no_name, ckpt_write_not_built, ckpt_restore_not_built};
checkpoint_hooks_t checkpoint_hooks = checkpoint_defaults;
void checkpoint_hooks_reset(void) { checkpoint_hooks = checkpoint_defaults; }

// An aborted checkpoint is an error, so that a macro does not go on as if
// the file had been written; the writer's messages are in the transcript.
int checkpoint_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    const char *file = argc > 1 ? argv[1] : "";
    // Without an argument the name set earlier stays in force, and the writer is handed an empty
    // string.
    if (argc > 1)
        checkpoint_hooks.ckpt_set_filename(file);
    Tcl_ResetResult(interp);
    return checkpoint_hooks.ckpt_write(interp, file) ? TCL_ERROR : TCL_OK;
}

// A refused restore is an error with the reader's message.
int restore_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    // A missing or empty name is refused before the reader is called; the result was just cleared,
    // so this error carries no text.
    if (argc < 2 || !argv[1][0])
        return TCL_ERROR;
    return checkpoint_hooks.ckpt_restore(interp, argv[1]) ? TCL_ERROR : TCL_OK;
}
