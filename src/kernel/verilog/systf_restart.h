// Restart reset of the built-in system tasks' state.
#pragma once

// Time format to its defaults, no current $monitor, every $fopen slot
// closed and freed, the queues forgotten, the $random seed 0.
void systf_restart_reset();
