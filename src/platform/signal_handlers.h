// Signal handlers of the kernel: installed with the signal's number, the
// fault's details and no blocking of the same signal while it is handled
// (the handler may leave by a jump). Broken pipes are ignored, so a failed
// write to a closed link is an error return, not an end.
#pragma once

// Signal numbers as the kernel's handler sees them.
enum {
    PLAT_SIGINT = 2,
    PLAT_SIGILL = 4,
    PLAT_SIGFPE = 8,
    PLAT_SIGSEGV = 11,
};

typedef void (*plat_signal_fn)(int signal);

// Installs fn for signal; 0 on success.
int plat_signal_install(int signal, plat_signal_fn fn);
// Gives the signal back to the system's default action.
void plat_signal_default(int signal);
// Ignores SIGPIPE.
void plat_signal_ignore_pipe();
// Sends signal to the calling process.
void plat_signal_raise(int signal);
