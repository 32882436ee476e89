// Singly linked lists of data words. A list is its first cell; the empty
// list is null. Cells come from, and go back to, functions the caller gives.
#pragma once
#include <cstddef>

struct slist_cell {
    void       *data;
    slist_cell *next;
};
static_assert(sizeof(slist_cell) == 8);

typedef void *(*slist_alloc_fn)(size_t bytes);
typedef void (*slist_free_fn)(void *cell);
typedef void (*slist_visit_fn)(void *data);

bool        slist_is_empty(const slist_cell *list);
slist_cell *slist_first(slist_cell *list);
// Iterator: the first cell for a null cell, else the cell's successor.
slist_cell *slist_next(slist_cell *list, slist_cell *cell);
// The cell before `cell`; null for the first cell, a null cell or a cell
// not on the list.
slist_cell *slist_predecessor(slist_cell *list, slist_cell *cell);
slist_cell *slist_last(slist_cell *list);
int         slist_count(const slist_cell *list);
void       *slist_data(const slist_cell *cell);
void        slist_foreach(slist_cell *list, slist_visit_fn fn);
// Puts data first while keeping the first cell, so holders of the list
// pointer see the new element.
slist_cell *slist_prepend(slist_cell *list, void *data, slist_alloc_fn alloc);
slist_cell *slist_insert_after(slist_cell *cell, void *data, slist_alloc_fn alloc);
// Removes a cell; a cell with a successor takes over the successor's data
// and link, and the successor is the one freed. free_fn may be null.
slist_cell *slist_remove(slist_cell *list, slist_cell *cell, slist_free_fn free_fn);
slist_cell *slist_reverse(slist_cell *list);
slist_cell *slist_append(slist_cell *first, slist_cell *second);
