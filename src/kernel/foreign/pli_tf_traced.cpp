// The tf routines of the expression and node records, delays, 64-bit
// values, checkpoints, times and scaling under their standard names: each
// calls its body (compiled as tfu_*, pli_tf_untraced.h) behind the call
// trace's printers; the kernel's own calls run untraced. An instance
// argument is printed as the handle tf_getinstance returned.
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/include/veriuser.h"

extern "C" {
// The bodies have C linkage, so their symbols carry no parameter types: a prototype that differs
// from its definition still links and then passes arguments wrongly. Change a signature here, in
// the body and in the wrapper together. Each prototype has one wrapper below, in the same order.
PLI_INT32 tfu_add_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tfu_clearalldelays(void);
PLI_INT32 tfu_compare_long(PLI_INT32 low1, PLI_INT32 high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tfu_divide_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
PLI_INT32 tfu_evaluatep(PLI_INT32 n);
p_tfexprinfo tfu_exprinfo(PLI_INT32 n, p_tfexprinfo pinfo);
PLI_INT32 tfu_getlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n);
PLI_INT32 tfu_getlongsimtime(PLI_INT32 *aof_hightime);
PLI_INT32 tfu_getnextlongtime(PLI_INT32 *aof_lowtime, PLI_INT32 *aof_hightime);
double tfu_getrealtime(void);
p_tffn tfu_getroutine(void);
PLI_BYTE8 * tfu_gettflist(void);
PLI_INT32 tfu_iclearalldelays(PLI_BYTE8 *inst);
PLI_INT32 tfu_ievaluatep(PLI_INT32 n, PLI_BYTE8 *inst);
p_tfexprinfo tfu_iexprinfo(PLI_INT32 n, p_tfexprinfo pinfo, PLI_BYTE8 *inst);
PLI_INT32 tfu_igetlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32 tfu_igetlongtime(PLI_INT32 *aof_hightime, PLI_BYTE8 *inst);
double tfu_igetrealtime(PLI_BYTE8 *inst);
p_tffn tfu_igetroutine(PLI_BYTE8 *inst);
PLI_BYTE8 * tfu_igettflist(PLI_BYTE8 *inst);
PLI_INT32 tfu_igettime(PLI_BYTE8 *inst);
PLI_INT32 tfu_igettimeprecision(PLI_BYTE8 *inst);
PLI_INT32 tfu_igettimeunit(PLI_BYTE8 *inst);
p_tfnodeinfo tfu_inodeinfo(PLI_INT32 n, p_tfnodeinfo pinfo, PLI_BYTE8 *inst);
PLI_INT32 tfu_ipropagatep(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32 tfu_iputlongp(PLI_INT32 n, PLI_INT32 lowvalue, PLI_INT32 highvalue, PLI_BYTE8 *inst);
PLI_INT32 tfu_isetdelay(PLI_INT32 delay, PLI_BYTE8 *inst);
PLI_INT32 tfu_isetlongdelay(PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_BYTE8 *inst);
PLI_INT32 tfu_isetrealdelay(double realdelay, PLI_BYTE8 *inst);
PLI_INT32 tfu_isetroutine(p_tffn routine, PLI_BYTE8 *inst);
PLI_INT32 tfu_isettflist(PLI_BYTE8 *tflist, PLI_BYTE8 *inst);
PLI_INT32 tfu_istrdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 delay, PLI_INT32 delaytype, PLI_BYTE8 *inst);
PLI_INT32 tfu_istrlongdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_INT32 delaytype, PLI_BYTE8 *inst);
PLI_INT32 tfu_istrrealdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, double realdelay, PLI_INT32 delaytype, PLI_BYTE8 *inst);
void tfu_long_to_real(PLI_INT32 int_lo, PLI_INT32 int_hi, double *aof_real);
PLI_BYTE8 * tfu_longtime_tostr(PLI_INT32 lowtime, PLI_INT32 hightime);
PLI_INT32 tfu_multiply_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
p_tfnodeinfo tfu_nodeinfo(PLI_INT32 n, p_tfnodeinfo pinfo);
PLI_INT32 tfu_read_restart(PLI_BYTE8 *blockptr, PLI_INT32 blocklen);
void tfu_real_to_long(double real, PLI_INT32 *aof_int_lo, PLI_INT32 *aof_int_hi);
void tfu_scale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo, PLI_INT32 *aof_delay_hi);
void tfu_scale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay);
PLI_INT32 tfu_setdelay(PLI_INT32 delay);
PLI_INT32 tfu_setlongdelay(PLI_INT32 lowdelay, PLI_INT32 highdelay);
PLI_INT32 tfu_setrealdelay(double realdelay);
PLI_INT32 tfu_setroutine(p_tffn routine);
PLI_INT32 tfu_settflist(PLI_BYTE8 *tflist);
PLI_INT32 tfu_strdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 delay, PLI_INT32 delaytype);
char * tfu_strgettime(void);
PLI_INT32 tfu_strlongdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_INT32 delaytype);
PLI_INT32 tfu_strrealdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, double realdelay, PLI_INT32 delaytype);
PLI_INT32 tfu_subtract_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2);
void tfu_unscale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo, PLI_INT32 *aof_delay_hi);
void tfu_unscale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay);
PLI_INT32 tfu_write_save(PLI_BYTE8 *blockptr, PLI_INT32 blocklen);
}

#pragma GCC visibility push(protected)
extern "C" {

// Sets the pattern for the wrappers below: guard, enter, arguments in declaration order,
// args_done, body, result, exit. The body adds into the first pair and returns 0 even when it
// refuses a null pointer. Low -1, high 0 plus 1 gives low 0, high 1.
PLI_INT32 tf_add_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2)
{
    // A call that is not to be traced goes straight to the body, so both paths must pass the same
    // arguments and differ only in the trace.
    if (!FLI_TRACE_USER_CALL())
        return tfu_add_long(aof_low1, aof_high1, low2, high2);
    fli_trace_enter("tf_add_long");
    // The printers run before the body, which overwrites the first pair; after the call the
    // operands would be gone.
    fli_trace_arg_int_ptr(aof_low1);
    fli_trace_arg_int_ptr(aof_high1);
    fli_trace_arg_int(low2);
    fli_trace_arg_int(high2);
    // Closes the argument list before the body runs, so a message the body gives comes after the
    // arguments and before the result.
    fli_trace_args_done();
    // The result is held in a local because it is needed twice, for the trace and for the caller;
    // the body must run only once.
    PLI_INT32 r_ = tfu_add_long(aof_low1, aof_high1, low2, high2);
    fli_trace_return_int(r_);
    // Pairs with fli_trace_enter. A new early return between the two would leave the call open in
    // the trace.
    fli_trace_exit();
    return r_;
}

// With no arguments, the list is still closed by fli_trace_args_done before the body runs.
PLI_INT32 tf_clearalldelays(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_clearalldelays();
    fli_trace_enter("tf_clearalldelays");
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_clearalldelays();
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Both pairs come in by value, so the trace shows the whole input and the whole result. The high
// words decide by sign and the low words compare unsigned: low -1, high 0 is greater than low 1,
// high 0.
PLI_INT32 tf_compare_long(PLI_INT32 low1, PLI_INT32 high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_compare_long(low1, high1, low2, high2);
    fli_trace_enter("tf_compare_long");
    fli_trace_arg_int(low1);
    fli_trace_arg_int(high1);
    fli_trace_arg_int(low2);
    fli_trace_arg_int(high2);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_compare_long(low1, high1, low2, high2);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The quotient goes to the first pair and is cut toward zero: -7 by 2 leaves low -3, high -1. The
// traced result is 0 for a division done and for one refused, so it does not tell them apart; a
// refusal shows in acc_error_flag and the message.
PLI_INT32 tf_divide_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_divide_long(aof_low1, aof_high1, low2, high2);
    fli_trace_enter("tf_divide_long");
    fli_trace_arg_int_ptr(aof_low1);
    fli_trace_arg_int_ptr(aof_high1);
    fli_trace_arg_int(low2);
    fli_trace_arg_int(high2);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_divide_long(aof_low1, aof_high1, low2, high2);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The parameter number is traced as the caller gave it, before the body has looked at it.
PLI_INT32 tf_evaluatep(PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_evaluatep(n);
    fli_trace_enter("tf_evaluatep");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_evaluatep(n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The record has a printer of its own, which sees it as it stands before the body runs.
p_tfexprinfo tf_exprinfo(PLI_INT32 n, p_tfexprinfo pinfo)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_exprinfo(n, pinfo);
    fli_trace_enter("tf_exprinfo");
    fli_trace_arg_int(n);
    fli_trace_arg_tfexprinfo(pinfo);
    fli_trace_args_done();
    p_tfexprinfo r_ = tfu_exprinfo(n, pinfo);
    // The returned record pointer is traced as a handle of kind TK_EXPRINFO, not as a plain
    // address, and the caller gets the same pointer.
    fli_trace_return_handle(r_, TK_EXPRINFO);
    fli_trace_exit();
    return r_;
}

// The pointer for the high word comes first, ahead of the parameter number; the printers keep that
// order.
PLI_INT32 tf_getlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_getlongp(aof_highvalue, n);
    fli_trace_enter("tf_getlongp");
    fli_trace_arg_int_ptr(aof_highvalue);
    fli_trace_arg_int(n);
    fli_trace_args_done();
    // Only the returned word is traced after the call; what the body stores through the pointer is
    // not printed again.
    PLI_INT32 r_ = tfu_getlongp(aof_highvalue, n);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The result is the low word of the tick count alone. To see the full time in a trace, the high
// word must be read from the caller's variable after the call.
PLI_INT32 tf_getlongsimtime(PLI_INT32 *aof_hightime)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_getlongsimtime(aof_hightime);
    fli_trace_enter("tf_getlongsimtime");
    fli_trace_arg_int_ptr(aof_hightime);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_getlongsimtime(aof_hightime);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Takes the low pointer before the high one, as the arithmetic routines do, while
// tf_getlongsimtime returns its low word instead.
PLI_INT32 tf_getnextlongtime(PLI_INT32 *aof_lowtime, PLI_INT32 *aof_hightime)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_getnextlongtime(aof_lowtime, aof_hightime);
    fli_trace_enter("tf_getnextlongtime");
    fli_trace_arg_int_ptr(aof_lowtime);
    fli_trace_arg_int_ptr(aof_hightime);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_getnextlongtime(aof_lowtime, aof_hightime);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The time is a double in the current instance's unit, so it needs the double printer; the integer
// printer would drop the fraction.
double tf_getrealtime(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_getrealtime();
    fli_trace_enter("tf_getrealtime");
    fli_trace_args_done();
    double r_ = tfu_getrealtime();
    fli_trace_return_double(r_);
    fli_trace_exit();
    return r_;
}

// Gives the null pointer when no instance is current, and the trace then receives that null as the
// result.
p_tffn tf_getroutine(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_getroutine();
    fli_trace_enter("tf_getroutine");
    fli_trace_args_done();
    p_tffn r_ = tfu_getroutine();
    // A function pointer does not convert to const void * by itself, hence the cast; the text
    // names the type for the trace.
    fli_trace_return_address(reinterpret_cast<const void *>(r_), "p_tffn");
    fli_trace_exit();
    return r_;
}

// The list is the user's own data of unknown shape, so the trace gets its address and not its
// contents.
PLI_BYTE8 * tf_gettflist(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_gettflist();
    fli_trace_enter("tf_gettflist");
    fli_trace_args_done();
    PLI_BYTE8 * r_ = tfu_gettflist();
    fli_trace_return_address(r_, "PLI_BYTE8 *");
    fli_trace_exit();
    return r_;
}

// The instance is the only argument and is traced as a handle of kind TK_POINTER, the kind used
// for instances throughout these wrappers.
PLI_INT32 tf_iclearalldelays(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_iclearalldelays(inst);
    fli_trace_enter("tf_iclearalldelays");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_iclearalldelays(inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// As in the other instance forms of the tf routines here, the instance is the last parameter and
// so the last one printed.
PLI_INT32 tf_ievaluatep(PLI_INT32 n, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_ievaluatep(n, inst);
    fli_trace_enter("tf_ievaluatep");
    fli_trace_arg_int(n);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_ievaluatep(n, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Three kinds of argument, three printers: the number, the record and the instance handle. Using
// the wrong one would still compile where the pointer types convert.
p_tfexprinfo tf_iexprinfo(PLI_INT32 n, p_tfexprinfo pinfo, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_iexprinfo(n, pinfo, inst);
    fli_trace_enter("tf_iexprinfo");
    fli_trace_arg_int(n);
    fli_trace_arg_tfexprinfo(pinfo);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    p_tfexprinfo r_ = tfu_iexprinfo(n, pinfo, inst);
    // Same result kind as tf_exprinfo, so a record got through either form is traced alike.
    fli_trace_return_handle(r_, TK_EXPRINFO);
    fli_trace_exit();
    return r_;
}

// Arguments are the high word's pointer, the parameter number and the instance, in that order; the
// two pointers need different printers, one for an integer and one for a handle.
PLI_INT32 tf_igetlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igetlongp(aof_highvalue, n, inst);
    fli_trace_enter("tf_igetlongp");
    fli_trace_arg_int_ptr(aof_highvalue);
    fli_trace_arg_int(n);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_igetlongp(aof_highvalue, n, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// A null instance is refused in the body, which then returns 0 and does not write the high word.
PLI_INT32 tf_igetlongtime(PLI_INT32 *aof_hightime, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igetlongtime(aof_hightime, inst);
    fli_trace_enter("tf_igetlongtime");
    fli_trace_arg_int_ptr(aof_hightime);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_igetlongtime(aof_hightime, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The body calls the plain time routine under its untraced name, so the trace holds one entry for
// this call and not a second one nested in it.
double tf_igetrealtime(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igetrealtime(inst);
    fli_trace_enter("tf_igetrealtime");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    double r_ = tfu_igetrealtime(inst);
    fli_trace_return_double(r_);
    fli_trace_exit();
    return r_;
}

// A null result has two causes: a null instance, which is refused with a message, or an instance
// whose routine word is zero.
p_tffn tf_igetroutine(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igetroutine(inst);
    fli_trace_enter("tf_igetroutine");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    p_tffn r_ = tfu_igetroutine(inst);
    fli_trace_return_address(reinterpret_cast<const void *>(r_), "p_tffn");
    fli_trace_exit();
    return r_;
}

// Returns the word tf_isettflist stored for the same instance, unchanged, whichever instance is
// current at the time.
PLI_BYTE8 * tf_igettflist(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igettflist(inst);
    fli_trace_enter("tf_igettflist");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_BYTE8 * r_ = tfu_igettflist(inst);
    fli_trace_return_address(r_, "PLI_BYTE8 *");
    fli_trace_exit();
    return r_;
}

// The body makes the given instance current for the length of the call and restores the former one
// before the result is traced.
PLI_INT32 tf_igettime(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igettime(inst);
    fli_trace_enter("tf_igettime");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_igettime(inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Null is accepted here: the body then answers with the design's precision and gives no error,
// unlike tf_igettime.
PLI_INT32 tf_igettimeprecision(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igettimeprecision(inst);
    fli_trace_enter("tf_igettimeprecision");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_igettimeprecision(inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// For a null instance the unit equals the precision, since the body answers both from the design's
// precision. The value is a power-of-ten exponent, such as -9 for 1 ns.
PLI_INT32 tf_igettimeunit(PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_igettimeunit(inst);
    fli_trace_enter("tf_igettimeunit");
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_igettimeunit(inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The node counterpart of tf_iexprinfo; the record printer and the result kind must both be the
// node ones.
p_tfnodeinfo tf_inodeinfo(PLI_INT32 n, p_tfnodeinfo pinfo, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_inodeinfo(n, pinfo, inst);
    fli_trace_enter("tf_inodeinfo");
    fli_trace_arg_int(n);
    fli_trace_arg_tfnodeinfo(pinfo);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    p_tfnodeinfo r_ = tfu_inodeinfo(n, pinfo, inst);
    fli_trace_return_handle(r_, TK_NODEINFO);
    fli_trace_exit();
    return r_;
}

// The return value 0 is also what the body gives for a null instance, after its message.
PLI_INT32 tf_ipropagatep(PLI_INT32 n, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_ipropagatep(n, inst);
    fli_trace_enter("tf_ipropagatep");
    fli_trace_arg_int(n);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_ipropagatep(n, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The value is traced as its two words, low before high, just as the caller passed them. Low 0
// with high 1 stands for 4294967296.
PLI_INT32 tf_iputlongp(PLI_INT32 n, PLI_INT32 lowvalue, PLI_INT32 highvalue, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_iputlongp(n, lowvalue, highvalue, inst);
    fli_trace_enter("tf_iputlongp");
    fli_trace_arg_int(n);
    fli_trace_arg_int(lowvalue);
    fli_trace_arg_int(highvalue);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_iputlongp(n, lowvalue, highvalue, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The delay is traced as the bare integer given, with no unit applied by the wrapper.
PLI_INT32 tf_isetdelay(PLI_INT32 delay, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_isetdelay(delay, inst);
    fli_trace_enter("tf_isetdelay");
    fli_trace_arg_int(delay);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_isetdelay(delay, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Low word first, then high; swapping them in either call to the body would compile, as both are
// PLI_INT32.
PLI_INT32 tf_isetlongdelay(PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_isetlongdelay(lowdelay, highdelay, inst);
    fli_trace_enter("tf_isetlongdelay");
    fli_trace_arg_int(lowdelay);
    fli_trace_arg_int(highdelay);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_isetlongdelay(lowdelay, highdelay, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// A double delay needs the double printer, so that 1.5 is not traced as 1.
PLI_INT32 tf_isetrealdelay(double realdelay, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_isetrealdelay(realdelay, inst);
    fli_trace_enter("tf_isetrealdelay");
    fli_trace_arg_double(realdelay);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_isetrealdelay(realdelay, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Returns 1 once the instance's routine word is set and 0 for a null instance; the plain
// tf_setroutine has no such failure result.
PLI_INT32 tf_isetroutine(p_tffn routine, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_isetroutine(routine, inst);
    fli_trace_enter("tf_isetroutine");
    // The routine is printed only as an address; the wrapper does not call it.
    fli_trace_arg_address(reinterpret_cast<const void *>(routine), 0);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_isetroutine(routine, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The list pointer is traced by address before it is stored, and the body keeps that pointer
// without copying what it refers to.
PLI_INT32 tf_isettflist(PLI_BYTE8 *tflist, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_isettflist(tflist, inst);
    fli_trace_enter("tf_isettflist");
    fli_trace_arg_address(tflist, 0);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_isettflist(tflist, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Seven arguments, of which only the value text and the instance are pointers. The long and real
// variants below differ just in how the delay is given.
PLI_INT32 tf_istrdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 delay, PLI_INT32 delaytype, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_istrdelputp(nparam, bitlength, format_char, value_p, delay, delaytype, inst);
    fli_trace_enter("tf_istrdelputp");
    fli_trace_arg_int(nparam);
    fli_trace_arg_int(bitlength);
    // The format character arrives as a PLI_INT32, so it goes to the integer printer.
    fli_trace_arg_int(format_char);
    // The value is text, so it goes to the string printer and not to the address printer used for
    // tf lists.
    fli_trace_arg_string(value_p, 1);
    fli_trace_arg_int(delay);
    fli_trace_arg_int(delaytype);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_istrdelputp(nparam, bitlength, format_char, value_p, delay, delaytype, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The delay takes two words here, which moves the delay type and the instance one place further
// along than in tf_istrdelputp.
PLI_INT32 tf_istrlongdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_INT32 delaytype, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_istrlongdelputp(nparam, bitlength, format_char, value_p, lowdelay, highdelay, delaytype, inst);
    fli_trace_enter("tf_istrlongdelputp");
    fli_trace_arg_int(nparam);
    fli_trace_arg_int(bitlength);
    fli_trace_arg_int(format_char);
    fli_trace_arg_string(value_p, 1);
    fli_trace_arg_int(lowdelay);
    fli_trace_arg_int(highdelay);
    fli_trace_arg_int(delaytype);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_istrlongdelputp(nparam, bitlength, format_char, value_p, lowdelay, highdelay, delaytype, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The delay is one double between the value text and the delay type; the other arguments match
// tf_istrdelputp.
PLI_INT32 tf_istrrealdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, double realdelay, PLI_INT32 delaytype, PLI_BYTE8 *inst)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_istrrealdelputp(nparam, bitlength, format_char, value_p, realdelay, delaytype, inst);
    fli_trace_enter("tf_istrrealdelputp");
    fli_trace_arg_int(nparam);
    fli_trace_arg_int(bitlength);
    fli_trace_arg_int(format_char);
    fli_trace_arg_string(value_p, 1);
    fli_trace_arg_double(realdelay);
    fli_trace_arg_int(delaytype);
    fli_trace_arg_handle(inst, TK_POINTER);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_istrrealdelputp(nparam, bitlength, format_char, value_p, realdelay, delaytype, inst);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// A void routine, so the trace shows no result; the converted number reaches only the caller's
// variable. Low 0, high 1 becomes 4294967296.0, and values beyond 2^53 may lose their lowest
// digits.
void tf_long_to_real(PLI_INT32 int_lo, PLI_INT32 int_hi, double *aof_real)
{
    // Returning a void expression from a void function is valid C++; the return keeps the traced
    // path from running the body a second time.
    if (!FLI_TRACE_USER_CALL())
        return tfu_long_to_real(int_lo, int_hi, aof_real);
    fli_trace_enter("tf_long_to_real");
    fli_trace_arg_int(int_lo);
    fli_trace_arg_int(int_hi);
    fli_trace_arg_double_ptr(aof_real);
    fli_trace_args_done();
    tfu_long_to_real(int_lo, int_hi, aof_real);
    fli_trace_exit();
}

// The text lives in the body's static buffer, and the wrapper passes on that same pointer. A
// second call, traced or not, overwrites it, so callers must copy what they want to keep.
PLI_BYTE8 * tf_longtime_tostr(PLI_INT32 lowtime, PLI_INT32 hightime)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_longtime_tostr(lowtime, hightime);
    fli_trace_enter("tf_longtime_tostr");
    fli_trace_arg_int(lowtime);
    fli_trace_arg_int(hightime);
    fli_trace_args_done();
    PLI_BYTE8 * r_ = tfu_longtime_tostr(lowtime, hightime);
    // The string is printed at once, while the buffer still holds this call's digits.
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

// The product replaces the first pair and keeps only the low 64 bits: 65536 times 65536 gives low
// 0, high 1.
PLI_INT32 tf_multiply_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_multiply_long(aof_low1, aof_high1, low2, high2);
    fli_trace_enter("tf_multiply_long");
    fli_trace_arg_int_ptr(aof_low1);
    fli_trace_arg_int_ptr(aof_high1);
    fli_trace_arg_int(low2);
    fli_trace_arg_int(high2);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_multiply_long(aof_low1, aof_high1, low2, high2);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The plain form for the current instance. The record is traced before the body runs, so a change
// the body makes to it does not show in the arguments.
p_tfnodeinfo tf_nodeinfo(PLI_INT32 n, p_tfnodeinfo pinfo)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_nodeinfo(n, pinfo);
    fli_trace_enter("tf_nodeinfo");
    fli_trace_arg_int(n);
    fli_trace_arg_tfnodeinfo(pinfo);
    fli_trace_args_done();
    p_tfnodeinfo r_ = tfu_nodeinfo(n, pinfo);
    fli_trace_return_handle(r_, TK_NODEINFO);
    fli_trace_exit();
    return r_;
}

// Returns 1 on success and 0 on failure. When the stored block is longer than the buffer, the
// buffer has been filled although the result is 0. A length of 0 succeeds without consuming a
// stored block.
PLI_INT32 tf_read_restart(PLI_BYTE8 *blockptr, PLI_INT32 blocklen)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_read_restart(blockptr, blocklen);
    fli_trace_enter("tf_read_restart");
    // The buffer is for output and has no meaningful contents yet, so only its address is traced;
    // tf_write_save passes its data to the printer instead.
    fli_trace_arg_address(blockptr, 0);
    fli_trace_arg_int(blocklen);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_read_restart(blockptr, blocklen);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Rounds to the nearest integer with halves away from zero: -2.5 gives low -3, high -1. On a
// refusal the two words keep their former values, and the trace has no result to show it.
void tf_real_to_long(double real, PLI_INT32 *aof_int_lo, PLI_INT32 *aof_int_hi)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_real_to_long(real, aof_int_lo, aof_int_hi);
    fli_trace_enter("tf_real_to_long");
    fli_trace_arg_double(real);
    fli_trace_arg_int_ptr(aof_int_lo);
    fli_trace_arg_int_ptr(aof_int_hi);
    fli_trace_args_done();
    tfu_real_to_long(real, aof_int_lo, aof_int_hi);
    fli_trace_exit();
}

// The cell is an instance handle like inst elsewhere, but comes first in the four scaling
// routines. A delay of 5 in a module with unit 1 ns becomes 5000 when the simulation's precision
// is 1 ps.
void tf_scale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo, PLI_INT32 *aof_delay_hi)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_scale_longdelay(cell, delay_lo, delay_hi, aof_delay_lo, aof_delay_hi);
    fli_trace_enter("tf_scale_longdelay");
    fli_trace_arg_handle(cell, TK_POINTER);
    fli_trace_arg_int(delay_lo);
    fli_trace_arg_int(delay_hi);
    fli_trace_arg_int_ptr(aof_delay_lo);
    fli_trace_arg_int_ptr(aof_delay_hi);
    fli_trace_args_done();
    // The input words were passed by value, so the caller may give the same variables as outputs.
    tfu_scale_longdelay(cell, delay_lo, delay_hi, aof_delay_lo, aof_delay_hi);
    fli_trace_exit();
}

// The output pointer is checked before the cell, so a call with both null reports only the
// pointer.
void tf_scale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_scale_realdelay(cell, realdelay, aof_realdelay);
    fli_trace_enter("tf_scale_realdelay");
    fli_trace_arg_handle(cell, TK_POINTER);
    fli_trace_arg_double(realdelay);
    fli_trace_arg_double_ptr(aof_realdelay);
    fli_trace_args_done();
    tfu_scale_realdelay(cell, realdelay, aof_realdelay);
    fli_trace_exit();
}

// Works without an instance argument; the integer delay and the integer result are all the trace
// receives.
PLI_INT32 tf_setdelay(PLI_INT32 delay)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_setdelay(delay);
    fli_trace_enter("tf_setdelay");
    fli_trace_arg_int(delay);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_setdelay(delay);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Negative low words are normal here, as the low word is a bit pattern: low -1, high 0 is the
// count 4294967295.
PLI_INT32 tf_setlongdelay(PLI_INT32 lowdelay, PLI_INT32 highdelay)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_setlongdelay(lowdelay, highdelay);
    fli_trace_enter("tf_setlongdelay");
    fli_trace_arg_int(lowdelay);
    fli_trace_arg_int(highdelay);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_setlongdelay(lowdelay, highdelay);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The fraction is handed to the body untouched; the wrapper does no rounding.
PLI_INT32 tf_setrealdelay(double realdelay)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_setrealdelay(realdelay);
    fli_trace_enter("tf_setrealdelay");
    fli_trace_arg_double(realdelay);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_setrealdelay(realdelay);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The traced result is 1 even when no instance is current and nothing was stored, so it does not
// prove that tf_getroutine will return this routine.
PLI_INT32 tf_setroutine(p_tffn routine)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_setroutine(routine);
    fli_trace_enter("tf_setroutine");
    fli_trace_arg_address(reinterpret_cast<const void *>(routine), 0);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_setroutine(routine);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Setting a null list is possible and stores zero; tf_gettflist then returns null, just as it does
// with no current instance.
PLI_INT32 tf_settflist(PLI_BYTE8 *tflist)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_settflist(tflist);
    fli_trace_enter("tf_settflist");
    fli_trace_arg_address(tflist, 0);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_settflist(tflist);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// Same order as tf_istrdelputp without the closing instance, so an argument added to one belongs
// in the other too.
PLI_INT32 tf_strdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 delay, PLI_INT32 delaytype)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_strdelputp(nparam, bitlength, format_char, value_p, delay, delaytype);
    fli_trace_enter("tf_strdelputp");
    fli_trace_arg_int(nparam);
    fli_trace_arg_int(bitlength);
    fli_trace_arg_int(format_char);
    fli_trace_arg_string(value_p, 1);
    fli_trace_arg_int(delay);
    fli_trace_arg_int(delaytype);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_strdelputp(nparam, bitlength, format_char, value_p, delay, delaytype);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The text is the raw tick count, whereas tf_getrealtime gives the time in the module's unit. Its
// static buffer is separate from that of tf_longtime_tostr, so the two do not overwrite each
// other.
char * tf_strgettime(void)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_strgettime();
    fli_trace_enter("tf_strgettime");
    fli_trace_args_done();
    char * r_ = tfu_strgettime();
    fli_trace_return_string(r_);
    fli_trace_exit();
    return r_;
}

// The number of arguments equals that of tf_istrdelputp, but the last is the delay type and not an
// instance.
PLI_INT32 tf_strlongdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, PLI_INT32 lowdelay, PLI_INT32 highdelay, PLI_INT32 delaytype)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_strlongdelputp(nparam, bitlength, format_char, value_p, lowdelay, highdelay, delaytype);
    fli_trace_enter("tf_strlongdelputp");
    fli_trace_arg_int(nparam);
    fli_trace_arg_int(bitlength);
    fli_trace_arg_int(format_char);
    fli_trace_arg_string(value_p, 1);
    fli_trace_arg_int(lowdelay);
    fli_trace_arg_int(highdelay);
    fli_trace_arg_int(delaytype);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_strlongdelputp(nparam, bitlength, format_char, value_p, lowdelay, highdelay, delaytype);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The delay goes to the double printer and the delay type after it to the integer one; exchanging
// the two would compile through implicit conversion and show wrong values.
PLI_INT32 tf_strrealdelputp(PLI_INT32 nparam, PLI_INT32 bitlength, PLI_INT32 format_char, PLI_BYTE8 *value_p, double realdelay, PLI_INT32 delaytype)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_strrealdelputp(nparam, bitlength, format_char, value_p, realdelay, delaytype);
    fli_trace_enter("tf_strrealdelputp");
    fli_trace_arg_int(nparam);
    fli_trace_arg_int(bitlength);
    fli_trace_arg_int(format_char);
    fli_trace_arg_string(value_p, 1);
    fli_trace_arg_double(realdelay);
    fli_trace_arg_int(delaytype);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_strrealdelputp(nparam, bitlength, format_char, value_p, realdelay, delaytype);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The second pair is taken from the first, and the difference wraps: 0 minus 1 leaves low -1, high
// -1. The operands are traced before the first pair is replaced.
PLI_INT32 tf_subtract_long(PLI_INT32 *aof_low1, PLI_INT32 *aof_high1, PLI_INT32 low2, PLI_INT32 high2)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_subtract_long(aof_low1, aof_high1, low2, high2);
    fli_trace_enter("tf_subtract_long");
    fli_trace_arg_int_ptr(aof_low1);
    fli_trace_arg_int_ptr(aof_high1);
    fli_trace_arg_int(low2);
    fli_trace_arg_int(high2);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_subtract_long(aof_low1, aof_high1, low2, high2);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

// The reverse of tf_scale_longdelay, from simulation precision to the module's unit. The result is
// a whole number, so what is less than a unit is lost: 5400 at 1 ps becomes 5 in a 1 ns module,
// and scaling that again gives 5000.
void tf_unscale_longdelay(PLI_BYTE8 *cell, PLI_INT32 delay_lo, PLI_INT32 delay_hi, PLI_INT32 *aof_delay_lo, PLI_INT32 *aof_delay_hi)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_unscale_longdelay(cell, delay_lo, delay_hi, aof_delay_lo, aof_delay_hi);
    fli_trace_enter("tf_unscale_longdelay");
    fli_trace_arg_handle(cell, TK_POINTER);
    fli_trace_arg_int(delay_lo);
    fli_trace_arg_int(delay_hi);
    fli_trace_arg_int_ptr(aof_delay_lo);
    fli_trace_arg_int_ptr(aof_delay_hi);
    fli_trace_args_done();
    tfu_unscale_longdelay(cell, delay_lo, delay_hi, aof_delay_lo, aof_delay_hi);
    fli_trace_exit();
}

// Keeps the fraction that the long form rounds away, so 5400 becomes 5.4, provided the module has
// a timescale. With a null cell the caller's variable is left as it was.
void tf_unscale_realdelay(PLI_BYTE8 *cell, double realdelay, double *aof_realdelay)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_unscale_realdelay(cell, realdelay, aof_realdelay);
    fli_trace_enter("tf_unscale_realdelay");
    fli_trace_arg_handle(cell, TK_POINTER);
    fli_trace_arg_double(realdelay);
    fli_trace_arg_double_ptr(aof_realdelay);
    fli_trace_args_done();
    tfu_unscale_realdelay(cell, realdelay, aof_realdelay);
    fli_trace_exit();
}

// Blocks must be read back in the order written. A length of 0 returns 1 and stores nothing, which
// matches tf_read_restart, where a length of 0 reads nothing, so such a pair of calls keeps the
// later blocks in step.
PLI_INT32 tf_write_save(PLI_BYTE8 *blockptr, PLI_INT32 blocklen)
{
    if (!FLI_TRACE_USER_CALL())
        return tfu_write_save(blockptr, blocklen);
    fli_trace_enter("tf_write_save");
    // The contents are the caller's input and complete at this point, so the printer gets the data
    // with its length; the length is then traced again as an argument of its own.
    fli_trace_arg_value(blockptr, blocklen, "PLI_BYTE8 *");
    fli_trace_arg_int(blocklen);
    fli_trace_args_done();
    PLI_INT32 r_ = tfu_write_save(blockptr, blocklen);
    fli_trace_return_int(r_);
    fli_trace_exit();
    return r_;
}

}   // extern "C"
#pragma GCC visibility pop
