// Drivers and projected waveforms: element storage, the delayed and
// zero-delay assignments and the taking of due transactions.
#include "core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signal_attributes.h"

namespace {

class WaveformTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        sig = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
        drv = kit_driver(sig);
        kit_finish();
        sig->update_link = nullptr;
    }
    void TearDown() override
    {
        kit_reset();
        CoreTest::TearDown();
    }

    // The waveform as "time:value" items, current first; "n" marks a null
    // transaction and "s" a scheduled element.
    static std::string list(const driver_rec *d)
    {
        std::string s;
        for (const waveform *e = d->current; e; e = e->next) {
            if (!s.empty())
                s += ' ';
            s += std::to_string(t64(e->time)) + ":";
            if (e->flags & WF_NULL)
                s += "n";
            else
                s += "UX01ZWLH-"[*(const uint8_t *)e->value];
            if (e->flags & WF_SCHEDULED)
                s += "s";
            if (e != d->current && e->prev->next != e)
                s += "!";   // a broken back link
        }
        return s;
    }
    static int wheel_events(void)
    {
        int n = 0;
        for (int i = 0; i < WHEEL_SLOTS; i++)
            for (QvEvent *e = automata->wheel[i]; e && e != automata->event_sentinel; e = e->next)
                n++;
        return n;
    }

    signal_rec *sig = nullptr;
    driver_rec *drv = nullptr;
};

struct assign {
    uint8_t value;   // 0xFF: a null transaction
    int64_t delay;
    uint32_t mode;
    int64_t reject;
};

struct assign_case {
    const char *what;
    std::vector<assign> steps;
    const char *expected;
};

// Each case assigns at time 0 in order and checks the projected waveform.
TEST_F(WaveformTest, DelayedAssignmentsShapeTheWaveform)
{
    const uint32_t I = DRIVE_INERTIAL, T = DRIVE_TRANSPORT, K = DRIVE_INSERT, R = DRIVE_REJECT_GIVEN;
    const assign_case cases[] = {
        {"transport in order", {{STD_1, 10, T, 0}, {STD_0, 20, T, 0}}, "0:0 10:1s 20:0"},
        {"transport shorter than pending removes it and every later one",
         {{STD_1, 10, T, 0}, {STD_0, 20, T, 0}, {STD_H, 5, T, 0}}, "0:0 5:Hs"},
        {"inertial b after a, b keeps the earlier b",
         {{STD_1, 10, T, 0}, {STD_0, 20, T, 0}, {STD_0, 30, I, 0}}, "0:0 20:0s 30:0"},
        {"inertial b after b, a removes both",
         {{STD_0, 10, T, 0}, {STD_1, 20, T, 0}, {STD_0, 30, I, 0}}, "0:0 30:0s"},
        {"reject limit keeps what lies before the window",
         {{STD_1, 10, T, 0}, {STD_H, 28, T, 0}, {STD_0, 30, I | R, 5}}, "0:0 10:1s 30:0"},
        {"reject limit 0 keeps everything earlier",
         {{STD_1, 10, T, 0}, {STD_0, 30, I | R, 0}}, "0:0 10:1s 30:0"},
        {"two assignments at one time: the second replaces the first",
         {{STD_1, 10, T, 0}, {STD_0, 10, T, 0}}, "0:0 10:0s"},
        {"insert keeps the later transactions",
         {{STD_1, 10, T, 0}, {STD_0, 10, K, 0}}, "0:0 10:0s 10:1s"},
        {"null transaction", {{0xFF, 10, T, 0}}, "0:0 10:ns"},
        {"inertial null after null keeps it", {{0xFF, 10, T, 0}, {0xFF, 20, I, 0}},
         "0:0 10:ns 20:n"},
        {"inertial value after null removes it", {{0xFF, 10, T, 0}, {STD_1, 20, I, 0}},
         "0:0 20:1s"},
    };
    for (const assign_case &c : cases) {
        SetUp();
        for (const assign &a : c.steps) {
            uint32_t mode = a.mode | (a.value == 0xFF ? DRIVE_NULL : 0);
            tvrTime64T d = mk64(a.delay), r = mk64(a.reject);
            tarok_drive_char(drv, a.value == 0xFF ? 0 : a.value, d.lo, d.hi, mode, r.lo, r.hi);
        }
        EXPECT_EQ(list(drv), c.expected) << c.what;
        // The general routine gives the same waveform.
        SetUp();
        for (const assign &a : c.steps) {
            uint32_t mode = a.mode | (a.value == 0xFF ? DRIVE_NULL : 0);
            drive_sized_value(drv, &a.value, a.delay, mode, a.reject);
        }
        EXPECT_EQ(list(drv), c.expected) << c.what << " (sized)";
    }
}

// With the elide byte set, assigning the current value with nothing
// pending changes nothing; with it clear a transaction is made.
TEST_F(WaveformTest, ElideDropsRedundantAssignments)
{
    drv->elide = FLAG_IGNORE_ACTIVITY;
    tarok_drive_char(drv, STD_0, 10, 0, DRIVE_INERTIAL, 0, 0);
    drive_char_zero_delay(drv, STD_0);
    EXPECT_EQ(list(drv), "0:0");
    EXPECT_EQ(wheel_events(), 0);
    EXPECT_EQ(sig->update_link, nullptr);
    drv->elide = 0;
    tarok_drive_char(drv, STD_0, 10, 0, DRIVE_INERTIAL, 0, 0);
    EXPECT_EQ(list(drv), "0:0 10:0s");
    EXPECT_EQ(wheel_events(), 1);
}

// Zero delay writes the current element and the slot, drops what is
// pending and queues the signal once; the null form leaves the slot.
TEST_F(WaveformTest, ZeroDelayWritesAtOnceAndQueuesOnce)
{
    tarok_drive_char(drv, STD_1, 10, 0, DRIVE_TRANSPORT, 0, 0);
    drive_char_zero_delay(drv, STD_H);
    EXPECT_EQ(list(drv), "0:H");
    EXPECT_EQ(*(uint8_t *)drv->driving_value, STD_H);
    EXPECT_EQ(signal_update_list, (signal_head *)sig);
    drive_char_zero_delay(drv, STD_L);
    EXPECT_EQ(signal_update_list, (signal_head *)sig);
    EXPECT_EQ(sig->update_link, (signal_rec *)automata->signal_sentinel);
    drive_char_null_zero_delay(drv);
    EXPECT_EQ(list(drv), "0:n");
    EXPECT_EQ(*(uint8_t *)drv->driving_value, STD_L);
}

// The wheel as text: per occupied slot its index and, per event, the
// action's index, whether its object is the driver and its wheel index;
// then the block mask and the events on the long-delay list.
static std::string wheel_text(const driver_rec *d)
{
    std::string out;
    for (int i = 0; i < WHEEL_SLOTS; i++)
        for (QvEvent *e = automata->wheel[i]; e && e != automata->event_sentinel; e = e->next) {
            int index = -1;
            for (int a = 0; a < QV_ACTION_COUNT; a++)
                if (action_address(a) == e->action)
                    index = a;
            out += std::to_string(i) + ":" + std::to_string(index) + (e->object == d ? "d" : "?") +
                   std::to_string(e->wheel_index) + " ";
        }
    out += "mask " + std::to_string(automata->block_mask);
    for (QvLongDelay *n = automata->long_delay_head; n; n = n->next)
        for (QvEvent *e = n->first_event; e; e = e->next)
            out += e == automata->end_time_event ? " end" : " long" + std::to_string(e->wheel_index);
    return out;
}

// A one-byte delayed assignment on a driver with nothing pending has a
// short path of its own; every assignment, on it or off it, leaves the
// waveform, the wheel and its block mask exactly as the general routine
// does, also across the end of the wheel's revolution.
TEST_F(WaveformTest, OneByteDelayedDriveMatchesTheGeneralRoutine)
{
    const uint32_t I = DRIVE_INERTIAL, T = DRIVE_TRANSPORT, N = DRIVE_NULL;
    struct row {
        const char *what;
        int64_t start;       // now and the current slot
        bool pending, elide, current_null;
        uint8_t value;
        int64_t delay;
        uint32_t mode;
    };
    const row rows[] = {
        {"inertial", 0, false, false, false, STD_1, 5, I},
        {"transport", 0, false, false, false, STD_1, 5, T},
        {"insert", 0, false, false, false, STD_1, 5, DRIVE_INSERT},
        {"reject limit given", 0, false, false, false, STD_1, 5, I | DRIVE_REJECT_GIVEN},
        {"delay 0: the current slot", 7, false, false, false, STD_1, 0, I},
        {"last near slot", 0, false, false, false, STD_1, 4095, T},
        {"one revolution: long delay", 0, false, false, false, STD_1, 4096, T},
        {"into the next revolution", 100, false, false, false, STD_1, 4000, T},
        {"transport applied at once", 0, false, false, false, STD_1, 0, DRIVE_TRANSPORT_NOW},
        {"null transaction", 0, false, false, false, STD_1, 5, I | N},
        {"elided: the current value", 0, false, true, false, STD_0, 5, I},
        {"not elided: current is null", 0, false, true, true, STD_0, 5, I},
        {"not elided: another value", 0, false, true, false, STD_1, 5, I},
        {"pending transaction", 0, true, true, false, STD_1, 5, I},
    };
    for (const row &r : rows) {
        std::string result[2];
        for (int general = 0; general < 2; general++) {
            SetUp();
            now = mk64(r.start);
            automata->current_slot = (uint16_t)r.start;
            if (r.pending)
                tarok_drive_char(drv, STD_H, 3, 0, T, 0, 0);
            drv->elide = r.elide ? FLAG_IGNORE_ACTIVITY : 0;
            if (r.current_null)
                drv->current->flags = WF_NULL;
            tvrTime64T delay = mk64(r.delay), reject = mk64(2);
            if (general)
                drive_sized_value(drv, &r.value, r.delay, r.mode, 2);
            else
                tarok_drive_char(drv, r.value, delay.lo, delay.hi, r.mode, reject.lo, reject.hi);
            result[general] = list(drv) + " | " + wheel_text(drv) + " | " +
                              std::to_string(*(uint8_t *)drv->driving_value);
        }
        EXPECT_EQ(result[0], result[1]) << r.what;
    }
    // The short path itself: one element after the current one, marked
    // scheduled, and one qvkeBYTE event for the driver in its slot.
    SetUp();
    now = mk64(7);
    automata->current_slot = 7;
    tarok_drive_char(drv, STD_1, 300, 0, I, 300, 0);
    EXPECT_EQ(list(drv), "0:0 307:1s");
    QvEvent *e = automata->wheel[307];
    ASSERT_NE(e, automata->event_sentinel);
    EXPECT_EQ(e->action, action_address(ACT_qvkeBYTE));
    EXPECT_EQ(e->object, drv);
    EXPECT_EQ(e->next, automata->event_sentinel);
    EXPECT_TRUE(automata->block_mask & (1u << 1));
}

// The zero-delay drives of 1, 4 and 8 bytes in every case their short path
// tells apart: a dropped assignment changes nothing; every other writes
// the current element (time now, flags 0, the value) and the slot, drops
// what is pending, and queues the signal once, through its parent or
// with its upward chain where it has them.
TEST_F(WaveformTest, ZeroDelayDrivesInEveryCase)
{
    static type_desc time_td;
    time_td = *kit_integer_type();
    time_td.kind = TD_TIME;
    time_td.size = 8;
    enum queueing { ALONE, QUEUED, UPWARD, ELEMENT, QUEUED_UPWARD };
    struct row {
        const char *what;
        bool elide, pending, current_null, same;
        queueing queue;
        bool odd_slot;
        bool dropped;
        const char *list_after;   // s the signal, u its upward signal, p its parent, o another
    };
    const row rows[] = {
        {"elided", true, false, false, true, ALONE, false, true, ""},
        {"another value", true, false, false, false, ALONE, false, false, "s"},
        {"same value, no elide", false, false, false, true, ALONE, false, false, "s"},
        {"same value, current null", true, false, true, true, ALONE, false, false, "s"},
        {"same value, pending", true, true, false, true, ALONE, false, false, "s"},
        {"pending, another value", false, true, false, false, ALONE, false, false, "s"},
        {"already queued", false, false, false, false, QUEUED, false, false, "os"},
        {"upward connection", false, false, false, false, UPWARD, false, false, "su"},
        {"element of a parent", false, false, false, false, ELEMENT, false, false, "p"},
        {"queued, with an upward connection", false, false, false, false, QUEUED_UPWARD, false, false, "os"},
        {"slot at an odd address", true, false, false, false, ALONE, true, false, "s"},
    };
    const type_desc *types[] = {kit_std_logic_type(), kit_integer_type(), &time_td};
    for (const type_desc *type : types) {
        int32_t n = type->size;
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(r.what) + ", " + std::to_string(n) + " bytes");
            kit_reset();
            const uint64_t initial = STD_1, other = n == 1 ? (uint64_t)STD_0 : 0x1234567800000009ull;
            uint64_t value = r.same ? initial : other;
            signal_rec *s = kit_signal(type, 0, &initial);
            signal_rec *o = kit_signal(type, 0, &initial);
            signal_rec *u = kit_signal(type, 0, &initial);
            signal_rec *p = kit_signal(type, 0, &initial);
            driver_rec *d = kit_driver(s);
            static uint8_t odd_block[16];
            if (r.odd_slot) {
                d->driving_value = odd_block + 1;
                memcpy(d->driving_value, &initial, (size_t)n);
            }
            for (signal_rec *x : {s, o, u, p})
                x->update_link = nullptr;
            signal_update_list = automata->signal_sentinel;
            if (r.pending) {
                tvrTime64T ten = mk64(10);
                drive_sized_value(d, &other, t64(ten), DRIVE_TRANSPORT, 0);
            }
            d->elide = r.elide ? FLAG_IGNORE_ACTIVITY : 0;
            if (r.current_null)
                d->current->flags = WF_NULL;
            if (r.queue == QUEUED_UPWARD)
                s->upward = u;
            if (r.queue == QUEUED || r.queue == QUEUED_UPWARD) {
                s->update_link = (signal_rec *)signal_update_list;
                o->update_link = s;
                signal_update_list = (signal_head *)o;
            } else if (r.queue == UPWARD) {
                s->upward = u;
            } else if (r.queue == ELEMENT) {
                s->flags |= FLAG_ELEMENT_OF_PARENT;
                s->parent = p;
            }
            int64_t time_before = t64(d->current->time);
            uint16_t flags_before = d->current->flags;
            // A later time with a high word, so that both words are seen
            // to be copied.
            const int64_t later = 20 + ((int64_t)3 << 32);
            now = mk64(time_before + later);
            if (n == 1)
                drive_char_zero_delay(d, (uint32_t)value);
            else if (n == 4)
                drive_int32_zero_delay(d, (uint32_t)value);
            else
                drive_int64_zero_delay(d, (uint32_t)value, (uint32_t)(value >> 32));
            std::string queue;
            for (signal_head *h = signal_update_list; h != automata->signal_sentinel; h = h->update_link)
                queue += h == (signal_head *)s ? "s" : h == (signal_head *)u ? "u" : h == (signal_head *)p ? "p"
                         : h == (signal_head *)o ? "o" : "?";
            EXPECT_EQ(queue, r.list_after);
            uint64_t held = 0, slot = 0;
            memcpy(&held, d->current->value, (size_t)n);
            memcpy(&slot, d->driving_value, (size_t)n);
            if (r.dropped) {
                EXPECT_EQ(t64(d->current->time), time_before);
                EXPECT_EQ(d->current->flags, flags_before);
                EXPECT_EQ(slot, initial);
            } else {
                uint64_t expected = n == 4 ? (uint32_t)value : value;
                EXPECT_EQ(t64(d->current->time), time_before + later);
                EXPECT_EQ(d->current->flags, 0);
                EXPECT_EQ(held, expected);
                EXPECT_EQ(slot, expected);
                EXPECT_EQ(d->current->next, nullptr);
            }
        }
    }
}

// A transaction becomes current only when its time has come; a stale event
// (its element removed) takes nothing.
TEST_F(WaveformTest, TakingATransactionWaitsForItsTime)
{
    tarok_drive_char(drv, STD_1, 10, 0, DRIVE_TRANSPORT, 0, 0);
    tarok_drive_char(drv, STD_0, 20, 0, DRIVE_TRANSPORT, 0, 0);
    driver_take_transaction(drv);
    EXPECT_EQ(list(drv), "0:0 10:1s 20:0");
    now = mk64(10);
    driver_take_transaction(drv);
    EXPECT_EQ(list(drv), "10:1s 20:0");
    EXPECT_EQ(*(uint8_t *)drv->driving_value, STD_1);
    EXPECT_EQ(signal_update_list, (signal_head *)sig);
    now = mk64(15);
    driver_take_transaction(drv);
    EXPECT_EQ(list(drv), "10:1s 20:0");
}

// Transport and apply at once: a transaction due now is taken at once.
TEST_F(WaveformTest, TransportNowTakesADueTransaction)
{
    tarok_drive_char(drv, STD_1, 0, 0, DRIVE_TRANSPORT_NOW, 0, 0);
    EXPECT_EQ(list(drv), "0:1s");
    EXPECT_EQ(*(uint8_t *)drv->driving_value, STD_1);
}

TEST_F(WaveformTest, InertialNotNullAppendsAndRejects)
{
    tarok_drive_char_inertial_not_null(drv, STD_1, 10, 0, 0);
    EXPECT_EQ(list(drv), "0:0 10:1s");
    tarok_drive_char_inertial_not_null(drv, STD_0, 20, 0, 0);
    EXPECT_EQ(list(drv), "0:0 20:0s");
    drv->elide = FLAG_IGNORE_ACTIVITY;
    SetUp();
    drv->elide = FLAG_IGNORE_ACTIVITY;
    tarok_drive_char_inertial_not_null(drv, STD_0, 10, 0, 0);
    EXPECT_EQ(list(drv), "0:0");
}

// With glitch generation off the glitch-aware routine is the inertial one.
TEST_F(WaveformTest, GlitchRoutineWithGlitchesOffIsInertial)
{
    vital_glitch_generation = 0;
    tvrTime64T s = mk64(0);
    drive_char_with_glitch(drv, STD_1, mk64(10), mk64(5), &s);
    EXPECT_EQ(list(drv), "0:0 10:1s");
    vital_glitch_generation = 1;
    SetUp();
    s = mk64(0);
    drive_char_with_glitch(drv, STD_1, mk64(10), mk64(5), &s);   // X at the glitch time first
    EXPECT_EQ(list(drv), "0:0 5:Xs 10:1");
    EXPECT_EQ(t64(s), 5);
    drive_char_with_glitch(drv, STD_1, mk64(-1), mk64(5), &s);   // before now: ignored
    EXPECT_EQ(list(drv), "0:0 5:Xs 10:1");
}

struct storage_case {
    int32_t first, then;
    int32_t expected_class;
};

// Storage classes: 4 up to 4 bytes, 8 for 5 to 7, the size from 8 up; a
// larger class takes the first free block big enough.
TEST_F(WaveformTest, StorageClassesAndFirstFit)
{
    const storage_case cases[] = {
        {1, 1, WF_STORAGE_INLINE}, {2, 3, 4}, {5, 6, 8}, {7, 7, 8}, {8, 8, 8}, {16, 12, 16},
        {12, 13, 13},
    };
    for (const storage_case &c : cases) {
        reset_waveform_free_lists();
        waveform *e = alloc_waveform(c.first);
        free_waveform(e);
        waveform *f = c.then == 1 ? alloc_waveform(1) : alloc_waveform(c.then);
        EXPECT_EQ(f, e) << c.first << "->" << c.then;
        // Moving the element to another class put its block on the list,
        // where the next element of the old class finds it.
        EXPECT_EQ(f->storage, c.expected_class) << c.first << "->" << c.then;
    }
    reset_waveform_free_lists();
    waveform *a = alloc_waveform(16);
    void *block = a->value;
    waveform_set_storage(a, 4);   // the 16-byte block goes on the list
    waveform *b = alloc_waveform(12);
    EXPECT_EQ(b->value, block);
    EXPECT_EQ(b->storage, 16);
    waveform *c = alloc_waveform(12);
    EXPECT_NE(c->value, block);
    EXPECT_EQ(c->storage, 12);

    uint8_t x[3] = {1, 2, 3}, y[3] = {1, 2, 3};
    EXPECT_EQ(copy_value_bytes(x, y, 3), 1);
    y[2] = 9;
    EXPECT_EQ(copy_value_bytes(x, y, 3), 0);
    EXPECT_EQ(x[2], 9);
}

// Four- and eight-byte drivers keep their values in storage blocks and
// use the general event.
TEST_F(WaveformTest, WiderValuesUseStorageBlocks)
{
    kit_reset();
    int32_t zero = 0;
    signal_rec *s = kit_signal(kit_integer_type(), 0, &zero);
    driver_rec *d = kit_driver(s);
    tarok_drive_int32(d, 42, 10, 0, DRIVE_TRANSPORT, 0, 0);
    ASSERT_NE(d->current->next, nullptr);
    EXPECT_EQ(d->current->next->storage, 4);
    EXPECT_EQ(*(int32_t *)d->current->next->value, 42);
    now = mk64(10);
    driver_take_transaction(d);
    EXPECT_EQ(*(int32_t *)d->driving_value, 42);
    drive_int32_zero_delay(d, 7);
    EXPECT_EQ(*(int32_t *)d->driving_value, 7);
}

// Element-wise assignment of an array through its element drivers, and a
// size mismatch ends in the fatal report.
TEST_F(WaveformTest, ArraysAssignElementByElement)
{
    kit_reset();
    const type_desc *vec = kit_std_logic_vector(3);
    signal_rec *e[3];
    driver_rec *d[3];
    for (int i = 0; i < 3; i++) {
        e[i] = kit_byte_signal(kit_std_logic_type(), 0, STD_U);
        d[i] = kit_driver(e[i]);
    }
    type_desc image = *vec;
    image.size = 12;
    static type_desc pointer_td = {};
    pointer_td.size = 4;
    image.element = &pointer_td;
    const uint8_t value[3] = {STD_0, STD_1, STD_Z};
    tarok_drive_array(&image, d, vec, value, 5, 0, DRIVE_TRANSPORT, 0, 0, 0);
    EXPECT_EQ(list(d[0]), "0:U 5:0s");
    EXPECT_EQ(list(d[2]), "0:U 5:Zs");
    drive_array_zero_delay(&image, d, vec, value);
    EXPECT_EQ(list(d[1]), "0:1");
    drive_array_null_zero_delay(&image, d, vec);
    EXPECT_EQ(list(d[1]), "0:n");

    const type_desc *two = kit_std_logic_vector(2);
    take_messages();
    drive_array_zero_delay(&image, d, two, value);   // reported, nothing written
    EXPECT_EQ(list(d[1]), "0:n");
    EXPECT_NE(take_messages().find("Fatal"), std::string::npos);
}

// A whole std_logic vector assigned through its element drivers makes, on
// every element, the waveform, the scheduled events and the driving value
// that the one-byte routine makes when each element is assigned alone:
// elements that drop the assignment (elide set, nothing pending, the same
// value), elements with nothing pending and elements with a pending
// transaction, under each kind of delay. Eleven elements: the dropped ones
// are passed over four at a time, so each kind sits in the first four, in
// the next four and in the last three; an element that drops redundant
// assignments but has a pending transaction or a null current value
// (elements 7 and 8) takes the assignment.
TEST_F(WaveformTest, ArrayDriveAgreesWithTheOneByteDrive)
{
    const uint32_t I = DRIVE_INERTIAL, T = DRIVE_TRANSPORT, K = DRIVE_INSERT, N = DRIVE_TRANSPORT_NOW;
    const struct {
        uint32_t mode;
        int64_t delay;
    } cases[] = {{I, 0}, {I, 5}, {I, 15}, {T, 10}, {K, 10}, {N, 0}, {I | DRIVE_REJECT_GIVEN, 20}};
    static type_desc pointer_td = {};
    pointer_td.size = 4;
    // Elements 0 to 2 and 5 to 10 drop redundant assignments; 1, 4 and 7
    // have '1' pending at 10; 8's current value is null.
    const int n = 11;
    const uint8_t start[n] = {STD_0, STD_0, STD_1, STD_0, STD_0, STD_1, STD_1, STD_0, STD_1, STD_0, STD_1};
    const uint8_t value[n] = {STD_0, STD_1, STD_0, STD_0, STD_1, STD_Z, STD_1, STD_0, STD_1, STD_1, STD_1};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " delay " << c.delay);
        std::string got[n], want[n];
        int got_events = 0, want_events = 0;
        uint8_t got_driving[n], want_driving[n];
        for (int pass = 0; pass < 2; pass++) {
            kit_reset();
            const type_desc *vec = kit_std_logic_vector(n);
            type_desc image = *vec;
            image.size = 4 * n;
            image.element = &pointer_td;
            driver_rec *d[n];
            for (int i = 0; i < n; i++) {
                d[i] = kit_driver(kit_byte_signal(kit_std_logic_type(), 0, start[i]));
                d[i]->elide = i < 3 || i > 4 ? FLAG_IGNORE_ACTIVITY : 0;
                // The second pass's current elements are the first pass's
                // freed ones: none keeps a flag of its last use.
                EXPECT_EQ(d[i]->current->flags, 0) << "pass " << pass << " element " << i;
                if (i == 1 || i == 4 || i == 7)
                    tarok_drive_char(d[i], STD_1, 10, 0, DRIVE_TRANSPORT, 0, 0);
                if (i == 8)
                    drive_char_null_zero_delay(d[i]);
            }
            int before = wheel_events();
            tvrTime64T delay = mk64(c.delay), reject = mk64(3);
            if (pass == 0) {
                tarok_drive_array(&image, d, vec, value, delay.lo, delay.hi, c.mode, 0, reject.lo, reject.hi);
            } else {
                for (int i = 0; i < n; i++)
                    tarok_drive_char(d[i], value[i], delay.lo, delay.hi, c.mode, reject.lo, reject.hi);
            }
            for (int i = 0; i < n; i++) {
                (pass ? want : got)[i] = list(d[i]);
                (pass ? want_driving : got_driving)[i] = *(const uint8_t *)d[i]->driving_value;
            }
            (pass ? want_events : got_events) = wheel_events() - before;
        }
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(got[i], want[i]) << "element " << i;
            EXPECT_EQ(got_driving[i], want_driving[i]) << "element " << i;
        }
        EXPECT_EQ(got_events, want_events);
    }
}

// An atomic driver over element signals gives element i its own element
// of the value (stepping by the element size), not byte i of the value:
// for four-byte and for one-byte elements, the signal's image from
// find_signal_td.
TEST_F(WaveformTest, AtomicDriverStepsByElementSize)
{
    kit_reset();
    static type_desc int_array = {};
    int_array.kind = TD_ARRAY;
    int_array.direction = 1;
    int_array.size = 8;
    int_array.right.w.lo = 1;
    int_array.high.w.lo = 1;
    int_array.element = (void *)kit_integer_type();
    const int32_t ints[2] = {0x01020304, 0x0A0B0C0D};
    const uint8_t bytes[3] = {STD_1, STD_Z, STD_H};
    const struct {
        const type_desc *type;
        const void *value;
    } cases[] = {{&int_array, ints}, {kit_std_logic_vector(3), bytes}};
    for (const auto &c : cases) {
        const type_desc *element = (const type_desc *)c.type->element;
        int32_t n = td_length(c.type), step = element->size;
        uint8_t zero[8] = {};
        signal_rec *whole = kit_signal(c.type, 0, zero);
        signal_rec **el = (signal_rec **)core_nofree_alloc((size_t)n * sizeof(signal_rec *));
        for (int32_t i = 0; i < n; i++)
            el[i] = kit_signal(element, 0, zero);
        whole->elements = el;
        whole->image_type = (type_desc *)find_signal_td(c.type);
        driver_rec *d = nullptr;
        create_atomic_driver(&d, whole, c.type, zero, 1);
        EXPECT_EQ(whole->drivers, nullptr);
        ASSERT_NE(d->element_drivers, nullptr);
        drive_atomic_signal(d, c.type, c.value);
        for (int32_t i = 0; i < n; i++) {
            EXPECT_EQ(memcmp(d->element_drivers[i]->driving_value,
                             (const uint8_t *)c.value + (size_t)i * step, (size_t)step),
                      0)
                << "size " << step << " element " << i;
            EXPECT_NE(el[i]->update_link, nullptr) << "size " << step << " element " << i;
        }
    }
}

// A record walks its members by their offsets in the value and in the
// driver image; each member's driver takes its own routine by size.
TEST_F(WaveformTest, RecordsAssignMemberByMember)
{
    kit_reset();
    static td_member members[2] = {{"b", 0, (type_desc *)kit_std_logic_type()},
                                   {"i", 4, (type_desc *)kit_integer_type()}};
    static type_desc rec = {};
    rec.kind = TD_RECORD;
    rec.size = 8;
    rec.right.w.lo = 2;
    rec.element = members;
    int32_t zero = 0;
    signal_rec *s[2] = {kit_byte_signal(kit_std_logic_type(), 0, STD_0),
                        kit_signal(kit_integer_type(), 0, &zero)};
    driver_rec *d[2] = {};
    uint8_t initial[8] = {STD_1, 0, 0, 0, 5, 0, 0, 0};
    tarok_create_record_driver(d, s, &rec, initial);
    ASSERT_NE(d[0], nullptr);
    ASSERT_NE(d[1], nullptr);
    EXPECT_EQ(*(uint8_t *)d[0]->driving_value, STD_1);
    EXPECT_EQ(*(int32_t *)d[1]->driving_value, 5);
    uint8_t value[8] = {STD_H, 0, 0, 0, 9, 0, 0, 0};
    tarok_drive_record(d, value, 3, 0, DRIVE_TRANSPORT, &rec, 0, 0);
    EXPECT_EQ(list(d[0]), "0:1 3:Hs");
    ASSERT_NE(d[1]->current->next, nullptr);
    EXPECT_EQ(*(int32_t *)d[1]->current->next->value, 9);
    tarok_drive_record_zero(d, value, &rec);
    EXPECT_EQ(*(int32_t *)d[1]->driving_value, 9);
    tarok_drive_record_null_zero(d, &rec);
    EXPECT_EQ(list(d[0]), "0:n");
}

}   // namespace
