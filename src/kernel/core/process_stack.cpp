#include "kernel/core/process_stack.h"

#include "kernel/core/process_frames.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "shared/base/type_desc.h"
#include <cstring>
#include "kernel/core/qv_actions.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/vl_thread.h"
#include "platform/stack_guard.h"
#include "shared/base/messages.h"

#if defined(TVR_SANITIZE)
#include <sanitizer/asan_interface.h>
#define UNPOISON(a, n) ASAN_UNPOISON_MEMORY_REGION((void *)(a), (n))
#else
#define UNPOISON(a, n) ((void)(a), (void)(n))
#endif

extern "C" {
uint8_t in_foreign_code = 0;
}

extern "C" void resume_process_stack_end(void);

int breakpoints_deferred = 0;

int in_stack_switch_code(const void *address)
{
    uintptr_t a = (uintptr_t)address;
    return a >= (uintptr_t)resume_process_stack && a < (uintptr_t)resume_process_stack_end;
}

saved_stack_segment *save_stack_segment(uintptr_t top, uintptr_t bottom)
{
    if (!proc_desc && !current_vl_thread)
        return nullptr;   // no native process or thread to keep the stack in
    if (!stack_segment_alloc(top, bottom))
        return nullptr;
    return stack_segment_last();
}

saved_stack_segment *stack_suspend_prepare(int status, uintptr_t top, uintptr_t bottom)
{
    queue_stop_process(status);
    return save_stack_segment(top, bottom);
}

// The copied range is free stack again for the kernel: what the suspended
// frames had marked in the sanitizer's shadow is cleared.
void stack_suspended(saved_stack_segment *s) { UNPOISON(s->bottom, s->size); }

void stack_resuming(uintptr_t bottom, uint32_t size) { UNPOISON(bottom, size); }

void stack_resume_refused(void)
{
    // The process does not run. The stop is queued first, so that the run
    // ends with status 6 and not with the stop the report itself requests.
    proc_desc = nullptr;
    queue_stop_process(RUN_FATAL);
    rt_report(SEV_FATAL, "A suspended process cannot be resumed: the kernel's stack is too deep.");
}

// The routine whose planted call gives the status.
static void *planted_routine(int status)
{
    switch (status) {
    case 2: return (void *)suspend_with_status_2;
    case 3: return (void *)suspend_with_status_3;
    case 5: return (void *)suspend_with_status_5;
    default: return nullptr;   // 0 and 6 are calls of the code itself
    }
}

int stack_suspend_foreign(int status, const uint8_t *return_address)
{
    void *routine = planted_routine(status);
    if (!routine)
        return 0;
    process_hooks.patches_set_aside();
    process_hooks.bp_remove_all();
    breakpoints_deferred = 1;
    // Going back over a call that is still there would make it again for
    // ever: the code then goes on after it.
    const uint8_t *call = return_address - 5;
    if (call[0] == 0xE8) {
        int32_t rel;
        memcpy(&rel, call + 1, 4);
        if ((uintptr_t)return_address + (uint32_t)rel == (uintptr_t)routine)
            return 0;
    }
    return 5;
}

// -------------------------------------------------------- value functions

static void foreign_call_begin(void)
{
    breakpoints_deferred = 0;
    in_foreign_code = 1;
}

static void foreign_call_end(void)
{
    in_foreign_code = 0;
    if (breakpoints_deferred) {
        // The breakpoints first, as the run planted them before any step.
        process_hooks.bp_insert_all();
        process_hooks.patches_put_back();
    }
}

void call_value_function(void *function, value_desc *result, const type_desc *argument_type,
                         const void *argument, void *context)
{
    foreign_call_begin();
    uint32_t a, b = 0;
    switch (argument_type->kind) {
    case TD_ARRAY:
        a = (uint32_t)(uintptr_t)argument_type;
        b = (uint32_t)(uintptr_t)argument;
        break;
    case TD_RECORD:
        a = (uint32_t)(uintptr_t)argument;
        break;
    case TD_FLOAT:
    case TD_TIME:
        memcpy(&a, argument, 4);
        memcpy(&b, (const uint8_t *)argument + 4, 4);
        break;
    default:
        a = grab_scalar(argument, argument_type->size);
        break;
    }
    static uint32_t result64[2];
    static uint8_t result32[4];
    switch (result->type->kind) {
    case TD_ARRAY: {
        uint32_t pair[2];
        call_foreign_64(a, b, function, pair, context);
        result->value = (void *)(uintptr_t)pair[1];
        if (result->type->direction == 0)
            result->type = (type_desc *)(uintptr_t)pair[0];
        break;
    }
    case TD_FLOAT:
    case TD_TIME:
        call_foreign_64(a, b, function, result64, context);
        result->value = result64;
        break;
    case TD_RECORD:
        result->value = (void *)(uintptr_t)call_foreign(a, b, function, context);
        break;
    default: {
        uint32_t r = call_foreign(a, b, function, context);
        int32_t n = result->type->size;
        memcpy(result32, &r, n > 0 && n < 4 ? (size_t)n : 4);
        result->value = result32;
        break;
    }
    }
    foreign_call_end();
}

uint8_t call_char_function(void *function, uint32_t a, uint32_t b, void *context)
{
    foreign_call_begin();
    uint32_t r = call_foreign(a, b, function, context);
    foreign_call_end();
    return (uint8_t)r;
}

void pop_temp_frame(int release)
{
    saved_stack_segment *s = (saved_stack_segment *)current_saved_stack;
    if (!s)
        return;
    saved_frames_release((saved_frame *)s->temps);
    s->temps = nullptr;
    if (release) {
        core_free(s->buffer);
        core_free(s);
        current_saved_stack = nullptr;
    }
}

void run_native_vhdl_process_body(QvProcState *state)
{
    // Process code runs on the kernel's own stack: its overflow is reported
    // as such instead of as a bare fault.
    static int guarded = 0;
    if (!guarded) {
        plat_stack_overflow_report("** Fatal: Stack overflow in the code of a process.", 1);
        guarded = 1;
    }
    current_uplevel_frames = state->uplevel_frames;
    step_stop_pending = 0;
    saved_stack_segment *s = (saved_stack_segment *)state->saved_stack;
    if (s) {
        temp_heap_restore((temp_heap_save_rec *)state->temp_heap_save);
        state->saved_stack = nullptr;
        current_saved_stack = s;
        proc_desc = state;
        resume_process_stack(s->temps, s->top, s->bottom, s->size, s->buffer);
        proc_desc = nullptr;
        if (!state->saved_stack && current_saved_stack == s)
            pop_temp_frame(1);   // ran to its end: the old segment goes
        current_saved_stack = nullptr;
        return;
    }
    current_saved_stack = nullptr;
    proc_desc = state;
    call_process_code(state->static_link, state->frame, state->entry);
    proc_desc = nullptr;
}
