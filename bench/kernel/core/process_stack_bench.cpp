// Suspend-resume pairs per second of a native process whose live stack is
// 256 B, 4 KiB or 64 KiB, against swapcontext pairs to a context with the
// same live stack in the same run; prints both and their ratio.
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ucontext.h>
#include <vector>

#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"

namespace {

using clock_type = std::chrono::steady_clock;

static volatile bool keep_going;

// Touches its live stack, then waits, for as long as asked.
template <size_t N>
void stack_body(void)
{
    volatile char live[N];
    live[0] = 1;
    live[N - 1] = 2;
    while (keep_going)
        suspend_process();
    (void)live[0];
}

template <size_t N>
double run_kernel(int pairs)
{
    init_process((void *)stack_body<N>, 0, "bench", 0, 0, 0);
    QvProcState *s = proc_desc;
    proc_desc = nullptr;
    current_process = s->process;
    keep_going = true;
    run_native_vhdl_process_body(s);   // the first suspension
    auto start = clock_type::now();
    for (int i = 0; i < pairs; i++)
        run_native_vhdl_process_body(s);
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    keep_going = false;
    run_native_vhdl_process_body(s);   // runs to its end
    return pairs / secs;
}

static ucontext_t main_context, body_context;

template <size_t N>
void context_body(void)
{
    volatile char live[N];
    live[0] = 1;
    live[N - 1] = 2;
    while (keep_going)
        swapcontext(&body_context, &main_context);
    (void)live[0];
}

template <size_t N>
double run_swapcontext(int pairs)
{
    std::vector<char> stack(N + 65536);
    getcontext(&body_context);
    body_context.uc_stack.ss_sp = stack.data();
    body_context.uc_stack.ss_size = stack.size();
    body_context.uc_link = &main_context;
    makecontext(&body_context, (void (*)(void))context_body<N>, 0);
    keep_going = true;
    swapcontext(&main_context, &body_context);
    auto start = clock_type::now();
    for (int i = 0; i < pairs; i++)
        swapcontext(&main_context, &body_context);
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    keep_going = false;
    swapcontext(&main_context, &body_context);
    return pairs / secs;
}

template <size_t N>
void compare(const char *name, int pairs)
{
    double kernel = run_kernel<N>(pairs);
    double peer = run_swapcontext<N>(pairs);
    printf("%-8s  kernel %12.0f pairs/s  swapcontext %12.0f pairs/s  ratio %.2f\n", name, kernel, peer,
           kernel / peer);
}

} // namespace

int main()
{
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    reset_process_globals();
    init_scheduler();
    qv_actions(nullptr, 0, nullptr);   // the initialisation run
    printf("# suspend-resume pairs per second, live stack size\n");
    compare<256>("256 B", 200000);
    compare<4096>("4 KiB", 100000);
    compare<65536>("64 KiB", 20000);
    return 0;
}
