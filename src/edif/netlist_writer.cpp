#include "edif/netlist_writer.h"
#include "edif/edif_scanner.h"
#include "edif/pelto_program.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The net walk over a list: walking from a net writes every net from it to
// the end of its list, so after any walk the nets from the lowest start so
// far onwards are written, and no others: a walk only has to write the nets
// between its start and that low mark, which keeps the walk linear, and the
// nets below the mark are the ones still to write.

static FILE       *out;
static const char *top_name;
static int         cur_dialect;

void clear_written_marks(library_rec *libraries)
{
    for (library_rec *l = libraries; l; l = l->next)
        for (cell_rec *c = l->cells; c; c = c->next) c->written = 0;
}

static void upcase(char *s)
{
    for (; *s; s++)
        if (*s >= 'a' && *s <= 'z') *s = (char)(*s - 'a' + 'A');
}

const char *port_direction(port_rec *p, int dialect)
{
    if (!p->direction && dialect == DIALECT_MERIDAN) {
        for (property_rec *pr = p->properties; pr; pr = pr->next) {
            // Upper-cased in place, so later uses of the port see the same text.
            if (pr->name) upcase((char *)pr->name);
            if (pr->value) upcase((char *)pr->value);
            if (pr->name && strcmp(pr->name, "PINTYPE") == 0) {
                const char *v = pr->value ? pr->value : "";
                if (strcmp(v, "IN") == 0) p->direction = "INPUT";
                else if (strcmp(v, "OUT") == 0) p->direction = "OUTPUT";
                else if (strcmp(v, "INOUT") == 0) p->direction = "INOUT";
                break;
            }
        }
    }
    return p->direction;
}

static const char *dn(const char *name, const char *rename)
{
    return rename ? rename : (name ? name : "");
}

// The file is put together from pieces in a buffer of its own, without a
// format to interpret or a length to find first: ports, instances and nets
// are most of a netlist.
static char   out_buf[1 << 16];
static size_t out_used;

static void out_flush()
{
    if (out_used) fwrite(out_buf, 1, out_used, out);
    out_used = 0;
}

static inline void put(const char *text)
{
    size_t n = strlen(text);
    if (n > sizeof out_buf - out_used) {
        out_flush();
        if (n > sizeof out_buf) {
            fwrite(text, 1, n, out);
            return;
        }
    }
    memcpy(out_buf + out_used, text, n);
    out_used += n;
}

// The netlist's tag of a port direction: "I", "O", "IO", or "ND" for none.
static const char *direction_tag(const char *d)
{
    if (!d) return "ND";
    if (d[0] == 'I') {
        if (strcmp(d, "INPUT") == 0) return "I";
        if (strcmp(d, "INOUT") == 0) return "IO";
    } else if (d[0] == 'O' && strcmp(d, "OUTPUT") == 0) {
        return "O";
    }
    return "ND";
}

static void write_heading_and_ports(cell_rec *c)
{
    const char *cname = dn(c->name, c->rename);
    if (!c->ports) {
        pelto_log(LOG_FIRST, "**************************************************\n");
        pelto_log(LOG_FIRST, "pelto: **ERROR** - Cell %s has no ports\n", cname);
        pelto_log(LOG_FIRST, "**************************************************\n");
        out_used = 0;
        fclose(out);
        out = nullptr;
        pelto_discard_output();
        exit(1);
    }
    put("\nCell '");
    put(cname);
    put("' (\n");
    put("   Ports (\n");
    for (port_rec *p = c->ports; p; p = p->next) {
        const char *tag = direction_tag(port_direction(p, cur_dialect));
        put("       ");
        put(tag);
        put(" '");
        put(dn(p->name, p->rename));
        put("'\n");
    }
    put("\n)\n\n");
}

static void write_instances(cell_rec *c)
{
    put("   Instances (\n");
    for (instance_rec *in = c->instances; in; in = in->next) {
        const char *cell = in->cell && in->cell->rename ? in->cell->rename : in->cell_name;
        const char *lib = in->library && in->library->rename ? in->library->rename : in->library_name;
        put("'");
        put(dn(in->name, in->rename));
        put("' ('");
        put(cell ? cell : "");
        put("' '");
        put(lib ? lib : "");
        put("'");
        if (in->properties) {
            put(" Properties(");
            for (property_rec *p = in->properties; p; p = p->next)
            {
                put(" '");
                put(dn(p->name, p->rename));
                put("' string '");
                put(p->value ? p->value : "");
                put("' ");
            }
            put(")");
        }
        put(")\n");
    }
    put("\n)\n\n");
}

static void write_net(net_rec *n)
{
    // The walk's low marks decide what is written; the mark on the net
    // tells the rest of the program that it has been.
    n->written = 1;
    put("'");
    put(dn(n->name, n->rename));
    put("' (");
    int count = 0;
    for (port_ref_rec *r = n->joined; r; r = r->next) {
        // The link pass has put the shown names into the reference.
        const char *pn = r->port_name;
        if (r->instance_name) {
            const char *in = r->instance_name;
            put("('");
            put(pn ? pn : "");
            put("' '");
            put(in);
            put("') ");
        } else {
            put(" '");
            put(pn ? pn : "");
            put("' ");
        }
        if (++count == 6) {
            put("\n");
            count = 0;
        }
    }
    put(")\n");
}

// Starts the walk of a list, whose nets the link pass has numbered.
static void start_walk(net_rec *list)
{
    if (list) list->walk->low = list->walk->count;
}

// Writes the nets from n up to the low mark of n's list.
static void walk_from(net_rec *n)
{
    net_walk *w = n->walk;
    if (n->seq >= w->low) return;
    for (net_rec *x = n; x && x->seq < w->low; x = x->next) write_net(x);
    w->low = n->seq;
}

// The nets of a list that no walk has written, in list order.
static void write_rest(net_rec *list)
{
    if (list) walk_from(list);
}

static void write_nets(cell_rec *c)
{
    put("   Nets (\n");
    start_walk(c->nets);
    for (net_bundle_rec *b = c->net_bundles; b; b = b->next) start_walk(b->nets);

    // Nets in the order in which the walk over the instance ports meets them.
    // Every net of this cell is in one of the lists just started.
    for (instance_rec *in = c->instances; in; in = in->next) {
        pelto_pump();
        for (port_rec *p = in->ports; p; p = p->next) {
            net_rec *n = p->net;
            if (!n || n->cell != c || !n->walk) continue;
            walk_from(n);
        }
    }
    // Nets that no instance port leads to (such as a net joined only to the
    // cell's own ports) are written too, in list order.
    write_rest(c->nets);
    for (net_bundle_rec *b = c->net_bundles; b; b = b->next) write_rest(b->nets);
    put("\n)\n\n");
}

static void write_cell_block(cell_rec *c)
{
    write_heading_and_ports(c);
    write_instances(c);
    write_nets(c);
    put("\n)\n\n");
}

static void write_cell_group(cell_rec *c)
{
    for (instance_rec *in = c->instances; in; in = in->next) {
        pelto_pump();
        cell_rec *sc = in->cell;
        if (sc && sc->instances && !sc->written && strcmp(sc->name ? sc->name : "", top_name) != 0) {
            write_cell_block(sc);
            sc->written = 1;
        }
    }
    write_cell_block(c);
}

void write_netlist(cell_rec *top, library_rec *libraries, int dialect)
{
    // Each netlist starts from clear marks, so a second design of the same
    // file writes all of its cells and nets.
    clear_written_marks(libraries);
    char *name = pelto_opts.output_file ? pelto_output_name(pelto_opts.output_file, "")
                                        : pelto_output_name(dn(top->name, top->rename), ".net");
    out = pelto_open_write(name);
    pelto_log(LOG_FIRST, "Writing Tremola netlist %s ...\n", name);
    top_name = top->name ? top->name : "";
    cur_dialect = dialect;
    for (library_rec *l = libraries; l; l = l->next) {
        if (l->external) continue;
        put("Library ('");
        put(dn(l->name, l->rename));
        put("')\n\n");
        for (cell_rec *c = l->cells; c; c = c->next) {
            if (!c->instances || c->written) continue;
            write_cell_group(c);
            c->written = 1;
        }
    }
    put("\nDesign ('");
    put(dn(top->name, top->rename));
    put("' '");
    put(dn(top->library_name, top->library_rename));
    put("')\n");
    out_flush();
    fclose(out);
    out = nullptr;
    pelto_output_done();
    free(name);
}
