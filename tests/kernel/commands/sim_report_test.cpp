// The simulation report's pieces that the counter design does not reach:
// the Verilog section with its counters set, and the project root of a
// project file.
#include <gtest/gtest.h>

#include <string>

#include "kernel/commands/sim_report.h"
#include "kernel/load/srcmap/du_rec.h"

namespace {

// Report text is collected in memory and compared whole, so a missing, extra or reordered line
// fails a test. Capture extends the sink that the report functions write to, and each test stores
// put in it before the first report call. Counters come from the global vl_stats, unit details
// from du_rec values filled in by hand.
struct Capture : report_sink {
    std::string text;
};
// The downcast holds because the tests pass the address of a Capture as the sink. One newline is
// added per call.
void put(report_sink *s, const char *line) { static_cast<Capture *>(s)->text += std::string(line) + "\n"; }

TEST(SimReport, VerilogSectionShowsTheAlwaysLinesAndTheNonZeroCounters)
{
    Capture c;
    c.put = put;
    // A module counted while the units are listed.
    du_rec m{};
    m.kind = 'v';
    char name[] = "top", lib[] = "work";
    m.primary_name = name;
    m.library = lib;
    // Listing a unit of kind v raises the unique module count. That count outlives the clearing of
    // vl_stats below and appears as "Modules (unique): 1".
    report_design_unit(&c, &m, REPORT_LONG);
    c.text.clear();
    vl_stats = {};
    vl_stats.module_instances = 3;
    vl_stats.vector_ports = 2;
    vl_stats.vector_port_bits = 16;
    vl_stats.primitives = 5;
    vl_stats.primitives_companion = 4;
    vl_stats.registers = 1;
    vl_stats.register_bytes = 8;
    vl_stats.simulated_nets = 7;
    vl_stats.timing_checks = 2;
    report_verilog_stats(&c);
    // Driver delays stay at zero yet are printed, which makes theirs one of the fixed lines.
    EXPECT_EQ(c.text, "Verilog details:\n\n"
                      "    Modules (unique): 1\n"
                      "    Module instances: 3\n"
                      "    Vector ports: 2 (16 total bits)\n"
                      "    Primitives: 5 (4)\n"
                      "    Registers: 1\n"
                      "    Registers (storage in bytes): 8\n"
                      "    Simulated nets: 7\n"
                      "    Driver delays (unique): 0\n"
                      "    Timing checks: 2\n");
    // The counters are global to the process, so they are cleared for whichever test runs next.
    vl_stats = {};
}

// Kind q reads as Module plus Architecture in the long form but as Entity 'p(a)' in the short one.
// The unknown kind E gets no heading line in the long form.
TEST(SimReport, UnitsByKindLetter)
{
    struct Case {
        char kind;
        const char *secondary;
        const char *long_form;
        const char *short_form;
    } cases[] = {
        {'B', nullptr, "    Package Body: p\n", "2 occurrences of Package Body 'p' from library work. Source file is \n"},
        {'C', nullptr, "    Configuration: p\n", "2 occurrences of Configuration 'p' from library work. Source file is \n"},
        {'U', nullptr, "    UDP: p\n", "2 occurrences of UDP 'p' from library work. Source file is \n"},
        {'q', "a", "    Module: p\n    Architecture: a\n",
         "2 occurrences of Entity 'p(a)' from library work. Source file is \n"},
        {'E', nullptr, "", "2 occurrences of Unknown Design Unit 'p' from library work. Source file is \n"},
    };
    for (const Case &k : cases) {
        // Zeroed fields leave the source file unset, hence the empty file text in both forms.
        du_rec u{};
        u.kind = k.kind;
        char name[] = "p", lib[] = "work";
        char secondary[8] = "";
        u.primary_name = name;
        u.library = lib;
        if (k.secondary) {
            snprintf(secondary, sizeof secondary, "%s", k.secondary);
            u.secondary_name = secondary;
        }
        u.elab_count = 2;
        Capture c;
        c.put = put;
        report_design_unit(&c, &u, REPORT_DEFAULT);
        EXPECT_EQ(c.text, std::string(k.long_form) + "    Library: work\n    Source File: \n    Occurrences: 2\n\n")
            << k.kind;
        c.text.clear();
        report_design_unit(&c, &u, REPORT_SHORT);
        EXPECT_EQ(c.text, k.short_form) << k.kind;
    }
}

// The root is the text before the last separator of either kind: a/b\c.mpf is cut at the backslash
// and gives a/b. When nothing precedes the separator, or there is none, the root is a dot.
TEST(SimReport, ProjectRootTakesEitherSeparator)
{
    struct Case {
        const char *project, *root;
    } cases[] = {
        {"/home/me/proj/p.mpf", "/home/me/proj"},
        {"C:\\work\\p.mpf", "C:\\work"},
        {"p.mpf", "."},
        {"/p.mpf", "."},
        {"a/b\\c.mpf", "a/b"},
    };
    for (const Case &k : cases) {
        char out[512];
        report_project_root(k.project, out, sizeof out);
        EXPECT_STREQ(out, k.root) << k.project;
    }
}

}  // namespace
