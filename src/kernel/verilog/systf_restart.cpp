#include "kernel/verilog/systf_restart.h"

#include "kernel/verilog/display.h"
#include "kernel/verilog/file_tasks.h"

void systf_restart_reset()
{
    display_restart_reset();
    fopen_close_all();
}
