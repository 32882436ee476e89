// The scheduler's globals: the scheduler record, the current time and
// delta, the run's end, the long-delay free list and the wheel position save
// area, with the time arithmetic the wheel's files share. Only the code that
// reads or moves the simulation time includes this; everything else asks
// through the routines of time_wheel.h.
#pragma once
#include <cstdint>

#include "kernel/core/time_wheel.h"

extern QvAutomata *automata;
extern tvrTime64T now;
extern uint32_t delta_count;
extern tvrTime64T previous_time;
extern int run_has_end_time;
extern tvrTime64T run_end_time;
extern QvLongDelay *long_delay_free_list;
extern QvEvent **wheel_raw_block;   // the allocation the wheel was aligned in

// The wheel position save area.
struct wheel_save_area {
    int saved;
    tvrTime64T wheel_base;
    uint16_t block_mask_low;
    uint16_t current_slot;
    uint32_t delta_count;
    tvrTime64T previous_time;
    tvrTime64T now;
};
extern wheel_save_area wheel_saved;

constexpr int64_t END_OF_TIME = 0x7FFFFFFFFFFFFFFFLL;

inline int64_t base64(void) { return t64(automata->wheel_base); }

// now + delay. A sum past the end of time is held at the end of time (and a
// sum below the earliest time at that time), so that no delay, however
// large, wraps a time around to before now.
inline int64_t time_after(int64_t delay)
{
    int64_t t;
    if (__builtin_add_overflow(t64(now), delay, &t))
        return delay > 0 ? END_OF_TIME : INT64_MIN;
    return t;
}

// time - now, or the largest tick count when the difference does not fit
// (a time far ahead of a now before time zero).
inline int64_t ticks_until(int64_t time)
{
    int64_t d;
    if (__builtin_sub_overflow(time, t64(now), &d))
        return time > t64(now) ? END_OF_TIME : INT64_MIN;
    return d;
}

inline int64_t node_base(const QvLongDelay *n) { return t64(tvrTime64T{n->base_lo, n->base_hi}); }
