// The transcript channels that stand in for Tcl's standard channels, and
// the transcript commands .trans and .transinterp. Output goes to the
// start script's tvr_message / tvr_error_message and input comes from its
// AskForStdin once .trans exists; before that (batch mode, start-up) and
// whenever the output procedure fails, descriptors 0, 1 and 2 serve, so
// nothing printed is lost.
#pragma once
#include <tcl.h>

struct transcript_rec {
    Tcl_Interp *interp;         // transcript work (the main interpreter)
    Tcl_Interp *eval_interp;    // .transinterp's interpreter
    char       *prompt;         // owned; "stdin> " at first
    int         commands;       // .trans and .transinterp still holding it
};

void gui_create_transcript_channels();
int  gui_register_transcript_commands(Tcl_Interp *interp);
