/*
 * Interactive debugging aids for the kernel: named flags set from a file, a browser over object
 * dumps, and a console of commands that inspect the time wheel. debug_walker_bind puts three
 * functions into scheduler_hooks, through which the flag manager is built, its file is read and
 * the walker state is prepared. Later the sentinel functions open the command console if their
 * switch in walker_state is on, and walkObject or dumpAutomata goes on from there into the
 * browser. The console and the browser read and write through con_in and con_out, so both follow
 * the same pair of streams.
 */
#include "kernel/commands/debug_walker.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/core/action_table.h"
#include "kernel/core/entry_small.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"

// Null selects stdin for input and stderr for output. The choice is made at each con_in or con_out
// call, but the two loops keep for their own text the output stream they started with.
FILE *dbg_console_in;
FILE *dbg_console_out;
FILE *ut_dump_stream;

static FILE *con_in() { return dbg_console_in ? dbg_console_in : stdin; }
static FILE *con_out() { return dbg_console_out ? dbg_console_out : stderr; }

void debug_empty_hook() {}

// ---------------------------------------------------------------- manager

uint32_t core_debug_flag_values[10];
dbg_manager *kernel_dbg_manager;

// Does not return, so callers go on to use their pointer without a second test.
static void out_of_memory(const char *text)
{
    fputs(text, con_out());
    exit(1);
}

// Joins the tables into one array in two passes, first adding up the counts, then copying the
// entries. A copied entry still points at its owner's variable, so setting a flag here changes the
// value the owner reads. The tables array is kept by pointer and must live as long as the manager.
dbg_manager *dbg_mgr_create(const debug_flag_table *tables, int count)
{
    dbg_manager *m = static_cast<dbg_manager *>(calloc(1, sizeof *m));
    if (!m)
        out_of_memory("Could not create a debug manager. Exiting\n");
    int total = 0;
    for (int t = 0; t < count; t++)
        total += *tables[t].count;
    // Room for at least one entry: calloc of zero may return null, which the next test would take
    // for lack of memory.
    m->entries = static_cast<debug_flag_entry *>(calloc((size_t)(total ? total : 1), sizeof *m->entries));
    if (!m->entries)
        out_of_memory("Could not create a debug manager. Exiting\n");
    for (int t = 0; t < count; t++)
        for (int i = 0; i < *tables[t].count; i++)
            m->entries[m->count++] = tables[t].entries[i];
    m->tables = tables;
    m->table_count = count;
    return m;
}

// Reads the file at once, so the flags have their new values on return. The old name is freed
// before the new one is copied, so file_name must not be the manager's own stored name.
void dbg_mgr_set_file(dbg_manager *m, const char *file_name)
{
    free(m->file_name);
    m->file_name = strdup(file_name);
    if (!m->file_name)
        out_of_memory("Could not allocate space in debug manager. Exiting\n");
    dbg_mgr_read_file(m);
}

// The first entry with the name wins. If two tables define the same name, the one in the earlier
// table is set and the later one can't be reached by name.
int dbg_mgr_set_flag(dbg_manager *m, const char *name, uint32_t value)
{
    for (int i = 0; i < m->count; i++)
        if (strcmp(m->entries[i].name, name) == 0) {
            *m->entries[i].variable = value;
            return 1;
        }
    fprintf(con_out(), "Flag variable named '%s' does not exist\n", name);
    fprintf(con_out(), "Set the 'dbg_mgr_info' flag to see the defined list of variables.\n");
    return 0;
}

int dbg_mgr_clear_flag(dbg_manager *m, const char *name) { return dbg_mgr_set_flag(m, name, 0); }

void dbg_mgr_list_flags(dbg_manager *m)
{
    for (int i = 0; i < m->count; i++) {
        fprintf(con_out(), "Flag \"%s\" has value '0x%p'\n", m->entries[i].name, (void *)m->entries[i].variable);
        if (m->entries[i].text)
            fprintf(con_out(), "   \"%s\"\n", m->entries[i].text);
    }
}

void dbg_mgr_read_file(dbg_manager *m)
{
    // Clearing comes before the file is opened, so a second reading also resets flags the file no
    // longer mentions, and a missing file leaves all of them at 0.
    for (int i = 0; i < m->count; i++)
        *m->entries[i].variable = 0;
    FILE *f = m->file_name ? fopen(m->file_name, "r") : nullptr;
    if (!f)
        return;
    FILE *out = con_out();
    fprintf(out, "Debugging flags file %s opened\n", m->file_name);
    char line[1026];
    // A read takes at most 1025 characters; the rest of a longer line comes back as a line of its
    // own.
    while (fgets(line, sizeof line, f)) {
        size_t n = strlen(line);
        if (n && line[n - 1] == '\n')
            line[--n] = 0;
        if (!n || line[0] == '#')
            continue;
        const char *p = line;
        while (isspace((unsigned char)*p))
            p++;
        if (!*p || *p == '#')
            continue;
        if (!isalpha((unsigned char)*p)) {
            fprintf(out, "Could not process buffer: \"%s\"\n", line);
            continue;
        }
        const char *q = p;
        while (isalnum((unsigned char)*q) || *q == '_')
            q++;
        // The name has to end at white space or at the end of the line, so "trace=1" is refused
        // with a message and the reading goes on with the next line.
        if (*q && !isspace((unsigned char)*q)) {
            fprintf(out, "Variable name must be followed by space: \"%s\"\n", line);
            continue;
        }
        std::string name(p, (size_t)(q - p));
        char *end;
        // The value is hexadecimal: "trace 10" sets 16, and the message below shows it as decimal
        // 16. A name alone, or one followed by something that is not a hexadecimal number, sets 1.
        unsigned long value = strtoul(q, &end, 16);
        if (end == q)
            value = 1;
        if (dbg_mgr_set_flag(m, name.c_str(), (uint32_t)value))
            fprintf(out, "%s defined with value %lu\n", name.c_str(), value);
        else
            fprintf(out, "%s read, but does not exist\n", name.c_str());
    }
    fclose(f);
}

// ---------------------------------------------------------------- dumps

static std::string indent_text;

// Returns a run of tabs by pointing into the tail of one shared string, so nothing is allocated
// for a depth it already covers. The pointer is good until a call with a greater depth replaces
// the string.
const char *UtDumpGetIndentStr(int n)
{
    if (indent_text.empty())
        indent_text.assign(10, '\t');
    if (n > (int)indent_text.size()) {
        size_t want = (size_t)n;
        if (n > 100 && indent_text.size() < 100)
            want = 100;
        indent_text.assign(want, '\t');
    }
    // With ten tabs stored, depth 3 returns the address of character 7, which leaves three tabs
    // before the terminator. A negative depth gives an empty string.
    size_t k = n < 0 ? 0 : std::min((size_t)n, indent_text.size());
    return indent_text.c_str() + indent_text.size() - k;
}

static FILE *dump_out() { return ut_dump_stream ? ut_dump_stream : stderr; }

// Writes the heading line of an object and leaves its brace open; ut_dump_close with the same
// depth writes the matching one.
void ut_dump_open(int depth, const char *name, const void *address, const char *type_name, int selection)
{
    fprintf(dump_out(), "%s\"%s\" @0x%p \"%s\" -> (%d) {\n", UtDumpGetIndentStr(depth), name, address, type_name,
            selection);
}

void ut_dump_close(int depth) { fprintf(dump_out(), "%s}\n", UtDumpGetIndentStr(depth)); }

// The structure dumps write nothing in this kernel.
static void UtDump_VlPrimEvalActTable(void *, const char *, int) {}
static void UtDump_SentinelProcEvalActTable(void *, const char *, int) {}
static void UtDump_EvalActTable(void *, const char *, int) {}
static void UtDump_type_desc(void *, const char *, int) {}
static void UtDump_value_desc(void *, const char *, int) {}
static void UtDump_QvLongDelay(void *, const char *, int) {}
static void UtDump_QvAutomata(void *, const char *, int) {}
static void UtDump_QvEvent(void *, const char *, int) {}
static void UtDump_waveform(void *, const char *, int) {}
static void UtDump_process_rec(void *, const char *, int) {}
static void UtDump_driver_rec(void *, const char *, int) {}
static void UtDump_conn_signal_rec(void *, const char *, int) {}
static void UtDump_trigger_rec(void *, const char *, int) {}
static void UtDump_trigger_act(void *, const char *, int) {}
static void UtDump_time_rec(void *, const char *, int) {}
static void UtDump_signal_rec(void *, const char *, int) {}

// The order matters: dumpAutomata takes entry 6 and showListEvents entry 7 by position, while
// walkObject searches by name. As these routines are empty, they add no children for the browser
// to go down to.
const dbg_dump_entry dbg_dump_table[DBG_DUMP_TABLE_SIZE] = {
    {"UtDump_VlPrimEvalActTable", UtDump_VlPrimEvalActTable},
    {"UtDump_SentinelProcEvalActTable", UtDump_SentinelProcEvalActTable},
    {"UtDump_EvalActTable", UtDump_EvalActTable},
    {"UtDump_type_desc", UtDump_type_desc},
    {"UtDump_value_desc", UtDump_value_desc},
    {"UtDump_QvLongDelay", UtDump_QvLongDelay},
    {"UtDump_QvAutomata", UtDump_QvAutomata},
    {"UtDump_QvEvent", UtDump_QvEvent},
    {"UtDump_waveform", UtDump_waveform},
    {"UtDump_process_rec", UtDump_process_rec},
    {"UtDump_driver_rec", UtDump_driver_rec},
    {"UtDump_conn_signal_rec", UtDump_conn_signal_rec},
    {"UtDump_trigger_rec", UtDump_trigger_rec},
    {"UtDump_trigger_act", UtDump_trigger_act},
    {"UtDump_time_rec", UtDump_time_rec},
    {"UtDump_signal_rec", UtDump_signal_rec},
};

// ---------------------------------------------------------------- tables

static void decode_table(EvalActTable *t, void *data)
{
    // The walk passes its user pointer through unchanged; here it is the stream chosen in
    // dbg_decode_eval_act_tables.
    FILE *out = static_cast<FILE *>(data);
    fprintf(out, "Decoding %s\n", eval_act_table_name(t));
    uint32_t entries = t->size / 4;
    for (uint32_t i = 0; i < entries; i++) {
        void *action = t->table[i];
        int index = 0;
        const char *name = "actionNotFound";
        // Three things must hold before a name is shown: the slot is filled, its action has an
        // index, and the index has a name. Otherwise the line says actionNotFound, but still gives
        // the address.
        if (action && action_index_of(action, &index) && action_name_of_index(index))
            name = action_name_of_index(index);
        fprintf(out, "%ld (0x%lx) @0x%p => @0x%p : '%s'\n", (long)i, (unsigned long)i, (void *)&t->table[i], action,
                name);
    }
}

void dbg_decode_eval_act_tables(FILE *out) { eval_act_tables_walk(decode_table, out ? out : con_out()); }

// ---------------------------------------------------------------- browser

namespace {

// One object in the browser's tree. A node owns its children and its copies of the two texts, but
// not the object, which is never freed here.
struct browse_node {
    void *object;
    char *name;
    char *description;
    dbg_dump_routine dump;
    browse_node *parent;
    browse_node **children;
    int child_count, child_capacity;
};

// The node that receives the children a dump routine adds, null while no browser runs.
browse_node *browse_current;

browse_node *node_new(void *object, const char *name, const char *description, dbg_dump_routine dump,
                      browse_node *parent)
{
    browse_node *n = static_cast<browse_node *>(calloc(1, sizeof *n));
    n->object = object;
    n->name = strdup(name ? name : "");
    n->description = strdup(description ? description : "");
    n->dump = dump;
    n->parent = parent;
    return n;
}

// Frees the whole subtree but leaves the parent's array and count alone, so a caller that keeps
// the parent must reset its count, as node_show does.
void node_free(browse_node *n)
{
    for (int i = 0; i < n->child_count; i++)
        node_free(n->children[i]);
    free(n->children);
    free(n->name);
    free(n->description);
    free(n);
}

// Runs the dump routine afresh. The old children go first, or printing a node twice would list
// them twice; their array and its capacity stay for reuse. browse_current has to be set before the
// dump, because dbg_browse_add_child attaches to it.
void node_show(browse_node *n)
{
    for (int i = 0; i < n->child_count; i++)
        node_free(n->children[i]);
    n->child_count = 0;
    browse_current = n;
    if (n->dump)
        n->dump(n->object, n->name, 0);
}

// Returns 0 at the end of input or on a read error, which is what ends both console loops. The
// newline is removed, so an empty line arrives as an empty string.
int read_console_line(char *line, int size)
{
    if (!fgets(line, size, con_in()))
        return 0;
    size_t n = strlen(line);
    if (n && line[n - 1] == '\n')
        line[n - 1] = 0;
    return 1;
}

}  // namespace

// For use by a dump routine while a browser shows its object. The result is the child's selection
// number, counted from 0, which the user types to move there, or -1 when no browser is running.
int dbg_browse_add_child(void *object, const char *name, const char *description, dbg_dump_routine dump)
{
    browse_node *p = browse_current;
    if (!p)
        return -1;
    // Capacity grows in steps of five: the first child makes room for 5, the sixth for 10.
    if (p->child_count >= p->child_capacity) {
        p->child_capacity += 5;
        p->children = static_cast<browse_node **>(realloc(p->children, p->child_capacity * sizeof *p->children));
    }
    p->children[p->child_count] = node_new(object, name, description, dump, p);
    return p->child_count++;
}

void dbg_browse_loop(void *object, const char *name, dbg_dump_routine dump)
{
    FILE *out = con_out();
    browse_node *root = node_new(object, name, "", dump, nullptr);
    // Saved so that a browser started while another one runs hands the outer one its node back.
    // Both ways out, q and the end of input, free the tree and restore it.
    browse_node *saved = browse_current;
    browse_node *current = root;
    node_show(current);
    fputs("Ready : ", out);
    char line[1026];
    while (read_console_line(line, sizeof line)) {
        char c = line[0];
        // Stays -1 unless the line asks to go down, so that after the other commands the test
        // below leaves the current node alone.
        int go_down = -1;
        // "3" and "d 3" both select child 3, and "d" alone selects child 0, since atoi gives 0 for
        // an empty text. "d3" is refused, because a command letter must be followed by a blank or
        // the end of the line. A line starting with neither a letter nor a digit just brings the
        // prompt back.
        if (isdigit((unsigned char)c)) {
            go_down = atoi(line);
        } else if (isalpha((unsigned char)c) && line[1] && line[1] != ' ' && line[1] != '\t') {
            fputs("unrecognized command : Use 'h' for assistance.\n", out);
        } else if (isalpha((unsigned char)c)) {
            switch (tolower((unsigned char)c)) {
            case 'd': go_down = atoi(line + 1); break;
            case 'p': node_show(current); break;
            case 'q':
                node_free(root);
                browse_current = saved;
                return;
            case 'u':
                // Moving up does not run the dump again, so the parent keeps its children and
                // their selection numbers remain valid.
                if (current->parent) {
                    current = current->parent;
                    browse_current = current;
                    fprintf(out, "Current object is now @0x%p\n", current->object);
                } else {
                    fputs("Current object has no parent\n", out);
                }
                break;
            default:
                fputs("Trace Commands are : \n", out);
                fputs("   d num -- move down to this selection number object and print\n", out);
                fputs("   h     -- help\n", out);
                fputs("   p     -- print current object\n", out);
                fputs("   q     -- quit\n", out);
                fputs("   u     -- move up to the parent\n", out);
                fputs("   num   -- same as ;d num'\n", out);
                break;
            }
        }
        // A selection beyond the current node's children does not move.
        if (go_down >= 0 && go_down < current->child_count) {
            // Showing the child runs its dump routine again, even if it was visited before, and
            // replaces whatever was below it.
            current = current->children[go_down];
            node_show(current);
        }
        fputs("Ready : ", out);
    }
    node_free(root);
    browse_current = saved;
}

// ---------------------------------------------------------------- walker

namespace {

int walker_made;

// A slot's list ends in the shared event sentinel rather than in null, so an empty slot has the
// sentinel as its head.
bool slot_empty(int slot) { return automata->wheel[slot] == automata->event_sentinel; }

unsigned long slot_event_count(int slot)
{
    unsigned long n = 0;
    for (QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel; e = e->next)
        n++;
    return n;
}

typedef void (*walker_routine)(const char *args);

// One name of a command. alias_of is null for the full name and gives the full name for an alias;
// a null routine marks the closing record.
struct walker_command {
    const char *name;
    const char *alias_of;
    walker_routine routine;
};
// Declared ahead of its definition because cmd_help walks the table while the table itself refers
// to cmd_help.
extern const walker_command walker_commands[];
extern const int walker_command_records;

void cmd_help(const char *)
{
    FILE *out = con_out();
    fputs("Help Command \n", out);
    for (int i = 0; i < walker_command_records; i++) {
        const walker_command &c = walker_commands[i];
        if (c.alias_of)
            fprintf(out, "'%s' alias of '%s'\n", c.name, c.alias_of);
        else
            fprintf(out, "'%s'\n", c.name);
    }
}

void cmd_show_wheel(const char *)
{
    std::string text;
    for (int i = 0; i < WHEEL_SLOTS; i++) {
        // An E marks a slot with events and a star an empty one. A blank follows every tenth slot
        // and a new line every hundredth, so a slot's number can be read off its position.
        text += slot_empty(i) ? '*' : 'E';
        if ((i + 1) % 10 == 0)
            text += ' ';
        if ((i + 1) % 100 == 0)
            text += '\n';
    }
    fprintf(con_out(), "%s\n", text.c_str());
}

void cmd_dump_automata(const char *) { dbg_browse_loop(automata, "simkernel", dbg_dump_table[6].routine); }

void cmd_show_event_counts(const char *)
{
    FILE *out = con_out();
    for (int base = 0; base < WHEEL_SLOTS; base += 10) {
        // Large enough for a full row: ten counts of up to 20 digits with their blanks take 210
        // characters, and the row's heading at most 13 more. A row with no events in its ten slots
        // is not printed.
        char line[256];
        int n = snprintf(line, sizeof line, "%4d :", base);
        bool any = false;
        for (int i = base; i < base + 10 && i < WHEEL_SLOTS; i++) {
            unsigned long c = slot_event_count(i);
            if (c) {
                any = true;
                n += snprintf(line + n, sizeof line - n, "%5ld ", (long)c);
            } else {
                n += snprintf(line + n, sizeof line - n, "    * ");
            }
        }
        if (any)
            fprintf(out, "%s\n", line);
    }
}

void cmd_count_process_q(const char *)
{
    long n = 0;
    // Counts along list 0 up to the normal sentinel, which closes the list and is not counted
    // itself.
    for (process_rec *p = process_lists[0]; p && p != automata->normal_sentinel; p = p->next)
        n++;
    fprintf(con_out(), "Number of processes is %ld\n", n);
}

void cmd_list_process_q(const char *) {}

// The first slot with events from start (inclusive) up to, not including,
// limit; -1 when none.
int search(int start, int limit)
{
    for (int s = start; s < limit; s++)
        if (!slot_empty(s))
            return s;
    return -1;
}

// Remembers the slot in walker_state, where findSubsEvent and showListEvents pick it up. The
// distance is counted from the current slot: 13 found with the current slot at 10 prints 3. The
// mask keeps it from going negative when the found slot has the lower number.
void report_found(int found)
{
    int current = automata->current_slot;
    walker_state.debug_event_index = (uint16_t)found;
    fprintf(con_out(), "Next event at time NOW + %u ticks\n", (unsigned)((found - current) & WHEEL_MASK));
}

// Looks from start to the end of the wheel, then begins again at slot 0 for events that lie past
// the wrap. start may equal WHEEL_SLOTS, in which case the first search finds nothing and the
// second one follows. If neither finds a slot, the remembered one does not change.
void search_from(int start)
{
    FILE *out = con_out();
    int current = automata->current_slot;
    int found = search(start, WHEEL_SLOTS);
    if (found >= 0) {
        report_found(found);
        return;
    }
    fputs("No events between NOW and end of wheel. Ignoring any events on long delay list\n", out);
    found = search(0, current - 1);
    if (found >= 0)
        report_found(found);
    else
        fputs("No new events on the wheel. May be events in the long delay list\n", out);
}

void cmd_find_first_event(const char *)
{
    int current = automata->current_slot;
    // Events in the current slot are due now, so they are reported apart, and the search begins
    // one slot further on.
    if (!slot_empty(current)) {
        walker_state.debug_event_index = (uint16_t)current;
        fputs("Next event at time NOW. Next iteration\n", con_out());
        return;
    }
    search_from(current + 1);
}

// Goes on after the remembered slot, so repeated calls step through the slots with events. After
// setFirstEvent 20 the search starts at 21.
void cmd_find_subs_event(const char *) { search_from(walker_state.debug_event_index + 1); }

void cmd_set_first_event(const char *args)
{
    long v = atoi(args);
    // showListEvents uses the remembered value as an index into the wheel, so it has to stay
    // between 0 and WHEEL_SLOTS - 1. Text that is not a number counts as 0.
    if (v < 0 || v >= WHEEL_SLOTS) {
        fprintf(con_out(), "Argument out of range, ignored : '%ld'\n", v);
        return;
    }
    walker_state.debug_event_index = (uint16_t)v;
}

void cmd_get_first_event(const char *)
{
    fprintf(con_out(), "Current Debug Event index is %d\n", (int)walker_state.debug_event_index);
}

void cmd_dump_long_delay(const char *) { dump_long_delay(); }
// This command and the five after it switch the three sentinel entries on and off; the
// walker_..._sentinel functions below test these switches.
void cmd_set_event(const char *) { walker_state.event_sentinel = 1; }
void cmd_unset_event(const char *) { walker_state.event_sentinel = 0; }
void cmd_set_proc(const char *) { walker_state.process_sentinel = 1; }
void cmd_unset_proc(const char *) { walker_state.process_sentinel = 0; }
void cmd_set_impl(const char *) { walker_state.implicit_sentinel = 1; }
void cmd_unset_impl(const char *) { walker_state.implicit_sentinel = 0; }

void cmd_cur_time(const char *)
{
    tvrTime64T t = wheel_current_time();
    fprintf(con_out(), "Current Sim Time is %lld ticks\n", (long long)time64_value(t));
}

void cmd_show_list_events(const char *)
{
    int slot = walker_state.debug_event_index;
    fprintf(con_out(), "%lu events on slot %u", slot_event_count(slot), (unsigned)slot);
    unsigned long k = 0;
    // Passes the slot's events to the dump routine in list order as event_1, event_2 and so on,
    // and the sentinel last under its own name.
    QvEvent *e = automata->wheel[slot];
    for (; e && e != automata->event_sentinel; e = e->next) {
        char name[32];
        snprintf(name, sizeof name, "event_%lu", ++k);
        dbg_dump_table[7].routine(e, name, 0);
    }
    dbg_dump_table[7].routine(automata->event_sentinel, "sentinel", 0);
}

void cmd_walk_object(const char *args)
{
    FILE *out = con_out();
    char address[64] = "", user[256] = "", routine[256] = "";
    // The widths leave room for the terminator in each buffer. Words that are not given stay
    // empty, so a missing routine name matches no table entry and ends in the message at the
    // bottom.
    int got = sscanf(args, "%63s %255s %255s", address, user, routine);
    char *end = nullptr;
    unsigned long a = got >= 1 ? strtoul(address, &end, 16) : 0;
    // The whole first word must be hexadecimal: "1f00" and "0x1f00" pass, "12zz" does not. The
    // word count is tested first because end is still null when nothing was read.
    if (got < 1 || end == address || *end) {
        fputs("Command is WalkObject address_in_hex userstring dump_function_name\n", out);
        return;
    }
    for (const dbg_dump_entry &d : dbg_dump_table)
        if (strcmp(d.name, routine) == 0) {
            dbg_browse_loop(reinterpret_cast<void *>(a), user, d.routine);
            return;
        }
    fprintf(out, "Could not find dump function named %s\n", routine);
}

void cmd_walk_dump_list(const char *)
{
    for (const dbg_dump_entry &d : dbg_dump_table)
        fprintf(con_out(), "   '%s'\n", d.name);
}

void cmd_show_globals(const char *)
{
    FILE *out = con_out();
    fprintf(out, "long entry_sp => %ld\n", (long)entry_sp);
    fprintf(out, "int tarok_single_step =>%ld\n", (long)tarok_single_step);
    fprintf(out, "QvProcStateP proc_desc => %p\n", (void *)proc_desc);
}

// Writes two records for a command, the full name first and then the alias, both with the same
// routine, so either word is found by the same search.
#define WALKER(name, alias, routine) {name, nullptr, routine}, {alias, name, routine}
const walker_command walker_commands[] = {
    WALKER("help", "h", cmd_help),
    WALKER("showWheel", "sW", cmd_show_wheel),
    WALKER("dumpAutomata", "dA", cmd_dump_automata),
    WALKER("showEventCounts", "sEC", cmd_show_event_counts),
    WALKER("countProcessQ", "cPQ", cmd_count_process_q),
    WALKER("listProcessQ", "lPQ", cmd_list_process_q),
    WALKER("findFirstEvent", "fFE", cmd_find_first_event),
    WALKER("findSubsEvent", "fSE", cmd_find_subs_event),
    WALKER("setFirstEvent", "sFE", cmd_set_first_event),
    WALKER("getFirstEvent", "gFE", cmd_get_first_event),
    WALKER("dumpLongDelay", "dLD", cmd_dump_long_delay),
    WALKER("setEventEnable", "sEE", cmd_set_event),
    WALKER("unsetEventEnable", "uEE", cmd_unset_event),
    WALKER("setProcEnable", "sPE", cmd_set_proc),
    WALKER("unsetProcEnable", "uPE", cmd_unset_proc),
    WALKER("setImplEnable", "sIE", cmd_set_impl),
    WALKER("unsetImplcEnable", "uIE", cmd_unset_impl),
    WALKER("curTime", "ct", cmd_cur_time),
    WALKER("showListEvehts", "sLE", cmd_show_list_events),
    WALKER("walkObject", "w", cmd_walk_object),
    WALKER("walkDumpList", "wDL", cmd_walk_dump_list),
    WALKER("showGlobals", "sG", cmd_show_globals),
    {"", "", nullptr},
};
#undef WALKER
const int walker_command_records = sizeof walker_commands / sizeof walker_commands[0];
static_assert(sizeof walker_commands / sizeof walker_commands[0] == 45, "22 commands, their aliases, a sentinel");

}  // namespace

int walker_state_init()
{
    walker_state.automata = automata;
    // The switches and the remembered slot are cleared on the first call alone. Later calls renew
    // the automata pointer but keep what the user has set.
    if (!walker_made) {
        walker_made = 1;
        walker_state.debug_event_index = 0;
        walker_state.event_sentinel = walker_state.process_sentinel = walker_state.implicit_sentinel = 0;
    }
    return 1;
}

// Runs commands until input ends; no command leaves it, and the kernel waits meanwhile. Each line
// is echoed before it is carried out.
void walker_command_loop()
{
    FILE *out = con_out();
    fputs("Ready : ", out);
    char line[1026];
    while (read_console_line(line, sizeof line)) {
        fprintf(out, "%s\n", line);
        const char *p = line;
        while (*p == ' ')
            p++;
        size_t n = strcspn(p, " ");
        if (n) {
            std::string word(p, n);
            // The arguments start after a single blank: "setFirstEvent 20" has a word of 13
            // characters and passes "20". With no arguments this points at the terminator, so a
            // routine gets an empty string, never null.
            const char *args = p[n] ? p + n + 1 : p + n;
            const walker_command *found = nullptr;
            for (int i = 0; i < walker_command_records && !found; i++)
                if (walker_commands[i].routine && word == walker_commands[i].name)
                    found = &walker_commands[i];
            if (found)
                found->routine(args);
            else
                fprintf(out, "unrecognized command : '%s'. Use help cmd for assistance.\n", word.c_str());
        }
        fputs("Ready : ", out);
    }
}

// Like the two functions after it, returns at once while its switch is off. The switch stays on
// after the console ends, so the next call opens it again unless a command such as
// unsetEventEnable has cleared it.
void walker_event_sentinel()
{
    if (walker_state.event_sentinel) {
        fputs("Entering walker due to Event Sentinel Triggering\n", con_out());
        walker_command_loop();
    }
}

void walker_process_sentinel()
{
    if (walker_state.process_sentinel) {
        fputs("Entering walker due to Process Sentinel Triggering\n", con_out());
        walker_command_loop();
    }
}

void walker_implicit_sentinel()
{
    if (walker_state.implicit_sentinel) {
        fputs("Entering walker due to Implict Process Sentinel Triggering\n", con_out());
        walker_command_loop();
    }
}

// ---------------------------------------------------------------- binding

namespace {

// These have static storage because the manager keeps a pointer to the tables, and the tables
// point on to the entries and the count.
debug_flag_entry core_entries[10];
int core_entry_count;
debug_flag_table kernel_flag_tables[2];

void *scheduler_dbg_mgr_create(const scheduler_debug_flag *flags, int count)
{
    // There are ten entries and ten values to go with them; with 12 flags given, the last two are
    // left out.
    core_entry_count = count > 10 ? 10 : count;
    for (int i = 0; i < core_entry_count; i++)
        core_entries[i] = {flags[i].name, &core_debug_flag_values[i], flags[i].text};
    // The memory flags come first, so a name found in both tables sets the memory flag.
    kernel_flag_tables[0] = {mem_debug_flags, &mem_debug_flag_count};
    kernel_flag_tables[1] = {core_entries, &core_entry_count};
    kernel_dbg_manager = dbg_mgr_create(kernel_flag_tables, 2);
    return kernel_dbg_manager;
}

void scheduler_dbg_mgr_set_file(void *manager, const char *file_name)
{
    dbg_mgr_set_file(static_cast<dbg_manager *>(manager), file_name);
}

void scheduler_walker_state_init()
{
    debug_empty_hook();
    walker_state_init();
}

}  // namespace

// Fills in three scheduler hooks and leaves the others as they are. It must run before the
// scheduler calls them for the flag manager and walker here to be used.
void debug_walker_bind()
{
    scheduler_hooks.dbg_mgr_create = scheduler_dbg_mgr_create;
    scheduler_hooks.dbg_mgr_set_file = scheduler_dbg_mgr_set_file;
    scheduler_hooks.walker_state_init = scheduler_walker_state_init;
}
