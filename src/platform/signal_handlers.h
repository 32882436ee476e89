// Signal handlers of the kernel: installed with the signal's number, the
// fault's details and no blocking of the same signal while it is handled
// (the handler may leave by a jump). Broken pipes are ignored, so a failed
// write to a closed link is an error return, not an end.
#pragma once
#include <cstdint>

// Signal numbers as the kernel's handler sees them.
enum {
    PLAT_SIGINT = 2,
    PLAT_SIGILL = 4,
    PLAT_SIGFPE = 8,
    PLAT_SIGSEGV = 11,
};

typedef void (*plat_signal_fn)(int signal);

// Processor faults in the kernel's numbering of them: what the faulting
// instruction did, whichever signal the system gave for it.
enum : uint32_t {
    PLAT_FAULT_ACCESS_VIOLATION = 0xC0000005u,
    PLAT_FAULT_MISALIGNMENT     = 0x80000002u,
    PLAT_FAULT_BREAKPOINT       = 0x80000003u,
    PLAT_FAULT_SINGLE_STEP      = 0x80000004u,
    PLAT_FAULT_ARRAY_BOUNDS     = 0xC000008Cu,
    PLAT_FAULT_FLT_DENORMAL     = 0xC000008Du,
    PLAT_FAULT_FLT_DIVIDE       = 0xC000008Eu,
    PLAT_FAULT_FLT_INEXACT      = 0xC000008Fu,
    PLAT_FAULT_FLT_INVALID      = 0xC0000090u,
    PLAT_FAULT_FLT_OVERFLOW     = 0xC0000091u,
    PLAT_FAULT_FLT_STACK        = 0xC0000092u,
    PLAT_FAULT_FLT_UNDERFLOW    = 0xC0000093u,
    PLAT_FAULT_INT_DIVIDE       = 0xC0000094u,
    PLAT_FAULT_INT_OVERFLOW     = 0xC0000095u,
    PLAT_FAULT_PRIVILEGED       = 0xC0000096u,
};

// A fault handler: the signal, the fault's code and whether another
// process sent the signal (then no instruction failed and returning goes
// on after the point it interrupted). After a real fault, returning runs
// the faulting instruction again.
typedef void (*plat_fault_fn)(int signal, uint32_t code, int sent);

// Installs fn for the processor faults: SIGSEGV and SIGBUS, SIGFPE.
// 0 on success.
int plat_fault_install(plat_fault_fn fn);
// The fault code of a signal and its detail code (exposed for tests).
uint32_t plat_fault_code(int signal, int detail);

// Installs fn for signal; 0 on success.
int plat_signal_install(int signal, plat_signal_fn fn);
// Inside a handler installed with plat_signal_install: the instruction the
// signal interrupted; of no meaning outside one.
uint8_t *plat_signal_interrupted_ip();
// Gives the signal back to the system's default action.
void plat_signal_default(int signal);
// Ignores SIGPIPE.
void plat_signal_ignore_pipe();
// Sends signal to the calling process.
void plat_signal_raise(int signal);
