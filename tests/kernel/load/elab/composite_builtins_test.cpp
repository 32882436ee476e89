// Indexing, aggregates and their count messages, records and allocators,
// conversions, generate regions with their name format, and the text of
// PATH_NAME and INSTANCE_NAME.
#include "kernel/core/core_fixture.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/core/temp_heap.h"
#include "kernel/load/elab/composite_builtins.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"

namespace {

type_desc scalar(int32_t left, int32_t right, int32_t direction, int16_t kind, int32_t size)
{
    type_desc td;
    memset(&td, 0, sizeof td);
    td.kind = kind;
    td.direction = (int16_t)direction;
    td.size = size;
    td.left.w.lo = left;
    td.right.w.lo = right;
    td_set_low_high(&td);
    return td;
}

class CompositeBuiltinsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        temp_heap_reset();
        temp_heap_enter();
        composite_builtins_reset();
        bit = scalar(0, 1, 1, TD_ENUM, 1);
        integer = scalar(INT_MIN, INT_MAX, 1, TD_INTEGER, 4);
        small = scalar(-5, 5, 1, TD_INTEGER, 4);
        memset(&time, 0, sizeof time);
        time.kind = TD_TIME;
        time.direction = 1;
        time.size = 8;
        time.left.i64 = -7;
        time.right.i64 = INT64_MAX;
    }
    void TearDown() override
    {
        composite_builtins_reset();
        temp_heap_reset();
        CoreTest::TearDown();
    }
    std::string report_text()
    {
        std::string m = take_messages();
        size_t p = m.find(": ");
        if (m.empty() || p == std::string::npos)
            return m;
        size_t e = m.find('\n', p);
        return m.substr(p + 2, e - p - 2);
    }
    static std::string bytes(uint64_t pair)
    {
        const type_desc *td = vd_type(pair);
        const uint8_t *v = (const uint8_t *)vd_value(pair);
        std::string s;
        for (int32_t i = 0; i < td->size; i++)
            s += (char)('0' + v[i]);
        return s;
    }
    type_desc bit, integer, small, time;
};

TEST_F(CompositeBuiltinsTest, AggregateCountsAndOthersFill)
{
    type_desc four, sixteen, null_range;
    init_array_desc(&four, 0, 0, 3, 1, &bit);
    init_array_desc(&sixteen, 0, 15, 0, -1, &bit);
    init_array_desc(&null_range, 0, 1, 0, 1, &bit);
    const char *few = "Aggregate does not have sufficient positional values (3) and does not have an OTHERS clause. "
                      "Expected 4 based on the agregate type.";
    const char *many = "Aggregate has too many positional values (5). Expected 4 based on the aggregate type.";
    struct row {
        const char *what;
        uint64_t pair;
        std::string message;   // what the call reported
        const char *expected_message, *value;
    };
    std::vector<row> rows;
    auto add = [&](const char *what, uint64_t pair, const char *expected_message, const char *value) {
        rows.push_back({what, pair, report_text(), expected_message, value});
    };
    add("exact", aggregate_init(&four, 0, 0, 4, 1, 0, 1, 1), "", "1011");
    add("three of four", aggregate_init(&four, 0, 0, 3, 1, 1, 0), few, "1100");
    add("five of four", aggregate_init(&four, 0, 0, 5, 1, 1, 0, 0, 1), many, "1100");
    add("five and others", aggregate_init(&four, 0, 1, 6, 1, 1, 0, 0, 1, 0), many, "1100");
    add("two and others", aggregate_init(&four, 0, 1, 3, 0, 1, 1), "", "0111");
    add("others only", aggregate_init(&sixteen, 0, 1, 1, 1), "", "1111111111111111");
    add("null range", aggregate_init(&null_range, 0, 1, 1, 1), "", "");
    for (const row &r : rows) {
        EXPECT_EQ(r.message, r.expected_message) << r.what;
        EXPECT_EQ(bytes(r.pair), r.value) << r.what;
    }
}

TEST_F(CompositeBuiltinsTest, AggregateRangesIndicesAndWideElements)
{
    type_desc a8, t3;
    init_array_desc(&a8, 0, 7, 0, -1, &bit);
    init_array_desc(&t3, 0, 0, 2, 1, &time);
    uint64_t p = aggregate_init(&a8, 0, 0, 0);
    ASSERT_NE(vd_value(p), nullptr);
    EXPECT_EQ(bytes(p), "00000000");
    aggregate_range(&a8, vd_value(p), 6, 4, -1, 1);   // 6 downto 4
    aggregate_index(&a8, vd_value(p), 0, 1);
    EXPECT_EQ(bytes(p), "01110001");
    aggregate_index(&a8, vd_value(p), 8, 1);
    EXPECT_EQ(report_text(), "Index 8 is out of range 7 downto 0.");
    EXPECT_EQ(bytes(p), "01110001");

    // 8-byte elements travel as two words, low first.
    uint64_t q = aggregate_init(&t3, 0, 1, 2, 0x11111111u, 0x2u, 0x33333333u, 0x4u);
    const int64_t *t = (const int64_t *)vd_value(q);
    EXPECT_EQ(t[0], 0x211111111LL);
    EXPECT_EQ(t[1], 0x433333333LL);
    EXPECT_EQ(t[2], 0x433333333LL);
    EXPECT_EQ(take_messages(), "");

    // Unconstrained array elements: the element type comes from the first
    // value, now or, without positional values, from the next store.
    type_desc open, row2, grid;
    memset(&open, 0, sizeof open);
    open.kind = TD_ARRAY;
    open.element = &bit;
    init_array_desc(&row2, 0, 0, 1, 1, &bit);
    init_array_desc(&grid, 0, 1, 3, 1, &open);
    uint8_t r01[2] = {0, 1};
    uint64_t g = aggregate_init(&grid, 0, 1, 1, &row2, r01);
    EXPECT_EQ(vd_type(g)->size, 6);
    EXPECT_EQ(bytes(g), "010101");
    uint64_t h = aggregate_init(&grid, 0, 0, 0);
    EXPECT_EQ(vd_value(h), nullptr);
    uint64_t h2 = aggregate_range(&grid, nullptr, 1, 3, 1, &row2, r01);
    EXPECT_EQ(td_element(vd_type(h2)), &row2);
    EXPECT_EQ(bytes(h2), "010101");
    EXPECT_EQ(take_messages(), "");

    type_desc bare;
    memset(&bare, 0, sizeof bare);
    bare.kind = TD_ARRAY;
    aggregate_index(&bare, nullptr, 0, 1);
    EXPECT_EQ(report_text(), "Internal error in aggregate_index()");
}

TEST_F(CompositeBuiltinsTest, IndexingDescendingArrays)
{
    type_desc a8, w4;
    init_array_desc(&a8, 0, 7, 0, -1, &bit);
    init_array_desc(&w4, 0, 1, 4, 1, &integer);
    uint8_t v[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(func_index(&a8, v, 7), 1u);   // the first element in memory
    EXPECT_EQ(func_index(&a8, v, 0), 0u);
    EXPECT_EQ(func_index_lval(&a8, v, 0), v + 7);
    EXPECT_EQ(take_messages(), "");
    func_index(&a8, v, 8);
    EXPECT_EQ(report_text(), "Index 8 is out of range 7 downto 0.");
    // A failed index reads and writes nothing of the array's neighbours.
    *(uint8_t *)func_index_lval(&a8, v, -1) = 9;
    EXPECT_EQ(report_text(), "Index -1 is out of range 7 downto 0.");
    EXPECT_EQ(memcmp(v, "\1\0\0\0\0\0\0\0", 8), 0);
    type_desc null_range;
    init_array_desc(&null_range, 0, 1, 0, 1, &bit);
    EXPECT_EQ(func_index(&null_range, nullptr, 0), 0u);
    EXPECT_EQ(report_text(), "Indexing a null array.");

    int32_t w[4] = {10, 20, 30, 40};
    EXPECT_EQ(func_index(&w4, w, 3), 30u);
    uint64_t e = func_index_array(&w4, w, 4);
    EXPECT_EQ(vd_type(e), &integer);
    EXPECT_EQ(vd_value(e), &w[3]);
    type_desc t2;
    init_array_desc(&t2, 0, 0, 1, 1, &time);
    int64_t tv[2] = {5, 0x123456789LL};
    EXPECT_EQ((int64_t)func_index_64(&t2, tv, 1), 0x123456789LL);

    type_desc outer;
    init_array_desc(&outer, 0, 0, 1, 1, &w4);
    EXPECT_EQ(func_nth_index(&outer, 1), &outer);
    EXPECT_EQ(func_nth_index(&outer, 2), &w4);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(CompositeBuiltinsTest, RecordsDefaultsEqualityAndAggregates)
{
    type_desc a3, rec;
    init_array_desc(&a3, 0, 0, 2, 1, &small);
    type_desc byte = scalar(3, 9, 1, TD_ENUM, 1);
    init_record_desc(&rec, 0, 4, &byte, "b", &integer, "i", &time, "t", &a3, "a");
    const td_member *m = td_members(&rec);
    EXPECT_EQ(td_member_count(&rec), 4);
    EXPECT_EQ(m[0].offset, 0);
    EXPECT_EQ(m[1].offset, 4);
    EXPECT_EQ(m[2].offset, 8);
    EXPECT_EQ(m[3].offset, 16);
    EXPECT_EQ(rec.size, 28);
    EXPECT_STREQ(m[3].name, "a");

    struct value {
        uint8_t b, pad[3];
        int32_t i;
        int64_t t;
        int32_t a[3];
    };
    static_assert(sizeof(value) == 28);
    auto check_defaults = [&](const value *v, const char *what) {
        EXPECT_EQ(v->b, 3) << what;
        EXPECT_EQ(v->i, INT_MIN) << what;
        EXPECT_EQ(v->t, -7) << what;
        EXPECT_EQ(v->a[0], -5) << what;
        EXPECT_EQ(v->a[2], -5) << what;
    };
    check_defaults((const value *)tarok_allocate(&rec, 0), "allocated");
    void *cell = nullptr;
    value *d = (value *)alloc_and_init_record(&cell, &rec, nullptr);
    EXPECT_EQ(cell, d);
    check_defaults(d, "alloc_and_init_record");

    // Fields after the values take the value given last for their form.
    int32_t arr[3] = {1, 2, 3};
    type_desc a3v;
    init_array_desc(&a3v, 0, 0, 2, 1, &small);
    value *r = (value *)record_aggregate_init(&rec, 0, 2, 4u, 77u);
    EXPECT_EQ(r->b, 4);
    EXPECT_EQ(r->i, 77);
    EXPECT_EQ(r->t, -7);
    EXPECT_EQ(r->a[1], -5);
    value *r2 = (value *)record_aggregate_init(&rec, 1, 4, 5u, 6u, 8u, 0u, &a3v, arr);
    EXPECT_EQ(r2->t, 8);
    EXPECT_EQ(r2->a[2], 3);

    // Equality is over the whole stored record, byte by byte.
    value *c = (value *)copy_record(r2, &rec);
    EXPECT_EQ(record_equal(c, r2, &rec), 1);
    EXPECT_EQ(record_not_equal(c, r2, &rec), 0);
    c->pad[1] = 1;
    EXPECT_EQ(record_equal(c, r2, &rec), 0);
    EXPECT_EQ(mem_equal(c, r2, 1), 1);

    EXPECT_EQ(field_value_record(r2, &rec, 1), &r2->i);
    uint64_t fa = field_value_array(r2, &rec, 3);
    EXPECT_EQ(vd_type(fa), &a3);
    EXPECT_EQ(vd_value(fa), r2->a);
    EXPECT_EQ(take_messages(), "");
    EXPECT_EQ(field_value_record(nullptr, &rec, 1), nullptr);
    EXPECT_EQ(report_text(), "Using NULL pointer");
    field_value_array(nullptr, &rec, 3);
    EXPECT_EQ(report_text(), "Using NULL pointer");

    // Record elements of default arrays use the same initialiser.
    record_init_hook = record_init;
    type_desc ra;
    init_array_desc(&ra, 0, 0, 1, 1, &rec);
    value_desc vd;
    init_array(&vd, &ra);
    check_defaults((const value *)vd.value + 1, "array element");
    record_init_hook_default();

    int32_t out_i = 0;
    int64_t out_t = 0;
    uint8_t out_b = 0;
    int32_t out_a[3] = {};
    distr_record_aggregate(&rec, r2, &out_b, &out_i, &out_t, out_a);
    EXPECT_EQ(out_b, 5);
    EXPECT_EQ(out_i, 6);
    EXPECT_EQ(out_t, 8);
    EXPECT_EQ(out_a[1], 2);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(CompositeBuiltinsTest, AllocatorsAndCopies)
{
    int32_t *p = (int32_t *)tarok_allocate(&small, 1, 4u);
    EXPECT_EQ(*p, 4);
    EXPECT_EQ(*(int32_t *)tarok_allocate(&small, 0), -5);
    EXPECT_EQ(*(int64_t *)tarok_allocate_64(&time, 0, 0, 0), -7);
    EXPECT_EQ(*(int64_t *)tarok_allocate_64(&time, 1, 2, 1), 0x100000002LL);

    type_desc a3, outer;
    init_array_desc(&a3, 0, 0, 2, 1, &small);
    init_array_desc(&outer, 0, 1, 0, -1, &a3);
    int32_t v[6] = {1, 2, 3, 4, 5, 6};
    value_desc *obj = (value_desc *)tarok_allocate_array(&outer, nullptr, &outer, v);
    ASSERT_NE(obj->type, &outer);   // its own descriptors
    EXPECT_EQ(obj->type->size, 24);
    ASSERT_NE(td_element(obj->type), &a3);
    EXPECT_EQ(td_element(td_element(obj->type)), &small);
    EXPECT_EQ(memcmp(obj->value, v, 24), 0);
    value_desc *def = (value_desc *)tarok_allocate_array(&outer, nullptr, nullptr, nullptr);
    EXPECT_EQ(((int32_t *)def->value)[5], -5);

    uint64_t c = copy_array_desc(&outer, v);
    EXPECT_NE(vd_type(c), &outer);
    EXPECT_EQ(td_left(vd_type(c)), 1);
    EXPECT_NE(vd_value(c), (void *)v);
    EXPECT_EQ(memcmp(vd_value(c), v, 24), 0);
    value_desc dest = {nullptr, nullptr};
    init_array_from_val(&dest, &a3, v);
    EXPECT_EQ(memcmp(dest.value, v, 12), 0);

    type_desc other;
    init_array_desc(&other, 0, 10, 12, 1, &small);
    uint64_t cv = convert_array(&other, &a3, v);
    EXPECT_EQ(vd_type(cv), &other);
    EXPECT_EQ(vd_value(cv), (void *)v);
    EXPECT_EQ(take_messages(), "");
    convert_array(&outer, &a3, v);
    EXPECT_EQ(report_text(), "Array sizes don't match in type conversion");

    type_desc b4;
    init_array_desc(&b4, 0, 0, 3, 1, &bit);
    uint8_t x[4] = {0, 1, 1, 1}, y[4] = {0, 1, 1, 0};
    EXPECT_EQ(array_gt(&b4, x, &b4, y), 1);
    EXPECT_EQ(array_gt(&b4, y, &b4, x), 0);
    EXPECT_EQ(array_geq(&b4, x, &b4, x), 1);
    EXPECT_EQ(array_geq(&b4, y, &b4, x), 0);
    array_set(&b4, x, 1);
    EXPECT_EQ(memcmp(x, "\1\1\1\1", 4), 0);
    int64_t t2[2] = {};
    type_desc tt;
    init_array_desc(&tt, 0, 0, 1, 1, &time);
    array_set_64(&tt, t2, 9, 1);
    EXPECT_EQ(t2[1], 0x100000009LL);
    uint8_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    uint8_t src[4] = {3, 2, 1, 0};
    distr_array_aggregate(0, &b4, src, &s0, &s1, &s2, &s3);
    EXPECT_EQ(s0 * 1000 + s1 * 100 + s2 * 10 + s3, 3210);
    uint8_t one = 1;
    subelement_range(&b4, x, 2, 1, 1, &bit, &(one = 0));   // past the bound: kept
    EXPECT_EQ(x[2], 1);
    subelement_range(&b4, x, 2, 3, 1, &bit, &(one = 0));
    EXPECT_EQ(x[2], 0);
}

TEST_F(CompositeBuiltinsTest, StdLogicStrengthStripping)
{
    type_desc sl = scalar(0, 8, 1, TD_ENUM, 1), v9;
    init_array_desc(&v9, 0, 0, 8, 1, &sl);
    uint8_t all[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};   // U X 0 1 Z W L H -
    EXPECT_EQ(bytes(array_to_x01_1164(&v9, all)), "112311231");
    EXPECT_EQ(bytes(array_to_ux01_1164(&v9, all)), "012311231");
}

TEST_F(CompositeBuiltinsTest, RunTimeDescriptors)
{
    type_desc *s = gen_scalar_desc(0, 4, 0, 9, 1);
    EXPECT_EQ(s->size, 4);
    EXPECT_EQ(td_high(s), 9);
    type_desc *a = gen_array_desc(s, 3, 0, -1);
    EXPECT_EQ(a->kind, TD_ARRAY);
    EXPECT_EQ(a->size, 16);
    EXPECT_EQ(td_element(a), s);
    type_desc *p = gen_phy_desc(0, 4, 0, 1000, 1, 2, "fs", 1, "ps", 1000);
    EXPECT_EQ(p->kind, TD_PHYS);
    const td_unit *u = (const td_unit *)p->element;
    EXPECT_STREQ(u[1].name, "ps");
    EXPECT_EQ(u[1].value, 1000);
    EXPECT_EQ(u[2].name, nullptr);   // the list ends with a record with a null name
    type_desc *t = gen_time_desc(0, 8, 0, 0, 0xFFFFFFFFu, 0x7FFFFFFF, 1);
    EXPECT_EQ(t->kind, TD_TIME);
    EXPECT_EQ(t->right.i64, INT64_MAX);
}

class RegionTest : public CompositeBuiltinsTest {
protected:
    void SetUp() override
    {
        CompositeBuiltinsTest::SetUp();
        hier_reset();
        root_region = current_region = hier_new_root("/", nullptr);
        hier_push_region(root_region, 0);
        memset(units, 0, sizeof units);
        units[0].primary_name = (char *)"e";
        units[0].secondary_name = (char *)"a";
        units[1].primary_name = (char *)"ent";
        units[1].secondary_name = (char *)"arch";
        free(run_settings.generate_format);
        run_settings.generate_format = nullptr;
    }
    void TearDown() override
    {
        free(run_settings.generate_format);
        run_settings.generate_format = nullptr;
        hier_reset();
        current_region = root_region = nullptr;
        CompositeBuiltinsTest::TearDown();
    }
    hier_rec *arch(const char *name, du_rec *unit)
    {
        hier_rec *r = hier_new_architecture(name, unit);
        hier_push_region(r, 0);
        return r;
    }
    std::string path(const char *name, int mode, int explicit_depth = 0, int depth = 0)
    {
        uint64_t v = construct_instance_path(name, mode, explicit_depth, depth);
        const type_desc *td = vd_type(v);
        EXPECT_EQ(td->direction, 1);
        EXPECT_EQ(td_left(td), 1);
        return std::string((const char *)vd_value(v), (size_t)td_length(td));
    }
    du_rec units[2];
};

TEST_F(RegionTest, PathAndInstanceNames)
{
    arch("e", &units[0]);
    arch("u1", &units[1]);
    EXPECT_EQ(path("s", 0), "s");
    EXPECT_EQ(path("s", 1), ":e:u1:s");
    EXPECT_EQ(path("s", 2), ":e(a):u1@ent(arch):s");

    for_generate("g", 2, 1, 8, 33);
    EXPECT_STREQ(current_region->desc->name, "g__2");
    EXPECT_EQ(current_region->desc->line, 33u);
    EXPECT_EQ(elab_context.nesting, 1);
    ASSERT_GE(generate_data_area_count, 2);
    EXPECT_NE(generate_data_areas[1], nullptr);
    EXPECT_EQ(current_region->data, generate_data_areas[1]);
    // Without an explicit depth the walk starts at the architecture.
    EXPECT_EQ(path("s", 1), ":e:u1:s");
    EXPECT_EQ(path("s", 1, 1, 0), ":e:u1:g(2):s");
    EXPECT_EQ(path("s", 2, 1, 0), ":e(a):u1@ent(arch):g(2):s");
    EXPECT_EQ(path("\\x y\\", 1, 1, 0), ":e:u1:g(2):\\x y\\");
    block_close();
    EXPECT_EQ(elab_context.nesting, 0);
    EXPECT_STREQ(current_region->desc->name, "u1");

    hier_desc bd;
    hier_desc_init(&bd, accBlock, accBlock, "b", nullptr);
    int enclosing_area = 0;
    current_region->data = &enclosing_area;
    block_open(&bd);
    EXPECT_EQ(hier_node_kind(current_region), accBlock);
    // The block's processes take the enclosing region's area as their
    // static link.
    EXPECT_EQ(current_region->data, &enclosing_area);
    EXPECT_EQ(path("s", 1, 1, 0), ":e:u1:b:s");
    EXPECT_EQ(path("s", 1, 1, 1), ":e:u1:s");
    block_close();

    // The if-generate finds its configuration in the enclosing table.
    int config;
    Post_component_configuration("ig", &config);
    hier_desc gd;
    hier_desc_init(&gd, accGenerate, accGenerate, "ig", nullptr);
    EXPECT_EQ(if_generate(&gd, 1, 0), &config);
    EXPECT_EQ(generate_data_areas[1], nullptr);
    // Without an area of its own the generate keeps the enclosing one.
    EXPECT_EQ(current_region->data, &enclosing_area);
    block_close();
    EXPECT_EQ(take_messages(), "");
}

TEST_F(RegionTest, PathThroughFiveHundredLevelsComesOutWhole)
{
    arch("e", &units[0]);
    std::string expected = ":e";
    std::vector<std::string> names(500);   // the regions keep the texts
    for (int i = 0; i < 500; i++) {
        names[i] = "u" + std::to_string(i);
        arch(names[i].c_str(), &units[1]);
        expected += ":" + names[i];
    }
    expected += ":sig";
    EXPECT_EQ(path("sig", 1), expected);
}

TEST_F(RegionTest, GenerateFormatIsCheckedBeforeUse)
{
    arch("e", &units[0]);
    struct row {
        const char *format;
        const char *name;
        int message;
    } rows[] = {
        {nullptr, "g__7", 0},
        {"%s_%d", "g_7", 0},
        {"%s%%%d", "g%7", 0},
        {"%d%s", "g__7", 1},
        {"%s%s%n", "g__7", 1},
        {"%s", "g__7", 1},
        {"%s_%ld", "g__7", 1},
        {"x%s%d%", "g__7", 1},
    };
    std::string too_long = "%s" + std::string(300, 'x') + "%d";
    for (const row &r : rows) {
        free(run_settings.generate_format);
        run_settings.generate_format = r.format ? strdup(r.format) : nullptr;
        testing::internal::CaptureStderr();
        for_generate("g", 7, 1, 0, 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(current_region->desc->name, r.name) << (r.format ? r.format : "default");
        EXPECT_EQ(err, r.message ? "Invalid GenerateFormat in sorvan.ini - using %s__%d\n" : "")
            << (r.format ? r.format : "default");
        block_close();
    }
    free(run_settings.generate_format);
    run_settings.generate_format = strdup(too_long.c_str());
    testing::internal::CaptureStderr();
    for_generate("g", 7, 1, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid GenerateFormat in sorvan.ini - using %s__%d\n");
    EXPECT_STREQ(current_region->desc->name, "g__7");
    block_close();
}

} // namespace
