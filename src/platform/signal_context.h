// The interrupted instruction pointer in a signal handler's context, so
// that break handling can keep its code patches clear of it.
#pragma once
#include <cstdint>

// The instruction pointer saved in the context argument of a handler
// installed with SA_SIGINFO (the third argument); null for a null context.
uint8_t *plat_signal_context_ip(void *ucontext);
