// VPI callbacks: registration by reason, time callbacks as kernel
// processes, the phase lists run from the PLI's phase notifications and the
// run-start list, removal and vpi_get_cb_info.
#include "kernel/foreign/vpi_untraced.h"
#include "kernel/foreign/vpi_internal.h"

#include <cstring>
#include <initializer_list>

#include "kernel/core/fail_guard.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_vcl.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/util/callback_lists.h"
#include "shared/text/time_values.h"

namespace {

// Keeps every registered VPI callback as a pooled record and brings it to its routine by one of
// three routes. Value changes hang on the access routines' links and arrive through
// vpi_value_change_cb, time reasons each get a kernel process that runs time_cb_run, and phase
// reasons wait in one of five lists until run_phase empties it. vpi_register_cb picks the route
// from the reason, and vpi_remove_cb must take the same one back. The record's running flag and
// node field are shared by the runners and the removers: a routine that removes its own value or
// time callback leaves the value 1 in node, and the runner frees the record after the call.
struct phase_node {
    phase_node *next;
    PLI_INT32 (*routine)(p_cb_data);
    PLI_BYTE8 *user_data;
    vpi_callback_rec *cb;
};

// Nodes are appended at last and run from first, so the routines of one phase are called in the
// order they were registered. Both pointers are null when the list is empty, and they have to
// change together.
struct phase_list {
    phase_node *first;
    phase_node *last;
};

// cbEndOfCompile, cbStartOfSimulation, cbEndOfSimulation, cbStartOfReset,
// cbEndOfReset.
phase_list phase_lists[5];
// Set to 1 only while a cbReadOnlySynch routine is being called. vpi_register_cb reads it to
// refuse a cbReadWriteSynch with zero delay.
int read_only_synch;
// Guards against putting the start hook on the run-start list a second time when several
// cbStartOfSimulation callbacks are registered. It stays set after the hook has run, unlike
// start_hook_live.
int start_hook_added;
// The start-of-simulation hook is on the run-start list now. That list is
// the process's own, so a restore puts the hook back from this word.
int start_hook_live;
// Head of a doubly linked list of the records made by new_callback and not yet released.
// vpi_callbacks_relocate depends on it to reach records whose handles only the client holds.
vpi_callback_rec *live_callbacks;
// While nonzero, a phase registration still yields a record and a handle but is not queued, so its
// routine does not run.
int phase_inert;
// The process of the time callback that ran most recently. It has finished its work but still
// exists, and the next time callback to run ends it, so one spent process at a time waits here.
process_rec *last_time_process;

// Maps a phase reason to its slot in phase_lists. The result -1 means the reason is not a phase,
// and callers must test for it before indexing.
int phase_index(int reason)
{
    switch (reason) {
    case cbEndOfCompile: return 0;
    case cbStartOfSimulation: return 1;
    case cbEndOfSimulation: return 2;
    case cbStartOfReset: return 3;
    case cbEndOfReset: return 4;
    default: return -1;
    }
}

// Joins the two halves of the kernel time into one unsigned count: hi 1 and lo 5 give 4294967301.
uint64_t now_ticks(void)
{
    tvrTime64T t = wheel_current_time();
    return ((uint64_t)(uint32_t)t.hi << 32) | t.lo;
}

void call_routine(PLI_INT32 (*routine)(p_cb_data), s_cb_data *data) { vpi_callback_call(routine, data); }

// Copies what is needed out of the caller's structures, so d, its time and its value may go away
// after registration. A null time or value is recorded as the suppressed kind, which lets later
// code test one field and not a pointer.
vpi_callback_rec *new_callback(p_cb_data d)
{
    vpi_callback_rec *cb = static_cast<vpi_callback_rec *>(vpi_pool_alloc(sizeof(vpi_callback_rec)));
    memset(cb, 0, sizeof *cb);
    cb->reason = d->reason;
    cb->routine = d->cb_rtn;
    cb->obj = d->obj;
    cb->user_data = d->user_data;
    cb->time_type = d->time ? d->time->type : vpiSuppressTime;
    cb->format = d->value ? d->value->format : vpiSuppressVal;
    // The time is kept only for vpi_get_cb_info; the wake-up itself uses the delay worked out in
    // vpi_register_cb. For vpiSimTime, high 1 and low 2 are stored as 4294967298.0.
    if (d->time) {
        if (d->time->type == vpiScaledRealTime)
            cb->time = d->time->real;
        else if (d->time->type == vpiSimTime)
            cb->time = (double)(((uint64_t)d->time->high << 32) | d->time->low);
    }
    // The new record goes in at the head. Its live_prev is already null from the memset, and
    // release_callback relies on that to recognise the head.
    cb->live_next = live_callbacks;
    if (live_callbacks)
        live_callbacks->live_prev = cb;
    live_callbacks = cb;
    return cb;
}

// Takes the record off the live list before its block returns to the pool. Handles that point to
// the record are not touched, so the caller frees or drops them itself.
void release_callback(vpi_callback_rec *cb)
{
    if (cb->live_prev)
        cb->live_prev->live_next = cb->live_next;
    else
        live_callbacks = cb->live_next;
    if (cb->live_next)
        cb->live_next->live_prev = cb->live_prev;
    vpi_pool_free(cb);
}

// Each call makes a separate handle to the same record. The value and time routes make two: one
// for the client and one for the kernel side, so that each can be freed at its own moment.
vpi_object_rec *callback_handle(vpi_callback_rec *cb)
{
    vpi_object_rec *h = vpi_new_handle(vpiCallback, cb->reason, cb, VPI_OBJ_CALLBACK);
    h->cb = cb;
    return h;
}

// Indexed by reason minus cbAtStartOfSimTime, as is time_cb_priorities. The two tables must keep
// the order of the reason constants.
const char *const time_cb_names[] = {"<VPI cbAtStartOfSimTime>", "<VPI cbReadWriteSynch>", "<VPI cbReadOnlySynch>",
                                     "<VPI cbNextSimTime>", "<VPI cbAfterDelay>"};
const int time_cb_priorities[] = {1, 4, 2, 0, 0};

void time_cb_run(void *argument);

// Runs and frees the nodes of one phase. The records survive, since the client's handles still
// point to them.
void run_phase(int index, int reason)
{
    phase_list *l = &phase_lists[index];
    phase_node *n = l->first;
    // The list is emptied before the walk. A routine that registers for the same phase again
    // starts a new list, which waits for the next notification and does not prolong this loop.
    l->first = l->last = nullptr;
    while (n) {
        phase_node *next = n->next;
        s_cb_data d;
        memset(&d, 0, sizeof d);
        d.reason = reason;
        d.cb_rtn = n->routine;
        d.user_data = n->user_data;
        // Cutting the record from its node before the call lets the routine remove its own
        // callback: vpi_remove_cb then finds no node and leaves n for this loop to free.
        if (n->cb)
            n->cb->node = nullptr;
        call_routine(n->routine, &d);
        vpi_pool_free(n);
        n = next;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Time callbacks.

namespace {

// Body of the process made for one time callback. The argument is the internal handle, not the one
// the client holds, so it is still there when the client removes the callback during the call.
void time_cb_run(void *argument)
{
    vpi_object_rec *internal = static_cast<vpi_object_rec *>(argument);
    vpi_callback_rec *cb = internal->cb;
    uint64_t ticks = now_ticks();
    s_vpi_time t;
    memset(&t, 0, sizeof t);
    t.type = cb->time_type;
    // The time passed on is the moment of the call, not the delay that was asked for. For ticks
    // 4294967301 the else branch gives high 1 and low 5.
    if (t.type == vpiScaledRealTime) {
        t.real = (double)ticks;
    } else {
        t.high = (PLI_UINT32)(ticks >> 32);
        t.low = (PLI_UINT32)ticks;
    }
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cb->reason;
    d.cb_rtn = cb->routine;
    d.obj = cb->obj;
    // t lives on this stack frame, so the routine may use d.time only during the call.
    d.time = cb->time_type == vpiSuppressTime ? nullptr : &t;
    d.user_data = cb->user_data;
    // From here until the flag is cleared, vpi_remove_cb only marks the record. Freeing it at once
    // would leave the lines after the call reading a released block.
    cb->running = 1;
    if (cb->reason == cbReadOnlySynch)
        read_only_synch = 1;
    call_routine(cb->routine, &d);
    // Cleared whatever the reason was, as just one reason sets it.
    read_only_synch = 0;
    cb->running = 0;
    cb->ran = 1;
    // A process cannot end itself while it runs: the one that ran before
    // ends now.
    if (last_time_process && last_time_process != cb->process)
        kill_process(last_time_process);
    last_time_process = cb->process;
    // With internal null and ran set, a later vpi_remove_cb knows there is no pending process to
    // kill and no second handle to free.
    cb->internal = nullptr;
    vpi_pool_free(internal);
    // The returned handle was removed during the call: the record goes too.
    if (cb->node == reinterpret_cast<void *>(1))
        release_callback(cb);
}

} // namespace

// ---------------------------------------------------------------------------
// Phases.

void vpi_cb_end_of_compile(void)
{
    // The state changes before the routines run, so one that calls vpi_chk_error and finds an
    // error is told vpiRun and not vpiCompile.
    vpi_error.state = vpiRun;
    run_phase(0, cbEndOfCompile);
}

// Runs from the kernel's run-start list and takes itself off first, so a later run command does
// not call it again. The phase list is run only at time zero; at a later time its nodes stay
// queued.
void vpi_cb_start_of_sim(void *, void *)
{
    cb_list_disable(&cb_run_begin, vpi_cb_start_of_sim, nullptr);
    start_hook_live = 0;
    if (now_ticks() == 0)
        run_phase(1, cbStartOfSimulation);
}

void vpi_cb_end_of_sim(void) { run_phase(2, cbEndOfSimulation); }

// Drops the queued phase nodes without calling their routines. The records stay for the client's
// handles, with node set to null so that a later removal does not look for a freed node.
void vpi_free_phase_callbacks(void)
{
    // List 3 is absent because vpi_cb_start_of_reset has just detached it through run_phase before
    // calling here.
    for (int i : {0, 1, 2, 4}) {
        for (phase_node *n = phase_lists[i].first; n;) {
            phase_node *next = n->next;
            if (n->cb)
                n->cb->node = nullptr;
            vpi_pool_free(n);
            n = next;
        }
        phase_lists[i].first = phase_lists[i].last = nullptr;
    }
    start_hook_added = 0;
}

// The routines must run before the free, as registrations made for the other phases are dropped by
// it.
void vpi_cb_start_of_reset(void)
{
    run_phase(3, cbStartOfReset);
    vpi_free_phase_callbacks();
}

void vpi_cb_end_of_reset(void) { run_phase(4, cbEndOfReset); }

// Forgets the callbacks without freeing each one. vpi_reset destroys the whole pool afterwards, so
// the pointers have to be cleared first or they would name released blocks.
void vpi_callbacks_reset(void)
{
    // The pool goes with the lists' nodes.
    for (phase_list &l : phase_lists)
        l.first = l.last = nullptr;
    read_only_synch = 0;
    // The run-start list is not in the pool, so the hook has to be taken off by hand.
    if (start_hook_added)
        cb_list_disable(&cb_run_begin, vpi_cb_start_of_sim, nullptr);
    start_hook_added = 0;
    start_hook_live = 0;
    last_time_process = nullptr;
    live_callbacks = nullptr;
}

void vpi_phase_registrations_inert(int on) { phase_inert = on; }

// Makes the run-start list agree with start_hook_live in both directions: a hook that was pending
// is added, and one left over from the state before the restore is taken off.
void vpi_start_hook_restore(void)
{
    if (start_hook_live)
        cb_list_add(&cb_run_begin, vpi_cb_start_of_sim, nullptr);
    else
        cb_list_disable(&cb_run_begin, vpi_cb_start_of_sim, nullptr);
}

// Rewrites the client addresses through move, which maps an old address to its new one. The
// routine and user_data are held twice for a queued phase callback, in the record and in the node,
// and run_phase calls from the node, so both copies must be moved.
void vpi_callbacks_relocate(uintptr_t (*move)(uintptr_t address))
{
    for (vpi_callback_rec *cb = live_callbacks; cb; cb = cb->live_next) {
        cb->routine = reinterpret_cast<PLI_INT32 (*)(p_cb_data)>(move(reinterpret_cast<uintptr_t>(cb->routine)));
        cb->user_data = reinterpret_cast<PLI_BYTE8 *>(move(reinterpret_cast<uintptr_t>(cb->user_data)));
    }
    for (phase_list &l : phase_lists) {
        for (phase_node *n = l.first; n; n = n->next) {
            n->routine = reinterpret_cast<PLI_INT32 (*)(p_cb_data)>(move(reinterpret_cast<uintptr_t>(n->routine)));
            n->user_data = reinterpret_cast<PLI_BYTE8 *>(move(reinterpret_cast<uintptr_t>(n->user_data)));
        }
    }
}

// The PLI's phase notifications.
static void phase_notify(int reason)
{
    // These numbers are the PLI's notification codes and not the cb constants used elsewhere in
    // VPI. Start of simulation has no case because it arrives through the run-start list.
    switch (reason) {
    case 16: vpi_cb_end_of_compile(); break;
    case 9: vpi_cb_end_of_sim(); break;
    case 19: vpi_cb_start_of_reset(); break;
    case 20: vpi_cb_end_of_reset(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Value changes, over the access routines' value-change links.

// The kernel object behind a handle: a hierarchy node, or an argument's
// object as the access routines' argument handle gives it.
static void *link_object(vpi_object_rec *o)
{
    if (o->object_kind == VPI_OBJ_HIER || o->object_kind == VPI_OBJ_ACC)
        return o->object;
    // An argument has no kernel object of its own in the handle. It is looked up by its number in
    // the call instance, and without an instance the result is null, which callers report as an
    // error.
    if (o->type == vpiArgument) {
        systf_instance_rec *inst = vpi_handle_instance(o);
        return inst ? acc_cross.acc_tfarg_handle(o->arg_number, inst, 1) : nullptr;
    }
    return nullptr;
}

// Strength callbacks use a different kind of link from all other formats. Adding and removing must
// pass the same format here, or the removal would search for the wrong links.
static int32_t flag_of(int format) { return format == vpiStrengthVal ? VCL_FLAG_STRENGTH : VCL_FLAG_LOGIC; }

// The value buffers of the value-change callback, apart from vpi_get_value's
// own (its result is copied out before the user's routine runs).
extern "C" int32_t vpi_value_change_cb(void *record)
{
    // The link gives back the internal handle that value_change_add passed as user data, and the
    // record is reached through it.
    vcl_report *r = static_cast<vcl_report *>(record);
    vpi_object_rec *internal = static_cast<vpi_object_rec *>(r->user_data);
    vpi_callback_rec *cb = internal->cb;
    s_vpi_time t;
    memset(&t, 0, sizeof t);
    // The report carries the time in two signed halves. Casting lowtime to unsigned first keeps a
    // low half of 0x80000000 or more from spreading ones into the high half.
    uint64_t ticks = ((uint64_t)(uint32_t)r->hightime << 32) | (uint32_t)r->lowtime;
    t.type = cb->time_type;
    if (t.type == vpiScaledRealTime) {
        t.real = (double)ticks;
    } else {
        t.high = (PLI_UINT32)(ticks >> 32);
        t.low = (PLI_UINT32)ticks;
    }
    s_vpi_value v;
    memset(&v, 0, sizeof v);
    v.format = cb->format;
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cbValueChange;
    d.cb_rtn = cb->routine;
    d.obj = cb->obj;
    d.time = cb->time_type == vpiSuppressTime ? nullptr : &t;
    // The value is read only when it was asked for; otherwise d.value stays null.
    if (cb->format != vpiSuppressVal) {
        vpi_object_rec *o = reinterpret_cast<vpi_object_rec *>(cb->obj);
        int ot = vpi_effective_type(o);
        // vpiObjTypeVal is settled here for two types: a net bit is delivered with strength and a
        // part select as a vector. Other types go to vpi_get_value unchanged.
        if (v.format == vpiObjTypeVal && ot == vpiNetBit)
            v.format = vpiStrengthVal;
        else if (v.format == vpiObjTypeVal && ot == vpiPartSelect)
            v.format = vpiVectorVal;
        vpi_get_value(cb->obj, &v);
        d.value = &v;
    }
    d.user_data = cb->user_data;
    // The flag tells value_change_remove to leave the record in place until the routine has
    // returned.
    cb->running = 1;
    call_routine(cb->routine, &d);
    cb->running = 0;
    // The routine removed its own callback: the record goes now.
    if (cb->node == reinterpret_cast<void *>(1))
        release_callback(cb);
    return 0;
}

// Links one record to each piece of the object. Both failure paths return before a handle is made,
// so the caller has just the record to release.
static vpi_object_rec *value_change_add(vpi_object_rec *o, vpi_callback_rec *cb)
{
    void *object = link_object(o);
    if (!object) {
        vpi_SetError(vpiInternal, "Could not get a handle to the simulator object for the %s object.",
                     vpi_type_name(vpi_effective_type(o)));
        return nullptr;
    }
    vcl_find_result found;
    memset(&found, 0, sizeof found);
    if (!acc_cross.acc_vcl_find(object, flag_of(cb->format), &found)) {
        vpi_SetError(vpiInternal, "Object type %s has not been implemented for cbValueChange callbacks.",
                     vpi_type_name(vpi_effective_type(o)));
        return nullptr;
    }
    // The client gets one handle, and the links keep the other as their user data. Removal also
    // uses the internal handle to tell this callback's links from others on the same object.
    vpi_object_rec *returned = callback_handle(cb);
    vpi_object_rec *internal = callback_handle(cb);
    cb->internal = internal;
    vcl_rec *record = nullptr;
    // An object can consist of several pieces, each with its own trigger chain. They all name the
    // same internal handle, so a change in any linked piece reaches the same routine.
    for (uint32_t i = 0; i < found.count; i++) {
        trigger_rec **chain;
        void *watched;
        if (acc_cross.vcl_piece(&found, i, &chain, &watched))
            acc_cross.vcl_register(chain, &found, watched, vpi_value_change_cb, internal, &record);
    }
    return returned;
}

static int value_change_remove(vpi_object_rec *h)
{
    vpi_callback_rec *cb = h->cb;
    vpi_object_rec *o = reinterpret_cast<vpi_object_rec *>(cb->obj);
    void *object = o ? link_object(o) : nullptr;
    if (!object) {
        vpi_SetError(vpiInternal, "Could not get a handle to the simulator object for the %s object.",
                     vpi_type_name(o ? vpi_effective_type(o) : 0));
        return 0;
    }
    // The links were not stored in the record, so they are found again from the object and the
    // format, in the same way as when they were added.
    vcl_find_result found;
    memset(&found, 0, sizeof found);
    int removed = 0;
    if (acc_cross.acc_vcl_find(object, flag_of(cb->format), &found))
        for (uint32_t i = 0; i < found.count; i++) {
            trigger_rec **chain;
            void *watched;
            // One piece whose link was found is enough to count as removed. The |= keeps a later
            // miss from hiding an earlier success.
            if (acc_cross.vcl_piece(&found, i, &chain, &watched))
                removed |= acc_cross.acc_vcl_remove(chain, &found, vpi_value_change_cb, cb->internal);
        }
    if (!removed)
        vpi_SetError(vpiError, "Unable to remove callback.");
    // The links removed while a consumer runs stay as dummies until the
    // walk ends; the handles they name are freed now, the record when no
    // routine of it runs.
    vpi_pool_free(cb->internal);
    cb->internal = nullptr;
    vpi_pool_free(h);
    if (cb->running)
        cb->node = reinterpret_cast<void *>(1);
    else
        release_callback(cb);
    return 1;
}

// Takes the effective type, so an argument is judged by the object it stands for. Types outside
// the list are refused before any record is made.
static int valid_for_value_change(int t)
{
    static const int ok[] = {25, 30, 34, 36, 37, 39, 42, 46, 47, 48, 49, 56, 63, 68, 106};
    for (int x : ok)
        if (x == t)
            return 1;
    return 0;
}

extern "C" {
#pragma GCC visibility push(protected)

vpiHandle vpi_register_cb(p_cb_data d)
{
    // The checks run in stages: fields by reason, then the range of the reason, then the reasons
    // that are not implemented. A reason such as cbStmt can therefore report a bad field before it
    // is refused as unimplemented.
    vpi_enter("vpi_register_cb");
    if (!d) {
        vpi_SetError(vpiError, "NULL callback data parameter.");
        return nullptr;
    }
    if (!d->cb_rtn) {
        vpi_SetError(vpiError, "NULL callback routine field.");
        return nullptr;
    }
    int reason = d->reason;
    uint64_t delay = 0;
    switch (reason) {
    case cbValueChange: case cbStmt: case cbAssign: case cbDeassign: case cbDisable:
        if (!d->obj) {
            vpi_SetError(vpiError, "cb_data_p->obj field cannot be NULL when reason is %s.", vpi_reason_name(reason));
            return nullptr;
        }
        [[fallthrough]];
    // cbForce and cbRelease enter below the obj test, so a null obj passes for them, while time
    // and value are still required.
    case cbForce: case cbRelease:
        if (!d->time) {
            vpi_SetError(vpiError, "cb_data_p->time field cannot be NULL when reason is %s.", vpi_reason_name(reason));
            return nullptr;
        }
        if (!d->value) {
            vpi_SetError(vpiError, "cb_data_p->value field cannot be NULL when reason is %s.", vpi_reason_name(reason));
            return nullptr;
        }
        if (d->time->type < 1 || d->time->type > 3) {
            vpi_SetError(vpiError, "cb_data_p->time->type field is invalid (%d) for reason %s.", (int)d->time->type,
                         vpi_reason_name(reason));
            return nullptr;
        }
        // cbStmt is exempt because a statement has no value to format, though its value pointer
        // must still be present.
        if (reason != cbStmt && (d->value->format < 1 || d->value->format > 13)) {
            vpi_SetError(vpiError, "cb_data_p->value->format field is invalid (%d).", (int)d->value->format);
            return nullptr;
        }
        break;
    case cbAtStartOfSimTime: case cbReadWriteSynch: case cbReadOnlySynch: case cbAfterDelay: {
        if (!d->time) {
            vpi_SetError(vpiError, "cb_data_p->time field cannot be NULL when reason is %s.", vpi_reason_name(reason));
            return nullptr;
        }
        if (d->time->type == vpiScaledRealTime) {
            int refused;
            vpi_object_rec *o = reinterpret_cast<vpi_object_rec *>(d->obj);
            // A real delay is converted from the object's time unit, or from the simulator's
            // resolution when no object is given. Refusal here means the value was not a number.
            delay = vpi_unit_to_ticks(d->time->real, o ? vpi_time_unit(o) : time_resolution, &refused);
            if (refused) {
                vpi_SetError(vpiError, "Invalid time value (NaN) for reason %s.", vpi_reason_name(reason));
                return nullptr;
            }
        } else if (d->time->type == vpiSimTime) {
            delay = ((uint64_t)d->time->high << 32) | d->time->low;
        } else {
            vpi_SetError(vpiError, "cb_data_p->time->type field is invalid (%d) for reason %s.", (int)d->time->type,
                         vpi_reason_name(reason));
            return nullptr;
        }
        // A zero delay would wake in the present time step, where values may no longer change. A
        // delay of one tick or more is accepted even from a read-only routine.
        if (read_only_synch && reason == cbReadWriteSynch && delay == 0) {
            vpi_SetError(vpiError,
                         "Cannot set a cbReadWriteSynch callback for the current time while in read-only synch mode.");
            return nullptr;
        }
        break;
    }
    // The time field is ignored for this reason; the wake-up is placed one tick ahead.
    case cbNextSimTime: delay = 1; break;
    default: break;
    }
    // A wake-up beyond the largest time is held there.
    if (reason >= cbAtStartOfSimTime && reason <= cbAfterDelay && delay > (uint64_t)INT64_MAX - now_ticks())
        delay = (uint64_t)INT64_MAX - now_ticks();
    if (reason < 1 || reason > 29) {
        vpi_SetError(vpiError, "Invalid callback reason (%d).", reason);
        return nullptr;
    }
    // What gets past this test is the value change, the five time reasons and the five phase
    // reasons.
    if (reason == 2 || reason == 3 || reason == 4 || (reason >= 13 && reason <= 18) || reason >= 21) {
        vpi_SetError(vpiInternal, "Callbacks of type %s are not implemented.", vpi_reason_name(reason));
        return nullptr;
    }
    if (reason == cbValueChange) {
        vpi_object_rec *o = reinterpret_cast<vpi_object_rec *>(d->obj);
        int t = vpi_effective_type(o);
        if (!valid_for_value_change(t)) {
            vpi_SetError(vpiError, "An object of type %s is not valid for a cbValueChange callback.", vpi_type_name(t));
            return nullptr;
        }
        // For an argument the subtype of the underlying object is in arg_subtype; subtype would
        // describe the argument itself.
        int sub = o->type == vpiArgument ? o->arg_subtype : o->subtype;
        if (t == vpiPrimTerm && (sub == vpiPullupPrim || sub == vpiPulldownPrim)) {
            vpi_SetError(vpiError, "A primitive terminal of type %s is not valid for a cbValueChange callback.",
                         vpi_type_name(t));
            return nullptr;
        }
        // Strength is meaningful for a single net bit only, so a vector net is refused here
        // although its type is allowed.
        if (d->value->format == vpiStrengthVal &&
            !((t == vpiNet || t == vpiNetBit) && vpi_object_size(o) == 1)) {
            vpi_SetError(vpiError, "Value format vpiStrengthVal can be used with scalar nets only.");
            return nullptr;
        }
        vpi_callback_rec *cb = new_callback(d);
        vpi_object_rec *h = value_change_add(o, cb);
        if (!h)
            release_callback(cb);
        return reinterpret_cast<vpiHandle>(h);
    }
    if (reason >= cbAtStartOfSimTime && reason <= cbAfterDelay) {
        vpi_callback_rec *cb = new_callback(d);
        // vpi_get_cb_info will report the time as suppressed, and the routine receives a null time
        // pointer.
        if (reason == cbNextSimTime)
            cb->time_type = vpiSuppressTime;
        cb->format = vpiSuppressVal;
        vpi_object_rec *returned = callback_handle(cb);
        vpi_object_rec *internal = callback_handle(cb);
        cb->internal = internal;
        int slot = reason - cbAtStartOfSimTime;
        process_rec *p = new_process(nullptr, time_cb_run, internal, 0);
        p->name = time_cb_names[slot];
        set_process_priority(p, time_cb_priorities[slot]);
        // Stored so that vpi_remove_cb can kill the process before it wakes, and so that
        // time_cb_run can recognise its own process and not kill it.
        cb->process = p;
        // The clamp above keeps the upper half within a signed 32-bit value.
        schedule_wakeup(p, (uint32_t)delay, (int32_t)(delay >> 32));
        return reinterpret_cast<vpiHandle>(returned);
    }
    int index = phase_index(reason);
    if (index < 0) {
        vpi_SetError(vpiInternal, "Callbacks of type %s are not implemented.", vpi_reason_name(reason));
        return nullptr;
    }
    vpi_callback_rec *cb = new_callback(d);
    cb->time_type = vpiSuppressTime;
    cb->format = vpiSuppressVal;
    // The record has no node in this case, so a later removal just releases the record and the
    // handle.
    if (phase_inert)
        return reinterpret_cast<vpiHandle>(callback_handle(cb));
    phase_node *n = static_cast<phase_node *>(vpi_pool_alloc(sizeof(phase_node)));
    memset(n, 0, sizeof *n);
    n->routine = d->cb_rtn;
    n->user_data = d->user_data;
    n->cb = cb;
    cb->node = n;
    phase_list *l = &phase_lists[index];
    if (l->last)
        l->last->next = n;
    else
        l->first = n;
    l->last = n;
    // One hook serves all start-of-simulation callbacks, since it runs the whole list. It is added
    // only on demand, which leaves the run-start list alone when no client needs it.
    if (reason == cbStartOfSimulation && !start_hook_added) {
        start_hook_added = 1;
        start_hook_live = 1;
        cb_list_add(&cb_run_begin, vpi_cb_start_of_sim, nullptr);
    }
    return reinterpret_cast<vpiHandle>(callback_handle(cb));
}

// Frees the client's handle on each successful path, so the caller must not use it again. A failed
// call leaves the handle and the callback as they were.
PLI_INT32 vpi_remove_cb(vpiHandle object)
{
    vpi_enter("vpi_remove_cb");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (!h) {
        vpi_SetError(vpiError, "NULL callback object handle parameter.");
        return 0;
    }
    if (h->type != vpiCallback) {
        vpi_SetError(vpiError, "Object parameter is not a vpiCallback object.");
        return 0;
    }
    vpi_callback_rec *cb = h->cb;
    int reason = cb->reason;
    if (reason == cbValueChange)
        return value_change_remove(h);
    if (reason >= cbAtStartOfSimTime && reason <= cbAfterDelay) {
        if (cb->running) {
            // The runner frees the internal handle after the call; the
            // record goes with it.
            cb->node = reinterpret_cast<void *>(1);
            vpi_pool_free(h);
            return 1;
        }
        // The callback is still waiting: its process is killed first, because it holds the
        // internal handle as its argument. If the callback has already run, its process is left to
        // the next time_cb_run.
        if (!cb->ran && cb->internal) {
            kill_process(cb->process);
            vpi_pool_free(cb->internal);
            cb->internal = nullptr;
        }
        release_callback(cb);
        vpi_pool_free(h);
        return 1;
    }
    int index = phase_index(reason);
    if (index >= 0) {
        // Null when the phase has already run, when its list was freed, or when the registration
        // was inert. Then only the record and the handle are left to release.
        phase_node *n = static_cast<phase_node *>(cb->node);
        if (n) {
            phase_list *l = &phase_lists[index];
            phase_node *prev = nullptr;
            // The list is singly linked, so the walk carries prev. Removing B from A, B makes last
            // point to A; removing the only node leaves both ends null.
            for (phase_node *p = l->first; p; prev = p, p = p->next)
                if (p == n) {
                    if (prev)
                        prev->next = n->next;
                    else
                        l->first = n->next;
                    if (l->last == n)
                        l->last = prev;
                    vpi_pool_free(n);
                    break;
                }
        }
        release_callback(cb);
        vpi_pool_free(h);
        return 1;
    }
    vpi_SetError(vpiInternal, "Function not implemented for callbacks of type %s.", vpi_reason_name(reason));
    return 0;
}

void vpi_get_cb_info(vpiHandle object, p_cb_data d)
{
    vpi_enter("vpi_get_cb_info");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return;
    }
    if (!d) {
        vpi_SetError(vpiError, "NULL callback data parameter.");
        return;
    }
    vpi_callback_rec *cb = h->cb;
    // A new handle starts with cb null, so a handle made for something other than a callback
    // returns here with d unchanged and no error recorded.
    if (!cb)
        return;
    d->reason = cb->reason;
    d->cb_rtn = cb->routine;
    d->obj = cb->obj;
    d->user_data = cb->user_data;
    // The time and value structures belong to the caller and are filled only if supplied. Just the
    // format is given for the value, not a value.
    if (d->time) {
        d->time->type = cb->time_type;
        if (cb->time_type == vpiScaledRealTime) {
            d->time->real = cb->time;
        } else if (cb->time_type == vpiSimTime) {
            uint64_t v = (uint64_t)cb->time;
            d->time->high = (PLI_UINT32)(v >> 32);
            d->time->low = (PLI_UINT32)v;
        }
    }
    if (d->value)
        d->value->format = cb->format;
}

#pragma GCC visibility pop
}

// ---------------------------------------------------------------------------
// Binding.

void vpi_bind(void)
{
    // Until this assignment the PLI's notifications do not reach the phase lists. The reset entry
    // lets a restart clear the VPI along with the other parts.
    pli_phase_hooks.vpi_phase = phase_notify;
    restart_resets[RR_VPI].reset = vpi_reset;
}
