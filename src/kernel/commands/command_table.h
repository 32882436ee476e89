// The complete command set of the kernel interpreter, one row per name in
// the order of their families. A row whose handler is not
// built yet stays unregistered, so its name reaches unknown and fails.
#pragma once
#include <tcl.h>

// The families of commands, in the table's order.
enum cmd_family {
    CF_STARTUP_SERVICES,
    CF_VERILOG_SERVICES,
    CF_FOREIGN_SERVICES,
    CF_INTERPRETER,
    CF_RUN_CONTROL,
    CF_INSPECTION,
    CF_SETTINGS,
    CF_TRANSCRIPT,
    CF_SHELL_MESSAGES,
    CF_TIME_ARGUMENTS,
    CF_DRIVERS,
    CF_BREAKPOINTS,
    CF_RPC_LINK,
    CF_SHARED_MEMORY,
    CF_RESTORE,
    CF_LOG_COMMANDS,
    CF_VALUE_LOGGING,
    CF_OBJECT_LOOKUP,
    CF_BROWSING,
    CF_PROCESS_QUERIES,
    CF_DATAFLOW,
    CF_FORCE,
    CF_PROFILER,
    CF_COVERAGE,
    CF_REPORTS,
};

struct kernel_command {
    const char     *name;
    int             family;        // the command family the row belongs to (cmd_family)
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
// Switches a row on with its handler (the layer that builds it calls this
// before kernel_tcl_init).
void kernel_command_enable(const char *name, Tcl_CmdProc *proc);
void kernel_command_enable_obj(const char *name, Tcl_ObjCmdProc *proc);
