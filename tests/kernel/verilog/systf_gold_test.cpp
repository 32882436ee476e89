// System tasks against what Icarus Verilog printed for the same cases
// (tests/kernel/verilog/gen/systf_gold.py); the script writes each case
// both as Verilog for the tool and as argument codes that the fake task
// layer replays here.
//
// Reviewed differences, where the golden rows carry this system's text:
//
// | case                                   | tool                 | here                              |
// |----------------------------------------|----------------------|-----------------------------------|
// | %10d, %3d, %10s                        | padded to the width  | no width: %d keeps its own field  |
// | bare real argument                     | "%f"-like, 6 digits  | "%0.16g"                          |
// | %0b/%0o/%0h of a value starting 0..0x  | zeros dropped: "x1"  | one "0" kept before x or z: "0x1" |
// | %0b/%0o/%0h of a run of x or z         | the whole run        | the run cut to one character      |
// | $printtimescale                        | "is 1ns / 1ps"       | "is  1ns /  1ps"                  |
// | $fopen slots                           | 30 channels          | 31 slots                          |
// | $fclose(1)                             | a warning            | nothing                           |
// | "?" as a data digit of $readmem        | refused              | a z digit                         |
// | short $readmem token led by x or z     | zero-filled above    | x or z fills the word             |
// | "Too few data words read"              | (not reported)       | only when a finish address given  |
// | $readmem warning texts                 | the tool's own       | this system's texts               |
// | signed %d default field (vector text)  | digits of 2^(w-1)+1  | digits of 2^w - 1, + 1            |
//
// Rows that print the same in both carry an empty "here" field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/report_hook.h"
#include "support/temp_dir.h"
#include "systf_fake.h"

int keep_report(int severity, const char *text)
{
    fake::W.messages.push_back("report " + std::to_string(severity) + ": " + text);
    return 0;
}

namespace {

std::vector<std::string> split(const std::string &line, char sep)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::vector<std::string> lines_of(const char *name)
{
    std::ifstream f(std::string(TVR_TEST_DATA) + "/" + name);
    EXPECT_TRUE(f.good()) << name;
    std::vector<std::string> out;
    std::string l;
    while (std::getline(f, l))
        out.push_back(l);
    return out;
}

struct SystfGold : ::testing::Test {
    void SetUp() override { fake::reset(); }
    void TearDown() override { fake::reset(); }
};

} // namespace

TEST_F(SystfGold, DisplayDirectivesRadixTasksAndTimeFormats)
{
    int rows = 0;
    for (const std::string &line : lines_of("display.txt")) {
        auto f = split(line, '\t');
        ASSERT_GE(f.size(), 4u) << line;
        int n = std::stoi(f[1]);
        ASSERT_EQ(f.size(), (size_t)n + 4) << line;
        std::vector<std::string> codes(f.begin() + 2, f.begin() + 2 + n);
        const std::string &tool = f[(size_t)n + 2], &here = f[(size_t)n + 3];
        fake::W.transcript.clear();
        fake::inst *i = fake::make("$" + f[0], codes);
        EXPECT_EQ(fake::checktf(i), 0) << line;
        EXPECT_TRUE(fake::W.errors.empty()) << line << ": " << (fake::W.errors.empty() ? "" : fake::W.errors[0]);
        fake::W.errors.clear();
        fake::call(i);
        std::string want = here.empty() ? tool : here;
        if (f[0] == "timeformat")
            EXPECT_EQ(fake::W.transcript, "") << line;
        else
            EXPECT_EQ(fake::W.transcript, want + "\n") << line;
        rows++;
    }
    EXPECT_GT(rows, 400);
}

TEST_F(SystfGold, StrobeAndMonitorOrderOverTimeSteps)
{
    fake::add_signal("a", 8);
    fake::add_signal("b", 4);
    auto lines = lines_of("monitor.txt");
    size_t k = 0;
    for (; k < lines.size() && lines[k] != "="; k++) {
        auto w = split(lines[k], ' ');
        if (w[0] == "step") {
            fake::end_step();
        } else if (w[0] == "set") {
            fake::set_signal(w[1], (unsigned)std::stoul(w[2]));
        } else {
            std::vector<std::string> codes;
            for (size_t j = 2; j < w.size(); j++) {
                std::string c = w[j];
                if (c.rfind("s:", 0) == 0) {
                    for (char &ch : c)
                        if (ch == '_')
                            ch = ' ';
                } else {
                    c = "@" + c;
                }
                codes.push_back(c);
            }
            fake::run("$" + w[1], codes);
        }
    }
    std::string want;
    for (k++; k < lines.size(); k++)
        want += lines[k] + "\n";
    EXPECT_EQ(fake::W.transcript, want);
}

TEST_F(SystfGold, FopenDescriptorsReuseAndMultichannelWrites)
{
    tvrtest::TempDir dir("systf_files");
    ASSERT_TRUE(dir.made());
    auto path = [&](const char *n) { return "s:" + dir.str() + "/" + n; };
    auto fopen_ = [&](const char *n) { return fake::run("$fopen", {path(n)})->result; };
    auto bits = [](int32_t v) {
        std::string s;
        for (int b = 31; b >= 0; b--)
            s += ((uint32_t)v >> b) & 1u ? '1' : '0';
        return "u32:" + s;
    };
    int32_t f1 = fopen_("a.txt"), f2 = fopen_("b.txt"), f3 = fopen_("c.txt");
    fake::run("$display", {"s:%0d %0d %0d", bits(f1), bits(f2), bits(f3)});
    fake::run("$fclose", {bits(f1)});
    int32_t f4 = fopen_("d.txt");
    fake::run("$display", {"s:%0d", bits(f4)});
    fake::run("$fdisplay", {bits(f2 | 1), "s:to b and out"});
    fake::run("$fdisplay", {bits(0), "s:nowhere"});
    fake::run("$fdisplay", {bits(3), "s:to d and out"});
    fake::run("$fwrite", {bits(f3), "s:c%0d", bits(1)});
    fake::run("$fdisplay", {bits(f2 | f3 | f4), "s:all"});
    fake::run("$fdisplayh", {bits(f2), "u8:10101011"});
    fopen_flush_all(nullptr, nullptr);

    auto lines = lines_of("files.txt");
    size_t k = 0;
    std::string want;
    for (; k < lines.size() && lines[k] != "="; k++)
        want += lines[k] + "\n";
    EXPECT_EQ(fake::W.transcript, want);
    for (k++; k < lines.size(); k++) {
        std::string name = lines[k].substr(0, lines[k].find(' '));
        std::string text = lines[k].substr(name.size() + 1), expect;
        for (size_t j = 0; j < text.size(); j++) {
            if (text[j] == '\\' && j + 1 < text.size() && text[j + 1] == 'n') {
                expect += '\n';
                j++;
            } else {
                expect += text[j];
            }
        }
        EXPECT_EQ(tvrtest::slurp(dir.path / name), expect) << name;
    }
    EXPECT_TRUE(fake::W.messages.empty());
}

namespace {

// A memory of words in byte planes, every bit X at start.
struct fake_memory {
    type_desc word;
    std::vector<unsigned char> store;
    int first, second;
    fake_memory(int width, int first_, int second_) : first(first_), second(second_)
    {
        word = vec_type(width - 1, 0, TD_MEMELEM);
        word.size = 2 * ((width + 7) / 8);
        int n = (first > second ? first - second : second - first) + 1;
        store.assign((size_t)(n * word.size), 0);
        auto x = from_bin(std::string((size_t)width, 'x'));
        for (int i = 0; i < n; i++)
            vl_reg_store_bytes(&store[(size_t)(i * word.size)], &word, x.data(), &word);
    }
    fake::arg as_arg()
    {
        fake::arg a;
        a.type = TF_READWRITE;
        a.node = TF_MEMORY_NODE;
        a.is_memory = true;
        a.mem = {store.data(), &word, td_width(&word), first, second};
        return a;
    }
    std::string at(int address)
    {
        int index = first <= second ? address - first : first - address;
        vreg *v = vl_reg_from_bytes(nullptr, &word, &store[(size_t)(index * word.size)], &word);
        return to_bin(v, td_width(&word));
    }
};

} // namespace

TEST_F(SystfGold, ReadmemDumpsOfFixtureFiles)
{
    auto lines = lines_of("readmem.txt");
    int cases = 0;
    for (size_t k = 0; k < lines.size();) {
        auto c = split(lines[k++], ' ');
        ASSERT_EQ(c[0], "case");
        int w = std::stoi(c[3]), first = std::stoi(c[4]), second = std::stoi(c[5]);
        fake_memory m(w, first, second);
        fake::inst *i = fake::make("$" + c[1], {"s:" + std::string(TVR_TEST_DATA) + "/readmem/" + c[2]});
        i->args.push_back(m.as_arg());
        auto num = [](const std::string &s) {
            std::string b;
            for (int j = 31; j >= 0; j--)
                b += ((uint32_t)std::stoi(s) >> j) & 1u ? '1' : '0';
            return fake::parse_arg("u32:" + b);
        };
        if (c[6] != "-")
            i->args.push_back(num(c[6]));
        if (c[7] != "-") {
            if (c[6] == "-")
                i->args.push_back(fake::parse_arg("e"));
            i->args.push_back(num(c[7]));
        }
        EXPECT_EQ(fake::checktf(i), 0);
        fake::W.warnings.clear();
        fake::call(i);
        EXPECT_EQ(i->propagated, 1) << lines[k - 1];
        for (; k < lines.size() && lines[k].rfind("word ", 0) == 0; k++) {
            auto wl = split(lines[k], ' ');
            EXPECT_EQ(m.at(std::stoi(wl[1])), wl[2]) << lines[k] << " in case " << c[1] << " " << c[2];
        }
        cases++;
    }
    EXPECT_GT(cases, 10);
}
