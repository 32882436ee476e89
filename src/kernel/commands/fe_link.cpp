/*
 * Links the kernel to the shell over two named channels and turns one-way sends into requests that
 * wait for an answer. DoFeCmd numbers a request, puts its record on the pending list and runs the
 * event loop until the matching answer command fills the record, a quit begins or a channel name
 * goes. The other senders either build on that wait or send through tvr_RPC without a record.
 * fe_link_register must come first, since it stores the interpreter they use. Work that belongs to
 * the rest of the program is reached through a table of hooks, filled with defaults at load time.
 */
#include "kernel/commands/fe_link.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tcl.h>

#include "kernel/core/fail_guard.h"
#include "kernel/load/startup/transcript.h"
#include "platform/fd_ready.h"
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

char *gui_channel_name = nullptr;
char *cmd_channel_name = nullptr;

static Tcl_Interp *fe_interp = nullptr;
// Newest first. The records live in the stack frames of the DoFeCmd calls that wait, so each must
// be unlinked before its call returns.
static fe_cmd_rec *fe_pending = nullptr;
static int         fe_request_counter = 0;
// Counts all answers, even dropped ones; a change wakes a waiting request so that it looks at its
// own record again.
static int         fe_reply_counter = 0;
static int         fe_reply_commands_made = 0;
static Tcl_DString fe_notify_text;
static int         fe_notify_made = 0;
static int         fe_own_quit_state = 0;
// Points at the private word until the program redirects it, so it can be read without a null
// test.
int               *fe_quit_state_word = &fe_own_quit_state;

// ---- Neighbours ----

static void quit_hooks_call_not_built()
{
    // NOT-BUILT: quit_hooks (the kernel's quit hook list)
    routine_not_built("quit_hooks");
}

static int reset_for_restart_not_built(int)
{
    // NOT-BUILT: kernel_reset_for_restart (reached through the program)
    routine_not_built("kernel_reset_for_restart");
    return 0;
}

static void close_gui_link_not_built()
{
    // NOT-BUILT: close_gui_link (the program's link close)
    routine_not_built("close_gui_link");
}

static void close_transcript_file_not_built()
{
    // NOT-BUILT: close_transcript_file (the program's transcript file)
    routine_not_built("close_transcript_file");
}

static void process_exit_plain(int code)
{
    exit(code);
}

// No design is being elaborated unless the program says so.
static int design_elaborating_none()
{
    return 0;
}

// Nobody is told of new channel names unless the program asks.
static void clients_changed_none()
{
}

fe_link_hooks_t fe_link_hooks;

void fe_link_hooks_reset()
{
    fe_link_hooks.quit_hooks_call = quit_hooks_call_not_built;
    fe_link_hooks.reset_for_restart = reset_for_restart_not_built;
    fe_link_hooks.close_gui_link = close_gui_link_not_built;
    fe_link_hooks.close_transcript_file = close_transcript_file_not_built;
    fe_link_hooks.process_exit = process_exit_plain;
    fe_link_hooks.transcript_flush = transcript_flush;
    fe_link_hooks.design_elaborating = design_elaborating_none;
    fe_link_hooks.clients_changed = clients_changed_none;
}

namespace {
// Its constructor runs during static initialisation, so the defaults are in place before main
// without a call.
struct fe_link_hooks_init {
    fe_link_hooks_init() { fe_link_hooks_reset(); }
} fe_link_hooks_init_once;
}  // namespace

// ---- Commands ----

static void set_name(char **slot, const char *name)
{
    // The old text is freed before the new is copied, so name must not point into the slot's own
    // string.
    free(*slot);
    *slot = name ? strdup(name) : nullptr;
}

// Fills the names in order: the first call sets the shell channel, later ones the command channel.
// After calls with a, b and c the names are a and c. A call without a name clears both, which also
// ends a wait in DoFeCmd.
static int SetTAROKClientCmd(ClientData, Tcl_Interp *, int objc, Tcl_Obj *const objv[])
{
    if (objc >= 2) {
        const char *name = Tcl_GetString(objv[1]);
        if (!gui_channel_name)
            set_name(&gui_channel_name, name);
        else
            set_name(&cmd_channel_name, name);
    } else {
        set_name(&gui_channel_name, nullptr);
        set_name(&cmd_channel_name, nullptr);
    }
    fe_link_hooks.clients_changed();
    return TCL_OK;
}

static int GetTAROKClientCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    // TCL_VOLATILE makes Tcl copy the name, which a later SetTAROKClient may free.
    Tcl_SetResult(interp, const_cast<char *>(gui_channel_name ? gui_channel_name : ""), TCL_VOLATILE);
    return TCL_OK;
}

static fe_cmd_rec *fe_cmd_find(int number)
{
    for (fe_cmd_rec *r = fe_pending; r; r = r->next)
        if (r->number == number)
            return r;
    return nullptr;
}

static void fe_cmd_remove(fe_cmd_rec *rec)
{
    for (fe_cmd_rec **p = &fe_pending; *p; p = &(*p)->next)
        if (*p == rec) {
            *p = rec->next;
            return;
        }
}

// DoFeCmdDone / DoFeCmdError number text: the shell's answer to request
// number (status 1 done, -1 error); answers to no pending request are
// dropped.
static int answer_cmd(ClientData status, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int number = 0;
    if (objc >= 2 && Tcl_GetInt(nullptr, Tcl_GetString(objv[1]), &number) == TCL_OK) {
        fe_cmd_rec *rec = fe_cmd_find(number);
        // The first answer stands: a second one for the same number would otherwise overwrite the
        // reply and leak its text.
        if (rec && rec->status == 0) {
            rec->reply = strdup(objc >= 3 ? Tcl_GetString(objv[2]) : "");
            rec->status = static_cast<int32_t>(reinterpret_cast<intptr_t>(status));
        }
    }
    fe_reply_counter++;
    Tcl_ResetResult(interp);
    return TCL_OK;
}

void fe_link_register(Tcl_Interp *interp)
{
    fe_interp = interp;
    Tcl_CreateObjCommand(interp, "SetTAROKClient", SetTAROKClientCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "GetTAROKClient", GetTAROKClientCmd, nullptr, nullptr);
    // Makes the next request create the answer commands in this interpreter, even if an earlier
    // one already had them.
    fe_reply_commands_made = 0;
}

// ---- Requests ----

int DoFeCmd(const char *command)
{
    Tcl_Interp *interp = fe_interp;
    // The state is compared with its value at entry, so a request made while a quit is already
    // under way can still wait for its answer.
    int quit_at_entry = *fe_quit_state_word;
    if (!cmd_channel_name) {
        Tcl_SetResult(interp, const_cast<char *>("No client channel!"), TCL_STATIC);
        return 1;
    }
    if (!fe_reply_commands_made) {
        Tcl_CreateObjCommand(interp, "DoFeCmdError", answer_cmd, reinterpret_cast<ClientData>(-1), nullptr);
        Tcl_CreateObjCommand(interp, "DoFeCmdDone", answer_cmd, reinterpret_cast<ClientData>(1), nullptr);
        fe_reply_commands_made = 1;
    }
    // An incomplete command is refused before a record is linked, so there is nothing to undo.
    if (!Tcl_CommandComplete(command)) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Badly formed Tcl command: ", command, nullptr);
        return 1;
    }
    // Status 0 means unanswered. Numbers start at 1 and are not reused after a failed send, so a
    // late answer cannot match a newer request.
    fe_cmd_rec rec = {fe_pending, nullptr, 0, ++fe_request_counter};
    fe_pending = &rec;
    char done[32], error[32];
    // For request 7 the scripts are "DoFeCmdDone 7" and "DoFeCmdError 7"; answer_cmd takes the
    // reply text as the word after the number.
    snprintf(done, sizeof done, "DoFeCmdDone %d", rec.number);
    snprintf(error, sizeof error, "DoFeCmdError %d", rec.number);
    if (tvr_RDO(interp, cmd_channel_name, command, done, error) != 0) {
        fe_cmd_remove(&rec);
        return 1;
    }
    int status = 1;
    for (;;) {
        // Event handlers may send requests of their own and wait in a nested loop. If request 3 is
        // answered while request 4 waits inside it, record 3 is filled at once, the loop for 4
        // finds its own status still 0 and waits on, and 3 sees its answer when the nested call
        // returns.
        int seen = fe_reply_counter;
        while (fe_reply_counter == seen && *fe_quit_state_word == quit_at_entry && cmd_channel_name)
            Tcl_DoOneEvent(TCL_ALL_EVENTS);
        // A quit that began during the wait ends it as a success with an empty result, even if an
        // answer has come too.
        if (*fe_quit_state_word && *fe_quit_state_word != quit_at_entry) {
            Tcl_ResetResult(interp);
            status = 0;
            break;
        }
        // Tested before the channel names, so an answer that arrived just before the link closed
        // still counts. Status 1 returns 0, and -1 returns 1.
        if (rec.status != 0) {
            Tcl_SetResult(interp, rec.reply, TCL_VOLATILE);
            status = rec.status == 1 ? 0 : 1;
            break;
        }
        // Both names go together when a connection closes; a missing
        // command channel would leave nothing to wait for.
        if (!gui_channel_name || !cmd_channel_name) {
            Tcl_SetResult(interp, const_cast<char *>("Client channel closed !"), TCL_STATIC);
            status = 1;
            break;
        }
    }
    fe_cmd_remove(&rec);
    // The result holds its own copy by now; without an answer the pointer is null, which free
    // accepts.
    free(rec.reply);
    return status;
}

int gui_fe_cmd_print(const char *command)
{
    int status = DoFeCmd(command);
    const char *answer = Tcl_GetStringResult(fe_interp);
    // A failure is printed even when its text is empty; a success with an empty answer or an empty
    // list prints nothing.
    if (status != 0 || (*answer && strcmp(answer, "{}") != 0))
        transcript_printf("%s\n", answer);
    Tcl_ResetResult(fe_interp);
    return status;
}

static const char *user_eval_text(const char *command)
{
    if (!fe_notify_made) {
        Tcl_DStringInit(&fe_notify_text);
        fe_notify_made = 1;
    }
    // The buffer is reused, so the returned text holds until the next call. The command "puts hi"
    // becomes "UserEval {puts hi}".
    Tcl_DStringSetLength(&fe_notify_text, 0);
    // One list element: unbalanced braces and brackets reach the shell
    // as they were written.
    Tcl_DStringAppend(&fe_notify_text, "UserEval", -1);
    Tcl_DStringAppendElement(&fe_notify_text, command);
    return Tcl_DStringValue(&fe_notify_text);
}

// The text is copied: a nested sender may reuse the buffer.
static int with_copy(int (*send)(const char *), const char *text)
{
    char *copy = strdup(text);
    int status = send(copy);
    free(copy);
    return status;
}

int gui_user_eval(const char *command)
{
    return with_copy(DoFeCmd, user_eval_text(command));
}

int gui_user_eval_print(const char *command)
{
    return with_copy(gui_fe_cmd_print, user_eval_text(command));
}

// Returns once the send is done: no record is made, so the outcome of the command itself is not
// waited for.
int gui_user_eval_async(const char *command)
{
    return with_copy(gui_send_command, user_eval_text(command));
}

int gui_send_command(const char *command)
{
    if (!cmd_channel_name) {
        Tcl_SetResult(fe_interp, const_cast<char *>("No client channel!"), TCL_STATIC);
        return 1;
    }
    return tvr_RPC(fe_interp, cmd_channel_name, command, TCL_ALL_EVENTS);
}

// Unlike gui_send_command, a missing channel counts as success and leaves the result alone, and
// the event mask leaves out window and idle events.
int gui_send_notify(const char *command)
{
    if (!cmd_channel_name)
        return 0;
    return tvr_RPC(fe_interp, cmd_channel_name, command, TCL_FILE_EVENTS | TCL_TIMER_EVENTS);
}

// Copies the shell's answer into buf, cut to fit and ended by a zero byte; a size of 0 leaves buf
// untouched. On failure buf receives the error text, so the status has to be checked first.
int gui_ask_for_stdin(char *buf, size_t size, const char *prompt)
{
    Tcl_DString text;
    Tcl_DStringInit(&text);
    Tcl_DStringAppend(&text, "AskForStdin", -1);
    Tcl_DStringAppendElement(&text, prompt ? prompt : "");
    int status = DoFeCmd(Tcl_DStringValue(&text));
    Tcl_DStringFree(&text);
    const char *answer = Tcl_GetStringResult(fe_interp);
    size_t n = strlen(answer);
    // One enclosing pair of braces is taken off: "{yes}" gives "yes", or "ye" when size is 3.
    if (n >= 2 && answer[0] == '{' && answer[n - 1] == '}') {
        answer++;
        n -= 2;
    }
    if (size) {
        if (n > size - 1)
            n = size - 1;
        memcpy(buf, answer, n);
        buf[n] = 0;
    }
    Tcl_ResetResult(fe_interp);
    return status;
}

void gui_context_changed(const char *region_path)
{
    if (fe_link_hooks.design_elaborating())
        return;
    // UpdateDone marks an update in flight: unset or "1" means idle. A change that arrives from an
    // event during the wait below is dropped here, not nested.
    const char *done = Tcl_GetVar(fe_interp, "UpdateDone", TCL_GLOBAL_ONLY);
    if (done && strcmp(done, "1") != 0)
        return;
    if (!cmd_channel_name)
        return;
    // Set before the send, so that an answer handled during the send is not overwritten. In the
    // reply scripts ";#" turns the appended reply text into a comment.
    Tcl_SetVar(fe_interp, "UpdateDone", "0", TCL_GLOBAL_ONLY);
    // The path as one list element: braced as always for ordinary names,
    // quoted so that braces or backslashes in a name stay in it.
    Tcl_DString text;
    Tcl_DStringInit(&text);
    Tcl_DStringAppend(&text, "ContextChanged ", -1);
    int flags = 0;
    Tcl_ScanElement(region_path, &flags);
    // The path /top/u1 goes out as "ContextChanged {/top/u1}". An empty path takes the other
    // branch, where Tcl writes it as an empty element.
    int plain = !strpbrk(region_path, "{}\\") && *region_path;
    if (plain) {
        Tcl_DStringAppend(&text, "{", -1);
        Tcl_DStringAppend(&text, region_path, -1);
        Tcl_DStringAppend(&text, "}", -1);
    } else {
        Tcl_DString element;
        Tcl_DStringInit(&element);
        Tcl_DStringAppendElement(&element, region_path);
        Tcl_DStringAppend(&text, Tcl_DStringValue(&element), Tcl_DStringLength(&element));
        Tcl_DStringFree(&element);
    }
    (void)flags;
    // An error answer ends the wait as an answer does; a closed link ends
    // it too (the channel's name goes).
    int failed = tvr_RDO(fe_interp, cmd_channel_name, Tcl_DStringValue(&text), "set UpdateDone 1 ;#",
                         "set UpdateDone 1 ;#");
    Tcl_DStringFree(&text);
    if (failed)
        return;
    do {
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
        done = Tcl_GetVar(fe_interp, "UpdateDone", TCL_GLOBAL_ONLY);
    } while (done && strcmp(done, "0") == 0 && cmd_channel_name);
}

// Asks the shell whether to finish and, on the answer "0", shuts the kernel down. Any other answer
// keeps it running, and so does the empty result DoFeCmd leaves when a quit interrupts the
// question.
void gui_confirm_verilog_finish(int from_foreign)
{
    int status = DoFeCmd(from_foreign ? "ConfirmVerilogFinish 1" : "ConfirmVerilogFinish 0");
    const char *answer = Tcl_GetStringResult(fe_interp);
    if (status != 0) {
        transcript_printf("%s", answer);
        return;
    }
    if (strcmp(answer, "0") != 0)
        return;
    // The hooks run while the link and the transcript are still open. The shell is told next,
    // before its link is closed, and the exit comes last because its default does not return.
    fe_link_hooks.quit_hooks_call();
    // The name is tested again, since the question and the hooks may have let the link close. No
    // reply scripts are given and nothing waits for an answer.
    if (cmd_channel_name)
        tvr_RDO(fe_interp, cmd_channel_name, "UIQuit wait", nullptr, nullptr);
    fe_link_hooks.reset_for_restart(0);
    fe_link_hooks.close_gui_link();
    fe_link_hooks.close_transcript_file();
    fe_link_hooks.process_exit(0);
}

void gui_rpc_call_abort(const char *text, int code)
{
    if (cmd_channel_name)
        tvr_RPCCallAbort(fe_interp, cmd_channel_name, text, code);
}

// Announces the kernel on the shell channel, then has the shell open its own client back to the
// kernel and keep it as its command channel. Without a shell channel it does nothing.
void gui_send_kernel_ready(int cold_restore, int co_simulation)
{
    if (!gui_channel_name)
        return;
    fe_link_hooks.transcript_flush();
    char flags[64];
    snprintf(flags, sizeof flags, "coldRestore %d coSimulation %d", cold_restore, co_simulation);
    Tcl_DString text;
    Tcl_DStringInit(&text);
    Tcl_DStringAppend(&text, "TarokKernelReady", -1);
    // The flags travel as one list element, as in "TarokKernelReady {coldRestore 0 coSimulation
    // 1}".
    Tcl_DStringAppendElement(&text, flags);
    // Events handled during the first send may run SetTAROKClient and free the name, so both sends
    // use a copy.
    char *channel = strdup(gui_channel_name);
    tvr_RPC(fe_interp, channel, Tcl_DStringValue(&text), TCL_ALL_EVENTS);
    tvr_RPC(fe_interp, channel,
            "set tarokPriv(cmdChannel) [tvr_MakeRPCClient $TarokHost $PortName -onclose {UIQuit close {Problem "
            "with simulator...  tarok U/I closing. (2)}}]",
            TCL_ALL_EVENTS);
    free(channel);
    Tcl_DStringFree(&text);
}

// ---- Events ----

int kernel_poll_events(void)
{
    // The mask lacks TCL_DONT_WAIT, so this blocks until an event is handled; it returns 0 when
    // there is nothing to wait for.
    return Tcl_DoOneEvent(TCL_ALL_EVENTS);
}

static int channel_has_input(const char *name)
{
    if (!name || !fe_interp)
        return 0;
    Tcl_Channel chan = Tcl_GetChannel(fe_interp, name, nullptr);
    if (!chan)
        return 0;
    // Bytes already taken into a buffer no longer show on the descriptor, so the buffers are asked
    // first.
    if (Tcl_InputBuffered(chan) > 0 || shm_channel_has_input(chan))
        return 1;
    ClientData handle = nullptr;
    if (Tcl_GetChannelHandle(chan, TCL_READABLE, &handle) != TCL_OK)
        return 0;
    // The handle is used as a descriptor for channel types starting with "tcp"; other types count
    // as having no further input.
    if (strncmp(Tcl_GetChannelType(chan)->typeName, "tcp", 3) != 0)
        return 0;
    return plat_fd_readable(static_cast<int>(reinterpret_cast<intptr_t>(handle)));
}

// Looks at both channels and then at standard input, descriptor 0, without handling an event.
int poll_window_messages(void)
{
    if (channel_has_input(gui_channel_name) || channel_has_input(cmd_channel_name))
        return 1;
    return plat_fd_readable(0);
}
