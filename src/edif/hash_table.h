// Chained hash table with string keys. Each bin is the entry point of a
// circular singly linked list: the bin refers to its newest entry, whose
// next is the oldest, so searches run from the oldest entry.
#pragma once

struct Hash_Entry {
    const char *key;
    void       *value;
    Hash_Entry *next;
};

struct Hash_Table;
typedef int (*hash_compare_fn)(const char *a, const char *b);   // 0 when equal
typedef int (*hash_fn)(const char *key, int bins);
typedef void (*hash_free_fn)(void *);
typedef void (*hash_found_fn)(Hash_Table *t, const char *key, void *value, Hash_Entry *existing);
typedef void (*hash_absent_fn)(const char *key);
typedef void (*hash_each_fn)(const char *key, void *value, void *user);
typedef void (*hash_print_fn)(char *out, int size, Hash_Entry *e);

struct Hash_Table {
    int             bins;
    Hash_Entry    **bin;
    hash_fn         hash;
    hash_compare_fn compare;
    // Entries come from blocks of the table's own, so a table of many
    // names needs few allocations; deleted entries wait for reuse.
    void           *blocks;        // chain of every block, through its first word
    Hash_Entry     *block_next;    // the next unused entry of the newest block
    int             block_left;
    int             block_entries; // entries of the newest block
    Hash_Entry     *spare;         // deleted entries, chained through next
};

int         Hash_Default(const char *key, int bins);
int         Hash_DefaultCompare(const char *a, const char *b);
Hash_Table *Hash_Create(int bins, hash_compare_fn compare, hash_fn hash);
int         Hash_Put(Hash_Table *t, const char *key, void *value, Hash_Entry **existing = nullptr);
int         Hash_PutNotify(Hash_Table *t, const char *key, void *value, hash_found_fn found);
void       *Hash_Find(Hash_Table *t, const char *key);
void       *Hash_FindNotify(Hash_Table *t, const char *key, hash_absent_fn absent);
void        Hash_DeleteEntry(Hash_Table *t, const char *key, hash_free_fn key_free, hash_free_fn value_free);
void        Hash_Destroy(Hash_Table *t, hash_free_fn key_free, hash_free_fn value_free);
void        Hash_ForEach(Hash_Table *t, hash_each_fn fn, void *user);
void        Hash_Statistics(Hash_Table *t, hash_print_fn printer);
int         Hash_BinsFor(int entries);    // a bin count that keeps chains short
