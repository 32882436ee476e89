// The shell's side of the waveform log library: its end for fatal library
// errors, and the message of the last library error for a command's result.
#pragma once
#include <tcl.h>

// Writes "\nFatal WLF Error (N): text" to the error stream, lets the
// scripts close down ("really_quit -f -code 2" in the main interpreter),
// then ends the process with the error number, also when the scripts'
// close-down ends it through Tcl's exit.
[[noreturn]] void gui_wlf_fatal(int number, const char *message);
// Makes gui_wlf_fatal the library's fatal handler, and the shell's
// X-matching flags those of the library's value equality.
void gui_wlf_install();
// Appends "WLF Error (N): text" of the last library error to the result
// and clears that error.
void gui_append_wlf_error(Tcl_Interp *interp);
