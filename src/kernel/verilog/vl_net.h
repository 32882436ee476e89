// The record of a Verilog net bit, its extension and its scalar drivers, the
// resolution bodies of the net update actions, and the propagation of a new
// value to the net's trigger chain, its VHDL readers and its charge decay.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "shared/vreg/vl_strength.h"

struct trigger_rec;
struct vl_net_rec;
struct vl_driver_rec;

// Bits of vl_net_rec::flags.
enum : uint8_t {
    VL_NET_VISITED = 0x01,       // visit mark of the switch-network resolution
    VL_NET_WALKED = 0x40,        // mark of the walk that clears the visit marks
    VL_NET_NO_CHAIN = 0x04,      // no trigger chain at initialisation: no no-change walk
    VL_NET_DECAYS = 0x08,        // trireg with a charge decay time
    VL_NET_DECAYED = 0x10,       // its charge has decayed
    VL_NET_INSERTED = 0x80,      // inserted behind another net to carry a delay
};
// Bits of vl_net_rec::flags2.
enum : uint8_t {
    VL_NET_JOINED_VHDL = 0x02,
    VL_NET_PORT_LIST = 0x04,     // while elaborating: the update-action word holds port references
    VL_NET_INITIALISED = 0x08,
};

// A VHDL signal that drives or reads a net, with its value kind.
struct vl_vhdl_link {
    vl_vhdl_link *next;
    signal_rec *signal;
    uint32_t kind;               // vl_vhdl_kind
};

// A switch between two nets.
struct vl_switch_rec {
    vl_net_rec *nets[2];
    process_rec *process;
    uint32_t full_type;
    uint8_t control;             // 0 off, 1 on, 2 z, 3 x
    uint8_t new_control;
    uint8_t kind;                // vl_gate_kind of the switch
    uint8_t pad;
};

struct vl_switch_cell {
    vl_switch_cell *next;
    vl_switch_rec *sw;
};

typedef vl_strength (*vl_resolve_fn)(vl_net_rec *net, unsigned max0, unsigned max1, unsigned lo0, unsigned lo1);

struct vl_net_ext {
    vl_switch_cell *switches;
    void **delay_cell;           // one word: the pending net-delay or charge-decay event
    void *force;                 // active force record while forced or assigned
    vl_resolve_fn resolve;
    vl_vhdl_link *vhdl_drivers;
    vl_vhdl_link *vhdl_readers;
    signal_rec *joined;          // drives the net through a joined port
    uint8_t target;              // where a pending net delay moves the net
    uint8_t resolved;            // the last resolution result, or the force value
    uint16_t joined_kind;
    // Trireg only: the charge strength of the declaration (small, medium,
    // large) and the decay time in ticks (0: none).
    uint8_t charge_strength;
    uint8_t pad[3];
    tvrTime64T decay_time;
};

struct vl_net_rec {
    uint8_t value;
    uint8_t driven;
    uint8_t flags;
    uint8_t flags2;
    void *owner;                 // the net object's slot pointing here
    vl_net_rec *update_link;     // null while not queued
    void *update_action;
    signal_rec *vhdl_driven;     // VHDL signal this net drives through a port
    trigger_rec *fanout;
    vl_driver_rec *drivers;
    vl_net_ext *ext;
};
static_assert(offsetof(vl_net_rec, update_link) == offsetof(signal_head, update_link));
static_assert(offsetof(vl_net_rec, update_action) == offsetof(signal_head, update_action));
static_assert(sizeof(vl_net_rec) == 32);
// Queued through the signal code, the net's VHDL signal is where the signal
// chain walks up to.
static_assert(offsetof(vl_net_rec, vhdl_driven) == offsetof(signal_rec, upward));

// Scalar driver: one per driven bit.
struct vl_driver_rec {
    vl_net_rec *net;
    vl_driver_rec *next;
    uint8_t flags;               // bit 0: a bit of a vector driver
    uint8_t current;
    uint8_t pending;
    uint8_t pad;
    void *owner;                 // owning process or gate
    void *pending_event;
    vl_strength drive[4];        // for 0, 1, z, x
};
static_assert(offsetof(vl_driver_rec, current) == 9);
static_assert(sizeof(vl_driver_rec) == 24);

// Whole-net record and driver: a vector net kept as one packed value.
struct vl_whole_net_rec {
    uint8_t port_mode;
    uint8_t update_mode;
    uint16_t flags;
    void *owner;
    vl_whole_net_rec *update_link;
    void *update_action;
    uint32_t width;
    uint32_t *value;             // aval/bval word pairs
    trigger_rec *fanout;
    struct vl_whole_driver_rec *drivers;
};
static_assert(offsetof(vl_whole_net_rec, update_link) == offsetof(signal_head, update_link));
static_assert(offsetof(vl_whole_net_rec, update_action) == offsetof(signal_head, update_action));

struct vl_whole_driver_rec {
    void *owner;
    vl_whole_driver_rec *next;
    vl_whole_net_rec *net;
    uint32_t *current;           // aval/bval word pairs, all x at creation
    uint32_t *pending;
    void *pending_event;
};

// What the net code asks of its neighbours. Each default reports the
// routine as not built.
struct vl_net_hooks_t {
    // The VHDL signal update of the signal code.
    void (*queue_signal_update)(signal_rec *signal);
    // A VHDL reader of the net gets a new value (previous and current).
    void (*vhdl_reader_update)(signal_rec *signal, unsigned previous, unsigned current);
    // The current value (position) of a VHDL signal that drives the net.
    unsigned (*vhdl_signal_value)(signal_rec *signal);
    // The value a pending net delay takes the net to; the net-delay code
    // decides when it arrives and calls vl_net_propagate then.
    void (*net_delay)(vl_net_rec *net, vl_strength b);
    // A charge decay event after the decay time.
    void (*schedule_charge_decay)(vl_net_rec *net, tvrTime64T after);
    // Source file, line and path of the net for messages.
    void (*describe)(vl_net_rec *net, const char **file, long *line, const char **path);
    // The deferred list of the initialisation pass.
    void (*defer_initial)(vl_net_rec *net);
    // A trigger that watches driver activity (value-change link of a
    // driver, contention check, port dump) on a net that kept its value.
    void (*driver_activity)(trigger_rec *trigger, vl_net_rec *net);
};
extern vl_net_hooks_t vl_net_hooks;
void vl_net_hooks_reset(void);

// Options and counters.
extern int vl_warn_decay;            // cleared by +nowarnDECAY
struct vl_net_counters {
    uint32_t resolutions;
    uint32_t decay_warnings;
};
extern vl_net_counters vl_net_stats;
// Restart: counters back to zero, warnings on.
void vl_net_restart_reset(void);

// Resolution functions by net type (the net type's rule; trireg folds in
// its charge first).
vl_resolve_fn vl_resolve_function_for(unsigned net_type);
vl_strength vl_resolve_fn_standard(vl_net_rec *net, unsigned max0, unsigned max1, unsigned lo0, unsigned lo1);
vl_strength vl_resolve_fn_trireg(vl_net_rec *net, unsigned max0, unsigned max1, unsigned lo0, unsigned lo1);

// The extension record, made on first need.
vl_net_ext *vl_net_extension(vl_net_rec *net);
// A net gets a resolution function when it needs one (several drivers,
// switches, VHDL drivers, a joined signal, or a type that always resolves).
void vl_net_choose_resolution(vl_net_rec *net, unsigned net_type);

// Update actions: choose, and the bodies the dispatcher runs for them.
void vl_net_select_update(vl_net_rec *net);
void vl_force_update(vl_net_rec *net);
void vl_resolve_wire(vl_net_rec *net);
void vl_resolve_net(vl_net_rec *net);
// The resolved byte of the wire and net forms, not stored.
vl_strength vl_resolve_wire_byte(vl_net_rec *net);
vl_strength vl_resolve_net_byte(vl_net_rec *net);
void vl_resolve_default(vl_net_rec *net);
void vl_resolve_deferred(vl_net_rec *net);
// Whole nets: 64 when the packed value changed, else 0.
uint32_t vl_resolve_atomic(vl_whole_net_rec *net);
// qvksVlInit: its first run (the initialisation pass) defers the net; its
// run in the first cycle after the pass chooses the net's action and
// resolves it.
void vl_net_initial_resolve(vl_net_rec *net);
void vl_charge_decay_event(vl_net_rec *net);

// A new byte for the net: stored and propagated to the trigger chain, the
// VHDL readers and the charge decay; the no-change walk otherwise.
void vl_net_propagate(vl_net_rec *net, vl_strength b);

// The net onto the signal update list (at its end, or at its head), or
// through the signal code when it drives a VHDL signal.
void vl_net_queue(vl_net_rec *net);
void vl_net_queue_head(vl_net_rec *net);

// A gate output without delay: a changed byte becomes the driver's current
// byte and the net goes to the head of the update list.
void vl_gate_output(vl_driver_rec *driver, vl_strength b);

// Restart step of the net and gate code for the Verilog restart reset:
// the counters back to zero and warnings on. (The gate and lookup tables
// are forgotten with the kernel's evaluation tables.)
void vl_net_values_restart_reset(void);
