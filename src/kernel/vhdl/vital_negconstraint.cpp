/*
 * Adjusts a cell's timing generics so that negative setup and hold times can be simulated. The
 * generics are sorted by name prefix into classes, internal clock delays are derived from the
 * setups and internal signal delays from the holds, and both are then worked into the propagation
 * delays, setups and holds. Values are read and changed in place through each record's value_addr,
 * so every step sees the results of the earlier ones and the order of steps matters. A missing
 * companion generic is reported and the work goes on. The recorded list is released separately by
 * vital_negconstraint_free.
 */
#include "kernel/vhdl/vital_negconstraint.h"

#include <cstring>
#include <strings.h>

#include "kernel/core/core_alloc.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/type_desc.h"

// Returning 0 says that no location is known; the callers then leave file and line unread.
static int no_location(const generic_rec *, const char **, int *) { return 0; }
// Replaceable hook that finds a generic's source position. A nonzero result sends the error
// through sdf_message with file and line, otherwise it goes to the transcript.
int (*vital_generic_location)(const generic_rec *, const char **, int *) = no_location;
void vital_generic_location_default(void) { vital_generic_location = no_location; }

namespace {

// Recovery times share the setup class and removal times the hold class. NC_CLASSES only sizes the
// arrays.
enum nc_class { NC_SETUP, NC_HOLD, NC_ICD, NC_ISD, NC_PD, NC_BPD, NC_CLASSES };

struct nc_node {
    generic_rec *rec;
    // For tsetup_d_clk these are d, clk and the empty text. The input or clock comes first; for
    // setups and holds the clock is second, for biased delays third.
    const char *f1, *f2, *f3;   // interned fields
    const char *edge;           // propagation delays: the edge part
    int flag4;                  // a setup generic that gave its clock delay its value
    int flag8;                  // a propagation delay with a biased counterpart
};

struct nc_lists {
    nc_node *nodes[NC_CLASSES];
    int count[NC_CLASSES];
};

}  // namespace

// The pool is created on first use, because this code may run before anything else has set it up.
static const char *intern(const char *text, int length)
{
    if (!sdf_state.sdf_pool)
        sdf_pools_init();
    return sdf_intern_length(text, length);
}

// Field k of a name: the text after its k-th '_' up to the next one, or
// with rest to the end; a missing field is the empty text.
static const char *field(const char *name, int k, int rest)
{
    // With tpd_a_q_posedge, field 2 is q, and field 3 with rest is posedge.
    const char *p = name;
    for (int i = 0; i < k; i++) {
        p = strchr(p, '_');
        // Empty text instead of null lets same() compare any two fields, so two names that both
        // lack an edge match.
        if (!p)
            return intern("", 0);
        p++;
    }
    const char *end = rest ? p + strlen(p) : strchr(p, '_');
    if (!end)
        end = p + strlen(p);
    return intern(p, (int)(end - p));
}

// VHDL basic identifiers ignore case, so fields are compared by text and not by their interned
// pointers.
static int same(const char *a, const char *b) { return strcasecmp(a, b) == 0; }

static void report_error(const generic_rec *rec, const char *text)
{
    const char *file;
    int line;
    if (vital_generic_location(rec, &file, &line))
        sdf_message(file, line, "%s", text);
    else
        transcript_printf("ERROR: %s.\n", text);
}

// The second argument is a printf format with one %s for the generic's name; a null name prints as
// empty.
static void cannot_access(const generic_rec *rec, const char *second)
{
    const char *file;
    int line;
    if (vital_generic_location(rec, &file, &line))
        sdf_message(file, line, "Cannot access generic");
    else
        transcript_printf("Cannot access generic\n");
    transcript_printf(second, rec->name ? rec->name : "");
}

// ------------------------------------------------------------- values

static const type_desc *type_of(const generic_rec *rec) { return (const type_desc *)rec->type; }

// Copying the bytes avoids any demand on the alignment of the address.
static int64_t read_time(const void *p)
{
    int64_t t;
    memcpy(&t, p, 8);
    return t;
}
static void write_time(void *p, int64_t t) { memcpy(p, &t, 8); }

// A time gives its value; an array of times its smallest element, never
// more than 0; anything else is reported and reads 0.
static int64_t value_of(const generic_rec *rec)
{
    const type_desc *t = type_of(rec);
    if (!t || !rec->value_addr) {
        cannot_access(rec, "Generic %s not declared in model, or of wrong type\n");
        return 0;
    }
    if (t->kind == TD_TIME)
        return read_time(rec->value_addr);
    if (t->kind == TD_ARRAY) {
        // For an array value_addr leads to a descriptor, not to the data. The descriptor's own
        // type is preferred, since its bounds belong to the actual value.
        const value_desc *vd = (const value_desc *)rec->value_addr;
        const type_desc *at = vd->type ? vd->type : t;
        const type_desc *e = td_element(at);
        if (e && e->kind == TD_TIME) {
            // Starting at 0 makes the result show only negative elements: {3, -2, 5} reads -2 and
            // {3, 4} reads 0.
            int64_t m = 0;
            int32_t n = vital_length(at);
            for (int32_t i = 0; i < n; i++) {
                int64_t v = read_time((const uint8_t *)vd->value + 8 * i);
                if (v < m)
                    m = v;
            }
            return m;
        }
    }
    cannot_access(rec, "Generic %s is declared of the wrong type\n");
    return 0;
}

// OP_CLAMP raises negative times to 0 and ignores the operand.
enum nc_op { OP_ADD, OP_SUB, OP_SET, OP_CLAMP };

static void apply_time(void *p, nc_op op, int64_t v)
{
    int64_t t = read_time(p);
    switch (op) {
    case OP_ADD: t += v; break;
    case OP_SUB: t -= v; break;
    case OP_SET: t = v; break;
    case OP_CLAMP: if (t < 0) t = 0; break;
    }
    write_time(p, t);
}

// Applies the operation to each time in an array of times or an array of such arrays. The result
// is 1 if the type was suitable, even for an empty array, and 0 if nothing was changed.
static int apply_array(const type_desc *at, void *data, nc_op op, int64_t v)
{
    const type_desc *e = td_element(at);
    int32_t n = vital_length(at);
    if (e && e->kind == TD_TIME) {
        for (int32_t i = 0; i < n; i++)
            apply_time((uint8_t *)data + 8 * i, op, v);
        return 1;
    }
    if (e && e->kind == TD_ARRAY) {
        int32_t step = e->size;
        const type_desc *ee = td_element(e);
        // Checked before the loop, so an unsuitable inner type is refused before any element is
        // altered.
        if (!ee || ee->kind != TD_TIME)
            return 0;
        for (int32_t i = 0; i < n; i++)
            apply_array(e, (uint8_t *)data + (size_t)i * (size_t)step, op, v);
        return 1;
    }
    return 0;
}

static void update(const generic_rec *rec, nc_op op, int64_t v)
{
    // Adding or subtracting 0 ends before the type checks, so an unsuitable generic is not
    // reported when nothing would change. OP_SET with 0 still goes through.
    if ((op == OP_ADD || op == OP_SUB) && v == 0)
        return;
    const type_desc *t = type_of(rec);
    if (!t || !rec->value_addr) {
        cannot_access(rec, "Generic %s not declared in model, or of wrong type\n");
        return;
    }
    if (t->kind == TD_TIME) {
        apply_time(rec->value_addr, op, v);
        return;
    }
    if (t->kind == TD_ARRAY) {
        value_desc *vd = (value_desc *)rec->value_addr;
        if (apply_array(vd->type ? vd->type : t, vd->value, op, v))
            return;
    }
    cannot_access(rec, "Generic %s is declared of the wrong type\n");
}

// Copies a propagation delay's value into its biased counterpart: both
// times, or arrays of times of one length.
static void copy_value(const generic_rec *from, const generic_rec *to)
{
    const type_desc *a = type_of(from), *b = type_of(to);
    // Unsuitable pairs, including arrays of different length, are skipped without a message, and
    // the target keeps its value.
    if (!a || !b || !from->value_addr || !to->value_addr)
        return;
    if (a->kind == TD_TIME && b->kind == TD_TIME) {
        write_time(to->value_addr, read_time(from->value_addr));
        return;
    }
    if (a->kind == TD_ARRAY && b->kind == TD_ARRAY) {
        const value_desc *va = (const value_desc *)from->value_addr;
        value_desc *vb = (value_desc *)to->value_addr;
        const type_desc *ta = va->type ? va->type : a, *tb = vb->type ? vb->type : b;
        const type_desc *ea = td_element(ta), *eb = td_element(tb);
        if (ea && eb && ea->kind == TD_TIME && eb->kind == TD_TIME && vital_length(ta) == vital_length(tb))
            memcpy(vb->value, va->value, 8 * (size_t)vital_length(ta));
    }
}

// ---------------------------------------------------------- the steps

static int class_of(const char *name)
{
    static const struct {
        const char *prefix;
        int cls;
    } prefixes[] = {{"tsetup", NC_SETUP}, {"trecovery", NC_SETUP}, {"thold", NC_HOLD}, {"tremoval", NC_HOLD},
                    {"ticd", NC_ICD},     {"tisd", NC_ISD},        {"tpd", NC_PD},    {"tbpd", NC_BPD}};
    // The whole text before the first '_' must equal a prefix, so tpd_a_q is a propagation delay
    // while tsetuphold_d_clk belongs to no class.
    const char *end = strchr(name, '_');
    size_t n = end ? (size_t)(end - name) : strlen(name);
    for (auto &p : prefixes)
        if (n == strlen(p.prefix) && strncasecmp(name, p.prefix, n) == 0)
            return p.cls;
    return -1;
}

// Changes the generics' values in place and is meant to run once per recorded list, since a second
// run would start from shifted values. An empty list does nothing.
void vital_negconstraint_process(generic_rec *recorded)
{
    nc_lists l = {};
    int total = 0;
    for (generic_rec *r = recorded; r; r = r->next)
        total++;
    // Each class gets room for all recorded generics, so the appends below need no bounds check.
    for (int c = 0; c < NC_CLASSES; c++)
        l.nodes[c] = (nc_node *)core_nofree_alloc(sizeof(nc_node) * (size_t)(total > 0 ? total : 1));
    // 1. Classify, in the order the generics were recorded.
    for (generic_rec *r = recorded; r; r = r->next) {
        if (!r->name)
            continue;
        int c = class_of(r->name);
        if (c < 0)
            continue;
        nc_node &n = l.nodes[c][l.count[c]++];
        n = {};
        n.rec = r;
        n.f1 = field(r->name, 1, 0);
        n.f2 = field(r->name, 2, 0);
        n.f3 = field(r->name, 3, 0);
        if (c == NC_PD)
            n.edge = field(r->name, 3, 1);
        else if (c == NC_BPD)
            n.edge = field(r->name, 4, 1);
    }
    nc_node *setup = l.nodes[NC_SETUP], *hold = l.nodes[NC_HOLD], *icd = l.nodes[NC_ICD], *isd = l.nodes[NC_ISD],
            *pd = l.nodes[NC_PD], *bpd = l.nodes[NC_BPD];
    int ns = l.count[NC_SETUP], nh = l.count[NC_HOLD], nc = l.count[NC_ICD], ni = l.count[NC_ISD],
        np = l.count[NC_PD], nb = l.count[NC_BPD];

    // 2. A negative setup needs the clock delay of its clock.
    for (int i = 0; i < ns; i++) {
        // Setups of 0 or more need no clock delay, so a missing one is reported only for negative
        // setups.
        if (value_of(setup[i].rec) >= 0)
            continue;
        int found = 0;
        for (int k = 0; k < nc && !found; k++)
            found = same(icd[k].f1, setup[i].f2);
        if (!found) {
            vtext t;
            vtext_init(&t);
            vtext_addf(&t, "VITAL cell input %s with negative setup to clock %s is missing an Internal Clock Delay Generic",
                       setup[i].f1, setup[i].f2);
            report_error(setup[i].rec, t.p);
            vtext_done(&t);
        }
    }
    // 3. Clock delays: minus the most negative setup of the clock.
    for (int k = 0; k < nc; k++) {
        // Setups of -3, -5 and 2 on one clock give m = -5 and a clock delay of 5. Without a
        // negative setup the delay is set to 0, whatever value it had before.
        int64_t m = 0;
        for (int i = 0; i < ns; i++)
            if (same(setup[i].f2, icd[k].f1)) {
                int64_t v = value_of(setup[i].rec);
                if (v < m)
                    m = v;
            }
        if (m < 0) {
            update(icd[k].rec, OP_SET, -m);
            // Marks every setup that equals the minimum, ties included; step 5 must not delay the
            // data of those inputs.
            for (int i = 0; i < ns; i++)
                if (same(setup[i].f2, icd[k].f1) && value_of(setup[i].rec) == m)
                    setup[i].flag4 = 1;
        } else {
            update(icd[k].rec, OP_SET, 0);
        }
    }
    // 4. A negative hold needs the signal delay of its input and clock.
    for (int i = 0; i < nh; i++) {
        if (value_of(hold[i].rec) >= 0)
            continue;
        int found = 0;
        for (int k = 0; k < ni && !found; k++)
            found = same(isd[k].f1, hold[i].f1) && same(isd[k].f2, hold[i].f2);
        if (!found) {
            vtext t;
            vtext_init(&t);
            vtext_addf(&t, "VITAL cell input %s with negative hold is missing an Internal Signal Delay Generic",
                       hold[i].f1);
            report_error(hold[i].rec, t.p);
            vtext_done(&t);
        }
    }
    // 5. Signal delays: the smallest hold less the clock delay.
    for (int k = 0; k < ni; k++) {
        // Uses the clock delays as set in step 3. VITAL_TIME_HIGH stands for no matching hold and
        // leads to a signal delay of 0.
        int64_t t = 0, h = VITAL_TIME_HIGH;
        for (int c = 0; c < nc; c++)
            if (same(icd[c].f1, isd[k].f2))
                t = value_of(icd[c].rec);
        for (int i = 0; i < nh; i++)
            if (same(hold[i].f1, isd[k].f1) && same(hold[i].f2, isd[k].f2)) {
                int64_t v = value_of(hold[i].rec);
                if (v < h)
                    h = v;
            }
        int64_t d = h == VITAL_TIME_HIGH ? h : h - t;
        // A clock delay of 5 and a hold of 2 give d = -3 and a signal delay of 3; a hold of 7
        // gives d = 2 and no delay.
        if (d < 0) {
            // This input's setup fixed the clock delay, so it ends at exactly 0 after step 7. A
            // signal delay of 3 would push it back to -3, so the delay is dropped.
            for (int i = 0; i < ns; i++)
                if (setup[i].flag4 && same(setup[i].f1, isd[k].f1) && same(setup[i].f2, isd[k].f2)) {
                    transcript_printf("WARNING: internal signal delay generic %s is not required. Ignoring.\n",
                                      setup[i].rec->name);
                    d = 0;
                    break;
                }
        }
        update(isd[k].rec, OP_SET, d < 0 ? -d : 0);
    }
    // 6. Biased propagation delays.
    for (int b = 0; b < nb; b++) {
        // This must come before steps 7 and 8, because the counterpart has to be copied while it
        // still holds its unshifted value.
        nc_node *match = nullptr;
        for (int p = 0; p < np && !match; p++)
            if (same(pd[p].f1, bpd[b].f1) && same(pd[p].f2, bpd[b].f2) && same(pd[p].edge, bpd[b].edge))
                match = &pd[p];
        if (!match) {
            report_error(bpd[b].rec, "Missing Prop Delay Generic");
            transcript_printf("Biased prop delay generic %s has no corresponding prop delay generic\n",
                              bpd[b].rec->name);
            continue;
        }
        // Keeps step 8 from taking the signal delay off the unbiased one as well. With a
        // propagation delay of 10 and a signal delay of 3, the biased one becomes 7 and the other
        // stays 10 there.
        match->flag8 = 1;
        copy_value(match->rec, bpd[b].rec);
        for (int k = 0; k < ni; k++)
            if (same(isd[k].f1, bpd[b].f1) && same(isd[k].f2, bpd[b].f3))
                update(bpd[b].rec, OP_SUB, value_of(isd[k].rec));
    }
    // 7. Apply the clock delays.
    for (int k = 0; k < nc; k++) {
        // The clock now arrives v later inside the cell: paths from the clock shrink by v, setups
        // grow by v and holds shrink by v. With v = 5, a setup of -5 becomes 0 and a hold of 2
        // becomes -3.
        int64_t v = value_of(icd[k].rec);
        for (int p = 0; p < np; p++)
            if (same(pd[p].f1, icd[k].f1))
                update(pd[p].rec, OP_SUB, v);
        for (int i = 0; i < ns; i++)
            if (same(setup[i].f2, icd[k].f1))
                update(setup[i].rec, OP_ADD, v);
        for (int i = 0; i < nh; i++)
            if (same(hold[i].f2, icd[k].f1))
                update(hold[i].rec, OP_SUB, v);
    }
    // 8. Apply the signal delays.
    for (int k = 0; k < ni; k++) {
        // Delayed data has the reverse effect on the checks: with v = 3 the hold of -3 returns to
        // 0, and a setup that stood at 9 drops to 6. The checks must match in both input and
        // clock, the paths only in their input.
        int64_t v = value_of(isd[k].rec);
        for (int p = 0; p < np; p++)
            if (!pd[p].flag8 && same(pd[p].f1, isd[k].f1))
                update(pd[p].rec, OP_SUB, v);
        for (int i = 0; i < ns; i++)
            if (same(setup[i].f1, isd[k].f1) && same(setup[i].f2, isd[k].f2))
                update(setup[i].rec, OP_SUB, v);
        for (int i = 0; i < nh; i++)
            if (same(hold[i].f1, isd[k].f1) && same(hold[i].f2, isd[k].f2))
                update(hold[i].rec, OP_ADD, v);
    }
    // 9. No hold stays negative.
    for (int i = 0; i < nh; i++)
        update(hold[i].rec, OP_CLAMP, 0);
}

void vital_negconstraint_free(generic_rec *recorded)
{
    while (recorded) {
        // The link must be read before the record is released. A null list is accepted.
        generic_rec *next = recorded->next;
        generic_rec_release(recorded);
        recorded = next;
    }
}
