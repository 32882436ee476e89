// The failure entry: "try this, give me the status".
//
// Work that a fatal report may have to abandon (a run of the dispatcher, an
// elaboration, a Tcl command, the link, a shell command) runs under
// fail_guard_try. When something under it fails for good (a Fatal report
// while loading, a value formatting abandoned, a replaceable routine that
// this program does not have), fail_guard_raise leaves through the
// innermost guard and fail_guard_try returns the failure's status to the
// caller that armed it, which can handle it. Guards nest; each caller sees
// only the failures of its own work.
//
// The jump crosses every frame between the raise and the guard: code that
// runs under a guard holds nothing with a destructor and keeps the state it
// must tidy in globals or records, not in locals. Running out of memory is
// not a failure of this kind: it keeps its own exit (exit code 9).
#pragma once
#include <cstdint>

// Statuses a raise gives; the guarded work's own results share the range of
// the run statuses (0 is success).
enum fail_status {
    FAIL_FATAL = 6,             // a fatal report ended the work (run status 6)
    FAIL_FORMAT_ABANDONED = 64, // a report abandoned a value formatting
    FAIL_ELAB_ERROR = 65,       // an elaboration error, already reported, ended the unit's code
};

typedef int (*fail_guard_body)(void *argument);

// Runs body(argument) under a new innermost guard. Returns what the body
// returned, or the status of the raise that left it.
int fail_guard_try(fail_guard_body body, void *argument);

// Leaves the work of the innermost guard with the status. Returns only when
// no guard is armed; the caller then goes on as it would without one.
void fail_guard_raise(int status);

// Number of guards armed now.
int fail_guard_depth(void);

// The default body of a replaceable routine that this program does not
// have: a fatal report naming the routine ("<routine>: routine not built"),
// then a raise of FAIL_FATAL. Returns when no guard is armed, so that the
// default can return its neutral result.
void routine_not_built(const char *routine);
