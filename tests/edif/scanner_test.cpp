// EDIF scanner: token rules, keywords, skipping and line counting.
#include "edif/edif_scanner.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// Token stream of a text as "code:value" words.
std::string tokens(const std::string &text, int skip = 1)
{
    scan_skip_switch = skip;
    scan_begin(text.data(), text.size());
    std::string r;
    scan_value v;
    for (int i = 0; i < 50; i++) {
        int t = scan_next(&v);
        if (!r.empty()) r += " ";
        r += std::to_string(t);
        if (t == TOK_INTEGER) r += ":" + std::to_string(v.integer) + (v.overflow ? "!" : "");
        else if (t == TOK_IDENTIFIER || t == TOK_DQ_STRING || t == TOK_SQ_STRING) r += ":" + std::string(v.text);
        if (t <= 0) break;
    }
    scan_skip_switch = 1;
    return r;
}

TEST(EdifScanner, KeywordTable)
{
    ASSERT_EQ(EDIF_KEYWORD_COUNT, 67);
    for (int i = 1; i < EDIF_KEYWORD_COUNT; i++)
        EXPECT_LT(strcmp(edif_keyword_names[i - 1], edif_keyword_names[i]), 0) << i;
    struct { const char *name; int code; } rows[] = {
        {"ARRAY", 263}, {"CELL", 266}, {"EDIF", 276}, {"LIBRARY", 289}, {"NET", 298},
        {"PORT", 305}, {"VIEW", 324}, {"WRITTEN", 329}, {"CELLX", 0}, {"cell", 0},
    };
    for (auto &r : rows) EXPECT_EQ(edif_keyword_code(r.name), r.code) << r.name;
}

TEST(EdifScanner, TokenRules)
{
    struct { const char *text; const char *expected; } rows[] = {
        {"(cell", "266 0"},
        {"( CELL", "266 0"},
        {"(Cell)", "266 262 0"},
        {"(cellRef", "267 0"},
        {"-12abc", "258:-12 259:abc 0"},
        {"&1", "259:&1 0"},
        {"1abc", "258:1 259:abc 0"},
        {"a_b9 Z", "259:a_b9 259:Z 0"},
        {"\"a (b)\" 'c\\'d'", "260:a (b) 261:c\\'d 0"},
        {"4294967295 -2147483648 2147483648", "258:2147483647! 258:-2147483648 258:2147483647! 0"},
        {"", "0"},
        {"(unknownForm (nested \"(\" x) y) (e 1 2)", "275 258:1 258:2 262 0"},
    };
    for (auto &r : rows) EXPECT_EQ(tokens(r.text), r.expected) << r.text;
    EXPECT_EQ(tokens(std::string("abc\0def", 7)), "259:abc 0");
    // Without skipping, an unknown keyword reaches the parser as an identifier.
    EXPECT_EQ(tokens("(figureGroup x)", 0), "259:FIGUREGROUP 259:x 262 0");
    EXPECT_STREQ(scan_token_text(), "");
}

TEST(EdifScanner, UnmatchedCharactersAreEchoed)
{
    testing::internal::CaptureStdout();
    std::string t = tokens("[%( ) -");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[%(-");
    EXPECT_EQ(t, "262 0");
}

TEST(EdifScanner, LinesAndTokenText)
{
    std::string text = "(edif\n\"two\nlines\"\n  ( library\nx";
    scan_begin(text.data(), text.size());
    scan_value v;
    EXPECT_EQ(scan_next(&v), K_EDIF);
    EXPECT_STREQ(scan_token_text(), "(EDIF");
    EXPECT_EQ(scan_next(&v), TOK_DQ_STRING);
    EXPECT_STREQ(scan_token_text(), "\"two\nlines");
    EXPECT_EQ(scan_line(), 3);
    EXPECT_EQ(scan_next(&v), K_LIBRARY);
    EXPECT_STREQ(scan_token_text(), "( LIBRARY");
    EXPECT_EQ(scan_line(), 4);
    EXPECT_EQ(scan_next(&v), TOK_IDENTIFIER);
    EXPECT_EQ(scan_line(), 5);
    // Line ends between an opening parenthesis and its keyword count too.
    std::string split = "(\n\r\n cell\n(\nnet";
    scan_begin(split.data(), split.size());
    EXPECT_EQ(scan_next(&v), K_CELL);
    EXPECT_EQ(scan_line(), 3);
    EXPECT_EQ(scan_next(&v), K_NET);
    EXPECT_EQ(scan_line(), 5);
}

// The parser's form: texts stay in the input and their lengths end them;
// the token text of an error message is the same as when texts are copied.
TEST(EdifScanner, TextsInPlace)
{
    std::string text = "(Cell abc \"d e\" 'f\\'' -7 99999999999 (portREF";
    struct { int code; const char *text; const char *token; } want[] = {
        {K_CELL, nullptr, "(CELL"}, {TOK_IDENTIFIER, "abc", "abc"}, {TOK_DQ_STRING, "d e", "\"d e"},
        {TOK_SQ_STRING, "f\\'", "'f\\'"}, {TOK_INTEGER, nullptr, "-7"},
        {TOK_INTEGER, "99999999999", "99999999999"}, {K_PORTREF, nullptr, "(PORTREF"}, {TOK_END, nullptr, ""},
    };
    scan_begin(text.data(), text.size());
    for (auto &w : want) {
        scan_value v{};
        ASSERT_EQ(scan_next_in_place(&v), w.code) << w.token;
        if (w.code == TOK_IDENTIFIER || w.code == TOK_DQ_STRING || w.code == TOK_SQ_STRING) {
            EXPECT_EQ(std::string(v.text, v.length), w.text);
            EXPECT_GE(v.text, text.data());
            EXPECT_LT(v.text, text.data() + text.size());
        } else if (w.text) {
            EXPECT_STREQ(v.text, w.text);
        }
        EXPECT_STREQ(scan_token_text(), w.token);
    }
}

// A writable input: names and strings are ended by zeros written over what
// follows them, which still reads as before (a closing parenthesis stays a
// token, a line end still counts); other characters leave the text unended.
TEST(EdifScanner, TextsEndedInWritableInput)
{
    std::string text = "(cell a)b\n\"s t\"(x y\"q\" z\n";
    struct { int code; const char *text; int ended; int line; } want[] = {
        {K_CELL, nullptr, 0, 1}, {TOK_IDENTIFIER, "a", 1, 1}, {TOK_CLOSE, nullptr, 0, 1},
        {TOK_IDENTIFIER, "b", 1, 1}, {TOK_DQ_STRING, "s t", 1, 2},
        // "(x" is an unknown form, handed over as its upper-cased keyword
        // with -ns: its text is the scanner's own.
        {TOK_IDENTIFIER, "X", 0, 2}, {TOK_IDENTIFIER, "y", 0, 2}, {TOK_DQ_STRING, "q", 1, 2},
        {TOK_IDENTIFIER, "z", 1, 2}, {TOK_END, nullptr, 0, 3},
    };
    scan_skip_switch = 0;
    size_t length = text.size();
    text.append(16, '\0');
    scan_begin_writable(&text[0], length);
    for (auto &w : want) {
        scan_value v{};
        ASSERT_EQ(scan_next_in_place(&v), w.code) << w.text;
        if (w.text) {
            EXPECT_EQ(std::string(v.text, v.length), w.text);
            EXPECT_EQ(v.ended, w.ended) << w.text;
            if (w.ended) {
                EXPECT_STREQ(v.text, w.text);
            }
        }
        EXPECT_EQ(scan_line(), w.line) << w.text;
    }
    scan_skip_switch = 1;
}

// Names and keywords read sixteen characters at a time end where they end
// when read one by one: every byte value after a name, names and keywords
// of every length up to and past sixteen, and a name at the input's end.
TEST(EdifScanner, WideReadsMatchCharacterClasses)
{
    for (int b = 1; b < 256; b++) {
        int is_name = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_';
        std::string text = std::string("ab") + (char)b + "cd";
        size_t length = text.size();
        text.append(16, '\0');
        scan_begin_writable(&text[0], length);
        scan_value v{};
        ASSERT_EQ(scan_next_in_place(&v), TOK_IDENTIFIER) << b;
        EXPECT_EQ(v.length, is_name ? 5u : 2u) << b;
    }
    for (size_t n = 1; n <= 40; n++) {
        std::string name(n, 'q');
        std::string text = "(PortRef " + name + ")(" + name;
        size_t length = text.size();
        text.append(16, '\0');
        scan_begin_writable(&text[0], length);
        scan_value v{};
        EXPECT_EQ(scan_next_in_place(&v), K_PORTREF);
        ASSERT_EQ(scan_next_in_place(&v), TOK_IDENTIFIER) << n;
        EXPECT_STREQ(v.text, name.c_str());
        EXPECT_EQ(scan_next_in_place(&v), TOK_CLOSE);
        scan_skip_switch = 0;
        EXPECT_EQ(scan_next_in_place(&v), TOK_IDENTIFIER) << n;
        EXPECT_EQ(v.length, n) << n;
        scan_skip_switch = 1;
        EXPECT_EQ(scan_next_in_place(&v), TOK_END);
    }
    // Each keyword in lower case is found; one more or one fewer letter is
    // some other keyword or none.
    for (int i = 0; i < EDIF_KEYWORD_COUNT; i++) {
        std::string kw = edif_keyword_names[i];
        for (char &c : kw) c = (char)(c | 0x20);
        struct { std::string name; int is_it; } rows[] = {{kw, 1}, {kw + "x", 0}, {kw.substr(0, kw.size() - 1), 0}};
        for (auto &r : rows) {
            if (r.name.empty()) continue;
            std::string text = "(" + r.name + ")";
            size_t length = text.size();
            text.append(16, '\0');
            scan_begin_writable(&text[0], length);
            scan_value v{};
            int got = scan_next_in_place(&v);
            if (r.is_it) {
                EXPECT_EQ(got, TOK_KEYWORD_BASE + i) << text;
            } else {
                EXPECT_NE(got, TOK_KEYWORD_BASE + i) << text;
            }
        }
    }
}

// The converter's way of reading (texts ended in a writable input, wide
// reads) gives the same tokens, texts and line numbers as reading a copy
// with copied texts, on many random texts of EDIF's characters, with and
// without the skip switch.
TEST(EdifScanner, WritableInputReadsAsACopy)
{
    static const char alphabet[] = "(((()))) \n\n\t\r\"\"''\\aZ_09-&.%cell portRef rename (edif ";
    unsigned seed = 12345;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    // Characters outside every rule are echoed: kept off the test's output.
    testing::internal::CaptureStdout();
    for (int round = 0; round < 3000; round++) {
        std::string text;
        int n = next() % 120;
        for (int i = 0; i < n; i++) text += alphabet[next() % (sizeof alphabet - 1)];
        // Now and then a zero byte, which ends the input.
        if (!text.empty() && next() % 8 == 0) text[next() % text.size()] = '\0';
        for (int skip = 0; skip < 2; skip++) {
            scan_skip_switch = skip;
            std::vector<std::string> copied;
            scan_begin(text.data(), text.size());
            scan_value v{};
            for (int i = 0; i < 400; i++) {
                int t = scan_next(&v);
                std::string w = std::to_string(t) + "@" + std::to_string(scan_line()) + ":" + scan_token_text();
                if (t == TOK_IDENTIFIER || t == TOK_DQ_STRING || t == TOK_SQ_STRING) w += "=" + std::string(v.text);
                copied.push_back(w);
                if (t <= 0) break;
            }
            std::string buf = text + std::string(16, '\0');
            scan_begin_writable(&buf[0], text.size());
            for (size_t i = 0; i < copied.size(); i++) {
                scan_value u{};
                int t = scan_next_in_place(&u);
                std::string w = std::to_string(t) + "@" + std::to_string(scan_line()) + ":" + scan_token_text();
                if (t == TOK_IDENTIFIER || t == TOK_DQ_STRING || t == TOK_SQ_STRING) {
                    w += "=" + std::string(u.text, u.length);
                    if (u.ended) {
                        EXPECT_EQ(strlen(u.text), u.length);
                    }
                }
                EXPECT_EQ(w, copied[i]) << "round " << round << " token " << i << " skip " << skip;
            }
        }
    }
    std::string echoed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(echoed.empty());
    scan_skip_switch = 1;
}

TEST(EdifScanner, LongTokensAndUnterminatedStrings)
{
    std::string big(100000, 'n');
    EXPECT_EQ(tokens(big), "259:" + big + " 0");
    std::string s = "\"" + std::string(5000, 's') + "\"";
    EXPECT_EQ(tokens(s), "260:" + std::string(5000, 's') + " 0");
    std::string open = "x\n\"never closed\n(cell";
    scan_begin(open.data(), open.size());
    scan_value v;
    EXPECT_EQ(scan_next(&v), TOK_IDENTIFIER);
    EXPECT_EQ(scan_next(&v), TOK_UNTERMINATED);
    EXPECT_EQ(scan_line(), 2);
    EXPECT_EQ(tokens("'a\\\nb'"), "-1");
}

} // namespace
