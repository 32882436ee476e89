// The symbol record: allocation, the child lists, destruction of a tree,
// value descriptors, and the constructors the symbol loader calls.
#include "shared/base/pools.h"
#include "tkgui/wlf/wlf_symbol.h"
#include "tkgui/wlf/wlfExpr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <strings.h>
#include <tcl.h>

// Builds and tears down the tree of records that stands for a design's scopes, processes and
// signals, and answers questions about it. A constructor allocates a record, gives value classes a
// reference-counted descriptor, and copies archive numbers from a cursor into it;
// ObjBuildSubelements then hangs one child per array element or record field below it, moving the
// cursor leaf by leaf. Aliases share the descriptor of their target, so the accessors go through
// ObjResolve and ObjGetValueDesc before reading it. A child list may hold the marker
// WLF_CHILDREN_LATER in place of a pointer, which has to be tested before the list is walked.
// Names and exported strings come from malloc, most other memory from wlfiAlloc, and each must go
// back to its own release routine.
#define SRC "src/tkgui/wlf/wlfSymbol"

// ------------------------------------------------------------------ types

uint32_t wlfTypeArchiveCount(const type_desc *td)
{
    // An unknown type counts as one archive, so a symbol without a type still gets a slot.
    if (!td)
        return 1;
    switch (td->kind) {
    case TD_ARRAY: {
        // An empty array has no archives; without this test its bounds would be turned into an
        // element count.
        if (td->size == 0)
            return 0;
        uint32_t n = (uint32_t)(td_high(td) - td_low(td)) + 1;
        return n * wlfTypeArchiveCount(td_element(td));
    }
    case TD_RECORD: {
        uint32_t n = 0;
        const td_member *m = td_members(td);
        for (int i = 0; i < td_member_count(td); i++)
            n += wlfTypeArchiveCount(m[i].type);
        return n;
    }
    case TD_REG:
    case TD_REG_SIGNED:
    // Packed vectors take one archive for every 32 bits, rounded up: 32 bits give 1, 33 bits give
    // 2.
    case TD_ATOMIC_NET: return (uint32_t)(td_width(td) + 31) / 32;
    // A net is kept bit by bit, which ObjCreateVerilogNet relies on when it pairs bit k with
    // archive k.
    case TD_NET: return (uint32_t)td_width(td);
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED: return (uint32_t)td->size;
    default: return 1;
    }
}

// A net's value holds one byte per bit, whatever its size word says; an
// array of memory words one element's bytes per index.
int wlfTypeValueSize(const type_desc *td)
{
    if (!td)
        return 0;
    // The element count comes from the bounds, so 256 words of 2 bytes give 512. Other arrays fall
    // through to their own size word.
    if (td->kind == TD_ARRAY && td->size != 0) {
        const type_desc *e = td_element(td);
        if (e && (e->kind == TD_MEMELEM || e->kind == TD_MEMELEM_SIGNED))
            return e->size * (int)(td_high(td) - td_low(td) + 1);
    }
    if (td->kind == TD_NET)
        return (int)td_width(td);
    return td->size;
}

static int is_composite(const type_desc *td)
{
    return td && (td->kind == TD_ARRAY || td->kind == TD_RECORD);
}

// ------------------------------------------------------ value descriptors

WlfValueDesc *wlfValueDescAlloc()
{
    WlfValueDesc *vd = (WlfValueDesc *)wlfiAlloc(sizeof(WlfValueDesc));
    vd->refs = 1;
    return vd;
}

// Drops one reference and frees the descriptor with the last one. Symbols that share it, as signal
// aliases do, must each have raised refs; a null descriptor is accepted.
void wlfValueDescRelease(WlfValueDesc *vd)
{
    if (!vd || --vd->refs > 0)
        return;
    // Other types are shared with the symbols that use them, so the type goes with the descriptor
    // just when this bit is set.
    if (vd->flags & 0x80000000u)   // a virtual signal's own type
        wlfTypeFree(vd->type);
    wlfiFree(vd->archives);
    wlfiFree(vd->files);
    wlfiFree(vd);
}

// Replaces the descriptor's numbers by a private copy of the next n from the cursor. The cursor
// itself stays where it is, because the children copy the same numbers again.
static void set_archives(WlfValueDesc *vd, const uint32_t **cursor, uint32_t n)
{
    vd->archive_count = (int)n;
    wlfiFree(vd->archives);
    vd->archives = nullptr;
    // Without a cursor the count is kept but the array stays null; ObjIsLogged takes that null as
    // not logged.
    if (!cursor || n == 0)
        return;
    // A cursor that is given must point at no fewer than n readable numbers.
    vd->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t) * n);
    memcpy(vd->archives, *cursor, sizeof(uint32_t) * n);
}

// ------------------------------------------------------------ the record

WlfSymbol *ObjAlloc(uint16_t cls)
{
    switch (cls) {
    case classLink: case classContext: case classProcess: case classNamedEvent:
    case classScalarSignal: case classCompoundSignal: case classVirtualSignal:
    case classVirtualExpr: case classScalarVariable: case classCompoundVariable: break;
    default: return nullptr;
    }
    WlfSymbol *s = (WlfSymbol *)wlfiAlloc(sizeof(WlfSymbol));
    s->cls = cls;
    return s;
}

int ObjIsValue(const WlfSymbol *sym) { return sym && (sym->cls & WLF_VALUE_CLASSES); }

WlfFile *ObjGetFile(WlfSymbol *sym) { return sym ? sym->file : nullptr; }

// Adds child at the end (or, inserting, at the front) of the parent's list:
// a context keeps processes apart from its other children, a process holds
// only variables, a compound value only values. An illegal child is
// reported and left out.
static void add_child(WlfSymbol *parent, WlfSymbol *child, bool front)
{
    // Parents of a class outside the mask cannot hold children, and the call is dropped without an
    // error. refers_to_file uses the same mask before it descends into first_child.
    if (!parent || !child || !(parent->cls & 0x2E6))
        return;
    if (parent->cls == classProcess && !(child->cls & (classScalarVariable | classCompoundVariable))) {
        wlfiError(15, front ? "Internal error in ObjInsertChild: inserting non-variable into process parent"
                            : "Internal error in ObjAppendChild: appending non-variable to process parent");
        return;
    }
    if (parent->cls & WLF_COMPOUND_CLASSES) {
        // A link is judged by what it stands for, so a link to a value may sit in a compound value
        // while a link to a scope may not.
        WlfSymbol *target = child->cls == classLink ? ObjResolve(child) : child;
        if (!(target && (target->cls & WLF_VALUE_CLASSES))) {
            wlfiError(15, front ? "Internal error in ObjInsertChild: inserting illegal object into "
                                  "signal/variable parent"
                                : "Internal error in ObjAppendChild: appending illegal object to "
                                  "signal/variable parent");
            return;
        }
    }
    WlfSymbol **first = &parent->first_child, **last = &parent->last_child;
    // The processes of a context live in a second list, so code that walks or frees a context has
    // to visit both lists.
    if (parent->cls == classContext) {
        if (child->kind == kindProcess) {
            first = &parent->first_process;
            last = &parent->last_process;
        }
        // Collects the kinds of the direct children as selection bits. Bits are added here and not
        // removed when a child is unlinked.
        parent->child_sel |= wlfKindToSelMask(child->kind);
    }
    child->parent = parent;
    // The child takes the file of its parent, but its own descendants are not touched; that is why
    // ObjBuildSubelements hangs a child first and builds its elements afterwards.
    child->file = parent->file;
    // The marker for children loaded later is overwritten by the first real child, just as an
    // empty list is.
    if (*first == WLF_CHILDREN_LATER || !*first) {
        child->next = nullptr;
        *first = *last = child;
    } else if (front) {
        child->next = *first;
        *first = child;
    } else {
        child->next = nullptr;
        (*last)->next = child;
        *last = child;
    }
}

void ObjAppendChild(WlfSymbol *parent, WlfSymbol *child) { add_child(parent, child, false); }
void ObjInsertChild(WlfSymbol *parent, WlfSymbol *child) { add_child(parent, child, true); }

// ------------------------------------------------------------ destroying

static char *heap_copy(const char *s)
{
    if (!s)
        return nullptr;
    size_t n = strlen(s) + 1;
    char *p = (char *)wlfiAlloc(n);
    memcpy(p, s, n);
    return p;
}


// Design-unit records of architecture and module contexts.
WlfDesignUnit *wlfDuCreate(const char *first, const char *primary, const char *secondary)
{
    WlfDesignUnit *du = (WlfDesignUnit *)wlfiAlloc(sizeof(WlfDesignUnit));
    du->first = heap_copy(first);
    du->primary = heap_copy(primary);
    du->secondary = secondary ? heap_copy(secondary) : nullptr;
    return du;
}

void wlfDuFree(WlfDesignUnit *du)
{
    if (!du)
        return;
    wlfiFree(du->first);
    wlfiFree(du->primary);
    wlfiFree(du->secondary);
    wlfiFree(du->further);
    wlfiFree(du);
}

const char *wlfDuFirstName(const WlfDesignUnit *du) { return du ? du->first : nullptr; }
const char *wlfDuPrimaryName(const WlfDesignUnit *du) { return du ? du->primary : nullptr; }
const char *wlfDuSecondaryName(const WlfDesignUnit *du) { return du ? du->secondary : nullptr; }
// Null both for other classes and for contexts built without a record, such as blocks; nearest_du
// uses that to go on climbing.
WlfDesignUnit *ObjGetDesignUnit(const WlfSymbol *sym)
{
    return sym && sym->cls == classContext ? sym->du : nullptr;
}

// Tells a list that can be walked from an empty one and from the marker for children not loaded
// yet, which must not be dereferenced.
static int real_list(const WlfSymbol *s) { return s && s != WLF_CHILDREN_LATER; }

// What a symbol owns, by its class; the record itself stays. The children
// of a context go with it: nothing keeps symbols whose scope is gone.
void ObjDestroyContents(WlfSymbol *sym)
{
    if (!real_list(sym))
        return;
    switch (sym->cls) {
    case classContext:
        wlfDuFree(sym->du);
        sym->du = nullptr;
        // Both lists of the context are destroyed, then all four pointers are cleared so that the
        // record can be refilled or destroyed again.
        ObjFreeProcessChain(sym->first_process);
        ObjDestroySiblings(sym->first_child);
        sym->first_process = sym->last_process = nullptr;
        sym->first_child = sym->last_child = nullptr;
        break;
    case classProcess:
        // When a process starts with a link, the targets of its links are owned by the process and
        // go first. They are freed while the links still exist, and each pointer is cleared so
        // nothing refers to a freed record. Elsewhere an alias does not own its target.
        if (real_list(sym->first_child) && sym->first_child->cls == classLink)
            for (WlfSymbol *c = sym->first_child; c; c = c->next)
                if (c->cls == classLink && c->alias_target) {
                    ObjDestroySiblings(c->alias_target);
                    c->alias_target = nullptr;
                }
        ObjDestroySiblings(sym->first_child);
        sym->first_child = sym->last_child = nullptr;
        break;
    default:
        // Just compound values have element children here; scalars and links have no list to free.
        if (sym->cls & WLF_COMPOUND_CLASSES) {
            ObjDestroySiblings(sym->first_child);
            sym->first_child = sym->last_child = nullptr;
        }
        break;
    }
    // Element and field children own their descriptors as well; a link
    // standing for a virtual function may hold one of its own.
    wlfValueDescRelease(sym->vd);
    sym->vd = nullptr;
    if (sym->expr)
        wlfDestroyExpr(&sym->expr, 1);
    free(sym->env);
    sym->env = nullptr;
    // The name comes from copy_name, which uses malloc, so wlfiFree would be the wrong partner.
    free(sym->name);   // names are plain heap strings
    sym->name = nullptr;
    // Keeps the port mode in the top byte and clears the state bits below it.
    sym->flags &= 0xFF000000u;
}

// Returns 0 when the symbol was destroyed and 1 when there was nothing to destroy, the reverse of
// the two list routines below. It does not take the symbol out of its parent's list;
// wlfUnlinkSymbolId does that first.
int wlfDestroySymbolId(WlfSymbol *sym)
{
    if (!real_list(sym))
        return 1;
    ObjDestroyContents(sym);
    wlfiFree(sym);
    return 0;
}

int ObjFreeProcessChain(WlfSymbol *first)
{
    if (!real_list(first))
        return 0;
    while (first) {
        // The successor is read before the record is freed, since next lies inside it.
        WlfSymbol *n = first->next;
        wlfDestroySymbolId(first);
        first = n;
    }
    return 1;
}

// Destroys first and what follows it in the list, with everything below them. Returns 1 when a
// list was freed and 0 for null or the marker; siblings before first are left alone.
int ObjDestroySiblings(WlfSymbol *first)
{
    if (!real_list(first))
        return 0;
    if (first->cls == classProcess)
        return ObjFreeProcessChain(first);
    while (first) {
        WlfSymbol *n = first->next;
        wlfDestroySymbolId(first);
        first = n;
    }
    return 1;
}

int wlfDestroySymbolTree(WlfSymbol *top)
{
    // No tree is nothing to destroy: a missing argument does not end the
    // process.
    if (!top)
        return 1;
    // The siblings after top are destroyed along with it. This succeeds for any real pointer, so
    // the error below is reached with the marker for unloaded children.
    if (ObjDestroySiblings(top))
        return 0;
    // An error that is already pending is kept, as it tells more about the cause than this general
    // one.
    if (!wlfErrorNum())
        wlfiError(1, "Could not destory symbol table");
    return 1;
}

// ---------------------------------------------------------- constructors

static uint32_t port_mode_bits(int code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 8;
    }
}

// Copies with malloc because ObjDestroyContents releases names with free. A null name stays null
// and prints as an asterisk in full paths.
static char *copy_name(const char *name)
{
    if (!name)
        return nullptr;
    size_t n = strlen(name);
    char *p = (char *)malloc(n + 1);
    memcpy(p, name, n + 1);
    // An extended identifier loses blanks behind its closing backslash
    // (cut in the copy: the caller's text may be read-only).
    if (p[0] == '\\')
        wlfTrimTrailingBlanks(p);
    return p;
}

// Common start of the typed constructors. The symbol has no parent yet; the caller hangs it into
// the tree, which also sets the file again from the parent.
static WlfSymbol *obj_create(WlfFile *file, const char *name, int kind, int direction,
                             uint16_t cls)
{
    WlfSymbol *s = ObjAlloc(cls);
    if (!s)
        return nullptr;
    s->kind = (int16_t)kind;
    s->name = copy_name(name);
    s->file = file;
    if (cls & WLF_VALUE_CLASSES) {
        // Variables have no port direction, so their top byte stays 0.
        if (cls != classScalarVariable && cls != classCompoundVariable)
            s->flags = port_mode_bits(direction) << 24;
        // The constructors below use vd without a test, so WLF_VALUE_CLASSES has to cover each
        // class they pass for a value, named events included.
        s->vd = wlfValueDescAlloc();
        s->vd->file = file;
    }
    return s;
}

// Records the parent but does not enter the symbol in the parent's list; ObjAppendChild or
// ObjInsertChild does that.
WlfSymbol *ObjCreate(WlfSymbol *parent, const char *name, int kind, int direction, uint16_t cls)
{
    WlfSymbol *s = ObjAlloc(cls);
    if (!s)
        return nullptr;
    s->kind = (int16_t)kind;
    s->name = copy_name(name);
    s->parent = parent;
    s->file = parent ? parent->file : nullptr;
    if (wlfKindHasValue(kind) && (cls & WLF_VALUE_CLASSES)) {
        s->flags = port_mode_bits(direction) << 24;
        // Kinds 2000 to 2004 are the virtual ones. They start without a descriptor, so vd has to
        // be supplied before it is read.
        if (kind < 2000 || kind > 2004) {
            s->vd = wlfValueDescAlloc();
            s->vd->file = s->file;
        }
    }
    return s;
}

WlfSymbol *ObjCreateRoot(WlfFile *file, const char *name)
{
    return obj_create(file, name, kindRoot, 0, classContext);
}


WlfSymbol *ObjCreateContext(WlfFile *file, const char *name, int kind, const char *first,
                            const char *primary, const char *secondary)
{
    WlfSymbol *s = obj_create(file, name, kind, 0, classContext);
    // Other context kinds get no record and their three names are ignored. A module has no
    // secondary name, so the argument is dropped for it.
    if (kind == kindArchitecture || kind == kindModule) {
        s->du = wlfDuCreate(first, primary, kind == kindArchitecture ? secondary : nullptr);
    }
    return s;
}

WlfSymbol *ObjCreateProcess(WlfFile *file, const char *name, void *kernel_ref)
{
    WlfSymbol *s = obj_create(file, name, kindProcess, 0, classProcess);
    // Without a kernel reference the process refers to itself, so ObjGetRemoteId gives a non-null
    // value that is unique to it.
    s->kernel_ref = kernel_ref ? kernel_ref : s;
    s->status = 3;
    return s;
}

// The nearest context alone decides, even if a scope of the other language lies further out. A
// symbol not yet hung below a context counts as not Verilog.
static int verilog_scope_near(const WlfSymbol *s)
{
    for (; s; s = s->parent)
        if (s->cls == classContext)
            return s->kind == kindModule || s->kind == kindTask || s->kind == kindFunction ||
                   s->kind == kindStatement;
    return 0;
}

// Makes the symbol itself, without its elements, and leaves the archive cursor and the offset
// where they were. ObjBuildSubelements, called next, copies the same numbers for the children and
// moves both on.
WlfSymbol *ObjCreateVhdlSignal(const char *name, int direction, const uint32_t **archives,
                               WlfFile *file, type_desc *type, int *offset,
                               WlfSignalTable *table)
{
    WlfSymbol *s = obj_create(file, name, kindSignal, direction,
                              is_composite(type) ? classCompoundSignal : classScalarSignal);
    WlfValueDesc *vd = s->vd;
    vd->type = type;
    uint32_t n = wlfTypeArchiveCount(type);
    set_archives(vd, archives, n);
    if (offset)
        vd->offset = *offset;
    vd->radix = 1;
    // Maps an archive number back to its symbol. A compound signal is not entered, since its
    // scalar leaves enter themselves; a scalar with several archives is entered under its first
    // number.
    if (s->cls == classScalarSignal && table && vd->archives) {
        uint32_t first = vd->archives[0];
        WLF_CHECK(SRC, first < table->size, "orig_archive_number < item_array_size");
        table->slots[first] = s;
    }
    return s;
}

// Children of arrays, records and nets; the cursors move past the value.
void ObjBuildSubelements(WlfSymbol *sym, const uint32_t **archives, WlfFile *file,
                              int *offset, WlfSignalTable *table)
{
    type_desc *t = sym->vd ? sym->vd->type : nullptr;
    if (!t)
        return;
    char name[64];
    int mode = (int)(sym->flags >> 24);
    // Undoes port_mode_bits, because the constructor expects a code and not a bit. Mode 8, or 0
    // from a variable, becomes code 0, which yields 8 for the child.
    int code = mode == 1 ? 1 : mode == 2 ? 2 : mode == 4 ? 3 : 0;
    if (t->kind == TD_ARRAY) {
        // The loop below tests for its end after the first element, so an empty array has to leave
        // here.
        if (t->size == 0)
            return;
        int step = t->direction < 0 ? -1 : 1;
        // The bracket style depends on the parents, so the symbol should be in its tree before its
        // elements are built.
        int verilog = verilog_scope_near(sym);
        // Runs from the left bound to the right one in declared order: 7 downto 0 gives (7) first
        // and (0) last. It ends on equality with the right bound, so the direction has to agree
        // with the bounds.
        for (int i = td_left(t);; i += step) {
            snprintf(name, sizeof name, verilog ? "[%d]" : "(%d)", i);
            WlfSymbol *c = ObjCreateVhdlSignal(name, code, archives, file,
                                               (type_desc *)td_element(t), offset, table);
            c->flags |= WLF_FLAG_ELEMENT;
            ObjAppendChild(sym, c);
            // This call moves the cursors past the child, so it must follow the child's own copy
            // and precede the next element.
            ObjBuildSubelements(c, archives, file, offset, table);
            if (i == td_right(t))
                break;
        }
        return;
    }
    if (t->kind == TD_RECORD) {
        const td_member *m = td_members(t);
        for (int i = 0; i < td_member_count(t); i++) {
            // The leading dot is part of the name, so a full path needs no separator;
            // ObjFindRecordField skips it when comparing.
            snprintf(name, sizeof name, ".%s", m[i].name ? m[i].name : "");
            WlfSymbol *c = ObjCreateVhdlSignal(name, code, archives, file, m[i].type, offset, table);
            c->flags |= WLF_FLAG_ELEMENT;
            ObjAppendChild(sym, c);
            ObjBuildSubelements(c, archives, file, offset, table);
        }
        return;
    }
    // Cursors move at the leaves alone. Moving them for the enclosing array or record too would
    // count the same value twice.
    uint32_t n = wlfTypeArchiveCount(t);
    if (archives && *archives)
        *archives += n;
    if (offset)
        *offset += t->size;
}

// Makes a second name for a signal. If the target has a descriptor the alias shares it, otherwise
// it keeps its own with type and count but no archive numbers, which ObjRebindArchives can fill
// in. The class follows the type passed here, not the target's.
WlfSymbol *ObjCreateSignalAlias(WlfFile *file, const char *name, int direction,
                                WlfSymbol *target, type_desc *type)
{
    WlfSymbol *s = obj_create(file, name, kindSignal, direction,
                              is_composite(type) ? classCompoundSignal : classScalarSignal);
    WLF_CHECK(SRC, s->vd != nullptr, "vd != NULL");
    s->flags |= WLF_FLAG_ALIAS;
    s->alias_target = target;
    if (target && target->vd) {
        // The descriptor made by obj_create is given back before the shared one replaces it, and
        // refs is raised because each symbol releases its descriptor when destroyed.
        wlfValueDescRelease(s->vd);
        s->vd = target->vd;
        s->vd->refs++;
        s->flags |= WLF_FLAG_RESOLVED;
    } else {
        s->vd->type = type;
        s->vd->archive_count = (int)wlfTypeArchiveCount(type);
    }
    return s;
}

// Gives a symbol its own run of consecutive archive numbers: first 100 with a count of 3 gives
// 100, 101 and 102. The descriptor is changed in place, so other symbols that share it see the new
// numbers. It must exist already.
void ObjRebindArchives(WlfSymbol *sym, uint32_t first, WlfSignalTable *table)
{
    WlfValueDesc *vd = sym->vd;
    uint32_t n = wlfTypeArchiveCount(vd->type);
    wlfiFree(vd->archives);
    vd->archives = nullptr;
    vd->archive_count = (int)n;
    if (n) {
        vd->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t) * n);
        for (uint32_t i = 0; i < n; i++)
            vd->archives[i] = first + i;
    }
    vd->flags = 0;
    // Without a target ObjResolve returns the symbol itself, even though its alias flag is still
    // set.
    sym->alias_target = nullptr;
    if (sym->cls == classScalarSignal && table) {
        WLF_CHECK(SRC, first < table->size, "signum < item_array_size");
        table->slots[first] = sym;
    }
    // The children read through a local cursor over the array just filled. They are appended, so a
    // symbol that already has elements would get a second set.
    const uint32_t *cur = vd->archives;
    ObjBuildSubelements(sym, &cur, sym->file, nullptr, table);
}

// Builds the variable with all its elements in one call. Unlike the Verilog constructors below it
// leaves the caller's cursor unmoved, as the elements are numbered through a local copy.
WlfSymbol *ObjCreateVariable(WlfFile *file, const char *name, const uint32_t **archives,
                             type_desc *type)
{
    if (!type)
        return nullptr;
    WlfSymbol *s = obj_create(file, name, kindVariable, 0,
                              is_composite(type) ? classCompoundVariable : classScalarVariable);
    s->vd->type = type;
    const uint32_t *start = archives ? *archives : nullptr;
    set_archives(s->vd, archives, wlfTypeArchiveCount(type));
    const uint32_t *cur = start;
    ObjBuildSubelements(s, start ? &cur : nullptr, file, nullptr, nullptr);
    return s;
}

// A wide net gets one child per bit, each with one archive number of the parent. For [7:0] the bit
// [7] gets the first number and [0] the eighth. Without archives no bit children are made.
WlfSymbol *ObjCreateVerilogNet(WlfFile *file, const char *name, const uint32_t **archives,
                               type_desc *type)
{
    int wide = type && td_width(type) > 1;
    WlfSymbol *s = obj_create(file, name, kindNet, 0, wide ? classCompoundSignal : classScalarSignal);
    s->vd->type = type;
    uint32_t n = wlfTypeArchiveCount(type);
    set_archives(s->vd, archives, n);
    if (wide && s->vd->archives) {
        int step = type->direction < 0 ? -1 : 1;
        char bit[32];
        uint32_t k = 0;
        // The count k ends the loop, while i just supplies the index for the name and may run up
        // or down.
        for (int i = td_left(type); k < n; i += step, k++) {
            snprintf(bit, sizeof bit, "[%d]", i);
            WlfSymbol *c = obj_create(file, bit, kindNetBit, 0, classScalarSignal);
            // The bits share one scalar net type, which their descriptors do not own.
            c->vd->type = (type_desc *)wlfTypeNetScalar();
            c->vd->archive_count = 1;
            c->vd->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t));
            c->vd->archives[0] = s->vd->archives[k];
            ObjAppendChild(s, c);
        }
    }
    // Moves the caller's cursor past this net, so the next object can be built from the same
    // cursor.
    if (archives && *archives)
        *archives += n;
    return s;
}

// Needs all three pointers and returns null otherwise, leaving the cursor unmoved. No children are
// made for the bits or elements; on success the cursor moves past the whole value.
WlfSymbol *ObjCreateVerilogReg(WlfFile *file, const char *name, const uint32_t **archives,
                               int kind, type_desc *type)
{
    if (!file || !archives || !type)
        return nullptr;
    int compound = type->kind == TD_ARRAY || td_width(type) > 1;
    WlfSymbol *s = obj_create(file, name, kind, 0, compound ? classCompoundSignal : classScalarSignal);
    s->vd->type = type;
    s->vd->radix = 0;
    uint32_t n = wlfTypeArchiveCount(type);
    set_archives(s->vd, archives, n);
    *archives += n;
    return s;
}

// An event has one archive and no type, so ObjGetTypeDesc returns null for it.
WlfSymbol *ObjCreateNamedEvent(WlfFile *file, const char *name, uint32_t archive)
{
    WlfSymbol *s = obj_create(file, name, kindNamedEvent, 0, classNamedEvent);
    s->vd->archive_count = 1;
    s->vd->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t));
    s->vd->archives[0] = archive;
    return s;
}

// Makes a part of an existing signal: kind, file and port mode come from the parent, the class
// from the type. The result is not entered in the parent's list and has no archive numbers.
WlfSymbol *ObjCreateSignalObj(WlfSymbol *parent, const char *name, type_desc *type, void *kernel_word,
                              int offset)
{
    if (!parent)
        return nullptr;
    WlfSymbol *s = obj_create(parent->file, name, parent->kind, 0,
                              is_composite(type) ? classCompoundSignal : classScalarSignal);
    s->flags = parent->flags & 0xFF000000u;
    s->vd->type = type;
    s->vd->kernel_type = s->vd->kernel_value = kernel_word;
    s->vd->offset = offset;
    return s;
}

// Picks the scope to show first: the top itself if it is a design unit, else its first direct
// child that is one, else the top again. Deeper levels are not searched.
WlfSymbol *wlfiDefaultTopScope(WlfSymbol *top)
{
    if (!top)
        return nullptr;
    if (top->file && top->file->mode == WLF_MODE_VIRTUAL)
        return wlfVirtualGetRegion(1);
    auto design = [](const WlfSymbol *s) {
        return s->kind == kindModule || s->kind == kindArchitecture || s->kind == kindForeign;
    };
    if (design(top))
        return top;
    // Children not loaded yet (a live log's) are fetched first.
    WlfSymbol *first = top->first_child == WLF_CHILDREN_LATER ? ObjFirstChild(top) : top->first_child;
    // If loading still leaves the marker, the list is treated as empty and the top is returned.
    for (WlfSymbol *c = first == WLF_CHILDREN_LATER ? nullptr : first; c; c = c->next)
        if (design(c))
            return c;
    return top;
}

// ------------------------------------------------------- kinds and bits

uint32_t wlfKindToSelMask(int kind)
{
    switch ((int16_t)kind) {
    case 1000: return 0x1;
    case 1010: return 0x2;
    case 1020: return 0x4;
    case 1030: return 0x8;
    case 1040: return 0x10;
    case 1090: return 0x20;
    case 1070: return 0x40;
    case 1100: return 0x100;
    case 1110: case 1080: return 0x200;
    case 600: return 0x400;
    case 1120: return 0x800;
    case 1130: return 0x1000;
    case 20: return 0x8000;
    case 210: return 0x10000;
    case 504: return 0x20000;
    case 506: return 0x40000;
    case 508: return 0x80000;
    case 2003: return 0x100000;
    case 25: case 35: case 216: case 260: case 261: case 262: return 0x200000;
    case 220: return 0x400000;
    case 30: case 302: return 0x800000;
    case 281: return 0x1000000;
    case 283: return 0x2000000;
    case 282: return 0x4000000;
    case 222: return 0x8000000;
    case 38: return 0x10000000;
    case 280: return 0x20000000;
    case 2001: return 0x40000000;
    case 2000: case 2002: case 2004: return 0x80000000;
    default: return 0;
    }
}

// Decides which kinds may have a value. ObjGetValueDesc returns null for a kind not listed, even
// if the record holds a descriptor, and top_value stops climbing at such a parent.
int wlfKindHasValue(int kind)
{
    switch ((int16_t)kind) {
    case 25: case 30: case 38: case 216: case 220: case 222: case 280: case 281: case 282:
    case 283: case 600: case 1100: case 1110: case 1120: case 1130: case 2000: case 2001:
    case 2002: case 2004: return 1;
    default: return 0;
    }
}

// ------------------------------------------------------- names of codes

struct KindName {
    int16_t code;
    const char *name;
};
// Searched from front to back, so the order does not matter for correctness. Names are not unique:
// 25 and 216 are both "Net".
static constexpr KindName KIND_NAMES[] = {
    {20, "Module"}, {21, "Scope"}, {25, "Net"}, {30, "Register"}, {35, "Port"}, {38, "Memory"},
    {45, "Terminal"}, {46, "InputTerminal"}, {47, "OutputTerminal"}, {48, "InoutTerminal"},
    {140, "CombPrim"}, {142, "SeqPrim"}, {144, "AndGate"}, {146, "NandGate"}, {148, "NorGate"},
    {150, "OrGate"}, {152, "XorGate"}, {154, "XnorGate"}, {156, "BufGate"}, {158, "NotGate"},
    {160, "Bufif0Gate"}, {162, "Bufif1Gate"}, {164, "Notif0Gate"}, {166, "Notif1Gate"},
    {168, "NmosGate"}, {170, "PmosGate"}, {172, "CmosGate"}, {174, "RnmosGate"},
    {176, "RpmosGate"}, {178, "RcmosGate"}, {180, "RtranGate"}, {182, "Rtranif0Gate"},
    {184, "Rtranif1Gate"}, {186, "TranGate"}, {188, "Tranif0Gate"}, {190, "Tranif1Gate"},
    {192, "PullupGate"}, {194, "PulldownGate"}, {196, "MipdGate"}, {197, "RefdGate"},
    {198, "DatdGate"}, {199, "ContAssignGate"}, {200, "IntegerParam"}, {202, "RealParam"},
    {204, "StringParam"}, {206, "Path"}, {208, "Tchk"}, {210, "Primitive"}, {214, "PortBit"},
    {216, "Net"}, {218, "RegBit"}, {220, "Parameter"}, {222, "Specparam"}, {224, "TopModule"},
    {226, "ModuleInstance"}, {228, "CellInstance"}, {230, "ModPath"}, {234, "WirePath"},
    {236, "InterModPath"}, {250, "ScalarPort"}, {252, "BitSelectPort"}, {254, "PartSelectPort"},
    {256, "VectorPort"}, {258, "ConcatPort"}, {260, "Wire"}, {261, "Wand"}, {262, "Wor"},
    {263, "Tri"}, {264, "Triand"}, {265, "Trior"}, {266, "Tri0"}, {267, "Tri1"}, {268, "Trireg"},
    {269, "Supply0"}, {270, "Supply1"}, {280, "NamedEvent"}, {281, "IntegerVar"}, {282, "RealVar"},
    {283, "TimeVar"}, {300, "Scalar"}, {302, "Vector"}, {304, "CollapsedNet"},
    {306, "ExpandedVector"}, {307, "UnExpandedVector"}, {366, "Setup"}, {367, "Hold"},
    {368, "Width"}, {369, "Period"}, {370, "Recovery"}, {371, "Skew"}, {372, "Removal"},
    {373, "Recrem"}, {376, "Nochange"}, {377, "Setuphold"}, {402, "Input"}, {404, "Output"},
    {406, "Inout"}, {407, "MixedIo"}, {408, "Positive"}, {410, "Negative"}, {412, "Unknown"},
    {420, "PathTerminal"}, {422, "PathInput"}, {424, "PathOutput"}, {426, "DataPath"},
    {428, "TchkTerminal"}, {500, "BitSelect"}, {502, "PartSelect"}, {504, "Task"},
    {506, "Function"}, {508, "Statement"}, {514, "SystemTask"}, {516, "SystemFunction"},
    {518, "SystemRealFunction"}, {520, "UserTask"}, {522, "UserFunction"},
    {524, "UserRealFunction"}, {560, "NamedBeginStat"}, {564, "NamedForkStat"}, {600, "Constant"},
    {610, "Concat"}, {620, "Operator"}, {696, "MinTypMax"}, {715, "ModPathHasIfnone"},
    {1000, "Root"}, {1010, "Architecture"}, {1020, "Block"}, {1030, "Generate"}, {1040, "Package"},
    {1050, "Configuration"}, {1060, "Subprogram"}, {1070, "Process"}, {1080, "ForLoop"},
    {1090, "Foreign"}, {1091, "Shadow"}, {1100, "Signal"}, {1110, "Variable"}, {1120, "Generic"},
    {1130, "Alias"}, {2000, "VirtualConstant"}, {2001, "VirtualSignal"}, {2002, "VirtualFunction"},
    {2003, "VirtualRegion"}, {2004, "VirtualEvent"},
};
// Guards against entries lost or doubled by an edit; the number has to change along with the
// table.
static_assert(sizeof KIND_NAMES / sizeof KIND_NAMES[0] == 144);

const char *wlfKindName(int kind)
{
    int16_t k = (int16_t)kind;
    for (const KindName &e : KIND_NAMES)
        if (e.code == k)
            return e.name;
    return nullptr;
}

const char *wlfClassName(int cls)
{
    switch (cls) {
    case classUnknown: return "classUnknown";
    case classLink: return "classLink";
    case classContext: return "classContext";
    case classProcess: return "classProcess";
    case classNamedEvent: return "classNamedEvent";
    case classScalarSignal: return "classScalarSignal";
    case classCompoundSignal: return "classCompoundSignal";
    case classVirtualSignal: return "classVirtualSignal";
    case classVirtualExpr: return "classVirtualExpr";
    case classScalarVariable: return "classScalarVariable";
    case classCompoundVariable: return "classCompoundVariable";
    default: return "unknown class -- update wlfSymbol";
    }
}

int wlfKindMatchesSel(uint32_t mask, int kind) { return (mask & wlfKindToSelMask(kind)) != 0; }

// Wider than ObjIsScope in taking processes and loops (1070, 1080), but without the virtual region
// 2003, which ObjIsScope accepts.
int wlfKindIsScope(int kind)
{
    switch ((int16_t)kind) {
    case 20: case 504: case 506: case 508: case 560: case 1000: case 1010: case 1020: case 1030:
    case 1040: case 1050: case 1060: case 1070: case 1080: case 1090: return 1;
    default: return 0;
    }
}

uint32_t wlfPortModeFromCode(int code) { return port_mode_bits(code); }

// ------------------------------------------------ predicates, accessors

WlfSymbol *ObjResolve(WlfSymbol *sym)
{
    if (!sym)
        return nullptr;
    if (sym->cls == classLink && (sym->flags & (WLF_FLAG_LINK | WLF_FLAG_ALIAS)))
        return sym->alias_target ? sym->alias_target : sym;
    if ((sym->cls & 0xF8) && (sym->flags & (WLF_FLAG_LINK | WLF_FLAG_ALIAS)) && sym->alias_target)
        return sym->alias_target;
    return sym;
}

int ObjGetKind(const WlfSymbol *sym) { return sym ? sym->kind : 0; }
const char *ObjGetName(const WlfSymbol *sym) { return sym ? sym->name : nullptr; }

// Gives 15, all four mode bits, for objects without a direction, so they pass any filter on port
// modes.
uint32_t ObjGetPortMode(const WlfSymbol *sym)
{
    if (!sym || !(sym->cls & 0xF8))
        return 15;
    return sym->flags >> 24;
}

int ObjIsVhdlDuScope(const WlfSymbol *sym)
{
    if (!sym)
        return 0;
    switch (sym->kind) {
    case kindArchitecture: case kindBlock: case kindGenerate: case kindPackage: case 1050:
    case kindForeign: return 1;
    default: return 0;
    }
}

int ObjIsVerilogScope(const WlfSymbol *sym)
{
    return sym && (sym->kind == kindModule || sym->kind == kindTask ||
                   sym->kind == kindFunction || sym->kind == kindStatement);
}

int ObjIsScope(const WlfSymbol *sym)
{
    return sym && (sym->kind == kindRoot || ObjIsVerilogScope(sym) || ObjIsVhdlDuScope(sym) ||
                   sym->kind == 2003);
}

// The search starts with sym itself; to get the enclosing scope of a scope, pass its parent, as
// wlfSymPropSymbolId does.
WlfSymbol *ObjNearestScope(WlfSymbol *sym)
{
    for (; sym; sym = sym->parent)
        if (ObjIsScope(sym))
            return sym;
    return nullptr;
}

// The common gate to a value: it resolves aliases and then tests class and kind, so callers need
// just a null test. The descriptor stays owned by the symbols that share it.
WlfValueDesc *ObjGetValueDesc(WlfSymbol *sym)
{
    sym = ObjResolve(sym);
    if (!sym || !(sym->cls & WLF_VALUE_CLASSES) || !wlfKindHasValue(sym->kind))
        return nullptr;
    return sym->vd;
}

type_desc *ObjGetTypeDesc(WlfSymbol *sym)
{
    WlfValueDesc *vd = ObjGetValueDesc(sym);
    return vd ? vd->type : nullptr;
}

// Reports a count of 0 when the array is missing, although the descriptor may still hold the count
// its type calls for. The pointer belongs to the descriptor and ends with it or with the next
// ObjRebindArchives.
const uint32_t *ObjGetArchiveNumbers(WlfSymbol *sym, int *count)
{
    WlfValueDesc *vd = ObjGetValueDesc(sym);
    if (count)
        *count = vd && vd->archives ? vd->archive_count : 0;
    return vd ? vd->archives : nullptr;
}

void *ObjGetRemoteValueId(WlfSymbol *sym)
{
    WlfValueDesc *vd = ObjGetValueDesc(sym);
    return vd ? vd->kernel_value : nullptr;
}

void *ObjGetRemoteTypeId(WlfSymbol *sym)
{
    WlfValueDesc *vd = ObjGetValueDesc(sym);
    return vd ? vd->kernel_type : nullptr;
}

// Looks through a link whatever its flags say, unlike ObjResolve. Classes not listed, named events
// among them, give a question mark and a message on stderr.
char GetObjTag(WlfSymbol *sym)
{
    if (!sym)
        return 0;
    if (sym->cls == classLink && sym->alias_target)
        sym = sym->alias_target;
    switch (sym->cls) {
    case classContext: return 'C';
    case classProcess: return 'P';
    case classScalarSignal: case classCompoundSignal: case classScalarVariable:
    case classCompoundVariable: return 'S';
    default:
        fputs("GetObjTag: unexpected object class\n", stderr);
        return '?';
    }
}

const char *ObjGetResolvedName(WlfSymbol *sym)
{
    sym = ObjResolve(sym);
    return sym ? sym->name : nullptr;
}

// A null symbol counts as not a scope and gives 1.
int ObjIsNotScope(const WlfSymbol *sym) { return !ObjIsScope(sym); }
// Tests the symbol's own kind, whereas ObjIsVirtualFunction and ObjIsVirtualEvent first follow a
// link.
int ObjIsVirtual(const WlfSymbol *sym) { return sym && sym->kind >= 2000 && sym->kind <= 2004; }

static int resolved_kind(WlfSymbol *sym)
{
    sym = ObjResolve(sym);
    return sym ? sym->kind : 0;
}
int ObjIsVirtualFunction(WlfSymbol *sym) { return resolved_kind(sym) == 2002; }
int ObjIsVirtualEvent(WlfSymbol *sym) { return resolved_kind(sym) == 2004; }
int ObjIsVirtualFunctionOrEvent(WlfSymbol *sym)
{
    int k = resolved_kind(sym);
    return k == 2002 || k == 2004;
}
int ObjIsVirtualExprFunction(const WlfSymbol *sym)
{
    return sym && sym->kind == 2002 && sym->cls == classVirtualExpr && sym->expr &&
           sym->expr->kind == XR_CONSTANT;
}

static int is_verilog_vector_kind(int k)
{
    return k == TD_REG || k == TD_NET || k == TD_REG_SIGNED || k == TD_ATOMIC_NET;
}

int ObjHasScalarType(WlfSymbol *sym)
{
    if (!sym || !wlfKindHasValue(sym->kind))
        return 0;
    const type_desc *t = ObjGetTypeDesc(sym);
    if (!t || t->kind == TD_ARRAY || t->kind == TD_RECORD || t->kind == TD_MEMELEM ||
        t->kind == TD_MEMELEM_SIGNED)
        return 0;
    // A vector of one bit counts as scalar, so an 8-bit register gives 0 and a 1-bit one gives 1.
    return !is_verilog_vector_kind(t->kind) || td_width(t) == 1;
}

int ObjIsExpandable(WlfSymbol *sym)
{
    if (!sym)
        return 0;
    if ((sym->cls & WLF_COMPOUND_CLASSES) && sym->first_child)
        return 1;   // the placeholder of children built later counts
    if (!(sym->cls & WLF_VALUE_CLASSES) || !wlfKindHasValue(sym->kind))
        return 0;
    // These kinds are shown as one value however wide their type is, so they must be sorted out
    // before the type is asked.
    if (sym->kind == 220 || sym->kind == 222 || sym->kind == kindIntegerVar || ObjIsVirtualExprFunction(sym))
        return 0;
    return wlfTypeIsComposite(ObjGetTypeDesc(sym));
}

int ObjIsLogged(WlfSymbol *sym)
{
    WlfValueDesc *vd = ObjGetValueDesc(sym);
    return vd && vd->archives;
}

int ObjInVerilogScope(WlfSymbol *sym) { return ObjIsVerilogScope(ObjNearestScope(sym)); }

// The outermost value symbol that holds sym (sym itself when its parent
// has no value kind).
static WlfSymbol *top_value(WlfSymbol *sym)
{
    while (sym && sym->parent && wlfKindHasValue(sym->parent->kind))
        sym = sym->parent;
    return sym;
}

// Elements made by ObjBuildSubelements have kindSignal even below a Verilog object, so the
// outermost value has to be tested; its kind lies below 1000 for Verilog.
int ObjIsVerilogValue(WlfSymbol *sym)
{
    WlfSymbol *t = top_value(ObjResolve(sym));
    return t && t->kind < 1000;
}

WlfSymbol *ObjGetTopSignal(WlfSymbol *sym)
{
    sym = ObjResolve(sym);
    if (!sym || !wlfKindHasValue(sym->kind))
        return nullptr;
    return top_value(sym);
}

// A symbol of the file, or one whose values the file holds (a virtual
// object's gathered pieces), or one that lives in the file's tree (a
// virtual object defined in one of its scopes), or a link to such a symbol.
static int own_file(WlfSymbol *s, WlfFile *file)
{
    WlfSymbol *r = ObjResolve(s);
    if (s->file == file || r->file == file)
        return 1;
    // A virtual object may carry another file or none, so the root of its tree is compared as
    // well.
    WlfSymbol *top = r;
    while (top->parent)
        top = top->parent;
    if (file->top_region && top == file->top_region)
        return 1;
    WlfValueDesc *vd = (r->cls & WLF_VALUE_CLASSES) ? r->vd : nullptr;
    return vd && !(vd->flags & 1) && vd->file == file;
}

// Searches a sibling list and everything below it, depth first. Lists not loaded yet are skipped,
// not fetched.
static int refers_to_file(WlfSymbol *s, WlfFile *file)
{
    for (; real_list(s); s = s->next) {
        if (own_file(s, file))
            return 1;
        if (refers_to_file(s->first_process, file))
            return 1;
        if ((s->cls & 0x2E6) && refers_to_file(s->first_child, file))
            return 1;
    }
    return 0;
}

int ObjRefersToFile(WlfSymbol *sym, WlfFile *file)
{
    if (!sym)
        return 0;
    // No file means no restriction, so any symbol matches.
    if (!file)
        return 1;
    if (own_file(sym, file))
        return 1;
    // A virtual function reads its inputs, whose children may not be built.
    WlfSymbol *r = ObjResolve(sym);
    // Inputs are followed recursively, since an input can itself be a virtual function. The test
    // against r keeps an expression that lists its own symbol from recursing without end.
    if ((r->kind == 2002 || r->kind == 2004) && r->expr && r->expr->kind >= XR_PART)
        for (WlfSymbolList *n = r->expr->inputs; n; n = n->next)
            if (n->symbol && n->symbol != r && ObjRefersToFile(n->symbol, file))
                return 1;
    return refers_to_file(sym->first_process, file) || refers_to_file(sym->first_child, file);
}

// A process is its own answer, because the search starts with the symbol. A link is replaced by
// its target unless flag 0x800 is set; then the link's own parents are searched.
WlfSymbol *ObjFindParentProcess(WlfSymbol *sym)
{
    if (sym && sym->cls == classLink && !(sym->flags & 0x800) && sym->alias_target)
        sym = sym->alias_target;
    for (; sym; sym = sym->parent)
        if (sym->kind == kindProcess)
            return sym;
    return nullptr;
}

int ObjGetProcessStatus(const WlfSymbol *sym)
{
    return sym && sym->cls == classProcess && sym->kind == kindProcess ? sym->status : 0;
}

// Finds the index by position, so it depends on the children standing in declared order. For 7
// downto 0 the third child gives 5. On failure it returns 0 and leaves the index unchanged.
int ObjGetElementIndex(WlfSymbol *element, int *index)
{
    if (!element || !index)
        return 0;
    WlfSymbol *parent = element->parent;
    const type_desc *t = parent && wlfKindHasValue(parent->kind) ? ObjGetTypeDesc(parent) : nullptr;
    if (!t || t->kind != TD_ARRAY || !real_list(parent->first_child))
        return 0;
    int step = t->direction < 0 ? -1 : 1;
    int i = td_left(t);
    for (WlfSymbol *c = parent->first_child; c; c = c->next, i += step)
        if (c == element) {
            *index = i;
            return 1;
        }
    return 0;
}

// Compares without regard to case, and the first match wins. Children not loaded yet end the loop
// at once and give null.
WlfSymbol *ObjFindRecordField(WlfSymbol *sym, const char *field)
{
    const type_desc *t = sym && field ? ObjGetTypeDesc(sym) : nullptr;
    if (!t || t->kind != TD_RECORD)
        return nullptr;
    WlfSymbol *r = ObjResolve(sym);
    for (WlfSymbol *c = r->first_child; real_list(c); c = c->next) {
        const char *n = c->name ? c->name : "";
        if (*n == '.')
            n++;
        if (strcasecmp(n, field) == 0)
            return c;
    }
    return nullptr;
}

// Which field holds the id depends on the class: kernel_ref for contexts and processes,
// alias_target for the value classes listed. Virtual classes and links without a target give null.
void *ObjGetRemoteId(WlfSymbol *sym)
{
    if (!sym)
        return nullptr;
    if (sym->cls == classLink && sym->alias_target)
        sym = sym->alias_target;
    switch (sym->cls) {
    case classContext:
    case classProcess: return sym->kernel_ref;
    case classNamedEvent: case classScalarSignal: case classCompoundSignal: case classScalarVariable:
    case classCompoundVariable: return sym->alias_target;
    default: return nullptr;
    }
}

void wlfPortModeToOptions(uint32_t bits, Tcl_DString *out)
{
    // Both no mode and all four modes mean no restriction, so no option is written. Bits 5 would
    // append -in and -inout.
    if (!out || bits == 0 || bits == 15)
        return;
    static const char *const words[4] = {"-in", "-out", "-inout", "-internal"};
    for (int i = 0; i < 4; i++)
        if (bits & (1u << i))
            Tcl_DStringAppendElement(out, words[i]);
}

void wlfTrimTrailingBlanks(char *text)
{
    if (!text)
        return;
    size_t n = strlen(text);
    // The cast is needed because isspace is undefined for negative char values. Text made of
    // blanks alone becomes empty; the text is cut in place and must be writable.
    while (n > 0 && isspace((unsigned char)text[n - 1]))
        text[--n] = 0;
}

// ------------------------------------------------------------ full paths

static const uint32_t SEL_SCOPES_AND_PROCESSES = 0x1E803E | 0x40;

// Writes the parents first by recursion, then the symbol's own name, giving for example
// /top/sig(3). The text is appended, so whatever the string already holds stays in front.
void ObjAppendFullName(WlfSymbol *sym, std::string *out, int with_dataset)
{
    if (!sym) {
        *out += "<Null Object>";
        return;
    }
    if (sym->kind == kindRoot) {
        if (with_dataset && sym->file && sym->file->logical_name) {
            *out += sym->file->logical_name;
            *out += wlfFileDivider;
        }
        *out += "/";
        // The root contributes a slash instead of its name; therefore no further separator follows
        // it below.
        return;
    }
    if (!sym->parent) {
        // A tree that does not end in a root must end in a virtual object, which adds no text of
        // its own.
        WLF_CHECK(SRC, sym->kind >= 2000 && sym->kind <= 2004, "p");
        return;
    }
    WlfSymbol *p = sym->parent;
    ObjAppendFullName(p, out, with_dataset);
    // A slash follows scopes and processes but not values, as element names bring their own "(3)"
    // or ".field".
    if (p->kind != kindRoot && (wlfKindToSelMask(p->kind) & SEL_SCOPES_AND_PROCESSES))
        *out += "/";
    *out += sym->name ? sym->name : "*";
}

// ---------------------------------------------------- exported properties

static char *text_copy(const char *s)
{
    if (!s)
        return nullptr;
    size_t n = strlen(s) + 1;
    char *p = (char *)malloc(n);
    if (p)
        memcpy(p, s, n);
    return p;
}

// Starts with the symbol itself and climbs, so a signal in a block finds the record of the
// enclosing architecture.
static WlfDesignUnit *nearest_du(WlfSymbol *sym)
{
    for (; sym; sym = sym->parent)
        if (WlfDesignUnit *du = ObjGetDesignUnit(sym))
            return du;
    return nullptr;
}

extern "C" {

// Each non-null result is a fresh copy that the caller has to free. The property codes are split
// over these routines by result type, and a code belonging to another one gives null here.
char *wlfSymPropString(WlfSymbolId sym, int code)
{
    if (!sym)
        return nullptr;
    switch (code) {
    case 0: return text_copy(ObjGetResolvedName(sym));
    case 1: {
        std::string path;
        ObjAppendFullName(sym, &path, 1);
        return text_copy(path.c_str());
    }
    // Codes 2 and 5 look outward for the nearest design unit, while 3 and 4 read the symbol's own
    // record and give null for anything but such a context.
    case 2: {
        WlfDesignUnit *du = nearest_du(sym);
        return text_copy(wlfDuFirstName(du));
    }
    case 3: return text_copy(wlfDuPrimaryName(ObjGetDesignUnit(sym)));
    case 4: return text_copy(wlfDuSecondaryName(ObjGetDesignUnit(sym)));
    case 5: {
        WlfDesignUnit *du = nearest_du(sym);
        return du ? text_copy(du->further) : nullptr;
    }
    case 6: return sym->cls == classVirtualExpr && sym->expr ? text_copy(sym->expr->text) : nullptr;
    default: return nullptr;
    }
}

int wlfSymPropInt(WlfSymbolId sym, int code)
{
    // Failure is -1, because 0 is a possible count of elements.
    if (!sym || code != 12)
        return -1;
    return wlfSymCountSubelements(sym);
}

uint32_t wlfSymPropSymbolType(WlfSymbolId sym, int code)
{
    return sym && code == 7 ? wlfKindToSelMask(sym->kind) : 0;
}

WlfSymbolId wlfSymPropSymbolId(WlfSymbolId sym, int code)
{
    if (!sym)
        return nullptr;
    // Starts at the parent, so a scope gets its enclosing scope and not itself. Code 10 gives the
    // direct parent, which may be a value or a process.
    if (code == 9)
        return ObjNearestScope(sym->parent);
    if (code == 10)
        return sym->parent;
    return nullptr;
}

WlfTypeId wlfSymPropTypeId(WlfSymbolId sym, int code)
{
    return sym && code == 11 ? (WlfTypeId)ObjGetTypeDesc(sym) : nullptr;
}

// A null symbol or a wrong code gives 0, while a symbol without a direction gives 15.
uint32_t wlfSymPropPortType(WlfSymbolId sym, int code)
{
    return sym && code == 8 ? ObjGetPortMode(sym) : 0;
}

// ------------------------------------------------------------ tree, lists

int wlfUnlinkSymbolId(WlfSymbolId sym)
{
    if (!sym || !sym->parent)
        return 0;
    WlfSymbol *p = sym->parent;
    if (p->first_child == WLF_CHILDREN_LATER)
        return 0;
    WlfSymbol *prev = nullptr;
    for (WlfSymbol *c = p->first_child; c; prev = c, c = c->next) {
        if (c != sym)
            continue;
        if (prev)
            prev->next = c->next;
        else
            p->first_child = c->next;
        // Appending goes through last_child, so it has to step back when the last child leaves;
        // for a single child both ends become null.
        if (p->last_child == c)
            p->last_child = prev;
        c->next = nullptr;
        wlfDestroySymbolId(c);
        return 1;
    }
    return 0;
}

static WlfSymbolList *list_node(WlfSymbolId sym, void *user)
{
    WlfSymbolList *n = (WlfSymbolList *)wlfiAlloc(sizeof(WlfSymbolList));
    n->symbol = sym;
    n->user = user;
    return n;
}

// Enters the node directly behind previous, which need not be the last one, and returns it.
// Passing each result back as previous builds a list in order; a null previous starts a new one.
WlfSymbolListId wlfSymbolListAppend(WlfSymbolListId previous, WlfSymbolId sym, void *user)
{
    WlfSymbolList *n = list_node(sym, user);
    if (previous) {
        n->next = previous->next;
        previous->next = n;
    }
    return n;
}

// Without a head the node is returned as a list of its own, to be freed by the caller.
WlfSymbolListId wlfSymbolListInsert(WlfSymbolListId *head, WlfSymbolId sym, void *user)
{
    WlfSymbolList *n = list_node(sym, user);
    if (head) {
        n->next = *head;
        *head = n;
    }
    return n;
}

// Starts the list on the first call and extends it at the tail afterwards, so no walk is needed.
// Once the head is set, the tail must point at the last node. Returns 0 on success and 1 if either
// pointer is missing.
int wlfSymbolListInit(WlfSymbolListId *head, WlfSymbolListId *tail, WlfSymbolId sym, void *user)
{
    if (!head || !tail)
        return 1;
    if (!*head)
        *head = *tail = list_node(sym, user);
    else
        *tail = wlfSymbolListAppend(*tail, sym, user);
    return 0;
}

// Frees the nodes alone; the symbols and the user data they point to stay with their owners.
void wlfSymbolListDelete(WlfSymbolListId head)
{
    while (head) {
        WlfSymbolList *n = head->next;
        wlfiFree(head);
        head = n;
    }
}

// Returns 1 for the same record, unlike strcmp, and 0 if either is null, even when both are.
int wlfCompareSymbols(WlfSymbolId a, WlfSymbolId b) { return a && b && a == b; }

// Marks the path from a to its root and returns the first marked symbol on the path from b. For
// /top/u1/x and /top/u2/y that is top; if a contains b, it is a itself. The marks are written into
// the shared records, so two searches must not overlap.
WlfSymbolId wlfFindCommonScope(WlfSymbolId a, WlfSymbolId b)
{
    if (!a || !b || a->file != b->file)
        return nullptr;
    if (a == b)
        return a;
    // Marks from an earlier call are still in the tree. Clearing the path of b is enough, as marks
    // are read just there, and it has to come first or it would wipe the marks on the shared
    // ancestors.
    for (WlfSymbol *s = b; s; s = s->parent)
        s->flags &= ~WLF_FLAG_MARK;
    for (WlfSymbol *s = a; s; s = s->parent)
        s->flags |= WLF_FLAG_MARK;
    for (WlfSymbol *s = b; s; s = s->parent)
        if (s->flags & WLF_FLAG_MARK)
            return s;
    return nullptr;
}

}  // extern "C"
