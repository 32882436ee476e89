// Schedules events with a delay pattern and dispatches them all, once
// through the time wheel and once through a binary heap ordered by (time,
// sequence), and prints events per second for both and their ratio.
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <queue>
#include <random>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"

namespace {

using clock_type = std::chrono::steady_clock;

struct pattern {
    const char *name;
    uint32_t (*delay)(std::mt19937 &rng, int i);
};

// Each round keeps about `live` events pending: one is dispatched, one new
// one is scheduled from the time of the dispatched one.
double run_wheel(const pattern &p, int total, int live)
{
    scheduler_reset();
    reset_eval_act_tables();
    init_scheduler();
    std::mt19937 rng(1);
    void *action = action_address(ACT_qvkeCancel);
    auto start = clock_type::now();
    for (int i = 0; i < live; i++)
        schedule_event_delay(alloc_event(action, nullptr), p.delay(rng, i), 0);
    int done = 0, scheduled = live;
    while (done < total) {
        QvEvent *e = advance_time();
        while (e != automata->event_sentinel) {
            QvEvent *next = e->next;
            free_event(e);
            done++;
            if (scheduled < total) {
                QvEvent *n = alloc_event(action, nullptr);
                n->long_delay = nullptr;
                schedule_event_delay(n, p.delay(rng, scheduled), 0);
                scheduled++;
            }
            e = next;
        }
    }
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    return total / secs;
}

double run_heap(const pattern &p, int total, int live)
{
    struct item {
        int64_t time;
        int64_t seq;
        bool operator>(const item &o) const { return time != o.time ? time > o.time : seq > o.seq; }
    };
    std::priority_queue<item, std::vector<item>, std::greater<item>> q;
    std::mt19937 rng(1);
    int64_t t = 0, seq = 0;
    auto start = clock_type::now();
    for (int i = 0; i < live; i++)
        q.push({t + p.delay(rng, i), seq++});
    int done = 0, scheduled = live;
    volatile int64_t sink = 0;
    while (done < total) {
        item it = q.top();
        q.pop();
        t = it.time;
        sink = sink + it.seq;
        done++;
        if (scheduled < total) {
            q.push({t + p.delay(rng, scheduled), seq++});
            scheduled++;
        }
    }
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    return total / secs;
}

// The same through the dispatcher: `live` processes, each woken by its own
// wake-up event, schedule their next wake-up when they run, until `total`
// wake-ups have run.
struct waker {
    process_rec *process;
    std::mt19937 *rng;
    const pattern *p;
};
static int wakeups_left;
static int wakeups_done;

static void waker_body(void *arg)
{
    waker *w = (waker *)arg;
    wakeups_done++;
    if (wakeups_left > 0) {
        wakeups_left--;
        schedule_wakeup(w->process, w->p->delay(*w->rng, wakeups_left), 0);
    }
}

double run_dispatcher(const pattern &p, int total, int live)
{
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    qv_actions(nullptr, 0, nullptr);   // the initialisation run
    std::mt19937 rng(1);
    std::vector<waker> wakers((size_t)live);
    wakeups_left = total - live;
    wakeups_done = 0;
    auto start = clock_type::now();
    for (int i = 0; i < live; i++) {
        wakers[(size_t)i] = {make_process(get_func_param_process_table(), waker_body, &wakers[(size_t)i]), &rng, &p};
        schedule_wakeup(wakers[(size_t)i].process, p.delay(rng, i), 0);
    }
    run_has_end_time = 0;
    qv_actions(nullptr, 0, nullptr);
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    run_has_end_time = 1;
    return wakeups_done / secs;
}

const pattern patterns[] = {
    {"random near delays (1..4095)", [](std::mt19937 &r, int) { return (uint32_t)(1 + r() % 4095); }},
    {"short delays (1..64)", [](std::mt19937 &r, int) { return (uint32_t)(1 + r() % 64); }},
    {"sparse near delays (3000..4095)", [](std::mt19937 &r, int) { return (uint32_t)(3000 + r() % 1096); }},
    {"long delays (4096..65535)", [](std::mt19937 &r, int) { return (uint32_t)(4096 + r() % 61440); }},
};

} // namespace

int main()
{
    const int total = 2000000;
    std::printf("%-34s %8s %14s %14s %14s %8s %8s\n", "pattern", "pending", "wheel ev/s", "dispatch ev/s",
                "heap ev/s", "wheel/heap", "disp/heap");
    for (const pattern &p : patterns) {
        for (int live : {100, 10000}) {
            double w = run_wheel(p, total, live);
            double d = run_dispatcher(p, total, live);
            double h = run_heap(p, total, live);
            std::printf("%-34s %8d %14.0f %14.0f %14.0f %8.2f %8.2f\n", p.name, live, w, d, h, w / h, d / h);
        }
    }
    return 0;
}
