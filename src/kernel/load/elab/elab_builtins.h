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
};
extern elab_builtin_hooks_t elab_builtin_hooks;
void elab_builtin_hooks_reset(void);
