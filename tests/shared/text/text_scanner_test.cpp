#include "shared/text/command_scanner.h"
#include "shared/text/number_text64.h"
#include "shared/text/object_id.h"
#include "shared/text/radix.h"
#include "shared/text/text_helpers.h"
#include "text_golden.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

TEST(ObjectIds, RoundTripAndRefusals)
{
    char buf[OBJECT_ID_SIZE];
    EXPECT_STREQ(PtrToId(nullptr, 'S', buf), "0");

    int objects[3];
    std::string sid = PtrToId(&objects[0], 'S', buf);
    std::string pid = PtrToId(&objects[1], 'P', buf);
    EXPECT_EQ(sid, "S" + std::to_string((unsigned long)(uintptr_t)&objects[0]));
    EXPECT_EQ(IdToPtr(sid.c_str(), 'S'), &objects[0]);
    EXPECT_EQ(IdToPtr(pid.c_str(), 'P'), &objects[1]);

    struct Row { std::string id; char kind; std::string err; };
    std::string never = "S" + std::to_string((unsigned long)(uintptr_t)&objects[2]);
    std::string wrong_kind = "P" + sid.substr(1);
    const Row rows[] = {
        {"0", 'S', ""},
        {"000", 'S', ""},
        {never, 'S', "no live object"},            // well formed, never issued
        {wrong_kind, 'P', "no live object"},       // issued as S, asked as P
        {pid, 'S', "IdToPtr: invalid id \"" + pid + "\", expected 'S'\n"},
        {"S123", 'S', "no live object"},
        {"S", 'S', "invalid id"},
        {"Sx1", 'S', "invalid id"},
        {sid + "9x", 'S', "no live object"},
        {"S99999999999999", 'S', "no live object"},
        {"", 'S', "invalid id"},
    };
    for (const Row &r : rows) {
        CaptureStderr();
        EXPECT_EQ(IdToPtr(r.id.c_str(), r.kind), nullptr) << r.id;
        std::string err = GetCapturedStderr();
        if (r.err.empty())
            EXPECT_EQ(err, "") << r.id;
        else
            EXPECT_NE(err.find(r.err), std::string::npos) << r.id << ": " << err;
    }

    ReleaseId(&objects[0], 'S');
    CaptureStderr();
    EXPECT_EQ(IdToPtr(sid.c_str(), 'S'), nullptr);
    EXPECT_NE(GetCapturedStderr().find("no live object"), std::string::npos);
    EXPECT_EQ(IdToPtr(pid.c_str(), 'P'), &objects[1]);
    id_registry_clear();
    CaptureStderr();
    EXPECT_EQ(IdToPtr(pid.c_str(), 'P'), nullptr);
    GetCapturedStderr();
}

// Tokens of a text until the scanner gives none, joined with "~".
static std::string tokens_of(const char *text, int word_mode, std::string *rest = nullptr)
{
    const char *cursor = text;
    std::string all;
    int n = 0;
    while (const char *tok = cmd_scan_token(&cursor, word_mode)) {
        if (n++)
            all += "~";
        all += tok;
        if (n > 50)
            break;
    }
    if (rest)
        *rest = cursor;
    return all;
}

TEST(CommandScanner, TokensInExpressionMode)
{
    struct Row { const char *text; const char *tokens; const char *rest; };
    const Row rows[] = {
        {"a<=b;c", "a~<=~b", ";c"},
        {"{x {y} z} w", "x {y} z~w", ""},
        {"\"say \"\"hi\"\"\" x", "say \"hi\"~x", ""},
        {"16#FF# 1.5e3 10ns -5", "16#FF#~1.5e3~10ns~-5", ""},
        {"u*[3] a-b top/clk", "u*[3]~a-b~top~/~clk", ""},
        {"a!=b a!==b a==b a===b a/=b", "a~!=~b~a~!==~b~a~==~b~a~===~b~a~/=~b", ""},
        {"x>=1 && y||z .. !q", "x~>=~1~&&~y~||~z~..~!~q", ""},
        {"'1' 'a b", "'1'~'~a~b", ""},
        {"#name(3) #x", "#name(3)~#x", ""},
        {"a$b _c ^d", "a$b~_c~^d", ""},
        {"   ", "", ""},
        {"; rest", "", "; rest"},
        {"(a,b)", "(~a~,~b~)", ""},
        {"{unclosed {x}", "unclosed {x}", ""},
        {"\\ext id\\ tail", "\\ext id\\~tail", ""},
        {"\\a\\\\b\\ x", "\\a\\\\b\\~x", ""},
        {"\"q \\ab\\ q\" y", "q \\ab\\ q~y", ""},
        {"caf\xe9 \xc0x", "caf\xe9~\xc0x", ""},
    };
    for (const Row &r : rows) {
        std::string rest;
        EXPECT_EQ(tokens_of(r.text, 0, &rest), r.tokens) << r.text;
        EXPECT_EQ(rest, r.rest) << r.text;
    }
    const char *null_cursor = nullptr;
    EXPECT_EQ(cmd_scan_token(&null_cursor, 0), nullptr);
    EXPECT_EQ(cmd_scan_token(nullptr, 0), nullptr);
}

TEST(CommandScanner, WordModeAndExtendedIdentifierSwitch)
{
    struct Row { const char *text; const char *tokens; };
    const Row rows[] = {
        {"a<=b c", "a<=b~c"},
        {"x,y ,z", "x~,~y~,~z"},
        {"-r 100 ns;next", "-r~100~ns"},
        {"{a b} \"c d\"", "a b~c d"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(tokens_of(r.text, 1), r.tokens) << r.text;

    extended_identifiers_off = 1;
    EXPECT_EQ(tokens_of("\\a b\\", 1), "\\a~b\\");
    extended_identifiers_off = 0;
}

// Brace groups and plain words come out as the elements Tcl finds in the
// same text read as a list.
TEST(CommandScanner, BraceGroupsSplitAsTclLists)
{
    auto rows = golden_rows("tcl_brace_words.golden");
    ASSERT_GE(rows.size(), 5u);
    for (auto &r : rows) {
        std::string text = from_hex(r[0]);
        std::string expect;
        for (size_t i = 1; i < r.size(); i++)
            expect += (i > 1 ? "~" : "") + from_hex(r[i]);
        EXPECT_EQ(tokens_of(text.c_str(), 1), expect) << text;
    }
}

TEST(CommandScanner, SyntaxErrorsGoToStandardOutput)
{
    struct Row { const char *text; const char *out; };
    const Row rows[] = {
        {"\\ab\ncd\\", "Extended identifier contains end of line\n    \\ab\n"
                       "Error parsing extended identifier\n"},
        {"\\\\", "Incomplete extended identifier: \\\\\nError parsing extended identifier\n"},
        {"\"x\\a\nb\\\"", "Extended identifier contains end of line\n    \\a\n"
                          "Error parsing extended identifier\nError parsing command string\n"},
    };
    for (const Row &r : rows) {
        CaptureStdout();
        const char *cursor = r.text;
        const char *tok = cmd_scan_token(&cursor, 0);
        std::string out = GetCapturedStdout();
        ASSERT_NE(tok, nullptr) << r.text;
        EXPECT_STREQ(tok, "") << r.text;
        EXPECT_EQ(out, r.out) << r.text;
    }
}

TEST(CommandScanner, LongTokensSurviveBufferGrowth)
{
    std::string big(10000, 'q');
    std::string text = "first " + big + " " + big + "x last";
    const char *cursor = text.c_str();
    const char *first = cmd_scan_token(&cursor, 1);
    std::string first_copy = first;
    const char *b1 = cmd_scan_token(&cursor, 1);
    EXPECT_EQ(std::string(b1), big);
    const char *b2 = cmd_scan_token(&cursor, 1);
    EXPECT_EQ(std::string(b2), big + "x");
    EXPECT_STREQ(cmd_scan_token(&cursor, 1), "last");
    // The first token's block was retired, not freed.
    EXPECT_EQ(std::string(first), first_copy);

    // Many short tokens wrap the write position and stay correct.
    std::string many;
    for (int i = 0; i < 3000; i++)
        many += "w" + std::to_string(i) + " ";
    cursor = many.c_str();
    for (int i = 0; i < 3000; i++)
        ASSERT_EQ(std::string(cmd_scan_token(&cursor, 1)), "w" + std::to_string(i));
}

// Resident memory of the process in kilobytes.
static long resident_kb()
{
    long pages = 0, resident = 0;
    FILE *f = fopen("/proc/self/statm", "r");
    if (f) {
        if (fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        fclose(f);
    }
    return resident * 4;
}

// Scanning long tokens again and again reuses the token buffer's blocks:
// memory stays within a few times the longest token instead of growing
// with every call (1 MB tokens once ran out of memory after some hundred
// calls).
TEST(CommandScanner, RepeatedLongTokensKeepMemoryBounded)
{
    struct Row { size_t len; int calls; bool quoted; };
    const Row rows[] = {{50000, 2000, false}, {1000000, 150, false}, {50000, 500, true},
                        {600, 20000, false}};
    for (const Row &r : rows) {
        std::string token(r.len, 'q');
        token[0] = 'a';
        std::string text = r.quoted ? "\"" + token + "\"" : token;
        text += " tail";
        auto scan_once = [&] {
            const char *cursor = text.c_str();
            const char *tok = cmd_scan_token(&cursor, 1);
            EXPECT_EQ(strlen(tok), r.len);
            EXPECT_EQ(tok[0], 'a');
            EXPECT_STREQ(cmd_scan_token(&cursor, 1), "tail");
        };
        for (int i = 0; i < 4; i++)
            scan_once();
        long before = resident_kb();
        for (int i = 0; i < r.calls; i++)
            scan_once();
        long grown = resident_kb() - before;
        EXPECT_LT(grown, 8 * 1024 + (long)(r.len * 6 / 1024)) << r.len << (r.quoted ? " quoted" : "");
    }
}

TEST(CommandScanner, RestAndExpectations)
{
    struct Row { const char *text; const char *rest; const char *after; };
    const Row rows[] = {
        {"  run 100 ns  ; next", "run 100 ns", "; next"},
        {"\"quoted \"\"x\"\"\" tail", "quoted \"x\"", "tail"},
        {"\\ext\\ more", "\\ext\\", "more"},
        {"plain", "plain", ""},
    };
    for (const Row &r : rows) {
        const char *cursor = r.text;
        const char *rest = cmd_scan_rest(&cursor);
        ASSERT_NE(rest, nullptr) << r.text;
        EXPECT_STREQ(rest, r.rest);
        EXPECT_STREQ(cursor, r.after);
    }
    const char *end = "  ;x";
    EXPECT_EQ(cmd_scan_rest(&end), nullptr);

    CaptureStdout();
    const char *bad = "\\\\ x";
    EXPECT_STREQ(cmd_scan_rest(&bad), "");
    EXPECT_NE(GetCapturedStdout().find("Error parsing command string\n"), std::string::npos);

    int saved = scan_error_count;
    scan_error_count = 0;
    struct IntRow { const char *text; int ok; int32_t value; const char *out; };
    const IntRow ints[] = {
        {"42", 1, 42, ""},
        {"-17", 1, -17, ""},
        {"16#FF#", 1, 255, ""},
        {"12ab", 0, 0, "Error: expected number. Found 12ab.\n"},
        {"abc", 0, 0, "Error: expected number. Found abc.\n"},
        {"", 0, 0, "Error: expected number\n"},
    };
    int errors = 0;
    for (const IntRow &r : ints) {
        const char *cursor = r.text;
        int32_t v = 0;
        CaptureStdout();
        EXPECT_EQ(expect_int(&cursor, &v), r.ok) << r.text;
        EXPECT_EQ(GetCapturedStdout(), r.out) << r.text;
        if (r.ok)
            EXPECT_EQ(v, r.value);
        else
            errors++;
    }
    EXPECT_EQ(scan_error_count, errors);
    const char *big = "-9223372036854775807 x";
    int64_t v64 = 0;
    EXPECT_EQ(expect_int64(&big, &v64), 1);
    EXPECT_EQ(v64, -9223372036854775807ll);
    scan_error_count = saved;
}

TEST(NumberTexts, BasedAndRadixNumbers)
{
    struct Row { const char *text; int base; int64_t value; size_t used; };
    const Row rows[] = {
        {"123", 10, 123, 3}, {"-123x", 10, -123, 4}, {"16#ff#", 10, 255, 6},
        {"ff", 16, 255, 2}, {"10#12", 16, 18, 5}, {"102", 2, 2, 2},
        {"18446744073709551615", 10, -1, 20},
    };
    for (const Row &r : rows) {
        int64_t v;
        const char *end = scan_based_integer64(r.text, &v, r.base);
        EXPECT_EQ(v, r.value) << r.text;
        EXPECT_EQ((size_t)(end - r.text), r.used) << r.text;
    }
    int64_t d;
    EXPECT_EQ(is_decimal_number("12345678901", &d), 1);
    EXPECT_EQ(d, 12345678901);
    EXPECT_EQ(is_decimal_number("2#101#", &d), 1);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(is_decimal_number("12 ", &d), 0);
    EXPECT_EQ(is_decimal_number("", &d), 0);
    EXPECT_EQ(is_decimal_number("-", &d), 0);

    struct RadixRow { int radix; const char *text; int ok; int32_t value; };
    const RadixRow radix_rows[] = {
        {RADIX_SYMBOLIC, "42", 1, 42}, {RADIX_HEXADECIMAL, "ff", 1, 255},
        {RADIX_BINARY, "101", 1, 5}, {RADIX_BINARY, "12", 0, 0},
        {RADIX_UNSIGNED, "99", 1, 99}, {RADIX_UNSIGNED, "ab", 0, 0},
        {RADIX_DECIMAL, "16#F#", 1, 15}, {RADIX_DECIMAL, "", 0, 0},
    };
    int saved = default_radix;
    for (const RadixRow &r : radix_rows) {
        default_radix = r.radix;
        int32_t v = -1;
        EXPECT_EQ(is_radix_number(r.text, &v), r.ok) << r.radix << " " << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
    default_radix = saved;
}

TEST(RadixNames, CodesNamesAbbreviations)
{
    struct Row { const char *text; int code; };
    const Row rows[] = {
        {"h", 16}, {"hex", 16}, {"s", 0}, {"si", 10}, {"u", 110}, {"d", 10}, {"def", 1},
        {"", 0}, {"100", 100}, {"3", -1}, {"binary", 2}, {"BIN", 2}, {"110", 110},
        {"16", 16}, {"ascii", 100}, {"oct", 8}, {"binaryx", -1}, {"x", -1}, {"Signed", 10},
    };
    for (const Row &r : rows)
        EXPECT_EQ(radix_from_name(r.text), r.code) << r.text;
    EXPECT_EQ(radix_from_name(nullptr), -1);

    struct Code { int code; const char *name; int base; char letter; int check; };
    const Code codes[] = {
        {0, "symbolic", 0, 0, 0}, {1, "default", 0, 0, -1}, {2, "binary", 2, 'b', 2},
        {8, "octal", 8, 'o', 8}, {10, "decimal", 10, 'd', 10}, {16, "hexadecimal", 16, 'h', 16},
        {100, "ascii", 0, 'a', -1}, {110, "unsigned", 10, 'd', -1}, {7, "bad radix value", 0, 0, -1},
    };
    for (const Code &c : codes) {
        EXPECT_STREQ(radix_name(c.code), c.name);
        EXPECT_EQ(radix_base(c.code), c.base) << c.code;
        EXPECT_EQ(radix_letter(c.code), c.letter) << c.code;
        EXPECT_EQ(radix_check(c.code), c.check) << c.code;
    }
}

TEST(TextHelpers, CaseBlanksAndLines)
{
    EXPECT_EQ(strings_equal_nocase("AbC\xc9", "abc\xe9"), 1);
    EXPECT_EQ(strings_equal_nocase("abc", "abcd"), 0);
    EXPECT_EQ(prefix_match_nocase("RU", "run", 2), 1);
    EXPECT_EQ(prefix_match_nocase("R", "run", 2), 0);
    EXPECT_EQ(prefix_match_nocase("runs", "run", 1), 0);
    EXPECT_EQ(prefix_match_nocase(nullptr, "run", 0), 0);
    char t[] = "MiXeD \xc0\xd7";
    EXPECT_STREQ(downcase(t), "mixed \xe0\xd7");
    char p[] = "a\\b\\c";
    EXPECT_STREQ(backslash_to_slash(p), "a/b/c");
    EXPECT_STREQ(skip_blanks("  \t x"), "x");
    EXPECT_EQ(skip_blanks((const char *)nullptr), nullptr);
    const char *s = "ab   cd";
    EXPECT_EQ(back_over_blanks(s, s + 5), s + 2);
    EXPECT_EQ(back_over_blanks(s + 3, s + 5), s + 3);
    EXPECT_EQ(is_comment_start("  # x"), 1);
    EXPECT_EQ(is_comment_start("\t-- x"), 1);
    EXPECT_EQ(is_comment_start("- x"), 0);

    std::string line80(80, 'x');
    EXPECT_EQ(std::string(first_line_excerpt(("  " + line80).c_str())), std::string(70, 'x') + "...");
    EXPECT_STREQ(first_line_excerpt("  short\n  \n"), "short");
    EXPECT_STREQ(first_line_excerpt("one\ntwo"), "one...");

    struct Strip { const char *in; const char *out; };
    const Strip strips[] = {
        {"  \"text\"  ", "text"}, {"{a b}", "a b"}, {"\"x\"\" ", "x"}, {"\"x\"\"\"", "x\""},
        {"plain ", "plain "}, {"{a}}}", "a}"},
    };
    for (const Strip &st : strips) {
        std::string buf = st.in;
        EXPECT_STREQ(strip_quotes(&buf[0]), st.out) << st.in;
    }
    EXPECT_EQ(has_nonidentifier_char("abc_1"), 0);
    EXPECT_EQ(has_nonidentifier_char("a-b"), 1);
    EXPECT_EQ(has_nonidentifier_char(""), 0);
    EXPECT_EQ(is_bracket_index("[12]"), 1);
    EXPECT_EQ(is_bracket_index("[]"), 0);
    EXPECT_EQ(is_bracket_index("[1a]"), 0);
    EXPECT_EQ(is_bracket_index("[1]x"), 0);

    FILE *f = tmpfile();
    fputs("first line\nsecond", f);
    rewind(f);
    char line[TEXT_LINE_SIZE];
    EXPECT_STREQ(read_text_line(f, line), "first line\n");
    EXPECT_STREQ(read_text_line(f, line), "second");
    EXPECT_EQ(read_text_line(f, line), nullptr);
    fclose(f);
}

TEST(TextHelpers, EscapingPathsWithinTheirBuffers)
{
    struct Row { const char *in; const char *out; };
    const Row rows[] = {
        {"/top/\\a\\b\\", "/top/\\a\\\\b\\"},
        {"/top/\\ab\\[3]", "/top/\\ab\\[3]"},
        {"/top/plain", "/top/plain"},
        {"\\x\\y\\z\\", "\\x\\\\y\\\\z\\"},
    };
    for (const Row &r : rows) {
        char buf[64];
        snprintf(buf, sizeof buf, "%s", r.in);
        EXPECT_EQ(escape_extended_backslashes(buf, sizeof buf), (int)strlen(r.out)) << r.in;
        EXPECT_STREQ(buf, r.out);
    }
    // A result that does not fit leaves the path as it was.
    char small[12] = "\\a\\b\\c\\d\\";
    EXPECT_EQ(escape_extended_backslashes(small, sizeof small), -1);
    EXPECT_STREQ(small, "\\a\\b\\c\\d\\");
    char exact[12] = "\\a\\b\\";
    EXPECT_EQ(escape_extended_backslashes(exact, 7), 6);

    std::string long_path = "\\" + std::string(2000, 'a') + "\\b\\";
    char *dup = dup_escaped_path(long_path.c_str());
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(strlen(dup), 1023u);
    free(dup);
    char *d2 = dup_escaped_path("/t/\\a\\b\\");
    EXPECT_STREQ(d2, "/t/\\a\\\\b\\");
    free(d2);
}

TEST(TextHelpers, PathIndexSuffix)
{
    struct Row { const char *path; int result; int stop; int suffix_at; };
    const Row rows[] = {
        {"/top/mem[3]", 1, 0, 8},
        {"/top/mem[3:0]", 1, 0, 8},
        {"/top/rec.field", 1, 0, 8},
        {"/top/arr(2)", 1, 0, 8},
        {"/top/sig", 0, 0, -1},
        {"/top/s*[3]", 0, 1, -1},
        {"/top/mem[x]", 0, 1, 8},
        {"/top/", 0, 0, -1},
        {"/top/\\a/b\\[2]", 1, 0, 10},
        {"/top/\\a[1]\\", 0, 0, -1},
        {"/top/\\ab\\x", 0, 0, -1},
        {"/top/a[1][2]", 1, 0, 9},
    };
    for (const Row &r : rows) {
        int stop = -1;
        const char *suffix = nullptr;
        EXPECT_EQ(path_index_suffix(r.path, &stop, &suffix), r.result) << r.path;
        EXPECT_EQ(stop, r.stop) << r.path;
        if (r.suffix_at >= 0) {
            EXPECT_EQ(suffix, r.path + r.suffix_at) << r.path;
        }
    }
}
