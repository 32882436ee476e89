#include "kernel/load/elab/composite_builtins.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/temp_heap.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/units/du_load.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/text_helpers.h"

void **generate_data_areas = nullptr;
int generate_data_area_count = 0;

// Set by aggregate_init for an aggregate of unconstrained array elements
// that has no positional value: the next aggregate_range or aggregate_index
// makes the element type from its value.
static int aggregate_needs_element_type = 0;

void composite_builtins_reset(void)
{
    aggregate_needs_element_type = 0;
    mem_free(generate_data_areas);
    generate_data_areas = nullptr;
    generate_data_area_count = 0;
}

// ------------------------------------------------------------- memory

// Temporary memory at the current depth, or with permanent at depth 0 (no
// frame's pop releases it).
static void *value_alloc(uint32_t size, int permanent)
{
    if (!size)
        return nullptr;
    void *p;
    if (permanent) {
        int16_t saved = temp_heap_depth;
        temp_heap_depth = 0;
        p = temp_heap_alloc(size);
        temp_heap_depth = saved;
    } else {
        p = temp_heap_alloc(size);
    }
    memset(p, 0, size);
    return p;
}

// Descriptors made while a design loads live as long as the design;
// those made by running code are temporaries.
static type_desc *desc_alloc(int permanent = 0)
{
    if (permanent || loading_flag)
        return static_cast<type_desc *>(core_nofree_alloc(sizeof(type_desc)));
    return static_cast<type_desc *>(value_alloc(sizeof(type_desc), 0));
}

static int32_t range_length(const type_desc *td)
{
    int64_t n = td->direction == 1 ? (int64_t)td_right(td) - td_left(td) + 1
                                   : (int64_t)td_left(td) - td_right(td) + 1;
    return n < 0 ? 0 : (int32_t)n;
}

static int32_t element_size(const type_desc *td)
{
    const type_desc *e = td_element(td);
    return e ? e->size : 1;
}

static int index_inside(int32_t index, const type_desc *td)
{
    if (td->size == 0)
        return 0;
    return td->direction == 1 ? index >= td_left(td) && index <= td_right(td)
                              : index <= td_left(td) && index >= td_right(td);
}

// The element's address; after the index error a zeroed scratch element,
// so that neither a read nor a write goes outside the array.
static void *element_at(const type_desc *td, void *data, int32_t index)
{
    if (!index_inside(index, td)) {
        array_index_offset(index, td);
        uint32_t es = static_cast<uint32_t>(element_size(td));
        return value_alloc(es > 8 ? es : 8, 0);
    }
    return static_cast<uint8_t *>(data) + array_index_offset(index, td);
}

// ------------------------------------------------------------ indexing

uint32_t func_index(const type_desc *type, const void *data, int32_t index)
{
    const uint8_t *p = static_cast<const uint8_t *>(element_at(type, const_cast<void *>(data), index));
    if (element_size(type) == 1)
        return *p;
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

uint64_t func_index_64(const type_desc *type, const void *data, int32_t index)
{
    uint64_t v;
    memcpy(&v, element_at(type, const_cast<void *>(data), index), 8);
    return v;
}

void *func_index_lval(const type_desc *type, void *data, int32_t index)
{
    return element_at(type, data, index);
}

uint64_t func_index_array(const type_desc *type, void *data, int32_t index)
{
    return vd_pack(td_element(type), element_at(type, data, index));
}

type_desc *func_nth_index(type_desc *chain, int32_t n)
{
    type_desc *td = chain;
    for (int32_t i = 1; i < n && td; i++)
        td = static_cast<type_desc *>(td->element);
    return td;
}

// ----------------------------------------------------------- aggregates

// One value of an aggregate as it was passed.
struct agg_value {
    uint32_t w0, w1;
};

enum value_form { FORM_ARRAY, FORM_RECORD, FORM_WIDE, FORM_SCALAR };

static value_form form_of(const type_desc *td)
{
    if (td->kind == TD_ARRAY)
        return FORM_ARRAY;
    if (td->kind == TD_RECORD)
        return FORM_RECORD;
    if (td->kind == TD_FLOAT || td->kind == TD_TIME || td->size == 8)
        return FORM_WIDE;
    return FORM_SCALAR;
}

static agg_value read_value(va_list *ap, value_form form)
{
    agg_value v = {va_arg(*ap, uint32_t), 0};
    if (form == FORM_ARRAY || form == FORM_WIDE)
        v.w1 = va_arg(*ap, uint32_t);
    return v;
}

static void *word_ptr(uint32_t w) { return reinterpret_cast<void *>(static_cast<uintptr_t>(w)); }

static void store_value(const type_desc *td, void *place, const agg_value &v)
{
    switch (form_of(td)) {
    case FORM_ARRAY:
        array_assign(td, place, static_cast<const type_desc *>(word_ptr(v.w0)), word_ptr(v.w1));
        return;
    case FORM_RECORD:
        memcpy(place, word_ptr(v.w0), static_cast<size_t>(td->size));
        return;
    case FORM_WIDE:
        memcpy(place, &v.w0, 4);
        memcpy(static_cast<uint8_t *>(place) + 4, &v.w1, 4);
        return;
    case FORM_SCALAR:
        if (td->size == 1)
            *static_cast<uint8_t *>(place) = static_cast<uint8_t>(v.w0);
        else if (td->size == 2)
            memcpy(place, &v.w0, 2);
        else if (td->size == 4)
            memcpy(place, &v.w0, 4);
        return;
    }
}

static int unconstrained_array(const type_desc *td)
{
    return td && td->kind == TD_ARRAY && td->direction == 0;
}

// A new array value of the type, each element at its default.
static value_desc new_array_value(type_desc *type, int permanent)
{
    value_desc vd = {type, value_alloc(static_cast<uint32_t>(type->size), permanent)};
    fill_array_elements(&vd, type);
    return vd;
}

uint64_t aggregate_init(type_desc *type, int32_t permanent, int32_t others, int32_t count, ...)
{
    int32_t elements = range_length(type);
    if (count > 0) {
        if (!others && count > elements)
            rt_report(SEV_FATAL,
                      "Aggregate has too many positional values (%ld). Expected %ld based on the aggregate type.",
                      (long)count, (long)elements);
        else if (!others && count < elements)
            rt_report(SEV_FATAL,
                      "Aggregate does not have sufficient positional values (%ld) and does not have an OTHERS "
                      "clause. Expected %ld based on the agregate type.",
                      (long)count, (long)elements);
        else if (others && count - 1 > elements)
            rt_report(SEV_FATAL,
                      "Aggregate has too many positional values (%ld). Expected %ld based on the aggregate type.",
                      (long)(count - 1), (long)elements);
    }
    const type_desc *elem = td_element(type);
    if (!elem)
        return vd_pack(type, nullptr);
    va_list ap;
    va_start(ap, count);
    agg_value v = {0, 0};
    int32_t used = 0;
    if (unconstrained_array(elem)) {
        if (count <= 0) {
            aggregate_needs_element_type = 1;
            va_end(ap);
            return vd_pack(type, nullptr);
        }
        // The element type comes from the first value.
        v = read_value(&ap, FORM_ARRAY);
        used = 1;
        const type_desc *first = static_cast<const type_desc *>(word_ptr(v.w0));
        type_desc *made = desc_alloc(permanent);
        init_array_desc(made, 0, td_left(type), td_right(type), type->direction, first);
        type = made;
        elem = first;
    }
    value_desc vd = new_array_value(type, permanent);
    value_form form = form_of(elem);
    int32_t esize = elem->size;
    for (int32_t i = 0; i < elements && count > 0; i++) {
        if (i >= used && used < count) {
            v = read_value(&ap, form);
            used++;
        }
        store_value(elem, static_cast<uint8_t *>(vd.value) + (size_t)i * esize, v);
    }
    va_end(ap);
    return vd_pack(vd.type, vd.value);
}

// The type and data of an aggregate whose element type is still to come:
// made from the first value's type, at depth 0.
static void make_pending_element_type(type_desc **type, void **data, const agg_value &v)
{
    aggregate_needs_element_type = 0;
    const type_desc *elem = static_cast<const type_desc *>(word_ptr(v.w0));
    type_desc *made = static_cast<type_desc *>(value_alloc(sizeof(type_desc), 1));
    init_array_desc(made, (*type)->resolution, td_left(*type), td_right(*type), (*type)->direction, elem);
    value_desc vd = new_array_value(made, 1);
    *type = made;
    *data = vd.value;
}

uint64_t aggregate_range(type_desc *type, void *data, int32_t from, int32_t to, int32_t direction, ...)
{
    const type_desc *elem = td_element(type);
    if (!elem) {
        rt_report(SEV_FATAL, "Internal error in aggregate_index()");
        return vd_pack(type, data);
    }
    va_list ap;
    va_start(ap, direction);
    agg_value v = read_value(&ap, unconstrained_array(elem) ? FORM_ARRAY : form_of(elem));
    va_end(ap);
    if (aggregate_needs_element_type && unconstrained_array(elem)) {
        make_pending_element_type(&type, &data, v);
        elem = td_element(type);
    }
    int step = direction == 1 ? 1 : -1;
    for (int64_t i = from; step == 1 ? i <= to : i >= to; i += step) {
        if (!index_inside((int32_t)i, type)) {
            index_range_error((int32_t)i, type);
            break;
        }
        store_value(elem, element_at(type, data, (int32_t)i), v);
    }
    return vd_pack(type, data);
}

uint64_t aggregate_index(type_desc *type, void *data, int32_t index, ...)
{
    const type_desc *elem = td_element(type);
    if (!elem) {
        rt_report(SEV_FATAL, "Internal error in aggregate_index()");
        return vd_pack(type, data);
    }
    va_list ap;
    va_start(ap, index);
    agg_value v = read_value(&ap, unconstrained_array(elem) ? FORM_ARRAY : form_of(elem));
    va_end(ap);
    if (aggregate_needs_element_type && unconstrained_array(elem)) {
        make_pending_element_type(&type, &data, v);
        elem = td_element(type);
    }
    if (!index_inside(index, type)) {
        index_range_error(index, type);
        return vd_pack(type, data);
    }
    store_value(elem, element_at(type, data, index), v);
    return vd_pack(type, data);
}

void subelement_range(const type_desc *type, void *data, int32_t index, int32_t bound, int32_t direction,
                      const type_desc *element_type, const void *value)
{
    if (direction == 1 ? index > bound : index < bound)
        return;
    if (!index_inside(index, type)) {
        index_range_error(index, type);
        return;
    }
    memcpy(element_at(type, data, index), value, static_cast<size_t>(element_type->size));
}

void *record_aggregate_init(const type_desc *type, int32_t permanent, int32_t count, ...)
{
    void *record = value_alloc(static_cast<uint32_t>(type->size), permanent);
    record_init_fields(record, type);
    const td_member *m = td_members(type);
    // The value given last for each form of field (the OTHERS value).
    agg_value last[4];
    int have[4] = {0, 0, 0, 0};
    va_list ap;
    va_start(ap, count);
    for (int32_t i = 0; i < td_member_count(type); i++) {
        value_form form = form_of(m[i].type);
        void *place = static_cast<uint8_t *>(record) + m[i].offset;
        if (i < count) {
            last[form] = read_value(&ap, form);
            have[form] = 1;
        }
        if (have[form])
            store_value(m[i].type, place, last[form]);
    }
    va_end(ap);
    return record;
}

void distr_array_aggregate(uint32_t, const type_desc *type, const void *source, ...)
{
    int32_t n = td_length(type), es = element_size(type);
    va_list ap;
    va_start(ap, source);
    for (int32_t i = 0; i < n; i++) {
        void *target = va_arg(ap, void *);
        memcpy(target, static_cast<const uint8_t *>(source) + (size_t)i * es, static_cast<size_t>(es));
    }
    va_end(ap);
}

void distr_record_aggregate(const type_desc *type, const void *source, ...)
{
    const td_member *m = td_members(type);
    va_list ap;
    va_start(ap, source);
    for (int32_t i = 0; i < td_member_count(type); i++) {
        void *target = va_arg(ap, void *);
        memcpy(target, static_cast<const uint8_t *>(source) + m[i].offset, static_cast<size_t>(m[i].type->size));
    }
    va_end(ap);
}

void array_set(const type_desc *type, void *data, uint32_t value)
{
    int32_t es = element_size(type);
    int32_t n = es ? type->size / es : 0;
    uint8_t *p = static_cast<uint8_t *>(data);
    if (es == 1) {
        memset(p, static_cast<uint8_t>(value), static_cast<size_t>(n));
        return;
    }
    for (int32_t i = 0; i < n; i++)
        memcpy(p + (size_t)i * es, &value, es < 4 ? static_cast<size_t>(es) : 4);
}

void array_set_64(const type_desc *type, void *data, uint32_t lo, uint32_t hi)
{
    int32_t n = type->size / 8;
    uint8_t *p = static_cast<uint8_t *>(data);
    for (int32_t i = 0; i < n; i++) {
        memcpy(p + 8 * (size_t)i, &lo, 4);
        memcpy(p + 8 * (size_t)i + 4, &hi, 4);
    }
}

// ------------------------------------------------------------- records

static int32_t alignment_of(const type_desc *td)
{
    if (td->kind == TD_ARRAY) {
        const type_desc *e = td_element(td);
        return e ? alignment_of(e) : 1;
    }
    if (td->kind == TD_RECORD) {
        int32_t a = 1;
        for (int32_t i = 0; i < td_member_count(td); i++) {
            int32_t b = alignment_of(td_members(td)[i].type);
            if (b > a)
                a = b;
        }
        return a;
    }
    if (td->size >= 4)
        return 4;
    return td->size == 2 ? 2 : 1;
}

void record_layout(type_desc *record_type)
{
    td_member *m = static_cast<td_member *>(record_type->element);
    int32_t offset = 0, align = 1;
    for (int32_t i = 0; i < td_member_count(record_type); i++) {
        int32_t a = alignment_of(m[i].type);
        if (a > align)
            align = a;
        offset = (offset + a - 1) / a * a;
        m[i].offset = offset;
        offset += m[i].type->size;
    }
    record_type->size = (offset + align - 1) / align * align;
}

type_desc *init_record_desc(type_desc *storage, int32_t resolution, int32_t count, ...)
{
    memset(storage, 0, sizeof *storage);
    storage->kind = TD_RECORD;
    storage->resolution = resolution;
    storage->right.w.lo = count;
    int32_t n = count > 0 ? count : 0;
    td_member *m = loading_flag ? static_cast<td_member *>(core_nofree_alloc(sizeof(td_member) * (size_t)(n + 1)))
                                : static_cast<td_member *>(value_alloc(sizeof(td_member) * (uint32_t)(n + 1), 0));
    va_list ap;
    va_start(ap, count);
    for (int32_t i = 0; i < n; i++) {
        m[i].type = va_arg(ap, type_desc *);
        m[i].name = va_arg(ap, const char *);
    }
    va_end(ap);
    storage->element = m;
    record_layout(storage);
    return storage;
}

void record_init_fields(void *data, const type_desc *record_type)
{
    const td_member *m = td_members(record_type);
    for (int32_t i = 0; i < td_member_count(record_type); i++) {
        const type_desc *t = m[i].type;
        uint8_t *place = static_cast<uint8_t *>(data) + m[i].offset;
        if (t->kind == TD_ARRAY) {
            value_desc vd = {const_cast<type_desc *>(t), place};
            fill_array_elements(&vd, t);
        } else if (t->kind == TD_RECORD) {
            record_init_fields(place, t);
        } else if (t->size == 8) {
            memcpy(place, &t->left, 8);
        } else if (t->size > 0 && t->size <= 4) {
            memcpy(place, &t->left.w.lo, static_cast<size_t>(t->size));
        }
    }
}

void record_init(const type_desc *record_type, void *data) { record_init_fields(data, record_type); }

type_desc *init_access_desc(type_desc *storage, type_desc *designated, uint32_t w1, uint32_t w2, uint32_t w3)
{
    memset(storage, 0, sizeof *storage);
    storage->kind = TD_ACCESS;
    storage->size = 4;
    storage->left.w.lo = (int32_t)w1;
    storage->right.w.lo = (int32_t)w2;
    storage->high.w.lo = (int32_t)w3;
    storage->element = designated;
    return storage;
}

void *alloc_and_init_record(void **result, const type_desc *type, const void *source)
{
    void *record = value_alloc(static_cast<uint32_t>(type->size), 0);
    record_init_fields(record, type);
    if (source)
        memcpy(record, source, static_cast<size_t>(type->size));
    if (result)
        *result = record;
    return record;
}

void *copy_record(const void *value, const type_desc *type)
{
    void *copy = core_nofree_alloc(static_cast<size_t>(type->size));
    memcpy(copy, value, static_cast<size_t>(type->size));
    return copy;
}

static const td_member *member_of(void *access, const type_desc *type, int32_t member)
{
    if (!access) {
        rt_report(SEV_FATAL, "Using NULL pointer");
        return nullptr;
    }
    if (member < 0 || member >= td_member_count(type)) {
        rt_report(SEV_FATAL, "Internal error: record member %d out of range", member);
        return nullptr;
    }
    return &td_members(type)[member];
}

void *field_value_record(void *access, const type_desc *type, int32_t member)
{
    const td_member *m = member_of(access, type, member);
    return m ? static_cast<uint8_t *>(access) + m->offset : nullptr;
}

uint64_t field_value_array(void *access, const type_desc *type, int32_t member)
{
    const td_member *m = member_of(access, type, member);
    if (!m)
        return 0;
    return vd_pack(m->type, static_cast<uint8_t *>(access) + m->offset);
}

static void store_scalar_default(const type_desc *type, void *block)
{
    if (type->size == 8)
        memcpy(block, &type->left, 8);
    else if (type->size > 0 && type->size <= 4)
        memcpy(block, &type->left.w.lo, static_cast<size_t>(type->size));
}

void *tarok_allocate(const type_desc *type, int32_t given, ...)
{
    size_t size = type->size > 0 ? static_cast<size_t>(type->size) : 4;
    void *block = sim_alloc(size);
    memset(block, 0, size);
    va_list ap;
    va_start(ap, given);
    if (type->kind == TD_RECORD) {
        record_init_fields(block, type);
        if (given)
            memcpy(block, va_arg(ap, const void *), size);
    } else if (given) {
        agg_value v = read_value(&ap, form_of(type));
        store_value(type, block, v);
    } else {
        store_scalar_default(type, block);
    }
    va_end(ap);
    return block;
}

void *tarok_allocate_64(const type_desc *type, int32_t given, uint32_t lo, uint32_t hi)
{
    void *block = sim_alloc(8);
    if (given) {
        memcpy(block, &lo, 4);
        memcpy(static_cast<uint8_t *>(block) + 4, &hi, 4);
    } else {
        memcpy(block, &type->left, 8);
    }
    return block;
}

static int chain_levels(const type_desc *td)
{
    int n = 0;
    for (; td && td->kind == TD_ARRAY; td = td_element(td))
        n++;
    return n;
}

// Copies the array levels of the chain into consecutive descriptors.
static type_desc *copy_chain_into(type_desc *copies, const type_desc *td)
{
    int n = chain_levels(td);
    for (int i = 0; i < n; i++, td = td_element(td)) {
        copies[i] = *td;
        if (i + 1 < n)
            copies[i].element = &copies[i + 1];
    }
    return copies;
}

void *tarok_allocate_array(const type_desc *type, const void *, const type_desc *value_type, const void *value_data)
{
    const type_desc *t = value_data && value_type ? value_type : type;
    int levels = chain_levels(t);
    size_t head = sizeof(value_desc) + sizeof(type_desc) * (size_t)levels;
    size_t size = head + static_cast<size_t>(t->size);
    uint8_t *block = static_cast<uint8_t *>(sim_alloc(size));
    memset(block, 0, size);
    value_desc *pair = reinterpret_cast<value_desc *>(block);
    pair->type = copy_chain_into(reinterpret_cast<type_desc *>(block + sizeof(value_desc)), t);
    pair->value = t->size ? block + head : nullptr;
    fill_array_elements(pair, pair->type);
    if (value_data && value_type)
        array_assign(pair->type, pair->value, value_type, value_data);
    return block;
}

// ------------------------------------------- copies, comparisons, conversion

uint64_t copy_array_desc(const type_desc *type, const void *data)
{
    int levels = chain_levels(type);
    type_desc *copies = static_cast<type_desc *>(value_alloc(sizeof(type_desc) * (uint32_t)levels, 0));
    copy_chain_into(copies, type);
    void *copy = value_alloc(static_cast<uint32_t>(type->size), 0);
    if (copy)
        memcpy(copy, data, static_cast<size_t>(type->size));
    return vd_pack(levels ? copies : type, copy);
}

void init_array_from_val(value_desc *destination, const type_desc *type, const void *data)
{
    uint64_t pair = copy_array_desc(type, data);
    destination->type = vd_type(pair);
    destination->value = vd_value(pair);
}

int32_t mem_equal(const void *a, const void *b, uint32_t length)
{
    return length == 0 || memcmp(a, b, length) == 0;
}

int32_t record_equal(const void *a, const void *b, const type_desc *type)
{
    return mem_equal(a, b, static_cast<uint32_t>(type->size));
}

int32_t record_not_equal(const void *a, const void *b, const type_desc *type)
{
    return !record_equal(a, b, type);
}

int32_t array_gt(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    return array_lt(rtd, rv, ltd, lv);
}

int32_t array_geq(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv)
{
    return !array_lt(ltd, lv, rtd, rv);
}

uint64_t convert_array(const type_desc *target, const type_desc *source, const void *data)
{
    if (target->size != source->size)
        rt_report(SEV_FATAL, "Array sizes don't match in type conversion");
    return vd_pack(target, data);
}

// TO_X01 and TO_UX01 of the std_logic codes U X 0 1 Z W L H -.
static constexpr uint8_t to_x01_table[9] = {STD_X, STD_X, STD_0, STD_1, STD_X, STD_X, STD_0, STD_1, STD_X};
static constexpr uint8_t to_ux01_table[9] = {STD_U, STD_X, STD_0, STD_1, STD_X, STD_X, STD_0, STD_1, STD_X};

static uint64_t map_1164(const type_desc *type, const void *data, const uint8_t *table)
{
    uint8_t *out = static_cast<uint8_t *>(value_alloc(static_cast<uint32_t>(type->size), 0));
    const uint8_t *in = static_cast<const uint8_t *>(data);
    for (int32_t i = 0; i < type->size; i++)
        out[i] = in[i] < 9 ? table[in[i]] : (uint8_t)STD_X;
    return vd_pack(type, out);
}

uint64_t array_to_x01_1164(const type_desc *type, const void *data) { return map_1164(type, data, to_x01_table); }
uint64_t array_to_ux01_1164(const type_desc *type, const void *data) { return map_1164(type, data, to_ux01_table); }

// ------------------------------------------------ descriptors at run time

type_desc *gen_scalar_desc(int32_t resolution, int32_t size, int32_t left, int32_t right, int32_t direction)
{
    return init_scalar_desc(desc_alloc(), resolution, size, left, right, direction);
}

type_desc *gen_enum_desc(int32_t resolution, int32_t size, int32_t left, int32_t right, int32_t direction,
                         const uint32_t *literal_table, const type_desc *literals_from)
{
    return init_enum_desc(desc_alloc(), resolution, size, left, right, direction, literal_table, literals_from);
}

type_desc *gen_float_desc(int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi, uint32_t right_lo,
                          int32_t right_hi, int32_t direction)
{
    return init_float_desc(desc_alloc(), resolution, size, left_lo, left_hi, right_lo, right_hi, direction);
}

type_desc *gen_time_desc(int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi, uint32_t right_lo,
                         int32_t right_hi, int32_t direction)
{
    return init_time_desc(desc_alloc(), resolution, size, left_lo, left_hi, right_lo, right_hi, direction);
}

type_desc *gen_phy_desc(int32_t resolution, int32_t size, int32_t left, int32_t right, int32_t direction,
                        int32_t unit_count, ...)
{
    // The unit list ends with a record with a null name, as every reader
    // of a physical type's units expects.
    va_list ap;
    va_start(ap, unit_count);
    type_desc *td = init_physical_desc_v(desc_alloc(), resolution, size, left, right, direction, unit_count, ap);
    va_end(ap);
    return td;
}

type_desc *gen_array_desc(const type_desc *element, int32_t left, int32_t right, int32_t direction)
{
    type_desc *td = desc_alloc();
    init_array_desc(td, 0, left, right, direction, element);
    return td;
}

// -------------------------------------------------------------- regions

static void set_generate_area(int32_t level, int32_t size, hier_rec *region)
{
    if (level < 0)
        return;
    if (level >= generate_data_area_count) {
        int count = level + 16;
        // In the kernel's pools: the table is design state a checkpoint carries.
        void **grown = static_cast<void **>(mem_realloc(generate_data_areas, sizeof(void *) * (size_t)count));
        if (!grown)
            return;
        memset(grown + generate_data_area_count, 0, sizeof(void *) * (size_t)(count - generate_data_area_count));
        generate_data_areas = grown;
        generate_data_area_count = count;
    }
    void *area = size > 0 ? core_nofree_alloc(static_cast<size_t>(size)) : nullptr;
    generate_data_areas[level] = area;
    elab_context.nesting = level;
    // A generate without an area of its own keeps its objects in the
    // enclosing region's, as a block does: its processes take that area
    // as their static link.
    if (region)
        region->data = area ? area : region->parent ? region->parent->data : nullptr;
}

static hier_rec *open_region(hier_desc *descriptor)
{
    hier_rec *node = static_cast<hier_rec *>(ui_alloc(sizeof(hier_rec)));
    memset(node, 0, sizeof *node);
    hier_node_init(node, descriptor);
    descriptor->unit = du_elaborating;
    hier_push_region(node, 0);
    return node;
}

// A block makes no data area of its own: its objects lie in the enclosing
// region's, so the processes made inside take that area as their static
// link (an init_arch after the opening still gives the block its own).
static void open_block(hier_desc *descriptor)
{
    void *enclosing = current_region ? current_region->data : nullptr;
    hier_rec *node = open_region(descriptor);
    node->data = enclosing;
}

void block_open(hier_desc *descriptor) { open_block(descriptor); }
void config_block_open(hier_desc *descriptor) { open_block(descriptor); }

void block_close(void)
{
    if (hier_node_kind(current_region) == accGenerate)
        elab_context.nesting--;
    hier_pop_region();
}

void *if_generate(hier_desc *descriptor, int32_t level, int32_t size)
{
    hier_rec *node = open_region(descriptor);
    set_generate_area(level, size, node);
    return compbind_lookup(descriptor->name);
}

static int format_valid(const char *f)
{
    if (strlen(f) > 255)
        return 0;
    int s = 0, d = 0;
    for (const char *p = f; *p; p++) {
        if (*p != '%')
            continue;
        p++;
        if (*p == '%')
            continue;
        if (*p == 's' && !s && !d)
            s = 1;
        else if (*p == 'd' && s && !d)
            d = 1;
        else
            return 0;
    }
    return s && d;
}

const char *generate_format_checked(const char *setting)
{
    if (!setting)
        return GENERATE_FORMAT_DEFAULT;
    // The message comes once for each value of the setting.
    static char checked[257];
    static int checked_valid = 0;
    if (strncmp(checked, setting, sizeof checked - 1) != 0 || !checked[0]) {
        snprintf(checked, sizeof checked, "%s", setting);
        checked_valid = format_valid(setting);
        if (!checked_valid)
            fputs("Invalid GenerateFormat in sorvan.ini - using %s__%d\n", stderr);
    }
    return checked_valid ? setting : GENERATE_FORMAT_DEFAULT;
}

void *for_generate(const char *label, int32_t index, int32_t level, int32_t size, uint32_t line)
{
    const char *format = generate_format_checked(run_settings.generate_format);
    // The format has been checked to hold exactly one %s and one %d.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = snprintf(nullptr, 0, format, label, (int)index);
    char *name = static_cast<char *>(ui_alloc(static_cast<size_t>(n) + 1));
    snprintf(name, static_cast<size_t>(n) + 1, format, label, (int)index);
#pragma GCC diagnostic pop
    hier_rec *node = hier_new_generate(name, du_elaborating);
    node->desc->line = line;
    hier_push_region(node, 0);
    set_generate_area(level, size, node);
    return compbind_lookup(label);
}

// --------------------------------------------------- PATH_NAME and INSTANCE_NAME

// The text is built from the innermost name outward, each prefix put in
// front, in a buffer that grows with the path.
static char *path_text = nullptr;
static size_t path_room = 0, path_start = 0;

static void path_reset(void)
{
    if (!path_room) {
        path_room = 256;
        path_text = static_cast<char *>(malloc(path_room));
    }
    path_start = path_room - 1;
    path_text[path_start] = 0;
}

static void path_prepend(const char *piece, size_t n)
{
    if (n > path_start) {
        size_t used = path_room - path_start;
        size_t room = path_room;
        while (room - used < n + 1)
            room *= 2;
        char *grown = static_cast<char *>(malloc(room));
        memcpy(grown + room - used, path_text + path_start, used);
        free(path_text);
        path_text = grown;
        path_start = room - used;
        path_room = room;
    }
    path_start -= n;
    memcpy(path_text + path_start, piece, n);
}

static void prepend(const char *s) { path_prepend(s, strlen(s)); }

// A name as it shows in a path: extended identifiers escaped.
static void prepend_name(const char *name)
{
    if (!name)
        name = "";
    if (name[0] == '\\') {
        char *escaped = dup_escaped_path(name);
        if (escaped) {
            prepend(escaped);
            mem_free(escaped);
            return;
        }
    }
    prepend(name);
}

static const char *unit_primary(const hier_rec *r)
{
    du_rec *u = r->desc ? r->desc->unit : nullptr;
    if (u && u->primary && u->primary->primary_name)
        return u->primary->primary_name;
    return u && u->primary_name ? u->primary_name : (r->desc ? r->desc->name : "");
}

static const char *unit_secondary(const hier_rec *r)
{
    du_rec *u = r->desc ? r->desc->unit : nullptr;
    return u && u->secondary_name ? u->secondary_name : "";
}

static void prepend_region(const hier_rec *r, int instance_name)
{
    int kind = hier_node_kind(r);
    const char *name = r->desc && r->desc->name ? r->desc->name : "";
    prepend(":");
    if (kind == accArchitecture) {
        if (instance_name) {
            prepend(")");
            prepend_name(unit_secondary(r));
            prepend("(");
            prepend_name(unit_primary(r));
        }
        if (hier_node_kind(r->parent) == accRoot) {
            if (!instance_name)
                prepend_name(unit_primary(r));
        } else {
            if (instance_name)
                prepend("@");
            prepend_name(name);
        }
        return;
    }
    const char *sep = kind == accGenerate ? strstr(name, "__") : nullptr;
    if (sep) {
        // label__index shows as label(index).
        const char *last = sep;
        while ((sep = strstr(last + 2, "__")))
            last = sep;
        prepend(")");
        prepend(last + 2);
        prepend("(");
        path_prepend(name, static_cast<size_t>(last - name));
        return;
    }
    prepend_name(name);
}

// CHARACTER as the text's element type when std.standard has not been seen.
static type_desc fallback_character = {TD_ENUM, 1, 1, {}, {{255, 0}}, {{255, 0}}, {}, 0, nullptr};

static uint64_t string_value(const char *text, size_t n)
{
    const type_desc *character = remembered_character_td ? remembered_character_td : &fallback_character;
    type_desc *td = static_cast<type_desc *>(value_alloc(sizeof(type_desc), 0));
    init_array_desc(td, 0, 1, static_cast<int32_t>(n), 1, character);
    void *data = value_alloc(static_cast<uint32_t>(n), 0);
    if (n)
        memcpy(data, text, n);
    return vd_pack(td, data);
}

uint64_t construct_instance_path(const char *name, int32_t mode, int32_t explicit_depth, int32_t depth)
{
    if (!name)
        name = "";
    if (mode == 0)
        return string_value(name, strlen(name));
    hier_rec *r = hier_hooks.running_region();
    if (!r)
        r = current_region;
    path_reset();
    prepend_name(name);
    if (!explicit_depth) {
        while (r && hier_node_kind(r) != accArchitecture && hier_node_kind(r) != accRoot)
            r = r->parent;
    } else {
        for (int32_t i = 0; i < depth && r && hier_node_kind(r) != accArchitecture && hier_node_kind(r) != accRoot;
             i++)
            r = r->parent;
    }
    for (; r && hier_node_kind(r) != accRoot; r = r->parent)
        prepend_region(r, mode == 2);
    prepend(":");
    return string_value(path_text + path_start, path_room - 1 - path_start);
}
