#include "kernel/foreign/acc_cross.h"

#include "kernel/core/fail_guard.h"
#include "kernel/foreign/acc_vcl.h"

// The values go by position, so a new field in acc_config_rec needs its value at the same place
// here. At the start there are six path delays, "$" as the delimiter, errors displayed but
// warnings not, the turn-off delay taken from the caller, the largest value kept for port delays,
// single delays instead of triples, and no scope.
acc_config_rec acc_config = {6, "$", 1, 0, ACC_HIZ_FROM_USER, 0, 0, 0, 0, ACC_MIPD_MAX, 0, nullptr};

// NOT-BUILT: every entry until its side binds it; each reports its routine.
namespace {
// The format and its arguments are dropped, and acc_error_flag is not touched here; only the
// routine's name is reported.
void nb_acc_error(const char *, const char *, ...) { routine_not_built("acc_error"); }
void nb_acc_message(const char *, const char *, ...) { routine_not_built("acc_message"); }
char *nb_string_buffer_add(const char *) { routine_not_built("acc_string_buffer_add"); return nullptr; }
char *nb_string_buffer_append(const char *) { routine_not_built("acc_string_buffer_append"); return nullptr; }
void nb_string_buffer_clear() { routine_not_built("acc_string_buffer_clear"); }
// Returns null like an allocation that failed, so a caller that goes on after the report must not
// write through the result.
void *nb_pool_alloc(size_t) { routine_not_built("acc_pool_alloc"); return nullptr; }
void nb_pool_destroy(systf_instance_rec *) { routine_not_built("acc_pool_destroy"); }
void nb_config_defaults() { routine_not_built("acc_config_defaults"); }
const char *nb_object_name(const void *, char *, size_t, int) { routine_not_built("acc_object_name"); return nullptr; }
const char *nb_object_path(const void *) { routine_not_built("acc_object_path"); return nullptr; }
void nb_scope_path(const void *, char *, size_t) { routine_not_built("acc_scope_path"); }
// Zero is also the answer for an object without an edge, so the report is the only sign that
// nothing was looked up.
int32_t nb_fetch_edge_of(const void *) { routine_not_built("acc_fetch_edge"); return 0; }
int nb_name_needs_escape(const char *) { routine_not_built("vl_name_needs_escape"); return 0; }
int nb_escaped_name(const char *, char *, size_t) { routine_not_built("vl_escaped_name"); return 0; }
int nb_name_matches(const char *, const void *) { routine_not_built("acc_name_matches"); return 0; }
// The component count and the buffer stay as the caller left them, so they mean nothing after the
// null return.
const char *nb_split_path(const char *, int *, const char **, int, char *, size_t)
{
    routine_not_built("acc_split_path");
    return nullptr;
}
void *nb_lookup_path(void *, int, const char **) { routine_not_built("acc_lookup_path"); return nullptr; }
hier_rec *nb_first_top_module() { routine_not_built("acc_first_top_module"); return nullptr; }
int32_t nb_terminal_kind(const void *, int) { routine_not_built("acc_terminal_kind"); return 0; }
void *nb_inside_net(void *) { routine_not_built("acc_inside_net"); return nullptr; }

void *nb_resolve_net(void *) { routine_not_built("acc_resolve_net"); return nullptr; }
void *nb_handle_net(void *) { routine_not_built("acc_handle_net"); return nullptr; }
void *nb_make_bit_handle(void *, const type_desc *) { routine_not_built("acc_make_bit_handle"); return nullptr; }
void *nb_bit_parent_net(const void *) { routine_not_built("acc_bit_parent_net"); return nullptr; }
void *nb_bit_parent_port(const void *) { routine_not_built("acc_bit_parent_port"); return nullptr; }
void *nb_terminal_net(const void *) { routine_not_built("acc_terminal_net"); return nullptr; }
void *nb_make_terminal(void *, int) { routine_not_built("acc_make_terminal"); return nullptr; }
void *nb_make_path_terminal(void *, int, int) { routine_not_built("acc_make_path_terminal"); return nullptr; }
void *nb_make_tchk_terminal(void *, int) { routine_not_built("acc_make_tchk_terminal"); return nullptr; }
void *nb_make_net_bit(void *) { routine_not_built("acc_make_net_bit"); return nullptr; }
void *nb_make_port_bit(void *) { routine_not_built("acc_make_port_bit"); return nullptr; }
void *nb_make_reg_bit(void *, int) { routine_not_built("acc_make_reg_bit"); return nullptr; }
void *nb_make_memory_word(void *, int) { routine_not_built("acc_make_memory_word"); return nullptr; }
void *nb_make_intermod_path(void *) { routine_not_built("acc_make_intermod_path"); return nullptr; }
void *nb_tfarg_handle(int, systf_instance_rec *, int) { routine_not_built("acc_tfarg_handle"); return nullptr; }
// Zero stands for a handle that selects nothing, and neither bound is written.
int nb_select_index(const void *, int *, int *) { routine_not_built("acc_select_index"); return 0; }
void *nb_handle_owner(const void *) { routine_not_built("acc_handle_owner"); return nullptr; }
int nb_is_scope(const void *) { routine_not_built("acc_is_scope"); return 0; }
// The result record is left unwritten; the null return tells the caller not to use it.
const vcl_kind_row *nb_vcl_find(void *, int32_t, vcl_find_result *) { routine_not_built("acc_vcl_find"); return nullptr; }
int nb_vcl_piece(const vcl_find_result *, uint32_t, trigger_rec ***, void **) { routine_not_built("vcl_piece"); return 0; }
void nb_vcl_register(trigger_rec **, const vcl_find_result *, void *, int32_t (*)(void *), void *, vcl_rec **)
{
    routine_not_built("vcl_register");
}
// Zero is returned and the chain stays as it was.
int nb_vcl_remove(trigger_rec **, const vcl_find_result *, int32_t (*)(void *), void *)
{
    routine_not_built("acc_vcl_remove");
    return 0;
}

// The order must match the fields of acc_cross_hooks exactly. The compiler notices a swap only
// where the signatures differ: nb_resolve_net and nb_handle_net, for instance, could change places
// without an error.
constexpr acc_cross_hooks defaults = {
    nb_acc_error, nb_acc_message, nb_string_buffer_add, nb_string_buffer_append, nb_string_buffer_clear,
    nb_pool_alloc, nb_pool_destroy, nb_config_defaults, nb_object_name, nb_object_path, nb_scope_path,
    nb_fetch_edge_of, nb_name_needs_escape, nb_escaped_name, nb_name_matches, nb_split_path, nb_lookup_path,
    nb_first_top_module, nb_terminal_kind, nb_inside_net,
    nb_resolve_net, nb_handle_net, nb_make_bit_handle, nb_bit_parent_net, nb_bit_parent_port, nb_terminal_net,
    nb_make_terminal, nb_make_path_terminal, nb_make_tchk_terminal, nb_make_net_bit, nb_make_port_bit,
    nb_make_reg_bit, nb_make_memory_word, nb_make_intermod_path, nb_tfarg_handle, nb_select_index,
    nb_handle_owner, nb_is_scope,
    nb_vcl_find, nb_vcl_piece, nb_vcl_register, nb_vcl_remove,
};
}

// The initial value is a compile-time constant, so the table is filled before any start-up code
// runs, and a binding made during start-up is not overwritten later.
acc_cross_hooks acc_cross = defaults;

// This undoes the bindings of both sides, so acc_names_bind and acc_handles_bind must run again
// before the real routines can be reached.
void acc_cross_reset(void) { acc_cross = defaults; }
