// The scanner's tokens, values and line numbers, on whole inputs and on
// inputs handed over a few bytes at a time.
#include "kernel/verilog/sdf/sdf_scanner.h"
#include "kernel/verilog/sdf/sdf_tokens.h"
#include "sdf_test_support.h"

#include <algorithm>
#include <cstring>

namespace {

using sdftest::SdfTest;

std::string input_text;
size_t input_pos;
int input_chunk;

int memory_input(char *buf, int max)
{
    size_t n = std::min<size_t>({(size_t)max, (size_t)input_chunk, input_text.size() - input_pos});
    memcpy(buf, input_text.data() + input_pos, n);
    input_pos += n;
    return (int)n;
}

// "NAME=value@line" for every token up to the end of input.
std::string tokens(const std::string &text, int chunk = SDF_SCAN_READ)
{
    input_text = text;
    input_pos = 0;
    input_chunk = chunk;
    sdf_state.line = 1;
    sdf_scanner_start(memory_input);
    std::string out;
    for (;;) {
        sdf_token_value v;
        int code = sdf_scan(&v);
        if (code == SDF_TOK_EOF)
            break;
        if (!out.empty())
            out += " ";
        out += sdf_token_name(code);
        char buf[64];
        switch (code) {
        case SDF_TOK_IDENTIFIER:
        case SDF_TOK_QSTRING: out += std::string("=") + v.text; break;
        case SDF_TOK_NUMBER: snprintf(buf, sizeof buf, "=%g", v.number); out += buf; break;
        case SDF_TOK_DNUMBER:
        case SDF_TOK_EDGE_IDENTIFIER:
        case SDF_TOK_SCALAR_CONSTANT: out += "=" + std::to_string(v.integer); break;
        default: break;
        }
        if (sdf_state.line != 1)
            out += "@" + std::to_string(sdf_state.line);
    }
    out += (out.empty() ? "END@" : " END@") + std::to_string(sdf_state.line);
    return out;
}

class SdfScanner : public SdfTest {
  protected:
    void SetUp() override
    {
        SdfTest::SetUp();
        sdf_pools_init();
    }
};

TEST_F(SdfScanner, TokensAndValues)
{
    const struct { const char *text; const char *want; } cases[] = {
        // Keywords are upper case only.
        {"CELL cell Cell CELLX", "CELL IDENTIFIER=cell IDENTIFIER=Cell IDENTIFIER=CELLX END@1"},
        {"CELLTYPE CCOND SETUPHOLD WIDTH", "CELLTYPE CCOND SETUPHOLD WIDTH END@1"},
        // Edge identifiers are lower case only.
        {"posedge negedge 0z z1 1z z0 POSEDGE 0Z",
         "EDGE IDENTIFIER=12 EDGE IDENTIFIER=13 EDGE IDENTIFIER=2 EDGE IDENTIFIER=3 "
         "EDGE IDENTIFIER=4 EDGE IDENTIFIER=5 IDENTIFIER=POSEDGE IDENTIFIER=0Z END@1"},
        // Longest operator first.
        {"=== !== ~& == != ~^ ^~ ~| || && <= >= >> <<",
         "=== !== ~& == != ~^ ^~ ~| || && <= >= >> << END@1"},
        {"=== = ! ~ < >", "=== '=' '!' '~' '<' '>' END@1"},
        {"- 1 -1 +1", "'-' LITERAL_1 '-' LITERAL_1 '+' LITERAL_1 END@1"},
        // Scalar constants, with and without the leading 1.
        {"1'b0 1'b1 'B1 'b0 0'b1 1'bx",
         "SCALAR CONSTANT=0 SCALAR CONSTANT=1 SCALAR CONSTANT=1 SCALAR CONSTANT=0 LITERAL_0 "
         "SCALAR CONSTANT=1 LITERAL_1 ''' IDENTIFIER=bx END@1"},
        // Literals and integers.
        {"0 1 01 10 001 11 100", "LITERAL_0 LITERAL_1 LITERAL_01 LITERAL_10 DNUMBER=1 DNUMBER=11 DNUMBER=100 END@1"},
        // Reals: a point needs digits after it, an exponent needs digits.
        {"1.5 .25 1e3 2.5E-2 1.5e 12. 1. 1e",
         "NUMBER=1.5 NUMBER=0.25 NUMBER=1000 NUMBER=0.025 NUMBER=1.5 IDENTIFIER=e DNUMBER=12 '.' "
         "LITERAL_1 '.' IDENTIFIER=1e END@1"},
        // The longest match makes these identifiers.
        {"1ns 9abc 01x 10ps a_1", "IDENTIFIER=1ns IDENTIFIER=9abc IDENTIFIER=01x IDENTIFIER=10ps IDENTIFIER=a_1 END@1"},
        // Hierarchical names are built by the parser.
        {"a.b/c", "IDENTIFIER=a '.' IDENTIFIER=b '/' IDENTIFIER=c END@1"},
        {"x[3] x[0]", "IDENTIFIER=x '[' DNUMBER=3 ']' IDENTIFIER=x '[' LITERAL_0 ']' END@1"},
        // Escaped identifiers: the escaping backslashes go.
        {"\\1 a\\.b a\\[1\\] a\\\\b \\$auto\\$x.y",
         "IDENTIFIER=1 IDENTIFIER=a.b IDENTIFIER=a[1] IDENTIFIER=a\\b IDENTIFIER=$auto$x '.' IDENTIFIER=y END@1"},
        // A backslash before a blank escapes nothing.
        {"ab\\ c", "IDENTIFIER=ab '\\' IDENTIFIER=c END@1"},
        // Strings have no escapes and end at a quote or a newline.
        {"\"a b\\\" c", "QSTRING=a b\\ IDENTIFIER=c END@1"},
        {"\"abc\ndef", "QSTRING=abc@2 IDENTIFIER=def@2 END@2"},
        {"\"\" \"(x)\"", "QSTRING= QSTRING=(x) END@1"},
        // Comments and line counting.
        {"A /* x\ny */ B", "IDENTIFIER=A IDENTIFIER=B@2 END@2"},
        {"A // x ( y\nB", "IDENTIFIER=A IDENTIFIER=B@2 END@2"},
        {"A\r\nB\r\n", "IDENTIFIER=A IDENTIFIER=B@2 END@3"},
        {"\n\n(\n", "'('@3 END@4"},
        // Ends of input inside a token or a comment.
        {"\"abc", "QSTRING=abc END@1"},
        {"A /* never closed\n", "IDENTIFIER=A END@2"},
        {"abc\\", "IDENTIFIER=abc '\\' END@1"},
        {"1'b", "LITERAL_1 ''' IDENTIFIER=b END@1"},
        {"", "END@1"},
        // Other characters stand for themselves.
        {"(*)\x01", "'(' '*' ')' char 16#01 END@1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tokens(c.text), c.want) << c.text;
}

TEST_F(SdfScanner, InputInSmallPiecesGivesTheSameTokens)
{
    std::string text;
    for (int i = 0; i < 300; i++)
        text += "(INTERCONNECT a\\.b" + std::to_string(i) + "/Q u" + std::to_string(i) +
                "[3] (1.5:2e-1:3) /* c\n */ \"s\ntr\" 1'b1 ===)\n";
    std::string whole = tokens(text);
    for (int chunk : {1, 2, 7, 4096})
        EXPECT_EQ(tokens(text, chunk), whole) << chunk;
}

TEST_F(SdfScanner, LongTokensGrowTheBuffer)
{
    // Tokens longer than the buffer, and a comment longer than it (which
    // must not grow the buffer: it is skipped as it is read).
    std::string name(40000, 'n');
    std::string quoted(70000, 's');
    std::string comment = "/*" + std::string(100000, 'c') + "*/";
    EXPECT_EQ(tokens(comment + " X"), "IDENTIFIER=X END@1");
    EXPECT_EQ(sdf_scanner_buffer_size(), SDF_SCAN_BUFFER);
    EXPECT_EQ(tokens(name + " \"" + quoted + "\" " + name + "\\."),
              "IDENTIFIER=" + name + " QSTRING=" + quoted + " IDENTIFIER=" + name + ". END@1");
    EXPECT_GE(sdf_scanner_buffer_size(), 70002);
}

TEST_F(SdfScanner, TextsAreMadeUniqueByAllTheirBytes)
{
    // Strings may hold a NUL byte; such texts are told apart by every byte
    // and by their length, and a text equal to an earlier one is the same.
    const std::string texts[] = {std::string("a\0b", 3), std::string("a\0c", 3), "a",
                                 std::string("a\0", 2), std::string("a\0bc", 4), "ab"};
    const char *stored[6];
    for (int i = 0; i < 6; i++)
        stored[i] = sdf_intern_length(texts[i].data(), (int)texts[i].size());
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(sdf_intern_length(texts[i].data(), (int)texts[i].size()), stored[i]) << i;
        EXPECT_EQ(std::string(stored[i], texts[i].size()), texts[i]) << i;
        for (int j = 0; j < i; j++)
            EXPECT_NE(stored[i], stored[j]) << i << " " << j;
    }
    // The same through the scanner's strings.
    input_text = std::string("\"x\0y\" \"x\0z\" \"x\0y\"", 17);
    input_pos = 0;
    input_chunk = 100;
    sdf_scanner_start(memory_input);
    sdf_token_value v[3];
    for (auto &t : v)
        ASSERT_EQ(sdf_scan(&t), SDF_TOK_QSTRING);
    EXPECT_NE(v[0].text, v[1].text);
    EXPECT_EQ(v[0].text, v[2].text);
}

TEST_F(SdfScanner, HugeNumbersSaturate)
{
    sdf_token_value v;
    input_text = "99999999999999999999 1e999";
    input_pos = 0;
    input_chunk = 100;
    sdf_scanner_start(memory_input);
    ASSERT_EQ(sdf_scan(&v), SDF_TOK_DNUMBER);
    EXPECT_EQ(v.integer, 2147483647);
    EXPECT_DOUBLE_EQ(v.number, 1e20);
    ASSERT_EQ(sdf_scan(&v), SDF_TOK_NUMBER);
    EXPECT_TRUE(v.number > 1e308);
}

TEST(SdfTokenNames, PrintableNames)
{
    const struct { int code; const char *name; } cases[] = {
        {0, "[end of file]"}, {'(', "'('"}, {'\n', "'\\n'"}, {'\t', "'\\t'"}, {'\b', "'\\b'"},
        {'\f', "'\\f'"}, {'\r', "'\\r'"}, {1, "char 16#01"}, {0xff, "char 16#ff"},
        {256, "[error]"}, {257, "NUMBER"}, {258, "DNUMBER"}, {259, "QSTRING"},
        {260, "IDENTIFIER"}, {261, "EDGE IDENTIFIER"}, {262, "SCALAR CONSTANT"},
        {263, "LITERAL_0"}, {266, "LITERAL_10"}, {267, "ABSOLUTE"}, {269, "CELL"},
        {322, "WIDTH"}, {323, "||"}, {336, "~^"}, {400, "token 400"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(sdf_token_name(c.code), c.name) << c.code;
    // Every keyword scans as itself.
    for (int k = 0; k < SDF_KEYWORD_COUNT; k++)
        EXPECT_EQ(sdf_keyword_lookup(sdf_keyword_text[k], (int)strlen(sdf_keyword_text[k])),
                  SDF_TOK_FIRST_KEYWORD + k);
    EXPECT_EQ(sdf_keyword_lookup("CEL", 3), 0);
    EXPECT_EQ(sdf_keyword_lookup("CELLS", 5), 0);
}

}  // namespace
