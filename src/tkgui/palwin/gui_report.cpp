/*
 * Formats messages and hands them to script procedures, falling back to standard error when a
 * report cannot be shown. Calls into the scripts go through eval_pair, which replaces the
 * interpreter's result, so code that needs the earlier result must save it first.
 */
#include "tkgui/palwin/gui_report.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shared/base/messages.h"
#include "tkgui/palwin/gui_start.h"

// Evaluates {proc text} globally in interp.
static int eval_pair(Tcl_Interp *interp, const char *proc, const char *text)
{
    Tcl_Obj *words[2] = {Tcl_NewStringObj(proc, -1), Tcl_NewStringObj(text, -1)};
    Tcl_Obj *list = Tcl_NewListObj(2, words);
    // The reference keeps the list alive while the script it holds is running.
    Tcl_IncrRefCount(list);
    int status = Tcl_EvalObjEx(interp, list, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(list);
    return status;
}

static std::string vformat(const char *fmt, va_list ap)
{
    va_list again;
    // The first vsnprintf uses up ap, so a second pass needs its own copy.
    va_copy(again, ap);
    char small[256];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    std::string text;
    if (n < 0) {
        text = "";
    } else if ((size_t)n < sizeof small) {
        text.assign(small, (size_t)n);
    } else {
        // A text of 300 characters gets 301 bytes, since vsnprintf also writes the terminator, and
        // is then cut back to 300.
        text.resize((size_t)n + 1);
        vsnprintf(text.data(), text.size(), fmt, again);
        text.resize((size_t)n);
    }
    va_end(again);
    return text;
}

int gui_vreport(int severity, const char *fmt, va_list ap)
{
    const char *name = severity_name(severity);
    std::string text = fmt ? vformat(fmt, ap) : std::string("Assertion violation.");
    std::string shown = std::string("** ") + name + ": " + text;
    Tcl_Interp *interp = gui_main_interp;
    if (!interp || eval_pair(interp, "assertion_message", shown.c_str()) != TCL_OK) {
        fprintf(stderr, "** %s: %s\n", name, text.c_str());
        if (interp) {
            // The result still holds the error left by assertion_message, so it is printed before
            // the reset.
            fprintf(stderr, "assertion_failure: %s\n", Tcl_GetStringResult(interp));
            Tcl_ResetResult(interp);
        }
        fflush(stderr);
    }
    if (severity == SEV_FATAL) {
        fputs("Assertion Severity equal to QUIT, so exiting\n", stderr);
        fflush(stderr);
        fflush(stdout);
        exit(1);
    }
    return 0;
}

int gui_report(int severity, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int status = gui_vreport(severity, fmt, ap);
    va_end(ap);
    return status;
}

void gui_append_usage(Tcl_Interp *interp, const char *name)
{
    Tcl_Obj *kept = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(kept);
    int status = eval_pair(interp, "getHelpString", name);
    // The kept result may be shared, and Tcl refuses to append to a shared object, so the texts
    // are added to a duplicate.
    Tcl_Obj *result = Tcl_DuplicateObj(kept);
    Tcl_DecrRefCount(kept);
    if (status != TCL_OK)
        Tcl_AppendToObj(result, "Attempt to get usage failed: ", -1);
    Tcl_AppendObjToObj(result, Tcl_GetObjResult(interp));
    Tcl_SetObjResult(interp, result);
}

void gui_bgerror(Tcl_Interp *interp, const char *message)
{
    eval_pair(interp, "bgerror", message);
}
