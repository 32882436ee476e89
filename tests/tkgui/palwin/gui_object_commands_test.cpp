// The object commands over a fake dataset layer (no kernel): what force
// hands over for a virtual signal, the option errors of searchlog, guiLog,
// guiNolog and tvr_gui_find, and what each hands to the layer.
#include <gtest/gtest.h>

#include <string>

#include "tkgui/palwin/gui_object_commands.h"

namespace {

// The fakes for the first test append their arguments here, each call ending in a semicolon, and
// the whole string is compared once at the end. Adding or moving a row that reaches a fake
// therefore changes the expected string too.
std::string seen;

// The name picks the case: /top/none fails with its own message, /top/region is an item that force
// must turn down, and any other name counts as virtual and so leads on to fake_force_values.
int fake_kind(Tcl_Interp *interp, const char *name)
{
    seen += std::string("kind ") + name + ";";
    if (!strcmp(name, "/top/none")) {
        Tcl_SetResult(interp, const_cast<char *>("Item not found: /top/none"), TCL_STATIC);
        return GUI_ITEM_ERROR;
    }
    return !strcmp(name, "/top/region") ? GUI_ITEM_OTHER : GUI_ITEM_VIRTUAL;
}

// The item's kind is recorded; a virtual item's values then fail to
// convert, which ends the command before anything is sent.
int fake_force_values(Tcl_Interp *interp, const char *item, const char *value, Tcl_Obj **)
{
    seen += std::string("values ") + item + " " + value + ";";
    Tcl_SetResult(interp, const_cast<char *>("no conversion"), TCL_STATIC);
    return TCL_ERROR;
}

int fake_find(Tcl_Interp *interp, int recursive, int selection, int count, Tcl_Obj *const patterns[])
{
    seen += "find " + std::to_string(recursive) + " " + std::to_string(selection) + " " + std::to_string(count) + ";";
    Tcl_SetObjResult(interp, Tcl_NewListObj(count, patterns));
    return TCL_OK;
}

int fake_log(Tcl_Interp *, int nolog, int flags, int selection, Tcl_Obj *patterns)
{
    seen += "log " + std::to_string(nolog) + " " + std::to_string(flags) + " " + std::to_string(selection) + " " +
            Tcl_GetString(patterns) + ";";
    return TCL_OK;
}

// Finds at 10 us, delta 2, unless the start is "0" (nothing) or "9" (a
// failure without a message).
int fake_search(Tcl_Interp *, const gui_search_request *r, int count, Tcl_Obj *const[], gui_search_result *found)
{
    seen += "search " + std::to_string(r->flags) + " " + std::to_string(r->count) + " <" + r->start + "> " +
            std::to_string(r->has_expr) + " " + std::to_string(count) + ";";
    // No message is left here, so the text "Error encountered in search" has to come from the
    // command itself.
    if (r->start == "9")
        return TCL_ERROR;
    // For a start of 0 the result stays as the caller passed it, and the command answers {} 0.
    // Otherwise 10000 is shown as 10 us, and the 2 appears only with -deltas: {{10 us} 1} becomes
    // {{10 us} 2 1}.
    if (r->start != "0")
        *found = {1, time64_make(10000), 2, 1};
    return TCL_OK;
}

// Two objects, the second without data; an expression reads 1.
int fake_examine(Tcl_Interp *, const gui_examine_request *r, int count, Tcl_Obj *const[], std::vector<gui_examined> *objects,
                 std::string *expr_value)
{
    seen += "examine " + std::to_string(r->radix) + " <" + r->time + "> " + std::to_string(count) + ";";
    objects->push_back({"/top/a", 1, "5"});
    objects->push_back({"/top/b", 0, ""});
    *expr_value = "1";
    return TCL_OK;
}

struct Row {
    const char *script;
    const char *answer;
};

TEST(GuiObjectCommands, ThroughAFakeDatasetLayer)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    // The hooks are one global table and not part of the interpreter, so they go back to their
    // defaults before the fakes are put in and again at the end; otherwise a fake would still
    // answer in later tests.
    gui_object_hooks_reset();
    gui_object_commands_register(interp);
    // The usage lines in the answers come from this procedure. guiLog asks it for log and guiNolog
    // for nolog, not for their own names.
    Tcl_Eval(interp, "proc getHelpString {name} {return \"Usage: $name ...\"}");
    gui_object_hooks.item_kind = fake_kind;
    gui_object_hooks.virtual_values = fake_force_values;
    gui_object_hooks.find = fake_find;
    gui_object_hooks.log = fake_log;
    gui_object_hooks.search = fake_search;
    gui_object_hooks.examine = fake_examine;
    // Option errors differ by command: tvr_gui_find drops -bogus and carries on, guiLog stops with
    // the usage text, and searchlog gathers its complaints, so -bogus and the bad count x appear
    // in one message.
    const Row rows[] = {
        {"examine -time 10 ns -hex /top/*", "ok: 5 {No Data}"},
        {"examine -gui -name /top/*", "ok: {/top/a 5} {/top/b {No Data}}"},
        {"examine -expr {a == 5}", "ok: 1"},
        {"force -dep -r 10 ns /top/v(7 downto 0) 1010 5, 0 20", "error: no conversion"},
        {"force -fixed -cancel @30 ns {\\esc \\  } 1", "error: no conversion"},
        {"force /top/none 1", "error: Item not found: /top/none"},
        {"force /top/region 1", "error: Cannot force item: /top/region"},
        {"tvr_gui_find -r -in -bogus /top/* s", "ok: /top/* s"},
        {"guiLog -r -ports /top/*", "ok: "},
        {"guiNolog -res -a -h x", "ok: "},
        {"guiLog -bogus x", "error: Unrecognized switch: -bogus\nUsage: log ..."},
        {"guiNolog", "error: nolog: wrong number of args.\nUsage: nolog ..."},
        {"searchlog -rising -falling -count 2 {10 ns} /top/s", "ok: {{10 us} 1}"},
        {"searchlog -deltas -expr {s == 1} 5 /top/s", "ok: {{10 us} 2 1}"},
        {"searchlog 0 /top/s", "ok: {{} 0}"},
        {"searchlog 9 /top/s", "error: Error encountered in search"},
        {"searchlog -bogus -count x 0 s", "error: Unrecognized option: \"-bogus\" ignored.\nMissing count value.\n"},
        {"searchlog -value", "error: searchlog: wrong number of args.\nUsage: searchlog ..."},
        {"searchlog -value 1 later s", "error: Missing or invalid start time.\n"},
        {"searchlog -reverse -deltas", "error: Missing or invalid start time.\n"},
        {"searchlog -deltas 5", "error: Missing Signal name or list or pattern.\n"},
    };
    for (const Row &row : rows) {
        int code = Tcl_Eval(interp, row.script);
        EXPECT_EQ(std::string(code == TCL_OK ? "ok: " : "error: ") + Tcl_GetStringResult(interp), row.answer)
            << row.script;
    }
    // Rows refused for their options, such as guiLog -bogus, leave no trace here. The name
    // /top/v(7 downto 0) arrives joined although Tcl split it into three words, and the escaped
    // name has lost its two trailing blanks. Only the value 1010 is converted, since that failure
    // ends the command before the pair 0 20.
    EXPECT_EQ(seen, "examine 16 <10 ns> 1;examine 1 <> 1;examine 1 <> 0;kind /top/v(7 downto 0);values /top/v(7 downto 0) 1010;"
                    "kind \\esc \\;values \\esc \\ 1;"
                    "kind /top/none;kind /top/region;"
                    "find 1 1 2;log 0 1 7 /top/*;log 1 14 15 x;"
                    "search 2 2 <10 ns> 0 1;search 8 1 <5> 1 1;search 0 1 <0> 0 1;search 0 1 <9> 0 1;");
    Tcl_DeleteInterp(interp);
    gui_object_hooks_reset();
}

}  // namespace

#include "tkgui/tclrpc.h"

namespace {

// The shell's link to a kernel in this very interpreter: the server's
// procedures answer the commands the shell sends.
int fake_values(Tcl_Interp *interp, const char *item, const char *value, Tcl_Obj **elements)
{
    if (!strcmp(value, "bad"))
        return TCL_ERROR;
    std::string v = value;
    // Builds a Tcl list of element and digit pairs: item /v1 with value 10 gives {/v1/a 1} {/v1/b
    // 0}. The value needs two characters for both elements to get a digit.
    std::string list = std::string("{") + item + "/a " + v.substr(0, 1) + "} {" + item + "/b " + v.substr(1, 1) + "}";
    *elements = Tcl_NewStringObj(list.c_str(), -1);
    (void)interp;
    return TCL_OK;
}

TEST(GuiObjectCommands, VirtualForceSendsEachElementAndStopsAtTheFirstRefusal)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    ASSERT_EQ(tvr_RPC_Init(interp, "test"), TCL_OK);
    gui_object_hooks_reset();
    gui_object_commands_register(interp);
    gui_object_hooks.item_kind = [](Tcl_Interp *, const char *) { return (int)GUI_ITEM_VIRTUAL; };
    gui_object_hooks.virtual_values = fake_values;
    // tvr_force notes its arguments before it refuses, so the refused send to /v2/b is still found
    // in sent. The second element of the server's answer tells the client where to connect.
    const char *setup = R"TCL(
        set sent {}
        proc tvr_force {args} {
            lappend ::sent $args
            if {[string match */v2/b* $args]} {error "Cannot force /v2/b"}
            return
        }
        set l [tvr_MakeRPCServer 0 {} {}]
        set tarokPriv(Server) [tvr_MakeRPCClient localhost [lindex $l 1]]
    )TCL";
    ASSERT_EQ(Tcl_Eval(interp, setup), TCL_OK) << Tcl_GetStringResult(interp);
    // The last row reads what the earlier ones sent and must stay last. For /v1 the pairs 10 5 and
    // 01, whose missing time becomes 0, are regrouped by element: a gets 1 5, 0 0 and b gets 0 5,
    // 1 0. Nothing for /v3 appears, as a fault in a later pair is found before the first is sent.
    const Row rows[] = {
        {"force -drive -repeat 10 ns -cancel 50 /v1 10 5, 01", "ok: "},
        {"force /v2 11", "error: Cannot force /v2/b"},
        {"force /v3 bad", "error: Invalid force value: bad"},
        {"force -freeze /v3 10,", "error: Missing force value"},
        {"force /v3 10 5 6", "error: Expected ',' separator between value-time pairs"},
        {"force /v3 10 5 ,", "error: Missing force value"},
        {"set sent", "ok: {-drive -repeat {10 ns} -cancel 50 /v1/a 1 5, 0 0} {-drive -repeat {10 ns} -cancel 50 /v1/b 0 5, 1 0} "
                     "{/v2/a 1 0} {/v2/b 1 0}"},
    };
    for (const Row &row : rows) {
        int code = Tcl_Eval(interp, row.script);
        EXPECT_EQ(std::string(code == TCL_OK ? "ok: " : "error: ") + Tcl_GetStringResult(interp), row.answer)
            << row.script;
    }
    Tcl_DeleteInterp(interp);
    gui_object_hooks_reset();
}

}  // namespace
