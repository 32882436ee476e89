// The batch-mode read-eval loop: the standard console loop of Tcl, in a
// form that returns to its caller so the shell can run tvr_batch_cmd.
#include <cstdio>
#include <string>
#include <unistd.h>

#include "tkgui/palwin/gui_start.h"

// Does nothing when the process has no standard error channel.
static void write_error_channel(const char *text)
{
    Tcl_Channel err = Tcl_GetStdChannel(TCL_STDERR);
    if (err) {
        Tcl_WriteChars(err, text, -1);
        Tcl_Flush(err);
    }
}

// Runs the script in tcl_prompt1, or in tcl_prompt2 while a command is incomplete. Without such a
// script a new command gets the default prompt and a continuation line gets none.
static void prompt(Tcl_Interp *interp, bool partial)
{
    const char *script = Tcl_GetVar(interp, partial ? "tcl_prompt2" : "tcl_prompt1", TCL_GLOBAL_ONLY);
    Tcl_Channel out = Tcl_GetStdChannel(TCL_STDOUT);
    if (script) {
        if (Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
            write_error_channel(Tcl_GetStringResult(interp));
            write_error_channel("\n");
        }
    } else if (!partial && out) {
        Tcl_WriteChars(out, "% ", 2);
    }
    if (out)
        Tcl_Flush(out);
}

// With a script, evaluates it and returns 1 on error, else 0. Without one, reads commands until
// standard input ends and returns 0. A failing app_init is reported but does not stop the run.
int gui_console_loop(int argc, char **argv, Tcl_AppInitProc *app_init)
{
    Tcl_FindExecutable(argv[0]);
    Tcl_Interp *interp = Tcl_CreateInterp();
    // A first argument not starting with a dash is the script and is left out of argv: for "prog
    // run.tcl a b", first is 2, argv is {a b} and argc is 2.
    const char *script = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int first = script ? 2 : 1;
    Tcl_Obj *args = Tcl_NewListObj(0, nullptr);
    for (int i = first; i < argc; i++)
        Tcl_ListObjAppendElement(nullptr, args, Tcl_NewStringObj(argv[i], -1));
    Tcl_SetVar2Ex(interp, "argv", nullptr, args, TCL_GLOBAL_ONLY);
    Tcl_SetVar2Ex(interp, "argc", nullptr, Tcl_NewIntObj(argc - first), TCL_GLOBAL_ONLY);
    Tcl_SetVar(interp, "argv0", script ? script : argv[0], TCL_GLOBAL_ONLY);
    bool interactive = !script && isatty(0);
    Tcl_SetVar(interp, "tcl_interactive", interactive ? "1" : "0", TCL_GLOBAL_ONLY);

    if (app_init(interp) != TCL_OK) {
        std::string text = std::string("application-specific initialization failed: ") +
                           Tcl_GetStringResult(interp) + "\n";
        write_error_channel(text.c_str());
    }
    if (script) {
        if (Tcl_EvalFile(interp, script) != TCL_OK) {
            // errorInfo carries the stack trace as well as the message, so it is preferred to the
            // bare result.
            const char *info = Tcl_GetVar(interp, "errorInfo", TCL_GLOBAL_ONLY);
            write_error_channel(info ? info : Tcl_GetStringResult(interp));
            write_error_channel("\n");
            return 1;
        }
        return 0;
    }
    if (const char *rc = Tcl_GetVar(interp, "tcl_rcFileName", TCL_GLOBAL_ONLY)) {
        Tcl_DString full;
        const char *path = Tcl_TranslateFileName(interp, rc, &full);
        if (path && access(path, R_OK) == 0 && Tcl_EvalFile(interp, path) != TCL_OK) {
            write_error_channel(Tcl_GetStringResult(interp));
            write_error_channel("\n");
        }
        if (path)
            Tcl_DStringFree(&full);
        Tcl_ResetResult(interp);
    }

    Tcl_Obj *command = Tcl_NewObj();
    Tcl_IncrRefCount(command);
    bool partial = false;
    for (;;) {
        Tcl_Channel in = Tcl_GetStdChannel(TCL_STDIN);
        if (!in)
            break;
        // Read again each round, because a command may change tcl_interactive; an unset variable
        // counts as off.
        interactive = Tcl_GetVar(interp, "tcl_interactive", TCL_GLOBAL_ONLY) &&
                      std::string(Tcl_GetVar(interp, "tcl_interactive", TCL_GLOBAL_ONLY)) != "0";
        if (interactive)
            prompt(interp, partial);
        if (Tcl_GetsObj(in, command) < 0) {
            // On a blocked channel a negative count only means that no full line is there yet;
            // otherwise input has ended or failed, and an unfinished command is dropped.
            if (!Tcl_InputBlocked(in))
                break;
            continue;
        }
        // Tcl_GetsObj appends the line without its newline, which is needed to keep the lines of a
        // longer command apart.
        Tcl_AppendToObj(command, "\n", 1);
        if (!Tcl_CommandComplete(Tcl_GetString(command))) {
            partial = true;
            continue;
        }
        partial = false;
        int code = Tcl_RecordAndEvalObj(interp, command, TCL_EVAL_GLOBAL);
        // The history may still hold the evaluated object, and Tcl panics on appending to a shared
        // object, so the next command starts in a fresh one.
        Tcl_DecrRefCount(command);
        command = Tcl_NewObj();
        Tcl_IncrRefCount(command);
        const char *result = Tcl_GetStringResult(interp);
        if (code != TCL_OK) {
            write_error_channel(result);
            write_error_channel("\n");
        } else if (interactive && *result) {
            if (Tcl_Channel out = Tcl_GetStdChannel(TCL_STDOUT)) {
                Tcl_WriteChars(out, result, -1);
                Tcl_WriteChars(out, "\n", 1);
                Tcl_Flush(out);
            }
        }
    }
    Tcl_DecrRefCount(command);
    return 0;
}
