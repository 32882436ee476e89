// The twin of gen/names_twin.vhd elaborated through the built-ins: the
// top-level generic with and without an override, the value handed down by
// a generic map, and the PATH_NAME and INSTANCE_NAME texts of a signal in
// an instance and in a for-generate, against GHDL's stored results.
#include "kernel/core/core_fixture.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "kernel/core/temp_heap.h"
#include "kernel/load/elab/composite_builtins.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"

namespace {

// run -> key -> value, from "<run> <key> <value>" lines.
std::map<std::string, std::map<std::string, std::string>> read_golden()
{
    // Fields are split on white space, so a value can't hold a space. A file that doesn't open
    // gives an empty map rather than an error.
    std::map<std::string, std::map<std::string, std::string>> g;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_names.golden");
    std::string run, key, value;
    while (in >> run >> key >> value)
        g[run][key] = value;
    return g;
}

class NamesTwinTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        temp_heap_reset();
        temp_heap_enter();
        hier_reset();
        generic_overrides_free_tree();
        generic_overrides_clear(1);
        composite_builtins_reset();
        // The format string is heap-owned here: free it, then null the pointer, so no format set
        // earlier shapes the generate names.
        free(run_settings.generate_format);
        run_settings.generate_format = nullptr;
        memset(&integer, 0, sizeof integer);
        integer.kind = TD_INTEGER;
        integer.direction = 1;
        integer.size = 4;
        // The bounds must be in place before td_set_low_high, which works from the descriptor
        // alone.
        integer.left.w.lo = INT_MIN;
        integer.right.w.lo = INT_MAX;
        td_set_low_high(&integer);
        memset(units, 0, sizeof units);
        units[0].primary_name = (char *)"e";
        units[0].secondary_name = (char *)"a";
        units[1].primary_name = (char *)"ent";
        units[1].secondary_name = (char *)"arch";
    }
    void TearDown() override
    {
        loading_flag = 0;
        generic_overrides_clear(1);
        generic_overrides_free_tree();
        composite_builtins_reset();
        hier_reset();
        current_region = root_region = nullptr;
        temp_heap_reset();
        CoreTest::TearDown();
    }
    static std::string text(uint64_t v)
    {
        return std::string((const char *)vd_value(v), (size_t)td_length(vd_type(v)));
    }
    // Elaborates the twin; the reports it would make, by key.
    std::map<std::string, std::string> elaborate(const char *override_arg)
    {
        // A null override_arg means no override. The regions pushed here are not popped on return,
        // so the caller runs hier_reset before elaborating again.
        std::map<std::string, std::string> r;
        if (override_arg) {
            loading_flag = 1;
            EXPECT_EQ(generic_override_parse(override_arg, 0), 0);
            loading_flag = 0;
        }
        root_region = current_region = hier_new_root("/", nullptr);
        hier_push_region(root_region, 0);
        hier_push_region(hier_new_architecture("e", &units[0]), 0);
        // The variable goes in holding the declared default, and the lookup may replace it in
        // place: 4 stays unless a value such as width=8 is found.
        int32_t width = 4;
        generic_lookup("width", &integer, &width, 1);
        r["WIDTH"] = std::to_string(width);
        // Posted before u1's region is pushed and before w is looked up. The default of w is 1, so
        // a lost map value would show as 1 instead of 4 or 8.
        post_generic("w", &integer, (uint32_t)width);   // u1: generic map (w => width)
        hier_push_region(hier_new_architecture("u1", &units[1]), 0);
        int32_t w = 1;
        generic_lookup("w", &integer, &w, 1);
        r["W"] = std::to_string(w);
        r["PATH"] = text(construct_instance_path("s", 1, 0, 0));
        r["INST"] = text(construct_instance_path("s", 2, 0, 0));
        for (int i = 1; i <= 3; i++) {
            // Each pass opens a region and closes it again, so the three iterations are siblings
            // and not nested. Names are taken only in the second one.
            for_generate("g", i, 1, 4, 0);
            if (i == 2) {
                r["GEN_PATH"] = text(construct_instance_path("t", 1, 1, 0));
                r["GEN_INST"] = text(construct_instance_path("t", 2, 1, 0));
            }
            block_close();
        }
        return r;
    }
    // Members and not locals of elaborate, because the hierarchy is handed the addresses of the
    // units and outlives that call.
    type_desc integer;
    du_rec units[2];
};

TEST_F(NamesTwinTest, NamesAndGenericsEqualGhdl)
{
    auto golden = read_golden();
    // Indexing the map below would create empty runs without complaint, so the count is checked
    // first.
    ASSERT_EQ(golden.size(), 2u);
    EXPECT_EQ(elaborate(nullptr), golden["default"]);
    // The run without override has to come first, since elaborate doesn't remove an override once
    // it is parsed.
    hier_reset();
    EXPECT_EQ(elaborate("width=8"), golden["g"]);
    EXPECT_EQ(take_messages(), "");
}

} // namespace
