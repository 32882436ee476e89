/*
 * Routes signals through two entry points: dispatch finds a handler by signal number in a table,
 * and fault_dispatch turns processor faults into PLAT_FAULT codes for one shared handler. Both
 * kinds of installation set the system's single action for a signal, so the later one wins. With
 * SA_NODEFER handlers can nest, which is why the interrupted address is saved and restored around
 * the call.
 */
#include "platform/signal_handlers.h"
#include "platform/signal_context.h"

#include <csignal>
#include <cstring>

// Indexed by signal number: 1 to 64 are usable and slot 0 stays empty.
static plat_signal_fn handlers[65];
static plat_fault_fn  fault_handler;
// The instruction the signal being handled interrupted; a signal that
// comes while one is handled keeps the outer one's for after it.
static uint8_t *volatile interrupted_ip;

static void dispatch(int signal, siginfo_t *, void *context)
{
    uint8_t *outer = interrupted_ip;
    interrupted_ip = plat_signal_context_ip(context);
    if (signal > 0 && signal < 65 && handlers[signal])
        handlers[signal](signal);
    interrupted_ip = outer;
}

uint8_t *plat_signal_interrupted_ip() { return interrupted_ip; }

int plat_signal_install(int signal, plat_signal_fn fn)
{
    if (signal <= 0 || signal >= 65)
        return -1;
    // Stored before sigaction, so a signal that arrives right after installation finds its
    // handler.
    handlers[signal] = fn;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = dispatch;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    return sigaction(signal, &action, nullptr);
}

// The table entry stays, but the system no longer calls dispatch for this signal.
void plat_signal_default(int signal)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigaction(signal, &action, nullptr);
}

void plat_signal_ignore_pipe()
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &action, nullptr);
}

void plat_signal_raise(int signal)
{
    raise(signal);
}

// detail is the si_code of the signal. SIGFPE with FPE_INTDIV gives PLAT_FAULT_INT_DIVIDE, while a
// SIGFPE sent by a process matches no case and gives PLAT_FAULT_FLT_INVALID.
uint32_t plat_fault_code(int signal, int detail)
{
    if (signal == SIGFPE) {
        switch (detail) {
        case FPE_INTDIV: return PLAT_FAULT_INT_DIVIDE;
        case FPE_INTOVF: return PLAT_FAULT_INT_OVERFLOW;
        case FPE_FLTDIV: return PLAT_FAULT_FLT_DIVIDE;
        case FPE_FLTOVF: return PLAT_FAULT_FLT_OVERFLOW;
        case FPE_FLTUND: return PLAT_FAULT_FLT_UNDERFLOW;
        case FPE_FLTRES: return PLAT_FAULT_FLT_INEXACT;
        case FPE_FLTSUB: return PLAT_FAULT_ARRAY_BOUNDS;
        default:         return PLAT_FAULT_FLT_INVALID;
        }
    }
    // Detail numbers are reused from signal to signal, so they mean something only together with
    // the signal.
    if (signal == SIGBUS && detail == BUS_ADRALN)
        return PLAT_FAULT_MISALIGNMENT;
    return PLAT_FAULT_ACCESS_VIOLATION;
}

static void fault_dispatch(int signal, siginfo_t *info, void *)
{
    int detail = info ? info->si_code : SI_USER;
    // Codes of 0 and below say that a process sent the signal.
    if (fault_handler)
        fault_handler(signal, plat_fault_code(signal, detail), detail <= 0);
}

int plat_fault_install(plat_fault_fn fn)
{
    fault_handler = fn;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = fault_dispatch;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    static const int faults[] = {SIGSEGV, SIGBUS, SIGFPE};
    // Results are or-ed: one failure makes the answer nonzero, while the signals that succeeded
    // stay installed.
    int rc = 0;
    for (int signal : faults)
        rc |= sigaction(signal, &action, nullptr);
    return rc;
}
