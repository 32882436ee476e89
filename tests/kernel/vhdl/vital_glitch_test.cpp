// The timing package's output scheduling: the glitch routine's rows, the
// vector form's length check, path selection, the path-delay procedures'
// modes, and the wire and signal delays run against transport.
#include "../core/core_fixture.h"

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_glitch.h"

namespace {

// A VHDL string argument with the range 1 to n; std_ulogic serves as its one-byte element type.
// The calls get a pointer into s, so the object must live as long as they use it.
struct name_arg {
    type_desc td{};
    std::string s;
    explicit name_arg(const char *text) : s(text)
    {
        init_array_desc(&td, 0, 1, (int32_t)s.size(), 1, &vital_std_ulogic_td);
    }
};

// One output q at '0' with one driver and the set-up finished, so a test can call a scheduling
// routine directly at time 0, then read the driver's queue and the messages without running the
// simulation.
class VitalGlitch : public CoreTest {
protected:
    const type_desc *SL = kit_std_logic_type();
    signal_rec *q = nullptr;
    driver_rec *dq = nullptr;
    name_arg name{"q"};

    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_switches_default();
        // Transactions are observed, so the driver keeps even those of its
        // present value.
        q = kit_byte_signal(SL, 0, VL_0);
        dq = kit_driver(q);
        kit_finish();
    }
    void TearDown() override
    {
        kit_reset();
        vital_switches_default();
        // This setting and the switches are global and would carry over into the next test or row.
        vital_glitch_generation = 1;
        CoreTest::TearDown();
    }
    // The driver's projected transactions after the current one.
    std::string pending() const
    {
        std::string s;
        // The transaction already in effect is skipped; the others print as time:value, such as
        // "10:X 12:0".
        for (const waveform *e = dq->current->next; e; e = e->next) {
            if (!s.empty())
                s += ' ';
            s += std::to_string(t64(e->time)) + ":" + vital_value_letters[*(const uint8_t *)e->value];
        }
        return s;
    }
    std::string warnings()
    {
        std::string all = take_messages(), out;
        size_t at = 0;
        // A message is "** ", a severity, ": " and the text, followed by a time line; only the
        // text is kept. The search resumes at the end of that text, so a ": " inside it, as in
        // "Output signal is: q", does not start another message.
        while ((at = all.find(": ", all.find("** ", at))) != std::string::npos) {
            size_t end = all.find("\n   Time: ", at);
            out += all.substr(at + 2, end - at - 2) + "\n";
            at = end;
        }
        return out;
    }
};

// Rows at time 0, the output at '0': (S, G, scheduled value) before the
// call, the call (value, delay, offset, mode, OnEvent), then the drives,
// the text and (S, G) after.
TEST_F(VitalGlitch, GlitchRoutineRows)
{
    struct {
        const char *what;
        // The scheduled time S and glitch time G that the call finds in gd. S = 0 at time 0 means
        // nothing is pending; S = 10 means that sched is due at 10.
        int64_t s, g;
        char sched;
        char value;
        int64_t delay, offset;
        // Mode 0 gives both the message and the X, 1 only the message, 2 only the X, 3 neither.
        // With on_event 1 the X comes at the glitch time, with 0 at the present time.
        int32_t mode, on_event;
        // A glitch_switch of 0 makes mode 0 act like mode 3, with G following S to 12. A messages
        // value of 0 drops the text but keeps the X, and G stays at 10.
        int glitch_switch, messages;
        const char *drives;
        const char *text;
        int64_t s_after, g_after;
    } rows[] = {
        {"negative delay, new value", 0, 0, '0', '1', -1, 0, 0, 1, 1, 1, "",
         "Signal scheduling error, -delay for change on: q\n", 0, 0},
        {"negative delay, same value", 0, 0, '1', '1', -1, 0, 0, 1, 1, 1, "", "", 0, 0},
        {"nothing pending", 0, 0, '0', '1', 5, 0, 0, 1, 1, 1, "5:1", "", 5, 5},
        {"nothing pending, same value, no offset", 0, 0, '1', '1', 5, 0, 0, 1, 1, 1, "", "", 0, 0},
        {"nothing pending, same value, offset inside the delay", 0, 0, '1', '1', 5, 2, 0, 1, 1, 1, "2:X 5:1",
         "VitalGlitchOnEvent: GLITCH Detected on port q ; Preempted Future Value := 1 @ 2 ns; "
         "Newly Scheduled Value := 1 @ 5 ns;\n",
         5, 2},
        {"pending, earlier new value", 10, 10, '1', '0', 3, 0, 0, 1, 1, 1, "3:0", "", 3, 10},
        {"pending, later new value: a glitch", 10, 10, '1', '0', 12, 0, 0, 1, 1, 1, "10:X 12:0",
         "VitalGlitchOnEvent: GLITCH Detected on port q ; Preempted Future Value := 1 @ 10 ns; "
         "Newly Scheduled Value := 0 @ 12 ns;\n",
         12, 10},
        {"mode 1: message only", 10, 10, '1', '0', 12, 0, 1, 1, 1, 1, "12:0",
         "VitalGlitchOnEvent: GLITCH Detected on port q ; Preempted Future Value := 1 @ 10 ns; "
         "Newly Scheduled Value := 0 @ 12 ns;\n",
         12, 10},
        {"mode 2: X only", 10, 10, '1', '0', 12, 0, 2, 1, 1, 1, "10:X 12:0", "", 12, 10},
        {"mode 3: no glitch handling", 10, 10, '1', '0', 12, 0, 3, 1, 1, 1, "12:0", "", 12, 12},
        {"-noglitch", 10, 10, '1', '0', 12, 0, 0, 1, 0, 1, "12:0", "", 12, 12},
        {"+no_glitch_msg", 10, 10, '1', '0', 12, 0, 0, 1, 1, 0, "10:X 12:0", "", 12, 10},
        {"OnDetect: X now", 10, 10, '1', '0', 12, 0, 0, 0, 1, 1, "0:X 12:0",
         "VitalGlitchOnDetect: GLITCH Detected on port q ; Preempted Future Value := 1 @ 10 ns; "
         "Newly Scheduled Value := 0 @ 12 ns;\n",
         12, 10},
        {"glitch time before the scheduled one", 10, 4, '1', '0', 8, 0, 0, 1, 1, 1, "4:X 8:0", "", 8, 4},
    };
    for (auto &r : rows) {
        // Each row gets a new driver at time 0. The switches are set after these two calls, which
        // put back the defaults.
        TearDown();
        SetUp();
        vital_glitch_generation = r.glitch_switch;
        vital_switches.glitch_messages = r.messages;
        // The pending value exists in gd alone: the new driver's queue is empty, so what pending()
        // shows afterwards came from this one call. That is why "10:1" does not appear even in
        // mode 3.
        vital_glitch_data gd = {r.s, r.g, (uint8_t)(strchr(vital_value_letters, r.sched) - vital_value_letters), 0, {}};
        VitalGlitch_scalar(r.on_event, dq, &name.td, name.s.data(), &gd,
                           (uint32_t)(strchr(vital_value_letters, r.value) - vital_value_letters), r.delay, r.mode,
                           r.offset);
        EXPECT_EQ(pending(), r.drives) << r.what;
        EXPECT_EQ(warnings(), r.text) << r.what;
        EXPECT_EQ(gd.sched_time, r.s_after) << r.what;
        EXPECT_EQ(gd.glitch_time, r.g_after) << r.what;
    }
}

TEST_F(VitalGlitch, VectorFormChecksLengthsFirst)
{
    signal_rec *q1 = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
    // Element 0 drives q, whose queue pending() shows; element 1 is followed through gd[1] and the
    // messages.
    driver_rec *drivers[2] = {dq, kit_driver(q1)};
    type_desc two{}, one{}, times2{};
    init_array_desc(&two, 0, 0, 1, 1, &vital_std_ulogic_td);
    init_array_desc(&one, 0, 0, 0, 1, &vital_std_ulogic_td);
    init_array_desc(&times2, 0, 0, 1, 1, &vital_time_td);
    uint8_t values[2] = {VL_1, VL_1};
    vital_glitch_data gd[2] = {};
    type_desc gtd{};
    init_array_desc(&gtd, 0, 0, 1, 1, &vital_time_td);
    int64_t delays[2] = {3, 4}, offsets[2] = {0, 0};
    // The values array is one short: reported, nothing scheduled.
    VitalGlitch_vector(1, &two, drivers, &name.td, name.s.data(), &one, values, &gtd, gd, &times2, delays, 0, &times2,
                       offsets);
    EXPECT_EQ(warnings(), "VitalGlitchOnEvent (std_logic_vector):  All vectors passed to this procedure must have "
                          "same length.\n");
    EXPECT_EQ(pending(), "");
    VitalGlitch_vector(1, &two, drivers, &name.td, name.s.data(), &two, values, &gtd, gd, &times2, delays, 0, &times2,
                       offsets);
    EXPECT_EQ(pending(), "3:1");
    EXPECT_EQ(gd[1].sched_time, 4);
    EXPECT_EQ(warnings(), "");
    // A glitch on element 1 names it by its index.
    uint8_t back[2] = {VL_1, VL_0};
    // Element 0 repeats its '1' at 3 and stays quiet. Element 1 has '1' due at 4 and now gets '0'
    // at 9, a glitch, for which mode 1 asks for the message only.
    int64_t later[2] = {3, 9};
    VitalGlitch_vector(1, &two, drivers, &name.td, name.s.data(), &two, back, &gtd, gd, &times2, later, 1, &times2,
                       offsets);
    EXPECT_EQ(warnings(), "VitalGlitchOnEvent: GLITCH Detected on port q(1); Preempted Future Value := 1 @ 4 ns; "
                          "Newly Scheduled Value := 0 @ 9 ns;\n");
}

TEST_F(VitalGlitch, PropagatePathDelaySelectsTheLatestInputChange)
{
    // Six delays per path: tr01, tr10, tr0z, trz1, tr1z, trz0.
    vital_path_rec01z paths[3] = {};
    // The fields are the age of the input's last change, the condition, padding and the delays.
    // This path would give 7 - 4 = 3, but path 1 changed more recently and its tr01 5 less 1 gives
    // 4. Path 2 is newer still, but its false condition rules it out.
    paths[0] = {4, 1, {}, {7, 7, 7, 7, 7, 7}};
    paths[1] = {1, 1, {}, {5, 9, 9, 9, 9, 9}};   // the most recent change: 5 - 1
    paths[2] = {0, 0, {}, {2, 2, 2, 2, 2, 2}};   // condition false
    type_desc ptd{};
    type_desc rec{};
    // The stride from one path to the next: 8 bytes of age, 8 for the condition and its padding,
    // and six delays of 8 bytes.
    rec.size = 64;
    init_array_desc(&ptd, 0, 0, 2, 1, &rec);
    vital_glitch_data gd = {0, 0, VL_0, VL_0, {}};
    VitalPropagatePathDelay(dq, &name.td, name.s.data(), VL_1, &ptd, paths, &gd, 0, 0);
    EXPECT_EQ(pending(), "4:1");
    // The same value again: nothing.
    VitalPropagatePathDelay(dq, &name.td, name.s.data(), VL_1, &ptd, paths, &gd, 0, 0);
    EXPECT_EQ(pending(), "4:1");
    // No true path: no delay.
    TearDown();
    SetUp();
    paths[0].condition = paths[1].condition = 0;
    // gd still holds '1' as its scheduled value, and with that the call would add nothing, as the
    // repeated call above shows.
    gd = {0, 0, VL_0, VL_0, {}};
    VitalPropagatePathDelay(dq, &name.td, name.s.data(), VL_1, &ptd, paths, &gd, 0, 0);
    EXPECT_EQ(pending(), "0:1");
    EXPECT_EQ(warnings(), "");
}

TEST_F(VitalGlitch, PathDelay01ModesOnAShortPulse)
{
    vital_path_rec01 paths[2] = {};
    paths[0] = {1, 1, {}, {6, 8}};
    paths[1] = {0, 0, {}, {1, 1}};
    type_desc ptd{}, rec{}, dtd{};
    rec.size = 32;
    init_array_desc(&ptd, 0, 0, 1, 1, &rec);
    init_array_desc(&dtd, 0, 0, 1, 1, &vital_time_td);
    int64_t defaults[2] = {3, 4};
    struct {
        // These numbers do not mean what they do for VitalGlitch_scalar. Mode 0 puts the X at the
        // time the old value was due, 1 puts it at the present time, 2 drops the old value without
        // an X, and 3 leaves it queued ahead of the new one.
        int32_t mode;
        const char *drives;
        const char *text;
    } rows[] = {
        {0, "5:X 7:0", "VitalGlitch: GLITCH Detected on port q ; Preempted Future Value := 1 @ 5 ns; "
                       "Newly Scheduled Value := 0 @ 7 ns;\n"},
        {1, "0:X 7:0", "VitalGlitch: GLITCH Detected on port q ; Preempted Future Value := 1 @ 5 ns; "
                       "Newly Scheduled Value := 0 @ 7 ns;\n"},
        {2, "7:0", ""},
        {3, "5:1 7:0", ""},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        vital_glitch_data gd = {0, 0, VL_0, VL_0, {}};
        // '1' along path 0: tr01 6 less its age 1.
        VitalPathDelay01(dq, &gd, &name.td, name.s.data(), VL_1, &ptd, paths, &dtd, defaults, r.mode, 1, 1, SEV_WARNING, 0);
        // Checked between the two calls because the glitch depends on it: the '0' due at 7 comes
        // after a '1' still pending at 5.
        EXPECT_EQ(gd.sched_time, 5);
        // Back to '0' before it took effect: tr10 8 less 1.
        VitalPathDelay01(dq, &gd, &name.td, name.s.data(), VL_0, &ptd, paths, &dtd, defaults, r.mode, 1, 1, SEV_WARNING, 0);
        EXPECT_EQ(pending(), r.drives) << "mode " << r.mode;
        EXPECT_EQ(warnings(), r.text) << "mode " << r.mode;
        EXPECT_EQ(gd.sched_time, 7);
    }
    // No true path: the default through the table.
    TearDown();
    SetUp();
    // With both conditions false, the change to '1' takes tr01 3 from the defaults, and no age is
    // subtracted.
    paths[0].condition = 0;
    vital_glitch_data gd = {0, 0, VL_0, VL_0, {}};
    VitalPathDelay01(dq, &gd, &name.td, name.s.data(), VL_1, &ptd, paths, &dtd, defaults, 0, 1, 1, SEV_WARNING, 0);
    EXPECT_EQ(pending(), "3:1");
    // A negative delay: reported, nothing scheduled.
    defaults[0] = defaults[1] = -2;
    gd = {0, 0, VL_0, VL_0, {}};
    TearDown();
    SetUp();
    VitalPathDelay01(dq, &gd, &name.td, name.s.data(), VL_1, &ptd, paths, &dtd, defaults, 0, 1, 1, SEV_WARNING, 0);
    EXPECT_EQ(pending(), "");
    EXPECT_EQ(warnings(), "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: q\n");
}

// Wire and signal delays: the output follows the input by transport.
struct stim {
    driver_rec *d;
    uint8_t v;
};
// Runs at the time given to kit_at; the zero delay makes the input change at that same time.
void drive_step(void *argument)
{
    stim *s = (stim *)argument;
    drive_char_zero_delay(s->d, s->v);
}

TEST_F(VitalGlitch, WireDelaysTransportTheInput)
{
    struct {
        const char *what;
        int kind;   // 0 fixed, 1 01Z table, 2 propagate
        // In the two-delay row the fall at 4 is due at 10, but the change to Z at 5 is due at 7
        // and removes it: a transport assignment deletes queued transactions at or after its own
        // time.
        std::vector<int64_t> delays;
        // Used by the propagate form alone. An x of -3 makes the output 3 ns late although both
        // delays are 0, so the rise at 1 arrives at 4.
        int64_t x, y;
        std::vector<std::pair<int64_t, std::string>> expected;
    } rows[] = {
        // Input: 1 at 1, 0 at 2, 1 at 3, 0 at 4, Z at 5, 1 at 20, 0 at 21.
        {"fixed 5 ns", 0, {5}, 0, 0,
         {{6, "1"}, {7, "0"}, {8, "1"}, {9, "0"}, {10, "Z"}, {25, "1"}, {26, "0"}}},
        {"zero", 0, {0}, 0, 0, {{1, "1"}, {2, "0"}, {3, "1"}, {4, "0"}, {5, "Z"}, {20, "1"}, {21, "0"}}},
        // (tr01 2, tr10 6): the fall at 2 is queued for 8, and the rise at
        // 3 (due at 5) removes it; to Z from '0' takes tr01.
        {"01Z two delays", 1, {2, 6}, 0, 0, {{3, "1"}, {7, "Z"}, {22, "1"}, {27, "0"}}},
        // tr0z 3 and trz1 4 of the six.
        {"01Z six delays", 1, {2, 6, 3, 4, 5, 1}, 0, 0, {{3, "1"}, {8, "Z"}, {24, "1"}, {27, "0"}}},
        {"propagate with a negative constraint", 2, {0, 0}, -3, 1,
         {{4, "1"}, {5, "0"}, {6, "1"}, {7, "0"}, {8, "Z"}, {23, "1"}, {24, "0"}}},
    };
    for (auto &r : rows) {
        TearDown();
        // The base class's SetUp, not this fixture's own, which ends with kit_finish: the signals,
        // the driver and the delay under test must be made before that call.
        CoreTest::SetUp();
        kit_reset();
        // The 01Z form chooses its delay by the old and the new value, so the input is made with
        // its last value in use.
        signal_rec *in = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, VL_0);
        signal_rec *out = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
        driver_rec *din = kit_driver(in);
        type_desc dtd{};
        init_array_desc(&dtd, 0, 0, (int32_t)r.delays.size() - 1, 1, &vital_time_td);
        if (r.kind == 0)
            VitalWireDelay_init(nullptr, out, in, r.delays[0]);
        else if (r.kind == 1)
            VitalWireDelay01Z_init(nullptr, out, in, &dtd, r.delays.data());
        else
            VitalPropagateWireDelay_init(nullptr, out, in, &dtd, r.delays.data(), r.x, r.y);
        std::vector<kit_event> *events = kit_watch(out);
        const std::pair<int64_t, uint8_t> steps[] = {{1, VL_1}, {2, VL_0}, {3, VL_1}, {4, VL_0},
                                                     {5, VL_Z}, {20, VL_1}, {21, VL_0}};
        for (auto &s : steps) {
            // The callback reads this only during the run below, so it cannot be a local of the
            // loop.
            stim *st = (stim *)core_nofree_alloc(sizeof(stim));
            *st = {din, s.second};
            kit_at(s.first, drive_step, st);
        }
        kit_finish();
        // 40 lies well past the latest expected change, at 27, so a stray late event would show up
        // in the comparison.
        ASSERT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*events), r.expected) << r.what;
        kit_reset();
    }
    SetUp();
}

}  // namespace
