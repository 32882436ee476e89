// Running a unit's elaboration code for the current region, and the
// built-ins that elaboration code calls to set up a region's data and to
// mark the processes it creates.
#pragma once
#include <cstddef>
#include <cstdint>

struct du_rec;
struct hier_rec;

// Runs the unit's elaboration code for current_region, with the region's
// data area as frame and static link. 1 on success; 0 after a fatal
// report in the code, which is followed by the line
// "<error text> while elaborating region: <region>". The caller fails the
// load on 0.
int elab_run_unit_code(du_rec *unit);

// The loader's form of it (du_hooks.elaborate_package_code): 0 on success.
int elab_package_code(du_rec *unit);

// Total bytes of the region data areas made by init_arch.
extern uint32_t elab_data_bytes;

// Built-in slots called by elaboration code.
extern "C" {
// Slot 17: records the unit's debug-code entry, sets the full type of
// current_region (high 16 bits of its descriptor word) when non-zero and
// makes the region's data area (none for size 0). Returns the data area.
void *init_arch(uint32_t size, uint32_t full_type, void *debug_entry);
// Slot 308: the unit's no-debug flags, and the current region's internals
// hidden at once.
void destroy_subregion(uint32_t flags);
// Slot 102: the process just made runs at priority 1.
void immediate_process(void);
// Slot 232: nothing to do.
void zero_delay_process(void);
}

// ---- Object enumeration through the units' debug code ----
//
// A unit's debug code walks the unit's scopes: for each it calls
// start_region with the code range of the scope, its kind and its name,
// and when that answers 1 it reports the scope's objects through
// debug_object (vl_debug_object for Verilog objects), finding the values
// of subprogram locals with debug_fp_rel and the debug_uplevel built-ins.
// The callbacks decide which regions are entered and see every object.
struct type_desc;
struct process_rec;
struct value_desc;
struct enum_callbacks {
    // 1 to enter the region's objects, 0 to skip them; null: enter all.
    int (*region)(void *data, const char *name, int kind);
    // Its result becomes debug_object's; null: no object is reported.
    int (*object)(void *data, const char *name, type_desc *type, void *value, int kind);
    void *data;
};

// Reports the objects visible in a process where it stands: the scopes
// whose code holds its pc, and, while it waits inside a subprogram, the
// locals of that subprogram read from the saved copy of its stack.
void process_enumerate_objects(process_rec *process, const enum_callbacks *callbacks);
// Reports the generics of a region (nothing when its unit has no debug
// code).
void region_enumerate_generics(hier_rec *region, const enum_callbacks *callbacks);
// Finds a variable of a process by its exact name: its type and the
// address of its value (for an array its own type and data) in result.
// 1 when found, else 0.
int process_lookup_variable(process_rec *process, const char *name, value_desc *result);

extern "C" {
// Slot 99: 1 to enter a scope with the code range [low, high), else 0.
int start_region(void *low, void *high, int kind, const char *name);
// Slots 70 and 774: an object of the scope entered; the object callback's
// result, 0 without one.
int debug_object(int kind, type_desc *type, void *value, const char *name);
int vl_debug_object(int kind, type_desc *type, void *value, const char *name);
// Slot 157: an object at a frame offset of the scope's frame: its value
// for sizes 1 (a byte) and 4 (a word), else its address.
uint32_t debug_fp_rel(int32_t offset, int32_t size);
// Slots 156 and 158: the same in the frame of an enclosing subprogram at
// a static-link depth.
void *debug_uplevel_addr(int32_t offset, int32_t depth);
uint32_t debug_uplevel_rel(int32_t offset, int32_t size, int32_t depth);
}

// What the runner asks of its neighbours. The program that owns them sets
// them; the defaults say what holds while a neighbour is missing.
struct elab_builtin_hooks_t {
    // 1 while a break requested by foreign code waits; then no events are
    // served before the code runs. Default: no foreign interface, no break.
    int (*foreign_break_pending)(void);
    // Clears the break-request word and serves pending link and window
    // events. Default: no link, nothing to serve.
    void (*serve_events)(void);
    // The text of the current fatal run-time error (without line end).
    // Default: "Fatal error".
    void (*run_report_fatal)(char *buffer, size_t size);
    // Hides the internals of a region compiled without debug information.
    void (*hier_hide_nodebug)(hier_rec *region);
    // Reports the objects of a Verilog thread where it stands.
    void (*vl_thread_enumerate)(process_rec *thread, const enum_callbacks *callbacks);
};
extern elab_builtin_hooks_t elab_builtin_hooks;
void elab_builtin_hooks_reset(void);
