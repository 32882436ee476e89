/*
 * Parses the words of the when and nowhen commands and hands what is left to the routines in
 * when_hooks, which start out as when_define and when_delete. A clause's label comes from the
 * option or else from a global Tcl variable.
 */
#include "kernel/commands/when_command.h"

#include <cstring>
#include <string>

#include "kernel/commands/when.h"
#include "kernel/load/hier/hier.h"

static const when_hooks_t when_defaults = {when_define, when_delete};
when_hooks_t when_hooks = when_defaults;
void when_hooks_reset(void) { when_hooks = when_defaults; }

int tvr_when_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // Without words the command lists the clauses, which needs no design.
    if (argc > 1 && !root_region) {
        Tcl_SetResult(interp, const_cast<char *>("No design loaded.  Cannot construct when command."), TCL_STATIC);
        return TCL_ERROR;
    }
    int first = 1;
    std::string label;
    int has_label = 0;
    if (argc > 2 && argv[1][0] == '-') {
        // Prefixes pass from two characters on: -l and -lab are accepted, a lone - and -labels are
        // not.
        size_t n = strlen(argv[1]);
        if (n < 2 || n > 6 || strncmp(argv[1], "-label", n) != 0) {
            Tcl_SetResult(interp, const_cast<char *>("bad option.  Usage:  when ?-label label? expr ?command_body?"),
                          TCL_STATIC);
            return TCL_ERROR;
        }
        label = argv[2];
        has_label = 1;
        first = 3;
    } else if (const char *v = Tcl_GetVar(interp, "tvr_command_label", TCL_GLOBAL_ONLY)) {
        label = v;
        has_label = 1;
        // Unset only after the copy, since v points at the variable's own value.
        Tcl_UnsetVar(interp, "tvr_command_label", TCL_GLOBAL_ONLY);
    }
    Tcl_ResetResult(interp);
    return when_hooks.when_define(interp, has_label ? label.c_str() : nullptr, argc - first, argv + first);
}

int tvr_nowhen_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    return when_hooks.when_delete(interp, argc - 1, argv + 1);
}
