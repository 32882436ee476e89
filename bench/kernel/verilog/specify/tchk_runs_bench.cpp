// Check-process runs per clock: N cells on one clock and one data net, each
// with $setuphold(posedge clk, d, 4, 1), $width(posedge clk, 3) and
// $setup(d, posedge clk, 4), made by the creation built-ins and run through
// the dispatcher for C clock cycles. The data changes once a cycle, 3 ticks
// before the rising edge in odd cycles (inside the setup windows) and 4
// after it in even ones (outside every window). Only events that can
// violate may queue a check process: each $setuphold event (2 a cycle),
// no $width edge (the pulses are 5 wide), a $setup edge only when its
// window has not closed (every other cycle). Prints the runs per clock
// against that count and the time per cycle.
//   bench_tchk_runs [N [C]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/vl_tchk_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_tchk.h"
#include "shared/base/type_desc.h"

namespace {

vl_timescale *no_module(const char **name, uint32_t *count)
{
    *name = "";
    *count = 0;
    return nullptr;
}

void run_to(int64_t time)
{
    tvrTime64T t = mk64(time + 1);
    schedule_run_end(t.lo, t.hi);
    qv_actions(nullptr, 0, nullptr);
}

struct real_value {
    type_desc t{};
    double d;
    explicit real_value(double x) : d(x) { t.kind = TD_REAL; }
    const vreg *reg() const { return reinterpret_cast<const vreg *>(&d); }
};

// A scalar net bit with a driver of its own, settled at 0.
struct driven_net {
    vl_net_rec net{};
    vl_net_slot slot{};
    vl_driver_rec *driver;
    driven_net()
    {
        net.value = net.driven = VL_STRENGTH_ST0;
        net.flags = VL_NET_NO_CHAIN;
        net.update_action = action_address(ACT_qvksVlUpdateNet);
        net.fanout = automata->trigger_sentinel;
        net.owner = &slot;
        slot.net = &net;
        driver = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
        driver->net = &net;
        driver->current = driver->pending = VL_STRENGTH_ST0;
        net.drivers = driver;
    }
    void set(uint8_t v) { vl_schedule_output(driver, v, 0, 0); }
};

const uint32_t setuphold_desc[7] = {208 | (377u << 16), 0, 1, 0, 0, 0, 0};
const uint32_t width_desc[7] = {208 | (368u << 16), 0, 2, 0, 0, 0, 0};
const uint32_t setup_desc[7] = {208 | (366u << 16), 0, 3, 0, 0, 0, 0};

}   // namespace

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 10000;
    int cycles = argc > 2 ? atoi(argv[2]) : 10000;
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    vl_net_hooks_reset();
    vl_net_action_hooks_reset();
    vl_net_bind_actions();
    vl_delay_restart_reset();
    vl_delay_hooks.current_module = no_module;
    vl_tchk_hooks_reset();
    vl_tchk_bind();
    vl_tchk_reset();
    vl_tchk_switches.messages = 0;   // the violations are counted, not printed
    qv_actions(nullptr, 0, nullptr);

    driven_net *clk = new driven_net, *d = new driven_net;
    real_value four(4), one(1), three(3);
    for (int k = 0; k < n; k++) {
        vl_create_setuphold(setuphold_desc, four.reg(), &four.t, nullptr, &clk->slot, nullptr, 13, nullptr, 0,
                            &d->slot, nullptr, 0, nullptr, 0, one.reg(), &one.t, nullptr, nullptr, nullptr, nullptr);
        vl_create_width(width_desc, three.reg(), &three.t, nullptr, &clk->slot, nullptr, 13, nullptr, 0, nullptr,
                        nullptr);
        vl_create_setup(setup_desc, four.reg(), &four.t, nullptr, &d->slot, nullptr, 0, nullptr, 0, &clk->slot,
                        nullptr, 13, nullptr, 0);
    }
    // Each cycle: the clock rises at 10c + 5 and falls at 10c + 10; the
    // data changes at 10c + 2 in odd cycles, at 10c + 9 in even ones.
    uint8_t dv = VL_STRENGTH_ST0;
    auto toggle = [&]() {
        dv = dv == VL_STRENGTH_ST0 ? VL_STRENGTH_ST1 : VL_STRENGTH_ST0;
        d->set(dv);
    };
    run_to(9);
    uint32_t before = vl_tchk_wakes;
    auto t0 = std::chrono::steady_clock::now();
    for (int c = 1; c <= cycles; c++) {
        int64_t base = 10 * (int64_t)c;
        if (c & 1) {
            run_to(base + 1);
            toggle();
        }
        run_to(base + 4);
        clk->set(VL_STRENGTH_ST1);
        if (!(c & 1)) {
            run_to(base + 8);
            toggle();
        }
        run_to(base + 9);
        clk->set(VL_STRENGTH_ST0);
    }
    run_to(10 * (int64_t)cycles + 20);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double runs = (double)(vl_tchk_wakes - before) / cycles;
    double can = 2.5 * n;
    printf("cells %d (3 checks each), cycles %d\n", n, cycles);
    printf("check-process runs per clock: %.1f (events that can violate: %.1f)\n", runs, can);
    // Per cell and cycle: the $setuphold and $setup triggers see three
    // changes each, the $width trigger two.
    printf("time per cycle: %.3f us (%.0f timing-check triggers per second)\n", s * 1e6 / cycles,
           (double)n * cycles * 8 / (s > 0 ? s : 1e-9));
    return runs == can ? 0 : 1;
}
