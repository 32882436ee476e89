// The device tools' doubly linked list: a header of four words and nodes of
// four words. A node's data pointer is never null; its value is 0 unless a
// "_val" routine set it.
#pragma once

struct list_node {
    list_node *next;
    list_node *prev;
    void      *data;
    int        value;
};

struct list_rec {
    list_node *head;
    list_node *tail;
    list_node *cursor;
    int        count;
};
static_assert(sizeof(list_node) == 16 && sizeof(list_rec) == 16, "four 32-bit words each");

inline constexpr int LIST_FREE_DATA = 100;
inline constexpr int LIST_KEEP_DATA = 101;

typedef int (*list_func)(void *argument, void *data);
typedef int (*list_order_func)(void *a, void *b);
typedef int (*list_order_arg_func)(void *argument, void *a, void *b);

list_rec *make_list();
void     *add_to_head(list_rec *list, void *data);
void     *add_to_tail(list_rec *list, void *data);
void     *add_to_head_val(list_rec *list, void *data, int value);
void     *add_to_tail_val(list_rec *list, void *data, int value);
void     *insert_list_pos(list_rec *list, void *data, int position);
void     *insert_list_val(list_rec *list, void *data, int value);
void     *get_list_head(list_rec *list);
void     *get_list_tail(list_rec *list);
void     *get_from_head(list_rec *list);
void     *get_from_tail(list_rec *list);
void     *get_list_val(list_rec *list, int value);
void     *get_list_next(list_rec *list, void *data);
void     *get_list_prev(list_rec *list, void *data);
void     *delete_list_node(list_rec *list, void *data);
int       in_list(list_rec *list, void *data);
void     *search_list(list_rec *list, void *argument, list_func function);
int       for_all_list(list_rec *list, void *argument, list_func function);
void      sort_list_func(list_rec *list, list_order_func function);
void      sort_list_func_arg(list_rec *list, void *argument, list_order_arg_func function);
list_rec *append_list(list_rec *first, list_rec *second);
int       list_length(list_rec *list);
int       list_empty(list_rec *list);
list_rec *flush_list(list_rec *list, int mode);
void      free_list(list_rec *list, int mode);
