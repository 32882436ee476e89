// Waveform expressions inside the library: the parser's trees and its
// refusals, constant folding of the operators and conversions, the value
// texts of every kind and radix, and the nine-valued equality and edges.
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfExprOps.h"
#include "tkgui/wlf/wlfValues.h"

#include "shared/text/time_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Turns an operator code into the spelling used in the tree texts. Codes run from 7 to 38 and
// index the table after subtracting 7, so 25 reads entry 18 and gives "==". Codes outside the
// range give "?".
const char *op_name(int code)
{
    // The 32 entries must stay in step with the operator codes. The empty strings hold the places
    // of codes inside the range that have no spelling here, and removing one would shift each name
    // after it.
    static const char *const NAMES[] = {"+", "-", "*", "/", "mod", "rem", "&&", "", "||", "", "", "", "and",
                                        "nand", "or", "nor", "xor", "xnor", "==", "===", ">", ">=", "<", "<=",
                                        "!=", "!==", "sla", "sll", "sra", "srl", "ror", "rol"};
    return code >= 7 && code <= 38 ? NAMES[code - 7] : "?";
}

// Declared ahead because items and dump call each other: a node may hold a list and each list item
// holds a node.
std::string dump(const WlfExprNode *n);

// Each item is preceded by a blank, so a caller can append the result straight after the head of
// its group. A null list adds nothing at all.
std::string items(const void *list)
{
    std::string s;
    for (const WlfExprItem *it = (const WlfExprItem *)list; it; it = it->next)
        s += " " + dump(it->node);
    return s;
}

// Spells a vector constant with one letter per element, in stored order. The element count comes
// from the node's result type, not from the buffer, so rtype must be set.
std::string vec(const WlfExprNode *n)
{
    static const char CH[] = "UX01ZWLH-";
    std::string s;
    // The remainder keeps a code above 8 inside the nine-letter table instead of reading past its
    // end.
    for (int i = 0; i < n->rtype->size; i++)
        s += CH[ex_vec(n)[i] % 9];
    return s;
}

// Writes a tree as one line in prefix form, operator first, recursing into the operands.
// Parentheses surround operations but not leaves, so grouping can be read off the text: "a * b +
// c" gives "(+ (* a b) c)".
std::string dump(const WlfExprNode *n)
{
    if (!n)
        return "<null>";
    const WlfExprNode *l = (const WlfExprNode *)n->left, *r = (const WlfExprNode *)n->right;
    char buf[64];
    switch (n->kind) {
    // A nonzero code is appended after "#", which lets a row tell kinds of name apart: "a/b" read
    // as a path prints "a/b#4", while a plain name prints bare.
    case EX_NAME: return std::string(n->text) + (n->code ? "#" + std::to_string(n->code) : "");
    case EX_DSNAME: return std::string(n->text) + ":" + dump(r);
    case EX_BINARY: return std::string("(") + op_name(n->code) + " " + dump(l) + " " + dump(r) + ")";
    case EX_UNARY: {
        static const char *const U[] = {"", "not", "|", "^", "!", "neg", "pos"};
        return std::string("(") + U[n->code] + " " + dump(r) + ")";
    }
    // An integer literal prints without a prefix, while a constant node of integer kind prints
    // with an "i", so the two node kinds stay distinguishable.
    case EX_INTEGER: return std::to_string((int32_t)n->w0);
    case EX_CONSTANT:
        // The result kind decides which field holds the value: booleans and integers sit in w0,
        // logic and enumeration positions in w1, and the others are read through accessors. The
        // leading letter or quotes keep equal digits of different kinds apart.
        switch (n->rkind) {
        case RK_BOOL: return n->w0 ? "T" : "F";
        case RK_LOGIC: return std::string("'") + "UX01ZWLH-"[n->w1 % 9] + "'";
        case RK_INT: return "i" + std::to_string((int32_t)n->w0);
        case RK_REAL: snprintf(buf, sizeof buf, "r%g", ex_real(n)); return buf;
        case RK_TIME: return "t" + std::to_string(ex_time(n));
        case RK_UNSIGNED: return "u\"" + vec(n) + "\"";
        case RK_SIGNED: return "s\"" + vec(n) + "\"";
        case RK_ENUM: return "e" + std::to_string(n->w1);
        }
        // Reached for a constant whose result kind has no case above, because the inner switch
        // falls out instead of returning.
        return "c?";
    case EX_PATTERN: return std::string("p\"") + n->text + "\"";
    case EX_EVENT: return "(@" + std::to_string(n->code) + " " + dump(r) + ")";
    case EX_DELAYED: return "(delayed " + dump(l) + " " + dump(r) + ")";
    case EX_RANGE: return "(range" + std::to_string(n->code) + " " + dump(l) + " " + dump(r) + ")";
    // The right operand is optional: the leading dot of ".top.sig" makes a node with one operand,
    // giving "(. (. top) sig)".
    case EX_DOTTED: return "(. " + dump(l) + (r ? " " + dump(r) : "") + ")";
    case EX_SELECTED: return "(sel " + dump(l) + " " + dump(r) + ")";
    case EX_INDEX_PAREN: return "(idx( " + dump(l) + items(r) + ")";
    case EX_INDEX_BRACKET: return "(idx[ " + dump(l) + items(r) + ")";
    case EX_CONVERT: return "(conv" + std::to_string(n->code) + " " + dump(r) + ")";
    case EX_CONCAT: return "(&" + items(r) + ")";
    case EX_REPEAT_ONE: return "(rep" + std::to_string(n->code) + " " + dump(r) + ")";
    case EX_REPEAT_LIST: return "(repl" + std::to_string(n->code) + items(r) + ")";
    case EX_DIR_RANGE: return "(crange " + dump(l) + " " + dump(r) + ")";
    case EX_DIR_ASCENDING: return "(casc " + dump(r) + ")";
    case EX_DIR_FLATTEN: return "(cflat " + dump(r) + ")";
    case EX_DIR_SORT_ASCENDING: return "(csort " + dump(r) + ")";
    case EX_DIR_CONTEXT: return "(ctx " + dump(l) + " " + dump(r) + ")";
    }
    return "?";
}

// The parse of a text alone: its one-line tree, or "E<code>: <message>".
std::string parse(const char *text)
{
    // Clears what an earlier parse left in the shared state, so that the message read below
    // belongs to this text.
    wlfx.errors = 0;
    wlfiClearError();
    // The shared state borrows the caller's text for the length of the parse. It is set back to
    // null before returning, so no pointer to a caller's temporary stays behind.
    wlfx.text = text;
    WlfExprNode *root = wlfiParseTree(text, strlen(text));
    std::string out;
    if (root)
        out = dump(root);
    else
        out = "E: " + std::string(wlfErrorMsg());
    // Runs on both paths, with a null root after a refusal. The tree has been copied into the
    // output text by now, so freeing it is fine.
    wlfFreeExprTree(root, 1);
    wlfx.text = nullptr;
    return out;
}

// Gives each test a fresh architecture scope named "top" with the hooks at their defaults. Names
// in the expressions are looked up from this scope, which is why the row "top" finds an object
// while "nosuch" does not.
struct ExprTest : ::testing::Test {
    WlfSymbol *scope = nullptr;
    void SetUp() override
    {
        wlf_hooks_reset();
        // The resolution is global state and the expected numbers depend on it: "10 ns" becomes
        // 10000 units only at this setting. A test that changes it has to put 3 back.
        time_set_resolution(3);   // 1 ps
        scope = ObjAlloc(classContext);
        scope->kind = kindArchitecture;
        // Four bytes hold the three letters and the terminator.
        scope->name = (char *)wlfiAlloc(4);
        strcpy(scope->name, "top");
    }
    void TearDown() override { wlfDestroySymbolId(scope); }

    // A constant expression's value text, or the error message.
    std::string value(const char *text, int radix = 0)
    {
        // The parser takes a writable buffer and cuts trailing blanks in place, so it works on a
        // copy and not on the literal.
        std::string copy = text;
        WlfExpr *e = wlfParseExpr(scope, copy.data());
        if (!e)
            return "E: " + std::string(wlfErrorMsg());
        // An expression that did not fold to a constant reports its record kind instead, which
        // lets a row require that operands were kept. The value text is copied into the string
        // before the expression is destroyed.
        std::string out = e->kind == XR_CONSTANT ? wlfVirtualValueText(e, radix, 0) : "kind " + std::to_string(e->kind);
        wlfDestroyExpr(&e, 1);
        return out;
    }
};

// Many rows come in pairs that differ only in blanks or parentheses, because those change the
// meaning: "a/b" is one path but "a / b" divides, "a - 1" subtracts but "a-1" is refused, and &&
// mixed with || needs parentheses.
TEST_F(ExprTest, ParserTreesAndRefusals)
{
    // The second text is either the dumped tree or "E: " and the message. Literal rows also fix
    // widths: "8'hF" fills up to 00001111, "4'hFF" keeps the low four bits, "'d15" gets eight, and
    // a one-digit literal becomes a scalar in single quotes.
    struct {
        const char *text, *want;
    } rows[] = {
        // Levels, and the one-operator rules.
        {"a && b || c", "E: parsing expression \"a && b || c\"\n"},
        {"a == b == c", "E: parsing expression \"a == b == c\"\n"},
        {"(a && b) || c", "(|| (&& a b) c)"},
        {"a and b or c", "(or (and a b) c)"},
        {"a == b && c < d", "(&& (== a b) (< c d))"},
        {"a * b + c", "(+ (* a b) c)"},
        {"a sll 2", "(sll a 2)"},
        {"a << 2 >> 1", "E: parsing expression \"a << 2 >> 1\"\n"},
        // Signs, numbers and paths under the longest match.
        {"a-1", "E: parsing expression \"a-1\"\n"},
        {"a - 1", "(- a 1)"},
        {"a + -b", "E: parsing expression \"a + -b\"\n"},
        {"-a + 1", "(+ (neg a) 1)"},
        {"a/b", "a/b#4"},
        {"a / b", "(/ a b)"},
        {"/top/u1/sig", "/top/u1/sig#4"},
        {"not not a", "E: parsing expression \"not not a\"\n"},
        {"~a", "(not a)"},
        {"!a", "(! a)"},
        {"x = 1", "E: parsing expression \"x = 1\"\n"},
        // Conversions need a primary after "(name)".
        {"(clk)", "E: parsing expression \"(clk)\"\n"},
        {"(clk) + 1", "E: parsing expression \"(clk) + 1\"\n"},
        {"(integer) v", "(conv8 v)"},
        {"(a + 0)", "(+ a 0)"},
        {"(signed) v", "(conv272 v)"},
        {"(widget) v", "E: parsing expression \"(widget) v\"\nUnrecognized type conversion: widget\n"},
        // Literals with digits.
        {"8'hF", "u\"00001111\""},
        {"4'hFF", "u\"1111\""},
        {"'b1", "'1'"},
        {"1'b1", "'1'"},
        {"'b10", "u\"10\""},
        {"-4'h1", "s\"1111\""},
        {"16#F#", "u\"1111\""},
        {"3#12#", "E: parsing expression \"3#12#\"\nUnsupported radix. 3#12#\n"},
        {"\"01XZ\"", "u\"01XZ\""},
        {"\"1\"", "'1'"},
        {"\"d*\"", "p\"d*\""},
        {"'d15", "u\"00001111\""},
        {"'x'", "'X'"},
        {"\"012\"", "E: parsing expression \"\"012\"\"\nIllegal stdlogic or mirax binary character. 012\n"},
        {"TRUE", "T"},
        {"true", "true"},
        {"3.5", "r3.5"},
        {".5", "r0.5"},
        {"2E4", "r20000"},
        // Time constants keep every digit of the literal.
        {"10 ns", "t10000"},
        {"1234567 ps", "t1234567"},
        {"1000000 ns", "t1000000000"},
        {"1.5 US", "t1500000"},
        {"10 xs", "E: parsing expression \"10 xs\"\nBad timeunit; should be one of: fs ps ns us ms sec min hr. xs\n"},
        // A literal's size is bounded before anything is allocated for it.
        {"42222222222'h0F", "E: parsing expression \"42222222222'h0F\"\nInternal error. size of a literal\n"},
        // Names.
        {"\\bus[3]\\", "\\bus[3]\\#2"},
        {"\\abc ", "\\abc#3"},
        {"$v", "v#1"},
        {"ds:top.sig", "ds:(sel top sig)"},
        {"a(3).b", "(sel (idx( a 3) b)"},
        {"a[3].b", "E: parsing expression \"a[3].b\"\n"},
        {"a[3][2]", "(idx[ (idx[ a 3) 2)"},
        {".top.sig", "(. (. top) sig)"},
        {"a(7 downto 4)", "(idx( a (range-1 7 4))"},
        {"a[3:0]", "(idx[ a (range0 3 0))"},
        {"a(1 to 2, 3)", "(idx( a (range1 1 2) 3)"},
        // Events, attributes and delays.
        {"@clk", "(@7 clk)"},
        {"@(posedge clk)", "(@8 clk)"},
        {"@(sideways clk)", "E: parsing expression \"@(sideways clk)\"\nUnrecognized keyword: unrecognized edge type\n"},
        {"clk'rising", "(@8 clk)"},
        {"clk'event", "(@7 clk)"},
        {"clk' odd", "E: parsing expression \"clk' odd\"\nUnrecognized keyword: unrecognized attribute\n"},
        {"clk'odd", "E: parsing expression \"clk'odd\"\nEXPECTING: "},
        {"s' delayed(5 ns)", "(delayed s t5000)"},
        {"s'delayed(5 ns)", "E: parsing expression \"s'delayed(5 ns)\"\n"},
        {"s' delayed(5 ns)'rising", "(@8 (delayed s t5000))"},
        // Concatenations and directives.
        {"&{2{a}, b}", "(& (rep2 a) b)"},
        {"&{a}", "(& a)"},
        {"a & b & c", "(& a b c)"},
        {"&{2{a, b}}", "(& (repl2 a b))"},
        {"&{0{a}}", "E: parsing expression \"&{0{a}}\"\nZero or negative concatenation repetition count. 0\n"},
        {"(concat_ascending) &{a, b}", "(casc (& a b))"},
        {"(concat_range (3 downto 0)) a", "(crange (range-1 3 0) a)"},
        {"(context /top/u1) sig", "(ctx /top/u1#4 sig)"},
        {"{a + 1}", "(+ a 1)"},
        // Comments need their newline.
        {"a // note\n+ 1", "(+ a 1)"},
        {"a // note", "E: parsing expression \"a // note\"\n"},
        {"", "E: parsing expression \"\"\n"},
    };
    // Expected texts fall into three groups: a bare syntax error matched by its start, a text
    // ending in "EXPECTING: " matched by its start, and everything else compared whole.
    for (auto &row : rows) {
        std::string got = parse(row.text);
        std::string want = row.want;
        // An expected text ending in a quote and a newline stops after the message's first line.
        // If the parser's message begins with it, only the form of the remaining detail is
        // checked, so the rows do not depend on the exact list of tokens.
        if (want.size() > 2 && want.compare(want.size() - 2, 2, "\"\n") == 0 && got.rfind(want, 0) == 0) {
            // A syntax error: the text of the code is empty, the detail
            // lists what the parser could take.
            std::string detail = got.substr(want.size());
            // The detail is either a token list or the fixed sentence. Any other detail, such as
            // "Unsupported radix", fails here, so a row expecting one must spell it out and be
            // compared whole.
            EXPECT_TRUE(detail.rfind("EXPECTING: ", 0) == 0 ||
                        detail == "parser is unable to recognize the expression\n") << row.text << ": " << got;
            continue;
        }
        // The suffix is 11 characters long, blank included. The row for "clk'odd" ends this way:
        // the start must match and the token list after it is left open.
        if (want.size() > 11 && want.compare(want.size() - 11, 11, "EXPECTING: ") == 0 && got.rfind(want, 0) == 0)
            continue;
        EXPECT_EQ(got, row.want) << row.text;
    }
}

TEST_F(ExprTest, SyntaxErrorsListWhatCouldFollow)
{
    // The text stops where an operand is due, so the list has to offer the tokens that can begin
    // one, such as a name or an opening parenthesis.
    std::string got = parse("a +");
    EXPECT_EQ(got.rfind("E: parsing expression \"a +\"\nEXPECTING: ", 0), 0u) << got;
    EXPECT_NE(got.find("IDENTIFIER"), std::string::npos) << got;
    EXPECT_NE(got.find("'('"), std::string::npos) << got;
    // Here a complete expression is followed by a stray name, so ending the text must be among the
    // choices listed.
    got = parse("a b");
    EXPECT_NE(got.find("[end of file]"), std::string::npos) << got;
}

TEST_F(ExprTest, TextsOfAnyLengthParse)
{
    // The sum groups to the left, so 900 additions build a tree about 900 levels deep, just under
    // the limit of 1000. Its value is 1 + 900 = 901.
    std::string text = "1";
    for (int i = 0; i < 900; i++)
        text += " + 1";
    EXPECT_EQ(value(text.c_str()), "901");
    // A tree deeper than the passes may recurse is refused with a message.
    std::string chain = "1";
    // 1100 additions pass the limit of 1000 levels, so the text must be refused with a message and
    // not exhaust the stack.
    for (int i = 0; i < 1100; i++)
        chain += " + 1";
    EXPECT_EQ(value(chain.c_str()).rfind("E: parsing expression \"1 + 1 + 1", 0), 0u);
    // The message is still stored after the failed call, so its second part can be checked
    // separately from the start that value returned.
    EXPECT_NE(std::string(wlfErrorMsg()).find("Internal error. expression nested more than 1000 levels"),
              std::string::npos);
    // The value text must come back with all 15000 digits, so neither the literal nor its
    // rendering may be cut.
    std::string bits(15000, '1');
    EXPECT_EQ(value(("\"" + bits + "\"").c_str()), bits);
    // Uses the parse alone, because evaluating a name that exists nowhere would end in an error
    // and hide whether the name survived whole.
    std::string name(20000, 'a');
    EXPECT_EQ(parse(name.c_str()), name);
    // Nesting deeper than the parser's stacks go is refused with a message.
    std::string deep = std::string(30000, '(') + "1" + std::string(30000, ')');
    EXPECT_EQ(value(deep.c_str()).rfind("E: parsing expression", 0), 0u);
    // 2000 parentheses pass although the tree limit is 1000, because parentheses leave no node in
    // the tree. Only the parser's own stacks bound them, and 30000 is beyond those.
    std::string nested = std::string(2000, '(') + "1" + std::string(2000, ')');
    EXPECT_EQ(value(nested.c_str()), "1");
}

TEST_F(ExprTest, ConstantFolding)
{
    // Some rules to keep: mod takes the sign of the divisor and rem that of the dividend, so -7
    // gives 2 and -1 against 3. A negative shift count reverses the direction. Rotation counts
    // wrap at the width, so rol 5 on four bits equals rol 1. Reals compare equal within a
    // tolerance, yet "<" is exact, so both rows with 1.0000000000001 give 1.
    struct {
        const char *text, *want;
    } rows[] = {
        {"7 / 0", "E: evaluating expression \"7 / 0\"\nDivide by zero. \n"},
        {"-7 mod 3", "2"},
        {"-7 rem 3", "-1"},
        {"7 mod -3", "-2"},
        {"7.0 mod 2.0", "E: evaluating expression \"7.0 mod 2.0\"\nmod or rem not valid for REAL arguments. \n"},
        {"7.0 / 2", "3.5"},
        {"10 ns * 3", "{30 ns}"},
        {"3 * 10 ns", "{30 ns}"},
        {"10 ns + 3", "E: evaluating expression \"10 ns + 3\"\nDisallowed operation for type TIME. \n"},
        {"10 ns / 0", "E: evaluating expression \"10 ns / 0\"\nDivide by zero. \n"},
        {"10 ns + 5 ns", "{15 ns}"},
        {"1 us / 10 ns", "{100 ps}"},
        {"'1' == 'H'", "1"},
        {"'1' === 'H'", "0"},
        {"'X' == '1'", "0"},
        {"'-' == '0'", "1"},
        {"'0' < '1'", "1"},
        {"(bit) 'L'", "L"},
        {"(integer) '1'", "1"},
        {"(boolean) 2", "1"},
        {"(real) 3", "3"},
        {"(integer) 2.7", "2"},
        // Beyond the integer range a conversion stops at its ends.
        {"(integer) 5.0e12", "2147483647"},
        {"(integer) -5.0e12", "-2147483648"},
        {"(integer) 360577 sec", "2147483647"},
        // Concatenations of constants: a vector folds, records of records
        // keep their operands.
        {"&{'1', \"0Z\", 2'b01}", "10Z01"},
        {"&{9 & 0 & 0}", "kind 6"},
        {"&{3, 2.5 & 1 ns}", "kind 6"},
        // A scope has no value: refused (and its tree freed).
        {"top", "E: evaluating expression \"top\"\nInternal error. missing type descriptor\n"},
        {"(unsigned) 5", "00000000000000000000000000000101"},
        {"(signed) -4'h1 + 4'h1", "00000"},
        {"4'b0110 sll -1", "0011"},
        {"4'b0110 srl 1", "0011"},
        {"4'b1001 sra 1", "1100"},
        {"4'b0110 sll 9", "0000"},
        {"4'b1000 rol 5", "0001"},
        {"4'b1000 rol 1", "0001"},
        {"4'b0001 ror 1", "1000"},
        {"^'b1", "1"},
        {"|\"X0\"", "X"},
        {"|\"X1\"", "1"},
        {"^\"1101\"", "1"},
        {"not \"01XZ\"", "10XX"},
        {"\"1100\" and \"1010\"", "1000"},
        {"\"1100\" xnor \"1010\"", "1001"},
        {"\"11\" or \"0001\"", "0011"},
        {"'1' and 'X'", "X"},
        {"'0' and 'X'", "0"},
        {"1 && 0", "0"},
        {"'1' && 'H'", "1"},
        {"5 && 'L'", "0"},
        {"'X' || '0'", "2"},
        {"'X' || 'H'", "1"},
        {"TRUE || FALSE", "1"},
        {"!TRUE", "0"},
        {"-2147483648 / -1", "-2147483648"},
        {"-2147483648 mod -1", "0"},
        {"-2147483648 rem -1", "0"},
        {"3 + 4 * 5", "23"},
        {"8'hFF == 255", "1"},
        {"8'hFF > 4'h1", "1"},
        {"\"0011\" == \"011\"", "0"},
        {"\"0011\" == \"0011\"", "1"},
        {"\"00-1\" == \"0011\"", "1"},
        {"\"0011\" + \"0001\"", "0100"},
        {"\"0011\" * \"0011\"", "00001001"},
        {"-8'h34 * -8'h37", "0000101100101100"},
        {"1.0 == 1.0000000000001", "1"},
        {"1.0 < 1.0000000000001", "1"},
        {"ascending", "1"},
        {"descending", "-1"},
        {"h", "H"},
        {"x", "X"},
        {"$v", "E: evaluating expression \"$v\"\nInternal error. unrecognized identifier type\n"},
        {"nosuch", "E: evaluating expression \"nosuch\"\nNo object found matching nosuch\n"},
    };
    // Results are compared as texts in the default radix, so a row checks the folded value, its
    // width and its formatting together.
    for (auto &row : rows)
        EXPECT_EQ(value(row.text), row.want) << row.text;
}

TEST_F(ExprTest, RotatingANullRangeGivesANullRange)
{
    std::string text = "4'b1000 rol 0";
    WlfExpr *e = wlfParseExpr(scope, text.data());
    ASSERT_NE(e, nullptr);
    // A zero-width operand: the rule must not divide by its width.
    WlfExprNode n{}, l{};
    l.rkind = RK_UNSIGNED;
    // The left operand's type has no elements. Reducing the count by the width would compute 3 %
    // 0, which is what the rule has to avoid.
    l.rtype = wlfTypeShare(wlfTypeNewLogicVector(0));
    l.w1 = (uint32_t)(uintptr_t)wlfiAlloc(1);
    WlfExprNode r{};
    r.kind = EX_CONSTANT;
    r.rkind = RK_INT;
    // The count is nonzero on purpose, so that the rule cannot return early just because there is
    // nothing to rotate by.
    r.w0 = 3;
    n.kind = EX_BINARY;
    n.code = OP_ROL;
    n.left = &l;
    n.right = &r;
    n.rkind = RK_UNSIGNED;
    n.rtype = l.rtype;
    n.w1 = (uint32_t)(uintptr_t)wlfiAlloc(1);
    l.kind = EX_CONSTANT;
    // The rule is called directly here and not through a whole evaluation, so the shared flag is
    // put into a known state first.
    wlfx.evaluating = 0;
    EXPECT_TRUE(wlfxEvalBinary(&n));
    // The nodes live on the stack and no tree is freed, so the two buffers made by hand are
    // released by hand.
    wlfiFree(ex_vec(&l));
    wlfiFree(ex_vec(&n));
    wlfDestroyExpr(&e, 1);
    // Destroying takes the address of the pointer and sets it to null, so the caller is not left
    // holding a dead expression.
    EXPECT_EQ(e, nullptr);
}

TEST_F(ExprTest, ParseRefusesNullArguments)
{
    // A null text is quoted as an empty one in the message, which then names the argument that was
    // missing.
    EXPECT_EQ(wlfParseExpr(scope, nullptr), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "parsing expression \"\"\nNull argument. expr_string\n");
    char text[] = "1";
    // A missing scope is refused with error number 15, the same number that a nested evaluation
    // gives.
    EXPECT_EQ(wlfParseExpr(nullptr, text), nullptr);
    EXPECT_EQ(wlfErrorNum(), 15);
    EXPECT_NE(std::string(wlfErrorMsg()).find("refScope"), std::string::npos);
    // Trailing white space is cut in place.
    char spaced[] = "  1 + 1  \t";
    WlfExpr *e = wlfParseExpr(scope, spaced);
    ASSERT_NE(e, nullptr);
    // Only the end of the caller's buffer is cut, so the leading blanks stay there. The
    // expression's own text has both ends trimmed.
    EXPECT_STREQ(spaced, "  1 + 1");
    EXPECT_STREQ(e->text, "1 + 1");
    EXPECT_EQ(e->kind, XR_CONSTANT);
    wlfDestroyExpr(&e, 1);
}

// ------------------------------------------------------------ value texts

struct Fmt {
    type_desc t{};
};

// Returns the descriptor by value, so a test can take the address of its own local. The copy is
// shallow: pointers inside it still lead to what the original refers to.
type_desc logic_vector(int n) { return *wlfTypeShare(wlfTypeNewLogicVector(n)); }

// Copies the formatter's text at once and frees nothing. A null result becomes "<null>", so a
// refusal can be compared like any other text.
std::string fmt(const type_desc *t, const void *buf, int radix, int limit = 0)
{
    char *s = wlfFormatValueBuffer(t, (const unsigned char *)buf, radix, limit);
    return s ? s : "<null>";
}

// The reverse of vec: each letter becomes its position in the nine-letter order, so "01ZX" gives
// 2, 3, 4, 1. The text may hold only those nine letters, because the position is computed from the
// pointer strchr returns.
std::vector<uint8_t> codes(const char *text)
{
    std::vector<uint8_t> v;
    for (const char *p = text; *p; p++)
        v.push_back((uint8_t)(strchr("UX01ZWLH-", *p) - "UX01ZWLH-"));
    return v;
}

TEST(ValueText, LogicVectorsInEveryRadix)
{
    // Radix 10 reads the bits as signed and 110 as unsigned, so 111111 is -1 and 63. A hex or
    // octal digit covering only Z prints Z, but a mix such as 00ZZ prints X. L and H count as 0
    // and 1, radix 100 gives characters, and an unknown radix such as 3 gives an empty text.
    struct {
        const char *bits;
        int radix;
        const char *want;
    } rows[] = {
        {"01ZX", 16, "X"},     {"0001", 16, "1"},      {"ZZZZ", 16, "Z"},       {"00ZZ", 16, "X"},
        {"111111", 8, "77"},   {"111111", 16, "3F"},   {"111111", 10, "-1"},    {"111111", 110, "63"},
        {"111111", 2, "111111"}, {"111111", 0, "111111"}, {"HHHH11", 10, "63"}, {"0101", 1, "0101"},
        {"01000001", 100, "A"}, {"00000001", 100, ""},  {"1010", 3, ""},         {"LH", 16, "1"},
    };
    for (auto &r : rows) {
        type_desc t = logic_vector((int)strlen(r.bits));
        std::vector<uint8_t> v = codes(r.bits);
        EXPECT_EQ(fmt(&t, v.data(), r.radix), r.want) << r.bits << " radix " << r.radix;
    }
    // One bit more than a 64-bit integer holds, so decimal output falls back to a marker instead
    // of a wrong number.
    type_desc wide = logic_vector(65);
    std::vector<uint8_t> ones(65, 3);
    EXPECT_EQ(fmt(&wide, ones.data(), 10), "(*****)");
    type_desc w64 = logic_vector(64);
    std::vector<uint8_t> v64(64, 2);
    // Element 0 is the most significant bit. Setting it alone gives the lowest signed 64-bit value
    // in radix 10 and two to the power 63 in radix 110.
    v64[0] = 3;
    EXPECT_EQ(fmt(&w64, v64.data(), 10), "-9223372036854775808");
    EXPECT_EQ(fmt(&w64, v64.data(), 110), "9223372036854775808");
}

TEST(ValueText, IntegersLimitsAndComposites)
{
    type_desc integer = *wlfTypeIntegerBuiltin();
    int32_t five = 5, big = 300, neg = -2;
    // The limit fixes the number of binary digits: 8 gives 00000101, 2 keeps the low digits 01,
    // and 0 means no limit and prints all 32.
    EXPECT_EQ(fmt(&integer, &five, 2, 8), "00000101");
    EXPECT_EQ(fmt(&integer, &five, 2, 2), "01");
    EXPECT_EQ(fmt(&integer, &five, 2, 0), "00000000000000000000000000000101");
    // A decimal number is not cut like the binary one, since 300 shown as "00" would mislead. Two
    // stars fill the width instead.
    EXPECT_EQ(fmt(&integer, &big, 10, 2), "**");
    // 300 is 256 + 32 + 12, hence 12C, and in octal 4 * 64 + 5 * 8 + 4, hence 454.
    EXPECT_EQ(fmt(&integer, &big, 16), "12C");
    EXPECT_EQ(fmt(&integer, &big, 8), "454");
    EXPECT_EQ(fmt(&integer, &neg, 110), "4294967294");
    EXPECT_EQ(fmt(&integer, &neg, 0), "-2");
    EXPECT_EQ(fmt(nullptr, &five, 0), "<null>");

    // The names carry their own quotes, as character literals do. An array of such an enumeration
    // prints as a string with the quotes dropped, so positions 0 and 1 read ab.
    static const char *const chars[] = {"'a'", "'b'", "'c'"};
    type_desc ch{};
    ch.kind = TD_ENUM;
    ch.size = 1;
    // The last valid position is 2, matching the three names. The formatter needs this bound to
    // recognise a position outside the table.
    ch.right.w.lo = 2;
    ch.high.w.lo = 2;
    ch.element = (void *)chars;
    // Bounds are inclusive: 1 to 2 makes two elements, 0 to 2 three, and 1 to 40000 enough to
    // overrun the text buffer.
    type_desc *made[3] = {wlfTypeNewArray(&ch, 1, 2), wlfTypeNewArray(wlfTypeIntegerBuiltin(), 0, 2),
                          wlfTypeNewArray(&ch, 1, 40000)};
    type_desc str = *made[0];
    uint8_t ab[2] = {0, 1};
    EXPECT_EQ(fmt(&str, ab, 0), "ab");
    type_desc ints = *made[1];
    int32_t v[3] = {1, 2, 3};
    EXPECT_EQ(fmt(&ints, v, 0), "{1 2 3}");
    // Position 7 lies past the last name, so the text shows the raw number and the name table is
    // not read there.
    uint8_t bad = 7;
    EXPECT_EQ(fmt(&ch, &bad, 0), "?(7)");

    type_desc time = *wlfTypeTimeBuiltin();
    // At this setting one unit is a nanosecond, so 1000 units read as 1 us. The setting is global,
    // so 3 is put back right after the check.
    time_set_resolution(6);
    int64_t thousand = 1000;
    EXPECT_EQ(fmt(&time, &thousand, 0), "{1 us}");
    time_set_resolution(3);
    type_desc real = *wlfTypeVerilogRealBuiltin();
    double d = 2.5;
    EXPECT_EQ(fmt(&real, &d, 0), "2.5");

    // Long texts stop at the buffer's mark.
    type_desc longstr = *made[2];
    std::vector<uint8_t> many(40000, 2);
    std::string s = fmt(&longstr, many.data(), 0);
    // The text is 30000 characters plus the three dots that show it was cut. The last five
    // characters are therefore two letters and the dots.
    EXPECT_EQ(s.size(), 30003u);
    EXPECT_EQ(s.substr(29998), "cc...");
    // The local descriptors are shallow copies of these types, so freeing has to wait until the
    // last of them has been formatted.
    for (type_desc *t : made)
        wlfTypeFree(t);
}

// ------------------------------------------------------ equality and edges

TEST(ValueCompare, NineValuedEqualityTable)
{
    // Rows the first value, columns the second, in the order U X 0 1 Z W L H -.
    const char *rows[9] = {"110000001", "11uuuuuu1", "0u1000101", "0u0100011", "0u0010001",
                           "0u0001001", "0u1000101", "0u0100011", "111111111"};
    // Checks all 81 pairs in both orders, so a rule that treated the two sides differently would
    // show.
    for (int a = 0; a < 9; a++)
        for (int b = 0; b < 9; b++) {
            char c = rows[a][b];
            // The answer has three values: 1 for equal, 0 for different and -1 for undecided.
            // Strength is ignored between known levels, so '1' against 'H' (row 3, column 7) is 1,
            // while X against '0' is -1 and '-' matches everything.
            EXPECT_EQ(wlfLogicEqual(a, b), c == '1' ? 1 : c == 'u' ? -1 : 0) << a << "," << b;
        }
    EXPECT_EQ(wlfLogicEqual(12, 1), 1);   // a code above 8 reads as X
}

TEST(ValueCompare, RegistersRealsAndEdges)
{
    // 1x01 against 1101 and 0x01 (bit 2 unknown).
    uint32_t a[2] = {0xD, 0x4}, b[2] = {0xD, 0}, c[2] = {0x5, 0x4};
    const unsigned char *pa = (const unsigned char *)a, *pb = (const unsigned char *)b;
    // A register is a word of value bits followed by a word of unknown bits. With bit 2 unknown on
    // one side the remaining bits agree, so the answer is undecided and not equal.
    EXPECT_EQ(wlfValueEqualReg(&pa, &pb, 4), -1);
    // The comparison receives the address of each pointer and may move it, so the pointer is set
    // back to the start before the next call.
    pa = (const unsigned char *)a;
    const unsigned char *pc = (const unsigned char *)c;
    // This is 0x00: the value bits are 0100 and bit 2 is unknown. Bits 0 and 3 are known on both
    // sides and differ from 1x01, and a known difference outweighs the unknown bit, so the answer
    // is 0.
    uint32_t c2[2] = {0x4, 0x4};
    pc = (const unsigned char *)c2;
    EXPECT_EQ(wlfValueEqualReg(&pa, &pc, 4), 0);
    EXPECT_TRUE(wlfRealsEqual(1.0, 1.0 + 1e-13));
    EXPECT_TRUE(wlfRealsEqual(0.0, 1e-13));
    // The tolerance holds near zero too, where a purely relative one would shrink to nothing:
    // 1e-13 still counts as equal and 1e-11 does not.
    EXPECT_FALSE(wlfRealsEqual(0.0, 1e-11));

    WlfValueDesc vd{};
    WlfValue v{};
    v.vd = &vd;
    uint8_t cur = 0, prev = 0;
    // The value points at cur, so the loop below only has to store a new code there for the next
    // edge to be judged.
    v.buf = &cur;
    v.size = 1;
    vd.type = (type_desc *)wlfTypeLogic();
    // The third column selects the falling test. The row from 1 to 1 still reports a rising edge,
    // so this function does not itself require a change; a caller must know that the value has
    // changed.
    struct {
        const char *prev, *cur;
        int falling, want;
    } edges[] = {
        {"0", "X", 0, 1}, {"X", "1", 0, 1}, {"X", "0", 0, 0}, {"1", "Z", 1, 1},
        {"L", "H", 0, 1}, {"1", "1", 0, 1}, {"Z", "X", 1, 0}, {"H", "W", 1, 1},
    };
    for (auto &e : edges) {
        prev = codes(e.prev)[0];
        cur = codes(e.cur)[0];
        EXPECT_EQ(wlfValueEdge(&v, &prev, e.falling), e.want) << e.prev << "->" << e.cur;
    }
    int64_t t5 = 5, t3 = 3;
    vd.type = (type_desc *)wlfTypeTimeBuiltin();
    v.buf = (unsigned char *)&t3;
    // Ordered types compare magnitudes: going from 5 to 3 is a falling edge and not a rising one.
    EXPECT_TRUE(wlfValueEdge(&v, (const unsigned char *)&t5, 1));
    EXPECT_FALSE(wlfValueEdge(&v, (const unsigned char *)&t5, 0));
    type_desc *rec = wlfTypeNewRecord(0);
    vd.type = rec;
    wlfiClearError();
    // A record has no edges. The call leaves an error message yet still returns true, so a caller
    // cannot detect this case from the result alone.
    EXPECT_TRUE(wlfValueEdge(&v, (const unsigned char *)&t5, 0));
    EXPECT_STREQ(wlfErrorMsg(), "Unsupported enumerated type for rising/falling edge.");
    wlfTypeFree(rec);
}

}  // namespace

namespace {

TEST(ValueCompare, XMatchingFlagsOfTheShell)
{
    wlf_hooks_reset();
    const type_desc *logic = wlfTypeLogic();
    uint8_t x = 1, one = 3;
    const unsigned char *a = &x, *b = &one;
    // Without the flag an X against '1' is a plain mismatch here, although the nine-valued
    // comparison of the same two codes calls it undecided.
    EXPECT_EQ(wlfValuesEqual(logic, &a, &b), 0);
    int on = 1;
    // The hook holds the address of a local variable, so the hooks have to be reset before this
    // test returns.
    wlf_hooks.stdlogic_x_matches_anything = &on;
    a = &x;
    b = &one;
    EXPECT_EQ(wlfValuesEqual(logic, &a, &b), 1);
    // A register 1x01 against 1101: equal in known bits, then a match.
    type_desc reg{};
    // The descriptor is filled in by hand: four bits need one value word and one word of unknown
    // bits, which makes 8 bytes.
    reg.kind = TD_REG;
    td_set_width(&reg, 4);
    reg.size = 8;
    uint32_t r1[2] = {0xD, 0x4}, r2[2] = {0xD, 0};
    a = (const unsigned char *)r1;
    b = (const unsigned char *)r2;
    // The flag set so far governs nine-valued logic only, so the register answer stays undecided
    // until the register flag is set too.
    EXPECT_EQ(wlfValuesEqual(&reg, &a, &b), -1);
    wlf_hooks.vlog_x_matches_anything = &on;
    a = (const unsigned char *)r1;
    b = (const unsigned char *)r2;
    EXPECT_EQ(wlfValuesEqual(&reg, &a, &b), 1);
    wlf_hooks_reset();
}

}  // namespace

namespace {

// Builds a signal with its own name and value descriptor but only a borrowed type, which must
// outlive the symbol. Without a parent the caller has to destroy the result; with one it belongs
// to the parent's tree.
WlfSymbol *value_symbol(WlfSymbol *parent, const char *name, const type_desc *t)
{
    WlfSymbol *s = ObjAlloc(classCompoundSignal);
    s->kind = kindSignal;
    s->name = (char *)wlfiAlloc(strlen(name) + 1);
    strcpy(s->name, name);
    s->vd = wlfValueDescAlloc();
    s->vd->type = (type_desc *)t;
    if (parent)
        ObjAppendChild(parent, s);
    return s;
}

TEST(ValueDescriptors, SpreadAndGather)
{
    // An array of two records of four std_logic fields: 8 archive numbers.
    type_desc *rec = wlfTypeNewRecord(4);
    td_member *m = (td_member *)wlfiAlloc(sizeof(td_member) * 4);
    static const char *const names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; i++)
        m[i] = {names[i], i, (type_desc *)wlfTypeLogic()};
    // The record type comes with a member table of its own, which is released before the test's
    // table takes its place.
    wlfiFree(rec->element);
    rec->element = m;
    // Four fields of one byte each. The array below takes 8 bytes for its two records, and these
    // sizes must agree with the member tables.
    rec->size = 4;
    static type_desc arr_type{};
    type_desc *arr = &arr_type;
    arr->kind = TD_ARRAY;
    arr->direction = 1;
    arr->size = 8;
    arr->right.w.lo = arr->high.w.lo = 1;
    arr->element = rec;
    WlfSymbol *top = value_symbol(nullptr, "arr", arr);
    for (int e = 0; e < 2; e++) {
        WlfSymbol *r = value_symbol(top, e ? "(1)" : "(0)", rec);
        for (int f = 0; f < 4; f++)
            value_symbol(r, names[f], wlfTypeLogic());
    }
    top->vd->archive_count = 8;
    top->vd->archives = (uint32_t *)wlfiAlloc(8 * sizeof(uint32_t));
    // Consecutive numbers make each leaf's share predictable: leaf k in depth-first order has to
    // receive 100 + k.
    for (uint32_t i = 0; i < 8; i++)
        top->vd->archives[i] = 100 + i;
    // Splits the parent's numbers among its children in order, down to the fields: record (0) gets
    // 100 to 103 and record (1) gets 104 to 107, so field c of the second is 104 + 2 = 106.
    ASSERT_TRUE(distributeValueDesc(top)) << wlfErrorMsg();
    WlfSymbol *r1 = top->first_child->next;
    EXPECT_EQ(r1->vd->archive_count, 4);
    EXPECT_EQ(r1->vd->archives[0], 104u);
    EXPECT_EQ(r1->first_child->next->next->vd->archives[0], 106u);   // (1).c

    // Gathered back into a descriptor without archive numbers.
    wlfiFree(top->vd->archives);
    top->vd->archives = nullptr;
    top->vd->archive_count = 0;
    // The parent has no file of its own, so the gathering has to take it from the children. Only
    // the address is compared later.
    WlfFile fake{};
    for (WlfSymbol *c = top->first_child; c; c = c->next)
        c->vd->file = &fake;
    ASSERT_TRUE(wlfValueDescGather(top, 0));
    ASSERT_EQ(top->vd->archive_count, 8);
    // Entry 5 is the second field of the second record, which shows that the children's numbers
    // were joined in order.
    EXPECT_EQ(top->vd->archives[5], 105u);
    EXPECT_EQ(top->vd->file, &fake);

    // Too few archive numbers is a corrupt log, reported, not the end.
    type_desc *pair = wlfTypeNewArray(wlfTypeLogic(), 0, 1);
    WlfSymbol *two = value_symbol(nullptr, "two", pair);
    value_symbol(two, "(0)", wlfTypeLogic());
    value_symbol(two, "(1)", wlfTypeLogic());
    // The pair has two leaves but only one number to hand out, so the split must fail and name the
    // symbol.
    two->vd->archive_count = 1;
    two->vd->archives = (uint32_t *)wlfiAlloc(sizeof(uint32_t));
    wlfiClearError();
    EXPECT_FALSE(distributeValueDesc(two));
    EXPECT_EQ(wlfErrorNum(), 3);
    EXPECT_STREQ(wlfErrorMsg(), "Internal error in distributeValueDesc for symbol two");
    // Symbols go before types, because their value descriptors still point at the types freed
    // below.
    wlfDestroySymbolId(top);
    wlfDestroySymbolId(two);
    wlfTypeFree(pair);
    rec->element = nullptr;   // the fields' table is the test's
    wlfiFree(m);
    wlfTypeFree(rec);
}

}  // namespace

namespace {

// A region of hand-made signals whose values the test sets.
struct Region {
    // Both contexts are heap objects, and top hangs under root. The destructor therefore destroys
    // only root, and signals added later go with it.
    WlfSymbol *root = ObjAlloc(classContext), *top = ObjAlloc(classContext);
    type_desc net1{};
    Region()
    {
        root->kind = kindRoot;
        top->kind = kindArchitecture;
        top->name = (char *)wlfiAlloc(4);
        strcpy(top->name, "top");
        ObjAppendChild(root, top);
        net1.kind = TD_NET;
        td_set_width(&net1, 1);
        net1.size = 1;
    }
    ~Region() { wlfDestroySymbolId(root); }
    void add(const char *name, const type_desc *t)
    {
        WlfSymbol *s = ObjAlloc(classScalarSignal);
        s->kind = kindSignal;
        s->name = (char *)wlfiAlloc(strlen(name) + 1);
        strcpy(s->name, name);
        s->vd = wlfValueDescAlloc();
        s->vd->type = (type_desc *)t;
        s->vd->archive_count = 1;
        ObjAppendChild(top, s);
    }
    // The text of the expression at time t with the bytes as the value of
    // every signal it reads.
    std::string eval(const char *text, const std::vector<uint8_t> &bytes, int64_t t = 0, int *pending = nullptr)
    {
        // Runs one expression from parse to text: parse, point each binding at a value, evaluate,
        // format the result, detach the values and destroy. A failure in parsing or evaluating
        // comes back as "E: " and the message.
        std::string copy = text;
        WlfExpr *e = wlfParseExpr(top, copy.data());
        if (!e)
            return std::string("E: ") + wlfErrorMsg();
        // The table holds eight bindings, so an expression passed here must not read more than
        // that.
        WlfExprBinding *b[8];
        int n = wlfExprBindings(e->root, b, 8);
        // Both vectors get their final size before addresses are taken from them, because growing
        // them later would move the values the bindings point at.
        std::vector<std::vector<uint8_t>> bufs((size_t)n, bytes);
        std::vector<WlfValue> values((size_t)n);
        for (int i = 0; i < n; i++) {
            // A binding without a symbol has no signal to supply a value for, so its pointer is
            // left alone.
            if (!b[i]->sym)
                continue;
            // Padding to 16 bytes adds zeros, which lets a row give only the leading bytes. It
            // must come before the buffer's address is stored, since resizing can move the data.
            bufs[(size_t)i].resize(16);
            values[(size_t)i] = WlfValue{b[i]->sym, b[i]->sym->vd, bufs[(size_t)i].data(), 16, 0, 0};
            b[i]->value = &values[(size_t)i];
        }
        // The first byte is a marker that reveals whether the evaluation wrote anything. It is
        // inspected only for constant expressions.
        uint8_t out[16] = {0xEE};
        WlfValueDesc vd{};
        vd.type = (type_desc *)e->rtype;
        WlfValue res{nullptr, &vd, out, 16, 7, 0};
        std::string r;
        // The 64-bit time is passed as a low and a high half of 32 bits each.
        if (wlfEvalExpr(e, (uint32_t)t, (int32_t)(t >> 32), 0, &res) != 0)
            r = std::string("E: ") + wlfErrorMsg();
        else if (e->kind == XR_CONSTANT)
            r = out[0] == 0xEE ? "untouched" : "written";
        else
            r = wlfFormatValueBuffer(e->rtype, out, 0, 0);
        if (pending)
            *pending = res.pending;
        // The values are locals of this function, so the bindings let go of them before the
        // expression is destroyed.
        for (int i = 0; i < n; i++)
            b[i]->value = nullptr;
        wlfDestroyExpr(&e, 1);
        return r;
    }
};

TEST(ExprEval, NetStrengthsNowAndConstants)
{
    time_set_resolution(6);
    Region r;
    r.add("n1", &r.net1);
    // The byte holds two three-bit strengths, in bits 5 to 7 and 2 to 4, over a two-bit level.
    // Strengths 5 and 5 with level 1 give 181 and read as H, 6 and 6 read as 1, and the unequal
    // pair 6 and 2 reads as X.
    struct {
        uint8_t strength;
        const char *want;
    } nets[] = {
        {(5 << 5) | (5 << 2) | 1, "H"}, {(6 << 5) | (6 << 2) | 1, "1"}, {(5 << 5) | (3 << 2) | 3, "W"},
        {(7 << 5) | (7 << 2) | 0, "0"}, {(6 << 5) | (2 << 2) | 1, "X"}, {2, "Z"},
    };
    for (auto &n : nets)
        EXPECT_EQ(r.eval("(std_logic) n1", {n.strength}), n.want) << (int)n.strength;
    // Starts at -1 so that a 0 afterwards proves the field was really set.
    int pending = -1;
    EXPECT_EQ(r.eval("now", {}, 20, &pending), "{20 ns}");
    EXPECT_EQ(pending, 0);
    // A constant record is not evaluated: the result is left as it was.
    EXPECT_EQ(r.eval("3 + 4", {}, 0, &pending), "untouched");
    EXPECT_EQ(pending, 0);
    // The resolution outlives the test, and later ones count on 3. The checks above are all
    // EXPECT, which do not leave the function, so this line is reached even after a failure.
    time_set_resolution(3);
}

TEST(ExprEval, AnEvaluationInsideAnotherIsRefused)
{
    Region r;
    r.add("n", wlfTypeIntegerBuiltin());
    // The four bytes are the integer 41 with its lowest byte first.
    EXPECT_EQ(r.eval("n + 1", {41, 0, 0, 0}), "42");
    // Raising the flag by hand stands for an evaluation already in progress. Parsing still
    // succeeds, and the refusal comes from the evaluation step.
    wlfx.evaluating = 1;
    EXPECT_EQ(r.eval("n + 1", {41, 0, 0, 0}), "E: wlfEvalExpr: an evaluation is already running");
    EXPECT_EQ(wlfErrorNum(), 15);
    // The flag is global, so leaving it set would make the evaluations below fail with the same
    // refusal.
    wlfx.evaluating = 0;
    // Integer division by zero read from a signal reports, and INT_MIN / -1 wraps.
    EXPECT_EQ(r.eval("100 / n", {0, 0, 0, 0}), "E: evaluating expression \"100 / n\"\nDivide by zero. \n");
    // These bytes are the lowest 32-bit integer. Its true quotient by -1 does not fit, so the
    // result wraps to the same value, and the remainder is 0.
    EXPECT_EQ(r.eval("n / -1", {0, 0, 0, 0x80}), "-2147483648");
    EXPECT_EQ(r.eval("n mod -1", {0, 0, 0, 0x80}), "0");
}

}  // namespace

namespace {

TEST(ExprEval, EdgesAndChangesAtAnInstant)
{
    Region r;
    r.add("clk", wlfTypeLogic());
    struct {
        const char *text;
        const char *want;   // the result after each change: 0, then 1, then 0 again
    } rows[] = {{"@(posedge clk)", "010"}, {"@clk", "111"}, {"clk'falling", "001"}, {"@(negedge clk) && clk == '0'", "001"}};
    for (auto &row : rows) {
        std::string copy = row.text;
        WlfExpr *e = wlfParseExpr(r.top, copy.data());
        ASSERT_NE(e, nullptr) << wlfErrorMsg();
        EXPECT_EQ(e->kind, XR_EVENT) << row.text;
        WlfExprBinding *b[2];
        ASSERT_EQ(wlfExprBindings(e->root, b, 2) >= 1, true);
        uint8_t value = 0;
        // One value serves all the bindings, since each expression reads only clk, the last one in
        // two places.
        WlfValue v{b[0]->sym, b[0]->sym->vd, &value, 1, 0, 0};
        for (int i = 0; i < wlfExprBindings(e->root, b, 2); i++)
            b[i]->value = &v;
        std::string got;
        const uint8_t seq[3] = {2, 3, 2};   // '0', '1', '0'
        for (int step = 0; step < 3; step++) {
            // The bindings already point at this byte, so storing the next code changes the signal
            // for all of them.
            value = seq[step];
            for (int i = 0; i < wlfExprBindings(e->root, b, 2); i++) {
                // Marks the signal as changed at exactly the instant evaluated below, which is
                // what makes an event true. That is why "@clk" gives 1 at each step, even the
                // first, where the edge expressions give 0.
                b[i]->change_time = 10 * (step + 1);
                b[i]->flags |= BF_CHANGED;
            }
            // An evaluation that wrote nothing would leave -1, and that would show up in the
            // collected digits.
            int32_t out = -1;
            WlfValueDesc vd{};
            vd.type = (type_desc *)wlfTypeIntegerBuiltin();
            WlfValue res{nullptr, &vd, (unsigned char *)&out, 4, 0, 0};
            ASSERT_EQ(wlfEvalExpr(e, (uint32_t)(10 * (step + 1)), 0, 0, &res), 0) << wlfErrorMsg();
            got += std::to_string(out);
        }
        EXPECT_EQ(got, row.want) << row.text;
        // The value is local to this pass of the loop, so it is detached before the expression
        // goes away.
        for (int i = 0; i < wlfExprBindings(e->root, b, 2); i++)
            b[i]->value = nullptr;
        wlfDestroyExpr(&e, 1);
    }
    // A rising edge of a vector is refused.
    r.add("bus", wlfTypeShare(wlfTypeNewLogicVector(4)));
    std::string text = "bus'rising";
    // The refusal comes while parsing, before any value exists, because the signal's type alone
    // decides it. The message still begins with "evaluating expression".
    EXPECT_EQ(wlfParseExpr(r.top, text.data()), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "evaluating expression \"bus'rising\"\nRising or Falling event on non-scalar signal. "
                                "in rising or falling event expression\n");
}

}  // namespace
