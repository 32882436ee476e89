/*
 * Answers Tcl queries about the contents of a design library: its primary units, the secondary
 * units of one of them, and the source files behind them all. Each command resolves a logical
 * library name to its directory, walks the linked units and their secondaries, and returns a Tcl
 * list built in a dynamic string. Unit attributes are strings whose first character is the key, so
 * the code reads values from the second character on. The walks only read the unit lists.
 */
#include "kernel/commands/library_browse.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kernel/commands/process_queries.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "shared/libdir/lib_dir.h"

int du_is_optimized_root(const lib_unit *unit)
{
    // A null unit, a missing attribute and any value other than "1" all give 0; only the full
    // string "r1" counts.
    const char *r = unit ? unit_attr_find(unit, 'r') : nullptr;
    return r && strcmp(r + 1, "1") == 0;
}

static void append_name(Tcl_DString *ds, const char *name)
{
    // The buffer scales with the name: 5 characters get 26 bytes, a null name gets 16. It may die
    // on return because the dynamic string copies the element.
    std::vector<char> buffer(name ? 2 * strlen(name) + 16 : 16);
    Tcl_DStringAppendElement(ds, display_name(name, buffer.data(), (int)buffer.size()));
}

// The library of the logical name, or null with the message.
static lib_dir *library_named(Tcl_Interp *interp, const char *name)
{
    const char *path = lib_map_path(name);
    // An unmapped name and a mapped library that cannot be read end in the same message, so
    // callers need only test for null.
    lib_dir *lib = path ? lib_find_or_read(path) : nullptr;
    if (!lib)
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Library %s not found", name));
    return lib;
}

// The listed kind of a primary unit, or null for one not listed.
static const char *primary_kind(const lib_unit *u)
{
    switch (u->kind) {
    case 'C': return "Config";
    case 'E': return "Entity";
    case 'P': return "Package";
    case 'U': return "UDP";
    case 'v':
        // The unit's own mark decides first. Without it, one marked secondary is enough for
        // "ModulePlus"; with no mark anywhere the unit is left out of the listing.
        if (du_is_optimized_root(u))
            return "Module";
        for (const lib_unit *s = u->secondaries; s; s = s->next)
            if (du_is_optimized_root(s))
                return "ModulePlus";
        return nullptr;
    default: return nullptr;
    }
}

int GetPrimaryDesignUnits_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    int first = 1, with_arch = 0;
    // The option is recognised only as the first word; anywhere else it is taken as a library name
    // or ignored.
    if (first < argc && strcmp(argv[first], "-arch") == 0) {
        with_arch = 1;
        first++;
    }
    if (first >= argc) {
        Tcl_SetResult(interp, const_cast<char *>("No library name"), TCL_STATIC);
        return TCL_ERROR;
    }
    lib_dir *lib = library_named(interp, argv[first]);
    if (!lib)
        return TCL_ERROR;
    Tcl_DString out;
    Tcl_DStringInit(&out);
    for (const lib_unit *u = lib->first; u; u = u->next) {
        const char *kind = primary_kind(u);
        if (!kind)
            continue;
        Tcl_DStringStartSublist(&out);
        Tcl_DStringAppendElement(&out, kind);
        append_name(&out, u->name);
        // Only entities get the third element, as in {Entity top {rtl sim}}. An entity without
        // architectures gets an empty sublist, so with -arch every entity entry has three
        // elements.
        if (with_arch && u->kind == 'E') {
            Tcl_DStringStartSublist(&out);
            for (const lib_unit *s = u->secondaries; s; s = s->next)
                if (s->kind == 'A')
                    append_name(&out, s->name);
            Tcl_DStringEndSublist(&out);
        }
        Tcl_DStringEndSublist(&out);
    }
    // Hands the string over to the interpreter and leaves the dynamic string empty, so no separate
    // free is needed.
    Tcl_DStringResult(interp, &out);
    return TCL_OK;
}

int GetSecondaryDesignUnits_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 3) {
        Tcl_SetResult(interp, const_cast<char *>("Insufficient arguments. Expecting library entity."), TCL_STATIC);
        return TCL_ERROR;
    }
    lib_dir *lib = library_named(interp, argv[1]);
    if (!lib)
        return TCL_ERROR;
    const lib_unit *unit = nullptr;
    // Takes the first unit whose stored name matches exactly, case included. Packages are passed
    // over, so one sharing the name cannot hide the unit wanted; other kinds can match.
    for (const lib_unit *u = lib->first; u && !unit; u = u->next)
        if (u->name && strcmp(u->name, argv[2]) == 0 && u->kind != 'P')
            unit = u;
    if (!unit) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Entity %s not found", argv[2]));
        return TCL_ERROR;
    }
    Tcl_DString out;
    Tcl_DStringInit(&out);
    // A marked 'v' unit puts the fixed word "verilog" ahead of its secondaries, so its list is
    // never empty.
    if (unit->kind == 'v' && du_is_optimized_root(unit))
        Tcl_DStringAppendElement(&out, "verilog");
    // Kinds 'A' and 'u' are listed unconditionally, 'q' only when it carries the mark itself;
    // other secondaries are left out.
    for (const lib_unit *s = unit->secondaries; s; s = s->next)
        if (s->kind == 'A' || s->kind == 'u' || (s->kind == 'q' && du_is_optimized_root(s)))
            append_name(&out, s->name);
    Tcl_DStringResult(interp, &out);
    return TCL_OK;
}

// A unit's source path: its directory and file joined, or the file alone.
static std::string source_path(const lib_unit *u)
{
    const char *file = unit_attr_find(u, 'F');
    // An absent or empty file attribute gives an empty path, which collect_sources skips. With
    // "dsrc" and "Fa.v" the result is "src/a.v"; without the directory it is "a.v".
    if (!file || !file[1])
        return "";
    const char *dir = unit_attr_find(u, 'd');
    if (dir && dir[1])
        return std::string(dir + 1) + "/" + (file + 1);
    return file + 1;
}

// Recursion goes down through secondaries while the loop moves along siblings, so the stack grows
// with nesting depth, not with the number of units. A null list ends it at once.
static void collect_sources(const lib_unit *u, std::set<std::string> *seen, Tcl_DString *out)
{
    for (; u; u = u->next) {
        // The unit's children first, then the unit and its next siblings.
        collect_sources(u->secondaries, seen, out);
        std::string path = source_path(u);
        // The set only filters repeats; output order is that of the first visit. Two units from
        // "src/a.v" give one element, while a different spelling of the same path counts as
        // another file.
        if (!path.empty() && seen->insert(path).second)
            Tcl_DStringAppendElement(out, path.c_str());
    }
}

int GetLibrarySourceFiles_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("No library name"), TCL_STATIC);
        return TCL_ERROR;
    }
    lib_dir *lib = library_named(interp, argv[1]);
    if (!lib)
        return TCL_ERROR;
    std::set<std::string> seen;
    Tcl_DString out;
    Tcl_DStringInit(&out);
    collect_sources(lib->first, &seen, &out);
    Tcl_DStringResult(interp, &out);
    return TCL_OK;
}
