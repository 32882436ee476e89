// The kernel program: start-up from the entry to serving commands, the
// shell and its link, the transcript and assertion files, the service
// routine, the signal handlers and the orderly exit.
#pragma once
#include "kernel/commands/settings.h"
#include <cstdint>
#include <cstdio>

#include "kernel/commands/fe_link.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/transcript_output.h"

// ---- Start-up state (one kernel per process) ----
extern void *main_stack_base;          // frame address of tvr_main
extern int   load_status;              // -1000 until a design load has run
extern int   load_abort_flag;          // an interrupt came while loading
extern int   kernel_exit_code;         // recorded by kernel_exit
extern int   kernel_exiting;
extern int   interrupt_count;
extern int   break_request;
extern int   service_active;           // kernel_service re-entry guard
extern int   service_mark;
extern int   start_load_flag;          // tvr_StartLoadMsg arrived
extern int   load_complete_flag;       // load_complete_ack ran

// Transcript file (its name, limit and overflow flag are the message
// layer's).
extern char *assert_name;

// Link to the shell.
extern int   shell_port;
extern char *shell_pipe_name;
extern char *server_name;
extern char *client_channel;           // the shell's channel, null until it connects
extern int   shell_pid;
extern int   link_broken;
extern int   link_closing;

int  program_entry(int argc, char **argv);
extern "C" int tvr_main(int argc, char **argv);

void tarok_tcl_init();
// Steps 5 to 7: resolution, path separator, checkpoint compression and the
// open-file limit from the initialisation file.
void startup_read_settings();
const char *startup_default(const char *name);
// Step 18: 'c' becomes 'i' (the shell with windows); with -c, 'd' and batch
// mode when neither -i was given nor standard input is a terminal, else 'e'.
void settle_ui_mode(int input_is_terminal);
void start_front_end();
int  transcript_open();
void reopen_transcript();
void close_transcript_file();
void open_assert_file();
int  cosim_trace_init();
void trace_env_header();
void wait_start_load();
void start_load_ack();
int  wait_gui_ready(int ready_sent);
void load_complete_ack(void *, void *);
int  kernel_service();
int  kernel_service_event();
int  kernel_service_idle();
void install_signal_handlers();
void kernel_signal_handler(int signal);
// Processor faults (segment, bus and arithmetic): the decision table turns
// the fault into signal 11 or 8 for kernel_signal_handler, which must not
// return into the fault.
void kernel_fault_handler(int signal, uint32_t code, int sent);
void gui_exit_request();
void count_interrupt();
void kernel_exit(int code);
void close_gui_link();
void wait_children();
void gui_hook_no_op();
void service_hook_no_op();
void signal_hook_no_op(int signal);
int  kernel_return_zero();
void debug_remove_handlers_note(void *, void *);
// The transcript flush: flushes and requests a reopen when the file has
// passed its limit.
void transcript_flush_limit();

// ---- Services of the command layer that start-up needs ----
int  kernel_interactive_loop(FILE *input, int prompt);
extern int kernel_debug;               // TVR_KERNEL_DEBUG set

// ---- Neighbours that start-up calls ----
struct startup_hooks_t {
    // The context refresh and the checkpoint of a restore.
    void (*refresh_context)(void);
    int  (*checkpoint_open)(void);
    void (*checkpoint_restore)(void);
    void (*foreign_specs_free)(void);
    // The kernel's first memory block.
    void (*initial_memory_block)(void);
    // The restart reset with full clean-up at the end of the command loop.
    void (*restart_full_reset)(void);
    // Starts the foreign interface's call trace with a suffix.
    void (*foreign_trace_start)(const char *suffix);
    // Raises the loader's abort flag (an interrupt while loading).
    void (*load_abort)(void);
    // Arms a stop at the next statement of the running code.
    void (*stop_at_next_statement)(void);
    // 1 while a native simulation process runs.
    int  (*native_process_running)(void);
    // Registers the shared-memory channel type under a name; a Tcl status
    // with the message in the interpreter's result.
    int  (*pipe_channel_init)(Tcl_Interp *interp, const char *name);
};
extern startup_hooks_t startup_hooks;
void startup_hooks_reset();
// The CheckpointCompressMode setting, which GetCompressMode and
// SetCompressMode read and change.
inline int  &checkpoint_compress_mode = checkpoint_compress_setting;
