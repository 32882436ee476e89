// The symbol loader: reads a log's symbol section with the open's cursor
// and builds the symbol tree, the type descriptors of the logged values
// and their archive numbers, then resolves aliases that came before their
// signals and chooses the log's current context.
//
// Every number read is checked against the tables and the file's counts;
// what does not fit fails the open with code 3 and says what was wrong.
#include "shared/base/type_layout.h"
#include "shared/vreg/wlf_value_services.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <cstdlib>
#include <cstring>

namespace {

// Reads the symbol section by recursive descent: a region's header, then its records up to the end
// tag, with nested regions read the same way. Type records fill a table by number, and later
// records refer to it, so a type has to come before its use. Values enter the tree with their
// archive numbers; an alias whose target is not found yet goes on a list that is worked off once
// the tree is complete. The functions share one load state through a global pointer, so one load
// runs at a time, and a nonzero result unwinds to the entry point.
constexpr int MAX_REGION_DEPTH = 512;
// Tested before a depth is stored, so a depth fits the unsigned char of the depth table.
constexpr int MAX_TYPE_DEPTH = 64;

// The working state of one load.
struct Load {
    // Holds the error as well as the read position; failed() looks at it.
    WlfReadCursor *c;
    WlfFile *file;
    // Indexed by type number; a slot stays empty until its record is read completely. The table
    // goes at the end of the load, the descriptors stay with the file.
    type_desc **types;
    // How deep each type nests, by the same index: 1 for a type without elements, one more than
    // the deepest part for arrays and records.
    unsigned char *type_depth;
    uint32_t type_size;
    // Symbols by archive number, handed to the Obj calls that build signals and used to find the
    // targets of aliases.
    WlfSignalTable signals;
    // Aliases waiting for their signal, linked through pending_next with the newest first.
    WlfSymbol *unresolved;
    uint32_t *archives;      // scratch for one record's archive numbers
    // Capacity in numbers. Growing the list does not keep its content, so it serves one record at
    // a time.
    uint32_t archives_cap;
};
// Points at a local of wlfLdSyms and is valid only while that runs.
Load *ld;

// Returns the code it sets, so a caller can fail with a single return statement.
int bad(const char *what)
{
    wlfiCursorFail(ld->c, 3, what);
    return 3;
}

// The code here never clears the error, so one test after a group of reads covers them all.
int failed() { return ld->c->error != 0; }

// Names come from malloc and are released with free, unlike the tables, which use wlfiAlloc and
// wlfiFree.
void *heap_alloc(size_t n) { return malloc(n); }

char *read_name() { return wlfiCursorReadString(ld->c, heap_alloc); }

// Keeps a descriptor (and what it owns) for the file's release.
void keep_type(type_desc *td)
{
    WlfFile *f = ld->file;
    // The list doubles when full: 16, 32, 64 and so on.
    if (f->loaded_type_count == f->loaded_type_cap) {
        int cap = f->loaded_type_cap ? f->loaded_type_cap * 2 : 16;
        type_desc **n = (type_desc **)wlfiAlloc(sizeof(type_desc *) * (size_t)cap);
        if (f->loaded_types)
            memcpy(n, f->loaded_types, sizeof(type_desc *) * (size_t)f->loaded_type_count);
        wlfiFree(f->loaded_types);
        f->loaded_types = n;
        f->loaded_type_cap = cap;
    }
    f->loaded_types[f->loaded_type_count++] = td;
}

// A type number of a reference: in the table, or 0 for an empty slot.
int type_ref(uint32_t num, type_desc **out)
{
    // Success does not mean that a type was found: callers have to test the pointer too, and
    // decide whether an empty slot skips the record or fails the load.
    if (num >= ld->type_size)
        return bad("type number out of range");
    *out = ld->types[num];
    return 0;
}

// Bounds 7 and 0 give direction -1, high 7, low 0. Equal bounds count as ascending, so high is
// never below low here, and an empty range cannot be seen from the bounds alone.
void set_direction(type_desc *td)
{
    if (td->right.w.lo < td->left.w.lo) {
        td->direction = -1;
        td->high.w.lo = td->left.w.lo;
        td->low.w.lo = td->right.w.lo;
    } else {
        td->direction = 1;
        td->high.w.lo = td->right.w.lo;
        td->low.w.lo = td->left.w.lo;
    }
}

// Both kinds of bound share the same 64 bits, so real decides whether they are compared as doubles
// or as integers.
void set_direction64(type_desc *td, bool real)
{
    bool down = real ? td->right.d < td->left.d : td->right.i64 < td->left.i64;
    td->direction = down ? -1 : 1;
    td->high = down ? td->left : td->right;
    td->low = down ? td->right : td->left;
}

// Builds one descriptor and enters it in the table as the last step, so a record that fails midway
// never becomes visible to type_ref.
int load_type_record(int tag)
{
    uint32_t num = wlfiCursorRead32(ld->c);
    if (failed())
        return 3;
    if (num >= ld->type_size)
        return bad("type number out of range");
    type_desc *td = (type_desc *)wlfiAlloc(sizeof(type_desc));
    // Handed to the file before it is filled, so the early returns below leave nothing without an
    // owner.
    keep_type(td);
    int depth = 1;
    switch (tag) {
    case 3:
        td->kind = TD_SCALAR;
        td->left.w.lo = (int32_t)wlfiCursorRead32(ld->c);
        td->right.w.lo = (int32_t)wlfiCursorRead32(ld->c);
        set_direction(td);
        td->size = 4;
        break;
    case 4:
    case 17:
        td->kind = tag == 4 ? (int16_t)TD_FLOAT : (int16_t)TD_TIME;
        td->left.i64 = (int64_t)wlfiCursorRead64(ld->c);
        td->right.i64 = (int64_t)wlfiCursorRead64(ld->c);
        set_direction64(td, tag == 4);
        td->size = 8;
        break;
    case 5: {
        td->kind = TD_ENUM;
        uint32_t count = wlfiCursorRead32(ld->c);
        if (failed())
            return 3;
        // Tested before the allocation, so a corrupt count cannot ask for more pointers than the
        // file has bytes.
        if (count == 0 || (int64_t)count > ld->file->file_size)
            return bad("enumeration literal count past the file's size");
        char **lits = (char **)wlfiAlloc(sizeof(char *) * (count + 1));
        td->element = lits;
        // Positions run from 0 to count - 1. Up to 256 literals fit one byte per value; 257 need
        // four.
        td->right.w.lo = (int32_t)(count - 1);
        td->size = count <= 256 ? 1 : 4;
        for (uint32_t i = 0; i < count && !failed(); i++)
            lits[i] = read_name();
        break;
    }
    case 6: {
        td->kind = TD_ARRAY;
        td->left.w.lo = (int32_t)wlfiCursorRead32(ld->c);
        td->right.w.lo = (int32_t)wlfiCursorRead32(ld->c);
        uint32_t el = wlfiCursorRead32(ld->c);
        if (failed())
            return 3;
        set_direction(td);
        type_desc *e = nullptr;
        if (type_ref(el, &e))
            return 3;
        if (!e)
            return bad("array element type missing");
        depth = ld->type_depth[el] + 1;
        td->element = e;
        // Computed in 64 bits: at most 2^32 elements of at most 2^30 bytes stay within range until
        // the limit is tested. Bounds 7 and 0 with 4-byte elements give 8 * 4 = 32.
        int64_t n = (int64_t)td->high.w.lo - td->low.w.lo + 1;
        int64_t size = n * e->size;
        if (size > 0x40000000)
            return bad("array type too large");
        td->size = (int32_t)size;
        break;
    }
    case 7: {
        td->kind = TD_RECORD;
        uint32_t count = wlfiCursorRead32(ld->c);
        if (failed())
            return 3;
        if ((int64_t)count > ld->file->file_size)
            return bad("record field count past the file's size");
        td_member *m = (td_member *)wlfiAlloc(sizeof(td_member) * (count ? count : 1));
        td->element = m;
        td->right.w.lo = 0;
        for (uint32_t i = 0; i < count; i++) {
            m[i].name = read_name();
            uint32_t ft = wlfiCursorRead32(ld->c);
            td->right.w.lo = (int32_t)(i + 1);   // fields read so far, for the release
            if (failed())
                return 3;
            type_desc *t = nullptr;
            if (type_ref(ft, &t))
                return 3;
            if (!t)
                return bad("record field type missing");
            if (ld->type_depth[ft] + 1 > depth)
                depth = ld->type_depth[ft] + 1;
            m[i].type = t;
        }
        // The size is known only after the layout, so the limit is tested behind it.
        wlfTypeLayoutRecord(td);
        if (td->size < 0 || td->size > 0x40000000)
            return bad("record type too large");
        break;
    }
    case 18: case 19: case 20: case 21: case 22: {
        int32_t left = (int32_t)wlfiCursorRead32(ld->c);
        int32_t right = (int32_t)wlfiCursorRead32(ld->c);
        static const int kinds[] = {TD_REG, TD_REG_SIGNED, TD_NET, TD_MEMELEM, TD_MEMELEM_SIGNED};
        // The five tags from 18 on map in order to the kinds above; tag 20 is TD_NET.
        wlfTypeSetRange(td, kinds[tag - 18], left, right);
        int64_t w = td_width(td);
        if (w > 0x10000000)
            return bad("vector type too wide");
        // Tags 18 to 20 take 8 bytes for each started group of 32 bits, 21 and 22 take 2 bytes for
        // each started group of 8. A width of 33 gives 16 bytes in the first form, a width of 9
        // gives 4 in the second.
        td->size = tag <= 20 ? (int32_t)(8 * ((w + 31) / 32)) : (int32_t)(2 * ((w + 7) / 8));
        break;
    }
    default: break;
    }
    if (failed())
        return 3;
    if (depth > MAX_TYPE_DEPTH)
        return bad("types nested too deeply");
    // A number used twice replaces the slot; the earlier descriptor still belongs to the file.
    ld->types[num] = td;
    ld->type_depth[num] = (unsigned char)depth;
    return 0;
}

// The archive numbers first .. first + n - 1 into the scratch list.
int archive_run(uint32_t first, uint32_t n, const uint32_t **out)
{
    // An empty run gives a null list, whatever the first number is.
    if (n == 0) {
        *out = nullptr;
        return 0;
    }
    // Numbers start at 1, and the sum is taken in 64 bits so it cannot wrap. With 100 signals,
    // first 98 and n 3 end at 100 and pass; n 4 ends at 101 and fails.
    if (first == 0 || (uint64_t)first + n - 1 > (uint64_t)ld->file->num_sigs)
        return bad("archive number above the signal count");
    if (n > ld->archives_cap) {
        // The result lies in the shared scratch list and holds only until the next record refills
        // it.
        wlfiFree(ld->archives);
        ld->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t) * n);
        ld->archives_cap = n;
    }
    for (uint32_t i = 0; i < n; i++)
        ld->archives[i] = first + i;
    *out = ld->archives;
    return 0;
}

// A signal whose type is missing is reported and skipped with result 0, so the load goes on; a
// count that does not fit the type ends it.
int load_signal(WlfSymbol *parent)
{
    uint32_t first = wlfiCursorRead32(ld->c);
    char *name = read_name();
    uint32_t count = wlfiCursorRead32(ld->c);
    uint32_t tnum = wlfiCursorRead32(ld->c);
    int mode = (int)wlfiCursorRead8(ld->c);
    type_desc *t = nullptr;
    if (failed() || type_ref(tnum, &t)) {
        free(name);
        return 3;
    }
    if (!t) {
        wlfiError(23, "Missing type descriptor for signal %s.", name);
        free(name);
        return 0;
    }
    const uint32_t *run = nullptr;
    // A count of 0 marks an empty array, which set_direction could not recognise. Bounds 1 and 0
    // were read as descending with two elements; swapping high and low and turning the direction
    // makes them the empty range 1 to 0. The descriptor is shared, and the size test keeps a later
    // signal from swapping it back.
    if (t->kind == TD_ARRAY && count == 0) {
        if (t->size != 0) {
            td_bound h = t->high;
            t->high = t->low;
            t->low = h;
            t->size = 0;
            t->direction = (int16_t)-t->direction;
        }
    } else {
        if (count != wlfTypeArchiveCount(t)) {
            free(name);
            return bad("archive count does not fit the signal's type");
        }
        if (archive_run(first, count, &run)) {
            free(name);
            return 3;
        }
    }
    int offset = 0;
    const uint32_t *cur = run;
    WlfSymbol *s = ObjCreateVhdlSignal(name, mode, run ? &cur : nullptr, ld->file, t, &offset,
                                       &ld->signals);
    free(name);
    if (parent)
        ObjAppendChild(parent, s);
    // The numbers and the offset start over for the subelements, which cover the same run as the
    // signal itself.
    cur = run;
    offset = 0;
    ObjBuildSubelements(s, run ? &cur : nullptr, ld->file, &offset, &ld->signals);
    // A process region passes no parent for its signals, so the symbol has no place in the tree
    // and is destroyed after its record has been read.
    if (!parent)
        wlfDestroySymbolId(s);
    return 0;
}

// Compares kind, direction and size, but not bounds or element types. A null type matches nothing.
bool types_match(const type_desc *a, const type_desc *b)
{
    return a && b && a->kind == b->kind && a->direction == b->direction && a->size == b->size;
}

int load_alias(WlfSymbol *parent)
{
    uint32_t s = wlfiCursorRead32(ld->c);
    char *name = read_name();
    uint32_t tnum = wlfiCursorRead32(ld->c);
    int mode = (int)wlfiCursorRead8(ld->c);
    type_desc *t = nullptr;
    if (failed() || type_ref(tnum, &t)) {
        free(name);
        return 3;
    }
    // Tested here so that resolve_aliases can index the table with the saved number directly.
    if (s >= ld->signals.size) {
        free(name);
        return bad("alias signal number out of range");
    }
    if (!t) {
        wlfiError(23, "Missing type descriptor for signal alias %s.", name);
        free(name);
        return 0;
    }
    // The slot may hold a piece of a larger value, so the enclosing value is tried first and the
    // symbol itself second. If neither matches, the alias waits for resolve_aliases.
    WlfSymbol *cand = ld->signals.slots[s], *target = nullptr;
    if (cand) {
        WlfSymbol *p = cand->parent;
        if (p && ObjIsValue(p) && p->vd && p->vd->type) {
            if (types_match(p->vd->type, t))
                target = p;
            else if (cand->vd && types_match(cand->vd->type, t))
                target = cand;
        } else if (cand->vd && types_match(cand->vd->type, t)) {
            target = cand;
        }
    }
    WlfSymbol *a = ObjCreateSignalAlias(ld->file, name, mode, target, t);
    free(name);
    if (parent)
        ObjAppendChild(parent, a);
    if (target) {
        const uint32_t *cur = a->vd->archives;
        int offset = a->vd->offset;
        // Children of an alias share the target's numbers, not its table slots.
        ObjBuildSubelements(a, cur ? &cur : nullptr, ld->file, &offset, nullptr);
    } else {
        // Number and type are kept as read, because the signal may still follow in the section.
        a->pending_signal = s;
        a->pending_type = tnum;
        a->pending_next = ld->unresolved;
        ld->unresolved = a;
    }
    // The alias was just put at the front of the list, so dropping the head removes exactly this
    // one; left there, resolve_aliases would reach a destroyed symbol.
    if (!parent) {
        if (!target)
            ld->unresolved = a->pending_next;
        wlfDestroySymbolId(a);
    }
    return 0;
}

// Runs after the whole tree is read, when signals that follow their aliases are in the table.
void resolve_aliases()
{
    for (WlfSymbol *a = ld->unresolved; a; a = a->pending_next) {
        uint32_t s = a->pending_signal, tnum = a->pending_type;
        // pending_next must stay as it is, since the loop still follows it.
        a->pending_signal = a->pending_type = 0;
        a->flags &= ~WLF_FLAG_RESOLVED;
        type_desc *t = tnum < ld->type_size ? ld->types[tnum] : nullptr;
        if (!t) {
            wlfiError(23, "Missing type descriptor for alias.");
            continue;
        }
        WlfSymbol *e = ld->signals.slots[s];
        // With no signal at that number the alias gets a value of its own, provided its whole run
        // of numbers exists; otherwise the load fails.
        if (!e) {
            wlfiError(23, "signal alias %s (#%d) doesn't match any signals.", a->name, (int)s);
            // Its own value over the numbers from s, when they exist.
            uint32_t n = wlfTypeArchiveCount(t);
            if (s == 0 || (uint64_t)s + n - 1 > (uint64_t)ld->file->num_sigs) {
                bad("archive number above the signal count");
                return;
            }
            ObjRebindArchives(a, s, &ld->signals);
            continue;
        }
        // A signal in the table always has a type: the loader skips those
        // without one.
        while (e && !types_match(e->vd ? e->vd->type : nullptr, t)) {
            e = e->parent;
            if (e && !(ObjIsValue(e) && e->vd && e->vd->type))
                e = nullptr;
        }
        if (!e) {
            wlfiError(23, "Warning: Unable to resolve alias %s (#%d).", a->name, (int)s);
            continue;
        }
        a->alias_target = e;
        // The alias drops its own value description and shares the target's, so the reference
        // count has to rise with it.
        wlfValueDescRelease(a->vd);
        a->vd = e->vd;
        a->vd->refs++;
        a->flags |= WLF_FLAG_RESOLVED;
        const uint32_t *cur = a->vd->archives;
        int offset = a->vd->offset;
        // No signal table is passed, so the slots stay with the target's symbols.
        ObjBuildSubelements(a, cur ? &cur : nullptr, ld->file, &offset, nullptr);
    }
}

int load_variable(WlfSymbol *process)
{
    uint32_t first = wlfiCursorRead32(ld->c);
    char *name = read_name();
    uint32_t count = wlfiCursorRead32(ld->c);
    uint32_t tnum = wlfiCursorRead32(ld->c);
    type_desc *t = nullptr;
    if (failed() || type_ref(tnum, &t)) {
        free(name);
        return 3;
    }
    if (!t) {
        wlfiError(23, "Missing type descriptor for variable %s.", name);
        free(name);
        return 0;
    }
    const uint32_t *run = nullptr;
    // Unlike load_signal, there is no special case for an empty array: the count has to equal what
    // the type needs.
    if (count != wlfTypeArchiveCount(t) || archive_run(first, count, &run)) {
        free(name);
        return bad("archive numbers do not fit the variable's type");
    }
    const uint32_t *cur = run;
    WlfSymbol *v = ObjCreateVariable(ld->file, name, run ? &cur : nullptr, t);
    free(name);
    // Variables belong to a process; one found in another kind of region is read to keep the
    // cursor in step and then destroyed.
    if (process && v)
        ObjAppendChild(process, v);
    else
        wlfDestroySymbolId(v);
    return 0;
}

// A net lists an archive number for each bit instead of a first number and a count, so its bits
// need not be consecutive.
int load_verilog_net(WlfSymbol *parent)
{
    char *name = read_name();
    uint32_t tnum = wlfiCursorRead32(ld->c);
    uint32_t bits = wlfiCursorRead32(ld->c);
    type_desc *t = nullptr;
    if (failed() || type_ref(tnum, &t)) {
        free(name);
        return 3;
    }
    // Comparing the bit count with the type first keeps a corrupt count from sizing the scratch
    // list.
    if (!t || bits != wlfTypeArchiveCount(t)) {
        free(name);
        return bad("a net's bit count does not fit its type");
    }
    if (bits > ld->archives_cap) {
        wlfiFree(ld->archives);
        ld->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t) * bits);
        ld->archives_cap = bits;
    }
    for (uint32_t i = 0; i < bits; i++) {
        uint32_t a = wlfiCursorRead32(ld->c);
        // Only the upper bound is tested: 0 is accepted here, while runs and named events refuse
        // it.
        if (a > (uint32_t)ld->file->num_sigs) {
            free(name);
            return bad("archive number above the signal count");
        }
        ld->archives[i] = a;
    }
    if (failed()) {
        free(name);
        return 3;
    }
    const uint32_t *cur = ld->archives;
    WlfSymbol *n = ObjCreateVerilogNet(ld->file, name, &cur, t);
    free(name);
    if (parent)
        ObjAppendChild(parent, n);
    else
        wlfDestroySymbolId(n);
    return 0;
}

int load_verilog_reg(WlfSymbol *parent)
{
    uint32_t first = wlfiCursorRead32(ld->c);
    char *name = read_name();
    uint32_t tnum = wlfiCursorRead32(ld->c);
    type_desc *t = nullptr;
    if (failed() || type_ref(tnum, &t)) {
        free(name);
        return 3;
    }
    if (!t) {
        free(name);
        return bad("a register's type is missing");
    }
    // An array is classed by its element, so an array of TD_REG_SIGNED elements becomes
    // kindIntegerVar like a single one.
    const type_desc *k = t->kind == TD_ARRAY ? td_element(t) : t;
    int kind;
    switch (k->kind) {
    case TD_REG_SIGNED: case TD_MEMELEM_SIGNED: kind = kindIntegerVar; break;
    case TD_FLOAT: case TD_REAL: kind = kindRealVar; break;   // a Verilog real's type
    case TD_TIME: kind = kindTimeVar; break;
    case TD_NET: kind = kindNet; break;
    default: kind = kindRegister; break;
    }
    const uint32_t *run = nullptr;
    // The record carries no count; the type alone decides how many numbers follow the first.
    uint32_t n = wlfTypeArchiveCount(t);
    if (archive_run(first, n, &run)) {
        free(name);
        return 3;
    }
    if (!run)
        run = ld->archives;   // a zero-width value: no numbers to copy
    const uint32_t *cur = run;
    WlfSymbol *r = ObjCreateVerilogReg(ld->file, name, &cur, kind, t);
    free(name);
    if (parent && r)
        ObjAppendChild(parent, r);
    else
        wlfDestroySymbolId(r);
    return 0;
}

int load_named_event(WlfSymbol *parent)
{
    uint32_t a = wlfiCursorRead32(ld->c);
    char *name = read_name();
    if (failed()) {
        free(name);
        return 3;
    }
    if (a == 0 || a > (uint32_t)ld->file->num_sigs) {
        free(name);
        return bad("archive number above the signal count");
    }
    WlfSymbol *e = ObjCreateNamedEvent(ld->file, name, a);
    free(name);
    if (parent)
        ObjAppendChild(parent, e);
    else
        wlfDestroySymbolId(e);
    return 0;
}

// load_region and load_records call each other. The depth grows by one for each nested region and
// is tested in load_region, which bounds the recursion.
int load_region(WlfSymbol *parent, int depth, WlfSymbol **out);

int load_records(WlfSymbol *region, WlfSymbol *process, int depth)
{
    for (;;) {
        int tag = (int)wlfiCursorRead8(ld->c);
        if (failed())
            return 3;
        int rc = 0;
        switch (tag) {
        // Types may be declared in any region, but they share the one table, so a type stays
        // usable after its region ends.
        case 3: case 4: case 5: case 6: case 7: case 17: case 18: case 19: case 20: case 21:
        case 22: rc = load_type_record(tag); break;
        case WLF_TAG_REGION: {
            WlfSymbol *child = nullptr;
            rc = load_region(region, depth + 1, &child);
            break;
        }
        case WLF_TAG_END_REGION: return 0;
        case WLF_TAG_SIGNAL: rc = load_signal(region); break;
        case WLF_TAG_ALIAS: rc = load_alias(region); break;
        case WLF_TAG_VL_NET: rc = load_verilog_net(region); break;
        case WLF_TAG_VL_VALUE: rc = load_verilog_reg(region); break;
        case WLF_TAG_VL_EVENT: rc = load_named_event(region); break;
        case WLF_TAG_VARIABLE: rc = load_variable(process); break;
        // An unknown tag is taken to have no body, so the next byte is read as the next tag.
        default: break;   // a record of one byte
        }
        if (rc || failed())
            return 3;
    }
}

int load_region(WlfSymbol *parent, int depth, WlfSymbol **out)
{
    *out = nullptr;
    // The outermost region has depth 0, so depth 512 is still accepted and 513 fails.
    if (depth > MAX_REGION_DEPTH)
        return bad("regions nested too deeply");
    char *name = read_name();
    int kind = (int)wlfiCursorRead8(ld->c);
    if (failed()) {
        free(name);
        return 3;
    }
    char *s1 = nullptr, *s2 = nullptr, *s3 = nullptr;
    // The number of strings depends on the kind. Kind 14 does not use its two, but they have to be
    // read or the records after them would be misread.
    if (kind == 1) {
        s1 = read_name();
        s2 = read_name();
        s3 = read_name();
    } else if (kind == 6 || kind == 14) {
        s1 = read_name();
        s2 = read_name();
    }
    if (failed()) {
        free(name), free(s1), free(s2), free(s3);
        return 3;
    }
    WlfFile *f = ld->file;
    WlfSymbol *sym = nullptr, *process = nullptr;
    switch (kind) {
    case 1: sym = ObjCreateContext(f, name, kindArchitecture, s1, s2, s3); break;
    case 2: sym = ObjCreateContext(f, name, kindPackage, nullptr, nullptr, nullptr); break;
    case 3: sym = ObjCreateContext(f, name, kindGenerate, nullptr, nullptr, nullptr); break;
    case 4: sym = ObjCreateContext(f, name, kindBlock, nullptr, nullptr, nullptr); break;
    case 6: sym = ObjCreateContext(f, name, kindModule, s1, s2, nullptr); break;
    case 7: sym = ObjCreateContext(f, name, kindTask, nullptr, nullptr, nullptr); break;
    case 8: sym = ObjCreateContext(f, name, kindFunction, nullptr, nullptr, nullptr); break;
    case 9: case 10: sym = ObjCreateContext(f, name, kindStatement, nullptr, nullptr, nullptr); break;
    case 11: case 14: sym = ObjCreateRoot(f, name); break;
    // A process leaves sym null, which is how load_records gets no region for the records inside
    // it.
    case 12: process = ObjCreateProcess(f, name, nullptr); break;
    default: sym = ObjCreateContext(f, name, kindForeign, nullptr, nullptr, nullptr); break;
    }
    free(name), free(s1), free(s2), free(s3);
    if (sym && parent)
        ObjAppendChild(parent, sym);
    // Records outside a process region's variables have no parent there.
    int rc = load_records(sym, process, depth);
    // The process joins its parent only after its records have been read.
    if (process) {
        if (parent)
            ObjInsertChild(parent, process);
        else
            wlfDestroySymbolId(process);
    }
    *out = sym;
    // A failed region without a parent is destroyed here; one with a parent is already in the tree
    // and must not be destroyed twice.
    if (rc && sym && !parent) {
        wlfDestroySymbolId(sym);
        *out = nullptr;
    }
    return rc;
}

}  // namespace

// Returns 0 on success or the reported error. The section has to begin with the tag of the
// outermost region.
int wlfLdSyms(void *cursor)
{
    WlfReadCursor *c = (WlfReadCursor *)cursor;
    WlfFile *f = c->file;
    int tag = (int)wlfiCursorRead8(c);
    if (c->error)
        return wlfiCursorReport(c);
    if (tag != WLF_TAG_REGION)
        return wlfiError(3, "WLF file %s is corrupt.\nCannot read symbol information: bad region name",
                         f->filename);
    Load load{};
    load.c = c;
    load.file = f;
    // One slot more than the count, so that the highest type number is a valid index; the signal
    // table is sized the same way.
    load.type_size = (uint32_t)f->num_types + 1;
    load.types = (type_desc **)wlfiAlloc(sizeof(type_desc *) * load.type_size);
    load.type_depth = (unsigned char *)wlfiAlloc(load.type_size);
    load.signals.size = (uint32_t)f->num_sigs + 1;
    load.signals.slots = (WlfSymbol **)wlfiAlloc(sizeof(WlfSymbol *) * load.signals.size);
    ld = &load;
    WlfSymbol *top = nullptr;
    int rc = load_region(nullptr, 0, &top);
    // The file takes the tree before the aliases are resolved, so a failure there leaves the tree
    // with the file, but sets no current context.
    if (rc == 0)
        f->top_region = top;
    if (rc == 0 && !failed())
        resolve_aliases();
    int result = 0;
    if (rc || failed()) {
        result = wlfiCursorReport(c);
    } else {
        f->current_context = wlfiDefaultTopScope(f->top_region);
    }
    // Only the working tables are released; the descriptors remain in the file's list of loaded
    // types.
    wlfiFree(load.types);
    wlfiFree(load.type_depth);
    wlfiFree(load.signals.slots);
    wlfiFree(load.archives);
    // load ends with this function, so the global pointer must not outlive it.
    ld = nullptr;
    return result;
}
