// The kernel's examine, describe and change: the values and types of
// named objects, and the change of a variable. A name selects its process
// as the active one for the time of the command only.
#pragma once
#include <tcl.h>

#include "kernel/commands/object_lookup.h"

struct process_rec;

// tvr_examine [options] name...: the list of the values of the names, by
// the radix options that precede each; -name gives {name value} pairs.
int tvr_examine_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// tvr_describe name: the type description of the object.
int tvr_describe_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// tvr_change name value: a variable takes the value.
int tvr_change_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Writes the value text into the variable {type, address}; object is its
// node (null for a process variable). TCL_OK, or TCL_ERROR with the
// message in the interpreter's result.
int change_variable(Tcl_Interp *interp, hier_rec *object, value_ref target, const char *text);

// What change asks of the Verilog run time: a register, integer or time
// variable takes a new value through the register assignment, so that its
// fan-out sees it; 1, or 0 with the message in the result. Default (until
// the Verilog run time exists): 0 with a message naming the routine.
struct change_hooks_t {
    int (*vl_reg_assign)(Tcl_Interp *interp, hier_rec *object, value_ref target, const void *value);
};
extern change_hooks_t change_hooks;
void change_hooks_reset(void);

// The active process (the argument of process_change_hooks) before a
// command, and putting it back.
process_rec *active_process_save(void);
void active_process_restore(process_rec *previous);

// 1 when a parsed scalar lies in its subtype and fits the type's bytes;
// else 0 with "Value %s is out of range %s." or "Value %s does not fit in
// %d bytes." as the result. Other kinds pass.
int check_scalar_range(Tcl_Interp *interp, const type_desc *type, const char *text, const void *block);
