/*
 * Brings compiled design units, and the packages they need, from the libraries into the process.
 * du_load works on a queue used as a stack: the unit at its head is first checked and has its
 * packages pushed in front of it, and once it is at the head again its code is read, translated
 * and, for a package, elaborated. While one unit is translated, keys on the loaded units and a
 * list of foreign entries resolve its outside references. Further down are the release of units at
 * a restart, which can keep unchanged ones for reuse, and the compiler call that rebuilds a code
 * file. The name "work" is resolved through du_current_library, which has to be set before
 * dependency names are mapped.
 */
#include "kernel/load/units/du_load.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/units/dep_check.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/libdir/lib_dir.h"

#include <cstdio>
#include <cstdlib>
#include <tcl.h>
#include <cstring>
#include <sys/stat.h>

int du_quiet;
int du_load_status;
int du_load_abort;
// The package whose elaboration code is running, set only by du_elaborate_package.
// set_export_table stores into it, and Config_indirect_call takes the library meant by "work" from
// it.
du_rec *du_elaborating;

// NOT-BUILT: running a package's elaboration code needs the unit-code
// runner; -foreign entries need the foreign interface. Each default
// makes a fatal report naming the routine.
static int nb_elaborate(du_rec *)
{
    rt_report(SEV_FATAL, "TAROK Internal Error: elab_run_unit_code is not available\n");
    return -1;
}
static void *nb_load_foreign(const char *)
{
    rt_report(SEV_FATAL, "TAROK Internal Error: foreign_load is not available\n");
    return nullptr;
}
du_loader_hooks du_hooks = {nb_elaborate, nb_load_foreign};

// One unit waiting to be loaded. deps_queued is set on its first turn at the head and also marks
// it as in progress, which is how du_queue_add recognises a circle. requested marks the entry
// whose record du_load returns. The three names are owned copies, the library entry is not.
struct du_queue_entry {
    char           *library, *primary, *secondary;
    int             deps_queued;
    du_queue_entry *next;
    int             requested;
    int             header_only;
    lib_unit       *entry;
};

static du_rec         *loaded_last;   // the unit added last
static du_rec         *kept_head;     // units kept at the last restart, in their old order
// Newest first: the head is the unit being worked on, and the entries behind it wait for it.
static du_queue_entry *queue;

// Ties the number used in a unit's code to the address found for its 'f' line. The numbers mean
// something only within one unit, so the list is emptied before each unit's lines are read.
struct foreign_item {
    long          key;
    void         *address;
    foreign_item *next;
};
static foreign_item *foreign_items;

static int same(const char *a, const char *b)
{
    if (!a || !b)
        return a == b;
    return strcmp(a, b) == 0;
}

// ---------------------------------------------------------------- messages

void du_not_found_error(const char *library, const char *primary, const char *secondary)
{
    if (!library)
        return;
    if (secondary)
        out_printf("Error: Could not find %s.%s(%s)\n", library, primary, secondary);
    else
        out_printf("Error: Could not find %s.%s\n", library, primary);
}

void print_loading(const char *prefix, const char *library, const char *primary, const char *secondary,
                   const char *suffix)
{
    if (secondary)
        out_printf("%s%s.%s(%s)%s\n", prefix, library, primary, secondary, suffix ? suffix : "");
    else
        out_printf("%s%s.%s%s\n", prefix, library, primary, suffix ? suffix : "");
}

// ---------------------------------------------------------------- code files

int du_code_file_path(const lib_unit *entry, char *buf, int size)
{
    // Gives 1 only when the whole path fits in buf and the file can be opened for reading; a path
    // that would be cut is refused rather than opened. On 0 du_load_next tries du_refresh and asks
    // once more.
    const char *suffix = code_file_suffix(entry->kind);
    if (!suffix) {
        out_printf("Error: Unknown design unit kind: %s.%s\n", entry->library->path, entry->name);
        return 0;
    }
    const lib_unit *dir_unit = entry->kind == 'q' || entry->kind == 'u' ? entry->primary : entry;
    char dir[4096];
    if (!lib_entry_dir(dir_unit, dir, sizeof dir))
        return 0;
    int n = snprintf(buf, (size_t)size, "%s%s", dir, suffix);
    if (n < 0 || n >= size)
        return 0;
    FILE *f = fopen(buf, "rb");
    if (!f)
        return 0;
    fclose(f);
    return 1;
}

long du_code_file_mtime(const lib_unit *entry)
{
    // Gives 0 for an unknown kind, a missing directory or a missing file, so in
    // du_resolve_secondary a secondary without a code file does not count as newer than its
    // primary.
    const char *suffix;
    switch (entry->kind) {
    case 'A': case 'B': case 'q': case 'u': suffix = ".psm"; break;
    case 'C': case 'P': suffix = "/_vhdl.psm"; break;
    case 'U': case 'v': suffix = "/verilog.psm"; break;
    default: return 0;
    }
    char dir[4096], path[4200];
    if (!lib_entry_dir(entry, dir, sizeof dir))
        return 0;
    snprintf(path, sizeof path, "%s%s", dir, suffix);
    struct stat st;
    return stat(path, &st) == 0 ? (long)st.st_mtime : 0;
}

// ---------------------------------------------------------------- lookups

static int rec_matches(const du_rec *u, const char *library, const char *primary, const char *secondary)
{
    return same(u->library, library) && same(u->primary_name, primary) && same(u->secondary_name, secondary);
}

du_rec *du_find_loaded(const char *library, const char *primary, const char *secondary)
{
    // loaded_last is tried before the list because it is set before the translator has joined the
    // unit to the list. It must therefore be cleared whenever that unit is dropped. A unit with
    // full code wins over a header-only record of the same name, which is returned only when
    // nothing better exists.
    if (loaded_last && !loaded_last->header_only && rec_matches(loaded_last, library, primary, secondary))
        return loaded_last;
    du_rec *header = nullptr;
    for (du_rec *u = du_list_first(); u; u = u->next)
        if (rec_matches(u, library, primary, secondary)) {
            if (!u->header_only)
                return u;
            header = u;
        }
    return header;
}

int du_resolve_secondary(const char *library, const char *primary, const char *secondary, const char **resolved)
{
    *resolved = nullptr;
    // "_default" counts as no secondary given. What is handed back is the caller's own text or a
    // name inside the library entry, not a copy, and it stays null when the primary is to be
    // loaded by itself.
    if (secondary && strcmp(secondary, "_default") != 0) {
        *resolved = secondary;
        return 0;
    }
    lib_dir *lib = lib_find_or_read(library);
    lib_unit *p = lib ? lib_find_unit(lib, primary, nullptr) : nullptr;
    if (!p) {
        du_not_found_error(library, primary, secondary);
        du_load_status = 1;
        return -1;
    }
    // An entity cannot be loaded alone: the first architecture in its list of secondaries is
    // taken.
    if (p->kind == 'E') {
        lib_unit *arch = nullptr;
        for (lib_unit *s = p->secondaries; s && !arch; s = s->next)
            if (s->kind == 'A')
                arch = s;
        if (!arch) {
            out_printf("Error: Entity %s.%s has no architecture.\n", library, primary);
            du_load_status = 1;
            return -1;
        }
        *resolved = arch->name;
        return 0;
    }
    if (p->kind == 'v' || p->kind == 'U') {
        // The first secondary whose 'r' line reads "1" and whose code file is newer than the
        // primary's is preferred: with times 200 and 100 it is chosen, with equal times it is not.
        // Otherwise the primary itself is loaded, unless its own 'r' line says something other
        // than "1". A primary without such a line is accepted.
        for (lib_unit *s = p->secondaries; s; s = s->next) {
            const char *r = unit_attr_find(s, 'r');
            if (r && strcmp(r + 1, "1") == 0 && du_code_file_mtime(s) > du_code_file_mtime(p)) {
                *resolved = s->name;
                return 0;
            }
        }
        const char *r = unit_attr_find(p, 'r');
        if (r && strcmp(r + 1, "1") != 0) {
            out_printf("Error: Module %s.%s is not simulatable\n", library, primary);
            du_load_status = 1;
            return -1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- binding

void du_keys_reset()
{
    // -1 stands for no key. Key numbers are local to the unit being loaded, so one left from the
    // unit before could bind a reference to the wrong package.
    for (du_rec *u = du_list_first(); u; u = u->next)
        u->key = -1;
}

static const char *map_library(const char *name)
{
    if (strcmp(name, "work") == 0)
        return du_current_library;
    return lib_map_path(name);
}

int du_map_dependency(int key, const char *library, const char *primary, const char *secondary)
{
    // The unit named must be loaded already; the queue sees to that by loading packages ahead of
    // the units that use them. The key put on it here is what export_lookup searches for.
    const char *lib = map_library(library);
    du_rec *u = lib ? du_find_loaded(lib, primary, secondary) : nullptr;
    if (!u) {
        out_printf("TAROK Internal Error: load_map_external failed: %s/%s\n", library, primary);
        return -1;
    }
    u->key = key;
    return 0;
}

void *export_lookup(long key, long index)
{
    for (du_rec *u = du_list_first(); u; u = u->next) {
        if (u->key != key)
            continue;
        // Element 0 holds the number of entries, so with a count of 5 the indexes 1 to 5 are
        // valid. A missing table or a bad index ends in the internal error below.
        if (!u->export_table || index < 1 || (uint32_t)index > u->export_table[0])
            break;
        uint32_t e = u->export_table[index];
        // A zero entry has no address yet, which is taken to mean that the other package is still
        // waiting for this one. The head of the queue supplies the name of the unit being loaded
        // for the message.
        if (!e) {
            const char *hl = queue ? queue->library : "?", *hp = queue ? queue->primary : "?";
            rt_report(SEV_FATAL, "illegal circular dependency between packages %s.%s and %s.%s\n", hl, hp,
                      u->library, u->primary_name);
            return nullptr;
        }
        // The table holds 32-bit values that are widened to a pointer, so whatever is exported has
        // to lie in the lowest 4 GB of the address space.
        return reinterpret_cast<void *>((uintptr_t)e);
    }
    rt_report(SEV_FATAL, "TAROK Internal Error: export_lookup failed\n");
    return nullptr;
}

void foreign_list_add(const char *text)
{
    // For "12 init_a lib_b" the key is 12 and everything after the first blank, "init_a lib_b",
    // goes to the foreign loader. A text that does not start with a number is ignored. The address
    // is looked up now, so foreign_lookup only has to search the list.
    long key = 0;
    if (sscanf(text, "%ld", &key) != 1)
        return;
    const char *entry = strchr(text, ' ');
    foreign_item *f = static_cast<foreign_item *>(mem_zalloc(sizeof(foreign_item)));
    f->key = key;
    f->address = du_hooks.load_foreign(entry ? entry + 1 : "");
    f->next = foreign_items;
    foreign_items = f;
}

void foreign_list_clear()
{
    while (foreign_item *f = foreign_items) {
        foreign_items = f->next;
        mem_free(f);
    }
}

void *foreign_lookup(long key)
{
    for (foreign_item *f = foreign_items; f; f = f->next)
        if (f->key == key)
            return f->address;
    out_printf("TAROK Internal Error: foreign_lookup failed\n");
    return nullptr;
}

extern "C" void set_export_table(uint32_t *table)
{
    // Keeps the caller's pointer rather than a copy, so the table has to live as long as the unit.
    // Outside a package's elaboration the call does nothing.
    if (du_elaborating)
        du_elaborating->export_table = table;
}

extern "C" void *Config_indirect_call(const char *library, const char *primary, const char *secondary,
                                      int32_t index)
{
    // Returns the address and does not call it. While a package is being elaborated "work" means
    // that package's library; otherwise it goes through the library mapping like other names. An
    // unknown unit, a missing table or an index out of range gives null.
    const char *lib = strcmp(library, "work") == 0 && du_elaborating ? du_elaborating->library : lib_map_path(library);
    du_rec *u = lib ? du_find_loaded(lib, primary, secondary) : nullptr;
    if (!u || !u->export_table || index < 1 || (uint32_t)index > u->export_table[0])
        return nullptr;
    return reinterpret_cast<void *>((uintptr_t)u->export_table[index]);
}

// The loaded unit, or a record without code for a unit of the library
// (a module whose code was compiled into its parent's unit); null when
// the library holds no such unit.
static du_rec *new_unit_rec(int kind, const char *library, const char *primary, const char *secondary,
                            lib_unit *entry);
static void list_add(du_rec *u, lib_unit *entry);

// Uses a loaded record when there is one. Otherwise the record is built from the library entry
// alone, and since du_load_next is not involved, the version and the joining to the loaded list
// are done here.
du_rec *du_find_or_create(const char *library, const char *primary, const char *secondary)
{
    const char *lib = map_library(library);
    if (!lib || strcmp(lib, "-") == 0)
        return nullptr;
    if (du_rec *u = du_find_loaded(lib, primary, secondary))
        return u;
    lib_unit *entry = lib_find_unit_entry(lib, primary, secondary);
    if (!entry)
        return nullptr;
    du_rec *u = new_unit_rec(entry->kind, lib, primary, secondary, entry);
    for (lib_attr *a = entry->attrs; a; a = a->next)
        if (a->text[0] == 'V')
            snprintf(u->version, sizeof u->version, "%.33s", a->text + 1);
    du_list_add(u);
    list_add(u, entry);
    return u;
}

// ---------------------------------------------------------------- the queue

// The loaded list itself is the one of the line maps (du_list_add), which
// the translator joins the unit to once it has code.
static void list_add(du_rec *u, lib_unit *entry)
{
    // Does not link the unit into a list; it sets the quick lookup and the library entry's pointer
    // back to the unit. Callers whose unit is not joined by the translator call du_list_add
    // themselves.
    loaded_last = u;
    if (entry)
        entry->loaded = u;
}

static int du_queue_add(const char *library, const char *primary, const char *secondary)
{
    // Returns 0 both when an entry was pushed and when the unit is loaded already, so du_load also
    // looks at whether the queue is empty.
    const char *lib = map_library(library);
    if (!lib || strcmp(lib, "-") == 0)
        return -1;
    const char *sec;
    if (du_resolve_secondary(lib, primary, secondary, &sec) < 0)
        return -1;
    du_rec *u = du_find_loaded(lib, primary, sec);
    // A header-only record, or a package of kind 'P' whose elaboration has not run, does not count
    // as loaded and is queued again.
    if (u && !(u->kind == 'P' && !u->elaborated) && !u->header_only)
        return 0;
    // An entry of the same name with deps_queued set is waiting further back for the unit now
    // asking, so the packages form a circle. If A needs B and B needs A, the queue becomes A's
    // header, B, A: the header alone lets B load, and A follows in full.
    int header_only = 0;
    for (du_queue_entry *e = queue; e; e = e->next)
        if (same(e->library, lib) && same(e->primary, primary) && same(e->secondary, sec) && e->deps_queued)
            header_only = 1;
    lib_unit *entry = lib_find_unit_entry(lib, primary, sec);
    if (!entry) {
        du_not_found_error(lib, primary, sec);
        return -1;
    }
    du_queue_entry *q = static_cast<du_queue_entry *>(mem_zalloc(sizeof(du_queue_entry)));
    q->library = mem_strdup(lib);
    q->primary = mem_strdup(primary);
    q->secondary = sec ? mem_strdup(sec) : nullptr;
    q->header_only = header_only;
    q->entry = entry;
    // Pushed at the front so that it is finished before the unit that asked for it.
    q->next = queue;
    queue = q;
    return 0;
}

static void queue_pop(du_queue_entry *q)
{
    du_queue_entry **p = &queue;
    while (*p && *p != q)
        p = &(*p)->next;
    if (*p)
        *p = q->next;
    mem_free(q->library);
    mem_free(q->primary);
    mem_free(q->secondary);
    mem_free(q);
}

// The package lines ("DP lib package version") of a unit's attributes.
static int queue_packages(const lib_unit *u)
{
    for (lib_attr *a = u->attrs; a; a = a->next) {
        if (strncmp(a->text, "DP ", 3) != 0)
            continue;
        // All three words must be present or the line is passed over, but the version is not
        // compared here; dep_check_unit did that. As each package is pushed in front, the one
        // named last is loaded first.
        char lib[1024], pkg[1024], version[1024];
        if (sscanf(a->text + 3, "%1023s %1023s %1023s", lib, pkg, version) != 3)
            continue;
        if (du_queue_add(lib, pkg, nullptr) < 0)
            return -1;
    }
    return 0;
}

static lib_unit *package_body(lib_unit *entry)
{
    if (entry->kind != 'P')
        return nullptr;
    for (lib_unit *s = entry->secondaries; s; s = s->next)
        if (s->kind == 'B')
            return s;
    return nullptr;
}

static int du_queue_dependencies(du_queue_entry *q)
{
    if (!q->entry) {
        du_load_status = 1;
        return -1;
    }
    // A package with a body is checked through the body, because that is the code du_load_next
    // reads. A header-only load stays with the package's own entry.
    lib_unit *check = q->entry;
    const char *secondary = q->secondary;
    if (!q->header_only && !q->secondary) {
        if (lib_unit *body = package_body(q->entry)) {
            check = body;
            secondary = body->name;
        }
    }
    if (!dep_check_unit(q->library, q->primary, secondary, 1)) {
        du_load_status = 1;
        return -1;
    }
    // The check moves du_current_library to each unit it reads, so it is set back before "work" in
    // the package lines is mapped.
    du_current_library = q->library;
    if (queue_packages(check) < 0)
        return -1;
    // An architecture or a body also relies on the packages named by its primary. They are pushed
    // later and so load before the unit's own.
    if (check->primary && queue_packages(check->primary) < 0)
        return -1;
    return 0;
}

// A unit kept at the restart for the entry, taken off the kept list.
static du_rec *du_find_reloadable(du_queue_entry *q)
{
    // Header-only and full records are not interchangeable, so that flag must agree as well as the
    // names. The record is unlinked, and from then on the caller is responsible for it.
    for (du_rec **p = &kept_head; *p; p = &(*p)->next) {
        du_rec *u = *p;
        if (same(u->library, q->library) && same(u->primary_name, q->primary) &&
            same(u->secondary_name, q->secondary) && u->header_only == q->header_only) {
            *p = u->next;
            return u;
        }
    }
    return nullptr;
}

// A unit record with its names and label, no code.
static du_rec *new_unit_rec(int kind, const char *library, const char *primary, const char *secondary,
                            lib_unit *entry)
{
    du_rec *u = static_cast<du_rec *>(mem_zalloc(sizeof(du_rec)));
    u->kind = kind;
    u->library = mem_strdup(library);
    u->primary_name = mem_strdup(primary);
    u->secondary_name = secondary ? mem_strdup(secondary) : nullptr;
    u->key = -1;
    u->lib_entry = entry;
    char label[4200];
    if (u->secondary_name)
        snprintf(label, sizeof label, "%s.%s(%s)", u->library, u->primary_name, u->secondary_name);
    else
        snprintf(label, sizeof label, "%s.%s", u->library, u->primary_name);
    u->label = mem_strdup(label);
    return u;
}

// The text of an attribute line after its letter, copied; null without one.
static const char *attr_copy(const lib_unit *entry, int letter)
{
    const char *t = entry ? unit_attr_find(entry, letter) : nullptr;
    return t ? mem_strdup(t + 1) : nullptr;
}

// What the source map reads of the unit's library entry, copied because a
// restart releases the library records while the unit is kept: its 'F'
// lines (the n-th is file n; without any, its primary's first one), the
// compile directory of the unit, of its primary and of the library, the
// source's modification time and the unit's two source positions.
static void du_take_source_attrs(du_rec *u, const lib_unit *entry)
{
    const lib_unit *primary = entry->primary;
    uint32_t n = 0;
    // Counts by asking until null: with three 'F' lines the numbers 0, 1 and 2 answer, 3 does not,
    // and n ends as 3.
    while (unit_attr_find_nth(entry, 'F', (int)n))
        n++;
    const lib_unit *files_of = entry;
    if (n == 0 && primary && unit_attr_find(primary, 'F')) {
        files_of = primary;
        n = 1;
    }
    if (n) {
        const char **files = static_cast<const char **>(mem_zalloc(n * sizeof(const char *)));
        for (uint32_t i = 0; i < n; i++)
            files[i] = mem_strdup(unit_attr_find_nth(files_of, 'F', (int)i) + 1);
        u->attr_files = files;
        u->attr_file_count = n;
    }
    u->compile_dir = attr_copy(entry, 'd');
    if (!u->compile_dir)
        u->compile_dir = attr_copy(primary, 'd');
    u->library_compile_dir = nullptr;
    for (const lib_attr *a = entry->library ? entry->library->attrs : nullptr; a; a = a->next)
        if (a->text[0] == 'd') {
            u->library_compile_dir = mem_strdup(a->text + 1);
            break;
        }
    u->mtime_text = attr_copy(entry, 'w');
    u->decl_position = attr_copy(entry, 'L');
    u->body_position = attr_copy(entry, 'l');
}

static du_rec *du_load_next(du_queue_entry *q)
{
    // A kept record still has its code, so it skips the file and the translator and only has to
    // rejoin the loaded list and the new library entry.
    if (du_rec *kept = du_find_reloadable(q)) {
        kept->lib_entry = q->entry;
        // Elaborated afresh: what is said only at a unit's first
        // elaboration ([TSCALE]) is said again.
        kept->elab_count = 0;
        du_list_add(kept);
        list_add(kept, q->entry);
        return kept;
    }
    // The entry whose code file and attribute lines are read. For a package with a body that is
    // the body, while the record keeps the package's names and entry; its kind is then 'B'. A
    // package carrying a 'b' line but having no body cannot be loaded in full.
    lib_unit *read = q->entry;
    if (!q->header_only && q->entry->kind == 'P') {
        if (lib_unit *body = package_body(q->entry))
            read = body;
        else if (unit_attr_find(q->entry, 'b')) {
            out_printf("Error: Package %s.%s requires a body.\n", q->library, q->primary);
            return nullptr;
        }
    }
    char path[4300];
    // A missing code file is rebuilt once through the compiler and looked for again; only when
    // that fails too is the unit reported as not found.
    if (!du_code_file_path(read, path, sizeof path) &&
        (du_refresh(read) != 0 || !du_code_file_path(read, path, sizeof path))) {
        du_not_found_error(q->library, q->primary, q->secondary);
        return nullptr;
    }
    du_rec *u = new_unit_rec(read->kind, q->library, q->primary, q->secondary, q->entry);
    du_take_source_attrs(u, q->entry);
    u->code_time = du_code_file_mtime(read);
    u->header_only = (uint8_t)q->header_only;
    list_add(u, q->entry);
    // Both 1 and 2 suppress the loading message; the first load under 1 moves the value on to 2.
    if (du_quiet != 1 && du_quiet != 2) {
        const char *suffix = q->header_only ? " (Header)" : read->kind == 'B' ? "(body)" : nullptr;
        print_loading("# Loading ", u->library, u->primary_name, u->secondary_name, suffix);
    } else if (du_quiet == 1) {
        du_quiet = 2;
    }
    // Both have to be emptied before the lines below are read, since the same numbers are used
    // again by other units.
    du_keys_reset();
    foreign_list_clear();
    for (lib_attr *a = read->attrs; a; a = a->next) {
        const char *t = a->text;
        if (t[0] == 'M') {
            int key;
            char lib[1024], pri[1024], sec[1024];
            // "M3 lib_a pkg_b" gives three fields, so key 3 goes to a unit without a secondary; a
            // fourth word names the secondary.
            int n = sscanf(t + 1, "%d %1023s %1023s %1023s", &key, lib, pri, sec);
            if (n >= 3)
                du_map_dependency(key, lib, pri, n == 4 ? sec : nullptr);
        } else if (t[0] == 'V') {
            snprintf(u->version, sizeof u->version, "%.33s", t + 1);
        } else if (t[0] == 'f') {
            foreign_list_add(t + 1);
        }
    }
    code_file cf{};
    if (code_file_load(path, u->label, read->kind, &cf) != 0)
        return nullptr;
    // Put in place before translation starts, while the keys and the foreign list describe this
    // unit.
    builtin_set_unit_lookups(foreign_lookup, export_lookup);
    int status = cg_load_unit(&cf, u);
    code_file_free(&cf);
    if (status != 0) {
        // list_add ran before the translation, so the quick lookup and the library entry still
        // point at the unit. Both let go of it here, or du_find_loaded would hand out a unit whose
        // code failed to translate.
        loaded_last = nullptr;
        if (q->entry->loaded == u)
            q->entry->loaded = nullptr;
        return nullptr;
    }
    return u;
}

static int du_elaborate_package(du_rec *u)
{
    // Units that are not packages, and packages elaborated before, count as success. elaborated is
    // set only after the code has run without error, so a failed package is not taken for a
    // finished one.
    if ((u->kind != 'P' && u->kind != 'B') || u->elaborated)
        return 0;
    // Saved and put back rather than cleared, so that an elaboration started from within another
    // returns to the outer package.
    du_rec *saved = du_elaborating;
    hier_rec *saved_region = current_region;
    du_elaborating = u;
    // The package's region goes under the root and is current while its
    // elaboration code runs.
    hier_push_region(hier_new_package(u->primary_name, u), 0);
    int status = du_hooks.elaborate_package_code(u);
    du_elaborating = saved;
    if (status != 0)
        return -1;
    current_region = saved_region;
    u->elaborated = 1;
    return 0;
}

du_rec *du_load(const char *library, const char *primary, const char *secondary)
{
    if (!library)
        return nullptr;
    if (du_rec *u = du_find_loaded(library, primary, secondary))
        return u;
    const char *sec;
    if (du_resolve_secondary(library, primary, secondary, &sec) < 0)
        return nullptr;
    // Resolving may have turned a missing secondary into a real one, such as an entity's
    // architecture, so the loaded units are searched again under the full name.
    if (du_rec *u = du_find_loaded(library, primary, sec))
        if (!u->header_only)
            return u;
    du_current_library = library;
    if (du_queue_add(library, primary, sec) < 0 || !queue)
        return du_find_loaded(library, primary, sec);
    queue->requested = 1;
    du_rec *result = nullptr;
    int failed = 0;
    while (queue && !failed) {
        // Leaves the loop with a null result; the entries still waiting are freed below.
        if (du_load_abort) {
            result = nullptr;
            break;
        }
        du_queue_entry *q = queue;
        du_current_library = q->library;
        du_rec *have = du_find_loaded(q->library, q->primary, q->secondary);
        // The same package can be queued by several units before it is loaded, and the later
        // entries are dropped here. A header satisfies only a header-only entry, and a full
        // package of kind 'P' must also have been elaborated.
        if (have && (!have->header_only || q->header_only) &&
            !(have->kind == 'P' && !have->elaborated && !have->header_only)) {
            if (q->requested)
                result = have;
            queue_pop(q);
            continue;
        }
        // First turn at the head: the packages go in front and the loop takes the new head. For a
        // unit T naming P1 and then P2 the queue becomes P2, P1, T; when T is at the head again
        // both are loaded and its own code can be read.
        if (!q->deps_queued) {
            q->deps_queued = 1;
            if (du_queue_dependencies(q) < 0)
                failed = 1;
            continue;
        }
        du_rec *u = du_load_next(q);
        if (!u || du_elaborate_package(u) < 0) {
            failed = 1;
            continue;
        }
        if (q->requested)
            result = u;
        queue_pop(q);
    }
    while (queue)
        queue_pop(queue);
    return failed ? nullptr : result;
}

void du_unload_all()
{
    // The list goes before its units: a signal's handler may look up a
    // code address in it at any time, and must never meet a freed unit.
    du_rec *first = du_list_first();
    du_list_clear();
    du_rec *next;
    for (du_rec *u = first; u; u = next) {
        next = u->next;
        if (u->lib_entry)
            u->lib_entry->loaded = nullptr;
        du_lines_release(u);
        mem_free(u->library);
        mem_free(u->primary_name);
        mem_free(u->secondary_name);
        mem_free(const_cast<char *>(u->label));
        mem_free(u);
    }
    loaded_last = nullptr;
    foreign_list_clear();
    // Kept units are not on the loaded list, so they are freed separately. Their lib_entry is left
    // alone, because the library records may have been released since the restart.
    while (du_rec *u = kept_head) {
        kept_head = u->next;
        du_lines_release(u);
        mem_free(u->library);
        mem_free(u->primary_name);
        mem_free(u->secondary_name);
        mem_free(const_cast<char *>(u->label));
        mem_free(u);
    }
    du_pool_release();
}

lib_unit *du_refresh_entry(du_rec *u)
{
    lib_unit *e = lib_find_unit_entry(u->library, u->primary_name, u->secondary_name);
    // The version and code time of a package record of kind 'B' were taken from the body, so they
    // must be compared with the body's entry and not the package's.
    if (e && u->kind == 'B' && e->kind == 'P')
        if (lib_unit *body = package_body(e))
            return body;
    return e;
}

void du_reload_changed(int full)
{
    if (full) {
        du_unload_all();
        return;
    }
    // Units kept by an earlier restart and not yet taken stay in front; the new ones are appended,
    // which preserves the loading order.
    du_rec **kept_tail = &kept_head;
    while (*kept_tail)
        kept_tail = &(*kept_tail)->next;
    du_rec *first = du_list_first();
    du_list_clear();
    du_rec *next;
    for (du_rec *u = first; u; u = next) {
        next = u->next;
        // Writes into the old library entry, so this has to run while the library records the
        // units were loaded from still exist.
        if (u->lib_entry)
            u->lib_entry->loaded = nullptr;
        lib_unit *e = du_refresh_entry(u);
        const char *v = e ? unit_attr_find(e, 'V') : nullptr;
        // A missing version line counts as an empty text, so a unit that had none and still has
        // none is treated as unchanged.
        int keep = e && strncmp(v ? v + 1 : "", u->version, 33) == 0;
        // Same version but another file time, say 100 at loading and 150 now, means the code was
        // written again. A package with a body is kept as it was, with a warning; other units are
        // dropped and will be read afresh.
        if (keep && du_code_file_mtime(e) != u->code_time) {
            if (u->kind == 'B' || (u->kind == 'P' && package_body(e))) {
                out_printf("WARNING: Not reloading the changed package body '%s'\n", u->primary_name);
                out_printf("         Use the 'Design->load new design' menu to reload\n");
            } else {
                keep = 0;
            }
        }
        if (!keep) {
            du_lines_release(u);
            mem_free(u->library);
            mem_free(u->primary_name);
            mem_free(u->secondary_name);
            mem_free(const_cast<char *>(u->label));
            mem_free(u);
            continue;
        }
        // The code is kept but the state it set up is not: with the flag cleared, a package's
        // elaboration code runs again at the next load.
        u->elaborated = 0;
        u->next = nullptr;
        *kept_tail = u;
        kept_tail = &u->next;
    }
    // May point at a freed unit, or at a kept one that is no longer loaded.
    loaded_last = nullptr;
}

// ---------------------------------------------------------------- refresh

Tcl_Interp *du_interp;

const char *du_compiler_name(const lib_unit *entry)
{
    switch (entry->kind) {
    case 'U': case 'q': case 'u': case 'v': return "mirax";
    default: return "corra";
    }
}

// Words that exec would take as redirections or a background request.
static int exec_special(const char *w)
{
    return w[0] == '<' || w[0] == '>' || w[0] == '|' || strncmp(w, "2>", 2) == 0 || strcmp(w, "&") == 0;
}

int run_compiler(const char *executable, int count, const char *const *words)
{
    // Calls the exec command's own procedure with a ready array of words instead of evaluating a
    // script, so blanks, brackets or dollar signs in a name are not interpreted by the Tcl parser.
    // Gives 0 on success, -1 without a usable exec command, else Tcl's status.
    Tcl_CmdInfo info;
    if (!du_interp || !Tcl_GetCommandInfo(du_interp, "exec", &info) || !info.objProc) {
        out_printf("Error: sub-invoking of compiler failed: no exec command\n");
        return -1;
    }
    Tcl_Obj **objv = static_cast<Tcl_Obj **>(mem_zalloc((size_t)(count + 2) * sizeof(Tcl_Obj *)));
    objv[0] = Tcl_NewStringObj("exec", -1);
    objv[1] = Tcl_NewStringObj(executable, -1);
    for (int i = 0; i < count; i++)
        objv[i + 2] = Tcl_NewStringObj(words[i], -1);
    // New Tcl objects start with no reference. Holding one on each keeps it alive through the
    // call, and dropping it afterwards frees the object unless Tcl still uses it.
    for (int i = 0; i < count + 2; i++)
        Tcl_IncrRefCount(objv[i]);
    Tcl_ResetResult(du_interp);
    int status = info.objProc(info.objClientData, du_interp, count + 2, objv);
    for (int i = 0; i < count + 2; i++)
        Tcl_DecrRefCount(objv[i]);
    mem_free(objv);
    // By default Tcl's exec also reports an error when the program writes to standard error, even
    // if it ends with exit code 0.
    if (status == TCL_OK)
        return 0;
    char text[200];
    snprintf(text, sizeof text, "\nError: sub-invoking of compiler failed, return status = %d\n", status);
    out_printf("Error: %s", Tcl_GetStringResult(du_interp));
    out_printf("%s", text);
    Tcl_AppendResult(du_interp, text, (char *)nullptr);
    return status;
}

int du_refresh(const lib_unit *entry)
{
    const char *name = du_compiler_name(entry);
    char var[64], upper[16];
    snprintf(upper, sizeof upper, "%s", name);
    // Works for lower-case letters only, which the names from du_compiler_name are: "mirax" leads
    // to the variable DEBUG_MIRAX_EXE.
    for (char *c = upper; *c; c++)
        *c = (char)(*c - 'a' + 'A');
    snprintf(var, sizeof var, "DEBUG_%s_EXE", upper);
    char exe[4200];
    // That variable gives the complete program path. Otherwise the compiler's name is appended to
    // the directory in TAVREL_EXE, then TAVREL, then the current directory.
    if (const char *d = getenv(var)) {
        snprintf(exe, sizeof exe, "%s", d);
    } else {
        const char *root = getenv("TAVREL_EXE");
        if (!root)
            root = getenv("TAVREL");
        snprintf(exe, sizeof exe, "%s/%s", root ? root : ".", name);
    }
    const char *words[8];
    int n = 0;
    const lib_unit *primary = entry->primary ? entry->primary : entry;
    const char *secondary = nullptr;
    words[n++] = "-refresh";
    words[n++] = "-quiet";
    words[n++] = "-work";
    words[n++] = entry->library->path;
    // An architecture or body is named by primary and secondary, which fills six of the eight
    // places. For 'q' and 'u' the compiler gets only the primary's name, and the secondary appears
    // just in the message.
    switch (entry->kind) {
    case 'A': case 'B':
        words[n++] = primary->name;
        words[n++] = entry->name;
        secondary = entry->name;
        break;
    case 'C': case 'P': case 'U': case 'v':
        words[n++] = entry->name;
        break;
    case 'q': case 'u':
        words[n++] = primary->name;
        secondary = entry->name;
        break;
    default:
        out_printf("Error: Unknown design unit Kind: %s.%s\n", entry->library->path, entry->name);
        return -1;
    }
    out_printf("Refreshing %s.%s%s%s%s\n", entry->library->path, primary->name, secondary ? "(" : "",
               secondary ? secondary : "", secondary ? ")" : "");
    // Names from the library reach exec as words: one that exec would read
    // as a redirection is refused instead of being run.
    for (int i = 3; i < n; i++)
        if (exec_special(words[i])) {
            out_printf("Error: cannot refresh a unit named %s\n", words[i]);
            return -1;
        }
    // The library's entries read before stay in use for this load: only the
    // code file is taken from what the compiler wrote.
    return run_compiler(exe, n, words);
}
