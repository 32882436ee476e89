// Path names of hierarchy nodes and lookup by name.
#include "kernel/load/hier/hier.h"

#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- The path buffer ----

char path_buffer[PATH_BUFFER_SIZE];
static char  *path_current;     // start of the string being built, null before the first
// Means something only while path_current is set. The next string begins one byte further on,
// which leaves the finished one whole.
static size_t path_end;         // offset of its terminator
static int    path_overflowed;

void path_buffer_reset()
{
    path_current = nullptr;
    path_end = 0;
    path_overflowed = 0;
}

int path_buffer_overflow() { return path_overflowed; }

// Fills the buffer from offset from to its end and terminates it there. Callers come here only
// when text is longer than the room left, so the copy stays inside text; path_current must already
// be at the buffer start.
static char *cut_at_end(const char *text, size_t from)
{
    size_t room = PATH_BUFFER_SIZE - 1 - from;
    memcpy(path_buffer + from, text, room);
    path_buffer[PATH_BUFFER_SIZE - 1] = '\0';
    path_end = PATH_BUFFER_SIZE - 1;
    path_overflowed = 1;
    return path_current;
}

char *path_buffer_start(const char *text)
{
    path_overflowed = 0;
    size_t len = strlen(text);
    // After a string whose terminator is at offset 9 the new one starts at 10. One that would not
    // fit goes to offset 0 and overwrites the oldest paths, so a returned path lasts only until
    // the buffer wraps.
    size_t start = path_current ? path_end + 1 : 0;
    if (start + len + 1 > PATH_BUFFER_SIZE)
        start = 0;
    path_current = path_buffer + start;
    if (len + 1 > PATH_BUFFER_SIZE)
        return cut_at_end(text, 0);
    memcpy(path_current, text, len + 1);
    path_end = start + len;
    return path_current;
}

// May move the string, so a pointer from an earlier start or append goes stale; use the one
// returned here. After an overflow further text is dropped until the next start.
char *path_buffer_append(const char *text)
{
    if (!path_current)
        path_buffer_start("");
    if (path_overflowed)
        return path_current;
    size_t len = strlen(text);
    if (path_end + len + 1 > PATH_BUFFER_SIZE) {
        // Move the current string to the buffer start first.
        size_t cur_len = path_end - (size_t)(path_current - path_buffer);
        // Source and destination can overlap, hence memmove. Older paths at the buffer start are
        // lost here.
        memmove(path_buffer, path_current, cur_len + 1);
        path_current = path_buffer;
        path_end = cur_len;
        if (path_end + len + 1 > PATH_BUFFER_SIZE)
            return cut_at_end(text, path_end);
    }
    memcpy(path_buffer + path_end, text, len + 1);
    path_end += len;
    return path_current;
}

// ---- Full path ----

static void append_node(const hier_rec *node, const char *separator, int escape)
{
    // Recurses into the parent first and stops below the root, so names come out top down, each
    // after a separator: u1 in top gives /top/u1 when the separator is /.
    const hier_rec *up = node->parent;
    if (up && up != root_region && hier_node_kind(up) != accRoot)
        append_node(up, separator, escape);
    path_buffer_append(separator);
    char buf[1100];
    const char *shown = hier_hooks.display_name(node, buf, sizeof buf);
    if (escape && shown[0] == '\\') {
        // The escaping works on a copy, because shown may be the descriptor's own name.
        char esc[ESCAPED_COMMAND_MAX + 2];
        snprintf(esc, sizeof esc, "%s", shown);
        escape_extended_backslashes_limited(esc, sizeof esc);
        path_buffer_append(esc);
    } else {
        path_buffer_append(shown);
    }
}

const char *hier_full_path(const hier_rec *node, const char *separator, int escape)
{
    if (!separator)
        separator = path_separator_text;
    if (!node)
        return path_buffer_start("<Null Object>");
    if (node == root_region || hier_node_kind(node) == accRoot)
        return path_buffer_start(separator);
    path_buffer_start("");
    append_node(node, separator, escape);
    // Not the pointer from path_buffer_start, since append_node may have moved the string.
    return path_current;
}

// ---- Lookup ----

static hier_rec *child_named(const hier_rec *scope, const char *name)
{
    if (scope->child_array)
        return hier_find_child(name, scope);
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (c->desc && c->desc->name && strcmp(c->desc->name, name) == 0)
            return c;
    return nullptr;
}

static int scope_named(const hier_rec *s, const char *name)
{
    if (!s->desc)
        return 0;
    if (s->desc->name && strcmp(s->desc->name, name) == 0)
        return 1;
    // A module instance also answers to its unit's name: u1 of unit counter matches both u1 and
    // counter.
    return hier_node_kind(s) == accModule && s->desc->unit && s->desc->unit->primary_name &&
           strcmp(s->desc->unit->primary_name, name) == 0;
}

hier_rec *acc_lookup_name(hier_rec *scope, const char *name, int *found_above)
{
    *found_above = 0;
    if (!scope)
        scope = root_region;
    if (!scope || !name || (scope != root_region && !hier_is_scope(scope)))
        return nullptr;
    for (hier_rec *s = scope; s; s = s->parent) {
        // Children are tried before the scope's own name at each level, so a child named like its
        // scope hides the scope.
        if (hier_rec *c = child_named(s, name))
            return c;
        *found_above = 1;
        if (scope_named(s, name))
            return s;
        if (s == root_region)
            break;
    }
    *found_above = 0;
    return nullptr;
}

int hier_child_name_compare(const void *a, const void *b)
{
    const hier_rec *x = *static_cast<const hier_rec *const *>(a);
    const hier_rec *y = *static_cast<const hier_rec *const *>(b);
    return strcmp(x->desc->name, y->desc->name);   // strcmp compares unsigned bytes
}

void hier_build_sorted_children(hier_rec *scope)
{
    int n = 0;
    // Ports, and timing checks and paths (which have no name), are not
    // found by name.
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (hier_node_kind(c) != accPort && c->desc->name)
            n++;
    // At least one slot, so that an empty scope also gets a non-null child_array and find_in does
    // not rebuild it at each lookup.
    hier_rec **array = static_cast<hier_rec **>(ui_alloc((size_t)(n ? n : 1) * sizeof(hier_rec *)));
    int i = 0;
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (hier_node_kind(c) != accPort && c->desc->name)
            array[i++] = c;
    qsort(array, (size_t)n, sizeof(hier_rec *), hier_child_name_compare);
    scope->child_array = array;
    // hier_find_child takes its search bound from here, so the array and this count must change
    // together.
    scope->desc->child_count = n;
}

hier_rec *hier_find_child(const char *key, const hier_rec *scope)
{
    if (!key || !scope)
        return nullptr;
    hier_rec **a = scope->child_array;
    if (a) {
        // Binary search over names in strcmp order that tolerates gaps. With a in slot 0, d in
        // slot 3 and nothing between, the key a first probes d from slot 1, sets hi to 2, finds
        // slots 1 and 2 empty and steps down to a.
        int lo = 0, hi = scope->desc->child_count - 1;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            int probe = mid;
            // An empty slot of an indexed table: the next child up, else
            // the nearest one down.
            while (probe <= hi && !a[probe])
                probe++;
            if (probe > hi) {
                probe = mid - 1;
                while (probe >= lo && !a[probe])
                    probe--;
                if (probe < lo)
                    break;
            }
            int c = a[probe]->desc->name ? strcmp(key, a[probe]->desc->name) : 1;
            if (c == 0)
                return a[probe];
            if (c < 0)
                hi = probe - 1;
            else
                lo = probe + 1;
        }
    }
    // Ports and other children the array leaves out.
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling)
        if (c->desc->name && strcmp(c->desc->name, key) == 0)
            return c;
    return nullptr;
}

// A scope matches a key by its own name, or, for an instance region, by
// the primary name of its design unit.
static int scope_name_matches(const hier_rec *scope, const char *key)
{
    int32_t k = hier_node_kind(scope);
    // The unit's name takes the place of the node's own: instance u1 of unit counter matches
    // counter here, not u1, which is found among the parent's children instead.
    if ((k == accModule || k == accArchitecture || k == accForeign) && scope->desc->unit &&
        scope->desc->unit->primary_name)
        return strcmp(scope->desc->unit->primary_name, key) == 0;
    return scope->desc->name && strcmp(scope->desc->name, key) == 0;
}

static hier_rec *find_in(const char *lower, const char *name, hier_rec *scope, int climb)
{
    for (hier_rec *s = scope; s; s = climb ? s->parent : nullptr) {
        // The root ends the climb. Its children are compared one by one, each with the spelling of
        // the key that suits its language.
        if (s == root_region || hier_node_kind(s) == accRoot) {
            for (hier_rec *c = hier_first_child(s); c; c = c->next_sibling) {
                const char *key = hier_is_vhdl_node(c) ? lower : name;
                if (c->desc->name && strcmp(c->desc->name, key) == 0)
                    return c;
            }
            return nullptr;
        }
        const char *key = hier_is_vhdl_node(s) ? lower : name;
        if (!s->child_array)
            hier_build_sorted_children(s);
        hier_rec *found = hier_find_child(key, s);
        // Above the starting scope a match counts only if it is a scope itself, so climbing does
        // not pick up an object of an enclosing region.
        if (found && (s == scope || hier_is_scope(found)))
            return found;
        if (scope_name_matches(s, key))
            return s;
        if (!climb)
            break;
    }
    return nullptr;
}

hier_rec *hier_find(const char *name, hier_rec *scope, int climb)
{
    if (!name)
        return nullptr;
    // Tested before the scope default, so a null scope gives the root here and not current_region.
    if (strcmp(name, path_separator_text) == 0)
        return scope ? scope : root_region;
    if (!scope)
        scope = current_region;
    if (!scope)
        return nullptr;
    if (strcmp(name, "..") == 0)
        return scope->parent;
    char local[1024];
    size_t len = strlen(name);
    char *lower = len < sizeof local ? local : static_cast<char *>(mem_zalloc(len + 1));
    memcpy(lower, name, len + 1);
    // A leading backslash marks an extended or escaped identifier, in which case matters.
    if (name[0] != '\\')
        for (char *p = lower; *p; p++)
            if (*p >= 'A' && *p <= 'Z')
                *p = (char)(*p - 'A' + 'a');
    hier_rec *found = find_in(lower, name, scope, climb);
    if (lower != local)
        mem_free(lower);
    return found;
}
