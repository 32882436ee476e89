// The VCD writer's use of the acc routines: what an object is, its value,
// its value-change link and the dump task's arguments.
#include "kernel/foreign/acc_vcd.h"

#include <cstring>

#include "kernel/commands/vcd_writer.h"
#include "kernel/foreign/include/acc_user.h"

// Returns the object's acc type, or 0 when it cannot be dumped, which includes a register or net
// whose size is not positive. Reals get width 0; reals and named events leave msb and lsb as the
// caller set them.
static int describe(void *object, int32_t *width, int32_t *msb, int32_t *lsb)
{
    handle h = (handle)object;
    int type = acc_fetch_type(h);
    PLI_INT32 m = 0, l = 0;
    switch (type) {
    case accRegister:
    case accNet:
        *width = acc_fetch_size(h);
        // The declared range is asked for only above one bit. A single bit, or a range that cannot
        // be fetched, is numbered width - 1 down to 0.
        if (*width > 1 && acc_fetch_range(h, &m, &l)) {
            *msb = m;
            *lsb = l;
        } else {
            *msb = *width - 1;
            *lsb = 0;
        }
        return *width > 0 ? type : 0;
    case accIntegerVar:
    case accTimeVar:
        *width = type == accIntegerVar ? 32 : 64;
        *msb = *width - 1;
        *lsb = 0;
        return type;
    case accRealVar:
        *width = 0;
        return type;
    case accNamedEvent:
        *width = 1;
        return type;
    case accParameter:
        if (acc_fetch_paramtype(h) == accRealParam) {
            *width = 0;
        } else {
            *width = 32;
            *msb = 31;
            *lsb = 0;
        }
        return type;
    default:
        return 0;
    }
}

static void value(void *object, char *bits, int32_t width, double *real)
{
    handle h = (handle)object;
    // A null bits selects the real path, which writes only *real; otherwise only bits is filled,
    // with exactly width characters and no terminator.
    if (!bits) {
        if (acc_fetch_type(h) == accParameter) {
            *real = acc_fetch_paramval(h);
            return;
        }
        s_acc_value v;
        memset(&v, 0, sizeof v);
        v.format = accRealVal;
        acc_fetch_value(h, (PLI_BYTE8 *)"%%", &v);
        *real = v.value.real;
        return;
    }
    const char *text = acc_fetch_value(h, (PLI_BYTE8 *)"%b", nullptr);
    size_t n = text ? strlen(text) : 0;
    // Right-aligned: a shorter text is the low bits, extended with zeros.
    for (int32_t i = 0; i < width; i++) {
        // With width 4 and text "10", i = 0 and 1 lie beyond the text and give '0', while i = 2
        // and 3 take '1' and '0'. A longer text loses its leading digits, and no text at all gives
        // x throughout.
        size_t from_right = (size_t)(width - 1 - i);
        char c = from_right < n ? text[n - 1 - from_right] : (text ? '0' : 'x');
        c = (char)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        bits[i] = c == '0' || c == '1' || c == 'z' ? c : c == 'x' ? 'x' : 'x';
    }
}

static PLI_INT32 consumer(p_vc_record record)
{
    vcd_acc_event((vcd_item *)record->user_data);
    return 0;
}

static int link(void *object, vcd_item *item, std::string &message)
{
    acc_vcl_add((handle)object, consumer, (PLI_BYTE8 *)item, vcl_verilog_logic);
    // The add's outcome is read from acc_error_flag, so the flag must be tested before
    // acc_fetch_fullname, another acc routine, is called.
    if (acc_error_flag) {
        message = std::string("acc_vcl_add: cannot follow ") + (acc_fetch_fullname((handle)object) ?: "an object");
        return 1;
    }
    return 0;
}

static void *tfarg(int n) { return acc_handle_tfarg(n); }

void acc_vcd_bind(void) { vcd_acc_hooks = vcd_acc_hooks_t{describe, value, link, tfarg}; }
