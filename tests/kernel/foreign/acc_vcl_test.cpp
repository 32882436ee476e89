// Registering and removing link triggers on one list: the same link added
// twice makes one trigger and counts its record once, so one delete frees
// it; a removal while a consumer runs leaves a dummy that is reclaimed once
// none runs; links go ahead of the edge groups.
#include "kernel/core/action_table.h"
#include "kernel/core/core_fixture.h"
#include "kernel/foreign/acc_vcl.h"
#include "kernel/verilog/vl_var.h"

namespace {

int32_t consumer(void *) { return 0; }
int32_t other_consumer(void *) { return 0; }

class AccVclTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        vcl_reset();
        found = vcl_find_result{};
        found.row = &vcl_kind_table[8];   // a scalar net's logic link
        found.handle = &handle_word;
        found.count = 1;
    }
    int length()
    {
        int n = 0;
        for (trigger_rec *t = chain; t && t != automata->trigger_sentinel; t = t->next)
            n++;
        return n;
    }
    trigger_rec *chain = nullptr;
    vcl_find_result found;
    int handle_word = 0;
    uint8_t net = 0;
};

TEST_F(AccVclTest, TheSameLinkTwiceMakesOneTriggerCountedOnce)
{
    vcl_rec *first = nullptr, *second = nullptr;
    vcl_register(&chain, &found, &net, consumer, nullptr, &first);
    vcl_register(&chain, &found, &net, consumer, nullptr, &second);
    EXPECT_EQ(length(), 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(first->report.value.bytes[0], 255);   // the first report always comes
    // Another consumer is another link with a record of its own.
    vcl_rec *third = nullptr;
    vcl_register(&chain, &found, &net, other_consumer, nullptr, &third);
    EXPECT_NE(third, first);
    EXPECT_EQ(length(), 2);
    EXPECT_EQ(acc_vcl_remove(&chain, &found, consumer, nullptr), 1);
    EXPECT_EQ(first->dead, 1);   // its only trigger is gone: freed at the reclaim
    EXPECT_EQ(acc_vcl_remove(&chain, &found, consumer, nullptr), 0);
    vcl_reclaim();
    EXPECT_EQ(length(), 1);
    EXPECT_EQ(chain->data, third);
}

TEST_F(AccVclTest, RemovalDuringAConsumerLeavesADummyUntilTheReclaim)
{
    vcl_rec *r = nullptr;
    vcl_register(&chain, &found, &net, consumer, nullptr, &r);
    trigger_rec *t = chain;
    vcl_consumer_depth = 1;
    EXPECT_EQ(acc_vcl_remove(&chain, &found, consumer, nullptr), 1);
    vcl_reclaim();   // a consumer runs: nothing is unlinked
    EXPECT_EQ(chain, t);
    EXPECT_EQ(t->action, action_address(ACT_qvktDummy));
    EXPECT_EQ(t->next, automata->trigger_sentinel);
    vcl_consumer_depth = 0;
    vcl_reclaim();
    EXPECT_EQ(chain, automata->trigger_sentinel);
}

TEST_F(AccVclTest, LinksGoAheadOfTheEdgeGroups)
{
    trigger_rec group{automata->trigger_sentinel, action_address(ACT_qvktVlPosEdgeGroup), nullptr};
    trigger_rec head{&group, action_address(ACT_qvktVlTrigs), nullptr};
    chain = &head;
    vcl_rec *r = nullptr;
    vcl_register(&chain, &found, &net, consumer, nullptr, &r);
    EXPECT_EQ(head.next->data, r);
    EXPECT_EQ(head.next->next, &group);
}

// Variables: the kind table's rows by acc type (and a register's width),
// one piece on the variable's own list, and the real's value reported.
TEST_F(AccVclTest, VariablesFindTheirRowsAndReportOnTheirList)
{
    static type_desc scalar{}, vector{};
    td_set_width(&scalar, 1);
    td_set_width(&vector, 4);
    struct {
        uint32_t acc;
        const type_desc *type;
        int32_t reason;
        int action;
    } cases[] = {
        {VL_ACC_INTEGER, &vector, 6, ACT_qvktVclObj}, {VL_ACC_REAL, &scalar, 3, ACT_qvktVclReal},
        {VL_ACC_TIME, &vector, 7, ACT_qvktVclObj},    {VL_ACC_REG, &scalar, 8, ACT_qvktVclScalReg},
        {VL_ACC_REG, &vector, 9, ACT_qvktVclObj},     {VL_ACC_EVENT, &scalar, 5, ACT_qvktVclObj},
    };
    for (auto &c : cases) {
        vl_var_decl decl{};
        decl.type_word = c.acc | (c.acc << 16);
        static double storage;
        vl_var_object object{};
        object.decl = &decl;
        object.type = c.type;
        object.storage = reinterpret_cast<vreg *>(&storage);
        vcl_find_result f;
        const vcl_kind_row *row = acc_vcl_find(&object, 3, &f);
        ASSERT_NE(row, nullptr) << c.acc;
        EXPECT_EQ(row->reason, c.reason) << c.acc;
        EXPECT_EQ(row->action, c.action) << c.acc;
        ASSERT_EQ(f.count, 1u);
        trigger_rec **list = nullptr;
        void *watched = nullptr;
        ASSERT_TRUE(vcl_piece(&f, 0, &list, &watched));
        EXPECT_EQ(list, &object.aux->chain);
        EXPECT_EQ(watched, &object);
    }
    // A memory cannot be linked.
    vl_var_decl memory{};
    memory.type_word = VL_ACC_MEMORY;
    vl_var_object object{};
    object.decl = &memory;
    vcl_find_result f;
    EXPECT_EQ(acc_vcl_find(&object, 2, &f), nullptr);
}

}  // namespace
