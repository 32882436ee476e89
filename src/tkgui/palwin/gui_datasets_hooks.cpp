// The dataset layer behind the shell's object and simulator commands:
// examine at a time or of an expression, tvr_gui_find, guiLog and
// guiNolog, searchlog, guiShow, CurrentContextDu, the current context's
// path and the CurrentContext traces.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shared/text/time_values.h"
#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/palwin/gui_live_symbols.h"
#include "tkgui/palwin/gui_object_commands.h"
#include "tkgui/palwin/gui_sim_commands.h"
#include "tkgui/palwin/gui_wlf.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/wlf/wlf_symbol.h"

namespace {

int fail_with(Tcl_Interp *interp, const std::string &text)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), (int)text.size()));
    return TCL_ERROR;
}

// The library's error as a command's failure: "WLF Error (N): text".
int library_failure(Tcl_Interp *interp)
{
    // The error text is appended, so an earlier result would otherwise stand in front of it.
    Tcl_ResetResult(interp);
    gui_append_wlf_error(interp);
    return TCL_ERROR;
}

// A null symbol gives the empty string. The library's string is owned by the caller and is freed
// once copied.
std::string full_path(WlfSymbol *s)
{
    char *p = s ? wlfSymPropString(s, 1) : nullptr;
    std::string text = p ? p : "";
    free(p);
    return text;
}

// Reads {10 ns} as 10 ns after taking off one pair of braces; the letters send it to time_parse,
// while a bare 100 goes to time_parse_user_unit. *ticks is written on success alone.
bool parse_time(const std::string &text, int64_t *ticks)
{
    std::string t = text;
    // The size test keeps a lone brace from being taken for a pair.
    if (t.size() > 1 && t.front() == '{' && t.back() == '}')
        t = t.substr(1, t.size() - 2);
    // A number alone is in the user's time unit; with a unit it is read
    // in that unit.
    bool has_unit = false;
    // An ASCII letter anywhere in the text counts as a unit.
    for (char c : t)
        has_unit = has_unit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    tvrTime64T v;
    int sign = has_unit ? time_parse(t.c_str(), &v) : time_parse_user_unit(t.c_str(), &v);
    if (sign <= 0)
        return false;
    *ticks = ((int64_t)v.hi << 32) | v.lo;
    return true;
}

// Falls back on the live dataset when none is current. Null means that there is no dataset or that
// it has no context yet, and callers have to allow for both.
WlfSymbol *current_context()
{
    WlfFile *f = gui_current_dataset();
    if (!f)
        f = gui_live_dataset();
    return f ? f->current_context : nullptr;
}

// Radix 1 stands for the user's default and is replaced by gui_default_radix; other values pass
// through.
int api_radix(int radix) { return radix == 1 ? gui_default_radix : radix; }

// A live symbol is read from the log once its archive numbers are known
// (asked of the kernel, and logged on demand); the live log's end is the
// kernel's time.
void ready_to_read(WlfSymbol *s)
{
    // Symbols of other datasets need no preparation. The file is compared on the resolved object,
    // so a symbol that stands for a live one is prepared as well.
    WlfFile *live = gui_live_dataset();
    if (!live || !s || ObjGetFile(ObjResolve(s)) != live)
        return;
    // The live log's time is brought up to date before the value descriptor is made ready; callers
    // read the value after both.
    gui_sim_file_update_now(live);
    gui_ensure_value_desc(ObjResolve(s), 1);
}

// ---- examine ----

int examine(Tcl_Interp *interp, const gui_examine_request *r, int count, Tcl_Obj *const patterns[],
            std::vector<gui_examined> *objects, std::string *expr_value)
{
    WlfSymbol *context = current_context();
    // The kernel was asked first and no dataset is open: its answer stands.
    if (!context && !r->gui && !r->has_expr && !r->has_time)
        return TCL_CONTINUE;
    // The given context is looked up from the current one, so a relative path works.
    if (!r->context.empty()) {
        context = wlfLookupScopePath(context, r->context.c_str());
        if (!context)
            return fail_with(interp, "Cannot find context name: " + r->context);
    }
    // Taken after the context is settled, so that the default time below is that of the dataset
    // the context belongs to.
    WlfFile *file = context ? ObjGetFile(context) : gui_current_dataset();
    int64_t at = 0;
    if (r->has_time) {
        if (!parse_time(r->time, &at))
            return fail_with(interp, "Invalid time specified: " + r->time);
    } else {
        // Without a time the value is read at the dataset's own present: the end of a view log,
        // the kernel's time otherwise.
        at = gui_dataset_now(file);
    }
    // The library takes the time in two halves: 4294967301 ticks, which is 2 to the 32nd plus 5,
    // become hi 1 and lo 5.
    uint32_t lo = (uint32_t)at;
    int32_t hi = (int32_t)(at >> 32);
    // A negative delta means none was given; the largest int takes its place, so that no delta of
    // that instant is cut off.
    int delta = r->delta < 0 ? 0x7fffffff : r->delta;
    int radix = api_radix(r->radix);
    if (r->has_expr) {
        // The parser takes a writable, null-terminated buffer, so it gets a private copy instead
        // of the request's string.
        std::vector<char> text(r->expr.begin(), r->expr.end());
        text.push_back('\0');
        WlfExprId e = wlfParseExpr(context, text.data());
        if (!e)
            return library_failure(interp);
        Tcl_DString ds;
        Tcl_DStringInit(&ds);
        // The value may lie in the Tcl_DString, so it is copied into *expr_value before that is
        // freed.
        char *value = wlfReadExprValueAtInstant(e, lo, hi, delta, radix, 0, &ds);
        if (value)
            *expr_value = value;
        Tcl_DStringFree(&ds);
        wlfDestroyExpr(&e, 0);
        // No value and no library error is not a failure: the command succeeds and *expr_value
        // stays as the caller set it.
        if (!value)
            return wlfErrorNum() ? library_failure(interp) : TCL_OK;
        return TCL_OK;
    }
    for (int i = 0; i < count; i++) {
        std::string pattern = Tcl_GetString(patterns[i]);
        std::vector<char> text(pattern.begin(), pattern.end());
        text.push_back('\0');
        WlfIteratorId it = wlfSymByPattern(text.data(), context, 0xFFFF9F7Eu, (uint32_t)r->selection, r->recursive);
        // One pattern that cannot be resolved fails the whole request, with the library's message,
        // if there is one, on a line ahead. The iterators of earlier patterns are already gone by
        // then, so nothing is left to release.
        if (!it) {
            std::string message = wlfErrorNum() ? std::string(wlfErrorMsg()) + "\n" : "";
            return fail_with(interp, message + "Item '" + pattern + "' not found");
        }
        while (WlfSymbol *s = wlfIterate(it)) {
            // Must come before the read: a live symbol may not have its archive numbers yet.
            ready_to_read(s);
            Tcl_DString ds;
            Tcl_DStringInit(&ds);
            char *value = wlfReadSymbolValueAtInstant(s, lo, hi, delta, radix, 0, &ds);
            // An object without a value is still reported, with 0 and an empty text, so the caller
            // can tell it from one whose value is empty. The text is copied before the Tcl_DString
            // that may hold it is freed.
            objects->push_back({full_path(s), value ? 1 : 0, value ? value : ""});
            Tcl_DStringFree(&ds);
        }
        wlfIteratorDestroy(it);
    }
    return TCL_OK;
}

// ---- tvr_gui_find ----

int find(Tcl_Interp *interp, int recursive, int selection, int count, Tcl_Obj *const patterns[])
{
    WlfSymbol *context = current_context();
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (int i = 0; i < count; i++) {
        std::string pattern = Tcl_GetString(patterns[i]);
        std::vector<char> text(pattern.begin(), pattern.end());
        text.push_back('\0');
        // Unlike in examine, a pattern that matches nothing adds nothing to the list and is no
        // error.
        WlfIteratorId it = wlfSymByPattern(text.data(), context, 0xFFFF9F7Eu, (uint32_t)selection, recursive);
        while (WlfSymbol *s = it ? wlfIterate(it) : nullptr)
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(full_path(s).c_str(), -1));
        if (it)
            wlfIteratorDestroy(it);
    }
    // Patterns without a match may leave an error in the library; it is cleared so that a later
    // command does not report it as its own.
    wlfiClearError();
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// ---- guiLog, guiNolog ----

int log(Tcl_Interp *interp, int nolog, int flags, int selection, Tcl_Obj *patterns)
{
    // Translates the command's flags into those of the log requests. The all and reset flags have
    // a meaning for guiNolog alone, so they are dropped for guiLog.
    int request = 0;
    if (flags & GUI_LOG_RECURSIVE)
        request |= GUI_LOGREQ_RECURSIVE;
    if (nolog && (flags & GUI_LOG_ALL))
        request |= GUI_LOGREQ_ALL;
    if (nolog && (flags & GUI_LOG_RESET))
        request |= GUI_LOGREQ_RESET;
    int count = 0;
    const char *text = Tcl_GetString(patterns);
    int status = nolog ? gui_nolog_list(interp, text, selection, request, &count)
                       : gui_log_list(interp, text, selection, request, &count);
    if (status != TCL_OK)
        return TCL_ERROR;
    if (flags & GUI_LOG_HOWMANY) {
        // The interpreter's result may be shared, and Tcl does not allow a shared object to be
        // changed, so a copy is extended. The count becomes its last element: after three objects
        // the list ends in 3.
        Tcl_Obj *result = Tcl_DuplicateObj(Tcl_GetObjResult(interp));
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewIntObj(count));
        Tcl_SetObjResult(interp, result);
    }
    return TCL_OK;
}

// ---- searchlog ----

int search(Tcl_Interp *interp, const gui_search_request *r, int count, Tcl_Obj *const patterns[],
           gui_search_result *result)
{
    WlfSymbol *context = current_context();
    if (!r->env.empty()) {
        context = wlfLookupScopePath(context, r->env.c_str());
        if (!context)
            return fail_with(interp, "Missing or invalid env path.\n");
    }
    int64_t start = 0;
    // Both checks come before the symbol list and the pack exist, so these early returns have
    // nothing to release.
    if (!parse_time(r->start, &start))
        return fail_with(interp, "Missing or invalid start time.\n");
    WlfSymbolListId head = nullptr, tail = nullptr;
    int matches = 0;
    // With an expression the patterns are not read, so matches stays 0 and the choice of search
    // below cannot take it for a group.
    if (!r->has_expr)
        for (int i = 0; i < count; i++) {
            std::string pattern = Tcl_GetString(patterns[i]);
            std::vector<char> text(pattern.begin(), pattern.end());
            text.push_back('\0');
            WlfIteratorId it = wlfSymByPattern(text.data(), context, wlfSelAllSignalsVars, wlfModeSelAll, 0);
            while (WlfSymbol *s = it ? wlfIterate(it) : nullptr) {
                ready_to_read(s);
                wlfSymbolListInit(&head, &tail, s, nullptr);
                matches++;
            }
            if (it)
                wlfIteratorDestroy(it);
        }
    // From here on head holds at least one symbol unless an expression is searched, which is what
    // the uses of head->symbol rely on.
    if (!r->has_expr && !matches)
        return fail_with(interp, "Missing Signal name or list or pattern.\n");
    // An expression is read in the context -env names.
    WlfFile *file = context ? ObjGetFile(context) : nullptr;
    // wlfSearchForCondition takes no context argument, so the context is lent to it through the
    // dataset's current_context and the current dataset; the old ones are kept for the way back.
    WlfSymbol *saved_context = file ? file->current_context : nullptr;
    WlfFile *saved_dataset = gui_current_dataset();
    if (file && context != saved_context) {
        file->current_context = context;
        gui_set_current_dataset(file);
    }
    WlfPackId pack = wlfPackCreate();
    WlfTime64 time = 0;
    int delta = 0, found = 0, rc;
    // Cleared right before the search, so that the error number read after it belongs to the
    // search.
    wlfiClearError();
    // The choice goes by the number of symbols first: two or more are searched as a group for
    // events, and a given value is then not used. A single symbol is searched for the value if
    // there is one, else for its next event.
    if (matches > 1)
        rc = wlfSearchForGroupEvents(pack, head, start, r->start_delta, r->count, r->flags, &time, &delta, &found);
    else if (r->has_expr)
        rc = wlfSearchForCondition(pack, r->expr.c_str(), start, r->start_delta, r->count, r->flags, &time, &delta,
                                   &found);
    else if (r->has_value)
        rc = wlfSearchForSignalValue(pack, head->symbol, nullptr, r->value.c_str(), start, r->start_delta, r->count,
                                     r->flags, &time, &delta, &found);
    else
        rc = wlfSearchForSignalEvent(pack, head->symbol, nullptr, start, r->start_delta, r->count, r->flags, &time,
                                     &delta, &found);
    // The pack, the list and the borrowed context are all given back before rc is looked at, so a
    // failed search leaves nothing behind either.
    wlfPackDestroy(pack);
    wlfSymbolListDelete(head);
    if (file && context != saved_context) {
        file->current_context = saved_context;
        if (saved_dataset)
            gui_set_current_dataset(saved_dataset);
    }
    if (rc != 0) {
        if (wlfErrorNum())
            Tcl_SetResult(interp, const_cast<char *>(wlfErrorMsg()), TCL_VOLATILE);
        return TCL_ERROR;
    }
    // A search that ran but found nothing returns TCL_OK and leaves *result as the caller set it;
    // that is how it differs from an error.
    if (found > 0)
        *result = {1, time64_make(time), delta, found};
    return TCL_OK;
}

// ---- guiShow ----

const char *kind_name(WlfSymbol *s)
{
    const char *n = wlfKindName(s->kind);
    return n ? n : "Unknown";
}

Tcl_Obj *pair(const char *a, const char *b)
{
    Tcl_Obj *p = Tcl_NewListObj(0, nullptr);
    Tcl_ListObjAppendElement(nullptr, p, Tcl_NewStringObj(a, -1));
    Tcl_ListObjAppendElement(nullptr, p, Tcl_NewStringObj(b ? b : "", -1));
    return p;
}

// Maps the marker for unfetched children to null, so the loops over children cannot follow it.
// Such a scope is shown as if it had no children; nothing is fetched for the display.
WlfSymbol *children_of(WlfSymbol *s)
{
    return s->first_child == WLF_CHILDREN_LATER ? nullptr : s->first_child;
}

// Builds a list of three: the pair of kind and name, the name again, and the entries. For a scope
// top with a signal clk and a parent, the entries without all are the pair for clk, a pair named
// .. for the parent, and one pair for each child scope.
Tcl_Obj *show_list(WlfSymbol *context, int all)
{
    Tcl_Obj *out = Tcl_NewListObj(0, nullptr);
    Tcl_ListObjAppendElement(nullptr, out, pair(kind_name(context), context->name));
    Tcl_ListObjAppendElement(nullptr, out, Tcl_NewStringObj(context->name ? context->name : "", -1));
    Tcl_Obj *entries = Tcl_NewListObj(0, nullptr);
    // Plain objects come first; those carrying WLF_FLAG_MARK are held back.
    for (WlfSymbol *c = children_of(context); c; c = c->next)
        if (!ObjIsScope(c) && !(c->flags & WLF_FLAG_MARK))
            Tcl_ListObjAppendElement(nullptr, entries, pair(kind_name(c), c->name));
    // With all, each child scope is given as a complete list of the same form, down to the leaves.
    // The parent entry is left out there, since the nesting already shows it.
    if (all) {
        for (WlfSymbol *c = children_of(context); c; c = c->next)
            if (ObjIsScope(c))
                Tcl_ListObjAppendElement(nullptr, entries, show_list(c, 1));
    } else {
        // A root has no parent and so gets no .. entry.
        if (context->parent)
            Tcl_ListObjAppendElement(nullptr, entries, pair(kind_name(context->parent), ".."));
        for (WlfSymbol *c = children_of(context); c; c = c->next)
            if (ObjIsScope(c))
                Tcl_ListObjAppendElement(nullptr, entries, pair(kind_name(c), c->name));
    }
    Tcl_ListObjAppendElement(nullptr, out, entries);
    return out;
}

int show(Tcl_Interp *interp, int all, const char *path)
{
    WlfSymbol *context = current_context();
    if (!context)
        return fail_with(interp, "No Design Loaded!");
    // A path that cannot be resolved leaves the current context as the one shown.
    if (path && *path)
        if (WlfSymbol *s = wlfLookupScopePath(context, path))
            context = s;
    Tcl_SetObjResult(interp, show_list(context, all));
    return TCL_OK;
}

// ---- CurrentContextDu ----

int current_context_du(Tcl_Interp *interp)
{
    WlfSymbol *x = current_context();
    // For the live dataset the kernel gives the answer, asked by object id. Other datasets are
    // answered from the design unit recorded with the symbol.
    if (x && x->file && x->file->mode == WLF_MODE_SIM) {
        const char *id = gui_live_symbol_hooks.object_id ? gui_live_symbol_hooks.object_id(x) : nullptr;
        if (!id)
            return fail_with(interp, "gui_live_object_id: routine not built");
        std::string command = std::string("ContextDu ") + id;
        return gui_kernel_call(interp, command.c_str());
    }
    // Both branches below add seven elements and the loop adds four zeros, so a script can index
    // the eleven in the same way with or without a design unit.
    WlfDesignUnit *du = x ? x->du : nullptr;
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    auto add = [&](const char *t) { Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(t ? t : "", -1)); };
    if (du) {
        add(du->first);
        add(du->primary);
        // A missing secondary name is given as the two characters {} and not as an empty element.
        add(du->secondary ? du->secondary : "{}");
        add("0");
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewListObj(0, nullptr));
        add("0");
        add(ObjIsVerilogScope(x) ? "0" : "1");
    } else {
        add("");
        add("");
        add("");
        add("0");
        Tcl_Obj *one = Tcl_NewListObj(0, nullptr);
        // Here the fifth element is a list holding one empty string; with a design unit it is a
        // list with no elements.
        Tcl_ListObjAppendElement(nullptr, one, Tcl_NewStringObj("", -1));
        Tcl_ListObjAppendElement(nullptr, list, one);
        add("0");
        add("0");
    }
    for (int i = 0; i < 4; i++)
        add("0");
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// ---- the current context ----

int current_context_path(Tcl_Interp *interp, Tcl_DString *path)
{
    WlfSymbol *x = current_context();
    if (!x)
        return fail_with(interp, "No Design Loaded!");
    // Appends to the caller's string, which must be initialised already and stays the caller's to
    // free.
    Tcl_DStringAppend(path, full_path(x).c_str(), -1);
    return TCL_OK;
}

int context_read(Tcl_Interp *interp, const char *element)
{
    // No element means the scalar CurrentContextId, otherwise it names a dataset in the
    // CurrentContext array. Tcl runs read traces before it fetches the value, so what is stored
    // here is what the reader gets.
    if (!element) {
        WlfSymbol *x = current_context();
        const char *id = x && gui_live_symbol_hooks.object_id ? gui_live_symbol_hooks.object_id(x) : nullptr;
        Tcl_SetVar(interp, "CurrentContextId", id ? id : "<No ContextId>", TCL_GLOBAL_ONLY);
        return TCL_OK;
    }
    // An element whose dataset is gone is removed, so the read fails as for a missing element
    // instead of giving an old path.
    WlfFile *f = wlfFileFind(element);
    if (!f)
        Tcl_UnsetVar2(interp, "CurrentContext", element, TCL_GLOBAL_ONLY);
    else
        Tcl_SetVar2(interp, "CurrentContext", element, full_path(f->current_context).c_str(), TCL_GLOBAL_ONLY);
    return TCL_OK;
}

int context_write(Tcl_Interp *interp, const char *element, const char *value)
{
    // A write trace runs after the new value is in place, so the proper id is put back before the
    // write is refused.
    if (!element) {
        context_read(interp, nullptr);
        return fail_with(interp, "CurrentContextId cannot be set!");
    }
    // The shell's own writes carry a path that is already resolved; checking them again could send
    // the kernel a second request.
    if (gui_setting_context_var())
        return TCL_OK;
    WlfFile *f = wlfFileFind(element);
    if (!f) {
        // The write has already created the element by now, so it is taken out again.
        Tcl_UnsetVar2(interp, "CurrentContext", element, TCL_GLOBAL_ONLY);
        return fail_with(interp, std::string("Invalid index \"") + element + "\"");
    }
    wlfiClearError();
    // The path is read from the dataset's own context, or from its top region while it has none,
    // and not from the current dataset's context.
    WlfSymbol *s = wlfLookupScopePath(f->current_context ? f->current_context : f->top_region, value);
    if (!s)
        return fail_with(interp, std::string("Bad context path specified \"") + value + "\"");
    // A path can lead into another dataset, but a dataset's current context must lie in that
    // dataset.
    if (ObjGetFile(s) != f)
        return fail_with(interp, std::string("Context \"") + value + "\" not found in namespace \"" + element + "\"");
    // The root is replaced by a scope below it: the first region in the virtuals dataset, the
    // library's default top scope elsewhere. If there is none, the root stays.
    if (s->kind == kindRoot) {
        WlfSymbol *top = f->mode == WLF_MODE_VIRTUAL ? gui_virtuals_region(1) : wlfiDefaultTopScope(s);
        if (top)
            s = top;
    }
    // The kernel is asked before anything is stored, so its refusal leaves f->current_context as
    // it was. Symbols of kind 2003 are set without asking it.
    if (f->mode == WLF_MODE_SIM && s->kind != 2003) {
        const char *id = gui_live_symbol_hooks.object_id ? gui_live_symbol_hooks.object_id(s) : nullptr;
        if (!id)
            return fail_with(interp, "gui_live_object_id: routine not built");
        std::string command = std::string("SetCurrentContext ") + id;
        if (gui_kernel_call(interp, command.c_str()) != TCL_OK)
            return TCL_ERROR;
    }
    // The kernel has been given the process itself; the shell keeps the enclosing scope as its
    // context.
    if (s->cls == classProcess && s->parent)
        s = s->parent;
    f->current_context = s;
    // Replaces the text the user wrote, perhaps a relative path, by the full path of the context
    // really chosen.
    gui_set_current_context_var(element, s);
    return TCL_OK;
}

// Looks the hook up when it is called and not when it is bound, so gui_live_symbol_hooks may be
// filled after gui_datasets_bind has run.
void forget_types() { gui_live_symbol_hooks.forget_types(); }

}  // namespace

// Fills the tables through which the object and simulator commands reach the functions above; it
// creates no Tcl commands itself. Running it again stores the same pointers.
void gui_datasets_bind()
{
    gui_object_hooks.examine = examine;
    gui_object_hooks.find = find;
    gui_object_hooks.log = log;
    gui_object_hooks.search = search;
    gui_dataset_hooks.show = show;
    gui_dataset_hooks.current_context_du = current_context_du;
    gui_dataset_hooks.current_context_path = current_context_path;
    gui_dataset_hooks.context_read = context_read;
    gui_dataset_hooks.context_write = context_write;
    gui_dataset_hooks.cleanup_types = forget_types;
}
