// Event flushing and event playback: the flush the kernel asks for after a
// run (FlushEvents), the shell's own flushing routine, and play_event,
// which replays a recorded pointer or key event into a window.
#pragma once
#include <tcl.h>

// The playback debug level (play_event debug N), also the trace level of
// the flushes.
extern int gui_play_debug;
// Services every pending event without waiting; returns at once when a
// flush is already running. kinds: Tcl event flags (0 for all).
void gui_flush_events(int kinds);

// The windows' side of playback: whether a main window exists, and the
// replay of one event into the window at path (x, y window-relative).
// The console has no windows: no main window, and a replay fails with
// "play_event: no windows in console mode".
struct gui_play_event_args {
    const char *kind;
    const char *window;
    int x, y;
    const char *state;
    const char *detail;
    const char *keysym;
    int demo;             // pointer animation with play_macro(delay) steps
};
struct gui_window_hooks_rec {
    int (*main_window_exists)();
    int (*replay)(Tcl_Interp *interp, const gui_play_event_args *event);
};
extern gui_window_hooks_rec gui_window_hooks;
void gui_window_hooks_reset();

// Registers FlushEvents and play_event in the main interpreter.
void gui_flush_register(Tcl_Interp *main_interp);
