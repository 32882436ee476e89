/*
 * Walks a parsed EDIF tree and turns it into linked design, library, cell, port, net and instance
 * records. Each construct visitor pushes its keyword code, makes its record the current one of
 * that kind, visits its children, pops, and then looks at the new top of the stack to find the
 * parent list to join. The leaf visitors for names, renames, integers and strings take no target;
 * they choose one from the stack and the current-record pointers. All this state is static, so one
 * walk must end before the next begins, and each push needs its matching pop. The same visitors
 * serve a finished tree through walk_file and forms delivered during parsing through
 * walk_file_forms.
 */
#include "edif/design_builder.h"
#include "edif/edif_parser.h"
#include "edif/edif_scanner.h"
#include "edif/pelto_program.h"
#include "edif/support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The walk's small steps (the context stack, the choices between a name and
// its alternatives) run for almost every token, so they are taken in line.
#define WALK_INLINE static inline __attribute__((always_inline))

// ---- context stack and current records ----------------------------------------

static int_stack *ctx;
WALK_INLINE void push(int code) { ctx = stack_push(ctx, code); }
// Answers 0 when the stack is empty, as top() does, so a caller that looks below the last entry
// matches none of the keyword cases it tests for.
WALK_INLINE int pop()
{
    int v = ctx ? ctx->value : 0;
    ctx = stack_pop(ctx);
    return v;
}
WALK_INLINE int top() { return ctx ? ctx->value : 0; }

// Each pointer keeps the latest record begun of its kind and mostly stays set after that form has
// ended. A pointer that is not null therefore does not prove that its form is still open; the
// context stack decides that, which is why the visitors test both.
static design_rec        *cur_design;
static library_rec       *cur_library;
static cell_rec          *cur_cell;
static instance_rec      *cur_instance;
static port_rec          *cur_port;
static port_bundle_rec   *cur_bundle;
static port_instance_rec *cur_port_instance;
static net_rec           *cur_net;
static net_bundle_rec    *cur_net_bundle;
static property_rec      *cur_property;
static array_rec         *cur_array;
static member_rec        *cur_member;
static port_ref_rec      *cur_joined;     // head of the current joined list
static port_ref_rec      *cur_port_ref;   // the port reference being filled

// Both lists are built up here during the walk and handed out at its end. walk_begin only drops
// the heads, so the records of an earlier walk stay usable by whoever took its result.
static design_rec  *result_designs;
static library_rec *result_libraries;

// Lists of the tree run in reverse text order; a text-order walk gathers
// the elements first so that long lists do not recurse.
struct elem_vec {
    // Points either at small in this same struct or at a heap block. A copied elem_vec would still
    // point into the original's small array, so it is passed by pointer.
    ne_rec **v;
    int      n;
    ne_rec  *small[8];   // short lists, the most common, need no allocation
};

// The vector keeps list order, which is reverse text order, and FOR_TEXT_ORDER reads it from the
// end. An empty list gives n = 0 with v still set.
static elem_vec *gather(elem_vec *r, ne_rec *list)
{
    // Short lists are gathered in one pass; a longer one is counted on
    // from the ninth element and then copied into a vector of its size.
    r->v = r->small;
    r->n = 0;
    ne_rec *e = list;
    for (; e && r->n < 8; e = ne_ptr(e, EL_NEXT)) r->small[r->n++] = e;
    // Eight elements or fewer end here without allocation. With nine, e is at the ninth: the count
    // goes from 8 to 9, nine pointers are allocated, eight are copied from small and the last loop
    // adds the ninth.
    if (!e) return r;
    int n = r->n;
    for (ne_rec *x = e; x; x = ne_ptr(x, EL_NEXT)) n++;
    r->v = (ne_rec **)malloc((size_t)n * sizeof *r->v);
    if (!r->v) { pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, __LINE__); exit(1); }
    memcpy(r->v, r->small, sizeof r->small);
    for (; e; e = ne_ptr(e, EL_NEXT)) r->v[r->n++] = e;
    return r;
}

static void release(elem_vec *r)
{
    // Only a vector that outgrew small owns heap memory. Clearing v afterwards also makes the
    // outer loop condition of FOR_TEXT_ORDER false.
    if (r->v != r->small) free(r->v);
    r->v = nullptr;
}

// The outer loop runs once and exists to own the vector, the middle one counts down, and the
// innermost runs once to declare el. In a body, break and continue therefore both just go on to
// the next element. A return would skip release and leak the vector of a long list, so bodies must
// run to their end.
#define FOR_TEXT_ORDER(list, el)                                                       \
    for (elem_vec _g, *_gp = gather(&_g, list); _gp && _g.v; release(&_g), _gp = nullptr) \
        for (int _i = _g.n - 1; _i >= 0; _i--)                                         \
            for (ne_rec *el = _g.v[_i]; el; el = nullptr)

// Follows the list as it is linked, that is in reverse text order. Paired with insertion at the
// front of a result list, this gives text order again: a, b, c is linked as c, b, a, and inserting
// in that order leaves a, b, c.
#define FOR_HEAD_ORDER(list, el) for (ne_rec *el = list; el; el = ne_ptr(el, EL_NEXT))

// Starts a port reference at the front of the current joined list and makes it the one that later
// instance, member and bundle parts fill. The port name must therefore be visited before those
// parts.
WALK_INLINE port_ref_rec *new_port_ref(const char *port_name)
{
    port_ref_rec *r = REC_NEW(port_ref_rec);
    r->port_name = port_name;
    r->next = cur_joined;
    cur_joined = r;
    cur_port_ref = r;
    return r;
}

// ---- name, rename, integer and string visitors -------------------------------------

static void name_visitor(const char *s)
{
    pelto_pump();
    int t = top();
    switch (t) {
    case K_ARRAY: {
        // An array is named on behalf of the form around it, so the name goes to the instance, net
        // or port below K_ARRAY and not to array_rec.
        pop();
        int u = top();
        if (u == K_INSTANCE && cur_instance) cur_instance->name = s;
        else if (u == K_NET && cur_net) cur_net->name = s;
        else if (u == K_PORT && cur_port) cur_port->name = s;
        push(K_ARRAY);
        break;
    }
    case K_CELL: if (cur_cell) cur_cell->name = s; break;
    case K_CELLREF: {
        // A cell reference sits directly in a design, or in a view reference of an instance. For
        // the stack K_INSTANCE, K_VIEWREF, K_CELLREF two codes come off before K_INSTANCE shows,
        // and both go back.
        pop();
        if (top() == K_DESIGN) {
            if (cur_design) cur_design->cell_name = s;
        } else if (top() == K_VIEWREF) {
            pop();
            if (top() == K_INSTANCE && cur_instance) cur_instance->cell_name = s;
            push(K_VIEWREF);
        }
        push(K_CELLREF);
        break;
    }
    case K_DESIGN: if (cur_design) cur_design->name = s; break;
    case K_INSTANCE: if (cur_instance) cur_instance->name = s; break;
    case K_INSTANCEREF: if (cur_port_ref) cur_port_ref->instance_name = s; break;
    case K_JOINED: new_port_ref(s); break;
    case K_LIBRARY: if (cur_library) cur_library->name = s; break;
    case K_LIBRARYREF: {
        // K_LIBRARYREF lies on top of K_CELLREF, so a takes the first and b the second; pushing b
        // before a restores that order.
        int a = pop(), b = pop();
        if (top() == K_DESIGN) {
            if (cur_design) cur_design->library_name = s;
        } else if (top() == K_VIEWREF) {
            pop();
            if (top() == K_INSTANCE && cur_instance) cur_instance->library_name = s;
            push(K_VIEWREF);
        }
        push(b);
        push(a);
        break;
    }
    case K_MEMBER: {
        // Below K_MEMBER, an instance reference names the instance of the port reference being
        // filled. A port reference instead starts a new entry in a joined list or names the
        // current port instance, depending on the code one level further down.
        pop();
        if (top() == K_INSTANCEREF) {
            if (cur_port_ref) cur_port_ref->instance_name = s;
        } else if (top() == K_PORTREF) {
            pop();
            if (top() == K_JOINED) new_port_ref(s);
            else if (top() == K_PORTINSTANCE && cur_port_instance) cur_port_instance->name = s;
            push(K_PORTREF);
        }
        push(K_MEMBER);
        break;
    }
    case K_NET: if (cur_net) cur_net->name = s; break;
    case K_NETBUNDLE: if (cur_net_bundle) cur_net_bundle->name = s; break;
    case K_PORT: if (cur_port) cur_port->name = s; break;
    case K_PORTBUNDLE: if (cur_bundle) cur_bundle->name = s; break;
    case K_PORTINSTANCE: if (cur_port_instance) cur_port_instance->name = s; break;
    case K_PORTREF: {
        // The outermost port reference of a join creates the record. One nested inside it finds
        // another K_PORTREF below and gives the bundle name instead: for port a with a nested
        // reference to b, port_name is a and bundle_name is b.
        pop();
        if (top() == K_JOINED) new_port_ref(s);
        else if (top() == K_PORTINSTANCE) { if (cur_port_instance) cur_port_instance->name = s; }
        else if (top() == K_PORTREF) { if (cur_port_ref) cur_port_ref->bundle_name = s; }
        push(K_PORTREF);
        break;
    }
    case K_PROPERTY: if (cur_property) cur_property->name = s; break;
    default: break;
    }
}

WALK_INLINE void visit_name_form(ne_rec *name) { name_visitor(ne_ptr(name, 0)[0].s); }

// identifier 16 or name 31
WALK_INLINE void visit_ident_or_name(ne_rec *choice)
{
    if (ne_kind(choice) == NK_IDENTIFIER) name_visitor(ne_ptr(choice, CH_PTR)[0].s);
    else if (ne_kind(choice) == NK_NAME) visit_name_form(ne_ptr(choice, CH_PTR));
}

// A rename holds two texts: the identifier goes through name_visitor under the same context, and
// the string becomes the record's rename. A port with the identifier data and the string "D[3:0]"
// gets name data and rename D[3:0], from which extract_bus_info later takes the element names if
// the port is an array.
static void rename_visitor(ne_rec *rename)
{
    visit_ident_or_name(ne_ptr(rename, 0));
    const char *s = ne_ptr(rename, 1)[0].s;
    switch (top()) {
    case K_ARRAY: {
        pop();
        int u = top();
        if (u == K_INSTANCE && cur_instance) cur_instance->rename = s;
        else if (u == K_NET && cur_net) cur_net->rename = s;
        else if (u == K_PORT && cur_port) cur_port->rename = s;
        push(K_ARRAY);
        break;
    }
    case K_CELL: if (cur_cell) cur_cell->rename = s; break;
    case K_INSTANCE: if (cur_instance) cur_instance->rename = s; break;
    case K_LIBRARY: if (cur_library) cur_library->rename = s; break;
    case K_NET: if (cur_net) cur_net->rename = s; break;
    case K_NETBUNDLE: if (cur_net_bundle) cur_net_bundle->rename = s; break;
    case K_PORT: if (cur_port) cur_port->rename = s; break;
    case K_PORTBUNDLE: if (cur_bundle) cur_bundle->rename = s; break;
    case K_PROPERTY: if (cur_property) cur_property->rename = s; break;
    default: break;
    }
}

static void integer_visitor(ne_rec *leaf)
{
    int32_t v = leaf[INT_VALUE].i;
    const char *over = leaf[INT_TEXT].s;
    switch (top()) {
    // The leaf carries text when its value does not fit 32 bits, and -1 then stands in for the
    // number. An array of size -1 falls outside the range extract_bus_info accepts, so expanding
    // it ends the run with an error.
    case K_ARRAY: if (cur_array) cur_array->size = over ? -1 : v; break;
    case K_MEMBER: if (cur_member) cur_member->index = over ? -1 : v; break;
    case K_PROPERTY:
        if (cur_property) {
            // Values beyond 32 bits keep the text as written.
            if (over) {
                cur_property->value = over;
            } else {
                // Sixteen bytes hold the longest 32-bit value, -2147483648, which takes 11
                // characters and the closing zero. The text comes from the record arena because
                // the property keeps the pointer.
                char *t = (char *)rec_alloc(16, __LINE__);
                *put_decimal(t, (int)v) = 0;
                cur_property->value = t;
            }
            cur_property->type = K_INTEGER;
        }
        break;
    default: break;
    }
}

static void string_visitor(const char *s)
{
    // Strings matter only as property values; under another context the text is dropped.
    if (top() == K_PROPERTY && cur_property) {
        cur_property->value = s;
        cur_property->type = K_STRING;
    }
}

// nameDef: identifier, name or rename
WALK_INLINE void visit_namedef(ne_rec *nd)
{
    ne_rec *ch = ne_ptr(nd, 0);
    if (ne_kind(ch) == NK_RENAME) rename_visitor(ne_ptr(ch, CH_PTR));
    else visit_ident_or_name(ch);
}

WALK_INLINE void visit_nameref(ne_rec *nr) { visit_ident_or_name(ne_ptr(nr, 0)); }

static void visit_member(ne_rec *m);
static void visit_array(ne_rec *a);

// wrapper of a choice of nameDef 29 or array 1
WALK_INLINE void visit_def_or_array(ne_rec *w)
{
    ne_rec *ch = ne_ptr(w, 0);
    if (ne_kind(ch) == NK_ARRAY) visit_array(ne_ptr(ch, CH_PTR));
    else visit_namedef(ne_ptr(ch, CH_PTR));
}

// wrapper of a choice of nameRef 30 or member 24
WALK_INLINE void visit_ref_or_member(ne_rec *w)
{
    ne_rec *ch = ne_ptr(w, 0);
    if (ne_kind(ch) == NK_MEMBER) visit_member(ne_ptr(ch, CH_PTR));
    else visit_nameref(ne_ptr(ch, CH_PTR));
}

// ---- construct visitors ----------------------------------------------------------------

static void visit_array(ne_rec *a)
{
    // K_ARRAY must be pushed before the name is visited, since name_visitor and integer_visitor
    // rely on it. After the pop, the top is the owner that receives cur_array, and that owner's
    // visitor later checks its array field to decide on expansion.
    push(K_ARRAY);
    cur_array = REC_NEW(array_rec);
    visit_namedef(ne_ptr(a, 0));
    FOR_TEXT_ORDER(ne_ptr(a, 1), el) integer_visitor(ne_ptr(el, EL_PTR));
    pop();
    switch (top()) {
    case K_INSTANCE: if (cur_instance) cur_instance->array = cur_array; break;
    case K_NET: if (cur_net) cur_net->array = cur_array; break;
    case K_PORT: if (cur_port) cur_port->array = cur_array; break;
    default: break;
    }
}

static void visit_member(ne_rec *m)
{
    push(K_MEMBER);
    cur_member = REC_NEW(member_rec);
    // The name comes first: under a port reference of a join it creates the record that the code
    // after the pop attaches cur_member to.
    visit_nameref(ne_ptr(m, 0));
    FOR_TEXT_ORDER(ne_ptr(m, 1), el) integer_visitor(ne_ptr(el, EL_PTR));
    pop();
    if (top() == K_INSTANCEREF) {
        if (cur_port_ref) cur_port_ref->instance_member = cur_member;
    } else if (top() == K_PORTREF) {
        // Looks below K_PORTREF to tell a reference inside a join, which fills cur_port_ref, from
        // one inside a port instance, which fills the port instance itself. The code is pushed
        // back for visit_port_ref to pop.
        pop();
        if (top() == K_JOINED) { if (cur_port_ref) cur_port_ref->port_member = cur_member; }
        else if (top() == K_PORTINSTANCE) { if (cur_port_instance) cur_port_instance->member = cur_member; }
        push(K_PORTREF);
    }
}

static void visit_integer_form(ne_rec *f)
{
    FOR_TEXT_ORDER(ne_ptr(f, 0), el) {
        if (ne_kind(el) == NK_INTEGER) visit_integer_form(ne_ptr(el, EL_PTR));
        else integer_visitor(ne_ptr(el, EL_PTR));
    }
}

static void visit_string_form(ne_rec *f)
{
    FOR_TEXT_ORDER(ne_ptr(f, 0), el) {
        if (ne_kind(el) == NK_STRING) visit_string_form(ne_ptr(el, EL_PTR));
        else string_visitor(ne_ptr(el, EL_PTR)[0].s);
    }
}

// numberValue -> scaledInteger -> choice of integerToken or e
static void visit_number_value(ne_rec *nv)
{
    ne_rec *ch = ne_ptr(ne_ptr(nv, 0), 0);
    if (ne_kind(ch) == NK_INTEGERTOKEN) {
        integer_visitor(ne_ptr(ch, CH_PTR));
    } else if (ne_kind(ch) == NK_E) {
        ne_rec *e = ne_ptr(ch, CH_PTR);
        integer_visitor(ne_ptr(e, 0));
        integer_visitor(ne_ptr(e, 1));
    }
}

static void visit_number_form(ne_rec *f)
{
    FOR_TEXT_ORDER(ne_ptr(f, 0), el) {
        if (ne_kind(el) == NK_NUMBER) visit_number_form(ne_ptr(el, EL_PTR));
        else visit_number_value(ne_ptr(el, EL_PTR));
    }
}

static void add_property(property_rec *p, property_rec **list)
{
    p->next = *list;
    *list = p;
}

static void visit_property(ne_rec *pr)
{
    push(K_PROPERTY);
    // The record is held in p and joined to a list only after its value is known, so a property
    // without a usable value never reaches an owner.
    property_rec *p = REC_NEW(property_rec);
    cur_property = p;
    visit_namedef(ne_ptr(ne_ptr(pr, 0), 0));
    ne_rec *tv = ne_ptr(ne_ptr(pr, 1), 0);
    ne_rec *val = ne_ptr(tv, CH_PTR);
    switch (ne_kind(tv)) {
    case NK_INTEGER: visit_integer_form(val); break;
    case NK_STRING:  visit_string_form(val); break;
    case NK_NUMBER:  visit_number_form(val); break;
    // No leaf visitor runs for a boolean, so the type stays unset and the test below drops the
    // property.
    case NK_BOOLEAN: push(K_BOOLEAN); pop(); break;
    default: break;
    }
    // The pop comes before the early return so that a dropped property also leaves the stack
    // balanced; it also uncovers the owner for the switch that follows.
    pop();
    if (p->type != K_STRING && p->type != K_INTEGER) return;
    switch (top()) {
    // There is no view record, so properties of a view, its interface included, are collected on
    // the cell.
    case K_CELL: case K_VIEW: if (cur_cell) add_property(p, &cur_cell->properties); break;
    case K_DESIGN: if (cur_design) add_property(p, &cur_design->properties); break;
    case K_INSTANCE: if (cur_instance) add_property(p, &cur_instance->properties); break;
    case K_NET: if (cur_net) add_property(p, &cur_net->properties); break;
    case K_PORT: if (cur_port) add_property(p, &cur_port->properties); break;
    case K_PORTINSTANCE:
        if (cur_port_instance) add_property(p, &cur_port_instance->properties);
        break;
    default: break;
    }
}

// A block of expanded elements (or one record) is put at the front of a list.
template <class T> static void add_front(T *first, T **list)
{
    // A block is already linked in index order, so only its last element is tied to the old list.
    // A two-element bus put in front of x gives element 0, element 1, x.
    T *last = block_last(first);
    last->next = *list;
    *list = first;
}

static void visit_port(ne_rec *pf)
{
    push(K_PORT);
    port_rec *p = REC_NEW(port_rec);
    cur_port = p;
    visit_def_or_array(ne_ptr(pf, 0));
    // Direction and properties are read before any expansion, because extract_bus_info copies the
    // whole record into each element and something added to p later would be missing there.
    FOR_TEXT_ORDER(ne_ptr(pf, 1), el) {
        if (ne_kind(el) == NK_DIRECTION) p->direction = ne_ptr(el, EL_PTR)[0].s;
        else if (ne_kind(el) == NK_PROPERTY) visit_property(ne_ptr(el, EL_PTR));
    }
    pop();
    // A port of a bundle joins the bundle as a single record, even when it is an array. Only a
    // port directly in a view is expanded into one record per element.
    if (top() == K_PORTBUNDLE) {
        if (cur_bundle) {
            p->next = cur_bundle->ports;
            cur_bundle->ports = p;
        }
    } else if (top() == K_VIEW && cur_cell) {
        if (p->array) p = extract_bus_info(p);
        add_front(p, &cur_cell->ports);
    }
}

static void visit_port_bundle(ne_rec *pb)
{
    push(K_PORTBUNDLE);
    port_bundle_rec *b = REC_NEW(port_bundle_rec);
    cur_bundle = b;
    visit_def_or_array(ne_ptr(pb, 0));
    // K_PORTBUNDLE must still be on the stack here: visit_port looks for it after its own pop to
    // choose the bundle's list over the cell's.
    FOR_TEXT_ORDER(ne_ptr(ne_ptr(pb, 1), 0), el) visit_port(ne_ptr(el, EL_PTR));
    if (cur_cell) {
        b->next = cur_cell->port_bundles;
        cur_cell->port_bundles = b;
    }
    pop();
}

static void visit_instance_ref(ne_rec *ir)
{
    push(K_INSTANCEREF);
    visit_ref_or_member(ne_ptr(ir, 0));
    ne_rec *ch = ne_ptr(ir, 1);
    if (ch && ne_kind(ch) == NK_INSTANCEREF) visit_instance_ref(ne_ptr(ch, CH_PTR));
    pop();
}

static void visit_port_ref(ne_rec *pr)
{
    push(K_PORTREF);
    // The port's own name is visited first, since in a join it creates the record that the nested
    // instance or port reference then completes.
    visit_ref_or_member(ne_ptr(pr, 0));
    ne_rec *ch = ne_ptr(pr, 1);
    if (ch) {
        if (ne_kind(ch) == NK_INSTANCEREF) visit_instance_ref(ne_ptr(ch, CH_PTR));
        else if (ne_kind(ch) == NK_PORTREF) visit_port_ref(ne_ptr(ch, CH_PTR));
    }
    pop();
}

// Walks a joined form; answers its port references (reverse text order).
static port_ref_rec *visit_joined(ne_rec *j)
{
    push(K_JOINED);
    // Both pointers start empty so that references of an earlier net cannot be extended. They are
    // cleared again at the end, once the finished list belongs to the caller.
    cur_joined = nullptr;
    cur_port_ref = nullptr;
    FOR_TEXT_ORDER(ne_ptr(j, 0), el) {
        pelto_pump();
        ne_rec *item = ne_ptr(el, EL_PTR);
        switch (ne_kind(el)) {
        case NK_PORTREF: visit_port_ref(item); break;
        case NK_GLOBALPORTREF: visit_ref_or_member(ne_ptr(item, 0)); break;
        case NK_PORTLIST:
            FOR_TEXT_ORDER(ne_ptr(item, 0), pl) {
                if (ne_kind(pl) == NK_PORTREF) visit_port_ref(ne_ptr(pl, EL_PTR));
                else visit_ref_or_member(ne_ptr(pl, EL_PTR));
            }
            break;
        default: break;
        }
    }
    pop();
    port_ref_rec *list = cur_joined;
    cur_joined = nullptr;
    cur_port_ref = nullptr;
    return list;
}

static void visit_instance(ne_rec *in);

// The joins of a net nested inside another net belong to the outer net.
static void merge_nested_nets(ne_rec *items, net_rec *outer)
{
    FOR_TEXT_ORDER(items, el) {
        // Instances and properties among the items are visit_net's business. Of a nested net only
        // the joins are used; its name and properties are not walked and no net_rec is made for
        // it.
        if (ne_kind(el) != NK_NET) continue;
        ne_rec *nested = ne_ptr(el, EL_PTR);
        push(K_NET);
        port_ref_rec *refs = visit_joined(ne_ptr(nested, 1));
        pop();
        if (refs) {
            port_ref_rec *last = refs;
            while (last->next) last = last->next;
            // The nested references go in front of those already collected: nested references b2,
            // b1 and outer a2, a1 become b2, b1, a2, a1. The list is walked to its end because
            // visit_joined returns only the head.
            last->next = outer->joined;
            outer->joined = refs;
        }
        // Nets can be nested to any depth, and each level adds its joins to the same outer net.
        merge_nested_nets(ne_ptr(nested, 2), outer);
    }
}

static void visit_net(ne_rec *nf)
{
    push(K_NET);
    net_rec *n = REC_NEW(net_rec);
    cur_net = n;
    visit_def_or_array(ne_ptr(nf, 0));
    n->joined = visit_joined(ne_ptr(nf, 1));
    FOR_TEXT_ORDER(ne_ptr(nf, 2), el) {
        if (ne_kind(el) == NK_PROPERTY) {
            visit_property(ne_ptr(el, EL_PTR));
        } else if (ne_kind(el) == NK_INSTANCE) {
            visit_instance(ne_ptr(el, EL_PTR));
            cur_net = n;
        }
    }
    // Runs after n->joined has been set, since it adds to that list, and before expansion, so that
    // the elements of a net array share the complete list of joins.
    merge_nested_nets(ne_ptr(nf, 2), n);
    cur_net = n;
    pop();
    if (top() == K_NETBUNDLE) {
        if (cur_net_bundle) {
            n->next = cur_net_bundle->nets;
            cur_net_bundle->nets = n;
        }
    } else if (top() == K_VIEW && cur_cell) {
        // Each element is a plain copy of n with its own rename and position, so all elements
        // point at the same joined and property lists. A change made through one element's lists
        // shows in the others.
        if (n->array) n = extract_bus_info(n);
        add_front(n, &cur_cell->nets);
    }
}

static void visit_net_bundle(ne_rec *nb)
{
    push(K_NETBUNDLE);
    net_bundle_rec *b = REC_NEW(net_bundle_rec);
    cur_net_bundle = b;
    visit_def_or_array(ne_ptr(nb, 0));
    FOR_TEXT_ORDER(ne_ptr(ne_ptr(nb, 1), 0), el) {
        visit_net(ne_ptr(el, EL_PTR));
        cur_net_bundle = b;
    }
    if (cur_cell) {
        b->next = cur_cell->net_bundles;
        cur_cell->net_bundles = b;
    }
    pop();
}

static void visit_cell_ref(ne_rec *cr)
{
    pelto_pump();
    push(K_CELLREF);
    visit_nameref(ne_ptr(ne_ptr(cr, 0), 0));
    // The library reference is optional; without it library_name is left as it was. It is visited
    // while K_CELLREF is still on the stack, because name_visitor expects both codes.
    ne_rec *lr = ne_ptr(cr, 1);
    if (lr) {
        push(K_LIBRARYREF);
        visit_nameref(ne_ptr(ne_ptr(lr, 0), 0));
        pop();
    }
    pop();
}

static void visit_view_ref(ne_rec *vr)
{
    push(K_VIEWREF);
    // The cell reference may be absent, in which case the instance gets no cell name from this
    // view reference. The name of the view itself is not recorded.
    if (ne_ptr(vr, 1)) visit_cell_ref(ne_ptr(vr, 1));
    pop();
}

// K_VIEWREF is still pushed by visit_view_ref for each entry, so the cell names reach the instance
// as they do for a single view reference; each one replaces the one before.
static void visit_view_list(ne_rec *vl)
{
    FOR_TEXT_ORDER(ne_ptr(vl, 0), el) {
        if (ne_kind(el) == NK_VIEWREF) visit_view_ref(ne_ptr(el, EL_PTR));
        else if (ne_kind(el) == NK_VIEWLIST) visit_view_list(ne_ptr(el, EL_PTR));
    }
}

static void visit_port_instance(ne_rec *pi)
{
    push(K_PORTINSTANCE);
    port_instance_rec *r = REC_NEW(port_instance_rec);
    cur_port_instance = r;
    // A port instance fills no port reference of a net.
    cur_port_ref = nullptr;
    ne_rec *ch = ne_ptr(pi, 0);
    if (ne_kind(ch) == NK_PORTREF) visit_port_ref(ne_ptr(ch, CH_PTR));
    else visit_ref_or_member(ne_ptr(ch, CH_PTR));
    FOR_TEXT_ORDER(ne_ptr(pi, 1), el)
        if (ne_kind(el) == NK_PROPERTY) visit_property(ne_ptr(el, EL_PTR));
    // Port instances are walked in text order and put in front, so the instance's list ends up in
    // reverse text order.
    if (cur_instance) {
        r->next = cur_instance->port_instances;
        cur_instance->port_instances = r;
    }
    cur_port_ref = nullptr;
    pop();
}

static void visit_instance(ne_rec *in)
{
    pelto_pump();
    push(K_INSTANCE);
    instance_rec *r = REC_NEW(instance_rec);
    cur_instance = r;
    visit_def_or_array(ne_ptr(in, 0));
    ne_rec *ch = ne_ptr(in, 1);
    if (ne_kind(ch) == NK_VIEWREF) visit_view_ref(ne_ptr(ch, CH_PTR));
    else if (ne_kind(ch) == NK_VIEWLIST) visit_view_list(ne_ptr(ch, CH_PTR));
    FOR_TEXT_ORDER(ne_ptr(in, 2), el) {
        // A parameterAssign does not describe the instance's connections,
        // and its value name must not rename the instance: it is not walked.
        if (ne_kind(el) == NK_PROPERTY) visit_property(ne_ptr(el, EL_PTR));
        else if (ne_kind(el) == NK_PORTINSTANCE) visit_port_instance(ne_ptr(el, EL_PTR));
        cur_instance = r;
    }
    // Expansion waits until properties and port instances are attached, as the elements are copies
    // of r. With the name U, size 4 and no rename, the elements get the renames U_3_, U_2_, U_1_
    // and U_0_, at positions 0 to 3.
    if (r->array) r = extract_bus_info(r);
    if (cur_cell) add_front(r, &cur_cell->instances);
    pop();
}

static void visit_view(ne_rec *v)
{
    push(K_VIEW);
    ne_rec *itf = ne_ptr(v, 2);
    // Head order is used because ports are put at the front of the cell's list, which brings them
    // back to text order. The instances and nets of the contents below are handled the same way.
    FOR_HEAD_ORDER(ne_ptr(itf, 0), el) {
        ne_rec *item = ne_ptr(el, EL_PTR);
        switch (ne_kind(el)) {
        case NK_PORT: visit_port(item); break;
        case NK_PORTBUNDLE: visit_port_bundle(item); break;
        case NK_PROPERTY: visit_property(item); break;
        // Joins of the interface attach to nothing; they are not walked, so
        // they cannot disturb the port reference being filled elsewhere.
        default: break;
        }
    }
    FOR_TEXT_ORDER(ne_ptr(v, 3), el) {
        ne_rec *item = ne_ptr(el, EL_PTR);
        if (ne_kind(el) == NK_CONTENTS) {
            FOR_HEAD_ORDER(ne_ptr(item, 0), ci) {
                pelto_pump();
                ne_rec *c = ne_ptr(ci, EL_PTR);
                switch (ne_kind(ci)) {
                case NK_INSTANCE: visit_instance(c); break;
                case NK_NET: visit_net(c); break;
                case NK_NETBUNDLE: visit_net_bundle(c); break;
                default: break;
                }
            }
        } else if (ne_kind(el) == NK_PROPERTY) {
            visit_property(item);
        }
    }
    pop();
}

static void visit_cell(ne_rec *c)
{
    push(K_CELL);
    cell_rec *r = REC_NEW(cell_rec);
    cur_cell = r;
    visit_namedef(ne_ptr(ne_ptr(c, 0), 0));
    r->cell_type = ne_ptr(c, 1)[0].s;
    FOR_TEXT_ORDER(ne_ptr(c, 2), el) {
        if (ne_kind(el) == NK_VIEW) visit_view(ne_ptr(el, EL_PTR));
        else if (ne_kind(el) == NK_PROPERTY) visit_property(ne_ptr(el, EL_PTR));
        cur_cell = r;
    }
    if (cur_library) {
        // Cells are appended through last_cell, which keeps them in the order they are walked
        // without searching the list for its end.
        if (cur_library->last_cell) cur_library->last_cell->next = r;
        else cur_library->cells = r;
        cur_library->last_cell = r;
        cur_library->cell_count++;
    }
    pop();
}

// A library is walked in three steps, so that its cells can be walked as
// they are read: its name, each cell, its end.
static library_rec *open_library;
static int          open_library_external;

static void library_begin(ne_rec *name, int external)
{
    // K_LIBRARY stays on the stack across the separate calls until library_end pops it, so the
    // three functions must be called in the order begin, cells, end.
    push(K_LIBRARY);
    library_rec *r = REC_NEW(library_rec);
    cur_library = r;
    open_library = r;
    open_library_external = external;
    visit_namedef(ne_ptr(name, 0));
}

static void library_cell(ne_rec *c)
{
    visit_cell(c);
    cur_library = open_library;
}

static void library_end()
{
    library_rec *r = open_library;
    // The external flag reaches the record only here; while the cells are being walked it is held
    // in open_library_external.
    r->external = open_library_external;
    library_rec **tail = &result_libraries;
    while (*tail) tail = &(*tail)->next;
    *tail = r;
    open_library = nullptr;
    pop();
}

static void visit_library(ne_rec *l, int external)
{
    library_begin(ne_ptr(l, 0), external);
    FOR_TEXT_ORDER(ne_ptr(l, 3), el)
        if (ne_kind(el) == NK_CELL) library_cell(ne_ptr(el, EL_PTR));
    library_end();
}

static void visit_design(ne_rec *d)
{
    push(K_DESIGN);
    design_rec *r = REC_NEW(design_rec);
    cur_design = r;
    visit_namedef(ne_ptr(ne_ptr(d, 0), 0));
    visit_cell_ref(ne_ptr(d, 1));
    FOR_TEXT_ORDER(ne_ptr(d, 2), el)
        if (ne_kind(el) == NK_PROPERTY) visit_property(ne_ptr(el, EL_PTR));
    // Designs are put in front, so the last design of the text heads the list, while library_end
    // appends and keeps text order.
    r->next = result_designs;
    result_designs = r;
    pop();
}

static void walk_begin()
{
    // Everything static is reset, since a pointer left from an earlier walk would let a leaf
    // visitor write into that walk's records. The stack is emptied too, in case codes remain on
    // it.
    result_designs = nullptr;
    result_libraries = nullptr;
    cur_design = nullptr; cur_library = nullptr; cur_cell = nullptr; cur_instance = nullptr;
    cur_port = nullptr; cur_bundle = nullptr; cur_port_instance = nullptr; cur_net = nullptr;
    cur_net_bundle = nullptr; cur_property = nullptr; cur_array = nullptr; cur_member = nullptr;
    cur_joined = nullptr; cur_port_ref = nullptr;
    open_library = nullptr;
    while (ctx) pop();
}

design_lists walk_file(ne_rec *root)
{
    walk_begin();
    // A null root gives two empty lists.
    if (root) {
        push(K_EDIF);
        FOR_TEXT_ORDER(ne_ptr(root, 4), el) {
            ne_rec *item = ne_ptr(el, EL_PTR);
            switch (ne_kind(el)) {
            case NK_LIBRARY: visit_library(item, 0); break;
            case NK_EXTERNAL: visit_library(item, 1); break;
            case NK_DESIGN: visit_design(item); break;
            default: break;
            }
        }
        pop();
    }
    return design_lists{result_designs, result_libraries};
}

static void design_form(ne_rec *d) { visit_design(d); }

// The entries are set by position, so their order must follow the fields of edif_form_sink.
static const edif_form_sink walk_sink = {library_begin, library_cell, library_end, design_form};

// The walk's messages (an array name that gives no range) are kept back
// until the whole file has been read, so a file with a syntax error shows
// only the syntax error, as when the walk followed the parse. A fatal error
// of the walk (an array of an impossible size, memory exhausted) still ends
// the run where the walk meets it, before the rest of the file is read: a
// syntax error after that place is then not reported.
design_lists walk_file_forms(char *text, size_t length)
{
    walk_begin();
    // The parser calls the sink functions from inside edif_parse_forms, so K_EDIF must be on the
    // stack before it starts, just as walk_file has it below its forms.
    push(K_EDIF);
    pelto_log_hold();
    edif_parse_forms(text, length, &walk_sink);
    pelto_log_release();
    pop();
    return design_lists{result_designs, result_libraries};
}
