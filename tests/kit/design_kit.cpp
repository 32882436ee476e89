// The kernel test kit's design builder.
#include "design_kit.h"

#include <cstring>
#include <memory>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"

namespace {

const char *const std_logic_literals[] = {"'U'", "'X'", "'0'", "'1'", "'Z'",
                                          "'W'", "'L'", "'H'", "'-'"};
const char *const bit_literals[] = {"'0'", "'1'"};

type_desc make_enum(int32_t high, const char *const *names)
{
    type_desc t = {};
    t.kind = TD_ENUM;
    t.direction = 1;
    t.size = 1;
    t.left.w.lo = 0;
    t.right.w.lo = high;
    t.low.w.lo = 0;
    t.high.w.lo = high;
    t.element = (void *)names;
    return t;
}

type_desc std_logic_td = make_enum(8, std_logic_literals);
type_desc bit_td = make_enum(1, bit_literals);
type_desc integer_td = [] {
    type_desc t = {};
    t.kind = TD_INTEGER;
    t.direction = 1;
    t.size = 4;
    t.left.w.lo = INT32_MIN;
    t.right.w.lo = INT32_MAX;
    t.low.w.lo = INT32_MIN;
    t.high.w.lo = INT32_MAX;
    return t;
}();

struct kit_state {
    std::vector<signal_rec *> signals;
    std::vector<std::unique_ptr<std::vector<kit_event>>> records;
    std::vector<std::unique_ptr<type_desc>> types;
};
kit_state &state()
{
    static kit_state s;
    return s;
}

struct watch_arg {
    signal_rec *signal;
    std::vector<kit_event> *events;
};

void watcher_body(void *argument)
{
    watch_arg *w = (watch_arg *)argument;
    w->events->push_back({t64(now), delta_count, kit_value_text(w->signal->type, w->signal->value)});
}

struct step_arg {
    kit_step_fn step;
    void *argument;
};

void step_body(void *argument)
{
    step_arg *s = (step_arg *)argument;
    s->step(s->argument);
}

void kit_call_value(void *function, value_desc *result, const type_desc *argument_type,
                    const void *argument, void *)
{
    static uint8_t buffer[256];
    ((kit_value_function)function)(argument_type, argument, buffer);
    result->value = buffer;
}

uint8_t kit_call_char(void *function, uint32_t type_word, uint32_t values_word, void *)
{
    const type_desc *t = (const type_desc *)(uintptr_t)type_word;
    return ((kit_char_function)function)(t->size, (const uint8_t *)(uintptr_t)values_word);
}

void *buffer_of(const type_desc *type, const void *initial)
{
    void *b = core_nofree_alloc((size_t)(type->size > 0 ? type->size : 1));
    if (initial)
        memcpy(b, initial, (size_t)type->size);
    return b;
}

}   // namespace

const type_desc *kit_std_logic_type(void) { return &std_logic_td; }
const type_desc *kit_bit_type(void) { return &bit_td; }
const type_desc *kit_integer_type(void) { return &integer_td; }

const type_desc *kit_std_logic_vector(int32_t length)
{
    auto t = std::make_unique<type_desc>();
    *t = {};
    t->kind = TD_ARRAY;
    t->direction = 1;
    t->size = length;
    t->left.w.lo = 0;
    t->right.w.lo = length - 1;
    t->low.w.lo = 0;
    t->high.w.lo = length - 1;
    t->element = &std_logic_td;
    state().types.push_back(std::move(t));
    return state().types.back().get();
}

signal_rec *kit_signal(const type_desc *type, uint16_t flags, const void *initial)
{
    signal_rec *s = (signal_rec *)core_nofree_alloc(sizeof(signal_rec));
    s->flags = flags;
    s->type = (type_desc *)type;
    s->value = buffer_of(type, initial);
    s->driving_value_type = (type_desc *)type;
    s->driving_value = buffer_of(type, initial);
    s->last_value_type = (type_desc *)type;
    s->last_value = buffer_of(type, initial);
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    s->event_chain = automata->trigger_sentinel;
    s->activity_chain = automata->trigger_sentinel;
    s->last_active = {SIGNAL_NEVER_TIME, 0};
    s->last_event = {SIGNAL_NEVER_TIME, 0};
    state().signals.push_back(s);
    return s;
}

signal_rec *kit_byte_signal(const type_desc *type, uint16_t flags, uint8_t initial)
{
    return kit_signal(type, flags, &initial);
}

driver_rec *kit_driver(signal_rec *s) { return new_signal_driver(s, s->type, s->value, nullptr); }

static signal_connection *new_connection(signal_rec *other, kit_value_function conversion)
{
    signal_connection *c = (signal_connection *)core_nofree_alloc(sizeof(signal_connection));
    c->kind = CONNECTION_VHDL_PORT;
    c->other = other;
    c->conversion = (void *)conversion;
    return c;
}

signal_connection *kit_connect_in(signal_rec *actual, signal_rec *formal,
                                  kit_value_function conversion)
{
    signal_connection *c = new_connection(formal, conversion);
    c->next = (signal_connection *)actual->connections;
    actual->connections = c;
    return c;
}

signal_connection *kit_connect_out(signal_rec *actual, signal_rec *formal,
                                   kit_value_function conversion)
{
    signal_connection *c = new_connection(formal, conversion);
    c->next = (signal_connection *)actual->port_sources;
    actual->port_sources = c;
    formal->upward = actual;
    update_max_driver_size(actual);
    return c;
}

void kit_resolve(signal_rec *s, kit_char_function function) { s->resolution_function = (void *)function; }

void kit_finish(void)
{
    signal_update_hooks.call_value_function = kit_call_value;
    signal_update_hooks.call_char_function = kit_call_char;
    for (signal_rec *s : state().signals) {
        mark_signal_net(s);
        choose_signal_update_action(s);
    }
    // The initialisation run at time zero runs the processes of the
    // initialisation run list first.
    if (initial_run_list) {
        process_rec *tail = initial_run_list;
        while (tail->next)
            tail = tail->next;
        tail->next = process_lists[0];
        process_lists[0] = initial_run_list;
        initial_run_list = nullptr;
        initial_run_mark = nullptr;
    }
    qv_actions(nullptr, 0, nullptr);
}

std::vector<kit_event> *kit_watch(signal_rec *s, int activity)
{
    state().records.push_back(std::make_unique<std::vector<kit_event>>());
    std::vector<kit_event> *events = state().records.back().get();
    watch_arg *w = (watch_arg *)core_nofree_alloc(sizeof(watch_arg));
    w->signal = s;
    w->events = events;
    process_rec *p = new_process("watch", watcher_body, w, 0);
    sensitize_process(p, s, activity);
    return events;
}

std::vector<std::pair<int64_t, std::string>> kit_times(const std::vector<kit_event> &events)
{
    std::vector<std::pair<int64_t, std::string>> out;
    for (const kit_event &e : events)
        out.push_back({e.time, e.value});
    return out;
}

void kit_at(int64_t time, kit_step_fn step, void *argument)
{
    step_arg *a = (step_arg *)core_nofree_alloc(sizeof(step_arg));
    a->step = step;
    a->argument = argument;
    process_rec *p = new_process("stimulus", step_body, a, 0);
    tvrTime64T delay = mk64(time - t64(now));
    schedule_wakeup(p, delay.lo, delay.hi);
}

uint32_t kit_run_until(int64_t time)
{
    tvrTime64T t = mk64(time + 1);
    schedule_run_end(t.lo, t.hi);
    return qv_actions(nullptr, 0, nullptr);
}

void kit_reset(void)
{
    state().signals.clear();
    state().records.clear();
    state().types.clear();
}

std::string kit_value_text(const type_desc *type, const void *value)
{
    const uint8_t *v = (const uint8_t *)value;
    if (type->kind == TD_ARRAY) {
        const type_desc *e = (const type_desc *)type->element;
        std::string s;
        for (int32_t i = 0; i < type->size / e->size; i++)
            s += kit_value_text(e, v + (size_t)i * e->size);
        return s;
    }
    if (type == &std_logic_td)
        return std::string(1, "UX01ZWLH-"[v[0] <= 8 ? v[0] : 8]);
    if (type->size == 1)
        return std::to_string(v[0]);
    int32_t i;
    memcpy(&i, v, 4);
    return std::to_string(i);
}
