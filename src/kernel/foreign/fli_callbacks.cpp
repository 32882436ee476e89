// The life-cycle callbacks user code adds (restart, load done, quit, run
// status, context changes), the walks of the FLI's lists, and the routines
// that stop or end the simulation.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/fe_link.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"

#include <cstdlib>

int fli_break_request;
int fli_quitting;

// ------------------------------------------------------ the walks

// Nodes removed while their list is walked keep their place with a null
// routine until the walk is over, so the walk's next link stays good.
static int walk_depth[FLI_CB_LIST_COUNT];
static int removed_in_walk[FLI_CB_LIST_COUNT];

static void sweep(int list)
{
    fli_cb_node **at = &fli_cb_lists[list];
    while (fli_cb_node *n = *at) {
        if (n->function) {
            at = &n->next;
            continue;
        }
        *at = n->next;
        fli_free(n);
    }
    removed_in_walk[list] = 0;
}

void fli_cb_walk_kept(int list, void (*call)(fli_cb_node *node, void *argument), void *argument)
{
    walk_depth[list]++;
    for (fli_cb_node *n = fli_cb_lists[list], *next; n; n = next) {
        next = n->next;
        if (n->function)
            call(n, argument);
    }
    if (--walk_depth[list] == 0 && removed_in_walk[list])
        sweep(list);
}

void fli_cb_walk_once(int list)
{
    // Detached first: what the callbacks add waits for the next time.
    fli_cb_node *n = fli_cb_lists[list];
    fli_cb_lists[list] = nullptr;
    while (n) {
        fli_cb_node *next = n->next;
        fli_call_callback1(n->function, n->parameter);
        fli_free(n);
        n = next;
    }
}

void fli_call_callback1(void (*function)(void *), void *parameter)
{
    if (!fli_trace_on)
        return fli_call_out1(function, parameter);
    fli_trace_callback_enter(reinterpret_cast<void *>(function), STUB_FLI, (long)(intptr_t)parameter);
    fli_call_out1(function, parameter);
    fli_trace_callback_return(0);
}

void fli_call_callback4(void *function, void *a, void *b)
{
    if (!fli_trace_on)
        return fli_call_out4(function, a, b, nullptr, nullptr);
    fli_trace_callback_enter(function, STUB_FLI, (long)(intptr_t)a);
    fli_call_out4(function, a, b, nullptr, nullptr);
    fli_trace_callback_return(0);
}

void fli_cb_quit_walk(void)
{
    fli_quitting = 1;
    fli_cb_walk_once(FLI_CB_QUIT);
    fli_quitting = 0;
}

// ------------------------------------------------------ adding and removing

// New nodes go to the head, so a list runs most recent first; the save and
// restore lists run in registration order, their nodes appended.
static void add(int list, void *function, void *parameter)
{
    fli_init_once();
    if (!function) {
        // One text for all eight lists.
        fli_null_arg("function pointer", "tvr_Add...CB");
        return;
    }
    fli_cb_node *n = static_cast<fli_cb_node *>(fli_alloc(sizeof *n));
    n->function = reinterpret_cast<void (*)(void *)>(function);
    n->parameter = parameter;
    if (list == FLI_CB_SAVE || list == FLI_CB_RESTORE) {
        fli_cb_node **tail = &fli_cb_lists[list];
        while (*tail)
            tail = &(*tail)->next;
        n->next = nullptr;
        *tail = n;
    } else {
        n->next = fli_cb_lists[list];
        fli_cb_lists[list] = n;
    }
    if (list == FLI_CB_SAVE)
        fli_save_cb_added = 1;
}

static void remove(int list, void *function, void *parameter)
{
    fli_cb_node **at = &fli_cb_lists[list];
    while (fli_cb_node *n = *at) {
        if (n->function && reinterpret_cast<void *>(n->function) == function && n->parameter == parameter) {
            if (walk_depth[list]) {
                n->function = nullptr;
                removed_in_walk[list] = 1;
            } else {
                *at = n->next;
                fli_free(n);
                continue;
            }
        }
        at = &n->next;
    }
}

// The classes the trace's level filters know these routines by.
static int add_class(int list)
{
    return list == FLI_CB_LOAD_DONE || list == FLI_CB_QUIT || list == FLI_CB_SIM_STATUS || list == FLI_CB_ENV
               ? TC_RUN
               : TC_PLAIN;
}

static int remove_class(int list)
{
    return list == FLI_CB_RESTART || list == FLI_CB_RESTORE_DONE || add_class(list) == TC_RUN ? TC_RUN : TC_PLAIN;
}

// The replay's cast of a list's routine: the type its routines have.
static const char *replay_cast(int list)
{
    return list == FLI_CB_SIM_STATUS ? "void (*)(void *, int)" : list == FLI_CB_ENV ? "void (*)(void *, void *)" : nullptr;
}

static void trace_pair_entry(const char *routine, int trace_class, int list, void *function, void *parameter)
{
    fli_trace_enter_class(routine, trace_class);
    fli_trace_arg_callback_cast(function, nullptr, STUB_FLI, replay_cast(list));
    fli_trace_arg_address(parameter, 0);
    fli_trace_args_done();
}

#define FLI_CB_PAIR(Name, list, Type)                                                               \
    extern "C" void tvr_Add##Name##CB(Type function, void *parameter)                               \
    {                                                                                               \
        if (!fli_trace_on)                                                                          \
            return add(list, reinterpret_cast<void *>(function), parameter);                        \
        trace_pair_entry("tvr_Add" #Name "CB", add_class(list), list,                               \
                         reinterpret_cast<void *>(function), parameter);                            \
        add(list, reinterpret_cast<void *>(function), parameter);                                   \
        fli_trace_exit_class(add_class(list));                                                      \
    }                                                                                               \
    extern "C" void tvr_Remove##Name##CB(Type function, void *parameter)                            \
    {                                                                                               \
        if (!fli_trace_on)                                                                          \
            return remove(list, reinterpret_cast<void *>(function), parameter);                     \
        trace_pair_entry("tvr_Remove" #Name "CB", remove_class(list), list,                         \
                         reinterpret_cast<void *>(function), parameter);                            \
        remove(list, reinterpret_cast<void *>(function), parameter);                                \
        fli_trace_exit_class(remove_class(list));                                                   \
    }

typedef void (*fli_plain_cb)(void *);
typedef void (*fli_status_cb)(void *, int);
typedef void (*fli_env_cb)(void *, void *);
FLI_CB_PAIR(Restart, FLI_CB_RESTART, fli_plain_cb)
FLI_CB_PAIR(LoadDone, FLI_CB_LOAD_DONE, fli_plain_cb)
FLI_CB_PAIR(Quit, FLI_CB_QUIT, fli_plain_cb)
FLI_CB_PAIR(SimStatus, FLI_CB_SIM_STATUS, fli_status_cb)
FLI_CB_PAIR(Env, FLI_CB_ENV, fli_env_cb)
FLI_CB_PAIR(RestoreDone, FLI_CB_RESTORE_DONE, fli_plain_cb)
FLI_CB_PAIR(Save, FLI_CB_SAVE, fli_plain_cb)
FLI_CB_PAIR(Restore, FLI_CB_RESTORE, fli_plain_cb)
#undef FLI_CB_PAIR

// ------------------------------------------------------ stopping and ending

static void request_break(int status)
{
    queue_stop_process(status);
    // The status a foreign process's body hands back to the kernel.
    foreign_call_status = (uint32_t)status;
    fli_break_request = 1;
}

extern "C" void tvr_Break(void);
static void tvr_Break_body(void) { request_break(RUN_FOREIGN_HALT); }
extern "C" void tvr_BreakSilent(void);
static void tvr_BreakSilent_body(void) { request_break(RUN_QUIET_STOP); }

extern "C" void tvr_FatalError(void);
static void tvr_FatalError_body(void)
{
    rt_report(SEV_FATAL, "Foreign module requested halt");
}

// What ending the kernel asks of the program: the shell told to get ready
// and to end, then the process ended. A cosimulation host owns its
// process: there the host ends the kernel with tvr_ShutDown.
extern "C" void tvr_Quit(void);
static void tvr_Quit_body(void)
{
    if (fli_quitting || startup_options.cosim || startup_options.slave)
        return;
    cb_list_call(&cb_quit);
    if (cmd_channel_name)
        DoFeCmd("PrepareToQuit wait");
    fli_tell_shell_quit("UIExit wait");
    kernel_reset_for_restart(1);
    fli_close_program_outputs();
    fe_link_hooks.process_exit(0);
}

// ------------------------------------------------------ the checkpoint's name

// A copy of the name of the checkpoint being written, set by the
// checkpoint command before the writer runs.
static char *checkpoint_name;

void fli_set_checkpoint_name(const char *name)
{
    heap_free(checkpoint_name);
    checkpoint_name = name ? heap_strdup(name) : nullptr;
}

extern "C" const char * tvr_GetCheckpointFilename(void);
static const char * tvr_GetCheckpointFilename_body(void) { return checkpoint_name; }

void fli_callbacks_reset(void)
{
    fli_break_request = 0;
}

// ------------------------------------------------------ traced entries

extern "C" void tvr_Break(void)
{
    if (!fli_trace_on)
        return tvr_Break_body();
    fli_trace_enter_class("tvr_Break", TC_RUN);
    fli_trace_args_done();
    tvr_Break_body();
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_BreakSilent(void)
{
    if (!fli_trace_on)
        return tvr_BreakSilent_body();
    fli_trace_enter_class("tvr_BreakSilent", TC_RUN);
    fli_trace_args_done();
    tvr_BreakSilent_body();
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_FatalError(void)
{
    if (!fli_trace_on)
        return tvr_FatalError_body();
    fli_trace_enter_class("tvr_FatalError", TC_PLAIN);
    fli_trace_args_done();
    tvr_FatalError_body();
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" void tvr_Quit(void)
{
    if (!fli_trace_on)
        return tvr_Quit_body();
    fli_trace_enter_class("tvr_Quit", TC_PLAIN);
    fli_trace_args_done();
    tvr_Quit_body();
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" const char * tvr_GetCheckpointFilename(void)
{
    if (!fli_trace_on)
        return tvr_GetCheckpointFilename_body();
    fli_trace_enter_class("tvr_GetCheckpointFilename", TC_PLAIN);
    fli_trace_args_done();
    const char * r = tvr_GetCheckpointFilename_body();
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}
