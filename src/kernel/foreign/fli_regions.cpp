// Regions for foreign code: walking the hierarchy, paths, names and design
// units of regions, foreign regions of the user's own, and the generics of
// a region.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/object_lookup.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/signal_update.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"

#include <cctype>
#include <cstring>

// Lets foreign code walk the region hierarchy, ask regions for names, paths, design units and
// generics, and add regions of its own. A walk starts at the top region, goes down and sideways
// with the first-lower and next calls and back up with the higher call; a root node of kind
// accRoot is kept out of the results of the top, higher, find and scan calls. Regions created
// without a parent during elaboration wait in a pending list until fli_link_pending_regions puts
// them under the root. The exported entries at the end run the _body functions, adding trace calls
// when fli_trace_on is set. The bodies that report a null region do so through the check below,
// which returns 1 to tell them to leave.
static int null_region(const void *region, const char *routine)
{
    if (region)
        return 0;
    fli_null_arg("region ID", routine);
    return 1;
}

// Steps past an accRoot node to its first child region. A root of another kind is itself the top
// region, and a null root gives null.
static hier_rec *top_of(hier_rec *root)
{
    if (!root)
        return nullptr;
    if (hier_node_kind(root) == accRoot)
        return hier_next_subregion(root, nullptr);
    return root;
}

// The root answers as the first top-level region.
static hier_rec *hide_root(hier_rec *region)
{
    // Both tests count: just the root of the present hierarchy is replaced. Other regions, and
    // null, pass through unchanged.
    if (region && region == root_region && hier_node_kind(region) == accRoot)
        return top_of(region);
    return region;
}

// A design unit of the user's own: "<null>" library and primary names.
static du_rec *foreign_unit(void)
{
    du_rec *u = static_cast<du_rec *>(fli_alloc(sizeof(du_rec)));
    // One static array serves the three names in all units made here, so the text must not be
    // freed or changed through one of them.
    static char null_name[] = "<null>";
    u->library = null_name;
    u->primary_name = null_name;
    u->label = null_name;
    u->kind = 'E';
    return u;
}

// Regions made with no parent while the design elaborated, newest first.
static hier_rec *pending_root_regions;

// Links a region at the end of the root's children, so the first
// top-level region stays what it was.
static void append_to_root(hier_rec *region)
{
    // The parent must have been set by the caller, since the root is reached through it.
    hier_rec *root = region->parent;
    // The walk moves along the link fields and not the nodes, so an empty root needs no case of
    // its own. Without children tail stays on first_child; with children A and B it ends on B's
    // next_sibling, which is where the region is stored.
    hier_rec **tail = reinterpret_cast<hier_rec **>(&root->first_child);
    while (*tail)
        tail = &(*tail)->next_sibling;
    *tail = region;
    // The region comes in as the last child, so a link left over from the pending list must not
    // survive.
    region->next_sibling = nullptr;
    // The child array no longer matches the list once a child is added, so it is dropped.
    root->child_array = nullptr;
}

// Moves the waiting regions under the root in the order they were created. The pending list is
// newest first, so the first loop turns C, B, A into A, B, C and the second appends them one by
// one. It has to run after elaboration has put the root's children in order.
void fli_link_pending_regions(void)
{
    hier_rec *list = nullptr;
    while (hier_rec *r = pending_root_regions) {
        pending_root_regions = r->next_sibling;
        r->next_sibling = list;
        list = r;
    }
    while (hier_rec *r = list) {
        // The next link is read first, because append_to_root clears it.
        list = r->next_sibling;
        // A region whose parent is not the present root is taken off the list but not linked
        // anywhere.
        if (r->parent == root_region)
            append_to_root(r);
    }
}

extern "C" hier_rec * tvr_CreateRegion(hier_rec *parent, const char *name);
// Creates a foreign region under the given parent, or under the root when the parent is null. The
// region shares its parent's design unit; without one it gets a fresh "<null>" unit. A null name
// makes an unnamed region.
static hier_rec * tvr_CreateRegion_body(hier_rec *parent, const char *name)
{
    du_rec *unit = parent ? hier_du_of(parent) : nullptr;
    if (!unit)
        unit = foreign_unit();
    char *copy = nullptr;
    if (name) {
        // The count includes the closing zero, so "Top" has n = 4 and is stored as "top" with its
        // terminator. The cast to unsigned char keeps tolower defined for characters above 127.
        size_t n = strlen(name) + 1;
        copy = static_cast<char *>(fli_alloc(n));
        for (size_t i = 0; i < n; i++)
            copy[i] = (char)tolower((unsigned char)name[i]);
    }
    int append_under_root = 0;
    if (!parent) {
        // In an empty hierarchy the root is made first, with the same name and unit, and becomes
        // the current region. The new region is then linked below it in the ordinary way, since
        // append_under_root stays 0.
        if (!root_region) {
            hier_rec *root = hier_new_root(copy, unit);
            root_region = root;
            current_region = root;
        } else {
            // Under the root after the design's top regions, so the first
            // top-level region stays what it was.
            append_under_root = 1;
        }
        parent = root_region;
    }
    hier_rec *region = hier_new_foreign_region(copy, unit);
    // This path is for a named region without a parent when a root already exists. An unnamed one
    // goes through hier_link_child like a region with an explicit parent.
    if (append_under_root && copy) {
        // Set by hand, because append_to_root and fli_link_pending_regions both read the parent,
        // and no link call has filled it in.
        region->parent = parent;
        if (elaborating) {
            // The end of elaboration reorders the root's children; the
            // region joins them once the design is loaded.
            region->next_sibling = pending_root_regions;
            // While it waits, the region knows its parent but is not in the parent's child list,
            // and next_sibling serves as the link of the pending list.
            pending_root_regions = region;
        } else {
            append_to_root(region);
        }
    } else {
        hier_link_child(parent, region, 0);
    }
    return region;
}

// The region of the code that called: the running process's, else the
// running Verilog thread's, else that of the signal whose resolution or conversion runs, else the current one.
extern "C" hier_rec * tvr_GetCallingRegion(void);
static hier_rec * tvr_GetCallingRegion_body(void)
{
    // Each pointer on the way is tested, since a process may be running without a region; the
    // search then moves on to the next source.
    if (proc_desc && proc_desc->process && proc_desc->process->region)
        return static_cast<hier_rec *>(proc_desc->process->region);
    // A Verilog thread runs outside the process states: its process names
    // the module scope (or task or named block) it runs in.
    if (current_vl_thread && current_vl_thread->process && current_vl_thread->process->region)
        return static_cast<hier_rec *>(current_vl_thread->process->region);
    // A conversion marks the signal it runs for; a resolution function runs
    // inside the general update of its signal.
    signal_rec *updating = resolving_signal ? resolving_signal : gen_update_signal;
    // A signal without a node, or whose node has no parent, does not decide the answer, and the
    // current region is used instead.
    if (updating && updating->hier_node)
        if (hier_rec *owner = static_cast<hier_rec *>(updating->hier_node)->parent)
            return owner;
    return current_region;
}

extern "C" hier_rec * tvr_GetCurrentRegion(void);
static hier_rec * tvr_GetCurrentRegion_body(void)
{
    // The value is returned as it is, without hide_root, so the answer can be the root node
    // itself, for example after tvr_CreateRegion has made the root.
    return current_region;
}

extern "C" hier_rec * tvr_GetTopRegion(void);
static hier_rec * tvr_GetTopRegion_body(void)
{
    return top_of(root_region);
}

extern "C" hier_rec * tvr_FirstLowerRegion(hier_rec *region);
static hier_rec * tvr_FirstLowerRegion_body(hier_rec *region)
{
    if (null_region(region, "tvr_FirstLowerRegion"))
        return nullptr;
    // Null as the previous child asks for the first one; tvr_NextRegion passes the region itself
    // to get the one after it.
    return hier_next_subregion(region, nullptr);
}

extern "C" hier_rec * tvr_NextRegion(hier_rec *region);
// Siblings are found through the parent, so no position is kept between calls and several walks
// can be nested. A region without a parent has no siblings and gives null without a message.
static hier_rec * tvr_NextRegion_body(hier_rec *region)
{
    if (null_region(region, "tvr_NextRegion"))
        return nullptr;
    hier_rec *parent = region->parent;
    if (!parent)
        return nullptr;
    return hier_next_subregion(parent, region);
}

extern "C" hier_rec * tvr_HigherRegion(hier_rec *region);
// Returns null for a top-level region whose parent is the accRoot node, so a climb ends at the
// level where tvr_GetTopRegion starts. A root of another kind is returned like an ordinary parent.
static hier_rec * tvr_HigherRegion_body(hier_rec *region)
{
    if (null_region(region, "tvr_HigherRegion"))
        return nullptr;
    hier_rec *parent = region->parent;
    if (!parent || (parent == root_region && hier_node_kind(parent) == accRoot))
        return nullptr;
    return parent;
}

extern "C" hier_rec * tvr_FindRegion(const char *path);
static hier_rec * tvr_FindRegion_body(const char *path)
{
    if (!path)
        return nullptr;
    // The parser moves this copy and leaves the caller's pointer alone.
    const char *p = path;
    hier_rec *r = parse_region_path(&p, nullptr, 1, 0);
    // The whole path has to be used up. If text is left after a region, the answer is null,
    // whereas tvr_ScanRegion leaves such text to its caller.
    if (!r || *p)
        return nullptr;
    return hide_root(r);
}

extern "C" hier_rec * tvr_ScanRegion(const char **path);
// Reads a region from the front of a longer text. The caller's own pointer goes to the parser, so
// afterwards it stands where the parser stopped and the caller can read on from there.
static hier_rec * tvr_ScanRegion_body(const char **path)
{
    if (!path || !*path)
        return nullptr;
    hier_rec *r = parse_region_path(path, nullptr, 0, 0);
    return hide_root(r);
}

extern "C" int tvr_GetRegionKind(hier_rec *region);
// A null region is reported and gives 0.
static int tvr_GetRegionKind_body(hier_rec *region)
{
    if (null_region(region, "tvr_GetRegionKind"))
        return 0;
    return hier_node_kind(region);
}

extern "C" const char * tvr_GetRegionName(hier_rec *region);
// Returns the region's own text, not a copy, so the caller must not free it. After
// tvr_ChangeRegionName the region holds a different pointer.
static const char * tvr_GetRegionName_body(hier_rec *region)
{
    if (null_region(region, "tvr_GetRegionName"))
        return nullptr;
    return region->desc->name;
}

extern "C" char * tvr_GetRegionFullName(hier_rec *region);
static char * tvr_GetRegionFullName_body(hier_rec *region)
{
    if (null_region(region, "tvr_GetRegionFullName"))
        return nullptr;
    const char *path = hier_full_path(region, nullptr, 0);
    // The path is copied to the heap, and nothing here keeps the copy, so it belongs to the
    // caller. This differs from tvr_GetRegionName, whose result stays with the region.
    return path ? heap_strdup(path) : nullptr;
}

extern "C" const char * tvr_GetRegionSourceName(hier_rec *region);
// A region without a design unit gives null without a message; a null region is reported.
static const char * tvr_GetRegionSourceName_body(hier_rec *region)
{
    if (null_region(region, "tvr_GetRegionSourceName"))
        return nullptr;
    du_rec *u = hier_du_of(region);
    return u ? du_main_source_file(u) : nullptr;
}

extern "C" const char * tvr_GetLibraryName(hier_rec *region);
// A null region and a region without a design unit both give null with no message. The primary and
// secondary name queries behave in the same way.
static const char * tvr_GetLibraryName_body(hier_rec *region)
{
    du_rec *u = region ? hier_du_of(region) : nullptr;
    return u ? u->library : nullptr;
}

extern "C" const char * tvr_GetPrimaryName(hier_rec *region);
static const char * tvr_GetPrimaryName_body(hier_rec *region)
{
    du_rec *u = region ? hier_du_of(region) : nullptr;
    return u ? u->primary_name : nullptr;
}

extern "C" const char * tvr_GetSecondaryName(hier_rec *region);
static const char * tvr_GetSecondaryName_body(hier_rec *region)
{
    du_rec *u = region ? hier_du_of(region) : nullptr;
    return u ? u->secondary_name : nullptr;
}

extern "C" void tvr_ChangeRegionName(hier_rec *region, const char *name);
// Gives the region a private copy of the new name, so the caller may reuse its buffer. The case is
// kept as given: "Top" stays "Top" here, while tvr_CreateRegion would store "top".
static void tvr_ChangeRegionName_body(hier_rec *region, const char *name)
{
    if (null_region(region, "tvr_ChangeRegionName"))
        return;
    if (!name) {
        fli_null_arg("name", "tvr_ChangeRegionName");
        return;
    }
    size_t n = strlen(name) + 1;
    char *copy = static_cast<char *>(fli_alloc(n));
    memcpy(copy, name, n);
    // The old text is not released here; just the pointer in the descriptor changes.
    region->desc->name = copy;
    // As when a child is added, the parent's child array is dropped, so that nothing goes on
    // working from an array made under the old name.
    if (region->parent)
        region->parent->child_array = nullptr;
}

// The generics of an architecture region, through its debug code.
struct generic_walk {
    // Head of the list that post_generic extends through its data pointer. It stays null when no
    // generic is posted.
    fli_iface_node *list;
};

// Filter for the enumeration: architectures are accepted and other kinds refused.
static int accept_architecture(void *, const char *, int kind)
{
    return kind == accArchitecture;
}

// Called for the enumerated objects, with the generic_walk as data. An object of another kind or
// without a value is passed over, and the return value is 0 in either case.
static int post_generic(void *data, const char *name, type_desc *type, void *value, int kind)
{
    if (kind == 1120 && value)
        fli_post_generic_to(&static_cast<generic_walk *>(data)->list, name, type, value);
    return 0;
}

extern "C" fli_iface_node * tvr_GetGenericList(hier_rec *region);
// Collects the generics into a new list. A null region or one that is not an architecture gives
// null without a message, and so does an architecture for which nothing was posted, so the caller
// cannot tell these cases apart.
static fli_iface_node * tvr_GetGenericList_body(hier_rec *region)
{
    if (!region || hier_node_kind(region) != accArchitecture)
        return nullptr;
    generic_walk walk{nullptr};
    // The record carries the address of the local walk, so it must not be used after this function
    // returns.
    enum_callbacks callbacks{accept_architecture, post_generic, &walk};
    region_enumerate_generics(region, &callbacks);
    return walk.list;
}

// Regions still waiting are forgotten, not linked, so none of them can join a root made later.
void fli_regions_reset(void) { pending_root_regions = nullptr; }

// ------------------------------------------------------ traced entries

extern "C" hier_rec * tvr_CreateRegion(hier_rec *parent, const char *name)
{
    // The body runs alone when tracing is off. Otherwise the arguments are recorded before it and
    // the result after it, and the class given on entering is repeated on leaving.
    if (!fli_trace_on)
        return tvr_CreateRegion_body(parent, name);
    fli_trace_enter_class("tvr_CreateRegion", TC_CREATE);
    fli_trace_arg_handle(parent, TK_REGION);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    hier_rec * r = tvr_CreateRegion_body(parent, name);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_GetCallingRegion(void)
{
    if (!fli_trace_on)
        return tvr_GetCallingRegion_body();
    fli_trace_enter_class("tvr_GetCallingRegion", TC_CREATE);
    fli_trace_args_done();
    hier_rec * r = tvr_GetCallingRegion_body();
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_GetCurrentRegion(void)
{
    if (!fli_trace_on)
        return tvr_GetCurrentRegion_body();
    fli_trace_enter_class("tvr_GetCurrentRegion", TC_CREATE);
    fli_trace_args_done();
    hier_rec * r = tvr_GetCurrentRegion_body();
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_GetTopRegion(void)
{
    if (!fli_trace_on)
        return tvr_GetTopRegion_body();
    fli_trace_enter_class("tvr_GetTopRegion", TC_CREATE);
    fli_trace_args_done();
    hier_rec * r = tvr_GetTopRegion_body();
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_FirstLowerRegion(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_FirstLowerRegion_body(region);
    fli_trace_enter_class("tvr_FirstLowerRegion", TC_CREATE);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    hier_rec * r = tvr_FirstLowerRegion_body(region);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_NextRegion(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_NextRegion_body(region);
    fli_trace_enter_class("tvr_NextRegion", TC_CREATE);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    hier_rec * r = tvr_NextRegion_body(region);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_HigherRegion(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_HigherRegion_body(region);
    fli_trace_enter_class("tvr_HigherRegion", TC_CREATE);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    hier_rec * r = tvr_HigherRegion_body(region);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_FindRegion(const char *path)
{
    if (!fli_trace_on)
        return tvr_FindRegion_body(path);
    fli_trace_enter_class("tvr_FindRegion", TC_CREATE);
    fli_trace_arg_string(path, 1);
    fli_trace_args_done();
    hier_rec * r = tvr_FindRegion_body(path);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" hier_rec * tvr_ScanRegion(const char **path)
{
    if (!fli_trace_on)
        return tvr_ScanRegion_body(path);
    fli_trace_enter_class("tvr_ScanRegion", TC_PLAIN);
    // The argument is the address of the caller's pointer, so it is traced as an address, unlike
    // the plain string of tvr_FindRegion.
    fli_trace_arg_address(path, 1);
    fli_trace_args_done();
    // The arguments are recorded before this call, because the body may move the pointer that path
    // refers to.
    hier_rec * r = tvr_ScanRegion_body(path);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_GetRegionKind(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetRegionKind_body(region);
    fli_trace_enter_class("tvr_GetRegionKind", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    int r = tvr_GetRegionKind_body(region);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetRegionName(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetRegionName_body(region);
    fli_trace_enter_class("tvr_GetRegionName", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    const char * r = tvr_GetRegionName_body(region);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" char * tvr_GetRegionFullName(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetRegionFullName_body(region);
    fli_trace_enter_class("tvr_GetRegionFullName", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    char * r = tvr_GetRegionFullName_body(region);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetRegionSourceName(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetRegionSourceName_body(region);
    fli_trace_enter_class("tvr_GetRegionSourceName", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    const char * r = tvr_GetRegionSourceName_body(region);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetLibraryName(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetLibraryName_body(region);
    fli_trace_enter_class("tvr_GetLibraryName", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    const char * r = tvr_GetLibraryName_body(region);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetPrimaryName(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetPrimaryName_body(region);
    fli_trace_enter_class("tvr_GetPrimaryName", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    const char * r = tvr_GetPrimaryName_body(region);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetSecondaryName(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetSecondaryName_body(region);
    fli_trace_enter_class("tvr_GetSecondaryName", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    const char * r = tvr_GetSecondaryName_body(region);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_ChangeRegionName(hier_rec *region, const char *name)
{
    // A void call may be returned from a void function, which skips the trace calls below.
    if (!fli_trace_on)
        return tvr_ChangeRegionName_body(region, name);
    fli_trace_enter_class("tvr_ChangeRegionName", TC_CREATE);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    tvr_ChangeRegionName_body(region, name);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" fli_iface_node * tvr_GetGenericList(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_GetGenericList_body(region);
    fli_trace_enter_class("tvr_GetGenericList", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    fli_iface_node * r = tvr_GetGenericList_body(region);
    // The list is traced as a single handle of its own kind; its nodes are not traced one by one.
    fli_trace_return_handle(r, TK_IFACE_LIST);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}
