/*
 * Creates, schedules, runs, disables and recycles Verilog threads, each a vl_thread paired with
 * the process record that the dispatcher runs. A new or woken thread reaches a process list
 * through vl_schedule_thread, and run_native_verilog_thread_body enters its code at the resume
 * address with current_vl_thread set. The built-ins called from that code find their thread
 * through this global. Return records lie both on a thread's stack and, for tasks and blocks, in a
 * circle by which vl_disable_threads reaches the threads inside. Ended threads go to a free list
 * that vl_thread_alloc draws on.
 */
#include "kernel/core/vl_thread.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_nba.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/messages.h"

vl_thread_globals vl_threads = {};
// Holds a single value: a second vl_init_sensitized_thread before the matching
// vl_pop_sensitized_thread replaces it.
vl_thread *saved_vl_thread = nullptr;

// ------------------------------------------------------------------ hooks

// NOT-BUILT: the design unit's return entry of a scope (the Verilog run
// time's vl_set_rtnEntry), reached only by a disable of another thread.
static void *return_entry_not_built(void *)
{
    routine_not_built("vl_set_rtnEntry");
    return nullptr;
}
// Without hazard detection a wake-up between threads records nothing.
static void no_hazard_trigger(vl_thread *) {}
// A scope's task code is the seventh word of its descriptor, its
// activation word the tenth word of the node (after the nine of a scope).
static void *task_code_of(void *scope)
{
    void **desc = scope ? *(void ***)scope : nullptr;
    return desc ? desc[6] : nullptr;
}
// Only the low 16 bits of the descriptor's first word are compared; a null scope or descriptor
// counts as no task.
static int scope_is_task(void *scope)
{
    uint32_t *desc = scope ? *(uint32_t **)scope : nullptr;
    return desc && (desc[0] & 0xFFFF) == 504;
}
// vl_push_return goes back the same nine words to find the scope from its activation word, so both
// must change together.
static vl_return_rec **activation_of(void *scope) { return scope ? (vl_return_rec **)((void **)scope + 9) : nullptr; }
static int no_step_check(vl_thread *, void *) { return 0; }
static void no_step_done(void) {}
static void no_step_over_task(void *, void *) {}
// Without regions nothing was linked.
static void no_region_unlink(process_rec *) {}

static const vl_thread_hooks_t vl_thread_hooks_defaults = {
    return_entry_not_built, no_hazard_trigger, task_code_of, scope_is_task, activation_of, no_step_check,
    no_region_unlink, no_step_done, no_step_over_task,
};
vl_thread_hooks_t vl_thread_hooks = vl_thread_hooks_defaults;
void vl_thread_hooks_reset(void) { vl_thread_hooks = vl_thread_hooks_defaults; }

// ---------------------------------------------------------------- creation

static void *instance_data_of(void *scope) { return scope ? ((void **)scope)[4] : nullptr; }

// The entry tells whether the argument is a thread at all. The process of a killed or left-behind
// thread has had its entry replaced and therefore gives null here.
vl_thread *vl_thread_of(process_rec *process)
{
    if (!process || process->entry != run_native_verilog_thread)
        return nullptr;
    return (vl_thread *)process->argument;
}

process_rec *vl_create_process(void *scope, const char *name, void (*entry)(void *), void *argument, int placed)
{
    process_rec *p = new_process(name, entry, argument, placed ? 2 : 0);
    if (scope)
        p->region = scope;
    return p;
}

// The allocator has to hand out zeroed memory: vl_init_thread fills in only a few fields, and
// vl_thread_alloc reads hazard before its memset.
static vl_thread *new_thread_record(void) { return (vl_thread *)core_nofree_alloc(sizeof(vl_thread)); }

// The code word keeps the start address while resume moves on; vl_thread_current_pc compares the
// two to recognize a thread that has not begun.
static void start_code(vl_thread *t, void *code, void *scope)
{
    t->code = code;
    t->resume = code;
    t->instance_data = instance_data_of(scope);
}

// There are three cases: a free record that still has its process is reused with it, a free record
// without one (its process was left behind by vl_free_thread) gets a new process, and an empty
// free list gives a new record. The thread is neither linked to a parent nor scheduled here.
vl_thread *vl_thread_alloc(const char *name, void *code, void *scope)
{
    vl_thread *t = vl_threads.free_list;
    if (t && t->process) {
        vl_threads.free_list = t->next_sibling;
        process_rec *p = t->process;
        p->action = get_native_verilog_table();
        // A recycled process may still carry the priority 3 that vl_fork_nonblocking gave it.
        p->priority = 0;
        p->region = scope;
        p->entry = run_native_verilog_thread;
        p->argument = t;
        p->name = name;
        // vl_free_thread unlinked the process from its region, so a named one has to be linked
        // again.
        if (name && scope)
            process_hooks.region_link_process(p, scope);
        // The hazard word belongs to the record and outlives its uses, so it is carried over the
        // memset.
        void *hazard = t->hazard;
        memset(t, 0, sizeof *t);
        t->process = p;
        t->hazard = hazard;
    } else {
        if (t)
            vl_threads.free_list = t->next_sibling;
        else
            t = new_thread_record();
        void *hazard = t->hazard;
        memset(t, 0, sizeof *t);
        t->hazard = hazard;
        t->process = vl_create_process(scope, name, run_native_verilog_thread, t, 0);
    }
    start_code(t, code, scope);
    return t;
}

// Children are put in front, so the list runs from the newest to the oldest.
static void link_child(vl_thread *parent, vl_thread *child)
{
    child->parent = parent;
    child->next_sibling = parent->first_child;
    parent->first_child = child;
}

static void *process_scope(vl_thread *t) { return t && t->process ? t->process->region : nullptr; }

// With a thread running, the new one becomes its child in the same scope and is scheduled at once.
// Without one, it takes the current region and new_process is asked to place it, so nothing is
// scheduled here.
process_rec *vl_init_thread(const char *name, void *code)
{
    vl_thread *parent = current_vl_thread;
    if (parent) {
        vl_thread *child = vl_thread_alloc(name, code, process_scope(parent));
        link_child(parent, child);
        vl_thread_hooks.hzrd_trigger(child);
        vl_schedule_thread(child);
        return child->process;
    }
    void *scope = process_hooks.current_region();
    vl_thread *t = new_thread_record();
    t->process = vl_create_process(scope, name, run_native_verilog_thread, t, 1);
    start_code(t, code, scope);
    return t->process;
}

process_rec *vl_create_initial(const char *name, void *code)
{
    vl_threads.initial_count++;
    return vl_init_thread(name, code);
}

process_rec *vl_create_contasgn(const char *name, void *code)
{
    vl_threads.contasgn_count++;
    return vl_init_thread(name, code);
}

process_rec *vl_create_always(const char *name, void *code, uint32_t flags)
{
    vl_threads.always_count++;
    // Any nonzero flags take the sensitized route, which leaves the new thread current until
    // vl_pop_sensitized_thread is called.
    if (flags == 0)
        return vl_init_thread(name, code);
    return vl_init_sensitized_thread(name, code, flags);
}

process_rec *vl_init_sensitized_thread(const char *name, void *code, uint32_t flags)
{
    saved_vl_thread = current_vl_thread;
    vl_thread *parent = current_vl_thread;
    vl_thread *t;
    if (parent) {
        t = vl_thread_alloc(name, code, process_scope(parent));
        link_child(parent, t);
    } else {
        void *scope = process_hooks.current_region();
        t = new_thread_record();
        t->process = vl_create_process(scope, name, run_native_verilog_thread, t, (flags & VL_THREAD_INITIAL_RUN) != 0);
        start_code(t, code, scope);
    }
    // The new thread is made current without running, so that calls such as vl_set_thread_flags
    // apply to it. A child made here is linked to its parent but not scheduled.
    current_vl_thread = t;
    t->process->flags |= (uint8_t)flags;
    if (name && !(flags & VL_THREAD_INITIAL_RUN))
        initial_process_count++;
    return t->process;
}

void vl_pop_sensitized_thread(void) { current_vl_thread = saved_vl_thread; }

// For a process with fixed sensitivity this has to come before vl_sensitize_thread, which chooses
// the trigger kind by the priority it finds.
void vl_immediate_process(process_rec *process) { process->priority = 1; }

void vl_set_thread_flags(uint32_t flags) { current_vl_thread->process->flags |= (uint8_t)flags; }

// ------------------------------------------------------------- scheduling

static void queue_process(process_rec *p)
{
    // A process is on at most one list, and a non-null next means that it is on one.
    if (p->next)
        return;
    // Priority 0 is first in, first out through the append point. The other priorities are put at
    // the head of their list, so the last one queued runs first.
    if (p->priority == 0) {
        p->next = *process_list_append[0];
        *process_list_append[0] = p;
        process_list_append[0] = &p->next;
    } else {
        p->next = process_lists[p->priority];
        process_lists[p->priority] = p;
    }
}

static int is_step_blocker(const process_rec *p) { return p && p->action == &step_blocker_entry; }

// Places the thread by who is asking: right behind the running thread's process, on the deferred
// list while foreign code runs, or else on the list of its priority. A thread that is already
// queued stays where it is.
void vl_schedule_thread(vl_thread *thread)
{
    process_rec *p = thread->process;
    vl_thread *running = current_vl_thread;
    if (running && current_process == running->process && current_process) {
        if (p->next)
            return;
        // The new item goes directly behind the running process, so children run newest first:
        // forking A and then B with X waiting gives running, A, X and then running, B, A, X. A
        // step blocker keeps its place next to the running process.
        process_rec *after = current_process;
        if (is_step_blocker(after->next))
            after = after->next;
        p->next = after->next;
        after->next = p;
        // The list's append point stays behind its last item.
        for (int i = 0; i < PROCESS_LIST_COUNT; i++)
            if (process_list_append[i] == &after->next)
                process_list_append[i] = &p->next;
        return;
    }
    if (in_foreign_code) {
        // The last deferred item links to itself instead of to null, so that its next still marks
        // it as queued. vl_run_thread_now empties this list.
        if (!p->next) {
            p->next = vl_threads.deferred ? vl_threads.deferred : p;
            vl_threads.deferred = p;
        }
        return;
    }
    queue_process(p);
}

void vl_sensitize_thread(process_rec *process, trigger_rec **chain, uint32_t edge_mask)
{
    // A mask of 0xFF stands for any change.
    uint8_t mask = (uint8_t)edge_mask;
    // With fixed sensitivity each call adds a trigger of the process's own that stays in the
    // chain. The plain kind serves mask 0xFF; any other mask needs the longer record, which keeps
    // the mask in its fourth word.
    if (process->flags & VL_THREAD_FIXED_SENSITIVITY) {
        int prio = process->priority != 0;
        if (mask == 0xFF) {
            trigger_rec *t = insert_trigger(chain, sizeof(trigger_rec), nullptr);
            t->action = action_address(prio ? ACT_qvktVlProcPriorityInsert : ACT_qvktVlProcInsert);
            t->data = process;
        } else {
            trigger_rec *t = insert_trigger(chain, sizeof(trigger_rec) + 4, nullptr);
            t->action = action_address(prio ? ACT_qvktVlProcPriorityEdgeInsert : ACT_qvktVlProcEdgeInsert);
            t->data = process;
            ((uint32_t *)t)[3] = mask;
        }
        return;
    }
    int kind = hazard_check_active ? ACT_qvktVlTrigsHzrd : ACT_qvktVlTrigs;
    // The other processes waiting on this chain share one trigger. It is usable directly when it
    // stands first; otherwise get_trigger_of_kind supplies it.
    trigger_rec *head = *chain;
    if (!head || head->action != action_address(kind))
        head = get_trigger_of_kind(chain, kind, PROCESS_TRIGGER_SIZE);
    // The mask is then written through process->sensitivity, which relies on the node just linked
    // being first in the process's list.
    link_trigger_process(head, process);
    ((sensitivity_node *)process->sensitivity)->word = mask;
}

void vl_clear_triggers(void) { clear_process_triggers(current_vl_thread->process); }

void vl_disable_triggers(void)
{
    // The mask moves to the second byte, where no edge matches it: 0x01 becomes 0x0100. A second
    // disable without an enable between them would turn 0x0100 into 0 and lose the mask.
    for (sensitivity_node *n = (sensitivity_node *)current_vl_thread->process->sensitivity; n; n = n->next_of_process)
        n->word = (n->word & 0xFF) << 8;
}

void vl_enable_triggers(void)
{
    for (sensitivity_node *n = (sensitivity_node *)current_vl_thread->process->sensitivity; n; n = n->next_of_process) {
        // The saved byte is copied down and also kept, so 0x0100 becomes 0x0101 and a repeated
        // enable changes nothing. A node that was never disabled has no saved byte and would end
        // up with mask 0, so a disable must come first.
        uint32_t saved = (n->word >> 8) & 0xFF;
        n->word = saved | (saved << 8);
    }
}

// ---------------------------------------------------------- return records

// An activation word holds the circle's own head record, made on first use,
// so that a record leaves its circle without knowing the head.
static vl_return_rec *take_return(void)
{
    vl_return_rec *r = vl_threads.return_free_list;
    if (r) {
        vl_threads.return_free_list = r->stack_link;
        CORE_RECORD_TAKE(r);
    } else
        r = (vl_return_rec *)core_nofree_alloc(sizeof *r);
    // A record linked to itself is in no circle; vl_fork_nonblocking tests for exactly that.
    r->next = r->prev = r;
    r->stack_link = nullptr;
    return r;
}

// Unlinking a record that is in no circle changes nothing, so release_return may call this on any
// record.
static void circle_unlink(vl_return_rec *r)
{
    r->prev->next = r->next;
    r->next->prev = r->prev;
    r->next = r->prev = r;
}

static vl_return_rec *circle_head(vl_return_rec **activation)
{
    if (!*activation) {
        vl_return_rec *h = (vl_return_rec *)core_nofree_alloc(sizeof *h);
        h->next = h->prev = h;
        *activation = h;
    }
    return *activation;
}

// The record goes in just before the head, so h->next is the oldest one and vl_disable_threads
// works from the oldest.
static void circle_append(vl_return_rec **activation, vl_return_rec *r)
{
    vl_return_rec *h = circle_head(activation);
    r->next = h;
    r->prev = h->prev;
    h->prev->next = r;
    h->prev = r;
}

// The record goes on top of the thread's stack but joins no circle; that is left to the caller.
vl_return_rec *vl_new_return_record(vl_thread *thread, void *tag)
{
    vl_return_rec *r = take_return();
    r->tag = tag;
    r->thread = thread;
    r->stack_link = thread->returns;
    thread->returns = r;
    return r;
}

void vl_push_return(vl_return_rec **activation, void *tag)
{
    // With a null activation the record lies only on the stack, and no disable can find it.
    vl_return_rec *r = vl_new_return_record(current_vl_thread, tag);
    if (activation) {
        circle_append(activation, r);
        // A step over a task call stops where the caller goes on, not in
        // the task's statements.
        if (tarok_single_step == 1 && bp_step_over && vl_thread_hooks.scope_is_task((void **)activation - 9))
            vl_thread_hooks.step_over_task(__builtin_return_address(0), tag);
    }
}

static void release_return(vl_return_rec *r)
{
    // The record must leave its circle before it is reused. Its stack_link becomes the free list's
    // link, so callers read that word before they release.
    circle_unlink(r);
    r->thread = nullptr;
    r->stack_link = vl_threads.return_free_list;
    vl_threads.return_free_list = r;
}

void *vl_pop_return(void)
{
    vl_thread *t = current_vl_thread;
    // The stack must not be empty: the top record is used without a test.
    vl_return_rec *r = t->returns;
    t->returns = r->stack_link;
    void *tag = r->tag;
    release_return(r);
    return tag;
}

void vl_free_return_records(vl_return_rec *stack)
{
    while (stack) {
        vl_return_rec *next = stack->stack_link;
        release_return(stack);
        stack = next;
    }
}

// ------------------------------------------------------------------ calls

void vl_call_external(void *scope, void *tag)
{
    // The task runs as a child thread, so the caller goes on when vl_end_thread finds its last
    // child gone. The return record belongs to the child, not to the caller, and joins the task's
    // circle so that a disable reaches the child.
    vl_thread *t = current_vl_thread;
    vl_thread *child = vl_thread_alloc(t->process->name, vl_thread_hooks.task_code(scope), scope);
    link_child(t, child);
    vl_thread_hooks.hzrd_trigger(child);
    vl_return_rec *r = vl_new_return_record(child, tag);
    if (vl_thread_hooks.scope_is_task(scope))
        circle_append(vl_thread_hooks.activation_head(scope), r);
    vl_schedule_thread(child);
}

// Makes a priority 3 thread for a pending assignment. It goes to the NBA list now, or is woken by
// an event after the delay; with neither a delay nor queue_now it is merely returned, and waking
// it is left to the caller.
vl_thread *vl_fork_nonblocking(const uint32_t *delay, int queue_now, void *code, void *tag, int take_sensitivity)
{
    vl_thread *t = current_vl_thread;
    vl_thread *n = vl_thread_alloc(nullptr, code, process_scope(t));
    process_rec *p = n->process;
    p->priority = 3;
    // A delay of zero is no delay: the thread goes straight to the NBA list and needs no event.
    if (delay && delay[0] == 0 && delay[1] == 0) {
        delay = nullptr;
        queue_now = 1;
    }
    if (t) {
        // The temporaries change owner, since the caller may end and free its own before the
        // assignment runs. Clearing the caller's word keeps them from being freed twice.
        n->temporaries = t->temporaries;
        t->temporaries = nullptr;
        if (take_sensitivity) {
            p->sensitivity = t->process->sensitivity;
            t->process->sensitivity = nullptr;
            // Each node points back at its process, and a trigger firing through an old pointer
            // would wake the caller instead.
            for (sensitivity_node *s = (sensitivity_node *)p->sensitivity; s; s = s->next_of_process)
                s->process = p;
        }
    }
    if (queue_now)
        vl_nba_append(p);
    if (t) {
        // The new thread joins every circle the caller's records lie in, so
        // that disabling the task or block reaches the pending assignment.
        vl_return_rec *top = nullptr, **at = &top;
        for (vl_return_rec *r = t->returns; r; r = r->stack_link) {
            if (r->next == r)
                continue;
            // The copy goes in just before the caller's record in the same circle, and the tail
            // pointer keeps the copies in the order of the caller's stack. Records that lie in no
            // circle are passed over.
            vl_return_rec *c = take_return();
            c->tag = tag;
            c->thread = n;
            c->next = r;
            c->prev = r->prev;
            r->prev->next = c;
            r->prev = c;
            *at = c;
            at = &c->stack_link;
        }
        n->returns = top;
    }
    if (delay && !queue_now) {
        QvEvent *e = alloc_event(action_address(ACT_qvkeWAKEUP), p);
        e->long_delay = nullptr;
        p->wakeup = e;
        schedule_event_delay(e, delay[0], (int32_t)delay[1]);
    }
    return n;
}

// -------------------------------------------------------------------- ends

// Nothing of the thread's may wake its record once it is recycled: its
// sensitivity nodes, its wake-up event and, for a process with direct
// triggers (which stay in their chains), the process itself, which is left
// behind as an item that does nothing.
static void noop_entry(void *) {}
static void detach_wakers(vl_thread *t)
{
    process_rec *p = t->process;
    if (p->sensitivity)
        clear_process_triggers(p);
    if (p->wakeup)
        cancel_wakeup(p);
}

// The stack copies threads hold now. A checkpoint keeps a thread's record
// but not its copy: a thread restored with a copy it no longer holds is
// ended with a message instead of resuming memory that is gone.
struct kept_stack {
    void *segment;
    vl_thread *thread;
};
// When all 64 entries are taken, a further copy goes unrecorded, and stack_held then answers yes
// for any segment it does not find.
static kept_stack kept_stacks[64];

void vl_thread_stack_kept(vl_thread *thread, void *segment)
{
    for (kept_stack &k : kept_stacks)
        if (!k.segment || k.segment == segment) {
            k.segment = segment;
            k.thread = thread;
            return;
        }
}
static void stack_gone(const void *segment)
{
    for (kept_stack &k : kept_stacks)
        if (k.segment == segment)
            k = kept_stack{};
}
// A segment found in the table must belong to this very thread. One not found counts as lost if
// there is an empty entry, because it would have been recorded there.
static int stack_held(const vl_thread *t, const void *segment)
{
    int full = 1;
    for (const kept_stack &k : kept_stacks) {
        if (k.segment == segment)
            return k.thread == t;
        if (!k.segment)
            full = 0;
    }
    return full;   // a full table cannot tell: the copy is taken as held
}

// A thread killed while it stood stopped inside its code: its copy goes.
static void drop_saved_stack(vl_thread *t)
{
    saved_stack_segment *s = (saved_stack_segment *)t->saved_stack;
    if (!s)
        return;
    stack_gone(s);
    t->saved_stack = nullptr;
    t->heap_save = nullptr;
    // This keeps run_native_verilog_thread_body from popping a temporary frame for a segment that
    // has just been freed.
    if (current_saved_stack == s)
        current_saved_stack = nullptr;
    // The frames and the buffer are reached through the segment, so it is freed last.
    saved_frames_release((saved_frame *)s->temps);
    core_free(s->buffer);
    core_free(s);
}

uint32_t vl_free_thread(void *thread)
{
    vl_thread *t = (vl_thread *)thread;
    drop_saved_stack(t);
    process_rec *p = t->process;
    if (p && p->name && p->region) {
        vl_thread_hooks.region_unlink_process(p);
        p->name = nullptr;
    }
    // Fixed triggers stay in their chains and still point at this process, so it is left to them
    // as an item that does nothing and the record is recycled without it. Any other process stays
    // with its record for the next use.
    if (p && (p->flags & VL_THREAD_FIXED_SENSITIVITY)) {
        p->action = get_func_param_process_table();
        p->entry = noop_entry;
        p->argument = nullptr;
        t->process = nullptr;
    } else if (p) {
        p->flags = 0;
    }
    // next_sibling now links the free list, so the thread must already be out of its parent's
    // child list.
    t->next_sibling = vl_threads.free_list;
    vl_threads.free_list = t;
    return 0;
}

// The child list is singly linked, so it is searched from the front; a thread without a parent is
// left as it is.
static void unlink_from_parent(vl_thread *t)
{
    vl_thread *p = t->parent;
    if (!p)
        return;
    for (vl_thread **at = &p->first_child; *at; at = &(*at)->next_sibling)
        if (*at == t) {
            *at = t->next_sibling;
            break;
        }
    t->parent = nullptr;
    t->next_sibling = nullptr;
}

void vl_end_thread(void)
{
    vl_thread *t = current_vl_thread;
    vl_thread *parent = t->parent;
    if (parent) {
        // Unlinking comes first, for the test for remaining children and because vl_free_thread
        // reuses next_sibling. The parent is scheduled only when its last child ends: with two
        // children, the first end wakes nobody.
        unlink_from_parent(t);
        if (!parent->first_child) {
            vl_thread_hooks.hzrd_trigger(parent);
            vl_schedule_thread(parent);
        }
    }
    vl_temp_free_list(t->temporaries);
    t->temporaries = nullptr;
    vl_free_return_records(t->returns);
    t->returns = nullptr;
    detach_wakers(t);
    vl_free_thread(t);
    current_vl_thread = nullptr;
}

static void free_entry(void *thread) { vl_free_thread(thread); }

// Frees a thread and all its descendants, children first. It does not take the thread out of its
// own parent's list, so a caller whose thread has a parent must unlink it beforehand.
void vl_kill_thread_tree(vl_thread *t)
{
    while (vl_thread *c = t->first_child) {
        t->first_child = c->next_sibling;
        c->parent = nullptr;
        vl_kill_thread_tree(c);
    }
    vl_free_return_records(t->returns);
    t->returns = nullptr;
    vl_temp_free_list(t->temporaries);
    t->temporaries = nullptr;
    process_rec *p = t->process;
    detach_wakers(t);
    // The running thread is tested for first, because its process may have a non-null next as well
    // without having to be reached again.
    if (t == current_vl_thread) {
        current_vl_thread = nullptr;
        vl_free_thread(t);
    } else if (p && p->next) {
        // Queued: freed when the dispatcher reaches it.
        p->action = get_func_param_process_table();
        p->entry = free_entry;
        p->argument = t;
    } else {
        vl_free_thread(t);
    }
}

// Empties a scope's circle of return records. A record without a tag means that its whole thread
// is killed; one with a tag means that its thread survives and goes on at that return. The result
// is 0 if the running thread was itself killed, and the caller must then not go on using it.
int vl_disable_threads(vl_return_rec **activation, void *tag)
{
    vl_thread *self = current_vl_thread;
    // This record supplies the tag for the running thread's next vl_pop_return. If that thread is
    // inside the disabled scope, the loop below releases the record again and leaves r on top, so
    // the thread returns by r's tag instead.
    vl_new_return_record(self, tag);
    vl_return_rec *h = circle_head(activation);
    while (h->next != h) {
        vl_return_rec *r = h->next;
        vl_thread *t = r->thread;
        process_rec *p = t->process;
        // Killing the thread releases its return records, r among them, so the circle shrinks and
        // the loop comes to an end. A process with a foreign entry carries an nba_call_rec as its
        // argument, which has to be given back first.
        if (!r->tag) {
            if (p && p->entry != run_native_verilog_thread)
                vl_nba_call_release((nba_call_rec *)p->argument);
            unlink_from_parent(t);
            vl_kill_thread_tree(t);
            continue;
        }
        void *entry = t == self ? nullptr : vl_thread_hooks.return_entry(process_scope(t));
        if (p->wakeup)
            cancel_wakeup(p);
        while (vl_thread *c = t->first_child) {
            t->first_child = c->next_sibling;
            c->parent = nullptr;
            vl_kill_thread_tree(c);
        }
        if (!(p->flags & (VL_THREAD_FIXED_SENSITIVITY | VL_THREAD_KEEP_TRIGGERS)) && p->sensitivity)
            clear_process_triggers(p);
        // Calls nested inside the disabled one are abandoned by dropping the records above r. The
        // record r leaves the circle but stays on the stack, where its tag is still needed for the
        // return.
        while (t->returns != r) {
            vl_return_rec *top = t->returns;
            t->returns = top->stack_link;
            release_return(top);
        }
        circle_unlink(r);
        if (t != self) {
            // A thread stopped inside its code goes on at the return entry,
            // not from its copy.
            drop_saved_stack(t);
            t->resume = entry;
            // Nothing happens here if the process is already queued; it then picks up the new
            // resume address when its turn comes.
            queue_process(p);
        }
    }
    return current_vl_thread != nullptr;
}

// ---------------------------------------------------------------- running

int vl_thread_set_statement(void *address)
{
    // Returns 0 when no thread is current, and 1 once the address is stored.
    vl_thread *t = current_vl_thread;
    if (!t)
        return 0;
    t->resume = address;
    return 1;
}

process_rec *vl_thread_process_resume(uint32_t resume_word)
{
    vl_thread *t = current_vl_thread;
    if (!t) {
        rt_report(SEV_FATAL, "vl_delay_thread: no Verilog thread is running");
        return nullptr;
    }
    // The address takes effect only at the next run of the thread; the caller uses the returned
    // process to arrange the wake-up.
    t->resume = (void *)(uintptr_t)resume_word;
    return t->process;
}

// Runs a thread until its code returns, whether it ended or is waiting. It either continues a
// saved stack copy or calls the code at the resume address, and it leaves current_vl_thread null.
void run_native_verilog_thread_body(void *argument)
{
    vl_thread *t = (vl_thread *)argument;
    process_rec *p = t->process;
    int stepping = 0;
    if (tarok_single_step && !in_foreign_code && p && p->name) {
        // A value other than 1 is a request for the kernel service, which may itself turn stepping
        // on, so the value is tested again afterwards.
        if (tarok_single_step != 1) {
            tarok_single_step = 0;
            dispatch_hooks.kernel_service();
        }
        if (tarok_single_step == 1) {
            // Outside the step range the thread stops before it runs; inside
            // it the step patches go over the range.
            if (vl_thread_hooks.step_check(t, vl_thread_current_pc(p))) {
                // The thread has not been entered and its fields are unchanged, so it can be run
                // from the same place later.
                queue_stop_process(RUN_STEP);
                if (t->saved_stack)
                    mark_current_process_stopped();
                return;
            }
            stepping = 1;
        }
    }
    current_vl_thread = t;
    saved_stack_segment *s = (saved_stack_segment *)t->saved_stack;
    if (s && !stack_held(t, s)) {
        // The pointer is cleared before vl_end_thread, since drop_saved_stack would otherwise free
        // memory that this run does not hold.
        t->saved_stack = nullptr;
        t->heap_save = nullptr;
        rt_report(SEV_ERROR, "A thread stopped inside its code when the checkpoint was taken cannot go on: %s",
                  p && p->name ? p->name : "<anonymous>");
        vl_end_thread();
        return;
    }
    current_saved_stack = s;
    if (s) {
        // The copy is used up by resuming, so it is forgotten beforehand. With saved_stack
        // cleared, a value found there after the run means that the thread was suspended again.
        // That word is read only while a thread is still current, because an ended one has been
        // recycled.
        stack_gone(s);
        temp_heap_restore((temp_heap_save_rec *)t->heap_save);
        t->saved_stack = nullptr;
        t->heap_save = nullptr;
        resume_process_stack(s->temps, s->top, s->bottom, s->size, s->buffer);
    } else {
        process_hooks.call_process_code(t->instance_data, nullptr, t->resume);
    }
    if (stepping)
        vl_thread_hooks.step_done();
    // The old segment goes unless the thread suspended into it again.
    if (s && current_saved_stack == s && (!current_vl_thread || !t->saved_stack))
        pop_temp_frame(1);
    current_saved_stack = nullptr;
    current_vl_thread = nullptr;
}

// Runs a thread at once, nested inside whatever is running, and then runs the threads that were
// scheduled meanwhile. The previous current thread and foreign-code state are put back at the end.
void vl_run_thread_now(vl_thread *thread)
{
    vl_thread *kept = current_vl_thread;
    uint8_t foreign = in_foreign_code;
    // The thread runs as foreign code: a stop it reaches takes the planted
    // calls out, and they are planted again once it is over, unless an
    // outer foreign call is still running (its end plants them).
    if (!foreign)
        breakpoints_deferred = 0;
    in_foreign_code = 1;
    process_rec *p = thread->process;
    process_rec *next = p->next;
    // Linking the process to itself marks it as queued, so nothing done during the run can put it
    // on a list.
    p->next = p;
    run_native_verilog_thread_body(thread);
    // A thread with fixed sensitivity that ended has given up its process, which then no longer
    // concerns this record.
    if (thread->process == p)
        p->next = next;
    // The last one deferred runs first. Deferring A and then B gives B, A, A: B is taken, then A,
    // whose link to itself ends the list. Threads deferred during these runs are picked up by the
    // same loop.
    while (process_rec *d = vl_threads.deferred) {
        vl_threads.deferred = d->next == d ? nullptr : d->next;
        d->next = d;
        run_native_verilog_thread_body(d->argument);
        d->next = nullptr;
    }
    in_foreign_code = foreign;
    if (!foreign && breakpoints_deferred) {
        process_hooks.bp_insert_all();
        process_hooks.patches_put_back();
    }
    current_vl_thread = kept;
}

void vl_call_in_thread(void *code, void *scope)
{
    vl_thread *t = vl_thread_alloc(nullptr, code, scope);
    vl_run_thread_now(t);
    // Children that are still waiting go too, so the code cannot outlast this call. The record is
    // freed here, and the code must not have freed it already through vl_end_thread.
    vl_kill_thread_tree(t);
}

vl_thread *vl_start_async_thread(void *code, void *scope)
{
    vl_thread *t = vl_thread_alloc(nullptr, code, scope);
    vl_run_thread_now(t);
    // The thread is kept, with its resume address, so unlike in vl_call_in_thread it can go on
    // after a wait.
    return t;
}

void vl_run_force(const char *name, vl_force_thread_rec *force, void *first_code, void *code)
{
    vl_thread *t;
    // The first call makes the thread and starts it at first_code; later calls run the same thread
    // again from code. The force record keeps the process and not the thread, which is found from
    // it.
    if (force->process) {
        t = vl_thread_of(force->process);
        t->resume = code;
    } else {
        t = vl_thread_alloc(name, first_code, process_scope(current_vl_thread));
        force->code = code;
        force->process = t->process;
    }
    vl_run_thread_now(t);
}

void *vl_thread_frame_chain(vl_thread *thread)
{
    saved_stack_segment *s = thread ? (saved_stack_segment *)thread->saved_stack : nullptr;
    if (!s)
        return nullptr;
    // The frames are relocated on the first request only, and the result is kept in the segment.
    if (!s->temps)
        s->temps = relocate_saved_frames(s);
    saved_frame *f = (saved_frame *)s->temps;
    // Run-time frames on top are passed over, up to the first that returns into design unit code;
    // if there is none, the result is null.
    while (f && !process_inspect_hooks.in_unit_code(saved_frame_return(f)))
        f = f->next;
    return f;
}

void *vl_thread_current_pc(process_rec *process)
{
    vl_thread *t = vl_thread_of(process);
    if (!t)
        return nullptr;
    // Stopped inside its code: where the innermost frame returns to.
    if (saved_frame *f = (saved_frame *)vl_thread_frame_chain(t))
        return saved_frame_return(f);
    // A thread that has not begun still stands at its code's start address, so the address of the
    // first line is given instead if one is known.
    void *pc = t->resume;
    if (pc && pc == t->code) {
        void *line = process_inspect_hooks.next_line_address(pc);
        if (line)
            pc = line;
    }
    return pc;
}

// The result is -1 for a process that is not a Verilog thread and 0 for a thread with no return
// record on its stack.
int vl_thread_call_depth(process_rec *process)
{
    vl_thread *t = vl_thread_of(process);
    if (!t)
        return -1;
    int n = 0;
    for (vl_return_rec *r = t->returns; r; r = r->stack_link)
        n++;
    return n;
}

void vl_thread_reset(void)
{
    for (kept_stack &k : kept_stacks)
        k = kept_stack{};
    // The free lists are forgotten, not freed, along with the counters and the deferred list.
    vl_threads = vl_thread_globals{};
    saved_vl_thread = nullptr;
    // The append point may be the link of a process from before the reset, so it goes back to the
    // list head.
    if (automata && process_list_append[0])
        process_list_append[0] = &process_lists[0];
}

// ------------------------------------------------------------ edge groups

static uint32_t edge_mask_of(const trigger_rec *t)
{
    // Only these two kinds have a fourth word; reading it from a plain trigger would run past the
    // record.
    if (t->action == action_address(ACT_qvktVlProcEdgeInsert) ||
        t->action == action_address(ACT_qvktVlProcPriorityEdgeInsert))
        return ((const uint32_t *)t)[3] & 0xFF;
    return 0;
}

static void group_one(trigger_rec **chain, int kind, uint32_t within, uint32_t other_bits)
{
    int count = 0;
    for (trigger_rec *t = *chain; t && t != automata->trigger_sentinel; t = t->next) {
        uint32_t m = edge_mask_of(t);
        if (m && !(m & other_bits))
            count++;
    }
    // A group is made only for three or more triggers of one direction.
    if (count <= 2)
        return;
    trigger_rec *group = get_trigger_of_kind(chain, kind, sizeof(trigger_rec));
    for (trigger_rec **at = chain; *at && *at != automata->trigger_sentinel;) {
        trigger_rec *t = *at;
        uint32_t m = edge_mask_of(t);
        // A trigger moves only if its whole mask lies within the group's bits: 0x01 fits 0x0D,
        // while 0x03 has a bit outside it and stays on the chain.
        if (t == group || !m || (m & ~within)) {
            at = &t->next;
            continue;
        }
        // Onto the group's own chain, whose last member links to the
        // group's next.
        *at = t->next;
        // Members are put in front, so A, B, C on the chain become C, B, A in the group.
        t->next = (trigger_rec *)group->data;
        group->data = t;
    }
}

void vl_group_edge_triggers(trigger_rec **chain)
{
    if (!chain || !*chain)
        return;
    // The two masks share no bit, so a trigger can join only one of the groups, and one sensitive
    // to both directions joins neither.
    group_one(chain, ACT_qvktVlPosEdgeGroup, 0x0D, 0x32);
    group_one(chain, ACT_qvktVlNegEdgeGroup, 0x32, 0x0D);
}
