#include "kernel/core/assert_msg.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/core_message.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "shared/text/time_values.h"

int ignore_assert[4] = {0, 0, 0, 0};
int break_severity = SEV_FAILURE;
int delays_truncated = 0;
int range_check_active = 0;
int value_format_guard = 0;
int loading_flag = 0;
int64_t time_tick_val_result = 0;

static char assert_format[ASSERT_FORMAT_SIZE];
static int assert_format_read = 0;

// ----------------------------------------------------------- default hooks

static void default_write_assert(const char *text, int length)
{
    (void)length;
    core_printf("%s", text);
}
static const char *no_text(void) { return nullptr; }
static void nothing(void) {}
// A native process runs while proc_desc is set (Verilog threads are not
// there yet); foreign code while its flag is.
static int native_running(void) { return proc_desc != nullptr; }
static int foreign_code_running(void) { return in_foreign_code; }

report_hooks_t report_hooks;

void report_hooks_reset(void)
{
    report_hooks.write_assert = default_write_assert;
    report_hooks.assertion_format_value = no_text;
    report_hooks.process_running = native_running;
    report_hooks.native_vhdl_running = native_running;
    report_hooks.process_scope_name = no_text;
    report_hooks.thread_scope_name = no_text;
    report_hooks.resolving_signal_name = no_text;
    report_hooks.elab_region_name = no_text;
    report_hooks.in_foreign_code = foreign_code_running;
    report_hooks.plant_step_patch = nothing;
    report_hooks.queue_stop_process = queue_stop_process;
    assert_format_read = 0;
}

namespace {
struct hooks_init {
    hooks_init() { report_hooks_reset(); }
} hooks_init_once;
}

// ------------------------------------------------------------------ format

void assert_format_load(const char *value)
{
    if (!value)
        value = DEFAULT_ASSERTION_FORMAT;
    size_t n = strlen(value);
    if (n >= 2 && value[0] == '"' && value[n - 1] == '"') {
        value++;
        n -= 2;
    }
    if (n >= sizeof assert_format)
        n = sizeof assert_format - 1;
    memcpy(assert_format, value, n);
    assert_format[n] = '\0';
    assert_format_read = 1;
}

const char *assert_format_current(void)
{
    if (!assert_format_read)
        assert_format_load(report_hooks.assertion_format_value());
    return assert_format;
}

// Appends text to out at *pos, cutting at the end of the buffer.
static void put_text(char *out, int size, int *pos, const char *text)
{
    while (*text && *pos < size - 1)
        out[(*pos)++] = *text++;
}

static void put_char(char *out, int size, int *pos, char c)
{
    if (*pos < size - 1)
        out[(*pos)++] = c;
}

char *expand_assertion_format(char *out, int out_size, const char *format,
                              const char *severity_text, const char *report_text,
                              const char *time_text, uint32_t delta,
                              const char *location_text)
{
    int pos = 0;
    if (out_size <= 0)
        return out;
    for (const char *p = format; *p; p++) {
        if (*p == '%') {
            char d = p[1];
            if (!d) {
                put_char(out, out_size, &pos, '#');
                break;
            }
            p++;
            switch (d) {
            case 'S': put_text(out, out_size, &pos, severity_text); break;
            case 'R': put_text(out, out_size, &pos, report_text); break;
            case 'T': put_text(out, out_size, &pos, time_text); break;
            case 'D': {
                char num[16];
                snprintf(num, sizeof num, "%lu", (unsigned long)delta);
                put_text(out, out_size, &pos, num);
                break;
            }
            case 'I': put_text(out, out_size, &pos, location_text ? location_text : ""); break;
            case '%': put_char(out, out_size, &pos, '%'); break;
            default:
                put_char(out, out_size, &pos, '#');
                put_char(out, out_size, &pos, d);
                break;
            }
        } else if (*p == '\\') {
            // The format comes from the initialisation file, where escapes
            // are stored as two characters: they are interpreted here.
            char e = p[1];
            if (!e) {
                put_char(out, out_size, &pos, '\\');
                break;
            }
            p++;
            if (e >= '0' && e <= '9') {
                int octal = e == '0';
                unsigned code = 0;
                const char *q = p;
                while (octal ? (*q >= '0' && *q <= '7') : (*q >= '0' && *q <= '9')) {
                    code = code * (octal ? 8 : 10) + (unsigned)(*q - '0');
                    q++;
                }
                p = q - 1;
                put_char(out, out_size, &pos, (char)code);
                continue;
            }
            switch (e) {
            case 'n': put_char(out, out_size, &pos, '\n'); break;
            case 'r': put_char(out, out_size, &pos, '\r'); break;
            case 't': put_char(out, out_size, &pos, '\t'); break;
            default: put_char(out, out_size, &pos, e); break;
            }
        } else {
            put_char(out, out_size, &pos, *p);
        }
    }
    out[pos] = '\0';
    return out;
}

// ------------------------------------------------------------- the report

// "  Instance: " and similar, with the name cut so the whole stays within
// the room the location text has.
static void build_location(char *buf, const char *prefix, const char *name)
{
    size_t n = strlen(prefix);
    memcpy(buf, prefix, n + 1);
    int room = ASSERT_LOCATION_NAME_ROOM - (int)n;
    size_t len = strlen(name);
    if ((int)len <= room - 1) {
        memcpy(buf + n, name, len + 1);
    } else {
        memcpy(buf + n, name, (size_t)(room - 4));
        memcpy(buf + n + room - 4, "...", 4);
    }
}

static void assert_msg_in(int severity, const char *text, int whole);

void assert_msg(int severity, const char *text) { assert_msg_in(severity, text, 0); }

void assert_msg_whole(int severity, const char *text) { assert_msg_in(severity, text, 1); }

static void assert_msg_in(int severity, const char *text, int whole)
{
    if (!report_hooks.process_running() && value_format_guard)
        fail_guard_raise(FAIL_FORMAT_ABANDONED);

    const char *format = assert_format_current();
    const char *sev_text;
    if (severity >= SEV_NOTE && severity <= SEV_FAILURE) {
        if (ignore_assert[severity])
            return;
        sev_text = severity_name(severity);
    } else if (severity == SEV_FATAL) {
        sev_text = "Fatal";
    } else {
        sev_text = "UNKNOWN";
    }
    if (!text)
        text = "Assertion violation.";

    char location[ASSERT_LOCATION_SIZE];
    location[0] = '\0';
    const char *name;
    if ((name = report_hooks.process_scope_name()))
        build_location(location, "  Instance: ", name);
    else if ((name = report_hooks.thread_scope_name()))
        build_location(location, "  Instance: ", name);
    else if ((name = report_hooks.resolving_signal_name()))
        build_location(location, "  Signal: ", name);
    else if ((name = report_hooks.elab_region_name()))
        build_location(location, "  Region: ", name);

    // Before time zero (initialisation) the report shows time 0.
    tvrTime64T t = now.hi < 0 ? tvrTime64T{0, 0} : now;
    const char *time_text = time_to_string(t, TIME_FMT_LARGEST_UNIT);

    char message[ASSERT_MESSAGE_SIZE];
    // A report asked for whole gets a buffer of its own when the text
    // would not fit the message buffer.
    size_t need = whole ? strlen(text) + strlen(format) + strlen(time_text) + strlen(location) + 64 : 0;
    char *out = need > sizeof message ? (char *)malloc(need) : message;
    int out_size = out == message ? (int)sizeof message : (int)need;
    expand_assertion_format(out, out_size, format, sev_text, text, time_text, delta_count, location);
    report_hooks.write_assert(out, (int)strlen(out));
    if (out != message)
        free(out);

    if (severity == SEV_FATAL && !range_check_active) {
        if (loading_flag) {
            // The guard's jump takes the frames with it: the point in the
            // unit's code is kept for the fatal-error line. One byte back
            // from the return address lies inside the call itself.
            uint8_t *ret = (uint8_t *)live_unit_code_address();
            abandoned_code_address = ret ? ret - 1 : nullptr;
            fail_guard_raise(FAIL_FATAL);
        }
        // A direct call: the suspension repeats the five-byte call when the
        // process is resumed, so the process stops here again each time.
        if (report_hooks.native_vhdl_running())
            suspend_with_status_6();
    }
    if (!report_hooks.in_foreign_code() && severity >= break_severity)
        request_stop();
}

int rt_report(int severity, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    const char *report = nullptr;
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        format_bounded(text, sizeof text, fmt, ap);
        va_end(ap);
        report = text;
    }
    assert_msg(severity, report);
    return 0;
}

void request_stop(void)
{
    if (report_hooks.process_running() && !report_hooks.in_foreign_code()) {
        report_hooks.plant_step_patch();
        return;
    }
    tarok_single_step = 1;
    // While a foreign call is active the stop process is not queued: the
    // step checks stop the run when the next process runs.
    if (!report_hooks.in_foreign_code())
        report_hooks.queue_stop_process(RUN_STOP_REQUESTED);
}

// ------------------------------------------------------- TIME'POS, 'VAL

int32_t time_tick_pos(uint32_t time_lo, int32_t time_hi)
{
    tvrTime64T t = {time_lo, time_hi};
    double product = (double)time64_value(t) * resolution_scale;
    double whole = product < 0 ? -__builtin_floor(-product) : __builtin_floor(product);
    if (!(whole >= -2147483647.0 && whole <= 2147483647.0)) {
        rt_report(SEV_FATAL, "time'pos(%s) cannot be represented as an integer.",
                  time_to_string(t, TIME_FMT_LARGEST_UNIT));
        return 0;
    }
    return (int32_t)whole;
}

int64_t time_tick_val(int32_t position)
{
    double q = (double)position / resolution_scale;
    int64_t ticks = (int64_t)q;   // truncated toward zero
    time_tick_val_result = ticks;
    if (ticks == 0 && position != 0) {
        rt_report(SEV_WARNING, "time'val(%ld) is less than the simulator resolution (%s) set by '-t'.",
                  (long)position, resolution_table[time_resolution].name);
        delays_truncated = 1;
    }
    return ticks;
}

uint32_t grab_scalar(const void *pointer, int size)
{
    if (size == 1)
        return *(const uint8_t *)pointer;
    if (size == 4)
        return *(const uint32_t *)pointer;
    rt_report(SEV_FATAL, "grab_scalar: unexpected size");
    return 0;
}
