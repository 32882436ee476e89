// The built-in slots of Verilog behaviour: threads, non-blocking
// assignments, variables, their waits and forces, and the scalar type
// descriptors; and the hooks that tie them to the hierarchy and the units.
#include "kernel/load/codegen/kernel_builtins.h"

#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_nba.h"
#include "kernel/core/vl_thread.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/elab/process_location.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/verilog/vl_var.h"
#include "kernel/verilog/vl_hazard.h"
#include "kernel/load/startup/options.h"
#include "shared/base/messages.h"

// A variable object is linked into the hierarchy as it is.
static_assert(sizeof(vl_var_object) == sizeof(hier_rec));
static_assert(offsetof(vl_var_object, storage) == offsetof(hier_rec, first_child));
static_assert(offsetof(vl_var_object, type) == offsetof(hier_rec, data));
static_assert(offsetof(vl_var_object, aux) == offsetof(hier_rec, processes));
static_assert(sizeof(vl_var_decl) == sizeof(hier_desc));

static type_desc scalar_types[6];
static const type_desc *scalar_type(int i, int32_t kind, int32_t left)
{
    type_desc *t = &scalar_types[i];
    if (!t->size)
        vl_init_type(t, kind, left, 0);
    return t;
}
static const type_desc *scalar_net_td(void) { return scalar_type(0, TD_NET, 0); }
static const type_desc *scalar_reg_td(void) { return scalar_type(1, TD_REG, 0); }
static const type_desc *integer_td(void) { return scalar_type(2, TD_REG_SIGNED, 31); }
static const type_desc *unsigned_td(void) { return scalar_type(3, TD_REG, 31); }
static const type_desc *time_td(void) { return scalar_type(4, TD_REG, 63); }
static const type_desc *real_td(void) { return scalar_type(5, TD_REAL, 0); }

// The return entries of the modules' tasks, by design unit.
struct return_entry {
    du_rec *unit;
    void *entry;
};
static return_entry return_entries[256];
static int return_entry_count = 0;

static void set_rtn_entry(void *entry)
{
    du_rec *u = hier_du_of(current_region);
    for (int i = 0; i < return_entry_count; i++)
        if (return_entries[i].unit == u) {
            return_entries[i].entry = entry;
            return;
        }
    if (return_entry_count < (int)(sizeof return_entries / sizeof return_entries[0]))
        return_entries[return_entry_count++] = return_entry{u, entry};
    else
        rt_report(SEV_FATAL, "vl_set_rtnEntry: more than %d modules with tasks", return_entry_count);
}

static void *unit_return_entry(void *scope)
{
    du_rec *u = hier_du_of(static_cast<hier_rec *>(scope));
    for (int i = 0; i < return_entry_count; i++)
        if (return_entries[i].unit == u)
            return return_entries[i].entry;
    rt_report(SEV_FATAL, "vl_disable_threads: the module has no return entry");
    return nullptr;
}

static bool is_step_patch(const uint8_t *at)
{
    return at[0] == 0xE8 && branch_target(at) == reinterpret_cast<uint8_t *>(cg_routines.suspend_with_status_3);
}

// A call among the first five bytes at the address that returns inside them:
// code that a poll may run under would go back into a patch planted there.
static bool call_returns_under_patch(const uint8_t *at)
{
    for (const uint8_t *a = at; a < at + 5;) {
        int n = insn_length(a);
        if (n <= 0)
            return true;
        bool call = a[0] == 0xE8 || (a[0] == 0xFF && ((a[1] >> 3) & 7) >= 2 && ((a[1] >> 3) & 7) <= 3);
        if (call && a + n < at + 5)
            return true;
        a += n;
    }
    return false;
}

// Single stepping in a thread or a VHDL process. A pc outside the pending
// step range (none after a step that ran its statement to a wait) stops it
// before it runs (1); inside it the step patches go at every target the
// range's code can reach, at its end and at the return target: where the
// caller of a routine stopped in goes on (frame: the innermost frame in
// the unit's code), else the tag given (a thread's top return record).
// Ahead: the code stands before the pc and reaches it first on its way
// in (a process with a sensitivity list, shown at its first statement
// while it waits after its last), and comes back to it only after a wait.
static int step_range_check(uint8_t *pc, saved_frame *f, uint8_t *tag, int ahead = 0)
{
    du_rec *u = pc ? du_of_code_address(pc) : nullptr;
    if (!u || u->line_count == 0)
        return 0;
    uint8_t *start = srcmap_last.step_start, *end = srcmap_last.step_end;
    // A range that starts at the unit's first statement bounds the pc below
    // by the start of the routine that holds it.
    uint8_t *low = start;
    if (start && start == static_cast<uint8_t *>(u->lines[0].address)) {
        uint8_t *routine = nullptr;
        if (du_statement_at(u, pc, &routine) != AM_UNIT_END && routine)
            low = routine;
    }
    if (!start || !end || pc < low || pc >= end)
        return 1;
    uint8_t *extra = nullptr;
    if (f) {
        uint8_t *ret = f->next ? static_cast<uint8_t *>(saved_frame_return(f->next)) : nullptr;
        if (ret && du_of_code_address(ret))
            extra = ret == pc ? end : ret;
    } else {
        extra = tag;
    }
    cg_collect_targets(!bp_step_over, start, end, extra);
    // The code goes on at the pc: a step patch there (a loop back to the
    // statement it stands at) would stop it again before it moved. It is
    // planted by the next poll instead, which the loop's way back passes:
    // the count is set so that the poll calls its service. Code that still
    // has to reach the pc gets no patch there at all: the poll on its way
    // in would plant it before the statement ran.
    if (is_step_patch(pc)) {
        code_patch_remove(pc);
        if (!ahead && !call_returns_under_patch(pc)) {
            step_patch_pending = pc;
            if (break_poll_count < break_poll_limit - 1)
                break_poll_count = break_poll_limit - 1;
        }
    }
    return 0;
}

// Set while a step over runs a thread its statement started: the range
// stays for the parent that goes on after it.
static int keep_step_range = 0;

static int thread_step_check(vl_thread *t, void *where)
{
    // A step over a statement that started this thread (a task of another
    // instance, a fork) runs it whole: its parent waits inside the range.
    // (The parent's own run has cleared the range's end: the statement's.)
    if (bp_step_over && t->parent && t->parent->process && srcmap_last.step_start) {
        uint8_t *at = static_cast<uint8_t *>(vl_thread_current_pc(t->parent->process));
        uint8_t *start = srcmap_last.step_start;
        uint8_t *end = srcmap_last.step_end ? srcmap_last.step_end : srcmap_next_line_address(start + 1);
        if (at && end && at >= start && at <= end) {
            keep_step_range = 1;
            return 0;
        }
    }
    return step_range_check(static_cast<uint8_t *>(where), static_cast<saved_frame *>(vl_thread_frame_chain(t)),
                            t->returns ? static_cast<uint8_t *>(t->returns->tag) : nullptr);
}

// The target of the call or unconditional jump at the address, read from
// the bytes a planted call covers; null for any other instruction.
static uint8_t *direct_target(uint8_t *at, int *call)
{
    const uint8_t *b = code_patch_saved(at);
    if (!b)
        b = at;
    *call = b[0] == 0xE8;
    if (b[0] == 0xEB)
        return at + 2 + (int8_t)b[1];
    if (b[0] == 0xE9 || b[0] == 0xE8) {
        int32_t rel;
        memcpy(&rel, b + 1, 4);
        return at + 5 + rel;
    }
    return nullptr;
}

// A step over that enters a task from its own range: the task's first
// statement loses its step patch (a breakpoint planted there stays) and the
// step stops where the caller goes on, at the tag the task returns to.
static void step_over_task(void *call_return, void *tag)
{
    uint8_t *at = static_cast<uint8_t *>(call_return);
    uint8_t *start = srcmap_last.step_start, *end = srcmap_last.step_end;
    if (!start || !end || at <= start || at > end || !tag)
        return;
    uint8_t *body = srcmap_next_line_address(at);
    if (body && is_step_patch(body))
        code_patch_remove(body);
    // The tag may lie inside the caller's statement: calls of the kernel
    // and a jump from it (back to a loop's head) lead to the statement where
    // the caller goes on; other code runs to the next statement.
    uint8_t *go_on = static_cast<uint8_t *>(tag);
    for (int i = 0; i < 8 && srcmap_next_line_address(go_on) != go_on; i++) {
        if (int poll = inline_poll_length(go_on)) {
            go_on += poll;   // the break poll: a call of the kernel
            continue;
        }
        int call = 0;
        uint8_t *to = direct_target(go_on, &call);
        if (!to || (call && du_of_code_address(to)))
            break;
        go_on = call ? go_on + 5 : to;
    }
    uint8_t *next = srcmap_next_line_address(go_on);
    if (next && next != go_on)
        cg_collect_targets(0, go_on, next, nullptr);
    else
        code_patch_step(go_on);
}

// The run is over: its step patches go with every other planted call (the
// breakpoints are planted again when the run goes on), and the range and a
// patch still waiting for a poll with them.
static void thread_step_done(void)
{
    process_hooks.bp_remove_all();
    step_patch_pending = nullptr;
    // A step over keeps the range while the statement's thread waits for
    // the threads it started, and while those run.
    if (keep_step_range)
        keep_step_range = 0;
    else if (!(bp_step_over && current_vl_thread && current_vl_thread->first_child))
        srcmap_last.step_end = nullptr;
}

// A VHDL process in step mode: outside the step range it stops before it
// runs, inside it runs with the step patches over the range, which go when
// it suspends or ends.
static void run_vhdl_process_stepping(QvProcState *state)
{
    int stepping = 0;
    if (tarok_single_step && !in_foreign_code) {
        if (tarok_single_step != 1) {
            tarok_single_step = 0;
            dispatch_hooks.kernel_service();
        }
        if (tarok_single_step == 1) {
            uint8_t *pc = static_cast<uint8_t *>(process_current_pc(state->process));
            saved_frame *f = process_frame_chain(state);
            int ahead = !f && !state->resume_pc && (state->process->flags & PROCESS_HAS_SENSITIVITY_LIST);
            if (step_range_check(pc, f, nullptr, ahead)) {
                queue_stop_process(RUN_STEP);
                if (state->saved_stack)
                    mark_current_process_stopped();
                return;
            }
            stepping = 1;
        }
    }
    run_native_vhdl_process_body(state);
    if (stepping)
        thread_step_done();
}

// Hazard reports name processes as the commands do.
static void hazard_process_name(process_rec *p, char *buffer, int size) { dispatch_hooks.process_full_name(p, buffer, size); }

// Scopes of named blocks, tasks and functions: the scope records its
// declaration (which records the current design unit) and the instance's
// data, gets its child slots and becomes the current region at its slot.
static void open_scope(int slot, int child_count, hier_rec *scope, hier_desc *decl)
{
    scope->desc = decl;
    decl->unit = hier_du_of(current_region);
    scope->data = current_region ? current_region->data : nullptr;
    scope->processes = nullptr;
    if (child_count > 0) {
        scope->child_array = (hier_rec **)core_nofree_alloc((size_t)child_count * sizeof(hier_rec *));
        decl->child_count = child_count;
    }
    hier_push_region(scope, slot);
}

static void block_open(int slot, int child_count, hier_rec *scope, hier_desc *decl)
{
    vl_scope_stats.blocks++;
    open_scope(slot, child_count, scope, decl);
}

// A task's descriptor keeps its code in its seventh word; its node has one
// word more, the head of its activation circle.
static void task_open(int slot, int child_count, hier_rec *scope, hier_desc *decl, void *entry)
{
    vl_scope_stats.tasks++;
    decl->inlined = (int32_t)(intptr_t)entry;
    ((void **)scope)[9] = nullptr;
    open_scope(slot, child_count, scope, decl);
}

static void function_open(int slot, int child_count, hier_rec *scope, hier_desc *decl, void *result, void *storage)
{
    vl_scope_stats.functions++;
    (void)result;
    (void)storage;
    ((void **)scope)[9] = nullptr;
    open_scope(slot, child_count, scope, decl);
}

static void scope_enter(hier_rec *scope) { current_region = scope; }
static void scope_exit(void)
{
    if (current_region)
        current_region = current_region->parent;
}

// A cell: the current scope's full type becomes 228.
static void set_celldefine(int flag)
{
    if (flag && current_region && current_region->desc)
        current_region->desc->kind_type = (current_region->desc->kind_type & 0xFFFFu) | (228u << 16);
}

// A temporary of the type's size one frame level deeper than the current:
// it outlives the calling expression's level and goes with the next pop.
static void *reg_alloc(const type_desc *type)
{
    temp_heap_depth++;
    void *p = temp_heap_alloc(type && type->size > 0 ? (uint32_t)type->size : 8u);
    temp_heap_depth--;
    return p;
}

static void link_variable(int slot, vl_var_object *object)
{
    hier_link_child(current_region, reinterpret_cast<hier_rec *>(object), slot);
}

// Restart: the temporaries and assignments start anew; the units record
// their return entries again as they are elaborated.
static void sched_reset(int)
{
    vl_sched_reset();
    vl_var_forces_reset();
    return_entry_count = 0;
    vl_scope_stats = vl_scope_counts{};
    // The dispatcher's reset switched the hazard check off.
    if (timing_options.hazards)
        vl_hazard_enable();
}

#define BIND(name, f) { name, reinterpret_cast<void *>(&f) }
static const struct {
    const char *name;
    void *address;
} vl_thread_slots[] = {
    BIND("vl_init_thread", vl_init_thread),
    BIND("vl_create_initial", vl_create_initial),
    BIND("vl_create_contasgn", vl_create_contasgn),
    BIND("vl_create_always", vl_create_always),
    BIND("vl_init_sensitized_thread", vl_init_sensitized_thread),
    BIND("vl_pop_sensitized_thread", vl_pop_sensitized_thread),
    BIND("vl_immediate_process", vl_immediate_process),
    BIND("vl_set_thread_flags", vl_set_thread_flags),
    BIND("vl_push_return", vl_push_return),
    BIND("vl_clear_triggers", vl_clear_triggers),
    BIND("vl_disable_triggers", vl_disable_triggers),
    BIND("vl_enable_triggers", vl_enable_triggers),
    BIND("vl_end_thread", vl_end_thread),
    BIND("vl_disable_threads", vl_disable_threads),
    BIND("vl_fork_nonblocking", vl_fork_nonblocking),
    BIND("vl_call_external", vl_call_external),
    BIND("vl_run_force", vl_run_force),
    BIND("vl_delay_thread", vl_delay_thread),
    BIND("vl_set_rtnEntry", set_rtn_entry),
    // Temporaries and non-blocking assignments.
    BIND("vl_make_stacked_temp", vl_make_stacked_temp),
    BIND("vl_stacked_temp", vl_stacked_temp),
    BIND("vl_queue_nba", vl_queue_nba),
    BIND("vl_delay_nba", vl_delay_nba),
    BIND("vl_init_static_nba", vl_init_static_nba),
    BIND("vl_queue_static_nba", vl_queue_static_nba),
    BIND("vl_delay_static_nba", vl_delay_static_nba),
    BIND("vl_nba", vl_nba),
    {"&nba_tail", &process_list_append[3]},
    // Variables, their waits and forces.
    BIND("vl_init_value", vl_init_value),
    BIND("vl_init_var", vl_init_var),
    BIND("vl_reg_asgn", vl_reg_asgn),
    BIND("vl_reg_scalarasgn", vl_reg_scalarasgn),
    BIND("vl_reg_bitasgn", vl_reg_bitasgn),
    BIND("vl_reg_partasgn", vl_reg_partasgn),
    BIND("vl_reg_memasgn", vl_reg_memasgn),
    BIND("vl_queue_var", vl_queue_var),
    BIND("vl_dequeue_var_events", vl_dequeue_var_events),
    BIND("vl_queue_scalar_net", vl_queue_scalar_net),
    BIND("vl_queue_net", vl_queue_net),
    BIND("vl_queue_atomic_net", vl_queue_atomic_net),
    BIND("vl_queue_net_index", vl_queue_net_index),
    BIND("vl_queue_net_index_alias", vl_queue_net_index_alias),
    BIND("vl_queue_net_slice", vl_queue_net_slice),
    BIND("vl_queue_net_slice_alias", vl_queue_net_slice_alias),
    BIND("vl_start_force", vl_start_force),
    BIND("vl_force", vl_force),
    BIND("vl_release", vl_release),
    BIND("vl_start_index_force", vl_start_index_force),
    BIND("vl_start_slice_force", vl_start_slice_force),
    BIND("vl_index_force", vl_index_force),
    BIND("vl_slice_force", vl_slice_force),
    BIND("vl_index_release", vl_index_release),
    BIND("vl_slice_release", vl_slice_release),
    BIND("vl_reg_alloc", reg_alloc),
    BIND("vl_block_open", block_open),
    BIND("vl_task_open", task_open),
    BIND("vl_function_open", function_open),
    BIND("vl_scope_enter", scope_enter),
    BIND("vl_scope_exit", scope_exit),
    BIND("vl_set_celldefine", set_celldefine),
    BIND("vl_obj_ref", vl_obj_ref),
    BIND("vl_obj_index_ref", vl_obj_index_ref),
    BIND("vl_obj_slice_ref", vl_obj_slice_ref),
    BIND("vl_obj_asgn", vl_obj_asgn),
    BIND("vl_obj_index_asgn", vl_obj_index_asgn),
    BIND("vl_obj_slice_asgn", vl_obj_slice_asgn),
    BIND("vl_queue_obj", vl_queue_obj),
    BIND("vl_slice_check", vl_slice_check),
    BIND("vl_index_check", vl_index_check),
    BIND("hzrd_add_reader", hzrd_add_reader),
    BIND("hzrd_add_writer", hzrd_add_writer),
    BIND("vl_scalar_net_td", scalar_net_td),
    BIND("vl_scalar_reg_td", scalar_reg_td),
    BIND("vl_integer_td", integer_td),
    BIND("vl_unsigned_td", unsigned_td),
    BIND("vl_time_td", time_td),
    BIND("vl_real_td", real_td),
};
#undef BIND

int vl_thread_builtins_bind(void)
{
    vl_var_bind();
    vl_var_hooks.link_object = link_variable;
    vl_thread_hooks.return_entry = unit_return_entry;
    vl_thread_hooks.region_unlink_process = region_unlink_process;
    vl_thread_hooks.step_check = thread_step_check;
    vl_thread_hooks.step_done = thread_step_done;
    vl_thread_hooks.step_over_task = step_over_task;
    process_hooks.run_native_vhdl_process = run_vhdl_process_stepping;
    cg_routines.vl_pop_return = vl_pop_return;
    cg_routines.vl_push_return = reinterpret_cast<void (*)()>(vl_push_return);
    restart_resets[RR_VL_SCHED].reset = sched_reset;
    hzrd_process_name = hazard_process_name;
    if (timing_options.hazards)
        vl_hazard_enable();
    int n = 0;
    for (const auto &b : vl_thread_slots)
        n += builtin_bind_named(b.name, b.address);
    return n;
}

