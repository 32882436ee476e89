// The foreign interface's callback lists, time and resolution routines,
// command intercepts and Tcl test commands in the kernel itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tcl.h>
#include <unistd.h>

#include "kernel/commands/command_table.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/fail_guard.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/include/veriuser.h"
#include "kernel/foreign/include/vpi_user.h"
#include "kernel/util/callback_lists.h"
#include "shared/text/time_values.h"

extern "C" {
void tvr_AddSimStatusCB(void (*)(void *, int), void *);
void tvr_RemoveSimStatusCB(void (*)(void *, int), void *);
void tvr_AddLoadDoneCB(void (*)(void *), void *);
void tvr_AddQuitCB(void (*)(void *), void *);
void tvr_AddSaveCB(void (*)(void *), void *);
void tvr_RemoveQuitCB(void (*)(void *), void *);
int tvr_GetResolutionLimit(void);
const char *tvr_Resolution(void);
void tvr_SetResolution(const char *);
void tvr_SetCmdIntercepts(const char *, cmd_intercept_fn, cmd_intercept_fn);
int tvr_RunUntil(tvrTime64T *);
}

namespace {

std::string calls;

void status_c(void *p, int running) { calls += std::string("C") + (char *)p + std::to_string(running) + " "; }
void status_b(void *p, int running) { calls += std::string("B") + (char *)p + std::to_string(running) + " "; }
// Removes B and adds C while the list runs.
void status_a(void *p, int running)
{
    calls += std::string("A") + (char *)p + std::to_string(running) + " ";
    tvr_RemoveSimStatusCB(status_b, (void *)"1");
    tvr_AddSimStatusCB(status_c, (void *)"1");
}

void load_again(void *p);
void load_plain(void *p) { calls += std::string("L") + (char *)p + " "; }
// Adds another load-done callback while the one-shot list runs.
void load_again(void *p)
{
    calls += std::string("R") + (char *)p + " ";
    tvr_AddLoadDoneCB(load_plain, (void *)"new");
}

void quit_plain(void *p) { calls += std::string("Q") + (char *)p + " "; }

std::string captured(void (*body)())
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
}

// A kept list walked while a callback removes the next node and adds a
// new one: the removed one is skipped, the new one waits for the next
// walk; a one-shot list runs once, and what it adds meanwhile runs next
// time; removing needs the routine and the parameter.
TEST(FliCallbacks, ListsWalkedWhileTheyChange)
{
    for (int i = 0; i < FLI_CB_LIST_COUNT; i++)
        fli_cb_list_empty(i);
    calls.clear();
    captured([] { fli_init_once(); });
    tvr_AddSimStatusCB(status_b, (void *)"1");
    tvr_AddSimStatusCB(status_a, (void *)"1");
    cb_list_call_arg(&cb_run_end, nullptr);
    EXPECT_EQ(calls, "A10 ");
    calls.clear();
    cb_list_call(&cb_run_begin);
    EXPECT_EQ(calls, "C11 A11 ");

    calls.clear();
    tvr_AddLoadDoneCB(load_again, (void *)"x");
    tvr_AddLoadDoneCB(load_plain, (void *)"y");
    cb_list_call(&cb_load_done);
    EXPECT_EQ(calls, "Ly Rx ");
    calls.clear();
    cb_list_call(&cb_load_done);
    EXPECT_EQ(calls, "Lnew ");
    calls.clear();
    cb_list_call(&cb_load_done);
    EXPECT_EQ(calls, "");

    calls.clear();
    tvr_AddQuitCB(quit_plain, (void *)"1");
    tvr_AddQuitCB(quit_plain, (void *)"1");
    tvr_RemoveQuitCB(quit_plain, (void *)"2");
    cb_list_call(&cb_quit);
    EXPECT_EQ(calls, "Q1 Q1 ");

    // Every list refuses a null routine with the same text.
    std::string out = captured([] {
        tvr_AddQuitCB(nullptr, nullptr);
        tvr_AddSaveCB(nullptr, nullptr);
    });
    EXPECT_EQ(out, "ERROR: NULL function pointer passed to tvr_Add...CB()\n"
                   "ERROR: NULL function pointer passed to tvr_Add...CB()\n");
    for (int i = 0; i < FLI_CB_LIST_COUNT; i++)
        fli_cb_list_empty(i);
}

int resolution_of(void *)
{
    tvr_Resolution();
    return 0;
}

// The resolution as a power of ten and as a unit name, for whole units
// and for one that is not.
TEST(FliCallbacks, ResolutionLimitAndUnitName)
{
    int kept = time_resolution;
    struct {
        const char *set;
        int limit;
        const char *unit;
    } rows[] = {{"1fs", -15, "fs"}, {"1ns", -9, "ns"}, {"1ps", -12, "ps"}, {"1sec", 0, "sec"}, {"100sec", 2, nullptr},
                {"10ps", -11, nullptr}};
    for (const auto &row : rows) {
        tvr_SetResolution(row.set);
        EXPECT_EQ(tvr_GetResolutionLimit(), row.limit) << row.set;
        if (row.unit) {
            EXPECT_STREQ(tvr_Resolution(), row.unit) << row.set;
            continue;
        }
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = fail_guard_try(resolution_of, nullptr);
        std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        (void)status;
        std::string expected = std::string("Foreign module called tvr_Resolution(), cannot return ") + row.set;
        EXPECT_NE(out.find(expected), std::string::npos) << out;
    }
    std::string out = captured([] {
        tvr_SetResolution("");
        tvr_SetResolution(nullptr);
        tvr_SetResolution("3ns");
    });
    EXPECT_EQ(out, "ERROR: No resolution specified in tvr_SetResolution()\n"
                   "ERROR: No resolution specified in tvr_SetResolution()\n"
                   "ERROR: Bad resolution string \"3ns\" in tvr_SetResolution()\n");
    EXPECT_EQ(tvr_GetResolutionLimit(), -11);
    time_set_resolution(kept);
}

int intercept_a(ClientData, Tcl_Interp *, int, const char **) { return 3; }
int intercept_b(ClientData, Tcl_Interp *, int, const char **) { return 4; }

// Intercepts by the command's name: the five known commands take the
// routines, other names beginning with f, n, q or r are ignored, any
// other is warned of. The command's words name the kernel's trampolines,
// which reach the routines given.
TEST(FliCallbacks, InterceptsByCommandName)
{
    run_intercepts = quit_intercepts = restart_intercepts = cmd_intercepts{};
    std::string out = captured([] {
        for (const char *name : {"fast", "nosuch", "quitx", "r", "runs"})
            tvr_SetCmdIntercepts(name, intercept_a, intercept_b);
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(run_intercepts.before, nullptr);
    tvr_SetCmdIntercepts("run", intercept_a, intercept_b);
    tvr_SetCmdIntercepts("quit", intercept_b, nullptr);
    tvr_SetCmdIntercepts("restart", nullptr, intercept_a);
    tvr_SetCmdIntercepts("force", nullptr, intercept_b);
    EXPECT_EQ(fli_cmd_intercept("run", 0), (const void *)intercept_a);
    EXPECT_EQ(fli_cmd_intercept("run", 1), (const void *)intercept_b);
    EXPECT_EQ(fli_cmd_intercept("quit", 0), (const void *)intercept_b);
    EXPECT_EQ(fli_cmd_intercept("quit", 1), nullptr);
    EXPECT_EQ(fli_cmd_intercept("restart", 1), (const void *)intercept_a);
    EXPECT_EQ(fli_cmd_intercept("force", 1), (const void *)intercept_b);
    ASSERT_NE(run_intercepts.before, nullptr);
    ASSERT_NE(quit_intercepts.before, nullptr);
    EXPECT_EQ(quit_intercepts.after, nullptr);
    EXPECT_EQ(run_intercepts.before(nullptr, nullptr, 0, nullptr), 3);
    EXPECT_EQ(run_intercepts.after(nullptr, nullptr, 0, nullptr), 4);
    EXPECT_EQ(restart_intercepts.after(nullptr, nullptr, 0, nullptr), 3);
    out = captured([] {
        tvr_SetCmdIntercepts("examine", intercept_a, nullptr);
        tvr_SetCmdIntercepts(nullptr, intercept_a, nullptr);
    });
    EXPECT_EQ(out, "WARNING: tvr_SetCmdIntercepts() cannot intercept the \"examine\" command\n"
                   "ERROR: NULL command pointer passed to tvr_SetCmdIntercepts()\n");
    for (const char *name : {"run", "quit", "restart", "force"})
        tvr_SetCmdIntercepts(name, nullptr, nullptr);
    EXPECT_EQ(run_intercepts.before, nullptr);
    EXPECT_EQ(fli_cmd_intercept("force", 1), nullptr);
}

// The Tcl test commands' refusals: their usage texts and results.
TEST(FliCallbacks, TestCommandsUsageTexts)
{
    fli_commands_bind();
    Tcl_Interp *interp = Tcl_CreateInterp();
    register_kernel_commands(interp);
    struct {
        const char *script;
        int status;
        const char *result;
    } rows[] = {
        {"tvr_ScheduleDriver", TCL_ERROR, "Bad driver parameter.  Usage: tvr_ScheduleDriver driver value delay mode"},
        {"tvr_ScheduleDriver D12 1 0 TVR_INERTIAL", TCL_ERROR,
         "Bad driver parameter.  Usage: tvr_ScheduleDriver driver value delay mode"},
        {"tvr_CreateSignal s /", TCL_ERROR, "Bad arguments.  Usage: tvr_CreateSignal name region typeID"},
        {"tvr_CreateSignal s / T99", TCL_ERROR, "Bad arguments.  Usage: tvr_CreateSignal name region typeID"},
        {"tvr_GetRegionFullName", TCL_ERROR, "Missing or bad argument."},
        {"tvr_GetRegionFullName C1", TCL_ERROR, "Missing or bad argument."},
    };
    testing::internal::CaptureStderr();
    for (const auto &row : rows) {
        EXPECT_EQ(Tcl_Eval(interp, row.script), row.status) << row.script;
        EXPECT_STREQ(Tcl_GetStringResult(interp), row.result) << row.script;
    }
    testing::internal::GetCapturedStderr();
    Tcl_DeleteInterp(interp);
}

}  // namespace

// ------------------------------------------------------ the call trace

extern "C" {
int tvr_TraceOn(int, char *);
void tvr_TraceOff(void);
}

// Traced texts in the replay's C: every byte that could end the string or
// start a new token is escaped; octal keeps three digits so a digit after
// it stays a digit.
TEST(FliTrace, CEscapesEveryUnsafeByte)
{
    struct Case {
        const char *text;
        int newline;
        const char *c;
    } cases[] = {
        {"plain", 1, "plain"},
        {"a\"b", 1, "a\\\"b"},
        {"back\\slash", 1, "back\\\\slash"},
        {"line\nend", 1, "line\\nend"},
        {"line\nend", 0, "line end"},
        {"tab\t1", 1, "tab\\0111"},
        {"\x01\x7f\xff", 1, "\\001\\177\\377"},
        {"*/ x", 1, "*/ x"},
    };
    for (const Case &c : cases) {
        char out[64];
        fli_trace_c_escape(c.text, (long)strlen(c.text), c.newline, out, sizeof out);
        EXPECT_STREQ(out, c.c) << c.text;
    }
    // A small buffer takes whole escapes only.
    char small[4];
    fli_trace_c_escape("\"\"\"", 3, 1, small, sizeof small);
    EXPECT_STREQ(small, "\\\"");
}

// Value buffers go to the data file as byte lists; one whose list would
// pass the list limit is written as NULL with the overflow line, and the
// call is still traced.
TEST(FliTrace, ValueBuffersAndTheirLimit)
{
    char dir[] = "/tmp/flitraceXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    char old[1024];
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir), 0);
    static unsigned char big[1000];
    static const unsigned char small[3] = {1, 0x20, 0xff};
    std::string out = captured([] {
        ASSERT_EQ(tvr_TraceOn(2, const_cast<char *>("unit")), 2);
        EXPECT_EQ(tvr_TraceOn(1, nullptr), 2);  // a second start changes nothing
        fli_trace_enter("tvr_Fake");
        fli_trace_arg_value(small, 3, "void *");
        fli_trace_arg_value(big, sizeof big, "void *");
        fli_trace_arg_value(nullptr, 4, "void *");
        fli_trace_args_done();
        fli_trace_exit();
        tvr_TraceOff();
    });
    EXPECT_NE(out.find("ERROR: binary array overflows buffer\n"), std::string::npos) << out;
    std::string data, replay;
    for (auto [file, text] : {std::pair{"tvr_data_unit.c", &data}, std::pair{"tvr_replay_unit.c", &replay}}) {
        FILE *f = fopen(file, "r");
        ASSERT_TRUE(f) << file;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            text->append(buf, n);
        fclose(f);
        unlink(file);
    }
    for (const char *f : {"tvr_init_unit.c", "tvr_top_unit.c"})
        unlink(f);
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
    EXPECT_NE(data.find("static unsigned char trace_0[] = {0x1,0x20,0xff, 0 };\n"), std::string::npos) << data;
    EXPECT_NE(replay.find("(void) tvr_Fake( (void *)trace_0, NULL, NULL );\n"), std::string::npos) << replay;
}

// The PLI structure printers: the data file declares each structure, the
// init file fills it field by field, the task routines of a cell become
// stubs of their kinds.
TEST(FliTrace, PliStructuresInTheReplayFiles)
{
    char dir[] = "/tmp/flitraceXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    char old[1024];
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir), 0);
    std::string out = captured([] {
        ASSERT_EQ(tvr_TraceOn(3, const_cast<char *>("pli")), 3);
        static s_location where = {12, nullptr};
        static s_acc_vecval bits[2] = {{0x5, 0x0}, {0x1, 0x1}};
        static s_setval_value value;
        value.format = accVectorVal;
        value.value.vector = bits;
        static s_setval_value text;
        text.format = accStringVal;
        text.value.str = const_cast<char *>("say \"hi\"");
        static s_tfcell cell = {1, 7, nullptr, nullptr, (p_tffn)(void *)&tvr_TraceOff, nullptr,
                                const_cast<char *>("$mine"), 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0};
        fli_trace_enter("acc_fake");
        fli_trace_arg_location(&where);
        fli_trace_arg_setval_value(&value, 40);
        fli_trace_arg_setval_value(&text, 0);
        fli_trace_arg_tfcell(&cell);
        fli_trace_arg_location(nullptr);
        fli_trace_args_done();
        fli_trace_exit();
        tvr_TraceOff();
    });
    std::string data, init, log;
    for (auto [file, text] : {std::pair{"tvr_data_pli.c", &data}, std::pair{"tvr_init_pli.c", &init},
                              std::pair{"tvr_trace_pli", &log}}) {
        FILE *f = fopen(file, "r");
        ASSERT_TRUE(f) << file;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            text->append(buf, n);
        fclose(f);
    }
    for (const char *f : {"tvr_data_pli.c", "tvr_init_pli.c", "tvr_trace_pli", "tvr_replay_pli.c", "tvr_top_pli.c"})
        unlink(f);
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
    for (const char *t : {"static s_location trace_0[1] = { 0xc, NULL };\n", "static s_setval_value trace_1[1];\n",
                          "static s_acc_vecval trace_2[2] = { { 0x5, 0x0 }, { 0x1, 0x1 } };\n",
                          "static int $mine_calltf ();    /* forward decl for trace_5 */\n",
                          "{ 1, 7, (p_tffn)NULL, (p_tffn)NULL, (p_tffn)$mine_calltf, (p_tffn)NULL, \"$mine\", 0, "
                          "NULL, NULL, 0, NULL, NULL, NULL, 0 }"})
        EXPECT_NE(data.find(t), std::string::npos) << t << data;
    for (const char *t : {"trace_1->format = 10;\n", "trace_1->value.vector = trace_2;\n",
                          "trace_3->value.str = \"say \\\"hi\\\"\";\n"})
        EXPECT_NE(init.find(t), std::string::npos) << t << init;
    EXPECT_NE(log.find("    arg 5 is (p_location) = NULL\n"), std::string::npos) << log;
    (void)out;
}

namespace {

std::string consumed;

int32_t consumer(void *argument)
{
    p_vc_record r = static_cast<p_vc_record>(argument);
    consumed += std::string(r->user_data ? r->user_data : "null") + " ";
    return 7;
}

size_t count_of_text(const std::string &text, const char *what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

std::string slurp_file(const char *file)
{
    std::string text;
    if (FILE *f = fopen(file, "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        fclose(f);
    }
    return text;
}

} // namespace

// Traced value-change links: the consumer and user data are replaced by
// the dispatcher and a table index, the dispatcher hands the user's data
// to the user's routine and puts the index back, deletions find the
// substitute (also after the trace closed) and the misuses are logged.
// The VPI's system task record is printed in its own field order.
TEST(FliTrace, ValueChangeLinksAndSystfRecord)
{
    char dir[] = "/tmp/flitraceXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    static char old[1024];
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir), 0);
    static int first;
    first = fli_trace_vcl_count;
    static char one[] = "one", two[] = "two";
    static int32_t (*routine)(void *);
    static void *data;
    routine = consumer;
    data = one;
    std::string out = captured([] {
        ASSERT_EQ(tvr_TraceOn(3, const_cast<char *>("vcl")), 3);
        auto traced = [](const char *name, void (*print)(int32_t (**)(void *), void **), int32_t (**r)(void *),
                         void **d) {
            fli_trace_enter(name);
            print(r, d);
            fli_trace_arg_int(2);
            fli_trace_args_done();
            fli_trace_exit();
        };
        traced("acc_vcl_add", fli_trace_vcl_add, &routine, &data);
        EXPECT_NE(routine, &consumer);
        EXPECT_EQ((uintptr_t)data, (uintptr_t)first);
        s_vc_record record = {};
        record.user_data = static_cast<PLI_BYTE8 *>(data);
        // The kernel calls the dispatcher; back in the caller's code.
        EXPECT_EQ(routine(&record), 7);
        fli_trace_user_code_begin();
        EXPECT_EQ(record.user_data, static_cast<PLI_BYTE8 *>(data));
        // The same pair again shares the entry; another user data takes the next.
        int32_t (*again)(void *) = consumer;
        void *again_data = one;
        traced("acc_vcl_add", fli_trace_vcl_add, &again, &again_data);
        EXPECT_EQ(again_data, data);
        int32_t (*other)(void *) = consumer;
        void *other_data = two;
        traced("acc_vcl_add", fli_trace_vcl_add, &other, &other_data);
        EXPECT_EQ((uintptr_t)other_data, (uintptr_t)first + 1);
        record.user_data = static_cast<PLI_BYTE8 *>(other_data);
        EXPECT_EQ(other(&record), 7);
        fli_trace_user_code_begin();
        record.user_data = reinterpret_cast<PLI_BYTE8 *>((uintptr_t)5000);
        EXPECT_EQ(routine(&record), 0);
        fli_trace_user_code_begin();
        // Two deletions of the twice-added pair, a third one, an absent pair.
        for (int i = 0; i < 3; i++) {
            int32_t (*d)(void *) = consumer;
            void *dd = one;
            traced("acc_vcl_delete", fli_trace_vcl_delete, &d, &dd);
            EXPECT_EQ(dd, data) << i;
        }
        int32_t (*absent)(void *) = consumer;
        void *absent_data = old;
        traced("acc_vcl_delete", fli_trace_vcl_delete, &absent, &absent_data);
        EXPECT_EQ(absent, &consumer);
        EXPECT_EQ(absent_data, (void *)old);

        static s_vpi_systf_data systf = {vpiSysFunc, 1, const_cast<char *>("$v"), nullptr, nullptr, nullptr, nullptr};
        systf.calltf = reinterpret_cast<PLI_INT32 (*)(PLI_BYTE8 *)>(reinterpret_cast<void *>(&tvr_TraceOff));
        fli_trace_enter("vpi_register_systf");
        fli_trace_arg_systf_data(&systf);
        fli_trace_arg_systf_data(nullptr);
        fli_trace_args_done();
        fli_trace_exit();
        tvr_TraceOff();
    });
    EXPECT_EQ(consumed, "one two ");
    // Closed: a deletion still finds the link the traced call registered.
    int32_t (*late)(void *) = consumer;
    void *late_data = two;
    fli_trace_vcl_find(&late, &late_data);
    EXPECT_EQ((uintptr_t)late_data, (uintptr_t)first + 1);
    const std::string log = slurp_file("tvr_trace_vcl"), data_c = slurp_file("tvr_data_vcl.c"),
                      replay = slurp_file("tvr_replay_vcl.c");
    for (const char *f : {"tvr_trace_vcl", "tvr_data_vcl.c", "tvr_init_vcl.c", "tvr_replay_vcl.c", "tvr_top_vcl.c"})
        unlink(f);
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
    char name[64];
    snprintf(name, sizeof name, "(consumer_function) vcl_callback_%d, (void *)0x", first);
    EXPECT_NE(replay.find(name), std::string::npos) << replay;
    snprintf(name, sizeof name, "static int vcl_callback_%d ()", first);
    EXPECT_NE(data_c.find(name), std::string::npos) << data_c;
    EXPECT_NE(data_c.find("case 1:\nreturn 7;\n"), std::string::npos) << data_c;
    for (const char *t : {"TRACE WARNING: vcl callback invoked with invalid substitute user_data (0x1388).\n",
                          "TRACE WARNING: attempt to re-delete vcl callback (0x", "TRACE WARNING: attempt to delete absent vcl callback (0x",
                          "    systf_info is (p_tvr_systf_data) = { 2, 1, \"$v\", (PLI_INT32(*)(PLI_BYTE8 *))$v_calltf, "
                          "(PLI_INT32(*)(PLI_BYTE8 *))NULL, (PLI_INT32(*)(PLI_BYTE8 *))NULL, NULL }\n",
                          "    systf_info is (p_tvr_systf_data) = NULL\n"})
        EXPECT_EQ(count_of_text(log, t), 1) << t << log;
    (void)out;
}

// The VPI's records in the data file: each value format a call reads, the
// format alone of one it fills, times whose reals read back exactly,
// delays with their arrays of times, an empty record for a call to fill.
// The data file compiles as C and its records hold the traced values.
TEST(FliTrace, VpiRecordsCompileAndHoldTheTracedValues)
{
    char dir[] = "/tmp/flitraceXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    char old[1024];
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir), 0);
    std::string out = captured([] {
        ASSERT_EQ(tvr_TraceOn(3, const_cast<char *>("vrec")), 3);
        static s_vpi_vecval bits[2] = {{0x5, 0x0}, {0x1, 0x1}};
        static s_vpi_strengthval strengths[2] = {{vpi1, 6, 6}, {vpiZ, 0, 0}};
        static s_vpi_time at = {vpiScaledRealTime, 0, 0, 0.1};
        static s_vpi_time da[2] = {{vpiSimTime, 1, 2, 0.0}, {vpiSimTime, 0, 0xffffffffu, 0.0}};
        static s_vpi_delay in_delay = {da, 2, vpiSimTime, 0, 0, 0};
        static s_vpi_delay out_delay = {da, 3, vpiSimTime, 1, 0, 0};
        static s_vpi_error_info info;
        // One value per case; size is the object's width for vectors and
        // strengths.
        struct Case {
            int format;
            int input;
            int size;
        } cases[] = {{vpiBinStrVal, 1, 0}, {vpiScalarVal, 1, 0},  {vpiIntVal, 1, 0},     {vpiRealVal, 1, 0},
                     {vpiRealVal, 1, 0},   {vpiVectorVal, 1, 40}, {vpiStrengthVal, 1, 2}, {vpiTimeVal, 1, 0},
                     {vpiVectorVal, 0, 8}};
        fli_trace_vpi_enter("vpi_fake");
        int real_cases = 0;
        for (const Case &c : cases) {
            s_vpi_value v;
            memset(&v, 0, sizeof v);
            v.format = c.format;
            switch (c.format) {
            case vpiBinStrVal: v.value.str = const_cast<char *>("1x\"z\\\n"); break;
            case vpiScalarVal: v.value.scalar = vpiX; break;
            case vpiIntVal: v.value.integer = -7; break;
            case vpiRealVal: v.value.real = real_cases++ ? -__builtin_inf() : 0.1; break;
            case vpiVectorVal: v.value.vector = bits; break;
            case vpiStrengthVal: v.value.strength = strengths; break;
            case vpiTimeVal: v.value.time = &at; break;
            }
            fli_trace_vpi_arg_value(&v, c.input, c.size);
        }
        fli_trace_vpi_arg_delay(&in_delay, 1);
        fli_trace_vpi_arg_delay(&out_delay, 0);
        fli_trace_vpi_arg_record(&info, "s_vpi_error_info", "p_vpi_error_info");
        fli_trace_vpi_arg_value(nullptr, 1, 0);
        fli_trace_args_done();
        fli_trace_exit();
        tvr_TraceOff();
    });
    const std::string data = slurp_file("tvr_data_vrec.c"), replay = slurp_file("tvr_replay_vrec.c");
    // The data file as C, with a reader of its records.
    FILE *check = fopen("check.c", "w");
    ASSERT_TRUE(check);
    fputs("#include <stdio.h>\n#include \"vpi_user.h\"\n#include \"tvr_data_vrec.c\"\n"
          "int main(void) {\n"
          "  printf(\"%s|%d|%d|%.17g|%g\\n\", trace_0->value.str, trace_1->value.scalar, trace_2->value.integer,\n"
          "         trace_3->value.real, trace_4->value.real);\n"
          "  printf(\"%x %x %x %x|%d %d %d\\n\", trace_6->value.vector[0].aval, trace_6->value.vector[1].aval,\n"
          "         trace_6->value.vector[1].bval, trace_5[1].aval, trace_8->value.strength[0].logic,\n"
          "         trace_8->value.strength[0].s1, trace_8->value.strength[1].logic);\n"
          "  printf(\"%d %.17g|%d|%u %u %u|%d %d|%d\\n\", trace_10->value.time->type, trace_10->value.time->real,\n"
          "         trace_11->format, trace_13->da[0].high, trace_13->da[0].low, trace_13->da[1].low,\n"
          "         trace_13->no_of_delays, (int)(sizeof trace_14 / sizeof trace_14[0]), trace_15->mtm_flag);\n"
          "  return trace_16->level;\n}\n",
          check);
    fclose(check);
    const std::string compile = std::string("gcc -m32 -std=gnu17 -Werror -I") + TVR_FLI_INCLUDE_DIR +
                                " -o check check.c > check.txt 2>&1 && ./check > values.txt";
    const int status = system(compile.c_str());
    const std::string values = slurp_file("values.txt"), errors = slurp_file("check.txt");
    for (const char *f : {"tvr_trace_vrec", "tvr_data_vrec.c", "tvr_init_vrec.c", "tvr_replay_vrec.c",
                          "tvr_top_vrec.c", "check.c", "check", "check.txt", "values.txt"})
        unlink(f);
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
    EXPECT_EQ(status, 0) << errors << data;
    EXPECT_EQ(values, "1x\"z\\\n|3|-7|0.10000000000000001|-inf\n"
                      "5 1 1 1|1 6 2\n"
                      "1 0.10000000000000001|9|1 2 4294967295|2 9|1\n")
        << data;
    EXPECT_NE(replay.find("(void) vpi_fake( trace_0, trace_1, trace_2, trace_3, trace_4, trace_6, trace_8, "
                          "trace_10, trace_11, trace_13, trace_15, trace_16, NULL );\n"),
              std::string::npos)
        << replay;
    (void)out;
}
