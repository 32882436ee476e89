// Macros: files of Tcl commands run with "do", with positional
// parameters, per-macro error and break handlers, nesting, Ctrl-C and a
// choice of how much is echoed. Lines run in the user interpreter, the
// error handlers in the main interpreter.
#pragma once
#include <tcl.h>

enum { MACRO_TRANSCRIPT_OFF = 1, MACRO_TRANSCRIPT_ON = 2, MACRO_TRANSCRIPT_QUIETLY = 3 };
enum { MACRO_NESTING_LIMIT = 50 };

struct macro_rec {
    FILE        *file;
    int          line;
    int          param_count;   // parameters, as many as "do" was given
    char       **params;
    char        *onbreak;
    char        *onerror;
    macro_rec   *older;
    macro_rec   *newer;
    int          abort_count;   // 0 go on, N stop N levels, -1 this one, -2 incomplete command
    int          transcript_mode;
    char        *path;
    Tcl_DString  command;
};

extern macro_rec   *macro_current;
extern int          macro_depth;
extern int          macro_transcript_mode;
extern volatile int macro_command_interrupt;
// The error result with which the script library stops the current macro
// silently (the same text stands in the script library).
extern const char macro_abort_sentinel[];

// Registers do, onerror, onbreak, shift, macroMark, transcript and status
// in main; macro lines run in user.
void macro_engine_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp);
// Resolves a macro file name against DOPATH and the calling macro's
// directory; empty when nothing fits.
void macro_resolve_file(Tcl_Interp *main_interp, const char *name, Tcl_DString *resolved);
