/*
 * Loads a design by building a root region, loading each top unit into a region under it, and
 * running the Verilog phases and the VHDL elaboration code. Neighbouring parts are reached through
 * the elab_hooks table. One path runs everything inside a fail guard in elaborate_design; the
 * split path brackets work done by the caller between begin_elaboration and end_elaboration;
 * elaborate_unit adds a single unit. They share current_region, root_region, du_elaborating and
 * the flags elab_error and load_failed. Many steps return nothing, so elab_error is tested between
 * steps to stop the work.
 */
#include "kernel/load/elab/elab_driver.h"
#include "kernel/verilog/sdf/sdf_annotator.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/units/du_load.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"
#include "shared/libdir/lib_dir.h"
#include "shared/text/time_values.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Set to 1 once the settings are read and back to 0 before the foreign specifications are
// elaborated. The failure path of elaborate_design clears it too.
int elaborating;
int load_break_request;
// Cleared before each phase 1 pass of defparam_iteration; a non-zero value afterwards asks for
// another pass.
int defparam_changed;
// Null at the start of a load and filled when the first VHDL unit needs it. take_verilog_precision
// also reads it as the sign that VHDL takes part in the design.
du_rec *std_standard_unit;
int elab_nodebug_seen;
// Holds the user's break_severity while elaboration runs with 3, so that it can be put back on
// success and on failure.
int saved_break_severity = 3;
const char *vcdread_file;
int profiling_on;

// ---------------------------------------------------------------------------
// Neighbours.

static int run_unit_code_not_built(du_rec *)
{
    // NOT-BUILT: elab_run_unit_code (the elaboration code runner)
    routine_not_built("elab_run_unit_code");
    // 0 means failure here: elaborate_design_body then sets elab_error and the load fails.
    return 0;
}
static void phase0_not_built(design_list_entry *)
{
    // NOT-BUILT: vl_elab_phase0 (reached only with a Verilog top)
    routine_not_built("vl_elab_phase0");
}
static void phase1_not_built(design_list_entry *)
{
    // NOT-BUILT: vl_elab_phase1
    routine_not_built("vl_elab_phase1");
}
static void phase2_not_built(design_list_entry *)
{
    // NOT-BUILT: vl_elab_phase2
    routine_not_built("vl_elab_phase2");
}
static void phase3_not_built(design_list_entry *)
{
    // NOT-BUILT: vl_elab_phase3
    routine_not_built("vl_elab_phase3");
}
static int time_precision_not_built(void)
{
    // NOT-BUILT: vl_time_precision (reached only for a design of Verilog tops)
    routine_not_built("vl_time_precision");
    // Returns the resolution already in force, so take_verilog_precision sets the same value
    // again.
    return time_resolution;
}
// No Verilog timing checks: no delayed nets to recompute.
static void no_timing_checks(void) {}
static void ports_reset_not_built(hier_rec *port)
{
    // NOT-BUILT: vl_instance_ports_reset (reached only with a Verilog port;
    // the failure path's call without a port has nothing to dissolve)
    if (port)
        routine_not_built("vl_instance_ports_reset");
}
static void net_updates_not_built(hier_rec *)
{
    // NOT-BUILT: queue_initial_updates_of (reached only with a Verilog net)
    routine_not_built("queue_initial_updates_of");
}
static void elaborate_module_not_built(void *, void *, const char *)
{
    // NOT-BUILT: vl_elaborate_module (a Verilog module instantiated from VHDL)
    routine_not_built("vl_elaborate_module");
    // The hook has no result, so elab_error is the only way to tell the caller that this failed.
    elab_error = 1;
}
static int sdf_files_named(void)
{
    return sdf_state.requests != nullptr;
}
static int sdf_read_not_built(void)
{
    if (!sdf_files_named())
        return 1;   // no SDF file named: nothing to read
    // NOT-BUILT: sdf_read_files in a program without the SDF reader
    routine_not_built("sdf_read_files");
    // Unlike the VCD hook, the SDF hooks answer 1 for success and 0 for failure.
    return 0;
}
static int sdf_annotate_not_built(void)
{
    if (!sdf_files_named())
        return 1;
    // NOT-BUILT: sdf_annotate_verilog in a program without the SDF reader
    routine_not_built("sdf_annotate_verilog");
    return 0;
}
static int vcd_read_not_built(const char *)
{
    // NOT-BUILT: vcd_read_open (reached only with a -vcdread file)
    routine_not_built("vcd_read_open");
    // Non-zero means failure for this hook, so a load that names a VCD file ends here.
    return 1;
}
// The foreign-interface trace is off without its interface.
static void fli_trace_absent(void) {}
// No PLI applications: no checktf routines to call.
static void no_checktf(void) {}
static void foreign_arch_not_built(const char *)
{
    // NOT-BUILT: elab_foreign_arch (reached only with a -foreign argument)
    routine_not_built("elab_foreign_arch");
    elab_error = 1;
}
// No foreign interface: no environment callbacks registered.
static void no_environment_callbacks(void *) {}
static void profiler_not_built(void)
{
    // NOT-BUILT: the statistical profiler (reached only with profiling on)
    routine_not_built("profiler");
}

// The hooks are called without a null test, so every entry must point to a function. Replace an
// entry with another function, not with null.
elab_hooks_t elab_hooks;

void elab_hooks_reset(void)
{
    elab_hooks.elab_run_unit_code = run_unit_code_not_built;
    elab_hooks.vl_elab_phase0 = phase0_not_built;
    elab_hooks.vl_elab_phase1 = phase1_not_built;
    elab_hooks.vl_elab_phase2 = phase2_not_built;
    elab_hooks.vl_elab_phase3 = phase3_not_built;
    elab_hooks.vl_time_precision = time_precision_not_built;
    elab_hooks.vl_tchk_update_delayed_nets = no_timing_checks;
    elab_hooks.vl_instance_ports_reset = ports_reset_not_built;
    elab_hooks.queue_initial_updates_of = net_updates_not_built;
    elab_hooks.vl_elaborate_module = elaborate_module_not_built;
    elab_hooks.sdf_read_files = sdf_read_not_built;
    elab_hooks.sdf_annotate_verilog = sdf_annotate_not_built;
    elab_hooks.vcd_read_open = vcd_read_not_built;
    elab_hooks.fli_trace_open = fli_trace_absent;
    elab_hooks.pli_checktf_all = no_checktf;
    elab_hooks.elab_foreign_arch = foreign_arch_not_built;
    elab_hooks.environment_callbacks = no_environment_callbacks;
    elab_hooks.profiler_enable = profiler_not_built;
    elab_hooks.profiler_run_start = profiler_not_built;
    elab_hooks.profiler_run_stop = profiler_not_built;
}

// The constructor fills the table during static initialisation. C++ does not order this against
// static constructors in other source files, so a hook installed from one of those may be
// overwritten; install hooks after main has started.
static struct elab_hooks_setup {
    elab_hooks_setup() { elab_hooks_reset(); }
} elab_hooks_setup_;

// ---------------------------------------------------------------------------
// Messages of Verilog elaboration.

static void region_message(const char *head, const char *region_head, const char *format, va_list ap)
{
    // Longer messages are cut to 2047 characters plus the terminating zero.
    char text[2048];
    vsnprintf(text, sizeof text, format, ap);
    core_printf("%s%s\n", head, text);
    // Both a null current_region, as at the start of a load, and a null path print as an empty
    // region name.
    const char *path = current_region ? hier_full_path(current_region, nullptr, 0) : "";
    core_printf("%s%.2048s\n", region_head, path ? path : "");
}

// Returns to its caller after setting elab_error. The phase loops see the flag before they take
// the next top, so the phase that reports the error must itself return.
void vl_elab_error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    region_message("# ERROR: ", "#       Region: ", format, ap);
    va_end(ap);
    elab_error = 1;
}

// Leaves elab_error alone, so elaboration goes on after a warning.
void vl_elab_warning(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    region_message("WARNING: ", "       Region: ", format, ap);
    va_end(ap);
}

// ---------------------------------------------------------------------------
// Small steps.

static int break_requested(void)
{
    return load_break_request || du_load_abort;
}

static const char *ui_copy(const char *text, int lower)
{
    size_t n = strlen(text);
    char *copy = static_cast<char *>(ui_alloc(n + 1));
    // The cast to unsigned char matters: tolower is undefined for negative values, which plain
    // char can give for bytes above 127.
    for (size_t i = 0; i < n; i++)
        copy[i] = lower ? (char)tolower((unsigned char)text[i]) : text[i];
    copy[n] = 0;
    return copy;
}

// These two tests split the kinds that may be tops. A kind outside both, such as a package, is
// refused with top_level_kind_error.
static int is_verilog_kind(int kind) { return kind == 'q' || kind == 'v'; }
static int is_vhdl_kind(int kind) { return kind == 'A' || kind == 'C' || kind == 'E'; }

static int entry_is_verilog(const design_list_entry *e)
{
    // An entry whose unit has not been loaded counts as not Verilog.
    return e->unit && is_verilog_kind(e->unit->kind);
}

static void profiler_stop(void)
{
    if (profiling_on)
        elab_hooks.profiler_run_stop();
}

// Loads the unit once per load and answers 1 at once afterwards. 0 means that the library could
// not be mapped or the unit could not be loaded.
int load_std_standard(void)
{
    if (std_standard_unit)
        return 1;
    const char *path = lib_map_path("std");
    if (!path)
        return 0;
    // The unit is loaded with the root as current region, whatever region asked for it, and the
    // caller's region is put back even when the load fails.
    hier_rec *kept = current_region;
    current_region = root_region;
    du_rec *u = du_load(path, "standard", nullptr);
    current_region = kept;
    if (!u)
        return 0;
    u->elab_count = 0;
    std_standard_unit = u;
    return 1;
}

// What the library holds for an entry: its path, the unit found (null when
// the library does not list it), the region to make and the names to load.
struct entry_lookup {
    const char *path;
    lib_unit   *found;
    int         kind;
    // The names are borrowed from the entry or the library's unit record, which is why
    // load_top_entry copies the region name before giving it to the hierarchy.
    const char *region_name;
    const char *load_primary;
    const char *load_secondary;
};

// 1 with the lookup filled; 0 after the library could not be mapped.
static int look_up_entry(const design_list_entry *e, entry_lookup *l)
{
    memset(l, 0, sizeof *l);
    l->path = lib_map_path(e->library);
    if (!l->path)
        return 0;
    lib_dir *lib = lib_find_or_read(l->path);
    l->found = lib ? lib_find_unit(lib, e->primary, e->secondary) : nullptr;
    l->load_primary = e->primary;
    l->load_secondary = e->secondary;
    l->region_name = e->primary;
    // A unit that the library does not list still gives 1, with kind 0 and the entry's own names.
    // load_top_entry then tries du_load anyway, while elaborate_unit_body reports an error.
    if (!l->found)
        return 1;
    lib_unit *u = l->found;
    l->kind = u->kind;
    switch (u->kind) {
    case 'A':
    case 'q':
        // A secondary unit is loaded by its primary's name and its own. For example, unit rtl with
        // primary top is loaded as top and rtl, and its region is called top.
        l->load_primary = u->primary ? u->primary->name : e->primary;
        l->load_secondary = u->name;
        l->region_name = l->load_primary;
        break;
    case 'E':
    case 'v':
        l->load_primary = u->name;
        l->region_name = u->name;
        break;
    case 'C': {
        // The region is named after the configured entity, not the configuration. The first
        // character of the attribute text is skipped, so "eadder" gives adder; without an
        // attribute, or with nothing after that character, the unit's own name is used.
        const char *entity = unit_attr_find(u, 'e');
        l->region_name = entity && entity[1] ? entity + 1 : u->name;
        l->load_primary = u->name;
        l->load_secondary = nullptr;
        break;
    }
    default:
        break;
    }
    return 1;
}

static hier_rec *make_top_region(int kind, const char *name)
{
    if (is_verilog_kind(kind)) {
        hier_rec *r = hier_new_module(name, nullptr);
        // Replaces only the high 16 bits, the full type, and keeps the low 16. With accTopModule
        // as T, 0x00030005 becomes T in the high half and 0x0005 in the low half.
        r->desc->kind_type = (r->desc->kind_type & 0xffff) | (uint32_t)accTopModule << 16;
        return r;
    }
    return hier_new_architecture(name, nullptr);
}

static void top_level_kind_error(const char *primary)
{
    char text[1024];
    snprintf(text, sizeof text, "Top-level design unit '%s' must be an ENTITY, CONFIGURATION, or MODULE.", primary);
    // Only reports the message; elab_error is not set here, so each caller must return its own
    // failure value.
    vl_runtime_error_hook(text);
}

// The tops of the design that elaborate_design loads: the entries of the
// list when it began. Foreign code that loads units into its regions while
// the design elaborates (tvr_LoadRegion) puts entries before them, which
// are elaborated on the spot and are no tops of the design.
static design_list_entry *design_tops;

// Step 9: a design of Verilog tops takes the modules' time precision.
static void take_verilog_precision(design_list_entry *first)
{
    // Does nothing when a VHDL load has brought in the standard unit or when the user fixed the
    // resolution.
    if (std_standard_unit || resolution_explicit)
        return;
    int any = 0;
    for (design_list_entry *e = first; e; e = e->next)
        any |= entry_is_verilog(e);
    if (!any)
        return;
    // The resolution has to be set first, because the user time unit below is computed from it.
    time_set_resolution(elab_hooks.vl_time_precision());
    if (strcmp(run_settings.user_time_unit, "default") == 0)
        user_time_unit = time_resolution / 3;
    ini_read_string("RunLength", "100", run_settings.run_length, sizeof run_settings.run_length);
    run_length_check();
}

typedef void (*phase_fn)(design_list_entry *);
// Runs one phase over the Verilog tops in list order and stops at the first error. current_region
// is left at the last top visited, so later code must set it again.
static void run_verilog_phase(phase_fn phase)
{
    for (design_list_entry *e = design_tops; e && !elab_error; e = e->next) {
        if (!entry_is_verilog(e))
            continue;
        current_region = static_cast<hier_rec *>(e->region);
        phase(e);
    }
}

// Repeats phase 1 until a pass changes no defparam. The limit counts repeats, not passes: with a
// limit of 2, phase 1 runs up to three times, and the warning comes only if the third pass still
// changed something. Reaching the limit does not fail the load.
static void defparam_iteration(void)
{
    int left = DEFPARAM_ITERATION_LIMIT;
    for (;;) {
        defparam_changed = 0;
        run_verilog_phase(elab_hooks.vl_elab_phase1);
        if (!defparam_changed || elab_error)
            return;
        if (left == 0) {
            vl_elab_warning("Defparam iteration limit of %d exceeded.", DEFPARAM_ITERATION_LIMIT);
            return;
        }
        left--;
    }
}

static void call_context_callbacks(void)
{
    // The function is put on the list before the call, so this call and the later one in
    // refresh_context both reach it.
    cb_list_add(&cb_context, set_current_context_cb, nullptr);
    cb_list_call_arg(&cb_context, current_region);
    // The environment callbacks run only if the first process list has a head with a successor; a
    // lone head is not enough.
    process_rec *head = process_lists[0];
    if (head && head->next)
        elab_hooks.environment_callbacks(head);
}

// The hook returns nothing, so success is read from elab_error. Null slots are skipped.
static int elaborate_foreign_specs(void)
{
    for (int i = 0; i < foreign_options.foreign_count && !break_requested(); i++)
        if (foreign_options.foreign[i])
            elab_hooks.elab_foreign_arch(foreign_options.foreign[i]);
    return !elab_error;
}

void set_current_context_cb(void *region, void *)
{
    // A null region leaves the current context as it was.
    if (region)
        current_region = static_cast<hier_rec *>(region);
}

// Frees the strings, clears their slots and sets the count to 0, so a second call does nothing.
// The array itself stays.
void foreign_specs_free(void)
{
    for (int i = foreign_options.foreign_count - 1; i >= 0; i--) {
        mem_free(foreign_options.foreign[i]);
        foreign_options.foreign[i] = nullptr;
    }
    foreign_options.foreign_count = 0;
}

// ---------------------------------------------------------------------------
// elaborate_design.

// Results of the guarded body besides a raise's FAIL_FATAL.
enum { ELAB_DONE = 100, ELAB_FAILED = 101 };

// Value of load_failed when elaborate_design began; the body compares against it at its end to
// notice a failure raised on the way.
static int elab_entry_load_failed;

// Step 8 for one entry: 1 when loaded, 0 when the load fails.
static int load_top_entry(design_list_entry *e)
{
    entry_lookup l;
    if (!look_up_entry(e, &l))
        return 0;
    if (l.found && !is_vhdl_kind(l.kind) && !is_verilog_kind(l.kind)) {
        top_level_kind_error(e->primary);
        return 0;
    }
    // The standard unit must be in place before a VHDL unit is loaded. The test needs the kind
    // from the library, so it applies only to units found there.
    if (l.found && is_vhdl_kind(l.kind) && !load_std_standard())
        return 0;
    du_rec *u = du_load(l.path, l.load_primary, l.load_secondary);
    e->unit = u;
    if (!u)
        return 0;
    // For a unit the library did not list, the kind is known only after loading, which is why the
    // kind check is made a second time below.
    int kind = l.found ? l.kind : u->kind;
    if (!l.found && !is_vhdl_kind(kind) && !is_verilog_kind(kind)) {
        top_level_kind_error(e->primary);
        return 0;
    }
    hier_rec *region = make_top_region(kind, ui_copy(l.region_name, 0));
    du_elaborating = u;
    region->desc->unit = u;
    hier_push_region(region, 0);
    if (is_verilog_kind(kind))
        elab_hooks.vl_elab_phase0(e);
    // The region is taken between push and pop, because the pop moves current_region away from it.
    e->region = current_region;
    hier_pop_region();
    // Phase 0 has no result, so its errors are picked up from the flag.
    return !elab_error;
}

// Does the whole load in a fixed order and returns ELAB_DONE or ELAB_FAILED. It restores little on
// failure: elaborate_design resets the flags, lists and severity, for a raise as well as for a
// plain return.
static int elaborate_design_body(void *argument)
{
    const char *root_name = static_cast<const char *>(argument);
    read_kernel_settings();
    init_scheduler();
    if (profiling_on) {
        elab_hooks.profiler_enable();
        elab_hooks.profiler_run_start();
    }
    elab_error = 0;
    signal_create_reset();
    set_iteration_limit(run_settings.iteration_limit);
    saved_break_severity = break_severity;
    break_severity = 3;
    // Forgets the unit of an earlier load, so that load_std_standard loads it again and
    // take_verilog_precision judges this design alone.
    std_standard_unit = nullptr;
    elaborating = 1;
    current_region = nullptr;
    elab_hooks.fli_trace_open();
    if (!elab_hooks.sdf_read_files())
        return ELAB_FAILED;
    hier_rec *root = hier_new_root(ui_copy(root_name, 0), nullptr);
    root_region = root;
    current_region = root;
    for (design_list_entry *e = design_tops; e; e = e->next) {
        if (break_requested() || !load_top_entry(e))
            return ELAB_FAILED;
    }
    // Must follow the loading of all tops, since it looks at their units and at whether the
    // standard unit was needed.
    take_verilog_precision(design_tops);
    if (!elab_error)
        defparam_iteration();
    if (!elab_error) {
        run_verilog_phase(elab_hooks.vl_elab_phase2);
        run_verilog_phase(elab_hooks.vl_elab_phase3);
    }
    // VHDL tops run their code only after all Verilog phases are done. Each needs current_region
    // and du_elaborating set to its own region and unit first.
    for (design_list_entry *e = design_tops; e && !elab_error; e = e->next) {
        if (!e->unit || !is_vhdl_kind(e->unit->kind))
            continue;
        hier_rec *region = static_cast<hier_rec *>(e->region);
        current_region = region;
        du_elaborating = e->unit;
        if (!elab_hooks.elab_run_unit_code(e->unit)) {
            elab_error = 1;
            break;
        }
        // The unit is read again from the region instead of the entry, because running the code
        // may have changed it. The region then takes that unit's primary name.
        if (e->unit->kind == 'C' && region->desc->unit && region->desc->unit->primary_name)
            region->desc->name = region->desc->unit->primary_name;
    }
    if (elab_error)
        return ELAB_FAILED;
    elab_hooks.vl_tchk_update_delayed_nets();
    root->desc->unit = nullptr;
    // Cleared just before the walk, so that the test near the end sees only what was noted from
    // here on.
    elab_nodebug_seen = 0;
    hier_finish_walk(root);
    current_region = hier_first_child(root);
    if (elab_error || break_requested())
        return ELAB_FAILED;
    init_signal_nets();
    if ((vcdread_file = vhdl_options.vcdread) && elab_hooks.vcd_read_open(vcdread_file))
        return ELAB_FAILED;
    call_context_callbacks();
    elab_hooks.pli_checktf_all();
    // The user's severity is back before foreign specifications and SDF annotation run, so these
    // no longer run under the value 3.
    break_severity = saved_break_severity;
    elaborating = 0;
    if (!elaborate_foreign_specs())
        return ELAB_FAILED;
    if (!elab_hooks.sdf_annotate_verilog())
        return ELAB_FAILED;
    if (elab_nodebug_seen)
        hier_hide_nodebug(root);
    // Fails if load_failed changed during the load, even when each step reported success. A value
    // already set at entry does not count: 1 before and 1 now is still ELAB_DONE.
    return load_failed == elab_entry_load_failed ? ELAB_DONE : ELAB_FAILED;
}

// Gives the kind of a listed unit, or 0 when the library or unit is not found. When a secondary
// name is given, the unit must also have a primary.
static int design_list_kind(const char *library, const char *primary, const char *secondary)
{
    const char *path = lib_map_path(library);
    lib_dir *lib = path ? lib_find_or_read(path) : nullptr;
    lib_unit *u = lib ? lib_find_unit(lib, primary, secondary) : nullptr;
    if (!u || (secondary && !u->primary))
        return 0;
    return u->kind;
}

// Returns 1 on success and 0 on failure, the reverse of end_elaboration. Whatever happens in the
// body, loading_flag is cleared and the profiler stopped before returning.
int elaborate_design(const char *root_name)
{
    loading_flag = 1;
    elab_lists_reset();
    elab_entry_load_failed = load_failed;
    // The two-word form asks the libraries; the names stay as given.
    design_list_two_word_form(design_list_kind);
    design_list_entry *kept_tops = design_tops;
    // Marks the current head as the first real top. If the list is A, B and foreign code puts X in
    // front, the loop below frees X and stops at A.
    design_tops = design_list;
    int status = fail_guard_try(elaborate_design_body, const_cast<char *>(root_name));
    // The entries of units that foreign code loaded go: a restart, the
    // settings and the checkpoint see the design's own tops only.
    while (design_list && design_list != design_tops) {
        design_list_entry *loaded = design_list;
        design_list = loaded->next;
        design_list_free_entry(loaded);
    }
    // Puts back the earlier value instead of null, so that a load started within another leaves
    // the outer one its tops.
    design_tops = kept_tops;
    // Port references of merged Verilog nets go on every way out, a failed
    // load too, so that no net's update-action word keeps a list.
    if (status != ELAB_DONE)
        elab_hooks.vl_instance_ports_reset(nullptr);
    if (status == ELAB_DONE) {
        codegen_reset();
        loading_flag = 0;
        profiler_stop();
        return 1;
    }
    // Neither of the body's two results means that a raise ended it, so the fatal line is printed
    // only then; an ordinary failure goes straight to the clean-up.
    if (status != ELAB_FAILED) {
        core_printf("FATAL ERROR while loading design\n");
        load_failed = 1;
    }
    break_severity = saved_break_severity;
    elaborating = 0;
    elab_lists_reset();
    codegen_reset();
    loading_flag = 0;
    load_failed = 1;
    profiler_stop();
    return 0;
}

// ---------------------------------------------------------------------------
// The split form.

static int begin_body(void *)
{
    // The scheduler is built once; the restart clean-up takes it down, and
    // the next host elaboration builds it again.
    if (!automata)
        init_scheduler();
    elab_error = 0;
    signal_create_reset();
    read_kernel_settings();
    set_iteration_limit(run_settings.iteration_limit);
    saved_break_severity = break_severity;
    break_severity = 3;
    std_standard_unit = nullptr;
    elaborating = 1;
    current_region = nullptr;
    elab_hooks.fli_trace_open();
    if (!elab_hooks.sdf_read_files()) {
        codegen_reset();
        core_printf("FATAL ERROR while reading SDF file\n");
        load_failed = 1;
    }
    return ELAB_DONE;
}

// Opens the split form. It returns nothing, so a caller learns of failure through load_failed.
void begin_elaboration(void)
{
    loading_flag = 1;
    elab_lists_reset();
    int status = fail_guard_try(begin_body, nullptr);
    if (status != ELAB_DONE) {
        core_printf("FATAL ERROR while loading design\n");
        load_failed = 1;
    }
    loading_flag = 0;
}

// Returns elab_error, so 0 means success. An error left by the units loaded since
// begin_elaboration skips the net, VCD, foreign and SDF steps, but the hierarchy walk and
// codegen_reset still run.
int end_elaboration(void)
{
    elab_hooks.pli_checktf_all();
    elaborating = 0;
    if (!root_region) {
        core_printf("ERROR: No design unit loaded\n");
        elab_error = 1;
        return elab_error;
    }
    elab_nodebug_seen = 0;
    hier_finish_walk(root_region);
    current_region = hier_first_child(root_region);
    if (!elab_error) {
        if (!break_requested()) {
            init_signal_nets();
            if ((vcdread_file = vhdl_options.vcdread) && elab_hooks.vcd_read_open(vcdread_file))
                elab_error = 1;
        }
        if (!elab_error) {
            call_context_callbacks();
            break_severity = saved_break_severity;
            if (!elaborate_foreign_specs() || !elab_hooks.sdf_annotate_verilog())
                elab_error = 1;
            else if (elab_nodebug_seen)
                hier_hide_nodebug(root_region);
        }
    }
    codegen_reset();
    return elab_error;
}

// ---------------------------------------------------------------------------
// One more unit into an existing region.

struct unit_job {
    design_list_entry *entry;
    const char *instance_name;
    // Stays null until the body has finished completely.
    hier_rec *result;
};

static int elaborate_unit_body(void *argument)
{
    unit_job *job = static_cast<unit_job *>(argument);
    design_list_entry *e = job->entry;
    entry_lookup l;
    if (!look_up_entry(e, &l))
        return ELAB_FAILED;
    // Here an unlisted unit is an error, unlike for a design top, so l.kind is valid in everything
    // below.
    if (!l.found) {
        du_not_found_error(l.path, e->primary, e->secondary);
        return ELAB_FAILED;
    }
    if (!is_vhdl_kind(l.kind) && !is_verilog_kind(l.kind)) {
        top_level_kind_error(e->primary);
        return ELAB_FAILED;
    }
    if (is_vhdl_kind(l.kind) && !load_std_standard()) {
        core_printf("Could not load std library.\n");
        return ELAB_FAILED;
    }
    du_rec *u = du_load(l.path, l.load_primary, l.load_secondary);
    e->unit = u;
    if (!u)
        return ELAB_FAILED;
    // The instance name is lowered, "U1" becoming "u1", while the names of design tops are kept as
    // given. A null name becomes empty.
    hier_rec *region = make_top_region(l.kind, ui_copy(job->instance_name ? job->instance_name : "", 1));
    region->desc->unit = u;
    du_elaborating = u;
    hier_push_region(region, 0);
    if (is_verilog_kind(l.kind))
        elab_hooks.vl_elab_phase0(e);
    e->region = current_region;
    hier_pop_region();
    if (elab_error)
        return ELAB_FAILED;
    take_verilog_precision(design_list);
    // The new region is current only while its phases or code run. The caller's region is put back
    // before elab_error is tested, so an ordinary error restores it too.
    hier_rec *kept = current_region;
    current_region = region;
    if (is_verilog_kind(l.kind)) {
        defparam_changed = 0;
        elab_hooks.vl_elab_phase1(e);
        if (!elab_error)
            elab_hooks.vl_elab_phase2(e);
        if (!elab_error)
            elab_hooks.vl_elab_phase3(e);
    } else if (!elab_hooks.elab_run_unit_code(u)) {
        elab_error = 1;
    }
    current_region = kept;
    if (elab_error)
        return ELAB_FAILED;
    if (root_region)
        root_region->desc->unit = u;
    job->result = region;
    return ELAB_DONE;
}

hier_rec *elaborate_unit(design_list_entry *entry, const char *instance_name)
{
    // After a failure load_failed is 1, so later calls return null at once without touching the
    // hierarchy.
    if (load_failed == 1 || break_requested())
        return nullptr;
    loading_flag = 1;
    unit_job job = {entry, instance_name, nullptr};
    int status = fail_guard_try(elaborate_unit_body, &job);
    if (status == ELAB_DONE) {
        loading_flag = 0;
        return job.result;
    }
    // Only a raise prints this line; both kinds of failure then share the clean-up and mark the
    // load as failed.
    if (status != ELAB_FAILED)
        core_printf("FATAL ERROR while loading design\n");
    codegen_reset();
    loading_flag = 0;
    load_failed = 1;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The context refresh.

void refresh_context(void)
{
    // The settings are read again even when no design is loaded; only the context part below needs
    // a root with a child.
    read_kernel_settings();
    if (!root_region || load_failed == 1)
        return;
    hier_rec *top = hier_first_child(root_region);
    if (!top)
        return;
    current_region = top;
    cb_list_call_arg(&cb_context, top);
}
