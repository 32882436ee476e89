// The kernel program with the run-time checks' command: the kernel keeps
// check out of its command set, so this test program offers it as a
// static package that a session's initialisation script loads
// ("load {} Checks"), and otherwise runs as the kernel program does.
#include <tcl.h>

#include "kernel/commands/checks.h"
#include "kernel/tarok/kernel_main.h"

extern const char *kernel_argv0;

static int Checks_Init(Tcl_Interp *interp)
{
    Tcl_CreateCommand(interp, "check", check_command, nullptr, nullptr);
    return TCL_OK;
}

int main(int argc, char **argv)
{
    kernel_argv0 = argv[0];
    Tcl_StaticPackage(nullptr, "Checks", Checks_Init, nullptr);
    return program_entry(argc, argv);
}
