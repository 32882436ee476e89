/*
 * Builds std_logic lookup processes in one of two forms and can turn the fast one into the general
 * one. make_1164_lookup picks the form first, since record layout, trigger size and trigger
 * actions depend on it, then creates the driver, hooks up the inputs and stores the action word
 * last. In the fast form that word is itself the state: input classes, output class and pending
 * bit are address bits within an aligned table. In the general form the state lies in the inputs
 * array and the output event instead.
 */
#include "kernel/core/lookup_1164.h"

#include <cstdarg>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/triggers.h"

// NOT-BUILT: the primitives' run time matches row tables and builds the
// transition tables; until it exists a lookup process cannot be made or run.
static uint32_t match_not_built(const void *, const uint8_t *, uint32_t, int *out_flag)
{
    *out_flag = 0;
    routine_not_built("bitslice_table_match");
    return 0;
}
static void **udp_lookup_not_built(const char *, const void *, int)
{
    routine_not_built("udp_table_lookup");
    // Null here makes the caller fall back to the general form.
    return nullptr;
}
static const lookup_table_hooks_t lookup_table_defaults = {match_not_built, udp_lookup_not_built};
lookup_table_hooks_t lookup_table_hooks = lookup_table_defaults;
void lookup_table_hooks_reset(void) { lookup_table_hooks = lookup_table_defaults; }

int lookup_fast_form_allowed(const signal_rec *target)
{
    if (target->upward || target->resolution_function)
        return 0;
    if (signal_driver_count(target) > 1)
        return 0;
    uint16_t f = target->flags & (FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT |
                                  FLAG_USES_LAST_VALUE | FLAG_PORT_ACTUAL);
    // The ignore-activity bit is required, not just tolerated: flags of 0 are refused, and so is
    // 0x0014.
    return f == FLAG_IGNORE_ACTIVITY;
}

static trigger_rec *input_trigger(lookup_1164_rec *r, int fast, uint32_t i)
{
    // The triggers follow the record directly, and the stride depends on the form they were
    // allocated in. Passing the wrong form gives addresses inside other triggers.
    size_t size = fast ? sizeof(trigger_rec) : sizeof(gen1164_trigger);
    return (trigger_rec *)((char *)(r + 1) + size * i);
}

int lookup_is_fast(const process_rec *process)
{
    // An action that lies in no known table counts as not fast.
    EvalActTable *t = walker_find_address(process->action);
    return t && t->fast_form;
}

void init_1164_lookup_input(trigger_rec *trigger, process_rec *process, lookup_1164_rec *record,
                            signal_rec *input, uint32_t index, int fast, uintptr_t *action_word)
{
    uint8_t v = *(const uint8_t *)input->value;
    trigger->data = process;
    if (!fast) {
        record->head.inputs[index] = v;
        trigger->action = action_address(ACT_qvktVHDL_GEN1164_N_TRIGS);
        ((gen1164_trigger *)trigger)->index = index;
        return;
    }
    // Input 2 with class 3 goes to shift 9 and sets 0x600; the two bits are cleared first, so a
    // former class leaves nothing behind.
    unsigned shift = LOOKUP_INPUT_SHIFT + 2 * index;
    *action_word = (*action_word & ~((uintptr_t)3 << shift)) | ((uintptr_t)std_logic_class(v) << shift);
    // A fast trigger has no index field, so the input number is carried by the choice of action,
    // one per input.
    trigger->action = action_address(ACT_qvktVHDL_FAST_0_TRIGS + (int)index);
}

void **lookup_fast_table(const char *process_name, const void *table, int delayed)
{
    void **w = lookup_table_hooks.udp_table_lookup(process_name, table, delayed);
    if (!w)
        return nullptr;
    EvalActTable *t = walker_find_address(w);
    return t && t->fast_form ? w : nullptr;
}

uintptr_t init_1164_lookup_slot(void **fast_table, driver_rec *driver)
{
    if (!fast_table)
        return (uintptr_t)get_1164_custom_lookup_process_table();
    uint8_t current = *(const uint8_t *)driver->driving_value;
    // Clears bits 2 to 4, the pending bit and the output class. With a table at 0x8000 and class 2
    // the word is 0x8010, entry 4, with no event pending and the input bits still zero.
    uintptr_t w = (uintptr_t)fast_table & ~(uintptr_t)0x1C;
    return w | ((uintptr_t)std_logic_class(current) << LOOKUP_OUTPUT_SHIFT);
}

process_rec *make_1164_lookup(const char *name, uint32_t delay_lo, int32_t delay_hi,
                              int placement, signal_rec *clock, uint32_t edge, uint32_t initial,
                              signal_rec *target, const void *table, uint32_t n,
                              signal_rec *const *inputs)
{
    int delayed = (delay_lo | (uint32_t)delay_hi) != 0;
    int fast = n <= LOOKUP_FAST_MAX_INPUTS && lookup_fast_form_allowed(target) && !clock &&
               delay_lo < 4096 && delay_hi == 0;
    // A row table the transition tables cannot take keeps the process in
    // the general form, which matches the rows on every run.
    void **fast_table = fast ? lookup_fast_table(name, table, delayed) : nullptr;
    if (!fast_table)
        fast = 0;
    size_t trigger_size = fast ? sizeof(trigger_rec) : sizeof(gen1164_trigger);
    lookup_1164_rec *r =
        (lookup_1164_rec *)core_nofree_alloc(sizeof(lookup_1164_rec) + trigger_size * n);
    memset(r, 0, sizeof(lookup_1164_rec) + trigger_size * n);
    r->head.delay = {delay_lo, delay_hi};
    // The row table is kept by pointer, so it must live as long as the process.
    r->head.table = (void *)table;
    if (!fast) {
        // A non-null inputs array also marks the general form for lookup_use_general_form, so it
        // is allocated even when n is 0.
        r->head.inputs = (uint8_t *)core_nofree_alloc(n ? n : 1);
        r->head.output_event.action = action_address(ACT_qvke1164GenEvent);
    }
    // never_called holds the place until the action word is complete, after the last input.
    process_rec *p = new_process(name, never_called, r, placement);
    driver_rec *d = nullptr;
    // Must come before init_1164_lookup_slot, which reads the driving value.
    tarok_create_scalar_driver(&d, target, target->type, initial);
    d->owner = p;
    r->head.driver = d;
    r->head.output_event.object = d;
    if (clock)
        add_edge_sensitivity(p, clock, (uint8_t)edge);
    uintptr_t word = init_1164_lookup_slot(fast_table, d);
    for (uint32_t i = 0; i < n; i++) {
        trigger_rec *t = input_trigger(r, fast, i);
        insert_trigger(&inputs[i]->event_chain, trigger_size, t);
        if (clock) {
            // The inputs only sample; the clock wakes the process.
            t->action = action_address(ACT_qvktVHDL_1164NoQueue);
            // A clock rules out the fast form, so these triggers were allocated with the index
            // field.
            t->data = p;
            ((gen1164_trigger *)t)->index = i;
            r->head.inputs[i] = *(const uint8_t *)inputs[i]->value;
        } else {
            init_1164_lookup_input(t, p, r, inputs[i], i, fast, &word);
        }
    }
    p->action = (void **)word;
    return p;
}

process_rec *init_1164_custom_lookup(uint32_t line, const char *name, uint32_t delay_lo,
                                     int32_t delay_hi, int placement, signal_rec *clock,
                                     uint32_t edge, uint32_t initial, signal_rec *target,
                                     const void *table, uint32_t n, ...)
{
    signal_rec **inputs = (signal_rec **)core_nofree_alloc(sizeof(signal_rec *) * (n ? n : 1));
    va_list ap;
    va_start(ap, n);
    // The count n must match the signals passed; nothing else ends the list.
    for (uint32_t i = 0; i < n; i++)
        inputs[i] = va_arg(ap, signal_rec *);
    va_end(ap);
    process_rec *p = make_1164_lookup(name, delay_lo, delay_hi, placement, clock, edge, initial, target,
                                      table, n, inputs);
    process_record_line(p, line);
    return p;
}

// The value a fast output event applies, by its action.
static uint8_t pending_from_action(const void *action)
{
    // The codes are positions in std_logic: 'X' is 1, '0' is 2, '1' is 3, and other actions give
    // 'U', 0.
    if (action == action_address(ACT_qvke1164Zero))
        return 2;
    if (action == action_address(ACT_qvke1164One))
        return 3;
    if (action == action_address(ACT_qvke1164X))
        return 1;
    return 0;
}

void lookup_use_general_form(process_rec *process)
{
    lookup_1164_rec *r = (lookup_1164_rec *)process->argument;
    if (r->head.inputs)
        return;
    // Saved before the action is replaced, because the input classes and the pending bit exist
    // nowhere else.
    uintptr_t old = (uintptr_t)process->action;
    process->action = get_1164_custom_lookup_process_table();
    QvEvent *e = &r->head.output_event;
    if (old & ((uintptr_t)1 << LOOKUP_PENDING_BIT)) {
        e->static_scheduled = 1;
        // Has to read the event's action before it is overwritten below, since that action is what
        // tells the value.
        e->pending_value = pending_from_action(e->action);
    }
    e->action = action_address(ACT_qvke1164GenEvent);
    uint32_t n = lookup_table_inputs(r->head.table);
    r->head.inputs = (uint8_t *)core_nofree_alloc(n ? n : 1);
    for (uint32_t i = 0; i < n; i++) {
        // With low bits 0x1A4, input 0 gets (0x1A4 >> 5) & 3 = 1 and input 1 gets (0x1A4 >> 7) & 3
        // = 3.
        r->head.inputs[i] = (uint8_t)((old >> (LOOKUP_INPUT_SHIFT + 2 * i)) & 3);
        // The triggers keep their fast size and have no room for an index, so the stride stays the
        // fast one and the action again carries the input number.
        input_trigger(r, 1, i)->action = action_address(ACT_qvktVHDL_GEN1164_0_TRIGS + (int)i);
    }
}
