// The value-change-link actions: logic links report only a new logic
// value, strength links every activation with the strengths swapped for
// x, a scalar register's x and z, a real's value, and a walk that goes on
// when a consumer removes its own link or the next one.
#include <cstring>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_fixture.h"
#include "kernel/core/vcl_triggers.h"
#include "shared/vreg/vl_strength.h"

namespace {

struct report_seen {
    vcl_report *record;
    uint8_t bytes[3];
};
std::vector<report_seen> seen;
// Run by the report hook after recording: may turn triggers into dummies
// as the interface does when a consumer removes links.
void (*during_report)(vcl_report *) = nullptr;

void record_report(vcl_report *r)
{
    seen.push_back({r, {r->value.bytes[0], r->value.bytes[1], r->value.bytes[2]}});
    if (during_report)
        during_report(r);
}

class VclTriggersTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        vcl_hooks_reset();
        vcl_hooks.report = record_report;
        seen.clear();
        during_report = nullptr;
    }
    void TearDown() override
    {
        vcl_hooks_reset();
        CoreTest::TearDown();
    }
    // A chain of triggers of the given actions, each with its own record,
    // watching one object, ending in the sentinel.
    void make_chain(std::initializer_list<int> actions, void *object)
    {
        size_t n = actions.size();
        triggers.assign(n, vcl_trigger{});
        records.assign(n, vcl_report{});
        size_t i = 0;
        for (int a : actions) {
            triggers[i].head.action = action_address(a);
            triggers[i].head.data = &records[i];
            triggers[i].head.next = i + 1 < n ? &triggers[i + 1].head : automata->trigger_sentinel;
            triggers[i].object = object;
            records[i].value.bytes[0] = 255;
            i++;
        }
    }
    void run() { qv_actions(&triggers[0].head, 0, nullptr); }
    std::vector<vcl_trigger> triggers;
    std::vector<vcl_report> records;
};

TEST_F(VclTriggersTest, LogicLinksReportNewValuesStrengthLinksEveryActivation)
{
    uint8_t net = VL_STRENGTH_ST1;
    make_chain({ACT_qvktVclLogNetObj, ACT_qvktVclStrNetObj}, &net);
    now.lo = 5;
    run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].record, &records[0]);
    EXPECT_EQ(seen[0].bytes[0], 1);
    EXPECT_EQ(records[0].lowtime, 5);
    EXPECT_EQ(seen[1].bytes[0], 1);
    EXPECT_EQ(seen[1].bytes[1], 6);
    EXPECT_EQ(seen[1].bytes[2], 6);
    // Strong 1 to weak 1: the logic link is silent, the strength link not.
    seen.clear();
    net = vl_make_strength(VL_V1, VL_WEAK, VL_WEAK);
    run();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].record, &records[1]);
    EXPECT_EQ(seen[0].bytes[1], 3);
    // The same byte again: the strength link reports once more.
    seen.clear();
    run();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(VclTriggersTest, NetCodesMapToLinkCodesAndXSwapsItsStrengths)
{
    struct {
        uint8_t byte;
        uint8_t logic, first, second;
    } cases[] = {
        {vl_make_strength(VL_V0, VL_HIGHZ, VL_STRONG), 0, 6, 0},
        {vl_make_strength(VL_V1, VL_PULL, VL_HIGHZ), 1, 0, 5},
        {vl_make_strength(VL_VZ, VL_HIGHZ, VL_HIGHZ), 3, 0, 0},
        // x: bits 2-4 first, bits 5-7 second.
        {vl_make_strength(VL_VX, VL_WEAK, VL_STRONG), 2, 3, 6},
    };
    for (auto &c : cases) {
        uint8_t net = c.byte;
        make_chain({ACT_qvktVclStrNetBit}, &net);
        seen.clear();
        run();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].bytes[0], c.logic) << (int)c.byte;
        EXPECT_EQ(seen[0].bytes[1], c.first) << (int)c.byte;
        EXPECT_EQ(seen[0].bytes[2], c.second) << (int)c.byte;
    }
}

TEST_F(VclTriggersTest, ScalarRegisterAndRealValues)
{
    // A variable object: its value pointer is its fourth word.
    uint32_t storage[2] = {0, 1};
    void *object[4] = {nullptr, nullptr, nullptr, storage};
    make_chain({ACT_qvktVclScalReg}, object);
    struct {
        uint32_t val, unk;
        uint8_t code;
    } cases[] = {{0, 1, 3}, {1, 1, 2}, {0, 1, 3}, {1, 0, 1}, {0, 0, 0}};
    for (auto &c : cases) {
        storage[0] = c.val;
        storage[1] = c.unk;
        seen.clear();
        run();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].bytes[0], c.code);
    }
    double real = 2.5;
    object[3] = &real;
    make_chain({ACT_qvktVclReal, ACT_qvktVclObj}, object);
    seen.clear();
    run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(records[0].value.real, 2.5);
    EXPECT_EQ(records[1].value.bytes[0], 255);   // the object link leaves the value
}

std::vector<vcl_trigger> *chain_of_test;

TEST_F(VclTriggersTest, WalkGoesOnWhenConsumersRemoveLinks)
{
    uint8_t net = VL_STRENGTH_ST0;
    make_chain({ACT_qvktVclLogNetBit, ACT_qvktVclLogNetBit, ACT_qvktVclLogNetBit}, &net);
    chain_of_test = &triggers;
    // The first consumer removes its own link and the next one: both
    // become dummies; the third still reports.
    during_report = [](vcl_report *r) {
        auto &t = *chain_of_test;
        if (r != t[0].head.data)
            return;
        for (int i : {0, 1}) {
            t[i].head.action = action_address(ACT_qvktDummy);
            t[i].head.data = nullptr;
        }
    };
    run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].record, &records[0]);
    EXPECT_EQ(seen[1].record, &records[2]);
}

TEST_F(VclTriggersTest, DriverLinkTakesItsNextTriggerBeforeTheReport)
{
    uint8_t net = VL_STRENGTH_ST1;
    make_chain({ACT_qvktVclDriver, ACT_qvktVclLogNetBit}, &net);
    chain_of_test = &triggers;
    // The report step removes its own trigger: its next link is spoiled, as
    // a freed record's would be; the walk must not read it.
    vcl_hooks.value_update = [](vcl_trigger *t) {
        seen.push_back({(vcl_report *)t->head.data, {0, 0, 0}});
        t->head.next = nullptr;
    };
    run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].record, &records[1]);
}

TEST_F(VclTriggersTest, DefaultsFailVisibly)
{
    vcl_hooks_reset();
    uint8_t net = VL_STRENGTH_ST1;
    make_chain({ACT_qvktVclLogNetObj}, &net);
    qv_actions(&triggers[0].head, 0, nullptr);
    EXPECT_NE(take_messages().find("acc_vcl_report"), std::string::npos);
}

}  // namespace
