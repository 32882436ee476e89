#include "kernel/load/startup/transcript.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

FILE *transcript_stream = nullptr;

static int   collecting = 0;
static char *collected = nullptr;
static int   collected_length = 0;
static int   collected_room = 0;

FILE *transcript_out()
{
    return transcript_stream ? transcript_stream : stdout;
}

static void collect(const char *text, int length)
{
    if (!collecting || length <= 0)
        return;
    if (collected_length + length + 1 > collected_room) {
        int room = collected_room ? collected_room : 1024;
        while (collected_length + length + 1 > room)
            room *= 2;
        char *grown = static_cast<char *>(realloc(collected, room));
        if (!grown)
            return;   // the collection is a courtesy copy; the text itself was written
        collected = grown;
        collected_room = room;
    }
    memcpy(collected + collected_length, text, length);
    collected_length += length;
    collected[collected_length] = 0;
}

void transcript_write(const char *text, int length)
{
    if (length <= 0)
        return;
    fwrite(text, 1, length, transcript_out());
    collect(text, length);
}

int transcript_printf(const char *fmt, ...)
{
    char small[1024];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0)
        return n;
    if (n < (int)sizeof small) {
        transcript_write(small, n);
    } else {
        char *big = static_cast<char *>(malloc(n + 1));
        if (!big)
            return -1;
        va_start(ap, fmt);
        vsnprintf(big, n + 1, fmt, ap);
        va_end(ap);
        transcript_write(big, n);
        free(big);
    }
    fflush(transcript_out());
    return n;
}

void transcript_flush()
{
    fflush(transcript_out());
}

void transcript_collect_start()
{
    collecting = 1;
}

const char *transcript_collected(int *length)
{
    *length = collected_length;
    return collected ? collected : "";
}

void transcript_collect_stop()
{
    collecting = 0;
    free(collected);
    collected = nullptr;
    collected_length = collected_room = 0;
}
