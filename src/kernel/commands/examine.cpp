// Examine, describe and change over the object matcher: a name is a
// region path, an optional process and a value path of the active
// process, or a pattern of objects with selections.
#include "kernel/commands/examine.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/value_parse.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/composite.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/command_scanner.h"
#include "shared/text/number_text64.h"
#include "shared/text/radix.h"
#include "shared/text/tcl_helpers.h"
#include "kernel/verilog/vl_var.h"

// A register, integer or time changed by the command: the Verilog
// register assignment, which tells the variable's fan-out (and leaves a
// forced variable as it is).
static int vl_reg_assign(Tcl_Interp *, hier_rec *object, value_ref target, const void *value)
{
    vl_var_object *v = reinterpret_cast<vl_var_object *>(object);
    vl_reg_asgn(static_cast<vreg *>(target.address), target.type, static_cast<const vreg *>(value), target.type,
                v->aux);
    return 1;
}

static const change_hooks_t change_defaults = {vl_reg_assign};
change_hooks_t change_hooks = change_defaults;
void change_hooks_reset(void) { change_hooks = change_defaults; }

process_rec *active_process_save(void)
{
    return static_cast<process_rec *>(process_change_hooks.argument);
}

void active_process_restore(process_rec *previous)
{
    if (process_change_hooks.argument != previous)
        cb_list_call_arg(&process_change_hooks, previous);
}

// One value a name leads to.
struct found_value {
    hier_rec *object;    // null for a process variable
    value_ref value;
    std::string name;
};

// A leading region path and process; the process becomes active. 1 when
// the rest is a value path of the active process (or, without a process,
// of the current one), with its value in out.
static int name_value_path(const char *name, found_value *out)
{
    const char *p = name;
    while (*p == ' ' || *p == '\t')
        p++;
    const char *start = p;
    process_rec *process = nullptr;
    parse_region_path(&p, &process, 0, 0);
    if (process)
        cb_list_call_arg(&process_change_hooks, process);
    if (p != start && !process)
        return 0;
    if (process && !*p)
        return 0;
    const char *q = p;
    value_ref value = {nullptr, nullptr};
    const char *leaf = nullptr;
    if (!obj_parse_value_path(&q, &value, &leaf))
        return 0;
    while (*q == ' ' || *q == '\t')
        q++;
    if (*q)
        return 0;
    process_rec *owner = process ? process : current_process_word();
    if (!owner)
        owner = active_process_head();
    out->object = nullptr;
    out->value = value;
    out->name = std::string(process_full_name(owner)) + path_separator_text + leaf;
    return 1;
}

// The value of the node at the cursor by its matcher; 0 when the matcher
// refuses it.
static int match_value(hier_rec *node, const char **cursor, found_value *out)
{
    const char *name = nullptr;
    value_ref value = {nullptr, nullptr};
    int kind = hier_node_kind(node);
    hier_rec *matched;
    if (kind == accSignal)
        matched = obj_match_process_value(cursor, nullptr, &value, nullptr, &name);
    else if (kind == accNet)
        matched = obj_match_signal_value(cursor, &value, &name);
    else
        matched = obj_match_variable_value(cursor, &value, &name, 0);
    if (!matched)
        return 0;
    out->object = matched;
    out->value = value;
    out->name = name ? name : "";
    return 1;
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

static const char *value_text_of(const value_ref &v, int radix)
{
    if (!v.type || !v.address)
        return "??";
    return format_value_text(v.address, v.type, radix, 0);
}

static void append_value(Tcl_Obj *values, const found_value &f, int radix, int with_names)
{
    // A whole Verilog net kept bit by bit reads its value from its bits.
    const char *text = f.object && hier_node_kind(f.object) == accNet && f.value.type &&
                               f.value.type->kind == TD_NET && f.value.address == QvValOf(f.object)
                           ? net_bits_text(f.object, f.value.type, radix)
                           : value_text_of(f.value, radix);
    Tcl_Obj *value = Tcl_NewStringObj(text, -1);
    if (with_names) {
        Tcl_Obj *pair[2] = {Tcl_NewStringObj(f.name.c_str(), -1), value};
        Tcl_ListObjAppendElement(nullptr, values, Tcl_NewListObj(2, pair));
    } else {
        Tcl_ListObjAppendElement(nullptr, values, value);
    }
}

// The radix codes of the radix options, in the order of the option names
// below; a radix of 0 is the DefaultRadix setting.
static constexpr int examine_radixes[] = {2, 8, 10, 10, 110, 16, 100};

int tvr_examine_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (!root_region) {
        Tcl_SetResult(interp, const_cast<char *>("No design loaded!"), TCL_STATIC);
        return TCL_ERROR;
    }
    int radix = 0;
    int with_names = 0;
    int failed = 0;
    process_rec *previous = active_process_save();
    Tcl_Obj *values = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(values);
    Tcl_ResetResult(interp);
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        int option = tcl_get_option(interp, word, "binary", "octal", "decimal", "signed", "unsigned",
                                    "hexadecimal", "ascii", "name", "value", "quiet", "kernel", nullptr);
        if (option < 0) {
            Tcl_DecrRefCount(values);
            lookup_quiet = 0;
            active_process_restore(previous);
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
        found_value f;
        if (name_value_path(word, &f)) {
            append_value(values, f, radix, with_names);
            continue;
        }
        const char *cursor = word;
        int count = obj_find_matches(&cursor, 0, 0);
        int shown = 0;
        for (int k = 0; k < count; k++) {
            hier_rec *node = obj_next_match();
            if (node && match_value(node, &cursor, &f)) {
                append_value(values, f, radix, with_names);
                shown++;
            }
        }
        obj_match_list_free();
        if (!shown) {
            result_append_line(interp, "Item '", word, "' not found", (char *)nullptr);
            failed = 1;
        }
    }
    lookup_quiet = 0;
    active_process_restore(previous);
    if (failed) {
        Tcl_DecrRefCount(values);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, values);
    Tcl_DecrRefCount(values);
    return TCL_OK;
}

// The first value the name leads to: a value path, else the first match
// its matcher takes; nothing found: 0.
static int first_named_value(const char *name, found_value *out, hier_rec **first_object)
{
    *first_object = nullptr;
    if (name_value_path(name, out))
        return 1;
    const char *cursor = name;
    int count = obj_find_matches(&cursor, 0, 0);
    int found = 0;
    for (int k = 0; k < count && !found; k++) {
        hier_rec *node = obj_next_match();
        if (!node)
            continue;
        if (!*first_object)
            *first_object = node;
        found = match_value(node, &cursor, out);
    }
    obj_match_list_free();
    return found;
}

int tvr_describe_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Too many arguments.  Usage: %s <variable_name>", argv[0]));
        return TCL_ERROR;
    }
    if (!root_region) {
        Tcl_SetResult(interp, const_cast<char *>("No design loaded!"), TCL_STATIC);
        return TCL_ERROR;
    }
    process_rec *previous = active_process_save();
    Tcl_ResetResult(interp);
    found_value f;
    hier_rec *first = nullptr;
    lookup_quiet = 1;
    int found = first_named_value(argv[1], &f, &first);
    lookup_quiet = 0;
    active_process_restore(previous);
    if (!found) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Object %s not found", argv[1]));
        return TCL_ERROR;
    }
    Tcl_DString text;
    Tcl_DStringInit(&text);
    describe_type(f.value.type, &text);
    Tcl_DStringResult(interp, &text);
    return TCL_OK;
}

// ------------------------------------------------------------ change

// The integer a token stands for, exactly, in 64 bits: the based form or
// digits of the default radix's base (10 when it has none).
static int token_integer(const char *token, int64_t *value)
{
    int base = radix_base(default_radix);
    if (!base)
        base = 10;
    const char *end = scan_based_integer64(token, value, base);
    return end && end != token && !*end;
}

// The value held in the block by the type's size.
static int64_t stored_integer(const void *block, int32_t size)
{
    switch (size) {
    case 1: return *static_cast<const uint8_t *>(block);
    case 8: return *static_cast<const int64_t *>(block);
    default: return *static_cast<const int32_t *>(block);
    }
}

// A scalar value outside its subtype, or too large for the type's bytes,
// would stay in the variable unchecked by the compiled code: refused.
static int check_scalar_range(Tcl_Interp *interp, const type_desc *type, const char *text, const void *block)
{
    if (type->kind != TD_INTEGER && type->kind != TD_SCALAR && type->kind != TD_PHYS && type->kind != TD_ENUM)
        return 1;
    if (type->size != 1 && type->size != 4 && type->size != 8)
        return 1;
    int64_t value = stored_integer(block, type->size);
    std::string shown;
    if (type->kind != TD_ENUM) {
        const char *p = text;
        const char *token = cmd_scan_token(&p, 1);
        std::string word = token ? token : "";
        int64_t exact = 0;
        if (token_integer(word.c_str(), &exact)) {
            int64_t lo = type->size == 1 ? 0 : type->size == 4 ? INT32_MIN : INT64_MIN;
            int64_t hi = type->size == 1 ? 255 : type->size == 4 ? INT32_MAX : INT64_MAX;
            if (exact < lo || exact > hi || exact != value) {
                Tcl_SetObjResult(interp, Tcl_ObjPrintf("Value %s does not fit in %d bytes.", word.c_str(),
                                                       (int)type->size));
                return 0;
            }
        }
        shown = word;
    }
    int64_t lo = td_low(type), hi = td_high(type);
    if (type->size == 8) {
        lo = type->low.i64;
        hi = type->high.i64;
    }
    if (value < lo || value > hi) {
        if (shown.empty())
            shown = std::to_string((long long)value);
        int64_t l = type->size == 8 ? type->left.i64 : td_left(type);
        int64_t r = type->size == 8 ? type->right.i64 : td_right(type);
        char range[96];
        snprintf(range, sizeof range, "%lld %s %lld", (long long)l, type->direction == -1 ? "downto" : "to",
                 (long long)r);
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Value %s is out of range %s.", shown.c_str(), range));
        return 0;
    }
    return 1;
}

int change_variable(Tcl_Interp *interp, hier_rec *object, value_ref target, const char *text)
{
    if (!target.type) {
        Tcl_SetResult(interp, const_cast<char *>("Cannot change event variables."), TCL_STATIC);
        return TCL_ERROR;
    }
    if (target.type->kind == TD_NET || target.type->kind == TD_ATOMIC_NET) {
        Tcl_SetResult(interp, const_cast<char *>("Use force command to change net variables."), TCL_STATIC);
        return TCL_ERROR;
    }
    if (!target.address) {
        Tcl_SetResult(interp, const_cast<char *>("Cannot change event variables."), TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    const char *cursor = text;
    void *block = kernel_parse_value(&cursor, target.type);
    if (!block) {
        if (!*Tcl_GetStringResult(interp))
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("Bad value: %s", text));
        return TCL_ERROR;
    }
    if (!check_scalar_range(interp, target.type, text, block)) {
        mem_free(block);
        return TCL_ERROR;
    }
    if (target.type->kind == TD_ARRAY)
        array_assign(target.type, target.address, target.type, block);
    else if (object && (hier_node_kind(object) == accRegister || hier_node_kind(object) == accIntegerVar ||
                        hier_node_kind(object) == accTimeVar)) {
        // The Verilog register assignment tells the register's fan-out.
        if (!change_hooks.vl_reg_assign(interp, object, target, block)) {
            mem_free(block);
            return TCL_ERROR;
        }
    } else
        memcpy(target.address, block, (size_t)target.type->size);
    mem_free(block);
    Tcl_ResetResult(interp);
    cb_list_call_arg(&run_end_hooks, nullptr);
    return TCL_OK;
}

int tvr_change_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 3) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Too many arguments.  Usage: %s <variable_name> <value>", argv[0]));
        return TCL_ERROR;
    }
    if (!root_region) {
        Tcl_SetResult(interp, const_cast<char *>("No design loaded!"), TCL_STATIC);
        return TCL_ERROR;
    }
    process_rec *previous = active_process_save();
    Tcl_ResetResult(interp);
    found_value f;
    int rc;
    if (name_value_path(argv[1], &f)) {
        rc = change_variable(interp, nullptr, f.value, argv[2]);
    } else {
        hier_rec *first = nullptr;
        lookup_quiet = 1;
        int found = first_named_value(argv[1], &f, &first);
        lookup_quiet = 0;
        Tcl_ResetResult(interp);
        if (!found && !first) {
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("Object %s not found.", argv[1]));
            rc = TCL_ERROR;
        } else if (hier_node_kind(found ? f.object : first) == accNet) {
            Tcl_SetResult(interp, const_cast<char *>("Use force command to change net variables."), TCL_STATIC);
            rc = TCL_ERROR;
        } else if (hier_node_kind(found ? f.object : first) == accSignal) {
            Tcl_SetResult(interp, const_cast<char *>("Use force command to change signals."), TCL_STATIC);
            rc = TCL_ERROR;
        } else if (!found) {
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("Object %s not found.", argv[1]));
            rc = TCL_ERROR;
        } else {
            rc = change_variable(interp, f.object, f.value, argv[2]);
        }
    }
    active_process_restore(previous);
    return rc;
}
