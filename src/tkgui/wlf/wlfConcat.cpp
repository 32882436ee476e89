// Virtual signals of pieces of logged signals: the slice of a logged array
// and the concatenation the expression checker meets. Each is a virtual
// signal whose children link the pieces' elements and whose value
// descriptor gathers their archive numbers, so that a pack reads it as it
// reads a logged array.
#include "shared/base/type_layout.h"
#include "tkgui/wlf/wlfExprOps.h"
#include "tkgui/wlf/wlfValues.h"
#include "tkgui/wlf/wlfVirtual.h"

#include <cstring>
#include <string>
#include <vector>

int wlfxKindOfType(const type_desc *t, WlfExprNode *n);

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

bool verilog_kind(const type_desc *t)
{
    return t && (t->kind == TD_REG || t->kind == TD_NET || t->kind == TD_REG_SIGNED || t->kind == TD_ATOMIC_NET ||
                 t->kind == TD_MEMELEM || t->kind == TD_MEMELEM_SIGNED);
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
    int step = left <= right ? 1 : -1;
    int index = left;
    for (WlfSymbol *p : pieces) {
        std::string n;
        wlfFormatIndex(&n, 0, index);
        if (!add_link(vs, p, n)) {
            wlfDestroySymbolId(vs);
            return nullptr;
        }
        index += step;
    }
    if (!wlfValueDescGather(vs, 1)) {
        wlfDestroySymbolId(vs);
        wlfiError(15, "MakeConcatChildren: a piece is not a logged signal");
        return nullptr;
    }
    return vs;
}

}  // namespace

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
    int index = left;
    for (WlfSymbol *p : pieces) {
        std::string nm;
        wlfFormatIndex(&nm, verilog, index);
        if (!add_link(vs, p, nm)) {
            wlfDestroySymbolId(vs);
            return nullptr;
        }
        index += step;
    }
    if (!wlfValueDescGather(vs, 1)) {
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
        wlfiError(15, "wlfConcatBuild: an expression operand in a concatenation: routine not built");
        return false;
    }
    WlfExprBinding *b = ex_binding(op);
    WlfSymbol *s = ObjResolve(b->sym);
    const type_desc *t = ObjGetTypeDesc(s);
    if (!t || verilog_kind(t) || t->kind == TD_RECORD) {
        wlfiError(15, "wlfConcatBuild: Verilog and record operands in a concatenation: routine not built");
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
        int index = at ? td_left(at) + (at->direction < 0 ? -b->offset : b->offset) : b->offset;
        note_operand(c, std::string(s->name ? s->name : "field") + "_" + std::to_string(index));
        return true;
    }
    if (b->state == BS_PART) {
        wlfiError(15, "wlfConcatBuild: a part operand in a concatenation: routine not built");
        return false;
    }
    note_operand(s, s->name ? s->name : "field");
    if (t->kind == TD_ARRAY) {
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
        const type_desc *ft = ObjGetTypeDesc(ops[i].sym);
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
    if (!wlfValueDescGather(vs, 1)) {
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

// An array concatenation: the pieces' element type over the range the
// directives give, or count - 1 downto 0.
static WlfSymbol *make_array(const type_desc *element, const std::vector<WlfSymbol *> &pieces)
{
    int count = (int)pieces.size();
    int left = count - 1, right = 0;
    if (wlfx.have_concat_range) {
        left = wlfx.concat_left;
        right = wlfx.concat_right;
        int span = (left > right ? left - right : right - left) + 1;
        if (span != count) {
            wlfiError(15, "Internal error in MakeConcatChildren: %d %d", count, span);
            return nullptr;
        }
    } else if (wlfx.concat_direction == 1) {
        left = 0;
        right = count - 1;
    }
    return make_bus("", element, left, right, pieces, 0);
}

// The checker's concatenation: one virtual signal of the pieces (an array
// when they share a type, else a record of the operands), and the node a
// bound reference to it.
int wlfConcatBuild(WlfExprNode *n)
{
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
    const type_desc *element = ObjGetTypeDesc(pieces[0]);
    bool record = false;
    for (WlfSymbol *p : pieces)
        if (!element || !wlfTypeEqual(ObjGetTypeDesc(p), element, 0))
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
