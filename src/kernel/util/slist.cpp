#include "kernel/util/slist.h"

bool slist_is_empty(const slist_cell *list) { return list == nullptr; }

slist_cell *slist_first(slist_cell *list) { return list; }

slist_cell *slist_next(slist_cell *list, slist_cell *cell) { return cell ? cell->next : list; }

slist_cell *slist_predecessor(slist_cell *list, slist_cell *cell)
{
    if (!cell)
        return nullptr;
    for (slist_cell *c = list; c; c = c->next)
        if (c->next == cell)
            return c;
    return nullptr;
}

slist_cell *slist_last(slist_cell *list)
{
    if (!list)
        return nullptr;
    while (list->next)
        list = list->next;
    return list;
}

int slist_count(const slist_cell *list)
{
    int n = 0;
    for (; list; list = list->next)
        n++;
    return n;
}

void *slist_data(const slist_cell *cell) { return cell ? cell->data : nullptr; }

void slist_foreach(slist_cell *list, slist_visit_fn fn)
{
    for (slist_cell *c = list; c; c = c->next)
        fn(c->data);
}

slist_cell *slist_prepend(slist_cell *list, void *data, slist_alloc_fn alloc)
{
    slist_cell *cell = (slist_cell *)alloc(sizeof(slist_cell));
    if (!list) {
        cell->data = data;
        cell->next = nullptr;
        return cell;
    }
    cell->data = list->data;
    cell->next = list->next;
    list->data = data;
    list->next = cell;
    return list;
}

slist_cell *slist_insert_after(slist_cell *cell, void *data, slist_alloc_fn alloc)
{
    slist_cell *fresh = (slist_cell *)alloc(sizeof(slist_cell));
    fresh->data = data;
    if (!cell) {
        fresh->next = nullptr;
        return fresh;
    }
    fresh->next = cell->next;
    cell->next = fresh;
    return fresh;
}

slist_cell *slist_remove(slist_cell *list, slist_cell *cell, slist_free_fn free_fn)
{
    if (!list || !cell)
        return list;
    slist_cell *gone;
    if (cell->next) {
        gone = cell->next;
        cell->data = gone->data;
        cell->next = gone->next;
    } else if (cell == list) {
        gone = cell;
        list = nullptr;
    } else {
        slist_cell *prev = slist_predecessor(list, cell);
        if (!prev)
            return list;  // not on this list
        prev->next = nullptr;
        gone = cell;
    }
    if (free_fn)
        free_fn(gone);
    return list;
}

slist_cell *slist_reverse(slist_cell *list)
{
    slist_cell *done = nullptr;
    while (list) {
        slist_cell *next = list->next;
        list->next = done;
        done = list;
        list = next;
    }
    return done;
}

slist_cell *slist_append(slist_cell *first, slist_cell *second)
{
    if (!first)
        return second;
    slist_last(first)->next = second;
    return first;
}
