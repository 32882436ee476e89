// The VPI's error record, state and pool, system task registration,
// printing, product information, the routines that exist only as stubs and
// the restart reset.
#include "kernel/foreign/vpi_untraced.h"
#include "kernel/foreign/vpi_internal.h"
#include "kernel/foreign/fli_trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/verilog/file_tasks.h"
#include "kernel/verilog/systf_args.h"
#include "shared/base/pools.h"

// Holds the state that the VPI routines share: one error record and one memory pool. A routine
// calls vpi_enter, which names it and clears the level, and a failure then goes through
// vpi_SetError, so vpi_chk_error can report on the latest call. Handles and callback records come
// from the pool, which is created at the first request and destroyed by vpi_reset. System task
// registration, formatted printing and product information build on these, and the unimplemented
// routines only record an error and return a fixed result or their argument.
vpi_error_rec vpi_error = {0, {0}, nullptr, "", 0, vpiCompile};

// Null until the first allocation and again after a restart. Handles from before the restart are
// invalid, as their blocks went with the pool.
static mem_pool *vpi_pool;

// ---------------------------------------------------------------------------
// The program's fatal-error flag.

int vpi_fatal_seen;
// Default for the hook, so that set_fatal can call it without a null test.
static void own_fatal_flag(void) { vpi_fatal_seen = 1; }
vpi_kernel_hooks_t vpi_kernel_hooks = {own_fatal_flag};
void vpi_kernel_hooks_reset(void) { vpi_kernel_hooks.set_fatal_error = own_fatal_flag; }

// The local flag is set directly as well as through the hook, so it is recorded even when the hook
// has been replaced by another routine.
static void set_fatal(void)
{
    vpi_fatal_seen = 1;
    vpi_kernel_hooks.set_fatal_error();
}

// ---------------------------------------------------------------------------
// The record.

// The call trace of the foreign interface: each VPI routine and each
// recorded message, while the trace is on; bound by the foreign interface.
static void trace_not_built(const char *, const char *) { routine_not_built("vpi_trace_call"); }
// Starts at a routine that reports the trace as not built. Callers test foreign_trace_on first, so
// this default is reached only if the trace is turned on before it is bound.
void (*vpi_trace_call)(const char *routine, const char *message) = trace_not_built;

// Keeps the pointer and not a copy, so the name must stay valid after the call; string literals
// do. Clearing the level is what makes an earlier error disappear, while the old message text
// remains in the buffer.
void vpi_enter(const char *routine)
{
    vpi_error.routine = routine;
    vpi_error.level = 0;
    if (process_hooks.foreign_trace_on())
        vpi_trace_call(routine, nullptr);
}

// Indexed by the VPI error level. Slot 0 is the level for no error and has no name.
static const char *const level_names[] = {nullptr, "NOTE", "WARNING", "ERROR", "SYSTEM", "INTERNAL"};

// Builds the message in two steps, prefix and then text, in the record's fixed buffer. A null
// argument to vpi_register_cb gives "vpi_register_cb(): ERROR - NULL callback data parameter." A
// level outside 1 to 5 is stored as given, but its name is left out.
extern "C" void vpi_SetError(int level, const char *format, ...)
{
    vpi_error.level = level;
    const char *name = level >= 1 && level <= 5 ? level_names[level] : nullptr;
    char *m = vpi_error.message;
    size_t size = sizeof vpi_error.message;
    int n = snprintf(m, size, "%s%s: %s%s", vpi_error.routine ? vpi_error.routine : "",
                     vpi_error.routine ? "()" : "", name ? name : "", name ? " - " : "");
    if (n < 0)
        n = 0;
    // snprintf returns the length it wanted, which can exceed the buffer. Without this test, size
    // minus n would wrap to a huge number and the text would be written past the end.
    if ((size_t)n < size) {
        va_list ap;
        va_start(ap, format);
        // A longer message is cut at the buffer's end: a long name in a
        // refused lookup must not stop the user's run.
        vsnprintf(m + n, size - (size_t)n, format, ap);
        va_end(ap);
    }
    if (process_hooks.foreign_trace_on())
        vpi_trace_call(vpi_error.routine, m);
}

// ---------------------------------------------------------------------------
// The pool. Its handles and callback records are kept by VPI clients and by
// the kernel's records across a checkpoint, so the pool is a carried one:
// its record and blocks live in the free pool and come back with it.

void *vpi_pool_alloc(size_t size)
{
    // Created on demand, so a run that never uses VPI has no pool, and the first call after a
    // restart gets a new one.
    if (!vpi_pool)
        vpi_pool = pool_create_carried(true, "vpi pool");
    return pool_alloc_free(vpi_pool, size);
}

// A null block is ignored, which lets callers free an optional handle without testing it.
void vpi_pool_free(void *block)
{
    if (block && vpi_pool)
        tvr_memfree(vpi_pool, block);
}

// The block is cleared first, so the fields not set here, such as cb, are null until the caller
// fills them. The handle only refers to object and does not own it.
vpi_object_rec *vpi_new_handle(int type, int subtype, void *object, int object_kind)
{
    vpi_object_rec *h = static_cast<vpi_object_rec *>(vpi_pool_alloc(sizeof(vpi_object_rec)));
    memset(h, 0, sizeof *h);
    h->type = (uint16_t)type;
    h->subtype = (uint16_t)subtype;
    h->object = object;
    h->object_kind = (uint8_t)object_kind;
    return h;
}

// ---------------------------------------------------------------------------
// Registration.

// The kernel's own sizetf routines for the fixed function types are not the
// user's and are reported as null.
static PLI_INT32 (*user_sizetf(const systf_def_rec *d))(PLI_BYTE8 *)
{
    // The cast goes through void (*)(), the neutral function type, because the stored routine has
    // another signature. The pointer must be cast back to its true type before it is called.
    return reinterpret_cast<PLI_INT32 (*)(PLI_BYTE8 *)>(reinterpret_cast<void (*)()>(d->sizetf));
}

extern "C" {
#pragma GCC visibility push(protected)

vpiHandle vpi_register_systf(p_vpi_systf_data d)
{
    vpi_enter("vpi_register_systf");
    if (!d) {
        vpi_SetError(vpiError, "NULL systf data parameter.");
        return nullptr;
    }
    if (d->type != vpiSysTask && d->type != vpiSysFunc) {
        vpi_SetError(vpiError, "Invalid systf_data type field (%d).", (int)d->type);
        return nullptr;
    }
    // The function type is checked for functions only. For a task the field has no meaning and may
    // hold anything.
    if (d->type == vpiSysFunc && (d->sysfunctype < vpiIntFunc || d->sysfunctype > vpiSizedSignedFunc)) {
        vpi_SetError(vpiError, "Invalid systf_data subtype field (%d).", (int)d->sysfunctype);
        return nullptr;
    }
    if (!d->tfname) {
        vpi_SetError(vpiError, "Invalid systf_data tfname field. Name cannot be NULL.");
        return nullptr;
    }
    // The name was tested for null just above, and an empty name is refused here because its first
    // character is the terminator.
    if (d->tfname[0] != '$') {
        vpi_SetError(vpiError, "Invalid systf_data tfname field (\"%s\"). Name must begin with a dollar sign ($).",
                     d->tfname);
        return nullptr;
    }
    int kind = d->type == vpiSysTask ? SYSTF_TASK : SYSTF_FUNCTION;
    // A task is entered with SYSTF_FN_NONE, so whatever the caller left in sysfunctype does not
    // get into the table.
    int ftype = d->type == vpiSysTask ? SYSTF_FN_NONE : d->sysfunctype;
    systf_def_rec *def = systf_table_add(reinterpret_cast<systf_routine>(reinterpret_cast<void (*)()>(d->calltf)),
                                         reinterpret_cast<systf_routine>(reinterpret_cast<void (*)()>(d->compiletf)),
                                         reinterpret_cast<systf_routine>(reinterpret_cast<void (*)()>(d->sizetf)),
                                         nullptr, d->tfname, (int)(intptr_t)d->user_data, kind, ftype,
                                         SYSTF_STYLE_VPI, 0);
    // The handle points to the table's definition record, which vpi_get_systf_info reads back.
    return reinterpret_cast<vpiHandle>(vpi_new_handle(vpiUserSystf, d->type, def, VPI_OBJ_SYSTF_DEF));
}

void vpi_get_systf_info(vpiHandle object, p_vpi_systf_data d)
{
    vpi_enter("vpi_get_systf_info");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return;
    }
    if (!d) {
        vpi_SetError(vpiError, "NULL systf data parameter.");
        return;
    }
    // The type must be checked before h->object is used, because the cast below is right only for
    // a handle made by vpi_register_systf or one of the same type.
    if (h->type != vpiUserSystf) {
        vpi_SetError(vpiError, "Object handle parameter is not of type vpiUserSystf. (Type is %d.)", (int)h->type);
        return;
    }
    const systf_def_rec *def = static_cast<const systf_def_rec *>(h->object);
    d->type = def->kind == SYSTF_TASK ? vpiSysTask : vpiSysFunc;
    d->sysfunctype = def->kind == SYSTF_TASK ? 0 : def->function_type;
    // The name is the table's own string, with const removed to fit the VPI structure. The caller
    // must not change or free it.
    d->tfname = const_cast<PLI_BYTE8 *>(def->name);
    d->calltf = reinterpret_cast<PLI_INT32 (*)(PLI_BYTE8 *)>(reinterpret_cast<void (*)()>(def->calltf));
    d->compiletf = reinterpret_cast<PLI_INT32 (*)(PLI_BYTE8 *)>(reinterpret_cast<void (*)()>(def->checktf));
    // The sizetf field is reported only for definitions made in the VPI style, since another
    // interface's routine need not have the VPI signature.
    d->sizetf = def->call_style == SYSTF_STYLE_VPI ? user_sizetf(def) : nullptr;
    d->user_data = reinterpret_cast<PLI_BYTE8 *>((intptr_t)def->user_data);
}

// ---------------------------------------------------------------------------
// Printing. The text is formatted whole, in a buffer grown to its length.

static char *format_whole(const char *format, va_list ap, int *length)
{
    // The buffer is kept between calls and only grows. The returned text is therefore valid until
    // the next call, and the caller must not free it.
    static char *buffer;
    static size_t size;
    va_list copy;
    // vsnprintf uses up the argument list it is given. The first pass works on a copy, so ap is
    // still unread if a second pass is needed.
    va_copy(copy, ap);
    // On the first call the buffer is null and the size is 0, which the standard allows: nothing
    // is written and the needed length is returned.
    int n = vsnprintf(buffer, size, format, copy);
    va_end(copy);
    if (n < 0) {
        *length = -1;
        return nullptr;
    }
    // The length excludes the terminator, so an equal size is already too small: 2000 characters
    // in a buffer of 2000 make it grow to 2001.
    if ((size_t)n >= size) {
        // The smallest buffer is 2000 bytes. A text of 10 characters allocates 2000 and one of
        // 5000 allocates 5001.
        size_t want = (size_t)n + 1 < 2000 ? 2000 : (size_t)n + 1;
        char *grown = static_cast<char *>(realloc(buffer, want));
        // A failed realloc leaves the old block valid, and buffer and size still describe it, so
        // later calls can go on using it.
        if (!grown) {
            *length = -1;
            return nullptr;
        }
        buffer = grown;
        size = want;
        vsnprintf(buffer, size, format, ap);
    }
    *length = n;
    return buffer;
}

// Returns the number of characters formatted, or -1 when no text could be made. In that case the
// failure goes to the transcript, the fatal flag and the error record.
static int print_to(PLI_UINT32 mcd, int transcript_only, const char *routine, const char *format, va_list ap)
{
    int n;
    char *text = format_whole(format, ap, &n);
    if (!text) {
        transcript_printf("ERROR: %s() overran internal static buffer.\n", routine);
        set_fatal();
        vpi_SetError(vpiError, "Failed to write formatted string.");
        return -1;
    }
    // The text is passed through "%s" because it is already formatted; a percent sign in it would
    // otherwise be read as a new conversion.
    if (transcript_only)
        transcript_printf("%s", text);
    else
        vl_mcd_puts(mcd, text);
    return n;
}

PLI_INT32 vpi_printf(const PLI_BYTE8 *format, ...)
{
    vpi_enter("vpi_printf");
    if (!format) {
        vpi_SetError(vpiError, "NULL format string parameter.");
        return -1;
    }
    va_list ap;
    va_start(ap, format);
    // With transcript_only set, the descriptor argument is not used.
    int n = print_to(1, 1, "vpi_printf", format, ap);
    va_end(ap);
    return n;
}

PLI_INT32 vpi_mcd_printf(PLI_UINT32 mcd, const PLI_BYTE8 *format, ...)
{
    vpi_enter("vpi_mcd_printf");
    if (!format) {
        vpi_SetError(vpiError, "NULL format string parameter.");
        return 0;
    }
    va_list ap;
    va_start(ap, format);
    int n = print_to(mcd, 0, "vpi_mcd_printf", format, ap);
    va_end(ap);
    // A failure is returned as 0 here, whereas vpi_printf returns -1. vpi_chk_error tells it apart
    // from an empty text.
    return n < 0 ? 0 : n;
}

// ---------------------------------------------------------------------------
// The error record and product information.

static char product_name[] = "Sorvan";
// A writable array, because the info structures take pointers to non-const characters. Callers
// receive this storage itself and not a copy.
static char product_version[] = "Sorvan Version 5.4e";

PLI_INT32 vpi_chk_error(p_vpi_error_info info)
{
    // The record describes the last VPI call other than this one.
    int level = vpi_error.level;
    // The caller's structure is filled only when there is an error, so its contents mean nothing
    // after a return of 0. A null info is allowed and just asks for the level.
    if (level && info) {
        info->state = vpi_error.state;
        info->level = level;
        // Points into the live record, so the next recorded error overwrites the text. A client
        // that wants to keep it must copy it.
        info->message = vpi_error.message;
        info->product = product_name;
        info->code = product_version;
        const char *file = "";
        int line = 0;
        // A source position exists only while the current system task call is the one being
        // executed. Otherwise the file is an empty string and the line is 0, never a null pointer.
        if (systf_state.calling && systf_state.calling == systf_state.current) {
            file = systf_args.call_file();
            line = systf_args.call_line();
        }
        info->file = const_cast<PLI_BYTE8 *>(file);
        info->line = line;
    }
    return level;
}

PLI_INT32 vpi_get_vlog_info(p_vpi_vlog_info info)
{
    vpi_enter("vpi_get_vlog_info");
    if (!info) {
        vpi_SetError(vpiError, "NULL vlog info parameter.");
        return 0;
    }
    // The arguments are those saved at startup; the caller gets the same array and must not free
    // it.
    info->argc = saved_argc;
    info->argv = saved_argv;
    info->product = product_name;
    info->version = product_version;
    return 1;
}

// ---------------------------------------------------------------------------
// Stubs.

static void not_implemented(const char *routine)
{
    // Goes through vpi_enter first, so the message carries the stub's name and a stale error from
    // an earlier call is not mixed in.
    vpi_enter(routine);
    vpi_SetError(vpiInternal, "Function not implemented.");
}

PLI_UINT32 vpi_mcd_open(const PLI_BYTE8 *)
{
    vpi_enter("vpi_mcd_open");
    vpi_SetError(vpiInternal, "Function not implemented. Use $fopen().");
    return 0;
}

// Returns the descriptor it was given, which in VPI terms means that these channels were not
// closed; 0 would signal success.
PLI_UINT32 vpi_mcd_close(PLI_UINT32 mcd)
{
    vpi_enter("vpi_mcd_close");
    vpi_SetError(vpiInternal, "Function not implemented. Use $fclose().");
    return mcd;
}

PLI_BYTE8 *vpi_mcd_name(PLI_UINT32)
{
    not_implemented("vpi_mcd_name");
    return nullptr;
}

// The argument list is not read, so the caller can still use it after this call.
PLI_INT32 vpi_mcd_vprintf(PLI_UINT32, const PLI_BYTE8 *, va_list)
{
    not_implemented("vpi_mcd_vprintf");
    return 0;
}

PLI_INT32 vpi_mcd_flush(PLI_UINT32)
{
    not_implemented("vpi_mcd_flush");
    return 0;
}

PLI_INT32 vpi_vprintf(const PLI_BYTE8 *, va_list)
{
    not_implemented("vpi_vprintf");
    return 0;
}

PLI_INT32 vpi_flush(void)
{
    not_implemented("vpi_flush");
    return 0;
}

// The operation code is not looked at, so no request, such as stopping or finishing the run, has
// an effect.
PLI_INT32 vpi_control(PLI_INT32, ...)
{
    not_implemented("vpi_control");
    return 0;
}

PLI_INT32 vpi_get_data(PLI_INT32, PLI_BYTE8 *, PLI_INT32)
{
    not_implemented("vpi_get_data");
    return 0;
}

PLI_INT32 vpi_put_data(PLI_INT32, PLI_BYTE8 *, PLI_INT32)
{
    not_implemented("vpi_put_data");
    return 0;
}

// A null result can also mean that no data was stored, so a client has to ask vpi_chk_error to see
// that the routine is a stub.
void *vpi_get_userdata(vpiHandle)
{
    not_implemented("vpi_get_userdata");
    return nullptr;
}

PLI_INT32 vpi_put_userdata(vpiHandle, void *)
{
    not_implemented("vpi_put_userdata");
    return 0;
}

#pragma GCC visibility pop
}

// ---------------------------------------------------------------------------
// Restart.

void vpi_reset(int)
{
    // The order matters: callbacks and objects first drop their pointers into the pool, and only
    // then is the pool destroyed.
    vpi_callbacks_reset();
    vpi_objects_reset();
    if (vpi_pool) {
        pool_destroy(vpi_pool);
        // Cleared so that the next vpi_pool_alloc makes a new pool, and so that a vpi_pool_free
        // before then does nothing.
        vpi_pool = nullptr;
    }
    // Back to the state at program start. It becomes vpiRun again when the end of compile is
    // notified.
    vpi_error.state = vpiCompile;
    vpi_error.level = 0;
    vpi_error.message[0] = 0;
    vpi_error.file = "";
    vpi_error.line = 0;
    // With no routine named, a message recorded before the next vpi_enter starts with the colon
    // alone.
    vpi_error.routine = nullptr;
}
