#include "kernel/load/elab/elab_builtins.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/entry_small.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/temp_heap.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/units/du_load.h"
#include "shared/base/messages.h"

uint32_t elab_data_bytes;

// ---------------------------------------------------------------- hooks

static int no_foreign_break(void) { return 0; }
static void no_events(void) {}
static void plain_fatal_text(char *buffer, size_t size) { snprintf(buffer, size, "Fatal error"); }
// NOT-BUILT: hiding a no-debug region's internals belongs to the
// elaboration driver's end walks.
static void hide_nodebug_not_built(hier_rec *) { routine_not_built("hier_hide_nodebug"); }

static const elab_builtin_hooks_t elab_builtin_defaults = {
    no_foreign_break, no_events, plain_fatal_text, hide_nodebug_not_built,
};
elab_builtin_hooks_t elab_builtin_hooks = elab_builtin_defaults;

void elab_builtin_hooks_reset(void) { elab_builtin_hooks = elab_builtin_defaults; }

// ---------------------------------------------------------------- running

struct unit_run {
    du_rec *unit;
    void *data;
};

static int run_unit_body(void *argument)
{
    unit_run *run = static_cast<unit_run *>(argument);
    call_process_code_small(run->data, run->data, run->unit->entry);
    return 0;
}

int elab_run_unit_code(du_rec *unit)
{
    if (!elab_builtin_hooks.foreign_break_pending())
        elab_builtin_hooks.serve_events();

    // The state of the caller, put back afterwards whatever happens in the
    // code: a fatal report leaves it through the guard below.
    du_rec *saved_unit = du_elaborating;
    QvProcState *saved_proc = proc_desc;
    uintptr_t saved_entry_sp = entry_sp;
    int saved_loading = loading_flag;
    temp_heap_save_rec *saved_heap = temp_heap_save();

    du_elaborating = unit;
    unit->elab_count++;
    proc_desc = nullptr;
    loading_flag = 1;   // a fatal report ends the code through the guard
    unit_run run = {unit, current_region ? current_region->data : nullptr};
    int status = unit->entry ? fail_guard_try(run_unit_body, &run) : 0;

    entry_sp = saved_entry_sp;
    loading_flag = saved_loading;
    proc_desc = saved_proc;
    temp_heap_restore(saved_heap);
    du_elaborating = saved_unit;
    if (status == 0)
        return 1;

    char text[1024];
    text[0] = '\0';
    elab_builtin_hooks.run_report_fatal(text, sizeof text);
    size_t n = strlen(text);
    while (n && text[n - 1] == '\n')
        text[--n] = '\0';
    char region[1025];
    snprintf(region, sizeof region, "%s", current_region ? hier_full_path(current_region, nullptr, 0) : "");
    out_printf("%s while elaborating region: %s\n", text, region);
    return 0;
}

int elab_package_code(du_rec *unit) { return elab_run_unit_code(unit) ? 0 : -1; }

// ---------------------------------------------------------------- built-ins

extern "C" void *init_arch(uint32_t size, uint32_t full_type, void *debug_entry)
{
    if (du_elaborating)
        du_elaborating->debug_entry = debug_entry;
    hier_rec *region = current_region;
    if (full_type && region && region->desc)
        region->desc->kind_type = (region->desc->kind_type & 0xFFFFu) | (full_type << 16);
    elab_data_bytes += size;
    if (!size)
        return nullptr;
    void *data = core_nofree_alloc(size);
    if (region)
        region->data = data;
    return data;
}

extern "C" void destroy_subregion(uint32_t flags)
{
    hier_rec *region = current_region;
    du_rec *unit = region && region->desc && region->desc->unit ? region->desc->unit : du_elaborating;
    // The flags are read as "any set"; a flag above the low byte still counts.
    if (unit)
        unit->nodebug = (uint8_t)((flags & 0xFFu) ? (flags & 0xFFu) : flags != 0);
    if (region)
        elab_builtin_hooks.hier_hide_nodebug(region);
}

extern "C" void immediate_process(void)
{
    if (proc_desc && proc_desc->process)
        set_process_priority(proc_desc->process, 1);
}

extern "C" void zero_delay_process(void) {}
