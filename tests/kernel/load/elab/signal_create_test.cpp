// Signal creation at elaboration: the records create_signal makes, their
// hierarchy nodes and flags, and a created signal running in the kernel.
#include "kernel/core/core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "kit/design_kit.h"
#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/triggers.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "shared/base/pools.h"

namespace {

class SignalCreateTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        signal_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        hier_reset();
        root_region = hier_new_root("", nullptr);
        current_region = root_region;
        top = hier_new_architecture("top", nullptr);
        hier_push_region(top, 0);
        load_failed = 0;
        elab_error = 0;
        driver_create_hooks.check_multiple_drivers = check_multiple_drivers;
    }
    void TearDown() override
    {
        driver_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        loading_flag = 0;
        hier_reset();
        kit_reset();
        CoreTest::TearDown();
    }

    hier_desc *signal_desc(const char *name)
    {
        hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
        memset(d, 0, sizeof *d);
        hier_desc_init(d, accSignal, 0, name, nullptr);
        return d;
    }

    // Enters the region of an instance under top.
    hier_rec *enter_instance(const char *name)
    {
        hier_rec *r = hier_new_architecture(name, nullptr);
        hier_push_region(r, 0);
        return r;
    }

    hier_rec *top = nullptr;
};

// Array types of the tests: bit_vector(left dir right), and the
// unconstrained bit_vector.
type_desc *bit_vector(int32_t left, int32_t right)
{
    type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
    memset(t, 0, sizeof *t);
    t->kind = TD_ARRAY;
    t->direction = left > right ? -1 : 1;
    t->left.w.lo = left;
    t->right.w.lo = right;
    t->high.w.lo = left > right ? left : right;
    t->low.w.lo = left > right ? right : left;
    t->element = (void *)kit_bit_type();
    t->size = t->high.w.lo - t->low.w.lo + 1;
    return t;
}
type_desc *bit_vector_unconstrained()
{
    type_desc *t = bit_vector(0, 0);
    t->direction = 0;
    t->size = 0;
    return t;
}
std::string bits_of(const signal_rec *s)
{
    std::string out;
    for (int32_t i = 0; i < s->type->size; i++)
        out += (char)('0' + ((const uint8_t *)s->value)[i]);
    return out;
}

// Runs create_signal as elaboration does: under a guard, with a Fatal
// report ending the work.
struct create_call {
    hier_desc *desc;
    signal_value_record *value;
    type_desc *type;
    int mode;
    uint32_t flags;
    signal_rec *result;
};
int create_body(void *argument)
{
    create_call *c = (create_call *)argument;
    c->result = create_signal(c->desc, c->value, c->type, c->mode, c->flags);
    return 0;
}
int guarded_create(create_call *c)
{
    loading_flag = 1;
    int status = fail_guard_try(create_body, c);
    loading_flag = 0;
    return status;
}

// The record keeps the flags masked with 0xbd; FLAG_BRF_1164 stays only
// with FLAG_USE_BRF.
TEST(SignalFlags, KeptBits)
{
    const struct {
        uint32_t given;
        uint16_t kept;
    } rows[] = {
        {FLAG_IS_ATOMIC, FLAG_IS_ATOMIC},
        {FLAG_BRF_1164, 0},
        {(uint32_t)FLAG_BRF_1164 | FLAG_USE_BRF, FLAG_BRF_1164},
        {FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE,
         FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE},
        {FLAG_IS_REGISTER | FLAG_IS_GUARDED_BUS, FLAG_IS_REGISTER | FLAG_IS_GUARDED_BUS},
        {FLAG_DONT_COLLAPSE, 0},
        {FLAG_HIDDEN_SIGNAL, 0},
        {0xffffffffu, 0xbf},
        {0xffffffffu & ~(uint32_t)FLAG_USE_BRF, 0xbd},
    };
    for (const auto &r : rows)
        EXPECT_EQ(signal_kept_flags(r.given), r.kept) << std::hex << r.given;
}

// An internal scalar: fresh buffers holding the initial value, the never
// time, the general update action, and a node linked under the region.
TEST_F(SignalCreateTest, InternalScalarGetsRecordAndNode)
{
    uint8_t initial = STD_1;
    signal_value_record v = {nullptr, &initial};
    signal_rec *s = create_signal(signal_desc("clk"), &v, (type_desc *)kit_std_logic_type(), 0,
                                  (uint32_t)FLAG_USES_LAST_EVENT | FLAG_DONT_COLLAPSE);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->port_mode, 0);
    EXPECT_EQ(s->flags, FLAG_USES_LAST_EVENT);
    EXPECT_EQ(s->type, kit_std_logic_type());
    EXPECT_NE(s->value, (void *)&initial);
    for (void *b : {s->value, s->driving_value, s->last_value})
        EXPECT_EQ(*(uint8_t *)b, STD_1);
    EXPECT_NE(s->value, s->driving_value);
    EXPECT_NE(s->value, s->last_value);
    EXPECT_EQ(s->update_action, action_address(ACT_qvksGEN_SIGNAL));
    EXPECT_EQ(s->event_chain, automata->trigger_sentinel);
    EXPECT_EQ(t64(s->last_event.time), t64(SIGNAL_NEVER_TIME));
    EXPECT_EQ(t64(s->last_active.time), t64(SIGNAL_NEVER_TIME));
    EXPECT_EQ(s->resolution_function, nullptr);
    hier_rec *node = (hier_rec *)s->hier_node;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(hier_parent(node), top);
    EXPECT_EQ(hier_first_child(top), node);
    EXPECT_EQ(hier_signal_of(node), s);
    EXPECT_STREQ(hier_full_path(node, "/", 0), "/top/clk");
    EXPECT_EQ(signal_create_state.signal_count, 1u);
}

// Without a value record the signal starts at zeros; an integer keeps its
// four bytes.
TEST_F(SignalCreateTest, IntegerAndNoInitialValue)
{
    int32_t initial = -77;
    signal_value_record v = {nullptr, &initial};
    signal_rec *i = create_signal(signal_desc("n"), &v, (type_desc *)kit_integer_type(), 0, 0);
    signal_rec *z = create_signal(signal_desc("z"), nullptr, (type_desc *)kit_integer_type(), 0, 0);
    int32_t got;
    memcpy(&got, i->driving_value, 4);
    EXPECT_EQ(got, -77);
    memcpy(&got, z->value, 4);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(signal_create_state.signal_count, 2u);
}

// A value record off a word boundary in a unit's constant area is read
// as it lies.
TEST_F(SignalCreateTest, ValueRecordOffAWordBoundary)
{
    int32_t initial = 1234;
    signal_value_record rec = {nullptr, &initial};
    alignas(4) uint8_t area[12] = {};
    memcpy(area + 2, &rec, sizeof rec);
    signal_rec *s = create_signal(signal_desc("odd"), (signal_value_record *)(void *)(area + 2),
                                  (type_desc *)kit_integer_type(), 0, 0);
    ASSERT_NE(s, nullptr);
    int32_t got;
    memcpy(&got, s->value, 4);
    EXPECT_EQ(got, 1234);
}

// With FLAG_USE_BRF the type's resolution function resolves the signal,
// and with FLAG_BRF_1164 it is remembered as the 1164 function.
TEST_F(SignalCreateTest, ResolutionFromTheType)
{
    static type_desc resolved = *kit_std_logic_type();
    resolved.resolution = 0x1234;
    signal_rec *plain = create_signal(signal_desc("a"), nullptr, &resolved, 0, 0);
    signal_rec *brf = create_signal(signal_desc("b"), nullptr, &resolved, 0, FLAG_USE_BRF);
    EXPECT_EQ(plain->resolution_function, nullptr);
    EXPECT_EQ(brf->resolution_function, (void *)0x1234);
    EXPECT_EQ(signal_create_state.brf_1164, nullptr);
    signal_rec *s1164 = create_signal(signal_desc("c"), nullptr, &resolved, 0,
                                      FLAG_USE_BRF | (uint32_t)FLAG_BRF_1164);
    EXPECT_EQ(s1164->flags, FLAG_BRF_1164);
    EXPECT_EQ(signal_create_state.brf_1164, (void *)0x1234);
}

// A hidden internal signal is not a child of its region: its node goes to
// the end-of-elaboration list with the region as parent.
std::vector<hier_rec *> pushed;
void record_push(hier_rec *node) { pushed.push_back(node); }

TEST_F(SignalCreateTest, HiddenSignalGoesToTheEndOfElaborationList)
{
    pushed.clear();
    signal_create_hooks.elab_signal_list_push = record_push;
    signal_rec *s = create_signal(signal_desc("h"), nullptr, (type_desc *)kit_bit_type(), 0,
                                  FLAG_HIDDEN_SIGNAL);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0], s->hier_node);
    EXPECT_EQ(hier_parent(pushed[0]), top);
    EXPECT_EQ(hier_first_child(top), nullptr);
}

// A created signal runs: a driver changes it at 5 ns and a watcher sees
// the event.
void drive_one(void *driver) { tarok_drive_char((driver_rec *)driver, STD_1, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, CreatedSignalRunsWithADriver)
{
    uint8_t initial = STD_0;
    signal_value_record v = {nullptr, &initial};
    signal_rec *s = create_signal(signal_desc("q"), &v, (type_desc *)kit_std_logic_type(), 0, 0);
    driver_rec *d = new_signal_driver(s, s->type, s->driving_value, nullptr);
    std::vector<kit_event> *events = kit_watch(s);
    kit_at(5, drive_one, d);
    mark_signal_net(s);
    choose_signal_update_action(s);
    kit_finish();
    EXPECT_EQ(kit_run_until(10), 0u);
    std::vector<std::pair<int64_t, std::string>> want = {{5, "1"}};
    EXPECT_EQ(kit_times(*events), want);
}

// ------------------------------------------------------ layouts

TEST_F(SignalCreateTest, EqualDescriptorsShareOneSignalCopy)
{
    type_desc *a = bit_vector(7, 0), *b = bit_vector(7, 0), *c = bit_vector(0, 7);
    const type_desc *ia = find_signal_td(a);
    EXPECT_EQ(find_signal_td(b), ia);
    EXPECT_NE(find_signal_td(c), ia);
    EXPECT_EQ(ia->kind, TD_ARRAY);
    EXPECT_EQ(ia->size, 32);
    EXPECT_EQ(td_element(ia)->kind, TD_SCALAR);
    EXPECT_EQ(td_element(ia)->size, 4);
    EXPECT_EQ(signal_td_bucket_length(13), 2);
    // A resolution function tells descriptors apart.
    type_desc *r = bit_vector(7, 0);
    r->resolution = 5;
    EXPECT_NE(find_signal_td(r), ia);
}

TEST_F(SignalCreateTest, BucketsByKindAndLength)
{
    static type_desc real = {TD_FLOAT, 1, 8, {}, {}, {}, {}, 0, nullptr};
    static type_desc phys = {TD_PHYS, 1, 8, {}, {}, {}, {}, 0, nullptr};
    static td_member members[1] = {{"f", 0, (type_desc *)kit_integer_type()}};
    static type_desc rec = {TD_RECORD, 0, 4, {}, {}, {}, {}, 0, members};
    rec.right.w.lo = 1;
    type_desc *null_range = bit_vector(0, 7);
    null_range->size = 0;
    const struct {
        const type_desc *type;
        int bucket;
    } rows[] = {
        {kit_std_logic_type(), 2}, {kit_integer_type(), 3}, {&real, 4}, {&phys, 0},
        {&rec, 1},                 {null_range, 5},  {bit_vector(7, 0), 13},
        {bit_vector(98, 0), 104},  {bit_vector(99, 0), 106}, {bit_vector(0, 149), 106},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(signal_td_bucket(r.type), r.bucket) << r.type->kind;
        find_signal_td(r.type);
    }
    // Arrays of 100 elements or more share the last bucket, each its copy.
    EXPECT_EQ(signal_td_bucket_length(106), 2);
    const type_desc *ir = find_signal_td(&rec);
    EXPECT_EQ(ir->size, 4);
    EXPECT_EQ(td_members(ir)[0].type->kind, TD_SCALAR);
}

// ------------------------------------------------------ composites

TEST_F(SignalCreateTest, ArraySignalsAtomicOrSplit)
{
    uint8_t init[8] = {0, 1, 0, 1, 1, 1, 0, 0};
    signal_value_record v = {nullptr, init};
    signal_rec *split = create_signal(signal_desc("s"), &v, bit_vector(7, 0), 0, 0);
    ASSERT_NE(split->elements, nullptr);
    EXPECT_EQ(signal_create_state.signal_count, 8u);
    for (int i = 0; i < 8; i++) {
        signal_rec *e = split->elements[i];
        EXPECT_EQ(e->value, (uint8_t *)split->value + i) << i;
        EXPECT_EQ(e->last_value, (uint8_t *)split->last_value + i) << i;
        EXPECT_EQ(*(uint8_t *)e->driving_value, init[i]) << i;
        EXPECT_EQ(e->hier_node, split->hier_node) << i;
        EXPECT_EQ(e->parent, nullptr) << i;
    }
    EXPECT_EQ(find_child_signal(split, split->elements[5]), 20);
    signal_rec *atomic = create_signal(signal_desc("a"), &v, bit_vector(7, 0), 0, FLAG_IS_ATOMIC);
    EXPECT_EQ(atomic->elements, nullptr);
    EXPECT_TRUE(atomic->flags & FLAG_IS_ATOMIC);
    EXPECT_EQ(bits_of(atomic), "01011100");
    signal_create_state.noatomic = 1;
    signal_rec *no = create_signal(signal_desc("n"), &v, bit_vector(7, 0), 0, FLAG_IS_ATOMIC);
    EXPECT_NE(no->elements, nullptr);
    EXPECT_FALSE(no->flags & FLAG_IS_ATOMIC);
    // Not an element of no: the report and 0.
    EXPECT_EQ(find_child_signal(no, split->elements[0]), 0);
    EXPECT_EQ(take_messages(), "find_child_signal:  Could not find kid\n");
}

// A resolved composite taken with FLAG_USE_BRF is the parent of its
// elements; a driver on the first element drives the composite too.
TEST_F(SignalCreateTest, ResolvedCompositeParentsItsElements)
{
    type_desc *t = bit_vector(0, 1);
    t->resolution = 0x99;
    signal_rec *s = create_signal(signal_desc("r"), nullptr, t, 0, FLAG_USE_BRF);
    EXPECT_EQ(s->flags & FLAG_RESOLVED_COMPOSITE, FLAG_RESOLVED_COMPOSITE);
    EXPECT_EQ(s->resolution_function, (void *)0x99);
    ASSERT_NE(s->elements, nullptr);
    EXPECT_EQ(s->elements[1]->parent, s);
    EXPECT_TRUE(s->elements[1]->flags & FLAG_ELEMENT_OF_PARENT);
    EXPECT_EQ(s->elements[1]->resolution_function, nullptr);
    driver_rec *cells[2] = {nullptr, nullptr};
    create_element_drivers(cells, s->image_type, s->elements, t, nullptr);
    EXPECT_EQ(signal_driver_count(s), 1);
    EXPECT_EQ(signal_driver_count(s->elements[0]), 1);
    // The check sees the resolved parent: no report.
    create_element_drivers(cells, s->image_type, s->elements, t, nullptr);
    driver_rec *more[2] = {nullptr, nullptr};
    create_element_drivers(more, s->image_type, s->elements, t, nullptr);
    EXPECT_EQ(load_failed, 0);
    EXPECT_EQ(signal_driver_count(s), 2);
    // The resolution of a resolved element type takes no part.
    static type_desc resolved_bit = *kit_bit_type();
    resolved_bit.resolution = 0x77;
    type_desc *tr = bit_vector(0, 1);
    tr->element = &resolved_bit;
    tr->resolution = 0x99;
    signal_rec *sr = create_signal(signal_desc("rr"), nullptr, tr, 0, FLAG_USE_BRF | (uint32_t)FLAG_BRF_1164);
    EXPECT_EQ(sr->resolution_function, (void *)0x99);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(sr->elements[i]->resolution_function, nullptr) << i;
        EXPECT_FALSE(sr->elements[i]->flags & FLAG_BRF_1164) << i;
    }
    // Kept whole and split later, with a driver: the same records, and the
    // driver becomes a composite driver over element drivers.
    signal_rec *sa = create_signal(signal_desc("ra"), nullptr, t, 0, FLAG_USE_BRF | FLAG_IS_ATOMIC);
    EXPECT_EQ(sa->elements, nullptr);
    driver_rec *whole = nullptr;
    create_atomic_driver(&whole, sa, t, nullptr, 1);
    granulate(sa);
    EXPECT_EQ(sa->flags & FLAG_RESOLVED_COMPOSITE, FLAG_RESOLVED_COMPOSITE);
    ASSERT_NE(sa->elements, nullptr);
    EXPECT_EQ(sa->elements[1]->parent, sa);
    ASSERT_EQ(signal_driver_count(sa), 1);
    EXPECT_EQ(whole->element_drivers[1]->driving_value,
              (uint8_t *)((driver_rec *)sa->drivers)->driving_value + 1);
    EXPECT_EQ(load_failed, 0);
}

// Driving one element of an atomic array from a process granulates it:
// the element signals sit over the signal's value, the others keep their
// values, and the whole driver becomes element drivers.
TEST_F(SignalCreateTest, GranulateSplitsAtomicArrayAndItsDrivers)
{
    uint8_t init[4] = {1, 0, 1, 1};
    signal_value_record v = {nullptr, init};
    signal_rec *s = create_signal(signal_desc("g"), &v, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    process_rec *p = new_process("p", [](void *) {}, nullptr, 0);
    QvProcState state = {};
    state.process = p;
    QvProcState *saved = proc_desc;
    proc_desc = &state;
    driver_rec *whole = nullptr;
    create_atomic_driver(&whole, s, s->type, init, 1);
    proc_desc = saved;
    granulate(s);
    EXPECT_FALSE(s->flags & FLAG_IS_ATOMIC);
    ASSERT_NE(s->elements, nullptr);
    EXPECT_EQ(s->drivers, nullptr);
    ASSERT_NE(whole->element_drivers, nullptr);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(*(uint8_t *)s->elements[i]->value, init[i]) << i;
        EXPECT_EQ(signal_driver_count(s->elements[i]), 1) << i;
        EXPECT_EQ(whole->element_drivers[i]->owner, p) << i;
    }
    // A second call leaves the split signal alone.
    signal_rec **table = s->elements;
    granulate(s);
    EXPECT_EQ(s->elements, table);
}

// Elements made when a signal kept whole is split take the resolution
// that elements made at creation would have had: two sources on one
// element of a std_logic vector are resolved, not refused.
TEST_F(SignalCreateTest, GranulatedElementsKeepTheirResolution)
{
    static type_desc sl = *kit_std_logic_type();
    sl.resolution = 0x1234;
    static type_desc v = *kit_std_logic_vector(4);
    v.element = &sl;
    const struct {
        const char *name;
        uint32_t flags;
        void *resolution;
        uint16_t element_flags;
    } cases[] = {
        {"brf_1164", FLAG_USE_BRF | (uint32_t)FLAG_BRF_1164, (void *)0x1234, FLAG_BRF_1164},
        {"brf", FLAG_USE_BRF, (void *)0x1234, 0},
        {"none", 0, nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        signal_rec *made_split = create_signal(signal_desc("s"), nullptr, &v, 0, c.flags);
        signal_rec *kept = create_signal(signal_desc("k"), nullptr, &v, 0, c.flags | FLAG_IS_ATOMIC);
        granulate(kept);
        ASSERT_NE(kept->elements, nullptr);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(made_split->elements[i]->resolution_function, c.resolution) << i;
            EXPECT_EQ(kept->elements[i]->resolution_function, c.resolution) << i;
            EXPECT_EQ(kept->elements[i]->flags & 0xff, c.element_flags) << i;
        }
        if (c.resolution) {
            driver_rec *d1 = nullptr, *d2 = nullptr;
            new_signal_driver(&d1, kept->elements[2], &sl, nullptr, nullptr, 1);
            tarok_create_scalar_driver(&d2, kept->elements[2], &sl, 0);
            EXPECT_EQ(signal_driver_count(kept->elements[2]), 2);
            EXPECT_EQ(load_failed, 0);
        }
    }
}

// A signal logged as a whole gives its new elements to the log when it is
// split; while the log's side is missing, that fails visibly.
signal_rec *logged_split;
void note_logged(signal_rec *s) { logged_split = s; }

TEST_F(SignalCreateTest, GranulatingALoggedSignalTellsTheLog)
{
    signal_rec *s[2];
    for (signal_rec *&x : s) {
        x = create_signal(signal_desc("l"), nullptr, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
        get_trigger_of_kind(&x->event_chain, ACT_qvktATOMIC_ARCHIVE, ARCHIVE_TRIGGER_SIZE);
    }
    static signal_rec *first;
    first = s[0];
    loading_flag = 1;
    EXPECT_EQ(fail_guard_try([](void *) { granulate(first); return 0; }, nullptr), FAIL_FATAL);
    loading_flag = 0;
    EXPECT_NE(take_messages().find("log_add_signal"), std::string::npos);
    logged_split = nullptr;
    signal_create_hooks.log_add_signal = note_logged;
    granulate(s[1]);
    EXPECT_EQ(logged_split, s[1]);
    EXPECT_NE(s[1]->elements, nullptr);
    // A signal that is not logged does not ask.
    logged_split = nullptr;
    granulate(create_signal(signal_desc("n"), nullptr, bit_vector(0, 3), 0, FLAG_IS_ATOMIC));
    EXPECT_EQ(logged_split, nullptr);
}

// A process waiting on the whole signal still wakes when one element of
// the split signal changes; the other elements keep their values.
void set_to_one(void *driver) { tarok_drive_char((driver_rec *)driver, 1, 0, 0, 0, 0, 0); }

// Types of the nested cases: an array 0 to n-1 of an element type, and a
// record of a std_logic and an integer, with three bytes between them in
// the value.
type_desc *array_of(const type_desc *element, int32_t n)
{
    type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
    memset(t, 0, sizeof *t);
    t->kind = TD_ARRAY;
    t->direction = 1;
    t->right.w.lo = n - 1;
    t->high.w.lo = n - 1;
    t->element = (void *)element;
    t->size = n * element->size;
    return t;
}
type_desc *logic_and_integer()
{
    td_member *m = (td_member *)ui_alloc(2 * sizeof(td_member));
    m[0] = {"b", 0, (type_desc *)kit_std_logic_type()};
    m[1] = {"i", 4, (type_desc *)kit_integer_type()};
    type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
    memset(t, 0, sizeof *t);
    t->kind = TD_RECORD;
    t->right.w.lo = 2;
    t->element = m;
    t->size = 8;
    return t;
}

// What the element signals of s hold, leaf after leaf.
std::vector<uint8_t> element_bytes(const signal_rec *s)
{
    std::vector<uint8_t> out;
    for (int i = 0; i < s->image_type->size / 4; i++) {
        const signal_rec *e = s->elements[i];
        out.insert(out.end(), (const uint8_t *)e->value, (const uint8_t *)e->value + e->type->size);
    }
    return out;
}

struct nested_run {
    signal_rec *signal;
    driver_rec *driver;
    const uint8_t *whole, *parts, *last;   // composite values, and the last leaf's value
    std::vector<std::vector<uint8_t>> seen;
};

// An atomic driver on a signal whose elements nest (an array of arrays,
// an array of records) has one element driver per scalar element, not per
// outer element: the whole value reaches every element from its own place
// in the value (over the gaps of a record), and so do an element-wise
// assignment and an assignment of one element through its own driver.
TEST_F(SignalCreateTest, AtomicDriverOverNestedElementsDrivesEveryLeaf)
{
    static const uint8_t grid_whole[6] = {STD_1, STD_0, STD_Z, STD_H, STD_L, STD_X};
    static const uint8_t grid_parts[6] = {STD_0, STD_1, STD_W, STD_0, STD_1, STD_Z};
    static const uint8_t grid_last[1] = {STD_H};
    // Two records: b at 0, i at 4; the bytes between them are gaps.
    static const uint8_t rec_whole[16] = {STD_1, 0x55, 0x55, 0x55, 7, 0, 0, 0,
                                          STD_Z, 0x55, 0x55, 0x55, 0x10, 0x20, 0x30, 0x40};
    static const uint8_t rec_parts[16] = {STD_0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                          STD_H, 0, 0, 0, 9, 0, 0, 0};
    static const uint8_t rec_last[4] = {1, 2, 3, 4};
    const struct {
        const char *what;
        type_desc *(*type)();
        int leaves;
        const uint8_t *whole, *parts, *last;
        std::vector<uint8_t> want_whole, want_parts, want_last;
    } cases[] = {
        {"2 x 3 std_logic", [] { return array_of(kit_std_logic_vector(3), 2); }, 6, grid_whole, grid_parts, grid_last,
         {STD_1, STD_0, STD_Z, STD_H, STD_L, STD_X},
         {STD_0, STD_1, STD_W, STD_0, STD_1, STD_Z},
         {STD_0, STD_1, STD_W, STD_0, STD_1, STD_H}},
        {"array of two records", [] { return array_of(logic_and_integer(), 2); }, 4, rec_whole, rec_parts, rec_last,
         {STD_1, 7, 0, 0, 0, STD_Z, 0x10, 0x20, 0x30, 0x40},
         {STD_0, 0xFF, 0xFF, 0xFF, 0xFF, STD_H, 9, 0, 0, 0},
         {STD_0, 0xFF, 0xFF, 0xFF, 0xFF, STD_H, 1, 2, 3, 4}},
    };
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) {
            // Each case runs from time 0 in a fresh kernel.
            TearDown();
            SetUp();
        }
        first = false;
        type_desc *type = c.type();
        signal_rec *s = create_signal(signal_desc("n"), nullptr, type, 0, 0);
        ASSERT_NE(s->elements, nullptr);
        ASSERT_EQ(s->image_type->size / 4, c.leaves);
        driver_rec *d = nullptr;
        create_atomic_driver(&d, s, type, nullptr, 1);
        ASSERT_NE(d->element_drivers, nullptr);
        EXPECT_EQ(s->drivers, nullptr);
        for (int i = 0; i < c.leaves; i++) {
            ASSERT_NE(d->element_drivers[i], nullptr) << i;
            EXPECT_EQ(d->element_drivers[i]->signal, s->elements[i]) << i;
            EXPECT_EQ(signal_driver_count(s->elements[i]), 1) << i;
            choose_signal_update_action(s->elements[i]);
        }
        static nested_run run;
        run = {s, d, c.whole, c.parts, c.last, {}};
        kit_at(1, [](void *) { drive_atomic_signal(run.driver, run.signal->type, run.whole); }, nullptr);
        kit_at(2, [](void *) {
            run.seen.push_back(element_bytes(run.signal));
            driver_rec *d = run.driver;
            tarok_drive_array(d->element_image, d->element_drivers, run.signal->type, run.parts, 1, 0,
                              DRIVE_TRANSPORT, 0, 0, 0);
        }, nullptr);
        kit_at(4, [](void *) {
            run.seen.push_back(element_bytes(run.signal));
            driver_rec *d = run.driver;
            drive_sized_value(d->element_drivers[run.signal->image_type->size / 4 - 1], run.last, 0,
                              DRIVE_INERTIAL, 0);
        }, nullptr);
        kit_at(6, [](void *) { run.seen.push_back(element_bytes(run.signal)); }, nullptr);
        kit_finish();
        EXPECT_EQ(kit_run_until(7), 0u);
        ASSERT_EQ(run.seen.size(), 3u);
        EXPECT_EQ(run.seen[0], c.want_whole);
        EXPECT_EQ(run.seen[1], c.want_parts);
        EXPECT_EQ(run.seen[2], c.want_last);
        EXPECT_EQ(load_failed, 0);
    }
}

TEST_F(SignalCreateTest, GranulatedSignalStillWakesItsReaders)
{
    uint8_t init[4] = {0, 0, 1, 0};
    signal_value_record v = {nullptr, init};
    signal_rec *s = create_signal(signal_desc("w"), &v, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    std::vector<kit_event> *events = kit_watch(s);
    granulate(s);
    driver_rec *d = nullptr;
    new_signal_driver(&d, s->elements[1], s->elements[1]->type, nullptr, nullptr, 1);
    kit_at(2, set_to_one, d);
    for (int i = 0; i < 4; i++) {
        mark_signal_net(s->elements[i]);
        choose_signal_update_action(s->elements[i]);
    }
    kit_finish();
    EXPECT_EQ(kit_run_until(5), 0u);
    std::vector<std::pair<int64_t, std::string>> want = {{2, "0110"}};
    EXPECT_EQ(kit_times(*events), want);
}

// A transaction on one element of a split signal that changes no value
// still reaches what watches the whole signal's transactions: a process
// waiting on its activity and its 'TRANSACTION signal.
void keep_zero(void *driver) { tarok_drive_char((driver_rec *)driver, 0, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, GranulatedSignalKeepsItsTransactionWatchers)
{
    uint8_t init[4] = {0, 0, 1, 0};
    signal_value_record v = {nullptr, init};
    signal_rec *s = create_signal(signal_desc("w"), &v, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    signal_rec *transaction =
        create_signal(signal_desc("t"), nullptr, (type_desc *)kit_bit_type(), 0, 0);
    std::vector<kit_event> *active = kit_watch(s, 1);
    create_transaction_signal(transaction, &s, nullptr);
    std::vector<kit_event> *toggles = kit_watch(transaction);
    std::vector<kit_event> *events = kit_watch(s);
    granulate(s);
    driver_rec *d = nullptr;
    new_signal_driver(&d, s->elements[1], s->elements[1]->type, nullptr, nullptr, 1);
    kit_at(2, keep_zero, d);
    kit_at(4, set_to_one, d);
    for (signal_rec *x : {s->elements[0], s->elements[1], s->elements[2], s->elements[3], transaction}) {
        mark_signal_net(x);
        choose_signal_update_action(x);
    }
    kit_finish();
    EXPECT_EQ(kit_run_until(5), 0u);
    const std::vector<std::pair<int64_t, std::string>> both = {{2, "0010"}, {4, "0110"}};
    EXPECT_EQ(kit_times(*active), both);
    EXPECT_EQ(kit_times(*toggles), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}, {4, "0"}}));
    EXPECT_EQ(kit_times(*events), (std::vector<std::pair<int64_t, std::string>>{{4, "0110"}}));
}

// ------------------------------------------------------ ports

// Collapsing as a table: which ports share the actual's record.
TEST_F(SignalCreateTest, PortCollapsing)
{
    type_desc *sl = (type_desc *)kit_std_logic_type();
    static type_desc resolved_sl = *kit_std_logic_type();
    resolved_sl.resolution = 0x1164;
    const struct {
        const char *name;
        type_desc *actual_type;
        uint32_t actual_flags;
        type_desc *formal_type;
        int mode;
        uint32_t formal_flags;
        int nocollapse;
        int conversion;
        bool shares;
    } rows[] = {
        {"in scalar", sl, 0, sl, PORT_IN, 0, 0, 0, true},
        {"in -nocollapse", sl, 0, sl, PORT_IN, 0, 1, 0, false},
        {"in dont collapse", sl, 0, sl, PORT_IN, FLAG_DONT_COLLAPSE, 0, 0, false},
        {"in conversion", sl, 0, sl, PORT_IN, 0, 0, 1, false},
        {"out 1164 both", &resolved_sl, FLAG_USE_BRF | FLAG_BRF_1164, &resolved_sl, PORT_OUT,
         FLAG_USE_BRF | FLAG_BRF_1164, 0, 0, true},
        {"out unresolved onto 1164", &resolved_sl, FLAG_USE_BRF | FLAG_BRF_1164, sl, PORT_OUT, 0, 0,
         0, true},
        {"out resolved onto unresolved", sl, 0, &resolved_sl, PORT_OUT, FLAG_USE_BRF, 0, 0, false},
        {"inout unresolved both", sl, 0, sl, PORT_INOUT, 0, 0, 0, true},
        {"in atomic array", bit_vector(7, 0), FLAG_IS_ATOMIC, bit_vector(7, 0), PORT_IN,
         FLAG_IS_ATOMIC, 0, 0, true},
    };
    for (const auto &r : rows) {
        signal_create_state.nocollapse = r.nocollapse;
        signal_rec *actual = create_signal(signal_desc("act"), nullptr, r.actual_type, 0,
                                           r.actual_flags);
        post_scalar_item("f", r.formal_type, 0, actual, nullptr,
                         r.conversion ? (void *)0x10 : nullptr);
        if (r.conversion)
            signal_update_hooks.call_value_function =
                [](void *, value_desc *res, const type_desc *, const void *arg, void *) {
                    res->value = (void *)arg;
                };
        enter_instance("u");
        signal_rec *formal = create_signal(signal_desc("f"), nullptr, r.formal_type, r.mode,
                                           r.formal_flags);
        hier_pop_region();
        signal_update_hooks_reset();
        ASSERT_NE(formal, nullptr) << r.name;
        EXPECT_EQ(formal == actual, r.shares) << r.name;
        EXPECT_EQ(pending_port_entry_count(), 0) << r.name;
        if (!r.shares) {
            // Joined by connection records instead.
            EXPECT_EQ(formal->port_mode, r.mode) << r.name;
            if (r.mode & PORT_IN) {
                EXPECT_NE(actual->connections, nullptr) << r.name;
            }
            if (r.mode & PORT_OUT) {
                EXPECT_EQ(formal->upward, actual) << r.name;
            }
        }
    }
}

// An actual given by its layout and element table: a collapsed port is a
// record of its own over the elements' values and table; with -nocollapse
// its elements are joined one by one.
TEST_F(SignalCreateTest, ArrayItemByLayoutAndElements)
{
    uint8_t init[4] = {1, 0, 0, 1};
    signal_value_record v = {nullptr, init};
    signal_rec *bus = create_signal(signal_desc("bus"), &v, bit_vector(3, 0), 0, 0);
    for (int nocollapse : {0, 1}) {
        signal_create_state.nocollapse = nocollapse;
        post_array_item("p", bit_vector(3, 0), 0, (type_desc *)bus->image_type, bus->elements,
                        nullptr, nullptr);
        enter_instance(nocollapse ? "n" : "c");
        signal_rec *p = create_signal(signal_desc("p"), nullptr, bit_vector(3, 0), PORT_IN, 0);
        hier_pop_region();
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p, bus);
        EXPECT_EQ(bits_of(p), "1001") << nocollapse;
        if (!nocollapse) {
            EXPECT_EQ(p->elements, bus->elements);
            EXPECT_EQ(p->value, bus->value);
        } else {
            ASSERT_NE(p->elements, nullptr);
            EXPECT_NE(p->elements, bus->elements);
            for (int i = 0; i < 4; i++) {
                ASSERT_NE(bus->elements[i]->connections, nullptr) << i;
                EXPECT_EQ(((signal_connection *)bus->elements[i]->connections)->other, p->elements[i]);
            }
        }
    }
}

// An unconstrained in port over an actual given by its element table takes
// its bounds from the actual-side conversion's result, computed from the
// elements' values.
uint8_t widened[8];
void widen(void *, value_desc *r, const type_desc *type, const void *argument, void *)
{
    static type_desc *wide = bit_vector(7, 0);
    memset(widened, 0, sizeof widened);
    memcpy(widened + 4, argument, (size_t)td_length(type));
    r->type = wide;
    r->value = widened;
}

TEST_F(SignalCreateTest, ArrayItemConversionGivesTheBounds)
{
    uint8_t init[4] = {1, 1, 0, 1};
    signal_value_record v = {nullptr, init};
    signal_rec *bus = create_signal(signal_desc("bus"), &v, bit_vector(3, 0), 0, 0);
    post_array_item("w", bit_vector_unconstrained(), 0, bit_vector(3, 0), bus->elements, nullptr,
                    (void *)0x10);
    signal_update_hooks.call_value_function = widen;
    enter_instance("u");
    signal_rec *w = create_signal(signal_desc("w"), nullptr, bit_vector_unconstrained(), PORT_IN, 0);
    signal_update_hooks_reset();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(td_length(w->type), 8);
    EXPECT_EQ(td_left(w->type), 7);
    EXPECT_EQ(bits_of(w), "00001101");
}

// A collapsed port names the actual's record: its node is an alias when
// the actual has a node already; the actual takes the port's flags.
TEST_F(SignalCreateTest, CollapsedPortNodeAndFlags)
{
    signal_rec *actual = create_signal(signal_desc("clk"), nullptr, (type_desc *)kit_bit_type(), 0,
                                       FLAG_IGNORE_ACTIVITY);
    post_scalar_item("c", (type_desc *)kit_bit_type(), 0, actual, nullptr, nullptr);
    hier_rec *u = enter_instance("u");
    signal_rec *formal = create_signal(signal_desc("c"), nullptr, (type_desc *)kit_bit_type(),
                                       PORT_IN, FLAG_USES_LAST_VALUE);
    EXPECT_EQ(formal, actual);
    EXPECT_FALSE(actual->flags & FLAG_IGNORE_ACTIVITY);
    EXPECT_TRUE(actual->flags & FLAG_USES_LAST_VALUE);
    hier_rec *node = hier_first_child(u);
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(hier_full_path(node, "/", 0), "/top/u/c");
    port_alias *alias = (port_alias *)hier_signal_of(node);
    EXPECT_EQ(alias->alias_flag, 1);
    EXPECT_EQ(alias->port_mode, PORT_IN);
    EXPECT_EQ(alias->actual, actual);
    EXPECT_EQ(alias->node, node);
}

// An unconstrained port takes the actual's bounds; a value association
// sets the port's value.
TEST_F(SignalCreateTest, UnconstrainedPortTakesActualBounds)
{
    uint8_t init[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    signal_value_record v = {nullptr, init};
    type_desc *t12 = bit_vector(11, 0);
    signal_rec *actual = create_signal(signal_desc("bus"), &v, t12, 0, FLAG_IS_ATOMIC);
    post_scalar_item("p", bit_vector_unconstrained(), 0, actual, nullptr, nullptr);
    post_value_32("k", (type_desc *)kit_integer_type(), 0, 42);
    signal_create_state.nocollapse = 1;
    enter_instance("u");
    signal_rec *p = create_signal(signal_desc("p"), nullptr, bit_vector_unconstrained(), PORT_IN, 0);
    signal_rec *k = create_signal(signal_desc("k"), nullptr, (type_desc *)kit_integer_type(),
                                  PORT_IN, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, actual);
    EXPECT_EQ(td_length(p->type), 12);
    EXPECT_EQ(p->type->direction, -1);
    EXPECT_EQ(td_left(p->type), 11);
    EXPECT_EQ(bits_of(p), "110000000010");
    int32_t got;
    memcpy(&got, k->value, 4);
    EXPECT_EQ(got, 42);
    memcpy(&got, k->last_value, 4);
    EXPECT_EQ(got, 42);
}

// A port of a unit instantiated under a Verilog scope is the Verilog
// connection code's; internal signals of that unit are not.
signal_rec vl_made;
int vl_calls;
signal_rec *vl_port(hier_desc *, signal_value_record *, type_desc *, int mode, uint32_t)
{
    vl_calls++;
    vl_made.port_mode = (uint8_t)mode;
    return &vl_made;
}

TEST_F(SignalCreateTest, PortsUnderAVerilogScopeGoToTheVerilogCode)
{
    vl_calls = 0;
    signal_create_hooks.vl_create_vhdl_port_signal = vl_port;
    hier_push_region(hier_new_module("m", nullptr), 0);
    enter_instance("v");
    EXPECT_EQ(create_signal(signal_desc("p"), nullptr, (type_desc *)kit_bit_type(), PORT_OUT, 0),
              &vl_made);
    EXPECT_EQ(vl_made.port_mode, PORT_OUT);
    signal_rec *inner = create_signal(signal_desc("i"), nullptr, (type_desc *)kit_bit_type(), 0, 0);
    EXPECT_NE(inner, &vl_made);
    EXPECT_EQ(vl_calls, 1);
}

// The port errors: each ends the elaboration with its Fatal report, or
// makes the load fail.
TEST_F(SignalCreateTest, PortErrors)
{
    signal_rec *a8 = create_signal(signal_desc("a8"), nullptr, bit_vector(7, 0), 0, FLAG_IS_ATOMIC);
    signal_rec *bit = create_signal(signal_desc("b"), nullptr, (type_desc *)kit_bit_type(), 0, 0);
    enter_instance("u");
    // Without an entry or a value type.
    create_call c = {signal_desc("p"), nullptr, bit_vector_unconstrained(), PORT_IN, 0, nullptr};
    EXPECT_EQ(guarded_create(&c), FAIL_FATAL);
    EXPECT_NE(take_messages().find("Error: Port p is not constrained"), std::string::npos);
    // An out port with a formal-side conversion.
    elab_error = 0;
    post_scalar_item("q", bit_vector_unconstrained(), 0, bit, (void *)0x20, nullptr);
    c = {signal_desc("q"), nullptr, bit_vector_unconstrained(), PORT_OUT, 0, nullptr};
    EXPECT_EQ(guarded_create(&c), FAIL_FATAL);
    EXPECT_NE(take_messages().find("Error: Port q is not constrained"), std::string::npos);
    // Lengths that differ.
    elab_error = 0;
    post_scalar_item("r", bit_vector(3, 0), 0, a8, nullptr, nullptr);
    c = {signal_desc("r"), nullptr, bit_vector(3, 0), PORT_IN, 0, nullptr};
    EXPECT_EQ(guarded_create(&c), FAIL_FATAL);
    EXPECT_NE(take_messages().find("Port size does not match actual size for port /top/u/r."),
              std::string::npos);
    // A value of another length.
    elab_error = 0;
    static uint8_t eight[8] = {};
    post_value_array("v", bit_vector(3, 0), 0, bit_vector(7, 0), eight);
    c = {signal_desc("v"), nullptr, bit_vector(3, 0), PORT_IN, 0, nullptr};
    EXPECT_EQ(guarded_create(&c), FAIL_FATAL);
    EXPECT_NE(take_messages().find("Port size does not match actual size for port /top/u/v."),
              std::string::npos);
    // After an error the elaboration makes nothing more.
    EXPECT_EQ(create_signal(signal_desc("x"), nullptr, (type_desc *)kit_bit_type(), 0, 0), nullptr);
    EXPECT_EQ(pending_port_entry_count(), 0);
}

// An out port of an unresolved type whose actual has a driver already:
// the report names the actual, once, and the load fails.
TEST_F(SignalCreateTest, UnresolvedMultipleDrivers)
{
    signal_rec *n = create_signal(signal_desc("n"), nullptr, (type_desc *)kit_integer_type(), 0, 0);
    driver_rec *top_driver = nullptr;
    tarok_create_scalar_driver(&top_driver, n, n->type, 0);
    EXPECT_EQ(load_failed, 0);
    signal_create_state.nocollapse = 1;
    post_scalar_item("o", (type_desc *)kit_integer_type(), 0, n, nullptr, nullptr);
    enter_instance("u");
    signal_rec *o = create_signal(signal_desc("o"), nullptr, (type_desc *)kit_integer_type(),
                                  PORT_OUT, 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(load_failed, 1);
    EXPECT_NE(take_messages().find(
                  "Signal /top/n has multiple drivers but is not a resolved signal."),
              std::string::npos);
    // A second source of the same signal in a row is not reported again.
    driver_rec *another = nullptr;
    tarok_create_scalar_driver(&another, n, n->type, 0);
    EXPECT_EQ(load_failed, 1);
    // Collapsed, the port's driver is the actual's second driver.
    hier_pop_region();
    signal_create_state.nocollapse = 0;
    signal_create_state.last_multiple_driver_node = nullptr;
    post_scalar_item("o", (type_desc *)kit_integer_type(), 0, n, nullptr, nullptr);
    enter_instance("v");
    signal_rec *o2 = create_signal(signal_desc("o"), nullptr, (type_desc *)kit_integer_type(),
                                   PORT_OUT, 0);
    EXPECT_EQ(o2, n);
    driver_rec *inner = nullptr;
    tarok_create_scalar_driver(&inner, o2, o2->type, 0);
    EXPECT_EQ(load_failed, 2);
}

// The workspace holds every driver and port source and one value more.
TEST_F(SignalCreateTest, DriverWorkspaceSize)
{
    signal_rec *n = create_signal(signal_desc("n"), nullptr, (type_desc *)kit_integer_type(), 0, 0);
    reset_resolution_workspace();
    driver_rec *d1 = nullptr, *d2 = nullptr;
    tarok_create_scalar_driver(&d1, n, n->type, 0);
    EXPECT_EQ(resolution_workspace_size, 8u);
    tarok_create_scalar_driver(&d2, n, n->type, 0);
    EXPECT_EQ(resolution_workspace_size, 12u);
    // A cell already set gets no second driver.
    tarok_create_scalar_driver(&d2, n, n->type, 0);
    EXPECT_EQ(signal_driver_count(n), 2);
}

// A driver base keeps the layout and a zeroed area; compressing keeps the
// used span at the old word indices.
TEST_F(SignalCreateTest, DriverBases)
{
    void *record[2] = {nullptr, nullptr};
    type_desc *t = bit_vector(0, 7);
    EXPECT_EQ(create_driver_base(record, t), 0u);
    EXPECT_EQ(record[0], find_signal_td(t));
    void **area = (void **)record[1];
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(area[i], nullptr);
    area[2] = (void *)0x1;
    area[5] = (void *)0x2;
    compress_driver_base(record, t);
    void **kept = (void **)record[1];
    EXPECT_EQ(kept[2], (void *)0x1);
    EXPECT_EQ(kept[5], (void *)0x2);
    void *scalar[1] = {nullptr};
    EXPECT_EQ(create_driver_base(scalar, (type_desc *)kit_integer_type()), (uint32_t)(TD_INTEGER - 2));
}

// The -noatomic and -nocollapse switches come from the options at each
// reset (the start of an elaboration, a restart).
TEST_F(SignalCreateTest, SwitchesComeFromTheOptions)
{
    elab_options.noatomic = 1;
    elab_options.nocollapse = 1;
    signal_create_reset();
    EXPECT_EQ(signal_create_state.noatomic, 1);
    EXPECT_EQ(signal_create_state.nocollapse, 1);
    elab_options.noatomic = 0;
    elab_options.nocollapse = 0;
    signal_create_reset();
    EXPECT_EQ(signal_create_state.noatomic, 0);
    EXPECT_EQ(signal_create_state.nocollapse, 0);
}

// A record signal has one element signal per member, over its value.
TEST_F(SignalCreateTest, RecordSignalElements)
{
    static td_member members[2] = {{"i", 0, (type_desc *)kit_integer_type()},
                                   {"b", 4, (type_desc *)kit_bit_type()}};
    static type_desc rec = {TD_RECORD, 0, 8, {}, {}, {}, {}, 0, members};
    rec.right.w.lo = 2;
    uint8_t init[8] = {9, 0, 0, 0, 1, 0, 0, 0};
    signal_value_record v = {nullptr, init};
    signal_rec *s = create_signal(signal_desc("r"), &v, &rec, 0, 0);
    ASSERT_NE(s->elements, nullptr);
    EXPECT_EQ(s->elements[0]->value, s->value);
    EXPECT_EQ(s->elements[1]->value, (uint8_t *)s->value + 4);
    EXPECT_EQ(*(uint8_t *)s->elements[1]->driving_value, 1);
    EXPECT_EQ(signal_create_state.signal_count, 2u);
    // 'LAST_VALUE of the record and of an array as temporaries: the
    // elements changed in the latest event give their last values.
    *(uint8_t *)s->elements[1]->value = 0;
    s->elements[1]->last_event = {mk64(3), 0};
    uint8_t *last = (uint8_t *)tick_last_value_record(s->elements, &rec);
    EXPECT_EQ(last[0], 9);
    EXPECT_EQ(last[4], 1);
    uint8_t bits[4] = {0, 1, 1, 0};
    signal_value_record bv = {nullptr, bits};
    signal_rec *a = create_signal(signal_desc("a"), &bv, bit_vector(0, 3), 0, 0);
    *(uint8_t *)a->elements[2]->value = 0;
    a->elements[2]->last_event = {mk64(4), 1};
    *(uint8_t *)a->elements[3]->value = 1;
    a->elements[3]->last_event = {mk64(4), 0};
    uint8_t *al = (uint8_t *)tick_last_value_array(a->elements, a->image_type);
    EXPECT_EQ(std::string(al, al + 4), std::string("\x00\x01\x01\x01", 4));
}

// A record port collapses onto an actual whose elements lie inside one
// record's value; over separate signals it gets a record of its own whose
// elements are joined to them.
TEST_F(SignalCreateTest, RecordPortCollapsesOnlyOverOneValue)
{
    static td_member members[2] = {{"i", 0, (type_desc *)kit_integer_type()},
                                   {"b", 4, (type_desc *)kit_bit_type()}};
    static type_desc rec = {TD_RECORD, 0, 8, {}, {}, {}, {}, 0, members};
    rec.right.w.lo = 2;
    uint8_t init[8] = {9, 0, 0, 0, 1, 0, 0, 0};
    signal_value_record v = {nullptr, init};
    signal_rec *whole = create_signal(signal_desc("r"), &v, &rec, 0, 0);
    int32_t seven = 7;
    uint8_t one = 1;
    signal_value_record vi = {nullptr, &seven}, vb = {nullptr, &one};
    signal_rec *parts[2] = {
        create_signal(signal_desc("i"), &vi, (type_desc *)kit_integer_type(), 0, 0),
        create_signal(signal_desc("b"), &vb, (type_desc *)kit_bit_type(), 0, 0)};
    const struct {
        const char *name;
        signal_rec **table;
        bool shares;
    } rows[] = {
        {"one record", whole->elements, true},
        {"separate signals", parts, false},
    };
    for (const auto &r : rows) {
        post_array_item("p", &rec, 0, &rec, r.table, nullptr, nullptr);
        enter_instance("u");
        signal_rec *p = create_signal(signal_desc("p"), nullptr, &rec, PORT_IN, 0);
        hier_pop_region();
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(p->elements == r.table, r.shares) << r.name;
        int32_t i;
        memcpy(&i, p->value, 4);
        EXPECT_EQ(i, r.shares ? 9 : 7) << r.name;
        EXPECT_EQ(((uint8_t *)p->value)[4], 1) << r.name;
        if (!r.shares) {
            EXPECT_EQ(((signal_connection *)parts[0]->connections)->other, p->elements[0]);
            EXPECT_EQ(((signal_connection *)parts[1]->connections)->other, p->elements[1]);
        }
    }
}

// Intermediate signals of conversions and constants.
void double_it(const type_desc *, const void *argument, uint8_t *result)
{
    int32_t v;
    memcpy(&v, argument, 4);
    v *= 2;
    memcpy(result, &v, 4);
}
uint8_t conversion_result[8];
void call_kit_function(void *function, value_desc *result, const type_desc *type, const void *argument,
                       void *)
{
    ((kit_value_function)function)(type, argument, conversion_result);
    result->value = conversion_result;
}

TEST_F(SignalCreateTest, IntermediateAndConstantSignals)
{
    signal_update_hooks.call_value_function = call_kit_function;
    int32_t twenty = 20;
    signal_value_record v = {nullptr, &twenty};
    type_desc *INT = (type_desc *)kit_integer_type();
    signal_rec *actual = create_signal(signal_desc("n"), &v, INT, 0, 0);
    signal_rec *m = tc_sig(INT, INT, actual, nullptr, (void *)&double_it, PORT_IN);
    ASSERT_NE(m, nullptr);
    int32_t got;
    memcpy(&got, m->value, 4);
    EXPECT_EQ(got, 40);
    ASSERT_NE(actual->connections, nullptr);
    EXPECT_EQ(((signal_connection *)actual->connections)->other, m);
    EXPECT_EQ(((signal_connection *)actual->connections)->conversion, (void *)&double_it);
    // An out side: the intermediate drives the actual through the function.
    signal_rec *o = tc_sig(INT, INT, actual, (void *)&double_it, nullptr, PORT_OUT);
    EXPECT_EQ(o->upward, actual);
    EXPECT_EQ(((signal_connection *)actual->port_sources)->other, o);
    // Constants.
    signal_rec *c = tc_const(INT, 77, 0);
    memcpy(&got, c->driving_value, 4);
    EXPECT_EQ(got, 77);
    uint8_t bits[3] = {1, 0, 1};
    uint64_t pair = tc_aggr_const(bit_vector(0, 2), (uint32_t)(uintptr_t)bit_vector(0, 2),
                                  (uint32_t)(uintptr_t)bits);
    const type_desc *layout = (const type_desc *)(uintptr_t)(uint32_t)pair;
    signal_rec **table = (signal_rec **)(uintptr_t)(uint32_t)(pair >> 32);
    EXPECT_EQ(layout->size, 12);
    EXPECT_EQ(*(uint8_t *)table[2]->value, 1);
    EXPECT_EQ(*(uint8_t *)table[1]->value, 0);
    // An unconstrained out formal with a formal-side function cannot be
    // constrained.
    create_call c2 = {};
    (void)c2;
    loading_flag = 1;
    struct tc_args { signal_rec *actual; signal_rec *result; } args = {actual, nullptr};
    int status = fail_guard_try(
        [](void *p) {
            tc_args *a = (tc_args *)p;
            a->result = tc_sig(a->actual->type, bit_vector_unconstrained(), a->actual,
                               (void *)&double_it, nullptr, PORT_OUT);
            return 0;
        },
        &args);
    loading_flag = 0;
    EXPECT_EQ(status, FAIL_FATAL);
    EXPECT_NE(take_messages().find(
                  "Error: Unconstrained Output Port connected to /top/n is not constrained"),
              std::string::npos);
}

// An in port with a conversion over an actual split into elements sees the
// whole actual through an intermediate composite, whose own process fires
// the conversion again when any element changes.
void count_ones(const type_desc *type, const void *argument, uint8_t *result)
{
    int32_t n = 0;
    for (int32_t i = 0; i < type->size; i++)
        n += ((const uint8_t *)argument)[i];
    memcpy(result, &n, 4);
}
void set_element(void *driver) { tarok_drive_char((driver_rec *)driver, 1, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, ConversionOverSplitActualFollowsEveryElement)
{
    signal_update_hooks.call_value_function = call_kit_function;
    uint8_t bits[4] = {1, 0, 0, 0};
    signal_value_record v = {nullptr, bits};
    signal_rec *actual = create_signal(signal_desc("bus"), &v, bit_vector(0, 3), 0, 0);
    driver_rec *d2 = nullptr;
    new_signal_driver(&d2, actual->elements[2], actual->elements[2]->type, nullptr, nullptr, 1);
    post_scalar_item("k", (type_desc *)kit_integer_type(), 0, actual, nullptr, (void *)&count_ones);
    enter_instance("u");
    signal_rec *k = create_signal(signal_desc("k"), nullptr, (type_desc *)kit_integer_type(),
                                  PORT_IN, 0);
    ASSERT_NE(k, nullptr);
    int32_t got;
    memcpy(&got, k->value, 4);
    EXPECT_EQ(got, 1);
    std::vector<kit_event> *events = kit_watch(k);
    kit_at(3, set_element, d2);
    for (int i = 0; i < 4; i++) {
        mark_signal_net(actual->elements[i]);
        choose_signal_update_action(actual->elements[i]);
    }
    mark_signal_net(k);
    choose_signal_update_action(k);
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(10), 0u);
    std::vector<std::pair<int64_t, std::string>> want = {{3, "2"}};
    EXPECT_EQ(kit_times(*events), want);
}

// The same with transactions: one that changes no element still makes the
// formal active when its transactions are observed.
void set_element_zero(void *driver) { tarok_drive_char((driver_rec *)driver, 0, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, ConversionOverSplitActualPassesTransactions)
{
    signal_update_hooks.call_value_function = call_kit_function;
    signal_rec *actual = create_signal(signal_desc("bus"), nullptr, bit_vector(0, 3), 0, 0);
    driver_rec *d2 = nullptr;
    new_signal_driver(&d2, actual->elements[2], actual->elements[2]->type, nullptr, nullptr, 1);
    post_scalar_item("k", (type_desc *)kit_integer_type(), 0, actual, nullptr, (void *)&count_ones);
    enter_instance("u");
    signal_rec *k = create_signal(signal_desc("k"), nullptr, (type_desc *)kit_integer_type(),
                                  PORT_IN, 0);
    ASSERT_NE(k, nullptr);
    std::vector<kit_event> *active = kit_watch(k, 1);
    kit_at(3, set_element_zero, d2);
    kit_at(4, set_element, d2);
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(kit_times(*active), (std::vector<std::pair<int64_t, std::string>>{{3, "0"}, {4, "1"}}));
}

// An out port with a conversion onto an actual split into elements: the
// formal's value, converted, reaches every element of the actual.
void to_bits(const type_desc *, const void *argument, uint8_t *result)
{
    int32_t v;
    memcpy(&v, argument, 4);
    for (int i = 0; i < 4; i++)
        result[i] = (uint8_t)((v >> (3 - i)) & 1);
}
void drive_five(void *driver) { tarok_drive_int32((driver_rec *)driver, 5, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, OutConversionOntoSplitActualDrivesEveryElement)
{
    signal_update_hooks.call_value_function = call_kit_function;
    signal_rec *actual = create_signal(signal_desc("bus"), nullptr, bit_vector(0, 3), 0, 0);
    post_scalar_item("k", (type_desc *)kit_integer_type(), 0, actual, (void *)&to_bits, nullptr);
    enter_instance("u");
    signal_rec *k = create_signal(signal_desc("k"), nullptr, (type_desc *)kit_integer_type(),
                                  PORT_OUT, 0);
    ASSERT_NE(k, nullptr);
    driver_rec *d = nullptr;
    new_signal_driver(&d, k, k->type, nullptr, nullptr, 1);
    EXPECT_EQ(load_failed, 0);
    std::vector<std::vector<kit_event> *> events;
    for (int i = 0; i < 4; i++)
        events.push_back(kit_watch(actual->elements[i]));
    kit_at(2, drive_five, d);
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(bits_of(actual), "0101");
    EXPECT_TRUE(events[0]->empty());
    EXPECT_EQ(kit_times(*events[1]), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}}));
    EXPECT_EQ(kit_times(*events[3]), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}}));
}

// An actual that is an aggregate of separate signals (slots 467, 469):
// the intermediate signal's elements are joined to the aggregate's, and a
// conversion sees the aggregate's whole value, again on every change.
TEST_F(SignalCreateTest, AggregateActualsThroughIntermediateSignals)
{
    signal_update_hooks.call_value_function = call_kit_function;
    uint8_t one = 1, zero = 0;
    signal_value_record v1 = {nullptr, &one}, v0 = {nullptr, &zero};
    signal_rec *a = create_signal(signal_desc("a"), &v1, (type_desc *)kit_bit_type(), 0, 0);
    signal_rec *b = create_signal(signal_desc("b"), &v0, (type_desc *)kit_bit_type(), 0, 0);
    signal_rec *aggregate[2] = {a, b};
    type_desc *pair = bit_vector(0, 1);
    // In: the elements follow a and b.
    signal_rec *in = tc_sig_aggr(pair, aggregate, bit_vector(0, 1), nullptr, nullptr, PORT_IN);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(in->elements, nullptr);
    EXPECT_EQ(bits_of(in), "10");
    EXPECT_EQ(((signal_connection *)a->connections)->other, in->elements[0]);
    EXPECT_EQ(((signal_connection *)b->connections)->other, in->elements[1]);
    // Out, handed back as layout and table: the elements drive a and b.
    uint64_t out = tc_aggr_sig_aggr(pair, aggregate, bit_vector(1, 0), nullptr, nullptr, PORT_OUT);
    const type_desc *layout = (const type_desc *)(uintptr_t)(uint32_t)out;
    signal_rec **table = (signal_rec **)(uintptr_t)(uint32_t)(out >> 32);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(layout->size, 8);
    EXPECT_EQ(table[0]->upward, a);
    EXPECT_EQ(table[1]->upward, b);
    EXPECT_EQ(((signal_connection *)b->port_sources)->other, table[1]);
    // In through a conversion of the whole aggregate of two other signals.
    signal_rec *c = create_signal(signal_desc("c"), &v1, (type_desc *)kit_bit_type(), 0, 0);
    signal_rec *d = create_signal(signal_desc("d"), &v0, (type_desc *)kit_bit_type(), 0, 0);
    signal_rec *other[2] = {c, d};
    signal_rec *k = tc_sig_aggr(pair, other, (type_desc *)kit_integer_type(), nullptr,
                                (void *)&count_ones, PORT_IN);
    ASSERT_NE(k, nullptr);
    int32_t got;
    memcpy(&got, k->value, 4);
    EXPECT_EQ(got, 1);
    driver_rec *dd = nullptr;
    new_signal_driver(&dd, d, d->type, nullptr, nullptr, 1);
    std::vector<kit_event> *events = kit_watch(k);
    kit_at(3, set_element, dd);
    for (signal_rec *s : {c, d, k}) {
        mark_signal_net(s);
        choose_signal_update_action(s);
    }
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(kit_times(*events), (std::vector<std::pair<int64_t, std::string>>{{3, "2"}}));
}

// An unconstrained formal over an aggregate: its bounds must come from the
// actual-side conversion's result; otherwise the Fatal reports.
TEST_F(SignalCreateTest, AggregateActualOfAnUnconstrainedFormal)
{
    signal_rec *a = create_signal(signal_desc("a"), nullptr, (type_desc *)kit_bit_type(), 0, 0);
    signal_rec *b = create_signal(signal_desc("b"), nullptr, (type_desc *)kit_bit_type(), 0, 0);
    static signal_rec *aggregate[2];
    aggregate[0] = a;
    aggregate[1] = b;
    static type_desc *pair;
    pair = bit_vector(0, 1);
    // A conversion whose result gives the bounds 3 downto 0.
    signal_update_hooks.call_value_function = [](void *, value_desc *r, const type_desc *,
                                                 const void *, void *) {
        static uint8_t bits[4] = {0, 1, 1, 0};
        r->type = bit_vector(3, 0);
        r->value = bits;
    };
    signal_rec *sized = tc_sig_aggr(pair, aggregate, bit_vector_unconstrained(), nullptr,
                                    (void *)0x10, PORT_IN);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(td_length(sized->type), 4);
    EXPECT_EQ(td_left(sized->type), 3);
    signal_update_hooks.call_value_function = call_kit_function;
    struct error_row {
        void *formal_conversion;
        void *actual_conversion;
        int mode;
        const char *message;
    };
    const error_row rows[] = {
        {(void *)&double_it, nullptr, PORT_OUT,
         "Error: Unconstrained Output Port connected to /top/a is not constrained"},
        {nullptr, (void *)&count_ones, PORT_IN, "Internal error in port map type conversions"},
        {nullptr, nullptr, PORT_INOUT, "Internal error in port map type conversions"},
    };
    for (const auto &r : rows) {
        static const void *row;
        row = &r;
        elab_error = 0;
        loading_flag = 1;
        int status = fail_guard_try(
            [](void *) {
                const error_row *x = (const error_row *)row;
                tc_sig_aggr(pair, aggregate, bit_vector_unconstrained(), x->formal_conversion,
                            x->actual_conversion, x->mode);
                return 0;
            },
            nullptr);
        loading_flag = 0;
        EXPECT_EQ(status, FAIL_FATAL) << r.message;
        EXPECT_NE(take_messages().find(r.message), std::string::npos) << r.message;
        EXPECT_EQ(elab_error, 1) << r.message;
    }
}

// Reports made while a signal's conversion runs name that signal.
TEST_F(SignalCreateTest, ResolvingSignalIsNamed)
{
    signal_rec *s = create_signal(signal_desc("conv"), nullptr, (type_desc *)kit_bit_type(), 0, 0);
    EXPECT_EQ(resolving_signal_path(), nullptr);
    resolving_signal = s;
    EXPECT_STREQ(resolving_signal_path(), "/top/conv");
    // A report's location line names it.
    report_hooks.resolving_signal_name = resolving_signal_path;
    take_messages();
    assert_msg(SEV_WARNING, "in conversion");
    EXPECT_NE(take_messages().find("  Signal: /top/conv"), std::string::npos);
    resolving_signal = nullptr;
    report_hooks_reset();
}

// ------------------------------------------------------ resolved composites

// The resolution of a composite of bits: each bit the or of all
// contributions.
void or_resolve(const type_desc *argument, const void *values, uint8_t *result)
{
    const type_desc *e = td_element(argument);
    int32_t n = e->size, count = n ? argument->size / n : 0;
    memset(result, 0, (size_t)n);
    for (int32_t c = 0; c < count; c++)
        for (int32_t j = 0; j < n; j++)
            result[j] |= ((const uint8_t *)values)[c * n + j];
}
struct drive_step {
    driver_rec *driver;
    uint8_t value;
};
void drive_step_value(void *argument)
{
    drive_step *d = (drive_step *)argument;
    tarok_drive_char(d->driver, d->value, 0, 0, 0, 0, 0);
}

// A process that drives a resolved composite as a whole is one source of
// it; out ports on its elements are others. Each region's out ports drive
// the elements of one copy of the composite, which joins the composite as
// one source; the resolved value reaches the composite's elements and the
// formals reading them.
TEST_F(SignalCreateTest, OutPortsOnElementsOfAResolvedComposite)
{
    signal_update_hooks.call_value_function = call_kit_function;
    type_desc *bit = (type_desc *)kit_bit_type();
    type_desc *t = bit_vector(0, 1);
    t->resolution = (int32_t)(uintptr_t)&or_resolve;
    signal_rec *r = create_signal(signal_desc("r"), nullptr, t, 0, FLAG_USE_BRF);
    ASSERT_NE(r, nullptr);
    // The top's process drives r as a whole; its element drivers keep
    // their values in its whole driver.
    driver_rec *top_drivers[2] = {nullptr, nullptr};
    create_element_drivers(top_drivers, r->image_type, r->elements, t, nullptr);
    ASSERT_EQ(signal_driver_count(r), 1);
    driver_rec *whole = (driver_rec *)r->drivers;
    EXPECT_EQ(top_drivers[0]->driving_value, whole->driving_value);
    EXPECT_EQ(top_drivers[1]->driving_value, (uint8_t *)whole->driving_value + 1);
    EXPECT_EQ(r->elements[1]->driving_value, (uint8_t *)r->driving_value + 1);

    // Region u: out ports on r(1) and r(0) share one copy of r.
    post_scalar_item("q", bit, 0, r->elements[1], nullptr, nullptr);
    post_scalar_item("q0", bit, 0, r->elements[0], nullptr, nullptr);
    enter_instance("u");
    signal_rec *q = create_signal(signal_desc("q"), nullptr, bit, PORT_OUT, 0);
    signal_rec *q0 = create_signal(signal_desc("q0"), nullptr, bit, PORT_OUT, 0);
    hier_pop_region();
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q0, nullptr);
    EXPECT_NE(q, r->elements[1]);
    ASSERT_NE(q->upward, nullptr);
    signal_rec *copy = q->upward->parent;
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, r);
    EXPECT_EQ(copy->elements[1], q->upward);
    EXPECT_EQ(copy->elements[0], q0->upward);
    EXPECT_EQ(copy->upward, r);
    EXPECT_EQ(((signal_connection *)r->port_sources)->other, copy);
    EXPECT_EQ(r->elements[1]->port_sources, nullptr);
    // Region v: an out port on r(1) gets a copy of its own, and an in port
    // reads r(1) through a connection.
    post_scalar_item("w", bit, 0, r->elements[1], nullptr, nullptr);
    post_scalar_item("i", bit, 0, r->elements[1], nullptr, nullptr);
    enter_instance("v");
    signal_rec *w = create_signal(signal_desc("w"), nullptr, bit, PORT_OUT, 0);
    signal_rec *i = create_signal(signal_desc("i"), nullptr, bit, PORT_IN, FLAG_DONT_COLLAPSE);
    hier_pop_region();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_NE(w->upward->parent, copy);
    EXPECT_EQ(w->upward->parent->upward, r);
    EXPECT_EQ(load_failed, 0);

    driver_rec *dq = nullptr, *dw = nullptr;
    new_signal_driver(&dq, q, bit, nullptr, nullptr, 1);
    new_signal_driver(&dw, w, bit, nullptr, nullptr, 1);
    static drive_step steps[] = {{nullptr, 1}, {nullptr, 0}, {nullptr, 1}, {nullptr, 1}, {nullptr, 0}};
    steps[0].driver = dq;             // 5: q := 1
    steps[1].driver = dq;             // 8: q := 0
    steps[2].driver = top_drivers[1]; // 10: the top's r(1) := 1
    steps[3].driver = dw;             // 12: w := 1, r(1) stays 1
    steps[4].driver = top_drivers[1]; // 14: the top's r(1) := 0, w still drives 1
    const int64_t at[] = {5, 8, 10, 12, 14};
    for (int k = 0; k < 5; k++)
        kit_at(at[k], drive_step_value, &steps[k]);
    std::vector<kit_event> *r1 = kit_watch(r->elements[1]);
    std::vector<kit_event> *r0 = kit_watch(r->elements[0]);
    std::vector<kit_event> *reader = kit_watch(i);
    static signal_rec *element;
    static uint8_t last_at_5;
    element = r->elements[1];
    kit_at(6, [](void *) { last_at_5 = *(uint8_t *)element->last_value; }, nullptr);
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(20), 0u);
    const std::vector<std::pair<int64_t, std::string>> want = {{5, "1"}, {8, "0"}, {10, "1"}};
    EXPECT_EQ(kit_times(*r1), want);
    EXPECT_EQ(kit_times(*reader), want);
    EXPECT_TRUE(r0->empty());
    EXPECT_EQ(bits_of(r), "01");
    EXPECT_EQ(last_at_5, 0);
}

// Whole composites joined by a connection (with -nocollapse) and split
// afterwards: the values still cross, element by element.
void drive_whole_0110(void *driver)
{
    static const uint8_t v[4] = {0, 1, 1, 0};
    drive_atomic_signal((driver_rec *)driver, ((driver_rec *)driver)->type, v);
}

TEST_F(SignalCreateTest, SplittingAWholeConnectionKeepsItsValues)
{
    signal_create_state.nocollapse = 1;
    // An out formal split in its instance drives its actual.
    signal_rec *a = create_signal(signal_desc("a"), nullptr, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    post_scalar_item("f", bit_vector(0, 3), 0, a, nullptr, nullptr);
    enter_instance("u");
    signal_rec *f = create_signal(signal_desc("f"), nullptr, bit_vector(0, 3), PORT_OUT, FLAG_IS_ATOMIC);
    hier_pop_region();
    ASSERT_EQ(f->upward, a);
    granulate(f);
    ASSERT_NE(a->elements, nullptr);
    EXPECT_EQ(f->upward, nullptr);
    EXPECT_EQ(a->port_sources, nullptr);
    EXPECT_EQ(f->elements[1]->upward, a->elements[1]);
    driver_rec *d = nullptr;
    new_signal_driver(&d, f->elements[1], f->elements[1]->type, nullptr, nullptr, 1);
    kit_at(2, set_to_one, d);
    std::vector<kit_event> *on_a = kit_watch(a->elements[1]);

    // An in formal whose actual is split reads its elements.
    signal_rec *b = create_signal(signal_desc("b"), nullptr, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    post_scalar_item("g", bit_vector(0, 3), 0, b, nullptr, nullptr);
    enter_instance("v");
    signal_rec *g = create_signal(signal_desc("g"), nullptr, bit_vector(0, 3), PORT_IN, FLAG_IS_ATOMIC);
    hier_pop_region();
    std::vector<kit_event> *on_whole_g = kit_watch(g);
    granulate(b);
    ASSERT_NE(g->elements, nullptr);
    EXPECT_EQ(b->connections, nullptr);
    driver_rec *db = nullptr;
    new_signal_driver(&db, b->elements[1], b->elements[1]->type, nullptr, nullptr, 1);
    kit_at(3, set_to_one, db);
    std::vector<kit_event> *on_g = kit_watch(g->elements[1]);

    // An in formal split in its instance, its actual driven as a whole.
    signal_rec *c = create_signal(signal_desc("c"), nullptr, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    driver_rec *dc = nullptr;
    create_atomic_driver(&dc, c, c->type, nullptr, 1);
    post_scalar_item("h", bit_vector(0, 3), 0, c, nullptr, nullptr);
    enter_instance("w");
    signal_rec *h = create_signal(signal_desc("h"), nullptr, bit_vector(0, 3), PORT_IN, FLAG_IS_ATOMIC);
    hier_pop_region();
    granulate(h);
    kit_at(4, drive_whole_0110, dc);
    std::vector<kit_event> *on_h1 = kit_watch(h->elements[1]);
    std::vector<kit_event> *on_h3 = kit_watch(h->elements[3]);

    for (signal_rec *x : {a, b, c})
        for (int i = 0; i < 4; i++)
            if (x->elements)
                choose_signal_update_action(x->elements[i]);
    choose_signal_update_action(c);
    kit_finish();
    EXPECT_EQ(kit_run_until(5), 0u);
    const std::vector<std::pair<int64_t, std::string>> at2 = {{2, "1"}}, at3 = {{3, "1"}},
                                                       at4 = {{4, "1"}};
    EXPECT_EQ(kit_times(*on_a), at2);
    EXPECT_EQ(bits_of(a), "0100");
    EXPECT_EQ(kit_times(*on_g), at3);
    EXPECT_EQ(kit_times(*on_whole_g), (std::vector<std::pair<int64_t, std::string>>{{3, "0100"}}));
    EXPECT_EQ(bits_of(g), "0100");
    EXPECT_EQ(kit_times(*on_h1), at4);
    EXPECT_TRUE(on_h3->empty());
    EXPECT_EQ(bits_of(h), "0110");
}

// An in formal split in its instance takes its actual's whole value; after
// each event every element's 'LAST_VALUE is its value before its own latest
// change, also when that change was an earlier event's, and the whole's is
// the value before the latest event.
void drive_whole_0011(void *driver)
{
    static const uint8_t v[4] = {0, 0, 1, 1};
    drive_atomic_signal((driver_rec *)driver, ((driver_rec *)driver)->type, v);
}

TEST_F(SignalCreateTest, SplitInFormalKeepsEachElementsLastValue)
{
    signal_create_state.nocollapse = 1;
    signal_rec *c = create_signal(signal_desc("c"), nullptr, bit_vector(0, 3), 0, FLAG_IS_ATOMIC);
    driver_rec *dc = nullptr;
    create_atomic_driver(&dc, c, c->type, nullptr, 1);
    post_scalar_item("h", bit_vector(0, 3), 0, c, nullptr, nullptr);
    enter_instance("w");
    signal_rec *h = create_signal(signal_desc("h"), nullptr, bit_vector(0, 3), PORT_IN,
                                  FLAG_IS_ATOMIC | FLAG_USES_LAST_VALUE);
    hier_pop_region();
    granulate(h);
    ASSERT_NE(h->elements, nullptr);
    kit_at(2, drive_whole_0110, dc);
    kit_at(4, drive_whole_0011, dc);
    choose_signal_update_action(c);
    kit_finish();
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(bits_of(h), "0011");
    std::string last;
    for (int i = 0; i < 4; i++)
        last += (char)('0' + tick_last_value(h->elements[i]));
    // Element 1 changed at 2 and back at 4, element 2 at 2 only (from 0),
    // element 3 at 4 only.
    EXPECT_EQ(last, "0100");
    const uint8_t *whole = (const uint8_t *)tick_last_value_array(h->elements, h->image_type);
    std::string before;
    for (int i = 0; i < 4; i++)
        before += (char)('0' + whole[i]);
    EXPECT_EQ(before, "0110");
}

// A composite formal joined through a conversion is split (it is not kept
// whole) but the conversion takes the whole value: a change of one element
// of an out formal reaches the actual through the conversion, and a change
// of an in formal's actual gives events to the elements whose part changed.
void drive_six(void *driver) { tarok_drive_int32((driver_rec *)driver, 6, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, ConversionsOfSplitFormalsTakeTheWholeValue)
{
    signal_update_hooks.call_value_function = call_kit_function;
    type_desc *INT = (type_desc *)kit_integer_type();
    signal_rec *n = create_signal(signal_desc("n"), nullptr, INT, 0, 0);
    signal_rec *m = create_signal(signal_desc("m"), nullptr, INT, 0, 0);
    post_scalar_item("k", bit_vector(0, 3), 0, n, (void *)&count_ones, nullptr);
    post_scalar_item("j", bit_vector(0, 3), 0, m, nullptr, (void *)&to_bits);
    enter_instance("u");
    signal_rec *k = create_signal(signal_desc("k"), nullptr, bit_vector(0, 3), PORT_OUT, FLAG_IS_ATOMIC);
    signal_rec *j = create_signal(signal_desc("j"), nullptr, bit_vector(0, 3), PORT_IN, FLAG_IS_ATOMIC);
    hier_pop_region();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(j, nullptr);
    ASSERT_NE(k->elements, nullptr);
    EXPECT_FALSE(k->flags & FLAG_IS_ATOMIC);
    driver_rec *d1 = nullptr, *d3 = nullptr, *dm = nullptr;
    new_signal_driver(&d1, k->elements[1], k->elements[1]->type, nullptr, nullptr, 1);
    new_signal_driver(&d3, k->elements[3], k->elements[3]->type, nullptr, nullptr, 1);
    new_signal_driver(&dm, m, INT, nullptr, nullptr, 1);
    EXPECT_EQ(load_failed, 0);
    kit_at(2, set_to_one, d1);
    kit_at(4, set_to_one, d3);
    kit_at(3, drive_six, dm);
    std::vector<kit_event> *on_n = kit_watch(n);
    std::vector<kit_event> *on_k1 = kit_watch(k->elements[1]);
    std::vector<std::vector<kit_event> *> on_j;
    for (int i = 0; i < 4; i++)
        on_j.push_back(kit_watch(j->elements[i]));
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(kit_times(*on_n), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}, {4, "2"}}));
    EXPECT_EQ(kit_times(*on_k1), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}}));
    EXPECT_EQ(bits_of(k), "0101");
    // 6 is 0110: elements 1 and 2 change.
    EXPECT_EQ(bits_of(j), "0110");
    EXPECT_TRUE(on_j[0]->empty());
    EXPECT_EQ(kit_times(*on_j[1]), (std::vector<std::pair<int64_t, std::string>>{{3, "1"}}));
    EXPECT_EQ(kit_times(*on_j[2]), (std::vector<std::pair<int64_t, std::string>>{{3, "1"}}));
    EXPECT_TRUE(on_j[3]->empty());
}

// An inout formal through conversions both ways: its elements' driving
// values leave as one whole value, and its effective value comes back from
// the actual (here the count of ones, 1, read back as 0001).
TEST_F(SignalCreateTest, InoutConversionsOfASplitFormal)
{
    signal_update_hooks.call_value_function = call_kit_function;
    type_desc *INT = (type_desc *)kit_integer_type();
    signal_rec *p = create_signal(signal_desc("p"), nullptr, INT, 0, 0);
    post_scalar_item("io", bit_vector(0, 3), 0, p, (void *)&count_ones, (void *)&to_bits);
    enter_instance("u");
    signal_rec *io = create_signal(signal_desc("io"), nullptr, bit_vector(0, 3), PORT_INOUT, 0);
    hier_pop_region();
    ASSERT_NE(io, nullptr);
    ASSERT_NE(io->elements, nullptr);
    driver_rec *d1 = nullptr;
    new_signal_driver(&d1, io->elements[1], io->elements[1]->type, nullptr, nullptr, 1);
    kit_at(2, set_to_one, d1);
    std::vector<kit_event> *on_p = kit_watch(p);
    std::vector<kit_event> *on_1 = kit_watch(io->elements[1]);
    std::vector<kit_event> *on_3 = kit_watch(io->elements[3]);
    kit_finish();
    signal_update_hooks.call_value_function = call_kit_function;
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(kit_times(*on_p), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}}));
    EXPECT_TRUE(on_1->empty());
    EXPECT_EQ(kit_times(*on_3), (std::vector<std::pair<int64_t, std::string>>{{2, "1"}}));
    EXPECT_EQ(bits_of(io), "0001");
}

}   // namespace
