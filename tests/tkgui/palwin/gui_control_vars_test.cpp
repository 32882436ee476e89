// The control variables the shell answers itself, their mirrors in a user
// interpreter, and the logic-value table behind LogicStyleTable and
// ListTranslateTable (the kernel-backed ones run through the programs in
// tarok_console_tests).
#include <gtest/gtest.h>

#include <string>

#include "tkgui/palwin/gui_control_vars.h"
#include "tkgui/palwin/gui_sim_commands.h"

namespace {

// Holds a main and a user interpreter joined by one registration. The member initialisers run
// before the constructor body, so both interpreters exist when gui_control_vars_register ties them
// together.
struct Interps {
    Tcl_Interp *main = Tcl_CreateInterp();
    Tcl_Interp *user = Tcl_CreateInterp();
    Interps() { gui_control_vars_register(main, user); }
    ~Interps()
    {
        Tcl_DeleteInterp(user);
        Tcl_DeleteInterp(main);
        // These settings live in process globals, not in the interpreters, so deleting the
        // interpreters would leave them as the last row set them. The first test ends with
        // gui_run_state at 16, for example, and the next one would start with it.
        gui_default_radix = 0;
        gui_path_separator = '/';
        gui_stdlogic_x_matches_anything = 0;
        gui_run_state = 0;
    }
    // The prefix tells a failure from a success that gives the same text. A script that succeeds
    // with an empty result gives "ok: " with the trailing blank, which the rows must spell out.
    static std::string eval(Tcl_Interp *interp, const std::string &script)
    {
        int code = Tcl_Eval(interp, script.c_str());
        return std::string(code == TCL_OK ? "ok: " : "error: ") + Tcl_GetStringResult(interp);
    }
};

struct Row {
    const char *script;
    const char *answer;
};

TEST(GuiControlVars, ShellSettingsCheckAndKeepTheirValues)
{
    Interps t;
    // The rows share one pair of interpreters and run in order, so a value set by one is seen by
    // those after it. The destructor does not reset TvrKernelGroupSize, so its rows go from 5000
    // through a refused -3 and an accepted 0 back to 5000.
    const Row rows[] = {
        {"set VerilogNaming 1", "error: can't set \"VerilogNaming\": Variable VerilogNaming is no longer a TAROK control variable"},
        {"set WaveSnapDistance", "error: can't read \"WaveSnapDistance\": Variable WaveSnapDistance is no longer a TAROK control variable"},
        {"set resolution 1ps", "error: can't set \"resolution\": Variable resolution is Read-Only"},
        {"set RESOLUTION", "ok: 1ns"},
        {"set MacroNestingLevel", "ok: 0"},
        {"set ENTITY x", "error: can't set \"ENTITY\": Variable ENTITY is Read-Only"},
        {"set DefaultRadix", "ok: symbolic"},
        {"set DefaultRadix default", "error: can't set \"DefaultRadix\": DefaultRadix must be symbolix, binary, octal, hexadecimal, decimal or ascii"},
        {"set PathSeparator", "ok: /"},
        {"set STDLOGIC_X_MatchesAnything 2", "error: can't set \"STDLOGIC_X_MatchesAnything\": STDLOGIC_X_MatchesAnything must be 0 or 1"},
        {"set STDLOGIC_X_MatchesAnything 1; set STDLOGIC_X_MatchesAnything", "ok: 1"},
        {"set IterationLimit -1", "error: can't set \"IterationLimit\": IterationLimit must be positive"},
        {"set tarokPriv(state) running", "ok: running"},
        {"set tarokPriv(VirtualFileName)", "ok: virtuals.do"},
        {"set tarokPriv(VirtualFileName) {}; set tarokPriv(VirtualFileName) v.do; set tarokPriv(VirtualFileName)", "ok: v.do"},
        {"set RunLengthFactor 2", "error: can't set \"RunLengthFactor\": Variable RunLengthFactor cannot be set; set RunLength"},
        {"set RunLengthStr 2", "error: can't set \"RunLengthStr\": Variable RunLengthStr cannot be set; set RunLength"},
        // The dataset layer's settings, with no log open.
        {"set CurrentNamespace", "ok: "},
        {"set CurrentNamespace nosuch", "error: can't set \"CurrentNamespace\": Dataset not found: nosuch"},
        {"set NamespaceCount", "ok: 0"},
        {"set tarokPriv(VirtualsModified)", "ok: 0"},
        {"set DatasetSeparator", "ok: ::"},
        {"set TvrKernelGroupSize", "ok: 5000"},
        {"set TvrKernelGroupSize -3; set TvrKernelGroupSize", "ok: 5000"},
        {"set TvrKernelGroupSize 0; set TvrKernelGroupSize", "ok: 0"},
        {"set TvrKernelGroupSize 5000", "ok: 5000"},
        {"set tarokPriv(SimDatasetName) live; set tarokPriv(SimDatasetName)", "ok: live"},
        {"set tarokPriv(SimDatasetName) sim; set tarokPriv(DefaultViewDatasetName)", "ok: view"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Interps::eval(t.main, row.script), row.answer) << row.script;
    // The value 1 must have reached the C++ variable, not just the Tcl one; the refused 2 came
    // before it.
    EXPECT_EQ(gui_stdlogic_x_matches_anything, 1);
    // The word "running" written to tarokPriv(state) is kept as the number 16.
    EXPECT_EQ(gui_run_state, 16);
}

TEST(GuiControlVars, MirrorsAndTheExamineArrayOfTheUserInterpreter)
{
    Interps t;
    ASSERT_EQ(Interps::eval(t.main, "proc examine {p} {if {$p eq {bad}} {error no}; return v($p)}"), "ok: ");
    const Row rows[] = {
        {"set MacroNestingLevel", "ok: 0"},
        {"set MacroNestingLevel 3", "error: can't set \"MacroNestingLevel\": Variable MacroNestingLevel is Read-Only"},
        {"set resolution", "ok: 1ns"},
        // A variable that is not mirrored is the user interpreter's own.
        {"set VerilogNaming 1", "ok: 1"},
        {"set examine(/top/s)", "ok: v(/top/s)"},
        {"set examine(bad)", "ok: "},
        {"set examine(-INIT) 1", "ok: 1"},
        {"set examine(/top/s) 1", "error: can't set \"examine(/top/s)\": array examine(/top/s) is Read-Only, use change command."},
    };
    // These scripts run in the user interpreter, where VerilogNaming can be set although the main
    // one refuses it.
    for (const Row &row : rows)
        EXPECT_EQ(Interps::eval(t.user, row.script), row.answer) << row.script;
}

TEST(GuiControlVars, LogicStyleAndListTables)
{
    Interps t;
    // The refusals differ by cause: DoubleDash blue has two elements instead of three, LOGIC_Q is
    // no entry, and the empty colour is found only after the style has been taken.
    const Row rows[] = {
        {"set LogicStyleTable(LOGIC_Z) {Solid red 2}", "ok: Solid red 2"},
        {"set LogicStyleTable(LOGIC_0) {DoubleDash blue}", "error: can't set \"LogicStyleTable(LOGIC_0)\": Bad style record."},
        {"set LogicStyleTable(LOGIC_Q) {Solid red 2}", "error: can't set \"LogicStyleTable(LOGIC_Q)\": Invalid style entry.  LOGIC_Q not found."},
        {"set LogicStyleTable(LOGIC_H) {OnOffDash {} 0}", "error: can't set \"LogicStyleTable(LOGIC_H)\": Color  not found."},
        {"set ListTranslateTable(LOGIC_1) {'1'  HIGH}", "ok: '1'  HIGH"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Interps::eval(t.main, row.script), row.answer) << row.script;
    // LOGIC_Z is entry 4, and its row {Solid red 2} splits into style 0, colour red and level 2.
    const gui_logic_entry &z = gui_logic_table[4];
    EXPECT_EQ(z.line_style, 0);
    EXPECT_EQ(z.colour, "red");
    EXPECT_EQ(z.level, 2);
    // A refused colour leaves the style and level changed.
    EXPECT_EQ(gui_logic_table[7].line_style, 1);
    EXPECT_EQ(gui_logic_table[7].level, 0);
    // The row wrote two blanks between the words and its answer keeps both, but the table holds
    // them with one.
    EXPECT_EQ(gui_logic_table[3].list_words, "'1' HIGH");
    // No row names entry 1, so it must still have its own words after the write to entry 3.
    EXPECT_EQ(gui_logic_table[1].list_words, "'X' 'x'");
}

}  // namespace
