// The dependency check over libraries written with the test kit: version
// changes, out-of-date chains, missing units, bad lines and long versions.
#include "kernel/load/units/dep_check.h"

#include "psm_text.h"
#include "shared/libdir/lib_dir.h"
#include "support/report_hook.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

// Tests the dependency checker by writing small units to a library in a temporary directory,
// running the checker on one of them, and comparing what it prints and the version it returns. put
// assembles a source and writes the unit, and check runs the checker with standard output
// captured. The checker's records and the libraries it has read live outside the fixture, so rerun
// and TearDown drop them; the test that rewrites a unit calls rerun before it checks.
static std::vector<std::string> reports;
int keep_report(int, const char *text)
{
    reports.push_back(text);
    return 0;
}

namespace {

struct DepCheck : ::testing::Test {
    tvrtest::TempDir tmp{"depcheck"};
    std::string lib;
    void SetUp() override
    {
        ASSERT_TRUE(tmp.made());
        lib = tmp.str() + "/work";
    }
    void TearDown() override
    {
        dep_list_clear();
        lib_release_all();
        ASSERT_TRUE(tmp.remove());
    }
    // A failed assertion in here leaves only put, not the test that called it.
    void put(const std::string &src)
    {
        psm_unit u;
        std::string err;
        ASSERT_EQ(psm_assemble(src, &u, &err), 0) << err;
        ASSERT_EQ(psm_write_library(u, lib, psm_encode(u), &err), 0) << err;
    }
    // Forgets what was read, as a new run would.
    void rerun()
    {
        dep_list_clear();
        lib_release_all();
    }
    // Returns the printed text; the version, or null when the check fails, goes to *version if the
    // caller asks for it.
    std::string check(const char *primary, const char *secondary, const char **version = nullptr)
    {
        testing::internal::CaptureStdout();
        const char *v = dep_check_unit(lib.c_str(), primary, secondary, 1);
        if (version)
            *version = v;
        return testing::internal::GetCapturedStdout();
    }
};

const char code[] = "L3:\n RETURN\n";

TEST_F(DepCheck, UpToDateChainGivesTheVersion)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    put(std::string(".unit P p\n.attr V 2\n.attr D work q 1\n.attr DP work q 1\n") + code);
    put(std::string(".unit A top rtl\n.pattr V 3\n.attr V 4\n.attr D work p 2\n") + code);
    const char *v = nullptr;
    EXPECT_EQ(check("top", "rtl", &v), "");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "4");
}

TEST_F(DepCheck, ChangedPackageThenItsUsers)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    put(std::string(".unit P p\n.attr V 2\n.attr D work q 1\n") + code);
    put(std::string(".unit A top rtl\n.pattr V 3\n.attr V 4\n.attr D work p 2\n") + code);
    // q moves from version 1 to 9 while p's D line still says 1, so p fails because of q. top
    // records p's current version, 2, and fails only since p itself must be recompiled, hence
    // "after" in its message and not "because".
    put(std::string(".unit P q\n.attr V 9\n") + code);   // q recompiled after p
    rerun();
    const char *v = reinterpret_cast<const char *>(1);
    EXPECT_EQ(check("p", nullptr, &v), "ERROR: Recompile " + lib + ".p because " + lib + ".q changed.\n");
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(check("top", "rtl", &v), "ERROR: Recompile " + lib + ".top(rtl) after " + lib + ".p is recompiled.\n");
    EXPECT_EQ(v, nullptr);
}

TEST_F(DepCheck, AnEarlierBadLineIsNotMaskedByALaterGoodOne)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    put(std::string(".unit P gone\n.attr V 5\n") + code);
    // The line for q is good and comes last: a check that kept just the last line's result would
    // pass p.
    put(std::string(".unit P p\n.attr V 2\n.attr D work gone 5\n.attr D work q 1\n") + code);
    // The library loses "gone": p's first dependency line now names nothing.
    {
        lib_dir *d = lib_find_or_read(lib.c_str());
        ASSERT_NE(d, nullptr);
        lib_unit *g = lib_find_unit(d, "gone", nullptr);
        ASSERT_NE(g, nullptr);
        unit_remove(g);
    }
    const char *v = reinterpret_cast<const char *>(1);
    EXPECT_EQ(check("p", nullptr, &v), "ERROR: Could not find " + lib + ".gone\n");
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(check("p", nullptr, &v), "");   // the record remembers the failure
    EXPECT_EQ(v, nullptr);
}

TEST_F(DepCheck, DependencyPackageLinesAreNotDependencies)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    // 77 differs from q's version 1, so taking this line for a dependency would print a Recompile
    // error.
    put(std::string(".unit P p\n.attr V 2\n.attr DP work q 77\n") + code);
    const char *v = nullptr;
    EXPECT_EQ(check("p", nullptr, &v), "");
    EXPECT_STREQ(v, "2");
}

TEST_F(DepCheck, VersionsAreComparedOnTheirFirst32Characters)
{
    // Both versions have 35 characters and differ only from the 33rd on, so they match; the
    // version returned for q is cut to 32 as well.
    std::string v32(32, 'a');
    put(".unit P q\n.attr V " + v32 + "XYZ\n" + code);
    put(".unit P p\n.attr V 2\n.attr D work q " + v32 + "QRS\n" + code);
    const char *v = nullptr;
    EXPECT_EQ(check("p", nullptr, &v), "");
    EXPECT_STREQ(v, "2");
    EXPECT_EQ(check("q", nullptr, &v), "");
    EXPECT_EQ(std::string(v), v32);
}

TEST_F(DepCheck, MissingUnitIsReported)
{
    put(std::string(".unit P q\n.attr V 1\n") + code);
    const char *v = reinterpret_cast<const char *>(1);
    EXPECT_EQ(check("nothere", "rtl", &v), "ERROR: Could not find " + lib + ".nothere(rtl)\n");
    EXPECT_EQ(v, nullptr);
}

}  // namespace
