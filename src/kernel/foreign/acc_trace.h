// The call trace's record of an access routine called by user code: entry,
// arguments, result and exit, behind one test of the trace's flag. The
// kernel's own calls run untraced.
#pragma once
#include "kernel/foreign/fli_trace.h"

// Returns from the enclosing function on both paths, so nothing after it runs. call is pasted
// twice, but only one copy executes. The printer must name the result r_. Being a macro, it makes
// the caller test in the public routine itself, whose return address is the user's; in a helper
// function the test would see another one.
#define TRACED_R(type, printer, name, call, args)   \
    do {                                            \
        if (!FLI_TRACE_USER_CALL())                 \
            return call;                            \
        fli_trace_enter(name);                      \
        args;                                       \
        fli_trace_args_done();                      \
        type r_ = call;                             \
        printer;                                    \
        fli_trace_exit();                           \
        return r_;                                  \
    } while (0)
#define TRACED_H(name, call, args) TRACED_R(handle, fli_trace_return_handle(r_, TK_HANDLE), name, call, args)
#define TRACED_I(name, call, args) TRACED_R(PLI_INT32, fli_trace_return_int(r_), name, call, args)
#define TRACED_D(name, call, args) TRACED_R(double, fli_trace_return_double(r_), name, call, args)
#define TRACED_S(name, call, args) TRACED_R(PLI_BYTE8 *, fli_trace_return_string(r_), name, call, args)
// The void form: there is no r_ and no result to print, and the untraced path needs its own return
// to skip the traced copy of call.
#define TRACED_V(name, call, args)                  \
    do {                                            \
        if (!FLI_TRACE_USER_CALL()) {               \
            call;                                   \
            return;                                 \
        }                                           \
        fli_trace_enter(name);                      \
        args;                                       \
        fli_trace_args_done();                      \
        call;                                       \
        fli_trace_exit();                           \
    } while (0)
// These shorthands carry their own semicolon, so they are strung together bare, as in AI(n) AH(t).
// A printer written out in full needs one after it unless it comes last.
#define AH(x) fli_trace_arg_handle(x, TK_HANDLE);
#define AI(x) fli_trace_arg_int(x);
#define AD(x) fli_trace_arg_double(x);
#define AS(x) fli_trace_arg_string(x, 1);
#define AP(x) fli_trace_arg_address(x, 0);
#define AL(x) fli_trace_arg_int_array(x, 0);
