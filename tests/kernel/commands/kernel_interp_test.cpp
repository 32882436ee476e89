// The kernel interpreter: option words, the evaluation that echoes, the
// small commands, the command table and the initialisation script.
#include "commands_fixture.h"
#include "golden_reader.h"

#include <filesystem>
#include <fstream>

#include "kernel/commands/command_table.h"

namespace {

class InterpTest : public CommandsTest {};

TEST_F(InterpTest, OptionWords)
{
    struct row {
        const char *word;
        int result;
        const char *message;
    } rows[] = {
        {"-s", 1, ""},
        {"-OV", 5, ""},
        {"-STEP", 1, ""},
        {"-c", 4, ""},       // continue, not a tie
        {"-overx", -1, "Unknown option: overx"},
        {"-x", -1, "Unknown option: x"},
        {"-", -1, "Expected option after '-'"},
        {"5", 0, ""},
        {nullptr, 0, ""},
    };
    for (const row &r : rows) {
        Tcl_ResetResult(kernel_interp);
        EXPECT_EQ(tcl_get_option(kernel_interp, r.word, "step", "next", "all", "continue", "over",
                                 (char *)nullptr),
                  r.result)
            << (r.word ? r.word : "null");
        EXPECT_STREQ(Tcl_GetStringResult(kernel_interp), r.message);
    }
    // A prefix of several names selects the earliest of them.
    EXPECT_EQ(tcl_get_option(kernel_interp, "-a", "apple", "all", (char *)nullptr), 1);
    EXPECT_EQ(tcl_get_option(kernel_interp, "-al", "apple", "all", (char *)nullptr), 2);
    EXPECT_EQ(tcl_get_option(kernel_interp, "-ALL", "all", "allx", (char *)nullptr), 1);
}

// The echo splits a result that begins with '{' as a list, one line per
// element; the golden rows come from tclsh.
TEST_F(InterpTest, EchoSplitsListResultsAsTclDoes)
{
    auto rows = golden_rows("echo_split.golden");
    ASSERT_GE(rows.size(), 5u);
    for (const auto &row : rows) {
        std::string result = golden_unhex(row[0]);
        Tcl_SetVar(kernel_interp, "echo_value", result.c_str(), TCL_GLOBAL_ONLY);
        transcript();
        EXPECT_EQ(eval_and_echo(kernel_interp, "set echo_value", 1, 0), TCL_OK) << result;
        std::string expect;
        for (size_t i = 1; i < row.size(); i++)
            expect += golden_unhex(row[i]) + "\n";
        EXPECT_EQ(transcript(), expect) << result;
    }
}

TEST_F(InterpTest, EchoOfErrorsPlainResultsAndTheFlag)
{
    EXPECT_EQ(eval_and_echo(kernel_interp, "error boom", 1, 0), TCL_ERROR);
    EXPECT_EQ(transcript(), "ERROR: boom\n");
    EXPECT_EQ(eval_and_echo(kernel_interp, "error 0", 1, 0), TCL_ERROR);
    EXPECT_EQ(transcript(), "");
    EXPECT_EQ(eval_and_echo(kernel_interp, "set x {plain words}", 1, 0), TCL_OK);
    EXPECT_EQ(transcript(), "plain words\n");
    EXPECT_EQ(eval_and_echo(kernel_interp, "set x \"{unclosed\"", 1, 0), TCL_ERROR);
    EXPECT_EQ(eval_and_echo(kernel_interp, "", 1, 0), TCL_OK);
    EXPECT_EQ(eval_and_echo(kernel_interp, nullptr, 1, 0), TCL_OK);
    // Cleared by a firing when body: the next evaluation does not echo,
    // the one after does again.
    eval_echo_flag = 0;
    EXPECT_EQ(eval_and_echo(kernel_interp, "set x quiet", 1, 0), TCL_OK);
    EXPECT_EQ(eval_and_echo(kernel_interp, "set x loud", 0, 1), TCL_OK);
    EXPECT_EQ(transcript(), "loud\n");
    // With record the script is a history event.
    EXPECT_EQ(eval("history event 0"), "set x loud");
}

// tvr_kcmd joins its words as Tcl_Merge does; the golden rows come from
// tclsh's list.
TEST_F(InterpTest, KcmdJoinsItsWordsAsAList)
{
    static std::string received;
    interp_hooks.kernel_debug_command = [](const char *text) { received = text; };
    auto rows = golden_rows("kcmd_merge.golden");
    ASSERT_GE(rows.size(), 10u);
    for (const auto &row : rows) {
        std::vector<const char *> argv = {"tvr_kcmd"};
        std::vector<std::string> words;
        size_t i = 0;
        for (; row[i] != "="; i++)
            words.push_back(golden_unhex(row[i]));
        for (const std::string &w : words)
            argv.push_back(w.c_str());
        received = "unset";
        EXPECT_EQ(tvr_kcmd_cmd(nullptr, kernel_interp, (int)argv.size(), argv.data()), TCL_OK);
        EXPECT_EQ(received, golden_unhex(row[i + 1]));
        EXPECT_STREQ(Tcl_GetStringResult(kernel_interp), "");
    }
}

TEST_F(InterpTest, SmallCommands)
{
    struct row {
        const char *script;
        int rc;
        const char *result;
    } rows[] = {
        {"tarokVersion", TCL_OK, "2000.11"},
        {"tarokId", TCL_OK, "5.4e"},
        {"tarokDate", TCL_OK, "Oct 27 2000"},
        {"tvr_unknown anything", TCL_ERROR, "kernelUnknownError"},
        {"tvr_tarok_break", TCL_ERROR, "No design loaded."},
        {"tvr_ClearCurrentProject", TCL_OK, ""},
        {"tvr_system true", TCL_OK, ""},
    };
    for (const row &r : rows) {
        int rc;
        EXPECT_EQ(eval(r.script, &rc), r.result) << r.script;
        EXPECT_EQ(rc, r.rc) << r.script;
    }
    EXPECT_EQ(eval("tarokVersionString").substr(0, 6), "Tavrel");

    // A project file with the wrong count says so on standard error.
    testing::internal::CaptureStderr();
    EXPECT_EQ(eval("tvr_SetCurrentProject"), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tclprim_set_current_project: 1\n");

    // tvr_stop marks the stop and calls the stop hooks unless a
    // breakpoint command is pending.
    static int stop_calls;
    stop_calls = 0;
    cb_list_add(&run_stop_hooks, [](void *, void *) { stop_calls++; }, nullptr);
    EXPECT_EQ(eval("tvr_stop"), "");
    EXPECT_EQ(stop_command_seen, 1);
    pending_bp_command = strdup("echo bp");
    EXPECT_EQ(eval("tvr_stop"), "");
    EXPECT_EQ(stop_calls, 1);

    // With a design, a break requests a stop; during a load it marks the
    // load's break.
    load_counter();
    EXPECT_EQ(eval("tvr_tarok_break"), "");
    EXPECT_EQ(tarok_single_step, 1);
    tarok_single_step = 0;
    static int load_breaks;
    load_breaks = 0;
    interp_hooks.load_break = [] { load_breaks++; };
    loading_flag = 1;
    EXPECT_EQ(eval("tvr_tarok_break"), "");
    loading_flag = 0;
    EXPECT_EQ(load_breaks, 1);
}

// Every name of the command set is in the table once; the rows of the
// built commands are registered, the others reach unknown.
TEST_F(InterpTest, CommandTable)
{
    EXPECT_EQ(kernel_command_count, 190);
    for (int i = 0; i < kernel_command_count; i++)
        for (int j = i + 1; j < kernel_command_count; j++)
            EXPECT_STRNE(kernel_commands[i].name, kernel_commands[j].name);
    const char *on[] = {"tvr_run", "cont", "tvr_continue", "tvr_step", "tvr_kcmd", "GetType",
                        "SetForceTranslateTable", "GetStdOutFileNm", "GetActiveProcessCount",
                        "tvr_SetActiveProcess", "tarokVersionString", "tvr_force"};
    for (const char *name : on) {
        Tcl_CmdInfo info;
        EXPECT_TRUE(Tcl_GetCommandInfo(kernel_interp, name, &info)) << name;
    }
    Tcl_CmdInfo run, cont;
    Tcl_GetCommandInfo(kernel_interp, "tvr_run", &run);
    Tcl_GetCommandInfo(kernel_interp, "cont", &cont);
    EXPECT_EQ(run.proc, cont.proc);
    for (const char *name : {"coverage", "profile"}) {
        Tcl_CmdInfo info;
        EXPECT_FALSE(Tcl_GetCommandInfo(kernel_interp, name, &info)) << name;
        EXPECT_EQ(kernel_command_find(name)->proc, nullptr) << name;
    }
    EXPECT_EQ(kernel_command_find("GetProcessName")->family, CF_PROCESS_QUERIES);
}

// A kernel command replaces a procedure of the same name that the
// initialisation script defined; a failing script is reported and the
// interpreter is made anyway. An unbuilt name fails through unknown.
TEST_F(InterpTest, InitialisationScriptAndUnknown)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tvr_interp_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path init = dir / "init.tcl";
    std::ofstream(init) << "proc tarokVersion {} { return mine }\nset ::initmark 7\n"
                           "proc simtime {} { return script }\n";
    Tcl_Interp *interp = kernel_tcl_init(init.c_str());
    EXPECT_EQ(Tcl_Eval(interp, "list [tarokVersion] $::initmark [info exists tcl_precision]"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "2000.11 7 1");
    // simtime is the kernel's command, not the script's procedure.
    EXPECT_EQ(Tcl_Eval(interp, "llength [simtime]"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "4");
    EXPECT_EQ(Tcl_Eval(interp, "set tcl_precision"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "17");
    EXPECT_EQ(Tcl_Eval(interp, "info commands texit"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "texit");
    EXPECT_EQ(Tcl_Eval(interp, "rename unknown tcl_unknown"), TCL_OK);
    Tcl_CreateCommand(interp, "unknown", tvr_unknown_cmd, nullptr, nullptr);
    EXPECT_EQ(Tcl_Eval(interp, "no_such_kernel_command x"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "kernelUnknownError");
    Tcl_DeleteInterp(interp);

    std::ofstream(init) << "error {broken init}\n";
    transcript();
    interp = kernel_tcl_init(init.c_str());
    EXPECT_EQ(transcript(), "WARNING: ERROR loading tcl init file: broken init\n");
    EXPECT_EQ(Tcl_Eval(interp, "tarokId"), TCL_OK);
    Tcl_DeleteInterp(interp);
    fs::remove_all(dir);
}

}  // namespace

namespace {

// A reset for restart, a new load or a close ends the design that ran: a
// fatal error of its run no longer refuses runs, and none of its regions
// or processes stays current.
TEST_F(InterpTest, AResetForgetsTheEndedDesign)
{
    Tcl_Interp *interp = kernel_tcl_init(nullptr);   // puts its hooks on the lists again
    load_counter();
    process_rec *p = counter_process;
    cb_list_call_arg(&process_change_hooks, p);
    fatal_stop = 1;
    char buffer[RUN_MESSAGE_SIZE];
    EXPECT_EQ(run_drive(buffer), 0);
    EXPECT_STREQ(buffer, "Cannot continue because of fatal error.");

    cb_list_call(&restart_hooks);
    EXPECT_EQ(fatal_stop, 0);
    EXPECT_EQ(current_environment, nullptr);
    EXPECT_EQ(current_process_word(), nullptr);
    EXPECT_EQ(eval("tvr_tarok_break"), "No design loaded.");
    EXPECT_EQ(eval("GetAnyProcess"), "");
    Tcl_DeleteInterp(interp);
}

}  // namespace
