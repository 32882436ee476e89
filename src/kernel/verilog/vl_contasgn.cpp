// Continuous assignments from nets and constants.
#include "kernel/verilog/vl_contasgn.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_var.h"

vl_contasgn_counters vl_contasgn_stats;

// The entries of the kernel's Verilog process table.
enum { VP_SCALAR = 2, VP_SCALAR_NO_DELAY, VP_VECTOR, VP_VECTOR_NO_DELAY, VP_ATOMIC, VP_ATOMIC_NO_DELAY };

static uint32_t width_of(const type_desc *t)
{
    int32_t w = t ? td_width(t) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

// A trigger that wakes the process at the append point, at the head of the
// net bit's chain.
static void add_trigger(trigger_rec **chain, process_rec *p)
{
    trigger_rec *t = (trigger_rec *)core_nofree_alloc(sizeof(trigger_rec));
    t->action = action_address(ACT_qvktVlProcAppend);
    t->data = p;
    t->next = *chain ? *chain : automata->trigger_sentinel;
    *chain = t;
}

process_rec *vl_create_contasgn_fast(int whole, void *target, const type_desc *target_type, void *source,
                                     const char *name, int strength0, int strength1, vl_delay_rec *delay,
                                     int placement)
{
    vl_contasgn_rec *r = (vl_contasgn_rec *)core_nofree_alloc(sizeof(vl_contasgn_rec));
    r->delay = delay;
    uint32_t width = width_of(target_type);
    process_rec *p = new_process(source ? name : "#ASSIGN#CONST", never_called, r, placement);
    p->state = 1;
    int entry;
    if (whole) {
        vl_whole_driver_rec *d = vl_create_atomic_driver((vl_whole_net_rec **)target, p, delay != nullptr);
        r->driver = d;
        entry = delay ? VP_ATOMIC : VP_ATOMIC_NO_DELAY;
        vl_contasgn_stats.vector++;
    } else if (width == 1) {
        vl_net_slot *slot = (vl_net_slot *)target;
        r->driver = vl_create_scalar_driver(&slot->net, strength0, strength1, p);
        entry = delay ? VP_SCALAR : VP_SCALAR_NO_DELAY;
        vl_contasgn_stats.scalar++;
    } else {
        vl_vector_driver *d = vl_create_vector_driver(target_type, strength0, strength1, p);
        vl_init_vector_driver((vl_net_rec ***)target, target_type);
        r->driver = d;
        entry = delay ? VP_VECTOR : VP_VECTOR_NO_DELAY;
        vl_contasgn_stats.vector++;
    }
    p->action = get_vl_proc_table() + entry;
    // The right-hand side: a net's packed value kept current by its cache
    // (or its whole-net value), or a constant's buffer, all x until the
    // compiled code stores the value.
    vl_net_object *src = (vl_net_object *)source;
    if (!src) {
        uint32_t words = vl_whole_words(width);
        r->constant = (uint32_t *)core_nofree_alloc(words * 8u);
        for (uint32_t i = 0; i < 2 * words; i++)
            r->constant[i] = ~0u;
        r->rhs = r->constant;
        return p;
    }
    if (!src->decl || (src->decl->type_word & 0xFFFFu) != VL_ACC_NET) {
        // A variable: its storage is the right-hand side, its chain wakes
        // the assignment on every change.
        vl_var_object *v = (vl_var_object *)source;
        r->rhs = (uint32_t *)v->storage;
        add_trigger(&vl_var_aux(v)->chain, p);
        return p;
    }
    if (src->decl->whole) {
        vl_whole_net_rec *w = vl_net_whole(src);
        r->rhs = src->packed;
        // The whole net's chain starts at the sentinel trigger.
        trigger_rec *chain = w->fanout == automata->trigger_sentinel ? nullptr : w->fanout;
        add_trigger(&chain, p);
        w->fanout = chain;
        return p;
    }
    vl_cache_net(src);
    r->rhs = src->packed;
    vl_net_slot *bits = vl_net_slots(src);
    for (uint32_t i = 0; i < vl_net_width(src); i++)
        if (bits[i].net)
            add_trigger(&bits[i].net->fanout, p);
    return p;
}

void vl_contasgn_restart_reset(void) { vl_contasgn_stats = vl_contasgn_counters{}; }
