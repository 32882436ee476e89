/*
 * Keeps a suspended stack readable. stack_segment_alloc supplies a buffer and records the live
 * range it stands for, leaving the bytes to its caller. The first query on a process then walks
 * the copied frame pointers and hangs the frame records on the segment's temps, where later
 * queries find them until the segment is reused or freed. Pointers inside the copy are still live
 * addresses, so they must be mapped before they are followed. The descriptor functions move type
 * descriptors out of a stack range into temporary-heap memory.
 */
#include "kernel/core/process_frames.h"

#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/vl_thread.h"
#include "shared/base/type_desc.h"

int stack_restoring = 0;
uint32_t stack_copy_count = 0;

static saved_frame *free_frames = nullptr;
static saved_stack_segment *last_segment = nullptr;

// ---------------------------------------------------------------- records

saved_frame *saved_frame_alloc(void)
{
    saved_frame *f = free_frames;
    if (!f)
        return (saved_frame *)core_free_alloc(sizeof *f);
    CORE_RECORD_TAKE(f);
    free_frames = f->next;
    // Clears the stale link too: relocate_saved_frames never writes next in its last record, so
    // the chain's end depends on it being null.
    memset(f, 0, sizeof *f);
    return f;
}

void saved_frames_release(saved_frame *chain)
{
    while (chain) {
        // Read before the link is overwritten. Releasing A, B onto a list headed by X leaves B, A,
        // X.
        saved_frame *next = chain->next;
        chain->next = free_frames;
        free_frames = chain;
        CORE_RECORD_PARK(chain);
        chain = next;
    }
}

static void segment_free(saved_stack_segment *s)
{
    // The frame records point into the buffer, so they go first; a null temps is simply an empty
    // chain.
    saved_frames_release((saved_frame *)s->temps);
    core_free(s->buffer);
    core_free(s);
}

void *stack_segment_alloc(uintptr_t high, uintptr_t low)
{
    if (in_foreign_code && !stack_restoring) {
        // A stop while foreign code is on the stack: nothing is saved, and
        // the breakpoints wait until the foreign call has returned, and
        // the step and stop calls with them.
        process_hooks.patches_set_aside();
        process_hooks.bp_remove_all();
        breakpoints_deferred = 1;
        // Keeps stack_segment_last from handing out the segment of an earlier suspension after a
        // refused save.
        last_segment = nullptr;
        return nullptr;
    }
    uint32_t size = (uint32_t)(high - low);
    saved_stack_segment *s = (saved_stack_segment *)current_saved_stack;
    // Ownership moves to this call: the segment is either reused or freed below, so the global
    // must not keep pointing at it.
    current_saved_stack = nullptr;
    // Only an exact size match is reused, since size also bounds the later frame walk.
    if (s && s->size == size) {
        // The frames found in the last copy do not describe the next one.
        saved_frames_release((saved_frame *)s->temps);
        s->temps = nullptr;
    } else {
        if (s)
            segment_free(s);
        s = (saved_stack_segment *)core_free_alloc(sizeof *s);
        s->size = size;
        s->buffer = core_free_alloc(size ? size : 1);
    }
    s->top = high;
    s->bottom = low;
    last_segment = s;
    stack_copy_count++;
    // A native process takes precedence over a thread. During a restore neither is touched, and
    // the caller gets only the buffer.
    if (!stack_restoring && proc_desc) {
        proc_desc->saved_stack = s;
        proc_desc->temp_heap_save = temp_heap_save();
        mark_current_process_stopped();
    } else if (!stack_restoring && current_vl_thread) {
        // A thread stopped inside its code: the copy replaces its resume
        // address until it runs again.
        vl_thread *t = current_vl_thread;
        t->saved_stack = s;
        t->heap_save = temp_heap_save();
        t->resume = nullptr;
        vl_thread_stack_kept(t, s);
        mark_current_process_stopped();
    }
    return s->buffer;
}

saved_stack_segment *stack_segment_last(void) { return last_segment; }

// ---------------------------------------------------------------- the copy

static uint32_t copy_word(const uint8_t *at)
{
    uint32_t w;
    memcpy(&w, at, 4);
    return w;
}

// With bottom 0x1000 and top 0x1100, address 0x1010 maps to buffer + 0x10, while 0x1100 is already
// outside and comes back unchanged.
void *saved_stack_address(const saved_stack_segment *s, const void *address)
{
    uintptr_t a = (uintptr_t)address;
    if (!s || a < s->bottom || a >= s->top)
        return const_cast<void *>(address);
    return (uint8_t *)s->buffer + (a - s->bottom);
}

// The suspend routines push the register set at the bottom of the saved
// range; its third word is their frame pointer, where the chain of frame
// pointers of the suspended code starts.
constexpr uint32_t SAVED_FRAME_POINTER_AT = 8;

// Example: for the range 0x1000 to 0x1100 with 0x1040 as the third word, the first record gets
// saved = buffer + 0x40. If the word there is 0x1080, its size is 0x40 and the walk moves on. If
// the word at 0x1080 is 0x1200, that frame is still recorded, with its size cut at top to 0x80,
// and the walk ends.
saved_frame *relocate_saved_frames(saved_stack_segment *s)
{
    saved_frame *chain = nullptr;
    saved_frame **tail = &chain;
    if (!s || s->size < SAVED_FRAME_POINTER_AT + 4)
        return nullptr;
    uintptr_t fp = copy_word((const uint8_t *)s->buffer + SAVED_FRAME_POINTER_AT);
    // Each frame lies above the one it called; a pointer that leaves the
    // range or goes down ends the walk.
    while (fp >= s->bottom && fp + 8 <= s->top && (fp & 3) == 0) {
        saved_frame *f = saved_frame_alloc();
        f->live = fp;
        f->saved = (uint8_t *)s->buffer + (fp - s->bottom);
        uintptr_t next = copy_word(f->saved);
        f->size = (uint32_t)((next > fp && next <= s->top ? next : s->top) - fp);
        *tail = f;
        tail = &f->next;
        if (next <= fp)
            break;
        fp = next;
    }
    return chain;
}

void *saved_frame_return(const saved_frame *f) { return (void *)(uintptr_t)copy_word(f->saved + 4); }

// ---------------------------------------------------------------- processes

saved_frame *process_frame_chain(QvProcState *state)
{
    saved_stack_segment *s = state ? (saved_stack_segment *)state->saved_stack : nullptr;
    if (!s)
        return nullptr;
    if (!s->temps)
        s->temps = relocate_saved_frames(s);
    saved_frame *f = (saved_frame *)s->temps;
    while (f && !process_inspect_hooks.in_unit_code(saved_frame_return(f)))
        f = f->next;
    return f;
}

int process_call_depth(process_rec *process)
{
    if (!process)
        return -1;
    int frames = 0;
    if (process->entry == run_native_verilog_thread)
        return process_inspect_hooks.vl_thread_call_depth(process);
    if (process->entry != run_native_vhdl_process)
        return -1;
    // Frames between unit frames may return into other code and are skipped. Three matching return
    // addresses mean the process body and two subprograms, giving depth 2.
    for (saved_frame *f = process_frame_chain((QvProcState *)process->argument); f; f = f->next)
        if (process_inspect_hooks.in_unit_code(saved_frame_return(f)))
            frames++;
    return frames > 1 ? frames - 1 : 0;
}

extern "C" void *debug_fp_addr(int32_t offset)
{
    // The chain starts at the frame whose return address is the suspended
    // code's pc; the frame of that code is the next one out.
    saved_frame *f = process_frame_chain(proc_desc);
    if (!f || !f->next)
        return nullptr;
    uint8_t *frame = f->next->saved;
    // Offset 0 lands 8 bytes up, past the saved frame pointer and the return address; offset -4
    // lands at -24. The address lies in the copy and lasts only as long as the segment's buffer.
    return frame + (offset < 0 ? offset - 20 : offset + 8);
}

// ---------------------------------------------------------------- descriptors

type_desc *td_copy_temp(const type_desc *td)
{
    type_desc *copy = (type_desc *)temp_heap_alloc(sizeof *copy);
    memcpy(copy, td, sizeof *copy);
    return copy;
}

static int in_range(const void *p, uintptr_t low, uintptr_t high)
{
    return (uintptr_t)p >= low && (uintptr_t)p < high;
}

static const void *through(const void *p, uintptr_t low, uintptr_t high, const uint8_t *copy)
{
    // A null copy means the range is still live and is read in place.
    return copy && in_range(p, low, high) ? copy + ((uintptr_t)p - low) : p;
}

// Copies only on need: a descriptor outside the range is duplicated only when something it reaches
// has moved, and the original is never written to. Comparing out with td tells whether that
// duplicate exists yet.
type_desc *td_relocate_range(const type_desc *td, uintptr_t low, uintptr_t high, const uint8_t *copy)
{
    if (!td)
        return nullptr;
    int inside = in_range(td, low, high);
    const type_desc *src = (const type_desc *)through(td, low, high, copy);
    type_desc *out = inside ? td_copy_temp(src) : const_cast<type_desc *>(td);
    if (src->kind == TD_ARRAY && src->element) {
        type_desc *e = td_relocate_range((const type_desc *)src->element, low, high, copy);
        if (e != src->element) {
            if (out == td)
                out = td_copy_temp(src);
            out->element = e;
        }
    } else if (src->kind == TD_RECORD && src->element) {
        int32_t n = td_member_count(src);
        const void *table = src->element;
        const td_member *members = (const td_member *)through(table, low, high, copy);
        td_member *moved = nullptr;
        if (in_range(table, low, high)) {
            moved = (td_member *)temp_heap_alloc((uint32_t)(n > 0 ? n : 1) * sizeof(td_member));
            memcpy(moved, members, (size_t)(n > 0 ? n : 0) * sizeof(td_member));
        }
        for (int32_t i = 0; i < n; i++) {
            type_desc *m = td_relocate_range(members[i].type, low, high, copy);
            if (m == members[i].type)
                continue;
            // The member table lies outside the range but one of its types moved, so the table is
            // duplicated once, at the first such member.
            if (!moved) {
                moved = (td_member *)temp_heap_alloc((uint32_t)n * sizeof(td_member));
                memcpy(moved, members, (size_t)n * sizeof(td_member));
            }
            moved[i].type = m;
        }
        if (moved) {
            if (out == td)
                out = td_copy_temp(src);
            out->element = moved;
        }
    }
    return out;
}

extern "C" void *td_relocate_chain(void *type, void *frame, void *stack)
{
    // The frame is still live, so no copy is passed. The range runs from the stack pointer up to,
    // but not including, the frame pointer; descriptors from there up stay where they are.
    return td_relocate_range((const type_desc *)type, (uintptr_t)stack, (uintptr_t)frame, nullptr);
}
