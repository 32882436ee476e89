#include "kernel/load/elab/run_settings.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/load/libmap/ini_file.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

run_settings_t run_settings = {0, 0, 0, 100, 0, 0, "", "default", "100", nullptr};
int kernel_settings_due = 1;

static void keep_force_kind(const char *) {}
run_settings_hooks_t run_settings_hooks = {keep_force_kind};
void run_settings_hooks_reset(void) { run_settings_hooks.parse_default_force_kind = keep_force_kind; }

void run_length_check(void)
{
    tvrTime64T t;
    if (!time_parse(run_settings.run_length, &t) || time64_value(t) <= 0) {
        fputs("Invalid RunLength in project file - using 100\n", stderr);
        strcpy(run_settings.run_length, "100");
    }
}

static void read_radix(int check)
{
    char buf[64];
    ini_read_string("DefaultRadix", "symbolic", buf, sizeof buf);
    int code = radix_from_name(buf);
    if (check && (code < 0 || strcmp(buf, "default") == 0)) {
        fputs("Invalid DefaultRadix in sorvan.ini file - using symbolic\n", stderr);
        code = radix_from_name("symbolic");
    }
    if (code >= 0)
        default_radix = code;
}

static void read_common(void)
{
    static const char *const ignore_keys[4] = {"IgnoreNote", "IgnoreWarning", "IgnoreError", "IgnoreFailure"};
    break_severity = ini_read_int("BreakOnAssertion", 3);
    for (int i = 0; i < 4; i++)
        ignore_assert[i] = ini_read_int(ignore_keys[i], 0);
    ini_read_string("DefaultForceKind", "", run_settings.default_force_kind, sizeof run_settings.default_force_kind);
    if (run_settings.default_force_kind[0])
        run_settings_hooks.parse_default_force_kind(run_settings.default_force_kind);
    run_settings.std_arith_no_warnings = ini_read_int("StdArithNoWarnings", 0);
    run_settings.numeric_std_no_warnings = ini_read_int("NumericStdNoWarnings", 0);
}

void read_kernel_settings(void)
{
    if (!kernel_settings_due)
        return;
    kernel_settings_due = 0;
    run_settings.locked_memory = ini_read_int("LockedMemory", 0);
    if (run_settings.locked_memory)
        core_printf("Note: sorvan.ini variable \"LockedMemory\" has no effect on this platform\n");
    read_common();
    run_settings.delay_file_open = ini_read_int("DelayFileOpen", 0);
    run_settings.unbuffered_output = ini_read_int("UnbufferedOutput", 0);
    run_settings.iteration_limit = ini_read_int("IterationLimit", 100);
    read_radix(1);
    ini_read_string("UserTimeUnit", "default", run_settings.user_time_unit, sizeof run_settings.user_time_unit);
    if (strcmp(run_settings.user_time_unit, "default") == 0) {
        user_time_unit = time_resolution / 3;
    } else {
        int unit = time_unit_index(run_settings.user_time_unit);
        if (unit < 0) {
            fputs("Invalid UserTimeUnit in sorvan.ini - using NS\n", stderr);
            unit = 2;
        }
        user_time_unit = unit;
    }
    ini_read_string("RunLength", "100", run_settings.run_length, sizeof run_settings.run_length);
    run_length_check();
    char buf[256];
    ini_read_string("GenerateFormat", "", buf, sizeof buf);
    free(run_settings.generate_format);
    run_settings.generate_format = buf[0] ? strdup(buf) : nullptr;
}

void read_run_settings(void)
{
    read_common();
    read_radix(0);
    ini_read_string("RunLength", "100", run_settings.run_length, sizeof run_settings.run_length);
    run_length_check();
}
