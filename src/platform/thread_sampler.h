// What a sampling profiler needs of the system: stopping one thread of the
// process at any instruction and reading its registers, reading memory
// through a copy that fails instead of faulting, threads with an exit
// code, a raised priority, and the list of loaded modules with their
// executable segments.
#pragma once
#include <cstddef>
#include <cstdint>

// The registers of a stopped thread.
struct sampled_context {
    uint32_t eip, ebp, esp;
};

// Makes the calling thread the one sampler_target_stop stops (installs the
// stop signal's handler the first time). 0, or -1 with errno set.
int sampler_target_make(void);
// 1 once sampler_target_make succeeded.
int sampler_target_made(void);
// Stops the target thread inside a signal handler that saved its
// registers; the thread waits there until sampler_target_resume. 0, or -1
// with errno set (the thread is not stopped then). Called by one thread at
// a time, never by the target itself.
int sampler_target_stop(sampled_context *context);
// Lets the stopped target go on. 0, or -1 with errno set.
int sampler_target_resume(void);

// Copies size bytes at address into buffer without ever faulting: the
// number of bytes copied (less than size when a page is not readable),
// or -1 with errno set when nothing could be read.
long safe_memory_read(const void *address, void *buffer, size_t size);

// Threads: a procedure whose result is the thread's exit code.
typedef unsigned (*plat_thread_proc)(void *argument);
struct plat_thread;
// Starts a thread (default stack); null with errno set on failure.
plat_thread *plat_thread_start(plat_thread_proc proc, void *argument);
// Waits for the thread's end and frees its record; 0 with the exit code,
// or -1 with errno set.
int plat_thread_wait(plat_thread *thread, unsigned *exit_code);
// Raises the thread to real-time priority (best effort); 0, or -1 with
// errno set (usually: not permitted).
int plat_thread_time_critical(plat_thread *thread);
// Sleeps the calling thread for the milliseconds.
void plat_sleep_ms(int milliseconds);

// One loaded module: its file (empty for the program), its load base and
// the end of its last segment, and up to eight executable segments.
struct plat_module {
    char path[512];
    uintptr_t base, end;
    uintptr_t bias;          // added to the file's symbol values
    int code_count;
    uintptr_t code_start[8], code_end[8];
};
// Calls visit for every loaded module, the program first; stops early
// when visit returns non-zero. Takes the loader's lock: never call it
// while another thread of the process is stopped.
void plat_modules_visit(int (*visit)(const plat_module *module, void *data), void *data);
