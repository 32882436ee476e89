// The profile commands and live sampling in the kernel's interpreter over
// the counting design: the commands' answers and errors, runs with and
// without samples, an interval changed during a run, stops without a
// start, step mode, an injected fault, the summary lines, deep stacks and
// the object of an action.
#include "commands_fixture.h"

#include <unistd.h>

#include <chrono>
#include <cstring>

#include "kernel/commands/debug_command.h"
#include "kernel/commands/profile_attribution.h"
#include "kernel/commands/profile_command.h"
#include "kernel/commands/profiler_sampling.h"
#include "kernel/commands/stack_walk.h"
#include "kernel/core/action_table.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/vl_net_actions.h"
#include "platform/thread_sampler.h"

namespace {

class ProfilerTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        Tcl_CreateCommand(kernel_interp, "profile", profile_cmd, nullptr, nullptr);
        Tcl_CreateCommand(kernel_interp, "profile_data", profile_data_cmd, nullptr, nullptr);
        Tcl_CreateCommand(kernel_interp, "profile_sample_cnt", profile_sample_cnt_cmd, nullptr, nullptr);
        Tcl_CreateCommand(kernel_interp, "profile_opt", profile_opt_cmd, nullptr, nullptr);
        profiler_reset();
        profile_interval.store(10);
        profile_naming_hooks_default();
        profiler_flags = {0, 0, 0, 0, 0};
        keep_unknown = collapse_sections = raw_data = 0;
        profile_fault_seam = [] { return 0u; };
        // The main thread of this test is the one sampled.
        ASSERT_EQ(sampler_target_make(), 0);
        spin_ms = 0;
        transcript();
    }
    void TearDown() override
    {
        profiler_disable();
        profiler_reset();
        profile_fault_seam = [] { return 0u; };
        CommandsTest::TearDown();
    }
    // The counter spins for spin_ms in each of its runs.
    static int spin_ms;
    static void busy_body(void *)
    {
        counter_runs++;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(spin_ms);
        volatile unsigned x = 0;
        do {
            for (int i = 0; i < 200000; i++)
                x = x + 1;
        } while (std::chrono::steady_clock::now() < end);
        if (counter_runs < counter_limit)
            schedule_wakeup(counter_process, 10, 0);
    }
    void load_busy(int ms, int runs)
    {
        load_counter();
        spin_ms = ms;
        counter_limit = runs;
        counter_process->entry = busy_body;
    }
};
int ProfilerTest::spin_ms;

TEST_F(ProfilerTest, CommandErrorsAndAnswers)
{
    struct {
        const char *script;
        int rc;
        const char *answer;
    } cases[] = {
        {"profile", TCL_ERROR, "Invalid command; should be \"profile on | off | clear | report | interval | option\""},
        {"profile on x", TCL_ERROR, "Invalid command; should be \"profile on | off | clear | report | interval | option\""},
        {"profile clear 1", TCL_ERROR, "Invalid command; should be \"profile on | off | clear | report | interval | option\""},
        {"profile bogus", TCL_ERROR,
         "Invalid option \"bogus\"; should be \"profile on | off | clear | report | interval | option\""},
        {"profile interval", TCL_OK, "10"},
        {"profile interval 0", TCL_ERROR, "Invalid interval (0); Should be between 1-999"},
        {"profile interval 1000", TCL_ERROR, "Invalid interval (1000); Should be between 1-999"},
        {"profile interval abc", TCL_ERROR, "Invalid interval (abc); Should be between 1-999"},
        {"profile interval 1", TCL_OK, ""},
        {"profile interval", TCL_OK, "1"},
        {"profile interval 999", TCL_OK, ""},
        {"profile interval", TCL_OK, "999"},
        {"profile interval 1 2", TCL_ERROR, "Invalid command; should be \"profile interval [sample-interval]\""},
        {"profile option", TCL_ERROR, "Invalid command; should be \"profile option [option-string]\""},
        {"profile option a b", TCL_ERROR, "Invalid command; should be \"profile option [option-string]\""},
        {"profile option bogus", TCL_ERROR, "Invalid profile option - \"bogus\""},
        {"profile report", TCL_ERROR, "No profiling data to report!"},
        {"profile report -file", TCL_ERROR,
         "Missing argument to \"-file\"; should be \"profile report [ -hierarchical | -ranked ] [ -file <filename> ] "
         "[ -cutoff <percentage> ]\""},
        {"profile report -c", TCL_ERROR,
         "Missing argument to \"-c\"; should be \"profile report [ -hierarchical | -ranked ] [ -file <filename> ] "
         "[ -cutoff <percentage> ]\""},
        {"profile report -x", TCL_ERROR,
         "Invalid option \"-x\"; should be \"profile report [ -hierarchical | -ranked ] [ -file <filename> ] "
         "[ -cutoff <percentage> ]\""},
        {"profile report -cutoff x", TCL_ERROR, "Invalid cutoff percentage (x); Should be between 0-100"},
        {"profile report -cutoff 101", TCL_ERROR, "Invalid cutoff percentage (101); Should be between 0-100"},
        {"profile report -r -cutoff -1", TCL_ERROR, "Invalid cutoff percentage (-1); Should be between 0-100"},
        {"profile_data", TCL_ERROR, "Invalid command; should be \"profile_data hierarchical | ranked  <cutoff>\""},
        {"profile_data ranked", TCL_ERROR, "Invalid command; should be \"profile_data hierarchical | ranked  <cutoff>\""},
        {"profile_data flat 0", TCL_ERROR,
         "Invalid option \"flat\"; should be \"profile_data hierarchical | ranked  <cutoff>\""},
        {"profile_data ranked 101", TCL_ERROR, "Invalid cutoff percent (101); Should be between 0-100"},
        // atoi: a word that is not a number is cutoff 0, then there is no data.
        {"profile_data ranked x", TCL_ERROR, "No profiling data to report!"},
        {"profile_sample_cnt", TCL_OK, "0"},
        {"profile_sample_cnt 1", TCL_ERROR, "Invalid format; should be just \"profile_sample_cnt\""},
        {"profile_opt", TCL_ERROR, "Invalid command; should be \"profile_opt [option-string]\""},
        {"profile_opt keep_unknown", TCL_OK, "0"},
        {"profile_opt other", TCL_OK, "-1"},
    };
    for (auto &c : cases) {
        int rc = -1;
        std::string answer = eval(c.script, &rc);
        EXPECT_EQ(rc, c.rc) << c.script;
        EXPECT_EQ(answer, c.answer) << c.script;
    }
    // A subcommand word over 128 characters: an error with an empty result.
    int rc = 0;
    EXPECT_EQ(eval("profile " + std::string(129, 'o'), &rc), "");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(profile_interval.load(), 999);
}

TEST_F(ProfilerTest, OptionsFlipWithTheirMessages)
{
    eval("profile option raw_data");
    EXPECT_EQ(eval("profile_opt raw_data"), "1");
    eval("profile option raw_data");
    EXPECT_EQ(eval("profile_opt raw_data"), "0");
    eval("profile option keep_unknown");
    eval("profile option collapse_sections");
    EXPECT_EQ(eval("profile_opt keep_unknown"), "1");
    EXPECT_EQ(eval("profile_opt collapse_sections"), "1");
    EXPECT_EQ(transcript(),
              "Profiling will now report raw sample counts instead of percentages\n"
              "Profiling will now NOT report raw sample counts instead of percentages\n"
              "Profiling will now keep unknown functions\n"
              "Profiling will now collapse processes and functions\n");
    // Options survive a clear.
    eval("profile clear");
    EXPECT_EQ(eval("profile_opt keep_unknown"), "1");
}

TEST_F(ProfilerTest, ABusyRunIsSampledAndReportedThroughTheCommands)
{
    load_busy(50, 8);   // about 400 ms of work
    eval("profile on");
    int rc = -1;
    auto t0 = std::chrono::steady_clock::now();
    eval("tvr_run 1 us", &rc);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_EQ(rc, TCL_OK);
    std::string t = transcript();
    unsigned n = 0;
    ASSERT_EQ(sscanf(strstr(t.c_str(), "Profiling paused, ") ? strstr(t.c_str(), "Profiling paused, ") : "",
                     "Profiling paused, %u samples taken", &n),
              1)
        << t;
    EXPECT_EQ(t.rfind("Profiling\n", 0), 0u) << t;
    // At least 400 ms at 10 ms: well above 10, and never more samples
    // than the run's own length allows (a loaded machine stretches it).
    EXPECT_GE(n, 10u) << t;
    EXPECT_LE(n, (unsigned)(ms / 10 + 2)) << t << ms << " ms";
    EXPECT_EQ(eval("profile_sample_cnt"), std::to_string(n));
    // The busy body is where the samples end.
    std::string ranked = eval("profile_data ranked 0", &rc);
    ASSERT_EQ(rc, TCL_OK) << ranked;
    EXPECT_NE(ranked.find("busy_body"), std::string::npos) << ranked;
    // A later run counts on from the earlier one's samples.
    counter_runs = 0;
    counter_limit = 4;
    schedule_wakeup(counter_process, 10, 0);
    eval("tvr_run 1 us");
    t = transcript();
    unsigned n2 = 0;
    ASSERT_EQ(sscanf(strstr(t.c_str(), "Profiling paused, "), "Profiling paused, %u", &n2), 1) << t;
    EXPECT_GT(n2, n);
    EXPECT_EQ(eval("profile_sample_cnt"), std::to_string(n2));
    // The report writes the file; a file that cannot be opened is refused.
    std::string file = testing::TempDir() + "/prof_report.txt";
    eval("profile report -ranked -file " + file, &rc);
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(access(file.c_str(), F_OK), 0);
    unlink(file.c_str());
    EXPECT_EQ(eval("profile report -file /nonexistent/dir/r.txt", &rc),
              "Can't open output file for writing - /nonexistent/dir/r.txt");
    // profile off: the next run is not sampled.
    eval("profile off");
    schedule_wakeup(counter_process, 10, 0);
    eval("tvr_run 1 us");
    EXPECT_EQ(transcript().find("Profiling"), std::string::npos);
}

TEST_F(ProfilerTest, AnIntervalChangedDuringARunTakesEffectAtTheNextSleep)
{
    // The sampler starts with a sleep of 100 ms; at 5 ns, before the work,
    // the design sets 2 ms; the work then lasts 600 ms. Kept at 100 ms the
    // run would give at most 6 samples.
    load_busy(150, 4);
    std::string answer;
    kit_at_script(5, "profile interval 2", &answer);
    eval("profile interval 100");
    eval("profile on");
    auto t0 = std::chrono::steady_clock::now();
    eval("tvr_run 1 us");
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    std::string t = transcript();
    unsigned n = 0;
    ASSERT_EQ(sscanf(strstr(t.c_str(), "Profiling paused, "), "Profiling paused, %u", &n), 1) << t;
    EXPECT_GE(n, 15u) << t;
    EXPECT_GT(n, (unsigned)(ms / 100 + 3)) << t << ms << " ms";
    EXPECT_EQ(profile_interval.load(), 2);
}

TEST_F(ProfilerTest, StopsWithoutAStartAndStepsPrintZeroSamples)
{
    load_counter();
    eval("profile on");
    // Step mode calls no start hook: nothing is sampled.
    eval("tvr_step");
    EXPECT_EQ(transcript(), "Profiling paused, 0 samples taken\n");
    // A stop without a start, twice.
    profiler_run_stop();
    profiler_run_stop();
    EXPECT_EQ(transcript(), "Profiling paused, 0 samples taken\nProfiling paused, 0 samples taken\n");
    // A run too short for a sample: far shorter than the interval, however
    // slowly a loaded machine runs it.
    eval("profile interval 300");
    eval("tvr_run 50 ns");
    EXPECT_EQ(transcript(), "Profiling\nProfiling paused, 0 samples taken\n");
    eval("profile interval 10");
}

TEST_F(ProfilerTest, SummaryShowsUserShareAndTheMissWarningFromTwentyPercent)
{
    struct {
        uint32_t samples, discarded, misses;
        const char *text;
    } cases[] = {
        {80, 0, 20, "Profiling paused, 80 samples taken\n"
                    " - Warning: Miss count (20) exceeded 20% of total, results may be skewed\n"},
        {81, 0, 19, "Profiling paused, 81 samples taken\n"},
        {10, 3, 0, "Profiling paused, 10 samples taken (70% in user code)\n"},
        {0, 0, 4, "Profiling paused, 0 samples taken\n"
                  " - Warning: Miss count (4) exceeded 20% of total, results may be skewed\n"},
    };
    for (auto &c : cases) {
        profiler_reset();
        profile_sample_count.store(c.samples);
        profile_discarded_samples = c.discarded;
        profile_miss_count.store(c.misses);
        profiler_run_stop();
        EXPECT_EQ(transcript(), c.text) << c.samples;
    }
}

TEST_F(ProfilerTest, AFaultInASampleResumesCountsOneMissAndANewSamplerGoesOn)
{
    load_busy(40, 8);
    static std::atomic<int> faults{0};
    faults = 0;
    // The second sample faults; later samples come from a new sampler.
    static std::atomic<int> calls{0};
    calls = 0;
    profile_fault_seam = [] { return calls.fetch_add(1) == 1 ? (faults++, 5u) : 0u; };
    profiler_flags.verbose = 1;
    fflush(stderr);
    int saved = dup(2);
    FILE *err = tmpfile();
    dup2(fileno(err), 2);
    eval("profile on");
    eval("tvr_run 1 us");
    dup2(saved, 2);
    close(saved);
    std::string t = transcript();
    rewind(err);
    char line[256] = "";
    std::string errors;
    while (fgets(line, sizeof line, err))
        errors += line;
    fclose(err);
    EXPECT_EQ(faults.load(), 1);
    EXPECT_NE(errors.find("Profiler exception (5), interrupt pc = 0x"), std::string::npos) << errors;
    // The fault is one miss; any other miss is an anomaly of a real sample,
    // each said on its own line.
    int anomalies = 0, exceptions = 0;
    for (size_t at = 0; (at = errors.find("Profiler anomaly (", at)) != std::string::npos; at++)
        anomalies++;
    for (size_t at = 0; (at = errors.find("Profiler exception (", at)) != std::string::npos; at++)
        exceptions++;
    EXPECT_EQ(exceptions, 1) << errors;
    EXPECT_EQ(profile_miss_count.load(), 1u + (unsigned)anomalies) << errors;
    unsigned n = 0;
    ASSERT_EQ(sscanf(strstr(t.c_str(), "Profiling paused, "), "Profiling paused, %u", &n), 1) << t;
    EXPECT_GE(n, 5u) << t;   // sampling went on after the fault
}

TEST_F(ProfilerTest, AStackDeeperThanTheBufferKeepsItsInnermostEntries)
{
    // 150 hand-built frames: frame i holds the next frame and return
    // address 0x40000 + i; the walk accepts every address as code.
    static uint32_t frames[150 * 2 + 2];
    for (int i = 0; i < 150; i++) {
        frames[2 * i] = (uint32_t)(uintptr_t)&frames[2 * i + 2];
        frames[2 * i + 1] = 0x40000 + (uint32_t)i;
    }
    frames[300] = 0;
    frames[301] = 0;
    static const uint8_t body[4] = {0x90, 0x90, 0x90, 0x90};   // not a prologue
    stack_walk_set_seams([](uintptr_t a) { return (int)(a >= 0x10000); }, nullptr);
    auto saved_run = profile_run_frame;
    profile_run_frame = [] { return (uintptr_t)0; };
    sampled_context ctx = {(uint32_t)(uintptr_t)body, (uint32_t)(uintptr_t)frames, (uint32_t)(uintptr_t)frames};
    int first = profile_walk_stack(&ctx);
    profile_run_frame = saved_run;
    stack_walk_set_seams(nullptr, nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS - 1], (uint32_t)(uintptr_t)body);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS - 2], 0x40000u);
    EXPECT_EQ(profile_stack[0], 0x40000u + 98);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS], 0u);
}

TEST_F(ProfilerTest, ActionObjectsFollowTheCategoryTable)
{
    load_counter();
    eval("tvr_run 20 ns");   // the dispatcher builds its action table
    profile_init_categories();
    EXPECT_EQ(transcript().find("missing category"), std::string::npos);
    EXPECT_EQ(profile_category_of(ACT_qvksGEN_SIGNAL), 6);
    EXPECT_EQ(profile_category_of(ACT_qvktVlUDPComb), 14);
    EXPECT_EQ(profile_category_of(ACT_qvpNativeVHDL), 9);
    EXPECT_STREQ(profile_category_name(14), "<<Verilog-UDPs>>");
    int kind = -1;
    // A UDP action names the UDP item it serves, as a primitive.
    process_rec item{};
    profiled_item = &item;
    EXPECT_EQ(profile_action_object((uintptr_t)action_address(ACT_qvktVlUDPComb), &kind), (uintptr_t)&item);
    EXPECT_EQ(kind, PK_PRIMITIVE);
    profiled_item = nullptr;
    EXPECT_EQ(profile_action_object((uintptr_t)action_address(ACT_qvktVlUDPComb), &kind), 0u);
    EXPECT_EQ(kind, 0);
    // The signal under evaluation; none outside the general update.
    signal_rec s{};
    gen_update_signal = &s;
    EXPECT_EQ(profile_action_object((uintptr_t)action_address(ACT_qvksGEN_SIGNAL) + 2, &kind), (uintptr_t)&s);
    EXPECT_EQ(kind, PK_SIGNAL);
    // The reset clears the object words.
    profiler_reset();
    EXPECT_EQ(gen_update_signal, nullptr);
    // The current process only when it runs this very action.
    process_rec p{};
    void *entry[1] = {action_address(ACT_qvpScalarSA)};
    p.action = entry;
    current_process = &p;
    EXPECT_EQ(profile_action_object((uintptr_t)action_address(ACT_qvpScalarSA), &kind), (uintptr_t)&p);
    EXPECT_EQ(kind, PK_PROCESS);
    EXPECT_EQ(profile_action_object((uintptr_t)action_address(ACT_qvp1164Zero), &kind), 0u);
    current_process = nullptr;
}

}  // namespace

namespace {

// What a call writes to file descriptor 2.
template <class F> std::string standard_error_of(F call)
{
    fflush(stderr);
    int saved = dup(2);
    FILE *err = tmpfile();
    dup2(fileno(err), 2);
    call();
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    rewind(err);
    std::string out;
    char line[512];
    while (fgets(line, sizeof line, err))
        out += line;
    fclose(err);
    return out;
}

TEST_F(ProfilerTest, AnomaliesCountAsMissesAndShowTheirStackWhenVerbose)
{
    profile_stack[PROFILE_STACK_SLOTS - 2] = 0x12340;
    profile_stack[PROFILE_STACK_SLOTS - 1] = 0x12344;
    profile_last_pc.store(0x12344);
    profile_first_block = profile_last_block = nullptr;
    // Quiet: counted, nothing printed.
    EXPECT_EQ(standard_error_of([] { profile_record_sample(PROFILE_STACK_SLOTS - 2); }), "");
    EXPECT_EQ(profile_miss_count.load(), 1u);
    profiler_flags.verbose = 1;
    EXPECT_EQ(standard_error_of([] { profile_record_sample(PROFILE_STACK_SLOTS - 2); }),
              "Profiler anomaly (0), interrupt pc = 0x12344\nStack Trace (so far):\n  0x12340\n  0x12344\n");
    EXPECT_EQ(standard_error_of([] { profile_stack_trace(1, -1); }),
              "Profiler anomaly (1), interrupt pc = 0x12344\nNo stack trace saved yet!\n");
    EXPECT_EQ(profile_miss_count.load(), 3u);
    // A fault outside a sample is declined (and still said when verbose).
    EXPECT_EQ(standard_error_of([] { EXPECT_EQ(profile_exception_filter(11), 0); }),
              "Profiler exception (11), interrupt pc = 0x12344\n");
    EXPECT_EQ(profile_miss_count.load(), 3u);
}

TEST_F(ProfilerTest, TheDebugFileListsEveryWalkedStack)
{
    load_busy(40, 5);
    // "./dbgprof" is written in the current folder: a folder of its own.
    char folder[] = "/tmp/dbgprofXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char here[1024];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    kernel_debug_command("debugprofile");
    EXPECT_EQ(profiler_flags.debug_file, 1);
    eval("profile on");
    eval("tvr_run 1 us");
    FILE *f = fopen("./dbgprof", "r");
    if (!f) {
        EXPECT_EQ(chdir(here), 0);
    }
    ASSERT_NE(f, nullptr);
    char line[800];
    int entries = 0, stacks = 0, named = 0;
    while (fgets(line, sizeof line, f)) {
        unsigned long a = 0;
        char name[700] = "";
        if (strcmp(line, "\n") == 0)
            stacks++;
        else if (sscanf(line, "0x%lx: '%699[^']'", &a, name) == 2) {
            entries++;
            named += strstr(name, "busy_body") != nullptr;
        } else
            ADD_FAILURE() << line;
    }
    fclose(f);
    unlink("./dbgprof");
    EXPECT_EQ(chdir(here), 0);
    rmdir(folder);
    EXPECT_GE(stacks, 5);
    EXPECT_GT(entries, stacks);
    EXPECT_GE(named, 1);
}

TEST_F(ProfilerTest, DebugSubcommandsDriveTheProfiler)
{
    profiler_bind(nullptr);
    load_busy(30, 4);
    kernel_debug_command("isstripped");
    EXPECT_EQ(profile_image_stripped, 1);
    kernel_debug_command("isstripped");
    EXPECT_EQ(profile_image_stripped, 0);
    // backendprof: sampling from now on, with whole stacks, until it is
    // switched off again.
    kernel_debug_command("backendprof");
    EXPECT_EQ(profiler_flags.elaboration, 1);
    eval("tvr_run 1 us");
    kernel_debug_command("backendprof");
    std::string t = transcript();
    EXPECT_EQ(t.rfind("Profiling\n", 0), 0u) << t;
    unsigned n = 0;
    ASSERT_EQ(sscanf(strstr(t.c_str(), "Profiling paused, "), "Profiling paused, %u", &n), 1) << t;
    EXPECT_GE(n, 3u);
    // Whole stacks: the tree starts above the dispatcher's actions.
    std::string top = eval("lindex [profile_data hierarchical 0] 0 0");
    EXPECT_EQ(top.find("qv"), std::string::npos) << top;
    EXPECT_EQ(eval("lindex [simtime] 3"), std::to_string(n));
}

}  // namespace

namespace {

TEST_F(ProfilerTest, AStopInTheStackCopyWalksTheSavedStackFirst)
{
    // The running process's saved copy: its word at offset 8 is the live
    // frame of the suspension; two frames, then frame 0.
    const uint32_t live = 0x7000000;
    static uint32_t copy[16];
    copy[2] = live + 0x10;
    copy[4] = live + 0x20;
    copy[5] = 0x40001;
    copy[8] = 0;
    copy[9] = 0x40002;
    static saved_stack_segment segment;
    segment = {nullptr, live + 0x40, live, 0x40, copy};
    // The live stack: the resume routine stopped after its push of EBP.
    static uint32_t frames[8];
    frames[0] = (uint32_t)(uintptr_t)&frames[4];
    frames[1] = 0x40003;
    frames[4] = 0;
    frames[5] = 0x40004;
    uint32_t eip = (uint32_t)(uintptr_t)(void *)&resume_process_stack + 1;   // mov ebp, esp
    sampled_context ctx = {eip, (uint32_t)(uintptr_t)frames, (uint32_t)(uintptr_t)frames};
    stack_walk_set_seams([](uintptr_t a) { return (int)(a >= 0x10000); }, nullptr);
    auto saved_run = profile_run_frame;
    profile_run_frame = [] { return (uintptr_t)0; };
    void *saved_current = current_saved_stack;
    current_saved_stack = &segment;
    int first = profile_walk_stack(&ctx);
    // Without a saved copy the sample is lost as anomaly 1.
    current_saved_stack = nullptr;
    int lost = profile_walk_stack(&ctx);
    current_saved_stack = saved_current;
    profile_run_frame = saved_run;
    stack_walk_set_seams(nullptr, nullptr);
    ASSERT_EQ(first, PROFILE_STACK_SLOTS - 4);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS - 1], 0x40001u);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS - 2], 0x40002u);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS - 3], eip);
    EXPECT_EQ(profile_stack[PROFILE_STACK_SLOTS - 4], 0x40003u);
    EXPECT_EQ(lost, -1);
    EXPECT_EQ(profile_miss_count.load(), 1u);
}

}  // namespace
