// The entry points of a host that drives the kernel's elaboration itself:
// begin and end the elaboration, generic overrides and units loaded into
// the host's regions, and the obsolete component load.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/fli_host.h"

#include "kernel/core/assert_msg.h"
#include "kernel/load/elab/component_load.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstring>

static int no_design_given(void) { return 0; }
static int nothing_to_wait_for(void) { return 1; }
static int nothing_to_wait_for_load(int) { return 1; }
static void no_load_error(void) {}
fli_host_hooks_t fli_host_hooks = {no_design_given, nothing_to_wait_for, nothing_to_wait_for_load, no_load_error};

// The generic assignments of tvr_SetGenerics: the caller's strings,
// null-terminated, in the foreign pool.
static char **overrides;
static int override_count;
static int override_capacity;

static void overrides_free(void)
{
    fli_free(overrides);
    overrides = nullptr;
    override_count = override_capacity = 0;
}

extern "C" void tvr_SetGenerics(int count, char **assignments);
static void tvr_SetGenerics_body(int count, char **assignments)
{
    if (!assignments || count <= 0) {
        override_count = 0;
        if (overrides)
            overrides[0] = nullptr;
        return;
    }
    if (!overrides) {
        override_capacity = count + 1 > 32 ? count + 1 : 32;
        overrides = static_cast<char **>(fli_alloc(sizeof(char *) * (size_t)override_capacity));
    } else if (count + 1 > override_capacity) {
        int grown = override_capacity + 32;
        override_capacity = grown >= count + 1 ? grown : count + 1;
        overrides = static_cast<char **>(fli_realloc(overrides, sizeof(char *) * (size_t)override_capacity));
    }
    for (int i = 0; i < count; i++)
        overrides[i] = assignments[i];
    overrides[count] = nullptr;
    override_count = count;
}

int fli_override_capacity(void) { return override_capacity; }
int fli_override_count(void) { return override_count; }

extern "C" hier_rec * tvr_LoadRegion(const char *library, const char *primary, const char *secondary, hier_rec *parent, const char *name);
static hier_rec * tvr_LoadRegion_body(const char *library, const char *primary, const char *secondary,
                                    hier_rec *parent, const char *name)
{
    // Only a node under the parent takes the name: the lookup's answers of
    // the parent itself (by its unit's name) and of its parent do not.
    hier_rec *scope = parent ? parent : current_region;
    hier_rec *found = name ? hier_find(name, parent, 0) : nullptr;
    if (found && found != scope && (!scope || found != scope->parent)) {
        transcript_printf("ERROR: Symbol name %s already in use\n", name);
        return nullptr;
    }
    if (override_count > 0) {
        const char *parent_path = parent ? hier_full_path(parent, nullptr, 0) : "";
        char *kept_path = heap_strdup(parent_path ? parent_path : "");
        char **words = static_cast<char **>(mem_zalloc(sizeof(char *) * (size_t)(override_count + 1)));
        for (int i = 0; i < override_count; i++) {
            const char *sep = path_separator_text;
            int n = snprintf(nullptr, 0, "-g%s%s%s%s%s", kept_path, sep, name ? name : "", sep, overrides[i]);
            words[i] = static_cast<char *>(mem_zalloc((size_t)n + 1));
            snprintf(words[i], (size_t)n + 1, "-g%s%s%s%s%s", kept_path, sep, name ? name : "", sep, overrides[i]);
        }
        int kept_flag = loading_flag;
        loading_flag = 1;
        apply_generic_options(override_count, words);
        loading_flag = kept_flag;
        for (int i = 0; i < override_count; i++)
            mem_free(words[i]);
        mem_free(words);
        heap_free(kept_path);
    }
    return load_region_core(library, primary, secondary, parent, name);
}

extern "C" int tvr_BeginElab(void);
static int tvr_BeginElab_body(void)
{
    if (fli_host_hooks.design_given()) {
        transcript_printf("ERROR: Cannot use tvr_BeginElab() when a design is specified with tarok.\n");
        fli_host_hooks.set_load_error();
        return 1;
    }
    begin_elaboration();
    fli_host_hooks.wait_start_load();
    return 0;
}

extern "C" int tvr_EndElab(void);
static int tvr_EndElab_body(void)
{
    if (fli_host_hooks.design_given()) {
        transcript_printf("ERROR: Cannot use tvr_EndElab() when a design is specified with tarok.\n");
        fli_host_hooks.set_load_error();
        return 0;
    }
    overrides_free();
    int failed = end_elaboration();
    int ready = fli_host_hooks.wait_gui_ready(failed);
    return !failed && ready ? 1 : 0;
}

extern "C" tvrComponentIdT tvr_LoadComponent(const char *library, const char *primary, const char *secondary, const char * unnamed_3);
static tvrComponentIdT tvr_LoadComponent_body(const char *library, const char *primary, const char *secondary,
                                             const char *)
{
    transcript_printf("# WARNING: tvr_LoadComponent() is OBSOLETE and will be removed in the next major revision.\n");
    return load_component_core(library, primary, secondary, path_separator_text);
}

// ------------------------------------------------------ traced entries

extern "C" void tvr_SetGenerics(int count, char **assignments)
{
    if (!fli_trace_on)
        return tvr_SetGenerics_body(count, assignments);
    fli_trace_enter_class("tvr_SetGenerics", TC_PLAIN);
    fli_trace_arg_int((int)count);
    fli_trace_arg_string_array(assignments, count);
    fli_trace_args_done();
    tvr_SetGenerics_body(count, assignments);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" hier_rec * tvr_LoadRegion(const char *library, const char *primary, const char *secondary, hier_rec *parent, const char *name)
{
    if (!fli_trace_on)
        return tvr_LoadRegion_body(library, primary, secondary, parent, name);
    fli_trace_enter_class("tvr_LoadRegion", TC_RUN);
    fli_trace_arg_string(library, 1);
    fli_trace_arg_string(primary, 1);
    fli_trace_arg_string(secondary, 1);
    fli_trace_arg_handle(parent, TK_REGION);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    hier_rec * r = tvr_LoadRegion_body(library, primary, secondary, parent, name);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_BeginElab(void)
{
    if (!fli_trace_on)
        return tvr_BeginElab_body();
    fli_trace_enter_class("tvr_BeginElab", TC_RUN);
    fli_trace_args_done();
    int r = tvr_BeginElab_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" int tvr_EndElab(void)
{
    if (!fli_trace_on)
        return tvr_EndElab_body();
    fli_trace_enter_class("tvr_EndElab", TC_RUN);
    fli_trace_args_done();
    int r = tvr_EndElab_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_RUN);
    return r;
}

extern "C" tvrComponentIdT tvr_LoadComponent(const char *library, const char *primary, const char *secondary, const char * unnamed_3)
{
    if (!fli_trace_on)
        return tvr_LoadComponent_body(library, primary, secondary, unnamed_3);
    fli_trace_enter_class("tvr_LoadComponent", TC_RUN);
    fli_trace_arg_string(library, 1);
    fli_trace_arg_string(primary, 1);
    fli_trace_arg_string(secondary, 1);
    fli_trace_arg_string(unnamed_3, 1);
    fli_trace_args_done();
    tvrComponentIdT r = tvr_LoadComponent_body(library, primary, secondary, unnamed_3);
    fli_trace_return_handle(r, TK_COMPONENT);
    fli_trace_exit_class(TC_RUN);
    return r;
}
