/*
 * Turns a stack overflow into a message and a chosen exit code. The set-up call records the
 * calling thread's stack base and installs a SIGSEGV handler, which compares the faulting address
 * with that base.
 */
#include "platform/stack_guard.h"

#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#if !defined(TVR_SANITIZE)
static const char *overflow_message;
static int overflow_exit_code;
static uintptr_t stack_low;
// The handler runs here because an overflowed stack has no room for its frame.
static char alternate_stack[64 * 1024];

static void on_fault(int sig, siginfo_t *info, void *)
{
    // With stack_low 0xBF800000, addresses 0xBF7C0000 to 0xBF800FFF count as an overflow.
    uintptr_t a = (uintptr_t)info->si_addr;
    // The guard area below the lowest usable page, and the page itself.
    if (a + 256 * 1024 >= stack_low && a < stack_low + 4096) {
        ssize_t n = write(2, overflow_message, strlen(overflow_message));
        n = write(2, "\n", 1);
        (void)n;
        _exit(overflow_exit_code);
    }
    // Any other fault: the default action, at once.
    signal(sig, SIG_DFL);
    // SIGSEGV is blocked while its handler runs, so the raised signal takes effect on return.
    raise(sig);
}

// Keeps only the pointer, so message must outlive the call. After one success, later calls change
// nothing.
int plat_stack_overflow_report(const char *message, int exit_code)
{
    static int done = 0;
    if (done)
        return 1;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return 0;
    void *base;
    size_t size;
    int ok = pthread_attr_getstack(&attr, &base, &size) == 0;
    pthread_attr_destroy(&attr);
    if (!ok)
        return 0;
    stack_low = (uintptr_t)base;
    overflow_message = message;
    overflow_exit_code = exit_code;
    stack_t alt;
    alt.ss_sp = alternate_stack;
    alt.ss_size = sizeof alternate_stack;
    alt.ss_flags = 0;
    if (sigaltstack(&alt, nullptr) != 0)
        return 0;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = on_fault;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGSEGV, &sa, nullptr) != 0)
        return 0;
    done = 1;
    return 1;
}
#else
int plat_stack_overflow_report(const char *, int) { return 1; }
#endif
