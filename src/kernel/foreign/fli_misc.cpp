// Time, messages and memory for foreign code, and the end of a hosted run.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/transcript_output.h"
#include "kernel/core/kernel_run.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/core/wheel_state.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

extern "C" int tvr_Now(void);
static int tvr_Now_body(void) { return (int)now.lo; }
extern "C" int tvr_NowUpper(void);
static int tvr_NowUpper_body(void) { return now.hi; }
extern "C" int tvr_Delta(void);
static int tvr_Delta_body(void) { return (int)delta_count; }

extern "C" void tvr_PrintMessage(const char *message);
static void tvr_PrintMessage_body(const char *message)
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
    if (fli_trace_on) {
        // Traced as the text it printed, so that a replay prints the same.
        fli_trace_enter_run("tvr_PrintFormatted");
        fli_trace_arg_string("%s", 1);
        fli_trace_arg_string(buffer, 1);
        fli_trace_args_done();
    }
    transcript_printf("%s", buffer);
    if (fli_trace_on)
        fli_trace_exit_run();
}

extern "C" void tvr_TarokFree(void *block);
static void tvr_TarokFree_body(void *block)
{
    if (block)
        heap_free(block);
}

extern "C" void * tvr_Malloc(unsigned long size);
static void * tvr_Malloc_body(unsigned long size) { return fli_alloc(size); }
extern "C" void tvr_Free(void *block);
static void tvr_Free_body(void *block) { fli_free(block); }
extern "C" void * tvr_Realloc(void *block, unsigned long size);
static void * tvr_Realloc_body(void *block, unsigned long size) { return fli_realloc(block, size); }

// What ending a hosted run asks of the kernel program: telling the shell
// that the kernel quits, then closing the shell's link and the transcript
// (absent outside the program: nothing is open).
static void nothing_to_close(void) {}
static void nothing_to_tell(const char *) {}
void (*fli_tell_shell_quit)(const char *request) = nothing_to_tell;
void (*fli_close_program_outputs)(void) = nothing_to_close;

extern "C" void tvr_ShutDown(void);
static void tvr_ShutDown_body(void)
{
    cb_list_call(&cb_quit);
    fli_tell_shell_quit("UIQuit wait");
    kernel_reset_for_restart(1);
    fli_close_program_outputs();
}

// ------------------------------------------------------ traced entries

extern "C" int tvr_Now(void)
{
    if (!fli_trace_on)
        return tvr_Now_body();
    fli_trace_enter_class("tvr_Now", TC_RUN);
    fli_trace_args_done();
    int r = tvr_Now_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_NowUpper(void)
{
    if (!fli_trace_on)
        return tvr_NowUpper_body();
    fli_trace_enter_class("tvr_NowUpper", TC_RUN);
    fli_trace_args_done();
    int r = tvr_NowUpper_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_Delta(void)
{
    if (!fli_trace_on)
        return tvr_Delta_body();
    fli_trace_enter_class("tvr_Delta", TC_RUN);
    fli_trace_args_done();
    int r = tvr_Delta_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" void tvr_PrintMessage(const char *message)
{
    if (!fli_trace_on)
        return tvr_PrintMessage_body(message);
    fli_trace_enter_class("tvr_PrintMessage", TC_RUN);
    fli_trace_arg_string(message, 1);
    fli_trace_args_done();
    tvr_PrintMessage_body(message);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_TarokFree(void *block)
{
    if (!fli_trace_on)
        return tvr_TarokFree_body(block);
    fli_trace_enter_class("tvr_TarokFree", TC_PLAIN);
    // The block is the traced process's: the replay passes none (it frees
    // nothing, and a resize allocates afresh).
    fli_trace_arg_address((const void *)block, 1);
    fli_trace_args_done();
    tvr_TarokFree_body(block);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" void * tvr_Malloc(unsigned long size)
{
    if (!fli_trace_on)
        return tvr_Malloc_body(size);
    fli_trace_enter_class("tvr_Malloc", TC_PLAIN);
    fli_trace_arg_long((long)size);
    fli_trace_args_done();
    void * r = tvr_Malloc_body(size);
    fli_trace_return_address((const void *)r, "void *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_Free(void *block)
{
    if (!fli_trace_on)
        return tvr_Free_body(block);
    fli_trace_enter_class("tvr_Free", TC_PLAIN);
    // The block is the traced process's: the replay passes none (it frees
    // nothing, and a resize allocates afresh).
    fli_trace_arg_address((const void *)block, 1);
    fli_trace_args_done();
    tvr_Free_body(block);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" void * tvr_Realloc(void *block, unsigned long size)
{
    if (!fli_trace_on)
        return tvr_Realloc_body(block, size);
    fli_trace_enter_class("tvr_Realloc", TC_PLAIN);
    // The block is the traced process's: the replay passes none (it frees
    // nothing, and a resize allocates afresh).
    fli_trace_arg_address((const void *)block, 1);
    fli_trace_arg_long((long)size);
    fli_trace_args_done();
    void * r = tvr_Realloc_body(block, size);
    fli_trace_return_address((const void *)r, "void *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_ShutDown(void)
{
    if (!fli_trace_on)
        return tvr_ShutDown_body();
    fli_trace_enter_class("tvr_ShutDown", TC_PLAIN);
    fli_trace_args_done();
    tvr_ShutDown_body();
    fli_trace_exit_class(TC_PLAIN);
}
