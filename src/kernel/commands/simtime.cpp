#include "kernel/commands/simtime.h"

#include <cstdio>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/process_queries.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/callback_lists.h"
#include "shared/text/time_values.h"

// Without a profiler no sample has been taken; without an elaboration
// driver nothing is being elaborated.
static int no_profile_samples(void) { return 0; }
static int no_elaboration(void) { return 0; }

static const simtime_hooks_t simtime_defaults = {no_profile_samples, no_elaboration};
simtime_hooks_t simtime_hooks = simtime_defaults;

void simtime_hooks_reset(void) { simtime_hooks = simtime_defaults; }

// The region the environment is shown as: internal regions (names that
// begin with '<'), regions without a design unit and the insides of units
// compiled without debug information stand for the region above them.
static hier_rec *shown_environment(hier_rec *region)
{
    while (region && region->parent) {
        const char *name = region->desc ? region->desc->name : nullptr;
        if ((name && name[0] == '<') || !hier_du_of(region) || hier_du_nodebug(region->parent))
            region = region->parent;
        else
            break;
    }
    return region;
}

void simtime_list(Tcl_DString *out)
{
    Tcl_DStringAppendElement(out, time_to_string(now, TIME_FMT_LARGEST_UNIT | TIME_FMT_GROUP));
    char text[32];
    snprintf(text, sizeof text, "%-8lu", (unsigned long)delta_count);
    Tcl_DStringAppendElement(out, text);
    if (!current_environment) {
        Tcl_DStringAppendElement(out, "0");
    } else {
        hier_rec *shown = shown_environment(current_environment);
        if (shown != current_environment && !simtime_hooks.design_elaborating()) {
            current_environment = shown;
            cb_list_call_arg(&env_change_hooks, shown);
        }
        Tcl_DStringAppendElement(out, hier_full_path(shown, nullptr, 0));
    }
    snprintf(text, sizeof text, "%d", simtime_hooks.profile_sample_count());
    Tcl_DStringAppendElement(out, text);
}

int simtime_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_DString out;
    Tcl_DStringInit(&out);
    simtime_list(&out);
    Tcl_DStringResult(interp, &out);
    return TCL_OK;
}
