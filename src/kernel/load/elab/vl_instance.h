// Verilog instances: finding the unit of an instantiation over the library
// search lists, module, UDP and VHDL instances made and connected by
// compiled elaboration code, inlined modules, indexed child tables,
// hierarchical references and the argument check of task and function
// calls; a Verilog module instantiated from VHDL with its own run of the
// phases.
#pragma once
#include <cstddef>
#include <cstdint>

struct hier_rec;
struct hier_desc;
struct lib_unit;
struct vl_param_value;

// The unit an instantiation names, and the library directory it lies in.
struct inst_unit {
    const char *path;
    lib_unit *unit;
};

// Finds the unit: with a library only there, else the -Lf list, the
// current unit's list, the -L list and work; an extended name of the form
// \lib.primary(secondary)\ is split and tried again. When searched is not
// null, the directories searched (at most max) are written to it and
// their count to *count. 1 when found.
int inst_find_unit(const char *library, const char *primary, const char *secondary, inst_unit *found,
                   const char **searched, int max, int *count);
// One library: the name exactly, whatever its kind; else as an extended
// identifier, an architecture or configuration (an entity for its first
// secondary). Null when neither.
lib_unit *inst_find_unit_in(const char *path, const char *primary, const char *secondary);
// The directory a library name stands for ("work": the unit's own), or
// null.
const char *inst_library_path(const char *library);
// Splits \lib.primary(secondary)\ into its parts, each of at most size - 1
// characters (empty when absent); 0 when the text has another form or a
// part does not fit. The primary is required.
int split_instance_spec(const char *text, char *library, char *primary, char *secondary, size_t size);
// The name without the backslashes of an extended identifier, into buf.
const char *strip_extended_name(const char *name, char *buf, size_t size);

// The current unit's search list (a null-terminated array of library
// names), replaced for one instantiation when the call passes its own.
extern const char *const *vl_unit_search_list;

extern "C" {
// Slot 795.
hier_rec *vl_instantiate(int slot, hier_desc *desc, const char *primary, vl_param_value *params,
                         const char *const *search_list, const char *secondary, const char *library,
                         const char *version);
// Slot 796.
void vl_connect(int slot, hier_rec *node, const char *primary, void *word1, void *word2, vl_param_value *params,
                const char *const *search_list, const char *secondary, const char *library);
// Slots 901 and 902.
int vl_inline_open(int slot, int size, hier_rec *node, hier_desc *desc, const char *primary, const char *library,
                   const char *secondary, const char *version);
void vl_inline_close(void);
// Slot 855.
void vl_create_ord_tbl(int count);
// Slot 826: parts after first, ending with a null.
hier_rec *vl_obj_lookup(hier_rec *scope, int file_index, int line, int mask, const char *first, ...);
// Slot 846: one assignable flag per actual, last actual first.
void vl_check_ext_call(hier_rec *callee, int line, int count, ...);
}

// The placeholder every unresolved reference gets.
hier_rec *vl_dummy_var(void);
// "a.b.c" of the parts (bounded), into buf.
const char *vl_ref_path_text(const char *const *parts, int count, char *buf, size_t size);
// Argument n (from 0, declaration order) of a task or function, or null.
hier_rec *vl_task_arg_node(hier_rec *scope, long n);

// A Verilog module instantiated by VHDL code: a region named after the
// instance, the unit loaded, then phase 0, the defparam iteration, phases
// 2 and 3.
void vl_elaborate_module(void *descriptor, void *lib_entry, const char *library);

void vl_instance_count_reset(void);
// The instance record of a user-defined primitive's node (kind 210, full
// type 140 or 142), or null for any other node.
struct udp_inst_rec;
udp_inst_rec *vl_udp_node_instance(const hier_rec *node);

// Binds the routines into the elaboration driver, the parameters and the
// user-defined primitives.
void vl_instance_bind(void);
// Binds the slots above into the built-in routine table; the count bound.
int vl_instance_slots_bind(void);
