// Waveform expressions: the parse entry, node construction for the
// grammar, the literal conversion, the error texts, the expression record,
// and copying and freeing trees.
#include "tkgui/wlf/wlfExpr.h"
#include "tkgui/wlf/wlfVirtual.h"

#include "shared/text/radix.h"
#include "shared/text/time_values.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

// Turns the text of a waveform expression into a checked WlfExpr record. wlfParseExpr trims and
// substitutes the text, wlfiParseTree runs the generated parser, the parser's rules call the wlfx
// constructors to build the tree, and wlfExprMakeRecord wraps the checked root. The steps share
// wlfx, whose error count is the stop signal: once it is above zero, the grammar's node
// constructors release their operands and return null. A second parse overwrites that state, so
// parses cannot overlap. Trees own their nodes, texts and vector buffers, and wlfFreeExprTree and
// wlfCopyExpr must agree on which pointers a node kind owns.
WlfExprState wlfx;
// The landing point is set in wlfiParseTree, so a jump to it is valid just while that function is
// still running.
jmp_buf wlfxScanFailure;
// Name lookup goes through this pointer so that it can be replaced at run time; the default
// searches the virtual type list.
const type_desc *(*wlfLookupVirtualType)(const char *name) = wlfLookupVirtualTypeList;

// Returns nonzero on failure. The tree does not come back through the result but through
// parsed_root, which wlfxRoot sets.
int wlfexprparse();
void wlfxScanBegin(const char *text, size_t n);
void wlfxScanEnd();

// ------------------------------------------------------------ error texts

static const char *const ERROR_TEXTS[54] = {
    "",
    "Expression header is null or corrupted.",
    "Null argument.",
    "",
    "Unrecognized time unit in expression.",
    "Bad timeunit; should be one of: fs ps ns us ms sec min hr.",
    "Time value must be static.",
    "Error in converting string to time value.",
    "Illegal stdlogic or mirax bit-string character.",
    "Internal error.",
    "Illegal stdlogic or mirax binary character.",
    "Illegal stdlogic or mirax hex character.",
    "Illegal stdlogic or mirax octal character.",
    "Unsupported radix.",
    "Expecting a signal name.",
    "Delay must be numeric.",
    "Slice must be one-dimensional.",
    "Slice range must resolve to static integers.",
    "Reversed or Null slice range:",
    "Illegal type.",
    "Too many index dimensions.",
    "mod or rem not valid for REAL arguments.",
    "Unsupported combination of types.",
    "Shift operands must be array and integer.",
    "Bitwise operands must be both scalar or both array.",
    "Invalid operator.",
    "Invalid operand types.",
    "No object found matching",
    "Object type not supported: record, access, memory or file.",
    "Illegal stdlogic character:",
    "Illegal decimal character.",
    "Divide by zero.",
    "Disallowed operation for type TIME.",
    "Unsupported operation.",
    "Unrecognized type conversion:",
    "No Tcl object found matching:",
    "Slice range uses non-integer.",
    "Index is not static.",
    "Index is non-integer.",
    "",
    "",
    "Cannot take a subrange or index of non-array object:",
    "Unrecognized keyword:",
    "Zero or negative concatenation repetition count.",
    "Unsupported object in concatenation.",
    "Invalid region for context directive:",
    "",
    "",
    "Rising or Falling event on non-scalar signal.",
    "Name is too long:",
    "Error in slice direction:",
    "No record field name found matching",
    "Bad selected name left argument",
    "Bad selected name right argument",
};

// A code outside 0 to 53 gives an empty string, never null, so the result can go straight to a %s.
const char *wlfExprErrorText(int code)
{
    return code >= 0 && code <= 53 ? ERROR_TEXTS[code] : "";
}

// Code 3 means that the detail is the whole message, so the table text and the blank after it are
// dropped. Code 5 with detail "foo" prints the time unit text, a blank and then "foo".
void wlfExprReportError(int code, const char *detail)
{
    const char *text = code == 3 ? "" : wlfExprErrorText(code);
    wlfiError(15, "parsing expression \"%s\"\n%s%s%s\n", wlfx.text ? wlfx.text : "", text,
              code == 3 ? "" : " ", detail ? detail : "");
    // This count is what building() tests: from here on the constructors free their operands
    // instead of adding nodes.
    wlfx.errors++;
}

void wlfExprEvalError(int code, const char *detail)
{
    wlfiError(15, "evaluating expression \"%s\"\n%s %s\n", wlfx.text ? wlfx.text : "",
              wlfExprErrorText(code), detail ? detail : "");
    // Shares the counter with the parse errors, so a failure while checking or evaluating also
    // makes wlfParseExpr give up the tree.
    wlfx.errors++;
}

void wlfxSyntaxError(const char *detail) { wlfExprReportError(3, detail); }

// ---------------------------------------------------------- construction

static char *dup(const char *s)
{
    if (!s)
        return nullptr;
    size_t n = strlen(s);
    // Allocated with wlfiAlloc because the trees release their texts with wlfiFree. The strings
    // handed in by the grammar are released with free(), and the two must not be mixed.
    char *p = (char *)wlfiAlloc(n + 1);
    memcpy(p, s, n + 1);
    return p;
}

// Sets just the kind and the leaf depth of 1. The callers leave other fields untouched, and the
// freeing code follows left, right and text, so those are relied on to be zero.
WlfExprNode *wlfxNode(int kind)
{
    WlfExprNode *n = (WlfExprNode *)wlfiAlloc(sizeof(WlfExprNode));
    n->kind = kind;
    n->depth = 1;
    wlfx.last = n;
    return n;
}

// The passes recurse over the tree: a tree deeper than this is refused
// when it is built, so no text can exhaust the stack.
constexpr int MAX_DEPTH = 1000;

// A missing operand counts as 0, which lets a unary node take its depth from its right side alone.
static int depth_of(const void *p) { return p ? ((const WlfExprNode *)p)->depth : 0; }
// The depth of a list is that of its deepest member, not the sum: members of depth 1, 4 and 2 give
// 4.
static int depth_of_items(const void *list)
{
    int d = 0;
    for (const WlfExprItem *it = (const WlfExprItem *)list; it; it = it->next)
        d = depth_of(it->node) > d ? depth_of(it->node) : d;
    return d;
}

// Sets the node's depth from its operands; false (reported) when too deep.
static bool set_depth(WlfExprNode *n, int below)
{
    // Operands of depth 3 and 5 arrive here as 5 and give the node depth 6.
    n->depth = below + 1;
    if (n->depth <= MAX_DEPTH)
        return true;
    char detail[64];
    snprintf(detail, sizeof detail, "expression nested more than %d levels", MAX_DEPTH);
    // The node is still handed back to the constructor's caller. The error count stops further
    // building, so the tree ends at most one level over the limit and is freed by wlfiParseTree.
    wlfExprReportError(9, detail);
    return false;
}

// False from the first reported error on. wlfiParseTree does not reset the count, so its caller
// must have set it to zero or nothing gets built.
static bool building() { return wlfx.errors == 0; }

// Takes over text and frees it on both paths.
WlfExprNode *wlfxName(char *text, int form)
{
    if (!building()) {
        free(text);
        return nullptr;
    }
    WlfExprNode *n = wlfxNode(EX_NAME);
    std::string t = text;
    free(text);
    // An escaped name starts with a backslash and ends at white space, which the token may carry
    // along. The blanks are cut so that the name compares equal to the stored one; the size test
    // keeps a lone backslash from vanishing.
    if (!t.empty() && t[0] == '\\')
        while (t.size() > 1 && (t.back() == ' ' || t.back() == '\t'))
            t.pop_back();
    n->text = dup(t.c_str());
    n->code = form;
    return n;
}

// Takes over both arguments. With a null name it returns null without a message; wlfiParseTree
// reports a general one if no other error was counted by then.
WlfExprNode *wlfxDataset(char *ds, WlfExprNode *name)
{
    if (!building() || !name) {
        free(ds);
        wlfFreeExprTree(name, 1);
        return nullptr;
    }
    WlfExprNode *n = wlfxNode(EX_DSNAME);
    n->text = dup(ds);
    free(ds);
    n->right = name;
    set_depth(n, depth_of(name));
    return n;
}

// The common constructor for two operands, which it takes over whether or not it succeeds. For the
// two index kinds r is an item list, for the others a node, so kind must be right or the wrong
// free function runs.
WlfExprNode *wlfxPair(int kind, void *l, void *r)
{
    if (!building()) {
        // The operands are released by their own rules' values.
        if (kind == EX_INDEX_PAREN || kind == EX_INDEX_BRACKET)
            wlfFreeExprItems((WlfExprItem *)r, 1);
        else
            wlfFreeExprTree((WlfExprNode *)r, 1);
        wlfFreeExprTree((WlfExprNode *)l, 1);
        return nullptr;
    }
    WlfExprNode *n = wlfxNode(kind);
    n->left = l;
    n->right = r;
    bool list = kind == EX_INDEX_PAREN || kind == EX_INDEX_BRACKET;
    // The deeper side decides: a left operand of depth 2 and an index list whose deepest item is 4
    // give a node of depth 5.
    int below = depth_of(l);
    int rd = list ? depth_of_items(r) : depth_of(r);
    set_depth(n, rd > below ? rd : below);
    return n;
}

// The operands belong to wlfxPair from here on; a null result means they are already freed.
WlfExprNode *wlfxBinary(int code, WlfExprNode *l, WlfExprNode *r)
{
    WlfExprNode *n = wlfxPair(EX_BINARY, l, r);
    if (n)
        n->code = code;
    return n;
}

WlfExprNode *wlfxUnary(int code, WlfExprNode *operand)
{
    WlfExprNode *n = wlfxPair(EX_UNARY, nullptr, operand);
    if (n)
        n->code = code;
    return n;
}

WlfExprNode *wlfxRange(WlfExprNode *l, WlfExprNode *r, int dir)
{
    if (building() && (!l || !r)) {
        // Reporting first is enough to refuse the range: wlfxPair then sees the error, frees the
        // bound that does exist and returns null.
        wlfExprReportError(17, "");
    }
    WlfExprNode *n = wlfxPair(EX_RANGE, l, r);
    if (n)
        n->code = dir;
    return n;
}

// Returns the new item, not the head of the list, so a caller that appends must keep the head
// itself. It does not test building(); the list is released later by the constructor that receives
// it.
WlfExprItem *wlfxItem(WlfExprNode *node, WlfExprItem *after)
{
    WlfExprItem *it = (WlfExprItem *)wlfiAlloc(sizeof(WlfExprItem));
    it->node = node;
    if (after) {
        // after may be any item of the list, since the walk goes on to the tail before linking.
        while (after->next)
            after = after->next;
        after->next = it;
    }
    return it;
}

// Builds an edge test on name. The codes are 7 for either direction, 8 for rising and 9 for
// falling; attribute selects which spelling is accepted, as in 'rising against posedge. A null
// edge leaves 7.
WlfExprNode *wlfxEvent(char *edge, WlfExprNode *name, int attribute)
{
    int code = 7;
    if (building() && edge) {
        if (attribute) {
            if (!strcasecmp(edge, "event"))
                code = 7;
            else if (!strcasecmp(edge, "rising"))
                code = 8;
            else if (!strcasecmp(edge, "falling"))
                code = 9;
            else
                wlfExprReportError(42, "unrecognized attribute");
        } else {
            if (!strcasecmp(edge, "posedge"))
                code = 8;
            else if (!strcasecmp(edge, "negedge"))
                code = 9;
            else if (!strcasecmp(edge, "anyedge") || !strcasecmp(edge, "bothedge"))
                code = 7;
            else
                wlfExprReportError(42, "unrecognized edge type");
        }
    }
    // An unrecognized edge has been reported by now, so the wlfxPair call below frees name and
    // returns null.
    free(edge);
    WlfExprNode *n = wlfxPair(EX_EVENT, nullptr, name);
    if (n) {
        n->code = code;
        n->rkind = RK_BOOL;
        n->rtype = wlfTypeIntegerBuiltin();
        n->flags = EXF_DYNAMIC;
    }
    return n;
}

WlfExprNode *wlfxDelayed(WlfExprNode *name, char *attr, WlfExprNode *lit, char *attr2)
{
    if (building() && strcasecmp(attr, "delayed") != 0)
        wlfExprReportError(42, "unrecognized attribute");
    free(attr);
    WlfExprNode *n = wlfxPair(EX_DELAYED, name, lit);
    if (n)
        n->flags = EXF_DYNAMIC;
    // A second attribute applies to the delayed signal, so the event node goes on top of the delay
    // node. If n is null the call is still needed, because it frees attr2.
    if (attr2)
        return wlfxEvent(attr2, n, 1);
    return n;
}

WlfExprNode *wlfxConvert(char *type_name, WlfExprNode *operand)
{
    const type_desc *et = nullptr;
    int target = building() ? wlfxConversionTarget(type_name, &et) : 0;
    // Must come before the free, since the message quotes type_name.
    if (building() && target < 0)
        wlfExprReportError(34, type_name);
    free(type_name);
    WlfExprNode *n = wlfxPair(EX_CONVERT, nullptr, operand);
    if (n) {
        n->code = target;
        n->rtype = et;
    }
    return n;
}

// Takes over the list. The items hang on the right side, which is where right_is_list tells the
// free and copy code to expect them.
WlfExprNode *wlfxConcat(WlfExprItem *items)
{
    if (!building()) {
        wlfFreeExprItems(items, 1);
        return nullptr;
    }
    WlfExprNode *n = wlfxNode(EX_CONCAT);
    n->right = items;
    set_depth(n, depth_of_items(items));
    return n;
}

// Flattens a chain: with a & b & c the first call makes a node with items a and b, and the second
// adds c to that same node. Long concatenations therefore grow in width and do not use up the
// depth limit.
WlfExprNode *wlfxConcatAppend(WlfExprNode *l, WlfExprNode *r)
{
    if (!building()) {
        wlfFreeExprTree(l, 1);
        wlfFreeExprTree(r, 1);
        return nullptr;
    }
    if (l && l->kind == EX_CONCAT) {
        wlfxItem(r, (WlfExprItem *)l->right);
        if (!l->right)
            l->right = wlfxItem(r, nullptr);
        // The depth is raised only when the new item is the deepest: a node of depth 2 that
        // receives an item of depth 3 becomes 4, while an item of depth 1 changes nothing.
        if (depth_of(r) + 1 > l->depth)
            set_depth(l, depth_of(r));
        // No node was made on this path, so last is set by hand to the node that now stands for
        // the expression.
        wlfx.last = l;
        return l;
    }
    WlfExprItem *items = wlfxItem(l, nullptr);
    wlfxItem(r, items);
    return wlfxConcat(items);
}

// list tells whether what is an item list or a single node, and so picks both the node kind and
// the matching free function. A count of zero or below is reported with its value, and what is
// released.
WlfExprNode *wlfxRepeat(char *count, void *what, int list)
{
    long c = strtol(count, nullptr, 10);
    if (building() && c <= 0) {
        char text[32];
        snprintf(text, sizeof text, "%d", (int)c);
        wlfExprReportError(43, text);
    }
    free(count);
    if (!building()) {
        if (list)
            wlfFreeExprItems((WlfExprItem *)what, 1);
        else
            wlfFreeExprTree((WlfExprNode *)what, 1);
        return nullptr;
    }
    WlfExprNode *n = wlfxNode(list ? EX_REPEAT_LIST : EX_REPEAT_ONE);
    n->code = (int)c;
    n->right = what;
    set_depth(n, list ? depth_of_items(what) : depth_of(what));
    return n;
}

static WlfExprNode *constant(int rk, const type_desc *type)
{
    WlfExprNode *n = wlfxNode(EX_CONSTANT);
    n->rkind = rk;
    n->rtype = type;
    return n;
}

WlfExprNode *wlfxInteger(char *text)
{
    // The sign is taken off first and the digits are cut to 32 bits, so 4294967295 becomes -1. The
    // negation runs in unsigned arithmetic because negating -2147483648 as a signed value would
    // overflow.
    int32_t v = (int32_t)(uint32_t)strtoull(text[0] == '-' ? text + 1 : text, nullptr, 10);
    if (text[0] == '-')
        v = (int32_t)(0u - (uint32_t)v);
    free(text);
    if (!building())
        return nullptr;
    WlfExprNode *n = wlfxNode(EX_INTEGER);
    n->rkind = RK_INT;
    n->rtype = wlfTypeIntegerBuiltin();
    n->w0 = (uint32_t)v;
    return n;
}

WlfExprNode *wlfxReal(char *text)
{
    double d = strtod(text, nullptr);
    free(text);
    if (!building())
        return nullptr;
    WlfExprNode *n = constant(RK_REAL, wlfTypeVerilogRealBuiltin());
    ex_set_real(n, d);
    return n;
}

WlfExprNode *wlfxBool(int value)
{
    if (!building())
        return nullptr;
    WlfExprNode *n = constant(RK_BOOL, wlfTypeIntegerBuiltin());
    n->w0 = (uint32_t)value;
    return n;
}

// Maps a character to the code stored per vector element, so "01XZ" becomes 2, 3, 1, 4. Anything
// unlisted gives 0, the same as 'U'; wlfxDigits therefore validates its digits before they get
// here.
static int logic_code(char c)
{
    switch (c) {
    case 'U': return 0;
    case 'X': case 'x': return 1;
    case '0': return 2;
    case '1': return 3;
    case 'Z': case 'z': return 4;
    case 'W': return 5;
    case 'L': return 6;
    case 'H': return 7;
    case '-': return 8;
    default: return 0;
    }
}

WlfExprNode *wlfxLogicChar(char c)
{
    if (!building())
        return nullptr;
    WlfExprNode *n = constant(RK_LOGIC, wlfTypeLogic());
    // A scalar logic value lives in w1, while integers and booleans use w0.
    n->w1 = (uint32_t)logic_code(c);
    return n;
}

WlfExprNode *wlfxTime(char *number, char *unit)
{
    static const char *const UNITS[] = {"fs", "ps", "ns", "us", "ms", "sec", "min", "hr"};
    // Both strings are copied before anything can fail, so the early returns below have nothing
    // left to free.
    std::string u = unit;
    std::string num = number;
    free(number);
    free(unit);
    if (!building())
        return nullptr;
    bool known = false;
    for (const char *k : UNITS)
        if (!strcasecmp(u.c_str(), k))
            known = true;
    // The unit is checked apart from the number so that a bad unit gets the message listing the
    // valid ones, and not the general conversion error.
    if (!known) {
        wlfExprReportError(5, u.c_str());
        return nullptr;
    }
    for (char &ch : u)
        ch = (char)tolower((unsigned char)ch);
    // The literal's own digits and unit: no rounding through a printed form.
    std::string text = num + " " + u;
    tvrTime64T t{};
    if (!time_parse(text.c_str(), &t)) {
        wlfExprReportError(7, text.c_str());
        return nullptr;
    }
    WlfExprNode *n = constant(RK_TIME, wlfTypeTimeBuiltin());
    // The 64-bit time is split over the two words, low half in w0 and high half in w1.
    n->w0 = t.lo;
    n->w1 = (uint32_t)t.hi;
    return n;
}

// ------------------------------------------------ literals that carry digits

static void append_bits(std::string *out, unsigned value, int bits)
{
    // Most significant bit first: value 5 with 3 bits appends "101".
    for (int i = bits - 1; i >= 0; i--)
        out->push_back((value >> i) & 1 ? '1' : '0');
}

// Element characters of the normalised digits in the radix; 0 on an error
// already reported.
static int digits_to_elements(const std::string &digits, int radix, std::string *out)
{
    static const char *const META = "-HLUWXZ";
    // Decimal has no fixed number of bits per digit, so the value is computed and expanded again
    // as hex: "10" becomes "a" and then "1010". The sum is unsigned 32-bit and wraps for larger
    // numbers.
    if (radix == 10) {
        uint32_t v = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') {
                wlfExprReportError(30, digits.c_str());
                return 0;
            }
            v = v * 10 + (uint32_t)(c - '0');
        }
        char hex[16];
        snprintf(hex, sizeof hex, "%x", v);
        return digits_to_elements(hex, 16, out);
    }
    for (char c : digits) {
        if (radix == 2) {
            // strchr also matches the terminating zero, so c itself must be tested to keep a zero
            // byte from passing as a digit.
            if (strchr("-01HLUWXZ", c) && c)
                out->push_back(c);
            else {
                wlfExprReportError(10, digits.c_str());
                return 0;
            }
        } else if (radix == 8) {
            if (c >= '0' && c <= '7')
                append_bits(out, (unsigned)(c - '0'), 3);
            else if (c && strchr(META, c))
                out->append(3, c);
            else {
                wlfExprReportError(12, digits.c_str());
                return 0;
            }
        } else {
            if (c >= '0' && c <= '9')
                append_bits(out, (unsigned)(c - '0'), 4);
            else if (c >= 'a' && c <= 'f')
                append_bits(out, (unsigned)(c - 'a' + 10), 4);
            else if (c && strchr(META, c))
                out->append(4, c);
            else {
                wlfExprReportError(11, digits.c_str());
                return 0;
            }
        }
    }
    return 1;
}

// Two's complement on the element string: invert, then add one from the right. "0101" inverts to
// "1010" and becomes "1011". Weak L and H invert to each other, but those the carry touches turn
// into plain 0 or 1.
static void negate_elements(std::string *e)
{
    for (char &c : *e)
        c = c == '0' ? '1' : c == '1' ? '0' : c == 'L' ? 'H' : c == 'H' ? 'L' : c;
    for (size_t i = e->size(); i-- > 0;) {
        char &c = (*e)[i];
        if (c == '1' || c == 'H') {
            c = '0';
            continue;
        }
        if (c == '0' || c == 'L')
            c = '1';
        // The carry ends at the first 0 or L, and also at an element that is neither 0 nor 1: "0X"
        // becomes "1X".
        break;
    }
}

// Converts the three literal forms. Token 1 is a plain string of logic characters, token 2 is
// base#digits#, and the rest is the Verilog form size'letter digits. They meet in one path:
// normalise the digits, expand them to one character per element, fit the size, negate, and store
// the codes.
WlfExprNode *wlfxDigits(char *raw, int token)
{
    std::string lit = raw;
    free(raw);
    if (!building())
        return nullptr;
    if (token == 1) {
        // Wildcard characters make the string a match pattern, kept as text. This is tested before
        // the length, so a lone "*" is a pattern and not a logic character.
        if (lit.find_first_of("*?[]^") != std::string::npos) {
            WlfExprNode *n = wlfxNode(EX_PATTERN);
            n->text = dup(lit.c_str());
            n->rkind = RK_PATTERN;
            // w0 points at the node's own text and is no second allocation; owns_vector excludes
            // patterns, and wlfCopyExpr has to redirect this pointer.
            n->w0 = (uint32_t)(uintptr_t)n->text;
            return n;
        }
        if (lit.size() == 1)
            return wlfxLogicChar(lit[0]);
    }
    // A size of -1 means none was written, as in 'hF, and the elements are then neither padded nor
    // cut.
    int radix = 2, size = -1;
    bool negative = false;
    std::string digits;
    if (token == 1) {
        digits = lit;
    } else if (token == 2) {
        size_t p = 0;
        if (lit[0] == '-') {
            negative = true;
            p = 1;
        }
        size_t hash = lit.find('#', p);
        int base = atoi(lit.substr(p, hash - p).c_str());
        digits = lit.substr(hash + 1);
        if (!digits.empty() && digits.back() == '#')
            digits.pop_back();
        if (radix_check(base) < 0 || base == 0) {
            wlfExprReportError(13, lit.c_str());
            // Just lets the rest of the function run on; the error is counted, so no node is made
            // after the digit loop.
            base = 16;
        }
        radix = base;
    } else {
        size_t p = 0;
        if (lit[0] == '-') {
            negative = true;
            p = 1;
        }
        size_t q = lit.find('\'', p);
        if (q == std::string::npos || q + 1 >= lit.size()) {
            char text[600];
            snprintf(text, sizeof text, "malformed Verilog-style literal %.500s", lit.c_str());
            wlfExprReportError(13, text);
            return nullptr;
        }
        if (q > p) {
            // A size past any vector the logs hold is refused, not allocated.
            long long n = strtoll(lit.substr(p, q - p).c_str(), nullptr, 10);
            if (n > (1 << 20)) {
                wlfExprReportError(9, "size of a literal");
                return nullptr;
            }
            size = (int)n;
        }
        char letter = (char)tolower((unsigned char)lit[q + 1]);
        radix = letter == 'b' ? 2 : letter == 'd' ? 10 : letter == 'h' ? 16 : letter == 'o' ? 8 : 0;
        if (!radix) {
            wlfExprReportError(13, lit.c_str());
            return nullptr;
        }
        digits = lit.substr(q + 2);
    }
    // Normalise the digit characters.
    std::string norm;
    // Brings the digits to one spelling: A to F become lower case, the logic letters upper case,
    // and underscores and quotes are dropped. "F_x" becomes "fX", which lets the expansion tell
    // digits from logic letters by case. Each bad character is reported with the text from it
    // onward.
    for (size_t i = 0; i < digits.size(); i++) {
        char c = digits[i];
        if (c == '_' || c == '"')
            continue;
        if (c >= 'A' && c <= 'F')
            c = (char)(c - 'A' + 'a');
        else if (c && strchr("uxzhlw", c))
            c = (char)toupper((unsigned char)c);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c && strchr("UX01ZWLH-", c))) {
            norm.push_back(c);
            continue;
        }
        wlfExprReportError(8, digits.c_str() + i);
    }
    if (!building())
        return nullptr;
    std::string elems;
    if (!digits_to_elements(norm, radix, &elems))
        return nullptr;
    // A written size must be at least 1. Shorter values are filled with 0 on the left and longer
    // ones lose their leftmost elements: 8'hF gives 00001111 and 4'hFF gives 1111.
    if (size >= 0 || (token == 3 && size == 0)) {
        if (size < 1) {
            wlfExprReportError(9, "size of a literal");
            return nullptr;
        }
        if ((int)elems.size() < size)
            elems.insert(0, (size_t)size - elems.size(), '0');
        else
            elems = elems.substr(elems.size() - (size_t)size);
    } else if (radix == 10 && !elems.empty() && elems[0] != '0' && elems[0] != 'L') {
        // An unsized decimal gets room for a leading zero so that its top bit does not read as a
        // sign: 10 goes from 1010 to 00001010, while 5 is 0101 already and stays.
        elems.insert(0, 4, '0');
    }
    if (elems.empty()) {
        char text[600];
        snprintf(text, sizeof text, "error parsing bit string literal %.500s", lit.c_str());
        wlfExprReportError(13, text);
        return nullptr;
    }
    // Has to follow the sizing, so that the inversion covers the padding too: -8'hF is 00001111
    // first and 11110001 after.
    if (negative)
        negate_elements(&elems);
    const type_desc *vt = wlfTypeShare(wlfTypeNewLogicVector((int)elems.size()));
    WlfExprNode *n = constant(negative ? RK_SIGNED : RK_UNSIGNED, vt);
    uint8_t *buf = (uint8_t *)wlfiAlloc(elems.size());
    for (size_t i = 0; i < elems.size(); i++)
        buf[i] = (uint8_t)logic_code(elems[i]);
    // A vector constant holds its type in w0 and its element buffer, one byte per element, in w1.
    // The node owns the buffer but not the type, as EXF_OWNS_TYPE is not set.
    n->w0 = (uint32_t)(uintptr_t)vt;
    n->w1 = (uint32_t)(uintptr_t)buf;
    return n;
}

// Carries the root from the parser's top rule to wlfiParseTree, which clears it before each parse.
static WlfExprNode *parsed_root;

WlfExprNode *wlfxRoot(WlfExprNode *root)
{
    parsed_root = root;
    return root;
}

// ----------------------------------------------------- freeing and copying

static void free_binding(WlfExprBinding *b, int destroyBound)
{
    if (!b)
        return;
    wlfiFree(b->text);
    wlfiFree(b->previous);
    // With destroyBound zero, the value and symbol survive even if the binding owns them; its own
    // memory goes in both cases.
    if (destroyBound && b->value && !(b->flags & BF_VALUE_NOT_OWN))
        wlfValueDestroy(b->value);
    if (destroyBound && b->sym && (b->flags & BF_OWNS_SYMBOL))
        wlfDestroySymbolId(b->sym);
    wlfiFree(b);
}

static bool right_is_list(int kind)
{
    // The kinds whose right side is an item list. Building, freeing and copying cast that pointer
    // by kind, so a new list kind has to be added here.
    return kind == EX_INDEX_PAREN || kind == EX_INDEX_BRACKET || kind == EX_CONCAT ||
           kind == EX_REPEAT_LIST;
}
static bool left_is_binding(int kind)
{
    return kind == EX_BOUND || kind == EX_BOUND_EVENT || kind == EX_BOUND_DELAYED;
}
static bool owns_vector(const WlfExprNode *n)
{
    // Patterns are left out because their characters belong to text, which is freed separately.
    return (rk_is_vector(n->rkind) || n->rkind == RK_RECORD) && n->kind != EX_PATTERN;
}

void wlfFreeExprItems(WlfExprItem *items, int destroyBound)
{
    while (items) {
        // next is read before the item is freed.
        WlfExprItem *next = items->next;
        wlfFreeExprTree(items->node, destroyBound);
        wlfiFree(items);
        items = next;
    }
}

void wlfFreeExprTree(WlfExprNode *n, int destroyBound)
{
    if (!n)
        return;
    // left is a binding, a borrowed pointer or a subtree, depending on the kind. For EX_SCOPE it
    // is borrowed: it is neither freed here nor duplicated by wlfCopyExpr.
    if (left_is_binding(n->kind))
        free_binding((WlfExprBinding *)n->left, destroyBound);
    else if (n->kind != EX_SCOPE)
        wlfFreeExprTree((WlfExprNode *)n->left, destroyBound);
    if (right_is_list(n->kind))
        wlfFreeExprItems((WlfExprItem *)n->right, destroyBound);
    else
        wlfFreeExprTree((WlfExprNode *)n->right, destroyBound);
    if (owns_vector(n))
        wlfiFree(ex_vec(n));
    if (n->flags & EXF_OWNS_TYPE)
        wlfTypeFree((type_desc *)n->rtype);
    wlfiFree(n->text);
    wlfiFree(n);
}

static WlfExprItem *copy_items(const WlfExprItem *it)
{
    WlfExprItem *head = nullptr, *tail = nullptr;
    for (; it; it = it->next) {
        WlfExprItem *c = (WlfExprItem *)wlfiAlloc(sizeof(WlfExprItem));
        c->node = wlfCopyExpr(it->node);
        if (tail)
            tail->next = c;
        else
            head = c;
        tail = c;
    }
    return head;
}

// Starts from a plain copy of the node and then replaces the pointers the copy must own. A pointer
// missed here would be shared, and freed twice once both trees are gone.
WlfExprNode *wlfCopyExpr(const WlfExprNode *n)
{
    if (!n)
        return nullptr;
    WlfExprNode *c = (WlfExprNode *)wlfiAlloc(sizeof(WlfExprNode));
    *c = *n;
    c->text = dup(n->text);
    if (n->kind == EX_PATTERN)
        c->w0 = (uint32_t)(uintptr_t)c->text;
    if (left_is_binding(n->kind) && n->left) {
        const WlfExprBinding *b = (const WlfExprBinding *)n->left;
        WlfExprBinding *cb = (WlfExprBinding *)wlfiAlloc(sizeof(WlfExprBinding));
        *cb = *b;
        cb->text = dup(b->text);
        // The copy borrows the symbol and the value from the original binding, so the original has
        // to outlive it. Without these two flag changes, both trees would destroy them.
        cb->flags &= ~BF_OWNS_SYMBOL;
        cb->flags |= BF_VALUE_NOT_OWN;
        // The length of previous is known only through the value, so without a value the copy
        // starts with none.
        if (b->previous && b->value) {
            cb->previous = (unsigned char *)wlfiAlloc((size_t)b->value->size);
            memcpy(cb->previous, b->previous, (size_t)b->value->size);
        } else {
            cb->previous = nullptr;
        }
        c->left = cb;
    } else if (n->kind != EX_SCOPE) {
        c->left = wlfCopyExpr((const WlfExprNode *)n->left);
    }
    if (right_is_list(n->kind))
        c->right = copy_items((const WlfExprItem *)n->right);
    else
        c->right = wlfCopyExpr((const WlfExprNode *)n->right);
    if (n->flags & EXF_OWNS_TYPE) {
        c->rtype = wlfxCopyRecordType(n->rtype);
        // For vectors w0 repeats the type pointer and must follow to the new type; otherwise it
        // would point at the original's, which goes away with that tree.
        if (rk_is_vector(n->rkind))
            c->w0 = (uint32_t)(uintptr_t)c->rtype;
    }
    // The buffer length comes from the type's size. At least one byte is allocated, so the copy
    // has its own buffer even for an empty type.
    if (owns_vector(n) && ex_vec(n)) {
        int size = n->rtype ? n->rtype->size : 0;
        uint8_t *buf = (uint8_t *)wlfiAlloc(size > 0 ? (size_t)size : 1);
        if (size > 0)
            memcpy(buf, ex_vec(n), (size_t)size);
        c->w1 = (uint32_t)(uintptr_t)buf;
    }
    return c;
}

// --------------------------------------------------------------- records

static void collect_inputs(WlfExpr *rec)
{
    // Evaluates the tree once with collecting switched on and takes over the input list this
    // leaves in wlfx. The heads are cleared afterwards because the record now owns the list, and
    // the two mode flags are put back for the caller.
    int saved_check = wlfx.checking, saved_collect = wlfx.collecting;
    wlfx.checking = 0;
    wlfx.collecting = 1;
    wlfx.inputs = wlfx.inputs_tail = nullptr;
    eval_expr(rec->root);
    rec->inputs = wlfx.inputs;
    wlfx.inputs = wlfx.inputs_tail = nullptr;
    wlfx.checking = saved_check;
    wlfx.collecting = saved_collect;
}

// On success the record takes over root, and may already have freed it. On null the caller still
// owns root and must free it, as wlfParseExpr does.
WlfExpr *wlfExprMakeRecord(WlfExprNode *root)
{
    if (!root->rtype) {
        wlfExprEvalError(9, "missing type descriptor");
        return nullptr;
    }
    WlfExpr *rec = (WlfExpr *)wlfiAlloc(sizeof(WlfExpr));
    rec->rtype = root->rtype;
    // An expression that is just a signal needs no tree: the record keeps the symbol and the tree
    // is freed. Slices and elements are excluded, since they still need the binding to say which
    // part is meant.
    if (root->kind == EX_BOUND && ex_binding(root) &&
        (ex_binding(root)->state == BS_SIGNAL || ex_binding(root)->state == BS_GENERATED) &&
        root->code != PART_SLICE && root->code != PART_ELEMENT) {
        WlfExprBinding *b = ex_binding(root);
        rec->kind = b->state == BS_SIGNAL ? XR_SIGNAL : XR_PART_SIGNAL;
        rec->sym = b->sym;
        b->flags &= ~BF_OWNS_SYMBOL;   // the record keeps a generated symbol
        wlfFreeExprTree(root, 1);
        return rec;
    }
    rec->root = root;
    if (root->kind == EX_CONSTANT) {
        rec->kind = XR_CONSTANT;
        rec->value = allocVal(root);
        if (rec->value)
            wlfExprValueToResult(rec->value, root);
        return rec;
    }
    if (root->kind == EX_BOUND && ex_binding(root) && ex_binding(root)->state == BS_PART)
        rec->kind = XR_PART;
    else if ((root->flags & EXF_EVENT) == EXF_EVENT)
        rec->kind = XR_EVENT;
    else
        rec->kind = XR_OTHER;
    collect_inputs(rec);
    return rec;
}

// Accepts a null pointer or an already destroyed expression, and clears the caller's pointer.
// destroyBound zero leaves bound values and symbols alive, as in wlfFreeExprTree.
extern "C" int wlfDestroyExpr(WlfExpr **pexpr, int destroyBound)
{
    if (!pexpr || !*pexpr)
        return 0;
    WlfExpr *e = *pexpr;
    wlfiFree(e->text);
    if (e->kind >= XR_PART)
        wlfSymbolListDelete(e->inputs);
    if (e->kind == XR_CONSTANT)
        wlfiFree(e->value);
    // A signal the check made for a part of another belongs to the record.
    if (e->kind == XR_PART_SIGNAL && destroyBound && e->sym && e->sym->kind == 2001 && !e->sym->parent)
        wlfDestroySymbolId(e->sym);
    wlfFreeExprTree(e->root, destroyBound);
    wlfiFree(e);
    *pexpr = nullptr;
    return 0;
}

// ------------------------------------------------------------- parsing

static void reset_directives()
{
    // Called at the start of every wlfParseExpr so that directives in one expression do not carry
    // over into the next.
    wlfx.concat_direction = -1;
    wlfx.wild_sort = -1;
    wlfx.flatten = 0;
    wlfx.have_concat_range = 0;
}

static void trim_trailing(char *text)
{
    size_t n = strlen(text);
    while (n > 0 && isspace((unsigned char)text[n - 1]))
        text[--n] = 0;
}

// Steps of the parse before checking: the tree of the text, or null with
// the errors counted. text is the trimmed work copy.
WlfExprNode *wlfiParseTree(const char *text, size_t n)
{
    WlfExprNode *root = nullptr;
    wlfx.last = nullptr;
    wlfx.checking = wlfx.collecting = 0;
    wlfx.enum_count = 0;
    // Cleared so that a parse that never reaches its top rule cannot pick up the tree of the
    // previous one.
    parsed_root = nullptr;
    if (setjmp(wlfxScanFailure) == 0) {
        wlfxScanBegin(text, n);
        int rc = wlfexprparse();
        root = parsed_root;
        if (rc != 0 || wlfx.errors) {
            wlfFreeExprTree(root, 1);
            root = nullptr;
        }
    } else {
        // The scanner failed; what it had built goes with the parse.
        wlfx.errors++;
        // Assigned again because a local changed after setjmp has no reliable value once longjmp
        // has returned here.
        root = nullptr;
    }
    // Reached on both paths, so the scan is closed after a scanner failure too.
    wlfxScanEnd();
    // Keeps the rule that a null result comes with at least one counted error.
    if (!root && wlfx.errors == 0)
        wlfExprReportError(3, "parser is unable to recognize the expression");
    return root;
}

// Returns a record the caller destroys with wlfDestroyExpr, or null with an error counted. text is
// trimmed in place and must be writable. A null refScope means the current context.
extern "C" WlfExpr *wlfParseExpr(WlfSymbolId refScope, char *text)
{
    reset_directives();
    wlfx.errors = 0;
    // Set before the first check because the error reports quote it.
    wlfx.text = text;
    WlfSymbol *scope = refScope ? refScope : wlfCurrentContext();
    if (!scope) {
        wlfExprReportError(2, "refScope");
        wlfx.text = nullptr;
        return nullptr;
    }
    if (!text) {
        wlfExprReportError(2, "expr_string");
        return nullptr;
    }
    // The shell's substitution runs on the text first.
    char *substituted = wlf_hooks.expr_substitute ? wlf_hooks.expr_substitute(text) : nullptr;
    if (wlfx.errors) {   // the substitution reported its own error
        free(substituted);
        wlfx.text = nullptr;
        return nullptr;
    }
    trim_trailing(text);
    if (substituted)
        trim_trailing(substituted);
    // If the hook is absent or returns null, the text is used as it was given.
    const char *source = substituted ? substituted : text;
    while (*source && isspace((unsigned char)*source))
        source++;
    std::string work = source;
    free(substituted);
    // Points into the local string work, so it must be cleared before the function returns.
    wlfx.text = work.c_str();
    wlfx.scope = scope;
    WlfExprNode *root = wlfiParseTree(work.data(), work.size());
    WlfExpr *rec = nullptr;
    if (root) {
        // The check comes first because wlfExprMakeRecord needs the root's type; errors counted
        // without a failed check also refuse the tree.
        if (wlfExprCheck(root) && wlfx.errors == 0) {
            rec = wlfExprMakeRecord(root);
            if (!rec)   // a checked tree without a value (a scope): refused, and freed
                wlfFreeExprTree(root, 1);
        } else {
            wlfFreeExprTree(root, 1);
        }
        if (!rec && wlfx.errors == 0)
            wlfx.errors++;
    }
    if (rec)
        rec->text = dup(work.c_str());
    wlfx.text = nullptr;
    return rec;
}

// An indexed path element ("bus(3)", "r[7:4]") looked up in a scope: the
// element's expression names an element symbol of the log; parts of a
// Verilog vector and slices become virtual objects.
WlfSymbol *wlfiIndexedLookup(WlfSymbol *scope, const char *element)
{
    // A private copy, because wlfParseExpr trims its argument in place.
    std::string copy = element;
    WlfExpr *e = wlfParseExpr(scope, copy.data());
    if (!e)
        return nullptr;
    // Fetched before the record is destroyed below; destroying a plain signal record leaves its
    // symbol alone.
    WlfSymbol *found = e->kind == XR_SIGNAL ? e->sym : nullptr;
    int kind = e->kind;
    bool reported = false;
    if (kind == XR_PART && e->root && e->root->code == PART_ELEMENT && ex_binding(e->root)) {
        // A bit of a Verilog vector: the vector's bit child of that index.
        WlfExprBinding *b = ex_binding(e->root);
        WlfSymbol *c = ObjFirstChild(b->sym);
        // offset counts positions from the first child and is not the index as written: offset 2
        // takes the third child. Running out of children leaves found null.
        for (int i = 0; c && i < b->offset; i++)
            c = c->next;
        found = c;
        if (!found && wlfErrorNum() == 0)
            wlfiError(21, "Error attempting to index signal %s", b->sym && b->sym->name ? b->sym->name : "");
        // Keeps the general "is not a signal" message from being added for the same failure.
        reported = !found;
    }
    if (kind == XR_PART_SIGNAL || (kind == XR_PART && e->root && e->root->code == PART_SLICE)) {
        // A slice: its implicit virtual signal (a function of the vector
        // for a part of a register), one for equal slices.
        WlfSymbol *v = wlfiCreateVirtual(nullptr, &e, scope, nullptr, 1, 8);
        // The call gets the address of e and may take the record over, so it is destroyed here
        // only if the pointer is still set.
        if (e)
            wlfDestroyExpr(&e, 1);
        if (v)
            wlfiClearError();
        return v;
    }
    wlfDestroyExpr(&e, 1);
    if (!found) {
        if (!reported)
            wlfiError(15, "wlfSymByName: %s is not a signal", element);
        return nullptr;
    }
    // A successful lookup leaves no error behind from attempts made along the way.
    wlfiClearError();
    return found;
}
