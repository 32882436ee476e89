/*
 * Resolves a path text to a region and, on request, to a process in it. It goes down one scope per
 * word until a word names none, then moves the caller's text pointer to the unresolved rest. A
 * leading separator starts at the root, otherwise the current region is the start.
 */
#include "kernel/commands/region_path.h"

#include "kernel/core/process_rec.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"

#include <cstring>
#include <strings.h>

static int is_separator(char c)
{
    return c == path_separator_text[0];
}

static hier_rec *first_top_region(void)
{
    for (hier_rec *c = hier_next_subregion(root_region, nullptr); c; c = hier_next_subregion(root_region, c)) {
        int kind = hier_node_kind(c);
        if (kind == accModule || kind == accArchitecture || kind == accForeign)
            return c;
    }
    return nullptr;
}

// The next word at p (separators before it skipped) into word; the
// position behind it, or null when no word is left.
static const char *next_word(const char *p, char *word, size_t size)
{
    while (is_separator(*p))
        p++;
    if (!*p)
        return nullptr;
    size_t n = 0;
    const char *q = p;
    if (*q == '\\') {
        // An extended identifier runs to its closing backslash.
        word[n++] = *q++;
        while (*q && n + 1 < size) {
            word[n++] = *q;
            if (*q++ == '\\')
                break;
        }
    } else {
        // A bracket or blank ends a word, so "top/sig(3)" gives "top", then "sig", and then null
        // at "(3)".
        while (*q && !is_separator(*q) && *q != ' ' && *q != '\t' && *q != '(' && *q != '[' && n + 1 < size)
            word[n++] = *q++;
    }
    word[n] = 0;
    return n ? q : nullptr;
}

static process_rec *process_named(hier_rec *scope, const char *name)
{
    void *cursor = nullptr;
    while (process_rec *p = region_next_process(scope, &cursor))
        if (p->name && strcasecmp(p->name, name) == 0)
            return p;
    return nullptr;
}

hier_rec *parse_region_path(const char **text, process_rec **process, int region_only, int keep_root)
{
    if (process)
        *process = nullptr;
    if (!root_region || !text || !*text)
        return nullptr;
    const char *p = *text;
    while (*p == ' ' || *p == '\t')
        p++;
    hier_rec *scope = is_separator(*p) ? root_region : current_region;
    if (!scope)
        scope = root_region;
    hier_rec *top = first_top_region();
    char word[1024];
    const char *after = p;    // behind the last word that named a scope
    int first = 1;
    for (;;) {
        const char *q = next_word(after, word, sizeof word);
        if (!q)
            break;
        // When processes are wanted, a process name wins over a scope of the same name. The word
        // stays unconsumed and is read again after the loop.
        if (process && process_named(scope, word))
            break;
        hier_rec *found = hier_find(word, scope, first);
        // A word not found at the root is tried inside the first top region, so a path may leave
        // out the top's name.
        if (!found && scope == root_region && top)
            found = hier_find(word, top, 0);
        if (!found || !hier_is_scope(found))
            break;
        scope = found;
        after = q;
        first = 0;
    }
    if (!keep_root && scope == root_region && hier_node_kind(scope) == accRoot && top)
        scope = top;
    const char *q = next_word(after, word, sizeof word);
    if (q && process) {
        if (process_rec *pr = process_named(scope, word)) {
            *process = pr;
            after = q;
            while (is_separator(*after))
                after++;
            q = next_word(after, word, sizeof word);
        }
    }
    if (q) {
        // For "/top/u1/sig" with u1 the last scope, the text now points at "sig". It is moved even
        // when region_only makes the result null.
        while (is_separator(*after))
            after++;
        *text = after;
        return region_only ? nullptr : scope;
    }
    *text = after + strlen(after);
    return scope;
}
