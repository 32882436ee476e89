// What the foreign interface's files share: the foreign pool, the state of
// the first-use set-up and of foreign objects, the interface nodes, the
// FLI's own callback lists, the null-handle line and the call-outs into
// user code.
#pragma once
#include <cstddef>
#include <cstdint>

struct hier_rec;
struct signal_rec;
struct type_desc;
struct process_rec;
struct du_rec;

// One node of a generic or port list, as user code reads it (tvr.h).
struct fli_iface_node {
    const char *name;
    type_desc *type;
    int32_t port_mode;
    int32_t reserved;
    union {
        int32_t integer;
        double real;
        struct { uint32_t lo; int32_t hi; } time;
        void *array_data;
        signal_rec *port;
    } value;
    fli_iface_node *next;
    int32_t tail;               // the node's last word, 0
};
static_assert(sizeof(fli_iface_node) == 32);
static_assert(offsetof(fli_iface_node, type) == 4);
static_assert(offsetof(fli_iface_node, port_mode) == 8);
static_assert(offsetof(fli_iface_node, value) == 16);
static_assert(offsetof(fli_iface_node, next) == 24);

// One foreign architecture elaborated outside a restore (20 bytes from the
// kernel's free pool).
struct fli_foreign_arch_rec {
    char *attribute;
    hier_rec *region;
    fli_iface_node *generics;
    fli_iface_node *ports;
    fli_foreign_arch_rec *next;
};
static_assert(sizeof(fli_foreign_arch_rec) == 20);

// The working copies of an attribute text and of a found path.
constexpr size_t FLI_TEXT_SIZE = 8192;

// Zero-filled blocks of the "foreign pool" (made on first use).
void *fli_alloc(size_t size);
void fli_free(void *block);
void *fli_realloc(void *block, size_t size);
struct mem_pool;
mem_pool **fli_pool_slot(void);

extern int fli_initialised;
extern int fli_restart_count;
extern int fli_foreign_arch_seen;
extern int fli_missing_save_cb;
// Set by tvr_AddSaveCB; cleared before each initialisation routine runs.
extern int fli_save_cb_added;
// 1 while a restore (warm or cold) is in progress.
int fli_in_restore(void);
extern fli_foreign_arch_rec *fli_foreign_archs;

// The FLI's own callback lists, called by the hooks on the kernel's lists;
// the routines that add to them come with the callbacks.
struct fli_cb_node {
    void (*function)(void *parameter);
    void *parameter;
    fli_cb_node *next;
};
enum fli_cb_list_id {
    FLI_CB_LOAD_DONE, FLI_CB_QUIT, FLI_CB_SIM_STATUS, FLI_CB_ENV,
    FLI_CB_SAVE, FLI_CB_RESTORE, FLI_CB_RESTART, FLI_CB_RESTORE_DONE,
    FLI_CB_LIST_COUNT
};
extern fli_cb_node *fli_cb_lists[FLI_CB_LIST_COUNT];
void fli_cb_list_empty(int list);
// A kept list's walk: call(node, argument) for each node; nodes removed
// meanwhile are freed after the walk. A one-shot list is detached, each
// node called with its parameter and freed. The quit list's walk sets
// fli_quitting around its calls.
void fli_cb_walk_kept(int list, void (*call)(fli_cb_node *node, void *argument), void *argument);
void fli_cb_walk_once(int list);
void fli_cb_quit_walk(void);
extern int fli_quitting;
// Set by tvr_Break and tvr_BreakSilent; cleared after each run the
// interface drives and at a restart.
extern int fli_break_request;
void fli_callbacks_reset(void);
// The checkpoint command's name for the file it writes (the interface's
// copy, returned by tvr_GetCheckpointFilename).
void fli_set_checkpoint_name(const char *name);
// Forgets the obsolete interface's current component (a restart frees it).
void fli_time_reset(void);
// The end of elaboration's environment step (see fli_foreign.cpp).
void fli_environment_at_elab_end(void *record);
// Forgets the commands and I/O registrations whose routines lay in a
// library that is no longer loaded.
void fli_forget_unloaded_routines(void);
// The routine foreign code set to run before (after 0) or after the kernel
// command named, or null.
const void *fli_cmd_intercept(const char *name, int after);
// Around a restore's foreign architectures registering again: a warm
// restore keeps the intercepts the checkpoint carried (their libraries
// stayed loaded), a cold one only those set again; afterwards each
// command's words are set from its slots (run, quit and restart keep their
// words in the process, not in the checkpoint).
void fli_intercepts_restoring(int cold);
void fli_intercepts_restored(void);
// The commands' and I/O registrations' state at the kernel's end.
void fli_commands_bind(void);

void fli_init_once(void);
// 1 with an existing readable file's path in found, 0 with the name as
// given, -1 when a candidate does not fit (found holds nothing of use).
int fli_find_object_file(const char *name, char *found, size_t size);
void *fli_load_foreign_object(const char *attribute);
int fli_reload_foreign_archs(void);
void fli_reset_lists(int full);
extern "C" {
void elab_foreign_arch(const char *attribute);
fli_iface_node *post_foreign_port(signal_rec *signal, const char *name, int mode);
void post_foreign_generic(const char *name, type_desc *type, void *value);
}
// Appends a generic node to a list (the elaboration's or a private one).
void fli_post_generic_to(fli_iface_node **list, const char *name, type_desc *type, void *value);

// The signal an alias handle stands for (the handle itself when it is
// none); null, after the null-signal-pointer line, when that is null.
signal_rec *fli_unalias(signal_rec *signal);

// The length of a type as the tick routines count it, and the number of
// scalar elements of its values (the entries of an element table).
int fli_tick_length(const type_desc *type);
int fli_scalar_count(const type_desc *type);

// "ERROR: NULL <what> passed to <routine>()\n".
void fli_null_arg(const char *what, const char *routine);

// A callback's call into user code, between the call trace's callback
// printers when the trace is on.
void fli_call_callback1(void (*function)(void *), void *parameter);
void fli_call_callback4(void *function, void *a, void *b);
// Calls into user code, on a stack aligned to 16 bytes.
void fli_call_out1(void (*function)(void *), void *argument);
void fli_call_out4(void *function, void *a, void *b, void *c, void *d);
// An entry for compiled code that calls the routine on an aligned stack
// (up to 16 argument words); the routine itself when no stub can be made.
void *fli_aligned_entry(void *routine);
// The user routine an entry of fli_aligned_entry calls; null for any
// other address.
void *fli_aligned_target(const void *entry);
// Binds the call trace around the PLI definitions' user routines.
void pli_trace_bind(void);

// The process iteration cursor and the host's generic overrides.
void fli_regions_reset(void);
// Links the regions made with no parent during elaboration under the root.
void fli_link_pending_regions(void);
void fli_processes_reset(void);
void fli_signals_reset(void);
void fli_drivers_reset(void);
void fli_vars_reset(void);

// What ending the kernel tells the kernel program's shell (the request
// given: "UIQuit wait" from tvr_ShutDown, "UIExit wait" from tvr_Quit; the
// transcript written out first) and closes of the program (the shell's
// link and the transcript); nothing outside the program.
extern void (*fli_tell_shell_quit)(const char *request);
extern void (*fli_close_program_outputs)(void);

// What the interface asks of the Verilog run time: a VHDL signal joined to
// a Verilog module port. Default: a fatal report naming the routine.
struct fli_verilog_hooks_t {
    void (*connect_port_to_vhdl)(void *port, signal_rec *signal);
};
extern fli_verilog_hooks_t fli_verilog_hooks;

// Binds the interface into the kernel: the loader's and the elaboration
// driver's hooks, the built-in slots and the restart step.
void fli_bind(void);
