// The shell's simulator commands in an interpreter of their own: gettok,
// convertVlogExtId, RemoveLeaf, the time and 64-bit conversions, the
// argument helpers, the checkpoint file and the commands over the dataset
// layer, with its not-built defaults and a fake layer.
#include <gtest/gtest.h>

#include <string>

#include "kernel/load/libmap/ini_file.h"
#include "support/temp_dir.h"
#include "tkgui/palwin/gui_sim_commands.h"

namespace {

// One interpreter per test with the shell's commands in it. The dataset hooks are global, so they
// return to their defaults before the commands are registered and after the interpreter is gone,
// which keeps a fake layer from reaching the next test.
struct Interp {
    Tcl_Interp *interp = Tcl_CreateInterp();
    Interp()
    {
        gui_dataset_hooks_reset();
        gui_sim_commands_register(interp, nullptr);
    }
    ~Interp()
    {
        Tcl_DeleteInterp(interp);
        gui_dataset_hooks_reset();
    }
    // "ok: result" or "error: message".
    std::string eval(const std::string &script)
    {
        int code = Tcl_Eval(interp, script.c_str());
        return std::string(code == TCL_OK ? "ok: " : "error: ") + Tcl_GetStringResult(interp);
    }
};

struct Row {
    const char *script;
    const char *answer;
};

// All rows run in the same interpreter in the order given, so a row may rely on variables set by
// an earlier one and cannot be moved on its own.
void check_rows(Interp &t, const std::vector<Row> &rows)
{
    for (const Row &row : rows)
        EXPECT_EQ(t.eval(row.script), row.answer) << row.script;
}

TEST(GuiSimCommands, GettokSplitsTokensAndStopsAtTheEnd)
{
    Interp t;
    // The index moves past the blanks and the token: in two blanks plus abc;de it goes from 0 to
    // 5, then to 6 for the separator and to 8, the length, for de. The extended identifier takes
    // all 7 characters up to its closing backslash; string equal avoids comparing list-quoted
    // backslashes. With l passed, the Verilog form stops at index 4, before the blank.
    check_rows(t, {
                      {"set s {  abc;de}; set i 0; list [gettok s w i] [string length $w] $i", "ok: abc 2 5"},
                      {"list [gettok s w i] $i", "ok: {;} 6"},
                      {"list [gettok s w i] $i", "ok: de 8"},
                      // At the end of the text: an empty token, the index stays.
                      {"list [gettok s w i] $i", "ok: {} 8"},
                      {"set s {a\tb}; set i 1; list [gettok s w i] $w $i", "ok: b {\t} 3"},
                      // ext: a backslash belongs to the token.
                      {"set s {a\\b c}; set i 0; list [gettok s w i 1] $i", "ok: {a\\b} 3"},
                      // A VHDL extended identifier keeps its blanks and separators.
                      {R"(set s {\a b/c\ x}; set i 0; set t [gettok s w i]; list [string equal $t "\\a b/c\\"] $i)",
                       "ok: 1 7"},
                      // A Verilog escaped identifier ends at white space.
                      {"set s {\\a/b c}; set i 0; set l 0; list [gettok s w i 0 l] $i", "ok: {\\a/b} 4"},
                      {"set s {\\ x}; set i 0; set l 0; gettok s w i 0 l", "error: Empty escaped identifier"},
                      {"gettok s w", "error: wrong number of arguments: usage: gettok str white_space index ?lang?"},
                      {"unset -nocomplain nosuch; gettok nosuch w i", "error: can't read \"nosuch\": no such variable"},
                  });
}

TEST(GuiSimCommands, EscapedNamesAndLeaves)
{
    Interp t;
    check_rows(t, {
                      {"set v {\\a b c}; list [convertVlogExtId v] $v", "ok: {\\a\\b c} {\\a b c}"},
                      {"set v {\\a\\ b c d}; convertVlogExtId v", "ok: \\a\\\\b\\c d"},
                      {"convertVlogExtId", "error: wrong number of arguments: usage: convertVlogExtId str"},
                      {"RemoveLeaf /top/u1/sig", "ok: /top/u1"},
                      {R"(RemoveLeaf "/top/\\a/b\\")", "ok: /top"},
                      {R"(RemoveLeaf "/top/\\a\\\\/b\\")", "ok: /top"},
                      {R"(RemoveLeaf "/top/\\a\\/b")", "ok: /top/\\a\\"},
                      {"RemoveLeaf /top", "ok: "},
                      {"RemoveLeaf top", "ok: "},
                      {"RemoveLeaf a b", "error: Wrong number of args!"},
                  });
}

TEST(GuiSimCommands, TimeAnd64BitConversions)
{
    Interp t;
    // The value is hi * 2^32 + lo with lo unsigned: -1 and 4294967295 give -4294967296 +
    // 4294967295 = -1. Words follow C number syntax, so 0x10 is 16 and 010 is 8. TimeToReal counts
    // in ns here, which makes 1 us 1000. RealToTime rounds halves away from zero, 2.5 to 3 and
    // -2.5 to -3, and moves to the larger unit where 1000 ns make 1 us.
    check_rows(t, {
                      {"int64ToStr 1 0", "ok: 4294967296"},
                      {"int64ToStr {-1 4294967295}", "ok: -1"},
                      {"int64ToStr \"{0 0x10}\" x", "ok: 16"},
                      {"int64ToStr 0 010", "ok: 8"},
                      {"int64ToStr 2147483647 4294967295", "ok: 9223372036854775807"},
                      // A low word above 32 bits is refused, not wrapped.
                      {"int64ToStr 0 4294967296", "error: Invalid low word: 4294967296"},
                      {"int64ToStr 0 -1", "error: Invalid low word: -1"},
                      {"int64ToStr 1", "error: Wrong # of args.  Usage: int64ToStr [{]<hi> <lo>[}]"},
                      {"int64ToReal 1 0", "ok: 4.29497e+09"},
                      {"TimeToReal 10 ns", "ok: 10"},
                      {"TimeToReal 1 us", "ok: 1000"},
                      {"TimeToReal 10 parsecs", "error: Invalid time value: 10 parsecs"},
                      {"TimeToReal -5 ns", "error: Time value must not be negative: -5 ns"},
                      {"TimeToReal", "error: Usage: TimeToReal <number> [<units>]"},
                      {"RealToTime 1000", "ok: 1 us"},
                      {"RealToTime 2.5", "ok: 3 ns"},
                      {"RealToTime -2.5", "ok: -3 ns"},
                      {"RealToTime", "error: Usage: RealToTime <real_number_string>"},
                  });
}

TEST(GuiSimCommands, InitialisationFileValues)
{
    Interp t;
    tvrtest::TempDir dir{"guiini"};
    ASSERT_TRUE(dir.made());
    std::string ini = (dir.path / "sorvan.ini").string();
    // Limit stands in both sections with different values, so the answer 31, which is 1F in base
    // 16, shows that the value comes from the tarok section.
    tvrtest::spit(ini, "[library]\nLimit = 3\n[tarok]\nLimit = 16#1F#\nScale = 2.5\n");
    ASSERT_EQ(ini_file_set(ini.c_str()), 1);
    check_rows(t, {
                      {"GetIniInt Limit 7", "ok: 31"},
                      {"GetIniInt Missing 7", "ok: 7"},
                      {"GetIniReal Scale 1", "ok: 2.5"},
                      {"GetIniReal Missing 0.25", "ok: 0.25"},
                      {"GetIniInt Limit", "error: Usage: GetIniInt <var_name> <default_value>"},
                      {"GetIniReal", "error: Usage: GetIniReal <var_name> <default_value>"},
                  });
    // The file was named to the ini code and not to the interpreter, so the end of the interpreter
    // does not undo it.
    ini_file_forget();
}

// The argument helpers with a small command of their own.
int options_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    static const char *const names[] = {"name", "number", "all", nullptr};
    int count = objc - 1;
    Tcl_Obj *const *words = objv + 1;
    std::string seen;
    // Each match moves count and words past the option and gives its place in names counted from
    // 1; 0 means the next word is no option. A prefix is enough and the first fitting name wins:
    // -n is name (1) although number also begins with n, -a is all (3), -nu is number (2), hence
    // 132.
    for (;;) {
        int position = 0;
        if (gui_match_option(interp, &count, &words, &position, names))
            return TCL_ERROR;
        if (!position)
            break;
        seen += std::to_string(position);
    }
    int number = 0;
    if (count > 0 && gui_get_number_arg(interp, Tcl_GetString(words[0]), &number))
        return TCL_ERROR;
    char value[16];
    // This gets the whole of objv and not the words left by the loop, so the option may stand
    // after the number. Both -time and -tim match -ti. An option at the end without a value counts
    // as found, with an empty value.
    int found = gui_option_value("-ti", 3, objc, objv, value, sizeof value);
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s %d %d %s", seen.c_str(), number, found, found ? value : "-"));
    return TCL_OK;
}

TEST(GuiSimCommands, ArgumentHelpers)
{
    Interp t;
    Tcl_CreateObjCommand(t.interp, "opts", options_cmd, nullptr, nullptr);
    check_rows(t, {
                      {"opts -n -a -nu 12", "ok: 132 12 0 -"},
                      {"opts -x", "error: unknown option: x"},
                      {"opts -", "error: expected option after '-'"},
                      {"opts 1x", "error: \nexpected number. Found 1x"},
                      {"opts {}", "error: \nexpected number. Found null string"},
                      {"opts 5 -time", "ok:  5 1 "},
                      {"opts 5 -tim 10", "ok:  5 1 10"},
                  });
}

TEST(GuiSimCommands, DatasetStepsFailNamingTheirRoutineUntilTheLayerIsBuilt)
{
    Interp t;
    // The argument count is checked before the hook is called: guiShow a b c gets the usage text
    // and not the routine's name. Even a plain read of CurrentContextId fails, because a trace on
    // the variable calls the layer. cleanupGui and SetCmdInterrupt succeed with the defaults.
    check_rows(t, {
                      {"CurrentContextDu", "error: gui_current_context_du: routine not built"},
                      {"guiShow -all", "error: gui_show_context: routine not built"},
                      {"guiShow a b c", "error: Usage: guiShow [-all] [<path>]"},
                      {"ContextChanged /top", "error: gui_refresh_context: routine not built"},
                      {"ContextChanged", "error: Usage: ContextChanged <regionPath>"},
                      {"tvr_FECheckpointPrepare x", "error: gui_current_context_path: routine not built"},
                      {"tvr_FECheckpointPrepare", "error: Usage: tvr_FECheckpointPrepare <tempFileName>"},
                      {"set CurrentContextId", "error: can't read \"CurrentContextId\": gui_context_read: routine not built"},
                      {"cleanupGui", "ok: "},
                      {"SetCmdInterrupt", "ok: "},
                  });
}

// A fake dataset layer: one dataset "sim" whose context path holds a blank
// and a bracket; the checkpoint file writes it as one list element.
std::string fake_path = "/top/{a b}[1]";
std::string fake_shows;

int fake_path_of(Tcl_Interp *, Tcl_DString *path)
{
    Tcl_DStringAppend(path, fake_path.c_str(), -1);
    return TCL_OK;
}
int fake_virtuals(Tcl_Interp *, FILE *file)
{
    fputs("virtual signal {a b} v\n", file);
    return TCL_OK;
}
int fake_show(Tcl_Interp *interp, int all, const char *path)
{
    fake_shows += std::to_string(all) + (path ? path : "-") + ";";
    Tcl_SetResult(interp, const_cast<char *>("{Architecture top} {top} {}"), TCL_STATIC);
    return TCL_OK;
}
int fake_read(Tcl_Interp *interp, const char *element)
{
    // A null element stands for the plain variable CurrentContextId, any other for an entry of the
    // array CurrentContext. The hook fills the variable and the read then delivers it; with the
    // entry unset, an unknown dataset such as view does not exist for the script.
    if (!element)
        Tcl_SetVar(interp, "CurrentContextId", "r7", TCL_GLOBAL_ONLY);
    else if (!strcmp(element, "sim"))
        Tcl_SetVar2(interp, "CurrentContext", element, "/top", TCL_GLOBAL_ONLY);
    else
        Tcl_UnsetVar2(interp, "CurrentContext", element, TCL_GLOBAL_ONLY);
    return TCL_OK;
}
int fake_write(Tcl_Interp *interp, const char *element, const char *value)
{
    if (!element) {
        // A write trace runs after the variable has changed, so the refused value is already in it
        // and r7 has to be put back.
        Tcl_SetVar(interp, "CurrentContextId", "r7", TCL_GLOBAL_ONLY);
        Tcl_SetResult(interp, const_cast<char *>("CurrentContextId cannot be set!"), TCL_STATIC);
        return TCL_ERROR;
    }
    // The trace reads the variable itself: no read trace fires inside it.
    Tcl_SetVar2(interp, "seen", nullptr, Tcl_GetVar2(interp, "CurrentContext", element, TCL_GLOBAL_ONLY),
                TCL_GLOBAL_ONLY);
    if (strcmp(value, "/top")) {
        Tcl_AppendResult(interp, "Bad context path specified \"", value, "\"", nullptr);
        return TCL_ERROR;
    }
    return TCL_OK;
}

TEST(GuiSimCommands, DatasetStepsThroughAFakeLayer)
{
    Interp t;
    tvrtest::TempDir dir{"guisim"};
    ASSERT_TRUE(dir.made());
    gui_dataset_hooks.current_context_path = fake_path_of;
    gui_dataset_hooks.write_virtuals = fake_virtuals;
    gui_dataset_hooks.show = fake_show;
    gui_dataset_hooks.context_read = fake_read;
    gui_dataset_hooks.context_write = fake_write;
    std::string file = (dir.path / "cp.do").string();
    // Row holds bare pointers. The strings built here for c_str live until the whole check_rows
    // call has ended; in a table kept in a variable they would be gone before the rows ran.
    check_rows(t, {
                      {"proc TriggerQueue {q} {set ::triggered $q}", "ok: "},
                      {("tvr_FECheckpointPrepare " + file + "; set triggered").c_str(), "ok: CheckpointQ"},
                      {"guiShow -all /top/u", "ok: {Architecture top} {top} {}"},
                      {"guiShow", "ok: {Architecture top} {top} {}"},
                      {"set CurrentContext(sim)", "ok: /top"},
                      {"info exists CurrentContext(view)", "ok: 0"},
                      {"set CurrentContextId", "ok: r7"},
                      {"set x keep; set CurrentContext(sim) /top; list $seen [set x]", "ok: /top keep"},
                      {"set CurrentContext(sim) /nosuch",
                       "error: can't set \"CurrentContext(sim)\": Bad context path specified \"/nosuch\""},
                      {"set CurrentContextId x", "error: can't set \"CurrentContextId\": CurrentContextId cannot be set!"},
                      {("tvr_FECheckpointPrepare " + dir.str() + "/nodir/cp.do").c_str(),
                       ("error: Could not open " + dir.str() + "/nodir/cp.do").c_str()},
                  });
    EXPECT_EQ(fake_shows, "1/top/u;0-;");
    // The outer braces keep the path one word when the file is run as a script; without them the
    // blank would split it and [1] would be run as a command.
    EXPECT_EQ(tvrtest::slurp(file), "transcript on\nenv {/top/{a b}[1]}\nvirtual signal {a b} v\n");
}

}  // namespace
