// The PLA tasks and $getpattern on the fake task layer: every form of
// the evaluation against a hand table (array and plane formats, the four
// operations, x and z inputs and personality bits), the refusals of the
// check in their order, the asynchronous forms following their arguments,
// and $getpattern's target checks and a result wider than 64 bits.
#include <gtest/gtest.h>

#include "kernel/verilog/systf_pla.h"
#include "systf_fake.h"

namespace {

struct Pla : ::testing::Test {
    void SetUp() override { fake::reset(); }
    void TearDown() override { fake::reset(); }
};

// A personality memory [first:second] of words written as binary texts.
struct personality {
    type_desc word;
    std::vector<unsigned char> store;
    int first, second;
    personality(int width, int first_, int second_, const std::vector<std::string> &words)
        : first(first_), second(second_)
    {
        word = vec_type(width - 1, 0, TD_MEMELEM);
        word.size = 2 * ((width + 7) / 8);
        int n = (first > second ? first - second : second - first) + 1;
        store.assign((size_t)(n * word.size), 0);
        for (int i = 0; i < n; i++) {
            auto v = from_bin(i < (int)words.size() ? words[(size_t)i] : std::string((size_t)width, 'x'));
            vl_reg_store_bytes(&store[(size_t)(i * word.size)], &word, v.data(), &word);
        }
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
};

// The task over the memory, the input and one output register a word;
// the outputs read from the last argument back (output 0 is the last).
fake::inst *pla(const char *task, personality &m, const std::string &input, int outputs)
{
    std::vector<std::string> codes = {"e", input};
    for (int j = 0; j < outputs; j++)
        codes.push_back("u1:x");
    fake::inst *i = fake::make(task, codes);
    i->args[1] = m.as_arg();
    return i;
}

// The outputs in output order: the last argument first.
std::string outputs(fake::inst *i)
{
    std::string s;
    for (size_t n = i->args.size() - 1; n >= 3; n--)
        s += to_bin(i->args[n].v.data(), 1);
    return s;
}

TEST_F(Pla, EvaluationOfEveryFormAgainstTheTable)
{
    struct row {
        const char *task;
        std::vector<std::string> words;   // personality, word 0 first
        const char *input;
        const char *want;                 // output 0 first
    };
    const row rows[] = {
        // Array format: a 1 selects the input (most significant first), a
        // 0 skips it; a word selecting nothing gives the operation's start.
        {"$async$and$array", {"110", "011", "000"}, "u3:111", "111"},
        {"$async$and$array", {"110", "011", "000"}, "u3:101", "001"},
        {"$async$nand$array", {"110", "011", "000"}, "u3:101", "110"},
        {"$sync$or$array", {"100", "011", "000"}, "u3:001", "010"},
        {"$sync$nor$array", {"100", "011", "000"}, "u3:001", "101"},
        // x and z inputs combine as x; a 0 still decides an and, a 1 an or.
        {"$async$and$array", {"110", "011", "101"}, "u3:1x0", "x00"},
        {"$async$or$array", {"110", "011", "101"}, "u3:0z1", "x11"},
        // Plane format: 1 the input, 0 its complement, x makes x, z skips.
        {"$async$and$plane", {"10z", "x11", "zzz"}, "u3:100", "101"},
        {"$async$and$plane", {"10z", "x11", "zzz"}, "u3:111", "0x1"},
        {"$sync$or$plane", {"10z", "0zz", "zzz"}, "u3:010", "010"},
        {"$sync$nand$plane", {"10z", "x11", "zzz"}, "u3:111", "1x0"},
        {"$async$nor$plane", {"zz1", "0zz", "zzz"}, "u3:000", "101"},
    };
    for (const row &r : rows) {
        personality m(3, 0, 2, r.words);
        fake::inst *i = pla(r.task, m, r.input, 3);
        EXPECT_EQ(fake::checktf(i), 0) << r.task;
        fake::call(i);
        EXPECT_EQ(outputs(i), r.want) << r.task << " " << r.input;
        EXPECT_TRUE(fake::W.errors.empty()) << fake::W.errors[0];
    }
}

TEST_F(Pla, IllegalPersonalityBitsOfTheArrayFormAreSkippedWithAWarning)
{
    personality m(2, 0, 1, {"1x", "z1"});
    fake::inst *i = pla("$async$and$array", m, "u2:10", 2);
    fake::call(i);
    EXPECT_EQ(outputs(i), "10");
    ASSERT_EQ(fake::W.messages.size(), 2u);
    EXPECT_EQ(fake::W.messages[0], "2 : Ignoring illegal value in PLA personality memory");
}

TEST_F(Pla, CheckRefusesInOrder)
{
    struct row {
        std::vector<std::string> codes;   // "M" the memory below, "D" a descending one
        const char *text;
    };
    const row rows[] = {
        {{"M", "u3:000"}, "has invalid arguments"},
        {{"u3:000", "u3:000", "u1:0"}, "first argument is not a memory"},
        {{"D", "u3:000", "u1:0"}, "memory argument has descending range"},
        {{"M", "s:abc", "u1:0"}, "has invalid arguments"},
        {{"M", "u3:000", "u2:00"}, "has invalid arguments"},
        {{"M", "u3:000", "s:o"}, "has invalid arguments"},
        {{"M", "u4:0000", "u1:0"}, "number of PLA inputs exceeds personality memory word size"},
        {{"M", "u3:000", "u1:0", "u1:0", "u1:0", "u1:0"},
         "Number of PLA outputs exceeds number of personality memory words"},
    };
    for (const row &r : rows) {
        fake::reset();
        personality up(3, 0, 2, {}), down(3, 2, 0, {});
        std::vector<std::string> codes;
        for (const std::string &c : r.codes)
            codes.push_back(c == "M" || c == "D" ? "e" : c);
        fake::inst *i = fake::make("$sync$and$array", codes);
        for (size_t k = 0; k < r.codes.size(); k++)
            if (r.codes[k] == "M" || r.codes[k] == "D")
                i->args[k + 1] = (r.codes[k] == "M" ? up : down).as_arg();
        fake::checktf(i);
        ASSERT_EQ(fake::W.errors.size(), 1u) << r.text;
        EXPECT_EQ(fake::W.errors[0], std::string("t.v(5): $sync$and$array ") + r.text);
    }
}

TEST_F(Pla, AsynchronousFormsFollowTheirArguments)
{
    for (const char *task : {"$async$or$array", "$sync$or$array"}) {
        personality m(2, 0, 0, {"11"});
        fake::inst *i = pla(task, m, "u2:00", 1);
        fake::call(i);
        EXPECT_EQ(outputs(i), "0");
        bool asynch = task[1] == 'a';
        EXPECT_EQ(i->asynch, asynch) << task;
        // An input change reaches the misctf: the asynchronous form
        // evaluates again, the synchronous one waits for its next call.
        i->args[2].v = from_bin("01");
        fake::W.current = i;
        i->routine(i->data, REASON_PARAMVC, 2);
        EXPECT_EQ(outputs(i), asynch ? "1" : "0") << task;
    }
}

TEST_F(Pla, GetpatternChecksItsTargetAndCopiesWideValues)
{
    struct row {
        int kind, width;   // the target (kind -1: none given)
        const char *text;  // the refusal, or null
    };
    const row rows[] = {
        {TD_REG, 70, nullptr},
        {TD_NET, 70, nullptr},
        {-1, 0, nullptr},
        {TD_REAL, 64, "Type mismatch in assignment"},
        {TD_REG, 69, "Size mismatch in assignment"},
    };
    std::string bits = "10" + std::string(33, 'x') + std::string(30, '0') + "z1z01";
    ASSERT_EQ(bits.size(), 70u);
    for (const row &r : rows) {
        fake::reset();
        fake::inst *i = fake::make("$getpattern", {"u70:" + bits});
        i->target_kind = r.kind;
        i->target_width = r.width;
        fake::checktf(i);
        if (r.text) {
            ASSERT_EQ(fake::W.errors.size(), 1u);
            EXPECT_EQ(fake::W.errors[0], std::string("t.v(5): $getpattern ") + r.text);
            continue;
        }
        EXPECT_TRUE(fake::W.errors.empty());
        EXPECT_EQ(fake::row("$getpattern")->sizetf(0, 2, 0), 70);
        fake::call(i);
        ASSERT_EQ(i->value_result.size(), 3u);
        EXPECT_EQ(to_bin(i->value_result.data(), 70), bits);
    }
}

}  // namespace
