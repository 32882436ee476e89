#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_alloc.h"

cb_list cb_restart;
cb_list cb_restart_done;
cb_list cb_load_done;
cb_list cb_quit;
cb_list cb_run_begin;
cb_list cb_sim_resume;
cb_list cb_sim_status;
cb_list cb_run_end;
cb_list cb_save_begin;
cb_list cb_save;
cb_list cb_save_end;
cb_list cb_restore_begin;
cb_list cb_restore;
cb_list cb_restore_done;
cb_list cb_context;
cb_list cb_scope;

static cb_list *const all_lists[] = {
    &cb_restart, &cb_restart_done, &cb_load_done, &cb_quit,
    &cb_run_begin, &cb_sim_resume, &cb_sim_status, &cb_run_end,
    &cb_save_begin, &cb_save, &cb_save_end,
    &cb_restore_begin, &cb_restore, &cb_restore_done,
    &cb_context, &cb_scope,
};

void cb_list_add(cb_list *list, cb_function fn, void *user_data)
{
    cb_cell *spare = nullptr;
    for (cb_cell *c = list->first; c; c = c->next) {
        if (c->function == fn && c->user_data == user_data)
            return;
        if (!c->function && !spare)
            spare = c;
    }
    if (!spare) {
        // Cells are process state: a restore neither saves nor reverts them.
        spare = (cb_cell *)heap_calloc(sizeof(cb_cell));
        mem_check_alloc(spare);
        spare->next = list->first;
        list->first = spare;
    }
    spare->function = fn;
    spare->user_data = user_data;
}

void cb_list_add_and_call(cb_list *list, cb_function fn, void *user_data)
{
    cb_list_add(list, fn, user_data);
    fn(list->argument, user_data);
}

// The next link is read after each call, so a function may disable cells
// while the list runs; a cell added meanwhile goes at the head and waits
// for the next pass.
void cb_list_call(cb_list *list)
{
    cb_cell *c = list->first;
    while (c) {
        if (c->function)
            c->function(c->user_data, nullptr);
        c = c->next;
    }
}

void cb_list_call_arg(cb_list *list, void *argument)
{
    list->argument = argument;
    cb_cell *c = list->first;
    while (c) {
        if (c->function)
            c->function(argument, c->user_data);
        c = c->next;
    }
}

void cb_list_disable(cb_list *list, cb_function fn, void *user_data)
{
    for (cb_cell *c = list->first; c; c = c->next)
        if (c->function == fn && c->user_data == user_data)
            c->function = nullptr;
}

void cb_list_free(cb_list *list)
{
    list->argument = nullptr;
    cb_cell *c = list->first;
    list->first = nullptr;
    while (c) {
        cb_cell *next = c->next;
        heap_free(c);
        c = next;
    }
}

void cb_lists_free()
{
    for (cb_list *list : all_lists)
        cb_list_free(list);
}
