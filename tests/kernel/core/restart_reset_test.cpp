// The restart resets of the wheel and the dispatcher put back everything
// they own: after a run and the resets the kernel's state equals the state
// the program started with.
#include "core_fixture.h"

#include <cstring>
#include <string>

namespace {

// A snapshot of the kernel's globals, held by value. Pointers are copied as addresses and what
// they point to is not followed, so two snapshots agree only when the same pointer values are
// back, not merely equivalent lists. A new global needs a field here, an assignment in take_state
// and a SAME entry in differences; without the SAME entry a change to it goes unnoticed.
struct kernel_state {
    QvAutomata *automata;
    tvrTime64T now, previous_time, run_end_time;
    uint32_t delta_count;
    int run_has_end_time;
    QvLongDelay *long_delay_free_list;
    QvEvent **wheel_raw_block;
    wheel_save_area wheel_saved;
    void **action_addresses;
    const char **action_names;
    uint8_t action_table_first_call, dispatcher_started;
    int32_t resume_at_process, step_seen, tarok_single_step, step_stop_pending, stop_status;
    process_rec *last_stepped_process, *current_process, *stopping_process, *stop_process;
    void *step_blocker_entry;
    process_rec *process_lists[PROCESS_LIST_COUNT];
    process_rec **process_list_append[PROCESS_LIST_COUNT];
    signal_head *signal_update_list;
    signal_head **signal_update_append;
    int bp_step_over, variable_logging_active, hazard_check_active, unbuilt_action_index;
    QvProcState *proc_desc;
    uint32_t initial_process_count;
    process_rec *initial_run_list, *initial_run_mark, *dead_processes;
};

static kernel_state take_state(void)
{
    kernel_state s;
    // Gives every byte a defined value before the fields are filled in, since differences compares
    // raw bytes.
    memset(&s, 0, sizeof s);
    s.automata = automata;
    s.now = now;
    s.previous_time = previous_time;
    s.run_end_time = run_end_time;
    s.delta_count = delta_count;
    s.run_has_end_time = run_has_end_time;
    s.long_delay_free_list = long_delay_free_list;
    s.wheel_raw_block = wheel_raw_block;
    s.wheel_saved = wheel_saved;
    s.action_addresses = action_addresses;
    s.action_names = action_names;
    s.action_table_first_call = action_table_first_call;
    s.dispatcher_started = dispatcher_started;
    s.resume_at_process = resume_at_process;
    s.step_seen = step_seen;
    s.tarok_single_step = tarok_single_step;
    s.step_stop_pending = step_stop_pending;
    s.stop_status = stop_status;
    s.last_stepped_process = last_stepped_process;
    s.current_process = current_process;
    s.stopping_process = stopping_process;
    s.stop_process = stop_process;
    s.step_blocker_entry = step_blocker_entry;
    // Both the head and the append pointer of each list are kept: a list whose head is restored
    // while its append pointer still refers to an old process shows up as a difference.
    for (int i = 0; i < PROCESS_LIST_COUNT; i++) {
        s.process_lists[i] = process_lists[i];
        s.process_list_append[i] = process_list_append[i];
    }
    s.signal_update_list = signal_update_list;
    s.signal_update_append = signal_update_append;
    s.bp_step_over = bp_step_over;
    s.variable_logging_active = variable_logging_active;
    s.hazard_check_active = hazard_check_active;
    s.unbuilt_action_index = unbuilt_action_index;
    s.proc_desc = proc_desc;
    s.initial_process_count = initial_process_count;
    s.initial_run_list = initial_run_list;
    s.initial_run_mark = initial_run_mark;
    s.dead_processes = dead_processes;
    return s;
}

// The names of the fields that differ.
static std::string differences(const kernel_state &a, const kernel_state &b)
{
    std::string out;
// Appends a space and the field's own text when the bytes differ, so changes to now and
// delta_count give " now delta_count", and equal snapshots give an empty string. Arrays are
// compared whole. The members of wheel_saved are listed one by one, which keeps padding between
// them out of the result.
#define SAME(f) if (memcmp(&a.f, &b.f, sizeof a.f) != 0) out += " " #f;
    SAME(automata) SAME(now) SAME(previous_time) SAME(run_end_time) SAME(delta_count)
    SAME(run_has_end_time) SAME(long_delay_free_list) SAME(wheel_raw_block)
    SAME(wheel_saved.saved) SAME(wheel_saved.wheel_base) SAME(wheel_saved.block_mask_low)
    SAME(wheel_saved.current_slot) SAME(wheel_saved.delta_count) SAME(wheel_saved.previous_time)
    SAME(wheel_saved.now) SAME(action_addresses) SAME(action_names) SAME(action_table_first_call)
    SAME(dispatcher_started) SAME(resume_at_process) SAME(step_seen) SAME(tarok_single_step)
    SAME(step_stop_pending) SAME(stop_status) SAME(last_stepped_process) SAME(current_process)
    SAME(stopping_process) SAME(stop_process) SAME(step_blocker_entry) SAME(process_lists)
    SAME(process_list_append) SAME(signal_update_list) SAME(signal_update_append) SAME(bp_step_over)
    SAME(variable_logging_active) SAME(hazard_check_active) SAME(unbuilt_action_index)
    SAME(proc_desc) SAME(initial_process_count) SAME(initial_run_list) SAME(initial_run_mark)
    SAME(dead_processes)
#undef SAME
    return out;
}

// Taken before main, when only the programs' initial values are set.
static const kernel_state fresh = take_state();

// Written by record_time when its process runs; the test reads it to learn at which simulated time
// that happened.
static int64_t last_time;
static void request_stop_body(void *) { request_stop(); }
static void record_time(void *) { last_time = t64(now); }

// Uses plain TEST instead of the CoreTest fixture, so the body sets up the message sink, the
// report hooks and the scheduler itself.
TEST(RestartReset, RunThenResetsGiveBackTheFreshState)
{
    core_message_sink = capture_message;
    report_hooks_reset();
    init_scheduler();
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);   // initialisation run
    // A run that leaves a stop behind, with the flags a stepping session
    // and an unbounded run set.
    process_rec *p = make_process(get_func_param_process_table(), request_stop_body, nullptr);
    process_rec *q = make_process(get_func_param_process_table(), record_time, nullptr);
    schedule_wakeup(p, 3, 0);
    // The stop requested at time 3 ends the run long before 9000, so this wake-up is still pending
    // when the resets are called.
    schedule_wakeup(q, 9000, 0);
    schedule_run_end(10000, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_STOP_REQUESTED);
    run_has_end_time = 0;
    run_end_time = mk64(10000);
    bp_step_over = 1;
    step_stop_pending = 1;
    variable_logging_active = 1;
    hazard_check_active = 1;
    unbuilt_action_index = ACT_qvkeBYTE;
    process_mark_dead(new_process("placed", record_time, nullptr, 2));
    init_process(nullptr, 8, "native", 1, 0, 0);
    // Nothing in this test assigns tarok_single_step, so the nonzero value was left by the calls
    // above.
    EXPECT_NE(tarok_single_step, 0);
    // Proves the state really has changed; without this check the comparison after the resets
    // could pass with nothing to undo.
    EXPECT_NE(differences(fresh, take_state()), "");

    // The comparison follows all four resets, so it checks their combined effect and does not tell
    // which one restores a given field.
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    reset_process_globals();
    EXPECT_EQ(differences(fresh, take_state()), "");

    // And the kernel starts again as a fresh one does: a bounded run to the
    // end time.
    init_scheduler();
    // The first call after init_scheduler is the initialisation run and returns 0; the timed run
    // has to come after it.
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
    // No wake-up can happen at -1, so reading 7 below shows that the process ran in this second
    // run.
    last_time = -1;
    q = make_process(get_func_param_process_table(), record_time, nullptr);
    schedule_wakeup(q, 7, 0);
    schedule_run_end(20, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(last_time, 7);
    EXPECT_EQ(t64(now), 20);
    // The sink is not part of kernel_state, so it is cleared by hand.
    core_message_sink = nullptr;
}

} // namespace
