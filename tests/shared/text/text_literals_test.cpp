#include "shared/text/glob_match.h"
#include "shared/base/messages.h"
#include "shared/text/vhdl_literals.h"
#include "text_golden.h"
#include "text_report_capture.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

struct Scan {
    int is_real = -1;
    double real = 0;
    int32_t integer = 0;
    int success = 1;
    std::string rest;
    std::string reports;
};

Scan abstract(const char *text, int allow_based = 1, int quiet = 0)
{
    Scan s;
    captured_reports.clear();
    int count = (int)strlen(text);
    const char *cursor = text;
    s.is_real = scan_abstract_literal(&s.real, &s.integer, &count, &cursor, &s.success, quiet,
                                      allow_based);
    EXPECT_EQ(count, (int)strlen(cursor)) << text;
    s.rest = cursor;
    s.reports = take_reports();
    return s;
}

} // namespace

TEST(VhdlLiterals, AbstractLiteralValuesAndErrors)
{
    struct Row { const char *text; int is_real; double value; int success; const char *rest;
                 const char *reports; };
    const Row rows[] = {
        {"16#FF#", 0, 255, 1, "", ""},
        {"16:FF:", 0, 255, 1, "", ""},
        {"2#1010.1#", 1, 10.5, 1, "", ""},
        {"1E3", 0, 1000, 1, "", ""},
        {"1E+3", 0, 1000, 1, "", ""},
        {"1E-3", 1, 0.001, 1, "", ""},
        {"1.5E2", 1, 150, 1, "", ""},
        {"16#F#E1", 0, 240, 1, "", ""},
        {"2147483647", 0, 2147483647, 1, "", ""},
        {"-2147483648", 0, -2147483648.0, 1, "", ""},
        {"-5 rest", 0, -5, 1, " rest", ""},
        {"16#FFFFFFFF#", 0, -1, 1, "", ""},
        {"12:=3", 0, 12, 1, ":=3", ""},
        {"2147483648", 0, 214748364, 0, "", "Numeric value exceeds INTEGER'high."},
        {"1__0", 0, 10, 0, "", "underscore must be between two digits."},
        {"10_", 0, 10, 0, "", "Number must terminate with a digit."},
        {"1_.5", 1, 1.5, 0, "", "underscore must be between two digits."},
        {"17#1#", 0, 0, 0, "", "Base must be between 2 and 16."},
        {"16#FF", 0, 255, 0, "", "based literal does not end with '#'"},
        {"16:FF#", 0, 255, 0, "#", "based literal does not end with ':'"},
        {"1E2.5", 0, 100, 0, "", "exponents must be integers"},
        {"2#12#", 0, 4, 0, "", "Digit is too large for base"},
        {"1E10", 0, 1000000000, 0, "", "Numeric value exceeds INTEGER'high"},
        {"0E999999", 0, 0, 1, "", ""},
        {"1.5.3", 1, 1.5, 1, ".3", ""},
    };
    for (const Row &r : rows) {
        Scan s = abstract(r.text);
        EXPECT_EQ(s.is_real, r.is_real) << r.text;
        if (r.is_real)
            EXPECT_DOUBLE_EQ(s.real, r.value) << r.text;
        else
            EXPECT_EQ(s.integer, (int32_t)r.value) << r.text;
        EXPECT_EQ(s.success, r.success) << r.text;
        EXPECT_EQ(s.rest, r.rest) << r.text;
        EXPECT_EQ(s.reports, r.reports) << r.text;
    }
}

TEST(VhdlLiterals, BasedFormsNeedThePermissionAndQuietStaysQuiet)
{
    Scan s = abstract("16#FF#", 0);
    EXPECT_EQ(s.is_real, 0);
    EXPECT_EQ(s.integer, 16);
    EXPECT_EQ(s.rest, "#FF#");
    EXPECT_EQ(s.success, 1);

    s = abstract("17#1#", 1, 1);
    EXPECT_EQ(s.success, 0);
    EXPECT_EQ(s.reports, "");
    s = abstract("2147483648", 1, 1);
    EXPECT_EQ(s.success, 0);
    EXPECT_EQ(s.reports, "");
}

// Values of the same literals as GHDL's INTEGER'VALUE and REAL'VALUE.
TEST(VhdlLiterals, ValuesMatchVhdl)
{
    auto rows = golden_rows("vhdl_literal_values.golden");
    ASSERT_GE(rows.size(), 20u);
    for (auto &r : rows) {
        ASSERT_EQ(r.size(), 3u);
        Scan s = abstract(r[1].c_str());
        EXPECT_EQ(s.success, 1) << r[1] << " " << s.reports;
        EXPECT_EQ(s.rest, "") << r[1];
        if (r[0] == "int") {
            EXPECT_EQ(s.is_real, 0) << r[1];
            EXPECT_EQ(s.integer, std::strtol(r[2].c_str(), nullptr, 10)) << r[1];
        } else {
            EXPECT_EQ(s.is_real, 1) << r[1];
            // Digits are accumulated one by one, as the literal is read,
            // so the last bit may differ from a correctly rounded reading.
            double want = std::strtod(r[2].c_str(), nullptr);
            EXPECT_NEAR(s.real, want, std::abs(want) * 4e-16) << r[1];
        }
    }
}

static std::string bit_string(char letter, const char *body, int *success, std::string *rest)
{
    literal_buffer_start(letter);
    int count = (int)strlen(body);
    const char *cursor = body;
    *success = 1;
    std::string bits = scan_bit_string('"', &count, &cursor, success);
    *rest = cursor;
    return bits;
}

TEST(VhdlLiterals, BitStrings)
{
    auto rows = golden_rows("vhdl_bit_strings.golden");
    ASSERT_GE(rows.size(), 5u);
    for (auto &r : rows) {
        ASSERT_EQ(r.size(), 3u);
        int ok;
        std::string rest;
        captured_reports.clear();
        EXPECT_EQ(bit_string(r[0][0], (r[1] + "\" tail").c_str(), &ok, &rest), r[2]) << r[1];
        EXPECT_EQ(ok, 1) << r[1];
        EXPECT_EQ(rest, " tail");
        EXPECT_EQ(take_reports(), "");
    }

    struct Row { char letter; const char *body; const char *reports; const char *rest; };
    const Row errors[] = {
        {'B', "102\"", "Digit is too large for base", ""},
        {'O', "78\"", "Digit is too large for base", ""},
        {'X', "1.0\"", "bit_strings can't have '.' in them", ""},
        {'X', "AG\" x", "Bit string contains illegal characters", " x"},
        {'X', "AB\nnext", "bit_string is not terminated", "\nnext"},
        {'x', "AB", "bit_string is not terminated", ""},
        {'b', "1_\"", "Number must terminate with a digit.", ""},
    };
    for (const Row &e : errors) {
        int ok;
        std::string rest;
        captured_reports.clear();
        EXPECT_EQ(bit_string(e.letter, e.body, &ok, &rest), "") << e.body;
        EXPECT_EQ(ok, 0) << e.body;
        EXPECT_EQ(take_reports(), e.reports) << e.body;
        EXPECT_EQ(rest, e.rest) << e.body;
    }
}

TEST(VhdlLiterals, StringLiteralsAndExtendedIdentifiers)
{
    struct Str { const char *text; const char *value; int success; const char *rest;
                 const char *reports; };
    const Str strs[] = {
        {"abc\" x", "abc", 1, " x", ""},
        {"say \"\"hi\"\"\"", "say \"hi\"", 1, "", ""},
        {"open\nnext", "open", 0, "\nnext", "unterminated string"},
        {"open", "open", 0, "", "unterminated string"},
    };
    for (const Str &s : strs) {
        int count = (int)strlen(s.text), ok = 1;
        const char *cursor = s.text;
        captured_reports.clear();
        EXPECT_STREQ(scan_string_literal('"', &count, &cursor, &ok), s.value) << s.text;
        EXPECT_EQ(ok, s.success);
        EXPECT_STREQ(cursor, s.rest);
        EXPECT_EQ(take_reports(), s.reports);
    }

    struct Ext { const char *text; int keep; const char *value; int success; const char *out;
                 const char *reports; };
    const Ext exts[] = {
        {"ab c\\ x", 0, "\\ab c\\", 1, "", ""},
        {"a\\\\b\\", 0, "\\a\\b\\", 1, "", ""},
        {"a\\\\b\\", 1, "\\a\\\\b\\", 1, "", ""},
        {"ab\ncd", 0, "\\ab", 0, "Extended identifier contains end of line\n    \\ab\n", ""},
        {"a\x01" "b\x02\\", 0, "\\ab\\", 0, "",
         "Non-printable characters are not allowed in extended identifiers"},
        {"\\", 0, "\\\\", 0, "Incomplete extended identifier: \\\\\n", ""},
        {"abc", 0, "\\abc", 1, "", ""},
        {"caf\xe9\\", 0, "\\caf\xe9\\", 1, "", ""},
    };
    for (const Ext &e : exts) {
        int count = (int)strlen(e.text), ok = 1;
        const char *cursor = e.text;
        captured_reports.clear();
        CaptureStdout();
        std::string v = scan_extended_identifier(&count, &cursor, &ok, e.keep);
        EXPECT_EQ(GetCapturedStdout(), e.out) << e.text;
        EXPECT_EQ(v, e.value) << e.text;
        EXPECT_EQ(ok, e.success) << e.text;
        EXPECT_EQ(take_reports(), e.reports) << e.text;
        EXPECT_EQ(captured_reports.size(), 0u);
    }

    struct Word { const char *text; const char *value; int success; const char *rest; };
    const Word words[] = {
        {"a\\b c", "\\a\\b\\", 1, "c"},
        {"end", "\\end", 1, ""},
        {" x", "\\", 0, "x"},
    };
    for (const Word &w : words) {
        int count = (int)strlen(w.text), ok = 1;
        const char *cursor = w.text;
        CaptureStdout();
        std::string v = scan_extended_word(&count, &cursor, &ok);
        std::string out = GetCapturedStdout();
        EXPECT_EQ(v, w.value) << w.text;
        EXPECT_EQ(ok, w.success) << w.text;
        EXPECT_STREQ(cursor, w.rest);
        EXPECT_EQ(out.empty(), (bool)w.success) << out;
    }
}

// Non-printable characters in a name are a warning, every other scanner
// complaint an error.
TEST(VhdlLiterals, ReportSeverities)
{
    struct Row { const char *what; const char *text; int severity; };
    const Row rows[] = {
        {"string", "open", SEV_ERROR},
        {"extended", "a\x01" "b\\", SEV_WARNING},
        {"abstract", "17#1#", SEV_ERROR},
        {"abstract", "1__0", SEV_ERROR},
        {"abstract", "16#FF", SEV_ERROR},
        {"abstract", "1E2.5", SEV_ERROR},
        {"abstract", "2147483648", SEV_ERROR},
        {"bits", "102\"", SEV_ERROR},
        {"bits", "1.0\"", SEV_ERROR},
        {"bits", "AB", SEV_ERROR},
    };
    for (const Row &r : rows) {
        captured_reports.clear();
        int count = (int)strlen(r.text), ok = 1;
        const char *cursor = r.text;
        std::string what = r.what;
        if (what == "string") {
            scan_string_literal('"', &count, &cursor, &ok);
        } else if (what == "extended") {
            scan_extended_identifier(&count, &cursor, &ok, 0);
        } else if (what == "abstract") {
            double real;
            int32_t integer;
            scan_abstract_literal(&real, &integer, &count, &cursor, &ok, 0, 1);
        } else {
            literal_buffer_start(r.text[0] == 'A' ? 'X' : 'B');
            scan_bit_string('"', &count, &cursor, &ok);
        }
        EXPECT_EQ(ok, 0) << r.text;
        ASSERT_FALSE(captured_reports.empty()) << r.text;
        for (const captured_report &c : captured_reports)
            EXPECT_EQ(c.severity, r.severity) << r.text << ": " << c.text;
        captured_reports.clear();
    }
}

TEST(VhdlLiterals, CountLimitsTheScan)
{
    // Only the first four characters are available.
    const char *text = "1234567";
    const char *cursor = text;
    int count = 4, ok = 1;
    double r;
    int32_t i;
    EXPECT_EQ(scan_abstract_literal(&r, &i, &count, &cursor, &ok, 0, 1), 0);
    EXPECT_EQ(i, 1234);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cursor, text + 4);
}

TEST(VhdlLiterals, DigitConversions)
{
    int ok = 1;
    EXPECT_EQ(digit_value('f', 16, &ok, 0), 15);
    EXPECT_EQ(digit_value('f', 10, &ok, 0), -1);
    EXPECT_EQ(ok, 1);
    captured_reports.clear();
    EXPECT_EQ(digit_value('9', 8, &ok, 0), 9);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(take_reports(), "Digit is too large for base");

    ok = 1;
    EXPECT_EQ(digits_to_int("", 10, &ok, 0), 0);
    EXPECT_EQ(ok, 0);
    ok = 1;
    EXPECT_EQ(digits_to_int("12.5", 10, &ok, 0), 12);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(take_reports(), "Digit is too large for base");
    ok = 1;
    EXPECT_EQ(digits_to_int("777777777777", 8, &ok, 1), 07777777777);
    EXPECT_EQ(ok, 0);
    ok = 1;
    EXPECT_DOUBLE_EQ(digits_to_real("F.8", 16, &ok, 0), 15.5);
    EXPECT_DOUBLE_EQ(based_to_real("2", "1", "-3", &ok, 0), 0.125);
    EXPECT_DOUBLE_EQ(based_to_real(nullptr, "25", "+1", &ok, 0), 250.0);
    EXPECT_EQ(based_to_integer("8", "17", "2", &ok, 0), 15 * 64);
    EXPECT_EQ(based_to_integer("8", "17", "+2", &ok, 0), 15 * 64);
    // A negative count is no count: the value is not scaled.
    EXPECT_EQ(based_to_integer("10", "7", "-3", &ok, 0), 7);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(based_to_real("1", "1", nullptr, &ok, 0), 0.0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(take_reports(), "Base must be between 2 and 16.");
}

TEST(GlobMatch, PatternsAndHiddenNames)
{
    struct Row { const char *pattern; const char *name; int exact; int nocase; };
    const Row rows[] = {
        {"top/u*", "top/u1", 1, 1},
        {"top/u*", "top/U1", 0, 1},
        {"\\ab\\", "\\ab\\", 1, 1},
        {"\\ab\\", "ab", 0, 0},
        {"\\ab\\", "\\AB\\", 0, 1},
        {"\\a*\\", "\\ab\\", 0, 0},
        {"*", "<protected>", 0, 0},
        {"<protected>", "<protected>", 1, 1},
        {"a*", "a<x>", 1, 1},
        {"u[^0-9]", "ux", 1, 1},
        {"u[^0-9]", "u5", 0, 0},
        {"u[a-]", "ua", 0, 0},
        {"u[a-", "ua", 0, 0},
        {"u[0-9", "u5", 1, 1},
        {"u[ab]", "u", 0, 0},
        {"a\\*b", "a*b", 1, 1},
        {"a\\*b", "axb", 0, 0},
        {"a**", "a", 1, 1},
        {"*b", "", 0, 0},
        {"\xc9t\xc9", "\xe9t\xe9", 0, 1},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(glob_match(r.pattern, r.name, 1), r.exact) << r.pattern << " " << r.name;
        EXPECT_EQ(glob_match_nocase(r.pattern, r.name), r.nocase) << r.pattern << " " << r.name;
    }
    EXPECT_EQ(glob_match(nullptr, "a", 0), 0);
    EXPECT_EQ(glob_match("a", nullptr, 0), 0);
    for (int c : {'*', '-', '?', '[', ']', '^'})
        EXPECT_EQ(is_glob_char(c), 1);
    for (int c : {'a', '\\', '.', '\0'})
        EXPECT_EQ(is_glob_char(c), 0);
}

// Patterns without the system's own rules (extended identifiers, "<"
// names) match as Tcl's string match does.
TEST(GlobMatch, AgreesWithTclStringMatch)
{
    auto rows = golden_rows("tcl_glob_match.golden");
    ASSERT_GE(rows.size(), 100u);
    for (auto &r : rows) {
        ASSERT_EQ(r.size(), 4u);
        std::string p = from_hex(r[0]), n = from_hex(r[1]);
        if (p[0] == '\\')
            continue;
        EXPECT_EQ(glob_match(p.c_str(), n.c_str(), 1), std::atoi(r[2].c_str())) << p << " " << n;
        EXPECT_EQ(glob_match(p.c_str(), n.c_str(), 0), std::atoi(r[3].c_str())) << p << " " << n;
    }
}

TEST(GlobMatch, NaturalOrder)
{
    struct Row { const char *a, *b; int sign; };
    const Row rows[] = {
        {"r2", "r10", -1}, {"r010", "r10", 0}, {"a9", "a10", -1}, {"a10b", "a10a", 1},
        {"abc", "abd", -1}, {"x", "x1", -1}, {"99999999999999999999", "100000000000000000000", -1},
        {"", "", 0}, {"B", "a", -1},
    };
    for (const Row &r : rows) {
        int c = natural_strcmp(r.a, r.b);
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.a << " " << r.b;
        int d = natural_strcmp(r.b, r.a);
        EXPECT_EQ((d > 0) - (d < 0), -r.sign) << r.b << " " << r.a;
    }
}
