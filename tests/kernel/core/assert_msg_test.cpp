/*
 * Checks how simulator reports are formatted, filtered and acted on, and how time values convert
 * to and from integers. Reports go in through assert_msg or rt_report, take their context from
 * callbacks in report_hooks and from global flags, and are read back with take_messages. Because
 * those flags and hooks are shared globals, the fixture gives them known values before a test
 * changes them. The last test replays a recorded table of GHDL results at three time resolutions.
 */
#include "core_fixture.h"

#include <fstream>
#include <map>
#include <string>

namespace {

class ReportTest : public CoreTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values and the hook installed below are the ones in
        // force when the test starts.
        CoreTest::SetUp();
        for (int &f : ignore_assert)
            f = 0;
        break_severity = SEV_FAILURE;
        loading_flag = 0;
        range_check_active = 0;
        value_format_guard = 0;
        delays_truncated = 0;
        time_set_resolution(6);
        now = mk64(0);
        delta_count = 0;
        queued_status = -1;
        // A lambda can become a plain function pointer only if it captures nothing, which is why
        // queued_status is a static member. The value -1 means that no stop was queued.
        report_hooks.queue_stop_process = [](int s) { queued_status = s; };
    }
    static int queued_status;
};
int ReportTest::queued_status = -1;

struct format_case {
    const char *format;
    const char *want;
};

TEST(AssertionFormat, DirectivesAndEscapes)
{
    // A backslash number is decimal unless it starts with 0, and only its low byte is kept: \101
    // gives character 101, "e"; \0101 is octal 101, or 65, "A"; \1012 gives 1012 - 3 * 256 = 244,
    // or 0xF4. \0 ends the text, an unknown escape yields its own letter, and a lone backslash at
    // the end stays.
    static const format_case cases[] = {
        {"%S: %R", "Note: text"},
        {"%S|%R", "Note|text"},
        {"a%%b", "a%b"},
        {"%S%%S", "Note%S"},
        {"%x%", "#x#"},
        {"T=%T D=%D", "T=5 ns D=42"},
        {"[%I]", "[  Instance: /top]"},
        {"\\n\\r\\t\\\\", "\n\r\t\\"},
        {"\\101", "e"},
        {"\\0101", "A"},
        {"a\\0", "a"},
        {"\\1012", "\xf4"},
        {"\\q\\\"", "q\""},
        {"end\\", "end\\"},
    };
    for (const format_case &c : cases) {
        char out[256];
        expand_assertion_format(out, sizeof out, c.format, "Note", "text", "5 ns", 42, "  Instance: /top");
        EXPECT_STREQ(out, c.want) << c.format;
    }
    // Eight bytes hold seven characters and the terminator, so the report is cut after "a long ".
    char small[8];
    expand_assertion_format(small, sizeof small, "%R", "Note", "a long report", "", 0, "");
    EXPECT_STREQ(small, "a long ");
}

TEST_F(ReportTest, DefaultFormatAndQuotedFormat)
{
    assert_msg(SEV_NOTE, "hello");
    EXPECT_EQ(take_messages(), "** Note: hello\n   Time: 0 ns  Iteration: 0\n");
    report_hooks.process_scope_name = []() -> const char * { return "/top/u1"; };
    now = mk64(1500);
    delta_count = 2;
    // A null text is replaced by the standard sentence instead of being printed as empty.
    assert_msg(SEV_WARNING, nullptr);
    EXPECT_EQ(take_messages(), "** Warning: Assertion violation.\n   Time: 1500 ns  Iteration: 2  Instance: /top/u1\n");
    report_hooks_reset();
    // The quotes around the format are stripped, and no newline is added when the format has none.
    report_hooks.assertion_format_value = []() -> const char * { return "\"%S|%R\""; };
    assert_msg(SEV_NOTE, "x");
    EXPECT_EQ(take_messages(), "Note|x");
    // A severity outside the named range still produces a report, under the name UNKNOWN.
    assert_msg(7, "y");
    EXPECT_EQ(take_messages(), "UNKNOWN|y");
}

// Hooks set earlier stay installed, so each new expectation shows the newer hook winning over the
// ones before it: region, then signal, then thread, then process scope.
TEST_F(ReportTest, LocationTextsInOrderOfPrecedence)
{
    report_hooks.assertion_format_value = []() -> const char * { return "%I"; };
    report_hooks.elab_region_name = []() -> const char * { return "/r"; };
    assert_msg(SEV_NOTE, "");
    EXPECT_EQ(take_messages(), "  Region: /r");
    report_hooks.resolving_signal_name = []() -> const char * { return "/s"; };
    assert_msg(SEV_NOTE, "");
    EXPECT_EQ(take_messages(), "  Signal: /s");
    report_hooks.thread_scope_name = []() -> const char * { return "/t"; };
    assert_msg(SEV_NOTE, "");
    EXPECT_EQ(take_messages(), "  Instance: /t");
    // Static storage lets the lambda use the string without a capture and keeps the returned
    // pointer valid after the call. The 1013 characters expected below are the 12 of "  Instance:
    // " plus 1001 of shortened name, the last three being dots.
    static std::string long_name(3000, 'n');
    report_hooks.process_scope_name = []() -> const char * { return long_name.c_str(); };
    assert_msg(SEV_NOTE, "");
    std::string s = take_messages();
    EXPECT_EQ(s.size(), 1013u);
    EXPECT_EQ(s.substr(s.size() - 3), "...");
}

TEST_F(ReportTest, IgnoreFlagsAndFatal)
{
    for (int &f : ignore_assert)
        f = 1;
    // The loop reaches SEV_FAILURE, which equals break_severity here, so it also shows that an
    // ignored report requests no stop. SEV_FATAL is left out because the flags do not silence it.
    for (int sev = SEV_NOTE; sev <= SEV_FAILURE; sev++)
        assert_msg(sev, "quiet");
    EXPECT_EQ(take_messages(), "");
    EXPECT_EQ(queued_status, -1);
    EXPECT_EQ(tarok_single_step, 0);
    assert_msg(SEV_FATAL, "loud");
    EXPECT_EQ(take_messages(), "** Fatal: loud\n   Time: 0 ns  Iteration: 0\n");
}

TEST_F(ReportTest, ReportBeforeTimeZeroShowsTimeZero)
{
    // The high word has only its sign bit set, which makes the time hugely negative. The report
    // prints 0 for it but keeps the iteration count.
    now = tvrTime64T{1, (int32_t)0x80000000};
    delta_count = 4;
    assert_msg(SEV_NOTE, "init");
    EXPECT_EQ(take_messages(), "** Note: init\n   Time: 0 ns  Iteration: 4\n");
}

TEST_F(ReportTest, BreakSeverityRequestsStopUnlessInForeignCode)
{
    // The threshold is inclusive: a warning lies below it and queues nothing, while an error
    // equals it and does.
    break_severity = SEV_ERROR;
    assert_msg(SEV_WARNING, "w");
    EXPECT_EQ(queued_status, -1);
    assert_msg(SEV_ERROR, "e");
    EXPECT_EQ(queued_status, RUN_STOP_REQUESTED);
    EXPECT_EQ(tarok_single_step, 1);
    // Both results are cleared by hand, since the next check must show that the failure left them
    // alone.
    queued_status = -1;
    tarok_single_step = 0;
    report_hooks.in_foreign_code = []() { return 1; };
    assert_msg(SEV_FAILURE, "f");
    EXPECT_EQ(queued_status, -1);
    EXPECT_EQ(tarok_single_step, 0);
    // A running process gets a stop at its next statement instead.
    report_hooks.in_foreign_code = []() { return 0; };
    static int planted;
    planted = 0;
    report_hooks.process_running = []() { return 1; };
    report_hooks.plant_step_patch = []() { planted++; };
    assert_msg(SEV_FAILURE, "f");
    EXPECT_EQ(planted, 1);
    EXPECT_EQ(queued_status, -1);
}

// Three states: 0 while the report is under way, then 1 or 2. The callback can only set 1 after
// the report has returned, so a 0 left after the guarded call means control jumped past that
// assignment.
static volatile int guard_result;
static int guard_status;

// Makes the report under the failure entry: guard_result 1 when the report
// returned, 2 when it left through the guard (with guard_status).
static void report_under_guard(void (*report)(void))
{
    guard_result = 0;
    guard_status = fail_guard_try(
        [](void *r) {
            ((void (*)(void))r)();
            guard_result = 1;   // returned normally
            return 0;
        },
        (void *)report);
    if (guard_result == 0)
        guard_result = 2;   // abandoned through the guard
}

TEST_F(ReportTest, FatalDuringLoadingReturnsThroughTheElaborationGuard)
{
    loading_flag = 1;
    // The message is written before control leaves through the guard, so it can still be read
    // afterwards. An error, unlike a fatal, returns to its caller even while loading.
    report_under_guard([]() { rt_report(SEV_FATAL, "during load %d", 7); });
    EXPECT_EQ(guard_result, 2);
    EXPECT_EQ(guard_status, FAIL_FATAL);
    EXPECT_EQ(take_messages(), "** Fatal: during load 7\n   Time: 0 ns  Iteration: 0\n");
    report_under_guard([]() { rt_report(SEV_ERROR, "only an error"); });
    EXPECT_EQ(guard_result, 1);
    loading_flag = 0;
}

TEST_F(ReportTest, ValueFormattingIsAbandonedSilently)
{
    value_format_guard = 1;
    // The abandoned report has its own status, distinct from FAIL_FATAL, and leaves no text
    // behind.
    report_under_guard([]() { assert_msg(SEV_ERROR, "x"); });
    EXPECT_EQ(guard_result, 2);
    EXPECT_EQ(guard_status, FAIL_FORMAT_ABANDONED);
    EXPECT_EQ(take_messages(), "");
    value_format_guard = 0;
}

TEST_F(ReportTest, RtReportCutsLongText)
{
    report_hooks.assertion_format_value = []() -> const char * { return "%R"; };
    std::string big(3000, 'z');
    rt_report(SEV_NOTE, "%s", big.c_str());
    // Of 3000 characters 1023 remain, as many as a 1024-byte buffer holds beside its terminator.
    EXPECT_EQ(take_messages(), std::string(1023, 'z'));
}

TEST_F(ReportTest, GrabScalar)
{
    uint8_t b = 0xF0;
    uint32_t w = 0xDEADBEEF;
    EXPECT_EQ(grab_scalar(&b, 1), 0xF0u);
    EXPECT_EQ(grab_scalar(&w, 4), 0xDEADBEEFu);
    // With loading_flag at 0 a fatal report returns, so the fallback result 0 reaches the caller
    // along with the message.
    EXPECT_EQ(grab_scalar(&w, 2), 0u);
    EXPECT_NE(take_messages().find("** Fatal: grab_scalar: unexpected size"), std::string::npos);
}

TEST_F(ReportTest, TimePosBoundsAndTimeValTruncation)
{
    time_set_resolution(0);   // 1 fs
    EXPECT_EQ(time_tick_pos(2147483647u, 0), 2147483647);
    // The two arguments are the low and high words of a 64-bit count; a high word of -1 carries
    // the sign.
    EXPECT_EQ(time_tick_pos((uint32_t)-2147483647, -1), -2147483647);
    EXPECT_EQ(take_messages(), "");
    EXPECT_EQ(time_tick_pos(2147483648u, 0), 0);
    EXPECT_NE(take_messages().find("** Fatal: time'pos(2147483648 fs) cannot be represented as an integer."),
              std::string::npos);
    // This is -2147483648. It would fit an int32_t, yet it is refused, so the accepted range is
    // symmetric around zero.
    EXPECT_EQ(time_tick_pos(0x80000000u, -1), 0);
    EXPECT_NE(take_messages().find("cannot be represented"), std::string::npos);

    time_set_resolution(6);   // 1 ns
    // One tick is 1000000 fs here, so 1 fs divides to 0. The warning and delays_truncated depend
    // on a non-zero input becoming zero; an input of 0 below triggers neither.
    EXPECT_EQ(time_tick_val(1), 0);
    EXPECT_EQ(delays_truncated, 1);
    EXPECT_NE(take_messages().find("** Warning: time'val(1) is less than the simulator resolution (1ns) set by '-t'."),
              std::string::npos);
    delays_truncated = 0;
    EXPECT_EQ(time_tick_val(0), 0);
    EXPECT_EQ(delays_truncated, 0);
    // Division truncates toward zero: -2999999 / 1000000 gives -2, where rounding down would give
    // -3. The result is also left in time_tick_val_result.
    EXPECT_EQ(time_tick_val(-2999999), -2);
    EXPECT_EQ(time_tick_val_result, -2);
}

} // namespace

namespace {

// TIME'POS is the position in femtoseconds whatever the resolution, and
// TIME'VAL its inverse. GHDL's run at 1 fs gives the position of each
// literal (or refuses it as too large for an integer); its runs at 1 ps and
// 1 ns give the literal's tick count there.
TEST_F(ReportTest, TimePosAndValAgreeWithGhdlAtFsPsAndNs)
{
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_time_pos.txt");
    std::map<std::string, std::map<std::string, std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // The fields are literal;resolution;value. Searching from both ends isolates the middle
        // one, so "1 us;ns;1000" is stored as rows["1 us"]["ns"] = "1000".
        size_t a = line.find(';'), b = line.rfind(';');
        rows[line.substr(0, a)][line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
    }
    // A file that cannot be opened yields no lines, and this check stops the test instead of
    // letting it pass on nothing.
    ASSERT_GE(rows.size(), 10u);
    const std::pair<const char *, int> resolutions[] = {{"fs", 0}, {"ps", 3}, {"ns", 6}};
    int compared = 0;
    for (auto &[literal, by_res] : rows) {
        // The reference stays valid although by_res[res] below may insert an entry, because
        // std::map does not move its elements.
        const std::string &fs = by_res["fs"];
        for (auto &[res, index] : resolutions) {
            const std::string &ticks_text = by_res[res];
            if (ticks_text == "overflow" || ticks_text.empty())
                continue;   // GHDL has no tick count for it here
            time_set_resolution(index);
            tvrTime64T ticks = mk64(std::stoll(ticks_text));
            // Drops what the previous round's time_tick_val call may have reported, so msgs holds
            // only the output of time_tick_pos.
            take_messages();
            int32_t pos = time_tick_pos(ticks.lo, ticks.hi);
            std::string msgs = take_messages();
            // The kernel also refuses -2147483648, which GHDL accepts.
            if (fs == "overflow" || fs == "-2147483648") {
                EXPECT_NE(msgs.find("cannot be represented as an integer."), std::string::npos) << literal << " " << res;
            } else {
                EXPECT_EQ(msgs, "") << literal << " " << res;
                EXPECT_EQ(std::to_string(pos), fs) << literal << " " << res;
                EXPECT_EQ(time_tick_val((int32_t)std::stoll(fs)), t64(ticks)) << literal << " " << res;
            }
            compared++;
        }
    }
    // Guards against a table in which nearly every entry is skipped.
    EXPECT_GE(compared, 25);
}

} // namespace
