// IEEE math_complex built-ins: conversions, magnitude, argument, negation,
// conjugate, square root, exponential, logarithm and the four operators,
// with the package's special cases and messages (severity 2).
#include "kernel/vhdl/math_complex.h"

#include "kernel/core/temp_heap.h"
#include "shared/base/messages.h"
#include "shared/base/type_layout.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

// ------------------------------------------------------------ descriptors

static type_desc real_type;
// A size of 0 marks a descriptor as not built yet. Each is built on the first request for it and
// then shared by every later call, so callers must treat it as read-only.
static type_desc complex_type, polar_type;
// The descriptors keep pointers into these arrays, so the arrays must live as long as the
// descriptors do.
static td_member complex_members[2], polar_members[2];

// Fills a descriptor for a record of two reals named a and b. The shared real type must be
// complete before the members point to it and before the layout call, which works from the
// members. The offsets start as 0 here; math_read and math_make take them from the members
// afterwards, so no caller assumes where the second real lies.
static void build_record(type_desc *td, td_member *members, const char *a, const char *b)
{
    if (real_type.size == 0) {
        real_type.kind = TD_FLOAT;
        real_type.direction = 1;
        real_type.size = 8;
        real_type.left.d = real_type.low.d = -DBL_MAX;
        real_type.right.d = real_type.high.d = DBL_MAX;
    }
    members[0] = {a, 0, &real_type};
    members[1] = {b, 0, &real_type};
    td->kind = TD_RECORD;
    td->right.w.lo = 2;
    td->element = members;
    wlfTypeLayoutRecord(td);
}

const type_desc *math_complex_type(void)
{
    if (!complex_type.size)
        build_record(&complex_type, complex_members, "RE", "IM");
    return &complex_type;
}

const type_desc *math_complex_polar_type(void)
{
    if (!polar_type.size)
        build_record(&polar_type, polar_members, "MAG", "ARG");
    return &polar_type;
}

// Gives the two reals in declaration order: a is RE or MAG, b is IM or ARG, depending on the
// descriptor passed. The descriptor must match the record, since nothing here can tell a complex
// value from a polar one.
math_pair math_read(const type_desc *td, const void *record)
{
    const td_member *m = td_members(td);
    math_pair p;
    memcpy(&p.a, (const char *)record + m[0].offset, sizeof p.a);
    memcpy(&p.b, (const char *)record + m[1].offset, sizeof p.b);
    return p;
}

// Builds a new record on the temporary heap, so a result never shares storage with an operand.
// Nothing in these built-ins frees it; its lifetime is that of the heap. Only the two members are
// written.
void *math_make(const type_desc *td, double a, double b)
{
    const td_member *m = td_members(td);
    char *record = (char *)temp_heap_alloc((uint32_t)td->size);
    memcpy(record + m[0].offset, &a, sizeof a);
    memcpy(record + m[1].offset, &b, sizeof b);
    return record;
}

static math_pair C(const void *z) { return math_read(math_complex_type(), z); }
static math_pair P(const void *z) { return math_read(math_complex_polar_type(), z); }
static void *mk_c(double re, double im) { return math_make(math_complex_type(), re, im); }
static void *mk_p(double mag, double arg) { return math_make(math_complex_polar_type(), mag, arg); }
// Returns an operand unchanged in value but as a fresh record, so that functions handing back
// their argument after an error still give a result of their own.
static void *copy_p(const void *z)
{
    math_pair p = P(z);
    return mk_p(p.a, p.b);
}

// --------------------------------------------------------------- helpers

double principal_value(double angle)
{
    // Infinities and NaN go back as they are; the reduction below would turn an infinity into NaN.
    if (!std::isfinite(angle))
        return angle;
    if (angle > -MATH_PI && angle <= MATH_PI)
        return angle;
    // Far angles are first brought near the range in one step, so the
    // loops below run a few times at most.
    if (fabs(angle) > 64.0 * MATH_2_PI)
        angle = (double)remainderl(angle, MATH_2_PI);
    // The range is open at -MATH_PI and closed at MATH_PI, hence <= here and > below: an angle of
    // exactly -MATH_PI comes out as MATH_PI. The earlier reduction also matters for termination,
    // since adding 2 pi to a huge double may not change it. For example, 1000.0 is first reduced
    // to about 0.9735 and neither loop runs.
    while (angle <= -MATH_PI)
        angle += MATH_2_PI;
    while (angle > MATH_PI)
        angle -= MATH_2_PI;
    return angle;
}

// These wrappers compute in long double and round to double once, on return. Replacing them with
// the double functions could change the last bits of results.
static double std_sqrt(double x) { return (double)sqrtl(x); }
static double std_atan2(double y, double x) { return (double)atan2l(y, x); }
static double std_cos(double x) { return (double)cosl(x); }
static double std_sin(double x) { return (double)sinl(x); }
static double std_ln(double x) { return (double)logl(x); }

// An exact comparison: -MATH_PI is the one excluded end of the principal range, where the same
// direction is written as MATH_PI. Other arguments outside the range are not rejected here.
static bool arg_illegal(double arg) { return arg == -MATH_PI; }

// The text is passed as an argument and not as the format, so a percent sign in it would be
// printed as it stands. Callers go on to return a substitute value after the report.
static void error(const char *message) { rt_report(SEV_ERROR, "%s", message); }

// Points on the axes are handled without atan2, so their arguments are the exact constants. The
// comparison im == 0.0 also holds for -0.0, so a negative real gets MATH_PI and not the illegal
// -MATH_PI that atan2 would give. (3, 4) becomes magnitude 5 and argument about 0.927; (0, 0)
// becomes (0, 0).
static math_pair to_polar(math_pair c)
{
    double re = c.a, im = c.b;
    if (re != 0.0 && im != 0.0)
        return {std_sqrt(re * re + im * im), principal_value(std_atan2(im, re))};
    if (im == 0.0) {
        if (re > 0.0)
            return {re, 0.0};
        if (re < 0.0)
            return {-re, MATH_PI};
        return {0.0, 0.0};
    }
    if (im > 0.0)
        return {im, MATH_PI_OVER_2};
    return {-im, -MATH_PI_OVER_2};
}

// Does not check the argument; callers that take polar operands test for -MATH_PI first.
static math_pair to_complex(math_pair p)
{
    return {p.a * std_cos(p.b), p.a * std_sin(p.b)};
}

// Takes the same branches as to_polar without forming the magnitude; the two must agree, including
// an argument of 0.0 for zero.
static double arg_of(math_pair c)
{
    double re = c.a, im = c.b;
    if (re != 0.0 && im != 0.0)
        return principal_value(std_atan2(im, re));
    if (im == 0.0)
        return re < 0.0 ? MATH_PI : 0.0;
    return im > 0.0 ? MATH_PI_OVER_2 : -MATH_PI_OVER_2;
}

// ----------------------------------------------------------- conversions

extern "C" void *mathc_complex_rr(double x, double y) { return mk_c(x, y); }

extern "C" void *mathc_to_polar_c(const void *z)
{
    math_pair p = to_polar(C(z));
    return mk_p(p.a, p.b);
}

extern "C" void *mathc_to_complex_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in POLAR_TO_COMPLEX(Z)");
        return mk_c(0.0, 0.0);
    }
    math_pair c = to_complex(p);
    return mk_c(c.a, c.b);
}

// ------------------------------------------------------------- functions

extern "C" real_result mathc_cabs_c(const void *z)
{
    math_pair c = C(z);
    return real_bits(std_sqrt(c.a * c.a + c.b * c.b));
}

extern "C" real_result mathc_cabs_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in ABS(Z)");
        return real_bits(0.0);
    }
    return real_bits(p.a);
}

extern "C" real_result mathc_arg_c(const void *z) { return real_bits(arg_of(C(z))); }

extern "C" real_result mathc_arg_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in ARG(Z)");
        return real_bits(0.0);
    }
    return real_bits(p.b);
}

extern "C" void *mathc_cminus_c(const void *z)
{
    math_pair c = C(z);
    return mk_c(-c.a, -c.b);
}

// Negation turns the vector by half a circle and leaves the magnitude alone: an argument of 0.5 pi
// becomes 1.5 pi, which is brought back to -0.5 pi.
extern "C" void *mathc_cminus_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in -(Z)");
        return mk_p(0.0, 0.0);
    }
    return mk_p(p.a, principal_value(p.b + MATH_PI));
}

extern "C" void *mathc_conj_c(const void *z)
{
    math_pair c = C(z);
    return mk_c(c.a, -c.b);
}

extern "C" void *mathc_conj_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in CONJ(Z)");
        return copy_p(z);
    }
    // Negating MATH_PI would give the illegal argument, and a point on the negative real axis is
    // its own conjugate. Returning 0.0 as it is avoids a negative zero.
    if (p.b == MATH_PI || p.b == 0.0)
        return mk_p(p.a, p.b);
    return mk_p(p.a, -p.b);
}

// Takes the root of the magnitude and halves the argument, then picks the root with a positive
// real part. For (0, 2) the magnitude is 2 and h is pi/4, so the result is about (1, 1).
extern "C" void *mathc_csqrt_c(const void *z)
{
    math_pair c = C(z);
    if (c.a == 0.0 && c.b == 0.0)
        return mk_c(c.a, c.b);
    math_pair p = to_polar(c);
    double h = p.b / 2.0;
    double r = real_value(mathr_sqrt(p.a));
    double cs = std_cos(h), sn = std_sin(h);
    if (cs > 0.0)
        return mk_c(r * cs, r * sn);
    // On the imaginary axis the root with the positive imaginary part is chosen; adding MATH_PI
    // flips the sign of the sine.
    if (cs == 0.0) {
        if (sn <= 0.0)
            sn = std_sin(h + MATH_PI);
        return mk_c(0.0, r * sn);
    }
    // Turning by half a circle negates both parts and so gives the other root, whose real part is
    // positive.
    return mk_c(r * std_cos(h + MATH_PI), r * std_sin(h + MATH_PI));
}

extern "C" void *mathc_csqrt_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in SQRT(Z)");
        return copy_p(z);
    }
    if (p.a == 0.0 && p.b == 0.0)
        return mk_p(p.a, p.b);
    double h = p.b / 2.0;
    // Only an argument stored outside the principal range gets here with a negative cosine. For
    // 1.5 pi, h is 0.75 pi; adding pi gives 1.75 pi, which principal_value returns as -0.25 pi.
    if (std_cos(h) < 0.0) {
        h += MATH_PI;
        if (std_cos(h) == 0.0 && std_sin(h) < 0.0)
            h += MATH_PI;
    }
    return mk_p(real_value(mathr_sqrt(p.a)), principal_value(h));
}

extern "C" void *mathc_cexp_c(const void *z)
{
    math_pair c = C(z);
    // Purely imaginary operands at these angles get exact results; the general formula would leave
    // tiny residues, because the sine of the double MATH_PI is not exactly 0.
    if (c.a == 0.0) {
        if (c.b == 0.0)
            return mk_c(1.0, 0.0);
        if (c.b == MATH_PI || c.b == -MATH_PI)
            return mk_c(-1.0, 0.0);
        if (c.b == MATH_PI_OVER_2)
            return mk_c(0.0, 1.0);
        if (c.b == -MATH_PI_OVER_2)
            return mk_c(0.0, -1.0);
    }
    double m = real_value(mathr_exp(c.a));
    return mk_c(m * std_cos(c.b), m * std_sin(c.b));
}

extern "C" void *mathc_cexp_p(const void *z)
{
    math_pair p = P(z);
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in EXP(Z)");
        return copy_p(z);
    }
    if (p.a == 0.0 && p.b == 0.0)
        return mk_p(1.0, 0.0);
    // Both operands stand for plus or minus i times pi, whose exponential is -1. Both give the
    // argument MATH_PI, since -MATH_PI is not allowed in a result.
    if (p.a == MATH_PI && (p.b == MATH_PI_OVER_2 || p.b == -MATH_PI_OVER_2))
        return mk_p(1.0, MATH_PI);
    if (p.a == MATH_PI_OVER_2 && p.b == MATH_PI_OVER_2)
        return mk_p(1.0, MATH_PI_OVER_2);
    if (p.a == MATH_PI_OVER_2 && p.b == -MATH_PI_OVER_2)
        return mk_p(1.0, -MATH_PI_OVER_2);
    // The exponential needs the rectangular form: the real part sets the new magnitude and the
    // imaginary part is the new argument. That part can be many turns, so it is reduced to the
    // principal range.
    math_pair c = to_complex(p);
    return mk_p(real_value(mathr_exp(c.a)), principal_value(c.b));
}

extern "C" void *mathc_clog_c(const void *z)
{
    math_pair c = C(z);
    if (c.a == 0.0 && c.b == 0.0) {
        error("Z.RE = 0.0 and Z.IM = 0.0 in LOG(Z)");
        return mk_c(-MATH_ERROR_HIGH, 0.0);
    }
    // Exact results for operands with well-known logarithms, where the general path could be off
    // by rounding.
    if (c.b == 0.0) {
        if (c.a == -1.0)
            return mk_c(0.0, MATH_PI);
        if (c.a == MATH_E)
            return mk_c(1.0, 0.0);
        if (c.a == 1.0)
            return mk_c(0.0, 0.0);
    }
    if (c.a == 0.0) {
        if (c.b == 1.0)
            return mk_c(0.0, MATH_PI_OVER_2);
        if (c.b == -1.0)
            return mk_c(0.0, -MATH_PI_OVER_2);
    }
    // The logarithm has ln of the magnitude as its real part and the argument as its imaginary
    // part, which to_polar keeps in the principal range. (0, 2) gives about (0.693, pi/2).
    math_pair p = to_polar(c);
    return mk_c(std_ln(p.a), p.b);
}

extern "C" void *mathc_clog_p(const void *z)
{
    math_pair p = P(z);
    // The magnitude is tested before the argument, so an operand with both errors reports only
    // this one. The value returned is the same for both.
    if (p.a <= 0.0) {
        error("Z.MAG <= 0.0 in LOG(Z)");
        return mk_p(MATH_ERROR_HIGH, MATH_PI);
    }
    if (arg_illegal(p.b)) {
        error("Z.ARG = -MATH_PI in LOG(Z)");
        return mk_p(MATH_ERROR_HIGH, MATH_PI);
    }
    // With magnitude 1 the real part of the logarithm is 0, leaving i times the argument. In polar
    // form that is the argument's absolute value as magnitude and plus or minus pi/2 as argument,
    // by its sign.
    if (p.a == 1.0) {
        if (p.b == 0.0)
            return mk_p(0.0, 0.0);
        if (p.b == MATH_PI)
            return mk_p(MATH_PI, MATH_PI_OVER_2);
        if (p.b == MATH_PI_OVER_2)
            return mk_p(MATH_PI_OVER_2, MATH_PI_OVER_2);
        if (p.b == -MATH_PI_OVER_2)
            return mk_p(MATH_PI_OVER_2, -MATH_PI_OVER_2);
    }
    if (p.a == MATH_E && p.b == 0.0)
        return mk_p(1.0, 0.0);
    // The rectangular logarithm (ln of the magnitude, argument) is converted back to polar, as the
    // result has the operand's type.
    math_pair q = to_polar({std_ln(p.a), p.b});
    return mk_p(q.a, q.b);
}

// -------------------------------------------------- COMPLEX arithmetic

static math_pair add(math_pair l, math_pair r) { return {l.a + r.a, l.b + r.b}; }
static math_pair sub(math_pair l, math_pair r) { return {l.a - r.a, l.b - r.b}; }

extern "C" void *mathc_cplus_cc(const void *l, const void *r)
{
    math_pair s = add(C(l), C(r));
    return mk_c(s.a, s.b);
}
extern "C" void *mathc_cplus_rc(double l, const void *r)
{
    math_pair c = C(r);
    return mk_c(l + c.a, c.b);
}
extern "C" void *mathc_cplus_cr(const void *l, double r)
{
    math_pair c = C(l);
    return mk_c(c.a + r, c.b);
}
extern "C" void *mathc_cminus_cc(const void *l, const void *r)
{
    math_pair s = sub(C(l), C(r));
    return mk_c(s.a, s.b);
}
extern "C" void *mathc_cminus_rc(double l, const void *r)
{
    math_pair c = C(r);
    return mk_c(l - c.a, -c.b);
}
extern "C" void *mathc_cminus_cr(const void *l, double r)
{
    math_pair c = C(l);
    return mk_c(c.a - r, c.b);
}
extern "C" void *mathc_cmult_cc(const void *l, const void *r)
{
    // Both operands are read into locals before the result is made. (1, 2) times (3, 4) gives 3 -
    // 8 = -5 and 4 + 6 = 10.
    math_pair a = C(l), b = C(r);
    return mk_c(a.a * b.a - a.b * b.b, a.a * b.b + b.a * a.b);
}
extern "C" void *mathc_cmult_rc(double l, const void *r)
{
    math_pair c = C(r);
    return mk_c(l * c.a, l * c.b);
}
extern "C" void *mathc_cmult_cr(const void *l, double r)
{
    math_pair c = C(l);
    return mk_c(r * c.a, r * c.b);
}
extern "C" void *mathc_cdiv_cc(const void *l, const void *r)
{
    math_pair a = C(l), b = C(r);
    // The squared magnitude of the divisor serves both as the zero test and as the denominator
    // after multiplying by the divisor's conjugate. (1, 2) / (3, 4) has d = 25 and gives (11/25,
    // 2/25) = (0.44, 0.08).
    double d = b.a * b.a + b.b * b.b;
    if (d == 0.0) {
        error("Attempt to divide COMPLEX by (0.0, 0.0)");
        return mk_c(MATH_ERROR_HIGH, 0.0);
    }
    return mk_c((b.a * a.a + b.b * a.b) / d, (b.a * a.b - b.b * a.a) / d);
}
extern "C" void *mathc_cdiv_rc(double l, const void *r)
{
    math_pair c = C(r);
    double d = c.a * c.a + c.b * c.b;
    if (d == 0.0) {
        error("Attempt to divide COMPLEX by (0.0, 0.0)");
        return mk_c(MATH_ERROR_HIGH, 0.0);
    }
    // The real dividend times the divisor's conjugate over d: 2 / (1, 1) has d = 2 and q = 1,
    // giving (1, -1).
    double q = l / d;
    return mk_c(c.a * q, -(c.b * q));
}
extern "C" void *mathc_cdiv_cr(const void *l, double r)
{
    math_pair c = C(l);
    if (r == 0.0) {
        error("Attempt to divide COMPLEX by 0.0");
        return mk_c(MATH_ERROR_HIGH, 0.0);
    }
    return mk_c(c.a / r, c.b / r);
}

// --------------------------------------------- COMPLEX_POLAR arithmetic

// Tests the polar operands, the left first, with the operator's messages;
// true when one was illegal. The first illegal operand decides the result,
// so only its message is reported.
static bool polar_operands_illegal(const math_pair *l, const math_pair *r, const char *op)
{
    char text[64];
    // A null pointer stands for a real operand, which has no argument to test.
    if (l && arg_illegal(l->b)) {
        snprintf(text, sizeof text, "L.ARG = -MATH_PI in %s(L,R)", op);
        error(text);
        return true;
    }
    if (r && arg_illegal(r->b)) {
        snprintf(text, sizeof text, "R.ARG = -MATH_PI in %s(L,R)", op);
        error(text);
        return true;
    }
    return false;
}

static void *polar_result(math_pair c)
{
    math_pair p = to_polar(c);
    return mk_p(p.a, p.b);
}

// Polar sums and differences go through rectangular form and back, since magnitudes and arguments
// cannot be added directly. The operands are tested before to_complex, which would accept -MATH_PI
// without a message.
extern "C" void *mathc_cplus_pp(const void *l, const void *r)
{
    math_pair a = P(l), b = P(r);
    if (polar_operands_illegal(&a, &b, "+"))
        return mk_p(0.0, 0.0);
    return polar_result(add(to_complex(a), to_complex(b)));
}
extern "C" void *mathc_cplus_rp(double l, const void *r)
{
    math_pair b = P(r);
    if (polar_operands_illegal(nullptr, &b, "+"))
        return mk_p(0.0, 0.0);
    // The real operand joins as a complex value with imaginary part 0.0.
    return polar_result(add({l, 0.0}, to_complex(b)));
}
extern "C" void *mathc_cplus_pr(const void *l, double r)
{
    math_pair a = P(l);
    if (polar_operands_illegal(&a, nullptr, "+"))
        return mk_p(0.0, 0.0);
    return polar_result(add(to_complex(a), {r, 0.0}));
}
extern "C" void *mathc_cminus_pp(const void *l, const void *r)
{
    math_pair a = P(l), b = P(r);
    if (polar_operands_illegal(&a, &b, "-"))
        return mk_p(0.0, 0.0);
    return polar_result(sub(to_complex(a), to_complex(b)));
}
extern "C" void *mathc_cminus_rp(double l, const void *r)
{
    math_pair b = P(r);
    if (polar_operands_illegal(nullptr, &b, "-"))
        return mk_p(0.0, 0.0);
    return polar_result(sub({l, 0.0}, to_complex(b)));
}
extern "C" void *mathc_cminus_pr(const void *l, double r)
{
    math_pair a = P(l);
    if (polar_operands_illegal(&a, nullptr, "-"))
        return mk_p(0.0, 0.0);
    return polar_result(sub(to_complex(a), {r, 0.0}));
}
extern "C" void *mathc_cmult_pp(const void *l, const void *r)
{
    math_pair a = P(l), b = P(r);
    if (polar_operands_illegal(&a, &b, "*"))
        return mk_p(0.0, 0.0);
    // Magnitudes multiply and arguments add; 0.75 pi plus 0.5 pi is 1.25 pi, reduced to -0.75 pi.
    return mk_p(a.a * b.a, principal_value(a.b + b.b));
}
extern "C" void *mathc_cmult_rp(double l, const void *r)
{
    math_pair b = P(r);
    if (polar_operands_illegal(nullptr, &b, "*"))
        return mk_p(0.0, 0.0);
    // The sign of the real factor moves into the argument as half a turn, so the factor adds only
    // its absolute value to the magnitude.
    return mk_p(fabs(l) * b.a, principal_value(b.b + (l >= 0.0 ? 0.0 : MATH_PI)));
}
extern "C" void *mathc_cmult_pr(const void *l, double r)
{
    math_pair a = P(l);
    if (polar_operands_illegal(&a, nullptr, "*"))
        return mk_p(0.0, 0.0);
    return mk_p(fabs(r) * a.a, principal_value(a.b + (r >= 0.0 ? 0.0 : MATH_PI)));
}
extern "C" void *mathc_cdiv_pp(const void *l, const void *r)
{
    math_pair a = P(l), b = P(r);
    // A zero magnitude makes the divisor zero whatever its argument, and this test comes first: a
    // zero divisor with an illegal argument reports only the division.
    if (b.a == 0.0) {
        error("Attempt to divide COMPLEX_POLAR by (0.0, 0.0)");
        return mk_p(MATH_ERROR_HIGH, 0.0);
    }
    if (polar_operands_illegal(&a, &b, "/"))
        return mk_p(0.0, 0.0);
    return mk_p(a.a / b.a, principal_value(a.b - b.b));
}
extern "C" void *mathc_cdiv_rp(double l, const void *r)
{
    math_pair b = P(r);
    if (b.a == 0.0) {
        error("Attempt to divide COMPLEX_POLAR by (0.0, 0.0)");
        return mk_p(MATH_ERROR_HIGH, 0.0);
    }
    if (polar_operands_illegal(nullptr, &b, "/"))
        return mk_p(0.0, 0.0);
    // A real dividend has argument 0 or MATH_PI, from which the divisor's is subtracted. -6
    // divided by (2, pi/2) gives magnitude 3 and argument pi - pi/2 = pi/2.
    return mk_p(fabs(l) / b.a, principal_value((l >= 0.0 ? 0.0 : MATH_PI) - b.b));
}
extern "C" void *mathc_cdiv_pr(const void *l, double r)
{
    math_pair a = P(l);
    if (r == 0.0) {
        error("Attempt to divide COMPLEX_POLAR by 0.0");
        return mk_p(MATH_ERROR_HIGH, 0.0);
    }
    // An illegal argument gives MATH_ERROR_HIGH as the magnitude here, while the other two polar
    // quotients return (0.0, 0.0) for it. Using those operators' shared test and return value
    // would change the result.
    if (arg_illegal(a.b)) {
        error("L.ARG = -MATH_PI in /(L,R)");
        return mk_p(MATH_ERROR_HIGH, 0.0);
    }
    // Subtracting MATH_PI for a negative divisor is the same half turn as adding it, once
    // principal_value has reduced the angle.
    return mk_p(a.a / fabs(r), principal_value(a.b - (r >= 0.0 ? 0.0 : MATH_PI)));
}
