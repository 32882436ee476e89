/*
 * Drives the kernel's time wheel and the event schedulers built on it, and checks both the visible
 * time and the wheel's internal state. An event due in fewer than 4096 ticks is linked into a
 * wheel slot; a later one goes to a sorted list of long-delay nodes, one per revolution of 4096
 * ticks, and is moved to its slot when the wheel enters that revolution. The tests schedule
 * events, take the next time step with advance_time, and compare the returned list, now and the
 * counters. Driver and Verilog tests put recording hooks in place of real drivers, so they see
 * what would be stored or driven. The tests share the global scheduler state that the fixture sets
 * up, so now and the wheel carry over from one step to the next within a test.
 */
#include "core_fixture.h"

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// Fixture for the wheel tests. It tags events with a small integer stored in the object pointer,
// so a test can tell which event came out without a real target object. The tag is lost when an
// event is cancelled, because cancelling clears the object.
class WheelTest : public CoreTest {
protected:
    // Takes the next time step's events, checks the time, and returns them
    // (the sentinel left out). Handled events go back to the free list when
    // the next step is taken, so the caller may still read the returned ones.
    std::vector<QvEvent *> step()
    {
        // The previous step's events are freed only now, so pointers returned by the last call
        // become invalid here. A test that needs an event for longer must not take another step.
        for (QvEvent *e : handled)
            free_event(e);
        handled.clear();
        std::vector<QvEvent *> out;
        QvEvent *e = advance_time();
        // The list normally ends at the sentinel, but advance_time returns null when an unbounded
        // run has nothing left but the end of time, so both ends are tested.
        for (; e && e != automata->event_sentinel;) {
            QvEvent *next = e->next;
            out.push_back(e);
            // The end-of-time and end-of-run events belong to the scheduler and are compared by
            // pointer later, so they must not reach the free list.
            if (e != automata->end_time_event && e != automata->end_run_event)
                handled.push_back(e);
            e = next;
        }
        return out;
    }
    std::vector<QvEvent *> handled;
    QvEvent *ev(int tag) { return alloc_event(action_address(ACT_qvktDummy), (void *)(uintptr_t)tag); }
    static int tag(QvEvent *e) { return (int)(uintptr_t)e->object; }
};

TEST_F(WheelTest, InitialStateHoldsOnlyTheEndOfTime)
{
    // The low 12 bits of the wheel's address must be zero, which means the array starts on a
    // 4096-byte boundary.
    EXPECT_EQ(((uintptr_t)automata->wheel) & 4095u, 0u);
    // One extra entry after the last slot holds null, while an empty slot holds the sentinel. The
    // two differ, so a scan can tell the end of the array from an empty slot.
    EXPECT_EQ(automata->wheel[WHEEL_SLOTS], nullptr);
    for (int i = 0; i < WHEEL_SLOTS; i++)
        ASSERT_EQ(automata->wheel[i], automata->event_sentinel);
    ASSERT_NE(automata->long_delay_head, nullptr);
    EXPECT_EQ(automata->long_delay_head->first_event, automata->end_time_event);
    EXPECT_EQ(automata->long_delay_head, automata->long_delay_hint);
    // The end of time is the largest 64-bit time, and its low 12 bits give slot 0xFFF, or 4095.
    EXPECT_EQ(automata->end_time_event->wheel_index, 0xFFF);
    EXPECT_EQ(automata->end_time_event->static_scheduled, 1);
    EXPECT_EQ(automata->cached_actions[CACHED_qvkeCancel], action_address(ACT_qvkeCancel));
    EXPECT_EQ(automata->cached_actions[CACHED_qvksVlUpdateNet], action_address(ACT_qvksVlUpdateNet));
    tvrTime64T t;
    // Result 0 means nothing is left but the end of time; the time is then set to now. The 64-bit
    // query reports the same state as -1.
    EXPECT_EQ(get_next_event_time(&t), 0);
    EXPECT_EQ(t64(t), t64(now));
    EXPECT_EQ(next_event_time64(), -1);
}

TEST_F(WheelTest, NearAndLongDelayBoundary)
{
    // The last row has a small low word and a high word of 1, a delay of 4294967301 ticks. A test
    // of the low word alone would wrongly take it as 5 and put it on the wheel.
    struct { uint32_t lo; int32_t hi; bool near; } rows[] = {
        {0, 0, true}, {1, 0, true}, {4095, 0, true}, {4096, 0, false}, {100000, 0, false}, {5, 1, false},
    };
    for (auto &r : rows) {
        QvEvent *e = ev(1);
        // Cleared first, so that a non-null pointer after the call shows that this call put the
        // event on the long-delay list.
        e->long_delay = nullptr;
        schedule_event_delay(e, r.lo, r.hi);
        EXPECT_EQ(e->long_delay == nullptr, r.near) << r.lo << " " << r.hi;
        tvrTime64T t;
        event_time(e, &t);
        EXPECT_EQ(t64(t), t64(now) + t64(tvrTime64T{r.lo, r.hi}));
    }
    // 4095 ticks sits in the last slot, in block 15.
    EXPECT_TRUE(automata->block_mask & (1u << 15));
}

TEST_F(WheelTest, WrapIntoNextRevolutionFindsBlockZero)
{
    // Moves the wheel to slot 4000 first, so that a delay of 200 is still near but crosses the end
    // of the array.
    QvEvent *a = ev(1);
    wheel_insert_near(a, 4000);
    ASSERT_EQ(step().size(), 1u);
    EXPECT_EQ(t64(now), 4000);
    EXPECT_EQ(automata->current_slot, 4000);
    QvEvent *b = ev(2);
    wheel_insert_near(b, 200);
    // 4000 + 200 = 4200, and 4200 - 4096 = 104. The slot lies in block 0 of the next revolution,
    // which is marked by bit 16 and not bit 0; otherwise it would look like an event in a block
    // the wheel has already passed.
    EXPECT_EQ(b->wheel_index, 104);
    EXPECT_TRUE(automata->block_mask & (1u << 16));
    tvrTime64T t;
    event_time(b, &t);
    EXPECT_EQ(t64(t), 4200);
    EXPECT_EQ(t64(next_wheel_event_time()), 4200);
    auto got = step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(tag(got[0]), 2);
    EXPECT_EQ(t64(now), 4200);
    EXPECT_EQ(automata->current_slot, 104);
    // Entering the next revolution moves the base by 4096 and counts a second wheel, as the count
    // starts at 1. Time is then base plus slot, 4096 + 104 = 4200.
    EXPECT_EQ(t64(automata->wheel_base), 4096);
    EXPECT_EQ(automata->stat_wheels, 2u);
}

TEST_F(WheelTest, SameTimeEventsRunMostRecentFirst)
{
    // Near: pushed at the head of the slot.
    wheel_insert_near(ev(1), 10);
    wheel_insert_near(ev(2), 10);
    auto got = step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(tag(got[0]), 2);
    EXPECT_EQ(tag(got[1]), 1);
    // Long delay: kept in scheduling order in the node, reversed by the refill.
    QvEvent *a = ev(3), *b = ev(4);
    schedule_event_at(a, 10000, 0);
    schedule_event_at(b, 10000, 0);
    EXPECT_EQ(a->long_delay, b->long_delay);
    EXPECT_EQ(a->long_delay->first_event, a);
    EXPECT_EQ(a->long_delay->last_event, b);
    got = step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(t64(now), 10000);
    EXPECT_EQ(tag(got[0]), 4);
    EXPECT_EQ(tag(got[1]), 3);
}

TEST_F(WheelTest, TimeBeforeNowParksAtEndOfTimeAheadOfEndEvent)
{
    wheel_insert_near(ev(1), 50);
    step();
    QvEvent *late = ev(9);
    // Time 10 is already past, as now is 50. The event is held at the end of time and linked in
    // front of the end event, so the end event stays last in that node.
    schedule_long_delay(late, 10, 0);
    QvLongDelay *n = late->long_delay;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n, automata->end_time_event->long_delay);
    EXPECT_EQ(n->first_event, late);
    EXPECT_EQ(late->next, automata->end_time_event);
    EXPECT_EQ(late->wheel_index, 0xFFF);
}

// Delays and times at the far ends of the time range: a sum past the end of
// time is held there, and a now before time zero (signal initialisation)
// still schedules at the right time.
TEST_F(WheelTest, TimesAtTheEndsOfTheRangeDoNotWrap)
{
    wheel_insert_near(ev(1), 5);
    step();
    // now is 5, so adding the largest delay would overflow into a negative time. The sum must be
    // clamped to the end of time and share its node.
    QvEvent *far = ev(2);
    schedule_event_delay(far, 0xFFFFFFFFu, 0x7FFFFFFF);
    tvrTime64T t;
    event_time(far, &t);
    EXPECT_EQ(t64(t), t64(automata->end_of_time));
    EXPECT_EQ(far->long_delay, automata->end_time_event->long_delay);

    // The end of the run follows the same clamping as an ordinary delay.
    schedule_run_end_after(0xFFFFFFFFu, 0x7FFFFFFF);
    event_time(automata->end_run_event, &t);
    EXPECT_EQ(t64(t), t64(automata->end_of_time));

    tvrTime64T saved = now;
    // The distance from this time to 4000 is 4000 + 9223372036854775807, which does not fit a
    // signed 64-bit value. If the choice between near and past rested on that signed difference,
    // the event would seem overdue.
    now = tvrTime64T{1, (int32_t)0x80000000};   // the never time
    QvEvent *at = ev(3);
    schedule_event_at(at, 4000, 0);
    // The distance is far more than 4096 ticks, so the event goes to the long-delay list although
    // its own time is small. Its node has base 0, because 4000 with the low 12 bits cleared is 0.
    ASSERT_NE(at->long_delay, nullptr);
    event_time(at, &t);
    EXPECT_EQ(t64(t), 4000);
    take_messages();
    dump_wheel_slot(mk64(4000));
    EXPECT_NE(take_messages().find("-- Long Delay revolution 0, "), std::string::npos);
    // The fixture's time is put back, because now no longer matches the wheel's base and slot
    // while it is forced.
    now = saved;
}

TEST_F(WheelTest, LongDelayNodesStaySortedWhateverTheOrderOfScheduling)
{
    // The order is mixed on purpose: nodes must be inserted at the head, in the middle and behind
    // others, and 9100 and 50001 must find a node that already exists.
    int64_t times[] = {50000, 9000, 200000, 9100, 50001, 13000};
    for (int64_t t : times) {
        tvrTime64T tt = mk64(t);
        schedule_event_at(ev((int)t), tt.lo, tt.hi);
    }
    int64_t prev = -1;
    int nodes = 0;
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next, nodes++) {
        int64_t b = t64(tvrTime64T{n->base_lo, n->base_hi});
        EXPECT_GT(b, prev);
        // A node's base is the first tick of its revolution, so its low 12 bits are zero. Strictly
        // rising bases also show that no revolution has two nodes.
        EXPECT_EQ(b & 0xFFF, 0);
        prev = b;
    }
    EXPECT_EQ(nodes, 5);   // 8192, 12288, 49152, 196608 and the end of time
    std::vector<int64_t> seen;
    for (int i = 0; i < 6; i++) {
        auto got = step();
        // Each event carries its due time as its tag, so the tag must equal now when the event
        // comes out.
        for (auto *e : got)
            EXPECT_EQ(tag(e), (int)t64(now));
        seen.push_back(t64(now));
    }
    std::vector<int64_t> want(times, times + 6);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want);
}

TEST_F(WheelTest, EmptiedLongDelayNodeIsSkipped)
{
    QvEvent *a = ev(1), *b = ev(2);
    schedule_event_at(a, 10000, 0);
    schedule_event_at(b, 30000, 0);
    // Taking out the only event leaves its node, with base 8192, on the list with both ends null.
    // The search for the next time must pass over such a node and go on to the one that holds
    // 30000.
    unschedule_event(a);
    EXPECT_EQ(a->long_delay, nullptr);
    QvLongDelay *head = automata->long_delay_head;
    EXPECT_EQ(head->first_event, nullptr);
    EXPECT_EQ(head->last_event, nullptr);
    EXPECT_EQ(t64(next_wheel_event_time()), 30000);
    auto got = step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(tag(got[0]), 2);
    EXPECT_EQ(t64(now), 30000);
}

TEST_F(WheelTest, UnscheduleNearAndKeepNodeEnds)
{
    QvEvent *a = ev(1), *b = ev(2), *c = ev(3);
    // b is pushed in front of a, so the slot's list is b, a, sentinel and removing a tests the
    // relinking of b to the sentinel.
    wheel_insert_near(a, 7);
    wheel_insert_near(b, 7);
    unschedule_event(a);   // the tail of the slot's list
    auto got = step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], b);
    QvEvent *x = ev(4), *y = ev(5);
    schedule_event_at(x, 20000, 0);
    schedule_event_at(y, 20000, 0);
    // The node now holds x, y, c in scheduling order. Removing c and then x checks both end
    // pointers; a stale last_event would make the next append link behind an event that is gone.
    schedule_event_at(c, 20000, 0);
    unschedule_event(c);   // the last event: the node's tail moves back
    EXPECT_EQ(x->long_delay->last_event, y);
    unschedule_event(x);   // the first event
    EXPECT_EQ(y->long_delay->first_event, y);
}

TEST_F(WheelTest, CancelledWakeupStaysOnTheWheel)
{
    process_rec *p = make_process(get_func_param_process_table(), nullptr, nullptr);
    schedule_wakeup(p, 10, 0);
    QvEvent *w = p->wakeup;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->action, action_address(ACT_qvkeWAKEUP));
    tvrTime64T t;
    EXPECT_EQ(get_next_event_time(&t), 1);
    EXPECT_EQ(t64(t), 10);
    // Cancelling is lazy: the process lets go of the event, whose action becomes the cancel action
    // and whose object is cleared, but the event stays linked in its slot. The next event time is
    // therefore still 10, although nothing will be woken then.
    cancel_wakeup(p);
    EXPECT_EQ(p->wakeup, nullptr);
    EXPECT_EQ(w->action, action_address(ACT_qvkeCancel));
    EXPECT_EQ(w->object, nullptr);
    EXPECT_EQ(get_next_event_time(&t), 1);
    EXPECT_EQ(t64(t), 10);
    // A new wake-up replaces a pending one lazily.
    schedule_wakeup(p, 20, 0);
    QvEvent *w2 = p->wakeup;
    // The wake-up at 20 is not moved to 30. It is turned into a cancel event where it stands, and
    // a fresh event is made for the process.
    schedule_wakeup(p, 30, 0);
    EXPECT_EQ(w2->action, action_address(ACT_qvkeCancel));
}

TEST_F(WheelTest, NextEventTimeQueries)
{
    tvrTime64T t;
    process_rec *p = make_process(get_func_param_process_table(), nullptr, nullptr);
    // A process on list 0 makes the query return 1 with the current time, without a look at the
    // wheel.
    wake_process(p);   // queued on list 0: work now
    EXPECT_EQ(get_next_event_time(&t), 1);
    EXPECT_EQ(t64(t), 0);
    // No process is run here, so the list is emptied by hand and the link of p cleared before it
    // is queued again under another priority.
    process_lists[0] = automata->normal_sentinel;
    p->next = nullptr;
    // A postponed process: result 2 with the next event time.
    p->priority = 2;
    wheel_insert_near(ev(1), 300);
    wake_process(p);
    EXPECT_EQ(get_next_event_time(&t), 2);
    EXPECT_EQ(t64(t), 300);
    process_lists[2] = automata->normal_sentinel;
    p->next = nullptr;
    // One process after the running one counts for the next query, not for
    // the next-next one.
    process_rec *q = make_process(get_func_param_process_table(), nullptr, nullptr);
    // The run list is built by hand as p running, then q, then the sentinel. The first query sees
    // q as work for now; the next-next query allows for that one process and so answers with the
    // wheel event at 300.
    current_process = p;
    p->next = q;
    q->next = automata->normal_sentinel;
    EXPECT_EQ(get_next_event_time(&t), 1);
    EXPECT_EQ(t64(t), 0);
    EXPECT_EQ(get_next_next_event_time(&t), 1);
    EXPECT_EQ(t64(t), 300);
    current_process = automata->normal_sentinel;
}

TEST_F(WheelTest, AdvanceSlotAcrossTheLastSlot)
{
    wheel_insert_near(ev(1), 4095);
    step();
    EXPECT_EQ(automata->current_slot, 4095);
    // Slot 4095 is the last one, so a single advance must wrap: the slot returns to 0 and the base
    // moves to 4096, while now grows by just one tick.
    wheel_advance_slot();
    EXPECT_EQ(t64(now), 4096);
    EXPECT_EQ(automata->current_slot, 0);
    EXPECT_EQ(t64(automata->wheel_base), 4096);
    // The null event that carried the wrap is in slot 0, cancelled.
    ASSERT_NE(automata->wheel[0], automata->event_sentinel);
    EXPECT_EQ(automata->wheel[0]->action, action_address(ACT_qvkeCancel));
    wheel_advance_slot();
    EXPECT_EQ(t64(now), 4097);
    // The delta count belongs to one time value and restarts whenever the time moves.
    EXPECT_EQ(delta_count, 0u);
}

// A time step from slot 10 (of a revolution whose base may have a high
// word) to the next event: the time, the previous time, the slot, the
// delta count and the wheel's counts and block bits, for an event in the
// same block, one behind a stale bit of the current block, one behind
// empty blocks, and with a bounded or an unbounded run.
TEST_F(WheelTest, StepsSetTheTimeAndTheCounts)
{
    struct row {
        const char *what;
        int64_t base;
        uint32_t delay;
        bool stale_bit, unbounded;
        // From slot 10, a delay of 600 lands in slot 610, in block 2. Block 1 is skipped whole,
        // which counts 1 major, and 610 - 512 = 98 slots are counted as minor. Within the same
        // block, or behind a stale bit, the minor count is the whole distance, such as 310 - 10 =
        // 300.
        uint64_t minor, major;     // slots and blocks skipped
        // The bit of the block where the event was found stays set after its list is taken. A
        // stale bit is cleared once the scan finds its block empty, so 0x1 turns into 0x2 when the
        // event is in block 1.
        uint32_t mask_after;       // bits 0 to 2
    };
    // A base of 2 in the high word shows that the carry between the two halves of the time is kept
    // when the step adds to the low half.
    const int64_t high = (int64_t)2 << 32;
    const row rows[] = {
        {"same block", 0, 5, false, false, 5, 0, 0x1},
        {"same block, high word", high, 5, false, false, 5, 0, 0x1},
        {"same block, unbounded run", high, 5, false, true, 5, 0, 0x1},
        {"behind a stale bit", 0, 300, true, false, 300, 0, 0x2},
        {"behind empty blocks", high, 600, false, false, 98, 1, 0x4},
        {"behind empty blocks, unbounded run", 0, 600, false, true, 98, 1, 0x4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Set up again for each row, because a row overwrites the base, slot, time and block bits
        // directly. These must agree with each other: now is set to base plus slot.
        SetUp();
        automata->wheel_base = mk64(r.base);
        automata->current_slot = 10;
        now = mk64(r.base + 10);
        previous_time = mk64(r.base + 3);
        delta_count = 7;
        // Bit 0 set with no event in block 0 is the stale case: the scan has to search the rest of
        // the block in vain before it goes on to block 1.
        automata->block_mask = r.stale_bit ? 1u : 0u;
        QvEvent *e = ev(1);
        wheel_insert_near(e, r.delay);
        run_has_end_time = r.unbounded ? 0 : 1;
        wheel_saved.saved = 0;
        // The counters are compared as differences, so the result does not depend on what they
        // held before the step.
        uint64_t minor = automata->stat_minor_skipped, major = automata->stat_major_skipped;
        QvEvent *list = advance_time();
        EXPECT_EQ(list, e);
        EXPECT_EQ(automata->wheel[10 + r.delay], automata->event_sentinel);
        EXPECT_EQ(t64(now), r.base + 10 + r.delay);
        EXPECT_EQ(t64(previous_time), r.base + 10);
        EXPECT_EQ(automata->current_slot, 10 + r.delay);
        EXPECT_EQ(delta_count, 0u);
        EXPECT_EQ(automata->stat_minor_skipped - minor, r.minor);
        EXPECT_EQ(automata->stat_major_skipped - major, r.major);
        EXPECT_EQ(automata->block_mask & 0x7u, r.mask_after);
        // An unbounded run that finds a real event must not leave a saved wheel state behind
        // either.
        EXPECT_EQ(wheel_saved.saved, 0);
        // This test calls advance_time itself and not step(), so it frees the event by hand.
        free_event(e);
        run_has_end_time = 1;
    }
}

TEST_F(WheelTest, UnboundedRunWithOnlyEndOfTimeKeepsNow)
{
    wheel_insert_near(ev(1), 77);
    step();
    // Without an end time, a run must not jump to the end of time just because nothing else is
    // pending. advance_time then returns null and leaves time, slot and delta count as they were.
    run_has_end_time = 0;
    wheel_saved.saved = 0;
    delta_count = 3;
    EXPECT_EQ(advance_time(), nullptr);
    EXPECT_EQ(t64(now), 77);
    EXPECT_EQ(automata->current_slot, 77);
    EXPECT_EQ(delta_count, 3u);
    // The end event must be back on its node, or a later bounded run could not find it. The step
    // below proves that it can.
    EXPECT_EQ(automata->long_delay_head->first_event, automata->end_time_event);
    // The end of time is still reachable by a bounded run.
    run_has_end_time = 1;
    auto got = step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], automata->end_time_event);
    EXPECT_EQ(t64(now), INT64_MAX);
}

TEST_F(WheelTest, RunEndEventIsReplacedLazily)
{
    schedule_run_end(100, 0);
    QvEvent *first = automata->end_run_event;
    EXPECT_TRUE(end_run_pending());
    schedule_run_end_after(200, 0);
    // The scheduler's pointer moves to a new event, while the old one stays at time 100 as a
    // cancelled event. Code must compare with end_run_event afresh and not keep the old pointer.
    EXPECT_NE(automata->end_run_event, first);
    EXPECT_EQ(first->action, action_address(ACT_qvkeCancel));
    tvrTime64T t;
    event_time(automata->end_run_event, &t);
    EXPECT_EQ(t64(t), 200);
}

// The dumps are debug commands that can come before any design is loaded.
TEST_F(WheelTest, DumpsWithoutASchedulerShowNothing)
{
    // Removes the scheduler that the fixture made, so time_wheel() is null and each dump has to
    // return before it reads the wheel.
    scheduler_reset();
    ASSERT_EQ(time_wheel(), nullptr);
    dump_wheel_slot(mk64(5));
    print_wheel_statistics();
    print_wheel_events();
    print_long_delays();
    dump_long_delay();
    EXPECT_EQ(take_messages(), "");
}

TEST_F(WheelTest, DumpsHaveTheirExactTexts)
{
    // At this resolution one tick prints as 1 ns, which the expected texts below rely on.
    time_set_resolution(6);
    QvEvent *a = ev(0x55);
    wheel_insert_near(a, 5);
    dump_wheel_slot(mk64(5));
    std::string s = take_messages();
    char want[512];
    // The dump prints addresses as 32-bit values, so the expected text cuts the pointers to
    // unsigned in the same way.
    snprintf(want, sizeof want,
             "-- Wheel Index 5, (time 5 ns)\n  Event @0x%x\n    Next = 0x%x\n"
             "    Action = 0x%x (qvktDummy)\n    Long Delay ptr = 0x0\n    Wheel Index = 5\n"
             "    Static Scheduled = %d\n    Pending Value = %d\n    (Union ptr) = 0x55\n",
             (unsigned)(uintptr_t)a, (unsigned)(uintptr_t)a->next, (unsigned)(uintptr_t)a->action,
             a->static_scheduled, a->pending_value);
    EXPECT_EQ(s, want);
    dump_wheel_slot(mk64(6));
    EXPECT_EQ(take_messages(), "-- Wheel Index 6, (time 6 ns)\n  No events found.\n");

    print_wheel_events();
    EXPECT_EQ(take_messages(), "-- Events on Time Wheel\n  Slot 5, (Time 5 ns)\n  Number of events = 1\n");
    schedule_event_at(ev(1), 9000, 0);
    schedule_event_at(ev(2), 9000, 0);
    schedule_event_at(ev(3), 9001, 0);
    print_long_delays();
    std::string ld = take_messages();
    // The node for the end of time follows, with a base that begins with 9223. The text is
    // compared only up to there.
    EXPECT_EQ(ld.substr(0, ld.find("  Long Delay revolution 9223")),
              "-- Long Delay list\n  Long Delay revolution 8192, (time 8192 ns)\n"
              "  Total Number of events = 3\n    Slot 808, (Time 9000 ns)\n    Number of events = 2\n"
              "    Slot 809, (Time 9001 ns)\n    Number of events = 1\n");
    // A time on the long-delay list: the node's events of that slot.
    dump_wheel_slot(mk64(9001));
    std::string d = take_messages();
    EXPECT_EQ(d.rfind("-- Long Delay revolution 8192, (time 9001 ns)\n  Event @0x", 0), 0u) << d;
    // One '@' is printed per event. The node holds three events, but only the one in slot 809 is
    // due at 9001, so the dump must pick by slot and not print the whole node.
    EXPECT_EQ(std::count(d.begin(), d.end(), '@'), 1);
    dump_wheel_slot(mk64(9002));
    EXPECT_EQ(take_messages(), "-- Long Delay revolution 8192, (time 9002 ns)\n  No events found.\n");
    dump_wheel_slot(mk64(-1));   // before now: nothing
    EXPECT_EQ(take_messages(), "");
    dump_long_delay();
    std::string ld2 = take_messages();
    QvLongDelay *n = automata->long_delay_head;
    char head[200];
    snprintf(head, sizeof head, "Long Delay 0x%08X at time 8192 ns holding 3 events on list 0x%08X\n",
             (unsigned)(uintptr_t)n, (unsigned)(uintptr_t)n->first_event);
    EXPECT_EQ(ld2.rfind(head, 0), 0u) << ld2;
    // From here to the end of the test this array hides the fixture's ev() helper, so no further
    // events can be made with it below.
    char ev[200];
    snprintf(ev, sizeof ev, "   Event 1 : 0x%08X. Action is 'qvktDummy' \n", (unsigned)(uintptr_t)n->first_event);
    EXPECT_NE(ld2.find(ev), std::string::npos) << ld2;
    print_wheel_statistics();
    // No time step has been taken, so only the first wheel is counted and the other counters are
    // zero.
    EXPECT_EQ(take_messages(), "-- Time Wheel Event statistics\n  Total Wheels = 1\n  Total Wheel wraps = 0\n"
                               "  Total Wheel refills = 0\n  Major Slots skipped = 0\n  Minor Slots skipped = 0\n");
    // Cutting the list reaches the text for an empty list, which a running scheduler does not show
    // because the end of time has a node. The end event goes with it, so no time step may follow.
    automata->long_delay_head = nullptr;
    print_long_delays();
    EXPECT_EQ(take_messages(), "-- Long Delay list\n  No long-delays found (]\n");
}

// Scheduled and cancelled events over many revolutions against a simple
// model: every event comes out at its time, and the events of one time come
// out in the reverse of the order in which they reached the slot (a long
// delay reaches it when the wheel enters its revolution).
TEST_F(WheelTest, RandomScheduleMatchesPriorityQueueModel)
{
    // The model's record of one event. arrival is the operation number at which a near event
    // reached its slot, or -1 for a long-delay event, whose arrival comes later with the refill;
    // seq is the scheduling order in both cases.
    struct pending {
        int64_t time;
        int64_t arrival;
        int64_t seq;
        QvEvent *event;
    };
    // A fixed seed makes every run use the same sequence, so a failure can be repeated.
    std::mt19937 rng(12345);
    std::map<int, pending> live;   // by id
    std::map<QvEvent *, int> id_of;  // a cancelled event loses its object
    std::multimap<int64_t, int> by_time;
    int next_id = 1;
    int64_t op = 0;
    int scheduled = 0;
    const int total = 100000;
    int64_t last_now = 0;
    // New events stop at the total, and the loop then goes on until the events still pending have
    // all come out.
    while (scheduled < total || !live.empty()) {
        int burst = scheduled < total ? (int)(rng() % 8) : 0;
        for (int i = 0; i < burst && scheduled < total; i++) {
            uint32_t r = rng() % 100;
            // About 70 in 100 delays are near, 0 to 4095; 22 are 4096 to 24575, always on the
            // long-delay list; the rest range from 0 to 163839 and fall on either side. This mixes
            // both kinds at equal times and spans many revolutions.
            int64_t d = r < 70 ? rng() % 4096 : r < 92 ? 4096 + rng() % (5 * 4096) : rng() % (40 * 4096);
            int id = next_id++;
            QvEvent *e = ev(id);
            e->long_delay = nullptr;
            tvrTime64T dt = mk64(d);
            schedule_event_delay(e, dt.lo, dt.hi);
            ++op;
            bool near = d < 4096;
            live[id] = pending{t64(now) + d, near ? op : -1, op, e};
            id_of[e] = id;
            by_time.emplace(t64(now) + d, id);
            scheduled++;
        }
        // Cancel (lazily) or unschedule a few pending events.
        if (!live.empty() && rng() % 4 == 0) {
            // Takes the first live id at or above a random one, and the lowest id if there is
            // none, since ids of finished events leave gaps.
            auto it = live.lower_bound((int)(rng() % (unsigned)next_id));
            if (it == live.end())
                it = live.begin();
            if (rng() % 2) {
                // The model is left unchanged, because a cancelled event still takes its place on
                // the wheel and must come out at its time. id_of finds it by pointer, as its tag
                // is gone.
                cancel_event(it->second.event);
            } else {
                unschedule_event(it->second.event);
                id_of.erase(it->second.event);
                free_event(it->second.event);
                // Several events can share a time, so only the entry with this id is erased. The
                // loop stops there, as the erased iterator must not be advanced.
                auto range = by_time.equal_range(it->second.time);
                for (auto b = range.first; b != range.second; ++b)
                    if (b->second == it->first) {
                        by_time.erase(b);
                        break;
                    }
                // Erased last, because the lines above still read the event, its time and its id
                // through this iterator.
                live.erase(it);
            }
        }
        if (live.empty())
            continue;
        ++op;
        QvEvent *list = advance_time();
        ASSERT_NE(list, nullptr);
        // The earliest time in the model must be the new now, whether its events are cancelled or
        // not.
        int64_t t = by_time.begin()->first;
        ASSERT_EQ(t64(now), t);
        ASSERT_GE(t64(now), last_now);
        last_now = t64(now);
        std::vector<pending> want;
        auto range = by_time.equal_range(t);
        for (auto b = range.first; b != range.second; ++b) {
            want.push_back(live[b->second]);
        }
        std::vector<QvEvent *> got;
        for (QvEvent *e = list; e != automata->event_sentinel; e = e->next)
            got.push_back(e);
        ASSERT_EQ(got.size(), want.size()) << "at time " << t;
        // Near events: most recent first; long-delay events: latest
        // scheduling first, all after (before in the list) near events that
        // reached the slot before the refill.
        std::vector<pending> near_ev, long_ev;
        // Example for time 5000: scheduled at 100 it is a long delay, at 4000 it is near and goes
        // into slot 904 before the refill, at 4500 it is near and comes after the refill. The list
        // is then the event from 4500, the long one, and the one from 4000.
        for (auto &p : want)
            (live[id_of[p.event]].arrival >= 0 ? near_ev : long_ev).push_back(p);
        // The slot's revolution was entered at some op R: near events with
        // arrival > R come first (latest first), then the long-delay ones
        // (latest scheduling first), then near events with arrival < R.
        auto by_desc = [](const pending &a, const pending &b) { return a.seq > b.seq; };
        std::sort(near_ev.begin(), near_ev.end(), by_desc);
        std::sort(long_ev.begin(), long_ev.end(), by_desc);
        size_t nl = long_ev.size();
        size_t k = 0;
        // k counts the near events in front of the first long-delay event. With no long-delay
        // event it reaches the end of the list, and the whole list is compared as near.
        while (k < got.size() && live[id_of[got[k]]].arrival >= 0)
            k++;
        // Check: the near prefix, then exactly the long block, then the rest.
        for (size_t i = 0; i < nl; i++)
            ASSERT_EQ(id_of[got[k + i]], id_of[long_ev[i].event]) << "at time " << t;
        // With the long block cut out, the near events on both sides of it must still form one
        // sequence from the latest to the earliest scheduling.
        std::vector<int> near_got;
        for (size_t i = 0; i < got.size(); i++)
            if (i < k || i >= k + nl)
                near_got.push_back(id_of[got[i]]);
        std::vector<int> near_want;
        for (auto &p : near_ev)
            near_want.push_back(id_of[p.event]);
        ASSERT_EQ(near_got, near_want) << "at time " << t;
        for (auto *e : got) {
            // live is erased first, because its key is looked up through id_of. The loop runs over
            // the copied vector, so freeing an event does not disturb the walk.
            live.erase(id_of[e]);
            id_of.erase(e);
            free_event(e);
        }
        by_time.erase(t);
    }
    // Guards the test itself: without many revolutions and at least one refill, the order checks
    // above would not have covered long delays.
    EXPECT_GT(automata->stat_wheels, 10u);
    EXPECT_GT(automata->stat_refills, 0u);
}

} // namespace

namespace {

struct fake_driver {
    uint8_t current;
    uint8_t driving;
    int drives;
    uint8_t last;
};

class OutputEventTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The hooks receive the driver as an untyped pointer and cast it, so a test that reaches
        // them must pass a fake_driver.
        driver_hooks.current_value = [](void *d) { return ((fake_driver *)d)->current; };
        driver_hooks.driving_value = [](void *d) { return ((fake_driver *)d)->driving; };
        driver_hooks.drive_now = [](void *d, uint8_t v) {
            fake_driver *f = (fake_driver *)d;
            f->driving = v;
            f->last = v;
            f->drives++;
        };
    }
    static int64_t when(const QvEvent *e)
    {
        tvrTime64T t;
        event_time(e, &t);
        return t64(t);
    }
};

TEST_F(OutputEventTest, DriverEventActionFollowsTheValueSize)
{
    // Static, because the hook is a plain function pointer: its lambda cannot capture a local
    // variable.
    static int32_t size;
    driver_hooks.value_size = [](void *) { return size; };
    // Sizes 1 and 4 have their own actions; any other size in the table, smaller or larger than 4,
    // takes the general one.
    struct { int32_t size; int action; } rows[] = {{1, ACT_qvkeBYTE}, {4, ACT_qvkeINT}, {8, ACT_qvkeGEN_VHDL}, {2, ACT_qvkeGEN_VHDL}};
    int driver = 0;
    for (auto &r : rows) {
        size = r.size;
        schedule_driver_event(&driver, 9, 0);
        // Every row schedules into slot 9, and new events go to the head, so the slot's first
        // event is the one from this row.
        QvEvent *e = automata->wheel[9];
        EXPECT_EQ(e->action, action_address(r.action)) << r.size;
        EXPECT_EQ(e->object, &driver);
    }
    fake_driver d = {};
    schedule_byte_driver_near(&d, 4095);
    // The three calls cover the last near slot, the first long delay and an absolute time. 4096 is
    // the base of its own revolution, hence slot 0 in the node.
    schedule_byte_driver_delay(&d, 4096, 0);
    schedule_byte_driver_at(&d, 20, 0);
    EXPECT_EQ(automata->wheel[4095]->action, action_address(ACT_qvkeBYTE));
    EXPECT_EQ(automata->wheel[20]->action, action_address(ACT_qvkeBYTE));
    QvLongDelay *n = automata->long_delay_head;
    ASSERT_NE(n->first_event, automata->end_time_event);
    EXPECT_EQ(n->first_event->action, action_address(ACT_qvkeBYTE));
    EXPECT_EQ(n->first_event->wheel_index, 0);
    driver_hooks_reset();
}

TEST_F(OutputEventTest, StaticDriverEventKeepsOnePendingChange)
{
    fake_driver d = {2, 2, 0, 0};
    // The event is embedded in the record and not allocated, so at most one change can be pending
    // and the same event is relinked whenever the value changes.
    static_driver_head rec = {};
    rec.delay = mk64(10);
    rec.driver = &d;
    rec.event.action = action_address(ACT_qvke1164GenEvent);
    rec.event.object = &d;
    schedule_static_driver_event(&rec, 3);
    EXPECT_EQ(rec.event.static_scheduled, 1);
    EXPECT_EQ(rec.event.pending_value, 3);
    EXPECT_EQ(when(&rec.event), 10);
    schedule_static_driver_event(&rec, 3);   // same pending value: nothing changes
    EXPECT_EQ(automata->wheel[10], &rec.event);
    // The sentinel directly behind the event shows that it is linked once. A second insert without
    // an unlink would make the event point to itself.
    EXPECT_EQ(rec.event.next, automata->event_sentinel);
    schedule_static_driver_event(&rec, 1);   // another value: rescheduled
    EXPECT_EQ(rec.event.pending_value, 1);
    EXPECT_EQ(automata->wheel[10], &rec.event);
    EXPECT_EQ(rec.event.next, automata->event_sentinel);
    schedule_static_driver_event(&rec, 2);   // back to the current value: dropped
    EXPECT_EQ(rec.event.static_scheduled, 0);
    EXPECT_EQ(automata->wheel[10], automata->event_sentinel);
    rec.delay = mk64(100000);                // a long delay goes to the list
    schedule_static_driver_event(&rec, 0);
    EXPECT_NE(rec.event.long_delay, nullptr);
    EXPECT_EQ(when(&rec.event), 100000);
}

TEST_F(OutputEventTest, PriorityOutputDelayedAndImmediate)
{
    fake_driver d = {2, 2, 0, 0}, comp = {3, 3, 0, 0};
    priority_output_head rec = {};
    rec.delay = mk64(5);
    rec.driver = &d;
    rec.second_driver = &comp;
    // The last argument selects a delayed output (1) or an immediate one (0). The value 2 is
    // already driven, so no event is needed.
    schedule_1164_priority_output(&rec, 2, 1);   // equals the driving value
    EXPECT_EQ(rec.pending_event, nullptr);
    schedule_1164_priority_output(&rec, 3, 1);
    QvEvent *first = rec.pending_event;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->action, action_address(ACT_qvkeCharPE));
    EXPECT_EQ(first->object, &d);
    EXPECT_EQ(rec.pending_value, 3);
    EXPECT_EQ(when(first), 5);
    schedule_1164_priority_output(&rec, 3, 1);   // same value, not earlier: kept
    EXPECT_EQ(rec.pending_event, first);
    // Unlike the static driver event, the old event is not reused: it is cancelled lazily where it
    // stands, and a new one carries the value 6.
    schedule_1164_priority_output(&rec, 6, 1);   // another value: old one cancelled
    EXPECT_EQ(first->action, action_address(ACT_qvkeCancel));
    EXPECT_NE(rec.pending_event, first);
    EXPECT_EQ(rec.pending_value, 6);
    QvEvent *second = rec.pending_event;
    // An immediate output must also cancel the pending one, or the 6 would overwrite the 7 at time
    // 5. The second driver gets the inverted value.
    schedule_1164_priority_output(&rec, 7, 0);   // immediate: drives both targets
    EXPECT_EQ(second->action, action_address(ACT_qvkeCancel));
    EXPECT_EQ(rec.pending_event, nullptr);
    EXPECT_EQ(d.last, 7);
    EXPECT_EQ(comp.last, 2);                     // not H = 0
    // The index follows the nine std_logic values U, X, 0, 1, Z, W, L, H and '-'. Weak L and H
    // invert to strong 1 and 0; Z, W and '-' give X, and U stays U.
    struct { uint8_t in, out; } table[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 1}, {6, 3}, {7, 2}, {8, 1}};
    for (auto &r : table)
        EXPECT_EQ(std_logic_not(r.in), r.out) << (int)r.in;
}

TEST_F(OutputEventTest, CharIfOutputUsesTheCallersAction)
{
    fake_driver d = {2, 2, 0, 0};
    uint8_t pending_value = 0;
    QvEvent *pending = nullptr;
    tvrTime64T delay = mk64(3);
    // Here the pending value and event live in the caller's variables, passed by address, and the
    // caller also names the action the event gets.
    schedule_char_if_output(3, &pending_value, 1, &d, &pending, &delay, action_address(ACT_qvkeCharIfElse));
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->action, action_address(ACT_qvkeCharIfElse));
    EXPECT_EQ(pending_value, 3);
    // A request for the value already driven withdraws the pending change and schedules nothing,
    // so the driver is not touched.
    schedule_char_if_output(2, &pending_value, 1, &d, &pending, &delay, action_address(ACT_qvkeCharIfElse));
    EXPECT_EQ(pending, nullptr);                 // back to the driving value
    EXPECT_EQ(d.drives, 0);
}

} // namespace

namespace {

struct vl_store {
    void *record;
    uint8_t value;
    QvEvent *event;
};
// At file scope, because the hooks are lambdas without captures and need a place to write that the
// tests can read.
static vl_store last_store;

class VerilogEventTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        last_store = {};
        vl_schedule_hooks.store_scalar = [](void *d, uint8_t v, QvEvent *e) { last_store = {d, v, e}; };
        // This hook gets no value and records 0, so a test checks the stored value only for the
        // kinds of driver that pass one.
        vl_schedule_hooks.store_event = [](void *d, QvEvent *e) { last_store = {d, 0, e}; };
        vl_schedule_hooks.store_path_pulse = [](void *d, uint8_t v, QvEvent *e) { last_store = {d, v, e}; };
    }
    void TearDown() override
    {
        // The hooks are global, so they are put back before the next test can call them.
        vl_schedule_hooks_reset();
        CoreTest::TearDown();
    }
};

TEST_F(VerilogEventTest, DriverAndPathEventsCarryTheirActionsAndTimes)
{
    int driver = 0;
    // The times cover a near event, a long delay, the current time and the last near slot. Only
    // 5000 may end up on the long-delay list.
    struct { const char *name; int action; int64_t at; bool value; } rows[] = {
        {"scalar", ACT_qvkeVlScalarDriver, 7, true},
        {"vector", ACT_qvkeVlVectorDriver, 5000, false},
        {"atomic", ACT_qvkeVlAtomicDriver, 0, false},
        {"path", ACT_qvkeVlPathPulse, 4095, true},
    };
    for (auto &r : rows) {
        std::string n = r.name;
        if (n == "scalar")
            schedule_vl_scalar_driver(&driver, 3, (uint32_t)r.at, 0);
        else if (n == "vector")
            schedule_vl_vector_driver(&driver, (uint32_t)r.at, 0);
        else if (n == "atomic")
            schedule_vl_atomic_driver(&driver, (uint32_t)r.at, 0);
        else
            schedule_vl_path_pulse(&driver, 3, (uint32_t)r.at, 0);
        QvEvent *e = last_store.event;
        ASSERT_NE(e, nullptr) << r.name;
        EXPECT_EQ(last_store.record, &driver);
        EXPECT_EQ(e->object, &driver);
        EXPECT_EQ(e->action, action_address(r.action)) << r.name;
        if (r.value) {
            EXPECT_EQ(last_store.value, 3);
        }
        tvrTime64T t;
        event_time(e, &t);
        EXPECT_EQ(t64(t), r.at) << r.name;
        EXPECT_EQ(e->long_delay != nullptr, r.at >= 4096) << r.name;
    }
}

struct fake_mipd {
    uint8_t source, current, pending;
    tvrTime64T delays[5];
    QvEvent *pending_event;
    QvEvent event;
};

TEST_F(VerilogEventTest, PortDelayKeepsOnePendingChange)
{
    vl_mipd_view_hook = [](void *r, vl_mipd_view *v) {
        // The view hands out pointers into the record, so the scheduler updates the fake's pending
        // value, event pointer and embedded event directly.
        fake_mipd *m = (fake_mipd *)r;
        *v = {m->source, m->delays, &m->current, &m->pending, &m->pending_event, &m->event};
    };
    fake_mipd m = {};
    m.event.action = action_address(ACT_qvkeVlMIPD);
    m.current = 0;
    // The delay depends on the new value, not on the old one: entry 1 is for a change to 0, entry
    // 2 to 1 and entry 4 to x.
    m.delays[1] = mk64(10);   // to 0
    m.delays[2] = mk64(20);   // to 1
    m.delays[4] = mk64(5000); // to x
    m.source = 1;
    vl_mipd_schedule(&m);
    ASSERT_EQ(m.pending_event, &m.event);
    EXPECT_EQ(m.pending, 1);
    EXPECT_EQ(m.event.wheel_index, 20);
    // The new change would be due before the pending one, so the pending one is withdrawn. The
    // output never leaves 0, and the short pulse to 1 is swallowed.
    m.source = 0;             // due at 10, earlier than 20: the pending change goes
    vl_mipd_schedule(&m);
    EXPECT_EQ(m.pending_event, nullptr);   // and 0 is the current output: nothing new
    EXPECT_EQ(automata->wheel[20], automata->event_sentinel);
    m.source = 3;             // x after 5000 ticks: long delay
    vl_mipd_schedule(&m);
    EXPECT_NE(m.event.long_delay, nullptr);
    // Source values 3 and 7 share the x entry, so the event is already due at the right time,
    // 5000. It keeps its place and only the value changes.
    m.source = 7;             // same delay entry (x), same due time: value replaced
    vl_mipd_schedule(&m);
    EXPECT_EQ(m.event.pending_value, 7);
    EXPECT_EQ(m.pending, 7);
    vl_schedule_hooks_reset();
}

TEST_F(VerilogEventTest, DelayedThreadGetsAWakeup)
{
    // Static, so that the hook below can reach them without captures.
    static process_rec *thread;
    static uint32_t resume;
    thread = make_process(get_native_verilog_table(), nullptr, nullptr);
    vl_schedule_hooks.thread_process_resume = [](uint32_t word) {
        resume = word;
        return thread;
    };
    // The third argument is passed unchanged to the resume hook, which answers with the process to
    // wake. The wake-up then carries that process as its object.
    vl_delay_thread(12, 0, 0xABCD);
    EXPECT_EQ(resume, 0xABCDu);
    ASSERT_NE(thread->wakeup, nullptr);
    EXPECT_EQ(thread->wakeup->action, action_address(ACT_qvkeWAKEUP));
    EXPECT_EQ(thread->wakeup->object, thread);
    EXPECT_EQ(thread->wakeup->wheel_index, 12);
}

// Starting the scheduler registers its ten debug flags, in their order and
// with their texts, with the kernel debug manager and names the flags file;
// the walker state follows the scheduler.
TEST_F(WheelTest, StartRegistersTheDebugFlagsAndTheWalkerState)
{
    int count = 0;
    const scheduler_debug_flag *flags = registered_debug_flags(&count);
    ASSERT_EQ(count, 10);
    ASSERT_NE(flags, nullptr);
    const char *expected[10][2] = {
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
    for (int i = 0; i < 10; i++) {
        EXPECT_STREQ(flags[i].name, expected[i][0]) << i;
        EXPECT_STREQ(flags[i].text, expected[i][1]) << i;
    }
    EXPECT_STREQ(kernel_debug_manager.file_name, "tvrsdf");
    EXPECT_EQ(walker_state.automata, automata);
    EXPECT_EQ(walker_state.debug_event_index, 0);

    // A second start (a restart) registers nothing twice; the walker state
    // follows the new scheduler.
    scheduler_hooks.dbg_mgr_create = [](const scheduler_debug_flag *, int) -> void * {
        ADD_FAILURE() << "the debug manager is made once per process";
        return nullptr;
    };
    // Drops the scheduler and starts a new one. The walker state must then point to the new one,
    // as a pointer kept from the first start would refer to a scheduler that is gone.
    scheduler_reset();
    init_scheduler();
    EXPECT_EQ(walker_state.automata, automata);
    scheduler_hooks_reset();
}

} // namespace
