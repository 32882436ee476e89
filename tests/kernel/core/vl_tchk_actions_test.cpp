// The Verilog timing-check triggers (run through qv_actions(chain, ...) at a
// chosen now) and check processes (run by the dispatcher from the
// end-of-delta list at time 0), on hand-built check records with recording
// bodies.
#include "core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/vl_tchk_actions.h"

namespace {

// Shared by the recording bodies, which are lambdas that capture nothing and so can reach only
// objects at namespace scope. SetUp clears it for each test, and the process test clears it again
// for each row.
std::vector<std::string> bodies;

// Holds one zeroed check record whose hooks write to bodies. Trigger tests call fire and then look
// at the queue without dispatching, while process tests queue the check and let the dispatcher run
// it.
class TchkTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);   // the initialisation run
        // The reset comes before the assignments below, since a later one would drop the recording
        // bodies.
        vl_tchk_hooks_reset();
        bodies.clear();
        vl_tchk_hooks.setup_check = [](vl_ktchk *) { bodies.push_back("setup"); };
        vl_tchk_hooks.hold_check = [](vl_ktchk *) { bodies.push_back("hold"); };
        vl_tchk_hooks.skew_check = [](vl_ktchk *) { bodies.push_back("skew"); };
        vl_tchk_hooks.width_check = [](vl_ktchk *) { bodies.push_back("width"); };
        vl_tchk_hooks.period_check = [](vl_ktchk *) { bodies.push_back("period"); };
        vl_tchk_hooks.nochange_check = [](vl_ktchk *) { bodies.push_back("nochange"); };
        // The state is recorded as well as the name, so a row can tell which bits the process had
        // set or cleared by the time its body ran.
        vl_tchk_hooks.setuphold_check = [](vl_ktchk *c) {
            bodies.push_back("setuphold:" + std::to_string(vl_tchk_state(c)));
        };
        vl_tchk_hooks.neg_setup_check = [](vl_ktchk *) { bodies.push_back("negsetup"); };
        vl_tchk_hooks.neg_hold_check = [](vl_ktchk *c) {
            bodies.push_back("neghold:" + std::to_string(vl_tchk_state(c)));
        };
        // The record is a plain member with no initialiser, so its pointers and times are
        // indeterminate until this clears them.
        memset(&check, 0, sizeof check);
        check.process.priority = 4;
        // The process is embedded in the check, and this points from the process back to the
        // record around it.
        check.process.region = &check;
    }
    void TearDown() override
    {
        // Tests move now forward, for instance to 10, 25 or 40, so it is put back to zero for
        // whichever test runs next.
        now = mk64(0);
        vl_tchk_hooks_reset();
        CoreTest::TearDown();
    }
    // One trigger of the check's first event with the given masks.
    void fire(int action, uint32_t word, uint8_t edge, uint8_t opposite)
    {
        vl_ktchk_bit_trigger t = {};
        t.action = action_address(action);
        t.check = &check;
        // Callers pass 13 (1+4+8) as the edge mask and 50 (2+16+32) as the opposite mask. Code 1
        // therefore matches only the first, code 2 only the second, code 3 both and code 128
        // neither.
        t.edge = edge;
        t.opposite = opposite;
        // The chain holds this one trigger, and the sentinel ends it. The trigger lives on the
        // stack, which is enough because the chain is walked within the call below.
        t.next = reinterpret_cast<trigger_rec *>(automata->trigger_sentinel);
        uint8_t v = 1;
        qv_actions(reinterpret_cast<trigger_rec *>(&t), word, &v);
    }
    // Looks at the head of list 4 because SetUp gives the process priority 4. The two numbers must
    // change together.
    int woken() const { return process_lists[4] == &check.process; }
    // Takes the process off by hand, as the trigger tests never dispatch it. Both the list head
    // and the process's own link are reset, so the next row again starts from an unqueued process.
    void unqueue()
    {
        process_lists[4] = automata->normal_sentinel;
        check.process.next = nullptr;
    }
    vl_ktchk check;
};

// A table entry's pointer with state bits, at a fake 64-aligned table.
void **entry(uintptr_t bits) { return reinterpret_cast<void **>(0x10000u | bits); }

// Each row sets the whole starting state, fires one trigger and compares the state bits, both
// times and the queue. No check body runs here; a row only shows what the trigger leaves for the
// process to do.
TEST_F(TchkTest, TriggersRecordTimesSetStateBitsAndWakeOnlyWhenTheyMust)
{
    struct row {
        const char *what;
        int action;
        uint32_t word;           // the change's code
        uintptr_t bits_in;
        int64_t start, limit, now;
        int second_cond;         // the second event carries a condition
        uintptr_t bits_out;
        // prev_out is the value expected in limit2, which the setup start uses to keep the start
        // it replaces. With start 5 and now 10, start becomes 10 and limit2 becomes 5; a second
        // start in the same step leaves limit2 alone.
        int64_t start_out, prev_out;
        int wakes;
    };
    // With now 10 and limit 3, setup and width fail when now minus start is below the limit: start
    // 8 gives 2 and wakes, start 7 gives 3 and does not. Skew fails only above the limit, so start
    // 6 gives 4 and wakes while 7 does not. A setup check that passes also clears bit 4, and one
    // that finds bit 4 clear does nothing. The conditioned width and period triggers wake the
    // process instead of stamping the start themselves, because the condition is still to be
    // tested.
    const row rows[] = {
        {"start of setup-hold", ACT_qvktVlSetupHoldStart, 1, 0, 5, 3, 10, 0, 8, 5, 0, 1},
        {"setup-hold start, other edge", ACT_qvktVlSetupHoldStart, 2, 0, 5, 3, 10, 0, 0, 5, 0, 0},
        {"setup-hold check", ACT_qvktVlSetupHoldCheck, 1, 4, 5, 3, 10, 0, 36, 5, 0, 1},
        {"conditioned start", ACT_qvktVlTchkStartCond, 1, 0, 5, 3, 10, 0, 8, 5, 0, 1},
        {"setup start moves the window", ACT_qvktVlSetupStart, 1, 0, 5, 3, 10, 0, 4, 10, 5, 0},
        {"second setup start in a step", ACT_qvktVlSetupStart, 1, 4, 10, 3, 10, 0, 4, 10, 0, 0},
        {"setup start, other edge", ACT_qvktVlSetupStart, 2, 0, 5, 3, 10, 0, 0, 5, 0, 0},
        {"setup check inside the window", ACT_qvktVlSetupCheck, 1, 4, 8, 3, 10, 0, 20, 8, 0, 1},
        {"conditioned setup check", ACT_qvktVlSetupCheck, 1, 4, 8, 3, 10, 1, 36, 8, 0, 1},
        {"setup check at the limit", ACT_qvktVlSetupCheck, 1, 4, 7, 3, 10, 0, 0, 7, 0, 0},
        {"setup check before any start", ACT_qvktVlSetupCheck, 1, 0, 8, 3, 10, 0, 0, 8, 0, 0},
        {"skew beyond the limit", ACT_qvktVlSkewCheck, 1, 0, 6, 3, 10, 0, 16, 6, 0, 1},
        {"skew at the limit", ACT_qvktVlSkewCheck, 1, 0, 7, 3, 10, 0, 0, 7, 0, 0},
        {"hold start", ACT_qvktVlHoldStart, 1, 0, 5, 3, 10, 0, 0, 10, 0, 0},
        {"hold start, other edge", ACT_qvktVlHoldStart, 2, 0, 5, 3, 10, 0, 0, 5, 0, 0},
        {"hold check", ACT_qvktVlHoldCheck, 1, 0, 5, 3, 10, 1, 32, 5, 0, 1},
        {"width start", ACT_qvktVlWidth, 1, 0, 5, 3, 10, 0, 0, 10, 0, 0},
        {"width start on both masks", ACT_qvktVlWidth, 3, 0, 5, 3, 10, 0, 0, 10, 0, 0},
        {"short pulse", ACT_qvktVlWidth, 2, 0, 8, 3, 10, 0, 16, 8, 0, 1},
        {"pulse at the limit", ACT_qvktVlWidth, 2, 0, 7, 3, 10, 0, 0, 7, 0, 0},
        {"conditioned width start", ACT_qvktVlWidthCond, 1, 0, 5, 3, 10, 0, 8, 5, 0, 1},
        {"conditioned short pulse", ACT_qvktVlWidthCond, 2, 4, 8, 3, 10, 0, 36, 8, 0, 1},
        {"conditioned long pulse", ACT_qvktVlWidthCond, 2, 4, 2, 3, 10, 0, 0, 2, 0, 0},
        {"conditioned pulse without start", ACT_qvktVlWidthCond, 2, 0, 8, 3, 10, 0, 0, 8, 0, 0},
        {"period too short keeps the window", ACT_qvktVlPeriod, 1, 0, 8, 3, 10, 0, 0, 8, 0, 1},
        {"period long enough moves it", ACT_qvktVlPeriod, 1, 0, 7, 3, 10, 0, 0, 10, 0, 0},
        {"conditioned period", ACT_qvktVlPeriodCond, 1, 0, 7, 3, 10, 0, 0, 7, 0, 1},
    };
    for (const row &r : rows) {
        check.process.action = entry(r.bits_in);
        check.process.next = nullptr;
        check.start = r.start;
        check.limit = r.limit;
        // Cleared for every row, so a nonzero value afterwards can come only from the trigger
        // under test.
        check.limit2 = 0;
        // The setup check sets bit 32 instead of 16 when this pointer is set: 4 becomes 36 rather
        // than 20. The process entries for bit 32 then test the condition before running the body.
        check.second.condition = r.second_cond ? reinterpret_cast<const uint8_t *>("\1") : nullptr;
        now = mk64(r.now);
        fire(r.action, r.word, 13, 50);
        EXPECT_EQ(vl_tchk_state(&check), r.bits_out) << r.what;
        EXPECT_EQ(check.start, r.start_out) << r.what;
        EXPECT_EQ(check.limit2, r.prev_out) << r.what;
        EXPECT_EQ(woken(), r.wakes) << r.what;
        // Without this, a row that should not wake the process would find it still queued by the
        // row before.
        unqueue();
    }
}

TEST_F(TchkTest, NochangeTriggersMarkTheirEdgesAndAStrengthChangeCountsForNone)
{
    struct row {
        int action;
        uint32_t word;
        uint32_t flags;
    } rows[] = {
        {ACT_qvktVlNochangeStart, 1, 2},    // leading edge
        {ACT_qvktVlNochangeStart, 2, 8},    // trailing edge
        {ACT_qvktVlNochangeStart, 128, 0},  // strength only: neither mask
        {ACT_qvktVlNochangeCheck, 4, 0x20},
        {ACT_qvktVlNochangeCheck, 128, 0},
    };
    for (const auto &r : rows) {
        check.process.action = entry(0);
        check.nochange_flags = 0;
        // The check trigger gets mask 127, which takes in code 4 and every other bit below 128.
        // Code 128 thus falls outside its mask as well as outside 13 and 50.
        fire(r.action, r.word, r.action == ACT_qvktVlNochangeCheck ? 127 : 13, 50);
        EXPECT_EQ(check.nochange_flags, r.flags) << r.word;
        // The process is queued exactly when a flag was set, so a change of strength alone leaves
        // both untouched.
        EXPECT_EQ(woken(), r.flags != 0);
        unqueue();
    }
}

// The process entries of each table: the body each runs for each state,
// the bits it leaves and whether it recorded the start (now is 0; the start
// begins at -5).
struct proc_row {
    // Returns the base of a check kind's process table; the row's state bits are added to it to
    // select the entry.
    void **(*table)(void);
    uintptr_t bits;
    // The first two choose whether each event's condition holds. split is stored in second.swap
    // and is set only in setup-hold and negative-hold rows.
    int first_ok, second_ok, split;
    const char *body;            // "" for none
    uintptr_t bits_out;
    int recorded;
};

// Each row queues the check at a given state of its real table and runs the dispatcher once, then
// compares the body, the bits left and the stamp.
TEST_F(TchkTest, CheckProcessesRunTheirBodyInOrderAndConsumeTheirBits)
{
    static const uint8_t one = 1, zero = 0;
    // States combine, so 24 is 16+8: setup runs its body and then stamps, while hold stamps first.
    // For setup-hold, 8 adds bit 4 and the body sees 12, 32 adds 16 and it sees 48, and 40 adds
    // both and it sees 60; afterwards only the added bits remain, giving 4, 16 and 20. With split
    // set, a failing first condition no longer stops the body at state 8, which then sees 8 alone.
    // A null entry runs nothing and leaves its bits as they were.
    const proc_row rows[] = {
        // setup: the check before the new stamp
        {get_vl_tchk_setup_table, 8, 1, 1, 0, "", 4, 1},
        {get_vl_tchk_setup_table, 8, 0, 1, 0, "", 0, 0},
        {get_vl_tchk_setup_table, 20, 1, 1, 0, "setup", 4, 0},
        {get_vl_tchk_setup_table, 24, 1, 1, 0, "setup", 4, 1},
        {get_vl_tchk_setup_table, 36, 1, 1, 0, "setup", 4, 0},
        {get_vl_tchk_setup_table, 36, 1, 0, 0, "", 4, 0},
        {get_vl_tchk_setup_table, 40, 1, 0, 0, "", 4, 1},
        {get_vl_tchk_setup_table, 16, 1, 1, 0, "", 16, 0},   // null entry
        {get_vl_tchk_setup_table, 32, 1, 1, 0, "", 32, 0},   // null entry
        // hold: the stamp before the check
        {get_vl_tchk_hold_table, 8, 1, 1, 0, "", 4, 1},
        {get_vl_tchk_hold_table, 16, 1, 1, 0, "hold", 0, 0},
        {get_vl_tchk_hold_table, 24, 1, 1, 0, "hold", 0, 1},
        {get_vl_tchk_hold_table, 24, 0, 1, 0, "hold", 0, 0},
        {get_vl_tchk_hold_table, 32, 1, 0, 0, "", 0, 0},
        {get_vl_tchk_hold_table, 40, 1, 1, 0, "hold", 0, 1},
        {get_vl_tchk_hold_table, 4, 1, 1, 0, "", 4, 0},      // null entry
        {get_vl_tchk_skew_table, 16, 1, 1, 0, "skew", 0, 0},
        {get_vl_tchk_skew_table, 40, 0, 1, 0, "skew", 0, 0},
        // width: a failing start condition records nothing, so its end lands
        // on a null entry
        {get_vl_tchk_width_table, 8, 0, 1, 0, "", 0, 0},
        {get_vl_tchk_width_table, 32, 1, 1, 0, "", 32, 0},
        {get_vl_tchk_width_table, 16, 1, 1, 0, "width", 0, 0},
        {get_vl_tchk_width_table, 36, 1, 1, 0, "width", 0, 0},
        {get_vl_tchk_width_table, 40, 1, 1, 0, "width", 4, 1},
        {get_vl_tchk_period_table, 0, 1, 1, 0, "period", 0, 1},
        {get_vl_tchk_period_table, 0, 0, 1, 0, "", 0, 0},
        {get_vl_tchk_nochange_table, 0, 0, 0, 0, "nochange", 0, 0},
        // setup-hold: bits 8 and 32 are still set while the body runs
        {get_vl_tchk_setup_hold_table, 8, 1, 1, 0, "setuphold:12", 4, 1},
        {get_vl_tchk_setup_hold_table, 8, 0, 1, 0, "", 0, 0},
        {get_vl_tchk_setup_hold_table, 8, 0, 1, 1, "setuphold:8", 0, 0},
        {get_vl_tchk_setup_hold_table, 32, 1, 1, 0, "setuphold:48", 16, 0},
        {get_vl_tchk_setup_hold_table, 32, 1, 0, 0, "", 0, 0},
        {get_vl_tchk_setup_hold_table, 32, 1, 0, 1, "", 16, 0},
        {get_vl_tchk_setup_hold_table, 40, 1, 1, 0, "setuphold:60", 20, 1},
        {get_vl_tchk_setup_hold_table, 40, 0, 0, 0, "", 0, 0},
        {get_vl_tchk_setup_hold_table, 40, 1, 0, 1, "", 20, 1},
        {get_vl_tchk_neg_setup_table, 8, 1, 1, 0, "", 4, 1},
        {get_vl_tchk_neg_setup_table, 32, 1, 1, 0, "negsetup", 0, 0},
        {get_vl_tchk_neg_setup_table, 40, 1, 0, 0, "", 4, 1},
        {get_vl_tchk_neg_hold_table, 8, 1, 1, 0, "neghold:8", 0, 0},
        {get_vl_tchk_neg_hold_table, 8, 1, 0, 1, "", 0, 0},
        {get_vl_tchk_neg_hold_table, 32, 0, 0, 0, "neghold:32", 0, 0},
        {get_vl_tchk_neg_hold_table, 40, 0, 1, 0, "neghold:32", 0, 0},
    };
    int n = 0;
    for (const proc_row &r : rows) {
        bodies.clear();
        // Uses the real table, unlike entry, because the dispatcher reads the process through this
        // pointer.
        check.process.action = (void **)((uintptr_t)r.table() | r.bits);
        check.nochange_flags = 0;
        // A value no stamp here can produce, as simulated time does not go below zero. A changed
        // start therefore shows that the process recorded one, whatever the time was.
        check.start = -5;
        check.first.condition = r.first_ok ? &one : &zero;
        // Mask 2 is bit 1, so a condition byte of 1 holds and a byte of 0, which would need bit 0,
        // fails.
        check.first.cond_mask = 2;
        check.second.condition = r.second_ok ? &one : &zero;
        check.second.cond_mask = 2;
        check.second.swap = (uint8_t)r.split;
        wake_process(&check.process);
        // Each run ends one unit later than the one before (1, 2, 3 and so on), so the end never
        // falls at a time an earlier row has already reached.
        schedule_run_end(1 + n, 0);
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK) << n;
        std::string ran = bodies.empty() ? "" : bodies[0];
        EXPECT_EQ(ran, r.body) << "row " << n;
        // The comparison above looks at the first entry only; this rules out a second body in the
        // same run.
        EXPECT_LE(bodies.size(), 1u) << "row " << n;
        EXPECT_EQ(check.start != -5, r.recorded) << "row " << n;
        // The period and nochange tables have one entry and no state bits.
        if (r.table == get_vl_tchk_period_table || r.table == get_vl_tchk_nochange_table) {
            EXPECT_EQ(check.process.action, r.table()) << "row " << n;
        } else {
            EXPECT_EQ(vl_tchk_state(&check), r.bits_out) << "row " << n;
            // 60 is 4+8+16+32, all the state bits. Removing them must give back the table base, so
            // a process may change its bits but not move to another table.
            EXPECT_EQ((uintptr_t)check.process.action & ~(uintptr_t)60, (uintptr_t)r.table()) << "row " << n;
        }
        n++;
    }
}

// A condition at x enables the event only when its mask has the x bit.
TEST_F(TchkTest, ConditionsAtXFollowTheMask)
{
    // A condition byte selects the mask bit of that number: 3 selects bit 8 and 2 selects bit 4.
    // Mask 2|8 therefore accepts x but still rejects z, and mask 4 accepts z. An event with no
    // condition always holds.
    const uint8_t x = 3, z = 2;
    vl_ktchk_event e = {};
    e.condition = &x;
    e.cond_mask = 2;
    EXPECT_FALSE(vl_tchk_cond_holds(&e));
    e.cond_mask = 2 | 8;
    EXPECT_TRUE(vl_tchk_cond_holds(&e));
    e.condition = &z;
    EXPECT_FALSE(vl_tchk_cond_holds(&e));
    e.cond_mask = 4;
    EXPECT_TRUE(vl_tchk_cond_holds(&e));
    e.condition = nullptr;
    EXPECT_TRUE(vl_tchk_cond_holds(&e));
}

// Path inputs stamp only value changes (not a change of strength alone) and,
// edge-sensitive, only the changes in their mask.
TEST_F(TchkTest, PathInputsStampTheirChangesAndEdgeMasksSelectThem)
{
    // Edge mask 0x0D is 1+4+8, so codes 1 and 8 stamp while 2 and 32 do not. The plain input has
    // no mask and leaves out only code 128.
    struct row {
        int action;
        uint32_t edge, word;
        int stamps;
    } rows[] = {
        {ACT_qvktVlPathIn, 0, 1, 1},     {ACT_qvktVlPathIn, 0, 64, 1},
        {ACT_qvktVlPathIn, 0, 128, 0},   {ACT_qvktVlPathInEdge, 0x0D, 1, 1},
        {ACT_qvktVlPathInEdge, 0x0D, 8, 1}, {ACT_qvktVlPathInEdge, 0x0D, 2, 0},
        {ACT_qvktVlPathInEdge, 0x0D, 32, 0}, {ACT_qvktVlPathInEdge, 0x0D, 128, 0},
    };
    for (const auto &r : rows) {
        // Starts at -1 so that an untouched cell cannot be taken for a stamp at 25.
        int64_t cell = -1;
        vl_kpath_in_trigger t = {};
        t.action = action_address(r.action);
        t.cell = &cell;
        t.edge = r.edge;
        t.next = automata->trigger_sentinel;
        now = mk64(25);
        uint8_t v = 1;
        qv_actions(reinterpret_cast<trigger_rec *>(&t), r.word, &v);
        EXPECT_EQ(cell, r.stamps ? 25 : -1) << r.action << " " << r.word;
    }
}

// An interconnect source stamps a value change, gives its driver the new
// byte and queues the destination net once.
TEST_F(TchkTest, InterconnectSourceDrivesItsDriverAndQueuesTheNetOnce)
{
    vl_knet net = {};
    // The net needs an update action of its own even though this test never dispatches the update
    // list.
    net.update_action = action_address(ACT_qvksNULL);
    vl_kdriver d = {};
    d.net = &net;
    vl_kmitd_src_trigger t = {};
    t.action = action_address(ACT_qvktVlMITDSrc);
    t.driver = &d;
    t.time_lo = 7;
    t.next = automata->trigger_sentinel;
    now = mk64(40);
    uint8_t v = 0x1D;
    qv_actions(reinterpret_cast<trigger_rec *>(&t), 128, &v);   // strength only: no stamp
    EXPECT_EQ(t.time_lo, 7u);
    // A change of strength alone skips the stamp, yet the driver still takes the new byte and the
    // net is still queued.
    EXPECT_EQ(d.current, 0x1D);
    EXPECT_EQ(reinterpret_cast<void *>(signal_update_list), reinterpret_cast<void *>(&net));
    v = 0x1C;
    qv_actions(reinterpret_cast<trigger_rec *>(&t), 2, &v);
    EXPECT_EQ(t.time_lo, 40u);
    EXPECT_EQ(d.current, 0x1C);
    // The net is at the head and its link is the sentinel, so the second trigger found it already
    // queued and did not append it again.
    EXPECT_EQ(net.update_link, reinterpret_cast<vl_knet *>(automata->signal_sentinel));   // queued once
    // The net is a local, so the list must let go of it before the test returns. Head and append
    // pointer are reset together, because an append pointer left on the net's link would send the
    // next append into dead storage.
    signal_update_list = automata->signal_sentinel;
    signal_update_append = &signal_update_list;
    net.update_link = nullptr;
}

// A path output with two pending transactions: the first is delivered at
// its time, the second scheduled at its own absolute time and delivered
// then, each queueing the net.
TEST_F(TchkTest, PathPulseDeliversItsTransactionsInTurn)
{
    static vl_kpath_driver d;
    static vl_knet net;
    // These objects are static and keep their contents between runs of the test in one process, so
    // they are cleared here rather than by an initialiser.
    memset(&d, 0, sizeof d);
    memset(&net, 0, sizeof net);
    net.update_action = action_address(ACT_qvksNULL);
    d.driver.net = &net;
    d.driver.current = 0x1F;
    // The hook records the scheduled event in the driver, which it reaches through its first
    // argument. The test later reads pending_event to find when the second delivery is due.
    vl_schedule_hooks.store_path_pulse = [](void *r, uint8_t, QvEvent *e) {
        static_cast<vl_kpath_driver *>(r)->driver.pending_event = e;
    };
    waveform *a = alloc_waveform(1), *b = alloc_waveform(1);
    *static_cast<uint8_t *>(a->value) = 0x1D;
    a->time = mk64(3);
    *static_cast<uint8_t *>(b->value) = 0x1C;
    b->time = mk64(8);
    // The transactions form a doubly linked list in time order, with the earliest at the head that
    // d.pending points to.
    a->next = b;
    b->prev = a;
    a->prev = b->next = nullptr;
    d.pending = a;
    // The value and delay repeat those of the head transaction, 0x1D at 3.
    schedule_vl_path_pulse(&d, 0x1D, 3, 0);
    // Stopping at 5 falls between the two deliveries at 3 and 8, so the state after only the first
    // can be checked.
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(d.driver.current, 0x1D);
    EXPECT_EQ(d.pending, b);
    // The second transaction is now the head, so its back link must no longer lead to the
    // delivered one.
    EXPECT_EQ(b->prev, nullptr);
    ASSERT_NE(d.driver.pending_event, nullptr);
    tvrTime64T at;
    event_time(d.driver.pending_event, &at);
    // The stored time is absolute: the event is due at 8, not at 3 + 8 = 11.
    EXPECT_EQ(t64(at), 8);
    schedule_run_end(10, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(d.driver.current, 0x1C);
    EXPECT_EQ(d.pending, nullptr);
    // After the last delivery both the list and the event pointer are empty, so nothing refers to
    // an event that has already run.
    EXPECT_EQ(d.driver.pending_event, nullptr);
}

}   // namespace
