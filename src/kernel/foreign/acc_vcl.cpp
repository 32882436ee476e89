// Value-change links: the kind table, adding and removing the triggers of a
// link, the report step of driver links and the call of consumers.
#include "kernel/foreign/acc_vcl.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_entry.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_prims.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_var.h"


// The consumer receives the standard record at the head of the report.
static_assert(offsetof(s_vc_record, vc_reason) == offsetof(vcl_report, reason));
// report() hands the vcl_report itself to the consumer, which reads it as an s_vc_record. These
// checks stop the build if the two layouts drift apart; the last one puts the consumer field
// directly behind the standard part.
static_assert(offsetof(s_vc_record, vc_hightime) == offsetof(vcl_report, hightime));
static_assert(offsetof(s_vc_record, vc_lowtime) == offsetof(vcl_report, lowtime));
static_assert(offsetof(s_vc_record, user_data) == offsetof(vcl_report, user_data));
static_assert(offsetof(s_vc_record, out_value) == offsetof(vcl_report, value));
static_assert(sizeof(s_vc_record) == offsetof(vcl_report, consumer));

// The row order matters: acc_vcl_find picks rows by number, and row_of expects each logic row to
// be followed directly by its strength row. A row inserted in the middle shifts every later number
// used there.
const vcl_kind_row vcl_kind_table[VCL_KIND_ROWS] = {
    {"integer variable", 0, VCL_INTEGER_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_VARIABLE, VCL_MATCH_HANDLES},
    {"real variable", 0, VCL_REAL_VALUE_CHANGE, ACT_qvktVclReal, VCL_ON_VARIABLE, VCL_MATCH_HANDLES},
    {"time variable", 0, VCL_TIME_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_VARIABLE, VCL_MATCH_HANDLES},
    {"scalar register", 0, VCL_SREGISTER_VALUE_CHANGE, ACT_qvktVclScalReg, VCL_ON_VARIABLE, VCL_MATCH_HANDLES},
    {"vector register", 0, VCL_VREGISTER_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_VARIABLE, VCL_MATCH_HANDLES},
    {"named event", 0, VCL_EVENT_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_VARIABLE, VCL_MATCH_HANDLES},
    {"unexpanded net", 0, VCL_VECTOR_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_WHOLE_NET, VCL_MATCH_HANDLES},
    {"vector net", 0, VCL_VECTOR_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_NET_BITS, VCL_MATCH_HANDLES},
    {"scalar net", VCL_FLAG_LOGIC, VCL_LOGIC_VALUE_CHANGE, ACT_qvktVclLogNetObj, VCL_ON_NET_BITS,
     VCL_MATCH_HANDLES},
    {"scalar net", VCL_FLAG_STRENGTH, VCL_STRENGTH_VALUE_CHANGE, ACT_qvktVclStrNetObj, VCL_ON_NET_BITS,
     VCL_MATCH_HANDLES},
    {"net bit or input terminal", VCL_FLAG_LOGIC, VCL_LOGIC_VALUE_CHANGE, ACT_qvktVclLogNetBit, VCL_ON_ELEMENT,
     VCL_MATCH_ELEMENT},
    {"net bit or input terminal", VCL_FLAG_STRENGTH, VCL_STRENGTH_VALUE_CHANGE, ACT_qvktVclStrNetBit,
     VCL_ON_ELEMENT, VCL_MATCH_ELEMENT},
    {"output terminal", VCL_FLAG_LOGIC, VCL_LOGIC_VALUE_CHANGE, ACT_qvktVclDriver, VCL_ON_DRIVER,
     VCL_MATCH_TERMINAL},
    {"output terminal", VCL_FLAG_STRENGTH, VCL_STRENGTH_VALUE_CHANGE, ACT_qvktVclDriver, VCL_ON_DRIVER,
     VCL_MATCH_TERMINAL},
    {"scalar port", VCL_FLAG_LOGIC, VCL_LOGIC_VALUE_CHANGE, ACT_qvktVclLogPortObj, VCL_ON_LOCONN,
     VCL_MATCH_HANDLES},
    {"scalar port", VCL_FLAG_STRENGTH, VCL_STRENGTH_VALUE_CHANGE, ACT_qvktVclStrPortObj, VCL_ON_LOCONN,
     VCL_MATCH_HANDLES},
    {"vector port", 0, VCL_VECTOR_VALUE_CHANGE, ACT_qvktVclObj, VCL_ON_LOCONN, VCL_MATCH_HANDLES},
    {"port bit", VCL_FLAG_LOGIC, VCL_LOGIC_VALUE_CHANGE, ACT_qvktVclLogPortBit, VCL_ON_LOCONN,
     VCL_MATCH_ELEMENT},
    {"port bit", VCL_FLAG_STRENGTH, VCL_STRENGTH_VALUE_CHANGE, ACT_qvktVclStrPortBit, VCL_ON_LOCONN,
     VCL_MATCH_ELEMENT},
};

// A link's trigger: the core's part, then the registration handle.
struct vcl_link_trigger {
    // Must stay first: the lists link plain trigger_rec heads, and same_link gets back to the
    // whole trigger by casting the head's address.
    vcl_trigger base;
    void *handle;
};

static int strength_flag(int32_t flag) { return flag == VCL_FLAG_STRENGTH; }
// For a scalar net, row_of(8, VCL_FLAG_STRENGTH) gives row 9. Any other flag value gives row 8, so
// callers that care must check the flag themselves.
static const vcl_kind_row *row_of(int first, int32_t flag) { return &vcl_kind_table[first + strength_flag(flag)]; }

// ---------------------------------------------------------------- finding

static int is_vector_type(const type_desc *t) { return t && (td_width(t) > 1 || td_left(t) != 0); }

// Classifies the object and fills out with its row and what vcl_piece needs to reach each trigger
// list. Nothing is registered here. On a null return out may be partly filled and must not be
// used; a row with count 0 is a valid answer that has no pieces.
const vcl_kind_row *acc_vcl_find(void *object, int32_t flag, vcl_find_result *out)
{
    memset(out, 0, sizeof *out);
    if (!object)
        return nullptr;
    out->handle = object;
    int32_t kind = acc_kind_of(object);
    hier_rec *node = (hier_rec *)object;
    switch (kind) {
    case accIntegerVar:
    case accRealVar:
    case accTimeVar:
    case ACC_NAMED_EVENT:
    case accRegister: {
        vl_var_object *v = (vl_var_object *)object;
        // A one-bit register counts as a vector when its left bound is not 0: reg [3:3] takes row
        // 4, reg [0:0] takes row 3.
        int row = kind == accIntegerVar ? 0 : kind == accRealVar ? 1 : kind == accTimeVar ? 2 : kind == ACC_NAMED_EVENT ? 5
                  : is_vector_type(v->type)                                                     ? 4
                                                                                                : 3;
        out->row = &vcl_kind_table[row];
        out->count = 1;
        out->one_chain = &vl_var_aux(v)->chain;
        out->one_object = v;
        return out->row;
    }
    case accNet: {
        uint32_t n = 0;
        // Without a slot array the net is kept whole and has a single list, so it takes row 6
        // whatever the flag says.
        vl_net_slot *slots = acc_net_elements(node, &n);
        if (!slots) {
            vl_net_object *o = (vl_net_object *)node->processes;
            if (!o || !o->bits)
                return nullptr;
            out->row = &vcl_kind_table[6];
            out->count = 1;
            out->one_chain = &vl_net_whole(o)->fanout;
            out->one_object = vl_net_whole(o);
            return out->row;
        }
        // A vector net ignores the flag and reports whole-vector changes; only a scalar net
        // chooses between the logic and strength rows.
        out->row = is_vector_type(node ? (const type_desc *)node->data : nullptr) ? &vcl_kind_table[7] : row_of(8, flag);
        out->elements = slots;
        out->count = n;
        return out->row;
    }
    case accNetBit: {
        acc_net_bit_rec *b = (acc_net_bit_rec *)object;
        out->row = row_of(10, flag);
        out->elements = b->element;
        out->count = 1;
        return out->row;
    }
    case ACC_TERMINAL: {
        acc_terminal_rec *t = (acc_terminal_rec *)object;
        if (acc_full_type_of(object) == ACC_OUTPUT_TERMINAL) {
            vl_driver_rec *d = acc_terminal_driver(t);
            if (!d)
                return nullptr;
            // The net the driver drives: behind a module path that is the
            // net ahead of the path delay, so the report comes first.
            out->row = row_of(12, flag);
            // A driver without a net keeps its row but has no pieces, so no trigger is made for
            // it.
            out->count = d->net ? 1 : 0;
            out->one_chain = d->net ? &d->net->fanout : nullptr;
            out->one_object = d;
            return out->row;
        }
        // An input terminal shares the net bit rows but leaves elements null, which makes
        // vcl_piece use one_chain. Since conn points to a net pointer, both levels are tested; a
        // null net leaves count at 1 with no list, and vcl_piece then answers 0.
        out->row = row_of(10, flag);
        out->count = t->conn ? 1 : 0;
        out->one_chain = t->conn && *t->conn ? &(*t->conn)->fanout : nullptr;
        out->one_object = t->conn ? *t->conn : nullptr;
        return out->row;
    }
    case accPort: {
        acc_port_rec *p = (acc_port_rec *)object;
        uint32_t w = p->port ? p->port->width : 0;
        out->row = acc_full_type_of(object) == ACC_VECTOR_PORT ? &vcl_kind_table[16] : row_of(14, flag);
        out->port = p->port;
        out->count = w;
        out->one_object = p;
        return out->row;
    }
    case accPortBit: {
        acc_port_bit_rec *b = (acc_port_bit_rec *)object;
        out->row = row_of(17, flag);
        out->port = b->port->port;
        // The single piece has index 0, and vcl_piece adds first to it: for element 5 of a port,
        // piece 0 is low connection 5.
        out->first = (uint32_t)b->element;
        out->count = 1;
        out->one_object = b->port;
        return out->row;
    }
    default:
        return nullptr;
    }
}

// The low connection of element k of a port: the module's net of the
// port's name.
static vl_net_rec *port_loconn(acc_port_rec *p, uint32_t k)
{
    hier_rec *net = acc_terminal_net(p);
    uint32_t n = 0;
    vl_net_slot *slots = net ? acc_net_elements(net, &n) : nullptr;
    return slots && k < n ? slots[k].net : nullptr;
}

// Returns 1 only when the piece has a list. The chain handed back is the address of the list's
// head field, not its first trigger, so that vcl_register can replace an empty head and insert in
// front. Callers skip pieces that answer 0, such as an unconnected port bit.
int vcl_piece(const vcl_find_result *found, uint32_t i, trigger_rec ***chain, void **watched)
{
    *chain = nullptr;
    *watched = nullptr;
    if (i >= found->count)
        return 0;
    switch (found->row->where) {
    case VCL_ON_VARIABLE:
    case VCL_ON_WHOLE_NET:
    case VCL_ON_DRIVER:
        *chain = found->one_chain;
        *watched = found->one_object;
        break;
    case VCL_ON_NET_BITS:
    case VCL_ON_ELEMENT:
        if (found->elements) {
            vl_net_rec *n = found->elements[i].net;
            *chain = n ? &n->fanout : nullptr;
            *watched = n;
        } else {
            *chain = found->one_chain;
            *watched = found->one_object;
        }
        break;
    case VCL_ON_LOCONN: {
        vl_net_rec *n = port_loconn((acc_port_rec *)found->one_object, found->first + i);
        *chain = n ? &n->fanout : nullptr;
        *watched = n;
        break;
    }
    default:
        break;
    }
    return *chain != nullptr;
}

// ---------------------------------------------------------------- lists

static int is_edge_group(const trigger_rec *t)
{
    return t->action == action_address(ACT_qvktVlPosEdgeGroup) || t->action == action_address(ACT_qvktVlNegEdgeGroup);
}

// Triggers of other kinds share these lists, so the action is compared before the record or the
// handle is read. A removed trigger has the dummy action and no record, and therefore never
// matches again.
static int same_link(const vcl_link_trigger *t, const vcl_find_result *found, int32_t (*consumer)(void *),
                     void *user_data)
{
    const vcl_report *r = (const vcl_report *)t->base.head.data;
    if (t->base.head.action != action_address(found->row->action) || !r)
        return 0;
    if (r->consumer != consumer || r->user_data != user_data || r->reason != found->row->reason)
        return 0;
    return t->handle == found->handle || accx_compare_handles(t->handle, found->handle);
}

// Head of the doubly linked list of all records. Dead records stay on it until vcl_reclaim frees
// them.
static vcl_rec *live_records;

// Adds one trigger to one list. The caller passes the same record pointer for every piece, so an
// 8-bit net gets eight triggers but one record with count 8, and the consumer sees one remembered
// value for the whole link.
void vcl_register(trigger_rec **chain, const vcl_find_result *found, void *watched, int32_t (*consumer)(void *),
                  void *user_data, vcl_rec **record)
{
    trigger_rec *sentinel = automata->trigger_sentinel;
    // The insertion loop below stops only at the sentinel, so an empty list must get it before the
    // walk.
    if (!*chain)
        *chain = sentinel;
    for (trigger_rec *t = *chain; t && t != sentinel; t = t->next)
        if (same_link((vcl_link_trigger *)t, found, consumer, user_data)) {
            // The same link again: its record serves, nothing is counted.
            if (!*record)
                *record = (vcl_rec *)t->data;
            return;
        }
    if (!*record) {
        vcl_rec *r = (vcl_rec *)core_free_alloc(sizeof(vcl_rec));
        // Clearing matters beyond the report: count starts at 0, dead is unset and live_prev is
        // null, as the head of the live list requires.
        memset(r, 0, sizeof *r);
        r->report.reason = found->row->reason;
        r->report.user_data = user_data;
        r->report.consumer = consumer;
        r->live_next = live_records;
        if (live_records)
            live_records->live_prev = r;
        live_records = r;
        // A logic link starts with 255 as its last value, so acc_vcl_value_update reports the
        // first code that differs from 255. Whole-object reasons carry the object's handle as
        // their value instead; strength and the remaining reasons start from zero bytes.
        if (found->row->reason == VCL_LOGIC_VALUE_CHANGE)
            r->report.value.bytes[0] = 255;
        else if (found->row->reason == VCL_VECTOR_VALUE_CHANGE || found->row->reason == VCL_VREGISTER_VALUE_CHANGE ||
                 found->row->reason == VCL_INTEGER_VALUE_CHANGE || found->row->reason == VCL_TIME_VALUE_CHANGE ||
                 found->row->reason == VCL_EVENT_VALUE_CHANGE)
            r->report.value.handle = found->handle;
        *record = r;
    }
    vcl_link_trigger *nt = (vcl_link_trigger *)core_free_alloc(sizeof(vcl_link_trigger));
    nt->base.head.action = action_address(found->row->action);
    nt->base.head.data = *record;
    nt->base.object = watched;
    nt->handle = found->handle;
    // The new trigger goes behind the existing ones but ahead of the first edge group: a, b,
    // posedge group becomes a, b, new, posedge group. Consumers thus keep their order of
    // registration and stand before the edge groups in the list.
    trigger_rec **at = chain;
    while (*at != sentinel && !is_edge_group(*at))
        at = &(*at)->next;
    nt->base.head.next = *at;
    *at = &nt->base.head;
    (*record)->count++;
}

// Removed triggers waiting for the walks to end, with their lists.
struct dead_trigger {
    // The address of the list's head field, needed to unlink the trigger later even when it is the
    // first one. The list's owner must therefore outlive this entry.
    trigger_rec **chain;
    trigger_rec *trigger;
    dead_trigger *next;
};
static dead_trigger *dead_triggers;
static vcl_rec *dead_records;
// Counts nested consumer calls, as a consumer may cause a change that calls another one. Only 0
// means that no report is under way.
int vcl_consumer_depth;

// Disables the first match without unlinking it, because the caller may itself be a consumer
// called from a walk of this very list. A link with several pieces needs one call per list.
int acc_vcl_remove(trigger_rec **chain, const vcl_find_result *found, int32_t (*consumer)(void *), void *user_data)
{
    trigger_rec *sentinel = automata->trigger_sentinel;
    for (trigger_rec *t = chain ? *chain : nullptr; t && t != sentinel; t = t->next) {
        if (!same_link((vcl_link_trigger *)t, found, consumer, user_data))
            continue;
        // Must be fetched before the trigger's data is cleared below, as the trigger holds the
        // only reference used here.
        vcl_rec *r = (vcl_rec *)t->data;
        // The trigger stays in its list as a dummy until no walk can hold
        // it; its record too, once its last trigger is gone.
        t->action = action_address(ACT_qvktDummy);
        t->data = nullptr;
        dead_trigger *d = (dead_trigger *)core_free_alloc(sizeof(dead_trigger));
        d->chain = chain;
        d->trigger = t;
        d->next = dead_triggers;
        dead_triggers = d;
        // Each removed trigger gives up one share. For an 8-bit net the eighth removal brings
        // count to 0 and queues the record; the dead mark keeps it from being queued twice.
        if (--r->count <= 0 && !r->dead) {
            r->dead = 1;
            r->next_dead = dead_records;
            dead_records = r;
        }
        return 1;
    }
    return 0;
}

void vcl_reclaim(void)
{
    // With a consumer running, a list walk further up the stack may still hold a queued trigger,
    // and the report's record is in the consumer's hands. Everything stays queued for a later
    // call.
    if (vcl_consumer_depth)
        return;
    while (dead_triggers) {
        dead_trigger *d = dead_triggers;
        dead_triggers = d->next;
        // Walks the links rather than the triggers, so removing the first trigger updates the
        // list's head as well. If the trigger is not found in its list, it is not freed; only the
        // queue entry is.
        for (trigger_rec **at = d->chain; *at && *at != automata->trigger_sentinel; at = &(*at)->next)
            if (*at == d->trigger) {
                *at = d->trigger->next;
                core_free(d->trigger);
                break;
            }
        core_free(d);
    }
    // A record leaves the live list before it is freed, since vcl_relocate would otherwise follow
    // a pointer into freed memory.
    while (dead_records) {
        vcl_rec *r = dead_records;
        dead_records = r->next_dead;
        if (r->live_prev)
            r->live_prev->live_next = r->live_next;
        else
            live_records = r->live_next;
        if (r->live_next)
            r->live_next->live_prev = r->live_prev;
        core_free(r);
    }
}

void vcl_reset(void)
{
    // The lists and the records went with the design's pools.
    dead_triggers = nullptr;
    dead_records = nullptr;
    live_records = nullptr;
    // A restart begun inside a consumer may never return to report(), which would leave the depth
    // above 0 and block vcl_reclaim for good.
    vcl_consumer_depth = 0;
}

// Walks records, not triggers, so a consumer shared by many triggers is moved exactly once. The
// move function is also given null user data and user data that is no address, and its answer is
// stored in every case.
void vcl_relocate(uintptr_t (*move)(uintptr_t address))
{
    for (vcl_rec *r = live_records; r; r = r->live_next) {
        r->report.consumer = reinterpret_cast<int32_t (*)(void *)>(move(reinterpret_cast<uintptr_t>(r->report.consumer)));
        r->report.user_data = reinterpret_cast<void *>(move(reinterpret_cast<uintptr_t>(r->report.user_data)));
    }
}

// ---------------------------------------------------------------- reports

static void report(vcl_report *record)
{
    // Raised around the call so that a consumer which deletes links, even its own, only turns
    // triggers into dummies while its record stays valid.
    vcl_consumer_depth++;
    fli_call_out1(reinterpret_cast<void (*)(void *)>(reinterpret_cast<void *>(record->consumer)), record);
    vcl_consumer_depth--;
}

// Runs on driver activity, which need not mean a new value, and reports only when the driver's
// current value differs from the one last stored in the record. The store comes before the report,
// because the consumer reads the value from that record.
void acc_vcl_value_update(vcl_trigger *trigger)
{
    vcl_report *r = (vcl_report *)trigger->head.data;
    vl_driver_rec *d = (vl_driver_rec *)trigger->object;
    if (!r || !d)
        return;
    uint8_t v = d->current;
    if (r->reason == VCL_LOGIC_VALUE_CHANGE) {
        // Only the low two bits of the driver's value select the logic code, so a change in the
        // other bits alone causes no logic report.
        uint8_t l = vcl_logic_table[v & 3u];
        if (l == r->value.bytes[0])
            return;
        r->value.bytes[0] = l;
        vcl_report_now(r);
        return;
    }
    // The strengths are worked out in a copy, which leaves the last reported bytes intact for the
    // comparison.
    vcl_report probe = *r;
    vcl_store_strengths(&probe, v);
    if (!memcmp(probe.value.bytes, r->value.bytes, 3))
        return;
    memcpy(r->value.bytes, probe.value.bytes, 3);
    vcl_report_now(r);
}

static void (*earlier_driver_activity)(trigger_rec *, vl_net_rec *);

// Handles the driver links and passes every other trigger to the handler that was installed before
// this one.
static void driver_activity(trigger_rec *t, vl_net_rec *net)
{
    if (t->action == action_address(ACT_qvktVclDriver)) {
        acc_vcl_value_update((vcl_trigger *)t);
        return;
    }
    earlier_driver_activity(t, net);
}

void acc_vcl_bind(void)
{
    vcl_hooks.report = report;
    vcl_hooks.value_update = acc_vcl_value_update;
    // The VPI's value-change callbacks ride on the same links.
    acc_cross.acc_vcl_find = acc_vcl_find;
    acc_cross.vcl_piece = vcl_piece;
    acc_cross.vcl_register = vcl_register;
    acc_cross.acc_vcl_remove = acc_vcl_remove;
    // Binding twice must not store this function as its own predecessor: driver_activity would
    // then call itself without end for any other trigger.
    if (vl_net_hooks.driver_activity != driver_activity) {
        earlier_driver_activity = vl_net_hooks.driver_activity;
        vl_net_hooks.driver_activity = driver_activity;
    }
}

// ---------------------------------------------------------------- the routines

int accx_vcl_add(void *object, int32_t (*consumer)(void *), void *user_data, int32_t flag)
{
    // Cleared first because the return value is taken from this flag, and an error left by an
    // earlier routine would make a good add look failed.
    acc_error_flag = 0;
    if (!object || !consumer) {
        acc_error_flag = 1;
        return 0;
    }
    // Clears out what earlier removals left, unless a consumer is running, so that the new
    // triggers are placed in lists without old dummies.
    vcl_reclaim();
    vcl_find_result found;
    const vcl_kind_row *row = acc_vcl_find(object, flag, &found);
    // The lookup above accepts any flag and treats an unknown one as logic, so its result is used
    // only after this check. With both a bad flag and a bad object, the flag is what gets
    // reported.
    if (flag != VCL_FLAG_LOGIC && flag != VCL_FLAG_STRENGTH) {
        char text[64];
        snprintf(text, sizeof text, "Bad value for 'vcl_flag' argument: %d", (int)flag);
        acc_refuse("acc_vcl_add", text);
        return 0;
    }
    if (!row) {
        acc_refuse("acc_vcl_add", "object_handle is not a variable, port, or terminal.");
        return 0;
    }
    // Starts null and is set by the first piece that registers, either to a new record or to that
    // of an identical link. Later pieces then share it.
    vcl_rec *record = nullptr;
    for (uint32_t i = 0; i < found.count; i++) {
        trigger_rec **chain;
        void *watched;
        if (vcl_piece(&found, i, &chain, &watched))
            vcl_register(chain, &found, watched, consumer, user_data, &record);
    }
    if (found.row->where == VCL_ON_DRIVER && found.one_object) {
        // Every change of the driver must run the net's list, also when
        // the net keeps its value: no shortcut update.
        vl_net_rec *net = ((vl_driver_rec *)found.one_object)->net;
        // Clearing the flag alone is not enough: the net's update routine must be selected again
        // for the change to take effect.
        if (net && (net->flags & VL_NET_NO_CHAIN)) {
            net->flags &= (uint8_t)~VL_NET_NO_CHAIN;
            vl_net_select_update(net);
        }
    }
    return !acc_error_flag;
}

int accx_vcl_delete(void *object, int32_t (*consumer)(void *), void *user_data, int32_t flag)
{
    acc_error_flag = 0;
    if (!object || !consumer) {
        acc_error_flag = 1;
        return 0;
    }
    vcl_reclaim();
    vcl_find_result found;
    // The flag is not checked here; anything but VCL_FLAG_STRENGTH looks for a logic link. Where
    // an object has both rows, a strength link is found only with the strength flag, as same_link
    // compares action and reason.
    if (!acc_vcl_find(object, flag, &found)) {
        acc_refuse("acc_vcl_delete", "object_handle is not a variable, port, or terminal.");
        return 0;
    }
    // One removed piece is enough to count as found. When none matches, the routine warns, and the
    // return value still depends on acc_error_flag alone.
    int any = 0;
    for (uint32_t i = 0; i < found.count; i++) {
        trigger_rec **chain;
        void *watched;
        if (vcl_piece(&found, i, &chain, &watched))
            any |= acc_vcl_remove(chain, &found, consumer, user_data);
    }
    if (!any)
        acc_warn("acc_vcl_delete", "Could not find vcl structure to delete.");
    // Frees what was just removed at once when no consumer is running; otherwise the next add or
    // delete outside a consumer does it.
    vcl_reclaim();
    return !acc_error_flag;
}
