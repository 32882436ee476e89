// The fetch, value and delay access routines under their standard names:
// each calls its body (compiled as accu_*, acc_untraced.h) behind the call
// trace's printers. The variadic ones read their further arguments as
// their bodies do and hand them on in a fixed list.
#include <cstdarg>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_delays.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/acc_trace.h"

extern "C" {
// Declared by hand, because including acc_untraced.h here would rename the standard definitions
// below as well. With C linkage the linker doesn't compare parameter types, so each line has to be
// kept equal to its body's signature. A body that calls a sibling by its standard name gets the
// accu_ routine, since the header renames uses too, and so adds no nested trace record.
PLI_BYTE8 *accu_fetch_name(handle);
PLI_BYTE8 *accu_fetch_fullname(handle);
PLI_BYTE8 *accu_fetch_defname(handle);
PLI_INT32 accu_fetch_type(handle);
PLI_INT32 accu_fetch_fulltype(handle);
PLI_BYTE8 *accu_fetch_type_str(PLI_INT32);
PLI_INT32 accu_fetch_location(p_location, handle);
PLI_INT32 accu_fetch_index(handle);
PLI_INT32 accu_fetch_direction(handle);
PLI_INT32 accu_fetch_range(handle, PLI_INT32 *, PLI_INT32 *);
PLI_INT32 accu_fetch_size(handle);
PLI_INT32 accu_fetch_paramtype(handle);
double accu_fetch_paramval(handle);
PLI_INT32 accu_fetch_precision(void);
void accu_fetch_timescale_info(handle, p_timescale_info);
PLI_INT32 accu_fetch_delay_mode(handle);
PLI_INT32 accu_fetch_argc(void);
void **accu_fetch_argv(void);
double accu_fetch_itfarg(PLI_INT32, handle);
double accu_fetch_tfarg(PLI_INT32);
PLI_INT32 accu_fetch_itfarg_int(PLI_INT32, handle);
PLI_INT32 accu_fetch_tfarg_int(PLI_INT32);
PLI_BYTE8 *accu_fetch_itfarg_str(PLI_INT32, handle);
PLI_BYTE8 *accu_fetch_tfarg_str(PLI_INT32);
// The ellipsis has to stay in these declarations: the bodies fetch the further arguments with
// va_arg, and calling them through a fixed parameter list would be undefined.
double accu_fetch_attribute(handle, PLI_BYTE8 *, ...);
PLI_INT32 accu_fetch_attribute_int(handle, PLI_BYTE8 *, ...);
PLI_BYTE8 *accu_fetch_attribute_str(handle, PLI_BYTE8 *, ...);
PLI_INT32 accu_fetch_edge(handle);
PLI_INT32 accu_fetch_polarity(handle);
PLI_BYTE8 *accu_fetch_value(handle, PLI_BYTE8 *, p_acc_value);
PLI_INT32 accu_set_value(handle, p_setval_value, p_setval_delay);
PLI_INT32 accu_append_delays(handle, ...);
PLI_INT32 accu_replace_delays(handle, ...);
PLI_INT32 accu_fetch_delays(handle, ...);
PLI_INT32 accu_fetch_pulsere(handle, double *, double *, ...);
PLI_INT32 accu_append_pulsere(handle, double, double, ...);
PLI_INT32 accu_replace_pulsere(handle, double, double, ...);
PLI_INT32 accu_set_pulsere(handle, double, double);
}

namespace {

// The most delays a call takes (a path at accPathDelayCount 12).
constexpr int DELAYS_MAX = 12;

// The width the printer of a vector value needs; 0 when the object has
// none (no error is reported: the call itself does that).
int value_width(handle object)
{
    switch (acc_kind_of(object)) {
    case ACC_PORT_BIT: case ACC_NET_BIT: case ACC_REG_BIT: case ACC_PART_SELECT:
    case accNet: case accRegister: case accMemory: case accParameter: case accSpecparam:
    case accIntegerVar: case accRealVar: case accTimeVar: case accConstant: case accPort: {
        // The size query may change the user-visible error flag. It is saved and put back, so that
        // printing an argument leaves no mark on the state the program can read.
        int flag = acc_error_flag;
        int width = accu_fetch_size(object);
        acc_error_flag = flag;
        return width;
    }
    default:
        return 0;
    }
}

// How many delays acc_append_delays, acc_replace_delays and acc_fetch_delays
// read for the object (the body's own count; for a three-delay primitive
// with a computed turn-off delay, the two given).
int delays_given(handle object, int fetch)
{
    // A null handle counts as no delays, so no further argument is read for it and the body alone
    // deals with the null.
    int count = object ? acc_delay_count(object) : 0;
    // Callers index arrays of DELAYS_MAX entries with this count, so the cap keeps their loops
    // inside.
    if (count > DELAYS_MAX)
        count = DELAYS_MAX;
    // In this case the caller passes only two values when setting, and a va_arg for a third would
    // read an argument that isn't there. A fetch still has three pointers to fill, hence the fetch
    // test.
    if (!fetch && count == 3 && acc_kind_of(object) == ACC_PRIMITIVE && acc_config.to_hiz_delay != ACC_HIZ_FROM_USER)
        count = 2;
    return count;
}

int pulse_count(void)
{
    // The number of reject and error pairs, held to 1 through DELAYS_MAX: a setting of 0 gives 1,
    // and 15 gives 12. The lower bound fits the first pair, which the routines take as named
    // parameters.
    int count = acc_config.path_delay_count;
    return count < 1 ? 1 : count > DELAYS_MAX ? DELAYS_MAX : count;
}

// A delay change: count values, or one array of min:typ:max triples.
// traced: whether the public routine's caller is user code (the test
// must be made there, where the return address is the user's).
PLI_INT32 change_delays(int traced, const char *name, PLI_INT32 (*body)(handle, ...), handle object, va_list ap)
{
    // This setting decides the type of the next argument, one pointer or a run of doubles, so it
    // must be known before the first va_arg.
    int triples = acc_config.min_typ_max_delays;
    int count = delays_given(object, 0);
    // The zeros matter: all twelve slots are passed on, including those beyond count, which are
    // never read from the caller.
    double v[DELAYS_MAX] = {};
    const double *array = nullptr;
    if (triples)
        array = va_arg(ap, const double *);
    else
        for (int i = 0; i < count; i++)
            v[i] = va_arg(ap, double);
    // A va_list can't be passed to a body that takes an ellipsis, so the values go on as a fixed
    // list of the greatest length. With a count of 2 the body gets v[0], v[1] and ten zeros;
    // variadic arguments that it doesn't read do no harm.
    auto call = [&]() {
        if (triples)
            return body(object, array);
        return body(object, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    };
    if (!traced)
        return call();
    fli_trace_enter(name);
    fli_trace_arg_handle(object, TK_HANDLE);
    // The array's length comes from acc_delay_count itself, without the reduction to two: a
    // three-delay primitive is recorded with 9 doubles even where separate values would number 2.
    if (triples)
        fli_trace_arg_double_array(array, 3 * (object ? acc_delay_count(object) : 0));
    else
        for (int i = 0; i < count; i++)
            fli_trace_arg_double(v[i]);
    fli_trace_args_done();
    PLI_INT32 r = call();
    fli_trace_return_int(r);
    fli_trace_exit();
    return r;
}

PLI_INT32 change_pulsere(int traced, const char *name, PLI_INT32 (*body)(handle, double, double, ...), handle path,
                         double r1, double e1, va_list ap)
{
    int count = pulse_count();
    // Pairs lie interleaved, the reject value at even indexes and the error value at odd ones.
    // Slots past the last pair stay zero.
    double v[2 * DELAYS_MAX] = {r1, e1};
    // Starts at 2 because the first pair came in as r1 and e1. A count of 3 reads four more
    // values, into v[2] to v[5]; a count of 1 reads none.
    for (int i = 2; i < 2 * count; i++)
        v[i] = va_arg(ap, double);
    auto call = [&]() {
        // All 24 slots are passed whatever the count, so the list must grow with DELAYS_MAX.
        return body(path, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                    v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23]);
    };
    if (!traced)
        return call();
    fli_trace_enter(name);
    fli_trace_arg_handle(path, TK_HANDLE);
    // Only the values the caller gave are recorded, not the zero padding.
    for (int i = 0; i < 2 * count; i++)
        fli_trace_arg_double(v[i]);
    fli_trace_args_done();
    PLI_INT32 r = call();
    fli_trace_return_int(r);
    fli_trace_exit();
    return r;
}

} // namespace

extern "C" {
PLI_BYTE8 *acc_fetch_name(handle o) { TRACED_S("acc_fetch_name", accu_fetch_name(o), AH(o)); }
PLI_BYTE8 *acc_fetch_fullname(handle o) { TRACED_S("acc_fetch_fullname", accu_fetch_fullname(o), AH(o)); }
PLI_BYTE8 *acc_fetch_defname(handle o) { TRACED_S("acc_fetch_defname", accu_fetch_defname(o), AH(o)); }
PLI_INT32 acc_fetch_type(handle o) { TRACED_I("acc_fetch_type", accu_fetch_type(o), AH(o)); }
PLI_INT32 acc_fetch_fulltype(handle o) { TRACED_I("acc_fetch_fulltype", accu_fetch_fulltype(o), AH(o)); }
PLI_BYTE8 *acc_fetch_type_str(PLI_INT32 t) { TRACED_S("acc_fetch_type_str", accu_fetch_type_str(t), AI(t)); }
PLI_INT32 acc_fetch_location(p_location l, handle o)
{
    TRACED_I("acc_fetch_location", accu_fetch_location(l, o), fli_trace_arg_location(l); AH(o));
}
PLI_INT32 acc_fetch_index(handle o) { TRACED_I("acc_fetch_index", accu_fetch_index(o), AH(o)); }
PLI_INT32 acc_fetch_direction(handle o) { TRACED_I("acc_fetch_direction", accu_fetch_direction(o), AH(o)); }
PLI_INT32 acc_fetch_range(handle o, PLI_INT32 *msb, PLI_INT32 *lsb)
{
    // The pointers are handed to the trace before the body has stored the range through them.
    TRACED_I("acc_fetch_range", accu_fetch_range(o, msb, lsb),
             AH(o) fli_trace_arg_int_ptr(msb); fli_trace_arg_int_ptr(lsb));
}
PLI_INT32 acc_fetch_size(handle o) { TRACED_I("acc_fetch_size", accu_fetch_size(o), AH(o)); }
PLI_INT32 acc_fetch_paramtype(handle o) { TRACED_I("acc_fetch_paramtype", accu_fetch_paramtype(o), AH(o)); }
double acc_fetch_paramval(handle o) { TRACED_D("acc_fetch_paramval", accu_fetch_paramval(o), AH(o)); }
// The macro needs some statement for args; (void)0 does nothing and leaves the argument list
// empty.
PLI_INT32 acc_fetch_precision(void) { TRACED_I("acc_fetch_precision", accu_fetch_precision(), (void)0); }
void acc_fetch_timescale_info(handle o, p_timescale_info info)
{
    TRACED_V("acc_fetch_timescale_info", accu_fetch_timescale_info(o, info),
             AH(o) fli_trace_arg_timescale_info(info));
}
PLI_INT32 acc_fetch_delay_mode(handle o) { TRACED_I("acc_fetch_delay_mode", accu_fetch_delay_mode(o), AH(o)); }
PLI_INT32 acc_fetch_argc(void) { TRACED_I("acc_fetch_argc", accu_fetch_argc(), (void)0); }
void **acc_fetch_argv(void)
{
    // No shorthand covers a void ** result, so the general macro is used, with a printer that
    // names r_.
    TRACED_R(void **, fli_trace_return_address(r_, "void **"), "acc_fetch_argv", accu_fetch_argv(), (void)0);
}
double acc_fetch_itfarg(PLI_INT32 n, handle t) { TRACED_D("acc_fetch_itfarg", accu_fetch_itfarg(n, t), AI(n) AH(t)); }
double acc_fetch_tfarg(PLI_INT32 n) { TRACED_D("acc_fetch_tfarg", accu_fetch_tfarg(n), AI(n)); }
PLI_INT32 acc_fetch_itfarg_int(PLI_INT32 n, handle t)
{
    TRACED_I("acc_fetch_itfarg_int", accu_fetch_itfarg_int(n, t), AI(n) AH(t));
}
PLI_INT32 acc_fetch_tfarg_int(PLI_INT32 n) { TRACED_I("acc_fetch_tfarg_int", accu_fetch_tfarg_int(n), AI(n)); }
PLI_BYTE8 *acc_fetch_itfarg_str(PLI_INT32 n, handle t)
{
    TRACED_S("acc_fetch_itfarg_str", accu_fetch_itfarg_str(n, t), AI(n) AH(t));
}
PLI_BYTE8 *acc_fetch_tfarg_str(PLI_INT32 n) { TRACED_S("acc_fetch_tfarg_str", accu_fetch_tfarg_str(n), AI(n)); }
// The default value is the one further argument.
double acc_fetch_attribute(handle o, PLI_BYTE8 *attribute, ...)
{
    va_list ap;
    va_start(ap, attribute);
    // Read before the trace test, as both paths pass it on. va_end must also come first, since the
    // macro returns and nothing placed after it would run. The caller must supply a double here;
    // an int is not converted after an ellipsis.
    double d = va_arg(ap, double);
    va_end(ap);
    TRACED_D("acc_fetch_attribute", accu_fetch_attribute(o, attribute, d), AH(o) AS(attribute) AD(d));
}
PLI_INT32 acc_fetch_attribute_int(handle o, PLI_BYTE8 *attribute, ...)
{
    va_list ap;
    va_start(ap, attribute);
    // Taken as an integer, unlike the double in acc_fetch_attribute: the type read must match what
    // the caller passed.
    PLI_INT32 d = va_arg(ap, PLI_INT32);
    va_end(ap);
    TRACED_I("acc_fetch_attribute_int", accu_fetch_attribute_int(o, attribute, d), AH(o) AS(attribute) AI(d));
}
PLI_BYTE8 *acc_fetch_attribute_str(handle o, PLI_BYTE8 *attribute, ...)
{
    va_list ap;
    va_start(ap, attribute);
    PLI_BYTE8 *d = va_arg(ap, PLI_BYTE8 *);
    va_end(ap);
    TRACED_S("acc_fetch_attribute_str", accu_fetch_attribute_str(o, attribute, d), AH(o) AS(attribute) AS(d));
}
PLI_INT32 acc_fetch_edge(handle o) { TRACED_I("acc_fetch_edge", accu_fetch_edge(o), AH(o)); }
PLI_INT32 acc_fetch_polarity(handle o) { TRACED_I("acc_fetch_polarity", accu_fetch_polarity(o), AH(o)); }
PLI_BYTE8 *acc_fetch_value(handle o, PLI_BYTE8 *format, p_acc_value value)
{
    TRACED_S("acc_fetch_value", accu_fetch_value(o, format, value),
             AH(o) AS(format) fli_trace_arg_acc_value(value));
}
PLI_INT32 acc_set_value(handle o, p_setval_value value, p_setval_delay delay)
{
    // The width is looked up only for a non-null value in vector format; otherwise the printer
    // gets 0. As a macro argument, this expression is evaluated on the traced path alone.
    TRACED_I("acc_set_value", accu_set_value(o, value, delay),
             AH(o) fli_trace_arg_setval_value(value, value && value->format == accVectorVal ? value_width(o) : 0);
             fli_trace_arg_setval_delay(delay));
}

PLI_INT32 acc_append_delays(handle object, ...)
{
    va_list ap;
    va_start(ap, object);
    // The caller test is expanded here and its outcome passed down, because inside change_delays
    // the return address would be this routine's. Once the helper has read from ap, the only thing
    // left to do with it here is va_end.
    PLI_INT32 r = change_delays(FLI_TRACE_USER_CALL(), "acc_append_delays", accu_append_delays, object, ap);
    va_end(ap);
    return r;
}
PLI_INT32 acc_replace_delays(handle object, ...)
{
    va_list ap;
    va_start(ap, object);
    PLI_INT32 r = change_delays(FLI_TRACE_USER_CALL(), "acc_replace_delays", accu_replace_delays, object, ap);
    va_end(ap);
    return r;
}
// The delays come back through count pointers, or one array of triples.
PLI_INT32 acc_fetch_delays(handle object, ...)
{
    int triples = acc_config.min_typ_max_delays;
    // Passing 1 keeps the count at three for a three-delay primitive, even when its turn-off delay
    // is computed on setting.
    int count = delays_given(object, 1);
    // Slots without a caller's pointer stay null; with triples only out[0] is filled, with the
    // array.
    double *out[DELAYS_MAX] = {};
    va_list ap;
    va_start(ap, object);
    if (triples)
        out[0] = va_arg(ap, double *);
    else
        for (int i = 0; i < count; i++)
            out[i] = va_arg(ap, double *);
    // The pointers are all copied out by now, so the list can be closed ahead of the two return
    // paths below.
    va_end(ap);
    auto call = [&]() {
        return accu_fetch_delays(object, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8], out[9],
                                 out[10], out[11]);
    };
    if (!FLI_TRACE_USER_CALL())
        return call();
    fli_trace_enter("acc_fetch_delays");
    fli_trace_arg_handle(object, TK_HANDLE);
    // Three doubles per delay: a count of 6 gives 18. Here the capped count is used, so the length
    // is at most 36.
    if (triples)
        fli_trace_arg_double_array(out[0], 3 * count);
    else
        for (int i = 0; i < count; i++)
            fli_trace_arg_double_ptr(out[i]);
    fli_trace_args_done();
    PLI_INT32 r = call();
    fli_trace_return_int(r);
    fli_trace_exit();
    return r;
}
PLI_INT32 acc_fetch_pulsere(handle path, double *r1, double *e1, ...)
{
    int count = pulse_count();
    // Laid out like the values in change_pulsere, a reject pointer followed by its error pointer,
    // with null in the slots beyond the last pair.
    double *out[2 * DELAYS_MAX] = {r1, e1};
    va_list ap;
    va_start(ap, e1);
    for (int i = 2; i < 2 * count; i++)
        out[i] = va_arg(ap, double *);
    va_end(ap);
    auto call = [&]() {
        return accu_fetch_pulsere(path, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8], out[9],
                                  out[10], out[11], out[12], out[13], out[14], out[15], out[16], out[17], out[18],
                                  out[19], out[20], out[21], out[22], out[23]);
    };
    // The test stands in this routine's own body, not in the lambda, which is a function of its
    // own with a different return address.
    if (!FLI_TRACE_USER_CALL())
        return call();
    fli_trace_enter("acc_fetch_pulsere");
    fli_trace_arg_handle(path, TK_HANDLE);
    for (int i = 0; i < 2 * count; i++)
        fli_trace_arg_double_ptr(out[i]);
    fli_trace_args_done();
    PLI_INT32 r = call();
    fli_trace_return_int(r);
    fli_trace_exit();
    return r;
}
PLI_INT32 acc_append_pulsere(handle path, double r1, double e1, ...)
{
    va_list ap;
    va_start(ap, e1);
    // The first pair goes along as plain parameters, because ap starts after e1 and doesn't
    // contain it.
    PLI_INT32 r = change_pulsere(FLI_TRACE_USER_CALL(), "acc_append_pulsere", accu_append_pulsere, path, r1, e1, ap);
    va_end(ap);
    return r;
}
PLI_INT32 acc_replace_pulsere(handle path, double r1, double e1, ...)
{
    va_list ap;
    va_start(ap, e1);
    PLI_INT32 r = change_pulsere(FLI_TRACE_USER_CALL(), "acc_replace_pulsere", accu_replace_pulsere, path, r1, e1, ap);
    va_end(ap);
    return r;
}
PLI_INT32 acc_set_pulsere(handle path, double reject, double error)
{
    // Takes exactly one pair whatever path_delay_count says, so the plain macro is enough and no
    // argument list has to be copied.
    TRACED_I("acc_set_pulsere", accu_set_pulsere(path, reject, error), AH(path) AD(reject) AD(error));
}
}
