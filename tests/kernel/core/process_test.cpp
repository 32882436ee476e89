#include "core_fixture.h"

#include <cstdio>
#include <string>
#include <tcl.h>

#include "shared/base/type_desc.h"
#include <vector>

namespace {

using ProcessTest = CoreTest;

static void body(void *) {}

static std::vector<process_rec *> initial_order(void)
{
    std::vector<process_rec *> v;
    for (process_rec *p = initial_run_list; p; p = p->next)
        v.push_back(p);
    return v;
}

// Placement 1 processes run first in reverse order of creation, placement
// 2 follow in order of creation, a placement 3 process right after the
// mark; placement 0 is no placement, and any other placement is counted
// but links nothing.
TEST_F(ProcessTest, InitialRunListFollowsThePlacements)
{
    struct { std::vector<int> placements; std::vector<int> order; } cases[] = {
        {{1, 1, 2, 2, 3}, {1, 0, 2, 3, 4}},
        {{2, 3, 2, 1}, {3, 0, 2, 1}},
        {{3, 3, 1}, {2, 1, 0}},
        {{0, 1, 4}, {1}},
    };
    for (auto &c : cases) {
        reset_process_globals();
        std::vector<process_rec *> made;
        for (int placement : c.placements)
            made.push_back(new_process(nullptr, body, nullptr, placement));
        std::vector<process_rec *> want;
        for (int i : c.order)
            want.push_back(made[i]);
        EXPECT_EQ(initial_order(), want);
        size_t placed = 0;
        for (int placement : c.placements)
            placed += placement != 0;
        EXPECT_EQ(initial_process_count, placed);
    }
}

TEST_F(ProcessTest, EntryRoutineChoosesTheTable)
{
    EXPECT_EQ(new_process("a", run_native_vhdl_process, nullptr, 0)->action, get_native_vhdl_table());
    EXPECT_EQ(new_process("b", run_native_verilog_thread, nullptr, 0)->action, get_native_verilog_table());
    process_rec *p = new_process("c", body, &p, 0);
    EXPECT_EQ(p->action, get_func_param_process_table());
    EXPECT_STREQ(p->name, "c");
    EXPECT_EQ(p->argument, &p);
    EXPECT_EQ(p->entry, body);
    // A primitive process keeps the name of its region, not its own.
    process_rec *g = alloc_process_rec();
    g->state = PROCESS_STATE_PRIMITIVE;
    set_process_name(g, "own", nullptr, 0);
    EXPECT_EQ(g->name, nullptr);
}

// A dead record is reused by the next allocation with every field cleared
// but its action; a killed queued process dies only when reached.
TEST_F(ProcessTest, DeadProcessesAreReusedAndQueuedOnesDieWhenReached)
{
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
    process_rec *p = new_process("p", body, nullptr, 0);
    p->priority = 2;
    p->region = &p;
    schedule_wakeup(p, 5, 0);
    QvEvent *wakeup = p->wakeup;
    kill_process(p);
    EXPECT_EQ(p->state, PROCESS_STATE_DEAD);
    EXPECT_EQ(wakeup->action, action_address(ACT_qvkeCancel));   // the wake-up went
    process_rec *again = alloc_process_rec();
    EXPECT_EQ(again, p);
    EXPECT_EQ(again->action, get_func_param_process_table());
    EXPECT_EQ(again->state, 0);
    EXPECT_EQ(again->priority, 0);
    EXPECT_EQ(again->region, nullptr);
    EXPECT_EQ(again->argument, nullptr);

    process_rec *q = new_process("q", body, nullptr, 0);
    wake_process(q);
    kill_process(q);
    EXPECT_NE(q->state, PROCESS_STATE_DEAD);
    EXPECT_NE(alloc_process_rec(), q);   // not reused before it is reached
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(q->state, PROCESS_STATE_DEAD);
    EXPECT_EQ(q->next, nullptr);
    EXPECT_EQ(alloc_process_rec(), q);
}

TEST_F(ProcessTest, InitProcessAndTheWaitErrors)
{
    reset_process_globals();
    void *frame = init_process((void *)0x1000, 16, "post", 1, 1, 1);
    ASSERT_NE(proc_desc, nullptr);
    process_rec *p = proc_desc->process;
    EXPECT_NE(frame, nullptr);
    EXPECT_EQ(proc_desc->frame, frame);
    EXPECT_EQ(proc_desc->code, (void *)0x1000);
    EXPECT_EQ(proc_desc->entry, (void *)0x1000);
    EXPECT_EQ(p->argument, proc_desc);
    EXPECT_EQ(p->action, get_native_vhdl_table());
    EXPECT_EQ(p->priority, 2);                         // postponed
    EXPECT_EQ(p->flags & PROCESS_HAS_SENSITIVITY_LIST, PROCESS_HAS_SENSITIVITY_LIST);
    EXPECT_EQ(initial_run_list, p);                    // placement 3 with no mark: the head
    EXPECT_EQ(init_process(nullptr, 0, nullptr, 0, 0, 0), nullptr);   // size 0: no frame
    proc_desc = (QvProcState *)p->argument;
    tarok_clear_triggers();
    EXPECT_NE(take_messages().find("** Fatal: Wait statement is illegal for process with sensitivity list."),
              std::string::npos);
    tarok_set_timeout(1, -1);
    EXPECT_NE(take_messages().find("** Fatal: Negative timeout delay."), std::string::npos);
    trigger_process(nullptr, nullptr);
    EXPECT_NE(take_messages().find("** Fatal: Internal error in trigger_process()."), std::string::npos);
}

// The wake time is now plus the delay with the carry between the words; a
// wake time of TIME'HIGH or beyond arms nothing.
TEST_F(ProcessTest, TimeoutsCarryAndStopAtTimeHigh)
{
    init_process(nullptr, 0, "w", 0, 0, 0);
    struct { tvrTime64T now; uint32_t lo; int32_t hi; tvrTime64T wake; bool armed; } cases[] = {
        {{10, 0}, 5, 0, {15, 0}, true},
        {{0xFFFFFFF0u, 0}, 0x20, 0, {0x10, 1}, true},
        {{0, 0}, 0xFFFFFFFFu, 0x7FFFFFFF, {0xFFFFFFFFu, 0x7FFFFFFF}, false},
        {{1, 0}, 0xFFFFFFFFu, 0x7FFFFFFF, {0, (int32_t)0x80000000}, false},
    };
    for (auto &c : cases) {
        now = c.now;
        cancel_wakeup(proc_desc->process);
        tarok_set_timeout(c.lo, c.hi);
        EXPECT_EQ(proc_desc->wake_time.lo, c.wake.lo);
        EXPECT_EQ(proc_desc->wake_time.hi, c.wake.hi);
        EXPECT_EQ(proc_desc->process->wakeup != nullptr, c.armed) << c.lo;
        EXPECT_EQ(tarok_test_timeout(), 0);
    }
    now = tvrTime64T{0, 0};
    tarok_set_timeout(7, 0);
    now = tvrTime64T{7, 0};
    EXPECT_EQ(tarok_test_timeout(), 1);
    QvEvent *e = proc_desc->process->wakeup;
    tarok_clear_timeout();
    EXPECT_EQ(proc_desc->process->wakeup, nullptr);
    EXPECT_EQ(e->action, action_address(ACT_qvkeCancel));
}

TEST_F(ProcessTest, NeverCalledSaysSo)
{
    testing::internal::CaptureStdout();
    never_called(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: This function should never be called\n");
}

// ------------------------------------------------------------ triggers

static std::vector<int> chain_kinds(trigger_rec *chain)
{
    std::vector<int> v;
    for (trigger_rec *t = chain; t != automata->trigger_sentinel; t = t->next) {
        int index = -1;
        action_index_of(t->action, &index);
        v.push_back(index);
    }
    return v;
}

// Whatever the order of insertion, the chain keeps the process head, the
// fast trigger, the archive trigger, the monitors and the range check.
TEST_F(ProcessTest, ChainOrderAfterShuffledInsertions)
{
    const int kinds[] = {ACT_qvktSignalRangeck, ACT_qvktVcdBit, ACT_qvktARCHIVE, ACT_qvktVHDL_FAST_TRIGS,
                         ACT_qvktVHDL_TRIGS};
    const int orders[][5] = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}, {1, 3, 0, 4, 2}};
    for (auto &order : orders) {
        trigger_rec *chain = nullptr;
        for (int i : order)
            get_trigger_of_kind(&chain, kinds[i], RANGECK_TRIGGER_SIZE);
        EXPECT_EQ(chain_kinds(chain), (std::vector<int>{ACT_qvktVHDL_TRIGS, ACT_qvktVHDL_FAST_TRIGS, ACT_qvktARCHIVE,
                                                         ACT_qvktVcdBit, ACT_qvktSignalRangeck}));
        // Asked again, each fixed kind is found, not made; monitors are
        // added each time.
        for (int k : kinds) {
            if (k != ACT_qvktVcdBit) {
                EXPECT_EQ(get_trigger_of_kind(&chain, k, RANGECK_TRIGGER_SIZE), find_trigger(chain, k));
            }
        }
        EXPECT_EQ(chain_kinds(chain).size(), 5u);
    }
    // A monitor goes after one archive trigger; the others follow it.
    trigger_rec *chain = nullptr;
    get_trigger_of_kind(&chain, ACT_qvktARCHIVE, ARCHIVE_TRIGGER_SIZE);
    get_trigger_of_kind(&chain, ACT_qvktVcdBit, PROCESS_TRIGGER_SIZE);
    get_trigger_of_kind(&chain, ACT_qvktToggleBit, PROCESS_TRIGGER_SIZE);
    EXPECT_EQ(chain_kinds(chain), (std::vector<int>{ACT_qvktARCHIVE, ACT_qvktToggleBit, ACT_qvktVcdBit}));
}

TEST_F(ProcessTest, MergedChainsPutTheProcessHeadFirst)
{
    trigger_rec *a = nullptr, *b = nullptr;
    get_trigger_of_kind(&a, ACT_qvktVcdBit, PROCESS_TRIGGER_SIZE);
    get_trigger_of_kind(&b, ACT_qvktVHDL_TRIGS, PROCESS_TRIGGER_SIZE);
    trigger_rec *m = merge_trigger_chains(a, b);
    EXPECT_EQ(chain_kinds(m), (std::vector<int>{ACT_qvktVHDL_TRIGS, ACT_qvktVcdBit}));
    EXPECT_EQ(merge_trigger_chains(nullptr, a), a);
    EXPECT_EQ(merge_trigger_chains(a, nullptr), a);
}

// Sensitivity: the event chain wakes the processes of its head; the
// activity chain makes the signal observed; clearing unlinks through the
// back links, whatever the position of the node.
TEST_F(ProcessTest, SensitivityWakesAndClears)
{
    signal_rec s = {};
    s.flags = FLAG_IGNORE_ACTIVITY;
    process_rec *p[3];
    for (auto &q : p)
        q = new_process(nullptr, body, nullptr, 0);
    for (auto *q : p)
        sensitize_process(q, &s, 0);
    sensitize_process(p[1], &s, 1);
    EXPECT_EQ(s.flags & FLAG_IGNORE_ACTIVITY, 0);
    EXPECT_EQ(chain_kinds(s.event_chain), std::vector<int>{ACT_qvktVHDL_TRIGS});
    EXPECT_EQ(chain_kinds(s.activity_chain), std::vector<int>{ACT_qvktVHDL_TRIGS});

    uint8_t value = 3;
    EXPECT_EQ(qv_actions(s.event_chain, 0, &value), 0u);
    for (auto *q : p)
        EXPECT_NE(q->next, nullptr);
    for (auto *q : p)
        q->next = nullptr;
    process_lists[0] = automata->normal_sentinel;

    clear_process_triggers(p[1]);   // the middle node of the event list
    EXPECT_EQ(p[1]->sensitivity, nullptr);
    EXPECT_EQ(s.activity_chain->data, nullptr);
    EXPECT_EQ(qv_actions(s.event_chain, 0, &value), 0u);
    EXPECT_NE(p[0]->next, nullptr);
    EXPECT_EQ(p[1]->next, nullptr);
    EXPECT_NE(p[2]->next, nullptr);
    // The freed nodes serve the next sensitivity.
    sensitivity_node *freed = (sensitivity_node *)p[2]->sensitivity;
    clear_process_triggers(p[2]);
    sensitize_process(p[1], &s, 0);
    EXPECT_EQ(p[1]->sensitivity, freed);
}

// A composite's element signals: arrays from the left, records by member
// offset, every scalar element made sensitive once.
TEST_F(ProcessTest, CompositeSensitivityReachesEveryScalarElement)
{
    type_desc scalar = {};
    scalar.kind = TD_ENUM;
    scalar.size = 4;                      // one element-signal pointer
    type_desc pair = {};
    pair.kind = TD_ARRAY;
    pair.size = 8;
    pair.element = &scalar;
    td_member members[2] = {{"a", 8, &scalar}, {"v", 0, &pair}};
    type_desc rec = {};
    rec.kind = TD_RECORD;
    rec.size = 12;
    rec.right.w.lo = 2;
    rec.element = members;
    type_desc outer = {};
    outer.kind = TD_ARRAY;
    outer.size = 24;                      // two records
    outer.element = &rec;
    signal_rec signals[6] = {};
    signal_rec *cells[6];
    for (int i = 0; i < 6; i++)
        cells[i] = &signals[i];
    process_rec *p = new_process(nullptr, body, nullptr, 0);
    sensitize_process_composite(p, cells, &outer, 0);
    int nodes = 0;
    for (sensitivity_node *n = (sensitivity_node *)p->sensitivity; n; n = n->next_of_process)
        nodes++;
    EXPECT_EQ(nodes, 6);
    for (auto &s : signals) {
        ASSERT_NE(s.event_chain, nullptr);
        EXPECT_EQ(((sensitivity_node *)s.event_chain->data)->process, p);
    }
}

TEST_F(ProcessTest, StatementHooksMoveTheEntry)
{
    init_process((void *)0x100, 0, "s", 0, 0, 0);
    EXPECT_EQ(did_entry_change((void *)0x100), 0);
    EXPECT_EQ(set_current_statement((void *)0x140), 1);
    EXPECT_EQ(proc_desc->entry, (void *)0x140);
    EXPECT_NE(did_entry_change((void *)0x100), 0);
    EXPECT_EQ(step_stop_pending, 0);
    tarok_single_step = 1;
    process_hooks.run_command_active = []() { return 1; };
    set_current_statement((void *)0x150);
    EXPECT_EQ(step_stop_pending, 1);
    tarok_single_step = 0;
    step_stop_pending = 0;
}

// An edge trigger wakes on the change to its value only.
TEST_F(ProcessTest, EdgeTriggerWakesOnItsValueOnly)
{
    signal_rec s = {};
    process_rec *rise = new_process(nullptr, body, nullptr, 0);
    process_rec *fall = new_process(nullptr, body, nullptr, 0);
    add_edge_sensitivity(rise, &s, 3);
    add_edge_sensitivity(fall, &s, 2);
    add_edge_sensitivity(fall, &s, 3);   // found again, not made
    EXPECT_EQ(chain_kinds(s.event_chain), (std::vector<int>{ACT_qvktVHDL_EDGE, ACT_qvktVHDL_EDGE}));
    struct { uint8_t value; bool rise, fall; } cases[] = {{3, true, true}, {2, false, true}, {1, false, false}};
    for (auto &c : cases) {
        rise->next = fall->next = nullptr;
        process_lists[0] = automata->normal_sentinel;
        uint8_t v = c.value;
        EXPECT_EQ(qv_actions(s.event_chain, 0, &v), 0u);
        EXPECT_EQ(rise->next != nullptr, c.rise) << (int)c.value;
        EXPECT_EQ(fall->next != nullptr, c.fall) << (int)c.value;
    }
}

// Every process list from its head to its sentinel, as indices into the
// processes (-1 for a process not among them).
static std::string list_orders(const std::vector<process_rec *> &made)
{
    std::string text;
    for (int i = 0; i < PROCESS_LIST_COUNT; i++) {
        text += std::to_string(i) + ":";
        for (process_rec *p = process_lists[i];
             p && p != automata->normal_sentinel && p != automata->hipri_sentinel; p = p->next) {
            int at = -1;
            for (size_t k = 0; k < made.size(); k++)
                if (made[k] == p)
                    at = (int)k;
            text += " " + std::to_string(at);
        }
        text += ";";
    }
    return text;
}

// The walk of a trigger's node list, plain and on an edge, leaves every
// process list as wake_process called for each node in turn does: the
// order of each list, for processes of every priority, processes queued
// before the walk (on the normal list or another) and a process with two
// nodes on the list.
TEST_F(ProcessTest, TriggerWalkWakesAsWakeProcessDoes)
{
    struct row {
        const char *what;
        std::vector<int> priorities;     // one per process
        std::vector<int> queued_first;   // woken before the walk
        std::vector<int> nodes;          // the node list, by process
    };
    const row rows[] = {
        {"normal processes", {0, 0, 0, 0}, {}, {0, 1, 2, 3}},
        {"every priority", {0, 1, 0, 2, 0, 1, 3, 4}, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"some queued before", {0, 0, 1, 0, 2}, {3, 2}, {0, 1, 2, 3, 4}},
        {"a process on two nodes", {0, 1, 0}, {}, {0, 1, 2, 0, 1}},
        {"no normal process", {1, 2, 1}, {0}, {0, 1, 2}},
        {"a normal list not empty", {0, 0, 0}, {2}, {1, 0}},
    };
    for (const row &r : rows) {
        for (int edge = 0; edge < 2; edge++) {
            SCOPED_TRACE(std::string(r.what) + (edge ? ", edge" : ""));
            std::string after[2];
            for (int general = 0; general < 2; general++) {
                std::vector<process_rec *> made;
                for (int priority : r.priorities) {
                    made.push_back(new_process(nullptr, body, nullptr, 0));
                    made.back()->priority = (uint8_t)priority;
                }
                for (int i = 0; i < PROCESS_LIST_COUNT; i++)
                    process_lists[i] = i == 1 ? automata->hipri_sentinel : automata->normal_sentinel;
                for (int i : r.queued_first)
                    wake_process(made[(size_t)i]);
                std::vector<sensitivity_node> nodes(r.nodes.size());
                for (size_t k = 0; k < nodes.size(); k++) {
                    nodes[k] = {};
                    nodes[k].process = made[(size_t)r.nodes[k]];
                    nodes[k].next = k + 1 < nodes.size() ? &nodes[k + 1] : nullptr;
                }
                if (general) {
                    for (const sensitivity_node &n : nodes)
                        wake_process(n.process);
                } else {
                    edge_trigger t = {};
                    t.head.action = action_address(edge ? ACT_qvktVHDL_EDGE : ACT_qvktVHDL_TRIGS);
                    t.head.next = automata->trigger_sentinel;
                    t.head.data = &nodes[0];
                    t.edge = 3;
                    uint8_t value = 3;
                    EXPECT_EQ(qv_actions(&t.head, 0, &value), 0u);
                }
                after[general] = list_orders(made);
            }
            EXPECT_EQ(after[0], after[1]);
        }
    }
}

// The fast trigger writes the class of the new value into its process's
// action word at the node's position: L and H as 0 and 1, Z W - as X.
TEST_F(ProcessTest, FastTriggerWritesTheValueClass)
{
    process_rec *p = new_process(nullptr, body, nullptr, 0);
    void **base = get_char_priority_encoder_process_table();
    trigger_rec *chain = nullptr;
    trigger_rec *fast = get_trigger_of_kind(&chain, ACT_qvktVHDL_FAST_TRIGS, PROCESS_TRIGGER_SIZE);
    link_trigger_process(fast, p);
    ((sensitivity_node *)fast->data)->word = 4;
    static const uint8_t class_of[9] = {0, 1, 2, 3, 1, 1, 2, 3, 1};   // U X 0 1 Z W L H -
    for (uint8_t v = 0; v < 9; v++) {
        p->action = base;
        p->next = nullptr;
        process_lists[0] = automata->normal_sentinel;
        EXPECT_EQ(qv_actions(chain, 0, &v), 0u);
        EXPECT_EQ(((uintptr_t)p->action >> 4) & 3, class_of[v]) << (int)v;
        EXPECT_EQ(process_lists[0], p);
    }
}

// In the sanitizer build, a record released to one of the core's own free
// lists is poisoned: touching it is reported at once, while the fields a
// parked record must still show stay readable and a record taken again is
// whole.
TEST_F(ProcessTest, ReleasedRecordsArePoisonedUntilReused)
{
#if !defined(TVR_SANITIZE)
    GTEST_SKIP() << "only the sanitizer build poisons released records";
#else
    QvEvent *e = alloc_event(action_address(ACT_qvktDummy), &e);
    free_event(e);
    signal_rec s = {};
    process_rec *sensitive = new_process(nullptr, body, nullptr, 0);
    sensitize_process(sensitive, &s, 0);
    sensitivity_node *node = (sensitivity_node *)sensitive->sensitivity;
    clear_process_triggers(sensitive);
    process_rec *dead = new_process(nullptr, body, nullptr, 0);
    kill_process(dead);

    struct { const char *what; void (*touch)(void *); void *record; } cases[] = {
        {"event", [](void *r) { *(void *volatile *)&((QvEvent *)r)->object = nullptr; }, e},
        {"event action", [](void *r) { (void)*(void *volatile *)&((QvEvent *)r)->action; }, e},
        {"long-delay node", [](void *r) { (void)*(QvEvent *volatile *)&((QvLongDelay *)r)->first_event; },
         long_delay_free_list},
        {"sensitivity node", [](void *r) { (void)*(process_rec *volatile *)&((sensitivity_node *)r)->process; },
         node},
        {"dead process", [](void *r) { (void)*(QvEvent *volatile *)&((process_rec *)r)->wakeup; }, dead},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.record, nullptr);
        EXPECT_DEATH(c.touch(c.record), "use-after-poison");
    }
    EXPECT_EQ(dead->state, PROCESS_STATE_DEAD);
    EXPECT_EQ(dead->next, nullptr);

    // Taken again, each record is usable in full.
    QvEvent *again = alloc_event(action_address(ACT_qvktDummy), &again);
    EXPECT_EQ(again, e);
    again->long_delay = nullptr;
    EXPECT_EQ(again->object, &again);
    free_event(again);
    process_rec *reborn = new_process(nullptr, body, nullptr, 0);
    EXPECT_EQ(reborn, dead);
    EXPECT_EQ(reborn->wakeup, nullptr);
    sensitize_process(reborn, &s, 0);
    EXPECT_EQ(reborn->sensitivity, node);
    EXPECT_EQ(((sensitivity_node *)reborn->sensitivity)->process, reborn);
#endif
}

// Where a process stands and its traceback: a native process's resume pc,
// else its entry, the first line when the entry is the code's start or
// the process has a sensitivity list (it goes on at its first line); the
// traceback line of that pc from the line maps, and the two texts when
// there is nothing to show.
static uint8_t fake_code[64];
static process_rec *fake_break;
static int fake_location(const void *address, const char **file, long *line)
{
    const uint8_t *a = (const uint8_t *)address;
    if (a < fake_code || a >= fake_code + sizeof fake_code)
        return 0;
    *file = "top.vhd";
    *line = 100 + (a - fake_code);
    return 1;
}
static void *fake_next_line(const void *address) { return (uint8_t *)address + 4; }

TEST_F(ProcessTest, CurrentPcAndTraceback)
{
    process_inspect_hooks.code_location = fake_location;
    process_inspect_hooks.next_line_address = fake_next_line;
    process_inspect_hooks.break_process = [] { return fake_break; };
    init_process(fake_code, 0, "p", 0, 0, 0);
    QvProcState *state = proc_desc;
    process_rec *native = state->process;
    process_rec *plain = new_process("q", body, nullptr, 0);

    struct {
        const char *what;
        process_rec *process, *at_break;
        uint8_t flags;
        void *resume_pc, *entry;
        void *pc;
        int result;
        std::string text;
    } cases[] = {
        {"not entered yet: its first line", native, nullptr, 0, nullptr, fake_code, fake_code + 4, 0,
         " top.vhd 104 [address %lx]\n"},
        {"suspended: the resume pc", native, nullptr, 0, fake_code + 9, fake_code + 2, fake_code + 9, 0,
         " top.vhd 109 [address %lx]\n"},
        {"entered elsewhere: the entry", native, nullptr, 0, nullptr, fake_code + 20, fake_code + 20, 0,
         " top.vhd 120 [address %lx]\n"},
        {"waiting on its sensitivity list: its first line", native, nullptr, PROCESS_HAS_SENSITIVITY_LIST,
         nullptr, fake_code + 20, fake_code + 4, 0, " top.vhd 104 [address %lx]\n"},
        {"a sensitivity list, suspended: the resume pc", native, nullptr, PROCESS_HAS_SENSITIVITY_LIST,
         fake_code + 9, fake_code + 20, fake_code + 9, 0, " top.vhd 109 [address %lx]\n"},
        {"the process of the last break", nullptr, native, 0, fake_code + 30, fake_code, fake_code + 30, 0,
         " top.vhd 130 [address %lx]\n"},
        {"a pc in no unit", native, nullptr, 0, (void *)&state, fake_code, (void *)&state, 1,
         "Traceback not available for process\n"},
        {"no code of its own", plain, nullptr, 0, nullptr, fake_code, nullptr, 1,
         "Traceback not available for process\n"},
        {"no process at all", nullptr, nullptr, 0, nullptr, fake_code, nullptr, 1, "No active process\n"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        state->resume_pc = c.resume_pc;
        state->entry = c.entry;
        native->flags = (uint8_t)((native->flags & ~PROCESS_HAS_SENSITIVITY_LIST) | c.flags);
        fake_break = c.at_break;
        process_rec *shown = c.process ? c.process : c.at_break;
        if (shown) {
            EXPECT_EQ(process_current_pc(shown), c.pc);
        }
        Tcl_DString out;
        Tcl_DStringInit(&out);
        EXPECT_EQ(process_traceback(c.process, &out), c.result);
        char expected[200];
        snprintf(expected, sizeof expected, c.text.c_str(), (unsigned long)(uintptr_t)c.pc);
        EXPECT_EQ(std::string(Tcl_DStringValue(&out)), expected);
        Tcl_DStringFree(&out);
    }
    // With a process running but none recorded at a break, the traceback is
    // not available rather than absent.
    current_process = plain;
    fake_break = nullptr;
    Tcl_DString out;
    Tcl_DStringInit(&out);
    EXPECT_EQ(process_traceback(nullptr, &out), 1);
    EXPECT_STREQ(Tcl_DStringValue(&out), "Traceback not available for process\n");
    Tcl_DStringFree(&out);
    current_process = nullptr;
}

} // namespace
