// The elaboration driver: turns the design list into an elaborated design
// (elaborate_design), the split form for foreign hosts (begin_elaboration,
// end_elaboration), one more unit into an existing region
// (elaborate_unit), the context refresh, the -foreign arguments and
// the end-of-elaboration walks and lists.
#pragma once

#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/process_location.h"

struct du_rec;
struct hier_rec;

// Kernel state around a load.
extern int elaborating;           // from the start of elaboration to the foreign architectures
extern int load_break_request;    // the break command during a load
extern int defparam_changed;      // a defparam changed a parameter in the last phase-1 pass
extern du_rec *std_standard_unit; // std.standard once loaded, else null
extern int elab_nodebug_seen;     // some instance region belongs to a no-debug unit
extern int saved_break_severity;  // the user's BreakOnAssertion during elaboration
extern const char *vcdread_file;  // -vcdread file, or null
extern int profiling_on;          // the statistical profiler brackets the load

constexpr int DEFPARAM_ITERATION_LIMIT = 10;

// 1 on success, 0 on failure; the root region gets the given name.
int elaborate_design(const char *root_name);
void begin_elaboration(void);
// elab_error (0 on success).
int end_elaboration(void);
// Elaborates one design-list entry into the region that is current and
// root; the unit's new top region, or null.
hier_rec *elaborate_unit(design_list_entry *entry, const char *instance_name);
// Re-reads the kernel settings when due; with a design loaded, makes the
// first top region current and tells the context callbacks.
void refresh_context(void);
// Context callback: the region (when not null) becomes current_region.
void set_current_context_cb(void *region, void *unused);
// 1 when std.standard is loaded (once per load), 0 when it cannot be.
int load_std_standard(void);
// Frees the -foreign arguments from the last to the first.
void foreign_specs_free(void);

// The end-of-elaboration walks: child order, hiding no-debug units.
void hier_finish_walk(hier_rec *scope);
void hier_hide_nodebug(hier_rec *scope);
void hier_drop_children(hier_rec *scope);

// The end-of-elaboration lists that init_signal_nets consumes: signal and
// net nodes (linked through their next-sibling word) and Verilog port nodes.
extern hier_rec *elab_signal_list;
extern hier_rec *elab_port_list;
void elab_signal_list_push(hier_rec *node);
void elab_port_list_push(hier_rec *node);
void elab_lists_reset(void);
// init_signal_nets' design steps: the hierarchy walk over root_region, then
// the signal list; and the port list.
void init_region_signals(hier_rec *region);
void init_design_signals(void);
void reset_elab_port_list(void);

// The list of named processes of a region (at the region's process word):
// region_link_process and region_unlink_process are with the process
// locations.
struct process_rec;
// The next process of the region's list (*cursor null: the first), or null.
process_rec *region_next_process(void *region, void **cursor);
void region_nodes_reset(void);

// Verilog elaboration messages: "# ERROR: ..." with the current region
// (sets elab_error), "WARNING: ..." with it (sets nothing).
void vl_elab_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
void vl_elab_warning(const char *format, ...) __attribute__((format(printf, 1, 2)));

// What the driver asks of its neighbours. Defaults: NOT-BUILT (a fatal
// report naming the routine) where a design that reaches them needs them;
// absent where the neighbour's absence means nothing to do.
struct elab_hooks_t {
    // Runs the unit's elaboration code for current_region; 1 on success.
    int (*elab_run_unit_code)(du_rec *unit);
    // Verilog elaboration of one top entry, with current_region its region.
    void (*vl_elab_phase0)(design_list_entry *entry);
    void (*vl_elab_phase1)(design_list_entry *entry);
    void (*vl_elab_phase2)(design_list_entry *entry);
    void (*vl_elab_phase3)(design_list_entry *entry);
    // Resolution index the Verilog modules ask for.
    int (*vl_time_precision)(void);
    void (*vl_tchk_update_delayed_nets)(void);
    void (*vl_instance_ports_reset)(hier_rec *port);
    // Queues the initial updates of a Verilog net's bits.
    void (*queue_initial_updates_of)(hier_rec *net);
    // A Verilog module instantiated by VHDL code (instantiate).
    void (*vl_elaborate_module)(void *descriptor, void *lib_entry, const char *library);
    // SDF: 1 on success or when no file was named.
    int (*sdf_read_files)(void);
    int (*sdf_annotate_verilog)(void);
    // -vcdread: 0 on success.
    int (*vcd_read_open)(const char *path);
    // Foreign interface.
    void (*fli_trace_open)(void);
    void (*pli_checktf_all)(void);
    void (*elab_foreign_arch)(const char *foreign_arg);
    void (*environment_callbacks)(void *process);
    // Profiler.
    void (*profiler_enable)(void);
    void (*profiler_run_start)(void);
    void (*profiler_run_stop)(void);
};
extern elab_hooks_t elab_hooks;
void elab_hooks_reset(void);

// Binds the driver into its neighbours: the instance elaboration of
// instantiate, the package code of the loader, the design steps of
// init_signal_nets, the design list's clear at restart.
void elab_bind(void);

// The library that the last successful configuration lookup set aside for
// the next instantiation of "work" (taken, so cleared, by every
// instantiation); declared with the binding lookups in generics.h.
extern const char *config_work_library;
const char *config_work_library_take(void);
// instantiate's lookup, load and elaboration of one instance.
void elaborate_instance(void *descriptor, const char *library, const char *primary, const char *secondary);
