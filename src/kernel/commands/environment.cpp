/*
 * Tcl commands that report and change the current region, show the working directory and project,
 * and take an exit request without acting on it. A change of region goes out through the change
 * hooks or through the process made current; the region variable is not assigned here. All of them
 * return TCL_OK, so a caller learns of a failed lookup or directory query from the result or the
 * state, not from the code.
 */
#include "kernel/commands/environment.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"

int GetEnvironment_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    if (current_environment)
        Tcl_SetResult(interp, const_cast<char *>(hier_full_path(current_environment, nullptr, 0)), TCL_VOLATILE);
    else
        Tcl_ResetResult(interp);
    return TCL_OK;
}

// A path that names nothing changes nothing; a path that names a process
// also makes that process the active one.
int SetEnvironment_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2 || !root_region)
        return TCL_OK;
    std::string text = argv[1];
    const char *p = text.c_str();
    process_rec *process = nullptr;
    // The result on entry is put back after the lookup, so that the hooks run with it and not with
    // text from the lookup.
    std::string saved = Tcl_GetStringResult(interp);
    hier_rec *region = parse_region_path(&p, &process, 1, 1);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(saved.c_str(), -1));
    if (process) {
        process_make_current(process);
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    // Naming the region that is already current calls no hook.
    if (region && region != current_environment)
        cb_list_call_arg(&env_change_hooks, region);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int tvr_where_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    char cwd[4096];
    std::string dir;
    if (getcwd(cwd, sizeof cwd))
        dir = cwd;
    else
        dir = std::string("(could not get cwd): ") + strerror(errno);
    const char *project = ini_file_in_use();
    Tcl_SetObjResult(interp, Tcl_ObjPrintf(" Current directory is: %s\n Project is: %s\n", dir.c_str(),
                                           project ? project : ""));
    return TCL_OK;
}

int exit_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_ResetResult(interp);
    return TCL_OK;
}
