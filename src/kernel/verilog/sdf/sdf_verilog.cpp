// Writing SDF constructs into Verilog cells. Everything goes through the
// access routines on the elaborated design: cells are found by name from the
// file's scope, paths and checks by walking their module, and delays are
// written with acc_replace_delays / acc_append_delays in the unit of the
// module that holds the object.
#include "kernel/verilog/sdf/sdf_verilog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/commands/object_lookup.h"
#include "kernel/core/core_message.h"
#include "kernel/core/fail_guard.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_mipd.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/acc_prims.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_mitd.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_cond.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_tokens.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_tchk.h"
#include "kernel/verilog/systf_table.h"

sdf_verilog_counts sdf_verilog_count;
double sdf_verilog_scale = 1.0;
bool sdf_verilog_annotation_error = false;

namespace {

constexpr int NAME_SIZE = 1200;

// The state of the file being applied.
struct file_state {
    void           *scope;
    void           *cell_instance;
    sdf_option_rec *request;
    double          scale;
    bool            started;
    bool            module_in_scope;   // verbose output only when the scope is or holds a module
};
file_state vf;

const char *file_name() { return vf.request ? vf.request->file_name : ""; }

// The annotator's own errors: noted, so that $sdf_annotate can tell them
// from read and syntax failures.
#define SDF_ERROR(line, ...)                              \
    do {                                                  \
        if (sdf_state.errors_on)                          \
            sdf_verilog_annotation_error = true;                   \
        sdf_message(file_name(), (line), __VA_ARGS__);    \
    } while (0)
#define SDF_WARN(line, ...) sdf_warning(file_name(), (line), __VA_ARGS__)

// A name from the file without its escapes.
const char *plain_name(const char *name, char *buf, int size)
{
    int n = 0;
    for (const char *p = name; *p && n < size - 1; p++) {
        if (*p == '\\' && p[1])
            p++;
        buf[n++] = *p;
    }
    buf[n] = 0;
    return buf;
}

// The object of that name in scope: the escaped form first, then plainly.
void *lookup(const char *name, void *scope)
{
    char plain[NAME_SIZE], escaped[NAME_SIZE + 4];
    plain_name(name, plain, sizeof plain);
    // A name that needs no escape is the same identifier either way.
    void *h = nullptr;
    if (acc_cross.vl_name_needs_escape(plain)) {
        snprintf(escaped, sizeof escaped, "\\%s ", plain);
        h = acc_handle_by_name(escaped, (handle)scope);
    }
    if (!h)
        h = acc_handle_by_name(plain, (handle)scope);
    // The name lookup climbs to enclosing scopes for an instance; the
    // file's paths lead downwards only.
    if (h && scope && (acc_fetch_type((handle)h) == accModule || acc_fetch_type((handle)h) == accArchitecture ||
                       acc_fetch_type((handle)h) == accForeign) &&
        !acc_compare_handles(acc_handle_parent((handle)h), (handle)scope))
        h = nullptr;
    return h;
}

int32_t type_of(void *h) { return h ? acc_fetch_type((handle)h) : 0; }

bool is_module(void *h) { return type_of(h) == accModule; }
bool is_architecture(void *h) { return type_of(h) == accArchitecture; }
bool is_primitive(void *h) { return type_of(h) == accPrimitive; }
// A foreign region (a cosimulation host's region) stands like a module
// when the kernel runs under a host (-cosim or -slave).
bool is_foreign_scope(void *h)
{
    return (startup_options.cosim || startup_options.slave) && type_of(h) == accForeign;
}
bool is_scope_kind(void *h) { return is_module(h) || is_architecture(h) || is_foreign_scope(h); }

const char *full_name(void *h, char *buf, int size)
{
    const char *n = h ? acc_fetch_fullname((handle)h) : nullptr;
    snprintf(buf, (size_t)size, "%s", n ? n : "");
    return buf;
}

// The names of a list joined by "/" after prefix and "/".
void join_path(char *buf, int size, const char *prefix, const slist_cell *names)
{
    int used = snprintf(buf, (size_t)size, "%s", prefix);
    for (const slist_cell *c = names; c && used < size - 1; c = c->next)
        used += snprintf(buf + used, (size_t)(size - used), "/%s", (const char *)c->data);
}

// ------------------------------------------------------------------ values

// The unit index of the module that holds an object (or is it).
int unit_of(void *object)
{
    hier_rec *scope = is_scope_kind(object) ? (hier_rec *)object : acc_parent_of(object);
    du_rec *u = scope ? hier_du_of(hier_instance_region(scope)) : nullptr;
    if (u) {
        const vl_timescale *t = reinterpret_cast<const vl_timescale *>(&u->timescale);
        if (t->set && t->unit >= 0)
            return t->unit;
    }
    return vl_time_precision();
}

// A file value in the unit of the object's module, times the scale factor.
double rescale(double v, void *object)
{
    int from = vf.request ? vf.request->timescale : 6;
    return vl_time_convert(v, from, unit_of(object)) * vf.scale;
}

bool absent(const sdf_value_rec &v, int i) { return i >= v.count || ((v.absent_mask >> i) & 1); }

bool all_absent_or_zero(const sdf_value_rec &v)
{
    for (int i = 0; i < v.count; i++)
        if (!absent(v, i) && v.values[i] != 0.0)
            return false;
    return true;
}

void set_path_count(int n)
{
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    acc_configure(accPathDelayCount, text);
}

int write_values(void *object, bool increment, const double *v)
{
    if (increment)
        return acc_append_delays((handle)object, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                 v[10], v[11]);
    return acc_replace_delays((handle)object, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                              v[11]);
}

double least(double a, bool ha, double b, bool hb) { return !ha ? b : !hb ? a : (a < b ? a : b); }
double most(double a, bool ha, double b, bool hb) { return !ha ? b : !hb ? a : (a > b ? a : b); }

// An INCREMENT of fewer than 12 values widened to the 12 transitions.
void widen(const sdf_value_rec &in, double *v, bool *has)
{
    int n = in.count;
    double s[12] = {};
    bool h[12] = {};
    for (int i = 0; i < n && i < 12; i++) {
        h[i] = !absent(in, i);
        s[i] = h[i] ? in.values[i] : 0.0;
    }
    if (n == 1) {
        for (int i = 0; i < 12; i++) {
            v[i] = s[0];
            has[i] = h[0];
        }
        return;
    }
    if (n == 2 || n == 3) {
        static const int two[6] = {0, 1, 0, 0, 1, 1};
        static const int three[6] = {0, 1, 2, 0, 2, 1};
        const int *pick = n == 2 ? two : three;
        double t[6];
        bool th[6];
        for (int i = 0; i < 6; i++) {
            t[i] = s[pick[i]];
            th[i] = h[pick[i]];
        }
        for (int i = 0; i < 6; i++) {
            s[i] = t[i];
            h[i] = th[i];
        }
        n = 6;
    }
    for (int i = 0; i < 6; i++) {
        v[i] = s[i];
        has[i] = h[i];
    }
    if (n >= 12) {
        for (int i = 6; i < 12; i++) {
            v[i] = s[i];
            has[i] = h[i];
        }
        return;
    }
    // 0x, x1, 1x, x0, xz, zx from 01 10 0z z1 1z z0.
    v[6] = least(s[0], h[0], s[2], h[2]);
    v[7] = most(s[0], h[0], s[3], h[3]);
    v[8] = least(s[1], h[1], s[4], h[4]);
    v[9] = most(s[1], h[1], s[5], h[5]);
    v[10] = most(s[4], h[4], s[2], h[2]);
    v[11] = least(s[3], h[3], s[5], h[5]);
    for (int i = 6; i < 12; i++)
        has[i] = true;
}

void write_path(void *path, const sdf_construct_rec *c, bool increment)
{
    sdf_verilog_count.paths++;
    double v[12] = {};
    bool has[12] = {};
    int n = c->values.count;
    if (increment && n < 12) {
        widen(c->values, v, has);
        n = 12;
    } else {
        for (int i = 0; i < n && i < 12; i++) {
            has[i] = !absent(c->values, i);
            v[i] = has[i] ? c->values.values[i] : 0.0;
        }
    }
    if (n > 12)
        n = 12;
    for (int i = 0; i < n; i++)
        v[i] = has[i] ? rescale(v[i], path) : 0.0;
    set_path_count(n);
    if (!increment) {
        double now[12] = {};
        acc_fetch_delays((handle)path, &now[0], &now[1], &now[2], &now[3], &now[4], &now[5], &now[6], &now[7],
                         &now[8], &now[9], &now[10], &now[11]);
        for (int i = 0; i < n; i++)
            if (!has[i])
                v[i] = now[i];
    }
    write_values(path, increment, v);
}

// The number of values a primitive, port or port bit takes.
int value_slots(void *object, bool *mipd)
{
    *mipd = false;
    int32_t t = type_of(object);
    if (t == accPort || t == accPortBit) {
        *mipd = true;
        return 3;
    }
    if (t == accPrimitive) {
        int32_t full = acc_fetch_fulltype((handle)object);
        return (full % 2 == 0 && full >= 160 && full <= 178) ? 3 : 2;
    }
    return 2;
}

// Primitive delays and module input port delays: rise, fall and turn-off.
void write_three(void *object, const sdf_construct_rec *c, bool increment)
{
    bool mipd = false;
    int slots = value_slots(object, &mipd);
    if (mipd)
        sdf_verilog_count.mipds++;
    else if (is_primitive(object))
        sdf_verilog_count.primitives++;
    int n = c->values.count;
    if (n > slots) {
        SDF_WARN(c->line, "Expected no more than %d values, ignoring the extra values", slots);
        n = slots;
    }
    double v[12] = {};
    bool has[3] = {};
    for (int i = 0; i < n; i++) {
        has[i] = !absent(c->values, i);
        v[i] = has[i] ? rescale(c->values.values[i], object) : 0.0;
    }
    if (n == 1) {
        for (int i = 1; i < slots; i++) {
            v[i] = v[0];
            has[i] = has[0];
        }
    } else if (n == 2 && slots == 3) {
        v[2] = v[0];
        has[2] = has[0];
    }
    if (!increment) {
        double now[3] = {};
        acc_fetch_delays((handle)object, &now[0], &now[1], &now[2]);
        for (int i = 0; i < slots; i++)
            if (!has[i])
                v[i] = now[i];
    }
    write_values(object, increment, v);
}

// ------------------------------------------------------------------ edges and bits

int edge_mask(int code)
{
    switch (code) {
    case SDF_EDGE_01: return 1;
    case SDF_EDGE_10: return 2;
    case SDF_EDGE_POSEDGE: return 13;
    case SDF_EDGE_NEGEDGE: return 50;
    default: return 0;
    }
}

bool edge_matches(const sdf_port_rec *p, int verilog_mask)
{
    if (!p || p->edge == SDF_EDGE_NONE)
        return true;
    if (verilog_mask == 0 || verilog_mask == 127)
        return true;
    return (edge_mask(p->edge) & verilog_mask) != 0;
}

constexpr int MAX_BITS = 4096;

// The bit handles of a net, net bit or port connection (one for a scalar).
int bits_of(void *h, void **out, int max)
{
    if (!h)
        return 0;
    if (acc_fetch_size((handle)h) <= 1 || type_of(h) == accNetBit) {
        out[0] = h;
        return 1;
    }
    int n = 0;
    for (void *b = acc_next_bit((handle)h, nullptr); b && n < max; b = acc_next_bit((handle)h, (handle)b))
        out[n++] = b;
    return n;
}

// A port, net or net bits found for a construct.
struct target {
    void *object;   // the port, or the net
    void *module;   // its module
    void *net;      // the net inside the module
    int   nbits;
    void *bits[MAX_BITS];      // net bits within the range
    void *port_bits[MAX_BITS]; // ports: the port bits within the range (scalar: the port)
};

// The targets of the construct being applied; kept off the stack, which
// is small in the threads $sdf_annotate runs in. Slots: 0 and 1 a
// construct's two ports, 2 a DEVICE port, 3 a PORT, 4 and 5 an
// INTERCONNECT's destination and source (whose cell drivers use 2).
target scratch[6];

// The element of a net bit or scalar net handle, or null.
vl_net_slot *element_of(void *h)
{
    if (acc_kind_of(h) == accNetBit)
        return ((acc_net_bit_rec *)h)->element;
    uint32_t n = 0;
    vl_net_slot *s = acc_kind_of(h) == accNet ? acc_net_elements((hier_rec *)h, &n) : nullptr;
    return n == 1 ? s : nullptr;
}

// b is one of the target's bits: the same bit record, or the net that a
// port delay inserted behind one of them for the readers inside its
// module (path inputs and timing-check events move there; its handle
// names the net it stands behind, which may be the outer module's).
bool bit_in(void *b, const target &t)
{
    vl_net_slot *e = element_of(b);
    for (int i = 0; i < t.nbits; i++) {
        if (acc_compare_handles((handle)b, (handle)t.bits[i]))
            return true;
        vl_net_slot *o = e ? element_of(t.bits[i]) : nullptr;
        if (!o || !o->net)
            continue;
        vl_net_slot *inside = acc_inside_element(o);
        if (o->net == e->net || (inside && inside->net == e->net))
            return true;
    }
    return false;
}

void *port_by_name(void *module, const char *name)
{
    char plain[NAME_SIZE];
    plain_name(name, plain, sizeof plain);
    for (void *p = acc_next_port((handle)module, nullptr); p; p = acc_next_port((handle)module, (handle)p)) {
        const char *n = acc_fetch_name((handle)p);
        if (n && strcmp(n, plain) == 0)
            return p;
    }
    return nullptr;
}

enum find_kind { FIND_PORT_ONLY, FIND_PORT_OR_NET };

// Finds the construct's port from the cell instance. Messages unless quiet;
// false when not found. *vhdl is set for a VHDL object (nothing to do here).
bool find_port(const sdf_port_rec *p, int kind, int line, bool quiet, target *t, bool *vhdl)
{
    *vhdl = false;
    t->object = t->module = t->net = nullptr;
    t->nbits = 0;
    void *at = vf.cell_instance;
    char where[NAME_SIZE] = "";
    int used = 0;
    for (const slist_cell *c = p->path; c; c = c->next) {
        used += snprintf(where + used, sizeof where - (size_t)used, "%s/", (const char *)c->data);
        if (used >= (int)sizeof where)
            used = (int)sizeof where - 1;
        void *next = at ? lookup((const char *)c->data, at) : nullptr;
        if (!next || !is_scope_kind(next)) {
            if (!quiet)
                SDF_ERROR(line, "Failed to find port '%s%s%s'", where, "", p->name);
            return false;
        }
        at = next;
    }
    if (where[0] && where[used - 1] == '/')
        where[used - 1] = 0;
    const char *sep = where[0] ? "/" : "";
    if (is_architecture(at)) {
        *vhdl = true;
        return true;
    }
    void *h = lookup(p->name, at);
    void *port = nullptr;
    if (h && type_of(h) == accPort)
        port = h;
    else if (!(h && kind == FIND_PORT_OR_NET && type_of(h) == accNet)) {
        port = port_by_name(at, p->name);
        if (!port) {
            if (!quiet) {
                if (h)
                    SDF_ERROR(line, "Object '%s%s%s' is not a port", where, sep, p->name);
                else
                    SDF_ERROR(line, "Failed to find port '%s%s%s'", where, sep, p->name);
            }
            return false;
        }
    }
    t->module = at;
    t->object = port ? port : h;
    t->net = port ? acc_handle_loconn((handle)port) : h;
    if (!t->net)
        t->net = t->object;
    int32_t msb = 0, lsb = 0;
    // A port's size and range are those of the net it joins inside.
    int size = acc_fetch_size((handle)t->net);
    acc_fetch_range((handle)t->net, &msb, &lsb);
    static void *all[MAX_BITS];
    int n = bits_of(t->net, all, MAX_BITS);
    static void *pall[MAX_BITS];
    int pn = 0;
    if (port) {
        if (size <= 1)
            pall[pn++] = port;
        else
            for (void *b = acc_next_bit((handle)port, nullptr); b && pn < MAX_BITS;
                 b = acc_next_bit((handle)port, (handle)b))
                pall[pn++] = b;
    }
    if (!p->range) {
        t->nbits = n;
        for (int i = 0; i < n; i++) {
            t->bits[i] = all[i];
            t->port_bits[i] = i < pn ? pall[i] : nullptr;
        }
        return true;
    }
    const char *what = p->range->low == p->range->high ? "bit-select" : "part-select";
    if (size <= 1) {
        if (!quiet)
            SDF_ERROR(line, "Illegal %s on scalar port '%s'", what, p->name);
        return false;
    }
    int port_direction = msb < lsb ? 1 : -1;
    if (p->range->low != p->range->high && p->range->direction != port_direction) {
        if (!quiet)
            SDF_ERROR(line, "Bounds of %s into port '%s' are reversed", what, p->name);
        return false;
    }
    int lo = msb < lsb ? msb : lsb, hi = msb < lsb ? lsb : msb;
    if (p->range->low < lo || p->range->high > hi) {
        if (!quiet)
            SDF_ERROR(line, "Out of bounds %s on port '%s'", what, p->name);
        return false;
    }
    for (int i = 0; i < n; i++) {
        int index = n == 1 ? msb : acc_fetch_index((handle)all[i]);
        if (index >= p->range->low && index <= p->range->high) {
            t->port_bits[t->nbits] = i < pn ? pall[i] : nullptr;
            t->bits[t->nbits++] = all[i];
        }
    }
    return true;
}

// ------------------------------------------------------------------ paths

const char *path_condition_text(void *path)
{
    const uint32_t *d = static_cast<vl_path_rec *>(path)->descriptor;
    return d ? reinterpret_cast<const char *>(d[7]) : nullptr;
}

bool path_is_ifnone(void *path)
{
    const uint32_t *d = static_cast<vl_path_rec *>(path)->descriptor;
    return d && d[8];
}

int path_edge(void *path)
{
    void *in = acc_next_input((handle)path, nullptr);
    return in ? acc_fetch_edge((handle)in) : 0;
}

// Every input bit of the path is one of the target's, and so every output.
bool terminals_in(void *path, const target &t, bool output)
{
    int seen = 0;
    for (void *term = output ? acc_next_output((handle)path, nullptr) : acc_next_input((handle)path, nullptr); term;
         term = output ? acc_next_output((handle)path, (handle)term) : acc_next_input((handle)path, (handle)term)) {
        void *conn = acc_handle_conn((handle)term);
        if (!conn || !bit_in(conn, t))
            return false;
        seen++;
    }
    return seen > 0;
}

bool output_in(void *path, const target &t)
{
    for (void *term = acc_next_output((handle)path, nullptr); term;
         term = acc_next_output((handle)path, (handle)term)) {
        void *conn = acc_handle_conn((handle)term);
        if (conn && bit_in(conn, t))
            return true;
    }
    return false;
}

bool has_paths(void *module) { return acc_next_modpath((handle)module, nullptr) != nullptr; }

// Primitives of the module whose output (terminal 0) drives one of the
// target's bits (every primitive with t null).
int each_driver(void *module, const target *t, const sdf_construct_rec *c, bool increment)
{
    int written = 0;
    for (void *g = acc_next_primitive((handle)module, nullptr); g; g = acc_next_primitive((handle)module, (handle)g)) {
        if (t) {
            void *out = acc_handle_terminal((handle)g, 0);
            void *conn = out ? acc_handle_conn((handle)out) : nullptr;
            if (!conn || !bit_in(conn, *t))
                continue;
        }
        write_three(g, c, increment);
        written++;
    }
    return written;
}

void apply_iopath(const sdf_construct_rec *c)
{
    target &in = scratch[0], &out = scratch[1];
    bool vhdl = false;
    if (!find_port(c->port1, FIND_PORT_OR_NET, c->line, false, &in, &vhdl) || vhdl)
        return;
    if (!find_port(c->port2, FIND_PORT_OR_NET, c->line, false, &out, &vhdl) || vhdl)
        return;
    if (in.module != out.module) {
        SDF_ERROR(c->line, "Ports do not reside in the same module");
        return;
    }
    void *module = in.module;
    if (!has_paths(module)) {
        if (!each_driver(module, &out, c, c->increment))
            SDF_ERROR(c->line, "Nothing to annotate IOPATH to in module");
        return;
    }
    int matched = 0;
    for (void *p = acc_next_modpath((handle)module, nullptr); p; p = acc_next_modpath((handle)module, (handle)p)) {
        if (!edge_matches(c->port1, path_edge(p)))
            continue;
        if (!terminals_in(p, in, false) || !terminals_in(p, out, true))
            continue;
        if (c->condelse && !path_is_ifnone(p))
            continue;
        if (!sdf_cond_matches_path(c->condition, p))
            continue;
        write_path(p, c, c->increment);
        matched++;
    }
    if (!matched)
        SDF_ERROR(c->line, "Failed to find matching specify module path");
}

// DEVICE, and the cell drivers of an INTERCONNECT source: true when written.
bool apply_device(const sdf_construct_rec *c, void *instance, const sdf_port_rec *port, bool increment, bool quiet)
{
    if (is_primitive(instance)) {
        write_three(instance, c, increment);
        return true;
    }
    void *module = instance;
    target &t = scratch[2];
    target *tp = nullptr;
    if (port) {
        bool vhdl = false;
        if (!find_port(port, FIND_PORT_OR_NET, c->line, quiet, &t, &vhdl) || vhdl)
            return vhdl;
        module = t.module;
        tp = &t;
    }
    int written = 0;
    if (has_paths(module)) {
        for (void *p = acc_next_modpath((handle)module, nullptr); p; p = acc_next_modpath((handle)module, (handle)p))
            if (!tp || output_in(p, *tp)) {
                write_path(p, c, increment);
                written++;
            }
    } else {
        written = each_driver(module, tp, c, increment);
    }
    return written > 0;
}

// ------------------------------------------------------------------ path pulses

void apply_pathpulse(const sdf_construct_rec *c)
{
    target &in = scratch[0], &out = scratch[1];
    bool vhdl = false, two = c->port1 && c->port2;
    void *module = vf.cell_instance;
    if (two) {
        if (!find_port(c->port1, FIND_PORT_OR_NET, c->line, false, &in, &vhdl) || vhdl)
            return;
        if (!find_port(c->port2, FIND_PORT_OR_NET, c->line, false, &out, &vhdl) || vhdl)
            return;
        if (in.module != out.module) {
            SDF_ERROR(c->line, "Ports do not reside in the same module");
            return;
        }
        module = in.module;
    }
    double r = absent(c->values, 0) ? 0.0 : c->values.values[0];
    double e = c->values.count > 1 && !absent(c->values, 1) ? c->values.values[1] : r;
    int done = 0;
    for (void *p = acc_next_modpath((handle)module, nullptr); p; p = acc_next_modpath((handle)module, (handle)p)) {
        if (two && (!terminals_in(p, in, false) || !terminals_in(p, out, true)))
            continue;
        if (c->kind == SDF_PATHPULSEPERCENT) {
            acc_set_pulsere((handle)p, r / 100.0, e / 100.0);
        } else {
            set_path_count(1);
            acc_replace_pulsere((handle)p, rescale(r, p), rescale(e, p));
        }
        sdf_verilog_count.pulses++;
        done++;
    }
    if (!done)
        SDF_ERROR(c->line, "Failed to find matching specify module path");
}

// ------------------------------------------------------------------ ports and interconnects

void port_delays(const sdf_construct_rec *c, const target &t, bool increment)
{
    for (int i = 0; i < t.nbits; i++)
        if (t.port_bits[i])
            write_three(t.port_bits[i], c, increment);
}

int path_depth(const sdf_port_rec *p)
{
    int n = 0;
    for (const slist_cell *c = p ? p->path : nullptr; c; c = c->next)
        n++;
    return n;
}

// Module input transport delays (MITDs): each destination bit is split
// from the net it reads (the port delay of the access routines, left at
// zero, carries the net's value onto a merging net), and the readers inside
// the destination's module take the value after the delay of the source
// that changed last, by the transition, with transport and pulse limits.
// Each INTERCONNECT is a source of its own. Under +transport_int_delays
// sources stand on the net they drive, so sources collapsed onto one net
// change together and the smaller delay wins; under
// +multisource_int_delays a bit driven by several primitive outputs has
// each of them moved to a net of its own, so each source's delay follows
// its own changes.
int64_t module_ticks(double file_value, void *module)
{
    int64_t t = 0;
    acc_time_to_ticks("$sdf_annotate", rescale(file_value, module), (hier_rec *)module, &t);
    return t;
}

// The full transition record of the construct's values (12 transitions
// by the widening of INCREMENT; absent values are 0, or the source's
// present delay when it has one).
vl_delay_rec *mitd_delays(const sdf_construct_rec *c, void *module, vl_delay_rec *present)
{
    double v[12] = {};
    bool has[12] = {};
    widen(c->values, v, has);
    vl_delay_rec *r = present;
    if (!r) {
        r = (vl_delay_rec *)core_nofree_alloc(VL_DELAY_FULL_BYTES);
        memset(r, 0, VL_DELAY_FULL_BYTES);
        r->count = 12;
        r->full = 1;
    }
    for (int i = 0; i < 12; i++) {
        tvrTime64T *slot = vl_delay_slot(r, i);
        int64_t was = present ? t64(*slot) : 0;
        if (!has[i]) {
            *slot = mk64(was);
            continue;
        }
        int64_t t = module_ticks(v[i] < 0 ? -v[i] : v[i], module);
        if (v[i] < 0)
            t = -t;
        if (c->increment)
            t += was;
        *slot = mk64(t < 0 ? 0 : t);
    }
    return r;
}

// Pulse limits as fractions of each transition's delay.
void mitd_limits(vl_mitd_source *s)
{
    if (timing_options.pulse_int_r < 0 || timing_options.pulse_int_e < 0)
        return;
    if (!s->reject)
        s->reject = (int64_t *)core_nofree_alloc(16 * sizeof(int64_t));
    if (!s->error)
        s->error = (int64_t *)core_nofree_alloc(16 * sizeof(int64_t));
    for (unsigned i = 0; i < 16; i++) {
        double d = (double)t64(vl_delay_slots(s->delays)[i]);
        s->reject[i] = (int64_t)(d * timing_options.pulse_int_r / 100.0 + 0.5);
        s->error[i] = (int64_t)(d * timing_options.pulse_int_e / 100.0 + 0.5);
    }
}

const char *kept_name(void *h)
{
    const char *n = h ? acc_fetch_fullname((handle)h) : nullptr;
    size_t len = n ? strlen(n) : 0;
    char *k = (char *)core_nofree_alloc(len + 1);
    memcpy(k, n ? n : "", len + 1);
    return k;
}

// The merging net of a destination bit behind its port delay: made on the
// bit's first source.
bool merging_net(const sdf_construct_rec *c, vl_mipd_rec *mipd, vl_net_rec **merging)
{
    vl_net_rec **inside = mipd->gate.terminals[0];
    *merging = mipd->gate.drivers[0].net;
    if (*merging != *inside)
        return true;
    vl_net_slot *owner = (vl_net_slot *)(*merging)->owner;
    vl_net_object *object = owner ? owner->object : nullptr;
    if (!object) {
        SDF_ERROR(c->line, "Invalid ports for INTERCONNECT");
        return false;
    }
    vl_net_object *behind = vl_insert_net(object);
    *merging = vl_net_slots(behind)[owner - vl_net_slots(object)].net;
    return true;
}

void *source_bit(const target *src, int b)
{
    if (!src || !src->nbits)
        return nullptr;
    return src->port_bits[b < src->nbits ? b : src->nbits - 1];
}

void mitd_written(const sdf_construct_rec *c, void *module, vl_mitd_source *s)
{
    s->delays = mitd_delays(c, module, s->delays);
    mitd_limits(s);
    sdf_verilog_count.mitds++;
}

vl_mipd_rec *bit_mipd(const sdf_construct_rec *c, const target &dst, int b)
{
    vl_port_bit *e = dst.port_bits[b] ? acc_port_element(dst.port_bits[b]) : nullptr;
    vl_mipd_rec *mipd = e ? acc_port_mipd_make(e) : nullptr;
    if (!mipd)
        SDF_ERROR(c->line, "Invalid ports for INTERCONNECT");
    return mipd;
}

// One destination bit under +transport_int_delays: the source is the net
// the source port drives (the net the destination reads without one).
bool mitd_bit(const sdf_construct_rec *c, const target &dst, const target *src, int b)
{
    vl_mipd_rec *mipd = bit_mipd(c, dst, b);
    if (!mipd)
        return false;
    vl_net_rec **inside = mipd->gate.terminals[0];
    vl_net_rec *source = *mipd->gate.terminals[1];
    void *sb = source_bit(src, b);
    vl_port_bit *se = sb ? acc_port_element(sb) : nullptr;
    if (se && se->inner && *se->inner && *se->inner != *inside)
        source = *se->inner;
    vl_net_rec *merging = nullptr;
    if (!merging_net(c, mipd, &merging))
        return false;
    vl_mitd_source *s = vl_mitd_add_follower(inside, &merging, source, se, &mipd->gate.drivers[0], nullptr, nullptr,
                                             nullptr, file_name(), c->line, kept_name(dst.port_bits[b]));
    if (s)
        mitd_written(c, dst.module, s);
    return true;
}

bool inside_of(void *object, void *module)
{
    for (void *p = object ? acc_handle_parent((handle)object) : nullptr; p && module; p = acc_handle_parent((handle)p))
        if (p == module || acc_compare_handles((handle)p, (handle)module))
            return true;
    return false;
}

// The net a destination bit reads, when it is driven by more than one
// driver and all of them are primitive outputs.
vl_net_rec *multisource_net(const target &dst, int b)
{
    vl_port_bit *e = dst.port_bits[b] ? acc_port_element(dst.port_bits[b]) : nullptr;
    vl_net_rec *n = e && e->outer ? *e->outer : nullptr;
    int count = 0, gates = 0;
    for (vl_driver_rec *d = n ? n->drivers : nullptr; d; d = d->next)
        count++;
    for (void *t = n ? acc_next_bit_terminal(n, nullptr, 1, nullptr) : nullptr; t;
         t = acc_next_bit_terminal(n, t, 1, nullptr))
        gates++;
    return count > 1 && gates == count ? n : nullptr;
}

// One destination bit under +multisource_int_delays: the source is the
// primitive output inside the source port's cell that drives the bit's net.
bool multisource_bit(const sdf_construct_rec *c, const target &dst, const target *src, int b, vl_net_rec *net)
{
    void *cell = src && src->nbits ? src->module : nullptr;
    vl_driver_rec *key = nullptr;
    for (void *t = acc_next_bit_terminal(net, nullptr, 1, nullptr); t && !key;
         t = acc_next_bit_terminal(net, t, 1, nullptr))
        if (cell && inside_of(t, cell))
            key = acc_terminal_driver(t);
    if (!key) {
        SDF_ERROR(c->line, "Invalid ports for INTERCONNECT");
        return false;
    }
    vl_mipd_rec *mipd = bit_mipd(c, dst, b);
    if (!mipd)
        return false;
    vl_net_rec *merging = nullptr;
    if (!merging_net(c, mipd, &merging))
        return false;
    vl_mitd_rec *m = vl_mitd_multisource(mipd->gate.terminals[0], &merging, *mipd->gate.terminals[1],
                                         &mipd->gate.drivers[0], file_name(), c->line, kept_name(dst.port_bits[b]));
    vl_mitd_source *s = vl_mitd_source_of(m, key);
    if (!s) {
        SDF_ERROR(c->line, "Invalid ports for INTERCONNECT");
        return false;
    }
    mitd_written(c, dst.module, s);
    return true;
}

// Port delays of an INTERCONNECT destination, bit by bit: MITDs by the
// rules above, else the bit's MIPD.
void interconnect_delays(const sdf_construct_rec *c, const target &dst, const target *src)
{
    for (int b = 0; b < dst.nbits; b++) {
        vl_net_rec *net = timing_options.multisource_int_delays ? multisource_net(dst, b) : nullptr;
        if (net) {
            if (!multisource_bit(c, dst, src, b, net))
                return;
        } else if (timing_options.transport_int_delays) {
            if (!mitd_bit(c, dst, src, b))
                return;
        } else if (dst.port_bits[b]) {
            write_three(dst.port_bits[b], c, c->increment);
        }
    }
}

void apply_port(const sdf_construct_rec *c)
{
    target &t = scratch[3];
    bool vhdl = false;
    if (!find_port(c->port1, FIND_PORT_ONLY, c->line, false, &t, &vhdl) || vhdl)
        return;
    port_delays(c, t, c->increment);
}

void apply_interconnect(const sdf_construct_rec *c)
{
    target &dst = scratch[4], &src = scratch[5];
    bool vhdl = false;
    if (!find_port(c->port2, FIND_PORT_ONLY, c->line, false, &dst, &vhdl) || vhdl)
        return;
    int direction = acc_fetch_direction((handle)dst.object);
    bool dst_input = direction == accInput || (direction == accInout && path_depth(c->port2) > 0);
    if (!dst_input) {
        bool src_vhdl = false;
        bool found = c->port1 && find_port(c->port1, FIND_PORT_ONLY, c->line, true, &src, &src_vhdl) && !src_vhdl;
        if (found && acc_fetch_direction((handle)src.object) == accOutput &&
            path_depth(c->port1) > path_depth(c->port2)) {
            if (all_absent_or_zero(c->values))
                return;
            SDF_WARN(c->line, "Annotating cell drivers of INTERCONNECT source port");
            void *saved = vf.cell_instance;
            sdf_port_rec inner = *c->port1;
            // The source's own cell is the instance its path names.
            void *at = vf.cell_instance;
            for (const slist_cell *p = c->port1->path; p && at; p = p->next)
                at = lookup((const char *)p->data, at);
            inner.path = nullptr;
            vf.cell_instance = at;
            bool done = at && apply_device(c, at, &inner, true, true);
            vf.cell_instance = saved;
            if (!done)
                SDF_ERROR(c->line, "Failed to find cell drivers of INTERCONNECT source port");
            return;
        }
        if (direction != accInout) {
            SDF_ERROR(c->line, "Invalid ports for INTERCONNECT");
            return;
        }
    }
    // The source: its port (whose bits tell the sources apart), else a net.
    bool src_vhdl = false;
    bool found = c->port1 && (find_port(c->port1, FIND_PORT_ONLY, c->line, true, &src, &src_vhdl) ||
                              find_port(c->port1, FIND_PORT_OR_NET, c->line, true, &src, &src_vhdl)) &&
                 !src_vhdl;
    interconnect_delays(c, dst, found ? &src : nullptr);
}

// ------------------------------------------------------------------ timing checks

// Which SDF kinds reach which Verilog checks, and the limits they write:
// bit 0 the first (or only) limit, bit 1 the second; from which SDF value.
struct share_row {
    int      sdf_kind;
    uint32_t check;
    int      first_value;    // SDF value written into the check's first limit, -1 none
    int      second_value;   // into its second limit, -1 none
};
constexpr share_row share_table[] = {
    {SDF_SETUP, VL_TCHK_SETUP, 0, -1},         {SDF_SETUP, VL_TCHK_SETUPHOLD, 0, -1},
    {SDF_HOLD, VL_TCHK_HOLD, 0, -1},           {SDF_HOLD, VL_TCHK_SETUPHOLD, -1, 0},
    {SDF_SETUPHOLD, VL_TCHK_SETUP, 0, -1},     {SDF_SETUPHOLD, VL_TCHK_HOLD, 1, -1},
    {SDF_SETUPHOLD, VL_TCHK_SETUPHOLD, 0, 1},  {SDF_RECOVERY, VL_TCHK_RECOVERY, 0, -1},
    {SDF_RECOVERY, VL_TCHK_RECREM, 0, -1},     {SDF_REMOVAL, VL_TCHK_REMOVAL, 0, -1},
    {SDF_REMOVAL, VL_TCHK_RECREM, -1, 0},      {SDF_RECREM, VL_TCHK_RECOVERY, 0, -1},
    {SDF_RECREM, VL_TCHK_REMOVAL, 1, -1},      {SDF_RECREM, VL_TCHK_RECREM, 0, 1},
    {SDF_SKEW, VL_TCHK_SKEW, 0, -1},           {SDF_NOCHANGE, VL_TCHK_NOCHANGE, 0, 1},
    {SDF_WIDTH, VL_TCHK_WIDTH, 0, -1},         {SDF_PERIOD, VL_TCHK_PERIOD, 0, -1},
};

bool two_limits(uint32_t check)
{
    return check == VL_TCHK_SETUPHOLD || check == VL_TCHK_RECREM || check == VL_TCHK_NOCHANGE;
}

// The check's terminal that plays the role of the SDF port (0 the first
// SDF port, 1 the second): the SDF kinds name data before reference for
// setup and hold, the Verilog $setup names data first and $hold,
// $setuphold reference first; the other kinds name them in one order.
void *terminal_for(void *check, uint32_t kind, int sdf_kind, int role)
{
    bool data_first_sdf = sdf_kind == SDF_SETUP || sdf_kind == SDF_HOLD || sdf_kind == SDF_SETUPHOLD;
    int arg = role;
    if (data_first_sdf && kind != VL_TCHK_SETUP)
        arg = 1 - role;
    return arg == 0 ? acc_handle_tchkarg1((handle)check) : acc_handle_tchkarg2((handle)check);
}

bool terminal_matches(void *terminal, const sdf_port_rec *p, const target &t)
{
    if (!terminal)
        return false;
    if (!edge_matches(p, acc_fetch_edge((handle)terminal)))
        return false;
    void *conn = acc_handle_conn((handle)terminal);
    if (!conn)
        return false;
    static void *bits[MAX_BITS];
    int n = bits_of(conn, bits, MAX_BITS);
    if (!n)
        return false;
    for (int i = 0; i < n; i++)
        if (!bit_in(bits[i], t))
            return false;
    return sdf_cond_matches_check(p->condition, terminal);
}

void write_limits(void *check, uint32_t kind, const share_row &row, const sdf_construct_rec *c)
{
    double now[2] = {};
    bool two = two_limits(kind);
    acc_fetch_delays((handle)check, &now[0], &now[1]);
    double v[12] = {now[0], now[1]};
    bool any = false;
    int from[2] = {row.first_value, row.second_value};
    for (int k = 0; k < 2; k++) {
        int i = from[k];
        if (i < 0 || absent(c->values, i))
            continue;
        v[k] = rescale(c->values.values[i], check);
        any = true;
    }
    if (!any)
        return;
    sdf_verilog_count.checks++;
    if (two)
        acc_replace_delays((handle)check, v[0], v[1]);
    else
        acc_replace_delays((handle)check, v[0]);
}

void apply_check(const sdf_construct_rec *c)
{
    if (sdf_state.no_timing_checks || !vl_path_switches.specify)
        return;
    bool one_port = c->kind == SDF_WIDTH || c->kind == SDF_PERIOD;
    target &a = scratch[0], &b = scratch[1];
    bool vhdl = false;
    if (!find_port(c->port1, FIND_PORT_OR_NET, c->line, false, &a, &vhdl) || vhdl)
        return;
    if (!one_port) {
        if (!find_port(c->port2, FIND_PORT_OR_NET, c->line, false, &b, &vhdl) || vhdl)
            return;
        if (a.module != b.module) {
            SDF_ERROR(c->line, "Ports do not reside in the same module");
            return;
        }
    }
    int matched = 0;
    for (void *k = acc_next_tchk((handle)a.module, nullptr); k; k = acc_next_tchk((handle)a.module, (handle)k)) {
        uint32_t kind = (uint32_t)acc_fetch_fulltype((handle)k);
        const share_row *row = nullptr;
        for (const share_row &r : share_table)
            if (r.sdf_kind == c->kind && r.check == kind)
                row = &r;
        if (!row)
            continue;
        void *t1 = terminal_for(k, kind, c->kind, 0);
        if (!terminal_matches(t1, c->port1, a))
            continue;
        void *t2 = nullptr;
        if (!one_port) {
            t2 = terminal_for(k, kind, c->kind, 1);
            if (!terminal_matches(t2, c->port2, b))
                continue;
        }
        if (c->condition && !sdf_cond_matches_check(c->condition, t1) &&
            !(t2 && sdf_cond_matches_check(c->condition, t2)))
            continue;
        write_limits(k, kind, *row, c);
        matched++;
    }
    if (!matched)
        SDF_ERROR(c->line, "Failed to find matching specify timing constraint");
}

// ------------------------------------------------------------------ constructs and cells

void apply_construct(const sdf_construct_rec *c)
{
    if (c->used_by_vital)
        return;
    if (is_architecture(vf.cell_instance))
        return;   // PORT and INTERCONNECT into VHDL are the VITAL side's
    switch (c->kind) {
    case SDF_PATHPULSE:
    case SDF_PATHPULSEPERCENT: apply_pathpulse(c); break;
    case SDF_IOPATH: apply_iopath(c); break;
    case SDF_PORT: apply_port(c); break;
    case SDF_INTERCONNECT: apply_interconnect(c); break;
    case SDF_NETDELAY: SDF_WARN(c->line, "NETDELAY is not supported"); break;
    case SDF_DEVICE:
        if (!apply_device(c, vf.cell_instance, c->port1, c->increment, false))
            SDF_ERROR(c->line, "Nothing to annotate DEVICE to in module");
        break;
    case SDF_SETUP:
    case SDF_HOLD:
    case SDF_SETUPHOLD:
    case SDF_RECOVERY:
    case SDF_REMOVAL:
    case SDF_RECREM:
    case SDF_SKEW:
    case SDF_NOCHANGE:
    case SDF_WIDTH:
    case SDF_PERIOD: apply_check(c); break;
    default: break;
    }
    acc_reset_buffer();
}

void apply_constructs(const sdf_cell_rec *cell)
{
    for (const slist_cell *k = cell->constructs; k; k = k->next)
        apply_construct((const sdf_construct_rec *)k->data);
}

// The instance a cell path names from the scope, or null.
void *follow(void *scope, const slist_cell *names)
{
    void *at = scope;
    for (const slist_cell *c = names; c && at; c = c->next) {
        at = lookup((const char *)c->data, at);
        if (at && !is_scope_kind(at) && !(is_primitive(at) && !c->next))
            at = nullptr;
    }
    return at;
}

bool celltype_equal(const char *celltype, const char *defname)
{
    if (!celltype || !defname)
        return false;
    char plain[NAME_SIZE];
    plain_name(celltype, plain, sizeof plain);
    if (strcmp(plain, defname) == 0 || strcmp(celltype, defname) == 0)
        return true;
    char escaped[NAME_SIZE + 4];
    snprintf(escaped, sizeof escaped, "\\%s\\", plain);
    return strcmp(escaped, defname) == 0;
}

void wildcard_visit(void *scope, const sdf_cell_rec *cell)
{
    if (is_module(scope)) {
        for (void *g = acc_next_primitive((handle)scope, nullptr); g; g = acc_next_primitive((handle)scope, (handle)g))
            if (celltype_equal(cell->celltype, acc_fetch_defname((handle)g))) {
                vf.cell_instance = g;
                sdf_verilog_count.cells++;
                apply_constructs(cell);
            }
    }
    for (void *ch = acc_next_child((handle)scope, nullptr); ch; ch = acc_next_child((handle)scope, (handle)ch)) {
        if (!is_scope_kind(ch))
            continue;
        if (is_module(ch) && celltype_equal(cell->celltype, acc_fetch_defname((handle)ch))) {
            vf.cell_instance = ch;
            sdf_verilog_count.cells++;
            apply_constructs(cell);
        }
        wildcard_visit(ch, cell);
    }
}

void report_missing(const sdf_cell_rec *cell)
{
    sdf_verilog_count.missing++;
    unsigned m = sdf_verilog_count.missing;
    if (m > 5)
        return;
    char scope[NAME_SIZE], path[2 * NAME_SIZE];
    full_name(vf.scope, scope, sizeof scope);
    join_path(path, sizeof path, scope, cell->instance_path);
    SDF_ERROR(cell->celltype_line, "Failed to find INSTANCE '%s'", path);
    if (m == 5) {
        SDF_WARN(cell->celltype_line, "This file is probably applied to the wrong instance.");
        SDF_WARN(cell->celltype_line, "Ignoring subsequent missing instances from this file.");
    }
}

bool scope_has_module(void *scope)
{
    if (is_module(scope))
        return true;
    for (void *ch = acc_next_child((handle)scope, nullptr); ch; ch = acc_next_child((handle)scope, (handle)ch))
        if (is_module(ch) || ((is_architecture(ch) || is_foreign_scope(ch)) && scope_has_module(ch)))
            return true;
    return false;
}

// While streaming the cells are gone when the summary is written: the
// children of the top under which every cell's instance path so far is
// found, in their order, narrowed cell by cell.
struct streamed_children {
    void **items;
    int count;
    bool seeded;
};
streamed_children streamed;

void streamed_reset()
{
    free(streamed.items);
    streamed = {};
}

void note_streamed_cell(const sdf_cell_rec *cell)
{
    if (!sdf_state.streaming || cell->wildcard || !cell->instance_path || acc_handle_parent((handle)vf.scope))
        return;
    if (!streamed.seeded) {
        streamed.seeded = true;
        int room = 0;
        for (void *ch = acc_next_child((handle)vf.scope, nullptr); ch;
             ch = acc_next_child((handle)vf.scope, (handle)ch)) {
            if (!is_scope_kind(ch) || !follow(ch, cell->instance_path))
                continue;
            if (streamed.count == room) {
                room = room ? 2 * room : 16;
                void **grown = (void **)realloc(streamed.items, (size_t)room * sizeof(void *));
                if (!grown)
                    return;
                streamed.items = grown;
            }
            streamed.items[streamed.count++] = ch;
        }
        return;
    }
    int kept = 0;
    for (int i = 0; i < streamed.count; i++)
        if (follow(streamed.items[i], cell->instance_path))
            streamed.items[kept++] = streamed.items[i];
    streamed.count = kept;
}

// "Try instance": the first child of the top under which every cell's
// instance path is found.
void *containing_child(void *top)
{
    if (sdf_state.streaming)
        return streamed.count ? streamed.items[0] : nullptr;
    if (!vf.request || !vf.request->cells)
        return nullptr;
    for (void *ch = acc_next_child((handle)top, nullptr); ch; ch = acc_next_child((handle)top, (handle)ch)) {
        if (!is_scope_kind(ch))
            continue;
        bool all = true;
        for (const slist_cell *c = vf.request->cells; c && all; c = c->next) {
            const sdf_cell_rec *cell = (const sdf_cell_rec *)c->data;
            if (!cell->wildcard && cell->instance_path && !follow(ch, cell->instance_path))
                all = false;
        }
        if (all)
            return ch;
    }
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------------ conditions

bool sdf_cond_matches_path(const slist_cell *condition, void *path)
{
    if (!condition)
        return true;
    const char *text = path_condition_text(path);
    if (!text)
        return false;
    sdf_cond_tree *tree = sdf_cond_parse(condition);
    if (!tree)
        return false;
    char buf[2048];
    sdf_cond_print(tree, buf, sizeof buf);
    return strcmp(buf, text) == 0;
}

bool sdf_cond_matches_check(const slist_cell *condition, void *terminal)
{
    if (!condition)
        return true;
    if (!terminal || acc_kind_of(terminal) != ACC_TCHK_TERMINAL)
        return false;
    const vl_tchk_event *e = static_cast<const vl_tchk_event *>(((const acc_tchk_terminal_rec *)terminal)->event);
    const vl_tchk_rec *check = e->check;
    if (!e->condition || !check)
        return false;
    const vl_net_slot *slot = e == &check->first ? check->conditions[0] : check->conditions[1];
    void *net = slot ? acc_handle_net(const_cast<vl_net_slot *>(slot)) : nullptr;
    const char *net_name = net ? acc_fetch_name((handle)net) : nullptr;
    const char *name = nullptr;
    int mask = sdf_cond_check_mask(condition, &name);
    if (mask < 0 || !name || !net_name)
        return false;
    char plain[NAME_SIZE];
    plain_name(name, plain, sizeof plain);
    return strcmp(plain, net_name) == 0 && mask == e->cond_mask;
}

// ------------------------------------------------------------------ files

void *sdf_match_celltype(sdf_cell_rec *cell)
{
    if (cell->mapped_to_vital)
        return nullptr;
    sdf_verilog_count.lookups++;
    void *inst = follow(vf.scope, cell->instance_path);
    if (!inst) {
        if (!(vf.request && vf.request->applied && !cell->constructs))
            report_missing(cell);
        return nullptr;
    }
    sdf_verilog_count.cells++;
    if (is_module(inst) || is_primitive(inst)) {
        if (sdf_state.check_celltype && !celltype_equal(cell->celltype, acc_fetch_defname((handle)inst))) {
            if (is_module(inst))
                SDF_ERROR(cell->celltype_line, "CELLTYPE name does not match module name");
            else
                SDF_ERROR(cell->celltype_line, "CELLTYPE name does not match primitive name");
        }
        return inst;
    }
    // A cosimulation host's region stands like a module, as it does for a
    // request's scope.
    if (is_architecture(inst) || is_foreign_scope(inst))
        return inst;
    char name[NAME_SIZE];
    SDF_ERROR(cell->celltype_line, "INSTANCE '%s' is not a module or primitive instance",
              full_name(inst, name, sizeof name));
    return nullptr;
}

void sdf_apply_cell(sdf_cell_rec *cell)
{
    if (!vf.started)
        return;
    if (cell->mapped_to_vital)
        return;
    if (cell->wildcard) {
        wildcard_visit(vf.scope, cell);
        return;
    }
    note_streamed_cell(cell);
    void *inst = sdf_match_celltype(cell);
    if (!inst)
        return;
    vf.cell_instance = inst;
    apply_constructs(cell);
}

void sdf_apply_file_verilog(void *scope, sdf_option_rec *request)
{
    vf.scope = scope;
    vf.request = request;
    vf.cell_instance = nullptr;
    vf.scale = sdf_verilog_scale;
    vf.started = true;
    streamed_reset();
    sdf_verilog_count.lookups = sdf_verilog_count.missing = 0;
    acc_initialize();
    acc_configure(accDisplayErrors, (PLI_BYTE8 *)"false");
    acc_configure(accDisplayWarnings, (PLI_BYTE8 *)"false");
    if (sdf_state.multisource == SDF_MULTISOURCE_LATEST)
        acc_configure(accMapToMipd, (PLI_BYTE8 *)"latest");
    else if (sdf_state.multisource == SDF_MULTISOURCE_MIN)
        acc_configure(accMapToMipd, (PLI_BYTE8 *)"min");
    acc_set_scope((handle)scope);
    vf.module_in_scope = scope_has_module(scope);
    if (sdf_state.verbose && vf.module_in_scope) {
        sdf_verilog_count = {};
        char name[NAME_SIZE];
        core_printf("# Applying SDF file \"%s\" to instance \"%s\".\n", request->file_name,
                    full_name(scope, name, sizeof name));
    }
    if (sdf_state.streaming)
        return;
    for (slist_cell *c = request->cells; c; c = c->next)
        sdf_apply_cell((sdf_cell_rec *)c->data);
    sdf_verilog_summary();
}

void sdf_verilog_summary()
{
    if (!vf.started)
        return;
    const sdf_verilog_counts &n = sdf_verilog_count;
    if (n.missing >= 5) {
        if (n.missing == n.lookups)
            SDF_WARN(0, "Failed to find any of the %u instances from this file.", n.lookups);
        else
            SDF_WARN(0, "Failed to find %u out of the %u instances from this file.", n.missing, n.lookups);
        bool top = acc_handle_parent((handle)vf.scope) == nullptr;
        if (top && n.lookups - n.missing < n.missing) {
            void *child = containing_child(vf.scope);
            char name[NAME_SIZE];
            if (child)
                SDF_WARN(0, "Try instance '%s' - it contains all instance paths from this file.",
                         full_name(child, name, sizeof name));
            else
                SDF_WARN(0, "The file is probably intended for a lower-level instance, not the top-level.");
        }
    }
    acc_close();
    if (sdf_state.verbose && vf.module_in_scope) {
        core_printf("#\n");
        core_printf("# Summary of Verilog design objects annotated: \n");
        core_printf("#\n");
        core_printf("#     Cell instances     = %10u\n", n.cells);
        if (n.paths)
            core_printf("#     Module path delays = %10u\n", n.paths);
        if (n.checks)
            core_printf("#     Timing checks      = %10u\n", n.checks);
        if (n.mipds)
            core_printf("#     Scalar MIPDs       = %10u\n", n.mipds);
        if (n.mitds)
            core_printf("#     Scalar MITDs       = %10u\n", n.mitds);
        if (n.pulses)
            core_printf("#     Path pulse limits  = %10u\n", n.pulses);
        if (n.primitives)
            core_printf("#     Primitive delays   = %10u\n", n.primitives);
        core_printf("#\n");
        core_printf("# ******************************************************************************\n");
    }
    vf.started = false;
}

void sdf_apply_verilog(slist_cell *requests)
{
    // A design without Verilog modules leaves everything to the VITAL side.
    if (vl_module_instance_count == 0)
        return;
    for (slist_cell *r = requests; r; r = r->next) {
        sdf_option_rec *request = (sdf_option_rec *)r->data;
        vf.scale = 1.0;
        vf.request = request;
        sdf_verilog_scale = 1.0;
        sdf_state.current = request;
        // No instance path: the design's (first) top.
        const char *cursor = request->instance_path ? request->instance_path : "/";
        void *scope = parse_region_path(&cursor, nullptr, 1, 0);
        if (scope && *cursor)
            scope = nullptr;
        const char *given = request->instance_path ? request->instance_path : "/";
        if (!scope) {
            SDF_ERROR(0, "The design does not have an instance named '%s'.", given);
            continue;
        }
        if (is_architecture(scope) && !request->applied) {
            // The path to give: the region's path in the option's own
            // form (the VHDL side walks it name by name).
            const char *path = hier_full_path((const hier_rec *)scope, "/", 0);
            SDF_ERROR(0, "Failed to find instance '%s' because a full pathname '%s' must be specified to the SDF option.",
                      given, path ? path : "");
            continue;
        }
        if (!is_scope_kind(scope)) {
            SDF_ERROR(0, "Instance '%s' is not a module or architecture.", given);
            continue;
        }
        sdf_apply_file_verilog(scope, request);
    }
}

void sdf_verilog_bind()
{
    sdf_hooks.sdf_apply_verilog = sdf_apply_verilog;
    sdf_hooks.sdf_apply_file_verilog = sdf_apply_file_verilog;
    sdf_hooks.sdf_apply_cell = sdf_apply_cell;
    sdf_hooks.sdf_verilog_summary = sdf_verilog_summary;
    vl_sdf_annotate_task = sdf_annotate_task;
}
