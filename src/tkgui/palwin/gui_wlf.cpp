#include "tkgui/palwin/gui_wlf.h"

#include "tkgui/palwin/gui_control_vars.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/wlf/wlf_internal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static int fatal_number = 0;

// The scripts' close-down may end the process itself (the console's quit
// does, with 0): it still ends with the fatal error's number.
static void exit_with_fatal_number(ClientData)
{
    exit(fatal_number);
}

void gui_wlf_fatal(int number, const char *message)
{
    fprintf(stderr, "\nFatal WLF Error (%d): %s\n", number, message ? message : "(null)");
    fflush(stderr);
    fatal_number = number;
    Tcl_SetExitProc(exit_with_fatal_number);
    if (gui_main_interp)
        Tcl_EvalEx(gui_main_interp, "really_quit -f -code 2", -1, TCL_EVAL_GLOBAL);
    exit(number);
}

void gui_wlf_install()
{
    wlf_hooks.fatal = gui_wlf_fatal;
    // Value equality in the log library follows the shell's X-matching flags.
    wlf_hooks.stdlogic_x_matches_anything = &gui_stdlogic_x_matches_anything;
    wlf_hooks.vlog_x_matches_anything = &gui_vlog_x_matches_anything;
}

void gui_append_wlf_error(Tcl_Interp *interp)
{
    std::string text = "WLF Error (" + std::to_string(wlfErrorNum()) + "): " + wlfErrorMsg();
    Tcl_AppendResult(interp, text.c_str(), (char *)nullptr);
    wlfiClearError();
}
