// The accelerated VITAL cells' triggers and output events: gate and table
// inputs, state vectors, path conditions and timing-check calls run
// through qv_actions(chain, ...); wires and path-delay outputs run on kit
// signals, with recording fakes for the VHDL run time's routines.
#include "core_fixture.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/vital_triggers.h"

namespace {

using times = std::vector<std::pair<int64_t, std::string>>;

// The nine std_logic values, listed so that the gate test can run each of them through each of its
// four inputs.
const uint8_t ALL_CODES[] = {STD_U, STD_X, STD_0, STD_1, STD_Z, STD_W, STD_L, STD_H, STD_D};

class VitalTest : public CoreTest {
protected:
    // Some tests call this again for each case, on top of the framework's own call, so it has to
    // bear being run twice without a TearDown in between.
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_hooks_reset();
        // Both transition tables are globals that tests fill by hand. Zeroing them here keeps one
        // test's entries from choosing a delay in the next, and it means a test must write its
        // entries after SetUp.
        memset(vital_transition_01, 0, sizeof vital_transition_01);
        memset(vital_transition_01z, 0, sizeof vital_transition_01z);
    }
    void TearDown() override
    {
        vital_hooks_reset();
        kit_reset();
        CoreTest::TearDown();
    }

    // A process that only stands in the queue; its run does nothing.
    process_rec *idle_process(void *argument)
    {
        // The argument matters although the body is empty: state and table triggers reach their
        // vital_process_args through the process that their data points to.
        return new_process("cell", [](void *) {}, argument, 0);
    }
    // Runs a chain of exactly one trigger. The link is overwritten with the sentinel, so a caller
    // can't use this for a longer chain. The new value goes in by address, as the third argument
    // of qv_actions.
    void run_chain(trigger_rec *t, uint8_t value)
    {
        uint8_t v = value;
        t->next = automata->trigger_sentinel;
        qv_actions(t, 0, &v);
    }
    // The process list ends in a sentinel and not in null, so even the last waiting process has a
    // non-null next. Null therefore means that the process is on no list.
    static int queued(process_rec *p) { return p->next != nullptr; }
};

// Input k owns bits 4+2k and 5+2k of the process's action word. Input 2, for example, owns bits 8
// and 9, mask 0x300, and the remaining bits must come through unchanged.
TEST_F(VitalTest, GateTriggersWriteTheClassIntoTheirTwoBitsAndWakeOnce)
{
    for (int k = 0; k < 4; k++) {
        for (uint8_t v : ALL_CODES) {
            process_rec *p = idle_process(nullptr);
            uintptr_t base = 0xFFFFF000u | 0xFFCu;   // every other bit set
            // For these cells the action word is a packed set of input classes, not a pointer to
            // follow. Starting with the fields at 3 shows that the trigger clears its old class
            // before it writes the new one.
            p->action = (void **)base;
            trigger_rec t = {nullptr, action_address(ACT_qvktVitalGateTrig0 + k), p};
            run_chain(&t, v);
            uintptr_t w = (uintptr_t)p->action;
            EXPECT_EQ((w >> (4 + 2 * k)) & 3, std_logic_class(v)) << k << " " << (int)v;
            EXPECT_EQ(w & ~((uintptr_t)3 << (4 + 2 * k)), base & ~((uintptr_t)3 << (4 + 2 * k)));
            EXPECT_TRUE(queued(p));
            // The second run finds the process already linked. An unchanged list head shows that
            // it was not pushed again.
            process_rec *head = process_lists[0];
            run_chain(&t, v);
            EXPECT_EQ(process_lists[0], head);   // queued once
            // The list head and the process's own link are reset together. With the head alone
            // reset, the process would still count as queued while standing on no list.
            process_lists[0] = automata->normal_sentinel;
            p->next = nullptr;
            p->action = nullptr;
        }
    }
}

// The input number follows the trigger header, here 2, and picks the byte of args.inputs that
// takes the raw value. The weak 'H' is stored as it is, not turned into a class or a '1'.
TEST_F(VitalTest, TableTriggerStoresTheValueAtItsInput)
{
    uint8_t inputs[4] = {};
    vital_process_args args = {};
    args.inputs = inputs;
    process_rec *p = idle_process(&args);
    vital_table_trigger t = {{nullptr, action_address(ACT_qvktVitalTableTrig), p}, 2};
    run_chain(&t.head, STD_H);
    EXPECT_EQ(inputs[2], STD_H);
    EXPECT_EQ(inputs[0] | inputs[1] | inputs[3], 0);
    EXPECT_TRUE(queued(p));
}

// One trigger run: the action and code word to use, the value sent in, whether the process must be
// queued afterwards, and the four class words that must result.
struct state_case {
    int action;
    uint32_t code;
    uint8_t value;
    bool wakes;
    uint32_t classes, high, low, state;   // expected words after the run
};

// The arguments of vital_state_code are the class bit position, the index into the value vector,
// the state bit position and the flag that asks for the state class as well.
TEST_F(VitalTest, StateVectorTriggersFollowTheirCodeWord)
{
    // With all ones at the start, a class shows by the bits it clears. Class 3 clears none, which
    // is why the 'H' row expects four unchanged words.
    const uint32_t start = 0xFFFFFFFFu;
    // The expected words follow from the classes: U is 0, X and W are 1, 0 and L are 2, 1 and H
    // are 3. In the table form 'X' at bit 4 leaves 01 in bits 4 and 5, so bit 5 is cleared. In the
    // cache form 'W' at bit 31 clears that bit in the high plane and leaves it set in the low
    // plane.
    const state_case cases[] = {
        // Byte update: the value only, no wake-up; with bit 23 the state class.
        {ACT_qvktVitalByteUpdate, vital_state_code(4, 1, 6, 0), STD_0, false, start, start, start, start},
        {ACT_qvktVitalByteUpdate, vital_state_code(4, 1, 6, 1), STD_0, false, start, start, start,
         start & ~(1u << 6)},
        {ACT_qvktVITAL_STATE_VECTOR, vital_state_code(4, 2, 2, 1), STD_U, true, start, start, start,
         start & ~(3u << 2)},
        // Table form: the packed class word at the bit position.
        {ACT_qvktVITAL_STATE_VECTOR_TABLE, vital_state_code(4, 0, 0, 0), STD_X, true,
         start & ~(2u << 4), start, start, start},
        {ACT_qvktVITAL_STATE_VECTOR_TABLE, vital_state_code(30, 3, 30, 1), STD_L, true,
         start & ~(1u << 30), start, start, start & ~(1u << 30)},
        // Cache form: the class's high and low bits into the two planes.
        {ACT_qvktVITAL_STATE_VECTOR_CACHE, vital_state_code(5, 1, 0, 0), STD_0, true, start, start,
         start & ~(1u << 5), start},
        {ACT_qvktVITAL_STATE_VECTOR_CACHE, vital_state_code(31, 1, 0, 0), STD_W, true, start,
         start & ~(1u << 31), start, start},
        {ACT_qvktVITAL_STATE_VECTOR_CACHE, vital_state_code(7, 1, 4, 1), STD_H, true, start, start,
         start, start},
    };
    for (const state_case &c : cases) {
        // 0xEE is a filler that no row sends in, so a store at the wrong index shows up in the
        // loop below.
        uint8_t values[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        vital_process_args args = {nullptr, values, start, start, start, start};
        process_rec *p = idle_process(&args);
        vital_state_trigger t = {{nullptr, action_address(c.action), p}, c.code};
        run_chain(&t.head, c.value);
        // Bits 8 to 15 of the code word hold the vector index, so the row built with index 3 must
        // store in values[3].
        uint32_t index = (c.code >> 8) & 0xFF;
        EXPECT_EQ(values[index], c.value);
        for (uint32_t i = 0; i < 4; i++) {
            if (i != index) {
                EXPECT_EQ(values[i], 0xEE);
            }
        }
        EXPECT_EQ(queued(p), c.wakes) << c.action;
        EXPECT_EQ(args.input_classes, c.classes) << c.action;
        EXPECT_EQ(args.class_high, c.high) << c.action;
        EXPECT_EQ(args.class_low, c.low) << c.action;
        EXPECT_EQ(args.state_classes, c.state) << c.action;
        // Byte-update rows don't queue the process, so there is nothing to unlink after them.
        if (p->next) {
            process_lists[0] = automata->normal_sentinel;
            p->next = nullptr;
        }
    }
}

TEST_F(VitalTest, PathTriggersSetTheConditionFlag)
{
    // 0xAA is neither 0 nor 1, so the first step shows that the trigger really writes the flag.
    vital_path_rec path = {0xAA};
    // Edge path: a 9x9 table whose entry for (previous, new) is 1 only for
    // '0' -> '1'.
    uint8_t edges[81] = {};
    // The row is the previous value and the column the new one, with nine entries to a row.
    edges[STD_0 * 9 + STD_1] = 1;
    vital_edge_path_trigger e = {{nullptr, action_address(ACT_qvktVitalEdgePath), &path}, edges, 9, STD_0, {}};
    // From the initial '0', the first '1' sets the flag. The fourth step also arrives at '1' but
    // comes from 'X', so it must leave the flag at 0. The last step sets it again because '0' came
    // before it.
    const std::pair<uint8_t, uint8_t> edge_steps[] = {{STD_1, 1}, {STD_0, 0}, {STD_X, 0}, {STD_1, 0}, {STD_0, 0}, {STD_1, 1}};
    for (auto [v, flag] : edge_steps) {
        run_chain(&e.head, v);
        EXPECT_EQ(path.condition, flag) << (int)v;
        // The previous value has to be kept up to date on steps that clear the flag too, because
        // it selects the table row for the next change.
        EXPECT_EQ(e.previous, v);
    }
    // Compare path against '1': any other value clears the flag again.
    vital_compare_path_trigger c = {{nullptr, action_address(ACT_qvktVitalComparePath), &path}, 0, STD_1, {}};
    // The comparison is by exact code: 'H' does not match '1', although the two share a class
    // elsewhere.
    const std::pair<uint8_t, uint8_t> compare_steps[] = {{STD_1, 1}, {STD_H, 0}, {STD_1, 1}, {STD_Z, 0}};
    for (auto [v, flag] : compare_steps) {
        run_chain(&c.head, v);
        EXPECT_EQ(path.condition, flag) << (int)v;
    }
    // The event path sets the flag whatever the value is, which is why 'X' is sent in here. The
    // flag must start at 0 for the result to show it.
    path.condition = 0;
    trigger_rec ev = {nullptr, action_address(ACT_qvktVitalEventPath), &path};
    run_chain(&ev, STD_X);
    EXPECT_EQ(path.condition, 1);
    tvrTime64T cell = {0, 0};
    // The time needs both halves of the cell: 123456789012 is 28 * 2^32 + 3197704724, so copying
    // the low word alone would not pass. The data of this trigger is the time cell itself, not a
    // path record.
    now = mk64(123456789012LL);
    trigger_rec last = {nullptr, action_address(ACT_qvktVitalLastEventPath), &cell};
    run_chain(&last, STD_0);
    EXPECT_EQ(t64(cell), 123456789012LL);
}

struct check_call {
    std::string routine;
    void *record;
    uint8_t value;
};
// The hook lambdas capture nothing, so they record their calls in a global, which has to be
// cleared before each kind.
std::vector<check_call> check_calls;

TEST_F(VitalTest, TimingCheckTriggersHandTheirRecordToTheRunTime)
{
    check_calls.clear();
    vital_hooks.vital_period_pulse_trigger = [](void *r, uint8_t v) { check_calls.push_back({"period", r, v}); };
    vital_hooks.vital_ref_trigger = [](void *r, uint8_t v) { check_calls.push_back({"ref", r, v}); };
    vital_hooks.vital_test_trigger = [](void *r, uint8_t v) { check_calls.push_back({"test", r, v}); };
    vital_hooks.vital_rr_ref_trigger = [](void *r, uint8_t v) { check_calls.push_back({"rr_ref", r, v}); };
    vital_hooks.vital_rr_test_trigger = [](void *r, uint8_t v) { check_calls.push_back({"rr_test", r, v}); };
    int pointed_record = 0;
    struct {
        int action;
        const char *routine;
        // True where the check's record lies inside the trigger, starting at the place of the data
        // field. The routine is then handed the address of that place and not the pointer stored
        // in it.
        bool embedded;
    } kinds[] = {
        {ACT_qvktVitalGenPeriodPulseCheck, "period", true}, {ACT_qvktVitalGenRefTrigger, "ref", false},
        {ACT_qvktVitalGenTestTrigger, "test", true},        {ACT_qvktVitalGenRRRefTrigger, "rr_ref", false},
        {ACT_qvktVitalGenRRTestTrigger, "rr_test", true},
    };
    for (auto &k : kinds) {
        check_calls.clear();
        // Six words leave room for a record embedded in the trigger. With four-byte pointers, next
        // and action fill words 0 and 1, so words[2] is where data, or the embedded record,
        // begins.
        uint32_t words[6] = {};
        trigger_rec *t = (trigger_rec *)words;
        t->action = action_address(k.action);
        t->data = &pointed_record;
        run_chain(t, STD_H);
        ASSERT_EQ(check_calls.size(), 1u) << k.routine;
        EXPECT_EQ(check_calls[0].routine, k.routine);
        EXPECT_EQ(check_calls[0].record, k.embedded ? (void *)&words[2] : (void *)&pointed_record);
        EXPECT_EQ(check_calls[0].value, STD_H);
    }
}

TEST_F(VitalTest, RunTimeRoutineMissingEndsTheRunWithStatus6)
{
    // Each timing-check trigger and the general wire trigger, reached in a
    // run while the VHDL run time has not supplied its routine.
    const struct {
        int action;
        const char *routine;
    } cases[] = {
        {ACT_qvktVitalGenPeriodPulseCheck, "vital_period_pulse_trigger"},
        {ACT_qvktVitalGenRefTrigger, "vital_ref_trigger"},
        {ACT_qvktVitalGenTestTrigger, "vital_test_trigger"},
        {ACT_qvktVitalGenRRRefTrigger, "vital_rr_ref_trigger"},
        {ACT_qvktVitalGenRRTestTrigger, "vital_rr_test_trigger"},
        {ACT_qvktVitalWire1Pass, "vital_wire_process"},
        {ACT_qvktVitalWire1Pass01, "vital_wire_process"},
        {ACT_qvktVitalWire1Pass01Z, "vital_wire_process"},
    };
    static int check_record[8];
    static const tvrTime64T delay = {5000, 0};
    for (const auto &c : cases) {
        // Each case ends its run with a fatal status, so the next one needs a freshly set up
        // kernel and kit.
        SetUp();
        signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
        // This relies on the order of the action numbers: the three wire actions must be numbered
        // up to ACT_qvktVitalWire1Pass01Z, and the timing-check actions above it.
        if (c.action <= ACT_qvktVitalWire1Pass01Z) {
            vital_wire_rec *w = vital_wire_create("wire", s, kit_driver(kit_byte_signal(
                                                      kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0)),
                                                  VITAL_WIRE_SINGLE, 0, &delay, 1);
            // The set-up chooses its action from the wire kind and the delay, and would give the
            // same one in all three wire cases. Overwriting it reaches the 01 and 01Z forms as
            // well.
            w->trigger.action = action_address(c.action);
        } else {
            trigger_rec *t = insert_trigger(&s->event_chain, 24, nullptr);
            t->action = action_address(c.action);
            t->data = check_record;
        }
        driver_rec *d = kit_driver(s);
        // The signal starts at '0', so driving '1' at time 5 is a real change and runs the event
        // chain during the simulation, not during set-up.
        kit_at(5, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
        kit_finish();
        EXPECT_EQ(kit_run_until(10), (uint32_t)RUN_FATAL) << c.routine;
        EXPECT_NE(take_messages().find(std::string(c.routine) + ": routine not built"), std::string::npos)
            << c.routine;
        TearDown();
    }
}

struct set_value {
    driver_rec *driver;
    uint8_t value;
};
void drive_body(void *argument)
{
    const set_value *s = (const set_value *)argument;
    tarok_drive_char(s->driver, s->value, 0, 0, DRIVE_INERTIAL, 0, 0);
}
// The drive happens later, when the kit reaches the given time, so its argument can't live on this
// function's stack.
void drive_at(int64_t time, driver_rec *driver, uint8_t value)
{
    set_value *s = (set_value *)core_nofree_alloc(sizeof(set_value));
    s->driver = driver;
    s->value = value;
    kit_at(time, drive_body, s);
}

// Counted by the hook lambdas, which can't capture a local. A test that reads it has to zero it
// first.
int wire_process_runs;

// A wire from a kit input signal to a kit output signal, with its own
// driver on the output.
struct wire_bench {
    signal_rec *in;
    signal_rec *out;
    driver_rec *in_driver;
    vital_wire_rec *wire;
    std::vector<kit_event> *events;
};

// Both signals start at '0'. The delays are handed on by pointer, and the callers keep them in
// static or no-free storage so that they outlast this call.
wire_bench make_wire(vital_wire_kind kind, const tvrTime64T *delays, int count, uint8_t mode = 0)
{
    wire_bench b;
    b.in = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    b.out = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    b.in_driver = kit_driver(b.in);
    driver_rec *out_driver = kit_driver(b.out);
    b.wire = vital_wire_create("wire", b.in, out_driver, kind, mode, delays, count);
    b.events = kit_watch(b.out);
    return b;
}

struct wire_delay_case {
    int64_t delay;
    int action;                 // the trigger the set-up chooses
};

TEST_F(VitalTest, FastWireFiresAtItsDelayAndTheSetUpKeepsLongDelaysOffTheFastForm)
{
    // A 5000-tick delay must fire at +5000, not (now + 5000) mod 4096; the
    // set-up gives it the general trigger, and a fast trigger handed it
    // anyway schedules it by time.
    const wire_delay_case cases[] = {
        {1, ACT_qvktVitalWire1PassFast},
        {100, ACT_qvktVitalWire1PassFast},
        {4095, ACT_qvktVitalWire1PassFast},
        {4096, ACT_qvktVitalWire1Pass},
        {5000, ACT_qvktVitalWire1Pass},
        {65535, ACT_qvktVitalWire1Pass},
        {(int64_t)1 << 33, ACT_qvktVitalWire1Pass},
    };
    // The cases lie on both sides of the 4095/4096 border. The last delay, 2^33, has a low word of
    // zero, so a trigger that read the low half alone would take it for no delay.
    for (const wire_delay_case &c : cases) {
        SetUp();
        tvrTime64T *delay = (tvrTime64T *)core_nofree_alloc(sizeof(tvrTime64T));
        *delay = mk64(c.delay);
        wire_bench b = make_wire(VITAL_WIRE_SINGLE, delay, 1);
        EXPECT_EQ(b.wire->trigger.action, action_address(c.action)) << c.delay;
        // The fast trigger is put in place whatever the set-up chose. With a change at 10 and a
        // delay of 5000 the output must move at 5010; reduced modulo 4096 it would move at 914.
        b.wire->trigger.action = action_address(ACT_qvktVitalWire1PassFast);
        drive_at(10, b.in_driver, STD_1);
        kit_finish();
        EXPECT_EQ(kit_run_until(10 + c.delay + 5), 0u);
        EXPECT_EQ(kit_times(*b.events), (times{{10 + c.delay, "1"}})) << c.delay;
        // The mark must be gone once the event has fired, since a later change would otherwise be
        // treated as arriving while the event is pending.
        EXPECT_EQ(b.wire->event.static_scheduled, 0);
        TearDown();
    }
}

TEST_F(VitalTest, WireSetUpChoosesTheFastFormOnlyForDelaysOfOneTo4095Ticks)
{
    // Both ends of the permitted range, 1 and 4095, are in this list, so it also checks the
    // borders.
    const tvrTime64T ok[3] = {{1, 0}, {2000, 0}, {4095, 0}};
    const tvrTime64T zero[2] = {{5, 0}, {0, 0}};
    const tvrTime64T wide[2] = {{5, 0}, {4096, 0}};
    // The low word, 5, would be in range by itself; the high word makes the delay 2^32 + 5.
    const tvrTime64T high[2] = {{5, 0}, {5, 1}};
    EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_SINGLE, ok, 1), action_address(ACT_qvktVitalWire1PassFast));
    EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_01, ok, 3), action_address(ACT_qvktVitalWire1Pass01Fast));
    EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_01Z, ok, 3), action_address(ACT_qvktVitalWire1Pass01ZFast));
    // In each list the first delay is in range and the second is not, so one unsuitable delay is
    // enough to choose the general form.
    for (const tvrTime64T *d : {zero, wide, high}) {
        EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_SINGLE, d, 2), action_address(ACT_qvktVitalWire1Pass));
        EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_01, d, 2), action_address(ACT_qvktVitalWire1Pass01));
        EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_01Z, d, 2), action_address(ACT_qvktVitalWire1Pass01Z));
    }
    // A count of zero gives the general form, even though the array itself holds suitable delays.
    EXPECT_EQ(vital_wire_trigger_action(VITAL_WIRE_01, ok, 0), action_address(ACT_qvktVitalWire1Pass01));
}

// The change at 10 schedules the output for 30. The one at 15 finds that event pending, so the
// trigger stores the new value and leaves the decision to the wire process.
TEST_F(VitalTest, ChangeWhileTheWireEventIsPendingWakesTheWireProcessInstead)
{
    wire_process_runs = 0;
    vital_hooks.vital_wire_process = [](vital_wire_rec *) { wire_process_runs++; };
    static const tvrTime64T delay = {20, 0};
    wire_bench b = make_wire(VITAL_WIRE_SINGLE, &delay, 1);
    ASSERT_EQ(b.wire->trigger.action, action_address(ACT_qvktVitalWire1PassFast));
    drive_at(10, b.in_driver, STD_1);
    drive_at(15, b.in_driver, STD_X);
    kit_finish();
    EXPECT_EQ(kit_run_until(100), 0u);
    // The fake wire process leaves the pending event alone: one output
    // change, at the first change's time plus the delay.
    EXPECT_EQ(wire_process_runs, 1);
    // The newest input is remembered although the pending event still carries the older '1'.
    EXPECT_EQ(b.wire->latest, STD_X);
    EXPECT_EQ(kit_times(*b.events), (times{{30, "1"}}));
}

TEST_F(VitalTest, GeneralWireTriggersStoreAndWakeWithoutScheduling)
{
    wire_process_runs = 0;
    vital_hooks.vital_wire_process = [](vital_wire_rec *w) {
        wire_process_runs++;
        // Checked inside the hook, so the value must already be stored when the wire process runs.
        EXPECT_EQ(w->latest, STD_H);
    };
    static const tvrTime64T delay = {5000, 0};
    wire_bench b = make_wire(VITAL_WIRE_SINGLE, &delay, 1);
    ASSERT_EQ(b.wire->trigger.action, action_address(ACT_qvktVitalWire1Pass));
    drive_at(10, b.in_driver, STD_H);
    kit_finish();
    // The run goes past 5010, the time at which an event scheduled by the trigger itself would
    // have fired.
    EXPECT_EQ(kit_run_until(6000), 0u);
    EXPECT_EQ(wire_process_runs, 1);
    EXPECT_EQ(b.wire->event.static_scheduled, 0);
    EXPECT_TRUE(b.events->empty());
}

TEST_F(VitalTest, TransitionsOfWeakLevelsEqualThoseOfStrongOnes)
{
    // Hand-made tables: the transition index names (new class, old class,
    // mode) uniquely.
    for (uint32_t i = 0; i < VITAL_TRANSITION_01_SIZE; i++)
        vital_transition_01[i] = (uint8_t)i;
    // The index carries the new and old class from bit 8 up and the mode in its lowest two bits.
    // The entry packs these into one byte: new class 2, old class 1 and mode 1 give 9 + 16 = 25.
    for (uint32_t i = 0; i < VITAL_TRANSITION_01Z_SIZE; i++)
        vital_transition_01z[i] = (uint8_t)((i >> 8) | ((i & 3) << 4));
    struct {
        int action;
        uint8_t mode;
    } kinds[] = {{ACT_qvktVitalWire1Pass01, 2}, {ACT_qvktVitalWire1Pass01Z, 1}};
    for (auto k : kinds) {
        // Puts a blank wire in the old state, runs one trigger with the new value and returns the
        // table entry it picked. The old value and its class are set from the same code, because
        // the trigger keeps the two in step.
        auto transition = [&](uint8_t from, uint8_t to) {
            vital_wire_rec w = {};
            w.delay_mode = k.mode;
            w.latest = from;
            w.wire_class = (uint8_t)vital_wire_class(from);
            w.trigger.action = action_address(k.action);
            w.trigger.data = idle_process(&w);
            run_chain(&w.trigger, to);
            EXPECT_EQ(w.latest, to);
            EXPECT_EQ(w.wire_class, vital_wire_class(to));
            EXPECT_TRUE(queued((process_rec *)w.trigger.data));
            // The process must leave the queue before the return, since its argument points to the
            // local wire record.
            process_lists[0] = automata->normal_sentinel;
            ((process_rec *)w.trigger.data)->next = nullptr;
            return w.transition;
        };
        EXPECT_EQ(transition(STD_L, STD_H), transition(STD_0, STD_1));
        EXPECT_EQ(transition(STD_H, STD_L), transition(STD_1, STD_0));
        EXPECT_EQ(transition(STD_0, STD_W), transition(STD_0, STD_X));
        // 'W' and 'U' count as one unknown class here, while 'Z' has a class of its own, as the
        // check against 'X' below shows. Wire classes are thus numbered differently from the gate
        // and state classes: '0' is 1 and '1' is 2.
        EXPECT_EQ(transition(STD_W, STD_1), transition(STD_U, STD_1));
        EXPECT_NE(transition(STD_0, STD_1), transition(STD_1, STD_0));
        EXPECT_NE(transition(STD_0, STD_Z), transition(STD_0, STD_X));
        uint8_t rising = k.action == ACT_qvktVitalWire1Pass01
                             ? (uint8_t)vital_transition_01_index(2, 1, k.mode)
                             : (uint8_t)((2u << 2) | 1u | ((uint32_t)k.mode << 4));
        EXPECT_EQ(transition(STD_0, STD_1), rising);
    }
}

TEST_F(VitalTest, Fast01WireTakesTheDelayOfItsTransition)
{
    // Rising (0 -> 1) transitions take 7 ticks, falling ones 3.
    static const tvrTime64T delays[3] = {{50, 0}, {7, 0}, {3, 0}};
    for (vital_wire_kind kind : {VITAL_WIRE_01, VITAL_WIRE_01Z}) {
        // This comes before the tables are filled, because SetUp zeroes them.
        SetUp();
        // The entry is an index into the delays: 1 picks 7 ticks and 2 picks 3. A transition with
        // no entry written would pick delays[0], 50 ticks, and show clearly in the times.
        vital_transition_01[vital_transition_01_index(2, 1, 0)] = 1;
        vital_transition_01[vital_transition_01_index(1, 2, 0)] = 2;
        vital_transition_01z[vital_transition_01z_index(2, 1, 0)] = 1;
        vital_transition_01z[vital_transition_01z_index(1, 2, 0)] = 2;
        wire_bench b = make_wire(kind, delays, 3);
        drive_at(10, b.in_driver, STD_1);
        drive_at(20, b.in_driver, STD_L);
        drive_at(30, b.in_driver, STD_H);
        kit_finish();
        EXPECT_EQ(kit_run_until(100), 0u);
        // 10 + 7 = 17, 20 + 3 = 23 and 30 + 7 = 37. Each output change comes before the next input
        // change, so no event is pending when a trigger runs.
        EXPECT_EQ(kit_times(*b.events), (times{{17, "1"}, {23, "L"}, {37, "H"}})) << kind;
        TearDown();
    }
}

// The fake transport queue: the next cell's value at its time.
void transport_next_fake(vital_wire_rec *w)
{
    vital_transport_cell *c = w->transport;
    // The cell is unlinked before its event is scheduled. After the last cell the queue is null,
    // and that ends the sequence.
    w->transport = c->next;
    w->event.static_scheduled = 1;
    w->event.pending_value = c->value;
    w->event.long_delay = nullptr;
    // Cell times are absolute, not counted from the current event: the cell marked 20 fires at 20,
    // although it is scheduled at 10.
    schedule_event_at(&w->event, c->time.lo, c->time.hi);
}

TEST_F(VitalTest, TransportEventAppliesItsValueThenTheQueuedTransactions)
{
    vital_hooks.vital_transport_next = transport_next_fake;
    static const tvrTime64T delay = {10, 0};
    wire_bench b = make_wire(VITAL_WIRE_SINGLE, &delay, 1);
    vital_transport_cell cells[2] = {{&cells[1], {20, 0}, STD_0, {}}, {nullptr, {5000, 0}, STD_H, {}}};
    b.wire->transport = &cells[0];
    // The first value is scheduled directly. When its event fires at 10 it finds the queue filled
    // and calls the hook, which schedules the next cell, and so on until the queue is empty.
    vital_wire_schedule(b.wire, STD_1, delay);
    kit_finish();
    EXPECT_EQ(kit_run_until(6000), 0u);
    EXPECT_EQ(kit_times(*b.events), (times{{10, "1"}, {20, "0"}, {5000, "H"}}));
    EXPECT_EQ(b.wire->transport, nullptr);
    EXPECT_EQ(b.wire->event.static_scheduled, 0);
    // The event's object is the output driver, whose stored value must agree with the last
    // transaction.
    EXPECT_EQ(*(uint8_t *)((driver_rec *)b.wire->event.object)->driving_value, STD_H);
}

TEST_F(VitalTest, TransportQueueWithoutItsRoutineEndsTheRunWithStatus6)
{
    static const tvrTime64T delay = {10, 0};
    wire_bench b = make_wire(VITAL_WIRE_SINGLE, &delay, 1);
    vital_transport_cell cell = {nullptr, {20, 0}, STD_0, {}};
    b.wire->transport = &cell;
    vital_wire_schedule(b.wire, STD_1, delay);
    kit_finish();
    // The run ends at 10, when the event for '1' finds a queued cell and no hook to take it, and
    // so before the cell's own time of 20.
    EXPECT_EQ(kit_run_until(30), (uint32_t)RUN_FATAL);
    EXPECT_NE(take_messages().find("vital_transport_next"), std::string::npos);
}

// Two events share one output record, and each must clear its own pending slot when it fires and
// leave the other's alone.
TEST_F(VitalTest, PathDelayEventClearsItsPendingWordAndDrivesTheOutput)
{
    signal_rec *out = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    driver_rec *d = kit_driver(out);
    std::vector<kit_event> *events = kit_watch(out);
    vital_pd_output_rec r = {{nullptr, nullptr}, d};
    QvEvent *first = alloc_event(action_address(ACT_qvkeVitalPD), &r);
    first->pending_value = STD_1;
    first->long_delay = nullptr;
    schedule_event_delay(first, 5, 0);
    QvEvent *second = alloc_event(action_address(ACT_qvkeVitalPD), &r);
    second->pending_value = STD_Z;
    second->long_delay = nullptr;
    schedule_event_delay(second, 9, 0);
    r.pending[0] = first;
    r.pending[1] = second;
    kit_finish();
    // Stopping at 6, between the events at 5 and 9, lets the test see one slot cleared while the
    // other still holds its event.
    EXPECT_EQ(kit_run_until(6), 0u);
    EXPECT_EQ(r.pending[0], nullptr);
    EXPECT_EQ(r.pending[1], second);
    EXPECT_EQ(kit_run_until(20), 0u);
    EXPECT_EQ(r.pending[1], nullptr);
    EXPECT_EQ(kit_times(*events), (times{{5, "1"}, {9, "Z"}}));
}

}   // namespace
