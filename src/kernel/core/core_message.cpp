#include "kernel/core/core_message.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

core_message_sink_fn core_message_sink = nullptr;

int core_printf(const char *fmt, ...)
{
    char small[1024];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0)
        return n;
    char *text = small;
    if ((size_t)n >= sizeof small) {
        text = (char *)malloc((size_t)n + 1);
        if (!text)
            return -1;
        va_start(ap, fmt);
        vsnprintf(text, (size_t)n + 1, fmt, ap);
        va_end(ap);
    }
    if (core_message_sink) {
        core_message_sink(text);
    } else {
        fputs(text, stdout);
        fflush(stdout);
    }
    if (text != small)
        free(text);
    return n;
}
