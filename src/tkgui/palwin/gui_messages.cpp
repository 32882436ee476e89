/*
 * Sends message text to a Tcl procedure in the main interpreter, or straight to a file descriptor
 * when that cannot be done. The printf-style entry formats first, while the line entries pass
 * their text unchanged; all go through one helper, which picks the fallback.
 */
#include "tkgui/palwin/gui_messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tkgui/palwin/gui_start.h"

static void write_descriptor(int fd, const char *text, size_t left)
{
    // write may accept only part of the text, so the loop resumes after the bytes taken.
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n <= 0)
            break;
        text += n;
        left -= (size_t)n;
    }
}

// Evaluates {proc text} globally in the main interpreter, keeping its
// result; on failure the text goes to descriptor fd.
static int show(const char *proc, const char *text, size_t length, int fd)
{
    // Starting as an error sends the text to fd when there is no interpreter yet.
    int status = TCL_ERROR;
    if (Tcl_Interp *interp = gui_main_interp) {
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        Tcl_Obj *words[2] = {Tcl_NewStringObj(proc, -1), Tcl_NewStringObj(text, (int)length)};
        // As a list element the text stays one argument, so brackets and dollar signs in it are
        // not substituted.
        Tcl_Obj *list = Tcl_NewListObj(2, words);
        Tcl_IncrRefCount(list);
        status = Tcl_EvalObjEx(interp, list, TCL_EVAL_GLOBAL);
        Tcl_DecrRefCount(list);
        Tcl_RestoreInterpState(interp, saved);
    }
    if (status != TCL_OK)
        write_descriptor(fd, text, length);
    return status;
}

int gui_print_message(const char *fmt, ...)
{
    // The whole text is shown, however long (no fixed buffer).
    va_list ap, again;
    va_start(ap, fmt);
    // The first vsnprintf uses up ap; the second pass needs its own copy.
    va_copy(again, ap);
    char small[512];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0) {
        va_end(again);
        return 0;
    }
    // 511 characters still fit with the terminator; 512 take the second pass.
    if ((size_t)n < sizeof small) {
        show("tvr_message", small, (size_t)n, 1);
    } else {
        std::string text((size_t)n + 1, '\0');
        vsnprintf(text.data(), text.size(), fmt, again);
        show("tvr_message", text.data(), (size_t)n, 1);
    }
    va_end(again);
    return 0;
}

int gui_transcript_line(const char *text)
{
    return show("tvr_message", text, strlen(text), 1);
}

int gui_transcript_error_line(const char *text)
{
    return show("tvr_error_message", text, strlen(text), 2);
}
