// The design hierarchy: constructors and the region stack, lookup by name
// (VHDL names fold case, extended and Verilog names do not, climbing finds
// scopes only), path names in the path buffer and the indexed tables.
#include "kernel/load/hier/hier.h"

#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

// Test nodes come from the "ui pool", as the hierarchy's own do.
template <class T> T *pool_new()
{
    T *p = static_cast<T *>(ui_alloc(sizeof(T)));
    memset(p, 0, sizeof(T));
    return p;
}

// An object node whose descriptor its unit's code would lay down.
hier_rec *object(hier_rec *parent, int32_t kind, const char *name)
{
    hier_desc *d = pool_new<hier_desc>();
    hier_desc_init(d, kind, kind, name, nullptr);
    hier_rec *n = hier_node_init(pool_new<hier_rec>(), d);
    hier_link_child(parent, n, 0);
    return n;
}

struct Hier : ::testing::Test {
    du_rec top_unit{}, mod_unit{};
    hier_rec *root, *top, *u1, *blk, *clk, *ext, *mod, *vclk_upper, *vclk_lower, *inner, *pkg, *reset_sig;

    void SetUp() override
    {
        hier_reset();
        hier_hooks_reset();
        path_separator_text[0] = '/';
        top_unit.primary_name = const_cast<char *>("top_ent");
        mod_unit.primary_name = const_cast<char *>("counter");
        root = hier_new_root("/", nullptr);
        root_region = root;
        ASSERT_EQ(hier_push_region(root, 0), 1);
        top = hier_new_architecture("top", &top_unit);
        hier_push_region(top, 0);
        u1 = hier_new_architecture("u1", &top_unit);
        hier_push_region(u1, 0);
        clk = object(u1, accSignal, "clk");
        ext = object(u1, accSignal, "\\Odd Name\\");
        object(u1, accVariable, "count");
        blk = hier_new_block("blk", &top_unit);
        hier_push_region(blk, 0);
        hier_pop_region();
        hier_pop_region();
        reset_sig = object(top, accSignal, "reset");
        mod = hier_new_module("m1", &mod_unit);
        hier_push_region(mod, 0);
        vclk_upper = object(mod, accRegister, "Clk");
        vclk_lower = object(mod, accRegister, "clk");
        inner = hier_new_begin_block("inner", &mod_unit);
        hier_push_region(inner, 0);
        hier_pop_region();
        hier_pop_region();
        hier_pop_region();
        pkg = hier_new_package("p", &top_unit);
        hier_push_region(pkg, 0);
        hier_pop_region();
        EXPECT_EQ(current_region, root);   // a package's parent is the root
        current_region = top;
    }
    void TearDown() override
    {
        path_separator_text[0] = '/';
        hier_reset();
    }
};

TEST_F(Hier, ConstructorsAndRegionStack)
{
    EXPECT_EQ(current_region, top);
    EXPECT_EQ(hier_parent(top), root);
    EXPECT_EQ(hier_parent(pkg), root);          // packages go under the root
    EXPECT_EQ(hier_first_child(root), pkg);     // most recent child first
    EXPECT_EQ(hier_node_kind(mod), accModule);
    EXPECT_EQ(hier_full_type(mod), accModuleInstance);
    EXPECT_EQ(hier_full_type(inner), accNamedBeginStat);
    EXPECT_EQ(hier_full_type(hier_new_fork_block("f", nullptr)), accNamedForkStat);
    hier_rec *fr = hier_new_foreign_region("fr", nullptr);
    EXPECT_EQ(hier_full_type(fr), accShadow);
    EXPECT_EQ(fr->desc->child_count, 1);
    EXPECT_EQ(vl_module_instance_count, 1);
    EXPECT_EQ(hier_push_region(clk, 0), 0);     // not a scope: refused
    EXPECT_EQ(current_region, top);
    EXPECT_EQ(hier_depth(clk), 2);
    EXPECT_TRUE(hier_scope_contains(clk, top));
    EXPECT_FALSE(hier_scope_contains(clk, mod));
    EXPECT_EQ(hier_du_of(clk), &top_unit);
    EXPECT_EQ(hier_instance_region(clk), u1);
    EXPECT_EQ(hier_instance_region(u1), top);   // climbs at least one level
    EXPECT_EQ(hier_instance_region(top), top);  // directly under the root
    EXPECT_EQ(hier_instance_region(inner), mod);
    EXPECT_EQ(hier_instance_region(nullptr), top);  // the current region
    EXPECT_EQ(hier_node_kind(nullptr), 0);
    EXPECT_EQ(hier_signal_of(clk), nullptr);
    EXPECT_EQ(hier_first_child(clk), nullptr);
}

TEST_F(Hier, FindByName)
{
    struct Row {
        const char *name;
        hier_rec *Hier::*scope;   // null member: no scope (the current region)
        int climb;
        hier_rec *Hier::*expect;  // null member: not found
    };
    hier_rec *Hier::*none = nullptr;
    const Row rows[] = {
        {"/", none, 0, &Hier::root},
        {"/", &Hier::u1, 0, &Hier::u1},
        {"..", &Hier::u1, 0, &Hier::top},
        {"u1", none, 0, &Hier::u1},
        {"CLK", &Hier::u1, 0, &Hier::clk},          // VHDL names fold case
        {"Clk", &Hier::u1, 0, &Hier::clk},
        {"\\Odd Name\\", &Hier::u1, 0, &Hier::ext}, // extended names do not
        {"\\odd name\\", &Hier::u1, 0, none},
        {"Clk", &Hier::mod, 0, &Hier::vclk_upper},  // Verilog scopes are case-sensitive
        {"clk", &Hier::mod, 0, &Hier::vclk_lower},
        {"CLK", &Hier::mod, 0, none},
        {"reset", &Hier::blk, 1, none},             // climbing finds no objects
        {"u1", &Hier::blk, 1, &Hier::u1},           // but finds scopes
        {"m1", &Hier::inner, 1, &Hier::mod},
        {"reset", &Hier::u1, 0, none},
        {"counter", &Hier::mod, 0, &Hier::mod},     // an instance by its unit's name
        {"top", &Hier::root, 0, &Hier::top},
        {"p", &Hier::root, 0, &Hier::pkg},
        {"nothing", &Hier::u1, 1, none},
    };
    for (const Row &r : rows) {
        hier_rec *scope = r.scope ? this->*r.scope : nullptr;
        hier_rec *want = r.expect ? this->*r.expect : nullptr;
        EXPECT_EQ(hier_find(r.name, scope, r.climb), want) << r.name;
    }
    EXPECT_EQ(hier_find(nullptr, u1, 0), nullptr);
    std::string long_name(3000, 'a');
    EXPECT_EQ(hier_find(long_name.c_str(), u1, 0), nullptr);
}

TEST_F(Hier, AccLookupNameClimbsToEnclosingScopesAndTheirNames)
{
    struct Row {
        const char *name;
        hier_rec *Hier::*scope;   // null member: from the root
        hier_rec *Hier::*expect;  // null member: not found
        int above;
    };
    hier_rec *Hier::*none = nullptr;
    const Row rows[] = {
        {"Clk", &Hier::mod, &Hier::vclk_upper, 0},   // a child, exactly
        {"CLK", &Hier::mod, none, 0},
        {"clk", &Hier::inner, &Hier::vclk_lower, 1}, // the enclosing module's child
        {"inner", &Hier::inner, &Hier::inner, 1},    // the start scope's own name
        {"m1", &Hier::inner, &Hier::mod, 1},         // an enclosing scope's name
        {"counter", &Hier::inner, &Hier::mod, 1},    // or its module's
        {"reset", &Hier::inner, &Hier::reset_sig, 1},
        {"top", none, &Hier::top, 0},                // from the root
        {"nothing", &Hier::inner, none, 0},
    };
    for (const Row &r : rows) {
        int above = -1;
        hier_rec *scope = r.scope ? this->*r.scope : nullptr;
        hier_rec *want = r.expect ? this->*r.expect : nullptr;
        EXPECT_EQ(acc_lookup_name(scope, r.name, &above), want) << r.name;
        EXPECT_EQ(above, r.above) << r.name;
    }
    int above = -1;
    EXPECT_EQ(acc_lookup_name(mod, nullptr, &above), nullptr);
    EXPECT_EQ(acc_lookup_name(vclk_upper, "clk", &above), nullptr);   // not a scope
    // A scope with a child index is searched through it.
    EXPECT_EQ(hier_find("clk", u1, 0), clk);
    ASSERT_NE(u1->child_array, nullptr);
    EXPECT_EQ(acc_lookup_name(u1, "count", &above)->desc->name, std::string("count"));
}

TEST_F(Hier, ChildLinkedAfterALookupIsFound)
{
    EXPECT_EQ(hier_find("clk", u1, 0), clk);
    ASSERT_NE(u1->child_array, nullptr);
    hier_rec *late = object(u1, accSignal, "aaa_late");
    EXPECT_EQ(u1->child_array, nullptr);         // dropped, rebuilt by the next lookup
    EXPECT_EQ(hier_find("AAA_LATE", u1, 0), late);
    EXPECT_EQ(u1->desc->child_count, 5);
}

// Timing checks and module paths have no name but are children of their
// module, found by kind; other nameless nodes stay out of the list, and
// lookups by name (the VHDL sorted array among them) pass over them.
TEST_F(Hier, NamelessChecksAndPathsAreFoundByKindOnly)
{
    hier_rec *m = hier_new_module("m3", &mod_unit);
    hier_rec *net = object(m, accNet, "d");
    hier_rec *tchk = object(m, accTchk, nullptr);
    hier_rec *path = object(m, accPath, nullptr);
    hier_rec *other = object(m, accNet, nullptr);
    EXPECT_EQ(hier_next_child_of_kind(m, nullptr, accTchk), tchk);
    EXPECT_EQ(hier_next_child_of_kind(m, tchk, accTchk), nullptr);
    EXPECT_EQ(hier_next_child_of_kind(m, nullptr, accPath), path);
    EXPECT_EQ(tchk->parent, m);
    EXPECT_EQ(other->parent, m);
    for (hier_rec *c = hier_first_child(m); c; c = c->next_sibling)
        EXPECT_NE(c, other);
    EXPECT_EQ(hier_find("d", m, 0), net);
    hier_rec *tchk_vhdl = object(u1, accTchk, nullptr);
    EXPECT_EQ(hier_find("clk", u1, 0), clk);   // builds the sorted array without it
    EXPECT_EQ(u1->desc->child_count, 4);
    EXPECT_EQ(hier_next_child_of_kind(u1, nullptr, accTchk), tchk_vhdl);
}

TEST_F(Hier, IndexedTableWithEmptySlotsAndPorts)
{
    hier_rec *m = hier_new_module("m2", &mod_unit);
    hier_rec *slots[7] = {};
    m->child_array = slots;
    m->desc->child_count = 7;
    const char *names[] = {"a", nullptr, "c", nullptr, nullptr, "f", nullptr};
    for (int i = 0; i < 7; i++)
        if (names[i]) {
            hier_desc *d = pool_new<hier_desc>();
            hier_desc_init(d, accRegister, accRegister, names[i], nullptr);
            hier_link_child(m, hier_node_init(pool_new<hier_rec>(), d), i + 1);
        }
    hier_rec *port = object(m, accPort, "p_in");
    for (const char *n : {"a", "c", "f"}) {
        hier_rec *found = hier_find_child(n, m);
        ASSERT_NE(found, nullptr) << n;
        EXPECT_STREQ(found->desc->name, n);
    }
    EXPECT_EQ(hier_find_child("b", m), nullptr);
    EXPECT_EQ(hier_find_child("p_in", m), port);   // from the child list
    EXPECT_EQ(slots[0]->parent, m);
    // A slot past the table (a code file's number) stays out of it.
    hier_rec *far[2];
    for (int k = 0; k < 2; k++) {
        hier_desc *d = pool_new<hier_desc>();
        hier_desc_init(d, accRegister, accRegister, k ? "y" : "z", nullptr);
        far[k] = hier_node_init(pool_new<hier_rec>(), d);
        hier_link_child(m, far[k], k ? -3 : 8);
        for (hier_rec *s : slots)
            EXPECT_NE(s, far[k]);
        EXPECT_EQ(hier_first_child(m), far[k]);
    }
}

TEST_F(Hier, FullPaths)
{
    EXPECT_STREQ(hier_full_path(root, nullptr, 0), "/");
    EXPECT_STREQ(hier_full_path(nullptr, nullptr, 0), "<Null Object>");
    EXPECT_STREQ(hier_full_path(clk, nullptr, 0), "/top/u1/clk");
    EXPECT_STREQ(hier_full_path(vclk_upper, nullptr, 0), "/top/m1/Clk");
    EXPECT_STREQ(hier_full_path(clk, ".", 0), ".top.u1.clk");
    path_separator_text[0] = '.';
    EXPECT_STREQ(hier_full_path(clk, nullptr, 0), ".top.u1.clk");
    EXPECT_STREQ(hier_full_path(root, nullptr, 0), ".");
    EXPECT_EQ(hier_find(".", nullptr, 0), root);
    path_separator_text[0] = '/';
    hier_rec *anon = object(u1, accProcess, nullptr);
    anon->parent = u1;
    EXPECT_STREQ(hier_full_path(anon, nullptr, 0), "/top/u1/<anonymous>");
    hier_rec *esc = object(u1, accSignal, "\\a\\b\\");
    EXPECT_STREQ(hier_full_path(esc, nullptr, 1), "/top/u1/\\a\\\\b\\");
    EXPECT_STREQ(hier_full_path(esc, nullptr, 0), "/top/u1/\\a\\b\\");
}

TEST_F(Hier, HeldPathsSurviveUntilTheBufferWraps)
{
    const char *first = hier_full_path(clk, nullptr, 0);
    const char *second = hier_full_path(blk, nullptr, 0);
    EXPECT_EQ(first, path_buffer);
    EXPECT_STREQ(second, "/top/u1/blk");
    EXPECT_EQ(second, first + 12);
    // Paths of 11 bytes and a terminator: 341 fit before the buffer wraps,
    // and until then the first is left alone.
    const char *p = second;
    int built = 2;
    while (built < 400) {
        p = hier_full_path(clk, nullptr, 0);
        built++;
        if (p == path_buffer)
            break;
        ASSERT_STREQ(first, "/top/u1/clk");
        ASSERT_STREQ(second, "/top/u1/blk");
    }
    EXPECT_EQ(p, path_buffer);   // wrapped to the start
    EXPECT_EQ(built, 342);
    EXPECT_FALSE(path_buffer_overflow());

    // A path longer than the buffer is cut to 4095 bytes, further appends ignored.
    std::string huge(5000, 'x');
    char *s = path_buffer_start(huge.c_str());
    EXPECT_EQ(strlen(s), PATH_BUFFER_SIZE - 1);
    EXPECT_TRUE(path_buffer_overflow());
    EXPECT_EQ(strlen(path_buffer_append("more")), PATH_BUFFER_SIZE - 1);
    hier_full_path(clk, nullptr, 0);
    path_buffer_start("ab");
    EXPECT_FALSE(path_buffer_overflow());
    std::string big(4100, 'y');
    s = path_buffer_append(big.c_str());   // moved to the start, then cut
    EXPECT_EQ(s, path_buffer);
    EXPECT_EQ(strncmp(s, "ab", 2), 0);
    EXPECT_EQ(strlen(s), PATH_BUFFER_SIZE - 1);
    EXPECT_TRUE(path_buffer_overflow());
}

TEST_F(Hier, ValueObjectsAndPortModes)
{
    type_desc *td = reinterpret_cast<type_desc *>(0x1234);
    int value = 5;
    hier_rec *r = object(mod, accRegister, "r");
    r->first_child = &value;
    r->data = td;
    EXPECT_EQ(QvValOf(r), &value);
    EXPECT_EQ(QvTdOf(r), td);
    EXPECT_EQ(QvValOf(mod), nullptr);
    EXPECT_EQ(QvTdOf(nullptr), nullptr);
    hier_rec *in = object(mod, accPort, "i");
    in->desc->child_count = accInput;
    hier_rec *out = object(mod, accPort, "o");
    out->desc->child_count = accOutput;
    hier_rec *io = object(mod, accPort, "b");
    io->desc->child_count = 403;
    hier_rec *net = object(mod, accNet, "n");
    net->desc->child_count = 2 << 8;
    hier_rec *bit = object(net, accNetBit, "n[0]");
    EXPECT_EQ(hier_port_mode(in), 1);
    EXPECT_EQ(hier_port_mode(out), 2);
    EXPECT_EQ(hier_port_mode(io), 3);
    EXPECT_EQ(hier_port_mode(net), 2);
    EXPECT_EQ(hier_port_mode(bit), 2);
    EXPECT_EQ(hier_port_mode(mod), 0);
    int n = 0;
    for (hier_rec *c = hier_next_child_of_kind(mod, nullptr, accPort); c; c = hier_next_child_of_kind(mod, c, accPort))
        n++;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(hier_next_subregion(mod, nullptr), inner);
    EXPECT_EQ(hier_next_subregion(mod, inner), nullptr);
}

TEST_F(Hier, BlockConfigurationGoesToTheRegionOfItsName)
{
    hier_push_region(u1, 0);   // back into u1 (already linked; only the current region moves)
    current_region = u1;
    hier_rec *cfg1 = hier_new_configuration("g", nullptr);
    hier_rec *cfg2 = hier_new_configuration("h", nullptr);
    int tree1 = 0, tree2 = 0;
    cfg1->binding_table = &tree1;
    cfg2->binding_table = &tree2;
    hier_push_region(cfg1, 0);
    hier_pop_region();
    hier_push_region(cfg2, 0);
    hier_pop_region();
    EXPECT_EQ(hier_config_list(u1), cfg2);
    EXPECT_EQ(hier_next_child(u1, nullptr) == cfg1, false);   // not in the child list
    static int freed;
    freed = 0;
    hier_hooks.free_binding_table = [](void *) { freed++; };
    hier_rec *g = hier_new_generate("g", nullptr);
    hier_push_region(g, 0);
    EXPECT_EQ(hier_binding_table(g), &tree1);
    EXPECT_EQ(hier_config_list(u1), cfg2);     // a later entry is unlinked
    hier_pop_region();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(hier_binding_table(g), nullptr);
    hier_rec *h = hier_new_generate("h", nullptr);
    hier_push_region(h, 0);
    EXPECT_EQ(hier_binding_table(h), &tree2);
    EXPECT_EQ(hier_config_list(u1), cfg2);     // the first entry stays
    hier_pop_region();
    EXPECT_EQ(current_region, u1);
}

TEST_F(Hier, NoDebugUnitsShowAsTheirOutermostInstance)
{
    du_rec nd{};
    nd.nodebug = 1;
    hier_rec *a = hier_new_module("a", &nd);
    hier_rec *b = hier_new_module("b", &nd);
    current_region = mod;
    hier_push_region(a, 0);
    hier_push_region(b, 0);
    hier_rec *r = object(b, accRegister, "r");
    hier_pop_region();
    hier_pop_region();
    EXPECT_EQ(hier_visible_scope(r), a);
    EXPECT_EQ(hier_visible_scope(vclk_upper), mod);
    EXPECT_EQ(hier_du_nodebug(r), 1);
    b->desc->inlined = 1;
    EXPECT_EQ(hier_owner_du(r), &nd);
    EXPECT_EQ(hier_enclosing_du(r), &nd);
}

}  // namespace
