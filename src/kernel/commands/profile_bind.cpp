// The profiler's place in the kernel program: its commands, the hooks of
// elaboration, the debug subcommands and the time query, the restart reset
// and the routines that name what the samples hold.
#include <cstdio>

#include "kernel/commands/command_table.h"
#include "kernel/commands/debug_command.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/profile_attribution.h"
#include "kernel/commands/profile_command.h"
#include "kernel/commands/profiler_sampling.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/commands/simtime.h"
#include "kernel/commands/symbol_lookup.h"
#include "kernel/core/action_table.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/process_location.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/srcmap/srcmap.h"

namespace {

int real_is_action(uintptr_t a) { return is_action_address((const void *)a); }

const char *real_action_name(uintptr_t a)
{
    int index = 0;
    action_index_of((const void *)a, &index);
    return action_name_of_index(index);
}

int real_source_line(uintptr_t a, const char **file, int *line)
{
    // The result comes back through the shared srcmap_last record. A lookup counts only if it also
    // yields a file name and a nonzero line. The caller gets a pointer to that record's file text,
    // so it should use the name before another lookup can replace it.
    if (srcmap_address_to_line((const uint8_t *)a, 0) < 0 || !srcmap_last.file[0] || srcmap_last.line == 0)
        return 0;
    *file = srcmap_last.file;
    *line = srcmap_last.line;
    return 1;
}

// Start and end are found separately. Without a start there is no range and the result is 0.
// Without an end the range stops at the address asked about, so a caller that gets 1 has both
// values set.
int real_statement_range(uintptr_t a, uintptr_t *start, uintptr_t *last)
{
    du_rec *unit = du_of_code_address((const uint8_t *)a);
    if (!unit)
        return 0;
    uint8_t *s = nullptr, *e = nullptr;
    if (du_statement_at(unit, (const uint8_t *)a, &s) == AM_UNIT_END || !s)
        return 0;
    if (du_statement_range(unit, (const uint8_t *)a, &e) == AM_UNIT_END || !e)
        e = (uint8_t *)a;
    *start = (uintptr_t)s;
    *last = (uintptr_t)e;
    return 1;
}

// Holds the name that real_process_location hands out. Each successful call overwrites it, so a
// caller that keeps the name longer must copy it. Names over 1023 characters are cut.
char process_file[1024];

int real_process_location(void *object, int primitive, const char **file, int *line)
{
    process_rec *p = static_cast<process_rec *>(object);
    if (step_locate_process(p) && srcmap_last.file[0]) {
        snprintf(process_file, sizeof process_file, "%s", srcmap_last.file);
        *file = process_file;
        *line = srcmap_last.line;
        return 1;
    }
    // A primitive without a process line: its region's source and the line
    // its descriptor keeps.
    hier_rec *region = static_cast<hier_rec *>(p->region);
    // The fallback serves primitives alone. An ordinary process without a source line reports 0
    // here. The descriptor must exist because the line number is read from it below.
    if (!primitive || !region || !region->desc)
        return 0;
    const char *f = hier_source_file(region);
    if (!f || !f[0])
        return 0;
    snprintf(process_file, sizeof process_file, "%s", f);
    *file = process_file;
    *line = (int)region->desc->line;
    return 1;
}

// Gives null for a null signal and for one not tied to a node of the hierarchy, since the full
// name is built from that node.
const char *real_signal_name(void *signal)
{
    const signal_rec *s = static_cast<const signal_rec *>(signal);
    if (!s || !s->hier_node)
        return nullptr;
    return object_full_name(static_cast<const hier_rec *>(s->hier_node));
}

// The initialisers are positional and must stay in the field order of profile_naming_hooks_t.
const profile_naming_hooks_t naming_defaults = {real_is_action,       real_action_name,        sym_lookup_address,
                                                real_source_line,     real_statement_range,    real_process_location,
                                                real_signal_name};

// The time query's count: the samples of the run in progress, or, between
// runs, every sample since the last clear.
int samples_taken(void)
{
    // A sample block exists only while samples wait to be folded, because folding frees the
    // blocks. With blocks present the running counter is the answer; without them it is the sum of
    // attributed and discarded samples.
    if (profile_first_block)
        return (int)profile_sample_count.load();
    return (int)profile_total_samples();
}

// Turns the lookup's 0 into 1 and any other status into 0, and drops the module type, to fit the
// debug hook.
int dump_lookup(uintptr_t address, const char **name, uintptr_t *start)
{
    int type = 0;
    return sym_lookup_address(address, name, start, &type) == 0;
}

void reset_step(int) { profiler_reset(); }

}  // namespace

// A writable copy of the constant defaults, so that single hooks can be replaced and
// profile_naming_hooks_default can put them all back.
profile_naming_hooks_t profile_naming_hooks = naming_defaults;
void profile_naming_hooks_default(void) { profile_naming_hooks = naming_defaults; }

extern void *profile_main_frame;

// Connects the profiler to the rest of the kernel. The pelab option is read once, here, so it must
// have its final value before this call.
void profiler_bind(void *outermost_frame)
{
    profile_main_frame = outermost_frame;
    kernel_command_enable("profile", profile_cmd);
    kernel_command_enable("profile_data", profile_data_cmd);
    kernel_command_enable("profile_sample_cnt", profile_sample_cnt_cmd);
    kernel_command_enable("profile_opt", profile_opt_cmd);
    simtime_hooks.profile_sample_count = samples_taken;
    elab_hooks.profiler_enable = profiler_enable;
    elab_hooks.profiler_run_start = profiler_run_start;
    elab_hooks.profiler_run_stop = profiler_run_stop;
    debug_command_hooks.profiler_run_start = profiler_run_start;
    debug_command_hooks.profiler_run_stop = profiler_run_stop;
    debug_command_hooks.symbol_lookup = dump_lookup;
    // A design reset only takes the profiler off the run hooks and leaves the collected tree
    // alone. The restart entry set next empties the profile instead.
    design_reset_hooks.profiler_off = profiler_disable;
    restart_resets[RR_PROFILER].reset = reset_step;
    // -pelab: elaboration is profiled, with whole stacks.
    if (elab_options.pelab) {
        profiling_on = 1;
        profiler_flags.elaboration = 1;
    }
}
