// The kernel's callback lists: for each moment of the kernel's life, a list
// of unique {function, user data} pairs that whoever reaches the moment
// calls.
#pragma once
#include <cstdint>

// Called by cb_list_call as (user data, 0) and by cb_list_call_arg and
// cb_list_add_and_call as (argument, user data).
typedef void (*cb_function)(void *first, void *second);

struct cb_cell {
    cb_function function;   // null: disabled, free for reuse
    void       *user_data;
    cb_cell    *next;
};
static_assert(sizeof(cb_cell) == 12);

struct cb_list {
    void    *argument;      // last argument of cb_list_call_arg
    cb_cell *first;
};
static_assert(sizeof(cb_list) == 8);

extern cb_list cb_restart;
extern cb_list cb_restart_done;
extern cb_list cb_load_done;
extern cb_list cb_quit;
extern cb_list cb_run_begin;
extern cb_list cb_sim_resume;
extern cb_list cb_sim_status;
extern cb_list cb_run_end;
extern cb_list cb_save_begin;
extern cb_list cb_save;
extern cb_list cb_save_end;
extern cb_list cb_restore_begin;
extern cb_list cb_restore;
extern cb_list cb_restore_done;
extern cb_list cb_context;
extern cb_list cb_scope;

// Adds the pair unless it is on the list; a disabled cell is reused first,
// else a new cell goes at the head.
void cb_list_add(cb_list *list, cb_function fn, void *user_data);
// cb_list_add, then fn(argument word, user data) at once.
void cb_list_add_and_call(cb_list *list, cb_function fn, void *user_data);
// fn(user data, 0) for every enabled cell from the head.
void cb_list_call(cb_list *list);
// Stores the argument, then fn(argument, user data) for every enabled cell.
void cb_list_call_arg(cb_list *list, void *argument);
// Disables every cell holding the pair; the cells stay for reuse.
void cb_list_disable(cb_list *list, cb_function fn, void *user_data);
// Frees every cell and clears the argument word.
void cb_list_free(cb_list *list);
void cb_lists_free();
