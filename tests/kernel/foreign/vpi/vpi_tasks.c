/* A VPI client of two user system tasks and a function: $hello prints its
 * arguments in several formats, $add is a sized function returning its
 * argument plus 3 through vpi_put_value on its own call, $show prints
 * values with x and z bits in every format; each compiletf checks its
 * argument count. Every line begins with the simulation time. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

/* The time type has to be set before the call, because vpi_get_time reads it to choose which
   fields to fill. With vpiSimTime the result is in simulation time units, and only its low 32 bits
   are returned. */
static unsigned now(void)
{
    s_vpi_time t;
    t.type = vpiSimTime;
    vpi_get_time(NULL, &t);
    return t.low;
}

static int count_args(vpiHandle call)
{
    int n = 0;
    vpiHandle it = vpi_iterate(vpiArgument, call);
    /* vpi_iterate gives NULL, not an empty iterator, when the call has no arguments, and NULL must
       not reach vpi_scan. */
    if (!it)
        return 0;
    /* Scanning until NULL also frees the iterator, so this function must not free it again. */
    while (vpi_scan(it))
        n++;
    return n;
}

/* The user argument is the user_data of the registration, here the text "$hello", which lets the
   message name its task. */
static PLI_INT32 two_args_compiletf(PLI_BYTE8 *user)
{
    vpiHandle call = vpi_handle(vpiSysTfCall, NULL);
    if (count_args(call) != 2)
        vpi_printf("%s takes two arguments\n", user);
    return 0;
}

/* Texts of the simulator live until its next call: kept in turn. */
static const char *keep(const char *text)
{
    static char kept[8][256];
    static int next;
    /* Eight slots are used in turn, so a text stays valid for seven further calls and the ninth
       call overwrites the first. One vpi_printf may therefore hold up to eight kept texts;
       hello_calltf uses at most four in a line. A text over 255 characters is cut. */
    char *k = kept[next++ % 8];
    snprintf(k, 256, "%s", text ? text : "(null)");
    return k;
}

/* The format must be one that the simulator returns as text, since value.str is read without
   looking at the format again. */
static const char *text_of(vpiHandle h, int format)
{
    s_vpi_value v;
    v.format = format;
    vpi_get_value(h, &v);
    return keep(v.value.str);
}

static const char *str_of(int property, vpiHandle h) { return keep(vpi_get_str(property, h)); }

/* The arguments are taken by position: the first scan yields the one printed as a string, the
   second the one printed as a number. */
static PLI_INT32 hello_calltf(PLI_BYTE8 *user)
{
    vpiHandle call = vpi_handle(vpiSysTfCall, NULL);
    vpiHandle it = vpi_iterate(vpiArgument, call);
    vpiHandle s = vpi_scan(it);
    vpiHandle n = vpi_scan(it);
    s_vpi_value v;
    vpiHandle scope = vpi_handle(vpiScope, call);
    (void)user;
    vpi_printf("%u hello %s from %s\n", now(), text_of(s, vpiStringVal), str_of(vpiName, scope));
    v.format = vpiIntVal;
    /* The integer is read into the local value first; the text_of calls in the next print each
       fill a value of their own and leave this one alone. */
    vpi_get_value(n, &v);
    vpi_printf("%u n=%d bin=%s oct=%s dec=%s hex=%s\n", now(), (int)v.value.integer, text_of(n, vpiBinStrVal),
               text_of(n, vpiOctStrVal), text_of(n, vpiDecStrVal), text_of(n, vpiHexStrVal));
    vpi_printf("%u type=%s size=%d name=%s full=%s\n", now(), str_of(vpiType, n), (int)vpi_get(vpiSize, n),
               str_of(vpiName, n), str_of(vpiFullName, n));
    /* Two scans stop before the NULL that would free the iterator, so it is released by hand. */
    vpi_free_object(it);
    return 0;
}

static PLI_INT32 add_sizetf(PLI_BYTE8 *user)
{
    (void)user;
    /* The width of the function's result in bits. */
    return 8;
}

static PLI_INT32 add_compiletf(PLI_BYTE8 *user)
{
    vpiHandle call = vpi_handle(vpiSysTfCall, NULL);
    if (count_args(call) != 1)
        vpi_printf("%s takes one argument\n", user);
    return 0;
}

/* One value structure serves both the read and the write: its format stays vpiIntVal, so an
   argument of 4 goes back as 7. Putting the value on the call's own handle is what sets the
   function's result. */
static PLI_INT32 add_calltf(PLI_BYTE8 *user)
{
    vpiHandle call = vpi_handle(vpiSysTfCall, NULL);
    vpiHandle it = vpi_iterate(vpiArgument, call);
    vpiHandle a = vpi_scan(it);
    s_vpi_value v;
    (void)user;
    v.format = vpiIntVal;
    vpi_get_value(a, &v);
    v.value.integer += 3;
    vpi_put_value(call, &v, NULL, vpiNoDelay);
    vpi_free_object(it);
    return 0;
}

static PLI_INT32 show_calltf(PLI_BYTE8 *user)
{
    vpiHandle call = vpi_handle(vpiSysTfCall, NULL);
    vpiHandle it = vpi_iterate(vpiArgument, call);
    vpiHandle a;
    (void)user;
    /* The loop runs to the final NULL, which frees the iterator, so no vpi_free_object follows as
       it does in hello_calltf. */
    while ((a = vpi_scan(it)) != NULL) {
        s_vpi_value v;
        char vec[128] = "";
        int size = vpi_get(vpiSize, a), i;
        v.format = vpiVectorVal;
        vpi_get_value(a, &v);
        /* A vector has one aval/bval pair for each 32 bits, rounded up: size 32 gives 63/32 = 1
           pair, size 33 gives 64/32 = 2. The pair with the lowest bits is printed first. In a
           pair, 1 is 1/0, x is 1/1 and z is 0/1, so 4'b10xz prints as a/3. */
        for (i = 0; i < (size + 31) / 32; i++) {
            char word[32];
            snprintf(word, sizeof word, "%s%x/%x", i ? "," : "", (unsigned)v.value.vector[i].aval,
                     (unsigned)v.value.vector[i].bval);
            /* The bound leaves room for the terminator, so a very wide value is cut and does not
               overrun vec. */
            strncat(vec, word, sizeof vec - strlen(vec) - 1);
        }
        v.format = vpiScalarVal;
        vpi_get_value(a, &v);
        {
            /* The scalar is saved because the next read puts an integer in the same union. */
            int scalar = v.value.scalar;
            v.format = vpiIntVal;
            vpi_get_value(a, &v);
            vpi_printf("%u %s bin=%s hex=%s int=%d vec=%s scalar=%d\n", now(), str_of(vpiName, a),
                       text_of(a, vpiBinStrVal), text_of(a, vpiHexStrVal), (int)v.value.integer, vec, scalar);
        }
    }
    return 0;
}

/* One structure is filled step by step for all three registrations, so a field keeps its value
   until it is changed. That is why compiletf is cleared for $show, which would otherwise inherit
   the two-argument check of $hello. */
static void register_tasks(void)
{
    s_vpi_systf_data d;
    memset(&d, 0, sizeof d);
    d.type = vpiSysTask;
    d.tfname = "$hello";
    d.calltf = hello_calltf;
    d.compiletf = two_args_compiletf;
    d.user_data = "$hello";
    vpi_register_systf(&d);
    d.tfname = "$show";
    d.calltf = show_calltf;
    d.compiletf = NULL;
    vpi_register_systf(&d);
    d.type = vpiSysFunc;
    d.sysfunctype = vpiSizedFunc;
    d.tfname = "$add";
    d.calltf = add_calltf;
    d.compiletf = add_compiletf;
    d.sizetf = add_sizetf;
    d.user_data = "$add";
    vpi_register_systf(&d);
}

/* The simulator calls the routines of this table in order at startup and stops at the NULL entry,
   which must stay last. */
void (*vlog_startup_routines[])(void) = {register_tasks, NULL};
