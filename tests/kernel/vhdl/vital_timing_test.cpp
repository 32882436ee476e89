// The timing checks of both families on the kernel's signals: a checking
// process sensitive to the test and reference signals calls the check on
// every event, and the reports and violation bytes are compared with
// texts written from the rules.
#include "../core/core_fixture.h"

#include <functional>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_timing.h"
#include "kernel/core/signal_attributes.h"
#include <algorithm>

namespace {

struct text_arg {
    type_desc td{};
    std::string s;
    explicit text_arg(const std::string &text) : s(text)
    {
        static type_desc character = [] {
            type_desc c{};
            c.kind = TD_ENUM;
            c.direction = 1;
            c.size = 1;
            c.right.w.lo = 255;
            c.high.w.lo = 255;
            return c;
        }();
        init_array_desc(&td, 0, 1, (int32_t)s.size(), 1, &character);
    }
};

struct stim {
    int64_t t;
    driver_rec *d;
    uint8_t v;
};
void drive_step(void *argument)
{
    stim *s = (stim *)argument;
    drive_char_zero_delay(s->d, s->v);
}

class VitalTiming : public CoreTest {
protected:
    const type_desc *SL = kit_std_logic_type();
    std::function<void()> check;
    std::string violations;   // "time:letter" of each call that gave X

    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_switches_default();
    }
    void TearDown() override
    {
        kit_reset();
        vital_switches_default();
        CoreTest::TearDown();
    }
    // The checks read 'EVENT, 'LAST_EVENT and 'LAST_VALUE, so the signals keep them.
    signal_rec *sig(uint8_t v)
    {
        return kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE, v);
    }
    void at(int64_t t, driver_rec *d, uint8_t v)
    {
        stim *s = (stim *)core_nofree_alloc(sizeof(stim));
        *s = {t, d, v};
        kit_at(t, drive_step, s);
    }
    static void run_check(void *self) { ((VitalTiming *)self)->check(); }
    // The checking process, sensitive to the signals; runs to the time.
    void run(std::initializer_list<signal_rec *> signals, int64_t until)
    {
        process_rec *p = new_process("check", run_check, this, 1);
        for (signal_rec *s : signals)
            sensitize_process(p, s, 0);
        kit_finish();
        ASSERT_EQ(kit_run_until(until), 0u);
    }
    void note(uint8_t v)
    {
        if (v == VL_X)
            violations += std::to_string(t64(now)) + " ";
    }
    // The report texts without the time lines.
    std::string reports()
    {
        std::string all = take_messages(), out;
        size_t at = 0;
        while ((at = all.find("** Error: ", at)) != std::string::npos) {
            size_t end = all.find("\n   Time: ", at);
            out += all.substr(at + 10, end - at - 10) + "\n";
            at = end;
        }
        return out;
    }
};

// Setup 3 ns, hold 2 ns; D rises 1 ns before the clock edge at 10 and
// falls 1 ns after the one at 20.
TEST_F(VitalTiming, SetupHold95ReportsBothSides)
{
    struct {
        const char *what;
        vital_switches_t switches;
        int32_t x_on, msg_on;
        const char *reports;
        const char *violations;
    } rows[] = {
        {"plain", {1, 1, 1, 1}, 1, 1,
         "hdr SETUP High VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 1 ns; At : 10 ns\n"
         "hdr HOLD  Low VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 2 ns; Observed := 1 ns; At : 21 ns\n",
         "10 21 "},
        {"+no_tchk_msg", {1, 0, 1, 1}, 1, 1, "", "10 21 "},
        {"+no_notifier", {1, 1, 0, 1}, 1, 1,
         "hdr SETUP High VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 1 ns; At : 10 ns\n"
         "hdr HOLD  Low VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 2 ns; Observed := 1 ns; At : 21 ns\n",
         ""},
        {"+notimingchecks", {0, 1, 1, 1}, 1, 1, "", ""},
        {"MsgOn false, XOn false", {1, 1, 1, 1}, 0, 0, "", ""},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        violations.clear();
        vital_switches = r.switches;
        signal_rec *clk = sig(VL_0), *d = sig(VL_0);
        driver_rec *dclk = kit_driver(clk), *dd = kit_driver(d);
        at(9, dd, VL_1);
        at(10, dclk, VL_1);
        at(15, dclk, VL_0);
        at(20, dclk, VL_H);
        at(21, dd, VL_L);
        vital95_timing_data data{};
        uint8_t violation = 0;
        text_arg dn("d"), cn("clk"), h("hdr");
        check = [&] {
            VitalSetupHoldCheck_95(&violation, &data, d, &dn.td, dn.s.data(), 0, clk, &cn.td, cn.s.data(), 0, 3, 3,
                                   2, 2, 1, VS_RISE, &h.td, h.s.data(), r.x_on, r.msg_on, SEV_ERROR);
            note(violation);
        };
        run({clk, d}, 30);
        EXPECT_EQ(reports(), r.reports) << r.what;
        EXPECT_EQ(violations, r.violations) << r.what;
    }
}

// With test and reference delays the message follows the two changes'
// order with the delays taken off, whichever test found the violation:
// setup 3, hold 2. A setup violation (d 1 before the edge at 10) with the
// reference delayed 2 is a hold one by the delayed times (expected the
// hold limit plus 2, observed 1, at d's change); a hold violation (d 1
// after the edge) with the test delayed 2 is a setup one (expected the
// setup limit plus 2, observed 1, at the edge).
TEST_F(VitalTiming, SetupHold95MessageFollowsTheDelayedOrder)
{
    struct {
        int64_t test_delay, ref_delay, d_at;
        uint8_t d_value;
        const char *reports;
    } rows[] = {
        {0, 2, 9, VL_1,
         "hdr HOLD High VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 4 ns; Observed := 1 ns; At : 9 ns\n"},
        {2, 0, 11, VL_1,
         "hdr SETUP High VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 5 ns; Observed := 1 ns; At : 10 ns\n"},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.reports);
        TearDown();
        SetUp();
        signal_rec *clk = sig(VL_0), *d = sig(VL_0);
        driver_rec *dclk = kit_driver(clk), *dd = kit_driver(d);
        at(r.d_at, dd, r.d_value);
        at(10, dclk, VL_1);
        vital95_timing_data data{};
        uint8_t violation = 0;
        text_arg dn("d"), cn("clk"), h("hdr");
        check = [&] {
            VitalSetupHoldCheck_95(&violation, &data, d, &dn.td, dn.s.data(), r.test_delay, clk, &cn.td,
                                   cn.s.data(), r.ref_delay, 3, 3, 2, 2, 1, VS_RISE, &h.td, h.s.data(), 1, 1,
                                   SEV_ERROR);
        };
        run({clk, d}, 30);
        EXPECT_EQ(reports(), r.reports);
    }
}

// The same stimulus through the package's own check: its words and its
// pick rule.
TEST_F(VitalTiming, TimingCheckScalarFirstFamily)
{
    signal_rec *clk = sig(VL_0), *d = sig(VL_0);
    driver_rec *dclk = kit_driver(clk), *dd = kit_driver(d);
    at(9, dd, VL_1);
    at(10, dclk, VL_1);
    at(15, dclk, VL_0);
    at(20, dclk, VL_1);
    at(21, dd, VL_0);
    at(37, dd, VL_X);   // a setup of X against min(SH, SL) = 2: age 3, none
    at(35, dclk, VL_0);
    at(40, dclk, VL_1);
    vital_tc_data *data = nullptr;
    uint8_t violation = 0;
    text_arg dn("d"), cn("clk"), h("hdr");
    check = [&] {
        VitalTimingCheck_scalar(1, d, &dn.td, dn.s.data(), clk, &cn.td, cn.s.data(), 4, 2, 2, 2, 1,
                                tick_event(clk) && *(uint8_t *)clk->value == VL_1, &h.td, h.s.data(), &data,
                                &violation);
        note(violation);
    };
    run({clk, d}, 50);
    EXPECT_EQ(reports(),
              "hdr SETUP HI VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 4 ns; Observed := 1 ns; At : 10 ns\n"
              "hdr HOLD  HI VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 2 ns; Observed := 1 ns; At : 21 ns\n");
    EXPECT_EQ(violations, "10 21 ");
}

// A test change before any reference edge is no hold violation, even with
// the time-zero reference time; the timing data is made on the first call.
TEST_F(VitalTiming, NoReferenceEdgeYetIsNoHoldViolation)
{
    signal_rec *clk = sig(VL_0), *d = sig(VL_0);
    driver_rec *dd = kit_driver(d);
    kit_driver(clk);
    at(1, dd, VL_1);
    vital_tc_data *data = nullptr;
    vital_violation_rec rec{};
    check = [&] {
        VitalSetupHoldCheck(d, clk, 0, 0, 5, 5, 1, 1, &data, &rec);
        note(rec.kind ? VL_X : VL_0);
    };
    run({clk, d}, 10);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->reference_time, VITAL_TIME_NEVER);
    EXPECT_EQ(violations, "");
    EXPECT_EQ(reports(), "");
}

TEST_F(VitalTiming, ReportViolationWordsAndLongTexts)
{
    text_arg dn("d"), cn("clk"), h(std::string(10000, 'h'));
    vital_violation_rec rec = {1, VL_0, 1, 3, 0};
    VitalReportViolation(0, &dn.td, dn.s.data(), &cn.td, cn.s.data(), &h.td, h.s.data(), &rec);
    rec.kind = 2;
    rec.code = VL_X;
    VitalReportViolation(0, &dn.td, dn.s.data(), &cn.td, cn.s.data(), &h.td, h.s.data(), &rec);
    rec.kind = 0;
    VitalReportViolation(1, &dn.td, dn.s.data(), &cn.td, cn.s.data(), &h.td, h.s.data(), &rec);
    std::string tail = " VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 1 ns; At : 0 ns\n";
    EXPECT_EQ(reports(), h.s + " RELEASE LO" + tail + h.s + " REMOVAL X " + tail);
}

TEST_F(VitalTiming, PeriodPulse95)
{
    signal_rec *clk = sig(VL_0);
    driver_rec *dclk = kit_driver(clk);
    at(5, dclk, VL_1);
    at(10, dclk, VL_0);   // high pulse 5 < 6
    at(15, dclk, VL_1);   // period 10 < 12
    at(30, dclk, VL_X);   // from '1': high pulse 15
    at(32, dclk, VL_0);   // X to 0: a fall, period from 10
    vital95_period_data data{};
    uint8_t violation = 0;
    text_arg cn("clk"), h("hdr");
    check = [&] {
        VitalPeriodPulseCheck_95(&violation, &data, clk, &cn.td, cn.s.data(), 1, 12, 6, 4, 1, &h.td, h.s.data(), 1, 1,
                                 SEV_ERROR);
        note(violation);
    };
    run({clk}, 40);
    EXPECT_EQ(reports(), "hdr PULSE WIDTH High VIOLATION ON clk;\n  Expected := 6 ns; Observed := 5 ns; At : 9 ns\n"
                         "hdr PERIOD High VIOLATION ON clk;\n  Expected := 12 ns; Observed := 10 ns; At : 14 ns\n");
    EXPECT_EQ(violations, "10 15 ");
}

TEST_F(VitalTiming, PeriodCheckFirstFamily)
{
    signal_rec *clk = sig(VL_0);
    driver_rec *dclk = kit_driver(clk);
    at(3, dclk, VL_1);    // period 3, low pulse 3: TOO SHORT only once the limits have elapsed
    at(5, dclk, VL_X);    // edges to and from X do not count
    at(6, dclk, VL_0);
    at(8, dclk, VL_0);
    at(20, dclk, VL_1);   // period 17 > 15, low pulse 14 > 10
    at(22, dclk, VL_0);   // high pulse 2 < 4, period 22 - 0 > 15 (the fall at 6 came from X)
    int64_t pd[2] = {99, 99};
    uint8_t violation = 0;
    text_arg cn("clk"), h("hdr");
    check = [&] {
        VitalPeriodCheck(1, clk, &cn.td, cn.s.data(), 10, 15, 4, 100, 5, 10, 0, pd, &violation, &h.td, h.s.data(), 1);
        note(violation);
    };
    run({clk}, 30);
    EXPECT_EQ(reports(),
              "hdr LOW PULSE WIDTH IS TOO LONG ON clk;\n  Expected := 10 ns; Observed := 20 ns; At : 20 ns\n"
              "hdr PERIOD IS TOO LONG ON clk;\n  Expected := 15 ns; Observed := 17 ns; At : 20 ns\n"
              "hdr HIGH PULSE WIDTH IS TOO SHORT ON clk;\n  Expected := 4 ns; Observed := 2 ns; At : 22 ns\n"
              "hdr PERIOD IS TOO LONG ON clk;\n  Expected := 15 ns; Observed := 22 ns; At : 22 ns\n");
    EXPECT_EQ(violations, "20 22 ");
}

// All elements switching together name the array with "(...)" once;
// one element alone is named by its index in the array's direction.
TEST_F(VitalTiming, SetupHoldArray95NamesElements)
{
    signal_rec *clk = sig(VL_0), *a0 = sig(VL_0), *a1 = sig(VL_0);
    driver_rec *dclk = kit_driver(clk), *d0 = kit_driver(a0), *d1 = kit_driver(a1);
    at(9, d0, VL_1);
    at(9, d1, VL_1);
    at(10, dclk, VL_1);
    at(15, dclk, VL_0);
    at(19, d1, VL_0);
    at(20, dclk, VL_1);
    signal_rec *tests[2] = {a0, a1};
    type_desc td{};
    init_array_desc(&td, 0, 7, 6, -1, SL);   // (7 downto 6)
    vital95_timing_data data{};
    uint8_t violation = 0;
    text_arg an("a"), cn("clk"), h("hdr");
    check = [&] {
        VitalSetupHoldCheckArray_95(&violation, &data, &td, tests, &an.td, an.s.data(), 0, clk, &cn.td, cn.s.data(), 0,
                                    3, 3, 0, 0, 1, VS_RISE, &h.td, h.s.data(), 1, 1, SEV_WARNING);
        note(violation);
    };
    run({clk, a0, a1}, 30);
    std::string all = take_messages();
    EXPECT_NE(all.find("** Warning: hdr SETUP High VIOLATION ON a(...) WITH RESPECT TO clk;\n  Expected := 3 ns; "
                       "Observed := 1 ns; At : 10 ns\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("** Warning: hdr SETUP  Low VIOLATION ON a(6) WITH RESPECT TO clk;\n  Expected := 3 ns; "
                       "Observed := 1 ns; At : 20 ns\n"),
              std::string::npos)
        << all;
    EXPECT_EQ(std::count(all.begin(), all.end(), '*'), 4) << all;   // two reports
    EXPECT_EQ(violations, "10 20 ");
}

TEST_F(VitalTiming, RecoveryRemoval95)
{
    // An active-low reset released ('1') 1 ns before a clock edge (recovery
    // 2 ns) and 1 ns after one (removal 3 ns); asserting it is not checked.
    signal_rec *clk = sig(VL_0), *rst = sig(VL_0);
    driver_rec *dclk = kit_driver(clk), *dr = kit_driver(rst);
    at(9, dr, VL_1);
    at(10, dclk, VL_1);
    at(12, dr, VL_0);
    at(15, dclk, VL_0);
    at(20, dclk, VL_1);
    at(21, dr, VL_1);
    vital95_timing_data data{};
    uint8_t violation = 0;
    text_arg rn("rst"), cn("clk"), h("hdr");
    check = [&] {
        VitalRecoveryRemovalCheck_95(&violation, &data, rst, &rn.td, rn.s.data(), 0, clk, &cn.td, cn.s.data(), 0, 2, 3,
                                     1, 1, VS_RISE, &h.td, h.s.data(), 1, 1, SEV_ERROR);
        note(violation);
    };
    run({clk, rst}, 30);
    EXPECT_EQ(reports(),
              "hdr RECOVERY High VIOLATION ON rst WITH RESPECT TO clk;\n  Expected := 2 ns; Observed := 1 ns; At : 10 ns\n"
              "hdr REMOVAL High VIOLATION ON rst WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 1 ns; At : 21 ns\n");
    EXPECT_EQ(violations, "10 21 ");
}


// The vector check: elements that changed together are named "(...)"
// once; one element alone by its index in the array's direction.
TEST_F(VitalTiming, TimingCheckVectorNamesElements)
{
    signal_rec *clk = sig(VL_0), *a0 = sig(VL_0), *a1 = sig(VL_0);
    driver_rec *dclk = kit_driver(clk), *d0 = kit_driver(a0), *d1 = kit_driver(a1);
    at(9, d0, VL_1);
    at(9, d1, VL_1);
    at(10, dclk, VL_1);
    at(15, dclk, VL_0);
    at(19, d1, VL_0);
    at(20, dclk, VL_1);
    signal_rec *tests[2] = {a0, a1};
    type_desc td{};
    init_array_desc(&td, 0, 3, 2, -1, SL);   // (3 downto 2)
    vital_tc_data *data = nullptr;
    int64_t last_change[2] = {0, 0};
    uint8_t last_value[2] = {VL_0, VL_0};
    uint8_t violation = 0;
    text_arg an("a"), cn("clk"), h("hdr");
    check = [&] {
        VitalTimingCheck_vector(1, &td, tests, &an.td, an.s.data(), clk, &cn.td, cn.s.data(), 3, 3, 0, 0, 1,
                                tick_event(clk) && *(uint8_t *)clk->value == VL_1, &h.td, h.s.data(), &data,
                                last_change, last_value, &violation, 0, 0);
        note(violation);
    };
    run({clk, a0, a1}, 30);
    EXPECT_EQ(reports(),
              "hdr SETUP HI VIOLATION ON a(...) WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 1 ns; At : 10 ns\n"
              "hdr SETUP LO VIOLATION ON a(2) WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 1 ns; At : 20 ns\n");
    EXPECT_EQ(violations, "10 20 ");
    EXPECT_EQ(last_change[1], 19);
}

// Negative hold limits move the setup window: a change 1 ns before the
// edge is reported with the observed time plus |min(HL, HH)|; one 2 ns
// before is not.
TEST_F(VitalTiming, TimingCheckNegativeHold)
{
    struct {
        int64_t change;
        const char *reports;
    } rows[] = {
        {9, "hdr SETUP HI VIOLATION ON d WITH RESPECT TO clk;\n  Expected := 3 ns; Observed := 2 ns; At : 10 ns\n"},
        {8, ""},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        violations.clear();
        signal_rec *clk = sig(VL_0), *d = sig(VL_0);
        driver_rec *dclk = kit_driver(clk), *dd = kit_driver(d);
        at(r.change, dd, VL_1);
        at(10, dclk, VL_1);
        vital_tc_data *data = nullptr;
        uint8_t violation = 0;
        text_arg dn("d"), cn("clk"), h("hdr");
        check = [&] {
            VitalTimingCheck_scalar(1, d, &dn.td, dn.s.data(), clk, &cn.td, cn.s.data(), 3, 3, -1, -1, 1,
                                    tick_event(clk) && *(uint8_t *)clk->value == VL_1, &h.td, h.s.data(), &data,
                                    &violation);
            note(violation);
        };
        run({clk, d}, 20);
        EXPECT_EQ(reports(), r.reports) << r.change;
        if (*r.reports) {
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->negative_hold[0], 1);
        }
    }
}

}  // namespace
