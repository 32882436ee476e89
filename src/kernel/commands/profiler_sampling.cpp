/*
 * Samples the main thread's call stack at intervals during a run and keeps the address chains for
 * attribution. Run start makes the first block and starts a watcher thread, which starts a sampler
 * thread and starts another if that one ends with a fault code. For each sample the sampler stops
 * the main thread, walks its stack into one shared buffer, files the useful part in the current
 * block and resumes the thread. Run stop clears the run flag and waits for the watcher before it
 * touches the blocks, so the block list and the stack buffer carry no lock.
 */
#include "kernel/commands/profiler_sampling.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "kernel/commands/debug_command.h"
#include "kernel/commands/profile_attribution.h"
#include "kernel/commands/stack_walk.h"
#include "kernel/commands/symbol_lookup.h"
#include "kernel/core/action_table.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/vital_triggers.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/startup/transcript.h"
#include "platform/thread_sampler.h"
#include "shared/base/pools.h"

std::atomic<int> profile_interval{10};
std::atomic<int> profile_run_flag{0};
std::atomic<int> profile_in_sample{0};
std::atomic<uint32_t> profile_last_pc{0};
std::atomic<uint32_t> profile_sample_count{0};
std::atomic<uint32_t> profile_miss_count{0};
profile_sample_block *profile_first_block, *profile_last_block;
FILE *profile_dump_file;
// Filled from the last slot downwards: the innermost address lands in slot 99, and reading upwards
// from the first filled slot goes from the outermost caller inwards.
uint32_t profile_stack[PROFILE_STACK_SLOTS + 1];

static unsigned no_fault(void) { return 0; }
static uintptr_t frame_of_tvr_main(void);
static uintptr_t frame_of_kernel_run(void) { return (uintptr_t)kernel_run_frame; }
unsigned (*profile_fault_seam)(void) = no_fault;
uintptr_t (*profile_outer_frame)(void) = frame_of_tvr_main;
uintptr_t (*profile_run_frame)(void) = frame_of_kernel_run;

// The outermost kernel frame, recorded by the program's start-up; a
// program without one (a test) walks to the stack's end.
void *profile_main_frame;
static uintptr_t frame_of_tvr_main(void)
{
    return profile_main_frame ? (uintptr_t)profile_main_frame : UINTPTR_MAX;
}

namespace {

// Non-null from a successful start until run stop has waited for the thread; run start takes it as
// the sign that sampling is already on.
plat_thread *watcher_thread;
// The block the next full block is replaced with: made by the sampler
// before it stops the main thread, so that nothing is allocated while the
// main thread is stopped (it may be inside the allocator).
std::atomic<profile_sample_block *> spare_block{nullptr};
// Static because setvbuf leaves the stream using this memory for as long as it is open.
char dump_buffer[8192];

// Failures of the profiler's threads, printed by the main thread at run
// stop (the threads never write to the transcript themselves).
constexpr int FAILURE_SLOTS = 8;
// The error number is stored with the routine because errno belongs to the failing thread and the
// main thread could not read it later.
struct failure_note {
    const char *routine;
    int error;
};
failure_note failures[FAILURE_SLOTS];
std::atomic<int> failure_count{0};
std::atomic<int> priority_failure_noted{0};

// The slot is filled before the count is raised, so a counted note is a complete one. Once eight
// notes are held, further ones are dropped until the next print.
void note_failure(const char *routine, int error)
{
    int n = failure_count.load();
    if (n < FAILURE_SLOTS) {
        failures[n].routine = routine;
        failures[n].error = error;
        failure_count.store(n + 1);
    }
}

void print_failures(void)
{
    // Taking the count and zeroing it in one step empties the list for the next run.
    int n = failure_count.exchange(0);
    for (int i = 0; i < n; i++)
        transcript_printf("%s: %s\n", failures[i].routine, strerror(failures[i].error));
}

// Writes straight to standard error: the stopped thread may hold the
// stream's lock.
void raw_error(const char *text)
{
    size_t n = strlen(text);
    while (n) {
        // A short write goes on with the remainder; an error or a zero result gives up, as there
        // is nowhere left to report it.
        ssize_t w = write(2, text, n);
        if (w <= 0)
            return;
        text += w;
        n -= (size_t)w;
    }
}

profile_sample_block *block_fresh(void)
{
    // The zeroed memory already reads as 0/0 end marks and a null next. The cursors point into the
    // block's own arrays, so a block must not be copied or moved.
    profile_sample_block *b = static_cast<profile_sample_block *>(calloc(1, sizeof(profile_sample_block)));
    if (!b)
        return nullptr;
    b->free = PROFILE_BLOCK_ENTRIES;
    b->entry_cursor = b->entries;
    b->kind_cursor = b->kinds;
    return b;
}

// The object word of the current process when it runs this action.
uintptr_t current_if_runs(int index)
{
    // The first word of the process's action must be the address that belongs to this index. If
    // another process is current, the result is 0 and the sample goes without an object.
    process_rec *p = current_process;
    if (p && p->action && p->action[0] == action_address(index))
        return (uintptr_t)p;
    return 0;
}

}  // namespace

// A spare that was not used stays for later samples, so memory is allocated only after a block was
// consumed. If the allocation fails the spare stays null and the next sample tries again.
void profile_prepare_spare_block(void)
{
    if (!spare_block.load())
        spare_block.store(block_fresh());
}

// Needs a current block, since the spare is linked behind it. Without a spare it returns null and
// leaves the list as it was, and the caller counts the sample as missed.
profile_sample_block *profile_new_sample_block(void)
{
    profile_sample_block *b = spare_block.exchange(nullptr);
    if (!b)
        return nullptr;
    profile_last_block->next = b;
    profile_last_block = b;
    return b;
}

// Counts one miss per call, before the verbosity test, so a caller that reports here must not
// count the same loss again.
void profile_stack_trace(int code, int slot)
{
    profile_miss_count.fetch_add(1);
    if (!profiler_flags.verbose)
        return;
    char line[160];
    snprintf(line, sizeof line, "Profiler anomaly (%d), interrupt pc = 0x%lx\n", code,
             (unsigned long)profile_last_pc.load());
    raw_error(line);
    if (slot >= 0 && slot < PROFILE_STACK_SLOTS) {
        raw_error("Stack Trace (so far):\n");
        for (int i = slot; i < PROFILE_STACK_SLOTS; i++) {
            snprintf(line, sizeof line, "  0x%lx\n", (unsigned long)profile_stack[i]);
            raw_error(line);
        }
    } else {
        raw_error("No stack trace saved yet!\n");
    }
}

uintptr_t profile_action_object(uintptr_t action, int *kind)
{
    // The preset index is the one that gets categorised if the lookup sets none.
    int index = ACT_qvLASTACTION;
    action_index_of((const void *)action, &index);
    *kind = 0;
    uintptr_t object = 0;
    switch (profile_category_of(index)) {
    case 6:
        *kind = PK_SIGNAL;
        object = (uintptr_t)gen_update_signal;
        break;
    case 11:
        *kind = PK_PROCESS;
        object = current_if_runs(index);
        break;
    case 12:
        *kind = PK_PRIMITIVE;
        object = index >= 206 && index <= 212 ? 0 : current_if_runs(index);
        break;
    case 13:
        *kind = PK_PROCESS;
        object = index >= 36 && index <= 38 ? (uintptr_t)profile_vital_wire_process : current_if_runs(index);
        break;
    case 14:
        // A UDP trigger names the UDP item it serves.
        *kind = PK_PRIMITIVE;
        object = (uintptr_t)profiled_item;
        break;
    case 15:
        *kind = PK_PRIMITIVE;
        object = current_if_runs(index);
        break;
    default:
        break;
    }
    // Kind and object go together: an action of category 11 whose process is not the current one
    // first gets PK_PROCESS, then ends here as 0 with no object.
    if (!object)
        *kind = 0;
    return object;
}

// Follows the frame chain inside the copied stack of a saved segment. Returns the first filled
// slot, 0 when the buffer is full, or -2 when there is no usable segment. The slot count also ends
// a chain that loops.
int profile_walk_saved_stack(void)
{
    const saved_stack_segment *s = static_cast<const saved_stack_segment *>(current_saved_stack);
    if (!s || !s->buffer || s->size < 12) {
        profile_stack_trace(1, -1);
        return -2;
    }
    const uint8_t *copy = static_cast<const uint8_t *>(s->buffer);
    uint32_t fp = 0;
    // The starting frame pointer lies at byte 8 of the copy, hence the minimum size of 12 above.
    memcpy(&fp, copy + 8, 4);
    int slot = PROFILE_STACK_SLOTS;
    while (slot > 0) {
        // Frame pointers are addresses in the original stack, so each is checked against its range
        // and then turned into an offset into the copy. With bottom 0x1000 and size 0x100, 0x1040
        // reads at copy + 0x40, 0x10f8 is the last that fits its 8 bytes, and 0x10f9 ends the
        // walk.
        if (fp < s->bottom || fp + 8 > s->bottom + s->size)
            break;
        const uint8_t *at = copy + (fp - s->bottom);
        uint32_t ret = 0, next = 0;
        // An x86 frame holds the caller's frame pointer first and the return address 4 bytes above
        // it.
        memcpy(&next, at, 4);
        memcpy(&ret, at + 4, 4);
        if (!ret)
            break;
        profile_stack[--slot] = ret;
        fp = next;
    }
    return slot;
}

int profile_walk_stack(const sampled_context *context)
{
    int slot = PROFILE_STACK_SLOTS;
    // Stopped in the middle of a stack switch, the saved segment supplies the innermost slots and
    // the live walk goes on below them. A lost segment loses the sample; a full buffer is returned
    // as it is.
    if (in_stack_switch_code((const void *)(uintptr_t)context->eip)) {
        slot = profile_walk_saved_stack();
        if (slot < 0)
            return -1;
        if (slot == 0)
            return 0;
    }
    // If the live walk cannot begin, addresses already taken from the saved segment still make a
    // sample.
    if (!stack_walk_begin(context))
        return slot < PROFILE_STACK_SLOTS ? slot : -1;
    uintptr_t outer = profile_outer_frame();
    uintptr_t run = profile_run_frame();
    stack_walk_rec *w = stack_walk_record();
    for (;;) {
        if (w->pc == 0)
            break;
        // The slot is at least 1 here, as 0 leaves the function or the loop. A stack deeper than
        // 100 frames keeps its innermost 100.
        profile_stack[--slot] = w->pc;
        if (slot == 0)
            break;
        w = stack_walk_next();
        if (!w)
            break;
        // The stack grows downwards, so a caller's frame cannot lie below the sampled ebp; one
        // that does means the walk went astray, and the sample is dropped.
        if (w->frame < context->ebp) {
            profile_stack_trace(2, slot);
            return -1;
        }
        // The outermost kernel frame (tvr_main's) ends the walk.
        if (w->frame >= outer)
            break;
        // Outside elaboration the walk also ends at the run's own frame, if there is one; during
        // elaboration it goes on to the outermost frame.
        if (!profiler_flags.elaboration && run && w->frame >= run)
            break;
    }
    return slot < PROFILE_STACK_SLOTS ? slot : -1;
}

static void dump_stack(int first)
{
    char line[700];
    for (int i = first; i < PROFILE_STACK_SLOTS; i++) {
        uintptr_t a = profile_stack[i];
        char name[PROFILE_NAME_SIZE];
        // The action table is asked first, then the symbol lookup; an address neither can name is
        // printed as a number.
        if (is_action_address((const void *)a)) {
            int index = 0;
            action_index_of((const void *)a, &index);
            snprintf(name, sizeof name, "%s", action_name_of_index(index));
        } else if (!sym_lookup_loaded(a, name, sizeof name)) {
            snprintf(name, sizeof name, "<unknown (@0x%lx)>", (unsigned long)a);
        }
        snprintf(line, sizeof line, "0x%lx: '%s'\n", (unsigned long)a, name);
        fputs(line, profile_dump_file);
    }
    fputs("\n", profile_dump_file);
    fflush(profile_dump_file);
}

void profile_record_sample(int first)
{
    if (profile_dump_file)
        dump_stack(first);
    int start = first;
    uintptr_t object = 0;
    int kind = 0;
    if (!profiler_flags.elaboration) {
        // Outside elaboration a sample starts at the outermost action address, and the frames that
        // led to it are left out. A stack without an action counts as a miss.
        start = -1;
        for (int i = first; i < PROFILE_STACK_SLOTS; i++)
            if (is_action_address((const void *)(uintptr_t)profile_stack[i])) {
                start = i;
                break;
            }
        if (start < 0) {
            profile_stack_trace(0, first);
            return;
        }
        object = profile_action_object(profile_stack[start], &kind);
    }
    // With the first action in slot 93 and an object found, this is 7 addresses + 1 object + 1 end
    // mark = 9 entries.
    int need = (PROFILE_STACK_SLOTS - start) + (object ? 1 : 0) + 1;
    profile_sample_block *b = profile_last_block;
    if (!b)
        return;
    // A sample is not split over two blocks. The tail that stays unused is closed with 0/0 if
    // there is room for it.
    if (b->free < need) {
        if (b->free >= 1) {
            *b->entry_cursor = 0;
            *b->kind_cursor = 0;
        }
        // The largest sample takes 100 + 1 + 1 = 102 entries, so it always fits a fresh block of
        // 5000. Without a block the old cursors stay put and a later, shorter sample can still use
        // the tail.
        b = profile_new_sample_block();
        if (!b) {
            profile_miss_count.fetch_add(1);
            return;
        }
    }
    profile_sample_count.fetch_add(1);
    uint32_t *e = b->entry_cursor;
    uint8_t *k = b->kind_cursor;
    b->free -= need;
    b->entry_cursor += need;
    b->kind_cursor += need;
    int object_placed = 0;
    for (int i = start; i < PROFILE_STACK_SLOTS; i++) {
        *e++ = profile_stack[i];
        *k++ = PK_CODE;
        // The object follows the first action address directly and is written once; further
        // actions in the chain get none.
        if (object && !object_placed && is_action_address((const void *)(uintptr_t)profile_stack[i])) {
            *e++ = (uint32_t)object;
            *k++ = (uint8_t)kind;
            object_placed = 1;
        }
    }
    *e = 0;
    *k = 0;
}

int profile_exception_filter(unsigned code)
{
    if (profiler_flags.verbose) {
        char line[160];
        snprintf(line, sizeof line, "Profiler exception (%lu), interrupt pc = 0x%lx\n", (unsigned long)code,
                 (unsigned long)profile_last_pc.load());
        raw_error(line);
    }
    // Returns 0 for a fault outside a sample, when the main thread is not held. Inside one it must
    // resume that thread, since the faulted sampler no longer reaches its own resume call.
    if (!profile_in_sample.load())
        return 0;
    if (sampler_target_resume() != 0)
        note_failure("ResumeThread", errno);
    profile_in_sample.store(0);
    profile_miss_count.fetch_add(1);
    return 1;
}

unsigned profile_take_sample(void *)
{
    profile_prepare_spare_block();
    sampled_context context;
    if (sampler_target_stop(&context) != 0) {
        note_failure("SuspendThread", errno);
        return 0;
    }
    // Set only once the thread is really stopped, because the exception filter reads it to decide
    // whether a resume is due. A fault returns with the thread still stopped and leaves the resume
    // to the filter.
    profile_in_sample.store(1);
    unsigned fault = profile_fault_seam();
    if (fault)
        return fault;
    profile_last_pc.store(context.eip);
    int first = profile_walk_stack(&context);
    if (first >= 0)
        profile_record_sample(first);
    if (sampler_target_resume() != 0)
        note_failure("ResumeThread", errno);
    profile_in_sample.store(0);
    return 0;
}

unsigned profile_sampler_thread(void *)
{
    void *context_buffer = calloc(1, 300);
    while (profile_run_flag.load()) {
        // The interval is read anew for each round, so a change takes effect after the current
        // sleep.
        plat_sleep_ms(profile_interval.load());
        if (!profile_run_flag.load())
            break;   // the run has stopped: the main thread is not in it
        unsigned fault = profile_take_sample(context_buffer);
        if (fault && profile_exception_filter(fault)) {
            free(context_buffer);
            return fault;
        }
    }
    free(context_buffer);
    return 0;
}

unsigned profile_watcher_thread(void *)
{
    for (;;) {
        plat_thread *sampler = plat_thread_start(profile_sampler_thread, nullptr);
        if (!sampler) {
            note_failure("CreateThread", errno);
            return (unsigned)errno;
        }
        // Real-time priority needs a privilege most users lack: said once.
        if (plat_thread_time_critical(sampler) != 0 && !priority_failure_noted.exchange(1))
            note_failure("SetThreadPriority", errno);
        unsigned code = 0;
        if (plat_thread_wait(sampler, &code) != 0) {
            note_failure("WaitForSingleObject", errno);
            return (unsigned)errno;
        }
        // The sampler returns 0 only when the run flag is down; another code is a fault, and the
        // loop replaces the sampler.
        if (code == 0)
            return 0;
    }
}

void profiler_run_start(void)
{
    if (watcher_thread)
        return;   // sampling already (a second start without a stop)
    profile_sample_block *b = block_fresh();
    mem_check_alloc(b);
    profile_first_block = profile_last_block = b;
    if (profiler_flags.debug_file && !profile_dump_file) {
        profile_dump_file = fopen("./dbgprof", "w");
        if (profile_dump_file)
            setvbuf(profile_dump_file, dump_buffer, _IOFBF, sizeof dump_buffer);
        sym_preload_symbols();
    }
    // Counts on from the stored total rather than from 0, so the figure printed at stop includes
    // it.
    profile_sample_count.store(profile_total_samples());
    du_code_ranges_build();
    sym_initialize();
    transcript_printf("Profiling\n");
    if (!sampler_target_made() && sampler_target_make() != 0) {
        transcript_printf("DuplicateHandle: %s\n", strerror(errno));
        return;
    }
    // Must be up before the thread starts: a sampler that finds it down returns 0 at once, and the
    // watcher ends with it.
    profile_run_flag.store(1);
    watcher_thread = plat_thread_start(profile_watcher_thread, nullptr);
    if (!watcher_thread) {
        transcript_printf("CreateThread: %s\n", strerror(errno));
        profile_run_flag.store(0);
    }
}

void profiler_run_stop(void)
{
    uint32_t n = profile_sample_count.load();
    // Cleared before the wait, which would otherwise not end. The sampler looks at the flag after
    // its sleep, so the wait can last about one interval.
    profile_run_flag.store(0);
    if (watcher_thread) {
        unsigned code = 0;
        if (plat_thread_wait(watcher_thread, &code) != 0)
            transcript_printf("WaitForSingleObject: %s\n", strerror(errno));
        watcher_thread = nullptr;
    }
    print_failures();
    // Runs after the wait, when no sampler is adding to the blocks any more.
    profile_attribute_samples();
    profile_sample_block *spare = spare_block.exchange(nullptr);
    free(spare);
    // Adding 0.5 rounds to the nearest percent: 200 samples with 50 discarded print 75%.
    uint32_t d = profile_discarded_samples;
    if (d > 0 && n > 0)
        transcript_printf("Profiling paused, %d samples taken (%d%% in user code)\n", (int)n,
                          (int)(0.5 + 100.0 * (double)(n - d) / (double)n));
    else
        transcript_printf("Profiling paused, %d samples taken\n", (int)n);
    uint32_t m = profile_miss_count.load();
    // Misses are measured against samples plus misses: 25 misses beside 100 samples are 20% and
    // warn, 24 are 19.4% and do not.
    if (m > 0 && (int)(0.5 + 100.0 * (double)m / (double)(n + m)) >= 20)
        transcript_printf(" - Warning: Miss count (%d) exceeded 20%% of total, results may be skewed\n", (int)m);
}
