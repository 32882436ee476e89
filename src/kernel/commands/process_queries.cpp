/*
 * Answers Tcl commands about simulation processes from two sources: the active list, which starts
 * at current_process and is linked through next, and the process lists of the hierarchy's regions.
 * IDs in the arguments become pointers according to their first letter, C for a region and P for a
 * process, and list replies are built in a Tcl_DString. Commands that list processes drop the
 * unnamed ones first, so positions and counts in their replies refer to the filtered list. Region
 * lists, scopes and wait words are fetched through process_query_hooks, which can be replaced.
 * Only tvr_SetActiveProcess_cmd changes anything: it runs the change hooks and may reorder the
 * active list.
 */
#include "kernel/commands/process_queries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "shared/text/object_id.h"

hier_rec *current_environment = nullptr;

// ------------------------------------------------------------ hooks

// The region's list of named processes, as the process locations keep it
// at the region's process word.
static int region_process_list(hier_rec *scope, process_rec **out, int max)
{
    if (!scope || !hier_processes(scope))
        return 0;
    int n = 0;
    void *cursor = nullptr;
    // Counting goes on past max although storing stops, so the result can exceed what was written
    // to out. region_named relies on this to size its second call.
    for (process_rec *p = region_next_process(scope, &cursor); p; p = region_next_process(scope, &cursor)) {
        if (n < max)
            out[n] = p;
        n++;
    }
    return n;
}

// The region whose process list holds the process.
static hier_rec *listing_region(hier_rec *region, const process_rec *process)
{
    void *cursor = nullptr;
    for (process_rec *p = region_next_process(region, &cursor); p; p = region_next_process(nullptr, &cursor))
        if (p == process)
            return region;
    // Depth first: the region's own list has been searched before its child scopes, and the first
    // region that lists the process ends the search.
    for (hier_rec *c = hier_next_child(region, nullptr); c; c = hier_next_child(region, c))
        if (hier_is_scope(c))
            if (hier_rec *r = listing_region(c, process))
                return r;
    return nullptr;
}

// The entry test comes before the read of record[3], because for other processes the region word
// does not point at an instance record. The region itself is found by searching the whole
// hierarchy from root_region, so the cost grows with the design; without a root the result is
// null.
hier_rec *process_instance_region(const process_rec *process)
{
    const void *const *record = static_cast<const void *const *>(process ? process->region : nullptr);
    if (!record || process->entry != never_called || record[3] != process)
        return nullptr;
    return root_region ? listing_region(root_region, process) : nullptr;
}

// A gate's or UDP's process keeps its instance record in its region word
// (the record's fourth word points back at the process): its scope is the
// region that lists it, never the record read as a node.
static hier_rec *region_of_process(process_rec *process)
{
    hier_rec *region = process ? (hier_rec *)process->region : nullptr;
    if (hier_rec *own = process_instance_region(process))
        region = own;
    return region ? hier_visible_scope(region) : nullptr;
}

// Only native Verilog threads have a wait word: their first child, set
// while they wait for their children.
static int thread_wait_word(process_rec *p)
{
    vl_thread *t = vl_thread_of(p);
    return t && t->first_child ? 1 : 0;
}

process_query_hooks_t process_query_hooks = {region_process_list, region_of_process,
                                             thread_wait_word};

void process_query_hooks_reset(void)
{
    process_query_hooks = {region_process_list, region_of_process, thread_wait_word};
}

// ------------------------------------------------------------ helpers

static int is_list_end(const process_rec *p)
{
    // Null ends a walk as well as the two sentinels, so callers may pass p->next unchecked. The
    // sentinels can be compared only once time_wheel() returns a wheel.
    if (!p)
        return 1;
    QvAutomata *a = time_wheel();
    return a && (p == a->normal_sentinel || p == a->hipri_sentinel);
}

process_rec *active_process_head(void)
{
    return is_list_end(current_process) ? nullptr : current_process;
}

// Only a null name or a leading '<' makes a process unnamed.
int process_is_named(const process_rec *p)
{
    return p && p->name && p->name[0] != '<';
}

int process_state(const process_rec *p)
{
    // The next link is tested first, so a process that is queued and also has a sensitivity
    // reports PROCESS_QUEUED. The waiting test needs just one of its four signs; a process with
    // none of them is idle.
    if (p->next)
        return PROCESS_QUEUED;
    if (p->state == 1 || p->sensitivity || p->wakeup ||
        process_query_hooks.vl_thread_wait_word((process_rec *)p))
        return PROCESS_WAITING;
    return PROCESS_IDLE;
}

process_rec *current_process_at_save = nullptr;

process_rec *current_process_word(void)
{
    return (process_rec *)process_change_hooks.argument;
}

// The active process list, named processes only.
static std::vector<process_rec *> active_named(void)
{
    // The order is that of the active list, so element 0 is the first named process from the head,
    // not necessarily the head itself.
    std::vector<process_rec *> list;
    for (process_rec *p = active_process_head(); !is_list_end(p); p = p->next)
        if (process_is_named(p))
            list.push_back(p);
    return list;
}

static std::vector<process_rec *> region_named(hier_rec *scope)
{
    std::vector<process_rec *> all(64);
    int n = process_query_hooks.region_processes(scope, all.data(), (int)all.size());
    // The first call returns the full count even if only 64 fitted. With 200 processes n is 200,
    // the vector grows to 200 and the second call fills it. The copy loop is bounded by both n and
    // the vector size, in case the count differs the second time.
    if (n > (int)all.size()) {
        all.resize(n);
        n = process_query_hooks.region_processes(scope, all.data(), n);
    }
    std::vector<process_rec *> named;
    for (int i = 0; i < n && i < (int)all.size(); i++)
        if (process_is_named(all[i]))
            named.push_back(all[i]);
    return named;
}

// Both hook lists run whether or not the process is queued; only the reordering depends on the
// active list. Moving the process to the front makes it the new current_process.
void process_make_current(process_rec *process)
{
    cb_list_call_arg(&process_change_hooks, process);
    cb_list_call_arg(&env_change_hooks, process_query_hooks.process_scope(process));
    process_rec *head = active_process_head();
    // Nothing to move when the list is empty, the process already leads it, or a null next shows
    // that it is not queued.
    if (!head || head == process || !process->next)
        return;
    // Looks for the predecessor so the process can be unlinked. With A, B, C queued and C chosen,
    // B takes over C's next, C points at A and current_process becomes C, giving C, A, B. If the
    // process is not on this list, the walk reaches the end and changes nothing.
    for (process_rec *p = head; !is_list_end(p->next); p = p->next) {
        if (p->next == process) {
            p->next = process->next;
            process->next = head;
            current_process = process;
            return;
        }
    }
}

// Preorder search that returns the first process of the nearest region having one. Names are not
// filtered here, so the result may be a process that the listing commands leave out.
process_rec *first_process_below(hier_rec *scope)
{
    if (!scope)
        return nullptr;
    if (hier_processes(scope)) {
        std::vector<process_rec *> list(1);
        // The hook may report more than the one process asked for, hence the test for more than 0
        // and not for exactly 1.
        if (process_query_hooks.region_processes(scope, list.data(), 1) > 0)
            return list[0];
    }
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling) {
        if (!hier_is_scope(c))
            continue;
        // A Verilog scope whose name starts with '<' is skipped together with everything below it.
        if (hier_is_verilog_scope(c) && c->desc && c->desc->name && c->desc->name[0] == '<')
            continue;
        if (process_rec *p = first_process_below(c))
            return p;
    }
    return nullptr;
}

process_rec *first_active_process(void)
{
    std::vector<process_rec *> list = active_named();
    return list.empty() ? nullptr : list[0];
}

// Prefers a process that is about to run, then one at or below the current context, then one
// anywhere in the design. Null means that all three searches found nothing.
process_rec *any_process(void)
{
    if (process_rec *p = first_active_process())
        return p;
    if (process_rec *p = first_process_below(current_environment))
        return p;
    return first_process_below(root_region);
}

const char *display_name(const char *name, char *buffer, int size)
{
    if (!name) {
        snprintf(buffer, size, "<NULL>");
        return buffer;
    }
    if (name[0] != '\\') {
        snprintf(buffer, size, "%s", name);
        return buffer;
    }
    // Backslashes inside the extended identifier are doubled.
    int n = 0;
    int len = (int)strlen(name);
    for (int i = 0; i < len && n < size - 1; i++) {
        char c = name[i];
        int inner = c == '\\' && i > 0 && i < len - 1;
        if (inner && n < size - 2)
            buffer[n++] = '\\';
        buffer[n++] = c;
    }
    buffer[n] = 0;
    return buffer;
}

static void append_id(Tcl_DString *ds, const void *ptr, char kind)
{
    char id[OBJECT_ID_SIZE];
    Tcl_DStringAppendElement(ds, PtrToId(ptr, kind, id));
}

void dstring_append_context_chain(hier_rec *node, Tcl_DString *ds)
{
    for (hier_rec *n = node; n; n = hier_parent(n))
        append_id(ds, n, 'C');
}

static void append_name(Tcl_DString *ds, const char *name)
{
    // Twice the length covers a name in which every character is doubled; the extra 16 bytes hold
    // the terminator and also "<NULL>" when there is no name. Tcl_DStringAppendElement copies the
    // text, so the buffer can be freed right after it.
    size_t room = (name ? strlen(name) : 0) * 2 + 16;
    char *buffer = (char *)malloc(room);
    Tcl_DStringAppendElement(ds, display_name(name, buffer, (int)room));
    free(buffer);
}

static void append_number(Tcl_DString *ds, long value)
{
    char text[32];
    snprintf(text, sizeof text, "%ld", value);
    Tcl_DStringAppendElement(ds, text);
}

void process_context_entry(process_rec *process, Tcl_DString *ds)
{
    Tcl_DStringStartSublist(ds);
    append_name(ds, process->name);
    append_id(ds, process, 'P');
    append_number(ds, process_state(process));
    Tcl_DStringEndSublist(ds);
}

void active_process_entry(process_rec *process, Tcl_DString *ds, int as_sublist)
{
    // Without the outer sublist the four elements land at the top level of ds, which is how
    // GetActiveProcessByIdx_cmd returns a single process.
    if (as_sublist)
        Tcl_DStringStartSublist(ds);
    append_name(ds, process->name);
    append_id(ds, process, 'P');
    Tcl_DStringStartSublist(ds);
    dstring_append_context_chain(process_query_hooks.process_scope(process), ds);
    Tcl_DStringEndSublist(ds);
    append_number(ds, process_state(process));
    if (as_sublist)
        Tcl_DStringEndSublist(ds);
}

// ------------------------------------------------------------ ids

static hier_rec *context_of(const char *id)
{
    return id && id[0] == 'C' ? (hier_rec *)IdToPtr(id, 'C') : nullptr;
}

// A process marked PROCESS_STATE_DEAD is treated like an unknown ID, so callers need only test for
// null.
static process_rec *process_of(const char *id)
{
    if (!id || id[0] != 'P')
        return nullptr;
    process_rec *p = (process_rec *)IdToPtr(id, 'P');
    return p && p->state != PROCESS_STATE_DEAD ? p : nullptr;
}

// Returns TCL_ERROR so that a command can leave with the message in one statement. Any earlier
// result is cleared first.
static int usage(Tcl_Interp *interp, const char *command, const char *synopsis)
{
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "Wrong # of args. Usage: ", command, synopsis, (char *)nullptr);
    return TCL_ERROR;
}

static int could_not_find_context(Tcl_Interp *interp, const char *id)
{
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "Could not find context ", id, ".", (char *)nullptr);
    return TCL_ERROR;
}

// Initialises ds, so it must come before any other append. The caller then passes ds to
// Tcl_DStringResult, which hands the text to the interpreter and leaves ds empty, so no separate
// free is needed.
static void start_reply(Tcl_DString *ds, long a, long b, long c)
{
    Tcl_DStringInit(ds);
    append_number(ds, a);
    append_number(ds, b);
    append_number(ds, c);
}

// ------------------------------------------------------------ commands

int GetProcessesInContext_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc != 4)
        return usage(interp, argv[0], " <context ID> <start> <count>");
    hier_rec *scope = context_of(argv[1]);
    if (!scope)
        return could_not_find_context(interp, argv[1]);
    long start = atol(argv[2]);
    long count = atol(argv[3]);
    // atol reads text that is not a number as 0, so such a start means the beginning and such a
    // count means 100.
    if (start < 0)
        start = 0;
    if (count <= 0)
        count = 100;
    std::vector<process_rec *> named = region_named(scope);
    // Start 0 is accepted even for an empty region, which then answers 0 0 0 and no entries
    // instead of an error.
    if (start > 0 && start >= (long)named.size()) {
        char text[64];
        snprintf(text, sizeof text, "%ld in context ", start);
        Tcl_AppendResult(interp, "Could not find process number ", text, argv[1], ".",
                         (char *)nullptr);
        return TCL_ERROR;
    }
    // The reply opens with the number left from start, start itself and the number of entries that
    // follow. With 250 named processes, start 200 and count 100, that is 50 200 50.
    long n = (long)named.size() - start;
    long m = count < n ? count : n;
    Tcl_DString ds;
    start_reply(&ds, n, start, m);
    for (long i = 0; i < m; i++)
        process_context_entry(named[start + i], &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetActiveProcesses_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    std::vector<process_rec *> list = active_named();
    long first = (long)list.size();
    long place = 0;
    long page = 0;   // index of the page's first process
    long max = 100;
    // A single argument is the ID of a process already shown, and the page begins just after it.
    // With two or more arguments only the second is read, as the page limit, and the page begins
    // at the head of the list.
    if (argc == 2) {
        process_rec *p = process_of(argv[1]);
        long found = -1;
        for (long i = 0; p && i < (long)list.size(); i++)
            if (list[i] == p)
                found = i;
        if (found < 0) {
            char text[32];
            snprintf(text, sizeof text, "%lu", (unsigned long)(uintptr_t)p);
            Tcl_AppendResult(interp, "Could not find process ", text,
                             " on the active process list.", (char *)nullptr);
            return TCL_ERROR;
        }
        place = found + 1;
        first = (long)list.size() - found;
        page = found + 1;
    } else if (argc > 2) {
        max = atol(argv[2]);
        // A limit of 1 or less, including text that atol reads as 0, falls back to 100.
        if (max <= 1)
            max = 100;
    }
    long m = max < first ? max : first;
    Tcl_DString ds;
    start_reply(&ds, first, place, m);
    for (long i = 0; i < m && page + i < (long)list.size(); i++)
        active_process_entry(list[page + i], &ds, 1);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetProcessState_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    // A missing, unknown or dead process gives an empty result with TCL_OK, not an error.
    process_rec *p = argc > 1 ? process_of(argv[1]) : nullptr;
    if (p) {
        char text[16];
        snprintf(text, sizeof text, "%d", process_state(p));
        Tcl_SetResult(interp, text, TCL_VOLATILE);
    }
    return TCL_OK;
}

// A run of k > 1 equal states as {k state}, a single state alone.
static void state_run_append(Tcl_DString *ds, int state, long count)
{
    // A count of 0 writes nothing, which lets GetProcessStates_cmd call this before its first run
    // has begun.
    if (count <= 0)
        return;
    if (count == 1) {
        append_number(ds, state);
        return;
    }
    Tcl_DStringStartSublist(ds);
    append_number(ds, count);
    append_number(ds, state);
    Tcl_DStringEndSublist(ds);
}

int GetProcessStates_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc != 2 && argc != 3)
        return usage(interp, argv[0], " <context ID> ?<maxNumber>?");
    long max = 10000;
    if (argc == 3) {
        max = atol(argv[2]);
        if (max <= 1)
            max = 100;
    }
    hier_rec *scope = context_of(argv[1]);
    process_rec *remembered = nullptr;
    // A process ID stands for its scope, and the listing then resumes after that process.
    if (!scope) {
        remembered = process_of(argv[1]);
        if (remembered)
            scope = process_query_hooks.process_scope(remembered);
    }
    if (!scope)
        return could_not_find_context(interp, argv[1]);
    std::vector<process_rec *> named = region_named(scope);
    long place = 0;
    long from = 0;
    if (remembered) {
        // Starting at the end means that a remembered process missing from the region's named list
        // yields an empty page with place 0. If it is second of five, place and from are both 2
        // and n is 3.
        from = (long)named.size();
        for (long i = 0; i < (long)named.size(); i++)
            if (named[i] == remembered) {
                place = i + 1;
                from = i + 1;
                break;
            }
    }
    long n = (long)named.size() - from;
    long m = max < n ? max : n;
    Tcl_DString ds;
    start_reply(&ds, n, place, m);
    Tcl_DStringStartSublist(&ds);
    int run_state = 0;
    long run_count = 0;
    // Equal neighbours are folded into runs: states 1 1 1 3 come out as {3 1} 3. A run is written
    // only when a different state follows, so the call after the loop is needed for the last one.
    for (long i = 0; i < m; i++) {
        int s = process_state(named[from + i]);
        if (run_count && s == run_state) {
            run_count++;
            continue;
        }
        state_run_append(&ds, run_state, run_count);
        run_state = s;
        run_count = 1;
    }
    state_run_append(&ds, run_state, run_count);
    Tcl_DStringEndSublist(&ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

static int bad_process_id(Tcl_Interp *interp)
{
    Tcl_SetResult(interp, (char *)"Bad process ID", TCL_STATIC);
    return TCL_ERROR;
}

int GetProcessParent_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc < 2)
        return bad_process_id(interp);
    // A context ID yields a chain that starts with that context itself; a process ID yields one
    // that starts with the scope of the process.
    hier_rec *node = context_of(argv[1]);
    if (!node) {
        if (process_rec *p = process_of(argv[1]))
            node = process_query_hooks.process_scope(p);
    }
    if (!node)
        return bad_process_id(interp);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    dstring_append_context_chain(node, &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetProcessName_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    process_rec *p = argc > 1 ? process_of(argv[1]) : nullptr;
    if (!p)
        return bad_process_id(interp);
    // The name goes out as stored, without the backslash doubling that display_name applies in the
    // lists. TCL_VOLATILE makes Tcl copy it, so the result does not depend on the process record.
    Tcl_SetResult(interp, (char *)(p->name ? p->name : ""), TCL_VOLATILE);
    return TCL_OK;
}

static void set_id_result(Tcl_Interp *interp, const void *ptr, char kind)
{
    char id[OBJECT_ID_SIZE];
    Tcl_SetResult(interp, PtrToId(ptr, kind, id), TCL_VOLATILE);
}

int GetAnyProcess_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_ResetResult(interp);
    if (process_rec *p = any_process())
        set_id_result(interp, p, 'P');
    return TCL_OK;
}

int GetActiveProcessCount_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    char text[32];
    snprintf(text, sizeof text, "%ld", (long)active_named().size());
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}

int GetActiveProcessByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc < 2)
        return TCL_OK;
    char *end = nullptr;
    long index = strtol(argv[1], &end, 10);
    std::vector<process_rec *> list = active_named();
    // Trailing text after the number or an index outside the named active processes gives an empty
    // result with TCL_OK, so a caller can step upwards until nothing comes back.
    if (*end || index < 0 || index >= (long)list.size())
        return TCL_OK;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    active_process_entry(list[index], &ds, 0);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int tvr_GetActiveProcess_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    set_id_result(interp, first_active_process(), 'P');
    return TCL_OK;
}

int tvr_SetActiveProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2) {
        Tcl_SetResult(interp, (char *)"No process specified!", TCL_STATIC);
        return TCL_ERROR;
    }
    // An ID that matches no live process changes nothing and raises no error. The reply is read
    // after the hooks have run, so it reflects any change they made to current_environment.
    if (process_rec *p = process_of(argv[1]))
        process_make_current(p);
    set_id_result(interp, current_environment, 'C');
    return TCL_OK;
}
