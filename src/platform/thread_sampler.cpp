/*
 * Lets a profiler thread hold one target thread still, read its registers and let it run on, with
 * helpers for reading memory, running threads and listing loaded modules. The target registers
 * itself with sampler_target_make; a different thread then pairs each successful
 * sampler_target_stop with a sampler_target_resume. The request number and the saved registers are
 * shared without a lock, so one thread at a time may do the sampling.
 */
#include "platform/thread_sampler.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <link.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>

// The target is stopped by SIGPROF sent to its thread id. Each stop is a
// numbered request: the handler saves the registers from the signal
// context, says which request it serves through the stopped word and
// waits until the resumed word carries that number. Numbers, not flags, so
// that a handler still on its way out of the last stop can never take the
// next request for its own. The waits are futex calls, which a handler
// may make (no lock, no allocation).
namespace {

std::atomic<int> target_tid{0};
// The target is held while stopped equals request and resumed lags behind: request 7, stopped 7,
// resumed 6. Resuming makes all three 7. The words are compared only for equality, so the counter
// may wrap.
std::atomic<unsigned> request_word{0};
std::atomic<unsigned> stopped_word{0};
std::atomic<unsigned> resumed_word{0};
// Plain data, written before the release store to stopped_word and read after the acquire load
// that sees that store.
sampled_context handler_context;

// For a wait, value is what the word must still hold and timeout is relative, null meaning no
// limit. For a wake, value is the number of waiters to wake.
long futex(std::atomic<unsigned> *word, int op, unsigned value, const struct timespec *timeout)
{
    return syscall(SYS_futex, reinterpret_cast<unsigned *>(word), op, value, timeout, nullptr, 0);
}

void stop_handler(int, siginfo_t *, void *uc)
{
    // The system calls below may change errno under the interrupted code, so it is put back at the
    // end.
    int saved_errno = errno;
    unsigned request = request_word.load(std::memory_order_acquire);
    // A SIGPROF that lands on another thread, or whose request was already given up, falls through
    // and returns.
    if ((int)syscall(SYS_gettid) == target_tid.load(std::memory_order_relaxed) &&
        resumed_word.load(std::memory_order_acquire) != request) {
        const ucontext_t *u = static_cast<const ucontext_t *>(uc);
        handler_context.eip = (uint32_t)u->uc_mcontext.gregs[REG_EIP];
        handler_context.ebp = (uint32_t)u->uc_mcontext.gregs[REG_EBP];
        handler_context.esp = (uint32_t)u->uc_mcontext.gregs[REG_ESP];
        stopped_word.store(request, std::memory_order_release);
        futex(&stopped_word, FUTEX_WAKE_PRIVATE, 1, nullptr);
        for (;;) {
            unsigned r = resumed_word.load(std::memory_order_acquire);
            if (r == request)
                break;
            // Sleeps only if the word still holds r, so a resume that comes between the load and
            // this call is not missed.
            futex(&resumed_word, FUTEX_WAIT_PRIVATE, r, nullptr);
        }
    }
    errno = saved_errno;
}

}  // namespace

// Makes the calling thread the target. The handler is installed once; a call from another thread
// later just moves the target.
int sampler_target_make(void)
{
    if (!target_tid.load()) {
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_sigaction = stop_handler;
        // SA_RESTART lets restartable system calls of the target go on after a sample instead of
        // failing with EINTR.
        sa.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&sa.sa_mask);
        if (sigaction(SIGPROF, &sa, nullptr) != 0)
            return -1;
    }
    // Stored last, so a nonzero id means that the handler is in place.
    target_tid.store((int)syscall(SYS_gettid));
    return 0;
}

int sampler_target_made(void) { return target_tid.load() != 0; }

// Must not run on the target, which would wait in its own handler. The held thread may own locks,
// such as the allocator's, so the caller should avoid needing them until it resumes the target.
int sampler_target_stop(sampled_context *context)
{
    int tid = target_tid.load();
    if (!tid) {
        errno = ESRCH;
        return -1;
    }
    unsigned request = request_word.load(std::memory_order_relaxed) + 1;
    request_word.store(request, std::memory_order_release);
    if (syscall(SYS_tgkill, (int)getpid(), tid, SIGPROF) != 0) {
        int e = errno;
        // No signal went out; closing the request keeps a stray SIGPROF from holding the target.
        resumed_word.store(request, std::memory_order_release);
        errno = e;
        return -1;
    }
    // A thread that does not answer within a second (signal blocked) is
    // not stopped: the request is marked resumed, so that a late handler
    // returns at once.
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += 1;
    for (;;) {
        unsigned s = stopped_word.load(std::memory_order_acquire);
        if (s == request)
            break;
        struct timespec now, left;
        clock_gettime(CLOCK_MONOTONIC, &now);
        left.tv_sec = deadline.tv_sec - now.tv_sec;
        left.tv_nsec = deadline.tv_nsec - now.tv_nsec;
        // Borrows a second when the nanoseconds go negative: 11 s 200 ns minus 10 s 500 ns is 1 s
        // and -300 ns, which becomes 0 s and 999999700 ns.
        if (left.tv_nsec < 0) {
            left.tv_nsec += 1000000000L;
            left.tv_sec--;
        }
        if (left.tv_sec < 0) {
            resumed_word.store(request, std::memory_order_release);
            // The handler may have started waiting since the last check, so it is woken too.
            futex(&resumed_word, FUTEX_WAKE_PRIVATE, 1, nullptr);
            errno = ETIMEDOUT;
            return -1;
        }
        futex(&stopped_word, FUTEX_WAIT_PRIVATE, s, &left);
    }
    *context = handler_context;
    return 0;
}

int sampler_target_resume(void)
{
    resumed_word.store(request_word.load(std::memory_order_acquire), std::memory_order_release);
    // Waking nobody is still success, as the handler may not have gone to sleep yet.
    if (futex(&resumed_word, FUTEX_WAKE_PRIVATE, 1, nullptr) < 0)
        return -1;
    return 0;
}

// The kernel does the copying, so an unreadable address comes back as an error instead of a fault.
// The result can be less than size and must be checked; a count of 0 is reported as EFAULT.
long safe_memory_read(const void *address, void *buffer, size_t size)
{
    struct iovec local = {buffer, size};
    struct iovec remote = {const_cast<void *>(address), size};
    ssize_t n = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    if (n <= 0) {
        if (n == 0)
            errno = EFAULT;
        return -1;
    }
    return (long)n;
}

// Belongs to the caller from plat_thread_start until a successful plat_thread_wait, which frees
// it. exit_code is written by the thread and read after the join.
struct plat_thread {
    pthread_t id;
    plat_thread_proc proc;
    void *argument;
    unsigned exit_code;
};

static void *thread_body(void *p)
{
    plat_thread *t = static_cast<plat_thread *>(p);
    t->exit_code = t->proc(t->argument);
    return nullptr;
}

plat_thread *plat_thread_start(plat_thread_proc proc, void *argument)
{
    plat_thread *t = static_cast<plat_thread *>(calloc(1, sizeof(plat_thread)));
    if (!t) {
        errno = ENOMEM;
        return nullptr;
    }
    t->proc = proc;
    t->argument = argument;
    // The target is stopped only by the profiler's threads: they never
    // take SIGPROF themselves.
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGPROF);
    // The new thread inherits this mask; the caller's own is restored right after.
    pthread_sigmask(SIG_BLOCK, &block, &old);
    int e = pthread_create(&t->id, nullptr, thread_body, t);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (e != 0) {
        free(t);
        errno = e;
        return nullptr;
    }
    return t;
}

int plat_thread_wait(plat_thread *thread, unsigned *exit_code)
{
    int e = pthread_join(thread->id, nullptr);
    if (e != 0) {
        errno = e;
        return -1;
    }
    *exit_code = thread->exit_code;
    free(thread);
    return 0;
}

// Real-time scheduling usually needs a privilege; when it is refused, the thread keeps its former
// scheduling.
int plat_thread_time_critical(plat_thread *thread)
{
    struct sched_param p;
    memset(&p, 0, sizeof p);
    p.sched_priority = sched_get_priority_max(SCHED_FIFO);
    int e = pthread_setschedparam(thread->id, SCHED_FIFO, &p);
    if (e != 0) {
        errno = e;
        return -1;
    }
    return 0;
}

void plat_sleep_ms(int milliseconds)
{
    // 1500 becomes 1 s and 500000000 ns. An interrupted nanosleep writes the time left back into
    // t, so the loop sleeps just the remainder.
    struct timespec t = {milliseconds / 1000, (long)(milliseconds % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

namespace {
// Carries the caller's callback through the single data pointer of dl_iterate_phdr. module is
// overwritten for the next object, so a visitor must copy what it keeps.
struct visit_state {
    int (*visit)(const plat_module *, void *);
    void *data;
    plat_module module;
};

int phdr_visit(struct dl_phdr_info *info, size_t, void *p)
{
    visit_state *s = static_cast<visit_state *>(p);
    plat_module *m = &s->module;
    memset(m, 0, sizeof *m);
    snprintf(m->path, sizeof m->path, "%s", info->dlpi_name ? info->dlpi_name : "");
    // Starting from the extremes lets the first loaded segment set both bounds. With load address
    // 0x1000000, segments at 0 to 0x500 and 0x1000 to 0x1800 give base 0x1000000 and end
    // 0x1001800.
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) *ph = &info->dlpi_phdr[i];
        if (ph->p_type != PT_LOAD)
            continue;
        uintptr_t start = info->dlpi_addr + ph->p_vaddr;
        uintptr_t end = start + ph->p_memsz;
        if (start < low)
            low = start;
        if (end > high)
            high = end;
        // Executable segments after the eighth are not listed, but they still widen base and end.
        if ((ph->p_flags & PF_X) && m->code_count < 8) {
            m->code_start[m->code_count] = start;
            m->code_end[m->code_count] = end;
            m->code_count++;
        }
    }
    // An object without loaded segments is skipped; returning 0 goes on to the next one.
    if (high == 0)
        return 0;
    m->base = low;
    m->bias = info->dlpi_addr;
    m->end = high;
    // A nonzero answer from the visitor ends the iteration.
    return s->visit(m, s->data);
}
}  // namespace

// If the state cannot be allocated, visit is not called at all and the caller gets no sign of it.
void plat_modules_visit(int (*visit)(const plat_module *module, void *data), void *data)
{
    visit_state *s = static_cast<visit_state *>(calloc(1, sizeof(visit_state)));
    if (!s)
        return;
    s->visit = visit;
    s->data = data;
    dl_iterate_phdr(phdr_visit, s);
    free(s);
}
