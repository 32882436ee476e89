#include "kernel/commands/value_parse.h"

#include <cstring>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/time_args.h"
#include "shared/base/pools.h"
#include "shared/text/command_scanner.h"
#include "shared/text/radix.h"
#include "shared/text/tcl_helpers.h"
#include "shared/vreg/value_text.h"

// ------------------------------------------------------------ messages

static int messages_held = 0;

// A counted message also counts in the scanner's count, by which the
// array reader knows that an error was reported while it read.
static void result_report(const char *text, int counted)
{
    if (counted) {
        command_error_count++;
        scan_error_count++;
    }
    if (!messages_held && kernel_interp)
        result_append_line(kernel_interp, text, (char *)nullptr);
}

// The force table's words decide which literal stands for 0, 1, Z and X;
// of several literals that match, the last wins.
static void force_table_positions(const type_desc *elem, unsigned char pos[4])
{
    static const char letters[4] = {'0', '1', 'Z', 'X'};
    force_translate_init();
    const char *const *names = td_literals(elem);
    if (!names)
        return;
    for (int32_t p = td_low(elem); p <= td_high(elem); p++) {
        if (!names[p])
            continue;
        for (int k = 0; k < 4; k++) {
            const translate_words *words = force_translate_entry(letters[k]);
            if (words && translate_match(words, names[p]))
                pos[k] = (unsigned char)p;
        }
    }
}

// The shared reader's hooks for the time of one kernel read.
struct reader_scope {
    value_text_hook_set saved;
};

static reader_scope enter_reader(void)
{
    reader_scope scope = {value_text_hooks};
    value_text_hooks.report = result_report;
    value_text_hooks.logic_positions = force_table_positions;
    return scope;
}

static void leave_reader(const reader_scope &scope)
{
    value_text_hooks = scope.saved;
}

// ------------------------------------------------------------ entry points

void *kernel_parse_value(const char **cursor, const type_desc *type)
{
    if (!cursor || !*cursor || !type)
        return nullptr;
    int before = command_error_count;
    command_error_count = 0;
    reader_scope scope = enter_reader();
    const char *start = *cursor;
    void *block = parse_value_text(cursor, type);
    // A failed read still moves the cursor past the token it looked at.
    if (!block && *cursor == start && type->kind != TD_TIME)
        cmd_scan_token(cursor, 1);
    leave_reader(scope);
    command_error_count += before;
    return block;
}

vreg *parse_vl_number(const char *text, int width, int base)
{
    reader_scope scope = enter_reader();
    vreg *v = parse_verilog_literal(text, width, base);
    leave_reader(scope);
    return v;
}

#define KIND_READER(name, call)                                             \
    int name(const char *token, void *block, const type_desc *type)         \
    {                                                                       \
        (void)type;                                                         \
        reader_scope scope = enter_reader();                                \
        int ok = call;                                                      \
        leave_reader(scope);                                                \
        return ok;                                                          \
    }

KIND_READER(parse_enum_value, enum_value_from_text(token, block, type))
KIND_READER(parse_real_value, scan_real(token, static_cast<double *>(block)))
KIND_READER(parse_access_value, access_value_from_text(token, block))
KIND_READER(parse_vl_reg_value, vl_reg_from_text(token, static_cast<vreg *>(block), type))
KIND_READER(parse_net_strength_value, net_value_from_text(token, static_cast<vreg *>(block), type))
KIND_READER(parse_vl_memelem_value, memelem_value_from_text(token, block, type))
KIND_READER(parse_integer_value, scan_int_sized(token, block, type))

int parse_array_value(const char *token, void *block, const type_desc *type, int quoted)
{
    reader_scope scope = enter_reader();
    int ok = array_value_from_text(token, block, type, quoted);
    leave_reader(scope);
    return ok;
}

void *kernel_parse_value_quiet(const char *text, const type_desc *type)
{
    const char *cursor = text;
    int held = messages_held;
    messages_held = 1;
    void *block = kernel_parse_value(&cursor, type);
    messages_held = held;
    if (!block || type->kind != TD_NET)
        return block;
    // A net generic holds one byte per bit, as the shared reader gives it.
    unsigned char *bytes = vl_reg_to_net_bytes(static_cast<const vreg *>(block), type);
    mem_free(block);
    return bytes;
}
