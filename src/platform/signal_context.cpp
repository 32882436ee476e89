/*
 * Reads the saved EIP slot of a handler's ucontext_t, which ties it to 32-bit x86.
 */
#include "platform/signal_context.h"

#include <signal.h>
#include <ucontext.h>

uint8_t *plat_signal_context_ip(void *ucontext)
{
    if (!ucontext)
        return nullptr;
    const ucontext_t *uc = static_cast<const ucontext_t *>(ucontext);
    return reinterpret_cast<uint8_t *>(uc->uc_mcontext.gregs[REG_EIP]);
}
