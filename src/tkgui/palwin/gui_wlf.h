// The shell's side of the waveform log library: its end for fatal library
// errors, and the message of the last library error for a command's result.
#pragma once
#include <tcl.h>

#include <cstdint>
#include <string>

struct WlfSymbol;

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
// The text of a symbol's value in the logs at the exact time and delta
// (the last delta when delta is the largest integer), through the shell's
// own pack, made once and reset on every use; radix a radix_code and width
// a length limit (0: none). "-N/A-" when the logs hold no value at that
// instant. 0, or the library's error number when the log cannot be read.
int gui_wlf_value_text(WlfSymbol *sym, int64_t time, int delta, int radix, int width, std::string *text);
