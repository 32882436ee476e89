// The operators and type conversions of waveform expressions.
#include "tkgui/wlf/wlfExprOps.h"
#include "tkgui/wlf/wlfValues.h"

#include "shared/numeric/numeric_std.h"
#include "shared/numeric/std_logic_arith.h"
#include "shared/text/time_values.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <strings.h>

// Element codes follow the nine std_logic values in order. T_ and F_ are the strong one and zero,
// and H_ and L_ are their weak forms. Code 8 is legal too but has no name here, so the tables need
// nine rows and columns. The numbers are used directly as table indices, so changing one means
// reordering every table below.
constexpr uint8_t U_ = 0, X_ = 1, F_ = 2, T_ = 3, Z_ = 4, W_ = 5, L_ = 6, H_ = 7;

// Indexed by the left code, then the right. A zero of either strength decides the result even
// against U_, so F_ with U_ gives F_. H_ behaves like T_, and entries are only U_, X_, F_ or T_,
// which means a weak input never gives a weak output.
const uint8_t wlfxAndTable[9][9] = {
    {U_, U_, F_, U_, U_, U_, F_, U_, U_}, {U_, X_, F_, X_, X_, X_, F_, X_, X_},
    {F_, F_, F_, F_, F_, F_, F_, F_, F_}, {U_, X_, F_, T_, X_, X_, F_, T_, X_},
    {U_, X_, F_, X_, X_, X_, F_, X_, X_}, {U_, X_, F_, X_, X_, X_, F_, X_, X_},
    {F_, F_, F_, F_, F_, F_, F_, F_, F_}, {U_, X_, F_, T_, X_, X_, F_, T_, X_},
    {U_, X_, F_, X_, X_, X_, F_, X_, X_},
};
// Mirror image of the AND table: a one of either strength wins over anything, including U_.
// Without a one, U_ spreads first, and then X_ results unless both sides are zeros.
const uint8_t wlfxOrTable[9][9] = {
    {U_, U_, U_, T_, U_, U_, U_, T_, U_}, {U_, X_, X_, T_, X_, X_, X_, T_, X_},
    {U_, X_, F_, T_, X_, X_, F_, T_, X_}, {T_, T_, T_, T_, T_, T_, T_, T_, T_},
    {U_, X_, X_, T_, X_, X_, X_, T_, X_}, {U_, X_, X_, T_, X_, X_, X_, T_, X_},
    {U_, X_, F_, T_, X_, X_, F_, T_, X_}, {T_, T_, T_, T_, T_, T_, T_, T_, T_},
    {U_, X_, X_, T_, X_, X_, X_, T_, X_},
};
// No operand value can decide an exclusive or alone, so U_ on either side gives U_, and any other
// code that is not a zero or one gives X_. H_ with T_ gives F_, because strength is ignored.
const uint8_t wlfxXorTable[9][9] = {
    {U_, U_, U_, U_, U_, U_, U_, U_, U_}, {U_, X_, X_, X_, X_, X_, X_, X_, X_},
    {U_, X_, F_, T_, X_, X_, F_, T_, X_}, {U_, X_, T_, F_, X_, X_, T_, F_, X_},
    {U_, X_, X_, X_, X_, X_, X_, X_, X_}, {U_, X_, X_, X_, X_, X_, X_, X_, X_},
    {U_, X_, F_, T_, X_, X_, F_, T_, X_}, {U_, X_, T_, F_, X_, X_, T_, F_, X_},
    {U_, X_, X_, X_, X_, X_, X_, X_, X_},
};
// Also serves to build nand, nor and xnor: the result of one of the tables above is looked up
// here, which works because those results are valid codes of this table.
const uint8_t wlfxNotTable[9] = {U_, X_, T_, F_, X_, X_, T_, F_, X_};

// The allocator of the numeric results this file frees. Naming it here
// also brings the library's body of it into every link of the library.
void *(*wlfxNumericResultAlloc)(unsigned size) = numstd_result_alloc;

// Codes beyond 8 become X_, which keeps each lookup in a nine-entry table within bounds whatever a
// node or vector holds.
static inline uint8_t lc(uint32_t c) { return c > 8 ? X_ : (uint8_t)c; }

// Returns the shared descriptor for a width. Ownership tests further down compare its pointer with
// that of a numeric result, so they depend on equal widths giving the same descriptor.
static const type_desc *vector_of(int n) { return wlfTypeShare(wlfTypeNewLogicVector(n)); }
// A node without a type counts as zero elements wide, so loops over its elements do nothing.
static int vlen(const WlfExprNode *n) { return n->rtype ? n->rtype->size : 0; }
static bool is_vec(const WlfExprNode *n) { return rk_is_vector(n->rkind); }
static bool is_signed(const WlfExprNode *n) { return n->rkind == RK_SIGNED; }
static bool is_const(const WlfExprNode *n) { return n->kind == EX_CONSTANT; }
static void normalise(WlfExprNode *n)
{
    // The switches in the unary check and in the result rules know only RK_UNSIGNED and RK_SIGNED.
    // An operand left as RK_VEC16 would reach the unary check's default branch and be refused, so
    // each check routine calls this right after checking its operands.
    if (n->rkind == RK_VEC16)
        n->rkind = RK_UNSIGNED;
}

// ------------------------------------------------------- conversions

int wlfxConversionTarget(const char *name, const type_desc **enum_type)
{
    struct Row { const char *name; int target; };
    static const Row ROWS[] = {
        {"integer", RK_INT}, {"int", RK_INT}, {"boolean", RK_BOOL}, {"bool", RK_BOOL},
        {"real", RK_REAL}, {"float", RK_REAL}, {"int64", RK_TIME}, {"time", RK_TIME},
        {"delay", RK_TIME}, {"std_logic", RK_LOGIC}, {"std_ulogic", RK_LOGIC}, {"bit", RK_LOGIC},
        {"signed", RK_SIGNED}, {"unsigned", RK_UNSIGNED}, {"std_logic_vector", RK_UNSIGNED},
    };
    // Built-in names are tried first and without regard to case, so a virtual type that shares one
    // of these names is not reached.
    for (const Row &r : ROWS)
        if (!strcasecmp(name, r.name))
            return r.target;
    // The lookup is an optional hook. While it is null, every name outside the table gives -1.
    const type_desc *t = wlfLookupVirtualType ? wlfLookupVirtualType(name) : nullptr;
    if (t) {
        *enum_type = t;
        return RK_ENUM;
    }
    return -1;
}

static int64_t time_of(const WlfExprNode *n) { return ex_time(n); }

// The integer value of a scalar or vector source (for the vector targets).
// A real truncated toward zero into an integer; values beyond the integer
// range stop at its ends (NaN gives 0).
static int32_t int_of_real(double d)
{
    // Only NaN differs from itself. It has to be caught before the cast, because converting NaN or
    // an out-of-range double to an integer is undefined in C++.
    if (!(d == d))
        return 0;
    // The bounds are inclusive, so the final cast sees only values whose truncation fits:
    // 2147483646.9 becomes 2147483646, while 3e9 stops at INT32_MAX.
    if (d >= 2147483647.0)
        return INT32_MAX;
    if (d <= -2147483648.0)
        return INT32_MIN;
    return (int32_t)d;
}

// Reduces any scalar or vector source to 32 bits for targets that have no direct rule. Reals
// saturate but times do not: a time of 5000000000 keeps its low 32 bits and gives 705032704. The
// integer target therefore handles times itself instead of coming here.
static int32_t int_of(const WlfExprNode *s)
{
    switch (s->rkind) {
    case RK_BOOL:
    case RK_INT: return (int32_t)s->w0;
    case RK_LOGIC: return lc(s->w1) == T_ ? 1 : 0;
    case RK_ENUM: return (int32_t)s->w1;
    case RK_REAL: return int_of_real(ex_real(s));
    case RK_TIME: return (int32_t)time_of(s);
    case RK_UNSIGNED:
    case RK_VEC16: return stdarith_conv_integer_ui(s->rtype, ex_vec(s));
    case RK_SIGNED: return stdarith_conv_integer_si(s->rtype, ex_vec(s));
    default: return 0;
    }
}

// Copies a converter's result into storage that dst must already have, then releases the result.
static void take_array(WlfExprNode *dst, numeric_array a)
{
    // With n = 8 and have = 4, positions 0 to 3 get F_ and position 4 takes e[0]. With n = 4 and
    // have = 8 the offset is reversed and only the rightmost four elements are kept.
    type_desc *t = numeric_array_type(a);
    uint8_t *e = numeric_array_elems(a);
    int n = vlen(dst), have = t ? t->size : 0;
    // Right-aligned, zero-filled: the converters return the asked width.
    for (int i = 0; i < n; i++)
        ex_vec(dst)[i] = i - (n - have) >= 0 ? e[i - (n - have)] : F_;
    wlfiFree(t);
}

// Vector-to-vector copy without any numeric conversion, so unknown and weak elements survive
// unchanged. Element 0 is the leftmost, which is the sign position of a signed vector.
static void resize_vector(WlfExprNode *dst, const WlfExprNode *src)
{
    int n = vlen(dst), m = vlen(src);
    const uint8_t *s = ex_vec(src);
    uint8_t *d = ex_vec(dst);
    if (n >= m) {
        // Sign extension needs both sides signed: signed 1010 widened to six elements gives 111010
        // for a signed target but 001010 for an unsigned one. The m > 0 test keeps an empty source
        // from being read.
        uint8_t fill = is_signed(src) && is_signed(dst) && m > 0 ? s[0] : F_;
        for (int i = 0; i < n - m; i++)
            d[i] = fill;
        memcpy(d + (n - m), s, (size_t)m);
    } else {
        // A narrower target keeps the source's leftmost elements.
        memcpy(d, s, (size_t)n);
    }
}

// One definite one, strong or weak, makes the vector true, even when the other elements are
// unknown. An empty vector is false.
static bool vector_nonzero(const WlfExprNode *s)
{
    for (int i = 0; i < vlen(s); i++)
        if (lc(ex_vec(s)[i]) == T_ || lc(ex_vec(s)[i]) == H_)
            return true;
    return false;
}

// Writes the value of s into d according to d's kind. The caller must have set d's kind and type
// and, for a vector target, allocated its elements with alloc_expr_result. Returns 1 on success,
// or 0 after reporting an error. It serves both literal adaptation and explicit conversion nodes.
int wlfExprConvert(WlfExprNode *d, const WlfExprNode *s)
{
    // The source is const, so RK_VEC16 is folded into RK_UNSIGNED in a local copy of the kind
    // rather than on the node.
    int sk = s->rkind == RK_VEC16 ? RK_UNSIGNED : s->rkind;
    if (sk == RK_RECORD) {
        wlfExprEvalError(33, "type conversion from record type");
        return 0;
    }
    if (!(sk == RK_BOOL || sk == RK_INT || sk == RK_LOGIC || sk == RK_ENUM || sk == RK_REAL ||
          sk == RK_TIME || sk == RK_UNSIGNED || sk == RK_SIGNED)) {
        wlfExprEvalError(9, "unrecognized type for type conversion operand");
        return 0;
    }
    switch (d->rkind) {
    case RK_INT:
        // A time goes through a real so that it stops at the integer ends: 5000000000 gives
        // 2147483647, not its low 32 bits. The node keeps the low half in w0 and the high half in
        // w1.
        d->w0 = (uint32_t)(sk == RK_TIME ? int_of_real(int64_to_real(tvrTime64T{(uint32_t)s->w0, (int32_t)s->w1}))
                                         : int_of(s));
        return 1;
    case RK_REAL:
        if (sk == RK_REAL)
            ex_set_real(d, ex_real(s));
        else if (sk == RK_TIME)
            ex_set_real(d, (double)time_of(s));
        else
            ex_set_real(d, (double)int_of(s));
        return 1;
    case RK_TIME:
        if (sk == RK_TIME)
            ex_set_time(d, time_of(s));
        else if (sk == RK_REAL) {
            // The two halves are joined as unsigned values. Casting hi to uint32_t first keeps a
            // negative high half from spreading sign bits beyond its place.
            tvrTime64T t = int64_from_real(ex_real(s));
            ex_set_time(d, (int64_t)((uint64_t)t.lo | ((uint64_t)(uint32_t)t.hi << 32)));
        } else
            ex_set_time(d, (int64_t)int_of(s));
        return 1;
    case RK_BOOL:
        // Reals are truncated before the test, so 0.5 is false. Times are tested at full width,
        // since a time of 4294967296 has 32 zero low bits and would be false if it went through
        // int_of.
        if (sk == RK_REAL)
            d->w0 = (int64_t)ex_real(s) != 0;
        else if (sk == RK_TIME)
            d->w0 = time_of(s) != 0;
        else if (sk == RK_UNSIGNED || sk == RK_SIGNED)
            d->w0 = vector_nonzero(s);
        else if (sk == RK_LOGIC)
            d->w0 = lc(s->w1) == T_;
        else
            d->w0 = int_of(s) != 0;
        return 1;
    case RK_LOGIC:
        // A vector gives its rightmost element, and an empty one X_. Numeric sources map only
        // exact 1 and 0 to T_ and F_, so an integer 2, or a boolean holding the unknown value 2,
        // becomes X_.
        if (sk == RK_LOGIC || sk == RK_ENUM)
            d->w1 = s->w1;
        else if (sk == RK_UNSIGNED || sk == RK_SIGNED)
            d->w1 = vlen(s) ? ex_vec(s)[vlen(s) - 1] : X_;
        else if (sk == RK_REAL)
            d->w1 = ex_real(s) == 1.0 ? T_ : ex_real(s) == 0.0 ? F_ : X_;
        else if (sk == RK_TIME)
            d->w1 = time_of(s) == 1 ? T_ : time_of(s) == 0 ? F_ : X_;
        else
            d->w1 = (int32_t)s->w0 == 1 ? T_ : s->w0 == 0 ? F_ : X_;
        return 1;
    case RK_ENUM:
        // Logic codes and enum values pass through unchanged, while reals and times are cut to
        // their low eight bits: a real of 257.0 becomes 1. Integers, booleans and vectors keep all
        // 32 bits.
        if (sk == RK_LOGIC || sk == RK_ENUM)
            d->w1 = s->w1;
        else if (sk == RK_REAL || sk == RK_TIME)
            d->w1 = (uint32_t)int_of(s) & 0xff;
        else
            d->w1 = (uint32_t)int_of(s);
        return 1;
    case RK_UNSIGNED:
    case RK_SIGNED:
    case RK_VEC16: {
        int width = vlen(d);
        // Vectors leave early because going through int_of would lose elements beyond 32 bits and
        // all unknown codes.
        if (sk == RK_UNSIGNED || sk == RK_SIGNED) {
            resize_vector(d, s);
            return 1;
        }
        // A logic value is handed over as its element code, not as the number 0 or 1, through
        // converters separate from the integer ones.
        if (sk == RK_LOGIC) {
            take_array(d, d->rkind == RK_SIGNED ? stdarith_conv_signed_xs((int32_t)lc(s->w1), width)
                                                : stdarith_conv_unsigned_xu((int32_t)lc(s->w1), width));
            return 1;
        }
        int32_t v = int_of(s);
        take_array(d, d->rkind == RK_SIGNED ? stdarith_conv_signed_is(v, width)
                                            : stdarith_conv_unsigned_iu(v, width));
        return 1;
    }
    default: wlfExprEvalError(9, "unrecognized type for type conversion operand"); return 0;
    }
}

// Converts a constant node in place to the kind (and vector type).
static int adapt(WlfExprNode *c, int rk, const type_desc *type)
{
    // The node is rewritten in place, so its old kind, type and value are saved first and the
    // conversion reads from the copy.
    WlfExprNode src = *c;
    WlfExprNode *d = c;
    d->rkind = rk;
    // Scalar kinds have fixed types and ignore the type argument, which is why callers pass
    // nullptr for them. Only a vector target needs a real type, since its size sets how many
    // elements are allocated.
    d->rtype = rk == RK_BOOL || rk == RK_INT ? wlfTypeIntegerBuiltin()
               : rk == RK_LOGIC             ? wlfTypeLogic()
               : rk == RK_REAL              ? wlfTypeVerilogRealBuiltin()
               : rk == RK_TIME              ? wlfTypeTimeBuiltin()
                                            : type;
    d->w0 = d->w1 = 0;
    if (rk_is_vector(rk) && !alloc_expr_result(d))
        return 0;
    int ok = wlfExprConvert(d, &src);
    // After the rewrite only the copy still points to the old elements, so they are freed here,
    // once the conversion has read them.
    if (rk_is_vector(src.rkind) || src.rkind == RK_RECORD)
        wlfiFree(ex_vec(&src));
    return ok;
}

static bool adaptable_target(int rk)
{
    // RK_ENUM and RK_RECORD are left out, so an integer literal beside an enum stays an integer
    // and check_rule then rejects the pair.
    return rk == RK_BOOL || rk == RK_INT || rk == RK_LOGIC || rk == RK_REAL || rk == RK_TIME ||
           rk_is_vector(rk);
}

// ------------------------------------------------------------ folding

static void fold(WlfExprNode *n)
{
    // Unary and conversion nodes use only the right operand, so the left subtree is freed for
    // binary nodes alone.
    if (n->kind == EX_BINARY)
        wlfFreeExprTree((WlfExprNode *)n->left, 1);
    wlfFreeExprTree((WlfExprNode *)n->right, 1);
    // The node now holds the result itself, so the links are cleared to keep a later walk or free
    // of the tree from following released operands.
    n->left = n->right = nullptr;
    n->kind = EX_CONSTANT;
    // A constant neither changes over time nor marks an event, so both flags go.
    n->flags &= ~(EXF_DYNAMIC | EXF_EVENT);
}

// ------------------------------------------------------------ classes

static int op_class(int code)
{
    // The range tests depend on the order of the operator codes: a new code must be placed inside
    // its class's range. The classes are 1 arithmetic, 2 boolean, 3 bitwise, 4 comparison and 5
    // shift. Zero means the code is not a binary operator.
    if (code >= OP_ADD && code <= OP_REM)
        return 1;
    if (code >= OP_ANDAND && code <= OP_BXNOR)
        return 2;
    if (code >= OP_AND && code <= OP_XNOR)
        return 3;
    if (code >= OP_EQ && code <= OP_CNE)
        return 4;
    if (code >= OP_SLA && code <= OP_ROL)
        return 5;
    return 0;
}

static bool scalar_numeric(int rk) { return rk == RK_INT || rk == RK_REAL || rk == RK_TIME; }

// Numbers the signedness pairs: 1 both unsigned, 2 both signed, 3 unsigned with signed, 4 signed
// with unsigned. The function tables take form - 1 as an index, so their entries must keep this
// order.
static int vector_form(const WlfExprNode *l, const WlfExprNode *r)
{
    bool ls = is_signed(l), rs = is_signed(r);
    return !ls && !rs ? 1 : ls && rs ? 2 : !ls ? 3 : 4;
}

// Decides the result kind and type from the operand kinds and, for vectors, allocates the result
// elements. Nothing is computed here, except that the width chosen must equal the one the numeric
// routine later returns, as eval_vector_arith checks.
static int check_rule(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    int code = n->code;
    switch (op_class(code)) {
    case 1:
        if (is_vec(l) && is_vec(r)) {
            // In mixed forms the unsigned side needs one more element to become signed. Two
            // 4-element operands give a 4-element sum when both are unsigned, but 5 when one is
            // signed; their product takes 8 or 9 elements.
            int form = vector_form(l, r), L = vlen(l), R = vlen(r), w;
            if (code == OP_MUL)
                w = form <= 2 ? L + R : L + R + 1;
            else if (code == OP_DIV)
                w = form <= 2 ? L : 1;
            else if (code == OP_MOD || code == OP_REM)
                w = form <= 2 ? R : 1;
            else
                w = form <= 2 ? (L > R ? L : R) : form == 3 ? (L + 1 > R ? L + 1 : R) : (L > R + 1 ? L : R + 1);
            n->rkind = form == 1 ? RK_UNSIGNED : RK_SIGNED;
            n->rtype = vector_of(w);
            return alloc_expr_result(n);
        }
        // Integer literals beside a non-constant vector have already become vectors at this point,
        // so this refuses a vector paired with a variable integer or another scalar.
        if (is_vec(l) || is_vec(r)) {
            wlfExprEvalError(22, "in infix numeric expression");
            return 0;
        }
        // Integers combine with reals or with times, but a real and a time do not combine. For
        // time with integer, evaluation narrows the set of operators further.
        if (l->rkind == RK_INT && r->rkind == RK_INT) {
            n->rkind = RK_INT;
            n->rtype = wlfTypeIntegerBuiltin();
        } else if ((l->rkind == RK_REAL && (r->rkind == RK_REAL || r->rkind == RK_INT)) ||
                   (r->rkind == RK_REAL && l->rkind == RK_INT)) {
            n->rkind = RK_REAL;
            n->rtype = wlfTypeVerilogRealBuiltin();
        } else if ((l->rkind == RK_TIME && (r->rkind == RK_TIME || r->rkind == RK_INT)) ||
                   (r->rkind == RK_TIME && l->rkind == RK_INT)) {
            n->rkind = RK_TIME;
            n->rtype = l->rkind == RK_TIME ? l->rtype : r->rtype;
        } else {
            wlfExprEvalError(22, "in infix numeric expr");
            return 0;
        }
        return 1;
    case 2:
        for (WlfExprNode *x : {l, r})
            if (!(x->rkind == RK_BOOL || x->rkind == RK_INT || x->rkind == RK_LOGIC)) {
                wlfExprEvalError(26, "for boolean operator");
                return 0;
            }
        n->rkind = RK_BOOL;
        n->rtype = wlfTypeIntegerBuiltin();
        // Only a conjunction passes on the event mark of its operands; under the other boolean
        // operators it is dropped.
        if (code == OP_ANDAND)
            n->flags |= (l->flags | r->flags) & EXF_EVENT;
        return 1;
    case 3:
        if (l->rkind == RK_LOGIC && r->rkind == RK_LOGIC) {
            n->rkind = RK_LOGIC;
            n->rtype = wlfTypeLogic();
            return 1;
        }
        if (is_vec(l) && is_vec(r)) {
            // One signed operand makes the whole result signed, and the result is as wide as the
            // wider operand.
            n->rkind = is_signed(l) || is_signed(r) ? RK_SIGNED : RK_UNSIGNED;
            n->rtype = vector_of(vlen(l) > vlen(r) ? vlen(l) : vlen(r));
            return alloc_expr_result(n);
        }
        wlfExprEvalError(24, "");
        return 0;
    case 4:
        n->rkind = RK_BOOL;
        n->rtype = wlfTypeIntegerBuiltin();
        if ((l->rkind == RK_BOOL && r->rkind == RK_BOOL) || (l->rkind == RK_LOGIC && r->rkind == RK_LOGIC) ||
            (l->rkind == RK_ENUM && r->rkind == RK_ENUM))
            return 1;
        if (scalar_numeric(l->rkind) && scalar_numeric(r->rkind)) {
            // A time compares only with a time. A non-constant time against a literal still
            // passes, because the literal was turned into a time beforehand; a time against an
            // integer variable does not.
            if ((l->rkind == RK_TIME) != (r->rkind == RK_TIME)) {
                wlfExprEvalError(22, "in relational expr");
                return 0;
            }
            return 1;
        }
        if ((is_vec(l) && (is_vec(r) || r->rkind == RK_INT)) || (is_vec(r) && l->rkind == RK_INT))
            return 1;
        wlfExprEvalError(22, l->rkind == RK_LOGIC || r->rkind == RK_LOGIC ? "in relational expression"
                                                                          : "in relational expr");
        return 0;
    case 5:
        // The count must be an integer, and the result has the kind and width of the left operand.
        if (!is_vec(l) || r->rkind != RK_INT) {
            wlfExprEvalError(23, "");
            return 0;
        }
        n->rkind = l->rkind;
        n->rtype = l->rtype;
        return alloc_expr_result(n);
    default: wlfExprEvalError(25, "for infix operands"); return 0;
    }
}

// Declared early because checking a node with two constant operands evaluates it on the spot.
static int eval_binary_values(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r);

// Checks both operands, converts integer literals to suit the other side, lets check_rule set the
// result type, and folds the node if both operands are constant. The order matters: check_rule
// looks at the kinds the adaptation leaves behind. Returns 0 once an error has been reported.
int wlfxCheckBinary(WlfExprNode *n)
{
    WlfExprNode *l = (WlfExprNode *)n->left, *r = (WlfExprNode *)n->right;
    if (!wlfxCheck(l) || !wlfxCheck(r))
        return 0;
    normalise(l);
    normalise(r);
    int code = n->code, cls = op_class(code);
    if (!cls) {
        wlfExprEvalError(25, "for infix operands");
        return 0;
    }
    // Literal adaptation.
    if (cls == 1 || cls == 4) {
        // A literal is adapted only to a non-constant partner, so two constants keep their own
        // kinds. Beside a 4-element unsigned vector the literal 5 becomes 0101, and the vector
        // routines then apply; beside a real it becomes 5.0.
        if (is_const(l) && l->rkind == RK_INT && !is_const(r) && adaptable_target(r->rkind)) {
            if (!adapt(l, r->rkind, r->rtype))
                return 0;
        } else if (is_const(r) && r->rkind == RK_INT && !is_const(l) && adaptable_target(l->rkind)) {
            if (!adapt(r, l->rkind, l->rtype))
                return 0;
        }
    } else if (cls == 2) {
        // Literals become booleans first, so 7 && b is evaluated with 1 on the left.
        for (WlfExprNode *x : {l, r})
            if (is_const(x) && x->rkind == RK_INT && !adapt(x, RK_BOOL, nullptr))
                return 0;
    } else if (cls == 3) {
        // Under a bitwise operator the literals 0 and 1 become F_ and T_, and any other integer
        // becomes X_.
        for (WlfExprNode *x : {l, r})
            if (is_const(x) && x->rkind == RK_INT && !adapt(x, RK_LOGIC, nullptr))
                return 0;
        // A logic scalar beside a vector becomes a vector.
        WlfExprNode *v = is_vec(l) ? l : is_vec(r) ? r : nullptr;
        // When both operands are vectors, s is the right one and its kind fails the test below, so
        // nothing is converted.
        WlfExprNode *s = v == l ? r : l;
        if (v && s->rkind == RK_LOGIC) {
            if (is_const(s)) {
                if (!adapt(s, v->rkind == RK_SIGNED ? RK_UNSIGNED : RK_UNSIGNED, vector_of(1)))
                    return 0;
            } else {
                // The scalar is moved into a new node and s itself becomes a conversion to a
                // one-element vector. Rewriting s in place keeps the parent's link valid. The
                // vector is unsigned, so it is zero-extended and affects only the rightmost
                // element: 0110 or '1' gives 0111.
                WlfExprNode *c = wlfxNode(EX_CONVERT);
                *c = *s;
                memset(s, 0, sizeof *s);
                s->kind = EX_CONVERT;
                s->code = RK_UNSIGNED;
                s->right = c;
                s->rkind = RK_UNSIGNED;
                s->rtype = vector_of(1);
                s->flags = c->flags & EXF_DYNAMIC;
                if (!alloc_expr_result(s))
                    return 0;
            }
        }
    }
    if (!check_rule(n, l, r))
        return 0;
    // Set before folding, since fold clears the flag again for a constant result.
    n->flags |= (l->flags | r->flags) & EXF_DYNAMIC;
    if (is_const(l) && is_const(r)) {
        // Evaluation errors such as division by zero between two literals therefore already
        // surface during the check.
        if (!eval_binary_values(n, l, r))
            return 0;
        fold(n);
    }
    return 1;
}

// ------------------------------------------------------ scalar values

static int eval_scalar_arith(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    int code = n->code;
    if (n->rkind == RK_INT) {
        // Operands are widened to 64 bits, where no sum, difference or product of two 32-bit
        // values can overflow.
        int64_t a = (int32_t)l->w0, b = (int32_t)r->w0, v = 0;
        if ((code == OP_DIV || code == OP_MOD || code == OP_REM) && b == 0) {
            wlfExprEvalError(31, "");
            return 0;
        }
        switch (code) {
        case OP_ADD: v = a + b; break;
        case OP_SUB: v = a - b; break;
        case OP_MUL: v = a * b; break;
        // 64-bit division: INT_MIN / -1 wraps instead of trapping.
        case OP_DIV: v = a / b; break;
        case OP_REM: v = a % b; break;
        // C++ remainder takes the sign of the dividend, while mod takes that of the divisor. For
        // -7 and 3, a % b is -1; the signs differ, so 3 is added and the result is 2, while rem
        // stays -1.
        case OP_MOD: v = a % b; if (v != 0 && ((v < 0) != (b < 0))) v += b; break;
        }
        // Keeps the low 32 bits, so 2147483647 + 1 reads back as -2147483648.
        n->w0 = (uint32_t)(uint64_t)v;
        return 1;
    }
    if (n->rkind == RK_REAL) {
        // check_rule lets only reals and integers reach this point, so a non-real operand is read
        // as a signed 32-bit integer.
        double a = l->rkind == RK_REAL ? ex_real(l) : (double)(int32_t)l->w0;
        double b = r->rkind == RK_REAL ? ex_real(r) : (double)(int32_t)r->w0;
        double v = 0;
        switch (code) {
        case OP_ADD: v = a + b; break;
        case OP_SUB: v = a - b; break;
        case OP_MUL: v = a * b; break;
        case OP_DIV:
            if (b == 0.0) {
                wlfExprEvalError(31, "");
                return 0;
            }
            v = a / b;
            break;
        // Mod and rem pass the type check for reals and are refused only here.
        default: wlfExprEvalError(21, ""); return 0;
        }
        ex_set_real(n, v);
        return 1;
    }
    // Time.
    if (l->rkind == RK_TIME && r->rkind == RK_TIME) {
        int64_t a = ex_time(l), b = ex_time(r);
        if ((code == OP_DIV || code == OP_MOD || code == OP_REM) && b == 0) {
            wlfExprEvalError(31, "");
            return 0;
        }
        // Sums, differences and products are formed unsigned because signed overflow is undefined
        // in C++; the result wraps modulo 2^64.
        uint64_t ua = (uint64_t)a, ub = (uint64_t)b;
        int64_t v = 0;
        switch (code) {
        case OP_ADD: v = (int64_t)(ua + ub); break;
        case OP_SUB: v = (int64_t)(ua - ub); break;
        case OP_MUL: v = (int64_t)(ua * ub); break;
        // The quotient of the smallest time by -1 wraps; its mod and rem are 0.
        case OP_DIV: v = (a == INT64_MIN && b == -1) ? INT64_MIN : a / b; break;
        case OP_REM: v = b == -1 ? 0 : a % b; break;
        case OP_MOD:
            v = b == -1 ? 0 : a % b;
            if (v != 0 && ((v < 0) != (b < 0)))
                v += b;
            break;
        }
        ex_set_time(n, v);
        return 1;
    }
    if (l->rkind == RK_TIME) {
        // A time with an integer variable may only be multiplied or divided. Addition,
        // subtraction, mod and rem end in error 32, although check_rule accepted the pair. An
        // integer literal beside a time variable never gets here, having become a time itself.
        int64_t a = ex_time(l), b = (int32_t)r->w0;
        if (code == OP_MUL) {
            ex_set_time(n, (int64_t)((uint64_t)a * (uint64_t)b));
            return 1;
        }
        if (code == OP_DIV) {
            if (b == 0) {
                wlfExprEvalError(31, "");
                return 0;
            }
            ex_set_time(n, (a == INT64_MIN && b == -1) ? INT64_MIN : a / b);
            return 1;
        }
        wlfExprEvalError(32, "");
        return 0;
    }
    // With the integer on the left only the product is defined, since an integer divided by a time
    // has no rule.
    if (code == OP_MUL) {
        ex_set_time(n, (int64_t)((uint64_t)(int64_t)(int32_t)l->w0 * (uint64_t)ex_time(r)));
        return 1;
    }
    wlfExprEvalError(32, "");
    return 0;
}

// ------------------------------------------------------ vector values

typedef numeric_array (*VecOp)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *);

// Picks the numeric routine by signedness and operator, runs it on the raw elements and copies the
// result into n's own storage, which check_rule has allocated.
static int eval_vector_arith(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    // Rows follow the numbering of vector_form and columns the operator codes from OP_ADD on, so
    // both orders are fixed: plus, minus, mult, div, mod, rem.
    static const VecOp OPS[4][6] = {
        {stdarith_plus_uuu, stdarith_minus_uuu, stdarith_mult_uuu, numstd_div_uuu, numstd_mod_uuu, numstd_rem_uuu},
        {stdarith_plus_sss, stdarith_minus_sss, stdarith_mult_sss, numstd_div_sss, numstd_mod_sss, numstd_rem_sss},
        {stdarith_plus_uss, stdarith_minus_uss, stdarith_mult_uss, nullptr, nullptr, nullptr},
        {stdarith_plus_sus, stdarith_minus_sus, stdarith_mult_sus, nullptr, nullptr, nullptr},
    };
    int form = vector_form(l, r);
    VecOp op = OPS[form - 1][n->code - OP_ADD];
    // Reached for mixed-sign division, modulo and remainder, for which check_rule reserved only a
    // dummy width.
    if (!op) {
        wlfExprEvalError(22, n->code == OP_DIV   ? "division with unsigned bit vector and integer"
                             : n->code == OP_MOD ? "modulo with unsigned bit vector and integer"
                                                 : "remainder with unsigned bit vector and integer");
        return 0;
    }
    // The operands as arrays of their own width.
    numeric_array res = op(vector_of(vlen(l)), ex_vec(l), vector_of(vlen(r)), ex_vec(r));
    type_desc *t = numeric_array_type(res);
    // The copy below takes vlen(n) elements, so a result of another width would read too far or
    // leave elements out. This guards the width formulas of check_rule against the routines' own.
    if (!t || t->size != vlen(n)) {
        if (t && t != vector_of(vlen(l)) && t != vector_of(vlen(r)))
            wlfiFree(t);
        wlfExprEvalError(9, "result size error in evaluating infix array numeric expression");
        return 0;
    }
    memcpy(ex_vec(n), numeric_array_elems(res), (size_t)vlen(n));
    // A routine may hand back one of the operand descriptors instead of a new one. Those are
    // shared, so only a descriptor that is neither of them is freed, and only after the elements
    // have been copied.
    if (t != vector_of(vlen(l)) && t != vector_of(vlen(r)))
        wlfiFree(t);
    return 1;
}

// ---------------------------------------------------------- comparisons

static int relation_result(int code, int cmp)
{
    // Takes a three-way result: negative, zero or positive for less, equal or greater. The default
    // branch is less-or-equal, the one comparison code not listed.
    switch (code) {
    case OP_EQ:
    case OP_CEQ: return cmp == 0;
    case OP_NE:
    case OP_CNE: return cmp != 0;
    case OP_GT: return cmp > 0;
    case OP_GE: return cmp >= 0;
    case OP_LT: return cmp < 0;
    default: return cmp <= 0;
    }
}

typedef int (*VecCmp)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *);
typedef int (*VecIntCmp)(const type_desc *, const uint8_t *, int32_t);
typedef int (*IntVecCmp)(int32_t, const type_desc *, const uint8_t *);

// Uses three routes: element by element for == and != between vectors, numeric vector routines for
// the other vector pairs, and vector-with-integer routines when one side is an integer.
static int eval_vector_compare(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    int code = n->code;
    // Selects a table row: equal, greater, greater-or-equal, less, less-or-equal. Inequality has
    // no row of its own; it uses the equality row and inverts the outcome through negate.
    int idx = code == OP_EQ || code == OP_CEQ || code == OP_NE || code == OP_CNE ? 0
              : code == OP_GT                                                    ? 1
              : code == OP_GE                                                    ? 2
              : code == OP_LT                                                    ? 3
                                                                                 : 4;
    bool negate = code == OP_NE || code == OP_CNE;
    int result;
    if (is_vec(l) && is_vec(r)) {
        if ((code == OP_EQ || code == OP_NE)) {
            // Element-wise nine-valued equality; vectors of different
            // widths are unequal.
            int eq = vlen(l) == vlen(r);
            // Stops at the first difference. Only an answer of exactly 1 from wlfLogicEqual counts
            // as equal, and the width test comes first so that the right vector is not read past
            // its end.
            for (int i = 0; eq && i < vlen(l); i++)
                eq = wlfLogicEqual(lc(ex_vec(l)[i]), lc(ex_vec(r)[i])) == 1;
            n->w0 = (uint32_t)(negate ? !eq : eq);
            return 1;
        }
        static const VecCmp CMP[5][4] = {
            {stdarith_eq_uu, stdarith_eq_ss, stdarith_eq_us, stdarith_eq_su},
            {stdarith_gt_uu, stdarith_gt_ss, stdarith_gt_us, stdarith_gt_su},
            {stdarith_gte_uu, stdarith_gte_ss, stdarith_gte_us, stdarith_gte_su},
            {stdarith_lt_uu, stdarith_lt_ss, stdarith_lt_us, stdarith_lt_su},
            {stdarith_lte_uu, stdarith_lte_ss, stdarith_lte_us, stdarith_lte_su},
        };
        result = CMP[idx][vector_form(l, r) - 1](vector_of(vlen(l)), ex_vec(l), vector_of(vlen(r)), ex_vec(r));
    } else if (is_vec(l)) {
        static const VecIntCmp CMP[5][2] = {
            {stdarith_eq_ui, stdarith_eq_si}, {stdarith_gt_ui, stdarith_gt_si}, {stdarith_gte_ui, stdarith_gte_si},
            {stdarith_lt_ui, stdarith_lt_si}, {stdarith_lte_ui, stdarith_lte_si},
        };
        // The signedness flag doubles as the column index: 0 unsigned, 1 signed.
        result = CMP[idx][is_signed(l)](vector_of(vlen(l)), ex_vec(l), (int32_t)r->w0);
    } else {
        static const IntVecCmp CMP[5][2] = {
            {stdarith_eq_iu, stdarith_eq_is}, {stdarith_gt_iu, stdarith_gt_is}, {stdarith_gte_iu, stdarith_gte_is},
            {stdarith_lt_iu, stdarith_lt_is}, {stdarith_lte_iu, stdarith_lte_is},
        };
        result = CMP[idx][is_signed(r)]((int32_t)l->w0, vector_of(vlen(r)), ex_vec(r));
    }
    n->w0 = (uint32_t)(negate ? !result : result);
    return 1;
}

// Dispatches on the operand kinds that check_rule allowed. The order of the tests matters: vectors
// come first, and reals before integers, because one operand may be a real and the other an
// integer.
static int eval_compare(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    int code = n->code;
    if (is_vec(l) || is_vec(r))
        return eval_vector_compare(n, l, r);
    if (l->rkind == RK_LOGIC) {
        // For == and != wlfLogicEqual decides, while the case operators and the orderings compare
        // the element codes themselves. Under the case form L_ and F_ therefore differ, and F_
        // sorts below T_ because 2 < 3.
        int a = lc(l->w1), b = lc(r->w1);
        if (code == OP_EQ || code == OP_NE) {
            int eq = wlfLogicEqual(a, b) == 1;
            n->w0 = (uint32_t)(code == OP_EQ ? eq : !eq);
        } else {
            n->w0 = (uint32_t)relation_result(code, a < b ? -1 : a > b);
        }
        return 1;
    }
    if (l->rkind == RK_ENUM) {
        int a = (int)l->w1, b = (int)r->w1;
        n->w0 = (uint32_t)relation_result(code, a < b ? -1 : a > b);
        return 1;
    }
    if (l->rkind == RK_REAL || r->rkind == RK_REAL) {
        double a = l->rkind == RK_REAL ? ex_real(l) : (double)(int32_t)l->w0;
        double b = r->rkind == RK_REAL ? ex_real(r) : (double)(int32_t)r->w0;
        int cmp;
        // All four equality operators go through wlfRealsEqual rather than a plain ==, and the two
        // outcomes are mapped to 0 and 1 so that relation_result can be shared.
        if (code == OP_EQ || code == OP_CEQ || code == OP_NE || code == OP_CNE)
            cmp = wlfRealsEqual(a, b) ? 0 : 1;
        else
            cmp = a < b ? -1 : a > b;
        n->w0 = (uint32_t)relation_result(code, cmp);
        return 1;
    }
    if (l->rkind == RK_TIME) {
        // Both sides are times here, because check_rule refuses a time paired with any other
        // number.
        int64_t a = ex_time(l), b = ex_time(r);
        n->w0 = (uint32_t)relation_result(code, a < b ? -1 : a > b);
        return 1;
    }
    // Integers and booleans remain. They are compared as signed values, so -1 is less than 0.
    int32_t a = (int32_t)l->w0, b = (int32_t)r->w0;
    n->w0 = (uint32_t)relation_result(code, a < b ? -1 : a > b);
    return 1;
}

// ------------------------------------------------------ boolean and bits

static const uint8_t BOOL_TABLES[6][3][3] = {
    {{0, 0, 0}, {0, 1, 2}, {0, 2, 2}},   // &&
    {{1, 1, 1}, {1, 0, 2}, {1, 2, 2}},   // nand
    {{0, 1, 2}, {1, 1, 1}, {2, 1, 2}},   // ||
    {{1, 0, 2}, {0, 0, 0}, {2, 0, 2}},   // nor
    {{0, 1, 2}, {1, 0, 2}, {2, 2, 2}},   // xor
    {{1, 0, 2}, {0, 1, 2}, {2, 2, 2}},   // xnor
};

// Operands of the boolean operators as false, true or unknown.
static int bool3(const WlfExprNode *x)
{
    switch (x->rkind) {
    // Booleans may hold 2 for unknown. Larger values are also read as 2, which keeps the index
    // into BOOL_TABLES within its three rows and columns.
    case RK_BOOL: return x->w0 <= 2 ? (int)x->w0 : 2;
    case RK_INT: return x->w0 != 0;
    case RK_LOGIC: {
        int c = lc(x->w1);
        // Weak levels count like strong ones; every other code is unknown.
        return c == T_ || c == H_ ? 1 : c == F_ || c == L_ ? 0 : 2;
    }
    default: return 2;
    }
}

// Combines two logic scalars, or two vectors aligned at their right ends, through one of the
// nine-valued tables.
static int eval_bitwise(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    int code = n->code;
    const uint8_t(*table)[9] = code == OP_AND || code == OP_NAND ? wlfxAndTable
                               : code == OP_OR || code == OP_NOR ? wlfxOrTable
                                                                 : wlfxXorTable;
    bool invert = code == OP_NAND || code == OP_NOR || code == OP_XNOR;
    if (n->rkind == RK_LOGIC) {
        uint8_t v = table[lc(l->w1)][lc(r->w1)];
        n->w1 = invert ? wlfxNotTable[v] : v;
        return 1;
    }
    int w = vlen(n), lw = vlen(l), rw = vlen(r);
    // The storage of n was sized for the wider operand during the check, so any other width is
    // refused before elements are written.
    if (w != (lw > rw ? lw : rw)) {
        wlfExprEvalError(9, "in eval_expr_infix_bitwise result size");
        return 0;
    }
    for (int i = 0; i < w; i++) {
        // A negative index means the operand is too short at this position. With w = 4 and lw = 2,
        // li runs -2, -1, 0, 1: the first two positions are filled, with the leftmost element if
        // that operand is signed and otherwise with F_. Each operand is extended by its own
        // signedness, not by the result's.
        int li = i - (w - lw), ri = i - (w - rw);
        uint8_t a = li >= 0 ? lc(ex_vec(l)[li]) : is_signed(l) && lw ? lc(ex_vec(l)[0]) : F_;
        uint8_t b = ri >= 0 ? lc(ex_vec(r)[ri]) : is_signed(r) && rw ? lc(ex_vec(r)[0]) : F_;
        uint8_t v = table[a][b];
        ex_vec(n)[i] = invert ? wlfxNotTable[v] : v;
    }
    return 1;
}

static int eval_shift(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    int code = n->code;
    // The count is held in 64 bits so that negating the smallest 32-bit integer does not overflow.
    int64_t count = (int32_t)r->w0;
    // A negative count shifts the other way, so sll by -2 acts as srl by 2. The code is swapped
    // before the fill is chosen, and sla by a negative count therefore fills with the leftmost
    // element.
    if (count < 0) {
        count = -count;
        code = code == OP_SLA ? OP_SRA : code == OP_SRA ? OP_SLA : code == OP_SLL ? OP_SRL
             : code == OP_SRL ? OP_SLL : code == OP_ROR ? OP_ROL : OP_ROR;
    }
    int w = vlen(l);
    const uint8_t *s = ex_vec(l);
    uint8_t *d = ex_vec(n);
    if (w == 0)
        return 1;   // a null range rotates and shifts to itself
    if (code == OP_ROL || code == OP_ROR) {
        // Reducing the count modulo the width keeps the index arithmetic small, and adding w for
        // ror keeps it from going negative. For w = 4 and k = 1, rol puts s[1] first and ror puts
        // s[3] first.
        int k = (int)(count % w);
        for (int i = 0; i < w; i++)
            d[i] = code == OP_ROL ? s[(i + k) % w] : s[(i - k + w) % w];
        return 1;
    }
    uint8_t fill = code == OP_SRA ? s[0] : F_;
    for (int i = 0; i < w; i++) {
        // from is the source position of element i. A count beyond the width puts every position
        // out of range, so the whole result becomes the fill. Element 0 is leftmost, which is why
        // a left shift reads from higher indices.
        int64_t from = code == OP_SLL || code == OP_SLA ? i + count : i - count;
        d[i] = from >= 0 && from < w ? s[from] : fill;
    }
    return 1;
}

// Computes the result from operand values that are already up to date. It is shared by constant
// folding, where no evaluation is needed first, and by wlfxEvalBinary.
static int eval_binary_values(WlfExprNode *n, WlfExprNode *l, WlfExprNode *r)
{
    switch (op_class(n->code)) {
    case 1: return is_vec(n) ? eval_vector_arith(n, l, r) : eval_scalar_arith(n, l, r);
    case 2: {
        int a = bool3(l), b = bool3(r);
        // Indexed by operator, left and right, where 2 means unknown. A deciding operand wins over
        // an unknown one: false && unknown is 0, true && unknown is 2. The six tables must stay in
        // the order of the codes from OP_ANDAND.
        n->w0 = BOOL_TABLES[n->code - OP_ANDAND][a][b];
        return 1;
    }
    case 3: return eval_bitwise(n, l, r);
    case 4: return eval_compare(n, l, r);
    case 5: return eval_shift(n, l, r);
    default: wlfExprEvalError(25, "for infix operands"); return 0;
    }
}

// Runs on a node that wlfxCheckBinary has already typed and given storage. Both operands are
// always evaluated, so a boolean operator does not skip its right side and an error there fails
// the whole node.
int wlfxEvalBinary(WlfExprNode *n)
{
    WlfExprNode *l = (WlfExprNode *)n->left, *r = (WlfExprNode *)n->right;
    if (!eval_expr(l) || !eval_expr(r))
        return 0;
    if (!eval_binary_values(n, l, r))
        return 0;
    // Evaluating an operand may change its dynamic flag, so the node's own flag is rebuilt from
    // both operands instead of being accumulated.
    n->flags = (n->flags & ~EXF_DYNAMIC) | ((l->flags | r->flags) & EXF_DYNAMIC);
    return 1;
}

// -------------------------------------------------------------- unary

int wlfxCheckUnary(WlfExprNode *n)
{
    WlfExprNode *o = (WlfExprNode *)n->right;
    if (!wlfxCheck(o))
        return 0;
    normalise(o);
    int code = n->code;
    // Literals under these operators take a logic or boolean meaning: not 1 becomes not T_ and
    // gives F_, instead of inverting 32 bits. An integer that is not a literal stays an integer.
    if (is_const(o) && o->rkind == RK_INT && (code == UN_NOT || code == UN_OR || code == UN_BANG)) {
        if (!adapt(o, code == UN_BANG ? RK_BOOL : RK_LOGIC, nullptr)) {
            wlfExprEvalError(26, "for prefix operator");
            return 0;
        }
    }
    bool arith = code == UN_MINUS || code == UN_PLUS;
    bool reduce = code == UN_OR || code == UN_XOR;
    switch (o->rkind) {
    case RK_BOOL:
        if (code == UN_NOT || arith) {
            wlfExprEvalError(25, "bitwise or arithmetic operator on boolean type");
            return 0;
        }
        n->rkind = RK_BOOL;
        break;
    case RK_LOGIC:
        if (code == UN_BANG) {
            wlfExprEvalError(25, "boolean operator on enumerated type");
            return 0;
        }
        if (arith) {
            wlfExprEvalError(25, "for single bit operand");
            return 0;
        }
        n->rkind = RK_LOGIC;
        break;
    case RK_INT: n->rkind = RK_INT; break;
    case RK_UNSIGNED:
    case RK_SIGNED:
        if (code == UN_BANG) {
            wlfExprEvalError(25, "boolean operator on array type");
            return 0;
        }
        // Reduction collapses a vector to a single logic value. Negating an unsigned vector gives
        // a signed one of the same width: 0001 becomes 1111.
        n->rkind = reduce ? RK_LOGIC : code == UN_MINUS ? RK_SIGNED : o->rkind;
        break;
    case RK_REAL:
    case RK_TIME:
        if (!(reduce || arith)) {
            wlfExprEvalError(25, o->rkind == RK_REAL ? "bitwise or boolean operator on real type"
                                                     : "bitwise or boolean operator on 64-bit integer type");
            return 0;
        }
        n->rkind = o->rkind;
        break;
    case RK_RECORD: wlfExprEvalError(26, "record type not supported for prefix operator"); return 0;
    case RK_NONE: n->rkind = RK_NONE; break;
    default: wlfExprEvalError(9, "unrecognized type for prefix op"); return 0;
    }
    // The type must be set before allocation, since the size of a vector result comes from it.
    n->rtype = n->rkind == RK_LOGIC ? wlfTypeLogic() : o->rtype;
    if (!alloc_expr_result(n))
        return 0;
    n->flags |= o->flags & EXF_DYNAMIC;
    // The operand is already constant, so the ordinary evaluator can run at once and the node then
    // becomes a constant itself.
    if (is_const(o)) {
        if (!wlfxEvalUnary(n))
            return 0;
        fold(n);
    }
    return 1;
}

static int eval_unary_values(WlfExprNode *n, WlfExprNode *o)
{
    int code = n->code;
    switch (o->rkind) {
    case RK_BOOL:
        // Negation keeps an unknown boolean unknown: 0 gives 1, 1 gives 0, and any other value
        // gives 2. Reductions of a single boolean return it unchanged.
        n->w0 = code == UN_BANG ? (o->w0 == 0 ? 1 : o->w0 == 1 ? 0 : 2) : o->w0;
        return 1;
    case RK_LOGIC: n->w1 = code == UN_NOT ? wlfxNotTable[lc(o->w1)] : o->w1; return 1;
    case RK_INT: {
        uint32_t v = o->w0;
        switch (code) {
        case UN_NOT: n->w0 = ~v; break;
        case UN_BANG: n->w0 = v == 0; break;
        case UN_OR: n->w0 = v != 0; break;
        // Exclusive or over all 32 bits: 7 has three ones and gives 1, while 5 has two and gives
        // 0.
        case UN_XOR: n->w0 = (uint32_t)__builtin_parity(v); break;
        // Unsigned subtraction wraps, so the smallest integer negates to itself without undefined
        // overflow.
        case UN_MINUS: n->w0 = 0u - v; break;
        default: n->w0 = v; break;
        }
        return 1;
    }
    case RK_UNSIGNED:
    case RK_SIGNED: {
        int w = vlen(o);
        const uint8_t *s = ex_vec(o);
        if (code == UN_OR || code == UN_XOR) {
            // The reduction starts from the first element and folds in the rest, so a one-element
            // vector returns its own element without a table lookup. An empty vector reduces to
            // F_.
            uint8_t acc = w ? lc(s[0]) : F_;
            for (int i = 1; i < w; i++)
                acc = (code == UN_OR ? wlfxOrTable : wlfxXorTable)[acc][lc(s[i])];
            n->w1 = acc;
            return 1;
        }
        if (code == UN_NOT) {
            for (int i = 0; i < w; i++)
                ex_vec(n)[i] = wlfxNotTable[lc(s[i])];
            return 1;
        }
        // An empty vector skips the numeric routine and reaches the plain copy below, which then
        // copies nothing.
        if (code == UN_MINUS && w > 0) {
            numeric_array res = stdarith_unary_minus_ss(vector_of(w), s);
            type_desc *t = numeric_array_type(res);
            if (t && t->size == w)
                memcpy(ex_vec(n), numeric_array_elems(res), (size_t)w);
            // Only a descriptor other than the shared one for this width belongs to the result and
            // may be freed.
            if (t && t != vector_of(w))
                wlfiFree(t);
            return 1;
        }
        memcpy(ex_vec(n), s, (size_t)w);
        return 1;
    }
    case RK_REAL: ex_set_real(n, code == UN_MINUS ? -ex_real(o) : ex_real(o)); return 1;
    case RK_TIME:
        // Negated as an unsigned value, so the smallest time wraps to itself.
        ex_set_time(n, code == UN_MINUS ? (int64_t)(0 - (uint64_t)ex_time(o)) : ex_time(o));
        return 1;
    default: return 1;
    }
}

// Evaluates the operand and then the operator. It is also called from the check to fold constants,
// where the operand is constant and needs no evaluation.
int wlfxEvalUnary(WlfExprNode *n)
{
    WlfExprNode *o = (WlfExprNode *)n->right;
    if (!is_const(o) && !eval_expr(o))
        return 0;
    if (!eval_unary_values(n, o))
        return 0;
    n->flags = (n->flags & ~EXF_DYNAMIC) | (o->flags & EXF_DYNAMIC);
    return 1;
}

// ---------------------------------------------------------- conversions

int wlfxCheckConvert(WlfExprNode *n)
{
    WlfExprNode *o = (WlfExprNode *)n->right;
    if (!wlfxCheck(o))
        return 0;
    normalise(o);
    // Patterns and records have no value to convert, so they are refused here with a more specific
    // message than wlfExprConvert would give for a pattern.
    if (o->rkind == RK_PATTERN || o->rkind == RK_RECORD) {
        wlfExprEvalError(33, "type conversion from string or record type");
        return 0;
    }
    int target = n->code;
    n->rkind = target;
    switch (target) {
    case RK_INT:
    case RK_BOOL: n->rtype = wlfTypeIntegerBuiltin(); break;
    case RK_REAL: n->rtype = wlfTypeVerilogRealBuiltin(); break;
    case RK_TIME: n->rtype = wlfTypeTimeBuiltin(); break;
    case RK_LOGIC: n->rtype = wlfTypeLogic(); break;
    case RK_ENUM: break;   // the registered type, set by the parser
    default: {
        // The name of a vector target carries no width, so it comes from the operand: 1 for a
        // boolean or logic value, 8 for an enum whose type has size 1, the operand's own width for
        // a vector, and 32 for anything else. signed of an integer is thus 32 elements wide.
        int w = o->rkind == RK_BOOL || o->rkind == RK_LOGIC ? 1
                : o->rkind == RK_ENUM ? (o->rtype && o->rtype->size == 1 ? 8 : 32)
                : is_vec(o)           ? vlen(o)
                                      : 32;
        n->rtype = vector_of(w);
        if (!alloc_expr_result(n))
            return 0;
    }
    }
    // The mark that a logic value came from a bit survives only a logic-to-logic conversion.
    if (o->rkind == RK_LOGIC && target == RK_LOGIC && (o->flags & EXF_FROM_BIT))
        n->flags |= EXF_FROM_BIT;
    n->flags |= o->flags & EXF_DYNAMIC;
    // Safe at this point because the target's type and any vector storage are in place, as
    // wlfExprConvert requires.
    if (is_const(o)) {
        if (!wlfExprConvert(n, o))
            return 0;
        fold(n);
    }
    return 1;
}

// Repeats the conversion each time the expression is evaluated, reusing the type and storage set
// up by wlfxCheckConvert. This also serves the conversion nodes that wlfxCheckBinary inserts
// around logic scalars.
int wlfxEvalConvert(WlfExprNode *n)
{
    WlfExprNode *o = (WlfExprNode *)n->right;
    if (!is_const(o) && !eval_expr(o))
        return 0;
    if (!wlfExprConvert(n, o))
        return 0;
    n->flags = (n->flags & ~EXF_DYNAMIC) | (o->flags & EXF_DYNAMIC);
    return 1;
}
