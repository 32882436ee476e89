// The native, function-parameter and VITAL process actions.
#include "core_fixture.h"

#include <string>
#include <vector>

namespace {

class ProcessActionTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);   // the initialisation run
        calls.clear();
    }
    struct call {
        void *a, *b, *c;
        QvProcState *desc;
    };
    static std::vector<call> calls;
};
std::vector<ProcessActionTest::call> ProcessActionTest::calls;

// A native process that is not suspended runs its code from its entry word
// with its static link and frame, with proc_desc set only meanwhile; the
// special entry goes back to the first one and runs the runner.
TEST_F(ProcessActionTest, NativeProcessRunsItsCodeThroughBothEntries)
{
    process_hooks.call_process_code = [](void *link, void *frame, void *entry) {
        calls.push_back({link, frame, entry, proc_desc});
    };
    process_hooks.run_native_vhdl_process = [](QvProcState *state) {
        calls.push_back({state, nullptr, nullptr, proc_desc});
    };
    init_process((void *)0x4000, 32, "native", 0, 0, 0);
    QvProcState *state = proc_desc;
    process_rec *p = state->process;
    proc_desc = nullptr;
    wake_process(p);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].b, state->frame);
    EXPECT_EQ(calls[0].c, (void *)0x4000);
    EXPECT_EQ(calls[0].desc, state);
    EXPECT_EQ(proc_desc, nullptr);
    EXPECT_EQ(p->action, get_native_vhdl_table());

    p->action = (void **)((uintptr_t)p->action | 4);   // suspended: the resuming entry
    wake_process(p);
    schedule_run_end(2, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].a, state);
    EXPECT_EQ(p->action, get_native_vhdl_table());
}

// Native processes queued one after another: each still takes its own
// entry. A process whose action word asks for the special entry goes
// through the runner, also when the code of the process before it asked
// for that, and a code hook that one process's code replaces is used for
// the processes after it in the same list.
static std::vector<char> ran;
static void replace_the_hook(void)
{
    process_hooks.call_process_code = [](void *, void *, void *entry) {
        ran.push_back('H');
        ((void (*)(void))entry)();
    };
}
static void run_a(void) { ran.push_back(proc_desc ? 'a' : '?'); }
static void run_a_replacing_the_hook(void)
{
    ran.push_back('a');
    replace_the_hook();
}
static void run_b(void) { ran.push_back('b'); }
static void run_b_replacing_the_hook(void)
{
    ran.push_back('b');
    replace_the_hook();
}
static void run_b_making_the_next_special(void)
{
    ran.push_back('b');
    process_rec *next = current_process->next;
    next->action = (void **)((uintptr_t)next->action | 4);
}
static void run_c(void) { ran.push_back('c'); }

TEST_F(ProcessActionTest, NativeProcessesInARowEachTakeTheirOwnEntry)
{
    struct {
        void (*code[3])(void);
        int special;
        const char *order;
    } cases[] = {
        {{run_a, run_b, run_c}, -1, "abc"},
        {{run_a, run_b, run_c}, 1, "aRc"},
        {{run_a, run_b, run_c}, 0, "Rbc"},
        {{run_a, run_b, run_c}, 2, "abR"},
        {{run_a_replacing_the_hook, run_b, run_c}, -1, "aHbHc"},
        {{run_a, run_b_replacing_the_hook, run_c}, -1, "abHc"},
        {{run_a, run_b_making_the_next_special, run_c}, -1, "abR"},
    };
    uint32_t end = 0;
    for (const auto &k : cases) {
        process_hooks_reset();
        process_hooks.run_native_vhdl_process = [](QvProcState *) { ran.push_back('R'); };
        ran.clear();
        QvProcState *st[3];
        for (int i = 0; i < 3; i++) {
            init_process((void *)k.code[i], 16, "row", 0, 0, 0);
            st[i] = proc_desc;
            proc_desc = nullptr;
        }
        if (k.special >= 0) {
            process_rec *p = st[k.special]->process;
            p->action = (void **)((uintptr_t)p->action | 4);
        }
        for (int i = 2; i >= 0; i--)
            wake_process(st[i]->process);
        schedule_run_end(++end, 0);
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
        EXPECT_EQ(std::string(ran.begin(), ran.end()), k.order);
        EXPECT_EQ(proc_desc, nullptr) << k.order;
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(st[i]->process->action, get_native_vhdl_table()) << k.order << " " << i;
            EXPECT_EQ(st[i]->process->next, nullptr) << k.order << " " << i;
        }
    }
}

struct fake_driver {
    int drives;
    uint8_t value;
};

// A VITAL gate drives its output with the value of its result class and
// keeps the class in bits 2-3 of its action pointer.
TEST_F(ProcessActionTest, VitalGateDrivesItsResultClass)
{
    driver_hooks.drive_now = [](void *d, uint8_t v) {
        ((fake_driver *)d)->drives++;
        ((fake_driver *)d)->value = v;
    };
    EvalActTable *t = new_eval_act_table(64, "vital_gate_test", 0);
    struct { int action; uint8_t code; } cases[] = {
        {ACT_qvpVitalGateDRIVE0, 2}, {ACT_qvpVitalGateDRIVE1, 3}, {ACT_qvpVitalGateDRIVEX, 1}, {ACT_qvpVitalGateDRIVEU, 0}};
    uint32_t at = 5;   // inputs in the upper bits, the old class 1
    for (auto &c : cases) {
        fake_driver d = {};
        t->table[at] = action_address(c.action);
        process_rec *p = make_process(t->table + at, nullptr, &d);
        wake_process(p);
        schedule_run_end((uint32_t)(t64(now) + 1), 0);
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
        EXPECT_EQ(d.drives, 1) << action_name_of_index(c.action);
        EXPECT_EQ(d.value, c.code);
        EXPECT_EQ(eval_act_entry_index(p->action, 64), (at & ~3u) | c.code);
    }
}

TEST_F(ProcessActionTest, VitalCellRoutinesRunWithTheCellRecord)
{
    static void *seen;
    struct { int action; const char *routine; void (**hook)(void *); } cases[] = {
        {ACT_qvpVitalMT, "vital_mt_run", &vital_mt_hooks.mt_run},
        {ACT_qvpVitalMT_Tab1, "vital_mt_tab1_run", &vital_mt_hooks.mt_tab1_run},
        {ACT_qvpVitalMT_Tab2, "vital_mt_tab2_run", &vital_mt_hooks.mt_tab2_run},
        {ACT_qvpVitalMT_Cache, "vital_mt_cache_run", &vital_mt_hooks.mt_cache_run},
    };
    static void *entry[1];
    int cell = 0;
    for (auto &c : cases) {
        entry[0] = action_address(c.action);
        // Not built: the run ends with status 6.
        process_rec *p = make_process(entry, nullptr, &cell);
        wake_process(p);
        schedule_run_end((uint32_t)(t64(now) + 1), 0);
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_FATAL);
        EXPECT_NE(take_messages().find(std::string(c.routine) + ": routine not built"), std::string::npos);
        // The stop the fatal report queued is dropped for the next run.
        SetUp();
        seen = nullptr;
        *c.hook = [](void *r) { seen = r; };
        p = make_process(entry, nullptr, &cell);
        wake_process(p);
        schedule_run_end(1, 0);
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
        EXPECT_EQ(seen, &cell) << c.routine;
        vital_mt_hooks_reset();
    }
}

} // namespace
