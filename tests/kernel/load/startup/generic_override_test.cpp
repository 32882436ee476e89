// Command-line generic overrides: the split of the path, the order of the
// overrides of one name, and the refused assignments.
#include "startup_fixture.h"

#include <cstring>

#include "kernel/util/kernel_utility.h"

using namespace startuptest;

namespace {

// Copies the path for comparison, innermost component first: "/top/u1/width" gives u1, top, "/". A
// bare name has a count of 0 and gives an empty vector.
std::vector<std::string> parts_of(const generic_rec *r)
{
    return std::vector<std::string>(r->parts, r->parts + r->part_count);
}

}  // namespace

TEST_F(StartupTest, OverridePathSplit)
{
    ASSERT_EQ(generic_override_parse("/top/u1/width=8", 0), 0);
    // Names are matched without regard to case, so this joins the list of "width" and the name
    // count stays 1. The second argument of 1 shows up as GENERIC_FORCED on the record.
    ASSERT_EQ(generic_override_parse("WIDTH=3", 1), 0);
    ASSERT_EQ(generic_override_parse("u1/width=16", 0), 0);
    EXPECT_EQ(generic_override_names, 1);
    const generic_rec *r = generic_override_list("Width");
    ASSERT_NE(r, nullptr);
    // Most specific first: the root path, then u1, then the bare name.
    EXPECT_EQ(parts_of(r), (std::vector<std::string>{"u1", "top", "/"}));
    EXPECT_STREQ(r->value_text, "8");
    EXPECT_STREQ(r->name, "width");
    r = r->next;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(parts_of(r), (std::vector<std::string>{"u1"}));
    r = r->next;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->part_count, 0);
    EXPECT_EQ(r->flags & GENERIC_FORCED, GENERIC_FORCED);
    EXPECT_EQ(r->next, nullptr);
}

TEST_F(StartupTest, OverridesOfEqualPathsNewestFirst)
{
    ASSERT_EQ(generic_override_parse("a/n=1", 0), 0);
    // "A" and "a" count as the same path, so neither is more specific and the later assignment
    // goes in front.
    ASSERT_EQ(generic_override_parse("A/n=2", 0), 0);
    ASSERT_EQ(generic_override_parse("m=0", 0), 0);
    EXPECT_EQ(generic_override_names, 2);
    const generic_rec *r = generic_override_list("N");
    EXPECT_STREQ(r->value_text, "2");
    EXPECT_STREQ(r->next->value_text, "1");
}

TEST_F(StartupTest, PathCompare)
{
    generic_rec a{}, b{};
    char p1[] = "u1", p2[] = "top", p3[] = "U2";
    char *pa[] = {p1, p2};
    char *pb[] = {p3, p2};
    a.parts = pa;
    a.part_count = 2;
    b.parts = pb;
    b.part_count = 1;   // just {"U2"}: compared with a's "u1"
    // With a last argument of 0 only the components both paths have are compared, here "u1" with
    // "U2". Case must be ignored: in plain ASCII order "U2" would come before "u1".
    EXPECT_LT(generic_path_compare(&a, &b, 0), 0);
    b.parts = pa;
    EXPECT_EQ(generic_path_compare(&a, &b, 0), 0);
    // A last argument of 1 breaks the tie by length: a has two components and b one, so the longer
    // path sorts first.
    EXPECT_EQ(generic_path_compare(&a, &b, 1), -1);
    EXPECT_EQ(generic_path_compare(&b, &a, 1), 1);
}

TEST_F(StartupTest, RefusedAssignments)
{
    for (const char *text : {"width", "=8", "width=", ""})
        EXPECT_EQ(generic_override_parse(text, 0), 1) << text;
    // A path of more components than the split holds is refused whole.
    std::string deep;
    for (int i = 0; i < GENERIC_PATH_MAX; i++)
        deep += "u/";
    EXPECT_EQ(generic_override_parse((deep + "w=1").c_str(), 0), 1);
    // Dropping one "u/" leaves GENERIC_PATH_MAX - 1 components, the longest path that is accepted.
    deep.erase(0, 2);
    EXPECT_EQ(generic_override_parse((deep + "w=1").c_str(), 0), 0);
    EXPECT_EQ(generic_override_list("w")->part_count, GENERIC_PATH_MAX - 1);

    // Here deep is at the limit already, so the added "u/u/" goes over it, and the option parser
    // must turn the refusal into a message and exit code 1.
    Args a({("-g" + std::string(deep) + "u/u/x=1").c_str()});
    EXPECT_EQ(parse(a), 1);
    EXPECT_NE(out().find("Error: Invalid command line generic assignment"), std::string::npos);
}

TEST_F(StartupTest, OutsideALoadOverridesAreIgnored)
{
    loading_flag = 0;
    // A well-formed assignment reports success but leaves no record, while a malformed one still
    // returns 1, so the syntax is checked even when nothing is stored.
    EXPECT_EQ(generic_override_parse("w=1", 0), 0);
    EXPECT_EQ(generic_override_list("w"), nullptr);
    EXPECT_EQ(generic_override_parse("w", 0), 1);
    char g[] = "-gw=1", bad[] = "-gw";
    char *words[] = {g, bad};
    loading_flag = 1;
    // The count of 1 hides the malformed second word; the call with 2 below reaches it.
    EXPECT_EQ(apply_generic_options(1, words), 0);
    EXPECT_NE(generic_override_list("w"), nullptr);
    EXPECT_EQ(apply_generic_options(2, words), 1);
    EXPECT_EQ(out().substr(0, 50), "Error: Invalid command line generic assignment \"w\"");
}
