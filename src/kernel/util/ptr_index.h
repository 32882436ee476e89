// A hash index from pointers to records: each key may hold several values,
// found newest first. The nodes and buckets come from the caller's
// allocator and are never freed one by one (the caller drops the whole
// index with the memory it came from, then zeroes the record).
#pragma once

#include <cstddef>
#include <cstdint>

struct ptr_index_node {
    const void *key;
    void *value;
    ptr_index_node *next;
};

struct ptr_index {
    ptr_index_node **buckets;
    uint32_t size;    // a power of two, or 0 before the first value
    uint32_t count;
    void *(*alloc)(size_t);
};

void ptr_index_add(ptr_index *x, const void *key, void *value);
// The newest node of the key, then the older ones; null after the last.
ptr_index_node *ptr_index_first(const ptr_index *x, const void *key);
ptr_index_node *ptr_index_next(const ptr_index_node *n);
// The newest value of the key, or null.
void *ptr_index_find(const ptr_index *x, const void *key);
