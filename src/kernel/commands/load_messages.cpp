/*
 * Runs the hook lists for a completed load or restore, rereads kernel settings that are due, and
 * answers which source files match a name. Both completion commands share one guarded path and
 * return TCL_OK even after a fatal error in a hook; that failure is passed on through fatal_stop
 * and the transcript.
 */
#include "kernel/commands/load_messages.h"

#include <cstdio>
#include <vector>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/core/fail_guard.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/srcmap.h"

// Has the form fail_guard_try calls. Returning zero means the hooks ran to their end, so a nonzero
// result from the guard marks a fatal error.
static int call_hooks(void *list)
{
    cb_list_call(static_cast<cb_list *>(list));
    return 0;
}

// The hooks run under the fatal-error guard: a fatal error among them
// stops the runs that would follow instead of ending the kernel.
static void guarded_hooks(cb_list *list, const char *what)
{
    if (fail_guard_try(call_hooks, list) != 0) {
        transcript_printf("FATAL ERROR while evaluating %s call backs.\n", what);
        fatal_stop = 1;
    }
    fflush(transcript_stream);
}

int tvr_LoadCompleteMsg_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    guarded_hooks(&load_complete_hooks, "Load Complete");
    return TCL_OK;
}

int tvr_RestoreCompleteMsg_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    guarded_hooks(&restore_complete_hooks, "Restore Complete");
    return TCL_OK;
}

int tvr_ViewLogfile_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    if (kernel_settings_due) {
        read_kernel_settings();
        refresh_context();
    }
    return TCL_OK;
}

int tvr_FindFile_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (!root_region) {
        Tcl_SetResult(interp, const_cast<char *>("No design loaded!"), TCL_STATIC);
        return TCL_ERROR;
    }
    if (argc != 2) {
        Tcl_SetResult(interp, const_cast<char *>("usage: FindFile <filename>"), TCL_STATIC);
        return TCL_ERROR;
    }
    std::vector<char> names(65536, '\0');
    srcmap_match_files(argv[1], names.data(), (int)names.size());
    // TCL_VOLATILE makes Tcl copy the text, which is needed because the vector is freed on return.
    Tcl_SetResult(interp, names.data(), TCL_VOLATILE);
    return TCL_OK;
}
