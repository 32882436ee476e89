// The symbol section writer: regions, objects and types of the log.
#include "kernel/commands/log_symbols.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/action_table.h"
#include "kernel/core/process_rec.h"
#include "shared/base/pools.h"
#include "shared/text/text_helpers.h"

#include <cstdlib>
#include <cstring>

// ------------------------------------------------------ hierarchy access

// NOT-BUILT: the hierarchy's access record; every member reports itself.
static const log_hierarchy_access hierarchy_not_built = {
    []() -> const void * { log_not_built("log hierarchy root"); },
    [](const void *) -> int { log_not_built("log hierarchy kind"); },
    [](const void *) -> int { log_not_built("log hierarchy full_type"); },
    [](const void *) -> const char * { log_not_built("log hierarchy name"); },
    [](const void *, log_du_names *) { log_not_built("log hierarchy du_names"); },
    [](const void *) -> const void * { log_not_built("log hierarchy first_child"); },
    [](const void *) -> const void * { log_not_built("log hierarchy next_sibling"); },
    [](const void *) -> int { log_not_built("log hierarchy is_scope"); },
    [](const void *) -> int { log_not_built("log hierarchy has_value"); },
    [](const void *) -> const void * { log_not_built("log hierarchy signal_of"); },
    [](const void *) -> const void * { log_not_built("log hierarchy alias_target"); },
    [](const void *) -> uint32_t { log_not_built("log hierarchy signal_archive"); },
    [](const void *) -> const type_desc * { log_not_built("log hierarchy signal_type"); },
    [](const void *) -> const type_desc * {
        log_not_built("log hierarchy signal_structure_type");
    },
    [](const void *) -> int { log_not_built("log hierarchy signal_port_mode"); },
    [](const void *) -> const type_desc * { log_not_built("log hierarchy vl_type"); },
    [](const void *) -> int { log_not_built("log hierarchy vl_net_is_atomic"); },
    [](const void *) -> uint32_t { log_not_built("log hierarchy vl_archive"); },
    [](const void *, int) -> uint32_t { log_not_built("log hierarchy vl_net_bit_archive"); },
    [](const void *) -> const void * { log_not_built("log hierarchy first_process"); },
    [](const void *) -> const void * { log_not_built("log hierarchy next_process"); },
    [](const void *) -> int { log_not_built("log hierarchy process_is_native_vhdl"); },
    [](const void *) -> const char * { log_not_built("log hierarchy process_name"); },
    []() -> const void * { log_not_built("log hierarchy first_variable"); },
    [](const void *) -> const void * { log_not_built("log hierarchy next_variable"); },
    [](const void *) -> const void * { log_not_built("log hierarchy variable_process"); },
    [](const void *) -> const char * { log_not_built("log hierarchy variable_name"); },
    [](const void *) -> const type_desc * { log_not_built("log hierarchy variable_type"); },
    [](const void *) -> uint32_t { log_not_built("log hierarchy variable_first_number"); },
};

// The writers below read the design through this pointer, so a working record has to be in place
// before any of them runs. The members of the default record have no return statement, so they
// rely on log_not_built not coming back.
const log_hierarchy_access *log_hierarchy = &hierarchy_not_built;

void log_hierarchy_reset()
{
    // Back to the reporting record rather than null: callers go through the pointer without
    // testing it.
    log_hierarchy = &hierarchy_not_built;
}

// ------------------------------------------------------------------ types

rbt_tree *log_type_tree;
// The last type number given out. The first type gets 1, which leaves 0 to mean no type.
uint32_t log_type_counter;

// Types are told apart by descriptor address, not by content: two equal descriptors at different
// addresses get two numbers and two records. The key is the descriptor itself while the item is an
// entry, so the arguments cannot be swapped. Comparing instead of subtracting avoids cutting a
// 64-bit difference down to int.
int log_node_address_compare(const void *key, const void *item)
{
    uintptr_t k = (uintptr_t)key;
    uintptr_t e = (uintptr_t)((const log_type_entry *)item)->type;
    return k < e ? -1 : k > e ? 1 : 0;
}

// Frees the entry alone; the descriptor it points to belongs to someone else.
static void free_type_entry(void *item, void *)
{
    mem_free(item);
}

void log_types_reset()
{
    // The entries are freed while the tree can still reach them, then the tree itself goes. The
    // null pointer makes the next log_write_type create a fresh tree, and with the counter at 0
    // its numbering starts from 1 again.
    if (log_type_tree) {
        rbt_walk(log_type_tree, free_type_entry, nullptr);
        rbt_destroy(log_type_tree);
        log_type_tree = nullptr;
    }
    log_type_counter = 0;
}

// The casts keep the bit pattern, so a left bound of -1 is stored as 0xFFFFFFFF and a reader has
// to take the field as signed.
static void put_bounds32(LogFile *log, const type_desc *type)
{
    log_put_u32(log, (uint32_t)td_left(type));
    log_put_u32(log, (uint32_t)td_right(type));
}

// Gives the type's number and, the first time a type is met, writes its record as a side effect.
// Callers must therefore call it before they put the tag of their own record, or the type record
// would land in the middle of it. A null type gives 0 and writes nothing.
uint32_t log_write_type(LogFile *log, const type_desc *type)
{
    if (!type)
        return 0;
    if (!log_type_tree)
        log_type_tree = rbt_create(log_node_address_compare, nullptr, nullptr);
    // A type already numbered since the last reset writes nothing more; its users refer to the
    // earlier record by number.
    const log_type_entry *found = (const log_type_entry *)rbt_find(log_type_tree, type);
    if (found)
        return found->number;

    // Component types go out before the type that uses them. For an array of a new enum in an
    // empty log, the enum gets number 1 and the array 2, and the array's record ends with element
    // 1. The entry is inserted after this recursion, so element and member links must not lead
    // back to the type. Access types are not followed here, so a record may refer to itself
    // through one.
    uint32_t element = 0;
    if (type->kind == TD_ARRAY)
        element = log_write_type(log, td_element(type));
    else if (type->kind == TD_RECORD)
        for (int i = 0; i < td_member_count(type); i++)
            log_write_type(log, td_members(type)[i].type);

    log_type_entry *entry = (log_type_entry *)mem_zalloc(sizeof *entry);
    entry->type = type;
    entry->number = ++log_type_counter;
    rbt_insert(log_type_tree, type, entry);
    uint32_t number = entry->number;

    // Stays 0 for kinds that write their own layout in the switch or have no record; a nonzero tag
    // selects the common layout after it.
    int tag = 0;
    switch (type->kind) {
    case TD_SCALAR:
    case TD_INTEGER:
    case TD_PHYS:
        log_put_u8(log, WLF_TAG_SCALAR);
        log_put_u32(log, number);
        put_bounds32(log, type);
        break;
    case TD_ARRAY:
        log_put_u8(log, WLF_TAG_ARRAY);
        log_put_u32(log, number);
        put_bounds32(log, type);
        log_put_u32(log, element);
        break;
    case TD_RECORD: {
        log_put_u8(log, WLF_TAG_RECORD);
        log_put_u32(log, number);
        log_put_u32(log, (uint32_t)td_member_count(type));
        const td_member *m = td_members(type);
        // Members are written as name and type number in declaration order, and the count before
        // them tells a reader where the record ends.
        for (int i = 0; i < td_member_count(type); i++) {
            log_write_string(log, m[i].name ? m[i].name : "");
            // The earlier loop has numbered these types, so this call just looks the number up.
            // Without that loop a new member type would put its record inside this one.
            log_put_u32(log, log_write_type(log, m[i].type));
        }
        break;
    }
    case TD_ENUM: {
        // Literal positions run from 0 to the high bound, so a high bound of 3 gives a count of 4.
        uint32_t count = (uint32_t)td_high(type) + 1;
        log_put_u8(log, WLF_TAG_ENUM);
        log_put_u32(log, number);
        log_put_u32(log, count);
        const char *const *lit = td_literals(type);
        // A missing table or literal still writes an empty string, so that the number of strings
        // matches the count already written.
        for (uint32_t i = 0; i < count; i++)
            log_write_string(log, lit && lit[i] ? lit[i] : "");
        break;
    }
    case TD_FLOAT:
    case TD_REAL:
        log_put_u8(log, WLF_TAG_REAL);
        log_put_u32(log, number);
        log_put_double(log, type->left.d);
        log_put_double(log, type->right.d);
        break;
    case TD_TIME:
        log_put_u8(log, WLF_TAG_TIME);
        log_put_u32(log, number);
        // Time bounds take the full 64 bits; put_bounds32 would cut them.
        log_put_u64(log, (uint64_t)type->left.i64);
        log_put_u64(log, (uint64_t)type->right.i64);
        break;
    case TD_REG:
    case TD_ATOMIC_NET:
        // An atomic net's type is recorded just like a reg's, so the two cannot be told apart by
        // the type record.
        tag = WLF_TAG_REG;
        break;
    case TD_REG_SIGNED:
        tag = WLF_TAG_REG_SIGNED;
        break;
    case TD_NET:
        tag = WLF_TAG_NET;
        break;
    case TD_MEMELEM:
        tag = WLF_TAG_MEMELEM;
        break;
    case TD_MEMELEM_SIGNED:
        tag = WLF_TAG_MEMELEM_SIGNED;
        break;
    default:   // access and file types: a number, no record
        break;
    }
    // The common layout: tag, number, then two 32-bit bounds.
    if (tag) {
        log_put_u8(log, (uint32_t)tag);
        log_put_u32(log, number);
        put_bounds32(log, type);
    }
    return number;
}

// ------------------------------------------------------------------ names

static char *escape_buffer;
// The buffer's size in bytes. It grows when a longer name comes and is kept between calls.
static size_t escape_size;

// The result is either the name itself or the shared static buffer, so it holds only until the
// next call that escapes a name, and the caller must not free it. Null gives an empty string.
const char *log_escaped_name(const char *name)
{
    if (!name)
        return "";
    // Plain names, those without a leading backslash, pass through uncopied even if a backslash
    // occurs later in them.
    if (name[0] != '\\')
        return name;
    size_t len = strlen(name);
    // Enough for the worst case, in which each character after the first is a doubled backslash,
    // plus the terminator.
    size_t need = 2 * len + 1;
    if (need > escape_size) {
        char *grown = (char *)realloc(escape_buffer, need);
        mem_check_alloc(grown);
        escape_buffer = grown;
        escape_size = need;
    }
    // The leading backslash stays single; every later one is doubled
    // unless it closes the name or a bracketed index follows it.
    size_t n = 0;
    escape_buffer[n++] = name[0];
    for (const char *p = name + 1; *p; p++) {
        escape_buffer[n++] = *p;
        if (*p == '\\' && p[1] != '\0' && !is_bracket_index(p + 1))
            escape_buffer[n++] = '\\';
    }
    escape_buffer[n] = '\0';
    return escape_buffer;
}

// For names of hierarchy nodes. Variable, process, design unit, record member and enum literal
// names are written without escaping.
static void put_name(LogFile *log, const char *name)
{
    log_write_string(log, log_escaped_name(name));
}

// ---------------------------------------------------------------- objects

void log_write_signal(LogFile *log, const void *node, const void *signal)
{
    const log_hierarchy_access *h = log_hierarchy;
    if (!signal)
        return;
    const void *target = h->alias_target(signal);
    // For an alias the number and type come from the target, while the name comes from the node
    // and the port mode from the signal itself.
    const void *s = target ? target : signal;
    uint32_t number = h->signal_archive(s);
    // Number 0 means the signal is not logged. Leaving before log_write_type keeps the types of
    // unlogged signals out of the file.
    if (number == 0)
        return;
    uint32_t type = log_write_type(log, h->signal_type(s));
    if (!target) {
        log_put_u8(log, WLF_TAG_SIGNAL);
        log_put_u32(log, number);
        put_name(log, h->name(node));
        log_put_u32(log, log_item_count(h->signal_structure_type(s)));
        log_put_u32(log, type);
        log_put_u8(log, (uint32_t)h->signal_port_mode(signal));
    } else {
        // Unlike the signal record, the alias record has no item count, so a reader must choose
        // the layout by the tag.
        log_put_u8(log, WLF_TAG_ALIAS);
        log_put_u32(log, number);
        put_name(log, h->name(node));
        log_put_u32(log, type);
        log_put_u8(log, (uint32_t)h->signal_port_mode(signal));
    }
}

void log_write_vl_net(LogFile *log, const void *node)
{
    const log_hierarchy_access *h = log_hierarchy;
    const type_desc *td = h->vl_type(node);
    int width = (int)log_item_count(td);
    int logged = 0;
    // One logged bit is enough to write the net; the search stops at the first one found. A net of
    // width 0 writes nothing.
    for (int i = 0; i < width && !logged; i++)
        logged = h->vl_net_bit_archive(node, i) != 0;
    if (!logged)
        return;
    uint32_t type = log_write_type(log, td);
    log_put_u8(log, WLF_TAG_VL_NET);
    put_name(log, h->name(node));
    log_put_u32(log, type);
    log_put_u32(log, (uint32_t)width);
    // The bit table's last entry is the left bound's bit, which comes first.
    for (int i = width - 1; i >= 0; i--)
        log_put_u32(log, h->vl_net_bit_archive(node, i));
}

// Shared by atomic nets and value objects: a single number stands for the whole value, so there is
// no bit list or item count, and the type record supplies the bounds.
static void write_vl_value_record(LogFile *log, const void *node)
{
    const log_hierarchy_access *h = log_hierarchy;
    uint32_t number = h->vl_archive(node);
    if (number == 0)
        return;
    uint32_t type = log_write_type(log, h->vl_type(node));
    log_put_u8(log, WLF_TAG_VL_VALUE);
    log_put_u32(log, number);
    put_name(log, h->name(node));
    log_put_u32(log, type);
}

void log_write_vl_atomic_net(LogFile *log, const void *node)
{
    write_vl_value_record(log, node);
}

void log_write_vl_value(LogFile *log, const void *node)
{
    // Events have a record of their own without a type. log_write_region sorts them out
    // beforehand; this test covers a direct call.
    if (log_hierarchy->kind(node) == LOG_KIND_VL_EVENT)
        return;
    write_vl_value_record(log, node);
}

void log_write_named_event(LogFile *log, const void *node)
{
    const log_hierarchy_access *h = log_hierarchy;
    uint32_t number = h->vl_archive(node);
    if (number == 0)
        return;
    log_put_u8(log, WLF_TAG_VL_EVENT);
    log_put_u32(log, number);
    put_name(log, h->name(node));
}

// There is no test for number 0 here, unlike the signal and Verilog writers: the entry comes from
// the list of variables and is written as it stands.
void log_write_variable(LogFile *log, const void *entry)
{
    const log_hierarchy_access *h = log_hierarchy;
    const type_desc *td = h->variable_type(entry);
    uint32_t type = log_write_type(log, td);
    log_put_u8(log, WLF_TAG_VARIABLE);
    log_put_u32(log, h->variable_first_number(entry));
    const char *name = h->variable_name(entry);
    log_write_string(log, name ? name : "");
    log_put_u32(log, log_item_count(td));
    log_put_u32(log, type);
}

// A native VHDL process becomes a region nested in the one being written, even when none of its
// variables is logged. Other processes leave nothing in the file.
void log_write_process(LogFile *log, const void *process)
{
    const log_hierarchy_access *h = log_hierarchy;
    if (!h->process_is_native_vhdl(process))
        return;
    const char *name = h->process_name(process);
    log_put_u8(log, WLF_TAG_REGION);
    log_write_string(log, name ? name : "no name");
    log_put_u8(log, WLF_REGION_PROCESS);
    // The variable list covers all processes, so it is scanned in full for each process and
    // filtered by owner.
    for (const void *e = h->first_variable(); e; e = h->next_variable(e))
        if (h->variable_process(e) == process)
            log_write_variable(log, e);
    log_put_u8(log, WLF_TAG_END_REGION);
}

// Finds the net archive trigger of a chain by its action address, or gives null.
trigger_rec *net_bit_archive_trigger(trigger_rec *head)
{
    if (!action_addresses)
        return nullptr;   // no trigger chain exists before the table is built
    void *archive = action_address(ACT_qvktARCHIVE_NET);
    // Only the first two triggers are examined: an archive trigger in third place is reported as
    // missing, so code that adds triggers to such a chain must keep it within the first two.
    for (int i = 0; i < 2 && head; i++, head = head->next)
        if (head->action == archive)
            return head;
    return nullptr;
}

// ---------------------------------------------------------------- regions

int log_region_kind_byte(int kind, int full_type)
{
    switch (kind) {
    case LOG_KIND_ARCHITECTURE:
        return WLF_REGION_ARCHITECTURE;
    case LOG_KIND_PACKAGE:
        return WLF_REGION_PACKAGE;
    case LOG_KIND_GENERATE:
        return WLF_REGION_GENERATE;
    case LOG_KIND_BLOCK:
        return WLF_REGION_BLOCK;
    case LOG_KIND_VL_MODULE:
        return WLF_REGION_MODULE;
    case LOG_KIND_VL_TASK:
        return WLF_REGION_TASK;
    case LOG_KIND_VL_FUNCTION:
        return WLF_REGION_FUNCTION;
    case LOG_KIND_VL_STATEMENT:
        // Statement scopes share one kind, so the full type decides: a fork gets its own byte and
        // the rest count as begin blocks.
        return full_type == LOG_FULL_FORK ? WLF_REGION_FORK : WLF_REGION_BEGIN;
    case LOG_KIND_ROOT:
        return WLF_REGION_ROOT;
    case LOG_KIND_FOREIGN:
        return WLF_REGION_FOREIGN;
    default:
        // A configuration, or a scope of a kind the format has no byte for:
        // a plain block keeps its contents readable under its name.
        return WLF_REGION_BLOCK;
    }
}

// Writes a region and, by recursion, all scopes under it. The nesting of region and end records is
// what carries the hierarchy, so the two must stay balanced. Objects come first, then processes,
// then child scopes.
void log_write_region(LogFile *log, const void *region)
{
    const log_hierarchy_access *h = log_hierarchy;
    log_put_u8(log, WLF_TAG_REGION);
    put_name(log, h->name(region));
    int kind = h->kind(region);
    int byte = log_region_kind_byte(kind, h->full_type(region));
    log_put_u8(log, (uint32_t)byte);
    // The region byte tells a reader how many strings follow: three for an architecture, two for a
    // module, none for the others. The test uses the byte just written so that both sides agree.
    if (byte == WLF_REGION_ARCHITECTURE || byte == WLF_REGION_MODULE) {
        // Starting from nulls lets a name that du_names leaves unset come out as an empty string,
        // which keeps the string count right.
        log_du_names du = {nullptr, nullptr, nullptr};
        h->du_names(region, &du);
        log_write_string(log, du.library ? du.library : "");
        log_write_string(log, du.primary ? du.primary : "");
        if (byte == WLF_REGION_ARCHITECTURE)
            log_write_string(log, du.secondary ? du.secondary : "");
    }

    // The first pass takes the region's own objects. Signals and events are picked by kind before
    // has_value is asked; the remaining children must have a value to be written.
    for (const void *c = h->first_child(region); c; c = h->next_sibling(c)) {
        int ck = h->kind(c);
        if (ck == LOG_KIND_SIGNAL)
            log_write_signal(log, c, h->signal_of(c));
        else if (ck == LOG_KIND_VL_EVENT)
            log_write_named_event(log, c);
        else if (h->has_value(c)) {
            if (ck == LOG_KIND_VL_NET) {
                // An atomic net has one number for its whole value, while other nets are numbered
                // bit by bit and need the record with the bit list.
                if (h->vl_net_is_atomic(c))
                    log_write_vl_atomic_net(log, c);
                else
                    log_write_vl_net(log, c);
            } else {
                log_write_vl_value(log, c);
            }
        }
    }
    for (const void *p = h->first_process(region); p; p = h->next_process(p))
        log_write_process(log, p);
    // The second pass over the same children enters the scopes, so the region's own objects are
    // not scattered among nested regions.
    for (const void *c = h->first_child(region); c; c = h->next_sibling(c))
        if (h->is_scope(c))
            log_write_region(log, c);
    log_put_u8(log, WLF_TAG_END_REGION);
}
