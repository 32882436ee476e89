// The numeric built-ins against the rows that GHDL computed with the IEEE
// package bodies (tests/shared/numeric/gen/numeric_gold.py): result vectors and
// lengths, BOOLEAN and INTEGER results, and the number, severity and text
// of every message, row by row. Where the routines differ from the package
// bodies on purpose, the deviation table below rewrites the expected row,
// each entry with its reason.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "numeric_fixture.h"

using namespace numtest;

namespace {


// Keeps empty fields, so a string with two tabs in a row still gives three fields and an empty
// string gives one. load finds its fields by position and depends on that.
std::vector<std::string> split_tabs(const std::string &s)
{
    std::vector<std::string> out;
    size_t a = 0;
    for (;;) {
        size_t b = s.find('\t', a);
        out.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos)
            return out;
        a = b + 1;
    }
}

// A row is the routine, the argument count, that many arguments, the result, and then one field
// for each expected message. A file that cannot be opened gives an empty list here; the row count
// check in check_file turns that into a failure.
std::vector<num_case> load(const char *file)
{
    std::vector<num_case> rows;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/" + file);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so r.line is the true line in the
        // gold file. check_file prints it and also takes the operand direction from its lowest
        // bit.
        n++;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f = split_tabs(line);
        num_case r;
        r.line = n;
        r.routine = f[0];
        // The count fixes where everything else lies: with 2 arguments they are fields 2 and 3,
        // the result is field 4 and the messages start at field 5. A row must therefore hold at
        // least 3 + argc fields.
        int argc = atoi(f[1].c_str());
        for (int i = 0; i < argc; i++)
            r.args.push_back(f[2 + i]);
        r.result = f[2 + argc];
        for (size_t i = 3 + argc; i < f.size(); i++) {
            // The first character of a message field gives the severity, and any letter other than
            // W or E counts as a failure. The text starts at the third character, after one
            // separator.
            int sev = f[i][0] == 'W' ? SEV_WARNING : f[i][0] == 'E' ? SEV_ERROR : SEV_FAILURE;
            r.reports.push_back({ sev, f[i].substr(2) });
        }
        rows.push_back(r);
    }
    return rows;
}

// Compares the whole text, not a part of it, so a row without exactly this message stays as it is.
// That lets an entry with a wide glob run over rows it has nothing to change in.
void replace_text(num_case &r, const std::string &from, const std::string &to)
{
    for (report &m : r.reports)
        if (m.text == from)
            m.text = to;
}

// ------------------------------------------------------ deviation table
//
// Each entry names the routines it covers (a glob), why the built-ins
// differ from the package body there, and how the expected row changes.
// Cases the package bodies cannot compute at all (GHDL stops) are listed
// with a null rewrite; they are checked by test_numeric.cpp.

struct deviation {
    const char *routines;
    const char *reason;
    // Edits the expected row in place, both result and messages. It may be null, and then
    // apply_deviations passes the entry over while DeviationTableNamesRealRoutines still checks
    // its name and reason.
    void (*rewrite)(num_case &r);
};

// Gives the operator that holds when the operands change places, so numstd_gt_nu gives "<".
// Equality and arithmetic names give null. The closing underscore in the pattern keeps "_gt_" from
// matching a "_gte_" name.
const char *mirror_op(const std::string &routine)
{
    if (routine.find("_gte_") != std::string::npos) return "<=";
    if (routine.find("_lte_") != std::string::npos) return ">=";
    if (routine.find("_gt_") != std::string::npos) return "<";
    if (routine.find("_lt_") != std::string::npos) return ">";
    return nullptr;
}
// Returns null for the same names as mirror_op, so a caller that has tested one result for null
// may use both. The two lists must be kept in step.
const char *own_op(const std::string &routine)
{
    if (routine.find("_gte_") != std::string::npos) return ">=";
    if (routine.find("_lte_") != std::string::npos) return "<=";
    if (routine.find("_gt_") != std::string::npos) return ">";
    if (routine.find("_lt_") != std::string::npos) return "<";
    return nullptr;
}

// Cuts the expected messages down to the number of operands that hold a metavalue. A vector counts
// once however many it holds, a character literal counts by its own value, and an integer does not
// count. With one bad operand and two expected warnings, the first stays. The list is not made
// longer.
void one_warning_per_operand(num_case &r)
{
    size_t offending = 0;
    for (const std::string &a : r.args) {
        if (is_vector_arg(a))
            offending += metavalue_count(vector_text(a)) > 0;
        else if (a[0] == '\'')
            offending += std::string("UXZW-").find(a[1]) != std::string::npos;
    }
    if (r.reports.size() > offending)
        r.reports.resize(offending);
}

// All entries whose glob matches are applied from top to bottom, each to the row as the earlier
// ones left it. A numstd_conv_integer_si row, for example, passes through its own entry, then
// "numstd_*", then "numstd_conv_integer_*".
const deviation deviations[] = {
    { "numstd_*_[ni][us]", "a comparison with the scalar on the left runs as the mirrored form, so its metavalue "
                     "warning names the mirrored operator",
      [](num_case &r) {
          // The glob also takes in conversions such as numstd_conv_signed_is, which have no
          // comparison operator. Without this test a null pointer would be appended to a string.
          if (!own_op(r.routine))
              return;
          replace_text(r, std::string("NUMERIC_STD.\"") + own_op(r.routine) + "\": metavalue detected, returning FALSE",
                       std::string("NUMERIC_STD.\"") + mirror_op(r.routine) + "\": metavalue detected, returning FALSE");
      } },
    { "numstd_neq_*", "\"/=\" with a null operand returns FALSE, with the FALSE text, like every other "
                      "comparison",
      [](num_case &r) {
          // Only the null-argument text turns the result to false; a metavalue row keeps its TRUE.
          // The text is replaced from the match to its end, so the package name and operator in
          // front of it survive for both packages.
          for (report &m : r.reports) {
              size_t k = m.text.find("null argument detected, returning TRUE");
              if (k != std::string::npos) {
                  m.text.replace(k, std::string::npos, "null argument detected, returning FALSE");
                  r.result = "false";
              }
          }
      } },
    { "numstd_conv_integer_si", "TO_INTEGER of a SIGNED computes no intermediate ARG + 1, so the package "
                                "body's TO_SIGNED truncation warning for the one-element '1' does not occur",
      [](num_case &r) {
          std::vector<report> keep;
          for (const report &m : r.reports)
              if (m.text.find("TO_SIGNED: vector truncated") == std::string::npos)
                  keep.push_back(m);
          r.reports = keep;
      } },
    { "numstd_*", "the truncation warnings of \"/\", \"rem\" and \"mod\" have one text, NUMERIC_STD, in both "
                  "packages (the numeric_bit body also spells \"modulus\" in lower case)",
      [](num_case &r) {
          replace_text(r, "NUMERIC_BIT.\"/\": Quotient Truncated", "NUMERIC_STD.\"/\": Quotient Truncated");
          replace_text(r, "NUMERIC_BIT.\"rem\": Remainder Truncated", "NUMERIC_STD.\"rem\": Remainder Truncated");
          replace_text(r, "NUMERIC_BIT.\"mod\": modulus Truncated", "NUMERIC_STD.\"mod\": Modulus Truncated");
          replace_text(r, "NUMERIC_BIT.\"mod\": Modulus Truncated", "NUMERIC_STD.\"mod\": Modulus Truncated");
      } },
    { "numstd_array_match_1164", "own text of the length warning (\"L'length /= R'length\")",
      [](num_case &r) {
          replace_text(r, "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE",
                       "NUMERIC_STD.STD_MATCH: L'length /= R'length, returning FALSE");
      } },
    { "numstd_conv_integer_*", "own null text (\"NUMERIC_STD.\\\"to_integer\\\": null detected, returning 0\"); "
                               "the metavalue warning is written once for each metavalue element",
      [](num_case &r) {
          // The prefix letter of the vector argument tells the packages apart: b stands for bit
          // elements, whose messages name NUMERIC_BIT.
          const char *pkg = r.args[0][0] == 'b' ? "BIT" : "STD";
          replace_text(r, std::string("NUMERIC_") + pkg + ".TO_INTEGER: null detected, returning 0",
                       std::string("NUMERIC_") + pkg + ".\"to_integer\": null detected, returning 0");
          // For the operand 1X0X the count is 2, so the single expected warning becomes two equal
          // ones. With no metavalue or just one, the row is left alone.
          int n = metavalue_count(vector_text(r.args[0]));
          if (n > 1)
              r.reports.assign(n, r.reports.at(0));
      } },
    { "stdarith_*_u[ix]u", "the metavalue warning is written once for each offending operand (the package "
                           "body warns again when it cuts the 'X' result of its length + 1 work back)",
      one_warning_per_operand },
    { "stdarith_*_[ix]uu", "as for the _uiu and _uxu forms", one_warning_per_operand },
    { "stdarith_conv_integer_si", "a metavalue in the sign element counts as 0 with the CONV_INTEGER "
                                  "warning, as every other element does",
      [](num_case &r) {
          replace_text(r, "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).",
                       "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been "
                       "converted to 0.");
      } },
    { "stdarith_conv_[us]*_x?", "a metavalue STD_ULOGIC adds the CONV_UNSIGNED warning after the metavalue "
                            "warning (for the unsigned, signed and vector forms alike)",
      [](num_case &r) {
          // Exactly one message means the metavalue warning is there. Rows for a plain '0' or '1'
          // have none and must not gain the second warning.
          if (r.reports.size() == 1)
              r.reports.push_back({ SEV_WARNING, "CONV_UNSIGNED: There is an 'U'|'X'|'W'|'Z'|'-' in an "
                                                 "arithmetic operand, and it has been converted to 0." });
      } },
    // Not computed by the package bodies; covered by test_numeric.cpp.
    { "numstd_*_unu", "a negative NATURAL is reported with the routine's name (severity 2) and the "
                      "operation goes on with its 32-bit pattern", nullptr },
    { "numstd_div_*", "division by zero is reported and the result is all 'X' (the package body stops)", nullptr },
    { "numstd_conv_integer_un", "32 or more elements report \"ARG is too large in TO_INTEGER.\" "
                                "(severity 3) and give the low 32 bits", nullptr },
    { "numstd_conv_integer_un2", "exactly 32 elements accepted, with a warning when the leftmost is not 0", nullptr },
    { "numstd_rem_nuu", "a NATURAL wider than the divisor gives the remainder at the divisor's length "
                        "(the package body stops with a length mismatch)", nullptr },
    { "stdarith_*", "a null vector operand gives a null result (the package body stops)", nullptr },
    { "stdarith_conv_unsigned_iu", "a negative INTEGER is extended with '0' beyond 32 bits (the package body "
                                   "extends its sign)",
      [](num_case &r) {
          // The result still carries its opening quote here, hence the start at index 1. For -1 at
          // size 40, the first 8 digits become 0 and the 32 ones after them stay.
          int size = atoi(r.args[1].c_str());
          if (atoi(r.args[0].c_str()) < 0 && size > 32)
              r.result.replace(1, size - 32, std::string(size - 32, '0'));
      } },
    { "stdarith_conv_integer_ui*", "too large reports end in a period and return the low 32 bits", nullptr },
};

void apply_deviations(num_case &r)
{
    for (const deviation &d : deviations)
        if (d.rewrite && fnmatch(d.routines, r.routine.c_str(), 0) == 0)
            d.rewrite(r);
}

void check_file(const char *file)
{
    std::vector<num_case> rows = load(file);
    // A missing or cut-off data file would otherwise pass with nothing compared.
    ASSERT_GT(rows.size(), 100u) << file;
    int failures = 0;
    // Each row is a copy, as apply_deviations rewrites it.
    for (num_case r : rows) {
        apply_deviations(r);
        std::string expected = r.result;
        if (expected.size() >= 2 && expected[0] == '"')
            expected = expected.substr(1, expected.size() - 2);
        reports().clear();
        std::string why;
        // Rows on odd lines run with the direction flag set and the others without, so a file
        // exercises both directions at the cost of one run a row.
        std::string got = run_case(r, r.line & 1, &why);
        bool ok = why.empty() && got == expected && reports() == r.reports;
        // The counter goes up for each failing row because the && reaches it whenever ok is false,
        // but only the first 40 are printed. The check after the loop reports the full count.
        if (!ok && ++failures <= 40) {
            std::string args;
            for (const std::string &a : r.args)
                args += " " + a;
            ADD_FAILURE() << file << ":" << r.line << " " << r.routine << args << why << "\n  expected " << expected
                          << describe(r.reports) << "\n  got      " << got << describe(reports());
        }
    }
    EXPECT_EQ(failures, 0) << file;
}

} // namespace

TEST(NumericGold, NumericStdAgainstGhdl) { check_file("numeric_std.gold"); }
TEST(NumericGold, NumericBitAgainstGhdl) { check_file("numeric_bit.gold"); }
TEST(NumericGold, StdLogicArithAgainstGhdl) { check_file("std_logic_arith.gold"); }

// Every routine named by a deviation entry exists, so the table cannot go
// stale silently, and every reason is written.
TEST(NumericGold, DeviationTableNamesRealRoutines)
{
    // A glob that matches no name in routine_table fails here, for instance after a routine is
    // renamed. Entries with a null rewrite are checked too.
    for (const deviation &d : deviations) {
        bool found = false;
        for (const routine_entry &e : routine_table)
            found |= fnmatch(d.routines, e.name, 0) == 0;
        EXPECT_TRUE(found) << d.routines;
        EXPECT_GT(strlen(d.reason), 10u) << d.routines;
    }
}
