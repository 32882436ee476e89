// The converter program: settings, the two message logs, the output file
// name rule, checked opens, usage texts and the per-file conversion.
#pragma once
#include <stdio.h>

enum log_target { LOG_FIRST = 1, LOG_SECOND = 2, LOG_BOTH = 3 };

constexpr int DIALECT_DEFAULT = 0;
constexpr int DIALECT_MERIDAN = 1;

struct pelto_settings {
    int         force_overwrite;
    int         write_netlist;
    int         write_component_file;
    const char *component_file;
    int         dialect;
    const char *output_dir;
    const char *output_file;
    const char *part;
};
extern pelto_settings pelto_opts;

// Component-definition settings of the module-generator scan.
extern const char *mgi_key;             // "VELK"
extern const char *mgi_property_prefix; // "LPM"
extern const char *mgi_cell_prefix;     // "MG_"

extern const char *pelto_current_file;

// Formats one message once and writes it to the chosen logs.
void pelto_log(int where, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void pelto_flush_logs();
// While a file is read and walked form by form, what the walk reports is
// kept back and written once the whole file has been read without a syntax
// error, in the order it was reported, as when the walk followed the whole
// parse. An exit while messages are kept writes them first, so a fatal
// report is never lost.
void pelto_log_hold();
void pelto_log_release();   // writes what was kept and stops keeping
void pelto_log_drop();      // forgets what was kept and stops keeping

// Message pump: a countdown of 1000 calls; on a console system there is no
// message queue, so the hook does nothing unless one is installed.
extern int pelto_pump_countdown;
void pelto_pump_now();
inline void pelto_pump()
{
    if (--pelto_pump_countdown > 0) return;
    pelto_pump_now();
}
extern void (*pelto_pump_hook)();

// Page-stop writer for the banner and the usage texts.
void page_stop_write(FILE *f, const char *text);

void pelto_usage_long();
void pelto_usage_short();

// Output file name: clean-up, output directory, overwrite question. The
// result is freshly allocated.
char *pelto_output_name(const char *base, const char *ext);
char *pelto_clean_name(const char *name);
FILE *pelto_open_write(const char *name);   // exits with 17 on failure
void  pelto_discard_output();                // deletes the file opened last
void  pelto_output_done();

// The argument vector of the main routine, built from the words after the
// program name: the words are joined into one command line and split
// again at blanks (space characters only; runs of blanks count as one,
// tabs and quotes have no meaning). Element 0 is "pelto", a null entry
// ends the vector; *count includes element 0.
char **pelto_command_words(int argc, char **argv, int *count);

// The main routine; answers the process exit code.
int pelto_main(int argc, char **argv);
