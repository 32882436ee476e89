/*
 * Fills in type descriptors that the caller supplies and works out which descriptor governs a
 * Verilog expression. The VHDL initialisers set kind, size and bounds, and the first enumeration,
 * time and float descriptors that qualify are remembered in globals until remembered_types_reset.
 * The Verilog initialisers funnel into vl_init_td, which derives direction, width and storage size
 * from the two bounds. Bounds and multipliers given as four-state values go through vreg_bound,
 * which reports unknown bits through vl_runtime_error_hook and lets the caller carry on if the
 * hook returns. Unit lists and element copies come from core_nofree_alloc and are not released
 * here.
 */
#include "kernel/load/arith/type_desc_builtins.h"

#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

#include <cstdarg>
#include <cstring>

// Each of these four is set only while null, so the first match wins and later descriptors never
// replace it.
type_desc *remembered_character_td;
type_desc *remembered_boolean_td;
type_desc *remembered_time_td;
type_desc *remembered_real_td;

// Without this call the pointers would keep naming the descriptors of the earlier elaboration,
// since the initialisers fill only null ones.
void remembered_types_reset()
{
    remembered_character_td = remembered_boolean_td = remembered_time_td = remembered_real_td = nullptr;
}

// Marks the elaboration failed before the report, since a Fatal report
// during a load may abandon it without coming back.
static void default_runtime_error(const char *text)
{
    elab_error = 1;
    rt_report(SEV_FATAL, "%s", text);
}
// Called through the pointer by vreg_bound, so a replacement takes effect at once. It must not be
// null, as the call is not guarded.
void (*vl_runtime_error_hook)(const char *text) = default_runtime_error;

// Bounds as given, the high and low ones derived from the direction.
static void set_range32(type_desc *td, int32_t left, int32_t right, int32_t direction)
{
    // Clears all 64 bits first, because only the low words are written below. The high words stay
    // 0 even for negative bounds, so a left of -1 must be read through w.lo and not through i64.
    td->left.i64 = 0;
    td->right.i64 = 0;
    td->high.i64 = 0;
    td->low.i64 = 0;
    td->left.w.lo = left;
    td->right.w.lo = right;
    td->direction = (int16_t)direction;
    // Direction 1 means ascending and any other value is treated as descending. Example: 7 downto
    // 0 gives high 7, low 0. A null range such as 1 to 0 keeps high 0 below low 1.
    td->high.w.lo = direction == 1 ? right : left;
    td->low.w.lo = direction == 1 ? left : right;
}

// Copies whole 8-byte bounds without interpreting them, so the same code serves real bounds and
// 64-bit time bounds.
static void set_range64(type_desc *td, td_bound left, td_bound right, int32_t direction)
{
    td->left = left;
    td->right = right;
    td->direction = (int16_t)direction;
    td->high = direction == 1 ? right : left;
    td->low = direction == 1 ? left : right;
}

// Joins the two argument words in which generated code passes a 64-bit bound or the bit pattern of
// a double.
static td_bound bound(uint32_t lo, int32_t hi)
{
    td_bound b;
    b.w.lo = (int32_t)lo;
    b.w.hi = hi;
    return b;
}

extern "C" {

type_desc *init_scalar_desc(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                            int32_t direction)
{
    td->kind = TD_SCALAR;
    td->size = size;
    td->resolution = resolution;
    // Leaves no stale pointer in storage that may be reused; the enumeration and physical
    // initialisers set element after this call.
    td->element = nullptr;
    set_range32(td, left, right, direction);
    return td;
}

type_desc *init_enum_desc(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                          int32_t direction, const uint32_t *literal_table, const type_desc *literals_from)
{
    // Has to run first, as it sets the kind to TD_SCALAR and clears element. With neither a
    // literal table nor a source type, element stays null.
    init_scalar_desc(td, resolution, size, left, right, direction);
    td->kind = TD_ENUM;
    // The table is a count word followed by the literals' addresses; the
    // descriptor points at the addresses, indexed by position.
    if (literal_table)
        td->element = const_cast<uint32_t *>(literal_table + 1);
    else if (literals_from)
        td->element = literals_from->element;
    // Picks the first enumeration whose right bound is above position 100, which CHARACTER meets
    // and short enumerations do not.
    if (!remembered_character_td && td->right.w.lo > 100)
        remembered_character_td = td;
    // Picks the first enumeration with exactly two positions. Package STANDARD declares BOOLEAN
    // before BIT, so BOOLEAN takes the place although BIT has two literals as well.
    if (!remembered_boolean_td && td_high(td) - td_low(td) == 1)
        remembered_boolean_td = td;
    return td;
}

type_desc *init_physical_desc_v(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                                int32_t direction, int32_t unit_count, va_list units_ap)
{
    init_scalar_desc(td, resolution, size, left, right, direction);
    td->kind = TD_PHYS;
    // The unit list: one record per unit in argument order (the primary
    // unit first), ended by a record with a null name.
    int n = unit_count > 0 ? unit_count : 0;
    // One record more than the units, for the terminator; a zero or negative count yields a list
    // holding only the terminator.
    td_unit *units = static_cast<td_unit *>(core_nofree_alloc(sizeof(td_unit) * (size_t)(n + 1)));
    for (int i = 0; i < n; i++) {
        // The name must be fetched before the value, since va_arg walks the arguments in the order
        // they were passed.
        units[i].name = va_arg(units_ap, const char *);
        units[i].value = va_arg(units_ap, int32_t);
    }
    // Readers find the end of the list by this null name, as the count is not kept in the
    // descriptor.
    units[n].name = nullptr;
    units[n].value = 0;
    td->element = units;
    return td;
}

type_desc *init_physical_desc(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                              int32_t direction, int32_t unit_count, ...)
{
    va_list ap;
    va_start(ap, unit_count);
    // Hands the open list on, so that the same unit loop serves callers with a va_list and callers
    // with plain arguments.
    init_physical_desc_v(td, resolution, size, left, right, direction, unit_count, ap);
    va_end(ap);
    return td;
}

type_desc *init_float_desc(type_desc *td, int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi,
                           uint32_t right_lo, int32_t right_hi, int32_t direction)
{
    td->kind = TD_FLOAT;
    td->size = size;
    td->resolution = resolution;
    td->element = nullptr;
    set_range64(td, bound(left_lo, left_hi), bound(right_lo, right_hi), direction);
    // Also reached from vl_init_type for a Verilog real, so that descriptor is remembered if no
    // float type came earlier.
    if (!remembered_real_td)
        remembered_real_td = td;
    return td;
}

type_desc *init_time_desc(type_desc *td, int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi,
                          uint32_t right_lo, int32_t right_hi, int32_t direction)
{
    td->kind = TD_TIME;
    td->size = size;
    td->resolution = resolution;
    td->element = nullptr;
    set_range64(td, bound(left_lo, left_hi), bound(right_lo, right_hi), direction);
    if (!remembered_time_td)
        remembered_time_td = td;
    return td;
}

// Returns two words in one value, the flag low and the byte size high. Example: flag 1 and size 8
// give 0x0000000800000001.
static uint64_t result(int32_t vector_flag, int32_t size)
{
    return (uint32_t)vector_flag | (uint64_t)(uint32_t)size << 32;
}

uint64_t vl_init_td(type_desc *td, int32_t kind, int32_t vector_flag, int32_t left, int32_t right)
{
    // The direction follows from the bounds: [7:0] is descending (-1), [0:7] ascending (1), and
    // equal bounds count as ascending.
    int32_t direction = right < left ? -1 : 1;
    td->kind = (int16_t)kind;
    td->resolution = 0;
    td->element = nullptr;
    set_range32(td, left, right, direction);
    // Computed in 64 bits, since the distance between two 32-bit bounds can exceed the 32-bit
    // range.
    int64_t width = (int64_t)td_high(td) - td_low(td) + 1;
    td_set_width(td, (int32_t)width);
    td_set_vector_flag(td, vector_flag);
    // Storage is 8 bytes for each started group of 32 bits. [31:0]: 31 / 32 + 1 = 1 group, 8
    // bytes. [32:0]: 32 / 32 + 1 = 2 groups, 16 bytes.
    td->size = (int32_t)(8 * (((int64_t)td_high(td) - td_low(td)) / 32 + 1));
    return result(vector_flag, td->size);
}

uint64_t vl_init_type(type_desc *td, int32_t kind, int32_t left, int32_t right)
{
    // A real ignores the left and right arguments and gets fixed bounds of -1.0e308 and 1.0e308
    // instead.
    if (kind == TD_REAL) {
        double lo = -1.0e308, hi = 1.0e308;
        td_bound l, r;
        l.d = lo;
        r.d = hi;
        init_float_desc(td, 0, 8, (uint32_t)l.w.lo, l.w.hi, (uint32_t)r.w.lo, r.w.hi, 1);
        // Must follow init_float_desc, which has just set the kind to TD_FLOAT.
        td->kind = TD_REAL;
        return result(0, 8);
    }
    int32_t high = right < left ? left : right, low = right < left ? right : left;
    // A single bit counts as a scalar only when it is declared at index 0: [0:0] gives flag 0,
    // while [3:3] and [7:0] give 1.
    int32_t flag = (int64_t)high - low + 1 > 1 || left != 0 ? 1 : 0;
    return vl_init_td(td, kind, flag, left, right);
}

// A bound from a four-state value; X or Z bits are a run-time error.
static int vreg_bound(const vreg *v, const type_desc *t, const char *message, int32_t *out)
{
    // The converted value goes straight to the caller's variable; only the unknown result is
    // treated as a failure.
    if (vl_reg_to_int(out, v, t) == VL_INT_UNKNOWN) {
        vl_runtime_error_hook(message);
        *out = 0;
        // The hook may return, so the bound is set to 0 and the caller learns of the failure from
        // -1.
        return -1;
    }
    return 0;
}

uint64_t vl_init_type_vreg(type_desc *td, int32_t kind, const vreg *left, const type_desc *left_type,
                           const vreg *right, const type_desc *right_type)
{
    int32_t l, r;
    // The right bound is not examined once the left one has failed, so one bad range gives one
    // report. On failure td is left untouched and 0 is returned.
    if (vreg_bound(left, left_type, "Bad index in range", &l) < 0 ||
        vreg_bound(right, right_type, "Bad index in range", &r) < 0)
        return 0;
    // The vector flag is always 1 here, so a computed range of [0:0] is still a vector, unlike in
    // vl_init_type.
    return vl_init_td(td, kind, 1, l, r);
}

type_desc *vl_index_td(type_desc *td, const type_desc *object_type)
{
    // Indexing something that is not an array selects one bit, described as an unsigned [0:0] with
    // the vector flag clear.
    if (object_type->kind != TD_ARRAY) {
        vl_init_td(td, TD_REG, 0, 0, 0);
        return td;
    }
    const type_desc *e = td_element(object_type);
    // Builds a register descriptor with the element's range instead of returning the element
    // itself, whose kind and storage size were changed by vl_init_array_desc. Signedness is
    // carried over.
    vl_init_td(td, e->kind == TD_MEMELEM_SIGNED ? TD_REG_SIGNED : TD_REG, td_vector_flag(e), td_left(e),
               td_right(e));
    return td;
}

// One shared [31:0] unsigned descriptor, filled in on first use. Callers receive a pointer to this
// single object and must not alter it.
static type_desc *unsigned32_td()
{
    static type_desc td;
    static int made;
    if (!made) {
        vl_init_type(&td, TD_REG, 31, 0);
        made = 1;
    }
    return &td;
}

static int is_signed(const type_desc *t) { return t->kind == TD_REG_SIGNED || t->kind == TD_MEMELEM_SIGNED; }

// Walks the operand types and keeps the one the expression should be evaluated in. The argument
// list must end with a null pointer, and first itself must not be null. The result is one of the
// arguments or the shared unsigned 32-bit descriptor.
type_desc *vl_max_of_tds(type_desc *first, ...)
{
    va_list ap;
    va_start(ap, first);
    type_desc *next = va_arg(ap, type_desc *);
    // A lone operand or a real first operand settles the answer without looking at the rest.
    if (first->kind == TD_REAL || !next) {
        va_end(ap);
        return first;
    }
    type_desc *run = first;
    for (; next; next = va_arg(ap, type_desc *)) {
        // A real operand overrides what was chosen before, and no later operand can change that.
        if (next->kind == TD_REAL) {
            run = next;
            break;
        }
        if (td_width(run) > td_width(next))
            continue;
        if (td_width(run) == td_width(next)) {
            // At equal width unsigned wins over signed; if both have the same signedness the
            // earlier one stays.
            if (is_signed(run) && !is_signed(next))
                run = next;
            continue;
        }
        // Reached only when next is strictly wider. Example: an unsigned 8-bit run followed by a
        // signed 32-bit operand gives the unsigned 32-bit descriptor, as the mix must not be
        // evaluated as signed.
        run = is_signed(next) ? unsigned32_td() : next;
    }
    va_end(ap);
    return run;
}

type_desc *vl_governing_td(type_desc *first, type_desc *second)
{
    // The first type governs unless it is real; then the second is returned, whatever its kind.
    return first->kind == TD_REAL ? second : first;
}

type_desc *vl_infix_td(type_desc *left, type_desc *right, int32_t keep_signed)
{
    if (left == right)
        return left;
    // Tested before the width rules, so two signed operands keep the left type even when their
    // widths differ.
    if (left->kind == TD_REAL || (is_signed(left) && is_signed(right)))
        return left;
    if (right->kind == TD_REAL)
        return right;
    // Only with keep_signed set can a signed right operand win over an unsigned left one, and it
    // has to be at least as wide.
    if (keep_signed && is_signed(right) && td_width(right) >= td_width(left))
        return right;
    if (td_width(left) != td_width(right)) {
        type_desc *w = td_width(left) > td_width(right) ? left : right;
        // A wider signed operand facing an unsigned one gives the shared unsigned 32-bit
        // descriptor, so the signedness does not leak into the result.
        return is_signed(w) ? unsigned32_td() : w;
    }
    // Equal widths, and two signed operands were handled above, so if left is signed then right is
    // not: the unsigned one is chosen.
    return is_signed(left) ? right : left;
}

type_desc *vl_sum_of_tds(type_desc *td, ...)
{
    va_list ap;
    va_start(ap, td);
    int64_t sum = 0;
    // The null that ends the list also ends the loop. The total is kept in 64 bits while adding up
    // the widths.
    while (type_desc *t = va_arg(ap, type_desc *))
        sum += td_width(t);
    va_end(ap);
    // A concatenation is unsigned and numbered down to 0: parts of 8 and 4 bits give [11:0].
    vl_init_type(td, TD_REG, (int32_t)(sum - 1), 0);
    return td;
}

type_desc *vl_replicate_td(type_desc *td, const vreg *multiplier, const type_desc *multiplier_type,
                           const type_desc *operand)
{
    int32_t m;
    // The unknown multiplier has been reported by now; going on with 1 still leaves td fully
    // initialised.
    if (vreg_bound(multiplier, multiplier_type, "Bad multiplier in multiple-concatenate", &m) < 0)
        m = 1;
    // A zero or negative multiplier is treated as one copy with no report.
    if (m <= 0)
        m = 1;
    // Three copies of a 4-bit operand give [11:0]. The product is formed in 64 bits before it is
    // narrowed.
    vl_init_type(td, TD_REG, (int32_t)((int64_t)m * td_width(operand) - 1), 0);
    return td;
}

type_desc *vl_init_array_desc(type_desc *td, int32_t left, int32_t right, const type_desc *element)
{
    // The element descriptor is copied because its kind and size change below, and the caller's
    // own descriptor must keep describing a register.
    type_desc *e = static_cast<type_desc *>(core_nofree_alloc(sizeof(type_desc)));
    *e = *element;
    e->kind = element->kind == TD_REG_SIGNED ? TD_MEMELEM_SIGNED : TD_MEMELEM;
    // Memory elements are stored more tightly than registers, with 2 bytes for each started group
    // of 8 bits. 12 bits: 2 * (19 / 8) = 4 bytes, where a 12-bit register takes 8.
    e->size = 2 * ((td_width(element) + 7) / 8);
    init_array_desc(td, 0, left, right, right < left ? -1 : 1, e);
    return td;
}

type_desc *vl_init_array_desc_vreg(type_desc *td, const vreg *left, const type_desc *left_type,
                                   const vreg *right, const type_desc *right_type, const type_desc *element)
{
    int32_t l, r;
    // After a bad bound td is returned as it came in, without being initialised; the report is the
    // only sign of the failure.
    if (vreg_bound(left, left_type, "Bad index in array-range", &l) < 0 ||
        vreg_bound(right, right_type, "Bad index in array-range", &r) < 0)
        return td;
    return vl_init_array_desc(td, l, r, element);
}

void *vl_malloc(const type_desc *type, int32_t skip_arrays)
{
    // A null result here means that nothing was to be allocated: there is no type, or it is an
    // array the caller asked to skip.
    if (!type || (skip_arrays && type->kind == TD_ARRAY))
        return nullptr;
    // Asks for at least one byte, so that a type of size zero or less does not lead to a request
    // for none.
    return sim_alloc(type->size > 0 ? (size_t)type->size : 1);
}

}  // extern "C"
