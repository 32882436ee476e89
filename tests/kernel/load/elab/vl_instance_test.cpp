// Verilog instances, parameters and references on hand-built records: the
// extended-name split of instance names, parameter assignment
// with its levels and borrowed storage, instance values to VHDL generics
// with their messages, hierarchical references with their classes and
// messages, and the argument check of task calls. Whole designs are the
// vl_hier, vl_from_vhdl, vl_to_vhdl and vl_err_* regression designs.
#include "kernel/core/core_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "kernel/core/fail_guard.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/vl_instance.h"
#include "kernel/load/elab/vl_vhdl_params.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/vl_param.h"
#include "shared/base/pools.h"

namespace {

std::string runtime_errors;
void on_runtime_error(const char *t) { runtime_errors += std::string(t) + "\n"; }
std::string param_warnings;
void on_param_warning(const char *t) { param_warnings += std::string(t) + "\n"; }

hier_rec *linked_node;
hier_rec *link_stub(vl_param *, int) { return linked_node; }
int not_under_vhdl() { return 0; }

class VlInstanceTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        runtime_errors.clear();
        param_warnings.clear();
        vl_runtime_error_hook = on_runtime_error;
        vl_param_hooks_reset();
        vl_param_hooks.link_node = link_stub;
        vl_param_hooks.parent_is_vhdl = not_under_vhdl;
        vl_param_hooks.warning = on_param_warning;
        vl_param_changed = &changed;
        linked_node = &node;
        node = hier_rec{};
        vl_pending_params = nullptr;
        posted_generics = nullptr;
        elab_error = 0;
        hier_reset();
    }
    void TearDown() override
    {
        vl_param_hooks_reset();
        vl_pending_params = nullptr;
        posted_generics = nullptr;
        current_region = nullptr;
        elab_error = 0;
        CoreTest::TearDown();
    }
    int changed = 0;
    hier_rec node;
};

TEST_F(VlInstanceTest, InstanceNamesSplitOnlyInTheirForm)
{
    struct row {
        const char *text;
        int ok;
        const char *library, *primary, *secondary;
    } rows[] = {
        {"\\work.leaf(rtl)\\", 1, "work", "leaf", "rtl"},
        {"\\leaf(rtl)\\", 1, "", "leaf", "rtl"},
        {"\\other.leaf\\", 1, "other", "leaf", ""},
        {"\\work.leaf(rtl)x\\", 0, "", "", ""},   // text after the parenthesis
        {"\\work.(rtl)\\", 0, "", "", ""},        // no primary
        {"\\work.leaf(rtl\\", 0, "", "", ""},     // unclosed
        {"leaf", 0, "", "", ""},                  // not an extended name
    };
    for (const row &r : rows) {
        char l[32], p[32], s[32];
        ASSERT_EQ(split_instance_spec(r.text, l, p, s, sizeof l), r.ok) << r.text;
        if (!r.ok)
            continue;
        EXPECT_STREQ(l, r.library) << r.text;
        EXPECT_STREQ(p, r.primary) << r.text;
        EXPECT_STREQ(s, r.secondary) << r.text;
    }
    // A part longer than its buffer, and a text past the name bound, are
    // refused rather than cut.
    std::string long_part = "\\work." + std::string(40, 'a') + "\\";
    char l[32], p[32], s[32];
    EXPECT_EQ(split_instance_spec(long_part.c_str(), l, p, s, sizeof l), 0);
    std::string huge = "\\" + std::string(5000, 'b') + ".c\\";
    EXPECT_EQ(split_instance_spec(huge.c_str(), l, p, s, sizeof l), 0);
    char b[8];
    EXPECT_STREQ(strip_extended_name("\\a.b\\", b, sizeof b), "a.b");
    EXPECT_STREQ(strip_extended_name("\\abcdefghij\\", b, sizeof b), "abcdefg");
}

TEST_F(VlInstanceTest, AFailedInstantiationPutsBackTheSearchListAndDepth)
{
    // No library holds the unit: the error, a null instance, and the
    // caller's list and depth as they were.
    const char *const outer[] = {"outer", nullptr};
    const char *const own[] = {"own", nullptr};
    vl_unit_search_list = outer;
    instantiation_depth = 7;
    hier_desc desc = {};
    desc.kind_type = (uint32_t)accModule | (uint32_t)accModuleInstance << 16;
    desc.name = "u1";
    desc.line = 12;
    EXPECT_EQ(vl_instantiate(0, &desc, "nosuch", nullptr, own, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(elab_error, 1);
    EXPECT_EQ(vl_unit_search_list, outer);
    EXPECT_EQ(instantiation_depth, 7);
    EXPECT_NE(captured_messages().find("(12): Instantiation of 'nosuch' failed (design unit not found).\n"
                                       "        Searched libraries:"),
              std::string::npos)
        << captured_messages();
    // After an error nothing more is instantiated.
    captured_messages().clear();
    EXPECT_EQ(vl_instantiate(0, &desc, "nosuch", nullptr, own, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(captured_messages(), "");
    vl_unit_search_list = nullptr;
    instantiation_depth = 0;
}

// A 32-bit register type and values of it.
type_desc reg_type(int32_t left, int32_t right)
{
    type_desc t;
    vl_init_type(&t, TD_REG, left, right);
    return t;
}

TEST_F(VlInstanceTest, ParameterTakesTheInstanceValueAlongItsRange)
{
    // [3:0] with an 8-bit instance value: width 8, lsb 0, descending.
    type_desc t4 = reg_type(3, 0), t8 = reg_type(7, 0);
    vreg initial[1] = {{3, 0}}, eight[1] = {{0xA5, 0}};
    vl_pending_params = vl_create_inherited_params(eight, &t8, 0, nullptr);
    vl_param_decl decl = {VL_ACC_PARAMETER | (VL_PARAM_INTEGER << 16), 1, "p"};
    vl_param p = {};
    vl_init_param(1, &p, &decl, &t4, initial, 1, 3, 0);
    EXPECT_EQ(vl_pending_params, nullptr);
    EXPECT_EQ(p.width, 8);
    EXPECT_EQ(p.lsb, 0);
    EXPECT_EQ(p.direction, -1);
    EXPECT_EQ(td_left(p.type), 7);
    EXPECT_EQ(td_right(p.type), 0);
    EXPECT_EQ(vl_param_int(&p), 0xA5);
    EXPECT_EQ(p.level, 1);
    // The node's value and type words follow the parameter.
    EXPECT_EQ(node.first_child, p.value);
    EXPECT_EQ(node.data, p.type);
    // A real value makes the declaration real (a copy: declarations are
    // shared), the unit's own stays integer.
    type_desc real_t;
    vl_init_type(&real_t, TD_REAL, 0, 0);
    double d = 2.5;
    vl_param_assign(&p, &real_t, (const vreg *)&d, 0, 2);
    EXPECT_EQ(p.decl->type_word >> 16, VL_PARAM_REAL);
    EXPECT_EQ(decl.type_word >> 16, VL_PARAM_INTEGER);
    EXPECT_EQ(vl_param_real(&p), 2.5);
}

TEST_F(VlInstanceTest, AssignmentLevelsAndTheChangedFlag)
{
    type_desc t = reg_type(31, 0);
    vreg initial[1] = {{1, 0}}, five[1] = {{5, 0}}, seven[1] = {{7, 0}};
    vl_param_decl decl = {VL_ACC_PARAMETER, 1, "q"};
    vl_param p = {};
    vl_init_param(1, &p, &decl, &t, initial, 1, 0, 0);
    struct row {
        const vreg *value;
        int level;
        int changes;
        int32_t after;
    } rows[] = {
        {five, 2, 1, 5},    // a defparam over the declaration
        {five, 2, 0, 5},    // the same value again changes nothing
        {seven, 1, 0, 5},   // a lower level is ignored
        {seven, 3, 1, 7},
    };
    for (const row &r : rows) {
        changed = 0;
        vl_param_assign(&p, &t, r.value, 0, r.level);
        EXPECT_EQ(changed, r.changes) << r.level;
        EXPECT_EQ(vl_param_int(&p), r.after) << r.level;
    }
    // The declaration's constant was borrowed: the copies never wrote it.
    EXPECT_EQ(initial[0].val, 1u);
    // A specparam takes no defparam.
    vl_param_decl sdecl = {VL_ACC_SPECPARAM, 2, "tpd"};
    vl_param sp = {};
    vl_param_hooks.record_specparam = [](vl_param *, int) {};
    vl_init_param(1, &sp, &sdecl, &t, initial, 1, 0, 0);
    changed = 0;
    vl_param_assign(&sp, &t, five, 0, 5);
    EXPECT_EQ(param_warnings, "defparam is not allowed for specparam: 'tpd'\n");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(vl_param_int(&sp), 1);
}

TEST_F(VlInstanceTest, StorageTakenFromAListOutlivesTheList)
{
    // The list's copy becomes the parameter's storage; dropping the list
    // (the end of the instance's elaboration) leaves it, and a wider
    // defparam gives the parameter storage of its own instead of resizing
    // the borrowed block.
    type_desc t8 = reg_type(7, 0), t64 = reg_type(63, 0);
    vreg v[1] = {{0x3C, 0}};
    vl_param_value *list = vl_create_inherited_params(v, &t8, 0, nullptr);
    vl_pending_params = list;
    vl_param_decl decl = {VL_ACC_PARAMETER, 1, "w"};
    vl_param p = {};
    vl_init_param(1, &p, &decl, &t8, nullptr, 0, 7, 0);
    vreg *taken = p.value;
    EXPECT_EQ(taken, list->value);
    EXPECT_EQ(vl_pending_params_drop(), 0);
    EXPECT_EQ(list->value, taken);
    EXPECT_EQ(vl_param_int(&p), 0x3C);
    vreg wide[2] = {{0x11111111, 0}, {0x22222222, 0}};
    vl_param_assign(&p, &t64, wide, 0, 2);
    EXPECT_NE(p.value, taken);
    EXPECT_EQ(taken[0].val, 0x3Cu);
    EXPECT_EQ(p.value[1].val, 0x22222222u);
    // A propagated value reaches the parameter that took the node, which
    // a later round can change again.
    vl_param q = {};
    vl_pending_params = vl_create_inherited_params(v, &t8, 0, nullptr);
    vl_param_value *qlist = vl_pending_params;
    vl_init_param(1, &q, &decl, &t8, nullptr, 0, 7, 0);
    vreg nine[1] = {{9, 0}};
    vl_propagate_param(0, qlist, nine, &t8);
    EXPECT_EQ(vl_param_int(&q), 9);
    vl_propagate_param(5, qlist, nine, &t8);   // past the list: nothing
}

TEST_F(VlInstanceTest, ParametersOutsideElaborationFailVisibly)
{
    // Without the elaboration's hooks a parameter has no scope to join and
    // a specparam no slot: each says which routine is missing.
    vl_param_hooks_reset();
    type_desc t = reg_type(31, 0);
    vreg one[1] = {{1, 0}};
    vl_param_decl decl = {VL_ACC_PARAMETER, 1, "p"}, sdecl = {VL_ACC_SPECPARAM, 1, "s"};
    vl_param p = {}, sp = {};
    vl_init_param(1, &p, &decl, &t, one, 1, 0, 0);
    vl_init_param(1, &sp, &sdecl, &t, one, 1, 0, 0);
    vl_param_assign(&sp, &t, one, 0, 2);
    const std::string &m = captured_messages();
    EXPECT_NE(m.find("vl_param_link_node: routine not built"), std::string::npos) << m;
    EXPECT_NE(m.find("vl_record_specparam: routine not built"), std::string::npos) << m;
    EXPECT_NE(m.find("vl_param_warning: routine not built"), std::string::npos) << m;
}

// Generic types of the VHDL side.
type_desc scalar_type(int16_t kind, int32_t size)
{
    type_desc t = {};
    t.kind = kind;
    t.size = size;
    return t;
}
const char *const chars[] = {"nul"};

TEST_F(VlInstanceTest, InstanceValuesBecomeGenericsByTypeKind)
{
    type_desc reg32 = reg_type(31, 0), real_t;
    vl_init_type(&real_t, TD_REAL, 0, 0);
    double nan = std::numeric_limits<double>::quiet_NaN(), big = 1e30, half = 0.5;
    vreg minus3[1] = {{(uint32_t)-3, 0}};
    vreg abc[1] = {{0x616263, 0}};
    type_desc t24 = reg_type(23, 0);
    vreg time64[2] = {{5, 0}, {1, 0}};
    type_desc t64 = reg_type(63, 0);
    type_desc integer_t = scalar_type(TD_INTEGER, 4), float_t = scalar_type(TD_FLOAT, 8),
              time_t_ = scalar_type(TD_TIME, 8), record_t = scalar_type(TD_RECORD, 8);
    type_desc ch = scalar_type(TD_ENUM, 1);
    ch.element = (void *)chars;
    type_desc str3 = scalar_type(TD_ARRAY, 3), str5 = scalar_type(TD_ARRAY, 5), open = scalar_type(TD_ARRAY, 0);
    str3.direction = str5.direction = 1;
    str3.element = str5.element = open.element = &ch;
    hier_rec region = {};
    struct row {
        const vreg *value;
        type_desc *vtype;
        type_desc *generic;
        const char *message;   // empty: posted
        uint32_t w0, w1;       // the posted words
    } rows[] = {
        {minus3, &reg32, &integer_t, "", (uint32_t)-3, 0},
        {(const vreg *)&half, &real_t, &float_t, "", 0, 0x3FE00000},
        // Without a timescale a real is a 64-bit count, NaN 0, too large the
        // largest; a vector its low 64 bits.
        {(const vreg *)&nan, &real_t, &time_t_, "", 0, 0},
        {(const vreg *)&big, &real_t, &time_t_, "", 0xFFFFFFFF, 0x7FFFFFFF},
        {time64, &t64, &time_t_, "", 5, 1},
        {abc, &t24, &str3, "", 0, 0},
        {abc, &t24, &str5, "VHDL array generic 'g' is larger than the Verilog association.", 0, 0},
        {(const vreg *)&half, &real_t, &str3, "VHDL generic 'g' is wrong type for Verilog association.", 0, 0},
        {minus3, &reg32, &record_t, "VHDL generic 'g' is wrong type for Verilog association.", 0, 0},
    };
    for (const row &r : rows) {
        captured_messages().clear();
        elab_error = 0;
        posted_generics = nullptr;
        vl_pending_params = vl_create_inherited_params(r.value, r.vtype, 1, nullptr);
        vl_params_from_vhdl_generics(&region, "g", r.generic);
        EXPECT_EQ(vl_pending_params, nullptr);
        if (*r.message) {
            // An elaboration error: the load fails after the message.
            EXPECT_NE(captured_messages().find(std::string("# ERROR: ") + r.message + "\n"), std::string::npos)
                << captured_messages();
            EXPECT_EQ(elab_error, 1);
            EXPECT_EQ(posted_generics, nullptr);
            continue;
        }
        EXPECT_EQ(captured_messages(), "");
        EXPECT_EQ(elab_error, 0);
        ASSERT_NE(posted_generics, nullptr);
        if (r.generic->kind == TD_ARRAY) {
            const char *data = reinterpret_cast<const char *>(static_cast<uintptr_t>(posted_generics->value1));
            EXPECT_EQ(std::string(data, 3), "abc");
            continue;
        }
        EXPECT_EQ(posted_generics->value0, r.w0);
        EXPECT_EQ(posted_generics->value1, r.w1);
    }
    // An unconstrained string takes the text's length.
    posted_generics = nullptr;
    vl_pending_params = vl_create_inherited_params(abc, &t24, 1, nullptr);
    vl_params_from_vhdl_generics(&region, "g", &open);
    ASSERT_NE(posted_generics, nullptr);
    const type_desc *sub = reinterpret_cast<const type_desc *>(static_cast<uintptr_t>(posted_generics->value0));
    EXPECT_EQ(sub->size, 3);
    // No value left: the generic keeps its default.
    posted_generics = nullptr;
    vl_params_from_vhdl_generics(&region, "g", &integer_t);
    EXPECT_EQ(posted_generics, nullptr);
    // Under the guard the entity's code runs in, a refusal leaves that code
    // (it would go on to make ports from a generic that has no value).
    struct guarded {
        hier_rec *region;
        type_desc *generic;
        int after;
    } g = {&region, &str5, 0};
    elab_error = 0;
    vl_pending_params = vl_create_inherited_params(abc, &t24, 1, nullptr);
    int status = fail_guard_try(
        [](void *a) {
            guarded *x = static_cast<guarded *>(a);
            vl_params_from_vhdl_generics(x->region, "g", x->generic);
            x->after = 1;
            return 0;
        },
        &g);
    EXPECT_EQ(status, FAIL_ELAB_ERROR);
    EXPECT_EQ(g.after, 0);
    EXPECT_EQ(elab_error, 1);
}

// A scope with children: nodes from the ui pool, descriptors of their own.
hier_rec *child(hier_rec *parent, int32_t kind, int32_t full, const char *name, int32_t direction = 0)
{
    hier_rec *n = (hier_rec *)ui_alloc(sizeof(hier_rec));
    memset(n, 0, sizeof *n);
    hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    d->kind_type = (uint32_t)kind | (uint32_t)full << 16;
    d->name = name;
    d->child_count = direction;
    n->desc = d;
    static vreg value[1];
    static type_desc type;
    n->first_child = value;
    n->data = &type;
    hier_link_child(parent, n, 0);
    return n;
}

TEST_F(VlInstanceTest, ReferencesResolveByClassOrGiveThePlaceholder)
{
    hier_rec *root = hier_new_root("/", nullptr);
    root_region = root;
    hier_rec *top = hier_new_module("top", nullptr);
    hier_link_child(root, top, 0);
    hier_rec *n = child(top, accNet, 260, "n");
    hier_rec *p = child(top, accParameter, 200, "p");
    hier_rec *u = hier_new_module("u", nullptr);
    hier_link_child(top, u, 0);
    hier_rec *x = child(u, accNet, 260, "x");
    current_region = top;
    timing_options.warn_cnnodp = 1;
    struct row {
        const char *a, *b;
        int mask;
        hier_rec *want;   // null: the placeholder
        const char *messages;
    } rows[] = {
        {"n", nullptr, 2, n, ""},
        {"p", nullptr, 32, p, ""},
        {"u", "x", 2 | 32, x, ""},
        {"u", nullptr, 512, u, ""},
        {"n", nullptr, 1, nullptr, "# ERROR: (7): Usage of 'n' inconsistent with 'net' object.\n"},
        {"zz", nullptr, 2, nullptr, "# ERROR: (7): Unresolved reference to 'zz'\n"},
        {"u", "zz", 2, nullptr, "# ERROR: (7): Unresolved reference to 'zz' in 'u.zz'.\n"},
        // Found only by climbing out of u.
        {"u", "n", 2, n, "WARNING: (7): [CNNODP] - Component name (n) not on a downward path\n"},
    };
    for (const row &r : rows) {
        captured_messages().clear();
        elab_error = 0;
        hier_rec *o = vl_obj_lookup(nullptr, 0, 7, r.mask, r.a, r.b, nullptr);
        EXPECT_EQ(o, r.want ? r.want : vl_dummy_var()) << r.a;
        std::string text = captured_messages();
        // Only the first line of each message (the region line follows).
        std::string first;
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find('\n', at);
            std::string line = text.substr(at, end - at);
            if (line.find("Region:") == std::string::npos)
                first += line + "\n";
            at = end == std::string::npos ? text.size() : end + 1;
        }
        EXPECT_EQ(first, r.messages) << r.a;
        EXPECT_EQ(elab_error, r.messages[0] == '#') << r.a;
    }
    // +nowarnCNNODP: resolved in silence.
    timing_options.warn_cnnodp = 0;
    captured_messages().clear();
    EXPECT_EQ(vl_obj_lookup(nullptr, 0, 7, 2, "u", "n", nullptr), n);
    EXPECT_EQ(captured_messages(), "");
    hier_rec *dummy = vl_dummy_var();
    EXPECT_EQ(hier_node_kind(dummy), accRegister);
    EXPECT_STREQ(dummy->desc->name, "<dummy-var>");
    // $N names a task's arguments in declaration order.
    hier_rec *t = hier_new_task("t", nullptr);
    hier_link_child(top, t, 0);
    hier_rec *a0 = child(t, accRegister, 30, "first", 1);
    hier_rec *a1 = child(t, accRegister, 30, "second", 2);
    child(t, accRegister, 30, "local", 0);
    EXPECT_EQ(vl_obj_lookup(top, 0, 1, 1, "t", "$0", nullptr), a0);
    EXPECT_EQ(vl_obj_lookup(top, 0, 1, 1, "t", "$1", nullptr), a1);
    EXPECT_EQ(vl_obj_lookup(top, 0, 1, 1, "t", "$2", nullptr), vl_dummy_var());
    EXPECT_EQ(vl_obj_lookup(top, 0, 1, 1, "t", "$99999999999999999999", nullptr), vl_dummy_var());
    // Task calls: too few, an output given a constant (its ordinal), too
    // many; the flags come last actual first.
    struct call {
        int count;
        int f0, f1, f2;
        const char *message;
    } calls[] = {
        {2, 1, 1, 0, ""},
        {1, 1, 0, 0, "Too few arguments to t."},
        {2, 0, 1, 0, "2nd argument to t must be assignable."},
        {3, 1, 1, 1, "Too many arguments to t."},
    };
    for (const call &c : calls) {
        captured_messages().clear();
        vl_check_ext_call(t, 9, c.count, c.f0, c.f1, c.f2);
        std::string text = captured_messages();
        if (!*c.message)
            EXPECT_EQ(text, "") << c.count;
        else
            EXPECT_NE(text.find(std::string("(9): ") + c.message), std::string::npos) << text;
    }
    current_region = nullptr;
    root_region = nullptr;
}

TEST_F(VlInstanceTest, IndexedChildTablesTakeInstancesBySlot)
{
    hier_rec *top = hier_new_module("top", nullptr);
    current_region = top;
    vl_create_ord_tbl(0);   // no table for no slots
    EXPECT_EQ(top->child_array, nullptr);
    vl_create_ord_tbl(3);
    ASSERT_NE(top->child_array, nullptr);
    EXPECT_EQ(top->desc->child_count, 3);
    hier_rec *u = hier_new_module("u", nullptr);
    hier_push_region(u, 2);
    hier_pop_region();
    EXPECT_EQ(top->child_array[0], nullptr);
    EXPECT_EQ(top->child_array[1], u);
    EXPECT_EQ(hier_parent(u), top);
    current_region = nullptr;
}

} // namespace
