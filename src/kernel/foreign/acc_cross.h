// The access routines' two halves call each other through this record: the
// names, messages, string buffer and configuration on one side, the handle
// builders and connections on the other. Every entry starts as a default
// that fails visibly naming its routine; each side binds its own entries
// at start-up (acc_names_bind, acc_handles_bind), so once both are linked
// every entry is the real routine.
//
// The configuration is plain shared data: acc_configure writes it, every
// routine reads it, acc_config_defaults puts the defaults back.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/foreign/acc_object.h"

struct type_desc;
struct systf_instance_rec;
struct trigger_rec;
struct vcl_kind_row;
struct vcl_find_result;
struct vcl_rec;

// accToHiZDelay values.
enum { ACC_HIZ_AVERAGE = 0, ACC_HIZ_MIN = 1, ACC_HIZ_MAX = 2, ACC_HIZ_FROM_USER = 3 };
// accMapToMipd values.
enum { ACC_MIPD_MAX = 0, ACC_MIPD_MIN = 1, ACC_MIPD_LATEST = 2 };

struct acc_config_rec {
    int32_t path_delay_count;       // accPathDelayCount: 1, 2, 3, 6 or 12
    char    path_delimiter[64];     // accPathDelimStr, "$"
    int32_t display_errors;         // accDisplayErrors
    int32_t default_attr0;          // accDefaultAttr0
    int32_t to_hiz_delay;           // accToHiZDelay, ACC_HIZ_*
    int32_t enable_modpath_args;    // accEnableArgs "acc_handle_modpath"
    int32_t enable_tchk_args;       // accEnableArgs "acc_handle_tchk"
    int32_t enable_set_scope_args;  // accEnableArgs "acc_set_scope"
    int32_t display_warnings;       // accDisplayWarnings
    int32_t map_to_mipd;            // accMapToMipd, ACC_MIPD_*
    int32_t min_typ_max_delays;     // accMinTypMaxDelays
    void   *scope;                  // set by acc_set_scope, null when none
};
extern acc_config_rec acc_config;

// The acc error flag (also reached by user code as acc_error_flag).
extern "C" int acc_error_flag;

struct acc_cross_hooks {
    // ---- names, messages, buffer, configuration ----
    // "PLI function '<routine>': " (or "PLI ACC: ") and the text through
    // tf_error when errors display; always sets the flag.
    void (*acc_error)(const char *routine, const char *format, ...);
    // The same prefixes through tf_warning when warnings display.
    void (*acc_message)(const char *routine, const char *format, ...);
    char *(*acc_string_buffer_add)(const char *text);
    char *(*acc_string_buffer_append)(const char *text);
    void (*acc_string_buffer_clear)(void);
    // Memory of the current system task instance's "acc pool".
    void *(*acc_pool_alloc)(size_t size);
    // Destroys the pool of an instance (null: the current one).
    void (*acc_pool_destroy)(systf_instance_rec *inst);
    // Defaults of the configuration; clears the flag, the scope, the buffer.
    void (*acc_config_defaults)(void);
    // The object's name into buf (size bytes, cut, never overrun), or into
    // the string buffer when buf is null; verilog_form writes an escaped
    // name with a trailing blank for its closing backslash.
    const char *(*acc_object_name)(const void *object, char *buf, size_t size, int verilog_form);
    // The full path in the string buffer.
    const char *(*acc_object_path)(const void *object);
    // Appends "." and each scope name from the top down to buf (size bytes).
    void (*acc_scope_path)(const void *scope, char *buf, size_t size);
    // The edge code of a path input or timing-check terminal, 0 when none.
    int32_t (*acc_fetch_edge_of)(const void *object);
    int (*vl_name_needs_escape)(const char *name);
    // Escaped form into out (size bytes); 1 when escaped.
    int (*vl_escaped_name)(const char *name, char *out, size_t size);
    int (*acc_name_matches)(const char *name, const void *object);
    // Splits a dotted name into at most max components stored in buf;
    // returns the rest of the text (a select or the end).
    const char *(*acc_split_path)(const char *text, int *count, const char **components, int max,
                                  char *buf, size_t size);
    void *(*acc_lookup_path)(void *scope, int count, const char **components);
    hier_rec *(*acc_first_top_module)(void);
    // Terminal kind (46, 47, 48) of a primitive's terminal index.
    int32_t (*acc_terminal_kind)(const void *primitive, int index);
    // The element the module's inside reads for a port-connected element.
    void *(*acc_inside_net)(void *element);

    // ---- handles, connections, builders ----
    void *(*acc_resolve_net)(void *element);
    void *(*acc_handle_net)(void *element);
    void *(*acc_make_bit_handle)(void *element, const type_desc *range);
    void *(*acc_bit_parent_net)(const void *object);
    void *(*acc_bit_parent_port)(const void *object);
    void *(*acc_terminal_net)(const void *object);
    void *(*acc_make_terminal)(void *primitive, int index);
    void *(*acc_make_path_terminal)(void *path, int index, int output);
    void *(*acc_make_tchk_terminal)(void *tchk, int second);
    void *(*acc_make_net_bit)(void *element);
    void *(*acc_make_port_bit)(void *port_element);
    void *(*acc_make_reg_bit)(void *reg, int index);
    void *(*acc_make_memory_word)(void *memory, int index);
    void *(*acc_make_intermod_path)(void *port);
    // The handle of system task argument index of inst; select_flag makes
    // memory words.
    void *(*acc_tfarg_handle)(int index, systf_instance_rec *inst, int select_flag);
    // The index a selecting handle names: memory word, port bit, net bit,
    // register bit (into *left), part select (both bounds); 0 when the
    // handle selects nothing, 1 for one index, 2 for a range.
    int (*acc_select_index)(const void *object, int *left, int *right);
    // The primitive of a terminal, the path of a path terminal, the check
    // of a timing-check terminal, the port of an inter-module path.
    void *(*acc_handle_owner)(const void *object);
    int (*acc_is_scope)(const void *object);

    // ---- value-change links, for the VPI's value-change callbacks ----
    const vcl_kind_row *(*acc_vcl_find)(void *object, int32_t flag, vcl_find_result *out);
    int (*vcl_piece)(const vcl_find_result *found, uint32_t i, trigger_rec ***chain, void **watched);
    void (*vcl_register)(trigger_rec **chain, const vcl_find_result *found, void *watched,
                         int32_t (*consumer)(void *), void *user_data, vcl_rec **record);
    int (*acc_vcl_remove)(trigger_rec **chain, const vcl_find_result *found,
                          int32_t (*consumer)(void *), void *user_data);
};
extern acc_cross_hooks acc_cross;

// Puts every entry back to its default.
void acc_cross_reset(void);
// Each side binds its own entries; fli_bind calls both.
void acc_names_bind(void);    // names, messages, buffer, configuration
void acc_handles_bind(void);  // handles, connections, builders
