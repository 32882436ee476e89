// Net updates per second through the dispatcher: a net of one driver by the
// direct path, several drivers, a tran network and a 64-bit whole net, each
// against the same stimulus (a driver toggling every tick) through the
// update list. Prints each rate and its ratio to the update-list rate.
#include <chrono>
#include <cstdio>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_net_bind.h"

namespace {

// Timed updates in each measurement.
constexpr int ROUNDS = 200000;

// Puts the global scheduler, dispatcher and net hooks back to a fresh state. Each measurement
// calls it before building its nets, because new_net reads automata and the action addresses. The
// hooks are bound after their resets, which would otherwise undo the binding.
void start()
{
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    vl_net_hooks_reset();
    vl_net_action_hooks_reset();
    vl_net_bind_actions();
    qv_actions(nullptr, 0, nullptr);
}

// Sets the end of the run one tick past the current time and lets the dispatcher work up to it.
void step()
{
    tvrTime64T t = mk64(t64(now) + 1);
    schedule_run_end(t.lo, t.hi);
    qv_actions(nullptr, 0, nullptr);
}

// Makes a net resting at strong 0. The given action is what an update of the net runs, so it
// selects the path being measured.
vl_net_rec *new_net(int action)
{
    vl_net_rec *n = new vl_net_rec{};
    n->value = n->driven = VL_STRENGTH_ST0;
    n->flags = VL_NET_NO_CHAIN;
    n->update_action = action_address(action);
    n->fanout = automata->trigger_sentinel;
    return n;
}

// Links a driver at the head of the net's list. It starts at strong 0 like the net, so the first
// toggle to strong 1 is a real change.
vl_driver_rec *new_driver(vl_net_rec *n)
{
    vl_driver_rec *d = new vl_driver_rec{};
    d->net = n;
    d->current = d->pending = VL_STRENGTH_ST0;
    d->next = n->drivers;
    n->drivers = d;
    return d;
}

// Toggles one scalar driver each tick through its delayed output.
double run_scalar(vl_driver_rec *d)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < ROUNDS; i++) {
        // Even rounds drive strong 1 and odd rounds strong 0, so the requested value differs from
        // the previous one in every round. The delay of one tick matches the single tick that
        // step() advances.
        vl_schedule_output(d, (i & 1) ? VL_STRENGTH_ST0 : VL_STRENGTH_ST1, 1, 0);
        step();
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return ROUNDS / s;
}

double one_driver(int action)
{
    start();
    vl_net_rec *n = new_net(action);
    return run_scalar(new_driver(n));
}

double several_drivers(int action)
{
    start();
    vl_net_rec *n = new_net(action);
    vl_driver_rec *d = new_driver(n);
    // The two extra drivers sit at high impedance, so the net follows the toggling driver while
    // three drivers still have to be resolved.
    new_driver(n)->current = VL_STRENGTH_HIZ;
    new_driver(n)->current = VL_STRENGTH_HIZ;
    vl_net_choose_resolution(n, VL_NET_WIRE);
    return run_scalar(d);
}

double tran_network()
{
    start();
    vl_net_rec *a = new_net(ACT_qvksVlResolveDefault), *b = new_net(ACT_qvksVlResolveDefault);
    vl_driver_rec *d = new_driver(a);
    static vl_switch_rec sw{};
    sw.nets[0] = a;
    sw.nets[1] = b;
    sw.kind = VL_GK_TRAN;
    sw.control = sw.new_control = 1;
    vl_attach_switch(&sw, a);
    vl_attach_switch(&sw, b);
    // Set again after the switch is attached, so that both nets use this action in the timed loop
    // whatever the attaching did to the field.
    a->update_action = b->update_action = action_address(ACT_qvksVlResolveDefault);
    return run_scalar(d);
}

double whole_net(int action)
{
    start();
    static uint32_t value[4];
    vl_whole_net_rec *w = new vl_whole_net_rec{};
    w->width = 64;
    w->value = value;
    w->fanout = automata->trigger_sentinel;
    vl_whole_net_rec *wp = w;
    vl_whole_driver_rec *d = vl_create_atomic_driver(&wp, nullptr, 1);
    // The action under test is set after the driver is created, so it is the one in place when the
    // timed loop starts.
    w->update_action = action_address(action);
    // The patterns differ in 33 bits: all 32 in the first word and the top bit of the second, so
    // both words of the net take part.
    vreg v[2][2] = {{{0, 0}, {0, 0}}, {{~0u, 0}, {0x80000000u, 0}}};
    vl_delay_rec one{};
    one.count = 1;
    // Every slot gets one tick, so the delay is the same whichever slot a transition picks.
    for (auto &s : one.slot)
        s = mk64(1);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < ROUNDS; i++) {
        vl_drive_atomic(d, v[i & 1], &one);
        step();
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return ROUNDS / s;
}

}   // namespace

int main()
{
    // This rate is the divisor of all the ratios below; a ratio above 1 means faster than the
    // update list.
    double list = one_driver(ACT_qvksVlResolveNet);
    double direct = one_driver(ACT_qvksVlUpdateNet);
    double several = several_drivers(ACT_qvksVlResolveWire);
    double tran = tran_network();
    double whole_update = whole_net(ACT_qvksVlUpdateAtomic);
    double whole_resolve = whole_net(ACT_qvksVlResolveAtomic);
    std::printf("update list, one driver     %12.0f updates/s\n", list);
    std::printf("direct path, one driver     %12.0f updates/s  %.2fx\n", direct, direct / list);
    std::printf("three drivers (wire)        %12.0f updates/s  %.2fx\n", several, several / list);
    std::printf("tran network of two nets    %12.0f updates/s  %.2fx\n", tran, tran / list);
    std::printf("64-bit whole net, update    %12.0f updates/s  %.2fx\n", whole_update, whole_update / list);
    std::printf("64-bit whole net, resolve   %12.0f updates/s  %.2fx\n", whole_resolve, whole_resolve / list);
    return 0;
}
