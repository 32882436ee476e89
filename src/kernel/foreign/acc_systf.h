// Binds the built-in tasks' acc entries (the net behind an argument).
#pragma once
void acc_systf_bind(void);
