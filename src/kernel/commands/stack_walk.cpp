/*
 * Walks the call stack of a stopped 32-bit x86 thread along its frame pointers. stack_walk_begin
 * fills the single static record from the captured registers, and each stack_walk_next moves that
 * record one frame towards the caller until it returns null. Begin must come first, since it
 * installs the memory read and the code test that the steps use. A new begin overwrites the walk
 * before it.
 */
#include "kernel/commands/stack_walk.h"

#include <cstring>

#include "kernel/commands/symbol_lookup.h"

namespace {
// One record, reused by every walk; only the sampler thread walks.
stack_walk_rec walker;
int (*seam_is_code)(uintptr_t);
long (*seam_read)(const void *, void *, size_t);

int read_exact(const stack_walk_rec *w, uint32_t address, void *buffer, size_t size)
{
    return w->read_memory((const void *)(uintptr_t)address, buffer, size) == (long)size;
}

// Clears the argument words, then reads 16, else 8, else 4 bytes above the
// frame's return address.
int read_arguments(stack_walk_rec *w)
{
    memset(w->arguments, 0, sizeof w->arguments);
    for (size_t n = 16; n >= 4; n /= 2)
        if (read_exact(w, w->frame + 8, w->arguments, n))
            return 1;
    return 0;
}
}  // namespace

stack_walk_rec *stack_walk_record(void) { return &walker; }

void stack_walk_set_seams(int (*is_code)(uintptr_t), long (*read_memory)(const void *, void *, size_t))
{
    seam_is_code = is_code;
    seam_read = read_memory;
}

int stack_walk_is_code_address(const stack_walk_rec *w, uintptr_t address)
{
    if (address < 0x10000)
        return 0;
    return w->is_code ? w->is_code(address) : 0;
}

uint32_t stack_walk_scan_return(const stack_walk_rec *w, uint32_t address)
{
    uint32_t words[64];
    long n = w->read_memory((const void *)(uintptr_t)address, words, sizeof words);
    if (n < (long)sizeof words) {
        // A block that cannot be read whole is tried again with a length that ends inside
        // address's own page, so an unreadable next page does not spoil the scan.
        uint32_t to_page_end = 4096 - (address & 4095) - 1;
        if (to_page_end > sizeof words)
            to_page_end = sizeof words;
        n = w->read_memory((const void *)(uintptr_t)address, words, to_page_end);
    }
    if (n < 4)
        return 0;
    for (long i = 0; i < n / 4; i++)
        if (stack_walk_is_code_address(w, words[i]))
            return address + (uint32_t)i * 4;
    return 0;
}

int stack_walk_begin(const sampled_context *context)
{
    memset(&walker, 0, sizeof walker);
    walker.machine = WALK_MACHINE_I386;
    walker.read_memory = seam_read ? seam_read : safe_memory_read;
    walker.is_code = seam_is_code ? seam_is_code : stack_walk_is_code_address_of;
    walker.pc = context->eip;
    walker.frame = context->ebp;
    walker.initial_fp = context->ebp;
    // Linux keeps no frame-omission records: a function either has made its
    // frame or is stopped in its first two instructions (push ebp, then
    // mov ebp,esp as 89 E5 or 8B EC).
    uint8_t code[3];
    if (!read_exact(&walker, walker.pc, code, sizeof code))
        return 0;
    walker.saved_fp = 0;
    // At the push the stack top still holds the return address, so a frame of esp - 4 puts it at
    // frame + 4, where stack_walk_next reads it: with esp 0x1000 the frame is 0xFFC. The word at
    // 0xFFC is not the caller's EBP yet, so saved_fp -1 makes the first step take initial_fp. One
    // instruction later EBP has been pushed and esp itself is the frame.
    if (code[0] == 0x55) {
        walker.frame = context->esp - 4;
        walker.saved_fp = -1;
    } else if ((code[0] == 0x8B && code[1] == 0xEC) || (code[0] == 0x89 && code[1] == 0xE5)) {
        walker.frame = context->esp;
    }
    read_arguments(&walker);
    return 1;
}

stack_walk_rec *stack_walk_next(void)
{
    stack_walk_rec *w = &walker;
    if (w->frame == 0 || !w->read_memory)
        return nullptr;
    uint32_t words[2];
    if (!read_exact(w, w->frame, words, sizeof words))
        return nullptr;
    uint32_t stored_fp = words[0], return_address = words[1];
    uint32_t from = w->frame;
    if (w->saved_fp > 0) {
        stored_fp = (uint32_t)w->saved_fp;
        w->saved_fp = 0;
    }
    if (w->saved_fp < 0) {
        w->frame = w->initial_fp;
        w->saved_fp = 0;
    } else {
        w->frame = stored_fp;
    }
    w->pc = return_address;
    // pc and frame are already overwritten here, so after a null return they no longer describe a
    // tested frame.
    if (!stack_walk_is_code_address(w, w->pc))
        return nullptr;
    uint32_t distance = w->frame > from ? w->frame - from : from - w->frame;
    if (distance > WALK_STEP_LIMIT)
        return nullptr;
    return read_arguments(w) ? w : nullptr;
}
