// Every real netlist of the shared data converted, and the layout netlist
// checked by a reader of its own here (not the writer's code): no cell
// with two ports of one name, no instance pin on two nets, no two cells of
// one name in one library, and every instance and instance pin of the EDIF
// present, as counted by a small EDIF reader of this test.
#include "pelto_run.h"

#include <gtest/gtest.h>
#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The closing slash is needed: callers append the file name directly.
std::string corpus_dir() { return std::string(TVR_SOURCE_DIR) + "/../shared/data/edif/"; }

// Runs while the test parameters are set up, before any test. Without a directory or a matching
// file it returns the single name "absent", because GoogleTest reports a parameterized suite
// without parameters as a failure. The test for that name then finds no file and skips.
std::vector<std::string> corpus_names()
{
    std::vector<std::string> names;
    DIR *d = opendir(corpus_dir().c_str());
    if (!d)
        return {"absent"};
    while (dirent *e = readdir(d)) {
        std::string n = e->d_name;
        // 7 is the length of ".edf.gz"; the strict comparison also drops a file whose name is
        // nothing but the ending.
        if (n.size() > 7 && n.compare(n.size() - 7, 7, ".edf.gz") == 0)
            names.push_back(n.substr(0, n.size() - 7));
    }
    closedir(d);
    // readdir gives no particular order, so sorting keeps the test order the same between
    // machines.
    std::sort(names.begin(), names.end());
    return names.empty() ? std::vector<std::string>{"absent"} : names;
}

// ---- The EDIF side: instances and instance pins, counted from the text.

struct edif_counts {
    long instances = 0;       // instance elements in cells of non-external libraries
    long instance_pins = 0;   // port references to an instance port
    // Compared with the number of Cell blocks in the layout netlist, where cells without instances
    // are not expected.
    long cells_with_instances = 0;
};

// One open parenthesis on the stack. A form learns about its children when they close, because a
// closing form writes its findings into its parent.
struct form {
    std::string keyword;
    long array_size = 0;     // an array form: its last integer
    long size = 1;           // instance or net: element count
    bool has_member = false; // portRef: names one element
    bool has_instance = false;
};

// One pass over the text with a stack of open forms. Counting happens at the closing parenthesis,
// when size and flags are complete: in (instance (array u 4) ...) the 4 goes to the array, the
// closing array passes it to the instance, and the closing instance adds 4.
edif_counts count_edif(const std::string &t)
{
    edif_counts c;
    std::vector<form> stack;
    // Holds from the opening of one library or external form to the next such form, so it is not
    // reset at a closing parenthesis.
    bool external = false;
    long cell_instances = 0;
    size_t i = 0, n = t.size();
    // Looks through the forms that enclose the current one. At a closing parenthesis the closed
    // form is already off the stack and does not match itself.
    auto in = [&](const char *k) {
        for (const form &f : stack)
            if (f.keyword == k)
                return true;
        return false;
    };
    while (i < n) {
        char ch = t[i];
        if (isspace((unsigned char)ch)) {
            i++;
        } else if (ch == '(') {
            i++;
            size_t s = i;
            while (i < n && !isspace((unsigned char)t[i]) && t[i] != '(' && t[i] != ')')
                i++;
            form f;
            f.keyword = t.substr(s, i - s);
            // EDIF keywords do not depend on case, so they are lowered once here and the
            // comparisons below use lower case, as in "portref".
            for (char &k : f.keyword)
                k = (char)tolower((unsigned char)k);
            if (f.keyword == "library")
                external = false;
            else if (f.keyword == "external")
                external = true;
            else if (f.keyword == "cell")
                cell_instances = 0;
            stack.push_back(f);
        } else if (ch == ')') {
            i++;
            if (stack.empty())
                break;
            // A copy, because pop_back destroys the element that is still examined below.
            form f = stack.back();
            stack.pop_back();
            form *parent = stack.empty() ? nullptr : &stack.back();
            if (f.keyword == "array" && parent && parent->size == 1 &&
                (parent->keyword == "instance" || parent->keyword == "net"))
                parent->size = f.array_size;
            else if (f.keyword == "member" && parent)
                parent->has_member = true;
            else if (f.keyword == "instanceref" && parent)
                parent->has_instance = true;
            else if (f.keyword == "instance" && parent && parent->keyword == "contents" && !external) {
                c.instances += f.size;
                cell_instances += f.size;
            } else if (f.keyword == "portref" && f.has_instance && in("joined") && !external) {
                // A reference of an array net to a whole port stands for one
                // pin per element.
                long elements = 1;
                // The stack runs from the outermost form to the innermost, so the innermost array
                // net sets the number. On a net of size 4 a reference to a whole port counts 4
                // pins, one with a member counts 1.
                for (const form &g : stack)
                    if (g.keyword == "net" && g.size > 1 && !f.has_member)
                        elements = g.size;
                c.instance_pins += elements;
            } else if (f.keyword == "cell" && !external && cell_instances > 0) {
                c.cells_with_instances++;
            }
        } else if (ch == '"') {
            // Strings are skipped as a whole, so parentheses inside them do not upset the stack.
            // An unclosed string ends the scan.
            size_t e = t.find('"', i + 1);
            i = e == std::string::npos ? n : e + 1;
        } else {
            size_t s = i;
            while (i < n && !isspace((unsigned char)t[i]) && t[i] != '(' && t[i] != ')')
                i++;
            if (!stack.empty() && stack.back().keyword == "array") {
                std::string a = t.substr(s, i - s);
                // The array's name comes through here as well, or the digits check would let atol
                // turn it into 0. In (array u 2) u is passed over and 2 is kept.
                if (!a.empty() && std::all_of(a.begin(), a.end(), [](char d) { return isdigit((unsigned char)d); }))
                    stack.back().array_size = atol(a.c_str());
            }
        }
    }
    return c;
}

// ---- The layout netlist side, read from its text.

struct net_check {
    long instances = 0;
    long instance_pins = 0;
    long cells = 0;
    std::vector<std::string> problems;
};

// The quoted name at p (p at the opening quote); p moves behind it.
std::string quoted(const std::string &t, size_t &p)
{
    size_t e = t.find('\'', p + 1);
    if (e == std::string::npos)
        e = t.size();
    std::string name = t.substr(p + 1, e - p - 1);
    p = e + 1;
    return name;
}

// p must not lie beyond the end of the text, or compare throws; check_net calls this with p inside
// the text. Too little text left simply gives no match.
bool starts(const std::string &t, size_t p, const char *s) { return t.compare(p, strlen(s), s) == 0; }

// Reads line by line, with block telling what a line that starts with a quoted name means. Block
// headings are recognised by their exact indentation, so a change of the writer's layout has to be
// followed here.
net_check check_net(const std::string &t)
{
    net_check r;
    std::string library, cell;
    std::set<std::string> cells_of_library;
    std::set<std::string> ports;
    std::map<std::string, std::string> pin_net;   // "port\tinstance" -> net
    enum { NONE, PORTS, INSTANCES, NETS } block = NONE;
    auto problem = [&](const std::string &what) {
        // Keeps the failure message readable when one fault repeats across a large netlist.
        if (r.problems.size() < 20)
            r.problems.push_back(what);
    };
    size_t p = 0;
    while (p < t.size()) {
        size_t eol = t.find('\n', p);
        if (eol == std::string::npos)
            eol = t.size();
        if (starts(t, p, "Library ('")) {
            // "Library (" has 9 characters, so q stands on the opening quote as quoted() expects;
            // "Cell " below has 5.
            size_t q = p + 9;
            library = quoted(t, q);
            // Cell names have to differ within one library, not across libraries. Ports and pins
            // are cleared per cell in the same way.
            cells_of_library.clear();
            block = NONE;
        } else if (starts(t, p, "Cell '")) {
            size_t q = p + 5;
            cell = quoted(t, q);
            r.cells++;
            if (!cells_of_library.insert(cell).second)
                problem("library " + library + " has two cells " + cell);
            ports.clear();
            pin_net.clear();
            block = NONE;
        } else if (starts(t, p, "   Ports (")) {
            block = PORTS;
        } else if (starts(t, p, "   Instances (")) {
            block = INSTANCES;
        } else if (starts(t, p, "   Nets (")) {
            block = NETS;
        } else if (t[p] == ')' || p == eol) {
            // A closing parenthesis in the first column ends the block, while an empty line leaves
            // it open.
            if (t[p] == ')')
                block = NONE;
        } else if (block == PORTS) {
            size_t q = t.find('\'', p);
            if (q < eol) {
                std::string port = quoted(t, q);
                if (!ports.insert(port).second)
                    problem("cell " + cell + " has two ports " + port);
            }
        } else if (block == INSTANCES && t[p] == '\'') {
            r.instances++;
        } else if (block == NETS && t[p] == '\'') {
            // A net runs over several lines until its closing parenthesis.
            size_t q = p;
            std::string net = quoted(t, q);
            while (q < t.size() && t[q] != '(')
                q++;
            q++;
            // Reads the items of the net up to its closing parenthesis. In ('A' 'u1')  'a' ) the
            // pair is pin A of instance u1 and is counted, and the bare name is a port of the cell
            // and is not.
            for (;;) {
                while (q < t.size() && (t[q] == ' ' || t[q] == '\n'))
                    q++;
                if (q >= t.size() || t[q] == ')')
                    break;
                if (t[q] == '(') {
                    q++;
                    while (t[q] == ' ')
                        q++;
                    std::string port = quoted(t, q);
                    while (t[q] == ' ')
                        q++;
                    std::string inst = quoted(t, q);
                    while (q < t.size() && t[q] != ')')
                        q++;
                    q++;
                    r.instance_pins++;
                    // The key of the example is A, a tab and u1. A pin seen again on the same net
                    // is no problem but still adds to the count, so a doubled pin shows up in the
                    // comparison with the EDIF.
                    auto [it, fresh] = pin_net.emplace(port + "\t" + inst, net);
                    if (!fresh && it->second != net)
                        problem("cell " + cell + ": pin " + port + " of " + inst + " on nets " + it->second +
                                " and " + net);
                } else if (t[q] == '\'') {
                    // Called for its effect on q alone; the name is not needed.
                    quoted(t, q);
                } else {
                    problem("cell " + cell + ": unreadable net " + net);
                    // Nothing here would move q past an unknown character, so the loop has to end.
                    break;
                }
            }
            // Continues behind the line on which the net ended. Otherwise the net's continuation
            // lines would be read again as lines of the block.
            eol = t.find('\n', q);
            if (eol == std::string::npos)
                eol = t.size();
        }
        p = eol + 1;
    }
    return r;
}

class RealNetlist : public testing::TestWithParam<std::string> {};

// Unpacks and converts one netlist, then compares the counts of two independent readers, one for
// the EDIF and one for the written netlist. A lost or doubled instance or pin makes the totals
// differ.
TEST_P(RealNetlist, ConvertsWithDistinctNamesAndEveryInstanceAndPin)
{
    std::string gz = corpus_dir() + GetParam() + ".edf.gz";
    if (read_text(gz).empty())
        GTEST_SKIP() << "no shared EDIF data";
    std::string tmp = make_temp_dir("pelto_corpus");
    std::string edf = tmp + "/in.edf";
    ASSERT_EQ(system(("gzip -dc '" + gz + "' > '" + edf + "'").c_str()), 0);
    std::string text = read_text(edf);
    pelto_run run = run_pelto({{"in.edf", text}}, {"in.edf", "-of", "out.net"});
    text.clear();
    if (GetParam() == "bram" || GetParam() == "carrychain") {
        // A cell to write has no ports: the defined error, and no netlist.
        EXPECT_EQ(run.code, 1) << run.out;
        EXPECT_NE(run.out.find(" has no ports\n"), std::string::npos) << run.out;
        return;
    }
    ASSERT_EQ(run.code, 0) << run.out;
    edif_counts want = count_edif(read_text(edf));
    net_check got = check_net(run.file("out.net"));
    // Joining the problems into one string makes a failed comparison with "" print them all.
    std::string problems;
    for (const std::string &s : got.problems)
        problems += s + "\n";
    EXPECT_EQ(problems, "");
    EXPECT_EQ(got.cells, want.cells_with_instances);
    EXPECT_EQ(got.instances, want.instances);
    EXPECT_EQ(got.instance_pins, want.instance_pins);
}

// The file name becomes the test name. GoogleTest accepts letters, digits and underscores there,
// so a corpus file with a hyphen in its name would stop the test program at start.
INSTANTIATE_TEST_SUITE_P(SharedData, RealNetlist, testing::ValuesIn(corpus_names()),
                         [](const testing::TestParamInfo<std::string> &i) { return i.param; });

} // namespace
