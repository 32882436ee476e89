// The frames of a suspended process: the segment that holds the copy of
// its stack, the records of the subprogram frames found in that copy, and
// the mapping of live stack addresses into the copy, so that the debugger
// and the object browsers read a suspended process's locals where they
// are kept while it waits.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_stack.h"

struct type_desc;

// One frame found in a saved copy, innermost first. Records come from a
// free list of their own and go back to it when the segment is resumed or
// saved again.
struct saved_frame {
    saved_frame *next;      // the caller's frame
    uint32_t size;          // bytes from this frame pointer to the caller's
    uint8_t *saved;         // the frame pointer's place in the copy
    uintptr_t live;         // the frame pointer on the live stack
};
static_assert(sizeof(saved_frame) == 16);

// Set while a checkpoint restore rebuilds suspended processes: their
// segments are made without attaching them to the running process.
extern int stack_restoring;
// Stack copies made by suspensions since the program started (the memory
// statistics show them).
extern uint32_t stack_copy_count;

// The segment for a suspension of the live range [low, high): the
// current one when its size fits, else a new one from the free pool. It
// is attached to the running process (with its temporary-heap state) and
// the process is marked stopped. While foreign code is on the stack the
// save is refused: the breakpoints are removed, breakpoints_deferred is
// set and the result is null. Returns the copy buffer.
void *stack_segment_alloc(uintptr_t high, uintptr_t low);
// The segment record the last stack_segment_alloc made or reused.
saved_stack_segment *stack_segment_last(void);
// A frame record from the free list, or a new one.
saved_frame *saved_frame_alloc(void);
// Gives a chain of frame records back to the free list.
void saved_frames_release(saved_frame *chain);

// An address inside the saved live range, mapped to the same offset in the
// copy; any other address as it is.
void *saved_stack_address(const saved_stack_segment *segment, const void *address);
// Walks the chain of frame pointers inside the copy, from the suspend
// routine's frame outward while they stay inside the saved range, and
// records each frame with its place in the copy.
saved_frame *relocate_saved_frames(saved_stack_segment *segment);
// The return address stored above a saved frame pointer.
void *saved_frame_return(const saved_frame *frame);

// The saved frames of a suspended native process, starting at the
// innermost one whose return address lies in a loaded unit's code; built
// from the copy on first use after each suspension. Null without a saved
// stack.
saved_frame *process_frame_chain(QvProcState *state);
// Subprogram frames active in the process: frames whose return address
// lies in a loaded unit, minus one, at least 0 (plus a Verilog thread's
// task frames); -1 for processes of other kinds.
int process_call_depth(process_rec *process);

// Built-in slot 155: the address of an object at a frame offset in the
// innermost subprogram frame of proc_desc's saved stack (null without one).
extern "C" void *debug_fp_addr(int32_t offset);

// Type descriptors that lie in a stack range, copied where they outlive
// it: td_copy_temp copies one descriptor (12 words) into temporary-heap
// memory; td_relocate_range copies the descriptor and the element and
// member descriptors it reaches that lie in [low, high), reading them
// through the copy when copy is set (a saved stack), and returns the
// descriptor to use (the original when nothing lay in the range).
type_desc *td_copy_temp(const type_desc *td);
type_desc *td_relocate_range(const type_desc *td, uintptr_t low, uintptr_t high, const uint8_t *copy);
// Called by a function returning an array before its frame goes: the
// descriptor and what it reaches between the stack pointer and the frame
// pointer are copied out.
extern "C" void *td_relocate_chain(void *type, void *frame, void *stack);
