#include "kernel/load/elab/component_load.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/units/du_load.h"

tvrComponentIdT load_component_core(const char *library, const char *primary, const char *secondary,
                                    const char *root_name)
{
    init_scheduler();
    root_region = nullptr;
    signals_initialised = 0;
    design_list_add(library, primary, secondary);
    if (!elaborate_design(root_name))
        return nullptr;
    tvrComponentIdT handle = static_cast<tvrComponentIdT>(core_nofree_alloc(sizeof(tvrComponent)));
    save_kernel_context(handle);
    return handle;
}

hier_rec *load_region_core(const char *library, const char *primary, const char *secondary, hier_rec *region,
                           const char *instance_name)
{
    const char *path = lib_map_path(library);
    const char *chosen = nullptr;
    // The loader has said why it cannot choose (no such unit, an entity
    // without architecture): nothing is loaded.
    if (path && du_resolve_secondary(path, primary, secondary, &chosen) < 0)
        return nullptr;
    design_list_add(path ? path : library, primary, chosen);
    hier_rec *kept_root = root_region;
    int kept_initialised = signals_initialised;
    current_region = region;
    root_region = region;
    signals_initialised = 0;
    // Once no design elaborates, the initialisation run list has gone to
    // the first cycle: a unit loaded now (by a -foreign function at the end
    // of elaboration, or by a foreign process as the simulation runs) gets
    // a list of its own, so that its processes can still have their initial
    // run.
    int late = !elaborating;
    process_rec *kept_list = initial_run_list;
    process_rec *kept_mark = initial_run_mark;
    if (late) {
        initial_run_list = nullptr;
        initial_run_mark = nullptr;
    }
    design_list_entry *added = design_list;
    int kept_loading = loading_flag;
    hier_rec *result = elaborate_unit(added, instance_name);
    // The unit's elaboration ends its own loading: a caller that was
    // loading (a foreign architecture's or a -foreign function's code)
    // still is, so the processes it makes next join the initial run.
    loading_flag = kept_loading;
    root_region = kept_root;
    if (late) {
        // The new processes run once at the current time, in the next
        // delta, in the order the initialisation run would have had.
        process_rec *p = initial_run_list;
        initial_run_list = kept_list;
        initial_run_mark = kept_mark;
        // The signals stay set up for the rest of the run: drivers and
        // processes made later (by the same -foreign function, by foreign
        // code as the simulation runs) and the Verilog connections go on as
        // after any other initialisation.
        signals_initialised = kept_initialised;
        while (p) {
            process_rec *next = p->next;
            p->next = nullptr;
            if (result)
                schedule_wakeup(p, 0, 0);
            p = next;
        }
    }
    // A unit loaded while no design elaborates (by a foreign process as the
    // simulation runs) is no top of the design: its entry goes, so that a
    // restart, the SDF files' default top and the checkpoint see only the
    // design's own tops.
    if (!elaborating && design_list == added) {
        design_list = added->next;
        design_list_free_entry(added);
    }
    return result;
}
