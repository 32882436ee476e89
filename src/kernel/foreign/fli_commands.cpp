// Commands for foreign code: running shell commands, commands added to the
// kernel's interpreter, the kernel commands' intercepts, project entries,
// standard input, the I/O-ready callbacks on files and sockets, and the
// Tcl test commands that reach a few routines from a script.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/command_table.h"
#include "kernel/commands/fe_link.h"
#include "kernel/commands/force.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/startup/transcript.h"
#include "platform/dynamic_library.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/object_id.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tcl.h>

// The longest line tvr_AskStdin copies, its end included (tvr.h).
constexpr size_t FLI_ASK_STDIN_MAX = 1024;

// ------------------------------------------------------ shell commands

// The answer without one pair of enclosing braces.
static void print_unbraced(const char *answer)
{
    // The length test comes first: on an empty answer n - 1 would index before the string, and n -
    // 2 must not go below zero. For "{a b}" n is 5, so three characters from answer + 1 are
    // printed: "a b".
    size_t n = strlen(answer);
    if (n >= 2 && answer[0] == '{' && answer[n - 1] == '}')
        transcript_printf("%.*s\n", (int)(n - 2), answer + 1);
    else
        transcript_printf("%s\n", answer);
}

extern "C" void tvr_Command(const char *command);
// Evaluates the command as user input and prints what it left in the kernel's interpreter.
// tvr_Cmd_body evaluates the same way, but prints nothing itself and reports a status.
static void tvr_Command_body(const char *command)
{
    if (!command) {
        fli_null_arg("char pointer", "tvr_Command");
        return;
    }
    gui_user_eval(command);
    // Tested after the evaluation, so the command is handed on even when there is no interpreter;
    // there is then no result to print or clear.
    if (!kernel_interp)
        return;
    // The string belongs to the interpreter's result, so it must be printed before Tcl_ResetResult
    // below.
    const char *answer = Tcl_GetStringResult(kernel_interp);
    if (*answer)
        print_unbraced(answer);
    // The answer has been shown; left in place, it could be taken for the result of something run
    // later.
    Tcl_ResetResult(kernel_interp);
}

extern "C" int tvr_Cmd(const char *command);
// Leaves the result in the interpreter, where the caller can read it through tvr_Interp. A nonzero
// status is folded into TCL_ERROR, so a 2 comes back as 1.
static int tvr_Cmd_body(const char *command)
{
    if (!command) {
        fli_null_arg("char pointer", "tvr_Cmd");
        return TCL_ERROR;
    }
    return gui_user_eval(command) == 0 ? TCL_OK : TCL_ERROR;
}

extern "C" Tcl_Interp * tvr_Interp(void);
// Hands out the kernel's own interpreter, not a copy: what the caller changes in it, the kernel
// sees. It may be null, as the tests of kernel_interp in this file allow for.
static Tcl_Interp * tvr_Interp_body(void) { return kernel_interp; }

// ------------------------------------------------------ added commands

// Every command foreign code adds runs through one of these records, so
// that a command whose routine lay in an unloaded library can be deleted
// without calling into it. The commands live in the interpreter until the
// kernel ends, so the records are the process's own (process heap), as are
// the I/O-ready nodes below: a restore neither reverts them nor frees them.
namespace {
// A record has either text_routine or proc set, the other staying zero from own_calloc;
// fli_forget_unloaded_routines tells the two kinds apart by that. The record is also the client
// data of its Tcl command, so it must live until user_command_deleted frees it.
struct user_command {
    char *name;
    void (*text_routine)(void *text);     // tvr_AddCommand
    Tcl_CmdProc *proc;                    // tvr_AddTclCommand
    ClientData client_data;
    Tcl_CmdDeleteProc *delete_proc;
    // Names the command itself and not its text, so the command can still be deleted after a
    // script has renamed it.
    Tcl_Command token;
    int unloaded;                         // its library is gone: nothing of it is called
    user_command *next;
};
// The newest record is at the head. Tcl finds a record through its client data; this list serves
// the search for commands whose library is gone.
user_command *user_commands;
}

// The allocation is checked here, so callers use the block without a null test. They also count on
// it being zeroed: fields they do not set are read later as null or 0.
static void *own_calloc(size_t size)
{
    void *block = heap_calloc(size);
    mem_check_alloc(block);
    return block;
}

// Hands the routine the whole command line as one string. Tcl_Merge quotes the words again, so the
// command foo with the arguments "a b" and c arrives as "foo {a b} c", the command's name
// included. The routine returns nothing, so the command reports TCL_OK.
static int user_text_command(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    user_command *c = static_cast<user_command *>(data);
    char *text = Tcl_Merge(argc, argv);
    // Starts the command with an empty result, so what the interpreter holds afterwards comes from
    // the routine.
    Tcl_ResetResult(interp);
    // Between the callback printers when a traced call added it, so that
    // the calls it makes are replayed by its stub.
    if (fli_trace_on && fli_trace_callback_known(reinterpret_cast<const void *>(c->text_routine)))
        fli_call_callback1(c->text_routine, text);
    else
        fli_call_out1(c->text_routine, text);
    // Tcl_Merge allocated the text, so Tcl_Free releases it. It lasts for this one call: a routine
    // that wants it later must copy it.
    Tcl_Free(text);
    return TCL_OK;
}

// Tcl passes the record as client data; the user's procedure gets the client_data it registered
// with, and its status goes back to Tcl unchanged.
static int user_tcl_command(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    user_command *c = static_cast<user_command *>(data);
    const void *routine = reinterpret_cast<const void *>(c->proc);
    if (!fli_trace_on || !fli_trace_callback_known(routine))
        return c->proc(c->client_data, interp, argc, argv);
    fli_trace_callback_enter(routine, STUB_FLI, (long)(intptr_t)c->client_data);
    // The record is not read after this call. The procedure may delete its own command, which runs
    // user_command_deleted and frees the record; that is why the routine's address was taken into
    // a local first.
    int status = c->proc(c->client_data, interp, argc, argv);
    fli_trace_callback_return(status);
    return status;
}

// Walks the links rather than the records, so the head is taken out like an inner record. A record
// not in the list changes nothing.
static void unlink_command(user_command *c)
{
    for (user_command **at = &user_commands; *at; at = &(*at)->next)
        if (*at == c) {
            *at = c->next;
            // Must leave the loop here: if the record was the last, *at is now null and the loop's
            // step would go through it.
            break;
        }
}

// Tcl deletes the command (replaced, renamed away, the interpreter gone):
// the user's delete routine runs unless its library went first.
static void user_command_deleted(ClientData data)
{
    // The one place where a record is freed. The user's delete routine runs first, while its
    // client_data can still be read from the record; a text command has no delete routine, so the
    // test skips it.
    user_command *c = static_cast<user_command *>(data);
    if (c->delete_proc && !c->unloaded)
        c->delete_proc(c->client_data);
    // Unlinked before it is freed, or the next walk of user_commands would read freed memory.
    unlink_command(c);
    heap_free(c->name);
    heap_free(c);
}

// The common end of both ways to add a command: takes a filled record, gives it a name and a place
// in the list, creates the Tcl command and tells the user interface. The name is copied, so the
// caller's string need not outlive the call.
static void add_command(const char *name, user_command *c, Tcl_CmdProc *proc)
{
    // Counts the ending zero: "foo" gives 4.
    size_t n = strlen(name) + 1;
    c->name = static_cast<char *>(own_calloc(n));
    memcpy(c->name, name, n);
    c->next = user_commands;
    user_commands = c;
    // When the name is already a command, Tcl deletes the old one within this call, and for a
    // command added here that runs user_command_deleted on the old record. The new record is
    // already linked by then, but unlink_command compares addresses and not names, so it stays.
    c->token = Tcl_CreateCommand(kernel_interp, name, proc, c, user_command_deleted);
    Tcl_DString text;
    Tcl_DStringInit(&text);
    Tcl_DStringAppend(&text, "FLIAddCommand", -1);
    // Appended as a list element, so a name with a space stays one word: "my cmd" is sent as
    // "FLIAddCommand {my cmd}".
    Tcl_DStringAppendElement(&text, name);
    gui_send_command(Tcl_DStringValue(&text));
    Tcl_DStringFree(&text);
}

extern "C" void tvr_AddCommand(const char *name, void (*routine)(void *));
// The checks come before the allocation, so the early returns have no record to free.
static void tvr_AddCommand_body(const char *name, void (*routine)(void *))
{
    if (!routine) {
        fli_null_arg("function pointer", "tvr_AddCommand");
        return;
    }
    if (!name || !kernel_interp) {
        fli_null_arg("char pointer", "tvr_AddCommand");
        return;
    }
    user_command *c = static_cast<user_command *>(own_calloc(sizeof(user_command)));
    c->text_routine = routine;
    add_command(name, c, user_text_command);
}

extern "C" void tvr_AddTclCommand(const char *name, Tcl_CmdProc *proc, ClientData client_data, Tcl_CmdDeleteProc *delete_proc);
// client_data is kept as given and handed to both proc and delete_proc. delete_proc may be null;
// the command then goes without a call to the user.
static void tvr_AddTclCommand_body(const char *name, Tcl_CmdProc *proc, ClientData client_data,
                                  Tcl_CmdDeleteProc *delete_proc)
{
    if (!proc) {
        fli_null_arg("function pointer", "tvr_AddTclCommand");
        return;
    }
    if (!name || !kernel_interp) {
        fli_null_arg("char pointer", "tvr_AddTclCommand");
        return;
    }
    user_command *c = static_cast<user_command *>(own_calloc(sizeof(user_command)));
    c->proc = proc;
    c->client_data = client_data;
    c->delete_proc = delete_proc;
    add_command(name, c, user_tcl_command);
}

// ------------------------------------------------------ intercepts

// The kernel commands foreign code may intercept. Each command's before and
// after routine is kept in a slot of its own, and the command is handed a
// trampoline of the kernel that calls the slot's routine: between the
// callback printers when a traced call set it, so that the calls the
// routine makes are logged and replayed by its stub, and never once the
// routine's library is unloaded. The slots are design state, carried by a
// checkpoint like the words of the commands themselves; an empty slot's
// trampoline returns 0, which leaves the command as it is.
namespace {
// The order is shared by the rows of intercept_table and the names in fli_cmd_intercept, both
// indexed by these values: a new command needs its place in all three. IC_COUNT stays last, as it
// sizes the arrays.
enum intercepted_command { IC_FORCE, IC_NOFORCE, IC_QUIT, IC_RUN, IC_RESTART, IC_COUNT };
cmd_intercept_fn intercept_slots[IC_COUNT][2];   // [command][0 before, 1 after]
}

// Each command and side gets a function of its own, with its slot fixed at compile time. The
// client data is therefore free to go through to the user's routine unchanged. The slot is read at
// the time of the call, so a slot emptied since then is seen here.
template <int Command, int Side>
static int intercept_trampoline(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    cmd_intercept_fn routine = intercept_slots[Command][Side];
    if (!routine)
        return 0;
    const void *address = reinterpret_cast<const void *>(routine);
    if (!fli_trace_on || !fli_trace_callback_known(address))
        return routine(data, interp, argc, argv);
    fli_trace_callback_enter(address, STUB_FLI, (long)(intptr_t)data);
    int status = routine(data, interp, argc, argv);
    fli_trace_callback_return(status);
    return status;
}

namespace {
// A command's two sides are set in one call, so changing one means passing the other again.
struct intercept_entry {
    void (*set)(cmd_intercept_fn before, cmd_intercept_fn after);
    cmd_intercept_fn trampoline[2];
};
// Rows stand in the order of intercepted_command, since apply_intercepts uses the command as the
// index.
constexpr intercept_entry intercept_table[IC_COUNT] = {
    {force_set_intercepts, {intercept_trampoline<IC_FORCE, 0>, intercept_trampoline<IC_FORCE, 1>}},
    {noforce_set_intercepts, {intercept_trampoline<IC_NOFORCE, 0>, intercept_trampoline<IC_NOFORCE, 1>}},
    {quit_set_intercepts, {intercept_trampoline<IC_QUIT, 0>, intercept_trampoline<IC_QUIT, 1>}},
    {run_set_intercepts, {intercept_trampoline<IC_RUN, 0>, intercept_trampoline<IC_RUN, 1>}},
    {restart_set_intercepts, {intercept_trampoline<IC_RESTART, 0>, intercept_trampoline<IC_RESTART, 1>}},
};
}

// The command's words name its trampolines for the routines it has.
static void apply_intercepts(int command)
{
    // Must follow a change to the slots. With just an after routine for run, this calls
    // run_set_intercepts with null and intercept_trampoline<IC_RUN, 1>, so a side without a
    // routine does not go through a trampoline.
    const intercept_entry &e = intercept_table[command];
    e.set(intercept_slots[command][0] ? e.trampoline[0] : nullptr,
          intercept_slots[command][1] ? e.trampoline[1] : nullptr);
}

// Replaces both sides together: a null takes that side's routine away, and two nulls end the
// intercept. An earlier routine is not kept or chained to.
static void set_intercepts(int command, cmd_intercept_fn before, cmd_intercept_fn after)
{
    intercept_slots[command][0] = before;
    intercept_slots[command][1] = after;
    apply_intercepts(command);
}

// Gives the user's routine and not the trampoline. Null stands both for an empty slot and for a
// name that is not in the list; a nonzero after picks the after side.
const void *fli_cmd_intercept(const char *name, int after)
{
    static const char *const names[IC_COUNT] = {"force", "noforce", "quit", "run", "restart"};
    for (int i = 0; i < IC_COUNT; i++)
        if (strcmp(names[i], name) == 0)
            return reinterpret_cast<const void *>(intercept_slots[i][after ? 1 : 0]);
    return nullptr;
}

extern "C" void tvr_SetCmdIntercepts(const char *name, cmd_intercept_fn before, cmd_intercept_fn after);
// The first letter picks the case, then the full name must match, so abbreviations set nothing. A
// name such as "step", or an empty one, reaches the default and its warning.
static void tvr_SetCmdIntercepts_body(const char *name, cmd_intercept_fn before, cmd_intercept_fn after)
{
    if (!name) {
        fli_null_arg("command pointer", "tvr_SetCmdIntercepts");
        return;
    }
    switch (name[0]) {
    case 'f':
        if (strcmp(name, "force") == 0)
            set_intercepts(IC_FORCE, before, after);
        return;
    case 'n':
        if (strcmp(name, "noforce") == 0)
            set_intercepts(IC_NOFORCE, before, after);
        return;
    case 'q':
        if (strcmp(name, "quit") == 0)
            set_intercepts(IC_QUIT, before, after);
        return;
    case 'r':
        if (strcmp(name, "run") == 0)
            set_intercepts(IC_RUN, before, after);
        else if (strcmp(name, "restart") == 0)
            set_intercepts(IC_RESTART, before, after);
        return;
    default:
        transcript_printf("WARNING: tvr_SetCmdIntercepts() cannot intercept the \"%s\" command\n", name);
    }
}

// ------------------------------------------------------ project entries

extern "C" char * tvr_FindProjectEntry(const char *section, const char *key, int expand);
// Returns a heap copy that the caller owns, or null when the key is null or the entry is absent.
// An entry that is present but empty gives an empty string, not null.
static char * tvr_FindProjectEntry_body(const char *section, const char *key, int expand)
{
    if (!key)
        return nullptr;
    // Passed as the default value and looked for afterwards: finding it in the buffer means the
    // entry was absent. An empty default could not be told from an entry set to nothing.
    static const char absent[] = "\x01<absent>\x01";
    char buffer[4092];
    ini_read_variable(section, key, absent, buffer, (int)sizeof buffer, nullptr);
    if (strcmp(buffer, absent) == 0)
        return nullptr;
    // Expanded in place within the same buffer, and after the comparison above, which needs the
    // text as it was read.
    if (expand)
        expand_env_vars(buffer, (int)sizeof buffer);
    // The buffer is on the stack, so the value must be copied to outlive the call.
    return heap_strdup(buffer);
}

extern "C" void tvr_WriteProjectEntry(const char *key, const char *value);
static void tvr_WriteProjectEntry_body(const char *key, const char *value)
{
    if (key)
        ini_write_string(key, value);
}

// ------------------------------------------------------ standard input

extern "C" int tvr_AskStdin(char *buffer, const char *prompt);
static int tvr_AskStdin_body(char *buffer, const char *prompt)
{
    // The caller's buffer must hold FLI_ASK_STDIN_MAX bytes: no size is passed in, and that
    // constant is the limit given to the reader. A null prompt is replaced by an empty one.
    if (!buffer)
        return -1;
    gui_ask_for_stdin(buffer, FLI_ASK_STDIN_MAX, prompt ? prompt : "");
    return 0;
}

// ------------------------------------------------------ I/O ready

namespace {
// One registration of a routine for a descriptor. The node is the client data of its Tcl handler,
// so it may be freed only once that handler is deleted. A null channel means that no handler was
// created.
struct io_node {
    Tcl_ChannelProc *routine;
    ClientData parameter;
    int descriptor;
    Tcl_Channel channel;
    io_node *next;
};
// Five members of four bytes each make 20, which holds where pointers have 32 bits; a build with
// wider pointers stops here.
static_assert(sizeof(io_node) == 20);
io_node *io_nodes;
}

// The channel's handler: the user's routine between the callback printers
// when a traced call registered it, so that the calls it makes are traced.
static void io_ready(ClientData data, int mask)
{
    // Called by Tcl with the node io_add registered; mask tells which conditions came true.
    io_node *n = static_cast<io_node *>(data);
    const void *routine = reinterpret_cast<const void *>(n->routine);
    if (!fli_trace_on || !fli_trace_callback_known(routine)) {
        n->routine(n->parameter, mask);
        return;
    }
    fli_trace_callback_enter(routine, STUB_FLI, (long)(intptr_t)n->parameter);
    // Tests the one bit, since mask may carry others: TCL_READABLE with TCL_EXCEPTION is 2 + 8 =
    // 10 and still counts. An event that is only writable logs no descriptor.
    if (mask & TCL_READABLE)
        fli_trace_descriptor_fired(n->descriptor);
    // The node is not touched after this: the routine may end its own registration by passing a
    // null routine for its descriptor, and io_remove then frees the node.
    n->routine(n->parameter, mask);
    fli_trace_callback_return(0);
}

// Takes out one node per call, the most recently added one with this descriptor. The number alone
// is compared, not the direction or the routine.
static void io_remove(int descriptor)
{
    for (io_node **at = &io_nodes; *at; at = &(*at)->next) {
        io_node *n = *at;
        if (n->descriptor != descriptor)
            continue;
        *at = n->next;
        // Tcl finds a handler by its routine and client data, so these must be the pair it was
        // created with. It goes before the node is freed, or a later event would call io_ready
        // with freed memory. The channel itself is not closed here.
        if (n->channel)
            Tcl_DeleteChannelHandler(n->channel, io_ready, n);
        heap_free(n);
        return;
    }
    fprintf(stderr, "tvr_AddInputReadyCB: callback not found for file %d\n", descriptor);
}

// Serves the four public routines: mask gives the direction, socket the kind of channel. A null
// routine turns the call into a removal.
static void io_add(int descriptor, Tcl_ChannelProc *routine, ClientData parameter, int mask, int socket)
{
    fli_init_once();
    if (!routine) {
        io_remove(descriptor);
        return;
    }
    io_node *n = static_cast<io_node *>(own_calloc(sizeof(io_node)));
    n->routine = routine;
    n->parameter = parameter;
    n->descriptor = descriptor;
    n->next = io_nodes;
    // Linked before the channel is made, so a node whose channel could not be created stays in the
    // list with a null channel. Removing it later works, since the handler is deleted only when
    // there is a channel.
    io_nodes = n;
    // Tcl's channel makers take the system's handle as a ClientData, so the number travels in a
    // pointer-sized value.
    ClientData handle = reinterpret_cast<ClientData>(static_cast<intptr_t>(descriptor));
    if (socket) {
        n->channel = Tcl_MakeTcpClientChannel(handle);
    } else {
        n->channel = Tcl_MakeFileChannel(handle, mask);
        // A second try with the exception bit added, so TCL_READABLE (2) becomes 10. The bit is
        // for making the channel only: the handler below still waits for mask alone.
        if (!n->channel)
            n->channel = Tcl_MakeFileChannel(handle, mask | TCL_EXCEPTION);
        if (!n->channel) {
            fprintf(stderr, "tvr_AddInputReadyCB: could not create file channel for file %d\n", descriptor);
            return;
        }
    }
    // The socket branch does not look at its result, so this test keeps a null channel from
    // reaching Tcl.
    if (n->channel)
        Tcl_CreateChannelHandler(n->channel, mask, io_ready, n);
}

extern "C" void tvr_AddInputReadyCB(int fd, Tcl_ChannelProc *routine, ClientData parameter);
static void tvr_AddInputReadyCB_body(int fd, Tcl_ChannelProc *routine, ClientData parameter)
{
    // The four bodies differ just in the last two arguments: the direction, and 1 for a socket or
    // 0 for a file.
    io_add(fd, routine, parameter, TCL_READABLE, 0);
}
extern "C" void tvr_AddOutputReadyCB(int fd, Tcl_ChannelProc *routine, ClientData parameter);
static void tvr_AddOutputReadyCB_body(int fd, Tcl_ChannelProc *routine, ClientData parameter)
{
    io_add(fd, routine, parameter, TCL_WRITABLE, 0);
}
extern "C" void tvr_AddSocketInputReadyCB(int socket, Tcl_ChannelProc *routine, ClientData parameter);
static void tvr_AddSocketInputReadyCB_body(int socket, Tcl_ChannelProc *routine, ClientData parameter)
{
    io_add(socket, routine, parameter, TCL_READABLE, 1);
}
extern "C" void tvr_AddSocketOutputReadyCB(int socket, Tcl_ChannelProc *routine, ClientData parameter);
static void tvr_AddSocketOutputReadyCB_body(int socket, Tcl_ChannelProc *routine, ClientData parameter)
{
    io_add(socket, routine, parameter, TCL_WRITABLE, 1);
}

// ------------------------------------------------------ unloaded libraries

static int still_loaded(const void *routine)
{
    // A routine counts as loaded when the platform can name the folder of the library it lies in.
    // The folder's text is not used, and a null routine counts as not loaded.
    char folder[1024];
    return routine && plat_dl_folder_of(routine, folder, (int)sizeof folder);
}

// The slots whose routines lie in no loaded library are emptied; with
// every_command, each command's words are set from its slots again.
static void forget_unloaded_intercepts(int every_command)
{
    for (int i = 0; i < IC_COUNT; i++) {
        // Starts from every_command: with 1 all five commands are applied, with 0 just those that
        // lose a routine in the loop below.
        int changed = every_command;
        // Taken by reference, so that the null goes into the slot itself and not into a copy.
        for (cmd_intercept_fn &routine : intercept_slots[i])
            if (routine && !still_loaded(reinterpret_cast<const void *>(routine))) {
                routine = nullptr;
                changed = 1;
            }
        if (changed)
            apply_intercepts(i);
    }
}

// Touches the slots alone; the commands' own words are brought into line by
// fli_intercepts_restored. When cold is 0 the slots are left as they are.
void fli_intercepts_restoring(int cold)
{
    // A new process loaded the libraries again: the checkpointed process's
    // addresses name nothing here, only what registers again counts.
    if (cold)
        memset(intercept_slots, 0, sizeof intercept_slots);
}

void fli_intercepts_restored(void)
{
    // Passes 1 because the words came back with the checkpoint: they may name trampolines for
    // slots that are now empty, even where this call empties none.
    forget_unloaded_intercepts(1);
}

// Belongs after the unloading, since still_loaded asks about the libraries present at that moment.
// It drops what would otherwise lead into code that is gone: intercepts, I/O-ready nodes and added
// commands.
void fli_forget_unloaded_routines(void)
{
    forget_unloaded_intercepts(0);
    // The link moves on only past a node that is kept. After a removal *at already names the
    // following node, and stepping as well would skip it.
    for (io_node **at = &io_nodes; *at;) {
        io_node *n = *at;
        if (still_loaded(reinterpret_cast<const void *>(n->routine))) {
            at = &n->next;
            continue;
        }
        *at = n->next;
        if (n->channel)
            Tcl_DeleteChannelHandler(n->channel, io_ready, n);
        heap_free(n);
    }
    for (user_command *c = user_commands, *next; c; c = next) {
        // Saved first, since deleting the command frees its record through user_command_deleted.
        next = c->next;
        const void *routine = c->text_routine ? reinterpret_cast<const void *>(c->text_routine)
                                              : reinterpret_cast<const void *>(c->proc);
        if (still_loaded(routine))
            continue;
        // Must be set before the deletion: Tcl calls user_command_deleted within it, and the mark
        // is what keeps that from calling the delete routine.
        c->unloaded = 1;
        // With an interpreter, deleting the command frees the record on the way. Without one
        // nothing would call the delete handler, so it is called directly.
        if (kernel_interp)
            Tcl_DeleteCommandFromToken(kernel_interp, c->token);
        else
            user_command_deleted(c);
    }
}

// ------------------------------------------------------ the Tcl test commands

extern "C" {
void *tvr_CreateDriver(signal_rec *signal);
void tvr_ScheduleDriver(void *driver, long value, long delay, int mode);
signal_rec *tvr_CreateSignal(const char *name, hier_rec *region, type_desc *type);
type_desc *tvr_CreateRealType(void);
char *tvr_GetRegionFullName(hier_rec *region);
hier_rec *tvr_FindRegion(const char *path);
}

// Makes the object's ID the command's result. The letter marks the kind (S signal, D driver, T
// type, C region) and must match the one the reading command gives to IdToPtr. The ID is built on
// the stack, so TCL_VOLATILE is needed to make Tcl copy it before the return.
static void set_id(Tcl_Interp *interp, const void *object, char letter)
{
    char id[OBJECT_ID_SIZE];
    Tcl_SetResult(interp, PtrToId(object, letter, id), TCL_VOLATILE);
}

static int schedule_driver_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // argv[1] is read only when it is there. Driver and value are required, while delay and mode
    // may be left out and count as 0.
    void *driver = argc >= 2 ? IdToPtr(argv[1], 'D') : nullptr;
    if (argc < 3 || !driver) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Bad driver parameter.  Usage: ", argv[0], " driver value delay mode", nullptr);
        return TCL_ERROR;
    }
    // The driver record's first word is its signal.
    signal_rec *signal = *static_cast<signal_rec **>(driver);
    // A driver without a signal, or a signal without a type, is treated as a scalar.
    int kind = signal && signal->type ? (int)signal->type->kind : (int)TD_SCALAR;
    double real = 0;
    long value = 0;
    if (kind == TD_FLOAT) {
        real = strtod(argv[2], nullptr);
        // A real does not travel in the long itself: the long holds the address of the local
        // double, which is good until this function returns. For "1.5" the variable real holds 1.5
        // and value points to it.
        value = (long)(intptr_t)&real;
    } else if (kind != TD_ARRAY && kind != TD_RECORD && kind != TD_TIME) {
        // Base 0 lets the prefix choose: "0x10" is 16, "010" is 8 and "10" is 10. Text that is no
        // number gives 0.
        value = strtol(argv[2], nullptr, 0);
    }
    long delay = argc > 3 ? strtol(argv[3], nullptr, 0) : 0;
    int mode = 0;
    // Just this exact word selects mode 1; a different word leaves mode at 0, with no error.
    if (argc > 4 && strcmp(argv[4], "TVR_TRANSPORT") == 0)
        mode = 1;
    tvr_ScheduleDriver(driver, value, delay, mode);
    return TCL_OK;
}

// The commands chain by ID: tvr_CreateRealType gives a T for tvr_CreateSignal, whose S goes to
// this command, whose D goes to tvr_ScheduleDriver.
static int create_driver_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    signal_rec *signal = argc >= 2 ? static_cast<signal_rec *>(IdToPtr(argv[1], 'S')) : nullptr;
    set_id(interp, tvr_CreateDriver(signal), 'D');
    return TCL_OK;
}

// The region is given as a path and looked up, while the type is given as an ID. A bad type is an
// error with the usage text; a region that is not found still ends in TCL_OK, with an ID made from
// a null pointer.
static int create_signal_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    type_desc *type = argc >= 4 ? static_cast<type_desc *>(IdToPtr(argv[3], 'T')) : nullptr;
    if (argc < 4 || !type) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Bad arguments.  Usage: ", argv[0], " name region typeID", nullptr);
        return TCL_ERROR;
    }
    hier_rec *region = tvr_FindRegion(argv[2]);
    signal_rec *signal = region ? tvr_CreateSignal(argv[1], region, type) : nullptr;
    set_id(interp, signal, 'S');
    return TCL_OK;
}

static int create_real_type_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    set_id(interp, tvr_CreateRealType(), 'T');
    return TCL_OK;
}

static int region_full_name_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    hier_rec *region = argc >= 2 ? static_cast<hier_rec *>(IdToPtr(argv[1], 'C')) : nullptr;
    if (!region) {
        // The message is a literal that lasts as long as the program, so Tcl may keep the pointer
        // without copying.
        Tcl_SetResult(interp, const_cast<char *>("Missing or bad argument."), TCL_STATIC);
        return TCL_ERROR;
    }
    char *path = tvr_GetRegionFullName(region);
    // TCL_VOLATILE makes Tcl take a copy, which is what allows the path to be freed on the next
    // line.
    Tcl_SetResult(interp, path ? path : const_cast<char *>(""), TCL_VOLATILE);
    heap_free(path);
    return TCL_OK;
}

// These handlers are bound by name and not through add_command: they have no user_command record,
// so forgetting unloaded libraries does not touch them.
void fli_commands_bind(void)
{
    kernel_command_enable("tvr_ScheduleDriver", schedule_driver_cmd);
    kernel_command_enable("tvr_CreateDriver", create_driver_cmd);
    kernel_command_enable("tvr_CreateSignal", create_signal_cmd);
    kernel_command_enable("tvr_CreateRealType", create_real_type_cmd);
    kernel_command_enable("tvr_GetRegionFullName", region_full_name_cmd);
}

// ------------------------------------------------------ traced entries

extern "C" void tvr_Command(const char *command)
{
    // The pattern of the entries below: with tracing off the body runs directly. With it on, the
    // arguments are logged and closed before the body runs, because the body may call user code
    // whose own calls are logged in turn. Entry and exit must name the same class.
    if (!fli_trace_on)
        return tvr_Command_body(command);
    fli_trace_enter_class("tvr_Command", TC_RUN);
    fli_trace_arg_string(command, 1);
    fli_trace_args_done();
    tvr_Command_body(command);
    fli_trace_exit_class(TC_RUN);
}

extern "C" int tvr_Cmd(const char *command)
{
    if (!fli_trace_on)
        return tvr_Cmd_body(command);
    fli_trace_enter_class("tvr_Cmd", TC_RUN);
    fli_trace_arg_string(command, 1);
    fli_trace_args_done();
    // Held in a local so that it can be logged between the body and the exit, then returned
    // unchanged.
    int r = tvr_Cmd_body(command);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" Tcl_Interp * tvr_Interp(void)
{
    if (!fli_trace_on)
        return tvr_Interp_body();
    fli_trace_enter_class("tvr_Interp", TC_PLAIN);
    fli_trace_args_done();
    Tcl_Interp * r = tvr_Interp_body();
    fli_trace_return_address((const void *)r, "Tcl_Interp *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_AddCommand(const char *name, void (*routine)(void *))
{
    if (!fli_trace_on)
        return tvr_AddCommand_body(name, routine);
    fli_trace_enter_class("tvr_AddCommand", TC_RUN);
    fli_trace_arg_string(name, 1);
    // Logging the routine as a callback belongs with the fli_trace_callback_known test in
    // user_text_command, which puts a routine added by a traced call between the callback
    // printers.
    fli_trace_arg_callback((const void *)routine, nullptr, STUB_FLI);
    fli_trace_args_done();
    tvr_AddCommand_body(name, routine);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_AddTclCommand(const char *name, Tcl_CmdProc *proc, ClientData client_data, Tcl_CmdDeleteProc *delete_proc)
{
    if (!fli_trace_on)
        return tvr_AddTclCommand_body(name, proc, client_data, delete_proc);
    fli_trace_enter_class("tvr_AddTclCommand", TC_PLAIN);
    fli_trace_arg_string(name, 1);
    fli_trace_arg_callback((const void *)proc, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)client_data, 0);
    fli_trace_arg_callback((const void *)delete_proc, nullptr, STUB_FLI);
    fli_trace_args_done();
    tvr_AddTclCommand_body(name, proc, client_data, delete_proc);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" void tvr_SetCmdIntercepts(const char *name, cmd_intercept_fn before, cmd_intercept_fn after)
{
    if (!fli_trace_on)
        return tvr_SetCmdIntercepts_body(name, before, after);
    fli_trace_enter_class("tvr_SetCmdIntercepts", TC_RUN);
    fli_trace_arg_string(name, 1);
    fli_trace_arg_callback((const void *)before, nullptr, STUB_FLI);
    fli_trace_arg_callback((const void *)after, nullptr, STUB_FLI);
    fli_trace_args_done();
    tvr_SetCmdIntercepts_body(name, before, after);
    fli_trace_exit_class(TC_RUN);
}

extern "C" char * tvr_FindProjectEntry(const char *section, const char *key, int expand)
{
    if (!fli_trace_on)
        return tvr_FindProjectEntry_body(section, key, expand);
    fli_trace_enter_class("tvr_FindProjectEntry", TC_PLAIN);
    fli_trace_arg_string(section, 1);
    fli_trace_arg_string(key, 1);
    fli_trace_arg_int((int)expand);
    fli_trace_args_done();
    char * r = tvr_FindProjectEntry_body(section, key, expand);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_WriteProjectEntry(const char *key, const char *value)
{
    if (!fli_trace_on)
        return tvr_WriteProjectEntry_body(key, value);
    fli_trace_enter_class("tvr_WriteProjectEntry", TC_PLAIN);
    fli_trace_arg_string(key, 1);
    fli_trace_arg_string(value, 1);
    fli_trace_args_done();
    tvr_WriteProjectEntry_body(key, value);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" int tvr_AskStdin(char *buffer, const char *prompt)
{
    if (!fli_trace_on)
        return tvr_AskStdin_body(buffer, prompt);
    fli_trace_enter_class("tvr_AskStdin", TC_CREATE);
    // Logged as a buffer with its size and not as a string, since the text is written by the call.
    // The size is the same limit the body passes on.
    fli_trace_arg_buffer(buffer, (int)FLI_ASK_STDIN_MAX);
    fli_trace_arg_string(prompt, 1);
    fli_trace_args_done();
    int r = tvr_AskStdin_body(buffer, prompt);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" void tvr_AddInputReadyCB(int fd, Tcl_ChannelProc *routine, ClientData parameter)
{
    if (!fli_trace_on)
        return tvr_AddInputReadyCB_body(fd, routine, parameter);
    fli_trace_enter_class("tvr_AddInputReadyCB", TC_RUN);
    // After the descriptor come three flags: 1 for a socket, 1 for input, and 1 when a routine is
    // being added rather than removed. Here that is a file, for input.
    fli_trace_arg_descriptor(fd, 0, 1, routine != nullptr);
    fli_trace_arg_callback((const void *)routine, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    tvr_AddInputReadyCB_body(fd, routine, parameter);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_AddOutputReadyCB(int fd, Tcl_ChannelProc *routine, ClientData parameter)
{
    if (!fli_trace_on)
        return tvr_AddOutputReadyCB_body(fd, routine, parameter);
    fli_trace_enter_class("tvr_AddOutputReadyCB", TC_RUN);
    fli_trace_arg_descriptor(fd, 0, 0, routine != nullptr);
    fli_trace_arg_callback((const void *)routine, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    tvr_AddOutputReadyCB_body(fd, routine, parameter);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_AddSocketInputReadyCB(int socket, Tcl_ChannelProc *routine, ClientData parameter)
{
    if (!fli_trace_on)
        return tvr_AddSocketInputReadyCB_body(socket, routine, parameter);
    fli_trace_enter_class("tvr_AddSocketInputReadyCB", TC_RUN);
    fli_trace_arg_descriptor(socket, 1, 1, routine != nullptr);
    fli_trace_arg_callback((const void *)routine, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    tvr_AddSocketInputReadyCB_body(socket, routine, parameter);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_AddSocketOutputReadyCB(int socket, Tcl_ChannelProc *routine, ClientData parameter)
{
    if (!fli_trace_on)
        return tvr_AddSocketOutputReadyCB_body(socket, routine, parameter);
    fli_trace_enter_class("tvr_AddSocketOutputReadyCB", TC_RUN);
    // The flags read socket and output here, the counterpart of the 1 and TCL_WRITABLE that the
    // body passes to io_add.
    fli_trace_arg_descriptor(socket, 1, 0, routine != nullptr);
    fli_trace_arg_callback((const void *)routine, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    tvr_AddSocketOutputReadyCB_body(socket, routine, parameter);
    fli_trace_exit_class(TC_RUN);
}
