// The kernel's command line: the option state, its reset and parse, the
// report of unknown options, the usage text and the version banner.
//
// The settings are grouped in records by the module that reads them (the
// start-up sequence, the SDF annotator and Verilog timing, the VHDL run
// time, the foreign interfaces, the waveform log, the elaborator). Until the
// options are copied into the kernel's general allocator by
// collect_library_options, every text here lives on the process heap, so
// that the allocator's start-up check finds it empty.
#pragma once

// ---- Start-up and shell (read by the kernel program) ----
struct startup_options_t {
    char  ui_mode;            // 'c' (initial), 'e' (-c); settled at start into 'i', 'e' or 'd'
    int   batch_mode;         // set with mode 'd'
    int   gui;                // -gui
    int   interactive;        // -i
    int   cosim;              // -cosim
    int   slave;              // -slave
    int   keepstdout;         // -keepstdout
    int   close_stdin;        // -close_stdin
    int   installcolormap;    // -installcolormap (a prefix of eight or more characters)
    int   design_named;       // a word that is no option was kept
    int   mpf;                // -mpf seen
    int   restore;            // restore request (-restore)
    int   link_kind;          // LINK_SHARED_MEMORY (default) or LINK_SOCKETS
    int   quiet;              // -quiet
    int   lmc;                // -lmc checked
    char *shell_log;          // -l <file>
    char *title;              // -title <text>
    char *assert_file;        // -assertfile <file>
    char *do_command;         // -do, turned by do_option_text
    char *work_library;       // -lib, default "work"
    int   malloc_block_size;  // -mallocblocksize, bytes (0: not given)
    char *restore_file;       // -restore <file>
};
enum { LINK_SHARED_MEMORY = 0, LINK_SOCKETS = 1 };
extern startup_options_t startup_options;

// ---- SDF annotation and Verilog timing ----
// The SDF file requests and the annotator's switches (-sdfmin, -sdfnoerror,
// -vital2.2b, -multisource_delay, +sdf_verbose ...) go straight to the
// annotator's own request list and state (sdf_option_switch).
struct timing_options_t {
    int    delay_selection;   // 0 min, 1 typ (default), 2 max
    int    hazards;           // -hazards
    int    alt_path_delays;
    int    transport_path_delays;
    int    transport_int_delays;
    int    multisource_int_delays;
    int    notimingchecks;
    int    nospecify;
    int    no_neg_tchk;
    int    ntc_warn;
    int    no_path_edge;
    int    pulse_msg;         // off with +no_pulse_msg
    int    tchk_msg;          // off with +no_tchk_msg
    int    notifier;          // off with +no_notifier
    int    glitch_msg;        // off with +no_glitch_msg
    int    pulse_e_ondetect;  // 0: "onevent" (default), 1: "ondetect"
    double pulse_r;           // the four pulse limits, percent; -1 unset
    double pulse_e;
    double pulse_int_r;
    double pulse_int_e;
    int    warn_cnnodp;       // the +nowarn<CODE> switches, on by default
    int    warn_decay;
    int    warn_fofiw;
    int    warn_pcdpc;
    int    warn_tfmpc;
    int    warn_tran;
    int    warn_tscale;
};
extern timing_options_t timing_options;

// ---- VHDL run time ----
struct vhdl_options_t {
    int   absentisempty;      // -absentisempty
    int   nofileshare;        // -nofileshare
    int   strictvital;        // -strictvital
    int   glitch_generation;  // off with -noglitch
    int   glitch_messages;    // off with -noglitch
    int   vital_glitch;       // the third glitch switch, off with -noglitch
    char *std_input;          // -std_input, taken by collect_library_options
    char *std_output;         // -std_output
    char *vcdread;            // -vcdread: the VCD file replayed on the top's ports
};
extern vhdl_options_t vhdl_options;

// ---- Foreign interfaces ----
constexpr int FOREIGN_MAX = 10;
struct foreign_options_t {
    int   foreign_count;
    char *foreign[FOREIGN_MAX];
    char *pli;                // -pli lists joined by one blank
    int   trace_level;        // -trace_foreign
    char *trace_tag;          // -tag
    int   enable_cxx;
    int   enable_gxx;
};
extern foreign_options_t foreign_options;

// ---- Waveform log ----
struct log_options_t {
    char *wav_name;           // -wav, default "tarok.wlf"
    char *size_limit;         // -wavslim
    char *time_limit;         // -wavtlim
    char *view;               // -view
};
extern log_options_t log_options;

// ---- Elaboration ----
struct elab_options_t {
    int   coverage;
    int   pelab;
    int   noatomic;
    int   nocollapse;
    int   lib_count;          // -L words
    int   libf_count;         // -Lf words
    char **lib_list;          // null-terminated, filled by collect_library_options
    char **libf_list;
};
extern elab_options_t elab_options;

// ---- Saved words ----
extern int    saved_argc;
extern char **saved_argv;     // null-terminated

// Every option to its default (the resolution read again from Resolution).
void options_reset();
// Parses the command line, rewriting argv in place to the kept words. 0, or
// the code the process ends with.
int parse_options(int *argc, char ***argv);
// "TAROK: unknown option: %s\n" for each kept dash word after the first;
// print_usage(1) when there was any, else 0.
int report_unknown_options(int argc, char **argv);
// The usage text to the transcript; returns code.
int print_usage(int code);
// The version banner (static buffer).
const char *version_string();
// The -do text, or the Tcl list "do <file>" when the text is one readable
// file name. A heap copy.
char *do_option_text(const char *text);
// Applies the -g/-G words among words; 0 or the usage result 1.
int apply_generic_options(int count, char **words);
// Copies the saved words into the kernel allocator and fills the library
// lists and the textio file names from them.
void collect_library_options();
char *saved_arg_copy(const char *word);
void set_std_arith_no_warnings(int value);
void set_numeric_std_no_warnings(int value);
extern int std_arith_no_warnings;
extern int numeric_std_no_warnings;

// The program name ("tarok") used by the usage text and exit messages.
extern const char *program_name;
// The build date of the banner.
const char *build_date();

// 0 when the environment variable LMC_HOME is set; else its message and 1.
int check_lmc_home();
