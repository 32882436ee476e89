// The restart reset of the Verilog run time: its steps in their order.
#pragma once

struct vl_restart_step {
    const char *name;
    void (*reset)(int full);     // null: nothing of that kind is built yet
};
constexpr int VL_RESTART_STEP_COUNT = 12;
// The step of the system task layer's call instances.
constexpr int VL_RESTART_PLI_INSTANCES = 6;
// The timing checks' step (their own).
constexpr int VL_RESTART_TIMING_CHECKS = 9;
// The instance counter's step (the elaboration's), the last.
constexpr int VL_RESTART_INSTANCE_COUNTER = 11;
extern vl_restart_step vl_restart_steps[VL_RESTART_STEP_COUNT];
// Binds the steps whose owners this library holds.
void vl_restart_steps_default(void);

// Runs every step in order (full: the design is closed).
void vl_restart_reset(int full);
