// Verilog behavioural threads: initial and always blocks, fork children,
// task calls, non-blocking assignment threads and forces run as native code
// through their thread's process. A thread keeps no stack between runs:
// before it waits its code stores the address at which it continues (the
// resume address) and returns to the dispatcher.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/triggers.h"

struct vl_return_rec;

struct vl_thread {
    process_rec *process;        // stays attached when the record is recycled
    void *code;                  // where the thread's code was started
    void *resume;                // where the code is entered at the next run
    void *instance_data;         // the scope's data area: the code's static link
    vl_return_rec *returns;      // the return stack, most recent first
    void *saved_stack;           // the saved segment while suspended inside a call
    void *heap_save;             // the temporary heap's state saved with the stack
    vl_thread *first_child;      // non-null while waiting for children
    vl_thread *parent;
    vl_thread *next_sibling;     // also the free list's link
    void *hazard;                // the thread's hazard record (the run time's)
    void *temporaries;           // stacked temporaries, most recent first
};
static_assert(sizeof(void *) == 4, "the record layout is that of the 32-bit build");
static_assert(offsetof(vl_thread, process) == 0);
static_assert(offsetof(vl_thread, code) == 4);
static_assert(offsetof(vl_thread, resume) == 8);
static_assert(offsetof(vl_thread, instance_data) == 12);
static_assert(offsetof(vl_thread, returns) == 16);
static_assert(offsetof(vl_thread, saved_stack) == 20);
static_assert(offsetof(vl_thread, heap_save) == 24);
static_assert(offsetof(vl_thread, first_child) == 28);
static_assert(offsetof(vl_thread, parent) == 32);
static_assert(offsetof(vl_thread, next_sibling) == 36);
static_assert(offsetof(vl_thread, hazard) == 40);
static_assert(offsetof(vl_thread, temporaries) == 44);
static_assert(sizeof(vl_thread) == 48);

// One active task call or named-block entry of a thread; records of one
// task or disabled scope lie in that scope's activation circle.
struct vl_return_rec {
    vl_return_rec *next;
    vl_return_rec *prev;
    vl_return_rec *stack_link;   // next older record of the thread; free list link
    void *tag;                   // where the code continues
    vl_thread *thread;
};
static_assert(offsetof(vl_return_rec, stack_link) == 8);
static_assert(offsetof(vl_return_rec, tag) == 12);
static_assert(offsetof(vl_return_rec, thread) == 16);
static_assert(sizeof(vl_return_rec) == 20);

// A sensitivity node's word: the edge mask in the low byte, the mask saved
// while the node is disabled in the next.
inline uint8_t vl_node_mask(const sensitivity_node *n) { return (uint8_t)(n->word & 0xFF); }

// Flags of a thread's process (its flags byte).
enum : uint8_t {
    VL_THREAD_FIXED_SENSITIVITY = 0x01,   // direct triggers, never cleared
    VL_THREAD_KEEP_TRIGGERS = 0x02,
    VL_THREAD_INITIAL_RUN = 0x10,         // a sensitized always block that runs at time zero
};

// The globals, in the order a checkpoint saves them (saved_vl_thread is not
// saved).
struct vl_thread_globals {
    vl_thread *current;
    vl_thread *free_list;
    vl_return_rec *return_free_list;
    process_rec *deferred;
    uint32_t always_count;
    uint32_t initial_count;
    uint32_t contasgn_count;
};
extern vl_thread_globals vl_threads;
extern vl_thread *saved_vl_thread;
#define current_vl_thread (vl_threads.current)

// What the threads ask of the levels above the core: the scope's design
// unit's return entry for a disabled task, the hazard trigger, the region
// and unit lookups of single stepping.
struct vl_thread_hooks_t {
    void *(*return_entry)(void *scope);
    void (*hzrd_trigger)(vl_thread *thread);
    // The scope's task code address (the seventh word of its descriptor)
    // and whether the scope is a task.
    void *(*task_code)(void *scope);
    int (*scope_is_task)(void *scope);
    // The activation word of a task scope.
    vl_return_rec **(*activation_head)(void *scope);
    // Single stepping: 1 when the thread at pc must stop before it runs;
    // otherwise the step patches are planted over the step range.
    int (*step_check)(vl_thread *thread, void *pc);
    // Takes a named process out of its region's list (a thread that ends).
    void (*region_unlink_process)(process_rec *process);
    // After a run in step mode: the step patches planted for it go.
    void (*step_done)(void);
    // A step over enters a task: the call returns to the generated code at
    // call_return, the task gives back control at tag.
    void (*step_over_task)(void *call_return, void *tag);
};
extern vl_thread_hooks_t vl_thread_hooks;
void vl_thread_hooks_reset(void);

// Creation built-ins.
process_rec *vl_init_thread(const char *name, void *code);
process_rec *vl_create_initial(const char *name, void *code);
process_rec *vl_create_contasgn(const char *name, void *code);
process_rec *vl_create_always(const char *name, void *code, uint32_t flags);
process_rec *vl_init_sensitized_thread(const char *name, void *code, uint32_t flags);
void vl_pop_sensitized_thread(void);
void vl_immediate_process(process_rec *process);
void vl_set_thread_flags(uint32_t flags);
process_rec *vl_create_process(void *scope, const char *name, void (*entry)(void *), void *argument, int placed);
vl_thread *vl_thread_alloc(const char *name, void *code, void *scope);

// Scheduling and sensitivity.
void vl_schedule_thread(vl_thread *thread);
void vl_sensitize_thread(process_rec *process, trigger_rec **chain, uint32_t edge_mask);
void vl_clear_triggers(void);
void vl_disable_triggers(void);
void vl_enable_triggers(void);

// Task calls, forks and ends.
void vl_push_return(vl_return_rec **activation, void *tag);
vl_return_rec *vl_new_return_record(vl_thread *thread, void *tag);
void *vl_pop_return(void);
void vl_free_return_records(vl_return_rec *stack);
void vl_call_external(void *scope, void *tag);
vl_thread *vl_fork_nonblocking(const uint32_t *delay, int queue_now, void *code, void *tag, int take_sensitivity);
void vl_end_thread(void);
uint32_t vl_free_thread(void *thread);
void vl_kill_thread_tree(vl_thread *thread);
int vl_disable_threads(vl_return_rec **activation, void *tag);

// Running.
void run_native_verilog_thread_body(void *thread);
void vl_run_thread_now(vl_thread *thread);
void vl_call_in_thread(void *code, void *scope);
vl_thread *vl_start_async_thread(void *code, void *scope);
struct vl_force_thread_rec {
    uint32_t use_count;
    uint32_t kind;
    process_rec *process;
    void *value;
    void *code;
};
void vl_run_force(const char *name, vl_force_thread_rec *force, void *first_code, void *code);
void *vl_thread_frame_chain(vl_thread *thread);
void *vl_thread_current_pc(process_rec *process);
int vl_thread_call_depth(process_rec *process);
// The thread of a native Verilog process, or null.
vl_thread *vl_thread_of(process_rec *process);
// The resume hook of vl_delay_thread: stores the resume word, gives the process.
process_rec *vl_thread_process_resume(uint32_t resume_word);
// The statement address of the running thread (set_current_statement).
int vl_thread_set_statement(void *address);

// Gathers more than two edge-only direct triggers of one polarity on a
// chain into an edge group, which tests the change's code once for all.
void vl_group_edge_triggers(trigger_rec **chain);

// A suspension left the thread this stack copy (kept track of, so that a
// thread restored from a checkpoint with a copy it no longer holds ends).
void vl_thread_stack_kept(vl_thread *thread, void *segment);

void vl_thread_reset(void);
