#include "devtools/listpkg.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_report.h"
#include "devtools/msg_codes.h"

#include <string.h>

namespace {

bool null_list(list_rec *list, const char *routine)
{
    if (list)
        return false;
    cu_report_internal(6, routine, MSG_d007, 1);
    return true;
}

bool null_data(void *data, const char *routine, const char *text)
{
    if (data)
        return false;
    cu_report_internal(6, routine, text, 1);
    return true;
}

list_node *new_node(void *data, int value)
{
    list_node *n = (list_node *)cu_alloc(sizeof(list_node), "make_list");
    n->next = n->prev = nullptr;
    n->data = data;
    n->value = value;
    return n;
}

void link_before(list_rec *list, list_node *at, list_node *n)
{
    // at == nullptr links at the tail
    if (!at) {
        n->prev = list->tail;
        n->next = nullptr;
        if (list->tail)
            list->tail->next = n;
        else
            list->head = n;
        list->tail = n;
    } else {
        n->next = at;
        n->prev = at->prev;
        if (at->prev)
            at->prev->next = n;
        else
            list->head = n;
        at->prev = n;
    }
    list->count++;
}

void unlink(list_rec *list, list_node *n)
{
    if (n->prev)
        n->prev->next = n->next;
    else
        list->head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        list->tail = n->prev;
    if (list->cursor == n)
        list->cursor = nullptr;
    list->count--;
    ap_free(n);
}

list_node *find(list_rec *list, void *data)
{
    for (list_node *n = list->head; n; n = n->next)
        if (n->data == data)
            return n;
    return nullptr;
}

}  // namespace

list_rec *make_list()
{
    list_rec *l = (list_rec *)cu_alloc(sizeof(list_rec), "make_list");
    memset(l, 0, sizeof *l);
    return l;
}

void *add_to_head_val(list_rec *list, void *data, int value)
{
    if (null_list(list, "add_to_head") || null_data(data, "add_to_head", MSG_d013))
        return nullptr;
    link_before(list, list->head, new_node(data, value));
    return data;
}

void *add_to_tail_val(list_rec *list, void *data, int value)
{
    if (null_list(list, "add_to_tail") || null_data(data, "add_to_tail", MSG_d013))
        return nullptr;
    link_before(list, nullptr, new_node(data, value));
    return data;
}

void *add_to_head(list_rec *list, void *data) { return add_to_head_val(list, data, 0); }
void *add_to_tail(list_rec *list, void *data) { return add_to_tail_val(list, data, 0); }

void *insert_list_pos(list_rec *list, void *data, int position)
{
    if (null_list(list, "insert_list_pos") || null_data(data, "insert_list_pos", MSG_d006))
        return nullptr;
    list_node *at = list->head;
    if (position >= 2 && list->count > 0) {
        if (position > list->count)
            at = nullptr;
        else
            for (int i = 1; i < position; i++)
                at = at->next;
    }
    link_before(list, at, new_node(data, 0));
    return data;
}

void *insert_list_val(list_rec *list, void *data, int value)
{
    if (null_list(list, "insert_list_val") || null_data(data, "insert_list_val", MSG_d006))
        return nullptr;
    list_node *at = list->head;
    while (at && at->value < value)
        at = at->next;
    link_before(list, at, new_node(data, value));
    return data;
}

void *get_list_head(list_rec *list)
{
    if (null_list(list, "get_list_head"))
        return nullptr;
    return list->head ? list->head->data : nullptr;
}

void *get_list_tail(list_rec *list)
{
    if (null_list(list, "get_list_tail"))
        return nullptr;
    return list->tail ? list->tail->data : nullptr;
}

void *get_from_head(list_rec *list)
{
    if (null_list(list, "get_from_head") || !list->head)
        return nullptr;
    void *data = list->head->data;
    unlink(list, list->head);
    return data;
}

void *get_from_tail(list_rec *list)
{
    if (null_list(list, "get_from_tail") || !list->tail)
        return nullptr;
    void *data = list->tail->data;
    unlink(list, list->tail);
    return data;
}

void *get_list_val(list_rec *list, int value)
{
    if (null_list(list, "get_list_val"))
        return nullptr;
    for (list_node *n = list->head; n; n = n->next)
        if (n->value == value)
            return n->data;
    return nullptr;
}

void *get_list_next(list_rec *list, void *data)
{
    if (null_list(list, "get_list_next"))
        return nullptr;
    if (!data)
        list->cursor = list->head;
    else if (list->cursor && list->cursor->data == data)
        list->cursor = list->cursor->next;
    else {
        list_node *n = find(list, data);
        list->cursor = n ? n->next : nullptr;
    }
    return list->cursor ? list->cursor->data : nullptr;
}

void *get_list_prev(list_rec *list, void *data)
{
    if (null_list(list, "get_list_prev"))
        return nullptr;
    if (!data)
        list->cursor = list->tail;
    else if (list->cursor && list->cursor->data == data)
        list->cursor = list->cursor->prev;
    else {
        list_node *n = find(list, data);
        list->cursor = n ? n->prev : nullptr;
    }
    return list->cursor ? list->cursor->data : nullptr;
}

void *delete_list_node(list_rec *list, void *data)
{
    if (null_list(list, "delete_list_node") || null_data(data, "delete_list_node", MSG_d006))
        return nullptr;
    list_node *n = find(list, data);
    if (!n)
        return nullptr;
    unlink(list, n);
    return data;
}

int in_list(list_rec *list, void *data)
{
    if (null_list(list, "in_list") || null_data(data, "in_list", MSG_d013))
        return 0;
    int pos = 1;
    for (list_node *n = list->head; n; n = n->next, pos++)
        if (n->data == data)
            return pos;
    return 0;
}

void *search_list(list_rec *list, void *argument, list_func function)
{
    if (null_list(list, "search_list") || null_data((void *)function, "search_list", MSG_d008))
        return nullptr;
    for (list_node *n = list->head; n; n = n->next)
        if (function(argument, n->data))
            return n->data;
    return nullptr;
}

int for_all_list(list_rec *list, void *argument, list_func function)
{
    if (null_list(list, "for_all_list") || null_data((void *)function, "for_all_list", MSG_d008))
        return 0;
    int sum = 0;
    for (list_node *n = list->head; n; n = n->next)
        sum += function(argument, n->data);
    return sum;
}

// Insertion sort over the nodes; before(a, b) non-zero puts a before b.
template <typename Before>
static void insertion_sort(list_rec *list, Before before)
{
    list_node *rest = list->head;
    list->head = list->tail = list->cursor = nullptr;
    while (rest) {
        list_node *n = rest;
        rest = rest->next;
        list_node *at = list->head;
        while (at && !before(n->data, at->data))
            at = at->next;
        if (!at) {
            n->prev = list->tail;
            n->next = nullptr;
            if (list->tail)
                list->tail->next = n;
            else
                list->head = n;
            list->tail = n;
        } else {
            n->next = at;
            n->prev = at->prev;
            if (at->prev)
                at->prev->next = n;
            else
                list->head = n;
            at->prev = n;
        }
    }
}

void sort_list_func(list_rec *list, list_order_func function)
{
    if (null_list(list, "sort_list_func") || null_data((void *)function, "sort_list_func", MSG_d008))
        return;
    insertion_sort(list, [&](void *a, void *b) { return function(a, b) != 0; });
}

void sort_list_func_arg(list_rec *list, void *argument, list_order_arg_func function)
{
    if (null_list(list, "sort_list_func_arg") ||
        null_data((void *)function, "sort_list_func_arg", MSG_d008))
        return;
    insertion_sort(list, [&](void *a, void *b) { return function(argument, a, b) != 0; });
}

list_rec *append_list(list_rec *first, list_rec *second)
{
    if (null_list(first, "append_list") || null_list(second, "append_list"))
        return first;
    if (first == second)
        return first;
    if (second->head) {
        second->head->prev = first->tail;
        if (first->tail)
            first->tail->next = second->head;
        else
            first->head = second->head;
        first->tail = second->tail;
        first->count += second->count;
    }
    ap_free(second);
    return first;
}

int list_length(list_rec *list)
{
    if (null_list(list, "list_length"))
        return 0;
    return list->count;
}

int list_empty(list_rec *list)
{
    if (null_list(list, "list_empty"))
        return 1;
    return list->count == 0;
}

list_rec *flush_list(list_rec *list, int mode)
{
    if (!list)
        return make_list();
    if (mode != LIST_FREE_DATA && mode != LIST_KEEP_DATA) {
        cu_report_internal(6, "flush_list", MSG_d023, 1);
        return list;
    }
    list_node *n = list->head;
    while (n) {
        list_node *next = n->next;
        if (mode == LIST_FREE_DATA) {
            *(char *)n->data = 0;
            ap_free(n->data);
        }
        ap_free(n);
        n = next;
    }
    memset(list, 0, sizeof *list);
    return list;
}

void free_list(list_rec *list, int mode)
{
    if (null_list(list, "free_list"))
        return;
    flush_list(list, mode);
    ap_free(list);
}
