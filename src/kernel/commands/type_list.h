// The list form in which types cross from the kernel to the shell.
#pragma once
#include <tcl.h>

struct type_desc;

// Appends the elements of the type's list to ds; a null type appends nothing.
void td_to_tcl_list(Tcl_DString *ds, const type_desc *type);

// GetType type-id: the list form of the type named by a T id; a bad id
// gives an empty result. Always succeeds.
int GetType_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
