#include "edif/record_lookup.h"
#include "edif/pelto_program.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

static int same(const char *a, const char *b)
{
    return a && b && a[0] == b[0] && strcmp(a, b) == 0;
}

library_rec *find_library(const char *name, library_rec *libraries)
{
    for (library_rec *l = libraries; l; l = l->next)
        if (same(l->name, name)) return l;
    return nullptr;
}

// The name indexes of cells, instances and ports: open addressing over a
// power of two slots, each slot keeping the whole hash of its name and the
// record (or port position) it leads to. The name itself is read from the
// record, and only when the hashes agree, so a slot stays small. An index
// keeps the first record of a name; later ones with the same name are not
// entered.
struct name_slot {
    uint32_t hash;
    void    *value;     // null in a free slot
};

struct name_index {
    name_slot *slot;
    uint32_t   mask;
    uint32_t   used;
};

[[noreturn]] static void out_of_memory(int line)
{
    pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, line);
    exit(1);
}

static inline uint32_t rotl32(uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

// Every character of a name counts: synthesised names are long and often
// differ only in their front part. The name is taken four bytes at a time,
// each word folded in with one multiplication, and the sum mixed at the end.
static uint32_t name_hash(const char *key, size_t len)
{
    const unsigned char *p = (const unsigned char *)key;
    uint32_t h = 0x9E3779B9u ^ (uint32_t)len;
    size_t n = len;
    for (; n >= 4; n -= 4, p += 4) {
        uint32_t k;
        memcpy(&k, p, 4);
        h = (rotl32(h, 5) ^ k) * 0x27220A95u;
    }
    uint32_t k = 0;
    switch (n) {
    case 3: k ^= (uint32_t)p[2] << 16; [[fallthrough]];
    case 2: k ^= (uint32_t)p[1] << 8; [[fallthrough]];
    case 1: k ^= p[0]; h = (rotl32(h, 5) ^ k) * 0x27220A95u;
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// Slots for entries at a load of at most three quarters.
static name_index *index_new(int entries)
{
    uint32_t want = entries > 0 ? (uint32_t)entries : 0;
    uint32_t cap = 16;
    while ((uint64_t)cap * 3 < (uint64_t)want * 4 && cap < (1u << 28)) cap <<= 1;
    name_index *x = (name_index *)malloc(sizeof *x);
    name_slot *s = (name_slot *)calloc(cap, sizeof *s);
    if (!x || !s) out_of_memory(__LINE__);
    x->slot = s;
    x->mask = cap - 1;
    x->used = 0;
    return x;
}

static void index_grow(name_index *x)
{
    uint32_t cap = (x->mask + 1) * 2;
    name_slot *s = (name_slot *)calloc(cap, sizeof *s);
    if (!s) out_of_memory(__LINE__);
    for (uint32_t i = 0; i <= x->mask; i++) {
        name_slot *o = &x->slot[i];
        if (!o->value) continue;
        uint32_t j = o->hash & (cap - 1);
        while (s[j].value) j = (j + 1) & (cap - 1);
        s[j] = *o;
    }
    free(x->slot);
    x->slot = s;
    x->mask = cap - 1;
}

// The value entered for key, or null; name_of gives the name of a value.
template <class F> static void *index_find(const name_index *x, const char *key, F name_of)
{
    uint32_t h = name_hash(key, strlen(key));
    for (uint32_t i = h & x->mask; x->slot[i].value; i = (i + 1) & x->mask) {
        const name_slot *e = &x->slot[i];
        if (e->hash == h && strcmp(name_of(e->value), key) == 0) return e->value;
    }
    return nullptr;
}

template <class F> static void index_put(name_index *x, const char *key, void *value, F name_of)
{
    if (!key) return;
    if ((uint64_t)(x->used + 1) * 4 > (uint64_t)(x->mask + 1) * 3) index_grow(x);
    uint32_t h = name_hash(key, strlen(key));
    uint32_t i = h & x->mask;
    for (; x->slot[i].value; i = (i + 1) & x->mask) {
        name_slot *e = &x->slot[i];
        if (e->hash == h && strcmp(name_of(e->value), key) == 0) return;
    }
    x->slot[i].hash = h;
    x->slot[i].value = value;
    x->used++;
}

static const char *cell_name_of(void *v) { return ((cell_rec *)v)->name; }
static const char *instance_name_of(void *v) { return ((instance_rec *)v)->name; }

cell_rec *find_cell(const char *name, library_rec *library)
{
    if (!name || !library) return nullptr;
    if (!library->cell_index) {
        library->cell_index = index_new(library->cell_count);
        for (cell_rec *c = library->cells; c; c = c->next) index_put(library->cell_index, c->name, c, cell_name_of);
    }
    return (cell_rec *)index_find(library->cell_index, name, cell_name_of);
}

cell_rec *find_cell_any(const char *name, library_rec *libraries)
{
    for (library_rec *l = libraries; l; l = l->next) {
        cell_rec *c = find_cell(name, l);
        if (c) return c;
    }
    return nullptr;
}

property_rec *find_property(const char *name, property_rec *list)
{
    for (property_rec *p = list; p; p = p->next)
        if (same(p->rename ? p->rename : p->name, name)) return p;
    return nullptr;
}

port_bundle_rec *find_port_bundle(const char *name, port_bundle_rec *list)
{
    for (port_bundle_rec *b = list; b; b = b->next)
        if (same(b->name, name)) return b;
    return nullptr;
}

// The element index positions after r within r's array block, or null
// when the index lies outside the block.
template <class T> static T *element_at(T *r, const member_rec *m, int *status)
{
    if (!m) { *status = LOOKUP_FOUND; return r; }
    int idx = m->index;
    if (!r->array || idx < 0 || (long long)r->position + idx >= r->array->size) {
        *status = LOOKUP_BAD_INDEX;
        return nullptr;
    }
    T *e = r;
    for (int i = 0; i < idx; i++) {
        T *n = e->next;
        if (!n || n->array != r->array || n->position != e->position + 1) {
            *status = LOOKUP_BAD_INDEX;
            return nullptr;
        }
        e = n;
    }
    *status = LOOKUP_FOUND;
    return e;
}

instance_rec *find_instance(const char *name, const member_rec *m, cell_rec *cell, int *status)
{
    *status = LOOKUP_NONE;
    if (!name || !cell) return nullptr;
    if (!cell->instance_index) {
        // Sized by the count of the link pass when it has run; the index
        // grows as needed otherwise.
        cell->instance_index = index_new(cell->instance_count);
        for (instance_rec *i = cell->instances; i; i = i->next) {
            pelto_pump();
            index_put(cell->instance_index, i->name, i, instance_name_of);
        }
    }
    instance_rec *r = (instance_rec *)index_find(cell->instance_index, name, instance_name_of);
    if (!r) return nullptr;
    return element_at(r, m, status);
}

int cell_port_count(cell_rec *cell)
{
    if (!cell->port_index) {
        int n = 0;
        for (port_rec *p = cell->ports; p; p = p->next) n++;
        cell->port_count = n;
        cell->port_index = index_new(n);
        cell->port_vec = (port_rec **)calloc((size_t)n + 1, sizeof(port_rec *));
        if (!cell->port_vec) out_of_memory(__LINE__);
        int k = 0;
        for (port_rec *p = cell->ports; p; p = p->next, k++) {
            cell->port_vec[k] = p;
            port_rec **vec = cell->port_vec;
            index_put(cell->port_index, p->name, (void *)(intptr_t)(k + 1),
                      [vec](void *v) { return vec[(intptr_t)v - 1]->name; });
        }
    }
    return cell->port_count;
}

// The position in the cell's port vector of the element at the index of m
// in the array of the port at position k, or -1. The elements of an array
// port follow each other in the cell's port order, so the one at an index
// is usually found by counting in the port vector; the walk along the list
// decides otherwise.
static int port_element(cell_rec *cell, int k, const member_rec *m, int *status)
{
    port_rec *r = cell->port_vec[k];
    *status = LOOKUP_FOUND;
    if (!m) return k;
    int idx = m->index;
    if (!r->array || idx < 0 || (long long)r->position + idx >= r->array->size) {
        *status = LOOKUP_BAD_INDEX;
        return -1;
    }
    if ((long long)k + idx < cell->port_count) {
        port_rec *e = cell->port_vec[k + idx];
        if (e->array == r->array && (long long)e->position == (long long)r->position + idx) return k + idx;
    }
    port_rec *e = r;
    for (int i = 0; i < idx; i++) {
        port_rec *n = e->next;
        if (!n || n->array != r->array || n->position != e->position + 1) {
            *status = LOOKUP_BAD_INDEX;
            return -1;
        }
        e = n;
    }
    return k + idx;
}

port_rec *find_port(const char *name, const member_rec *m, cell_rec *cell, instance_rec *instance,
                    int *status)
{
    *status = LOOKUP_NONE;
    if (!name || !cell) return nullptr;
    if (!cell->port_index) cell_port_count(cell);
    // The name and the place in the array are read from the cell's own
    // ports, which the port copies of its instances repeat in the same
    // order; an instance's copy is touched only once it is found.
    port_rec **vec = cell->port_vec;
    intptr_t k = (intptr_t)index_find(cell->port_index, name,
                                      [vec](void *v) { return vec[(intptr_t)v - 1]->name; });
    if (!k) return nullptr;
    int at = port_element(cell, (int)(k - 1), m, status);
    if (at < 0) return nullptr;
    return instance ? &instance->ports[at] : cell->port_vec[at];
}

port_rec *find_port_in_list(const char *name, const member_rec *m, port_rec *list, int *status)
{
    *status = LOOKUP_NONE;
    if (!name) return nullptr;
    for (port_rec *p = list; p; p = p->next)
        if (same(p->name, name)) return element_at(p, m, status);
    return nullptr;
}

name_list *name_list_push(name_list **list, const char *text, int word)
{
    name_list *e = (name_list *)calloc(1, sizeof *e);
    if (!e) return nullptr;
    e->text = text;
    e->word = word;
    e->next = *list;
    *list = e;
    return e;
}
