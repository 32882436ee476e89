// Run-time reports of the kernel: every kernel message and every VHDL
// assert and report statement goes through assert_msg, which shapes it with
// the assertion format, honours the ignore flags, writes it to the assertion
// file or the transcript, and turns a Fatal report, or one at or above the
// break severity, into a stop.
//
// rt_report (declared in shared/messages.h) is the printf-style front end;
// this library carries the kernel's body of it.
#pragma once
#include <cstdint>

#include "shared/base/messages.h"

// Default value of the initialisation variable AssertionFormat.
#define DEFAULT_ASSERTION_FORMAT "** %S: %R\n   Time: %T  Iteration: %D%I\n"

constexpr int ASSERT_FORMAT_SIZE = 1100;   // format buffer
constexpr int ASSERT_LOCATION_SIZE = 1024; // location text
constexpr int ASSERT_LOCATION_NAME_ROOM = 1014;
constexpr int ASSERT_MESSAGE_SIZE = 2032;  // expanded message, 2031 characters

// Settings (initialisation variables and the Set/Get commands).
extern int ignore_assert[4];     // IgnoreNote, IgnoreWarning, IgnoreError, IgnoreFailure
extern int break_severity;       // BreakOnAssertion, default 3
extern int delays_truncated;     // a TIME'VAL result was truncated to 0 ticks
extern int range_check_active;   // a signal range check is running: Fatal does not stop
// The value formatter is reading a value for display: a report made while
// no process runs abandons the formatting, which the formatter runs under
// fail_guard_try, with FAIL_FORMAT_ABANDONED.
extern int value_format_guard;

// Loading and elaboration are going on: a Fatal report ends that work
// through its guard (fail_guard_try, fail_guard.h) with FAIL_FATAL.
extern int loading_flag;

// What the report routine asks of its neighbours (the process machinery, the
// hierarchy, the transcript, the initialisation file). Every hook has a
// default, so the routine works before those parts are present.
struct report_hooks_t {
    // Writes an assertion report to the assertion file or the transcript.
    void (*write_assert)(const char *text, int length);
    // The raw value of AssertionFormat from the initialisation file, or null.
    const char *(*assertion_format_value)(void);
    // 1 while a native VHDL process or a Verilog thread runs.
    int (*process_running)(void);
    // 1 while a native VHDL process runs (proc_desc non-null).
    int (*native_vhdl_running)(void);
    // Names for the location text, each null when it does not apply: the
    // scope of the running process's region (linked in the running list),
    // the running Verilog thread's region, the signal on whose behalf a
    // conversion function runs, the current elaboration region.
    const char *(*process_scope_name)(void);
    const char *(*thread_scope_name)(void);
    const char *(*resolving_signal_name)(void);
    const char *(*elab_region_name)(void);
    // 1 while a foreign call is active.
    int (*in_foreign_code)(void);
    // Arms a stop at the next statement of the running code.
    void (*plant_step_patch)(void);
    // Queues the stop process with the given status.
    void (*queue_stop_process)(int status);
};
extern report_hooks_t report_hooks;
// Puts every hook back to its default and forgets the format read so far.
void report_hooks_reset(void);

// The kernel's report of a message or assertion; a null text stands for
// "Assertion violation.". Returns unless the report stops the running
// process or abandons an elaboration or a value formatting.
void assert_msg(int severity, const char *text);
// The same for a text that is reported whole however long it is (the
// message buffer grows to hold it).
void assert_msg_whole(int severity, const char *text);

// Expands the assertion format into out (out_size bytes, always
// terminated). Returns out.
char *expand_assertion_format(char *out, int out_size, const char *format,
                              const char *severity_text, const char *report_text,
                              const char *time_text, uint32_t delta,
                              const char *location_text);

// Stores the format text as read from the initialisation file: surrounding
// double quotes are removed. Used on the first report.
void assert_format_load(const char *value);
const char *assert_format_current(void);

// Asks the kernel to stop the run as soon as possible.
void request_stop(void);

// TIME'POS and TIME'VAL.
int32_t time_tick_pos(uint32_t time_lo, int32_t time_hi);
int64_t time_tick_val(int32_t position);
extern int64_t time_tick_val_result;

// Reads a scalar passed by size: an unsigned byte for 1, a word for 4.
uint32_t grab_scalar(const void *pointer, int size);
