// The stochastic queue tasks of the built-in system task table. Status
// codes go to the last argument: 0 done, 1 full, 2 no such queue, 3 empty,
// 4 unsupported type or statistic, 5 negative length, 6 id in use, 7 out
// of memory.
#pragma once

int systf_q_initialize(int data, int reason, int argument);
int systf_q_add(int data, int reason, int argument);
int systf_q_remove(int data, int reason, int argument);
int systf_q_exam(int data, int reason, int argument);
int systf_q_full(int data, int reason, int argument);

// Forgets every queue (a restart).
void systf_queue_reset();
