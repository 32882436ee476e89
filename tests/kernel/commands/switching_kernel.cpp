// The kernel program with the power and toggle front ends registered in
// its interpreter as "power" and "toggle" (the kernel program itself
// registers neither), for the tests of their commands over a design.
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/switching.h"
#include "kernel/tarok/kernel_main.h"

extern const char *kernel_argv0;

static void (*kernel_memory_block)(void);

// Runs once the interpreter exists, before any design loads.
static void register_front_ends(void)
{
    Tcl_CreateCommand(kernel_interp, "power", power_command, nullptr, nullptr);
    Tcl_CreateCommand(kernel_interp, "toggle", toggle_command, nullptr, nullptr);
    kernel_memory_block();
}

int main(int argc, char **argv)
{
    kernel_argv0 = argv[0];
    startup_hooks_reset();
    kernel_memory_block = startup_hooks.initial_memory_block;
    startup_hooks.initial_memory_block = register_front_ends;
    return program_entry(argc, argv);
}
