// Operations on value buffers that the reader, the searches and the
// expressions share: equality by type, change and edge tests, and the
// packing of logged Verilog values into four-state vectors.
#include "tkgui/wlf/wlfValues.h"
#include "tkgui/wlf/wlfExprOps.h"

#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg.h"

#include <cmath>
#include <cstring>

// Compares, tests and repacks value buffers whose layout comes from a type descriptor.
// wlfValuesEqual is the core: it walks a type recursively and moves both buffer pointers past what
// it has read, and wlfCompareSignalValues and wlfValueChanged wrap it for whole values. Edge tests
// reduce one-bit nets and registers to logic codes before judging a direction. distributeValueDesc
// and wlfValueDescGather work on descriptors instead, splitting a composite's archive numbers
// among its children or joining them again. The hook flags that let an X match anything are read
// through flag(), where a null pointer counts as off.
static bool flag(const int *f) { return f && *f; }

// Nine-valued equality: 1 equal, 0 different, -1 unknown (an X).
static const int8_t LOGIC_EQUAL[9][9] = {
    {1, 1, 0, 0, 0, 0, 0, 0, 1},       {1, 1, -1, -1, -1, -1, -1, -1, 1}, {0, -1, 1, 0, 0, 0, 1, 0, 1},
    {0, -1, 0, 1, 0, 0, 0, 1, 1},      {0, -1, 0, 0, 1, 0, 0, 0, 1},      {0, -1, 0, 0, 0, 1, 0, 0, 1},
    {0, -1, 1, 0, 0, 0, 1, 0, 1},      {0, -1, 0, 1, 0, 0, 0, 1, 1},      {1, 1, 1, 1, 1, 1, 1, 1, 1},
};

int wlfLogicEqual(int a, int b)
{
    // Both codes index the table, so a code outside 0 to 8 is first turned into 1, the X code.
    if (a < 0 || a > 8)
        a = 1;
    if (b < 0 || b > 8)
        b = 1;
    return LOGIC_EQUAL[a][b];
}

uint32_t wlfValueElemRead(const unsigned char *buf, int size)
{
    if (size == 1)
        return buf[0];
    if (size == 4) {
        uint32_t v;
        memcpy(&v, buf, 4);
        return v;
    }
    // Sizes other than 1 and 4 read as 0, so two elements of such a size compare equal in the enum
    // case of wlfValuesEqual.
    return 0;
}

int wlfRealsEqual(double a, double b)
{
    // The tolerance is relative to a: with a = 1000.0, b may differ by less than 1e-9. A zero a
    // would divide by zero, so that case tests b against an absolute limit.
    if (a != 0.0)
        return std::fabs((a - b) / a) < 1e-12;
    return std::fabs(b) < 1e-12;
}

int wlfValueEqualReg(const unsigned char **pa, const unsigned char **pb, int width)
{
    // One val/unk pair holds 32 bits, rounded up: width 33 takes 2 pairs. A width of 0 or less
    // still reads and skips one pair.
    int pairs = (width + 31) / 32;
    if (pairs < 1)
        pairs = 1;
    const vreg *a = (const vreg *)*pa, *b = (const vreg *)*pb;
    int unknown = 0, result = 1;
    for (int i = 0; i < pairs; i++) {
        // Bits unknown on either side are masked out, so they cannot prove a difference. Whole
        // words are compared, so bits above the width must agree in both buffers too.
        uint32_t known = ~(a[i].unk | b[i].unk);
        if ((a[i].val ^ b[i].val) & known)
            result = 0;
        if (a[i].unk | b[i].unk)
            unknown = 1;
    }
    *pa += pairs * sizeof(vreg);
    *pb += pairs * sizeof(vreg);
    // A known difference outweighs an unknown bit. If bit 0 differs and bit 1 is X the result is
    // 0; if just the X is there, it is -1.
    return result == 0 ? 0 : unknown ? -1 : 1;
}

// Returns 1 for equal and 0 for different; the register and memory element kinds can also give -1
// for unknown. Both pointers are left behind the value, which the array case relies on to reach
// the next element.
int wlfValuesEqual(const type_desc *t, const unsigned char **a, const unsigned char **b)
{
    switch (t->kind) {
    case TD_ARRAY: {
        const type_desc *et = td_element(t);
        int n = et && et->size > 0 ? t->size / et->size : 0;
        int all = 1;
        // The loop runs on after a mismatch because each call also advances the pointers. An
        // element that compares as unknown (-1) makes the whole array unequal.
        for (int i = 0; i < n; i++)
            if (wlfValuesEqual(et, a, b) != 1)
                all = 0;
        return all;
    }
    case TD_RECORD: {
        const unsigned char *a0 = *a, *b0 = *b;
        int all = 1;
        for (int i = 0; i < td_member_count(t); i++) {
            // Members are found by their offset from the record's start, not by where the previous
            // member ended, so gaps between members are skipped. Afterwards the pointers move by
            // the full record size.
            const td_member &m = td_members(t)[i];
            const unsigned char *fa = a0 + m.offset, *fb = b0 + m.offset;
            if (wlfValuesEqual(m.type, &fa, &fb) != 1)
                all = 0;
        }
        *a = a0 + t->size;
        *b = b0 + t->size;
        return all;
    }
    case TD_ENUM: {
        int r;
        // Logic enums go through the nine-valued table, but an unknown result becomes 0 here
        // unless the hook lets X match. Codes above 8 count as X, as in wlfLogicEqual.
        if (t->size == 1 && wlfTypeIsLogic(t))
            r = wlfLogicEqual(**a, **b) == 1 ||
                (flag(wlf_hooks.stdlogic_x_matches_anything) && ((**a > 8 ? 1 : **a) == 1 || (**b > 8 ? 1 : **b) == 1));
        else
            r = wlfValueElemRead(*a, t->size) == wlfValueElemRead(*b, t->size);
        *a += t->size;
        *b += t->size;
        return r;
    }
    case TD_FILE:
        *a += t->size;
        *b += t->size;
        // File values have nothing to compare and are reported as different, even from themselves.
        return 0;
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET: {
        int r = wlfValueEqualReg(a, b, td_width(t));
        return r == -1 && flag(wlf_hooks.vlog_x_matches_anything) ? 1 : r;
    }
    case TD_NET: {
        int w = td_width(t) > 0 ? td_width(t) : 1, r = 1;
        for (int i = 0; i < w; i++) {
            // A net holds one byte per bit, and just the low two bits carry the value; 3 is the X
            // that the hook may match with anything.
            int va = (*a)[i] & 3, vb = (*b)[i] & 3;
            if (va != vb && !(flag(wlf_hooks.vlog_x_matches_anything) && (va == 3 || vb == 3)))
                r = 0;
        }
        *a += w;
        *b += w;
        return r;
    }
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED: {
        int w = td_width(t) > 0 ? td_width(t) : 1, pairs = (w + 31) / 32;
        // Memory elements are stored as packed bytes, so both sides are unpacked into temporary
        // register pairs to share the register comparison. The pointers then advance by the stored
        // size, not by the size of the pairs.
        vreg *ra = (vreg *)wlfiAlloc(sizeof(vreg) * (size_t)pairs), *rb = (vreg *)wlfiAlloc(sizeof(vreg) * (size_t)pairs);
        vl_reg_from_bytes(ra, t, *a, t);
        vl_reg_from_bytes(rb, t, *b, t);
        const unsigned char *ca = (const unsigned char *)ra, *cb = (const unsigned char *)rb;
        int r = wlfValueEqualReg(&ca, &cb, w);
        if (r == -1 && flag(wlf_hooks.vlog_x_matches_anything))
            r = 1;
        wlfiFree(ra);
        wlfiFree(rb);
        *a += t->size;
        *b += t->size;
        return r;
    }
    case TD_FLOAT:
    case TD_REAL: {
        double x, y;
        memcpy(&x, *a, 8);
        memcpy(&y, *b, 8);
        *a += 8;
        *b += 8;
        return wlfRealsEqual(x, y);
    }
    case TD_TIME: {
        int r = memcmp(*a, *b, 8) == 0;
        *a += 8;
        *b += 8;
        return r;
    }
    default:
        // Kinds above 16 are reported as errors and leave the pointers where they were; the
        // remaining kinds are compared byte by byte over their size.
        if (t->kind > 16) {
            wlfiError(25, "wlfValuesEqual: Unknown type descriptor kind %d.", t->kind);
            return 0;
        }
        {
            int r = memcmp(*a, *b, (size_t)t->size) == 0;
            *a += t->size;
            *b += t->size;
            return r;
        }
    }
}

extern "C" int wlfCompareSignalValues(WlfValueId a, WlfValueId b)
{
    // Missing values or buffers give 0, the same answer as a real difference. Only a's type is
    // used to read both buffers, so b must have the same layout.
    if (!a || !b || !a->vd || !b->vd || !a->vd->type || !a->buf || !b->buf)
        return 0;
    // A value still pending has no settled contents yet, so the answer is unknown rather than
    // different.
    if (a->pending != 0 || b->pending != 0)
        return -1;
    const unsigned char *pa = a->buf, *pb = b->buf;
    return wlfValuesEqual(a->vd->type, &pa, &pb);
}

int wlfValueChanged(WlfValue *v, const unsigned char *previous)
{
    const unsigned char *a = v->buf, *b = previous;
    // Only a definite 0 counts as a change; an unknown comparison (-1) does not. The buffer behind
    // previous must have the layout of v's type.
    return wlfValuesEqual(v->vd->type, &a, &b) == 0;
}

static bool rising_logic(int prev, int cur)
{
    // Reaching a high code (3 or 7) rises whatever came before, and so does leaving a low code (2
    // or 6): 1 to 3 and 2 to 1 both rise. Since 3 to 3 passes as well, this judges the direction
    // of a change, not whether one happened.
    return cur == 3 || cur == 7 || ((prev == 2 || prev == 6) && cur != 2 && cur != 6);
}
static bool falling_logic(int prev, int cur)
{
    // Mirror of rising_logic: 1 to 2 and 3 to 1 both fall, while a step such as 1 to 4 is neither
    // a rise nor a fall.
    return cur == 2 || cur == 6 || ((prev == 3 || prev == 7) && cur != 3 && cur != 7);
}

int wlfValueEdge(WlfValue *v, const unsigned char *previous, int falling)
{
    const type_desc *t = v->vd->type;
    const unsigned char *cur = v->buf;
    switch (t->kind) {
    case TD_SCALAR:
    case TD_INTEGER: {
        // One-byte scalars are widened as unsigned, so 200 stays above 100; four-byte ones are
        // compared as signed.
        int32_t c = t->size == 1 ? (int32_t)cur[0] : (int32_t)wlfValueElemRead(cur, 4);
        int32_t p = t->size == 1 ? (int32_t)previous[0] : (int32_t)wlfValueElemRead(previous, 4);
        return falling ? c < p : c > p;
    }
    case TD_FLOAT:
    case TD_REAL: {
        double c, p;
        memcpy(&c, cur, 8);
        memcpy(&p, previous, 8);
        return falling ? c < p : c > p;
    }
    case TD_TIME: {
        int64_t c, p;
        memcpy(&c, cur, 8);
        memcpy(&p, previous, 8);
        return falling ? c < p : c > p;
    }
    case TD_ENUM:
        if (wlfTypeIsLogic(t))
            return falling ? falling_logic(previous[0], cur[0]) : rising_logic(previous[0], cur[0]);
        // Bits need the exact step between 0 and 1, unlike logic values, where leaving a level is
        // enough.
        if (wlfTypeIsBit(t))
            return falling ? previous[0] == 1 && cur[0] == 0 : previous[0] == 0 && cur[0] == 1;
        break;
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET:
        if (td_width(t) <= 1) {
            int c = wlfxStrengthToLogic((uint8_t)vl_bit_to_strength((const vreg *)cur));
            int p = wlfxStrengthToLogic((uint8_t)vl_bit_to_strength((const vreg *)previous));
            return falling ? falling_logic(p, c) : rising_logic(p, c);
        }
        break;
    case TD_NET:
        if (td_width(t) <= 1) {
            int c = wlfxStrengthToLogic(cur[0]), p = wlfxStrengthToLogic(previous[0]);
            return falling ? falling_logic(p, c) : rising_logic(p, c);
        }
        break;
    default: break;
    }
    // Reached by types without an edge, such as other enums, composites and vectors wider than one
    // bit. The error is posted, yet the result is 1, so the caller sees an edge.
    wlfiError(25, "Unsupported enumerated type for rising/falling edge.");
    return 1;
}

void wlfValueToVreg(vreg *dst, const type_desc *t, const unsigned char *buf)
{
    int w = td_width(t) > 0 ? td_width(t) : 1;
    int pairs = (w + 31) / 32;
    // Bits are only ORed in below, so the pairs must start at zero. dst needs room for (w + 31) /
    // 32 pairs.
    for (int i = 0; i < pairs; i++)
        dst[i].val = dst[i].unk = 0;
    for (int i = 0; i < w; i++) {
        // The first byte is the most significant bit. With w = 34, buf[0] goes to bit 33, which is
        // bit 1 of dst[1], and buf[33] goes to bit 0 of dst[0]. A byte of 3 sets both val and unk.
        int bit = w - 1 - i;
        unsigned char b = buf[i];
        if (b & 1)
            dst[bit / 32].val |= 1u << (bit % 32);
        if (b & 2)
            dst[bit / 32].unk |= 1u << (bit % 32);
    }
}

int wlfSymIsFileBacked(WlfSymbol *sym)
{
    if (!sym)
        return 0;
    // Kinds 2000 to 2004 are the virtual objects, which no log stores.
    if (sym->kind >= 2000 && sym->kind <= 2004)
        return 0;
    WlfFile *f = ObjGetFile(sym);
    if (!(f && f->mode == WLF_MODE_SIM))
        return 1;
    // In a simulation dataset the symbol counts as file backed only if it has no live value
    // descriptor and the file's values can be read.
    return wlf_hooks.live_value_desc(sym) == 0 && wlf_hooks.sim_values_readable(f);
}

// ------------------------------------------------ spreading and gathering

static bool spreads(const type_desc *t)
{
    // A net of one bit is a leaf: it has one archive number and nothing to spread.
    return t && (t->kind == TD_ARRAY || t->kind == TD_RECORD || (t->kind == TD_NET && td_width(t) >= 2));
}

static WlfSymbol *first_child(WlfSymbol *s)
{
    // The mark for children not built yet is not a real symbol and must not be followed, so it
    // reads as no children.
    return s->first_child == WLF_CHILDREN_LATER ? nullptr : s->first_child;
}

int distributeValueDesc(WlfSymbol *sym)
{
    WlfValueDesc *vd = sym ? sym->vd : nullptr;
    // Needs a composite with archive numbers and built children. With archives {10, 11, 12} and a
    // record whose members take 1 and 2 numbers, the children get {10} and {11, 12}.
    if (!vd || !spreads(vd->type) || !vd->archives || (vd->flags & 1) || !first_child(sym))
        return 0;
    const type_desc *t = vd->type;
    WlfSymbol *first = first_child(sym);
    int pos = 0;
    for (WlfSymbol *c = first; c; c = c->next) {
        // Record members have their own types; the elements of an array or net share the type of
        // the first child.
        const type_desc *ct = t->kind == TD_RECORD ? ObjGetTypeDesc(c) : ObjGetTypeDesc(first);
        int count = ct ? (int)wlfTypeArchiveCount(ct) : 1;
        if (t->kind == TD_NET)
            count = 1;
        if (pos + count > vd->archive_count) {
            // Too few archive numbers for the subelements: the log is corrupt.
            wlfiError(3, "Internal error in distributeValueDesc for symbol %s",
                      sym->name ? sym->name : "<unnamed>");
            return 0;
        }
        // A child still sharing the parent's descriptor gets its own, since writing to the shared
        // one would free the archive list being read.
        if (!c->vd || c->vd == vd)
            c->vd = wlfValueDescAlloc();
        WlfValueDesc *cvd = c->vd;
        if (!cvd->type)
            cvd->type = (type_desc *)ct;
        wlfiFree(cvd->archives);
        cvd->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t) * (size_t)(count > 0 ? count : 1));
        memcpy(cvd->archives, vd->archives + pos, sizeof(uint32_t) * (size_t)count);
        cvd->archive_count = count;
        cvd->file = vd->file;
        cvd->flags &= ~1u;
        cvd->radix = vd->radix;
        pos += count;
        // The guard keeps leaves out, because the recursive call returns 0 for them and that would
        // look like a failure.
        if (spreads(cvd->type) && first_child(c) && !distributeValueDesc(c))
            return 0;
    }
    return 1;
}

int wlfValueDescGather(WlfSymbol *sym, int require_logged)
{
    WlfValueDesc *vd = sym ? sym->vd : nullptr;
    if (!vd || !spreads(vd->type) || !first_child(sym))
        return 0;
    // Numbers already present are kept, so a repeated call does nothing.
    if (vd->archives)
        return 1;
    // Pieces of several logs (or pieces that are so themselves) give a
    // descriptor with the file of each archive number.
    WlfFile *file = nullptr;
    bool missing = false, per_element = false;
    for (WlfSymbol *c = first_child(sym); c; c = c->next) {
        WlfValueDesc *cvd = c->vd;
        if (!cvd || !cvd->file) {
            // With require_logged, a child without a file is tolerated only if its resolved symbol
            // is file backed. Otherwise it just marks the gather as incomplete, which returns 1
            // without setting any archive numbers.
            if (require_logged) {
                if (!wlfSymIsFileBacked(ObjResolve(c)))
                    return 0;
            } else {
                missing = true;
            }
            continue;
        }
        if (cvd->flags & WLF_VD_PER_ELEMENT)
            per_element = true;
        if (!file)
            file = cvd->file;
        else if (cvd->file != file)
            per_element = true;
    }
    if (missing)
        return 1;
    int total = (int)wlfTypeArchiveCount(vd->type);
    size_t n = (size_t)(total > 0 ? total : 1);
    uint32_t *arch = (uint32_t *)wlfiAlloc(sizeof(uint32_t) * n);
    WlfFile **files = per_element ? (WlfFile **)wlfiAlloc(sizeof(WlfFile *) * n) : nullptr;
    int pos = 0;
    for (WlfSymbol *c = first_child(sym); c; c = c->next) {
        WlfValueDesc *cvd = c->vd;
        const type_desc *ct = ObjGetTypeDesc(c);
        int count = cvd && cvd->archive_count ? cvd->archive_count : ct ? (int)wlfTypeArchiveCount(ct) : 1;
        // The arrays hold exactly total entries, so children claiming more end the gather before
        // anything is written to vd.
        if (pos + count > total) {
            wlfiFree(arch);
            wlfiFree(files);
            return 0;
        }
        if (cvd && cvd->archives)
            memcpy(arch + pos, cvd->archives, sizeof(uint32_t) * (size_t)count);
        // If two numbers come from log A and one from log B, files becomes {A, A, B}, while
        // vd->file stays A, the first one found.
        for (int i = 0; files && i < count; i++)
            files[pos + i] = !cvd ? nullptr
                             : (cvd->flags & WLF_VD_PER_ELEMENT) && cvd->files ? cvd->files[i]
                                                                               : cvd->file;
        pos += count;
    }
    vd->archives = arch;
    vd->archive_count = total;
    vd->file = file;
    if (files) {
        vd->files = files;
        vd->flags |= WLF_VD_PER_ELEMENT;
    }
    return 1;
}
