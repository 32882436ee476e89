#include "tkgui/palwin/gui_sim_commands.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/load/libmap/ini_file.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"
#include "shared/text/vhdl_literals.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/palwin/macro_engine.h"

// Separates the levels of a path for RemoveLeaf.
char gui_path_separator = '/';
// A radix code, not a name; the radix command changes it after checking the word it is given.
int  gui_default_radix = RADIX_SYMBOLIC;

// ---- The dataset layer's defaults ----

static int not_built(Tcl_Interp *interp, const char *routine)
{
    // The reset comes first because Tcl_AppendResult would otherwise add the message to whatever
    // result was there before.
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, routine, ": routine not built", nullptr);
    return TCL_ERROR;
}

// NOT-BUILT: the shell's datasets (the live simulation dataset and the
// waveform log reader) answer these.
static int du_not_built(Tcl_Interp *interp)
{
    return not_built(interp, "gui_current_context_du");
}
static int show_not_built(Tcl_Interp *interp, int, const char *)
{
    return not_built(interp, "gui_show_context");
}
static int changed_not_built(Tcl_Interp *interp, const char *)
{
    return not_built(interp, "gui_refresh_context");
}
static int path_not_built(Tcl_Interp *interp, Tcl_DString *)
{
    return not_built(interp, "gui_current_context_path");
}
static int virtuals_not_built(Tcl_Interp *interp, FILE *)
{
    return not_built(interp, "gui_write_virtual_objects");
}
// No log library is open in the shell yet: its type table is empty.
static void no_type_table() {}
static int context_read_not_built(Tcl_Interp *interp, const char *)
{
    return not_built(interp, "gui_context_read");
}
static int context_write_not_built(Tcl_Interp *interp, const char *, const char *)
{
    return not_built(interp, "gui_context_write");
}

// Callers use these pointers without a null check, so each member must hold a function at all
// times.
gui_dataset_hooks_rec gui_dataset_hooks;

void gui_dataset_hooks_reset()
{
    // The members are filled by position, so this order must follow the declaration of
    // gui_dataset_hooks_rec.
    gui_dataset_hooks = {du_not_built,   show_not_built,  changed_not_built,      path_not_built,
                         virtuals_not_built, no_type_table, context_read_not_built, context_write_not_built};
}

// The constructor runs during static initialisation, which fills the table before main starts.
static struct hooks_init {
    hooks_init() { gui_dataset_hooks_reset(); }
} hooks_initialised;

// ---- Argument helpers ----

int gui_match_option(Tcl_Interp *interp, int *objc, Tcl_Obj *const **objv, int *position, const char *const names[])
{
    *position = 0;
    // A return of 0 covers two cases that position tells apart: 0 means the next word is no option
    // and nothing was consumed, and a positive value is the one-based index of the matched name. A
    // return of 1 means an error text was appended.
    if (*objc <= 0)
        return 0;
    const char *word = Tcl_GetString((*objv)[0]);
    if (word[0] != '-')
        return 0;
    if (!word[1]) {
        Tcl_AppendResult(interp, "expected option after '-'", nullptr);
        return 1;
    }
    size_t length = strlen(word + 1);
    for (int i = 0; names[i]; i++) {
        // The names are stored without their dash, and a shortened word takes the first name it
        // fits, with no check for ambiguity. With the names "all" and "alias", "-al" gives
        // position 1, so the order of the names matters.
        if (!strncmp(names[i], word + 1, length)) {
            *position = i + 1;
            (*objc)--;
            (*objv)++;
            return 0;
        }
    }
    Tcl_AppendResult(interp, "unknown option: ", word + 1, nullptr);
    return 1;
}

int gui_get_number_arg(Tcl_Interp *interp, const char *text, int *value)
{
    if (!text || !*text) {
        Tcl_AppendResult(interp, "\nexpected number. Found null string", nullptr);
        return 1;
    }
    const char *p = text;
    if (*p == '-' || *p == '+')
        p++;
    // A sign with nothing after it leaves digits false and is refused like any other word that is
    // not a number.
    bool digits = *p != 0;
    for (const char *q = p; *q; q++)
        if (*q < '0' || *q > '9')
            digits = false;
    errno = 0;
    long number = digits ? strtol(text, nullptr, 10) : 0;
    // errno catches a value too large for long, and the two comparisons catch one that fits a
    // 64-bit long but not an int. "2147483648" is refused, "-2147483648" is accepted, and "010" is
    // ten because the base is fixed.
    if (!digits || errno || number > INT32_MAX || number < INT32_MIN) {
        Tcl_AppendResult(interp, "\nexpected number. Found ", text, nullptr);
        return 1;
    }
    *value = (int)number;
    return 0;
}

int gui_option_value(const char *word, int length, int objc, Tcl_Obj *const objv[], char *buffer, int size)
{
    // Only the first n characters are compared, so longer arguments match too. With word "-radix"
    // and length 2, "-r" and "-rx" both match; with length 0 the argument must begin with the
    // whole word.
    size_t n = length > 0 ? (size_t)length : strlen(word);
    for (int i = 0; i < objc; i++) {
        if (strncmp(Tcl_GetString(objv[i]), word, n))
            continue;
        // An option that stands last still counts as found and leaves the buffer empty. A value
        // that is too long is cut to size - 1 characters.
        if (buffer && size > 0) {
            buffer[0] = 0;
            if (i + 1 < objc)
                snprintf(buffer, (size_t)size, "%s", Tcl_GetString(objv[i + 1]));
        }
        return 1;
    }
    return 0;
}

// ---- gettok and escaped names ----

static bool token_end(char c, bool ext)
{
    // With ext set, a backslash is an ordinary character of the token; without it, a backslash
    // ends the token, so an escaped name can start there.
    return c == 0 || strchr(ext ? " \t\n\r\";%,#()" : " \t\n\r\";%,#()\\", c) != nullptr;
}

// A Verilog escaped identifier: from the backslash to white space.
static int scan_verilog_escaped(Tcl_Interp *interp, const char *start, size_t *length)
{
    const char *p = start + 1;
    while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') {
        // The cast matters where char is signed: bytes above 0x7f would otherwise compare as
        // negative numbers.
        if ((unsigned char)*p < 0x21 || (unsigned char)*p > 0x7e) {
            Tcl_AppendResult(interp, "Illegal character in escaped identifier", nullptr);
            return TCL_ERROR;
        }
        p++;
    }
    if (p == start + 1) {
        Tcl_AppendResult(interp, "Empty escaped identifier", nullptr);
        return TCL_ERROR;
    }
    *length = (size_t)(p - start);
    return TCL_OK;
}

// Cuts the next token out of a text, starting at an index. The first three arguments are names of
// variables: the text is read from the first, the blanks skipped before the token are stored in
// the second, and the third is read as the start and advanced past the token, so that repeated
// calls walk the text. The token itself is the result. With "  foo(1)" and index 0 the blanks are
// two, the token is "foo" and the index becomes 5; the next call gives "(" and 6.
static int gettok_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 4) {
        Tcl_SetResult(interp, const_cast<char *>("wrong number of arguments: usage: gettok str white_space index ?lang?"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *text_obj = Tcl_ObjGetVar2(interp, objv[1], nullptr, TCL_LEAVE_ERR_MSG);
    if (!text_obj)
        return TCL_ERROR;
    Tcl_Obj *index_obj = Tcl_ObjGetVar2(interp, objv[3], nullptr, TCL_LEAVE_ERR_MSG);
    if (!index_obj)
        return TCL_ERROR;
    int index = 0;
    if (Tcl_GetIntFromObj(interp, index_obj, &index) != TCL_OK)
        return TCL_ERROR;
    // This argument is the number itself, while the one after it names a variable that holds the
    // number.
    int ext = 0;
    if (objc > 4 && Tcl_GetIntFromObj(interp, objv[4], &ext) != TCL_OK)
        return TCL_ERROR;
    int lang = 1;
    if (objc > 5) {
        Tcl_Obj *lang_obj = Tcl_ObjGetVar2(interp, objv[5], nullptr, TCL_LEAVE_ERR_MSG);
        if (!lang_obj || Tcl_GetIntFromObj(interp, lang_obj, &lang) != TCL_OK)
            return TCL_ERROR;
    }
    int length = 0;
    const char *text = Tcl_GetStringFromObj(text_obj, &length);
    // An index outside the text is moved to its end, so the call gives an empty token instead of
    // an error. The index counts bytes of the UTF-8 string.
    if (index < 0 || index > length)
        index = length;
    const char *start = text + index;
    const char *p = start;
    // Only blanks and tabs are skipped; a line break is returned as a token of its own.
    while (*p == ' ' || *p == '\t')
        p++;
    std::string white(start, (size_t)(p - start));
    const char *token = p;
    size_t token_length = 0;
    if (ext) {
        while (!token_end(token[token_length], true))
            token_length++;
    } else if (*token == '\\') {
        // A nonzero lang, which is also the default, reads a backslash name as an extended
        // identifier; zero reads it as a Verilog escaped one.
        if (lang) {
            const char *cursor = token + 1;
            int count = (int)strlen(cursor);
            int success = 1;
            scan_extended_identifier(&count, &cursor, &success, 1);
            if (!success) {
                Tcl_AppendResult(interp, "Bad extended identifier: ", token, nullptr);
                return TCL_ERROR;
            }
            // The scan began one character after the backslash and moved cursor forward, so
            // measuring from token counts the opening backslash too.
            token_length = (size_t)(cursor - token);
        } else if (scan_verilog_escaped(interp, token, &token_length) != TCL_OK) {
            return TCL_ERROR;
        }
    } else {
        while (!token_end(token[token_length], false))
            token_length++;
    }
    // A lone delimiter is a token of one character; at the end of the text
    // the token is empty and the index stays.
    if (token_length == 0 && *token)
        token_length = 1;
    if (!Tcl_ObjSetVar2(interp, objv[2], nullptr, Tcl_NewStringObj(white.c_str(), -1), TCL_LEAVE_ERR_MSG))
        return TCL_ERROR;
    // The stored index includes the skipped blanks, so the next call starts directly behind this
    // token.
    int next = *token ? index + (int)white.size() + (int)token_length : index;
    if (!Tcl_ObjSetVar2(interp, objv[3], nullptr, Tcl_NewIntObj(next), TCL_LEAVE_ERR_MSG))
        return TCL_ERROR;
    Tcl_SetObjResult(interp, Tcl_NewStringObj(token, (int)token_length));
    return TCL_OK;
}

static int convert_vlog_ext_id_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("wrong number of arguments: usage: convertVlogExtId str"), TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *value = Tcl_ObjGetVar2(interp, objv[1], nullptr, TCL_LEAVE_ERR_MSG);
    if (!value)
        return TCL_ERROR;
    // The work is done on a copy; the variable keeps its text and the converted form is the
    // result.
    std::string text = Tcl_GetString(value);
    // Each backslash turns the next blank after it into a backslash.
    int pending = 0;
    // pending counts the backslashes that have not yet met their blank. "/top/\a+b /c" becomes
    // "/top/\a+b\/c", and a blank with no backslash open before it stays a blank.
    for (char &c : text) {
        if (c == '\\')
            pending++;
        else if (c == ' ' && pending > 0) {
            // The loop has already passed this position, so the new backslash is not counted as
            // another opening one.
            c = '\\';
            pending--;
        }
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_OK;
}

// ---- Paths ----

void gui_remove_leaf(const char *path, char separator, Tcl_DString *out)
{
    // Any earlier content of out is abandoned here, so the caller must pass a string that holds
    // nothing, and it owns the result afterwards.
    Tcl_DStringInit(out);
    size_t length = strlen(path);
    bool escaped = false;
    // The scan runs from the end down to index 1. A separator at index 0 is not looked at, so
    // "/top" gives an empty result, as does a path with no separator, while "/top/a" gives "/top".
    for (size_t i = length; i-- > 1;) {
        char c = path[i];
        if (c == '\\') {
            // Inside an escaped name a doubled backslash stands for one character, so both are
            // stepped over without leaving the name.
            if (escaped && path[i - 1] == '\\') {
                i--;
                continue;
            }
            // Going backwards, the closing backslash sets the state and the opening one clears it.
            // In "/top/\a/b\" the separator between a and b is therefore ignored and the result is
            // "/top".
            escaped = !escaped;
            continue;
        }
        if (!escaped && c == separator) {
            Tcl_DStringAppend(out, path, (int)i);
            return;
        }
    }
}

static int remove_leaf_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 2) {
        Tcl_SetResult(interp, const_cast<char *>("Wrong number of args!"), TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_DString out;
    gui_remove_leaf(Tcl_GetString(objv[1]), gui_path_separator, &out);
    // Tcl_DStringResult hands the text to the interpreter and leaves out empty, so no
    // Tcl_DStringFree is needed.
    Tcl_DStringResult(interp, &out);
    return TCL_OK;
}

// ---- Time and 64-bit values ----

static std::string joined_words(int objc, Tcl_Obj *const objv[], int first)
{
    // Joining with single blanks lets a number and its unit arrive as two words or as one quoted
    // word.
    std::string text;
    for (int i = first; i < objc; i++) {
        if (i > first)
            text += ' ';
        text += Tcl_GetString(objv[i]);
    }
    return text;
}

static int time_to_real_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("Usage: TimeToReal <number> [<units>]"), TCL_STATIC);
        return TCL_ERROR;
    }
    std::string text = joined_words(objc, objv, 1);
    const char *cursor = text.c_str();
    tvrTime64T ticks = time64_make(0);
    // The return value carries the sign of the time, with 0 for a text that could not be read. It
    // also moves cursor, which lets the check below refuse anything but blanks after the value.
    int sign = time_parse_real_unit(&cursor, &ticks);
    while (*cursor == ' ' || *cursor == '\t')
        cursor++;
    if (sign == 0 || *cursor) {
        Tcl_AppendResult(interp, "Invalid time value: ", text.c_str(), nullptr);
        return TCL_ERROR;
    }
    if (sign < 0) {
        Tcl_AppendResult(interp, "Time value must not be negative: ", text.c_str(), nullptr);
        return TCL_ERROR;
    }
    char out[TCL_DOUBLE_SPACE + 8];
    // %g keeps six significant digits, so 1234567 is printed as 1.23457e+06.
    snprintf(out, sizeof out, "%g", int64_to_real(ticks));
    Tcl_SetObjResult(interp, Tcl_NewStringObj(out, -1));
    return TCL_OK;
}

static int real_to_time_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("Usage: RealToTime <real_number_string>"), TCL_STATIC);
        return TCL_ERROR;
    }
    std::string text = joined_words(objc, objv, 1);
    double value = 0;
    if (Tcl_GetDouble(interp, text.c_str(), &value) != TCL_OK)
        return TCL_ERROR;
    // Halves are rounded away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    double rounded = value < 0 ? -floor(-value + 0.5) : floor(value + 0.5);
    // Converting a double outside the int64_t range is undefined, so it is checked first. The
    // upper bound is 2 to the power 63, one more than the largest int64_t, and is therefore
    // excluded. The negated form also refuses NaN, for which both comparisons are false.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
        Tcl_AppendResult(interp, "Time value out of range: ", text.c_str(), nullptr);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(time_to_string(time64_make((int64_t)rounded), TIME_FMT_LARGEST_UNIT), -1));
    return TCL_OK;
}

// The low word: decimal, hexadecimal after "0x" or octal after a leading
// zero, read as unsigned; a value above 32 bits is refused.
static bool read_low_word(const char *text, uint32_t *low)
{
    // strtoull accepts a sign and wraps negative values round to large ones, so a leading sign is
    // refused beforehand.
    if (!*text || *text == '-' || *text == '+')
        return false;
    char *end = nullptr;
    errno = 0;
    unsigned long long value = strtoull(text, &end, 0);
    if (errno || *end || value > UINT32_MAX)
        return false;
    *low = (uint32_t)value;
    return true;
}

static bool read_high_word(const char *text, int32_t *high)
{
    char *end = nullptr;
    errno = 0;
    long long value = strtoll(text, &end, 10);
    // An empty text needs its own test, because strtoll returns 0 for it with end at the
    // terminator. This word carries the sign of the whole value and is read as decimal only.
    if (!*text || errno || *end || value > INT32_MAX || value < INT32_MIN)
        return false;
    *high = (int32_t)value;
    return true;
}

// int64ToStr and int64ToReal: hi lo, or one braced word holding both.
static int read_int64_args(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[], int64_t *value)
{
    const char *name = Tcl_GetString(objv[0]);
    Tcl_Obj *hi_obj = nullptr, *lo_obj = nullptr;
    int count = 0;
    Tcl_Obj **words = nullptr;
    Tcl_Obj *pair = nullptr;
    bool one_word = objc == 2 || (objc == 3 && Tcl_GetString(objv[1])[0] == '{');
    if (objc == 2 || objc == 3) {
        if (one_word) {
            // The braces may still stand around the pair.
            std::string text = Tcl_GetString(objv[1]);
            // Braces that are still part of the string would make the list a single element, so
            // "{1 2}" is stripped to "1 2" before it is split.
            if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
                text = text.substr(1, text.size() - 2);
            pair = Tcl_NewStringObj(text.c_str(), -1);
            // words points into this list, so the reference must be held until both numbers have
            // been read and any message about them has been built.
            Tcl_IncrRefCount(pair);
            if (Tcl_ListObjGetElements(nullptr, pair, &count, &words) == TCL_OK && count == 2) {
                hi_obj = words[0];
                lo_obj = words[1];
            }
        } else {
            hi_obj = objv[1];
            lo_obj = objv[2];
        }
    }
    int status = TCL_ERROR;
    int32_t high = 0;
    uint32_t low = 0;
    // hi_obj is still null when the number of arguments was wrong or the single word did not split
    // into two elements.
    if (!hi_obj)
        Tcl_AppendResult(interp, "Wrong # of args.  Usage: ", name, " [{]<hi> <lo>[}]", nullptr);
    else if (!read_high_word(Tcl_GetString(hi_obj), &high))
        Tcl_AppendResult(interp, "Invalid high word: ", Tcl_GetString(hi_obj), nullptr);
    else if (!read_low_word(Tcl_GetString(lo_obj), &low))
        Tcl_AppendResult(interp, "Invalid low word: ", Tcl_GetString(lo_obj), nullptr);
    else
        status = TCL_OK;
    if (pair)
        Tcl_DecrRefCount(pair);
    // value is written only on success. The high word passes through uint32_t so that its sign
    // bits do not spread before the shift: 1 and 2 give 4294967298, and -1 with 4294967295 gives
    // -1.
    if (status != TCL_OK)
        return status;
    *value = (int64_t)(((uint64_t)(uint32_t)high << 32) | low);
    return TCL_OK;
}

static int int64_to_str_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int64_t value = 0;
    if (read_int64_args(interp, objc, objv, &value) != TCL_OK)
        return TCL_ERROR;
    char out[INT64_TEXT_SIZE];
    Tcl_SetObjResult(interp, Tcl_NewStringObj(int64_to_string(out, time64_make(value)), -1));
    return TCL_OK;
}

static int int64_to_real_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int64_t value = 0;
    if (read_int64_args(interp, objc, objv, &value) != TCL_OK)
        return TCL_ERROR;
    char out[TCL_DOUBLE_SPACE + 8];
    snprintf(out, sizeof out, "%g", int64_to_real(time64_make(value)));
    Tcl_SetObjResult(interp, Tcl_NewStringObj(out, -1));
    return TCL_OK;
}

// ---- Initialisation file ----

static void ini_ready()
{
    // The file is located only when none is in use, so an earlier choice is kept. Both GetIni
    // commands call this before they read.
    if (!ini_file_in_use())
        ini_file_locate();
}

static int get_ini_int_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 3) {
        Tcl_SetResult(interp, const_cast<char *>("Usage: GetIniInt <var_name> <default_value>"), TCL_STATIC);
        return TCL_ERROR;
    }
    ini_ready();
    // atoi turns a default that is not a number into 0 without an error.
    int value = ini_read_int(Tcl_GetString(objv[1]), atoi(Tcl_GetString(objv[2])));
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%d", value));
    return TCL_OK;
}

static int get_ini_real_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 3) {
        Tcl_SetResult(interp, const_cast<char *>("Usage: GetIniReal <var_name> <default_value>"), TCL_STATIC);
        return TCL_ERROR;
    }
    ini_ready();
    // strtod likewise reads an unreadable default as 0.
    double value = ini_read_real(Tcl_GetString(objv[1]), strtod(Tcl_GetString(objv[2]), nullptr));
    char out[TCL_DOUBLE_SPACE + 8];
    snprintf(out, sizeof out, "%g", value);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(out, -1));
    return TCL_OK;
}

// ---- Checkpoints, interrupts ----

static int checkpoint_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // The whole command, its own name included, is rebuilt as a list so that arguments with blanks
    // keep their quoting when the kernel receives it as one string.
    Tcl_Obj *list = Tcl_NewListObj(objc, objv);
    Tcl_IncrRefCount(list);
    int status = gui_kernel_call(interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    // Success clears the result; after a failure the text in the interpreter stays for the caller.
    if (status == TCL_OK)
        Tcl_ResetResult(interp);
    return status;
}

static int fe_checkpoint_prepare_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_AppendResult(interp, "Usage: ", Tcl_GetString(objv[0]), " <tempFileName>", nullptr);
        return TCL_ERROR;
    }
    const char *name = Tcl_GetString(objv[1]);
    Tcl_DString path;
    Tcl_DStringInit(&path);
    // The path is fetched before the file is opened, so a failure here neither creates nor empties
    // a file.
    if (gui_dataset_hooks.current_context_path(interp, &path) != TCL_OK) {
        Tcl_DStringFree(&path);
        return TCL_ERROR;
    }
    FILE *file = fopen(name, "w");
    if (!file) {
        Tcl_DStringFree(&path);
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Could not open ", name, nullptr);
        return TCL_ERROR;
    }
    // The path is one list element, so a path with blanks or brackets
    // reads back as the same single word.
    Tcl_DString line;
    Tcl_DStringInit(&line);
    Tcl_DStringAppendElement(&line, "env");
    Tcl_DStringAppendElement(&line, Tcl_DStringValue(&path));
    Tcl_DStringFree(&path);
    // For the context "/top" the file begins with the lines "transcript on" and "env /top"; the
    // virtual objects follow.
    bool written = fprintf(file, "transcript on\n%s\n", Tcl_DStringValue(&line)) > 0;
    Tcl_DStringFree(&line);
    int status = written ? gui_dataset_hooks.write_virtuals(interp, file) : TCL_ERROR;
    if (status == TCL_OK)
        status = Tcl_EvalEx(interp, "TriggerQueue CheckpointQ", -1, TCL_EVAL_GLOBAL);
    // fclose stands first in the condition so that the file is closed whatever the status.
    // Buffered text may be written only now, so a full disk can first show up here; an earlier
    // error keeps its own message.
    if (fclose(file) != 0 && status == TCL_OK) {
        Tcl_AppendResult(interp, "Could not write ", name, nullptr);
        status = TCL_ERROR;
    }
    return status;
}

static int set_cmd_interrupt_cmd(ClientData, Tcl_Interp *, int, Tcl_Obj *const[])
{
    // This only raises the flag; nothing is stopped inside this call.
    macro_command_interrupt = 1;
    return TCL_OK;
}

// ---- The default radix ----

static int radix_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("The default radix is %s.", radix_name(gui_default_radix)));
        return TCL_OK;
    }
    const char *word = Tcl_GetString(objv[1]);
    // The dash is optional, so a radix name is accepted with or without it.
    if (*word == '-')
        word++;
    int code = radix_from_name(word);
    // RADIX_DEFAULT is refused along with unknown names, because the default cannot be defined as
    // itself.
    if (code < 0 || code == RADIX_DEFAULT) {
        Tcl_SetResult(interp, const_cast<char *>("error: bad radix specified."), TCL_STATIC);
        return TCL_ERROR;
    }
    // The code is stored before the script runs, so anything triggered by the assignment already
    // sees the new radix. It stays in force even if the script fails.
    gui_default_radix = code;
    // The DefaultRadix trace tells the kernel and triggers the run queue.
    Tcl_Obj *script = Tcl_ObjPrintf("set DefaultRadix %s", radix_name(code));
    Tcl_IncrRefCount(script);
    int status = Tcl_EvalObjEx(interp, script, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(script);
    return status;
}

// ---- Commands over the dataset layer ----

static int current_context_du_cmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    Tcl_ResetResult(interp);
    return gui_dataset_hooks.current_context_du(interp);
}

static int gui_show_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc >= 4) {
        Tcl_AppendResult(interp, "Usage: ", Tcl_GetString(objv[0]), " [-all] [<path>]", nullptr);
        return TCL_ERROR;
    }
    int all = 0;
    const char *path = nullptr;
    // Any word other than "-all" is taken as the path, the last one winning; path stays null when
    // there is none.
    for (int i = 1; i < objc; i++) {
        if (!strcmp(Tcl_GetString(objv[i]), "-all"))
            all = 1;
        else
            path = Tcl_GetString(objv[i]);
    }
    Tcl_ResetResult(interp);
    return gui_dataset_hooks.show(interp, all, path);
}

static int context_changed_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_AppendResult(interp, "Usage: ", Tcl_GetString(objv[0]), " <regionPath>", nullptr);
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    return gui_dataset_hooks.context_changed(interp, Tcl_GetString(objv[1]));
}

static int cleanup_gui_cmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    // The hook returns no status, so this command succeeds in every case.
    gui_dataset_hooks.cleanup_types();
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// ---- CurrentContext and CurrentContextId ----

static int context_trace_active = 0;

// Forwards reads and writes of the two context variables to the dataset hooks. Tcl takes a null
// return as success and a string as the error of the access that fired the trace.
static char *context_trace(ClientData, Tcl_Interp *interp, const char *name, const char *element, int flags)
{
    // Tcl uses the returned text after this function has ended and does not free it, so it must
    // live in static storage.
    static std::string message;
    // While a hook runs, its own accesses to either variable pass straight through; otherwise they
    // would call the hooks again. Nothing is done either when the interpreter is being destroyed.
    if (context_trace_active || (flags & TCL_INTERP_DESTROYED))
        return nullptr;
    bool is_id = !strcmp(name, "CurrentContextId");
    if (!is_id && strcmp(name, "CurrentContext")) {
        message = "Unrecognized variable name";
        return const_cast<char *>(message.c_str());
    }
    context_trace_active = 1;
    // A trace can fire in the middle of any script, so the interpreter's result is saved here and
    // whatever the hook leaves there is discarded by the restore.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int status;
    if (flags & TCL_TRACE_READS) {
        // A null element tells the hook that CurrentContextId was accessed rather than an element
        // of the array.
        status = gui_dataset_hooks.context_read(interp, is_id ? nullptr : element);
    } else {
        // A write trace fires after the assignment, so this reads the new value.
        const char *value = Tcl_GetVar2(interp, name, element, TCL_GLOBAL_ONLY);
        status = gui_dataset_hooks.context_write(interp, is_id ? nullptr : element, value ? value : "");
    }
    // The hook's message must be copied before the restore below replaces the result.
    if (status != TCL_OK)
        message = Tcl_GetStringResult(interp);
    Tcl_RestoreInterpState(interp, saved);
    context_trace_active = 0;
    return status == TCL_OK ? nullptr : const_cast<char *>(message.c_str());
}

// ---- Registration ----

void gui_sim_commands_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp)
{
    struct entry {
        const char *name;
        Tcl_ObjCmdProc *proc;
    };
    // Each row pairs a command name with its procedure, and a new command for the main interpreter
    // needs only a row here. The procedures get no client data, so they work from their arguments
    // and the globals.
    static const entry main_commands[] = {
        {"gettok", gettok_cmd},
        {"convertVlogExtId", convert_vlog_ext_id_cmd},
        {"CurrentContextDu", current_context_du_cmd},
        {"guiShow", gui_show_cmd},
        {"RemoveLeaf", remove_leaf_cmd},
        {"cleanupGui", cleanup_gui_cmd},
        {"checkpoint", checkpoint_cmd},
        {"tvr_FECheckpointPrepare", fe_checkpoint_prepare_cmd},
        {"ContextChanged", context_changed_cmd},
        {"SetCmdInterrupt", set_cmd_interrupt_cmd},
        {"GetIniInt", get_ini_int_cmd},
        {"GetIniReal", get_ini_real_cmd},
        {"TimeToReal", time_to_real_cmd},
        {"RealToTime", real_to_time_cmd},
        {"int64ToStr", int64_to_str_cmd},
        {"int64ToReal", int64_to_real_cmd},
        {"radix", radix_cmd},
    };
    for (const entry &e : main_commands)
        Tcl_CreateObjCommand(main_interp, e.name, e.proc, nullptr, nullptr);
    // The user interpreter is optional and receives only the two text commands, which touch
    // nothing but variables of the interpreter that calls them.
    if (user_interp) {
        Tcl_CreateObjCommand(user_interp, "gettok", gettok_cmd, nullptr, nullptr);
        Tcl_CreateObjCommand(user_interp, "convertVlogExtId", convert_vlog_ext_id_cmd, nullptr, nullptr);
    }
    // CurrentContext is an array from the start, so reads of its elements
    // reach the trace.
    Tcl_Eval(main_interp, "array set CurrentContext {}");
    // This clears whatever the evaluation left, so registration ends with an empty result.
    Tcl_ResetResult(main_interp);
    // With no element name given, the trace on CurrentContext covers the whole array, including
    // elements added later. It is set after the array exists, so creating the array does not call
    // the hooks.
    for (const char *name : {"CurrentContext", "CurrentContextId"})
        Tcl_TraceVar2(main_interp, name, nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_READS | TCL_TRACE_WRITES, context_trace,
                      nullptr);
}
