// The dump system tasks: their argument checks, the refusals at run time
// (as tf_error reports) and the calls into the VCD writer.
#include "kernel/verilog/systf_dump.h"

#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/base/messages.h"

// NOT-BUILT until the kernel binds its VCD writer.
static void not_built(const char *routine) { rt_report(SEV_FATAL, "%s: routine not built", routine); }
static int name_not_built(const char *, char *, int) { return not_built("vcd_set_name"), 1; }
static int open_not_built(char *, int) { return not_built("vcd_open"), 1; }
static int written_not_built(void) { return not_built("vcd_header_written"), 1; }
static int op_not_built(char *, int) { return not_built("vcd_dump_off"), 1; }
static void limit_not_built(int64_t) { not_built("vcd_set_limit"); }
static void flush_not_built(void) { not_built("vcd_flush"); }
static int scopes_not_built(int, const char *, char *, int) { return not_built("vcd_add_scopes"), 1; }
static void end_not_built(void) { not_built("vcd_end_definitions"); }
static int arguments_not_built(int, int, char *, int) { return not_built("acc_handle_tfarg"), 1; }

// The initializers are positional, so their order must follow the fields of vl_dump_hooks_t. The
// three op_not_built entries fill dump_off, dump_on and dump_all.
vl_dump_hooks_t vl_dump_hooks = {name_not_built, open_not_built, written_not_built, op_not_built,
                                 op_not_built,   op_not_built,   limit_not_built,   flush_not_built,
                                 scopes_not_built, end_not_built, arguments_not_built};

// Reports a refusal at run time and returns 0, so a caller can report and leave in one statement.
// Failed argument checks go through systf_arg_error instead.
static int run_error(const char *text)
{
    systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
    return 0;
}

static int no_arguments(void)
{
    if (systf_args.arg_count() > 0)
        return systf_arg_error("takes no arguments");
    return 0;
}

int systf_dumpfile(int, int reason, int)
{
    int n = systf_args.arg_count();
    if (reason == REASON_CHECKTF) {
        if (n > 1)
            return systf_arg_error("takes a filename argument");
        if (n == 1 && systf_args.arg_type(1) != TF_STRING)
            return systf_arg_error("has an invalid filename argument");
        return 0;
    }
    // A call without an argument ends here and never reaches set_name.
    if (reason != REASON_CALLTF || n == 0)
        return 0;
    char message[512];
    if (vl_dump_hooks.set_name(systf_args.arg_cstring(1), message, sizeof message))
        return run_error(message);
    return 0;
}

int systf_dumpvars(int, int reason, int)
{
    int n = systf_args.arg_count();
    if (reason == REASON_CHECKTF) {
        // Only the type of the first argument is tested here; the sign of the level is tested at
        // the call, once its value is read.
        if (n > 0 && systf_args.arg_type(1) == TF_STRING)
            return systf_arg_error(nullptr);
        return 0;
    }
    // The definitions end at the read-only synchronization that the call asked for, not in the
    // call itself, so several $dumpvars calls in one time step can each add their objects first.
    if (reason == REASON_ROSYNCH) {
        vl_dump_hooks.end_definitions();
        return 0;
    }
    if (reason != REASON_CALLTF)
        return 0;
    char message[512];
    if (vl_dump_hooks.open(message, sizeof message))
        return run_error(message);
    // Nothing can be added once the header is out, so this test has to come before both add hooks.
    if (vl_dump_hooks.header_written())
        return run_error("$dumpvars call is too late, the VCD header is already created");
    // Asks for the REASON_ROSYNCH call that ends the definitions. It is made before the level and
    // the objects are checked, so that call is due even when one of them is refused.
    systf_args.rosynchronize(systf_args.current_instance());
    // Without arguments the level stays 0, which in Verilog sets no limit on the depth.
    int level = 0;
    if (n > 0) {
        level = systf_args.arg_int(1);
        if (level < 0)
            return run_error("$dumpvars level (argument 1) must not be negative");
    }
    if (n > 1) {
        // Objects and scopes named as arguments are reached through their
        // acc handles.
        if (vl_dump_hooks.add_arguments(level, n, message, sizeof message))
            return run_error(message);
        return 0;
    }
    // No argument at all passes a null name, which selects every top module; a level alone selects
    // the scope that scope_name gives.
    if (vl_dump_hooks.add_scopes(level, n == 0 ? nullptr : systf_args.scope_name(), message, sizeof message))
        return run_error(message);
    return 0;
}

static int operation(int reason, int (*op)(char *, int))
{
    if (reason == REASON_CHECKTF)
        return no_arguments();
    if (reason != REASON_CALLTF)
        return 0;
    char message[512];
    if (op(message, sizeof message))
        return run_error(message);
    return 0;
}

// The hook is read from vl_dump_hooks at each task call, so a writer bound after start-up is
// picked up by the next call.
int systf_dumpoff(int, int reason, int) { return operation(reason, vl_dump_hooks.dump_off); }
int systf_dumpon(int, int reason, int) { return operation(reason, vl_dump_hooks.dump_on); }
int systf_dumpall(int, int reason, int) { return operation(reason, vl_dump_hooks.dump_all); }

int systf_dumpflush(int, int reason, int)
{
    if (reason == REASON_CHECKTF)
        return no_arguments();
    if (reason == REASON_CALLTF)
        vl_dump_hooks.flush();
    return 0;
}

int systf_dumplimit(int, int reason, int)
{
    if (reason == REASON_CHECKTF) {
        if (systf_args.arg_count() != 1)
            return systf_arg_error("takes a filesize argument");
        return 0;
    }
    if (reason != REASON_CALLTF)
        return 0;
    int32_t size = systf_args.arg_int(1);
    // Zero is accepted and handed on to the hook like any other size.
    if (size < 0)
        return run_error("$dumplimit filesize argument must not be negative");
    vl_dump_hooks.set_limit(size);
    return 0;
}
