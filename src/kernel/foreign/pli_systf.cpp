// The system task and function layer: definition tables, call instances,
// their arguments, and the calls into the tasks' routines.
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/acc_iterate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/util/bintree.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_alloc.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_time.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_restart.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/messages.h"
#include "shared/text/command_scanner.h"
#include "shared/vreg/vreg.h"

// Connects system task and function calls in a compiled design to the C routines registered for
// them. Definitions sit in two name tables, and vl_systf_create_instance binds each call site to
// one and appends it to a list headed in systf_state. vl_systf_create_param then classifies the
// arguments, and vl_systf_sizetf, vl_systf_calltf and vl_systf_pvc run the user's routines, with
// systf_state.current naming the instance being served. Argument values are kept as copies, so a
// refresh finds changes by comparison and leaves the outcome in systf_state.change_mark. Kernel
// callback lists carry phases such as save, restart and finish to every instance's misctf.
systf_state_rec systf_state = {};

// The tables are separate because their lifetimes differ: pli_systf_reset destroys the user table,
// while the built-in one stays and is filled only once. The split also lets a user definition hide
// a built-in of the same name.
static bintree *systf_builtin_table;
static bintree *systf_user_table;

// ---------------------------------------------------------------------------
// The tables.

// Names compare byte by byte as unsigned characters.
static int systf_name_compare(const void *key, const void *item)
{
    // The key is a bare name but the item is a whole record, so a record's name must stay valid
    // and unchanged while it is in a table.
    return strcmp(static_cast<const char *>(key), static_cast<const systf_def_rec *>(item)->name);
}

static bintree *new_table(void) { return bintree_create(systf_name_compare, nullptr, nullptr); }

// Adds a definition to one table, creating that table on first use. A name already present in the
// same table keeps its first definition: the old record comes back and the new routines are
// ignored.
systf_def_rec *systf_table_add(systf_routine calltf, systf_routine checktf, systf_routine sizetf,
                               systf_routine misctf, const char *name, int user_data, int kind,
                               int function_type, int call_style, int builtin)
{
    bintree **table = builtin ? &systf_builtin_table : &systf_user_table;
    if (!*table)
        *table = new_table();
    if (systf_def_rec *old = static_cast<systf_def_rec *>(bintree_find(*table, name)))
        return old;
    systf_def_rec *d = static_cast<systf_def_rec *>(free_pool_alloc(sizeof(systf_def_rec)));
    memset(d, 0, sizeof *d);
    d->calltf = calltf;
    d->checktf = checktf;
    d->sizetf = sizetf;
    d->misctf = misctf;
    size_t n = strlen(name) + 1;
    // The name is copied so that the record, and the tree key that points at it, do not depend on
    // the caller's string.
    char *copy = static_cast<char *>(free_pool_alloc(n));
    memcpy(copy, name, n);
    d->name = copy;
    d->user_data = user_data;
    d->kind = kind;
    d->function_type = function_type;
    d->call_style = (uint8_t)call_style;
    bintree_insert(*table, d->name, d);
    return d;
}

// Adapts systf_table_add to the untyped result that the registry's function pointer returns;
// pli_systf_bind installs it.
static void *registry_add(systf_routine calltf, systf_routine checktf, systf_routine sizetf, systf_routine misctf,
                          const char *name, int user_data, int kind, int function_type, int call_style, int builtin)
{
    return systf_table_add(calltf, checktf, sizetf, misctf, name, user_data, kind, function_type, call_style,
                           builtin);
}

// The user table is searched first, so a loaded object can replace a built-in. *builtin is 1 only
// when the built-in table supplied the answer, and pli_systf_rebind later relies on that flag to
// decide which instances to bind again.
systf_def_rec *systf_lookup(const char *name, int *builtin)
{
    *builtin = 0;
    if (systf_user_table)
        if (systf_def_rec *d = static_cast<systf_def_rec *>(bintree_find(systf_user_table, name)))
            return d;
    if (systf_builtin_table)
        if (systf_def_rec *d = static_cast<systf_def_rec *>(bintree_find(systf_builtin_table, name))) {
            *builtin = 1;
            return d;
        }
    return nullptr;
}

// The result of "<undefined>" is 0.
static int null_calltf(int, int, int)
{
    systf_args.put_int(0, 0);
    return 0;
}

// A static record outside both tables, used when a name is unknown or a task is called as a
// function. It gives every created instance a non-null def, so callers can read inst->def without
// testing it.
systf_def_rec systf_null_def = {null_calltf,  nullptr, nullptr,          nullptr, "<undefined>",
                                0,            SYSTF_FUNCTION, SYSTF_FN_INTEGER, SYSTF_STYLE_TF};

// ---------------------------------------------------------------------------
// Calls into a definition's routines.

int (*systf_traced_call)(systf_routine r, const systf_def_rec *d, int reason, int argument, int misctf);

static int call_routine(systf_routine r, const systf_def_rec *d, int reason, int argument)
{
    if (!r)
        return 0;
    if (systf_traced_call && process_hooks.foreign_trace_on())
        return systf_traced_call(r, d, reason, argument, 0);
    // A VPI-style routine takes only the user data, so the pointer is cast back to that signature;
    // the reason and argument are dropped.
    if (d->call_style == SYSTF_STYLE_VPI)
        return reinterpret_cast<int (*)(int)>(reinterpret_cast<void (*)()>(r))(d->user_data);
    return r(d->user_data, reason, argument);
}

// Unlike call_routine, this sets the current instance itself, and only when there is a TF-style
// misctf to run. VPI-style definitions get no misctf calls. The final 1 passed to the trace hook
// marks the call as a misctf.
static void call_misctf(systf_instance_rec *inst, int reason, int argument)
{
    systf_def_rec *d = inst->def;
    if (!d->misctf || d->call_style != SYSTF_STYLE_TF)
        return;
    systf_state.current = inst;
    if (systf_traced_call && process_hooks.foreign_trace_on())
        systf_traced_call(d->misctf, d, reason, argument, 1);
    else
        d->misctf(d->user_data, reason, argument);
}

// ---------------------------------------------------------------------------
// Loading the PLI objects.

static int names_some(const char *text)
{
    // Null is accepted because getenv returns null when the variable is not set; blank text also
    // counts as naming nothing.
    if (!text)
        return 0;
    for (const char *p = text; *p; p++)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            return 1;
    return 0;
}

// NOT-BUILT until the foreign interface binds its loader: a run that names
// a PLI object ends with the report naming the routine.
static void loader_not_built(const char *name)
{
    rt_report(SEV_FATAL, "pli_load_object: routine not built (PLI object \"%s\")", name);
}
void (*pli_object_loader)(const char *name) = loader_not_built;

// Each word of a list (blank-separated, quotes and braces group) is an
// object to load.
static void load_words(const char *text)
{
    if (!names_some(text))
        return;
    const char *cursor = text;
    while (const char *word = cmd_scan_token(&cursor, 1)) {
        char name[4096];
        snprintf(name, sizeof name, "%s", word);
        // A quoted empty word can yield an empty name, which is not passed to the loader.
        if (name[0])
            pli_object_loader(name);
    }
}

// Loads from the ini setting, then the environment, then the command options. The order matters
// when two objects register the same name in the user table, because systf_table_add keeps the
// first one.
void pli_load_all_objects(void)
{
    char ini[4096];
    ini[0] = '\0';
    ini_read_string("Veriuser", "", ini, (int)sizeof ini);
    load_words(ini);
    load_words(getenv("PLIOBJS"));
    load_words(foreign_options.pli);
}

// ---------------------------------------------------------------------------
// Instances.

static const char *instance_file(const systf_instance_rec *inst)
{
    // Falls back to an empty string when the region, its design unit or the file name is missing,
    // so messages can always print it with %s.
    du_rec *u = inst->region ? hier_du_of(inst->region) : nullptr;
    const char *name = u ? du_source_file_name(u, inst->desc->file_index) : nullptr;
    return name ? name : "";
}

// Builds a type word with the same kind in the low 16 bits and the high 16 bits: kind 25 gives 25
// + 25 * 65536 = 1638425. The kind must fit in 16 bits or the halves would mix.
static uint32_t both_halves(uint32_t kind) { return kind | (kind << 16); }

// The tables and the PLI objects, once per elaboration: at its first
// system task call, or at its end when it made none (an object may only
// register callbacks).
static void first_instance_setup(void)
{
    if (systf_state.loaded)
        return;
    // Set before any loading, so a nested call made while objects load returns at once instead of
    // loading them again.
    systf_state.loaded = 1;
    // The built-in table survives pli_systf_reset, so a later elaboration skips this registration
    // and only refills the user table.
    if (!systf_builtin_table) {
        systf_builtin_table = new_table();
        vl_register_systasks();
    }
    if (!systf_user_table)
        systf_user_table = new_table();
    pli_load_all_objects();
    // An object that only registers callbacks still hears the phases.
    pli_register_phase_hooks();
}

// Makes the record for one call site. The instance, its argument array and its descriptor are
// allocated here, the definition is looked up by name, and the instance is appended to the list
// that the phase calls walk.
systf_instance_rec *vl_systf_create_instance(const char *name, int arg_count, void *asynch_code, int as_function,
                                             int file_index, int line)
{
    if (arg_count < 0)
        arg_count = 0;
    systf_instance_rec *inst = static_cast<systf_instance_rec *>(core_nofree_alloc(sizeof(systf_instance_rec)));
    memset(inst, 0, sizeof *inst);
    // One slot more than the argument count: slot 0 holds the function result and slots 1 to
    // arg_count the arguments. A call with 3 arguments gets 4 records.
    size_t bytes = sizeof(systf_arg_rec) * ((size_t)arg_count + 1);
    inst->args = static_cast<systf_arg_rec *>(core_nofree_alloc(bytes));
    memset(inst->args, 0, bytes);
    inst->desc = static_cast<systf_call_desc *>(core_nofree_alloc(sizeof(systf_call_desc)));
    inst->desc->type_word = both_halves(ACC_USER_TASK);
    inst->desc->file_index = (uint32_t)file_index;
    inst->desc->line = (uint32_t)line;
    inst->desc->name = name ? name : "";
    inst->region = current_region;
    inst->arg_count = arg_count;
    inst->asynch_code = asynch_code;
    // Only task calls are checked at the end of elaboration by pli_checktf_all; a function call
    // has its checktf run by vl_systf_sizetf.
    inst->check_at_end = !as_function;
    inst->args[0].tf_type = TF_NULLPARAM;
    inst->args[0].node_type = TF_NULL_NODE;
    systf_state.count++;
    systf_state.current = inst;

    // Must come before the lookup, because the first call of an elaboration is what fills the
    // tables; without it that name would be reported as undefined.
    first_instance_setup();

    int builtin = 0;
    systf_def_rec *d = systf_lookup(inst->desc->name, &builtin);
    inst->builtin = (uint8_t)builtin;
    // An unknown name is only a warning: the instance is bound to systf_null_def and stays usable.
    // That definition is a function, so the kind test below does not add a second message.
    if (!d) {
        vl_elab_warning("%s(%d): System task or function '%s' is not defined.", instance_file(inst), line,
                        inst->desc->name);
        d = &systf_null_def;
    }
    if (d->kind == SYSTF_TASK && as_function) {
        vl_elab_error("%s(%d): Expected a system function, not system task '%s'.", instance_file(inst), line,
                      inst->desc->name);
        d = &systf_null_def;
    }
    inst->def = d;
    if (d->kind == SYSTF_FUNCTION && d->function_type >= SYSTF_FN_INTEGER &&
        d->function_type <= SYSTF_FN_SIZED_SIGNED)
        inst->desc->type_word =
            both_halves(d->function_type == SYSTF_FN_REAL ? ACC_USER_REAL_FUNCTION : ACC_USER_FUNCTION);

    if (!systf_state.first)
        pli_register_phase_hooks();
    // Appending at the tail keeps the list in creation order, which is the order in which checks
    // and phase notifications reach the instances.
    if (systf_state.last)
        systf_state.last->next = inst;
    else
        systf_state.first = inst;
    systf_state.last = inst;
    return inst;
}

// ---------------------------------------------------------------------------
// Arguments.

static uint32_t object_type_word(const void *object)
{
    // Relies on the object layout: the first word of an object points to its declaration, and the
    // declaration begins with the type word. A null declaration yields 0, which the caller treats
    // as an unrecognised kind.
    const uint32_t *decl = *static_cast<const uint32_t *const *>(object);
    return decl ? *decl : 0;
}

static int is_real(const type_desc *t) { return t && t->kind == TD_REAL; }

// Describes argument n, counted from 1. The low half of the object's type word picks the node type
// and can override the requested tf_type; after that, the storage for the last seen value is set
// aside. An index out of range is reported and leaves the instance unchanged.
void vl_systf_create_param(systf_instance_rec *inst, int n, const type_desc *type, int tf_type, void *object,
                           void *code, int report)
{
    if (!inst)
        return;
    if (n < 1 || n > inst->arg_count) {
        vl_elab_error("%s(%d): Argument %d of system task or function '%s' is outside 1 to %d.",
                      instance_file(inst), (int)inst->desc->line, n, inst->desc->name, inst->arg_count);
        return;
    }
    systf_arg_rec *a = &inst->args[n];
    // A string's object is not examined, since only a design object begins with a declaration
    // pointer.
    uint32_t word = tf_type == TF_STRING || !object ? 0 : object_type_word(object);
    uint32_t kind = word & 0xFFFF, full = word >> 16;
    // A memory passed whole has no single value, so its type is dropped. That keeps it untracked
    // below, and its contents are watched through memory_copy instead.
    if (kind == accMemory && (tf_type == TF_READONLY || tf_type == TF_READWRITE))
        type = nullptr;
    if (tf_type == TF_READONLY && is_real(type))
        tf_type = TF_READONLYREAL;
    int node = TF_NULL_NODE;
    if (tf_type == TF_STRING || !object) {
        node = TF_NULL_NODE;
    } else if (kind == accNet) {
        const vl_net_object *o = static_cast<const vl_net_object *>(object);
        // A bit-select of a net, or a net one bit wide, is a scalar node. A part-select has no
        // node type, and other nets are vectors. Whichever applies, the argument becomes
        // read-only.
        if (tf_type == TF_RWBITSELECT || (o->type && td_width(o->type) == 1))
            node = TF_NETSCALAR_NODE;
        else if (tf_type == TF_RWPARTSELECT)
            node = TF_NULL_NODE;
        else
            node = TF_NETVECTOR_NODE;
        tf_type = TF_READONLY;
    } else if (kind == accRegister) {
        node = TF_REG_NODE;
    } else if (kind == accMemory) {
        node = TF_MEMORY_NODE;
        tf_type = tf_type == TF_RWBITSELECT ? TF_RWMEMSELECT : TF_READONLY;
    } else if (kind == accParameter || kind == accSpecparam) {
        // The full code in the high half separates the forms of a parameter: 200 is handled as an
        // integer, 202 as a real and 204 as a register value, all read-only. With another code the
        // node stays null and tf_type is kept as given.
        if (full == 200) {
            node = TF_INTEGER_NODE;
            tf_type = TF_READONLY;
        } else if (full == 202) {
            node = TF_REAL_NODE;
            tf_type = TF_READONLYREAL;
        } else if (full == 204) {
            node = TF_REG_NODE;
            tf_type = TF_READONLY;
        }
    } else if (kind == accIntegerVar) {
        node = TF_INTEGER_NODE;
    } else if (kind == accRealVar) {
        node = TF_REAL_NODE;
        tf_type = TF_READWRITEREAL;
    } else if (kind == accTimeVar) {
        node = TF_TIME_NODE;
    } else {
        node = TF_NULL_NODE;
        tf_type = TF_READONLY;
    }
    a->tf_type = (uint8_t)tf_type;
    a->node_type = (uint8_t)node;
    a->object = object;
    a->code = code;
    a->report = report != 0;
    a->type = tf_type == TF_STRING ? nullptr : type;
    // The copy is made for a memory select as well as a whole memory; systf_arg_refresh uses it
    // only when no select index is set. Its first contents come from memory_refresh, not from
    // here.
    if (node == TF_MEMORY_NODE) {
        const vl_var_object *o = static_cast<const vl_var_object *>(object);
        if (o->type && o->type->size > 0)
            a->memory_copy = core_nofree_alloc((size_t)o->type->size);
    }
    // A tracked argument owns a private copy of its value, zeroed at the start, so changes can be
    // found by comparison. An untracked one has no copy, and vl_systf_update_param just stores the
    // caller's pointer in value.
    if (a->type && (code || object)) {
        a->tracked = 1;
        size_t size = node == TF_NETSCALAR_NODE ? 2 * sizeof(vreg) : (size_t)a->type->size;
        // The copy is never smaller than one vreg, so even a type of very few bytes leaves room
        // for a complete one.
        if (size < sizeof(vreg))
            size = sizeof(vreg);
        a->value = core_nofree_alloc(size);
        memset(a->value, 0, size);
    }
}

// The value byte of a scalar net argument (a bit of a vectored net by its
// select index).
static uint8_t net_scalar_byte(const systf_arg_rec *a)
{
    vl_net_object *o = static_cast<vl_net_object *>(a->object);
    vl_net_slot *bits = vl_net_slots(o);
    if (!bits)
        return 3;
    int32_t offset = 0;
    if (a->select_index && o->type && td_width(o->type) > 1 &&
        !vl_reg_index_offset(&offset, static_cast<const vreg *>(a->select_index), o->type))
        return 3;
    vl_net_rec *net = bits[offset].net;
    return net ? net->value : 3;
}

// Compares exactly type->size bytes, so both sides must use the layout of that type. The mark is
// only set, not cleared, so a caller looking for a fresh change has to zero it first.
static void compare_value(systf_arg_rec *a, const void *value)
{
    size_t size = (size_t)a->type->size;
    if (memcmp(a->value, value, size) != 0) {
        memcpy(a->value, value, size);
        systf_state.change_mark = PVC_VALUE;
    }
}

// The low two bits of the byte are the value and the upper six the strength, each with its own
// mark. Going from 0x01 to 0x06, the low bits change from 1 to 2 and the upper bits from 0 to 4,
// so both marks are set, and the stored vreg gets val 0 and unk 1.
static void compare_scalar(systf_arg_rec *a, uint8_t b)
{
    if ((b & 3) != (a->scalar & 3))
        systf_state.change_mark = PVC_VALUE;
    if ((b & 0xFC) != (a->scalar & 0xFC))
        systf_state.change_mark |= PVC_STRENGTH;
    a->scalar = b;
    vreg *v = static_cast<vreg *>(a->value);
    v->val = b & 1;
    v->unk = (b >> 1) & 1;
}

// Stores a newly evaluated argument. Argument 0, the result slot, is accepted as well. A tracked
// argument is compared with its copy and updated; a null value leaves the copy as it was.
void vl_systf_update_param(systf_instance_rec *inst, int n, void *value, void *select_index,
                           const type_desc *select_type)
{
    if (!inst || n < 0 || n > inst->arg_count)
        return;
    systf_arg_rec *a = &inst->args[n];
    // The index has to be stored before the comparison, because net_scalar_byte reads it to choose
    // the bit.
    a->select_index = select_index;
    a->select_type = select_type;
    if (!a->tracked) {
        a->value = value;
    } else if (a->node_type == TF_NETSCALAR_NODE && !a->code) {
        compare_scalar(a, net_scalar_byte(a));
    } else if (value) {
        compare_value(a, value);
    }
    // An argument that is not to be reported still has its copy brought up to date, but its mark
    // is cleared so that vl_systf_pvc makes no call for it.
    if (!a->report)
        systf_state.change_mark = 0;
}

// A whole memory argument: its bytes against the copy.
static void memory_refresh(systf_arg_rec *a)
{
    const vl_var_object *o = static_cast<const vl_var_object *>(a->object);
    if (!o->storage || !o->type || o->type->size <= 0)
        return;
    if (memcmp(a->memory_copy, o->storage, (size_t)o->type->size) != 0) {
        memcpy(a->memory_copy, o->storage, (size_t)o->type->size);
        systf_state.change_mark = PVC_VALUE;
    }
}

// Brings one argument's copy up to date by one of three routes: a whole memory against
// memory_copy, an expression by running its code, or a plain object read directly. The result is
// the change mark, which stays as it was when nothing differs.
void systf_arg_refresh(systf_instance_rec *inst, int n)
{
    systf_arg_rec *a = &inst->args[n];
    // A whole memory is watched through its copy; a selected word is read
    // as any other value below.
    if (a->memory_copy && !a->select_index) {
        memory_refresh(a);
        return;
    }
    if (!a->tracked)
        return;
    if (a->code) {
        // The code ends in vl_systf_update_param; nested calls it makes
        // leave the instance being served as it was.
        systf_instance_rec *kept = systf_state.current;
        vl_call_in_thread(a->code, inst->region);
        systf_state.current = kept;
        return;
    }
    if (a->node_type == TF_NETSCALAR_NODE) {
        compare_scalar(a, net_scalar_byte(a));
    } else {
        // Gives the scratch register at least 64 bits: a 1-bit value uses 64, a 100-bit value uses
        // 100.
        vreg *scratch = vreg_scratch(td_width(a->type) > 64 ? td_width(a->type) : 64);
        if (a->node_type == TF_MEMORY_NODE) {
            // A memory select reads its word; a whole memory has no value.
            if (!a->select_index)
                return;
            // Reads the selected word into the scratch register first, so the comparison works on
            // a complete value of the argument's type.
            vl_obj_index_ref(scratch, a->type, a->object, static_cast<const vreg *>(a->select_index));
        } else if (a->node_type == TF_NETVECTOR_NODE && a->select_type)
            vl_obj_slice_ref(scratch, a->type, a->object, a->select_type);
        else
            vl_obj_ref(scratch, a->type, a->object);
        compare_value(a, scratch);
    }
    if (!a->report)
        systf_state.change_mark = 0;
}

// ---------------------------------------------------------------------------
// Calls from compiled code.

void vl_systf_pvc(systf_instance_rec *inst)
{
    if (!inst || !inst->asynch_on)
        return;
    for (int i = 1; i <= inst->arg_count; i++) {
        systf_arg_rec *a = &inst->args[i];
        if (!a->tracked && !a->memory_copy)
            continue;
        // Cleared for each argument; otherwise a change found in one would be reported again for
        // the next unchanged one.
        systf_state.change_mark = 0;
        systf_arg_refresh(inst, i);
        if (systf_state.change_mark) {
            // The mark is saved in the argument before the call, because misctf may itself refresh
            // arguments and overwrite the shared one.
            a->pvc = (uint8_t)systf_state.change_mark;
            call_misctf(inst, REASON_PARAMVC, i);
        }
    }
}

// Runs calltf and returns the storage of slot 0. That is the result object vl_systf_sizetf built,
// which calltf writes through argument 0.
void *vl_systf_calltf(systf_instance_rec *inst)
{
    if (!inst)
        return nullptr;
    systf_def_rec *d = inst->def;
    if (d->calltf) {
        // The previous calling instance is restored afterwards, so a call made while another
        // calltf is running hands control back to the outer one.
        systf_instance_rec *kept = systf_state.calling;
        systf_state.current = inst;
        systf_state.calling = inst;
        call_routine(d->calltf, d, REASON_CALLTF, 0);
        systf_state.calling = kept;
    }
    return inst->args[0].value;
}

// The result types, made once.
static type_desc result_integer, result_real;

// Maps a width code to a type: -32 is a signed 32-bit integer, 0 is a real, and other widths are
// unsigned vectors from width - 1 down to 0, so 12 gives 11 to 0. The first two are shared static
// records whose nonzero size shows they are ready; a vector type is allocated on each call.
static const type_desc *result_type_of_width(int width)
{
    if (width == -32) {
        if (!result_integer.size)
            vl_init_type(&result_integer, TD_REG_SIGNED, 31, 0);
        return &result_integer;
    }
    if (width == 0) {
        if (!result_real.size)
            vl_init_type(&result_real, TD_REAL, 0, 0);
        return &result_real;
    }
    type_desc *t = static_cast<type_desc *>(core_nofree_alloc(sizeof(type_desc)));
    memset(t, 0, sizeof *t);
    vl_init_type(t, TD_REG, width - 1, 0);
    return t;
}

// The function result as an object of its own, so that writes to it go
// through the same assignment as any argument's.
struct result_object {
    vl_var_object object;
    vl_var_decl decl;
};

// Runs checktf, then builds the result object the first time and returns its storage. Later calls
// run checktf again but reuse the object, so the pointer handed to compiled code stays the same.
void *vl_systf_sizetf(systf_instance_rec *inst, const type_desc *target)
{
    if (!inst)
        return nullptr;
    systf_def_rec *d = inst->def;
    systf_state.current = inst;
    // The check may ask what the result is assigned to.
    systf_state.result_target = target;
    call_routine(d->checktf, d, REASON_CHECKTF, 0);
    // Cleared straight after the check, so the target is visible only while that checktf runs.
    systf_state.result_target = nullptr;
    systf_arg_rec *r = &inst->args[0];
    if (r->object)
        return r->value;
    int width = 32;
    switch (d->function_type) {
    case SYSTF_FN_INTEGER: width = -32; break;
    case SYSTF_FN_REAL: width = 0; break;
    case SYSTF_FN_TIME: width = 64; break;
    case SYSTF_FN_SIZED:
    case SYSTF_FN_SIZED_SIGNED:
        if (d->sizetf) {
            // Set again because checktf may have served another instance in the meantime.
            systf_state.current = inst;
            width = call_routine(d->sizetf, d, 2, 0);
        }
        break;
    default: break;
    }
    // A width outside 1 to 1048576 falls back to 32, so a sizetf returning 2000000 gives a 32-bit
    // result. The codes -32 and 0 are exempt because they stand for integer and real.
    if (width != -32 && width != 0 && (width < 1 || width > 0x100000))
        width = 32;
    const type_desc *t = result_type_of_width(width);
    result_object *o = static_cast<result_object *>(core_nofree_alloc(sizeof(result_object)));
    memset(o, 0, sizeof *o);
    uint32_t kind = width == -32 ? accIntegerVar : width == 0 ? accRealVar : accRegister;
    o->decl.type_word = both_halves(kind);
    o->decl.name = inst->desc->name;
    // Pointing the object at its own declaration gives it the layout object_type_word expects, so
    // the result can be examined like a design object.
    o->object.decl = &o->decl;
    size_t bytes = width == 0 ? 8 : (size_t)vreg_byte_size(width == -32 ? 32 : width);
    o->object.storage = static_cast<vreg *>(core_nofree_alloc(bytes));
    o->object.type = t;
    r->object = &o->object;
    r->type = t;
    r->value = o->object.storage;
    r->tf_type = width == 0 ? TF_READWRITEREAL : TF_READWRITE;
    r->node_type = width == -32 ? TF_INTEGER_NODE : width == 0 ? TF_REAL_NODE : TF_REG_NODE;
    vl_init_value(o->object.storage, t);
    return r->value;
}

// ---------------------------------------------------------------------------
// Synchronisation and value-change mode.

static void rosynch_entry(void *argument)
{
    systf_instance_rec *inst = static_cast<systf_instance_rec *>(argument);
    // The flag is raised only around the misctf call, so other code can tell that a read-only
    // synchronisation callback is in progress.
    systf_state.rosynch_running = 1;
    call_misctf(inst, REASON_ROSYNCH, 0);
    systf_state.rosynch_running = 0;
}

// Requests a later misctf call with REASON_ROSYNCH. The process is created on the first request
// and kept in the instance, so later requests only wake it again.
void systf_rosynchronize(systf_instance_rec *inst)
{
    if (!inst)
        return;
    if (!inst->rosynch) {
        process_rec *p = new_process(nullptr, rosynch_entry, inst, 0);
        p->region = inst->region;
        p->name = "<rosynch>";
        set_process_priority(p, 2);
        inst->rosynch = p;
    }
    schedule_wakeup(inst->rosynch, 0, 0);
}

static void synch_entry(void *argument)
{
    call_misctf(static_cast<systf_instance_rec *>(argument), REASON_SYNCH, 0);
}

// Works like systf_rosynchronize but with its own process, priority and reason, so one instance
// can have both kinds of request pending.
void systf_synchronize(systf_instance_rec *inst)
{
    if (!inst)
        return;
    if (!inst->synch) {
        process_rec *p = new_process(nullptr, synch_entry, inst, 0);
        p->region = inst->region;
        p->name = "<synch>";
        set_process_priority(p, 4);
        inst->synch = p;
    }
    schedule_wakeup(inst->synch, 0, 0);
}

// Starts value-change reporting. It does nothing when reporting is already on or the call site has
// no asynch code. The thread is started once and kept, so switching off and on again only
// refreshes the copies and sets the flag.
void systf_asynch_on(systf_instance_rec *inst)
{
    if (!inst || inst->asynch_on || !inst->asynch_code)
        return;
    // Reading every argument now reports only later changes.
    for (int i = 1; i <= inst->arg_count; i++)
        systf_arg_refresh(inst, i);
    systf_state.change_mark = 0;
    if (!inst->asynch_thread) {
        // Starting the thread may run code that changes the current instance, so it is put back
        // for the routine that asked for reporting.
        systf_instance_rec *kept = systf_state.current;
        inst->asynch_thread = vl_start_async_thread(inst->asynch_code, inst->region);
        systf_state.current = kept;
    }
    inst->asynch_on = 1;
}

// Only the flag is cleared; the thread stays, and vl_systf_pvc returns early while reporting is
// off.
void systf_asynch_off(systf_instance_rec *inst)
{
    if (inst)
        inst->asynch_on = 0;
}

// ---------------------------------------------------------------------------
// Phases.

void pli_call_checktf(systf_instance_rec *inst)
{
    systf_def_rec *d = inst->def;
    if (!d->checktf)
        return;
    systf_state.current = inst;
    call_routine(d->checktf, d, REASON_CHECKTF, 0);
}

void pli_checktf_all(void)
{
    first_instance_setup();
    for (systf_instance_rec *i = systf_state.first; i; i = i->next)
        if (i->check_at_end)
            pli_call_checktf(i);
}

// A do-nothing default, so pli_phase_notify can call the hook without testing for null.
static void no_vpi_phase(int) {}
pli_phase_hooks_t pli_phase_hooks = {no_vpi_phase};
void pli_phase_hooks_reset(void) { pli_phase_hooks.vpi_phase = no_vpi_phase; }

// Tells the instances first, in creation order, and the VPI hook afterwards.
void pli_phase_notify(int reason)
{
    for (systf_instance_rec *i = systf_state.first; i; i = i->next)
        call_misctf(i, reason, 0);
    pli_phase_hooks.vpi_phase(reason);
}

// Reasons of the kernel's phases.
enum {
    REASON_SAVE = 4,
    REASON_RESTART = 5,
    REASON_FINISH = 9,
    REASON_RESET = 19,
    REASON_ENDOFRESET = 20,
    REASON_STARTOFSAVE = 27,
    REASON_STARTOFRESTART = 28,
};

static void end_of_compile(void *, void *) { pli_phase_notify(REASON_ENDOFCOMPILE); }
// A restart tells the old instances before the kernel's reset, the new ones
// once the design is elaborated again.
static void reset_notify(void *, void *) { pli_phase_notify(REASON_RESET); }
static void end_of_reset_notify(void *, void *) { pli_phase_notify(REASON_ENDOFRESET); }
static void finish_notify(void *, void *) { pli_phase_notify(REASON_FINISH); }

static void start_of_save_notify(void *, void *) { pli_phase_notify(REASON_STARTOFSAVE); }
static void save_notify(void *, void *) { pli_phase_notify(REASON_SAVE); }
static void start_of_restart_notify(void *, void *) { pli_phase_notify(REASON_STARTOFRESTART); }
static void restart_notify(void *, void *) { pli_phase_notify(REASON_RESTART); }

// The scope-change notification (reason 17): a change of the current
// context tells every instance, unless acc_set_interactive_scope turned
// the notification off for its callbacks; the first scope ever set is
// only remembered.
int32_t acc_scope_notify = 1;
static void *remembered_scope;
enum { REASON_SCOPE = 17 };
static void scope_changed(void *scope, void *)
{
    // While notification is off the new scope is not remembered either. If A is remembered and B
    // is set during that time, setting B again once notification is back on still counts as a
    // change.
    if (!acc_scope_notify || !scope || scope == remembered_scope)
        return;
    void *before = remembered_scope;
    remembered_scope = scope;
    if (!before)
        return;
    for (systf_instance_rec *i = systf_state.first; i; i = i->next)
        call_misctf(i, REASON_SCOPE, 0);
}

// Ties the kernel's callback lists to the notifiers above, so one registration serves all
// instances: each notifier walks the list as it stands when the event comes.
void pli_register_phase_hooks(void)
{
    cb_list_add(&cb_context, scope_changed, nullptr);
    cb_list_add(&cb_save_begin, start_of_save_notify, nullptr);
    cb_list_add(&cb_save, save_notify, nullptr);
    cb_list_add(&cb_restore_begin, start_of_restart_notify, nullptr);
    cb_list_add(&cb_restore, restart_notify, nullptr);
    cb_list_add(&cb_load_done, end_of_compile, nullptr);
    cb_list_add(&cb_restart, reset_notify, nullptr);
    cb_list_add(&cb_restart_done, end_of_reset_notify, nullptr);
    cb_list_add(&cb_quit, finish_notify, nullptr);
}

// Forgets everything that belongs to the old elaboration: the user table, the instance list and
// the remembered scope. The built-in table is left in place.
void pli_systf_reset(void)
{
    if (systf_user_table) {
        bintree_destroy(systf_user_table);
        systf_user_table = nullptr;
    }
    // The records lived in the pools the restart releases.
    remembered_scope = nullptr;
    systf_state.current = nullptr;
    systf_state.calling = nullptr;
    systf_state.first = nullptr;
    systf_state.last = nullptr;
    systf_state.count = 0;
    systf_state.change_mark = 0;
    systf_state.rosynch_running = 0;
    // Clearing this makes the next first_instance_setup load the PLI objects again into a new user
    // table.
    systf_state.loaded = 0;
}

// A checkpoint restored: the objects are loaded again into a new user
// table and every user instance (the instances came back with the pools)
// is bound to its name's new definition, or to "<undefined>" when the name
// is gone. Built-in instances keep theirs.
void pli_systf_rebind(void)
{
    systf_user_table = new_table();
    pli_load_all_objects();
    pli_register_phase_hooks();
    for (systf_instance_rec *i = systf_state.first; i; i = i->next) {
        // A name that was undefined when its instance was created also has this flag at 0, so it
        // is looked up again and can gain a real definition here.
        if (i->builtin)
            continue;
        systf_def_rec *d = static_cast<systf_def_rec *>(bintree_find(systf_user_table, i->desc->name));
        i->def = d ? d : &systf_null_def;
    }
}

// ---------------------------------------------------------------------------
// Binding.

void pli_systf_args_bind(void);

static void restart_step(int) { pli_systf_reset(); }
// Joins the two halves of the current time into 64 bits: hi 1 and lo 5 give 4294967301.
static uint64_t kernel_now(void) { return ((uint64_t)(uint32_t)now.hi << 32) | now.lo; }

// Installs this layer's entry points in the registry, elaboration, restart and built-in tables.
// The vl_systf functions are bound by name through untyped pointers, so the compiler does not
// check them: a changed name or signature must be matched by the code that calls it.
void pli_systf_bind(void)
{
    systf_registry.systf_table_add = registry_add;
    pli_systf_args_bind();
    systf_now = kernel_now;
    elab_hooks.pli_checktf_all = pli_checktf_all;
    vl_restart_steps[VL_RESTART_PLI_INSTANCES].reset = restart_step;
    builtin_bind_named("vl_systf_create_instance", reinterpret_cast<void *>(vl_systf_create_instance));
    builtin_bind_named("vl_systf_create_param", reinterpret_cast<void *>(vl_systf_create_param));
    builtin_bind_named("vl_systf_update_param", reinterpret_cast<void *>(vl_systf_update_param));
    builtin_bind_named("vl_systf_pvc", reinterpret_cast<void *>(vl_systf_pvc));
    builtin_bind_named("vl_systf_calltf", reinterpret_cast<void *>(vl_systf_calltf));
    builtin_bind_named("vl_systf_sizetf", reinterpret_cast<void *>(vl_systf_sizetf));
}
