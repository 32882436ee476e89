/*
 * Builds a table of names and paths from a map file and answers lookups from it. The file is found
 * and read once, line by line: a '$' line opens an entry, and path lines join the entry opened
 * last, so line order matters. Entries live in a list in file order, which owns them, and also in
 * a tree searched by name, which leaves out names the environment sets. Nested INCLUDE reads add
 * to the same state.
 */
#include "kernel/load/libmap/location_map.h"

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "shared/base/pools.h"
#include "shared/base/tool_hooks.h"
#include "shared/libdir/rbt_tree.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// Lines of a map hold at most 259 characters.
constexpr int MAP_LINE_SIZE = 260;
// Maps that include maps: deeper nesting is taken for a loop.
constexpr int MAP_INCLUDE_DEPTH = 16;

// Set before the search starts, so a missing or broken map is not tried again and a load requested
// during the read returns at once.
static bool map_loaded;
static rbt_tree *map_tree;
static location_entry *map_first, *map_last;
// The entry that takes the next path line; map_current_last is the tail of its path list, null
// while it has none.
static location_entry *map_current;
static location_path *map_current_last;
// The file being read and its line number, for the warnings.
static const char *reading_file;
static int reading_line;
static int include_depth;

static inline bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
static inline bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int location_map_compare(const void *key, const void *entry)
{
    return strcmp((const char *)key, ((const location_entry *)entry)->name + 1);
}

// The map is process state: its records live on the process heap.
static void *map_zalloc(size_t size)
{
    void *p = heap_calloc(size);
    mem_check_alloc(p);
    return p;
}

static void map_tree_create()
{
    if (!map_tree)
        map_tree = rbt_create(location_map_compare, map_zalloc, heap_free);
}

void location_map_add_name(const char *word)
{
    location_entry *e = (location_entry *)heap_calloc(sizeof(location_entry));
    mem_check_alloc(e);
    e->name = heap_strdup(word);
    if (map_last)
        map_last->next = e;
    else
        map_first = e;
    map_last = e;
    map_current = e;
    map_current_last = nullptr;
    // A variable the environment sets wins over the map.
    if (tool_hooks.get_env(word + 1))
        return;
    // A name the environment sets has returned by now: its entry stays in the list and still
    // collects paths, but location_map_lookup does not find it.
    map_tree_create();
    void **slot = rbt_insert(map_tree, word + 1, e);
    if (slot)
        *slot = e;
}

void location_map_add_path(const char *line)
{
    if (!map_current)
        return;
    location_path *p = (location_path *)heap_calloc(sizeof(location_path));
    mem_check_alloc(p);
    // Copied because the line lies in the reader's buffer, which the next fgets overwrites.
    p->text = heap_strdup(line);
    p->length = (int)strlen(line);
    if (map_current_last)
        map_current_last->next = p;
    else
        map_current->paths = p;
    map_current_last = p;
}

static int map_read_stream(FILE *f, const char *file);

// Returns 0 after a warning when the name is missing, cannot be expanded or opened, or is not set
// off by white space: "INCLUDEmaps" fails, "INCLUDE maps" opens "maps".
int location_map_include(const char *line)
{
    const char *p = line;
    bool keyword = strncmp(p, "INCLUDE", 7) == 0 || strncmp(p, "include", 7) == 0;
    p += keyword ? 7 : 0;
    bool spaced = keyword && is_space((unsigned char)*p);
    while (is_space((unsigned char)*p))
        p++;
    // A copy, because expand_env_vars works in place and the warning below prints the line as it
    // was read.
    char name[MAP_LINE_SIZE];
    snprintf(name, sizeof name, "%s", p);
    FILE *f = nullptr;
    // The outermost map is read at depth 0, so 16 nested maps open and a 17th is refused; a map
    // that includes itself ends this way.
    if (spaced && name[0] && include_depth < MAP_INCLUDE_DEPTH &&
        expand_env_vars(name, sizeof name) == 0)
        f = fopen(name, "r");
    if (!f) {
        map_message("WARNING : Poorly formed included file in location map '%s' on line %d : '%s'\n",
                    reading_file, reading_line, line);
        return 0;
    }
    // map_read_stream overwrites both. Unless they are put back, later warnings would name the
    // wrong file through a pointer to this call's dead name buffer.
    const char *outer_file = reading_file;
    int outer_line = reading_line;
    include_depth++;
    // The result is not passed on: a failed INCLUDE inside the nested map ends that map alone.
    // map_current is not put back, so a path line after the INCLUDE joins the last entry the
    // nested map opened, if any.
    map_read_stream(f, name);
    include_depth--;
    fclose(f);
    reading_file = outer_file;
    reading_line = outer_line;
    return 1;
}

static int map_read_stream(FILE *f, const char *file)
{
    reading_file = file;
    reading_line = 0;
    char buf[MAP_LINE_SIZE];
    while (fgets(buf, sizeof buf, f)) {
        reading_line++;
        char *line = buf;
        while (is_space((unsigned char)*line))
            line++;
        size_t n = strlen(line);
        while (n > 0 && is_space((unsigned char)line[n - 1]))
            line[--n] = '\0';
        if (n == 0 || line[0] == '#' || line[0] == 'G')
            continue;
        if (line[0] == '$') {
            size_t w = 0;
            while (line[w] && !is_space((unsigned char)line[w]))
                w++;
            line[w] = '\0';
            location_map_add_name(line);
        } else if (line[0] == '/' || line[0] == '\\' || (is_letter(line[0]) && line[1] == ':')) {
            // A path before the first entry belongs to nothing.
            location_map_add_path(line);
        } else if (strncmp(line, "INCLUDE", 7) == 0 || strncmp(line, "include", 7) == 0) {
            if (!location_map_include(line))
                return 0;
        } else {
            map_message("WARNING : Unexpected symbol in location map '%s' on line %d. "
                        "Ignoring line : '%s'\n",
                        file, reading_line, line);
        }
    }
    return 1;
}

int location_map_read(const char *file)
{
    FILE *f = fopen(file, "r");
    if (!f) {
        map_message("WARNING : Environment variable '$GRV_LOCATION_MAP' does not point to a "
                    "valid path : \"%s\"\n",
                    file);
        return 0;
    }
    map_tree_create();
    // Paths at the top of this file must not join an entry left current by an earlier read.
    map_current = nullptr;
    map_current_last = nullptr;
    int status = map_read_stream(f, file);
    fclose(f);
    reading_file = nullptr;
    return status;
}

static bool exists(const char *path) { return access(path, F_OK) == 0; }

// Formats a candidate into buf; true when it fits and the file exists.
static bool map_candidate(char *buf, int size, const char *fmt, const char *dir)
{
    // snprintf returns the length the whole text needs, so n >= size means a cut path, which is
    // not tested for existence.
    int n = snprintf(buf, (size_t)size, fmt, dir);
    return n >= 0 && n < size && exists(buf);
}

// The first hit wins. A set GRV_LOCATION_MAP settles the matter alone: "NO_MAP" gives 0 without
// trying the other places.
int location_map_find(char *buf, int size)
{
    if (const char *v = tool_hooks.get_env("GRV_LOCATION_MAP")) {
        snprintf(buf, (size_t)size, "%s", v);
        path_strip_trailing_slash(buf);
        // The file's absence is reported when it is read.
        return strcmp(buf, "NO_MAP") != 0;
    }
    if (map_candidate(buf, size, "%sgrv_location_map", ""))
        return 1;
    if (const char *home = tool_hooks.get_env("HOME")) {
        if (map_candidate(buf, size, "%s/grv/grv_location_map", home) ||
            map_candidate(buf, size, "%s/grv_location_map", home))
            return 1;
    }
    if (const char *grv = tool_hooks.get_env("GRV_HOME")) {
        char dir[INI_PATH_SIZE];
        snprintf(dir, sizeof dir, "%s", grv);
        path_strip_trailing_slash(dir);
        if (map_candidate(buf, size, "%s/etc/grv_location_map", dir) ||
            map_candidate(buf, size, "%s/shared/etc/grv_location_map", dir))
            return 1;
    }
    if (const char *root = get_install_root()) {
        if (map_candidate(buf, size, "%s/grv_location_map", root) ||
            map_candidate(buf, size, "%s/../grv_location_map", root))
            return 1;
    }
    return 0;
}

void location_map_load()
{
    if (map_loaded)
        return;
    map_loaded = true;
    char file[INI_PATH_SIZE];
    if (location_map_find(file, sizeof file)) {
        map_tree_create();
        location_map_read(file);
    }
}

const char *location_map_lookup(const char *name)
{
    // The text returned belongs to the map and is gone after location_map_reset.
    if (!map_tree)
        return nullptr;
    const location_entry *e = (const location_entry *)rbt_find(map_tree, name);
    return e && e->paths ? e->paths->text : nullptr;
}

const location_entry *location_map_entries() { return map_first; }

void location_map_reset()
{
    // Frees through the list, since it also holds the entries that were kept out of the tree.
    for (location_entry *e = map_first; e;) {
        for (location_path *p = e->paths; p;) {
            location_path *next = p->next;
            heap_free(p->text);
            heap_free(p);
            p = next;
        }
        location_entry *next = e->next;
        heap_free(e->name);
        heap_free(e);
        e = next;
    }
    rbt_destroy(map_tree);
    map_tree = nullptr;
    map_first = map_last = map_current = nullptr;
    map_current_last = nullptr;
    map_loaded = false;
}
