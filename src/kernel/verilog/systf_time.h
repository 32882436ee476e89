// The time functions and the run control of the built-in system task
// table.
#pragma once
#include <cstdint>

// The simulation time in a unit exponent: itself when the unit is the
// simulator's precision, else converted as a real and rounded.
int64_t systf_time_in_unit(int unit);
// The simulation time in ticks of the simulator's precision; bound by the
// kernel.
extern uint64_t (*systf_now)(void);

// The current time in the calling module's unit, its low 32 bits (the
// time of tf_gettime).
int32_t systf_gettime_low(void);

int systf_time(int data, int reason, int argument);
int systf_stime(int data, int reason, int argument);
int systf_realtime(int data, int reason, int argument);

// $stop and $finish (both checktf and calltf).
int systf_stop(int data, int reason, int argument);
int systf_finish(int data, int reason, int argument);
