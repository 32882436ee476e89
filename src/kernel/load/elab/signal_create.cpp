// create_signal and the signal records it makes.
#include "kernel/load/elab/signal_create.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/pools.h"

signal_create_state_t signal_create_state;

// NOT-BUILT: the end-of-elaboration signal list belongs to the elaboration
// driver, which sets this hook.
static void elab_signal_list_push_not_built(hier_rec *) { routine_not_built("elab_signal_list_push"); }

// NOT-BUILT: ports under a Verilog scope are the Verilog connection code's.
static signal_rec *vl_create_vhdl_port_signal_not_built(hier_desc *, signal_value_record *,
                                                        type_desc *, int, uint32_t)
{
    routine_not_built("vl_create_vhdl_port_signal");
    return nullptr;
}

signal_create_hooks_t signal_create_hooks;

void signal_create_hooks_reset(void)
{
    signal_create_hooks.elab_signal_list_push = elab_signal_list_push_not_built;
    signal_create_hooks.vl_create_vhdl_port_signal = vl_create_vhdl_port_signal_not_built;
}

static struct signal_create_hooks_init {
    signal_create_hooks_init() { signal_create_hooks_reset(); }
} signal_create_hooks_initialised;

void signal_create_reset(void)
{
    int noatomic = signal_create_state.noatomic;
    int nocollapse = signal_create_state.nocollapse;
    signal_create_state = {};
    signal_create_state.noatomic = noatomic;
    signal_create_state.nocollapse = nocollapse;
}

uint16_t signal_kept_flags(uint32_t flags)
{
    uint32_t kept = flags & SIGNAL_KEPT_FLAGS;
    if ((flags & FLAG_USE_BRF) && (flags & FLAG_BRF_1164))
        kept |= FLAG_BRF_1164;
    return (uint16_t)kept;
}

static void *value_buffer(const type_desc *type)
{
    return core_nofree_alloc((size_t)(type->size > 0 ? type->size : 1));
}

// ------------------------------------------------------ new_signal

static hier_rec *new_signal_node(hier_desc *desc, signal_rec *s, uint32_t flags)
{
    signal_node *n = (signal_node *)ui_alloc(sizeof(signal_node));
    memset(n, 0, sizeof *n);
    n->desc = desc;
    n->signal = s;
    hier_rec *node = (hier_rec *)n;
    if ((flags & FLAG_HIDDEN_SIGNAL) && s->port_mode == PORT_INTERNAL) {
        n->parent = current_region;
        signal_create_hooks.elab_signal_list_push(node);
    } else {
        hier_link_child(current_region, node, 0);
    }
    return node;
}

signal_rec *new_signal(hier_desc *desc, void *value, void *last, const void *initial,
                       type_desc *type, const type_desc *layout, uint32_t flags)
{
    signal_create_state_t &st = signal_create_state;
    signal_rec *s = (signal_rec *)core_nofree_alloc(sizeof(signal_rec));
    size_t n = (size_t)(type->size > 0 ? type->size : 0);
    s->type = type;
    s->value = value ? value : value_buffer(type);
    s->driving_value_type = type;
    s->driving_value = value_buffer(type);
    s->last_value_type = type;
    s->last_value = last ? last : value_buffer(type);
    s->image_type = (type_desc *)layout;
    s->port_mode = (uint8_t)st.port_mode;
    s->flags = signal_kept_flags(flags);
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    s->event_chain = automata->trigger_sentinel;
    s->activity_chain = automata->trigger_sentinel;
    s->last_active = {SIGNAL_NEVER_TIME, 0};
    s->last_event = {SIGNAL_NEVER_TIME, 0};
    if (flags & FLAG_USE_BRF) {
        s->resolution_function = (void *)(uintptr_t)type->resolution;
        if (flags & FLAG_BRF_1164)
            st.brf_1164 = s->resolution_function;
    }
    st.signal_bytes += (uint32_t)sizeof(signal_rec);
    if (type->kind != TD_ARRAY && type->kind != TD_RECORD) {
        if (st.building_parent) {
            s->parent = st.building_parent;
            s->flags |= FLAG_ELEMENT_OF_PARENT;
        }
        st.signal_count++;
        if (initial && s->value != initial)
            memcpy(s->value, initial, n);
        memcpy(s->driving_value, s->value, n);
        memcpy(s->last_value, s->value, n);
    } else if (initial && s->value != initial) {
        memcpy(s->value, initial, n);
    }
    if (desc)
        s->hier_node = new_signal_node(desc, s, flags);
    else
        s->hier_node = st.building_node;
    return s;
}

// ------------------------------------------------------ create_signal

extern "C" signal_rec *create_signal(hier_desc *desc, signal_value_record *value, type_desc *type,
                                     int mode, uint32_t flags)
{
    signal_create_state_t &st = signal_create_state;
    const void *initial = value ? value->value : nullptr;
    int saved_mode = st.port_mode;
    st.port_mode = mode;
    signal_rec *s = new_signal(desc, nullptr, nullptr, initial, type, find_signal_td(type), flags);
    st.port_mode = saved_mode;
    return s;
}
