/*
 * Builds the wire records of accelerated VITAL cells and puts their output events on the time
 * wheel. vital_wire_create ties together an event that names the output driver, a trigger on the
 * input signal's event chain and a process that gets the record as its argument and calls through
 * vital_hooks. The delay table decides between the fast and the general trigger action once, at
 * creation. Until vital_hooks is bound, its entries end in routine_not_built.
 */
#include "kernel/core/vital_triggers.h"

void *profile_vital_wire_process;

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/triggers.h"

uint8_t vital_transition_01[VITAL_TRANSITION_01_SIZE];
uint8_t vital_transition_01z[VITAL_TRANSITION_01Z_SIZE];

// NOT-BUILT: the VHDL run time's wire process, transport queue and
// timing-check trigger bodies.
static void wire_process_not_built(vital_wire_rec *) { routine_not_built("vital_wire_process"); }
static void transport_next_not_built(vital_wire_rec *) { routine_not_built("vital_transport_next"); }
static void period_pulse_not_built(void *, uint8_t) { routine_not_built("vital_period_pulse_trigger"); }
static void ref_not_built(void *, uint8_t) { routine_not_built("vital_ref_trigger"); }
static void test_not_built(void *, uint8_t) { routine_not_built("vital_test_trigger"); }
static void rr_ref_not_built(void *, uint8_t) { routine_not_built("vital_rr_ref_trigger"); }
static void rr_test_not_built(void *, uint8_t) { routine_not_built("vital_rr_test_trigger"); }

static const vital_hooks_t vital_defaults = {
    wire_process_not_built, transport_next_not_built, period_pulse_not_built, ref_not_built,
    test_not_built,         rr_ref_not_built,         rr_test_not_built,
};
vital_hooks_t vital_hooks = vital_defaults;
void vital_hooks_reset(void) { vital_hooks = vital_defaults; }

// A wire has one embedded event, whose state is overwritten here without a test, so it must not be
// on the wheel at the call.
void vital_wire_schedule(vital_wire_rec *w, uint8_t value, tvrTime64T delay)
{
    QvEvent *e = &w->event;
    e->static_scheduled = 1;
    e->pending_value = value;
    e->long_delay = nullptr;
    // Only a delay that stays inside the wheel's revolution goes straight
    // into its slot; anything longer is placed by time.
    if (delay.hi == 0 && delay.lo < (uint32_t)WHEEL_SLOTS)
        wheel_insert_near(e, delay.lo);
    else
        schedule_event_delay(e, delay.lo, delay.hi);
}

void *vital_wire_trigger_action(vital_wire_kind kind, const tvrTime64T *delays, int count)
{
    // An empty table does not count as fast. Delays of 5 and 4095 ticks keep the fast action; a
    // single 0 or 4096 gives the whole wire the general one.
    int fast = count > 0;
    for (int i = 0; i < count; i++)
        if (delays[i].hi != 0 || delays[i].lo < 1 || delays[i].lo >= (uint32_t)WHEEL_SLOTS)
            fast = 0;
    int index;
    switch (kind) {
    case VITAL_WIRE_01:
        index = fast ? ACT_qvktVitalWire1Pass01Fast : ACT_qvktVitalWire1Pass01;
        break;
    case VITAL_WIRE_01Z:
        index = fast ? ACT_qvktVitalWire1Pass01ZFast : ACT_qvktVitalWire1Pass01Z;
        break;
    default:
        index = fast ? ACT_qvktVitalWire1PassFast : ACT_qvktVitalWire1Pass;
        break;
    }
    return action_address(index);
}

static void wire_process_entry(void *wire) { vital_hooks.vital_wire_process((vital_wire_rec *)wire); }

vital_wire_rec *vital_wire_create(const char *name, signal_rec *input, driver_rec *output,
                                  vital_wire_kind kind, uint8_t delay_mode,
                                  const tvrTime64T *delays, int count)
{
    vital_wire_rec *w = (vital_wire_rec *)core_nofree_alloc(sizeof(vital_wire_rec));
    memset(w, 0, sizeof *w);
    w->event.action = action_address(ACT_qvkeVitalTransport);
    w->event.object = output;
    // The input's current value seeds latest and its class, so the first change has an old class
    // to start from: '0' (code 2) gives class 1.
    uint8_t v = *(const uint8_t *)input->value;
    w->latest = v;
    w->wire_class = (uint8_t)vital_wire_class(v);
    w->delay_mode = delay_mode;
    // Only the pointer is kept, so the table must last as long as the wire.
    w->delays = delays;
    process_rec *p = new_process(name, wire_process_entry, w, 0);
    // insert_trigger leaves the action to its caller, so the input's event chain must not run
    // until the action and the process are set below.
    insert_trigger(&input->event_chain, sizeof(trigger_rec), &w->trigger);
    w->trigger.action = vital_wire_trigger_action(kind, delays, count);
    w->trigger.data = p;
    return w;
}
