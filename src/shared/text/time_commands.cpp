/*
 * Provides the time commands through one procedure driven by a table. Each row is registered as a
 * Tcl command with its own address as client data, and time_command_proc reads the operation and
 * argument count from that row. Most operands are parsed into counts of the user time unit,
 * combined with the int64 functions and written back as text. intToTime works on raw resolution
 * ticks instead, and normalizePath handles a path.
 */
#include "shared/text/time_commands.h"
#include "shared/base/c_number.h"
#include "shared/text/tcl_helpers.h"
#include "shared/text/time_values.h"

#include <cstdlib>
#include <cstring>

namespace {

enum time_op {
    OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_INT_TO_TIME,
    OP_EQ, OP_NEQ, OP_LT, OP_GT, OP_LTE, OP_GTE,
    OP_SCALE, OP_NORMALIZE_PATH,
};

struct time_command {
    const char *name;
    const char *synopsis;
    time_op     op;
    int         args;   // argument count, command name not counted
};

// Tcl keeps pointers to these rows for as long as the commands exist, so the table must have
// static storage. The args value has to agree with the objv entries the operation reads.
const time_command time_command_table[] = {
    {"addTime", " int64_value int64_value", OP_ADD, 2},
    {"subTime", " int64_value int64_value", OP_SUB, 2},
    {"mulTime", " int64_value int64_value", OP_MUL, 2},
    {"divTime", " int64_value int64_value", OP_DIV, 2},
    {"intToTime", " hi_value lo_value", OP_INT_TO_TIME, 2},
    {"eqTime", " int64_value int64_value", OP_EQ, 2},
    {"neqTime", " int64_value int64_value", OP_NEQ, 2},
    {"ltTime", " int64_value int64_value", OP_LT, 2},
    {"gtTime", " int64_value int64_value", OP_GT, 2},
    {"lteTime", " int64_value int64_value", OP_LTE, 2},
    {"gteTime", " int64_value int64_value", OP_GTE, 2},
    {"scaleTime", " int64_value real_number", OP_SCALE, 2},
    {"normalizePath", " path", OP_NORMALIZE_PATH, 1},
};

// A time argument in user units; one that does not parse counts as the
// fallback value, as the shell's scripts expect.
tvrTime64T time_arg(Tcl_Obj *obj, int64_t fallback)
{
    // time_parse_user_unit returns 0 on failure and leaves t unset; negative times return -1,
    // which counts as success here.
    tvrTime64T t;
    if (!time_parse_user_unit(Tcl_GetString(obj), &t))
        t = time64_make(fallback);
    return t;
}

// An unsigned decimal word; a leading "-" negates it modulo 2^32.
uint32_t word_arg(Tcl_Obj *obj)
{
    const char *s = Tcl_GetString(obj);
    while (*s == ' ' || *s == '\t')
        s++;
    bool neg = *s == '-';
    if (neg)
        s++;
    // "-1" gives 4294967295, and a word without digits gives 0.
    uint32_t v = (uint32_t)strtoull(s, nullptr, 10);
    return neg ? 0u - v : v;
}

void set_text(Tcl_Interp *interp, const char *text)
{
    // Tcl_NewStringObj copies the text, which matters because the time formatters return static
    // buffers that the next call overwrites.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
}

int time_command_proc(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    const time_command *cmd = (const time_command *)data;
    if (objc != cmd->args + 1) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "wrong number of arguments.  Usage: ", cmd->name,
                         cmd->synopsis, (char *)nullptr);
        return TCL_ERROR;
    }
    // Taken before the time operations because its argument is not a time and objv[2] does not
    // exist for it.
    if (cmd->op == OP_NORMALIZE_PATH) {
        Tcl_DString ds;
        Tcl_DStringInit(&ds);
        // The slashes are changed in a copy, since the string inside a Tcl object may be shared.
        Tcl_DStringAppend(&ds, Tcl_GetString(objv[1]), -1);
        path_to_forward_slashes(Tcl_DStringValue(&ds));
        // Tcl_DStringResult hands the text over to the interpreter and reinitialises ds, so no
        // free is needed.
        Tcl_DStringResult(interp, &ds);
        return TCL_OK;
    }
    if (cmd->op == OP_INT_TO_TIME) {
        tvrTime64T t;
        // The two words are the halves of a 64-bit tick count: "-1" and "4294967295" together make
        // -1.
        t.hi = (int32_t)word_arg(objv[1]);
        t.lo = word_arg(objv[2]);
        set_text(interp, time_to_string(t, TIME_FMT_NO_UNIT));
        return TCL_OK;
    }
    tvrTime64T a = time_arg(objv[1], 0);
    if (cmd->op == OP_SCALE) {
        double factor = c_strtod_decimal(Tcl_GetString(objv[2]), nullptr);
        set_text(interp, time_to_string_user_unit(int64_scale(a, factor), TIME_FMT_LARGEST_UNIT));
        return TCL_OK;
    }
    // An unreadable divisor counts as 1 and leaves the dividend unchanged. A divisor that reads as
    // 0 reaches int64_div, which reports it and gives 0; the command still returns TCL_OK.
    tvrTime64T b = time_arg(objv[2], cmd->op == OP_DIV ? 1 : 0);
    int c = int64_compare(a, b);
    switch (cmd->op) {
    case OP_ADD:
        // With ns as the user unit, "1 us" plus "500 ns" is 1000 + 500 and prints "1500 ns", while
        // 500 + 500 prints "1 us".
        set_text(interp, time_to_string_user_unit(int64_add(a, b), TIME_FMT_LARGEST_UNIT));
        break;
    case OP_SUB:
        set_text(interp, time_to_string_user_unit(int64_sub(a, b), TIME_FMT_LARGEST_UNIT));
        break;
    case OP_MUL:
        set_text(interp, time_to_string_user_unit(int64_mul(a, b), TIME_FMT_LARGEST_UNIT));
        break;
    case OP_DIV:
        // A quotient of two times is a plain number, so it gets no unit.
        set_text(interp, time_to_string_user_unit(int64_div(a, b), TIME_FMT_NO_UNIT));
        break;
    case OP_EQ: set_text(interp, c == 0 ? "1" : "0"); break;
    case OP_NEQ: set_text(interp, c != 0 ? "1" : "0"); break;
    case OP_LT: set_text(interp, c < 0 ? "1" : "0"); break;
    case OP_GT: set_text(interp, c > 0 ? "1" : "0"); break;
    case OP_LTE: set_text(interp, c <= 0 ? "1" : "0"); break;
    case OP_GTE: set_text(interp, c >= 0 ? "1" : "0"); break;
    default: break;
    }
    return TCL_OK;
}

} // namespace

void register_time_commands(Tcl_Interp *interp)
{
    for (const time_command &cmd : time_command_table)
        Tcl_CreateObjCommand(interp, cmd.name, time_command_proc, (ClientData)&cmd, nullptr);
}
