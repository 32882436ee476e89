#include "kernel/util/ptr_index.h"

#include <cstring>

static uint32_t bucket_of(const void *key, uint32_t size)
{
    uintptr_t k = (uintptr_t)key;
    return (uint32_t)((k >> 3) * 2654435761u) & (size - 1);
}

void ptr_index_add(ptr_index *x, const void *key, void *value)
{
    if (x->count >= x->size) {
        // Twice the room. Each node goes to the end of its new chain, so the
        // nodes of one key keep their order, newest first.
        uint32_t size = x->size ? x->size * 2 : 256;
        ptr_index_node **b = (ptr_index_node **)x->alloc(size * sizeof *b);
        memset(b, 0, size * sizeof *b);
        for (uint32_t i = 0; i < x->size; i++)
            for (ptr_index_node *n = x->buckets[i], *next; n; n = next) {
                next = n->next;
                ptr_index_node **tail = &b[bucket_of(n->key, size)];
                while (*tail)
                    tail = &(*tail)->next;
                n->next = nullptr;
                *tail = n;
            }
        x->buckets = b;
        x->size = size;
    }
    ptr_index_node *n = (ptr_index_node *)x->alloc(sizeof *n);
    n->key = key;
    n->value = value;
    uint32_t h = bucket_of(key, x->size);
    n->next = x->buckets[h];
    x->buckets[h] = n;
    x->count++;
}

ptr_index_node *ptr_index_first(const ptr_index *x, const void *key)
{
    if (!x->size)
        return nullptr;
    for (ptr_index_node *n = x->buckets[bucket_of(key, x->size)]; n; n = n->next)
        if (n->key == key)
            return n;
    return nullptr;
}

ptr_index_node *ptr_index_next(const ptr_index_node *n)
{
    for (ptr_index_node *m = n->next; m; m = m->next)
        if (m->key == n->key)
            return m;
    return nullptr;
}

void *ptr_index_find(const ptr_index *x, const void *key)
{
    ptr_index_node *n = ptr_index_first(x, key);
    return n ? n->value : nullptr;
}
