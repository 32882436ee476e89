// The bodies of the access routines of handles, iteration, set-up and
// value-change links, on untyped handles; acc_entries.cpp enters each
// under its standard name and prototype (include/acc_user.h).
#pragma once
#include <cstdint>

// Declares the bodies on untyped pointers, so that callers need none of the standard handle types.
// Scan routines that take a reference and a previous element match acc_next_fn, the form in which
// accx_count and accx_collect receive them. Arguments that are optional in the standard prototypes
// are ordinary parameters here, because the entries have already read them from the variable list.
typedef void *(*acc_next_fn)(void *reference, void *previous);

void *accx_handle_by_name(const char *name, void *scope);
void *accx_handle_conn(void *terminal);
void *accx_handle_hiconn(void *port);
void *accx_handle_interactive_scope(void);
void *accx_handle_itfarg(int n, void *instance);
void *accx_handle_loconn(void *port);
void *accx_handle_object(const char *name);
void *accx_handle_parent(void *object);
void *accx_handle_port(void *module, int index);
void *accx_handle_scope(void *object);
void *accx_handle_simulated_net(void *net);
void *accx_handle_tfarg(int n);
void *accx_handle_tfinst(void);
void *accx_handle_pathin(void *path);
void *accx_handle_pathout(void *path);
void *accx_handle_tchkarg1(void *tchk);
void *accx_handle_tchkarg2(void *tchk);
void *accx_handle_notifier(void *tchk);
void *accx_handle_terminal(void *primitive, int index);
void *accx_handle_datapath(void *path);
void *accx_handle_condition(void *object);
const char *accx_decompile_exp(void *condition);
// Both handles are null unless the enable-arguments switch was on.
void *accx_handle_modpath(void *module, const char *src, const char *dst, void *src_handle, void *dst_handle);
// For a type without a second event, name2 is null and edge2 is 0. A handle is non-null only where
// its name is null.
void *accx_handle_tchk(void *module, int type, const char *name1, int edge1, const char *name2, int edge2,
                       void *handle1, void *handle2);
// The entry passes its source as output_port and its destination as input_port.
void *accx_handle_path(void *output_port, void *input_port);
int accx_compare_handles(void *h1, void *h2);
int accx_object_in_typelist(void *object, int *list);
int accx_object_of_type(void *object, int type);

void *accx_next(int *type_list, void *scope, void *prev);
void *accx_next_bit(void *ref, void *prev);
void *accx_next_cell(void *module, void *prev);
void *accx_next_cell_load(void *net, void *prev);
void *accx_next_child(void *parent, void *prev);
void *accx_next_driver(void *net, void *prev);
void *accx_next_hiconn(void *port, void *prev);
void *accx_next_input(void *path, void *prev);
void *accx_next_load(void *net, void *prev);
void *accx_next_loconn(void *port, void *prev);
void *accx_next_modpath(void *m, void *p);
void *accx_next_net(void *scope, void *prev);
void *accx_next_output(void *path, void *prev);
void *accx_next_parameter(void *m, void *p);
void *accx_next_port(void *ref, void *prev);
void *accx_next_portout(void *ref, void *prev);
void *accx_next_primitive(void *m, void *p);
void *accx_next_scope(void *scope, void *prev);
void *accx_next_specparam(void *module, void *prev);
void *accx_next_tchk(void *m, void *p);
void *accx_next_terminal(void *primitive, void *prev);
void *accx_next_topmod(void *prev);

int accx_count(acc_next_fn next, void *ref);
// By the standard the caller owns the array and gives it back through acc_free, which ends in
// accx_free.
void **accx_collect(acc_next_fn next, void *ref, int *count);
int accx_initialize(void);
int accx_close(void);
int accx_configure(int parameter, const char *value);
// A null name means that the caller passed none.
char *accx_set_scope(void *module, const char *name);
int accx_set_interactive_scope(void *scope, int callback_flag);
int accx_reset_buffer(void);
int accx_free(void *array);
int accx_release_object(void *object);
int accx_product_type(void);
char *accx_product_version(void);
char *accx_version(void);

// The consumer and data may be the trace's substitutes, not the user's own pair.
int accx_vcl_add(void *object, int32_t (*consumer)(void *), void *user_data, int32_t flag);
// Needs the same consumer and data that accx_vcl_add was given, so the entry translates them
// first.
int accx_vcl_delete(void *object, int32_t (*consumer)(void *), void *user_data, int32_t flag);
