/* Tasks that check the access routines' refusals, one line per case with
 * the error flag after it (each refusal prints its message before the
 * line), null handles refused silently, the time scales, the location of
 * an object and of the call, the call's arguments and the command line,
 * and a function whose value its calltf sets through acc_set_value. */
#include "acc_user.h"
#include "veriuser.h"

/* Shows the error flag left by the access routine called just before it. The access routines set
   or clear acc_error_flag themselves, so no other one may run between the call under test and this
   print. An empty text only finishes a line that the caller has already begun. */
static void flag(const char *what) { io_printf("  %s flag=%d\n", what, (int)acc_error_flag); }

/* Builds both records for acc_set_value from plain arguments and hands back its result, so that a
   case fits on one line. The text is used for the string formats and n for the others, and the
   argument not used is ignored. Both records are locals: a value that acc_set_value writes back is
   lost, which is why the releases and the deassign below fill in records of their own. */
static PLI_INT32 set(handle h, PLI_INT32 format, const char *text, PLI_INT32 n, PLI_INT32 model, PLI_INT32 type,
                     double real)
{
    s_setval_value v;
    s_setval_delay d;
    v.format = format;
    /* The range test counts on the binary, octal, decimal and hexadecimal string codes being
       consecutive. Other codes go through the integer member, which shares its storage with the
       scalar member, so accScalarVal with n = acc1 arrives as the scalar acc1. */
    if (format == accStringVal || (format >= accBinStrVal && format <= accHexStrVal))
        v.value.str = (PLI_BYTE8 *)text;
    else
        v.value.integer = n;
    d.model = model;
    d.time.type = type;
    /* The simulated time is fixed at 1 and the real time comes from the caller; the time type
       decides which of them counts. With accNoDelay, force or assign neither does. */
    d.time.low = 1;
    d.time.high = 0;
    d.time.real = real;
    return acc_set_value(h, &v, &d);
}

/* Expects an 8-bit register, a net, b, a string and a real as arguments 1 to 5. Most cases call
   the routine inside the argument list of io_printf, so a refusal's message comes out ahead of the
   line that reports it. */
static PLI_INT32 misc_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r8 = acc_handle_tfarg(1), w4 = acc_handle_tfarg(2), b = acc_handle_tfarg(3);
    /* The handle of this task's own call, used below as an object that has no value, range or
       size. */
    handle call = (handle)tf_getinstance();
    PLI_INT32 msb = 9, lsb = 9;
    s_acc_value v;
    s_location loc;
    s_timescale_info ts;
    char *argv0;
    double nan = 0.0;
    (void)data;
    (void)reason;
    /* Zero divided by zero gives NaN in IEEE arithmetic, with no need of the math header. */
    nan = nan / nan;
    io_printf("%d misc\n", (int)tf_gettime());
    io_printf("  null name %s", acc_fetch_name(0) ? "text" : "null");
    flag("");
    /* Three malformed formats follow: an unknown letter, a letter without its percent sign, and a
       valid format with a character too many. */
    acc_fetch_value(r8, "%q", 0);
    flag("%q");
    acc_fetch_value(r8, "b", 0);
    flag("b");
    acc_fetch_value(r8, "%bb", 0);
    flag("%bb");
    /* The strength format applies to a single bit, and this register has 8. */
    acc_fetch_value(r8, "%v", 0);
    flag("%v of 8 bits");
    acc_fetch_value(call, "%b", 0);
    flag("value of the call");
    /* "%%" asks for the value in the record passed third instead of as a string. Here the record
       is missing; in the next case it is present but its vector pointer is null. */
    acc_fetch_value(r8, "%%", 0);
    flag("null record");
    v.format = accVectorVal;
    v.value.vector = 0;
    acc_fetch_value(r8, "%%", &v);
    flag("null vector");
    acc_fetch_defname(r8);
    flag("defname of a register");
    io_printf("  range of the call %d [%d:%d]", (int)acc_fetch_range(call, &msb, &lsb), (int)msb, (int)lsb);
    flag("");
    acc_fetch_size(call);
    flag("size of the call");
    acc_fetch_paramtype(r8);
    flag("paramtype");
    acc_fetch_paramval(r8);
    flag("paramval");
    acc_fetch_index(r8);
    flag("index");
    acc_fetch_direction(r8);
    flag("direction");
    acc_fetch_delay_mode(r8);
    flag("delay mode");
    io_printf("  type_str 9999 %s", acc_fetch_type_str(9999) ? "text" : "null");
    flag("");
    /* Each of the four strings holds a character its radix does not allow: x after a decimal
       digit, q in binary, 9 in octal and g in hexadecimal. */
    io_printf("  set DecStr 1x %d", (int)set(r8, accDecStrVal, "1x", 0, accNoDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set BinStr 10q1 %d", (int)set(r8, accBinStrVal, "10q1", 0, accNoDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set OctStr 9 %d", (int)set(r8, accOctStrVal, "9", 0, accNoDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set HexStr g %d", (int)set(r8, accHexStrVal, "g", 0, accNoDelay, accSimTime, 0.0));
    flag("");
    /* A scalar must be one of the codes acc0, acc1, accX and accZ, and 7 is none of them. */
    io_printf("  set scalar 7 %d", (int)set(b, accScalarVal, 0, 7, accNoDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set format 9 %d", (int)set(r8, 9, 0, 5, accNoDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set null vector %d", (int)set(r8, accVectorVal, 0, 0, accNoDelay, accSimTime, 0.0));
    flag("");
    /* A net can be forced, but it takes no scheduled value. */
    io_printf("  set net inertial %d", (int)set(w4, accIntVal, 0, 5, accInertialDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set the call %d", (int)set(call, accIntVal, 0, 5, accNoDelay, accSimTime, 0.0));
    flag("");
    io_printf("  set model 8 %d", (int)set(r8, accIntVal, 0, 5, 8, accSimTime, 0.0));
    flag("");
    io_printf("  set time type 4 %d", (int)set(r8, accIntVal, 0, 5, accTransportDelay, 4, 0.0));
    flag("");
    io_printf("  set NaN delay %d", (int)set(r8, accIntVal, 0, 5, accTransportDelay, accRealTime, nan));
    flag("");
    /* Called directly, because set() passes two records in every case. */
    io_printf("  set null %d", (int)acc_set_value(r8, 0, 0));
    flag("");
    /* The delay is finite, unlike the NaN above, but far beyond a 64-bit time, which ends near
       1.8e19. */
    io_printf("  set 1e300 delay %d", (int)set(r8, accIntVal, 0, 9, accTransportDelay, accRealTime, 1e300));
    flag("");
    /* Read within the same call, so it reveals an undelayed write that got through; a value
       scheduled for later would not show yet. */
    io_printf("  r8 stays %s\n", acc_fetch_value(r8, "%d", 0));
    io_printf("  precision %d", (int)acc_fetch_precision());
    acc_fetch_timescale_info(r8, &ts);
    io_printf(" unit %d/%d", (int)ts.unit, (int)ts.precision);
    /* A null handle asks for the $timeformat settings instead of the scale of an object's module. */
    acc_fetch_timescale_info(0, &ts);
    io_printf(" timeformat %d/%d\n", (int)ts.unit, (int)ts.precision);
    io_printf("  location %d", (int)acc_fetch_location(&loc, r8));
    /* The fields are read in a separate statement because C does not fix the order in which
       arguments are evaluated. */
    io_printf(" line %d file %s\n", (int)loc.line_no, loc.filename);
    acc_fetch_location(&loc, call);
    io_printf("  call type %d fulltype %d name %s line %d\n", (int)acc_fetch_type(call),
              (int)acc_fetch_fulltype(call), acc_fetch_name(call), (int)loc.line_no);
    io_printf("  tfarg %g int %d str %s\n", acc_fetch_tfarg(5), (int)acc_fetch_tfarg_int(1), acc_fetch_tfarg_str(4));
    /* The same three arguments through the routines that take an instance. The instance is the
       current call, so this line should match the one above. */
    io_printf("  itfarg %g int %d str %s\n", acc_fetch_itfarg(5, acc_handle_tfinst()),
              (int)acc_fetch_itfarg_int(1, acc_handle_tfinst()),
              acc_fetch_itfarg_str(4, acc_handle_tfinst()));
    argv0 = acc_fetch_argc() > 0 ? (char *)acc_fetch_argv()[0] : 0;
    /* Prints only whether the program name is there, which keeps the output independent of the
       path. */
    io_printf("  argc>0 %d argv0 %s\n", acc_fetch_argc() > 0, argv0 && *argv0 ? "set" : "empty");
    return 0;
}

static PLI_INT32 misc2_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    io_printf("%d function value %s\n", (int)tf_gettime(), acc_fetch_value(acc_handle_tfarg(1), "%h", 0));
    return 0;
}

/* $acc_force(r, w): a register forced, then released with its value read
 * back into the caller's record; a procedural assign and deassign; a net
 * and one bit of it forced and released. */
static PLI_INT32 force_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r = acc_handle_tfarg(1), w = acc_handle_tfarg(2);
    s_setval_value v;
    (void)data;
    (void)reason;
    io_printf("%d force\n", (int)tf_gettime());
    io_printf("  force %d", (int)set(r, accIntVal, 0, 77, accForceFlag, accSimTime, 0.0));
    io_printf(" -> %s\n", acc_fetch_value(r, "%d", 0));
    /* Writes 5 by another route, the tf routines; the next line shows whether the forced 77 still
       stands. */
    tf_putp(1, 5);
    io_printf("  written while forced -> %s\n", acc_fetch_value(r, "%d", 0));
    {
        s_setval_delay d;
        d.model = accReleaseFlag;
        d.time.type = accSimTime;
        /* On a release the value record is an output, and its format selects the form of the value
           returned. The pointer is cleared first so that "(null)" appears if nothing is stored. */
        v.format = accBinStrVal;
        v.value.str = 0;
        io_printf("  release %d", (int)acc_set_value(r, &v, &d));
        io_printf(" read back %s -> %s\n", v.value.str ? v.value.str : "(null)", acc_fetch_value(r, "%d", 0));
    }
    io_printf("  assign %d", (int)set(r, accIntVal, 0, 12, accAssignFlag, accSimTime, 0.0));
    io_printf(" -> %s\n", acc_fetch_value(r, "%d", 0));
    {
        s_setval_delay d;
        d.model = accDeassignFlag;
        d.time.type = accSimTime;
        v.format = accIntVal;
        io_printf("  deassign %d", (int)acc_set_value(r, &v, &d));
        io_printf(" read back %d\n", (int)v.value.integer);
    }
    io_printf("  force net %d", (int)set(w, accBinStrVal, "0110", 0, accForceFlag, accSimTime, 0.0));
    io_printf(" -> %s\n", acc_fetch_value(w, "%b", 0));
    {
        s_setval_delay d;
        d.model = accReleaseFlag;
        d.time.type = accSimTime;
        v.format = accBinStrVal;
        io_printf("  release net %d", (int)acc_set_value(w, &v, &d));
        io_printf(" read back %s\n", v.value.str ? v.value.str : "(null)");
    }
    {
        /* One bit of the net (its left bit, 1) forced alone and released. */
        handle bit = acc_next_bit(w, 0);
        s_setval_delay d;
        io_printf("  force net bit %d", (int)set(bit, accBinStrVal, "0", 0, accForceFlag, accSimTime, 0.0));
        /* Prints the bit and the whole net, so that a change to the other three bits would show. */
        io_printf(" -> %s net %s\n", acc_fetch_value(bit, "%b", 0), acc_fetch_value(w, "%b", 0));
        d.model = accReleaseFlag;
        d.time.type = accSimTime;
        v.format = accBinStrVal;
        v.value.str = 0;
        io_printf("  release net bit %d", (int)acc_set_value(bit, &v, &d));
        io_printf(" read back %s net %s\n", v.value.str ? v.value.str : "(null)", acc_fetch_value(w, "%b", 0));
        /* A procedural assign applies to registers, not to nets. The flag is read in the next
           statement, after the call has finished. */
        io_printf("  assign net bit %d", (int)set(bit, accBinStrVal, "0", 0, accAssignFlag, accSimTime, 0.0));
        io_printf(" flag %d\n", (int)acc_error_flag);
    }
    return 0;
}

/* $acc_attr(r8, b): attributes looked up with the object's name appended
 * first, then alone, among the module's parameters and specparams; the
 * default when none is found, or 0 under accDefaultAttr0 (not set here). */
static PLI_INT32 attr_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r8 = acc_handle_tfarg(1), b = acc_handle_tfarg(2);
    (void)data;
    (void)reason;
    io_printf("%d attr\n", (int)tf_gettime());
    /* For an object named r8 the names tried are "delayr8" and then "delay"; 1.5 comes back if
       neither exists. Asking for b as well shows whether a name of its own or the shared one is
       found. */
    io_printf("  delay of r8 %g of b %g\n", acc_fetch_attribute(r8, "delay", 1.5), acc_fetch_attribute(b, "delay", 1.5));
    io_printf("  M %u none %d\n", (unsigned)acc_fetch_attribute_int(0, "M", 7),
              (int)acc_fetch_attribute_int(r8, "none", 7));
    io_printf("  str delay %s none %s\n", acc_fetch_attribute_str(r8, "delay", "dflt"),
              acc_fetch_attribute_str(r8, "none", "dflt"));
    io_printf("  null name %g", acc_fetch_attribute(r8, 0, 2.5));
    flag("");
    return 0;
}

/* $acc_bits(r8): the module of an argument, net bits and register bits by
 * name: their names, kinds, sizes and values, a register bit written, and
 * a force on it refused. */
static void show_bit(const char *name)
{
    handle h = acc_handle_object((PLI_BYTE8 *)name);
    s_acc_value v;
    /* Leaves before the prints below, which need a real object for their names and values. */
    if (!h) {
        io_printf("  %s: no handle\n", name);
        return;
    }
    v.format = accScalarVal;
    acc_fetch_value(h, "%%", &v);
    io_printf("  %s: %s full=%s type=%d fulltype=%d %s size=%d %%b=%s %%v=%s scalar=%d\n", name, acc_fetch_name(h),
              acc_fetch_fullname(h), (int)acc_fetch_type(h), (int)acc_fetch_fulltype(h),
              acc_fetch_type_str(acc_fetch_fulltype(h) == accNet ? accNetBit : acc_fetch_type(h)),
              (int)acc_fetch_size(h), acc_fetch_value(h, "%b", 0), acc_fetch_value(h, "%v", 0), (int)v.value.scalar);
}

static PLI_INT32 bits_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    /* The parent of the register is the module that holds it. The names looked up below, w4 and
       r8, must be visible from the calling scope. */
    handle r8 = acc_handle_tfarg(1), m = acc_handle_parent(r8), rb;
    (void)data;
    (void)reason;
    io_printf("%d bits\n", (int)tf_gettime());
    io_printf("  module %s defname %s type %d fulltype %d\n", acc_fetch_fullname(m), acc_fetch_defname(m),
              (int)acc_fetch_type(m), (int)acc_fetch_fulltype(m));
    show_bit("w4[0]");
    show_bit("w4[1]");
    show_bit("w4[3]");
    show_bit("r8[2]");
    rb = acc_handle_object("r8[2]");
    /* Sets one bit and then prints the whole register: with r8 declared [7:0], 00000000 would
       become 00000100. */
    io_printf("  set r8[2] %d", (int)set(rb, accScalarVal, 0, acc1, accNoDelay, accSimTime, 0.0));
    io_printf(" -> r8 %s\n", acc_fetch_value(r8, "%b", 0));
    io_printf("  force r8[2] %d", (int)set(rb, accScalarVal, 0, acc0, accForceFlag, accSimTime, 0.0));
    flag("");
    return 0;
}

/* Gives the width of the function's value in bits; the two hexadecimal digits set by fn_calltf
   fill it exactly. */
static PLI_INT32 fn_sizetf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    return 8;
}

/* Returns a value by writing to the handle of its own call. That works for a function call,
   whereas misc_calltf tries the same on a task call as one of its refusals. */
static PLI_INT32 fn_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    set((handle)tf_getinstance(), accHexStrVal, "5a", 0, accNoDelay, accSimTime, 0.0);
    return 0;
}

/* The simulator finds the tasks through this array, by this exact name, and reads it up to the
   entry whose first field is 0, so new rows go before that one. Only the function has a size
   routine, since a task returns no value. */
s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, misc_calltf, 0, "$acc_misc", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, misc2_calltf, 0, "$acc_misc2", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, force_calltf, 0, "$acc_force", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, attr_calltf, 0, "$acc_attr", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, bits_calltf, 0, "$acc_bits", 0, 0, 0, 0, 0, 0, 0, 0},
    {userfunction, 0, 0, fn_sizetf, fn_calltf, 0, "$acc_fn", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
