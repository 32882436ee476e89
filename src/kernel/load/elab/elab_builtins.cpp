#include "kernel/load/elab/elab_builtins.h"
#include "kernel/core/vl_thread.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/entry_small.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/temp_heap.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/units/du_load.h"
#include "shared/base/messages.h"
#include "shared/base/type_desc.h"

uint32_t elab_data_bytes;

// ---------------------------------------------------------------- hooks

static int no_foreign_break(void) { return 0; }
static void no_events(void) {}
static void plain_fatal_text(char *buffer, size_t size) { snprintf(buffer, size, "Fatal error"); }
// NOT-BUILT: hiding a no-debug region's internals belongs to the
// elaboration driver's end walks.
static void hide_nodebug_not_built(hier_rec *) { routine_not_built("hier_hide_nodebug"); }

static void vl_thread_enumerate(process_rec *process, const enum_callbacks *callbacks);

static const elab_builtin_hooks_t elab_builtin_defaults = {
    no_foreign_break, no_events, plain_fatal_text, hide_nodebug_not_built, vl_thread_enumerate,
};
elab_builtin_hooks_t elab_builtin_hooks = elab_builtin_defaults;

void elab_builtin_hooks_reset(void) { elab_builtin_hooks = elab_builtin_defaults; }

// ---------------------------------------------------------------- running

// Generated code run from here: elaboration code on the small entry,
// debug code on the full one. A fatal report in it ends the code through
// a guard of its own; the entry cell and the loading flag come back.
struct code_run {
    void *static_link;
    void *frame;
    void *code;
    int small;
};

static int run_code_body(void *argument)
{
    code_run *run = static_cast<code_run *>(argument);
    if (run->small)
        call_process_code_small(run->static_link, run->frame, run->code);
    else
        call_process_code(run->static_link, run->frame, run->code);
    return 0;
}

static int run_code_guarded(code_run *run)
{
    uintptr_t saved_entry_sp = entry_sp;
    int saved_loading = loading_flag;
    loading_flag = 1;
    int status = fail_guard_try(run_code_body, run);
    entry_sp = saved_entry_sp;
    loading_flag = saved_loading;
    return status;
}

// Code left early leaves open the blocks and generate copies it entered:
// the caller's region is made current again, so that the caller's next
// instance is not elaborated inside them.
static void leave_open_regions(hier_rec *caller_region)
{
    for (hier_rec *r = current_region; r; r = r->parent)
        if (r == caller_region) {
            while (current_region != caller_region)
                hier_pop_region();
            return;
        }
}

int elab_run_unit_code(du_rec *unit)
{
    if (!elab_builtin_hooks.foreign_break_pending())
        elab_builtin_hooks.serve_events();

    // The state of the caller, put back afterwards whatever happens in the
    // code: a fatal report leaves it through the guard below.
    du_rec *saved_unit = du_elaborating;
    QvProcState *saved_proc = proc_desc;
    temp_heap_save_rec *saved_heap = temp_heap_save();
    hier_rec *saved_region = current_region;

    du_elaborating = unit;
    unit->elab_count++;
    proc_desc = nullptr;
    abandoned_code_address = nullptr;
    void *data = current_region ? current_region->data : nullptr;
    code_run run = {data, data, unit->entry, 1};
    int status = unit->entry ? run_code_guarded(&run) : 0;

    proc_desc = saved_proc;
    temp_heap_restore(saved_heap);
    du_elaborating = saved_unit;
    if (status == 0) {
        leave_open_regions(saved_region);
        return 1;
    }
    // An elaboration error left the unit's code after its own message: the
    // load fails with that message alone.
    if (status == FAIL_ELAB_ERROR) {
        elab_error = 1;
        leave_open_regions(saved_region);
        return 0;
    }

    char text[1024];
    text[0] = '\0';
    elab_builtin_hooks.run_report_fatal(text, sizeof text);
    size_t n = strlen(text);
    while (n && text[n - 1] == '\n')
        text[--n] = '\0';
    char region[1025];
    snprintf(region, sizeof region, "%s", current_region ? hier_full_path(current_region, nullptr, 0) : "");
    out_printf("%s while elaborating region: %s\n", text, region);
    leave_open_regions(saved_region);
    return 0;
}

int elab_package_code(du_rec *unit) { return elab_run_unit_code(unit) ? 0 : -1; }

// ---------------------------------------------------------------- built-ins

extern "C" void *init_arch(uint32_t size, uint32_t full_type, void *debug_entry)
{
    if (du_elaborating)
        du_elaborating->debug_entry = debug_entry;
    hier_rec *region = current_region;
    if (full_type && region && region->desc)
        region->desc->kind_type = (region->desc->kind_type & 0xFFFFu) | (full_type << 16);
    // A Verilog module's code runs once per elaboration phase in the same
    // region: the data area of its first run stays.
    if (region && region->data && hier_is_verilog_scope(region))
        return region->data;
    elab_data_bytes += size;
    if (!size)
        return nullptr;
    void *data = core_nofree_alloc(size);
    if (region)
        region->data = data;
    return data;
}

extern "C" void destroy_subregion(uint32_t flags)
{
    hier_rec *region = current_region;
    du_rec *unit = region && region->desc && region->desc->unit ? region->desc->unit : du_elaborating;
    // The flags are read as "any set"; a flag above the low byte still counts.
    if (unit)
        unit->nodebug = (uint8_t)((flags & 0xFFu) ? (flags & 0xFFu) : flags != 0);
    if (region)
        elab_builtin_hooks.hier_hide_nodebug(region);
}

extern "C" void immediate_process(void)
{
    if (proc_desc && proc_desc->process)
        set_process_priority(proc_desc->process, 1);
}

extern "C" void zero_delay_process(void) {}

// ---------------------------------------------------------------- enumeration

// The enumeration under way: the code address whose scopes are entered,
// the callbacks, the generics-only switch, the saved stack of the process
// being inspected and the frame its current scope's locals lie in.
static const void *enum_address;
static enum_callbacks enum_cb;
static int enum_generics_only;
static saved_stack_segment *enum_segment;
static uint8_t *enum_frame;
// How far out the scope last entered lies from the code where the process
// stands: the length of its code range when that range holds the address,
// the largest value for the process's scope entered from a subprogram's
// frames. A name declared in two scopes (a loop parameter hiding a
// variable, nested loops of one parameter name) means the inner one.
static uintptr_t enum_scope_span;

// The display of subprogram frames lies below the process's entry stack
// pointer, one word per static-link depth.
static int32_t display_offset(int32_t depth) { return -32 - 4 * depth; }

static uint8_t *slot_address(uint8_t *frame, int32_t offset) { return frame + (offset < 0 ? offset - 20 : offset + 8); }

static uint32_t value_or_address(uint8_t *at, int32_t size)
{
    if (size == 1)
        return *at;
    if (size == 4) {
        uint32_t w;
        memcpy(&w, at, 4);
        return w;
    }
    return (uint32_t)(uintptr_t)at;
}

static int ask_region(const char *name, int kind)
{
    return enum_cb.region ? enum_cb.region(enum_cb.data, name, kind) : 1;
}

static int in_code_range(const void *address, const void *low, const void *high)
{
    return (uintptr_t)address >= (uintptr_t)low && (uintptr_t)address < (uintptr_t)high;
}

extern "C" int start_region(void *low, void *high, int kind, const char *name)
{
    saved_frame *chain = proc_desc ? process_frame_chain(proc_desc) : nullptr;
    if (enum_address && in_code_range(enum_address, low, high)) {
        // The scope of the code where the process stands: its locals lie in
        // the frame of that code, the next one out from the suspension.
        enum_frame = chain && chain->next ? chain->next->saved : nullptr;
        enum_scope_span = (uintptr_t)high - (uintptr_t)low;
        return ask_region(name, kind);
    }
    if (kind == accProcess && chain) {
        // Waiting inside a subprogram, however deep: the process's own
        // scope is the code that called the outermost subprogram, the last
        // frame that returns into a unit's code.
        saved_frame *f = nullptr;
        for (saved_frame *g = chain->next; g; g = g->next)
            if (process_inspect_hooks.in_unit_code(saved_frame_return(g)))
                f = g;
        if (f && in_code_range(saved_frame_return(f), low, high)) {
            enum_frame = f->next ? f->next->saved : nullptr;
            enum_scope_span = UINTPTR_MAX;
            return ask_region(name, accProcess);
        }
        return 0;
    }
    if (enum_generics_only) {
        enum_scope_span = UINTPTR_MAX;
        return ask_region(name, kind);
    }
    return 0;
}

static type_desc *relocated_type(type_desc *type)
{
    saved_stack_segment *s = enum_segment;
    if (!s || !type)
        return type;
    return td_relocate_range(type, s->bottom, s->top, (const uint8_t *)s->buffer);
}

// The {type, data} pair of an array, with both relocated; a type equal to
// the object's own takes the copy already made of it.
static value_desc *relocated_pair(type_desc *type, void *data, type_desc *object_type, type_desc *relocated)
{
    value_desc *pair = (value_desc *)temp_heap_alloc(sizeof(value_desc));
    pair->type = type == object_type ? relocated : relocated_type(type);
    pair->value = saved_stack_address(enum_segment, data);
    return pair;
}

extern "C" int debug_object(int kind, type_desc *type, void *value, const char *name)
{
    if (!enum_cb.object)
        return 0;
    type_desc *t = relocated_type(type);
    void *v = saved_stack_address(enum_segment, value);
    if (t && t->kind == TD_ARRAY && v) {
        const value_desc *pair = (const value_desc *)v;
        v = relocated_pair(pair->type, pair->value, type, t);
    }
    return enum_cb.object(enum_cb.data, name, t, v, kind);
}

extern "C" int vl_debug_object(int kind, type_desc *type, void *value, const char *name)
{
    if (!enum_cb.object)
        return 0;
    type_desc *t = relocated_type(type);
    void *v = saved_stack_address(enum_segment, value);
    if (t && t->kind == TD_ARRAY)
        v = relocated_pair(type, value, type, t);
    return enum_cb.object(enum_cb.data, name, t, v, kind);
}

extern "C" uint32_t debug_fp_rel(int32_t offset, int32_t size)
{
    if (!enum_frame)
        return 0;
    return value_or_address(slot_address(enum_frame, offset), size);
}

// Where an object of an enclosing subprogram's frame is read after an
// up-level fault: zeros, so the debug code can go on to its end.
static uint8_t uplevel_scratch[16];

extern "C" void *debug_uplevel_addr(int32_t offset, int32_t depth)
{
    saved_stack_segment *s = enum_segment;
    saved_frame *found = nullptr;
    int32_t at = (int32_t)(s ? s->size : 0) + display_offset(depth);
    if (s && at >= 0 && (uint32_t)at + 4 <= s->size) {
        uint32_t live;
        memcpy(&live, (uint8_t *)s->buffer + at, 4);
        void *saved = saved_stack_address(s, (void *)(uintptr_t)live);
        process_frame_chain(proc_desc);   // builds the records on first use
        for (saved_frame *f = (saved_frame *)s->temps; f && !found; f = f->next)
            if (f->saved == saved)
                found = f;
    }
    if (!found) {
        rt_report(SEV_FATAL, "uplevel addressing internal error");
        memset(uplevel_scratch, 0, sizeof uplevel_scratch);
        return uplevel_scratch;
    }
    return slot_address(found->saved, offset);
}

extern "C" uint32_t debug_uplevel_rel(int32_t offset, int32_t size, int32_t depth)
{
    return value_or_address((uint8_t *)debug_uplevel_addr(offset, depth), size);
}

// The enumeration's state around one run of debug code.
struct enum_state {
    const void *address;
    enum_callbacks cb;
    int generics_only;
    saved_stack_segment *segment;
    uint8_t *frame;
    uintptr_t scope_span;
    QvProcState *proc;
    void *current_stack;
};

static void enum_save(enum_state *e)
{
    *e = {enum_address, enum_cb, enum_generics_only, enum_segment,
          enum_frame, enum_scope_span, proc_desc, current_saved_stack};
}

static void enum_restore(const enum_state *e)
{
    enum_address = e->address;
    enum_cb = e->cb;
    enum_generics_only = e->generics_only;
    enum_segment = e->segment;
    enum_frame = e->frame;
    enum_scope_span = e->scope_span;
    proc_desc = e->proc;
    current_saved_stack = e->current_stack;
}

static void enumerate_process(process_rec *process, const enum_callbacks *callbacks)
{
    if (!process || process->entry != run_native_vhdl_process) {
        if (process && process->entry == run_native_verilog_thread)
            elab_builtin_hooks.vl_thread_enumerate(process, callbacks);
        return;
    }
    QvProcState *state = (QvProcState *)process->argument;
    void *pc = process_current_pc(process);
    du_rec *unit = pc ? du_of_code_address((const uint8_t *)pc) : nullptr;
    if (!unit || !unit->debug_entry)
        return;
    enum_state saved;
    enum_save(&saved);
    enum_address = pc;
    enum_cb = *callbacks;
    enum_generics_only = 0;
    enum_segment = (saved_stack_segment *)state->saved_stack;
    enum_frame = nullptr;
    enum_scope_span = UINTPTR_MAX;
    proc_desc = state;
    current_saved_stack = state->saved_stack;
    code_run run = {state->static_link, state->frame, unit->debug_entry, 0};
    run_code_guarded(&run);
    enum_restore(&saved);
}

// A Verilog thread's objects: its unit's debug code where the thread
// stands, with the thread's instance data as the static link and no frame.
static void vl_thread_enumerate(process_rec *process, const enum_callbacks *callbacks)
{
    vl_thread *t = vl_thread_of(process);
    void *pc = t ? process_current_pc(process) : nullptr;
    du_rec *unit = pc ? du_of_code_address((const uint8_t *)pc) : nullptr;
    if (!unit || !unit->debug_entry)
        return;
    enum_state saved;
    enum_save(&saved);
    enum_address = pc;
    enum_cb = *callbacks;
    enum_generics_only = 0;
    enum_segment = (saved_stack_segment *)t->saved_stack;
    enum_frame = nullptr;
    enum_scope_span = UINTPTR_MAX;
    proc_desc = nullptr;
    current_saved_stack = t->saved_stack;
    code_run run = {t->instance_data, nullptr, unit->debug_entry, 0};
    run_code_guarded(&run);
    enum_restore(&saved);
}

void process_enumerate_objects(process_rec *process, const enum_callbacks *callbacks)
{
    // Copies of relocated descriptors live as long as the listing.
    temp_heap_save_rec *heap = temp_heap_save();
    temp_heap_enter();
    enumerate_process(process, callbacks);
    temp_heap_leave();
    pop_heap();
    temp_heap_restore(heap);
}

void region_enumerate_generics(hier_rec *region, const enum_callbacks *callbacks)
{
    du_rec *unit = region && region->desc ? region->desc->unit : nullptr;
    if (!unit || !unit->debug_entry)
        return;
    enum_state saved;
    enum_save(&saved);
    enum_address = nullptr;
    enum_cb = *callbacks;
    enum_generics_only = 1;
    enum_segment = nullptr;
    enum_frame = nullptr;
    enum_scope_span = UINTPTR_MAX;
    proc_desc = nullptr;
    current_saved_stack = nullptr;
    code_run run = {region->data, region->data, unit->debug_entry, 0};
    run_code_guarded(&run);
    enum_restore(&saved);
}

struct variable_search {
    const char *name;
    value_desc *result;
    int found;
    uintptr_t span;   // of the scope the match was found in
};

// The object of that name in the innermost scope that declares it: a
// later match replaces an earlier one only from a scope nearer the code.
static int match_variable(void *data, const char *name, type_desc *type, void *value, int)
{
    variable_search *v = static_cast<variable_search *>(data);
    if (!name || strcmp(name, v->name) != 0 || (v->found && enum_scope_span >= v->span))
        return 0;
    v->found = 1;
    v->span = enum_scope_span;
    if (type && type->kind == TD_ARRAY && value)
        *v->result = *(const value_desc *)value;
    else
        *v->result = {type, value};
    return 0;
}

int process_lookup_variable(process_rec *process, const char *name, value_desc *result)
{
    variable_search v = {name, result, 0, UINTPTR_MAX};
    enum_callbacks cb = {nullptr, match_variable, &v};
    // The answer's descriptors outlive the search: no frame of its own.
    enumerate_process(process, &cb);
    return v.found;
}
