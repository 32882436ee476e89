// Kernel events and the time wheel.
//
// Everything that must happen at a later simulation time is a QvEvent. The
// events of the next 4096 ticks sit on a wheel of 4096 slots, one per tick;
// anything further away sits on the long-delay list, one node per
// revolution of 4096 ticks, sorted by time. QvAutomata is the scheduler
// record: the wheel, its position, the sentinels every dispatcher list ends
// in, and the cached action addresses.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/core_alloc.h"
#include "kernel/core/process_rec.h"
#include "shared/text/time_values.h"

struct QvLongDelay;
struct process_rec;
struct trigger_rec;
struct signal_head;

struct QvEvent {
    QvEvent *next;              // next event of the same slot or node
    void *action;               // action address; the dispatcher jumps to it
    QvLongDelay *long_delay;    // node holding the event, null on the wheel
    uint16_t wheel_index;       // low 12 bits of the event's time
    uint8_t static_scheduled;   // an owned event is scheduled
    uint8_t pending_value;      // value an embedded output event applies
    void *object;               // what the action works on
};
static_assert(sizeof(QvEvent) == 20);
static_assert(offsetof(QvEvent, next) == 0);
static_assert(offsetof(QvEvent, action) == 4);
static_assert(offsetof(QvEvent, long_delay) == 8);
static_assert(offsetof(QvEvent, wheel_index) == 12);
static_assert(offsetof(QvEvent, static_scheduled) == 14);
static_assert(offsetof(QvEvent, pending_value) == 15);
static_assert(offsetof(QvEvent, object) == 16);

struct QvLongDelay {
    QvLongDelay *next;          // nodes sorted by base, earliest first
    uint32_t base_lo;           // multiple of 4096
    int32_t base_hi;
    QvEvent *last_event;        // tail, null when the node holds none
    QvEvent *first_event;
};
static_assert(sizeof(QvLongDelay) == 20);

constexpr int WHEEL_SLOTS = 4096;
constexpr uint32_t WHEEL_MASK = 0xFFF;

// Bits of QvAutomata::stop_flags.
enum {
    STOP_END_RUN = 1,      // the run's end time was reached
    STOP_ITERATION = 2,    // the iteration limit was hit
    STOP_END_TIME = 4,     // the end of time was reached
};

// Indices of QvAutomata::cached_actions.
enum {
    CACHED_qvkeBYTE, CACHED_qvke1164One, CACHED_qvke1164Zero, CACHED_qvke1164X,
    CACHED_qvke1164U, CACHED_qvkeCharPE, CACHED_qvkeCharIfElse, CACHED_qvkeCancel,
    CACHED_qvkeWAKEUP, CACHED_qvpNullACTION, CACHED_qvksVlUpdateNet,
    CACHED_ACTION_COUNT
};

struct QvAutomata {
    tvrTime64T end_of_time;         // 0x7FFFFFFF_FFFFFFFF
    tvrTime64T wheel_base;          // time of slot 0 of the current revolution
    uint32_t iteration_limit;
    uint32_t block_mask;            // bits 0-15 this revolution, 16-31 the next
    uint16_t current_slot;
    uint16_t pad;
    trigger_rec *trigger_sentinel;
    QvEvent *event_sentinel;
    QvEvent *empty_slot;            // the event sentinel again
    QvLongDelay *long_delay_head;
    QvLongDelay *long_delay_hint;
    QvEvent *event_free_list;
    QvEvent *end_run_event;
    QvEvent *end_time_event;
    process_rec *normal_sentinel;
    signal_head *signal_sentinel;
    process_rec *hipri_sentinel;
    signal_head *null_signal;
    void *cached_actions[CACHED_ACTION_COUNT];
    uint32_t stop_flags;
    QvEvent **wheel;                // 4097 slots, 4096-byte aligned
    // statistics
    uint32_t stat_wheels;
    uint32_t stat_wraps;
    uint32_t stat_refills;
    uint32_t stat_major_skipped;
    uint64_t stat_minor_skipped;
};

// The scheduler's debug flags, handed to the kernel debug manager once per
// process; the scheduler itself reads none of them.
struct scheduler_debug_flag {
    const char *name;
    const char *text;
};
constexpr int SCHEDULER_DEBUG_FLAG_COUNT = 10;
extern const scheduler_debug_flag scheduler_debug_flags[SCHEDULER_DEBUG_FLAG_COUNT];

// What init_scheduler asks of the command layer's debug manager and walker.
// The defaults are their least forms below; the command layer puts its own
// in their place.
struct scheduler_hooks_t {
    void *(*dbg_mgr_create)(const scheduler_debug_flag *flags, int count);
    void (*dbg_mgr_set_file)(void *manager, const char *file_name);
    void (*walker_state_init)(void);
};
extern scheduler_hooks_t scheduler_hooks;
void scheduler_hooks_reset(void);

// The least debug manager: it keeps the flag table it was made with and the
// name of the debugging-flags file, so the registered flags can be listed.
// Reading the file and setting flags belong to the command layer's manager.
struct debug_manager_rec {
    const scheduler_debug_flag *flags;
    int count;
    char file_name[256];
};
extern debug_manager_rec kernel_debug_manager;
void *least_dbg_mgr_create(const scheduler_debug_flag *flags, int count);
void least_dbg_mgr_set_file(void *manager, const char *file_name);
// The flags registered with the kernel debug manager (null and 0 before).
const scheduler_debug_flag *registered_debug_flags(int *count);

// The walker's state, made once at scheduler start-up: the scheduler, the
// debug event index (a wheel slot) and the three sentinel flags.
struct walker_state_rec {
    QvAutomata *automata;
    uint16_t debug_event_index;
    uint8_t event_sentinel, process_sentinel, implicit_sentinel;
};
extern walker_state_rec walker_state;
void least_walker_state_init(void);

// Set-up.
void init_scheduler(void);
void schedule_end_time_event(void);
void set_iteration_limit(uint32_t n);
// Forgets the scheduler (the restart reset's part for the wheel).
void scheduler_reset(void);

// Allocation. Taking and giving back an event and the near insertion are
// inline: every event action and every scheduling entry point runs them.
extern QvAutomata *automata;
void refill_events(void);
void refill_long_delays(void);
inline QvEvent *alloc_event(void *action, void *object)
{
    if (!automata->event_free_list)
        refill_events();
    QvEvent *e = automata->event_free_list;
    automata->event_free_list = e->next;
    CORE_RECORD_TAKE(e);
    e->action = action;
    e->object = object;
    return e;
}
inline void free_event(QvEvent *event)
{
    event->next = automata->event_free_list;
    automata->event_free_list = event;
    CORE_RECORD_PARK(event);
}

// Scheduling; delays are 64-bit tick counts passed as low and high words.
inline void wheel_insert_near(QvEvent *event, uint32_t delay)
{
    uint32_t slot = automata->current_slot + delay;
    automata->block_mask |= 1u << ((slot >> 8) & 31);
    slot &= WHEEL_MASK;
    event->next = automata->wheel[slot];
    automata->wheel[slot] = event;
    event->wheel_index = (uint16_t)slot;
}
void schedule_event_delay(QvEvent *event, uint32_t delay_lo, int32_t delay_hi);
void schedule_event_at(QvEvent *event, uint32_t time_lo, int32_t time_hi);
void schedule_long_delay(QvEvent *event, uint32_t time_lo, int32_t time_hi);
QvEvent *schedule_null_event(uint32_t delay);
void schedule_byte_driver_near(void *driver, uint32_t delay);
void schedule_byte_driver_delay(void *driver, uint32_t delay_lo, int32_t delay_hi);
void schedule_byte_driver_at(void *driver, uint32_t time_lo, int32_t time_hi);
// The action follows the size of the driver type's values (driver_hooks).
void schedule_driver_event(void *driver, uint32_t time_lo, int32_t time_hi);
void cancel_event(QvEvent *event);
// Wake-ups: a pending wake-up is cancelled lazily and a new one scheduled.
void schedule_wakeup(process_rec *process, uint32_t delay_lo, int32_t delay_hi);
void cancel_wakeup(process_rec *process);
void unschedule_event(QvEvent *event);
void long_delay_remove_event(QvEvent *event);
void schedule_run_end(uint32_t time_lo, int32_t time_hi);
void schedule_run_end_after(uint32_t delay_lo, int32_t delay_hi);
void reset_end_run_event(void);
int end_run_pending(void);

// Verilog driver, path-pulse and thread-delay events. The records are the
// Verilog run time's; it stores what the scheduler hands back through these
// hooks (the value byte and the event into a driver or path output, the
// resume word into the running thread, whose process the last hook gives).
struct vl_schedule_hooks_t {
    void (*store_scalar)(void *driver, uint8_t value, QvEvent *event);
    void (*store_event)(void *driver, QvEvent *event);
    void (*store_path_pulse)(void *record, uint8_t value, QvEvent *event);
    process_rec *(*thread_process_resume)(uint32_t resume_word);
};
extern vl_schedule_hooks_t vl_schedule_hooks;
// Puts the defaults back in vl_schedule_hooks and vl_mipd_view_hook; each
// default makes a fatal report naming its routine.
void vl_schedule_hooks_reset(void);

void schedule_vl_scalar_driver(void *driver, uint8_t value, uint32_t delay_lo, int32_t delay_hi);
void schedule_vl_vector_driver(void *driver, uint32_t delay_lo, int32_t delay_hi);
void schedule_vl_atomic_driver(void *driver, uint32_t delay_lo, int32_t delay_hi);
void schedule_vl_path_pulse(void *record, uint8_t value, uint32_t time_lo, int32_t time_hi);
// What the scheduler reads and writes of a module-input-port-delay record;
// the Verilog run time fills the view for a record.
struct vl_mipd_view {
    uint8_t source_value;          // the source net's current value
    const tvrTime64T *delays;      // entry (value & 3) + 1 is the delay; null for none
    uint8_t *current_output;       // the output driver's current value byte
    uint8_t *pending_output;       // the record's pending value byte
    QvEvent **pending_event;       // the pending event, or null
    QvEvent *embedded_event;       // the record's own event (qvkeVlMIPD)
};
// A view without the record's own event schedules nothing.
extern void (*vl_mipd_view_hook)(void *record, vl_mipd_view *view);
void vl_mipd_view_not_built(void *record, vl_mipd_view *view);
void vl_mipd_schedule(void *record);

// Built-in: the running Verilog thread waits for the delay.
void vl_delay_thread(uint32_t delay_lo, int32_t delay_hi, uint32_t resume_word);

// Embedded and reusable output events of the specialised processes. Each
// record keeps at most one pending event.

// The head of a record with a fixed delay, its driver and an embedded output
// event (the one-byte lookup processes).
struct static_driver_head {
    tvrTime64T delay;
    void *driver;
    QvEvent event;              // action set when the record is made
};
static_assert(offsetof(static_driver_head, driver) == 8);
static_assert(offsetof(static_driver_head, event) == 12);

// The head of a priority-encoder record.
struct priority_output_head {
    tvrTime64T delay;
    void *driver;
    void *second_driver;        // complemented target, or null
    QvEvent *pending_event;
    uint32_t edge_mask;
    uint8_t pending_value;
};
static_assert(offsetof(priority_output_head, pending_event) == 16);
static_assert(offsetof(priority_output_head, pending_value) == 24);

// What the output events need of drivers and signals: a driver's current
// (effective) value byte, its driving value byte, and writing a driving
// value and queueing the driver's signal for update at once.
struct driver_hooks_t {
    int32_t (*value_size)(void *driver);
    uint8_t (*current_value)(void *driver);
    uint8_t (*driving_value)(void *driver);
    void (*drive_now)(void *driver, uint8_t value);
};
extern driver_hooks_t driver_hooks;
// Puts the defaults back; each makes a fatal report naming its routine.
void driver_hooks_reset(void);

void schedule_static_driver_event(static_driver_head *record, uint8_t value);
void schedule_1164_priority_output(priority_output_head *record, uint8_t value, int delayed);
void schedule_char_if_output(uint8_t value, uint8_t *pending_value, int delayed, void *driver,
                             QvEvent **pending_event, const tvrTime64T *delay, void *action);

// Queries.
tvrTime64T wheel_current_time(void);
void event_time(const QvEvent *event, tvrTime64T *out);
tvrTime64T next_wheel_event_time(void);
int long_delay_first_slot(const QvLongDelay *node);
// 1 with the time set to now when work is queued at the current time, else
// the next event time with 2 when postponed processes wait, 0 (time set to
// now) when only the end of time is left, 1 otherwise.
int get_next_event_time(tvrTime64T *out);
int get_next_next_event_time(tvrTime64T *out);
// The time of get_next_event_time, or -1 when it reports 0.
int64_t next_event_time64(void);

// Time movement. Taking the current slot's events (null when it holds
// only the sentinel) is inline: every delta of the cycle asks.
inline QvEvent *take_slot_events(void)
{
    QvAutomata *A = automata;
    QvEvent **slot = &A->wheel[A->current_slot];
    QvEvent *list = *slot;
    if (list == A->event_sentinel)
        return nullptr;
    *slot = A->event_sentinel;
    return list;
}
QvEvent *advance_time(void);
void wheel_advance_slot(void);
void wheel_wrap(void);
int wheel_refill_from_long_delay(void);
void wheel_state_save(void);
void wheel_state_restore(void);

// Diagnostics, through the kernel's message stream.
void dump_wheel_slot(tvrTime64T time);
void print_wheel_statistics(void);
void print_wheel_events(void);
void print_long_delays(void);
void dump_long_delay(void);
QvAutomata *time_wheel(void);

// Comparison helpers: high word signed first, then low word unsigned.
inline int64_t t64(tvrTime64T t) { return time64_value(t); }
inline tvrTime64T mk64(int64_t v) { return time64_make(v); }
