// Virtual objects: symbols no log contains. A virtual function computes a
// value from an expression over logged signals, a virtual event is an
// expression with an event term, an alias links one signal, a virtual
// region groups virtual objects. They are made from parsed expressions,
// named uniquely, installed in a region with an explicit link, given
// children on first use, and destroyed.
#include "tkgui/wlf/wlfVirtual.h"
#include "tkgui/wlf/wlfSearch.h"
#include "tkgui/wlf/wlfValues.h"

#include <tcl.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Makes, names, installs, expands and destroys virtual symbols. An expression parsed by
// wlfCreateVirtualSignal becomes a function, event, link or ready-made signal in
// wlfiCreateVirtual; wlfeInstallVirtualSignal then puts it in a region and adds a link to it under
// the explicits region. Children stay marked WLF_CHILDREN_LATER until a build function replaces
// the mark. Installing and destroying set virtuals_stale, which makes wlfHaveVirtuals scan the
// explicits again. Symbol names are strdup copies released with free, while expression nodes and
// their texts come from wlfiAlloc.
char *heap_text(const char *s) { return s ? strdup(s) : nullptr; }

std::string save_file = "virtuals.do";
// Answer of the last scan in wlfHaveVirtuals, valid while virtuals_stale is 0.
int have_virtuals_cached = 0;
int virtuals_stale = 0;

// Head of a singly linked list, newest first.
WlfVirtualType *user_types;

// A link counts as virtual whatever its kind, since the flag alone decides.
int is_virtual_symbol(const WlfSymbol *s)
{
    return s && ((s->kind >= 2000 && s->kind <= 2004) || (s->flags & WLF_FLAG_LINK));
}

void set_name(WlfSymbol *s, const char *name)
{
    // The old name is freed before the new one is copied, so name must not point into s->name.
    // Callers pass a separate string, such as the result of wlfVirtualUniqueName.
    free(s->name);
    s->name = heap_text(name);
}

// Appended to a region: the object's file stays the virtuals dataset.
void append_virtual(WlfSymbol *region, WlfSymbol *obj)
{
    ObjAppendChild(region, obj);
    obj->file = wlfVirtualsDataset();
}

std::string full_path(WlfSymbol *s, int with_dataset)
{
    std::string out;
    ObjAppendFullName(s, &out, with_dataset);
    return out;
}

}  // namespace

// ------------------------------------------------------------ constructors

static WlfSymbol *expr_symbol(const char *name, WlfExpr *expr, WlfSymbol *context, int kind)
{
    // The symbol keeps the expression pointer itself, not a copy, so the caller gives the
    // expression up once this returns.
    WlfSymbol *s = ObjAlloc(classVirtualExpr);
    s->kind = (int16_t)kind;
    s->name = heap_text(name);
    s->file = wlfVirtualsDataset();
    s->expr = expr;
    // The context is kept as path text including its dataset, not as a pointer to the symbol.
    if (context)
        s->env = heap_text(full_path(context, 1).c_str());
    // A value descriptor is asked for only when the expression's root has a result type to
    // describe.
    if (expr && expr->root && expr->root->rtype)
        ObjGetVirtualValueDesc(s);
    // Children (links to the inputs) come on first use.
    if (expr && expr->inputs)
        s->first_child = WLF_CHILDREN_LATER;
    return s;
}

WlfSymbol *wlfCreateVirtualFunctionSymbol(const char *name, WlfExpr *expr, WlfSymbol *context)
{
    return expr_symbol(name, expr, context, 2002);
}

WlfSymbol *wlfCreateVirtualEventSymbol(const char *name, WlfExpr *expr, WlfSymbol *context)
{
    return expr_symbol(name, expr, context, 2004);
}

// Wraps a value descriptor without raising its reference count, so the caller's reference passes
// to the symbol. The low byte of direction lands in the top eight flag bits: direction 2 becomes
// 0x02000000. The radix is reset to 0 on the descriptor itself, so other holders of it see that
// too.
WlfSymbol *wlfCreateVirtualSignalSymbol(const char *name, WlfValueDesc *vd, int direction)
{
    WlfSymbol *s = ObjAlloc(classVirtualSignal);
    s->kind = 2001;
    s->name = heap_text(name);
    s->file = wlfVirtualsDataset();
    s->vd = vd;
    s->flags |= (uint32_t)(direction & 0xff) << 24;
    if (vd)
        vd->radix = 0;
    return s;
}

WlfSymbol *wlfCreateVirtualRegion(const char *name)
{
    WlfSymbol *s = ObjCreateContext(wlfVirtualsDataset(), name, 2003, nullptr, nullptr, nullptr);
    return s;
}

WlfSymbol *ObjCreateLink(const char *name, WlfSymbol *target)
{
    // Chains of links are followed first, so a new link points at the final object. The result is
    // null when that object has no value descriptor, which callers must check.
    WlfSymbol *t = ObjResolve(target);
    WlfValueDesc *vd = t ? ObjGetValueDesc(t) : nullptr;
    // Functions and events get their descriptor from their expression, so it replaces whatever the
    // plain lookup gave.
    if (t && (t->kind == 2002 || t->kind == 2004))
        vd = ObjGetVirtualValueDesc(t);
    // A bit of a Verilog net carries its archive number without a type.
    if (!vd || (!vd->type && t->kind != kindNetBit))
        return nullptr;
    WlfSymbol *s = ObjAlloc(classLink);
    s->kind = 2001;
    s->flags = WLF_FLAG_LINK;
    s->name = heap_text(name);
    s->file = wlfVirtualsDataset();
    s->alias_target = t;
    s->vd = vd;
    // The link shares the target's descriptor instead of copying it, and counts itself as one more
    // holder.
    vd->refs++;
    return s;
}

// ---------------------------------------------------------------- names

int wlfVirtualGetSaveFile(const char **name)
{
    // The pointer lent out belongs to save_file and may become invalid at the next
    // wlfVirtualSetSaveFile.
    if (name)
        *name = save_file.c_str();
    return 1;
}

const char *wlfVirtualSaveFileName() { return save_file.c_str(); }

// A null or empty name is refused with 0 and the current file name stays.
int wlfVirtualSetSaveFile(const char *name)
{
    if (!name || !*name)
        return 0;
    save_file = name;
    return 1;
}

// Finds the highest number used by children with the same stem and returns the next one. With
// children bus001 and bus007, both base "bus" and base "bus007" give "bus008".
std::string wlfVirtualUniqueName(WlfSymbol *region, const char *base)
{
    WlfSymbol *first = region ? ObjFirstChild(region) : nullptr;
    // An empty region has nothing to clash with, so the base is returned as it is, without a
    // number.
    if (!first)
        return base && *base ? base : "virtual_000001";
    char buf[64];
    if (base && *base) {
        std::string b = base;
        bool ext = b.size() > 1 && b[0] == '\\' && b.back() == '\\';
        if (ext)
            b.pop_back();
        // Three trailing digits of the base are its number, not its name.
        if (b.size() >= 3 && isdigit((unsigned char)b[b.size() - 1]) && isdigit((unsigned char)b[b.size() - 2]) &&
            isdigit((unsigned char)b[b.size() - 3]))
            b.resize(b.size() - 3);
        // Only names with exactly three characters after the stem count, plus the closing
        // backslash of an extended name. For "bus" the length is 6, so bus007 is looked at and
        // bus12 is not.
        size_t want = b.size() + 3 + (ext ? 1 : 0);
        int high = 0;
        for (WlfSymbol *c = first; c; c = c->next) {
            if (!c->name || strlen(c->name) != want || strncmp(c->name, b.c_str(), b.size()) != 0)
                continue;
            // atoi stops at a closing backslash and gives 0 for a suffix that is no number, so
            // such names do not raise the maximum.
            int n = atoi(c->name + b.size());
            if (n > high)
                high = n;
        }
        snprintf(buf, sizeof buf, "%03d", high + 1);
        return b + buf + (ext ? "\\" : "");
    }
    int high = 0;
    // Without a base the pattern is "virtual_" and six digits, 14 characters: after virtual_000004
    // comes virtual_000005.
    for (WlfSymbol *c = first; c; c = c->next)
        if (c->name && strlen(c->name) == 14 && strncmp(c->name, "virtual_", 8) == 0) {
            int n = atoi(c->name + 8);
            if (n > high)
                high = n;
        }
    snprintf(buf, sizeof buf, "virtual_%06d", high + 1);
    return buf;
}

// ------------------------------------------------------------ installing

int wlfVirtualAddToRegion(WlfSymbol *region, WlfSymbol **sym, int *existed)
{
    if (existed)
        *existed = 0;
    // On success *sym may be another symbol than the one passed in, so the caller must go on with
    // *sym and read existed to know which case it got.
    if (!region || !sym || !*sym)
        return wlfiError(3, "region or virtual");
    WlfSymbol *obj = *sym;
    if (obj->name && *obj->name) {
        WlfSymbol *child = wlfiFindChild(region, obj->name);
        // A real signal is never shadowed by a renamed virtual one; the clash is an error and obj
        // stays with the caller.
        if (child && !is_virtual_symbol(child))
            return wlfiError(29, "Error: Signal of name \"%s\" in region \"%s\" already exists", obj->name,
                             region->name ? region->name : "");
        if (child) {
            // Both objects are written out as definition text with the same settings. Equal texts
            // mean the same virtual object, so the comparison needs no knowledge of expression
            // trees.
            int with_ds = wlfMultipleDatasetsOpen();
            Tcl_DString a, b;
            Tcl_DStringInit(&a);
            Tcl_DStringInit(&b);
            wlfDefineVirtual(child, &a, 1, with_ds);
            wlfDefineVirtual(obj, &b, 1, with_ds);
            bool same = strcmp(Tcl_DStringValue(&a), Tcl_DStringValue(&b)) == 0;
            Tcl_DStringFree(&a);
            Tcl_DStringFree(&b);
            if (same) {
                // The new duplicate is destroyed and the caller's pointer moved to the child
                // already installed; using the old pointer afterwards would touch a destroyed
                // symbol.
                wlfDestroyVirtualSignal(obj);
                *sym = child;
                if (existed)
                    *existed = 1;
                return 0;
            }
            // The same name with another definition gets a numbered name instead of an error: a
            // second "sum" becomes "sum001".
            set_name(obj, wlfVirtualUniqueName(region, obj->name).c_str());
        }
    } else {
        set_name(obj, wlfVirtualUniqueName(region, nullptr).c_str());
    }
    append_virtual(region, obj);
    return 0;
}

int wlfeInstallExplicitLink(WlfSymbol *sym, const char *name)
{
    // The link stands for the object itself (an alias object too).
    WlfSymbol *link = ObjCreateLink(name, sym);
    if (link)
        link->alias_target = sym;
    WlfSymbol *explicits = wlfVirtualGetRegion(WLF_VREGION_EXPLICITS);
    // The link is made before the region is checked, so it has to be destroyed here if there is no
    // region to hold it.
    if (!link || !explicits) {
        if (link)
            wlfDestroySymbolId(link);
        return wlfiError(23, "Corrupted arg to wlfeInstallExplicitLink");
    }
    append_virtual(explicits, link);
    return 0;
}

WlfSymbol *wlfVirtualInputsScope(WlfSymbol *sym)
{
    if (!sym)
        return nullptr;
    // A link has no inputs of its own; the scope of the object it finally stands for is used.
    if ((sym->flags & WLF_FLAG_LINK) && sym->alias_target)
        return ObjNearestScope(ObjResolve(sym));
    WlfSymbol *scope = nullptr;
    if ((sym->kind == 2002 || sym->kind == 2004) && sym->expr) {
        // An expression that is just one signal names it in expr->sym, so the input list is not
        // consulted.
        if (sym->expr->kind == XR_SIGNAL || sym->expr->kind == XR_PART_SIGNAL)
            return ObjNearestScope(ObjResolve(sym->expr->sym));
        // The first input's scope starts the search and each further input replaces it with the
        // scope common to both. With no inputs the result is null.
        for (WlfSymbolList *n = sym->expr->inputs; n; n = n->next) {
            WlfSymbol *s = ObjNearestScope(ObjResolve(n->symbol));
            scope = scope ? wlfFindCommonScope(scope, s) : s;
        }
        return scope;
    }
    // A virtual signal has no expression, so its children take the place of the input list.
    if (sym->kind == 2001)
        for (WlfSymbol *c = ObjFirstChild(sym); c; c = c->next) {
            WlfSymbol *s = ObjNearestScope(ObjResolve(c));
            scope = scope ? wlfFindCommonScope(scope, s) : s;
        }
    return scope;
}

int wlfeInstallVirtualSignal(WlfSymbol *region, WlfSymbol **sym, int *existed)
{
    // Cleared before the checks, so a caller that gets an error does not read an old value.
    if (existed)
        *existed = 0;
    WlfSymbol *obj = sym ? *sym : nullptr;
    if (!obj || !is_virtual_symbol(obj))
        return wlfiError(23, "Corrupted arg to wlfeInstallVirtualSignal");
    // The region is settled in order: an implicit object goes to the implicits region even if the
    // caller named another; then the caller's region holds; then the scope common to the inputs;
    // last, a default region chosen by kind.
    if (obj->flags & WLF_FLAG_IMPLICIT)
        region = wlfVirtualGetRegion(WLF_VREGION_IMPLICITS);
    if (!region)
        region = wlfVirtualInputsScope(obj);
    if (!region) {
        if (obj->kind == 2000 || obj->kind == 2001)
            region = wlfVirtualGetRegion(WLF_VREGION_SIGNALS);
        else if (obj->kind == 2002 || obj->kind == 2004)
            region = wlfVirtualGetRegion(WLF_VREGION_FUNCTIONS);
        else
            return wlfiError(23, "Corrupted arg to wlfeInstallVirtualSignal");
    }
    int was = 0;
    if (int rc = wlfVirtualAddToRegion(region, sym, &was))
        return rc;
    if (existed)
        *existed = was;
    // An identical object was found in the region, so no second link is added and the cached
    // answer of wlfHaveVirtuals stays valid.
    if (was)
        return 0;
    virtuals_stale = 1;
    // The link takes the name from *sym after the install, because wlfVirtualAddToRegion may have
    // renamed the object.
    return wlfeInstallExplicitLink(*sym, (*sym)->name);
}

// --------------------------------------------------------------- creation

WlfSymbol *wlfiCreateVirtual(const char *name, WlfExpr **pexpr, WlfSymbol *scope, WlfSymbol *region, int reuse,
                             int options)
{
    // The expression is used up in each case: either wlfDestroyExpr gets it, or the new symbol
    // keeps it and *pexpr is cleared. Callers must not use it after this call.
    WlfExpr *e = *pexpr;
    WlfSymbol *obj = nullptr;
    WlfSymbol *context = scope ? scope : wlfCurrentContext();
    switch (e->kind) {
    case XR_SIGNAL:
        // With reuse, an expression that is just a signal yields that signal itself, neither
        // linked nor installed. Its pointer is read before the expression is destroyed.
        if (reuse) {
            obj = e->sym;
            wlfDestroyExpr(pexpr, 1);
            return obj;
        }
        obj = ObjCreateLink(name, e->sym);
        wlfDestroyExpr(pexpr, 1);
        if (!obj) {
            wlfiError(23, "Corrupted arg to wlfeInstallVirtualSignal");
            return nullptr;
        }
        obj->flags |= WLF_FLAG_ALIAS;
        break;
    case XR_PART_SIGNAL:
        obj = e->sym;
        // The expression already carries a symbol made for the part. Detaching it first keeps it
        // out of the destruction of the expression.
        e->sym = nullptr;
        wlfDestroyExpr(pexpr, 0);
        break;
    case XR_EVENT:
        obj = wlfCreateVirtualEventSymbol(name, e, context);
        *pexpr = nullptr;
        break;
    default: {
        std::string own;
        // A part without a given name is named after the text of its bound root node. Other
        // unnamed functions stay without a name here and get a numbered one when installed.
        if (e->kind == XR_PART && (!name || !*name) && e->root && e->root->kind == EX_BOUND &&
            ex_binding(e->root) && e->root->text)
            own = e->root->text;
        obj = wlfCreateVirtualFunctionSymbol(own.empty() ? name : own.c_str(), e, context);
        *pexpr = nullptr;
        break;
    }
    }
    // Needed above all for the ready-made part symbol, which was not created with this name.
    if (name && *name)
        set_name(obj, name);
    // A concatenation computed from its operands is a function of them,
    // its children its operands.
    if (obj->kind == 2002 && obj->expr && obj->expr->root && obj->expr->root->kind == EX_CONCAT) {
        // The operands become real children at once, instead of the links to inputs that
        // wlfVirtualFunctionLinks would make on first use.
        if (!MakeConcatChildren(obj, context)) {
            wlfDestroyVirtualSignal(obj);
            return nullptr;
        }
        obj->flags |= WLF_FLAG_CONCAT;
    }
    // Bit 8 of options asks for an implicit object, but only links and functions made from a part
    // or other expression are given the flag. Without the bit the flag is cleared on any object.
    bool implicit_kind = (obj->flags & WLF_FLAG_LINK) || (obj->kind == 2002 && obj->expr &&
                                                          (obj->expr->kind == XR_PART || obj->expr->kind == XR_OTHER));
    if (!(options & 8))
        obj->flags &= ~WLF_FLAG_IMPLICIT;
    else if (implicit_kind)
        obj->flags |= WLF_FLAG_IMPLICIT;
    int existed = 0;
    if (wlfeInstallVirtualSignal(region, &obj, &existed) != 0) {
        // An object that already has a parent is part of the tree and must not be destroyed here;
        // one without a parent belongs to nobody else and would leak.
        if (obj && !obj->parent)
            wlfDestroyVirtualSignal(obj);
        return nullptr;
    }
    return obj;
}

static bool legal_name(const char *name)
{
    // A missing or empty name passes because one is generated later, and a leading backslash marks
    // an extended name, which may hold other characters. Otherwise only letters, digits and
    // underscores pass: my_sig1 does, a.b does not.
    if (!name || !*name || name[0] == '\\')
        return true;
    for (const char *p = name; *p; p++)
        if (!isalnum((unsigned char)*p) && *p != '_')
            return false;
    return true;
}

extern "C" WlfSymbolId wlfCreateVirtualSignal(const char *name, WlfSymbolId scope, WlfSymbolId region,
                                              const char *exprText, int options)
{
    wlfiClearError();
    if (!exprText) {
        wlfiError(3, "exprString");
        return nullptr;
    }
    if (!legal_name(name)) {
        wlfiError(3, "Error: virtual signal name \"%s\" contains illegal characters", name);
        return nullptr;
    }
    // The parser takes a writable buffer, so it is given a copy and the caller's text stays
    // untouched.
    std::string copy = exprText;
    WlfExpr *e = wlfParseExpr(scope, copy.data());
    if (!e)
        return nullptr;
    return wlfiCreateVirtual(name, &e, scope, region, 0, options);
}

// Refuses symbols that are neither one of the listed virtual kinds nor a link, so a logged signal
// cannot be destroyed through this call. After success sym must not be used, and the next
// wlfHaveVirtuals scans again.
extern "C" int wlfDestroyVirtualSignal(WlfSymbolId sym)
{
    if (!sym)
        return wlfiError(3, "wlfDestroyVirtualSignal: NULL argument: signal");
    if (!(sym->kind == 2001 || sym->kind == 2002 || sym->kind == 2003 || sym->kind == 2004 ||
          (sym->flags & WLF_FLAG_LINK)))
        return wlfiError(23, "wlfVirtualSignalDestroy: signal is not virtual");
    virtuals_stale = 1;
    wlfDestroySymbolId(sym);
    return 0;
}

// ------------------------------------------------------- children, queries

int wlfVirtualFunctionLinks(WlfSymbol *sym)
{
    if (!sym || sym->cls != classVirtualExpr || !(sym->kind == 2002 || sym->kind == 2004))
        return 0;
    // Children already built are kept, so repeated calls do not add the links twice.
    if (sym->first_child && sym->first_child != WLF_CHILDREN_LATER)
        return 1;
    // The mark is cleared before the leaf test, so a bit ends up with a true empty list rather
    // than children promised for later.
    sym->first_child = sym->last_child = nullptr;
    // A bit of a Verilog vector is a leaf: a link back to its vector would
    // make the tree endless.
    if (!sym->expr || (sym->flags & WLF_FLAG_EXPANDED))
        return 1;
    int with_ds = wlfMultipleDatasetsOpen();
    for (WlfSymbolList *n = sym->expr->inputs; n; n = n->next) {
        WlfSymbol *input = ObjResolve(n->symbol);
        // Each link is named by the input's full path, with the dataset included only when several
        // are open. An input that cannot be linked is left out and the others still appear.
        WlfSymbol *link = ObjCreateLink(full_path(input, with_ds).c_str(), input);
        if (!link)
            continue;
        link->parent = sym;
        if (sym->last_child)
            sym->last_child->next = link;
        else
            sym->first_child = link;
        sym->last_child = link;
    }
    return 1;
}

int wlfVirtualBuildChildren(WlfSymbol *sym)
{
    // Without a value descriptor there are no elements to build, but a function or event can still
    // list its inputs.
    if (!sym || !ObjGetValueDesc(sym)) {
        if (sym && (sym->kind == 2002 || sym->kind == 2004))
            return wlfVirtualFunctionLinks(sym);
        return 0;
    }
    // A link gets no children here; this still reports success.
    if (sym->flags & WLF_FLAG_LINK)
        return 1;
    if (sym->kind == 2002 || sym->kind == 2004)
        return wlfVirtualFunctionLinks(sym);
    return wlfVirtualSignalSubelements(sym);
}

// A virtual signal whose children are not made yet: its elements come
// from its value descriptor, one per element of its type, each reading
// the descriptor's archive numbers in order.
int wlfVirtualSignalSubelements(WlfSymbol *sym)
{
    WlfValueDesc *vd = sym ? ObjGetValueDesc(sym) : nullptr;
    if (!vd)
        return 0;
    if (sym->first_child && sym->first_child != WLF_CHILDREN_LATER)
        return 1;
    sym->first_child = sym->last_child = nullptr;
    // cur is a cursor into the descriptor's own list, passed by address so the builder can advance
    // it from element to element.
    const uint32_t *cur = vd->archives;
    ObjBuildSubelements(sym, &cur, vd->file ? vd->file : sym->file, nullptr, nullptr);
    return 1;
}

// The expression of one bit of a Verilog vector: an element reference to
// the vector, read as a logic value.
WlfExpr *wlfVirtualElementExpr(WlfSymbol *sym, int index)
{
    const type_desc *t = ObjGetTypeDesc(sym);
    int offset = 0;
    // An index that the type does not accept ends here, before anything is allocated. On success
    // offset holds the position of the bit for the binding.
    if (!t || !wlfTypeIndexOffset(t, index, index, &offset))
        return nullptr;
    WlfExprBinding *b = (WlfExprBinding *)wlfiAlloc(sizeof(WlfExprBinding));
    b->state = BS_PART;
    b->sym = sym;
    b->offset = offset;
    b->width = 1;
    WlfExprNode *n = (WlfExprNode *)wlfiAlloc(sizeof(WlfExprNode));
    n->kind = EX_BOUND;
    n->left = b;
    n->code = PART_ELEMENT;
    std::string name;
    wlfIndexedName(&name, sym->name ? sym->name : "", &index, 1, 1);
    n->text = (char *)wlfiAlloc(name.size() + 1);
    memcpy(n->text, name.c_str(), name.size() + 1);
    n->rkind = RK_LOGIC;
    n->rtype = wlfTypeLogic();
    n->flags |= EXF_DYNAMIC;
    n->depth = 1;
    if (!alloc_expr_result(n)) {
        wlfFreeExprTree(n, 0);
        return nullptr;
    }
    // Until the record exists, the node belongs to this function and must be freed here when a
    // step fails; afterwards the caller owns it through the record.
    WlfExpr *rec = wlfExprMakeRecord(n);
    if (!rec) {
        wlfFreeExprTree(n, 0);
        return nullptr;
    }
    rec->kind = XR_OTHER;
    // The text is the vector's full path and the index, so bit 3 ends in "[3]".
    std::string text = full_path(sym, wlfMultipleDatasetsOpen()) + "[" + std::to_string(index) + "]";
    rec->text = (char *)wlfiAlloc(text.size() + 1);
    memcpy(rec->text, text.c_str(), text.size() + 1);
    return rec;
}

// One bit child of a Verilog vector: a virtual function named by its index.
static WlfSymbol *wlfVirtualElementChild(WlfSymbol *sym, int index)
{
    WlfExpr *e = wlfVirtualElementExpr(sym, index);
    if (!e)
        return nullptr;
    std::string name = "[" + std::to_string(index) + "]";
    WlfSymbol *c = wlfCreateVirtualFunctionSymbol(name.c_str(), e, nullptr);
    if (!c) {
        wlfDestroyExpr(&e, 0);
        return nullptr;
    }
    // Makes wlfVirtualFunctionLinks treat the bit as a leaf.
    c->flags |= WLF_FLAG_EXPANDED;
    c->aux = index;
    // Creating the symbol may have marked children for later; a bit has none, so the mark is
    // removed.
    c->first_child = c->last_child = nullptr;
    return c;
}

// The bit children of a compound Verilog register or memory value, built
// on first use and kept.
WlfSymbol *ObjExpandSubelements(WlfSymbol *sym)
{
    if (!sym)
        return nullptr;
    // The children from the first call are returned again, so their pointers stay the same between
    // calls.
    if (sym->first_child && sym->first_child != WLF_CHILDREN_LATER)
        return sym->first_child;
    const type_desc *t = ObjGetTypeDesc(sym);
    if (!t || td_width(t) < 1) {
        wlfiError(15, "ObjExpandSubelements: %s is not a vector", sym->name ? sym->name : "<unnamed>");
        return nullptr;
    }
    int left = td_left(t), right = td_right(t);
    // The bits follow the declared direction: [7:0] gives children [7] down to [0], and [0:7]
    // gives [0] up to [7].
    int step = left <= right ? 1 : -1;
    WlfSymbol *first = nullptr, *last = nullptr;
    for (int i = left;; i += step) {
        WlfSymbol *c = wlfVirtualElementChild(sym, i);
        if (!c) {
            // All bits or none: if one fails, the earlier ones are destroyed and sym is left
            // without a partial list. The next pointer is saved first because the symbol is gone
            // after the call.
            while (first) {
                WlfSymbol *n = first->next;
                first->next = nullptr;
                wlfDestroySymbolId(first);
                first = n;
            }
            return nullptr;
        }
        c->parent = sym;
        if (last)
            last->next = c;
        else
            first = c;
        last = c;
        // The end is tested after the bit is made, so the right bound is included and a range like
        // [3:3] still gives one child.
        if (i == right)
            break;
    }
    sym->first_child = first;
    sym->last_child = last;
    return first;
}

// Tells whether an explicit virtual object has not been written yet. The scan runs only after
// virtuals_stale was set, and the answer is kept until then.
int wlfHaveVirtuals()
{
    if (!virtuals_stale)
        return have_virtuals_cached;
    virtuals_stale = 0;
    have_virtuals_cached = 0;
    WlfSymbol *explicits = wlfVirtualGetRegion(WLF_VREGION_EXPLICITS);
    // The written flag is read from the object each link resolves to, not from the link itself.
    for (WlfSymbol *c = explicits ? ObjFirstChild(explicits) : nullptr; c; c = c->next)
        if (!(ObjResolve(c)->flags & WLF_FLAG_WRITTEN))
            have_virtuals_cached = 1;
    return have_virtuals_cached;
}

// Lets other code that changes virtual objects force a new scan; without it, wlfHaveVirtuals would
// go on giving its cached answer.
void wlfVirtualsChanged() { virtuals_stale = 1; }

// Yes only if there is at least one source and all sources come from a simulation dataset. One
// input from a saved log is enough for 0, and so is an empty list.
int wlfVirtualUsesSimData(WlfSymbol *sym)
{
    if (!sym)
        return 0;
    auto sim = [](WlfSymbol *s) {
        WlfFile *f = ObjGetFile(ObjResolve(s));
        return f && f->mode == WLF_MODE_SIM;
    };
    if ((sym->kind == 2002 || sym->kind == 2004) && sym->expr) {
        if (sym->expr->kind == XR_SIGNAL || sym->expr->kind == XR_PART_SIGNAL)
            return sim(sym->expr->sym);
        bool any = false;
        for (WlfSymbolList *n = sym->expr->inputs; n; n = n->next) {
            if (!sim(n->symbol))
                return 0;
            any = true;
        }
        return any;
    }
    if (sym->flags & WLF_FLAG_LINK)
        return sim(sym);
    // Objects without an expression are judged by their children, under the same rule.
    bool any = false;
    for (WlfSymbol *c = ObjFirstChild(sym); c; c = c->next) {
        if (!sim(c))
            return 0;
        any = true;
    }
    return any;
}

// The name is copied but the type is kept as a pointer, so the type must outlive the list entry.
void wlfVirtualAddType(const char *name, const type_desc *type)
{
    WlfVirtualType *t = (WlfVirtualType *)wlfiAlloc(sizeof(WlfVirtualType));
    t->name = heap_text(name);
    t->type = type;
    t->next = user_types;
    user_types = t;
}

void wlfVirtualClearTypes()
{
    // Frees the entries and their names but not the types, which the list does not own.
    while (user_types) {
        WlfVirtualType *n = user_types->next;
        free(user_types->name);
        wlfiFree(user_types);
        user_types = n;
    }
}

const type_desc *wlfLookupVirtualTypeList(const char *name)
{
    if (!name || !*name)
        return nullptr;
    // New entries go to the front, so when a name was added twice the later type is found.
    for (WlfVirtualType *t = user_types; t; t = t->next)
        if (strcmp(t->name, name) == 0)
            return t->type;
    return nullptr;
}

char *ObjAliasTargetName(WlfSymbol *sym)
{
    if (!sym)
        return nullptr;
    // Functions and events have no single target, so their own name stands in for it. The text is
    // a strdup copy that the caller must free.
    if (sym->kind == 2002 || sym->kind == 2004)
        return heap_text(sym->name);
    if (!(sym->flags & WLF_FLAG_LINK))
        return nullptr;
    std::string out;
    WlfSymbol *p = sym->parent;
    // Under a virtual signal or a concatenation, the link's own name says which element it fills,
    // so it goes before the target's path as "name=path".
    if (p && (p->kind == 2001 || (p->kind == 2002 && (p->flags & WLF_FLAG_CONCAT))))
        out = std::string(sym->name ? sym->name : "") + "=";
    out += full_path(ObjResolve(sym), wlfMultipleDatasetsOpen());
    return heap_text(out.c_str());
}
