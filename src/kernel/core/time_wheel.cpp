// The wheel and its scheduling: set-up, event allocation, placing and
// removing events, the run's end, the queries of the next event time and
// the movement of time.
#include "kernel/core/time_wheel.h"

#include <cstdio>
#include <cstring>
#include <emmintrin.h>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/wheel_state.h"

QvAutomata *automata = nullptr;
tvrTime64T now = {0, 0};
uint32_t delta_count = 0;
tvrTime64T previous_time = {0, 0};
// Zero makes advance_time_general save the wheel state before it moves, so that a run with nothing
// left can end at the time it had reached.
int run_has_end_time = 1;
tvrTime64T run_end_time = {0, 0};
QvLongDelay *long_delay_free_list = nullptr;
// The block as allocated; automata->wheel points at the aligned address inside it.
QvEvent **wheel_raw_block = nullptr;
wheel_save_area wheel_saved;

// The 4096 slots form 16 blocks of 256, with one bit of block_mask for each. The low 16 bits stand
// for the wheel's present turn and the high 16 for the next one, so slot 300 has bit 1 now and bit
// 17 a turn ahead.
static constexpr int BLOCK_SIZE = 256;
static constexpr int ALLOC_CHUNK = 100;

// ------------------------------------------------------------------ set-up

const scheduler_debug_flag scheduler_debug_flags[SCHEDULER_DEBUG_FLAG_COUNT] = {
    {"qvActCheckAction", "verify valid action"},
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

debug_manager_rec kernel_debug_manager;

void *least_dbg_mgr_create(const scheduler_debug_flag *flags, int count)
{
    kernel_debug_manager.flags = flags;
    kernel_debug_manager.count = count;
    return &kernel_debug_manager;
}

void least_dbg_mgr_set_file(void *manager, const char *file_name)
{
    debug_manager_rec *m = (debug_manager_rec *)manager;
    // A name longer than the buffer is cut short, still with its terminating null.
    snprintf(m->file_name, sizeof m->file_name, "%s", file_name);
}

const scheduler_debug_flag *registered_debug_flags(int *count)
{
    *count = kernel_debug_manager.count;
    return kernel_debug_manager.flags;
}

walker_state_rec walker_state;

// A restart makes a new scheduler: the state follows it.
void least_walker_state_init(void)
{
    walker_state.automata = automata;
    walker_state.debug_event_index = 0;
    walker_state.event_sentinel = walker_state.process_sentinel = walker_state.implicit_sentinel = 0;
}

static const scheduler_hooks_t scheduler_hooks_defaults = {least_dbg_mgr_create, least_dbg_mgr_set_file,
                                                           least_walker_state_init};
scheduler_hooks_t scheduler_hooks = scheduler_hooks_defaults;

void scheduler_hooks_reset(void) { scheduler_hooks = scheduler_hooks_defaults; }

// Once per process: the kernel debug manager with the scheduler's flags and
// the debugging-flags file.
static void init_debug_flags(void)
{
    static int done = 0;
    if (done)
        return;
    void *manager = scheduler_hooks.dbg_mgr_create(scheduler_debug_flags, SCHEDULER_DEBUG_FLAG_COUNT);
    // Without a manager the done flag stays clear, so the next init_scheduler tries again.
    if (!manager)
        return;
    done = 1;
    scheduler_hooks.dbg_mgr_set_file(manager, "tvrsdf");
}

void init_scheduler(void)
{
    init_debug_flags();
    // This comes before the calls below that work on the automata, such as the walker set-up,
    // which copies the pointer, and the event allocation, whose free list lives inside it.
    automata = (QvAutomata *)core_nofree_alloc(sizeof(QvAutomata));
    automata->end_of_time = mk64(END_OF_TIME);
    automata->stat_wheels = 1;
    automata->iteration_limit = 100;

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
    // One shared event ends the list of every slot. An empty slot therefore holds the sentinel and
    // not null, which leaves null free to serve as the stop mark of the slot scans.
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
    // The 4096 spare bytes leave room for rounding the start up: a block at 0x1010 gives a wheel
    // at 0x2000.
    wheel_raw_block = (QvEvent **)core_nofree_alloc(bytes + 4096);
    automata->wheel = (QvEvent **)(((uintptr_t)wheel_raw_block + 4095) & ~(uintptr_t)4095);
    for (int i = 0; i < WHEEL_SLOTS; i++)
        automata->wheel[i] = sentinel;
    automata->wheel[WHEEL_SLOTS] = nullptr;

    schedule_end_time_event();
    dispatcher_create_lists();
}

// Forgets the scheduler without giving memory back. The free list of long-delay nodes is dropped
// together with the automata, which holds the event free list, so init_scheduler starts from fresh
// records.
void scheduler_reset(void)
{
    automata = nullptr;
    long_delay_free_list = nullptr;
    wheel_raw_block = nullptr;
    now = mk64(0);
    previous_time = mk64(0);
    delta_count = 0;
    run_has_end_time = 1;
    run_end_time = mk64(0);
    memset(&wheel_saved, 0, sizeof wheel_saved);
}

void set_iteration_limit(uint32_t n)
{
    // Before init_scheduler this has no effect, and init_scheduler itself sets the limit to 100.
    if (automata)
        automata->iteration_limit = n;
}

// Takes a long-delay node from the free list, refilling it when empty. The links are cleared here;
// the base words still hold old contents and are for the caller to set.
static QvLongDelay *take_node(void)
{
    if (!long_delay_free_list)
        refill_long_delays();
    QvLongDelay *n = long_delay_free_list;
    long_delay_free_list = n->next;
    CORE_RECORD_TAKE(n);
    n->next = nullptr;
    n->first_event = n->last_event = nullptr;
    return n;
}

// Queues the end-of-time event in a node of its own. Head and hint are overwritten without a look
// at what they held, so the long-delay list must be empty at the call.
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
    // The chunk is linked in front of whatever the free list still holds, so refilling before it
    // is empty loses nothing.
    block[ALLOC_CHUNK - 1].next = automata->event_free_list;
    automata->event_free_list = block;
    for (int i = 0; i < ALLOC_CHUNK; i++)
        CORE_RECORD_PARK(&block[i]);
}

void refill_long_delays(void)
{
    QvLongDelay *block = (QvLongDelay *)core_nofree_alloc(ALLOC_CHUNK * sizeof(QvLongDelay));
    for (int i = 0; i < ALLOC_CHUNK - 1; i++)
        block[i].next = &block[i + 1];
    block[ALLOC_CHUNK - 1].next = long_delay_free_list;
    long_delay_free_list = block;
    for (int i = 0; i < ALLOC_CHUNK; i++)
        CORE_RECORD_PARK(&block[i]);
}

// Puts an event on the wheel when its delay is under one full turn, else on the long-delay list
// under its absolute time. A delay of 4095 still fits the wheel; 4096 does not, since it would
// land in the current slot again.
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
    // A negative distance has a nonzero high word and so fails this test too; the long-delay
    // routine deals with past times.
    if (d.hi == 0 && d.lo < WHEEL_SLOTS)
        wheel_insert_near(event, d.lo);
    else
        schedule_long_delay(event, time_lo, time_hi);
}

// Files an event under the wheel turn its time falls in. Nodes are sorted by base, one node for
// each base, while the events inside a node are in no slot order. Time 10000 goes to the node of
// base 8192 with wheel_index 1808. The event must not be queued elsewhere, since its next link is
// overwritten.
void schedule_long_delay(QvEvent *event, uint32_t time_lo, int32_t time_hi)
{
    int64_t t = t64(tvrTime64T{time_lo, time_hi});
    int at_front = 0;
    if (t < t64(now)) {
        // A time already past cannot run; it is parked at the end of time,
        // ahead of the end-of-time event.
        t = END_OF_TIME;
        // The refill pushes events onto the front of their slot one after another, which turns
        // their order round. First in the node thus means behind the end-of-time event in the
        // slot, whose head advance_time_general compares with that event.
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
    // A hint later than the wanted base would step over the right place, so the search then starts
    // at the head. A hint with just that base ends the walk at once in the match below, where prev
    // is not needed.
    if (hint && node_base(hint) <= r)
        n = hint;
    while (n && node_base(n) < r) {
        prev = n;
        n = n->next;
    }

    if (n && node_base(n) == r) {
        // A node can be empty because long_delay_remove_event leaves it in the list; its first new
        // event has to set both ends.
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
    // The hint follows newly made nodes only; adding an event to an existing node leaves it where
    // it was.
    automata->long_delay_hint = node;
    event->long_delay = node;
}

// Occupies a slot with an event that has nothing to do, so that time stops there. The delay must
// be below WHEEL_SLOTS, because the event goes straight to the wheel.
QvEvent *schedule_null_event(uint32_t delay)
{
    QvEvent *e = alloc_event(action_address(ACT_qvkeCancel), nullptr);
    wheel_insert_near(e, delay);
    return e;
}

// Turns a queued event into an idle one without searching for it. It stays linked, so its slot
// still counts as occupied and next_wheel_event_time can still report its time. Callers drop or
// replace their pointer, as the event is freed when reached.
void cancel_event(QvEvent *event)
{
    event->action = action_address(ACT_qvkeCancel);
    event->object = nullptr;
}

// Keeps at most one live wakeup for a process: an earlier one is cancelled in place before the new
// event takes over process->wakeup.
void schedule_wakeup(process_rec *process, uint32_t delay_lo, int32_t delay_hi)
{
    if (process->wakeup)
        cancel_event(process->wakeup);
    QvEvent *e = alloc_event(action_address(ACT_qvkeWAKEUP), process);
    // A null long_delay is how event_time and unschedule_event know that an event is on the wheel;
    // schedule_long_delay sets the field if the event goes there instead.
    e->long_delay = nullptr;
    process->wakeup = e;
    if (delay_hi == 0 && delay_lo < WHEEL_SLOTS)
        wheel_insert_near(e, delay_lo);
    else
        schedule_event_delay(e, delay_lo, delay_hi);
}

void cancel_wakeup(process_rec *process)
{
    if (process->wakeup)
        cancel_event(process->wakeup);
    process->wakeup = nullptr;
}

// Unlinks an event from its node, walking from the front because the links run one way. The node
// remains listed even when this empties it, and event->long_delay is left for the caller to clear.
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

// Takes an event out of whichever structure holds it. On the wheel its block_mask bit is left set
// even if the slot becomes empty; a later scan finds nothing there and clears it.
void unschedule_event(QvEvent *event)
{
    if (event->long_delay) {
        long_delay_remove_event(event);
        event->long_delay = nullptr;
        return;
    }
    // Walking the address of the link, and not the event, lets the head of the slot and a later
    // event be removed by the same assignment.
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
    // A new record is needed because the cancelled one is still linked at its old time and cannot
    // be queued a second time.
    automata->end_run_event = alloc_event(action_address(ACT_qvkeENDRUN), nullptr);
    automata->end_run_event->static_scheduled = 0;
    automata->end_run_event->long_delay = nullptr;
}

void schedule_run_end(uint32_t time_lo, int32_t time_hi)
{
    reset_end_run_event();
    // Read after the reset, which may have replaced the record.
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

// ----------------------------------------------------------------- queries

tvrTime64T wheel_current_time(void)
{
    tvrTime64T t = automata->wheel_base;
    // The base is a multiple of 4096, so OR adds the slot: base 8192 and slot 5 give 8197.
    t.lo |= automata->current_slot;
    return t;
}

// Works out an event's absolute time from where it is queued. A wheel slot below the current one
// has already been passed in this turn and so belongs to the next: with base 8192 and current slot
// 4000, index 10 means 8192 + 4096 + 10 = 12298.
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

// Looks at all events of the node, as they are not sorted by slot. An empty node gives
// WHEEL_SLOTS, one past the last slot.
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

// Finds the earliest queued time without moving anything. It looks at the current slot, then the
// rest of this turn, then the slots already passed, which hold the next turn, and last the
// long-delay list.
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
            // Events for the next turn may still wait in the first long-delay node, having been
            // scheduled when they were further off. With slot 50 taken on the wheel and slot 20 in
            // that node, 20 comes first.
            if (h && node_base(h) == base64() + WHEEL_SLOTS) {
                int k = long_delay_first_slot(h);
                if (k < j)
                    return mk64(base64() + WHEEL_SLOTS + k);
            }
            return mk64(base64() + WHEEL_SLOTS + j);
        }
    }
    // Nodes emptied by removals are passed over; the first one with events is the earliest because
    // the list is sorted.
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
    // With after = 1 and a single process waiting, the first round steps over it and the second
    // meets the sentinel, so the answer is 0.
    for (int i = 0; i <= after; i++) {
        if (!p || is_sentinel_process(p))
            return 0;
        p = p->next;
    }
    return 1;
}

// Returns 1 with the time of the next work, 2 when process list 2 is not empty, and 0 with the
// current time when nothing is left. List 2 is tested before the end of time, so with 2 the time
// may be the end of time itself.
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

// The same query as one number, with -1 when nothing is left.
int64_t next_event_time64(void)
{
    tvrTime64T t;
    if (get_next_event_time(&t) == 0)
        return -1;
    return t64(t);
}

// ------------------------------------------------------------ time movement

int wheel_refill_from_long_delay(void)
{
    automata->stat_refills++;
    QvLongDelay *n = automata->long_delay_head;
    automata->long_delay_head = n->next;
    // The node is about to go to the free list, and a hint left on it would start later searches
    // in a recycled record.
    if (automata->long_delay_hint == n)
        automata->long_delay_hint = n->next;
    automata->wheel_base = tvrTime64T{n->base_lo, n->base_hi};
    int lowest = WHEEL_SLOTS;
    uint32_t mask = automata->block_mask;
    QvEvent **w = automata->wheel;
    for (QvEvent *e = n->first_event; e;) {
        QvEvent *next = e->next;
        // Pushing at the front reverses events that share a slot: A then B in the node become B
        // then A, ahead of those already there.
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
    CORE_RECORD_PARK(n);
    return lowest;
}

void wheel_wrap(void)
{
    // Unsigned, so that a wrap past the end of time cannot overflow.
    automata->wheel_base = mk64((int64_t)((uint64_t)base64() + WHEEL_SLOTS));
    // The bits of the next turn become those of the present one.
    automata->block_mask >>= 16;
    automata->stat_wheels++;
    // With no block occupied the wheel jumps straight to the turn of the first long-delay node,
    // however far off, and starts at its lowest slot. An emptied node yields WHEEL_SLOTS, which is
    // turned into slot 0.
    if (automata->block_mask == 0) {
        int lowest = automata->long_delay_head ? wheel_refill_from_long_delay() : WHEEL_SLOTS;
        automata->current_slot = (uint16_t)(lowest == WHEEL_SLOTS ? 0 : lowest);
    } else {
        automata->stat_wraps++;
        QvLongDelay *h = automata->long_delay_head;
        // The wheel already has events for this turn, so a node with the same base is merged into
        // it, and scanning starts at slot 0 to see both.
        if (h && node_base(h) == base64())
            wheel_refill_from_long_delay();
        automata->current_slot = 0;
    }
    delta_count = 0;
}

// Steps from slot while slots hold the sentinel, up to the end of its
// 256-slot block; a null stored in the block's end slot stops the loop.
// Inline in advance_time, with the wheel and its sentinel in registers.
__attribute__((always_inline)) static inline int wheel_scan_block(QvAutomata *A, int slot, int *found)
{
    QvEvent **w = A->wheel;
    QvEvent *sentinel = A->event_sentinel;
    // For slot 300 this is 512. The end slot is the first of the next block and may hold real
    // events, so its contents are saved and put back after the loop.
    int end = (slot & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
    QvEvent *saved = w[end];
    w[end] = nullptr;
    int s = slot;
    while (w[s] == sentinel)
        s++;
    w[end] = saved;
    *found = s < end;
    A->stat_minor_skipped += (uint64_t)(s - slot);
    return s;
}

// The current time's slot becomes s: the previous time, the delta count
// and the time follow.
__attribute__((always_inline)) static inline QvEvent *take_slot_as_now(QvAutomata *A, int s)
{
    QvEvent **at = &A->wheel[s];
    // The list is detached and the slot emptied before the caller sees it, so an event added to
    // the current time starts a new list.
    QvEvent *list = *at;
    *at = A->event_sentinel;
    A->current_slot = (uint16_t)s;
    // Copies both words of the time in one move, and must come before now is overwritten.
    _mm_storel_epi64((__m128i_u *)&previous_time, _mm_loadl_epi64((const __m128i_u *)&now));
    delta_count = 0;
    tvrTime64T t = A->wheel_base;
    t.lo |= (uint32_t)s;
    now = t;
    return list;
}

static QvEvent *advance_time_general(void);

// The common step of a bounded run: the next event lies in the current
// slot's block. Any other step (another block, a wrap, an unbounded run
// with its saved state) is the general routine's, which scans this block
// again as it always has (the count of skipped slots is added once, by
// whichever scan finds the slot).
QvEvent *advance_time(void)
{
    QvAutomata *const A = automata;
    int s = A->current_slot;
    // The bit for slot s is s >> 8, so slot 300 tests bit 1.
    if (__builtin_expect(!run_has_end_time || !(A->block_mask & (1u << (s >> 8))), 0))
        return advance_time_general();
    QvEvent **w = A->wheel;
    QvEvent *sentinel = A->event_sentinel;
    QvEvent **end = w + (s & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
    QvEvent *saved = *end;
    *end = nullptr;
    QvEvent **at = w + s;
    while (*at == sentinel)
        at++;
    *end = saved;
    // The block's bit was stale; the count is not touched here, because the general routine
    // repeats the scan and adds it.
    if (__builtin_expect(at >= end, 0))
        return advance_time_general();
    int f = (int)(at - w);
    A->stat_minor_skipped += (uint32_t)(f - s);
    return take_slot_as_now(A, f);
}

__attribute__((noinline)) static QvEvent *advance_time_general(void)
{
    QvAutomata *const A = automata;
    int s = A->current_slot;
    uint32_t bit = 1u << (s >> 8);
    int found = 0;
    // Saved before the search, which may change the base, the mask and the slot even if it ends
    // with nothing to run.
    if (!run_has_end_time && !wheel_saved.saved)
        wheel_state_save();
    if (A->block_mask & bit) {
        s = wheel_scan_block(A, s, &found);
        if (!found) {
            // Slots of this block below the starting one belong to the next turn and are marked in
            // the upper half of the mask, so clearing the low bit does not lose them.
            A->block_mask &= ~bit;
            bit <<= 1;
        }
    } else {
        s = (s & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
        bit <<= 1;
    }
    while (!found) {
        if (s >= WHEEL_SLOTS) {
            wheel_wrap();
            // A jump in wheel_wrap can land in the middle of the wheel, so both the slot and its
            // bit are taken afresh.
            s = A->current_slot;
            bit = 1u << (s >> 8);
        }
        if (A->block_mask & bit) {
            // A stale bit costs one scan, which ends at the block's end.
            s = wheel_scan_block(A, s, &found);
            if (found)
                break;
            A->block_mask &= ~bit;
        } else {
            A->stat_major_skipped++;
            s = (s & ~(BLOCK_SIZE - 1)) + BLOCK_SIZE;
        }
        bit <<= 1;
    }
    if (!run_has_end_time) {
        if (A->wheel[s] == A->end_time_event) {
            // An unbounded run with nothing left but the end of time ends
            // where it is.
            A->wheel[s] = A->event_sentinel;
            wheel_state_restore();
            // The refill took this event out of its node, so it is queued again for the next run.
            schedule_end_time_event();
            return nullptr;
        }
        // Time really moves now, so the saved state is out of date and the next unbounded step
        // must save anew.
        wheel_saved.saved = 0;
    }
    return take_slot_as_now(A, s);
}

void wheel_advance_slot(void)
{
    // The idle event lands in slot 0 of the next turn and keeps wheel_wrap from finding an empty
    // mask, which would make it jump to a distant long-delay node in place of the very next tick.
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
    // Only the present turn's half of the mask is kept, so a restore brings back no bits for the
    // next turn.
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

