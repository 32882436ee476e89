// Verilog threads, their triggers and edge groups, temporaries and
// non-blocking assignments, driven through the built-ins and the
// dispatcher's chain entry. Thread "code" here is a C routine that the
// process-code hook calls with the thread's static link.
#include "core_fixture.h"

#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/vl_nba.h"
#include "kernel/core/vl_thread.h"

namespace {

void *fake_scope[10];
std::vector<vl_thread *> ran;

void call_c_code(void *, void *, void *entry)
{
    ran.push_back(current_vl_thread);
    ((void (*)(void))entry)();
}
void *scope_region(void) { return fake_scope; }
void nothing(void) {}

class VlThreadTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        vl_thread_reset();
        vl_sched_reset();
        vl_thread_hooks_reset();
        vl_nba_hooks_reset();
        process_hooks.call_process_code = call_c_code;
        process_hooks.current_region = scope_region;
        fake_scope[4] = &fake_scope[9];
        ran.clear();
    }
    void TearDown() override
    {
        vl_thread_reset();
        CoreTest::TearDown();
    }
    // A process of the normal list at the dispatcher's current place.
    process_rec *queued_of(int list, int n)
    {
        process_rec *p = process_lists[list];
        while (n-- > 0 && p)
            p = p->next;
        return p;
    }
    static bool queued(const process_rec *p) { return p->next != nullptr; }
    trigger_rec *chain = nullptr;
    void run_chain(uint32_t code) { qv_actions(chain, code, nullptr); }
    void unqueue_all()
    {
        for (int i = 0; i < PROCESS_LIST_COUNT; i++) {
            process_rec *s = i == 1 ? automata->hipri_sentinel : automata->normal_sentinel;
            for (process_rec *p = process_lists[i]; p && p != s;) {
                process_rec *n = p->next;
                p->next = nullptr;
                p = n;
            }
            process_lists[i] = s;
            process_list_append[i] = &process_lists[i];
        }
    }
};

vl_thread *thread_of(process_rec *p) { return vl_thread_of(p); }

// The change codes against the masks of thread sensitivity: sensitivity
// nodes (actions 141) and direct triggers (147) decide alike.
TEST_F(VlThreadTest, EdgeMasksDecideWhichChangesWake)
{
    struct edge_case {
        uint32_t code, mask;
        bool wakes;
    };
    const edge_case cases[] = {
        {0x01, 0x0D, true},  {0x04, 0x0D, true},  {0x08, 0x0D, true},  {0x02, 0x0D, false},
        {0x10, 0x0D, false}, {0x40, 0x0D, false}, {0x41, 0x0D, true},  {0x40, 0xFF, true},
        {0x80, 0x7F, false}, {0x80, 0xFF, true},  {0x02, 0x32, true},  {0x10, 0x32, true},
        {0x20, 0x32, true},  {0x01, 0x32, false},
    };
    for (const edge_case &c : cases) {
        for (int fixed = 0; fixed < 2; fixed++) {
            chain = nullptr;
            process_rec *p = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
            p->flags = fixed ? VL_THREAD_FIXED_SENSITIVITY : 0;
            vl_sensitize_thread(p, &chain, c.mask);
            EXPECT_EQ(chain->action, action_address(fixed ? (c.mask == 0xFF ? ACT_qvktVlProcInsert
                                                                             : ACT_qvktVlProcEdgeInsert)
                                                          : ACT_qvktVlTrigs));
            run_chain(c.code);
            EXPECT_EQ(queued(p), c.wakes) << "code " << c.code << " mask " << c.mask << " fixed " << fixed;
            unqueue_all();
        }
    }
}

// A process is queued once, however many of its nodes match, and one on a
// list already stays where it is; the priority forms push at the head of
// their own list, the normal forms at the head of list 0.
TEST_F(VlThreadTest, WakeUpFormsQueueOnceAndWhere)
{
    process_rec *a = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    process_rec *b = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    vl_sensitize_thread(a, &chain, 0xFF);
    vl_sensitize_thread(a, &chain, 0x0D);
    vl_sensitize_thread(b, &chain, 0xFF);
    run_chain(0x01);
    // Nodes are pushed at the head: b's node first, then a's two.
    EXPECT_EQ(queued_of(0, 0), b);
    EXPECT_EQ(queued_of(0, 1), a);
    EXPECT_EQ(queued_of(0, 2), automata->normal_sentinel);
    run_chain(0x01);
    EXPECT_EQ(queued_of(0, 0), b);
    EXPECT_EQ(queued_of(0, 2), automata->normal_sentinel);
    unqueue_all();

    trigger_rec *direct = nullptr;
    process_rec *hi = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    hi->flags = VL_THREAD_FIXED_SENSITIVITY;
    hi->priority = 1;
    process_rec *lo = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    lo->flags = VL_THREAD_FIXED_SENSITIVITY;
    vl_sensitize_thread(hi, &direct, 0xFF);
    vl_sensitize_thread(lo, &direct, 0x0D);
    EXPECT_EQ(find_trigger(direct, ACT_qvktVlProcPriorityInsert) != nullptr, true);
    qv_actions(direct, 0x04, nullptr);
    EXPECT_EQ(process_lists[1], hi);
    EXPECT_EQ(process_lists[0], lo);
}

// More than two rising-edge direct triggers on a chain become one group;
// a change of the other polarity or of x and z skips the whole group.
TEST_F(VlThreadTest, EdgeGroupGathersRisingEdgeTriggers)
{
    std::vector<process_rec *> rising;
    for (int i = 0; i < 3; i++) {
        process_rec *p = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
        p->flags = VL_THREAD_FIXED_SENSITIVITY;
        vl_sensitize_thread(p, &chain, 0x0D);
        rising.push_back(p);
    }
    process_rec *any = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    any->flags = VL_THREAD_FIXED_SENSITIVITY;
    vl_sensitize_thread(any, &chain, 0xFF);
    process_rec *falling = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    falling->flags = VL_THREAD_FIXED_SENSITIVITY;
    vl_sensitize_thread(falling, &chain, 0x32);
    vl_group_edge_triggers(&chain);
    trigger_rec *group = find_trigger(chain, ACT_qvktVlPosEdgeGroup);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(find_trigger(chain, ACT_qvktVlNegEdgeGroup), nullptr);   // one falling trigger only
    int members = 0;
    for (trigger_rec *t = (trigger_rec *)group->data; t != group->next; t = t->next)
        members++;
    EXPECT_EQ(members, 3);
    struct group_case {
        uint32_t code;
        bool rising_woken, any_woken, falling_woken;
    };
    for (const group_case &c : {group_case{0x01, true, true, false}, group_case{0x02, false, true, true},
                                group_case{0x40, false, true, false}, group_case{0x04, true, true, false}}) {
        run_chain(c.code);
        for (process_rec *p : rising)
            EXPECT_EQ(queued(p), c.rising_woken) << c.code;
        EXPECT_EQ(queued(any), c.any_woken) << c.code;
        EXPECT_EQ(queued(falling), c.falling_woken) << c.code;
        unqueue_all();
    }
    // Two of a polarity stay in the chain; a group without members passes on.
    trigger_rec *small = nullptr;
    for (int i = 0; i < 2; i++) {
        process_rec *p = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
        p->flags = VL_THREAD_FIXED_SENSITIVITY;
        vl_sensitize_thread(p, &small, 0x32);
    }
    vl_group_edge_triggers(&small);
    EXPECT_EQ(find_trigger(small, ACT_qvktVlNegEdgeGroup), nullptr);
    trigger_rec *empty = nullptr;
    process_rec *after = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
    after->flags = VL_THREAD_FIXED_SENSITIVITY;
    vl_sensitize_thread(after, &empty, 0xFF);
    get_trigger_of_kind(&empty, ACT_qvktVlPosEdgeGroup, sizeof(trigger_rec));
    for (uint32_t code : {0x01u, 0x02u}) {
        qv_actions(empty, code, nullptr);
        EXPECT_TRUE(queued(after));
        unqueue_all();
    }
}

// Threads created at elaboration run at time zero in creation order; a
// running thread's fork children run right after it, the last created
// first, and the parent goes on when the last child ends.
TEST_F(VlThreadTest, ElaborationOrderForkOrderAndJoin)
{
    process_rec *i0 = vl_create_initial(nullptr, (void *)nothing);
    process_rec *a0 = vl_create_always(nullptr, (void *)nothing, 0);
    process_rec *a1 = vl_create_always(nullptr, (void *)nothing, VL_THREAD_INITIAL_RUN);
    process_rec *a2 = vl_create_always(nullptr, (void *)nothing, VL_THREAD_FIXED_SENSITIVITY);
    vl_pop_sensitized_thread();
    EXPECT_EQ(vl_threads.initial_count, 1u);
    EXPECT_EQ(vl_threads.always_count, 3u);
    std::vector<process_rec *> order;
    for (process_rec *p = initial_run_list; p && p != automata->normal_sentinel; p = p->next)
        order.push_back(p);
    EXPECT_EQ(order, (std::vector<process_rec *>{i0, a0, a1}));
    EXPECT_FALSE(queued(a2));

    // The parent runs as the dispatcher's current process.
    vl_thread *parent = thread_of(i0);
    process_rec *parent_p = i0;
    parent_p->next = automata->normal_sentinel;
    current_process = parent_p;
    current_vl_thread = parent;
    process_rec *x = vl_init_thread(nullptr, (void *)nothing);
    process_rec *y = vl_init_thread(nullptr, (void *)nothing);
    process_rec *z = vl_init_thread(nullptr, (void *)nothing);
    EXPECT_EQ(parent_p->next, z);
    EXPECT_EQ(z->next, y);
    EXPECT_EQ(y->next, x);
    EXPECT_EQ(x->next, automata->normal_sentinel);
    EXPECT_EQ(parent->first_child, thread_of(z));
    // The parent's run ends; it waits at its join.
    parent_p->next = nullptr;
    // The children end in their order of running; the parent is scheduled
    // by the last one, right after it.
    process_rec *seq[] = {z, y, x};
    for (process_rec *c : seq) {
        current_process = c;
        current_vl_thread = thread_of(c);
        process_rec *after = c->next;
        c->next = automata->normal_sentinel;   // what follows once the others ran
        (void)after;
        vl_end_thread();
        EXPECT_EQ(current_vl_thread, nullptr);
        if (c != x) {
            EXPECT_NE(parent->first_child, nullptr);
        }
    }
    EXPECT_EQ(parent->first_child, nullptr);
    EXPECT_EQ(x->next, parent_p);
}

// A thread that ends leaves nothing that could wake its record once it is
// recycled: its nodes are gone from the chains and its wake-up cancelled.
TEST_F(VlThreadTest, EndedThreadLeavesNoWaker)
{
    vl_thread *t = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    current_vl_thread = t;
    vl_sensitize_thread(t->process, &chain, 0xFF);
    schedule_wakeup(t->process, 5, 0);
    vl_end_thread();
    EXPECT_EQ(t->process->sensitivity, nullptr);
    EXPECT_EQ(t->process->wakeup, nullptr);
    EXPECT_EQ(chain->data, nullptr);   // the node list of the chain's head
    vl_thread *again = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    EXPECT_EQ(again, t);
    run_chain(0x01);
    EXPECT_FALSE(queued(again->process));

    // A fixed-sensitivity thread's direct trigger stays in its chain: the
    // old process is left behind as an item that does nothing, and the
    // record gets a process of its own.
    trigger_rec *direct = nullptr;
    vl_thread *f = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    process_rec *old = f->process;
    old->flags = VL_THREAD_FIXED_SENSITIVITY;
    vl_sensitize_thread(old, &direct, 0xFF);
    current_vl_thread = f;
    vl_end_thread();
    vl_thread *reused = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    EXPECT_EQ(reused, f);
    EXPECT_NE(reused->process, old);
    qv_actions(direct, 0x01, nullptr);
    EXPECT_TRUE(queued(old));
    EXPECT_FALSE(queued(reused->process));
    EXPECT_EQ(old->entry != run_native_verilog_thread, true);
}

// Killing a queued thread frees its record only when the dispatcher
// reaches its process.
TEST_F(VlThreadTest, KilledQueuedThreadIsFreedWhenReached)
{
    vl_thread *t = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    vl_schedule_thread(t);
    ASSERT_TRUE(queued(t->process));
    vl_kill_thread_tree(t);
    EXPECT_EQ(vl_threads.free_list, nullptr);
    EXPECT_EQ(t->process->action, get_func_param_process_table());
    t->process->entry(t->process->argument);
    EXPECT_EQ(vl_threads.free_list, t);
}

vl_thread *scheduled_later = nullptr;
void schedules_another(void) { vl_schedule_thread(scheduled_later); }

// A thread scheduled while vl_run_thread_now runs another is run before it
// returns and is afterwards on no list.
TEST_F(VlThreadTest, ThreadScheduledUnderRunNowRunsBeforeItReturns)
{
    vl_thread *a = vl_thread_alloc(nullptr, (void *)schedules_another, fake_scope);
    scheduled_later = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    vl_run_thread_now(a);
    EXPECT_EQ(ran, (std::vector<vl_thread *>{a, scheduled_later}));
    EXPECT_FALSE(queued(scheduled_later->process));
    EXPECT_FALSE(queued(a->process));
    EXPECT_EQ(in_foreign_code, 0);
    EXPECT_EQ(process_lists[0], automata->normal_sentinel);
}

// A thread run at once reaches a planted call, which takes every planted
// call out (it runs as foreign code and cannot stop): once it is over the
// breakpoints and the step and stop calls are planted again, unless it ran
// under another foreign call, whose end plants them.
int plants_again, puts_back;
void stops_under_foreign_code(void) { breakpoints_deferred = 1; }

TEST_F(VlThreadTest, AStopInAThreadRunAtOncePlantsTheCallsAgainAfterIt)
{
    process_hooks.bp_insert_all = [] { plants_again++; };
    process_hooks.patches_put_back = [] { puts_back++; };
    struct Row {
        const char *name;
        void (*code)(void);
        uint8_t outer_foreign;
        int planted;
        int deferred_after;
    } rows[] = {
        {"a stop in the thread", stops_under_foreign_code, 0, 1, 1},
        {"no stop", nothing, 0, 0, 0},
        {"a stop under an outer foreign call", stops_under_foreign_code, 1, 0, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        plants_again = puts_back = 0;
        breakpoints_deferred = 0;
        in_foreign_code = r.outer_foreign;
        vl_thread *t = vl_thread_alloc(nullptr, (void *)r.code, fake_scope);
        vl_run_thread_now(t);
        EXPECT_EQ(in_foreign_code, r.outer_foreign);
        EXPECT_EQ(plants_again, r.planted);
        EXPECT_EQ(puts_back, r.planted);
        EXPECT_EQ(breakpoints_deferred, r.deferred_after);
    }
    in_foreign_code = 0;
    breakpoints_deferred = 0;
}

uint8_t line_after[16];
void *next_line(const void *) { return line_after; }

// Before its first run a thread stands at the first line of its code; later
// at its resume address. The call depth counts its return records.
TEST_F(VlThreadTest, CurrentPcAndCallDepth)
{
    process_inspect_hooks.next_line_address = next_line;
    vl_thread *t = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    EXPECT_EQ(process_current_pc(t->process), line_after);
    t->resume = line_after + 3;
    EXPECT_EQ(process_current_pc(t->process), line_after + 3);
    current_vl_thread = t;
    EXPECT_EQ(process_inspect_hooks.vl_thread_call_depth(t->process), 0);
    vl_push_return(nullptr, line_after);
    vl_push_return(nullptr, line_after + 1);
    EXPECT_EQ(process_inspect_hooks.vl_thread_call_depth(t->process), 2);
    EXPECT_EQ(vl_pop_return(), line_after + 1);
    EXPECT_EQ(process_inspect_hooks.vl_thread_call_depth(t->process), 1);
    // The statement hook of waits moves the running thread's resume address.
    EXPECT_EQ(set_current_statement(line_after + 7), 1);
    EXPECT_EQ(t->resume, line_after + 7);
    vl_delay_thread(3, 0, (uint32_t)(uintptr_t)(line_after + 9));
    EXPECT_EQ(t->resume, line_after + 9);
    EXPECT_NE(t->process->wakeup, nullptr);
}

int in_line_after(const void *a) { return a >= (const void *)line_after && a < (const void *)(line_after + 16); }
int stop_before_run(vl_thread *, void *) { return 1; }
void no_region_link(process_rec *, void *) {}

// A thread stopped inside its code keeps a copy of its stack: it stands
// where the innermost frame returning into unit code returns to (kernel
// frames above are passed over). In step mode a step check that refuses
// the pc keeps it from running, queues the stop of a step and marks it
// stopped, so that its next run resumes the copy. Recycling the thread
// frees the copy.
TEST_F(VlThreadTest, StoppedThreadStandsAtItsFrameAndWaitsForItsStep)
{
    process_inspect_hooks.in_unit_code = in_line_after;
    process_hooks.region_link_process = no_region_link;   // the stop process's scope
    vl_thread *t = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    t->process->name = "t";   // the step checks look at named threads only
    static uint32_t live[16];   // the live range the copy stands for
    uintptr_t bottom = (uintptr_t)live;
    saved_stack_segment *s = (saved_stack_segment *)core_free_alloc(sizeof *s);
    s->temps = nullptr;
    s->bottom = bottom;
    s->top = bottom + sizeof live;
    s->size = sizeof live;
    uint32_t *copy = (uint32_t *)core_free_alloc(sizeof live);
    memset(copy, 0, sizeof live);
    copy[2] = (uint32_t)(bottom + 16);                  // the suspend routine's frame
    copy[4] = (uint32_t)(bottom + 32);                  // its caller's frame
    copy[5] = (uint32_t)(uintptr_t)&live[0];            // a kernel return address
    copy[8] = (uint32_t)(bottom + 48);
    copy[9] = (uint32_t)(uintptr_t)(line_after + 5);    // into the unit's code
    copy[12] = 0;
    copy[13] = (uint32_t)(uintptr_t)(line_after + 9);
    s->buffer = copy;
    t->saved_stack = s;
    t->resume = nullptr;
    EXPECT_EQ(process_current_pc(t->process), line_after + 5);
    saved_frame *f = (saved_frame *)vl_thread_frame_chain(t);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(saved_frame_return(f->next), line_after + 9);

    vl_thread_hooks.step_check = stop_before_run;
    tarok_single_step = 1;
    current_process = t->process;
    t->process->next = automata->normal_sentinel;
    void **action = t->process->action;
    run_native_verilog_thread_body(t);
    tarok_single_step = 0;
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(stop_status, RUN_STEP);
    EXPECT_EQ(stopping_process, t->process);
    EXPECT_EQ((uintptr_t)t->process->action, (uintptr_t)action | 4);
    EXPECT_EQ(t->saved_stack, s);
    stop_process->next = nullptr;
    t->process->next = nullptr;
    current_process = nullptr;

    vl_free_thread(t);
    EXPECT_EQ(t->saved_stack, nullptr);
}

// A disable from inside a block unwinds to the block's record and keeps
// the thread; another thread in the block is unwound to the module's
// return entry and queued; a pending assignment thread in it is killed.
TEST_F(VlThreadTest, DisableUnwindsInsideAndOutside)
{
    static uint8_t tags[8];
    vl_return_rec *activation = nullptr;
    vl_thread *self = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    vl_thread *other = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    vl_thread_hooks.return_entry = [](void *) -> void * { return &tags[7]; };
    current_vl_thread = other;
    vl_push_return(&activation, &tags[0]);
    vl_push_return(nullptr, &tags[1]);   // a deeper call inside the block
    schedule_wakeup(other->process, 10, 0);
    vl_thread *pending = vl_fork_nonblocking(nullptr, 0, nullptr, nullptr, 0);
    EXPECT_EQ(pending->process->priority, 3);
    // The other thread stands stopped inside its code (a breakpoint): the
    // disable drops its stack copy, so it goes on at the return entry.
    saved_stack_segment *copy = (saved_stack_segment *)core_free_alloc(sizeof(saved_stack_segment));
    copy->buffer = core_free_alloc(16);
    copy->size = 16;
    other->saved_stack = copy;
    other->resume = nullptr;
    current_vl_thread = self;
    vl_push_return(&activation, &tags[2]);
    EXPECT_EQ(vl_disable_threads(&activation, &tags[3]), 1);
    // The disabling thread: its block's record on top.
    EXPECT_EQ(self->returns->tag, &tags[2]);
    EXPECT_EQ(vl_pop_return(), &tags[2]);
    // The other: unwound to its block's record, at the return entry, queued.
    EXPECT_EQ(other->returns->tag, &tags[0]);
    EXPECT_EQ(other->resume, &tags[7]);
    EXPECT_EQ(other->saved_stack, nullptr);
    EXPECT_EQ(other->process->wakeup, nullptr);
    EXPECT_TRUE(queued(other->process));
    // The pending assignment thread is gone.
    EXPECT_EQ(pending->returns, nullptr);
    EXPECT_EQ(activation->next, activation);
}

// ------------------------------------------------------------ temporaries

TEST_F(VlThreadTest, TemporaryClassesRefillInAddressOrder)
{
    struct class_case {
        uint32_t size, cell, count;
    };
    for (const class_case &c : {class_case{1, 8, 64}, class_case{16, 16, 60}, class_case{128, 128, 4}}) {
        char *first = (char *)vl_temp_alloc(c.size);
        for (uint32_t i = 1; i < c.count; i++)
            EXPECT_EQ((char *)vl_temp_alloc(c.size), first + i * c.cell) << c.size;
        EXPECT_EQ(vl_sched.temp_classes[(c.size - 1) / 8], nullptr) << c.size;
        vl_temp_free(first, c.size);
        EXPECT_EQ(vl_temp_alloc(c.size), first);
    }
    // Above 128 bytes: the free pool, no class touched.
    void *before = vl_sched.temp_classes[15];
    void *big = vl_temp_alloc(129);
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(vl_sched.temp_classes[15], before);
    vl_temp_free(big, 129);
}

// ----------------------------------------------------- non-blocking assignments

type_desc width_type(int32_t width)
{
    type_desc t{};
    t.kind = TD_REG;
    t.size = 8 * ((width + 31) / 32);
    t.high.w.hi = width;
    return t;
}

// The static kinds: change detection and fan-out with a variable record,
// plain stores without; nothing while forced.
TEST_F(VlThreadTest, StaticAssignmentKindsAndTheirCodes)
{
    struct static_case {
        int32_t width;
        bool variable, forced;
        vreg old_value, new_value;
        uint32_t code;
        bool stored;
    };
    const static_case cases[] = {
        {1, true, false, {0, 0}, {1, 0}, 0x01, true},   {1, true, false, {1, 0}, {1, 0}, 0, false},
        {1, true, false, {0, 1}, {1, 1}, 0x40, true},   {1, false, false, {1, 0}, {1, 0}, 0, true},
        {4, true, false, {0, 0}, {1, 0}, 0x41, true},   {4, true, false, {0, 0}, {4, 0}, 0x40, true},
        {4, true, false, {5, 0}, {5, 0}, 0, false},     {4, true, true, {0, 0}, {1, 0}, 0, false},
        {4, false, false, {0, 0}, {0x1F, 0}, 0, true},
    };
    for (const static_case &c : cases) {
        type_desc t = width_type(c.width);
        vreg target = c.old_value;
        vl_var_aux_rec aux{};
        void *object[6] = {};
        object[5] = &aux;
        int forced = 1;
        if (c.forced)
            aux.force = &forced;
        process_rec *watcher = vl_create_process(fake_scope, nullptr, never_called, nullptr, 0);
        vl_sensitize_thread(watcher, &aux.chain, 0xFF);
        nba_rec r{};
        vl_init_static_nba(&r, c.variable ? object : nullptr, &target, &t);
        EXPECT_EQ(r.kind, c.width == 1 ? (c.variable ? VL_NBA_SCALAR : VL_NBA_SCALAR_NOFANOUT)
                                       : (c.variable ? VL_NBA_VEC32 : VL_NBA_VEC32_NOFANOUT));
        vl_queue_static_nba(&r, &c.new_value);
        EXPECT_EQ(r.queued, VL_NBA_QUEUED);
        EXPECT_EQ(process_lists[3], (process_rec *)&r);
        EXPECT_EQ(vl_static_nba_perform(&r), c.code);
        EXPECT_EQ(r.queued, 0);
        uint32_t mask = vl_mask[c.width];
        if (c.stored)
            EXPECT_EQ(target.val, c.new_value.val & mask) << c.width;
        else
            EXPECT_EQ(target.val, c.old_value.val);
        EXPECT_EQ(queued(watcher), c.code != 0);
        unqueue_all();
        process_lists[3] = automata->normal_sentinel;
        nba_tail = &process_lists[3];
    }
}

// Delays: none or zero appends at once, below 4096 ticks a wheel slot, from
// 4096 on the long-delay list.
TEST_F(VlThreadTest, DelayedAssignmentsTakeTheWheelOrTheLongList)
{
    type_desc t = width_type(4);
    vreg target{}, value{3, 0};
    nba_rec zero{}, near{}, far{};
    vl_init_static_nba(&zero, nullptr, &target, &t);
    vl_init_static_nba(&near, nullptr, &target, &t);
    vl_init_static_nba(&far, nullptr, &target, &t);
    vl_delay_static_nba(&zero, &value, 0, 0);
    EXPECT_EQ(process_lists[3], (process_rec *)&zero);
    vl_delay_static_nba(&near, &value, 4095, 0);
    vl_delay_static_nba(&far, &value, 4096, 0);
    auto in_slot = [](uint32_t slot, void *object) {
        for (QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel; e = e->next)
            if (e->object == object)
                return e->long_delay == nullptr;
        return false;
    };
    QvEvent *far_event = nullptr;
    for (uint32_t slot = 0; slot < 4096; slot++)
        for (QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel; e = e->next)
            if (e->object == &far)
                far_event = e;
    EXPECT_TRUE(in_slot(4095, &near));
    EXPECT_EQ(far_event, nullptr);   // not on the wheel: on the long-delay list
    EXPECT_NE(automata->long_delay_head, nullptr);
    vl_delay_nba(VL_NBA_VARIABLE, nullptr, &target, &t, &value, &t, nullptr, 0, 0);
    EXPECT_EQ(zero.next, (nba_rec *)*&process_lists[3]->next);
    EXPECT_EQ(vl_sched.static_nba_count, 3u);
}

// Records that mature in one step stand in the order their assignments
// were executed, whichever order their events come in, ahead of records
// appended afterwards: the last executed is performed last.
TEST_F(VlThreadTest, MaturedAssignmentsKeepExecutionOrder)
{
    type_desc t = width_type(4);
    vreg target{}, value{1, 0};
    for (int reverse = 0; reverse < 2; reverse++) {
        nba_rec first{}, second{}, third{}, late{};
        for (nba_rec *r : {&first, &second, &third, &late})
            vl_init_static_nba(r, nullptr, &target, &t);
        vl_delay_static_nba(&first, &value, 5000, 0);
        vl_delay_static_nba(&second, &value, 5000, 0);
        vl_delay_static_nba(&third, &value, 5000, 0);
        nba_rec *events[] = {&first, &second, &third};
        for (int i = 0; i < 3; i++)
            vl_nba_matured(events[reverse ? 2 - i : i]);
        vl_queue_static_nba(&late, &value);
        std::vector<process_rec *> order;
        for (process_rec *p = process_lists[3]; p != automata->normal_sentinel; p = p->next)
            order.push_back(p);
        EXPECT_EQ(order, (std::vector<process_rec *>{(process_rec *)&first, (process_rec *)&second,
                                                      (process_rec *)&third, (process_rec *)&late}))
            << reverse;
        process_lists[3] = automata->normal_sentinel;
        nba_tail = &process_lists[3];
    }
}

// A general assignment thread takes the caller's temporaries and performs
// the assignment when its process runs; a zero delay queues it at once.
TEST_F(VlThreadTest, AssignmentThreadTakesTheTemporaries)
{
    static vl_nba_hooks_t seen;
    static int asgn_calls;
    asgn_calls = 0;
    vl_nba_hooks.reg_asgn = [](vreg *target, const type_desc *, const vreg *value, const type_desc *,
                              vl_var_aux_rec *) {
        *target = *value;
        asgn_calls++;
        return 1;
    };
    (void)seen;
    type_desc t = width_type(4);
    vl_thread *caller = vl_thread_alloc(nullptr, (void *)nothing, fake_scope);
    current_vl_thread = caller;
    vreg *value = (vreg *)vl_make_stacked_temp(&t);
    *value = vreg{9, 0};
    EXPECT_EQ(vl_stacked_temp(0), value);
    vreg target{};
    void *object[6] = {};
    uint32_t delay[2] = {0, 0};
    vl_nba(delay, object, &target, &t, value, &t);
    EXPECT_EQ(caller->temporaries, nullptr);
    process_rec *p = process_lists[3];
    ASSERT_NE(p, automata->normal_sentinel);
    EXPECT_EQ(p->priority, 3);
    p->entry(p->argument);
    EXPECT_EQ(asgn_calls, 1);
    EXPECT_EQ(target.val, 9u);
}

}   // namespace
