/*
 * Runs a body of commands when a condition over signals, nets, variables or $now holds.
 * when_define builds a clause and its process, then parses the condition with defining set, so
 * that operands attach the process to what they name as they are read. A later wake-up enters
 * when_fire, which evaluates the tree, renews the copies that event terms compare with, and passes
 * the body to the shell, or stops when there is none. Selects of a value that changes as a whole
 * go through a watcher process of their own first.
 */
#include "kernel/commands/when.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/simtime.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/value_parse.h"
#include "kernel/commands/when_command.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/core/vl_thread.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_var.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/command_scanner.h"
#include "shared/text/glob_match.h"
#include "shared/text/tcl_helpers.h"
#include "shared/text/text_helpers.h"

// Clauses are linked in the order of their definition, which listing and when_list_commands both
// follow.
static when_rec *when_list = nullptr;
static long label_counter = 0;
// One type record serves all $now terms, so freeing a term leaves it alone; when_free_all releases
// it after the clauses.
static type_desc *now_time_type = nullptr;
// Null outside when_define's parse, and then a condition is parsed without attaching a process or
// recording event terms.
static when_rec *defining = nullptr;   // terms watch for this clause
static when_rec *running = nullptr;    // its body runs: not freed under it
static int when_hooked = 0;

// ------------------------------------------------------------ shell hooks

static void notify_unbound(const char *) {}
// Returning 1 with a text makes when_fire report the failure and stop the run, so a body is not
// dropped in silence when no shell is bound.
static int user_eval_unbound(const char *, const char **error)
{
    *error = "the shell's evaluation of a when body (gui_user_eval) is not bound";
    return 1;
}
static const when_shell_hooks_t shell_defaults = {notify_unbound, user_eval_unbound};
when_shell_hooks_t when_shell_hooks = shell_defaults;
void when_shell_hooks_reset(void) { when_shell_hooks = shell_defaults; }

// ------------------------------------------------------------ texts

static char *copy_text(const char *s)
{
    size_t n = strlen(s);
    // The block comes zeroed, so the extra byte already ends the string.
    char *p = static_cast<char *>(mem_zalloc(n + 1));
    memcpy(p, s, n);
    return p;
}

static void when_message(Tcl_Interp *interp, const std::string &text)
{
    result_append_line(interp, text.c_str(), (char *)nullptr);
}

// ------------------------------------------------------------ trees

// Set while a restart forgets the clauses: their processes are gone.
static int when_restarting = 0;

// Frees a tree from the leaves up. Joining nodes own their two subtrees and the other terms own
// their compare value; the value address and type belong to a term only when select_term made
// them, otherwise they are the design's storage and stay.
void when_expr_free(when_expr *e)
{
    if (!e)
        return;
    if (e->op == WHEN_AND || e->op == WHEN_OR) {
        when_expr_free(e->left);
        when_expr_free(e->right);
    } else {
        mem_free(e->compare);
        // The watcher carries this term as its argument, so its triggers and argument are cleared
        // before the term goes; a wake-up already under way then finds null in select_watch.
        // During a restart the process itself is gone and must not be touched.
        if (e->select_watcher && !when_restarting) {
            clear_process_triggers(e->select_watcher);
            e->select_watcher->argument = nullptr;
        }
        mem_free(e->select_seen);
        if (e->select_source) {
            mem_free(e->address);
            mem_free(e->type);
        }
    }
    mem_free(e);
}

// The selected bits into the term's copy, as word pairs from bit 0.
static void refresh_select(const when_expr *e)
{
    uint32_t *out = static_cast<uint32_t *>(e->address);
    int32_t width = td_width(e->type);
    memset(out, 0, (size_t)e->size);
    // Example: with select_first 30 and width 4, k = 0 and 1 read bits 30 and 31 of source pair 0,
    // and k = 2 and 3 read bits 0 and 1 of pair 1, which start at word 2. All four land in bits 0
    // to 3 of the copy's first pair.
    for (int32_t k = 0; k < width; k++) {
        int32_t i = e->select_first + k;
        uint32_t a = (e->select_source[2 * (i / 32)] >> (i % 32)) & 1u;
        uint32_t b = (e->select_source[2 * (i / 32) + 1] >> (i % 32)) & 1u;
        out[2 * (k / 32)] |= a << (k % 32);
        out[2 * (k / 32) + 1] |= b << (k % 32);
    }
}

// A one-byte value is read unsigned, so 0xFF gives 255; the other sizes keep their sign.
static int64_t as_int(const void *p, int32_t size)
{
    switch (size) {
    case 1: return *static_cast<const uint8_t *>(p);
    case 2: return *static_cast<const int16_t *>(p);
    case 8: { int64_t v; memcpy(&v, p, 8); return v; }
    default: { int32_t v; memcpy(&v, p, 4); return v; }
    }
}

static uint64_t as_position(const void *p, int32_t size)
{
    switch (size) {
    case 1: return *static_cast<const uint8_t *>(p);
    case 8: { uint64_t v; memcpy(&v, p, 8); return v; }
    default: { uint32_t v; memcpy(&v, p, 4); return v; }
    }
}

template <typename T> static int three_way(T a, T b) { return a < b ? -1 : a > b ? 1 : 0; }

// Orders two values of a type: numbers by their signed or real value,
// enumerations by position, arrays and records element by element.
static int compare_values(const type_desc *t, const void *a, const void *b, int32_t size)
{
    if (!t)
        return memcmp(a, b, (size_t)size) < 0 ? -1 : memcmp(a, b, (size_t)size) > 0;
    switch (t->kind) {
    case TD_INTEGER:
    case TD_SCALAR:
    case TD_PHYS:
    case TD_TIME:
        return three_way(as_int(a, t->size), as_int(b, t->size));
    case TD_ENUM:
        // Positions decide, not meaning: in std_logic '0' is position 2, '1' is 3 and 'Z' is 4, so
        // 'Z' orders above '1'.
        return three_way(as_position(a, t->size), as_position(b, t->size));
    case TD_REAL:
    case TD_FLOAT:
        if (t->size == 4) {
            float x, y;
            memcpy(&x, a, 4);
            memcpy(&y, b, 4);
            return three_way(x, y);
        } else {
            double x, y;
            memcpy(&x, a, 8);
            memcpy(&y, b, 8);
            return three_way(x, y);
        }
    case TD_NET:
    case TD_REG: {
        // Value and unknown word pairs from bit 0: ordered as unsigned
        // numbers from the highest word down.
        const uint32_t *x = static_cast<const uint32_t *>(a), *y = static_cast<const uint32_t *>(b);
        // A 40-bit value takes two pairs, 16 bytes, so w runs 1, 0: word x[2] with bits 32 and up
        // decides before x[0] is looked at.
        for (int32_t w = size / 8; w-- > 0;)
            if (x[2 * w] != y[2 * w])
                return x[2 * w] < y[2 * w] ? -1 : 1;
        return 0;
    }
    case TD_ARRAY: {
        const type_desc *e = td_element(t);
        // An element type that is absent or has no size is stepped through byte by byte, which
        // also keeps the division from meeting zero.
        int32_t es = e && e->size > 0 ? e->size : 1;
        int32_t n = t->size / es;
        // The first differing element decides, as in a dictionary: (1, 9) orders below (2, 0).
        for (int32_t i = 0; i < n; i++) {
            int c = compare_values(e, static_cast<const uint8_t *>(a) + i * es,
                                   static_cast<const uint8_t *>(b) + i * es, es);
            if (c)
                return c;
        }
        return 0;
    }
    case TD_RECORD: {
        const td_member *m = td_members(t);
        for (int32_t i = 0; m && i < td_member_count(t); i++) {
            int c = compare_values(m[i].type, static_cast<const uint8_t *>(a) + m[i].offset,
                                   static_cast<const uint8_t *>(b) + m[i].offset, m[i].type->size);
            if (c)
                return c;
        }
        return 0;
    }
    default: {
        int c = memcmp(a, b, (size_t)size);
        return c < 0 ? -1 : c > 0;
    }
    }
}

// Returns 1 when the condition holds now. It reads the live values through the term addresses, so
// it can be called again on the same tree at each wake-up.
int when_eval(const when_expr *e)
{
    if (!e)
        return 0;
    // A term with nothing to read (a type without a value) never holds.
    if (e->op != WHEN_AND && e->op != WHEN_OR && (!e->address || !e->compare))
        return 0;
    // A select compares a private copy of its bits, which must be taken anew from the source
    // before the switch reads it.
    if (e->select_source && e->op != WHEN_AND && e->op != WHEN_OR)
        refresh_select(e);
    switch (e->op) {
    case WHEN_AND:
        // The right side is not evaluated when the left already settles the result.
        return when_eval(e->left) && when_eval(e->right);
    case WHEN_OR:
        return when_eval(e->left) || when_eval(e->right);
    case WHEN_EQ:
        // Equality is by bytes, including the unknown words of a Verilog value, so an x bit
        // matches only x, whichever of =, == and === was written.
        return memcmp(e->address, e->compare, (size_t)e->size) == 0;
    case WHEN_NE:
    // Both operators ask whether the value differs from compare. For /= that is the constant from
    // the condition; for an event it is the value copied at the last firing.
    case WHEN_EVENT:
        return memcmp(e->address, e->compare, (size_t)e->size) != 0;
    case WHEN_LT:
        return compare_values(e->type, e->address, e->compare, e->size) < 0;
    case WHEN_LE:
        return compare_values(e->type, e->address, e->compare, e->size) <= 0;
    case WHEN_GT:
        return compare_values(e->type, e->address, e->compare, e->size) > 0;
    case WHEN_GE:
        return compare_values(e->type, e->address, e->compare, e->size) >= 0;
    default:
        return 0;
    }
}

// ------------------------------------------------------------ parsing

static void skip_blanks(const char **p)
{
    while (**p == ' ' || **p == '\t' || **p == '\n' || **p == '\r')
        (*p)++;
}

// The next word, kept; a leading "'" is skipped. Empty at the end.
static std::string next_token(const char **p)
{
    skip_blanks(p);
    const char *w = cmd_scan_token(p, 0);
    if (w && strcmp(w, "'") == 0)
        w = cmd_scan_token(p, 0);
    skip_blanks(p);
    return w ? std::string(w) : std::string();
}

// Gives 0 for a word that is no operator, which callers turn into a syntax error. Words match in
// either case, so AND and and are the same.
static int operator_of(const std::string &w)
{
    const char *s = w.c_str();
    if (!strcasecmp(s, "and") || w == "&&")
        return WHEN_AND;
    if (!strcasecmp(s, "or") || w == "||")
        return WHEN_OR;
    if (w == "===" || w == "==" || w == "=")
        return WHEN_EQ;
    if (w == "/=" || w == "!==" || w == "!=")
        return WHEN_NE;
    if (w == "<")
        return WHEN_LT;
    if (w == "<=")
        return WHEN_LE;
    if (w == ">")
        return WHEN_GT;
    if (w == ">=")
        return WHEN_GE;
    if (!strcasecmp(s, "event"))
        return WHEN_EVENT;
    return 0;
}

// The result can point into w and must be used while w lives; a temporary passed here lasts to the
// end of the caller's full expression, which covers the message being built.
static const char *shown(const std::string &w) { return w.empty() ? "end-of-line" : w.c_str(); }

// The high half passes through uint32_t so that the shift is done on an unsigned number. Example:
// hi 1 and lo 5 give 4294967301.
static int64_t now64() { return (int64_t)(((uint64_t)(uint32_t)now.hi << 32) | now.lo); }

static type_desc *time_type()
{
    if (!now_time_type) {
        now_time_type = static_cast<type_desc *>(mem_zalloc(sizeof(type_desc)));
        now_time_type->kind = TD_TIME;
        now_time_type->size = 8;
        now_time_type->direction = 1;
    }
    return now_time_type;
}

static when_expr *parse_condition(Tcl_Interp *interp, const char **p);

// A term on bits [first, first + width) of a value's word pairs: a type of
// that width and a copy of its own, filled now.
static void select_term(when_expr *term, const uint32_t *source, int32_t first, int32_t width, int32_t kind)
{
    type_desc *t = static_cast<type_desc *>(mem_zalloc(sizeof(type_desc)));
    // The bounds run from width - 1 down to 0, matching refresh_select, which moves the first
    // selected bit to bit 0.
    vl_init_type(t, kind, width - 1, 0);
    term->type = t;
    // Each pair of 32-bit words takes 8 bytes and holds 32 bits with their unknown marks, so a
    // 40-bit select needs 16 bytes.
    term->size = (int32_t)(vl_whole_words((uint32_t)width) * 8);
    term->address = mem_zalloc((size_t)term->size);
    term->select_source = source;
    term->select_first = first;
    refresh_select(term);
}

// A variable's change reached a part's watcher: the clause looks again
// only when the part's bits are not those it saw last.
static void select_watch(void *argument)
{
    when_expr *e = static_cast<when_expr *>(argument);
    if (!e || !e->select_clause || !e->select_clause->process)
        return;
    refresh_select(e);
    // The last seen bits are kept apart from address because when_eval refreshes address too.
    // Example: for the low four bits of an 8-bit variable, a change from 0x12 to 0x32 leaves 2 in
    // both copies and the clause sleeps on.
    if (memcmp(e->address, e->select_seen, (size_t)e->size) == 0)
        return;
    memcpy(e->select_seen, e->address, (size_t)e->size);
    wake_process(e->select_clause->process);
}

// A select of a value that changes as a whole (a variable, a net kept
// whole) wakes the clause being defined through a watcher of its own,
// which looks at the select's bits on each change of the whole.
static void watch_select(when_expr *term, trigger_rec **chain)
{
    term->select_seen = mem_zalloc((size_t)term->size);
    memcpy(term->select_seen, term->address, (size_t)term->size);
    term->select_clause = defining;
    term->select_watcher = new_process("<when>", select_watch, term, 0);
    vl_sensitize_thread(term->select_watcher, chain, 0xFF);
}

// The operand at *p: its type and value address; watched while a clause
// is being defined. 0 with a message (or, for a named event, none).
static int parse_operand(Tcl_Interp *interp, const char **p, when_expr *term, int *is_now)
{
    skip_blanks(p);
    if (strncasecmp(*p, "$now", 4) == 0) {
        *p += 4;
        skip_blanks(p);
        term->type = time_type();
        // The term reads the simulation clock in place, so each evaluation sees the current time.
        term->address = &now;
        term->size = 8;
        *is_now = 1;
        return 1;
    }
    const char *start = *p;
    int quiet = lookup_quiet;
    // The search is kept quiet because a miss is not final here: the path may still name a process
    // variable, and the last branch gives its own message.
    lookup_quiet = 1;
    int count = obj_find_matches(p, 0, 0);
    lookup_quiet = quiet;
    hier_rec *node = count ? obj_next_match() : nullptr;
    if (node && hier_node_kind(node) == accSignal) {
        value_ref structure{}, value{};
        signal_rec *s = nullptr;
        if (!obj_match_process_value(p, &structure, &value, &s, nullptr)) {
            obj_match_list_free();
            return 0;
        }
        obj_match_list_free();
        if (defining && defining->process) {
            // Three cases: a signal without element records is watched itself, a composite value
            // is watched through all the signals of its structure, and a single element only
            // through its own signal.
            if (!s->elements)
                sensitize_process(defining->process, s, 0);
            else if (value.type && (value.type->kind == TD_ARRAY || value.type->kind == TD_RECORD))
                sensitize_process_composite(defining->process, static_cast<signal_rec **>(structure.address),
                                            structure.type, 0);
            else
                sensitize_process(defining->process, *static_cast<signal_rec **>(structure.address), 0);
        }
        term->type = value.type;
        term->address = value.address;
        term->size = value.type ? value.type->size : 0;
        skip_blanks(p);
        return 1;
    }
    if (node && hier_node_kind(node) == 280) {
        obj_match_list_free();
        return 0;
    }
    // Nets come in two forms. One kept bit by bit wakes the clause from the bits named; one kept
    // whole has a single fanout, so a select of it needs watch_select to filter the changes.
    if (node && hier_node_kind(node) == accNet) {
        // A net is read through its packed value (the cache its bits keep
        // current, or a whole net's own words) and watched on each bit.
        value_ref value{};
        const char *name = nullptr;
        hier_rec *matched = obj_match_signal_value(p, &value, &name);
        obj_match_list_free();
        vl_net_object *o = vl_net_node_object(node);
        if (!matched || !o || !o->bits)
            return 0;
        int whole = o->decl && o->decl->whole;
        if (!value.type)
            return 0;
        // A select names its first slot and its width.
        int32_t first = 0, width = (int32_t)vl_net_width(o);
        // A type other than the net's own shows that the lookup already took a select from the
        // path. Only its width is needed, so that type is freed and select_term makes a new one.
        int selected = value.type != QvTdOf(node);
        if (selected) {
            // The value address advances 8 bytes for each bit, so an offset of 40 bytes means the
            // select starts at bit 5.
            first = (int32_t)((static_cast<uint8_t *>(value.address) - static_cast<uint8_t *>(QvValOf(node))) / 8);
            width = td_width(value.type);
            mem_free(value.type);
        } else if (whole && **p == '(') {
            // A net kept whole has one packed value: its bit or part is
            // taken from it as a variable's is.
            uint8_t *base = reinterpret_cast<uint8_t *>(vl_net_whole(o)->value);
            // The slice is computed on the base address only to learn its offset and width; the
            // bits themselves are fetched later by refresh_select.
            value_ref sel{value.type, base};
            if (!td_vector_flag(value.type) || !obj_select_signal_slice(p, &sel)) {
                when_message(interp, std::string("when: not a bit or part of ") + object_full_name(node));
                return 0;
            }
            first = (int32_t)((static_cast<uint8_t *>(sel.address) - base) / 8);
            width = td_width(sel.type);
            mem_free(sel.type);
            selected = 1;
        }
        // This comes before o->packed is read for the term below, since a net kept bit by bit is
        // compared through that packed value.
        if (!whole)
            vl_cache_net(o);
        if (defining && defining->process) {
            if (whole && !selected)
                vl_sensitize_thread(defining->process, &vl_net_whole(o)->fanout, 0xFF);
            else if (!whole)
                for (int32_t i = first; i < first + width; i++)
                    if (vl_net_slots(o)[i].net)
                        vl_sensitize_thread(defining->process, &vl_net_slots(o)[i].net->fanout, 0xFF);
        }
        const uint32_t *words = whole ? vl_net_whole(o)->value : o->packed;
        if (selected) {
            select_term(term, words, first, width, TD_NET);
            if (whole && defining && defining->process)
                watch_select(term, &vl_net_whole(o)->fanout);
        } else {
            term->type = value.type;
            term->address = const_cast<uint32_t *>(words);
            term->size = (int32_t)(vl_whole_words(vl_net_width(o)) * 8);
        }
        skip_blanks(p);
        return 1;
    }
    if (node && (hier_node_kind(node) == accRegister || hier_node_kind(node) == accIntegerVar ||
                 hier_node_kind(node) == accTimeVar)) {
        // A Verilog variable: its storage, watched on its change chain.
        vl_var_object *o = reinterpret_cast<vl_var_object *>(node);
        obj_match_list_free();
        if (!o->storage || !o->type)
            return 0;
        // A bit or part: the select read as a net's, its first bit from
        // the storage's place it names.
        int32_t first = -1, width = 0;
        if (**p == '(') {
            uint8_t *base = reinterpret_cast<uint8_t *>(o->storage);
            value_ref sel{const_cast<type_desc *>(o->type), base};
            if (!td_vector_flag(o->type) || !obj_select_signal_slice(p, &sel)) {
                when_message(interp, std::string("when: not a bit or part of ") + object_full_name(node));
                return 0;
            }
            first = (int32_t)((static_cast<uint8_t *>(sel.address) - base) / 8);
            width = td_width(sel.type);
            mem_free(sel.type);
        }
        if (first >= 0) {
            select_term(term, reinterpret_cast<const uint32_t *>(o->storage), first, width, TD_REG);
            if (defining && defining->process)
                watch_select(term, &vl_var_aux(o)->chain);
        } else {
            if (defining && defining->process)
                vl_sensitize_thread(defining->process, &vl_var_aux(o)->chain, 0xFF);
            term->type = const_cast<type_desc *>(o->type);
            term->address = o->storage;
            term->size = (int32_t)(vl_whole_words((uint32_t)(td_width(o->type) > 0 ? td_width(o->type) : 1)) * 8);
        }
        skip_blanks(p);
        return 1;
    }
    if (node) {
        // Verilog value objects wait for the Verilog run time's watching.
        obj_match_list_free();
        when_message(interp, std::string("when: not a signal, net or variable: ") + object_full_name(node));
        return 0;
    }
    obj_match_list_free();
    // A variable of a process named in the path, or of the current one.
    *p = start;
    const char *q = start;
    process_rec *process = nullptr;
    parse_region_path(&q, &process, 0, 0);
    if (q != start && !process) {
        when_message(interp, std::string("No objects found matching ") + start + ".");
        return 0;
    }
    if (process)
        *p = q;
    // The value lookup works in the current process, so a process named in the path is made
    // current for the one call. The previous one is put back before the result is tested, and a
    // failed lookup therefore leaves the user's context unchanged.
    process_rec *previous = static_cast<process_rec *>(process_change_hooks.argument);
    if (process)
        cb_list_call_arg(&process_change_hooks, process);
    value_ref v{};
    const char *name = nullptr;
    int found = obj_parse_value_path(p, &v, &name);
    if (process && process_change_hooks.argument != previous)
        cb_list_call_arg(&process_change_hooks, previous);
    if (!found) {
        when_message(interp, std::string("No objects found matching ") + start + ".");
        return 0;
    }
    // This branch attaches no watch: the variable is read when something else in the condition
    // wakes the clause.
    term->type = v.type;
    term->address = v.address;
    term->size = v.type ? v.type->size : 0;
    skip_blanks(p);
    return 1;
}

// Reads a parenthesised condition or one comparison. Returns null on failure, with what was built
// inside the parentheses freed.
static when_expr *parse_term(Tcl_Interp *interp, const char **p)
{
    skip_blanks(p);
    if (**p == '(') {
        (*p)++;
        when_expr *inner = parse_condition(interp, p);
        if (!inner)
            return nullptr;
        skip_blanks(p);
        if (**p != ')') {
            when_message(interp, std::string("Syntax error near \"") + shown(next_token(p)) +
                                     "\". Expected AND, &&, OR, or ||.");
            when_expr_free(inner);
            return nullptr;
        }
        (*p)++;
        skip_blanks(p);
        return inner;
    }
    when_expr *term = static_cast<when_expr *>(mem_zalloc(sizeof(when_expr)));
    int is_now = 0;
    if (!parse_operand(interp, p, term, &is_now)) {
        mem_free(term);
        return nullptr;
    }
    skip_blanks(p);
    // An operand with nothing after it, or only a closing parenthesis, is an event term, so a
    // condition of just clk fires on each change of clk.
    int op = WHEN_EVENT;
    if (**p && **p != ')') {
        const char *before = *p;
        std::string w = next_token(p);
        op = operator_of(w);
        if (op == WHEN_AND || op == WHEN_OR) {
            // An operand followed by a joining word is not an event term.
            op = 0;
        }
        if (!op) {
            (void)before;
            when_message(interp, std::string("Syntax error near \"") + shown(w) +
                                     "\". Expected: =, ==, ===, /=, !=, !==, <, <=, >, >=, or 'EVENT");
            mem_free(term);
            return nullptr;
        }
    }
    term->op = op;
    if (op == WHEN_EVENT) {
        // The value at definition is the first one to compare with, so the event does not hold
        // until the value moves away from it.
        term->compare = mem_zalloc((size_t)(term->size > 0 ? term->size : 1));
        if (term->address)
            memcpy(term->compare, term->address, (size_t)term->size);
        if (defining) {
            // Event terms are also chained on the clause, so that when_fire can renew their copies
            // without walking the tree.
            term->next_saved = defining->saved;
            defining->saved = term;
        }
        return term;
    }
    if (op == WHEN_NE && is_now) {
        when_message(interp, "!= not supported with $now expressions");
        mem_free(term);
        return nullptr;
    }
    skip_blanks(p);
    int absolute = 0;
    // An @ marks the time as absolute; without it the time counts from now.
    if (op != WHEN_NE && term->type && term->type->kind == TD_TIME && **p == '@') {
        absolute = 1;
        (*p)++;
    }
    void *value = nullptr;
    if (term->type && term->type->kind == TD_TIME) {
        // A time: a number and its unit, read as two words.
        value = kernel_parse_value(p, term->type);
    } else {
        value = kernel_parse_value(p, term->type);
    }
    if (!value) {
        // A text already in the interpreter's result is a more exact message and is kept; this
        // general one fills in only when there is none.
        if (std::string(Tcl_GetStringResult(interp)).empty())
            when_message(interp, "Invalid value in when condition");
        mem_free(term);
        return nullptr;
    }
    skip_blanks(p);
    term->compare = value;
    // Example: with now at 50, a time of 100 becomes 150, while @100 stays 100.
    if (term->type && term->type->kind == TD_TIME && op != WHEN_NE && !absolute) {
        int64_t t;
        memcpy(&t, value, 8);
        t += now64();
        memcpy(value, &t, 8);
    }
    if (is_now) {
        int64_t t;
        memcpy(&t, value, 8);
        // No signal change announces the passing of time, so a $now term books its own wake-up.
        // With now at 50 and @100 the distance is 50, passed on as low and high halves; a distance
        // below zero could never be reached and is refused.
        int64_t distance = t - now64();
        if (distance < 0) {
            when_message(interp, "Error:  time must be positive or after NOW.");
            when_expr_free(term);
            return nullptr;
        }
        if (defining && defining->process)
            schedule_wakeup(defining->process, (uint32_t)(uint64_t)distance, (int32_t)((uint64_t)distance >> 32));
    }
    return term;
}

// Joins terms strictly from left to right, with AND and OR of equal rank: a or b and c is read as
// (a or b) and c. With a true and b and c false it does not hold; parentheses are needed for the
// other reading.
static when_expr *parse_condition(Tcl_Interp *interp, const char **p)
{
    when_expr *tree = parse_term(interp, p);
    while (tree) {
        skip_blanks(p);
        // A closing parenthesis is left for the caller: parse_term consumes it for a nested
        // condition, and when_parse reports it as one too many.
        if (!**p || **p == ')')
            return tree;
        std::string w = next_token(p);
        int op = operator_of(w);
        if (op != WHEN_AND && op != WHEN_OR) {
            when_message(interp, std::string("Syntax error near \"") + shown(w) + "\". Expected AND, &&, OR, or ||.");
            when_expr_free(tree);
            return nullptr;
        }
        when_expr *right = parse_term(interp, p);
        if (!right) {
            when_expr_free(tree);
            return nullptr;
        }
        when_expr *node = static_cast<when_expr *>(mem_zalloc(sizeof(when_expr)));
        node->op = op;
        node->left = tree;
        node->right = right;
        tree = node;
    }
    return nullptr;
}

when_expr *when_parse(Tcl_Interp *interp, const char **text)
{
    when_expr *tree = parse_condition(interp, text);
    if (tree) {
        skip_blanks(text);
        if (**text == ')') {
            when_message(interp, "Syntax error near \")\". Expected AND, &&, OR, or ||.");
            when_expr_free(tree);
            return nullptr;
        }
    }
    return tree;
}

// ------------------------------------------------------------ clauses

static void when_free(when_rec *w)
{
    if (w->process) {
        clear_process_triggers(w->process);
        cancel_wakeup(w->process);
        w->process->argument = nullptr;
        w->process = nullptr;
    }
    // The body still being evaluated belongs to this record. Its cleared process tells when_fire
    // to call back here once running is reset.
    if (w == running)
        return;   // the firing frees it after its body
    when_expr_free(w->tree);
    mem_free(w->label);
    mem_free(w->condition);
    mem_free(w->body);
    mem_free(w);
}

int when_remove_label(const char *pattern)
{
    int removed = 0;
    // The walk holds the address of the link itself, so the head needs no special case. After a
    // removal p stays put, as the link already leads to the next clause.
    for (when_rec **p = &when_list; *p;) {
        if (glob_match(pattern, (*p)->label, 1)) {
            when_rec *gone = *p;
            *p = gone->next;
            when_free(gone);
            removed++;
        } else {
            p = &(*p)->next;
        }
    }
    return removed;
}

void when_free_all(void *, void *)
{
    when_restarting = 1;
    while (when_list) {
        when_rec *w = when_list;
        when_list = w->next;
        // The restart frees every process: forget the clause's.
        w->process = nullptr;
        when_free(w);
    }
    when_restarting = 0;
    if (now_time_type) {
        mem_free(now_time_type);
        now_time_type = nullptr;
    }
    // The next when_define then registers the restart hook again.
    when_hooked = 0;
}

static void when_fire(void *argument)
{
    when_rec *w = static_cast<when_rec *>(argument);
    if (!w || !w->process)
        return;
    // The condition is judged before the copies are renewed; the other way round an event term
    // would compare a value with itself and never hold.
    int held = when_eval(w->tree);
    // The copies are renewed even when the condition fails, so a change is an event for one
    // wake-up only and does not linger until another term becomes true.
    for (when_expr *e = w->saved; e; e = e->next_saved)
        if (e->address)
            memcpy(e->compare, e->address, (size_t)e->size);
    if (held) {
        // Marks the clause while its body runs, because the body may itself delete or redefine it.
        running = w;
        if (w->body) {
            run_hooks.log_flush();
            Tcl_DString ds;
            Tcl_DStringInit(&ds);
            // The shell is told the current time and delta before the body, so that what the body
            // reads from the shell is up to date.
            Tcl_DStringAppendElement(&ds, "UpdateTimeData");
            simtime_list(&ds);
            char words[64];
            snprintf(words, sizeof words, "%d %u %u", (int)now.hi, (unsigned)now.lo, (unsigned)delta_count);
            Tcl_DStringAppendElement(&ds, words);
            when_shell_hooks.notify(Tcl_DStringValue(&ds));
            Tcl_DStringFree(&ds);
            const char *error = nullptr;
            if (when_shell_hooks.user_eval(w->body, &error) != 0) {
                // A failing body stops the run as a stop command would, through the test at the
                // end.
                stop_command_seen = 1;
                transcript_printf("when execution error: (%s) %s\n", w->label, error ? error : "");
            }
        } else {
            eval_and_echo(kernel_interp, "tvr_stop", 0, 0);
        }
        running = nullptr;
        // The record was unlinked during the body and its freeing put off; with running cleared,
        // this call completes it. Nothing may use w afterwards.
        if (!w->process) {
            // Removed while its body ran.
            when_free(w);
            return;
        }
    }
    // Tested even when the condition did not hold, and it covers a stop issued by the body as well
    // as a failed body.
    if (stop_command_seen)
        queue_stop_process(8);
}

// With no arguments it lists the clauses, or the one with exactly the given label; otherwise
// argv[0] is the condition and argv[1], if given, the body. Clauses whose label matches are
// removed first, so defining a label again replaces its clause.
int when_define(Tcl_Interp *interp, const char *label, int argc, const char **argv)
{
    if (argc == 0) {
        std::string out;
        for (when_rec *w = when_list; w; w = w->next) {
            if (label && strcmp(label, w->label) != 0)
                continue;
            if (!out.empty())
                out += "\n";
            out += std::string("when -label ") + w->label + " {" + first_line_excerpt(w->condition) + "}";
            if (w->body)
                out += std::string(" {") + first_line_excerpt(w->body) + "}";
        }
        // The text is a local string, so Tcl is told to take a copy.
        Tcl_SetResult(interp, const_cast<char *>(out.c_str()), TCL_VOLATILE);
        return TCL_OK;
    }
    long counter = label_counter;
    if (label)
        when_remove_label(label);
    if (!when_hooked) {
        cb_list_add(&restart_hooks, when_free_all, nullptr);
        when_hooked = 1;
    }
    when_rec *w = static_cast<when_rec *>(mem_zalloc(sizeof(when_rec)));
    char number[24];
    if (!label) {
        snprintf(number, sizeof number, "%ld", ++label_counter);
        label = number;
    }
    w->label = copy_text(label);
    w->condition = copy_text(argv[0]);
    if (argc > 1)
        w->body = copy_text(argv[1]);
    when_rec **tail = &when_list;
    while (*tail)
        tail = &(*tail)->next;
    *tail = w;
    // The process must exist before the parse, since operands attach it as they are read.
    w->process = new_process("<when>", when_fire, w, 0);
    defining = w;
    const char *p = w->condition;
    skip_blanks(&p);
    // parse_term looks for an empty result to decide whether a message is still owed, so leftovers
    // of an earlier command are cleared.
    Tcl_ResetResult(interp);
    w->tree = when_parse(interp, &p);
    defining = nullptr;
    if (!w->tree) {
        // The label is copied because the removal frees the record that holds it while the pattern
        // is still in use.
        std::string copy = w->label;
        when_remove_label(copy.c_str());
        // A failed definition gives its number back: if it took 5, the next unlabelled clause is 5
        // again.
        label_counter = counter;
        return TCL_ERROR;
    }
    return TCL_OK;
}

int when_delete(Tcl_Interp *interp, int argc, const char **argv)
{
    // Stops at the first pattern that matches nothing; clauses removed by the patterns before it
    // stay removed.
    for (int i = 0; i < argc; i++)
        if (!when_remove_label(argv[i])) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "ERROR: No WHEN matches '", argv[i], "'", (char *)nullptr);
            return TCL_ERROR;
        }
    return TCL_OK;
}

// Writes one tvr_when command for each clause, in list order. Labels given by number are written
// out too, so a clause defined again from the script keeps its name.
void when_list_commands(Tcl_DString *script)
{
    for (when_rec *w = when_list; w; w = w->next) {
        Tcl_DStringAppendElement(script, "tvr_when");
        Tcl_DStringAppendElement(script, "-label");
        Tcl_DStringAppendElement(script, w->label);
        // Added as list elements, so Tcl quotes blanks and braces and each text comes back as one
        // argument.
        Tcl_DStringAppendElement(script, w->condition);
        if (w->body)
            Tcl_DStringAppendElement(script, w->body);
        Tcl_DStringAppend(script, " \n", -1);
    }
}
