// Damaged SDF files: truncated, with bytes replaced, ranges cut out or
// doubled, huge numbers and deep nesting. Each read ends with its result
// and, when it fails, a message; none may crash (the sanitizer build runs
// these too).
#include "sdf_test_support.h"

#include <set>

namespace {

using sdftest::read_result;
using sdftest::SdfTest;

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

const std::string corpus = std::string(TVR_SOURCE_DIR) + "/../shared/data/sdf";

class SdfBadInput : public SdfTest {
  protected:
    void expect_clean_end(const read_result &r, const std::string &what)
    {
        if (r.ok)
            return;
        EXPECT_TRUE(has(r.messages, "ERROR: t.sdf")) << what << "\n" << r.messages.substr(0, 400);
    }
};

TEST_F(SdfBadInput, MutatedCorpusFiles)
{
    std::vector<std::string> bases;
    for (const char *name : {"spec-example2.sdf", "spec-example3.sdf", "bigchip.sdf", "fixpoint.sdf",
                             "timings_hx1k.sdf"}) {
        std::string text = tvrtest::slurp(corpus + "/" + name);
        if (!text.empty())
            bases.push_back(text);
    }
    if (bases.empty())
        GTEST_SKIP() << "no corpus at " << corpus;
    const char alphabet[] = "()\"'\\ \n\r:-+.*/[]{}=!~&|^?,0123456789eEaZ\x80\xff\0";
    unsigned x = 2027;
    auto next = [&x]() {
        x = x * 1103515245u + 12345u;
        return x >> 8;
    };
    int failed = 0;
    for (int i = 0; i < 400; i++) {
        std::string t = bases[(size_t)i % bases.size()];
        if (i % 10 == 0) {
            t.resize(next() % t.size());
        } else {
            for (int k = 0; k < 1 + i % 4; k++) {
                size_t at = next() % t.size();
                size_t len = 1 + next() % 40;
                switch (next() % 3) {
                case 0: t[at] = alphabet[next() % (sizeof alphabet - 1)]; break;
                case 1: t.erase(at, len); break;
                default: t.insert(at, t.substr(at, len)); break;
                }
                if (t.empty())
                    t = "(";
            }
        }
        SetUp();
        read_result r = read(t, (int)(next() % 3));
        expect_clean_end(r, "mutation " + std::to_string(i));
        failed += r.ok ? 0 : 1;
        TearDown();
    }
    // Most mutations break the file.
    EXPECT_GT(failed, 200);
}

TEST_F(SdfBadInput, HugeAndStrangeValues)
{
    const std::string head = "(DELAYFILE (CELL (CELLTYPE \"C\") (INSTANCE u) (DELAY (ABSOLUTE (IOPATH a y ";
    const std::string tail = ")))))";
    const struct { std::string values; bool ok; } cases[] = {
        {"(1e999) (-1e999)", true},
        {"(" + std::string(5000, '9') + ")", true},
        {"(" + std::string(5000, '9') + "." + std::string(5000, '1') + ")", true},
        {"(1:2:" + std::string(300, '5') + "e-99999)", true},
        {"(" + std::string(100000, '(') + "1", false},
        {"(" + std::string(100000, ':') + ")", false},
        {"(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)", false},
    };
    for (const auto &c : cases) {
        SetUp();
        read_result r = read(head + c.values + tail);
        EXPECT_EQ(r.ok, c.ok ? 1 : 0) << c.values.substr(0, 60) << "\n" << r.messages.substr(0, 300);
        expect_clean_end(r, c.values.substr(0, 60));
        TearDown();
    }
    // Port indexes beyond an int.
    SetUp();
    read_result r = read("(DELAYFILE (CELL (CELLTYPE \"C\") (INSTANCE u) (DELAY (ABSOLUTE (PORT p[99999999999:0] (1))))))");
    EXPECT_EQ(r.ok, 1) << r.messages;
    EXPECT_TRUE(has(r.dump, "port1 p[2147483647:0]\n")) << r.dump;
}

}  // namespace
