// The shell's virtual command over the log library's virtuals dataset.
#include "tkgui/palwin/gui_virtual.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/palwin/gui_object_commands.h"
#include "tkgui/palwin/gui_live_symbols.h"
#include "tkgui/palwin/gui_sim_commands.h"
#include "tkgui/palwin/gui_wlf.h"
#include "tkgui/palwin/macro_engine.h"
#include "tkgui/wlf/wlfVirtual.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

// ---- Usage texts ----

namespace {

// The heading and the syntax line are kept apart because some replies to an unknown option show
// the syntax alone.
struct usage_pair {
    const char *what;
    const char *how;
};

const usage_pair usage_signal = {
    "To create a new virtual signal:\n",
    "  virtual signal [-env <path>] [-install <path>] [-implicit] {<expressionString>} <name>\n"};
const usage_pair usage_function = {
    "To create a new virtual function:\n",
    "  virtual function [-env <path>] [-install <path>] [-implicit] {<expressionString>} <name>\n"};
const usage_pair usage_region = {"To create a new virtual region or delete a virtual region:\n",
                                 "  virtual region [-delete] <parentPath> <regionName>\n"};
const usage_pair usage_type = {"To create a new virtual type or delete a virtual type:\n",
                               "  virtual type [-delete] [{<list_of_strings>}] <newTypeName>\n"};
const char usage_log_what[] = "To log or unlog the inputs to a virtual signal or function:\n";
const char usage_log_1[] = "  virtual log|nolog [-kind <kind>]|[-region <path>] [-recursive] \n";
const char usage_log_2[] =
    "          [-only] [-in] [-out] [-inout] [-internal] [-ports] [<signalName>|<pattern>]+\n";
const usage_pair usage_delete = {"To delete a virtual signal:\n",
                                 "  virtual delete [-kind <kind>] [<wildcardPattern>|<name>]+\n"};
const usage_pair usage_describe = {"To get info about a virtual signal or function:\n",
                                   "  virtual describe [-kind <kind>] [<wildcardPattern>|<name>]+\n"};
const usage_pair usage_define = {"To get a command string that will re-create a virtual signal or function:\n",
                                 "  virtual define [-kind <kind>] [<wildcardPattern>|<name>]+\n"};
const usage_pair usage_find = {"To find a virtual signal or function by name:\n",
                               "  virtual find [-kind <kind>] [<wildcardPattern>|<name>]+\n"};
const usage_pair usage_show = {"To show the names of all the virtuals currently defined:\n",
                               "  virtual show [-kind <kind>]\n"};
const usage_pair usage_save = {"To save the definitions of all virtuals currently defined:\n",
                               "  virtual save [-append] [<filename>]\n"};
const usage_pair usage_count = {"To count the number of virtuals currently defined that have not been saved:\n",
                                "  virtual count [-kind <kind>]\n"};
const usage_pair usage_path = {"To get the full install path of a virtual given its leaf name:\n",
                               "  virtual path [-kind <kind>] <name>\n"};
const usage_pair usage_expand = {"To expand a virtual signal to a list of all its elements:\n",
                                 "  virtual expand [-base] [-region <path>] [<signalName>|<pattern>]+\n"};
const usage_pair usage_hide = {
    "To hide or un-hide a virtual or normal signal as displayed in the signals window:\n",
    "  virtual hide|nohide [-kind <kind>]|[-region <path>] [<signalName>|<pattern>]+\n"};

std::string pair_text(const usage_pair &p) { return std::string(p.what) + p.how; }
std::string log_usage() { return std::string(usage_log_what) + usage_log_1 + usage_log_2; }

std::string full_usage()
{
    std::string u = "Usage for \"virtual\" command:\n";
    for (const usage_pair *p : {&usage_signal, &usage_function, &usage_region, &usage_type})
        u += pair_text(*p);
    u += log_usage();
    for (const usage_pair *p : {&usage_delete, &usage_describe, &usage_define, &usage_show, &usage_save,
                                &usage_count, &usage_path, &usage_expand, &usage_hide})
        u += pair_text(*p);
    return u;
}

// Sets the whole result and returns the status it was given, so a caller can reply and leave in
// one statement.
int answer(Tcl_Interp *interp, const std::string &text, int status)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), (int)text.size()));
    return status;
}

// A word that begins "-help" (as a prefix of it).
bool help_word(const char *word)
{
    // A lone "-" is too short to count, "-h" is enough, and "-helpx" fails because its sixth
    // character is compared with the terminating null.
    size_t n = strlen(word);
    return n >= 2 && !strncmp("-help", word, n);
}

// A word beginning with "-" matched as a prefix of one of the names; the
// position in names, or -1.
int option_index(const char *word, const char *const names[])
{
    // Looks one character past the start, so the word must not be empty; the option loops call
    // this only after seeing a leading dash.
    size_t n = strlen(word + 1);
    if (word[0] != '-' || n == 0)
        return -1;
    // The first name that fits wins, so the order of a caller's table decides what a short form
    // means, and the returned position has to agree with the caller's tests on it.
    for (int i = 0; names[i]; i++)
        if (!strncmp(names[i], word + 1, n))
            return i;
    return -1;
}

std::string trim_trailing(const char *text)
{
    std::string s = text;
    while (!s.empty() && isspace((unsigned char)s.back()))
        s.pop_back();
    return s;
}

// A name that begins with a backslash is an escaped name and may hold any characters. An empty
// name passes as well, so create_object refuses an empty type name before asking.
bool legal_name(const std::string &name)
{
    if (name.empty() || name[0] == '\\')
        return true;
    for (char c : name)
        if (!isalnum((unsigned char)c) && c != '_')
            return false;
    return true;
}

// -kind's region of the virtuals dataset (null: not a kind name).
WlfSymbol *kind_region(const char *word)
{
    static const struct {
        const char *name;
        int region;
    } kinds[] = {{"designs", WLF_VREGION_DESIGN},
                 {"explicits", WLF_VREGION_EXPLICITS},
                 {"functions", WLF_VREGION_FUNCTIONS},
                 {"implicits", WLF_VREGION_IMPLICITS},
                 {"signals", WLF_VREGION_SIGNALS}};
    // The kinds begin with different letters, so one letter is enough. An empty word is refused
    // first, because it would match the first entry as a prefix.
    size_t n = strlen(word);
    if (!n)
        return nullptr;
    for (auto &k : kinds)
        if (!strncmp(k.name, word, n))
            return wlfVirtualGetRegion(k.region);
    return nullptr;
}

std::string path_of(WlfSymbol *sym, int with_dataset)
{
    std::string out;
    ObjFullName(sym, &out, with_dataset);
    return out;
}

bool is_virtual_object(WlfSymbol *s)
{
    // Covers the kinds this code gives out itself, 2001 for a link and 2003 for a region, and
    // whatever carries the link flag. Null is not virtual.
    return s && ((s->kind >= 2001 && s->kind <= 2004) || (s->flags & WLF_FLAG_LINK));
}

// ---- User types ----

gui_user_type *user_types;
// The change state: set when a user type is added or removed, cleared by
// a successful save.
int types_changed;

// Undoes gui_make_enum_type: the literals, their array and the descriptor come from the C
// allocator and go with free, whereas the list entry was made with new. The right bound is the
// index of the last literal, hence the inclusive loop.
void free_user_type(gui_user_type *t)
{
    if (t->type) {
        const char **lits = (const char **)t->type->element;
        for (int i = 0; lits && i <= t->type->right.w.lo; i++)
            free((void *)lits[i]);
        free(lits);
        free(t->type);
    }
    delete t;
}

void clear_user_types()
{
    while (user_types) {
        // The successor is read before the entry is freed.
        gui_user_type *n = user_types->next;
        free_user_type(user_types);
        user_types = n;
    }
}

// The text is itself a command that makes the type again. A type "state" with the literals idle
// and run gives "virtual type { idle run} state" and a newline.
std::string type_definition(const gui_user_type *t)
{
    std::string line = "virtual type {";
    const char **lits = (const char **)t->type->element;
    for (int i = 0; i <= t->type->right.w.lo; i++)
        line += std::string(" ") + lits[i];
    return line + "} " + t->name + "\n";
}

// Oldest first, so that replaying the lines keeps the order of the list.
std::vector<gui_user_type *> types_oldest_first()
{
    // New types are put at the head of the list, so inserting at the front of the vector reverses
    // it. The pointers are borrowed and last until the entry is freed.
    std::vector<gui_user_type *> all;
    for (gui_user_type *t = user_types; t; t = t->next)
        all.insert(all.begin(), t);
    return all;
}

// Counts the entries that virtual_save_definitions has not written since they were created.
int unsaved_type_count()
{
    int n = 0;
    for (gui_user_type *t = user_types; t; t = t->next)
        n += !t->saved;
    return n;
}

int type_count()
{
    int n = 0;
    for (gui_user_type *t = user_types; t; t = t->next)
        n++;
    return n;
}

// ---- Restart script ----

Tcl_DString restart_script;
bool restart_script_ready;
// The last argument given to restartPrepare. With "0" restartVirtual replays the kept script; any
// other text makes it throw the script away.
std::string restart_argument = "0";

// A Tcl_DString has to be initialised before use, so the restart code reaches it through here.
// Tcl_DStringFree leaves it initialised and empty, which is why the flag is never cleared.
Tcl_DString *script()
{
    if (!restart_script_ready) {
        Tcl_DStringInit(&restart_script);
        restart_script_ready = true;
    }
    return &restart_script;
}

// ---- Paths ----

// A path of the current dataset (a dataset prefix selects another).
WlfSymbol *lookup_scope(const char *path)
{
    if (!path || !*path)
        return nullptr;
    // The library error is cleared because a failed lookup is answered with the caller's own
    // message, and a stale error must not turn up in a later one.
    WlfSymbol *s = gui_lookup_path(path);
    wlfiClearError();
    return s;
}

// The virtual objects that refer (themselves or through their inputs or
// children) to a dataset.
bool refers_to(WlfSymbol *sym, WlfFile *file, int depth = 0)
{
    // The depth limit ends the search on a chain of links or inputs that leads back to itself;
    // beyond 64 steps the answer is no.
    if (!sym || depth > 64)
        return false;
    // A link is judged by what it points to and not by the file the link itself lies in.
    if ((sym->flags & WLF_FLAG_LINK) && sym->alias_target)
        return refers_to(sym->alias_target, file, depth + 1);
    WlfSymbol *r = ObjResolve(sym);
    if (r != sym && r && ObjGetFile(r) == file)
        return true;
    // An ordinary object belongs to the dataset of its file. A virtual one goes on to its
    // expression and children, since those are what tie it to other datasets.
    if (!is_virtual_object(r))
        return r && ObjGetFile(r) == file;
    if (r->expr) {
        if (r->expr->sym && ObjGetFile(ObjResolve(r->expr->sym)) == file)
            return true;
        for (WlfSymbolList *n = r->expr->inputs; n; n = n->next)
            if (refers_to(n->symbol, file, depth + 1))
                return true;
    }
    // The marker WLF_CHILDREN_LATER stands where a child pointer would be, so it is tested before
    // the list is followed.
    if (r->first_child != WLF_CHILDREN_LATER)
        for (WlfSymbol *c = r->first_child; c; c = c->next)
            if (refers_to(c, file, depth + 1))
                return true;
    return false;
}

// Unlinks, below a region (its sub-regions searched too), the objects the
// test selects.
template <class Test> void unlink_below(WlfSymbol *region, Test test)
{
    if (!region || region->first_child == WLF_CHILDREN_LATER)
        return;
    // Selected objects are gathered first and unlinked afterwards, because unlinking releases a
    // symbol and the loop still needs its next pointer.
    std::vector<WlfSymbol *> drop;
    for (WlfSymbol *c = region->first_child; c; c = c->next) {
        // A real sub-region is searched but not put to the test itself, so it stays in place even
        // when all it held is removed. Links to regions are tested like other objects.
        if (c->kind == 2003 && !(c->flags & WLF_FLAG_LINK) && c->cls == classContext)
            unlink_below(c, test);
        else if (test(c))
            drop.push_back(c);
    }
    for (WlfSymbol *s : drop)
        wlfUnlinkSymbolId(s);
}

// Unlinking releases a symbol: the explicit links go first, while their
// targets still stand.
template <class Test> void unlink_virtuals(Test test)
{
    for (int r : {WLF_VREGION_EXPLICITS, WLF_VREGION_SIGNALS, WLF_VREGION_FUNCTIONS, WLF_VREGION_DESIGN,
                  WLF_VREGION_IMPLICITS})
        unlink_below(wlfVirtualGetRegion(r), test);
    // One notice after the five regions are done, instead of one for each object.
    wlfVirtualsChanged();
}

void reset_change_state()
{
    types_changed = 0;
    wlfVirtualsChanged();
}

} // namespace

// log_one calls through these entries, so logging can be redirected by replacing them; by default
// they lead to the library.
gui_virtual_log_hooks_rec gui_virtual_log_hooks = {wlfLogSymbol, wlfStopLogSymbol};

gui_user_type *gui_user_types() { return user_types; }

// The descriptor still belongs to the list and is freed with its entry when the type is deleted or
// the types are cleared. gui_virtual_register gives this function to the library as its type
// lookup.
const type_desc *gui_lookup_user_type(const char *name)
{
    if (!name)
        return nullptr;
    for (gui_user_type *t = user_types; t; t = t->next)
        if (t->name == name)
            return t->type;
    return nullptr;
}

// Three literals give bounds 0 to 2 and a size of 1; the size becomes 4 from 256 literals on. The
// literals are copied, and the array has one extra slot that stays null. The caller owns the
// result, and count should be at least 1 for the bounds to make sense.
type_desc *gui_make_enum_type(int count, const char *const literals[])
{
    type_desc *td = (type_desc *)calloc(1, sizeof(type_desc));
    const char **lits = (const char **)calloc((size_t)count + 1, sizeof(char *));
    for (int i = 0; i < count; i++)
        lits[i] = strdup(literals[i]);
    td->kind = TD_ENUM;
    td->direction = 1;
    td->size = count < 256 ? 1 : 4;
    td->left.w.lo = 0;
    td->right.w.lo = count - 1;
    td->element = lits;
    return td;
}

// Writes the types oldest first and returns how many lines went out; a null pattern selects all of
// them. Each type written is marked saved, which is what a later append and unsaved_type_count go
// by.
int virtual_save_definitions(FILE *stream, const char *pattern, int only_unsaved)
{
    int lines = 0;
    for (gui_user_type *t : types_oldest_first()) {
        if (only_unsaved && t->saved)
            continue;
        if (pattern && !Tcl_StringMatch(t->name.c_str(), pattern))
            continue;
        std::string line = type_definition(t);
        fputs(line.c_str(), stream);
        t->saved = 1;
        lines++;
    }
    return lines;
}

int restartVirtual(Tcl_Interp *interp)
{
    Tcl_DString *s = script();
    // Any argument but "0" means that nothing is to be replayed, so a script left from an earlier
    // prepare is dropped.
    if (restart_argument != "0" || Tcl_DStringLength(s) == 0) {
        Tcl_DStringSetLength(s, 0);
        return TCL_OK;
    }
    std::string text(Tcl_DStringValue(s), (size_t)Tcl_DStringLength(s));
    // The script is taken out before it runs, so it is used up even when it fails, and the virtual
    // commands inside it find the kept string empty.
    Tcl_DStringFree(s);
    // The definitions name their context inside their expressions; a
    // session over the live log alone has no current dataset, so the live
    // one stands for it meanwhile.
    bool no_current = !wlfGetCurrentDataset() && gui_live_dataset();
    if (no_current)
        wlfSetCurrentDatasetFile(gui_live_dataset());
    // While this is set, create_object and hide_objects send no change events, so the replay does
    // not trigger one for each definition.
    gui_change_events_held = 1;
    int status = Tcl_EvalEx(interp, text.c_str(), (int)text.size(), TCL_EVAL_GLOBAL);
    gui_change_events_held = 0;
    // Undone only when this function chose the dataset, and before the error test, so a failed
    // replay does not leave it current.
    if (no_current)
        wlfiDatasetForgetCurrent(wlfGetCurrentDataset());
    if (status != TCL_OK) {
        // Sent through the library's error so that the reply has the same form as its other
        // messages. The interpreter's result is read here before it is replaced below.
        wlfiError(15, "Error in restartVirtual: %s", Tcl_GetStringResult(interp));
        Tcl_SetObjResult(interp, Tcl_NewStringObj(wlfErrorMsg(), -1));
        return TCL_ERROR;
    }
    // Creating an object leaves its path as the result; the last such path is not an answer to the
    // restart.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// ---- Substitution of Tcl variables ----

int gui_substitute_variables(Tcl_Interp *interp, const char *text, std::string *out, std::string *missing)
{
    // Replaces $name and $name(index) by the values of global variables. With sel(bus) set to
    // "/top/a", the text "$sel(bus) + 1" becomes "/top/a + 1". Inserted values are not scanned
    // again. On an unknown variable its name goes into *missing, and *out holds just the part done
    // so far.
    out->clear();
    bool on = true;
    size_t n = strlen(text);
    for (size_t i = 0; i < n;) {
        char c = text[i];
        if (c == '\\') {
            // Inside such a name a doubled backslash stands for one character of the name; both
            // are copied and the name goes on.
            if (!on && i + 1 < n && text[i + 1] == '\\') {
                out->append(text + i, 2);
                i += 2;
                continue;
            }
            out->push_back(c);
            on = !on;
            i++;
            continue;
        }
        if (c != '$' || !on) {
            out->push_back(c);
            i++;
            continue;
        }
        size_t start = ++i;
        // Only white space or "(" ends a name, so "$v+1" asks for a variable called "v+1".
        while (i < n && !isspace((unsigned char)text[i]) && text[i] != '(')
            i++;
        std::string name(text + start, i - start);
        bool element = false;
        std::string index;
        if (i < n && text[i] == '(') {
            size_t open = ++i;
            // The index is taken literally up to the first ")", without substitution inside it. If
            // there is none, it runs to the end of the text.
            while (i < n && text[i] != ')')
                i++;
            index.assign(text + open, i - open);
            element = true;
            if (i < n)
                i++;   // the ")" is dropped
        }
        // An empty name, from a lone dollar, is treated as an unknown variable without asking Tcl.
        const char *value =
            name.empty() ? nullptr
                         : Tcl_GetVar2(interp, name.c_str(), element ? index.c_str() : nullptr, TCL_GLOBAL_ONLY);
        if (!value) {
            *missing = element ? name + "(" + index + ")" : name;
            return TCL_ERROR;
        }
        out->append(value);
    }
    return TCL_OK;
}

// The hook has no interpreter argument, so it is passed here: registration sets it, and
// virtual_cmd sets it again to the interpreter it is called from.
static Tcl_Interp *substitution_interp;

// The library's substitution step: a new text, or null with the
// expression error reported.
static char *substitute_hook(const char *text)
{
    if (!substitution_interp || !text)
        return nullptr;
    std::string out, missing;
    if (gui_substitute_variables(substitution_interp, text, &out, &missing) != TCL_OK) {
        wlfExprReportError(35, missing.c_str());
        return nullptr;
    }
    // A copy is returned because the string ends with this function.
    return strdup(out.c_str());
}

// ---- Creating ----

namespace {

enum { OP_SIGNAL, OP_FUNCTION, OP_REGION, OP_TYPE };

// Serves signal, function, region and type. The words are those after the subcommand: first
// options, which the loop consumes, then the expression, parent path or literal list, and last the
// name.
int create_object(Tcl_Interp *interp, int op, int objc, Tcl_Obj *const objv[])
{
    const usage_pair &usage = op == OP_SIGNAL     ? usage_signal
                              : op == OP_FUNCTION ? usage_function
                              : op == OP_REGION   ? usage_region
                                                  : usage_type;
    if (objc > 0 && help_word(Tcl_GetString(objv[0])))
        return answer(interp, pair_text(usage), TCL_OK);
    // The order settles short forms: "-i" means install, and implicit needs at least "-im". The
    // tests on the position below depend on it.
    static const char *const names[] = {"env", "install", "delete", "implicit", nullptr};
    WlfSymbol *env = nullptr, *install = nullptr;
    bool remove = false, implicit = false;
    while (objc > 0 && Tcl_GetString(objv[0])[0] == '-') {
        const char *word = Tcl_GetString(objv[0]);
        int which = option_index(word, names);
        objc--, objv++;
        if (which == 0 || which == 1) {
            // A missing path and one that cannot be found get the same reply.
            WlfSymbol *s = objc > 0 ? lookup_scope(Tcl_GetString(objv[0])) : nullptr;
            if (!s)
                return answer(interp, which == 0 ? "Missing or invalid env path\n" : "Missing or invalid install path\n",
                              TCL_ERROR);
            (which == 0 ? env : install) = s;
            objc--, objv++;
        } else if (which == 2) {
            remove = true;
        } else if (which == 3) {
            implicit = true;
        } else {
            char head[300];
            snprintf(head, sizeof head, "Unrecognized option: \"%.250s\" ignored.\n", word);
            return answer(interp, head + pair_text(usage), TCL_ERROR);
        }
    }
    if (op == OP_TYPE && remove && objc == 1) {
        // type -delete name
    } else if (objc < 2) {
        return answer(interp, pair_text(usage), TCL_ERROR);
    }
    // The name is the second word, except after "type -delete", where it may stand alone. A
    // deletion may thus also be given the full form with the literal list, which is then ignored.
    std::string name = trim_trailing(Tcl_GetString(objv[objc < 2 ? 0 : 1]));

    if (op == OP_REGION) {
        const char *parent_path = Tcl_GetString(objv[0]);
        WlfSymbol *parent = lookup_scope(parent_path);
        if (!parent)
            return answer(interp, std::string("Invalid region parent path: ") + parent_path + "\n", TCL_ERROR);
        if (!legal_name(name))
            return answer(interp, "Error: virtual region name \"" + name + "\" contains illegal characters\n",
                          TCL_ERROR);
        WlfSymbol *found = wlfiFindChild(parent, name.c_str());
        std::string where = std::string(parent_path) + "/" + name;
        if (remove) {
            if (!found)
                return answer(interp, "No such region found: " + where + "\n", TCL_ERROR);
            if (found->kind != 2003)
                return answer(interp, "Object is not a virtual region: " + where + "\n", TCL_ERROR);
            // Links to the region are removed while it still exists, since they are recognised by
            // comparing their target with it and would otherwise point to a released symbol.
            unlink_below(wlfVirtualGetRegion(WLF_VREGION_EXPLICITS),
                         [found](WlfSymbol *s) { return (s->flags & WLF_FLAG_LINK) && s->alias_target == found; });
            // Unlinking releases the region and what it holds.
            if (!wlfUnlinkSymbolId(found)) {
                wlfiError(23, "wlfUnlinkSymbolId: region not found under its parent");
                Tcl_ResetResult(interp);
                gui_append_wlf_error(interp);
                return TCL_ERROR;
            }
        } else {
            if (found)
                return answer(interp, "Region already exists: " + where + "\n", TCL_ERROR);
            WlfSymbol *region = ObjCreateContext(ObjGetFile(parent), name.c_str(), 2003, nullptr, nullptr, nullptr);
            if (!region) {
                Tcl_ResetResult(interp);
                gui_append_wlf_error(interp);
                return TCL_ERROR;
            }
            // The region is placed under its parent first; the link below only refers to it, so
            // the region is found both at its path and among the explicits.
            ObjAppendChild(parent, region);
            // The explicit link of a region (which has no value to share).
            WlfSymbol *explicits = wlfVirtualGetRegion(WLF_VREGION_EXPLICITS);
            WlfSymbol *link = ObjAlloc(classLink);
            if (!explicits || !link) {
                wlfiError(23, "Corrupted arg to wlfeInstallExplicitLink");
                Tcl_ResetResult(interp);
                gui_append_wlf_error(interp);
                return TCL_ERROR;
            }
            link->kind = 2001;
            link->flags = WLF_FLAG_LINK;
            link->name = strdup(name.c_str());
            link->file = wlfVirtualsDataset();
            link->alias_target = region;
            ObjAppendChild(explicits, link);
        }
        wlfVirtualsChanged();
        // The parent is reported and not the region, which may have just been released. A replay
        // holds the event back.
        if (!gui_change_events_held)
            gui_trigger_structure_changed(parent);
        Tcl_ResetResult(interp);
        return TCL_OK;
    }

    if (op == OP_TYPE) {
        if (name.empty())
            return answer(interp, "Null type name\n", TCL_ERROR);
        if (!legal_name(name))
            return answer(interp, "Error: virtual type name \"" + name + "\" contains illegal characters\n",
                          TCL_ERROR);
        if (remove) {
            // Walking by the address of the pointer lets the head and a middle entry be unlinked
            // in the same way, before the entry is freed.
            for (gui_user_type **p = &user_types; *p; p = &(*p)->next) {
                if ((*p)->name == name) {
                    gui_user_type *gone = *p;
                    *p = gone->next;
                    free_user_type(gone);
                    types_changed = 1;
                    wlfVirtualsChanged();
                    Tcl_ResetResult(interp);
                    return TCL_OK;
                }
            }
            return answer(interp, "User-defined type: " + name + " not found; aborting type deletion\n", TCL_ERROR);
        }
        // Not an error, so a script that defines the same type again carries on; the first
        // definition is kept.
        if (gui_lookup_user_type(name.c_str()))
            return answer(interp, "User-defined type: " + name + " already exists.\n", TCL_OK);
        int count = 0;
        Tcl_Obj **lits = nullptr;
        // No interpreter is passed, so Tcl's list error does not mix with the reply. Refusing an
        // empty list guarantees at least one literal and so an upper bound of 0 or more.
        if (Tcl_ListObjGetElements(nullptr, objv[0], &count, &lits) != TCL_OK || count == 0)
            return answer(interp, std::string("Invalid type enumeration list: ") + Tcl_GetString(objv[0]) + "\n",
                          TCL_ERROR);
        std::vector<const char *> texts;
        for (int i = 0; i < count; i++)
            texts.push_back(Tcl_GetString(lits[i]));
        // The entry starts as unsaved and points to the old head. The texts still belong to the
        // list's objects, which is enough because the descriptor gets its own copies.
        gui_user_type *t = new gui_user_type{name, gui_make_enum_type(count, texts.data()), 0, user_types};
        user_types = t;
        types_changed = 1;
        wlfVirtualsChanged();
        Tcl_ResetResult(interp);
        return TCL_OK;
    }

    const char *expr = Tcl_GetString(objv[0]);
    // Cleared first, so that the message read after a failure comes from this creation.
    wlfiClearError();
    WlfSymbol *sym = wlfCreateVirtualSignal(name.c_str(), env, install, expr, implicit ? 8 : 0);
    if (!sym) {
        // Copied before the error is cleared, as the text belongs to the library.
        std::string text = wlfErrorMsg();
        wlfiClearError();
        return answer(interp, text, TCL_ERROR);
    }
    // An object made while a macro runs is flagged, unless tarokPriv(macroHalt) holds something
    // other than empty or "0".
    if (macro_depth > 0) {
        const char *halt = Tcl_GetVar2(interp, "tarokPriv", "macroHalt", TCL_GLOBAL_ONLY);
        if (!halt || !*halt || !strcmp(halt, "0"))
            sym->flags |= WLF_FLAG_WRITTEN;
    }
    wlfVirtualsChanged();
    WlfSymbol *implicits = wlfVirtualGetRegion(WLF_VREGION_IMPLICITS);
    std::string result;
    // An implicit object is named with the dataset prefix in every case; other objects get it only
    // while several datasets are open, when a bare path could be ambiguous.
    if (sym->parent == implicits)
        result = path_of(implicits, 1) + "/" + (sym->name ? sym->name : "");
    else
        result = path_of(sym, wlfMultipleDatasetsOpen());
    return answer(interp, result, TCL_OK);
}

// ---- Listing ----

enum { L_DEFINE, L_DESCRIBE, L_DELETE, L_FIND, L_SHOW, L_PATH, L_SAVE, L_COUNT };

// Translates the subcommand into the operation number wlfVirtualForEach takes. A save is 6 for
// everything and 7 when appending; the default, 9, is the count of unsaved objects.
int walker_op(int op, bool append)
{
    switch (op) {
    case L_DEFINE: return 0;
    case L_DESCRIBE: return 1;
    case L_DELETE: return 2;
    case L_FIND: return 3;
    case L_SHOW: return 4;
    case L_PATH: return 5;
    case L_SAVE: return append ? 7 : 6;
    default: return 9;
    }
}

const usage_pair &list_usage(int op)
{
    switch (op) {
    case L_DEFINE: return usage_define;
    case L_DESCRIBE: return usage_describe;
    case L_DELETE: return usage_delete;
    case L_FIND: return usage_find;
    case L_SHOW: return usage_show;
    case L_PATH: return usage_path;
    case L_SAVE: return usage_save;
    default: return usage_count;
    }
}

// Combines two sources: the user types from the list kept here and the virtual objects visited by
// wlfVirtualForEach. A save writes both to a file and returns early; the other operations collect
// text or a count for the result.
int list_objects(Tcl_Interp *interp, int op, int objc, Tcl_Obj *const objv[])
{
    const usage_pair &usage = list_usage(op);
    if (objc > 0 && help_word(Tcl_GetString(objv[0])))
        return answer(interp, pair_text(usage), TCL_OK);
    // These three make sense without a name; the others need a pattern.
    if (objc == 0 && op != L_SHOW && op != L_SAVE && op != L_COUNT)
        return answer(interp, pair_text(usage), TCL_ERROR);
    static const char *const kind_only[] = {"kind", nullptr};
    static const char *const save_options[] = {"kind", "append", nullptr};
    WlfSymbol *region = nullptr;
    bool append = false;
    while (objc > 0 && Tcl_GetString(objv[0])[0] == '-') {
        const char *word = Tcl_GetString(objv[0]);
        // "-append" is known to save alone, so elsewhere it is refused as unrecognised.
        int which = option_index(word, op == L_SAVE ? save_options : kind_only);
        objc--, objv++;
        if (which == 0) {
            region = objc > 0 ? kind_region(Tcl_GetString(objv[0])) : nullptr;
            if (!region)
                return answer(interp, "Missing or invalid virtual kind\n", TCL_ERROR);
            objc--, objv++;
        } else if (which == 1) {
            append = true;
        } else {
            char head[300];
            snprintf(head, sizeof head, "Unrecognized option: \"%.250s\" ignored. ", word);
            return answer(interp, head + std::string(usage.how) + "\n", TCL_ERROR);
        }
    }
    // Stays "*" for show, which ignores further words, and for count without a name.
    std::string pattern = "*";
    std::string save_name;
    if (op == L_SAVE) {
        save_name = objc > 0 ? Tcl_GetString(objv[0]) : wlfVirtualSaveFileName();
    } else if (op != L_SHOW && objc > 0) {
        pattern = trim_trailing(Tcl_GetString(objv[0]));
    }

    if (op == L_SAVE) {
        int objects = 0;
        // Counted before the file is opened, since opening it for writing would empty an existing
        // file even with nothing to put in it. Operation 9 goes with the unsaved types, 10 with
        // all of them.
        wlfVirtualForEach(region, append ? 9 : 10, "*", nullptr, &objects, nullptr);
        int pending = objects + (append ? unsaved_type_count() : type_count());
        // Having nothing new to append is a normal answer, while a full save with nothing defined
        // is an error.
        if (pending == 0)
            return append ? answer(interp, "<no unsaved virtuals>\n", TCL_OK)
                          : answer(interp, "<empty virtuals>\n", TCL_ERROR);
        FILE *f = fopen(save_name.c_str(), append ? "a" : "w");
        if (!f)
            return answer(interp, "virtual save: trouble opening file " + save_name + "\n", TCL_ERROR);
        // The types go first, so a replay of the file has them defined when the objects follow.
        virtual_save_definitions(f, "*", append);
        int count = 0;
        int rc = wlfVirtualForEach(region, append ? 7 : 6, "*", nullptr, &count, f);
        // The close stands on the left of the test so that it happens even after the walk has
        // failed; it also brings out write errors that buffering had delayed.
        bool failed = fclose(f) != 0 || rc != 0;
        if (rc) {
            Tcl_ResetResult(interp);
            gui_append_wlf_error(interp);
            return TCL_ERROR;
        }
        // The change state is cleared only once the file has been written and closed without
        // error.
        if (!failed)
            types_changed = 0;
        Tcl_ResetResult(interp);
        return failed ? TCL_ERROR : TCL_OK;
    }

    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    int matched = 0;
    std::string types_text;
    for (gui_user_type *t : types_oldest_first()) {
        // Types take part in define, describe and show only; find, path and delete deal with
        // objects alone. "-kind" does not filter the types, as it names a region of the dataset.
        bool match = Tcl_StringMatch(t->name.c_str(), pattern.c_str());
        if ((op == L_DEFINE || op == L_DESCRIBE) && match) {
            types_text += type_definition(t);
            matched++;
        } else if (op == L_SHOW) {
            types_text += t->name + "\n";
            matched++;
        }
    }
    int total = op == L_COUNT ? unsaved_type_count() : 0;
    // Put in before the walk, which appends its own lines, so the types come first in the reply as
    // well.
    Tcl_DStringAppend(&ds, types_text.c_str(), (int)types_text.size());
    int count = 0;
    int rc = wlfVirtualForEach(region, walker_op(op, append), pattern.c_str(), &ds, &count, nullptr);
    if (rc) {
        Tcl_DStringFree(&ds);
        Tcl_ResetResult(interp);
        gui_append_wlf_error(interp);
        return TCL_ERROR;
    }
    // The text is not needed here: two unsaved types and three unsaved objects give "5".
    if (op == L_COUNT) {
        Tcl_DStringFree(&ds);
        return answer(interp, std::to_string(total + count), TCL_OK);
    }
    matched += count;
    if (!matched) {
        Tcl_DStringFree(&ds);
        if (op == L_SHOW)
            return answer(interp, "<empty virtuals>\n", TCL_ERROR);
        return answer(interp, "no match for pattern " + pattern + "\n", TCL_ERROR);
    }
    // Moves the text into the result and leaves the string empty, so it needs no freeing on this
    // path.
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ---- Hiding, logging, expanding ----

// The scope of -region (or -kind's region); false with the message set.
bool scope_option(Tcl_Interp *interp, int which, int *objc, Tcl_Obj *const **objv, WlfSymbol **scope)
{
    // Reads the word after the option, as a path when which is 0 and as a kind otherwise, and
    // consumes it through the caller's own count and pointer. On failure the caller just returns
    // TCL_ERROR, as the reply is already set.
    WlfSymbol *s = nullptr;
    if (*objc > 0)
        s = which == 0 ? lookup_scope(Tcl_GetString((*objv)[0])) : kind_region(Tcl_GetString((*objv)[0]));
    if (!s) {
        answer(interp, which == 0 ? "Missing or invalid env path\n" : "Missing or invalid virtual kind\n", TCL_ERROR);
        return false;
    }
    *scope = s;
    (*objc)--, (*objv)++;
    return true;
}

std::vector<WlfSymbol *> matches(const char *pattern, WlfSymbol *scope, uint32_t modes, int recursive)
{
    // The matches are collected completely and the iterator destroyed before anything is done with
    // them, so callers may change symbols freely. Without a scope the current context is searched;
    // if there is none either, the result is empty.
    std::vector<WlfSymbol *> out;
    // The copy also provides the writable text that the search call is given through data().
    std::string pat = trim_trailing(pattern);
    WlfSymbol *base = scope ? scope : wlfCurrentContext();
    WlfIteratorId it = base ? wlfSymByPattern(pat.data(), base, wlfSelAllSignalsVars | 0xC0000000u, modes, recursive)
                            : nullptr;
    while (WlfSymbolId s = it ? wlfIterate(it) : nullptr)
        out.push_back(s);
    if (it)
        wlfIteratorDestroy(it);
    // A search that finds nothing must not leave an error behind; callers recognise it by the
    // empty vector.
    wlfiClearError();
    return out;
}

int hide_objects(Tcl_Interp *interp, bool hide, int objc, Tcl_Obj *const objv[])
{
    // scope_option takes position 0 as a path and 1 as a kind, so the order of these two is fixed.
    static const char *const names[] = {"region", "kind", nullptr};
    WlfSymbol *scope = nullptr;
    while (objc > 0 && Tcl_GetString(objv[0])[0] == '-') {
        const char *word = Tcl_GetString(objv[0]);
        int which = option_index(word, names);
        objc--, objv++;
        if (which < 0) {
            char head[300];
            snprintf(head, sizeof head, "Unrecognized option: \"%.250s\" ignored. ", word);
            return answer(interp, head + std::string(usage_hide.how), TCL_ERROR);
        }
        if (!scope_option(interp, which, &objc, &objv, &scope))
            return TCL_ERROR;
    }
    WlfSymbol *first = nullptr;
    int touched = 0;
    const char *last = "";
    for (int i = 0; i < objc; i++) {
        last = Tcl_GetString(objv[i]);
        // Flips one display bit in the symbol itself, so hiding an object twice is harmless and
        // still counts as touched.
        for (WlfSymbol *s : matches(last, scope, wlfModeSelAll, 0)) {
            if (hide)
                s->flags |= 0x40;
            else
                s->flags &= ~0x40u;
            if (!first)
                first = s;
            touched++;
        }
    }
    // Fails only when none of the patterns matched; the reply names the last one.
    if (!touched)
        return answer(interp, std::string("No object found: ") + trim_trailing(last) + "\n", TCL_ERROR);
    // One event covers all patterns. Without a scope the parent of the first match stands for the
    // region that changed.
    if (!gui_change_events_held)
        gui_trigger_context_changed(scope ? scope : first->parent);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Travels through the library's input walk as its data pointer. The count adds up what the hooks
// report, and the status keeps the last failure, so a later success does not hide it.
struct log_walk {
    Tcl_Interp *interp;
    bool nolog;
    int count;
    int status;
};

// Notes a failure in the walk and lets it continue; log_objects looks at the status once all
// objects are done.
int log_one(log_walk *w, WlfSymbol *s)
{
    int n = 0;
    int rc = (w->nolog ? gui_virtual_log_hooks.nolog : gui_virtual_log_hooks.log)(w->interp, s, &n);
    if (rc != TCL_OK)
        w->status = rc;
    w->count += n;
    return rc;
}

int log_input(void *data, WlfSymbolId input, void *)
{
    log_one((log_walk *)data, ObjResolve(input));
    // Zero is returned even after a failure, so that the remaining inputs are still visited.
    return 0;
}

// Reduces an object to the real signals behind it: an expression gives its inputs, an ordinary
// object is logged itself, and another virtual object, such as a composed signal or a region, is
// followed into its children.
void log_inputs(log_walk *w, WlfSymbol *sym)
{
    WlfSymbol *r = ObjResolve(sym);
    if (r && r->cls == classVirtualExpr) {
        wlfApplyInputList(r, log_input, w);
        wlfiClearError();
        return;
    }
    if (r && !is_virtual_object(r)) {
        log_one(w, r);
        return;
    }
    if (r && r->first_child != WLF_CHILDREN_LATER)
        for (WlfSymbol *c = ObjFirstChild(r); c; c = c->next)
            log_inputs(w, c);
}

int log_objects(Tcl_Interp *interp, bool nolog, int objc, Tcl_Obj *const objv[])
{
    // The order gives "-in" its exact meaning before inout and internal are tried; these need
    // "-ino" and "-int". Likewise "-o" is only and "-r" is region. The cases below use the same
    // positions.
    static const char *const names[] = {"region",   "kind", "recursive", "only", "in",
                                        "out",      "inout", "internal",  "ports", nullptr};
    WlfSymbol *scope = nullptr;
    bool recursive = false, only = false;
    uint32_t modes = 0;
    while (objc > 0 && Tcl_GetString(objv[0])[0] == '-') {
        const char *word = Tcl_GetString(objv[0]);
        int which = option_index(word, names);
        objc--, objv++;
        switch (which) {
        case 0:
        case 1:
            if (!scope_option(interp, which, &objc, &objv, &scope))
                return TCL_ERROR;
            break;
        case 2: recursive = true; break;
        case 3: only = true; break;
        case 4: modes |= wlfModeSelInputs; break;
        case 5: modes |= wlfModeSelOutputs; break;
        case 6: modes |= wlfModeSelInouts; break;
        case 7: modes |= wlfModeSelInternals; break;
        // The three port directions together, without the internals. Modes add up, so "-ports
        // -internal" selects all four.
        case 8: modes |= wlfModeSelInputs | wlfModeSelOutputs | wlfModeSelInouts; break;
        default: {
            char head[300];
            snprintf(head, sizeof head, "Unrecognized option: \"%.250s\" ignored. ", word);
            return answer(interp, head + std::string(usage_log_1) + usage_log_2, TCL_ERROR);
        }
        }
    }
    // No mode given means no restriction.
    if (!modes)
        modes = wlfModeSelAll;
    Tcl_ResetResult(interp);
    log_walk w{interp, nolog, 0, TCL_OK};
    const char *last = "";
    for (int i = 0; i < objc; i++) {
        last = Tcl_GetString(objv[i]);
        for (WlfSymbol *s : matches(last, scope, modes, recursive)) {
            // With "-only" ordinary matches are skipped: if the pattern finds a virtual v and a
            // signal clk, the inputs of v are handled, and clk only if it is one of them.
            if (is_virtual_object(s))
                log_inputs(&w, s);
            else if (!only)
                log_one(&w, s);
        }
    }
    // Tested before the count and returned without a new text, so whatever the hooks left in the
    // interpreter stands as the message.
    if (w.status != TCL_OK)
        return TCL_ERROR;
    if (!w.count)
        return answer(interp, std::string("No object found: ") + trim_trailing(last) + "\n", TCL_ERROR);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int input_path(void *data, WlfSymbolId input, void *)
{
    // Added as a list element, so a path with spaces or brackets remains one word.
    Tcl_DStringAppendElement((Tcl_DString *)data, path_of(ObjResolve(input), wlfMultipleDatasetsOpen()).c_str());
    return 0;
}

// The result has one list element for each object found: a virtual signal gives the list of its
// parts, an expression the list of its inputs, and an ordinary object its path. Complaints are
// collected over all words, and a single one replaces the whole result.
int expand_objects(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    static const char *const names[] = {"base", "region", nullptr};
    WlfSymbol *scope = nullptr;
    bool base = false;
    std::string messages;
    int errors = 0;
    while (objc > 0 && Tcl_GetString(objv[0])[0] == '-') {
        const char *word = Tcl_GetString(objv[0]);
        int which = option_index(word, names);
        objc--, objv++;
        if (which == 0) {
            base = true;
        } else if (which == 1) {
            // Passes 0 and not its own position 1, because 0 is what scope_option reads as a path.
            if (!scope_option(interp, 0, &objc, &objv, &scope))
                return TCL_ERROR;
        } else {
            char head[300];
            snprintf(head, sizeof head, "Unrecognized option: \"%.250s\" ignored. ", word);
            messages += head + std::string(usage_expand.how) + "\n";
            errors++;
        }
    }
    if (objc == 0)
        return answer(interp, "Missing signal name\n", TCL_ERROR);
    int with_ds = wlfMultipleDatasetsOpen();
    Tcl_DString list;
    Tcl_DStringInit(&list);
    for (int i = 0; i < objc; i++) {
        const char *pattern = Tcl_GetString(objv[i]);
        std::vector<WlfSymbol *> found = matches(pattern, scope, wlfModeSelAll, 0);
        if (found.empty()) {
            messages += std::string("No object found: ") + trim_trailing(pattern) + "\n";
            errors++;
            continue;
        }
        for (WlfSymbol *s : found) {
            WlfSymbol *r = ObjResolve(s);
            if (r && r->cls == classVirtualSignal) {
                Tcl_DString parts;
                Tcl_DStringInit(&parts);
                if (wlfVirtualComposeList(r, &parts, with_ds, 1, !base) != 0) {
                    messages += std::string("WLF Error (") + std::to_string(wlfErrorNum()) + "): " + wlfErrorMsg();
                    wlfiClearError();
                    errors++;
                } else {
                    // The parts go in as one element, which keeps the elements of different
                    // signals apart.
                    Tcl_DStringAppendElement(&list, Tcl_DStringValue(&parts));
                }
                Tcl_DStringFree(&parts);
            } else if (r && r->cls == classVirtualExpr) {
                Tcl_DString inputs;
                Tcl_DStringInit(&inputs);
                wlfApplyInputList(r, input_path, &inputs);
                wlfiClearError();
                Tcl_DStringAppendElement(&list, Tcl_DStringValue(&inputs));
                Tcl_DStringFree(&inputs);
            } else {
                Tcl_DStringAppendElement(&list, path_of(s, with_ds).c_str());
            }
        }
    }
    // A partial expansion is not returned; the messages for all failing words come back together.
    if (errors) {
        Tcl_DStringFree(&list);
        return answer(interp, messages, TCL_ERROR);
    }
    Tcl_DStringResult(interp, &list);
    return TCL_OK;
}

// ---- Cleanup and restart ----

int cleanup(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // With a dataset name only the objects that depend on it are removed, as refers_to finds them;
    // without one, all are. The list of user types is not touched in either case.
    if (objc > 0) {
        const char *name = Tcl_GetString(objv[0]);
        WlfFile *file = wlfFileFind(name);
        if (!file) {
            wlfiError(20, "Dataset not found: %s\n", name);
            std::string text = wlfErrorMsg();
            wlfiClearError();
            return answer(interp, text, TCL_ERROR);
        }
        unlink_virtuals([file](WlfSymbol *s) { return refers_to(s, file); });
    } else {
        unlink_virtuals([](WlfSymbol *) { return true; });
    }
    reset_change_state();
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Run before a restart. For the argument "0" it keeps a script with the user types and the objects
// that use the simulation's data; for any argument it then removes those objects and the types.
// restartVirtual later replays or drops the script.
int restart_prepare(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_DString *s = script();
    if (objc == 1 && !strcmp(Tcl_GetString(objv[0]), "0")) {
        // Starts from an empty script, so definitions left by an earlier prepare are not replayed
        // twice.
        Tcl_DStringSetLength(s, 0);
        for (gui_user_type *t : types_oldest_first()) {
            std::string line = type_definition(t);
            Tcl_DStringAppend(s, line.c_str(), (int)line.size());
        }
        // The objects over the live log: they are unlinked below and made
        // again after the restart (the others stay as they are).
        int with_ds = wlfMultipleDatasetsOpen();
        for (int r : {WLF_VREGION_IMPLICITS, WLF_VREGION_EXPLICITS}) {
            WlfSymbol *region = wlfVirtualGetRegion(r);
            for (WlfSymbol *c = region ? ObjFirstChild(region) : nullptr; c; c = c->next) {
                // The explicits hold links, so the object behind the link is what gets defined; an
                // implicit entry is taken as it stands.
                WlfSymbol *obj = (c->flags & WLF_FLAG_LINK) && r != WLF_VREGION_IMPLICITS && c->alias_target
                                     ? c->alias_target
                                     : c;
                if (!wlfVirtualUsesSimData(obj))
                    continue;
                if (wlfDefineVirtual(obj, s, 0, with_ds) != 0) {
                    Tcl_ResetResult(interp);
                    gui_append_wlf_error(interp);
                    // Returns before the unlinking below, so a definition that cannot be written
                    // costs no objects.
                    return TCL_ERROR;
                }
                Tcl_DStringAppend(s, "\n", 1);
            }
        }
    }
    unlink_virtuals([](WlfSymbol *sym) { return wlfVirtualUsesSimData(sym) != 0; });
    // Safe to drop only because the script has the types again when the argument is "0"; with
    // another argument they are gone for good.
    clear_user_types();
    reset_change_state();
    // Without an argument the value from the previous call remains in force.
    if (objc > 0)
        restart_argument = Tcl_GetString(objv[0]);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// ---- The command ----

enum sub_op {
    S_NONE, S_CLEANUP, S_CLEARTYPES, S_COUNT, S_CREATE, S_DEFINE, S_DELETE, S_DESCRIBE, S_EXPAND, S_FIND,
    S_FUNCTION, S_HIDE, S_LOG, S_NOHIDE, S_NOLOG, S_PATH, S_REGION, S_RESTART_PREPARE, S_RESTART, S_SAVE,
    S_SHOW, S_SIGNAL, S_TYPE
};

struct candidate {
    const char *name;
    sub_op op;
    size_t min_length;   // the word must be longer than this
};

// The order within a letter decides short forms: "re" is region, "de" is define and "des" is
// describe. restartPrepare needs more than 7 characters, so "restart" passes over it to its own
// entry while "restartP" selects it. Unused slots have a null name, and a letter has room for
// four.
const struct {
    char letter;
    candidate list[4];
} groups[] = {
    {'c', {{"cleanup", S_CLEANUP, 0}, {"cleartypes", S_CLEARTYPES, 0}, {"count", S_COUNT, 0}, {"create", S_CREATE, 0}}},
    {'d', {{"define", S_DEFINE, 0}, {"delete", S_DELETE, 0}, {"describe", S_DESCRIBE, 0}}},
    {'e', {{"expand", S_EXPAND, 0}}},
    {'f', {{"find", S_FIND, 0}, {"function", S_FUNCTION, 0}}},
    {'h', {{"hide", S_HIDE, 0}}},
    {'l', {{"log", S_LOG, 0}}},
    {'n', {{"nohide", S_NOHIDE, 0}, {"nolog", S_NOLOG, 0}}},
    {'p', {{"path", S_PATH, 0}}},
    {'r', {{"region", S_REGION, 0}, {"restartPrepare", S_RESTART_PREPARE, 7}, {"restart", S_RESTART, 0}}},
    {'s', {{"save", S_SAVE, 0}, {"show", S_SHOW, 0}, {"signal", S_SIGNAL, 0}}},
    {'t', {{"type", S_TYPE, 0}}},
};

// Groups by the first letter, then takes the first entry that the word is a prefix of. A word
// longer than the name fails on the terminating null.
sub_op subcommand(const char *word)
{
    size_t n = strlen(word);
    for (auto &g : groups) {
        if (g.letter != word[0])
            continue;
        for (const candidate &c : g.list)
            if (c.name && n > c.min_length && !strncmp(c.name, word, n))
                return c.op;
    }
    return S_NONE;
}

// A missing or empty subcommand is an error, while an unknown one gets the same usage text with
// TCL_OK. "create" is handled as "function".
int virtual_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2 || !*Tcl_GetString(objv[1]))
        return answer(interp, full_usage(), TCL_ERROR);
    substitution_interp = interp;
    int n = objc - 2;
    Tcl_Obj *const *rest = objv + 2;
    switch (subcommand(Tcl_GetString(objv[1]))) {
    case S_NONE: return answer(interp, full_usage(), TCL_OK);
    case S_SIGNAL: return create_object(interp, OP_SIGNAL, n, rest);
    case S_CREATE:
    case S_FUNCTION: return create_object(interp, OP_FUNCTION, n, rest);
    case S_REGION: return create_object(interp, OP_REGION, n, rest);
    case S_TYPE: return create_object(interp, OP_TYPE, n, rest);
    case S_CLEARTYPES:
        clear_user_types();
        // Marked as changed even if the list was already empty.
        types_changed = 1;
        wlfVirtualsChanged();
        Tcl_ResetResult(interp);
        return TCL_OK;
    case S_DEFINE: return list_objects(interp, L_DEFINE, n, rest);
    case S_DESCRIBE: return list_objects(interp, L_DESCRIBE, n, rest);
    case S_DELETE: return list_objects(interp, L_DELETE, n, rest);
    case S_FIND: return list_objects(interp, L_FIND, n, rest);
    case S_SHOW: return list_objects(interp, L_SHOW, n, rest);
    case S_PATH: return list_objects(interp, L_PATH, n, rest);
    case S_SAVE: return list_objects(interp, L_SAVE, n, rest);
    case S_COUNT: return list_objects(interp, L_COUNT, n, rest);
    case S_HIDE: return hide_objects(interp, true, n, rest);
    case S_NOHIDE: return hide_objects(interp, false, n, rest);
    case S_LOG: return log_objects(interp, false, n, rest);
    case S_NOLOG: return log_objects(interp, true, n, rest);
    case S_EXPAND: return expand_objects(interp, n, rest);
    case S_CLEANUP: return cleanup(interp, n, rest);
    case S_RESTART_PREPARE: return restart_prepare(interp, n, rest);
    case S_RESTART: return restartVirtual(interp);
    }
    return TCL_OK;
}

// Serves the dataset layer's hook: it writes all the types and then all the objects, as a full
// save does, into a file that the caller has opened and will close.
int write_virtuals(Tcl_Interp *interp, FILE *file)
{
    virtual_save_definitions(file, "*", 0);
    int count = 0;
    if (wlfVirtualForEach(nullptr, 6, "*", nullptr, &count, file) != 0) {
        Tcl_ResetResult(interp);
        gui_append_wlf_error(interp);
        return TCL_ERROR;
    }
    return TCL_OK;
}

// ---- Force of virtual signals ----

WlfSymbol *virtual_named(const char *name)
{
    WlfSymbol *s = lookup_scope(name);
    WlfSymbol *r = s ? ObjResolve(s) : nullptr;
    // Null stands both for a name that is not found and for an ordinary object, so the force
    // commands leave either to the kernel.
    return r && (r->cls == classVirtualSignal || r->cls == classVirtualExpr) ? r : nullptr;
}

// The logged pieces a virtual signal is made of, in order.
void virtual_pieces(WlfSymbol *sym, std::vector<WlfSymbol *> *out, int depth = 0)
{
    // Ends the recursion when signals contain each other; pieces deeper than this are left out.
    if (depth > 32)
        return;
    for (WlfSymbol *c = ObjFirstChild(sym); c; c = c->next) {
        WlfSymbol *r = ObjResolve(c);
        // A nested virtual signal is replaced by its own pieces at the same position: a, {b, c}, d
        // gives a, b, c, d. The order is kept because virtual_values splits a value by it.
        if (r && r->cls == classVirtualSignal)
            virtual_pieces(r, out, depth + 1);
        else if (r)
            out->push_back(r);
    }
}

// How many characters of a value the piece takes. Only arrays and Verilog vectors count by their
// property; other types, and objects without a type, take one.
int piece_width(WlfSymbol *sym)
{
    const type_desc *t = ObjGetTypeDesc(sym);
    if (!t)
        return 1;
    int n = wlfTypePropInt((WlfTypeId)t, 3);
    return n > 0 && (t->kind == TD_ARRAY || wlfTypeIsVerilogVector(t)) ? n : 1;
}

int item_kind(Tcl_Interp *interp, const char *name)
{
    WlfSymbol *v = virtual_named(name);
    if (!v)
        return GUI_ITEM_KERNEL;
    (void)interp;
    // Only a composed signal can be split into pieces for a force; an expression is reported as
    // the other kind.
    return v->cls == classVirtualSignal ? GUI_ITEM_VIRTUAL : GUI_ITEM_OTHER;
}

int virtual_matches(Tcl_Interp *, const char *name) { return virtual_named(name) ? 1 : 0; }

// *elements is set on success only, to a new list that nobody holds a reference to yet.
int virtual_elements(Tcl_Interp *interp, const char *name, Tcl_Obj **elements)
{
    WlfSymbol *v = virtual_named(name);
    if (!v) {
        Tcl_AppendResult(interp, "No object found: ", name, nullptr);
        return TCL_ERROR;
    }
    std::vector<WlfSymbol *> pieces;
    virtual_pieces(v, &pieces);
    *elements = Tcl_NewListObj(0, nullptr);
    for (WlfSymbol *p : pieces)
        Tcl_ListObjAppendElement(nullptr, *elements, Tcl_NewStringObj(path_of(p, wlfMultipleDatasetsOpen()).c_str(), -1));
    return TCL_OK;
}

// A value of the virtual signal's width in logic characters (quotes
// allowed), split over its pieces from the left.
int virtual_values(Tcl_Interp *interp, const char *item, const char *value, Tcl_Obj **elements)
{
    WlfSymbol *v = virtual_named(item);
    if (!v) {
        Tcl_AppendResult(interp, "No object found: ", item, nullptr);
        return TCL_ERROR;
    }
    std::vector<WlfSymbol *> pieces;
    virtual_pieces(v, &pieces);
    std::string bits = value;
    // The quotes are removed before the widths are compared: "1010" with its quotes is 6
    // characters and leaves 4. A single quote character is too short to be treated as a pair.
    if (bits.size() >= 2 && bits.front() == '"' && bits.back() == '"')
        bits = bits.substr(1, bits.size() - 2);
    size_t total = 0;
    for (WlfSymbol *p : pieces)
        total += (size_t)piece_width(p);
    // The value must have exactly one character for each bit, with no padding or cutting, and
    // consist of logic values in either case. Checking it all first means that no partial list is
    // handed out.
    if (pieces.empty() || bits.size() != total || bits.find_first_not_of("01UXZWLH-uxzwlh") != std::string::npos) {
        Tcl_AppendResult(interp, "Invalid force value: ", value, nullptr);
        return TCL_ERROR;
    }
    *elements = Tcl_NewListObj(0, nullptr);
    // Runs from the left over the value: pieces of widths 1 and 3 split 1010 into 1 and 010. The
    // length check above guarantees that the last piece ends with the value.
    size_t at = 0;
    for (WlfSymbol *p : pieces) {
        size_t w = (size_t)piece_width(p);
        Tcl_Obj *pair[2] = {Tcl_NewStringObj(path_of(p, wlfMultipleDatasetsOpen()).c_str(), -1),
                            Tcl_NewStringObj(bits.substr(at, w).c_str(), -1)};
        // Each entry is a pair of the piece's full path and its part of the value.
        Tcl_ListObjAppendElement(nullptr, *elements, Tcl_NewListObj(2, pair));
        at += w;
    }
    return TCL_OK;
}

} // namespace

// Enters the functions here into the tables of the library, the dataset layer and the object
// commands, which is how code outside reaches them, as they are local to this file. The
// interpreter is stored first, since the substitution hook returns null without one.
void gui_virtual_register(Tcl_Interp *main_interp)
{
    substitution_interp = main_interp;
    wlfVirtualsDataset();
    wlfLookupVirtualType = gui_lookup_user_type;
    wlf_hooks.expr_substitute = substitute_hook;
    gui_dataset_hooks.write_virtuals = write_virtuals;
    gui_object_hooks.item_kind = item_kind;
    gui_object_hooks.virtual_matches = virtual_matches;
    gui_object_hooks.virtual_values = virtual_values;
    gui_object_hooks.virtual_elements = virtual_elements;
    Tcl_CreateObjCommand(main_interp, "virtual", virtual_cmd, nullptr, nullptr);
}
