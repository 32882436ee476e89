// Run control: the run commands over the counting design, the driver's
// status table through a scripted kernel_run, the asynchronous completion,
// the intercepts and the run length.
#include "commands_fixture.h"

#include <vector>

#include "kernel/core/kernel_run.h"

namespace {

class RunControlTest : public CommandsTest {};

TEST_F(RunControlTest, RunCommandsNeedADesign)
{
    for (const char *cmd : {"tvr_run 10 ns", "cont", "tvr_continue", "tvr_step"}) {
        int rc;
        EXPECT_EQ(eval(cmd, &rc), "Error:  No Design!") << cmd;
        EXPECT_EQ(rc, TCL_ERROR) << cmd;
    }
}

TEST_F(RunControlTest, RunForALengthEndsThereWithAnEmptyAnswer)
{
    load_counter();
    int rc;
    EXPECT_EQ(eval("tvr_run 100 ns", &rc), "0 {} {}");
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(t64(now), 100);
    int after_first = counter_runs;
    EXPECT_GE(after_first, 9);
    // The default length (100 of the user unit) and the two-word and
    // relative forms; cont is the same command.
    EXPECT_EQ(eval("tvr_run"), "0 {} {}");
    EXPECT_EQ(t64(now), 200);
    EXPECT_EQ(eval("cont 50 ns"), "0 {} {}");
    EXPECT_EQ(t64(now), 250);
    EXPECT_EQ(eval("tvr_run +50ns"), "0 {} {}");
    EXPECT_EQ(t64(now), 300);
    EXPECT_EQ(eval("tvr_run @350ns"), "0 {} {}");
    EXPECT_EQ(t64(now), 350);
    EXPECT_GT(counter_runs, after_first);
}

TEST_F(RunControlTest, ArgumentErrors)
{
    load_counter();
    struct row {
        const char *cmd;
        const char *message;
    } rows[] = {
        {"tvr_run -all 10", "extra tokens in command"},
        {"tvr_run 1 ns 2", "extra tokens in command"},
        {"tvr_run -bogus", "Unknown option: bogus"},
        {"tvr_run -", "Expected option after '-'"},
        {"tvr_run abc", "Invalid time value: abc"},
        {"tvr_run @-5 ns", "Time value must not be negative: -5 ns"},
        {"tvr_continue now", "extra tokens in command"},
        {"tvr_step 1", "extra tokens in command"},
        {"tvr_step 0", "extra tokens in command"},
        {"tvr_step x", "Error: expected number. Found x."},
        {"tvr_step 3 4", "extra tokens in command"},
    };
    for (const row &r : rows) {
        int rc;
        EXPECT_EQ(eval(r.cmd, &rc), r.message) << r.cmd;
        EXPECT_EQ(rc, TCL_ERROR) << r.cmd;
    }
    EXPECT_EQ(t64(now), 0);   // nothing ran
}

TEST_F(RunControlTest, NextRunsToTheNextActivityOrSaysNothingIsLeft)
{
    load_counter();
    counter_limit = 2;
    EXPECT_EQ(eval("tvr_run -next"), "0 {} {}");
    EXPECT_EQ(t64(now), 10);
    EXPECT_EQ(eval("tvr_run -next"), "0 {} {}");
    EXPECT_EQ(t64(now), 20);
    EXPECT_EQ(eval("tvr_run -n"), "0 {Nothing left to do.} {}");
    EXPECT_EQ(t64(now), 20);
}

TEST_F(RunControlTest, StepsReportTheNextActivity)
{
    load_counter();
    EXPECT_EQ(eval("tvr_run 5 ns"), "0 {} {}");
    std::string answer = eval("tvr_step 3");
    EXPECT_EQ(answer, "0 {Next activity is in 10 ns.\nNext activity is in 10 ns.\n"
                      "Next activity is in 10 ns.} {}");
    EXPECT_EQ(t64(now), 30);
    counter_limit = counter_runs + 1;
    EXPECT_EQ(eval("tvr_step 2"), "0 {Nothing left to do} {}");
    EXPECT_EQ(t64(now), 40);
}

// A stop request stops the run; tvr_continue then reaches the end of the
// first run.
TEST_F(RunControlTest, ContinueAfterAStopReachesTheFirstRunsEnd)
{
    load_counter();
    kit_at_stop(30);
    EXPECT_EQ(eval("tvr_run 100 ns"), "1 {Simulation stop requested} {}");
    EXPECT_EQ(t64(now), 30);
    EXPECT_EQ(eval("tvr_continue"), "0 {} {}");
    EXPECT_EQ(t64(now), 100);
    // After -all and a stop, continue runs without a limit: here until
    // the counter stops.
    kit_at_stop(150);
    EXPECT_EQ(eval("tvr_run -all"), "1 {Simulation stop requested} {}");
    EXPECT_EQ(t64(now), 150);
    counter_limit = counter_runs + 20;
    EXPECT_EQ(eval("tvr_continue"), "0 {} {}");
    EXPECT_EQ(t64(now), 10 * counter_runs);   // the counter's last run
    EXPECT_GT(t64(now), 300);
}

// A run command from inside a run is refused with result 2 and the
// failure report; the outer run goes on.
TEST_F(RunControlTest, RunInsideARunIsRefused)
{
    load_counter();
    static std::string inner;
    inner.clear();
    kit_at_script(20, "tvr_run 10 ns", &inner);
    std::string outer = eval("tvr_run 50 ns");
    EXPECT_EQ(inner.substr(0, 2), "2 ");
    EXPECT_NE(transcript().find("A RUN command was executed recursively"), std::string::npos);
    EXPECT_EQ(outer.substr(0, 1), "1");   // the failure report stops the outer run
}

// The script of run commands (scripts/run_control.tcl), with the helper
// commands it needs to steer the design.
TEST_F(RunControlTest, ScriptOfRunCommands)
{
    load_counter();
    static std::string inner;
    Tcl_CreateCommand(kernel_interp, "stop_at",
                      [](ClientData, Tcl_Interp *, int, const char **argv) {
                          kit_at_stop(atoll(argv[1]));
                          return TCL_OK;
                      },
                      nullptr, nullptr);
    Tcl_CreateCommand(kernel_interp, "script_at",
                      [](ClientData, Tcl_Interp *, int, const char **argv) {
                          static std::string script;
                          script = argv[2];
                          kit_at_script(atoll(argv[1]), script.c_str(), &inner);
                          return TCL_OK;
                      },
                      nullptr, nullptr);
    Tcl_CreateCommand(kernel_interp, "now_ticks",
                      [](ClientData, Tcl_Interp *interp, int, const char **) {
                          Tcl_SetObjResult(interp, Tcl_NewWideIntObj(t64(now)));
                          return TCL_OK;
                      },
                      nullptr, nullptr);
    Tcl_CreateCommand(kernel_interp, "stop_counter",
                      [](ClientData, Tcl_Interp *, int, const char **) {
                          counter_limit = counter_runs + 1;
                          return TCL_OK;
                      },
                      nullptr, nullptr);
    // The kernel's unknown in place of Tcl's, as tarok_tcl_init sets it.
    ASSERT_EQ(Tcl_Eval(kernel_interp, "rename unknown tcl_unknown"), TCL_OK);
    Tcl_CreateCommand(kernel_interp, "unknown", tvr_unknown_cmd, nullptr, nullptr);
    std::string path = std::string(TVR_COMMANDS_DATA) + "/../scripts/run_control.tcl";
    ASSERT_EQ(Tcl_EvalFile(kernel_interp, path.c_str()), TCL_OK) << Tcl_GetStringResult(kernel_interp);
    EXPECT_STREQ(Tcl_GetStringResult(kernel_interp), "");
    for (const char *name : {"stop_at", "script_at", "now_ticks", "stop_counter", "unknown"})
        Tcl_DeleteCommand(kernel_interp, name);
    Tcl_Eval(kernel_interp, "rename tcl_unknown unknown");
}

// ------------------------------------------------------------ status table

std::vector<uint32_t> script;
size_t script_at;
uint32_t scripted_run()
{
    return script_at < script.size() ? script[script_at++] : 0;
}
int stops, ends, inserts, removes, starts, resumes;
void count_stop(void *, void *) { stops++; }
void count_end(void *, void *) { ends++; }
void count_start(void *, void *) { starts++; }
void count_resume(void *, void *) { resumes++; }

class RunStatusTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        script.clear();
        script_at = 0;
        stops = ends = inserts = removes = starts = resumes = 0;
        run_hooks.kernel_run = scripted_run;
        run_hooks.bp_insert_all = [] { inserts++; };
        run_hooks.bp_remove_all = [] { removes++; };
        cb_list_add(&run_stop_hooks, count_stop, nullptr);
        cb_list_add(&run_end_hooks, count_end, nullptr);
        cb_list_add(&run_start_hooks, count_start, nullptr);
        cb_list_add(&step_resume_hooks, count_resume, nullptr);
    }
};

TEST_F(RunStatusTest, EveryStatusOfTheDriver)
{
    struct row {
        uint32_t status;
        int result;
        const char *message;
        int stops;
    } rows[] = {
        {0, 0, "", 1},
        {1, 0, "Bad return status: 1\n", 0},
        {2, 1, "Break at  line 0", 1},
        {3, 1, "Break at  line 0", 1},
        {4, 2, "Iteration limit reached. Possible zero delay oscillation. See the manual.\n", 1},
        {5, 1, "Break at  line 0", 1},
        {7, 1, "Simulation halt requested by foreign interface", 1},
        {8, 1, "Simulation stop requested", 1},
        {9, 1, "Break at  line 0", 1},
        {10, 0, "Bad return status: 10\n", 0},
        {11, 1, "", 1},
        {12, 1, "Break at  line 0", 1},
        {13, 0, "Bad return status: 13\n", 0},
        {6, 2, "Fatal error at  line 0\n", 1},
    };
    for (const row &r : rows) {
        script = {r.status};
        script_at = 0;
        stops = ends = 0;
        int errors = command_error_count;
        char buffer[RUN_MESSAGE_SIZE];
        EXPECT_EQ(run_drive(buffer), r.result) << r.status;
        EXPECT_STREQ(buffer, r.message) << r.status;
        EXPECT_EQ(stops, r.stops) << r.status;
        EXPECT_EQ(ends, 1) << r.status;
        EXPECT_EQ(run_active, 0);
        EXPECT_EQ(command_error_count, errors + (r.status == 6)) << r.status;
    }
    // After the fatal stop every run is refused until a restart.
    char buffer[RUN_MESSAGE_SIZE];
    script = {0};
    script_at = 0;
    EXPECT_EQ(run_drive(buffer), 0);
    EXPECT_STREQ(buffer, "Cannot continue because of fatal error.");
    EXPECT_EQ(script_at, 0u);   // the kernel did not run
}

TEST_F(RunStatusTest, IterationLimitNamesTruncatedDelays)
{
    delays_truncated = 1;
    script = {4};
    char buffer[RUN_MESSAGE_SIZE];
    EXPECT_EQ(run_drive(buffer), 2);
    EXPECT_STREQ(buffer, "Iteration limit reached. Delays were truncated during elaboration,"
                         "so check the '-t' setting on the tarok command line.\n");
    delays_truncated = 0;
}

int location_lookups;

// A step in step mode ends with result 0 and no message and records the
// stop position: a statement step (3) where the execution point is looked
// up now, a step into another process (9) or the end of a step over (12)
// at the current location as it was last found. With breakpoints and a
// process stopped in its code, the first step runs disarmed and the
// statuses 3, 9 and 12 re-arm and go on.
TEST_F(RunStatusTest, StepsAndTheReArmLoop)
{
    char buffer[RUN_MESSAGE_SIZE];
    run_hooks.current_location = [](const char **file, long *line, int *vhdl) {
        location_lookups++;
        *file = "now.vhd";
        *line = 5;
        *vhdl = 1;
    };
    run_hooks.last_location = [](const char **file, long *line, int *vhdl) {
        *file = "last dir/p.v";
        *line = 9;
        *vhdl = 0;
    };
    struct {
        uint32_t status;
        const char *position;
        int lookups;
    } steps[] = {
        {3, "now.vhd 5 1 {}", 1},
        {9, "{last dir/p.v} 9 0 {}", 0},
        {12, "{last dir/p.v} 9 0 {}", 0},
    };
    for (const auto &c : steps) {
        script = {c.status};
        script_at = 0;
        step_mode = 1;
        resumes = starts = location_lookups = 0;
        record_stop_position(nullptr, 0, 0);
        EXPECT_EQ(run_drive(buffer), 0) << c.status;
        EXPECT_STREQ(buffer, "") << c.status;
        EXPECT_STREQ(stop_position_text(), c.position) << c.status;
        EXPECT_EQ(location_lookups, c.lookups) << c.status;
        EXPECT_EQ(resumes, 1);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(step_mode, 0);
    }
    run_hooks_reset();
    run_hooks.kernel_run = scripted_run;
    run_hooks.bp_insert_all = [] { inserts++; };
    run_hooks.bp_remove_all = [] { removes++; };
    run_hooks.bp_count = [] { return 1; };
    process_rec stopped = {};
    stopped.name = "p";
    process_rec *saved = current_process;
    current_process = &stopped;
    for (uint32_t status : {3u, 9u, 12u}) {
        script = {status, 0};
        script_at = 0;
        inserts = stops = 0;
        EXPECT_EQ(run_drive(buffer), 0) << status;
        EXPECT_EQ(script_at, 2u) << status;
        EXPECT_EQ(inserts, 1) << status;    // armed after the first step
        EXPECT_EQ(stops, 1) << status;      // the re-arm pass is no stop
    }
    current_process = saved;
    // Without a current process breakpoints are armed before the run.
    script = {0};
    script_at = 0;
    inserts = 0;
    EXPECT_EQ(run_drive(buffer), 0);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(removes > 0, true);
}

TEST_F(RunStatusTest, CompletionOfAnAsynchronousRun)
{
    static std::vector<std::string> sent;
    sent.clear();
    run_hooks.gui_send_command = [](const char *c) { sent.push_back(c); };
    run_hooks.gui_notify = [](const char *c) { sent.push_back(std::string("notify ") + c); };
    run_hooks.gui_request = [](const char *c) { sent.push_back(std::string("request ") + c); };
    run_hooks.batch_mode = [] { return 0; };
    struct row {
        int status;
        const char *written;
        const char *first_sent;   // null: the three closing messages only
    } rows[] = {
        {0, "", nullptr},
        {1, "", nullptr},
        {4, "", nullptr},
        {6, "Fatal error at  line 0\n", nullptr},
        {7, "Simulation halt requested by foreign interface\n", "SetCmdInterrupt"},
        {8, "STOP command executed in WHEN body\n", nullptr},
        {11, "", "SetCmdInterrupt"},
        {2, "Break at  line 0\n", nullptr},
        {12, "", nullptr},
    };
    for (const row &r : rows) {
        sent.clear();
        stops = ends = 0;
        last_async_status = r.status;
        transcript();
        run_complete();
        EXPECT_EQ(transcript(), r.written) << r.status;
        std::vector<std::string> expect;
        if (r.first_sent)
            expect.push_back(r.first_sent);
        for (const char *s : {"request kernel_sync", "request update_from_run", "notify FlushEvents", "notify FlushEvents"})
            expect.push_back(s);
        EXPECT_EQ(sent, expect) << r.status;
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(ends, 1);
    }
    run_hooks.batch_mode = [] { return 1; };
    sent.clear();
    last_async_status = 0;
    run_complete();
    EXPECT_EQ(sent, (std::vector<std::string>{"request kernel_sync", "notify FlushEvents", "notify FlushEvents"}));
}

// Intercepts: 2 skips the command with ok, 1 fails it, another non-zero
// value is returned as the status, 0 goes on; a non-zero after routine
// stands with its own result. The command word is the mode's name.
TEST_F(RunStatusTest, Intercepts)
{
    load_counter();
    static int before_value, after_value;
    static std::string seen_word;
    run_set_intercepts(
        [](ClientData, Tcl_Interp *, int, const char **argv) {
            seen_word = argv[0];
            return before_value;
        },
        [](ClientData, Tcl_Interp *interp, int, const char **) {
            if (after_value)
                Tcl_SetResult(interp, (char *)"after", TCL_STATIC);
            return after_value;
        });
    struct row {
        const char *cmd;
        int before, after;
        int rc;
        const char *result;
        const char *word;
        size_t runs;
    } rows[] = {
        {"tvr_run 10 ns", 2, 0, TCL_OK, "", "run", 0},
        {"cont 10 ns", 1, 0, TCL_ERROR, "", "run", 0},
        {"tvr_continue", 3, 0, 3, "", "continue", 0},
        {"tvr_step", 0, 0, TCL_OK, "0 {Next activity is in 10 ns.} {}", "step", 1},
        {"tvr_run 10 ns", 0, 4, 4, "after", "run", 1},
    };
    for (const row &r : rows) {
        before_value = r.before;
        after_value = r.after;
        script = {0};
        script_at = 0;
        Tcl_ResetResult(kernel_interp);
        // Called directly: the interpreter would turn statuses 3 and 4
        // into loop errors.
        int argc;
        const char **argv;
        ASSERT_EQ(Tcl_SplitList(nullptr, r.cmd, &argc, &argv), TCL_OK);
        Tcl_CmdInfo info;
        ASSERT_TRUE(Tcl_GetCommandInfo(kernel_interp, argv[0], &info));
        int rc = info.proc(info.clientData, kernel_interp, argc, argv);
        Tcl_Free((char *)argv);
        std::string result = Tcl_GetStringResult(kernel_interp);
        EXPECT_EQ(rc, r.rc) << r.cmd;
        EXPECT_EQ(result, r.result) << r.cmd;
        EXPECT_EQ(seen_word, r.word) << r.cmd;
        EXPECT_EQ(script_at, r.runs) << r.cmd;
    }
    run_set_intercepts(nullptr, nullptr);
}

// The run length follows a change of resolution exactly, holds at the
// largest time, and a length below one tick becomes 100 ticks.
TEST(RunLength, RescalesExactly)
{
    EXPECT_EQ(rescale_ticks(100, 6, 0), 100000000LL);            // 100 ns in fs
    EXPECT_EQ(rescale_ticks(3000000000LL, 6, 0), 3000000000000000LL);
    EXPECT_EQ(rescale_ticks(INT64_C(4611686018427387904), 6, 0), INT64_MAX);
    EXPECT_EQ(rescale_ticks(123456, 0, 3), 123);
    EXPECT_EQ(rescale_ticks(5, 0, 6), 0);
    int saved = time_resolution;
    run_length_set(-1);
    time_set_resolution(6);
    EXPECT_EQ(run_length_ticks(), 100);
    time_set_resolution(0);
    EXPECT_EQ(run_length_ticks(), 100000000);
    run_length_set(5);
    time_set_resolution(6);
    EXPECT_EQ(run_length_ticks(), 100);   // below one tick
    time_set_resolution(saved);
    run_length_set(-1);
}

}  // namespace
