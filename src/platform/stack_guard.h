// A clear end for a stack that overflows: generated process code runs on
// the kernel's own stack, whose overflow would otherwise end the program
// with a bare segmentation fault.
#pragma once

// Once per process: a fault at the end of the main thread's stack writes
// the message and a newline to standard error and ends the program with
// the exit code; any other fault ends it as before. Returns 0 when the
// guard could not be set up. In the sanitizer build the sanitizer's own
// report stands instead, and nothing is installed.
int plat_stack_overflow_report(const char *message, int exit_code);
