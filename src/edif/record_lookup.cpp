#include "edif/record_lookup.h"
#include "edif/hash_table.h"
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

// The name indexes hash every character of a name: synthesised names are
// long and often differ only in their front part, which the default hash
// of the tables shifts out after seven characters. The characters are
// dealt to two chains in turn, so that each multiplication waits for the
// one before it only every second character.
static int hash_whole_name(const char *key, int bins)
{
    uint32_t h1 = 2166136261u, h2 = 0x9E3779B9u;
    if (key) {
        const unsigned char *p = (const unsigned char *)key;
        for (;;) {
            if (!p[0]) break;
            h1 = (h1 ^ p[0]) * 16777619u;
            if (!p[1]) break;
            h2 = (h2 ^ p[1]) * 16777619u;
            p += 2;
        }
    }
    uint32_t h = (h1 ^ (h2 >> 7) ^ (h2 << 13)) * 0x85EBCA6Bu;
    h ^= h >> 16;
    return (int)(h % (unsigned)bins);
}

static Hash_Table *must_create(int entries)
{
    Hash_Table *t = Hash_Create(Hash_BinsFor(entries), nullptr, hash_whole_name);
    if (!t) {
        pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, __LINE__);
        exit(1);
    }
    return t;
}

cell_rec *find_cell(const char *name, library_rec *library)
{
    if (!name || !library) return nullptr;
    if (!library->cell_index) {
        library->cell_index = must_create(library->cell_count);
        for (cell_rec *c = library->cells; c; c = c->next)
            if (c->name) Hash_Put(library->cell_index, c->name, c);
    }
    return (cell_rec *)Hash_Find(library->cell_index, name);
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
        int n = 0;
        for (instance_rec *i = cell->instances; i; i = i->next) n++;
        cell->instance_count = n;
        cell->instance_index = must_create(n);
        for (instance_rec *i = cell->instances; i; i = i->next) {
            pelto_pump();
            if (i->name) Hash_Put(cell->instance_index, i->name, i);
        }
    }
    instance_rec *r = (instance_rec *)Hash_Find(cell->instance_index, name);
    if (!r) return nullptr;
    return element_at(r, m, status);
}

int cell_port_count(cell_rec *cell)
{
    if (!cell->port_index) {
        int n = 0;
        for (port_rec *p = cell->ports; p; p = p->next) n++;
        cell->port_count = n;
        cell->port_index = must_create(n);
        cell->port_vec = (port_rec **)calloc((size_t)n + 1, sizeof(port_rec *));
        if (!cell->port_vec) {
            pelto_log(LOG_FIRST, "Error: out of memory file %s line %d\n", __FILE__, __LINE__);
            exit(1);
        }
        int k = 0;
        for (port_rec *p = cell->ports; p; p = p->next, k++) {
            cell->port_vec[k] = p;
            if (p->name) Hash_Put(cell->port_index, p->name, (void *)(intptr_t)(k + 1));
        }
    }
    return cell->port_count;
}

port_rec *find_port(const char *name, const member_rec *m, cell_rec *cell, instance_rec *instance,
                    int *status)
{
    *status = LOOKUP_NONE;
    if (!name || !cell) return nullptr;
    cell_port_count(cell);
    intptr_t k = (intptr_t)Hash_Find(cell->port_index, name);
    if (!k) return nullptr;
    port_rec *r = instance ? &instance->ports[k - 1] : cell->port_vec[k - 1];
    // The elements of an array port follow each other in the cell's port
    // order, so the one at an index is usually found by counting in the
    // port vector; the walk along the list decides otherwise.
    if (m && r->array && m->index > 0 && (long long)(k - 1) + m->index < cell->port_count) {
        port_rec *e = instance ? &instance->ports[k - 1 + m->index] : cell->port_vec[k - 1 + m->index];
        if (e->array == r->array && (long long)e->position == (long long)r->position + m->index &&
            (long long)r->position + m->index < r->array->size) {
            *status = LOOKUP_FOUND;
            return e;
        }
    }
    return element_at(r, m, status);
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
