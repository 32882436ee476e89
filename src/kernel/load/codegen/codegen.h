// Native x86 code generation for design units: the loader's view.
//
// cg_load_unit turns a unit's intermediate code into 32-bit x86 code in
// executable chunks of the code pool. Generated code keeps the static link
// in ESI and the variable frame in EDI, uses EAX, ECX, EDX and EBX as
// scratch registers and calls the kernel through the built-in table and
// through the routine table below.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/entry_small.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/srcmap/du_rec.h"

constexpr uint32_t CG_CHUNK_SIZE = 0x80000;          // 512 kilobytes
constexpr uint32_t CG_CHUNK_LOW_WATER = 5120;        // a new chunk below this
constexpr uint32_t CG_CHUNK_RETURN_WATER = 8192;     // ... or below this at RETURN

// Translates one code file (read and checked by code_file_load) into the
// unit. Returns 0, or -1 after a fatal report.
int cg_load_unit(const code_file *cf, du_rec *unit);

// Restart: frees the translator's allocations and clears the cursor, the
// labels, the free lists and the argument list.
void codegen_reset();

// Settings read while translating.
struct cg_settings {
    int batch_mode;      // locals of functions are not cleared on entry
    int coverage;        // LINE counts executions
};
extern cg_settings cg_config;
// The number of the instruction being translated (records from the start
// of the unit's code).
uint32_t cg_instruction_counter();

// Where the translator takes memory: code chunks (executable) and the unit's
// records ("du pool"). The kernel's code pool hands out executable memory.
struct cg_memory_hooks {
    void *(*chunk_alloc)(size_t size);
    void *(*du_alloc)(size_t size);      // zeroed
};
extern cg_memory_hooks cg_memory;
// Frees everything the default du_alloc handed out (a full reload).
void du_pool_release();
// The variable holding the "du pool" record (checkpoints).
struct mem_pool;
mem_pool **du_pool_slot();

// Kernel data that generated code addresses directly.
struct cg_kernel_data {
    void ***uplevel_frames;   // table of enclosing-region frames (index base - 1)
    void  **entry_sp;         // stack address of the kernel's saved register set (entry_sp)
    int    *service_flag;     // asks the kernel loop to run its service routine
    // The statement note written inline at a wait (null: it is always
    // called): while no Verilog thread runs and no single step is asked
    // for, the routine below only stores the resume label in the running
    // process's state, at that offset. Used only while it is the routine
    // bound as set_current_statement.
    void   (*statement_note)(void *resume_label);
    void  **statement_thread;    // the running Verilog thread, or null
    void  **statement_process;   // the running process's state
    int32_t statement_entry_offset;
    int32_t *single_step;        // 1 while single stepping
    // Called at a plain wait after the frame is left (null: the wait just
    // returns), when the code's return goes to chain_return and the
    // running process's queue link (offset 4 of the record in
    // *running_process) leads to a process whose action word (the word its
    // first word points at) is the one in the entry routine's register set
    // (12 bytes into it, just above that return): EAX holds the running
    // process and EDX the next one, and EDX comes back with the address the
    // code jumps to, the entry of the next process to run in the same frame
    // or a return of the code's 0.
    void   (*native_chain_next)();
    const void *chain_return;
    void  **running_process;
};
extern cg_kernel_data cg_kernel;

// Kernel routines that generated code calls without a built-in slot. Until
// their owners install them, each default makes a fatal report naming the
// routine.
struct cg_runtime_routines {
    void     (*set_current_statement)(void *resume_label);
    void     (*suspend_process)();
    void     (*range_error_long)(int32_t value, int32_t low, int32_t high);
    void    *(*td_relocate_chain)(void *chain, void *frame, void *stack);
    void    *(*vl_pop_return)();
    void     (*vl_push_return)();          // recognised when stepping into tasks
    void     (*suspend_with_status_2)();   // breakpoint stop
    void     (*suspend_with_status_3)();   // single-step stop
    void     (*suspend_with_status_5)();   // stop at next statement
    void     (*queue_stop_process)(int status);
    // A stop request from a signal's handler, left for the kernel loop or
    // the next poll to take up (the first one to come takes it); the
    // poll's take answers whether one was there.
    void     (*request_stop_from_signal)();
    int      (*take_stop_from_signal)();
};
extern cg_runtime_routines cg_routines;

// The poll routine that generated code calls at routine entries, switch
// tables and backward branches; every 500 calls it runs the kernel service
// routine when a window message (a Tcl event or link input) waits.
extern "C" void break_poll_hook();
// The poll's service on its 502nd pass: the count starts again and the link
// is served when a message waits (generated code keeps the count inline).
extern "C" void break_poll_service();
struct cg_poll_hooks {
    int  (*message_waiting)();     // default: a Tcl event or link input pending
    void (*service)();             // the kernel service routine
    int  (*tcl_event_pending)();   // set by the kernel's Tcl layer; default: none pending
    int  link_fd;                  // the link's descriptor, -1 without a link
};
extern cg_poll_hooks cg_poll;
extern uint32_t break_poll_count;
// The count at which the inline poll calls its service (the poll adds 1
// first, so the service runs on the pass whose count before it exceeds 500).
constexpr uint32_t break_poll_limit = 502;
// The statement a step starts at when the loop it stands in comes back to
// it: its step patch waits for the next poll, which the loop passes once the
// code has moved off the statement (a patch there at once would stop the
// code again before it moved). Null when none waits.
extern uint8_t *step_patch_pending;
// From a signal's handler: the count is set so that the next poll of
// generated code calls its service, which takes up a stop request the
// handler left (take_stop_from_signal) and plants the stop from the main
// flow (stop_at_poll). Safe in signal context.
void request_poll_soon();

// Runs generated code once with ESI = static link and EDI = frame on the
// current stack, saving the registers C code keeps; returns EAX. Used for
// elaboration code, where no suspension happens. It is the kernel's entry
// routine, which keeps entry_sp, the cell generated code reads through
// cg_kernel.entry_sp.
inline uint32_t cg_call_process_code_small(void *static_link, void *frame, void *code)
{
    return call_process_code_small(static_link, frame, code);
}

// The address a label of the unit last translated had, or null (tests and
// the loader read the entry through unit->entry).
uint8_t *cg_label_at(uint32_t label);

// Instruction-length decoder over generated code: the byte length of the
// instruction at the address (a fatal report and 0 for opcodes it refuses),
// the length of a modrm byte with its displacement, and the target of a
// call or jump (null for anything else).
int      insn_length(const uint8_t *address);
int      modrm_length(uint8_t modrm);
uint8_t *branch_target(const uint8_t *address);

// ---- Code patches: calls planted over statement starts ----
struct code_patch {
    uint8_t    *address;
    uint8_t     saved[5];
    code_patch *next;
};
// Saves the 5 bytes at the address in a new patch record and writes a CALL
// to the stop routine of the status: 2 breakpoint, 3 single step, 5 stop.
code_patch *code_patch_apply(uint8_t *address);
code_patch *code_patch_step(uint8_t *address);
code_patch *code_patch_stop(uint8_t *address);
// Restores every patch, byte for byte, and frees the list.
void code_patches_undo();
// A stop under foreign code takes every planted call out, since that code
// cannot stop: first the step and stop calls among them (with the poll's
// pending stop and step plant) are noted, and the undo that follows keeps
// the note; code_patches_put_back plants them again when the foreign call
// has returned. Any later undo drops a note that was not put back.
void code_patches_set_aside();
void code_patches_put_back();
// The code's own bytes that the patch at the address saved, or null when
// none is planted there; and the restoring of that one patch.
const uint8_t *code_patch_saved(const uint8_t *address);
void code_patch_remove(uint8_t *address);
// A signal's handler brackets its plants with these. Inside, a record comes
// from a reserve of 8 (nothing is allocated; a plant beyond them is
// refused), the unit lookups never build their table, and a plant that
// interrupted a change of the patch list under way is made by that change
// as soon as it ends.
void code_patch_signal_enter();
void code_patch_signal_leave();
// Seam for tests: called while a change of the patch list is under way
// (a record taken, the list and the code not yet agreeing).
extern void (*code_patch_change_seam)();
// From a kernel routine called by generated code: plants a stop patch after
// the argument pop that follows the first return address on the call chain
// that lies in generated code, sets the service flag and clears the pending
// step range. Returns the patched address, or null when no such frame or
// when the plant was refused (nothing is set then).
uint8_t *plant_step_patch();
// The first return address into generated code on the chain of saved frame
// pointers that starts at frame, or null.
uint8_t *step_point_address(void **frame);
// Number of patches planted and not undone.
int  code_patch_count();
// Plants step patches at the targets of calls and jumps between start and
// end (and at the extra address and the end).
void cg_collect_targets(int call_flag, uint8_t *start, uint8_t *end, uint8_t *extra);
// The length of the inline break poll (24) that starts at the address,
// else 0: to the step planners it is one call into the kernel.
int  inline_poll_length(const uint8_t *address);
// 3 for ADD ESP,imm8, 6 for ADD ESP,imm32 at the address, else 0.
int  arg_pop_length(const uint8_t *address);

// Break handling: when the interrupted code is generated code a stop patch
// goes at every statement (line above 0) of every loaded unit, so that it
// stops at its next statement; otherwise the service flag is set and a
// stop of the run is requested with status 8. From the signal's handler,
// whose few records cannot hold those patches and which must not touch the
// scheduler's lists, a kernel routine called by generated code while a
// process or thread runs stops that code after the call
// (plant_step_patch); in every other case the handler
// leaves a stop request (request_stop_from_signal) that the next poll of
// generated code (request_poll_soon) or the kernel loop's next delta takes
// up, whichever comes first. The handler first sets cg_interrupted_ip
// from its context (plat_signal_interrupted_ip): no patch covers that
// instruction.
void stop_at_next_statement();
extern uint8_t *cg_interrupted_ip;
// The poll's service taking up a stop the break signal left for it: the
// stop at the next statement, planted as if the signal had interrupted the
// code at the poll's return address. Until the code stops (or the patches
// are undone) break_stop_waiting is set, and the next poll's service calls
// this again to stop the code right after that poll.
void stop_at_poll(uint8_t *return_address);
extern bool break_stop_waiting;

// Stack helpers over saved frames.
uint8_t *frame_slot_address(uint8_t *frame, int32_t offset);
void    *frame_return_address(void **saved_frame);
