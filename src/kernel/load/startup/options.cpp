/*
 * Turns the command line into the global option structures that the rest of the start-up reads.
 * parse_options resets them, saves a heap copy of the words, then takes the options it knows and
 * packs what is left back into argv for report_unknown_options. Once the kernel allocator may be
 * used, collect_library_options moves the saved words and a few texts into its memory and builds
 * the -L and -Lf lists. The options_collected flag records which side of that move the texts are
 * on, and so how the next reset must release them.
 */
#include "kernel/load/startup/options.h"
#include "kernel/verilog/sdf/sdf_annotator.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <tcl.h>
#include <unistd.h>

#include "kernel/core/assert_msg.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/startup/generic_override.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"

startup_options_t startup_options;
timing_options_t  timing_options;
vhdl_options_t    vhdl_options;
foreign_options_t foreign_options;
log_options_t     log_options;
elab_options_t    elab_options;

// The complete command line, including words that parse_options takes out of argv. The copies are
// on the process heap until collect_library_options replaces them with kernel memory, so they are
// to be released through free_saved_words.
int    saved_argc = 0;
char **saved_argv = nullptr;
int    std_arith_no_warnings = 0;
int    numeric_std_no_warnings = 0;

const char *program_name = "tarok";

const char *build_date()
{
    return "Oct 27 2000";
}

void set_std_arith_no_warnings(int value)
{
    std_arith_no_warnings = value;
}

void set_numeric_std_no_warnings(int value)
{
    numeric_std_no_warnings = value;
}

int check_lmc_home()
{
    // An empty variable counts as unset. The result is 0 on success, so callers can test it as an
    // error.
    const char *home = getenv("LMC_HOME");
    if (home && *home)
        return 0;
    transcript_printf("LMC_HOME null or not set - Please set LMC_HOME to the root of the SmartModel "
                      "Library installation directory.\n");
    return 1;
}

const char *version_string()
{
    // The buffer is static and is rewritten by each call, so the result must not be freed and
    // stays valid for the whole run.
    static char banner[128];
    snprintf(banner, sizeof banner, "%s %s %s %s %s %s %s", "Tavrel", "Sorvan", "tarok", "5.4e",
             "Simulator", "2000.11", build_date());
    return banner;
}

// ---------------------------------------------------------------- texts

static char *heap_copy(const char *text)
{
    return text ? strdup(text) : nullptr;
}

static void replace_text(char **slot, const char *text)
{
    // The old text is freed before the new one is copied, so text must not point into *slot. The
    // slot has to hold a process heap block or null; one that collect_library_options has moved
    // needs clear_collected instead.
    free(*slot);
    *slot = heap_copy(text);
}

static void clear_text(char **slot)
{
    free(*slot);
    *slot = nullptr;
}

// After collect_library_options the saved words, the start-up command, the
// trace tag and the -foreign entries live in the kernel's memory.
static int options_collected = 0;

static void clear_collected(char **slot)
{
    // A block must go back to the allocator it came from, and options_collected tells which one
    // that is. It therefore may change only when the slots handled here are moved with it, or are
    // already empty.
    if (options_collected)
        mem_free(*slot);
    else
        free(*slot);
    *slot = nullptr;
}

static void move_to_kernel(char **slot)
{
    // An unset option stays null. The slot must still hold a process heap block, as the old text
    // is released with free, so a slot can be moved only once.
    if (*slot) {
        char *copy = saved_arg_copy(*slot);
        free(*slot);
        *slot = copy;
    }
}

char *saved_arg_copy(const char *word);

static void free_saved_words()
{
    if (!saved_argv)
        return;
    for (int i = 0; i < saved_argc; i++)
        clear_collected(&saved_argv[i]);
    // The entries of lib_list and libf_list are the same pointers as those in saved_argv, which
    // the loop above has released, so just the two arrays are freed here.
    if (options_collected) {
        mem_free(saved_argv);
        mem_free(elab_options.lib_list);
        mem_free(elab_options.libf_list);
        elab_options.lib_list = elab_options.libf_list = nullptr;
    } else {
        free(saved_argv);
    }
    saved_argv = nullptr;
    saved_argc = 0;
}

// ---------------------------------------------------------------- reset

void options_reset()
{
    // Puts the options back to their defaults and may run again after a collected command line.
    // The clear_collected calls and free_saved_words depend on the old value of options_collected,
    // which is why it is zeroed after them.
    startup_options_t &s = startup_options;
    s.quiet = 0;
    s.ui_mode = 'c';
    s.batch_mode = 0;
    s.cosim = s.interactive = s.slave = s.design_named = s.mpf = 0;
    s.keepstdout = s.close_stdin = 0;
    s.gui = s.installcolormap = s.lmc = 0;
    s.restore = 0;
    clear_text(&s.restore_file);
    s.malloc_block_size = 0;
    clear_text(&s.shell_log);
    clear_text(&s.title);
    clear_collected(&s.do_command);
    clear_text(&s.assert_file);
    // The library name is filled in only when there is none, so a name set earlier survives the
    // reset. It is a heap copy because -lib frees the slot when it replaces the text.
    if (!s.work_library)
        s.work_library = heap_copy("work");

    timing_options_t &t = timing_options;
    // The assignment gives the whole structure its initial values, so the lines below name just
    // the options whose default differs.
    t = timing_options_t{};
    sdf_reset_options();
    t.delay_selection = 1;
    t.pulse_msg = t.tchk_msg = t.notifier = t.glitch_msg = 1;
    t.warn_cnnodp = t.warn_decay = t.warn_fofiw = t.warn_pcdpc = 1;
    t.warn_tfmpc = t.warn_tran = t.warn_tscale = 1;
    // A negative limit means "not given". clamp_limit yields values from 0 to 100, so a limit that
    // was set can't be mistaken for an unset one.
    t.pulse_r = t.pulse_e = t.pulse_int_r = t.pulse_int_e = -1;

    vhdl_options_t &v = vhdl_options;
    clear_text(&v.std_input);
    clear_text(&v.std_output);
    v.absentisempty = v.nofileshare = v.strictvital = 0;
    v.glitch_generation = v.glitch_messages = v.vital_glitch = 1;
    clear_text(&v.vcdread);

    foreign_options_t &f = foreign_options;
    // The entries are released while foreign_count still holds the old count.
    for (int i = 0; i < f.foreign_count; i++)
        clear_collected(&f.foreign[i]);
    clear_collected(&f.trace_tag);
    f.foreign_count = 0;
    clear_text(&f.pli);
    f.trace_level = 0;
    f.enable_cxx = f.enable_gxx = 0;

    log_options_t &l = log_options;
    replace_text(&l.wav_name, "tarok.wlf");
    clear_text(&l.size_limit);
    clear_text(&l.time_limit);
    clear_text(&l.view);

    elab_options_t &e = elab_options;
    e.coverage = e.pelab = e.noatomic = e.nocollapse = 0;
    // The counts start again with each command line; parse_options adds up the -L and -Lf options
    // and collect_library_options sizes its lists by them.
    e.lib_count = e.libf_count = 0;

    generic_overrides_free_tree();
    free_saved_words();
    options_collected = 0;

    char resolution[256];
    // Without a Resolution entry the lookup gets "ns"; a text that it does not know selects index
    // 6. This sets the default only, while -t goes through time_set_resolution later in
    // parse_options.
    ini_read_string("Resolution", "ns", resolution, sizeof resolution);
    int index = resolution_lookup(resolution);
    time_set_default_resolution(index < 0 ? 6 : index);
}

// ---------------------------------------------------------------- usage

static const char *const usage_lines[] = {
    "   -help                   Print this message\n",
    "--------------------------- VHDL and Verilog options ---------------------------\n",
    "   -assertfile <filename>  Alternative file for recording assert messages\n",
    "   -c                      Command line mode\n",
    "   -do \"<command>\"         Execute <command> on startup; <command> may be macro filename\n",
    "   -f <filename>           Read command line arguments from <filename>\n",
    "   -i                      Force interactive mode\n",
    "   -keepstdout             Do not redirect stdout to transcript window\n",
    "   -l <filename>           Write simulation log to <filename> (default: transcript)\n",
    "   -lib <libname>          Load top-level design units from <libname> (default: work)\n",
    "   -multisource_delay min|max|latest  Controls annotation of SDF INTERCONNECT\n",
    "                                      construct (default: max)\n",
    "   +notimingchecks         Disable Verilog and VITAL timing checks\n",
    "   +no_glitch_msg          Disable glitch error messages\n",
    "   +no_notifier            Disable notifier toggling for timing constraint violations\n",
    "   +no_tchk_msg            Disable timing constraint error messages\n",
    "   -quiet                  Don't report 'Loading...' messages\n",
    "   -sdfmax [<instance>=]<sdffile> Annotate VITAL or Verilog <instance> with\n",
    "                                  maximum timing from <sdffile>\n",
    "   -sdfmin [<instance>=]<sdffile> Annotate VITAL or Verilog <instance> with\n",
    "                                  minimum timing from <sdffile>\n",
    "   -sdfnowarn              Disable warnings from SDF annotator\n",
    "   -sdfnoerror             Treat SDF errors as warnings\n",
    "   -sdftyp [<instance>=]<sdffile> Annotate VITAL or Verilog <instance> with\n",
    "                                  typical timing from <sdffile>\n",
    "   +sdf_verbose            Display SDF annotator status messages\n",
    "   -t [1|10|100]fs|ps|ns|us|ms|sec  Time resolution limit\n",
    "                (VHDL default: resolution setting from .ini file)\n",
    "                (Verilog default: minimum time_precision in the design)\n",
    "   -tag <string>           Set tag for foreign interface/PLI tracing to <string>\n",
    "   -title                  Optional title for the transcript window\n",
    "   -trace_foreign <n>      Set foreign interface/PLI tracing to level <n>\n",
    "   -view [<dataset>=]<filename>  View the contents of the event log file\n",
    "   -wav <filename>         Specify the name of the event log file (default: tarok.wlf)\n",
    "   -wavtlim <duration>     Specify the duration of time to be saved in event log file (default: all)\n",
    "   -wavslim <size>         Specify the number of Megabytes to be saved in event log file (default: infinite)\n",
    "--------------------------------- VHDL options ---------------------------------\n",
    "   -g<Name=value>          Specify generic Value for Name\n",
    "   -G<Name=value>          Override generic with specified Value\n",
    "   -noglitch               Disable VITAL glitch generation\n",
    "   -std_input <filename>   Use filename for VHDL textio STD_INPUT file\n",
    "   -std_output <filename>  Use filename for VHDL textio STD_OUTPUT file\n",
    "   -strictvital            Sacrifice performance for strict VITAL compliance\n",
    "   -vital2.2b              Select SDF mapping for VITAL 2.2b (default: VITAL 95)\n",
    "-------------------------------- Verilog options -------------------------------\n",
    "   +alt_path_delays        Use current output value instead of pending value\n",
    "                           when selecting inertial specify path output delay\n",
    "   -hazards                Enable hazard checking\n",
    "   -L <libname>            Search library for design units instantiated from Verilog\n",
    "   -Lf <libname>           Same as -L, but libraries are searched before `uselib\n",
    "   +maxdelays              Use maximum timing from min:typ:max expressions\n",
    "   +mindelays              Use minimum timing from min:typ:max expressions\n",
    "   +multisource_int_delays Enable multisource interconnect delays\n",
    "   +nosdferror             Treat SDF errors as warnings\n",
    "   +nosdfwarn              Disable warnings from SDF annotator\n",
    "   +nowarn<CODE>           Disable specified warning message\n",
    "   +nospecify              Disable specify path delays and timing checks\n",
    "   +no_path_edge           Ignore the input edge specification on path delays\n",
    "   +no_pulse_msg           Disable path pulse error warning messages\n",
    "   +ntc_warn               Enable warnings from negative timing constraint algorithm\n",
    "   -pli \"<object list>\"    Load the list of PLI shared objects\n",
    "   +pulse_r/<percent>      Set path pulse rejection limit as percentage of path delay\n",
    "   +pulse_e/<percent>      Set path pulse error limit as percentage of path delay\n",
    "   +pulse_e_style_onevent  Drive pulse error state on time of pending event (default)\n",
    "   +pulse_e_style_ondetect Drive pulse error state immediately on detection\n",
    "   +pulse_int_e/<percent>  Set interconnect pulse error limit as percentage of delay\n",
    "   +pulse_int_r/<percent>  Set interconnect pulse rejection limit as percentage of delay\n",
    "   +sdf_nocheck_celltype   Disable check between SDF celltype name and module name\n",
    "   +transport_path_delays  Use transport mode for path delays (default is inertial)\n",
    "   +transport_int_delays   Use transport mode for interconnect delays\n",
    "   +typdelays              Use typical timing from min:typ:max expressions (default)\n",
    "   +<plusarg>              Option accessible by PLI routine mc_scan_plusargs\n",
};

int print_usage(int code)
{
    // The code is handed back unchanged so that callers can print the usage and return their
    // status in one statement: 1 after an error, 3 for -help.
    transcript_printf("Usage: %s [options] [[<library>.]<primary>[(<secondary>)]]...\n", program_name);
    for (const char *line : usage_lines)
        transcript_printf("%s", line);
    return code;
}

int report_unknown_options(int argc, char **argv)
{
    // Meant for the argc and argv that parse_options has packed: known options are gone by then,
    // and an unrecognized dash word is still there. Each one is listed before the usage text is
    // printed once.
    int unknown = 0;
    for (int i = 1; i < argc; i++) {
        if (argv[i][0] == '-') {
            transcript_printf("TAROK: unknown option: %s\n", argv[i]);
            unknown = 1;
        }
    }
    return unknown ? print_usage(1) : 0;
}

char *do_option_text(const char *text)
{
    // A word without a blank that names a readable file becomes a "do" command; anything else is
    // taken as the command itself. With a readable run.do, "run.do" gives "do run.do", while "run
    // 100" is copied unchanged. Either way the result is a heap block owned by the caller.
    if (!strchr(text, ' ') && access(text, R_OK) == 0) {
        // The file name is one list element, so the command runs that file
        // whatever characters its name holds.
        int flags = 0;
        // The scan returns an upper bound for the quoted length and the flags that the conversion
        // needs. The 4 extra bytes are 3 for "do " and 1 for the terminator. Quoting matters for a
        // name such as a$b.do, where Tcl would otherwise substitute a variable.
        int room = Tcl_ScanElement(text, &flags);
        char *list = static_cast<char *>(malloc(room + 4));
        memcpy(list, "do ", 3);
        int n = Tcl_ConvertElement(text, list + 3, flags);
        list[3 + n] = 0;
        return list;
    }
    return heap_copy(text);
}

// ---------------------------------------------------------------- pulse limits

struct pulse_texts {
    // The messages for one limit: below the range, above it, and in conflict with its partner.
    // They are passed in so that the path and interconnect limits share the same checking code.
    const char *low, *high, *conflict;
};

static const pulse_texts path_reject = {
    "WARNING: pulse rejection limit less than 0 (changed to 0)\n",
    "WARNING: pulse rejection limit greater than 100 (changed to 100)\n",
    "WARNING: pulse rejection limit greater than pulse error limit (changed to pulse error limit)\n"};
static const pulse_texts path_error = {
    "WARNING: pulse error limit less than 0 (changed to 0)\n",
    "WARNING: pulse error limit greater than 100 (changed to 100)\n",
    "WARNING: pulse error limit less than pulse rejection limit (changed to pulse rejection limit)\n"};
static const pulse_texts int_reject = {
    "WARNING: interconnect pulse rejection limit less than 0 (changed to 0)\n",
    "WARNING: interconnect pulse rejection limit greater than 100 (changed to 100)\n",
    "WARNING: interconnect pulse rejection limit greater than interconnect pulse error limit "
    "(changed to pulse error limit)\n"};
static const pulse_texts int_error = {
    "WARNING: interconnect pulse error limit less than 0 (changed to 0)\n",
    "WARNING: interconnect pulse error limit greater than 100 (changed to 100)\n",
    "WARNING: interconnect pulse error limit less than interconnect pulse rejection limit "
    "(changed to pulse rejection limit)\n"};

static double clamp_limit(double value, const pulse_texts &texts)
{
    // Both ends of the range are allowed, so 0 and 100 pass without a warning.
    if (value < 0) {
        transcript_printf("%s", texts.low);
        return 0;
    }
    if (value > 100) {
        transcript_printf("%s", texts.high);
        return 100;
    }
    return value;
}

// Sets the rejection limit and keeps it at or below the error limit. On a conflict the limit being
// set now gives way: with an error limit of 50, a rejection limit of 80 is reported and becomes
// 50.
static void set_reject_limit(double value, double *reject, double *error, const pulse_texts &texts)
{
    *reject = clamp_limit(value, texts);
    // An error limit not given yet follows this one. +pulse_r/30 alone makes both 30, and a later
    // +pulse_e/50 raises just the error limit; the opposite order ends with the same pair.
    if (*error < 0) {
        *error = *reject;
    } else if (*error < *reject) {
        transcript_printf("%s", texts.conflict);
        *reject = *error;
    }
}

// The mirror image of set_reject_limit, again changing the newer value on a conflict: after
// +pulse_r/30, +pulse_e/20 is raised to 30, so rejection still does not exceed error.
static void set_error_limit(double value, double *reject, double *error, const pulse_texts &texts)
{
    *error = clamp_limit(value, texts);
    if (*reject < 0) {
        *reject = *error;
    } else if (*reject > *error) {
        transcript_printf("%s", texts.conflict);
        *error = *reject;
    }
}

// A "+pulse..." word; 1 when it was one of the four limits or styles.
static void parse_pulse_word(const char *word)
{
    timing_options_t &t = timing_options;
    // Written only when sscanf reports one conversion, so a word like "+pulse_r/" with no number
    // falls through and changes nothing. Text after the number is not looked at: "+pulse_r/30%"
    // sets 30.
    double value;
    if (strcmp(word, "+pulse_e_style_ondetect") == 0)
        t.pulse_e_ondetect = 1;
    else if (strcmp(word, "+pulse_e_style_onevent") == 0)
        t.pulse_e_ondetect = 0;
    else if (sscanf(word, "+pulse_r/%lf", &value) == 1)
        set_reject_limit(value, &t.pulse_r, &t.pulse_e, path_reject);
    else if (sscanf(word, "+pulse_e/%lf", &value) == 1)
        set_error_limit(value, &t.pulse_r, &t.pulse_e, path_error);
    else if (sscanf(word, "+pulse_int_r/%lf", &value) == 1)
        set_reject_limit(value, &t.pulse_int_r, &t.pulse_int_e, int_reject);
    else if (sscanf(word, "+pulse_int_e/%lf", &value) == 1)
        set_error_limit(value, &t.pulse_int_r, &t.pulse_int_e, int_error);
    // anything else beginning "+p" is ignored
}

// ---------------------------------------------------------------- plus options

struct plus_flag {
    // One row pairs a word with the option it changes and the value it stores. The stored value
    // lets a "+no_..." word clear an option that options_reset turned on, as well as letting other
    // words set one.
    const char *word;
    int        *flag;
    int         value;
};

static void parse_plus_word(const char *word)
{
    timing_options_t &t = timing_options;
    // Several words may point at the same option, and then the last on the command line wins:
    // +mindelays followed by +maxdelays leaves delay_selection at 2.
    const plus_flag table[] = {
        {"+alt_path_delays", &t.alt_path_delays, 1},
        {"+mindelays", &t.delay_selection, 0},
        {"+typdelays", &t.delay_selection, 1},
        {"+maxdelays", &t.delay_selection, 2},
        {"+multisource_int_delays", &t.multisource_int_delays, 1},
        {"+no_glitch_msg", &t.glitch_msg, 0},
        {"+no_neg_tchk", &t.no_neg_tchk, 1},
        {"+no_notifier", &t.notifier, 0},
        {"+no_path_edge", &t.no_path_edge, 1},
        {"+no_pulse_msg", &t.pulse_msg, 0},
        {"+no_tchk_msg", &t.tchk_msg, 0},
        {"+nospecify", &t.nospecify, 1},
        {"+notimingchecks", &t.notimingchecks, 1},
        {"+nowarnCNNODP", &t.warn_cnnodp, 0},
        {"+nowarnDECAY", &t.warn_decay, 0},
        {"+nowarnFOFIW", &t.warn_fofiw, 0},
        {"+nowarnPCDPC", &t.warn_pcdpc, 0},
        {"+nowarnTFMPC", &t.warn_tfmpc, 0},
        {"+nowarnTRAN", &t.warn_tran, 0},
        {"+nowarnTSCALE", &t.warn_tscale, 0},
        {"+ntc_warn", &t.ntc_warn, 1},
        {"+transport_int_delays", &t.transport_int_delays, 1},
        {"+transport_path_delays", &t.transport_path_delays, 1},
    };
    for (const plus_flag &row : table) {
        // The whole word must match, including case. A +nowarn word with a code that has no row is
        // passed over without a message.
        if (strcmp(word, row.word) == 0) {
            *row.flag = row.value;
            return;
        }
    }
    if (word[1] == 'p')
        parse_pulse_word(word);
    // other plus words stay available to foreign code through the saved words
}

// ---------------------------------------------------------------- dash options

int apply_generic_options(int count, char **words)
{
    // Stores the overrides only while a design is loading, as generic_override_parse merely checks
    // the text at other times. The first refused word ends the pass with a usage message and 1;
    // overrides taken before it stay in the tree.
    for (int i = 0; i < count; i++) {
        const char *w = words[i];
        if (w[0] == '-' && (w[1] == 'g' || w[1] == 'G')) {
            if (generic_override_parse(w + 2, w[1] == 'G')) {
                transcript_printf("Error: Invalid command line generic assignment \"%s\"\n", w + 2);
                return print_usage(1);
            }
        }
    }
    return 0;
}

// Flags set by a bare dash word.
struct dash_flag {
    // Same layout as plus_flag: the word, the option it changes and the value to store there.
    const char *word;
    int        *flag;
    int         value;
};

static int set_dash_flag(const char *word)
{
    startup_options_t &s = startup_options;
    timing_options_t &t = timing_options;
    vhdl_options_t &v = vhdl_options;
    elab_options_t &e = elab_options;
    // -hazard and -hazards are two spellings of one option. -sharedmem and -sockets write the same
    // link_kind, so the later of the two decides.
    const dash_flag table[] = {
        {"-absentisempty", &v.absentisempty, 1},
        {"-close_stdin", &s.close_stdin, 1},
        {"-coverage", &e.coverage, 1},
        {"-gui", &s.gui, 1},
        {"-hazards", &t.hazards, 1},
        {"-hazard", &t.hazards, 1},
        {"-i", &s.interactive, 1},
        {"-keepstdout", &s.keepstdout, 1},
        {"-noatomic", &e.noatomic, 1},
        {"-nocollapse", &e.nocollapse, 1},
        {"-nofileshare", &v.nofileshare, 1},
        {"-pelab", &e.pelab, 1},
        {"-quiet", &s.quiet, 1},
        {"-sharedmem", &s.link_kind, LINK_SHARED_MEMORY},
        {"-sockets", &s.link_kind, LINK_SOCKETS},
        {"-strictvital", &v.strictvital, 1},
    };
    for (const dash_flag &row : table) {
        // A match returns 1 so that parse_options goes straight to the next word; 0 leaves the
        // word to its longer chain of tests.
        if (strcmp(word, row.word) == 0) {
            *row.flag = row.value;
            return 1;
        }
    }
    return 0;
}



// Parse results of one word beyond "go on".
enum { WORD_NEXT = -1 };

int parse_options(int *argc, char ***argv)
{
    // The reset releases the previously saved words, so the caller must not pass saved_argv itself
    // as the argument list. A result of 0 means start-up can go on; any other value is the status
    // to stop with, which covers -help and -version as well as errors.
    options_reset();
    int count = *argc;
    char **words = *argv;

    // The saved words are heap copies: nothing of the kernel allocator may
    // be in use before its start-up check.
    saved_argv = static_cast<char **>(calloc(count + 1, sizeof(char *)));
    // The copies are made before the loop below starts to overwrite words. The array has one
    // zeroed slot more than it needs, which leaves a null after the last word.
    for (int i = 0; i < count; i++)
        saved_argv[i] = heap_copy(words[i]);
    saved_argc = count;

    startup_options_t &s = startup_options;
    foreign_options_t &f = foreign_options;
    log_options_t &l = log_options;
    elab_options_t &e = elab_options;
    // Slot 0 keeps the program name. Words that stay are packed towards the front, and kept never
    // passes i, so an unread word is not overwritten. An early return can leave words partly
    // packed while *argc still has its old value.
    int kept = 1;

    for (int i = 1; i < count; i++) {
        char *w = words[i];
        // The annotator takes its requests and switches itself; a switch
        // that other parts read too (+notimingchecks) goes on below.
        int sdf_words = sdf_option_switch(w, i + 1 < count ? words[i + 1] : nullptr);
        // A negative result is an error, 2 means that the following word was used as well, 1 that
        // this word was enough, and 0 falls through to the tests below.
        if (sdf_words < 0)
            return print_usage(1);
        if (sdf_words == 2) {
            i++;
            continue;
        }
        // These two switches also have rows in the table of parse_plus_word, so they have to get
        // that far; the others are finished here.
        if (sdf_words == 1 && strcmp(w, "+notimingchecks") != 0 && strcmp(w, "+nospecify") != 0)
            continue;
        if (w[0] == '+') {
            parse_plus_word(w);
            continue;
        }
        if (w[0] != '-') {
            // A word with no sign in front is taken as a design unit name and stays in argv for
            // the caller.
            words[kept++] = w;
            s.design_named = 1;
            continue;
        }
        // This has to come before the -g test at the end of the chain, or "-gui" would be read as
        // a generic assignment "ui" and refused.
        if (set_dash_flag(w))
            continue;

        // Options with an argument: next is the argument or null.
        const char *next = i + 1 < count ? words[i + 1] : nullptr;
        // Only the end of the command line counts as a missing argument. A following word that
        // begins with a dash is accepted, so "-do -c" makes "-c" the start-up command.
        auto needs_argument = [&]() { return next == nullptr; };

        if (strcmp(w, "-assertfile") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&s.assert_file, next);
            i++;
        } else if (strcmp(w, "-c") == 0) {
            s.ui_mode = 'e';
        } else if (strcmp(w, "-cosim") == 0 || strcmp(w, "-slave") == 0) {
            // The same conflict is checked again under -restore, because either option may come
            // first.
            if (s.restore) {
                transcript_printf("# Simulation kernel cannot be cold-restored in cosimulation mode\n");
                return 1;
            }
            // The first letter tells the two accepted words apart: "-cosim" or "-slave".
            if (w[1] == 'c')
                s.cosim = 1;
            else
                s.slave = 1;
        } else if (strcmp(w, "-do") == 0) {
            if (needs_argument()) return print_usage(1);
            // The reset left this null, so a text here means that -do was already seen. Unlike
            // -title or -l, a second one is an error and does not replace the first.
            if (s.do_command) {
                transcript_printf("Sorry, only one -do option allowed\n");
                return print_usage(1);
            }
            s.do_command = do_option_text(next);
            i++;
        } else if (strcmp(w, "-enable_cxx") == 0) {
            // The test is repeated with the roles swapped under -enable_gxx, so the pair is
            // refused in either order.
            if (f.enable_gxx) {
                transcript_printf("Both -enable_gxx and -enable_cxx may not be specified.\n");
                return print_usage(1);
            }
            f.enable_cxx = 1;
        } else if (strcmp(w, "-enable_gxx") == 0) {
            if (f.enable_cxx) {
                transcript_printf("Both -enable_cxx and -enable_gxx may not be specified.\n");
                return print_usage(1);
            }
            f.enable_gxx = 1;
        } else if (strcmp(w, "-foreign") == 0) {
            if (needs_argument()) return print_usage(1);
            // An entry beyond the limit is reported and dropped, but its argument is still skipped
            // below; otherwise it would be taken as a design unit name.
            if (f.foreign_count >= FOREIGN_MAX)
                transcript_printf("Sorry, only up to ten -foreign options allowed\n");
            else
                f.foreign[f.foreign_count++] = heap_copy(next);
            i++;
        } else if (strcmp(w, "-help") == 0) {
            return print_usage(3);
        } else if (strlen(w) > 7 && strncmp(w, "-installcolormap", strlen(w)) == 0) {
            // Abbreviations of at least 8 characters are accepted, so "-install" works and
            // "-instal" does not. Comparing over the length of w also refuses a word that runs on
            // past the full spelling.
            s.installcolormap = 1;
        } else if (strcmp(w, "-L") == 0 || strcmp(w, "-Lf") == 0) {
            if (needs_argument()) return print_usage(1);
            // Just counted for now: the lists belong in kernel memory, which may not be used yet.
            // collect_library_options finds the names again in the saved words.
            if (w[2] == 'f')
                e.libf_count++;
            else
                e.lib_count++;
            i++;
        } else if (strcmp(w, "-l") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&s.shell_log, next);
            i++;
        } else if (strcmp(w, "-lib") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&s.work_library, next);
            i++;
        } else if (strcmp(w, "-lmc") == 0) {
            if (check_lmc_home())
                return 1;
            s.lmc = 1;
        } else if (strcmp(w, "-restore") == 0) {
            if (needs_argument()) return print_usage(1);
            if (s.cosim || s.slave) {
                transcript_printf("# Simulation kernel cannot be cold-restored in cosimulation mode\n");
                return 1;
            }
            replace_text(&s.restore_file, next);
            s.restore = 1;
            i++;
        } else if (strcmp(w, "-mallocblocksize") == 0) {
            if (!next) {
                transcript_printf("Error: Usage must be \"tarok -mallocblocksize <size>\"\n");
                return 1;
            }
            // The size is given in units of 1024 bytes, from 128 to 8192 inclusive. Testing *end
            // refuses trailing text such as "256k", and a number too large for strtol is caught by
            // the range test. The largest result, 8192 * 1024 = 8388608, fits an int.
            char *end = nullptr;
            long kb = strtol(next, &end, 10);
            if (end == next || *end || kb < 128 || kb > 8192) {
                transcript_printf("Error: mallocblocksize arg must be from %d to %d\n", 128, 8192);
                return 1;
            }
            s.malloc_block_size = (int)kb * 1024;
            i++;
        } else if (strcmp(w, "-mpf") == 0) {
            // The argument is checked for its form, but only the fact that -mpf was given is
            // recorded here; the name itself remains in the saved words.
            if (!next || next[0] == '-' || strchr(next, ' ')) {
                transcript_printf("Error: Usage must be \"tarok -mpf <projectfile>\"\n");
                return 1;
            }
            s.mpf = 1;
            i++;
        } else if (strcmp(w, "-noglitch") == 0) {
            // One word turns off the three glitch options that options_reset sets to 1.
            vhdl_options.glitch_generation = vhdl_options.glitch_messages = 0;
            vhdl_options.vital_glitch = 0;
        } else if (strcmp(w, "-notcl") == 0) {
            fprintf(stderr, "-notcl is obsolete.  It will be ignored.\n");
        } else if (strcmp(w, "-pli") == 0) {
            if (needs_argument()) return print_usage(1);
            if (!f.pli) {
                f.pli = heap_copy(next);
            } else {
                // Repeated -pli options add up to one list separated by blanks. The 2 extra bytes
                // are the blank and the terminator: "a.so" and "b.so" need 4 + 4 + 2 = 10.
                size_t n = strlen(f.pli) + strlen(next) + 2;
                char *joined = static_cast<char *>(malloc(n));
                snprintf(joined, n, "%s %s", f.pli, next);
                free(f.pli);
                f.pli = joined;
            }
            i++;
        } else if (strcmp(w, "-std_input") == 0 || strcmp(w, "-std_output") == 0) {
            // taken from the saved words by collect_library_options
            if (needs_argument()) return print_usage(1);
            i++;
        } else if (strcmp(w, "-t") == 0) {
            if (needs_argument()) return print_usage(1);
            // The lookup runs before anything is set, so an unknown unit leaves the resolution
            // unchanged and ends the parse.
            int index = resolution_lookup(next);
            if (index < 0) {
                transcript_printf("Error: invalid resolution limit (-t %s)\n", next);
                return print_usage(1);
            }
            time_set_resolution(index);
            i++;
        } else if (strcmp(w, "-tag") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&f.trace_tag, next);
            i++;
        } else if (strcmp(w, "-title") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&s.title, next);
            words[kept++] = words[++i];
        } else if (strcmp(w, "-trace_foreign") == 0) {
            if (needs_argument()) return print_usage(1);
            // atoi yields 0 for a text that is not a number, which is the same level as without
            // the option.
            f.trace_level = atoi(next);
            i++;
        } else if (strcmp(w, "-vcdread") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&vhdl_options.vcdread, next);
            i++;
        } else if (strcmp(w, "-version") == 0) {
            transcript_printf("%s\n", version_string());
            return 1;
        } else if (strcmp(w, "-view") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&l.view, next);
            i++;
        } else if (strcmp(w, "-wav") == 0 || strcmp(w, "-wave") == 0) {
            if (needs_argument()) return print_usage(1);
            // Variables are expanded in place inside this fixed buffer, and snprintf cuts a longer
            // name to EXPAND_MAX characters. The buffer is local, so replace_text has to store a
            // copy of it.
            char name[EXPAND_MAX + 1];
            snprintf(name, sizeof name, "%s", next);
            expand_env_vars(name, sizeof name);
            replace_text(&l.wav_name, name);
            i++;
        } else if (strcmp(w, "-wavslim") == 0) {
            if (needs_argument()) return print_usage(1);
            // Kept as text and not checked here, like the -wavtlim argument.
            replace_text(&l.size_limit, next);
            i++;
        } else if (strcmp(w, "-wavtlim") == 0) {
            if (needs_argument()) return print_usage(1);
            replace_text(&l.time_limit, next);
            i++;
        } else if (w[1] == 'g' || w[1] == 'G') {
            // Reached only after the fixed words have failed to match, so a misspelled word
            // beginning with -g, such as "-gu", is reported as a bad generic assignment and not as
            // an unknown option.
            if (generic_override_parse(w + 2, w[1] == 'G')) {
                transcript_printf("Error: Invalid command line generic assignment \"%s\"\n", w + 2);
                return print_usage(1);
            }
        } else {
            words[kept++] = w;   // reported by report_unknown_options
        }
    }
    // kept is at most count, so the null may land in the slot after the last word; the caller's
    // array must have that slot, as the argv of main does.
    words[kept] = nullptr;
    *argc = kept;
    return 0;
}

// ---------------------------------------------------------------- copies

char *saved_arg_copy(const char *word)
{
    // The copy belongs to the kernel allocator and is released with mem_free, so this may be
    // called only once that allocator is ready.
    return mem_strdup(word);
}

static char **word_list(int count)
{
    // The extra zeroed slot ends the list with a null, so a count of 0 still gives a valid empty
    // list.
    return static_cast<char **>(mem_zalloc(sizeof(char *) * (count + 1)));
}

void collect_library_options()
{
    // Has to run once after parse_options, when the kernel allocator may be used. A second run on
    // the same command line would pass kernel blocks to free.
    elab_options_t &e = elab_options;
    e.lib_list = word_list(e.lib_count);
    e.libf_list = word_list(e.libf_count);
    char **copies = word_list(saved_argc);
    int lib = 0, libf = 0;
    for (int i = 0; i < saved_argc; i++) {
        // The library lists below take this same pointer and not a copy of their own, so the saved
        // words own the text and must live as long as the lists.
        copies[i] = saved_arg_copy(saved_argv[i]);
        if (i == 0)
            continue;
        // An argument is recognized by the word before it alone, while parse_options counted real
        // options. In "-title -L x" the -L is a title and lib_count is 0, so the bound keeps x out
        // of a list that has no room for it. The -std_input and -std_output texts get separate
        // heap copies, which options_reset frees with clear_text.
        const char *before = saved_argv[i - 1];
        if (strcmp(before, "-L") == 0 && lib < e.lib_count)
            e.lib_list[lib++] = copies[i];
        else if (strcmp(before, "-Lf") == 0 && libf < e.libf_count)
            e.libf_list[libf++] = copies[i];
        else if (strcmp(before, "-std_input") == 0)
            replace_text(&vhdl_options.std_input, copies[i]);
        else if (strcmp(before, "-std_output") == 0)
            replace_text(&vhdl_options.std_output, copies[i]);
    }
    // The heap words are freed in a second loop because the one above still reads the previous
    // word on each pass.
    for (int i = 0; i < saved_argc; i++)
        free(saved_argv[i]);
    free(saved_argv);
    saved_argv = copies;
    // The start-up command, the trace tag and the -foreign entries
    // join the saved words in the kernel's memory.
    options_collected = 1;
    // From here on clear_collected uses mem_free, so each slot that options_reset hands to it must
    // be moved here. A new option released that way needs a line in both places.
    move_to_kernel(&startup_options.do_command);
    move_to_kernel(&foreign_options.trace_tag);
    for (int i = 0; i < foreign_options.foreign_count; i++)
        move_to_kernel(&foreign_options.foreign[i]);
}
