#include "platform/exec_memory.h"
#include "platform/signal_context.h"

#include <gtest/gtest.h>
#include <csignal>
#include <cstring>

static uint8_t *seen_ip;
static void on_trap(int, siginfo_t *, void *uc) { seen_ip = plat_signal_context_ip(uc); }

TEST(SignalContext, GivesTheInterruptedInstructionPointer)
{
    // int3 ; ret: the trap reports the address after the int3.
    static const unsigned char code[] = {0xCC, 0xC3};
    uint8_t *mem = static_cast<uint8_t *>(plat_exec_alloc(sizeof code));
    ASSERT_NE(mem, nullptr);
    std::memcpy(mem, code, sizeof code);
    struct sigaction sa {}, old {};
    sa.sa_sigaction = on_trap;
    sa.sa_flags = SA_SIGINFO;
    sigaction(SIGTRAP, &sa, &old);
    reinterpret_cast<void (*)()>(mem)();
    sigaction(SIGTRAP, &old, nullptr);
    EXPECT_EQ(seen_ip, mem + 1);
    EXPECT_EQ(plat_signal_context_ip(nullptr), nullptr);
    plat_exec_free(mem, sizeof code);
}
