// The statistical profiler's sampling: a watcher thread keeps a sampler
// thread alive while a run is in progress; the sampler stops the main
// thread at a fixed interval, walks its stack and files the chain of code
// addresses in preallocated sample blocks, which run stop has attributed.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>

constexpr int PROFILE_BLOCK_ENTRIES = 5000;
constexpr int PROFILE_STACK_SLOTS = 100;

// Entry kinds of a recorded sample.
enum { PK_END = 0, PK_CODE = 1, PK_PROCESS = 2, PK_PRIMITIVE = 3, PK_SIGNAL = 4 };

// One block of recorded samples: runs of entries, each closed by 0/0.
struct profile_sample_block {
    profile_sample_block *next;
    int32_t free;
    uint32_t *entry_cursor;
    uint8_t *kind_cursor;
    uint32_t entries[PROFILE_BLOCK_ENTRIES];
    uint8_t kinds[PROFILE_BLOCK_ENTRIES];
};

// Profiler state shared by the main thread, the watcher and the sampler.
extern std::atomic<int> profile_interval;       // milliseconds, 1..999
extern std::atomic<int> profile_run_flag;
extern std::atomic<int> profile_in_sample;
extern std::atomic<uint32_t> profile_last_pc;
extern std::atomic<uint32_t> profile_sample_count;
extern std::atomic<uint32_t> profile_miss_count;
extern profile_sample_block *profile_first_block, *profile_last_block;
extern FILE *profile_dump_file;                 // "./dbgprof" while open

void profiler_run_start(void);
void profiler_run_stop(void);
unsigned profile_watcher_thread(void *);
unsigned profile_sampler_thread(void *);
// One sample; a non-zero result is a fault code that ends the sampler.
unsigned profile_take_sample(void *context_buffer);
// A fault in the sampler: 1 when handled (the sampler ends with the code).
int profile_exception_filter(unsigned code);
// Walks the stopped thread's stack into the stack buffer: the first filled
// slot, or -1 when the sample is lost.
struct sampled_context;
int profile_walk_stack(const sampled_context *context);
int profile_walk_saved_stack(void);
// Files the walked stack from slot first.
void profile_record_sample(int first);
profile_sample_block *profile_new_sample_block(void);
// The object an action's sample carries and its kind (0 for none).
uintptr_t profile_action_object(uintptr_t action_address, int *kind);
// The anomaly diagnostic; slot -1 for none.
void profile_stack_trace(int code, int slot);
// The stack buffer: 100 slots and the permanent 0 after them.
extern uint32_t profile_stack[PROFILE_STACK_SLOTS + 1];

// Seams for tests: a fault raised inside the next sample (its code, 0 for
// none); the first frame address and outermost frame the walk accepts.
extern unsigned (*profile_fault_seam)(void);
extern uintptr_t (*profile_outer_frame)(void);
extern uintptr_t (*profile_run_frame)(void);
// The next block, made before a suspension that may need it.
void profile_prepare_spare_block(void);
