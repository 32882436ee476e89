#include "kernel/commands/type_list.h"

#include "shared/base/type_desc.h"
#include "shared/text/object_id.h"
#include "shared/text/tcl_helpers.h"

static void append_bounds(Tcl_DString *ds, const type_desc *type)
{
    dstring_append_long(ds, (long)td_left(type));
    dstring_append_long(ds, (long)td_right(type));
}

void td_to_tcl_list(Tcl_DString *ds, const type_desc *type)
{
    if (!type)
        return;
    int kind = type->kind;
    if (kind == TD_FILE)
        return;
    dstring_append_long(ds, kind == TD_FLOAT ? (long)TD_REAL : (long)kind);
    dstring_append_long(ds, (long)type->size);
    switch (kind) {
    case TD_ARRAY:
        append_bounds(ds, type);
        Tcl_DStringStartSublist(ds);
        td_to_tcl_list(ds, td_element(type));
        Tcl_DStringEndSublist(ds);
        break;
    case TD_RECORD: {
        int count = td_member_count(type);
        dstring_append_long(ds, (long)count);
        const td_member *members = td_members(type);
        for (int i = 0; members && i < count; i++) {
            Tcl_DStringStartSublist(ds);
            Tcl_DStringAppendElement(ds, members[i].name ? members[i].name : "");
            Tcl_DStringStartSublist(ds);
            td_to_tcl_list(ds, members[i].type);
            Tcl_DStringEndSublist(ds);
            Tcl_DStringEndSublist(ds);
        }
        break;
    }
    case TD_ENUM: {
        Tcl_DStringStartSublist(ds);
        const char *const *lits = td_literals(type);
        int count = td_high(type) + 1;
        for (int i = 0; lits && i < count; i++)
            Tcl_DStringAppendElement(ds, lits[i] ? lits[i] : "");
        Tcl_DStringEndSublist(ds);
        break;
    }
    case TD_PHYS: {
        append_bounds(ds, type);
        const td_unit *units = (const td_unit *)type->element;
        for (int i = 0; units && units[i].name; i++) {
            Tcl_DStringAppendElement(ds, units[i].name);
            char text[32];
            snprintf(text, sizeof text, "%lld", (long long)units[i].value);
            Tcl_DStringAppendElement(ds, text);
        }
        break;
    }
    case TD_FLOAT:
    case TD_REAL:
        dstring_append_double(ds, type->left.d);
        dstring_append_double(ds, type->right.d);
        break;
    case TD_ACCESS:
        break;
    case TD_TIME: {
        tvrTime64T left, right;
        left.lo = (uint32_t)type->left.w.lo;
        left.hi = type->left.w.hi;
        right.lo = (uint32_t)type->right.w.lo;
        right.hi = type->right.w.hi;
        dstring_append_int64(ds, left);
        dstring_append_int64(ds, right);
        break;
    }
    default:
        // Scalars, integers and the Verilog kinds.
        append_bounds(ds, type);
        break;
    }
}

int GetType_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    const type_desc *type = argc > 1 ? (const type_desc *)IdToPtr(argv[1], 'T') : nullptr;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    td_to_tcl_list(&ds, type);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}
