// Signals for foreign code, the rest: finding them by name, creating
// them, the ports that drive and read them, what their drivers drive,
// force and release through the kernel's commands, inout ports without a
// connection, and the Verilog port connection.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/command_table.h"
#include "kernel/commands/drivers_collect.h"
#include "kernel/commands/fe_link.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/action_table.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <tcl.h>

// Finds, creates, queries, forces and connects signals for foreign code. Port and driver queries
// go to the signal behind an alias and read its connection and driver lists, while force, release
// and the driving-signals query build command words and run them through the kernel's command
// table, with the shared Tcl interpreter holding the result text. Driver values and names live in
// buffers that later calls reuse, so a caller must copy what it wants to keep; arrays of ports and
// signals are made anew for each call. The exported entries at the end run the _body functions and
// add trace calls when fli_trace_on is set.
extern "C" char *tvr_GetSignalNameIndirect(signal_rec *signal, char *buffer, int length);

// An element of a composite signal may have no node of its own, so the search climbs to the
// nearest enclosing signal that has one and returns the region holding that node. A null signal,
// or a chain without a node, gives null.
static hier_rec *region_of(const signal_rec *s)
{
    for (; s; s = s->parent)
        if (s->hier_node)
            return static_cast<hier_rec *>(s->hier_node)->parent;
    return nullptr;
}

// ------------------------------------------------------------ finding

extern "C" signal_rec * tvr_FindSignal(const char *name);
// A name starts a new search, and null goes on with the matches still left from the last one. A
// caller can therefore pass a pattern once and then null repeatedly to get the further signals,
// until null comes back.
static signal_rec * tvr_FindSignal_body(const char *name)
{
    if (name) {
        obj_match_list_free();
        const char *cursor = name;
        // The old setting is saved and put back, not simply cleared, so a caller that was already
        // quiet stays quiet.
        int quiet = lookup_quiet;
        lookup_quiet = 1;
        obj_find_matches(&cursor, 0, 0);
        lookup_quiet = quiet;
    }
    // Matches are used up as they are read, so the next call with null starts behind the signal
    // returned here. Nodes of other kinds, and signal nodes without a signal record, are passed
    // over.
    while (hier_rec *n = obj_next_match())
        if (hier_node_kind(n) == accSignal)
            if (signal_rec *s = static_cast<signal_rec *>(hier_signal_of(n)))
                return s;
    return nullptr;
}

// ------------------------------------------------------------ creating

// A signal's node descriptor: kind and full type 1100.
constexpr uint32_t SIGNAL_KIND_WORD = 72090700;
// 1100 * 65536 + 1100 = 72090700, so both halves of the word hold 1100. The build stops if the
// constant is changed and no longer does.
static_assert((SIGNAL_KIND_WORD & 0xffff) == 1100 && (SIGNAL_KIND_WORD >> 16) == 1100);

extern "C" signal_rec * tvr_CreateSignal(const char *name, hier_rec *region, type_desc *type);
// Creates a signal of the given type in the given region. A missing region or type is reported and
// gives null; a null name is allowed and leaves the descriptor unnamed.
static signal_rec * tvr_CreateSignal_body(const char *name, hier_rec *region, type_desc *type)
{
    if (!region) {
        fli_null_arg("region ID", "tvr_CreateSignal");
        return nullptr;
    }
    if (!type) {
        fli_null_arg("type ID", "tvr_CreateSignal");
        return nullptr;
    }
    char *copy = nullptr;
    if (name) {
        size_t n = strlen(name);
        copy = static_cast<char *>(nofree_alloc(n + 1));
        memcpy(copy, name, n + 1);
        // VHDL extended identifiers are written between backslashes and are case-sensitive, so
        // they keep their case: "Clk" becomes "clk", but "\Clk\" stays as it is. Testing n first
        // keeps copy[n - 1] inside the buffer when the name is empty.
        bool extended = n && (copy[0] == '\\' || copy[n - 1] == '\\');
        if (!extended)
            for (char *p = copy; *p; p++)
                *p = (char)tolower((unsigned char)*p);
    }
    hier_rec *saved = current_region;
    // create_signal is given no region, so the target region is made the current one for the
    // duration of the call and the old one is put back before returning.
    current_region = region;
    hier_desc *desc = static_cast<hier_desc *>(nofree_alloc(sizeof(hier_desc)));
    // Fields other than the two set below have to start as zero.
    memset(desc, 0, sizeof *desc);
    desc->kind_type = SIGNAL_KIND_WORD;
    desc->name = copy;
    signal_value_record value = {};
    value.value = alloc_value_for_type(type);
    signal_rec *s = create_signal(desc, &value, type, 0, 0x10000);
    // After loading, the user interface is told that this region has changed; while the design is
    // still loading the notice is left out.
    if (!loading_flag)
        gui_context_changed(hier_full_path(region, nullptr, 0));
    current_region = saved;
    return s;
}

// ------------------------------------------------------------ ports

static signal_rec **connection_array(const void *list)
{
    // The list is walked twice, first to count the VHDL port connections and then to store them.
    // One extra zeroed slot ends the array: two ports give three slots, and no ports give a single
    // null slot, not a null pointer. The array is not kept here, so it belongs to the caller.
    int n = 0;
    for (auto *c = static_cast<const signal_connection *>(list); c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT)
            n++;
    signal_rec **out = static_cast<signal_rec **>(heap_calloc(sizeof(signal_rec *) * (size_t)(n + 1)));
    int i = 0;
    for (auto *c = static_cast<const signal_connection *>(list); c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT)
            out[i++] = c->other;
    return out;
}

extern "C" signal_rec ** tvr_GetDrivingPorts(signal_rec *signal);
// Lists the ports that drive the signal, taken from port_sources. The result is null for a null
// signal, which is reported, and for an alias that leads nowhere; otherwise it is an array,
// possibly an empty one.
static signal_rec ** tvr_GetDrivingPorts_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetDrivingPorts");
        return nullptr;
    }
    signal_rec *s = fli_unalias(signal);
    return s ? connection_array(s->port_sources) : nullptr;
}

extern "C" signal_rec ** tvr_GetReadingPorts(signal_rec *signal);
// The counterpart of tvr_GetDrivingPorts: the same kind of array, built from the signal's
// connections list.
static signal_rec ** tvr_GetReadingPorts_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetReadingPorts");
        return nullptr;
    }
    signal_rec *s = fli_unalias(signal);
    return s ? connection_array(s->connections) : nullptr;
}

extern "C" void tvr_PortIsConnected(signal_rec *signal);
// Declares an inout port connected. Port mode 3 is inout, as the message in tvr_AddIOActiveCB
// shows; ports of other modes are left alone without a message.
static void tvr_PortIsConnected_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_PortIsConnected");
        return;
    }
    signal_rec *s = fli_unalias(signal);
    if (!s || s->port_mode != 3)
        return;
    // The flag is set before the update action is chosen again, so that the choice can take it
    // into account.
    s->flags2 |= SIGNAL_DECLARED_CONNECTED;
    choose_signal_update_action(s);
}

// The routine and parameter of an inout port's shadow signal. The
// shadow's update (qvksJUST_CALL_FUNC) calls the conversion word of its
// connection record with the frame word, on an aligned stack (cdecl).
struct io_active {
    // May be null; io_active_entry then does nothing.
    void (*function)(void *);
    void *parameter;
};

// Called in place of a conversion when the shadow signal updates. The first word carries the
// address of the io_active record as a 32-bit integer and is turned back into a pointer here. The
// second word is not used, and the result is 0.
static uint32_t io_active_entry(uint32_t record, uint32_t)
{
    io_active *a = reinterpret_cast<io_active *>(record);
    if (a && a->function)
        fli_call_out1(a->function, a->parameter);
    return 0;
}

extern "C" void tvr_AddIOActiveCB(signal_rec *signal, void (*function)(void *), void *parameter);
// Has a foreign routine called for an unconnected inout port. The port is given a private shadow
// signal as its upward connection, and the update of that shadow runs the routine. Signals of
// other modes and connected ports are refused with a message.
static void tvr_AddIOActiveCB_body(signal_rec *signal, void (*function)(void *), void *parameter)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_AddIOActiveCB");
        return;
    }
    signal_rec *s = fli_unalias(signal);
    if (!s)
        return;
    if (s->port_mode != 3) {
        transcript_printf("ERROR: tvr_AddIOActiveCB() valid only for INOUT signals\n");
        return;
    }
    // The shadow takes the place of the upward connection, so that place must be free. For the
    // same reason a second callback on the same port is refused.
    if (s->upward) {
        transcript_printf("ERROR: tvr_AddIOActiveCB() valid only for unconnected ports\n");
        return;
    }
    // The shadow takes over the port's type and image type, so the two signals agree in layout.
    signal_rec *shadow = new_signal(nullptr, nullptr, nullptr, nullptr, s->type, s->image_type, 0);
    io_active *a = static_cast<io_active *>(nofree_alloc(sizeof(io_active)));
    a->function = function;
    a->parameter = parameter;
    signal_connection *c = static_cast<signal_connection *>(nofree_alloc(sizeof(signal_connection)));
    // Clearing the record also sets its next link to null, which makes it the only connection of
    // the shadow.
    memset(c, 0, sizeof *c);
    c->other = s;
    c->conversion = reinterpret_cast<void *>(io_active_entry);
    c->frame = a;
    shadow->connections = c;
    shadow->update_action = action_address(ACT_qvksJUST_CALL_FUNC);
    // The port is tied to the shadow last, once the connection and the update action are in place.
    s->upward = shadow;
}

// --------------------------------------------------- driver queries

static bool deposited(const signal_rec *s)
{
    // In these three modes the signal carries a value put on it apart from its drivers. The driver
    // queries then give that value a place of its own ahead of the drivers, and collect keeps such
    // a signal even if it has no drivers.
    return s->update_mode == UPDATE_DEPOSITED || s->update_mode == UPDATE_RECHOOSE ||
           s->update_mode == UPDATE_FROZEN;
}

// 0 when the signal may be asked: a scalar of an enumeration type.
static int std_logic_refused(const signal_rec *s, const char *routine)
{
    // Arrays and records are tested first so that they get their own message; a signal without a
    // type gets the second one. Either way the result is 1 and the caller leaves.
    if (s->type && (s->type->kind == TD_ARRAY || s->type->kind == TD_RECORD)) {
        transcript_printf("ERROR: %s(): Arrays not supported\n", routine);
        return 1;
    }
    if (!s->type || s->type->kind != TD_ENUM) {
        transcript_printf("ERROR: %s(): Only STD_LOGIC type supported\n", routine);
        return 1;
    }
    return 0;
}

// Tells whether the design unit around the signal hides its debug information. A signal for which
// no region is found counts as not hidden.
static bool no_debug(const signal_rec *s)
{
    hier_rec *r = region_of(s);
    return r && hier_du_nodebug(hier_instance_region(r));
}

// The values: grown as needed, never written past.
static char *driver_values;
// Bytes allocated for driver_values. The buffer is kept between calls and grows when needed.
static unsigned driver_values_capacity;

// Appends one byte. The buffer starts at 512 bytes and doubles when full, so the 513th value makes
// it 1024. Growing may move the buffer, so driver_values has to be read again after a push.
static void push_value(unsigned *count, uint8_t v)
{
    if (*count >= driver_values_capacity) {
        unsigned capacity = driver_values_capacity ? driver_values_capacity * 2 : 512;
        driver_values = static_cast<char *>(mem_realloc(driver_values, capacity));
        driver_values_capacity = capacity;
    }
    driver_values[(*count)++] = (char)v;
}

extern "C" char * tvr_GetDriverValues(signal_rec *signal, unsigned *count);
// Returns one byte per driver in a shared buffer that the next call overwrites. The caller must go
// by *count, since 0 is a valid value and a hidden or refused signal gives back the buffer with a
// count of 0.
static char * tvr_GetDriverValues_body(signal_rec *signal, unsigned *count)
{
    unsigned dummy;
    // A caller that does not want the count gets a local variable in its place, so the code below
    // can write to it without testing.
    if (!count)
        count = &dummy;
    *count = 0;
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetDriverValues");
        return nullptr;
    }
    signal_rec *s = fli_unalias(signal);
    if (!s || no_debug(s) || std_logic_refused(s, "tvr_GetDriverValues"))
        return driver_values;
    // A value put on the signal from outside takes the first place, as "FORCED" does in
    // tvr_GetDriverNames.
    if (deposited(s) && s->driving_value)
        push_value(count, *static_cast<const uint8_t *>(s->driving_value));
    // A driver without a driving value still adds a byte, 0, so that the list keeps one entry per
    // driver in the order of the driver list.
    for (auto *d = static_cast<driver_rec *>(s->drivers); d; d = d->next)
        push_value(count, d->driving_value ? *static_cast<const uint8_t *>(d->driving_value) : 0);
    return driver_values;
}

static char **driver_names;
static unsigned driver_names_capacity;
// Number of names held. The slot after the last one is kept null, so the array needs at least one
// slot more than this.
static unsigned driver_names_count;

// Adds a copy of the name and ends the list again with null. The test counts that extra slot: with
// 16 slots 15 names fit, and the 16th makes the array grow to 32.
static void push_name(const char *name)
{
    if (driver_names_count + 1 >= driver_names_capacity) {
        unsigned capacity = driver_names_capacity ? driver_names_capacity * 2 : 16;
        auto **grown = static_cast<char **>(heap_calloc(sizeof(char *) * capacity));
        if (driver_names)
            memcpy(grown, driver_names, sizeof(char *) * driver_names_count);
        // The strings themselves pass to the new array, so just the old array is released, and
        // only after it has been copied.
        heap_free(driver_names);
        driver_names = grown;
        driver_names_capacity = capacity;
    }
    driver_names[driver_names_count++] = heap_strdup(name);
    driver_names[driver_names_count] = nullptr;
}

extern "C" char ** tvr_GetDriverNames(signal_rec *signal, unsigned *count);
// Returns the names of the drivers, ended by null. The array and its strings stay the property of
// this file and last until the next call, so the caller must neither free them nor keep them.
static char ** tvr_GetDriverNames_body(signal_rec *signal, unsigned *count)
{
    unsigned dummy;
    if (!count)
        count = &dummy;
    *count = 0;
    // The old names are released before the signal is checked, so a call with a null signal also
    // ends the life of names returned earlier.
    for (unsigned i = 0; i < driver_names_count; i++)
        heap_free(driver_names[i]);
    driver_names_count = 0;
    // Leaves an empty list for the cases below that return without adding a name.
    if (driver_names)
        driver_names[0] = nullptr;
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetDriverNames");
        return nullptr;
    }
    signal_rec *s = fli_unalias(signal);
    if (!s || no_debug(s) || std_logic_refused(s, "tvr_GetDriverNames"))
        return driver_names;
    if (deposited(s))
        push_name("FORCED");
    for (auto *d = static_cast<driver_rec *>(s->drivers); d; d = d->next) {
        char name[1024];
        // A driver without an owner gets an empty name, so the driver names follow the same order
        // as the drivers in tvr_GetDriverValues. A name longer than 1023 characters is cut.
        snprintf(name, sizeof name, "%s", d->owner ? process_full_name(d->owner) : "");
        push_name(name);
    }
    *count = driver_names_count;
    return driver_names;
}

// The climb starts at scope itself, so a region counts as lying within itself. A null region gives
// false, because the loop ends before it could match.
static bool within(hier_rec *scope, hier_rec *region)
{
    for (hier_rec *r = scope; r; r = r->parent)
        if (r == region)
            return true;
    return false;
}

extern "C" long tvr_GetDrivenValue(signal_rec *signal);
// Computes what the inside of the signal's own region drives onto it: drivers of processes in or
// below that region, and ports connected from there. The result is the resolved byte, 0 when
// nothing contributes, or -1 for a null, unresolvable or unsupported signal.
static long tvr_GetDrivenValue_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetDrivenValue");
        return -1;
    }
    signal_rec *s = fli_unalias(signal);
    if (!s)
        return -1;
    if (s->type && (s->type->kind == TD_ARRAY || s->type->kind == TD_RECORD)) {
        transcript_printf("ERROR: tvr_GetDrivenValue(): Arrays not supported\n");
        return -1;
    }
    if (!s->type || s->type->kind != TD_ENUM) {
        transcript_printf("ERROR: tvr_GetDrivenValue(): Only STD_LOGIC type supported\n");
        return -1;
    }
    hier_rec *region = region_of(s);
    hier_rec *saved = current_region;
    // The current region is switched just for the search and restored at the end. The error
    // returns all come earlier, so none of them can leave it changed.
    current_region = region;
    // Every contribution is resolved as it is found, so there is no limit
    // to their number.
    int count = 0;
    uint8_t r = 0;
    for (auto *d = static_cast<driver_rec *>(s->drivers); d; d = d->next) {
        process_rec *p = d->owner;
        // Drivers without an owner, with an unnamed owner or with a name that begins with '<' do
        // not count, nor do processes outside the region.
        if (!p || !p->name || p->name[0] == '<' || !within(static_cast<hier_rec *>(p->region), region))
            continue;
        uint8_t v = d->driving_value ? *static_cast<const uint8_t *>(d->driving_value) : 0;
        // The first contribution is taken as it is and later ones are resolved against it. In
        // std_logic order 'Z' is 4 and '1' is 3: a first driver with 4 sets r = 4, and a second
        // with 3 gives resolve(4, 3) = 3, as a driven '1' wins over 'Z'.
        r = count++ ? std_logic_resolve(r, v) : v;
    }
    for (auto *c = static_cast<const signal_connection *>(s->port_sources); c; c = c->next) {
        // A source with a conversion is left out, since the byte stored at its port is the value
        // before conversion.
        if (c->kind != CONNECTION_VHDL_PORT || c->conversion || !c->other)
            continue;
        if (!within(region_of(c->other), region))
            continue;
        // A port without a driving value contributes its current value, and one that has neither
        // contributes 0.
        const void *dv = c->other->driving_value ? c->other->driving_value : c->other->value;
        uint8_t v = dv ? *static_cast<const uint8_t *>(dv) : 0;
        r = count++ ? std_logic_resolve(r, v) : v;
    }
    current_region = saved;
    return count ? r : 0;
}

// ------------------------------------------------ the kernel's commands

// Runs a kernel command of the command table with these words; TCL_OK or
// TCL_ERROR with the message in the interpreter's result.
static int run_command(const char *name, int argc, const char **argv)
{
    Tcl_Interp *interp = kernel_interp;
    kernel_command *c = kernel_command_find(name);
    if (!interp)
        return TCL_ERROR;
    // Clears text left by an earlier command, so that it cannot be taken for the message of this
    // one.
    Tcl_ResetResult(interp);
    if (!c || !c->proc) {
        // NOT-BUILT: the kernel's command of that name.
        Tcl_AppendResult(interp, name, ": the command is not built", nullptr);
        return TCL_ERROR;
    }
    // The words start with the command's own name, which may differ from the name in the table:
    // "tvr_force" is looked up, but the first word is "force".
    return c->proc(nullptr, interp, argc, argv);
}

// "<region path>/<indirect name>".
static void full_name(signal_rec *s, char *out, size_t size)
{
    char name[1024];
    tvr_GetSignalNameIndirect(s, name, sizeof name);
    hier_rec *region = region_of(s);
    // A signal without a region gets a name that starts with the slash. Text that does not fit in
    // size is cut, and the result is still terminated.
    snprintf(out, size, "%s/%s", region ? hier_full_path(region, nullptr, 0) : "", name);
}

extern "C" int tvr_ForceSignal(signal_rec *signal, const char *value, long delay, int force_type, long cancel, long repeat);
// Turns the arguments into the words of a force command and returns 1 if it succeeded, else 0.
// With force_type 3, cancel -1, repeat 100, value "1" and delay 5 the words are: force -freeze
// -repeat 100 <name> 1 5.
static int tvr_ForceSignal_body(signal_rec *signal, const char *value, long delay, int force_type, long cancel,
                               long repeat)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_ForceSignal");
        return 0;
    }
    // Indexed by force_type. Type 0 adds no option word, which leaves the kind of force to the
    // command.
    static const char *const options[] = {nullptr, "-deposit", "-drive", "-freeze"};
    if (force_type < 0 || force_type > 3) {
        transcript_printf("ERROR: Invalid force type passed to tvr_ForceSignal()\n");
        return 0;
    }
    char cancel_text[24], repeat_text[24], delay_text[24], name[2100];
    // The longest command has 9 words: force, the option, two each for cancel and repeat, the
    // name, the value and the delay. With the closing null that makes 10 of the 12 slots.
    const char *argv[12];
    int argc = 0;
    argv[argc++] = "force";
    if (options[force_type])
        argv[argc++] = options[force_type];
    // A negative cancel, repeat or delay means that it was not given and its words are left out; 0
    // is passed on as a real time.
    if (cancel >= 0) {
        snprintf(cancel_text, sizeof cancel_text, "%d", (int)cancel);
        argv[argc++] = "-cancel";
        argv[argc++] = cancel_text;
    }
    if (repeat >= 0) {
        snprintf(repeat_text, sizeof repeat_text, "%d", (int)repeat);
        argv[argc++] = "-repeat";
        argv[argc++] = repeat_text;
    }
    full_name(signal, name, sizeof name);
    argv[argc++] = name;
    // A null value still takes up a word, because otherwise the delay after it would be read as
    // the value.
    argv[argc++] = value ? value : "";
    if (delay >= 0) {
        snprintf(delay_text, sizeof delay_text, "%d", (int)delay);
        argv[argc++] = delay_text;
    }
    argv[argc] = nullptr;
    int status = run_command("tvr_force", argc, argv);
    // The message is printed before the reset below, which would wipe it out.
    if (status != TCL_OK)
        transcript_printf("ERROR: tvr_ForceSignal(): %s\n", Tcl_GetStringResult(kernel_interp));
    if (kernel_interp)
        Tcl_ResetResult(kernel_interp);
    return status == TCL_OK;
}

extern "C" int tvr_ReleaseSignal(signal_rec *signal);
// Undoes a force by running the noforce command on the signal's full name. Returns 1 on success
// and 0 after an error, which is reported.
static int tvr_ReleaseSignal_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_ReleaseSignal");
        return 0;
    }
    char name[2100];
    full_name(signal, name, sizeof name);
    // The closing null is not counted, hence the 2 given to run_command.
    const char *argv[] = {"noforce", name, nullptr};
    int status = run_command("tvr_noforce", 2, argv);
    if (status != TCL_OK)
        transcript_printf("ERROR: tvr_ReleaseSignal(): %s\n", Tcl_GetStringResult(kernel_interp));
    if (kernel_interp)
        Tcl_ResetResult(kernel_interp);
    return status == TCL_OK;
}

// The signals the drivers command visits, collected while it runs.
static signal_rec **collected;
static int collected_count, collected_capacity;

// Installed as the hook of the drivers command and handed the signals it visits. Signals with
// neither a driver nor a deposited value are dropped. Growing while one slot is still free leaves
// room for the null that tvr_GetDrivingSignals writes at the end.
static void collect(signal_rec *s)
{
    if (!s || !(s->drivers || deposited(s)))
        return;
    if (collected_count + 1 >= collected_capacity) {
        int capacity = collected_capacity ? collected_capacity * 2 : 16;
        auto **grown = static_cast<signal_rec **>(heap_calloc(sizeof(signal_rec *) * (size_t)capacity));
        if (collected)
            memcpy(grown, collected, sizeof(signal_rec *) * (size_t)collected_count);
        heap_free(collected);
        collected = grown;
        collected_capacity = capacity;
    }
    collected[collected_count++] = s;
}

extern "C" signal_rec ** tvr_GetDrivingSignals(const char *path);
// Runs the drivers command on the path and returns the signals it visited as an array ended by
// null. The array passes to the caller. Null comes back on an error, and also when the command
// succeeds without a signal being kept.
static signal_rec ** tvr_GetDrivingSignals_body(const char *path)
{
    if (!path) {
        transcript_printf("ERROR: NULL signal name passed to tvr_GetDrivingSignals()\n");
        return nullptr;
    }
    // Starts afresh and does not reuse the last array, which was handed to the caller of the
    // previous query.
    collected = nullptr;
    collected_count = collected_capacity = 0;
    // The hook is in place just while the command runs, so that a drivers command run at another
    // time adds nothing to the list.
    driver_array_push_hook = collect;
    const char *argv[] = {"drivers", path, nullptr};
    int status = run_command("tvr_drivers", 2, argv);
    driver_array_push_hook = nullptr;
    if (status != TCL_OK) {
        transcript_printf("ERROR: Bad signal name passed to tvr_GetDrivingSignals()\n");
        transcript_printf("ERROR: %s\n", kernel_interp ? Tcl_GetStringResult(kernel_interp) : "");
        if (kernel_interp)
            Tcl_ResetResult(kernel_interp);
        // Signals gathered before the command failed are thrown away.
        heap_free(collected);
        collected = nullptr;
        return nullptr;
    }
    if (kernel_interp)
        Tcl_ResetResult(kernel_interp);
    signal_rec **result = collected;
    // The slot written here was kept free by collect. If no signal was kept there is no array to
    // end.
    if (result)
        result[collected_count] = nullptr;
    collected = nullptr;
    return result;
}

// ------------------------------------------------ Verilog ports

extern "C" void tvr_ConnectVerilogPort(void *port, signal_rec *signal);
static void tvr_ConnectVerilogPort_body(void *port, signal_rec *signal)
{
    if (!port || !signal) {
        fli_null_arg("handle", "tvr_ConnectVerilogPort");
        return;
    }
    // The call goes through the hook table, so the routine behind it can be exchanged without a
    // change here. The hook is given the signal behind an alias.
    fli_verilog_hooks.connect_port_to_vhdl(port, fli_unalias(signal));
}

// NOT-BUILT: the connection of a VHDL signal to a Verilog module port
// comes with the Verilog elaboration.
static void connect_port_not_built(void *, signal_rec *)
{
    routine_not_built("vl_connect_port_to_vhdl");
}
// The table can be written to, and connect_port_to_vhdl begins as the function above; as long as
// that entry stays, a connection request ends in routine_not_built.
fli_verilog_hooks_t fli_verilog_hooks = {connect_port_not_built};

// ------------------------------------------------------ traced entries

extern "C" signal_rec * tvr_FindSignal(const char *name)
{
    // The body runs alone when tracing is off; otherwise its arguments are traced before it and
    // its result after it, under the same class on entering and leaving.
    if (!fli_trace_on)
        return tvr_FindSignal_body(name);
    fli_trace_enter_class("tvr_FindSignal", TC_CREATE);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    signal_rec * r = tvr_FindSignal_body(name);
    fli_trace_return_handle(r, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" signal_rec * tvr_CreateSignal(const char *name, hier_rec *region, type_desc *type)
{
    if (!fli_trace_on)
        return tvr_CreateSignal_body(name, region, type);
    fli_trace_enter_class("tvr_CreateSignal", TC_CREATE);
    fli_trace_arg_string(name, 1);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_arg_handle(type, TK_TYPE);
    fli_trace_args_done();
    signal_rec * r = tvr_CreateSignal_body(name, region, type);
    fli_trace_return_handle(r, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" signal_rec ** tvr_GetDrivingPorts(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetDrivingPorts_body(signal);
    fli_trace_enter_class("tvr_GetDrivingPorts", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    signal_rec ** r = tvr_GetDrivingPorts_body(signal);
    fli_trace_return_array((void *const *)r, 0, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" signal_rec ** tvr_GetReadingPorts(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetReadingPorts_body(signal);
    fli_trace_enter_class("tvr_GetReadingPorts", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    signal_rec ** r = tvr_GetReadingPorts_body(signal);
    fli_trace_return_array((void *const *)r, 0, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" void tvr_PortIsConnected(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_PortIsConnected_body(signal);
    fli_trace_enter_class("tvr_PortIsConnected", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    tvr_PortIsConnected_body(signal);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" void tvr_AddIOActiveCB(signal_rec *signal, void (*function)(void *), void *parameter)
{
    if (!fli_trace_on)
        return tvr_AddIOActiveCB_body(signal, function, parameter);
    fli_trace_enter_class("tvr_AddIOActiveCB", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    // The routine is traced as a callback, while its parameter, whose meaning the kernel does not
    // know, is traced as a bare address.
    fli_trace_arg_callback((const void *)function, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    tvr_AddIOActiveCB_body(signal, function, parameter);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" char * tvr_GetDriverValues(signal_rec *signal, unsigned *count)
{
    if (!fli_trace_on)
        return tvr_GetDriverValues_body(signal, count);
    fli_trace_enter_class("tvr_GetDriverValues", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    // The body has not filled in the count yet at this point, so the address given by the caller
    // is traced.
    fli_trace_arg_address(count, 1);
    fli_trace_args_done();
    char * r = tvr_GetDriverValues_body(signal, count);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" char ** tvr_GetDriverNames(signal_rec *signal, unsigned *count)
{
    if (!fli_trace_on)
        return tvr_GetDriverNames_body(signal, count);
    fli_trace_enter_class("tvr_GetDriverNames", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_address(count, 1);
    fli_trace_args_done();
    char ** r = tvr_GetDriverNames_body(signal, count);
    // The names are traced as one address with its C type; the strings themselves are not
    // recorded.
    fli_trace_return_address((const void *)r, "char **");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" long tvr_GetDrivenValue(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetDrivenValue_body(signal);
    fli_trace_enter_class("tvr_GetDrivenValue", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    long r = tvr_GetDrivenValue_body(signal);
    fli_trace_return_long(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_ForceSignal(signal_rec *signal, const char *value, long delay, int force_type, long cancel, long repeat)
{
    if (!fli_trace_on)
        return tvr_ForceSignal_body(signal, value, delay, force_type, cancel, repeat);
    fli_trace_enter_class("tvr_ForceSignal", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_string(value, 1);
    fli_trace_arg_long((long)delay);
    fli_trace_arg_int((int)force_type);
    fli_trace_arg_long((long)cancel);
    fli_trace_arg_long((long)repeat);
    fli_trace_args_done();
    int r = tvr_ForceSignal_body(signal, value, delay, force_type, cancel, repeat);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_ReleaseSignal(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_ReleaseSignal_body(signal);
    fli_trace_enter_class("tvr_ReleaseSignal", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    int r = tvr_ReleaseSignal_body(signal);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" signal_rec ** tvr_GetDrivingSignals(const char *path)
{
    if (!fli_trace_on)
        return tvr_GetDrivingSignals_body(path);
    fli_trace_enter_class("tvr_GetDrivingSignals", TC_CREATE);
    fli_trace_arg_string(path, 1);
    fli_trace_args_done();
    signal_rec ** r = tvr_GetDrivingSignals_body(path);
    fli_trace_return_array((void *const *)r, 0, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" void tvr_ConnectVerilogPort(void *port, signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_ConnectVerilogPort_body(port, signal);
    fli_trace_enter_class("tvr_ConnectVerilogPort", TC_CREATE);
    // The port is an untyped pointer, so it is traced as an address, while the signal is traced as
    // a handle.
    fli_trace_arg_address((const void *)port, 0);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    tvr_ConnectVerilogPort_body(port, signal);
    fli_trace_exit_class(TC_CREATE);
}
