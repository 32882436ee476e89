// SDF conditions read into trees and printed in normal form, and the value
// masks of timing-check conditions.
#include "kernel/verilog/sdf/sdf_cond.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "sdf_test_support.h"

namespace {

using sdftest::SdfTest;

struct SdfCond : SdfTest {
    // The first construct's condition of cell u1 (COND around an IOPATH,
    // or around the first port of a timing check).
    const slist_cell *condition(const std::string &specs)
    {
        sdf_state.failed = false;
        sdftest::read_result r = read(sdftest::cell_file(specs));
        EXPECT_EQ(r.ok, 1) << r.messages;
        sdf_option_rec *request = (sdf_option_rec *)slist_last(sdf_state.requests)->data;
        if (!request->cells)
            return nullptr;
        sdf_cell_rec *cell = (sdf_cell_rec *)request->cells->data;
        sdf_construct_rec *c = (sdf_construct_rec *)cell->constructs->data;
        return c->condition ? c->condition : c->port1 ? c->port1->condition : nullptr;
    }

    std::string printed(const std::string &cond)
    {
        const slist_cell *list = condition("(DELAY (ABSOLUTE (COND " + cond + " (IOPATH a y (1)))))");
        sdf_cond_tree *t = sdf_cond_parse(list);
        if (!t)
            return "<none>";
        char buf[256];
        return sdf_cond_print(t, buf, sizeof buf);
    }
};

TEST_F(SdfCond, PrintsTheNormalText)
{
    struct {
        const char *cond;
        const char *text;
    } rows[] = {
        {"(A&B)", "A&B"},
        {"((A|B)&C)", "(A|B)&C"},
        {"(A|(B&C))", "A|B&C"},
        {"(A~^B)", "A^~B"},
        {"(A^~B)", "A^~B"},
        {"(+A)", "A"},
        {"(A==1'b1)", "A==1"},
        {"(a[0]&&b[3:1])", "a[0]&&b[3:1]"},
        {"(a||b||c&&d)", "a||b||c&&d"},
        {"((a||b)&&c)", "(a||b)&&c"},
        {"(a-(b-c))", "a-(b-c)"},
        {"((a-b)-c)", "a-b-c"},
        {"(s ? a : b)", "s?a:b"},
        {"(~&{a, b})", "~&{a,b}"},
        {"(!a == 1'b0)", "!a==0"},
        {"(!(a == 1'b0))", "!(a==0)"},
    };
    for (auto &r : rows)
        EXPECT_EQ(printed(r.cond), r.text) << r.cond;
}

TEST_F(SdfCond, TimingCheckMasksOnlyForTheSupportedForms)
{
    struct {
        const char *cond;
        int mask;
    } rows[] = {
        {"en", 2},          {"en === 1'b1", 2}, {"en !== 1'b0", 2}, {"!en", 1},
        {"~en", 1},         {"en === 1'b0", 1}, {"en !== 1'b1", 1}, {"en == 1'b1", 14},
        {"en != 1'b0", 14}, {"en == 1'b0", 13}, {"en != 1'b1", 13},
        // Not one of those forms: no mask, so no check matches.
        {"a & b", -1},      {"a && b", -1},     {"en < 1'b1", -1},
    };
    for (auto &r : rows) {
        // Timing checks read only the supported forms; the others come as
        // a path condition's list.
        std::string check = r.mask >= 0 ? std::string("(TIMINGCHECK (SETUP (COND ") + r.cond + " d) clk (1)))"
                                        : std::string("(DELAY (ABSOLUTE (COND ") + r.cond + " (IOPATH a y (1)))))";
        const slist_cell *list = condition(check);
        const char *name = nullptr;
        EXPECT_EQ(sdf_cond_check_mask(list, &name), r.mask) << r.cond;
        if (r.mask >= 0) {
            EXPECT_STREQ(name, "en") << r.cond;
        }
    }
}

}  // namespace
