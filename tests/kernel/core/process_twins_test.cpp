// The twins of the GHDL testbench in twins/process_twins.vhd: the same
// concurrent assignments made through the creation built-ins on kit
// signals give the same event lists as the stored GHDL output. Then the
// priority-encoder and conditional processes' own cases.
#include "core_fixture.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/priority_process.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/ssa_process.h"
#include "lookup_fakes.h"

namespace {

using times = std::vector<std::pair<int64_t, std::string>>;

// Pairs a driver with the value it is to take, so that both can travel to a scheduled callback
// through a single pointer.
struct drive_step {
    driver_rec *driver;
    uint8_t value;
};

// Schedules one scalar drive for a simulation time. Nothing is driven during the call itself; the
// tests queue their whole stimulus this way and then let kit_run_until play it.
void at(int64_t time, driver_rec *d, uint8_t value)
{
    // The step has to outlive this call, because the callback reads it later, while the simulation
    // runs. A local variable would be gone by then.
    drive_step *s = (drive_step *)core_nofree_alloc(sizeof(drive_step));
    *s = {d, value};
    // The lambda captures nothing, so whatever it needs must arrive through p.
    kit_at(time, [](void *p) {
        const drive_step *st = (const drive_step *)p;
        tarok_drive_char(st->driver, st->value, 0, 0, DRIVE_INERTIAL, 0, 0);
    }, s);
}

uint8_t and2(const uint8_t *c) { return fake_and(c, 2); }
// The 2 agrees with the two bytes that and2 reads and with the two input signals given wherever
// this table is used. A gate with another number of inputs needs its own table and function.
const fake_row_table AND2 = {0, 2, and2};

// The stored GHDL events of one signal, in order.
times golden(const std::string &name)
{
    // The file is read as whitespace-separated triples of signal name, time and value.
    std::ifstream in(TVR_TEST_DATA "/process_twins.golden");
    // EXPECT is used because ASSERT can't appear in a function that returns a value. If the file
    // can't be opened, the loop reads nothing and the list comes back empty.
    EXPECT_TRUE(in.good());
    times out;
    std::string n, value;
    int64_t t;
    // Reading stops at the end of the file or at the first triple that doesn't parse, such as one
    // with a non-numeric time, so a malformed entry also hides everything after it. A name that
    // doesn't occur gives an empty list, not an error.
    while (in >> n >> t >> value)
        if (n == name)
            out.push_back({t, value});
    return out;
}

// Gives each test a freshly reset kit with the lookup fakes installed. Some tests also call SetUp
// and TearDown themselves to run several independent simulations in one body.
class SpecialProcessTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        install_lookup_fakes();
    }
    // Undoes SetUp in reverse order: the kit is reset while the core fixture is still up.
    void TearDown() override
    {
        kit_reset();
        CoreTest::TearDown();
    }
    signal_rec *sl(uint8_t v) { return kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, v); }
};

// Widens a constant to pointer size, because the value slot of a priority-encoder condition holds
// either a constant or a signal pointer. The flag just before the slot tells which: 1 for a
// constant, 0 for a signal.
void *byte_word(uint8_t v) { return (void *)(uintptr_t)v; }

// q <= '0' when rst = '1' else d when clk'event and clk = '1': the reset
// level first (bit number 1), the clock edge second (bit number 0).
process_rec *flip_flop(const char *name, signal_rec *q, signal_rec *qn, signal_rec *rst,
                       signal_rec *clk, signal_rec *d)
{
    // The 2 is the number of conditions, and seven arguments follow for each: edge flag, signal,
    // compared value, bit number, constant flag, value and a closing 0. They go through a variable
    // argument list, where the compiler converts nothing to the expected type, so the casts and
    // the u suffixes matter.
    return init_char_priority_encoder(1, name, 0, 0, 1, STD_U, STD_U, q, qn, 0, 0, 2,
                                      /* level */ 0u, rst, (uint32_t)STD_1, 1u, 1u, byte_word(STD_0), 0u,
                                      /* edge */ 1u, clk, (uint32_t)STD_1, 0u, 0u, (void *)d, 0u);
}

// Each creation built-in records its process's source line, in file 0 of
// the unit, through the process hooks; a process made outside any region
// has no unit to record it in.
std::vector<std::pair<process_rec *, uint32_t>> recorded_lines;
// Its address serves as a non-null region; the value is never read.
int fake_region;

TEST_F(SpecialProcessTest, CreationBuiltinsRecordTheirSourceLine)
{
    recorded_lines.clear();
    // Linking does nothing here, since the test looks only at what region_add_process is given.
    process_hooks.region_link_process = [](process_rec *, void *) {};
    process_hooks.region_add_process = [](process_rec *p, uint32_t line, uint32_t file) -> process_location * {
        EXPECT_EQ(file, 0u);
        recorded_lines.push_back({p, line});
        return nullptr;
    };
    const type_desc *V = kit_std_logic_vector(2);
    static const uint8_t uu[2] = {STD_U, STD_U}, v01[2] = {STD_0, STD_1}, v10[2] = {STD_1, STD_0};
    signal_rec *a = sl(STD_0), *b = sl(STD_0), *c = sl(STD_0);
    // One creation built-in under test. The common signature of make hides the different argument
    // lists, so that a single loop can run the same checks on all of them.
    struct creation {
        const char *slot;
        uint32_t line;
        process_rec *(*make)(uint32_t line, signal_rec *a, signal_rec *b, signal_rec *target);
    };
    const creation cases[] = {
        {"309", 12,
         [](uint32_t line, signal_rec *a, signal_rec *b, signal_rec *y) {
             return init_char_priority_encoder(line, "pe", 0, 0, 1, STD_U, STD_U, y, nullptr, 0, 0, 1, 0u, a,
                                               (uint32_t)STD_1, 0u, 0u, (void *)b, 0u);
         }},
        {"310", 13,
         [](uint32_t line, signal_rec *a, signal_rec *b, signal_rec *y) {
             return init_char_if_else_process(line, "ie", 0, 0, 0, 0, 1, STD_U, y, a, nullptr, STD_1, 0, STD_1,
                                              nullptr, 1, 0, b);
         }},
        {"330", 14,
         [](uint32_t line, signal_rec *a, signal_rec *b, signal_rec *y) {
             return init_1164_custom_lookup(line, "lk", 0, 0, 1, nullptr, 0, STD_U, y, &AND2, 2, a, b);
         }},
        {"333", 15,
         [](uint32_t line, signal_rec *a, signal_rec *, signal_rec *y) {
             return init_sig_assign_char(line, "sa", 0, 0, 1, nullptr, 0, STD_U, y, a);
         }},
    };
    for (const creation &k : cases) {
        SCOPED_TRACE(k.slot);
        // Outside a region: nothing recorded.
        process_hooks.current_region = []() -> void * { return nullptr; };
        recorded_lines.clear();
        // Each creation gets a new target, so the processes made in this loop never share one,
        // while a and b are reused as inputs.
        ASSERT_NE(k.make(k.line, a, b, sl(STD_U)), nullptr);
        EXPECT_TRUE(recorded_lines.empty());
        process_hooks.current_region = []() -> void * { return &fake_region; };
        process_rec *p = k.make(k.line, a, b, sl(STD_U));
        // This is an ASSERT because the next lines index element 0, which doesn't exist if nothing
        // was recorded.
        ASSERT_EQ(recorded_lines.size(), 1u);
        EXPECT_EQ(recorded_lines[0].first, p);
        EXPECT_EQ(recorded_lines[0].second, k.line);
    }
    // Slot 311, whose arguments differ in shape.
    SCOPED_TRACE("311");
    // The current_region hook set in the last pass of the loop still returns the fake region, so
    // this creation is recorded too.
    recorded_lines.clear();
    signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY | FLAG_IS_ATOMIC, uu);
    process_rec *p = init_atomic_char_if_else_process(16, "v", c, CHAR_ARRAY_WHOLE | CHAR_ARRAY_CONSTANT, v, V, uu,
                                                      (uint32_t)STD_1, V, v01, V, v10);
    ASSERT_EQ(recorded_lines.size(), 1u);
    EXPECT_EQ(recorded_lines[0].first, p);
    EXPECT_EQ(recorded_lines[0].second, 16u);
}

TEST_F(SpecialProcessTest, TwinsGiveGhdlEvents)
{
    // Gates: y2 <= a and b after 2 ns; y0 <= a and b; yc clocked by ck.
    signal_rec *a = sl(STD_0), *b = sl(STD_0), *ck = sl(STD_0);
    signal_rec *y2 = sl(STD_U), *y0 = sl(STD_U), *yc = sl(STD_0);
    driver_rec *da = kit_driver(a), *db = kit_driver(b), *dck = kit_driver(ck);
    process_rec *p2 = init_1164_custom_lookup(1, "y2", 2, 0, 1, nullptr, 0, STD_U, y2, &AND2, 2, a, b);
    process_rec *p0 = init_1164_custom_lookup(1, "y0", 0, 0, 1, nullptr, 0, STD_U, y0, &AND2, 2, a, b);
    // Unlike the two gates above, this one is given a clock signal and the value STD_1, so it
    // takes a and b when ck rises: at 4, when both are '1', and at 23, when a is '0'.
    init_1164_custom_lookup(1, "yc", 0, 0, 0, ck, STD_1, STD_0, yc, &AND2, 2, a, b);
    EXPECT_TRUE(lookup_is_fast(p2));
    EXPECT_TRUE(lookup_is_fast(p0));
    // The low pulse on b from 10 to 11 is shorter than the 2 ns delay of y2, so inertial delay
    // swallows it there, while y0 shows both edges. In the same way the changes of a at 20, 21 and
    // 22 replace one another in y2 before any matures, and only the last gets through, at 24.
    for (auto [time, driver, value] : std::vector<std::tuple<int64_t, driver_rec *, uint8_t>>{
             {1, da, STD_1}, {3, db, STD_1}, {4, dck, STD_1}, {10, db, STD_0}, {11, db, STD_1},
             {12, dck, STD_0}, {20, da, STD_0}, {21, da, STD_X}, {22, da, STD_0}, {23, dck, STD_1}})
        at(time, driver, value);

    // Flip-flops, one with a complemented second target.
    signal_rec *rst = sl(STD_1), *d = sl(STD_0), *clk = sl(STD_0);
    signal_rec *q = sl(STD_U), *q2 = sl(STD_U), *qn = sl(STD_U);
    driver_rec *drst = kit_driver(rst), *dd = kit_driver(d), *dclk = kit_driver(clk);
    flip_flop("q", q, nullptr, rst, clk, d);
    flip_flop("q2", q2, qn, rst, clk, d);
    // The clock edge at 2 comes while reset is still '1' and must not load d. After reset falls at
    // 5, the edges at 8, 12 and 15 load '1', '0' and '1', and reset at 16 forces '0' without a
    // clock edge.
    for (auto [time, driver, value] : std::vector<std::tuple<int64_t, driver_rec *, uint8_t>>{
             {2, dclk, STD_1}, {4, dclk, STD_0}, {5, drst, STD_0}, {6, dd, STD_1}, {8, dclk, STD_1},
             {10, dclk, STD_0}, {11, dd, STD_0}, {12, dclk, STD_1}, {13, dd, STD_1},
             {14, dclk, STD_0}, {15, dclk, STD_1}, {16, drst, STD_1}})
        at(time, driver, value);

    // yi <= ia when s = t else ib after 3 ns.
    signal_rec *s = sl(STD_0), *t = sl(STD_0), *ia = sl(STD_0), *ib = sl(STD_1), *yi = sl(STD_U);
    driver_rec *ds = kit_driver(s), *dt = kit_driver(t), *dia = kit_driver(ia), *dib = kit_driver(ib);
    // After the two condition signals and the constant slot come two groups of three, one for each
    // branch: signal flag, constant, signal. A flag of 1 takes the value from the signal, so both
    // branches follow their inputs here.
    init_char_if_else_process(1, "yi", 0, 0, 3, 0, 1, STD_U, yi, s, t, 0, 1, 0, ia, 1, 0, ib);
    // When s leaves t at 2, ib arrives at 5. The mismatch at 8 would mature at 11 but is dropped
    // when s and t agree again at 9. At 14 they part once more, and the change of ib at 15
    // restarts the wait, so '0' arrives at 18.
    for (auto [time, driver, value] : std::vector<std::tuple<int64_t, driver_rec *, uint8_t>>{
             {2, dt, STD_1}, {6, ds, STD_1}, {8, ds, STD_0}, {9, ds, STD_1}, {12, dia, STD_1},
             {14, dt, STD_0}, {15, dib, STD_0}})
        at(time, driver, value);

    // v <= "01" when c = '1' else "10", v driven whole.
    const type_desc *V = kit_std_logic_vector(2);
    static const uint8_t uu[2] = {STD_U, STD_U}, v01[2] = {STD_0, STD_1}, v10[2] = {STD_1, STD_0};
    signal_rec *c = sl(STD_0);
    signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY | FLAG_IS_ATOMIC, uu);
    driver_rec *dc = kit_driver(c);
    init_atomic_char_if_else_process(
        1, "v", c, CHAR_ARRAY_WHOLE | CHAR_ARRAY_CONSTANT | CHAR_ARRAY_INITIAL, v, V, uu,
        (uint32_t)STD_1, V, v01, V, v10);
    at(3, dc, STD_1);
    at(5, dc, STD_0);
    // 'H' is not equal to '1' in a plain std_logic comparison, so the else value stays selected
    // and v has no event at 7.
    at(7, dc, STD_H);

    std::map<std::string, std::vector<kit_event> *> watched;
    for (auto [name, sig] : std::vector<std::pair<const char *, signal_rec *>>{
             {"y2", y2}, {"y0", y0}, {"yc", yc}, {"q", q}, {"q2", q2}, {"qn", qn}, {"yi", yi}, {"v", v}})
        watched[name] = kit_watch(sig);
    // The scalar targets are also logged through archive triggers, which
    // see every event as it happens.
    static std::map<int32_t, times> logged;
    logged.clear();
    signal_update_hooks.log_value_change = [](uint32_t, int32_t index, const void *value, const type_desc *) {
        logged[index].push_back({t64(now), kit_value_text(kit_std_logic_type(), value)});
    };
    // The array target v is left out because the hook formats each value as a single std_logic.
    const std::pair<const char *, signal_rec *> archived[] = {
        {"y2", y2}, {"y0", y0}, {"yc", yc}, {"q", q}, {"q2", q2}, {"qn", qn}, {"yi", yi}};
    for (int32_t i = 0; i < (int32_t)std::size(archived); i++) {
        archive_trigger *t = (archive_trigger *)get_trigger_of_kind(&archived[i].second->event_chain,
                                                                    ACT_qvktARCHIVE, ARCHIVE_TRIGGER_SIZE);
        // The index must be the position in archived, since the final loop compares logged[i] with
        // the stored events of archived[i].
        t->log_index = i;
        t->object = archived[i].second;
    }
    kit_finish();
    // The end time leaves room for the last delayed values: the final stimulus is at 23 and the
    // longest delay is 3.
    EXPECT_EQ(kit_run_until(40), 0u);
    for (auto &[name, events] : watched) {
        SCOPED_TRACE(name);
        EXPECT_EQ(kit_times(*events), golden(name));
    }
    for (int32_t i = 0; i < (int32_t)std::size(archived); i++) {
        SCOPED_TRACE(archived[i].first);
        // A target that logged nothing yields an empty list here, which fails the comparison if
        // stored events exist for it.
        EXPECT_EQ(logged[i], golden(archived[i].first));
    }
}

TEST_F(SpecialProcessTest, PriorityEncoderWithMoreThanFourConditionsIsRefused)
{
    signal_rec *q = sl(STD_U), *x = sl(STD_0);
    // The five conditions carry bit numbers 4 down to 0, one more than the four bits that the
    // action word has for them.
    process_rec *p = init_char_priority_encoder(
        1, "wide", 0, 0, 1, STD_U, STD_U, q, nullptr, 0, 0, 5,
        0u, x, 1u, 4u, 1u, byte_word(STD_0), 0u, 0u, x, 1u, 3u, 1u, byte_word(STD_0), 0u,
        0u, x, 1u, 2u, 1u, byte_word(STD_0), 0u, 0u, x, 1u, 1u, 1u, byte_word(STD_0), 0u,
        0u, x, 1u, 0u, 1u, byte_word(STD_0), 0u);
    EXPECT_EQ(p, nullptr);
    EXPECT_NE(take_messages().find("wide has 5 conditions; at most 4"), std::string::npos);
    // A refused creation must leave nothing behind: no driver on the target and no trigger on the
    // condition signal.
    EXPECT_EQ(q->drivers, nullptr);
    EXPECT_EQ(find_trigger(x->event_chain, ACT_qvkt1164Priority), nullptr);
}

TEST_F(SpecialProcessTest, PriorityEncoderRecordAndActionWord)
{
    signal_rec *q = sl(STD_U), *rst = sl(STD_1), *clk = sl(STD_0), *d = sl(STD_0);
    // The reset starts at '1', so its condition already holds when the process is created, before
    // any simulation step.
    process_rec *p = flip_flop("q", q, nullptr, rst, clk, d);
    priority_enc_rec *r = (priority_enc_rec *)p->argument;
    EXPECT_EQ(r->count, 2);
    // The reset level holds now: bit 3; the edge bit 2 is cleared by runs.
    EXPECT_EQ(((uintptr_t)p->action >> 2) & 0xF, 2u);
    EXPECT_EQ(*p->action, action_address(ACT_qvp1164Priority1));
    // The clock edge has bit number 0, and condition bits start at bit 2 of the action word, so
    // its mask clears 1 << 2 = 4 and keeps all other bits, the reset level among them.
    EXPECT_EQ(r->edge_mask, ~(uint32_t)4);
    // Values are indexed by bit number, not by argument order: the reset was passed first but has
    // bit number 1. Its constant is kept in the record itself, while entry 0 points straight at
    // the storage of d, so the current value of d is read without copying.
    EXPECT_EQ(r->values[1], &r->constants[1]);
    EXPECT_EQ(*r->values[1], STD_0);
    EXPECT_EQ(r->values[0], d->value);
    // No condition holding selects the null action.
    p->action = (void **)((uintptr_t)p->action & ~(uintptr_t)0x3C);
    EXPECT_EQ(*p->action, action_address(ACT_qvpNullACTION));
}

TEST_F(SpecialProcessTest, ConditionalWithDelayedThenCancelsWhenConditionTurns)
{
    // Then branch after 5, else at once: the pending then value goes when
    // the condition turns false, and the else value is driven in the same
    // delta.
    signal_rec *c = sl(STD_0), *y = sl(STD_U);
    driver_rec *dc = kit_driver(c);
    // The 5 is the delay of the then branch. Both branch groups start with 0, so they use the
    // constants STD_1 and STD_0 and have no value signal.
    process_rec *p =
        init_char_if_else_process(1, "y", 5, 0, 0, 0, 1, STD_U, y, c, nullptr, STD_1, 0, STD_1,
                                  nullptr, 0, STD_0, nullptr);
    char_if_rec *r = (char_if_rec *)p->argument;
    EXPECT_EQ(r->delayed, CHAR_IF_THEN_DELAYED);
    std::vector<kit_event> *ys = kit_watch(y);
    at(2, dc, STD_1);
    at(4, dc, STD_0);
    at(10, dc, STD_1);
    kit_finish();
    kit_run_until(30);
    // The rise at 2 would give '1' at 7, but the fall at 4 drops it, and as y is already '0' there
    // is no event at 4 either. The rise at 10 is left alone and matures at 15.
    EXPECT_EQ(kit_times(*ys), (times{{0, "0"}, {15, "1"}}));
    // Once the value has matured, the record must not keep a pointer to the finished event.
    EXPECT_EQ(r->pending_event, nullptr);
}

TEST_F(SpecialProcessTest, ArrayConditionalQueuesNothingForAnEqualValue)
{
    const type_desc *V = kit_std_logic_vector(2);
    static const uint8_t v01[2] = {STD_0, STD_1};
    signal_rec *c = sl(STD_0);
    signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY | FLAG_IS_ATOMIC, v01);
    process_rec *p = init_atomic_char_if_else_process(
        1, "v", c, CHAR_ARRAY_WHOLE | CHAR_ARRAY_CONSTANT, v, V, v01, (uint32_t)STD_1, V, v01, V, v01);
    kit_finish();
    // The drive function is called directly here and not from a running process, so the current
    // process has to be set by hand.
    current_process = p;
    // The second argument 0 selects the else value, which equals what v already holds.
    char_array_if_drive((char_array_if_rec *)p->argument, 0);
    EXPECT_EQ(v->update_link, nullptr);
    // Another value is written and queued.
    static const uint8_t v11[2] = {STD_1, STD_1};
    ((char_array_if_rec *)p->argument)->else_value = v11;
    char_array_if_drive((char_array_if_rec *)p->argument, 0);
    EXPECT_NE(v->update_link, nullptr);
    // Element 0 is the one to look at, because it is where "11" differs from the earlier "01".
    EXPECT_EQ(((uint8_t *)((char_array_if_rec *)p->argument)->driver->driving_value)[0], STD_1);
}

// v <= "01" after 3 when c = '1' else "10", v split into element signals:
// the element form drives each element through its own driver, and the
// composite keeps no driver of its own.
TEST_F(SpecialProcessTest, ArrayConditionalDrivesTheElementsOfASplitTarget)
{
    const type_desc *V = kit_std_logic_vector(2);
    const type_desc *E = kit_std_logic_type();
    static const uint8_t uu[2] = {STD_U, STD_U}, v01[2] = {STD_0, STD_1}, v10[2] = {STD_1, STD_0};
    signal_rec *c = sl(STD_0);
    signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY, uu);
    signal_rec **el = (signal_rec **)core_nofree_alloc(2 * sizeof(signal_rec *));
    el[0] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_U);
    el[1] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_U);
    // The elements have to be attached before the process is created, because creation builds one
    // driver for each of them.
    v->elements = el;
    v->image_type = (type_desc *)find_signal_td(V);
    driver_rec *dc = kit_driver(c);
    // Without CHAR_ARRAY_WHOLE, three zero words come before the two words of the delay; with that
    // flag the delay's words come first. A wrong count would shift every later argument.
    process_rec *p = init_atomic_char_if_else_process(
        1, "v", c, CHAR_ARRAY_THEN_DELAY | CHAR_ARRAY_CONSTANT | CHAR_ARRAY_INITIAL, v, V, uu,
        0u, 0u, 0u, 3u, 0, (uint32_t)STD_1, V, v01, V, v10);
    ASSERT_NE(p, nullptr);
    char_array_if_rec *r = (char_array_if_rec *)p->argument;
    EXPECT_EQ(r->delayed, CHAR_IF_THEN_DELAYED);
    EXPECT_EQ(t64(r->then_delay), 3);
    // This must be an ASSERT-checked pointer before the element drivers are relied on; the
    // composite's own driver list stays empty.
    ASSERT_NE(r->driver->element_drivers, nullptr);
    EXPECT_EQ(v->drivers, nullptr);
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(((driver_rec *)el[i]->drivers)->signal, el[i]);
    std::vector<kit_event> *e0 = kit_watch(el[0]), *e1 = kit_watch(el[1]);
    at(5, dc, STD_1);
    at(20, dc, STD_0);
    kit_finish();
    EXPECT_EQ(kit_run_until(40), 0u);
    // The rise of c at 5 turns "10" into "01" at 8, after the delay of 3, and the fall at 20
    // restores "10" in the same time step.
    EXPECT_EQ(kit_times(*e0), (times{{0, "1"}, {8, "0"}, {20, "1"}}));
    EXPECT_EQ(kit_times(*e1), (times{{0, "0"}, {8, "1"}, {20, "0"}}));
}

// v <= "00" & "01" after 3 when c = '1' else "00" & "00", v a 2 x 2
// std_logic array split into four element signals: the delayed value
// differs from the current one only in the last element, so only that
// element's driver has a transaction waiting when c falls again. The
// undelayed branch sees it (the drivers are counted by scalar element, not
// by row) and replaces it, so the last element never takes the then value.
TEST_F(SpecialProcessTest, ArrayConditionalSeesAPendingLastElementOfATwoDimensionalTarget)
{
    const type_desc *E = kit_std_logic_type();
    const type_desc *row = kit_std_logic_vector(2);
    // The bounds not set below stay zero through the empty initializer.
    static type_desc grid = {};
    grid.kind = TD_ARRAY;
    grid.direction = 1;
    grid.right.w.lo = 1;
    grid.high.w.lo = 1;
    grid.element = (void *)row;
    // The size counts scalar elements, 2 rows of 2, and not rows. It matches the four initial
    // bytes and the four element signals.
    grid.size = 4;
    static const uint8_t zeros[4] = {STD_0, STD_0, STD_0, STD_0},
                         last_one[4] = {STD_0, STD_0, STD_0, STD_1};
    signal_rec *c = sl(STD_0);
    signal_rec *v = kit_signal(&grid, FLAG_IGNORE_ACTIVITY, zeros);
    signal_rec **el = (signal_rec **)core_nofree_alloc(4 * sizeof(signal_rec *));
    for (int i = 0; i < 4; i++)
        el[i] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_0);
    v->elements = el;
    v->image_type = (type_desc *)find_signal_td(&grid);
    driver_rec *dc = kit_driver(c);
    process_rec *p = init_atomic_char_if_else_process(
        1, "v", c, CHAR_ARRAY_THEN_DELAY | CHAR_ARRAY_CONSTANT | CHAR_ARRAY_INITIAL, v, &grid, zeros,
        0u, 0u, 0u, 3u, 0, (uint32_t)STD_1, &grid, last_one, &grid, zeros);
    ASSERT_NE(p, nullptr);
    driver_rec *d = ((char_array_if_rec *)p->argument)->driver;
    ASSERT_NE(d->element_drivers, nullptr);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(d->element_drivers[i]->signal, el[i]) << i;
    std::vector<kit_event> *e3 = kit_watch(el[3]);
    at(5, dc, STD_1);
    at(6, dc, STD_0);
    kit_finish();
    EXPECT_EQ(kit_run_until(20), 0u);
    // The '1' due at 8 is dropped at 6. Element 3 starts at '0' and is driven to '0', so it has no
    // event at all, and running to 20 goes well past the time at which a leftover value would
    // show.
    EXPECT_EQ(kit_times(*e3), times{});
    EXPECT_EQ(*(const uint8_t *)el[3]->value, STD_0);
}

// Holds a pointer to the array value, not a copy, so the bytes must stay valid until the step
// runs. The callers pass static arrays.
struct array_step {
    driver_rec *driver;
    const uint8_t *value;
};
// A whole value on a driver of a whole array signal.
void array_at(int64_t time, driver_rec *d, const uint8_t *value)
{
    array_step *s = (array_step *)core_nofree_alloc(sizeof(array_step));
    *s = {d, value};
    kit_at(time, [](void *p) {
        array_step *st = (array_step *)p;
        drive_sized_value(st->driver, st->value, 0, 0, 0);
    }, s);
}

// The variable argument list of slot 311 read by its flags, in both target
// forms: delays, a second condition signal or a constant, and a value
// signal that the process follows.
TEST_F(SpecialProcessTest, ArrayConditionalReadsItsArgumentsAsItsFlagsSay)
{
    const type_desc *V = kit_std_logic_vector(2);
    const type_desc *E = nullptr;
    static const uint8_t uu[2] = {STD_U, STD_U}, v01[2] = {STD_0, STD_1}, v10[2] = {STD_1, STD_0},
                         v11[2] = {STD_1, STD_1}, v00[2] = {STD_0, STD_0};
    {
        SCOPED_TRACE("whole target: v <= w when c = c2 else \"10\" after 4");
        signal_rec *c = sl(STD_0), *c2 = sl(STD_0);
        signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY | FLAG_IS_ATOMIC, uu);
        signal_rec *w = kit_signal(V, FLAG_IGNORE_ACTIVITY | FLAG_IS_ATOMIC, v01);
        driver_rec *dc = kit_driver(c), *dc2 = kit_driver(c2), *dw = kit_driver(w);
        // The 4u and 0 are the else delay. The condition is compared with the signal c2 because
        // CHAR_ARRAY_CONSTANT is absent, and the signal w that the then branch follows comes last,
        // after both values.
        process_rec *p = init_atomic_char_if_else_process(
            1, "v", c,
            CHAR_ARRAY_WHOLE | CHAR_ARRAY_ELSE_DELAY | CHAR_ARRAY_INITIAL | CHAR_ARRAY_THEN_SIGNAL |
                CHAR_ARRAY_THEN_SCALAR,
            v, V, uu, 4u, 0, c2, V, w->value, V, v10, w);
        char_array_if_rec *r = (char_array_if_rec *)p->argument;
        EXPECT_EQ(t64(r->then_delay), 0);
        EXPECT_EQ(t64(r->else_delay), 4);
        EXPECT_EQ(r->delayed, CHAR_IF_ELSE_DELAYED);
        // The record points at the live storage of w, so a later change of w is seen without
        // updating the record.
        EXPECT_EQ(r->then_value, w->value);
        EXPECT_EQ(r->else_value, (const void *)v10);
        std::vector<kit_event> *vs = kit_watch(v);
        array_at(3, dw, v11);
        at(6, dc, STD_1);
        at(12, dc2, STD_1);
        kit_finish();
        EXPECT_EQ(kit_run_until(30), 0u);
        // The change of w at 3 passes through at once because c = c2. The mismatch from 6 gives
        // "10" at 10, and when c2 catches up at 12 the target returns to the current value of w,
        // "11".
        EXPECT_EQ(kit_times(*vs), (times{{0, "01"}, {3, "11"}, {10, "10"}, {12, "11"}}));
    }
    // Starts a second, independent simulation, so the signals and processes of the first block
    // can't take part in the next. The type descriptors are fetched again after the reset.
    TearDown();
    SetUp();
    V = kit_std_logic_vector(2);
    E = kit_std_logic_type();
    {
        SCOPED_TRACE("split target: v <= \"01\" after 2 when c = '1' else w");
        signal_rec *c = sl(STD_0);
        signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY, uu);
        signal_rec **el = (signal_rec **)core_nofree_alloc(2 * sizeof(signal_rec *));
        el[0] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_U);
        el[1] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_U);
        v->elements = el;
        v->image_type = (type_desc *)find_signal_td(V);
        signal_rec *w = kit_signal(V, FLAG_IGNORE_ACTIVITY | FLAG_IS_ATOMIC, v11);
        driver_rec *dc = kit_driver(c), *dw = kit_driver(w);
        process_rec *p = init_atomic_char_if_else_process(
            1, "v", c,
            CHAR_ARRAY_THEN_DELAY | CHAR_ARRAY_CONSTANT | CHAR_ARRAY_INITIAL | CHAR_ARRAY_ELSE_SIGNAL |
                CHAR_ARRAY_ELSE_SCALAR,
            v, V, uu, 0u, 0u, 0u, 2u, 0, (uint32_t)STD_1, V, v01, V, w->value, w);
        char_array_if_rec *r = (char_array_if_rec *)p->argument;
        EXPECT_EQ(t64(r->then_delay), 2);
        EXPECT_EQ(t64(r->else_delay), 0);
        EXPECT_EQ(r->delayed, CHAR_IF_THEN_DELAYED);
        EXPECT_EQ(r->then_value, (const void *)v01);
        EXPECT_EQ(r->else_value, w->value);
        std::vector<kit_event> *e0 = kit_watch(el[0]), *e1 = kit_watch(el[1]);
        array_at(4, dw, v00);
        at(6, dc, STD_1);
        // At 10 the then branch is selected, so this change of w must cause no event. It shows
        // only at 12, when c falls and the else branch reads w again.
        array_at(10, dw, v10);
        at(12, dc, STD_0);
        kit_finish();
        EXPECT_EQ(kit_run_until(30), 0u);
        EXPECT_EQ(kit_times(*e0), (times{{0, "1"}, {4, "0"}, {12, "1"}}));
        // Element 0 has no event at 8 because it is already '0' when "01" matures; only element 1
        // changes there.
        EXPECT_EQ(kit_times(*e1), (times{{0, "1"}, {4, "0"}, {8, "1"}, {12, "0"}}));
    }
}

// v <= "01" after 5 when c = '1' else "10": the condition turning false
// before the then value matures drops it, for a target driven whole and
// for one split into element signals.
TEST_F(SpecialProcessTest, ArrayConditionalUndelayedBranchDropsThePendingOne)
{
    static const uint8_t uu[2] = {STD_U, STD_U}, v01[2] = {STD_0, STD_1}, v10[2] = {STD_1, STD_0};
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "whole");
        SetUp();
        const type_desc *V = kit_std_logic_vector(2);
        const type_desc *E = kit_std_logic_type();
        signal_rec *c = sl(STD_0);
        // A split target is created without FLAG_IS_ATOMIC and gets its element signals below; the
        // whole target keeps its value in one piece.
        signal_rec *v = kit_signal(V, FLAG_IGNORE_ACTIVITY | (split ? 0 : FLAG_IS_ATOMIC), uu);
        signal_rec **el = nullptr;
        if (split) {
            el = (signal_rec **)core_nofree_alloc(2 * sizeof(signal_rec *));
            el[0] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_U);
            el[1] = kit_byte_signal(E, FLAG_IGNORE_ACTIVITY, STD_U);
            v->elements = el;
            v->image_type = (type_desc *)find_signal_td(V);
        }
        driver_rec *dc = kit_driver(c);
        init_atomic_char_if_else_process(
            1, "v", c, CHAR_ARRAY_WHOLE | CHAR_ARRAY_THEN_DELAY | CHAR_ARRAY_CONSTANT | CHAR_ARRAY_INITIAL, v,
            V, uu, 5u, 0, (uint32_t)STD_1, V, v01, V, v10);
        // Events are watched where the drivers act: on v itself when it is whole, on its elements
        // when it is split. The pointers of the other form stay null and are not used in the
        // checks.
        std::vector<kit_event> *vs = split ? nullptr : kit_watch(v);
        std::vector<kit_event> *e0 = split ? kit_watch(el[0]) : nullptr;
        std::vector<kit_event> *e1 = split ? kit_watch(el[1]) : nullptr;
        // The value due at 7 is dropped by the fall at 4, and the rise at 10 matures at 15. An
        // event at 7 would mean that the pending value survived.
        at(2, dc, STD_1);
        at(4, dc, STD_0);
        at(10, dc, STD_1);
        kit_finish();
        EXPECT_EQ(kit_run_until(30), 0u);
        if (split) {
            EXPECT_EQ(kit_times(*e0), (times{{0, "1"}, {15, "0"}}));
            EXPECT_EQ(kit_times(*e1), (times{{0, "0"}, {15, "1"}}));
        } else {
            EXPECT_EQ(kit_times(*vs), (times{{0, "10"}, {15, "01"}}));
        }
        TearDown();
    }
}

}   // namespace
