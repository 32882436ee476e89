// Connectivity of converted Yosys netlists against Yosys's own JSON view
// of the same designs (golden files made by gen/yosys_fixtures.sh).
#include "pelto_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The same line form as gen/json_connectivity.py writes, read from a .net file.
std::string net_connectivity(const std::string &net)
{
    // Keyed by cell name, so the output lists modules in name order whatever their order in the
    // .net file. The golden text has to use the same order, because golden_for keeps its lines as
    // they come.
    std::map<std::string, std::vector<std::string>> modules;
    std::istringstream in(net);
    std::string line, cell, section, pending;
    const std::regex cell_re("^Cell '([^']*)' \\($");
    const std::regex inst_re("^'([^']*)' \\('([^']*)' '([^']*)'");
    // Either a quoted pair in parentheses (groups 1 and 2) or a lone quoted name (group 3). Both
    // need the trailing space and consume it, so a lone name after another entry needs a further
    // space before it.
    const std::regex entry_re("\\('([^']*)' '([^']*)'\\) |  ?'([^']*)' ");
    // Turns the collected text of one net into a line. The net's own name is cut off, so nets
    // compare by their ends alone: a body of "('u1' 'A')  'clk' )" gives the ends u1@A and clk,
    // and after sorting the line "net clk u1@A".
    auto flush_net = [&]() {
        if (pending.empty()) return;
        size_t open = pending.find("' (");
        std::string body = pending.substr(open + 3);
        std::vector<std::string> ends;
        for (std::sregex_iterator it(body.begin(), body.end(), entry_re), e; it != e; ++it) {
            if ((*it)[1].matched) ends.push_back((*it)[1].str() + "@" + (*it)[2].str());
            else ends.push_back((*it)[3].str());
        }
        std::sort(ends.begin(), ends.end());
        // A net with fewer than two ends joins nothing and gets no line.
        if (ends.size() >= 2) {
            std::string l = "net";
            for (auto &x : ends) l += " " + x;
            modules[cell].push_back(l);
        }
        pending.clear();
    };
    while (std::getline(in, line)) {
        std::smatch m;
        // The bare modules[cell] creates the entry, so a cell with no instances or nets still gets
        // its "module" line.
        if (std::regex_match(line, m, cell_re)) { cell = m[1]; modules[cell]; continue; }
        if (line == "   Instances (" || line == "   Nets (" || line == "   Ports (") { section = line; continue; }
        if (section == "   Instances (" && std::regex_search(line, m, inst_re)) {
            modules[cell].push_back("inst " + m[1].str() + " " + m[2].str());
            continue;
        }
        // The lone ")" that closes the section must stay out of pending: flush_net would take it
        // for a complete net and find no name in it.
        if (section == "   Nets (" && !line.empty() && line != ")") {
            // A net may span several lines; they are joined without a separator until one ends in
            // ")".
            pending += line;
            if (line.back() == ')') flush_net();
        }
        if (line == ")") section.clear();
    }
    std::string out;
    for (auto &mod : modules) {
        std::sort(mod.second.begin(), mod.second.end());
        out += "module " + mod.first + "\n";
        for (auto &l : mod.second) out += l + "\n";
    }
    return out;
}

// Modules of the golden file, restricted to those the .net file holds
// (cells without instances are not written as cells).
std::string golden_for(const std::string &golden, const std::string &have)
{
    std::set<std::string> present;
    std::istringstream h(have);
    std::string line;
    while (std::getline(h, line))
        if (line.rfind("module ", 0) == 0) present.insert(line);
    std::istringstream g(golden);
    std::string out;
    bool keep = false;
    while (std::getline(g, line)) {
        // Each module line decides for all lines up to the next one. A golden module absent from
        // the .net file is dropped silently here, so the test has to check separately that none
        // with instances is missing.
        if (line.rfind("module ", 0) == 0) keep = present.count(line) > 0;
        if (keep) out += line + "\n";
    }
    return out;
}

TEST(YosysNetlists, ConnectivityMatchesYosys)
{
    // Base name of the .edf and .conn files, the .net file the run writes, and the top module. The
    // first differs from the others for vec_plain, which also yields vec.net with top vec.
    const char *designs[][3] = {{"flat", "flat.net", "flat"}, {"hier", "hier.net", "hier"},
                                {"vec", "vec.net", "vec"},    {"vec_plain", "vec.net", "vec"},
                                {"iarr", "iarr.net", "iarr"}};
    std::string dir = std::string(TVR_TEST_DATA) + "/yosys/";
    for (auto &d : designs) {
        std::string edf = read_text(dir + d[0] + ".edf");
        std::string golden = read_text(dir + d[0] + ".conn");
        ASSERT_FALSE(edf.empty()) << d[0];
        ASSERT_FALSE(golden.empty()) << d[0];
        pelto_run r = run_pelto({{"in.edf", edf}}, {"in.edf"});
        ASSERT_EQ(r.code, 0) << d[0] << "\n" << r.out;
        std::string have = net_connectivity(r.file(d[1]));
        EXPECT_EQ(have, golden_for(golden, have)) << d[0];
        // The top module is always among those compared, and so is every
        // module that holds instances: only cells without any are left out.
        EXPECT_NE(have.find("module " + std::string(d[2]) + "\n"), std::string::npos) << d[0];
        std::istringstream g(golden);
        std::string line, module;
        while (std::getline(g, line)) {
            if (line.rfind("module ", 0) == 0) module = line;
            else if (line.rfind("inst ", 0) == 0) {
                // The added newline makes the whole name match, so "module top" is not found in
                // "module top2".
                EXPECT_NE(have.find(module + "\n"), std::string::npos) << d[0] << ": " << module;
            }
        }
    }
}

} // namespace
