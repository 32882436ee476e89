// The decision table for processor faults: which become the kernel's
// signal 11 or 8 and which are left to the system.
#include "kernel/commands/fe_link.h"

#include <cstdio>

fe_exception_decision kernel_exception_filter(uint32_t code)
{
    static constexpr struct {
        uint32_t first, last;
        int      decision, signal;
    } table[] = {
        {0xC0000005u, 0xC0000005u, FE_HANDLE, 11},    // access violation
        {0x80000002u, 0x80000002u, FE_HANDLE, 11},    // data-type misalignment
        {0xC000008Cu, 0xC000008Cu, FE_HANDLE, 11},    // array bounds exceeded
        {0xC000008Du, 0xC0000095u, FE_HANDLE, 8},     // floating-point and integer faults
        {0x80000003u, 0x80000004u, FE_PASS_ON, 0},    // breakpoint, single step
        {0xC0000025u, 0xC0000025u, FE_PASS_ON, 0},    // non-continuable exception
        {0xC0000096u, 0xC0000096u, FE_PASS_ON, 0},    // privileged instruction
    };
    for (const auto &row : table)
        if (code >= row.first && code <= row.last)
            return {row.decision, row.signal};
    fprintf(stderr, "Unknown exception: %d\n", static_cast<int>(code));
    return {FE_PASS_ON, 0};
}
