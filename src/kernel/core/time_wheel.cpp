#include "kernel/core/time_wheel.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"

QvAutomata *automata = nullptr;
tvrTime64T now = {0, 0};
uint32_t delta_count = 0;
tvrTime64T previous_time = {0, 0};
int run_has_end_time = 1;
tvrTime64T run_end_time = {0, 0};
QvLongDelay *long_delay_free_list = nullptr;
QvEvent **wheel_raw_block = nullptr;
wheel_save_area wheel_saved;

static constexpr int64_t END_OF_TIME = 0x7FFFFFFFFFFFFFFFLL;
static constexpr int BLOCK_SIZE = 256;
static constexpr int ALLOC_CHUNK = 100;

static int64_t base64(void) { return t64(automata->wheel_base); }

// now + delay. A sum past the end of time is held at the end of time (and a
// sum below the earliest time at that time), so that no delay, however
// large, wraps a time around to before now.
static int64_t time_after(int64_t delay)
{
    int64_t t;
    if (__builtin_add_overflow(t64(now), delay, &t))
        return delay > 0 ? END_OF_TIME : INT64_MIN;
    return t;
}

// time - now, or the largest tick count when the difference does not fit
// (a time far ahead of a now before time zero).
static int64_t ticks_until(int64_t time)
{
    int64_t d;
    if (__builtin_sub_overflow(time, t64(now), &d))
        return time > t64(now) ? END_OF_TIME : INT64_MIN;
    return d;
}
static int64_t node_base(const QvLongDelay *n) { return t64(tvrTime64T{n->base_lo, n->base_hi}); }

// ------------------------------------------------------------------ set-up

const scheduler_debug_flag scheduler_debug_flags[SCHEDULER_DEBUG_FLAG_COUNT] = {
    {"vsActCheckAction", "verify valid action"},
    {"dbgEventClear", "fully clear events on free list"},
    {"automataFlowControl", "follow flow control"},
    {"endWheelDbg", "verify end wheel handling"},
    {"TdDescribeDeep", "Fully Decode a type Descriptor"},
    {"DumpNativeIF", "Dump Out Args to the Native Interface"},
    {"DecodeSignalFlags", "Fully Decode the Signal Flags on NIF"},
    {"DecodeSignalTD", "Decode the NIF signal TD"},
    {"dbgWalker", "debuging walker internals"},
    {"ActionTrace", "Print out Automata Action Flow"},
};

scheduler_hooks_t scheduler_hooks = {nullptr, nullptr, nullptr};

// Once per process: the kernel debug manager with the scheduler's flags and
// the debugging-flags file.
static void init_debug_flags(void)
{
    static int done = 0;
    if (done || !scheduler_hooks.dbg_mgr_create)
        return;
    done = 1;
    void *manager = scheduler_hooks.dbg_mgr_create(scheduler_debug_flags, SCHEDULER_DEBUG_FLAG_COUNT);
    if (scheduler_hooks.dbg_mgr_set_file)
        scheduler_hooks.dbg_mgr_set_file(manager, "tvrsdf");
}

void init_scheduler(void)
{
    init_debug_flags();
    automata = (QvAutomata *)core_nofree_alloc(sizeof(QvAutomata));
    automata->end_of_time = mk64(END_OF_TIME);
    automata->stat_wheels = 1;
    automata->iteration_limit = 100;

    if (scheduler_hooks.walker_state_init)
        scheduler_hooks.walker_state_init();
    action_table_first_call = 1;
    qv_actions(nullptr, 0, nullptr);
    check_action_table_order();

    automata->block_mask = 0;
    automata->current_slot = 0;
    automata->wheel_base = mk64(0);

    trigger_rec *ts = (trigger_rec *)core_nofree_alloc(sizeof(trigger_rec));
    ts->action = action_address(ACT_qvktSENTINEL);
    automata->trigger_sentinel = ts;
    automata->end_run_event = alloc_event(action_address(ACT_qvkeENDRUN), nullptr);
    automata->end_time_event = alloc_event(action_address(ACT_qvkeENDTIME), nullptr);
    QvEvent *sentinel = alloc_event(action_address(ACT_qvkeSENTINEL), nullptr);
    sentinel->next = nullptr;
    automata->event_sentinel = sentinel;
    automata->empty_slot = sentinel;

    static const int cached[CACHED_ACTION_COUNT] = {
        ACT_qvkeBYTE, ACT_qvke1164One, ACT_qvke1164Zero, ACT_qvke1164X, ACT_qvke1164U,
        ACT_qvkeCharPE, ACT_qvkeCharIfElse, ACT_qvkeCancel, ACT_qvkeWAKEUP,
        ACT_qvpNullACTION, ACT_qvksVlUpdateNet,
    };
    for (int i = 0; i < CACHED_ACTION_COUNT; i++)
        automata->cached_actions[i] = action_address(cached[i]);

    // 4097 slots on a 4096-byte boundary; slot 4096 stays null and stops
    // every block scan.
    size_t bytes = (WHEEL_SLOTS + 1) * sizeof(QvEvent *);
    wheel_raw_block = (QvEvent **)core_nofree_alloc(bytes + 4096);
    automata->wheel = (QvEvent **)(((uintptr_t)wheel_raw_block + 4095) & ~(uintptr_t)4095);
    for (int i = 0; i < WHEEL_SLOTS; i++)
        automata->wheel[i] = sentinel;
    automata->wheel[WHEEL_SLOTS] = nullptr;

    schedule_end_time_event();
    dispatcher_create_lists();
}

void scheduler_reset(void)
{
    automata = nullptr;
    long_delay_free_list = nullptr;
    wheel_raw_block = nullptr;
    now = mk64(0);
    previous_time = mk64(0);
    delta_count = 0;
    memset(&wheel_saved, 0, sizeof wheel_saved);
}

void set_iteration_limit(uint32_t n)
{
    if (automata)
        automata->iteration_limit = n;
}

static QvLongDelay *take_node(void)
{
    if (!long_delay_free_list)
        refill_long_delays();
    QvLongDelay *n = long_delay_free_list;
    long_delay_free_list = n->next;
    n->next = nullptr;
    n->first_event = n->last_event = nullptr;
    return n;
}

void schedule_end_time_event(void)
{
    QvEvent *e = automata->end_time_event;
    QvLongDelay *n = take_node();
    n->base_lo = automata->end_of_time.lo & ~WHEEL_MASK;
    n->base_hi = automata->end_of_time.hi;
    e->next = nullptr;
    e->wheel_index = (uint16_t)(automata->end_of_time.lo & WHEEL_MASK);
    e->long_delay = n;
    e->static_scheduled = 1;
    n->first_event = n->last_event = e;
    automata->long_delay_head = n;
    automata->long_delay_hint = n;
}

// -------------------------------------------------------------- allocation

void refill_events(void)
{
    QvEvent *block = (QvEvent *)core_nofree_alloc(ALLOC_CHUNK * sizeof(QvEvent));
    for (int i = 0; i < ALLOC_CHUNK - 1; i++)
        block[i].next = &block[i + 1];
    block[ALLOC_CHUNK - 1].next = automata->event_free_list;
    automata->event_free_list = block;
}

void refill_long_delays(void)
{
    QvLongDelay *block = (QvLongDelay *)core_nofree_alloc(ALLOC_CHUNK * sizeof(QvLongDelay));
    for (int i = 0; i < ALLOC_CHUNK - 1; i++)
        block[i].next = &block[i + 1];
    block[ALLOC_CHUNK - 1].next = long_delay_free_list;
    long_delay_free_list = block;
}

QvEvent *alloc_event(void *action, void *object)
{
    if (!automata->event_free_list)
        refill_events();
    QvEvent *e = automata->event_free_list;
    automata->event_free_list = e->next;
    e->action = action;
    e->object = object;
    return e;
}

void free_event(QvEvent *event)
{
    event->next = automata->event_free_list;
    automata->event_free_list = event;
}

// -------------------------------------------------------------- scheduling

void wheel_insert_near(QvEvent *event, uint32_t delay)
{
    uint32_t slot = automata->current_slot + delay;
    automata->block_mask |= 1u << ((slot >> 8) & 31);
    slot &= WHEEL_MASK;
    event->next = automata->wheel[slot];
    automata->wheel[slot] = event;
    event->wheel_index = (uint16_t)slot;
}

void schedule_event_delay(QvEvent *event, uint32_t delay_lo, int32_t delay_hi)
{
    if (delay_hi == 0 && delay_lo < WHEEL_SLOTS) {
        wheel_insert_near(event, delay_lo);
        return;
    }
    tvrTime64T t = mk64(time_after(t64(tvrTime64T{delay_lo, delay_hi})));
    schedule_long_delay(event, t.lo, t.hi);
}

void schedule_event_at(QvEvent *event, uint32_t time_lo, int32_t time_hi)
{
    tvrTime64T d = mk64(ticks_until(t64(tvrTime64T{time_lo, time_hi})));
    if (d.hi == 0 && d.lo < WHEEL_SLOTS)
        wheel_insert_near(event, d.lo);
    else
        schedule_long_delay(event, time_lo, time_hi);
}

void schedule_long_delay(QvEvent *event, uint32_t time_lo, int32_t time_hi)
{
    int64_t t = t64(tvrTime64T{time_lo, time_hi});
    int at_front = 0;
    if (t < t64(now)) {
        // A time already past cannot run; it is parked at the end of time,
        // ahead of the end-of-time event.
        t = END_OF_TIME;
        at_front = 1;
    }
    tvrTime64T tt = mk64(t);
    event->wheel_index = (uint16_t)(tt.lo & WHEEL_MASK);
    event->next = nullptr;
    int64_t r = t & ~(int64_t)WHEEL_MASK;

    // Searches start at the node made last when the time is not before it,
    // which makes appending in increasing time order cheap. Starting there,
    // a new node always has a predecessor on the walk.
    QvLongDelay *prev = nullptr;
    QvLongDelay *n = automata->long_delay_head;
    QvLongDelay *hint = automata->long_delay_hint;
    if (hint && node_base(hint) <= r)
        n = hint;
    while (n && node_base(n) < r) {
        prev = n;
        n = n->next;
    }

    if (n && node_base(n) == r) {
        if (at_front || !n->first_event) {
            event->next = n->first_event;
            n->first_event = event;
            if (!n->last_event)
                n->last_event = event;
        } else {
            n->last_event->next = event;
            n->last_event = event;
        }
        event->long_delay = n;
        return;
    }
    QvLongDelay *node = take_node();
    tvrTime64T rb = mk64(r);
    node->base_lo = rb.lo;
    node->base_hi = rb.hi;
    node->first_event = node->last_event = event;
    node->next = n;
    if (prev)
        prev->next = node;
    else
        automata->long_delay_head = node;
    automata->long_delay_hint = node;
    event->long_delay = node;
}

QvEvent *schedule_null_event(uint32_t delay)
{
    QvEvent *e = alloc_event(action_address(ACT_qvkeCancel), nullptr);
    wheel_insert_near(e, delay);
    return e;
}

void schedule_byte_driver_near(void *driver, uint32_t delay)
{
    wheel_insert_near(alloc_event(action_address(ACT_qvkeBYTE), driver), delay);
}

void schedule_byte_driver_delay(void *driver, uint32_t delay_lo, int32_t delay_hi)
{
    schedule_event_delay(alloc_event(action_address(ACT_qvkeBYTE), driver), delay_lo, delay_hi);
}

void schedule_byte_driver_at(void *driver, uint32_t time_lo, int32_t time_hi)
{
    schedule_event_at(alloc_event(action_address(ACT_qvkeBYTE), driver), time_lo, time_hi);
}

void schedule_driver_event(void *driver, uint32_t time_lo, int32_t time_hi)
{
    int32_t value_size = driver_hooks.value_size ? driver_hooks.value_size(driver) : 0;
    int index = value_size == 1 ? ACT_qvkeBYTE : value_size == 4 ? ACT_qvkeINT : ACT_qvkeGEN_VHDL;
    schedule_event_at(alloc_event(action_address(index), driver), time_lo, time_hi);
}

void cancel_event(QvEvent *event)
{
    event->action = action_address(ACT_qvkeCancel);
    event->object = nullptr;
}

void schedule_wakeup(process_rec *process, uint32_t delay_lo, int32_t delay_hi)
{
    if (process->wakeup)
        cancel_event(process->wakeup);
    QvEvent *e = alloc_event(action_address(ACT_qvkeWAKEUP), process);
    e->long_delay = nullptr;
    process->wakeup = e;
    schedule_event_delay(e, delay_lo, delay_hi);
}

void cancel_wakeup(process_rec *process)
{
    if (process->wakeup)
        cancel_event(process->wakeup);
    process->wakeup = nullptr;
}

void long_delay_remove_event(QvEvent *event)
{
    QvLongDelay *n = event->long_delay;
    QvEvent *prev = nullptr;
    for (QvEvent *e = n->first_event; e; prev = e, e = e->next) {
        if (e != event)
            continue;
        if (prev)
            prev->next = e->next;
        else
            n->first_event = e->next;
        if (n->last_event == e)
            n->last_event = prev;
        break;
    }
    event->next = nullptr;
}

void unschedule_event(QvEvent *event)
{
    if (event->long_delay) {
        long_delay_remove_event(event);
        event->long_delay = nullptr;
        return;
    }
    QvEvent **at = &automata->wheel[event->wheel_index];
    while (*at && *at != automata->event_sentinel) {
        if (*at == event) {
            *at = event->next;
            event->next = nullptr;
            return;
        }
        at = &(*at)->next;
    }
}

void reset_end_run_event(void)
{
    QvEvent *e = automata->end_run_event;
    if (!e->static_scheduled)
        return;
    // The old event stays where it is and is freed when reached.
    cancel_event(e);
    e->static_scheduled = 0;
    automata->end_run_event = alloc_event(action_address(ACT_qvkeENDRUN), nullptr);
    automata->end_run_event->static_scheduled = 0;
    automata->end_run_event->long_delay = nullptr;
}

void schedule_run_end(uint32_t time_lo, int32_t time_hi)
{
    reset_end_run_event();
    QvEvent *e = automata->end_run_event;
    e->long_delay = nullptr;
    schedule_event_at(e, time_lo, time_hi);
    e->static_scheduled = 1;
}

void schedule_run_end_after(uint32_t delay_lo, int32_t delay_hi)
{
    tvrTime64T t = mk64(time_after(t64(tvrTime64T{delay_lo, delay_hi})));
    schedule_run_end(t.lo, t.hi);
}

int end_run_pending(void)
{
    return automata->end_run_event->static_scheduled;
}

// ---------------------------------------------------- Verilog events

vl_schedule_hooks_t vl_schedule_hooks = {nullptr, nullptr, nullptr, nullptr};

static QvEvent *new_event(int action, void *object)
{
    QvEvent *e = alloc_event(action_address(action), object);
    e->long_delay = nullptr;
    return e;
}

void schedule_vl_scalar_driver(void *driver, uint8_t value, uint32_t delay_lo, int32_t delay_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlScalarDriver, driver);
    if (vl_schedule_hooks.store_scalar)
        vl_schedule_hooks.store_scalar(driver, value, e);
    schedule_event_delay(e, delay_lo, delay_hi);
}

void schedule_vl_vector_driver(void *driver, uint32_t delay_lo, int32_t delay_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlVectorDriver, driver);
    if (vl_schedule_hooks.store_event)
        vl_schedule_hooks.store_event(driver, e);
    schedule_event_delay(e, delay_lo, delay_hi);
}

void schedule_vl_atomic_driver(void *driver, uint32_t delay_lo, int32_t delay_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlAtomicDriver, driver);
    if (vl_schedule_hooks.store_event)
        vl_schedule_hooks.store_event(driver, e);
    schedule_event_delay(e, delay_lo, delay_hi);
}

void schedule_vl_path_pulse(void *record, uint8_t value, uint32_t time_lo, int32_t time_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlPathPulse, record);
    if (vl_schedule_hooks.store_path_pulse)
        vl_schedule_hooks.store_path_pulse(record, value, e);
    schedule_event_at(e, time_lo, time_hi);
}

void (*vl_mipd_view_hook)(void *record, vl_mipd_view *view) = nullptr;

void vl_mipd_schedule(void *record)
{
    vl_mipd_view v;
    vl_mipd_view_hook(record, &v);
    uint8_t value = v.source_value;
    tvrTime64T delay = v.delays ? v.delays[(value & 3) + 1] : mk64(0);
    if (*v.pending_event) {
        tvrTime64T at;
        event_time(*v.pending_event, &at);
        int64_t due = time_after(t64(delay));
        if (t64(at) == due) {
            (*v.pending_event)->pending_value = value;
            *v.pending_output = value;
            return;
        }
        if (t64(at) < due && (*v.pending_event)->pending_value == value)
            return;
        unschedule_event(*v.pending_event);
        *v.pending_event = nullptr;
        if (value == *v.current_output)
            return;
    }
    *v.pending_output = value;
    v.embedded_event->pending_value = value;
    *v.pending_event = v.embedded_event;
    v.embedded_event->long_delay = nullptr;
    schedule_event_delay(v.embedded_event, delay.lo, delay.hi);
}

void vl_delay_thread(uint32_t delay_lo, int32_t delay_hi, uint32_t resume_word)
{
    process_rec *p = vl_schedule_hooks.thread_process_resume
                         ? vl_schedule_hooks.thread_process_resume(resume_word)
                         : nullptr;
    if (!p)
        return;
    QvEvent *e = new_event(ACT_qvkeWAKEUP, p);
    p->wakeup = e;
    schedule_event_delay(e, delay_lo, delay_hi);
}

// ------------------------------------------------------ output events

driver_hooks_t driver_hooks = {nullptr, nullptr, nullptr, nullptr};

uint8_t std_logic_not(uint8_t code)
{
    static const uint8_t table[9] = {0, 1, 3, 2, 1, 1, 3, 2, 1};   // U X 1 0 X X 1 0 X
    return code < 9 ? table[code] : 1;
}

static void schedule_after(QvEvent *e, tvrTime64T delay)
{
    e->long_delay = nullptr;
    schedule_event_delay(e, delay.lo, delay.hi);
}

void schedule_static_driver_event(static_driver_head *record, uint8_t value)
{
    QvEvent *e = &record->event;
    if (e->static_scheduled) {
        if (value == driver_hooks.current_value(record->driver)) {
            unschedule_event(e);
            e->static_scheduled = 0;
            return;
        }
        if (value == e->pending_value)
            return;
        unschedule_event(e);
    }
    e->static_scheduled = 1;
    e->pending_value = value;
    schedule_after(e, record->delay);
}

// Shared by the priority encoders and the one-byte if/else processes.
static void schedule_output(uint8_t value, uint8_t *pending_value, int delayed, void *driver,
                            QvEvent **pending_event, tvrTime64T delay, void *action)
{
    if (!delayed) {
        if (*pending_event) {
            cancel_event(*pending_event);
            *pending_event = nullptr;
        }
        driver_hooks.drive_now(driver, value);
        return;
    }
    if (value == driver_hooks.driving_value(driver)) {
        if (*pending_event) {
            cancel_event(*pending_event);
            *pending_event = nullptr;
        }
        return;
    }
    if (*pending_event) {
        tvrTime64T at;
        event_time(*pending_event, &at);
        if (*pending_value == value && t64(at) >= time_after(t64(delay)))
            return;
        *pending_value = value;
        cancel_event(*pending_event);
    }
    QvEvent *e = alloc_event(action, driver);
    *pending_event = e;
    *pending_value = value;
    e->pending_value = value;
    schedule_after(e, delay);
}

void schedule_1164_priority_output(priority_output_head *record, uint8_t value, int delayed)
{
    schedule_output(value, &record->pending_value, delayed, record->driver, &record->pending_event,
                    record->delay, action_address(ACT_qvkeCharPE));
    if (!delayed && record->second_driver)
        driver_hooks.drive_now(record->second_driver, std_logic_not(value));
}

void schedule_char_if_output(uint8_t value, uint8_t *pending_value, int delayed, void *driver,
                             QvEvent **pending_event, const tvrTime64T *delay, void *action)
{
    schedule_output(value, pending_value, delayed, driver, pending_event, *delay, action);
}

// ----------------------------------------------------------------- queries

tvrTime64T wheel_current_time(void)
{
    tvrTime64T t = automata->wheel_base;
    t.lo |= automata->current_slot;
    return t;
}

void event_time(const QvEvent *event, tvrTime64T *out)
{
    if (event->long_delay) {
        out->lo = event->long_delay->base_lo | event->wheel_index;
        out->hi = event->long_delay->base_hi;
    } else if (event->wheel_index < automata->current_slot) {
        *out = mk64(base64() + WHEEL_SLOTS + event->wheel_index);
    } else {
        *out = automata->wheel_base;
        out->lo |= event->wheel_index;
    }
}

int long_delay_first_slot(const QvLongDelay *node)
{
    int lowest = WHEEL_SLOTS;
    for (const QvEvent *e = node->first_event; e; e = e->next)
        if (e->wheel_index < lowest)
            lowest = e->wheel_index;
    return lowest;
}

// First occupied slot in [from, to), or -1.
static int first_occupied(int from, int to)
{
    QvEvent **w = automata->wheel;
    QvEvent *s = automata->event_sentinel;
    for (int i = from; i < to; i++)
        if (w[i] != s)
            return i;
    return -1;
}

tvrTime64T next_wheel_event_time(void)
{
    int cur = automata->current_slot;
    if (automata->wheel[cur] != automata->event_sentinel)
        return now;
    int j = first_occupied(cur + 1, WHEEL_SLOTS);
    if (j >= 0)
        return mk64(base64() + j);
    if (automata->block_mask & 0xFFFF0000u) {
        j = first_occupied(0, cur);
        if (j >= 0) {
            QvLongDelay *h = automata->long_delay_head;
            if (h && node_base(h) == base64() + WHEEL_SLOTS) {
                int k = long_delay_first_slot(h);
                if (k < j)
                    return mk64(base64() + WHEEL_SLOTS + k);
            }
            return mk64(base64() + WHEEL_SLOTS + j);
        }
    }
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next)
        if (n->first_event)
            return mk64(node_base(n) + long_delay_first_slot(n));
    return automata->end_of_time;
}

static int is_sentinel_process(const process_rec *p)
{
    return p == automata->normal_sentinel || p == automata->hipri_sentinel;
}

// Work queued at the current time: signal updates, processes on lists 0, 3
// or 4, or processes after the running one (more than `after` of them).
static int work_at_now(int after)
{
    if (signal_update_list != automata->signal_sentinel)
        return 1;
    process_rec *n = automata->normal_sentinel;
    if (process_lists[0] != n || process_lists[3] != n || process_lists[4] != n)
        return 1;
    process_rec *p = current_process ? current_process->next : nullptr;
    for (int i = 0; i <= after; i++) {
        if (!p || is_sentinel_process(p))
            return 0;
        p = p->next;
    }
    return 1;
}

static int next_event_query(tvrTime64T *out, int after)
{
    if (work_at_now(after)) {
        *out = now;
        return 1;
    }
    tvrTime64T t = next_wheel_event_time();
    if (process_lists[2] != automata->normal_sentinel) {
        *out = t;
        return 2;
    }
    if (t64(t) == t64(automata->end_of_time)) {
        *out = now;
        return 0;
    }
    *out = t;
    return 1;
}

int get_next_event_time(tvrTime64T *out) { return next_event_query(out, 0); }
int get_next_next_event_time(tvrTime64T *out) { return next_event_query(out, 1); }

int64_t next_event_time64(void)
{
    tvrTime64T t;
    if (get_next_event_time(&t) == 0)
        return -1;
    return t64(t);
}

// ------------------------------------------------------------ time movement

QvEvent *take_slot_events(void)
{
    QvEvent **slot = &automata->wheel[automata->current_slot];
    if (*slot == automata->event_sentinel)
        return nullptr;
    QvEvent *list = *slot;
    *slot = automata->event_sentinel;
    return list;
}

int wheel_refill_from_long_delay(void)
{
    automata->stat_refills++;
    QvLongDelay *n = automata->long_delay_head;
    automata->long_delay_head = n->next;
    if (automata->long_delay_hint == n)
        automata->long_delay_hint = n->next;
    automata->wheel_base = tvrTime64T{n->base_lo, n->base_hi};
    int lowest = WHEEL_SLOTS;
    uint32_t mask = automata->block_mask;
    QvEvent **w = automata->wheel;
    for (QvEvent *e = n->first_event; e;) {
        QvEvent *next = e->next;
        e->next = w[e->wheel_index];
        w[e->wheel_index] = e;
        mask |= 1u << (e->wheel_index >> 8);
        e->long_delay = nullptr;
        if (e->wheel_index < lowest)
            lowest = e->wheel_index;
        e = next;
    }
    automata->block_mask = mask;
    n->first_event = n->last_event = nullptr;
    n->next = long_delay_free_list;
    long_delay_free_list = n;
    return lowest;
}

void wheel_wrap(void)
{
    // Unsigned, so that a wrap past the end of time cannot overflow.
    automata->wheel_base = mk64((int64_t)((uint64_t)base64() + WHEEL_SLOTS));
    automata->block_mask >>= 16;
    automata->stat_wheels++;
    if (automata->block_mask == 0) {
        int lowest = automata->long_delay_head ? wheel_refill_from_long_delay() : WHEEL_SLOTS;
        automata->current_slot = (uint16_t)(lowest == WHEEL_SLOTS ? 0 : lowest);
    } else {
        automata->stat_wraps++;
        QvLongDelay *h = automata->long_delay_head;
        if (h && node_base(h) == base64())
            wheel_refill_from_long_delay();
        automata->current_slot = 0;
    }
    delta_count = 0;
}

// Steps from slot while slots hold the sentinel, up to the end of its
// 256-slot block; a null stored in the block's end slot stops the loop.
static int wheel_scan_block(int slot, int *found)
{
    QvEvent **w = automata->wheel;
    QvEvent *sentinel = automata->event_sentinel;
    int end = (slot & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
    QvEvent *saved = w[end];
    w[end] = nullptr;
    int s = slot;
    while (w[s] == sentinel)
        s++;
    w[end] = saved;
    *found = s < end;
    automata->stat_minor_skipped += (uint64_t)(s - slot);
    return s;
}

QvEvent *advance_time(void)
{
    int s = automata->current_slot;
    uint32_t bit = 1u << (s >> 8);
    int found = 0;
    if (!run_has_end_time && !wheel_saved.saved)
        wheel_state_save();
    if (automata->block_mask & bit) {
        s = wheel_scan_block(s, &found);
        if (!found) {
            automata->block_mask &= ~bit;
            bit <<= 1;
        }
    } else {
        s = (s & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
        bit <<= 1;
    }
    while (!found) {
        if (s >= WHEEL_SLOTS) {
            wheel_wrap();
            s = automata->current_slot;
            bit = 1u << (s >> 8);
        }
        if (automata->block_mask & bit) {
            // A stale bit costs one scan, which ends at the block's end.
            s = wheel_scan_block(s, &found);
            if (found)
                break;
            automata->block_mask &= ~bit;
        } else {
            automata->stat_major_skipped++;
            s = (s & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
        }
        bit <<= 1;
    }
    QvEvent *list = automata->wheel[s];
    automata->wheel[s] = automata->event_sentinel;
    if (!run_has_end_time) {
        if (list == automata->end_time_event) {
            // An unbounded run with nothing left but the end of time ends
            // where it is.
            wheel_state_restore();
            schedule_end_time_event();
            return nullptr;
        }
        wheel_saved.saved = 0;
    }
    automata->current_slot = (uint16_t)s;
    previous_time = now;
    delta_count = 0;
    now = wheel_current_time();
    return list;
}

void wheel_advance_slot(void)
{
    if (automata->current_slot == WHEEL_SLOTS - 1)
        schedule_null_event(1);
    automata->current_slot++;
    if (automata->current_slot == WHEEL_SLOTS)
        wheel_wrap();
    else
        delta_count = 0;
    now = wheel_current_time();
}

void wheel_state_save(void)
{
    wheel_saved.saved = 1;
    wheel_saved.wheel_base = automata->wheel_base;
    wheel_saved.block_mask_low = (uint16_t)automata->block_mask;
    wheel_saved.current_slot = automata->current_slot;
    wheel_saved.delta_count = delta_count;
    wheel_saved.previous_time = previous_time;
    wheel_saved.now = now;
}

void wheel_state_restore(void)
{
    automata->wheel_base = wheel_saved.wheel_base;
    automata->block_mask = wheel_saved.block_mask_low;
    automata->current_slot = wheel_saved.current_slot;
    delta_count = wheel_saved.delta_count;
    previous_time = wheel_saved.previous_time;
    now = wheel_saved.now;
}

// ------------------------------------------------------------- diagnostics

static const char *time_text(int64_t t)
{
    return time_to_string(mk64(t), 0);
}

static const char *action_text(const void *action)
{
    int index;
    if (action_index_of(action, &index))
        return action_name_of_index(index);
    return "!! INVALID !!";
}

static void print_event(const QvEvent *e)
{
    core_printf("  Event @0x%x\n", (unsigned)(uintptr_t)e);
    core_printf("    Next = 0x%x\n", (unsigned)(uintptr_t)e->next);
    core_printf("    Action = 0x%x (%s)\n", (unsigned)(uintptr_t)e->action, action_text(e->action));
    core_printf("    Long Delay ptr = 0x%x\n", (unsigned)(uintptr_t)e->long_delay);
    core_printf("    Wheel Index = %d\n", e->wheel_index);
    core_printf("    Static Scheduled = %d\n", e->static_scheduled);
    core_printf("    Pending Value = %d\n", e->pending_value);
    core_printf("    (Union ptr) = 0x%x\n", (unsigned)(uintptr_t)e->object);
}

// The diagnostics are debug commands that can be typed before any design
// is loaded: without a scheduler there is nothing to show.

void dump_wheel_slot(tvrTime64T time)
{
    if (!automata)
        return;
    int64_t t = t64(time);
    if (t < t64(now))
        return;
    int64_t d = ticks_until(t);
    if (d < WHEEL_SLOTS) {
        int slot = (int)(time.lo & WHEEL_MASK);
        core_printf("-- Wheel Index %d, (time %s)\n", slot, time_text(t));
        int count = 0;
        for (QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel; e = e->next) {
            print_event(e);
            count++;
        }
        if (!count)
            core_printf("  No events found.\n");
    }
    int64_t r = t & ~(int64_t)WHEEL_MASK;
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next) {
        if (node_base(n) != r)
            continue;
        char num[INT64_TEXT_SIZE];
        int64_to_string(num, mk64(r));
        core_printf("-- Long Delay revolution %s, (time %s)\n", num, time_text(t));
        int count = 0;
        for (QvEvent *e = n->first_event; e; e = e->next)
            if (e->wheel_index == (time.lo & WHEEL_MASK)) {
                print_event(e);
                count++;
            }
        if (!count)
            core_printf("  No events found.\n");
        break;
    }
}

void print_wheel_statistics(void)
{
    if (!automata)
        return;
    char num[INT64_TEXT_SIZE];
    core_printf("-- Time Wheel Event statistics\n");
    core_printf("  Total Wheels = %ld\n", (long)automata->stat_wheels);
    core_printf("  Total Wheel wraps = %ld\n", (long)automata->stat_wraps);
    core_printf("  Total Wheel refills = %ld\n", (long)automata->stat_refills);
    core_printf("  Major Slots skipped = %ld\n", (long)automata->stat_major_skipped);
    uint64_to_string(num, mk64((int64_t)automata->stat_minor_skipped));
    core_printf("  Minor Slots skipped = %s\n", num);
}

static int slot_count(int slot)
{
    int count = 0;
    for (QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel; e = e->next)
        count++;
    return count;
}

void print_wheel_events(void)
{
    if (!automata)
        return;
    core_printf("-- Events on Time Wheel\n");
    int any = 0;
    int cur = automata->current_slot;
    for (int pass = 0; pass < 2; pass++) {
        int from = pass ? 0 : cur, to = pass ? cur : WHEEL_SLOTS;
        for (int s = from; s < to; s++) {
            int count = slot_count(s);
            if (!count)
                continue;
            any = 1;
            core_printf("  Slot %d, (Time %s)\n", s, time_text(base64() + (pass ? WHEEL_SLOTS : 0) + s));
            core_printf("  Number of events = %d\n", count);
        }
    }
    if (!any)
        core_printf("  No events found.\n");
}

void print_long_delays(void)
{
    if (!automata)
        return;
    core_printf("-- Long Delay list\n");
    if (!automata->long_delay_head) {
        core_printf("  No long-delays found (]\n");
        return;
    }
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next) {
        char num[INT64_TEXT_SIZE];
        int64_to_string(num, mk64(node_base(n)));
        core_printf("  Long Delay revolution %s, (time %s)\n", num, time_text(node_base(n)));
        int total = 0;
        for (QvEvent *e = n->first_event; e; e = e->next)
            total++;
        core_printf("  Total Number of events = %d\n", total);
        // Slots in ascending order, each with its count.
        int last = -1;
        for (;;) {
            int next = WHEEL_SLOTS;
            for (QvEvent *e = n->first_event; e; e = e->next)
                if (e->wheel_index > last && e->wheel_index < next)
                    next = e->wheel_index;
            if (next == WHEEL_SLOTS)
                break;
            int count = 0;
            for (QvEvent *e = n->first_event; e; e = e->next)
                count += e->wheel_index == next;
            core_printf("    Slot %d, (Time %s)\n", next, time_text(node_base(n) + next));
            core_printf("    Number of events = %d\n", count);
            last = next;
        }
    }
}

// The node, event and list addresses print as 0x and eight hex digits:
// the C library's %p already writes its own 0x, which would double it.
void dump_long_delay(void)
{
    if (!automata)
        return;
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next) {
        long count = 0;
        for (QvEvent *e = n->first_event; e; e = e->next)
            count++;
        core_printf("Long Delay 0x%08X at time %s holding %ld events on list 0x%08X\n",
                    (unsigned)(uintptr_t)n, time_text(node_base(n)), count,
                    (unsigned)(uintptr_t)n->first_event);
        long i = 1;
        for (QvEvent *e = n->first_event; e; e = e->next, i++)
            core_printf("   Event %ld : 0x%08X. Action is '%s' \n", i, (unsigned)(uintptr_t)e,
                        action_text(e->action));
    }
}

QvAutomata *time_wheel(void) { return automata; }
