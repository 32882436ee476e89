#include "kernel/core/composite.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/temp_heap.h"
#include "shared/base/messages.h"

// NOT-BUILT: record elements need the elaboration built-ins' initialiser.
static void record_init_not_built(const type_desc *, void *) { routine_not_built("record_init"); }
void (*record_init_hook)(const type_desc *record_type, void *value) = record_init_not_built;
void record_init_hook_default(void) { record_init_hook = record_init_not_built; }

// -------------------------------------------------------------- descriptors

static const char *const kind_names[] = {
    "TD_SCALAR", "TD_ARRAY", "TD_RECORD", "TD_ENUM", "TD_INTEGER", "TD_PHYS",
    "TD_FLOAT", "TD_ACCESS", "TD_FILE", "TD_TIME", "TD_REG", "TD_NET",
    "TD_REG_SIGNED", "TD_MEMELEM", "TD_MEMELEM_SIGNED", "TD_REAL", "TD_ATOMIC_NET",
    "TD_LASTVALUE",
};

const char *td_kind_name(const type_desc *td)
{
    if (!td || td->kind < 0 || td->kind > TD_LASTVALUE)
        return "UNKNOWN";
    return kind_names[td->kind];
}

const char *dir_name(int32_t direction)
{
    return direction == 1 ? "to" : direction == -1 ? "downto" : "";
}

void td_set_low_high(type_desc *td)
{
    if (td->direction == 1) {
        td->high = td->right;
        td->low = td->left;
    } else {
        td->high = td->left;
        td->low = td->right;
    }
}

int32_t td_length(const type_desc *td)
{
    if (td->size == 0)
        return 0;
    return td_high(td) - td_low(td) + 1;
}

static int32_t elem_size(const type_desc *td)
{
    const type_desc *e = td_element(td);
    return e ? e->size : 1;
}

static void set_bound(td_bound *b, int32_t v)
{
    b->i64 = 0;
    b->w.lo = v;
}

void init_array_desc(type_desc *td, int32_t resolution, int32_t left, int32_t right,
                     int32_t direction, const type_desc *element)
{
    td->kind = TD_ARRAY;
    td->direction = (int16_t)direction;
    set_bound(&td->left, left);
    set_bound(&td->right, right);
    td->resolution = resolution;
    td->element = (void *)element;
    td_set_low_high(td);
    int64_t length = direction == 1 ? (int64_t)right - left + 1 : (int64_t)left - right + 1;
    if (length < 0)
        length = 0;
    int64_t esize = element ? element->size : 0;
    int64_t size = length * esize;
    if (length != 0 && size > 0x7FFFFFFF) {
        rt_report(SEV_FATAL, "Array range %d %s %d of size %ld is too large!\n", left,
                  direction == 1 ? "to" : "downto", right, (long)esize);
        size = 0;
    }
    td->size = (int32_t)size;
}

type_desc *make_td(int32_t resolution, int32_t left, int32_t right, int32_t direction,
                   const type_desc *element)
{
    type_desc *td = (type_desc *)core_nofree_alloc(sizeof(type_desc));
    init_array_desc(td, resolution, left, right, direction, element);
    return td;
}

static type_desc *temp_td_copy(const type_desc *td)
{
    type_desc *c = (type_desc *)temp_heap_alloc(sizeof(type_desc));
    *c = *td;
    return c;
}

// ------------------------------------------------------------ default values

void fill_array_elements(value_desc *vd, const type_desc *td)
{
    const type_desc *e = td;
    while (e && e->kind == TD_ARRAY)
        e = td_element(e);
    if (!e || td->size == 0 || !vd->value)
        return;
    int32_t count = e->size ? td->size / e->size : 0;
    uint8_t *p = (uint8_t *)vd->value;
    if (e->kind == TD_RECORD) {
        for (int32_t i = 0; i < count; i++, p += e->size)
            record_init_hook(e, p);
        return;
    }
    switch (e->size) {
    case 1:
        memset(p, (uint8_t)e->left.w.lo, (size_t)count);
        break;
    case 4:
        for (int32_t i = 0; i < count; i++)
            memcpy(p + 4 * i, &e->left.w.lo, 4);
        break;
    case 8:
        for (int32_t i = 0; i < count; i++)
            memcpy(p + 8 * i, &e->left, 8);
        break;
    default:
        rt_report(SEV_FATAL, "invalid array element size (init_array)");
        break;
    }
}

void init_array(value_desc *vd, type_desc *td)
{
    vd->type = td;
    vd->value = td->size ? temp_heap_alloc((uint32_t)td->size) : nullptr;
    fill_array_elements(vd, td);
}

const char *array_to_string(const type_desc *td, const void *value)
{
    static char buffer[985];
    int32_t n = td_length(td);
    if (n > 984)
        n = 984;
    const char *v = (const char *)value;
    int32_t i = 0;
    for (; i < n && v[i]; i++)
        buffer[i] = v[i];
    buffer[i] = '\0';
    return buffer;
}

// ------------------------------------------------------------------- checks

static const char *side_text(char *buf, size_t size, const type_desc *td)
{
    if (td_length(td) == 0)
        snprintf(buf, size, "has a NULL range");
    else
        snprintf(buf, size, "is (%ld %s %ld)", (long)td_left(td), dir_name(td->direction), (long)td_right(td));
    return buf;
}

void array_size_mismatch(const type_desc *left, const type_desc *right)
{
    char l[80], r[80];
    rt_report(SEV_FATAL, "Array sizes do not match. Left %s. Right %s.", side_text(l, sizeof l, left),
              side_text(r, sizeof r, right));
}

void array_size_error(const type_desc *left, const void *, const type_desc *right, const void *)
{
    array_size_mismatch(left, right);
}

void range_error(const char *what, int32_t value, const type_desc *td)
{
    rt_report(SEV_FATAL, "%s %d is out of range %d %s %d.", what, value, td_left(td), dir_name(td->direction),
              td_right(td));
}

void index_range_error(int32_t value, const type_desc *td) { range_error("Index", value, td); }

int32_t array_index_offset(int32_t index, const type_desc *td)
{
    if (td->size == 0) {
        rt_report(SEV_FATAL, "Indexing a null array.");
        return 0;
    }
    int32_t offset;
    if (td->direction == 1) {
        if (index < td_left(td) || index > td_right(td)) {
            index_range_error(index, td);
            return 0;
        }
        offset = index - td_left(td);
    } else if (td->direction == -1) {
        if (index > td_left(td) || index < td_right(td)) {
            index_range_error(index, td);
            return 0;
        }
        offset = td_left(td) - index;
    } else {
        rt_report(SEV_FATAL, "INTERNAL ERROR: Bad direction in type descriptor: %d", td->direction);
        return 0;
    }
    return offset * elem_size(td);
}

// ------------------------------------------------- assignment and comparison

void array_assign(const type_desc *ttd, void *target, const type_desc *std, const void *source)
{
    if (ttd->size != std->size) {
        array_size_error(ttd, target, std, source);
        return;
    }
    // Overlapping operands give the result of a copy through a separate buffer.
    if (ttd->size)
        memmove(target, source, (size_t)ttd->size);
}

int32_t array_equal(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    return ltd->size == rtd->size && (ltd->size == 0 || memcmp(lv, rv, (size_t)ltd->size) == 0);
}

int32_t array_not_equal(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    return !array_equal(ltd, lv, rtd, rv);
}

int32_t array_compare(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    int32_t ln = td_length(ltd), rn = td_length(rtd);
    int32_t n = ln < rn ? ln : rn;
    int32_t es = elem_size(ltd);
    if (es == 1) {
        const uint8_t *a = (const uint8_t *)lv, *b = (const uint8_t *)rv;
        for (int32_t i = 0; i < n; i++)
            if (a[i] != b[i])
                return a[i] < b[i] ? -1 : 1;
    } else {
        int32_t words = n * (es / 4);
        const int32_t *a = (const int32_t *)lv, *b = (const int32_t *)rv;
        for (int32_t i = 0; i < words; i++)
            if (a[i] != b[i])
                return a[i] < b[i] ? -1 : 1;
    }
    return ln < rn ? -1 : ln > rn ? 1 : 0;
}

int32_t array_lt(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    return array_compare(ltd, lv, rtd, rv) < 0;
}

int32_t array_leq(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    return array_compare(ltd, lv, rtd, rv) <= 0;
}

// 1 when the index names an element of the array (of non-zero length).
static int index_inside(int32_t index, const type_desc *td)
{
    if (td->direction == -1)
        return index <= td_left(td) && index >= td_right(td);
    return index >= td_left(td) && index <= td_right(td);
}

void array_shift(const type_desc *td, void *value, int32_t from, int32_t to, int32_t upward)
{
    int32_t es = elem_size(td);
    int32_t length = td_length(td);
    if (length == 0 || !index_inside(from, td)) {
        array_index_offset(from, td);   // reports the null array or the index
        return;
    }
    // The moved elements and the neighbours they read must all lie in the
    // array, or the shift would write or read outside the value; the array
    // is then left as it is.
    if (!index_inside(to, td)) {
        index_range_error(to, td);
        return;
    }
    int32_t first = array_index_offset(from, td) / es;
    int64_t count = (from < to ? (int64_t)to - from : (int64_t)from - to) + 1;
    int64_t lo = from < to ? first : first - (count - 1);
    int64_t src = upward ? lo + 1 : lo - 1;
    int64_t outside = -2;   // position of the first neighbour outside, if any
    if (src < 0)
        outside = -1;
    else if (src + count > length)
        outside = length;
    if (outside != -2 || lo < 0 || lo + count > length) {
        if (outside == -2)
            outside = lo < 0 ? -1 : length;
        int32_t index = td->direction == -1 ? (int32_t)(td_left(td) - outside) : (int32_t)(td_left(td) + outside);
        index_range_error(index, td);
        return;
    }
    uint8_t *v = (uint8_t *)value;
    memmove(v + lo * es, v + src * es, (size_t)(count * es));
}

// ------------------------------------------------------------------- slices

uint64_t slice_array(const type_desc *td, void *value, int32_t left, int32_t right, int32_t direction)
{
    type_desc *s = temp_td_copy(td);
    s->direction = (int16_t)direction;
    set_bound(&s->left, left);
    set_bound(&s->right, right);
    int null_range = direction == 1 ? left > right : left < right;
    if (direction != td->direction || null_range) {
        s->size = 0;
        td_set_low_high(s);
        return vd_pack(s, nullptr);
    }
    // A null array has no element to slice: the bound is reported and the
    // slice is null, never a pointer outside the value.
    if (td_length(td) == 0) {
        index_range_error(left, td);
        s->size = 0;
        td_set_low_high(s);
        return vd_pack(s, nullptr);
    }
    // Bounds outside the array are reported and clamped to its bounds.
    int32_t lo = td_low(td), hi = td_high(td);
    if (left < lo || left > hi) {
        index_range_error(left, td);
        left = left < lo ? lo : hi;
    }
    if (right < lo || right > hi) {
        index_range_error(right, td);
        right = right < lo ? lo : hi;
    }
    set_bound(&s->left, left);
    set_bound(&s->right, right);
    td_set_low_high(s);
    int32_t length = td_high(s) - td_low(s) + 1;
    if (length < 0)
        length = 0;
    s->size = length * elem_size(td);
    int32_t offset = direction == 1 ? left - td_left(td) : td_left(td) - left;
    return vd_pack(s, s->size ? (uint8_t *)value + offset * elem_size(td) : nullptr);
}

// ------------------------------------------------------------ concatenation

// The result of a concatenation: a temporary copy of the template and a
// new temporary block holding a's bytes followed by b's. Made inside a
// frame of the operator's own, so it belongs to the caller's next level.
static uint64_t concat_result(const type_desc *templ, const void *a, int32_t asize, const void *b,
                              int32_t bsize, type_desc **out_td)
{
    temp_heap_enter();
    type_desc *td = temp_td_copy(templ);
    // Two operands of up to 2^31 - 1 bytes each: the sum is taken in 64 bits,
    // and a result too large for the heap (refused with its fatal report)
    // is a null array, never a size without bytes behind it.
    int64_t total = (int64_t)asize + bsize;
    uint8_t *v = (uint8_t *)temp_heap_alloc((uint32_t)total);
    if (v) {
        if (asize)
            memcpy(v, a, (size_t)asize);
        if (bsize)
            memcpy(v + asize, b, (size_t)bsize);
    }
    td->size = v ? (int32_t)total : 0;
    temp_heap_leave();
    *out_td = td;
    return vd_pack(td, v);
}

// Bounds after appending n elements at the right: right moves by n in the
// direction; a downto range whose right end falls below zero is renumbered
// (length - 1 downto 0).
static void grow_right(type_desc *td, int32_t n)
{
    int32_t dir = td->direction;
    int32_t right = td_right(td) + dir * n;
    if (dir == -1 && right < 0) {
        set_bound(&td->left, td->size / elem_size(td) - 1);
        right = 0;
    }
    set_bound(&td->right, right);
    td_set_low_high(td);
}

// The high end grows by one: right for a to range, left otherwise.
static void grow_high(type_desc *td)
{
    if (td->direction == 1)
        set_bound(&td->right, td_right(td) + 1);
    else
        set_bound(&td->left, td_left(td) + 1);
    td_set_low_high(td);
}

// Two elements of an unconstrained result type: left bound kept, direction
// to when unspecified.
static void two_elements(type_desc *td)
{
    if (td->direction == 0)
        td->direction = 1;
    set_bound(&td->right, td_left(td) + td->direction);
    td_set_low_high(td);
}

// An element passed by value arrives as a word; a record arrives by pointer.
static const void *element_bytes(const type_desc *elem, const uint32_t *word)
{
    if (elem && elem->kind == TD_RECORD)
        return (const void *)(uintptr_t)*word;
    return word;
}

uint64_t concat_array_array(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    type_desc *td;
    uint64_t r = concat_result(ltd, lv, ltd->size, rv, rtd->size, &td);
    grow_right(td, td_length(rtd));
    return r;
}

uint64_t concat_array_arrayelem(const type_desc *ltd, const void *lv, const void *element)
{
    type_desc *td;
    uint64_t r = concat_result(ltd, lv, ltd->size, element, elem_size(ltd), &td);
    grow_right(td, 1);
    return r;
}

uint64_t concat_array_elem(const type_desc *ltd, const void *lv, uint32_t element)
{
    type_desc *td;
    uint64_t r = concat_result(ltd, lv, ltd->size, element_bytes(td_element(ltd), &element), elem_size(ltd), &td);
    grow_high(td);
    return r;
}

uint64_t concat_arrayelem_array(const void *element, const type_desc *rtd, const void *rv)
{
    type_desc *td;
    uint64_t r = concat_result(rtd, element, elem_size(rtd), rv, rtd->size, &td);
    grow_right(td, 1);
    return r;
}

uint64_t concat_elem_array(uint32_t element, const type_desc *rtd, const void *rv)
{
    type_desc *td;
    uint64_t r = concat_result(rtd, element_bytes(td_element(rtd), &element), elem_size(rtd), rv, rtd->size, &td);
    grow_high(td);
    return r;
}

uint64_t concat_arrayelems(const void *e1, const void *e2, const type_desc *result)
{
    type_desc *td;
    int32_t es = elem_size(result);
    uint64_t r = concat_result(result, e1, es, e2, es, &td);
    two_elements(td);
    return r;
}

uint64_t concat_elems(uint32_t e1, uint32_t e2, const type_desc *result)
{
    type_desc *td;
    int32_t es = elem_size(result);
    const type_desc *e = td_element(result);
    uint64_t r = concat_result(result, element_bytes(e, &e1), es, element_bytes(e, &e2), es, &td);
    two_elements(td);
    return r;
}

uint64_t concat_array_elem64(const type_desc *ltd, const void *lv, uint32_t lo, uint32_t hi)
{
    uint32_t e[2] = {lo, hi};
    type_desc *td;
    uint64_t r = concat_result(ltd, lv, ltd->size, e, 8, &td);
    grow_high(td);
    return r;
}

uint64_t concat_elem64_array(uint32_t lo, uint32_t hi, const type_desc *rtd, const void *rv)
{
    uint32_t e[2] = {lo, hi};
    type_desc *td;
    uint64_t r = concat_result(rtd, e, 8, rv, rtd->size, &td);
    grow_high(td);
    return r;
}

uint64_t concat_elems64(uint32_t lo1, uint32_t hi1, uint32_t lo2, uint32_t hi2, const type_desc *result)
{
    uint32_t a[2] = {lo1, hi1}, b[2] = {lo2, hi2};
    type_desc *td;
    uint64_t r = concat_result(result, a, 8, b, 8, &td);
    two_elements(td);
    return r;
}

// -------------------------------------------------------- logical operators

typedef uint8_t (*byte_op)(uint8_t a, uint8_t b);

static uint64_t binary_bytes(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv, byte_op op)
{
    uint8_t *out = ltd->size ? (uint8_t *)temp_heap_alloc((uint32_t)ltd->size) : nullptr;
    if (ltd->size != rtd->size) {
        array_size_error(ltd, lv, rtd, rv);
        return vd_pack(ltd, out);
    }
    const uint8_t *a = (const uint8_t *)lv, *b = (const uint8_t *)rv;
    for (int32_t i = 0; i < ltd->size; i++)
        out[i] = op(a[i], b[i]);
    return vd_pack(ltd, out);
}

uint64_t array_and(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) -> uint8_t { return a && b; });
}
uint64_t array_or(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) -> uint8_t { return a || b; });
}
uint64_t array_nand(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) -> uint8_t { return !(a && b); });
}
uint64_t array_nor(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) -> uint8_t { return !a && !b; });
}
uint64_t array_xor(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) -> uint8_t { return (a != 0) != (b != 0); });
}
uint64_t array_xnor(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) -> uint8_t { return (a != 0) == (b != 0); });
}

static uint64_t unary_bytes(const type_desc *td, const void *value, uint8_t (*op)(uint8_t a))
{
    uint8_t *out = td->size ? (uint8_t *)temp_heap_alloc((uint32_t)td->size) : nullptr;
    const uint8_t *a = (const uint8_t *)value;
    for (int32_t i = 0; i < td->size; i++)
        out[i] = op(a[i]);
    return vd_pack(td, out);
}

uint64_t array_not(const type_desc *td, const void *value)
{
    return unary_bytes(td, value, [](uint8_t a) -> uint8_t { return a == 0; });
}

uint64_t array_and_1164(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) { return and_1164[std_logic_code(a)][std_logic_code(b)]; });
}
uint64_t array_nand_1164(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) { return not_1164[and_1164[std_logic_code(a)][std_logic_code(b)]]; });
}
uint64_t array_or_1164(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) { return or_1164[std_logic_code(a)][std_logic_code(b)]; });
}
uint64_t array_nor_1164(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) { return not_1164[or_1164[std_logic_code(a)][std_logic_code(b)]]; });
}
uint64_t array_xor_1164(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) { return xor_1164[std_logic_code(a)][std_logic_code(b)]; });
}
uint64_t array_xnor_1164(const type_desc *l, const void *lv, const type_desc *r, const void *rv)
{
    return binary_bytes(l, lv, r, rv, [](uint8_t a, uint8_t b) { return not_1164[xor_1164[std_logic_code(a)][std_logic_code(b)]]; });
}

uint64_t array_not_1164(const type_desc *td, const void *value)
{
    return unary_bytes(td, value, [](uint8_t a) { return std_logic_not(a); });
}

// ------------------------------------------------------- shifts and rotates

static const int32_t MOST_NEGATIVE = (int32_t)0x80000000;

// Moves the elements by n positions toward the left (n > 0) or the right
// (n < 0 as a magnitude in `right`), filling vacated positions.
static uint64_t shifted(const type_desc *td, const void *value, uint32_t n, int toward_left, int fill_mode,
                        uint8_t fill)
{
    int32_t len = td->size;
    const uint8_t *v = (const uint8_t *)value;
    uint8_t *out = (uint8_t *)temp_heap_alloc((uint32_t)len);
    // fill_mode 1 repeats the end element that moves away from the vacated side.
    uint8_t f = fill_mode ? (toward_left ? v[len - 1] : v[0]) : fill;
    for (int32_t i = 0; i < len; i++) {
        int64_t src = toward_left ? (int64_t)i + n : (int64_t)i - n;
        out[i] = src >= 0 && src < len ? v[src] : f;
    }
    return vd_pack(td, out);
}

static uint64_t shift_op(const type_desc *td, const void *value, int32_t count, int toward_left, int fill_mode,
                         uint8_t fill)
{
    if (count == 0 || td->size == 0)
        return vd_pack(td, value);
    if (fill_mode && td->size < 2)
        return vd_pack(td, value);
    uint32_t n;
    if (count == MOST_NEGATIVE) {
        n = 0xFFFFFFFFu;   // at least the length: every position is vacated
        if (fill_mode)
            toward_left = !toward_left;
    } else if (count < 0) {
        n = (uint32_t)-count;
        toward_left = !toward_left;
    } else {
        n = (uint32_t)count;
    }
    return shifted(td, value, n, toward_left, fill_mode, fill);
}

uint64_t array_sll(const type_desc *td, const void *v, int32_t c) { return shift_op(td, v, c, 1, 0, 0); }
uint64_t array_srl(const type_desc *td, const void *v, int32_t c) { return shift_op(td, v, c, 0, 0, 0); }
uint64_t array_sll_1164(const type_desc *td, const void *v, int32_t c) { return shift_op(td, v, c, 1, 0, STD_0); }
uint64_t array_srl_1164(const type_desc *td, const void *v, int32_t c) { return shift_op(td, v, c, 0, 0, STD_0); }
uint64_t array_sla(const type_desc *td, const void *v, int32_t c) { return shift_op(td, v, c, 1, 1, 0); }
uint64_t array_sra(const type_desc *td, const void *v, int32_t c) { return shift_op(td, v, c, 0, 1, 0); }

static uint64_t rotate(const type_desc *td, const void *value, int32_t count, int toward_left)
{
    int32_t len = td->size;
    if (count == 0 || len < 2)
        return vd_pack(td, value);
    uint32_t n;
    if (count == MOST_NEGATIVE) {
        n = (uint32_t)count;   // taken as unsigned
    } else if (count < 0) {
        n = (uint32_t)-count;
        toward_left = !toward_left;
    } else {
        n = (uint32_t)count;
    }
    n %= (uint32_t)len;
    const uint8_t *v = (const uint8_t *)value;
    uint8_t *out = (uint8_t *)temp_heap_alloc((uint32_t)len);
    for (int32_t i = 0; i < len; i++) {
        uint32_t src = toward_left ? ((uint32_t)i + n) % (uint32_t)len : ((uint32_t)i + (uint32_t)len - n) % (uint32_t)len;
        out[i] = v[src];
    }
    return vd_pack(td, out);
}

uint64_t array_rol(const type_desc *td, const void *v, int32_t c) { return rotate(td, v, c, 1); }
uint64_t array_ror(const type_desc *td, const void *v, int32_t c) { return rotate(td, v, c, 0); }
