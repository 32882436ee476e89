/*
 * Ends the simulation on command: the options are parsed, an error code is kept in a global, and
 * the quit state is set. The parser runs as the body behind the quit intercepts, and a second
 * command reads the global back as text.
 */
#include "kernel/commands/quit_command.h"

#include <cstdio>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"

int kernel_error_code = 0;

static int quit_body(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        int option = tcl_get_option(interp, word, "force", "code", nullptr);
        if (option < 0)
            break;
        // Option 1 is force, accepted with no further effect; 2 is code, which takes the next
        // word.
        if (option == 1)
            continue;
        if (option == 2) {
            int code = 0;
            if (i + 1 >= argc) {
                Tcl_SetResult(interp, const_cast<char *>("Missing argument for -code"), TCL_STATIC);
                break;
            }
            if (Tcl_GetInt(interp, argv[++i], &code) != TCL_OK)
                break;
            kernel_error_code = code;
            continue;
        }
        Tcl_AppendResult(interp, "Unknown option: ", word, nullptr);
        break;
    }
    // Each break above also arrives here: "-code x" still quits with TCL_OK and leaves the error
    // code unchanged.
    set_quit_state(1);
    return TCL_OK;
}

int tvr_quit_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return run_intercepted(&quit_intercepts, quit_body, data, interp, argc, argv);
}

int GetErrorCode_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    char text[16];
    snprintf(text, sizeof text, "%d", kernel_error_code);
    // TCL_VOLATILE makes Tcl copy the text, which lives on this stack frame.
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}
