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

#include "platform/signal_handlers.h"

// What the system says about a fault becomes the kernel's fault code.
TEST(SignalContext, FaultCodesOfSignals)
{
    struct Row {
        int signal, detail;
        uint32_t code;
    } rows[] = {
        {SIGSEGV, SEGV_MAPERR, PLAT_FAULT_ACCESS_VIOLATION}, {SIGSEGV, SEGV_ACCERR, PLAT_FAULT_ACCESS_VIOLATION},
        {SIGBUS, BUS_ADRALN, PLAT_FAULT_MISALIGNMENT},       {SIGBUS, BUS_ADRERR, PLAT_FAULT_ACCESS_VIOLATION},
        {SIGFPE, FPE_INTDIV, PLAT_FAULT_INT_DIVIDE},         {SIGFPE, FPE_INTOVF, PLAT_FAULT_INT_OVERFLOW},
        {SIGFPE, FPE_FLTDIV, PLAT_FAULT_FLT_DIVIDE},         {SIGFPE, FPE_FLTOVF, PLAT_FAULT_FLT_OVERFLOW},
        {SIGFPE, FPE_FLTUND, PLAT_FAULT_FLT_UNDERFLOW},      {SIGFPE, FPE_FLTRES, PLAT_FAULT_FLT_INEXACT},
        {SIGFPE, FPE_FLTINV, PLAT_FAULT_FLT_INVALID},        {SIGFPE, SI_USER, PLAT_FAULT_FLT_INVALID},
    };
    for (const Row &r : rows)
        EXPECT_EQ(plat_fault_code(r.signal, r.detail), r.code) << r.signal << " " << r.detail;
}
