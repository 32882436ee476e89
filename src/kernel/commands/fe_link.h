// The kernel's side of its conversation with the shell: the two link
// channels, requests answered through DoFeCmdDone/DoFeCmdError, the
// senders every kernel component uses, event polling and the decision
// table for processor faults.
#pragma once
#include <cstddef>
#include <cstdint>

struct Tcl_Interp;

// The shell's two connections: the first carries its commands and the
// kernel's start-up and shutdown messages, the second the kernel's
// requests. Null while absent.
extern char *gui_channel_name;
extern char *cmd_channel_name;

// One pending request, on the stack of DoFeCmd while it waits.
struct fe_cmd_rec {
    fe_cmd_rec *next;
    char       *reply;    // the answer text (owned)
    int32_t     status;   // 0 pending, 1 done, -1 error
    int32_t     number;
};

// Registers SetTAROKClient and GetTAROKClient in the kernel interpreter
// and makes it the interpreter the senders use.
void fe_link_register(Tcl_Interp *interp);

// Neighbours of the senders, set by the program.
struct fe_link_hooks_t {
    void (*quit_hooks_call)(void);
    int  (*reset_for_restart)(int full);
    void (*close_gui_link)(void);
    void (*close_transcript_file)(void);
    void (*process_exit)(int code);
    void (*transcript_flush)(void);
    int  (*design_elaborating)(void);
    // Told after SetTAROKClient has changed the channel names.
    void (*clients_changed)(void);
};
extern fe_link_hooks_t fe_link_hooks;
void fe_link_hooks_reset();
// The kernel's quit state word (non-zero: the command loop ends); until
// the program points it at its own, a word of this module.
extern int *fe_quit_state_word;

int  DoFeCmd(const char *command);
int  gui_fe_cmd_print(const char *command);
int  gui_user_eval(const char *command);
int  gui_user_eval_print(const char *command);
int  gui_user_eval_async(const char *command);
int  gui_send_command(const char *command);
int  gui_send_notify(const char *command);
// Copies the answer into buf, cut to size - 1 bytes and ended by a NUL.
int  gui_ask_for_stdin(char *buf, size_t size, const char *prompt);
void gui_context_changed(const char *region_path);
void gui_confirm_verilog_finish(int from_foreign);
void gui_rpc_call_abort(const char *text, int code);
void gui_send_kernel_ready(int cold_restore, int co_simulation);

int  kernel_poll_events(void);
// True when input waits on a link channel or standard input.
int  poll_window_messages(void);

// The fault decision table: a processor fault code (the Win32 numbering
// the kernel keeps for its faults) becomes the kernel's signal 11 or 8
// and execution goes on at the fault's handler, or it is passed on.
enum { FE_PASS_ON = 0, FE_HANDLE = -1 };
struct fe_exception_decision {
    int decision;   // FE_HANDLE or FE_PASS_ON
    int signal;     // 11, 8, or 0
};
fe_exception_decision kernel_exception_filter(uint32_t code);
