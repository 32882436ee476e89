/*
 * Text goes out through a table of three replaceable routines; until another layer swaps them, it
 * lands on transcript_stream, or on standard output while that is null.
 */
#include "kernel/load/startup/transcript.h"

FILE *transcript_stream = nullptr;

FILE *transcript_out()
{
    return transcript_stream ? transcript_stream : stdout;
}

// Flushes after each message, so the text has left the buffer before the caller goes on;
// plain_write leaves that to plain_flush.
static int plain_vprintf(const char *fmt, va_list ap)
{
    int n = vfprintf(transcript_out(), fmt, ap);
    fflush(transcript_out());
    return n;
}

static void plain_write(const char *text, int length)
{
    if (length > 0)
        fwrite(text, 1, length, transcript_out());
}

static void plain_flush(void)
{
    fflush(transcript_out());
}

transcript_hooks_t transcript_hooks = {plain_vprintf, plain_write, plain_flush};

void transcript_hooks_reset(void)
{
    transcript_hooks = {plain_vprintf, plain_write, plain_flush};
}

int transcript_printf(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = transcript_hooks.vprintf(fmt, ap);
    va_end(ap);
    return n;
}

void transcript_write(const char *text, int length)
{
    transcript_hooks.write(text, length);
}

void transcript_flush()
{
    transcript_hooks.flush();
}
