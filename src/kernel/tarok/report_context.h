// What the kernel's messages say about where they come from: the source
// position of the execution point for run control's fatal-error and break
// lines, and the scope names of the report routine's location text.
#pragma once

// The source file ("" for none), line and VHDL flag of the execution
// point: the current process's code address, or, while a design loads,
// the point in elaboration code at which a fatal report ended the load.
void execution_point_location(const char **file, long *line, int *vhdl);
// The same as the last lookup, or the single step into another process,
// left it, without looking it up again.
void last_execution_point_location(const char **file, long *line, int *vhdl);

// The full name of the running process's scope, while the current process
// is linked in a run list and has a region; else null.
const char *running_process_scope_name(void);
// The full name of the current region while the design is elaborated;
// else null.
const char *elaboration_region_name(void);

// Points run control's location hooks and the report routine's name hooks
// at the routines above.
void report_context_bind(void);
