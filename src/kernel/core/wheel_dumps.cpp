// Diagnostics of the wheel and the long-delay list, through the kernel's
// message stream.
#include "kernel/core/time_wheel.h"

#include "kernel/core/action_table.h"
#include "kernel/core/core_message.h"
#include "kernel/core/wheel_state.h"
#include "shared/text/time_values.h"

static const char *time_text(int64_t t)
{
    return time_to_string(mk64(t), 0);
}

static const char *action_text(const void *action)
{
    int index;
    // The address is looked up backwards in the action table. One that is not in the table still
    // yields a printable text, so a damaged event can be dumped.
    if (action_index_of(action, &index))
        return action_name_of_index(index);
    return "!! INVALID !!";
}

static void print_event(const QvEvent *e)
{
    // The casts keep the low 32 bits of an address to match %x, so on a 64-bit host the upper half
    // does not show.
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
    // Slots behind the current time have been passed, and their indexes now stand for later times,
    // so a past time prints nothing.
    if (t < t64(now))
        return;
    int64_t d = ticks_until(t);
    // Only a time less than one wheel length ahead maps to a single slot. The long-delay list is
    // searched afterwards in either case, so one call can print both parts.
    if (d < WHEEL_SLOTS) {
        int slot = (int)(time.lo & WHEEL_MASK);
        core_printf("-- Wheel Index %d, (time %s)\n", slot, time_text(t));
        int count = 0;
        // A slot's list may end in null or in the shared sentinel, which is not an event and must
        // not be printed. slot_count stops the same way.
        for (QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel; e = e->next) {
            print_event(e);
            count++;
        }
        if (!count)
            core_printf("  No events found.\n");
    }
    // Clearing the mask bits gives the first tick of the revolution, which is what node_base
    // returns for its node. It rounds down for negative times too.
    int64_t r = t & ~(int64_t)WHEEL_MASK;
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next) {
        if (node_base(n) != r)
            continue;
        char num[INT64_TEXT_SIZE];
        int64_to_string(num, mk64(r));
        core_printf("-- Long Delay revolution %s, (time %s)\n", num, time_text(t));
        int count = 0;
        // A node holds the events of a whole revolution, so they are filtered by the slot that the
        // low bits of the time name.
        for (QvEvent *e = n->first_event; e; e = e->next)
            if (e->wheel_index == (time.lo & WHEEL_MASK)) {
                print_event(e);
                count++;
            }
        if (!count)
            core_printf("  No events found.\n");
        // The first node with this base ends the search, so a revolution is reported at most once.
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
    // This counter is printed as unsigned 64-bit text, because a long has only 32 bits on some
    // platforms.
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
    // The slots are visited in order of time, not of index. With the current slot at 5, the first
    // pass runs from 5 to the end of the wheel and the second from 0 to 4. The second pass lies
    // one revolution later, so slot 3 is shown at the base plus WHEEL_SLOTS plus 3.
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
        // Each round finds the lowest slot index above the last one printed, then counts its
        // events. Indexes 7, 2, 7 give slot 2 with one event, then slot 7 with two. This needs no
        // sorting and no memory, at the cost of two walks of the list for each distinct slot.
        for (;;) {
            int next = WHEEL_SLOTS;
            for (QvEvent *e = n->first_event; e; e = e->next)
                if (e->wheel_index > last && e->wheel_index < next)
                    next = e->wheel_index;
            // Still at its starting value, which no slot index reaches: no slot is left above the
            // last one.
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
        // Events are numbered from 1 in list order, which need not be the order of their times.
        long i = 1;
        for (QvEvent *e = n->first_event; e; e = e->next, i++)
            core_printf("   Event %ld : 0x%08X. Action is '%s' \n", i, (unsigned)(uintptr_t)e,
                        action_text(e->action));
    }
}

// Hands out the live record, not a copy; it is null as long as there is no scheduler.
QvAutomata *time_wheel(void) { return automata; }
