/*
 * Decides whether a compiled unit still fits the units it was compiled against. dep_check_unit
 * finds or makes the unit's record and dep_visit walks depth first from it: dep_read_unit turns
 * the unit's library lines into a version text and a dependency list, and each recorded version is
 * then compared with the one the other unit carries now. Records sit on one process-wide list and
 * stay flagged after a visit, so a later question about the same unit is answered without reading
 * it again. Changed library data is seen only after dep_list_clear.
 */
#include "kernel/load/units/dep_check.h"

#include "kernel/load/libmap/lib_mapping.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/libdir/lib_dir.h"

#include <cstdio>
#include <cstring>

const char *du_current_library;

static dep_rec *dep_list;
static int dep_report;

// Cuts to 32 characters and turns null into an empty text, so a 40-character version on both sides
// compares equal when its first 32 characters do.
static void copy_version(char *dst, const char *src)
{
    snprintf(dst, DEP_VERSION_MAX + 1, "%.32s", src ? src : "");
}

// Two nulls match, null and a text do not: a unit without a secondary never matches the record of
// one of its secondaries.
static int same(const char *a, const char *b)
{
    if (!a || !b)
        return a == b;
    return strcmp(a, b) == 0;
}

dep_rec *dep_find(const char *library, const char *primary, const char *secondary)
{
    for (dep_rec *r = dep_list; r; r = r->next)
        if (same(r->library, library) && same(r->primary, primary) && same(r->secondary, secondary))
            return r;
    return nullptr;
}

dep_rec *dep_add(const char *library, const char *primary, const char *secondary)
{
    dep_rec *r = static_cast<dep_rec *>(mem_zalloc(sizeof(dep_rec)));
    r->library = mem_strdup(library);
    r->primary = mem_strdup(primary);
    r->secondary = secondary ? mem_strdup(secondary) : nullptr;
    r->next = dep_list;
    dep_list = r;
    return r;
}

dep_rec *dep_find_or_add(const char *library, const char *primary, const char *secondary)
{
    dep_rec *r = dep_find(library, primary, secondary);
    return r ? r : dep_add(library, primary, secondary);
}

// "work" is the library of the unit being examined; other names are mapped.
static const char *map_library(const char *name)
{
    if (strcmp(name, "work") == 0)
        return du_current_library;
    return lib_map_path(name);
}

// The entry belongs to rec, but the record it points to is shared through the process-wide list,
// so two units that depend on the same package see one set of flags. Returns -1 when the library
// name has no mapping, and nothing is linked then.
int dep_add_dependency(dep_rec *rec, const char *library, const char *primary, const char *secondary,
                       const char *version)
{
    const char *lib = map_library(library);
    if (!lib)
        return -1;
    dep_entry *e = static_cast<dep_entry *>(mem_zalloc(sizeof(dep_entry)));
    e->unit = dep_find_or_add(lib, primary, secondary);
    copy_version(e->version, version);
    e->next = rec->deps;
    rec->deps = e;
    return 0;
}

static void not_found(const dep_rec *rec)
{
    if (!dep_report)
        return;
    if (rec->secondary)
        out_printf("ERROR: Could not find %s.%s(%s)\n", rec->library, rec->primary, rec->secondary);
    else
        out_printf("ERROR: Could not find %s.%s\n", rec->library, rec->primary);
}

// Reads the unit's 'D' and 'V' lines. Every line is checked: one bad
// dependency line fails the unit, whatever the lines after it.
int dep_read_unit(dep_rec *rec)
{
    du_current_library = rec->library;
    lib_unit *u = lib_find_unit_entry(rec->library, rec->primary, rec->secondary);
    if (!u) {
        not_found(rec);
        return -1;
    }
    // Lets dep_check_unit reach the record straight from the library entry; dep_list_clear has to
    // take the pointer back before it frees the record.
    u->dep_check = rec;
    int status = 0;
    for (lib_attr *a = u->attrs; a; a = a->next) {
        if (a->text[0] == 'V') {
            copy_version(rec->version, a->text + 1);
            continue;
        }
        // "DP " lines name packages to load, not dependencies.
        if (a->text[0] != 'D' || strncmp(a->text, "DP ", 3) == 0)
            continue;
        char lib[2048], primary[2048], secondary[2048], version[2048];
        int n = unit_dep_split(a->text, lib, primary, secondary, version, sizeof lib);
        if (n != 3 && n != 4) {
            out_printf("Bad format in dependency file 5\n");
            status = -1;
            continue;
        }
        if (dep_add_dependency(rec, lib, primary, n == 4 ? secondary : nullptr, version) < 0)
            status = -1;
        du_current_library = rec->library;
    }
    return status;
}

static void print_name(const dep_rec *r)
{
    out_printf("%s.%s", r->library, r->primary);
    if (r->secondary)
        out_printf("(%s)", r->secondary);
}

int dep_visit(dep_rec *rec)
{
    if (rec->flags & DEP_VISITED)
        return rec->flags & DEP_FAILED ? -1 : 0;
    // Marked before the dependencies are walked, so a circle of units ends here: coming back to a
    // unit still in progress returns at once instead of recursing forever.
    rec->flags |= DEP_VISITED;
    if (dep_read_unit(rec) < 0) {
        rec->flags |= DEP_FAILED;
        return -1;
    }
    dep_rec *culprit = nullptr;
    for (dep_entry *e = rec->deps; e; e = e->next) {
        if (dep_visit(e->unit) < 0) {
            rec->flags |= DEP_FAILED;
            return -1;
        }
        if (e->unit->flags & DEP_OUT_OF_DATE) {
            culprit = e->unit;
            continue;
        }
        // Recorded "5" against a unit now carrying "6" makes that unit the culprit and ends the
        // search. An out-of-date dependency only continues it, so a later version mismatch
        // replaces it as the culprit named.
        if (strcmp(e->unit->version, e->version) != 0) {
            culprit = e->unit;
            break;
        }
    }
    if (!culprit)
        return 0;
    if (dep_report) {
        out_printf("ERROR: Recompile ");
        print_name(rec);
        if (culprit->flags & DEP_OUT_OF_DATE) {
            out_printf(" after %s.%s is recompiled.\n", culprit->library, culprit->primary);
        } else {
            out_printf(" because ");
            print_name(culprit);
            out_printf(" changed.\n");
        }
    }
    rec->flags |= DEP_OUT_OF_DATE;
    return -1;
}

const char *dep_check_unit(const char *library, const char *primary, const char *secondary, int report)
{
    // Holds for the whole walk. A unit visited earlier is answered from its flags, so its messages
    // are not printed a second time.
    dep_report = report;
    dep_rec *rec = nullptr;
    lib_unit *u = lib_find_unit_entry(library, primary, secondary);
    if (u && u->dep_check)
        rec = static_cast<dep_rec *>(u->dep_check);
    if (!rec) {
        rec = dep_find_or_add(library, primary, secondary);
        dep_visit(rec);
    }
    if (!(rec->flags & DEP_VISITED))
        dep_visit(rec);
    if (rec->flags & (DEP_OUT_OF_DATE | DEP_FAILED))
        return nullptr;
    return rec->version;
}

void dep_list_clear()
{
    while (dep_rec *r = dep_list) {
        dep_list = r->next;
        while (dep_entry *e = r->deps) {
            r->deps = e->next;
            mem_free(e);
        }
        // The lookup needs the record's names, so it comes before they are freed. The pointer is
        // compared because the entry may hold another record.
        lib_unit *u = lib_find_unit_entry(r->library, r->primary, r->secondary);
        if (u && u->dep_check == r)
            u->dep_check = nullptr;
        mem_free(r->library);
        mem_free(r->primary);
        mem_free(r->secondary);
        mem_free(r);
    }
}
