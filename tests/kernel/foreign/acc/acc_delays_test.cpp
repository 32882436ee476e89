// The delays of primitives through the access routines: appending and
// replacing rise, fall and turn-off, negative results, the turn-off rule,
// min:typ:max triples and refusals, on a gate record of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_gate.h"

namespace {

// Each message is added with a newline, so a test can compare the whole text or see that nothing
// was said. SetUp empties it, and a test clears it again between its steps.
std::string errors;
void capture_message(int, const char *, const char *, const char *text) { errors += std::string(text) + "\n"; }

// A primitive handle as the handle builders make it: head, then the gate.
struct gate_fixture {
    hier_desc desc{};
    struct {
        acc_handle_head head;
        vl_gate_rec *gate;
    } handle_rec{};
    vl_gate_def def{};
    vl_gate_rec gate{};
    vl_delay_rec delay{};
    gate_fixture(int32_t full, int count, int64_t rise, int64_t fall, int64_t off)
    {
        // The low half holds the kind and the high half the full type, so 144 is stored as 144 <<
        // 16 beside ACC_PRIMITIVE.
        desc.kind_type = (uint32_t)ACC_PRIMITIVE | ((uint32_t)full << 16);
        desc.name = "g1";
        // The records point to one another inside this object. A copied fixture would still point
        // into the one it was copied from, so it has to be used in place.
        handle_rec.head.desc = reinterpret_cast<acc_object_rec *>(&desc);
        handle_rec.gate = &gate;
        gate.def = &def;
        delay.count = (uint8_t)count;
        // A slot is chosen by the new value: 1 for rise, 0 for fall, 2 for turn-off and 3 for x.
        // Rise therefore goes to slot 1, not to slot 0.
        delay.slot[1].lo = (uint32_t)rise;
        delay.slot[0].lo = (uint32_t)fall;
        delay.slot[2].lo = (uint32_t)off;
        // A count of 0 stands for a gate without a delay record, so the routines have to cope with
        // a null pointer.
        gate.delay = count ? &delay : nullptr;
    }
    handle h() { return reinterpret_cast<handle>(&handle_rec); }
    // The delay is read through the gate and not from the fixture's own record, because a gate
    // that had none gets one from the routine. Only the low word is returned.
    int64_t slot(int i) const { return gate.delay ? (int64_t)gate.delay->slot[i].lo : -1; }
};

struct AccDelays : ::testing::Test {
    systf_arg_source saved;
    void SetUp() override
    {
        // The old source is saved before the message hook is replaced, so that TearDown can put it
        // back for other tests.
        saved = systf_args;
        systf_args.message = capture_message;
        errors.clear();
        acc_names_bind();
        acc_config_defaults();
    }
    void TearDown() override
    {
        systf_args = saved;
        // The tests change acc_config and leave it changed; without this a turn-off rule or the
        // triple mode would carry over into the next test.
        acc_config_defaults();
        acc_cross_reset();
    }
};

TEST_F(AccDelays, AppendAddsToThePresentDelaysAndReplaceTakesTheGivenOnes)
{
    gate_fixture g(144, 2, 2, 3, 0);   // and #(2,3)
    EXPECT_EQ(acc_append_delays(g.h(), 1.0, 1.0), 1);
    EXPECT_EQ(g.slot(1), 3);
    EXPECT_EQ(g.slot(0), 4);
    // Starting at -1, which no delay can be, shows up a fetch that leaves its outputs alone.
    double rise = -1, fall = -1;
    EXPECT_EQ(acc_fetch_delays(g.h(), &rise, &fall), 1);
    EXPECT_EQ(rise, 3.0);
    EXPECT_EQ(fall, 4.0);

    // A negative result becomes 0; to-x and to-z take the smaller.
    EXPECT_EQ(acc_replace_delays(g.h(), -5.0, 2.0), 1);
    EXPECT_EQ(g.slot(1), 0);
    EXPECT_EQ(g.slot(0), 2);
    // The slot for x gets the smaller of rise 0 and fall 2.
    EXPECT_EQ(g.slot(3), 0);
    // Rise would be 0 - 1 = -1 and is held at 0, while fall goes from 2 to 1.
    EXPECT_EQ(acc_append_delays(g.h(), -1.0, -1.0), 1);
    EXPECT_EQ(g.slot(1), 0);
    EXPECT_EQ(g.slot(0), 1);

    // A gate without delays appends to zeros.
    gate_fixture none(158, 0, 0, 0, 0);
    EXPECT_EQ(acc_append_delays(none.h(), 5.0, 6.0), 1);
    EXPECT_EQ(none.slot(1), 5);
    EXPECT_EQ(none.slot(0), 6);
}

TEST_F(AccDelays, TheTurnOffDelayFollowsTheHiZRuleUnlessTheCallerGivesIt)
{
    struct row {
        int rule;
        // With rise 4 and fall 6 the rules give 4 as the minimum, 6 as the maximum and (4 + 6) / 2
        // = 5 as the average; 9 is the caller's own third value.
        int64_t off;
    } rows[] = {{ACC_HIZ_MIN, 4}, {ACC_HIZ_MAX, 6}, {ACC_HIZ_AVERAGE, 5}, {ACC_HIZ_FROM_USER, 9}};
    for (const row &r : rows) {
        gate_fixture g(162, 3, 1, 1, 1);   // bufif1
        acc_config.to_hiz_delay = r.rule;
        // The routine takes a variable argument list and cannot count what it was given, so the
        // third delay has to be passed exactly when the rule makes it read one.
        if (r.rule == ACC_HIZ_FROM_USER)
            EXPECT_EQ(acc_replace_delays(g.h(), 4.0, 6.0, 9.0), 1);
        else
            EXPECT_EQ(acc_replace_delays(g.h(), 4.0, 6.0), 1);
        EXPECT_EQ(g.slot(1), 4) << r.rule;
        EXPECT_EQ(g.slot(0), 6) << r.rule;
        EXPECT_EQ(g.slot(2), r.off) << r.rule;
        double rise, fall, off;
        acc_fetch_delays(g.h(), &rise, &fall, &off);
        EXPECT_EQ(off, (double)r.off) << r.rule;
    }
}

TEST_F(AccDelays, TriplesGiveTheSelectedValueAndComeBackThreeTimes)
{
    gate_fixture g(144, 2, 0, 0, 0);
    acc_config.min_typ_max_delays = 1;
    // The selector is a global that TearDown does not restore, so it is saved here and put back at
    // the end. The checks in between are EXPECT, which let the test run on to that point.
    int kept = vl_delay_selector;
    struct row {
        int selector;
        int64_t rise, fall;
    } rows[] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}};
    for (const row &r : rows) {
        vl_delay_selector = r.selector;
        // The first three values are the rise triple and the last three the fall triple. Selector
        // 1 takes 2 and 5, and the fetch then gives 2, 2, 2, 5, 5, 5, as only the selected value
        // is kept.
        double in[6] = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(acc_replace_delays(g.h(), in), 1);
        EXPECT_EQ(g.slot(1), r.rise);
        EXPECT_EQ(g.slot(0), r.fall);
        double out[6] = {};
        EXPECT_EQ(acc_fetch_delays(g.h(), out), 1);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(out[i], (double)r.rise);
            EXPECT_EQ(out[3 + i], (double)r.fall);
        }
    }
    vl_delay_selector = kept;
}

TEST_F(AccDelays, RefusalsChangeNothing)
{
    gate_fixture g(144, 2, 2, 3, 0);
    EXPECT_EQ(acc_replace_delays(g.h(), std::nan(""), 1.0), 0);
    EXPECT_EQ(acc_error_flag, 1);
    EXPECT_NE(errors.find("PLI function 'acc_replace_delays': invalid delay value"), std::string::npos) << errors;
    // The second delay was valid, yet fall keeps its 3: one bad value refuses the whole call.
    EXPECT_EQ(g.slot(1), 2);
    EXPECT_EQ(g.slot(0), 3);

    errors.clear();
    hier_desc rd{};
    rd.kind_type = accRegister | (accRegister << 16);
    hier_rec reg{};
    reg.desc = &rd;
    EXPECT_EQ(acc_append_delays(reinterpret_cast<handle>(&reg), 1.0, 1.0), 0);
    EXPECT_EQ(errors, "PLI function 'acc_append_delays': invalid object_handle type\n");
    double d;
    EXPECT_EQ(acc_fetch_delays(reinterpret_cast<handle>(&reg), &d, &d), 0);

    errors.clear();
    EXPECT_EQ(acc_fetch_delays(nullptr, &d, &d), 0);
    EXPECT_EQ(acc_error_flag, 1);
    EXPECT_EQ(errors, "");   // a null handle is refused silently

    // A value beyond the time range saturates instead of wrapping.
    EXPECT_EQ(acc_replace_delays(g.h(), 1e300, 1.0), 1);
    // The high word is read directly because slot() returns the low word alone.
    EXPECT_EQ(g.gate.delay->slot[1].hi, INT32_MAX);
}

}

#include "kernel/foreign/acc_delays.h"
#include "kernel/verilog/vl_path.h"

namespace {

TEST_F(AccDelays, PulseFractionsAreCheckedAndScaleEachPathDelay)
{
    // The extra entries lie directly behind the head's own slots, so that vl_delay_slots can be
    // indexed from 0 to 15.
    struct {
        vl_delay_rec head;
        tvrTime64T more[12];
    } full{};
    full.head.count = 2;
    full.head.full = 1;
    tvrTime64T *slots = vl_delay_slots(&full.head);
    for (int i = 0; i < 16; i++)
        slots[i].lo = 10u * (uint32_t)(i + 1);
    vl_path_rec path{};
    path.delays = &full.head;

    // The accepted row must stay last, since each refused row checks that path.reject is still
    // null. The row with 1.5 twice breaks both limits and gets the message for reject, which is
    // thus checked first.
    struct row {
        double reject, error;
        int result;
        const char *message;
    } rows[] = {
        {0.5, 0.4, 0, "PLI function 'acc_set_pulsere': e_percentage must not be less than reject_percentage or greater than 1.0\n"},
        {-0.1, 0.5, 0, "PLI function 'acc_set_pulsere': reject_percentage must not be less than 0.0 or greater than 1.0\n"},
        {1.5, 1.5, 0, "PLI function 'acc_set_pulsere': reject_percentage must not be less than 0.0 or greater than 1.0\n"},
        {0.3, 1.2, 0, "PLI function 'acc_set_pulsere': e_percentage must not be less than reject_percentage or greater than 1.0\n"},
        {std::nan(""), 0.5, 0, "PLI function 'acc_set_pulsere': reject_percentage must not be less than 0.0 or greater than 1.0\n"},
        {0.3, 0.7, 1, ""},
    };
    for (const row &r : rows) {
        errors.clear();
        EXPECT_EQ(acc_path_set_pulsere(&path, r.reject, r.error), r.result) << r.reject;
        EXPECT_EQ(errors, r.message) << r.reject;
        if (!r.result) {
            EXPECT_EQ(path.reject, nullptr);   // a refused call sets nothing
        }
    }
    // This is an ASSERT because the lines below read through the pointer.
    ASSERT_NE(path.reject, nullptr);
    EXPECT_EQ(path.reject[0], 3);     // 10 * 0.3
    EXPECT_EQ(path.error[0], 7);
    // The last slot holds 10 * 16 = 160, so its limits are 160 * 0.3 = 48 and 160 * 0.7 = 112;
    // each delay is scaled by itself.
    EXPECT_EQ(path.reject[15], 48);   // 160 * 0.3
    EXPECT_EQ(path.error[15], 112);

    vl_path_rec bare{};
    // Valid fractions count as success even on a path that has no delays to scale.
    EXPECT_EQ(acc_path_set_pulsere(&bare, 0.3, 0.7), 1);
    EXPECT_EQ(bare.reject, nullptr);   // no delays: the limits stay
}

}
