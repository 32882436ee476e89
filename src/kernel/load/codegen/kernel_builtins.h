// Binding of the built-in slots to the kernel routines that exist.
#pragma once

// Binds every slot whose routine or datum the kernel links; returns the
// number of slots bound.
int kernel_builtins_bind();
// The slots and hooks of Verilog behaviour (threads, non-blocking
// assignments, variables); returns the number of slots bound.
int vl_thread_builtins_bind(void);
