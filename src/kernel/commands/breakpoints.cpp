/*
 * Keeps the breakpoints of the loaded design and carries out the Tcl commands that set, query,
 * list, delete, enable and disable them. Each breakpoint is a head record on bp_list, and further
 * code locations of the same line hang from it as chain records. Setting a breakpoint only records
 * it; bp_insert_all later plants the code patches, bp_remove_all takes them out, and a flag in
 * each record tells whether its patch is in the code. When a run stops, run_report_break finds the
 * record by code address and decides whether the stop is reported. For a restart the list is
 * written out as commands that build it again. breakpoints_bind must run before other parts can
 * reach this code through the hook tables.
 */
#include "kernel/commands/breakpoints.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/when.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"
#include "shared/text/tcl_helpers.h"

// Head records, newest first, linked by next; chain records are reached through their head alone.
bp_rec *bp_list = nullptr;
// The highest id in use so far. Deleting a breakpoint does not lower it, so a deleted id is not
// handed out again until the counter is reset.
int bp_id_counter = 0;

// Copies the characters without the terminator; the last byte stays as mem_zalloc delivered it, so
// the copy relies on a zero-filled block. Null stays null, which is how a missing command or
// condition is recorded.
static char *copy_text(const char *s)
{
    if (!s)
        return nullptr;
    size_t n = strlen(s);
    char *p = static_cast<char *>(mem_zalloc(n + 1));
    memcpy(p, s, n);
    return p;
}

// ------------------------------------------------------------ records

// Takes a record's patch out of the code first when it is planted, so no
// record goes while its call is still in the code.
static void bp_disarm(bp_rec *r)
{
    if (r->flags & BP_ARMED) {
        code_patch_remove(r->code);
        r->flags &= ~BP_ARMED;
    }
}

// Chain records own no text and no condition, so they are freed as they are, while the head also
// gives up its strings and the parsed condition. The caller must have taken the head off bp_list
// before.
static void bp_free_chain(bp_rec *head)
{
    for (bp_rec *c = head->chain; c;) {
        bp_rec *next = c->chain;
        bp_disarm(c);
        mem_free(c);
        c = next;
    }
    bp_disarm(head);
    when_expr_free(head->condition);
    mem_free(head->file);
    mem_free(head->condition_text);
    mem_free(head->command);
    mem_free(head);
}

static void bp_delete(bp_rec *r)
{
    // p points at the link that leads to the record, so removing the first record needs no case of
    // its own. A record that is not on the list is left alone.
    for (bp_rec **p = &bp_list; *p; p = &(*p)->next)
        if (*p == r) {
            *p = r->next;
            bp_free_chain(r);
            return;
        }
}

void bp_free_all(void)
{
    while (bp_list) {
        bp_rec *r = bp_list;
        bp_list = r->next;
        bp_free_chain(r);
    }
}

// Gives bp_free_all the signature of the restart reset table; the argument has no effect.
static void bp_free_all_reset(int) { bp_free_all(); }

// Counts breakpoints, not code locations: a line with three locations adds 1.
int bp_count(void)
{
    int n = 0;
    for (bp_rec *r = bp_list; r; r = r->next)
        n++;
    return n;
}

// Any location of the line matches, but the answer is the head, since id, command, condition and
// instance are read from there.
bp_rec *bp_find_by_code(const uint8_t *code)
{
    for (bp_rec *r = bp_list; r; r = r->next)
        for (bp_rec *c = r; c; c = c->chain)
            if (c->code && c->code == code)
                return r;
    return nullptr;
}

bp_rec *bp_find_by_id(int32_t id)
{
    for (bp_rec *r = bp_list; r; r = r->next)
        if (r->id == id)
            return r;
    return nullptr;
}

// The file must equal the stored name exactly; unlike tvr_bd, no comparison by base name takes
// place.
int bp_exists_at_line(const char *file, int32_t line)
{
    for (bp_rec *r = bp_list; r; r = r->next)
        if (r->line == line && r->file && strcmp(r->file, file) == 0)
            return 1;
    return 0;
}

// A breakpoint without a condition counts as true.
int bp_condition_true(const bp_rec *bp) { return !bp->condition || when_eval(bp->condition); }

// ------------------------------------------------------------ arming

void bp_insert_all(void)
{
    // During a step over, the code range of the last source map lookup stays free of patches, from
    // step_start up to but not including step_end. With a range of 100 to 120, a location at 100
    // is skipped and one at 120 is planted. No other lookup may change srcmap_last between the one
    // for the step and this call.
    uint8_t *skip_from = step_over ? srcmap_last.step_start : nullptr;
    uint8_t *skip_to = step_over ? srcmap_last.step_end : nullptr;
    for (bp_rec *r = bp_list; r; r = r->next)
        for (bp_rec *c = r; c; c = c->chain) {
            // The enabled state is taken from the head and the armed state from each location,
            // because chain records made by bp_set start with all flags clear. Skipping armed
            // records makes a repeated call harmless.
            if (!c->code || !(r->flags & BP_ENABLED) || (c->flags & BP_ARMED))
                continue;
            if (skip_from && c->code >= skip_from && c->code < skip_to)
                continue;
            // The flag follows success, so bp_disarm does not try to remove a patch that was
            // refused here.
            if (code_patch_apply(c->code))
                c->flags |= BP_ARMED;
        }
}

// The patches are undone in one call and the armed flags are then cleared to match. The enabled
// flags stay, so the next bp_insert_all plants the same breakpoints again.
void bp_remove_all(void)
{
    code_patches_undo();
    for (bp_rec *r = bp_list; r; r = r->next)
        for (bp_rec *c = r; c; c = c->chain)
            c->flags &= ~BP_ARMED;
}

// ------------------------------------------------------------ lines

// The first location of the line that has native code, or null.
static uint8_t *line_code(const char *file, int line, int *count)
{
    // The hit array ends at an entry whose unit is null. Hits without an item or address have no
    // native code and do not count.
    const srcmap_line_hit *hits = srcmap_line_addresses(file, line);
    uint8_t *first = nullptr;
    int n = 0;
    for (const srcmap_line_hit *h = hits; h && h->unit; h++)
        if (h->item && h->item->address) {
            if (!first)
                first = static_cast<uint8_t *>(h->item->address);
            n++;
        }
    if (count)
        *count = n;
    return first;
}

// The code address has to map back to the very same line; a line whose code the map assigns to
// another number is not executable here. The lookup overwrites srcmap_last.
static int line_executable(const char *file, int line)
{
    uint8_t *code = line_code(file, line, nullptr);
    return code && srcmap_address_to_line(code, 0) >= 0 && srcmap_last.line == line;
}

// The code bytes a patch replaces: those the code patch saved when one is
// planted there, else the code's own.
static void save_bytes(bp_rec *r)
{
    const uint8_t *bytes = code_patch_saved(r->code);
    if (!bytes)
        bytes = r->code;
    for (int i = 0; i < 5; i++)
        r->saved[i] = bytes[i];
}

// Sets (or replaces) the breakpoint of the line; the head record.
static bp_rec *bp_set(Tcl_Interp *interp, const char *file, int line, int id, int disabled,
                      const char *command, const char *condition, hier_rec *instance)
{
    const srcmap_line_hit *hits = srcmap_line_addresses(file, line);
    uint8_t *code = line_code(file, line, nullptr);
    // The condition is parsed before any record is touched, so a bad condition leaves an existing
    // breakpoint as it was.
    when_expr *parsed = nullptr;
    if (condition) {
        const char *p = condition;
        while (*p == ' ' || *p == '\t')
            p++;
        parsed = when_parse(interp, &p);
        if (!parsed)
            return nullptr;
    }
    // File and line are read back from the code address, so the record holds the position the
    // source map reports and not the words typed. bp_exists_at_line and tvr_bd compare with this
    // stored position.
    srcmap_address_to_line(code, 0);
    std::string where_file = srcmap_last.file;
    int where_line = srcmap_last.line;
    // A breakpoint already on this code keeps its id and enabled state; only its command,
    // condition and instance are replaced, and id and disabled are not used.
    bp_rec *head = bp_find_by_code(code);
    if (head) {
        mem_free(head->command);
        head->command = copy_text(command);
        when_expr_free(head->condition);
        head->condition = parsed;
        mem_free(head->condition_text);
        head->condition_text = copy_text(condition);
    } else {
        head = static_cast<bp_rec *>(mem_zalloc(sizeof(bp_rec)));
        // An id of 0 asks for the next free number.
        head->id = id ? id : bp_id_counter + 1;
        head->flags = disabled ? 0 : BP_ENABLED;
        head->code = code;
        head->file = copy_text(where_file.c_str());
        head->line = where_line;
        head->command = copy_text(command);
        head->condition = parsed;
        head->condition_text = copy_text(condition);
        head->instance = instance;
        save_bytes(head);
        head->next = bp_list;
        bp_list = head;
    }
    // An id chosen by the caller moves the counter along: with the counter at 3, an id of 10 sets
    // it to 10 and the next automatic id is 11.
    if (head->id > bp_id_counter)
        bp_id_counter = head->id;
    head->instance = instance;
    // Every further code location of the line: a chain record each.
    bp_rec **link = &head->chain;
    // The first location with code is the one line_code picked for the head, so the chain starts
    // at the second. A new breakpoint on a line with code at A, B and C gets A in the head and B
    // and C in the chain.
    int first = 1;
    for (const srcmap_line_hit *h = hits; h && h->unit; h++) {
        if (!h->item || !h->item->address)
            continue;
        if (first) {
            first = 0;
            continue;
        }
        // An existing chain record is reused in place, and a new one is made only where the chain
        // ends.
        bp_rec *c = *link;
        if (!c) {
            c = static_cast<bp_rec *>(mem_zalloc(sizeof(bp_rec)));
            *link = c;
        }
        // The patch has to come out while the record still holds the old address, because
        // bp_disarm removes it by that address.
        if (c->code != h->item->address) {
            bp_disarm(c);
            c->code = static_cast<uint8_t *>(h->item->address);
            save_bytes(c);
        }
        c->id = head->id;
        c->line = head->line;
        link = &c->chain;
    }
    // Surplus chain records go.
    for (bp_rec *c = *link; c;) {
        // If the chain had three records and the line now needs one, the last two are disarmed and
        // freed here, and the chain is cut after the first.
        bp_rec *next = c->chain;
        bp_disarm(c);
        mem_free(c);
        c = next;
    }
    *link = nullptr;
    return head;
}

// ------------------------------------------------------------ tvr_bp

static const char *status_text(int flags)
{
    // The low bit decides between Enabled and Disabled, and the next bit adds _Set: flags of 3
    // give "Enabled_Set".
    switch (flags & 3) {
    case 1: return "Enabled";
    case 2: return "Disabled_Set";
    case 3: return "Enabled_Set";
    default: return "Disabled";
    }
}

// Each breakpoint becomes one list of name and value pairs, appended to the result as a single
// quoted element with a line end. Command, Condition and Instance appear only when the record has
// them, so a reader should look for the names and not count positions.
static void list_breakpoints(Tcl_Interp *interp)
{
    Tcl_DString out;
    Tcl_DStringInit(&out);
    for (bp_rec *r = bp_list; r; r = r->next) {
        if (!r->code)
            continue;
        Tcl_DString words;
        Tcl_DStringInit(&words);
        char number[24];
        Tcl_DStringAppendElement(&words, "Id");
        snprintf(number, sizeof number, "%d", (int)r->id);
        Tcl_DStringAppendElement(&words, number);
        Tcl_DStringAppendElement(&words, "File");
        Tcl_DStringAppendElement(&words, r->file ? r->file : "");
        Tcl_DStringAppendElement(&words, "line");
        snprintf(number, sizeof number, "%d", (int)r->line);
        Tcl_DStringAppendElement(&words, number);
        Tcl_DStringAppendElement(&words, "Status");
        Tcl_DStringAppendElement(&words, status_text(r->flags));
        if (r->command) {
            Tcl_DStringAppendElement(&words, "Command");
            Tcl_DStringAppendElement(&words, r->command);
        }
        if (r->condition_text) {
            Tcl_DStringAppendElement(&words, "Condition");
            Tcl_DStringAppendElement(&words, r->condition_text);
        }
        if (r->instance) {
            Tcl_DStringAppendElement(&words, "Instance");
            Tcl_DStringAppendElement(&words, hier_full_path(r->instance, nullptr, 0));
        }
        Tcl_DStringAppendElement(&out, Tcl_DStringValue(&words));
        Tcl_DStringAppend(&out, "\n", 1);
        Tcl_DStringFree(&words);
    }
    // Hands the text over to the interpreter and leaves out empty, so out needs no free of its
    // own.
    Tcl_DStringResult(interp, &out);
}

// Answers 1 for a number above zero, 0 for zero or a negative number and -1 for a word that is not
// a decimal number: "12" gives 1, "-3" gives 0 and "top.v" gives -1. With -1, out is left
// unchanged, and tvr_bd takes such a word as a file name.
static int positive_integer(const char *word, int *out)
{
    char *end = nullptr;
    long v = strtol(word, &end, 10);
    if (!*word || *end)
        return -1;
    *out = (int)v;
    return v > 0 ? 1 : 0;
}

// The number of words picks the question. A file alone lists line and enabled flag of each of its
// breakpoints, a file and line describe that position, and a file with two lines lists the
// executable lines between them. No file, or a line without code, gives an empty result and no
// error.
static int query(Tcl_Interp *interp, int n, const char **words)
{
    Tcl_ResetResult(interp);
    std::string file = n > 0 ? words[0] : "";
    if (file.empty())
        return TCL_OK;
    if (n == 1) {
        for (bp_rec *r = bp_list; r; r = r->next)
            if (r->file && file == r->file) {
                Tcl_AppendElement(interp, std::to_string(r->line).c_str());
                Tcl_AppendElement(interp, (r->flags & BP_ENABLED) ? "1" : "0");
            }
        return TCL_OK;
    }
    int first = atoi(words[1]);
    if (n == 2) {
        uint8_t *code = line_code(file.c_str(), first, nullptr);
        if (!code)
            return TCL_OK;
        // This lookup also fills srcmap_last, from which file and line are read below, so no other
        // lookup may come between.
        int has_file = srcmap_address_to_line(code, 0) >= 0 && srcmap_last.file[0];
        bp_rec *bp = bp_find_by_code(code);
        Tcl_AppendElement(interp, bp ? "1" : "0");
        Tcl_AppendElement(interp, has_file ? "1" : "0");
        Tcl_AppendElement(interp, has_file ? srcmap_last.file : "");
        Tcl_AppendElement(interp, std::to_string(srcmap_last.line).c_str());
        Tcl_AppendElement(interp, std::to_string(bp ? bp->id : 0).c_str());
        Tcl_AppendElement(interp, bp && (bp->flags & BP_ENABLED) ? "1" : "0");
        return TCL_OK;
    }
    int last = atoi(words[2]);
    // Both ends are included; a first line above the last gives an empty list.
    for (int line = first; line <= last; line++)
        if (line_executable(file.c_str(), line))
            Tcl_AppendElement(interp, std::to_string(line).c_str());
    return TCL_OK;
}

int tvr_bp_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (!current_environment) {
        Tcl_SetResult(interp, const_cast<char *>("Error:  No Design!"), TCL_STATIC);
        return TCL_ERROR;
    }
    if (argc == 1) {
        list_breakpoints(interp);
        return TCL_OK;
    }
    // Decided on the bare word count before options are read, so a lone "-query" ends here too.
    if (argc == 2) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "wrong # args: should be \"", argv[0], " file line\"", (char *)nullptr);
        return TCL_ERROR;
    }
    int do_query = 0, disabled = 0, nocomplain = 0, id = 0;
    std::string command, condition, inst;
    int has_command = 0, has_condition = 0, has_inst = 0;
    const char *positional[1024];
    int npos = 0;
    std::string unknown;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        // A dash followed by a digit is no option, so a negative number stays a positional word.
        // The numbers in the switch follow the order of the names in this call, so a new name
        // belongs at the end or the cases must be renumbered.
        int option = (w[0] == '-' && !(w[1] >= '0' && w[1] <= '9'))
                         ? tcl_get_option(interp, w, "query", "disable", "id", "cmd", "nocomplain", "cond", "inst",
                                          nullptr)
                         : 0;
        // The message about an unknown option is kept aside and the word itself goes on as a
        // positional one.
        if (option < 0) {
            unknown = Tcl_GetStringResult(interp);
            option = 0;
        }
        // An option that needs a value but is the last word is treated as positional, which keeps
        // argv[++i] inside the vector.
        if ((option == 3 || option == 4 || option == 6 || option == 7) && i + 1 >= argc)
            option = 0;
        switch (option) {
        case 1: do_query = 1; break;
        case 2: disabled = 1; break;
        case 3: id = atoi(argv[++i]); break;
        case 4:
            if (has_command) {
                Tcl_SetResult(interp, const_cast<char *>("Breakpoint commands already defined."), TCL_STATIC);
                return TCL_ERROR;
            }
            command = argv[++i];
            has_command = 1;
            break;
        case 5: nocomplain = 1; break;
        case 6: condition = argv[++i]; has_condition = 1; break;
        case 7: inst = argv[++i]; has_inst = 1; break;
        default:
            if (npos < 1024)
                positional[npos++] = w;
            break;
        }
    }
    Tcl_ResetResult(interp);
    if (!unknown.empty())
        Tcl_AppendResult(interp, unknown.c_str(), (char *)nullptr);
    if (do_query)
        return query(interp, npos, positional);
    if (npos < 2) {
        Tcl_SetResult(interp, const_cast<char *>("Missing file line arguments\nUsage: bp [options] file line [commands]"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    std::string file = positional[0];
    // Backslashes become slashes before the name is matched against the source map.
    for (char &c : file)
        if (c == '\\')
            c = '/';
    int line = atoi(positional[1]);
    if (npos > 2) {
        if (has_command) {
            Tcl_SetResult(interp, const_cast<char *>("Breakpoint commands already defined."), TCL_STATIC);
            return TCL_ERROR;
        }
        // The words after file and line form the command, joined by single blanks: "top.v 12 echo
        // hit" stores "echo hit".
        for (int k = 2; k < npos; k++)
            command += std::string(k > 2 ? " " : "") + positional[k];
        has_command = 1;
    }
    char names[4096] = "";
    srcmap_match_files(file.c_str(), names, sizeof names);
    if (!names[0]) {
        Tcl_ResetResult(interp);
        // With -nocomplain an unknown file or a line without code is passed over with success.
        // bp_list_commands writes this option, so a replay goes on when the source has changed.
        if (nocomplain)
            return TCL_OK;
        Tcl_AppendResult(interp, "Cannot find a reference to source file \"", file.c_str(), "\" in the current design.",
                         (char *)nullptr);
        return TCL_ERROR;
    }
    if (!line_code(file.c_str(), line, nullptr)) {
        Tcl_ResetResult(interp);
        if (nocomplain)
            return TCL_OK;
        Tcl_AppendResult(interp, "Line is not executable: ", file.c_str(), " ", positional[1], (char *)nullptr);
        return TCL_ERROR;
    }
    // Only an id given by the caller is checked; automatic ids lie above the counter and cannot
    // collide.
    if (id && bp_find_by_id(id)) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Id ", std::to_string(id).c_str(), " already in use.", (char *)nullptr);
        return TCL_ERROR;
    }
    hier_rec *instance = nullptr;
    if (has_inst) {
        // The path must be used up completely: text left at p after parsing counts as not found. A
        // path that names a process is refused.
        const char *p = inst.c_str();
        process_rec *process = nullptr;
        instance = parse_region_path(&p, &process, 1, 0);
        Tcl_ResetResult(interp);
        if (process) {
            Tcl_AppendResult(interp, "Break on process ", inst.c_str(), " not allowed.", (char *)nullptr);
            return TCL_ERROR;
        }
        if (!instance || *p) {
            Tcl_AppendResult(interp, "Instance ", inst.c_str(), " not found.", (char *)nullptr);
            return TCL_ERROR;
        }
    }
    // Clears what the lookups left, so a failure of bp_set shows only what parsing the condition
    // reports.
    Tcl_ResetResult(interp);
    if (!bp_set(interp, file.c_str(), line, id, disabled, has_command ? command.c_str() : nullptr,
                has_condition ? condition.c_str() : nullptr, instance))
        return TCL_ERROR;
    return TCL_OK;
}

// ------------------------------------------------------------ tvr_bd

static const char *base_name(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Words are taken in turn as an id or as a file and line pair. Deletions already made stand when a
// later word ends the command with an error.
int tvr_bd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc < 2) {
        Tcl_AppendResult(interp, "wrong # args: should be \"bd [file line]|[id] ...\"", (char *)nullptr);
        return TCL_ERROR;
    }
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        // Ends the command at once; words after -all are not looked at.
        if (strcmp(w, "-all") == 0) {
            bp_free_all();
            return TCL_OK;
        }
        int number = 0;
        int kind = positive_integer(w, &number);
        if (kind >= 0) {
            if (kind != 1) {
                Tcl_AppendResult(interp, "Id ", w, " invalid, must be a positive integer.", (char *)nullptr);
                return TCL_ERROR;
            }
            bp_rec *r = bp_find_by_id(number);
            if (!r) {
                Tcl_AppendResult(interp, "No breakpoint id ", w, (char *)nullptr);
                return TCL_ERROR;
            }
            bp_delete(r);
            continue;
        }
        if (i + 1 >= argc) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "wrong # args: should be \"bd [file line]|[id] ...\"", (char *)nullptr);
            return TCL_ERROR;
        }
        const char *line_word = argv[++i];
        char *end = nullptr;
        long line = strtol(line_word, &end, 10);
        // A line word that is not a number adds a message to the result and the loop goes on with
        // the next word.
        if (!*line_word || *end) {
            result_append_line(interp, (std::string("No breakpoint at: ") + w + " line " + line_word).c_str(),
                               (char *)nullptr);
            continue;
        }
        bp_rec *found = nullptr;
        // The newest matching breakpoint wins, and one is deleted for each pair. A stored
        // "src/top.v" is found by its full name, by "top.v" and also by "lib/top.v", because the
        // last test compares the base names of both sides.
        for (bp_rec *r = bp_list; r && !found; r = r->next)
            if (r->line == line && r->file &&
                (strcmp(r->file, w) == 0 || strcmp(base_name(r->file), w) == 0 ||
                 strcmp(base_name(r->file), base_name(w)) == 0))
                found = r;
        if (!found) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "No breakpoint at: ", w, " line ", line_word, (char *)nullptr);
            return TCL_ERROR;
        }
        bp_delete(found);
    }
    return TCL_OK;
}

// ------------------------------------------------------------ enable, disable

static int enable_disable(Tcl_Interp *interp, int argc, const char **argv, int enable)
{
    Tcl_ResetResult(interp);
    if (argc < 2) {
        bp_global_enable = enable;
        Tcl_SetResult(interp, const_cast<char *>("0"), TCL_STATIC);
        return TCL_OK;
    }
    int all = 0, count = 0;
    for (int i = 1; i < argc; i++) {
        int id = 0;
        if (strcmp(argv[i], "-all") == 0) {
            all = 1;
        } else if (positive_integer(argv[i], &id) != 1) {
            Tcl_AppendResult(interp, "Id ", argv[i], " invalid, must be a positive integer.", (char *)nullptr);
            return TCL_ERROR;
        }
        int matched = 0;
        for (bp_rec *r = bp_list; r; r = r->next) {
            if (!all && r->id != id)
                continue;
            for (bp_rec *c = r; c; c = c->chain) {
                if (enable) {
                    // Only the flag changes here; the patch is planted by the next bp_insert_all.
                    c->flags |= BP_ENABLED;
                } else {
                    // A disabled record loses its patch at once.
                    bp_disarm(c);
                    c->flags &= ~BP_ENABLED;
                }
                count++;
                matched++;
            }
        }
        if (!all && !matched && !count) {
            Tcl_AppendResult(interp, "Breakpoint ", argv[i], " not found.", (char *)nullptr);
            return TCL_ERROR;
        }
    }
    Tcl_SetObjResult(interp, Tcl_NewIntObj(count));
    return TCL_OK;
}

int tvr_enablebp_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return enable_disable(interp, argc, argv, 1);
}

int tvr_disablebp_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return enable_disable(interp, argc, argv, 0);
}

// ------------------------------------------------------------ restart, report

void bp_list_commands(Tcl_DString *script)
{
    for (bp_rec *r = bp_list; r; r = r->next) {
        if (!r->code)
            continue;
        Tcl_DStringAppendElement(script, "tvr_bp");
        Tcl_DStringAppendElement(script, "-nocomplain");
        Tcl_DStringAppendElement(script, "-id");
        Tcl_DStringAppendElement(script, std::to_string(r->id).c_str());
        if (!(r->flags & BP_ENABLED))
            Tcl_DStringAppendElement(script, "-disable");
        if (r->instance) {
            Tcl_DStringAppendElement(script, "-inst");
            Tcl_DStringAppendElement(script, hier_full_path(r->instance, nullptr, 0));
        }
        if (r->condition_text) {
            Tcl_DStringAppendElement(script, "-cond");
            Tcl_DStringAppendElement(script, r->condition_text);
        }
        Tcl_DStringAppendElement(script, r->file ? r->file : "");
        Tcl_DStringAppendElement(script, std::to_string(r->line).c_str());
        if (r->command)
            Tcl_DStringAppendElement(script, r->command);
        Tcl_DStringAppend(script, "\n", 1);
    }
    // The records must go, since tvr_bp refuses an id that is still in use. Freeing them also
    // takes any planted patches out of the code.
    bp_free_all();
}

// Decides whether a stop is reported and, if so, writes the message to buffer, which must hold
// RUN_MESSAGE_SIZE bytes. A stop at an address without a breakpoint is reported. For an unreported
// stop the buffer stays as it was and no stop position is recorded.
void run_report_break(char *buffer)
{
    const char *file = "";
    long line = 0;
    int vhdl = 0;
    run_hooks.current_location(&file, &line, &vhdl);
    // A copy of the name, so the message does not depend on what the hooks and the condition do to
    // the text behind file.
    std::string where = file;
    bp_rec *bp = bp_find_by_code(current_code_address());
    int reported = 1;
    if (bp) {
        process_rec *p = current_process;
        // The environment hooks get the scope of the stopped process first, because the instance
        // is compared with current_environment afterwards.
        if (bp->instance && p) {
            hier_rec *scope = run_hooks.process_scope(p);
            if (scope && scope != current_environment)
                cb_list_call_arg(&env_change_hooks, scope);
            cb_list_call_arg(&process_change_hooks, p);
        }
        // A stop in another instance of the same code is not reported, and its condition is not
        // evaluated.
        if (bp->instance && bp->instance != current_environment)
            reported = 0;
        else if (bp_condition_true(bp)) {
            if (bp->command) {
                // A command still waiting from an earlier stop is replaced. This string is handled
                // with strdup and free, unlike the texts in the records, which belong to
                // mem_zalloc and mem_free.
                free(pending_bp_command);
                pending_bp_command = strdup(bp->command);
            }
        } else {
            reported = 0;
        }
    }
    break_reported = reported;
    if (reported) {
        record_stop_position(where.c_str(), line, vhdl);
        snprintf(buffer, RUN_MESSAGE_SIZE, "Break at %s line %ld", where.c_str(), line);
    }
}

// After this the next automatic id is 1.
static void reset_id_counter(void) { bp_id_counter = 0; }

// Fills the tables through which run control, process handling, restart and design reset call in
// here. Removal is entered in both the run and the process table.
void breakpoints_bind(void)
{
    run_hooks.bp_count = bp_count;
    run_hooks.bp_insert_all = bp_insert_all;
    run_hooks.bp_remove_all = bp_remove_all;
    run_hooks.run_report_break = run_report_break;
    process_hooks.bp_remove_all = bp_remove_all;
    restart_resets[RR_BP_FREE_ALL].reset = bp_free_all_reset;
    design_reset_hooks.bp_id_counter_reset = reset_id_counter;
    restart_replay_hooks.bp_list_commands = bp_list_commands;
}
