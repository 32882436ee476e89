// The run-time checks: configuration (check_command), the contention and
// float algorithms behind their triggers and limit events, the reports,
// the end of the checks at restart and quit, and the owner names that
// reports and other messages print.
#include "kernel/commands/checks.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>
#include <vector>

#include "kernel/commands/browse.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/time_args.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_nba.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/vreg/vl_strength.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

// ------------------------------------------------------------ state

namespace {

// A report file, shared by every check given the same name.
struct report_file {
    // Compared as plain text, so two spellings of one path count as two files.
    std::string name;
    FILE *stream;
    // How many slots point at this record. open_report() adds one for each taker, and
    // close_report() closes the stream when the count reaches zero.
    int users;
};
// Owns the open report records, each of them in the list once.
std::vector<report_file *> report_files;

// One of the two kinds that share the config, add and off code. Where they differ, the code
// compares the address of the kind with &contention_kind, so these two objects must not be copied
// or passed by value.
struct check_kind {
    const char *name;                        // "float", "contention"
    // The value is a contention_record in contention_kind and a float_record in float_kind. For a
    // Verilog net bit the key is its vl_net_rec cast to signal_rec *, so a key may be dereferenced
    // as a signal only when the record's bit.node is null.
    std::map<signal_rec *, void *> records;  // by element signal
    // Copied into a record when the signal is added. A later config -time leaves existing records
    // as they are until they are added again.
    tvrTime64T constraint;
    // When not empty, violations go to this Tcl command instead of the file or transcript.
    std::string command;
    report_file *file;
};
check_kind float_kind = {"float", {}, {0, 0}, {}, nullptr};
check_kind contention_kind = {"contention", {}, {0, 0}, {}, nullptr};

// The single stability check. It covers the whole event queue rather than chosen signals, so it
// needs no records.
struct stability_state {
    int enabled;
    // interval is the time between two runs of the check process: the period times steps, worked
    // out when the check is turned on.
    tvrTime64T period, strobe, interval;
    // cycle is the period number that reports print. It grows by steps at each run, because one
    // run may stand for several periods.
    uint32_t cycle, steps;
    std::string command;
    report_file *file;
    process_rec *process;       // "<check stable>"
} stability = {0, {0, 0}, {0, 0}, {0, 0}, 0, 1, {}, nullptr, nullptr};

// Stays 1 once set, also over a restart, so the hooks go into the lists once.
int hooks_registered = 0;

// hi carries the sign and lo must be unsigned, or a lo with its top bit set would overwrite hi
// when the halves are joined. Example: hi 1 and lo 5 give 4294967301.
int64_t ticks64(tvrTime64T t) { return ((int64_t)t.hi << 32) | t.lo; }
// The inverse of ticks64(), with lo first in the braces. -1 becomes lo 0xFFFFFFFF and hi -1, which
// joins back to -1.
tvrTime64T from64(int64_t v) { return tvrTime64T{(uint32_t)v, (int32_t)(v >> 32)}; }

std::string time_text(int64_t ticks) { return time_to_string(from64(ticks), 1); }

// Returns a record the caller must give back through close_report(), or null when the file can't
// be opened. Mode "w" empties the file, so sharing the record also keeps a second check from
// wiping what the first one wrote.
report_file *open_report(const char *name)
{
    for (report_file *f : report_files)
        if (f->name == name) {
            f->users++;
            return f;
        }
    FILE *stream = fopen(name, "w");
    if (!stream)
        return nullptr;
    report_file *f = new report_file{name, stream, 1};
    report_files.push_back(f);
    return f;
}

// Takes the address of the slot so that it can clear it: a second call on the same slot finds null
// and does nothing. The stream closes with its last user.
void close_report(report_file **slot)
{
    report_file *f = *slot;
    *slot = nullptr;
    if (!f || --f->users > 0)
        return;
    fclose(f->stream);
    // The loop runs on after the erase and passes over the entry that moved down. That entry can't
    // be a match, since a record is listed once.
    for (size_t i = 0; i < report_files.size(); i++)
        if (report_files[i] == f)
            report_files.erase(report_files.begin() + (long)i);
    delete f;
}

// Whether a text needs quoting to stay one word of a command.
bool needs_quoting(const std::string &text)
{
    // Empty text returns false, so field() makes it {} and an empty argument still holds its place
    // in the user command.
    return text.find_first_of("{}\\[]$\"; \t\n") != std::string::npos;
}

// A field of a user command: braced as it is when that is safe, else in
// Tcl's own list quoting, so that a name holding braces or brackets stays
// one word and runs nothing.
std::string field(const std::string &text)
{
    // "top.bus(3)" has none of the special characters and becomes {top.bus(3)}. "top.bus[3]" goes
    // to the list quoting below, as brackets are among the characters tested.
    if (!needs_quoting(text))
        return "{" + text + "}";
    int flags = 0;
    int length = Tcl_ScanElement(text.c_str(), &flags);
    // Tcl_ScanElement() gives an upper limit for the quoted length, and the extra byte takes the
    // terminator. Tcl_ConvertElement() needs the same flags and returns the length really used, to
    // which the string is then cut.
    std::string quoted((size_t)length + 1, '\0');
    quoted.resize((size_t)Tcl_ConvertElement(text.c_str(), &quoted[0], flags));
    return quoted;
}

// command word fields...: the user command's text.
std::string user_text(const std::string &command, const char *word, const std::vector<std::string> &fields)
{
    // A command holding a space is quoted into one word, so it names a command and can't carry
    // leading arguments. command_exists() looks it up as one word in the same way.
    std::string text = needs_quoting(command) ? field(command) : command;
    text += " ";
    text += word;
    for (const std::string &f : fields)
        text += " " + field(f);
    return text;
}

void call_user(const std::string &command, const char *word, const std::vector<std::string> &fields)
{
    checks_shell_hooks.user_eval_print(user_text(command, word, fields).c_str());
}

// Returns 0 for success, the reverse of a truth value. A null interpreter counts as failure, which
// sends command_exists() to its other interpreter.
int local_eval(const char *command)
{
    return kernel_interp && Tcl_Eval(kernel_interp, command) == TCL_OK ? 0 : 1;
}

// A null file means the transcript. The flush after each report lets the file be read while the
// run goes on, and the "%s" keeps a percent sign in a name from being taken as a format.
void write_report(report_file *file, const std::string &text)
{
    if (file) {
        fputs(text.c_str(), file->stream);
        fflush(file->stream);
    } else {
        transcript_printf("%s", text.c_str());
    }
}

// Without a report file, no foreign code running and BreakOnAssertion at
// 2 or less, a report stops the run.
void maybe_stop(report_file *file)
{
    if (!file && !in_foreign_code && break_severity <= 2)
        request_stop();
}

}  // namespace

// Without a shell both hooks evaluate in the kernel's own interpreter, so a user command then runs
// there.
static const checks_shell_hooks_t shell_defaults = {local_eval, local_eval};
checks_shell_hooks_t checks_shell_hooks = shell_defaults;
void checks_shell_hooks_reset(void) { checks_shell_hooks = shell_defaults; }

// ------------------------------------------------------------ names

hier_rec *visible_node_for(hier_rec *node)
{
    // Finds a node that may be named in place of one inside a nodebug unit. A null node, or one
    // whose scope is visible, comes back unchanged. Otherwise it tries the signals upward through
    // the ports, then the signals of the visible scope, and returns null when neither gives a
    // name.
    if (!node || !hier_du_nodebug(hier_scope_of(node)))
        return node;
    hier_rec *visible = hier_visible_scope(node);
    void *signal = hier_signal_of(node);
    if (!visible || !signal)
        return nullptr;
    // Up through the port connections to a node whose scope is visible.
    for (signal_rec *s = static_cast<signal_rec *>(signal); s; s = s->upward) {
        // A signal on the way up may have no hierarchy node, or one that is hidden too; both are
        // passed over.
        hier_rec *n = static_cast<hier_rec *>(s->hier_node);
        if (n && !hier_du_nodebug(hier_scope_of(n)))
            return n;
    }
    // A signal of the visible scope connected to the same signal.
    for (hier_rec *c = hier_next_child(visible, nullptr); c; c = hier_next_child(visible, c)) {
        if (c == node || hier_node_kind(c) != accSignal)
            continue;
        signal_rec *s = obj_node_signal(c);
        if (!s)
            continue;
        if (s == signal)
            return c;
        // The child may be tied to the hidden signal through a port connection, or hold it as one
        // of its elements, which the loop below tests.
        for (const signal_connection *k = static_cast<const signal_connection *>(s->connections); k; k = k->next)
            if (k->other == signal)
                return c;
        // The type's size counts four bytes for each element, so a size of 32 means 8 elements.
        // The image type, when there is one, decides instead of the declared type.
        // element_signals() counts the same way, and the two must agree.
        int elements = s->elements ? (s->image_type ? s->image_type->size : s->type->size) / 4 : 0;
        for (int i = 0; i < elements; i++)
            if (s->elements[i] == signal)
                return c;
    }
    return nullptr;
}

// Builds the printed name of a node in buffer. When no visible node stands for it, the name is
// that of the visible scope followed by a fixed text, so the hidden name does not appear. The
// callers here pass a local buffer and copy the result into a std::string before it goes out of
// scope.
const char *driver_owner_name(hier_rec *node, int with_index, int index, char *buffer, int size)
{
    std::string text;
    hier_rec *shown = visible_node_for(node);
    if (shown) {
        text = hier_full_path(shown, nullptr, 1);
    } else {
        hier_rec *scope = hier_visible_scope(node);
        text = scope ? hier_full_path(scope, nullptr, 1) : "";
        // The scope's path may be the separator alone; adding another would double it.
        if (text != path_separator_text)
            text += path_separator_text;
        text += "<internal nodebug node>";
    }
    if (with_index)
        text += "(" + std::to_string(index) + ")";
    return name_copy_bounded(buffer, size, text.c_str());
}

// The name a report prints for a checked signal.
static std::string signal_report_name(const signal_rec *s)
{
    // An element signal has no hierarchy node of its own, so this climbs to the nearest parent
    // with one, takes that node's path and adds the index suffix of the element. With no such
    // parent the path part stays empty.
    const signal_rec *top = s;
    while (top && !top->hier_node && top->parent)
        top = top->parent;
    char buffer[1024];
    char suffix[24];
    std::string name = top && top->hier_node
                           ? driver_owner_name(static_cast<hier_rec *>(top->hier_node), 0, 0, buffer, sizeof buffer)
                           : "";
    if (s != top)
        name += signal_index_suffix(s, suffix);
    return name;
}

// A net bit's name: the net's, with "[%d]" for a vector's bit.
static std::string bit_report_name(const check_net_bit &b)
{
    char buffer[1024];
    std::string name = driver_owner_name(b.node, 0, 0, buffer, sizeof buffer);
    vl_net_object *o = vl_net_node_object(b.node);
    char suffix[24];
    // Without a net object there is no width to judge by, and the bare net name is used.
    if (o)
        name += vl_net_bit_suffix(o, (uint32_t)b.slot, suffix, sizeof suffix);
    return name;
}

static std::string record_name(const signal_rec *s, const check_net_bit &b)
{
    // The node decides what s really points at. When it is set, s is a net record in a signal
    // pointer, and signal_report_name() would read the wrong fields.
    return b.node ? bit_report_name(b) : signal_report_name(s);
}

// ------------------------------------------------------------ drivers

static uint8_t driver_value(const check_driver *d)
{
    // The byte returned has two codings: a raw Verilog value byte with its strength fields for a
    // net driver, a std_logic code for the others. It means something only together with d->kind,
    // which driver_level() and driver_value_text() therefore test first.
    if (d->kind == CHECK_DRIVER_VL_NET)
        return static_cast<const vl_driver_rec *>(d->object)->current;
    if (d->kind == CHECK_DRIVER_VHDL) {
        const driver_rec *r = static_cast<const driver_rec *>(d->object);
        // A driver with no value yet counts as Z, so it takes no part in a contention.
        return r->driving_value ? std_logic_code(*static_cast<const uint8_t *>(r->driving_value)) : (uint8_t)STD_Z;
    }
    const signal_rec *s = static_cast<const signal_rec *>(d->object);
    // A connected signal is read by what it drives, and by its own value only when it has no
    // separate driving value.
    const void *v = s->driving_value ? s->driving_value : s->value;
    return v ? std_logic_code(*static_cast<const uint8_t *>(v)) : (uint8_t)STD_Z;
}

// U, X, 0, 1: 2; W, L, H: 1; Z: 0 ('-' counts as the strong unknown).
static int std_logic_level(uint8_t code)
{
    switch (code) {
    case STD_Z:
        return 0;
    case STD_W:
    case STD_L:
    case STD_H:
        return 1;
    default:
        return 2;
    }
}

static const char *std_logic_text(uint8_t code)
{
    // In the order of the std_logic type's literals, since the code is the index.
    static const char *const texts[] = {"U", "X", "0", "1", "Z", "W", "L", "H", "-"};
    return texts[std_logic_code(code)];
}

// A driver's level: std_logic by its letter; a Verilog driver by the
// strength field of its value byte (the larger of the two for an X; a z
// has none).
static int driver_level(const check_driver *d)
{
    // The std_logic levels 0 to 2 and the Verilog strengths are different scales. They are never
    // compared with each other, because one record's list holds either net drivers alone or VHDL
    // drivers and connected signals.
    if (d->kind != CHECK_DRIVER_VL_NET)
        return std_logic_level(d->current);
    unsigned lo = vl_low_field(d->current), hi = vl_high_field(d->current);
    // With fields of 6 and 3 the level is 6.
    return (int)(lo > hi ? lo : hi);
}

static std::string driver_value_text(const check_driver *d)
{
    return d->kind == CHECK_DRIVER_VL_NET ? vl_strength_to_string(d->current) : std_logic_text(d->current);
}

static std::string driver_name(const check_driver *d)
{
    char buffer[1024];
    if (d->kind == CHECK_DRIVER_VL_NET) {
        // The driver's process gives the name; a driver without an owner still gets a line in the
        // report.
        const void *owner = vl_driver_source(static_cast<vl_driver_rec *>(d->object))->owner;
        return owner ? process_full_name(static_cast<const process_rec *>(owner), buffer, sizeof buffer)
                     : std::string("<unknown driver>");
    }
    if (d->kind == CHECK_DRIVER_VHDL) {
        const driver_rec *r = static_cast<const driver_rec *>(d->object);
        return r->owner ? process_full_name(r->owner, buffer, sizeof buffer) : std::string("<unknown driver>");
    }
    return signal_report_name(static_cast<const signal_rec *>(d->object));
}

// Takes the list of drivers as it stands when the check is added. VHDL drivers and port sources
// are both pushed on the front, so reports print them in reverse, the port sources first. The
// caller owns the list and releases it with free_drivers().
static check_driver *collect_drivers(signal_rec *s)
{
    check_driver *head = nullptr;
    for (driver_rec *r = static_cast<driver_rec *>(s->drivers); r; r = r->next)
        head = new check_driver{0, 0, CHECK_DRIVER_VHDL, r, head};
    for (signal_connection *c = static_cast<signal_connection *>(s->port_sources); c; c = c->next)
        if (c->other)
            head = new check_driver{0, 0, CHECK_DRIVER_SIGNAL, c->other, head};
    // Both values start equal, so the first contention_check() sees a change only where a driver
    // has really moved since the check was added.
    for (check_driver *d = head; d; d = d->next)
        d->previous = d->current = driver_value(d);
    return head;
}

// The drivers of a Verilog net bit.
static check_driver *collect_bit_drivers(vl_net_rec *bit)
{
    check_driver *head = nullptr;
    for (vl_driver_rec *r = bit->drivers; r; r = r->next)
        head = new check_driver{0, 0, CHECK_DRIVER_VL_NET, r, head};
    for (check_driver *d = head; d; d = d->next)
        d->previous = d->current = driver_value(d);
    return head;
}

// Frees the list nodes alone; the drivers and signals they point at belong to the simulation. next
// is read before its node is deleted.
static void free_drivers(check_driver *d)
{
    while (d) {
        check_driver *next = d->next;
        delete d;
        d = next;
    }
}

// ------------------------------------------------------------ reports

static void report_violation(const char *what, check_kind &kind, const std::string &name, const char *how,
                             int64_t start, int64_t duration, int64_t constraint, const check_driver *drivers)
{
    // Sends one violation to one place. With a user command set, the file and transcript get
    // nothing and maybe_stop() isn't reached, so the run isn't stopped from here. drivers may be
    // null, which leaves out the driver lines.
    std::string now_text = time_text(ticks64(now));
    if (!kind.command.empty()) {
        // The callback word is followed by five fields: name, now, start, duration, constraint.
        // The driver, driver_end, init and done calls fill up with empty fields to the same five,
        // so one Tcl procedure with fixed arguments can take them all.
        call_user(kind.command, (std::string("violation_") + how).c_str(),
                  {name, now_text, time_text(start), time_text(duration), time_text(constraint)});
        if (drivers) {
            for (const check_driver *d = drivers; d; d = d->next)
                call_user(kind.command, "driver", {driver_name(d), driver_value_text(d), "", "", ""});
            // Marks the end of the driver list for the user command. It comes only after driver
            // calls, so an "ends" or a float report sends none.
            call_user(kind.command, "driver_end", {"", "", "", "", ""});
        }
        return;
    }
    std::string text = std::string("** Error: ") + what + " violation " + how + " on " + name + ".\n";
    text += "          Now: " + now_text + "  Start: " + time_text(start) + "  Duration: " + time_text(duration) +
            "  Constraint: " + time_text(constraint) + "\n";
    for (const check_driver *d = drivers; d; d = d->next)
        text += std::string("             ") + driver_name(d) + " = " + driver_value_text(d) + "\n";
    write_report(kind.file, text);
    maybe_stop(kind.file);
}

// Called in two ways: with fired 0 when the trigger sees activity, with fired 1 when the limit
// event runs out. violation holds the state: 0 for none, 1 for a contention not yet as long as the
// constraint, 2 for one that has reached it. Going from 1 to 2 happens only through the limit
// event.
void contention_check(void *record, int fired)
{
    contention_record *r = static_cast<contention_record *>(record);
    int64_t n = ticks64(now);
    if (fired) {
        // The event has run and must not be cancelled later. A null pending is also what tells the
        // ending branch that the limit was reached.
        r->pending = nullptr;
        r->violation = 2;
        // Nothing is reported at time zero, though the state still moves to 2, so later changes
        // and the end are reported.
        if (n > 0)
            report_violation("Contention", contention_kind, record_name(r->signal, r->bit), "begins", ticks64(r->start),
                             ticks64(r->constraint), ticks64(r->constraint), r->drivers);
        return;
    }
    // Finds the strongest level and how many drivers share it. Levels 1, 2, 2 give highest 1 with
    // one driver, then 2 with one, then 2 with two: a contention. Levels 2, 1, 1 leave one driver
    // at the top and give none. The values themselves are not compared, so two strong drivers that
    // agree count as well.
    int changed = 0, highest = 0, at_highest = 0;
    for (check_driver *d = r->drivers; d; d = d->next) {
        d->previous = d->current;
        d->current = driver_value(d);
        changed |= d->current != d->previous;
        int level = driver_level(d);
        if (level > highest) {
            highest = level;
            at_highest = 0;
        }
        if (level == highest)
            at_highest++;
    }
    // Keeps activity that moves no driver from repeating the "continues" report. With no violation
    // open the code goes on even without a change, so a contention already there when the check
    // was added is found too.
    if (!changed && r->violation)
        return;
    // Drivers that are all Z share level 0 and would be counted as equals, hence the separate test
    // for it.
    if (highest == 0 || at_highest < 2) {
        if (!r->violation)
            return;
        if (r->pending) {
            // Shorter than the constraint: nothing to report.
            cancel_event(r->pending);
            r->pending = nullptr;
        } else if (n > 0) {
            report_violation("Contention", contention_kind, record_name(r->signal, r->bit), "ends", ticks64(r->start),
                             n - ticks64(r->start), ticks64(r->constraint), nullptr);
        }
        r->violation = 0;
        return;
    }
    if (!r->violation) {
        // The start is set here and not by the limit event, so durations count from the first
        // clash.
        r->start = now;
        r->violation = 1;
        // Even a zero constraint goes through an event, so the first report does not come from
        // this call, and a clash that ends before the event runs is dropped unreported.
        QvEvent *e = alloc_event(action_address(ACT_qvkeContentionLimit), r);
        e->long_delay = nullptr;
        // Kept so that an early end or a removed check can cancel the event, whose data is this
        // record.
        r->pending = e;
        schedule_event_delay(e, r->constraint.lo, r->constraint.hi);
    } else if (r->violation == 2 && n > 0) {
        // Reported only past the limit. A change of drivers before that stays quiet, and the
        // "begins" report then lists the values current at that point.
        report_violation("Contention", contention_kind, record_name(r->signal, r->bit), "continues", ticks64(r->start),
                         n - ticks64(r->start), ticks64(r->constraint), r->drivers);
    }
}

// Called for a float trigger, with ending 0 when the limit is reached and nonzero when the float
// is over. Start and limit are read from the trigger, not the record. A trigger with no report
// record doesn't belong to a float check and is passed over.
void float_check_report(float_trigger *t, int ending)
{
    float_record *r = static_cast<float_record *>(t->report);
    if (!r)
        return;
    int64_t n = ticks64(now);
    if (!ending) {
        r->violation = 1;
        report_violation("Float", float_kind, record_name(r->signal, r->bit), "begins", ticks64(t->start),
                         ticks64(t->limit), ticks64(t->limit), nullptr);
        return;
    }
    report_violation("Float", float_kind, record_name(r->signal, r->bit), "ends", ticks64(t->start), n - ticks64(t->start),
                     ticks64(t->limit), nullptr);
    r->violation = 0;
}

// ------------------------------------------------------------ records

// The chain a check trigger goes in: a signal's event chain, a net bit's
// fanout.
static trigger_rec **check_chain(signal_rec *s, const check_net_bit &bit)
{
    // With a node set, s is a net record and must be cast back before a field is touched. Adding
    // and removing both get the chain here, so a trigger is looked for where it was put.
    return bit.node ? &reinterpret_cast<vl_net_rec *>(s)->fanout : &s->event_chain;
}

static void remove_trigger(trigger_rec **chain, trigger_rec *t)
{
    // Walks the links themselves rather than the records, so the first trigger needs no special
    // case. A trigger that isn't in the chain changes nothing.
    for (trigger_rec **at = chain; *at; at = &(*at)->next)
        if (*at == t) {
            *at = t->next;
            return;
        }
}

// Takes a live check off its signal. The pending event and the trigger both carry the record as
// their data, so both are detached before it is deleted. The map entry is left to the caller.
static void drop_contention(signal_rec *s, void *record)
{
    contention_record *r = static_cast<contention_record *>(record);
    if (r->pending)
        cancel_event(r->pending);
    remove_trigger(check_chain(s, r->bit), r->trigger);
    free_drivers(r->drivers);
    delete r;
}

// As for a contention, except that the pending limit event hangs on the trigger and not on the
// record.
static void drop_float(signal_rec *s, void *record)
{
    float_record *r = static_cast<float_record *>(record);
    if (r->trigger->pending)
        cancel_event(r->trigger->pending);
    remove_trigger(check_chain(s, r->bit), reinterpret_cast<trigger_rec *>(r->trigger));
    delete r;
}

// keep_simulation is 1 for "off -all", where the design goes on and the triggers and events must
// be undone. It is 0 for a reset, where only the check's own memory is freed and nothing in the
// signals or the wheel is touched.
static void drop_all(check_kind &kind, int keep_simulation)
{
    for (auto &[s, record] : kind.records) {
        if (!keep_simulation) {
            // At restart the signals and the wheel go away with the design.
            if (&kind == &contention_kind) {
                free_drivers(static_cast<contention_record *>(record)->drivers);
                delete static_cast<contention_record *>(record);
            } else {
                delete static_cast<float_record *>(record);
            }
            continue;
        }
        // The drop functions don't change the map, which keeps this loop's iterator valid; the
        // entries go together at the end.
        if (&kind == &contention_kind)
            drop_contention(s, record);
        else
            drop_float(s, record);
    }
    kind.records.clear();
}

// What a check is put on: a VHDL element signal, or a Verilog net bit
// (its record standing in the signal word).
struct check_target {
    signal_rec *signal;
    check_net_bit bit;
};

// Puts a check on one target, or refreshes the one it has. Adding a signal again gives it the
// present constraint and a new start but keeps its trigger and driver list, so overlapping
// patterns do not put two triggers on a signal.
static void add_record(check_kind &kind, const check_target &target)
{
    signal_rec *s = target.signal;
    trigger_rec **chain = check_chain(s, target.bit);
    auto found = kind.records.find(s);
    if (&kind == &contention_kind) {
        contention_record *r = found != kind.records.end() ? static_cast<contention_record *>(found->second) : nullptr;
        if (!r) {
            r = new contention_record{};
            // The trigger goes into the chain first and gets its action and data afterwards. Its
            // data must be the record, because contention_check() receives it as such.
            trigger_rec *t = insert_trigger(chain, sizeof(trigger_rec), nullptr);
            t->action = action_address(ACT_qvktContention);
            t->data = r;
            r->trigger = t;
            r->signal = s;
            r->bit = target.bit;
            r->drivers = target.bit.node ? collect_bit_drivers(reinterpret_cast<vl_net_rec *>(s)) : collect_drivers(s);
            kind.records[s] = r;
        }
        r->constraint = kind.constraint;
        r->start = now;
        return;
    }
    float_record *r = found != kind.records.end() ? static_cast<float_record *>(found->second) : nullptr;
    if (!r) {
        r = new float_record{};
        // Room is asked for the larger float_trigger, which also holds the start, limit and
        // pending event. The casts between the two types rely on it beginning like a trigger_rec.
        float_trigger *t = reinterpret_cast<float_trigger *>(insert_trigger(chain, sizeof(float_trigger), nullptr));
        // A net bit floats while its value byte's logic bits are z.
        t->action = action_address(target.bit.node ? ACT_qvktFloatNetBegin : ACT_qvktFloatStdLogicBegin);
        // What the action looks at: the value byte itself for a net bit, the signal for std_logic.
        // It has to match the action chosen just above.
        t->object = target.bit.node ? static_cast<void *>(&reinterpret_cast<vl_net_rec *>(s)->value)
                                    : static_cast<void *>(s);
        t->report = r;
        t->pending = nullptr;
        r->trigger = t;
        r->signal = s;
        r->bit = target.bit;
        kind.records[s] = r;
    }
    r->constraint = kind.constraint;
    // float_check_report() prints the trigger's limit and start, so these copies must be set along
    // with the record's.
    r->trigger->limit = kind.constraint;
    r->start = now;
    r->trigger->start = now;
}

// Every scalar element signal of a signal.
static void element_signals(signal_rec *s, std::vector<check_target> *out)
{
    if (!s)
        return;
    if (!s->elements) {
        // The null node marks a VHDL signal for check_chain() and record_name().
        out->push_back({s, {nullptr, 0}});
        return;
    }
    int n = (s->image_type ? s->image_type->size : s->type->size) / 4;
    // Elements may have elements, so an array of 2 by 4 scalars yields 8 targets.
    for (int i = 0; i < n; i++)
        element_signals(s->elements[i], out);
}

// ------------------------------------------------------------ end of the checks

static void done_hook(void *, void *) { checks_done(); }

// Called by the first add that matches something and by "stable on", so a session without checks
// gets no "done" handling. The flag keeps a second call from running done_hook() twice.
static void register_done(void)
{
    if (hooks_registered)
        return;
    cb_list_add(&restart_hooks, done_hook, nullptr);
    cb_list_add(&quit_hooks, done_hook, nullptr);
    hooks_registered = 1;
}

// Tells the user commands that checking is over, then clears everything. The reset has to come
// last, as it empties the very command names used here. A command that was configured is told even
// if no signal was ever added.
void checks_done(void)
{
    for (check_kind *k : {&float_kind, &contention_kind})
        if (!k->command.empty())
            call_user(k->command, "done", {"", "", "", "", ""});
    // Stability callbacks carry four fields, not five.
    if (!stability.command.empty())
        call_user(stability.command, "done", {"", "", "", ""});
    checks_reset();
}

static void reset_kind(check_kind &kind)
{
    // Frees the records without taking their triggers off the signals, so this is only for when
    // the design itself goes away.
    drop_all(kind, 0);
    kind.constraint = tvrTime64T{0, 0};
    kind.command.clear();
    close_report(&kind.file);
}

// Returns the state to its values at start-up. It may run again after checks_done() has already
// done so: the maps are then empty and the file slots null, and nothing more happens.
void checks_reset(void)
{
    reset_kind(float_kind);
    reset_kind(contention_kind);
    stability.enabled = 0;
    stability.period = stability.strobe = stability.interval = tvrTime64T{0, 0};
    stability.cycle = 0;
    // One period per run, the starting value, and not zero like the fields around it.
    stability.steps = 1;
    // The process goes with the design at restart.
    stability.process = nullptr;
    stability.command.clear();
    close_report(&stability.file);
}

static void checks_reset_step(int) { checks_reset(); }

// Connects the algorithms here to the triggers and limit events, which reach them through
// monitor_hooks, and enters the reset in the restart table.
void checks_bind(void)
{
    monitor_hooks.contention_check = contention_check;
    monitor_hooks.float_check_report = float_check_report;
    restart_resets[RR_CHECKS].reset = checks_reset_step;
}

// ------------------------------------------------------------ the command

static int error(Tcl_Interp *interp, const std::string &text)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_ERROR;
}

static int bad_option(Tcl_Interp *interp, const char *word, const char *choices)
{
    return error(interp, std::string("bad option \"") + word + "\": should be " + choices);
}

// A user command exists where it will run: in the shell's user
// interpreter when a shell is linked, else in the kernel's interpreter.
static int command_exists(Tcl_Interp *interp, const char *name)
{
    // field() quotes the name, so brackets in what the user typed aren't run as a script here.
    std::string script = std::string("info commands ") + field(name);
    int exists;
    // A hook result of 0 means the script ran and left its answer in kernel_interp. Any other
    // result falls back to the caller's interpreter.
    if (checks_shell_hooks.user_eval(script.c_str()) == 0)
        exists = *Tcl_GetStringResult(kernel_interp) != 0;
    else
        exists = Tcl_Eval(interp, script.c_str()) == TCL_OK && *Tcl_GetStringResult(interp);
    // Clears the list of names the query left, so it doesn't become the result of the check
    // command.
    Tcl_ResetResult(interp);
    return exists;
}

// Applies each option as it is read, so when a later one fails the earlier ones stay in force.
// argv[0] to argv[2] are the command, the kind and "config", hence the start at 3.
static int config_kind(Tcl_Interp *interp, check_kind &kind, int argc, const char **argv)
{
    for (int i = 3; i < argc; i++) {
        const char *option = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (strcmp(option, "-file") == 0) {
            if (!value)
                return error(interp, "wrong # args for -file option");
            // The kind keeps its file until a reset; it can't be switched during a run.
            if (kind.file)
                return error(interp, "report file is already open");
            kind.file = open_report(value);
            if (!kind.file)
                return error(interp, std::string("failed to open \"") + value + "\" for writing");
        } else if (strcmp(option, "-time") == 0) {
            if (!value)
                return error(interp, "wrong # args for -time option");
            tvrTime64T t{0, 0};
            Tcl_ResetResult(interp);
            if (parse_time_arg(interp, value, &t, now.lo, now.hi) != 0)
                return TCL_ERROR;
            kind.constraint = t;
        } else if (strcmp(option, "-command") == 0) {
            if (!value)
                return error(interp, "wrong # args for -command option");
            if (!command_exists(interp, value))
                return error(interp, std::string("TCL command \"") + value + "\" is not defined");
            kind.command = value;
            // The command hears at once which file is in use. The name is empty unless -file was
            // given earlier, in this call or a previous one, so the order of the options matters.
            call_user(kind.command, "init", {kind.file ? kind.file->name : "", "", "", "", ""});
        } else {
            return bad_option(interp, option, " -file, -time, or -command");
        }
        // Steps over the value that went with the option.
        i++;
    }
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// The filter options and patterns of add and off; the matched signals'
// element signals, or -1 with the message set.
static int match_signals(Tcl_Interp *interp, int argc, const char **argv, int allow_all, int *all,
                         std::vector<check_target> *out)
{
    // mode_bits collects the port directions as a mask: "-in -internal" gives 1 + 8 = 9, and
    // -ports is 7, the sum of the first three. Zero means no filter option was given.
    int mode_bits = 0, recursive = 0;
    std::vector<std::string> patterns;
    for (int i = 3; i < argc; i++) {
        const char *w = argv[i];
        // Options and patterns may be mixed in any order, but a pattern can't begin with a dash.
        if (w[0] != '-') {
            patterns.push_back(w);
            continue;
        }
        static const struct {
            // -r is no direction, so its negative value marks it as the recursive switch and stays
            // out of the mask.
            const char *name;
            int bits;
        } options[] = {{"-in", 1}, {"-out", 2}, {"-inout", 4}, {"-internal", 8}, {"-ports", 7}, {"-r", -1}};
        int taken = 0;
        for (const auto &o : options)
            if (strcmp(w, o.name) == 0) {
                if (o.bits < 0)
                    recursive = 1;
                else
                    mode_bits |= o.bits;
                taken = 1;
            }
        if (!taken && allow_all && strcmp(w, "-all") == 0) {
            *all = 1;
            taken = 1;
        }
        if (!taken)
            return bad_option(interp, w,
                              allow_all ? " -all, -in, -inout, -internal, -out, -ports, or -r"
                                        : " -in, -inout, -internal, -out, -ports, or -r"),
                   -1;
    }
    for (const std::string &p : patterns) {
        const char *cursor = p.c_str();
        int found = obj_find_matches(&cursor, recursive, mode_bits);
        for (int k = 0; k < found; k++) {
            // Objects that are neither signals nor nets are passed over without a message.
            hier_rec *node = obj_next_match();
            if (node && hier_node_kind(node) == accSignal) {
                element_signals(obj_node_signal(node), out);
            } else if (node && hier_node_kind(node) == accNet) {
                // Every bit of a net kept bit by bit (a net kept whole
                // has no bit records).
                vl_net_object *o = vl_net_node_object(node);
                if (!o || !o->bits || (o->decl && o->decl->whole))
                    continue;
                vl_net_slot *slots = vl_net_slots(o);
                for (uint32_t i = 0, w = vl_net_width(o); i < w; i++)
                    if (slots[i].net)
                        out->push_back({reinterpret_cast<signal_rec *>(slots[i].net), {node, (int32_t)i}});
            }
        }
    }
    Tcl_ResetResult(interp);
    // Zero is a valid answer: a pattern that matches nothing is not an error.
    return (int)out->size();
}

static int kind_command(Tcl_Interp *interp, check_kind &kind, int argc, const char **argv)
{
    const char *sub = argv[2];
    if (strcmp(sub, "config") == 0)
        return config_kind(interp, kind, argc, argv);
    if (strcmp(sub, "add") == 0) {
        std::vector<check_target> signals;
        int all = 0;
        if (match_signals(interp, argc, argv, 0, &all, &signals) < 0)
            return TCL_ERROR;
        if (!signals.empty())
            register_done();
        for (const check_target &t : signals)
            add_record(kind, t);
        return TCL_OK;
    }
    if (strcmp(sub, "off") == 0) {
        // Tested before the options are read, so "off" on an idle kind fails whatever follows it.
        if (kind.records.empty())
            return error(interp, std::string(kind.name) + " checking is not enabled");
        std::vector<check_target> signals;
        int all = 0;
        if (match_signals(interp, argc, argv, 1, &all, &signals) < 0)
            return TCL_ERROR;
        // -all overrides patterns given with it.
        if (all) {
            drop_all(kind, 1);
            return TCL_OK;
        }
        for (const check_target &t : signals) {
            signal_rec *s = t.signal;
            auto found = kind.records.find(s);
            // The signal has no check, or two patterns matched it and its record went the first
            // time round.
            if (found == kind.records.end())
                continue;
            if (&kind == &contention_kind)
                drop_contention(s, found->second);
            else
                drop_float(s, found->second);
            // Erased after the drop, which still needs the record that found points to.
            kind.records.erase(found);
        }
        return TCL_OK;
    }
    return bad_option(interp, sub, "config, add, or off");
}

// Turns the stability check on or off. For "on" the options are gathered in local variables and
// taken over once all have been read, so a bad option leaves a running check as it was.
static int stable_command(Tcl_Interp *interp, int argc, const char **argv)
{
    const char *sub = argv[2];
    if (strcmp(sub, "off") == 0) {
        if (!stability.enabled)
            return error(interp, "stability checking is not enabled");
        // Only the reports stop. The process goes on waking and counting, and the period stays, so
        // a later "on" can do without -period.
        stability.enabled = 0;
        return TCL_OK;
    }
    if (strcmp(sub, "on") != 0)
        return bad_option(interp, sub, "on or off");
    // The period carries over from an earlier "on". The strobe, command and file do not: when left
    // out, the strobe becomes the period and the other two are cleared.
    tvrTime64T period = stability.period, strobe{0, 0};
    int have_period = ticks64(period) > 0, have_strobe = 0;
    std::string command, file;
    for (int i = 3; i < argc; i++) {
        const char *option = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (strcmp(option, "-period") == 0 || strcmp(option, "-strobe") == 0) {
            // Just two names reach this point, and their second letter tells them apart.
            int is_period = option[1] == 'p';
            if (!value)
                return error(interp, std::string("wrong # args for ") + option + " option");
            tvrTime64T t{0, 0};
            Tcl_ResetResult(interp);
            if (parse_time_arg(interp, value, &t, now.lo, now.hi) != 0)
                return TCL_ERROR;
            // A period of zero would later be a divisor in the step count.
            if (ticks64(t) <= 0)
                return error(interp, std::string(option) + " option must be a positive value");
            if (is_period) {
                period = t;
                have_period = 1;
            } else {
                strobe = t;
                have_strobe = 1;
            }
        } else if (strcmp(option, "-command") == 0) {
            if (!value)
                return error(interp, "wrong # args for -command option");
            if (!command_exists(interp, value))
                return error(interp, std::string("TCL command \"") + value + "\" is not defined");
            command = value;
        } else if (strcmp(option, "-file") == 0) {
            if (!value)
                return error(interp, "wrong # args for -file option");
            file = value;
        } else {
            return bad_option(interp, option, " -file, -period, -strobe, or -command");
        }
        i++;
    }
    if (!have_period)
        return error(interp, "missing -period option");
    if (!have_strobe)
        strobe = period;
    if (!command.empty())
        call_user(command, "on", {file, "", "", ""});
    // The old file is closed before the new one is opened. If the same name is given again and no
    // other check shares it, the file is therefore started afresh.
    close_report(&stability.file);
    if (!file.empty()) {
        stability.file = open_report(file.c_str());
        if (!stability.file)
            return error(interp, "failed to open \"" + file + "\" for writing");
    }
    stability.period = period;
    stability.strobe = strobe;
    stability.command = command;
    stability.cycle = 0;
    stability.enabled = 1;
    register_done();
    int64_t p = ticks64(period), s = ticks64(strobe);
    // The number of periods that cover the strobe, rounded up. Period 10 and strobe 25 give (25 +
    // 9) / 10 = 3 steps and an interval of 30, so the check runs 25 ticks from now and every 30
    // after that.
    int64_t steps = p >= s ? 1 : (s + p - 1) / p;
    stability.interval = from64(p * steps);
    stability.steps = (uint32_t)steps;
    // The first check after the strobe, one tick earlier when the strobe
    // is the interval.
    int64_t first = s == p * steps ? s - 1 : s;
    // The process is made once for a design and used again by a later "on". Its old wake-up is
    // cancelled first, so that the schedule before and the new one don't both run.
    if (!stability.process)
        stability.process = new_process("<check stable>", check_stable_process, nullptr, 0);
    else
        cancel_wakeup(stability.process);
    tvrTime64T d = from64(first > 0 ? first : 0);
    schedule_wakeup(stability.process, d.lo, d.hi);
    return TCL_OK;
}

// ------------------------------------------------------------ stability

namespace {
// Holds text, not pointers: the names are made during the walk and stay valid whatever a user
// command does to the events afterwards.
struct stability_finding {
    std::string signal;
    std::string driver;
};
}  // namespace

// The user command gets four fields: signal, time, cycle, driver. Unlike the other reports this
// one doesn't call maybe_stop(), so a violation lets the run go on.
void stability_report(const char *signal, const char *driver)
{
    std::string now_text = time_text(ticks64(now));
    if (!stability.command.empty()) {
        call_user(stability.command, "violation",
                  {signal, now_text, std::to_string(stability.cycle), driver});
        return;
    }
    std::string text = std::string("** Error: Stability violation on ") + signal + ".\n";
    text += "          Now: " + now_text + "  Cycle: " + std::to_string(stability.cycle) + "  Driver: " + driver + "\n";
    write_report(stability.file, text);
}

// One pending event: a VHDL driver's transaction names its signal and the
// driver's process; a process wake-up names the process. 0 for an event
// of another kind.
int stable_check_scan_event(const QvEvent *e, const void **key_signal, const void **key_driver)
{
    // Recognises an event by its action's index in the action table, which also tells what type
    // its object has. The casts below hold only for the index they stand under. An action not in
    // the table gives 0 with the keys untouched.
    int index = -1;
    if (!action_index_of(e->action, &index))
        return 0;
    if (index == ACT_qvkeBYTE || index == ACT_qvkeINT || index == ACT_qvkeGEN_VHDL) {
        const driver_rec *d = static_cast<const driver_rec *>(e->object);
        *key_signal = d ? d->signal : nullptr;
        *key_driver = d ? d->owner : nullptr;
        return d != nullptr;
    }
    if (index == ACT_qvkeWAKEUP) {
        *key_signal = e->object;
        *key_driver = e->object;
        return e->object != nullptr;
    }
    // Verilog updates: a net bit's driver (a gate's or an assignment's), a
    // vector driver (its net by its first bit), a whole net's driver, and
    // a register's non-blocking update.
    if (index == ACT_qvkeVlPrim || index == ACT_qvkeVlScalarDriver) {
        vl_driver_rec *d = static_cast<vl_driver_rec *>(e->object);
        *key_signal = d ? d->net : nullptr;
        *key_driver = d ? vl_driver_source(d)->owner : nullptr;
        return d && d->net;
    }
    if (index == ACT_qvkeVlVectorDriver) {
        // One event drives several bits, and the first bit's net stands for all of them. A driver
        // with no bits gives a null key and so a 0.
        const vl_vector_driver *v = static_cast<const vl_vector_driver *>(e->object);
        *key_signal = v && v->count ? v->bits[0].net : nullptr;
        *key_driver = v ? v->source.owner : nullptr;
        return *key_signal != nullptr;
    }
    if (index == ACT_qvkeVlAtomicDriver) {
        const vl_whole_driver_rec *w = static_cast<const vl_whole_driver_rec *>(e->object);
        *key_signal = w ? w->net : nullptr;
        *key_driver = w ? w->owner : nullptr;
        return *key_signal != nullptr;
    }
    if (index == ACT_qvkeVlWakeupNBA) {
        // The variable takes the signal's place. No driver is known here, and scan_event() prints
        // "<unknown driver>" for the null.
        const nba_rec *n = static_cast<const nba_rec *>(e->object);
        *key_signal = n ? n->variable : nullptr;
        *key_driver = nullptr;
        return *key_signal != nullptr;
    }
    return 0;
}

// The hierarchy node of a net object: the net node below the region that
// holds it (a search; stability reports are few).
static hier_rec *net_node_below(hier_rec *region, const vl_net_object *o)
{
    // Searches depth first and compares net objects by address, so two nets of the same name in
    // different regions aren't confused.
    for (hier_rec *c = hier_next_child(region, nullptr); c; c = hier_next_child(region, c)) {
        if (hier_node_kind(c) == accNet && vl_net_node_object(c) == o)
            return c;
        if (hier_is_scope(c))
            if (hier_rec *found = net_node_below(c, o))
                return found;
    }
    return nullptr;
}

static hier_rec *net_node_of(const vl_net_object *o)
{
    return o && root_region ? net_node_below(root_region, o) : nullptr;
}

// The name of a Verilog update's object: a net bit's "net[i]" (the net
// alone for a vector driver's first bit: it drives them all), a whole
// net's, a register's.
static std::string vl_update_name(int index, const void *object)
{
    // object is the signal key from stable_check_scan_event(), and its type depends on index: a
    // hierarchy node for a non-blocking update, a whole-net record, or else a net bit. The way
    // back to a name goes through the record's owner to the net object and then by search to its
    // node.
    char buffer[1024];
    if (index == ACT_qvkeVlWakeupNBA)
        return driver_owner_name(static_cast<hier_rec *>(const_cast<void *>(object)), 0, 0, buffer, sizeof buffer);
    if (index == ACT_qvkeVlAtomicDriver) {
        const vl_whole_net_rec *w = static_cast<const vl_whole_net_rec *>(object);
        hier_rec *node = net_node_of(static_cast<const vl_net_object *>(w->owner));
        return node ? driver_owner_name(node, 0, 0, buffer, sizeof buffer) : std::string("<unknown net>");
    }
    const vl_net_rec *bit = static_cast<const vl_net_rec *>(object);
    const vl_net_slot *slot = static_cast<const vl_net_slot *>(bit->owner);
    hier_rec *node = slot ? net_node_of(slot->object) : nullptr;
    if (!node)
        return "<unknown net>";
    std::string name = driver_owner_name(node, 0, 0, buffer, sizeof buffer);
    if (index != ACT_qvkeVlVectorDriver) {
        char suffix[24];
        // The bit's index is its slot's distance from the first slot, so the fourth slot gives 3.
        name += vl_net_bit_suffix(slot->object, (uint32_t)(slot - vl_net_slots(slot->object)), suffix, sizeof suffix);
    }
    return name;
}

// Turns one event into a finding, unless it has the same signal and driver as the finding before.
// Only neighbours are compared: A, A, B, A gives A, B, A. The last pair is kept by the caller, so
// the comparison carries on from one wheel slot to the next and into the long delays.
static void scan_event(const QvEvent *e, std::vector<stability_finding> *out, const void **last_signal,
                       const void **last_driver)
{
    const void *signal = nullptr, *driver = nullptr;
    if (!stable_check_scan_event(e, &signal, &driver))
        return;
    if (signal == *last_signal && driver == *last_driver)
        return;
    *last_signal = signal;
    *last_driver = driver;
    char buffer[1024];
    int index = -1;
    action_index_of(e->action, &index);
    if (index == ACT_qvkeWAKEUP) {
        // A waiting process has no signal, so its name fills both places.
        std::string name = process_full_name(static_cast<const process_rec *>(signal), buffer, sizeof buffer);
        out->push_back({name, name});
        return;
    }
    const process_rec *owner = static_cast<const process_rec *>(driver);
    std::string owner_name = owner ? process_full_name(owner, buffer, sizeof buffer) : std::string("<unknown driver>");
    if (index == ACT_qvkeBYTE || index == ACT_qvkeINT || index == ACT_qvkeGEN_VHDL)
        out->push_back({signal_report_name(static_cast<const signal_rec *>(signal)), owner_name});
    else
        out->push_back({vl_update_name(index, signal), owner_name});
}

void check_stable_process(void *)
{
    // Counted before the enabled test, so the number keeps step with time while reports are off.
    // With 3 steps the runs are cycles 3, 6, 9.
    stability.cycle += stability.steps;
    if (stability.enabled && automata && automata->wheel) {
        // The walk only collects: reporting may reach the shell, which may
        // schedule or cancel events, so the findings are reported after it.
        std::vector<stability_finding> found;
        // Null at the start of each run, so a pair found in the previous run is reported again if
        // it is still pending.
        const void *last_signal = nullptr, *last_driver = nullptr;
        // A slot's list can end in either of two marker events as well as in null, and the markers
        // must not be scanned.
        for (int slot = 0; slot < WHEEL_SLOTS; slot++)
            for (const QvEvent *e = automata->wheel[slot]; e && e != automata->event_sentinel &&
                                                         e != automata->empty_slot;
                 e = e->next)
                scan_event(e, &found, &last_signal, &last_driver);
        // Events too far ahead for the wheel hang in these groups. Each is bounded by its last
        // event, not by a null link, so the last one is scanned before the loop stops.
        for (const QvLongDelay *n = automata->long_delay_head; n; n = n->next)
            for (const QvEvent *e = n->first_event; e; e = e == n->last_event ? nullptr : e->next)
                scan_event(e, &found, &last_signal, &last_driver);
        for (const stability_finding &f : found)
            stability_report(f.signal.c_str(), f.driver.c_str());
    }
    // The next wake-up is scheduled after the walk, so the walk can't come upon it and report this
    // process as unstable. It is scheduled with reports off too; only a reset, which clears the
    // process, ends the series.
    tvrTime64T d = stability.interval;
    if (stability.process)
        schedule_wakeup(stability.process, d.lo, d.hi);
}

// Checks the number of words before passing on, because stable_command() and kind_command() read
// argv[2] without a test of their own.
int check_command(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc < 2)
        return error(interp, std::string("wrong # args: should be \"") + argv[0] + " option ?arg ...?\"");
    const char *subject = argv[1];
    int is_float = strcmp(subject, "float") == 0, is_contention = strcmp(subject, "contention") == 0,
        is_stable = strcmp(subject, "stable") == 0;
    if (!is_float && !is_contention && !is_stable)
        return bad_option(interp, subject, "float or contention");
    if (argc < 3)
        return error(interp, std::string("wrong # args: should be \"") + argv[0] + " " + subject +
                                 " option ?arg ...?\"");
    if (is_stable)
        return stable_command(interp, argc, argv);
    return kind_command(interp, is_float ? float_kind : contention_kind, argc, argv);
}
