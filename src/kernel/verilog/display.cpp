#include "kernel/verilog/display.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/base/pools.h"
#include "shared/vreg/vl_strength.h"

display_state_rec display_state = {};
time_format_rec time_format = {-1, 0, "", 20};

const char *const time_unit_names[18] = {
    "1fs", "10fs", "100fs", "1ps", "10ps", "100ps", "1ns", "10ns", "100ns",
    "1us", "10us", "100us", "1ms", "10ms", "100ms", "1s", "10s", "100s",
};

// ---------------------------------------------------------------------------
// The output text. It starts at DISPLAY_BUFFER_SIZE bytes and grows, so a
// long string or a wide binary value is printed whole.

static void text_reserve(size_t more)
{
    display_state_rec *d = &display_state;
    size_t need = d->length + more + 1;
    if (need <= d->capacity)
        return;
    size_t cap = d->capacity ? d->capacity : DISPLAY_BUFFER_SIZE;
    while (cap < need)
        cap *= 2;
    d->text = (char *)mem_realloc(d->text, cap);
    d->capacity = cap;
}

static void text_clear()
{
    text_reserve(0);
    display_state.length = 0;
    display_state.text[0] = '\0';
}

static void text_append(const char *s, size_t n)
{
    text_reserve(n);
    memcpy(display_state.text + display_state.length, s, n);
    display_state.length += n;
    display_state.text[display_state.length] = '\0';
}

static void text_puts(const char *s)
{
    text_append(s, strlen(s));
}

static void text_char(char c)
{
    text_append(&c, 1);
}

// printf into the text, grown to the length the format needs.
static void text_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void text_printf(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n <= 0)
        return;
    text_reserve((size_t)n);
    va_start(ap, fmt);
    vsnprintf(display_state.text + display_state.length, (size_t)n + 1, fmt, ap);
    va_end(ap);
    display_state.length += (size_t)n;
}

// ---------------------------------------------------------------------------
// Directives: "%", an optional "-", optional digits, an optional "." with
// digits, and a letter.

struct directive {
    int  length;        // characters from the "%" through the letter
    int  letter;        // 0 when the string ends first
    int  zero_width;    // the first digit is "0"
    int  width;         // -1 when not given; a huge one stays above every bound
    int  precision;     // -1 when not given
};

// A number of digits as a value, held at a ceiling above every bound so
// that a long run of digits cannot overflow it.
static int digits_value(const char **q)
{
    int v = 0;
    for (; isdigit((unsigned char)**q); (*q)++)
        if (v < 1000000)
            v = v * 10 + (**q - '0');
    return v;
}

static directive parse_directive(const char *p)
{
    directive d = {1, 0, 0, -1, -1};
    const char *q = p + 1;
    if (*q == '-')
        q++;
    if (*q == '0')
        d.zero_width = 1;
    if (isdigit((unsigned char)*q))
        d.width = digits_value(&q);
    if (*q == '.') {
        q++;
        d.precision = digits_value(&q);
    }
    d.letter = (unsigned char)*q;
    d.length = (int)(q - p) + (*q ? 1 : 0);
    return d;
}

// The real directives (e, f, g) are printed with their own width and
// precision: the width is held to the time directive's field width, the
// precision to the digits that tell every double apart (17); past them the
// directive is an argument error, so that no format can grow the text
// without end.
constexpr int REAL_WIDTH_MAX = 40;
constexpr int REAL_PRECISION_MAX = 17;

static bool real_directive_out_of_bounds(const directive &d)
{
    return d.width > REAL_WIDTH_MAX || d.precision > REAL_PRECISION_MAX;
}

// Shortens radix text for a zero-width directive: leading blanks go, a run
// of "0", "x" or "z" at the start becomes one, and a single leading "0"
// before a digit goes.
static const char *zero_width_text(const char *s)
{
    while (*s == ' ')
        s++;
    if (*s == '0' || *s == 'x' || *s == 'z') {
        while (s[1] == s[0])
            s++;
    }
    if (s[0] == '0' && isxdigit((unsigned char)s[1]))
        s++;
    return s;
}

static int highest_level(int set)
{
    int level = 0;
    for (int k = 0; k < 8; k++)
        if (set & (1 << k))
            level = k;
    return level;
}

// The strength byte of an argument: a scalar net's highest levels of its
// two sets with its value code; anything else the strong byte of bit 0.
static unsigned strength_byte(int n)
{
    int value = 3, s0 = 0, s1 = 0;
    if (systf_args.arg_strength(n, &value, &s0, &s1))
        return (unsigned)((value & 3) | (highest_level(s1) << 2) | (highest_level(s0) << 5));
    static const unsigned strong[4] = {216, 217, 2, 219};
    return strong[value & 3];
}

static int take_pvc(int n, int mask)
{
    return systf_args.arg_take_pvc(n, mask) != 0;
}

// Expands one format string, taking arguments after *index.
static void expand_format(const char *fmt, int *index, int count)
{
    for (const char *p = fmt; *p;) {
        if (*p != '%') {
            const char *q = strchr(p, '%');
            size_t n = q ? (size_t)(q - p) : strlen(p);
            text_append(p, n);
            p += n;
            continue;
        }
        directive d = parse_directive(p);
        int letter = d.letter;
        if (letter == '%') {
            text_char('%');
            p += d.length;
            continue;
        }
        if (letter == 'm' || letter == 'M') {
            text_puts(systf_args.scope_name());
            p += d.length;
            continue;
        }
        if (!strchr("bBoOdDhHxXcCeEfFgGsStTvV", letter) || letter == 0 ||
            (strchr("eEfFgG", letter) && real_directive_out_of_bounds(d))) {
            systf_arg_error(nullptr);
            display_state.failed = 1;
            return;
        }
        p += d.length;
        if (*index >= count)
            continue;       // no argument left: nothing to print
        int n = ++*index;
        display_state.arg_index = n;
        int type = systf_args.arg_type(n);
        switch (letter) {
        case 'b': case 'B': case 'o': case 'O': case 'd': case 'D':
        case 'h': case 'H': case 'x': case 'X': {
            if (type == TF_STRING) {
                text_puts(systf_args.arg_cstring(n));
                break;
            }
            if (type == TF_NULLPARAM)
                break;
            int radix = letter == 'x' ? 'h' : letter == 'X' ? 'H' : letter;
            const char *s = systf_args.arg_text(n, radix, 0);
            text_puts(d.zero_width ? zero_width_text(s) : s);
            display_state.changed |= take_pvc(n, PVC_VALUE);
            break;
        }
        case 'c': case 'C': {
            char c = (char)(systf_args.arg_int(n) & 0xff);
            if (c)
                text_char(c);
            display_state.changed |= take_pvc(n, PVC_VALUE);
            break;
        }
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': {
            // The directive itself as a printf format, written again from
            // its parts (leading zeros of the width do not count).
            char form[32];
            int k = snprintf(form, sizeof form, "%%%s%s", p[1 - d.length] == '-' ? "-" : "",
                             d.zero_width ? "0" : "");
            if (d.width >= 0)
                k += snprintf(form + k, sizeof form - (size_t)k, "%d", d.width);
            if (d.precision >= 0)
                k += snprintf(form + k, sizeof form - (size_t)k, ".%d", d.precision);
            snprintf(form + k, sizeof form - (size_t)k, "%c", letter);
            text_printf(form, systf_args.arg_real(n));
            display_state.changed |= take_pvc(n, PVC_VALUE);
            break;
        }
        case 's': case 'S':
            if (type == TF_STRING)
                text_puts(systf_args.arg_cstring(n));
            else if (type != TF_NULLPARAM) {
                text_puts(systf_args.arg_text(n, 'a', d.zero_width));
                display_state.changed |= take_pvc(n, PVC_VALUE);
            }
            break;
        case 't': case 'T': {
            int to = time_format.units < 0 ? systf_args.sim_precision() : time_format.units - 15;
            double v = vl_time_convert_hook(systf_args.arg_real(n), systf_args.time_unit(), to);
            int mark = (int)display_state.length;
            text_printf("%*.*f%s", time_format.width, time_format.precision, v, time_format.suffix);
            if (d.zero_width) {
                char *s = display_state.text + mark;
                size_t blanks = strspn(s, " ");
                memmove(s, s + blanks, strlen(s + blanks) + 1);
                display_state.length -= blanks;
            }
            display_state.changed |= take_pvc(n, PVC_VALUE);
            break;
        }
        case 'v': case 'V': {
            // Only a reg or a scalar net has a strength to show.
            int node = systf_args.arg_node_type(n);
            if (node != TF_NETSCALAR_NODE && node != TF_REG_NODE) {
                systf_arg_error(nullptr);
                display_state.failed = 1;
                return;
            }
            text_puts(vl_strength_to_string(strength_byte(n)));
            display_state.changed |= take_pvc(n, PVC_VALUE | PVC_STRENGTH);
            break;
        }
        }
    }
}

int systf_format_args(int first, int radix)
{
    text_clear();
    display_state.changed = 0;
    display_state.failed = 0;
    int count = systf_args.arg_count();
    for (int n = first; n <= count && !display_state.failed; n++) {
        display_state.arg_index = n;
        int type = systf_args.arg_type(n);
        if (type == TF_NULLPARAM) {
            text_char(' ');
        } else if (type == TF_STRING) {
            expand_format(systf_args.arg_cstring(n), &n, count);
        } else if (type == TF_READONLYREAL || type == TF_READWRITEREAL) {
            text_printf("%0.16g", systf_args.arg_real(n));
            display_state.changed |= take_pvc(n, PVC_VALUE);
        } else {
            text_puts(systf_args.arg_text(n, radix, 0));
            display_state.changed |= take_pvc(n, PVC_VALUE);
        }
    }
    return display_state.changed;
}

// ---------------------------------------------------------------------------
// The display check

static bool is_real_type(int t)
{
    return t == TF_READONLYREAL || t == TF_READWRITEREAL;
}

int display_check_args(int first)
{
    int count = systf_args.arg_count();
    for (int n = first; n <= count; n++) {
        int type = systf_args.arg_type(n);
        if (type != TF_STRING) {
            if (type == TF_NULLPARAM || type == TF_READONLY || type == TF_READWRITE || is_real_type(type))
                continue;
            return systf_arg_error(nullptr);
        }
        const char *fmt = systf_args.arg_cstring(n);
        for (const char *p = strchr(fmt, '%'); p; p = strchr(p, '%')) {
            directive d = parse_directive(p);
            p += d.length;
            int letter = tolower(d.letter);
            if (letter == '%' || letter == 'm')
                continue;
            if (!letter || !strchr("bcdhosxefgtv", letter) ||
                (strchr("efg", letter) && real_directive_out_of_bounds(d)))
                return systf_arg_error(nullptr);
            int a = ++n;
            int t = a <= count ? systf_args.arg_type(a) : TF_NULLPARAM;
            bool bad;
            if (strchr("bcdhosx", letter))
                bad = t == TF_NULLPARAM || is_real_type(t);
            else if (letter == 'v')
                bad = t == TF_NULLPARAM || t == TF_STRING || is_real_type(t) ||
                      ((t == TF_READONLY || t == TF_READWRITE) && systf_args.arg_width(a) > 1);
            else
                bad = t == TF_NULLPARAM;
            if (bad)
                return systf_arg_error(nullptr);
        }
    }
    return 0;
}

int display_checktf(int, int, int)
{
    return display_check_args(1);
}

int fdisplay_checktf(int, int, int)
{
    if (systf_args.arg_count() < 1)
        return systf_arg_error(nullptr);
    return display_check_args(2);
}

// ---------------------------------------------------------------------------
// The tasks

// Formats from argument 1 and prints to the transcript; with filter set,
// only when some argument changed.
static void display_print(int radix, bool newline, bool filter)
{
    display_state.monitor_filter = filter;
    int changed = systf_format_args(1, radix);
    display_state.monitor_filter = 0;
    if (display_state.failed || (filter && !changed))
        return;
    if (newline)
        text_char('\n');
    systf_args.transcript(display_state.text);
}

int systf_display(int data, int reason, int)
{
    if (reason == REASON_CALLTF)
        display_print(data, true, false);
    return 0;
}

int systf_write(int data, int reason, int)
{
    if (reason == REASON_CALLTF)
        display_print(data, false, false);
    return 0;
}

int systf_strobe(int data, int reason, int)
{
    if (reason == REASON_CALLTF)
        systf_args.rosynchronize(systf_args.current_instance());
    else if (reason == REASON_ROSYNCH)
        display_print(data, true, false);
    return 0;
}

static void monitor_switch_on(void *inst)
{
    systf_args.asynch_on(inst);
    systf_args.rosynchronize(inst);
    systf_args.set_workarea(inst, 1);
}

int systf_monitor(int data, int reason, int)
{
    void *inst = systf_args.current_instance();
    if (reason == REASON_CALLTF) {
        if (display_state.monitor && display_state.monitor != inst)
            systf_args.asynch_off(display_state.monitor);
        display_state.monitor = inst;
        monitor_switch_on(inst);
    } else if (reason == REASON_PARAMVC) {
        systf_args.rosynchronize(inst);
    } else if (reason == REASON_ROSYNCH && inst == display_state.monitor) {
        if (systf_args.get_workarea(inst)) {
            systf_args.set_workarea(inst, 0);
            display_print(data, true, false);
        } else {
            display_print(data, true, true);
        }
    }
    return 0;
}

void display_add_fmonitor(void *inst)
{
    display_state_rec *d = &display_state;
    for (int i = 0; i < d->fmonitor_count; i++)
        if (d->fmonitors[i] == inst)
            return;
    if (d->fmonitor_count == d->fmonitor_room) {
        d->fmonitor_room = d->fmonitor_room ? 2 * d->fmonitor_room : 8;
        d->fmonitors = (void **)mem_realloc(d->fmonitors, sizeof(void *) * (size_t)d->fmonitor_room);
    }
    d->fmonitors[d->fmonitor_count++] = inst;
}

int systf_monitoron(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return 0;
    if (display_state.monitor)
        monitor_switch_on(display_state.monitor);
    for (int i = 0; i < display_state.fmonitor_count; i++)
        monitor_switch_on(display_state.fmonitors[i]);
    return 0;
}

int systf_monitoroff(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return 0;
    if (display_state.monitor)
        systf_args.asynch_off(display_state.monitor);
    for (int i = 0; i < display_state.fmonitor_count; i++)
        systf_args.asynch_off(display_state.fmonitors[i]);
    return 0;
}

static void set_suffix(const char *s)
{
    if (time_format.suffix && time_format.suffix[0])
        mem_free((void *)time_format.suffix);
    time_format.suffix = s[0] ? mem_strdup(s) : "";
}

static int clamp0(int v)
{
    return v < 0 ? 0 : v;
}

int systf_timeformat(int, int reason, int)
{
    int count = systf_args.arg_count();
    if (count > 4)
        return systf_arg_error(nullptr);
    if (reason != REASON_CALLTF)
        return 0;
    if (count >= 1 && systf_args.arg_type(1) != TF_NULLPARAM) {
        int32_t u = systf_args.arg_int(1);
        if (u > 0 || u < -15)
            return systf_arg_error("units_number must be between 0 and -15");
        time_format.units = u + 15;
    }
    if (count >= 2 && systf_args.arg_type(2) != TF_NULLPARAM) {
        int32_t p = systf_args.arg_int(2);
        if (p < 0 || p > 15)
            return systf_arg_error("precision_number must be between 0 and 15");
        time_format.precision = p;
    }
    if (count >= 3 && systf_args.arg_type(3) != TF_NULLPARAM) {
        if (systf_args.arg_type(3) != TF_STRING)
            return systf_arg_error("invalid suffix_string argument");
        const char *s = systf_args.arg_cstring(3);
        if (count == 3)
            time_format.width = clamp0(time_format.width + (int)strlen(time_format.suffix) - (int)strlen(s));
        set_suffix(s);
    }
    if (count >= 4 && systf_args.arg_type(4) != TF_NULLPARAM) {
        int32_t w = systf_args.arg_int(4);
        if (w < 0 || w > 40)
            return systf_arg_error("field_width must be between 0 and 40");
        time_format.width = clamp0(w - (int)strlen(time_format.suffix));
    }
    return 0;
}

static const char *unit_name(int exponent)
{
    int i = exponent + 15;
    return i >= 0 && i < 18 ? time_unit_names[i] : "?";
}

int systf_printtimescale(int, int reason, int)
{
    int count = systf_args.arg_count();
    if (count > 1)
        return systf_arg_error(nullptr);
    const char *name = "";
    int unit = SYSTF_TIMESCALE_NOT_SET, precision = SYSTF_TIMESCALE_NOT_SET;
    if (!systf_args.module_timescale(count, &name, &unit, &precision))
        return systf_arg_error("argument is not a module instance");
    if (reason != REASON_CALLTF)
        return 0;
    // What the module does not set is the simulator's precision.
    int sim = systf_args.sim_precision();
    if (unit == SYSTF_TIMESCALE_NOT_SET)
        unit = sim;
    if (precision == SYSTF_TIMESCALE_NOT_SET)
        precision = sim;
    text_clear();
    text_printf("Time scale of (%s) is  %s /  %s\n", name, unit_name(unit), unit_name(precision));
    systf_args.transcript(display_state.text);
    return 0;
}

void display_restart_reset()
{
    time_format.units = -1;
    time_format.precision = 0;
    set_suffix("");
    time_format.width = 20;
    display_state.monitor = nullptr;
    display_state.fmonitor_count = 0;
    display_state.monitor_filter = 0;
}
