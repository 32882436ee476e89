// simtime: the time and delta texts, and the environment it shows, which
// climbs out of internal regions, regions without a unit and the insides
// of units compiled without debug information.
#include "commands_fixture.h"

#include "kernel/commands/simtime.h"
#include "kernel/load/srcmap/du_rec.h"

namespace {

// A small region tree, the root with top below it, is rebuilt for each test, and the four elements
// of the simtime result are read through the interpreter: time, delta, environment and sample
// count. Asking for them can move current_environment, and the hook installed in SetUp counts
// those moves here. The counter sits at namespace scope because the hook is a lambda without
// captures.
int env_changes;

class SimtimeTest : public CommandsTest {
protected:
    // The regions point at these units, so they live as long as the fixture.
    du_rec top_unit{}, hidden_unit{};
    hier_rec *top = nullptr;

    void SetUp() override
    {
        CommandsTest::SetUp();
        // Clears hooks left by an earlier test, such as the sample count or the elaboration flag.
        simtime_hooks_reset();
        hier_reset();
        top_unit.primary_name = const_cast<char *>("top");
        hidden_unit.primary_name = const_cast<char *>("cell");
        hidden_unit.nodebug = 1;
        root_region = hier_new_root("/", nullptr);
        top = hier_new_architecture("top", &top_unit);
        hier_link_child(root_region, top, 0);
        env_changes = 0;
        cb_list_add(&env_change_hooks, [](void *, void *) { env_changes++; }, nullptr);
    }
    void TearDown() override
    {
        hier_reset();
        CommandsTest::TearDown();
    }
    hier_rec *child(hier_rec *parent, const char *name, du_rec *unit)
    {
        hier_rec *r = hier_new_architecture(name, unit);
        hier_link_child(parent, r, 0);
        return r;
    }
    // Runs simtime afresh on every call, including its effect on the current environment.
    std::string list(int i)
    {
        return eval("lindex [simtime] " + std::to_string(i));
    }
};

TEST_F(SimtimeTest, TimeDeltaAndSamples)
{
    now = {1200, 0};
    delta_count = 3;
    EXPECT_EQ(eval("llength [simtime]"), "4");
    // 1200 ns is no whole number of microseconds, so it stays in ns with a thousands comma;
    // 2000000 ns below becomes 2 ms.
    EXPECT_EQ(list(0), "1,200 ns");
    // The delta is padded on the right to eight characters, and the nine digits below are not cut.
    EXPECT_EQ(list(1), "3       ");
    EXPECT_EQ(list(2), "0");   // no current environment
    EXPECT_EQ(list(3), "0");
    now = {2000000, 0};
    delta_count = 123456789;
    EXPECT_EQ(list(0), "2 ms");
    EXPECT_EQ(list(1), "123456789");
    simtime_hooks.profile_sample_count = [] { return 42; };
    EXPECT_EQ(list(3), "42");
}

TEST_F(SimtimeTest, EnvironmentShownClimbsToAVisibleRegion)
{
    hier_rec *inner = child(top, "u1", &top_unit);
    hier_rec *internal = child(inner, "<stdin>", &top_unit);
    hier_rec *no_unit = child(inner, "blk", nullptr);
    hier_rec *cell = child(top, "c1", &hidden_unit);
    // The unit of g has debug information itself; it is hidden because the region above it has
    // none. The climb stops at that region, cell, which is still shown.
    hier_rec *inside_cell = child(cell, "g", &top_unit);
    struct row {
        const char *what;
        hier_rec *environment;
        hier_rec *shown;
    };
    const row rows[] = {
        {"visible region", inner, inner},
        {"internal region", internal, inner},
        {"region without a unit", no_unit, inner},
        {"inside a unit without debug information", inside_cell, cell},
        {"the root", root_region, root_region},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        current_environment = r.environment;
        env_changes = 0;
        // The query has to come first, since it performs the move that the next two checks look
        // at.
        EXPECT_EQ(list(2), hier_full_path(r.shown, nullptr, 0));
        EXPECT_EQ(current_environment, r.shown);
        // A climb reports one change however it gets there, and a region that is already visible
        // reports none.
        EXPECT_EQ(env_changes, r.shown != r.environment ? 1 : 0);
    }
    // While the design is elaborated the environment is shown but kept.
    simtime_hooks.design_elaborating = [] { return 1; };
    current_environment = internal;
    env_changes = 0;
    EXPECT_EQ(list(2), "/top/u1");
    EXPECT_EQ(current_environment, internal);
    EXPECT_EQ(env_changes, 0);
}

}  // namespace
