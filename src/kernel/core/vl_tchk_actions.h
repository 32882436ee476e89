// What the dispatcher's Verilog timing-check triggers and check processes
// read of a timing-check record, and the check bodies they call. The record
// belongs to the Verilog run time, which checks its own layout against this
// view; the bodies are bound by it (each default reports the routine as not
// built).
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/vl_net_actions.h"

struct vl_ktchk;

// One event of a check. Its first words are also the trigger of the event's
// first bit (next, action, check); the triggers of further bits are 20-byte
// records of the same first five fields.
struct vl_ktchk_event {
    trigger_rec *next;
    void *action;
    vl_ktchk *check;
    void *bits;                  // the event's bits (the trigger of a further bit: its entry)
    uint8_t edge;                // transitions that count as the event (127: any)
    uint8_t opposite;            // the same transitions reversed
    uint8_t cond_mask;           // condition values that let it count: 1 0, 2 1, 4 z, 8 x
    uint8_t swap;                // split conditions (second event of two-limit checks)
    void *net;                   // the event net's type object
    const uint8_t *condition;    // the condition bit's value byte, or null
};
static_assert(offsetof(vl_ktchk_event, edge) == 16);
static_assert(sizeof(vl_ktchk_event) == 28);

// The trigger of a further bit of an event.
struct vl_ktchk_bit_trigger {
    trigger_rec *next;
    void *action;
    vl_ktchk *check;
    void *entry;                 // its entry in the event's bits
    uint8_t edge;
    uint8_t opposite;
    uint8_t pad[2];
};
static_assert(sizeof(vl_ktchk_bit_trigger) == 20);

// The check record as the kernel reads it. Times are signed 64-bit tick
// counts; a recorded time of 0 or below is no event.
struct vl_ktchk {
    const uint32_t *descriptor;
    void *scope;                 // a child node of its module instance
    void *sibling;
    void *notifier;
    int64_t limit;               // first limit; $nochange: start-edge offset
    int64_t start;               // first-event time
    process_rec process;         // action: an entry of the kind's table, bits 2-5 the state
    vl_ktchk_event first;
    void *runtime[5];            // the run time's own words
    // By kind: a record holds the fields its kind uses, up to the last.
    int64_t threshold;           // $width
    vl_ktchk_event second;       // every kind but $width and $period
    int64_t limit2;              // $setup, $removal: previous start; two-limit: second limit;
                                 // $nochange: end-edge offset
    int64_t data_time;           // two-limit and $nochange
    void *queue;                 // negative hold: older data times
    int64_t window_end;          // $nochange
    uint32_t nochange_flags;
};
static_assert(offsetof(vl_ktchk, limit) == 16);
static_assert(offsetof(vl_ktchk, start) == 24);
static_assert(offsetof(vl_ktchk, process) == 32);
static_assert(offsetof(vl_ktchk, second) == offsetof(vl_ktchk, threshold) + 8);

// State bits of the check process's action pointer.
enum : uintptr_t {
    VL_TCHK_RECORDED = 4,
    VL_TCHK_START = 8,
    VL_TCHK_CHECK = 16,
    VL_TCHK_COND_CHECK = 32,
    VL_TCHK_STATE = 60,
};
inline uintptr_t vl_tchk_state(const vl_ktchk *c) { return (uintptr_t)c->process.action & VL_TCHK_STATE; }
inline void vl_tchk_set(vl_ktchk *c, uintptr_t bits)
{
    c->process.action = (void **)((uintptr_t)c->process.action | bits);
}
inline void vl_tchk_clear(vl_ktchk *c, uintptr_t bits)
{
    c->process.action = (void **)((uintptr_t)c->process.action & ~bits);
}
// An event's condition holds: none, or the condition's value code is in the mask.
inline int vl_tchk_cond_holds(const vl_ktchk_event *e)
{
    return !e->condition || ((e->cond_mask >> (*e->condition & 3u)) & 1u);
}

// The check bodies, and the path and interconnect bodies of the specify
// actions.
struct vl_tchk_hooks_t {
    void (*setup_check)(vl_ktchk *check);
    void (*hold_check)(vl_ktchk *check);
    void (*skew_check)(vl_ktchk *check);
    void (*width_check)(vl_ktchk *check);
    void (*period_check)(vl_ktchk *check);
    void (*nochange_check)(vl_ktchk *check);
    void (*setuphold_check)(vl_ktchk *check);
    void (*neg_setup_check)(vl_ktchk *check);
    void (*neg_hold_check)(vl_ktchk *check);
    void (*path_output_event)(void *data, uint8_t value);
    void (*mitd_event)(void *data, uint8_t value);
};
extern vl_tchk_hooks_t vl_tchk_hooks;
void vl_tchk_hooks_reset(void);
// Check processes the triggers queued (each runs once): what the checks
// cost beyond their triggers. Cleared at restart.
extern uint32_t vl_tchk_wakes;

// The specify actions' records.
struct waveform;
struct vl_kdriver;
// A path input's trigger: the time cell of its last counted change; an
// edge-sensitive input's also its edge mask.
struct vl_kpath_in_trigger {
    trigger_rec *next;
    void *action;
    int64_t *cell;
    uint32_t unused;
    uint32_t edge;
};
static_assert(offsetof(vl_kpath_in_trigger, cell) == 8);
static_assert(offsetof(vl_kpath_in_trigger, edge) == 16);
static_assert(sizeof(vl_kpath_in_trigger) == 20);
// An interconnect source's trigger: its last change and its driver.
struct vl_kmitd_src_trigger {
    trigger_rec *next;
    void *action;
    uint32_t time_lo;
    int32_t time_hi;
    vl_kdriver *driver;
};
static_assert(sizeof(vl_kmitd_src_trigger) == 20);
// A path output's driver and its pending transactions.
struct vl_kpath_driver {
    vl_kdriver driver;
    waveform *pending;
};
