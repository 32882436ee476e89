/*
 * Puts the system tasks back to their starting state by calling each module's own reset in turn.
 */
#include "kernel/verilog/systf_restart.h"

#include "kernel/verilog/display.h"
#include "kernel/verilog/file_tasks.h"
#include "kernel/verilog/systf_math.h"
#include "kernel/verilog/systf_queue.h"

void systf_restart_reset()
{
    display_restart_reset();
    fopen_close_all();
    systf_queue_reset();
    systf_random_reset();
}
