// User PLI objects: loading them, registering their task cells, and the tf
// routines they call, on the instance records of the system task layer.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/commands/vcd_writer.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/foreign/dl_libs.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_time.h"
#include "platform/dynamic_library.h"
#include "shared/base/messages.h"
// The user header last: its constants are macros of the kernel's names.
#include "kernel/foreign/include/veriuser.h"

static_assert(sizeof(s_tfcell) == 56, "the cell layout of the 32-bit interface");

extern "C" int acc_error_flag;

// A refused call of a tf routine: the message as a tf_error, and the acc
// error flag set.
static void refuse(const char *routine, const char *argument, const char *what)
{
    char text[160];
    snprintf(text, sizeof text, "PLI function '%s': %s '%s'%s", routine,
             what ? "invalid value for argument" : "argument", argument, what ? "" : " is NULL");
    acc_error_flag = 1;
    systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
}

// ---------------------------------------------------------------------------
// Registration.

static systf_routine aligned(p_tffn routine)
{
    return reinterpret_cast<systf_routine>(fli_aligned_entry(reinterpret_cast<void *>(routine)));
}

// The object whose entry point runs, for messages.
static const char *loading_object;

static void register_cell(p_tfcell cell)
{
    if (!cell)
        return;
    if (!cell->tfname) {
        vl_elab_warning("A task without a name in PLI object file \"%s\" is not registered.",
                        loading_object ? loading_object : "");
        return;
    }
    int kind = SYSTF_TASK, function_type = SYSTF_FN_NONE;
    if (cell->type == userfunction) {
        kind = SYSTF_FUNCTION;
        function_type = SYSTF_FN_SIZED;
    } else if (cell->type == userrealfunction) {
        kind = SYSTF_FUNCTION;
        function_type = SYSTF_FN_REAL;
    }
    // User code is called on a stack aligned as its compiler expects.
    systf_table_add(aligned(cell->calltf), aligned(cell->checktf), aligned(cell->sizetf), aligned(cell->misctf),
                    cell->tfname, cell->data, kind, function_type, SYSTF_STYLE_TF, 0);
}

extern "C" __attribute__((visibility("protected"))) void tvr_RegisterUserTF(p_tfcell cell) { register_cell(cell); }

// ---------------------------------------------------------------------------
// Loading.

static void load_entry_points(void *handle, const char *name);

static void load_object(const char *name)
{
    fli_init_once();
    char found[4096];
    const char *path = fli_find_object_file(name, found, sizeof found) == 1 ? found : name;
    void *handle = dl_load_library(path);
    if (!handle) {
        vl_elab_warning("Failed to load PLI object file \"%s\".", name);
        return;
    }
    loading_object = name;
    load_entry_points(handle, name);
    loading_object = nullptr;
}

static void load_entry_points(void *handle, const char *name)
{
    // Entry points of this object alone, not of the objects loaded before.
    if (void *init = plat_dl_symbol(handle, "init_usertfs")) {
        fli_call_out1(reinterpret_cast<void (*)(void *)>(init), nullptr);
        return;
    }
    if (void *table = plat_dl_symbol(handle, "veriusertfs")) {
        for (p_tfcell c = static_cast<p_tfcell>(table); c->type != 0; c++)
            register_cell(c);
        return;
    }
    if (void *routines = plat_dl_symbol(handle, "vlog_startup_routines")) {
        for (void **r = static_cast<void **>(routines); *r; r++)
            fli_call_out1(reinterpret_cast<void (*)(void *)>(*r), nullptr);
        return;
    }
    vl_elab_warning("Failed to find 'init_usertfs' function or 'veriusertfs' array or 'vlog_startup_routines' "
                    "array in PLI object file \"%s\".",
                    name);
}

// ---------------------------------------------------------------------------
// The tf routines: the current call's arguments and services.

// The routines are exported and also call one another: bound within the
// kernel (protected), so that the shared kernel needs no text relocation.
#pragma GCC visibility push(protected)
extern "C" {

PLI_INT32 tf_nump(void) { return systf_args.arg_count(); }

PLI_INT32 tf_typep(PLI_INT32 n) { return systf_args.arg_type(n); }

PLI_INT32 tf_sizep(PLI_INT32 n) { return systf_args.arg_width(n); }

PLI_INT32 tf_getp(PLI_INT32 n)
{
    if (systf_args.arg_type(n) == TF_READONLYREAL || systf_args.arg_type(n) == TF_READWRITEREAL)
        return (PLI_INT32)systf_args.arg_real(n);
    return systf_args.arg_int(n);
}

double tf_getrealp(PLI_INT32 n) { return systf_args.arg_real(n); }

char *tf_getcstringp(PLI_INT32 n) { return const_cast<char *>(systf_args.arg_cstring(n)); }

char *tf_strgetp(PLI_INT32 n, PLI_BYTE8 format)
{
    if (systf_args.arg_type(n) == TF_NULLPARAM)
        return nullptr;
    int letter = format == 'x' || format == 'X' ? 'h' : format;
    return const_cast<char *>(systf_args.arg_text(n, letter, 1));
}

PLI_INT32 tf_putp(PLI_INT32 n, PLI_INT32 value)
{
    systf_args.put_int(n, value);
    return 0;
}

PLI_INT32 tf_putrealp(PLI_INT32 n, double value)
{
    systf_args.put_real(n, value);
    return 0;
}

PLI_INT32 tf_putlongp(PLI_INT32 n, PLI_INT32 low, PLI_INT32 high)
{
    systf_args.put_long(n, (int64_t)(((uint64_t)(uint32_t)high << 32) | (uint32_t)low));
    return 0;
}

PLI_INT32 tf_propagatep(PLI_INT32 n)
{
    systf_args.propagate(n);
    return 0;
}

// The value-change flags of the current call's arguments: n = -1 takes
// every argument.
static systf_instance_rec *flag_instance(PLI_INT32 n, const char *routine)
{
    systf_instance_rec *i = systf_state.current;
    if (!i)
        return nullptr;
    if (n < -1 || n > i->arg_count) {
        refuse(routine, "nparam", "invalid");
        return nullptr;
    }
    return i;
}

static PLI_INT32 take_flags(PLI_INT32 n, int clear, const char *routine)
{
    systf_instance_rec *i = flag_instance(n, routine);
    if (!i)
        return 0;
    int any = 0;
    for (int k = n < 0 ? 1 : n; k <= (n < 0 ? i->arg_count : n); k++) {
        systf_arg_rec *a = &i->args[k];
        a->saved_pvc = a->pvc;
        any |= a->pvc != 0;
        if (clear)
            a->pvc = 0;
    }
    return any;
}

PLI_INT32 tf_copypvc_flag(PLI_INT32 n) { return take_flags(n, 0, "tf_copypvc_flag"); }

PLI_INT32 tf_movepvc_flag(PLI_INT32 n) { return take_flags(n, 1, "tf_movepvc_flag"); }

PLI_INT32 tf_testpvc_flag(PLI_INT32 n)
{
    systf_instance_rec *i = flag_instance(n, "tf_testpvc_flag");
    if (!i)
        return 0;
    for (int k = n < 0 ? 1 : n; k <= (n < 0 ? i->arg_count : n); k++)
        if (i->args[k].saved_pvc)
            return 1;
    return 0;
}

PLI_INT32 tf_getpchange(PLI_INT32 n)
{
    systf_instance_rec *i = systf_state.current;
    if (!i || n < 0 || n >= i->arg_count)
        return 0;
    for (int k = n + 1; k <= i->arg_count; k++)
        if (i->args[k].saved_pvc)
            return k;
    return 0;
}

PLI_INT32 tf_synchronize(void)
{
    systf_synchronize(systf_state.current);
    return 0;
}

PLI_BYTE8 *tf_getinstance(void) { return static_cast<PLI_BYTE8 *>(systf_args.current_instance()); }

char *tf_spname(void) { return const_cast<char *>(systf_args.scope_name()); }

char *tf_mipname(void)
{
    const char *name = "";
    int unit, precision;
    systf_args.module_timescale(0, &name, &unit, &precision);
    return const_cast<char *>(name);
}

PLI_INT32 tf_setworkarea(PLI_BYTE8 *workarea)
{
    systf_args.set_workarea(systf_args.current_instance(), reinterpret_cast<intptr_t>(workarea));
    return 0;
}

PLI_BYTE8 *tf_getworkarea(void)
{
    return reinterpret_cast<PLI_BYTE8 *>(systf_args.get_workarea(systf_args.current_instance()));
}

PLI_INT32 tf_asynchon(void)
{
    systf_args.asynch_on(systf_args.current_instance());
    return 0;
}

PLI_INT32 tf_asynchoff(void)
{
    systf_args.asynch_off(systf_args.current_instance());
    return 0;
}

PLI_INT32 tf_rosynchronize(void)
{
    systf_args.rosynchronize(systf_args.current_instance());
    return 0;
}

PLI_INT32 tf_gettimeunit(void) { return systf_args.time_unit(); }

PLI_INT32 tf_gettimeprecision(void) { return systf_args.sim_precision(); }

static PLI_INT32 long_time(PLI_INT32 *high)
{
    int64_t t = systf_time_in_unit(systf_args.time_unit());
    if (high)
        *high = (PLI_INT32)((uint64_t)t >> 32);
    return (PLI_INT32)(uint32_t)t;
}

PLI_INT32 tf_getlongtime(PLI_INT32 *high) { return long_time(high); }

PLI_INT32 tf_gettime(void) { return long_time(nullptr); }

// Texts are formatted into a bounded buffer and handed on as text, never
// as a format of their own.
static const char *format_text(char *buf, size_t size, const char *format, va_list ap)
{
    vsnprintf(buf, size, format, ap);
    return buf;
}

PLI_INT32 io_printf(PLI_BYTE8 *format, ...)
{
    if (!format)
        return 0;
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    systf_args.transcript(buf);
    return 0;
}

void tf_warning(PLI_BYTE8 *format, ...)
{
    if (!format)
        return;
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    systf_args.warning(buf);
}

void tf_error(PLI_BYTE8 *format, ...)
{
    if (!format)
        return;
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    systf_args.message(TF_MSG_ERROR, nullptr, nullptr, buf);
}

void tf_message(PLI_INT32 level, PLI_BYTE8 *facility, PLI_BYTE8 *code, PLI_BYTE8 *format, ...)
{
    if (!format) {
        refuse("tf_message", "message", nullptr);
        return;
    }
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    systf_args.message(level, facility, code, buf);
}

// The rest of the first plus-option of the kernel's command line that
// begins with "+" and the text, or null.
char *mc_scan_plusargs(char *startarg)
{
    if (!startarg)
        return nullptr;
    size_t n = strlen(startarg);
    for (int i = 1; i < saved_argc && saved_argv && saved_argv[i]; i++)
        if (saved_argv[i][0] == '+' && strncmp(saved_argv[i] + 1, startarg, n) == 0)
            return saved_argv[i] + 1 + n;
    return nullptr;
}

PLI_INT32 tf_dostop(void)
{
    systf_args.dostop();
    return 0;
}

PLI_INT32 tf_dofinish(void)
{
    systf_args.confirm_finish(1);
    systf_args.dostop();
    return 0;
}

// The "i" forms: the same on the instance given, which becomes current for
// the call; a null instance is refused.
static systf_instance_rec *served(PLI_BYTE8 *inst, const char *routine)
{
    if (!inst) {
        refuse(routine, "instance_p", nullptr);
        return nullptr;
    }
    systf_instance_rec *kept = systf_state.current;
    systf_state.current = reinterpret_cast<systf_instance_rec *>(inst);
    return kept;
}

#define I_FORM(result, name, routine, params, args, empty)       \
    result name params                                           \
    {                                                            \
        if (!inst) {                                             \
            served(inst, #name);                                 \
            return empty;                                        \
        }                                                        \
        systf_instance_rec *kept = served(inst, #name);          \
        result r = routine args;                                 \
        systf_state.current = kept;                              \
        return r;                                                \
    }

I_FORM(PLI_INT32, tf_inump, tf_nump, (PLI_BYTE8 *inst), (), 0)
I_FORM(PLI_INT32, tf_itypep, tf_typep, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(PLI_INT32, tf_isizep, tf_sizep, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(PLI_INT32, tf_igetp, tf_getp, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(double, tf_igetrealp, tf_getrealp, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0.0)
I_FORM(char *, tf_igetcstringp, tf_getcstringp, (PLI_INT32 n, PLI_BYTE8 *inst), (n), nullptr)
I_FORM(PLI_INT32, tf_iputp, tf_putp, (PLI_INT32 n, PLI_INT32 value, PLI_BYTE8 *inst), (n, value), 0)
I_FORM(PLI_INT32, tf_iputrealp, tf_putrealp, (PLI_INT32 n, double value, PLI_BYTE8 *inst), (n, value), 0)
I_FORM(char *, tf_ispname, tf_spname, (PLI_BYTE8 *inst), (), nullptr)
I_FORM(char *, tf_imipname, tf_mipname, (PLI_BYTE8 *inst), (), nullptr)
I_FORM(PLI_INT32, tf_iasynchon, tf_asynchon, (PLI_BYTE8 *inst), (), 0)
I_FORM(PLI_INT32, tf_iasynchoff, tf_asynchoff, (PLI_BYTE8 *inst), (), 0)
I_FORM(PLI_INT32, tf_irosynchronize, tf_rosynchronize, (PLI_BYTE8 *inst), (), 0)
I_FORM(PLI_INT32, tf_isynchronize, tf_synchronize, (PLI_BYTE8 *inst), (), 0)
I_FORM(PLI_INT32, tf_isetworkarea, tf_setworkarea, (PLI_BYTE8 *workarea, PLI_BYTE8 *inst), (workarea), 0)
I_FORM(PLI_BYTE8 *, tf_igetworkarea, tf_getworkarea, (PLI_BYTE8 *inst), (), nullptr)
I_FORM(PLI_INT32, tf_imovepvc_flag, tf_movepvc_flag, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(PLI_INT32, tf_icopypvc_flag, tf_copypvc_flag, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(PLI_INT32, tf_itestpvc_flag, tf_testpvc_flag, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)
I_FORM(PLI_INT32, tf_igetpchange, tf_getpchange, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0)

char *tf_istrgetp(PLI_INT32 n, PLI_BYTE8 format, PLI_BYTE8 *inst)
{
    if (!inst) {
        served(inst, "tf_istrgetp");
        return nullptr;
    }
    systf_instance_rec *kept = served(inst, "tf_istrgetp");
    char *r = tf_strgetp(n, format);
    systf_state.current = kept;
    // A null parameter reads as the empty string here.
    return r ? r : const_cast<char *>("");
}

#undef I_FORM

// The name of the VCD file ($dumpfile's, or the default before one), and
// a flush of the file when it is open.
PLI_BYTE8 *tf_dumpfilename(void)
{
    static char name[1024];
    snprintf(name, sizeof name, "%s", vcd_state.file_name.empty() ? "dump.vcd" : vcd_state.file_name.c_str());
    return name;
}

void tf_dumpflush(void) { vcd_flush(); }

}   // extern "C"
#pragma GCC visibility pop

void pli_tf_bind(void)
{
    pli_object_loader = load_object;
    pli_tf_save_bind();
}
