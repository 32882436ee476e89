/* The same tasks for Icarus Verilog's PLI library: its start-up routine
 * registers the veriusertfs table of acc_walk.c. */
#include "veriuser.h"

extern s_tfcell veriusertfs[];

static void register_tasks(void) { veriusertfs_register_table(veriusertfs); }

void (*vlog_startup_routines[])(void) = {register_tasks, 0};
