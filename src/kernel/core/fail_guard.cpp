/*
 * Keeps the armed guards as a linked stack whose frames live in the C stack of their
 * fail_guard_try calls; a raise writes its status into the innermost frame and jumps back there,
 * where the guard is popped.
 */
#include "kernel/core/fail_guard.h"

#include <setjmp.h>

#include "shared/base/messages.h"

struct fail_guard_frame {
    sigjmp_buf jump;
    fail_guard_frame *outer;
    // Written after sigsetjmp and read after the jump, so it must not be kept in a register.
    volatile int status;
};

static fail_guard_frame *innermost = nullptr;
static int depth = 0;

int fail_guard_try(fail_guard_body body, void *argument)
{
    fail_guard_frame frame;
    frame.outer = innermost;
    frame.status = 0;
    // The signal mask is saved too: a failure may be raised from a handler.
    if (sigsetjmp(frame.jump, 1) != 0) {
        innermost = frame.outer;
        depth--;
        return frame.status;
    }
    innermost = &frame;
    depth++;
    int status = body(argument);
    innermost = frame.outer;
    depth--;
    return status;
}

void fail_guard_raise(int status)
{
    fail_guard_frame *frame = innermost;
    if (!frame)
        return;
    frame->status = status;
    siglongjmp(frame->jump, 1);
}

int fail_guard_depth(void) { return depth; }

void routine_not_built(const char *routine)
{
    rt_report(SEV_FATAL, "%s: routine not built\n", routine);
    fail_guard_raise(FAIL_FATAL);
}
