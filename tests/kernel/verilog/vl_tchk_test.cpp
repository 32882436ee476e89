// Timing-check texts: the event text's edge, name and condition forms, a
// vector named by its leftmost bit, and violation messages whose names are
// longer than the room a text was once given, printed whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/core/core_message.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_tchk.h"
#include "shared/text/time_values.h"

namespace {

// Builds timing-check events on hand-made nets and compares the text the kernel prints for them. A
// fake_net supplies the name, range and bit records, event() ties one or two such nets into a
// vl_tchk_event, and text() formats that event alone. The violation tests go one step further: the
// kernel writes its message through core_message_sink, capture() appends it to this shared string,
// and the test searches the string. SetUp therefore has to clear it and install the sink before a
// test body runs.
std::string messages;
void capture(const char *text) { messages += text; }

// Fills a descriptor the way a declared range [left:right] reads. For 3, 0 the high bound is 3,
// the low is 0, the direction is -1 and high.w.hi holds the length 4; for 0, 3 only left, right
// and the direction differ.
type_desc range(int left, int right)
{
    type_desc t{};
    t.kind = TD_NET;
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.high.w.lo = left > right ? left : right;
    t.low.w.lo = left > right ? right : left;
    t.direction = left >= right ? -1 : 1;
    t.high.w.hi = (left > right ? left - right : right - left) + 1;
    return t;
}

// A net object of the given name and type with bit records of its own.
struct fake_net {
    vl_net_decl decl{};
    vl_net_object object{};
    vl_net_slot slots[4]{};
    vl_net_rec bits[4]{};
    type_desc type{};
    fake_net(const char *name, int left = 0, int right = 0, int vector = 0)
    {
        // Only the pointer is kept, so the caller's string must outlive the net.
        decl.name = name;
        object.decl = &decl;
        if (vector) {
            type = range(left, right);
            object.type = &type;
        }
        object.bits = slots;
        for (int i = 0; i < 4; i++) {
            // Slots and bit records point at each other, which lets code holding just a bit record
            // get back to the object and its name. These are addresses inside this struct, so a
            // copied fake_net would still refer to the one it was copied from.
            slots[i].net = &bits[i];
            slots[i].object = &object;
            bits[i].owner = &slots[i];
        }
    }
};

class TchkTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.clear();
        core_message_sink = capture;
        vl_tchk_switches = vl_tchk_switches_t{1, 1, 1, 0, 1, 0};
    }
    // Also turns messages back on after a test that switched them off.
    void TearDown() override { vl_tchk_switches = vl_tchk_switches_t{1, 1, 1, 1, 1, 0}; }
    static vl_tchk_event event(fake_net &n, uint8_t edge, fake_net *cond = nullptr, uint8_t mask = 0)
    {
        vl_tchk_event e{};
        e.bits = n.slots;
        e.net = n.object.type;
        e.edge = edge;
        e.cond_mask = mask;
        // The address of this value is the event's only link to the condition net, so the
        // condition's name has to be found from it through the bit record's owner.
        e.condition = cond ? &cond->bits[0].value : nullptr;
        return e;
    }
    static std::string text(const vl_tchk_event &e, int64_t t)
    {
        char out[4096];
        return vl_tchk_event_text(&e, t, out, sizeof out);
    }
    static std::string at(int64_t t) { return time_to_string(time64_make(t), TIME_FMT_LARGEST_UNIT); }
};

TEST_F(TchkTextTest, EdgesAndConditionsAreNamedAsTheSourceWritesThem)
{
    fake_net d("d"), en("en");
    struct row {
        // The edge is a bit set: 9 lists 01 and x1, and adding 4 for 0x gives 13, which prints as
        // posedge. In the condition mask of these rows, bit 4 selects the == form and bit 1 the
        // negated or zero one, so 3 gives ~en and 13 gives en == 0.
        uint8_t edge, mask;
        int cond;
        const char *text;
    } rows[] = {
        {13, 0, 0, "posedge d"},
        {50, 0, 0, "negedge d"},
        {127, 0, 0, "d"},
        {9, 0, 0, "edge[01,x1] d"},
        {63, 0, 0, "edge[01,10,0x,1x,x0,x1] d"},
        {36, 0, 0, "edge[0x,x0] d"},
        {13, 2, 1, "posedge d &&& en"},
        {13, 1, 1, "posedge d &&& ~en"},
        {13, 3, 1, "posedge d &&& ~en"},
        {13, 14, 1, "posedge d &&& (en == 1)"},
        {13, 13, 1, "posedge d &&& (en == 0)"},
        {127, 4, 1, "d &&& (en == 1)"},
    };
    for (const row &r : rows) {
        vl_tchk_event e = event(d, r.edge, r.cond ? &en : nullptr, r.mask);
        EXPECT_EQ(text(e, 12), std::string(r.text) + ":" + at(12)) << (int)r.edge << " " << (int)r.mask;
    }
}

TEST_F(TchkTextTest, AVectorIsNamedByItsLeftmostBit)
{
    // Both ranges span bits 0 to 3, so the index printed must come from the left bound and not
    // from the higher one.
    fake_net down("v", 3, 0, 1), up("w", 0, 3, 1);
    EXPECT_EQ(text(event(down, 127), 5), "v[3]:" + at(5));
    EXPECT_EQ(text(event(up, 127), 5), "w[0]:" + at(5));
}

// Names of any length are printed whole, the events' texts and the whole
// message alike; an absent second event prints its time alone.
TEST_F(TchkTextTest, LongNamesArePrintedWholeInTheViolation)
{
    std::string long_name(300, 'n'), long_cond(200, 'c');
    fake_net d(long_name.c_str()), clk("clk"), en(long_cond.c_str());
    // The check's kind sits in the upper half of the first word, and the third word is the source
    // line, printed as top.v(42).
    static const uint32_t descriptor[3] = {VL_TCHK_SETUP << 16, 0, 42};
    vl_tchk_rec c{};
    c.descriptor = descriptor;
    c.file = "top.v";
    c.first = event(d, 127);
    c.second = event(clk, 13, &en, 14);
    vl_tchk_violation(&c, "setup", &c.first, 10, &c.second, 12, 3);
    std::string expected = "top.v(42): $setup( " + long_name + ":" + at(10) + ", posedge clk &&& (" + long_cond +
                           " == 1):" + at(12) + ", " + at(3) + " );";
    EXPECT_NE(messages.find(expected), std::string::npos) << messages;
    messages.clear();
    vl_tchk_violation(&c, "width", &c.first, 10, nullptr, 12, 3);
    // The descriptor still says setup; the printed $width comes from the name argument.
    EXPECT_NE(messages.find("$width( " + long_name + ":" + at(10) + ", :" + at(12) + ", " + at(3) + " );"),
              std::string::npos)
        << messages;
    // Messages off: nothing printed.
    messages.clear();
    vl_tchk_switches.messages = 0;
    vl_tchk_violation(&c, "setup", &c.first, 10, &c.second, 12, 3);
    EXPECT_EQ(messages, "");
}

// The swapped form shows each event with the other's condition.
TEST_F(TchkTextTest, SplitConditionsSwapTheConditionsShown)
{
    fake_net d("d"), clk("clk"), a("a"), b("b");
    static const uint32_t descriptor[3] = {VL_TCHK_SETUPHOLD << 16, 0, 7};
    vl_tchk_rec c{};
    c.descriptor = descriptor;
    c.file = "top.v";
    c.first = event(clk, 13, &a, 2);
    c.second = event(d, 127, &b, 1);
    // The events go in as d, then clk. Each condition moves together with its mask, so d shows a
    // with mask 2 and clk shows ~b with mask 1.
    vl_tchk_violation_dual(&c, "setup", &c.second, 4, &c.first, 6, 3);
    EXPECT_NE(messages.find("$setup( d &&& a:" + at(4) + ", posedge clk &&& ~b:" + at(6)), std::string::npos)
        << messages;
}

}   // namespace
