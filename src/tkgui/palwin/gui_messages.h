// Lines for the transcript: through the start script's tvr_message and
// tvr_error_message procedures, else straight to standard output/error.
#pragma once
#include <tcl.h>

void gui_print_message(Tcl_Interp *main_interp, const char *text);
void gui_print_error_message(Tcl_Interp *main_interp, const char *text);
