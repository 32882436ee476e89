/*
 * Forces values onto VHDL signals and Verilog nets and releases them again. force_command turns
 * its arguments into a force_rec with a chain of timed values, links it into force_list and starts
 * force_step, which applies one value and schedules itself for the next. A drive adds a driver
 * owned by a shared process named <force>; a freeze or deposit writes the value directly and
 * changes the update. noforce_command and the -cancel process undo this through the same release
 * routines, which find force drivers by that process name. A restart hook empties the list and
 * forgets the shared processes.
 */
#include "kernel/commands/force.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/commands/examine.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/settings.h"
#include "kernel/commands/time_args.h"
#include "kernel/commands/value_parse.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/core/action_table.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_vhdl_link.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/command_scanner.h"
#include "shared/text/tcl_helpers.h"
#include "shared/text/time_values.h"

// Newest first. A record owns its entries, its name and its step and cancel processes, and must be
// unlinked before force_free gets it.
force_rec *force_list = nullptr;

// The one process that owns every VHDL force driver, and the one that owns
// every Verilog net force driver; each made on first need.
static process_rec *vhdl_force_process = nullptr;
static process_rec *net_force_process = nullptr;
// Set at the first force since start or restart: the records are freed by
// the restart hooks.
static int force_hooked = 0;

static force_intercept force_before = nullptr, force_after = nullptr;
static force_intercept noforce_before = nullptr, noforce_after = nullptr;

// Splits a 64-bit time into its two words: 0x100000005 gives lo 5 and hi 1.
static tvrTime64T time_of(int64_t v) { return tvrTime64T{(uint32_t)(uint64_t)v, (int32_t)((uint64_t)v >> 32)}; }

static void force_error(Tcl_Interp *interp, const std::string &text)
{
    result_append_line(interp, text.c_str(), (char *)nullptr);
}

// ------------------------------------------------------------ records

static int is_force_process(const process_rec *p) { return p && p->name && strcmp(p->name, "<force>") == 0; }

// Frees the record and stops its processes, but neither unlinks it nor releases the signal. It
// also takes a half-built record from fail, which works because the record was allocated zeroed.
void force_free(force_rec *r)
{
    if (!r)
        return;
    for (force_entry *e = r->entries; e;) {
        force_entry *next = e->next;
        mem_free(e->value);
        mem_free(e);
        e = next;
    }
    // Killing the processes first means that no later wakeup can reach the freed record. A caller
    // running inside one of them clears that pointer beforehand.
    if (r->step_process)
        kill_process(r->step_process);
    if (r->cancel_process)
        kill_process(r->cancel_process);
    mem_free(r->name);
    mem_free(r);
}

// Walks the links rather than the records, so the head needs no case of its own. A record that is
// not in the list changes nothing.
static void force_list_remove(force_rec *r)
{
    for (force_rec **p = &force_list; *p; p = &(*p)->next)
        if (*p == r) {
            *p = r->next;
            return;
        }
}

void force_free_all(void *, void *)
{
    while (force_list) {
        force_rec *r = force_list;
        force_list = r->next;
        force_free(r);
    }
    // The restart frees every process: the shared force process goes too.
    vhdl_force_process = nullptr;
    net_force_process = nullptr;
    // Makes the next force_command register the restart hook again.
    force_hooked = 0;
}

// ------------------------------------------------------------ applying

driver_rec *force_driver_of(signal_rec *s)
{
    // Only the head of the driver list is tested, here and at release. A force driver found there
    // is used again, so repeated drives do not pile up drivers.
    driver_rec *first = static_cast<driver_rec *>(s->drivers);
    if (first && is_force_process(first->owner)) {
        choose_signal_update_action(s);
        return first;
    }
    if (!vhdl_force_process)
        vhdl_force_process = new_process("<force>", never_called, nullptr, 0);
    // A resolved composite gets its own force driver first.
    signal_rec *parent = (s->flags & FLAG_ELEMENT_OF_PARENT) ? s->parent : nullptr;
    if (parent && (parent->flags & FLAG_SPLIT_PARENT)) {
        driver_rec *pd = static_cast<driver_rec *>(parent->drivers);
        if (!pd || !is_force_process(pd->owner)) {
            driver_rec *whole = new_signal_driver(parent, parent->type, parent->driving_value, nullptr);
            whole->owner = vhdl_force_process;
        }
    }
    // The new driver starts from the present driving value; the forced value is put in afterwards
    // by apply_element.
    driver_rec *d = new_signal_driver(s, s->type, s->driving_value, nullptr);
    d->owner = vhdl_force_process;
    // The set of drivers has changed, so the update is chosen anew, for the split parent as well
    // as for the element.
    choose_signal_update_action(s);
    if (parent && (parent->flags & FLAG_SPLIT_PARENT))
        choose_signal_update_action(parent);
    return d;
}

// Carried through the walk to apply_element: facts of the forced signal as a whole, which the
// callback could not learn from the single element it is given.
struct apply_ctx {
    int kind;
    int port_mode;       // the forced signal's
    int fed_by_actual;   // the forced signal's: an in port with an actual
};

// Tells a driven force from a freeze or deposit, which add no driver.
static int force_driven(const signal_rec *s)
{
    const driver_rec *first = static_cast<const driver_rec *>(s->drivers);
    return first && is_force_process(first->owner);
}

// Called by the walk with one element and the place of its new value. A missing element or value
// is passed over with the same 1 that success gives.
static int apply_element(const type_desc *, signal_rec **cell, const type_desc *type, void *place, void *user)
{
    const apply_ctx *c = static_cast<const apply_ctx *>(user);
    signal_rec *e = *cell;
    if (!e || !place)
        return 1;
    int32_t n = type ? type->size : e->type->size;
    // An in port keeps what its actual gives it for the release. One with
    // no actual (at the top, or mapped open) keeps the forced value after
    // it, as an undriven signal does.
    if ((c->kind == FORCE_DRIVE || c->kind == FORCE_FREEZE) && (c->fed_by_actual || (e->port_feed & PORT_FED_BY_ACTUAL)))
        hold_in_port_value(e, c->port_mode, force_driven(e));
    // A drive does not write e->value here: the value goes into the force driver, and the queued
    // update works out the signal from its drivers.
    if (c->kind == FORCE_DRIVE) {
        driver_rec *d = force_driver_of(e);
        drive_sized_value(d, place, 0, 0, 0);
        driver_take_transaction(d);
        // A set update_link means the element is already queued, and it must not be queued twice.
        if (!e->update_link)
            queue_signal_update(e);
        return 1;
    }
    // An inout port's driving value is its drivers' contribution, not its
    // value: it takes the value from before the force, which the update
    // compares the forced value with and keeps as the last value.
    if (e->port_mode == 3 && e->driving_value != e->value)
        memcpy(e->driving_value, e->value, (size_t)n);
    // Freeze and deposit both overwrite the value in place and differ only in the update that
    // follows. The inout copy above has to come first, while the old value is still there.
    memcpy(e->value, place, (size_t)n);
    if (c->kind == FORCE_FREEZE)
        signal_freeze_update(e);
    else
        signal_deposit_update(e);
    return 1;
}

// Applies one entry to a VHDL signal. The walk goes through the cells of r->part and the bytes of
// the entry's value together, so both must have the same shape.
static void force_apply(force_rec *r, const force_entry *e)
{
    apply_ctx c = {r->kind, r->signal ? r->signal->port_mode : 0,
                   r->signal ? r->signal->port_feed & PORT_FED_BY_ACTUAL : 0};
    td_walk_signal_value(r->part.type, static_cast<signal_rec **>(r->part.address), e->type, e->value,
                         apply_element, &c);
}

// Drops the element's force driver when it is the first of its drivers;
// every element is given its update again and queued. A frozen or driven
// in port takes its actual's latest value as a deposit, an event when it
// differs from the forced value, until the actual's next event.
static int release_element(const type_desc *, signal_rec **cell, const type_desc *, void *, void *)
{
    signal_rec *e = *cell;
    if (!e)
        return 1;
    driver_rec *first = static_cast<driver_rec *>(e->drivers);
    // Both answers are taken before the driver is unlinked and the update chosen anew, since
    // either step would change them.
    int driven = force_driven(e);
    int frozen = e->update_mode == UPDATE_FROZEN;
    if (driven)
        e->drivers = first->next;
    // Undoes the driver that force_driver_of gave the split parent; once it is off, the test finds
    // nothing more to remove.
    signal_rec *parent = (e->flags & FLAG_ELEMENT_OF_PARENT) ? e->parent : nullptr;
    if (parent && (parent->flags & FLAG_SPLIT_PARENT)) {
        driver_rec *pd = static_cast<driver_rec *>(parent->drivers);
        if (pd && is_force_process(pd->owner))
            parent->drivers = pd->next;
    }
    // An in port that reads a Verilog net takes the net's value back.
    if (take_held_arrival(e, driven) || vl_vhdl_reader_release(e) == 1) {
        // The value to return to is already in place, so it is deposited and the choice of update
        // below is skipped.
        signal_deposit_update(e);
        return 1;
    }
    // Must follow the unlinking above, so that the choice sees the drivers that remain. The port
    // cases below then override or add to it.
    choose_signal_update_action(e);
    // An inout port on a Verilog net gives the net its drivers' value again
    // and then takes the net's value. A frozen one kept apart from its
    // actual takes the actual's value at the actual's next update, also
    // when the value there does not change: the frozen value may differ.
    if (e->port_feed & PORT_SHARES_VERILOG_NET)
        e->update_mode = UPDATE_INPUT_OTHER;
    else if (frozen && e->port_mode == PORT_INOUT && e->upward)
        e->flags2 |= SIGNAL_AWAITS_ACTUAL;
    if (!e->update_link)
        queue_signal_update(e);
    return 1;
}

// Shared by noforce and -cancel. No value is passed to the walk, as release_element uses only the
// cell.
void force_release(const value_ref *part, const type_desc *value_type)
{
    td_walk_signal_value(part->type, static_cast<signal_rec **>(part->address), value_type, nullptr,
                         release_element, nullptr);
}

// ------------------------------------------------------------ Verilog nets

static int net_width(const type_desc *type) { return type && td_width(type) > 0 ? td_width(type) : 1; }

// The net's counterpart of force_driven: the owner is reached through the driver's source, and
// again only the first driver counts.
static int forced_by_driver(const vl_net_rec *n)
{
    return n->drivers && is_force_process(static_cast<const process_rec *>(vl_driver_source(n->drivers)->owner));
}

// The bit resolves again from its drivers: its update is chosen anew (a
// force update is left first) and the new value propagated.
static void net_settle(vl_net_rec *n)
{
    void *a = n->update_action;
    if (a == action_address(ACT_qvksVlTempForce) || a == action_address(ACT_qvksVlFreezeForce) ||
        a == action_address(ACT_qvksVlTempForceDone))
        n->update_action = action_address(ACT_qvksVlResolveDefault);
    vl_net_select_update(n);
    vl_resolve_default(n);
    // A VHDL signal tied to the net has to follow the newly resolved value, so it is queued too
    // unless it already waits.
    if (n->vhdl_driven && !n->vhdl_driven->update_link)
        queue_signal_update(n->vhdl_driven);
    link_signal_list_entry();
}

// Bits from the right bound (slot 0, the value's bit 0) to the left.
static void force_apply_net(force_rec *r, const force_entry *e)
{
    // Each bit of a net has its own slot and is forced separately; a slot without a net is
    // skipped, and its value bit with it.
    vl_net_slot *slots = static_cast<vl_net_slot *>(r->part.address);
    const vreg *v = static_cast<const vreg *>(e->value);
    int width = net_width(r->part.type);
    for (int i = 0; i < width; i++) {
        vl_net_rec *n = slots[i].net;
        if (!n)
            continue;
        // A vreg holds 32 bits, each as a val and an unk bit. Bit 37 is therefore bit 5 of v[1],
        // since 37 / 32 is 1 and 37 % 32 is 5.
        vreg bit = {(v[i / 32].val >> (i % 32)) & 1u, (v[i / 32].unk >> (i % 32)) & 1u};
        vl_strength b = vl_bit_to_strength(&bit);
        if (r->kind == FORCE_DRIVE) {
            if (forced_by_driver(n)) {
                // The bit's existing force driver takes the new value. Setting current and pending
                // alike leaves no older value waiting in it.
                n->drivers->current = n->drivers->pending = b;
            } else {
                if (!net_force_process)
                    net_force_process = new_process("<force>", never_called, nullptr, 0);
                vl_driver_rec *d = vl_create_scalar_driver(&slots[i].net, 6, 6, net_force_process);
                d->current = d->pending = b;
            }
            // The forced value becomes one driver among the bit's others, so the bit is resolved
            // at once to take it in.
            net_settle(n);
            continue;
        }
        // No driver is added for a freeze or deposit: the value is written into the net itself,
        // and the update started next differs by kind.
        n->driven = b;
        if (r->kind == FORCE_FREEZE)
            vl_net_freeze_update(reinterpret_cast<signal_rec *>(n));
        else
            vl_net_force_update(reinterpret_cast<signal_rec *>(n));
    }
}

// Every bit of the part loses a force driver that is its first, and
// resolves again from its drivers (so a frozen or deposited bit takes its
// driven value back).
static void net_release(const value_ref *part)
{
    vl_net_slot *slots = static_cast<vl_net_slot *>(part->address);
    int width = net_width(part->type);
    for (int i = 0; i < width; i++) {
        vl_net_rec *n = slots[i].net;
        if (!n)
            continue;
        // The driver has to be off before net_settle, or the bit would resolve to the forced value
        // again.
        if (forced_by_driver(n))
            n->drivers = n->drivers->next;
        net_settle(n);
    }
}

// ------------------------------------------------------------ stepping

static void force_step(void *argument);

// Runs the next step after the delay, or at once when there is none. The direct call can finish
// the waveform and free r, so a caller must not touch r afterwards.
static void force_schedule(force_rec *r, int64_t delay)
{
    if (delay <= 0) {
        force_step(r);
        return;
    }
    // One process serves all steps of the record: it is made at the first real delay and woken
    // again for each later one.
    if (!r->step_process)
        r->step_process = new_process("<force>", force_step, r, 0);
    tvrTime64T d = time_of(delay);
    schedule_wakeup(r->step_process, d.lo, d.hi);
}

// Applies the value at the cursor, then moves on. A null cursor marks the start of a pass, when
// nothing is applied and the first entry is only scheduled. For values at 0 and 10 with a period
// of 20, the first value is applied at 0 and the second at 10; the gap of 10 then ends at 20 with
// a null cursor, and the pass starts over.
static void force_step(void *argument)
{
    force_rec *r = static_cast<force_rec *>(argument);
    if (r->cursor && r->is_net)
        force_apply_net(r, r->cursor);
    else if (r->cursor)
        force_apply(r, r->cursor);
    r->cursor = r->cursor ? r->cursor->next : r->entries;
    if (r->cursor) {
        force_schedule(r, r->cursor->delay);
    } else if (r->repeat) {
        // The cursor is null here, so the step after the gap begins again at the first entry.
        force_schedule(r, r->repeat_gap);
    } else if (r->cancel_time < 0) {
        // The waveform is over with nothing left to do, so the record goes while the forced value
        // stays on the signal. With -cancel the record is kept, because force_cancel still needs
        // its part.
        force_list_remove(r);
        // The step process runs this routine: it is ended, not freed here.
        if (r->step_process && r->step_process == current_process)
            r->step_process = nullptr;
        force_free(r);
    }
}

// Body of the -cancel process: releases the signal or net, then drops the record. Freeing it also
// kills the step process, which ends a repeating waveform.
static void force_cancel(void *argument)
{
    force_rec *r = static_cast<force_rec *>(argument);
    if (r->is_net)
        net_release(&r->part);
    else
        force_release(&r->part, r->entries ? r->entries->type : r->signal->type);
    force_list_remove(r);
    // This routine runs in the cancel process, so the pointer is cleared to keep force_free from
    // killing the process it is running in.
    if (r->cancel_process == current_process)
        r->cancel_process = nullptr;
    force_free(r);
}

// ------------------------------------------------------------ the command

// 1 when every scalar element is resolved or lies in a resolved composite.
static int element_resolved(const type_desc *, signal_rec **cell, const type_desc *, void *, void *)
{
    const signal_rec *e = *cell;
    if (!e)
        return 0;
    if (e->resolution_function)
        return 1;
    // The parent counts only when the flag marks this record as an element of it.
    const signal_rec *p = (e->flags & FLAG_ELEMENT_OF_PARENT) ? e->parent : nullptr;
    return p && (p->resolution_function || (p->flags2 & SIGNAL_ELEMENTS_RESOLVED));
}

// Lets -repeat and -cancel take their unit as a separate word, as in "-repeat 10 ns".
static int is_time_unit(const char *word) { return word && time_unit_index(word) >= 0; }

// The zeroed block is one byte longer than the text, which supplies the closing NUL. The copy
// comes from mem_zalloc because force_free returns it with mem_free.
static char *copy_text(const std::string &s)
{
    char *p = static_cast<char *>(mem_zalloc(s.size() + 1));
    memcpy(p, s.c_str(), s.size());
    return p;
}

// Common error exit of force_command. An empty message means the result already holds the text of
// the routine that failed. It frees r, so it may be used only before r is linked into force_list.
static int fail(Tcl_Interp *interp, force_rec *r, const std::string &message)
{
    if (!message.empty())
        force_error(interp, message);
    force_free(r);
    command_error_count++;
    return TCL_ERROR;
}

// Everything is parsed and checked before the record is linked and the first step run, so a
// refused command applies no value.
int force_command(Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    force_rec *r = static_cast<force_rec *>(mem_zalloc(sizeof(force_rec)));
    r->kind = default_force_kind;
    // Minus one stands for no -cancel, as 0 is a time that can be asked for.
    r->cancel_time = -1;
    if (!force_hooked) {
        cb_list_add(&restart_hooks, force_free_all, nullptr);
        force_hooked = 1;
    }
    int64_t period = 0;
    std::vector<std::string> args;
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        // A negative number such as -5 and a lone minus sign are arguments, not options.
        if (a[0] != '-' || (a[1] >= '0' && a[1] <= '9') || !a[1]) {
            args.push_back(a);
            continue;
        }
        int option = tcl_get_option(interp, a, "deposit", "drive", "freeze", "repeat", "charged", "wired", "fixed",
                                    "cancel", nullptr);
        if (option <= 0)
            return fail(interp, r, std::string("Bad force option: ") + a);
        // Options count from 1 in the order of the keywords, and 5 to 7 are second names: -charged
        // deposits, -wired drives and -fixed freezes.
        if (option == 1 || option == 5)
            r->kind = FORCE_DEPOSIT;
        else if (option == 2 || option == 6)
            r->kind = FORCE_DRIVE;
        else if (option == 3 || option == 7)
            r->kind = FORCE_FREEZE;
        else {
            const char *what = option == 4 ? "Expected time after -repeat" : "Expected time after -cancel";
            if (i + 1 >= argc)
                return fail(interp, r, what);
            std::string text = argv[++i];
            if (i + 1 < argc && is_time_unit(argv[i + 1]))
                text += std::string(" ") + argv[++i];
            tvrTime64T t;
            if (parse_time_arg(interp, text.c_str(), &t, now.lo, now.hi) != 0)
                return fail(interp, r, what);
            // The period stays in a local for now: the gap it leaves depends on the time of the
            // last value, which is parsed later.
            if (option == 4) {
                r->repeat = 1;
                period = t64(t);
            } else {
                r->cancel_time = t64(t);
            }
        }
    }
    Tcl_ResetResult(interp);
    if (args.empty())
        return fail(interp, r, "Expected signal or net name");
    std::string name = args[0];
    size_t first_value = 1;
    // An unquoted range arrives as separate words: "bus(7", "downto" and "0)" are joined to "bus(7
    // downto 0)", and the values then start at argument 3. An opening bracket without a closing
    // one in the first word gives this away.
    if (name.find('(') != std::string::npos && name.find(')') == std::string::npos && args.size() >= 3 &&
        (strcasecmp(args[1].c_str(), "to") == 0 || strcasecmp(args[1].c_str(), "downto") == 0) &&
        !args[2].empty() && args[2].back() == ')') {
        name += " " + args[1] + " " + args[2];
        first_value = 3;
    }
    const char *cursor = name.c_str();
    int count = obj_find_matches(&cursor, 0, 0);
    if (count == 0) {
        Tcl_ResetResult(interp);
        return fail(interp, r, "Item not found: " + name);
    }
    if (count > 1) {
        // From here on, every way out has to free the match list, on success as well as on
        // failure.
        obj_match_list_free();
        Tcl_ResetResult(interp);
        return fail(interp, r, "Cannot force more than one item at a time.");
    }
    hier_rec *node = obj_next_match();
    value_ref structure{}, value{};
    signal_rec *signal = nullptr;
    const char *match_name = nullptr;
    if (node && hier_node_kind(node) == accNet) {
        if (!obj_match_signal_value(&cursor, &value, &match_name)) {
            obj_match_list_free();
            return fail(interp, r, "");
        }
        obj_match_list_free();
        vl_net_object *o = vl_net_node_object(node);
        if (!o || !o->bits)
            return fail(interp, r, "Cannot force item: " + args[0]);
        if (o->decl && o->decl->whole)
            return fail(interp, r, "can't force an atomic vector net (compile design with -noatomic)");
        // A selection brings the address of its own slots; without one the slots of the whole net
        // are used.
        vl_net_slot *slots = value.address ? static_cast<vl_net_slot *>(value.address) : vl_net_slots(o);
        // A bit joined to the VHDL actual that drives it, with no driver
        // of its own, is an associated input port.
        const vl_net_rec *first = slots[0].net;
        if (first && first->ext && first->ext->joined && first->vhdl_driven != first->ext->joined && !first->drivers)
            return fail(interp, r, "can't force an associated input port");
        // Later steps go by this flag, as part.address points to net slots here but to signal
        // cells for a VHDL signal.
        r->is_net = 1;
        // The matcher's name is preferred to the typed one because noforce finds the record by
        // comparing it with the name its own match gives.
        r->name = copy_text(match_name ? match_name : name);
        r->part = value_ref{value.type, slots};
    } else {
    if (!node || hier_node_kind(node) != accSignal) {
        obj_match_list_free();
        return fail(interp, r, "Cannot force item: " + args[0]);
    }
    if (!obj_match_process_value(&cursor, &structure, &value, &signal, &match_name)) {
        obj_match_list_free();
        return fail(interp, r, "");
    }
    obj_match_list_free();
    // A signal kept whole is split first, so that its elements are forced.
    if ((signal->flags & FLAG_IS_ATOMIC) && !signal->elements && value.type && value.type->kind == TD_ARRAY) {
        granulate(signal);
        structure = value_ref{signal->image_type, signal->elements};
    }
    if (value.type && value.type->kind == TD_RECORD)
        return fail(interp, r, "can't force an entire record");
    if (value.type && value.type->kind == TD_ARRAY) {
        const type_desc *e = td_element(value.type);
        if (!e || e->kind != TD_ENUM)
            return fail(interp, r, "can only force a one-dimensional array of character enum");
    }
    if (signal->port_mode == 1 && signal->upward)
        return fail(interp, r, "can't force an associated input port");
    r->signal = signal;
    r->name = copy_text(match_name ? match_name : name);
    if (signal->elements) {
        r->part = structure;
    } else {
        // A signal without elements is presented as a single cell kept in the record, so the same
        // walk serves both cases. part.address then points into r itself, so the record must not
        // be copied or moved.
        r->whole_cell = signal;
        r->part = value_ref{structure.type, &r->whole_cell};
    }
    }
    // Value-time pairs.
    std::vector<const char *> rest;
    for (size_t k = first_value; k < args.size(); k++)
        rest.push_back(args[k].c_str());
    // The remaining words are joined again because values, times and commas may be split between
    // arguments in different ways. p runs through text, which must therefore outlive the loop.
    char *merged = Tcl_Merge((int)rest.size(), rest.data());
    std::string text = merged;
    Tcl_Free(merged);
    const char *p = text.c_str();
    // Points at the link to fill next, which keeps the entries in the order typed without a
    // special case for the first.
    force_entry **tail = &r->entries;
    int64_t previous = 0;
    for (;;) {
        while (*p == ' ' || *p == '\t')
            p++;
        // Reached with no values at all and also after a comma with nothing behind it.
        if (!*p)
            return fail(interp, r, "Missing force value");
        const char *start = p;
        void *parsed = kernel_parse_value(&p, value.type);
        if (!parsed)
            return fail(interp, r, std::string("Invalid force value: ") + text);
        // A value outside the subtype is refused as change refuses it.
        std::string typed(start, (size_t)(p - start));
        // The present result is held so that the range check's message can be copied out and the
        // earlier text put back; fail then adds the message to it.
        Tcl_Obj *before = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(before);
        if (!check_scalar_range(interp, value.type, typed.c_str(), parsed)) {
            std::string message = Tcl_GetStringResult(interp);
            Tcl_SetObjResult(interp, before);
            Tcl_DecrRefCount(before);
            // The value is not yet in an entry, so force_free would not find it and it is freed by
            // hand.
            mem_free(parsed);
            return fail(interp, r, message);
        }
        Tcl_DecrRefCount(before);
        force_entry *e = static_cast<force_entry *>(mem_zalloc(sizeof(force_entry)));
        e->type = value.type;
        e->value = parsed;
        *tail = e;
        // Once linked, the entry and its value belong to r, and any later failure frees them with
        // the record.
        tail = &e->next;
        while (*p == ' ' || *p == '\t')
            p++;
        const char *word = cmd_scan_token(&p, 1);
        // A value without a time is meant for time 0, which the order check below accepts only
        // while no later time has come before it.
        int64_t at = 0;
        if (word && strcmp(word, ",") != 0) {
            std::string time_text = word;
            // The word after the time is only looked at first: a comma stays unread for the
            // separator check below, and anything else is taken as the unit.
            const char *peek = p;
            const char *unit = cmd_scan_token(&peek, 1);
            if (unit && strcmp(unit, ",") != 0) {
                time_text += std::string(" ") + unit;
                p = peek;
            }
            tvrTime64T t;
            if (parse_time_arg(interp, time_text.c_str(), &t, now.lo, now.hi) != 0)
                return fail(interp, r, "");
            at = t64(t);
            while (*p == ' ' || *p == '\t')
                p++;
            peek = p;
            word = cmd_scan_token(&peek, 1);
            if (word) {
                if (strcmp(word, ",") != 0)
                    return fail(interp, r, "Expected ',' separator between value-time pairs");
                p = peek;
            }
        }
        if (at < previous)
            return fail(interp, r, "delays in waveform elements must appear in increasing order.");
        // Entries keep the distance to the one before: times 0, 10 and 25 become delays 0, 10 and
        // 15. Equal times pass the check and give a delay of 0, which force_schedule runs at once.
        e->delay = at - previous;
        previous = at;
        // No word means the text has ended; otherwise word is the comma just passed and another
        // pair must follow.
        if (!word)
            break;
    }
    // The kind a default force takes.
    // A net resolves its drivers: it takes a force driver, and a default
    // force freezes it.
    int resolved = r->is_net ? 0
                             : td_walk_signal_value(r->part.type, static_cast<signal_rec **>(r->part.address),
                                                    value.type, nullptr, element_resolved, nullptr);
    // A kind given by option is kept for a net. For a signal, a drive is accepted only when all
    // the forced elements are resolved.
    if (r->is_net) {
        if (r->kind == FORCE_DEFAULT)
            r->kind = FORCE_FREEZE;
    } else if (r->kind == FORCE_DEFAULT)
        r->kind = resolved ? FORCE_DRIVE : FORCE_FREEZE;
    else if (r->kind == FORCE_DRIVE && !resolved)
        return fail(interp, r, "-drive option is invalid for unresolved signal: " + args[0]);
    if (r->repeat) {
        if (period <= 0)
            return fail(interp, r, std::string("Period of -repeat must be >= ") + resolution_table[time_resolution].name);
        if (period < previous)
            return fail(interp, r, "Period of -repeat must not be less than the waveform length");
        // Here previous is the time of the last value. A period of 20 with the last value at 10
        // leaves a gap of 10; a period equal to that time leaves 0, and the next pass starts at
        // once.
        r->repeat_gap = period - previous;
    }
    // Linked before the first step, because that step may already finish the force, unlink the
    // record and free it.
    r->next = force_list;
    force_list = r;
    // Copied because r may be gone after force_step. A record with a cancel time is not freed
    // there, so r is still valid inside the test below.
    int64_t cancel = r->cancel_time;
    force_step(r);
    if (cancel >= 0) {
        r->cancel_process = new_process("<cancel>", force_cancel, r, 0);
        tvrTime64T d = time_of(cancel);
        schedule_wakeup(r->cancel_process, d.lo, d.hi);
    }
    return TCL_OK;
}

// ------------------------------------------------------------ noforce

int noforce_command(Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    // A pattern that finds nothing does not end the command: the messages gather here, one per
    // line, while the other patterns are still released.
    std::string messages;
    for (int i = 1; i < argc; i++) {
        const char *cursor = argv[i];
        int count = obj_find_matches(&cursor, 0, 0);
        // The lookup's own message gives way to the command's.
        Tcl_ResetResult(interp);
        if (count == 0) {
            messages += (messages.empty() ? "" : "\n") + std::string(argv[i]) + " not found.";
            command_error_count++;
            continue;
        }
        // The matchers move the cursor they are given, so each match starts from its own copy of
        // this position.
        const char *selection = cursor;
        for (int k = 0; k < count; k++) {
            hier_rec *node = obj_next_match();
            value_ref structure{}, value{};
            signal_rec *signal = nullptr;
            const char *name = nullptr;
            const char *c = selection;
            if (node && hier_node_kind(node) == accNet) {
                // A net kept bit by bit releases every bit of the selection.
                vl_net_object *o = vl_net_node_object(node);
                if (!o || !o->bits || (o->decl && o->decl->whole) || !obj_match_signal_value(&c, &value, &name))
                    continue;
                value_ref part = {value.type, value.address ? value.address : o->bits};
                // The bits are released even when no record is listed, since a finished force
                // leaves the list while its value stays.
                net_release(&part);
                std::string match_name = name ? name : "";
                // Drops every record of that name, compared without regard to case. Freeing a
                // record kills its step process, so a running waveform cannot force the net again.
                for (force_rec **p = &force_list; *p;) {
                    if (strcasecmp((*p)->name, match_name.c_str()) == 0) {
                        force_rec *gone = *p;
                        *p = gone->next;
                        force_free(gone);
                    } else {
                        p = &(*p)->next;
                    }
                }
                continue;
            }
            if (!node || hier_node_kind(node) != accSignal)
                continue;
            if (!obj_match_process_value(&c, &structure, &value, &signal, &name))
                continue;
            std::string match_name = name ? name : "";
            // Elements are walked when the signal has them; one kept whole
            // is released as one.
            signal_rec *cell = signal;
            if (signal->elements) {
                force_release(&structure, value.type);
                // Besides its elements, the signal itself can have a force driver, given to a
                // split composite by force_driver_of; it comes off here.
                driver_rec *first = static_cast<driver_rec *>(signal->drivers);
                if (first && is_force_process(first->owner))
                    signal->drivers = first->next;
            } else {
                // Called without a walk, which is possible because release_element reads only the
                // cell.
                release_element(nullptr, &cell, nullptr, nullptr, nullptr);
            }
            // As for nets, the records go after the release, and their pending steps and cancels
            // with them.
            for (force_rec **p = &force_list; *p;) {
                if (strcasecmp((*p)->name, match_name.c_str()) == 0) {
                    force_rec *gone = *p;
                    *p = gone->next;
                    force_free(gone);
                } else {
                    p = &(*p)->next;
                }
            }
        }
        obj_match_list_free();
    }
    // TCL_VOLATILE makes Tcl copy the text, which is needed because messages ends with this
    // function.
    Tcl_SetResult(interp, const_cast<char *>(messages.c_str()), TCL_VOLATILE);
    return command_error_count ? TCL_ERROR : TCL_OK;
}

// ------------------------------------------------------------ commands

void force_set_intercepts(force_intercept before, force_intercept after)
{
    force_before = before;
    force_after = after;
}

void noforce_set_intercepts(force_intercept before, force_intercept after)
{
    noforce_before = before;
    noforce_after = after;
}

// Runs a command between two optional callbacks. From before, 0 goes on, 2 ends the command as
// successfully done, and any other code is returned as it is. The after callback runs only when
// the operation succeeded.
static int intercepted(force_intercept before, force_intercept after, int (*operation)(Tcl_Interp *, int, const char **),
                       ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    if (before) {
        int rc = before(data, interp, argc, argv);
        if (rc == 2)
            return TCL_OK;
        if (rc != 0)
            return rc;
    }
    int rc = operation(interp, argc, argv);
    if (rc != TCL_OK || !after)
        return rc;
    // The operation's result is held across the callback, which may overwrite it. It is put back
    // when after returns 0; otherwise the callback's result and code stand.
    Tcl_Obj *saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    int after_rc = after(data, interp, argc, argv);
    if (after_rc == 0)
        Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    return after_rc == 0 ? rc : after_rc;
}

int tvr_force_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return intercepted(force_before, force_after, force_command, data, interp, argc, argv);
}

int tvr_noforce_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return intercepted(noforce_before, noforce_after, noforce_command, data, interp, argc, argv);
}
