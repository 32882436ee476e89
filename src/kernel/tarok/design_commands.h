// The kernel's design commands (LoadDesign, CloseDesign, restart) and the
// binding of the elaboration driver and the loader into the kernel program.
#pragma once

struct Tcl_Interp;

// A design-unit word taken apart.
struct design_unit_name {
    char library[1024];
    char primary[256];
    char secondary[256];
    int  has_secondary;
};
// 1 when the word names a unit.
int parse_design_unit(const char *word, design_unit_name *out);

// Reloads the loaded design after the restart clean-up; a Tcl status.
int restart_simulation(Tcl_Interp *interp);

// Sets the hooks that the driver and the loader fill in the kernel
// (refresh_context, the load abort, the regions of processes, the loader's
// restart resets, -quiet).
void design_commands_bind(void);
// design_commands_bind, then the commands' rows of the command table
// (before kernel_tcl_init registers the table).
void design_commands_register(void);
