// The frame walker of a stopped thread of this process: the frame-pointer
// chain from the thread's registers, with the tests for a function stopped
// before it has made its frame, every read through a copy that fails
// instead of faulting.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/thread_sampler.h"

constexpr int WALK_MACHINE_I386 = 332;
constexpr uint32_t WALK_STEP_LIMIT = 65536;   // bytes a step may move the frame

struct stack_walk_rec {
    uint32_t pc;               // program counter of the current frame
    uint32_t arguments[4];     // the four words 8 bytes above the frame
    uint32_t frame;            // frame address of the current frame
    int32_t  saved_fp;         // frame pointer to use for the caller; -1: the first
                               // frame stopped on the push of its frame pointer
    uint32_t initial_fp;       // the EBP of the captured context
    int      machine;
    // Memory reads (the copying read); the code test of an address.
    long (*read_memory)(const void *address, void *buffer, size_t size);
    int  (*is_code)(uintptr_t address);
};

// Prepares the walker for the captured context of a stopped thread; 1 when
// the first frame could be set up.
int stack_walk_begin(const sampled_context *context);
// One step to the caller: the walker record, or null when there is no
// further frame.
stack_walk_rec *stack_walk_next(void);
// The walker record (the caller reads pc and frame).
stack_walk_rec *stack_walk_record(void);
// The code test of the walker (module code, else generated code); tests
// may replace the record's is_code and read_memory after begin.
int stack_walk_is_code_address(const stack_walk_rec *walker, uintptr_t address);
// The first dword from address (256 bytes, else to the page's end) that is
// a code address: its slot, or 0.
uint32_t stack_walk_scan_return(const stack_walk_rec *walker, uint32_t address);
// Tests: the test and the read the next begin installs (null: the real ones).
void stack_walk_set_seams(int (*is_code)(uintptr_t), long (*read_memory)(const void *, void *, size_t));
