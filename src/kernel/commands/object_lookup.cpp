/*
 * Turns the path and pattern text of shell commands into a list of matching design objects, and
 * then into the type and address of the part selected from each. obj_find_matches or
 * obj_find_process_items fills the global match_list and moves the caller's cursor to the text
 * behind the pattern. obj_next_match steps through the list and frees the node it leaves, and the
 * obj_match functions resolve the current match, applying index, slice and field selections. The
 * list, the search text and the name buffers are global or static, so one lookup runs at a time
 * and a new one replaces the results of the last. Messages go to the interpreter's result through
 * lookup_error or to the transcript.
 */
#include "kernel/commands/object_lookup.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/command_scanner.h"
#include "shared/text/glob_match.h"
#include "shared/text/radix.h"
#include "shared/text/tcl_helpers.h"

// Once the walk has begun, head and cursor are the same node, as those before it are freed.
match_list_t match_list = {nullptr, 0, nullptr, nullptr};
int lookup_quiet = 0;
// Set while a selection already checked on a value is applied to the
// signal structure beside it: its messages and counts are the value's.
static int selection_twin = 0;

// A pattern or word longer than this is cut in messages.
constexpr size_t MESSAGE_WORD_LIMIT = 1950;

// ------------------------------------------------------------ messages

void lookup_error(const char *fmt, ...)
{
    if (selection_twin)
        return;
    va_list ap;
    va_start(ap, fmt);
    // The first pass only measures. It uses up the argument list, which is why va_start is called
    // again for the pass that writes.
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n < 0 || !kernel_interp)
        return;
    // The extra byte is for the terminator vsnprintf writes; the resize below takes it off again.
    std::string text((size_t)n + 1, '\0');
    va_start(ap, fmt);
    vsnprintf(&text[0], text.size(), fmt, ap);
    va_end(ap);
    text.resize((size_t)n);
    // A message that begins a line of its own needs no extra line feed.
    const char *body = text.c_str();
    if (*body == '\n')
        body++;
    // The argument list ends with a null pointer, and the cast gives it pointer type, which a
    // variadic call does not do by itself.
    result_append_line(kernel_interp, body, (char *)nullptr);
}

// A word as messages show it: at most 1950 characters, then a mark.
static std::string message_word(const char *word)
{
    std::string w = word;
    if (w.size() > MESSAGE_WORD_LIMIT) {
        w.resize(MESSAGE_WORD_LIMIT);
        w += "...(truncated)...";
    }
    return w;
}

// ------------------------------------------------------------ names

const char *object_full_name(const hier_rec *node)
{
    return node ? hier_full_path(node, nullptr, 0) : "";
}

hier_rec *process_region(const process_rec *process)
{
    if (!process)
        return nullptr;
    return process_query_hooks.process_scope(const_cast<process_rec *>(process));
}

const char *process_full_name(const process_rec *process)
{
    // The returned text lives here and is overwritten by the next call, so a caller that needs two
    // names must copy the first.
    static std::string name;
    name.clear();
    if (!process)
        return "";
    const char *own = process->name ? process->name : "<anonymous>";
    if (hier_rec *scope = process_region(process)) {
        name = hier_full_path(scope, nullptr, 0);
        // Inside a unit compiled without debugging information only the
        // visible scope is named.
        if (hier_du_nodebug(scope))
            return name.c_str();
        // The root's path is the separator itself, so a process p directly in it becomes "/p" and
        // not "//p", while one in /top/u1 becomes "/top/u1/p".
        if (name != path_separator_text)
            name += path_separator_text;
    }
    name += own;
    return name.c_str();
}

process_rec *region_process_named(hier_rec *scope, const char *name)
{
    if (!scope || !name)
        return nullptr;
    // At most 512 processes of a scope are looked at, and the second loop test keeps the index
    // inside the list if the hook reports a larger count. Names are compared without regard to
    // case.
    process_rec *list[512];
    int n = process_query_hooks.region_processes(scope, list, 512);
    for (int i = 0; i < n && i < 512; i++)
        if (list[i]->name && strcasecmp(list[i]->name, name) == 0)
            return list[i];
    return nullptr;
}

int port_mode_selected(const hier_rec *node, int bits)
{
    // No bits means no filter. A node whose mode is none of the four passes any filter.
    if (!bits)
        return 1;
    switch (hier_port_mode(node)) {
    case 0: return (bits & MODE_INTERNAL) != 0;
    case 1: return (bits & MODE_IN) != 0;
    case 2: return (bits & MODE_OUT) != 0;
    case 3: return (bits & MODE_INOUT) != 0;
    default: return 1;
    }
}

// ------------------------------------------------------------ the list

void obj_match_list_free(void)
{
    // Nodes before the cursor were freed as the walk passed them.
    match_node *n = match_list.cursor ? match_list.cursor : match_list.head;
    while (n) {
        match_node *next = n->next;
        mem_free(n->item_name);
        mem_free(n);
        n = next;
    }
    // match_process is not touched here; both finders clear it themselves right after this call.
    match_list.head = match_list.cursor = nullptr;
    match_list.count = 0;
}

// Putting a node in front needs no walk to the tail but leaves the list newest first, so the
// finders call reverse_matches at the end. The item name is copied and freed with the node;
// object, type and value are only pointed at.
static void push_match(hier_rec *object, int position, const char *item_name, type_desc *type, void *value)
{
    match_node *n = static_cast<match_node *>(mem_zalloc(sizeof(match_node)));
    n->object = object;
    n->child_position = position;
    n->item_type = type;
    n->item_value = value;
    n->item_name = item_name ? mem_strdup(item_name) : nullptr;
    n->next = match_list.head;
    match_list.head = n;
    match_list.count++;
}

static void reverse_matches(void)
{
    match_node *prev = nullptr, *n = match_list.head;
    while (n) {
        match_node *next = n->next;
        n->next = prev;
        prev = n;
        n = next;
    }
    match_list.head = prev;
}

hier_rec *obj_next_match(void)
{
    match_node *next;
    if (match_list.cursor) {
        // The node being left is freed here, so an item name taken from it ends with this call;
        // the object it pointed at is unaffected.
        match_node *done = match_list.cursor;
        next = done->next;
        mem_free(done->item_name);
        mem_free(done);
    } else {
        next = match_list.head;
    }
    match_list.cursor = next;
    match_list.head = next;
    // After the last match head and cursor are both null, so further calls keep returning null.
    // Until then count stays at the number found and is not what remains.
    if (!next) {
        match_list.count = 0;
        return nullptr;
    }
    // The object is null for a process item that has no hierarchy node, so for those a null result
    // does not mean the end of the list; match_list.cursor does.
    return next->object;
}

const char *obj_match_item_name(void)
{
    // The text belongs to the current node and is valid until obj_next_match moves on.
    return match_list.cursor ? match_list.cursor->item_name : nullptr;
}

value_ref obj_match_item_value(void)
{
    if (!match_list.cursor)
        return value_ref{nullptr, nullptr};
    return value_ref{match_list.cursor->item_type, match_list.cursor->item_value};
}

process_rec *obj_match_process(void)
{
    return match_list.match_process;
}

// ------------------------------------------------------------ path texts

// The search text of the last lookup, with enclosing quotes or braces
// stripped; the cursors of the matchers point into it.
static std::string search_text;
// The pattern word of the last lookup (a copy: the scanner's words live in
// a ring that later scanning overwrites).
static std::string search_pattern;

static const char *strip_enclosing(const char *text)
{
    search_text = text ? text : "";
    // Outer blanks are passed over only to find an enclosing pair. " {/top/a b} " becomes "/top/a
    // b", while text without such a pair is returned with its blanks.
    size_t b = 0;
    while (b < search_text.size() && (search_text[b] == ' ' || search_text[b] == '\t'))
        b++;
    size_t e = search_text.size();
    while (e > b && (search_text[e - 1] == ' ' || search_text[e - 1] == '\t'))
        e--;
    if (e - b >= 2 && (search_text[b] == '"' || search_text[b] == '{') &&
        (search_text[e - 1] == '"' || search_text[e - 1] == '}'))
        search_text = search_text.substr(b + 1, e - b - 2);
    return search_text.c_str();
}

static hier_rec *first_top_region(void)
{
    // A module, architecture or foreign region is preferred to whatever else lies under the root;
    // if there is none, the first child of any kind serves, or null when the root is empty.
    for (hier_rec *c = hier_first_child(root_region); c; c = c->next_sibling) {
        int kind = hier_node_kind(c);
        if (kind == accModule || kind == accArchitecture || kind == accForeign)
            return c;
    }
    return hier_first_child(root_region);
}

static hier_rec *current_context(void)
{
    return current_environment ? current_environment : first_top_region();
}

static int is_separator(const char *word)
{
    return word && word[0] == path_separator_text[0] && word[1] == 0;
}

hier_rec *parse_region_path(const char **cursor, process_rec **process_out, int region_only, int keep_root)
{
    if (process_out)
        *process_out = nullptr;
    if (!root_region || !cursor || !*cursor)
        return nullptr;
    const char *p = *cursor;
    // The first word is only peeked at, to choose where the walk starts: a leading separator means
    // the root, anything else the current environment. Blank text leaves scope null, which skips
    // the loop and ends in the current context.
    const char *peek = p;
    const char *first = cmd_scan_token(&peek, 0);
    hier_rec *scope = nullptr;
    if (first)
        scope = is_separator(first) ? root_region : current_context();
    const char *left = nullptr;   // the word the walk stopped at
    int first_word = 1;
    while (scope) {
        // Kept so that a word that turns out not to be a region can be given back to the caller
        // whole. With "/top/u1/sig" the walk takes top and u1, then stops with the cursor at
        // "sig".
        const char *before = p;
        const char *word = cmd_scan_token(&p, 0);
        if (!word)
            break;
        if (is_separator(word))
            continue;
        // Copied because the calls below scan again, and the scanner reuses its word buffers.
        std::string name = word;
        // When the caller asks for processes they are tried before regions, so a process hides a
        // subregion of the same name.
        if (process_out && region_process_named(scope, name.c_str())) {
            left = before;
            break;
        }
        hier_rec *node = hier_find(name.c_str(), scope, first_word);
        // A name not found under the root is tried in the first top region, so "/u1" can stand for
        // "/top/u1".
        if (!node && scope == root_region)
            node = hier_find(name.c_str(), first_top_region(), 0);
        first_word = 0;
        if (!node || !hier_is_scope(node)) {
            left = before;
            break;
        }
        scope = node;
        // A region is followed by a separator or ends the path.
        const char *after = p;
        const char *next = cmd_scan_token(&after, 0);
        if (!next)
            break;
        // Text such as "(3)" directly behind a region ends the path there; the cursor is left on
        // it.
        if (!is_separator(next)) {
            left = p;
            break;
        }
        p = after;
    }
    if (!scope)
        scope = current_context();
    // A search for objects has no use for the root itself and moves to the first top region;
    // keep_root is for callers that want to cover everything below it. This comes before the
    // process lookup, which thus runs in the replaced scope.
    if (!keep_root && scope == root_region)
        scope = first_top_region();
    if (left && process_out) {
        const char *q = left;
        const char *word = cmd_scan_token(&q, 0);
        if (process_rec *process = word ? region_process_named(scope, std::string(word).c_str()) : nullptr) {
            *process_out = process;
            // One separator behind the process name is consumed as well, so the cursor ends up at
            // the item name. If nothing follows, the path was a process alone and is complete even
            // under region_only.
            const char *after = q;
            const char *next = cmd_scan_token(&after, 0);
            if (next && is_separator(next))
                q = after;
            left = *q ? q : nullptr;
            if (!left) {
                *cursor = q;
                return scope;
            }
        }
    }
    if (left) {
        *cursor = left;
        // Under region_only any text left over means the path did not name a region, although the
        // cursor still shows where it stopped.
        return region_only ? nullptr : scope;
    }
    while (*p)
        p++;
    *cursor = p;
    return scope;
}

// A bracket group of digits and ':' that ends the pattern is an index
// suffix, not a glob: its place in the pattern, else npos.
static size_t bracket_suffix(const std::string &pattern)
{
    if (pattern.empty() || pattern.back() != ']')
        return std::string::npos;
    size_t open = pattern.rfind('[');
    // At least one character is needed between the brackets: "a[3]" passes, "a[]" does not.
    if (open == std::string::npos || open + 2 > pattern.size() - 1)
        return std::string::npos;
    for (size_t i = open + 1; i + 1 < pattern.size(); i++)
        if (!((pattern[i] >= '0' && pattern[i] <= '9') || pattern[i] == ':'))
            return std::string::npos;
    // A wildcard in front makes the whole pattern a glob, brackets included: "data[3]" yields 4,
    // the place of the bracket, but "d*[3]" yields npos.
    for (size_t i = 0; i < open; i++)
        if (pattern[i] == '*' || pattern[i] == '?')
            return std::string::npos;
    return open;
}

static int is_glob(const std::string &pattern)
{
    return pattern.find_first_of("*?[") != std::string::npos;
}

static int is_matchable(const hier_rec *node)
{
    int kind = hier_node_kind(node);
    return kind == accSignal || kind == 280 || hier_has_value(node);
}

static void collect_in_region(hier_rec *region, const std::string &pattern, int glob, int mode_bits)
{
    if (glob) {
        int position = 0;
        // The position counts all children, also the ones passed over, as the step runs after
        // continue too. It is the object's place in the region, not among the matches.
        for (hier_rec *c = hier_next_child(region, nullptr); c; c = hier_next_child(region, c), position++) {
            // Memories are left out of wildcard matches only; the plain name of one still finds it
            // below.
            if (!is_matchable(c) || hier_node_kind(c) == accMemory || !c->desc || !c->desc->name)
                continue;
            const char *name = c->desc->name;
            // Signals are matched without regard to case unless the name is an extended
            // identifier; names of other kinds must match exactly.
            int exact = hier_node_kind(c) != accSignal || name[0] == '\\';
            if (glob_match(pattern.c_str(), name, exact) && port_mode_selected(c, mode_bits))
                push_match(c, position, nullptr, nullptr, nullptr);
        }
        return;
    }
    hier_rec *node = hier_find(pattern.c_str(), region, 0);
    // The parent test rejects a node that hier_find found outside this region, which in a
    // recursive search would otherwise be reported again for several regions.
    if (node && hier_parent(node) == region && is_matchable(node) && port_mode_selected(node, mode_bits)) {
        int position = 0;
        for (hier_rec *c = hier_next_child(region, nullptr); c && c != node; c = hier_next_child(region, c))
            position++;
        push_match(node, position, nullptr, nullptr, nullptr);
    }
}

static void collect_recursive(hier_rec *region, const std::string &pattern, int glob, int mode_bits)
{
    // A region's own matches come before those of its subregions, and reverse_matches later
    // restores this order.
    collect_in_region(region, pattern, glob, mode_bits);
    for (hier_rec *sub = hier_next_subregion(region, nullptr); sub; sub = hier_next_subregion(region, sub))
        collect_recursive(sub, pattern, glob, mode_bits);
}

static void report_no_match(void)
{
    if (!lookup_quiet)
        lookup_error("No objects found matching %s.", message_word(search_pattern.c_str()).c_str());
}

int obj_find_matches(const char **cursor, int recursive, int mode_bits)
{
    obj_match_list_free();
    // Cleared so that obj_match_process does not report the process of an earlier lookup.
    match_list.match_process = nullptr;
    if (!root_region) {
        lookup_error("No Design!");
        return 0;
    }
    const char *p = strip_enclosing(*cursor);
    *cursor = p;
    // recursive doubles as keep_root, so a recursive search from "/" covers all top regions while
    // a flat one looks in the first.
    hier_rec *region = parse_region_path(&p, nullptr, 0, recursive);
    if (!region) {
        lookup_error("Invalid region name");
        return 0;
    }
    while (*p == ' ' || *p == '\t')
        p++;
    const char *start = p;
    const char *word = cmd_scan_token(&p, 0);
    // The text named a region and nothing more; this returns 0 without a message.
    if (!word) {
        *cursor = p;
        return 0;
    }
    search_pattern = word;
    // cmd_scan_token skipped the blanks behind the word; the selection
    // text begins right behind it.
    const char *behind = start + strlen(word);
    // An escaped, quoted or braced word can be longer in the text than the word the scanner
    // returns, so its length cannot be used and the scanner's own end is taken.
    if (*start == '\\' || *start == '"' || *start == '{')
        behind = p;
    size_t suffix = bracket_suffix(search_pattern);
    if (suffix != std::string::npos) {
        // For "data[3]" the suffix starts at 4, so the pattern becomes "data" and the cursor is
        // left at "[3]".
        behind = start + suffix;
        search_pattern.resize(suffix);
    }
    while (*behind == ' ' || *behind == '\t')
        behind++;
    *cursor = behind;
    int glob = is_glob(search_pattern);
    if (recursive)
        collect_recursive(region, search_pattern, glob, mode_bits);
    else
        collect_in_region(region, search_pattern, glob, mode_bits);
    reverse_matches();
    // A null cursor makes the next obj_next_match start at the head.
    match_list.cursor = nullptr;
    if (!match_list.count)
        report_no_match();
    return match_list.count;
}

// ------------------------------------------------------------ process items

struct item_search {
    const std::string *pattern;
};

// Called for the objects of a process; it returns 0 in all cases, whether or not it took the
// object. The match has no hierarchy node yet, hence the null object and the position of -1.
static int collect_item(void *data, const char *name, type_desc *type, void *value, int kind)
{
    const item_search *s = static_cast<const item_search *>(data);
    if (!name || (kind != 30 && kind != 1110 && kind != 1120))
        return 0;
    if (!glob_match(s->pattern->c_str(), name, 0))
        return 0;
    // An array arrives as its {type, data} pair.
    if (type && type->kind == TD_ARRAY && value) {
        const value_desc *pair = static_cast<const value_desc *>(value);
        if (pair->type && pair->type->kind == TD_ARRAY) {
            type = pair->type;
            value = pair->value;
        }
    }
    push_match(nullptr, -1, name, type, value);
    return 0;
}

int obj_find_process_items(const char **cursor, int, int)
{
    obj_match_list_free();
    match_list.match_process = nullptr;
    if (!root_region) {
        lookup_error("No Design!");
        return 0;
    }
    const char *p = strip_enclosing(*cursor);
    *cursor = p;
    process_rec *process = nullptr;
    // Passing process_out makes the walk stop at a process name. If the path names none, the list
    // stays empty and the lookup ends with the no-match message.
    hier_rec *region = parse_region_path(&p, &process, 0, 0);
    if (!region) {
        lookup_error("Invalid region name");
        return 0;
    }
    const char *word = cmd_scan_token(&p, 0);
    *cursor = p;
    if (!word)
        return 0;
    search_pattern = word;
    if (process) {
        match_list.match_process = process;
        item_search s = {&search_pattern};
        enum_callbacks callbacks = {nullptr, collect_item, &s};
        process_enumerate_objects(process, &callbacks);
        // Register items are tied to the hierarchy node of the same name, when there is one with a
        // value, so that obj_next_match can return it. Other items keep a null object and are read
        // through obj_match_item_name and obj_match_item_value.
        for (match_node *n = match_list.head; n; n = n->next)
            if (n->item_type && n->item_type->kind == TD_REG && n->item_name) {
                hier_rec *object = hier_find(n->item_name, region, 0);
                if (object && hier_has_value(object))
                    n->object = object;
            }
    }
    reverse_matches();
    match_list.cursor = nullptr;
    if (!match_list.count)
        report_no_match();
    return match_list.count;
}

// ------------------------------------------------------------ selections

static int index_valid(const type_desc *type, int32_t index)
{
    // For 7 downto 0 the indexes 0 to 7 pass and 8 does not. In a null range such as 0 downto 1 no
    // index passes, and the message says why. lookup_quiet suppresses the message but not the
    // error count.
    int32_t l = td_left(type), r = td_right(type);
    if (type->direction == -1 ? (index <= l && index >= r) : (index >= l && index <= r))
        return 1;
    if (!lookup_quiet) {
        int null_range = type->direction == -1 ? l < r : l > r;
        lookup_error("\nError: Index %ld is out of range %ld %s %ld%s.", (long)index, (long)l,
                     type->direction == -1 ? "downto" : "to", (long)r,
                     null_range ? " (this range is a NULL range)" : "");
    }
    command_error_count++;
    return 0;
}

static int32_t element_size(const type_desc *array)
{
    const type_desc *e = td_element(array);
    return e ? e->size : 1;
}

int obj_select_index(value_ref *v, int32_t index)
{
    if (!v->type || v->type->kind != TD_ARRAY) {
        lookup_error("\nError: Indexed object is not an array.");
        command_error_count++;
        return 0;
    }
    if (!index_valid(v->type, index))
        return 0;
    // Elements are stored from the left bound on: index 5 of 7 downto 0 is place 2, so the address
    // moves by two elements. A null address stays null and only the type is followed.
    int32_t place = v->type->direction == -1 ? td_left(v->type) - index : index - td_left(v->type);
    if (v->address)
        v->address = static_cast<uint8_t *>(v->address) + place * element_size(v->type);
    v->type = const_cast<type_desc *>(td_element(v->type));
    return 1;
}

int obj_apply_slice(value_ref *v, int32_t left, int32_t right, int direction)
{
    if (!v->type || v->type->kind != TD_ARRAY) {
        lookup_error("\nError: Sliced object is not an array.");
        command_error_count++;
        return 0;
    }
    if (!v->address)
        return 1;
    const type_desc *t = v->type;
    // A slice written against the array's direction has its bounds swapped: "0 to 3" on 7 downto 0
    // is taken as 3 downto 0, with a warning.
    if (direction != t->direction) {
        if (!lookup_quiet)
            lookup_error("\nWarning: reversing slice direction");
        int32_t swap = left;
        left = right;
        right = swap;
        direction = t->direction;
    }
    if (!index_valid(t, left) || !index_valid(t, right))
        return 0;
    // This can still happen when the direction was right but the bounds were not, such as 2 downto
    // 5. It is reported and counted, yet the call goes on and returns 1 with an empty type and a
    // null address.
    int null_slice = direction == -1 ? left < right : left > right;
    if (null_slice) {
        lookup_error("\nError: NULL slice");
        command_error_count++;
    }
    // The slice needs bounds and a size of its own, so it gets a new descriptor; changing the
    // array's would alter the type for everything that uses it.
    type_desc *s = static_cast<type_desc *>(mem_zalloc(sizeof(type_desc)));
    *s = *t;
    s->direction = (int16_t)direction;
    // Clearing the 64-bit view first removes what the copied bounds left in the half that is not
    // written below.
    s->left.i64 = 0;
    s->right.i64 = 0;
    s->left.w.lo = left;
    s->right.w.lo = right;
    int32_t lo = direction == -1 ? right : left, hi = direction == -1 ? left : right;
    s->low.i64 = 0;
    s->high.i64 = 0;
    s->low.w.lo = lo;
    s->high.w.lo = hi;
    // For 5 downto 2 this is 5 - 2 + 1 = 4 elements. For the null slice 2 downto 5 it is 2 - 5 + 1
    // = -2, which becomes 0.
    int32_t length = hi - lo + 1;
    if (length < 0)
        length = 0;
    s->size = length * element_size(t);
    // The slice begins at its left bound, the element lowest in memory: 5 downto 2 of 7 downto 0
    // starts at place 2.
    int32_t place = t->direction == -1 ? td_left(t) - left : left - td_left(t);
    v->address = s->size ? static_cast<uint8_t *>(v->address) + place * element_size(t) : nullptr;
    v->type = s;
    return 1;
}

int obj_select_member(value_ref *v, const char *field)
{
    // The type must be that of a record, which obj_apply_selections_twin tests before it calls
    // this. Field names are compared without regard to case.
    const td_member *members = td_members(v->type);
    for (int32_t i = 0; members && i < td_member_count(v->type); i++)
        if (members[i].name && strcasecmp(members[i].name, field) == 0) {
            if (v->address)
                v->address = static_cast<uint8_t *>(v->address) + members[i].offset;
            v->type = members[i].type;
            return 1;
        }
    if (!lookup_quiet)
        lookup_error("\nError: no field named %s", message_word(field).c_str());
    command_error_count++;
    return 0;
}

// A number of an index list; "Error: expected number. Found %s.\n" on the
// transcript otherwise.
static int index_number(const char **p, int32_t *out)
{
    const char *word = cmd_scan_token(p, 0);
    if (!word) {
        transcript_printf("Error: expected %s\n", "number");
        return 0;
    }
    char *end = nullptr;
    long v = strtol(word, &end, 10);
    // The second test rejects words with anything behind the digits, such as "3x", and words with
    // no digits at all. The cursor has moved past the word even then, so callers scan with a copy.
    if (!*word || *end) {
        transcript_printf("Error: expected number. Found %s.\n", word);
        return 0;
    }
    *out = (int32_t)v;
    return 1;
}

// A selection step applied to the signal structure beside the value,
// which has the same shape; nothing it does is reported or counted.
template <typename Step> static void twin_step(value_ref *twin, Step step)
{
    if (!twin)
        return;
    // The selection functions count errors themselves, so the count is put back afterwards. A
    // failed step only clears the twin; the selection on the value stands.
    int count = command_error_count;
    selection_twin = 1;
    if (!step(twin))
        *twin = value_ref{nullptr, nullptr};
    selection_twin = 0;
    command_error_count = count;
}

// One index list "(" ... ")" at *p; 1 with the selections applied (to the
// twin too when there is one).
static int apply_index_list(const char **p, value_ref *v, value_ref *twin)
{
    // *p is written only when the whole list was accepted, but v may by then hold the selections
    // made before an error.
    const char *q = *p + 1;   // behind '('
    for (;;) {
        int32_t first = 0;
        if (!index_number(&q, &first)) {
            command_error_count++;
            return 0;
        }
        // The word behind the number is only peeked at, since it decides whether the number was an
        // index or the first bound of a slice.
        const char *peek = q;
        const char *word = cmd_scan_token(&peek, 0);
        if (word && (strcmp(word, ",") == 0 || strcmp(word, ")") == 0)) {
            // Each selection works on the type the previous one left, so "(3, 7 downto 4)" picks
            // element 3 and then slices that element. The twin follows only after the value has
            // accepted the step.
            if (!obj_select_index(v, first))
                return 0;
            twin_step(twin, [&](value_ref *t) { return obj_select_index(t, first); });
        } else if (word) {
            std::string dir = word;
            int direction = 0;
            if (strcasecmp(dir.c_str(), "to") == 0)
                direction = 1;
            else if (strcasecmp(dir.c_str(), "downto") == 0)
                direction = -1;
            else if (dir == ":")
                direction = 2;
            else {
                lookup_error("\nError: \"%s\" is not a valid slice direction", message_word(dir.c_str()).c_str());
                command_error_count++;
                return 0;
            }
            q = peek;
            int32_t second = 0;
            if (!index_number(&q, &second)) {
                command_error_count++;
                return 0;
            }
            // For ":" the order of the bounds gives the direction: 7:4 runs down, 4:7 runs up, and
            // equal bounds count as running up.
            if (direction == 2)
                direction = second < first ? -1 : 1;
            if (!obj_apply_slice(v, first, second, direction))
                return 0;
            twin_step(twin, [&](value_ref *t) { return obj_apply_slice(t, first, second, direction); });
            // The word behind the second bound is fetched here, so that index and slice share the
            // test for "," or ")" below.
            peek = q;
            word = cmd_scan_token(&peek, 0);
        } else {
            lookup_error("\nError: expected ')'");
            command_error_count++;
            return 0;
        }
        if (word && strcmp(word, ",") == 0) {
            q = peek;
            continue;
        }
        if (!word || strcmp(word, ")") != 0) {
            lookup_error("\nError: expected ')'");
            command_error_count++;
            return 0;
        }
        q = peek;
        break;
    }
    *p = q;
    return 1;
}

int obj_apply_selections(const char **cursor, value_ref *v)
{
    return obj_apply_selections_twin(cursor, v, nullptr);
}

int obj_apply_selections_twin(const char **cursor, value_ref *v, value_ref *twin)
{
    const char *p = *cursor;
    while (*p == '(' || *p == '.') {
        // An access value is followed before the selection is applied, so a field or element of
        // what it points at can be named directly. Without an address there is nothing to follow,
        // and only the type moves on to the designated one.
        if (v->type && v->type->kind == TD_ACCESS) {
            void *target = v->address ? *static_cast<void **>(v->address) : nullptr;
            if (v->address && !target) {
                lookup_error("\nAccess value is null.");
                command_error_count++;
                *cursor = p;
                return 0;
            }
            type_desc *designated = static_cast<type_desc *>(v->type->element);
            // An array behind an access value is reached through a type and data pair, and the
            // bounds come from the pair's type, not from the designated type.
            if (designated && designated->kind == TD_ARRAY && target) {
                const value_desc *pair = static_cast<const value_desc *>(target);
                v->type = pair->type;
                v->address = pair->value;
            } else {
                v->type = designated;
                v->address = target;
            }
        }
        const char *start = p;
        if (*p == '(') {
            // Parentheses behind something that is not an array are not an error here: the loop
            // ends with success and the cursor at "(", and the caller decides what the rest means.
            if (!v->type || v->type->kind != TD_ARRAY)
                break;
            if (!apply_index_list(&p, v, twin)) {
                *cursor = start;
                return 0;
            }
        } else {
            if (!v->type || v->type->kind != TD_RECORD)
                break;
            const char *q = p + 1;
            const char *word = cmd_scan_token(&q, 0);
            if (!word) {
                transcript_printf("Error: expected %s\n", "field name");
                *cursor = start;
                return 0;
            }
            std::string field = word;
            if (!obj_select_member(v, field.c_str())) {
                *cursor = start;
                return 0;
            }
            twin_step(twin, [&](value_ref *t) { return obj_select_member(t, field.c_str()); });
            // The scanner skipped the blanks behind the field name.
            p = p + 1;
            while (*p == ' ' || *p == '\t')
                p++;
            p += field.size();
        }
        while (*p == ' ' || *p == '\t')
            p++;
    }
    *cursor = p;
    return 1;
}

// A bit or part select of a vector net: the net's bit table holds one
// 8-byte entry per bit, the first for the net's right bound; the selection
// starts at the entry of its right bound and has a net type of its own.
int obj_select_signal_slice(const char **cursor, value_ref *v)
{
    const char *start = *cursor;
    const char *q = start + 1;   // behind '('
    int32_t first = 0, second = 0;
    if (!index_number(&q, &first)) {
        command_error_count++;
        return 0;
    }
    const type_desc *net = v->type;
    int32_t nl = td_left(net), nr = td_right(net);
    // The direction is taken from the bounds, with equal bounds counted as descending, and is put
    // into a local copy of the type below so that index_valid checks by the same rule.
    int net_dir = nl >= nr ? -1 : 1;
    const char *peek = q;
    const char *word = cmd_scan_token(&peek, 0);
    int direction = net_dir;
    // A single bit is a selection whose two bounds are equal, so "(5)" takes the same way as a
    // part select from here on.
    second = first;
    if (word && strcmp(word, ")") != 0) {
        std::string dir = word;
        if (strcasecmp(dir.c_str(), "to") == 0)
            direction = 1;
        else if (strcasecmp(dir.c_str(), "downto") == 0)
            direction = -1;
        else if (dir == ":")
            direction = 0;
        else {
            lookup_error("\nError: \"%s\" is not a valid slice direction", message_word(dir.c_str()).c_str());
            command_error_count++;
            return 0;
        }
        q = peek;
        if (!index_number(&q, &second)) {
            command_error_count++;
            return 0;
        }
        if (direction == 0)
            direction = second < first ? -1 : 1;
        if (direction != net_dir && first != second) {
            if (!lookup_quiet)
                lookup_error("\nWarning: reversing slice direction");
            int32_t swap = first;
            first = second;
            second = swap;
        }
        peek = q;
        word = cmd_scan_token(&peek, 0);
    }
    type_desc range = *net;
    range.direction = (int16_t)net_dir;
    if (!index_valid(&range, first) || !index_valid(&range, second))
        return 0;
    if (!word || strcmp(word, ")") != 0) {
        lookup_error("\nError: expected ')'");
        command_error_count++;
        return 0;
    }
    q = peek;
    // The distance from the right bound, whichever way the net runs. For a net 7:0, selecting 5:2
    // gives entry 2, and for 0:7, selecting 2:5 gives 7 - 5 = 2 as well; both move the address by
    // 16 bytes.
    int32_t entry = second > nr ? second - nr : nr - second;
    type_desc *t = static_cast<type_desc *>(mem_zalloc(sizeof(type_desc)));
    vl_init_type(t, TD_NET, first, second);
    if (v->address)
        v->address = static_cast<uint8_t *>(v->address) + 8 * entry;
    v->type = t;
    *cursor = q;
    return 1;
}

// ------------------------------------------------------------ matchers

static char match_name[MATCH_NAME_SIZE];

// The full path and the selection text (from start to end, trailing
// blanks dropped) in the shared buffer. A path that leaves no room for the
// selection is cut with "..."; a selection that alone fills the buffer is
// cut and ends with "...".
static const char *make_match_name(const char *path, const char *start, const char *end)
{
    while (end > start && (end[-1] == ' ' || end[-1] == '\t'))
        end--;
    const size_t room = sizeof match_name - 1;
    size_t selection = (size_t)(end - start);
    size_t path_len = strlen(path);
    std::string name;
    if (path_len + selection <= room) {
        name.assign(path, path_len);
        name.append(start, selection);
    } else if (selection + 3 <= room) {
        // With room for 100 characters, a selection of 10 and a path of 200, the name is 87
        // characters of the path, "..." and the selection, exactly 100.
        name.assign(path, room - selection - 3);
        name += "...";
        name.append(start, selection);
    } else {
        name.assign(path, path_len < room - 3 ? path_len : room - 3);
        // Here the selection is longer than room - 3, so it has enough characters to fill what the
        // path leaves.
        name.append(start, room - 3 - name.size());
        name += "...";
    }
    // None of the branches yields more than room characters, so the text and its terminator fit.
    // The next call overwrites them.
    memcpy(match_name, name.c_str(), name.size() + 1);
    return match_name;
}

// One selection text serves every match: the cursor goes back to it while
// nodes follow, and stays behind it after the last one.
static void finish_selection(const char **cursor, const char *start, const char *end)
{
    *cursor = match_list.cursor && match_list.cursor->next ? start : end;
}

static hier_rec *cursor_object(void)
{
    return match_list.cursor ? match_list.cursor->object : nullptr;
}

signal_rec *obj_node_signal(const hier_rec *node)
{
    // The node's signal pointer may lead to a port alias instead of a signal. The flag alone could
    // match by chance in a signal record, so the alias must also point back at this node before
    // its actual signal is used.
    void *s = hier_signal_of(node);
    const port_alias *a = static_cast<const port_alias *>(s);
    if (s && a->alias_flag == 1 && a->node == node && a->actual)
        return a->actual;
    return static_cast<signal_rec *>(s);
}

// The cell the structure of a signal without an element table points at.
static signal_rec *whole_signal_cell;

hier_rec *obj_match_process_value(const char **cursor, value_ref *structure_out, value_ref *value_out,
                                  signal_rec **signal_out, const char **name_out)
{
    hier_rec *node = cursor_object();
    // Only matches of kind accSignal are handled. Other kinds return null with the cursor unmoved,
    // so the caller can try another of the obj_match functions.
    if (!node || hier_node_kind(node) != accSignal)
        return nullptr;
    signal_rec *s = obj_node_signal(node);
    if (!s)
        return nullptr;
    const char *start = *cursor, *p = start;
    // An element of a composite kept whole needs element signals of its
    // own: the composite is split first.
    if (*p == '(' && (s->flags & FLAG_IS_ATOMIC) && !s->elements)
        granulate(s);
    // Type, value and element table are read only after the split above, which is what provides
    // the element table.
    value_ref value = {s->type, s->value};
    value_ref structure;
    if (s->elements) {
        structure = value_ref{s->image_type, static_cast<void *>(s->elements)};
    } else {
        // The structure of a signal without elements is one static cell that holds the signal. It
        // stays good until the next call for such a signal, and selections on the value do not
        // narrow it.
        whole_signal_cell = s;
        structure = value_ref{s->image_type ? s->image_type : s->type, static_cast<void *>(&whole_signal_cell)};
    }
    if (!obj_apply_selections_twin(&p, &value, s->elements ? &structure : nullptr)) {
        *cursor = p;
        return nullptr;
    }
    if (structure_out)
        *structure_out = structure;
    if (value_out)
        *value_out = value;
    if (signal_out)
        *signal_out = s;
    if (name_out)
        *name_out = make_match_name(object_full_name(node), start, p);
    finish_selection(cursor, start, p);
    return node;
}

hier_rec *obj_match_signal_value(const char **cursor, value_ref *value_out, const char **name_out)
{
    hier_rec *node = cursor_object();
    if (!node || hier_node_kind(node) != accNet)
        return nullptr;
    value_ref value = {QvTdOf(node), QvValOf(node)};
    const char *start = *cursor, *p = start;
    // Only a vector net takes a selection. For any other net the parenthesis stays in the text for
    // the caller to find.
    if (*p == '(' && value.type && value.type->kind == TD_NET && td_vector_flag(value.type)) {
        if (!obj_select_signal_slice(&p, &value)) {
            *cursor = p;
            return nullptr;
        }
    }
    if (value_out)
        *value_out = value;
    if (name_out)
        *name_out = make_match_name(object_full_name(node), start, p);
    finish_selection(cursor, start, p);
    return node;
}

static hier_rec *match_value_object(const char **cursor, value_ref *value_out, const char **name_out,
                                    int arrays_excluded, int arrays_only)
{
    hier_rec *node = cursor_object();
    if (!node)
        return nullptr;
    int kind = hier_node_kind(node);
    // Signals and nets have functions of their own above; what remains must be an event (280) or
    // have a value.
    if (kind == accSignal || kind == accNet || (kind != 280 && !hier_has_value(node)))
        return nullptr;
    value_ref value = {QvTdOf(node), QvValOf(node)};
    // Whether the match is an array is judged by its declared type, before selections, so an
    // element picked from an array still counts as one.
    int is_array = value.type && value.type->kind == TD_ARRAY;
    if ((arrays_excluded && is_array) || (arrays_only && !is_array))
        return nullptr;
    const char *start = *cursor, *p = start;
    if (!obj_apply_selections(&p, &value)) {
        *cursor = p;
        return nullptr;
    }
    if (value_out)
        *value_out = value;
    if (name_out)
        *name_out = make_match_name(object_full_name(node), start, p);
    finish_selection(cursor, start, p);
    return node;
}

hier_rec *obj_match_variable_value(const char **cursor, value_ref *value_out, const char **name_out,
                                   int arrays_excluded)
{
    return match_value_object(cursor, value_out, name_out, arrays_excluded, 0);
}

hier_rec *obj_match_array_variable(const char **cursor, value_ref *value_out, const char **name_out,
                                   int arrays_excluded)
{
    return match_value_object(cursor, value_out, name_out, arrays_excluded, 1);
}

// ------------------------------------------------------------ process variables

int obj_parse_value_path(const char **cursor, value_ref *value_out, const char **name_out)
{
    // The process now running is preferred; between runs the head of the active list stands in.
    // With neither, the call returns 0 without a message.
    process_rec *process = current_process_word();
    if (!process)
        process = active_process_head();
    if (!process)
        return 0;
    const char *p = *cursor;
    while (*p == ' ' || *p == '\t')
        p++;
    const char *start = p;
    const char *word = cmd_scan_token(&p, 0);
    if (!word) {
        transcript_printf("Error: expected %s\n", "name");
        return 0;
    }
    std::string name = word;
    hier_rec *scope = process_region(process);
    // VHDL names do not depend on case and are folded to lower case for the lookup. Extended
    // identifiers, which begin with a backslash, do depend on it and are left alone.
    if (scope && hier_is_vhdl_region(scope) && name[0] != '\\')
        for (char &c : name)
            if (c >= 'A' && c <= 'Z')
                c = (char)(c - 'A' + 'a');
    value_desc found = {nullptr, nullptr};
    // An unknown name returns 0 with no message from here and the cursor unmoved, so the caller
    // can try to read the word as something else.
    if (!process_lookup_variable(process, name.c_str(), &found))
        return 0;
    value_ref value = {found.type, found.value};
    const char *q = start + strlen(word);
    while (*q == ' ' || *q == '\t')
        q++;
    if (!obj_apply_selections(&q, &value))
        return 0;
    if (value_out)
        *value_out = value;
    if (name_out)
        *name_out = make_match_name("", start, q);
    *cursor = q;
    return 1;
}

// ------------------------------------------------------------ radix options

int parse_radix_option(const char *option, const char *value, int *used)
{
    if (used)
        *used = 0;
    if (!option || option[0] != '-' || !option[1])
        return -1;
    static const struct {
        const char *name;
        int code;
    } options[] = {{"-hexadecimal", 16}, {"-decimal", 10}, {"-unsigned", 110}, {"-octal", 8},
                   {"-binary", 2},       {"-ascii", 100},  {"-default_radix", -2}, {"-radix", -3}};
    size_t n = strlen(option);
    // Any prefix is accepted and the table order settles ties: "-d" and "-de" mean -decimal
    // because it stands before -default_radix, which needs at least "-def". Case does not matter.
    for (const auto &o : options) {
        if (n > strlen(o.name) || strncasecmp(option, o.name, n) != 0)
            continue;
        if (o.code == -2)
            return default_radix;
        if (o.code == -3) {
            if (!value)
                return -1;
            // Tells the caller that the next word was consumed, even if it turns out not to name a
            // radix. Without a value, -radix gives -1 like an option that is not known.
            if (used)
                *used = 1;
            return radix_from_name(value);
        }
        return o.code;
    }
    return -1;
}

// ------------------------------------------------------------ element names

const char *signal_index_suffix(const signal_rec *signal, char *buffer)
{
    // The buffer must hold 24 bytes, the limit given to snprintf below. It stays empty when the
    // signal is not an element of a split array.
    buffer[0] = 0;
    const signal_rec *parent = signal ? signal->parent : nullptr;
    if (!parent || !parent->type || parent->type->kind != TD_ARRAY || !parent->elements)
        return buffer;
    // One cell per scalar element in the parent's structure.
    int32_t count = (parent->image_type ? parent->image_type->size : parent->type->size) / 4;
    if (parent->elements[0] && parent->elements[0]->type && parent->elements[0]->type->kind == TD_ARRAY)
        count = 1;
    for (int32_t k = 0; k < count; k++)
        if (parent->elements[k] == signal) {
            int32_t dir = parent->type->direction == -1 ? -1 : 1;
            // Cells follow the array from its left bound: in a parent 7 downto 0, the cell at k =
            // 2 has index 7 - 2 and gives "(5)".
            snprintf(buffer, 24, "(%ld)", (long)(td_left(parent->type) + k * dir));
            break;
        }
    return buffer;
}
