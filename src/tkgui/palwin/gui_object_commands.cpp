// The shell's object commands: force, noforce, examine (exa), tvr_gui_find,
// guiLog, guiNolog and searchlog. Real simulation objects go to the kernel
// with the words as typed; virtual objects and logged datasets go through
// the dataset layer's hooks.
#include "tkgui/palwin/gui_object_commands.h"

#include <cstring>
#include <string>
#include <vector>

#include "shared/text/time_values.h"
#include "tkgui/palwin/gui_report.h"
#include "tkgui/palwin/gui_sim_commands.h"
#include "tkgui/palwin/kernel_bridge.h"

// ---- The dataset layer's defaults ----

static int not_built(Tcl_Interp *interp, const char *routine)
{
    // Clears whatever an earlier call left in the interpreter, so the message below stands alone.
    Tcl_ResetResult(interp);
    // The words "routine not built" are more than text for the user: examine_cmd searches a failed
    // result for them to decide whether to put the kernel's own error back. Changing the wording
    // here means changing that search too.
    Tcl_AppendResult(interp, routine, ": routine not built", nullptr);
    return TCL_ERROR;
}

// Without datasets every item is the kernel's and no virtual object
// matches a name.
static int item_is_kernels(Tcl_Interp *, const char *)
{
    // With this answer force_cmd hands each item to the kernel and does not reach force_virtual.
    return GUI_ITEM_KERNEL;
}
static int no_virtual_match(Tcl_Interp *, const char *)
{
    // Zero matches makes noforce_cmd send the name itself to the kernel and skip the expansion
    // into elements.
    return 0;
}
// NOT-BUILT: virtual signals, the live dataset's logging and the log
// reader's searches answer these.
static int virtual_values_not_built(Tcl_Interp *interp, const char *, const char *, Tcl_Obj **)
{
    // force_virtual is the caller, and force_cmd goes there only for GUI_ITEM_VIRTUAL, so an
    // item_kind hook that gives that answer needs a real virtual_values hook beside it.
    return not_built(interp, "gui_virtual_force_values");
}
// noforce_cmd asks for elements only after virtual_matches gave more than zero, so these two hooks
// belong together in the same way.
static int virtual_elements_not_built(Tcl_Interp *interp, const char *, Tcl_Obj **)
{
    return not_built(interp, "gui_virtual_elements");
}
// A plain examine that the kernel refused also ends up here; examine_cmd then recognises the
// message and shows the kernel's error instead. With -gui, -time or -expr the message reaches the
// user as it is.
static int examine_not_built(Tcl_Interp *interp, const gui_examine_request *, int, Tcl_Obj *const[],
                             std::vector<gui_examined> *, std::string *)
{
    return not_built(interp, "gui_examine_dataset");
}
static int find_not_built(Tcl_Interp *interp, int, int, int, Tcl_Obj *const[])
{
    return not_built(interp, "gui_find_objects");
}
static int log_not_built(Tcl_Interp *interp, int, int, int, Tcl_Obj *)
{
    return not_built(interp, "gui_log_objects");
}
static int search_not_built(Tcl_Interp *interp, const gui_search_request *, int, Tcl_Obj *const[],
                            gui_search_result *)
{
    return not_built(interp, "gui_search_log");
}

// One table shared by all the commands below. They read it at the moment of each call, so a hook
// that is replaced takes effect with the next command and nothing has to be registered again.
gui_object_hooks_rec gui_object_hooks;

// Puts all eight defaults back at once, dropping whatever hooks were installed; it runs at
// start-up and can be called again later.
void gui_object_hooks_reset()
{
    // The initialiser goes by position, so it must follow the field order of gui_object_hooks_rec.
    // The first two hooks have the same signature, and the compiler would accept them swapped:
    // each name would still get 0, but from the wrong function.
    gui_object_hooks = {item_is_kernels,  no_virtual_match, virtual_values_not_built, virtual_elements_not_built,
                        examine_not_built, find_not_built,  log_not_built,           search_not_built};
}

// Fills the table during static initialisation. A hook installed by the static initialiser of
// another source file may run before this one and be overwritten, so install hooks from ordinary
// code after start-up.
static struct hooks_init {
    hooks_init() { gui_object_hooks_reset(); }
} hooks_initialised;

// ---- Helpers ----

static bool is_time_unit(const char *word)
{
    return time_unit_index(word) >= 0;
}

// Sends name followed by the words as one list to the kernel.
static int send_words(Tcl_Interp *interp, const char *name, const std::vector<std::string> &words)
{
    // Building a list and taking its string form lets Tcl do the quoting. The words "a b" and "1"
    // after tvr_force give "tvr_force {a b} 1", so blanks, brackets and dollar signs inside a word
    // stay part of that word.
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    // A new object has a count of zero. The reference keeps the list, and with it the string that
    // Tcl_GetString points into, alive until the kernel call has returned.
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(name, -1));
    for (const std::string &w : words)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(w.c_str(), (int)w.size()));
    int status = gui_kernel_call(interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    return status;
}

// An escaped name starts with a backslash and is ended by a blank, which may still hang on the
// typed word. Only such words lose their trailing blanks: "\a+b " becomes "\a+b", while "a " stays
// as it is.
static std::string trimmed_escape(const char *word)
{
    std::string text = word;
    if (!text.empty() && text[0] == '\\')
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
    return text;
}

// A time: a number first, with or without its unit.
static bool time_text(const std::string &text)
{
    // The leading digit is required here, so a sign, an "@" or a plain word fails before either
    // parser sees it. Callers that allow "+" or "@" strip it first.
    if (text.empty() || !(text[0] >= '0' && text[0] <= '9'))
        return false;
    // The ticks are thrown away: only the sign of the parsers' answer counts, and the callers pass
    // on the text, not the number.
    tvrTime64T ticks;
    return time_parse_user_unit(text.c_str(), &ticks) > 0 || time_parse(text.c_str(), &ticks) > 0;
}

// A time word of -repeat or -cancel: "+" relative, "@" absolute, or a
// plain time; with the unit word after it when there is one.
static bool read_option_time(const std::vector<std::string> &words, size_t *i, std::string *text)
{
    // The option was the last word, so there is no time to read; the index stays put and the
    // caller reports the error.
    if (*i + 1 >= words.size())
        return false;
    // Moves the caller's index onto the time word, and below onto the unit word if there is one,
    // so that the caller's loop does not take them for the item or its value. "-repeat 10 ns"
    // gives "10 ns" and leaves the index on "ns".
    std::string t = words[++*i];
    if (*i + 1 < words.size() && is_time_unit(words[*i + 1].c_str()))
        t += " " + words[++*i];
    // The marker is removed from a copy for the check alone. "@100 ns" is tested as "100 ns" but
    // stored with its "@", since the kernel has to see whether the time is absolute or relative.
    std::string body = t;
    if (!body.empty() && (body[0] == '+' || body[0] == '@'))
        body.erase(0, 1);
    if (!time_text(body))
        return false;
    *text = t;
    return true;
}

static const char force_usage[] =
    "Incorrect number of arguments.\n"
    "Usage: force [[-freeze|-fixed]|[-drive|-wired]|[-deposit|-charged]] [-repeat <period>] [-cancel <time>] "
    "<itemName> <value> [<time>] [, <value> <time>]*";

// The value and time pairs after a virtual signal's name: "v [t]" pairs
// separated by a comma word (or a comma ending a word); no time is 0.
static int force_pairs(Tcl_Interp *interp, const std::vector<std::string> &rest, size_t at,
                       std::vector<std::pair<std::string, std::string>> *pairs)
{
    // Each round reads one pair. The words "1", "0,", "0", "10" give (1, 0) and (0, 10); the words
    // "1,", "0", "10" give the same pairs, because a comma right after the value means no time was
    // typed.
    size_t i = at;
    for (;;) {
        if (i >= rest.size()) {
            // Reached when nothing follows the name and also after a trailing comma, since a comma
            // promises another pair. TCL_STATIC makes Tcl keep the pointer without copying, which
            // suits a string literal that lives as long as the program.
            Tcl_SetResult(interp, const_cast<char *>("Missing force value"), TCL_STATIC);
            return TCL_ERROR;
        }
        std::string value = rest[i++];
        bool comma = false;
        if (value.size() > 1 && value.back() == ',') {
            value.pop_back();
            comma = true;
        }
        std::string time = "0";
        // A separate comma word must not be read as the time: in "1 , 0 10" the first pair keeps
        // time 0 and the comma is consumed further down.
        if (!comma && i < rest.size() && rest[i] != ",") {
            time = rest[i++];
            if (time.size() > 1 && time.back() == ',') {
                time.pop_back();
                comma = true;
            }
        }
        pairs->push_back({value, time});
        // A comma cut from the value or the time has already separated the pairs. Without one,
        // either the words end here, which is the normal way out, or the next word must be the
        // comma itself.
        if (!comma) {
            if (i >= rest.size())
                return TCL_OK;
            if (rest[i] != ",") {
                Tcl_SetResult(interp, const_cast<char *>("Expected ',' separator between value-time pairs"), TCL_STATIC);
                return TCL_ERROR;
            }
            i++;
        }
    }
}

// Forces each element of a virtual signal in turn; the first refusal
// stops and is the command's error (the elements before stay forced).
static int force_virtual(Tcl_Interp *interp, const gui_force_request &request, const std::vector<std::string> &rest,
                         size_t at)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (force_pairs(interp, rest, at, &pairs) != TCL_OK)
        return TCL_ERROR;
    // All values are converted before the first force is sent, so a value that cannot be converted
    // leaves the signal untouched. Each list kept here holds one reference, released at the end of
    // the function.
    std::vector<Tcl_Obj *> converted;
    int status = TCL_OK;
    // -1 means no count is known yet. The first value sets it and every later one must split into
    // the same number of elements.
    int elements = -1;
    for (auto &[value, time] : pairs) {
        Tcl_Obj *list = nullptr;
        // The result is cleared for each value because the error branch below tests whether the
        // hook left a message; older text would be mistaken for one.
        Tcl_ResetResult(interp);
        int count = 0;
        // Three things count as a bad value: the hook refuses it, its answer is not a list, or the
        // element count differs from the first value's. If the first value gave 4 elements and the
        // second gives 3, the second is reported as invalid.
        if (gui_object_hooks.virtual_values(interp, request.item.c_str(), value.c_str(), &list) != TCL_OK ||
            Tcl_ListObjLength(nullptr, list, &count) != TCL_OK || (elements >= 0 && count != elements)) {
            if (!*Tcl_GetStringResult(interp))
                Tcl_AppendResult(interp, "Invalid force value: ", value.c_str(), nullptr);
            // This list has not been given a reference of ours yet, so taking and dropping one
            // frees it if nobody else holds it.
            if (list) {
                Tcl_IncrRefCount(list);
                Tcl_DecrRefCount(list);
            }
            status = TCL_ERROR;
            break;
        }
        Tcl_IncrRefCount(list);
        converted.push_back(list);
        elements = count;
    }
    // Indexed by request.kind, so the order must match GUI_FORCE_DEFAULT, DEPOSIT, DRIVE and
    // FREEZE, 0 to 3. The default kind adds no option and leaves the choice to the kernel.
    static const char *const kind_words[] = {"", "-deposit ", "-drive ", "-freeze "};
    // Sends one kernel command per element, carrying the whole sequence of values for that
    // element. With pairs at times 0 and 10, an element p that gets 1 and then 0 becomes
    // "tvr_force p 1 0, 0 10".
    for (int e = 0; status == TCL_OK && e < elements; e++) {
        std::string text = std::string("tvr_force ") + kind_words[request.kind];
        if (!request.repeat.empty()) {
            // A list of one element puts braces around a period with a blank in it, so "10 ns"
            // becomes "{10 ns}" and remains a single word after -repeat.
            Tcl_Obj *period = Tcl_NewListObj(0, nullptr);
            Tcl_ListObjAppendElement(nullptr, period, Tcl_NewStringObj(request.repeat.c_str(), -1));
            Tcl_IncrRefCount(period);
            text += std::string("-repeat ") + Tcl_GetString(period) + " ";
            Tcl_DecrRefCount(period);
        }
        if (!request.cancel.empty())
            text += "-cancel " + request.cancel + " ";
        for (size_t p = 0; p < converted.size(); p++) {
            Tcl_Obj *element = nullptr, *path = nullptr, *value = nullptr;
            // The lists run in step: entry p is the pair and index e the element. The path is
            // taken from the first pair only, which relies on the hook giving the elements in the
            // same order for each value.
            Tcl_ListObjIndex(nullptr, converted[p], e, &element);
            if (element) {
                Tcl_ListObjIndex(nullptr, element, 0, &path);
                Tcl_ListObjIndex(nullptr, element, 1, &value);
            }
            // A broken entry ends the inner loop with an error status, which also keeps the
            // half-built command from being sent and stops the outer loop.
            if (!path || !value) {
                Tcl_SetResult(interp, const_cast<char *>("Invalid virtual element: <noname>"), TCL_STATIC);
                status = TCL_ERROR;
                break;
            }
            if (p == 0)
                text += Tcl_GetString(path);
            text += std::string(p ? ", " : " ") + Tcl_GetString(value) + " " + pairs[p].second;
        }
        if (status == TCL_OK)
            status = gui_kernel_call(interp, text.c_str());
    }
    // Reached on success and on failure alike, so the lists converted before an error are released
    // too.
    for (Tcl_Obj *list : converted)
        Tcl_DecrRefCount(list);
    return status;
}

static int force_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    std::vector<std::string> typed;
    for (int i = 1; i < objc; i++)
        typed.push_back(trimmed_escape(Tcl_GetString(objv[i])));
    // The first option that starts with the typed letters wins, so the order decides the short
    // forms: "-d" is deposit and "-dr" drive, "-f" is freeze and "-fi" fixed, "-c" is charged and
    // "-ca" cancel. The positions are the case numbers of the switch below.
    static const char *const options[] = {"deposit", "drive", "freeze", "repeat", "charged", "wired", "fixed", "cancel"};
    gui_force_request request{};
    std::vector<std::string> rest;
    for (size_t i = 0; i < typed.size(); i++) {
        const std::string &w = typed[i];
        // A dash followed by a digit is a negative value such as -5, and a lone dash is also left
        // as a plain word; anything else starting with a dash must be a known option.
        bool option = w.size() > 1 && w[0] == '-' && !(w[1] >= '0' && w[1] <= '9');
        if (!option) {
            rest.push_back(w);
            continue;
        }
        int which = -1;
        // The bound is the number of entries in the table; a new option needs this number raised
        // and a case of its own.
        for (int o = 0; o < 8 && which < 0; o++)
            if (!strncmp(options[o], w.c_str() + 1, w.size() - 1))
                which = o;
        if (which < 0) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "Bad force option: ", w.c_str(), nullptr);
            return TCL_ERROR;
        }
        switch (which) {
        case 0: case 4: request.kind = GUI_FORCE_DEPOSIT; break;
        case 1: case 5: request.kind = GUI_FORCE_DRIVE; break;
        case 2: case 6: request.kind = GUI_FORCE_FREEZE; break;
        case 3:
            if (!read_option_time(typed, &i, &request.repeat)) {
                Tcl_SetResult(interp, const_cast<char *>("Expected time after -repeat"), TCL_STATIC);
                return TCL_ERROR;
            }
            break;
        case 7:
            if (!read_option_time(typed, &i, &request.cancel)) {
                Tcl_SetResult(interp, const_cast<char *>("Expected time after -cancel"), TCL_STATIC);
                return TCL_ERROR;
            }
            break;
        }
    }
    // Checked after the options, so a misspelt option is reported as such and not hidden behind
    // the usage text.
    if (typed.size() < 2) {
        Tcl_SetResult(interp, const_cast<char *>(force_usage), TCL_STATIC);
        return TCL_ERROR;
    }
    // Options are already taken out here, so this catches a command that has enough words but
    // lacks either the item or the value.
    if (rest.size() < 2) {
        Tcl_SetResult(interp, const_cast<char *>("Expected signal or net name"), TCL_STATIC);
        return TCL_ERROR;
    }
    // A slice written with blanks: "s(7", "downto", "0)" is one name.
    std::string item = rest[0];
    size_t value_at = 1;
    // Needs an open bracket without its closing one, "to" or "downto" in either case, and a
    // closing bracket at the end of the third word. At least four words are required so that a
    // value is left over: "s(7 downto 0) 1" gives the item "s(7 downto 0)" and value_at 3.
    if (item.find('(') != std::string::npos && item.find(')') == std::string::npos && rest.size() >= 4 &&
        (!strcasecmp(rest[1].c_str(), "to") || !strcasecmp(rest[1].c_str(), "downto")) && rest[2].back() == ')') {
        item += " " + rest[1] + " " + rest[2];
        value_at = 3;
    }
    request.item = item;
    int kind = gui_object_hooks.item_kind(interp, item.c_str());
    // The item_kind hook has already put its message in the interpreter, so nothing is added.
    if (kind == GUI_ITEM_ERROR)
        return TCL_ERROR;
    // The kernel parses the options again from the typed words, so for its items the request built
    // above has served only as an early check.
    if (kind == GUI_ITEM_KERNEL)
        return send_words(interp, "tvr_force", typed);
    if (kind == GUI_ITEM_VIRTUAL)
        return force_virtual(interp, request, rest, value_at);
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "Cannot force item: ", item.c_str(), nullptr);
    return TCL_ERROR;
}

static int noforce_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("Incorrect number of arguments.\nUsage: noforce <itemName> [<itemName> ...]"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    // Names are handled one after the other and the first failure ends the command; the names
    // before it have already been released.
    for (int i = 1; i < objc; i++) {
        std::string name = trimmed_escape(Tcl_GetString(objv[i]));
        // A name holding "*", "?" or "[" goes to the kernel in one piece, without asking for
        // virtual matches.
        bool glob = name.find_first_of("*?[") != std::string::npos;
        int matches = glob ? 0 : gui_object_hooks.virtual_matches(interp, name.c_str());
        if (glob || matches == 0) {
            if (send_words(interp, "tvr_noforce", {name}) != TCL_OK)
                return TCL_ERROR;
        }
        if (matches > 0) {
            Tcl_Obj *elements = nullptr;
            if (gui_object_hooks.virtual_elements(interp, name.c_str(), &elements) != TCL_OK)
                return TCL_ERROR;
            // The paths array fetched below points into this list, so the list must be held until
            // the last element has been sent.
            Tcl_IncrRefCount(elements);
            int count = 0;
            Tcl_Obj **paths = nullptr;
            int status = Tcl_ListObjGetElements(interp, elements, &count, &paths);
            for (int e = 0; status == TCL_OK && e < count; e++)
                status = send_words(interp, "tvr_noforce", {Tcl_GetString(paths[e])});
            Tcl_DecrRefCount(elements);
            if (status != TCL_OK)
                return TCL_ERROR;
        }
    }
    return TCL_OK;
}

// The shell's own evaluation: one element per object, its value or
// "No Data", with its path first when names were asked for; or the
// expression's value.
static int examine_in_dataset(Tcl_Interp *interp, const gui_examine_request &request, std::vector<Tcl_Obj *> &patterns)
{
    std::vector<gui_examined> objects;
    std::string expr_value;
    int status = gui_object_hooks.examine(interp, &request, (int)patterns.size(), patterns.data(), &objects,
                                          &expr_value);
    // Handed on unchanged and not turned into TCL_ERROR, because examine_cmd gives TCL_CONTINUE a
    // meaning of its own.
    if (status != TCL_OK)
        return status;
    if (request.has_expr) {
        // Text the hook left in the result is kept, and the expression's value follows on a new
        // line.
        if (*Tcl_GetStringResult(interp))
            Tcl_AppendResult(interp, "\n", nullptr);
        Tcl_AppendResult(interp, expr_value.c_str(), nullptr);
        return TCL_OK;
    }
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (const gui_examined &o : objects) {
        Tcl_Obj *value = Tcl_NewStringObj(o.has_value ? o.value.c_str() : "No Data", -1);
        // With names each entry is a pair, so two objects may read "{/a 1} {/b {No Data}}";
        // without names the same objects read "1 {No Data}".
        if (request.names) {
            Tcl_Obj *pair = Tcl_NewListObj(0, nullptr);
            Tcl_ListObjAppendElement(nullptr, pair, Tcl_NewStringObj(o.path.c_str(), -1));
            Tcl_ListObjAppendElement(nullptr, pair, value);
            value = pair;
        }
        Tcl_ListObjAppendElement(nullptr, list, value);
    }
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

static int examine_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "examine: wrong number of args.\n", nullptr);
        gui_append_usage(interp, "examine");
        return TCL_ERROR;
    }
    static const char *const options[] = {"binary", "octal",  "decimal", "unsigned", "hexadecimal", "ascii",
                                          "signed", "name",   "value",   "quiet",    "delta",       "time",
                                          "expr",   "context", "env",    "recursive", "in",         "out",
                                          "inout",  "internal", "ports", "gui",      "kernel",      nullptr};
    // Runs parallel to the first seven options, so those must stay at the front and in this order.
    // For example -hexadecimal is position 5 and takes radixes[4], which is 16; decimal and signed
    // both give 10.
    static const int radixes[] = {2, 8, 10, 110, 16, 100, 10};
    gui_examine_request request{};
    request.radix = 1;
    request.delta = -1;
    int count = objc - 1;
    Tcl_Obj *const *words = objv + 1;
    std::vector<Tcl_Obj *> patterns;
    // Starts from an empty result, since several errors below append to it.
    Tcl_ResetResult(interp);
    while (count > 0) {
        int position = 0;
        const char *word = Tcl_GetString(words[0]);
        // Patterns and options may be mixed in any order; what does not start with a dash is
        // collected as a pattern.
        if (word[0] != '-') {
            patterns.push_back(words[0]);
            count--;
            words++;
            continue;
        }
        // Position counts from 1. The branches below rely on the call having moved count and words
        // past the option, so words[0] is then the option's argument and a count of 0 means that
        // it is missing.
        if (gui_match_option(interp, &count, &words, &position, options))
            return TCL_ERROR;
        const char *name = options[position - 1];
        if (position <= 7) {
            request.radix = radixes[position - 1];
        } else if (!strcmp(name, "name")) {
            request.names = 1;
        } else if (!strcmp(name, "value")) {
            request.names = 0;
        } else if (!strcmp(name, "delta")) {
            if (count == 0) {
                Tcl_SetResult(interp, const_cast<char *>("Missing delta value argument"), TCL_STATIC);
                return TCL_ERROR;
            }
            if (gui_get_number_arg(interp, Tcl_GetString(words[0]), &request.delta))
                return TCL_ERROR;
            count--, words++;
        } else if (!strcmp(name, "time")) {
            if (count == 0) {
                Tcl_SetResult(interp, const_cast<char *>("Missing time value argument"), TCL_STATIC);
                return TCL_ERROR;
            }
            std::string t = Tcl_GetString(words[0]);
            count--, words++;
            if (t.empty() || !((t[0] >= '0' && t[0] <= '9') || (t.size() > 1 && t[1] == '{'))) {
                Tcl_SetResult(interp, const_cast<char *>("Bad time argument"), TCL_STATIC);
                return TCL_ERROR;
            }
            if (count > 0 && is_time_unit(Tcl_GetString(words[0]))) {
                t += std::string(" ") + Tcl_GetString(words[0]);
                count--, words++;
            }
            tvrTime64T ticks;
            int sign = time_parse_user_unit(t.c_str(), &ticks);
            // The second parser is tried only when the first could not read the text at all; a
            // negative answer is kept so that it gets its own message.
            if (sign == 0)
                sign = time_parse(t.c_str(), &ticks);
            if (sign < 0) {
                Tcl_AppendResult(interp, "Invalid negative time: ", t.c_str(), nullptr);
                return TCL_ERROR;
            }
            if (sign == 0) {
                Tcl_AppendResult(interp, "Invalid time specified: ", t.c_str(), nullptr);
                return TCL_ERROR;
            }
            request.has_time = 1;
            // The typed text is stored, with its unit if there was one, and the hook receives
            // that; the ticks served only as a check.
            request.time = t;
        } else if (!strcmp(name, "expr")) {
            if (count == 0) {
                Tcl_SetResult(interp, const_cast<char *>("Missing expression value argument"), TCL_STATIC);
                return TCL_ERROR;
            }
            request.expr = Tcl_GetString(words[0]);
            request.has_expr = 1;
            count--, words++;
        } else if (!strcmp(name, "context") || !strcmp(name, "env")) {
            if (count == 0) {
                Tcl_SetResult(interp, const_cast<char *>("Missing context name argument"), TCL_STATIC);
                return TCL_ERROR;
            }
            request.context = Tcl_GetString(words[0]);
            count--, words++;
        } else if (!strcmp(name, "recursive")) {
            request.recursive = 1;
        } else if (!strcmp(name, "in")) {
            // Selections add up, so "-in -out" asks for both kinds, and -ports equals -in -out
            // -inout together.
            request.selection |= GUI_SELECT_IN;
        } else if (!strcmp(name, "out")) {
            request.selection |= GUI_SELECT_OUT;
        } else if (!strcmp(name, "inout")) {
            request.selection |= GUI_SELECT_INOUT;
        } else if (!strcmp(name, "internal")) {
            request.selection |= GUI_SELECT_INTERNAL;
        } else if (!strcmp(name, "ports")) {
            request.selection |= GUI_SELECT_IN | GUI_SELECT_OUT | GUI_SELECT_INOUT;
        } else if (!strcmp(name, "gui")) {
            request.gui = 1;
        } else if (!strcmp(name, "kernel")) {
            request.kernel = 1;
        }
    }
    // A plain examine tries the kernel first. With -gui, -time or -expr the question goes straight
    // to the dataset hook, and -kernel has no effect on that path.
    if (!request.gui && !request.has_expr && !request.has_time) {
        std::vector<std::string> typed;
        for (int i = 1; i < objc; i++)
            typed.push_back(Tcl_GetString(objv[i]));
        if (send_words(interp, "tvr_examine", typed) == TCL_OK)
            return TCL_OK;
        // With -kernel the refusal is final and the kernel's message stays in the result.
        if (request.kernel)
            return TCL_ERROR;
        // The kernel does not know the item: the datasets answer, and
        // while they are not built the kernel's error stands.
        Tcl_Obj *kernel_error = Tcl_GetObjResult(interp);
        // The interpreter holds the result object and lets go of it at the reset below; this
        // reference keeps the error text available in case it must be put back.
        Tcl_IncrRefCount(kernel_error);
        Tcl_ResetResult(interp);
        if (request.selection == 0)
            request.selection = GUI_SELECT_ALL;
        // No dataset to look in (TCL_CONTINUE), or none built: the kernel's
        // error stands.
        int status = examine_in_dataset(interp, request, patterns);
        if (status == TCL_CONTINUE || (status != TCL_OK && strstr(Tcl_GetStringResult(interp), "routine not built"))) {
            Tcl_SetObjResult(interp, kernel_error);
            status = TCL_ERROR;
        }
        Tcl_DecrRefCount(kernel_error);
        return status;
    }
    // An expression can be evaluated without patterns; the other requests need at least one.
    if (!request.has_expr && patterns.empty()) {
        Tcl_SetResult(interp, const_cast<char *>("Missing pattern argument"), TCL_STATIC);
        return TCL_ERROR;
    }
    if (request.selection == 0)
        request.selection = GUI_SELECT_ALL;
    return examine_in_dataset(interp, request, patterns);
}

static int gui_find_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    static const char *const options[] = {"recursive", "in", "out", "inout", "internal", "ports", nullptr};
    int recursive = 0, selection = 0;
    std::vector<Tcl_Obj *> patterns;
    for (int i = 1; i < objc; i++) {
        const char *word = Tcl_GetString(objv[i]);
        if (word[0] != '-') {
            patterns.push_back(objv[i]);
            continue;
        }
        // A count of 1 and a copy of the pointer let the matcher see just this word, so the loop's
        // own index stays in charge of the walk.
        int count = 1, position = 0;
        Tcl_Obj *const *w = objv + i;
        // An unknown option is skipped and does not end the command; the reset after the loop
        // clears what the matcher may have written.
        if (gui_match_option(interp, &count, &w, &position, options))
            continue;
        // Indexed by position minus one. Entry 0 stands for -recursive, which selects nothing;
        // -ports is position 6 and takes bits[5].
        static const int bits[] = {0, GUI_SELECT_IN, GUI_SELECT_OUT, GUI_SELECT_INOUT, GUI_SELECT_INTERNAL,
                                   GUI_SELECT_IN | GUI_SELECT_OUT | GUI_SELECT_INOUT};
        if (position == 1)
            recursive = 1;
        else if (position > 1)
            selection |= bits[position - 1];
    }
    Tcl_ResetResult(interp);
    return gui_object_hooks.find(interp, recursive, selection ? selection : GUI_SELECT_ALL, (int)patterns.size(),
                                 patterns.data());
}

// guiLog and guiNolog: options first in their order, patterns gathered.
static int log_cmd(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // Both commands share this function and are told apart by the client data given at
    // registration: null for guiLog, non-null for guiNolog.
    bool nolog = data != nullptr;
    const char *user_name = nolog ? "nolog" : "log";
    if (objc < 2) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, user_name, ": wrong number of args.\n", nullptr);
        gui_append_usage(interp, user_name);
        return TCL_ERROR;
    }
    static const char *const log_options[] = {"recursive", "howmany", "in", "out", "inout", "internals", "ports", nullptr};
    // There are no selection options in this list, so guiNolog passes GUI_SELECT_ALL to the hook
    // each time.
    static const char *const nolog_options[] = {"recursive", "reset", "all", "howmany", nullptr};
    const char *const *options = nolog ? nolog_options : log_options;
    int flags = 0, selection = 0;
    Tcl_Obj *patterns = Tcl_NewListObj(0, nullptr);
    // Held across the hook call. The error exit inside the loop has to release it as well, and a
    // hook that wants to keep the list must take its own reference.
    Tcl_IncrRefCount(patterns);
    for (int i = 1; i < objc; i++) {
        const char *word = Tcl_GetString(objv[i]);
        if (word[0] != '-') {
            Tcl_ListObjAppendElement(nullptr, patterns, objv[i]);
            continue;
        }
        // The first option starting with the typed letters wins: "-r" is recursive and "-res"
        // reset, "-i" is in and "-int" internals. A lone dash matches nothing and is reported as
        // unrecognised.
        int which = -1;
        for (int o = 0; options[o] && which < 0; o++)
            if (word[1] && !strncmp(options[o], word + 1, strlen(word + 1)))
                which = o;
        if (which < 0) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "Unrecognized switch: ", word, "\n", nullptr);
            gui_append_usage(interp, user_name);
            Tcl_DecrRefCount(patterns);
            return TCL_ERROR;
        }
        const char *name = options[which];
        if (!strcmp(name, "recursive"))
            flags |= GUI_LOG_RECURSIVE;
        else if (!strcmp(name, "howmany"))
            flags |= GUI_LOG_HOWMANY;
        else if (!strcmp(name, "reset"))
            flags |= GUI_LOG_RESET;
        else if (!strcmp(name, "all"))
            flags |= GUI_LOG_ALL;
        else if (!strcmp(name, "in"))
            selection |= GUI_SELECT_IN;
        else if (!strcmp(name, "out"))
            selection |= GUI_SELECT_OUT;
        else if (!strcmp(name, "inout"))
            selection |= GUI_SELECT_INOUT;
        else if (!strcmp(name, "internals"))
            selection |= GUI_SELECT_INTERNAL;
        else if (!strcmp(name, "ports"))
            selection |= GUI_SELECT_IN | GUI_SELECT_OUT | GUI_SELECT_INOUT;
    }
    Tcl_ResetResult(interp);
    int status = gui_object_hooks.log(interp, nolog, flags, selection ? selection : GUI_SELECT_ALL, patterns);
    Tcl_DecrRefCount(patterns);
    return status;
}

static int searchlog_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 3) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "searchlog: wrong number of args.\n", nullptr);
        gui_append_usage(interp, "searchlog");
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    gui_search_request request{};
    // Asks for the first match unless -count says otherwise.
    request.count = 1;
    // Option errors are collected and the loop goes on, so the user sees all of them in one
    // result.
    bool failed = false;
    int i = 1;
    // Options must come first: the first word without a dash ends the loop and is taken as the
    // start time. They are compared in full here, with no short forms.
    for (; i < objc && Tcl_GetString(objv[i])[0] == '-'; i++) {
        std::string word = Tcl_GetString(objv[i]);
        bool has_next = i + 1 < objc;
        if (word == "-rising") {
            // Rising and falling exclude each other and the last one typed wins; -anyedge clears
            // both bits, so no edge bit means any edge.
            request.flags = (request.flags & ~GUI_SEARCH_FALLING) | GUI_SEARCH_RISING;
        } else if (word == "-falling") {
            request.flags = (request.flags & ~GUI_SEARCH_RISING) | GUI_SEARCH_FALLING;
        } else if (word == "-anyedge") {
            request.flags &= ~(GUI_SEARCH_RISING | GUI_SEARCH_FALLING);
        } else if (word == "-reverse") {
            request.flags |= GUI_SEARCH_REVERSE;
        } else if (word == "-deltas") {
            request.flags |= GUI_SEARCH_DELTAS;
        } else if (word == "-expr") {
            if (!has_next) {
                Tcl_AppendResult(interp, "Missing expression string.\n", nullptr);
                failed = true;
            } else {
                request.expr = Tcl_GetString(objv[++i]);
                request.has_expr = 1;
            }
        } else if (word == "-value") {
            if (!has_next) {
                Tcl_AppendResult(interp, "Missing value string.\n", nullptr);
                failed = true;
            } else {
                request.value = Tcl_GetString(objv[++i]);
                request.has_value = 1;
            }
        } else if (word == "-count" || word == "-startDelta") {
            int number = 0;
            bool count = word == "-count";
            // The null interpreter keeps Tcl's own number message out of the result, leaving just
            // the line appended below.
            if (!has_next || Tcl_GetInt(nullptr, Tcl_GetString(objv[i + 1]), &number) != TCL_OK) {
                Tcl_AppendResult(interp, count ? "Missing count value.\n" : "Missing start delta value.\n", nullptr);
                failed = true;
                // The bad number is stepped over too, or the loop would take it for the start time
                // and stop before the options behind it were checked.
                if (has_next)
                    i++;
            } else {
                i++;
                (count ? request.count : request.start_delta) = number;
            }
        } else if (word == "-env") {
            if (!has_next) {
                Tcl_AppendResult(interp, "Missing or invalid env path.\n", nullptr);
                failed = true;
            } else {
                request.env = Tcl_GetString(objv[++i]);
            }
        } else {
            Tcl_AppendResult(interp, "Unrecognized option: \"", word.c_str(), "\" ignored.\n", nullptr);
            failed = true;
        }
    }
    if (failed)
        return TCL_ERROR;
    // The braces may arrive as ordinary characters of the word; "{10 ns}" is then reduced to "10
    // ns" before the check.
    std::string start = i < objc ? Tcl_GetString(objv[i]) : "";
    if (start.size() > 1 && start.front() == '{' && start.back() == '}')
        start = start.substr(1, start.size() - 2);
    // A number followed by a unit word is one time, when patterns or an
    // expression still follow it.
    if (i + 1 < objc && is_time_unit(Tcl_GetString(objv[i + 1])) && !start.empty() &&
        start.find_first_not_of("0123456789.") == std::string::npos && (i + 2 < objc || request.has_expr)) {
        // In "searchlog 10 ns /clk" the unit is joined to give "10 ns" and the pattern is /clk. In
        // "searchlog 10 ns" nothing would be left to search for, so "10" is the start time and
        // "ns" the pattern.
        start += std::string(" ") + Tcl_GetString(objv[i + 1]);
        i++;
    }
    // An empty start, as when the words ran out after the options, fails here too. The index
    // therefore still points at a real word when it is advanced below, and objc - i cannot become
    // negative.
    if (!time_text(start)) {
        Tcl_AppendResult(interp, "Missing or invalid start time.\n", nullptr);
        return TCL_ERROR;
    }
    request.start = start;
    i++;
    if (!request.has_expr && i >= objc) {
        Tcl_AppendResult(interp, "Missing Signal name or list or pattern.\n", nullptr);
        return TCL_ERROR;
    }
    gui_search_result found{};
    if (gui_object_hooks.search(interp, &request, objc - i, objv + i, &found) != TCL_OK) {
        // A message from the hook is kept; the general one is used only when it left none.
        if (!*Tcl_GetStringResult(interp))
            Tcl_AppendResult(interp, "Error encountered in search", nullptr);
        return TCL_ERROR;
    }
    if (!found.found) {
        // Finding nothing is not an error: the script gets an empty time and a match count of 0
        // and can test for those.
        Tcl_SetResult(interp, const_cast<char *>("{{} 0}"), TCL_STATIC);
        return TCL_OK;
    }
    const char *time = time_to_string(found.time, TIME_FMT_LARGEST_UNIT);
    // The outer braces make the result a list of one entry. With -deltas the delta stands between
    // the time and the match count, so a hit at delta 3 with 1 match ends in "3 1"; without it
    // only the count follows the time.
    if (request.flags & GUI_SEARCH_DELTAS)
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("{{%s} %d %d}", time, found.delta, found.matches));
    else
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("{{%s} %d}", time, found.matches));
    return TCL_OK;
}

// Binds the commands in the given interpreter; Tcl replaces a command that already has one of
// these names.
void gui_object_commands_register(Tcl_Interp *main_interp)
{
    Tcl_CreateObjCommand(main_interp, "force", force_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "noforce", noforce_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "examine", examine_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "exa", examine_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "tvr_gui_find", gui_find_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "guiLog", log_cmd, nullptr, nullptr);
    // The value 1 is a mere marker that log_cmd compares with null; it is not an address and must
    // not be dereferenced.
    Tcl_CreateObjCommand(main_interp, "guiNolog", log_cmd, (ClientData)1, nullptr);
    Tcl_CreateObjCommand(main_interp, "searchlog", searchlog_cmd, nullptr, nullptr);
}
