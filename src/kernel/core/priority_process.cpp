/*
 * Builds one-byte and array conditional processes whose choice of branch sits in the low bits of
 * their action pointer. Each constructor allocates a record, creates the driver, puts triggers on
 * the condition signals and ORs the conditions that already hold into the address of a process
 * table. That word is stored as the last step and replaces the action new_process chose, so the
 * entry routine given there is only a placeholder. At run time char_array_if_drive takes the value
 * of the chosen branch to the driver of an array target.
 */
#include "kernel/core/priority_process.h"

#include <cstdarg>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/triggers.h"
#include "shared/base/messages.h"

// Treats the table address as an integer. Conditions numbered 0 to 3 use bits 2 to 5, so the table
// must be aligned far enough to have those bits clear; bit 3, for example, adds 8 to the address.
static uintptr_t set_bit(uintptr_t word, unsigned bit) { return word | ((uintptr_t)1 << bit); }

process_rec *init_char_priority_encoder(uint32_t line, const char *name, uint32_t delay_lo,
                                        int32_t delay_hi, int placement, uint32_t initial,
                                        uint32_t second_initial, signal_rec *target,
                                        signal_rec *second_target, uint32_t, uint32_t,
                                        uint32_t count, ...)
{
    // The action pointer has four condition bits and the record four
    // branches: a longer chain cannot be represented.
    if (count > PRIORITY_MAX_CONDITIONS) {
        rt_report(SEV_FATAL, "Priority encoder %s has %u conditions; at most %d are supported.\n",
                  name ? name : "", count, PRIORITY_MAX_CONDITIONS);
        // Nothing has been allocated or attached at this point, so a refused encoder leaves no
        // partly built process behind.
        return nullptr;
    }
    priority_enc_rec *r = (priority_enc_rec *)core_nofree_alloc(sizeof(priority_enc_rec));
    // Clearing the record means no output event is pending at the start and second_driver stays
    // null when there is no second target.
    memset(r, 0, sizeof *r);
    r->delay = {delay_lo, delay_hi};
    r->count = (uint8_t)count;
    process_rec *p = new_process(name, never_called, r, placement);
    process_record_line(p, line);
    driver_rec *d = nullptr;
    tarok_create_scalar_driver(&d, target, target->type, initial);
    d->owner = p;
    r->driver = d;
    // The second target gets its own driver and its own initial value, both under the same
    // process. The initial value is used as given; no complement is worked out here.
    if (second_target) {
        driver_rec *c = nullptr;
        tarok_create_scalar_driver(&c, second_target, second_target->type, second_initial);
        c->owner = p;
        r->second_driver = c;
    }
    uintptr_t word = (uintptr_t)get_char_priority_encoder_process_table();
    // Starts with all bits kept; each edge condition takes its own bit out in the loop below.
    uint32_t mask = ~(uint32_t)0;
    va_list ap;
    va_start(ap, count);
    for (uint32_t i = 0; i < count; i++) {
        // The seven words have to be read in exactly this order for each condition, since the
        // argument list carries nothing that marks where one ends.
        uint32_t edge = va_arg(ap, uint32_t);
        signal_rec *s = va_arg(ap, signal_rec *);
        uint8_t match = (uint8_t)va_arg(ap, uint32_t);
        uint32_t k = va_arg(ap, uint32_t);
        uint32_t constant_flag = va_arg(ap, uint32_t);
        void *value = va_arg(ap, void *);
        uint32_t delayed = va_arg(ap, uint32_t);
        // Turns the order of the list into a priority index. With count 3 the conditions get slots
        // 2, 1 and 0, so the first one given ranks highest.
        uint32_t slot = count - 1 - i;
        priority_trigger *t =
            (priority_trigger *)insert_trigger(&s->event_chain, sizeof(priority_trigger), nullptr);
        t->head.action = action_address(edge ? ACT_qvkt1164PriorityEdge : ACT_qvkt1164Priority);
        t->head.data = p;
        t->match = match;
        t->bit = (uint8_t)(k + 2);
        // A level condition that already matches must be entered by hand, because its trigger sits
        // on the event chain and has seen no event yet. An edge condition starts clear even when
        // the value matches.
        if (!edge && *(const uint8_t *)s->value == match)
            word = set_bit(word, k + 2);
        // A constant arrives in the pointer word itself and is copied into the record, so that
        // values[slot] has an address to point at. A signal is read through its live value, so its
        // storage must stay where it is while the process exists.
        if (constant_flag) {
            r->constants[slot] = (uint8_t)(uintptr_t)value;
            r->values[slot] = &r->constants[slot];
        } else {
            r->values[slot] = (const uint8_t *)((signal_rec *)value)->value;
        }
        r->delayed[slot] = delayed ? 1 : 0;
        if (edge)
            mask &= ~((uint32_t)1 << (slot + 2));
    }
    va_end(ap);
    r->edge_mask = mask;
    // Stored after the loop, when the word holds the table address and every level condition that
    // is true now.
    p->action = (void **)word;
    return p;
}

// Reads just the first byte, so it suits signals with one-byte values.
static uint32_t current_byte(const signal_rec *s) { return *(const uint8_t *)s->value; }

// The triggers of an if-else process's condition: a pair watching two
// signals (each knowing its partner), or one comparing a signal with a
// constant. Returns 4 when the condition holds now, the bit the process's
// table word carries for it.
static uintptr_t char_if_condition_triggers(process_rec *p, signal_rec *condition, signal_rec *condition2,
                                            uint32_t constant)
{
    // Each trigger of the pair keeps the last byte of its own signal and a link to the other, so a
    // change on either side can be compared without going back to the signals. Both bytes must be
    // filled in before the comparison: 3 and 3 give 4, 2 and 3 give 0.
    if (condition2) {
        char_if_sig_trigger *a = (char_if_sig_trigger *)insert_trigger(
            &condition->event_chain, sizeof(char_if_sig_trigger), nullptr);
        char_if_sig_trigger *b = (char_if_sig_trigger *)insert_trigger(
            &condition2->event_chain, sizeof(char_if_sig_trigger), nullptr);
        a->head.action = b->head.action = action_address(ACT_qvktCharIfSig);
        a->head.data = b->head.data = p;
        a->partner = b;
        b->partner = a;
        a->latest = (uint8_t)current_byte(condition);
        b->latest = (uint8_t)current_byte(condition2);
        return a->latest == b->latest ? 4 : 0;
    }
    char_if_const_trigger *t = (char_if_const_trigger *)insert_trigger(
        &condition->event_chain, sizeof(char_if_const_trigger), nullptr);
    t->head.action = action_address(ACT_qvktCharIfConst);
    t->head.data = p;
    // Only the low byte is kept: a constant of 0x103 compares equal to a signal holding 3.
    t->constant = (uint8_t)constant;
    return current_byte(condition) == t->constant ? 4 : 0;
}

process_rec *init_char_if_else_process(uint32_t line, const char *name, uint32_t then_lo,
                                       int32_t then_hi, uint32_t else_lo, int32_t else_hi,
                                       int placement, uint32_t initial, signal_rec *target,
                                       signal_rec *condition, signal_rec *condition2,
                                       uint32_t constant, uint32_t sensitize_then,
                                       uint32_t then_constant, signal_rec *then_signal,
                                       uint32_t sensitize_else, uint32_t else_constant,
                                       signal_rec *else_signal)
{
    char_if_rec *r = (char_if_rec *)core_nofree_alloc(sizeof(char_if_rec));
    memset(r, 0, sizeof *r);
    r->then_delay = {then_lo, then_hi};
    r->else_delay = {else_lo, else_hi};
    // The two halves are ORed, so a delay counts as present when either word is nonzero; lo 0 with
    // hi 1 is a delay, 0 and 0 is none.
    if (then_lo | (uint32_t)then_hi)
        r->delayed |= CHAR_IF_THEN_DELAYED;
    if (else_lo | (uint32_t)else_hi)
        r->delayed |= CHAR_IF_ELSE_DELAYED;
    process_rec *p = new_process(name, never_called, r, placement);
    process_record_line(p, line);
    tarok_create_scalar_driver(&r->driver, target, target->type, initial);
    r->driver->owner = p;
    uintptr_t word = (uintptr_t)get_char_if_else_process_table();
    // A null condition2 selects the comparison with the constant. The result is 4 or 0, so bit 2
    // of the table address must be clear.
    word |= char_if_condition_triggers(p, condition, condition2, constant);
    // The value pointer refers to the signal's live storage. Without sensitize_then a change of
    // the value signal alone does not wake the process through this call.
    if (then_signal) {
        r->then_value = (const uint8_t *)then_signal->value;
        if (sensitize_then)
            sensitize_process(p, then_signal, 0);
    } else {
        r->then_constant = (uint8_t)then_constant;
        r->then_value = &r->then_constant;
    }
    // Same rule as for the then branch: a null signal means the constant, which is copied into the
    // record so the pointer stays valid after return.
    if (else_signal) {
        r->else_value = (const uint8_t *)else_signal->value;
        if (sensitize_else)
            sensitize_process(p, else_signal, 0);
    } else {
        r->else_constant = (uint8_t)else_constant;
        r->else_value = &r->else_constant;
    }
    p->action = (void **)word;
    return p;
}

process_rec *init_atomic_char_if_else_process(uint32_t line, const char *name, signal_rec *condition,
                                              uint32_t flags, ...)
{
    // The flags alone tell which words are present. A flag that disagrees with the list shifts
    // every later read, so reads must keep their order.
    va_list ap;
    va_start(ap, flags);
    // Both forms begin with the target, its value type and the initial
    // value; the element form then carries three words this routine does
    // not read.
    signal_rec *target = va_arg(ap, signal_rec *);
    const type_desc *type = va_arg(ap, const type_desc *);
    const void *initial = va_arg(ap, const void *);
    if (!(flags & CHAR_ARRAY_WHOLE)) {
        for (int i = 0; i < 3; i++)
            (void)va_arg(ap, uint32_t);
    }
    char_array_if_rec *r = (char_array_if_rec *)core_nofree_alloc(sizeof(char_array_if_rec));
    memset(r, 0, sizeof *r);
    if (flags & CHAR_ARRAY_THEN_DELAY) {
        r->then_delay.lo = va_arg(ap, uint32_t);
        r->then_delay.hi = va_arg(ap, int32_t);
    }
    if (flags & CHAR_ARRAY_ELSE_DELAY) {
        r->else_delay.lo = va_arg(ap, uint32_t);
        r->else_delay.hi = va_arg(ap, int32_t);
    }
    // Tests the value and not the flag: a delay that was passed as zero is treated like one that
    // was left out.
    if (r->then_delay.lo | (uint32_t)r->then_delay.hi)
        r->delayed |= CHAR_IF_THEN_DELAYED;
    if (r->else_delay.lo | (uint32_t)r->else_delay.hi)
        r->delayed |= CHAR_IF_ELSE_DELAYED;
    // Exactly one of the two is read. Leaving condition2 null is what makes the trigger helper
    // compare with the constant.
    uint32_t constant = 0;
    signal_rec *condition2 = nullptr;
    if (flags & CHAR_ARRAY_CONSTANT)
        constant = va_arg(ap, uint32_t);
    else
        condition2 = va_arg(ap, signal_rec *);
    // Placement 1 puts the process at the front of the initial run list; 0 leaves it unqueued.
    process_rec *p =
        new_process(name, never_called, r, (flags & CHAR_ARRAY_INITIAL) ? 1 : 0);
    process_record_line(p, line);
    create_atomic_driver(&r->driver, target, type, initial, 1);
    r->driver->owner = p;
    // Only the pointers are kept, so the types and values must live as long as the process. The
    // values are read when a branch is driven.
    r->then_type = va_arg(ap, const type_desc *);
    r->then_value = va_arg(ap, const void *);
    r->else_type = va_arg(ap, const type_desc *);
    r->else_value = va_arg(ap, const void *);
    const uint32_t signal_bits[2] = {CHAR_ARRAY_THEN_SIGNAL, CHAR_ARRAY_ELSE_SIGNAL};
    const uint32_t scalar_bits[2] = {CHAR_ARRAY_THEN_SCALAR, CHAR_ARRAY_ELSE_SCALAR};
    // The then branch's words come before the else branch's. A scalar signal takes one word, a
    // composite one takes two: the signal, whose image type describes it, and its array of element
    // signals.
    for (int b = 0; b < 2; b++) {
        if (!(flags & signal_bits[b]))
            continue;
        signal_rec *s = va_arg(ap, signal_rec *);
        if (flags & scalar_bits[b]) {
            sensitize_process(p, s, 0);
        } else {
            signal_rec **elements = va_arg(ap, signal_rec **);
            sensitize_process_composite(p, elements, s->image_type, 0);
        }
    }
    va_end(ap);
    uintptr_t word = (uintptr_t)get_char_atomic_if_else_process_table();
    word |= char_if_condition_triggers(p, condition, condition2, constant);
    p->action = (void **)word;
    return p;
}

// Whether a transaction of the driver (or of one of its element drivers)
// is still to come.
static int array_if_pending(const driver_rec *d)
{
    if (!d->element_drivers)
        return d->current->next != nullptr;
    // The image size is in bytes and the list holds driver pointers, so 32 bytes with 4-byte
    // pointers means 8 drivers. One waiting element is enough to count the whole target as
    // pending.
    int32_t count = d->element_image->size / (int32_t)sizeof(driver_rec *);
    for (int32_t i = 0; i < count; i++)
        if (d->element_drivers[i]->current->next)
            return 1;
    return 0;
}

// Chooses between three ways out: a scheduled transaction for a delayed branch, an inertial
// assignment when something is still pending, and otherwise a direct write to the driving value.
// The order matters, as the direct write would leave an older transaction waiting to overwrite it.
void char_array_if_drive(char_array_if_rec *r, int then_branch)
{
    const type_desc *type = then_branch ? r->then_type : r->else_type;
    const void *value = then_branch ? r->then_value : r->else_value;
    int delayed = r->delayed & (then_branch ? CHAR_IF_THEN_DELAYED : CHAR_IF_ELSE_DELAYED);
    tvrTime64T delay = then_branch ? r->then_delay : r->else_delay;
    driver_rec *d = r->driver;
    if (delayed) {
        // Element drivers take the value element by element; a driver of
        // the whole value takes it as one transaction (the element walk
        // would read its neighbours in the record as drivers).
        if (d->element_drivers)
            tarok_drive_array(d->element_image, d->element_drivers, type, value, delay.lo, delay.hi,
                              0, 0, 0, 0);
        else
            drive_sized_value(d, value, t64(delay), 0, 0);
        return;
    }
    // An undelayed branch replaces what the other branch still has pending:
    // while a transaction waits on the driver, the value goes through an
    // inertial assignment without delay, which drops it.
    if (array_if_pending(d)) {
        if (d->element_drivers)
            tarok_drive_array(d->element_image, d->element_drivers, type, value, 0, 0, DRIVE_INERTIAL,
                              0, 0, 0);
        else
            drive_sized_value(d, value, 0, DRIVE_INERTIAL, 0);
        return;
    }
    if (d->element_drivers) {
        drive_char_array_elements(d, type, value);
        return;
    }
    // The signal is queued only when copy_value_bytes returns zero and update_link is null; a set
    // link means it is in the update queue already, and it must not be linked twice.
    if (!copy_value_bytes(d->driving_value, value, d->type->size) && !d->signal->update_link)
        queue_driver_signal(d->signal);
}
