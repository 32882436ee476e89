// find: the full names of the objects that match each pattern.
#include "kernel/commands/find_command.h"

#include <string>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/load/hier/hier.h"

// The full name the matcher of the node's kind gives; a match whose name
// cannot be formed gives the lookup's message instead.
static std::string match_full_name(Tcl_Interp *interp, hier_rec *node, const char **cursor)
{
    const char *name = nullptr;
    value_ref value;
    hier_rec *matched;
    int kind = hier_node_kind(node);
    // The matchers leave their messages in the interpreter's result, so the text present before
    // the call is kept to tell the new part from the old.
    std::string before = Tcl_GetStringResult(interp);
    if (kind == accSignal)
        matched = obj_match_process_value(cursor, nullptr, &value, nullptr, &name);
    else if (kind == accNet)
        matched = obj_match_signal_value(cursor, &value, &name);
    else
        matched = obj_match_variable_value(cursor, &value, &name, 0);
    if (matched && name)
        return name;
    std::string after = Tcl_GetStringResult(interp);
    // Only the text beyond the old length is the matcher's message, and it stands in the list
    // where the name would be. A result that did not grow gives the node's own full name.
    return after.size() > before.size() ? after.substr(before.size()) : std::string(object_full_name(node));
}

int tvr_find_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    int recursive = 0, mode_bits = 0;
    Tcl_Obj *names = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(names);
    Tcl_ResetResult(interp);
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        if (word[0] == '-') {
            int option = tcl_get_option(interp, word, "recursive", "in", "out", "inout", "internal", "ports",
                                        nullptr);
            if (option < 0) {
                Tcl_DecrRefCount(names);
                return TCL_ERROR;
            }
            // Option numbers count the keywords above from 1, so -in is 2 and picks MODE_IN. Mode
            // options add up, as in -in -out.
            static const int bits[] = {0, 0, MODE_IN, MODE_OUT, MODE_INOUT, MODE_INTERNAL, MODE_PORTS};
            if (option == 1)
                recursive = 1;
            else
                mode_bits |= bits[option];
            continue;
        }
        // An option holds only for the patterns after it: in "find a -in b", a is looked up with
        // no mode bits.
        const char *cursor = word;
        int count = obj_find_matches(&cursor, recursive, mode_bits);
        for (int k = 0; k < count; k++) {
            hier_rec *node = obj_next_match();
            if (!node)
                continue;
            std::string name = match_full_name(interp, node, &cursor);
            Tcl_ListObjAppendElement(nullptr, names, Tcl_NewStringObj(name.c_str(), -1));
        }
        obj_match_list_free();
    }
    // The list replaces whatever text the lookups left in the result.
    Tcl_SetObjResult(interp, names);
    Tcl_DecrRefCount(names);
    return TCL_OK;
}
