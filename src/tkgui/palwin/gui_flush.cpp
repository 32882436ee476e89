// Event flushing and event playback.
#include "tkgui/palwin/gui_flush.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Levels are cumulative: above 0 play_event traces its words, above 1 the replay's result, above 2
// the speed setting, above 3 flushes are traced, and above 4 the words of FlushEvents.
int gui_play_debug = 0;
// An event handler run by the loop below may itself ask for a flush. The nested call then returns
// at once and the loop already running goes on, so flushes do not recurse.
static int flushing = 0;

void gui_flush_events(int kinds)
{
    if (flushing)
        return;
    flushing = 1;
    if (gui_play_debug > 3)
        fputs("flush_events\n", stderr);
    // TCL_DONT_WAIT is what ends the loop: Tcl_DoOneEvent returns 0 once nothing is ready, where
    // it would otherwise block for the next event.
    int flags = (kinds ? kinds : TCL_ALL_EVENTS) | TCL_DONT_WAIT;
    while (Tcl_DoOneEvent(flags))
        ;
    flushing = 0;
}

// ---- The windows' defaults: the console has none ----

static int no_main_window() { return 0; }
static int replay_without_windows(Tcl_Interp *interp, const gui_play_event_args *)
{
    Tcl_SetResult(interp, const_cast<char *>("play_event: no windows in console mode"), TCL_STATIC);
    return TCL_ERROR;
}

gui_window_hooks_rec gui_window_hooks;

void gui_window_hooks_reset() { gui_window_hooks = {no_main_window, replay_without_windows}; }

// Fills the hook table during static initialisation, so both pointers can be called without a null
// test before any window layer installs its own.
static struct window_hooks_init {
    window_hooks_init() { gui_window_hooks_reset(); }
} window_hooks_initialised;

// ---- Commands ----

static void trace_words(const char *head, int objc, Tcl_Obj *const objv[], int from)
{
    fputs(head, stderr);
    for (int i = from; i < objc; i++)
        fprintf(stderr, "%s ", Tcl_GetString(objv[i]));
    fputc('\n', stderr);
}

static int FlushEvents_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (gui_play_debug > 4)
        trace_words("FlushEvents: ", objc, objv, 1);
    if (gui_window_hooks.main_window_exists())
        gui_flush_events(0);
    // Handlers run by the flush may leave a result in the interpreter; the command's own result is
    // empty.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

static int play_event_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    const char *speed = Tcl_GetVar2(interp, "play_macro", "speed", TCL_GLOBAL_ONLY);
    const char *platform = Tcl_GetVar2(interp, "tcl_platform", "platform", TCL_GLOBAL_ONLY);
    if (!platform || strcmp(platform, "unix") != 0) {
        Tcl_AppendResult(interp, "Macro play and record not suppored on ", platform ? platform : "", nullptr);
        return TCL_ERROR;
    }
    if (gui_play_debug > 2)
        fprintf(stderr, "speed=%s\n", speed ? speed : "<NULL>");
    // An unset play_macro(speed) counts as demo, the same as the word itself.
    int demo = !speed || strcmp(speed, "demo") == 0;
    if (gui_play_debug)
        trace_words("PlayEvent: ", objc, objv, 0);
    if (objc < 5) {
        Tcl_AppendResult(interp, "wrong # args: should be ", Tcl_GetString(objv[0]), " kind win x y ...", nullptr);
        return TCL_ERROR;
    }
    if (!strcmp(Tcl_GetString(objv[1]), "debug")) {
        const char *level = Tcl_GetString(objv[2]);
        gui_play_debug = (int)strtol(level, nullptr, 10);
        Tcl_SetVar2(interp, "play_macro", "debug", level, TCL_GLOBAL_ONLY);
        return TCL_OK;
    }
    gui_play_event_args event{};
    if (Tcl_GetIntFromObj(interp, objv[3], &event.x) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &event.y) != TCL_OK)
        return TCL_ERROR;
    // These pointers belong to the argument objects, so the record holds good only while this
    // command runs.
    event.kind = Tcl_GetString(objv[1]);
    event.window = Tcl_GetString(objv[2]);
    event.state = objc > 5 ? Tcl_GetString(objv[5]) : "0";
    event.detail = objc > 6 ? Tcl_GetString(objv[6]) : "0";
    event.keysym = objc > 7 ? Tcl_GetString(objv[7]) : "";
    event.demo = demo;
    static const char *const kinds[] = {"KeyPress", "KeyRelease", "ButtonPress", "ButtonRelease", "ButtonMotion"};
    bool known = false;
    for (const char *k : kinds)
        known = known || !strcmp(k, event.kind);
    if (!known) {
        Tcl_AppendResult(interp, "Unknown event: ", event.kind, nullptr);
        return TCL_ERROR;
    }
    // On failure the hook's own message stays as the command's error; on success its result is
    // traced and then cleared.
    if (gui_window_hooks.replay(interp, &event) != TCL_OK)
        return TCL_ERROR;
    if (gui_play_debug > 1)
        fprintf(stderr, "PlayEvent: interp->result=%s\n", Tcl_GetStringResult(interp));
    Tcl_ResetResult(interp);
    return TCL_OK;
}

void gui_flush_register(Tcl_Interp *interp)
{
    Tcl_CreateObjCommand(interp, "FlushEvents", FlushEvents_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "play_event", play_event_cmd, nullptr, nullptr);
}
