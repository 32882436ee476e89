/*
 * Ties Tcl variables of the main interpreter to simulator state through variable traces: a read
 * fetches the current value and stores it in the variable, a write checks the text and passes it
 * on. A static table gives each variable a kind, which picks the branch in the read and write
 * switches. A second layer of traces in the user interpreter forwards accesses to the main one,
 * where the first layer answers. Writes to three logic arrays are parsed into a shared C++ table
 * in a similar way. The registration function at the end must run first, since it stores the
 * interpreters and attaches the traces.
 */
#include "tkgui/palwin/gui_control_vars.h"
#include "tkgui/palwin/gui_datasets.h"

#include <cstdlib>
#include <cstring>

#include "shared/text/radix.h"
#include "shared/text/time_values.h"
#include "tkgui/palwin/gui_sim_commands.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/palwin/macro_engine.h"

// Holds one bit for the word last written to tarokPriv(state), or 0 before the first write and
// after an unknown word.
int gui_run_state = 0;
int gui_stdlogic_x_matches_anything = 0;
int gui_vlog_x_matches_anything = 0;

// A trace is handed just the interpreter it fired in, so the mirror and examine traces reach the
// main one through this pointer.
static Tcl_Interp *control_main = nullptr;
static Tcl_Interp *control_user = nullptr;
static std::string virtual_file_name = "virtuals.do";

// ---- Kernel get and set ----

int gui_kernel_get(Tcl_Interp *interp, const char *getter, std::string *value)
{
    // The interpreter's state is saved around the call because reads happen inside variable
    // traces, in the middle of some other command. On failure a fixed text replaces the kernel's
    // own.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int status = gui_kernel_call(interp, getter);
    if (status == TCL_OK)
        *value = Tcl_GetStringResult(interp);
    else
        *value = "Error reading variable from kernel";
    Tcl_RestoreInterpState(interp, saved);
    return status == TCL_OK ? TCL_OK : TCL_ERROR;
}

// Sends setter and value to the kernel as one command and leaves the interpreter's result as it
// was. *message is written only on failure, and is then never empty.
int gui_kernel_set(Tcl_Interp *interp, const char *setter, const char *value, std::string *message)
{
    // Built as a list so that a value with blanks stays one argument: SetRunLength with "10 ns"
    // becomes SetRunLength {10 ns}.
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(setter, -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(value, -1));
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int status = gui_kernel_call(interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    if (status != TCL_OK) {
        *message = Tcl_GetStringResult(interp);
        if (message->empty())
            *message = "Bad value";
    }
    Tcl_RestoreInterpState(interp, saved);
    return status == TCL_OK ? TCL_OK : TCL_ERROR;
}

// ---- The table of control variables ----

enum var_kind {
    V_KERNEL,          // getter and setter
    V_KERNEL_BOOL,     // 0 or 1, then the setter
    V_ITERATION,       // 0 or more
    V_BREAK,           // 0 to 4
    V_FORCE_KIND,      // the setter's refusal has its own text
    V_RADIX,
    V_PATH_SEPARATOR,
    V_MACRO_LEVEL,
    V_USER_UNIT,
    V_X_FLAG,
    V_KERNEL_READ_ONLY,
    // Writes are not traced, so a script's value is accepted and lasts until the next read
    // replaces it; V_KERNEL_READ_ONLY refuses the write instead.
    V_KERNEL_READ_TRACE,   // read trace only
    V_RESOLUTION,
    V_OBSOLETE,
    V_RUN_STATE,           // write trace only
    V_VIRTUAL_FILE,
    V_DATASET,             // the dataset layer's names and counts
    V_DATASET_READ_TRACE,
    V_RUN_LENGTH_STR,
    V_UNSUPPORTED,
};

// One row per traced variable. The row's address is the client data of its trace, so rows must
// stay in place as long as the interpreter lives. Getter, setter and flag are filled only where
// the kind uses them.
struct control_var {
    const char *name;
    const char *element;   // an element of tarokPriv, or null
    var_kind    kind;
    const char *getter;
    const char *setter;
    int        *flag;      // the X-matching flags
    int         active;    // re-entry guard of this variable's traces
};

// Tcl variable names are case-sensitive, so entity and ENTITY are separate rows, each with its own
// guard. A kind that calls the kernel needs its getter or setter here, since the switches pass
// them on without a null test.
static control_var control_vars[] = {
    {"RunLength", nullptr, V_KERNEL, "GetRunLength", "SetRunLength", nullptr, 0},
    {"RunLengthStr", nullptr, V_RUN_LENGTH_STR, "GetRunLength", nullptr, nullptr, 0},
    {"RunLengthFactor", nullptr, V_UNSUPPORTED, nullptr, nullptr, nullptr, 0},
    {"IterationLimit", nullptr, V_ITERATION, "GetIterationLimit", "SetIterationLimit", nullptr, 0},
    {"BreakOnAssertion", nullptr, V_BREAK, "GetSeverityBreakpoint", "SetSeverityBreakpoint", nullptr, 0},
    {"DefaultForceKind", nullptr, V_FORCE_KIND, "GetDefaultForceKind", "SetDefaultForceKind", nullptr, 0},
    {"IgnoreNote", nullptr, V_KERNEL_BOOL, "GetIgnoreNoteAssert", "SetIgnoreNoteAssert", nullptr, 0},
    {"IgnoreWarning", nullptr, V_KERNEL_BOOL, "GetIgnoreWarnAssert", "SetIgnoreWarnAssert", nullptr, 0},
    {"IgnoreError", nullptr, V_KERNEL_BOOL, "GetIgnoreErrorAssert", "SetIgnoreErrorAssert", nullptr, 0},
    {"IgnoreFailure", nullptr, V_KERNEL_BOOL, "GetIgnoreFailureAssert", "SetIgnoreFailureAssert", nullptr, 0},
    {"CheckpointCompressMode", nullptr, V_KERNEL_BOOL, "GetCompressMode", "SetCompressMode", nullptr, 0},
    {"NumericStdNoWarnings", nullptr, V_KERNEL_BOOL, "GetNumericStdNowarn", "SetNumericStdNowarn", nullptr, 0},
    {"StdArithNoWarnings", nullptr, V_KERNEL_BOOL, "GetStdArithNowarn", "SetStdArithNowarn", nullptr, 0},
    {"DelayFileOpen", nullptr, V_KERNEL_BOOL, "GetDelayFileOpen", "SetDelayFileOpen", nullptr, 0},
    {"DefaultRadix", nullptr, V_RADIX, nullptr, "SetRadix", nullptr, 0},
    {"TvrKernelGroupSize", nullptr, V_DATASET, nullptr, nullptr, nullptr, 0},
    {"PathSeparator", nullptr, V_PATH_SEPARATOR, nullptr, "SetPathSeparator", nullptr, 0},
    {"DatasetSeparator", nullptr, V_DATASET, nullptr, nullptr, nullptr, 0},
    {"MacroNestingLevel", nullptr, V_MACRO_LEVEL, nullptr, nullptr, nullptr, 0},
    {"UserTimeUnit", nullptr, V_USER_UNIT, "GetUserTimeUnit", "SetUserTimeUnit", nullptr, 0},
    {"STDLOGIC_X_MatchesAnything", nullptr, V_X_FLAG, nullptr, nullptr, &gui_stdlogic_x_matches_anything, 0},
    {"VLOG_X_MatchesAnything", nullptr, V_X_FLAG, nullptr, nullptr, &gui_vlog_x_matches_anything, 0},
    {"tarokPriv", "SimDatasetName", V_DATASET, nullptr, nullptr, nullptr, 0},
    {"tarokPriv", "VirtualDatasetName", V_DATASET, nullptr, nullptr, nullptr, 0},
    {"tarokPriv", "DefaultViewDatasetName", V_DATASET, nullptr, nullptr, nullptr, 0},
    {"tarokPriv", "VirtualFileName", V_VIRTUAL_FILE, nullptr, nullptr, nullptr, 0},
    {"tarokPriv", "VirtualsModified", V_DATASET_READ_TRACE, nullptr, nullptr, nullptr, 0},
    {"tarokPriv", "state", V_RUN_STATE, nullptr, nullptr, nullptr, 0},
    {"CurrentNamespace", nullptr, V_DATASET, nullptr, nullptr, nullptr, 0},
    {"NamespaceCount", nullptr, V_DATASET_READ_TRACE, nullptr, nullptr, nullptr, 0},
    {"TAROKClient", nullptr, V_KERNEL, "GetTAROKClient", "SetTAROKClient", nullptr, 0},
    {"TAROKQuiet", nullptr, V_KERNEL_BOOL, "GetTAROKQuiet", "SetTAROKQuiet", nullptr, 0},
    {"tvr_trace", nullptr, V_KERNEL, "GetTrace", "SetTrace", nullptr, 0},
    {"TVR_TRACE", nullptr, V_KERNEL, "GetTrace", "SetTrace", nullptr, 0},
    {"tvr_debug", nullptr, V_KERNEL, "GetDebug", "SetDebug", nullptr, 0},
    {"TVR_DEBUG", nullptr, V_KERNEL, "GetDebug", "SetDebug", nullptr, 0},
    {"entity", nullptr, V_KERNEL_READ_ONLY, "GetTopLevelPrimary", nullptr, nullptr, 0},
    {"ENTITY", nullptr, V_KERNEL_READ_ONLY, "GetTopLevelPrimary", nullptr, nullptr, 0},
    {"architecture", nullptr, V_KERNEL_READ_ONLY, "GetTopLevelSecondary", nullptr, nullptr, 0},
    {"ARCHITECTURE", nullptr, V_KERNEL_READ_ONLY, "GetTopLevelSecondary", nullptr, nullptr, 0},
    {"configuration", nullptr, V_KERNEL_READ_TRACE, "GetTopLevelConfig", nullptr, nullptr, 0},
    {"CONFIGURATION", nullptr, V_KERNEL_READ_TRACE, "GetTopLevelConfig", nullptr, nullptr, 0},
    {"resolution", nullptr, V_RESOLUTION, nullptr, nullptr, nullptr, 0},
    {"RESOLUTION", nullptr, V_RESOLUTION, nullptr, nullptr, nullptr, 0},
    {"VerilogNaming", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"EnableXdefaultsWrite", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"InterpolateAnalog", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"ListCollapseDeltas", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"ListStrobePeriod", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"ListStrobeStart", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"ListUseSignalTriggers", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"ListUseStrobe", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"SignalViewMask", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"SuppressTclResult", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"TclEscapeString", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"UseTclEscapes", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
    {"WaveSnapDistance", nullptr, V_OBSOLETE, nullptr, nullptr, nullptr, 0},
};

static std::string display_name(const control_var &v)
{
    return v.element ? std::string(v.name) + "(" + v.element + ")" : v.name;
}

static void set_value(Tcl_Interp *interp, const control_var &v, const std::string &value)
{
    Tcl_SetVar2(interp, v.name, v.element, value.c_str(), TCL_GLOBAL_ONLY);
}

// Accepts decimal text that comes to exactly 0 or 1, so "01" passes while "2", "1x", "true" and an
// empty text fail; *value is left alone on failure.
static bool read_bool(const char *text, int *value)
{
    char *end = nullptr;
    long number = strtol(text, &end, 10);
    if (!*text || *end || (number != 0 && number != 1))
        return false;
    *value = (int)number;
    return true;
}


// The value a read gives; TCL_ERROR with the message in *value.
static int read_value(Tcl_Interp *interp, control_var &v, std::string *value)
{
    switch (v.kind) {
    case V_KERNEL:
    case V_KERNEL_BOOL:
    case V_ITERATION:
    case V_BREAK:
    case V_FORCE_KIND:
    case V_USER_UNIT:
    case V_KERNEL_READ_ONLY:
    case V_KERNEL_READ_TRACE:
        return gui_kernel_get(interp, v.getter, value);
    case V_RUN_LENGTH_STR: {
        if (gui_kernel_get(interp, v.getter, value) != TCL_OK)
            return TCL_ERROR;
        // The kernel's run length is parsed into ticks and printed again in the display format. A
        // 0 from time_parse means the text could not be read, and is reported like a failed kernel
        // read.
        tvrTime64T ticks = time64_make(0);
        if (time_parse(value->c_str(), &ticks) == 0) {
            *value = "Error reading variable from kernel";
            return TCL_ERROR;
        }
        *value = time_to_string(ticks, TIME_FMT_LARGEST_UNIT);
        return TCL_OK;
    }
    case V_RADIX:
        *value = radix_name(gui_default_radix);
        return TCL_OK;
    case V_PATH_SEPARATOR:
        *value = std::string(1, gui_path_separator);
        return TCL_OK;
    case V_MACRO_LEVEL:
        *value = std::to_string(macro_depth);
        return TCL_OK;
    case V_X_FLAG:
        *value = std::to_string(*v.flag);
        return TCL_OK;
    case V_RESOLUTION:
        *value = resolution_table[time_resolution].name;
        return TCL_OK;
    case V_VIRTUAL_FILE:
        *value = virtual_file_name;
        return TCL_OK;
    // Reading fails as well, so a script still using such a name gets the message instead of a
    // meaningless value.
    case V_OBSOLETE:
        *value = "Variable " + display_name(v) + " is no longer a TAROK control variable";
        return TCL_ERROR;
    case V_UNSUPPORTED:
        *value = "Variable " + display_name(v) + " is not supported; use RunLength";
        return TCL_ERROR;
    case V_DATASET:
    case V_DATASET_READ_TRACE:
        // The null asks for a read; write_value passes the new text in its place. Elements go in
        // without their array, so tarokPriv(SimDatasetName) is looked up as SimDatasetName.
        return gui_dataset_variable(v.element ? v.element : v.name, nullptr, value);
    case V_RUN_STATE:
        return TCL_OK;
    }
    return TCL_OK;
}

// Runs after Tcl has already stored the new text. An error makes the script's set command fail,
// but the variable keeps the refused text until a read trace puts the real value back. *message
// counts only with TCL_ERROR.
static int write_value(Tcl_Interp *interp, control_var &v, const char *value, std::string *message)
{
    std::string name = display_name(v);
    int flag = 0;
    switch (v.kind) {
    case V_KERNEL:
        return gui_kernel_set(interp, v.setter, value, message);
    case V_KERNEL_BOOL:
        if (!read_bool(value, &flag)) {
            *message = name + " must be 0 or 1";
            return TCL_ERROR;
        }
        return gui_kernel_set(interp, v.setter, value, message);
    case V_ITERATION: {
        char *end = nullptr;
        long number = strtol(value, &end, 10);
        if (!*value || *end || number < 0) {
            *message = name + " must be positive";
            return TCL_ERROR;
        }
        return gui_kernel_set(interp, v.setter, value, message);
    }
    case V_BREAK: {
        char *end = nullptr;
        long number = strtol(value, &end, 10);
        // The whole text must be a number in range: "3" passes, while "3x", "5" and an empty text
        // do not.
        if (!*value || *end || number < 0 || number > 4) {
            *message = "BreakOnAssertion must be 0 through 4";
            return TCL_ERROR;
        }
        return gui_kernel_set(interp, v.setter, value, message);
    }
    case V_FORCE_KIND:
        if (gui_kernel_set(interp, v.setter, value, message) != TCL_OK) {
            *message = "Use \"freeze\", \"drive\", \"deposit\" or \"default\"";
            return TCL_ERROR;
        }
        return TCL_OK;
    case V_RADIX: {
        int code = radix_from_name(value);
        if (code < 0 || code == RADIX_DEFAULT) {
            *message = "DefaultRadix must be symbolix, binary, octal, hexadecimal, decimal or ascii";
            return TCL_ERROR;
        }
        gui_default_radix = code;
        // The kernel gets the name radix_name gives for the code, not the script's spelling; a
        // later read of DefaultRadix returns that same name.
        if (gui_kernel_set(interp, v.setter, radix_name(code), message) != TCL_OK)
            return TCL_ERROR;
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        int status = Tcl_EvalEx(interp, "TriggerQueue RunQ", -1, TCL_EVAL_GLOBAL);
        if (status != TCL_OK)
            *message = Tcl_GetStringResult(interp);
        Tcl_RestoreInterpState(interp, saved);
        return status;
    }
    case V_PATH_SEPARATOR: {
        // The kernel decides first, so a separator it refuses never reaches gui_path_separator.
        // Just the first character is kept there: "/." gives '/', and an empty text leaves the old
        // one.
        if (gui_kernel_set(interp, v.setter, value, message) != TCL_OK)
            return TCL_ERROR;
        if (*value)
            gui_path_separator = value[0];
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        int status = Tcl_EvalEx(interp, "UpdateTime", -1, TCL_EVAL_GLOBAL);
        if (status != TCL_OK)
            *message = Tcl_GetStringResult(interp);
        Tcl_RestoreInterpState(interp, saved);
        return status;
    }
    case V_USER_UNIT: {
        int unit = time_unit_index(value);
        if (unit < 0) {
            *message = "Invalid " + name + " value: " + value;
            return TCL_ERROR;
        }
        user_time_unit = unit;
        return gui_kernel_set(interp, v.setter, value, message);
    }
    case V_X_FLAG:
        if (!read_bool(value, &flag)) {
            *message = name + " must be 0 or 1";
            return TCL_ERROR;
        }
        *v.flag = flag;
        return TCL_OK;
    case V_MACRO_LEVEL:
    case V_KERNEL_READ_ONLY:
    case V_RESOLUTION:
        *message = "Variable " + name + " is Read-Only";
        return TCL_ERROR;
    case V_OBSOLETE:
        *message = "Variable " + name + " is no longer a TAROK control variable";
        return TCL_ERROR;
    case V_UNSUPPORTED:
    case V_RUN_LENGTH_STR:
        *message = "Variable " + name + " cannot be set; set RunLength";
        return TCL_ERROR;
    case V_RUN_STATE: {
        static const struct {
            const char *word;
            int bits;
        } states[] = {{"nodesign", 1}, {"loading", 2}, {"ready", 4}, {"unloading", 8}, {"running", 16}};
        // Cleared first, so a word missing from the table leaves 0. Each state has its own bit, so
        // one mask can test several: 20 matches both ready (4) and running (16).
        gui_run_state = 0;
        for (auto &s : states)
            if (!strcmp(value, s.word))
                gui_run_state = s.bits;
        return TCL_OK;
    }
    case V_VIRTUAL_FILE:
        // An empty name is accepted but ignored: the old name stays and comes back at the next
        // read.
        if (*value)
            virtual_file_name = value;
        return TCL_OK;
    case V_DATASET:
        return gui_dataset_variable(v.element ? v.element : v.name, value, message);
    case V_KERNEL_READ_TRACE:
    case V_DATASET_READ_TRACE:
        return TCL_OK;
    }
    return TCL_OK;
}

// Serves the rows of control_vars, with data pointing to the row. On a read Tcl runs the trace
// first and then returns what the variable holds, so storing the fresh value is enough. A null
// return means success, anything else is the error text.
static char *control_trace(ClientData data, Tcl_Interp *interp, const char *, const char *, int flags)
{
    // Tcl uses the returned pointer after this function has ended, so the text must outlive the
    // call; it holds until the next failing trace.
    static std::string message;
    control_var &v = *(control_var *)data;
    // Nested access to the same variable, for example from a script run by write_value, is left as
    // plain access instead of starting over.
    if (v.active || (flags & TCL_INTERP_DESTROYED))
        return nullptr;
    v.active = 1;
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int status = TCL_OK;
    if (flags & TCL_TRACE_READS) {
        std::string value;
        status = read_value(interp, v, &value);
        if (status == TCL_OK)
            set_value(interp, v, value);
        else
            message = value;
    } else {
        const char *text = Tcl_GetVar2(interp, v.name, v.element, TCL_GLOBAL_ONLY);
        std::string value = text ? text : "";
        status = write_value(interp, v, value.c_str(), &message);
        // Stores the captured text again, so whatever a script run by write_value put into the
        // variable meanwhile does not last.
        if (status == TCL_OK)
            set_value(interp, v, value);
    }
    Tcl_RestoreInterpState(interp, saved);
    v.active = 0;
    return status == TCL_OK ? nullptr : const_cast<char *>(message.c_str());
}

// ---- Mirrors and the examine array of the user interpreter ----

static const char *const mirrored[] = {
    "UserTimeUnit", "RunLength", "IterationLimit", "BreakOnAssertion", "DefaultForceKind", "IgnoreNote",
    "IgnoreWarning", "IgnoreError", "IgnoreFailure", "CheckpointCompressMode", "NumericStdNoWarnings",
    "StdArithNoWarnings", "PathSeparator", "DefaultRadix", "DelayFileOpen", "SourceDir", "SourceMap",
    "MacroNestingLevel", "argc", "argv", "now", "Now", "delta", "library", "entity", "architecture",
    "configuration", "resolution", "PlotFilterResolution",
};
// A name added or removed above needs this count changed as well. Names without a row in
// control_vars, such as argc or now, have no control trace behind them in the main interpreter.
static_assert(sizeof mirrored / sizeof mirrored[0] == 29, "mirrored variables");

// The failing interpreter's message from its first colon on, at most 200
// characters.
static const char *mirror_error(Tcl_Interp *from)
{
    // The main interpreter reports: can't set "BreakOnAssertion": BreakOnAssertion must be 0
    // through 4. Just the part after the first colon is kept, because Tcl adds the same kind of
    // prefix again when the trace in the user interpreter fails.
    static std::string message;
    std::string text = Tcl_GetStringResult(from);
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
        text = text.substr(colon + 1);
        if (!text.empty() && text[0] == ' ')
            text.erase(0, 1);
    }
    message = text.substr(0, 200);
    return message.c_str();
}

// One flag serves all mirrored variables: while one access is being forwarded, a nested one is
// not.
static int mirror_active = 0;

// Forwards an access in the user interpreter to the variable of the same name in the main one.
// That access fires the traces there, so a read of RunLength asks the kernel, and a refused write
// comes back as an error here.
static char *mirror_trace(ClientData, Tcl_Interp *interp, const char *name, const char *, int flags)
{
    if (mirror_active || (flags & TCL_INTERP_DESTROYED))
        return nullptr;
    mirror_active = 1;
    char *error = nullptr;
    if (flags & TCL_TRACE_READS) {
        const char *value = Tcl_GetVar2(control_main, name, nullptr, TCL_GLOBAL_ONLY | TCL_LEAVE_ERR_MSG);
        if (value)
            Tcl_SetVar2(interp, name, nullptr, value, TCL_GLOBAL_ONLY);
        else
            error = const_cast<char *>(mirror_error(control_main));
    } else {
        const char *value = Tcl_GetVar2(interp, name, nullptr, TCL_GLOBAL_ONLY);
        if (!Tcl_SetVar2(control_main, name, nullptr, value ? value : "", TCL_GLOBAL_ONLY | TCL_LEAVE_ERR_MSG))
            error = const_cast<char *>(mirror_error(control_main));
    }
    // A failed access leaves its message in the main interpreter; mirror_error has copied it by
    // now, so it can be cleared.
    Tcl_ResetResult(control_main);
    mirror_active = 0;
    return error;
}

static int examine_active = 0;

// Makes the array examine a view of the design: reading an element runs the examine command on its
// name in the main interpreter and stores the result, so the element need not exist beforehand. A
// failing command gives an empty value, not an error.
static char *examine_trace(ClientData, Tcl_Interp *interp, const char *, const char *element, int flags)
{
    static std::string message;
    if (examine_active || !element || (flags & TCL_INTERP_DESTROYED))
        return nullptr;
    if (flags & TCL_TRACE_WRITES) {
        // The one element a script may write without an error.
        if (!strcmp(element, "-INIT"))
            return nullptr;
        message = std::string("array examine(") + element + ") is Read-Only, use change command.";
        return const_cast<char *>(message.c_str());
    }
    // Stays set until the value is stored, so that a nested call does not take the store for a
    // script's write and refuse it.
    examine_active = 1;
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("examine", -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(element, -1));
    Tcl_InterpState saved = Tcl_SaveInterpState(control_main, TCL_OK);
    int status = Tcl_EvalObjEx(control_main, list, TCL_EVAL_GLOBAL);
    std::string value = status == TCL_OK ? Tcl_GetStringResult(control_main) : "";
    Tcl_RestoreInterpState(control_main, saved);
    Tcl_DecrRefCount(list);
    Tcl_SetVar2(interp, "examine", element, value.c_str(), TCL_GLOBAL_ONLY);
    examine_active = 0;
    return nullptr;
}

// ---- The logic-value table ----

gui_logic_entry gui_logic_table[GUI_LOGIC_VALUES];

// Puts the rows back to their starting values, dropping what the table traces changed. The Tcl
// arrays are not touched.
void gui_logic_table_reset()
{
    static const gui_logic_entry initial[GUI_LOGIC_VALUES] = {
        {"LOGIC_U", 'U', 0, "", 1, "'U'", ""},       {"LOGIC_X", 'X', 0, "", 1, "'X' 'x'", ""},
        {"LOGIC_0", '0', 0, "", 0, "'0' FALSE", ""}, {"LOGIC_1", '1', 0, "", 2, "'1' TRUE", ""},
        {"LOGIC_Z", 'Z', 1, "", 1, "'Z' 'z'", ""},   {"LOGIC_W", 'W', 1, "", 1, "'W'", ""},
        {"LOGIC_L", 'L', 1, "", 0, "'L'", ""},       {"LOGIC_H", 'H', 1, "", 2, "'H'", ""},
        {"LOGIC_DC", '-', 1, "", 2, "'-'", ""},
    };
    for (int i = 0; i < GUI_LOGIC_VALUES; i++)
        gui_logic_table[i] = initial[i];
}

// Finds a row by its array element name, such as LOGIC_X, and gives null for an unknown or missing
// name. The pointer leads into gui_logic_table itself, so changes through it take effect at once.
static gui_logic_entry *logic_entry(const char *element)
{
    for (gui_logic_entry &e : gui_logic_table)
        if (element && !strcmp(e.element, element))
            return &e;
    return nullptr;
}

// The words of a text separated by blanks, as a Tcl list.
static std::string word_list(const char *text)
{
    // Building a Tcl list quotes words that hold braces or other special characters. Runs of
    // blanks leave no empty words, so "'1'  TRUE" gives two.
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    const char *p = text;
    while (*p) {
        while (*p == ' ' || *p == '\t')
            p++;
        const char *start = p;
        while (*p && *p != ' ' && *p != '\t')
            p++;
        if (p > start)
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(start, (int)(p - start)));
    }
    std::string out = Tcl_GetString(list);
    Tcl_DecrRefCount(list);
    return out;
}

// Passed as client data of the traces, so that one function can tell which of the three arrays was
// written.
enum { TABLE_STYLE = 1, TABLE_LIST = 2, TABLE_FORCE = 3 };

// Colours are kept by name: any name Tk would know is accepted as
// written, an empty one is refused.
static bool colour_known(const std::string &name)
{
    return !name.empty();
}

// Handles writes to the three logic arrays: finds the row by element name, then fills the part of
// it that belongs to the array given by data. Elements without a row are refused.
static char *logic_table_trace(ClientData data, Tcl_Interp *interp, const char *name, const char *element, int flags)
{
    static std::string message;
    if (!element || (flags & TCL_INTERP_DESTROYED))
        return nullptr;
    gui_logic_entry *entry = logic_entry(element);
    if (!entry) {
        message = std::string("Invalid style entry.  ") + element + " not found.";
        return const_cast<char *>(message.c_str());
    }
    const char *value = Tcl_GetVar2(interp, name, element, TCL_GLOBAL_ONLY);
    if (!value)
        value = "";
    int table = (int)(intptr_t)data;
    if (table == TABLE_LIST) {
        entry->list_words = word_list(value);
        return nullptr;
    }
    if (table == TABLE_FORCE) {
        entry->force_words = word_list(value);
        // The row keeps the words as a list, but the kernel gets the script's text as written,
        // after the row's character.
        Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(list);
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("SetForceTranslateTable", -1));
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(&entry->character, 1));
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(value, -1));
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        gui_kernel_call(interp, Tcl_GetString(list));
        Tcl_RestoreInterpState(interp, saved);
        Tcl_DecrRefCount(list);
        return nullptr;
    }
    Tcl_Obj *words = Tcl_NewStringObj(value, -1);
    Tcl_IncrRefCount(words);
    int count = 0;
    Tcl_Obj **parts = nullptr;
    char *error = nullptr;
    // A style record lists dash style, colour and level: {DoubleDash red 2} gives line_style 1,
    // colour red and level 2. Styles other than the two dashed ones give 0. Passing no interpreter
    // keeps the list parser's own message out of the result.
    if (Tcl_ListObjGetElements(nullptr, words, &count, &parts) != TCL_OK || count != 3) {
        message = "Bad style record.";
        error = const_cast<char *>(message.c_str());
    } else {
        const char *style = Tcl_GetString(parts[0]);
        entry->line_style = !strcmp(style, "DoubleDash") || !strcmp(style, "OnOffDash") ? 1 : 0;
        entry->level = atoi(Tcl_GetString(parts[2]));
        std::string colour = Tcl_GetString(parts[1]);
        if (colour_known(colour)) {
            entry->colour = colour;
        } else {
            message = "Color " + colour + " not found.";
            error = const_cast<char *>(message.c_str());
        }
    }
    // The elements in parts belong to words, so the release has to follow their last use.
    Tcl_DecrRefCount(words);
    return error;
}

// Sends the whole table in one kernel command, a character and its words for each row, where a
// trace sends just the row written. The command succeeds with an empty result whatever the kernel
// answers.
static int sync_force_translate_table_cmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("SetForceTranslateTable", -1));
    for (const gui_logic_entry &e : gui_logic_table) {
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(&e.character, 1));
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(e.force_words.c_str(), -1));
    }
    gui_kernel_call(interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// ---- Registration ----

void gui_control_vars_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp)
{
    // Meant to be called once: the traces share these static pointers, so one pair of interpreters
    // is served, and a second call on the same pair would attach the traces again.
    control_main = main_interp;
    control_user = user_interp;
    gui_logic_table_reset();
    for (control_var &v : control_vars) {
        int flags = TCL_GLOBAL_ONLY;
        // The run state needs no read trace, since its variable already holds what was last
        // written.
        if (v.kind != V_RUN_STATE)
            flags |= TCL_TRACE_READS;
        if (v.kind != V_KERNEL_READ_TRACE && v.kind != V_DATASET_READ_TRACE)
            flags |= TCL_TRACE_WRITES;
        Tcl_TraceVar2(main_interp, v.name, v.element, flags, control_trace, &v);
    }
    for (const char *table : {"LogicStyleTable", "ListTranslateTable", "ForceTranslateTable"}) {
        // The array is created empty before its trace exists. With a null element the trace then
        // fires for a write to any element.
        Tcl_Eval(main_interp, (std::string("array set ") + table + " {}").c_str());
        int which = !strcmp(table, "LogicStyleTable") ? TABLE_STYLE : !strcmp(table, "ListTranslateTable") ? TABLE_LIST
                                                                                                          : TABLE_FORCE;
        Tcl_TraceVar2(main_interp, table, nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_WRITES, logic_table_trace,
                      (ClientData)(intptr_t)which);
    }
    Tcl_ResetResult(main_interp);
    Tcl_CreateObjCommand(main_interp, "SyncForceTranslateTable", sync_force_translate_table_cmd, nullptr, nullptr);
    // Without a user interpreter the control variables and logic tables still work; just the
    // mirrors and the examine array are left out.
    if (!user_interp)
        return;
    // No value is copied now; the first read in the user interpreter fetches it from the main one.
    for (const char *name : mirrored)
        Tcl_TraceVar2(user_interp, name, nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_READS | TCL_TRACE_WRITES, mirror_trace,
                      nullptr);
    Tcl_Eval(user_interp, "array set examine {}");
    Tcl_ResetResult(user_interp);
    Tcl_TraceVar2(user_interp, "examine", nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_READS | TCL_TRACE_WRITES, examine_trace,
                  nullptr);
}
