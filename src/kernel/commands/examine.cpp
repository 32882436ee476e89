// The least form of examine: a name is a path of regions ending in a
// signal or a Verilog value object, from the root when it begins with the
// path separator, else from the current environment.
#include "kernel/commands/examine.h"

#include <cstring>
#include <string>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/type_desc.h"

int lookup_quiet = 0;

// The radix codes of the radix options, in the order of the option names
// below; a radix of 0 is the DefaultRadix setting.
static constexpr int examine_radixes[] = {2, 8, 10, 10, 110, 16, 100};

// The node a name leads to, or null.
static hier_rec *examine_lookup(const char *name)
{
    char separator = path_separator_text[0];
    hier_rec *scope = current_environment ? current_environment : hier_first_child(root_region);
    const char *p = name;
    if (*p == separator) {
        scope = root_region;
        while (*p == separator)
            p++;
    }
    hier_rec *node = scope;
    while (*p && node) {
        const char *end = strchr(p, separator);
        std::string part = end ? std::string(p, end) : std::string(p);
        node = hier_find(part.c_str(), node, 0);
        if (!end)
            break;
        p = end + 1;
    }
    return node && node != scope ? node : nullptr;
}

// A Verilog net kept bit by bit: its value word is the bit array, two words
// per bit from the right-hand bit, the first the bit's record, whose first
// byte is the bit's value and strength. The bytes in bit order are the
// value the text of a net reads.
static const char *net_bits_text(hier_rec *node, type_desc *type, int radix)
{
    struct bit_slot {
        const uint8_t *net;
        const void *object;
    };
    const bit_slot *slots = static_cast<const bit_slot *>(QvValOf(node));
    int32_t width = td_width(type) > 0 ? td_width(type) : 1;
    std::string bytes((size_t)width, '\x02');
    for (int32_t i = 0; i < width; i++)
        if (slots[i].net)
            bytes[(size_t)i] = (char)slots[i].net[0];
    return format_value_text(bytes.data(), type, radix, 0);
}

// The value text of a node: a VHDL signal's effective value, a Verilog
// object's value; "??" when the node has no value.
static const char *node_value_text(hier_rec *node, int radix)
{
    if (hier_node_kind(node) == 25 && QvValOf(node) && QvTdOf(node) && QvTdOf(node)->kind == TD_NET)
        return net_bits_text(node, QvTdOf(node), radix);
    if (signal_rec *s = static_cast<signal_rec *>(hier_signal_of(node)))
        return s->value && s->type ? format_value_text(s->value, s->type, radix, 0) : "??";
    if (void *value = QvValOf(node))
        if (type_desc *type = QvTdOf(node))
            return format_value_text(value, type, radix, 0);
    return "??";
}

int tvr_examine_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (!root_region) {
        Tcl_SetResult(interp, const_cast<char *>("No design loaded!"), TCL_STATIC);
        return TCL_ERROR;
    }
    int radix = 0;
    int with_names = 0;
    int failed = 0;
    Tcl_Obj *values = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(values);
    Tcl_ResetResult(interp);
    Tcl_DString errors;
    Tcl_DStringInit(&errors);
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        int option = tcl_get_option(interp, word, "binary", "octal", "decimal", "signed", "unsigned",
                                    "hexadecimal", "ascii", "name", "value", "quiet", "kernel", nullptr);
        if (option < 0) {
            Tcl_DStringFree(&errors);
            Tcl_DecrRefCount(values);
            lookup_quiet = 0;
            return TCL_ERROR;
        }
        if (option > 0) {
            if (option <= 7)
                radix = examine_radixes[option - 1];
            else if (option == 8)
                with_names = 1;
            else if (option == 9)
                with_names = 0;
            else if (option == 10)
                lookup_quiet = 1;
            continue;
        }
        hier_rec *node = examine_lookup(word);
        if (!node || !hier_is_value_node(node)) {
            if (Tcl_DStringLength(&errors))
                Tcl_DStringAppend(&errors, "\n", 1);
            Tcl_DStringAppend(&errors, "Item '", -1);
            Tcl_DStringAppend(&errors, word, -1);
            Tcl_DStringAppend(&errors, "' not found", -1);
            failed = 1;
            continue;
        }
        Tcl_Obj *value = Tcl_NewStringObj(node_value_text(node, radix), -1);
        if (with_names) {
            Tcl_Obj *pair[2] = {Tcl_NewStringObj(hier_full_path(node, nullptr, 0), -1), value};
            Tcl_ListObjAppendElement(nullptr, values, Tcl_NewListObj(2, pair));
        } else {
            Tcl_ListObjAppendElement(nullptr, values, value);
        }
    }
    lookup_quiet = 0;
    if (failed) {
        Tcl_DStringResult(interp, &errors);
        Tcl_DecrRefCount(values);
        return TCL_ERROR;
    }
    Tcl_DStringFree(&errors);
    Tcl_SetObjResult(interp, values);
    Tcl_DecrRefCount(values);
    return TCL_OK;
}
