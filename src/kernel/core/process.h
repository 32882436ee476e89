// Processes: creation and naming, the initialisation run list, the dead
// list, killing, the stop process, the state of processes that run
// generated code, and the wait built-ins (timeouts, trigger clearing).
// The record layouts are in process_rec.h; the trigger chains and
// sensitivity lists in triggers.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "shared/text/time_values.h"

// Bits of process_rec::flags.
enum {
    PROCESS_HAS_SENSITIVITY_LIST = 0x01,   // a wait inside the process is an error
    PROCESS_NOT_INITIAL = 0x04,            // not run by the initialisation run list
};
constexpr uint8_t PROCESS_STATE_PRIMITIVE = 1;   // named after its region

// The state of a process that runs generated code (and of a foreign
// process). The creator's extra bytes follow the fixed part.
struct QvProcState {
    process_rec *process;
    void *code;                 // start of the process's code
    void *entry;                // where the code is entered next
    void *resume_pc;            // where suspended code continues, or null
    void *frame;                // variable frame, null for size 0
    void *static_link;          // enclosing frame at creation
    uint32_t *uplevel_frames;   // copy of the enclosing-frame table, or null
    tvrTime64T wake_time;       // absolute time of the pending wait for
    void *saved_stack;          // saved stack segment while suspended
    void *temp_heap_save;       // temporary-heap state saved at the suspension
};
static_assert(offsetof(QvProcState, entry) == 8);
static_assert(offsetof(QvProcState, frame) == 16);         // read by enter_native_processes
static_assert(offsetof(QvProcState, static_link) == 20);
static_assert(offsetof(QvProcState, uplevel_frames) == 24);
static_assert(offsetof(QvProcState, wake_time) == 28);
static_assert(sizeof(QvProcState) == 44);

// Globals of the processes.
extern QvProcState *proc_desc;            // state of the native process running now
extern uint32_t initial_process_count;
extern process_rec *initial_run_list;      // the initialisation run list, head
extern process_rec *initial_run_mark;      // and its insertion mark
extern process_rec *dead_processes;        // free list, linked through argument
extern void *current_saved_stack;          // saved stack of the process being resumed
extern uint32_t *current_uplevel_frames;   // enclosing-frame table of the running code

// What the process code asks of elaboration, regions and the stack code.
// Defaults: no elaboration region (null), no uplevel frames, region links
// not built yet (they fail visibly), and the kernel's own stack code.
struct process_hooks_t {
    void *(*current_region)(void);
    void (*region_link_process)(process_rec *process, void *region);
    // The current static link and enclosing-frame table (count entries).
    void *(*current_static_link)(void);
    uint32_t (*uplevel_frame_count)(void);
    const uint32_t *(*uplevel_frames)(void);
    // Runs generated code on the process's own stack.
    void (*call_process_code)(void *static_link, void *frame, void *entry);
    // Runs a native process (its suspended stack, its step checks).
    void (*run_native_vhdl_process)(QvProcState *state);
    // Plants the breakpoints again (run control).
    void (*bp_insert_all)(void);
    // The foreign interface's call trace: on or off, and its two hooks.
    int (*foreign_trace_on)(void);
    void (*fli_trace_callback_enter)(void *function);
    void (*fli_trace_callback_return)(void *function);
    // 1 while a run command is in progress (run control).
    int (*run_command_active)(void);
    // Takes every planted breakpoint out (run control).
    void (*bp_remove_all)(void);
    // Records the source line and file number of a process made by a
    // creation built-in in its unit's list of process locations.
    struct process_location *(*region_add_process)(process_rec *process, uint32_t line, uint32_t file);
    // Calls a foreign process's function with its parameter (the foreign
    // interface calls on an aligned stack; default: a plain call).
    void (*foreign_call)(void (*function)(void *), void *parameter);
    // Under foreign code, before the planted calls are taken out: notes the
    // step and stop calls among them; and, when the foreign call returns,
    // plants those again (code generator; default: nothing to note).
    void (*patches_set_aside)(void);
    void (*patches_put_back)(void);
};
extern process_hooks_t process_hooks;
static_assert(offsetof(process_hooks_t, call_process_code) == 20);   // read by enter_native_processes
// The default of process_hooks.call_process_code: while it is in place the
// dispatcher enters native processes through enter_native_processes,
// which compares the hook with it by its plain name.
extern "C" void process_call_code_default(void *static_link, void *frame, void *entry);
// The creation built-ins' record of their process's source line (file 0 of
// its unit); a process outside any region has no unit to record it in.
void process_record_line(process_rec *process, uint32_t line);
void process_hooks_reset(void);

// The entry routines that select a process's table in new_process.
void run_native_vhdl_process(void *state);
void run_native_verilog_thread(void *thread);
// The entry of processes whose code must never run through the entry word:
// prints "ERROR: This function should never be called\n".
void never_called(void *argument);

// A record from the dead list (every field cleared but the action, state
// 0) or a new zero-filled one.
process_rec *alloc_process_rec(void);
// A process with its table chosen by the entry routine; placed on the
// initialisation run list when the placement is not 0.
process_rec *new_process(const char *name, void (*entry)(void *), void *argument, int placement);
void set_process_name(process_rec *process, const char *name, void *region, int placement);
// Placement 1 at the head, 2 after the mark (becoming the mark), 3 after
// the mark; every placement is counted.
void queue_initial_process(process_rec *process, int placement);
void set_process_priority(process_rec *process, int priority);

// Ends a process: its triggers and wake-up go; a queued process dies when
// the dispatcher reaches it, any other at once.
void kill_process(process_rec *process);
// State 99, onto the dead list; returns 0.
int process_mark_dead(process_rec *process);
// The current process's next run takes the second entry of its table.
void mark_current_process_stopped(void);

// init_process (built-in slot 16): a native process of the code with a
// variable frame of the size; returns the frame.
void *init_process(void *code, uint32_t frame_size, const char *name, int placement,
                   int has_sensitivity_list, int postponed);

// Generated code's statement hooks: the entry at which the code continues
// (1; with single stepping in a run, the step stops after the statement),
// and whether an address differs from it (slot 278).
int set_current_statement(void *address);
// The same, as the routine generated code calls at a wait.
void note_current_statement(void *address);
int did_entry_change(void *address);

// The wait built-ins on proc_desc's process (slots 19 to 22).
void tarok_clear_triggers(void);
void tarok_set_timeout(uint32_t delay_lo, int32_t delay_hi);
int tarok_test_timeout(void);
void tarok_clear_timeout(void);

// A process (from the dead list or new) whose entry word is in the given
// table entry; no name, region or placement. Used for the sentinels, step blockers and hand-built processes.
process_rec *make_process(void **entry, void (*routine)(void *), void *argument);

// Queues the stop process with a pending status: right after the running
// process when it is linked in a list (which then becomes the stopping
// process), else at the head of the high-priority list. The first request
// wins; status 0 and requests made while foreign code runs do nothing.
void queue_stop_process(int status);
extern process_rec *stop_process;
// A stop asked for from a signal's handler, which may have interrupted the
// main flow inside a change of the process lists: the handler only leaves
// the request, and whoever comes to it first takes it (and clears it):
// the dispatcher at its next delta, which queues a stop with status 8, or
// the next poll of generated code, which stops that code at its next
// statement. take_stop_from_signal answers whether a request was there.
void request_stop_from_signal(void);
int take_stop_from_signal(void);
extern volatile int signalled_stop_request;

// Foreign processes: a QvProcState whose code and entry are
// run_foreign_process, with the foreign function and its parameter in the
// two words after them; it runs through the native runner.
struct foreign_proc_state {
    process_rec *process;
    void *code;                         // run_foreign_process
    void *entry;                        // run_foreign_process
    void (*function)(void *parameter);
    void *parameter;
};
static_assert(offsetof(foreign_proc_state, entry) == offsetof(QvProcState, entry));
static_assert(sizeof(foreign_proc_state) <= sizeof(QvProcState));

// The foreign interface's call status word, cleared before each call.
extern uint32_t foreign_call_status;
// Placement 0 outside elaboration, 1 during it, 3 during it for priority 2.
process_rec *create_foreign_process(const char *name, void (*function)(void *), void *parameter, int priority);
// Runs as the process's code: the foreign function with its parameter;
// returns the call status word.
extern "C" uint32_t run_foreign_process(void);
// 1 after storing the new function and parameter when the process is a
// foreign one of that name (an unnamed one matches any), else 0.
int restore_foreign_process(process_rec *process, const char *name, void (*function)(void *), void *parameter);

// Restart: the counts, the lists, the stop process and the current process.
void reset_process_globals(void);

// Inspection. What it asks of run control and of the loaded units'
// line maps; the defaults answer "no break" and "no unit".
struct process_inspect_hooks_t {
    process_rec *(*break_process)(void);      // the process of the last break, or null
    // File and line of a code address; 0 when no loaded unit holds it.
    int (*code_location)(const void *address, const char **file, long *line);
    // The first line-table address at or after an address, or null.
    void *(*next_line_address)(const void *address);
    void *(*vl_thread_current_pc)(process_rec *thread);
    // 1 when a loaded unit's code holds the address.
    int (*in_unit_code)(const void *address);
    // The call depth of a Verilog thread (its native and task frames).
    int (*vl_thread_call_depth)(process_rec *thread);
};
extern process_inspect_hooks_t process_inspect_hooks;
void process_inspect_hooks_reset(void);
// Where the process's code stands: a native process's resume pc, else its
// entry (the first statement when that is the code's start); null for
// processes without code of their own.
void *process_current_pc(process_rec *process);
// Appends the call traceback of a process that runs native code (null: the
// process of the last break) and returns 0; else appends "No active
// process\n" or "Traceback not available for process\n" and returns 1.
struct Tcl_DString;
int process_traceback(process_rec *process, Tcl_DString *out);

// The innermost return address into a loaded unit's code among the live
// frames of the caller, up to the innermost entry routine's register set;
// null when no generated code is on the stack.
void *live_unit_code_address(void);
// Where the code stood when a fatal report last abandoned loading (inside
// the call the code made), kept because the frames are gone once the guard
// is left; null when no unit's code was on the stack.
extern void *abandoned_code_address;

// The process's own signal list: cells {signal, next} of the signals it
// reads outside its sensitivity (each signal's process list holds the
// process in turn); null when none.
void *process_driven_signals(const process_rec *process);
