// The kernel program's entry.
#include "kernel/tarok/kernel_main.h"

extern const char *kernel_argv0;

int main(int argc, char **argv)
{
    kernel_argv0 = argv[0];
    return program_entry(argc, argv);
}
