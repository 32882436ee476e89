// The complete command set of the kernel interpreter, one row per name in
// the order of the Parts that specify them. A row whose handler is not
// built yet stays unregistered, so its name reaches unknown and fails.
#pragma once
#include <tcl.h>

struct kernel_command {
    const char     *name;
    const char     *part;          // the owning Part's number, e.g. "7.102"
    Tcl_CmdProc    *proc;          // string handler, or null
    Tcl_ObjCmdProc *obj_proc;      // object handler (commands of other layers), or null
    int             registered_by; // 0: kernel_tcl_init; else registered elsewhere (below)
};

// Where a row is registered when not by kernel_tcl_init.
enum {
    REG_TCL_INIT = 0,      // kernel_tcl_init
    REG_UNKNOWN = 1,       // tarok_tcl_init after renaming Tcl's unknown
    REG_LINK = 2,          // the link's initialisation
    REG_SHM = 3,           // the shared-memory channel's initialisation
    REG_FIRST_REQUEST = 4, // the first front-end request
    REG_PROGRAM = 5,       // the program's start-up (commands of the start-up layer)
};

extern kernel_command kernel_commands[];
extern const int kernel_command_count;

// Registers every built row that kernel_tcl_init registers.
void register_kernel_commands(Tcl_Interp *interp);
// The row of a name, or null.
kernel_command *kernel_command_find(const char *name);
// Switches a row on with its handler (the Part that builds it calls this
// before kernel_tcl_init).
void kernel_command_enable(const char *name, Tcl_CmdProc *proc);
void kernel_command_enable_obj(const char *name, Tcl_ObjCmdProc *proc);
