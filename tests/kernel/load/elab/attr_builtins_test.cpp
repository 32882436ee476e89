// Scalar attributes at their bounds, the range-check texts, port range
// checks with their intersections and the pending list, the driving-value
// attributes and the run-time error codes.
#include "kernel/core/core_fixture.h"

#include <climits>
#include <cstring>
#include <string>

#include "kernel/core/signal_attributes.h"
#include "kernel/core/temp_heap.h"
#include "kernel/load/elab/attr_builtins.h"

namespace {

// Builds a zeroed 32-bit scalar descriptor. The bounds go into the low words, and td_set_low_high
// runs last because it works from the bounds and direction set before it.
type_desc scalar(int32_t left, int32_t right, int32_t direction, int16_t kind = TD_INTEGER, int32_t size = 4)
{
    type_desc td;
    memset(&td, 0, sizeof td);
    td.kind = kind;
    td.direction = (int16_t)direction;
    td.size = size;
    td.left.w.lo = left;
    td.right.w.lo = right;
    td_set_low_high(&td);
    return td;
}

// The 64-bit counterpart sets low and high itself. A direction of 1 makes left the low bound and
// any other value makes right the low bound, so scalar64(100, -100, -1) gets low -100 and high
// 100.
type_desc scalar64(int64_t left, int64_t right, int32_t direction, int16_t kind = TD_TIME)
{
    type_desc td;
    memset(&td, 0, sizeof td);
    td.kind = kind;
    td.direction = (int16_t)direction;
    td.size = 8;
    td.left.i64 = left;
    td.right.i64 = right;
    td.low.i64 = direction == 1 ? left : right;
    td.high.i64 = direction == 1 ? right : left;
    return td;
}

// Gives each test an entered temporary heap frame and freshly reset range checks. The base fixture
// is set up first and torn down last, so the resets run while it is in place.
class AttrTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        temp_heap_reset();
        temp_heap_enter();
        range_checks_reset();
    }
    void TearDown() override
    {
        // Range check records point at signals that the tests keep on their own stack or in the
        // fixture, so the checks are reset after each test as well as before it.
        range_checks_reset();
        temp_heap_reset();
        CoreTest::TearDown();
    }
    // The report's text line ("** Fatal: <text>"), or "" without a report.
    std::string report_text()
    {
        // Taking the messages also empties them, so each call sees what was reported since the
        // last one. For "** Fatal: Value 8" the first ": " is at index 8 and the text starts at
        // index 10.
        std::string m = take_messages();
        size_t p = m.find(": ");
        if (m.empty() || p == std::string::npos)
            return m;
        // Without a newline e is npos, and the oversized count makes substr run to the end of the
        // message.
        size_t e = m.find('\n', p);
        return m.substr(p + 2, e - p - 2);
    }
};

// Picks the routine a table row calls. A failed expectation prints it as a number, from 0 for SUCC
// to 4 for VAL.
enum attr_fn { SUCC, PRED, RIGHTOF, LEFTOF, VAL };

// An out-of-bounds result is reported and still returned: SUCC of 7 in 0 to 7 gives 8 with a
// message. RIGHTOF adds 1 in an ascending type and subtracts 1 in a descending one, and LEFTOF
// does the reverse.
TEST_F(AttrTest, ScalarAttributesCheckTheirBoundsAndWrap)
{
    // The full-range types test wrapping. SUCC of INT_MAX gives INT_MIN, which lies inside the
    // type, so checking the wrapped result against the bounds would miss the error that the row
    // expects.
    type_desc up = scalar(0, 7, 1), down = scalar(7, 0, -1), integer = scalar(INT_MIN, INT_MAX, 1);
    type_desc rdown = scalar(INT_MAX, INT_MIN, -1);
    struct row {
        attr_fn fn;
        int32_t value;
        const type_desc *td;
        int32_t result;
        const char *message;
    } rows[] = {
        {SUCC, 3, &up, 4, ""},
        {SUCC, 7, &up, 8, "result of SUCC is out of bounds"},
        {SUCC, INT_MAX, &integer, INT_MIN, "result of SUCC is out of bounds"},
        {PRED, 1, &up, 0, ""},
        {PRED, 0, &up, -1, "result of PRED is out of bounds"},
        {PRED, INT_MIN, &integer, INT_MAX, "result of PRED is out of bounds"},
        {PRED, 9, &up, 8, "result of PRED is out of bounds"},
        {RIGHTOF, 3, &down, 2, ""},
        {RIGHTOF, 0, &down, -1, "result of RIGHTOF is out of bounds"},
        {RIGHTOF, 6, &up, 7, ""},
        {RIGHTOF, INT_MIN, &rdown, INT_MAX, "result of RIGHTOF is out of bounds"},
        {LEFTOF, 7, &down, 8, "result of LEFTOF is out of bounds"},
        {LEFTOF, 2, &down, 3, ""},
        {LEFTOF, INT_MAX, &rdown, INT_MIN, "result of LEFTOF is out of bounds"},
        {LEFTOF, 0, &up, -1, "result of LEFTOF is out of bounds"},
        {VAL, 5, &up, 5, ""},
        {VAL, 8, &down, 8, "Value 8 is out of range 7 downto 0."},
    };
    for (const row &r : rows) {
        int32_t got = 0;
        switch (r.fn) {
        case SUCC: got = tick_succ(r.value, r.td); break;
        case PRED: got = tick_pred(r.value, r.td); break;
        case RIGHTOF: got = tick_rightof(r.value, r.td); break;
        case LEFTOF: got = tick_leftof(r.value, r.td); break;
        case VAL: got = tick_val(r.value, r.td); break;
        }
        EXPECT_EQ(got, r.result) << r.fn << " " << r.value;
        // Reading the report here also clears it, so a message from one row cannot be taken for
        // the next row's.
        EXPECT_EQ(report_text(), r.message) << r.fn << " " << r.value;
    }
}

// The rows around 0xFFFFFFFF make the step carry or borrow between the two 32-bit halves. Each
// call must also leave its step in attr_last_step: LEFTOF gives 1 in a descending type and -1 in
// an ascending one, even when the result wraps.
TEST_F(AttrTest, SixtyFourBitAttributesKeepTheirStep)
{
    type_desc full = scalar64(INT64_MIN, INT64_MAX, 1), down = scalar64(100, -100, -1);
    struct row {
        attr_fn fn;
        int64_t value;
        const type_desc *td;
        int64_t result, step;
        const char *message;
    } rows[] = {
        {SUCC, 0xFFFFFFFFLL, &full, 0x100000000LL, 1, ""},
        {SUCC, INT64_MAX, &full, INT64_MIN, 1, "result of SUCC is out of bounds"},
        {PRED, 0x100000000LL, &full, 0xFFFFFFFFLL, -1, ""},
        {PRED, INT64_MIN, &full, INT64_MAX, -1, "result of PRED is out of bounds"},
        {RIGHTOF, 0, &down, -1, -1, ""},
        {RIGHTOF, -100, &down, -101, -1, "result of RIGHTOF is out of bounds"},
        {LEFTOF, 100, &down, 101, 1, "result of LEFTOF is out of bounds"},
        {LEFTOF, INT64_MIN, &full, INT64_MAX, -1, "result of LEFTOF is out of bounds"},
        {RIGHTOF, INT64_MAX, &full, INT64_MIN, 1, "result of RIGHTOF is out of bounds"},
    };
    for (const row &r : rows) {
        // The routines take the value as an unsigned low word and a signed high word. For -100
        // these are 0xFFFFFF9C and -1, so the sign travels in the high word.
        uint32_t lo = (uint32_t)r.value;
        int32_t hi = (int32_t)(r.value >> 32);
        uint64_t got = 0;
        switch (r.fn) {
        case SUCC: got = tick_succ_64(lo, hi, r.td); break;
        case PRED: got = tick_pred_64(lo, hi, r.td); break;
        case RIGHTOF: got = tick_rightof_64(lo, hi, r.td); break;
        case LEFTOF: got = tick_leftof_64(lo, hi, r.td); break;
        default: break;
        }
        EXPECT_EQ((int64_t)got, r.result) << r.fn << " " << r.value;
        EXPECT_EQ(attr_last_step, r.step) << r.fn << " " << r.value;
        EXPECT_EQ(report_text(), r.message) << r.fn << " " << r.value;
    }
}

// The arguments are value, left, right and direction. With direction -1, 0 and 7 form the null
// range 0 downto 7, so 3 is not in it. A value outside gives 0 and no report.
TEST_F(AttrTest, CaseRangeFollowsTheDirection)
{
    EXPECT_EQ(case_range(3, 0, 7, 1), 1);
    EXPECT_EQ(case_range(3, 7, 0, -1), 1);
    EXPECT_EQ(case_range(3, 0, 7, -1), 0);
    EXPECT_EQ(case_range(8, 7, 0, -1), 0);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(AttrTest, RangeCheckTexts)
{
    // The bounds are passed as left and right, and the direction chooses "to" or "downto" in the
    // text. A null name drops the "for" part, and a value equal to a bound passes.
    check_bounds(12, 0, 7, 1, "count");
    EXPECT_EQ(report_text(), "Value 12 for count is out of range 0 to 7");
    check_bounds(-1, 7, 0, -1, nullptr);
    EXPECT_EQ(report_text(), "Value -1 is out of range 7 downto 0");
    check_bounds(7, 7, 0, -1, "count");
    EXPECT_EQ(report_text(), "");
    // A range check compiled into generated code fails through this one.
    range_error_long(21, 0, 20);
    EXPECT_EQ(report_text(), "Value 21 is out of range 0 to 20");

    // 64-bit values are written as times; an extended identifier's '%'
    // stays text.
    int64_t v = 15000, r = 10;   // ticks of the default resolution, 1 ns
    // Value, left and right each take a low and a high word, then come direction and name. At 1 ns
    // a tick, 15000 ticks are written as 15 us.
    int64_check_bounds((uint32_t)v, (int32_t)(v >> 32), 0, 0, (uint32_t)r, 0, 1, "\\a%s%n\\");
    EXPECT_EQ(report_text(), "Value 15 us for \\a%s%n\\ is out of range 0 ns to 10 ns");
    int64_check_bounds((uint32_t)v, 0, 0, 0, (uint32_t)r, 0, 1, nullptr);
    EXPECT_EQ(report_text(), "Value 15 us is out of range 0 ns to 10 ns");
    int64_check_bounds(5, 0, 0, 0, (uint32_t)r, 0, 1, "t");
    EXPECT_EQ(report_text(), "");

    float_check_bounds(2.5, 0.0, 1.0, 1, "x");
    EXPECT_EQ(report_text(), "Value 2.5 for x is out of range 0 to 1");
    float_check_bounds(-0.5, 1.0, 0.0, -1, nullptr);
    EXPECT_EQ(report_text(), "Value -0.5 is out of range 1 downto 0");

    type_desc bit = scalar(0, 1, 1, TD_ENUM, 1);
    type_desc a8, f4;
    // The index ranges are 7 downto 0 and 0 to 3, which gives the lengths 8 and 4 in the message.
    // The actual is passed before the formal.
    init_array_desc(&a8, 0, 7, 0, -1, &bit);
    init_array_desc(&f4, 0, 0, 3, 1, &bit);
    check_length(&a8, &f4, 42);
    EXPECT_EQ(report_text(), "At line 42, actual is of length 8, formal expected length of 4");
    check_length(&a8, &a8, 42);
    EXPECT_EQ(report_text(), "");
}

// Codes count from 1, so code 1 matches texts[0]. An unknown code is still reported, with its
// number in the text.
TEST_F(AttrTest, RuntimeErrorCodes)
{
    const char *texts[] = {
        "Function does not return a value",
        "Case statement did not cover all values",
        "Negative delay in signal assignment",
        "Delay in signal assignment is not ascending",
    };
    for (int code = 1; code <= 4; code++) {
        runtime_error(code);
        // Taken once and kept, because taking the messages empties them and both searches need the
        // same text.
        std::string m = take_messages();
        EXPECT_NE(m.find("** Fatal: "), std::string::npos) << code;
        EXPECT_NE(m.find(texts[code - 1]), std::string::npos) << code;
    }
    runtime_error(9);
    EXPECT_EQ(report_text(), "Unknown run-time error code 9");
}

// Adds an integer signal whose value is 5. The signal points at the fixture's value member, so a
// test changes what the checks read by assigning to value.
class PortRangeTest : public AttrTest {
protected:
    void SetUp() override
    {
        AttrTest::SetUp();
        integer = scalar(INT_MIN, INT_MAX, 1);
        memset(&sig, 0, sizeof sig);
        sig.type = &integer;
        sig.value = &value;
        value = 5;
    }
    port_range_check_rec *record()
    {
        // The check hangs on the signal's event chain as a trigger, found by its action. The
        // result is null when no check was attached.
        return (port_range_check_rec *)find_trigger(sig.event_chain, ACT_qvktSignalRangeck);
    }
    type_desc integer;
    signal_rec sig;
    int32_t value;
};

// The two routines order their arguments differently: port_range_check takes left, direction,
// right, while new_port_range_check takes left, right, direction. 0 to 7 and 4 to 15 meet in 4 to
// 7, which holds the value 5, so nothing is pending.
TEST_F(PortRangeTest, ChecksNarrowToTheIntersection)
{
    port_range_check(&sig, "p", 0, 1, 7);
    new_port_range_check(&sig, "p", 4, 15, 1);
    port_range_check_rec *r = record();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->signal, &sig);
    EXPECT_EQ(r->left.w.lo, 4);
    EXPECT_EQ(r->right.w.lo, 7);
    EXPECT_EQ(r->direction, 1);
    EXPECT_EQ(take_messages(), "");
    EXPECT_EQ(pending_range_checks, nullptr);

    // Kept in the first range's direction.
    port_range_check(&sig, "p", 12, -1, 6);
    EXPECT_EQ(r->left.w.lo, 6);
    EXPECT_EQ(r->right.w.lo, 7);
    EXPECT_EQ(r->direction, 1);
    EXPECT_EQ(pending_range_checks, r);   // 5 now lies outside
}

TEST_F(PortRangeTest, DisjointRangesReportTheIntersection)
{
    // The value is in the first range, and 0 to 3 shares nothing with 4 to 7. The report comes
    // from the second call itself, without running the pending checks.
    value = 1;
    port_range_check(&sig, "p", 0, 1, 3);
    port_range_check(&sig, "p", 4, 1, 7);
    EXPECT_EQ(report_text(), "Range of actual does not intersect with range of formal port p");
}

// Registering a check for 9 prints nothing and puts the record on the pending list. The second
// range leaves the intersection at 0 to 7, and the null link shows that the record was not queued
// twice.
TEST_F(PortRangeTest, ValueOutsideIsReportedAfterElaborationOnce)
{
    value = 9;
    port_range_check(&sig, "p", 0, 1, 7);
    port_range_check(&sig, "p", 0, 1, 8);   // stays pending once
    EXPECT_EQ(take_messages(), "");
    port_range_check_rec *r = record();
    ASSERT_EQ(pending_range_checks, r);
    EXPECT_EQ(r->link, nullptr);

    run_pending_range_checks();
    EXPECT_EQ(report_text(), "Value 9 for p is out of range 0 to 7");
    EXPECT_EQ(pending_range_checks, nullptr);
    EXPECT_EQ(r->reported, 1);
    EXPECT_EQ(range_check_active, 0);
    // The value is still outside, but the record is already marked as reported, so running it
    // again stays silent.
    run_signal_range_check(r);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(PortRangeTest, OtherKindsAndWidths)
{
    // A one-byte value is sign-extended.
    type_desc small = scalar(-4, 3, 1, TD_SCALAR, 1);
    // Stored as the byte 0xFD, -3 would read as 253 without sign extension and fall outside -4 to
    // 3.
    int8_t b = -3;
    sig.type = &small;
    sig.value = &b;
    port_range_check(&sig, "b", -4, 1, 3);
    EXPECT_EQ(pending_range_checks, nullptr);
    // A one-byte enumeration value is a position: CHARACTER's run to 255.
    type_desc character = scalar(0, 255, 1, TD_ENUM, 1);
    // Read as a signed byte, 200 would be -56 and fall outside 0 to 255, so enumerations need zero
    // extension.
    uint8_t c = 200;
    signal_rec cs;
    memset(&cs, 0, sizeof cs);
    cs.type = &character;
    cs.value = &c;
    port_range_check(&cs, "c", 0, 1, 255);
    EXPECT_EQ(pending_range_checks, nullptr);
    port_range_check(&cs, "c", 97, 1, 122);   // 'a' to 'z'
    ASSERT_NE(pending_range_checks, nullptr);
    run_pending_range_checks();
    EXPECT_EQ(report_text(), "Value 200 for c is out of range 97 to 122");

    // Time ranges on 64-bit values.
    type_desc t = scalar64(0, INT64_MAX, 1);
    int64_t tv = 20;
    signal_rec ts;
    memset(&ts, 0, sizeof ts);
    ts.type = &t;
    ts.value = &tv;
    // Here the direction stands between the two word pairs, while in new_port_range_check_64 it
    // comes last. 0 to 10 and 5 to 100 meet in 5 to 10, and the value 20 lies outside, so the
    // record is pending.
    port_range_check_64(&ts, "t", 0, 0, 1, 10, 0);
    new_port_range_check_64(&ts, "t", 5, 0, 100, 0, 1);
    port_range_check_rec *r = (port_range_check_rec *)find_trigger(ts.event_chain, ACT_qvktSignalRangeck);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->left.i64, 5);
    EXPECT_EQ(r->right.i64, 10);
    EXPECT_EQ(pending_range_checks, r);

    // Records and arrays are not checked.
    type_desc rec = scalar(0, 0, 1, TD_RECORD, 4);
    signal_rec rs;
    // The record signal's value pointer stays null. The empty event chain shows that no trigger
    // was attached for this kind.
    memset(&rs, 0, sizeof rs);
    rs.type = &rec;
    port_range_check(&rs, "r", 0, 1, 1);
    EXPECT_EQ(rs.event_chain, nullptr);
}

// A null driver counts as not driving. With DRIVE_NULL set on the current waveform, the stored 77
// is ignored: the value call returns 0 and reports that it was called without a driving value.
TEST_F(AttrTest, DrivingValueNeedsANonNullTransaction)
{
    type_desc integer = scalar(INT_MIN, INT_MAX, 1);
    signal_rec s;
    memset(&s, 0, sizeof s);
    s.type = &integer;
    int32_t driving = 77;
    waveform w;
    memset(&w, 0, sizeof w);
    driver_rec d;
    memset(&d, 0, sizeof d);
    d.signal = &s;
    d.current = &w;
    d.driving_value = &driving;
    EXPECT_EQ(tick_driving(nullptr), 0);
    EXPECT_EQ(tick_driving(&d), 1);
    EXPECT_EQ(tick_driving_value(&d), 77u);
    w.flags = DRIVE_NULL;
    EXPECT_EQ(tick_driving(&d), 0);
    EXPECT_EQ(tick_driving_value(&d), 0u);
    EXPECT_EQ(report_text(), "tick_driving_value called with tick_driving false");
}

TEST_F(AttrTest, CompositeDrivingValueComesFromTheRunningProcessDrivers)
{
    type_desc bit = scalar(0, 1, 1, TD_ENUM, 1);
    type_desc arr;
    init_array_desc(&arr, 0, 1, 0, -1, &bit);
    signal_rec s[2];
    memset(s, 0, sizeof s);
    // The three sets differ so that a result shows its source: the signals hold 0, 1, this process
    // drives 1, 0 and the other process drives 0, 0.
    uint8_t cur[2] = {0, 1}, drv_mine[2] = {1, 0}, drv_other[2] = {0, 0};
    process_rec mine, other;
    memset(&mine, 0, sizeof mine);
    memset(&other, 0, sizeof other);
    QvProcState state;
    memset(&state, 0, sizeof state);
    state.process = &mine;
    // The driving value is looked up for the process behind proc_desc, so it must be set before
    // the calls below.
    proc_desc = &state;
    driver_rec d[4];
    memset(d, 0, sizeof d);
    for (int i = 0; i < 2; i++) {
        s[i].type = &bit;
        s[i].value = &cur[i];
        d[2 * i] = {&mine, &s[i], nullptr, &bit, &drv_mine[i], nullptr, nullptr, nullptr, 0, {}};
        d[2 * i + 1] = {&other, &s[i], nullptr, &bit, &drv_other[i], &d[2 * i], nullptr, nullptr, 0, {}};
        // The other process's driver heads each chain and links to this process's, so the lookup
        // has to match the process and not take the first driver.
        s[i].drivers = &d[2 * i + 1];
    }
    signal_rec *table[2] = {&s[0], &s[1]};
    const type_desc *image = find_signal_td(&arr);
    // The result packs a type and a value pointer into 64 bits, which vd_type and vd_value take
    // apart. The type is the array type passed last, not the signal image.
    uint64_t pair = tick_driving_value_array(table, image, &arr);
    const uint8_t *v = (const uint8_t *)vd_value(pair);
    EXPECT_EQ(vd_type(pair), &arr);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 0);

    // The 9s show that both elements are written. The buffer gets the signals' current values 0,
    // 1, not the driven 1, 0.
    uint8_t buffer[2] = {9, 9};
    update_array_signal_param(&arr, buffer, 0, table);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], 1);

    // process_reads registers both directions and gives the process.
    EXPECT_EQ(process_reads(&s[0], &s[1], (signal_rec *)nullptr), &mine);
    ASSERT_NE(s[1].reading_processes, nullptr);
    EXPECT_EQ(*(process_rec **)s[1].reading_processes, &mine);
    ASSERT_NE(mine.read_signals, nullptr);
    EXPECT_EQ(*(signal_rec **)mine.read_signals, &s[1]);   // newest first
    // state is local to this test, so the global pointer must not outlive it.
    proc_desc = nullptr;
    EXPECT_EQ(take_messages(), "");
}

} // namespace
