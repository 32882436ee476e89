// VPI handles: how kernel objects are typed, vpi_handle by its relation
// table, vpi_handle_by_name, vpi_iterate and vpi_scan, comparison and
// freeing, and the stubs of the multi-index routines.
#include "kernel/foreign/vpi_untraced.h"
#include "kernel/foreign/vpi_internal.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/fail_guard.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/base/type_desc.h"

// ---------------------------------------------------------------------------
// Sets of type codes, written as lists of codes and ranges ("2-5,9,*").

void vpi_type_set_parse(const char *list, vpi_type_set *s)
{
    // Clearing first makes a null or empty list an empty set, and lets a set be parsed again over
    // its old contents.
    memset(s, 0, sizeof *s);
    // For "2-5,9", strtol reads 2 and stops at the dash, the second call reads 5, and entries 2 to
    // 5 are set; the comma is skipped and 9 is read as a range of one. The lists consist of
    // numbers, dashes, commas and stars, the characters this loop moves past.
    for (const char *p = list; p && *p;) {
        if (*p == '*') {
            // Star stands for codes 1 to 128. Entry 0 stays clear, so code 0, which means no type,
            // belongs to no set.
            memset(s->in + 1, 1, 128);
            p++;
        } else {
            char *end;
            long a = strtol(p, &end, 10);
            // A single code is treated as a range whose ends are equal, so the loop below serves
            // both forms.
            long b = a;
            if (*end == '-')
                b = strtol(end + 1, &end, 10);
            // The limits keep writes within entries 1 to 128 even when a list names a code outside
            // them.
            for (long i = a; i <= b && i <= 128; i++)
                if (i > 0)
                    s->in[i] = 1;
            p = end;
        }
        if (*p == ',')
            p++;
    }
}

// One row answers for one requested type. The first list holds the reference types it is served
// for, the second those that get a "not implemented" error; a reference type in neither list is an
// invalid use. The strings are the form to edit, and the two sets are filled from them at run
// time, which is why the tables are not const.
struct relation_row {
    int type;
    const char *result;
    const char *not_implemented;
    vpi_type_set result_set, ni_set;
};

// Has to run over a table before its sets are read: until then they are empty and every reference
// type would be refused. ready() sees to that.
static void parse_rows(relation_row *rows, int count)
{
    for (int i = 0; i < count; i++) {
        vpi_type_set_parse(rows[i].result, &rows[i].result_set);
        vpi_type_set_parse(rows[i].not_implemented, &rows[i].ni_set);
    }
}

// A null result means the requested type is not known to this table at all, which the callers
// report differently from a known type used with a wrong reference.
static const relation_row *find_row(const relation_row *rows, int count, int type)
{
    for (int i = 0; i < count; i++)
        if (rows[i].type == type)
            return &rows[i];
    return nullptr;
}

// ---------------------------------------------------------------------------
// Types of kernel objects.

int vpi_object_type(hier_rec *node, int *subtype)
{
    // A subtype left at 0 means none was chosen; the end of the method then puts the type itself
    // in its place, so a register gets vpiReg for both.
    int s = 0, t = 0;
    // No node is typed as a null operation, the same pair that argument_handle gives to an empty
    // argument.
    if (!node) {
        *subtype = vpiNullOp;
        return vpiOperation;
    }
    // The full type is the finer code and is tried first, because it tells apart net types, gates
    // and module variants. The coarser kind decides in the switch below when no full type matched,
    // so a new full type needs its branch only if its kind would give the wrong answer.
    int full = hier_full_type(node);
    int kind = hier_node_kind(node);
    // Indexed by the full type less 260, in the kernel's order and not that of the VPI codes: 260
    // gives vpiWire, 267 gives vpiTri1 and 269 gives vpiSupply0. The eleven entries match the
    // range 260 to 270 tested below, and both have to change together.
    static const int net_types[] = {vpiWire, vpiWand, vpiWor, vpiTri, vpiTriAnd, vpiTriOr,
                                    vpiTri0, vpiTri1, vpiTriReg, vpiSupply0, vpiSupply1};
    if (full == 224 || full == 226 || full == 228) {
        t = vpiModule;
        s = full == 224 ? 7 : full == 228 ? 8 : 32;
    } else if (full >= 260 && full <= 270) {
        t = vpiNet;
        s = net_types[full - 260];
    } else if (full >= 144 && full <= 166 && full % 2 == 0) {
        t = vpiGate;
        // Full types go up in steps of two while the VPI codes go up by one: 144 gives vpiAndPrim,
        // 146 the next code, vpiNandPrim, and 166 gives vpiAndPrim + 11, vpiNotif1Prim. Odd values
        // were refused above, as halving would map them onto a neighbour.
        s = vpiAndPrim + (full - 144) / 2;
    } else if (full >= 168 && full <= 190 && full % 2 == 0) {
        t = vpiSwitch;
        // The same steps for switches: 168 gives vpiNmosPrim and 190 gives vpiNmosPrim + 11,
        // vpiTranif1Prim.
        s = vpiNmosPrim + (full - 168) / 2;
    } else if (full == 192 || full == 194) {
        t = vpiGate;
        s = full == 192 ? vpiPullupPrim : vpiPulldownPrim;
    } else if (full == 140 || full == 142) {
        t = vpiUdp;
        s = full == 140 ? vpiCombPrim : vpiSeqPrim;
    } else if (full == 200 || full == 202 || full == 204 || full == 220) {
        t = vpiParameter;
    } else if (full == 250 || full == 254 || full == 256 || full == 258 || full == 402 || full == 404 ||
               full == 406 || full == 407) {
        t = vpiPort;
    } else if (full == 214 || full == 252) {
        t = vpiPortBit;
    } else if (full >= 366 && full <= 377) {
        t = vpiTchk;
    } else if (full == 230) {
        t = vpiModPath;
    } else if (full == 236) {
        t = vpiInterModPath;
    } else if (full == 304) {
        // A net whose full type tells no net type: its subtype becomes vpiNet.
        t = vpiNet;
    } else {
        switch (kind) {
        case 20: t = vpiModule; s = 32; break;
        case 25: t = vpiNet; break;
        case 30: t = vpiReg; break;
        case 38: t = vpiMemory; break;
        case 39: t = vpiMemoryWord; break;
        case 35: t = vpiPort; break;
        case 214: t = vpiPortBit; break;
        case 216: t = vpiNetBit; break;
        case 218: t = vpiRegBit; break;
        case 220: t = vpiParameter; break;
        case 222: t = vpiSpecParam; break;
        case 208: t = vpiTchk; break;
        case 210: t = vpiPrimTerm; break;
        case 230: t = vpiModPath; break;
        case 236: t = vpiInterModPath; break;
        case 280: t = vpiNamedEvent; break;
        case 281: t = vpiIntegerVar; break;
        case 282: t = vpiRealVar; break;
        case 283: t = vpiTimeVar; break;
        case 420: case 422: case 424: case 426: t = vpiPathTerm; break;
        case 428: t = vpiTchkTerm; break;
        case 502: t = vpiPartSelect; break;
        case 504: t = vpiTask; break;
        case 506: t = vpiFunction; break;
        case 560: t = vpiNamedBegin; break;
        case 564: t = vpiNamedFork; break;
        case 600: t = vpiConstant; break;
        // From here on the types lie above 128, outside the standard codes. The type sets cannot
        // hold them, so vpi_handle and vpi_iterate refuse such references, and their names print
        // as "<UNKNOWN>". They can still be found by vpi_handle_by_name and by an iteration for
        // vpiInternalScope.
        case 1010: t = 1020; s = full >= 1011 && full <= 1015 ? full : 0; break;
        case 1020: t = 1030; break;
        case 1030: t = 1070; break;
        case 1040: t = 1090; break;
        case 1050: t = 1040; break;
        case 1060: t = 1120; break;
        case 1070: t = 1100; break;
        case 1080: t = 1060; break;
        case 1090: t = 1050; break;
        case 1100: t = 1110; break;
        case 1110: t = 1130; break;
        case 1120: t = 1080; break;
        case 1130: t = 1010; break;
        // Type 0 tells the caller that the node has no VPI type; vpi_handle_by_name turns it into
        // an error.
        default: t = 0; break;
        }
    }
    *subtype = s ? s : t;
    return t;
}

// When this holds, the pointer is a net object passed as a node, and its name, line and type have
// to be read through vl_net_object. In all other cases it is a real node, even with raw set.
static int raw_net(const hier_rec *node, int raw) { return raw && node && hier_node_kind(node) == accNet; }

const type_desc *vpi_node_type(hier_rec *node, int raw)
{
    // Nodes that carry no value, scopes for example, have no type, so callers have to test for
    // null before asking for bounds or width.
    if (!node || !hier_is_value_node(node))
        return nullptr;
    if (raw_net(node, raw))
        return reinterpret_cast<vl_net_object *>(node)->type;
    return QvTdOf(node);
}

const char *vpi_node_name(const hier_rec *node, int raw)
{
    if (!node || !node->desc)
        return nullptr;
    if (raw_net(node, raw))
        return reinterpret_cast<const vl_net_object *>(node)->decl->name;
    return node->desc->name;
}

int vpi_node_line(const hier_rec *node, int raw)
{
    if (!node || !node->desc)
        return 0;
    if (raw_net(node, raw))
        return (int)reinterpret_cast<const vl_net_object *>(node)->decl->line;
    return (int)node->desc->line;
}

static const char *verilog_path(const hier_rec *node)
{
    // The path may start with the separator; the result points past it into the string
    // hier_full_path returned, so it is not a block of its own and must not be freed.
    const char *p = hier_full_path(node, ".", 1);
    while (*p == '.')
        p++;
    return p;
}

const char *vpi_node_full_name(hier_rec *node, int raw)
{
    if (!raw_net(node, raw))
        return verilog_path(node);
    // One buffer is kept and reused for raw nets, so a name returned here holds until the next
    // such call; a caller that needs it longer copies it.
    static char *buffer;
    static size_t size;
    const vl_net_object *o = reinterpret_cast<const vl_net_object *>(node);
    const char *scope = o->scope ? verilog_path(static_cast<const hier_rec *>(o->scope)) : "";
    const char *name = o->decl->name ? o->decl->name : "";
    // The 2 is for the dot and the terminator: scope "top.u1" and name "w" need 6 + 1 + 2 = 9
    // bytes for "top.u1.w". With an empty scope the dot is left out and one byte stays unused.
    size_t need = strlen(scope) + strlen(name) + 2;
    if (need > size) {
        char *p = static_cast<char *>(realloc(buffer, need));
        // A failed realloc leaves the old buffer and size valid, so they are kept and the caller
        // gets the bare declared name instead of a path.
        if (!p)
            return name;
        buffer = p;
        size = need;
    }
    snprintf(buffer, size, "%s%s%s", scope, *scope ? "." : "", name);
    return buffer;
}

void *vpi_value_object(hier_rec *node, int raw)
{
    // A net's node is not what its value is held in, so it is exchanged for its net object. With
    // raw set the pointer is that object already, and nodes of other kinds serve as they are.
    if (!raw && node && hier_node_kind(node) == accNet)
        return vl_net_node_object(node);
    return node;
}

vpi_object_rec *vpi_reg_bit_handle(hier_rec *reg, int index)
{
    vpi_object_rec *h = vpi_new_handle(vpiRegBit, vpiRegBit, reg, VPI_OBJ_REG_BIT);
    // The position is the declared index, not an offset from an end: for a register declared
    // [7:4], its lowest bit has position 4. The method does not check it against the bounds; its
    // callers do so with within().
    h->position = index;
    return h;
}

// Whether an index lies within a vector type's bounds.
static int within(const type_desc *t, long index)
{
    // Bounds can run either way: 5 lies within [7:0] and within [0:7]. Both bounds are included.
    long a = td_left(t), b = td_right(t);
    return a <= b ? index >= a && index <= b : index >= b && index <= a;
}

static vpi_object_rec *handle_of_node(hier_rec *node)
{
    int sub;
    int t = vpi_object_type(node, &sub);
    return vpi_new_handle(t, sub, node, VPI_OBJ_HIER);
}

static hier_rec *node_of(const vpi_object_rec *h)
{
    // Other kinds of handle keep something else in the object field, so the kind has to be tested
    // before the cast. A null result stands for a null handle as well as for one that is no
    // hierarchy node, such as an argument or a register bit.
    return h && h->object_kind == VPI_OBJ_HIER ? static_cast<hier_rec *>(h->object) : nullptr;
}

systf_instance_rec *vpi_handle_instance(const vpi_object_rec *h)
{
    return h && h->object_kind == VPI_OBJ_INSTANCE ? static_cast<systf_instance_rec *>(h->object) : nullptr;
}

// An argument handle is of type vpiArgument but has to act as the thing passed, so relations and
// iterations look up their rows by this type. The handle must not be null.
int vpi_effective_type(const vpi_object_rec *h) { return h->type == vpiArgument ? h->arg_type : h->type; }

// Function, module, named begin, named fork and task.
static int is_scope_type(int t) { return t == 20 || t == 32 || t == 33 || t == 35 || t == 59; }

// The call handle of an instance: a function call when its kind is one of
// the functions'.
static vpi_object_rec *call_handle(systf_instance_rec *inst)
{
    // The full type is in the upper 16 bits of the word. The definition is asked as well, for
    // calls whose code is not in the list, and it may be null.
    int full = (int)(inst->desc->type_word >> 16);
    int func = full == 506 || full == 516 || full == 518 || full == 522 || full == 524 ||
               (inst->def && inst->def->kind == SYSTF_FUNCTION);
    int t = func ? vpiSysFuncCall : vpiSysTaskCall;
    return vpi_new_handle(t, t, inst, VPI_OBJ_INSTANCE);
}

// ---------------------------------------------------------------------------
// vpi_handle.

static relation_row handle_rows[] = {
    {31, "43", "", {}, {}},
    {32, "20,25,29,31-36,41,44,47,48,54,59,63", "1,8,10,21,24,28,40,55,61,65,109,111,112,117,118", {}, {}},
    {76, "44,45", "", {}, {}},
    {80, "44,45", "", {}, {}},
    {78, "30,37,49", "21,32,55,65,68,106", {}, {}},
    {79, "29,30,36,41,48", "20,25,28,42,47,63,111,112,115,117,118", {}, {}},
    {83, "29,30,36,41,48", "20,25,28,42,47,63,111,112,115,117,118", {}, {}},
    {81, "30,37,45,49", "42,68,105,106,110,114,116,128", {}, {}},
    {84, "2-5,9,11-20,22,23,25,29,32-35,38,41,47,48,50,51,56,57,59,60,63,69,70,110", "", {}, {}},
    {101, "27", "", {}, {}},
    {11, "", "1,3,24", {}, {}},
    {52, "", "1,3,24", {}, {}},
    {13, "", "1,3,24,52", {}, {}},
    {20, "", "19", {}, {}},
    {21, "", "*", {}, {}},
    {55, "", "*", {}, {}},
    {65, "", "*", {}, {}},
    {112, "", "*", {}, {}},
    {24, "", "66", {}, {}},
    {34, "", "14", {}, {}},
    {43, "", "48,49", {}, {}},
    {62, "", "48,49", {}, {}},
    {59, "", "60", {}, {}},
    {61, "", "62", {}, {}},
    {66, "", "24,28,58,65", {}, {}},
    {67, "", "56,57", {}, {}},
    {71, "", "5,13,15,22,23,31,51,62,69,70", {}, {}},
    {72, "", "8,11,21,31,36,55,61,65,111,117,118,128", {}, {}},
    {73, "", "23", {}, {}},
    {74, "", "15", {}, {}},
    {75, "", "15", {}, {}},
    {77, "", "2,3,8,9,10,16,40,50,128", {}, {}},
    {82, "", "2,3,8,10,16,40,128", {}, {}},
    {86, "", "61", {}, {}},
    {87, "", "61", {}, {}},
    {88, "", "61", {}, {}},
    {99, "", "2-5,9,11-19,22,23,33,35,38,50,51,56,57,60,69,70", {}, {}},
    {102, "", "12,28,41,43,46,48,52,54,62,111,112,117,118", {}, {}},
    {103, "", "46", {}, {}},
    {104, "", "1,6,11,13,15,17,20,22,24,51,59,69,70,110", {}, {}},
    {109, "", "108", {}, {}},
    {110, "", "25,34,41,47,48,49,63", {}, {}},
    {113, "", "21,55,65", {}, {}},
    {120, "", "109", {}, {}},
    {124, "", "109", {}, {}},
    {126, "", "36,37", {}, {}},
    {127, "", "28", {}, {}},
};
static const int handle_row_count = sizeof handle_rows / sizeof handle_rows[0];

// Set once both tables are parsed. vpi_handle and vpi_iterate call ready() before they look at a
// row, so the one that runs first does the work for both.
static int tables_ready;
static void iterate_rows_parse(void);
static void ready(void)
{
    if (tables_ready)
        return;
    parse_rows(handle_rows, handle_row_count);
    iterate_rows_parse();
    tables_ready = 1;
}

// A relation or iteration the tables accept for a reference whose kernel
// object cannot give it (a handle of another kind than the table's row
// expects): nothing is found.
static vpi_object_rec *relation_none(int type, int rtype)
{
    vpi_SetError(vpiWarning, "Cannot find an object of type %s for the specifed %s object.", vpi_type_name(type),
                 vpi_type_name(rtype));
    return nullptr;
}
static vpi_object_rec *iteration_none(int type, int rtype)
{
    vpi_SetError(vpiInternal, "Scanning not implemented for %s iterators on %s objects.", vpi_type_name(type),
                 vpi_type_name(rtype));
    return nullptr;
}

// The enclosing node: nets made outside the child lists keep their scope
// in their net object.
static hier_rec *parent_of(hier_rec *node)
{
    if (!node)
        return nullptr;
    // The hierarchy's own parent has precedence; the scope kept in the net object is asked only
    // when there is none, and it can be null too.
    if (hier_rec *p = hier_parent(node))
        return p;
    if (hier_node_kind(node) == accNet)
        if (vl_net_object *o = vl_net_node_object(node))
            return static_cast<hier_rec *>(o->scope);
    return nullptr;
}

static vpi_object_rec *module_of(hier_rec *node)
{
    // The search starts above the node, so asking a module for its module gives the enclosing one.
    // Only the first step needs parent_of, since what it adds is for nets, and a net is not the
    // parent in this walk. A null node gives null.
    for (hier_rec *p = parent_of(node); p; p = hier_parent(p)) {
        int sub;
        if (vpi_object_type(p, &sub) == vpiModule)
            return handle_of_node(p);
    }
    return nullptr;
}

static vpi_object_rec *relation(int type, vpi_object_rec *ref, int rtype)
{
    // Path terms and access handles have their own routines, which are asked first because node_of
    // finds no node in such handles. The handled flag decides, not the result: a null with the
    // flag set is a final answer, whose error must not be replaced by a second one from below.
    int handled;
    vpi_object_rec *path = vpi_path_relation(type, ref, &handled);
    if (handled)
        return path;
    vpi_object_rec *acc = vpi_acc_relation(type, ref, &handled);
    if (handled)
        return acc;
    hier_rec *node = node_of(ref);
    switch (type) {
    case vpiModule:
        if (vpi_object_rec *m = module_of(node))
            return m;
        break;
    case vpiScope: {
        // Covers calls and their arguments alike, since both hold the instance: the scope of an
        // argument is the region of its call, whatever was passed.
        if (ref->object_kind == VPI_OBJ_INSTANCE) {
            systf_instance_rec *inst = vpi_handle_instance(ref);
            if (inst && inst->region)
                return handle_of_node(inst->region);
            break;
        }
        // A reference that is a scope is its own scope, returned as a new handle. This differs
        // from vpiModule, which looks above the node.
        if (is_scope_type(rtype))
            return handle_of_node(node);
        for (hier_rec *p = parent_of(node); p; p = hier_parent(p)) {
            int sub;
            if (is_scope_type(vpi_object_type(p, &sub)))
                return handle_of_node(p);
        }
        break;
    }
    case vpiLeftRange: case vpiRightRange: {
        // A bound of a register, net or parameter vector, of a memory's
        // range or of a memory word's (the word's handle is the access
        // routines').
        const type_desc *t = nullptr;
        // The type comes from the node, except for a memory word, whose handle holds no node. An
        // argument handle holds none either, so a register passed as an argument ends in
        // relation_none below although the table accepts its type.
        if (node && (rtype == vpiReg || rtype == vpiNet || rtype == vpiParameter || rtype == vpiMemory))
            t = vpi_node_type(node, 0);
        else if (rtype == vpiMemoryWord)
            t = vpi_acc_word_type(ref);
        if (!node && !t && rtype != vpiMemoryWord)
            return relation_none(type, rtype);
        // A memory's own type gives its word range, so the bounds are taken without the vector
        // test that the other types go through.
        if (rtype == vpiMemory && t) {
            vpi_object_rec *c = vpi_new_handle(vpiConstant, type, node, VPI_OBJ_RANGE_CONST);
            c->position = type == vpiLeftRange ? td_left(t) : td_right(t);
            return c;
        }
        if (!t || !td_vector_flag(t)) {
            vpi_SetError(vpiError, "Cannot get a %s handle for a non-vector %s.", vpi_type_name(type),
                         vpi_type_name(rtype));
            return nullptr;
        }
        vpi_object_rec *c = vpi_new_handle(vpiConstant, type, node, VPI_OBJ_RANGE_CONST);
        // The bound is kept in the handle's position: for a register [7:0] a vpiLeftRange constant
        // holds 7 and a vpiRightRange one holds 0. The subtype tells the two apart. For a memory
        // word the object is null and the constant stands by its position alone.
        c->position = type == vpiLeftRange ? td_left(t) : td_right(t);
        return c;
    }
    case vpiIndex:
        // The index of a register bit is the declared index its handle already holds.
        if (ref->object_kind == VPI_OBJ_REG_BIT) {
            vpi_object_rec *c = vpi_new_handle(vpiConstant, vpiIndex, ref->object, VPI_OBJ_RANGE_CONST);
            c->position = ref->position;
            return c;
        }
        return relation_none(type, rtype);
    case vpiParent:
        if (ref->object_kind == VPI_OBJ_REG_BIT)
            return handle_of_node(static_cast<hier_rec *>(ref->object));
        vpi_SetError(vpiInternal, "Unable to find a parent for a %s.", vpi_type_name(rtype));
        return nullptr;
    case vpiUse:
        // An iterator's reference is given out as a new record, because the iterator's own is
        // freed with it when the scan ends. An iterator over the top modules has no reference and
        // falls to the warning at the end.
        if (ref->reference) {
            vpi_object_rec *h = vpi_new_handle(0, 0, nullptr, 0);
            *h = *ref->reference;
            return h;
        }
        break;
    default:
        return relation_none(type, rtype);
    }
    // Reached by the cases that broke out of the switch: the relation is valid for this type but
    // the object has nothing to give.
    vpi_SetError(vpiWarning, "Cannot find an object of type %s for the specifed %s object.", vpi_type_name(type),
                 vpi_type_name(rtype));
    return nullptr;
}

// ---------------------------------------------------------------------------
// Iteration.

static relation_row iterate_rows[] = {
    {29, "20,32,33,35,59", "", {}, {}},
    {30, "29", "", {}, {}},
    {31, "32", "", {}, {}},
    {32, "32", "112", {}, {}},
    {36, "32", "", {}, {}},
    {41, "20,32,33,35,59", "", {}, {}},
    {44, "32", "", {}, {}},
    {48, "20,32,33,35,59", "", {}, {}},
    {89, "19,56,57,60", "", {}, {}},
    {90, "36,44,48", "114,116", {}, {}},
    {92, "20,32,33,35,59", "", {}, {}},
    {95, "31", "", {}, {}},
    {96, "31", "", {}, {}},
    {100, "20,32,33,35,59", "", {}, {}},
    {6, "", "5", {}, {}},
    {8, "", "32,36,37,48,49", {}, {}},
    {10, "", "32", {}, {}},
    {54, "", "32", {}, {}},
    {61, "", "32", {}, {}},
    {99, "", "32", {}, {}},
    {112, "", "32", {}, {}},
    {113, "", "32", {}, {}},
    {28, "", "20,32,59,66", {}, {}},
    {34, "", "20,32,33,35,59", {}, {}},
    {40, "", "32,112", {}, {}},
    {43, "", "36,37", {}, {}},
    {62, "", "36,37", {}, {}},
    {122, "", "36,37", {}, {}},
    {123, "", "36,37", {}, {}},
    {46, "", "21,36,37,48,49,55,65", {}, {}},
    {50, "", "110", {}, {}},
    {58, "", "66", {}, {}},
    {68, "", "25,63", {}, {}},
    {91, "", "36,37,48,49,108", {}, {}},
    {93, "", "36,37,48,49,108", {}, {}},
    {94, "", "31", {}, {}},
    {97, "", "39", {}, {}},
    {98, "", "25,36,37,47,48,49,63", {}, {}},
    {101, "", "25,30,36,37,41,47,48,49,54,63,68,106", {}, {}},
    {102, "", "6,61", {}, {}},
    {103, "", "32,111,117,118", {}, {}},
    {104, "", "4,18,33,35", {}, {}},
    {105, "", "1-5,9,11-25,29,31-33,35,36,38-40,43,44,46-48,50,51,54-57,59-61,63,65,69,70", {}, {}},
    {107, "", "2-5,7,9,11-19,22,23,25,30,33,35-39,41,42,46-51,54,56,57,60,63,64,68-70,106", {}, {}},
    {114, "", "36", {}, {}},
    {115, "", "25,36,37,47,48,49,63", {}, {}},
    {116, "", "48", {}, {}},
    {125, "", "25,26,36,37,47,48,49,63", {}, {}},
    {128, "", "8", {}, {}},
};
static const int iterate_row_count = sizeof iterate_rows / sizeof iterate_rows[0];
static void iterate_rows_parse(void) { parse_rows(iterate_rows, iterate_row_count); }

// The types that do need a reference. It chooses between two messages when none is given: "cannot
// be NULL" for these types, "Cannot iterate" for the rest. vpi_iterate fills it just before
// reading it.
static vpi_type_set null_ref_needed;

// Whether a node is a child the iteration of a type walks.
static int child_matches(int type, hier_rec *c)
{
    // Most types are told by kind; a module path is told by its full type. Internal scopes are
    // judged by their VPI type, so that the types above 128 are found too, which the kind numbers
    // here would not show. Types not listed match nothing.
    int k = hier_node_kind(c), f = hier_full_type(c);
    switch (type) {
    case vpiMemory: return k == 38;
    case vpiModPath: return f == 230;
    case vpiModule: return k == 20;
    case vpiNet: return k == 25;
    case vpiParameter: return k == 220;
    case vpiPort: return k == 35;
    case vpiReg: return k == 30;
    case vpiInternalScope: {
        int sub;
        int t = vpi_object_type(c, &sub);
        return is_scope_type(t) || t > 128;
    }
    case vpiVariables: return k == 281 || k == 282 || k == 283;
    default: return 0;
    }
}

static hier_rec *next_child(int type, hier_rec *scope, hier_rec *prev)
{
    // Goes on from the child after prev, or from the first when prev is null. So one method serves
    // both as the test that an iteration has something to give and as its step.
    for (hier_rec *c = hier_next_child(scope, prev); c; c = hier_next_child(scope, c))
        if (child_matches(type, c))
            return c;
    return nullptr;
}

static vpi_object_rec *new_iterator(int type, vpi_object_rec *ref)
{
    vpi_object_rec *it = vpi_new_handle(vpiIterator, vpiIterator, nullptr, VPI_OBJ_ITERATOR);
    it->iter_type = type;
    if (ref) {
        // The iterator keeps its own copy of the reference, so the caller may free the handle
        // passed in before the scan is over. The copy's flags are cleared because it does not own
        // a handle wrapped by the original. A null reference is left null and means the top of the
        // hierarchy.
        it->reference = vpi_new_handle(0, 0, nullptr, 0);
        *it->reference = *ref;
        it->reference->flags = 0;
    }
    return it;
}

static vpi_object_rec *iterate(int type, vpi_object_rec *ref, int rtype)
{
    // The path and access routines come first for the same reason as in relation(), and here too
    // the flag and not the result decides.
    int handled;
    vpi_object_rec *terms = vpi_path_iteration(type, ref, &handled);
    if (handled)
        return terms;
    vpi_object_rec *acc = vpi_acc_iteration(type, ref, &handled);
    if (handled)
        return acc;
    hier_rec *node = node_of(ref);
    switch (type) {
    case vpiBit:
        if (rtype == vpiReg && node) {
            const type_desc *t = vpi_node_type(node, 0);
            if (!t || !td_vector_flag(t)) {
                vpi_SetError(vpiWarning, "Cannot iterate for %s on a scalar register.", vpi_type_name(type));
                return nullptr;
            }
            vpi_object_rec *it = new_iterator(type, ref);
            // The position is the next bit to give out, so it starts at the left bound: 7 for
            // [7:0], 0 for [0:7].
            it->position = td_left(t);
            return it;
        }
        return iteration_none(type, rtype);
    case vpiArgument: {
        systf_instance_rec *inst = vpi_handle_instance(ref);
        // A call without arguments gives null with no error recorded, so the caller sees an empty
        // iteration and not a failure.
        if (!inst || inst->arg_count < 1)
            return nullptr;
        return new_iterator(type, ref);
    }
    case vpiMemory: case vpiModPath: case vpiModule: case vpiNet: case vpiParameter: case vpiPort: case vpiReg:
    case vpiInternalScope: case vpiVariables:
        // An iterator is made only if its first scan will find something; the caller gets null
        // otherwise. The child found here is dropped: the iterator's current object stays null,
        // and the first vpi_scan finds it again.
        if (!node || !next_child(type, node, nullptr))
            return nullptr;
        return new_iterator(type, ref);
    default:
        return iteration_none(type, rtype);
    }
}

// An argument handle: its own type from its object or expression kind,
// then adjusted by its tf type.
static vpi_object_rec *argument_handle(systf_instance_rec *inst, int n)
{
    // Arguments are numbered from 1 and the array is indexed by that number directly, so n = 1 is
    // the first argument.
    systf_arg_rec *a = &inst->args[n];
    int t = 0, s = 0;
    if (a->tf_type == TF_STRING) {
        t = 0;
    } else if (a->object && !a->code) {
        // A plain object, with no expression code, is typed like any other node, which also gives
        // the finer subtype, such as vpiWire for a wire. Without such an object the node type
        // below gives a type alone.
        t = vpi_object_type(static_cast<hier_rec *>(a->object), &s);
    } else {
        switch (a->node_type) {
        case TF_REG_NODE: t = vpiReg; break;
        case TF_INTEGER_NODE: t = vpiIntegerVar; break;
        case TF_TIME_NODE: t = vpiTimeVar; break;
        case TF_NETVECTOR_NODE: case TF_NETSCALAR_NODE: t = vpiNet; break;
        case TF_MEMORY_NODE: t = vpiMemory; break;
        case TF_REAL_NODE: t = vpiRealVar; break;
        default: break;
        }
        // An argument with code is an expression and not the object it mentions; the type is
        // cleared so that the next switch can choose one, vpiOperation for a read-only argument.
        if (a->code)
            t = 0;
    }
    // Done before the switch, so the cases that leave the type as it is already have a subtype,
    // and those that change it set both.
    if (!s)
        s = t;
    switch (a->tf_type) {
    case TF_NULLPARAM: t = vpiOperation; s = vpiNullOp; break;
    case TF_STRING: if (!t) { t = vpiConstant; s = vpiStringConst; } break;
    case TF_READONLY:
        // On a vector net: a bit expression is a net bit, an argument of
        // another type than the net's a part select of it.
        if (a->object && !a->code &&
            (a->node_type == TF_NETSCALAR_NODE || a->node_type == TF_NETVECTOR_NODE)) {
            const vl_net_object *o = static_cast<const vl_net_object *>(a->object);
            // On a net [7:0], an argument with a scalar node type becomes vpiNetBit, and one 4
            // bits wide becomes vpiPartSelect with subtype vpiNet. The whole net, with no select
            // type and the same width of 8, stays vpiNet. One-bit nets skip this, as they have
            // nothing to select from.
            if (o->type && td_width(o->type) > 1) {
                if (a->node_type == TF_NETSCALAR_NODE) {
                    t = s = vpiNetBit;
                } else if (a->select_type || (a->type && td_width(a->type) != td_width(o->type))) {
                    t = vpiPartSelect;
                    s = vpiNet;
                }
            }
        }
        // A read-only argument with no type so far is an operation if it has code and a constant
        // if not.
        if (!t) {
            t = a->code ? vpiOperation : vpiConstant;
            s = t;
        }
        break;
    case TF_READWRITE: if (!t) t = s = vpiReg; break;
    // The base object's type is read before it is overwritten: a bit of a net becomes vpiNetBit, a
    // bit of anything else vpiRegBit.
    case TF_RWBITSELECT: t = s == vpiNet || t == vpiNet ? vpiNetBit : vpiRegBit; s = t; break;
    // The order counts: the base type moves to the subtype before the type is replaced. A part of
    // a register ends as type vpiPartSelect and subtype vpiReg.
    case TF_RWPARTSELECT: s = t; t = vpiPartSelect; break;
    case TF_RWMEMSELECT: t = s = vpiMemoryWord; break;
    case TF_READONLYREAL: if (!t) { t = vpiConstant; s = vpiRealConst; } break;
    case TF_READWRITEREAL: if (!t) t = s = vpiRealVar; break;
    default: break;
    }
    // The handle points at the call, not at what was passed; number, type and subtype are what set
    // one argument apart from another, and vpi_compare_objects compares all of them.
    vpi_object_rec *h = vpi_new_handle(vpiArgument, vpiArgument, inst, VPI_OBJ_INSTANCE);
    h->arg_number = n;
    h->arg_type = (uint16_t)t;
    h->arg_subtype = (uint16_t)s;
    return h;
}

// ---------------------------------------------------------------------------
// The routines.

extern "C" {
#pragma GCC visibility push(protected)

vpiHandle vpi_handle(PLI_INT32 type, vpiHandle reference)
{
    vpi_enter("vpi_handle");
    ready();
    vpi_object_rec *ref = reinterpret_cast<vpi_object_rec *>(reference);
    // Checked first, as the type is used to find names and rows, and 128 is the last code of both.
    if (type < 1 || type > 128) {
        vpi_SetError(vpiError, "Unknown type parameter (%d).", (int)type);
        return nullptr;
    }
    if (type == vpiSysTfCall) {
        if (ref) {
            vpi_SetError(vpiError, "Reference handle parameter must be NULL when type is vpiSysTfCall.");
            return nullptr;
        }
        // This request takes no reference and has no row, so it is answered before the table is
        // used. The instance being called has precedence over the current one.
        systf_instance_rec *inst = systf_state.calling ? systf_state.calling : systf_state.current;
        if (!inst) {
            vpi_SetError(vpiWarning, "Cannot find an object of type %s for the specifed %s object.",
                         vpi_type_name(type), "<UNKNOWN>");
            return nullptr;
        }
        return reinterpret_cast<vpiHandle>(call_handle(inst));
    }
    if (!ref) {
        if (type == vpiFrame)
            vpi_SetError(vpiError, "Getting a handle to the currently active frame has not been implemented.");
        else if (type == vpiActiveTimeFormat)
            vpi_SetError(vpiError, "Getting a handle to the active time format has not been implemented.");
        else
            vpi_SetError(vpiError, "Cannot specify a NULL reference handle with type %s.", vpi_type_name(type));
        return nullptr;
    }
    int rtype = vpi_effective_type(ref);
    const relation_row *row = find_row(handle_rows, handle_row_count, type);
    if (!row) {
        vpi_SetError(vpiError, "Unexpected or unsupported type parameter %s (%d).", vpi_type_name(type), (int)type);
        return nullptr;
    }
    // Types outside 1 to 128, such as 0 or 1020, become 0 because they would index past the sets.
    // The tests below treat 0 as an invalid use.
    int r = rtype >= 1 && rtype <= 128 ? rtype : 0;
    // The order sets the message: a pair listed as not implemented gets vpiInternal here, while a
    // pair in neither list gets vpiError below. A net asked for its module passes both, as row 32
    // lists 36 in its first set, and goes on to relation().
    if (r && row->ni_set.in[r]) {
        vpi_SetError(vpiInternal, "Finding object/method %s for a %s object has not been implemented.",
                     vpi_type_name(type), vpi_type_name(rtype));
        return nullptr;
    }
    if (!r || !row->result_set.in[r]) {
        vpi_SetError(vpiError, "Invalid use of object/method %s with a %s object.", vpi_type_name(type),
                     vpi_type_name(rtype));
        return nullptr;
    }
    return reinterpret_cast<vpiHandle>(relation(type, ref, rtype));
}

vpiHandle vpi_iterate(PLI_INT32 type, vpiHandle reference)
{
    vpi_enter("vpi_iterate");
    ready();
    vpi_object_rec *ref = reinterpret_cast<vpi_object_rec *>(reference);
    if (type < 1 || type > 128) {
        vpi_SetError(vpiError, "Invalid type parameter (%d).", (int)type);
        return nullptr;
    }
    if (!ref) {
        if (type == vpiModule) {
            // The top modules are the module children of the root region. The iterator made for
            // them has no reference, and vpi_scan takes that as the root region again.
            if (!root_region || !next_child(vpiModule, root_region, nullptr))
                return nullptr;
            return reinterpret_cast<vpiHandle>(new_iterator(type, nullptr));
        }
        // Types 64, 66 and 67 are refused with a reference as well, further down, where they get
        // another message. Type 107 with a reference goes through its row in the table.
        if (type == 64 || type == 66 || type == 67 || type == 107) {
            vpi_SetError(vpiInternal, "Finding objects of type %s has not been implemented.", vpi_type_name(type));
            return nullptr;
        }
        if (!null_ref_needed.in[1])
            vpi_type_set_parse("6,8,10,28-31,34,36,40,41,43,44,46,48,50,54,58,61,62,68,89-93,97-105,112-116,122,123,125,128",
                      &null_ref_needed);
        if (null_ref_needed.in[type])
            vpi_SetError(vpiError, "Reference handle parameter cannot be NULL when type is %s.", vpi_type_name(type));
        else
            vpi_SetError(vpiError, "Cannot iterate for type %s.", vpi_type_name(type));
        return nullptr;
    }
    if (type == 64 || type == 66 || type == 67) {
        vpi_SetError(vpiError, "Reference handle parameter must be NULL when type is %s.", vpi_type_name(type));
        return nullptr;
    }
    int rtype = vpi_effective_type(ref);
    const relation_row *row = find_row(iterate_rows, iterate_row_count, type);
    if (!row) {
        vpi_SetError(vpiError, "Cannot iterate for type %s.", vpi_type_name(type));
        return nullptr;
    }
    // As in vpi_handle, types the sets cannot hold become 0 and are refused.
    int r = rtype >= 1 && rtype <= 128 ? rtype : 0;
    if (r && row->ni_set.in[r]) {
        vpi_SetError(vpiInternal, "Finding objects of type %s from objects of type %s has not been implemented.",
                     vpi_type_name(type), vpi_type_name(rtype));
        return nullptr;
    }
    if (!r || !row->result_set.in[r]) {
        vpi_SetError(vpiError, "Cannot iterate for type %s with a %s object.", vpi_type_name(type),
                     vpi_type_name(rtype));
        return nullptr;
    }
    return reinterpret_cast<vpiHandle>(iterate(type, ref, rtype));
}

vpiHandle vpi_scan(vpiHandle iterator)
{
    vpi_enter("vpi_scan");
    vpi_object_rec *it = reinterpret_cast<vpi_object_rec *>(iterator);
    if (!it) {
        vpi_SetError(vpiError, "NULL iterator handle parameter.");
        return nullptr;
    }
    vpi_object_rec *result = nullptr;
    // The iterators of the access and path routines are recognised before the switch, since their
    // iteration types may be ones that the cases below handle in another way.
    if (vpi_acc_iterator(it))
        result = vpi_acc_scan(it);
    else if (vpi_path_iterator(it))
        result = vpi_path_scan(it);
    else
    switch (it->iter_type) {
    case vpiMemory: case vpiModPath: case vpiModule: case vpiNet: case vpiParameter: case vpiPort: case vpiReg:
    case vpiInternalScope: case vpiVariables: {
        hier_rec *scope = it->reference ? node_of(it->reference) : root_region;
        hier_rec *c = scope ? next_child(it->iter_type, scope, static_cast<hier_rec *>(it->current)) : nullptr;
        // The child given out becomes the point to go on from; the next call asks for the one
        // after it. The handle returned is separate, so the caller may free it between scans.
        it->current = c;
        if (c)
            result = handle_of_node(c);
        break;
    }
    case vpiBit: {
        // Register bits from the left bound towards the right.
        hier_rec *reg = node_of(it->reference);
        const type_desc *t = reg ? vpi_node_type(reg, 0) : nullptr;
        if (t && within(t, it->position)) {
            result = vpi_reg_bit_handle(reg, it->position);
            // For [7:0] the positions are 7, 6 and so on to 0; the next is -1, which within()
            // refuses, and the scan ends. For [0:7] the step is +1 and 8 ends it.
            it->position += td_left(t) <= td_right(t) ? 1 : -1;
        }
        break;
    }
    case vpiArgument: {
        systf_instance_rec *inst = vpi_handle_instance(it->reference);
        // Raised before use because the position starts at 0 and arguments at 1. With two
        // arguments the calls give 1 and 2, and the third finds 3 above the count and ends.
        it->position++;
        if (inst && it->position <= inst->arg_count)
            result = argument_handle(inst, it->position);
        break;
    }
    default:
        vpi_SetError(vpiInternal, "Scanning not implemented for iterators of type %s.",
                     vpi_type_name(it->iter_type));
        break;
    }
    // An iterator that has nothing more to give is freed here, so after a null result the caller
    // must neither scan nor free it again. One left before its end has to be freed by the caller.
    if (!result) {
        // vpi_free_object enters as a routine of its own, which clears the error level and changes
        // the routine's name. Both are put back, so an error recorded during this scan still
        // reaches the caller as one of vpi_scan.
        int level = vpi_error.level;
        vpi_free_object(iterator);
        vpi_error.level = level;
        vpi_error.routine = "vpi_scan";
    }
    return reinterpret_cast<vpiHandle>(result);
}

PLI_INT32 vpi_compare_objects(vpiHandle a, vpiHandle b)
{
    vpi_enter("vpi_compare_objects");
    vpi_object_rec *h1 = reinterpret_cast<vpi_object_rec *>(a), *h2 = reinterpret_cast<vpi_object_rec *>(b);
    if (!h1 || !h2) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return 0;
    }
    // Each request makes a new handle, so equal objects are told by what the handles hold and not
    // by their addresses. The cases below are for handles whose object field alone does not tell
    // which thing is meant.
    if (h1->type != h2->type || h1->subtype != h2->subtype || h1->flags != h2->flags)
        return 0;
    if (h1->type == vpiArgument)
        return h1->object == h2->object && h1->arg_number == h2->arg_number && h1->arg_type == h2->arg_type &&
               h1->arg_subtype == h2->arg_subtype;
    if (h1->object_kind == VPI_OBJ_REG_BIT)
        return h1->object == h2->object && h1->position == h2->position;
    // Each term handle has its own range record, so the widths are compared in place of the
    // pointers; no range counts as 0.
    if (h1->object_kind == VPI_OBJ_PATH_TERM)
        return h1->object == h2->object && h1->path == h2->path &&
               (h1->range ? td_width(h1->range) : 0) == (h2->range ? td_width(h2->range) : 0);
    if (h1->object_kind == VPI_OBJ_ACC && h1->type == vpiMemoryWord && h2->object_kind == VPI_OBJ_ACC) {
        // Words are made afresh for each handle: the same memory and index.
        const acc_memory_word_rec *w1 = static_cast<const acc_memory_word_rec *>(h1->object);
        const acc_memory_word_rec *w2 = static_cast<const acc_memory_word_rec *>(h2->object);
        return w1->memory == w2->memory && w1->index == w2->index;
    }
    return h1->object == h2->object;
}

PLI_INT32 vpi_free_object(vpiHandle object)
{
    vpi_enter("vpi_free_object");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return 0;
    }
    // What the handle owns goes first, while its fields can still be read, and the record itself
    // last. Kernel objects such as nodes and instances belong to the kernel and are left alone.
    if (h->flags & VPI_WRAPS_HANDLE)
        vpi_pool_free(h->object);
    // A memory word is made for its handle alone.
    if (h->object_kind == VPI_OBJ_ACC && h->type == vpiMemoryWord)
        acc_free_memory_word(h->object);
    if (h->type == vpiIterator && h->reference)
        vpi_pool_free(h->reference);
    if (h->object_kind == VPI_OBJ_PATH_TERM && h->range)
        vpi_pool_free(h->range);
    vpi_pool_free(h);
    return 1;
}

vpiHandle vpi_handle_by_index(vpiHandle object, PLI_INT32)
{
    vpi_enter("vpi_handle_by_index");
    // A null handle is the caller's error and is reported as such; any other gets the
    // not-implemented message. Both return null.
    if (!object)
        vpi_SetError(vpiError, "NULL object handle parameter.");
    else
        vpi_SetError(vpiInternal, "Function not implemented.");
    return nullptr;
}

vpiHandle vpi_handle_by_multi_index(vpiHandle, PLI_INT32, PLI_INT32 *)
{
    vpi_enter("vpi_handle_by_multi_index");
    vpi_SetError(vpiInternal, "Function not implemented.");
    return nullptr;
}

vpiHandle vpi_handle_multi(PLI_INT32, vpiHandle, vpiHandle, ...)
{
    vpi_enter("vpi_handle_multi");
    vpi_SetError(vpiInternal, "Function not implemented.");
    return nullptr;
}

#pragma GCC visibility pop
}

// ---------------------------------------------------------------------------
// Name lookup.

// The name buffer: 256 bytes to start, grown by 256.
static char *name_buffer;
// The buffer's capacity, 0 when there is none. name_put relies on the two agreeing.
static size_t name_size;

static void name_put(size_t at, char c)
{
    // Room is needed for the character and the terminator after it: in 256 bytes, place 254 still
    // fits, while place 255 makes the buffer 512. One step of 256 is enough because callers add
    // one place at a time. The buffer may move here, so pointers into it must not be kept across a
    // call.
    if (at + 1 >= name_size) {
        size_t grown = name_size + 256;
        char *p = static_cast<char *>(realloc(name_buffer, grown));
        if (!p)
            abort();
        name_buffer = p;
        name_size = grown;
    }
    // The terminator is written after each character, so the buffer is a complete string at any
    // point of the reading.
    name_buffer[at] = c;
    name_buffer[at + 1] = 0;
}

static int needs_escape(const char *text)
{
    // A simple Verilog name starts with a letter or underscore and goes on with letters, digits,
    // underscores and dollar signs: "a$1" needs no escape, "1a" and "a+b" do. An empty text counts
    // as needing one.
    if (!(isalpha((unsigned char)text[0]) || text[0] == '_'))
        return 1;
    for (const char *p = text; *p; p++)
        if (!(isalnum((unsigned char)*p) || *p == '_' || *p == '$'))
            return 1;
    return 0;
}

// Splits the next part of a name into the name buffer; returns the rest.
const char *vpi_name_lookup(const char *name, int vhdl)
{
    size_t n = 0;
    // Empties the buffer, so a part without characters gives "" and not the last part's text.
    name_put(0, 0);
    const char *p = name;
    if (*p == '\\') {
        p++;
        if (vhdl) {
            name_put(n++, '\\');
            while (*p) {
                if (*p == '\\' && p[1] == '\\') {
                    name_put(n++, '\\');
                    p += 2;
                    continue;
                }
                if (*p == '\\') {
                    name_put(n++, *p++);
                    break;
                }
                name_put(n++, *p++);
            }
        } else {
            // A Verilog escaped name runs to the first white space, so dots and brackets in it are
            // part of the name. The white space ends it and is dropped.
            while (*p && !isspace((unsigned char)*p))
                name_put(n++, *p++);
            while (*p && isspace((unsigned char)*p))
                p++;
            // The backslash is put back only where the name needs it, so that the text can match
            // the declared name: "\foo " becomes foo, while "\a+b " stays \a+b.
            if (needs_escape(name_buffer)) {
                size_t len = strlen(name_buffer);
                // Called for its check of the room: the shift below moves the text and its
                // terminator up by one and needs len + 2 bytes. The length is taken before this,
                // and the buffer read after it, since it may have moved.
                name_put(len, 0);
                memmove(name_buffer + 1, name_buffer, len + 1);
                name_buffer[0] = '\\';
            }
        }
    } else if (*p == '(' || *p == '[') {
        // A bracketed part is kept whole with its brackets: "[2].w" gives "[2]" and leaves "w".
        char close = *p == '(' ? ')' : ']';
        while (*p && *p != close)
            name_put(n++, *p++);
        if (*p)
            name_put(n++, *p++);
    } else {
        // A plain name also ends at an opening bracket, which is left for the next round:
        // "u1[2].w" gives "u1" and leaves "[2].w".
        while (*p && *p != '.' && *p != '/' && !((*p == '(' || *p == '[') && p != name))
            name_put(n++, *p++);
    }
    // One separator is passed, so the next part starts at its first character; "top.u1" gives
    // "top" and leaves "u1".
    if (*p == '.' || *p == '/')
        p++;
    return p;
}

// The types vpi_handle_by_name may return a handle for, by VPI code, with some of those above 128.
// An object of another type is found but refused.
static const int named_types[] = {20, 21, 25, 29, 30, 32, 33, 34, 35, 36, 37, 41, 47, 48, 49, 54, 55, 59,
                                  63, 65, 68, 1020, 1030, 1040, 1050, 1100, 1110, 1120, 1130};

static int type_has_fullname(int t)
{
    for (int x : named_types)
        if (x == t)
            return 1;
    return 0;
}

// An index "[%d]" or "(%d)" read with an overflow check: 1 and the value.
static int read_index(const char *text, long *value)
{
    char open = text[0];
    char close = open == '[' ? ']' : open == '(' ? ')' : 0;
    if (!close)
        return 0;
    const char *p = text + 1;
    int negative = 0;
    if (*p == '-') {
        negative = 1;
        p++;
    }
    if (!isdigit((unsigned char)*p))
        return 0;
    long long v = 0;
    for (; isdigit((unsigned char)*p); p++) {
        v = v * 10 + (*p - '0');
        // Tested after each digit, so v is at most INT_MAX before it is multiplied and cannot
        // overflow. "[2147483648]" is refused. The value also fits the int that a register bit's
        // handle keeps.
        if (v > INT_MAX)
            return 0;
    }
    // The closing bracket has to match the opening one and end the text: "[3]" is an index, "[3)"
    // and "[3].x" are not.
    if (*p != close || p[1])
        return 0;
    *value = negative ? -(long)v : (long)v;
    return 1;
}

// A bit or word of a value node by index: a register's bit, else a net's
// bit or a memory's word from the access routines.
static vpi_object_rec *vpi_indexed_object(hier_rec *node, long index)
{
    if (hier_node_kind(node) == accRegister) {
        const type_desc *t = vpi_node_type(node, 0);
        // A scalar register has no bits to name, and an index outside the bounds gives null, which
        // the caller reports as a name not found.
        return t && td_vector_flag(t) && within(t, index) ? vpi_reg_bit_handle(node, (int)index) : nullptr;
    }
    return vpi_acc_indexed_object(node, index);
}

extern "C" {
#pragma GCC visibility push(protected)

vpiHandle vpi_handle_by_name(const PLI_BYTE8 *name, vpiHandle scope)
{
    vpi_enter("vpi_handle_by_name");
    vpi_object_rec *s = reinterpret_cast<vpi_object_rec *>(scope);
    if (!name || !*name) {
        vpi_SetError(vpiError, "NULL or empty string name parameter.");
        return nullptr;
    }
    hier_rec *current = root_region;
    if (s) {
        int t = vpi_effective_type(s);
        static const int scopes[] = {20, 32, 33, 35, 59, 1020, 1030, 1040, 1050, 1060, 1070, 1090, 1100, 1120, 1140};
        int ok = 0;
        for (int x : scopes)
            ok |= x == t;
        // The type alone is not enough: an argument handle can have a scope's type but holds an
        // instance and no node, so the search could not start from it.
        if (!ok || !node_of(s)) {
            vpi_SetError(vpiError, "Scope handle parameter is not a scope.");
            return nullptr;
        }
        current = node_of(s);
    }
    const char *rest = name;
    // A leading slash makes the name absolute and sets aside the scope given, though that scope
    // has been checked by then.
    if (*rest == '/') {
        current = root_region;
        rest++;
    }
    if (!current) {
        vpi_SetError(vpiError, "Cannot find an object matching the name \"%s\".", name);
        return nullptr;
    }
    // Each round takes one part and goes down one level. For "top.r[3]" the first finds top under
    // the root and the second finds r; the rest, "[3]", meets a register, which is no scope, and
    // is read as an index.
    while (*rest) {
        // Below an object that is no scope, an index is the one thing that can follow, and it has
        // to be the last part. Every way through this block returns.
        if (!hier_is_scope(current)) {
            long index;
            if (read_index(rest, &index)) {
                if (vpi_object_rec *h = vpi_indexed_object(current, index))
                    return reinterpret_cast<vpiHandle>(h);
                vpi_SetError(vpiError, "Cannot find an object matching the name \"%s\".", name);
            } else if (rest[0] == '[' || rest[0] == '(') {
                vpi_SetError(vpiError, "Cannot find an object matching the name \"%s\".", name);
            } else {
                vpi_SetError(vpiInternal, "Cannot get a handle for this type of name (\"%s\"). (Unimplemented)",
                             name);
            }
            return nullptr;
        }
        // The name's rules follow the region being searched, so a path through both languages
        // changes them from part to part.
        rest = vpi_name_lookup(rest, hier_is_vhdl_region(current));
        hier_rec *found = nullptr;
        // The loop runs to the end, so of several children with the same name the last is taken.
        for (hier_rec *c = hier_first_child(current); c; c = c->next_sibling)
            if (vpi_node_name(c, 0) && strcmp(vpi_node_name(c, 0), name_buffer) == 0)
                found = c;
        // The scope's own name is accepted when no child has it: with top as the scope, "top.r"
        // first finds top itself and then r. Children have precedence over this.
        if (!found && vpi_node_name(current, 0) && strcmp(vpi_node_name(current, 0), name_buffer) == 0)
            found = current;
        if (!found) {
            vpi_SetError(vpiError, "Cannot find an object matching the name \"%s\".", name);
            return nullptr;
        }
        current = found;
    }
    int sub;
    int t = vpi_object_type(current, &sub);
    // The type is judged once the whole name is resolved, so scopes passed on the way need not be
    // of a type that can be returned.
    if (!t) {
        vpi_SetError(vpiError, "Object \"%s\" has unknown type.", name);
        return nullptr;
    }
    if (!type_has_fullname(t)) {
        vpi_SetError(vpiError, "Object \"%s\" has no fullname property.", name);
        return nullptr;
    }
    return reinterpret_cast<vpiHandle>(handle_of_node(current));
}

#pragma GCC visibility pop
}

void vpi_objects_reset(void)
{
    // Pointer and size are cleared together: a size left behind would make name_put take the freed
    // buffer for one with room. The next name then starts again with 256 bytes.
    free(name_buffer);
    name_buffer = nullptr;
    name_size = 0;
}
