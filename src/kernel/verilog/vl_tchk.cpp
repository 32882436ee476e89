// Verilog timing checks: creation and enabling, the window tests, the
// violation report and the notifier toggle list.
#include "kernel/verilog/vl_tchk.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vl_tchk_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/core/fail_guard.h"
#include "shared/base/type_desc.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/messages.h"
#include "shared/text/time_values.h"

// The kernel reads the record through its own view.
static_assert(offsetof(vl_tchk_rec, scope) == 4 && offsetof(vl_tchk_rec, sibling) == 8,
              "parent and next sibling where a hierarchy node has them");
// kview casts a vl_tchk_rec straight to a vl_ktchk, so each field both sides use must sit at the
// same offset. A field added to or moved in one struct has to be matched in the other, or these
// asserts stop the build.
static_assert(offsetof(vl_tchk_rec, limit) == offsetof(vl_ktchk, limit));
static_assert(offsetof(vl_tchk_rec, start) == offsetof(vl_ktchk, start));
static_assert(offsetof(vl_tchk_rec, process) == offsetof(vl_ktchk, process));
static_assert(offsetof(vl_tchk_rec, first) == offsetof(vl_ktchk, first));
static_assert(offsetof(vl_tchk_rec, second) == offsetof(vl_ktchk, second));
static_assert(offsetof(vl_tchk_rec, limit2) == offsetof(vl_ktchk, limit2));
static_assert(offsetof(vl_tchk_rec, threshold) == offsetof(vl_ktchk, threshold));
static_assert(offsetof(vl_tchk_rec, data_time) == offsetof(vl_ktchk, data_time));
static_assert(offsetof(vl_tchk_rec, queue) == offsetof(vl_ktchk, queue));
static_assert(offsetof(vl_tchk_rec, window_end) == offsetof(vl_ktchk, window_end));
static_assert(offsetof(vl_tchk_rec, nochange_flags) == offsetof(vl_ktchk, nochange_flags));
static_assert(offsetof(vl_tchk_event, edge) == offsetof(vl_ktchk_event, edge));
static_assert(offsetof(vl_tchk_event, opposite) == offsetof(vl_ktchk_event, opposite));
static_assert(offsetof(vl_tchk_event, cond_mask) == offsetof(vl_ktchk_event, cond_mask));
static_assert(offsetof(vl_tchk_event, swap) == offsetof(vl_ktchk_event, swap));
static_assert(offsetof(vl_tchk_event, condition) == offsetof(vl_ktchk_event, condition));
static_assert(sizeof(vl_tchk_event) == sizeof(vl_ktchk_event));
static_assert(offsetof(vl_tchk_rec, threshold) == offsetof(vl_tchk_rec, conditions) + sizeof(vl_net_slot *[2]),
              "the run time's own words end where the kernel's view has them end");
static_assert(sizeof(vl_tchk_rec) == sizeof(vl_ktchk));

// Gives the bytes to allocate for a kind: the record is cut off at the first field that kind does
// not use. The order of the fields is therefore part of the contract, and code must not touch a
// later field without checking the kind. A width record, for example, ends before second, and a
// setup record holds limit2 but not data_time.
size_t vl_tchk_size(uint32_t kind)
{
    switch (kind) {
    case VL_TCHK_PERIOD:
        return offsetof(vl_tchk_rec, threshold);
    case VL_TCHK_WIDTH:
        return offsetof(vl_tchk_rec, second);
    case VL_TCHK_HOLD:
    case VL_TCHK_RECOVERY:
    case VL_TCHK_SKEW:
        return offsetof(vl_tchk_rec, limit2);
    case VL_TCHK_SETUP:
    case VL_TCHK_REMOVAL:
        return offsetof(vl_tchk_rec, data_time);
    case VL_TCHK_SETUPHOLD:
    case VL_TCHK_RECREM:
        return offsetof(vl_tchk_rec, window_end);
    default:
        return sizeof(vl_tchk_rec);
    }
}

vl_tchk_switches_t vl_tchk_switches = {1, 1, 1, 1, 1, 0};
uint32_t vl_tchk_count = 0;

static void *no_scope(void) { return nullptr; }
static const char *no_file(void *) { return ""; }
// Default for naming a bit: the declared name followed by the suffix of the bit. Null bits or a
// slot without an object give an empty string.
static void plain_bit_name(const vl_net_slot *bits, uint32_t index, char *out, size_t size)
{
    const vl_net_object *o = bits ? bits[index].object : nullptr;
    char suffix[24] = "";
    if (o)
        vl_net_bit_suffix(o, index, suffix, sizeof suffix);
    snprintf(out, size, "%s%s", o && o->decl && o->decl->name ? o->decl->name : "", suffix);
}
// Least form: the record knows its instance; nothing walks the instance's
// children for it.
static void link_parent_only(void *scope, void *node) { static_cast<vl_tchk_rec *>(node)->scope = scope; }
static void plain_elab_error(const char *text) { rt_report(SEV_ERROR, "%s\n", text); }
static void plain_elab_warning(const char *text) { rt_report(SEV_WARNING, "%s\n", text); }
// Default for creating a delay element. It reports the routine and returns null, which is why
// vl_tchk_update_delayed_nets tests the element before it sets a delay.
static void *no_element(vl_net_rec **, vl_net_rec **)
{
    routine_not_built("vl_create_mipd");
    return nullptr;
}
static void no_element_delay(void *, int64_t) { routine_not_built("vl_tchk_set_element_delay"); }
vl_tchk_hooks_verilog_t vl_tchk_verilog_hooks = {no_scope,         no_file,          plain_bit_name,
                                                 link_parent_only, plain_elab_error, plain_elab_warning,
                                                 no_element,       no_element_delay};

static inline vl_ktchk *kview(vl_tchk_rec *c) { return reinterpret_cast<vl_ktchk *>(c); }
// The kind is the high half of the first descriptor word and the source line is the third word.
// Without a descriptor both come out as 0.
static inline uint32_t kind_of(const vl_tchk_rec *c) { return c->descriptor ? c->descriptor[0] >> 16 : 0; }
static inline int line_of(const vl_tchk_rec *c) { return c->descriptor ? (int)c->descriptor[2] : 0; }
static inline int64_t now64(void) { return t64(now); }
// The kinds with a setup side in limit and a hold side in limit2. Delayed nets are solved for
// these alone, and vl_tchk_enable may be called on them again to change their action table.
static inline int is_two_limit(uint32_t k) { return k == VL_TCHK_SETUPHOLD || k == VL_TCHK_RECREM; }

// Set when a check brings delayed nets and cleared once their delays are solved, so that
// vl_tchk_update_delayed_nets can skip the solving when there is nothing new.
static int delayed_nets_pending = 0;

// A delayed copy of an event bit, made for a two-limit check.
struct delayed_bit {
    delayed_bit *next;
    void *scope;
    // Both slot pointers lead into arrays owned by the caller of the creation routine, which must
    // outlive this record.
    vl_net_slot *undelayed;
    vl_net_slot *delayed;
    // Comes from the create_delay_element hook and may be null.
    void *element;
    int64_t delay;
    // Stays 1 once a delay was assigned, even when a later round puts the delay back to 0, so that
    // the 0 is also handed to the element.
    int has_delay;
};
static delayed_bit *delayed_bits = nullptr;

// Looks a copy up by the net the slot leads to, not by the slot's address, so different slots on
// one net share a single delayed copy within a scope.
static delayed_bit *delayed_of(void *scope, const vl_net_slot *undelayed)
{
    for (delayed_bit *d = delayed_bits; d; d = d->next)
        if (d->scope == scope && d->undelayed->net == undelayed->net)
            return d;
    return nullptr;
}
static const delayed_bit *delayed_of_bit(void *scope, const vl_net_slot *undelayed)
{
    return delayed_of(scope, undelayed);
}
static int scope_has_delayed(void *scope)
{
    for (delayed_bit *d = delayed_bits; d; d = d->next)
        if (d->scope == scope)
            return 1;
    return 0;
}
// Only the event's first slot is looked up, and its delay stands for the whole vector. An event
// without bits or without a delayed copy counts as delay 0.
static int64_t delay_of_event(const vl_tchk_rec *c, const vl_tchk_event *e)
{
    const delayed_bit *d = e->bits ? delayed_of(c->scope, &e->bits[0]) : nullptr;
    return d ? d->delay : 0;
}


// ---------------------------------------------------------------- texts

static uint32_t width_of(const vl_tchk_event *e)
{
    // A missing type or a width that is not positive counts as one bit, so width_of(e) - 1 is a
    // valid slot index and does not wrap around.
    int32_t w = e->net ? td_width(e->net) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

static const char *time_text(int64_t t) { return time_to_string(mk64(t), TIME_FMT_LARGEST_UNIT); }

// Appends text at position at and returns the new end, cutting the text so that the terminating
// zero still fits. With size 8, at 5 and the text "abcd", two characters are copied, the zero goes
// to out[7] and 7 is returned; later calls then add nothing.
static size_t append(char *out, size_t at, size_t size, const char *text)
{
    if (at >= size)
        return at;
    size_t n = strlen(text);
    if (at + n >= size)
        n = size - 1 - at;
    memcpy(out + at, text, n);
    out[at + n] = 0;
    return at + n;
}

// Turns an edge mask into its source form. Going by the table below, 13 is 01, 0x and x1 (1 + 4 +
// 8), which is posedge, and 50 is 10, 1x and x0 (2 + 16 + 32), which is negedge. A mask with all
// seven low bits set prints nothing, and a mask of 3 prints "edge[01,10] ".
static void edge_text(uint8_t mask, char *out, size_t size)
{
    out[0] = 0;
    if (mask == 13) {
        snprintf(out, size, "posedge ");
        return;
    }
    if (mask == 50) {
        snprintf(out, size, "negedge ");
        return;
    }
    if ((mask & 127) == 127)
        return;
    static const struct { uint8_t bit; const char *name; } members[] = {
        {1, "01"}, {2, "10"}, {4, "0x"}, {16, "1x"}, {32, "x0"}, {8, "x1"},
    };
    size_t at = append(out, 0, size, "edge[");
    int first = 1;
    for (const auto &m : members) {
        if (!(mask & m.bit))
            continue;
        if (!first)
            at = append(out, at, size, ",");
        at = append(out, at, size, m.name);
        first = 0;
    }
    append(out, at, size, "] ");
}

// The name of a condition bit: the net that owns its value byte.
static void condition_name(const uint8_t *condition, char *out, size_t size)
{
    // The condition pointer was taken as the address of a net's value, so this cast back to the
    // net holds only while value is the first member of vl_net_rec. A null condition or a net
    // without an owning slot ends in an empty name.
    const vl_net_rec *n = reinterpret_cast<const vl_net_rec *>(condition);
    const vl_net_slot *slot = n ? static_cast<const vl_net_slot *>(n->owner) : nullptr;
    const vl_net_object *o = slot ? slot->object : nullptr;
    if (!o) {
        out[0] = 0;
        return;
    }
    // The index of the bit is the distance of its slot from the first slot of the object.
    vl_tchk_verilog_hooks.bit_name(vl_net_slots(const_cast<vl_net_object *>(o)),
                                   (uint32_t)(slot - vl_net_slots(const_cast<vl_net_object *>(o))), out, size);
}

// Room for a bit's name: its net's declared name and the bit's index.
static size_t name_room(const vl_net_slot *bits)
{
    const vl_net_object *o = bits ? bits[0].object : nullptr;
    // The 32 extra bytes hold the bit suffix, which plain_bit_name limits to 23 characters, and
    // the terminating zero.
    return 32 + (o && o->decl && o->decl->name ? strlen(o->decl->name) : 0);
}
static size_t condition_room(const uint8_t *condition)
{
    const vl_net_rec *n = reinterpret_cast<const vl_net_rec *>(condition);
    const vl_net_slot *slot = n ? static_cast<const vl_net_slot *>(n->owner) : nullptr;
    return slot ? name_room(slot) : 32;
}

// The event's text, its condition taken from cond (the event's own, or the
// other event's for split conditions), in at most size - 1 characters.
static char *event_text(const vl_tchk_event *e, const vl_tchk_event *cond, int64_t time, char *out, size_t size)
{
    out[0] = 0;
    // Checks that watch a single event pass null for the second one, whose place in the message
    // then shows only the time.
    if (!e) {
        snprintf(out, size, ":%s", time_text(time));
        return out;
    }
    char edge[64];
    edge_text(e->edge, edge, sizeof edge);
    size_t nn = name_room(e->bits);
    char *name = static_cast<char *>(core_free_alloc(nn));
    // A vector is named by its first (leftmost) bit, the last of its slots.
    vl_tchk_verilog_hooks.bit_name(e->bits, width_of(e) - 1, name, nn);
    size_t at = append(out, 0, size, edge);
    at = append(out, at, size, name);
    core_free(name);
    if (cond && cond->condition) {
        size_t cn = condition_room(cond->condition);
        char *cname = static_cast<char *>(core_free_alloc(cn));
        condition_name(cond->condition, cname, cn);
        // Bit 0 of the mask selects the inverted form, and bits 4 or 8 select the written
        // comparison. For a condition en, mask 0 prints " &&& en", mask 1 " &&& ~en", mask 4 " &&&
        // (en == 1)" and mask 5 " &&& (en == 0)".
        if (cond->cond_mask & 12) {
            at = append(out, at, size, " &&& (");
            at = append(out, at, size, cname);
            at = append(out, at, size, (cond->cond_mask & 1) ? " == 0)" : " == 1)");
        } else {
            at = append(out, at, size, (cond->cond_mask & 1) ? " &&& ~" : " &&& ");
            at = append(out, at, size, cname);
        }
        core_free(cname);
    }
    at = append(out, at, size, ":");
    append(out, at, size, time_text(time));
    return out;
}

char *vl_tchk_event_text(const vl_tchk_event *event, int64_t time, char *out, size_t size)
{
    return event_text(event, event, time, out, size);
}

// ---------------------------------------------------------------- notifiers

struct toggle_node {
    toggle_node *next;
    int64_t time;
    vl_var_object *notifier;
};
// Pending toggles, sorted by time with the earliest first. Served or replaced nodes move to
// free_toggles and are used again, because they come from core_nofree_alloc.
static toggle_node *toggles = nullptr;
static toggle_node *free_toggles = nullptr;
static process_rec *toggle_process = nullptr;

// Schedules the toggle process for the head of the list only; serve_toggles calls this again for
// the next one. A head whose time has already passed is woken with delay 0 instead of a negative
// one.
static void arm_toggles(void)
{
    if (!toggles || !toggle_process)
        return;
    int64_t d = toggles->time - now64();
    if (d < 0)
        d = 0;
    tvrTime64T dd = mk64(d);
    schedule_wakeup(toggle_process, dd.lo, dd.hi);
}

static void toggle_notifier(vl_var_object *o)
{
    vreg *r = reinterpret_cast<vreg *>(o->storage);
    // 0 becomes 1, 1 and x become 0, z stays z.
    unsigned code = ((r->unk & 1u) << 1) | (r->val & 1u);
    // Code 2 is unk 1 with val 0, the z value, which a toggle leaves alone.
    if (code == 2)
        return;
    vreg v = {code == 0 ? 1u : 0u, 0u};
    vl_reg_scalarasgn(r, &v, vl_var_aux(o));
}

// Body of the toggle process: toggles each notifier that is due at the present time, then arms the
// process for the next one.
static void serve_toggles(void *)
{
    int64_t t = now64();
    while (toggles && toggles->time <= t) {
        toggle_node *n = toggles;
        // The node leaves the list before the notifier is written, so the list is already
        // consistent if that write leads to another call of vl_notifier_schedule. The node goes to
        // the free list only after its notifier has been used.
        toggles = n->next;
        toggle_notifier(n->notifier);
        n->next = free_toggles;
        free_toggles = n;
    }
    arm_toggles();
}

// Schedules a toggle of the notifier after delay ticks. A notifier has at most one pending toggle,
// and the latest call wins even if the earlier toggle was due sooner: with one pending at 100, a
// call at 95 with delay 10 leaves a single toggle at 105. A null notifier, or the notifier switch
// being off, makes this do nothing.
void vl_notifier_schedule(vl_var_object *notifier, int64_t delay)
{
    if (!notifier || !vl_tchk_switches.notifier)
        return;
    int64_t t = now64() + delay;
    // p points at the link that leads to the current node, so the head and inner nodes are
    // unlinked in the same way. After a removal p stays put, because its link already leads to the
    // next node.
    for (toggle_node **p = &toggles; *p;) {
        if ((*p)->notifier == notifier) {
            toggle_node *n = *p;
            *p = n->next;
            n->next = free_toggles;
            free_toggles = n;
        } else {
            p = &(*p)->next;
        }
    }
    toggle_node *n = free_toggles;
    if (n)
        free_toggles = n->next;
    else
        n = static_cast<toggle_node *>(core_nofree_alloc(sizeof(toggle_node)));
    n->time = t;
    n->notifier = notifier;
    toggle_node **p = &toggles;
    // Passing nodes with an equal time puts the new one behind them, so toggles due together run
    // in the order they were scheduled.
    while (*p && (*p)->time <= t)
        p = &(*p)->next;
    n->next = *p;
    *p = n;
    // Created on first use, and again after vl_tchk_reset has cleared the pointer.
    if (!toggle_process)
        toggle_process = create_foreign_process("notifier toggles", serve_toggles, nullptr, 4);
    // Only a new head needs a new wake-up. A wake-up left over from a dropped head finds nothing
    // due in serve_toggles, which then arms the process for the head it sees.
    if (toggles == n)
        arm_toggles();
}

// ---------------------------------------------------------------- reports


// With delayed nets in the check's instance the notifier toggles when the
// delayed copies have seen the events: the later of the earlier event's
// time plus its delay and now plus the other event's delay.
static int64_t notifier_delay(const vl_tchk_rec *c)
{
    // Without delayed copies in the scope the notifier toggles with delay 0.
    if (!scope_has_delayed(c->scope))
        return 0;
    uint32_t k = kind_of(c);
    // These records end before second, so they must be handled before the code below reads that
    // event.
    if (k == VL_TCHK_WIDTH || k == VL_TCHK_PERIOD)
        return delay_of_event(c, &c->first);
    // Which event came first is known only from the two recorded times of a two-limit check; the
    // other kinds take start as the earlier event.
    int64_t earlier = is_two_limit(k) ? (c->start < c->data_time ? c->start : c->data_time) : c->start;
    const vl_tchk_event *e1 = &c->first, *e2 = &c->second;
    if (is_two_limit(k) && c->data_time < c->start) {
        e1 = &c->second;
        e2 = &c->first;
    }
    // For a start at 100 with delay 5 and data at 103 with delay 1, checked at 103, a is 100 + 5 -
    // 103 = 2 and b is 1, so the notifier toggles 2 ticks from now.
    int64_t a = earlier + delay_of_event(c, e1) - t64(now), b = delay_of_event(c, e2);
    int64_t d = a > b ? a : b;
    return d > 0 ? d : 0;
}

// Prints the violation if messages are on, then schedules the notifier. The two are independent:
// with messages off, the notifier still toggles.
static void report(vl_tchk_rec *c, const char *word, const char *t1, const char *t2, int64_t limit)
{
    if (vl_tchk_switches.messages) {
        char limit_text[128];
        snprintf(limit_text, sizeof limit_text, "%s", time_text(limit));
        // Names are printed whole: the text is sized to what it holds.
        size_t n = strlen(c->file ? c->file : "") + strlen(word) + strlen(t1) + strlen(t2) +
                   strlen(limit_text) + 64;
        // Usual messages fit on the stack; longer ones use an allocated buffer, which is released
        // right after the report. The 64 spare bytes in n cover the line number and the fixed
        // punctuation.
        char small[2048];
        char *text = n <= sizeof small ? small : static_cast<char *>(core_free_alloc(n));
        snprintf(text, n, "%s(%d): $%s( %s, %s, %s );\n", c->file ? c->file : "", line_of(c), word, t1, t2,
                 limit_text);
        rt_report(SEV_ERROR, "%s", text);
        if (text != small)
            core_free(text);
    }
    vl_notifier_schedule(c->notifier, notifier_delay(c));
}

// Event texts are built in room that grows with the names.
static size_t event_room(const vl_tchk_event *e)
{
    // The 128 bytes cover the edge text, which is at most 63 characters, the condition's
    // punctuation and the time.
    return 128 + (e ? name_room(e->bits) : 0) + (e && e->condition ? condition_room(e->condition) : 0);
}

// Builds both event texts and reports them. c1 and c2 are the events whose conditions are shown,
// which are not always e1 and e2 themselves; e2 and c2 may be null.
static void violation(vl_tchk_rec *c, const char *word, const vl_tchk_event *e1, const vl_tchk_event *c1,
                      int64_t t1, const vl_tchk_event *e2, const vl_tchk_event *c2, int64_t t2, int64_t limit)
{
    // The name comes from one event and the condition perhaps from the other, so the room of both
    // is added up.
    size_t n1 = event_room(e1) + event_room(c1), n2 = event_room(e2) + event_room(c2);
    char *a = static_cast<char *>(core_free_alloc(n1));
    char *b = static_cast<char *>(core_free_alloc(n2));
    event_text(e1, c1, t1, a, n1);
    event_text(e2, c2, t2, b, n2);
    report(c, word, a, b, limit);
    core_free(a);
    core_free(b);
}

void vl_tchk_violation(vl_tchk_rec *c, const char *word, const vl_tchk_event *e1, int64_t t1,
                       const vl_tchk_event *e2, int64_t t2, int64_t limit)
{
    violation(c, word, e1, e1, t1, e2, e2, t2, limit);
}

// As vl_tchk_violation, but each event is printed with the condition of the other one.
void vl_tchk_violation_dual(vl_tchk_rec *c, const char *word, const vl_tchk_event *e1, int64_t t1,
                            const vl_tchk_event *e2, int64_t t2, int64_t limit)
{
    violation(c, word, e1, e2, t1, e2, e1, t2, limit);
}

// ---------------------------------------------------------------- bodies

void vl_setup_check(vl_tchk_rec *c)
{
    int64_t t = c->start;
    int64_t diff = now64() - t;
    if (!(diff < c->limit)) {
        vl_tchk_clear(kview(c), VL_TCHK_RECORDED);
        return;
    }
    if (diff == 0) {
        // Start and check in one step: the start before this step counts.
        t = c->limit2;
        diff = now64() - t;
        // RECORDED stays set on this path, since the start of the present step can still be too
        // close to a later check event.
        if (!(diff < c->limit) || diff == 0)
            return;
    }
    // A time of 0 means that nothing was recorded. Without this test, a check at time 3 with a
    // limit of 10 would take the empty start for a real event.
    if (t <= 0)
        return;
    vl_tchk_violation(c, kind_of(c) == VL_TCHK_SETUP ? "setup" : "removal", &c->first, t, &c->second, now64(),
                      c->limit);
    // A reported start is forgotten, so it is not reported again for the next check event.
    c->start = 0;
    vl_tchk_clear(kview(c), VL_TCHK_RECORDED);
}

// Serves hold and recovery. Unlike in the setup check, events at the same time violate, as a
// distance of 0 is below a positive limit. The start is kept, so each later check event inside the
// window is reported too.
void vl_hold_check(vl_tchk_rec *c)
{
    int64_t diff = now64() - c->start;
    if (diff < c->limit && c->start > 0)
        vl_tchk_violation(c, kind_of(c) == VL_TCHK_HOLD ? "hold" : "recovery", &c->first, c->start, &c->second,
                          now64(), c->limit);
}

// The reverse of the hold test: the second event may come at most limit after the first, and a
// distance equal to the limit still passes.
void vl_skew_check(vl_tchk_rec *c)
{
    int64_t diff = now64() - c->start;
    if (diff > c->limit && c->start > 0)
        vl_tchk_violation(c, "skew", &c->first, c->start, &c->second, now64(), c->limit);
}

// start is the time of the edge that began the pulse. Pulses no longer than the threshold are
// ignored: with limit 10 and threshold 2, a pulse of 2 passes, one of 3 is reported and one of 10
// passes.
void vl_width_check(vl_tchk_rec *c)
{
    int64_t diff = now64() - c->start;
    if (diff < c->limit && diff > c->threshold && c->start > 0)
        vl_tchk_violation(c, "width", &c->first, c->start, nullptr, now64(), c->limit);
}

// Compares with a fixed 0 instead of the threshold, a field that a period record does not have. A
// distance of 0 is the same moment and not a period.
void vl_period_check(vl_tchk_rec *c)
{
    int64_t diff = now64() - c->start;
    if (diff < c->limit && diff > 0 && c->start > 0)
        vl_tchk_violation(c, "period", &c->first, c->start, nullptr, now64(), c->limit);
}

// The setup half reports the data event first (at its time), the
// reference second; the hold half the reference first. With split
// conditions the setup half shows each event with the other's condition.
static void setup_half_report(vl_tchk_rec *c, int64_t data_time)
{
    const char *word = kind_of(c) == VL_TCHK_SETUPHOLD ? "setup" : "removal";
    if (c->second.swap)
        vl_tchk_violation_dual(c, word, &c->second, data_time, &c->first, now64(), c->limit);
    else
        vl_tchk_violation(c, word, &c->second, data_time, &c->first, now64(), c->limit);
}

static void hold_half_report(vl_tchk_rec *c, int64_t ref_time, int64_t limit)
{
    vl_tchk_violation(c, kind_of(c) == VL_TCHK_SETUPHOLD ? "hold" : "recovery", &c->first, ref_time, &c->second,
                      now64(), limit);
}

// Both halves for limits that are not negative. START with CHECK judges a recorded data time
// against the reference event of this step; COND_CHECK with RECORDED judges the data event of this
// step against the recorded reference. With limits 5 and 3 and a reference at 100, data at 97 is a
// setup violation (3 < 5), and data at 102 would be a hold violation (2 < 3).
void vl_setuphold_check(vl_tchk_rec *c)
{
    vl_ktchk *k = kview(c);
    uintptr_t s = vl_tchk_state(k);
    if ((s & VL_TCHK_START) && (s & VL_TCHK_CHECK)) {
        int64_t diff = now64() - c->data_time;
        // Data in the same step as the reference is left to the hold half, where a distance of 0
        // counts.
        if (c->data_time > 0 && diff < c->limit && diff != 0) {
            setup_half_report(c, c->data_time);
            vl_tchk_clear(k, VL_TCHK_RECORDED);
        }
        vl_tchk_clear(k, VL_TCHK_CHECK);
    }
    // The state is read again because a setup violation has just cleared RECORDED, which keeps the
    // hold half from reporting as well.
    s = vl_tchk_state(k);
    if ((s & VL_TCHK_COND_CHECK) && (s & VL_TCHK_RECORDED)) {
        int64_t diff = now64() - c->start;
        if (c->start > 0 && diff < c->limit2) {
            hold_half_report(c, c->start, c->limit2);
            vl_tchk_clear(k, VL_TCHK_CHECK);
        }
        vl_tchk_clear(k, VL_TCHK_RECORDED);
    }
}

// Used when the setup limit is negative, so the window lies wholly after the reference. With limit
// -2, limit2 5 and a reference at 100, data at 103 or 104 is a violation, data at 102 still
// passes, and from 105 on the reference is forgotten.
void vl_neg_setup_check(vl_tchk_rec *c)
{
    int64_t diff = now64() - c->start;
    if (!(diff < c->limit2)) {
        vl_tchk_clear(kview(c), VL_TCHK_RECORDED);
        return;
    }
    if (diff + c->limit > 0 && c->start > 0)
        hold_half_report(c, c->start, c->limit2);
}

// Free list for the data times of checks with a negative hold limit, shared by all of them. The
// nodes come from core_nofree_alloc, so they are recycled here.
static vl_tchk_queue_node *free_queue_nodes = nullptr;

static void free_queue(vl_tchk_rec *c)
{
    vl_tchk_queue_node *n = static_cast<vl_tchk_queue_node *>(c->queue);
    while (n) {
        vl_tchk_queue_node *next = n->next;
        n->next = free_queue_nodes;
        free_queue_nodes = n;
        n = next;
    }
    c->queue = nullptr;
}

// Used when the hold limit is negative, so the window closes before the reference and the newest
// data change may lie past it while an older one lies inside. With limit 10, limit2 -3 and a
// reference at 100, the window is 91 to 96: data at 95 and 98 must report 95, which is why older
// times are queued behind data_time.
void vl_neg_hold_check(vl_tchk_rec *c)
{
    vl_ktchk *k = kview(c);
    int64_t t = now64();
    // Data times outside the setup window are forgotten.
    vl_tchk_queue_node **q = reinterpret_cast<vl_tchk_queue_node **>(&c->queue);
    while (*q && (*q)->time < t - c->limit) {
        vl_tchk_queue_node *n = *q;
        *q = n->next;
        n->next = free_queue_nodes;
        free_queue_nodes = n;
    }
    uintptr_t s = vl_tchk_state(k);
    if ((s & VL_TCHK_START) && (s & VL_TCHK_CHECK)) {
        vl_tchk_queue_node *oldest = static_cast<vl_tchk_queue_node *>(c->queue);
        // The queue runs from oldest to newest and data_time is newer than its entries, so
        // data_time is judged only when the queue is empty.
        int64_t dt = oldest ? oldest->time : c->data_time;
        // The reference uses up the queued times; none of them is compared with the next
        // reference.
        free_queue(c);
        int64_t diff = t - dt;
        if (diff < c->limit && diff + c->limit2 > 0 && dt > 0)
            setup_half_report(c, dt);
        vl_tchk_clear(k, VL_TCHK_CHECK);
    }
    if (s & VL_TCHK_COND_CHECK) {
        // With split conditions the two conditions are exchanged, so the data event is tested
        // under the one stored with the first event.
        int ok = c->second.swap ? vl_tchk_cond_holds(&k->first) : vl_tchk_cond_holds(&k->second);
        if (ok) {
            // The state is read again here because the reference part above may just have cleared
            // CHECK; the old data time has then been judged and must not be queued. A time already
            // outside the setup window is not worth keeping either.
            if ((vl_tchk_state(k) & VL_TCHK_CHECK) && c->data_time > t - c->limit) {
                vl_tchk_queue_node *n = free_queue_nodes;
                if (n)
                    free_queue_nodes = n->next;
                else
                    n = static_cast<vl_tchk_queue_node *>(core_nofree_alloc(sizeof *n));
                n->time = c->data_time;
                n->next = nullptr;
                vl_tchk_queue_node **end = reinterpret_cast<vl_tchk_queue_node **>(&c->queue);
                // Appending at the end keeps the oldest time at the head, as the trimming loop and
                // the reference part expect.
                while (*end)
                    end = &(*end)->next;
                *end = n;
            }
            c->data_time = t;
            vl_tchk_set(k, VL_TCHK_CHECK);
        }
    }
}

// Works on flag bits: 2, 8 and 0x20 ask for work and are cleared here, while 4 (window open), 0x10
// (window end known) and 0x40 (data change pending) last between calls. With offsets 5 and 3, an
// opening at 100 and a closing at 200, the window runs from 95 to 203, so a data change at 202 is
// reported.
void vl_nochange_check(vl_tchk_rec *c)
{
    vl_ktchk *k = kview(c);
    uint32_t &f = c->nochange_flags;
    int64_t t = now64();
    int done = 0;
    if (f & 0x20) {
        // While the window is open, a data time already inside it is kept, so the first change is
        // the one judged; an older time is replaced.
        if (vl_tchk_cond_holds(&k->second) && !((f & 4) && !(c->data_time < c->start))) {
            f |= 0x40;
            c->data_time = t;
        }
        f &= ~0x20u;
        done = 1;
    }
    if (f & 2) {
        if (vl_tchk_cond_holds(&k->first)) {
            f = (f | 4) & ~0x10u;
            // The window starts limit before the opening edge, so a data change seen before that
            // edge can still fall inside.
            c->start = t - c->limit;
        }
        f &= ~2u;
        done = 1;
    }
    if (f & 8) {
        if (vl_tchk_cond_holds(&k->first)) {
            f = (f | 0x10) & ~4u;
            c->window_end = t + c->limit2;
        }
        f &= ~8u;
        done = 1;
    }
    // Judging needs something new in this call and a pending data change.
    if (!done || !(f & 0x40))
        return;
    if (f & 0x10) {
        // The change came after the window's end, so that window is done with. The change itself
        // stays pending, since it may fall into the next window.
        if (c->window_end < c->data_time) {
            f &= ~0x10u;
            return;
        }
        if (c->start > c->data_time || c->data_time <= 0)
            return;
    } else if (f & 4) {
        if (c->data_time < c->start) {
            f &= ~0x40u;
            return;
        }
        // With a negative end offset the window closes before its closing edge, so a change seen
        // while it is open cannot be judged until that edge gives window_end.
        if (c->limit2 < 0 || c->data_time <= 0)
            return;
    } else {
        return;
    }
    if (vl_tchk_switches.messages)
        rt_report(SEV_ERROR, "%s(%d): $nochange timing violation\n", c->file ? c->file : "", line_of(c));
    // This report does not go through notifier_delay: the toggle is scheduled with delay 0 even if
    // the scope has delayed nets.
    vl_notifier_schedule(c->notifier, 0);
    // Forgetting the change keeps it from being reported a second time at the closing edge.
    f &= ~0x40u;
}

// ---------------------------------------------------------------- creation

static vl_tchk_rec *all_checks = nullptr;

// Says whether limit_ticks may keep a negative value. The offsets of nochange may always be
// negative; two-limit checks need the negative switch.
int vl_tchk_allows_negative(const vl_tchk_rec *c)
{
    uint32_t k = kind_of(c);
    if (k == VL_TCHK_NOCHANGE)
        return 1;
    return is_two_limit(k) && vl_tchk_switches.negative;
}

// Mirrors each transition of the mask: 01 with 10, 0x with x0, x1 with 1x. The posedge mask 13
// thus gives 2 + 32 + 16 = 50, the negedge mask, and the other way round. If none of these bits is
// set, the result is 127.
static uint8_t opposite_of(uint8_t mask)
{
    static const uint8_t map[6][2] = {{1, 2}, {2, 1}, {4, 32}, {8, 16}, {16, 8}, {32, 4}};
    uint8_t r = 0;
    for (const auto &m : map)
        if (mask & m[0])
            r |= m[1];
    return r ? r : 127;
}

static void fill_event(vl_tchk_rec *c, vl_tchk_event *e, vl_net_slot *bits, const type_desc *net, uint32_t edge,
                       vl_net_slot *cond, uint32_t mask)
{
    e->check = c;
    e->bits = bits;
    e->net = net;
    // An edge whose low seven bits are 0 means any edge and is stored as 127.
    e->edge = (uint8_t)(edge & 127 ? edge & 127 : 127);
    e->opposite = opposite_of(e->edge);
    // Only the low four bits belong to the condition; bit 128 is evaluated separately by
    // vl_create_setuphold.
    e->cond_mask = (uint8_t)(mask & 15);
    // The address of the net's value is kept for quick tests. The slot is stored as well, because
    // it may later lead to another net, and vl_tchk_update_delayed_nets then takes the address
    // anew.
    e->condition = cond && cond[0].net ? &cond[0].net->value : nullptr;
    c->conditions[e == &c->first ? 0 : 1] = cond;
}

// Converts a limit to ticks, with null giving 0. The check must already have its descriptor and
// file, as the kind decides about negative values and the warning prints both file and line.
static int64_t limit_ticks(vl_tchk_rec *c, const vreg *value, const type_desc *type)
{
    if (!value)
        return 0;
    double v = vl_reg_to_real(value, type);
    int64_t t = t64(vl_real_delay_to_ticks(v, 1));
    if (t < 0 && !vl_tchk_allows_negative(c)) {
        rt_report(SEV_WARNING, "%s(%d): [SVTL] Setting negative specify check constraint to zero: %s\n",
                  c->file ? c->file : "", line_of(c), time_text(t));
        t = 0;
    }
    return t;
}

static int checks_off(void) { return !vl_tchk_switches.timing_checks || !vl_tchk_switches.specify; }

// Allocates and links a zeroed record. The descriptor's kind sets its size, so each creation
// routine may only be given descriptors whose kind has the fields it fills in.
static vl_tchk_rec *new_check(const uint32_t *descriptor, vl_var_object *notifier)
{
    size_t size = vl_tchk_size(descriptor ? descriptor[0] >> 16 : 0);
    vl_tchk_rec *c = static_cast<vl_tchk_rec *>(core_nofree_alloc(size));
    memset(c, 0, size);
    vl_tchk_count++;
    c->descriptor = descriptor;
    void *scope = vl_tchk_verilog_hooks.current_scope();
    c->scope = scope;
    if (scope && descriptor)
        vl_tchk_verilog_hooks.link_child(scope, c);
    // Reads c->scope rather than the local variable because the link_child hook may have set that
    // field.
    c->file = vl_tchk_verilog_hooks.scope_file(c->scope);
    c->notifier = notifier;
    c->process.priority = 4;
    c->process.state = 1;
    // The process is embedded in the record and its region points back at the check. Its action
    // table is filled in later by vl_tchk_enable.
    c->process.region = c;
    c->process.name = "timing check";
    c->next_of_all = all_checks;
    all_checks = c;
    return c;
}

// Puts the event on the fanout of each of its nets. Bit 0 uses the trigger embedded in the event
// itself; each further bit gets a trigger from insert_trigger that carries its own copy of the
// edge masks and a pointer to its slot. Slots without a net are skipped.
static void install(vl_tchk_event *e, int action)
{
    if (!e->bits)
        return;
    void *a = action_address(action);
    uint32_t n = width_of(e);
    for (uint32_t i = 0; i < n; i++) {
        vl_net_rec *net = e->bits[i].net;
        if (!net)
            continue;
        if (i == 0) {
            e->action = a;
            insert_trigger(&net->fanout, sizeof(vl_ktchk_event), reinterpret_cast<trigger_rec *>(e));
            continue;
        }
        vl_ktchk_bit_trigger *t = reinterpret_cast<vl_ktchk_bit_trigger *>(
            insert_trigger(&net->fanout, sizeof(vl_ktchk_bit_trigger), nullptr));
        t->action = a;
        t->check = reinterpret_cast<vl_ktchk *>(e->check);
        t->entry = &e->bits[i];
        t->edge = e->edge;
        t->opposite = e->opposite;
    }
}


// The event watches the delayed copies of its bits where the instance has
// them.
static void use_delayed_bits(vl_tchk_rec *c, vl_tchk_event *e)
{
    if (!e->bits)
        return;
    uint32_t n = width_of(e);
    vl_net_slot *copy = nullptr;
    for (uint32_t i = 0; i < n; i++) {
        const delayed_bit *d = delayed_of_bit(c->scope, &e->bits[i]);
        if (!d)
            continue;
        // The slots are copied when the first delayed bit is found, so the caller's array stays
        // unchanged. Bits without a delayed copy keep their own net in the copied array.
        if (!copy) {
            copy = static_cast<vl_net_slot *>(core_nofree_alloc(n * sizeof(vl_net_slot)));
            memcpy(copy, e->bits, n * sizeof(vl_net_slot));
        }
        copy[i] = *d->delayed;
    }
    if (copy)
        e->bits = copy;
}

// Picks the action table and the trigger actions for the kind, then installs the triggers once.
// Two-limit checks may come back after a limit has changed: they then get the table that fits the
// new signs, but no second set of triggers.
void vl_tchk_enable(vl_tchk_rec *c, int use_delayed)
{
    uint32_t k = kind_of(c);
    if (c->enabled && !is_two_limit(k))
        return;
    void **table = nullptr;
    int a1 = 0, a2 = 0;
    int cond1 = c->first.condition != nullptr;
    switch (k) {
    case VL_TCHK_SETUP:
    case VL_TCHK_REMOVAL:
        if (c->limit == 0)
            return;
        table = get_vl_tchk_setup_table();
        // A condition on the first event selects a start action that tests it.
        a1 = cond1 ? ACT_qvktVlTchkStartCond : ACT_qvktVlSetupStart;
        a2 = ACT_qvktVlSetupCheck;
        break;
    case VL_TCHK_HOLD:
    case VL_TCHK_RECOVERY:
        if (c->limit == 0)
            return;
        table = get_vl_tchk_hold_table();
        a1 = cond1 ? ACT_qvktVlTchkStartCond : ACT_qvktVlHoldStart;
        a2 = ACT_qvktVlHoldCheck;
        break;
    case VL_TCHK_SKEW:
        if (c->limit == 0)
            return;
        table = get_vl_tchk_skew_table();
        a1 = cond1 ? ACT_qvktVlTchkStartCond : ACT_qvktVlHoldStart;
        a2 = ACT_qvktVlSkewCheck;
        break;
    case VL_TCHK_WIDTH:
        if (c->limit == 0)
            return;
        table = get_vl_tchk_width_table();
        a1 = cond1 ? ACT_qvktVlWidthCond : ACT_qvktVlWidth;
        // Leaving a2 at 0 marks a check of one event; the code below must then stay away from
        // second, which the record does not contain.
        break;
    case VL_TCHK_PERIOD:
        if (c->limit == 0)
            return;
        table = get_vl_tchk_period_table();
        a1 = cond1 ? ACT_qvktVlPeriodCond : ACT_qvktVlPeriod;
        break;
    case VL_TCHK_NOCHANGE:
        table = get_vl_tchk_nochange_table();
        a1 = ACT_qvktVlNochangeStart;
        a2 = ACT_qvktVlNochangeCheck;
        break;
    case VL_TCHK_SETUPHOLD:
    case VL_TCHK_RECREM:
        // The window has the width limit + limit2, so limits such as 5 and -5 leave nothing to
        // check. This test also rules out two negative limits before the table is chosen by sign.
        if (c->limit + c->limit2 <= 0)
            return;
        table = c->limit < 0    ? get_vl_tchk_neg_setup_table()
                : c->limit2 < 0 ? get_vl_tchk_neg_hold_table()
                                : get_vl_tchk_setup_hold_table();
        a1 = ACT_qvktVlSetupHoldStart;
        a2 = ACT_qvktVlSetupHoldCheck;
        break;
    default:
        return;
    }
    // Stored before the enabled test, so that a repeated call still replaces the table.
    c->process.action = table;
    if (c->enabled)
        return;
    c->enabled = 1;
    if (use_delayed) {
        use_delayed_bits(c, &c->first);
        if (a2)
            use_delayed_bits(c, &c->second);
    }
    install(&c->first, a1);
    if (a2)
        install(&c->second, a2);
}

static void finish(vl_tchk_rec *c)
{
    vl_tchk_enable(c, 0);
}

// Shared body for checks of two events and one limit. The kind comes from the descriptor, not from
// the routine's name. new_check must run first because limit_ticks reads the descriptor and file
// it stores.
#define TCHK_CREATE_TWO(name)                                                                              \
    void name(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,                \
              vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1, vl_net_slot *c1, \
              uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2, vl_net_slot *c2, uint32_t m2) \
    {                                                                                                      \
        if (checks_off())                                                                                  \
            return;                                                                                        \
        vl_tchk_rec *c = new_check(descriptor, notifier);                                                  \
        c->limit = limit_ticks(c, limit, limit_type);                                                      \
        fill_event(c, &c->first, b1, t1, e1, c1, m1);                                                      \
        fill_event(c, &c->second, b2, t2, e2, c2, m2);                                                     \
        finish(c);                                                                                         \
    }
TCHK_CREATE_TWO(vl_create_setup)
TCHK_CREATE_TWO(vl_create_hold)
TCHK_CREATE_TWO(vl_create_skew)
#undef TCHK_CREATE_TWO

void vl_create_width(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                     vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1, vl_net_slot *c1,
                     uint32_t m1, const vreg *threshold, const type_desc *threshold_type)
{
    if (checks_off())
        return;
    vl_tchk_rec *c = new_check(descriptor, notifier);
    c->limit = limit_ticks(c, limit, limit_type);
    // The threshold is converted like a limit, so a negative one is set to zero with the same
    // warning.
    c->threshold = limit_ticks(c, threshold, threshold_type);
    fill_event(c, &c->first, b1, t1, e1, c1, m1);
    finish(c);
}

void vl_create_period(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                      vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1, vl_net_slot *c1,
                      uint32_t m1)
{
    if (checks_off())
        return;
    vl_tchk_rec *c = new_check(descriptor, notifier);
    c->limit = limit_ticks(c, limit, limit_type);
    fill_event(c, &c->first, b1, t1, e1, c1, m1);
    finish(c);
}

void vl_create_nochange(const uint32_t *descriptor, const vreg *start_offset, const type_desc *start_type,
                        vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                        vl_net_slot *c1, uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2,
                        vl_net_slot *c2, uint32_t m2, const vreg *end_offset, const type_desc *end_type)
{
    if (checks_off())
        return;
    vl_tchk_rec *c = new_check(descriptor, notifier);
    // The start offset is kept in limit and the end offset in limit2; vl_nochange_check subtracts
    // the first from the opening time and adds the second to the closing time.
    c->limit = limit_ticks(c, start_offset, start_type);
    c->limit2 = limit_ticks(c, end_offset, end_type);
    fill_event(c, &c->first, b1, t1, e1, c1, m1);
    fill_event(c, &c->second, b2, t2, e2, c2, m2);
    finish(c);
}

// A delayed net must be as wide as its event's net; each bit gets a delay
// element from the undelayed bit (unless it has one), whose delay the
// negative limits decide at the end of elaboration.
static void link_delayed(vl_tchk_rec *c, const vl_tchk_event *e, vl_net_slot *delayed, const type_desc *type)
{
    if (!delayed)
        return;
    int32_t w = type ? td_width(type) : 1;
    // On a width mismatch none of the bits is linked, and the error goes to the elaboration hook.
    if ((uint32_t)(w > 0 ? w : 1) != width_of(e)) {
        char text[512];
        snprintf(text, sizeof text, "%s(%ld): Delayed net width mismatch.", c->file ? c->file : "",
                 (long)line_of(c));
        vl_tchk_verilog_hooks.elab_error(text);
        return;
    }
    for (uint32_t i = 0; i < width_of(e); i++) {
        // The first copy made for a net in this scope is kept, so a later check on the same net
        // adds no second element.
        if (delayed_of(c->scope, &e->bits[i]))
            continue;
        delayed_bit *d = static_cast<delayed_bit *>(core_nofree_alloc(sizeof(delayed_bit)));
        memset(d, 0, sizeof *d);
        d->scope = c->scope;
        d->undelayed = &e->bits[i];
        d->delayed = &delayed[i];
        d->element = vl_tchk_verilog_hooks.create_delay_element(&delayed[i].net, &e->bits[i].net);
        d->next = delayed_bits;
        delayed_bits = d;
    }
    delayed_nets_pending = 1;
}

void vl_create_setuphold(const uint32_t *descriptor, const vreg *limit, const type_desc *limit_type,
                         vl_var_object *notifier, vl_net_slot *b1, const type_desc *t1, uint32_t e1,
                         vl_net_slot *c1, uint32_t m1, vl_net_slot *b2, const type_desc *t2, uint32_t e2,
                         vl_net_slot *c2, uint32_t m2, const vreg *limit2, const type_desc *limit2_type,
                         vl_net_slot *delayed_ref, const type_desc *delayed_ref_type, vl_net_slot *delayed_data,
                         const type_desc *delayed_data_type)
{
    // The delayed nets are linked even when checks are off, because the design may read them as
    // ordinary signals; only the check itself is then left out.
    int off = checks_off();
    // A temporary record that lends link_delayed its scope, file and descriptor. The delayed bits
    // keep the scope and the caller's slots but no pointer to this record, so it may live on the
    // stack.
    vl_tchk_rec probe = {};
    probe.descriptor = descriptor;
    probe.scope = vl_tchk_verilog_hooks.current_scope();
    probe.file = vl_tchk_verilog_hooks.scope_file(probe.scope);
    vl_tchk_event ref = {}, data = {};
    ref.bits = b1;
    ref.net = t1;
    data.bits = b2;
    data.net = t2;
    link_delayed(&probe, &ref, delayed_ref, delayed_ref_type);
    link_delayed(&probe, &data, delayed_data, delayed_data_type);
    if (off)
        return;
    vl_tchk_rec *c = new_check(descriptor, notifier);
    c->limit = limit_ticks(c, limit, limit_type);
    c->limit2 = limit_ticks(c, limit2, limit2_type);
    fill_event(c, &c->first, b1, t1, e1, c1, m1);
    fill_event(c, &c->second, b2, t2, e2, c2, m2);
    // Bit 128 in either condition mask marks split conditions, where each event's condition
    // applies to the other half of the check.
    c->second.swap = ((m1 | m2) & 128) ? 1 : 0;
    if (c->limit + c->limit2 < 0) {
        // The first limit's text is copied out so that the message does not need two results of
        // time_text to remain valid at once.
        char a[64];
        snprintf(a, sizeof a, "%s", time_text(c->limit));
        rt_report(SEV_WARNING, "%s(%d): Bad $%s constraints: %s and %s\n", c->file ? c->file : "", line_of(c),
                  kind_of(c) == VL_TCHK_RECREM ? "recrem" : "setuphold", a, time_text(c->limit2));
    }
    finish(c);
}

static int event_has(const vl_tchk_event *e, const vl_net_slot *bit)
{
    for (uint32_t j = 0; e->bits && j < width_of(e); j++)
        if (e->bits[j].net == bit->net)
            return 1;
    return 0;
}

static void set_delay(delayed_bit *d, int64_t ticks)
{
    d->delay = ticks;
    d->has_delay = 1;
}

// The delays of one instance's delayed bits, from its two-limit checks (in
// their order of creation), until every check can be met.
static void solve_scope(void *scope, vl_tchk_rec **checks, int n)
{
    // Each round works out the delays for the present limits and tests them. If a check fails, one
    // negative limit is set to 0 and the round is repeated; as limits only move from negative to
    // 0, the loop ends.
    for (;;) {
        for (delayed_bit *d = delayed_bits; d; d = d->next) {
            if (d->scope != scope)
                continue;
            int found = 0;
            int64_t most = 0;
            for (int k = 0; k < n; k++)
                if (event_has(&checks[k]->first, d->undelayed) && checks[k]->limit < 0 &&
                    (!found || checks[k]->limit < most)) {
                    most = checks[k]->limit;
                    found = 1;
                }
            // A reference bit is delayed by its most negative setup limit: limits of -3 and -5
            // give a delay of 5.
            if (found)
                set_delay(d, -most);
            else if (d->has_delay)
                set_delay(d, 0);
        }
        // A data bit's delay depends on the delay of its reference, which may itself be the data
        // bit of another check. The second pass picks up what the first one changed.
        for (int pass = 0; pass < 2; pass++) {
            for (delayed_bit *d = delayed_bits; d; d = d->next) {
                if (d->scope != scope)
                    continue;
                int found = 0;
                int64_t hold = 0, ref = 0;
                for (int k = 0; k < n; k++) {
                    if (!event_has(&checks[k]->second, d->undelayed))
                        continue;
                    if (!found || checks[k]->limit2 < hold)
                        hold = checks[k]->limit2;
                    ref = delay_of_event(checks[k], &checks[k]->first);
                    found = 1;
                }
                if (!found)
                    continue;
                int64_t value = hold - ref;
                // A delay is only raised here, so one already set for the bit's role as a
                // reference is not cut. With a smallest hold limit of -4 and a reference delay of
                // 1, the value is -5 and the delay becomes at least 5.
                if (value < 0 && d->delay < -value)
                    set_delay(d, -value);
                else if (value >= 0 && d->has_delay)
                    set_delay(d, 0);
            }
        }
        vl_tchk_rec *failed = nullptr;
        for (int k = 0; k < n && !failed; k++) {
            int64_t r = delay_of_event(checks[k], &checks[k]->first);
            int64_t dd = delay_of_event(checks[k], &checks[k]->second);
            // These are the limits as the delayed signals see them, and neither may be negative.
            // Limits -3 and 5 with a reference delay of 3 and no data delay give 0 and 2, so that
            // check can be met.
            if (checks[k]->limit + r - dd < 0 || checks[k]->limit2 + dd - r < 0)
                failed = checks[k];
        }
        if (!failed)
            return;
        // The most negative setup limit goes to 0, or else the most
        // negative hold limit; with none left there is nothing to give.
        vl_tchk_rec *pick = nullptr;
        int64_t *limit = nullptr;
        for (int k = 0; k < n; k++)
            if (checks[k]->limit < 0 && (!limit || checks[k]->limit < *limit)) {
                pick = checks[k];
                limit = &checks[k]->limit;
            }
        if (!limit)
            for (int k = 0; k < n; k++)
                if (checks[k]->limit2 < 0 && (!limit || checks[k]->limit2 < *limit)) {
                    pick = checks[k];
                    limit = &checks[k]->limit2;
                }
        if (!limit)
            return;
        *limit = 0;
        if (vl_tchk_switches.ntc_warn) {
            char text[512];
            snprintf(text, sizeof text,
                     "%s(%d): No solution possible for delayed timing check nets. Setting negative limit to zero.",
                     pick->file ? pick->file : "", line_of(pick));
            vl_tchk_verilog_hooks.elab_warning(text);
        }
        // The changed sign may call for another action table. A check that was left out because
        // its limits added up to 0 or less may also become active now: -8 and 5 turn into 0 and 5.
        vl_tchk_enable(pick, 0);
    }
}

// Called when the nets are settled: takes the condition addresses anew from their slots, then
// solves the delays of each scope and hands them to the delay elements.
void vl_tchk_update_delayed_nets(void)
{
    for (vl_tchk_rec *c = all_checks; c; c = c->next_of_all) {
        // For width and period checks the second pointer lies outside the record, but it is not
        // followed, since their conditions[1] stays null.
        vl_tchk_event *events[2] = {&c->first, &c->second};
        for (int k = 0; k < 2; k++)
            if (c->conditions[k] && c->conditions[k][0].net)
                events[k]->condition = &c->conditions[k][0].net->value;
    }
    if (!delayed_nets_pending)
        return;
    // Each instance with delayed bits, its two-limit checks in order.
    for (delayed_bit *d = delayed_bits; d; d = d->next) {
        // A scope is handled at its first delayed bit in the list, and later bits of the same
        // scope are passed over.
        int seen = 0;
        for (delayed_bit *e = delayed_bits; e != d; e = e->next)
            seen |= e->scope == d->scope;
        if (seen)
            continue;
        int n = 0;
        for (vl_tchk_rec *c = all_checks; c; c = c->next_of_all)
            n += c->scope == d->scope && is_two_limit(kind_of(c));
        vl_tchk_rec **checks = static_cast<vl_tchk_rec **>(core_free_alloc((n ? n : 1) * sizeof(void *)));
        // Filling the array from the end turns the newest-first list into creation order. That
        // order decides ties in solve_scope, where the earliest of equal limits is picked.
        int k = n;
        for (vl_tchk_rec *c = all_checks; c; c = c->next_of_all)
            if (c->scope == d->scope && is_two_limit(kind_of(c)))
                checks[--k] = c;
        solve_scope(d->scope, checks, n);
        core_free(checks);
    }
    for (delayed_bit *d = delayed_bits; d; d = d->next)
        if (d->has_delay && d->element)
            vl_tchk_verilog_hooks.set_element_delay(d->element, d->delay);
    delayed_nets_pending = 0;
}

// ---------------------------------------------------------------- binding

template <void (*F)(vl_tchk_rec *)> static void k(vl_ktchk *c) { F(reinterpret_cast<vl_tchk_rec *>(c)); }

// Connects the kernel's hooks to the check bodies through the k adapters, which only cast the
// record. Removal and recovery have no hooks of their own here; the setup and hold bodies tell
// them apart by kind.
void vl_tchk_bind(void)
{
    vl_tchk_hooks.setup_check = k<vl_setup_check>;
    vl_tchk_hooks.hold_check = k<vl_hold_check>;
    vl_tchk_hooks.skew_check = k<vl_skew_check>;
    vl_tchk_hooks.width_check = k<vl_width_check>;
    vl_tchk_hooks.period_check = k<vl_period_check>;
    vl_tchk_hooks.nochange_check = k<vl_nochange_check>;
    vl_tchk_hooks.setuphold_check = k<vl_setuphold_check>;
    vl_tchk_hooks.neg_setup_check = k<vl_neg_setup_check>;
    vl_tchk_hooks.neg_hold_check = k<vl_neg_hold_check>;
}

// Drops the pointers without releasing or unlinking anything. The lists and both free lists must
// be cleared together, as a node left on a free list would be handed out again after its memory is
// gone. The hooks and switches keep their values.
void vl_tchk_reset(void)
{
    toggles = nullptr;
    free_toggles = nullptr;
    delayed_bits = nullptr;
    toggle_process = nullptr;
    free_queue_nodes = nullptr;
    all_checks = nullptr;
    delayed_nets_pending = 0;
    vl_tchk_count = 0;
    vl_tchk_wakes = 0;
}
