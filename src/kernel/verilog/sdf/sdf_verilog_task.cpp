// $sdf_annotate ( file [, instance [, config_file [, log_file [, mtm_spec
// [, scale_factors [, scale_type ]]]]]] ): reads the file in streaming mode
// into the instance (or the module that holds the call).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kernel/foreign/acc_object.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_verilog.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "kernel/verilog/vl_delay.h"
#include "shared/base/messages.h"

namespace {

// Indexed by argument number, so entry 0 is only a placeholder. check() uses the texts for wrong
// types, and the run reuses entries 5 and 7 for unknown keywords.
const char *const arg_message[8] = {
    nullptr,
    "1st argument must be an SDF filename",
    "2nd argument must be the module instance to annotate",
    "3rd argument must be the configuration filename",
    "4th argument must be the log filename",
    "5th argument must be \"MINIMUM\", \"TYPICAL\", \"MAXIMUM\", or \"TOOL_CONTROL\"",
    "6th argument must be the scale factors: \"<min_mult>:<typ_mult>:<max_mult>\"",
    "7th argument must be the scale type: \"FROM_MINIMUM\", \"FROM_TYPICAL\", \"FROM_MAXIMUM\", or \"FROM_MTM\"",
};

// An argument left out in the middle still counts, so the count alone is not enough: in a call
// with the file, a gap and a third argument, given(2, 3) is false and given(3, 3) is true.
bool given(int n, int count) { return n <= count && systf_args.arg_type(n) != TF_NULLPARAM; }

bool is_scope(void *h)
{
    int32_t t = h ? acc_fetch_type((handle)h) : 0;
    return t == accModule || t == accArchitecture;
}

// A run-time refusal: the task's name and the text (the message layer
// adds the call's location).
int run_error(const char *text)
{
    char buf[1024];
    snprintf(buf, sizeof buf, "%s %s", systf_args.task_name(), text);
    systf_args.message(TF_MSG_ERROR, nullptr, nullptr, buf);
    return 0;
}

// Tests only the number and the types of the arguments; what the strings say is examined at run
// time.
int check(int count)
{
    if (count == 0)
        return systf_arg_error("requires an SDF filename argument");
    if (count > 7)
        return systf_arg_error("takes a maximum of seven arguments");
    if (systf_args.arg_type(1) != TF_STRING)
        return systf_arg_error(arg_message[1]);
    for (int n = 2; n <= count; n++) {
        if (!given(n, count) || systf_args.arg_type(n) == TF_STRING)
            continue;
        // The second argument alone may be something other than a string: a handle to a module or
        // architecture.
        if (n == 2 && is_scope(acc_handle_tfarg(2)))
            continue;
        return systf_arg_error(arg_message[n]);
    }
    return 0;
}

// The module that holds the call.
void *call_module()
{
    // Climbs from the call through tasks and named blocks until a scope is met. The result is null
    // when the parents run out, which is_scope() then refuses.
    void *at = acc_handle_parent(acc_handle_tfinst());
    while (at && !is_scope(at))
        at = acc_handle_parent((handle)at);
    return at;
}

// No match is -2 because -1 is a legal table value, meaning "keep the choice already made". Case
// is ignored.
int selection_of(const char *text, const char *const *names, int count, const int *values)
{
    for (int i = 0; i < count; i++)
        if (strcasecmp(text, names[i]) == 0)
            return values[i];
    return -2;
}

// Falls back to 1 when the selector lies outside 0 to 2, so the result can index the three scale
// factors.
int tool_selection() { return vl_delay_selector >= 0 && vl_delay_selector <= 2 ? vl_delay_selector : 1; }

}  // namespace

int sdf_annotate_task(int, int reason, int)
{
    int count = systf_args.arg_count();
    if (reason == REASON_CHECKTF)
        return check(count);
    if (reason != REASON_CALLTF || count < 1 || count > 7)
        return 0;
    void *scope = nullptr;
    if (given(2, count)) {
        if (systf_args.arg_type(2) == TF_STRING) {
            const char *name = systf_args.arg_cstring(2);
            void *module = call_module();
            // A name is tried relative to the calling module first and from the top of the design
            // only when that fails, so a local instance hides a top-level one of the same name.
            scope = module ? acc_handle_by_name((PLI_BYTE8 *)name, (handle)module) : nullptr;
            if (!scope)
                scope = acc_handle_by_name((PLI_BYTE8 *)name, nullptr);
        } else {
            scope = acc_handle_tfarg(2);
        }
    } else {
        scope = call_module();
    }
    if (!is_scope(scope))
        return run_error("2nd argument is not a module instance");
    if (given(3, count))
        systf_args.warning("3rd argument (configuration file) is not supported");
    if (given(4, count))
        systf_args.warning("4th argument (log file) is not supported");
    int mtm = tool_selection();
    if (given(5, count)) {
        static const char *const names[] = {"minimum", "min", "typical", "typ", "maximum", "max", "tool_control"};
        static const int values[] = {0, 0, 1, 1, 2, 2, -1};
        int s = selection_of(systf_args.arg_cstring(5), names, 7, values);
        if (s == -2)
            return run_error(arg_message[5]);
        if (s >= 0)
            mtm = s;
    }
    double scale = 1.0;
    if (given(6, count)) {
        double f[3];
        char tail = 0;
        // The trailing %c catches extra text: "1:2:3" converts three items and passes, "1:2:3x"
        // converts four and "1:2" two, and both are refused.
        if (sscanf(systf_args.arg_cstring(6), "%lf:%lf:%lf%c", &f[0], &f[1], &f[2], &tail) != 3)
            return run_error("6th argument must be the scale_factors in the format <min_mult>:<typ_mult>:<max_mult>");
        if (f[0] < 0 || f[1] < 0 || f[2] < 0)
            return run_error("6th argument (scale_factors) must not contain negative multipliers");
        // The delay selection picks the factor, whatever the scale type: "0.8:1.0:1.2" with
        // MAXIMUM gives 1.2.
        scale = f[mtm];
    }
    // Says which value of a triple is read, apart from the factor: MAXIMUM with FROM_TYPICAL reads
    // the typical value and multiplies it by the maximum factor. FROM_MTM, or no argument, keeps
    // mtm.
    int from = mtm;
    if (given(7, count)) {
        static const char *const names[] = {"from_minimum", "from_min", "from_typical", "from_typ",
                                            "from_maximum", "from_max", "from_mtm"};
        static const int values[] = {0, 0, 1, 1, 2, 2, -1};
        int s = selection_of(systf_args.arg_cstring(7), names, 7, values);
        if (s == -2)
            return run_error(arg_message[7]);
        if (s >= 0)
            from = s;
    }
    // A request of its own, outside the command-line list.
    const char *file = systf_args.arg_cstring(1);
    size_t length = strlen(file);
    char *arg = (char *)malloc(length + 1);
    if (!arg)
        return 0;
    // Both name fields of the request point at this copy, so it is freed only after the closing
    // report has printed it.
    memcpy(arg, file, length + 1);
    sdf_option_rec request = {};
    request.argument = arg;
    request.file_name = arg;
    request.selector = from;
    request.timescale = 6;
    request.divider = '.';
    sdf_free_pools();
    sdf_pools_init();
    sdf_verilog_scale = scale;
    sdf_verilog_annotation_error = false;
    // These three fields direct the reader to this scope. They are put back after the read,
    // whether it succeeded or not, so that later reads do not run in streaming mode.
    sdf_state.streaming = true;
    sdf_state.new_file = true;
    sdf_state.stream_scope = scope;
    int ok = sdf_read_file(&request);
    // sdf_read_file ends the file; a file without cells never started one.
    sdf_state.streaming = false;
    sdf_state.new_file = false;
    sdf_state.stream_scope = nullptr;
    sdf_state.current = nullptr;
    // Saved before the cleanup, because it decides between the two messages below.
    bool syntax = sdf_state.syntax_error_reported;
    sdf_free_pools();
    // Cleared so that a failure in this call does not count against later annotation.
    sdf_state.failed = false;
    if (!ok) {
        if (sdf_verilog_annotation_error && !syntax)
            rt_report(SEV_FATAL, "Failed to annotate from SDF file '%s'.", arg);
        else
            rt_report(SEV_FATAL, "Failed to parse SDF file '%s'.", arg);
    }
    free(arg);
    return 0;
}
