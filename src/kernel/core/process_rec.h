// The run-time records the dispatcher moves between: processes, triggers and
// the head of a signal record. Only the layout lives here; the routines that
// build and maintain these records belong to the process, trigger and signal
// code.
#pragma once
#include <cstddef>
#include <cstdint>

struct QvEvent;

// A process: its first word points at one entry of its EvalActTable; the
// word there is the action the dispatcher runs for it. The second word is
// the queue link, non-null exactly while the process is queued.
struct process_rec {
    void **action;              // entry pointer into an EvalActTable
    process_rec *next;          // queue link
    uint8_t priority;           // index into process_lists
    uint8_t stop_status;
    uint8_t flags;
    uint8_t state;              // 0 ordinary, 1 primitive, 99 dead
    void *region;
    const char *name;
    void *argument;
    void *sensitivity;
    QvEvent *wakeup;            // pending wake-up event
    void (*entry)(void *argument);
    void *read_signals;
};
static_assert(offsetof(process_rec, action) == 0);
static_assert(offsetof(process_rec, next) == 4);
static_assert(offsetof(process_rec, priority) == 8);
static_assert(offsetof(process_rec, argument) == 20);
static_assert(sizeof(process_rec) == 40);

constexpr uint8_t PROCESS_STATE_DEAD = 99;

// One element of a signal's trigger chain: next, action, action data.
struct trigger_rec {
    trigger_rec *next;
    void *action;
    void *data;
};
static_assert(sizeof(trigger_rec) == 12);

// The first words of a signal record, which the update phase walks: the
// signal-list sentinel and the null signal entry are records of this shape.
struct signal_head {
    uint8_t port_mode;
    uint8_t update_mode;
    uint16_t flags;
    void *hier_node;
    signal_head *update_link;   // non-null exactly while the signal is queued
    void *update_action;
};
static_assert(offsetof(signal_head, update_link) == 8);
static_assert(offsetof(signal_head, update_action) == 12);
