// User PLI objects: loading them, registering their task cells, and the tf
// routines they call, on the instance records of the system task layer.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/commands/vcd_writer.h"
#include "kernel/foreign/acc_vcl.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/foreign/vpi_internal.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/foreign/dl_libs.h"
#include "kernel/verilog/file_tasks.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_time.h"
#include "kernel/verilog/vl_delay.h"
#include "platform/dynamic_library.h"
#include "shared/base/messages.h"
// The user header last: its constants are macros of the kernel's names.
#include "kernel/foreign/include/veriuser.h"

// load_entry_points steps through the user's veriusertfs array by this size, and the array was
// laid out when the user's object was built. If the struct grew or shrank, the second cell would
// already be read from the wrong offset, so the build stops here instead.
static_assert(sizeof(s_tfcell) == 56, "the cell layout of the 32-bit interface");

extern "C" int acc_error_flag;

// A refused call of a tf routine: the message as a tf_error, and the acc
// error flag set.
static void refuse(const char *routine, const char *argument, const char *what)
{
    // Only whether a reason was given is passed on: "invalid" for an argument out of range becomes
    // 1, and null for a missing argument becomes 0.
    pli_tf_refuse(routine, argument, what != nullptr);
}

// ---------------------------------------------------------------------------
// Registration.

static systf_routine aligned(p_tffn routine)
{
    // The entry returned here is what the definition stores, not the user's own address.
    // traced_call goes the other way with fli_aligned_target to find the user's routine again.
    return reinterpret_cast<systf_routine>(fli_aligned_entry(reinterpret_cast<void *>(routine)));
}

// The object whose entry point runs, for messages.
static const char *loading_object;

// Turns a user's cell into a definition of the system task layer. A null cell is ignored. The
// caller may be user code inside its entry point or the loader walking a veriusertfs table, so
// nothing here may assume who called.
static void register_cell(p_tfcell cell)
{
    if (!cell)
        return;
    // A nameless cell is skipped with a warning and does not end the registration of the cells
    // after it. The object's name is known only while load_object runs an entry point; at other
    // times the message shows an empty name.
    if (!cell->tfname) {
        vl_elab_warning("A task without a name in PLI object file \"%s\" is not registered.",
                        loading_object ? loading_object : "");
        return;
    }
    // Task is the default: a cell whose type is neither userfunction nor userrealfunction is
    // registered as a task without a result.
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

// The call and its cell are printed before the registration runs, so a warning from register_cell
// comes after the arguments and before the exit.
static void register_traced(p_tfcell cell)
{
    fli_trace_enter("tvr_RegisterUserTF");
    fli_trace_arg_tfcell(cell);
    fli_trace_args_done();
    register_cell(cell);
    fli_trace_exit();
}

// This tests fli_trace_on alone, where the tf routines below test FLI_TRACE_USER_CALL(). Both a
// call from the user's init_usertfs and the loader's own calls for the cells of a table pass
// through here, and both are to be printed.
extern "C" __attribute__((visibility("protected"))) void tvr_RegisterUserTF(p_tfcell cell)
{
    if (fli_trace_on)
        return register_traced(cell);
    register_cell(cell);
}

// ---------------------------------------------------------------------------
// Loading.

static void load_entry_points(void *handle, const char *name);

// Where each PLI object was mapped, by the name it was loaded under. The
// table is saved with the checkpoint's globals: a cold restore maps the
// objects again, possibly elsewhere, and moves the addresses into them
// that the kernel's records hold (pli_places_end_reload).
namespace {
// Bounds all three tables below. An object beyond the 32nd name is still loaded and registered,
// but remember_place does not record it, so a restore cannot move addresses into it.
constexpr int PLI_PLACE_COUNT = 32;
// The name is held in the record itself, not by pointer, so that the table still makes sense after
// it is saved and read back in another process. The range is half open: start belongs to the
// object, end does not.
struct pli_place {
    char name[256];
    uintptr_t start;
    uintptr_t end;
};
pli_place pli_places[PLI_PLACE_COUNT];
int32_t pli_place_count;
// The writer's table while a restore maps the objects again.
pli_place writer_places[PLI_PLACE_COUNT];
// Non-zero only between pli_places_begin_reload and pli_places_end_reload.
int32_t writer_place_count;
// After that: the writer's ranges and how far each object moved.
struct pli_move {
    // An object the writer had at 0xf7000000 and the restore maps at 0xf7200000 gets a shift of
    // 0x200000. The shift is signed, as an object may also land lower.
    uintptr_t start;
    uintptr_t end;
    intptr_t shift;
};
// Filled and used within pli_places_end_reload only; the count is zero again when that returns, so
// moved() then gives back each address unchanged.
pli_move pli_moves[PLI_PLACE_COUNT];
int32_t pli_move_count;

// Records the mapping of the object that holds the symbol.
void remember_place(const char *name, const void *symbol)
{
    // The symbol only has to lie somewhere inside the object. When no extent is found for it, the
    // table stays as it was.
    unsigned long start = 0, end = 0;
    if (!plat_dl_extent_of(symbol, &start, &end))
        return;
    pli_place *p = nullptr;
    for (int i = 0; i < pli_place_count && !p; i++)
        if (strcmp(pli_places[i].name, name) == 0)
            p = &pli_places[i];
    // An object loaded again under the same name keeps its slot and only has its range replaced,
    // so a name appears once in the table.
    if (!p) {
        // A name of 256 characters or more is left out, not cut: a cut name could equal that of
        // another object and would then give its addresses the wrong shift.
        if (pli_place_count == PLI_PLACE_COUNT || strlen(name) >= sizeof p->name)
            return;
        p = &pli_places[pli_place_count++];
        snprintf(p->name, sizeof p->name, "%s", name);
    }
    p->start = start;
    p->end = end;
}

// The address in the restoring process of a writer's address into one of
// its objects; any other word is kept. A word inside an object's old range
// can only have pointed into that object (no heap or pool block shared
// that range in the writer), so routines and user data alike move. User
// data that is a plain number, not an address, moves too when it falls in
// that range (the objects lie near the top of the address space, far from
// the small numbers clients pass).
uintptr_t moved(uintptr_t address)
{
    // The first range that matches decides, and the result is not looked up again. This matters
    // when an object's new place overlaps the old place of another: a second pass would move the
    // address twice. A negative shift works through the wrap-around of unsigned addition.
    for (int i = 0; i < pli_move_count; i++)
        if (address >= pli_moves[i].start && address < pli_moves[i].end)
            return address + (uintptr_t)pli_moves[i].shift;
    return address;
}
} // namespace

// Call this when pli_places holds the writer's table and before the objects are mapped again. The
// count is then zeroed so that each load_object of the restore records its new range from an empty
// table, with the writer's ranges kept aside for comparison.
void pli_places_begin_reload(void)
{
    memcpy(writer_places, pli_places, sizeof pli_places);
    writer_place_count = pli_place_count;
    pli_place_count = 0;
}

// Call this once the objects have been loaded again. It pairs old and new ranges by name,
// completes the table, and then has the VPI callback and VCL records pass their addresses through
// moved().
void pli_places_end_reload(void)
{
    pli_move_count = 0;
    for (int i = 0; i < writer_place_count; i++) {
        const pli_place &w = writer_places[i];
        for (int j = 0; j < pli_place_count; j++) {
            const pli_place &n = pli_places[j];
            // An object at its old address needs no move. One whose length differs is left alone
            // too, since an offset into the old mapping need not name the same routine or data in
            // the new one.
            if (strcmp(w.name, n.name) == 0 && w.start != n.start && n.end - n.start == w.end - w.start) {
                pli_moves[pli_move_count++] = {w.start, w.end, (intptr_t)(n.start - w.start)};
                break;
            }
        }
    }
    // An object the restore did not map again keeps its place in the
    // table, so that a later checkpoint still names it.
    for (int i = 0; i < writer_place_count; i++) {
        bool found = false;
        for (int j = 0; j < pli_place_count && !found; j++)
            found = strcmp(writer_places[i].name, pli_places[j].name) == 0;
        // The writer's range is copied as it stands, although nothing is mapped there in this
        // process; it is the name that has to survive.
        if (!found && pli_place_count < PLI_PLACE_COUNT)
            pli_places[pli_place_count++] = writer_places[i];
    }
    writer_place_count = 0;
    // pli_moves must be complete before this point and its count may be cleared only afterwards,
    // as both relocation calls read it through moved().
    if (pli_move_count) {
        vpi_callbacks_relocate(moved);
        vcl_relocate(moved);
    }
    pli_move_count = 0;
}

// Installed as pli_object_loader by pli_tf_bind. A failure to load is a warning and a return, so
// one bad object does not stop the others. The name as given, not the path found, is used for
// messages and as the key of the place table, so the search may find the file elsewhere on a
// restore.
static void load_object(const char *name)
{
    fli_init_once();
    char found[4096];
    // If the search finds nothing, the name itself goes to the library loader, which may still
    // resolve it by its own rules.
    const char *path = fli_find_object_file(name, found, sizeof found) == 1 ? found : name;
    void *handle = dl_load_library(path);
    if (!handle) {
        vl_elab_warning("Failed to load PLI object file \"%s\".", name);
        return;
    }
    // Set before any user code runs, since register_cell reads it for its warning, and cleared at
    // the end because it points to the caller's string.
    loading_object = name;
    // Any of the three symbols will do here, as only an address inside the object is wanted.
    // load_entry_points looks them up again to decide how to run them.
    const void *entry = plat_dl_symbol(handle, "init_usertfs");
    if (!entry)
        entry = plat_dl_symbol(handle, "veriusertfs");
    if (!entry)
        entry = plat_dl_symbol(handle, "vlog_startup_routines");
    remember_place(name, entry);
    load_entry_points(handle, name);
    loading_object = nullptr;
}

// A definition's user routine, between the callback printers; the kernel's
// own routines (no aligned entry) run untraced.
static int plain_call(systf_routine r, const systf_def_rec *d, int reason, int argument)
{
    // A VPI routine takes its user data as the only argument, so it needs a call through its own
    // type. The tf style passes the data, the reason and one further argument.
    if (d->call_style == SYSTF_STYLE_VPI)
        return reinterpret_cast<int (*)(int)>(reinterpret_cast<void (*)()>(r))(d->user_data);
    return r(d->user_data, reason, argument);
}

// Stands in for the direct call once pli_trace_bind has installed it. The printers frame the call
// so that whatever the user's routine calls in turn appears between its enter and its return; the
// status is handed back unchanged.
static int traced_call(systf_routine r, const systf_def_rec *d, int reason, int argument, int misctf)
{
    // Null means that the address was not made by aligned(). It then belongs either to a VPI task,
    // which is checked next, or to the kernel itself.
    void *user = fli_aligned_target(reinterpret_cast<const void *>(r));
    // A VPI task's routines are the user's own addresses.
    if (!user && d->call_style == SYSTF_STYLE_VPI && fli_trace_callback_known(reinterpret_cast<const void *>(r)))
        user = reinterpret_cast<void *>(r);
    if (!user)
        return plain_call(r, d, reason, argument);
    // The misctf flag is tested before the reason, because a misctf is called for many reasons and
    // would otherwise be printed as another kind of routine. What is neither calltf nor checktf
    // counts as sizetf.
    int kind = misctf                   ? STUB_MISCTF
               : reason == REASON_CALLTF  ? STUB_CALLTF
               : reason == REASON_CHECKTF ? STUB_CHECKTF
                                          : STUB_SIZETF;
    fli_trace_callback_enter(user, kind, d->user_data);
    int status = plain_call(r, d, reason, argument);
    fli_trace_callback_return(status);
    return status;
}

// Until this runs, systf_traced_call does not point to traced_call and no callback is framed by
// the printers from here.
void pli_trace_bind(void) { systf_traced_call = traced_call; }

// The entry point's calls are traced as those of a registration routine
// of that name, which the replay's top file defines.
static void traced_entry_begin(const char *entry, const char *file)
{
    if (!fli_trace_on)
        return;
    // Opens the printed body that traced_entry_end closes. Each branch of load_entry_points calls
    // the two as a pair, so an early return added between them would leave the body open.
    fli_trace_foreign_arch(entry, file, 1, 1);
    fli_trace_user_code_begin();
    fli_trace_args_done();
}

static void traced_entry_end(void)
{
    if (fli_trace_on)
        fli_trace_user_code_end();
}

// The three forms are tried in a fixed order and the first one found is the only one used: an
// object with both init_usertfs and veriusertfs has its table ignored. load_object tests the names
// in the same order.
static void load_entry_points(void *handle, const char *name)
{
    // Entry points of this object alone, not of the objects loaded before.
    if (void *init = plat_dl_symbol(handle, "init_usertfs")) {
        traced_entry_begin("init_usertfs", name);
        // The call helper passes one argument. The entry point is declared without any and does
        // not read the null it is given.
        fli_call_out1(reinterpret_cast<void (*)(void *)>(init), nullptr);
        traced_entry_end();
        return;
    }
    if (void *table = plat_dl_symbol(handle, "veriusertfs")) {
        // Each cell of the table as the registration the user could have
        // made; a replay defines the registration routine the loader
        // looks for first, as it cannot be an array.
        traced_entry_begin("init_usertfs", name);
        // The table ends at the first cell of type 0. A cell with a type but no name does not end
        // it; it only draws the warning in register_cell. The walk has no other bound, so a table
        // must carry its closing cell.
        for (p_tfcell c = static_cast<p_tfcell>(table); c->type != 0; c++)
            tvr_RegisterUserTF(c);
        traced_entry_end();
        return;
    }
    if (void *routines = plat_dl_symbol(handle, "vlog_startup_routines")) {
        traced_entry_begin("init_usertfs", name);
        // The array ends with a null pointer. The routines run in array order, and the cells they
        // register are all printed under the one init_usertfs.
        for (void **r = static_cast<void **>(routines); *r; r++)
            fli_call_out1(reinterpret_cast<void (*)(void *)>(*r), nullptr);
        traced_entry_end();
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

// From here on, a routine like tf_nump comes in two parts: a static body that does the work, and
// an exported function that calls it directly when no trace is wanted. Otherwise it prints the
// name, the arguments in declared order and fli_trace_args_done, runs the body, then prints the
// result and the exit. A new routine should keep that order, so that output caused by the body
// falls inside its own call.
static PLI_INT32 tf_nump_body(void) { return systf_args.arg_count(); }
PLI_INT32 tf_nump(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_nump_body();
    fli_trace_enter("tf_nump");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_nump_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_typep_body(PLI_INT32 n) { return systf_args.arg_type(n); }
PLI_INT32 tf_typep(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_typep_body(n);
    fli_trace_enter("tf_typep");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_typep_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_sizep_body(PLI_INT32 n) { return systf_args.arg_width(n); }
PLI_INT32 tf_sizep(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_sizep_body(n);
    fli_trace_enter("tf_sizep");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_sizep_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_getp_body(PLI_INT32 n)
{
    // A real argument is read as a real and converted by the C rule, which cuts towards zero: 2.9
    // gives 2 and -2.9 gives -2. Other arguments are read as integers directly.
    if (systf_args.arg_type(n) == TF_READONLYREAL || systf_args.arg_type(n) == TF_READWRITEREAL)
        return (PLI_INT32)systf_args.arg_real(n);
    return systf_args.arg_int(n);
}
PLI_INT32 tf_getp(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getp_body(n);
    fli_trace_enter("tf_getp");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_getp_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static double tf_getrealp_body(PLI_INT32 n) { return systf_args.arg_real(n); }
double tf_getrealp(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getrealp_body(n);
    fli_trace_enter("tf_getrealp");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    double r_ = tf_getrealp_body(n);
    fli_trace_return_double(r_);
    fli_trace_exit();
    return r_;
}

static char *tf_getcstringp_body(PLI_INT32 n) { return const_cast<char *>(systf_args.arg_cstring(n)); }
char * tf_getcstringp(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getcstringp_body(n);
    fli_trace_enter("tf_getcstringp");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    char * r_ = tf_getcstringp_body(n);
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

static char *tf_strgetp_body(PLI_INT32 n, PLI_BYTE8 format)
{
    // A null parameter yields a null pointer here, while tf_istrgetp turns the same case into an
    // empty string.
    if (systf_args.arg_type(n) == TF_NULLPARAM)
        return nullptr;
    // The formatter's letter for hexadecimal is 'h', so 'x' and 'X' are mapped to it. Other
    // letters pass unchanged.
    int letter = format == 'x' || format == 'X' ? 'h' : format;
    return const_cast<char *>(systf_args.arg_text(n, letter, 1));
}
char * tf_strgetp(PLI_INT32 n, PLI_BYTE8 format)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_strgetp_body(n, format);
    fli_trace_enter("tf_strgetp");
    fli_trace_arg_int(n);
    fli_trace_arg_int(format);
    fli_trace_args_done();
    char * r_ = tf_strgetp_body(n, format);
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_putp_body(PLI_INT32 n, PLI_INT32 value)
{
    systf_args.put_int(n, value);
    return 0;
}
PLI_INT32 tf_putp(PLI_INT32 n, PLI_INT32 value)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_putp_body(n, value);
    fli_trace_enter("tf_putp");
    fli_trace_arg_int(n);
    fli_trace_arg_int(value);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_putp_body(n, value);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_putrealp_body(PLI_INT32 n, double value)
{
    systf_args.put_real(n, value);
    return 0;
}
PLI_INT32 tf_putrealp(PLI_INT32 n, double value)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_putrealp_body(n, value);
    fli_trace_enter("tf_putrealp");
    fli_trace_arg_int(n);
    fli_trace_arg_double(value);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_putrealp_body(n, value);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_putlongp_body(PLI_INT32 n, PLI_INT32 low, PLI_INT32 high)
{
    // Both halves go through uint32_t first, so that a negative low word does not spread its sign
    // into the upper half. With high = 1 and low = -1 the value is 0x1FFFFFFFF; without the cast
    // it would be -1.
    systf_args.put_long(n, (int64_t)(((uint64_t)(uint32_t)high << 32) | (uint32_t)low));
    return 0;
}
PLI_INT32 tf_putlongp(PLI_INT32 n, PLI_INT32 low, PLI_INT32 high)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_putlongp_body(n, low, high);
    fli_trace_enter("tf_putlongp");
    fli_trace_arg_int(n);
    fli_trace_arg_int(low);
    fli_trace_arg_int(high);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_putlongp_body(n, low, high);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_propagatep_body(PLI_INT32 n)
{
    systf_instance_rec *i = systf_state.current;
    // The unsigned comparison catches negative numbers as well: -1 becomes 4294967295, which is
    // above any argument count. 0 is accepted.
    if (i && (unsigned)n > (unsigned)i->arg_count) {
        refuse("tf_propagatep", "nparam", "invalid");
        return 0;
    }
    systf_args.propagate(n);
    return 0;
}
PLI_INT32 tf_propagatep(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_propagatep_body(n);
    fli_trace_enter("tf_propagatep");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_propagatep_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The value-change flags of the current call's arguments: n = -1 takes
// every argument.
static systf_instance_rec *flag_instance(PLI_INT32 n, const char *routine)
{
    // Shared check of the value-change routines. No current instance gives null silently, a number
    // out of range gives null after a refusal, and the callers return 0 for both. 0 passes the
    // check, so args must have a record at index 0 before the arguments 1 to arg_count.
    systf_instance_rec *i = systf_state.current;
    if (!i)
        return nullptr;
    if (n < -1 || n > i->arg_count) {
        refuse(routine, "nparam", "invalid");
        return nullptr;
    }
    return i;
}

// Common to tf_copypvc_flag and tf_movepvc_flag: the live flag pvc is copied to saved_pvc, and the
// move form also clears the live one. The result is 1 if any of the live flags taken was set,
// otherwise 0.
static PLI_INT32 take_flags(PLI_INT32 n, int clear, const char *routine)
{
    systf_instance_rec *i = flag_instance(n, routine);
    if (!i)
        return 0;
    int any = 0;
    // With three arguments, n = -1 runs k from 1 to 3 and n = 2 runs it once. A call without
    // arguments and n = -1 does no turn and returns 0.
    for (int k = n < 0 ? 1 : n; k <= (n < 0 ? i->arg_count : n); k++) {
        systf_arg_rec *a = &i->args[k];
        // The saved flag is overwritten even when the live one is 0. Two moves in a row with no
        // change between them therefore lose the change that the first one had saved.
        a->saved_pvc = a->pvc;
        any |= a->pvc != 0;
        if (clear)
            a->pvc = 0;
    }
    return any;
}

static PLI_INT32 tf_copypvc_flag_body(PLI_INT32 n) { return take_flags(n, 0, "tf_copypvc_flag"); }
PLI_INT32 tf_copypvc_flag(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_copypvc_flag_body(n);
    fli_trace_enter("tf_copypvc_flag");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_copypvc_flag_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_movepvc_flag_body(PLI_INT32 n) { return take_flags(n, 1, "tf_movepvc_flag"); }
PLI_INT32 tf_movepvc_flag(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_movepvc_flag_body(n);
    fli_trace_enter("tf_movepvc_flag");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_movepvc_flag_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_testpvc_flag_body(PLI_INT32 n)
{
    // Looks at the saved flags, not the live ones: the answer reflects the last copy or move, and
    // a change since then does not show until the next one.
    systf_instance_rec *i = flag_instance(n, "tf_testpvc_flag");
    if (!i)
        return 0;
    for (int k = n < 0 ? 1 : n; k <= (n < 0 ? i->arg_count : n); k++)
        if (i->args[k].saved_pvc)
            return 1;
    return 0;
}
PLI_INT32 tf_testpvc_flag(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_testpvc_flag_body(n);
    fli_trace_enter("tf_testpvc_flag");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_testpvc_flag_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_getpchange_body(PLI_INT32 n)
{
    systf_instance_rec *i = systf_state.current;
    // n equal to the argument count is the normal end of a scan, so it returns 0 without a
    // refusal, as do other values out of range.
    if (!i || n < 0 || n >= i->arg_count)
        return 0;
    // The search starts after n, so a caller begins with 0 and feeds each result back in. With
    // saved flags on arguments 2 and 4 of 4, the calls give 2, 4 and then 0. The flags must have
    // been saved by a copy or move first.
    for (int k = n + 1; k <= i->arg_count; k++)
        if (i->args[k].saved_pvc)
            return k;
    return 0;
}
PLI_INT32 tf_getpchange(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getpchange_body(n);
    fli_trace_enter("tf_getpchange");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_getpchange_body(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_synchronize_body(void)
{
    systf_synchronize(systf_state.current);
    return 0;
}
PLI_INT32 tf_synchronize(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_synchronize_body();
    fli_trace_enter("tf_synchronize");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_synchronize_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_BYTE8 *tf_getinstance_body(void) { return static_cast<PLI_BYTE8 *>(systf_args.current_instance()); }
PLI_BYTE8 * tf_getinstance(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getinstance_body();
    fli_trace_enter("tf_getinstance");
    fli_trace_args_done();
    PLI_BYTE8 * r_ = tf_getinstance_body();
    // Printed as a handle, not a number, so that the i forms can later refer to the same instance
    // by its trace name.
    fli_trace_return_handle(r_, TK_POINTER);
    fli_trace_exit();
    return r_;
}

static char *tf_spname_body(void) { return const_cast<char *>(systf_args.scope_name()); }
char * tf_spname(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_spname_body();
    fli_trace_enter("tf_spname");
    fli_trace_args_done();
    char * r_ = tf_spname_body();
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

static char *tf_mipname_body(void)
{
    // The name starts as an empty string, so the user gets text even if the lookup does not set
    // it. The unit and precision are required by the lookup and not used here.
    const char *name = "";
    int unit, precision;
    systf_args.module_timescale(0, &name, &unit, &precision);
    return const_cast<char *>(name);
}
char * tf_mipname(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_mipname_body();
    fli_trace_enter("tf_mipname");
    fli_trace_args_done();
    char * r_ = tf_mipname_body();
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_setworkarea_body(PLI_BYTE8 *workarea)
{
    // The work area is one pointer-sized word held for the instance, passed as an integer and cast
    // back in tf_getworkarea. The kernel side is given only the pointer, not the size of what it
    // points to.
    systf_args.set_workarea(systf_args.current_instance(), reinterpret_cast<intptr_t>(workarea));
    return 0;
}
PLI_INT32 tf_setworkarea(PLI_BYTE8 *workarea)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_setworkarea_body(workarea);
    fli_trace_enter("tf_setworkarea");
    fli_trace_arg_address(workarea, 0);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_setworkarea_body(workarea);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_BYTE8 *tf_getworkarea_body(void)
{
    return reinterpret_cast<PLI_BYTE8 *>(systf_args.get_workarea(systf_args.current_instance()));
}
PLI_BYTE8 * tf_getworkarea(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getworkarea_body();
    fli_trace_enter("tf_getworkarea");
    fli_trace_args_done();
    PLI_BYTE8 * r_ = tf_getworkarea_body();
    fli_trace_return_address(r_, "PLI_BYTE8 *");
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_asynchon_body(void)
{
    systf_args.asynch_on(systf_args.current_instance());
    return 0;
}
PLI_INT32 tf_asynchon(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_asynchon_body();
    fli_trace_enter("tf_asynchon");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_asynchon_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_asynchoff_body(void)
{
    systf_args.asynch_off(systf_args.current_instance());
    return 0;
}
PLI_INT32 tf_asynchoff(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_asynchoff_body();
    fli_trace_enter("tf_asynchoff");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_asynchoff_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_rosynchronize_body(void)
{
    systf_args.rosynchronize(systf_args.current_instance());
    return 0;
}
PLI_INT32 tf_rosynchronize(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_rosynchronize_body();
    fli_trace_enter("tf_rosynchronize");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_rosynchronize_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_gettimeunit_body(void) { return systf_args.time_unit(); }
PLI_INT32 tf_gettimeunit(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_gettimeunit_body();
    fli_trace_enter("tf_gettimeunit");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_gettimeunit_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The precision of the calling instance's module; of the design when the
// module has no timescale.
static PLI_INT32 tf_gettimeprecision_body(void)
{
    const char *name = nullptr;
    int unit = SYSTF_TIMESCALE_NOT_SET, precision = SYSTF_TIMESCALE_NOT_SET;
    // Both tests are needed: the lookup can succeed for a module whose precision is still marked
    // as not set.
    if (systf_args.module_timescale(0, &name, &unit, &precision) && precision != SYSTF_TIMESCALE_NOT_SET)
        return precision;
    // The design's precision is shifted by 15 to the scale this routine returns, a power of ten of
    // a second: 6 comes back as -9, a nanosecond.
    return vl_time_precision() - 15;
}
PLI_INT32 tf_gettimeprecision(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_gettimeprecision_body();
    fli_trace_enter("tf_gettimeprecision");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_gettimeprecision_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Gives the time in the calling instance's unit, split into two words. A time of 5000000000
// returns 705032704 with 1 in high. high may be null, as tf_gettime passes it; the caller then
// sees only the low word, which wraps every 2^32 units.
static PLI_INT32 long_time(PLI_INT32 *high)
{
    int64_t t = systf_time_in_unit(systf_args.time_unit());
    if (high)
        *high = (PLI_INT32)((uint64_t)t >> 32);
    return (PLI_INT32)(uint32_t)t;
}

static PLI_INT32 tf_getlongtime_body(PLI_INT32 *high) { return long_time(high); }
PLI_INT32 tf_getlongtime(PLI_INT32 *high)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_getlongtime_body(high);
    fli_trace_enter("tf_getlongtime");
    fli_trace_arg_address(high, 1);
    fli_trace_args_done();
    PLI_INT32 r_ = tf_getlongtime_body(high);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_gettime_body(void) { return long_time(nullptr); }
PLI_INT32 tf_gettime(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_gettime_body();
    fli_trace_enter("tf_gettime");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_gettime_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Texts are formatted into a bounded buffer and handed on as text, never
// as a format of their own.
static const char *format_text(char *buf, size_t size, const char *format, va_list ap)
{
    // vsnprintf ends the text with a zero even when it cuts it, so the callers can treat the
    // buffer as a complete string. With their 20000 bytes, at most 19999 characters survive.
    vsnprintf(buf, size, format, ap);
    return buf;
}

PLI_INT32 io_printf(PLI_BYTE8 *format, ...)
{
    if (!format) {
        refuse("io_printf", "format", nullptr);
        return 0;
    }
    // The transcript takes the whole text: a longer one than the buffer
    // is formatted again into a block of its own size.
    static char small[20000];
    char *buf = small;
    va_list ap;
    va_start(ap, format);
    // The result is the length the whole text needs without its closing zero, even if it did not
    // fit. A text of exactly 20000 characters is therefore already too long and takes the path
    // below.
    int n = vsnprintf(small, sizeof small, format, ap);
    va_end(ap);
    // A negative result is a formatting error: nothing is printed and the buffer is not used.
    if (n < 0)
        return 0;
    if ((size_t)n >= sizeof small) {
        char *big = (char *)malloc((size_t)n + 1);
        // If the block cannot be had, buf still points to the static buffer and the text is
        // printed cut to 19999 characters.
        if (big) {
            // The list has to be started again, because the first vsnprintf has used it up.
            va_start(ap, format);
            vsnprintf(big, (size_t)n + 1, format, ap);
            va_end(ap);
            buf = big;
        }
    }
    // Asked once and kept, so that the enter above the output and the exit below it are printed
    // together or not at all.
    int traced = FLI_TRACE_USER_CALL();
    if (traced) {
        // The formatted text as the argument of a plain "%s": a replay
        // must not read the text as a format.
        fli_trace_enter("io_printf");
        fli_trace_arg_string("%s", 1);
        fli_trace_arg_string(buf, 1);
        fli_trace_args_done();
    }
    systf_args.transcript(buf);
    if (buf != small)
        free(buf);
    if (traced) {
        fli_trace_return_int(0);
        fli_trace_exit();
    }
    return 0;
}

// The text to every channel of a multichannel descriptor: bit 0 the
// transcript, the others the open Verilog files.
void io_mcdprintf(PLI_INT32 mcd, PLI_BYTE8 *format, ...)
{
    if (!format) {
        refuse("io_mcdprintf", "format", nullptr);
        return;
    }
    // Unlike io_printf, there is no second formatting for long text here: what exceeds the buffer
    // is dropped on all channels.
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    int traced = FLI_TRACE_USER_CALL();
    if (traced) {
        fli_trace_enter("io_mcdprintf");
        fli_trace_arg_int(mcd);
        fli_trace_arg_string("%s", 1);
        fli_trace_arg_string(buf, 1);
        fli_trace_args_done();
    }
    vl_mcd_puts((uint32_t)mcd, buf);
    if (traced)
        fli_trace_exit();
}

// A message routine's call as the trace records it: the formatted text
// as the argument of a plain "%s" (a replay must not read the text as a
// format), after the leading arguments a caller printed.
static void trace_formatted(const char *name, const char *text, PLI_INT32 *level, PLI_BYTE8 *facility,
                            PLI_BYTE8 *code)
{
    // Leaves the printed call open. The caller does the real work next, prints a result if the
    // routine has one, and must then call fli_trace_exit. A null level marks a routine that has
    // only a format; facility and code are then not looked at.
    fli_trace_enter(name);
    if (level) {
        fli_trace_arg_int(*level);
        fli_trace_arg_string(facility, 1);
        fli_trace_arg_string(code, 1);
    }
    fli_trace_arg_string("%s", 1);
    fli_trace_arg_string(text, 1);
    fli_trace_args_done();
}

void tf_warning(PLI_BYTE8 *format, ...)
{
    // A null format is ignored without a message here and in tf_error, whereas io_printf, tf_text
    // and tf_message refuse it.
    if (!format)
        return;
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    if (!FLI_TRACE_USER_CALL())
        return systf_args.warning(buf);
    trace_formatted("tf_warning", buf, nullptr, nullptr, nullptr);
    systf_args.warning(buf);
    fli_trace_exit();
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
    // The same service as tf_message, with the level fixed and no facility or code. Text waiting
    // from tf_text is not used up by it.
    if (!FLI_TRACE_USER_CALL())
        return systf_args.message(TF_MSG_ERROR, nullptr, nullptr, buf);
    trace_formatted("tf_error", buf, nullptr, nullptr, nullptr);
    systf_args.message(TF_MSG_ERROR, nullptr, nullptr, buf);
    fli_trace_exit();
}

// Text of tf_text waiting for the next tf_message, which prints it first.
static char pending_text[20000];
// Number of characters waiting, without the closing zero. It stays at or below 19999 and
// pending_text[pending_used] is 0; the room computed in tf_text relies on this, as it would wrap
// if the count went higher.
static size_t pending_used;

PLI_INT32 tf_text(PLI_BYTE8 *format, ...)
{
    if (!format) {
        refuse("tf_text", "message", nullptr);
        return 0;
    }
    static char buf[20000];
    va_list ap;
    va_start(ap, format);
    format_text(buf, sizeof buf, format, ap);
    va_end(ap);
    int traced = FLI_TRACE_USER_CALL();
    if (traced)
        trace_formatted("tf_text", buf, nullptr, nullptr, nullptr);
    // Text beyond the buffer is cut.
    size_t n = strlen(buf), room = sizeof pending_text - 1 - pending_used;
    // With 19990 characters waiting there is room for 9, so a text of 12 adds its first 9. Later
    // texts add nothing until a tf_message empties the buffer.
    if (n > room)
        n = room;
    memcpy(pending_text + pending_used, buf, n);
    pending_used += n;
    pending_text[pending_used] = 0;
    if (traced) {
        fli_trace_return_int(0);
        fli_trace_exit();
    }
    return 0;
}

void tf_message(PLI_INT32 level, PLI_BYTE8 *facility, PLI_BYTE8 *code, PLI_BYTE8 *format, ...)
{
    if (!format) {
        refuse("tf_message", "message", nullptr);
        return;
    }
    static char buf[20000];
    // The limit only matters if the two buffers are ever given different sizes; at present the
    // waiting text always fits with its closing zero.
    size_t kept = pending_used < sizeof buf ? pending_used : sizeof buf - 1;
    memcpy(buf, pending_text, kept);
    buf[kept] = 0;
    // Emptied before the message goes out, so the waiting text is printed with this message alone.
    // A refused call with a null format returns earlier and leaves it waiting.
    pending_used = 0;
    pending_text[0] = 0;
    va_list ap;
    va_start(ap, format);
    // The new text starts on the zero that ends the kept text. At least one byte is left: with
    // 19999 characters kept, the new text is dropped and only the zero is written.
    format_text(buf + kept, sizeof buf - kept, format, ap);
    va_end(ap);
    if (!FLI_TRACE_USER_CALL())
        return systf_args.message(level, facility, code, buf);
    trace_formatted("tf_message", buf, &level, facility, code);
    systf_args.message(level, facility, code, buf);
    fli_trace_exit();
}

// The rest of the first plus-option of the kernel's command line that
// begins with "+" and the text, or null.
static char *mc_scan_plusargs_body(char *startarg)
{
    if (!startarg)
        return nullptr;
    size_t n = strlen(startarg);
    // With +seed=42 on the command line, "seed=" returns "42". The match is on the beginning only,
    // so "se" returns "ed=42", and a text that matches the whole option returns an empty string,
    // not null. The result points into the saved command line and must not be freed. The scan
    // starts at 1 to pass over the program name.
    for (int i = 1; i < saved_argc && saved_argv && saved_argv[i]; i++)
        if (saved_argv[i][0] == '+' && strncmp(saved_argv[i] + 1, startarg, n) == 0)
            return saved_argv[i] + 1 + n;
    return nullptr;
}

char *mc_scan_plusargs(char *startarg)
{
    if (!FLI_TRACE_USER_CALL())
        return mc_scan_plusargs_body(startarg);
    fli_trace_enter("mc_scan_plusargs");
    fli_trace_arg_string(startarg, 1);
    fli_trace_args_done();
    char *r = mc_scan_plusargs_body(startarg);
    fli_trace_return_string(r);
    fli_trace_exit();
    return r;
}

static PLI_INT32 tf_dostop_body(void)
{
    systf_args.dostop();
    return 0;
}
PLI_INT32 tf_dostop(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_dostop_body();
    fli_trace_enter("tf_dostop");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_dostop_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

static PLI_INT32 tf_dofinish_body(void)
{
    // A finish is a stop request with the finish confirmed first. The order matters, as the
    // confirmation has to be in place when the stop is requested.
    systf_args.confirm_finish(1);
    systf_args.dostop();
    return 0;
}
PLI_INT32 tf_dofinish(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_dofinish_body();
    fli_trace_enter("tf_dofinish");
    fli_trace_args_done();
    PLI_INT32 r_ = tf_dofinish_body();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The "i" forms: the same on the instance given, which becomes current for
// the call; a null instance is refused.
// Traced from user code under their own names: the other arguments, then
// the instance as the handle tf_getinstance returned (a replay looks it up
// by its trace name, never by the traced process's address).
#define I_FORM(result, name, routine, params, args, empty, printers, result_printer) \
    result name params                                                 \
    {                                                                  \
        int traced_ = FLI_TRACE_USER_CALL();                           \
        if (traced_) {                                                 \
            fli_trace_enter(#name);                                    \
            printers;                                                  \
            fli_trace_arg_handle(inst, TK_POINTER);                    \
            fli_trace_args_done();                                     \
        }                                                              \
        result r = empty;                                              \
        pli_tf_served kept = pli_tf_serve(inst, #name);                \
        if (inst) {                                                    \
            r = routine args;                                          \
            pli_tf_unserve(kept);                                      \
        }                                                              \
        if (traced_) {                                                 \
            result_printer;                                            \
            fli_trace_exit();                                          \
        }                                                              \
        return r;                                                      \
    }
// These printers use the local names r and n of the functions that I_FORM generates, so they only
// work inside it. They are undefined again after the last form.
#define RI fli_trace_return_int(r)
#define RD fli_trace_return_double(r)
#define RS fli_trace_return_string(r)
#define AN fli_trace_arg_int(n)

// For a non-null instance, tf_inump has pli_tf_serve make it current, runs tf_nump() on it, and
// gives the kept state to pli_tf_unserve. For a null one, pli_tf_serve is still called, since that
// is where the refusal is made, but tf_nump is not reached and the empty value, here 0, is
// returned. The (void)0 stands for no further arguments to print.
I_FORM(PLI_INT32, tf_inump, tf_nump, (PLI_BYTE8 *inst), (), 0, (void)0, RI)
I_FORM(PLI_INT32, tf_itypep, tf_typep, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)
I_FORM(PLI_INT32, tf_isizep, tf_sizep, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)
I_FORM(PLI_INT32, tf_igetp, tf_getp, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)
I_FORM(double, tf_igetrealp, tf_getrealp, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0.0, AN, RD)
I_FORM(char *, tf_igetcstringp, tf_getcstringp, (PLI_INT32 n, PLI_BYTE8 *inst), (n), nullptr, AN, RS)
I_FORM(PLI_INT32, tf_iputp, tf_putp, (PLI_INT32 n, PLI_INT32 value, PLI_BYTE8 *inst), (n, value), 0,
       AN; fli_trace_arg_int(value), RI)
I_FORM(PLI_INT32, tf_iputrealp, tf_putrealp, (PLI_INT32 n, double value, PLI_BYTE8 *inst), (n, value), 0,
       AN; fli_trace_arg_double(value), RI)
I_FORM(char *, tf_ispname, tf_spname, (PLI_BYTE8 *inst), (), nullptr, (void)0, RS)
I_FORM(char *, tf_imipname, tf_mipname, (PLI_BYTE8 *inst), (), nullptr, (void)0, RS)
I_FORM(PLI_INT32, tf_iasynchon, tf_asynchon, (PLI_BYTE8 *inst), (), 0, (void)0, RI)
I_FORM(PLI_INT32, tf_iasynchoff, tf_asynchoff, (PLI_BYTE8 *inst), (), 0, (void)0, RI)
I_FORM(PLI_INT32, tf_irosynchronize, tf_rosynchronize, (PLI_BYTE8 *inst), (), 0, (void)0, RI)
I_FORM(PLI_INT32, tf_isynchronize, tf_synchronize, (PLI_BYTE8 *inst), (), 0, (void)0, RI)
I_FORM(PLI_INT32, tf_isetworkarea, tf_setworkarea, (PLI_BYTE8 *workarea, PLI_BYTE8 *inst), (workarea), 0,
       fli_trace_arg_address(workarea, 0), RI)
I_FORM(PLI_BYTE8 *, tf_igetworkarea, tf_getworkarea, (PLI_BYTE8 *inst), (), nullptr, (void)0,
       fli_trace_return_address(r, "PLI_BYTE8 *"))
I_FORM(PLI_INT32, tf_imovepvc_flag, tf_movepvc_flag, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)
I_FORM(PLI_INT32, tf_icopypvc_flag, tf_copypvc_flag, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)
I_FORM(PLI_INT32, tf_itestpvc_flag, tf_testpvc_flag, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)
I_FORM(PLI_INT32, tf_igetpchange, tf_getpchange, (PLI_INT32 n, PLI_BYTE8 *inst), (n), 0, AN, RI)

#undef RI
#undef RD
#undef RS
#undef AN

static char *tf_istrgetp_body(PLI_INT32 n, PLI_BYTE8 format, PLI_BYTE8 *inst)
{
    // Written out by hand because its null result has to be changed, which I_FORM does not do. The
    // serve call comes before the null test so that a null instance is refused under this name; it
    // is then not undone, as in the macro.
    pli_tf_served kept = pli_tf_serve(inst, "tf_istrgetp");
    if (!inst)
        return nullptr;
    // The text is fetched while the instance is still current, and the previous state is put back
    // before the result is looked at, so both outcomes leave the same state behind.
    char *r = tf_strgetp(n, format);
    pli_tf_unserve(kept);
    // A null parameter reads as the empty string here.
    return r ? r : const_cast<char *>("");
}
char * tf_istrgetp(PLI_INT32 n, PLI_BYTE8 format, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_istrgetp_body(n, format, inst);
    fli_trace_enter("tf_istrgetp");
    fli_trace_arg_int(n);
    fli_trace_arg_int(format);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    char * r_ = tf_istrgetp_body(n, format, inst);
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

#undef I_FORM

// The name of the VCD file ($dumpfile's, or the default before one), and
// a flush of the file when it is open.
static PLI_BYTE8 *tf_dumpfilename_body(void)
{
    // The user gets a copy in a static buffer, so writing to it does not touch the kernel's own
    // name. The next call overwrites it, and a name longer than 1023 characters is cut.
    static char name[1024];
    snprintf(name, sizeof name, "%s", vcd_state.file_name.empty() ? "dump.vcd" : vcd_state.file_name.c_str());
    return name;
}
PLI_BYTE8 *tf_dumpfilename(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tf_dumpfilename_body();
    fli_trace_enter("tf_dumpfilename");
    fli_trace_args_done();
    PLI_BYTE8 *r_ = tf_dumpfilename_body();
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

void tf_dumpflush(void)
{
    if (!FLI_TRACE_USER_CALL())
        return vcd_flush();
    fli_trace_enter("tf_dumpflush");
    fli_trace_args_done();
    vcd_flush();
    fli_trace_exit();
}

}   // extern "C"
#pragma GCC visibility pop

void pli_tf_bind(void)
{
    // PLI objects are loaded through this pointer, so the binding has to be done before the first
    // of them is requested.
    pli_object_loader = load_object;
    pli_tf_save_bind();
}
