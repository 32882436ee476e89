#include "edif/link_pass.h"
#include "edif/pelto_program.h"
#include "edif/hash_table.h"
#include "edif/record_lookup.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

static const char *nz(const char *s) { return s ? s : ""; }

[[noreturn]] static void bad_input(int code)
{
    pelto_log(LOG_BOTH, "Bad EDIF input file!\n");
    exit(code);
}

static void report_missing(const char *kind, const char *name, const char *owner_kind,
                           const char *owner)
{
    pelto_log(LOG_BOTH, "Error: %s reference name \"%s\" not found for", kind, nz(name));
    pelto_log(LOG_BOTH, " %s name \"%s\"\n", owner_kind, nz(owner));
    bad_input(2);
}

void link_designs(design_rec *designs, library_rec *libraries)
{
    for (design_rec *d = designs; d; d = d->next) {
        if (!d->library_name || !d->library_name[0])
            report_missing("library", "", "design", d->name);
        library_rec *l = find_library(d->library_name, libraries);
        if (!l) report_missing("library", d->library_name, "design", d->name);
        d->library = l;
        d->top_cell = find_cell(d->cell_name, l);
    }
}

static void make_copies(instance_rec *in)
{
    cell_rec *c = in->cell;
    // Port bundle copies, each with copies of its member ports.
    port_bundle_rec **bt = &in->port_bundles;
    for (port_bundle_rec *b = c->port_bundles; b; b = b->next) {
        port_bundle_rec *nb = REC_NEW(port_bundle_rec);
        *nb = *b;
        nb->instance = in;
        nb->next = nullptr;
        port_rec **pt = &nb->ports;
        for (port_rec *p = b->ports; p; p = p->next) {
            port_rec *np = REC_NEW(port_rec);
            *np = *p;
            np->instance_copy = 1;
            np->instance = in;
            np->net = nullptr;
            np->next = nullptr;
            *pt = np;
            pt = &np->next;
        }
        *bt = nb;
        bt = &nb->next;
    }
    // Port copies: one block in the cell's port order.
    int n = cell_port_count(c);
    in->ports = nullptr;
    if (n) {
        // Every field is set from the cell's port, so the block comes from
        // the record arena, which ends the run itself when memory runs out.
        if ((size_t)n > (size_t)UINT32_MAX / sizeof(port_rec)) {
            pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, __LINE__);
            exit(1);
        }
        port_rec *blk = (port_rec *)rec_alloc((unsigned)((size_t)n * sizeof(port_rec)), __LINE__);
        for (int k = 0; k < n; k++) {
            blk[k] = *c->port_vec[k];
            blk[k].instance_copy = 1;
            blk[k].instance = in;
            blk[k].net = nullptr;
            blk[k].next = k + 1 < n ? &blk[k + 1] : nullptr;
        }
        in->ports = blk;
    }
}

static void link_instances(cell_rec *cell, library_rec *current, library_rec *libraries)
{
    int count = 0;
    for (instance_rec *in = cell->instances; in; in = in->next, count++) {
        pelto_pump();
        in->owner = cell;
        if (in->library_name) {
            library_rec *l = find_library(in->library_name, libraries);
            if (!l) {
                pelto_log(LOG_BOTH, "Error: Library not found for libraryref %s\n", in->library_name);
                pelto_log(LOG_BOTH, "on instance %s in cell %s\n", nz(in->name), nz(cell->name));
                bad_input(1);
            }
            in->library = l;
            cell_rec *c = find_cell(in->cell_name, l);
            if (!c) {
                pelto_log(LOG_BOTH, "Error: Cell %s not found in library %s for cellref\n",
                          nz(in->cell_name), in->library_name);
                pelto_log(LOG_BOTH, "on instance %s in cell %s\n", nz(in->name), nz(cell->name));
                bad_input(1);
            }
            in->cell = c;
        } else {
            in->library = current;
            in->library_name = current->name;
            if (!in->cell_name) {
                pelto_log(LOG_BOTH, "Error: No cellref for instance %s in cell %s\n", nz(in->name),
                          nz(cell->name));
                bad_input(1);
            }
            cell_rec *c = find_cell(in->cell_name, current);
            if (!c) {
                c = find_cell_any(in->cell_name, libraries);
                if (c) {
                    pelto_log(LOG_BOTH, "Warning: Cell %s not found in library %s\n", in->cell_name,
                              nz(current->name));
                    pelto_log(LOG_BOTH, "for cellref on instance %s in cell %s\n", nz(in->name),
                              nz(cell->name));
                    pelto_log(LOG_BOTH, "Explicit libraryref may be missing from instance declaration;\n");
                    pelto_log(LOG_BOTH, "Cell has been found in another library;\n");
                    pelto_log(LOG_BOTH, "This is a minor bug in the input EDIF file;\n");
                } else {
                    pelto_log(LOG_BOTH, "Error: Cell %s not found in library %s\n", in->cell_name,
                              nz(current->name));
                    pelto_log(LOG_BOTH, "for cellref on instance %s in cell %s\n", nz(in->name),
                              nz(cell->name));
                    pelto_log(LOG_BOTH, "Explicit libraryref may be missing;\n");
                    bad_input(1);
                }
            }
            in->cell = c;
        }
        make_copies(in);
    }
    cell->instance_count = count;   // sizes the cell's instance index
}

static const member_rec *ref_index(port_ref_rec *r)
{
    return r->instance_member ? r->instance_member : r->port_member;
}

// Spreads the port references of each net array over its elements.
static void spread_net_arrays(net_rec *list, cell_rec *cell)
{
    for (net_rec *n = list; n; n = n->next) {
        if (!n->array || !n->expanded || n->position != 0) continue;
        int size = n->array->size;
        net_rec *el = n;   // elements are one contiguous block
        port_ref_rec *refs = n->joined;
        for (int i = 0; i < size; i++) el[i].joined = nullptr;
        for (port_ref_rec *r = refs, *next; r; r = next) {
            next = r->next;
            const member_rec *m = ref_index(r);
            if (m) {
                if (m->index < 0 || m->index >= size) {
                    pelto_log(LOG_BOTH, "Error: index %d out of range for net array %s in cell %s\n",
                              m->index, nz(n->name), nz(cell->name));
                    bad_input(14);
                }
                r->next = el[m->index].joined;
                el[m->index].joined = r;
                continue;
            }
            int st;
            instance_rec *in = r->instance_name ? find_instance(r->instance_name, nullptr, cell, &st)
                                                : nullptr;
            for (int i = 0; i < size; i++) {
                port_ref_rec *c = REC_NEW(port_ref_rec);
                *c = *r;
                member_rec *mm = REC_NEW(member_rec);
                mm->index = i;
                if (in && in->array) c->instance_member = mm;
                else c->port_member = mm;
                c->next = el[i].joined;
                el[i].joined = c;
            }
        }
        n = &el[size - 1];
    }
}

static void port_not_found(port_ref_rec *r, net_rec *n, cell_rec *cell)
{
    pelto_log(LOG_BOTH, "Error: portref %s not found for instance ", nz(r->port_name));
    pelto_log(LOG_BOTH, "%s", nz(r->instance_name));
    pelto_log(LOG_BOTH, "  on net ");
    pelto_log(LOG_BOTH, "%s", nz(n->name));
    pelto_log(LOG_BOTH, " in cell %s\n", nz(cell->name));
    pelto_log(LOG_BOTH, "Bad EDIF input file!\n");
    pelto_log(LOG_BOTH, "Hint: Net Arrays may not contain PortRef reference to Portbundles.\n");
    pelto_log(LOG_BOTH, "This is because EDIF contains no method of specifying how to connect\n");
    pelto_log(LOG_BOTH, "the bits in the Net Array to the PortBundle, (low order/high order)\n");
    pelto_log(LOG_BOTH, "WorkAround: Label the Net using the same convention as the PortBundle\n");
    pelto_log(LOG_BOTH, "it is connected to and don't mix Bundles and Arrays\n");
    pelto_log(LOG_BOTH, "Okay: Port A<5,2> - Net B<3,1> - Port C<5,1> \n");
    pelto_log(LOG_BOTH, "Not Okay: Port A<5,2> - Net B<0:1> - Port C<5,1> \n");
    exit(14);
}

static void port_bad_index(port_ref_rec *r, net_rec *n, cell_rec *cell)
{
    pelto_log(LOG_BOTH, "Error: index %d out of range for portref %s\n",
              r->port_member ? r->port_member->index : 0, nz(r->port_name));
    pelto_log(LOG_BOTH, "in joined record for net %s in cell %s\n", nz(n->name), nz(cell->name));
    bad_input(14);
}

// Once a reference is resolved, its names become the ones the netlist
// shows: the renames of its port and instance where they have one. The
// writer then reads them from the reference alone.
// The port whose rename is shown is passed apart: for a port copy of an
// instance it is the cell's own port, whose record is read far more often
// than the copy.
static inline void take_shown_names(port_ref_rec *r, port_rec *shown)
{
    if (shown && shown->rename) r->port_name = shown->rename;
    if (r->instance && r->instance->rename) r->instance_name = r->instance->rename;
}

static void resolve_nets(net_rec *list, cell_rec *cell)
{
    spread_net_arrays(list, cell);
    // The writer's walk over the list: the nets numbered in list order.
    net_walk *w = list ? REC_NEW(net_walk) : nullptr;
    int seq = 0;
    for (net_rec *n = list; n; n = n->next) {
        pelto_pump();
        n->cell = cell;
        n->seq = seq++;
        n->walk = w;
        for (port_ref_rec *r = n->joined; r; r = r->next) {
            int st;
            if (r->instance_name) {
                instance_rec *in = find_instance(r->instance_name, r->instance_member, cell, &st);
                if (st == LOOKUP_BAD_INDEX) {
                    pelto_log(LOG_BOTH, "Error: index %d out of range for instance %s in joined record\n",
                              r->instance_member->index, r->instance_name);
                    pelto_log(LOG_BOTH, "on net %s in cell %s\n", nz(n->name), nz(cell->name));
                    bad_input(15);
                }
                if (!in) {
                    pelto_log(LOG_BOTH, "Error: instance %s not found for instanceref in joined record\n",
                              r->instance_name);
                    pelto_log(LOG_BOTH, "on net %s in cell %s\n", nz(n->name), nz(cell->name));
                    bad_input(15);
                }
                r->instance = in;
                if (!r->port_name) {
                    take_shown_names(r, r->port);
                    continue;
                }
                port_rec *p, *shown;
                if (r->bundle_name) {
                    port_bundle_rec *b = find_port_bundle(r->bundle_name, in->port_bundles);
                    if (!b) {
                        pelto_log(LOG_BOTH, "Error: portbundle \"%s\" not found for instance %s\n",
                                  r->bundle_name, nz(in->name));
                        pelto_log(LOG_BOTH, "in joined record for net %s in cell %s\n", nz(n->name),
                                  nz(cell->name));
                        bad_input(14);
                    }
                    r->port_bundle = b;
                    p = find_port_in_list(r->port_name, r->port_member, b->ports, &st);
                    if (st == LOOKUP_BAD_INDEX) port_bad_index(r, n, cell);
                    if (!p) {
                        pelto_log(LOG_BOTH, "Error: portref \"%s\" not found within", r->port_name);
                        pelto_log(LOG_BOTH, " portbundle \"%s\" for instance %s\n", r->bundle_name,
                                  nz(in->name));
                        pelto_log(LOG_BOTH, "in joined record for net %s in cell %s\n", nz(n->name),
                                  nz(cell->name));
                        bad_input(14);
                    }
                    shown = p;
                } else {
                    p = find_port(r->port_name, r->port_member, in->cell, in, &st);
                    if (st == LOOKUP_BAD_INDEX) port_bad_index(r, n, cell);
                    if (!p) port_not_found(r, n, cell);
                    shown = in->cell->port_vec[p - in->ports];
                }
                r->port = p;
                p->net = n;
                take_shown_names(r, shown);
                continue;
            } else if (!r->port && r->port_name) {
                port_rec *p = find_port(r->port_name, r->port_member, cell, nullptr, &st);
                if (st == LOOKUP_BAD_INDEX) port_bad_index(r, n, cell);
                r->port = p;
            }
            take_shown_names(r, r->port);
        }
    }
    if (w) w->count = seq;
}

[[noreturn]] static void out_of_memory(int line)
{
    pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, line);
    exit(1);
}

// Cells of one library are written under their display names, and an
// instance line names its cell the same way, so two cells that show the
// same name could not be told apart. A cell without a rename has no other
// name to show, so it keeps its EDIF name; of the renamed cells, the first
// to show a name keeps it, and a later one whose rename is taken shows its
// EDIF name instead. That EDIF name may in turn be the rename an earlier
// cell kept, which then gives way too: the rounds repeat until no shown
// name is taken twice (each round drops at least one rename).
static void separate_cell_names(library_rec *l)
{
    int count = 0;
    for (cell_rec *c = l->cells; c; c = c->next) count++;
    if (count < 2) return;
    for (int again = 1; again;) {
        again = 0;
        Hash_Table *shown = Hash_Create(Hash_BinsFor(count), Hash_DefaultCompare, Hash_Default);
        if (!shown) out_of_memory(__LINE__);
        for (cell_rec *c = l->cells; c; c = c->next)
            if (!c->rename && c->name && !Hash_Find(shown, c->name) && !Hash_Put(shown, c->name, c))
                out_of_memory(__LINE__);
        for (cell_rec *c = l->cells; c; c = c->next) {
            if (!c->rename) continue;
            cell_rec *holder = (cell_rec *)Hash_Find(shown, c->rename);
            if (!holder) {
                if (!Hash_Put(shown, c->rename, c)) out_of_memory(__LINE__);
                continue;
            }
            if (!c->name) continue;
            pelto_log(LOG_FIRST,
                      "Warning: cell %s of library %s has the name %s of cell %s; it is written under "
                      "its EDIF name %s\n",
                      c->name, nz(display_name(l->name, l->rename)), c->rename, nz(holder->name), c->name);
            c->rename = nullptr;
            holder = (cell_rec *)Hash_Find(shown, c->name);
            if (!holder) {
                if (!Hash_Put(shown, c->name, c)) out_of_memory(__LINE__);
            } else if (holder->rename) {
                again = 1;   // an earlier cell kept this name as its rename
            }
            // Otherwise two cells have one EDIF name, which no reference
            // could tell apart either.
        }
        Hash_Destroy(shown, nullptr, nullptr);
    }
}

void link_cells(library_rec *libraries)
{
    for (library_rec *l = libraries; l; l = l->next) separate_cell_names(l);
    for (library_rec *l = libraries; l; l = l->next) {
        for (cell_rec *c = l->cells; c; c = c->next) {
            c->library_name = l->name;
            c->library_rename = l->rename;
            link_instances(c, l, libraries);
            resolve_nets(c->nets, c);
            for (net_bundle_rec *b = c->net_bundles; b; b = b->next) resolve_nets(b->nets, c);
        }
    }
}
