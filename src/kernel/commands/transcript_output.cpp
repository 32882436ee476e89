#include "kernel/commands/transcript_output.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "kernel/commands/kernel_interp.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/elab/run_settings.h"

char *transcript_name = nullptr;
int   transcript_temporary = 0;
long  transcript_limit = 10240;
int   transcript_overflow = 0;
FILE *assert_stream = nullptr;

// ------------------------------------------------------------ hooks

// Without the kernel program there is no link to serve: the service is
// absent and reports no pending break.
static int service_absent(void)
{
    return 1;
}

output_hooks_t output_hooks = {service_absent};

void output_hooks_reset(void)
{
    output_hooks.kernel_service = service_absent;
}

// ------------------------------------------------------------ collection

// The collection is a dynamic string; a message of any length is kept
// whole (it is formatted into a buffer of its own size).
static Tcl_DString startup_buffer;
static int startup_buffer_ready = 0;
static int collecting = 0;

static void collect(const char *text, int length)
{
    if (!collecting || length <= 0)
        return;
    if (!startup_buffer_ready) {
        Tcl_DStringInit(&startup_buffer);
        startup_buffer_ready = 1;
    }
    Tcl_DStringAppend(&startup_buffer, text, length);
}

void transcript_collect_start(void)
{
    collecting = 1;
}

void transcript_collect_stop(void)
{
    collecting = 0;   // what was kept waits for transcript_flush_startup
}

const char *transcript_collected(int *length)
{
    *length = startup_buffer_ready ? Tcl_DStringLength(&startup_buffer) : 0;
    return startup_buffer_ready ? Tcl_DStringValue(&startup_buffer) : "";
}

void transcript_flush_startup(void)
{
    if (!startup_buffer_ready)
        return;
    fputs(Tcl_DStringValue(&startup_buffer), transcript_out());
    Tcl_DStringSetLength(&startup_buffer, 0);
    transcript_flush();
}

// ------------------------------------------------------------ writers

static void flush_checked(void)
{
    FILE *out = transcript_out();
    fflush(out);
    if (transcript_limit > 0 && transcript_name && ftell(out) > transcript_limit)
        transcript_overflow = 1;
}

// Formats into a buffer of the message's own length (malloc'd when the
// small one is too short); the caller frees *big.
static const char *format_message(char *small, int room, const char *fmt, va_list ap, char **big,
                                  int *length)
{
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(small, room, fmt, copy);
    va_end(copy);
    *big = nullptr;
    if (n < 0) {
        *length = 0;
        small[0] = 0;
        return small;
    }
    *length = n;
    if (n < room)
        return small;
    *big = static_cast<char *>(malloc((size_t)n + 1));
    if (!*big) {
        *length = room - 1;   // cut, within the buffer
        return small;
    }
    vsnprintf(*big, (size_t)n + 1, fmt, ap);
    return *big;
}

int transcript_vprintf(const char *fmt, va_list ap)
{
    char small[2000];
    char *big;
    int length;
    const char *text = format_message(small, sizeof small, fmt, ap, &big, &length);
    if (length > 0) {
        fwrite(text, 1, length, transcript_out());
        collect(text, length);
    }
    free(big);
    flush_checked();
    return output_hooks.kernel_service();
}

int transcript_printf_direct(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(transcript_out(), fmt, ap);
    va_end(ap);
    flush_checked();
    return output_hooks.kernel_service();
}

void result_printf(const char *fmt, ...)
{
    char small[2000];
    char *big;
    int length;
    va_list ap;
    va_start(ap, fmt);
    const char *text = format_message(small, sizeof small, fmt, ap, &big, &length);
    va_end(ap);
    if (kernel_interp) {
        if (*Tcl_GetStringResult(kernel_interp))
            Tcl_AppendResult(kernel_interp, "\n", (char *)nullptr);
        Tcl_Obj *result = Tcl_GetObjResult(kernel_interp);
        if (Tcl_IsShared(result)) {
            result = Tcl_DuplicateObj(result);
            Tcl_SetObjResult(kernel_interp, result);
        }
        Tcl_AppendToObj(result, text, length);
    } else {
        fwrite(text, 1, length, stderr);
    }
    free(big);
    output_hooks.kernel_service();
}

static void write_bytes(const char *text, int length)
{
    if (length > 0) {
        fwrite(text, 1, length, transcript_out());
        collect(text, length);
    }
    flush_checked();
    output_hooks.kernel_service();
}

void transcript_write_line(const char *text, int length)
{
    if (length > 0) {
        fwrite(text, 1, length, transcript_out());
        collect(text, length);
    }
    if (length <= 0 || text[length - 1] != '\n') {
        fputc('\n', transcript_out());
        collect("\n", 1);
    }
    flush_checked();
    output_hooks.kernel_service();
}

void transcript_write_assert(const char *text, int length)
{
    if (assert_stream) {
        if (length > 0)
            fwrite(text, 1, length, assert_stream);
        fflush(assert_stream);
    } else {
        if (length > 0) {
            fwrite(text, 1, length, transcript_out());
            collect(text, length);
        }
        flush_checked();
    }
    output_hooks.kernel_service();
}

void print_error_two_lines(const char *first, const char *second)
{
    transcript_printf("ERROR: %s\n", first);
    transcript_printf("       %s\n", second);
}

void transcript_limit_from_environment(void)
{
    const char *text = getenv("TVR_TF_LIMIT");
    if (!text) {
        transcript_limit = 10240;
        return;
    }
    long long kb = atoll(text);
    if (kb <= 0 || kb > LONG_MAX / 1024)
        transcript_limit = LONG_MAX;   // no limit, or one past the largest count
    else
        transcript_limit = (long)(kb * 1024);
}

FILE *kernel_fopen(const char *name, const char *mode)
{
    if (!name || !mode)
        return nullptr;
    FILE *f = nullptr;
    if (mode[0] == 'r') {
        int flags = strchr(mode, '+') ? O_RDWR : O_RDONLY;
        int fd = open(name, flags);
        if (fd < 0)
            return nullptr;
        f = fdopen(fd, mode);
        if (!f) {
            close(fd);
            return nullptr;
        }
    } else {
        f = fopen(name, mode);
        if (!f)
            return nullptr;
    }
    if (strchr(mode, '+') && run_settings.unbuffered_output)
        setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

int GetStdOutFileNm_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_SetResult(interp, (char *)(transcript_name ? transcript_name : ""), TCL_VOLATILE);
    return TCL_OK;
}

// ------------------------------------------------------------ installation

static int entry_vprintf(const char *fmt, va_list ap)
{
    return transcript_vprintf(fmt, ap);
}

static void entry_flush(void)
{
    flush_checked();
}

static void core_sink(const char *text)
{
    write_bytes(text, (int)strlen(text));
}

static void dispatcher_service(void)
{
    output_hooks.kernel_service();
}

void transcript_output_install(void)
{
    transcript_hooks.vprintf = entry_vprintf;
    transcript_hooks.write = write_bytes;
    transcript_hooks.flush = entry_flush;
    core_message_sink = core_sink;
    report_hooks.write_assert = transcript_write_assert;
    dispatch_hooks.kernel_service = dispatcher_service;
}
