// Binds the Verilog net code and the kernel's signal code to each other
// where one calls the other: the nets queue VHDL signals through the signal
// update queue, the signal code's force and select updates reach the nets'
// bodies, the lookup processes reach the truth-table matchers, and VHDL
// signals and nets read and drive each other.
#pragma once

// Sets vl_net_hooks, signal_update_hooks and lookup_table_hooks entries whose
// bodies exist; the rest keep their defaults. Called by the kernel's link.
void vl_net_bind_kernel(void);
// The dispatcher's net bodies (vl_net_action_hooks) and the drivers'
// scheduling hooks only; part of vl_net_bind_kernel.
void vl_net_bind_actions(void);
