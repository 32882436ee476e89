// The shell's datasets: opening by mode, names, the current dataset, the
// CurrentContext array and the dataset commands.
#include "tkgui/palwin/gui_datasets.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/text/time_values.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/palwin/gui_report.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/wlf/wlf_symbol.h"

// Logical names are held in 64 bytes: at most 63 characters.
constexpr size_t GUI_LOGICAL_NAME_MAX = 63;

// These names and the live pointer below are shared by the accessors, the commands and
// gui_dataset_variable. A change of sim_name reaches an open live log at once; the other two count
// from the next dataset that is made with them.
static std::string sim_name = "sim";
static std::string virtual_name = "virtuals";
static std::string view_prefix = "view";
// Null while no live log is known. The pointer can outlast the log it points to, so
// gui_live_dataset tests it with wlfiFileIsOpen before handing it out.
static WlfFile *live_sim_dataset;

const char *gui_sim_dataset_name() { return sim_name.c_str(); }
const char *gui_virtual_dataset_name() { return virtual_name.c_str(); }
const char *gui_view_dataset_prefix() { return view_prefix.c_str(); }

// Null counts as the empty name. An open live log is renamed along with the setting so that
// RebuildSimDataset, which uses sim_name as the CurrentContext element, and the log's own logical
// name agree.
void gui_set_sim_dataset_name(const char *name)
{
    sim_name = name ? name : "";
    if (live_sim_dataset && wlfiFileIsOpen(live_sim_dataset))
        wlfFileSetLogicalName(live_sim_dataset, sim_name.c_str());
}
// Read when gui_virtuals_dataset makes the dataset; one that exists already keeps its name.
void gui_set_virtual_dataset_name(const char *name) { virtual_name = name ? name : ""; }
// Changes what gui_next_namespace_name proposes from now on; datasets already open keep their
// names.
void gui_set_view_dataset_prefix(const char *name) { view_prefix = name ? name : ""; }

// Clears a pointer whose log has been closed elsewhere, so callers get either null or an open log
// and need no check of their own.
WlfFile *gui_live_dataset()
{
    if (live_sim_dataset && !wlfiFileIsOpen(live_sim_dataset))
        live_sim_dataset = nullptr;
    return live_sim_dataset;
}
void gui_set_live_dataset(WlfFile *file) { live_sim_dataset = file; }

WlfFile *gui_current_dataset() { return wlfGetCurrentDataset(); }

// The library answers with a pointer, null when it refuses; callers here want 1 or 0.
int gui_set_current_dataset(WlfFile *file) { return wlfSetCurrentDatasetFile(file) != nullptr; }

static Tcl_Interp *main_interp() { return gui_main_interp; }

// A depth count, not a flag: it is raised around the shell's own writes to CurrentContext, and
// context_write returns at once while it is nonzero. Nested writes keep it raised until the
// outermost one is done.
static int setting_context_var;
int gui_setting_context_var() { return setting_context_var; }

// A null context stores the empty string. The path string is owned here and is freed at the end;
// Tcl keeps its own copy of the value.
void gui_set_current_context_var(const char *name, WlfSymbol *context)
{
    if (!main_interp() || !name)
        return;
    char *path = context ? wlfSymPropString(context, 1) : nullptr;
    // Write traces run inside Tcl_SetVar2, so the count must go up before the call and down right
    // after it. Otherwise context_write would take the value for a user's request, look the path
    // up and, for the live dataset, send SetCurrentContext to the kernel.
    setting_context_var++;
    Tcl_SetVar2(main_interp(), "CurrentContext", name, path ? path : "", TCL_GLOBAL_ONLY);
    setting_context_var--;
    free(path);
}

// A missing element is no error: the result is ignored and no message is asked for.
static void unset_current_context_var(const char *name)
{
    if (main_interp() && name)
        Tcl_UnsetVar2(main_interp(), "CurrentContext", name, TCL_GLOBAL_ONLY);
}

// Tries the bare prefix, then the prefix with 2, 3 and so on. With view and view2 open, the name
// goes from view to view2 to view3, and view3 is returned. The virtuals dataset counts as well,
// since it shares the same names.
std::string gui_next_namespace_name()
{
    std::string name = view_prefix;
    for (int counter = 2;; counter++) {
        bool used = false;
        for (WlfFile *f = wlfFileList; f && !used; f = f->next)
            used = f->logical_name && name == f->logical_name;
        if (!used)
            return name;
        name = view_prefix + std::to_string(counter);
    }
}

// Used after the current dataset has been closed. List order decides, not the order of use.
void gui_pick_current_dataset()
{
    // Forgetting comes first, so that nothing stays current when the loop finds only the virtuals
    // dataset or an empty list.
    wlfiDatasetForgetCurrent(wlfGetCurrentDataset());
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f->mode != WLF_MODE_VIRTUAL) {
            wlfSetCurrentDatasetFile(f);
            return;
        }
}

// The error is cleared on entry, so after a null result wlfErrorMsg speaks of this call. The file
// name matters for view and virtual mode; live mode does not read it.
WlfFile *wlfFileOpenByModeLive(const char *logical_name, int mode, const char *filename)
{
    wlfiClearError();
    if (!logical_name || !*logical_name) {
        wlfiError(3, "wlfFileOpenByMode: NULL or empty string argument: logical_name");
        return nullptr;
    }
    // Live mode skips the duplicate test and hands the name straight to gui_open_live_dataset. For
    // the other modes the whole list is searched, so a view log cannot take the name of the
    // virtuals dataset either.
    if (mode != WLF_MODE_SIM)
        for (WlfFile *f = wlfFileList; f; f = f->next)
            if (f->logical_name && strcmp(f->logical_name, logical_name) == 0) {
                wlfiError(20, "wlfFileOpenByMode: Logical name %s already in use by %s", logical_name,
                          f->filename ? f->filename : "<NULL>");
                return nullptr;
            }
    switch (mode) {
    case WLF_MODE_VIEW: {
        // The library makes the first log it opens current; the shell
        // decides that itself.
        WlfFile *before = wlfGetCurrentDataset();
        WlfFile *f = wlfFileOpen(filename, logical_name);
        // With nothing current before, the library may just have made f current, and that is
        // undone here. OpenLogFile_cmd makes its own choice later, once the log has shown a top
        // context.
        if (f && !before)
            wlfiDatasetForgetCurrent(f);
        return f;
    }
    case WLF_MODE_VIRTUAL:
        return wlfFileOpenByMode(filename, logical_name, WLF_MODE_VIRTUAL);
    case WLF_MODE_SIM:
        return gui_open_live_dataset(main_interp(), logical_name);
    default:
        wlfiError(17, "wlfFileOpenByMode: Illegal file mode %d", mode);
        return nullptr;
    }
}

// Naming and the first CurrentContext entry happen once, when the dataset is made; later calls
// leave a context chosen since then alone.
WlfFile *gui_virtuals_dataset()
{
    bool existed = false;
    // The list has to be searched before wlfVirtualsDataset is called, because that call makes the
    // dataset and a new one could then not be told from an old one.
    for (WlfFile *f = wlfFileList; f; f = f->next)
        existed = existed || f->mode == WLF_MODE_VIRTUAL;
    WlfFile *v = wlfVirtualsDataset();
    if (v && !existed) {
        if (!v->logical_name || virtual_name != v->logical_name)
            wlfFileSetLogicalName(v, virtual_name.c_str());
        gui_set_current_context_var(v->logical_name, v->current_context);
    }
    return v;
}

WlfSymbol *gui_virtuals_root()
{
    WlfFile *v = gui_virtuals_dataset();
    return v ? v->top_region : nullptr;
}

// The first call is there for its effect: it makes sure the dataset exists under the shell's
// configured name before the library is asked for a region.
WlfSymbol *gui_virtuals_region(int n)
{
    gui_virtuals_dataset();
    return wlfVirtualGetRegion(n);
}

// A view log stands at its end time. The live and the virtuals dataset follow the kernel's clock,
// and null gives 0.
int64_t gui_dataset_now(WlfFile *file)
{
    if (!file)
        return 0;
    if (file->mode == WLF_MODE_VIEW)
        return file->end_time;
    return gui_kernel_now(main_interp());
}

// ---- Commands ----

static int fail(Tcl_Interp *interp, const std::string &text)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), (int)text.size()));
    return TCL_ERROR;
}

// Appends to the result, so the callers reset it first; the command's usage text follows the
// message.
static int wrong_args(Tcl_Interp *interp, const char *command)
{
    Tcl_AppendResult(interp, command, ": wrong number of args.\n", nullptr);
    gui_append_usage(interp, command);
    return TCL_ERROR;
}

// Counts datasets that hold a file descriptor. Those with a negative fd are left out, so this can
// differ from the length of the ListNamespaces result.
static int count_log_files()
{
    int n = 0;
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f->fd >= 0)
            n++;
    return n;
}

// Opens a view log, publishes its top context in CurrentContext and returns the logical name that
// was used, which tells the caller the name when it was chosen here.
static int OpenLogFile_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc < 2 || objc > 4)
        return wrong_args(interp, "dataset open");
    const char *file = Tcl_GetString(objv[1]);
    std::string logical = objc > 2 ? Tcl_GetString(objv[2]) : gui_next_namespace_name();
    // A length of 63 passes and 64 is refused, which leaves room for the terminating null. The
    // test precedes the open, so a refused name opens no file.
    if (logical.size() > GUI_LOGICAL_NAME_MAX)
        return fail(interp, "dataset open: logical name longer than 63 characters: " + logical);
    WlfFile *f = wlfFileOpenByModeLive(logical.c_str(), WLF_MODE_VIEW, file);
    if (!f)
        return fail(interp, wlfErrorMsg());
    WlfSymbol *top = wlfFileGetTopContext(f);
    if (!top)
        return fail(interp, std::string("WLF file ") + file + " contains no context information.");
    gui_set_current_context_var(logical.c_str(), top);
    // The new log is already in the count, so 1 means that it is the sole one with a descriptor.
    // Opening a second log leaves the user's current dataset as it is.
    if (count_log_files() == 1)
        gui_set_current_dataset(f);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(logical.c_str(), -1));
    return TCL_OK;
}

// Shared by CloseLogFile and DestroyNamespace; destroy also takes down the symbol tree. The name
// and whether f is current are noted first, because f must not be read once wlfFileClose has run.
static int close_dataset(Tcl_Interp *interp, WlfFile *f, bool destroy)
{
    std::string name = f->logical_name ? f->logical_name : "";
    bool was_current = f == wlfGetCurrentDataset();
    unset_current_context_var(name.c_str());
    if (f == live_sim_dataset)
        live_sim_dataset = nullptr;
    // The order matters: the library drops its references to f, then the tree goes, then both
    // pointers are cleared so that the close does not meet destroyed symbols.
    if (destroy) {
        wlfiDatasetForget(f);
        if (f->top_region)
            wlfDestroySymbolTree(f->top_region);
        f->top_region = f->current_context = nullptr;
    }
    if (wlfFileClose(f) != 0)
        return fail(interp, wlfErrorMsg());
    // The successor is picked after the close, so the search runs over the list as the close
    // leaves it.
    if (was_current)
        gui_pick_current_dataset();
    return TCL_OK;
}

// Closes without destroying the symbol tree, and an unknown name is an error here, unlike in
// DestroyNamespace_cmd.
static int CloseLogFile_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc < 2)
        return wrong_args(interp, "dataset close");
    const char *name = Tcl_GetString(objv[1]);
    WlfFile *f = wlfFileFind(name);
    if (!f)
        return fail(interp, std::string("Dataset not found: \"") + name + "\"");
    return close_dataset(interp, f, false);
}

// Nothing is reserved: two calls in a row give the same name until a dataset is opened under it.
static int GetNextNamespaceName_cmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(gui_next_namespace_name().c_str(), -1));
    return TCL_OK;
}

// Logical names in list order. The virtuals dataset and datasets without a name are left out.
static int ListNamespaces_cmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f->mode != WLF_MODE_VIRTUAL && f->logical_name)
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(f->logical_name, -1));
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// A dataset that has no file name gives the empty string, which is not an error.
static int logfilename_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc != 2)
        return fail(interp, "Usage: logfilename logical-name");
    const char *name = Tcl_GetString(objv[1]);
    WlfFile *f = wlfFileFind(name);
    if (!f)
        return fail(interp, std::string("No file opened as ") + name);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(f->filename ? f->filename : "", -1));
    return TCL_OK;
}

// All the checks precede the rename, so a refused request changes nothing. Renaming a dataset to
// the name it already has is refused too, because the search for the new name finds the dataset
// itself.
static int RenameLogFile_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc < 3)
        return wrong_args(interp, "dataset rename");
    std::string old_name = Tcl_GetString(objv[1]), new_name = Tcl_GetString(objv[2]);
    WlfFile *f = wlfFileFind(old_name.c_str());
    if (!f)
        return fail(interp, "Dataset not found: " + old_name);
    if (wlfFileFind(new_name.c_str()))
        return fail(interp, "Cannot rename dataset.  Dataset \"" + new_name + "\" already exists.");
    if (new_name.size() > GUI_LOGICAL_NAME_MAX)
        return fail(interp, "dataset rename: logical name longer than 63 characters: " + new_name);
    if (!wlfFileSetLogicalName(f, new_name.c_str()))
        return fail(interp, wlfErrorMsg());
    // The CurrentContext entry moves with the name. Its value is copied into a string of its own
    // first, because the pointer belongs to the variable and ends with the unset below.
    const char *value = Tcl_GetVar2(interp, "CurrentContext", old_name.c_str(), TCL_GLOBAL_ONLY);
    std::string moved = value ? value : "";
    unset_current_context_var(old_name.c_str());
    // Set after the library knows the new name, so that a trace which looks the element up as a
    // dataset finds it. Without an old entry no new one is made.
    if (value)
        Tcl_SetVar2(interp, "CurrentContext", new_name.c_str(), moved.c_str(), TCL_GLOBAL_ONLY);
    return TCL_OK;
}

// An unknown name counts as success, so destroying a dataset twice does no harm.
static int DestroyNamespace_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc < 2)
        return fail(interp, "Usage: DestroyNamespace logical_name");
    WlfFile *f = wlfFileFind(Tcl_GetString(objv[1]));
    if (!f)
        return TCL_OK;
    return close_dataset(interp, f, true);
}

static int RebuildSimDataset_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const[])
{
    Tcl_ResetResult(interp);
    if (objc < 2)
        return fail(interp, "Internal Error: Too few args to RebuildSimDataset.");
    // An existing live log is restarted in place; without one, a new log is opened under the
    // configured name.
    int status = gui_live_dataset() ? gui_live_log_restarted(interp)
                                    : (gui_open_live_dataset(interp, sim_name.c_str()) ? TCL_OK : TCL_ERROR);
    // Asked again after that step, since it may have opened the dataset.
    WlfFile *live = gui_live_dataset();
    // Until the live symbols are built the dataset stays without a tree.
    if (status != TCL_OK || !live || (!live->top_region && gui_live_symbols_built()))
        return fail(interp, "Failure during 'sim' dataset creation.");
    // While there is no tree yet, top_region is null and the element becomes the empty string.
    gui_set_current_context_var(sim_name.c_str(), live->top_region);
    // Drops whatever the restart or the open left in the result, so success returns an empty one.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// Puts a context of the live dataset back into the state where its children are still to be
// fetched. Without arguments that is the top region; without a live dataset or a tree there is
// nothing to do and the command succeeds.
static int ClearContext_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    WlfFile *live = gui_live_dataset();
    if (!live || !live->top_region)
        return TCL_OK;
    WlfSymbol *context = live->top_region;
    if (objc > 1) {
        // Several arguments are joined into one path. The new object starts with a reference count
        // of zero, so it is held for the length of the hook's call and released after it.
        Tcl_Obj *ids = Tcl_ConcatObj(objc - 1, objv + 1);
        Tcl_IncrRefCount(ids);
        context = gui_live_symbol_hooks.resolve_context_path(live, ids);
        Tcl_DecrRefCount(ids);
    }
    // WLF_CHILDREN_LATER is a marker and not a symbol, so it must be ruled out before
    // ObjDestroySiblings. A path that resolves to nothing, or to something other than a context,
    // is passed over.
    if (context && context->cls == classContext && context->first_child != WLF_CHILDREN_LATER) {
        if (context->first_child)
            ObjDestroySiblings(context->first_child);
        // The marker, unlike null, says that the children are not known yet rather than that there
        // are none. No tail may remain beside it, hence the null last_child.
        context->first_child = WLF_CHILDREN_LATER;
        context->last_child = nullptr;
    }
    return TCL_OK;
}

// Accepts no argument, -format, a dataset, or -format with a dataset. A single argument equal to
// -format is taken as the option, so the current dataset is meant.
static int DatasetTime_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    bool format = false;
    const char *name = nullptr;
    bool bad = objc > 3;
    if (objc == 2) {
        if (!strcmp(Tcl_GetString(objv[1]), "-format"))
            format = true;
        else
            name = Tcl_GetString(objv[1]);
    } else if (objc == 3) {
        // With two arguments the first has to be -format; anything else ends in the usage message.
        bad = strcmp(Tcl_GetString(objv[1]), "-format") != 0;
        format = true;
        name = Tcl_GetString(objv[2]);
    }
    if (bad)
        return fail(interp, "DatasetTime: wrong number of args.\nusage: DatasetTime ?-format? ?dataset?");
    WlfFile *f = nullptr;
    if (!name) {
        f = wlfGetCurrentDataset();
        if (!f)
            return fail(interp, "No default dataset.");
    } else if (!(f = wlfFileFind(name))) {
        return fail(interp, std::string("Dataset not found: ") + name);
    }
    const char *text = time_to_string(time64_make(gui_dataset_now(f)), format ? TIME_FMT_LARGEST_UNIT : TIME_FMT_NO_UNIT);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
    return TCL_OK;
}

static const char *name_or_null(const char *s) { return s ? s : "NULL"; }

// Gives the raw first_child, which may be the WLF_CHILDREN_LATER marker; dump_tree tests for that
// first. Classes not listed here give null even if ObjIsScope holds for them.
static WlfSymbol *dump_children(WlfSymbol *s)
{
    if (s->cls == classContext)
        return s->first_child;
    if (s->cls == classCompoundSignal || s->cls == classVirtualSignal || s->cls == classVirtualExpr ||
        s->cls == classCompoundVariable)
        return s->first_child;
    return nullptr;
}

// The name is padded to twelve columns; a longer one is printed whole and pushes the rest to the
// right.
static void dump_line(FILE *out, const std::string &indent, WlfSymbol *s)
{
    fprintf(out, "%s%-12s (type=%s) (class=%s)\n", indent.c_str(), name_or_null(s->name),
            name_or_null(wlfKindName(s->kind)), name_or_null(wlfClassName(s->cls)));
}

// A scope's children, then the processes its log keeps with it; the
// children of compound and virtual values are their subelements.
static void dump_tree(FILE *out, WlfSymbol *first, WlfSymbol *processes, int depth)
{
    // Three blanks for each level: depth 2 gives six.
    std::string indent((size_t)depth * 3, ' ');
    if (first == WLF_CHILDREN_LATER) {
        fprintf(out, "%sChildren not complete.\n", indent.c_str());
    } else {
        for (WlfSymbol *s = first; s; s = s->next) {
            dump_line(out, indent, s);
            bool has_children = ObjIsScope(s) || s->cls == classCompoundSignal || s->cls == classVirtualSignal ||
                                s->cls == classVirtualExpr || s->cls == classCompoundVariable;
            // The marker is not null, so a scope with unfetched children still gets its nested
            // line saying so. A context without children but with processes is entered as well.
            if (has_children && (dump_children(s) || (s->cls == classContext && s->first_process)))
                dump_tree(out, dump_children(s), s->cls == classContext ? s->first_process : nullptr, depth + 1);
        }
    }
    // Processes come after the children at the same indent, also when the children are not
    // complete, and are not descended into.
    for (WlfSymbol *p = processes; p; p = p->next)
        dump_line(out, indent, p);
}

static int DatasetDump_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc != 3)
        return fail(interp, "DatasetDump: wrong number of args.\nusage: DatasetDump ?dataset? ?filename?");
    const char *name = Tcl_GetString(objv[1]);
    // The dataset is looked up before the file is opened for writing, so a wrong name does not
    // empty an existing file.
    WlfFile *f = wlfFileFind(name);
    if (!f)
        return fail(interp, std::string("Dataset not found: ") + name);
    FILE *out = fopen(Tcl_GetString(objv[2]), "w");
    if (!out)
        return fail(interp, std::string("Cannot open file: ") + strerror(errno));
    int64_t end = 0;
    wlfFileEndTime(f, &end);
    fprintf(out, "----- WLF File Dump -----\n");
    fprintf(out, "filenm     = %s\n", name_or_null(f->filename));
    fprintf(out, "logicalnm  = %s\n", name_or_null(f->logical_name));
    fprintf(out, "numTypes   = %d\n", f->num_types);
    fprintf(out, "numSigs    = %d\n", f->num_sigs);
    fprintf(out, "resLimit   = %d\n", f->resolution);
    fprintf(out, "fileformat = %d\n", f->version);
    fprintf(out, "product    = %d\n", f->producer);
    fprintf(out, "endTime    = %s\n", time_to_string(time64_make(end), 0));
    fprintf(out, "endDelta   = %d\n", f->end_delta);
    fprintf(out, "\n");
    // The top region itself gets no line; its children form the outermost level.
    if (f->top_region) {
        WlfSymbol *c = f->top_region->first_child;
        if (c)
            dump_tree(out, c, nullptr, 0);
    }
    fclose(out);
    return TCL_OK;
}

// ---- Dataset-backed control variables ----

int gui_kernel_group_size = 5000;

// Walks the list instead of calling gui_virtuals_dataset, which would make the dataset: a mere
// question must not create it.
int gui_virtuals_modified()
{
    WlfFile *v = nullptr;
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f->mode == WLF_MODE_VIRTUAL)
            v = f;
    if (!v)
        return 0;
    // One region with a real first child is enough. The marker for unfetched children does not
    // count as one.
    for (int n = 1; n <= 5; n++) {
        WlfSymbol *region = wlfVirtualGetRegion(n);
        if (region && region->first_child && region->first_child != WLF_CHILDREN_LATER)
            return 1;
    }
    return 0;
}

// A read fills *text; a write that succeeds leaves it alone, and an error puts the message there.
// VirtualsModified and NamespaceCount do not look at value, so they give their reading either way.
int gui_dataset_variable(const char *name, const char *value, std::string *text)
{
    std::string n = name;
    if (n == "TvrKernelGroupSize") {
        if (!value) {
            *text = std::to_string(gui_kernel_group_size);
            return TCL_OK;
        }
        char *end = nullptr;
        long size = strtol(value, &end, 10);
        // The whole text must be a decimal number from 0 to 2147483647. So 250 is stored, while
        // 12x, -1 and the empty string leave the old size in place and still return TCL_OK.
        if (*value && !*end && size >= 0 && size <= 0x7fffffff)
            gui_kernel_group_size = (int)size;
        return TCL_OK;
    }
    if (n == "DatasetSeparator") {
        if (!value) {
            *text = wlfFileGetDivider();
            return TCL_OK;
        }
        if (!wlfFileSetDivider(value)) {
            *text = wlfErrorMsg();
            return TCL_ERROR;
        }
        return TCL_OK;
    }
    // Past this test the first letter, S, V or D, is enough to tell the three names apart.
    if (n == "SimDatasetName" || n == "VirtualDatasetName" || n == "DefaultViewDatasetName") {
        if (!value) {
            *text = n[0] == 'S' ? sim_name : n[0] == 'V' ? virtual_name : view_prefix;
            return TCL_OK;
        }
        if (n[0] == 'S')
            gui_set_sim_dataset_name(value);
        else if (n[0] == 'V')
            gui_set_virtual_dataset_name(value);
        else
            gui_set_view_dataset_prefix(value);
        return TCL_OK;
    }
    if (n == "VirtualsModified") {
        *text = gui_virtuals_modified() ? "1" : "0";
        return TCL_OK;
    }
    if (n == "CurrentNamespace") {
        if (!value) {
            WlfFile *f = wlfGetCurrentDataset();
            *text = f && f->logical_name ? f->logical_name : "";
            return TCL_OK;
        }
        // Success is judged by wlfErrorNum after the call, so an error left from earlier would be
        // taken for a refusal if it were not cleared.
        wlfiClearError();
        wlfSetCurrentDataset(value);
        if (wlfErrorNum()) {
            *text = wlfErrorMsg();
            return TCL_ERROR;
        }
        return TCL_OK;
    }
    if (n == "NamespaceCount") {
        *text = std::to_string(count_log_files());
        return TCL_OK;
    }
    *text = "Unrecognized variable name";
    return TCL_ERROR;
}

// The commands get no client data because they work on the state of this layer. Binding the hooks
// here means that one call sets up both the commands and the entries used by the object and
// simulator commands.
void gui_datasets_register(Tcl_Interp *interp)
{
    static const struct {
        const char *name;
        Tcl_ObjCmdProc *proc;
    } commands[] = {
        {"OpenLogFile", OpenLogFile_cmd},         {"CloseLogFile", CloseLogFile_cmd},
        {"GetNextNamespaceName", GetNextNamespaceName_cmd}, {"ListNamespaces", ListNamespaces_cmd},
        {"logfilename", logfilename_cmd},         {"RenameLogFile", RenameLogFile_cmd},
        {"DestroyNamespace", DestroyNamespace_cmd}, {"RebuildSimDataset", RebuildSimDataset_cmd},
        {"ClearContext", ClearContext_cmd},       {"DatasetTime", DatasetTime_cmd},
        {"DatasetDump", DatasetDump_cmd},
    };
    for (const auto &c : commands)
        Tcl_CreateObjCommand(interp, c.name, c.proc, nullptr, nullptr);
    gui_datasets_bind();
}
