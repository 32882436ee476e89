// Variables, constants and generics of VHDL processes for foreign code:
// one cache entry per process asked about, built from the process's debug
// code, element handles of composites made on demand, values read and
// written in place.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/object_lookup.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/vl_thread.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/radix.h"

#include <cctype>
#include <cstdio>
#include <cstring>

// What tvrVariableIdT points at.
struct fli_var_rec {
    // For an array found in a process this is a copy of the descriptor made by keep_object; for
    // other objects it is the pointer the walk supplied. Several routines below allow for null.
    type_desc *type;
    // Address of the live storage, not of a copy: reads see the present value and writes change
    // the object.
    void *value;
};
// Two 4-byte pointers. The address of this record is the handle foreign code holds, so it is
// allocated apart from its node and must not move.
static_assert(sizeof(fli_var_rec) == 8);

// A node of the tree kept per process: next joins objects of one level, children holds the
// elements of an array or record and stays null until tvr_GetVarSubelements is first asked for
// them.
struct var_node {
    var_node *next;
    const char *name;
    fli_var_rec *var;
    var_node *children;
};
static_assert(sizeof(var_node) == 16);

// One per process asked about. A null first is a valid result too, for a process with nothing to
// list, and is remembered like any other.
struct var_entry {
    var_entry *next;
    process_rec *process;
    var_node *first;
};
// Newest entry first. node_of searches this list to get from a handle back to its node.
static var_entry *fli_var_cache;
// The single position shared by tvr_FirstVar and tvr_NextVar; starting a walk over another process
// abandons the one in progress.
static var_node *var_cursor;

// Forgets the entries without freeing them. The cursor must go along with the cache, or
// tvr_NextVar would continue in a list that is no longer current. Handles given out earlier are no
// longer found by node_of.
void fli_vars_reset(void)
{
    fli_var_cache = nullptr;
    var_cursor = nullptr;
}

static bool composite(const type_desc *t)
{
    return t && (t->kind == TD_ARRAY || t->kind == TD_RECORD);
}

// Appends, so a list keeps the order in which objects are met. The name pointer is stored as it
// is, so callers pass text that outlives the node. next and children are not set here and rely on
// fli_alloc returning zeroed memory.
static var_node *new_node(var_node **list, const char *name, type_desc *type, void *value)
{
    var_node *n = static_cast<var_node *>(fli_alloc(sizeof(var_node)));
    n->name = name;
    n->var = static_cast<fli_var_rec *>(fli_alloc(sizeof(fli_var_rec)));
    n->var->type = type;
    n->var->value = value;
    // Finds the end from the head on each call, so long lists cost quadratic time: 1000 elements
    // take 0 + 1 + ... + 999 = 499,500 steps.
    var_node **tail = list;
    while (*tail)
        tail = &(*tail)->next;
    *tail = n;
    return n;
}

// Answers 1 for each region the walk offers; the selection is made per object in keep_object.
static int accept_region(void *, const char *, int) { return 1; }

// The copy of the stack of the process being listed, while it is suspended
// inside a subprogram: the objects of the subprogram's frames are reported
// from it.
static const saved_stack_segment *listed_copy;

static const saved_stack_segment *stack_copy_of(process_rec *p)
{
    // The entry function tells what the argument points at, so it must be compared before the
    // cast. A process with neither entry yields null, which lasting_place takes as no copy to
    // avoid.
    if (p && p->entry == run_native_vhdl_process)
        return static_cast<const saved_stack_segment *>(static_cast<QvProcState *>(p->argument)->saved_stack);
    // vl_thread_of may give null, in which case control falls through to the null result.
    if (p && p->entry == run_native_verilog_thread)
        if (vl_thread *t = vl_thread_of(p))
            return static_cast<const saved_stack_segment *>(t->saved_stack);
    return nullptr;
}

// A handle lives as long as the process, but a subprogram's frame only
// until the call returns, and its copy only until the process resumes:
// objects without a place, or placed in the copy, are not kept.
static bool lasting_place(const void *value)
{
    if (!value)
        return false;
    const saved_stack_segment *s = listed_copy;
    // With no copy in play, any non-null address counts as lasting.
    if (!s || !s->buffer)
        return true;
    uintptr_t a = (uintptr_t)value, low = (uintptr_t)s->buffer;
    // The copy covers a half-open range: for a buffer at 0x1000 of size 0x100, 0x10FF is inside
    // and refused, while 0x1100 is outside and kept.
    return a < low || a >= low + s->size;
}

// Callback of the object walk; data is the cache entry being filled. It returns 0 whether the
// object is kept or skipped, so the result does not tell the two apart.
static int keep_object(void *data, const char *name, type_desc *type, void *value, int kind)
{
    if (kind != accConstant && kind != accVariable && kind != 1120)
        return 0;
    var_entry *e = static_cast<var_entry *>(data);
    // Must precede the array branch, which reads through value: a null address stops here.
    if (!lasting_place(value))
        return 0;
    if (type && type->kind == TD_ARRAY) {
        // An array's own {type, data}; its descriptor may be the walk's
        // temporary, so the node keeps a copy.
        const value_desc *pair = static_cast<const value_desc *>(value);
        // The pair can lie in lasting storage while the data it points to does not, so the data
        // address has to pass the same test.
        if (!lasting_place(pair->value))
            return 0;
        type_desc *own = static_cast<type_desc *>(fli_alloc(sizeof(type_desc)));
        // The object's own descriptor is preferred to the one the walk passes in, which serves
        // when the pair carries none.
        if (pair->type)
            *own = *pair->type;
        else
            *own = *type;
        type = own;
        // From here value is the address of the elements themselves, so the later routines can
        // copy type->size bytes without knowing about the pair.
        value = pair->value;
    }
    size_t n = strlen(name ? name : "") + 1;
    // The node gets its own copy of the name; a null name is stored as empty text.
    char *copy = static_cast<char *>(fli_alloc(n));
    memcpy(copy, name ? name : "", n);
    new_node(&e->first, copy, type, value);
    return 0;
}

// Returns the cached entry or builds it on the first request. The objects are walked once: what
// keep_object leaves out then, such as a local of a suspended subprogram, is not added by later
// calls.
static var_entry *entry_of(process_rec *p)
{
    for (var_entry *e = fli_var_cache; e; e = e->next)
        if (e->process == p)
            return e;
    var_entry *e = static_cast<var_entry *>(nofree_alloc(sizeof(var_entry)));
    e->process = p;
    // The memory comes from nofree_alloc and each of the three fields is set by hand, so a field
    // added to var_entry needs its own line here.
    e->first = nullptr;
    e->next = fli_var_cache;
    fli_var_cache = e;
    enum_callbacks cb = {accept_region, keep_object, e};
    // The callback gets just the entry, so the stack copy reaches lasting_place through this
    // static. It has to be set before the walk and cleared after it, or addresses would be tested
    // against the wrong process.
    listed_copy = stack_copy_of(p);
    process_enumerate_objects(p, &cb);
    listed_copy = nullptr;
    return e;
}

// ------------------------------------------------------------ finding

// The object a path names: a process's (the named one, else the region's
// first) top-level node of that name.
static var_node *find_named(const char *path)
{
    const char *cursor = path;
    process_rec *process = nullptr;
    // Moves the cursor past the region part and may fill in a process; what remains is the
    // object's name.
    hier_rec *region = parse_region_path(&cursor, &process, 0, 0);
    if (!process && region) {
        void *pc = nullptr;
        // A null pc starts the region's process iteration, so this picks the first one. Objects of
        // the region's other processes are not searched.
        process = region_next_process(region, &pc);
    }
    if (!process)
        return nullptr;
    while (*cursor == '/' || *cursor == ' ')
        cursor++;
    char name[1024];
    // The name ends at a blank, a tab, an opening parenthesis or a dot, so "count(3)" looks up
    // "count" and yields the whole array, not its element.
    size_t n = strcspn(cursor, " \t(.");
    // Names of 1024 characters or more are refused instead of being cut, which could match a
    // different object.
    if (n >= sizeof name)
        return nullptr;
    memcpy(name, cursor, n);
    name[n] = 0;
    // VHDL basic identifiers ignore case, so "Count" is folded to "count" before the exact
    // comparison below. Names in other regions keep their case.
    if (region && hier_is_vhdl_region(region))
        for (char *c = name; *c; c++)
            *c = (char)tolower((unsigned char)*c);
    // Searches the top level alone, not the children; if two objects share a name, the one
    // enumerated first is returned.
    for (var_node *v = entry_of(process)->first; v; v = v->next)
        if (v->name && strcmp(v->name, name) == 0)
            return v;
    return nullptr;
}

extern "C" fli_var_rec * tvr_FindVar(const char *name);
// Reports a null name but returns null silently when nothing matches. Repeated calls for one
// object give the same handle, because the record lives in the cache.
static fli_var_rec * tvr_FindVar_body(const char *name)
{
    if (!name) {
        fli_null_arg("name", "tvr_FindVar");
        return nullptr;
    }
    var_node *v = find_named(name);
    return v ? v->var : nullptr;
}

extern "C" fli_var_rec * tvr_FirstVar(process_rec *process);
static fli_var_rec * tvr_FirstVar_body(process_rec *process)
{
    // Cleared before the check, so that tvr_NextVar after a refused call returns null and does not
    // resume an older walk.
    var_cursor = nullptr;
    if (!process) {
        fli_null_arg("process ID", "tvr_FirstVar");
        return nullptr;
    }
    var_cursor = entry_of(process)->first;
    return var_cursor ? var_cursor->var : nullptr;
}

extern "C" fli_var_rec * tvr_NextVar(void);
static fli_var_rec * tvr_NextVar_body(void)
{
    // Once the cursor has run off the end it stays null, so further calls keep returning null
    // until tvr_FirstVar is called again.
    if (var_cursor)
        var_cursor = var_cursor->next;
    return var_cursor ? var_cursor->var : nullptr;
}

// The node of a record, depth first over the cache.
static var_node *node_in(var_node *list, const fli_var_rec *var)
{
    // Compares record addresses, not names. Each node is tested before its children, and the
    // recursion goes as deep as the composites have been expanded.
    for (var_node *n = list; n; n = n->next) {
        if (n->var == var)
            return n;
        if (var_node *c = node_in(n->children, var))
            return c;
    }
    return nullptr;
}

// A record has no link to its node, so each process entry is searched in turn; the cost grows with
// all objects cached so far. Null means the record was not made by this cache or predates a reset.
static var_node *node_of(const fli_var_rec *var)
{
    for (var_entry *e = fli_var_cache; e; e = e->next)
        if (var_node *n = node_in(e->first, var))
            return n;
    return nullptr;
}

extern "C" const char * tvr_GetVarName(fli_var_rec *var);
static const char * tvr_GetVarName_body(fli_var_rec *var)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_GetVarName");
        return nullptr;
    }
    // For an element handle the name includes its parent's, as in "v(3)" or "r.field".
    var_node *n = node_of(var);
    return n ? n->name : nullptr;
}

// ------------------------------------------------------------ values

extern "C" long tvr_GetVarValue(fli_var_rec *var);
static long tvr_GetVarValue_body(fli_var_rec *var)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_GetVarValue");
        return 0;
    }
    const type_desc *t = var->type;
    // Kinds whose value is not handled as one integer give 0, as does a missing type or address,
    // so a result of 0 does not prove that the variable holds 0.
    if (!t || !var->value || composite(t) || t->kind == TD_FLOAT || t->kind == TD_TIME || t->kind == TD_REAL)
        return 0;
    // Scalars are read as one byte or as four. The cast through int32_t keeps the sign where long
    // is wider than 32 bits.
    return (long)(int32_t)grab_scalar(var->value, t->size == 1 ? 1 : 4);
}

extern "C" void * tvr_GetArrayVarValue(fli_var_rec *var, void *buffer);
static void * tvr_GetArrayVarValue_body(fli_var_rec *var, void *buffer)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_GetArrayVarValue");
        return nullptr;
    }
    if (var->type && var->type->kind == TD_RECORD) {
        transcript_printf("ERROR: Cannot get a record value with tvr_GetArrayVarValue()\n");
        return nullptr;
    }
    // Without a buffer the caller gets the live storage, so writes through the result change the
    // variable. With one it gets a copy of type->size bytes, for which the buffer must have room.
    if (!buffer)
        return var->value;
    if (var->type && var->value)
        memcpy(buffer, var->value, (size_t)var->type->size);
    // Returned even if the type or address is missing; the buffer then keeps its old contents.
    return buffer;
}

extern "C" void * tvr_GetVarAddr(const char *name);
static void * tvr_GetVarAddr_body(const char *name)
{
    if (!name) {
        fli_null_arg("name", "tvr_GetVarAddr");
        return nullptr;
    }
    var_node *v = find_named(name);
    if (!v)
        return nullptr;
    if (v->var->type && v->var->type->kind == TD_RECORD) {
        transcript_printf("ERROR: Cannot get the address of a record with tvr_GetVarAddr()\n");
        return nullptr;
    }
    // The address of the live object, not a copy. For an array it is the first element's data,
    // since keep_object has already followed the pair.
    return v->var->value;
}

extern "C" type_desc * tvr_GetVarType(fli_var_rec *var);
static type_desc * tvr_GetVarType_body(fli_var_rec *var)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_GetVarType");
        return nullptr;
    }
    return var->type;
}

// Common end of the three image routines, which differ in how they find the record and in the name
// they report.
static const char *image_of(const fli_var_rec *var)
{
    return fli_value_image(var->value, var->type, RADIX_SYMBOLIC, 0);
}

extern "C" const char * tvr_GetVarImage(const char *name);
static const char * tvr_GetVarImage_body(const char *name)
{
    if (!name) {
        fli_null_arg("name", "tvr_GetVarImage");
        return nullptr;
    }
    var_node *v = find_named(name);
    return v ? image_of(v->var) : nullptr;
}

extern "C" const char * tvr_GetVarImageById(fli_var_rec *var);
static const char * tvr_GetVarImageById_body(fli_var_rec *var)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_GetVarImageById");
        return nullptr;
    }
    return image_of(var);
}

extern "C" const char * tvr_Image1(fli_var_rec *var);
// Gives the same text as tvr_GetVarImageById; the two differ in the name used in the null report.
static const char * tvr_Image1_body(fli_var_rec *var)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_Image1");
        return nullptr;
    }
    return image_of(var);
}

extern "C" void tvr_SetVarValue(fli_var_rec *var, long value);
static void tvr_SetVarValue_body(fli_var_rec *var, long value)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_SetVarValue");
        return;
    }
    // Written straight to the object's storage by a byte copy; nothing in this routine notifies or
    // wakes a process.
    const type_desc *t = var->type;
    if (!t || !var->value)
        return;
    if (t->kind == TD_RECORD) {
        transcript_printf("ERROR: Cannot set a record value with tvr_SetVarValue()\n");
        return;
    }
    size_t n = (size_t)t->size;
    // For these kinds the long carries the address of the new value, from which type->size bytes
    // are read. An address of 0 leaves the variable unchanged.
    if (t->kind == TD_ARRAY || t->kind == TD_FLOAT || t->kind == TD_TIME || t->kind == TD_REAL) {
        if (value)
            memcpy(var->value, reinterpret_cast<const void *>(value), n);
        return;
    }
    // A scalar: its bytes of the long, low first.
    memcpy(var->value, &value, n < sizeof value ? n : sizeof value);
}

// ------------------------------------------------------- element handles

extern "C" fli_var_rec ** tvr_GetVarSubelements(fli_var_rec *var, fli_var_rec **buffer);
static fli_var_rec ** tvr_GetVarSubelements_body(fli_var_rec *var, fli_var_rec **buffer)
{
    if (!var) {
        fli_null_arg("variable ID", "tvr_GetVarSubelements");
        return nullptr;
    }
    // The record alone is not enough: the name to extend and the list of children sit in the node.
    var_node *node = node_of(var);
    if (!node) {
        transcript_printf("ERROR: No information found for variable ID passed to tvr_GetVarSubelements()\n");
        transcript_printf("ERROR: tvr_GetVarSubelements() cannot be used with foreign subprogram parameters\n");
        return nullptr;
    }
    const type_desc *t = var->type;
    if (!composite(t))
        return nullptr;
    int count = t->kind == TD_ARRAY ? fli_tick_length(t) : td_member_count(t);
    // A caller's buffer must have count slots. Otherwise one is allocated and passes to the
    // caller, with at least one slot so that an empty array still yields a non-null result. No
    // terminator is added, so the caller needs the count from the type.
    if (!buffer)
        buffer = static_cast<fli_var_rec **>(heap_calloc(sizeof(fli_var_rec *) * (size_t)(count ? count : 1)));
    // The children are made on the first request and reused, so later calls return the same
    // handles.
    if (!node->children) {
        char name[1100];
        if (t->kind == TD_ARRAY) {
            type_desc *et = static_cast<type_desc *>(t->element);
            int step = t->direction == -1 ? -1 : 1;
            for (int i = 0; i < count; i++) {
                // The index in the name follows the direction while the address follows the
                // position. In v of 7 downto 0, i = 2 is named "v(5)" and lies two element sizes
                // from the start.
                snprintf(name, sizeof name, "%s(%d)", node->name, td_left(t) + i * step);
                // name is overwritten in each round, so the node needs its own duplicate. The
                // child's value points into the parent's storage, so a write through either handle
                // is seen by both.
                new_node(&node->children, mem_strdup(name), et, (char *)var->value + (size_t)i * (size_t)et->size);
            }
        } else {
            const td_member *m = td_members(t);
            for (int i = 0; i < count; i++) {
                snprintf(name, sizeof name, "%s.%s", node->name, m[i].name ? m[i].name : "");
                // Members are placed by the offset in their descriptor, not by adding up sizes,
                // which leaves room for padding.
                new_node(&node->children, mem_strdup(name), m[i].type, (char *)var->value + m[i].offset);
            }
        }
    }
    int i = 0;
    // Bounded by count as well as by the list, so no more slots are written than the buffer was
    // sized for.
    for (var_node *c = node->children; c && i < count; c = c->next)
        buffer[i++] = c->var;
    return buffer;
}

// ------------------------------------------------------ traced entries

extern "C" fli_var_rec * tvr_FindVar(const char *name)
{
    // As in the type routines, the untraced path goes straight to the body. When tracing, the name
    // is recorded before the body checks it, and a null result is recorded as well.
    if (!fli_trace_on)
        return tvr_FindVar_body(name);
    fli_trace_enter_class("tvr_FindVar", TC_CREATE);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    fli_var_rec * r = tvr_FindVar_body(name);
    fli_trace_return_handle(r, TK_VARIABLE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" fli_var_rec * tvr_FirstVar(process_rec *process)
{
    if (!fli_trace_on)
        return tvr_FirstVar_body(process);
    fli_trace_enter_class("tvr_FirstVar", TC_CREATE);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_args_done();
    fli_var_rec * r = tvr_FirstVar_body(process);
    fli_trace_return_handle(r, TK_VARIABLE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" fli_var_rec * tvr_NextVar(void)
{
    if (!fli_trace_on)
        return tvr_NextVar_body();
    fli_trace_enter_class("tvr_NextVar", TC_CREATE);
    // There are no arguments to record, but the argument list is still closed before the body
    // runs.
    fli_trace_args_done();
    fli_var_rec * r = tvr_NextVar_body();
    fli_trace_return_handle(r, TK_VARIABLE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" const char * tvr_GetVarName(fli_var_rec *var)
{
    if (!fli_trace_on)
        return tvr_GetVarName_body(var);
    fli_trace_enter_class("tvr_GetVarName", TC_PLAIN);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_args_done();
    const char * r = tvr_GetVarName_body(var);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" long tvr_GetVarValue(fli_var_rec *var)
{
    if (!fli_trace_on)
        return tvr_GetVarValue_body(var);
    fli_trace_enter_class("tvr_GetVarValue", TC_PLAIN);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_args_done();
    long r = tvr_GetVarValue_body(var);
    fli_trace_return_long(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void * tvr_GetArrayVarValue(fli_var_rec *var, void *buffer)
{
    if (!fli_trace_on)
        return tvr_GetArrayVarValue_body(var, buffer);
    fli_trace_enter_class("tvr_GetArrayVarValue", TC_PLAIN);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_arg_address(buffer, 1);
    fli_trace_args_done();
    void * r = tvr_GetArrayVarValue_body(var, buffer);
    fli_trace_return_address((const void *)r, "void *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void * tvr_GetVarAddr(const char *name)
{
    if (!fli_trace_on)
        return tvr_GetVarAddr_body(name);
    fli_trace_enter_class("tvr_GetVarAddr", TC_PLAIN);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    void * r = tvr_GetVarAddr_body(name);
    fli_trace_return_address((const void *)r, "void *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" type_desc * tvr_GetVarType(fli_var_rec *var)
{
    if (!fli_trace_on)
        return tvr_GetVarType_body(var);
    fli_trace_enter_class("tvr_GetVarType", TC_CREATE);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_args_done();
    type_desc * r = tvr_GetVarType_body(var);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" const char * tvr_GetVarImage(const char *name)
{
    if (!fli_trace_on)
        return tvr_GetVarImage_body(name);
    fli_trace_enter_class("tvr_GetVarImage", TC_PLAIN);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    const char * r = tvr_GetVarImage_body(name);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetVarImageById(fli_var_rec *var)
{
    if (!fli_trace_on)
        return tvr_GetVarImageById_body(var);
    fli_trace_enter_class("tvr_GetVarImageById", TC_PLAIN);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_args_done();
    const char * r = tvr_GetVarImageById_body(var);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_Image1(fli_var_rec *var)
{
    if (!fli_trace_on)
        return tvr_Image1_body(var);
    fli_trace_enter_class("tvr_Image1", TC_PLAIN);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_args_done();
    const char * r = tvr_Image1_body(var);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_SetVarValue(fli_var_rec *var, long value)
{
    // Returning a call of type void is valid in C++ and ends the untraced path here.
    if (!fli_trace_on)
        return tvr_SetVarValue_body(var, value);
    fli_trace_enter_class("tvr_SetVarValue", TC_CREATE);
    fli_trace_arg_handle(var, TK_VARIABLE);
    // For arrays, records and the floating and time kinds the trace shows the long as passed,
    // which may be an address and not the value stored.
    fli_trace_arg_long((long)value);
    fli_trace_args_done();
    tvr_SetVarValue_body(var, value);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" fli_var_rec ** tvr_GetVarSubelements(fli_var_rec *var, fli_var_rec **buffer)
{
    if (!fli_trace_on)
        return tvr_GetVarSubelements_body(var, buffer);
    fli_trace_enter_class("tvr_GetVarSubelements", TC_CREATE);
    fli_trace_arg_handle(var, TK_VARIABLE);
    fli_trace_arg_address(buffer, 1);
    fli_trace_args_done();
    fli_var_rec ** r = tvr_GetVarSubelements_body(var, buffer);
    // r may be the caller's own buffer, a newly allocated one, or null after a refusal.
    fli_trace_return_array((void *const *)r, 0, TK_VARIABLE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}
