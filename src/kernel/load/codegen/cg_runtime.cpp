// The kernel routines generated code calls without a slot, the poll hook,
// and the binding of built-in slots whose routines this kernel has.
#include "kernel/load/codegen/cg_private.h"

#include "kernel/load/codefile/builtin_table.h"
#include "platform/fd_ready.h"
#include "shared/base/messages.h"

// NOT-BUILT: each default reports the routine that the kernel has not
// installed yet; the owning modules replace them.
static void missing(const char *name)
{
    rt_report(SEV_FATAL, "TAROK Internal Error: %s is not available\n", name);
}
static void nb_set_current_statement(void *) { missing("set_current_statement"); }
static void nb_suspend_process() { missing("suspend_process"); }
static void nb_range_error_long(int32_t, int32_t, int32_t) { missing("range_error_long"); }
static void *nb_td_relocate_chain(void *, void *, void *) { missing("td_relocate_chain"); return nullptr; }
static void *nb_vl_pop_return() { missing("vl_pop_return"); return nullptr; }
static void nb_vl_push_return() { missing("vl_push_return"); }
static void nb_suspend_with_status_2() { missing("suspend_with_status_2"); }
static void nb_suspend_with_status_3() { missing("suspend_with_status_3"); }
static void nb_suspend_with_status_5() { missing("suspend_with_status_5"); }
static void nb_queue_stop_process(int) { missing("queue_stop_process"); }
// Silent: called from a signal's handler, where a report is unsafe; with
// no request left, none is ever taken.
static void nb_request_stop_from_signal() {}
static int nb_take_stop_from_signal() { return 0; }

cg_runtime_routines cg_routines = {
    nb_set_current_statement, nb_suspend_process, nb_range_error_long, nb_td_relocate_chain,
    nb_vl_pop_return, nb_vl_push_return, nb_suspend_with_status_2, nb_suspend_with_status_3,
    nb_suspend_with_status_5, nb_queue_stop_process, nb_request_stop_from_signal,
    nb_take_stop_from_signal,
};

// ---------------------------------------------------------------- poll

static int message_waiting()
{
    if (cg_poll.tcl_event_pending())
        return 1;
    return plat_fd_readable(cg_poll.link_fd);
}
// NOT-BUILT: the kernel service routine belongs to the kernel's main loop.
static void nb_service() { missing("kernel_service"); }
// Without the kernel's Tcl layer no Tcl event can be pending.
static int no_tcl_events() { return 0; }
cg_poll_hooks cg_poll = {message_waiting, nb_service, no_tcl_events, -1};
uint32_t break_poll_count;
uint8_t *step_patch_pending;
void request_poll_soon()
{
    if (break_poll_count < break_poll_limit - 1)
        break_poll_count = break_poll_limit - 1;
}

// The count starts again before a stop request is looked for: a request
// left after that finds the count set for the next poll.
static void poll_service(uint8_t *return_address)
{
    break_poll_count = 0;
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
    if (cg_routines.take_stop_from_signal() || break_stop_waiting)
        stop_at_poll(return_address);
    if (uint8_t *at = step_patch_pending) {
        step_patch_pending = nullptr;
        code_patch_step(at);
    }
    if (cg_poll.message_waiting())
        cg_poll.service();
}

extern "C" void break_poll_service()
{
    poll_service(static_cast<uint8_t *>(__builtin_return_address(0)));
}

extern "C" void break_poll_hook()
{
    if (break_poll_count++ > 500)
        poll_service(static_cast<uint8_t *>(__builtin_return_address(0)));
}

// ---------------------------------------------------------------- stack helpers

uint8_t *frame_slot_address(uint8_t *frame, int32_t offset)
{
    return frame + (offset < 0 ? offset - 20 : offset + 8);
}

void *frame_return_address(void **saved_frame)
{
    return saved_frame[1];
}
