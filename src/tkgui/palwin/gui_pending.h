// The shell's list of asynchronous kernel calls in progress: one entry per
// call, on the caller's stack while it waits, answered by the kernel's
// AsyncCmdDone / AsyncCmdError commands.
#pragma once
#include <tcl.h>

struct fe_cmd_entry {
    fe_cmd_entry *next;
    int           number;   // the request number
    char         *answer;   // owned by the entry; null until answered
    int           status;   // 0 not answered, 1 done, -1 error
};

// Counts the answers stored (done or error); a waiting call watches it.
extern int fe_cmd_completions;

// Links entry {number, no answer, status 0} at the head of the list.
void          fe_cmd_push(fe_cmd_entry *entry, int number);
fe_cmd_entry *fe_cmd_find(int number);
// Unlinks the entry with that number; nothing when there is none.
void          fe_cmd_remove(int number);
// Stores answer (which the entry then owns) and status in the entry with
// that number; without such an entry, or when it is already answered,
// the text is freed.
void          fe_cmd_answer(char *answer, int status, int number);

// AsyncCmdDone / AsyncCmdError number text: store a copy of the text as
// the answer of request number and count the answer.
int DoFeCmdDone(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
int DoFeCmdError(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
