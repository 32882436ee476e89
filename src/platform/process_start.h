// Starting and waiting for child processes: the program is started as
// named, with its argument vector, inheriting descriptors 0 to 2, the
// environment and the current directory.
#pragma once

// Starts path with argv (null-terminated). The child's process id, or -1
// with the system error number in *error.
int plat_process_start(const char *path, char *const argv[], int *error);
// Waits for pid to end, repeating while the wait is interrupted. The pid,
// 0, or -1 on another failure. *status gets the exit code (128 + signal for
// a signal) when not null.
int plat_process_wait(int pid, int *status);
// As plat_process_wait, giving up after ms milliseconds: 0 then, with the
// process still running and not reaped.
int plat_process_wait_for(int pid, int *status, int ms);
// 1 when pid has ended (it is reaped then), 0 while it runs.
int plat_process_ended(int pid);
// The calling process's id.
int plat_process_id();
// The text of a system error number.
const char *plat_error_text(int error);
