// The common ground of the access routines: the error flag and messages,
// the string buffer that returned names live in, the configuration's
// defaults, the per-instance acc pool, Verilog names in escaped form,
// object names and paths, and name lookup in the hierarchy.
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/acc_mipd.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_delays.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_tchk.h"
#include "shared/base/pools.h"

// ---------------------------------------------------------------------------
// Messages.

static void vmessage(int error, const char *routine, const char *format, va_list ap)
{
    // The prefix goes in first, and the formatted message is written right behind it into what
    // room is left. If the prefix alone fills the 2048 bytes, snprintf returns the length it
    // wanted, not the length written, so n is taken again with strlen to keep text + n inside the
    // array. An overlong message is cut, not refused.
    char text[2048];
    int n = routine ? snprintf(text, sizeof text, "PLI function '%s': ", routine) : snprintf(text, sizeof text, "PLI ACC: ");
    if (n < 0 || (size_t)n >= sizeof text)
        n = (int)strlen(text);
    vsnprintf(text + n, sizeof text - (size_t)n, format, ap);
    if (error)
        systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
    else
        systf_args.warning(text);
}

void acc_error(const char *routine, const char *format, ...)
{
    // The flag is raised before the display test, so a user program that turned messages off can
    // still see that a routine failed. acc_message leaves the flag alone.
    acc_error_flag = 1;
    if (!acc_config.display_errors)
        return;
    va_list ap;
    va_start(ap, format);
    vmessage(1, routine, format, ap);
    va_end(ap);
}

void acc_message(const char *routine, const char *format, ...)
{
    if (!acc_config.display_warnings)
        return;
    va_list ap;
    va_start(ap, format);
    vmessage(0, routine, format, ap);
    va_end(ap);
}

extern "C" PLI_INT32 *acc_error_flag_address(void) { return &acc_error_flag; }

// ---------------------------------------------------------------------------
// The string buffer: each string after the previous one's terminator.

static char sbuf[ACC_STRING_BUFFER_SIZE];
// A null s_current means the next add starts at offset 0. Otherwise s_end is the offset in sbuf of
// the current string's terminator, so s_end + 1 is the first free byte. s_full is set once the
// current string has been cut at the end of the buffer, and later appends to it are dropped.
static char *s_current;     // start of the current string, null when none
static size_t s_end;        // offset of its terminator
static int s_full;

static void buffer_reset_warning() { acc_message(nullptr, "string buffer reset."); }

// Returned pointers lead into the shared buffer, so a name lives only until the buffer wraps and
// newer strings overwrite it. Callers that keep a name must copy it. Null text is stored as an
// empty string.
char *acc_string_buffer_add(const char *text)
{
    if (!text)
        text = "";
    size_t len = strlen(text);
    size_t start = s_current ? s_end + 1 : 0;
    s_full = 0;
    // With s_end at 4000, a text of 100 characters would start at 4001 and need 101 bytes, which
    // passes 4096, so it goes to offset 0 over the oldest strings. The warning is given only when
    // there was something before it, not when a single text is too long for an empty buffer.
    if (start + len + 1 > ACC_STRING_BUFFER_SIZE) {
        if (start != 0)
            buffer_reset_warning();
        start = 0;
    }
    s_current = sbuf + start;
    // A text that fails this test also failed the one above, so start is already 0 here. It is cut
    // to 4095 characters and a terminator, and s_full records the cut.
    if (len + 1 > ACC_STRING_BUFFER_SIZE) {
        memcpy(sbuf, text, ACC_STRING_BUFFER_SIZE - 1);
        sbuf[ACC_STRING_BUFFER_SIZE - 1] = '\0';
        s_end = ACC_STRING_BUFFER_SIZE - 1;
        s_full = 1;
        return s_current;
    }
    memcpy(s_current, text, len + 1);
    s_end = start + len;
    return s_current;
}

// Lengthens the string that the last add or append returned. The string may move, so callers must
// go on with the pointer returned here and drop the earlier one.
char *acc_string_buffer_append(const char *text)
{
    if (!s_current)
        return acc_string_buffer_add(text);
    if (s_full || !text)
        return s_current;
    size_t len = strlen(text);
    // The current string has to stay in one piece, so when its tail would not fit, the whole of it
    // moves to the front. A string already at the front has nowhere to go and is cut below
    // instead.
    if (s_end + len + 1 > ACC_STRING_BUFFER_SIZE && s_current != sbuf) {
        buffer_reset_warning();
        size_t cur_len = s_end - (size_t)(s_current - sbuf);
        // Source and target may overlap when the current string is longer than its distance from
        // the front, hence memmove. The extra byte carries the terminator.
        memmove(sbuf, s_current, cur_len + 1);
        s_current = sbuf;
        s_end = cur_len;
    }
    if (s_end + len + 1 > ACC_STRING_BUFFER_SIZE) {
        // The room excludes the terminator's byte: with s_end at 4090, 5 more characters are
        // copied, to offsets 4090 to 4094, and the terminator lands at 4095.
        size_t room = ACC_STRING_BUFFER_SIZE - 1 - s_end;
        memcpy(sbuf + s_end, text, room);
        sbuf[ACC_STRING_BUFFER_SIZE - 1] = '\0';
        s_end = ACC_STRING_BUFFER_SIZE - 1;
        s_full = 1;
        return s_current;
    }
    memcpy(sbuf + s_end, text, len + 1);
    s_end += len;
    return s_current;
}

void acc_string_buffer_clear(void)
{
    // The bytes stay in place, so names returned earlier remain readable until the next add, which
    // writes from offset 0 without a reset warning.
    s_current = nullptr;
    s_end = 0;
    s_full = 0;
}

// ---------------------------------------------------------------------------
// Configuration.

void acc_config_defaults(void)
{
    // Beyond the settings, the defaults also lower the error flag and empty the string buffer, so
    // a caller must not count on names it got before this call. Warnings start switched off, which
    // also keeps the buffer's reset message silent.
    acc_config.path_delay_count = 6;
    snprintf(acc_config.path_delimiter, sizeof acc_config.path_delimiter, "%s", "$");
    acc_config.display_errors = 1;
    acc_config.default_attr0 = 0;
    acc_config.to_hiz_delay = ACC_HIZ_FROM_USER;
    acc_config.enable_modpath_args = 0;
    acc_config.enable_tchk_args = 0;
    acc_config.enable_set_scope_args = 0;
    acc_config.display_warnings = 0;
    acc_config.map_to_mipd = ACC_MIPD_MAX;
    acc_config.min_typ_max_delays = 0;
    acc_config.scope = nullptr;
    acc_error_flag = 0;
    acc_string_buffer_clear();
}

// ---------------------------------------------------------------------------
// The acc pool of the current system task instance. A task keeps the
// handles it built (in its work area, say) across a checkpoint, and the
// instance record keeps the pool: both come back with the free pool, which
// holds the carried pool's record and blocks.

static mem_pool *orphan_pool;   // for calls outside any instance

// The instance being run comes first, then the calling one. Null means the call came from outside
// any instance, and the two pool functions then use orphan_pool.
static systf_instance_rec *current_instance()
{
    return systf_state.current ? systf_state.current : systf_state.calling;
}

// The memory comes zeroed, and it is released only with the whole pool, through acc_pool_destroy
// or acc_pool_destroy_all. The pool is created on the first request, and a size of 0 is served as
// one byte.
void *acc_pool_alloc(size_t size)
{
    systf_instance_rec *inst = current_instance();
    mem_pool **slot = inst ? reinterpret_cast<mem_pool **>(&inst->acc_pool) : &orphan_pool;
    if (!*slot)
        *slot = pool_create_carried(false, "acc pool");
    void *p = pool_alloc(*slot, size ? size : 1);
    memset(p, 0, size ? size : 1);
    return p;
}

void acc_pool_destroy_all(void)
{
    // Each instance is passed by name and is never null here, so acc_pool_destroy does not fall
    // back to the current instance. The orphan pool hangs on no instance and is destroyed apart.
    for (systf_instance_rec *i = systf_state.first; i; i = i->next)
        acc_pool_destroy(i);
    if (orphan_pool)
        pool_destroy(orphan_pool);
    orphan_pool = nullptr;
}

// Null stands for the current instance, or for the orphan pool when there is none. The slot is set
// to null afterwards so that the next acc_pool_alloc makes a fresh pool instead of using the
// destroyed one.
void acc_pool_destroy(systf_instance_rec *inst)
{
    if (!inst)
        inst = current_instance();
    mem_pool **slot = inst ? reinterpret_cast<mem_pool **>(&inst->acc_pool) : &orphan_pool;
    if (*slot)
        pool_destroy(*slot);
    *slot = nullptr;
}

// ---------------------------------------------------------------------------
// Escaped names.

int vl_name_needs_escape(const char *name)
{
    // A null or empty name counts as plain. A digit or $ is accepted after the first character
    // only: a$1 is plain, while $a, 1a and a+b need escaping.
    if (!name || !*name)
        return 0;
    unsigned char c = (unsigned char)name[0];
    if (!isalpha(c) && c != '_')
        return 1;
    for (const char *p = name + 1; *p; p++) {
        c = (unsigned char)*p;
        if (!isalnum(c) && c != '_' && c != '$')
            return 1;
    }
    return 0;
}

int vl_escaped_name(const char *name, char *out, size_t size)
{
    if (!out || size == 0)
        return 0;
    out[0] = '\0';
    if (!name)
        return 0;
    if (!vl_name_needs_escape(name)) {
        snprintf(out, size, "%s", name);
        return 0;
    }
    // White space ends an escaped name in Verilog, so what follows the first blank is left out.
    size_t len = 0;
    while (name[len] && !isspace((unsigned char)name[len]))
        len++;
    snprintf(out, size, "\\%.*s\\", (int)len, name);
    return 1;
}

// ---------------------------------------------------------------------------
// Object names.

static void copy_cut(char *buf, size_t size, const char *text)
{
    if (size == 0)
        return;
    snprintf(buf, size, "%s", text ? text : "");
}

static void append_cut(char *buf, size_t size, const char *text)
{
    // strnlen keeps the scan inside buf. When only the terminator's byte is left, nothing is
    // added, so a run of appends on a full buffer leaves it as it is.
    size_t used = strnlen(buf, size);
    if (used + 1 >= size)
        return;
    snprintf(buf + used, size - used, "%s", text ? text : "");
}

// The stored name, written in Verilog form when asked: an escaped name's
// closing backslash becomes a blank.
static void stored_name(const char *name, int verilog_form, char *buf, size_t size)
{
    copy_cut(buf, size, name);
    if (!verilog_form || !name || name[0] != '\\')
        return;
    size_t len = strnlen(buf, size);
    if (len > 1 && buf[len - 1] == '\\')
        buf[len - 1] = ' ';
}

// A terminal's name: the name of what it connects to.
extern "C" handle acc_handle_conn(handle term);
extern "C" handle acc_handle_pathin(handle path);
extern "C" handle acc_handle_pathout(handle path);

static const char *name_into(const void *object, char *buf, size_t size, int verilog_form)
{
    // The first byte is written before anything is checked, so size must be at least 1.
    // acc_object_name tests this for its callers, and the other callers pass arrays of fixed size
    // or a size they have checked. A null handle gives an empty name.
    buf[0] = '\0';
    acc_object_rec *d = acc_desc_of(object);
    if (!d)
        return buf;
    int32_t kind = acc_kind_of(object);
    const hier_rec *node = static_cast<const hier_rec *>(object);
    switch (kind) {
    // A module path has no stored name to use: its name is put together from its first input, the
    // delimiter and its first output, so input a and output y give a$y under the default
    // delimiter. Each end is cut to 511 characters.
    case ACC_PATH: {
        char a[512], b[512];
        handle in = acc_handle_pathin((handle)const_cast<void *>(object));
        handle out = acc_handle_pathout((handle)const_cast<void *>(object));
        name_into(in, a, sizeof a, verilog_form);
        name_into(out, b, sizeof b, verilog_form);
        copy_cut(buf, size, a);
        append_cut(buf, size, acc_config.path_delimiter[0] ? acc_config.path_delimiter : "$");
        append_cut(buf, size, b);
        return buf;
    }
    case ACC_TERMINAL:
    case ACC_PATH_TERMINAL:
    case ACC_TCHK_TERMINAL: {
        handle conn = acc_handle_conn((handle)const_cast<void *>(object));
        // A terminal takes its connection's name in stored form, whatever form the caller asked
        // for.
        return name_into(conn, buf, size, 0);
    }
    default:
        break;
    }
    if (hier_is_vhdl_node(node)) {
        copy_cut(buf, size, d->name ? d->name : "<anonymous>");
        return buf;
    }
    const char *name = acc_desc_of(object)->name;
    // A scope with no parent is named after its design unit, not by the name in its descriptor.
    if (hier_is_scope(node) && !node->parent && node->desc && node->desc->unit)
        name = node->desc->unit->primary_name;
    stored_name(name, verilog_form, buf, size);
    char suffix[48];
    int left = 0, right = 0;
    switch (kind) {
    case ACC_MEMORY_WORD:
    case ACC_PORT_BIT:
    case ACC_NET_BIT:
    case ACC_REG_BIT:
        if (acc_cross.acc_select_index(object, &left, &right) > 0) {
            snprintf(suffix, sizeof suffix, "[%d]", left);
            append_cut(buf, size, suffix);
        }
        break;
    case ACC_PART_SELECT:
        if (acc_cross.acc_select_index(object, &left, &right) > 0) {
            snprintf(suffix, sizeof suffix, "[%d:%d]", left, right);
            append_cut(buf, size, suffix);
        }
        break;
    default:
        break;
    }
    return buf;
}

const char *acc_object_name(const void *object, char *buf, size_t size, int verilog_form)
{
    // With a caller's buffer the name is written there and the shared string buffer is not
    // touched. Without one the name is built in a local array and then added to the string buffer,
    // where it lives only until that wraps.
    if (buf) {
        if (size == 0)
            return buf;
        return name_into(object, buf, size, verilog_form);
    }
    char tmp[ACC_STRING_BUFFER_SIZE];
    name_into(object, tmp, sizeof tmp, verilog_form);
    return acc_string_buffer_add(tmp);
}

// "." and each scope's name from the top down, the root left out.
void acc_scope_path(const void *scope, char *buf, size_t size)
{
    // The call for the parent runs first, so the outermost scope is written first: u1 inside top
    // gives .top.u1. Text is appended, never started afresh, so the caller must hand in a
    // terminated buffer, normally an empty one.
    const hier_rec *s = static_cast<const hier_rec *>(scope);
    if (!s || s == root_region || hier_node_kind(s) == accRoot)
        return;
    acc_scope_path(s->parent, buf, size);
    char name[1100];
    name_into(s, name, sizeof name, 0);
    append_cut(buf, size, ".");
    append_cut(buf, size, name);
}

static int is_scope_handle(const void *object)
{
    int32_t k = acc_kind_of(object);
    return k == accRoot || hier_is_scope(static_cast<const hier_rec *>(object));
}

const char *acc_object_path(const void *object)
{
    char path[ACC_STRING_BUFFER_SIZE];
    path[0] = '\0';
    if (object) {
        // A scope's own path already ends in its name. For anything else the path is that of the
        // parent scope, and the object's name is added below.
        const void *scope = is_scope_handle(object) ? object : acc_parent_of(object);
        acc_scope_path(scope, path, sizeof path);
        if (!is_scope_handle(object)) {
            char name[1100];
            name_into(object, name, sizeof name, 0);
            append_cut(path, sizeof path, ".");
            append_cut(path, sizeof path, name);
        }
    }
    // acc_scope_path puts a dot before every name, so the first one is skipped: .top.u1.q is
    // returned as top.u1.q. A null handle or the root gives an empty string.
    return acc_string_buffer_add(path[0] == '.' ? path + 1 : path);
}

static const char *display_name(const hier_rec *node, char *buf, size_t size)
{
    return name_into(node, buf, size, 0);
}

// ---------------------------------------------------------------------------
// Definition names and terminals.

// A primitive handle: the handle head, then the gate record, whose first
// word is its definition (type word, line, name, input count, terminal
// count).
struct gate_def_view {
    // These fields are read straight through a cast pointer, so their order and sizes have to
    // match the head of the gate definition record.
    uint32_t type_word;
    uint32_t line;
    const char *name;
    uint32_t input_count;
    uint32_t terminal_count;
};
// The gate member is a pointer to the gate record, seen as a pointer to that record's first word.
// That explains the two levels: gate_def_of follows the first to the record and the second to its
// definition.
struct primitive_view {
    acc_handle_head head;
    const gate_def_view *const *gate;
};

static const gate_def_view *gate_def_of(const void *primitive)
{
    const primitive_view *p = static_cast<const primitive_view *>(primitive);
    return p->gate ? *p->gate : nullptr;
}

// The order is fixed by the full type codes: entry i belongs to code 144 + 2 * i. Code 180 gives
// index 18, rtran, and code 194 gives index 25, pulldown, the last. Inserting or moving a word
// would misname the gates after it.
static const char *const gate_keywords[] = {
    "and", "nand", "nor", "or", "xor", "xnor", "buf", "not", "bufif0", "bufif1", "notif0", "notif1", "nmos",
    "pmos", "cmos", "rnmos", "rpmos", "rcmos", "rtran", "rtranif0", "rtranif1", "tran", "tranif0", "tranif1",
    "pullup", "pulldown",
};

const char *acc_gate_keyword(int32_t full_type)
{
    switch (full_type) {
    case ACC_MIPD_GATE: return "mipd";
    case ACC_REFD_GATE: return "refd";
    case ACC_DATD_GATE: return "datd";
    case ACC_CONT_ASSIGN_GATE: return "contassign";
    default: break;
    }
    // Only even codes in the range name a gate. An odd code would otherwise round down to its
    // neighbour's keyword.
    if (full_type >= 144 && full_type <= 194 && full_type % 2 == 0)
        return gate_keywords[(full_type - 144) / 2];
    return nullptr;
}

// Gives the definition's name, not the instance's. The result lies in the string buffer, and it is
// null for kinds that have no definition name.
const char *acc_primitive_type_name(const void *object)
{
    acc_object_rec *d = acc_desc_of(object);
    if (!d)
        return nullptr;
    int32_t kind = acc_kind_of(object);
    int32_t full = acc_full_type_of(object);
    const hier_rec *node = static_cast<const hier_rec *>(object);
    if (kind == accModule) {
        du_rec *u = node->desc ? node->desc->unit : nullptr;
        const char *n = u && u->primary_name ? u->primary_name : d->name;
        char tmp[1100];
        stored_name(n, 1, tmp, sizeof tmp);
        return acc_string_buffer_add(tmp);
    }
    if (kind == accArchitecture || kind == accForeign) {
        du_rec *u = node->desc ? node->desc->unit : nullptr;
        if (!u)
            return nullptr;
        // The form is primary(secondary): a unit counter with the architecture rtl gives
        // counter(rtl).
        char tmp[1100];
        snprintf(tmp, sizeof tmp, "%s(%s)", u->primary_name ? u->primary_name : "",
                 u->secondary_name ? u->secondary_name : "");
        return acc_string_buffer_add(tmp);
    }
    if (kind == ACC_PRIMITIVE) {
        if (full == ACC_COMB_PRIM || full == ACC_SEQ_PRIM) {
            const gate_def_view *g = gate_def_of(object);
            du_rec *u = node->desc ? node->desc->unit : nullptr;
            const char *n = u && u->primary_name ? u->primary_name : g ? g->name : nullptr;
            char tmp[1100];
            stored_name(n, 1, tmp, sizeof tmp);
            return acc_string_buffer_add(tmp);
        }
        const char *k = acc_gate_keyword(full);
        return k ? acc_string_buffer_add(k) : nullptr;
    }
    return nullptr;
}

static int is_bidirectional_switch(int32_t full)
{
    return full == 180 || full == 182 || full == 184 || full == 186 || full == 188 || full == 190;
}

int32_t acc_terminal_kind(const void *primitive, int index)
{
    const gate_def_view *g = primitive ? gate_def_of(primitive) : nullptr;
    if (!g)
        return ACC_INPUT_TERMINAL;
    // Terminals are numbered with the outputs first. A gate with 3 terminals and 2 inputs has 1
    // output, so index 0 is the output and indexes 1 and 2 are inputs. For the switches from 180
    // to 190, the terminals counted as outputs are inout.
    int outputs = (int)g->terminal_count - (int)g->input_count;
    int32_t full = acc_full_type_of(primitive);
    if (index < outputs)
        return is_bidirectional_switch(full) ? ACC_INOUT_TERMINAL : ACC_OUTPUT_TERMINAL;
    return ACC_INPUT_TERMINAL;
}

// ---------------------------------------------------------------------------
// Lookup.

int acc_name_matches(const char *name, const void *object)
{
    // The comparison is with the stored name, so an escaped name matches only in the form \name\,
    // which is what acc_split_path produces.
    const char *own = acc_desc_of(object) ? acc_desc_of(object)->name : nullptr;
    if (!name || !own)
        return 0;
    return strcmp(name, own) == 0;
}

const char *acc_split_path(const char *text, int *count, const char **components, int max, char *buf,
                           size_t size)
{
    *count = 0;
    if (!text)
        return nullptr;
    const char *p = text;
    size_t used = 0;
    // A leading dot yields no components, and the text comes back unmoved.
    if (*p == '.')
        return p;
    while (*p && *count < max) {
        const char *start = p;
        // Inside an escaped name dots and brackets are ordinary characters, so only white space
        // ends it.
        if (*p == '\\') {
            while (*p && !isspace((unsigned char)*p))
                p++;
        } else {
            while (*p && *p != '.' && *p != '[' && !isspace((unsigned char)*p))
                p++;
        }
        char part[1100];
        size_t len = (size_t)(p - start);
        if (len >= sizeof part)
            len = sizeof part - 1;
        memcpy(part, start, len);
        part[len] = '\0';
        // The part holds at most 1099 characters. Two backslashes and the terminator make 1102, so
        // the escaped form fits in 1104.
        char esc[1104];
        if (part[0] == '\\') {
            // Already escaped: "\name" becomes the stored "\name\".
            snprintf(esc, sizeof esc, "%s\\", part);
        } else {
            vl_escaped_name(part, esc, sizeof esc);
        }
        size_t elen = strlen(esc);
        if (used + elen + 1 > size)
            break;
        memcpy(buf + used, esc, elen + 1);
        components[(*count)++] = buf + used;
        used += elen + 1;
        while (*p && isspace((unsigned char)*p))
            p++;
        if (*p != '.')
            break;
        p++;
    }
    return p;
}

void *acc_lookup_path(void *scope, int count, const char **components)
{
    // Each component is looked up from what the previous one gave, so every step but the last has
    // to yield something that can be searched. A count of 0 returns the scope itself.
    void *found = scope;
    for (int i = 0; i < count; i++) {
        int above = 0;
        found = acc_lookup_name(static_cast<hier_rec *>(found), components[i], &above);
        if (!found)
            return nullptr;
        // When the lookup reports above for the last component, the result is accepted only if it
        // is a scope. Any other object found that way gives null.
        if (i == count - 1 && above && !hier_is_scope(static_cast<hier_rec *>(found)))
            return nullptr;
    }
    return found;
}

hier_rec *acc_first_top_module(void)
{
    // The root's children are taken in sibling order, and those that are not instance regions are
    // passed over. Without a root the answer is null.
    for (hier_rec *c = root_region ? hier_first_child(root_region) : nullptr; c; c = c->next_sibling)
        if (hier_is_instance_region(c))
            return c;
    return nullptr;
}

// Behind a port delay the module's inside reads the inserted net.
void *acc_inside_net(void *element) { return acc_inside_element(static_cast<vl_net_slot *>(element)); }

// ---------------------------------------------------------------------------
// Binding.

static int escaped_hook(const char *name, char *out, size_t size) { return vl_escaped_name(name, out, size); }

// Timing-check messages name a bit as the access routines name it: the
// net's name and, for a vector, the bit's index.
static void tchk_bit_name(const vl_net_slot *bits, uint32_t index, char *out, size_t size)
{
    if (!size)
        return;
    out[0] = '\0';
    // The slot is first turned into a handle, since acc_object_name works on handles. When there
    // is none, the message gets an empty name.
    void *h = bits ? acc_cross.acc_resolve_net(const_cast<vl_net_slot *>(&bits[index])) : nullptr;
    if (h)
        acc_object_name(h, out, size, 0);
}

// Path pulse messages give the output net's full name: the path's module
// instance and the name the access routines give the bit (a port joins
// the net to its connection above, whose node the bit's slot names).
static void path_net_name(void *scope, const vl_net_rec *net, char *out, int size)
{
    if (size <= 0)
        return;
    out[0] = '\0';
    vl_net_slot *slot = net ? static_cast<vl_net_slot *>(net->owner) : nullptr;
    void *h = slot ? acc_cross.acc_resolve_net(slot) : nullptr;
    if (!h)
        return;
    char path[ACC_STRING_BUFFER_SIZE] = "";
    // The path's own scope takes precedence over the parent of the handle, because the handle may
    // belong to a module further up. The parent is used only when no scope is given.
    acc_scope_path(scope ? scope : acc_parent_of(h), path, sizeof path);
    char name[1100];
    acc_object_name(h, name, sizeof name, 0);
    append_cut(path, sizeof path, ".");
    append_cut(path, sizeof path, name);
    copy_cut(out, (size_t)size, path[0] == '.' ? path + 1 : path);
}

void acc_names_bind(void)
{
    // Other code reaches these functions through the tables filled here, so this has to run before
    // the first call through them.
    acc_cross.acc_error = acc_error;
    acc_cross.acc_message = acc_message;
    acc_cross.acc_string_buffer_add = acc_string_buffer_add;
    acc_cross.acc_string_buffer_append = acc_string_buffer_append;
    acc_cross.acc_string_buffer_clear = acc_string_buffer_clear;
    acc_cross.acc_pool_alloc = acc_pool_alloc;
    acc_cross.acc_pool_destroy = acc_pool_destroy;
    acc_cross.acc_config_defaults = acc_config_defaults;
    acc_cross.acc_object_name = acc_object_name;
    acc_cross.acc_object_path = acc_object_path;
    acc_cross.acc_scope_path = acc_scope_path;
    acc_cross.vl_name_needs_escape = vl_name_needs_escape;
    acc_cross.vl_escaped_name = escaped_hook;
    acc_cross.acc_name_matches = acc_name_matches;
    acc_cross.acc_split_path = acc_split_path;
    acc_cross.acc_lookup_path = acc_lookup_path;
    acc_cross.acc_first_top_module = acc_first_top_module;
    acc_cross.acc_terminal_kind = acc_terminal_kind;
    acc_cross.acc_inside_net = acc_inside_net;
    hier_hooks.display_name = display_name;
    vl_tchk_verilog_hooks.bit_name = tchk_bit_name;
    vl_path_hooks.net_name = path_net_name;
    acc_delays_bind();
}
