// The design browsing commands through which the shell's structure,
// signal, variable and source windows walk the elaborated design, with the
// name helpers every kernel message uses and the browse entry of a node.
#pragma once
#include <cstdint>
#include <tcl.h>

#include "kernel/commands/object_lookup.h"

struct hier_rec;
struct process_rec;
struct type_desc;

// Names.
// Appends the node's full path (extended identifiers escaped);
// dstring_set_name empties the string first.
void dstring_append_name(const hier_rec *node, Tcl_DString *ds);
void dstring_set_name(const hier_rec *node, Tcl_DString *ds);
// Copies text into buffer (size bytes): a text longer than size - 1
// characters becomes its first size - 4 characters and "..."; a buffer
// too small for that holds what fits. Returns buffer.
char *name_copy_bounded(char *buffer, int size, const char *text);
// The node's full path into buffer, bounded as name_copy_bounded.
const char *object_full_name(const hier_rec *node, char *buffer, int size);
// The process's full name into buffer, bounded the same way.
const char *process_full_name(const process_rec *process, char *buffer, int size);

// The kind mask bit of a node kind (0 for a kind without one).
uint32_t kind_mask_bit(int32_t kind);
// The kind table: every kind that has a bit, once.
struct kind_mask_row {
    int32_t kind;
    uint32_t bit;
};
extern const kind_mask_row kind_mask_rows[];
extern const int kind_mask_row_count;

// A child that browsing lists: not a Verilog scope named with "<".
int browse_child_listed(const hier_rec *child);

// The object's value references: the first (a VHDL signal's structure, a
// Verilog value's own) and the second (the value shown), the number of
// scalar elements, and the archive number as result (4294967295 when not
// logged). Kinds without values print an internal error and give nothing.
uint32_t getObjInfo(const hier_rec *node, value_ref *first, value_ref *second, uint32_t *count);

// Appends the node's browse entry as one sublist.
void object_entry(const hier_rec *node, Tcl_DString *ds);

// The text of a value as the browsing and dataflow queries show it: a
// Verilog net's value is read from its bit table.
const char *browse_value_text(const void *value, const type_desc *type, int radix, int width);

// The scalar net type the subelements of a vector net have.
const type_desc *vl_scalar_net_td(void);

int tvr_show_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetCurrentContext_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int ContextDu_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetArchiveNumbers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetObjArchiveNumbers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetVariableArchiveNumbers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetObjTop_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetObjHigher_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetObjectsLower_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetObjValue_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetGroupValues_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetSubelements_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetContextCurrent_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetContextPrefix_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetContextFromPath_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetPathFromContext_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetSortOrder_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetVariablesInProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int FindSigDecl_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
