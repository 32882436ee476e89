#include "kernel/tarok/report_context.h"

#include "kernel/commands/browse.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/srcmap.h"

void execution_point_location(const char **file, long *line, int *vhdl)
{
    // While a design loads no process runs; a fatal report in elaboration
    // code left the point it was made at, since its frames are gone.
    int found;
    if (loading_flag)
        found = abandoned_code_address ? srcmap_location(static_cast<const uint8_t *>(abandoned_code_address)) : -1;
    else
        found = srcmap_location(nullptr);
    if (found < 0) {
        *file = "";
        *line = 0;
        *vhdl = 0;
        return;
    }
    *file = srcmap_last.file;
    *line = srcmap_last.line;
    *vhdl = srcmap_last.vhdl;
}

// The location last found (srcmap_last), as a lookup or the single-step
// stop in another process left it.
void last_execution_point_location(const char **file, long *line, int *vhdl)
{
    *file = srcmap_last.file;
    *line = srcmap_last.line;
    *vhdl = srcmap_last.vhdl;
}

const char *running_process_scope_name(void)
{
    // The queue link is set exactly while the process is in a run list; the
    // lists' sentinels have no region.
    process_rec *p = current_process;
    if (!p || !p->next || !p->region)
        return nullptr;
    hier_rec *scope = hier_scope_of(static_cast<hier_rec *>(p->region));
    return scope ? hier_full_path(scope, nullptr, 0) : nullptr;
}

const char *elaboration_region_name(void)
{
    return elaborating && current_region ? hier_full_path(current_region, nullptr, 0) : nullptr;
}

// Reports of the run (the hazard report) name processes by their full
// path, cut to the buffer.
static void full_process_name(process_rec *process, char *buffer, int size)
{
    process_full_name(process, buffer, size);
}

void report_context_bind(void)
{
    dispatch_hooks.process_full_name = full_process_name;
    run_hooks.current_location = execution_point_location;
    run_hooks.last_location = last_execution_point_location;
    report_hooks.process_scope_name = running_process_scope_name;
    report_hooks.elab_region_name = elaboration_region_name;
}
