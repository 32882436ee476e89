// The type queries of the exported interface and the structural
// comparison of type descriptors.
#include "shared/base/type_layout.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <tcl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Answers questions about type descriptors, compares them by structure, builds them from numbers
// or from Tcl list text, and keeps one shared copy of equal ones. Text goes through
// wlfTypeFromList, which parses nested types by recursion and hands each finished descriptor to
// wlfTypeShare, so element and member pointers lead to shared descriptors. wlfTypeEqual decides
// what counts as the same type, and wlfTypeHash picks the bucket to search. A second table maps
// numeric ids to descriptors. The static built-in types sit outside the allocator, and wlfTypeFree
// passes over them.
static int is_verilog_kind(int kind)
{
    // Relies on the numeric order of the kind constants: a kind placed between TD_REG and
    // TD_MEMELEM_SIGNED is treated as a Verilog kind everywhere here. TD_ATOMIC_NET lies outside
    // that run and needs its own test.
    return (kind >= TD_REG && kind <= TD_MEMELEM_SIGNED) || kind == TD_ATOMIC_NET;
}

// The one-bit net every net's bits share.
static type_desc net_scalar = [] {
    type_desc td{};
    td.kind = TD_NET;
    td.direction = -1;
    td.size = 1;
    td_set_width(&td, 1);
    return td;
}();

const type_desc *wlfTypeNetScalar() { return &net_scalar; }

// Peels off array levels until something else is reached, so an array of arrays of an enum yields
// the enum. Nets of whatever width collapse to the one shared net_scalar, which lets callers
// compare the result by pointer.
const type_desc *wlfTypeScalarElement(const type_desc *td)
{
    while (td && td->kind == TD_ARRAY)
        td = td_element(td);
    if (!td || td->kind == TD_ACCESS || td->kind == TD_FILE || td->kind > TD_ATOMIC_NET)
        return nullptr;
    if (td->kind == TD_NET)
        return &net_scalar;
    return td;
}

// With bounds set, ranges must match exactly; with it zero, only the shape counts, so arrays 7
// downto 0 and 15 downto 0 of the same element are equal. The flag is passed down unchanged to
// elements and members.
int wlfTypeEqual(const type_desc *a, const type_desc *b, int bounds)
{
    // The identity test comes first, so two null types are equal while a null and a real type are
    // not.
    if (a == b)
        return 1;
    if (!a || !b || a->kind != b->kind)
        return 0;
    switch (a->kind) {
    case TD_ARRAY:
        if (bounds && (a->left.w.lo != b->left.w.lo || a->right.w.lo != b->right.w.lo))
            return 0;
        return wlfTypeEqual(td_element(a), td_element(b), bounds);
    case TD_RECORD: {
        if (td_member_count(a) != td_member_count(b))
            return 0;
        const td_member *ma = td_members(a), *mb = td_members(b);
        for (int i = 0; i < td_member_count(a); i++) {
            // Members are matched by position as well as name: the same fields in another order
            // make a different type. A member without a name matches nothing.
            if (!ma[i].name || !mb[i].name || strcmp(ma[i].name, mb[i].name) != 0)
                return 0;
            if (!wlfTypeEqual(ma[i].type, mb[i].type, bounds))
                return 0;
        }
        return 1;
    }
    case TD_ENUM: {
        // td_right is the index of the last literal, so equal values mean equal counts, and the
        // loop below can index both tables up to and including it.
        if (td_right(a) != td_right(b))
            return 0;
        const char *const *la = td_literals(a), *const *lb = td_literals(b);
        for (int i = 0; i <= td_right(a); i++)
            if (!la || !lb || strcmp(la[i], lb[i]) != 0)
                return 0;
        return 1;
    }
    case TD_FLOAT:
    case TD_REAL: return !bounds || (a->left.d == b->left.d && a->right.d == b->right.d);
    case TD_TIME: return !bounds || (a->left.i64 == b->left.i64 && a->right.i64 == b->right.i64);
    case TD_ACCESS:
    case TD_FILE: return 1;
    default:
        // Width is compared even when bounds are ignored. A register [7:0] then equals [8:1], both
        // eight bits wide, but not [3:0].
        if (is_verilog_kind(a->kind) && td_width(a) != td_width(b))
            return 0;
        return !bounds || (a->left.w.lo == b->left.w.lo && a->right.w.lo == b->right.w.lo);
    }
}

// Walks the type depth first and appends one 16-bit kind per archived leaf value. An array repeats
// its element's kinds once per index, so three records of two single-valued fields give six
// entries, in storage order of index and then field.
static void leaf_kinds(const type_desc *td, std::string *out)
{
    if (td && td->kind == TD_ARRAY) {
        // A null range has no elements and must add nothing, whatever its stored bounds are.
        if (td->size == 0)
            return;
        for (int32_t i = td_low(td); i <= td_high(td); i++)
            leaf_kinds(td_element(td), out);
        return;
    }
    if (td && td->kind == TD_RECORD) {
        for (int i = 0; i < td_member_count(td); i++)
            leaf_kinds(td_members(td)[i].type, out);
        return;
    }
    // A null type has no kind to read, so it is recorded as TD_SCALAR.
    int16_t k = td ? td->kind : (int16_t)TD_SCALAR;
    for (uint32_t n = wlfTypeArchiveCount(td); n > 0; n--)
        out->append((const char *)&k, sizeof k);
}

// Returns a newly allocated table that the caller takes over. Its length is reported only through
// count, as the table carries no end marker.
int16_t *wlfTypeLeafKinds(const type_desc *td, int *count)
{
    std::string bytes;
    leaf_kinds(td, &bytes);
    int n = (int)(bytes.size() / sizeof(int16_t));
    // The spare entry keeps the request above zero bytes when the type has no leaves, such as an
    // empty record.
    int16_t *table = (int16_t *)wlfiAlloc(bytes.size() + sizeof(int16_t));
    memcpy(table, bytes.data(), bytes.size());
    if (count)
        *count = n;
    return table;
}

// One step down only, unlike wlfTypeScalarElement. Bits of a Verilog kind are presented as the
// nine-valued logic enum.
const type_desc *wlfTypeElementType(const type_desc *td)
{
    if (!td)
        return nullptr;
    if (td->kind == TD_ARRAY)
        return td_element(td);
    return is_verilog_kind(td->kind) ? wlfTypeLogic() : nullptr;
}

// Differs from wlfTypeElementType for Verilog kinds: a net gives the one-bit net rather than the
// logic enum, and a register gives null.
const type_desc *wlfTypeBitElement(const type_desc *td)
{
    if (!td)
        return nullptr;
    if (td->kind == TD_ARRAY)
        return td_element(td);
    return td->kind == TD_NET ? &net_scalar : nullptr;
}

// Tests the kind alone, so a one-bit register also answers yes, and a plain TD_NET answers no.
int wlfTypeIsVerilogVector(const type_desc *td)
{
    return td && (td->kind == TD_REG || td->kind == TD_MEMELEM || td->kind == TD_MEMELEM_SIGNED ||
                  td->kind == TD_REG_SIGNED || td->kind == TD_ATOMIC_NET);
}

// An array counts as a vector even with one element or none, whereas registers and nets need at
// least two bits.
int wlfTypeIsVector(const type_desc *td)
{
    if (!td)
        return 0;
    if (td->kind == TD_ARRAY)
        return 1;
    bool vec = td->kind == TD_REG || td->kind == TD_NET || td->kind == TD_REG_SIGNED || td->kind == TD_ATOMIC_NET;
    return vec && td_width(td) >= 2;
}

int wlfTypeIsComposite(const type_desc *td) { return td && (td->kind == TD_RECORD || wlfTypeIsVector(td)); }

extern "C" {

int wlfCompareTypes(WlfTypeId a, WlfTypeId b)
{
    return wlfTypeEqual((const type_desc *)a, (const type_desc *)b, 1);
}

// Reads one numeric property chosen by code. A null type or an unknown code gives -1, which is
// also the ordinary answer for a downto direction under code 4.
int wlfTypePropInt(WlfTypeId type, int code)
{
    const type_desc *td = (const type_desc *)type;
    if (!td)
        return -1;
    switch (code) {
    case 1: return td_right(td);
    case 2: return td_left(td);
    // Length of the range: 7 downto 0 gives 7 - 0 + 1 = 8. The size test comes first because the
    // bounds of a null range can be far apart the wrong way round, which would turn the formula
    // negative.
    case 3: return td->size == 0 ? 0 : td_high(td) - td_low(td) + 1;
    case 4: return td->direction;
    case 7: return is_verilog_kind(td->kind) ? td_width(td) : (int)(intptr_t)td->element;
    case 8: return td->size;
    default: return -1;
    }
}

int wlfTypePropDataType(WlfTypeId type, int code)
{
    const type_desc *td = (const type_desc *)type;
    if (!td)
        return -1;
    if (code == 0)
        return td->kind;
    // Code 5 reports the innermost kind, through all array levels; wlfTypePropTypeId with code 6
    // goes down just one.
    if (code == 5 && td->kind == TD_ARRAY) {
        const type_desc *e = wlfTypeScalarElement(td);
        return e ? e->kind : -1;
    }
    return -1;
}

WlfTypeId wlfTypePropTypeId(WlfTypeId type, int code)
{
    const type_desc *td = (const type_desc *)type;
    if (td && code == 6 && td->kind == TD_ARRAY)
        return (WlfTypeId)td->element;
    return nullptr;
}

int wlfEnumLiterals(WlfTypeId type, char ***literals, int *count)
{
    const type_desc *td = (const type_desc *)type;
    if (!td || td->kind != TD_ENUM)
        return -1;
    // Hands out the descriptor's own literal table, not a copy. It stays valid only as long as the
    // descriptor does, and the caller must not free it.
    if (literals)
        *literals = (char **)td->element;
    // The right bound is the last index, so the built-in logic type, with 8 there, reports nine
    // literals.
    if (count)
        *count = td_right(td) + 1;
    return 0;
}

}  // extern "C"

// ------------------------------------------------------------ built-ins

static const char *logic_literals[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
static const char *bit_literals[] = {"'0'", "'1'"};

static type_desc make_builtin(int kind, int size, int direction)
{
    type_desc td{};
    td.kind = (int16_t)kind;
    td.size = size;
    td.direction = (int16_t)direction;
    return td;
}

static type_desc builtin_logic = [] {
    type_desc td = make_builtin(TD_ENUM, 1, 0);
    td.right.w.lo = 8;
    td.low.w.lo = 8;
    td.element = (void *)logic_literals;
    return td;
}();
static type_desc builtin_bit = [] {
    type_desc td = make_builtin(TD_ENUM, 1, 0);
    td.right.w.lo = 1;
    td.low.w.lo = 1;
    td.element = (void *)bit_literals;
    return td;
}();
// The range is symmetric around zero and leaves out the lowest 32-bit value, -2147483648.
static type_desc builtin_integer = [] {
    type_desc td = make_builtin(TD_INTEGER, 4, 1);
    td.left.w.lo = td.low.w.lo = -2147483647;
    td.right.w.lo = td.high.w.lo = 2147483647;
    return td;
}();
static type_desc builtin_time = [] {
    type_desc td = make_builtin(TD_TIME, 8, 1);
    td.left.i64 = td.low.i64 = -9223372036854775807LL;
    td.right.i64 = td.high.i64 = 9223372036854775807LL;
    return td;
}();
static type_desc builtin_vlog_real = [] {
    type_desc td = make_builtin(TD_REAL, 8, 1);
    td.left.d = td.low.d = -1e308;
    td.right.d = td.high.d = 1e308;
    return td;
}();

const type_desc *wlfTypeLogic() { return &builtin_logic; }
const type_desc *wlfTypeBit() { return &builtin_bit; }
const type_desc *wlfTypeIntegerBuiltin() { return &builtin_integer; }
const type_desc *wlfTypeTimeBuiltin() { return &builtin_time; }
const type_desc *wlfTypeVerilogRealBuiltin() { return &builtin_vlog_real; }

// These objects are static, so passing one to wlfiFree would corrupt the heap. A new static
// descriptor has to be added to this list.
static int is_builtin(const type_desc *td)
{
    return td == &builtin_logic || td == &builtin_bit || td == &builtin_integer || td == &builtin_time ||
           td == &builtin_vlog_real || td == &net_scalar;
}

// Lets an enum parsed from text be recognised as a built-in one although it is a different object.
// Equality for enums looks at the literal count and spelling, not at direction.
static int same_literals(const type_desc *td, const type_desc *b)
{
    return td && td->kind == TD_ENUM && wlfTypeEqual(td, b, 0);
}
int wlfTypeIsLogic(const type_desc *td) { return td == &builtin_logic || same_literals(td, &builtin_logic); }
int wlfTypeIsBit(const type_desc *td) { return td == &builtin_bit || same_literals(td, &builtin_bit); }

// --------------------------------------------------------- shared tables

constexpr uint32_t TYPE_BUCKETS = 151;

// One link in a bucket chain, used by both tables; id is filled in only for id_table. A node
// refers to its descriptor without owning it.
struct TypeNode {
    type_desc *type;
    uint32_t id;
    TypeNode *next;
};

static TypeNode **share_table, **id_table;

// Mixes only the scalar fields. Arrays with the same range and size but different elements land in
// one bucket, and wlfTypeEqual tells them apart. The high words bring in the upper halves of
// 64-bit time and real bounds. Unsigned arithmetic makes a direction of -1 wrap in a defined way.
uint32_t wlfTypeHash(const type_desc *td)
{
    uint32_t h = (uint32_t)td->direction * 5u + (uint32_t)td->kind * 3u + (uint32_t)td->left.w.lo * 11u +
                 (uint32_t)td->size * 7u + (uint32_t)td->right.w.lo * 17u + (uint32_t)td->left.w.hi * 13u +
                 (uint32_t)td->right.w.hi * 19u;
    return h % TYPE_BUCKETS;
}

// Returns the descriptor already held for this type, or enters td itself and returns it. When an
// equal one exists, td is left untouched and still belongs to the caller.
type_desc *wlfTypeIntern(type_desc *td)
{
    if (!td)
        return nullptr;
    // The buckets, and later each node's next pointer, are used without being set here, so this
    // depends on wlfiAlloc returning zeroed memory.
    if (!share_table)
        share_table = (TypeNode **)wlfiAlloc(sizeof(TypeNode *) * TYPE_BUCKETS);
    // link addresses the pointer that leads to the current node. When the search fails it rests on
    // the null at the chain's end, which is where the new node goes.
    TypeNode **link = &share_table[wlfTypeHash(td)];
    for (; *link; link = &(*link)->next)
        if (wlfTypeEqual((*link)->type, td, 1))
            return (*link)->type;
    TypeNode *n = (TypeNode *)wlfiAlloc(sizeof(TypeNode));
    n->type = td;
    *link = n;
    return td;
}

// Takes over td: if an equal descriptor is already held, td is freed, so callers must go on with
// the returned pointer only. Sharing a descriptor that is itself in the table returns it unharmed,
// as the pointers are the same.
type_desc *wlfTypeShare(type_desc *td)
{
    type_desc *shared = wlfTypeIntern(td);
    if (shared != td)
        wlfTypeFree(td);
    return shared;
}

static void clear_table(TypeNode **table, void (*fn)(type_desc *))
{
    if (!table)
        return;
    // Empties the chains but keeps the bucket array, so the table can be filled again at once.
    // With a null fn the descriptors are left alone and only the nodes go.
    for (uint32_t b = 0; b < TYPE_BUCKETS; b++) {
        for (TypeNode *n = table[b]; n;) {
            // The successor is read before the node is freed, since n->next is gone afterwards.
            TypeNode *next = n->next;
            if (fn)
                fn(n->type);
            wlfiFree(n);
            n = next;
        }
        table[b] = nullptr;
    }
}

// The shell's maps point into the shared descriptors: it hears of the clearing first.
void wlfTypeShareTableClear(void (*fn)(type_desc *))
{
    wlf_hooks.type_store_cleared();
    clear_table(share_table, fn);
}
void wlfTypeIdTableClear(void (*fn)(type_desc *)) { clear_table(id_table, fn); }

void wlfTypeIdEnter(uint32_t id, type_desc *td)
{
    // Id 0 stands for no id and is never stored. The first descriptor entered under an id stays;
    // later ones for the same id are ignored.
    if (!id || !td || wlfTypeIdLookup(id))
        return;
    if (!id_table)
        id_table = (TypeNode **)wlfiAlloc(sizeof(TypeNode *) * TYPE_BUCKETS);
    TypeNode *n = (TypeNode *)wlfiAlloc(sizeof(TypeNode));
    n->type = td;
    n->id = id;
    // New nodes go to the head of the chain. Ids such as 1 and 152 share bucket 1, so a lookup has
    // to compare the full id.
    n->next = id_table[id % TYPE_BUCKETS];
    id_table[id % TYPE_BUCKETS] = n;
}

type_desc *wlfTypeIdLookup(uint32_t id)
{
    if (!id_table || !id)
        return nullptr;
    for (TypeNode *n = id_table[id % TYPE_BUCKETS]; n; n = n->next)
        if (n->id == id)
            return n->type;
    return nullptr;
}

void HTDumpTable()
{
    fputs("HTDumpTable:-----------------\n", stderr);
    for (uint32_t b = 0; share_table && b < TYPE_BUCKETS; b++)
        for (TypeNode *n = share_table[b]; n; n = n->next) {
            fprintf(stderr, "key: %d type_desc: %lx ", (int)b, (unsigned long)(uintptr_t)n->type);
            wlfTypeDumpList(n->type);
            fputc('\n', stderr);
        }
    fputs("-----------------:HTDumpTable\n", stderr);
}

void IDHTDumpTable()
{
    fputs("IDHTDumpTable:-----------------\n", stderr);
    for (uint32_t b = 0; id_table && b < TYPE_BUCKETS; b++)
        for (TypeNode *n = id_table[b]; n; n = n->next) {
            fprintf(stderr, "key: %d tdID: %lx type_desc: %lx ", (int)b, (unsigned long)n->id,
                    (unsigned long)(uintptr_t)n->type);
            wlfTypeDumpList(n->type);
            fputc('\n', stderr);
        }
    fputs("-----------------:IDHTDumpTable\n", stderr);
}

// ---------------------------------------------------------- constructors

// A given descriptor cleared, or a new store record.
static type_desc *fill_or_new(type_desc *td)
{
    if (!td)
        return (type_desc *)wlfiAlloc(sizeof(WlfTypeDesc));
    // Clearing drops the old element pointer without releasing what it points to, so a descriptor
    // passed in for refilling must not own anything.
    memset(td, 0, sizeof *td);
    return td;
}

// The caller decides the direction, which is how null ranges are expressed. Bounds 7, 0 descending
// give high 7 and low 0; bounds 0, 1 descending give high 0 and low 1, a range with nothing in it.
static void set_bounds32(type_desc *td, int32_t left, int32_t right, bool ascending)
{
    td->left.w.lo = left;
    td->right.w.lo = right;
    td->direction = ascending ? 1 : -1;
    td->high.w.lo = ascending ? right : left;
    td->low.w.lo = ascending ? left : right;
}

type_desc *wlfTypeSetInteger(type_desc *td, int32_t left, int32_t right)
{
    td = fill_or_new(td);
    td->kind = TD_INTEGER;
    td->size = 4;
    // Equal bounds are stored as descending, because left < right is false for them. The time and
    // real setters below settle ties the same way.
    set_bounds32(td, left, right, left < right);
    return td;
}

type_desc *wlfTypeSetVerilogReal(type_desc *td, double left, double right)
{
    td = fill_or_new(td);
    td->kind = TD_REAL;
    td->size = 8;
    td->left.d = left;
    td->right.d = right;
    bool down = left >= right;
    td->direction = down ? -1 : 1;
    td->high.d = down ? left : right;
    td->low.d = down ? right : left;
    return td;
}

type_desc *wlfTypeSetTime(type_desc *td, int64_t left, int64_t right)
{
    td = fill_or_new(td);
    td->kind = TD_TIME;
    td->size = 8;
    td->left.i64 = left;
    td->right.i64 = right;
    bool down = left >= right;
    td->direction = down ? -1 : 1;
    td->high.i64 = down ? left : right;
    td->low.i64 = down ? right : left;
    return td;
}

// The bounds arrive as raw 64-bit patterns. wlfTypeEqual and the dump read them back as doubles,
// so the caller passes the bits of a double, not a converted integer. Direction is taken as given,
// and anything not above zero is laid out as descending.
type_desc *wlfTypeSetReal(type_desc *td, const type_desc *element, int size, int64_t left, int64_t right,
                          int direction)
{
    td = fill_or_new(td);
    td->kind = TD_FLOAT;
    td->size = size;
    td->element = (void *)element;
    td->left.i64 = left;
    td->right.i64 = right;
    td->direction = (int16_t)direction;
    td->high.i64 = direction > 0 ? right : left;
    td->low.i64 = direction > 0 ? left : right;
    return td;
}

// Sets only range and size, leaving kind and element as they are, so td must already exist. For n
// = 8 the range is 7 downto 0; for n = 0 it is 0 downto 1, whose high lies below its low.
type_desc *wlfTypeSetDownRange(type_desc *td, int n)
{
    td->size = n;
    if (n < 1) {
        td->direction = -1;
        td->left.w.lo = td->high.w.lo = 0;
        td->right.w.lo = td->low.w.lo = 1;
        return td;
    }
    td->direction = -1;
    td->left.w.lo = td->high.w.lo = n - 1;
    td->right.w.lo = td->low.w.lo = 0;
    return td;
}

// The result is not entered in the share table and belongs to the caller. Its size equals n
// because a logic value takes one byte.
type_desc *wlfTypeNewLogicVector(int n)
{
    type_desc *td = fill_or_new(nullptr);
    td->kind = TD_ARRAY;
    td->element = &builtin_logic;
    return wlfTypeSetDownRange(td, n);
}

// Gives a record with n blank member slots for the caller to fill. Names must come from wlfiAlloc,
// because wlfTypeFree returns each one with wlfiFree.
type_desc *wlfTypeNewRecord(int n)
{
    type_desc *td = fill_or_new(nullptr);
    td->kind = TD_RECORD;
    td->right.w.lo = n;
    td->element = wlfiAlloc(sizeof(td_member) * (size_t)(n > 0 ? n : 1));
    return td;
}

// Direction follows from the bounds, so this cannot make a null range. The element is referenced,
// not copied, and has to outlive the array. A null element gives null without an error, while an
// unsuitable one also reports through wlfiError.
type_desc *wlfTypeNewArray(const type_desc *element, int32_t left, int32_t right)
{
    if (!element)
        return nullptr;
    int k = element->kind;
    bool up = left < right;
    // Widened to 64 bits before subtracting, as the distance between two 32-bit bounds may not fit
    // in 32. For 7 and 0 the count is 8, and an array of 8-byte times then takes 64 bytes.
    int64_t count = (int64_t)(up ? right : left) - (up ? left : right) + 1;
    switch (k) {
    case TD_SCALAR: case TD_ENUM: case TD_INTEGER: case TD_PHYS: case TD_FLOAT: case TD_TIME: case TD_REAL: {
        type_desc *td = fill_or_new(nullptr);
        td->kind = TD_ARRAY;
        td->element = (void *)element;
        set_bounds32(td, left, right, up);
        td->size = (int32_t)(count * element->size);
        return td;
    }
    default:
        if (is_verilog_kind(k)) {
            // One-bit Verilog elements are folded into a single flat TD_NET with a width, with no
            // element pointer, even when the element is a register. That form has room for one
            // dimension only, hence the refusal of wider elements.
            if (td_width(element) != 1) {
                wlfiError(15, "Cannot build vector NET from vectors.");
                return nullptr;
            }
            type_desc *td = fill_or_new(nullptr);
            td->kind = TD_NET;
            set_bounds32(td, left, right, up);
            td->size = (int32_t)count;   // one strength byte per bit
            td_set_width(td, (int32_t)count);
            return td;
        }
        wlfiError(15, "Unsupported subtype for array.");
        return nullptr;
    }
}

// ------------------------------------------------------------- list form

static int split(Tcl_Interp *interp, const char *text, int *argc, const char ***argv)
{
    return Tcl_SplitList(interp, text, argc, argv) == TCL_OK ? 1 : 0;
}

static int32_t word32(const char *w) { return (int32_t)strtol(w, nullptr, 10); }

// Reads a 64-bit time written as two 32-bit words, high first: "1 0" is 4294967296 and "-1 -1" is
// -1. Text that does not split, or a lone word without a space, gives 0.
int64_t wlfTimeFromList(Tcl_Interp *interp, const char *text)
{
    int argc = 0;
    const char **argv = nullptr;
    if (!split(interp, text, &argc, &argv))
        return 0;
    int64_t t = 0;
    // An extra layer of braces leaves one word that still contains a space; it is unwrapped by
    // parsing that word again.
    if (argc == 1 && strchr(argv[0], ' ')) {
        t = wlfTimeFromList(interp, argv[0]);
    } else if (argc >= 2) {
        uint64_t hi = (uint32_t)strtoul(argv[0], nullptr, 10);
        uint64_t lo = (uint32_t)strtoul(argv[1], nullptr, 10);
        t = (int64_t)(hi << 32 | lo);
    }
    Tcl_Free((char *)argv);
    return t;
}

// A field of a record's list form: its name and its type.
int wlfFieldFromList(Tcl_Interp *interp, const char *text, td_member *field)
{
    int argc = 0;
    const char **argv = nullptr;
    if (!split(interp, text, &argc, &argv))
        return 0;
    int ok = 0;
    if (argc >= 2) {
        // The name is copied because argv and its strings are released below. It is stored before
        // the type is parsed, so if the type fails, freeing the record also frees the name.
        size_t n = strlen(argv[0]) + 1;
        char *name = (char *)wlfiAlloc(n);
        memcpy(name, argv[0], n);
        field->name = name;
        field->type = wlfTypeFromList(interp, argv[1], 0);
        ok = field->type != nullptr;
    }
    Tcl_Free((char *)argv);
    return ok;
}

// The descriptor of a type's list form, shared with any equal one; none
// for a text that does not split or holds fewer words than its kind reads.
type_desc *wlfTypeFromList(Tcl_Interp *interp, const char *text, uint32_t kernel_id)
{
    int argc = 0;
    const char **argv = nullptr;
    if (!text || !split(interp, text, &argc, &argv))
        return nullptr;
    type_desc *td = nullptr;
    auto need = [&](int n) { return argc >= n; };
    // The work that follows sits in its own block because C++ does not allow a goto to jump past
    // initialised variables into their scope.
    if (argc < 2)
        goto done;
    {
        int kind = word32(argv[0]);
        int size = word32(argv[1]);
        td = fill_or_new(nullptr);
        td->kind = (int16_t)kind;
        td->size = size;
        bool ok = true;
        switch (kind) {
        case TD_SCALAR:
        case TD_INTEGER:
        case TD_PHYS:
        case TD_REG: case TD_NET: case TD_REG_SIGNED: case TD_MEMELEM: case TD_MEMELEM_SIGNED: case TD_ATOMIC_NET: {
            if (!(ok = need(4)))
                break;
            int32_t l = word32(argv[2]), r = word32(argv[3]);
            // The kinds differ only when both bounds are equal: scalars and integers then become
            // descending, the others ascending.
            if (kind == TD_SCALAR || kind == TD_INTEGER)
                set_bounds32(td, l, r, l < r);
            else
                set_bounds32(td, l, r, !(r < l));
            // Width comes from the range, not from the size word: [7:0] gives 7 - 0 + 1 = 8.
            if (is_verilog_kind(kind))
                td_set_width(td, td->high.w.lo - td->low.w.lo + 1);
            if (kind == TD_PHYS) {
                int pairs = (argc - 4) / 2;
                // One slot more than there are pairs. The last keeps a null name, which marks the
                // end for wlfTypeFree, the dump and wlfPhysUnits, so this too needs zeroed memory.
                td_unit *units = (td_unit *)wlfiAlloc(sizeof(td_unit) * (size_t)(pairs + 1));
                for (int i = 0; i < pairs; i++) {
                    size_t n = strlen(argv[4 + 2 * i]) + 1;
                    char *name = (char *)wlfiAlloc(n);
                    memcpy(name, argv[4 + 2 * i], n);
                    units[i].name = name;
                    units[i].value = strtoll(argv[5 + 2 * i], nullptr, 10);
                }
                td->element = units;
            }
            break;
        }
        case TD_ARRAY: {
            if (!(ok = need(5)))
                break;
            int32_t l = word32(argv[2]), r = word32(argv[3]);
            // A null range keeps the reverse of the usual direction.
            set_bounds32(td, l, r, size == 0 ? !(l < r) : !(r <= l));
            // Nested types carry no kernel id of their own, hence the 0. The element returned is a
            // shared descriptor, so it is not released if this array is later dropped.
            td->element = wlfTypeFromList(interp, argv[4], 0);
            ok = td->element != nullptr;
            break;
        }
        case TD_RECORD: {
            if (!(ok = need(3)))
                break;
            int count = word32(argv[2]);
            if (!(ok = count >= 0 && need(3 + count)))
                break;
            // The count is set before the members are read, so that wlfTypeFree visits every slot
            // if one of them fails. Slots not yet reached must hold null names for that.
            td->right.w.lo = count;
            td_member *m = (td_member *)wlfiAlloc(sizeof(td_member) * (size_t)(count ? count : 1));
            td->element = m;
            for (int i = 0; i < count && ok; i++)
                ok = wlfFieldFromList(interp, argv[3 + i], &m[i]);
            // Layout needs every member's type, so it runs only after all of them have been
            // resolved.
            if (ok)
                wlfTypeLayoutRecord(td);
            break;
        }
        case TD_ENUM: {
            if (!(ok = need(3)))
                break;
            int n = 0;
            const char **lits = nullptr;
            // An empty list splits successfully but still allocates a block, which has to be
            // released here because td->element does not hold it yet.
            if (!(ok = split(interp, argv[2], &n, &lits) && n > 0)) {
                if (lits)
                    Tcl_Free((char *)lits);
                break;
            }
            // The descriptor keeps the split result itself. Tcl_SplitList puts pointers and
            // strings in one block, so wlfTypeFree releases it with a single Tcl_Free.
            td->element = (void *)lits;
            set_bounds32(td, 0, n - 1, true);
            break;
        }
        case TD_FLOAT:
        case TD_REAL: {
            if (!(ok = need(4)))
                break;
            double l = strtod(argv[2], nullptr), r = strtod(argv[3], nullptr);
            td->left.d = l;
            td->right.d = r;
            td->direction = l < r ? 1 : -1;
            td->high.d = l < r ? r : l;
            td->low.d = l < r ? l : r;
            break;
        }
        case TD_TIME: {
            if (!(ok = need(4)))
                break;
            int64_t l = wlfTimeFromList(interp, argv[2]), r = wlfTimeFromList(interp, argv[3]);
            td->left.i64 = l;
            td->right.i64 = r;
            td->direction = l < r ? 1 : -1;
            td->high.i64 = l < r ? r : l;
            td->low.i64 = l < r ? l : r;
            break;
        }
        default: break;
        }
        // A half-built descriptor can be freed here because each element pointer is either still
        // null or already points to a complete allocation.
        if (!ok) {
            wlfTypeFree(td);
            td = nullptr;
            goto done;
        }
        td->resolution = 0;
        wlfTypeSetKernelId(td, kernel_id);
        // From here td may be an older, equal descriptor and no longer the one filled above.
        td = wlfTypeShare(td);
    }
done:
    Tcl_Free((char *)argv);
    return td;
}

// --------------------------------------------------------------- freeing

void wlfTypeFree(type_desc *td)
{
    if (!td || is_builtin(td))
        return;
    switch (td->kind) {
    case TD_RECORD: {
        td_member *m = (td_member *)td->element;
        for (int i = 0; m && i < td_member_count(td); i++)
            wlfiFree((void *)m[i].name);
        wlfiFree(m);
        break;
    }
    case TD_ENUM:
        // Literals come from Tcl_SplitList and must go back through Tcl_Free, unlike the other
        // blocks, which came from wlfiAlloc.
        if (td->element)
            Tcl_Free((char *)td->element);
        break;
    case TD_PHYS: {
        td_unit *u = (td_unit *)td->element;
        for (int i = 0; u && u[i].name; i++)
            wlfiFree((void *)u[i].name);
        wlfiFree(u);
        break;
    }
    default: break;
    }
    wlfiFree(td);
}

// ----------------------------------------------------------------- texts

void wlfTypeDumpList(const type_desc *td)
{
    if (!td) {
        fputs("{}", stderr);
        return;
    }
    // Resembles the list form but leaves out the size word that wlfTypeFromList expects second, so
    // the output is for reading and cannot be parsed back.
    fprintf(stderr, "{%d ", td->kind);
    switch (td->kind) {
    case TD_SCALAR:
    case TD_INTEGER: fprintf(stderr, "%d %d", td_left(td), td_right(td)); break;
    case TD_ARRAY:
        fprintf(stderr, "%d %d ", td_left(td), td_right(td));
        wlfTypeDumpList(td_element(td));
        break;
    case TD_RECORD:
        fprintf(stderr, "%d ", td_member_count(td));
        for (int i = 0; i < td_member_count(td); i++) {
            fprintf(stderr, "%s ", td_members(td)[i].name);
            wlfTypeDumpList(td_members(td)[i].type);
        }
        break;
    case TD_ENUM:
        fputc('{', stderr);
        for (int i = 0; td->element && i <= td_right(td); i++)
            fprintf(stderr, "%s ", td_literals(td)[i]);
        break;
    case TD_PHYS: {
        fprintf(stderr, "%d %d {", td_left(td), td_right(td));
        const td_unit *u = (const td_unit *)td->element;
        for (int i = 0; u && u[i].name; i++)
            fprintf(stderr, " %s %ld", u[i].name, (long)u[i].value);
        fputs(" }", stderr);
        break;
    }
    case TD_FLOAT:
    case TD_REAL: fprintf(stderr, "%g %g", td->left.d, td->right.d); break;
    case TD_TIME:
        // Prints the two halves high word first, the order in which wlfTimeFromList reads them.
        fprintf(stderr, "{%d %u} {%d %u} ", td->left.w.hi, (unsigned)td->left.w.lo, td->right.w.hi,
                (unsigned)td->right.w.lo);
        break;
    default:
        if (is_verilog_kind(td->kind))
            fprintf(stderr, "%d %d %d ", td_width(td), td_left(td), td_right(td));
        break;
    }
    fputc('}', stderr);
}

const char *wlfDirectionText(int direction)
{
    return direction == 1 ? "to" : direction == -1 ? "downto" : "";
}

// Arrays read like "(7 downto 0)" and Verilog vectors like "[7:0]". A one-bit register or net
// gives an empty text, and a type without a range gives the marker "<notArray>". td must not be
// null.
std::string wlfTypeRangeText(const type_desc *td)
{
    char buf[80];
    if (td->kind == TD_ARRAY) {
        snprintf(buf, sizeof buf, "(%ld %s %ld)", (long)td_left(td), wlfDirectionText(td->direction),
                 (long)td_right(td));
        return buf;
    }
    if (td->kind == TD_REG || td->kind == TD_NET || td->kind == TD_MEMELEM ||
        td->kind == TD_ATOMIC_NET) {
        if (td_width(td) <= 1)
            return "";
        snprintf(buf, sizeof buf, "[%ld:%ld]", (long)td_left(td), (long)td_right(td));
        return buf;
    }
    return "<notArray>";
}

static void indent(std::string *out, int level) { out->append((size_t)level * 2, ' '); }

// Writes one type per line, two spaces deeper for each level of nesting. A record's field lines
// stay at the record's own level, with their types one level below. A null type is described as an
// event.
static void describe(const type_desc *td, std::string *out, int level)
{
    indent(out, level);
    char buf[160];
    if (!td) {
        *out += "Event\n";
        return;
    }
    switch (td->kind) {
    case TD_SCALAR:
        snprintf(buf, sizeof buf, "Scalar (%ld %s %ld)\n", (long)td_left(td), wlfDirectionText(td->direction),
                 (long)td_right(td));
        *out += buf;
        break;
    case TD_ARRAY:
        *out += "Array" + wlfTypeRangeText(td) + " of\n";
        describe(td_element(td), out, level + 1);
        break;
    case TD_RECORD:
        *out += "Record\n";
        for (int i = 0; i < td_member_count(td); i++) {
            indent(out, level);
            *out += std::string("field ") + (td_members(td)[i].name ? td_members(td)[i].name : "") + " =>\n";
            describe(td_members(td)[i].type, out, level + 1);
        }
        break;
    case TD_ENUM: {
        *out += "Enum: (";
        size_t run = 0;
        for (int i = 0; td->element && i <= td_right(td); i++) {
            const char *l = td_literals(td)[i];
            // Wraps a long enum at the top level and cuts it short with "..." when nested. run
            // counts each literal plus its comma: three-character literals add 4 each, so 16 of
            // them reach 64 and the break comes before the next one.
            if (run > 60) {
                if (level > 0) {
                    *out += "...";
                    break;
                }
                *out += "\n";
                indent(out, level + 3);
                run = 0;
            }
            if (i)
                *out += ",";
            *out += l;
            run += strlen(l) + 1;
        }
        *out += ")\n";
        break;
    }
    case TD_INTEGER:
    case TD_REG_SIGNED:
    case TD_MEMELEM_SIGNED: *out += "Integer\n"; break;
    case TD_PHYS: *out += "Physical type\n"; break;
    case TD_FLOAT:
    case TD_REAL: *out += "Real type\n"; break;
    case TD_ACCESS:
        *out += "Access type\n";
        // The target is shown only at the top level. Following it deeper could loop forever on a
        // record that holds an access to its own type.
        if (level == 0 && td->element)
            describe(td_element(td), out, level + 1);
        break;
    case TD_FILE: *out += "File\n"; break;
    case TD_REG:
    case TD_MEMELEM:
    case TD_ATOMIC_NET: // a net held whole, as a register is (and logged as one)
        *out += td_width(td) > 1 ? "Register " + wlfTypeRangeText(td) + "\n" : std::string("Register\n");
        break;
    case TD_NET: *out += td_width(td) > 1 ? "Net " + wlfTypeRangeText(td) + "\n" : std::string("Net\n"); break;
    default:
        snprintf(buf, sizeof buf, "Scalar (size = %d)\n", td->size);
        *out += buf;
        break;
    }
}

void wlfTypeDescribe(const type_desc *td, std::string *out) { describe(td, out, 0); }

// Reports the first unit in the table only, and fails with -1 if there is none. Both output
// pointers are optional.
extern "C" int wlfPhysUnits(WlfTypeId type, WlfPhysUnit *unit, int *size)
{
    const type_desc *td = (const type_desc *)type;
    if (!td || td->kind != TD_PHYS || !td->element)
        return -1;
    const td_unit *u = (const td_unit *)td->element;
    if (!u[0].name)
        return -1;
    if (unit) {
        size_t n = strlen(u[0].name) + 1;
        // The name is a malloc copy, independent of the descriptor, and the caller releases it
        // with free.
        unit->name = (char *)malloc(n);
        if (unit->name)
            memcpy(unit->name, u[0].name, n);
        unit->value = (int32_t)u[0].value;
    }
    if (size)
        *size = td->size;
    return 0;
}
