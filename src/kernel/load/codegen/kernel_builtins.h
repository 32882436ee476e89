// Binding of the built-in slots to the kernel routines that exist.
#pragma once

// Binds every slot whose routine or datum the kernel links; returns the
// number of slots bound.
int kernel_builtins_bind();
