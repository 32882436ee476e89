// Binds the VCD writer's acc entries (object kinds, values, value-change
// links, task arguments) to the acc routines.
#pragma once
void acc_vcd_bind(void);
