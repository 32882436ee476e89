#include "kernel/load/elab/instantiate.h"

#include "kernel/core/core_message.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/temp_heap.h"

#include <cstring>

// elab_error lives with the design hierarchy, which every elaboration error marks.
int load_failed = -1000;   // no load yet
elab_context_t elab_context;
int instantiation_depth;
int instantiation_warn_limit = 50;

static const char *no_region_path(void) { return ""; }
// NOT-BUILT: the lookup, region and loading of an instance come with the
// design hierarchy.
static void elaborate_instance_not_built(void *, const char *, const char *, const char *)
{
    routine_not_built("instantiate_unit");
    elab_error = 1;
}
instantiate_hooks_t instantiate_hooks = {no_region_path, elaborate_instance_not_built};

void instantiate_hooks_reset(void)
{
    instantiate_hooks.current_region_path = no_region_path;
    instantiate_hooks.elaborate_instance = elaborate_instance_not_built;
}

void instantiation_depth_reset(void)
{
    instantiation_depth = 0;
    instantiation_warn_limit = 50;
}

int instantiation_depth_enter(void)
{
    instantiation_depth++;
    if (instantiation_depth > instantiation_warn_limit) {
        instantiation_warn_limit += 50;
        core_printf("!! WARNING: Instantiation depth at %s is %d -- \n", instantiate_hooks.current_region_path(),
                    instantiation_depth);
        core_printf("!!          This may indicate a recursive instantiation.\n");
        core_printf("!!          Increasing limit to %d.\n", instantiation_warn_limit);
    }
    if (instantiation_depth >= INSTANTIATION_DEPTH_MAX) {
        // Refused: the load fails after the error line (once), and the depth
        // goes back so that the frames above unwind in step.
        if (instantiation_depth == INSTANTIATION_DEPTH_MAX && !elab_error)
            core_printf("!! ERROR: Instantiation depth is %d -- assuming recursive instantiation.\n",
                        instantiation_depth);
        instantiation_depth--;
        elab_error = 1;
        return 0;
    }
    return 1;
}

void instantiation_depth_leave(void) { instantiation_depth--; }

extern "C" void instantiate(void *descriptor, const char *library, const char *primary, const char *secondary)
{
    // The instantiating code's context, which the instance's port
    // connections read through the parent copies.
    // After an elaboration error nothing more is instantiated: the load
    // fails, and a refused recursion does not descend again level by level.
    if (elab_error)
        return;
    elab_context_t saved = elab_context;
    elab_context.parent_uplevel_frames = elab_context.uplevel_frames;
    elab_context.parent_context_word = elab_context.context_word;
    elab_context.parent_nesting = elab_context.nesting;
    if (!instantiation_depth_enter()) {
        elab_context = saved;
        return;
    }
    temp_heap_save_rec *heap = temp_heap_save();
    if (secondary && strcmp(secondary, "_default") == 0)
        secondary = nullptr;
    instantiate_hooks.elaborate_instance(descriptor, library, primary, secondary);
    elab_context = saved;
    instantiation_depth_leave();
    temp_heap_restore(heap);
}
