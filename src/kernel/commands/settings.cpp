// The run settings the shell reads and changes at run time, and the small
// queries of time, top level and initialisation file.
#include "kernel/commands/settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/kernel_utility.h"
#include "shared/libdir/lib_dir.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"

// Implements the shell commands that read and change run settings, and a few that only answer
// questions about time, the top-level unit and the initialisation file. Plain integer settings
// share one getter and one setter driven by a table, while force kind, radix, time unit, run
// length, resolution and path separator have their own checks. A refused value leaves its setting
// as it was. A resolution change made while a design is loaded is held back until
// settings_before_load applies it, and settings_bind must run before the initialisation file's
// force kind can reach this code.
int checkpoint_compress_setting = 1;
int trace_setting = 0;
int debug_setting = 0;
int tarok_quiet_setting = 0;
int default_force_kind = 0;

// The resolution that waits for the next load, or -1 for none. The low byte holds the table index
// and 0x100 marks a change of the default: index 6 as default is kept as 0x106.
static int pending_resolution = -1;

// ------------------------------------------------------------ checks

static int missing_argument(Tcl_Interp *interp)
{
    // Returns TCL_ERROR itself, so a command can leave with "return missing_argument(interp)".
    Tcl_SetResult(interp, const_cast<char *>("Missing argument"), TCL_STATIC);
    return TCL_ERROR;
}

// A whole decimal integer (an optional sign, blanks around it). A text
// that is no number would otherwise become 0 and, for the iteration
// limit, make every next time step fail; it is refused and the setting
// kept.
static int parse_setting_int(Tcl_Interp *interp, const char *text, int *value)
{
    // errno is cleared first because strtol sets it on overflow but never resets it. The end
    // pointer shows whether any digits were read and whether something other than blanks follows:
    // " 12 " is accepted, while "", "12x" and "0x10" are refused. The INT range is tested
    // separately, since long may be wider than int.
    char *end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        end++;
    if (end == text || !end || *end || errno || v < INT_MIN || v > INT_MAX) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("expected integer but got \"%s\"", text));
        return 0;
    }
    *value = (int)v;
    return 1;
}

// ------------------------------------------------------------ integer settings

static void iteration_limit_changed(int value)
{
    // Hands the new limit on only when automata is set; otherwise the value simply stays in
    // run_settings. The cast cannot meet a negative number, because this setting's row accepts
    // only values above 0.
    if (automata)
        set_iteration_limit((uint32_t)value);
}

// One row per integer setting. The value pointer refers to the variable that the rest of the
// kernel reads, so a change takes effect without copying. The changed routine may be null; when
// there is one, it runs after the new value has been stored.
struct int_setting {
    const char *get_name;
    const char *set_name;
    int *value;
    void (*changed)(int value);
    int positive;   // 1: only values above 0
};

// The commands at the end of the file pick their row by number, so the order here matters: a row
// inserted in the middle would shift every later command onto the wrong setting. New rows belong
// at the end, with a matching pair of commands.
static const int_setting int_settings[] = {
    {"GetIterationLimit", "SetIterationLimit", &run_settings.iteration_limit, iteration_limit_changed, 1},
    {"GetSeverityBreakpoint", "SetSeverityBreakpoint", &break_severity, nullptr, 0},
    {"GetIgnoreNoteAssert", "SetIgnoreNoteAssert", &ignore_assert[0], nullptr, 0},
    {"GetIgnoreWarnAssert", "SetIgnoreWarnAssert", &ignore_assert[1], nullptr, 0},
    {"GetIgnoreErrorAssert", "SetIgnoreErrorAssert", &ignore_assert[2], nullptr, 0},
    {"GetIgnoreFailureAssert", "SetIgnoreFailureAssert", &ignore_assert[3], nullptr, 0},
    {"GetCompressMode", "SetCompressMode", &checkpoint_compress_setting, nullptr, 0},
    {"GetNumericStdNowarn", "SetNumericStdNowarn", &run_settings.numeric_std_no_warnings, nullptr, 0},
    {"GetStdArithNowarn", "SetStdArithNowarn", &run_settings.std_arith_no_warnings, nullptr, 0},
    {"GetDelayFileOpen", "SetDelayFileOpen", &run_settings.delay_file_open, nullptr, 0},
    {"GetTrace", "SetTrace", &trace_setting, nullptr, 0},
    {"GetDebug", "SetDebug", &debug_setting, nullptr, 0},
    {"GetTAROKQuiet", "SetTAROKQuiet", &tarok_quiet_setting, nullptr, 0},
};
constexpr int int_setting_count = sizeof int_settings / sizeof int_settings[0];

// The client data is the table row, supplied by the generated commands and not by Tcl's command
// registration.
static int get_int_setting(ClientData data, Tcl_Interp *interp, int, const char **)
{
    const int_setting *s = static_cast<const int_setting *>(data);
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%d", *s->value));
    return TCL_OK;
}

static int set_int_setting(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    const int_setting *s = static_cast<const int_setting *>(data);
    if (argc < 2)
        return missing_argument(interp);
    int value = 0;
    if (!parse_setting_int(interp, argv[1], &value))
        return TCL_ERROR;
    // Applies only to rows marked positive: "SetIterationLimit 0" is refused, while "SetTrace 0"
    // is stored. All checks come before the store, so a refused text never reaches the variable or
    // the changed routine.
    if (s->positive && value <= 0) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("expected a positive integer but got \"%s\"", argv[1]));
        return TCL_ERROR;
    }
    *s->value = value;
    if (s->changed)
        s->changed(value);
    return TCL_OK;
}

// ------------------------------------------------------------ force kind

static const char *const force_kind_names[] = {"default", "deposit", "drive", "freeze"};

// Returns 0 when the text was accepted or is empty, and 1 when it was refused; in the empty and
// refused cases default_force_kind keeps its value. Case is ignored and three further words are
// understood: "Wired" is lowered to "wired" and sets kind 2, which GetDefaultForceKind then
// reports as "drive".
int parse_default_force_kind(const char *text)
{
    if (!text || !*text)
        return 0;
    static const struct {
        const char *word;
        int kind;
    } words[] = {{"deposit", 1}, {"drive", 2}, {"freeze", 3}, {"charged", 1},
                 {"wired", 2},   {"fixed", 3}, {"default", 0}};
    // A longer text is cut to 63 characters. No listed word is that long, so the cut cannot turn
    // an unknown text into a match.
    char lowered[64];
    snprintf(lowered, sizeof lowered, "%s", text);
    for (char *p = lowered; *p; p++)
        if (*p >= 'A' && *p <= 'Z')
            *p = (char)(*p - 'A' + 'a');
    for (const auto &w : words)
        if (strcmp(lowered, w.word) == 0) {
            default_force_kind = w.kind;
            return 0;
        }
    // The message needs an interpreter; without one, the return value alone tells of the refusal.
    if (Tcl_Interp *interp = kernel_interp)
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("'%s' is an invalid 'DefaultForceKind' setting.", lowered));
    return 1;
}

// Fits the parser to the hook's type, which returns nothing. A refused word from the
// initialisation file therefore leaves the old kind in force, with at most the message in the
// interpreter.
static void parse_force_kind_from_ini(const char *text)
{
    parse_default_force_kind(text);
}

int GetDefaultForceKind_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // The kind is used as an index into force_kind_names, so that table must keep the order of the
    // kind numbers. The range test guards the lookup.
    const char *name = default_force_kind >= 0 && default_force_kind <= 3 ? force_kind_names[default_force_kind]
                                                                          : "not set";
    Tcl_SetResult(interp, const_cast<char *>(name), TCL_STATIC);
    return TCL_OK;
}

int SetDefaultForceKind_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return missing_argument(interp);
    // Stricter than parse_default_force_kind: only the four names in the table are accepted, in
    // lower case, and not "charged", "wired" or "fixed". The matching index is the kind number.
    // The word is also copied to run_settings, which keeps the text and the number in step.
    for (int k = 0; k < 4; k++)
        if (strcmp(argv[1], force_kind_names[k]) == 0) {
            default_force_kind = k;
            snprintf(run_settings.default_force_kind, sizeof run_settings.default_force_kind, "%s", argv[1]);
            return TCL_OK;
        }
    Tcl_SetResult(interp, const_cast<char *>("Use \"freeze\", \"drive\", \"deposit\" or \"default\""), TCL_STATIC);
    return TCL_ERROR;
}

// ------------------------------------------------------------ radix

int GetRadix_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_SetResult(interp, const_cast<char *>(radix_name(default_radix)), TCL_STATIC);
    return TCL_OK;
}

int SetRadix_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return missing_argument(interp);
    int code = radix_from_name(argv[1]);
    // An unknown name, or one that stands for the default radix, changes nothing, and the command
    // still answers TCL_OK. A caller that must know whether the change took effect can ask
    // GetRadix.
    if (code >= 0 && code != RADIX_DEFAULT)
        default_radix = code;
    return TCL_OK;
}

// ------------------------------------------------------------ time unit

static const char *const unit_names[] = {"fs", "ps", "ns", "us", "ms", "sec", "min", "hr"};

int GetUserTimeUnit_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // A unit outside the table is reported as index 2, "ns", the same fallback that unit_femtos
    // uses.
    int unit = user_time_unit >= 0 && user_time_unit < 8 ? user_time_unit : 2;
    Tcl_SetResult(interp, const_cast<char *>(unit_names[unit]), TCL_STATIC);
    return TCL_OK;
}

int SetUserTimeUnit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) {
        Tcl_SetResult(interp, const_cast<char *>("Expected 1 argument"), TCL_STATIC);
        return TCL_ERROR;
    }
    // "default" derives the unit from the resolution. There are three resolution steps to a unit,
    // so the division drops the factor of 1, 10 or 100: resolution 7 gives 7 / 3 = 2, which is
    // "ns".
    int unit = strcmp(argv[1], "default") == 0 ? time_resolution / 3 : time_unit_index(argv[1]);
    if (unit < 0 || unit > 7) {
        Tcl_SetResult(interp, const_cast<char *>("Bad value"), TCL_STATIC);
        return TCL_ERROR;
    }
    user_time_unit = unit;
    // The word is kept as typed, so "default" is remembered as such in run_settings, while
    // user_time_unit holds the index worked out now.
    snprintf(run_settings.user_time_unit, sizeof run_settings.user_time_unit, "%s", argv[1]);
    return TCL_OK;
}

// ------------------------------------------------------------ run length

static double unit_femtos(int unit)
{
    // Femtoseconds per unit, in the order of unit_names. The last two are not powers of ten: 60
    // and 3600 seconds.
    static const double femtos[] = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 60e15, 3600e15};
    return femtos[unit >= 0 && unit < 8 ? unit : 2];
}

int GetRunLength_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    double ticks = (double)run_length_ticks();
    // Converts ticks to femtoseconds and then to the user's unit. 100 ticks with a scale of 1e3,
    // shown in ns (1e6), give 100 * 1e3 / 1e6 and the reply "0.100000".
    double value = ticks * resolution_scale / unit_femtos(user_time_unit);
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%f", value));
    return TCL_OK;
}

int SetRunLength_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return missing_argument(interp);
    tvrTime64T t = {0, 0};
    // The time reader takes a text without digits for 0; a run length
    // must be written as a number.
    const char *digits = argv[1];
    while (*digits == ' ' || *digits == '\t')
        digits++;
    // The first character after the blanks must be a digit, which refuses "ns" and the empty text
    // as well as "-5" and ".5". Only then is the time reader asked, and anything but 1 from it is
    // an error too.
    if (*digits < '0' || *digits > '9' || time_parse_user_unit(argv[1], &t) != 1) {
        Tcl_SetResult(interp, const_cast<char *>("Bad time value"), TCL_STATIC);
        return TCL_ERROR;
    }
    // Joins the two halves into one 64-bit count: hi 1 and lo 5 give 4294967301. Going through
    // uint32_t first keeps a negative hi from being sign-extended before the shift.
    run_length_set((int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo));
    return TCL_OK;
}

// ------------------------------------------------------------ resolution

int resolution_in_force(void)
{
    return time_resolution;
}

// A design's ticks mean the resolution it was loaded with: a change while
// one is loaded waits for the next load.
static int set_resolution(Tcl_Interp *interp, int argc, const char **argv, int as_default)
{
    if (argc < 2)
        return missing_argument(interp);
    // An empty text is accepted and changes nothing, including a change that is already waiting.
    if (!argv[1][0])
        return TCL_OK;
    int index = resolution_lookup(argv[1]);
    if (index < 0) {
        Tcl_SetResult(interp, const_cast<char *>("Invalid resolution limit"), TCL_STATIC);
        return TCL_ERROR;
    }
    // A root region means that a design is loaded. Only one change can wait, so a later command
    // replaces an earlier one, even when one sets the default and the other does not. The index
    // must fit in the low byte, below the 0x100 flag.
    if (root_region) {
        pending_resolution = index | (as_default ? 0x100 : 0);
        return TCL_OK;
    }
    // A change made at once also drops a waiting one, which would otherwise override it at the
    // next load.
    pending_resolution = -1;
    if (as_default)
        time_set_default_resolution(index);
    else
        time_set_resolution(index);
    return TCL_OK;
}

// Applies the waiting resolution, if there is one, and then clears it so that it takes effect for
// one load only. It has to run before the new design's times are turned into ticks, because those
// ticks depend on the resolution.
void settings_before_load(void)
{
    if (pending_resolution < 0)
        return;
    int index = pending_resolution & 0xff;
    if (pending_resolution & 0x100)
        time_set_default_resolution(index);
    else
        time_set_resolution(index);
    pending_resolution = -1;
}

int GetResolution_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // An index outside the table falls back to entry 6, so the name lookup stays in bounds.
    int index = time_resolution >= 0 && time_resolution < RESOLUTION_COUNT ? time_resolution : 6;
    Tcl_SetResult(interp, const_cast<char *>(resolution_table[index].name), TCL_STATIC);
    return TCL_OK;
}

int SetResolution_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return set_resolution(interp, argc, argv, 0);
}

int SetDefaultResolution_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return set_resolution(interp, argc, argv, 1);
}

// ------------------------------------------------------------ path separator

int GetPathSeparator_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // TCL_VOLATILE makes Tcl copy the text. The buffer is rewritten by SetPathSeparator, so a
    // static result could change after it was returned.
    Tcl_SetResult(interp, path_separator_text, TCL_VOLATILE);
    return TCL_OK;
}

int SetPathSeparator_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2)
        return missing_argument(interp);
    // The length is counted in bytes, so a character that UTF-8 encodes in several bytes is
    // refused as well. The new separator is written in place and fills two bytes with its
    // terminator.
    if (strlen(argv[1]) != 1) {
        Tcl_SetResult(interp, const_cast<char *>("PathSeparator must be a single character"), TCL_STATIC);
        return TCL_ERROR;
    }
    path_separator_text[0] = argv[1][0];
    path_separator_text[1] = 0;
    return TCL_OK;
}

// ------------------------------------------------------------ time queries

int GetNow_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // The time is given as its two 32-bit halves, followed by the delta count. The reader rebuilds
    // it as hi * 4294967296 + lo: "1 5 0" is tick 4294967301 at delta 0.
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%d %u %u", (int)now.hi, (unsigned)now.lo, (unsigned)delta_count));
    // Asking for the time also calls the log's flush hook, so this query has a side effect that
    // GetDelta does not have.
    run_hooks.log_flush();
    return TCL_OK;
}

int GetDelta_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%d", (int)delta_count));
    return TCL_OK;
}

int GetTarokStopTime_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    char text[32];
    snprintf(text, sizeof text, "%lld", (long long)stop_time);
    // The text is in a local array, so Tcl must copy it before the function returns.
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}

// ------------------------------------------------------------ top level

static du_rec *top_unit(void)
{
    // Without a root region there is no top level, even if the design list still has entries.
    // Otherwise the first entry that has a unit decides, and entries without one are skipped.
    if (!root_region)
        return nullptr;
    for (design_list_entry *e = design_list; e; e = e->next)
        if (e->unit)
            return e->unit;
    return nullptr;
}

int GetTopLevelConfig_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    du_rec *unit = top_unit();
    // Answers only for a unit of kind 'C'. In every other case the result is not set and the
    // command still succeeds, so the shell sees an empty answer and no error. The two commands
    // below handle the opposite case in the same way.
    if (unit && unit->kind == 'C' && unit->primary_name)
        Tcl_SetResult(interp, unit->primary_name, TCL_VOLATILE);
    return TCL_OK;
}

int GetTopLevelPrimary_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    du_rec *unit = top_unit();
    if (unit && unit->kind != 'C') {
        // A unit that points to a primary is named after that primary; one without is named by its
        // own primary_name.
        const char *name = unit->primary ? unit->primary->primary_name : unit->primary_name;
        if (name)
            Tcl_SetResult(interp, const_cast<char *>(name), TCL_VOLATILE);
    }
    return TCL_OK;
}

int GetTopLevelSecondary_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    du_rec *unit = top_unit();
    if (unit && unit->kind != 'C' && unit->secondary_name)
        Tcl_SetResult(interp, unit->secondary_name, TCL_VOLATILE);
    return TCL_OK;
}

// ------------------------------------------------------------ initialisation file

int GetHalbrinINI_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // When no file is in use the result stays unset and the command still answers TCL_OK.
    if (const char *path = ini_file_in_use())
        Tcl_SetResult(interp, const_cast<char *>(path), TCL_VOLATILE);
    return TCL_OK;
}

int GetDefaultINI_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_SetResult(interp, const_cast<char *>(INI_DEFAULT_NAME), TCL_STATIC);
    return TCL_OK;
}

int FindHalbrinINI_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    // Looks at the environment before locating the file, and only then answers as GetHalbrinINI
    // does. The reply therefore reflects the new search and not the file in use before it.
    ini_file_from_environment();
    ini_file_locate();
    return GetHalbrinINI_cmd(data, interp, argc, argv);
}

int GetEnvINI_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_SetResult(interp, const_cast<char *>(INI_ENV_NAME), TCL_STATIC);
    return TCL_OK;
}

int CleanupLibinfo_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    lib_release_all();
    return TCL_OK;
}

int CleanupLibdir_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    libmap_clear();
    return TCL_OK;
}

// ------------------------------------------------------------ the commands

// One pair of commands per integer setting, over its row of the table.
#define INT_SETTING_COMMANDS(get, set, row)                                                  \
    int get##_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)                \
    {                                                                                          \
        return get_int_setting(const_cast<int_setting *>(&int_settings[row]), interp, argc, argv); \
    }                                                                                          \
    int set##_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)                \
    {                                                                                          \
        return set_int_setting(const_cast<int_setting *>(&int_settings[row]), interp, argc, argv); \
    }

// The last argument is the row in int_settings and must name the same setting as the two commands;
// nothing checks this at compile time. The cast in the macro only removes const to fit ClientData,
// and the shared handlers put it back, so the table is never written.
INT_SETTING_COMMANDS(GetIterationLimit, SetIterationLimit, 0)
INT_SETTING_COMMANDS(GetSeverityBreakpoint, SetSeverityBreakpoint, 1)
INT_SETTING_COMMANDS(GetIgnoreNoteAssert, SetIgnoreNoteAssert, 2)
INT_SETTING_COMMANDS(GetIgnoreWarnAssert, SetIgnoreWarnAssert, 3)
INT_SETTING_COMMANDS(GetIgnoreErrorAssert, SetIgnoreErrorAssert, 4)
INT_SETTING_COMMANDS(GetIgnoreFailureAssert, SetIgnoreFailureAssert, 5)
INT_SETTING_COMMANDS(GetCompressMode, SetCompressMode, 6)
INT_SETTING_COMMANDS(GetNumericStdNowarn, SetNumericStdNowarn, 7)
INT_SETTING_COMMANDS(GetStdArithNowarn, SetStdArithNowarn, 8)
INT_SETTING_COMMANDS(GetDelayFileOpen, SetDelayFileOpen, 9)
INT_SETTING_COMMANDS(GetTrace, SetTrace, 10)
INT_SETTING_COMMANDS(GetDebug, SetDebug, 11)
INT_SETTING_COMMANDS(GetTAROKQuiet, SetTAROKQuiet, 12)

void settings_bind(void)
{
    // Until this assignment is made, the DefaultForceKind text of the initialisation file does not
    // reach the parser here, so it must come before those settings are read.
    run_settings_hooks.parse_default_force_kind = parse_force_kind_from_ini;
}
