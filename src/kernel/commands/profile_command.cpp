/*
 * Implements the Tcl commands that switch profiling on and off, set its options and interval, and
 * report the call tree that attribution has built. Switching on registers callbacks on the run
 * start and stop lists, so sampling follows the simulation runs. A report goes through two stages:
 * a build function turns the tree into a nested Tcl list, then a report function checks that list,
 * measures its names and prints aligned columns. The data command stops after the first stage and
 * returns the list itself. The tree must hold attributed samples before either command gives
 * output, and both only read it.
 */
#include "kernel/commands/profile_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/profile_attribution.h"
#include "kernel/commands/profiler_sampling.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/pools.h"

// Affects presentation alone: the tree stores plain counts either way. When set, the under and in
// columns show those counts, while cutoffs and the parent column stay percentages.
int raw_data;

namespace {

// Guards the setup that profiler_enable does once per process. Neither switching off nor clearing
// the profile resets it.
int first_on_done;

// These two adapt the profiler calls to the two-pointer callback form. Enable and disable must
// name the same functions and the same null data, as that is how an entry is identified.
void start_hook(void *, void *) { profiler_run_start(); }
void stop_hook(void *, void *) { profiler_run_stop(); }

// Rounds halves up: 1 of 8 samples is 12.5, plus 0.5 gives 13. A zero whole yields 0 instead of a
// division by zero.
int percent(uint32_t part, uint32_t whole)
{
    return whole ? (int)(0.5 + 100.0 * (double)part / (double)whole) : 0;
}

// The text lives on this stack frame, so TCL_VOLATILE is needed to make Tcl copy it. Formats with
// fewer than three %s leave the trailing arguments unused, and messages are cut at 699 characters.
void set_result(Tcl_Interp *interp, const char *fmt, const char *a, const char *b = "", const char *c = "")
{
    char text[700];
    snprintf(text, sizeof text, fmt, a, b, c);
    Tcl_SetResult(interp, text, TCL_VOLATILE);
}

Tcl_Obj *count_obj(uint32_t value, uint32_t total)
{
    return Tcl_NewIntObj(raw_data ? (int)value : percent(value, total));
}

// Appends one element made of name, under, in, percent of parent and depth, followed by one nested
// element per kept child from index 5 on. The printing functions depend on this layout. A node
// below the cutoff takes its whole subtree with it. With 30 samples under it, a total of 200 and a
// parent holding 60, a node shows 15 percent under and 50 percent of its parent.
void hierarchical_node(Tcl_Obj *list, const profile_node *n, uint32_t total, int cutoff)
{
    if (percent(n->under, total) < cutoff)
        return;
    Tcl_Obj *sub = Tcl_NewListObj(0, nullptr);
    Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewStringObj(n->entry->name->text, -1));
    Tcl_ListObjAppendElement(nullptr, sub, count_obj(n->under, total));
    Tcl_ListObjAppendElement(nullptr, sub, count_obj(n->in, total));
    // Nodes directly below the root have no parent row in the report, so a placeholder fills the
    // column and the element keeps its fixed five leading fields.
    if (n->parent == &profile_root)
        Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewStringObj("...", -1));
    else
        Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewIntObj(percent(n->under, n->parent->under)));
    Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewIntObj((int)n->depth));
    // Children stay in call-site order; only the top level is sorted by count, in
    // profile_build_hierarchical.
    for (const profile_node *c = n->first_child; c; c = c->next_sibling)
        hierarchical_node(sub, c, total, cutoff);
    Tcl_ListObjAppendElement(nullptr, list, sub);
}

// A working copy of one node's figures, so that sorting and merging by name never touch the tree.
struct ranked_rec {
    const profile_node *node;
    const profile_name *name;
    uint32_t depth, in, under;
};

// Names are compared by pointer, so nodes merge only when they share one profile_name record.
// Which name sorts first is irrelevant; equal names just have to end up side by side. Within a
// name the shallowest node comes first and becomes the base of the merged record.
int by_name_then_depth(const void *a, const void *b)
{
    const ranked_rec *x = static_cast<const ranked_rec *>(a), *y = static_cast<const ranked_rec *>(b);
    if (x->name != y->name)
        return (uintptr_t)x->name > (uintptr_t)y->name ? -1 : 1;
    if (x->depth != y->depth)
        return x->depth < y->depth ? -1 : 1;
    return 0;
}

// Largest in count first, which lets profile_build_ranked stop at the first record below the
// cutoff.
int by_in(const void *a, const void *b)
{
    const ranked_rec *x = static_cast<const ranked_rec *>(a), *y = static_cast<const ranked_rec *>(b);
    if (x->in != y->in)
        return x->in > y->in ? -1 : 1;
    return x < y ? -1 : x > y;
}

// Detects recursion, direct or through other functions. The walk ends before the root, whose entry
// is therefore never read.
int has_same_name_ancestor(const profile_node *n)
{
    for (const profile_node *p = n->parent; p && p != &profile_root; p = p->parent)
        if (p->entry->name == n->entry->name)
            return 1;
    return 0;
}

// Fills the records in preorder. The array must have been sized by count_nodes on the same tree,
// and count must start at 0.
void collect_nodes(const profile_node *n, ranked_rec *records, int *count)
{
    for (const profile_node *c = n->first_child; c; c = c->next_sibling) {
        ranked_rec *r = &records[(*count)++];
        r->node = c;
        r->name = c->entry->name;
        r->depth = c->depth;
        r->in = c->in;
        r->under = c->under;
        collect_nodes(c, records, count);
    }
}

// Counts the descendants and leaves out the node itself, matching what collect_nodes stores.
int count_nodes(const profile_node *n)
{
    int k = 0;
    for (const profile_node *c = n->first_child; c; c = c->next_sibling)
        k += 1 + count_nodes(c);
    return k;
}

void summary(FILE *out, const char *kind, int cutoff)
{
    time_t now = time(nullptr);
    uint32_t total = profile_total_samples();
    // The text from ctime already ends in a newline, so the format adds none.
    fprintf(out, "\n%s profile generated %s", kind, ctime(&now));
    fprintf(out, "Number of samples: %d\n", (int)total);
    // The user code line appears only if samples were discarded; otherwise it would repeat the
    // total. With 80 attributed and 20 discarded samples it reads 80 (80%).
    if (profile_discarded_samples)
        fprintf(out, "Number of samples in user code: %d (%d%%)\n", (int)profile_attributed_samples(),
                percent(profile_attributed_samples(), total));
    fprintf(out, "Cutoff percentage: %d%%\n\n", cutoff);
    fflush(out);
}

// A zero or negative count writes nothing, so callers need not check their width arithmetic.
void pad(FILE *out, int n)
{
    for (; n > 0; n--)
        fputc(' ', out);
}

// The widest indented name of a hierarchical list (and its sublists).
int hierarchical_width(Tcl_Interp *interp, Tcl_Obj *list, int *ok)
{
    // This pass also validates the list. Each element must have at least five fields and an
    // integer depth, at all levels, or ok becomes 0 and the recursion unwinds. hierarchical_lines
    // relies on that and ignores the status of its own Tcl calls.
    int n = 0, widest = 0;
    Tcl_Obj **items = nullptr;
    if (Tcl_ListObjGetElements(interp, list, &n, &items) != TCL_OK) {
        *ok = 0;
        return 0;
    }
    for (int i = 0; i < n; i++) {
        int m = 0;
        Tcl_Obj **f = nullptr;
        int level = 0;
        if (Tcl_ListObjGetElements(interp, items[i], &m, &f) != TCL_OK || m < 5 ||
            Tcl_GetIntFromObj(interp, f[4], &level) != TCL_OK) {
            *ok = 0;
            return 0;
        }
        int len = 0;
        Tcl_GetStringFromObj(f[0], &len);
        // Each level below the first indents by two: a 10-byte name at level 3 needs 14 columns.
        len += 2 * (level - 1);
        if (len > widest)
            widest = len;
        // The fields from index 5 on are the children, wrapped in a temporary list so that the
        // function can call itself. The reference taken here is released before ok is tested, so
        // the failure path frees the list too.
        Tcl_Obj *children = Tcl_NewListObj(m - 5, f + 5);
        Tcl_IncrRefCount(children);
        int w = hierarchical_width(interp, children, ok);
        Tcl_DecrRefCount(children);
        if (!*ok)
            return 0;
        if (w > widest)
            widest = w;
    }
    return widest;
}

void hierarchical_lines(FILE *out, Tcl_Obj *const *items, int n, int width)
{
    for (int i = 0; i < n; i++) {
        int m = 0, level = 1;
        Tcl_Obj **f = nullptr;
        Tcl_ListObjGetElements(nullptr, items[i], &m, &f);
        Tcl_GetIntFromObj(nullptr, f[4], &level);
        int len = 0;
        const char *name = Tcl_GetStringFromObj(f[0], &len);
        pad(out, 2 * (level - 1));
        fputs(name, out);
        // Indent, name and padding add up to width, which keeps the numbers aligned. At level 3
        // with width 16, a 10-byte name gets 4 spaces before it and 2 after.
        pad(out, width - len - 2 * (level - 1));
        fprintf(out, raw_data ? "%9s  %7s  %7s\n" : "%7s  %5s  %7s\n", Tcl_GetString(f[1]), Tcl_GetString(f[2]),
                Tcl_GetString(f[3]));
        fflush(out);
        hierarchical_lines(out, f + 5, m - 5, width);
    }
}

int trouble(Tcl_Interp *interp, const char *file_name)
{
    set_result(interp, "Trouble writing profiler output to file %s", file_name);
    return TCL_ERROR;
}

const char *const profile_usage = "on | off | clear | report | interval | option";
const char *const report_usage = "[ -hierarchical | -ranked ] [ -file <filename> ] [ -cutoff <percentage> ]";
const char *const data_usage = "hierarchical | ranked  <cutoff>";

// Each call inverts the named option, so giving the same command twice restores the old state. The
// current value can be read with profile_opt_cmd.
int option_flip(Tcl_Interp *interp, const char *name)
{
    if (strcmp(name, "keep_unknown") == 0) {
        keep_unknown = !keep_unknown;
        // The inserted word carries its own spaces on both sides, which is why the format has none
        // around %s.
        transcript_printf("Profiling will now%skeep unknown functions\n", keep_unknown ? " " : " NOT ");
    } else if (strcmp(name, "collapse_sections") == 0) {
        collapse_sections = !collapse_sections;
        transcript_printf("Profiling will now%scollapse processes and functions\n", collapse_sections ? " " : " NOT ");
    } else if (strcmp(name, "raw_data") == 0) {
        raw_data = !raw_data;
        transcript_printf("Profiling will now%sreport raw sample counts instead of percentages\n",
                          raw_data ? " " : " NOT ");
    } else {
        set_result(interp, "Invalid profile option - \"%s\"", name);
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Options are read from the third word on, and a repeated option overrides the earlier one. The
// cutoff stays a string until the loop ends, so the error message can quote it as typed.
int report_subcommand(Tcl_Interp *interp, int argc, const char **argv)
{
    int ranked = 0;
    const char *file = nullptr;
    const char *cutoff_word = "0";
    for (int i = 2; i < argc; i++) {
        const char *w = argv[i];
        if (strcmp(w, "-h") == 0 || strcmp(w, "-hierarchical") == 0) {
            ranked = 0;
        } else if (strcmp(w, "-r") == 0 || strcmp(w, "-ranked") == 0) {
            ranked = 1;
        } else if (strcmp(w, "-f") == 0 || strcmp(w, "-file") == 0 || strcmp(w, "-c") == 0 ||
                   strcmp(w, "-cutoff") == 0) {
            if (i + 1 >= argc) {
                set_result(interp, "Missing argument to \"%s\"; should be \"%s %s\"", w, "profile report", report_usage);
                return TCL_ERROR;
            }
            // Just the file and cutoff spellings get here, so the second character is enough to
            // tell them apart.
            if (w[1] == 'f')
                file = argv[++i];
            else
                cutoff_word = argv[++i];
        } else {
            set_result(interp, "Invalid option \"%s\"; should be \"%s %s\"", w, "profile report", report_usage);
            return TCL_ERROR;
        }
    }
    int cutoff = 0;
    if (sscanf(cutoff_word, "%d", &cutoff) != 1 || cutoff < 0 || cutoff > 100) {
        set_result(interp, "Invalid cutoff percentage (%s); Should be between 0-100", cutoff_word);
        return TCL_ERROR;
    }
    // Tested before the output file is opened, so a report without data does not truncate an
    // existing file.
    if (profile_attributed_samples() == 0) {
        Tcl_SetResult(interp, const_cast<char *>("No profiling data to report!"), TCL_STATIC);
        return TCL_ERROR;
    }
    FILE *out = stdout;
    const char *name = "<STDOUT>";
    if (file) {
        out = fopen(file, "w");
        if (!out) {
            set_result(interp, "Can't open output file for writing - %s", file);
            return TCL_ERROR;
        }
        name = file;
    }
    Tcl_Obj *list = ranked ? profile_build_ranked(cutoff) : profile_build_hierarchical(cutoff);
    // A new list starts without a reference. Taking one here keeps it alive through the report and
    // lets the matching decrement free it.
    Tcl_IncrRefCount(list);
    int status = ranked ? profile_report_ranked(interp, list, out, name, cutoff)
                        : profile_report_hierarchical(interp, list, out, name, cutoff);
    Tcl_DecrRefCount(list);
    // A file opened here is closed here, while stdout belongs to the process and is only flushed.
    if (file)
        fclose(out);
    else
        fflush(out);
    if (status == TCL_OK)
        Tcl_ResetResult(interp);
    return status;
}

}  // namespace

// Does not start sampling itself; that happens when the run start hook fires. The categories and
// the stripped test are prepared on the first call only.
void profiler_enable(void)
{
    if (!first_on_done) {
        first_on_done = 1;
        profile_init_categories();
        profile_check_stripped();
    }
    cb_list_add(&run_start_hooks, start_hook, nullptr);
    cb_list_add(&run_stop_hooks, stop_hook, nullptr);
}

// Only the hooks are switched off. The collected profile stays, so a report is still possible
// until it is cleared.
void profiler_disable(void)
{
    cb_list_disable(&run_start_hooks, start_hook, nullptr);
    cb_list_disable(&run_stop_hooks, stop_hook, nullptr);
}

// Returns a list that nobody holds a reference to yet; the caller has to take one or pass it on to
// Tcl. An empty tree gives an empty list.
Tcl_Obj *profile_build_hierarchical(int cutoff)
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    uint32_t total = profile_total_samples();
    int n = (int)profile_root.child_count;
    if (!n)
        return list;
    // The sort works on an array of pointers, because the sibling links themselves must keep their
    // ascending key order.
    const profile_node **top = static_cast<const profile_node **>(calloc((size_t)n, sizeof *top));
    mem_check_alloc(top);
    int k = 0;
    for (const profile_node *c = profile_root.first_child; c && k < n; c = c->next_sibling)
        top[k++] = c;
    // Largest under count first; equal counts keep their sibling order.
    for (int i = 1; i < k; i++) {
        const profile_node *v = top[i];
        int j = i;
        // An insertion sort with a strict comparison: under counts 5, 9, 5 become 9, 5, 5 with the
        // first 5 still ahead of the second.
        while (j > 0 && top[j - 1]->under < v->under) {
            top[j] = top[j - 1];
            j--;
        }
        top[j] = v;
    }
    for (int i = 0; i < k; i++)
        hierarchical_node(list, top[i], total, cutoff);
    free(top);
    return list;
}

// Flattens the tree to one row per name: collect all nodes, sort equal names together, merge each
// group, then sort by in count. The returned list has no reference yet, as in the hierarchical
// build.
Tcl_Obj *profile_build_ranked(int cutoff)
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    uint32_t total = profile_total_samples();
    int n = count_nodes(&profile_root);
    if (!n)
        return list;
    mem_pool *pool = pool_create(false, "ranked profile pool");
    ranked_rec *records = static_cast<ranked_rec *>(pool_alloc(pool, sizeof(ranked_rec) * (size_t)n));
    int count = 0;
    collect_nodes(&profile_root, records, &count);
    qsort(records, (size_t)count, sizeof(ranked_rec), by_name_then_depth);
    int merged = 0;
    for (int i = 0; i < count;) {
        ranked_rec r = records[i];
        // A recursive call's under count is already contained in that of its outer call, so only
        // the outermost occurrences add to it, while in counts are added for all. If f has in 2
        // and under 10 and a nested f has in 4 and under 4, the row shows in 6 and under 10, not
        // 14.
        r.under = has_same_name_ancestor(r.node) ? 0 : r.under;
        int j = i + 1;
        for (; j < count && records[j].name == r.name; j++) {
            r.in += records[j].in;
            if (!has_same_name_ancestor(records[j].node))
                r.under += records[j].under;
        }
        // Merging in place works because merged never exceeds i, so no unread record is
        // overwritten.
        records[merged++] = r;
        i = j;
    }
    qsort(records, (size_t)merged, sizeof(ranked_rec), by_in);
    for (int i = 0; i < merged; i++) {
        // The cutoff applies to the in count here, whereas the hierarchical list tests the under
        // count. The descending order makes the first miss the end of the list.
        if (percent(records[i].in, total) < cutoff)
            break;
        Tcl_Obj *item = Tcl_NewListObj(0, nullptr);
        Tcl_ListObjAppendElement(nullptr, item, Tcl_NewStringObj(records[i].name->text, -1));
        Tcl_ListObjAppendElement(nullptr, item, count_obj(records[i].under, total));
        Tcl_ListObjAppendElement(nullptr, item, count_obj(records[i].in, total));
        Tcl_ListObjAppendElement(nullptr, list, item);
    }
    // The list is unaffected, since Tcl_NewStringObj has copied each name.
    pool_destroy(pool);
    return list;
}

int profile_report_hierarchical(Tcl_Interp *interp, Tcl_Obj *list, FILE *out, const char *file_name, int cutoff)
{
    int ok = 1;
    // The measuring pass runs before any output, so a malformed list is rejected without a
    // half-written report. The extra 2 is the gap after the longest name.
    int width = 2 + hierarchical_width(interp, list, &ok);
    if (!ok)
        return trouble(interp, file_name);
    summary(out, "Hierarchical", cutoff);
    fputs("Name", out);
    // The 4 is the length of the heading and of its underline, so the number columns start at
    // width.
    pad(out, width - 4);
    fputs(raw_data ? "Under(raw)  In(raw)  %Parent\n" : "Under(%)  In(%)  %Parent\n", out);
    fputs("----", out);
    pad(out, width - 4);
    fputs(raw_data ? "----------  -------  -------\n" : "--------  -----  -------\n", out);
    int n = 0;
    Tcl_Obj **items = nullptr;
    Tcl_ListObjGetElements(nullptr, list, &n, &items);
    hierarchical_lines(out, items, n, width);
    fflush(out);
    return TCL_OK;
}

// The first loop checks that each row has exactly three fields and finds the widest name; the
// second can then print without checking again.
int profile_report_ranked(Tcl_Interp *interp, Tcl_Obj *list, FILE *out, const char *file_name, int cutoff)
{
    int n = 0;
    Tcl_Obj **items = nullptr;
    if (Tcl_ListObjGetElements(interp, list, &n, &items) != TCL_OK)
        return trouble(interp, file_name);
    int widest = 0;
    for (int i = 0; i < n; i++) {
        int m = 0, len = 0;
        Tcl_Obj **f = nullptr;
        if (Tcl_ListObjGetElements(interp, items[i], &m, &f) != TCL_OK || m != 3)
            return trouble(interp, file_name);
        Tcl_GetStringFromObj(f[0], &len);
        if (len > widest)
            widest = len;
    }
    int width = 2 + widest;
    summary(out, "Ranked", cutoff);
    fputs("Name", out);
    pad(out, width - 4);
    fputs(raw_data ? "Under(raw)  In(raw)\n" : "Under(%)  In(%)\n", out);
    fputs("----", out);
    pad(out, width - 4);
    fputs(raw_data ? "----------  -------\n" : "--------  -----\n", out);
    fflush(out);
    for (int i = 0; i < n; i++) {
        int m = 0, len = 0;
        Tcl_Obj **f = nullptr;
        Tcl_ListObjGetElements(nullptr, items[i], &m, &f);
        const char *name = Tcl_GetStringFromObj(f[0], &len);
        fputs(name, out);
        pad(out, width - len);
        fprintf(out, raw_data ? "%9s  %7s\n" : "%7s  %5s\n", Tcl_GetString(f[1]), Tcl_GetString(f[2]));
        fflush(out);
    }
    return TCL_OK;
}

int profile_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2) {
        set_result(interp, "Invalid command; should be \"%s %s\"", argv[0], profile_usage);
        return TCL_ERROR;
    }
    // The subcommand word is compared from a bounded copy; a longer word
    // is an error with an empty result.
    char word[129];
    // The limit of 128 characters plus the terminator is exactly the size of word, so the copy
    // below never cuts a subcommand short.
    if (strlen(argv[1]) > 128) {
        Tcl_ResetResult(interp);
        return TCL_ERROR;
    }
    snprintf(word, sizeof word, "%s", argv[1]);
    // These three take no arguments, so extra words are refused before anything is changed. The
    // other subcommands check their own arguments.
    int plain = strcmp(word, "on") == 0 || strcmp(word, "off") == 0 || strcmp(word, "clear") == 0;
    if (plain && argc > 2) {
        set_result(interp, "Invalid command; should be \"%s %s\"", argv[0], profile_usage);
        return TCL_ERROR;
    }
    if (strcmp(word, "on") == 0) {
        profiler_enable();
    } else if (strcmp(word, "off") == 0) {
        profiler_disable();
    } else if (strcmp(word, "clear") == 0) {
        profiler_reset();
    } else if (strcmp(word, "report") == 0) {
        return report_subcommand(interp, argc, argv);
    } else if (strcmp(word, "interval") == 0) {
        if (argc == 2) {
            char text[16];
            snprintf(text, sizeof text, "%d", profile_interval.load());
            Tcl_SetResult(interp, text, TCL_VOLATILE);
            return TCL_OK;
        }
        if (argc > 3) {
            set_result(interp, "Invalid command; should be \"%s %s\"", "profile interval", "[sample-interval]");
            return TCL_ERROR;
        }
        // A word that does not begin with a number converts to 0 and so fails the range test.
        int ms = atoi(argv[2]);
        if (ms < 1 || ms > 999) {
            set_result(interp, "Invalid interval (%s); Should be between 1-999", argv[2]);
            return TCL_ERROR;
        }
        profile_interval.store(ms);
    } else if (strcmp(word, "option") == 0) {
        if (argc != 3) {
            set_result(interp, "Invalid command; should be \"%s %s\"", "profile option", "[option-string]");
            return TCL_ERROR;
        }
        return option_flip(interp, argv[2]);
    } else {
        set_result(interp, "Invalid option \"%s\"; should be \"%s %s\"", word, argv[0], profile_usage);
        return TCL_ERROR;
    }
    // Reached after on, off, clear and a new interval, which leave an empty result. The report,
    // option and interval query branches return earlier.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int profile_data_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 3) {
        set_result(interp, "Invalid command; should be \"%s %s\"", argv[0], data_usage);
        return TCL_ERROR;
    }
    int ranked;
    if (strcmp(argv[1], "hierarchical") == 0)
        ranked = 0;
    else if (strcmp(argv[1], "ranked") == 0)
        ranked = 1;
    else {
        set_result(interp, "Invalid option \"%s\"; should be \"%s %s\"", argv[1], argv[0], data_usage);
        return TCL_ERROR;
    }
    int cutoff = atoi(argv[2]);
    if (cutoff < 0 || cutoff > 100) {
        set_result(interp, "Invalid cutoff percent (%s); Should be between 0-100", argv[2]);
        return TCL_ERROR;
    }
    if (profile_attributed_samples() == 0) {
        Tcl_SetResult(interp, const_cast<char *>("No profiling data to report!"), TCL_STATIC);
        return TCL_ERROR;
    }
    // The new list goes straight to the interpreter, which takes its own reference, so no counting
    // is needed here.
    Tcl_SetObjResult(interp, ranked ? profile_build_ranked(cutoff) : profile_build_hierarchical(cutoff));
    return TCL_OK;
}

// Counts folded samples, attributed and discarded alike. Samples still waiting in blocks are not
// included, unlike in the time query's count.
int profile_sample_cnt_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc > 1) {
        set_result(interp, "Invalid format; should be just \"%s\"", argv[0]);
        return TCL_ERROR;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", (int)profile_total_samples());
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}

int profile_opt_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) {
        set_result(interp, "Invalid command; should be \"%s %s\"", "profile_opt", "[option-string]");
        return TCL_ERROR;
    }
    // An unknown option name is not an error; it gives -1, which a script can tell from the 0 and
    // 1 of real options. All three are string literals, so TCL_STATIC is enough.
    const char *v = "-1";
    if (strcmp(argv[1], "keep_unknown") == 0)
        v = keep_unknown ? "1" : "0";
    else if (strcmp(argv[1], "collapse_sections") == 0)
        v = collapse_sections ? "1" : "0";
    else if (strcmp(argv[1], "raw_data") == 0)
        v = raw_data ? "1" : "0";
    Tcl_SetResult(interp, const_cast<char *>(v), TCL_STATIC);
    return TCL_OK;
}
