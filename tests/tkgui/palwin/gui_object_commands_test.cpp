// The object commands over a fake dataset layer (no kernel): what force
// hands over for a virtual signal, the option errors of searchlog, guiLog,
// guiNolog and tvr_gui_find, and what each hands to the layer.
#include <gtest/gtest.h>

#include <string>

#include "tkgui/palwin/gui_object_commands.h"

namespace {

std::string seen;

int fake_kind(Tcl_Interp *interp, const char *name)
{
    seen += std::string("kind ") + name + ";";
    if (!strcmp(name, "/top/none")) {
        Tcl_SetResult(interp, const_cast<char *>("Item not found: /top/none"), TCL_STATIC);
        return GUI_ITEM_ERROR;
    }
    return !strcmp(name, "/top/region") ? GUI_ITEM_OTHER : GUI_ITEM_VIRTUAL;
}

int fake_force(Tcl_Interp *, const gui_force_request *r, int count, Tcl_Obj *const values[])
{
    seen += "force " + std::to_string(r->kind) + " <" + r->repeat + "> <" + r->cancel + "> <" + r->item + ">";
    for (int i = 0; i < count; i++)
        seen += std::string(" ") + Tcl_GetString(values[i]);
    seen += ";";
    return TCL_OK;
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

int fake_search(Tcl_Interp *interp, const gui_search_request *r, int count, Tcl_Obj *const[])
{
    seen += "search " + std::to_string(r->flags) + " " + std::to_string(r->count) + " <" + r->start + "> " +
            std::to_string(r->has_expr) + " " + std::to_string(count) + ";";
    Tcl_SetResult(interp, const_cast<char *>("{{10 ns} 1}"), TCL_STATIC);
    return TCL_OK;
}

struct Row {
    const char *script;
    const char *answer;
};

TEST(GuiObjectCommands, ThroughAFakeDatasetLayer)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    gui_object_hooks_reset();
    gui_object_commands_register(interp);
    Tcl_Eval(interp, "proc getHelpString {name} {return \"Usage: $name ...\"}");
    gui_object_hooks.item_kind = fake_kind;
    gui_object_hooks.force_virtual = fake_force;
    gui_object_hooks.find = fake_find;
    gui_object_hooks.log = fake_log;
    gui_object_hooks.search = fake_search;
    const Row rows[] = {
        {"force -dep -r 10 ns /top/v(7 downto 0) 1010 5, 0 20", "ok: "},
        {"force -fixed -cancel @30 ns {\\esc \\  } 1", "ok: "},
        {"force /top/none 1", "error: Item not found: /top/none"},
        {"force /top/region 1", "error: Cannot force item: /top/region"},
        {"tvr_gui_find -r -in -bogus /top/* s", "ok: /top/* s"},
        {"guiLog -r -ports /top/*", "ok: "},
        {"guiNolog -res -a -h x", "ok: "},
        {"guiLog -bogus x", "error: Unrecognized switch: -bogus\nUsage: log ..."},
        {"guiNolog", "error: nolog: wrong number of args.\nUsage: nolog ..."},
        {"searchlog -rising -falling -count 2 {10 ns} /top/s", "ok: {{10 ns} 1}"},
        {"searchlog -expr {s == 1} 0 /top/s", "ok: {{10 ns} 1}"},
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
    EXPECT_EQ(seen, "kind /top/v(7 downto 0);force 1 <10 ns> <> </top/v(7 downto 0)> 1010 5, 0 20;"
                    "kind \\esc \\;force 3 <> <@30 ns> <\\esc \\> 1;"
                    "kind /top/none;kind /top/region;"
                    "find 1 1 2;log 0 1 7 /top/*;log 1 14 15 x;"
                    "search 2 2 <10 ns> 0 1;search 0 1 <0> 1 1;");
    Tcl_DeleteInterp(interp);
    gui_object_hooks_reset();
}

}  // namespace
