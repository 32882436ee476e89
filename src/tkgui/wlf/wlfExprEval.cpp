// Waveform expressions: the check, collect and evaluate passes, name
// binding, reading bound objects, result buffers, and wlfEvalExpr.
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfVirtual.h"
#include "tkgui/wlf/wlfExprOps.h"
#include "tkgui/wlf/wlfValues.h"

#include "shared/numeric/std_logic_arith.h"
#include "shared/vreg/vreg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <strings.h>

// ------------------------------------------------------------- results

int alloc_expr_result(WlfExprNode *n)
{
    // Only vectors and records need storage of their own; the other kinds keep their value inside
    // the node's w0 and w1 words, so for them this succeeds without allocating. rkind and rtype
    // must already be set, since both steer the allocation.
    if (rk_is_vector(n->rkind) || n->rkind == RK_RECORD) {
        if (!n->rtype) {
            wlfExprEvalError(9, "Missing type desc in alloc_expr_result");
            return 0;
        }
        // A second call on the same node replaces its buffer, so the old one is released first. A
        // pattern node is left out, and its current buffer is not freed here.
        if (ex_vec(n) && n->kind != EX_PATTERN)
            wlfiFree(ex_vec(n));
        // A type of size zero still gets one byte, so a null buffer can keep its meaning of "no
        // result allocated".
        int size = n->rtype->size > 0 ? n->rtype->size : 1;
        if (rk_is_vector(n->rkind))
            n->w0 = (uint32_t)(uintptr_t)n->rtype;
        // For vectors and records w1 carries the buffer address, not a number. Code that writes w1
        // as a plain value on such a node would lose the buffer.
        n->w1 = (uint32_t)(uintptr_t)wlfiAlloc((size_t)size);
    }
    return 1;
}

void *allocVal(WlfExprNode *n)
{
    // Sizes a separate buffer for the node's value, and the sizes have to agree with what
    // wlfExprValueToResult writes: 4 bytes for booleans and integers, 8 for reals and times, the
    // type's own size for the rest. RK_NONE yields null without raising an error, while a missing
    // type or an unknown kind raises one.
    switch (n->rkind) {
    case RK_BOOL:
    case RK_INT: return wlfiAlloc(4);
    case RK_LOGIC:
    case RK_ENUM: return wlfiAlloc(n->rtype && n->rtype->size > 0 ? (size_t)n->rtype->size : 1);
    case RK_VEC16:
    case RK_UNSIGNED:
    case RK_SIGNED:
    case RK_RECORD:
        if (!n->rtype) {
            wlfExprEvalError(9, "corrupted subexpression result ");
            return nullptr;
        }
        return wlfiAlloc(n->rtype->size > 0 ? (size_t)n->rtype->size : 1);
    case RK_REAL:
    case RK_TIME: return wlfiAlloc(8);
    case RK_NONE: return nullptr;
    default: wlfExprEvalError(9, "allocVal: unexpected result type"); return nullptr;
    }
}

int wlfExprValueToResult(void *dest, const WlfExprNode *n)
{
    // Packs the node's value into the raw layout of its type. The caller supplies a dest that is
    // large enough, as nothing here checks its length.
    switch (n->rkind) {
    case RK_BOOL:
    case RK_INT: memcpy(dest, &n->w0, 4); return 1;
    case RK_LOGIC:
    case RK_ENUM:
        // Logic and enumeration positions live in w1 as a full word, but are stored in one byte
        // unless the type takes four. Position 3 of a one-byte type writes the single byte 3.
        if (n->rtype && n->rtype->size == 4)
            memcpy(dest, &n->w1, 4);
        else
            *(uint8_t *)dest = (uint8_t)n->w1;
        return 1;
    case RK_REAL:
    case RK_TIME:
        // An eight-byte value is split over the two words: w0 has its first four bytes in memory
        // order and w1 the last four. eval_expr_variable fills them the same way.
        memcpy(dest, &n->w0, 4);
        memcpy((char *)dest + 4, &n->w1, 4);
        return 1;
    case RK_VEC16:
    case RK_UNSIGNED:
    case RK_SIGNED:
    case RK_RECORD:
        if (!ex_vec(n) || !n->rtype) {
            wlfExprEvalError(9, "Unallocated result value");
            return 0;
        }
        memcpy(dest, ex_vec(n), (size_t)n->rtype->size);
        return 1;
    default: return 0;
    }
}

int wlfExprCopyResult(WlfExprNode *d, const WlfExprNode *s)
{
    // The destination's kind picks which words are copied, so the source must already be of a
    // matching kind. The integer sits in w0, a logic or enumeration code in w1, and reals and
    // times use both.
    switch (d->rkind) {
    case RK_BOOL:
    case RK_INT: d->w0 = s->w0; return 1;
    case RK_LOGIC:
    case RK_ENUM: d->w1 = s->w1; return 1;
    case RK_REAL:
    case RK_TIME:
        d->w0 = s->w0;
        d->w1 = s->w1;
        return 1;
    case RK_VEC16:
    case RK_UNSIGNED:
    case RK_SIGNED:
    case RK_RECORD:
    case RK_PATTERN:
        if (!ex_vec(d) || !ex_vec(s) || !d->rtype) {
            wlfExprEvalError(9, "Unallocated result value");
            return 0;
        }
        // Copies the contents, not the pointer, so each node keeps its own buffer. The length
        // comes from the destination's type, and the source buffer must hold at least that many
        // bytes.
        memcpy(ex_vec(d), ex_vec(s), (size_t)d->rtype->size);
        return 1;
    case RK_NONE: return 1;
    default: wlfExprEvalError(9, "Unrecognized result type"); return 0;
    }
}

int wlfExprHasResult(const WlfExprNode *n)
{
    // Guards code that is about to write through ex_vec; the error is raised here, so callers only
    // have to return.
    if (ex_vec(n))
        return 1;
    wlfExprEvalError(9, "Unallocated result value");
    return 0;
}

// -------------------------------------------------------- type kinds

static void note_enum(const type_desc *t)
{
    // Remembers each enumeration type met while binding, once per descriptor address, so that
    // check_name can later resolve a bare literal. When the table is full, further types are
    // dropped without an error and their literals are not found by that search.
    for (int i = 0; i < wlfx.enum_count; i++)
        if (wlfx.enums[i] == t)
            return;
    if (wlfx.enum_count < (int)(sizeof wlfx.enums / sizeof wlfx.enums[0]))
        wlfx.enums[wlfx.enum_count++] = t;
}

static const type_desc *vector_of(int n) { return wlfTypeShare(wlfTypeNewLogicVector(n)); }

// The result kind and type of a value of the type.
int wlfxKindOfType(const type_desc *t, WlfExprNode *n)
{
    // The flag is cleared before the type is looked at, because a node may have been bound to
    // something else earlier and only a bit type may leave it set.
    n->flags &= ~EXF_FROM_BIT;
    switch (t->kind) {
    case TD_SCALAR:
    case TD_INTEGER: n->rkind = RK_INT; n->rtype = t; return 1;
    case TD_ARRAY: n->rkind = RK_UNSIGNED; n->rtype = t; return 1;
    case TD_RECORD: n->rkind = RK_RECORD; n->rtype = t; return 1;
    case TD_ENUM:
        if (wlfTypeIsLogic(t)) {
            n->rkind = RK_LOGIC;
            n->rtype = t;
        } else if (wlfTypeIsBit(t)) {
            // A two-valued bit is presented as logic so that it can be combined with logic
            // operands. The flag tells the reader to translate the stored position: 0 becomes
            // logic code 2 and 1 becomes 3.
            n->rkind = RK_LOGIC;
            n->rtype = wlfTypeLogic();
            n->flags |= EXF_FROM_BIT;
        } else {
            n->rkind = RK_ENUM;
            n->rtype = t;
            note_enum(t);
        }
        return 1;
    case TD_PHYS:
    case TD_TIME: n->rkind = RK_TIME; n->rtype = t; return 1;
    case TD_FLOAT:
    case TD_REAL: n->rkind = RK_REAL; n->rtype = t; return 1;
    case TD_REG:
    case TD_NET:
    case TD_MEMELEM:
    case TD_ATOMIC_NET:
    case TD_REG_SIGNED:
    case TD_MEMELEM_SIGNED: {
        int w = td_width(t);
        // A Verilog object of one bit is a logic scalar, with no buffer. A wider one is given a
        // logic vector type of the same width, one code per bit, and an 8-bit signed register thus
        // becomes RK_SIGNED with an 8-element vector.
        if (w <= 1) {
            n->rkind = RK_LOGIC;
            n->rtype = wlfTypeLogic();
        } else {
            n->rkind = t->kind == TD_REG_SIGNED || t->kind == TD_MEMELEM_SIGNED ? RK_SIGNED : RK_UNSIGNED;
            n->rtype = vector_of(w);
        }
        return 1;
    }
    default: wlfExprEvalError(9, "Unrecognized TD type"); return 0;
    }
}

// --------------------------------------------------------- name binding

static std::string full_name(WlfSymbol *s)
{
    std::string out;
    if (s)
        ObjAppendFullName(s, &out, 0);
    return out;
}

static WlfExprBinding *new_binding(int state, WlfSymbol *sym)
{
    WlfExprBinding *b = (WlfExprBinding *)wlfiAlloc(sizeof(WlfExprBinding));
    b->state = state;
    b->sym = sym;
    return b;
}

static void clear_node(WlfExprNode *n)
{
    // Resets the node for reuse in place, so that parents pointing at it stay valid. The children
    // are only unlinked, not freed: a caller that still owns them must free them or move them
    // first. Kind, type and flags survive and are set by the caller.
    wlfiFree(n->text);
    n->text = nullptr;
    n->left = n->right = nullptr;
    n->code = 0;
    n->w0 = n->w1 = 0;
}

static int make_constant_logic(WlfExprNode *n, int code)
{
    // Turns the node into a folded logic value. The code goes into w1, where logic results are
    // read, and clearing the dynamic flag marks the value as settled.
    clear_node(n);
    n->kind = EX_CONSTANT;
    n->rkind = RK_LOGIC;
    n->rtype = wlfTypeLogic();
    n->w1 = (uint32_t)code;
    n->flags &= ~EXF_DYNAMIC;
    return 1;
}

static int make_constant_int(WlfExprNode *n, int32_t v)
{
    clear_node(n);
    n->kind = EX_CONSTANT;
    n->rkind = RK_INT;
    n->rtype = wlfTypeIntegerBuiltin();
    n->w0 = (uint32_t)v;
    n->flags &= ~EXF_DYNAMIC;
    return 1;
}

// Makes n a bound reference to the symbol (or a scope reference).
static int bind_symbol(WlfExprNode *n, WlfSymbol *found);
int wlfxBindSymbol(WlfExprNode *n, WlfSymbol *found) { return bind_symbol(n, found); }

static int bind_symbol(WlfExprNode *n, WlfSymbol *found)
{
    // A scope has no value, so it gets neither a binding nor a buffer; left holds the symbol
    // itself. check_selected and the context directive read it from there.
    if (ObjIsScope(found)) {
        clear_node(n);
        n->kind = EX_SCOPE;
        n->left = found;
        n->rkind = RK_NONE;
        return 1;
    }
    WlfSymbol *target = found;
    // Follows a chain of links to the object that holds the value, so the binding refers to the
    // final target. Errors below still name the symbol that was looked up.
    while (target && target->cls == classLink && target->alias_target)
        target = target->alias_target;
    type_desc *t = ObjGetTypeDesc(target);
    if (!t) {
        wlfExprEvalError(14, full_name(found).c_str());
        return 0;
    }
    if (t->kind == TD_ACCESS || t->kind == TD_FILE) {
        wlfExprEvalError(28, found->name ? found->name : "");
        return 0;
    }
    // The order matters from here: clearing wipes left, so the binding is attached afterwards, and
    // the kind and type must be known before alloc_expr_result can size the buffer.
    clear_node(n);
    n->kind = EX_BOUND;
    n->left = new_binding(BS_SIGNAL, target);
    if (!wlfxKindOfType(t, n))
        return 0;
    n->flags |= EXF_DYNAMIC;
    return alloc_expr_result(n);
}

// A name of one of these letters that matches no object is that logic value.
static int letter_code(char c)
{
    // The codes are positions in the std_ulogic order U, X, 0, 1, Z, W, L, H, so z gives 4 and h
    // gives 7. Minus one means the letter is no logic value.
    switch (c) {
    case 'x': case 'X': return 1;
    case 'z': case 'Z': return 4;
    case 'u': case 'U': return 0;
    case 'w': case 'W': return 5;
    case 'h': case 'H': return 7;
    case 'l': case 'L': return 6;
    default: return -1;
    }
}

static int check_name(WlfExprNode *n)
{
    if (n->kind == EX_DSNAME) {
        WlfFile *ds = wlfFileFind(n->text);
        if (!ds) {
            std::string d = std::string("dataset name ") + (n->text ? n->text : "") + ".";
            wlfExprEvalError(27, d.c_str());
            return 0;
        }
        WlfExprNode *inner = (WlfExprNode *)n->right;
        // The name after the dataset prefix is looked up in that dataset's own top scope. The
        // current scope is put back before the outcome is tested, so a failed lookup cannot leave
        // later names resolving in the wrong dataset.
        WlfSymbol *saved = wlfx.scope;
        wlfx.scope = wlfiDefaultTopScope(ds->top_region);
        int ok = wlfxCheck(inner);
        wlfx.scope = saved;
        if (!ok)
            return 0;
        wlfiFree(n->text);
        *n = *inner;
        // The inner node's text, children and buffer now belong to n through the structure copy,
        // so only the empty shell is freed. Freeing the whole inner tree would destroy what n
        // points at.
        wlfiFree(inner);
        return 1;
    }
    const char *name = n->text ? n->text : "";
    if (n->code == 1) {
        wlfExprEvalError(9, "unrecognized identifier type");
        return 0;
    }
    // These words are tested before any object lookup, so for identifiers with code 0 they win
    // over an object of the same name. Other identifier codes skip them and can still reach such
    // an object.
    if (n->code == 0) {
        if (!strcasecmp(name, "now")) {
            clear_node(n);
            n->kind = EX_BOUND;
            n->left = new_binding(BS_NOW, nullptr);
            n->rkind = RK_TIME;
            n->rtype = wlfTypeTimeBuiltin();
            n->flags |= EXF_DYNAMIC;
            return 1;
        }
        if (!strcasecmp(name, "ascending"))
            return make_constant_int(n, 1);
        if (!strcasecmp(name, "descending"))
            return make_constant_int(n, -1);
    }
    // Objects come first, then single-letter logic values, then enumeration literals. A signal
    // called x therefore hides the unknown value x.
    WlfSymbol *found = n->code == 4 ? wlfSymByName(name, wlfx.scope) : wlfLookupChildName(wlfx.scope, name);
    if (found)
        return bind_symbol(n, found);
    if (name[0] && !name[1] && letter_code(name[0]) >= 0)
        return make_constant_logic(n, letter_code(name[0]));
    // Only enumerations noted so far in this check can match, so a literal resolves once an object
    // of its type has been bound. If two types share a literal, the type noted first wins,
    // whatever the other operand is.
    for (int i = 0; i < wlfx.enum_count; i++) {
        const type_desc *t = wlfx.enums[i];
        const char *const *lits = td_literals(t);
        // A log's enumeration holds its literal count in its right bound
        // alone: the highest of the bounds is the last position.
        int last = td_left(t);
        // With left 0 and the other bounds 0, 3 and 0 the highest is 3, which gives four literals
        // to compare.
        for (int b : {td_right(t), td_high(t), td_low(t)})
            last = b > last ? b : last;
        int count = last + 1;
        for (int p = 0; lits && p < count; p++)
            if (lits[p] && !strcasecmp(lits[p], name)) {
                clear_node(n);
                n->kind = EX_CONSTANT;
                n->rkind = RK_ENUM;
                n->rtype = t;
                n->w1 = (uint32_t)p;
                n->flags &= ~EXF_DYNAMIC;
                return 1;
            }
    }
    std::string d = name;
    if (n->code == 4)
        d += " in context " + full_name(wlfx.scope);
    wlfExprEvalError(27, d.c_str());
    return 0;
}

// ----------------------------------------------------- selected names

static int check_dotted(WlfExprNode *n)
{
    // Flatten ".a.b.c" into its names, leftmost first.
    std::vector<WlfExprNode *> names;
    // The chain nests to the left, so each step puts its right name in front of those already
    // gathered. For ((a.b).c) the list grows from c to b, c and then a, b, c.
    for (WlfExprNode *d = n; d && d->kind == EX_DOTTED;) {
        WlfExprNode *l = (WlfExprNode *)d->left, *r = (WlfExprNode *)d->right;
        if (r)
            names.insert(names.begin(), r);
        if (l && l->kind == EX_DOTTED) {
            d = l;
        } else {
            if (l)
                names.insert(names.begin(), l);
            break;
        }
    }
    WlfSymbol *top = wlfx.scope && wlfx.scope->file ? wlfx.scope->file->top_region : nullptr;
    WlfSymbol *cur = nullptr;
    for (size_t i = 0; i < names.size(); i++) {
        const char *nm = names[i]->text ? names[i]->text : "";
        // Only the first name is tried as a scope path, and then as a direct child of the top
        // scope. Each later name is searched for under the object found just before it, so a
        // missing link stops the walk with an error naming that parent.
        WlfSymbol *f = i == 0 ? wlfLookupScopePath(wlfiDefaultTopScope(top), nm) : nullptr;
        if (i == 0 && !f)
            f = wlfLookupChildName(wlfiDefaultTopScope(top), nm);
        if (i > 0)
            f = cur ? wlfLookupChildName(cur, nm) : nullptr;
        if (!f) {
            std::string d = std::string(nm) + " in context " + full_name(cur ? cur : top);
            wlfExprEvalError(27, d.c_str());
            return 0;
        }
        cur = f;
    }
    // The name nodes are no longer needed once the symbol is known. They must be freed here,
    // because bind_symbol only unlinks children.
    wlfFreeExprTree((WlfExprNode *)n->left, 1);
    wlfFreeExprTree((WlfExprNode *)n->right, 1);
    n->left = n->right = nullptr;
    return bind_symbol(n, cur);
}

static int check_selected(WlfExprNode *n)
{
    WlfExprNode *l = (WlfExprNode *)n->left, *r = (WlfExprNode *)n->right;
    if (!r || r->kind != EX_NAME) {
        wlfExprEvalError(53, r && r->text ? r->text : "");
        return 0;
    }
    // Checking the left side rewrites it in place, so afterwards it is either a scope or a bound
    // object, and the tests below can rely on its new kind.
    if (!wlfxCheck(l))
        return 0;
    WlfSymbol *base = nullptr;
    if (l->kind == EX_SCOPE) {
        base = (WlfSymbol *)l->left;
    } else if (l->kind == EX_BOUND) {
        // A bound node may have no symbol: the word "now" is bound to the simulation time alone,
        // so selecting a field from it ends here.
        if (!ex_binding(l) || !ex_binding(l)->sym) {
            wlfExprEvalError(9, "Bad selected name left arg");
            return 0;
        }
        base = ex_binding(l)->sym;
    } else {
        wlfExprEvalError(52, l->text ? l->text : "");
        return 0;
    }
    // This points into the right node's own text, so that node has to stay alive until the lookup
    // and the error messages are done with it.
    const char *field = r->text;
    WlfSymbol *found = nullptr;
    if (ObjIsValue(base)) {
        // A record's field (a virtual record's children are named
        // ".field"), else a child of that name.
        found = ObjFindRecordField(base, field);
        for (WlfSymbol *c = found ? nullptr : ObjFirstChild(base); c; c = c->next)
            if (c->name && !strcasecmp(c->name, field)) {
                found = c;
                break;
            }
        if (!found) {
            std::string d = std::string(field) + " in signal " + full_name(base);
            wlfExprEvalError(51, d.c_str());
            return 0;
        }
    } else {
        // Under a scope the ordinary child lookup applies. The value branch above differs in
        // trying record fields first, then child names without regard to case.
        found = wlfLookupChildName(base, field);
        if (!found) {
            std::string d = std::string(field) + " in context " + full_name(base);
            wlfExprEvalError(27, d.c_str());
            return 0;
        }
    }
    wlfFreeExprTree(l, 1);
    wlfFreeExprTree(r, 1);
    n->left = n->right = nullptr;
    return bind_symbol(n, found);
}

// ------------------------------------------------------ indexes, slices

static int verilog_kind(int k) { return (k >= TD_REG && k <= TD_MEMELEM_SIGNED) || k == TD_ATOMIC_NET; }

static int const_int(WlfExprNode *c, int32_t *out)
{
    // Extracts an integer from a folded index. Vectors are converted with their own signedness,
    // and out is written only when the function returns 1, so callers must test the result before
    // using it.
    if (c->rkind == RK_INT || c->rkind == RK_BOOL) {
        *out = (int32_t)c->w0;
        return 1;
    }
    if (c->rkind == RK_UNSIGNED || c->rkind == RK_VEC16) {
        *out = stdarith_conv_integer_ui(c->rtype, ex_vec(c));
        return 1;
    }
    if (c->rkind == RK_SIGNED) {
        *out = stdarith_conv_integer_si(c->rtype, ex_vec(c));
        return 1;
    }
    return 0;
}

static int is_const(const WlfExprNode *n) { return n->kind == EX_CONSTANT; }

static int range_check(const type_desc *t, int a, int b, int single)
{
    // The error is cleared first so that a number found after the call can only come from this
    // range check. The message is copied into a local string before it is raised again, which
    // keeps the text intact if raising it rewrites the stored message.
    wlfiClearError();
    int ok = wlfTypeCheckRange(t, a, b);
    int number = wlfErrorNum();
    if (number) {
        std::string msg = wlfErrorMsg();
        wlfExprEvalError(number, msg.c_str());
        return single ? 0 : 0;
    }
    return ok;
}

// The slice builder is called through this pointer, so it can be replaced at run time. A null
// pointer is allowed, and check_index then reports the routine as not built.
WlfSymbol *(*wlfVirtualSliceHook)(WlfSymbol *sym, int a, int b) = wlfVirtualSlice;

static int check_index(WlfExprNode *n)
{
    WlfExprNode *prefix = (WlfExprNode *)n->left;
    if (!wlfxCheck(prefix))
        return 0;
    WlfExprBinding *pb = prefix->kind == EX_BOUND ? ex_binding(prefix) : nullptr;
    // Only objects with a stored value can be indexed. Constants, operator results, events and
    // "now" are refused at this point.
    if (!pb || !pb->sym || !(pb->state == BS_SIGNAL || pb->state == BS_GENERATED || pb->state == BS_PART)) {
        wlfExprEvalError(14, "in slice or index expression");
        return 0;
    }
    WlfSymbol *sym = pb->sym;
    const type_desc *t = ObjGetTypeDesc(sym);
    if (!t || !(t->kind == TD_ARRAY || (verilog_kind(t->kind) && td_width(t) > 1))) {
        wlfExprEvalError(41, full_name(sym).c_str());
        return 0;
    }
    int singles[3], nsingles = 0, have_range = 0, ra = 0, rb = 0;
    // The list holds either one range or up to three single indexes. Mixing the two, or giving two
    // ranges, raises error 16.
    for (WlfExprItem *it = (WlfExprItem *)n->right; it; it = it->next) {
        WlfExprNode *x = it->node;
        if (!x)
            return 0;
        // wlfxCheck has no case for a range node, so its two ends are checked one by one. They
        // must fold to plain integers, whereas a single index may also be a constant vector.
        if (x->kind == EX_RANGE) {
            WlfExprNode *a = (WlfExprNode *)x->left, *b = (WlfExprNode *)x->right;
            if (!wlfxCheck(a) || !wlfxCheck(b))
                return 0;
            if (!is_const(a) || !is_const(b)) {
                wlfExprEvalError(17, "");
                return 0;
            }
            if (a->rkind != RK_INT || b->rkind != RK_INT) {
                wlfExprEvalError(36, "");
                return 0;
            }
            if (have_range || nsingles) {
                wlfExprEvalError(16, "");
                return 0;
            }
            have_range = 1;
            ra = (int32_t)a->w0;
            rb = (int32_t)b->w0;
            continue;
        }
        if (!wlfxCheck(x))
            return 0;
        if (have_range) {
            wlfExprEvalError(16, "");
            return 0;
        }
        if (!is_const(x)) {
            wlfExprEvalError(37, "");
            return 0;
        }
        int32_t v;
        if (!const_int(x, &v)) {
            wlfExprEvalError(38, "");
            return 0;
        }
        // The limit matches the size of the singles array, so the test has to come before the
        // store below.
        if (nsingles == 3) {
            wlfExprEvalError(20, "");
            return 0;
        }
        singles[nsingles++] = v;
    }
    int verilog = verilog_kind(t->kind);
    int is_virtual_fn = sym->kind == 2002 || sym->kind == 2004;
    WlfExprBinding *b = nullptr;
    std::string text;
    if (have_range) {
        if (!range_check(t, ra, rb, 0))
            return 0;
        // Arrays and nets are sliced by building a new virtual symbol, which the binding then
        // owns. Verilog registers and memory elements, and arrays computed by virtual functions,
        // stay bound to the whole object and record only an offset and a width, which
        // eval_expr_variable applies at each read.
        if (!verilog || t->kind == TD_NET) {
            if (!is_virtual_fn) {
                WlfSymbol *slice = wlfVirtualSliceHook ? wlfVirtualSliceHook(sym, ra, rb) : nullptr;
                if (!slice) {
                    if (!wlfVirtualSliceHook)
                        wlfiError(15, "wlfVirtualSlice: routine not built");
                    wlfx.errors++;
                    return 0;
                }
                b = new_binding(BS_GENERATED, slice);
                b->flags |= BF_OWNS_SYMBOL;
            }
        }
        int off = 0;
        // Only the left end of the slice is turned into an offset, and the width covers the rest.
        // Both 5 downto 2 and 2 to 5 give a width of 5 - 2 + 1 = 4.
        wlfTypeIndexOffset(t, ra, ra, &off);
        int width = (ra > rb ? ra - rb : rb - ra) + 1;
        if (!b) {
            b = new_binding(BS_PART, sym);
            b->offset = off;
            b->width = width;
        }
        // The names are built in local strings because clear_node frees the node's text. They are
        // copied into the node only after it has been cleared.
        wlfSliceName(&text, sym, ra, rb);
        std::string bt;
        wlfSymRangeName(&bt, sym, ra, rb);
        b->text = (char *)wlfiAlloc(bt.size() + 1);
        memcpy(b->text, bt.c_str(), bt.size() + 1);
        wlfFreeExprTree(prefix, 1);
        wlfFreeExprItems((WlfExprItem *)n->right, 1);
        clear_node(n);
        n->kind = EX_BOUND;
        n->left = b;
        n->code = b->state == BS_PART ? PART_SLICE : 0;
        n->text = (char *)wlfiAlloc(text.size() + 1);
        memcpy(n->text, text.c_str(), text.size() + 1);
        // A slice is unsigned even when it is taken from a signed register, as Verilog defines for
        // part selects.
        n->rkind = RK_UNSIGNED;
        n->rtype = vector_of(width);
        n->flags |= EXF_DYNAMIC;
        return alloc_expr_result(n);
    }
    if (verilog || is_virtual_fn) {
        if (nsingles > 1) {
            wlfExprEvalError(20, "indexing into a virtual function");
            return 0;
        }
        wlfiClearError();
        int off = 0;
        // The index is tested against the declared range while the expression is being checked, so
        // a bad one is reported here and not at every evaluation.
        if (!wlfTypeIndexOffset(t, singles[0], singles[0], &off)) {
            char d[160];
            std::string declared = wlfTypeRangeText(t);
            snprintf(d, sizeof d, "Index %d is outside the declared range of %s", singles[0], declared.c_str());
            wlfExprEvalError(39, d);
            return 0;
        }
        b = new_binding(BS_PART, sym);
        b->offset = off;
        b->width = 1;
        wlfIndexedName(&text, sym->name ? sym->name : "", singles, 1, t->kind != TD_ARRAY);
        wlfFreeExprTree(prefix, 1);
        wlfFreeExprItems((WlfExprItem *)n->right, 1);
        clear_node(n);
        n->kind = EX_BOUND;
        n->left = b;
        // The code tells eval_expr_variable to pick a single element out of an array value.
        // Without it the read would go down the path that copies a run of bytes into a buffer.
        n->code = PART_ELEMENT;
        n->text = (char *)wlfiAlloc(text.size() + 1);
        memcpy(n->text, text.c_str(), text.size() + 1);
        // An array element takes the kind of its element type and may itself be a vector or a
        // record, while one bit of a Verilog object is plain logic.
        if (t->kind == TD_ARRAY) {
            if (!wlfxKindOfType(td_element(t), n))
                return 0;
        } else {
            n->rkind = RK_LOGIC;
            n->rtype = wlfTypeLogic();
        }
        n->flags |= EXF_DYNAMIC;
        return alloc_expr_result(n);
    }
    // Elements of a stored array are objects in their own right, found by the full index list. The
    // node ends up bound directly to that child, with no offset. When none matches, the message
    // quotes only the first index.
    WlfSymbol *child = ObjChildByIndexList(sym, singles, nsingles);
    if (!child) {
        char d[160];
        std::string declared = wlfTypeRangeText(t);
        snprintf(d, sizeof d, "Index %d is outside the declared range of %s", singles[0], declared.c_str());
        wlfExprEvalError(39, d);
        return 0;
    }
    wlfFreeExprTree(prefix, 1);
    wlfFreeExprItems((WlfExprItem *)n->right, 1);
    n->left = n->right = nullptr;
    return bind_symbol(n, child);
}

// ------------------------------------------------------------- events

static int check_event(WlfExprNode *n)
{
    WlfExprNode *op = (WlfExprNode *)n->right;
    if (!op)
        return 0;
    if (op->kind == EX_DELAYED) {
        wlfExprEvalError(33, "edge of DELAY");
        return 0;
    }
    // An edge needs a directly named object, because a computed value has no change time or
    // earlier value to compare with. Operators and constants are turned away here without a
    // message of their own.
    if (!(op->kind == EX_NAME || op->kind == EX_DSNAME || op->kind == EX_DOTTED || op->kind == EX_SELECTED ||
          op->kind == EX_INDEX_PAREN || op->kind == EX_INDEX_BRACKET))
        return 0;
    if (!wlfxCheck(op))
        return 0;
    WlfExprBinding *b = op->kind == EX_BOUND ? ex_binding(op) : nullptr;
    if (!b || !b->sym || !ObjGetValueDesc(b->sym)) {
        wlfExprEvalError(14, "in event expression");
        return 0;
    }
    const type_desc *t = ObjGetTypeDesc(b->sym);
    // An edge is defined for a single element only, so an object with two or more archived
    // elements is refused. Code 7, bindings to a part and one-bit Verilog objects are exempt from
    // this test.
    if (n->code != 7 && b->state != BS_PART && t && wlfTypeArchiveCount(t) >= 2 &&
        !(verilog_kind(t->kind) && td_width(t) <= 1)) {
        wlfExprEvalError(48, "in rising or falling event expression");
        return 0;
    }
    // The event takes over the operand's binding.
    op->left = nullptr;
    // The binding was detached from the operand just above, so this frees only the node around it.
    // In the other order the event would keep a pointer to freed memory.
    wlfFreeExprTree(op, 1);
    b->state = n->code;
    b->flags |= BF_EDGES;
    int size = t ? wlfTypeValueSize(t) : 0;
    // The buffer is sized for the object's entire value, because eval_expr_event copies the full
    // value into it after each evaluation.
    b->previous = (unsigned char *)wlfiAlloc(size > 0 ? (size_t)size : 1);
    n->kind = EX_BOUND_EVENT;
    n->left = b;
    n->right = nullptr;
    n->rkind = RK_BOOL;
    n->rtype = wlfTypeIntegerBuiltin();
    n->flags |= EXF_EVENT | EXF_DYNAMIC;
    return 1;
}

int eval_expr_event(WlfExprNode *n)
{
    WlfExprBinding *b = ex_binding(n);
    if (!b || !b->sym || !ObjGetValueDesc(b->sym) || !b->value || !b->value->buf || !b->previous) {
        wlfExprEvalError(9, "eval_expr_event: corrupted signal object");
        return 0;
    }
    int result = 0;
    // An event is true only at the exact time of the change, so a change recorded at an earlier
    // time gives 0 now.
    if ((b->flags & BF_CHANGED) && b->change_time == wlfx.time) {
        if (b->state == BS_ANY) {
            result = 1;
        } else if (b->value->pending > 0) {
            // A pending value is not settled, so it cannot serve as one side of an edge. Dropping
            // the mark makes the next settled change count as the first again.
            b->flags &= ~BF_FIRST_SEEN;
        } else if (!(b->flags & BF_FIRST_SEEN)) {
            // The first settled change only sets the starting level and gives 0. If a signal first
            // shows 0 and then 1, the first evaluation arms the event and the second compares 1
            // with the saved 0.
            b->flags |= BF_FIRST_SEEN;
        } else {
            result = wlfValueEdge(b->value, b->previous, b->state == BS_FALLING);
        }
    }
    n->w0 = (uint32_t)result;
    n->flags &= ~EXF_DYNAMIC;
    // The change is used up by this evaluation, so asking again at the same time gives 0 until it
    // is flagged anew. The previous value is refreshed even when nothing changed.
    b->flags &= ~BF_CHANGED;
    memcpy(b->previous, b->value->buf, (size_t)b->value->size);
    return 1;
}

// ------------------------------------------------------------ directives

int (*wlfConcatBuildHook)(WlfExprNode *node) = wlfConcatBuild;

static int check_directive(WlfExprNode *n)
{
    // A directive governs only its operand. All settings it might alter are saved here and
    // restored after the operand is checked, so nested directives undo themselves in order. The
    // early returns below leave before any setting has been changed.
    int saved_dir = wlfx.concat_direction, saved_sort = wlfx.wild_sort, saved_flat = wlfx.flatten;
    int saved_have = wlfx.have_concat_range, saved_l = wlfx.concat_left, saved_r = wlfx.concat_right;
    WlfSymbol *saved_scope = wlfx.scope;
    WlfExprNode *op = (WlfExprNode *)n->right;
    int ok = 1;
    switch (n->kind) {
    case EX_DIR_RANGE: {
        WlfExprNode *r = (WlfExprNode *)n->left;
        WlfExprNode *a = (WlfExprNode *)r->left, *b = (WlfExprNode *)r->right;
        if (!wlfxCheck(a) || !wlfxCheck(b))
            return 0;
        if (!is_const(a) || !is_const(b)) {
            wlfExprEvalError(17, "");
            return 0;
        }
        if (a->rkind != RK_INT || b->rkind != RK_INT) {
            wlfExprEvalError(36, "");
            return 0;
        }
        wlfx.have_concat_range = 1;
        wlfx.concat_left = (int32_t)a->w0;
        wlfx.concat_right = (int32_t)b->w0;
        break;
    }
    case EX_DIR_ASCENDING: wlfx.concat_direction = 1; break;
    case EX_DIR_FLATTEN: wlfx.flatten = 1; break;
    case EX_DIR_SORT_ASCENDING: wlfx.wild_sort = 1; break;
    case EX_DIR_CONTEXT: {
        WlfExprNode *r = (WlfExprNode *)n->left;
        // The name is copied before the check, since binding it as a scope frees the node's text
        // and the error message may still need it.
        std::string nm = r && r->text ? r->text : "";
        if (!wlfxCheck(r) || r->kind != EX_SCOPE) {
            if (wlfx.errors == 0 || r->kind != EX_SCOPE) {
                // The error raised by the failed lookup is replaced with number 45, so the user
                // sees that the context was wrong, quoted as it was typed.
                wlfiClearError();
                wlfExprEvalError(45, nm.c_str());
            }
            return 0;
        }
        wlfx.scope = (WlfSymbol *)r->left;
        break;
    }
    }
    ok = wlfxCheck(op);
    // Restoring comes before the result is tested, so a failing operand cannot leak its settings
    // into the rest of the expression.
    wlfx.concat_direction = saved_dir;
    wlfx.wild_sort = saved_sort;
    wlfx.flatten = saved_flat;
    wlfx.have_concat_range = saved_have;
    wlfx.concat_left = saved_l;
    wlfx.concat_right = saved_r;
    wlfx.scope = saved_scope;
    if (!ok)
        return 0;
    // The directive gives way to its checked operand.
    wlfFreeExprTree((WlfExprNode *)n->left, 1);
    *n = *op;
    // The operand's contents have just moved into n, so only its shell is released. This is why no
    // directive node is left for the evaluation pass to handle.
    wlfiFree(op);
    return 1;
}

// -------------------------------------------------------------- checking

int wlfxCheck(WlfExprNode *n)
{
    // A missing operand fails without a message, so the return value has to be tested as well as
    // the error count.
    if (!n)
        return 0;
    switch (n->kind) {
    case EX_NAME:
    case EX_DSNAME: return check_name(n);
    // The literal already carries its value and type, and only its kind changes, so that later
    // tests for a constant accept it.
    case EX_INTEGER: n->kind = EX_CONSTANT; return 1;
    // Nodes that have been resolved already are accepted as they stand, so running the check again
    // over a finished subtree does not bind it twice.
    case EX_CONSTANT:
    case EX_PATTERN:
    case EX_BOUND:
    case EX_BOUND_EVENT:
    case EX_SCOPE: return 1;
    case EX_BINARY: return wlfxCheckBinary(n);
    case EX_UNARY: return wlfxCheckUnary(n);
    case EX_CONVERT: return wlfxCheckConvert(n);
    case EX_DOTTED: return check_dotted(n);
    case EX_SELECTED: return check_selected(n);
    case EX_INDEX_PAREN:
    case EX_INDEX_BRACKET: return check_index(n);
    case EX_EVENT: return check_event(n);
    case EX_DELAYED: wlfExprEvalError(14, "in delay expression"); return 0;
    case EX_CONCAT:
    case EX_REPEAT_ONE:
    case EX_REPEAT_LIST:
        if (wlfConcatBuildHook)
            return wlfConcatBuildHook(n);
        wlfiError(15, "wlfConcatBuild: routine not built");
        wlfx.errors++;
        return 0;
    case EX_DIR_RANGE:
    case EX_DIR_ASCENDING:
    case EX_DIR_FLATTEN:
    case EX_DIR_SORT_ASCENDING:
    case EX_DIR_CONTEXT: return check_directive(n);
    default: wlfExprEvalError(9, "eval_expr: Unexpected expr type"); return 0;
    }
}

// The numeric operators' warnings about metavalues are the simulator's:
// a value read from a log or folded in an expression is shown, not warned of.
static void quiet_numeric(int *saved_std, int *saved_arith)
{
    *saved_std = numstd_no_warnings;
    *saved_arith = stdarith_no_warnings;
    // The caller keeps the two old settings and must hand them to restore_numeric on every way
    // out, because these switches are global to the numeric libraries.
    numstd_set_no_warnings(1);
    stdarith_set_no_warnings(1);
}
static void restore_numeric(int saved_std, int saved_arith)
{
    numstd_set_no_warnings(saved_std);
    stdarith_set_no_warnings(saved_arith);
}

int wlfExprCheck(WlfExprNode *root)
{
    // Checking rewrites the tree in place, with names becoming bindings or constants. The numeric
    // warnings are silenced meanwhile because constant operands may be folded.
    int saved = wlfx.checking;
    wlfx.checking = 1;
    wlfx.collecting = 0;
    int qs, qa;
    quiet_numeric(&qs, &qa);
    int ok = wlfxCheck(root);
    restore_numeric(qs, qa);
    wlfx.checking = saved;
    // The noted enumerations serve one check only. Keeping them would let literals of an unrelated
    // expression resolve in the next one.
    wlfx.enum_count = 0;
    // The error count is not reset here, so a count left above zero before the call also makes the
    // result 0.
    return ok && wlfx.errors == 0;
}

// -------------------------------------------------------------- reading

static uint8_t strength_to_logic(uint8_t s)
{
    // The byte packs a value in bits 0 and 1, one strength in bits 2 to 4 and another in bits 5 to
    // 7. Byte 217 is value 1 with both strengths 6, which gives code 3, a strong one. Byte 109 has
    // the same value with both strengths 3 and gives code 7, a weak one.
    int v = s & 3, s0 = (s >> 5) & 7, s1 = (s >> 2) & 7;
    if (v == 2)
        return 4;
    if ((v == 0 || v == 1) && s0 == s1)
        return s0 >= 6 ? (uint8_t)(v == 0 ? 2 : 3) : (uint8_t)(v == 0 ? 6 : 7);
    // Unequal strengths, or the remaining value 3, leave the level unknown: code 1 if either
    // strength is at least 6, else the weak unknown, code 5.
    return s0 >= 6 || s1 >= 6 ? 1 : 5;
}

uint8_t wlfxStrengthToLogic(uint8_t s) { return strength_to_logic(s); }

// Logic codes of a Verilog value, leftmost first, into out (width codes).
static int verilog_to_logic(const type_desc *t, const unsigned char *buf, uint8_t *out, int width)
{
    // A net stores one strength byte per bit, already leftmost first, so no reordering is needed.
    if (t->kind == TD_NET) {
        for (int i = 0; i < width; i++)
            out[i] = strength_to_logic(buf[i]);
        return 1;
    }
    const vreg *v = (const vreg *)buf;
    vreg tmp[64];
    vreg *heap = nullptr;
    // Memory elements are stored as packed bytes and must be unpacked into value and unknown words
    // first. Up to 64 words, which is 2048 bits, fit in the local array, and wider ones use the
    // heap.
    if (t->kind == TD_MEMELEM || t->kind == TD_MEMELEM_SIGNED) {
        int words = (width + 31) / 32;
        vreg *dst = words <= 64 ? tmp : (heap = (vreg *)wlfiAlloc(sizeof(vreg) * (size_t)words));
        vl_reg_from_bytes(dst, t, buf, t);
        v = dst;
    }
    for (int i = 0; i < width; i++) {
        // The words hold the lowest bit first while the output starts at the left. With width 40,
        // output 0 is bit 39, found in word 1 at position 7.
        int bit = width - 1 - i;
        uint32_t val = (v[bit / 32].val >> (bit % 32)) & 1, unk = (v[bit / 32].unk >> (bit % 32)) & 1;
        // The pair of unknown and value bits selects the code: 0 and 0 give 2, 0 and 1 give 3, 1
        // and 0 give 4 for high impedance, 1 and 1 give 1 for unknown.
        out[i] = unk ? (val ? 1 : 4) : (val ? 3 : 2);
    }
    wlfiFree(heap);
    return 1;
}

int eval_expr_variable(WlfExprNode *n)
{
    WlfExprBinding *b = ex_binding(n);
    if (!b) {
        wlfExprEvalError(9, "in eval_expr_variable");
        return 0;
    }
    // The time comes from the running pass and needs no value buffer, so it is handled before the
    // buffer tests. It is settled by definition and clears the dynamic flag.
    if (b->state == BS_NOW) {
        ex_set_time(n, wlfx.time);
        n->flags &= ~EXF_DYNAMIC;
        return 1;
    }
    WlfValue *v = b->value;
    if (b->sym && (b->sym->kind == 2002 || b->sym->kind == 2004) && v) {
        // A virtual function has no logged value, so it is computed into the binding's value now.
        // This must come before the buffer is examined below.
        int rc = wlf_hooks.eval_virtual_function(b->sym, v);
        if (rc)
            return 0;
    }
    if (!v || !v->buf || !v->vd || !v->vd->type) {
        wlfExprEvalError(9, "corrupted object value descriptor");
        return 0;
    }
    // A pending input marks the node as dynamic. When this node is the root, evaluate_root passes
    // the mark on as the pending state of the result.
    if (v->pending > 0)
        n->flags |= EXF_DYNAMIC;
    else
        n->flags &= ~EXF_DYNAMIC;
    const type_desc *t = v->vd->type;
    const unsigned char *buf = v->buf;
    switch (t->kind) {
    case TD_SCALAR:
    case TD_INTEGER:
        n->w0 = t->size == 1 ? buf[0] : *(const uint32_t *)buf;
        return 1;
    case TD_PHYS:
        if (t->size == 8) {
            memcpy(&n->w0, buf, 4);
            memcpy(&n->w1, buf + 4, 4);
        } else {
            // Short physical values are widened with their sign, so a stored one-byte -1 becomes
            // the time -1 and not 255.
            int32_t x = t->size == 1 ? (int8_t)buf[0] : *(const int32_t *)buf;
            ex_set_time(n, x);
        }
        return 1;
    case TD_ARRAY:
    case TD_RECORD: {
        if (b->state == BS_PART && n->code == PART_ELEMENT && t->kind == TD_ARRAY) {
            // One element of a virtual function's array value.
            const type_desc *et = td_element(t);
            int es = et && et->size > 0 ? et->size : 1;
            // The offset counts elements, so it is scaled to bytes. Element 3 of four-byte
            // elements starts at byte 12, and the value must hold at least 16 bytes.
            int pos = b->offset * es;
            if (pos + es > v->size) {
                wlfExprEvalError(9, "range error in slice");
                return 0;
            }
            const unsigned char *p = buf + pos;
            uint32_t word = es == 1 ? p[0] : es >= 4 ? *(const uint32_t *)p : 0;
            switch (n->rkind) {
            case RK_LOGIC: n->w1 = (n->flags & EXF_FROM_BIT) ? (word ? 3u : 2u) : word; return 1;
            case RK_ENUM: n->w1 = word; return 1;
            case RK_INT: n->w0 = word; return 1;
            case RK_REAL:
            case RK_TIME:
                memcpy(&n->w0, p, 4);
                memcpy(&n->w1, p + 4, 4);
                return 1;
            default:
                if (!wlfExprHasResult(n))
                    return 0;
                memcpy(ex_vec(n), p, (size_t)n->rtype->size);
                return 1;
            }
        }
        if (!wlfExprHasResult(n))
            return 0;
        int off = b->state == BS_PART ? b->offset : 0;
        int size = n->rtype->size;
        // The copy below trusts off and size, so a slice reaching past the stored value has to be
        // stopped here.
        if (off + size > v->size) {
            wlfExprEvalError(9, "range error in slice");
            return 0;
        }
        const type_desc *et = t->kind == TD_ARRAY ? td_element(t) : nullptr;
        memcpy(ex_vec(n), buf + off, (size_t)size);
        // Bit arrays store 0 and 1, but logic vectors expect codes. Stored bytes 0, 1, 1 become 2,
        // 3, 3 in the node's buffer, and the object's own value stays untouched.
        if (et && et->kind == TD_ENUM && wlfTypeIsBit(et))
            for (int i = 0; i < size; i++)
                ex_vec(n)[i] = (uint8_t)(ex_vec(n)[i] ? 3 : 2);
        if (n->rkind == RK_LOGIC)   // one element of an array
            n->w1 = (n->flags & EXF_FROM_BIT) ? ex_vec(n)[0] : ex_vec(n)[0];
        return 1;
    }
    case TD_ENUM: {
        uint32_t p = t->size == 4 ? *(const uint32_t *)buf : buf[0];
        if (n->flags & EXF_FROM_BIT)
            p = p ? 3 : 2;
        n->w1 = p;
        return 1;
    }
    case TD_FLOAT:
    case TD_REAL:
    case TD_TIME:
        memcpy(&n->w0, buf, 4);
        memcpy(&n->w1, buf + 4, 4);
        return 1;
    case TD_REG:
    case TD_NET:
    case TD_REG_SIGNED:
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
    case TD_ATOMIC_NET: {
        int width = td_width(t) > 0 ? td_width(t) : 1;
        uint8_t small[256];
        uint8_t *codes = width <= 256 ? small : (uint8_t *)wlfiAlloc((size_t)width);
        // The whole object is converted first and the wanted part is then picked out, so the
        // offset is simply a position counted from the left end.
        verilog_to_logic(t, buf, codes, width);
        int start = b->state == BS_PART ? b->offset : 0;
        int w = b->state == BS_PART ? b->width : width;
        int ok = 1;
        // With width 8, a start of 6 and a part width of 3, the end would be 9, so the read is
        // refused. The branch sets ok instead of returning because a heap buffer may still have to
        // be freed below.
        if (start + w > width) {
            wlfExprEvalError(9, "range error in slice");
            ok = 0;
        } else if (n->rkind == RK_LOGIC) {
            n->w1 = codes[start];
        } else if (!ex_vec(n)) {
            wlfExprEvalError(9, "unallocated result value converting mirax to stdlogic");
            ok = 0;
        } else {
            memcpy(ex_vec(n), codes + start, (size_t)w);
        }
        if (codes != small)
            wlfiFree(codes);
        return ok;
    }
    default: wlfExprEvalError(9, "unrecognized TD kind"); return 0;
    }
}

// ------------------------------------------------- collect and evaluate

int eval_expr(WlfExprNode *n)
{
    if (!n)
        return 0;
    // One walker serves three passes, chosen by the flags in wlfx: checking rewrites the tree,
    // collecting lists its inputs without reading values, and with neither flag set the values are
    // computed.
    if (wlfx.checking)
        return wlfxCheck(n);
    switch (n->kind) {
    case EX_CONSTANT: return 1;
    case EX_BOUND:
        if (wlfx.collecting) {
            WlfExprBinding *b = ex_binding(n);
            if (!b) {
                wlfExprEvalError(9, "in eval_expr_variable");
                return 0;
            }
            // References to "now" are left out of the list because they have no symbol whose
            // changes could be followed.
            if (b->state == BS_SIGNAL || b->state == BS_GENERATED || b->state == BS_PART) {
                WlfSymbolList *node = wlfSymbolListAppend(wlfx.inputs_tail, b->sym, n);
                // The head is set once, at the first input, while the tail moves with each append.
                // Both belong to the running collection.
                if (!wlfx.inputs)
                    wlfx.inputs = node;
                wlfx.inputs_tail = node;
            }
            return 1;
        }
        return eval_expr_variable(n);
    case EX_BOUND_EVENT:
        if (wlfx.collecting) {
            WlfExprBinding *b = ex_binding(n);
            WlfSymbolList *node = wlfSymbolListAppend(wlfx.inputs_tail, b->sym, n);
            if (!wlfx.inputs)
                wlfx.inputs = node;
            wlfx.inputs_tail = node;
            n->flags |= EXF_DYNAMIC;
            return 1;
        }
        return eval_expr_event(n);
    case EX_BINARY:
        // If the left side fails, the right side is not visited, and the list then holds only the
        // inputs met so far.
        if (wlfx.collecting)
            return eval_expr((WlfExprNode *)n->left) && eval_expr((WlfExprNode *)n->right);
        return wlfxEvalBinary(n);
    case EX_UNARY:
    case EX_CONVERT:
        if (wlfx.collecting)
            return eval_expr((WlfExprNode *)n->right);
        return n->kind == EX_UNARY ? wlfxEvalUnary(n) : wlfxEvalConvert(n);
    case EX_CONCAT: return wlfx.collecting ? wlfxCollectConcat(n) : wlfxEvalConcat(n);
    // Names, indexes and directives end up here if the tree has not been through wlfExprCheck,
    // which replaces them with the kinds handled above.
    default: wlfExprEvalError(9, "eval_expr: Unexpected expr type"); return 0;
    }
}

WlfSymbolList *wlfExprEvalToRecord(WlfExprNode *root, WlfSymbolList **tail)
{
    int sc = wlfx.checking, sl = wlfx.collecting;
    wlfx.checking = 0;
    wlfx.collecting = 1;
    // The collection starts from an empty list. Afterwards the globals are cleared again, so the
    // caller alone holds the list and a later collection cannot append to it. The walk's own
    // result is ignored, and a failure returns what was gathered until then.
    wlfx.inputs = wlfx.inputs_tail = nullptr;
    eval_expr(root);
    WlfSymbolList *head = wlfx.inputs;
    if (tail)
        *tail = wlfx.inputs_tail;
    wlfx.inputs = wlfx.inputs_tail = nullptr;
    wlfx.checking = sc;
    wlfx.collecting = sl;
    return head;
}

static void bindings_of(WlfExprNode *n, WlfExprBinding **out, int max, int *count)
{
    if (!n)
        return;
    if (n->kind == EX_BOUND || n->kind == EX_BOUND_EVENT) {
        // Counting goes on after the array is full, so the return value is the total number found
        // and can exceed max. A caller compares the two to see whether its array was large enough.
        if (*count < max)
            out[*count] = ex_binding(n);
        (*count)++;
        return;
    }
    if (n->kind == EX_BINARY)
        bindings_of((WlfExprNode *)n->left, out, max, count);
    if (n->kind == EX_BINARY || n->kind == EX_UNARY || n->kind == EX_CONVERT || n->kind == EX_REPEAT_ONE)
        bindings_of((WlfExprNode *)n->right, out, max, count);
    // Lists keep their operands as linked items under right, and they are visited in written
    // order. Kinds not named in this function contribute nothing, so the tree should be checked
    // first.
    if (n->kind == EX_CONCAT || n->kind == EX_REPEAT_LIST)
        for (WlfExprItem *it = (WlfExprItem *)n->right; it; it = it->next)
            bindings_of(it->node, out, max, count);
}

int wlfExprBindings(WlfExprNode *root, WlfExprBinding **out, int max)
{
    int count = 0;
    bindings_of(root, out, max, &count);
    return count;
}

// ----------------------------------------------------------- evaluation

static int evaluate_root(WlfExpr *e, int64_t time, int32_t delta, WlfValue *result)
{
    // The guard relies on a flag in the shared state itself. wlfEvalExprRecursive is the one entry
    // here that lowers it on purpose.
    if (wlfx.evaluating) {
        // The pass state is shared: an evaluation inside another is refused.
        return wlfiError(15, "wlfEvalExpr: an evaluation is already running");
    }
    // The complete state is copied, so an outer pass finds its own scope, time and flags again
    // afterwards, however this one ends.
    WlfExprState saved = wlfx;
    wlfx.evaluating = 1;
    wlfx.scope = wlfCurrentContext();
    wlfx.time = time;
    wlfx.delta = delta;
    wlfx.text = e->text;
    wlfx.concat_direction = -1;
    wlfx.wild_sort = -1;
    wlfx.flatten = 0;
    wlfx.have_concat_range = 0;
    wlfx.checking = wlfx.collecting = 0;
    wlfx.errors = 0;
    // The stored error is cleared so that the number read at the end belongs to this evaluation.
    wlfiClearError();
    int qs, qa;
    quiet_numeric(&qs, &qa);
    int ok = eval_expr(e->root);
    restore_numeric(qs, qa);
    int rc = 0;
    if (ok && wlfx.errors == 0) {
        // Without a result buffer, or with a root that has no value, the evaluation counts as
        // failed. The pending mark is written only after the value has been stored.
        if (result->buf && wlfExprValueToResult(result->buf, e->root))
            result->pending = (e->root->flags & EXF_DYNAMIC) ? 1 : 0;
        else
            rc = wlfErrorNum() ? wlfErrorNum() : 15;
    } else {
        // A failure that left no error number still has to return something other than zero, as
        // zero means success, hence the fallback of 15.
        rc = wlfErrorNum() ? wlfErrorNum() : 15;
    }
    int errors = wlfx.errors;
    wlfx = saved;
    // The restore above would bring back the older error count, so the count of this pass is put
    // in again and stays readable after the call.
    wlfx.errors = errors;
    return rc;
}

extern "C" int wlfEvalExpr(WlfExpr *e, uint32_t time_lo, int32_t time_hi, int delta, WlfValueId result)
{
    if (!e) {
        wlfExprEvalError(1, "");
        return wlfErrorNum();
    }
    // These kinds need no computation here, and their value is only marked as settled. The test
    // comes before the root check, so such an expression may have no root and the result may be
    // null.
    if (e->kind >= XR_CONSTANT && e->kind <= XR_PART_SIGNAL) {
        if (result)
            result->pending = 0;
        return 0;
    }
    if (!e->root) {
        wlfExprEvalError(2, "wlfEvalExpr: corrupted expression arg\n");
        return wlfErrorNum();
    }
    if (!result) {
        wlfExprEvalError(2, "wlfEvalExpr: resultValueId\n");
        return wlfErrorNum();
    }
    // Joins the two halves of a 64-bit time. The high half passes through an unsigned type before
    // the shift, so high 1 with low 0 gives 4294967296, and high -1 with low 4294967295 gives -1.
    int64_t t = (int64_t)((uint64_t)time_lo | ((uint64_t)(uint32_t)time_hi << 32));
    return evaluate_root(e, t, delta, result);
}

int wlfEvalExprRecursive(WlfExpr *e, WlfValue *value)
{
    if (!e || !e->root) {
        wlfExprEvalError(2, "wlfEvalExprRecursive: corrupted expression arg\n");
        return wlfErrorNum();
    }
    // A virtual function read inside an expression runs in the same pass.
    int saved = wlfx.evaluating;
    // Lowering the flag lets evaluate_root accept the nested call, which runs at the time and
    // delta of the outer pass. The flag has to be raised again afterwards, because the nested run
    // restores it to this lowered value.
    wlfx.evaluating = 0;
    int rc = evaluate_root(e, wlfx.time, wlfx.delta, value);
    wlfx.evaluating = saved;
    return rc;
}
