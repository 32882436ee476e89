// The kernel's internal debug subcommands of tvr_kcmd (memstats,
// dumpevents, evstats, dumpwheel, dumplongdelays, the profiler toggles,
// backendprof, dumpaddr); kernel_debug_command is declared in
// kernel_interp.h.
#pragma once
#include <cstdint>

// The profiler's switches the toggles flip; the profiler reads them.
struct profiler_flags_t {
    int debug_file;        // debugprofile: ./dbgprof, opened when profiling starts
    int verbose;           // profverbose
    int elaboration;       // profelab: profiling during elaboration
    int image_stripped;    // isstripped: samples outside known code are dropped
    int backend;           // backendprof
};
extern profiler_flags_t profiler_flags;

// What the subcommands ask of the profiler and the symbol lookup.
struct debug_command_hooks_t {
    // Sampling on and off (backendprof). Default: a line on standard
    // error that the profiler is not there.
    void (*profiler_run_start)(void);
    void (*profiler_run_stop)(void);
    // The symbol at or before the address: 1 with its name and start.
    // Default: no symbol is known.
    int (*symbol_lookup)(uintptr_t address, const char **name, uintptr_t *start);
};
extern debug_command_hooks_t debug_command_hooks;
void debug_command_hooks_reset(void);
