// The display family: the format engine shared with the file tasks,
// $display, $write, $strobe, $monitor and their radix variants,
// $monitoron, $monitoroff, $timeformat and $printtimescale.
#pragma once
#include <cstddef>
#include <cstdint>

// Starting size of the output text; it grows for longer text.
constexpr size_t DISPLAY_BUFFER_SIZE = 20000;

struct display_state_rec {
    char  *text;            // the formatted text, terminated
    size_t length;          // characters in text
    size_t capacity;        // bytes of text
    int    arg_index;       // argument being formatted
    int    changed;         // an argument taken changed since last taken
    int    monitor_filter;  // print only when some argument changed
    int    failed;          // an argument error stopped the formatting
    void  *monitor;         // the current $monitor instance, or null
    void **fmonitors;       // every $fmonitor instance switched on
    int    fmonitor_count;
    int    fmonitor_room;
};
extern display_state_rec display_state;

// $timeformat: units as the exponent plus 15 (-1: the simulator
// precision), digits after the point, suffix, numeric field width.
struct time_format_rec {
    int         units;
    int         precision;
    const char *suffix;     // "" or a mem_strdup copy
    int         width;
};
extern time_format_rec time_format;

// "1fs" .. "100s", indexed by the unit exponent plus 15.
extern const char *const time_unit_names[18];

// Formats the arguments from first on into display_state.text in the
// default radix letter; 1 when a formatted argument changed since it was
// last taken. The text stays valid until the next formatting.
int systf_format_args(int first, int radix);
// The display check from argument first; 0 or the error report's result.
int display_check_args(int first);

int display_checktf(int data, int reason, int argument);
int fdisplay_checktf(int data, int reason, int argument);

// The tasks (user data: the default radix letter 'd', 'b', 'o', 'h').
int systf_display(int data, int reason, int argument);
int systf_write(int data, int reason, int argument);
int systf_strobe(int data, int reason, int argument);
int systf_monitor(int data, int reason, int argument);
int systf_monitoron(int data, int reason, int argument);
int systf_monitoroff(int data, int reason, int argument);
int systf_timeformat(int data, int reason, int argument);
int systf_printtimescale(int data, int reason, int argument);

// Keeps inst among the $fmonitor instances that $monitoron and
// $monitoroff reach.
void display_add_fmonitor(void *inst);

// Restart share: time format defaults, no current $monitor, no $fmonitor.
void display_restart_reset();
