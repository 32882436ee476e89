// The one way into user code: every initialisation routine, process body
// and callback is called on a stack aligned to 16 bytes, since user code
// built by a plain C compiler assumes that alignment (its SSE spills fault
// without it) while process stacks and generated code do not keep it.
#include "kernel/foreign/fli_internal.h"

#include "platform/exec_memory.h"

#include <cstdint>
#include <cstring>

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

// Foreign subprograms are called by compiled code directly, so each gets a
// stub that realigns the stack, copies the first 16 argument words of its
// caller and calls the routine; results (eax, edx, st0) pass through.
namespace {
const uint8_t thunk_code[] = {
    0x55,                          // push ebp
    0x89, 0xE5,                    // mov ebp, esp
    0x56,                          // push esi
    0x57,                          // push edi
    0x83, 0xE4, 0xF0,              // and esp, -16
    0x83, 0xEC, 0x40,              // sub esp, 64
    0x8D, 0x75, 0x08,              // lea esi, [ebp+8]
    0x89, 0xE7,                    // mov edi, esp
    0xB9, 0x10, 0x00, 0x00, 0x00,  // mov ecx, 16
    0xFC,                          // cld
    0xF3, 0xA5,                    // rep movsd
    0xB8, 0, 0, 0, 0,              // mov eax, routine
    0xFF, 0xD0,                    // call eax
    0x8D, 0x65, 0xF8,              // lea esp, [ebp-8]
    0x5F,                          // pop edi
    0x5E,                          // pop esi
    0x5D,                          // pop ebp
    0xC3,                          // ret
};
constexpr size_t THUNK_ROUTINE_AT = 25;
constexpr size_t THUNK_SIZE = 48;
static_assert(sizeof thunk_code <= THUNK_SIZE);

uint8_t *thunk_page;
size_t thunk_used;
size_t thunk_page_size;
}

void *fli_aligned_entry(void *routine)
{
    if (!routine)
        return nullptr;
    if (!thunk_page || thunk_used + THUNK_SIZE > thunk_page_size) {
        thunk_page_size = (size_t)plat_page_size();
        thunk_page = static_cast<uint8_t *>(plat_exec_alloc(thunk_page_size));
        thunk_used = 0;
        if (!thunk_page)
            return routine;
    }
    uint8_t *t = thunk_page + thunk_used;
    thunk_used += THUNK_SIZE;
    memcpy(t, thunk_code, sizeof thunk_code);
    uint32_t address = (uint32_t)(uintptr_t)routine;
    memcpy(t + THUNK_ROUTINE_AT, &address, 4);
    return t;
}

void *fli_aligned_target(const void *entry)
{
    if (!entry || memcmp(entry, thunk_code, THUNK_ROUTINE_AT) != 0)
        return nullptr;
    uint32_t address;
    memcpy(&address, static_cast<const uint8_t *>(entry) + THUNK_ROUTINE_AT, 4);
    return reinterpret_cast<void *>((uintptr_t)address);
}
