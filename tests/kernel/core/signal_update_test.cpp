// The signal-update phase: the update action per flag set, the queue
// order, resolution, connections, deposits and freezes, and whole runs
// through the dispatcher with watcher processes.
#include "core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/std_logic_tables.h"

namespace {

class SignalUpdateTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
    }
    void TearDown() override
    {
        kit_reset();
        CoreTest::TearDown();
    }
    static std::string action_of(const signal_rec *s) { return action_name_of(s->update_action); }
    static std::string action_name_of(void *address)
    {
        for (int i = 0; i < QV_ACTION_COUNT; i++)
            if (action_address(i) == address)
                return action_names[i];
        return "?";
    }
    // The update list from its head to the sentinel, by the names given.
    static std::string queue(const std::vector<std::pair<signal_rec *, const char *>> &names)
    {
        std::string out;
        for (signal_head *h = signal_update_list; h && h != automata->signal_sentinel;
             h = h->update_link) {
            const char *n = "?";
            for (auto &p : names)
                if ((signal_head *)p.first == h)
                    n = p.second;
            out += n;
        }
        return out;
    }
};

uint8_t resolve_first(int32_t, const uint8_t *values) { return values[0]; }
uint8_t resolve_max(int32_t count, const uint8_t *values)
{
    uint8_t m = 0;
    for (int32_t i = 0; i < count; i++)
        m = values[i] > m ? values[i] : m;
    return m;
}
uint8_t resolve_swap(int32_t, const uint8_t *values) { return values[0] == 2 ? 3 : values[0]; }

struct choice_case {
    const char *what;
    const type_desc *(*type)(void);
    uint16_t flags;
    int drivers;
    kit_char_function resolution;
    const char *expected;
};

TEST_F(SignalUpdateTest, UpdateActionFollowsTheFlags)
{
    const uint16_t IGN = FLAG_IGNORE_ACTIVITY, BRF = FLAG_BRF_1164;
    const choice_case cases[] = {
        {"unresolved, events only", kit_std_logic_type, IGN, 1, nullptr, "qvksBYTE_ETRIGGER"},
        {"unresolved, transactions seen", kit_std_logic_type, 0, 1, nullptr, "qvksBYTE_ATTRIB"},
        {"last value read", kit_std_logic_type, IGN | FLAG_USES_LAST_VALUE, 1, nullptr,
         "qvksBYTE_ATTRIB"},
        {"std_logic, one driver", kit_std_logic_type, IGN | BRF, 1, resolve_max,
         "qvksBYTE_ETRIGGER"},
        {"std_logic, two drivers", kit_std_logic_type, IGN | BRF, 2, resolve_max,
         "qvks1164_ETRIGGER"},
        {"std_logic, two drivers, last value", kit_std_logic_type,
         IGN | BRF | FLAG_USES_LAST_VALUE, 2, resolve_max, "qvksGEN_SIGNAL"},
        {"std_logic guarded bus", kit_std_logic_type, IGN | BRF | FLAG_IS_GUARDED_BUS, 1,
         resolve_max, "qvks1164_ETRIGGER"},
        {"identity resolution", kit_std_logic_type, IGN, 1, resolve_first, "qvksBYTE_ETRIGGER"},
        {"mapping resolution", kit_std_logic_type, IGN, 1, resolve_swap, "qvksGEN_SIGNAL"},
        {"integer, events only", kit_integer_type, IGN, 1, nullptr, "qvksINT_ETRIGGER"},
        {"integer, transactions seen", kit_integer_type, 0, 1, nullptr, "qvksGEN_SIGNAL"},
        {"port actual", kit_std_logic_type, IGN | FLAG_PORT_ACTUAL, 1, nullptr, "qvksGEN_SIGNAL"},
        {"no drivers", kit_std_logic_type, IGN, 0, nullptr, "qvksGEN_SIGNAL"},
    };
    signal_update_hooks.call_char_function = [](void *f, uint32_t t, uint32_t v, void *) {
        return ((kit_char_function)f)(((const type_desc *)(uintptr_t)t)->size,
                                      (const uint8_t *)(uintptr_t)v);
    };
    for (const choice_case &c : cases) {
        int32_t zero = 0;
        signal_rec *s = kit_signal(c.type(), c.flags, &zero);
        for (int i = 0; i < c.drivers; i++)
            kit_driver(s);
        if (c.resolution)
            kit_resolve(s, c.resolution);
        choose_signal_update_action(s);
        EXPECT_EQ(action_of(s), c.expected) << c.what;
        for (driver_rec *d = (driver_rec *)s->drivers; d; d = d->next)
            EXPECT_EQ(d->elide, c.flags & IGN) << c.what;
    }
    // The identity answer is cached: the function is not called again.
    signal_update_hooks.call_char_function = [](void *, uint32_t, uint32_t, void *) -> uint8_t {
        ADD_FAILURE() << "called again";
        return 0;
    };
    EXPECT_EQ(resolution_is_identity((void *)resolve_first, kit_std_logic_type()), 1);
    EXPECT_EQ(resolution_is_identity((void *)resolve_swap, kit_std_logic_type()), 0);
}

TEST_F(SignalUpdateTest, QueueOrderFollowsElementsAndUpwardChains)
{
    uint8_t z = 0;
    signal_rec *top = kit_signal(kit_std_logic_type(), 0, &z);
    signal_rec *mid = kit_signal(kit_std_logic_type(), 0, &z);
    signal_rec *low = kit_signal(kit_std_logic_type(), 0, &z);
    low->upward = mid;
    mid->upward = top;
    signal_rec *other = kit_signal(kit_std_logic_type(), 0, &z);
    std::vector<std::pair<signal_rec *, const char *>> names = {
        {top, "T"}, {mid, "M"}, {low, "L"}, {other, "O"}};

    queue_signal_update(other);
    queue_signal_update(low);
    EXPECT_EQ(queue(names), "LMTO");
    // A chain stops at the first signal already queued.
    signal_update_list = automata->signal_sentinel;
    for (auto &p : names)
        p.first->update_link = nullptr;
    queue_signal_update(mid);
    queue_signal_update(low);
    EXPECT_EQ(queue(names), "LMT");

    // Element signals before (0x2000) or after (0x4000) their composite;
    // an element (0x8000) queues its parent instead.
    for (uint16_t where : {(uint16_t)FLAG_QUEUE_ELEMENTS_BEFORE, (uint16_t)FLAG_QUEUE_ELEMENTS_AFTER}) {
        signal_update_list = automata->signal_sentinel;
        kit_reset();
        static type_desc image = {};
        image.size = 8;
        signal_rec *whole = kit_signal(kit_std_logic_vector(2), where, nullptr);
        signal_rec *e0 = kit_signal(kit_std_logic_type(), FLAG_ELEMENT_OF_PARENT, &z);
        signal_rec *e1 = kit_signal(kit_std_logic_type(), FLAG_ELEMENT_OF_PARENT, &z);
        e0->parent = e1->parent = whole;
        signal_rec **elements = (signal_rec **)core_nofree_alloc(2 * sizeof(signal_rec *));
        elements[0] = e0;
        elements[1] = e1;
        whole->elements = elements;
        whole->image_type = &image;
        queue_signal_update(e1);
        std::vector<std::pair<signal_rec *, const char *>> n2 = {{whole, "W"}, {e0, "a"}, {e1, "b"}};
        EXPECT_EQ(queue(n2), where == FLAG_QUEUE_ELEMENTS_BEFORE ? "abW" : "Wab");
    }
    // The null entry forces an update phase only on an empty list.
    signal_update_list = automata->signal_sentinel;
    link_signal_list_entry();
    EXPECT_EQ(signal_update_list, automata->null_signal);
    link_signal_list_entry();
    EXPECT_EQ(signal_update_list->update_link, automata->signal_sentinel);
}

void set_one(void *d) { tarok_drive_char((driver_rec *)d, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0); }
void set_zero_later(void *d) { tarok_drive_char((driver_rec *)d, STD_0, 10, 0, DRIVE_INERTIAL, 0, 0); }
void disconnect(void *d) { drive_char_null_zero_delay((driver_rec *)d); }

struct resolve_case {
    const char *what;
    uint16_t flags;
    const char *expected;   // value after both drive, then after both disconnect
};

// std_logic resolution on the fast action and on the general update give
// the same values; all drivers disconnected resolves to 'Z' unless the
// signal is of register kind.
TEST_F(SignalUpdateTest, StdLogicResolutionOnEveryAction)
{
    const resolve_case cases[] = {
        {"fast", FLAG_IGNORE_ACTIVITY, "1Z"},
        {"general", FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, "1Z"},
        {"register, fast", FLAG_IGNORE_ACTIVITY | FLAG_IS_REGISTER, "11"},
        {"register, general", FLAG_USES_LAST_EVENT | FLAG_IS_REGISTER, "11"},
    };
    for (const resolve_case &c : cases) {
        SetUp();
        signal_rec *s = kit_byte_signal(kit_std_logic_type(), (uint16_t)(c.flags | FLAG_BRF_1164), STD_U);
        kit_resolve(s, resolve_max);
        driver_rec *a = kit_driver(s);
        driver_rec *b = kit_driver(s);
        *(uint8_t *)b->driving_value = STD_Z;
        b->current->inline_value = STD_Z;
        std::vector<kit_event> *seen = kit_watch(s);
        kit_finish();
        kit_at(5, set_one, a);
        kit_at(8, disconnect, a);
        kit_at(8, disconnect, b);
        EXPECT_EQ(kit_run_until(20), 0u);
        std::string values;
        for (const kit_event &e : *seen)
            if (e.time > 0)
                values += e.value;
        if (c.expected[1] == '1')
            EXPECT_EQ(values, "1") << c.what;
        else
            EXPECT_EQ(values, c.expected) << c.what;
        EXPECT_EQ(*(uint8_t *)s->value, (uint8_t)(c.expected[1] == 'Z' ? STD_Z : STD_1)) << c.what;
    }
}

// Inertial pulse rejection through a whole run: a pulse shorter than the
// delay vanishes; the watcher sees the events at their times and deltas.
TEST_F(SignalUpdateTest, RunDeliversEventsAtTheirTimes)
{
    for (uint16_t flags : {(uint16_t)FLAG_IGNORE_ACTIVITY, (uint16_t)0, (uint16_t)FLAG_USES_LAST_EVENT}) {
        SetUp();
        signal_rec *s = kit_byte_signal(kit_std_logic_type(), flags, STD_0);
        driver_rec *d = kit_driver(s);
        std::vector<kit_event> *seen = kit_watch(s);
        kit_finish();
        seen->clear();
        kit_at(1, set_zero_later, d);   // no change: 0 at 11
        kit_at(2, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 10, 0, DRIVE_INERTIAL, 0, 0); }, d);
        kit_at(5, [](void *p) { tarok_drive_char((driver_rec *)p, STD_0, 10, 0, DRIVE_INERTIAL, 0, 0); }, d);
        kit_at(20, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
        kit_at(30, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_H); }, d);
        EXPECT_EQ(kit_run_until(40), 0u);
        std::vector<kit_event> expected = {{20, 1, "1"}, {30, 1, "H"}};
        EXPECT_EQ(*seen, expected) << action_of(s);
    }
}

// An event on an actual passes its value down an in port through the
// conversion; the formal fires as an event only when the converted value
// changes ('1' to 'H' converts to 1 both times), and is active at each.
TEST_F(SignalUpdateTest, InPortConversionFiresTheFormal)
{
    signal_rec *actual = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
    signal_rec *formal = kit_byte_signal(kit_bit_type(), 0, 0);
    kit_connect_in(actual, formal, [](const type_desc *, const void *v, uint8_t *r) {
        uint8_t c = *(const uint8_t *)v;
        *r = (c == STD_1 || c == STD_H) ? 1 : 0;
    });
    driver_rec *d = kit_driver(actual);
    std::vector<kit_event> *seen = kit_watch(formal);
    std::vector<kit_event> *active = kit_watch(formal, 1);
    kit_finish();
    seen->clear();
    active->clear();
    kit_at(5, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_1); }, d);
    kit_at(10, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_H); }, d);
    kit_at(15, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_L); }, d);
    EXPECT_EQ(kit_run_until(20), 0u);
    std::vector<kit_event> expected = {{5, 1, "1"}, {15, 1, "0"}};
    EXPECT_EQ(*seen, expected);
    expected = {{5, 1, "1"}, {10, 1, "1"}, {15, 1, "0"}};
    EXPECT_EQ(*active, expected);
    EXPECT_EQ(action_of(actual), "qvksGEN_SIGNAL");
}

// An out port: the formal's driver drives the actual from below.
TEST_F(SignalUpdateTest, OutPortDrivesTheActual)
{
    signal_rec *actual = kit_byte_signal(kit_std_logic_type(), 0, STD_U);
    signal_rec *formal = kit_byte_signal(kit_std_logic_type(), 0, STD_U);
    kit_connect_out(actual, formal, nullptr);
    driver_rec *d = kit_driver(formal);
    std::vector<kit_event> *seen = kit_watch(actual);
    kit_finish();
    seen->clear();
    kit_at(3, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 2, 0, DRIVE_TRANSPORT, 0, 0); }, d);
    EXPECT_EQ(kit_run_until(10), 0u);
    std::vector<kit_event> expected = {{5, 0, "1"}};
    EXPECT_EQ(*seen, expected);
}

// A deposit takes effect at once and lasts until the drivers update the
// signal again; a freeze holds against them.
TEST_F(SignalUpdateTest, DepositAndFreeze)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    driver_rec *d = kit_driver(s);
    std::vector<kit_event> *seen = kit_watch(s);
    kit_finish();
    seen->clear();
    *(uint8_t *)s->value = STD_X;
    signal_deposit_update(s);
    EXPECT_EQ(s->last_event.delta, delta_count);
    EXPECT_EQ(signal_update_list, automata->null_signal);
    EXPECT_EQ(*(uint8_t *)s->last_value, STD_0);
    kit_at(5, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_1); }, d);
    EXPECT_EQ(kit_run_until(6), 0u);
    EXPECT_EQ(*(uint8_t *)s->value, STD_1);

    *(uint8_t *)s->value = STD_W;
    signal_freeze_update(s);
    kit_at(8, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_0); }, d);
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(*(uint8_t *)s->value, STD_W);
    ASSERT_GE(seen->size(), 3u);
    EXPECT_EQ(seen->back().value, "W");
}

// The last-active and last-event bookkeeping of the attribute action.
TEST_F(SignalUpdateTest, AttributeActionKeepsTimes)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
    driver_rec *d = kit_driver(s);
    kit_finish();
    ASSERT_EQ(action_of(s), "qvksBYTE_ATTRIB");
    kit_at(5, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_1); }, d);
    kit_at(9, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_1); }, d);
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(t64(s->last_event.time), 5);
    EXPECT_EQ(t64(s->last_active.time), 9);
    EXPECT_EQ(*(uint8_t *)s->last_value, STD_0);
}

// After warm-up, assignments and updates take nothing more from the pool.
TEST_F(SignalUpdateTest, NoPoolGrowthAfterWarmUp)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    driver_rec *d = kit_driver(s);
    int32_t zero = 0;
    signal_rec *w = kit_signal(kit_integer_type(), 0, &zero);
    driver_rec *wd = kit_driver(w);
    kit_finish();
    struct pair {
        driver_rec *byte, *word;
    } p = {d, wd};
    auto toggle = [](void *a) {
        pair *q = (pair *)a;
        uint8_t v = *(uint8_t *)q->byte->driving_value == STD_0 ? STD_1 : STD_0;
        tarok_drive_char(q->byte, v, 3, 0, DRIVE_INERTIAL, 0, 0);
        tarok_drive_int32(q->word, (uint32_t)t64(now), 3, 0, DRIVE_TRANSPORT, 0, 0);
    };
    for (int t = 1; t < 20; t++)
        kit_at(t * 10, toggle, &p);
    EXPECT_EQ(kit_run_until(100), 0u);
    waveform_pool_counts warm = waveform_pool_taken;
    EXPECT_EQ(kit_run_until(200), 0u);
    EXPECT_EQ(waveform_pool_taken.elements, warm.elements);
    EXPECT_EQ(waveform_pool_taken.blocks, warm.blocks);
    EXPECT_EQ(*(int32_t *)w->value, 190);
}

// Integer, time and real signals with one driver: an event exactly when a
// byte of the value differs (the high word of an 8-byte value, the sign of
// a real zero), the value before kept as the last value, every
// transaction stamped active; a watcher runs once per event.
TEST_F(SignalUpdateTest, WordScalarsChangeOnAnyDifferingByte)
{
    static type_desc time_td;
    time_td = *kit_integer_type();
    time_td.kind = TD_TIME;
    time_td.size = 8;
    struct row {
        const char *name;
        const type_desc *type;
        uint64_t before, after;
        bool event;
        signal_rec *signal = nullptr;
        driver_rec *driver = nullptr;
        std::vector<kit_event> *seen = nullptr;
        signal_stamp last_event = {};
    };
    static row rows[] = {
        {"integer kept", kit_integer_type(), 5, 5, false},
        {"integer changed", kit_integer_type(), 5, 0xFFFFFFFA, true},
        {"time kept", &time_td, 0x100000005ull, 0x100000005ull, false},
        {"time high word", &time_td, 0x100000005ull, 0x200000005ull, true},
        {"time low word", &time_td, 0x100000005ull, 0x100000006ull, true},
        {"top bit only (a real zero's sign)", &time_td, 0, 0x8000000000000000ull, true},
    };
    for (row &r : rows) {
        r.signal = kit_signal(r.type, 0, &r.before);
        r.driver = kit_driver(r.signal);
        r.seen = kit_watch(r.signal);
    }
    kit_finish();
    for (row &r : rows) {
        ASSERT_EQ(action_of(r.signal), "qvksGEN_SIGNAL") << r.name;
        r.seen->clear();
        r.last_event = r.signal->last_event;
    }
    kit_at(3, [](void *) {
        for (row &r : rows) {
            if (r.type->size == 4)
                drive_int32_zero_delay(r.driver, (uint32_t)r.after);
            else
                drive_int64_zero_delay(r.driver, (uint32_t)r.after, (uint32_t)(r.after >> 32));
        }
    }, nullptr);
    EXPECT_EQ(kit_run_until(5), 0u);
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        size_t n = (size_t)r.type->size;
        uint64_t value = 0, last = 0, driving = 0;
        memcpy(&value, r.signal->value, n);
        memcpy(&driving, r.signal->driving_value, n);
        memcpy(&last, r.signal->last_value, n);
        EXPECT_EQ(value, r.after);
        EXPECT_EQ(driving, r.after);
        EXPECT_EQ(t64(r.signal->last_active.time), 3);
        if (r.event) {
            EXPECT_EQ(last, r.before);
            EXPECT_EQ(t64(r.signal->last_event.time), 3);
            EXPECT_EQ(r.seen->size(), 1u);
        } else {
            EXPECT_EQ(t64(r.signal->last_event.time), t64(r.last_event.time));
            EXPECT_EQ(r.seen->size(), 0u);
        }
    }
}

// A delayed assignment with delay 0 takes effect in the next delta.
TEST_F(SignalUpdateTest, DelayZeroIsTheNextDelta)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    driver_rec *d = kit_driver(s);
    std::vector<kit_event> *seen = kit_watch(s);
    kit_finish();
    seen->clear();
    kit_at(4, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 0, 0, DRIVE_TRANSPORT, 0, 0); }, d);
    EXPECT_EQ(kit_run_until(5), 0u);
    std::vector<kit_event> expected = {{4, 1, "1"}};
    EXPECT_EQ(*seen, expected);
}

// Resolution functions in the generated code's convention: an array
// argument comes as (type descriptor, values), the result as the return
// word. The kernel calls them itself, without hooks set by a program.
uint32_t generated_resolve_1164(uint32_t type_word, uint32_t values_word)
{
    const type_desc *t = (const type_desc *)(uintptr_t)type_word;
    const uint8_t *v = (const uint8_t *)(uintptr_t)values_word;
    uint8_t r = STD_Z;
    for (int32_t i = 0; i < t->size; i++)
        r = std_logic_resolve(r, v[i]);
    return r;
}
uint32_t generated_resolve_sum(uint32_t type_word, uint32_t values_word)
{
    const type_desc *t = (const type_desc *)(uintptr_t)type_word;
    const int32_t *v = (const int32_t *)(uintptr_t)values_word;
    int32_t sum = 0;
    for (int32_t i = 0; i < t->size / 4; i++)
        sum += v[i];
    return (uint32_t)sum;
}

TEST_F(SignalUpdateTest, GeneratedResolutionFunctionsResolveByDefault)
{
    signal_rec *bit = kit_byte_signal(kit_std_logic_type(), FLAG_USES_LAST_VALUE, STD_0);
    bit->resolution_function = (void *)generated_resolve_1164;
    driver_rec *b1 = kit_driver(bit);
    kit_driver(bit);
    int32_t zero = 0;
    signal_rec *word = kit_signal(kit_integer_type(), 0, &zero);
    word->resolution_function = (void *)generated_resolve_sum;
    driver_rec *w1 = kit_driver(word);
    driver_rec *w2 = kit_driver(word);
    std::vector<kit_event> *bits = kit_watch(bit);
    std::vector<kit_event> *words = kit_watch(word);
    kit_finish();
    signal_update_hooks_reset();   // the kernel's own calls, not the kit's
    bits->clear();
    words->clear();
    kit_at(2, [](void *p) { drive_char_zero_delay((driver_rec *)p, STD_1); }, b1);
    kit_at(2, [](void *p) { drive_int32_zero_delay((driver_rec *)p, 40); }, w1);
    kit_at(3, [](void *p) { drive_int32_zero_delay((driver_rec *)p, 2); }, w2);
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(take_messages(), "");
    // '1' against the other driver's '0' resolves to 'X'.
    std::vector<kit_event> expected_bits = {{2, 1, "X"}};
    EXPECT_EQ(*bits, expected_bits);
    std::vector<kit_event> expected_words = {{2, 1, "40"}, {3, 1, "42"}};
    EXPECT_EQ(*words, expected_words);
    EXPECT_EQ(in_foreign_code, 0);
}

// The shadow signal of an unconnected inout port calls the routine held in
// its connection record with the user data beside it, as foreign code, and
// fires nothing.
void *io_active_data;
int io_active_calls;
uint8_t io_active_foreign;
void io_active_callback(void *data)
{
    io_active_data = data;
    io_active_calls++;
    io_active_foreign = in_foreign_code;
}

TEST_F(SignalUpdateTest, JustCallFuncCallsTheRoutineWithItsData)
{
    signal_rec *shadow = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
    std::vector<kit_event> *seen = kit_watch(shadow, 1);
    static signal_connection record = {};
    record.conversion = (void *)io_active_callback;
    record.frame = (void *)0x1234;
    shadow->connections = &record;
    kit_finish();
    signal_update_hooks_reset();   // the kernel's own calls, not the kit's
    shadow->update_action = action_address(ACT_qvksJUST_CALL_FUNC);
    seen->clear();
    io_active_calls = 0;
    io_active_data = nullptr;
    kit_at(3, [](void *p) { queue_signal_update((signal_rec *)p); }, shadow);
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(io_active_calls, 1);
    EXPECT_EQ(io_active_data, (void *)0x1234);
    EXPECT_EQ(io_active_foreign, 1);
    EXPECT_EQ(in_foreign_code, 0);
    EXPECT_EQ(shadow->update_link, nullptr);
    EXPECT_TRUE(seen->empty());
}

struct logged {
    uint32_t item;
    int32_t word;
    uint8_t value;
};
std::vector<logged> log_calls;

// An atomic array logs exactly its changed bytes when its archive trigger's
// log word is not negative (0 is a logged object); a negative word logs
// nothing. Both its update action and a deposit follow the rule.
TEST_F(SignalUpdateTest, AtomicArrayLogsChangedBytes)
{
    for (int32_t word : {0, 3, -1}) {
        SetUp();
        signal_update_hooks.log_value_change = [](uint32_t item, int32_t w, const void *v,
                                                  const type_desc *) {
            log_calls.push_back({item, w, *(const uint8_t *)v});
        };
        log_calls.clear();
        const type_desc *vec = kit_std_logic_vector(3);
        signal_rec *s = kit_signal(vec, FLAG_IS_ATOMIC, nullptr);
        driver_rec *d = kit_driver(s);
        trigger_rec *t = get_trigger_of_kind(&s->event_chain, ACT_qvktATOMIC_ARCHIVE,
                                             ARCHIVE_TRIGGER_SIZE);
        t->data = (void *)(uintptr_t)100;                   // first item number
        ((int32_t *)&t->data)[1] = word;                   // log word
        std::vector<kit_event> *seen = kit_watch(s);
        kit_finish();
        ASSERT_EQ(action_of(s), "qvksATOMIC_ARRAY");
        seen->clear();
        kit_at(2, [](void *p) {
            const uint8_t v[3] = {0, STD_1, 0};
            drive_atomic_signal((driver_rec *)p, ((driver_rec *)p)->signal->type, v);
        }, d);
        EXPECT_EQ(kit_run_until(3), 0u);
        ASSERT_EQ(seen->size(), 1u) << word;
        EXPECT_EQ(seen->front().value, "U1U");
        if (word < 0) {
            EXPECT_TRUE(log_calls.empty());
        } else {
            ASSERT_EQ(log_calls.size(), 1u) << word;
            EXPECT_EQ(log_calls[0].item, 101u);
            EXPECT_EQ(log_calls[0].word, word);
            EXPECT_EQ(log_calls[0].value, STD_1);
        }
        // A deposit on another such array logs the bytes that differ from
        // its driving value.
        log_calls.clear();
        signal_rec *other = kit_signal(vec, FLAG_IS_ATOMIC, nullptr);
        trigger_rec *ot = get_trigger_of_kind(&other->event_chain, ACT_qvktATOMIC_ARCHIVE,
                                              ARCHIVE_TRIGGER_SIZE);
        ot->data = (void *)(uintptr_t)200;
        ((int32_t *)&ot->data)[1] = word;
        ((uint8_t *)other->value)[2] = STD_H;
        signal_deposit_update(other);
        ASSERT_EQ(log_calls.size(), word < 0 ? 0u : 1u) << word;
        if (word >= 0) {
            EXPECT_EQ(log_calls[0].item, 202u);
        }
        EXPECT_EQ(kit_value_text(vec, other->driving_value), "UUH");
        EXPECT_EQ(kit_value_text(vec, other->last_value), "UUU");
    }
}

// Reselection: the signal and its port sources lose the ignore-activity
// mark, its drivers their elide byte, and a driver's fast lookup owner
// turns into its general form.
TEST_F(SignalUpdateTest, ReselectClearsIgnoreActivity)
{
    signal_rec *top = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    signal_rec *low = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    kit_connect_out(top, low, nullptr);
    driver_rec *d = kit_driver(top);
    EvalActTable *table = new_eval_act_table(16, "fast lookup", 0);
    table->fast_form = 1;
    static process_rec *owner;
    owner = make_process(table->table, [](void *) {}, nullptr);
    d->owner = owner;
    static int general_forms;
    general_forms = 0;
    signal_update_hooks.lookup_use_general_form = [](process_rec *p) {
        EXPECT_EQ(p, owner);
        general_forms++;
    };
    choose_signal_update_action(top);
    EXPECT_EQ(general_forms, 1);   // behind qvksGEN_SIGNAL (port sources)
    EXPECT_EQ(d->elide, FLAG_IGNORE_ACTIVITY);
    signal_reselect_update(top);
    EXPECT_FALSE(top->flags & FLAG_IGNORE_ACTIVITY);
    EXPECT_FALSE(low->flags & FLAG_IGNORE_ACTIVITY);
    EXPECT_EQ(d->elide, 0);
    EXPECT_EQ(general_forms, 2);
}

// One update phase over a list in which integer and std_logic signals on
// their fast actions alternate, each with a case of its own: an event
// with a watcher, an event with nothing on the chain, an update with the
// value unchanged and a disconnected driver (also one whose driving
// buffer holds another value, which a null transaction leaves where it
// is). Every signal is taken off
// the list, the values and driving buffers follow exactly the events, and
// only the watched events run a chain, at the delta after the drive.
TEST_F(SignalUpdateTest, FastUpdateRunsKeepEverySignalsCase)
{
    enum kind { WATCHED, UNWATCHED, SAME, DISCONNECTED, DISCONNECTED_OTHER };
    struct row {
        const char *name;
        bool word;
        kind what;
        signal_rec *signal = nullptr;
        driver_rec *driver = nullptr;
        std::vector<kit_event> *seen = nullptr;
    };
    static row rows[] = {
        {"integer watched", true, WATCHED},   {"integer unwatched", true, UNWATCHED},
        {"std_logic watched", false, WATCHED}, {"integer same", true, SAME},
        {"integer disconnected", true, DISCONNECTED}, {"std_logic unwatched", false, UNWATCHED},
        {"std_logic same", false, SAME},        {"std_logic disconnected", false, DISCONNECTED},
        {"integer unwatched 2", true, UNWATCHED},
        {"integer disconnected, another value held", true, DISCONNECTED_OTHER},
        {"std_logic disconnected, another value held", false, DISCONNECTED_OTHER},
    };
    const int32_t initial = 5;
    for (row &r : rows) {
        r.signal = r.word ? kit_signal(kit_integer_type(), FLAG_IGNORE_ACTIVITY, &initial)
                          : kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
        r.driver = kit_driver(r.signal);
        if (r.what == WATCHED)
            r.seen = kit_watch(r.signal);
    }
    kit_finish();
    for (row &r : rows) {
        ASSERT_EQ(action_of(r.signal), r.word ? "qvksINT_ETRIGGER" : "qvksBYTE_ETRIGGER") << r.name;
        r.driver->elide = 0;   // so that an assignment of the same value is queued
        if (r.seen)
            r.seen->clear();
    }
    kit_at(3, [](void *) {
        for (row &r : rows) {
            if (r.what == DISCONNECTED_OTHER) {
                if (r.word) {
                    int32_t nine = 9;
                    memcpy(r.driver->driving_value, &nine, 4);
                } else {
                    *(uint8_t *)r.driver->driving_value = STD_1;
                }
            }
            if (r.what == DISCONNECTED || r.what == DISCONNECTED_OTHER)
                r.word ? drive_int32_null_zero_delay(r.driver) : drive_char_null_zero_delay(r.driver);
            else if (r.word)
                drive_int32_zero_delay(r.driver, r.what == SAME ? 5 : 9);
            else
                drive_char_zero_delay(r.driver, r.what == SAME ? STD_0 : STD_1);
        }
    }, nullptr);
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(signal_update_list, automata->signal_sentinel);
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bool event = r.what == WATCHED || r.what == UNWATCHED;
        EXPECT_EQ(r.signal->update_link, nullptr);
        if (r.word) {
            int32_t value, driving;
            memcpy(&value, r.signal->value, 4);
            memcpy(&driving, r.signal->driving_value, 4);
            EXPECT_EQ(value, event ? 9 : 5);
            EXPECT_EQ(driving, event ? 9 : 5);
        } else {
            EXPECT_EQ(*(uint8_t *)r.signal->value, event ? STD_1 : STD_0);
            EXPECT_EQ(*(uint8_t *)r.signal->driving_value, event ? STD_1 : STD_0);
        }
        if (r.seen) {
            int32_t nine = 9;
            std::string text = r.word ? kit_value_text(kit_integer_type(), &nine) : "1";
            std::vector<kit_event> expected = {{3, 1, text}};
            EXPECT_EQ(*r.seen, expected);
        }
    }
}

}   // namespace
