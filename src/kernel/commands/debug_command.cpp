/*
 * Text subcommands that print kernel statistics or flip profiler switches. kernel_debug_command
 * compares the whole text, or a prefix with its trailing space for the two subcommands that take
 * an argument, and hands the rest to dump_events or dump_address. The profiler and the symbol
 * lookup are reached through debug_command_hooks, which starts out as a copy of the defaults below
 * and returns to them on reset. The switches themselves live in profiler_flags and keep their
 * state between calls.
 */
#include "kernel/commands/debug_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/commands/kernel_interp.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"

profiler_flags_t profiler_flags = {0, 0, 0, 0, 0};

// NOT-BUILT: the profiler; sampling cannot start without it.
static void profiler_start_not_built(void)
{
    fputs("backendprof: the profiler is not built; no samples are taken\n", stderr);
}
static void profiler_stop_not_built(void)
{
    fputs("backendprof: the profiler is not built\n", stderr);
}
// NOT-BUILT: the symbol lookup of the profiler's address attribution.
static int no_symbols(uintptr_t, const char **, uintptr_t *)
{
    // Both outputs stay untouched here, so the caller must set them before the lookup.
    return 0;
}

static const debug_command_hooks_t debug_defaults = {profiler_start_not_built, profiler_stop_not_built, no_symbols};
debug_command_hooks_t debug_command_hooks = debug_defaults;
void debug_command_hooks_reset(void) { debug_command_hooks = debug_defaults; }

// dumpevents [+]time: the events of that time's wheel slot.
static void dump_events(const char *text)
{
    int relative = 0;
    if (*text == '+') {
        relative = 1;
        text++;
    }
    tvrTime64T t = {0, 0};
    if (time_parse(text, &t) != 1)
        return;
    // A plus sign counts from now: at time 100, "+20" means 120. Without it the time is absolute,
    // and one before now, such as 80, is dropped without a message, while 100 itself is still
    // accepted.
    int64_t when = t64(t);
    if (relative)
        when += t64(now);
    else if (when < t64(now))
        return;
    dump_wheel_slot(mk64(when));
}

static void dump_address(const char *text)
{
    // Base 16 with or without the 0x prefix: "1f" and "0x1f" both ask for address 31.
    uintptr_t address = (uintptr_t)strtoul(text, nullptr, 16);
    const char *name = nullptr;
    uintptr_t start = 0;
    if (debug_command_hooks.symbol_lookup(address, &name, &start))
        fprintf(stderr, "0x%lx:'%s' @0x%lx\n", (unsigned long)address, name ? name : "", (unsigned long)start);
    else
        fprintf(stderr, "address %lx not found\n", (unsigned long)address);
    fflush(stderr);
}

void kernel_debug_command(const char *text)
{
    if (!text)
        return;
    if (strcmp(text, "memstats") == 0) {
        mem_print_stats();
        fprintf(stderr, "stack copies = %u\n", (unsigned)stack_copy_count);
        fflush(stderr);
    } else if (strncmp(text, "dumpevents ", 11) == 0) {
        dump_events(text + 11);
    } else if (strcmp(text, "evstats") == 0) {
        print_wheel_statistics();
    } else if (strcmp(text, "dumpwheel") == 0) {
        print_wheel_events();
    } else if (strcmp(text, "dumplongdelays") == 0) {
        print_long_delays();
    } else if (strcmp(text, "debugprofile") == 0) {
        profiler_flags.debug_file = !profiler_flags.debug_file;
    } else if (strcmp(text, "profverbose") == 0) {
        profiler_flags.verbose = !profiler_flags.verbose;
    } else if (strcmp(text, "profelab") == 0) {
        profiler_flags.elaboration = !profiler_flags.elaboration;
    } else if (strcmp(text, "isstripped") == 0) {
        profiler_flags.image_stripped = !profiler_flags.image_stripped;
    } else if (strcmp(text, "backendprof") == 0) {
        // The switch is flipped before the hook runs. Turning it on also turns on profiling of
        // elaboration, which stays on when backendprof is switched off again.
        profiler_flags.backend = !profiler_flags.backend;
        if (profiler_flags.backend) {
            profiler_flags.elaboration = 1;
            debug_command_hooks.profiler_run_start();
        } else {
            debug_command_hooks.profiler_run_stop();
        }
    } else if (strncmp(text, "dumpaddr ", 9) == 0) {
        dump_address(text + 9);
    }
}
