/*
 * Parses a generic override such as "top/u1/WIDTH=8" into a record and files it in one global
 * tree, where each name heads a linked list of its overrides. generic_override_parse builds the
 * record and generic_override_insert places it, creating the tree on first use;
 * generic_override_list hands a name's list back. Released records go to a free list that
 * generic_rec_new draws on before it asks the heap for more.
 */
#include "kernel/load/startup/generic_override.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kernel/core/assert_msg.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/libdir/rbt_tree.h"

rbt_tree *generic_override_tree = nullptr;
int generic_override_names = 0;

// Records and tree nodes live on the process heap: overrides are made while
// the command line is parsed, before the kernel allocator may be touched.
static generic_rec *free_records = nullptr;

static void *process_heap_zalloc(size_t size)
{
    return calloc(1, size);
}

static void process_heap_free(void *block)
{
    free(block);
}

// Tree key: a name; item: the head record of that name's list.
static int override_name_compare(const void *key, const void *item)
{
    return strcasecmp(static_cast<const char *>(key), static_cast<const generic_rec *>(item)->name);
}

static char *heap_strndup(const char *text, size_t length)
{
    char *copy = static_cast<char *>(malloc(length + 1));
    if (copy) {
        memcpy(copy, text, length);
        copy[length] = 0;
    }
    return copy;
}

int generic_path_compare(const generic_rec *a, const generic_rec *b, int length_flag)
{
    // The part arrays are aligned at their innermost end, so top/u1 and u1 have one common part,
    // u1, and compare equal without length_flag; with it the result is 1 - 2 = -1 and the longer
    // path sorts first.
    int common = a->part_count < b->part_count ? a->part_count : b->part_count;
    // Path components are innermost first: the outermost common one is at
    // index common - 1.
    for (int i = common - 1; i >= 0; i--) {
        int c = strcasecmp(a->parts[i], b->parts[i]);
        if (c)
            return c;
    }
    return length_flag ? b->part_count - a->part_count : 0;
}

void generic_release_value(generic_rec *rec)
{
    if (rec->flags & GENERIC_OWNS_VALUE) {
        // The value is released before the type, because the type's kind tells which word holds
        // the owned block.
        type_desc *t = static_cast<type_desc *>(rec->type);
        if (t && t->kind == TD_ARRAY)
            mem_free(reinterpret_cast<void *>(static_cast<uintptr_t>(rec->value1)));
        else
            mem_free(reinterpret_cast<void *>(static_cast<uintptr_t>(rec->value0)));
    }
    if (rec->flags & GENERIC_OWNS_TYPE)
        mem_free(rec->type);
    rec->flags &= ~(GENERIC_OWNS_TYPE | GENERIC_OWNS_VALUE);
    rec->type = nullptr;
    rec->value0 = rec->value1 = 0;
}

void generic_override_free(generic_rec *rec)
{
    if (!rec)
        return;
    generic_release_value(rec);
    free(rec->name);
    free(rec->value_text);
    for (int i = 0; i < rec->part_count; i++)
        free(rec->parts[i]);
    free(rec->parts);
    // Zeroing lets generic_rec_new hand out recycled records in the same state as fresh calloc
    // ones. The record is not unlinked from its list, so a caller walking one must have read next
    // already.
    memset(rec, 0, sizeof *rec);
    rec->next = free_records;
    free_records = rec;
}

static generic_rec *generic_rec_new()
{
    generic_rec *rec = free_records;
    if (rec) {
        free_records = rec->next;
        rec->next = nullptr;
        return rec;
    }
    return static_cast<generic_rec *>(calloc(1, sizeof(generic_rec)));
}

void generic_override_insert(generic_rec *rec)
{
    if (!generic_override_tree)
        generic_override_tree = rbt_create(override_name_compare, process_heap_zalloc, process_heap_free);
    void **slot = rbt_insert(generic_override_tree, rec->name, rec);
    // A null result means the name was new and the record now heads its list; otherwise slot is
    // the tree's own item pointer, so linking through it can also replace the head.
    if (!slot) {
        generic_override_names++;
        return;
    }
    // Before the first record that does not compare below the new one:
    // longer paths first, and the newest first among equal ones.
    generic_rec **link = reinterpret_cast<generic_rec **>(slot);
    while (*link && generic_path_compare(*link, rec, 1) < 0)
        link = &(*link)->next;
    rec->next = *link;
    *link = rec;
}

generic_rec *generic_override_record_new()
{
    return generic_rec_new();
}

int generic_override_insert_chain(generic_rec *head)
{
    if (!head || !head->name)
        return 0;
    if (!generic_override_tree)
        generic_override_tree = rbt_create(override_name_compare, process_heap_zalloc, process_heap_free);
    // A non-null result means the name is taken; the chain then stays with the caller.
    if (rbt_insert(generic_override_tree, head->name, head))
        return 0;
    generic_override_names++;
    return 1;
}

generic_rec *generic_override_list(const char *name)
{
    if (!generic_override_tree)
        return nullptr;
    return static_cast<generic_rec *>(rbt_find(generic_override_tree, name));
}

static void free_name_list(void *item, void *)
{
    generic_rec *rec = static_cast<generic_rec *>(item);
    while (rec) {
        generic_rec *next = rec->next;
        generic_override_free(rec);
        rec = next;
    }
}

void generic_overrides_free_tree()
{
    if (!generic_override_tree)
        return;
    // The walk leaves tree items pointing at recycled records, so no lookup may come before the
    // tree is destroyed.
    rbt_walk(generic_override_tree, free_name_list, nullptr);
    rbt_destroy(generic_override_tree);
    generic_override_tree = nullptr;
    generic_override_names = 0;
}

int generic_override_parse(const char *text, int forced)
{
    const char *eq = strchr(text, '=');
    // The first '=' splits the word, so A=b=c gives A the value b=c. A word with nothing before or
    // nothing after it is refused.
    if (!eq || eq == text || eq[1] == 0)
        return 1;
    char sep = path_separator_text[0] ? path_separator_text[0] : '/';
    int components = 1;
    for (const char *p = text; p < eq; p++)
        if (*p == sep)
            components++;
    // The split keeps room for GENERIC_PATH_MAX components; a longer path is
    // refused rather than cut.
    if (components > GENERIC_PATH_MAX)
        return 1;
    // The syntax is checked before this, so a bad word is refused even when no design is loading.
    if (!loading_flag)
        return 0;

    generic_rec *rec = generic_rec_new();
    if (!rec)
        return 1;
    rec->parts = static_cast<char **>(calloc(components, sizeof(char *)));
    // Split from the right: the last component is the name, the others are
    // the parts, innermost first.
    const char *end = eq;
    const char *p = eq;
    // Index -1 stands for the name. top/u1/WIDTH gives name WIDTH, parts[0] u1, parts[1] top and
    // part_count 2; in /top/W the empty first component is stored as the separator text in
    // parts[1].
    int index = -1;
    for (;;) {
        const char *start = p;
        while (start > text && start[-1] != sep)
            start--;
        if (index < 0)
            rec->name = heap_strndup(start, end - start);
        else if (end == start && start == text)
            rec->parts[index] = heap_strndup(path_separator_text, strlen(path_separator_text));
        else
            rec->parts[index] = heap_strndup(start, end - start);
        index++;
        if (start == text)
            break;
        end = p = start - 1;
    }
    rec->part_count = index;
    rec->value_text = heap_strndup(eq + 1, strlen(eq + 1));
    if (forced)
        rec->flags |= GENERIC_FORCED;
    generic_override_insert(rec);
    return 0;
}
