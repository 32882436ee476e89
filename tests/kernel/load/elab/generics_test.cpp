// Generic lookup with command-line overrides and posted generic-map values,
// the value conversion of override texts, the VITAL recording switch, and
// the component-configuration table.
#include "kernel/core/core_fixture.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/core/temp_heap.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/units/du_load.h"
#include "kernel/util/bintree.h"

namespace {

// Runs generic lookup and component binding against a small region tree and hand-built type
// descriptors. A test posts values or parses override texts, makes a region current, looks a name
// up, then compares the value and the collected messages. Overrides, posted values, hooks and the
// current region are global state, so the fixture resets them around each test. Values must be
// posted before the lookup that uses them, and that lookup takes them off the posted list.
class GenericsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        temp_heap_reset();
        temp_heap_enter();
        hier_reset();
        generic_hooks_reset();
        generic_overrides_free_tree();
        generic_overrides_clear(1);
        root = hier_new_root("/", nullptr);
        root_region = root;
        current_region = root;
        hier_push_region(root, 0);
        top = enter("top");

        memset(&integer, 0, sizeof integer);
        integer.kind = TD_INTEGER;
        integer.direction = 1;
        integer.size = 4;
        // The bounds span the whole 32-bit range, so negative values such as the default -1 are
        // legal. The low and high limits are set last, once kind, direction and both bounds are
        // filled in.
        integer.left.w.lo = INT_MIN;
        integer.right.w.lo = INT_MAX;
        td_set_low_high(&integer);

        // CHARACTER with its 128 literals.
        for (int c = 0; c < 128; c++) {
            // The literal for code c lands at index c: 65 gives 'A' with its quotes. Code 0 puts a
            // NUL after the first quote, so read as a C string that literal is just one quote.
            std::string s = "'";
            s += (char)c;
            s += "'";
            literal_text.push_back(s);
        }
        // The pointers are collected in a second pass because push_back can reallocate
        // literal_text and move short strings, which would leave earlier c_str() results dangling.
        for (auto &s : literal_text)
            literals.push_back(s.c_str());
        memset(&character, 0, sizeof character);
        character.kind = TD_ENUM;
        character.direction = 1;
        character.size = 1;
        character.right.w.lo = 127;
        td_set_low_high(&character);
        character.element = literals.data();
        memset(&string_type, 0, sizeof string_type);
        string_type.kind = TD_ARRAY;
        string_type.element = &character;   // unconstrained: direction 0
    }
    void TearDown() override
    {
        // A failed ASSERT in override_args returns before the flag is cleared there, so it is
        // cleared again here for the next test.
        loading_flag = 0;
        generic_overrides_clear(1);
        generic_overrides_free_tree();
        hier_reset();
        current_region = nullptr;
        root_region = nullptr;
        temp_heap_reset();
        CoreTest::TearDown();
    }
    // A new architecture region under the current one, made current.
    hier_rec *enter(const char *name)
    {
        hier_rec *r = hier_new_architecture(name, nullptr);
        hier_push_region(r, 0);
        return r;
    }
    // Makes the region at the path of names (under the root) current.
    void at(std::vector<const char *> names)
    {
        // Popping ends only at root, so root must be an ancestor of the current region. The region
        // made in SetUp is popped too, and entering "top" again makes a new region of that name.
        while (current_region != root)
            hier_pop_region();
        for (const char *n : names)
            enter(n);
    }
    // Each pair is an override text and its force flag: 0 for a plain -g, 1 for a forced -G. The
    // function must return void because ASSERT_EQ leaves it with a bare return.
    void override_args(std::vector<std::pair<const char *, int>> args)
    {
        loading_flag = 1;
        for (auto &a : args)
            ASSERT_EQ(generic_override_parse(a.first, a.second), 0) << a.first;
        loading_flag = 0;
    }
    // The value width gets in the current region, from a default of -1.
    int32_t lookup(const char *name = "width", int has_default = 1)
    {
        // -1 marks "not written": it survives when neither an override nor a posted value applies,
        // or when conversion fails.
        int32_t value = -1;
        generic_lookup(name, &integer, &value, has_default);
        return value;
    }
    // Takes the collected messages and returns the text from after the first ": " to the end of
    // that line. For "E: abc" plus a newline, p is 1 and e is 6, so three characters from index 3
    // give "abc". Without a newline the length is huge and substr stops at the end. Text without
    // the separator comes back whole.
    std::string report_text()
    {
        std::string m = take_messages();
        size_t p = m.find(": ");
        if (m.empty() || p == std::string::npos)
            return m;
        size_t e = m.find('\n', p);
        return m.substr(p + 2, e - p - 2);
    }

    hier_rec *root = nullptr, *top = nullptr;
    type_desc integer, character, string_type;
    std::vector<std::string> literal_text;
    std::vector<const char *> literals;
};

TEST_F(GenericsTest, PrecedenceOfOverridesAndGenericMapValues)
{
    // One lookup of width per row. With /top/u1/width=8 and u1/width=16, the region /top/u1
    // matches both and gets 8, whichever was given first, while /top/x/u1 matches only the shorter
    // path and gets 16.
    struct row {
        const char *what;
        std::vector<std::pair<const char *, int>> overrides;
        std::vector<const char *> region;
        int posted;             // -1: no generic-map value
        int32_t expected;
    } rows[] = {
        {"default", {}, {"top", "u1"}, -1, -1},
        {"generic map", {}, {"top", "u1"}, 3, 3},
        {"bare -g everywhere", {{"width=8", 0}}, {"top", "x", "u1"}, -1, 8},
        {"generic map over -g", {{"width=8", 0}}, {"top", "u1"}, 3, 3},
        {"-G over generic map", {{"width=8", 1}}, {"top", "u1"}, 3, 8},
        {"longer path first", {{"/top/u1/width=8", 0}, {"u1/width=16", 0}}, {"top", "u1"}, -1, 8},
        {"same order given reversed", {{"u1/width=16", 0}, {"/top/u1/width=8", 0}}, {"top", "u1"}, -1, 8},
        {"other u1", {{"/top/u1/width=8", 0}, {"u1/width=16", 0}}, {"top", "x", "u1"}, -1, 16},
        {"no match", {{"/top/u1/width=8", 0}, {"u1/width=16", 0}}, {"top", "u2"}, -1, -1},
        {"path case ignored", {{"/TOP/U1/WIDTH=9", 0}}, {"top", "u1"}, -1, 9},
        {"a forced one after a plain one wins", {{"u1/width=5", 0}, {"width=6", 1}}, {"top", "u1"}, -1, 6},
        {"newest of equal paths first", {{"width=5", 0}, {"width=7", 0}}, {"top"}, -1, 7},
    };
    for (const row &r : rows) {
        // The tree outlives a row, so without this an earlier row's overrides would still match.
        generic_overrides_free_tree();
        override_args(r.overrides);
        at(r.region);
        if (r.posted >= 0)
            post_generic("width", &integer, (uint32_t)r.posted);
        EXPECT_EQ(lookup(), r.expected) << r.what;
        // A posted value is consumed even when it loses: in the -G row the result is 8, yet the
        // posted 3 is gone, so it can't leak into a later lookup.
        EXPECT_EQ(posted_generics, nullptr) << r.what;
        EXPECT_EQ(take_messages(), "") << r.what;
    }
}

TEST_F(GenericsTest, MissingAndUnconvertibleValues)
{
    at({"top"});
    // With has_default 0 there is nothing to fall back on, so the lookup reports the generic
    // instead of staying silent.
    lookup("width", 0);
    EXPECT_EQ(report_text(), "Generic width has not been given a value");

    override_args({{"width=abc", 0}});
    testing::internal::CaptureStderr();
    EXPECT_EQ(lookup(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");   // only the generic's own warning
    EXPECT_EQ(report_text(), "\"abc\" is not a valid value for generic width");
}

TEST_F(GenericsTest, UnconstrainedStringOverrideGetsOneToN)
{
    // Both spellings are accepted. The quotes don't count as part of the value: "hello" has bounds
    // 1 to 5, and bare abc has 1 to 3.
    override_args({{"name=\"hello\"", 0}, {"word=abc", 0}});
    at({"top"});
    // The descriptor goes in with the open type and no storage; the lookup replaces both pointers
    // with a constrained type and a value.
    value_desc vd = {&string_type, nullptr};
    generic_lookup("name", &string_type, &vd, 1);
    EXPECT_EQ(take_messages(), "");
    ASSERT_NE(vd.type, nullptr);
    EXPECT_EQ(td_left(vd.type), 1);
    EXPECT_EQ(td_right(vd.type), 5);
    EXPECT_EQ(vd.type->direction, 1);
    ASSERT_NE(vd.value, nullptr);
    // The length is passed explicitly, so the check doesn't depend on a terminating NUL after the
    // characters.
    EXPECT_EQ(std::string((const char *)vd.value, 5), "hello");

    value_desc w = {&string_type, nullptr};
    generic_lookup("word", &string_type, &w, 1);
    EXPECT_EQ(td_right(w.type), 3);
    EXPECT_EQ(std::string((const char *)w.value, 3), "abc");

    // The next instance's lookup converts the text again; the first
    // generic keeps its own descriptor and value.
    value_desc again = {&string_type, nullptr};
    generic_lookup("name", &string_type, &again, 1);
    EXPECT_NE(again.type, vd.type);
    EXPECT_EQ(td_right(vd.type), 5);
    EXPECT_EQ(std::string((const char *)vd.value, 5), "hello");
}

TEST_F(GenericsTest, PostedValuesOfEachKind)
{
    // The copies differ from integer in size and kind, so the value is exercised at one and at
    // eight bytes as well as four.
    type_desc byte = integer, wide = integer;
    byte.size = 1;
    byte.kind = TD_ENUM;
    wide.size = 8;
    wide.kind = TD_TIME;
    type_desc vec;
    // Bounds 3 down to 0 give four elements, matching data. The falling direction shows later that
    // an open generic takes over the posted bounds instead of 1 to n.
    init_array_desc(&vec, 0, 3, 0, -1, &character);
    uint8_t data[4] = {'a', 'b', 'c', 'd'};
    at({"top"});
    post_generic("b", &byte, 0xFE);
    // The low word comes first: 0x89ABCDEF and 0x01234567 combine to 0x0123456789ABCDEF.
    post_generic_64("t", &wide, 0x89ABCDEF, 0x01234567);
    post_generic_array("v", &vec, &vec, data);

    uint8_t b = 0;
    int64_t t = 0;
    uint8_t vstore[4] = {};
    // The type is constrained here, so the elements are copied into the caller's vstore. The
    // lookups run in a different order from the posts, which shows that matching is by name and
    // not by position.
    value_desc vd = {&vec, vstore};
    generic_lookup("V", &vec, &vd, 1);   // VHDL names ignore case
    generic_lookup("t", &wide, &t, 1);
    generic_lookup("b", &byte, &b, 1);
    EXPECT_EQ(b, 0xFE);
    EXPECT_EQ(t, 0x0123456789ABCDEFLL);
    EXPECT_EQ(memcmp(vstore, data, 4), 0);
    EXPECT_EQ(posted_generics, nullptr);

    // An unconstrained generic takes the posted value's bounds, in storage
    // of its own.
    post_generic_array("s", &string_type, &vec, data);
    value_desc open = {&string_type, nullptr};
    generic_lookup("s", &string_type, &open, 1);
    EXPECT_EQ(td_left(open.type), 3);
    EXPECT_EQ(open.type->direction, -1);
    ASSERT_NE(open.value, nullptr);
    EXPECT_NE(open.value, (void *)data);
    EXPECT_EQ(memcmp(open.value, data, 4), 0);

    // A time override is read with its unit.
    override_args({{"t=5 ns", 0}});
    generic_lookup("t", &wide, &t, 1);
    EXPECT_EQ(t, 5);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(GenericsTest, VerilogLookupConvertsAForcedOverrideForThePostedType)
{
    override_args({{"p=12", 1}, {"q=zz", 1}});
    at({"top"});
    // The posted name is an escaped Verilog identifier, with a leading backslash and closing
    // blank, and still matches p. The forced text 12 is converted with the posted integer type and
    // beats the posted 3.
    post_generic("\\p ", &integer, 3);
    generic_rec *r = generic_override_find("p", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(generic_from_map, 0);
    EXPECT_EQ((int32_t)r->value0, 12);
    EXPECT_EQ(posted_generics, nullptr);

    post_generic("q", &integer, 3);
    // A forced override that can't be converted yields no record at all; the posted 3 is not used
    // in its place.
    EXPECT_EQ(generic_override_find("q", 1), nullptr);
    EXPECT_EQ(report_text(), "\"zz\" is not a valid value for generic q");

    // Verilog names keep their case.
    post_generic("R", &integer, 4);
    // This miss leaves the posted R in place, so the next lookup can still find it.
    EXPECT_EQ(generic_override_find("r", 1), nullptr);
    r = generic_override_find("R", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(generic_from_map, 1);
    // A record that came from the posted values is released by the caller; the one found through
    // the override above is not.
    generic_rec_release(r);
}

TEST_F(GenericsTest, RecordingForTheNegativeConstraintPass)
{
    // The hooks are plain function pointers, so the lambdas can't capture locals and reach these
    // through static storage. Both are set again below because statics keep their values if the
    // test is repeated.
    static generic_rec *seen;
    static int freed;
    seen = nullptr;
    freed = 0;
    generic_hooks.vital_negconstraint_process = [](generic_rec *r) { seen = r; };
    // This hook only counts, so the records stay readable through seen after processing. The count
    // of 1 for two records shows it is called once for the whole list.
    generic_hooks.vital_negconstraint_free = [](generic_rec *) { freed++; };
    at({"top"});
    // Recording must be on before the lookups. tsetup has a posted value and is recorded with the
    // address of a; thold has none and is recorded with a null address.
    VitalInitNegconstraintGenerics();
    post_generic("tsetup", &integer, 7);
    int32_t a = 0, b = 0;
    generic_lookup("tsetup", &integer, &a, 1);
    generic_lookup("thold", &integer, &b, 1);
    VitalProcessNegconstraintGenerics();
    EXPECT_EQ(recording_generics, 0);
    ASSERT_NE(seen, nullptr);
    EXPECT_STREQ(seen->name, "thold");   // newest first, without a value
    EXPECT_EQ(seen->value_addr, nullptr);
    ASSERT_NE(seen->next, nullptr);
    EXPECT_STREQ(seen->next->name, "tsetup");
    EXPECT_EQ(seen->next->value_addr, &a);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(recorded_generics, nullptr);
}

TEST_F(GenericsTest, ComponentNamesCompareByLengthThenFromTheEnd)
{
    // Length decides before any letter does, so "zz" sorts before "abc" although z follows a.
    compbind_item ab = {"ab", nullptr, nullptr}, ba = {"ba", nullptr, nullptr}, abc = {"abc", nullptr, nullptr};
    EXPECT_LT(compbind_name_compare("zz", &abc), 0);   // shorter first
    EXPECT_GT(compbind_name_compare("abcd", &abc), 0);
    EXPECT_EQ(compbind_name_compare("ab", &ab), 0);
    EXPECT_LT(compbind_name_compare("ba", &ab), 0);    // 'a' < 'b' at the end
    EXPECT_GT(compbind_name_compare("ab", &ba), 0);

    at({"top"});
    // Only the addresses matter, as three distinct configuration handles; the integers are never
    // read.
    int c1, c2, c3;
    Post_component_configuration("u1", &c1);
    Post_component_configuration("u2", &c2);
    Post_component_configuration("x1", &c3);
    EXPECT_EQ(Find_configuration("u1"), &c1);
    EXPECT_EQ(Find_configuration("u2"), &c2);
    EXPECT_EQ(Find_configuration("x1"), &c3);
    Post_component_configuration("u2", &c3);   // replaces
    EXPECT_EQ(Required_configuration("u2"), &c3);
    EXPECT_EQ(take_messages(), "");

    EXPECT_EQ(config_work_library_take(), nullptr);   // posted outside a unit's code
    du_rec unit{};
    unit.library = (char *)"/libs/other";
    // The library is remembered from the unit being elaborated at the time of the post, so the
    // pointer is set just around this one call. Finding u4 later brings that library back.
    du_elaborating = &unit;
    Post_component_configuration("u4", &c1);
    du_elaborating = nullptr;
    EXPECT_EQ(Find_configuration("u4"), &c1);
    EXPECT_STREQ(config_work_library, "/libs/other");
    EXPECT_STREQ(config_work_library_take(), "/libs/other");
    EXPECT_EQ(config_work_library, nullptr);
    // Sets the library again after it was taken, so the miss below has something to clear.
    Find_configuration("u4");

    EXPECT_EQ(Required_configuration("u3"), nullptr);
    EXPECT_EQ(config_work_library, nullptr);   // a miss clears the library
    EXPECT_EQ(report_text(), "Component u3 is not bound.");
    EXPECT_EQ(take_messages(), "");
    EXPECT_EQ(Find_configuration("u3"), nullptr);

    // A generate region finds its label in the enclosing region's table.
    enter("g__1");
    // Find_configuration looks only in the current region's table, whereas compbind_lookup goes on
    // from the generate region to the enclosing one.
    EXPECT_EQ(Find_configuration("u1"), nullptr);
    EXPECT_EQ(compbind_lookup("u1"), &c1);
    // Back to the region that owns the table before freeing it. The pointer is then cleared so
    // that nothing reaches the freed table through the region during teardown.
    hier_pop_region();
    compbind_table_free(current_region->binding_table);
    current_region->binding_table = nullptr;
}

} // namespace
