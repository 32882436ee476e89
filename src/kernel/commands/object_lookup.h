// The object matcher: a path text (region path, name pattern, selections)
// to the design objects it names, kept in the kernel's one match list with
// a cursor over it, and each object narrowed to a part of its value by an
// index, a slice or a record field.
#pragma once
#include <cstdint>

struct hier_rec;
struct process_rec;
struct signal_rec;
struct type_desc;

// One match: a hierarchy node, or (object null) a variable of the match
// process.
struct match_node {
    hier_rec *object;
    int child_position;      // place among all children of its region (pattern searches)
    type_desc *item_type;    // process items
    void *item_value;
    char *item_name;
    match_node *next;
};

struct match_list_t {
    match_node *head;
    int count;
    match_node *cursor;      // the node last returned or walked to
    process_rec *match_process;
};
extern match_list_t match_list;
// Silences the lookup's not-found, slice direction, index range and field
// messages (examine -quiet).
extern int lookup_quiet;

// A value, or the signal structure of a VHDL signal: a type and an address
// (null: the type only).
struct value_ref {
    type_desc *type;
    void *address;
};

// Port-mode filter bits.
enum { MODE_IN = 1, MODE_OUT = 2, MODE_INOUT = 4, MODE_INTERNAL = 8, MODE_PORTS = 7 };
int port_mode_selected(const hier_rec *node, int mode_bits);

// The longest name a matcher gives (path and selection text).
constexpr int MATCH_NAME_SIZE = 4800;

// The region a path text names, from the root when it begins with the
// path separator, else from the current environment; *cursor is left at
// the object part (or the end). With process_out, a process named in the
// path is given back there (and the whole path may name it). region_only:
// null when an object part is left. keep_root: the root itself may be the
// result (else its first top-level region stands for it).
hier_rec *parse_region_path(const char **cursor, process_rec **process_out, int region_only, int keep_root);

// Searches the objects of the path's region (recursive: and of every
// region below it) whose names match the pattern and pass the port-mode
// filter; the count. *cursor is left at the selection text.
int obj_find_matches(const char **cursor, int recursive, int mode_bits);
// Searches the variables of the process the path names; the count.
int obj_find_process_items(const char **cursor, int recursive, int mode_bits);
// Frees the node at the cursor and moves to the next one: its object, or
// null for a process item or at the end.
hier_rec *obj_next_match(void);
const char *obj_match_item_name(void);
value_ref obj_match_item_value(void);
process_rec *obj_match_process(void);
// Forgets the list.
void obj_match_list_free(void);

// The signal a signal node names: the actual of a collapsed port whose
// node holds a port alias, else the node's own signal.
signal_rec *obj_node_signal(const hier_rec *node);

// Matchers of the node at the cursor, each applying the selection text at
// *cursor; the object, or null when the node is not of its kind or the
// selection fails. name_out: the full path and the selection as typed.
hier_rec *obj_match_process_value(const char **cursor, value_ref *structure_out, value_ref *value_out,
                                  signal_rec **signal_out, const char **name_out);
hier_rec *obj_match_signal_value(const char **cursor, value_ref *value_out, const char **name_out);
hier_rec *obj_match_variable_value(const char **cursor, value_ref *value_out, const char **name_out,
                                   int arrays_excluded);
hier_rec *obj_match_array_variable(const char **cursor, value_ref *value_out, const char **name_out,
                                   int arrays_excluded);

// Selections while the text continues with '(' or '.': 1, or 0 with the
// message reported and *cursor where the failing part began.
int obj_apply_selections(const char **cursor, value_ref *value);
int obj_select_index(value_ref *value, int32_t index);
int obj_apply_slice(value_ref *value, int32_t left, int32_t right, int direction);
int obj_select_member(value_ref *value, const char *field);
// A bit or part select of a Verilog vector net.
int obj_select_signal_slice(const char **cursor, value_ref *value);

// A variable of the current process (else of the first queued one) named
// by the text, with its selections: 1 with the value and name, or 0.
int obj_parse_value_path(const char **cursor, value_ref *value_out, const char **name_out);

// The radix code of an option word (with the following word for -radix,
// *used set to 1 when it was taken), or -1.
int parse_radix_option(const char *option, const char *value, int *used);

// "(%ld)" with the index of an element signal in its parent array signal,
// else empty; into buffer (at least 24 characters).
const char *signal_index_suffix(const signal_rec *signal, char *buffer);

// Full names: a node's path, a process's scope path, separator and name.
const char *object_full_name(const hier_rec *node);
const char *process_full_name(const process_rec *process);
// The process of that name (letter case ignored) in the region, or null.
process_rec *region_process_named(hier_rec *scope, const char *name);
// The scope a process belongs to.
hier_rec *process_region(const process_rec *process);

// The lookup's messages: appended on a new line to the result of the
// running command.
void lookup_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
