#include "tkgui/palwin/gui_wlf.h"

#include "tkgui/palwin/gui_control_vars.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlfValues.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static int fatal_number = 0;

// The scripts' close-down may end the process itself (the console's quit
// does, with 0): it still ends with the fatal error's number.
static void exit_with_fatal_number(ClientData)
{
    exit(fatal_number);
}

void gui_wlf_fatal(int number, const char *message)
{
    fprintf(stderr, "\nFatal WLF Error (%d): %s\n", number, message ? message : "(null)");
    fflush(stderr);
    fatal_number = number;
    Tcl_SetExitProc(exit_with_fatal_number);
    if (gui_main_interp)
        Tcl_EvalEx(gui_main_interp, "really_quit -f -code 2", -1, TCL_EVAL_GLOBAL);
    exit(number);
}

void gui_wlf_install()
{
    wlf_hooks.fatal = gui_wlf_fatal;
    // Value equality in the log library follows the shell's X-matching flags.
    wlf_hooks.stdlogic_x_matches_anything = &gui_stdlogic_x_matches_anything;
    wlf_hooks.vlog_x_matches_anything = &gui_vlog_x_matches_anything;
}

void gui_append_wlf_error(Tcl_Interp *interp)
{
    std::string text = "WLF Error (" + std::to_string(wlfErrorNum()) + "): " + wlfErrorMsg();
    Tcl_AppendResult(interp, text.c_str(), (char *)nullptr);
    wlfiClearError();
}

// ---- Values read from the logs at one instant ----

namespace {

// The value's text, taken once: at the instant's first delivery every
// piece of the value is current, or still pending when the log holds none.
struct one_shot {
    WlfValueId value;
    int radix;
    int width;
    bool taken;
    std::string text;
};

int take_value(void *data, int)
{
    one_shot *r = (one_shot *)data;
    if (r->taken)
        return 0;
    r->taken = true;
    const char *t = r->value->pending > 0 ? nullptr : wlfValueFormatText(r->value, r->radix, r->width);
    r->text = t ? t : "-N/A-";
    return 0;
}

WlfPackId value_pack = nullptr;

}  // namespace

int gui_wlf_value_text(WlfSymbol *sym, int64_t time, int delta, int radix, int width, std::string *text)
{
    *text = "-N/A-";
    WlfSymbol *r = ObjResolve(sym);
    if (!r)
        return wlfiError(3, "WLFI Function: NULL argument: %s", "sym");
    uint32_t lo = (uint32_t)time;
    int32_t hi = (int32_t)(time >> 32);
    // A virtual function or event is its expression at the instant (a
    // constant one formatted directly).
    if ((r->kind == 2002 || r->kind == 2004) && r->expr) {
        Tcl_DString ds;
        Tcl_DStringInit(&ds);
        char *got = wlfReadExprValueAtInstant(r->expr, lo, hi, delta, radix, width, &ds);
        if (got)
            *text = got;
        Tcl_DStringFree(&ds);
        return got ? 0 : wlfErrorNum();
    }
    if (!value_pack)
        value_pack = wlfPackCreate();
    else
        wlfPackReset(value_pack);
    if (!value_pack)
        return wlfErrorNum();
    one_shot shot{wlfValueCreate(r), radix, width, false, {}};
    if (!shot.value)
        return wlfErrorNum();
    int rc = wlfAddSignalEventCB(value_pack, r, shot.value, 1, take_value, &shot);
    if (rc == 0)
        rc = wlf64ReadDataAtInstant(value_pack, lo, hi, delta);
    wlfPackReset(value_pack);
    wlfValueDestroy(shot.value);
    if (rc == 0 && shot.taken)
        *text = shot.text;
    return rc;
}
