// Virtual signals of pieces of logged signals: the slice of a logged array
// and the concatenation the expression checker meets. Each is a virtual
// signal whose children link the pieces' elements and whose value
// descriptor gathers their archive numbers, so that a pack reads it as it
// reads a logged array.
#include "shared/base/type_layout.h"
#include "shared/text/glob_match.h"
#include "tkgui/wlf/wlfExprOps.h"
#include "tkgui/wlf/wlfValues.h"
#include "tkgui/wlf/wlfVirtual.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

int wlfxKindOfType(const type_desc *t, WlfExprNode *n);
int wlfVirtualCheckConcat(WlfSymbol *sym, int gather);

namespace {

// Appends a link named name to target under parent.
bool add_link(WlfSymbol *parent, WlfSymbol *target, const std::string &name)
{
    WlfSymbol *link = ObjCreateLink(name.c_str(), target);
    if (!link)
        return false;
    link->parent = parent;
    link->file = parent->file;
    if (parent->last_child)
        parent->last_child->next = link;
    else
        parent->first_child = link;
    parent->last_child = link;
    return true;
}

// Destroys the children made so far.
void destroy_children(WlfSymbol *obj)
{
    for (WlfSymbol *c = obj->first_child; c && c != WLF_CHILDREN_LATER;) {
        WlfSymbol *next = c->next;
        c->next = nullptr;
        wlfDestroySymbolId(c);
        c = next;
    }
    obj->first_child = obj->last_child = nullptr;
}

bool verilog_kind(const type_desc *t)
{
    return t && (t->kind == TD_REG || t->kind == TD_NET || t->kind == TD_REG_SIGNED || t->kind == TD_ATOMIC_NET ||
                 t->kind == TD_MEMELEM || t->kind == TD_MEMELEM_SIGNED);
}

// The type of a piece: a bit of a logged net keeps only its archive
// number and is a one-bit net.
const type_desc *piece_type(WlfSymbol *p)
{
    const type_desc *t = ObjGetTypeDesc(p);
    if (!t && p && ObjResolve(p) && ObjResolve(p)->kind == kindNetBit)
        return wlfTypeNetScalar();
    return t;
}

// One link per piece under obj, named by the index each takes from left
// in steps of step (in Verilog notation for a net), or false.
bool linkChildrenExpanded(WlfSymbol *obj, const std::vector<WlfSymbol *> &pieces, int left, int step, int verilog)
{
    int index = left;
    for (WlfSymbol *p : pieces) {
        std::string n;
        wlfFormatIndex(&n, verilog, index);
        if (!add_link(obj, p, n))
            return false;
        index += step;
    }
    return true;
}

// A virtual signal of the array type left..right over element, its
// children linking pieces in order, its value descriptor gathered.
WlfSymbol *make_bus(const char *name, const type_desc *element, int left, int right,
                    const std::vector<WlfSymbol *> &pieces, int direction)
{
    type_desc *t = wlfTypeNewArray(element, left, right);
    if (!t)
        return nullptr;
    WlfValueDesc *vd = wlfValueDescAlloc();
    vd->type = t;
    vd->flags |= WLF_VD_OWNS_TYPE;
    WlfSymbol *vs = wlfCreateVirtualSignalSymbol(name, vd, direction);
    if (!linkChildrenExpanded(vs, pieces, left, left <= right ? 1 : -1, t->kind == TD_NET)) {
        wlfDestroySymbolId(vs);
        return nullptr;
    }
    if (!wlfVirtualCheckConcat(vs, 1)) {
        wlfDestroySymbolId(vs);
        wlfiError(15, "MakeConcatChildren: a piece is not a logged signal");
        return nullptr;
    }
    return vs;
}

}  // namespace

// Whether a virtual signal can be read as the pieces it links: a link
// through its target, otherwise every child's target a logged signal of a
// log not in simulation mode, each piece on its own (repeated targets and
// runs of one array's elements included); with gather, its value
// descriptor is then gathered from the children. Functions and events
// pass.
int wlfVirtualCheckConcat(WlfSymbol *sym, int gather)
{
    if (!sym)
        return 0;
    if (sym->kind == 2002 || sym->kind == 2004)
        return 1;
    if (sym->kind != 2001)
        return 0;
    if (sym->flags & WLF_FLAG_LINK) {
        WlfSymbol *target = ObjResolve(sym);
        if (!target || target == sym)
            return 0;
        return target->kind >= 2001 && target->kind <= 2004 ? wlfVirtualCheckConcat(target, gather)
                                                            : wlfSymIsFileBacked(target);
    }
    for (WlfSymbol *c = sym->first_child; c && c != WLF_CHILDREN_LATER; c = c->next)
        if (!wlfSymIsFileBacked(ObjResolve(c)))
            return 0;
    return gather ? wlfValueDescGather(sym, 1) : 1;
}

WlfSymbol *wlfVirtualSlice(WlfSymbol *sym, int left, int right)
{
    const type_desc *t = ObjGetTypeDesc(sym);
    if (!t || (t->kind != TD_ARRAY && t->kind != TD_NET)) {
        wlfiError(15, "wlfVirtualSlice: %s is not an array", sym && sym->name ? sym->name : "<unnamed>");
        return nullptr;
    }
    int offset = 0;
    if (!wlfTypeIndexOffset(t, left, left, &offset))
        return nullptr;
    int n = (left > right ? left - right : right - left) + 1;
    std::vector<WlfSymbol *> pieces;
    WlfSymbol *c = ObjFirstChild(sym);
    for (int i = 0; c && i < offset; i++)
        c = c->next;
    for (int i = 0; c && i < n; i++, c = c->next)
        pieces.push_back(c);
    if ((int)pieces.size() != n) {
        wlfiError(21, "Error attempting to index signal %s", sym->name ? sym->name : "<unnamed>");
        return nullptr;
    }
    std::string name;
    wlfSliceName(&name, sym, left, right);
    int step = left <= right ? 1 : -1;
    // The slice's elements keep their own indexes; a net's slice is a net
    // of the slice's width.
    int verilog = t->kind == TD_NET;
    type_desc bit{};
    bit.kind = TD_NET;
    td_set_width(&bit, 1);
    type_desc *st = wlfTypeNewArray(verilog ? &bit : td_element(t), left, right);
    if (!st)
        return nullptr;
    WlfValueDesc *vd = wlfValueDescAlloc();
    vd->type = st;
    vd->flags |= WLF_VD_OWNS_TYPE;
    WlfSymbol *vs = wlfCreateVirtualSignalSymbol(name.c_str(), vd, (int)(ObjGetPortMode(sym) >> 24));
    if (!linkChildrenExpanded(vs, pieces, left, step, verilog)) {
        wlfDestroySymbolId(vs);
        return nullptr;
    }
    if (!wlfVirtualCheckConcat(vs, 1)) {
        wlfDestroySymbolId(vs);
        wlfiError(15, "wlfVirtualSlice: a piece is not a logged signal");
        return nullptr;
    }
    vs->flags |= WLF_FLAG_IMPLICIT;
    return vs;
}

// One operand of a concatenation: what a record result's field links and
// the field's name.
struct ConcatOperand {
    WlfSymbol *sym;
    std::string name;
};
static std::vector<ConcatOperand> *concat_operands;

static void note_operand(WlfSymbol *sym, const std::string &name)
{
    if (concat_operands)
        concat_operands->push_back({sym, name});
}

// The scalar pieces of a checked operand in order, or false.
static bool operand_pieces(WlfExprNode *op, std::vector<WlfSymbol *> *out)
{
    if (op->kind != EX_BOUND || !ex_binding(op) || !ex_binding(op)->sym) {
        wlfiError(15, "Internal error in MakeConcatChildren");
        return false;
    }
    WlfExprBinding *b = ex_binding(op);
    WlfSymbol *s = ObjResolve(b->sym);
    const type_desc *t = piece_type(s);
    if (!t || (verilog_kind(t) && t->kind != TD_NET) || t->kind == TD_RECORD) {
        wlfiError(15, "Internal error in MakeConcatChildren");
        return false;
    }
    if (b->state == BS_PART && op->code == PART_ELEMENT) {
        WlfSymbol *c = ObjFirstChild(s);
        for (int i = 0; c && i < b->offset; i++)
            c = c->next;
        if (!c) {
            wlfiError(21, "Error attempting to index signal %s", s->name ? s->name : "<unnamed>");
            return false;
        }
        out->push_back(c);
        const type_desc *at = ObjGetTypeDesc(s);
        int index = at ? td_left(at) + (td_left(at) > td_right(at) ? -b->offset : b->offset) : b->offset;
        note_operand(c, std::string(s->name ? s->name : "field") + "_" + std::to_string(index));
        return true;
    }
    if (b->state == BS_PART) {
        wlfiError(15, "Internal error in MakeConcatChildren");
        return false;
    }
    // An element of an array is named after the array and its index.
    std::string name = s->name ? s->name : "field";
    if (s->name && s->name[0] == '(' && s->parent && s->parent->name && ObjGetTypeDesc(s->parent) &&
        ObjGetTypeDesc(s->parent)->kind == TD_ARRAY) {
        std::string index;
        for (const char *p = s->name + 1; *p && *p != ')'; p++)
            if (*p != ' ')
                index += *p == ',' ? '_' : *p;
        name = std::string(s->parent->name) + "_" + index;
    }
    note_operand(s, name);
    if (t->kind == TD_ARRAY || (t->kind == TD_NET && td_width(t) > 1)) {
        for (WlfSymbol *c = ObjFirstChild(s); c; c = c->next)
            out->push_back(ObjResolve(c));
        return true;
    }
    out->push_back(s);
    return true;
}

// A concatenation of operands of different types: a record with one field
// per operand, named after it, each linking its operand.
static WlfSymbol *make_record(const std::vector<ConcatOperand> &ops)
{
    int n = (int)ops.size();
    type_desc *t = wlfTypeNewRecord(n);
    td_member *m = (td_member *)t->element;
    for (int i = 0; i < n; i++) {
        const type_desc *ft = piece_type(ops[i].sym);
        if (!ft) {
            t->right.w.lo = i;
            wlfTypeFree(t);
            wlfiError(15, "Missing type desc in concatenation.");
            return nullptr;
        }
        char *name = (char *)wlfiAlloc(ops[i].name.size() + 1);
        memcpy(name, ops[i].name.c_str(), ops[i].name.size() + 1);
        m[i].name = name;
        m[i].type = (type_desc *)ft;
    }
    wlfTypeLayoutRecord(t);
    WlfValueDesc *vd = wlfValueDescAlloc();
    vd->type = t;
    vd->flags |= WLF_VD_OWNS_TYPE;
    WlfSymbol *vs = wlfCreateVirtualSignalSymbol("", vd, 0);
    for (const ConcatOperand &op : ops)
        if (!add_link(vs, op.sym, "." + op.name)) {
            wlfDestroySymbolId(vs);
            wlfiError(15, "Missing type desc in concatenation.");
            return nullptr;
        }
    if (!wlfVirtualCheckConcat(vs, 1)) {
        wlfDestroySymbolId(vs);
        wlfiError(15, "MakeConcatChildren: a piece is not a logged signal");
        return nullptr;
    }
    return vs;
}

static bool item_pieces(WlfExprItem *items, std::vector<WlfSymbol *> *out)
{
    for (WlfExprItem *it = items; it; it = it->next) {
        WlfExprNode *n = it->node;
        if (n->kind == EX_REPEAT_ONE || n->kind == EX_REPEAT_LIST) {
            std::vector<WlfSymbol *> once;
            if (n->kind == EX_REPEAT_ONE) {
                if (!wlfxCheck((WlfExprNode *)n->right) || !operand_pieces((WlfExprNode *)n->right, &once))
                    return false;
            } else if (!item_pieces((WlfExprItem *)n->right, &once)) {
                return false;
            }
            for (int k = 0; k < n->code; k++)
                out->insert(out->end(), once.begin(), once.end());
            continue;
        }
        if (!wlfxCheck(n) || !operand_pieces(n, out))
            return false;
    }
    return true;
}

// An array concatenation: the pieces' element type over the count, from
// the low bound in the direction asked (a concat range gives both: it is
// ascending when its right bound is not below its left, and its smaller
// bound is the low bound).
static void concat_bounds(int count, int *left, int *right)
{
    int low = 0, ascending = wlfx.concat_direction == 1;
    if (wlfx.have_concat_range) {
        ascending = wlfx.concat_right >= wlfx.concat_left;
        low = wlfx.concat_left < wlfx.concat_right ? wlfx.concat_left : wlfx.concat_right;
    }
    *left = ascending ? low : low + count - 1;
    *right = ascending ? low + count - 1 : low;
}

static WlfSymbol *make_array(const type_desc *element, const std::vector<WlfSymbol *> &pieces)
{
    int left = 0, right = 0;
    concat_bounds((int)pieces.size(), &left, &right);
    return make_bus("", element, left, right, pieces, 0);
}

// ------------------------------------------- concatenations computed

// A concatenation the log cannot give as one gathered signal (a Verilog
// register or a part of one, a net, a record, an expression or a virtual
// function among its operands) stays a node whose value is its operands'
// values laid side by side at every evaluation: a vector of logic values
// when every operand is one, else a record of one field per operand.

static bool logic_vector(const type_desc *t)
{
    const type_desc *e = t && t->kind == TD_ARRAY ? td_element(t) : nullptr;
    return e && e->kind == TD_ENUM && e->size == 1 && (wlfTypeIsLogic(e) || wlfTypeIsBit(e));
}

// The elements one checked operand contributes to a logic vector, or -1
// when it is not made of logic values.
static int logic_count(const WlfExprNode *op)
{
    if (op->rkind == RK_LOGIC && (!op->rtype || op->rtype->size <= 1))
        return 1;
    if (rk_is_vector(op->rkind) && logic_vector(op->rtype))
        return op->rtype->size;
    return -1;
}

// Whether the log gives the operand as pieces of logged signals.
static bool gathered_operand(const WlfExprNode *op)
{
    if (op->kind != EX_BOUND || !ex_binding(op) || !ex_binding(op)->sym)
        return false;
    WlfExprBinding *b = ex_binding(op);
    WlfSymbol *s = ObjResolve(b->sym);
    if (!s || s->kind == 2002 || s->kind == 2004)
        return false;
    const type_desc *t = piece_type(s);
    if (!t || (verilog_kind(t) && t->kind != TD_NET) || t->kind == TD_RECORD)
        return false;
    if (b->state == BS_PART)
        return op->code == PART_ELEMENT && (t->kind == TD_ARRAY || t->kind == TD_NET);
    return b->state == BS_SIGNAL || b->state == BS_GENERATED;
}

// A name pattern among the operands: bound references to the signals and
// variables of the reference scope that match it, in place of the item,
// ordered by full name in the natural order (descending unless the
// wildcard order is ascending).
static bool expand_pattern(WlfExprItem *it)
{
    WlfExprNode *pat = it->node;
    WlfSymbol *scope = wlfx.scope;
    std::string text = pat->text ? pat->text : "";
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    std::vector<WlfSymbol *> found;
    if (WlfIteratorId iter = wlfSymByPattern(copy.data(), scope, wlfSelAllSignalsVars, wlfModeSelAll, 0)) {
        while (WlfSymbol *s = wlfIterate(iter))
            found.push_back(s);
        wlfIteratorDestroy(iter);
    }
    if (found.empty()) {
        std::string where;
        if (scope)
            ObjAppendFullName(scope, &where, 0);
        wlfExprEvalError(27, (text + " in context " + where).c_str());
        return false;
    }
    std::vector<std::pair<std::string, WlfSymbol *>> named;
    for (WlfSymbol *s : found) {
        std::string n;
        ObjAppendFullName(s, &n, 0);
        named.push_back({n, s});
    }
    bool ascending = wlfx.wild_sort == 1;
    std::stable_sort(named.begin(), named.end(), [ascending](const auto &a, const auto &b) {
        int c = natural_strcmp(a.first.c_str(), b.first.c_str());
        return ascending ? c < 0 : c > 0;
    });
    WlfExprItem *at = it;
    for (size_t i = 0; i < named.size(); i++) {
        WlfExprNode *n = wlfxNode(EX_NAME);
        if (!wlfxBindSymbol(n, named[i].second) || n->kind != EX_BOUND) {
            wlfFreeExprTree(n, 1);
            if (n->kind != EX_BOUND)
                wlfExprEvalError(14, named[i].first.c_str());
            return false;
        }
        if (i == 0) {
            wlfFreeExprTree(pat, 1);
            it->node = n;
            continue;
        }
        WlfExprItem *next = (WlfExprItem *)wlfiAlloc(sizeof(WlfExprItem));
        next->node = n;
        next->next = at->next;
        at->next = next;
        at = next;
    }
    return true;
}

// Checks every operand (nested concatenations become operands, patterns
// their matches) and tells whether all of them are pieces of logged
// signals.
static bool wlfConcatScan(WlfExprItem *items, bool *gathered)
{
    for (WlfExprItem *it = items; it; it = it->next) {
        WlfExprNode *n = it->node;
        if (!n) {
            wlfiError(15, "Internal error in MakeConcatChildren");
            return false;
        }
        if (n->kind == EX_PATTERN) {
            if (!expand_pattern(it))
                return false;
            n = it->node;   // the first match; the others follow as items
        }
        if (n->kind == EX_REPEAT_LIST) {
            if (!wlfConcatScan((WlfExprItem *)n->right, gathered))
                return false;
            continue;
        }
        WlfExprNode *op = n->kind == EX_REPEAT_ONE ? (WlfExprNode *)n->right : n;
        if (!wlfxCheck(op))
            return false;
        if (op->kind == EX_PATTERN || op->kind == EX_SCOPE || op->rkind == RK_NONE) {
            wlfExprEvalError(9, "Missing type desc in concatenation item");
            return false;
        }
        if (!gathered_operand(op))
            *gathered = false;
    }
    return true;
}

// One field or run of elements per operand, in order, repetitions
// expanded.
static void operand_list(WlfExprItem *items, std::vector<WlfExprNode *> *out)
{
    for (WlfExprItem *it = items; it; it = it->next) {
        WlfExprNode *n = it->node;
        if (n->kind == EX_REPEAT_LIST) {
            for (int k = 0; k < n->code; k++)
                operand_list((WlfExprItem *)n->right, out);
        } else if (n->kind == EX_REPEAT_ONE) {
            for (int k = 0; k < n->code; k++)
                out->push_back((WlfExprNode *)n->right);
        } else {
            out->push_back(n);
        }
    }
}

// The name of a record field for an operand: the signal's name, name_index
// for an element of an array, else "field" and the field's number.
static std::string field_name(const WlfExprNode *op, int number)
{
    WlfExprBinding *b = op->kind == EX_BOUND ? ex_binding(op) : nullptr;
    WlfSymbol *s = b ? b->sym : nullptr;
    if (s && s->name && b->state == BS_SIGNAL)
        return s->name;
    if (s && s->name && b->state == BS_PART && op->code == PART_ELEMENT) {
        const type_desc *t = ObjGetTypeDesc(s);
        int index = t ? td_left(t) + (td_left(t) > td_right(t) ? -b->offset : b->offset) : b->offset;
        return std::string(s->name) + "_" + std::to_string(index);
    }
    return "field_" + std::to_string(number);
}

// The record of a computed concatenation, one field per operand.
static const type_desc *wlfConcatRecordFields(const std::vector<WlfExprNode *> &ops)
{
    int n = (int)ops.size();
    type_desc *t = wlfTypeNewRecord(n);
    td_member *m = (td_member *)t->element;
    int made = 0;
    for (const WlfExprNode *op : ops) {
        if (!op->rtype) {
            t->right.w.lo = made;
            wlfTypeFree(t);
            wlfiError(15, "Missing type desc in concatenation.");
            return nullptr;
        }
        std::string name = field_name(op, made);
        char *copy = (char *)wlfiAlloc(name.size() + 1);
        memcpy(copy, name.c_str(), name.size() + 1);
        m[made].name = copy;
        m[made].type = (type_desc *)op->rtype;
        made++;
    }
    wlfTypeLayoutRecord(t);
    // Its field types may be those of signals the expression made: it is
    // the node's own and goes with it, never into the shared types.
    return t;
}

type_desc *wlfxCopyRecordType(const type_desc *r)
{
    int n = td_member_count(r);
    type_desc *t = wlfTypeNewRecord(n);
    td_member *m = (td_member *)t->element;
    const td_member *from = td_members(r);
    void *members = t->element;
    *t = *r;
    t->element = members;
    for (int i = 0; i < n; i++) {
        m[i] = from[i];
        size_t len = from[i].name ? strlen(from[i].name) + 1 : 1;
        char *name = (char *)wlfiAlloc(len);
        if (from[i].name)
            memcpy(name, from[i].name, len);
        m[i].name = name;
    }
    return t;
}

static int computed_concat(WlfExprNode *n)
{
    std::vector<WlfExprNode *> ops;
    operand_list((WlfExprItem *)n->right, &ops);
    int count = 0;
    bool logic = true;
    for (WlfExprNode *op : ops) {
        int c = logic_count(op);
        if (c < 0)
            logic = false;
        else
            count += c;
    }
    if (logic) {
        int left = 0, right = 0;
        concat_bounds(count, &left, &right);
        n->rkind = RK_UNSIGNED;
        n->rtype = wlfTypeShare(wlfTypeNewArray(wlfTypeLogic(), left, right));
    } else {
        n->rkind = RK_RECORD;
        n->rtype = wlfConcatRecordFields(ops);
        if (n->rtype)
            n->flags |= EXF_OWNS_TYPE;
    }
    if (!n->rtype || !alloc_expr_result(n)) {
        wlfx.errors++;
        return 0;
    }
    n->code = logic ? 0 : 1;
    // Constants alone fold into a constant vector; a record keeps its
    // operands, whose own types its fields may name.
    bool constant = logic;
    for (WlfExprNode *op : ops)
        if (op->kind != EX_CONSTANT)
            constant = false;
    if (!constant) {
        n->flags |= EXF_DYNAMIC;
        return 1;
    }
    // Constants only: the value now, and the node a constant.
    int saved = wlfx.checking;
    wlfx.checking = 0;
    int ok = wlfxEvalConcat(n);
    wlfx.checking = saved;
    if (!ok)
        return 0;
    wlfFreeExprItems((WlfExprItem *)n->right, 1);
    n->right = nullptr;
    n->kind = EX_CONSTANT;
    n->code = 0;
    n->flags &= ~EXF_DYNAMIC;
    return 1;
}

// Lays the operands' values side by side in the result, evaluating each
// operand once.
static int emit_items(WlfExprNode *n, WlfExprItem *items, int evaluate, int *pos, int *field)
{
    const type_desc *rt = n->rtype;
    int record = rt->kind == TD_RECORD;
    for (WlfExprItem *it = items; it; it = it->next) {
        WlfExprNode *x = it->node;
        if (x->kind == EX_REPEAT_LIST) {
            for (int k = 0; k < x->code; k++)
                if (!emit_items(n, (WlfExprItem *)x->right, evaluate && k == 0, pos, field))
                    return 0;
            continue;
        }
        int times = x->kind == EX_REPEAT_ONE ? x->code : 1;
        WlfExprNode *op = x->kind == EX_REPEAT_ONE ? (WlfExprNode *)x->right : x;
        if (evaluate && !eval_expr(op))
            return 0;
        if (op->flags & EXF_DYNAMIC)
            n->flags |= EXF_DYNAMIC;
        for (int k = 0; k < times; k++) {
            unsigned char *dest;
            int size = record ? 0 : (logic_count(op) > 0 ? logic_count(op) : 0);
            if (record) {
                if (*field >= (int)rt->right.w.lo) {
                    wlfExprEvalError(9, "Result size overflow in concatenation");
                    return 0;
                }
                dest = ex_vec(n) + ((td_member *)rt->element)[*field].offset;
                (*field)++;
            } else {
                if (*pos + size > rt->size) {
                    wlfExprEvalError(9, "Result size overflow in concatenation");
                    return 0;
                }
                dest = ex_vec(n) + *pos;
                *pos += size;
            }
            if (!wlfExprValueToResult(dest, op))
                return 0;
        }
    }
    return 1;
}

// The children of a virtual function made from a computed concatenation,
// one per operand in order: a link to a whole signal, else a function of a
// copy of the operand; named by the index or range the operand covers, or
// ".field" for a record.
int MakeConcatChildren(WlfSymbol *obj, WlfSymbol *context)
{
    WlfExprNode *root = obj && obj->expr ? obj->expr->root : nullptr;
    if (!root || root->kind != EX_CONCAT || !root->rtype) {
        wlfiError(15, "Internal error in MakeConcatChildren");
        return 0;
    }
    std::vector<WlfExprNode *> ops;
    operand_list((WlfExprItem *)root->right, &ops);
    const type_desc *rt = root->rtype;
    bool record = rt->kind == TD_RECORD;
    int index = record ? 0 : td_left(rt), step = !record && td_left(rt) > td_right(rt) ? -1 : 1;
    obj->first_child = obj->last_child = nullptr;
    for (size_t i = 0; i < ops.size(); i++) {
        WlfExprNode *op = ops[i];
        std::string name;
        if (record) {
            name = std::string(".") + (td_members(rt)[i].name ? td_members(rt)[i].name : "");
        } else {
            int pieces = logic_count(op);
            int last = index + step * (pieces - 1);
            name = pieces == 1 ? "(" + std::to_string(index) + ")"
                               : "(" + std::to_string(index) + (step < 0 ? " downto " : " to ") +
                                     std::to_string(last) + ")";
            index = last + step;
        }
        WlfExprBinding *b = op->kind == EX_BOUND ? ex_binding(op) : nullptr;
        WlfSymbol *child = nullptr;
        if (b && b->sym && (b->state == BS_SIGNAL || b->state == BS_GENERATED)) {
            child = ObjCreateLink(name.c_str(), b->sym);
        } else {
            // The copy reads its inputs through value records of its own.
            WlfExprNode *copy = wlfCopyExpr(op);
            WlfExprBinding *bound[256];
            int nb = wlfExprBindings(copy, bound, 256);
            for (int k = 0; k < nb && k < 256; k++) {
                bound[k]->value = nullptr;
                bound[k]->flags &= ~BF_VALUE_NOT_OWN;
            }
            WlfExpr *rec = wlfExprMakeRecord(copy);
            if (rec)
                child = wlfCreateVirtualFunctionSymbol(name.c_str(), rec, context);
            else
                wlfFreeExprTree(copy, 0);
        }
        if (!child) {
            destroy_children(obj);
            if (!wlfErrorNum())
                wlfiError(15, "Internal error in MakeConcatChildren");
            return 0;
        }
        child->parent = obj;
        child->file = obj->file;
        if (obj->last_child)
            obj->last_child->next = child;
        else
            obj->first_child = child;
        obj->last_child = child;
    }
    return 1;
}

// The collect pass: each operand once.
static int collect_items(WlfExprItem *items)
{
    for (WlfExprItem *it = items; it; it = it->next) {
        WlfExprNode *x = it->node;
        int ok = x->kind == EX_REPEAT_LIST  ? collect_items((WlfExprItem *)x->right)
                 : x->kind == EX_REPEAT_ONE ? eval_expr((WlfExprNode *)x->right)
                                            : eval_expr(x);
        if (!ok)
            return 0;
    }
    return 1;
}

int wlfxCollectConcat(WlfExprNode *n) { return collect_items((WlfExprItem *)n->right); }

int wlfxEvalConcat(WlfExprNode *n)
{
    if (!ex_vec(n) || !n->rtype) {
        wlfExprEvalError(9, "Corrupted concat result structure");
        return 0;
    }
    int pos = 0, field = 0;
    n->flags &= ~EXF_DYNAMIC;
    return emit_items(n, (WlfExprItem *)n->right, 1, &pos, &field);
}

// The checker's concatenation: one virtual signal of the pieces (an array
// when they share a type, else a record of the operands), and the node a
// bound reference to it.
int wlfConcatBuild(WlfExprNode *n)
{
    if (n->kind == EX_CONCAT && n->rtype)
        return 1;   // checked before: a computed concatenation
    std::vector<WlfSymbol *> pieces;
    if (n->kind != EX_CONCAT) {
        // A repetition alone is a concatenation of one item.
        WlfExprNode *copy = (WlfExprNode *)wlfiAlloc(sizeof(WlfExprNode));
        *copy = *n;
        WlfExprItem *one = (WlfExprItem *)wlfiAlloc(sizeof(WlfExprItem));
        one->node = copy;
        memset(n, 0, sizeof *n);
        n->kind = EX_CONCAT;
        n->right = one;
    }
    WlfExprItem *items = (WlfExprItem *)n->right;
    bool gathered = true;
    if (!wlfConcatScan(items, &gathered)) {
        wlfx.errors++;
        return 0;
    }
    if (!gathered)
        return computed_concat(n);
    std::vector<ConcatOperand> operands;
    concat_operands = &operands;
    bool ok = item_pieces(items, &pieces);
    concat_operands = nullptr;
    if (!ok || pieces.empty()) {
        if (ok)
            wlfiError(15, "Corrupted expression sequence in concatenation.");
        wlfx.errors++;
        return 0;
    }
    const type_desc *element = piece_type(pieces[0]);
    bool record = false;
    for (WlfSymbol *p : pieces)
        if (!element || !piece_type(p) || !wlfTypeEqual(piece_type(p), element, 0))
            record = true;
    WlfSymbol *vs = record ? make_record(operands) : make_array(element, pieces);
    if (!vs) {
        wlfx.errors++;
        return 0;
    }
    vs->flags |= WLF_FLAG_CONCAT;
    wlfFreeExprItems(items, 1);
    WlfExprBinding *b = (WlfExprBinding *)wlfiAlloc(sizeof(WlfExprBinding));
    b->state = BS_GENERATED;
    b->sym = vs;
    b->flags |= BF_OWNS_SYMBOL;
    n->kind = EX_BOUND;
    n->left = b;
    n->right = nullptr;
    n->code = 0;
    if (!wlfxKindOfType(vs->vd->type, n)) {
        wlfx.errors++;
        return 0;
    }
    n->flags |= EXF_DYNAMIC;
    return alloc_expr_result(n);
}
