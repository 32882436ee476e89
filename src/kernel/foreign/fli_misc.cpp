// Time, messages and memory for foreign code, and the end of a hosted run.
#include "kernel/foreign/fli_internal.h"

#include "kernel/commands/transcript_output.h"
#include "kernel/core/kernel_run.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/core/wheel_state.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

extern "C" int tvr_Now(void) { return (int)now.lo; }
extern "C" int tvr_NowUpper(void) { return now.hi; }
extern "C" int tvr_Delta(void) { return (int)delta_count; }

extern "C" void tvr_PrintMessage(const char *message)
{
    if (!message) {
        fli_null_arg("char pointer", "tvr_PrintMessage");
        return;
    }
    transcript_write_line(message, (int)strlen(message));
}

// A text longer than the 2000-byte buffer is cut, never overrun.
extern "C" void tvr_PrintFormatted(const char *format, ...)
{
    if (!format) {
        fli_null_arg("char pointer", "tvr_PrintFormatted");
        return;
    }
    char buffer[2000];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    transcript_printf("%s", buffer);
}

extern "C" void tvr_TarokFree(void *block)
{
    if (block)
        heap_free(block);
}

extern "C" void *tvr_Malloc(unsigned long size) { return fli_alloc(size); }
extern "C" void tvr_Free(void *block) { fli_free(block); }
extern "C" void *tvr_Realloc(void *block, unsigned long size) { return fli_realloc(block, size); }

// What ending a hosted run asks of the kernel program: telling the shell
// that the kernel quits, then closing the shell's link and the transcript
// (absent outside the program: nothing is open).
static void nothing_to_close(void) {}
void (*fli_tell_shell_quit)(void) = nothing_to_close;
void (*fli_close_program_outputs)(void) = nothing_to_close;

extern "C" void tvr_ShutDown(void)
{
    cb_list_call(&cb_quit);
    fli_tell_shell_quit();
    kernel_reset_for_restart(1);
    fli_close_program_outputs();
}
