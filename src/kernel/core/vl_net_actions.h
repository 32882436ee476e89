// What the dispatcher's Verilog driver, net-delay and net-update actions
// read of the Verilog run time's records, and the bodies they call. The
// records belong to the Verilog run time, which checks these views against
// its own layouts; the bodies are bound by it (each default reports the
// routine as not built).
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/time_wheel.h"
#include "shared/vreg/vl_strength.h"

struct vl_kdriver;

// A net bit.
struct vl_knet {
    uint8_t value;
    uint8_t driven;              // the second value byte
    uint8_t flags;
    uint8_t flags2;
    void *owner;
    vl_knet *update_link;
    void *update_action;
    void *upward;                // non-null: queued through queue_signal_update
    trigger_rec *fanout;
    vl_kdriver *drivers;         // the single driver of a plain net first
    void *ext;
};
static_assert(offsetof(vl_knet, update_link) == offsetof(signal_head, update_link));
static_assert(offsetof(vl_knet, update_action) == offsetof(signal_head, update_action));
static_assert(sizeof(vl_knet) == 32);
// A bit of vl_knet::flags2: while elaborating the update-action word holds
// port references; such a net is never queued.
constexpr uint8_t VL_KNET_PORT_LIST = 0x04;

// A scalar driver or gate output driver (the source words follow a scalar
// driver's first five fields; a vector bit has its header there).
struct vl_kdriver {
    vl_knet *net;
    vl_kdriver *next;
    uint8_t flags;               // bit 0 a vector bit; bit 3 never the direct path
    uint8_t current;
    uint8_t pending;
    uint8_t pad;
    void *owner;
    QvEvent *pending_event;
    uint8_t drive[4];
};
static_assert(sizeof(vl_kdriver) == 24);

// A vector driver: its bits after the header.
struct vl_kvector_bit {
    vl_knet *net;
    vl_kdriver *next;
    uint8_t flags;
    uint8_t current;
    uint8_t pending;
    uint8_t pad;
    void *header;
};
struct vl_kvector_driver {
    uint32_t count;
    void *owner;
    QvEvent *pending_event;
    uint8_t drive[4];
    uint32_t linked;
    vl_kvector_bit bits[1];
};

// A whole net and its driver.
struct vl_kwhole_net {
    uint8_t port_mode;
    uint8_t update_mode;
    uint16_t flags;
    void *owner;
    vl_kwhole_net *update_link;
    void *update_action;
    uint32_t width;
    uint32_t *value;             // word pairs
    trigger_rec *fanout;
    struct vl_kwhole_driver *drivers;
};
struct vl_kwhole_driver {
    void *owner;
    vl_kwhole_driver *next;
    vl_kwhole_net *net;
    uint32_t *current;
    uint32_t *pending;
    QvEvent *pending_event;
};

// The packed-cache trigger of a vector net's bit: it writes the bit's new
// value bits into the cache word pair.
struct vl_kcache_trigger {
    trigger_rec head;
    uint32_t *word;              // aval word; the bval word follows
    uint32_t keep_mask;          // every bit but this one
};

// A gate: its definition, its delay record (four 64-bit delays after an
// 8-byte head) or null, its terminals, its process and its output driver,
// whose four drive bytes are the output bytes for 0, 1, z and x.
struct vl_kgate {
    const void *def;
    const void *delay;
    void *terminals;
    process_rec *process;
    vl_kdriver driver;
};
// The output value bits of a gate process's action pointer.
inline void vl_kgate_set_output(process_rec *p, unsigned v)
{
    p->action = (void **)(((uintptr_t)p->action & ~(uintptr_t)0xC) | ((uintptr_t)(v & 3u) << 2));
}

// A module input port delay: a gate of one input whose output driver is
// followed by its own event (action qvkeVlMIPD, object the driver) and its
// input trigger.
struct vl_kmipd {
    vl_kgate gate;
    QvEvent event;
    trigger_rec *input_trigger;
};

// A user-defined primitive instance: definition, delay record, terminals,
// its process (whose action pointer keeps the result in its input-0 bits),
// its output driver, then its value bytes (0 the state, 1.. the inputs).
struct vl_kudp {
    const void *def;
    const void *delay;
    void *terminals;
    process_rec *process;
    vl_kdriver driver;
    uint8_t values[1];
};
// The input trigger of a UDP that is not table-evaluated: the edge mask of
// the changes that evaluate it, the shift and clear mask of the table
// kinds, the input's value byte and the instance.
struct vl_kudp_trigger {
    trigger_rec *next;
    void *action;
    uint8_t edge_mask;
    uint8_t shift;
    uint16_t clear_mask;
    uint8_t *input;
    vl_kudp *udp;
};
// The input symbol of a single edge code (0x01 0->1 gives 4 ... 0x20 x->0
// gives 9); levels 0 to 3 stand for themselves.
extern const uint8_t udp_edge_symbol_table[0x21];
// The UDP item a UDP trigger serves while it runs, for the profiler.
extern process_rec *profiled_item;

struct vl_net_action_hooks_t {
    void (*initial_resolve)(vl_knet *net);
    void (*resolve_default)(vl_knet *net);
    void (*resolve_deferred)(vl_knet *net);
    void (*force_update)(vl_knet *net);
    void (*select_update)(vl_knet *net);
    // The resolved byte, not stored.
    uint8_t (*resolve_wire)(vl_knet *net);
    uint8_t (*resolve_net)(vl_knet *net);
    // 64 when the whole net's value changed, else 0.
    uint32_t (*resolve_atomic)(vl_kwhole_net *net);
    void (*charge_decay_event)(vl_knet *net);
    void (*net_delay_event)(vl_knet *net);
    // The signal code's queueing of a net with a signal above it.
    void (*queue_signal_update)(vl_knet *net);
    // Continuous assignments: the drivers' routines.
    void (*schedule_output)(vl_kdriver *driver, uint8_t b, uint32_t delay_lo, int32_t delay_hi);
    void (*drive_vector)(vl_kvector_driver *driver, const uint32_t *value, const void *delay);
    void (*drive_atomic)(vl_kwhole_driver *driver, const uint32_t *value, const void *delay);
    void (*drive_atomic_no_delay)(vl_kwhole_driver *driver, const uint32_t *value);
    // A gate that evaluates itself: the body of its kind (vl_gate_kind)
    // with the gate record its process's region word holds.
    void (*gate_eval)(unsigned kind, void *gate);
    // A UDP's output (0, 1, x) from its value bytes, combinational or
    // sequential.
    unsigned (*udp_eval)(vl_kudp *udp, int sequential);
};
extern vl_net_action_hooks_t vl_net_action_hooks;
void vl_net_action_hooks_reset(void);


// A continuous assignment's record (its process's argument): the current
// right-hand-side value (word pairs), the delay record (four 64-bit delays
// after an 8-byte head, by the new value 0, 1, z, x) or null, and its
// driver: scalar, vector or whole-net by the process's action.
struct vl_kcontasgn {
    const uint32_t *rhs;
    const void *delay;
    void *driver;
};
inline tvrTime64T vl_kdelay_for(const void *delay, unsigned value)
{
    if (!delay)
        return tvrTime64T{0, 0};
    return ((const tvrTime64T *)((const uint8_t *)delay + 8))[value & 3u];
}

// A net for its update phase: through the signal code with a signal above
// it, else at the head of the update list; a queued net is left alone.
void vl_knet_queue(vl_knet *net);
// The same at the append point of the list.
void vl_knet_queue_tail(vl_knet *net);
void vl_kwhole_net_queue(vl_kwhole_net *net);
