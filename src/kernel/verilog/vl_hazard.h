// Read/write hazard detection of Verilog variables within one time step
// (-hazards): two threads that access one variable in the same step while
// neither woke the other are reported.
#pragma once
#include <cstdint>

#include "kernel/core/vl_thread.h"
#include "kernel/verilog/vl_var.h"

// A thread's record for the step: the records of the threads that woke it
// in this step, and the thread.
struct hzrd_link;
struct hzrd_rec {
    hzrd_link *triggered_by;
    vl_thread *thread;
};
static_assert(sizeof(hzrd_rec) == 8);

// Built-ins: the running thread reads or writes the variable.
void hzrd_add_reader(vl_var_object *variable);
void hzrd_add_writer(vl_var_object *variable);
// The running thread wakes the thread.
void hzrd_trigger(vl_thread *thread);
// End of a step and restart: every list forgotten, the blocks reused.
void hzrd_reset(void);

// The full name of a thread's process, for the report.
extern void (*hzrd_process_name)(process_rec *process, char *buffer, int size);

// Switches detection on (binds the kernel's hooks to it).
void vl_hazard_enable(void);
