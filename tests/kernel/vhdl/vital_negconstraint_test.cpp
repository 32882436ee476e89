// The VITAL negative-constraint pass on recorded generics: the worked
// examples, array values, biased propagation delays, the messages with
// and without SDF locations, and the release of the nodes.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/core/composite.h"
#include "kernel/core/core_message.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_negconstraint.h"

namespace {

// Both message channels, the transcript hook and the core sink, append here, so a test compares
// their texts in order as one string.
std::string out;
int capture(const char *fmt, va_list ap)
{
    // Text past 2047 characters is cut off in the capture, though the returned count is still the
    // full formatted length.
    char buf[2048];
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    out += buf;
    return n;
}
void capture_core(const char *text) { out += text; }

// One recorded generic: its value lives in the node's storage.
struct gen {
    // The recorded node borrows this string's buffer, so the name must not change while a list is
    // in use.
    std::string name;
    int64_t time = 0;
    // The descriptor in vd points into this buffer; resizing the vector after array_generic would
    // leave it dangling.
    std::vector<int64_t> times;   // an array of times when not empty
    type_desc array_td{};
    value_desc vd{};
    // Set by record and good only until run hands the list to vital_negconstraint_free.
    generic_rec *rec = nullptr;
};

class VitalNegconstraint : public ::testing::Test {
protected:
    // Owned here and deleted in TearDown, so the values can still be read after run has given up
    // the nodes.
    std::vector<gen *> gens;
    void SetUp() override
    {
        out.clear();
        transcript_hooks.vprintf = capture;
        core_message_sink = capture_core;
        vital_generic_location_default();
    }
    void TearDown() override
    {
        transcript_hooks_reset();
        core_message_sink = nullptr;
        vital_generic_location_default();
        for (gen *g : gens)
            delete g;
    }
    gen *time_generic(const char *name, int64_t v)
    {
        gen *g = new gen;
        g->name = name;
        g->time = v;
        gens.push_back(g);
        return g;
    }
    gen *array_generic(const char *name, std::vector<int64_t> v)
    {
        gen *g = new gen;
        g->name = name;
        g->times = std::move(v);
        init_array_desc(&g->array_td, 0, 0, (int32_t)g->times.size() - 1, 1, &vital_time_td);
        // Taken after the move, so the pointer is to the vector's final buffer.
        g->vd = {&g->array_td, g->times.data()};
        gens.push_back(g);
        return g;
    }
    // The recorded list, newest first as elaboration makes it.
    generic_rec *record(std::initializer_list<gen *> list)
    {
        // Each node is pushed on the front: record({s, icd}) yields icd, then s, then null.
        generic_rec *head = nullptr;
        for (gen *g : list) {
            generic_rec *r = (generic_rec *)calloc(1, sizeof(generic_rec));
            r->name = const_cast<char *>(g->name.c_str());
            if (g->times.empty()) {
                r->type = &vital_time_td;
                r->value_addr = &g->time;
            } else {
                r->type = &g->array_td;
                // An array node points at the descriptor, while a scalar node points straight at
                // its time.
                r->value_addr = &g->vd;
            }
            g->rec = r;
            r->next = head;
            head = r;
        }
        return head;
    }
    void run(generic_rec *list)
    {
        vital_negconstraint_process(list);
        vital_negconstraint_free(list);
    }
};

TEST_F(VitalNegconstraint, ClockDelayFromANegativeSetup)
{
    // The clock delay is the setup's magnitude, 2, and adding it back brings the setup to -2 + 2 =
    // 0.
    gen *s = time_generic("tsetup_D_CLK", -2), *icd = time_generic("ticd_CLK", 0);
    run(record({s, icd}));
    EXPECT_EQ(icd->time, 2);
    EXPECT_EQ(s->time, 0);
    EXPECT_EQ(out, "");
}

TEST_F(VitalNegconstraint, SignalDelayFromANegativeHold)
{
    // The setup is on E and the hold on D, so D's hold is not covered by its own setup. Its signal
    // delay is the clock delay less the hold: 2 - (-1) = 3.
    gen *s = time_generic("tsetup_E_CLK", -2), *h = time_generic("thold_D_CLK", -1);
    gen *icd = time_generic("ticd_CLK", 0), *isd = time_generic("tisd_D_CLK", 0);
    gen *pd = time_generic("tpd_D_Q", 10), *pclk = time_generic("tpd_CLK_Q", 10);
    run(record({s, h, icd, isd, pd, pclk}));
    EXPECT_EQ(icd->time, 2);
    EXPECT_EQ(isd->time, 3);
    EXPECT_EQ(h->time, 0);        // -1 - 2 + 3
    EXPECT_EQ(s->time, 0);
    EXPECT_EQ(pd->time, 7);       // less the signal delay of D
    EXPECT_EQ(pclk->time, 8);     // less the clock delay of CLK
    EXPECT_EQ(out, "");
}

TEST_F(VitalNegconstraint, SignalDelayNotRequiredWhenItsSetupGaveTheClockDelay)
{
    // Here D has both the negative setup and the negative hold, so tisd_D_CLK stays 0, unlike the
    // case with the setup on E.
    gen *s = time_generic("tsetup_D_CLK", -2), *h = time_generic("thold_D_CLK", -1);
    gen *icd = time_generic("ticd_CLK", 0), *isd = time_generic("tisd_D_CLK", 0);
    run(record({s, h, icd, isd}));
    EXPECT_EQ(icd->time, 2);
    EXPECT_EQ(isd->time, 0);
    EXPECT_EQ(h->time, 0);        // -1 - 2, clamped
    EXPECT_EQ(out, "WARNING: internal signal delay generic tsetup_D_CLK is not required. Ignoring.\n");
}

TEST_F(VitalNegconstraint, ArrayValuesCountTheirSmallestElement)
{
    // The smallest element, -3, gives a clock delay of 3, which is then added to each element: 1 +
    // 3 = 4 and -3 + 3 = 0.
    gen *a = array_generic("tsetup_D_CLK", {1, -3}), *icd = time_generic("ticd_CLK", 0);
    run(record({a, icd}));
    EXPECT_EQ(icd->time, 3);
    EXPECT_EQ(a->times, (std::vector<int64_t>{4, 0}));
    // The delay starts at 5 to show that the pass writes the 0 and does not just leave the generic
    // alone.
    gen *b = array_generic("tsetup_E_CLK2", {1, 2}), *icd2 = time_generic("ticd_CLK2", 5);
    run(record({b, icd2}));
    EXPECT_EQ(icd2->time, 0);     // (1, 2) counts as 0
    EXPECT_EQ(b->times, (std::vector<int64_t>{1, 2}));
}

TEST_F(VitalNegconstraint, BiasedPropagationDelays)
{
    // With no negative setup the clock delay counts as 0, so the signal delay is 0 - (-4) = 4, and
    // the biased delays become 5 - 4 and 6 - 4.
    gen *h = time_generic("thold_D_CLK", -4), *isd = time_generic("tisd_D_CLK", 0);
    gen *pd = array_generic("tpd_D_Q", {5, 6}), *bpd = array_generic("tbpd_D_Q_CLK", {0, 0});
    // No tpd_E_Q is recorded, so this one has nothing to be computed from: it keeps its 9 and is
    // reported.
    gen *lone = time_generic("tbpd_E_Q_CLK_posedge", 9);
    run(record({h, isd, pd, bpd, lone}));
    EXPECT_EQ(isd->time, 4);
    EXPECT_EQ(bpd->times, (std::vector<int64_t>{1, 2}));   // the tpd less tisd_D_CLK
    EXPECT_EQ(pd->times, (std::vector<int64_t>{5, 6}));    // it has a biased counterpart
    EXPECT_EQ(lone->time, 9);
    EXPECT_EQ(out, "ERROR: Missing Prop Delay Generic.\n"
                   "Biased prop delay generic tbpd_E_Q_CLK_posedge has no corresponding prop delay generic\n");
}

// Gives the same place for whichever generic is asked about; the result 1 goes with a filled-in
// file and line.
int located(const generic_rec *, const char **file, int *line)
{
    *file = "cell.sdf";
    *line = 12;
    return 1;
}

TEST_F(VitalNegconstraint, MissingGenericsWithAndWithoutSdfLocations)
{
    gen *s = time_generic("tsetup_D_CLK", -2), *h = time_generic("thold_D_CLK", -1);
    run(record({s, h}));
    EXPECT_EQ(out, "ERROR: VITAL cell input D with negative setup to clock CLK is missing an Internal Clock Delay "
                   "Generic.\n"
                   "ERROR: VITAL cell input D with negative hold is missing an Internal Signal Delay Generic.\n");
    // The hold is still brought to 0 although no delay generic could take up the difference.
    EXPECT_EQ(h->time, 0);
    out.clear();
    vital_generic_location = located;
    // sdf_state is global and TearDown does not restore it, so the flag is saved and put back by
    // hand.
    bool errors = sdf_state.errors_on;
    sdf_state.errors_on = true;
    // The first run worked on this same storage, so the negative value is set again.
    s->time = -2;
    run(record({s}));
    sdf_state.errors_on = errors;
    // The located form carries the file and line prefix and, unlike the plain one, has no full
    // stop before the newline.
    EXPECT_EQ(out, "ERROR: cell.sdf(12): VITAL cell input D with negative setup to clock CLK is missing an Internal "
                   "Clock Delay Generic\n");
}

TEST_F(VitalNegconstraint, MistypedGenericsReadAsZero)
{
    static type_desc integer = [] {
        type_desc t{};
        t.kind = TD_INTEGER;
        t.size = 4;
        return t;
    }();
    gen *s = time_generic("tsetup_D_CLK", 0), *icd = time_generic("ticd_CLK", 7);
    // The nodes are built with the right types first and then altered through rec, which must
    // happen before run.
    generic_rec *list = record({s, icd});
    // Negative on purpose: read as a setup it would ask for a clock delay, and the unchanged -5
    // shows nothing was written through the mistyped node.
    int32_t word = -5;
    s->rec->type = &integer;
    s->rec->value_addr = &word;
    // A null type takes the other message, the one for a generic not declared or of the wrong
    // type.
    icd->rec->type = nullptr;
    run(list);
    EXPECT_EQ(word, -5);
    // Searched for, not compared whole, so the order of the two messages is left open.
    EXPECT_NE(out.find("Cannot access generic\nGeneric tsetup_D_CLK is declared of the wrong type\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Cannot access generic\nGeneric ticd_CLK not declared in model, or of wrong type\n"),
              std::string::npos)
        << out;
}

}  // namespace
