// Verilog variables: the change codes of the register assignments, the
// force layers of force and assign, and the messages of wrong targets.
#include <gtest/gtest.h>

#include <string>

#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_var.h"

namespace {

std::string errors;
void record_error(const char *text) { errors += std::string(text) + "\n"; }

type_desc reg_type(int32_t left, int32_t right)
{
    type_desc t{};
    t.kind = TD_REG;
    t.direction = left >= right ? -1 : 1;
    int32_t w = (left > right ? left - right : right - left) + 1;
    t.size = 8 * ((w + 31) / 32);
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.high.w.lo = left > right ? left : right;
    t.low.w.lo = left > right ? right : left;
    t.high.w.hi = w;
    t.low.w.hi = w > 1;
    return t;
}

class VlVarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_thread_reset();
        vl_var_hooks.link_object = [](int, vl_var_object *) {};
        vl_net_object_hooks.runtime_error = record_error;
        errors.clear();
    }
    void TearDown() override
    {
        vl_var_hooks_reset();
        vl_net_object_hooks_reset();
    }
    // A process woken by any change of the variable, to see the chain run.
    process_rec *watch(vl_var_aux_rec *aux)
    {
        process_rec *p = new_process(nullptr, never_called, nullptr, 0);
        vl_sensitize_thread(p, &aux->chain, 0xFF);
        return p;
    }
};

vreg bits(uint32_t val, uint32_t unk = 0) { return vreg{val, unk}; }

// Every register assignment returns the code it handed the chain: bit 0's
// transition code, with 64 for any change of a vector.
TEST_F(VlVarTest, RegisterAssignmentsReturnTheirChangeCodes)
{
    struct asgn_case {
        const char *what;
        int32_t width;
        vreg old_value, value;
        int code;
    };
    const asgn_case whole[] = {
        {"scalar 0 to 1", 1, bits(0), bits(1), 0x01},   {"scalar 1 to 0", 1, bits(1), bits(0), 0x02},
        {"scalar 0 to x", 1, bits(0), bits(1, 1), 0x04}, {"scalar z to x", 1, bits(0, 1), bits(1, 1), 0x40},
        {"scalar same", 1, bits(1), bits(1), 0},         {"vector bit 0 up", 4, bits(0), bits(1), 0x41},
        {"vector bit 2", 4, bits(0), bits(4), 0x40},     {"vector same", 4, bits(5), bits(5), 0},
        {"vector bit 0 x to 1", 4, bits(1, 1), bits(1), 0x48},
    };
    for (const asgn_case &c : whole) {
        type_desc t = reg_type(c.width - 1, 0);
        vreg target = c.old_value;
        vl_var_aux_rec aux{};
        process_rec *p = watch(&aux);
        EXPECT_EQ(vl_reg_asgn(&target, &t, &c.value, &t, &aux), c.code) << c.what;
        EXPECT_EQ(p->next != nullptr, c.code != 0) << c.what;
        EXPECT_EQ(target.val, c.value.val) << c.what;
    }

    type_desc v4 = reg_type(3, 0);
    type_desc idx = reg_type(31, 0);
    struct bit_case {
        const char *what;
        vreg index, value;
        int code;
        uint32_t after;
    };
    const bit_case bit_cases[] = {
        {"bit 0 up", bits(0), bits(1), 65, 0x1}, {"bit 3 up", bits(3), bits(1), 64, 0x8},
        {"x index", bits(1, 1), bits(1), 0, 0}, {"out of range", bits(4), bits(1), 0, 0},
        {"same", bits(2), bits(0), 0, 0},
    };
    for (const bit_case &c : bit_cases) {
        vreg target = bits(0);
        vl_var_aux_rec aux{};
        EXPECT_EQ(vl_reg_bitasgn(&target, &v4, &c.value, &c.index, &aux), c.code) << c.what;
        EXPECT_EQ(target.val, c.after) << c.what;
    }
    (void)idx;

    vreg s = bits(0);
    vl_var_aux_rec aux{};
    vreg one = bits(1);
    EXPECT_EQ(vl_reg_scalarasgn(&s, &one, &aux), 0x01);
    EXPECT_EQ(vl_reg_scalarasgn(&s, &one, &aux), 0);
}

// A part partly below bit 0 writes only the bits inside the target; one
// wholly below writes nothing; bits beyond the width are dropped.
TEST_F(VlVarTest, PartAssignmentStaysInsideItsTarget)
{
    type_desc v4 = reg_type(3, 0);
    struct part_case {
        const char *what;
        int32_t left, right;
        uint32_t value;
        int code;
        uint32_t after;
    };
    const part_case cases[] = {
        {"inside", 2, 1, 0x3, 0x40, 0x6},          {"covers bit 0", 1, 0, 0x1, 0x41, 0x1},
        {"partly below", 1, -2, 0xF, 0x41, 0x3},   {"wholly below", -1, -4, 0xF, 0, 0},
        {"partly beyond", 5, 2, 0xF, 0x40, 0xC},
    };
    for (const part_case &c : cases) {
        // The target with canary words on both sides.
        vreg area[3] = {bits(0xAAAAAAAA, 0x55555555), bits(0), bits(0xAAAAAAAA, 0x55555555)};
        type_desc part = reg_type(c.left, c.right);
        vreg value = bits(c.value);
        vl_var_aux_rec aux{};
        EXPECT_EQ(vl_reg_partasgn(&area[1], &v4, &value, &part, &part, &aux), c.code) << c.what;
        EXPECT_EQ(area[1].val, c.after) << c.what;
        EXPECT_EQ(area[0].val, 0xAAAAAAAAu) << c.what;
        EXPECT_EQ(area[0].unk, 0x55555555u) << c.what;
        EXPECT_EQ(area[2].val, 0xAAAAAAAAu) << c.what;
    }
}

// Force over assign: assignments are ignored while a layer is on; a release
// keeps the forced value; a wrong target is a fatal message naming it.
TEST_F(VlVarTest, ForceLayersAndWrongTargets)
{
    type_desc v4 = reg_type(3, 0);
    vreg storage = bits(0);
    vl_var_decl decl{VL_ACC_REG, 0, 1, "r", nullptr, 0, 0};
    vl_var_object r{};
    vl_init_var(0, &r, &decl, &v4, &storage);
    EXPECT_EQ(storage.val, 0xFu);   // all x at the start
    EXPECT_EQ(storage.unk, 0xFu);
    vl_force_rec assign_rec{}, force_rec{};
    vl_start_force(&r, &assign_rec, 0);
    vreg five = bits(5), six = bits(6), nine = bits(9);
    vl_force(&r, &five, &v4, &assign_rec);
    EXPECT_EQ(storage.val, 5u);
    EXPECT_EQ(vl_reg_asgn(&storage, &v4, &nine, &v4, r.aux), 0);
    vl_start_force(&r, &force_rec, 1);
    vl_force(&r, &six, &v4, &force_rec);
    vl_force(&r, &five, &v4, &assign_rec);   // the assign below waits
    EXPECT_EQ(storage.val, 6u);
    vl_release(&r, 1);
    EXPECT_EQ(storage.val, 6u);              // kept until the assign comes back
    EXPECT_NE(r.aux->force, nullptr);        // the assign layer is still there
    vl_release(&r, 0);
    EXPECT_EQ(r.aux->force, nullptr);
    EXPECT_EQ(vl_reg_asgn(&storage, &v4, &nine, &v4, r.aux), 0x41);

    vl_var_decl event_decl{VL_ACC_EVENT, 0, 1, "ev", nullptr, 0, 0};
    vl_var_object ev{};
    ev.decl = &event_decl;
    vl_start_force(&ev, &force_rec, 1);
    vl_start_force(&ev, &assign_rec, 0);
    vl_force(&ev, &five, &v4, &force_rec);
    vl_release(&ev, 1);
    vl_release(&ev, 0);
    EXPECT_EQ(errors, "Invalid target for force: 'ev'.\n"
                      "Invalid target for procedural continuous assignment: 'ev'.\n"
                      "Invalid target for assignment: 'ev'.\n"
                      "Invalid target for release: 'ev'.\n"
                      "Invalid target for deassign: 'ev'.\n");

    // A bit or part of a register is no target of a force: the selects
    // force nets only, and the register keeps its value.
    errors.clear();
    vreg one = bits(1);
    vl_start_index_force(&r, &one, &force_rec);
    vl_index_force(&r, &one, &five, &v4, &force_rec);
    vl_start_slice_force(&r, &v4, &force_rec);
    vl_slice_force(&r, &v4, &five, &v4, &force_rec);
    vl_index_release(&r, &one);
    vl_slice_release(&r, &v4);
    EXPECT_EQ(storage.val, 9u);
    EXPECT_EQ(errors, "Invalid target for force: 'r'.\n"
                      "Invalid target for assignment: 'r'.\n"
                      "Invalid target for force: 'r'.\n"
                      "Invalid target for assignment: 'r'.\n"
                      "Invalid target for release: 'r'.\n"
                      "Invalid target for release: 'r'.\n");
}

}   // namespace

namespace {

// Generic access takes the kinds it may and names the object in the fatal
// message of any other; bounds checks name file, line and object.
TEST_F(VlVarTest, GenericAccessAndBoundsMessages)
{
    vl_net_object_hooks.file_name = [](int) { return "top.v"; };
    type_desc v4 = reg_type(3, 0);
    vreg storage = bits(0x5);
    vl_var_decl rdecl{VL_ACC_REG, 0, 1, "r", nullptr, 0, 0};
    vl_var_object r{};
    vl_init_var(0, &r, &rdecl, &v4, &storage);
    storage = bits(0x5);
    vl_var_decl edecl{VL_ACC_EVENT, 0, 1, "ev", nullptr, 0, 0};
    vl_var_object ev{};
    ev.decl = &edecl;
    ev.type = &v4;
    vl_var_decl rldecl{VL_ACC_REAL, 0, 1, "rl", nullptr, 0, 0};
    vl_var_object rl{};
    rl.decl = &rldecl;
    rl.type = &v4;

    vreg out[2] = {};
    vl_obj_ref(out, &v4, &r);
    EXPECT_EQ(out[0].val, 5u);
    vreg two = bits(2);
    vl_obj_index_ref(out, &v4, &r, &two);
    EXPECT_EQ(out[0].val, 1u);
    type_desc part = reg_type(2, 1);
    vl_obj_slice_ref(out, &v4, &r, &part);
    EXPECT_EQ(out[0].val, 2u);
    vreg nine = bits(9);
    EXPECT_EQ(vl_obj_asgn(&r, &nine, &v4), 0x40);
    vreg one = bits(1);
    EXPECT_EQ(vl_obj_index_asgn(&r, &two, &one, &v4), 64);
    EXPECT_EQ(storage.val, 0xDu);
    EXPECT_EQ(errors, "");

    struct refusal {
        void (*call)(vl_var_object *);
        const char *text;
    };
    static vreg scratch[2];
    static type_desc t4 = reg_type(3, 0);
    const refusal cases[] = {
        {[](vl_var_object *o) { vl_obj_ref(scratch, &t4, o); }, "Invalid variable expression: 'ev'.\n"},
        {[](vl_var_object *o) { vl_obj_index_ref(scratch, &t4, o, scratch); }, "Invalid index expression: 'ev'.\n"},
        {[](vl_var_object *o) { vl_obj_slice_ref(scratch, &t4, o, &t4); }, "Invalid part select expression: 'ev'.\n"},
        {[](vl_var_object *o) { vl_obj_asgn(o, scratch, &t4); }, "Invalid target for assignment: 'ev'.\n"},
        {[](vl_var_object *o) { vl_obj_index_asgn(o, scratch, scratch, &t4); }, "Invalid target for assignment: 'ev'.\n"},
        {[](vl_var_object *o) { vl_obj_slice_asgn(o, &t4, scratch, &t4); }, "Invalid target for assignment: 'ev'.\n"},
    };
    for (const refusal &c : cases) {
        errors.clear();
        c.call(&ev);
        EXPECT_EQ(errors, c.text);
    }
    // A real takes a whole assignment but no select.
    errors.clear();
    vl_obj_index_asgn(&rl, scratch, scratch, &t4);
    EXPECT_EQ(errors, "Invalid target for assignment: 'rl'.\n");

    // A reversed part select is an error even on a register; its range is
    // checked only on nets.
    errors.clear();
    type_desc reversed = reg_type(1, 2);
    vl_slice_check(&r, &reversed, 7, 0);
    type_desc beyond = reg_type(6, 5);
    vl_slice_check(&r, &beyond, 8, 0);
    EXPECT_EQ(errors, "top.v(7): Bounds of part-select into 'r' is reversed\n");
    vreg x = bits(1, 1);
    EXPECT_EQ(vl_index_check(&r, &x, 9, 0), 0);
    EXPECT_EQ(vl_index_check(&r, &two, 9, 0), 1);
    EXPECT_EQ(errors, "top.v(7): Bounds of part-select into 'r' is reversed\n");   // registers: no message
}

TEST_F(VlVarTest, NamesAndSixtyFourBitValues)
{
    struct name_case {
        const char *a, *b;
        int sign;
    };
    for (const name_case &c : {name_case{"\\bus\\", "bus", 0}, name_case{"bus", "\\bus\\", 0},
                               name_case{"\\bus\\", "\\bus\\", 0}, name_case{"\\bus\\", "bux", -1},
                               name_case{"abc", "abd", -1}, name_case{"\\ab\\", "abc", -1}}) {
        int r = vl_name_compare(c.a, c.b);
        EXPECT_EQ(r < 0 ? -1 : r > 0 ? 1 : 0, c.sign) << c.a << " " << c.b;
    }
    type_desc s8 = reg_type(7, 0);
    s8.kind = TD_REG_SIGNED;
    vreg ones = bits(0xFF);
    EXPECT_EQ((uint64_t)vl_vector_to_int64(&ones, &s8), 0xFFFFFFFFull);
    type_desc u8 = reg_type(7, 0);
    EXPECT_EQ(vl_vector_to_int64(&ones, &u8), 0xFF);
    vreg xs = bits(0xFF, 0x0F);
    EXPECT_EQ(vl_vector_to_int64(&xs, &u8), 0xF0);
    type_desc s40 = reg_type(39, 0);
    s40.kind = TD_REG_SIGNED;
    vreg wide[2] = {bits(0), bits(0x80)};
    EXPECT_EQ((uint64_t)vl_vector_to_int64(wide, &s40), 0xFFFFFF8000000000ull);
}

}   // namespace

namespace {

// A thread's waits on nets: an edge waits on the least significant bit
// only, any change on every bit; an index or range outside the net waits
// on nothing of it.
TEST_F(VlVarTest, NetWaitsTakeTheirBits)
{
    static void *scope[10];
    vl_net_decl decl{VL_ACC_NET, 1, "n", 0, 0, 0, 0};
    type_desc t = reg_type(3, 0);
    t.kind = TD_NET;
    struct wait_case {
        const char *what;
        void (*wait)(vl_net_object *);
        bool waits[4];
    };
    const wait_case cases[] = {
        {"posedge", [](vl_net_object *o) { vl_queue_net(o, 13); }, {true, false, false, false}},
        {"negedge", [](vl_net_object *o) { vl_queue_net(o, 50); }, {true, false, false, false}},
        {"any", [](vl_net_object *o) { vl_queue_net(o, 255); }, {true, true, true, true}},
        {"index 2", [](vl_net_object *o) { vreg i = bits(2); vl_queue_net_index(o, &i, 255); }, {false, false, true, false}},
        {"index x", [](vl_net_object *o) { vreg i = bits(0, 1); vl_queue_net_index(o, &i, 255); }, {false, false, false, false}},
        {"index 9", [](vl_net_object *o) { vreg i = bits(9); vl_queue_net_index(o, &i, 255); }, {false, false, false, false}},
        {"slice 5:2", [](vl_net_object *o) { type_desc r = reg_type(5, 2); vl_queue_net_slice(o, &r, 255); }, {false, false, true, true}},
        {"slice 2:1 edge", [](vl_net_object *o) { type_desc r = reg_type(2, 1); vl_queue_net_slice(o, &r, 13); }, {false, true, false, false}},
    };
    for (const wait_case &c : cases) {
        vl_net_rec nets[4] = {};
        vl_net_slot slots[4];
        for (int i = 0; i < 4; i++)
            slots[i] = vl_net_slot{&nets[i], nullptr};
        vl_net_object o{&decl, nullptr, nullptr, &t, slots, nullptr};
        vl_thread *th = vl_thread_alloc(nullptr, nullptr, scope);
        current_vl_thread = th;
        c.wait(&o);
        current_vl_thread = nullptr;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(nets[i].fanout != nullptr, c.waits[i]) << c.what << " bit " << i;
        clear_process_triggers(th->process);
    }
}

}   // namespace

#include "kernel/verilog/vl_hazard.h"

namespace {

std::string reported;
void capture(const char *text) { reported += text; }

// The accesses of one step: another thread's earlier access is a hazard
// unless it woke the current thread (directly or through others); a report
// of very long names is cut at its 512 bytes; the step's end forgets all.
TEST_F(VlVarTest, HazardsOfOneStep)
{
    static void *scope[10];
    core_message_sink = capture;
    reported.clear();
    vl_hazard_enable();
    type_desc v1 = reg_type(0, 0);
    vreg storage{};
    vl_var_decl decl{VL_ACC_REG, 0, 1, "r", nullptr, 0, 0};
    vl_var_object r{};
    vl_init_var(0, &r, &decl, &v1, &storage);
    std::string long_name(700, 'w');
    vl_thread *a = vl_thread_alloc("writer", nullptr, scope);
    vl_thread *b = vl_thread_alloc("reader", nullptr, scope);
    vl_thread *c = vl_thread_alloc("woken", nullptr, scope);
    vl_thread *d = vl_thread_alloc(long_name.c_str(), nullptr, scope);
    auto as = [](vl_thread *t) { current_vl_thread = t; };

    as(a);
    hzrd_add_writer(&r);
    hzrd_trigger(c);   // a wakes c
    as(c);
    hzrd_add_reader(&r);
    EXPECT_EQ(reported, "");
    as(b);
    hzrd_add_reader(&r);
    EXPECT_NE(reported.find("Write/Read hazard detected on r:\n\twriter followed by\n\treader"), std::string::npos)
        << reported;
    reported.clear();
    hzrd_reset();
    as(b);
    hzrd_add_reader(&r);
    as(a);
    hzrd_add_writer(&r);
    EXPECT_NE(reported.find("Read/Write hazard detected on r:\n\treader followed by\n\twriter"), std::string::npos)
        << reported;
    reported.clear();
    hzrd_reset();
    as(d);
    hzrd_add_writer(&r);
    as(a);
    hzrd_add_writer(&r);
    // A name too long for the text is cut from its front and both names
    // stay: the text is within its bound.
    EXPECT_NE(reported.find("Write/Write hazard detected on r:\n\t...wwww"), std::string::npos) << reported;
    EXPECT_NE(reported.find("wwww followed by\n\twriter"), std::string::npos) << reported;
    size_t start = reported.find("Write/Write");
    size_t end = reported.find("writer", start) + strlen("writer");
    EXPECT_LE(end - start, 511u);
    current_vl_thread = nullptr;
    hzrd_reset();
    hazard_check_active = 0;
    core_message_sink = nullptr;
}

}   // namespace

namespace {

// A register where a net is needed becomes an implicit wire of its width,
// driven from the register by a continuous assignment.
TEST_F(VlVarTest, RegisterAsNetIsAnImplicitWire)
{
    vl_var_bind();
    vl_net_object_hooks.link_object = [](void *, vl_net_object *, int) {};
    type_desc v4 = reg_type(3, 0);
    vreg storage{};
    vl_var_decl decl{VL_ACC_REG, 0, 1, "r", nullptr, 0, 0};
    vl_var_object r{};
    vl_init_var(0, &r, &decl, &v4, &storage);
    uint32_t processes = initial_process_count;
    vl_net_slot *bits = vl_net_sel(&r, 3, 0);
    ASSERT_NE(bits, nullptr);
    vl_net_object *wire = bits[0].object;
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(vl_net_width(wire), 4u);
    EXPECT_STREQ(wire->decl->name, "r");
    for (int i = 0; i < 4; i++)
        EXPECT_NE(bits[i].net, nullptr);
    EXPECT_EQ(initial_process_count, processes + 1);   // the assignment runs at time zero
    ASSERT_NE(r.aux, nullptr);
    EXPECT_NE(r.aux->chain, nullptr);                  // and on every change of r
    vl_var_decl event_decl{VL_ACC_EVENT, 0, 1, "ev", nullptr, 0, 0};
    vl_var_object ev{};
    ev.decl = &event_decl;
    EXPECT_EQ(vl_net_sel(&ev, 4, 0), nullptr);
    EXPECT_NE(errors.find("Variable may not be converted to a net: ev"), std::string::npos) << errors;
    vl_nba_hooks_reset();
}

}   // namespace

namespace {

// A memory starts all x in both planes, masked to the word width; a word
// store changes one word and fires 64; a bad index stores nothing.
TEST_F(VlVarTest, MemoryWordsStartXAndStoreByIndex)
{
    type_desc word{};
    word.kind = TD_MEMELEM;
    word.size = 2;   // one byte a plane
    word.high.w.hi = 5;
    type_desc mem{};
    mem.kind = TD_ARRAY;
    mem.direction = 1;
    mem.left.w.lo = 0;
    mem.right.w.lo = 3;
    mem.high.w.lo = 3;
    mem.low.w.lo = 0;
    mem.element = &word;
    unsigned char storage[8];
    memset(storage, 0xAA, sizeof storage);
    vl_init_value((vreg *)storage, &mem);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(storage[i], 0x1F) << i;
    type_desc v5 = reg_type(4, 0);
    vl_var_aux_rec aux{};
    struct mem_case {
        vreg index;
        int code;
    };
    vreg value = bits(0x15);
    for (const mem_case &c : {mem_case{bits(2), 64}, mem_case{bits(2), 0}, mem_case{bits(1, 1), 0},
                              mem_case{bits(4), 0}}) {
        EXPECT_EQ(vl_reg_memasgn(storage, &mem, &value, &v5, &c.index, &aux), c.code);
    }
    EXPECT_EQ(storage[4], 0x15);   // word 2: value plane
    EXPECT_EQ(storage[5], 0x00);   // its x/z plane
    EXPECT_EQ(storage[2], 0x1F);   // word 1 untouched
}

}   // namespace

namespace {

// A memory word as a net target: an implicit wire named after the word,
// driven by a process that copies the word, run at time zero and on every
// change of the memory; an index outside the memory is refused.
TEST_F(VlVarTest, MemoryWordBecomesAnImplicitWire)
{
    vl_var_bind();
    vl_net_object_hooks.link_object = [](void *, vl_net_object *, int) {};
    vl_net_object_hooks.file_name = [](int) { return "top.v"; };
    type_desc word{};
    word.kind = TD_MEMELEM;
    word.size = 2;
    word.direction = -1;
    word.left.w.lo = 2;
    word.high.w.lo = 2;
    word.high.w.hi = 3;
    word.low.w.hi = 1;
    type_desc memt{};
    memt.kind = TD_ARRAY;
    memt.direction = 1;
    memt.right.w.lo = 3;
    memt.high.w.lo = 3;
    memt.element = &word;
    unsigned char storage[8];
    vl_var_decl decl{VL_ACC_MEMORY, 0, 1, "mem", nullptr, 0, 0};
    vl_var_object m{};
    vl_init_var(0, &m, &decl, &memt, (vreg *)storage);
    vreg three = bits(3);
    uint32_t processes = initial_process_count;
    vl_net_slot *bits3 = vl_net_lval_bitsel(&m, &three, 5, 0);
    ASSERT_NE(bits3, nullptr);
    EXPECT_STREQ(bits3[0].object->decl->name, "#IMPLICIT-WIRE(mem[3])");
    EXPECT_EQ(vl_net_width(bits3[0].object), 3u);
    EXPECT_EQ(initial_process_count, processes + 1);
    ASSERT_NE(m.aux, nullptr);
    EXPECT_NE(m.aux->chain, nullptr);
    vreg nine = bits(9);
    EXPECT_EQ(vl_net_lval_bitsel(&m, &nine, 6, 0), nullptr);
    EXPECT_EQ(errors, "top.v(6): bit-select into 'mem' is out of bounds\n");
    vl_nba_hooks_reset();
}

}   // namespace

namespace {

// On a net the part-select's ends and an index are checked too.
TEST_F(VlVarTest, NetSelectBoundsMessages)
{
    vl_net_object_hooks.file_name = [](int) { return "top.v"; };
    vl_net_decl decl{VL_ACC_NET, 1, "bus", 0, 0, 0, 0};
    type_desc t = reg_type(7, 0);
    t.kind = TD_NET;
    vl_net_object bus{&decl, nullptr, nullptr, &t, nullptr, nullptr};
    struct bounds_case {
        int32_t left, right;
        const char *text;
    };
    const bounds_case cases[] = {
        {5, 2, ""},
        {9, 2, "top.v(3): MSB of part-select into 'bus' is out of bounds\n"},
        {5, -1, "top.v(3): LSB of part-select into 'bus' is out of bounds\n"},
        {2, 5, "top.v(3): Bounds of part-select into 'bus' is reversed\n"},
        {12, 10, "top.v(3): MSB of part-select into 'bus' is out of bounds\n"
                 "top.v(3): LSB of part-select into 'bus' is out of bounds\n"},
    };
    for (const bounds_case &c : cases) {
        errors.clear();
        type_desc part = reg_type(c.left, c.right);
        vl_slice_check(&bus, &part, 3, 0);
        EXPECT_EQ(errors, c.text) << c.left << ":" << c.right;
    }
    errors.clear();
    vreg in = bits(7), out = bits(8), x = bits(0, 1);
    EXPECT_EQ(vl_index_check(&bus, &in, 4, 0), 1);
    EXPECT_EQ(vl_index_check(&bus, &out, 4, 0), 0);
    EXPECT_EQ(vl_index_check(&bus, &x, 5, 0), 0);
    EXPECT_EQ(errors, "top.v(4): bit-select into 'bus' is out of bounds\n"
                      "top.v(5): bit-select into 'bus' is out of bounds\n");
}

}   // namespace
