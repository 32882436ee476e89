// The log writer's neighbours in the kernel program: the loaded design's
// hierarchy behind the symbol section, and the hooks of the core, the
// signal creation and the restart that reach the log commands.
#include "kernel/commands/log_commands.h"
#include "kernel/commands/log_symbols.h"
#include "kernel/commands/log_values.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/scan_objects.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"

namespace {

const hier_rec *node_of(const void *n) { return static_cast<const hier_rec *>(n); }

// A collapsed port's node holds a port alias in place of a signal.
const port_alias *as_port_alias(const void *signal)
{
    const port_alias *a = static_cast<const port_alias *>(signal);
    // The pointer alone does not tell an alias from a signal, so the back link decides: the flag
    // must be 1, the node must have this very record as its first child, and an actual must be
    // present. Otherwise callers go on treating the pointer as a signal_rec.
    if (signal && a->alias_flag == 1 && a->node && a->node->first_child == signal && a->actual)
        return a;
    return nullptr;
}

// The qvktARCHIVE record is asked first, then the atomic array's; 0 means that neither has a
// number. After log_add_signal has split a signal both records exist and hold the same first
// number.
uint32_t signal_archive_number(const void *signal)
{
    const signal_rec *s = static_cast<const signal_rec *>(signal);
    const log_archive_rec *a = log_signal_archive(s);
    if (a && a->number)
        return a->number;
    const log_atomic_archive_rec *b = log_signal_atomic_archive(s);
    return b ? b->number : 0;
}

// The processes of the region being written (the writer walks one
// region's list to its end before it enters a sub-region).
void *process_cursor;

// The initializer is positional, so the entries must stay in the order in which
// log_hierarchy_access declares them. Nodes, signals, processes and logged variables all travel as
// const void * and are cast back here without a check, so a caller must hand each entry the kind
// of pointer it expects.
const log_hierarchy_access design_hierarchy = {
    []() -> const void * { return root_region; },
    [](const void *n) -> int { return hier_node_kind(node_of(n)); },
    [](const void *n) -> int { return hier_full_type(node_of(n)); },
    [](const void *n) -> const char * {
        const hier_rec *h = node_of(n);
        return h->desc && h->desc->name ? h->desc->name : "";
    },
    [](const void *n, log_du_names *out) {
        // A node without a design unit leaves *out as the caller set it.
        const du_rec *u = hier_du_of(node_of(n));
        if (u)
            *out = {u->library, u->primary_name, u->secondary_name};
    },
    [](const void *n) -> const void * { return hier_first_child(node_of(n)); },
    [](const void *n) -> const void * { return node_of(n)->next_sibling; },
    [](const void *n) -> int { return hier_is_scope(node_of(n)); },
    [](const void *n) -> int { return hier_has_value(node_of(n)); },
    [](const void *n) -> const void * { return hier_signal_of(node_of(n)); },
    // A collapsed port names its actual; a composite whose elements
    // another signal numbered is an alias over its own first number.
    [](const void *s) -> const void * {
        // The alias test comes first because log_signal_archive reads its argument as a
        // signal_rec, which a port alias is not.
        const port_alias *a = as_port_alias(s);
        if (a)
            return a->actual;
        const log_archive_rec *own = log_signal_archive(static_cast<const signal_rec *>(s));
        return own && own->shape == LOG_SHAPE_BORROWED ? s : nullptr;
    },
    signal_archive_number,
    [](const void *s) -> const type_desc * { return static_cast<const signal_rec *>(s)->type; },
    [](const void *s) -> const type_desc * { return static_cast<const signal_rec *>(s)->type; },
    [](const void *s) -> int {
        // The mode is the signal record's first byte; a value above 3 is reported as 0.
        int mode = static_cast<const uint8_t *>(s)[0];
        return mode <= 3 ? mode : 0;
    },
    [](const void *n) -> const type_desc * { return QvTdOf(node_of(n)); },
    // Verilog nets kept whole, value objects and parameters by their
    // qvktARCHIVE_VREG record.
    [](const void *n) -> int { return log_vl_net_is_whole(node_of(n)); },
    [](const void *n) -> uint32_t {
        // log_vl_archive_number answers -1 for an object without a number, while this table uses 0
        // for that.
        int number = log_vl_archive_number(node_of(n));
        return number > 0 ? (uint32_t)number : 0;
    },
    [](const void *n, int i) -> uint32_t { return log_vl_net_bit_archive(node_of(n), i); },
    [](const void *region) -> const void * {
        // Clearing the cursor starts a new walk; the next entry continues it with a null region. A
        // null cursor there means that the walk has ended, and it must not reach
        // region_next_process, where it would mean a fresh start.
        process_cursor = nullptr;
        return region_next_process(const_cast<void *>(region), &process_cursor);
    },
    [](const void *) -> const void * {
        return process_cursor ? region_next_process(nullptr, &process_cursor) : nullptr;
    },
    [](const void *p) -> int {
        return static_cast<const process_rec *>(p)->entry == run_native_vhdl_process;
    },
    [](const void *p) -> const char * { return static_cast<const process_rec *>(p)->name; },
    []() -> const void * { return logged_variables; },
    [](const void *e) -> const void * { return static_cast<const logged_variable *>(e)->next; },
    [](const void *e) -> const void * { return static_cast<const logged_variable *>(e)->process; },
    [](const void *e) -> const char * { return static_cast<const logged_variable *>(e)->name; },
    [](const void *e) -> const type_desc * { return static_cast<const logged_variable *>(e)->type; },
    [](const void *e) -> uint32_t { return static_cast<const logged_variable *>(e)->first_number; },
};

uint32_t scan_signal_archive(const void *signal)
{
    // The scan hooks mark a missing number by 0xFFFFFFFF, so the scan functions here turn 0 into
    // that value. A collapsed port answers with the number of its actual.
    const port_alias *a = as_port_alias(signal);
    uint32_t n = signal ? signal_archive_number(a ? a->actual : signal) : 0;
    return n ? n : 0xFFFFFFFFu;
}

uint32_t scan_net_bit_archive(const void *node, int bit)
{
    uint32_t n = log_vl_net_bit_archive(node_of(node), bit);
    return n ? n : 0xFFFFFFFFu;
}

// A Verilog object: a net kept bit by bit answers its first bit's number
// when every bit is numbered; the others their qvktARCHIVE_VREG record.
uint32_t scan_object_archive(const void *n)
{
    const hier_rec *node = node_of(n);
    if (hier_node_kind(node) == accNet && !log_vl_net_is_whole(node)) {
        const type_desc *t = QvTdOf(node);
        int width = t ? (int)log_item_count(t) : 0;
        // One unnumbered bit is enough to refuse the net: with four bits of which only bit 2 is
        // not logged, the answer is 0xFFFFFFFF. A width of 0 skips the loop and ends with the same
        // answer.
        for (int i = 0; i < width; i++)
            if (!log_vl_net_bit_archive(node, i))
                return 0xFFFFFFFFu;
        uint32_t first = width ? log_vl_net_bit_archive(node, 0) : 0;
        return first ? first : 0xFFFFFFFFu;
    }
    int number = log_vl_archive_number(node);
    return number > 0 ? (uint32_t)number : 0xFFFFFFFFu;
}

uint32_t scan_variable_archive(const void *process, const type_desc *type, const void *value)
{
    uint32_t n = log_variable_archive_number(static_cast<const process_rec *>(process), type, value);
    return n ? n : 0xFFFFFFFFu;
}

}  // namespace

// These point at the caller's string variables and not at the strings, so a text changed after
// binding is seen at the next refresh. The variables must therefore outlive the binding.
static char *const *wav_slot, *const *wavtlim_slot, *const *wavslim_slot;

// A missing slot, a null string and an empty string all give the fallback text.
static const char *slot_text(char *const *slot, const char *absent)
{
    return slot && *slot && **slot ? *slot : absent;
}

void log_refresh_open_options(void)
{
    // With no slot bound, log_open_options keeps what it holds.
    if (wav_slot || wavtlim_slot || wavslim_slot)
        log_open_options = {slot_text(wav_slot, "tarok.wlf"), slot_text(wavtlim_slot, ""),
                            slot_text(wavslim_slot, "")};
}

void log_commands_bind(int (*send_notify)(const char *), void (*kernel_exit)(int), char *const *wav,
                       char *const *wavtlim, char *const *wavslim)
{
    log_hierarchy = &design_hierarchy;
    log_hooks.log_write_start_block = log_write_start_block;
    log_hooks.gui_send_notify = send_notify;
    log_hooks.kernel_exit = kernel_exit;
    wav_slot = wav;
    wavtlim_slot = wavtlim;
    wavslim_slot = wavslim;
    // The three slots must be stored before this call, which reads them to fill the open options.
    log_refresh_open_options();
    // From here on value changes, variable checks, signal creation and the kernel's reset reach
    // the log commands through the hook tables.
    signal_update_hooks.log_value_change = log_value_change;
    dispatch_hooks.log_check_variables = log_check_variables;
    signal_create_hooks.log_add_signal = log_add_signal;
    kernel_reset_hooks.log_reset = log_reset;
    scan_archive_hooks.signal_archive = scan_signal_archive;
    scan_archive_hooks.variable_archive = scan_variable_archive;
    scan_archive_hooks.object_archive = scan_object_archive;
    scan_archive_hooks.net_bit_archive = scan_net_bit_archive;
}
