// The elaboration driver over libraries written with the test kit, through
// the kernel's LoadDesign and restart commands: a design of processes run
// and restarted, the error paths, the defparam iteration and the Verilog
// precision, a self-instantiating unit, the no-debug walks and deep
// hierarchies, and the port records of the port-map design.
#include "kernel/commands/command_table.h"
#include "kernel/commands/quit_command.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/component_load.h"
#include "kernel/foreign/fli_host.h"

#include "design_kit.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/ssa_process.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/process_location.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/units/du_load.h"
#include "kernel/tarok/design_commands.h"
#include "platform/exec_memory.h"
#include "psm_text.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <tcl.h>

#include <pthread.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

void *exec_chunk(size_t n) { return plat_exec_alloc(n); }

std::string output;
void capture(const char *text) { output += text; }
void capture_report(const char *text, int length) { output.append(text, (size_t)length); }

// Elaboration code: C stand-ins by primary name, else the unit's own code.
typedef int (*elab_code_fn)(du_rec *unit);
std::map<std::string, elab_code_fn> c_code;

int run_unit(du_rec *u)
{
    auto it = c_code.find(u->primary_name);
    if (it != c_code.end())
        return it->second(u);
    return elab_run_unit_code(u);
}

const char empty_code[] = "L3:\n  SIM_ENTRY\n  RETURN\n";

// A process that reports "tick" every 10 ns.
const char ticker[] = R"(.unit A ticker rtl
.pattr V 1
.attr V 2
STATIC_LABEL L100
.asciz "tick"
STATIC_LABEL L101
.asciz "clock"
L3:
        SIM_ENTRY
        C_PARAM L20
        C_PARAM #16
        C_PARAM L101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t0/l
        RETURN
L20:
        SIM_ENTRY
L22:
        LINE #5, #1
        C_PARAM #0
        C_PARAM L100
        C_CALL_PROC @assert_msg
        C_PARAM 10ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L21
L21:
        SIM_REENTRY
        LINE #6, #1
        C_CALL_PROC @tarok_clear_timeout
        JUMP L22
)";

// A unit whose elaboration code instantiates itself under a region "u".
const char selfinst[] = R"(.unit A selfinst rtl
.pattr V 1
.attr V 2
STATIC_LABEL L111
.asciz "u"
STATIC_LABEL L112
.asciz "work"
STATIC_LABEL L113
.asciz "selfinst"
STATIC_LABEL L110
.word 66192370
.word 0
.word 0
STATIC_DATA L111
.word 0
.word 0
.word 0
L3:
        SIM_ENTRY
        C_PARAM L110
        C_PARAM L112
        C_PARAM L113
        C_PARAM #0
        C_CALL_PROC @instantiate
        RETURN
)";

// A unit whose elaboration code instantiates the primitive "udp" under a
// region "u1" (the texts fill whole words, so the descriptor after them is
// aligned).
const char udpuser[] = R"(.unit A udpuser rtl
.pattr V 1
.attr V 2
STATIC_LABEL L111
.asciz "u1"
STATIC_LABEL L112
.asciz "work"
STATIC_LABEL L113
.asciz "udp"
STATIC_LABEL L110
.word 66192370
.word 0
.word 0
STATIC_DATA L111
.word 0
.word 0
.word 0
L3:
        SIM_ENTRY
        C_PARAM L110
        C_PARAM L112
        C_PARAM L113
        C_PARAM #0
        C_CALL_PROC @instantiate
        RETURN
)";

struct ElabDriver : ::testing::Test {
    tvrtest::TempDir tmp{"elabdrv"};
    std::string ini;
    Tcl_Interp *interp = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.made());
        elab_hooks_reset();
        design_commands_bind();
        elab_hooks.elab_run_unit_code = run_unit;
        cg_memory.chunk_alloc = exec_chunk;
        core_message_sink = capture;
        report_hooks.write_assert = capture_report;
        c_code.clear();
        output.clear();
        put(std::string(".library ") + tmp.str() + "/std\n.unit P standard\n.attr V 7\n" + empty_code);
        settings("");
        interp = Tcl_CreateInterp();
        design_commands_register();
        register_kernel_commands(interp);
        elab_hooks.elab_run_unit_code = run_unit;
        load_failed = -1000;
        du_quiet = 1;
    }
    void TearDown() override
    {
        kernel_reset_for_restart(1);
        hier_reset();
        design_list_clear();
        Tcl_DeleteInterp(interp);
        ini_file_forget();
        core_message_sink = nullptr;
        elab_hooks_reset();
        resolution_explicit = 0;
        time_set_default_resolution(6);
        ASSERT_TRUE(tmp.remove());
    }
    void settings(const std::string &tarok)
    {
        ini = tmp.str() + "/sorvan.ini";
        tvrtest::spit(ini, "[library]\nstd = " + tmp.str() + "/std\nwork = " + tmp.str() + "/work\n[tarok]\n" + tarok);
        ASSERT_NE(ini_file_set(ini.c_str()), 0);
        kernel_settings_due = 1;
    }
    void put(const std::string &src)
    {
        psm_unit u;
        std::string err;
        ASSERT_EQ(psm_assemble(src, &u, &err), 0) << err;
        std::string lib = u.library.empty() ? tmp.str() + "/work" : u.library;
        ASSERT_EQ(psm_write_library(u, lib, psm_encode(u), &err), 0) << err;
    }
    int tcl(const char *script)
    {
        testing::internal::CaptureStdout();
        int rc = Tcl_Eval(interp, script);
        output += testing::internal::GetCapturedStdout();
        if (rc != TCL_OK)
            output += std::string("[") + Tcl_GetStringResult(interp) + "]";
        return rc;
    }
    static uint32_t run_to(int64_t t)
    {
        schedule_run_end((uint32_t)t, (int32_t)(t >> 32));
        run_has_end_time = 1;
        return kernel_run();
    }
    static int count(const std::string &text, const std::string &what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            n++;
        return n;
    }
};

// A design of processes loads, runs, and after a restart runs the same way
// without its code file being read again.
TEST_F(ElabDriver, ProcessDesignRunsAndRestartsFromTheLoadedCode)
{
    put(ticker);
    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    ASSERT_NE(root_region, nullptr);
    hier_rec *top = hier_first_child(root_region);
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(hier_full_path(top, nullptr, 0), "/ticker");
    EXPECT_EQ(current_region, top);
    EXPECT_EQ(signals_initialised, 1);
    EXPECT_EQ(loading_flag, 0);
    EXPECT_EQ(elaborating, 0);
    output.clear();
    run_to(35);
    EXPECT_EQ(count(output, "** Note: tick\n"), 4) << output;
    EXPECT_EQ(count(output, "Time: 30 ns"), 1) << output;
    // Each report names the scope of the process that made it.
    EXPECT_EQ(count(output, "Iteration: 0  Instance: /ticker\n"), 4) << output;

    std::string first = output;
    // The code file is spoilt under its old time: a restart that read it
    // again would fail.
    std::string code = tmp.str() + "/work/ticker/rtl.psm";
    struct stat st;
    ASSERT_EQ(stat(code.c_str(), &st), 0);
    tvrtest::spit(code, "spoilt");
    struct utimbuf times = {st.st_atime, st.st_mtime};
    ASSERT_EQ(utime(code.c_str(), &times), 0);
    output.clear();
    ASSERT_EQ(tcl("restart"), TCL_OK) << output;
    output.clear();
    run_to(35);
    EXPECT_EQ(output, first);
}

// Each failure ends the load with its message and a failed result; the
// kernel is left without the loading flag.
// A row without a command ends a host's elaboration that made no region.
struct ErrorCase {
    const char *name;
    const char *command;
    const char *expected;
};

int end_host_elaboration_without_region(std::string *out)
{
    root_region = nullptr;
    testing::internal::CaptureStdout();
    int result = tvr_EndElab();
    *out += testing::internal::GetCapturedStdout();
    return result;
}

int fatal_in_code(du_rec *)
{
    rt_report(SEV_FATAL, "elaboration went wrong");
    return 1;
}

TEST_F(ElabDriver, ErrorPathsFailTheLoad)
{
    put(std::string(".unit P pkg\n.attr V 1\n") + empty_code);
    put(std::string(".unit A boom rtl\n.pattr V 1\n.attr V 2\n") + empty_code);
    // Generated elaboration code making a fatal run-time report.
    put(".unit A bad rtl\n.pattr V 1\n.pattr F bad.vhd\n.attr V 2\n.attr F bad.vhd\n"
        "STATIC_LABEL L100\n.asciz \"Value 11 is out of range 0 to 10\"\n"
        "L3:\n  SIM_ENTRY\n  LINE #5\n  C_PARAM #0\n  C_PARAM #0\n  C_PARAM #0\n  C_CALL @init_arch, t0/l\n"
        "  LINE #7\n  C_PARAM #4\n  C_PARAM L100\n  C_CALL_PROC @assert_msg\n"
        "  LINE #8\n  RETURN\n");
    c_code["boom"] = fatal_in_code;
    put(std::string(".unit U udp\n.attr V 1\n") + empty_code);
    put(udpuser);
    const ErrorCase cases[] = {
        {"package as top", "LoadDesign work.pkg",
         "Top-level design unit 'pkg' must be an ENTITY, CONFIGURATION, or MODULE."},
        {"missing unit", "LoadDesign work.nothere", "Could not find"},
        {"fatal report", "LoadDesign work.boom", "elaboration went wrong"},
        {"range error", "LoadDesign work.bad", "Value 11 is out of range 0 to 10"},
        {"primitive instantiated", "LoadDesign work.udpuser", "Disallowed VHDL instantiation of Verilog UDP: u1"},
        {"host ends without region", nullptr, "ERROR: No design unit loaded\n"},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        output.clear();
        if (!c.command) {
            EXPECT_EQ(end_host_elaboration_without_region(&output), 0);
            EXPECT_EQ(output, c.expected);
            EXPECT_EQ(elab_error, 1);
            continue;
        }
        EXPECT_EQ(tcl(c.command), TCL_ERROR);
        EXPECT_NE(output.find(c.expected), std::string::npos) << output;
        EXPECT_NE(output.find("[Error loading design]"), std::string::npos) << output;
        EXPECT_EQ(load_failed, 1);
        EXPECT_EQ(loading_flag, 0);
        EXPECT_EQ(break_severity, 3);
    }
    // Only the jump of a fatal report prints the load's own fatal line.
    output.clear();
    tcl("LoadDesign work.boom");
    EXPECT_NE(output.find("FATAL ERROR while loading design\n"), std::string::npos) << output;
    output.clear();
    tcl("LoadDesign work.bad");
    // The report names the region; the line after it gives the source line
    // of the call that made the report.
    EXPECT_NE(output.find("Value 11 is out of range 0 to 10\n   Time: 0 ns  Iteration: 0  Region: /bad\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Fatal error at bad.vhd line 7 while elaborating region: /bad\n"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("FATAL ERROR"), std::string::npos) << output;
    // Run control holds the fatal stop until the next load.
    EXPECT_EQ(fatal_stop, 1);
    put(ticker);
    EXPECT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    EXPECT_EQ(fatal_stop, 0);
}

// A process that makes a fatal report on line 9 of its source.
const char dies[] = R"(.unit A dies rtl
.pattr V 1
.pattr F dies.vhd
.attr V 2
.attr F dies.vhd
STATIC_LABEL L100
.asciz "giving up"
STATIC_LABEL L101
.asciz "p"
L3:
        SIM_ENTRY
        C_PARAM L20
        C_PARAM #16
        C_PARAM L101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t0/l
        RETURN
L20:
        SIM_ENTRY
L22:
        LINE #8
        C_PARAM 10ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L21
L21:
        SIM_REENTRY
        LINE #9
        C_PARAM #4
        C_PARAM L100
        C_CALL_PROC @assert_msg
        LINE #10
        C_CALL_PROC @tarok_clear_timeout
        JUMP L22
)";

// A fatal report in a running process stops the run at the report's source
// line, with the process's scope in the report.
TEST_F(ElabDriver, FatalReportInAProcessGivesItsSourceLine)
{
    put(dies);
    ASSERT_EQ(tcl("LoadDesign work.dies"), TCL_OK) << output;
    output.clear();
    EXPECT_EQ(tcl("tvr_run 20 ns"), TCL_OK) << output;
    EXPECT_NE(output.find("** Fatal: giving up\n   Time: 10 ns  Iteration: 0  Instance: /dies\n"), std::string::npos)
        << output;
    std::string result = Tcl_GetStringResult(interp);
    EXPECT_NE(result.find("Fatal error at dies.vhd line 9"), std::string::npos) << result << output;
    EXPECT_EQ(fatal_stop, 1);
}

// Elaboration code making a signal-assignment process for its line 12.
process_rec *assignment_process;
int assignment_unit_code(du_rec *)
{
    signal_rec *source = kit_byte_signal(kit_bit_type(), 0, 0);
    signal_rec *target = kit_byte_signal(kit_bit_type(), 0, 0);
    assignment_process = init_sig_assign_char(12, "a", 0, 0, 0, nullptr, 0, 0, target, source);
    return 1;
}

// A process made by a creation built-in keeps its source line in its
// unit, where single stepping into it finds the file and line.
TEST_F(ElabDriver, SpecialisedProcessKeepsItsSourceLine)
{
    put(std::string(".unit A assign rtl\n.pattr V 1\n.pattr F assign.vhd\n.attr V 2\n.attr F assign.vhd\n") +
        empty_code);
    c_code["assign"] = assignment_unit_code;
    kit_reset();
    assignment_process = nullptr;
    ASSERT_EQ(tcl("LoadDesign work.assign"), TCL_OK) << output;
    ASSERT_NE(assignment_process, nullptr);
    process_location *at = region_find_process(assignment_process);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->line, 12u);
    EXPECT_EQ(at->file, 0u);
    srcmap_last.file[0] = 0;
    srcmap_last.line = 0;
    dispatch_hooks.step_locate_process(assignment_process);
    EXPECT_STREQ(path_basename(srcmap_last.file), "assign.vhd");
    EXPECT_EQ(srcmap_last.line, 12);
    kit_reset();
}

// A restart forgets what the last load left behind: the standard types
// remembered from its descriptors and a truncated delay.
TEST_F(ElabDriver, RestartForgetsTheLoadsCachedState)
{
    put(ticker);
    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    static type_desc stale;
    remembered_character_td = remembered_boolean_td = remembered_time_td = remembered_real_td = &stale;
    delays_truncated = 1;
    ASSERT_EQ(tcl("restart"), TCL_OK) << output;
    EXPECT_EQ(remembered_character_td, nullptr);
    EXPECT_EQ(remembered_boolean_td, nullptr);
    EXPECT_EQ(remembered_time_td, nullptr);
    EXPECT_EQ(remembered_real_td, nullptr);
    EXPECT_EQ(delays_truncated, 0);
}

// A design command that arrives while a load runs (elaboration code serves
// the link's events) is refused and leaves the kernel alone.
TEST_F(ElabDriver, DesignCommandsAreRefusedDuringALoad)
{
    put(ticker);
    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    hier_rec *root = root_region;
    const char *commands[] = {"LoadDesign work.ticker", "restart", "CloseDesign"};
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        loading_flag = 1;
        output.clear();
        EXPECT_EQ(tcl(command), TCL_ERROR);
        loading_flag = 0;
        EXPECT_NE(output.find(": a design is being loaded]"), std::string::npos) << output;
        EXPECT_EQ(root_region, root);
        EXPECT_EQ(signals_initialised, 1);
    }
}

// -quiet silences the loading lines of its own load only.
TEST_F(ElabDriver, QuietHoldsForOneLoad)
{
    put(ticker);
    ASSERT_EQ(tcl("LoadDesign -quiet work.ticker"), TCL_OK) << output;
    EXPECT_EQ(output.find("# Loading"), std::string::npos) << output;
    output.clear();
    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    EXPECT_NE(output.find("# Loading"), std::string::npos) << output;
}

// A load takes the kernel's command-line words: argument files, options
// and units, after the options of the kernel's own command line. A word
// the options refuse closes what was loaded.
TEST_F(ElabDriver, LoadDesignTakesTheCommandLinesWords)
{
    put(ticker);
    std::string args = tmp.str() + "/load.f";
    FILE *f = fopen(args.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("-quiet // the loading lines are left out\n-title \"a title\"\nwork.ticker(rtl)\n", f);
    fclose(f);
    output.clear();
    ASSERT_EQ(tcl(("LoadDesign -f " + args).c_str()), TCL_OK) << output;
    EXPECT_EQ(output.find("# Loading"), std::string::npos) << output;
    ASSERT_NE(hier_find("ticker", root_region, 0), nullptr);
    // The kernel's own start-up state is not the load's.
    EXPECT_EQ(startup_options.title, nullptr);

    const int ns = resolution_lookup("1ns"), ps = resolution_lookup("1ps");
    ASSERT_EQ(tcl("LoadDesign -t 1ps work.ticker"), TCL_OK) << output;
    EXPECT_EQ(time_resolution, ps);
    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    EXPECT_EQ(time_resolution, ps);
    ASSERT_EQ(tcl("LoadDesign -t 1ns work.ticker"), TCL_OK) << output;
    EXPECT_EQ(time_resolution, ns);

    const struct {
        const char *command, *expected;
    } refused[] = {
        {"LoadDesign -bogus work.ticker", "TAROK: unknown option: -bogus\n"},
        {"LoadDesign -quiet", "LoadDesign: no design unit named\n"},
        {"LoadDesign -f /nonexistent/load.f work.ticker", "Error: Couldn't open -f file: /nonexistent/load.f"},
        {"LoadDesign -t 3ns work.ticker", "Error: invalid resolution limit (-t 3ns)\n"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.command);
        ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
        output.clear();
        kernel_error_code = 0;
        EXPECT_EQ(tcl(r.command), TCL_ERROR);
        EXPECT_NE(output.find(r.expected), std::string::npos) << output;
        EXPECT_NE(output.find("[Error loading design]"), std::string::npos) << output;
        EXPECT_EQ(root_region, nullptr);
        EXPECT_EQ(kernel_error_code, 2);
        EXPECT_EQ(loading_flag, 0);
    }
    EXPECT_EQ(time_resolution, ns);
}

// A restart or a close lets runs go on after a fatal stop; a restart whose
// clean-up a fatal report cuts short loads nothing and keeps the stop.
void fatal_in_clean_up(int) { rt_report(SEV_FATAL, "clean-up went wrong"); }

TEST_F(ElabDriver, RestartAndCloseClearTheFatalStop)
{
    put(ticker);
    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    fatal_stop = 1;
    ASSERT_EQ(tcl("restart"), TCL_OK) << output;
    EXPECT_EQ(fatal_stop, 0);
    fatal_stop = 1;
    ASSERT_EQ(tcl("CloseDesign"), TCL_OK) << output;
    EXPECT_EQ(fatal_stop, 0);

    ASSERT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    restart_reset_entry kept = restart_resets[RR_TOGGLE];
    restart_resets[RR_TOGGLE].reset = fatal_in_clean_up;
    output.clear();
    EXPECT_EQ(tcl("restart"), TCL_ERROR);
    restart_resets[RR_TOGGLE] = kept;
    EXPECT_NE(output.find("FATAL ERROR while cleaning up for restart\n"), std::string::npos) << output;
    // A restart that cannot load the design again fails with an empty
    // result.
    EXPECT_NE(output.find("[]"), std::string::npos) << output;
    EXPECT_EQ(signals_initialised, 0) << "nothing loaded after the cut clean-up";
    EXPECT_EQ(fatal_stop, 1);
    EXPECT_EQ(loading_flag, 0);
}

// The split form a foreign host uses: its own root, one more unit loaded
// into it under an instance name, then the end of elaboration.
TEST_F(ElabDriver, SplitFormLoadsAUnitIntoTheHostsRegion)
{
    put(ticker);
    kernel_reset_for_restart(1);
    load_failed = 0;
    begin_elaboration();
    EXPECT_EQ(loading_flag, 0);
    EXPECT_EQ(elaborating, 1);
    root_region = current_region = hier_new_root("/", nullptr);
    design_list_add("work", "ticker", nullptr);
    hier_rec *r = elaborate_unit(design_list, "Inst1");
    ASSERT_NE(r, nullptr) << output;
    EXPECT_STREQ(hier_full_path(r, nullptr, 0), "/inst1");
    EXPECT_EQ(end_elaboration(), 0) << output;
    EXPECT_EQ(current_region, r);
    EXPECT_EQ(elaborating, 0);
    output.clear();
    run_to(15);
    EXPECT_EQ(count(output, "** Note: tick\n"), 2) << output;
    // A unit the library does not hold.
    design_list_add("work", "nothere", nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(elaborate_unit(design_list, "x"), nullptr);
    output += testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("Error: Could not find "), std::string::npos) << output;
    EXPECT_EQ(load_failed, 1);
}

// A host drives the elaboration through its entry points: one more unit
// into its region, then the end; a unit the library does not hold loads
// nothing.
TEST_F(ElabDriver, HostEntryPointsLoadIntoTheHostsRegion)
{
    put(ticker);
    kernel_reset_for_restart(1);
    load_failed = 0;
    EXPECT_EQ(tvr_BeginElab(), 0);
    EXPECT_EQ(elaborating, 1);
    hier_rec *host = hier_new_root("/", nullptr);
    root_region = current_region = host;
    hier_rec *r = static_cast<hier_rec *>(tvr_LoadRegion("work", "ticker", nullptr, host, "Inst1"));
    ASSERT_NE(r, nullptr) << output;
    EXPECT_EQ(root_region, host);
    EXPECT_STREQ(hier_full_path(r, nullptr, 0), "/inst1");
    // The design list holds the unit with the architecture the loader chose.
    ASSERT_NE(design_list, nullptr);
    ASSERT_NE(design_list->secondary, nullptr);
    EXPECT_STREQ(design_list->secondary, "rtl");
    EXPECT_EQ(tvr_EndElab(), 1) << output;
    output.clear();
    run_to(15);
    EXPECT_EQ(count(output, "** Note: tick\n"), 2) << output;

    testing::internal::CaptureStdout();
    EXPECT_EQ(tvr_LoadRegion("work", "nothere", nullptr, host, "x"), nullptr);
    output += testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(output, "Error: Could not find "), 1) << output;

    // After the clean-up the next host elaboration builds its scheduler anew.
    kernel_reset_for_restart(1);
    hier_reset();
    load_failed = 0;
    EXPECT_EQ(tvr_BeginElab(), 0);
    host = hier_new_root("/", nullptr);
    root_region = current_region = host;
    ASSERT_NE(tvr_LoadRegion("work", "ticker", nullptr, host, "again"), nullptr) << output;
    EXPECT_EQ(tvr_EndElab(), 1) << output;
    output.clear();
    run_to(25);
    EXPECT_EQ(count(output, "** Note: tick\n"), 3) << output;
}

// A design loaded as a component keeps its scheduler state and regions in
// its handle; a run to 5 ns leaves the next tick 5 ns away.
TEST_F(ElabDriver, ComponentKeepsItsStateAndRunsToTheNextEvent)
{
    put(ticker);
    kernel_reset_for_restart(1);
    load_failed = 0;
    tvrComponentIdT c = load_component_core("work", "ticker", nullptr, "/");
    ASSERT_NE(c, nullptr) << output;
    hier_rec *root = root_region;
    hier_rec *top = current_region;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(c->root_region, root);
    EXPECT_EQ(c->current_region, top);
    root_region = current_region = nullptr;
    EXPECT_EQ(set_component_core(c), 0);
    EXPECT_EQ(root_region, root);
    EXPECT_EQ(current_region, top);
    output.clear();
    EXPECT_EQ(eval_component_run(c, 5), 5);
    EXPECT_EQ(count(output, "** Note: tick\n"), 1) << output;
    EXPECT_EQ(eval_component_run(c, 12), 8);
    EXPECT_EQ(count(output, "** Note: tick\n"), 2) << output;
    // A unit that cannot be loaded gives no component.
    design_list_clear();
    EXPECT_EQ(load_component_core("work", "nothere", nullptr, "/"), nullptr);
}

TEST_F(ElabDriver, EndElaborationWithoutRegion)
{
    root_region = nullptr;
    EXPECT_NE(end_elaboration(), 0);
    EXPECT_EQ(output, "ERROR: No design unit loaded\n");
    EXPECT_EQ(elab_error, 1);
}

// Bad run settings are replaced by their defaults with their messages, and
// the load goes on; BreakOnAssertion is the user's again after the load.
TEST_F(ElabDriver, BadRunSettingsFallBackAndTheLoadGoesOn)
{
    settings("RunLength = -5\nUserTimeUnit = parsec\nBreakOnAssertion = 1\n");
    put(ticker);
    testing::internal::CaptureStderr();
    EXPECT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Invalid RunLength in project file - using 100\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Invalid UserTimeUnit in sorvan.ini - using NS\n"), std::string::npos) << err;
    EXPECT_STREQ(run_settings.run_length, "100");
    EXPECT_EQ(break_severity, 1);
}

// Fake Verilog phases: two tops whose defparams keep changing each other,
// and modules with a precision of 1 ps.
int phase_calls[4];
void phase0(design_list_entry *) { phase_calls[0]++; }
void phase1(design_list_entry *)
{
    phase_calls[1]++;
    defparam_changed = 1;
}
void phase2(design_list_entry *) { phase_calls[2]++; }
void phase3(design_list_entry *) { phase_calls[3]++; }
int precision_1ps(void) { return resolution_lookup("1ps"); }

TEST_F(ElabDriver, DefparamIterationStopsAfterElevenPassesAndPrecisionIsTaken)
{
    put(std::string(".unit v ma\n.attr V 1\n") + empty_code);
    put(std::string(".unit v mb\n.attr V 1\n") + empty_code);
    memset(phase_calls, 0, sizeof phase_calls);
    elab_hooks.vl_elab_phase0 = phase0;
    elab_hooks.vl_elab_phase1 = phase1;
    elab_hooks.vl_elab_phase2 = phase2;
    elab_hooks.vl_elab_phase3 = phase3;
    elab_hooks.vl_time_precision = precision_1ps;
    settings("RunLength = 250\n");
    ASSERT_EQ(tcl("LoadDesign work.ma work.mb"), TCL_OK) << output;
    EXPECT_EQ(phase_calls[0], 2);
    EXPECT_EQ(phase_calls[1], 22);   // eleven passes over two tops
    EXPECT_EQ(phase_calls[2], 2);
    EXPECT_EQ(phase_calls[3], 2);
    EXPECT_EQ(count(output, "WARNING: Defparam iteration limit of 10 exceeded.\n"), 1) << output;
    EXPECT_EQ(time_resolution, resolution_lookup("1ps"));
    EXPECT_EQ(user_time_unit, time_unit_index("ps"));
    // The tops in command-line order, as module instance regions.
    hier_rec *a = hier_first_child(root_region);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->next_sibling, nullptr);
    EXPECT_STREQ(a->desc->name, "ma");
    EXPECT_STREQ(a->next_sibling->desc->name, "mb");
    EXPECT_EQ(hier_full_type(a), accTopModule);
}

// A unit that instantiates itself: the warnings every 50 levels, the error
// at 500, and a load that fails cleanly.
TEST_F(ElabDriver, SelfInstantiationIsRefusedAtDepth500)
{
    put(selfinst);
    EXPECT_EQ(tcl("LoadDesign work.selfinst"), TCL_ERROR);
    for (int depth = 51; depth <= 451; depth += 50) {
        char line[64];
        snprintf(line, sizeof line, " is %d -- \n", depth);
        EXPECT_EQ(count(output, line), 1) << depth;
    }
    EXPECT_EQ(count(output, "!! WARNING: Instantiation depth at "), 9) << output.substr(0, 2000);
    EXPECT_EQ(count(output, "!! ERROR: Instantiation depth is 500 -- assuming recursive instantiation.\n"), 1);
    EXPECT_EQ(count(output, "!!          Increasing limit to 500.\n"), 1);
    EXPECT_NE(output.find("[Error loading design]"), std::string::npos);
    EXPECT_EQ(instantiation_depth, 0);
    EXPECT_EQ(loading_flag, 0);
    // The next load starts from a clean kernel.
    put(ticker);
    output.clear();
    EXPECT_EQ(tcl("LoadDesign work.ticker"), TCL_OK) << output;
    EXPECT_EQ(output.find("!!"), std::string::npos) << output;
}

// The 500 nested elaborations fit a thread stack of the default 8 MB.
void *load_selfinst(void *result)
{
    design_list_add("work", "selfinst", nullptr);
    load_failed = 0;
    *static_cast<int *>(result) = elaborate_design("/");
    // Serving events made Tcl's data of this thread; it goes with the thread.
    Tcl_FinalizeThread();
    return nullptr;
}

TEST_F(ElabDriver, SelfInstantiationFitsTheDefaultStack)
{
    put(selfinst);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 8u << 20), 0);
    pthread_t thread;
    int result = -1;
    ASSERT_EQ(pthread_create(&thread, &attr, load_selfinst, &result), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count(output, "!! ERROR: Instantiation depth is 500"), 1);
    EXPECT_EQ(instantiation_depth, 0);
}

// A no-debug unit instantiating a debug one: the Debug module message, the
// instance leaves the hierarchy, its signal is still initialised.
signal_rec *hidden_signal;
signal_rec *outside_signal;

hier_rec *signal_node(const char *name, signal_rec *signal)
{
    hier_desc *d = static_cast<hier_desc *>(ui_alloc(sizeof(hier_desc)));
    memset(d, 0, sizeof *d);
    hier_desc_init(d, accSignal, accSignal, name, nullptr);
    hier_rec *n = static_cast<hier_rec *>(ui_alloc(sizeof(hier_rec)));
    memset(n, 0, sizeof *n);
    hier_node_init(n, d);
    n->first_child = signal;
    return n;
}

int debug_unit_code(du_rec *)
{
    hidden_signal = kit_byte_signal(kit_bit_type(), 0, 1);
    outside_signal = kit_byte_signal(kit_bit_type(), 0, 1);
    hier_link_child(current_region, signal_node("s", hidden_signal), 0);
    return 1;
}
int nodebug_unit_code(du_rec *u)
{
    u->nodebug = 1;
    static hier_desc inst;
    hier_desc_init(&inst, accArchitecture, accArchitecture, "u_dbg", nullptr);
    instantiate(&inst, "work", "dbg", nullptr);
    return 1;
}

// The design steps of init_signal_nets, watched: which signals got queued
// for their initial update.
int hidden_queued, outside_queued;
void watched_init_design_signals(void)
{
    init_design_signals();
    hidden_queued = hidden_signal && hidden_signal->update_link != nullptr;
    outside_queued = outside_signal && outside_signal->update_link != nullptr;
}

TEST_F(ElabDriver, NoDebugUnitHidesItsDebugInstance)
{
    kernel_init_hooks.init_design_signals = watched_init_design_signals;
    hidden_queued = outside_queued = 0;
    put(std::string(".unit A dbg rtl\n.pattr V 1\n.attr V 2\n") + empty_code);
    put(std::string(".unit A nd rtl\n.pattr V 1\n.attr V 2\n") + empty_code);
    c_code["dbg"] = debug_unit_code;
    c_code["nd"] = nodebug_unit_code;
    kit_reset();
    ASSERT_EQ(tcl("LoadDesign work.nd"), TCL_OK) << output;
    // The libraries go by the names the design was loaded under, not by
    // their directories.
    EXPECT_NE(output.find("# ERROR: Debug module work.dbg(rtl) called from nondebug module work.nd(rtl).\n"),
              std::string::npos)
        << output;
    hier_rec *top = hier_first_child(root_region);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(hier_first_child(top), nullptr);
    EXPECT_EQ(hier_find("u_dbg", top, 0), nullptr);
    // Queued for its initial update at time zero; the control signal,
    // never in the design, was not.
    EXPECT_EQ(hidden_queued, 1);
    EXPECT_EQ(outside_queued, 0);
    kernel_init_hooks.init_design_signals = init_design_signals;
    kit_reset();
}

// Hierarchies far deeper than the instantiation limit: every walk keeps
// its own stack.
hier_rec *chain(int depth, du_rec *unit, hier_rec **leaf, signal_rec *signal)
{
    hier_rec *root = hier_new_root("/", nullptr);
    hier_rec *r = root;
    for (int i = 0; i < depth; i++) {
        hier_rec *c = hier_new_architecture("u", unit);
        hier_link_child(r, c, 0);
        r = c;
    }
    if (signal)
        hier_link_child(r, signal_node("s", signal), 0);
    *leaf = r;
    return root;
}

TEST_F(ElabDriver, WalksOnDeepHierarchiesDoNotRecurse)
{
    const int depth = 50000;
    static du_rec debug_unit, nodebug_unit;
    nodebug_unit.nodebug = 1;
    kit_reset();
    init_scheduler();
    signal_rec *s = kit_byte_signal(kit_bit_type(), 0, 1);
    hier_rec *leaf;
    hier_rec *root = chain(depth, &debug_unit, &leaf, s);
    elab_nodebug_seen = 0;
    hier_finish_walk(root);
    EXPECT_EQ(elab_nodebug_seen, 0);
    EXPECT_EQ(hier_depth(leaf), depth);
    EXPECT_EQ(s->update_link, nullptr);
    init_region_signals(root);
    EXPECT_NE(s->update_link, nullptr);   // queued for its initial update
    // A no-debug top drops everything under it; with elaborating set the
    // signal goes onto the end-of-elaboration list.
    hier_rec *root2 = chain(depth, &nodebug_unit, &leaf, s);
    elab_lists_reset();
    elaborating = 1;
    elab_nodebug_seen = 0;
    hier_finish_walk(root2);
    EXPECT_EQ(elab_nodebug_seen, 1);
    hier_hide_nodebug(root2);
    elaborating = 0;
    hier_rec *top = hier_first_child(root2);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(hier_first_child(top), nullptr);
    ASSERT_NE(elab_signal_list, nullptr);
    EXPECT_EQ(elab_signal_list->first_child, s);
    elab_lists_reset();
    kit_reset();
}

// The port-map design of tests/kernel/tarok/port_map, loaded from its
// compiled units: collapsed, the in port's node names the actual's record
// (through an alias, the actual having its own node); with -nocollapse it
// has its own record, joined to the actual by a connection record, and the
// out port's record points up to its actual. A port with a conversion has
// its own record in both modes.
TEST_F(ElabDriver, PortMapDesignCollapsesOrConnectsItsPorts)
{
    std::string standard = tvrtest::slurp(TVR_SOURCE_DIR "/tests/kit/units/std_standard.s");
    size_t at = standard.find(".library lib/std");
    ASSERT_NE(at, std::string::npos);
    standard.replace(at, 16, ".library " + tmp.str() + "/std");
    put(standard);
    for (const char *unit : {"twin_types", "twin_inner", "port_map"})
        put(tvrtest::slurp(std::string(TVR_SOURCE_DIR "/tests/kernel/tarok/port_map/") + unit + ".s"));
    for (int nocollapse : {0, 1}) {
        SCOPED_TRACE(nocollapse);
        ASSERT_EQ(tcl("CloseDesign"), TCL_OK) << output;
        ASSERT_EQ(tcl(nocollapse ? "LoadDesign -nocollapse work.port_map" : "LoadDesign work.port_map"),
                  TCL_OK)
            << output;
        hier_rec *top = hier_find("port_map", root_region, 0);
        ASSERT_NE(top, nullptr);
        hier_rec *inst = hier_find("inst", top, 0);
        ASSERT_NE(inst, nullptr);
        auto signal_of = [](hier_rec *scope, const char *name) {
            hier_rec *n = hier_find(name, scope, 0);
            return n ? static_cast<signal_rec *>(hier_signal_of(n)) : nullptr;
        };
        signal_rec *sa = signal_of(top, "sa"), *a = signal_of(inst, "a");
        signal_rec *sy = signal_of(top, "sy"), *y = signal_of(inst, "y");
        signal_rec *sci = signal_of(top, "sci"), *ci = signal_of(inst, "ci");
        for (signal_rec *s : {sa, a, sy, y, sci, ci})
            ASSERT_NE(s, nullptr);
        if (!nocollapse) {
            const port_alias *alias = reinterpret_cast<const port_alias *>(a);
            EXPECT_EQ(alias->alias_flag, 1);
            EXPECT_EQ(alias->actual, sa);
        } else {
            EXPECT_NE(a, sa);
            ASSERT_NE(sa->connections, nullptr);
            EXPECT_EQ(static_cast<signal_connection *>(sa->connections)->other, a);
            EXPECT_EQ(y->upward, sy);
        }
        EXPECT_NE(ci, sci);
    }
}

// A port collapsed onto an actual that has its own node holds a port
// alias in its node; the set-up at time zero takes the actual through its
// own node and leaves the alias alone (it is no signal record).
TEST_F(ElabDriver, SignalSetUpSkipsPortAliases)
{
    kit_reset();
    init_scheduler();
    signal_rec *s = kit_byte_signal(kit_bit_type(), 0, 1);
    hier_rec *root = hier_new_root("/", nullptr);
    hier_rec *top = hier_new_architecture("top", nullptr);
    hier_rec *inst = hier_new_architecture("inst", nullptr);
    hier_link_child(root, top, 0);
    hier_link_child(top, inst, 0);
    hier_rec *actual = signal_node("sa", s);
    hier_link_child(top, actual, 0);
    // Only the alias's own bytes: anything read past them is a fault.
    std::vector<uint8_t> bytes(sizeof(port_alias));
    port_alias *alias = reinterpret_cast<port_alias *>(bytes.data());
    hier_rec *port = signal_node("a", nullptr);
    alias->port_mode = 1;
    alias->alias_flag = 1;
    alias->node = port;
    alias->actual = s;
    port->first_child = alias;
    hier_link_child(inst, port, 0);
    init_region_signals(root);
    EXPECT_NE(s->update_link, nullptr);   // queued for its initial update
    EXPECT_EQ(alias->port_mode, 1);
    EXPECT_EQ(alias->alias_flag, 1);
    EXPECT_EQ(alias->node, port);
    EXPECT_EQ(alias->actual, s);
    kit_reset();
}

// After elaboration the root lists its top regions in command-line order,
// then the packages.
TEST_F(ElabDriver, FinishWalkPutsPackagesAfterTheTops)
{
    hier_rec *root = hier_new_root("/", nullptr);
    const char *names[] = {"top1", "pkg1", "top2", "pkg2"};
    for (const char *n : names) {
        hier_rec *r = n[0] == 'p' ? hier_new_package(n, nullptr) : hier_new_architecture(n, nullptr);
        hier_link_child(root, r, 0);
    }
    hier_finish_walk(root);
    std::vector<std::string> order;
    for (hier_rec *c = hier_first_child(root); c; c = c->next_sibling)
        order.push_back(c->desc->name);
    EXPECT_EQ(order, (std::vector<std::string>{"top1", "top2", "pkg1", "pkg2"}));
}

// The -nocollapse and -noatomic switches reach signal creation at the
// first load and at each load after it.
int seen_nocollapse, seen_noatomic;
int note_switches(du_rec *)
{
    seen_nocollapse = signal_create_state.nocollapse;
    seen_noatomic = signal_create_state.noatomic;
    return 1;
}

TEST_F(ElabDriver, SignalCreationTakesItsSwitchesAtEachLoad)
{
    put(std::string(".unit A sw rtl\n.pattr V 1\n.attr V 2\n") + empty_code);
    c_code["sw"] = note_switches;
    for (int on : {1, 0}) {
        SCOPED_TRACE(on);
        // Closed first, so that the load is a first one, without a reset.
        ASSERT_EQ(tcl("CloseDesign"), TCL_OK) << output;
        ASSERT_EQ(root_region, nullptr);
        elab_options.nocollapse = on;
        elab_options.noatomic = on;
        seen_nocollapse = seen_noatomic = -1;
        ASSERT_EQ(tcl("LoadDesign work.sw"), TCL_OK) << output;
        EXPECT_EQ(seen_nocollapse, on);
        EXPECT_EQ(seen_noatomic, on);
    }
}

TEST_F(ElabDriver, DesignUnitWords)
{
    const std::string long_word(300, 'p');
    struct {
        const char *word;
        int ok;
        const char *library, *primary, *secondary;
    } rows[] = {
        {"work.counter", 1, "work", "counter", ""},
        {"mylib.top(rtl)", 1, "mylib", "top", "rtl"},
        {"counter", 1, "work", "counter", ""},
        {"../libs/gates.and2", 1, "../libs/gates", "and2", ""},
        {"/abs/dir/lib.top(a)", 1, "/abs/dir/lib", "top", "a"},
        // Words of any other shape are unit names as they stand.
        {"work.top(", 1, "work", "work.top(", ""},
        {"work.top()", 1, "work", "work.top()", ""},
        {"a/b", 1, "work", "a/b", ""},
        {".x", 1, "work", ".x", ""},
        {"a.b.c", 1, "work", "a.b.c", ""},
        {"top(x)y", 1, "work", "top(x)y", ""},
        {long_word.c_str(), 0, "", "", ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.word);
        design_unit_name n;
        ASSERT_EQ(parse_design_unit(r.word, &n), r.ok);
        if (!r.ok)
            continue;
        EXPECT_STREQ(n.library, r.library);
        EXPECT_STREQ(n.primary, r.primary);
        EXPECT_STREQ(n.secondary, r.secondary);
    }
}

}   // namespace
