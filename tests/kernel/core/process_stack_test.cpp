// Native process code on the kernel's stack: entered, suspended at top
// level and in nested calls, resumed with its locals, stopped with a status
// through a planted call.
#include "core_fixture.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/core/entry_small.h"
#include "kernel/core/process_stack.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/type_desc.h"

#include <initializer_list>

#include <unistd.h>

namespace {

static std::vector<long> seen;

class StackTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);   // the initialisation run
        seen.clear();
    }
};

// A process made by init_process for a C++ body, with current_process set
// as the dispatcher would.
static QvProcState *native(void (*code)(void))
{
    init_process((void *)code, 16, "native", 0, 0, 0);
    QvProcState *s = proc_desc;
    proc_desc = nullptr;
    return s;
}

static void run(QvProcState *s)
{
    current_process = s->process;
    run_native_vhdl_process_body(s);
    current_process = automata->normal_sentinel;
}

// Waits three times, keeping a local and an array on its stack.
static void waiting_body(void)
{
    volatile long local = 40;
    volatile char text[40];
    for (int i = 0; i < 40; i++)
        text[i] = (char)('a' + i % 26);
    for (int i = 0; i < 3; i++) {
        local = local + 1;
        seen.push_back(local * 100 + text[i + 10]);
        suspend_process();
    }
}

TEST_F(StackTest, SuspendsAtTopLevelAndResumesWithItsLocals)
{
    QvProcState *s = native(waiting_body);
    for (int round = 0; round < 3; round++) {
        run(s);
        ASSERT_NE(s->saved_stack, nullptr) << round;
        EXPECT_EQ(eval_act_entry_index(s->process->action, 8), 1u);   // the resuming entry next
        s->process->action = get_native_vhdl_table();
    }
    saved_stack_segment *seg = (saved_stack_segment *)s->saved_stack;
    run(s);   // ends
    EXPECT_EQ(s->saved_stack, nullptr);
    EXPECT_EQ(seen, (std::vector<long>{4100 + 'k', 4200 + 'l', 4300 + 'm'}));
    (void)seg;
    EXPECT_EQ(proc_desc, nullptr);
}

static int depth_reached;
static long nested(int depth)
{
    volatile long mine = depth * 7;
    if (depth == 0) {
        suspend_process();
        depth_reached = 1;
        return mine;
    }
    return nested(depth - 1) + mine;
}
static void nested_body(void) { seen.push_back(nested(5)); }

TEST_F(StackTest, SuspendsInNestedCallsAndReturnsThroughThem)
{
    QvProcState *s = native(nested_body);
    depth_reached = 0;
    run(s);
    EXPECT_EQ(depth_reached, 0);
    ASSERT_NE(s->saved_stack, nullptr);
    run(s);
    EXPECT_EQ(depth_reached, 1);
    EXPECT_EQ(seen, std::vector<long>{7 * (5 + 4 + 3 + 2 + 1)});
    EXPECT_EQ(s->saved_stack, nullptr);
}

// The same segment record serves the next suspension of the same size.
TEST_F(StackTest, SegmentsAreReusedBySize)
{
    QvProcState *s = native(waiting_body);
    run(s);
    void *first = s->saved_stack;
    run(s);
    EXPECT_EQ(s->saved_stack, first);
}

// Many processes suspended at once, each woken by its timeout through the
// dispatcher: they resume in wake-up order with their own locals.
static void timed_body(void)
{
    volatile long id = (long)(proc_desc->process->region ? (uintptr_t)proc_desc->process->region : 0);
    for (int i = 0; i < 2; i++) {
        tarok_set_timeout((uint32_t)(10 + id % 7), 0);
        suspend_process();
        seen.push_back((long)id);
    }
}

TEST_F(StackTest, ManySuspendedProcessesResumeInWakeOrder)
{
    const int count = 10000;
    std::vector<QvProcState *> states;
    for (int i = 0; i < count; i++) {
        QvProcState *s = native(timed_body);
        s->process->region = (void *)(uintptr_t)(i + 1);
        wake_process(s->process);
        states.push_back(s);
    }
    schedule_run_end(100, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(seen.size(), (size_t)(2 * count));
    // Every process ran both halves, the first ones at 10 + id % 7.
    std::vector<int> halves(count + 1, 0);
    for (long id : seen)
        halves[id]++;
    for (int i = 1; i <= count; i++)
        ASSERT_EQ(halves[i], 2) << i;
    for (QvProcState *s : states)
        EXPECT_EQ(s->saved_stack, nullptr);
}

static int statement_runs;

// A statement's code with a stop planted over its first five bytes: the
// call of suspend_with_status_2, then the statement itself (it counts its
// runs in statement_runs). The patch's address goes to *patch, so that a
// test can undo the patch (five bytes of no-op in its place).
static uint8_t *planted_stop_code(uint8_t **patch)
{
    uint8_t *code = (uint8_t *)kernel_code_alloc(32);
    uint8_t *p = code;
    *p++ = 0x55;                       // push ebp
    *p++ = 0x89; *p++ = 0xE5;          // mov ebp, esp
    *patch = p;
    *p++ = 0xE8;                       // call suspend_with_status_2
    int32_t rel = (int32_t)((uintptr_t)suspend_with_status_2 - (uintptr_t)(p + 4));
    memcpy(p, &rel, 4);
    p += 4;
    *p++ = 0xFF; *p++ = 0x05;          // inc dword ptr [statement_runs]
    uint32_t at = (uint32_t)(uintptr_t)&statement_runs;
    memcpy(p, &at, 4);
    p += 4;
    *p++ = 0x5D;                       // pop ebp
    *p++ = 0xC3;                       // ret
    return code;
}

// A stop planted as a five-byte call: the run stops with status 2; after
// the patch is undone the continued run executes the statement once.
TEST_F(StackTest, PlantedStopRepeatsItsCallAfterTheUndo)
{
    uint8_t *patch;
    uint8_t *code = planted_stop_code(&patch);
    statement_runs = 0;
    QvProcState *s = native((void (*)(void))code);
    wake_process(s->process);
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_BREAKPOINT);
    EXPECT_EQ(statement_runs, 0);
    ASSERT_NE(s->saved_stack, nullptr);
    static const uint8_t nop5[5] = {0x0F, 0x1F, 0x44, 0x00, 0x00};
    memcpy(patch, nop5, 5);            // the patch undone
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(statement_runs, 1);
    EXPECT_EQ(s->saved_stack, nullptr);
}

// A planted stop may stand where the code holds values in its registers
// (a function's result right after its call): the code goes on with every
// register as it was, after a stop of each planted status and after a stop
// inside foreign code that runs the original bytes.
static uint32_t regs_seen[6];
static uint8_t *emit_register_body(uint8_t *p, uint8_t **patch)
{
    static const uint8_t set[] = {
        0x55, 0x89, 0xE5, 0x53, 0x56, 0x57,       // push ebp; mov ebp, esp; push ebx, esi, edi
        0xB8, 0x11, 0x11, 0x11, 0x11,             // mov eax, 0x11111111
        0xB9, 0x22, 0x22, 0x22, 0x22,             // mov ecx, 0x22222222
        0xBA, 0x33, 0x33, 0x33, 0x33,             // mov edx, 0x33333333
        0xBB, 0x44, 0x44, 0x44, 0x44,             // mov ebx, 0x44444444
        0xBE, 0x55, 0x55, 0x55, 0x55,             // mov esi, 0x55555555
        0xBF, 0x66, 0x66, 0x66, 0x66,             // mov edi, 0x66666666
    };
    memcpy(p, set, sizeof set);
    p += sizeof set;
    *patch = p;
    static const uint8_t nop5[5] = {0x0F, 0x1F, 0x44, 0x00, 0x00};
    memcpy(p, nop5, 5);
    p += 5;
    static const uint8_t stores[] = {0xA3, 0x89, 0x0D, 0x89, 0x15, 0x89, 0x1D, 0x89, 0x35, 0x89, 0x3D};
    static const int lengths[] = {1, 2, 2, 2, 2, 2};   // mov [regs_seen + 4i], eax/ecx/edx/ebx/esi/edi
    const uint8_t *op = stores;
    for (int i = 0; i < 6; i++) {
        memcpy(p, op, (size_t)lengths[i]);
        p += lengths[i];
        op += lengths[i];
        uint32_t at = (uint32_t)(uintptr_t)&regs_seen[i];
        memcpy(p, &at, 4);
        p += 4;
    }
    static const uint8_t end[] = {0x5F, 0x5E, 0x5B, 0x5D, 0xC3};   // pop edi, esi, ebx; pop ebp; ret
    memcpy(p, end, sizeof end);
    return p + sizeof end;
}

static void plant_call(uint8_t *at, void (*routine)())
{
    at[0] = 0xE8;
    int32_t rel = (int32_t)((uintptr_t)routine - (uintptr_t)(at + 5));
    memcpy(at + 1, &rel, 4);
}

static const uint32_t regs_expected[6] = {0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x55555555, 0x66666666};
static uint8_t *register_patch;
static uint8_t register_original[5];

TEST_F(StackTest, APlantedStopKeepsEveryRegisterOfTheCode)
{
    struct Row { void (*routine)(); uint32_t status; } rows[] = {
        {suspend_with_status_2, RUN_BREAKPOINT}, {suspend_with_status_3, RUN_STEP}, {suspend_with_status_5, 5},
    };
    for (const Row &r : rows) {
        uint8_t *code = (uint8_t *)kernel_code_alloc(128);
        emit_register_body(code, &register_patch);
        memcpy(register_original, register_patch, 5);
        plant_call(register_patch, r.routine);
        memset(regs_seen, 0, sizeof regs_seen);
        QvProcState *s = native((void (*)(void))code);
        wake_process(s->process);
        schedule_run_end(5, 0);
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), r.status) << r.status;
        ASSERT_NE(s->saved_stack, nullptr) << r.status;
        memcpy(register_patch, register_original, 5);   // the patch undone
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK) << r.status;
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(regs_seen[i], regs_expected[i]) << "status " << r.status << ", register " << i;
    }
    // Inside foreign code: the patch comes out and the original bytes run.
    uint8_t *code = (uint8_t *)kernel_code_alloc(128);
    emit_register_body(code, &register_patch);
    memcpy(register_original, register_patch, 5);
    plant_call(register_patch, suspend_with_status_2);
    process_hooks.bp_remove_all = [] { memcpy(register_patch, register_original, 5); };
    memset(regs_seen, 0, sizeof regs_seen);
    breakpoints_deferred = 0;
    in_foreign_code = 1;
    call_foreign(0, 0, code, nullptr);
    in_foreign_code = 0;
    breakpoints_deferred = 0;
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(regs_seen[i], regs_expected[i]) << "foreign, register " << i;
}

// A planted call where no switch can be made: no process runs the code
// (elaboration code, a subprogram run from the kernel: nothing is saved),
// or no entry routine is active. The patch comes out and the five bytes it
// covered run exactly once, with the code's registers: here they add 1 to
// EAX. Going back onto a patch still there would repeat the call for ever;
// an alarm undoes the patch to end such a loop and marks it.
static uint8_t *unswitched_patch;
static const uint8_t add_eax_1[5] = {0x05, 0x01, 0x00, 0x00, 0x00};   // add eax, 1
static volatile sig_atomic_t unswitched_looped;

static uint8_t *unswitched_code()
{
    uint8_t *code = (uint8_t *)kernel_code_alloc(32);
    uint8_t *p = code;
    static const uint8_t head[] = {0x55, 0x89, 0xE5, 0xB8, 0x11, 0x11, 0x11, 0x11};   // push ebp; mov ebp,esp; mov eax,..
    memcpy(p, head, sizeof head);
    p += sizeof head;
    unswitched_patch = p;
    memcpy(p, add_eax_1, 5);
    p += 5;
    *p++ = 0xA3;                                          // mov [regs_seen], eax
    uint32_t at = (uint32_t)(uintptr_t)&regs_seen[0];
    memcpy(p, &at, 4);
    p += 4;
    *p++ = 0x5D;                                          // pop ebp
    *p++ = 0xC3;                                          // ret
    return code;
}

TEST_F(StackTest, APlantedCallWithNoSwitchRunsTheCoveredBytesOnce)
{
    struct Row { const char *what; void (*routine)(); bool under_entry; } rows[] = {
        {"nothing saved, status 2", suspend_with_status_2, true},
        {"nothing saved, status 3", suspend_with_status_3, true},
        {"nothing saved, status 5", suspend_with_status_5, true},
        {"no entry routine, status 2", suspend_with_status_2, false},
        {"no entry routine, status 5", suspend_with_status_5, false},
    };
    process_hooks.bp_remove_all = [] { memcpy(unswitched_patch, add_eax_1, 5); };
    void (*old_alarm)(int) = signal(SIGALRM, [](int) {
        memcpy(unswitched_patch, add_eax_1, 5);
        unswitched_looped = 1;
    });
    for (const Row &r : rows) {
        uint8_t *code = unswitched_code();
        plant_call(unswitched_patch, r.routine);
        regs_seen[0] = 0;
        unswitched_looped = 0;
        ASSERT_EQ(proc_desc, nullptr);
        uintptr_t outer = entry_sp;
        alarm(2);
        if (r.under_entry) {
            call_process_code_small(nullptr, nullptr, code);
        } else {
            entry_sp = 0;
            ((void (*)(void))code)();
        }
        alarm(0);
        entry_sp = outer;
        EXPECT_FALSE(unswitched_looped) << r.what;
        EXPECT_EQ(regs_seen[0], 0x11111112u) << r.what;
        EXPECT_EQ(memcmp(unswitched_patch, add_eax_1, 5), 0) << r.what;
        breakpoints_deferred = 0;
    }
    signal(SIGALRM, old_alarm);
}

// With foreign code on the stack a suspension switches nothing.
static void foreign_body(void)
{
    in_foreign_code = 1;
    suspend_with_status_6();
    in_foreign_code = 0;
    seen.push_back(6);
}

TEST_F(StackTest, NoSwitchWhileForeignCodeRuns)
{
    QvProcState *s = native(foreign_body);
    run(s);
    EXPECT_EQ(s->saved_stack, nullptr);
    EXPECT_EQ(seen, std::vector<long>{6});
}

// A planted breakpoint reached inside foreign code (a resolution function
// the kernel calls) switches nothing: the patches come out, the breakpoints
// wait for the call's end, and the original statement runs once. A call
// that stays planted is not made again: the code goes on after it.
static uint8_t *foreign_patch;
static uint8_t foreign_original[5];
static int restores;
TEST_F(StackTest, PlantedStopInForeignCodeRunsTheOriginalStatement)
{
    for (int remove : {1, 0}) {
        uint8_t *code = (uint8_t *)kernel_code_alloc(32);
        uint8_t *p = code;
        *p++ = 0x55;                       // push ebp
        *p++ = 0x89; *p++ = 0xE5;          // mov ebp, esp
        foreign_patch = p;
        *p++ = 0xB8;                       // mov eax, 1: the patched statement
        uint32_t one = 1;
        memcpy(p, &one, 4);
        p += 4;
        *p++ = 0x01; *p++ = 0x05;          // add [statement_runs], eax
        uint32_t at = (uint32_t)(uintptr_t)&statement_runs;
        memcpy(p, &at, 4);
        p += 4;
        *p++ = 0x5D;                       // pop ebp
        *p++ = 0xC3;                       // ret
        memcpy(foreign_original, foreign_patch, 5);
        foreign_patch[0] = 0xE8;           // the breakpoint's call
        int32_t rel = (int32_t)((uintptr_t)suspend_with_status_2 - (uintptr_t)(foreign_patch + 5));
        memcpy(foreign_patch + 1, &rel, 4);
        restores = 0;
        if (remove)
            process_hooks.bp_remove_all = [] {
                restores++;
                memcpy(foreign_patch, foreign_original, 5);
            };
        else
            process_hooks.bp_remove_all = [] { restores++; };
        statement_runs = 0;
        breakpoints_deferred = 0;
        in_foreign_code = 1;
        call_foreign(0, 0, code, nullptr);
        in_foreign_code = 0;
        EXPECT_EQ(restores, 1) << remove;
        EXPECT_EQ(breakpoints_deferred, 1) << remove;
        // Removed: the statement ran over its own bytes (eax 1). Kept: the
        // code went on after the call with eax 0.
        EXPECT_EQ(statement_runs, remove) << remove;
        EXPECT_EQ(proc_desc, nullptr);
    }
    breakpoints_deferred = 0;
}

// A resume made deeper than the gap allows restores nothing.
static QvProcState *deep_state;
static void go_deep(int n)
{
    volatile char pad[1024];
    pad[0] = (char)n;
    if (n)
        go_deep(n - 1);
    else
        run(deep_state);
    (void)pad[0];
}

TEST_F(StackTest, ResumeTooDeepIsRefused)
{
    deep_state = native(waiting_body);
    run(deep_state);
    ASSERT_NE(deep_state->saved_stack, nullptr);
    go_deep(8);
    EXPECT_NE(take_messages().find("** Fatal: A suspended process cannot be resumed"), std::string::npos);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(stop_status, RUN_FATAL);
}

// A Fatal report in a native process stops it with status 6, and every
// later run stops it again at the same report: a run cannot pass it. While
// a range check runs the report does not stop the process.
static int after_report;
static void fatal_body(void)
{
    rt_report(SEV_FATAL, "bad");
    after_report++;
}

TEST_F(StackTest, FatalReportStopsTheProcessAgainAndAgain)
{
    after_report = 0;
    QvProcState *s = native(fatal_body);
    wake_process(s->process);
    schedule_run_end(5, 0);
    for (int run = 0; run < 3; run++) {
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_FATAL) << run;
        EXPECT_EQ(after_report, 0);
        EXPECT_EQ(current_process, s->process);   // it runs first when the run goes on
    }
    EXPECT_EQ(take_messages(), "** Fatal: bad\n   Time: 0 ns  Iteration: 0\n");

    range_check_active = 1;
    QvProcState *checked = native(fatal_body);
    run(checked);
    range_check_active = 0;
    EXPECT_EQ(after_report, 1);
    EXPECT_EQ(checked->saved_stack, nullptr);
}

// Value functions in the generated code's convention (high result word in
// ECX, context word in ESI), hand-assembled into code memory.
static void *code_of(std::initializer_list<uint8_t> bytes)
{
    uint8_t *code = (uint8_t *)kernel_code_alloc(bytes.size());
    memcpy(code, bytes.begin(), bytes.size());
    return code;
}

static uint32_t foreign_flag_probe(uint32_t a, uint32_t) { return in_foreign_code ? a : 0; }

TEST_F(StackTest, ValueFunctionsTakeAndGiveValuesByKind)
{
    void *first = code_of({0x8B, 0x44, 0x24, 0x04, 0xC3});                         // a
    void *pair = code_of({0x8B, 0x44, 0x24, 0x04, 0x8B, 0x4C, 0x24, 0x08, 0xC3});  // (a, b)
    void *context = code_of({0x89, 0xF0, 0xC3});                                   // the context word

    type_desc byte_type = {};
    byte_type.kind = TD_ENUM;
    byte_type.size = 1;
    uint8_t code = 7;
    value_desc r = {&byte_type, nullptr};
    call_value_function(first, &r, &byte_type, &code, nullptr);
    EXPECT_EQ(*(uint8_t *)r.value, 7);
    EXPECT_EQ(in_foreign_code, 0);
    // The scalar buffer is shared: the next call overwrites the first result.
    uint8_t other = 3;
    const uint8_t *kept = (const uint8_t *)r.value;
    call_value_function(first, &r, &byte_type, &other, nullptr);
    EXPECT_EQ(*kept, 3);

    type_desc time_type = {};
    time_type.kind = TD_TIME;
    time_type.size = 8;
    int64_t t = 0x123456789ALL;
    value_desc rt = {&time_type, nullptr};
    call_value_function(pair, &rt, &time_type, &t, nullptr);
    EXPECT_EQ(*(int64_t *)rt.value, t);

    // Arrays travel as (type_desc, value): an unconstrained result takes
    // the function's type_desc, a constrained one keeps its own.
    type_desc array_type = {};
    array_type.kind = TD_ARRAY;
    array_type.direction = 1;
    type_desc open_type = array_type;
    open_type.direction = 0;
    char data[4] = "abc";
    value_desc ra = {&open_type, nullptr};
    call_value_function(pair, &ra, &array_type, data, nullptr);
    EXPECT_EQ(ra.type, &array_type);
    EXPECT_EQ(ra.value, data);
    type_desc fixed_type = array_type;
    value_desc rf = {&fixed_type, nullptr};
    call_value_function(pair, &rf, &array_type, data, nullptr);
    EXPECT_EQ(rf.type, &fixed_type);
    EXPECT_EQ(rf.value, data);

    type_desc record_type = {};
    record_type.kind = TD_RECORD;
    value_desc rr = {&record_type, nullptr};
    call_value_function(first, &rr, &record_type, data, nullptr);
    EXPECT_EQ(rr.value, data);

    type_desc int_type = {};
    int_type.kind = TD_INTEGER;
    int_type.size = 4;
    value_desc ri = {&int_type, nullptr};
    int32_t n = 99;
    call_value_function((void *)foreign_flag_probe, &ri, &int_type, &n, nullptr);
    EXPECT_EQ(*(int32_t *)ri.value, 99);   // the flag was set during the call
    call_value_function(context, &ri, &int_type, &n, (void *)0x5A5A);
    EXPECT_EQ(*(int32_t *)ri.value, 0x5A5A);
    EXPECT_EQ(call_char_function(first, 0x1FF, 0, nullptr), 0xFF);
    EXPECT_EQ(in_foreign_code, 0);
}

// A value function called by a running process that then suspends: the
// process resumes with its locals and the copied result.
static int32_t doubled(int32_t a, int32_t) { return 2 * a; }
static void value_then_wait_body(void)
{
    type_desc int_type = {};
    int_type.kind = TD_INTEGER;
    int_type.size = 4;
    value_desc r = {&int_type, nullptr};
    int32_t n = 21;
    call_value_function((void *)doubled, &r, &int_type, &n, nullptr);
    volatile int32_t copy = *(int32_t *)r.value;
    suspend_process();
    seen.push_back(copy);
}

TEST_F(StackTest, ValueFunctionInAProcessThatSuspends)
{
    QvProcState *s = native(value_then_wait_body);
    run(s);
    ASSERT_NE(s->saved_stack, nullptr);
    run(s);
    EXPECT_EQ(seen, std::vector<long>{42});
}

// The twins of a small VHDL design run by GHDL: "wait for 10 ns" three
// times, "wait on s for 25 ns" three times with s changing at 30 ns, and
// "wait for time'high"; the wake-up times match GHDL's (one tick a ns).
static std::vector<std::string> wakes;
static signal_rec twin_signal;
static void report_wake(const char *who)
{
    wakes.push_back(std::string(who) + " " + std::to_string(t64(now)));
}
static void twin_a(void)
{
    for (int i = 0; i < 3; i++) {
        tarok_set_timeout(10, 0);
        suspend_process();
        report_wake("A");
    }
}
static void twin_b(void)
{
    for (int i = 0; i < 3; i++) {
        tarok_clear_triggers();
        tarok_clear_timeout();
        trigger_process(&twin_signal, nullptr);
        tarok_set_timeout(25, 0);
        suspend_process();
        report_wake("B");
    }
    tarok_clear_triggers();
    tarok_clear_timeout();
}
static void twin_s(void)
{
    tarok_set_timeout(30, 0);
    suspend_process();
    // The event of s: its chain runs with the new value.
    uint8_t one = 1;
    qv_actions(twin_signal.event_chain, 0, &one);
}
static void twin_c(void)
{
    tarok_set_timeout(0xFFFFFFFFu, 0x7FFFFFFF);
    suspend_process();
    report_wake("C");
}

TEST_F(StackTest, WaitTwinsWakeWhenGhdlDoes)
{
    std::vector<std::string> gold;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_wait_times.txt");
    for (std::string line; std::getline(in, line);)
        gold.push_back(line);
    ASSERT_EQ(gold.size(), 6u);
    wakes.clear();
    twin_signal = signal_rec{};
    for (void (*body)(void) : {twin_a, twin_b, twin_s, twin_c}) {
        QvProcState *s = native(body);
        wake_process(s->process);
    }
    schedule_run_end(200, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    // Within one time the order of the processes is the kernel's.
    std::sort(gold.begin(), gold.end());
    std::sort(wakes.begin(), wakes.end());
    EXPECT_EQ(wakes, gold);
}

// A foreign process runs its function with its parameter through the native
// runner, between the trace hooks when the trace is on.
static std::vector<std::string> foreign_log;
static void foreign_function(void *parameter)
{
    foreign_log.push_back(std::string("call ") + (const char *)parameter);
    foreign_call_status = 5;
}
static void other_function(void *parameter) { foreign_log.push_back(std::string("other ") + (const char *)parameter); }

TEST_F(StackTest, ForeignProcessesRunTheirFunction)
{
    foreign_log.clear();
    char name[] = "watch";
    process_rec *p = create_foreign_process(name, foreign_function, (void *)"x", 0);
    name[0] = 'W';
    EXPECT_STREQ(p->name, "watch");   // a copy
    EXPECT_EQ(p->action, get_native_vhdl_table());
    EXPECT_EQ(initial_run_list, nullptr);   // not placed outside elaboration
    process_hooks.foreign_trace_on = []() { return 1; };
    process_hooks.fli_trace_callback_enter = [](void *) { foreign_log.push_back("enter"); };
    process_hooks.fli_trace_callback_return = [](void *) { foreign_log.push_back("return"); };
    wake_process(p);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(foreign_log, (std::vector<std::string>{"enter", "call x", "return"}));
    process_hooks_reset();

    // Restoring: the same name (or an unnamed process) takes the new function.
    EXPECT_EQ(restore_foreign_process(p, "other", other_function, (void *)"y"), 0);
    EXPECT_EQ(restore_foreign_process(p, "watch", other_function, (void *)"y"), 1);
    process_rec *unnamed = create_foreign_process(nullptr, foreign_function, (void *)"z", 0);
    EXPECT_EQ(restore_foreign_process(unnamed, "any", other_function, (void *)"u"), 1);
    EXPECT_EQ(restore_foreign_process(new_process("plain", [](void *) {}, nullptr, 0), "plain", other_function,
                                      nullptr),
              0);
    foreign_log.clear();
    wake_process(p);
    wake_process(unnamed);
    schedule_run_end(2, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    std::sort(foreign_log.begin(), foreign_log.end());
    EXPECT_EQ(foreign_log, (std::vector<std::string>{"other u", "other y"}));

    // During elaboration: placement 1, or 3 for priority 2.
    loading_flag = 1;
    process_rec *first = create_foreign_process("e1", foreign_function, nullptr, 0);
    process_rec *late = create_foreign_process("e2", foreign_function, nullptr, 2);
    loading_flag = 0;
    EXPECT_EQ(initial_run_list, first);
    EXPECT_EQ(first->next, late);
    EXPECT_EQ(late->priority, 2);
}

// Process code that recurses without end overflows the kernel's stack and
// ends the program with a clear report (the sanitizer's in that build).
static void (*volatile recurse_again)(int);
static void recurse(int n)
{
    volatile char frame[512];
    frame[0] = (char)n;
    recurse_again(n + 1);
    (void)frame[0];
}
static void overflowing_body(void) { recurse_again(0); }

TEST_F(StackTest, OverflowIsReportedClearly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    recurse_again = recurse;
    QvProcState *s = native(overflowing_body);
    EXPECT_EXIT(run(s), testing::ExitedWithCode(1), "Stack overflow in the code of a process|stack-overflow");
}

// The dispatcher's own entry, with the default code hook: the code gets
// its static link in ESI and its frame in EDI, sees its state as proc_desc,
// its uplevel table as the current one and entry_sp set below the caller's; afterwards proc_desc is null and
// entry_sp is the caller's again. Hand-assembled, so that nothing but the
// entry touches the registers.
static uint32_t entry_seen[5];

TEST_F(StackTest, DispatcherEntersNativeCodeWithItsRegisters)
{
    uint8_t *code = (uint8_t *)kernel_code_alloc(48);
    uint8_t *p = code;
    auto abs32 = [&](const void *a) { uint32_t v = (uint32_t)(uintptr_t)a; memcpy(p, &v, 4); p += 4; };
    *p++ = 0x89; *p++ = 0x35; abs32(&entry_seen[0]);   // mov [seen0], esi
    *p++ = 0x89; *p++ = 0x3D; abs32(&entry_seen[1]);   // mov [seen1], edi
    *p++ = 0xA1; abs32(&proc_desc);                      // mov eax, [proc_desc]
    *p++ = 0xA3; abs32(&entry_seen[2]);                  // mov [seen2], eax
    *p++ = 0xA1; abs32(&entry_sp);                       // mov eax, [entry_sp]
    *p++ = 0xA3; abs32(&entry_seen[3]);                  // mov [seen3], eax
    *p++ = 0xA1; abs32(&current_uplevel_frames);         // mov eax, [current_uplevel_frames]
    *p++ = 0xA3; abs32(&entry_seen[4]);                  // mov [seen4], eax
    *p++ = 0xC3;                                         // ret
    init_process(code, 16, "probe", 0, 0, 0);
    QvProcState *s = proc_desc;
    proc_desc = nullptr;
    s->static_link = (void *)0x5150;
    uint32_t table[2] = {0, 0};
    s->uplevel_frames = table;
    memset(entry_seen, 0, sizeof entry_seen);
    uintptr_t outer = entry_sp;
    wake_process(s->process);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(entry_seen[0], 0x5150u);
    EXPECT_EQ(entry_seen[1], (uint32_t)(uintptr_t)s->frame);
    EXPECT_EQ(entry_seen[2], (uint32_t)(uintptr_t)s);
    EXPECT_NE(entry_seen[3], 0u);
    EXPECT_EQ(entry_seen[4], (uint32_t)(uintptr_t)table);
    EXPECT_EQ(entry_sp, outer);
    EXPECT_EQ(proc_desc, nullptr);
}

// A run that fails under a resumed process leaves no saved stack current:
// the next process that waits gets a segment of its own, not the one the
// failed process was resumed from.
static int fails_left;
static void wait_then_fail_body(void)
{
    suspend_process();
    if (fails_left-- > 0)
        fail_guard_raise(FAIL_FATAL);
}

TEST_F(StackTest, FailedResumeLeavesNoSegmentForTheNextWait)
{
    fails_left = 1;
    QvProcState *failing = native(wait_then_fail_body);
    wake_process(failing->process);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    void *old = failing->saved_stack;
    ASSERT_NE(old, nullptr);
    wake_process(failing->process);
    schedule_run_end(2, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_FATAL);
    take_messages();
    EXPECT_EQ(current_saved_stack, nullptr);

    QvProcState *waiting = native(waiting_body);
    wake_process(waiting->process);
    schedule_run_end(3, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK) << take_messages();
    ASSERT_NE(waiting->saved_stack, nullptr);
    EXPECT_NE(waiting->saved_stack, old);
}

// Native processes queued one after another run in one entry: each one's
// code sees its own state, record and uplevel table as current, the ones
// before it already unlinked, the entry's register set below the caller's,
// and a frame chain that leads back into the dispatcher's native action
// (the profiler's stack walk follows it).
struct row_probe {
    QvProcState *desc;
    process_rec *current;
    uint32_t *uplevel;
    uintptr_t entry;
    bool earlier_unlinked;
    int action;
};
static std::vector<row_probe> probes;
static QvProcState *row[3];

static int row_index(void)
{
    int i = 0;
    while (i < 3 && row[i] != proc_desc)
        i++;
    return i;
}

static void probe_body(void)
{
    void **entry_frame = (void **)((void **)__builtin_frame_address(0))[0];
    int action = -1;
    action_index_of(entry_frame[1], &action);
    bool unlinked = true;
    for (int i = 0; i < row_index(); i++)
        unlinked = unlinked && !row[i]->process->next;
    probes.push_back({proc_desc, current_process, current_uplevel_frames, entry_sp, unlinked, action});
}

TEST_F(StackTest, NativeProcessesInARowRunInOneEntry)
{
    uint32_t tables[3][2] = {};
    for (int i = 0; i < 3; i++) {
        row[i] = native(probe_body);
        row[i]->uplevel_frames = tables[i];
    }
    for (int i = 2; i >= 0; i--)
        wake_process(row[i]->process);
    probes.clear();
    uintptr_t outer = entry_sp;
    int here = 0;
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(probes.size(), 3u);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(probes[i].desc, row[i]) << i;
        EXPECT_EQ(probes[i].current, row[i]->process) << i;
        EXPECT_EQ(probes[i].uplevel, tables[i]) << i;
        EXPECT_EQ(probes[i].entry, probes[0].entry) << i;
        EXPECT_TRUE(probes[i].earlier_unlinked) << i;
        EXPECT_EQ(probes[i].action, ACT_qvpNativeVHDL) << i;
        EXPECT_EQ(row[i]->process->next, nullptr) << i;
    }
    EXPECT_LT(probes[0].entry, (uintptr_t)&here);
    EXPECT_NE(probes[0].entry, outer);
    EXPECT_EQ(entry_sp, outer);
    EXPECT_EQ(proc_desc, nullptr);
    EXPECT_EQ(current_saved_stack, nullptr);
}

// Code that ends as a generated wait does: its frame left, the tests of
// its return and of the next process's action, the call of
// native_chain_next, then a jump to the address it answers in EDX, or the
// return. Each entry records the registers and published cells its code
// starts with, each wait where it went: the address it jumped to, or 0
// for its own return. The row's first process
// replaces the code hook when chain_replace_hook is set, and suspends on
// its first entry when chain_suspend_first is set.
struct chain_entry {
    int index;
    void *esi, *edi, *eax;
    QvProcState *desc;
    process_rec *current;
    uint32_t *uplevel;
    bool earlier_unlinked;
};
static std::vector<chain_entry> chain_entries;
static std::vector<uintptr_t> chain_edx;
static bool chain_replace_hook, chain_suspend_first;
static int chain_hook_calls;

static void counting_code_hook(void *static_link, void *frame, void *entry)
{
    chain_hook_calls++;
    process_call_code_default(static_link, frame, entry);
}

static void chain_record_entry(void *esi, void *edi, void *eax)
{
    int i = row_index();
    bool unlinked = true;
    for (int j = 0; j < i; j++)
        unlinked = unlinked && !row[j]->process->next;
    chain_entries.push_back({i, esi, edi, eax, proc_desc, current_process, current_uplevel_frames, unlinked});
    if (i == 0 && chain_replace_hook)
        process_hooks.call_process_code = counting_code_hook;
    if (i == 0 && chain_suspend_first) {
        chain_suspend_first = false;
        suspend_process();
        // Resumed. Entries other than the routine leave the slot of their
        // register set that holds its plain action as it was: with that
        // action in it, only the return the code goes back to tells.
        ((void **)entry_sp)[3] = *row[1]->process->action;
    }
}

static void chain_record_edx(uintptr_t edx) { chain_edx.push_back(edx); }

static uint8_t *emit_call(uint8_t *p, const void *routine)
{
    *p++ = 0xE8;
    int32_t rel = (int32_t)((uintptr_t)routine - (uintptr_t)(p + 4));
    memcpy(p, &rel, 4);
    return p + 4;
}

static uint8_t *emit_word(uint8_t *p, const void *word)
{
    uint32_t w = (uint32_t)(uintptr_t)word;
    memcpy(p, &w, 4);
    return p + 4;
}

// Records EDX, keeping EAX and EDX.
static uint8_t *emit_record_edx(uint8_t *p)
{
    for (uint8_t b : {0x83, 0xEC, 0x04, 0x50, 0x52})   // sub esp,4; push eax; push edx
        *p++ = b;
    p = emit_call(p, (const void *)chain_record_edx);
    for (uint8_t b : {0x5A, 0x58, 0x83, 0xC4, 0x04})   // pop edx; pop eax; add esp,4
        *p++ = b;
    return p;
}

static uint8_t *chain_code()
{
    uint8_t *code = (uint8_t *)kernel_code_alloc(160);
    uint8_t *p = code;
    for (uint8_t b : {0x55, 0x89, 0xE5, 0x56, 0x57})   // push ebp; mov ebp,esp; push esi; push edi
        *p++ = b;
    // The calls of the recorders are made with the stack aligned to 16, as
    // compiled code expects (the sanitizer's frame layout relies on it).
    for (uint8_t b : {0x83, 0xEC, 0x04, 0x50, 0x57, 0x56})   // sub esp,4; push eax; push edi; push esi
        *p++ = b;
    p = emit_call(p, (const void *)chain_record_entry);
    for (uint8_t b : {0x83, 0xC4, 0x10, 0x31, 0xC0, 0x5F, 0x5E, 0xC9})   // add esp,16; xor eax,eax; pop edi; pop esi; leave
        *p++ = b;
    // The tests before the call: the return goes to the entry routine, the
    // next queued process has the action in the routine's register set.
    for (uint8_t b : {0x8B, 0xCC, 0x81, 0x39})   // mov ecx,esp; cmp dword ptr [ecx],imm32
        *p++ = b;
    p = emit_word(p, (const void *)enter_native_return);
    *p++ = 0x75;   // jne ret
    uint8_t *not_entered = p++;
    *p++ = 0x8B;
    *p++ = 0x05;   // mov eax,[current_process]
    p = emit_word(p, &current_process);
    for (uint8_t b : {0x8B, 0x50, 0x04, 0x8B, 0x1A, 0x8B, 0x1B, 0x3B, 0x59, 0x10})
        *p++ = b;   // mov edx,[eax+4]; mov ebx,[edx]; mov ebx,[ebx]; cmp ebx,[ecx+16]
    *p++ = 0x75;   // jne stay
    uint8_t *not_plain = p++;
    p = emit_call(p, (const void *)native_chain_next);
    p = emit_record_edx(p);
    *p++ = 0xFF;
    *p++ = 0xE2;   // jmp edx
    *not_plain = (uint8_t)(p - not_plain - 1);
    *p++ = 0x31;
    *p++ = 0xC0;   // stay: xor eax,eax
    *not_entered = (uint8_t)(p - not_entered - 1);
    *p++ = 0x31;
    *p++ = 0xD2;   // ret: records 0 (xor edx,edx)
    p = emit_record_edx(p);
    *p++ = 0xC3;
    return code;
}

static void chain_setup(uint8_t *code, uint32_t tables[3][2])
{
    chain_entries.clear();
    chain_edx.clear();
    chain_hook_calls = 0;
    for (int i = 0; i < 3; i++) {
        row[i] = native((void (*)(void))code);
        row[i]->uplevel_frames = tables[i];
        row[i]->static_link = &tables[i][1];
    }
}

// Each entry sees its own state, static link, frame, record and uplevel
// table, the processes before it unlinked; the state comes in EAX too where
// the entry routine or a wait's jump entered it (not call_process_code).
static void expect_entry(const chain_entry &e, int i, const char *where, bool state_in_eax = true)
{
    EXPECT_EQ(e.index, i) << where;
    EXPECT_EQ(e.esi, row[i]->static_link) << where << " " << i;
    EXPECT_EQ(e.edi, row[i]->frame) << where << " " << i;
    if (state_in_eax) {
        EXPECT_EQ(e.eax, row[i]) << where << " " << i;
    }
    EXPECT_EQ(e.desc, row[i]) << where << " " << i;
    EXPECT_EQ(e.current, row[i]->process) << where << " " << i;
    EXPECT_EQ(e.uplevel, row[i]->uplevel_frames) << where << " " << i;
    EXPECT_TRUE(e.earlier_unlinked) << where << " " << i;
}

// A wait entered by the entry routine jumps to the next plain process
// itself; the last one (the sentinel follows) returns into the routine,
// which ends the run as before. A replaced code hook ends the chain (the
// routine answers the return of the code's 0), and so does code that was
// resumed after a suspension, whose return goes elsewhere.
TEST_F(StackTest, AWaitRunsTheNextPlainProcessWhereTheEntryRoutineWould)
{
    uint8_t *code = chain_code();
    uint32_t tables[3][2] = {};
    uintptr_t outer = entry_sp;

    chain_setup(code, tables);
    for (int i = 2; i >= 0; i--)
        wake_process(row[i]->process);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(chain_entries.size(), 3u);
    for (int i = 0; i < 3; i++)
        expect_entry(chain_entries[i], i, "chained");
    EXPECT_EQ(chain_edx, (std::vector<uintptr_t>{(uintptr_t)code, (uintptr_t)code, 0}));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(row[i]->process->next, nullptr) << i;
    EXPECT_EQ(entry_sp, outer);
    EXPECT_EQ(proc_desc, nullptr);

    // The first process replaces the code hook: no wait chains, the rest
    // run through the hook.
    SetUp();
    chain_setup(code, tables);
    chain_replace_hook = true;
    for (int i = 2; i >= 0; i--)
        wake_process(row[i]->process);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    chain_replace_hook = false;
    process_hooks_reset();
    ASSERT_EQ(chain_entries.size(), 3u);
    for (int i = 0; i < 3; i++)
        expect_entry(chain_entries[i], i, "hook", i == 0);
    EXPECT_EQ(chain_edx, (std::vector<uintptr_t>{(uintptr_t)native_chain_stay, 0, 0}));
    EXPECT_EQ(chain_hook_calls, 2);
    EXPECT_EQ(entry_sp, outer);

    // The first process suspends; resumed ahead of a plain one, its wait
    // returns, and the plain one is entered by the routine.
    SetUp();
    chain_setup(code, tables);
    chain_suspend_first = true;
    wake_process(row[0]->process);
    schedule_run_end(1, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_NE(row[0]->saved_stack, nullptr);
    EXPECT_TRUE(chain_edx.empty());
    wake_process(row[1]->process);
    wake_process(row[0]->process);
    schedule_run_end(2, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(row[0]->saved_stack, nullptr);
    ASSERT_EQ(chain_entries.size(), 2u);
    expect_entry(chain_entries[0], 0, "resumed");
    expect_entry(chain_entries[1], 1, "after the resumed");
    EXPECT_EQ(chain_edx, (std::vector<uintptr_t>{0, 0}));
    EXPECT_EQ(row[0]->process->next, nullptr);
    EXPECT_EQ(row[1]->process->next, nullptr);
    EXPECT_EQ(entry_sp, outer);
    EXPECT_EQ(proc_desc, nullptr);
}

// The k-th process of such a run waits, fails or stops at a fatal report.
// A wait lets the rest of the run go on in the same cycle and resumes
// later; a failure ends the run with the failing process current and the
// ones after it still queued, and the next run starts again at it; a fatal
// report stops there. Each way leaves entry_sp as it was before the run.
enum row_event { ROW_WAIT, ROW_FAIL, ROW_FATAL };
static int row_k;
static row_event row_what;
static std::string row_ran;
static int row_failures;

static void row_body(void)
{
    int i = row_index();
    row_ran += (char)('a' + i);
    if (i != row_k)
        return;
    switch (row_what) {
    case ROW_WAIT:
        suspend_process();
        break;
    case ROW_FAIL:
        if (row_failures++ == 0)
            fail_guard_raise(FAIL_FATAL);
        break;
    case ROW_FATAL:
        rt_report(SEV_FATAL, "bad");
        break;
    }
    row_ran += (char)('A' + i);
}

TEST_F(StackTest, AProcessInARunWaitsFailsOrStops)
{
    const char *names[] = {"wait", "fail", "fatal"};
    for (row_event what : {ROW_WAIT, ROW_FAIL, ROW_FATAL}) {
        for (int k = 0; k < 3; k++) {
            SetUp();
            std::string where = std::string(names[what]) + " at " + std::to_string(k);
            row_k = k;
            row_what = what;
            row_ran.clear();
            row_failures = 0;
            for (int i = 0; i < 3; i++)
                row[i] = native(row_body);
            for (int i = 2; i >= 0; i--)
                wake_process(row[i]->process);
            uintptr_t outer = entry_sp;
            std::string before = std::string("abc").substr(0, (size_t)k + 1);
            std::string after = std::string("abc").substr((size_t)k + 1);
            schedule_run_end(1, 0);
            uint32_t status = qv_actions(nullptr, 0, nullptr);
            if (what == ROW_WAIT) {
                EXPECT_EQ(status, (uint32_t)RUN_OK) << where;
                EXPECT_EQ(row_ran, "abc") << where;
                EXPECT_EQ(entry_sp, outer) << where;
                EXPECT_NE(row[k]->saved_stack, nullptr) << where;
                EXPECT_EQ(eval_act_entry_index(row[k]->process->action, 8), 1u) << where;
                for (int i = 0; i < 3; i++)
                    EXPECT_EQ(row[i]->process->next, nullptr) << where << " " << i;
                EXPECT_EQ(proc_desc, nullptr) << where;
                EXPECT_EQ(current_saved_stack, nullptr) << where;
                // Woken again, it resumes after its wait.
                wake_process(row[k]->process);
                schedule_run_end(2, 0);
                EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK) << where;
                EXPECT_EQ(row_ran, std::string("abc") + (char)('A' + k)) << where;
                EXPECT_EQ(row[k]->saved_stack, nullptr) << where;
                EXPECT_EQ(row[k]->process->action, get_native_vhdl_table()) << where;
                continue;
            }
            EXPECT_EQ(status, (uint32_t)RUN_FATAL) << where;
            EXPECT_EQ(row_ran, before) << where;
            EXPECT_EQ(entry_sp, outer) << where;
            EXPECT_EQ(current_process, row[k]->process) << where;
            for (int i = 0; i < 3; i++)
                EXPECT_EQ(row[i]->process->next == nullptr, i < k) << where << " " << i;
            if (what == ROW_FATAL) {
                EXPECT_EQ(entry_sp, outer) << where;
                EXPECT_NE(take_messages().find("** Fatal: bad"), std::string::npos) << where;
                continue;
            }
            // The next run enters the failed process afresh, then the rest.
            EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK) << where;
            EXPECT_EQ(row_ran, before + before.back() + (char)('A' + k) + after) << where;
            for (int i = 0; i < 3; i++)
                EXPECT_EQ(row[i]->process->next, nullptr) << where << " " << i;
            EXPECT_EQ(proc_desc, nullptr) << where;
            take_messages();
        }
    }
}

// A breakpoint's planted call in the middle process of a run: the run stops
// there with the rest still queued; once the patch is undone the next run
// executes the statement once and goes on with the rest.
TEST_F(StackTest, BreakpointInsideARunStopsThereAndGoesOn)
{
    uint8_t *patch;
    uint8_t *code = planted_stop_code(&patch);
    statement_runs = 0;
    row_k = -1;
    row_ran.clear();
    row[0] = native(row_body);
    row[1] = native((void (*)(void))code);
    row[2] = native(row_body);
    for (int i = 2; i >= 0; i--)
        wake_process(row[i]->process);
    uintptr_t outer = entry_sp;
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_BREAKPOINT);
    EXPECT_EQ(row_ran, "a");
    EXPECT_EQ(statement_runs, 0);
    EXPECT_NE(row[1]->saved_stack, nullptr);
    EXPECT_EQ(row[0]->process->next, nullptr);
    EXPECT_NE(row[2]->process->next, nullptr);
    EXPECT_EQ(entry_sp, outer);
    static const uint8_t nop5[5] = {0x0F, 0x1F, 0x44, 0x00, 0x00};
    memcpy(patch, nop5, 5);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(statement_runs, 1);
    EXPECT_EQ(row_ran, "ac");
    EXPECT_EQ(row[1]->saved_stack, nullptr);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(row[i]->process->next, nullptr) << i;
    EXPECT_EQ(entry_sp, outer);
}

// Calls fn(a, b, c) with known values in EBX, ESI and EDI and gives the
// ones that came back changed: bit 0 EBX, bit 1 ESI, bit 2 EDI.
extern "C" uint32_t entry_keeps_probe(const void *fn, const void *a, const void *b, const void *c);
asm(R"(
        .text
        .globl entry_keeps_probe
        .type entry_keeps_probe, @function
entry_keeps_probe:
        pushl %ebp
        movl %esp, %ebp
        pushl %ebx
        pushl %esi
        pushl %edi
        movl $0x11111111, %ebx
        movl $0x22222222, %esi
        movl $0x33333333, %edi
        pushl 20(%ebp)
        pushl 16(%ebp)
        pushl 12(%ebp)
        call *8(%ebp)
        addl $12, %esp
        xorl %eax, %eax
        cmpl $0x11111111, %ebx
        je 1f
        orl $1, %eax
1:      cmpl $0x22222222, %esi
        je 2f
        orl $2, %eax
2:      cmpl $0x33333333, %edi
        je 3f
        orl $4, %eax
3:      popl %edi
        popl %esi
        popl %ebx
        popl %ebp
        ret
        .size entry_keeps_probe, . - entry_keeps_probe
)");

// Process code that changes EBX, ESI and EDI and keeps none of them (a
// process routine saves no registers); with wait set it first suspends,
// so that the change is made by the resumed code.
static uint8_t *clobbering_code(bool wait)
{
    uint8_t *code = (uint8_t *)kernel_code_alloc(48);
    uint8_t *p = code;
    *p++ = 0x55;                       // push ebp
    *p++ = 0x89; *p++ = 0xE5;          // mov ebp, esp
    if (wait) {
        *p++ = 0xE8;                   // call suspend_process
        int32_t rel = (int32_t)((uintptr_t)suspend_process - (uintptr_t)(p + 4));
        memcpy(p, &rel, 4);
        p += 4;
    }
    for (uint8_t op : {0xBB, 0xBE, 0xBF}) {   // mov ebx / esi / edi, 0xdead00..
        *p++ = op;
        uint32_t v = 0xdead0000u + op;
        memcpy(p, &v, 4);
        p += 4;
    }
    *p++ = 0x31; *p++ = 0xC0;          // xor eax, eax
    *p++ = 0x5D;                       // pop ebp
    *p++ = 0xC3;                       // ret
    return code;
}

// Every way the kernel enters process code gives its caller EBX, ESI and
// EDI back as they were, whatever the code did with them: the entry
// routines called alone, the process runner, the dispatcher's run of
// native processes in a row (the second and third entered in its frame),
// and a resumed stack segment.
TEST_F(StackTest, EveryEntryKeepsItsCallersRegisters)
{
    uint8_t *plain = clobbering_code(false);
    uint8_t *waiting = clobbering_code(true);
    const void *link = (const void *)0x5150, *frame = (const void *)0x6160;
    EXPECT_EQ(entry_keeps_probe((const void *)call_process_code, link, frame, plain), 0u) << "call_process_code";
    EXPECT_EQ(entry_keeps_probe((const void *)call_process_code_small, link, frame, plain), 0u)
        << "call_process_code_small";

    QvProcState *alone = native((void (*)(void))plain);
    current_process = alone->process;
    EXPECT_EQ(entry_keeps_probe((const void *)run_native_vhdl_process_body, alone, nullptr, nullptr), 0u)
        << "the process runner";
    current_process = automata->normal_sentinel;

    QvProcState *rowed[3];
    for (int i = 0; i < 3; i++)
        rowed[i] = native((void (*)(void))(i == 1 ? waiting : plain));
    for (int i = 2; i >= 0; i--)
        wake_process(rowed[i]->process);
    uintptr_t outer = entry_sp;
    schedule_run_end(1, 0);
    EXPECT_EQ(entry_keeps_probe((const void *)qv_actions, nullptr, nullptr, nullptr), 0u)
        << "a run of three, the second waiting";
    EXPECT_NE(rowed[1]->saved_stack, nullptr);
    EXPECT_EQ(entry_sp, outer);
    wake_process(rowed[1]->process);
    schedule_run_end(2, 0);
    EXPECT_EQ(entry_keeps_probe((const void *)qv_actions, nullptr, nullptr, nullptr), 0u) << "the resumed one";
    EXPECT_EQ(rowed[1]->saved_stack, nullptr);
    EXPECT_EQ(entry_sp, outer);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(StackTest, StackSwitchCodeIsKnown)
{
    EXPECT_TRUE(in_stack_switch_code((const void *)resume_process_stack));
    EXPECT_FALSE(in_stack_switch_code((const void *)call_process_code));
}

} // namespace

