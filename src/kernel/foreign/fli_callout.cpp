// The one way into user code: every initialisation routine, process body
// and callback is called on a stack aligned to 16 bytes, since user code
// built by a plain C compiler assumes that alignment (its SSE spills fault
// without it) while process stacks and generated code do not keep it.
#include "kernel/foreign/fli_internal.h"

#include <cstdint>

namespace {
struct call_out_frame {
    void *function;
    void *argument[4];
};
}

// Copies four argument words below a 16-byte boundary and calls; the
// routine's own argument count does not matter under cdecl.
static void call_aligned(call_out_frame *frame)
{
    void *saved = nullptr;
    __asm__ volatile("movl %%esp, %%esi\n\t"
                     "andl $-16, %%esp\n\t"
                     "subl $16, %%esp\n\t"
                     "movl 4(%%edi), %%eax\n\t"
                     "movl %%eax, 0(%%esp)\n\t"
                     "movl 8(%%edi), %%eax\n\t"
                     "movl %%eax, 4(%%esp)\n\t"
                     "movl 12(%%edi), %%eax\n\t"
                     "movl %%eax, 8(%%esp)\n\t"
                     "movl 16(%%edi), %%eax\n\t"
                     "movl %%eax, 12(%%esp)\n\t"
                     "call *0(%%edi)\n\t"
                     "movl %%esi, %%esp\n\t"
                     : "+S"(saved), "+D"(frame)
                     :
                     : "eax", "ecx", "edx", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5",
                       "xmm6", "xmm7");
}

void fli_call_out1(void (*function)(void *), void *argument)
{
    call_out_frame f = {(void *)function, {argument, nullptr, nullptr, nullptr}};
    call_aligned(&f);
}

void fli_call_out4(void *function, void *a, void *b, void *c, void *d)
{
    call_out_frame f = {function, {a, b, c, d}};
    call_aligned(&f);
}
