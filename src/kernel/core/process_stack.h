// Process stacks: entering generated code, suspending it in the middle
// and resuming it later on the same stack addresses. The machine code is in
// stack_switch.S; the segment records and the runner are here.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/entry_small.h"
#include "kernel/core/process.h"

// The saved stack of a suspended process, from the free pool.
struct saved_stack_segment {
    void *temps;        // the chain of stack temporaries of the suspended code
    uintptr_t top;      // entry_sp at the suspension
    uintptr_t bottom;   // the stack pointer at the suspension
    uint32_t size;      // top - bottom
    void *buffer;       // the copy
};
static_assert(offsetof(saved_stack_segment, size) == 12);
static_assert(offsetof(saved_stack_segment, buffer) == 16);

extern "C" {
// Set while compiled or foreign code runs outside the process phase: no stop
// is queued and no stack is switched then.
extern uint8_t in_foreign_code;

// Runs generated code with the static link (ESI) and frame (EDI) below a
// 4096-byte gap; returns its result, or the segment record of a suspension.
uint32_t call_process_code(void *static_link, void *frame, void *code);
// The dispatcher's entry for a run of native processes from
// current_process on, in one frame: for each, proc_desc := its state, then
// the state's entry word with its static link and frame; the next queued
// process follows in the same frame while its action is plain_action and
// the code hook is still process_call_code_default (the one that ran is
// unlinked first). Returns with current_process the last process entered,
// still queued (also when its code suspended). The argument comes in EAX,
// so that the dispatcher's call needs none on the stack.
__attribute__((regparm(1))) void enter_native_processes(void *plain_action);
// Called by generated code at a wait once its frame is left and it has
// found that it returns into enter_native_processes and that the next
// queued process has the plain action (current_process in EAX, that
// process in EDX): when the code hook is still the default, makes the
// next process current as the routine does and answers its entry word in
// EDX (static link in ESI, frame in EDI, state in EAX) for the code to
// jump to; else EDX is native_chain_stay, which returns the code's 0.
void native_chain_next(void);
void native_chain_stay(void);
// The return address of the entry routine's call of each process's code.
void enter_native_return(void);
// Continues a suspended process from its segment's fields.
uint32_t resume_process_stack(void *temps, uintptr_t top, uintptr_t bottom, uint32_t size, void *buffer);
// Called by generated code: the process waits (0) or stops with a status
// and repeats the call that brought it here when resumed (the rest).
void suspend_process(void);
void suspend_with_status_2(void);
void suspend_with_status_3(void);
void suspend_with_status_5(void);
void suspend_with_status_6(void);
// Calls into code that runs on the kernel's stack as it is.
uint32_t call_foreign(uint32_t a, uint32_t b, void *function, void *context);
void call_foreign_64(uint32_t a, uint32_t b, void *function, uint32_t *result, void *context);

// The helpers the machine code calls. A suspension queues the stop of its
// status, then saves the stack: save_stack_segment obtains the segment of
// the range [bottom, top) for the running process (null when there is
// none, or foreign code runs) and the machine code copies the bytes into
// its buffer.
saved_stack_segment *stack_suspend_prepare(int status, uintptr_t top, uintptr_t bottom);
saved_stack_segment *save_stack_segment(uintptr_t top, uintptr_t bottom);
void stack_suspended(saved_stack_segment *segment);
void stack_resuming(uintptr_t bottom, uint32_t size);
void stack_resume_refused(void);
// A suspension asked for while foreign code is on the stack, outside any
// entry routine, or where nothing could be saved: nothing is switched. A
// call planted by a breakpoint, step or stop patch (statuses 2, 3 and 5)
// takes the patches out (bp_remove_all), defers the breakpoints and returns
// 5 when the call is gone, so the original code runs; otherwise 0.
int stack_suspend_foreign(int status, const uint8_t *return_address);
}

// Set when breakpoint patches had to be removed because a stop came while
// foreign code was on the stack; the value-function wrappers plant them
// again when the call returns.
extern int breakpoints_deferred;

struct type_desc;
struct value_desc;

// Calls a resolution, conversion or foreign value function on one argument
// with in_foreign_code set: the argument passed by its type's kind, the
// result by the result type's kind. Scalar, float and time results land in
// static buffers that the next call overwrites: callers copy them first.
void call_value_function(void *function, value_desc *result, const type_desc *argument_type,
                         const void *argument, void *context);
// A function of two words with a one-byte result, with in_foreign_code set.
uint8_t call_char_function(void *function, uint32_t a, uint32_t b, void *context);

// 1 when the address lies in the code that copies a stack back.
int in_stack_switch_code(const void *address);

// Moves the stack temporaries of the current segment to their free list;
// with release set, frees the segment and clears current_saved_stack.
void pop_temp_frame(int release);

// The body of run_native_vhdl_process: resumes the saved stack or enters
// the code.
void run_native_vhdl_process_body(QvProcState *state);
