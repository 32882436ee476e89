#include "edif/hash_table.h"
#include "edif/support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Characters are taken as unsigned bytes so that the index is never negative.
int Hash_Default(const char *key, int bins)
{
    unsigned h = 0;
    if (key)
        for (const unsigned char *p = (const unsigned char *)key; *p; p++)
            h = *p + ((h & 16777215u) << 4);
    return (int)(h % (unsigned)bins);
}

int Hash_DefaultCompare(const char *a, const char *b)
{
    return strcmp(a ? a : "", b ? b : "");
}

Hash_Table *Hash_Create(int bins, hash_compare_fn compare, hash_fn hash)
{
    Hash_Table *t = (Hash_Table *)calloc(1, sizeof *t);
    if (!t) return nullptr;
    t->bins = bins > 0 ? bins : 251;
    t->bin = (Hash_Entry **)calloc((size_t)t->bins, sizeof *t->bin);
    if (!t->bin) { free(t); return nullptr; }
    t->hash = hash ? hash : Hash_Default;
    t->compare = compare ? compare : Hash_DefaultCompare;
    return t;
}

int Hash_BinsFor(int entries)
{
    int n = 251;
    while (n < entries && n < (1 << 26)) n = n * 2 + 1;
    return n;
}

// A fresh entry: a deleted one, or the next of the newest block; blocks
// double in size up to a bound.
static Hash_Entry *entry_new(Hash_Table *t)
{
    Hash_Entry *e = t->spare;
    if (e) {
        t->spare = e->next;
        return e;
    }
    if (!t->block_left) {
        int n = t->block_entries ? t->block_entries * 2 : 8;
        if (n > 4096) n = 4096;
        // The chain word is padded to an entry's alignment.
        size_t head = (sizeof(void *) + alignof(Hash_Entry) - 1) & ~(alignof(Hash_Entry) - 1);
        char *b = (char *)malloc(head + (size_t)n * sizeof(Hash_Entry));
        if (!b) return nullptr;
        *(void **)b = t->blocks;
        t->blocks = b;
        t->block_next = (Hash_Entry *)(b + head);
        t->block_left = n;
        t->block_entries = n;
    }
    t->block_left--;
    return t->block_next++;
}

static int bin_index(Hash_Table *t, const char *key, const char *who)
{
    int i = t->hash(key, t->bins);
    if (i < 0 || i >= t->bins) {
        msg_error("%s: invalid index %d returned by hash function", who, i);
        return -1;
    }
    return i;
}

static Hash_Entry *search(Hash_Table *t, int i, const char *key)
{
    Hash_Entry *newest = t->bin[i];
    if (!newest) return nullptr;
    Hash_Entry *e = newest->next;
    do {
        if (t->compare(e->key, key) == 0) return e;
        e = e->next;
    } while (e != newest->next);
    return nullptr;
}

int Hash_Put(Hash_Table *t, const char *key, void *value, Hash_Entry **existing)
{
    int i = bin_index(t, key, "Hash_Put");
    if (i < 0) return 0;
    Hash_Entry *found = search(t, i, key);
    if (found) {
        if (existing) *existing = found;
        return 0;
    }
    Hash_Entry *e = entry_new(t);
    if (!e) return 0;
    e->key = key;
    e->value = value;
    Hash_Entry *newest = t->bin[i];
    if (!newest) {
        e->next = e;
    } else {
        e->next = newest->next;
        newest->next = e;
    }
    t->bin[i] = e;
    if (existing) *existing = e;
    return 1;
}

int Hash_PutNotify(Hash_Table *t, const char *key, void *value, hash_found_fn found)
{
    Hash_Entry *e = nullptr;
    int r = Hash_Put(t, key, value, &e);
    if (!r && e && found) found(t, key, value, e);
    return r;
}

void *Hash_Find(Hash_Table *t, const char *key)
{
    int i = bin_index(t, key, "Hash_Find");
    if (i < 0) return nullptr;
    Hash_Entry *e = search(t, i, key);
    return e ? e->value : nullptr;
}

void *Hash_FindNotify(Hash_Table *t, const char *key, hash_absent_fn absent)
{
    int i = bin_index(t, key, "Hash_Find");
    if (i < 0) return nullptr;
    Hash_Entry *e = search(t, i, key);
    if (!e) {
        if (absent) absent(key);
        return nullptr;
    }
    return e->value;
}

void Hash_DeleteEntry(Hash_Table *t, const char *key, hash_free_fn key_free, hash_free_fn value_free)
{
    int i = bin_index(t, key, "Hash_DeleteEntry");
    if (i < 0) return;
    Hash_Entry *newest = t->bin[i];
    if (!newest) return;
    Hash_Entry *prev = newest, *e = newest->next;
    do {
        if (t->compare(e->key, key) == 0) {
            if (e->next == e) {
                t->bin[i] = nullptr;
            } else {
                prev->next = e->next;
                if (t->bin[i] == e) t->bin[i] = e->next;
            }
            if (key_free) key_free((void *)e->key);
            if (value_free) value_free(e->value);
            e->next = t->spare;
            t->spare = e;
            return;
        }
        prev = e;
        e = e->next;
    } while (prev != newest);
}

void Hash_Destroy(Hash_Table *t, hash_free_fn key_free, hash_free_fn value_free)
{
    if (!t) return;
    for (int i = 0; i < t->bins; i++) {
        Hash_Entry *newest = t->bin[i];
        if (!newest) continue;
        Hash_Entry *e = newest->next;
        newest->next = nullptr;
        while (e) {
            Hash_Entry *n = e->next;
            if (key_free) key_free((void *)e->key);
            if (value_free) value_free(e->value);
            e = n;
        }
    }
    for (void *b = t->blocks; b;) {
        void *next = *(void **)b;
        free(b);
        b = next;
    }
    free(t->bin);
    free(t);
}

void Hash_ForEach(Hash_Table *t, hash_each_fn fn, void *user)
{
    for (int i = 0; i < t->bins; i++) {
        Hash_Entry *newest = t->bin[i];
        if (!newest) continue;
        // Oldest to newest, once round the cycle.
        Hash_Entry *e = newest->next;
        for (;;) {
            Hash_Entry *n = e->next;
            int last = e == newest;
            fn(e->key, e->value, user);
            if (last) break;
            e = n;
        }
    }
}

static void default_printer(char *out, int size, Hash_Entry *e)
{
    snprintf(out, (size_t)size, "(%s, %X) --> (%X)", e->key ? e->key : "",
             (unsigned)(uintptr_t)e->key, (unsigned)(uintptr_t)e->value);
}

void Hash_Statistics(Hash_Table *t, hash_print_fn printer)
{
    if (!printer) printer = default_printer;
    int total = 0, clashes = 0, maxdepth = 0, empty = 0;
    char text[1024];
    for (int i = 0; i < t->bins; i++) {
        Hash_Entry *newest = t->bin[i];
        if (!newest) { empty++; continue; }
        msg_information("bin[%5d]\n", i);
        int depth = 0;
        Hash_Entry *e = newest->next;
        do {
            printer(text, sizeof text, e);
            msg_information("            %s\n", text);
            depth++;
            e = e->next;
        } while (e != newest->next);
        total += depth;
        if (depth > 1) clashes += depth;
        if (depth > maxdepth) maxdepth = depth;
    }
    msg_information("\nTotal Entries = %d, Total Clashes = %d, ", total, clashes);
    msg_information("max-depth = %d, empty bins = %d\n", maxdepth, empty);
}
