#include "kernel/commands/value_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/commands/time_args.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/fail_guard.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/type_desc.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"

// ------------------------------------------------------------ the buffer

// Every append is bounded: a text reaching the limit is cut there and
// ends with "...", however long the element that reached it.
static char text_buffer[VALUE_TEXT_LIMIT + 4];
static int cursor;
static int text_full;

static int current_radix;
static int current_width;
static int depth;
static int value_text_quoting;

static void text_reset(void)
{
    cursor = 0;
    text_full = 0;
    text_buffer[0] = 0;
}

static void mark_full(void)
{
    if (text_full)
        return;
    text_full = 1;
    memcpy(text_buffer + cursor, "...", 4);
    cursor += 3;
}

static void put(const char *s, int n)
{
    if (text_full || n <= 0)
        return;
    int room = VALUE_TEXT_LIMIT - cursor;
    if (n > room) {
        memcpy(text_buffer + cursor, s, room);
        cursor += room;
        mark_full();
        return;
    }
    memcpy(text_buffer + cursor, s, n);
    cursor += n;
    text_buffer[cursor] = 0;
}

static void puts_text(const char *s)
{
    put(s, (int)strlen(s));
}

static void put_char(char c)
{
    put(&c, 1);
}

static void putf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void putf(const char *fmt, ...)
{
    char small[128];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n > 0)
        put(small, n < (int)sizeof small ? n : (int)sizeof small - 1);
}

// 0 when no more is to be appended (the text then ends with "...").
static int format_room(void)
{
    if (text_full)
        return 0;
    if (cursor > VALUE_TEXT_LIMIT - 1) {
        mark_full();
        return 0;
    }
    return 1;
}

// ------------------------------------------------------------ scalars

static int is_control(int32_t n)
{
    return (n >= 0 && n < 32) || n == 127;
}

static void format_integer_value(int32_t n)
{
    switch (current_radix) {
    case RADIX_SYMBOLIC:
    case RADIX_DECIMAL:
        putf("%d", n);
        break;
    case RADIX_BINARY:
        // Exactly width digits; bits above the word's 32 are its sign.
        for (int bit = current_width - 1; bit >= 0 && !text_full; bit--) {
            int set = bit < 32 ? (int)(((uint32_t)n >> bit) & 1u) : n < 0;
            put_char(set ? '1' : '0');
        }
        break;
    case RADIX_OCTAL:
        putf("%o", (uint32_t)n);
        break;
    case RADIX_HEXADECIMAL:
        putf("%X", (uint32_t)n);
        break;
    case RADIX_ASCII:
        if (!is_control(n))
            put_char((char)n);
        break;
    case RADIX_UNSIGNED:
        putf("%u", (uint32_t)n);
        break;
    default:
        break;
    }
}

static int enum_last(const type_desc *type)
{
    return td_high(type);
}

static int32_t grab(const void *value, int size)
{
    if (size == 1)
        return (int32_t)*(const uint8_t *)value;
    int32_t n;
    memcpy(&n, value, 4);
    return n;
}

static void format_enum_value(int32_t position, const type_desc *type)
{
    const char *const *lits = td_literals(type);
    if (position < 0 || position > enum_last(type) || !lits || !lits[position]) {
        putf("?(%d)", position);
        return;
    }
    const char *image = lits[position];
    if (image[0] == '\'' && !value_text_quoting) {
        if (image[1])
            put_char(image[1]);
        return;
    }
    puts_text(image);
}

static int is_char_literal(const type_desc *type, int32_t position)
{
    if (!type || type->kind != TD_ENUM)
        return 0;
    const char *const *lits = td_literals(type);
    return position >= 0 && position <= enum_last(type) && lits && lits[position] &&
           lits[position][0] == '\'';
}

// ------------------------------------------------------------ Verilog values

static void format_vreg(const vreg *v, const type_desc *type)
{
    int letter;
    switch (current_radix) {
    case RADIX_BINARY: letter = 'b'; break;
    case RADIX_OCTAL: letter = 'o'; break;
    case RADIX_DECIMAL: letter = 's'; break;
    case RADIX_HEXADECIMAL: letter = 'h'; break;
    case RADIX_ASCII: letter = 'a'; break;
    case RADIX_UNSIGNED: letter = 'u'; break;
    default:
        letter = type->kind == TD_REG_SIGNED || type->kind == TD_MEMELEM_SIGNED ? 'd' : 'b';
        break;
    }
    const char *text = vl_reg_to_radix_string(v, type, letter, 1);
    if (text && format_room())
        puts_text(text);
}

// A net's bit bytes (bit i is entry i, entry 0 the right-bound bit) packed
// into a four-state value of the net's width.
static void format_net(const void *value, const type_desc *type)
{
    int32_t width = td_width(type) > 0 ? td_width(type) : 1;
    const uint8_t *bits = (const uint8_t *)value;
    if (width == 1 && !radix_base(current_radix)) {
        puts_text(vl_strength_to_string(bits[0]));
        return;
    }
    type_desc reg = *type;
    reg.kind = TD_REG;
    vreg *v = vreg_scratch(width);
    int pairs = (width + 31) / 32;
    for (int i = 0; i < pairs; i++)
        v[i].val = v[i].unk = 0;
    for (int32_t i = 0; i < width; i++) {
        uint32_t bit = 1u << (i % 32);
        switch (bits[i] & 3) {
        case 1: v[i / 32].val |= bit; break;                          // 1
        case 2: v[i / 32].unk |= bit; break;                          // Z
        case 3: v[i / 32].val |= bit; v[i / 32].unk |= bit; break;    // X
        default: break;                                               // 0
        }
    }
    format_vreg(v, &reg);
}

// ------------------------------------------------------------ arrays

static void format_value_by_kind(const void *value, const type_desc *type);

// One group of mapped elements ('0', '1', 'Z', 'X'): its value, "Z" when
// all are Z, "X" when any is X or Z mixes with 0 and 1.
static void format_vector_group(const char *bits, int n, const char *number_format, int sign)
{
    int x = 0, z = 0, valid = 0;
    uint32_t v = 0;
    for (int i = 0; i < n; i++) {
        char c = bits[i];
        if (c == 'X')
            x++;
        else if (c == 'Z')
            z++;
        else
            valid++;
        v = (v << 1) | (c == '1');
    }
    if (x || (z && valid)) {
        put_char('X');
        return;
    }
    if (z) {
        put_char('Z');
        return;
    }
    if (current_radix == RADIX_ASCII) {
        if (!is_control((int32_t)v))
            put_char((char)v);
        return;
    }
    if (sign && n < 32 && bits[0] == '1')
        v |= ~0u << n;   // the leftmost bit is the sign
    putf(number_format, v);
}

static void format_vector_wide(const char *bits, int n)
{
    int z = 0, bad = 0;
    uint64_t v = 0;
    for (int i = 0; i < n; i++) {
        if (bits[i] == 'Z')
            z++;
        else if (bits[i] != '0' && bits[i] != '1')
            bad++;
        v = (v << 1) | (bits[i] == '1');
    }
    if (z == n) {
        put_char('Z');
        return;
    }
    if (z || bad) {
        put_char('X');
        return;
    }
    if (current_radix == RADIX_DECIMAL) {
        if (n < 64 && bits[0] == '1')
            v |= ~UINT64_C(0) << n;
        putf("%lld", (long long)(int64_t)v);
    } else {
        putf("%llu", (unsigned long long)v);
    }
}

static int enum_vector_radix(int radix)
{
    switch (radix) {
    case RADIX_BINARY: case RADIX_OCTAL: case RADIX_DECIMAL: case RADIX_HEXADECIMAL:
    case RADIX_ASCII: case RADIX_UNSIGNED:
        return 1;
    default:
        return 0;
    }
}

static void format_enum_vector(const void *value, const type_desc *type)
{
    const type_desc *element = td_element(type);
    int esize = element->size > 0 ? element->size : 1;
    int n = type->size / esize;
    const char *map = list_translate_map(element);
    int last = enum_last(element);
    // The mapped elements, at most one text's worth.
    static char bits[VALUE_TEXT_LIMIT + 1];
    if (n > VALUE_TEXT_LIMIT)
        n = VALUE_TEXT_LIMIT;
    for (int i = 0; i < n; i++) {
        int32_t pos = grab((const uint8_t *)value + (size_t)i * esize, esize);
        bits[i] = pos >= 0 && pos <= last && map ? map[pos] : 'X';
    }
    if (current_radix == RADIX_DECIMAL || current_radix == RADIX_UNSIGNED) {
        if (n > 64)
            puts_text("(*****)");
        else if (n > 32)
            format_vector_wide(bits, n);
        else if (n > 0)
            format_vector_group(bits, n, current_radix == RADIX_DECIMAL ? "%d" : "%u",
                                current_radix == RADIX_DECIMAL);
        return;
    }
    int group = current_radix == RADIX_BINARY ? 1 : current_radix == RADIX_OCTAL ? 3
              : current_radix == RADIX_HEXADECIMAL ? 4 : 8;
    int first = n % group ? n % group : group;
    for (int at = 0; at < n && format_room(); ) {
        int len = at == 0 ? (first < n ? first : n) : group;
        format_vector_group(bits + at, len, "%X", 0);
        at += len;
    }
}

static void format_array_value(const void *value, const type_desc *type)
{
    const type_desc *element = td_element(type);
    if (!element || type->size <= 0)
        return;
    if (current_radix != RADIX_SYMBOLIC && element->kind == TD_ENUM && enum_last(element) < 70 &&
        enum_vector_radix(current_radix)) {
        format_enum_vector(value, type);
        return;
    }
    int esize = element->size;
    if (esize <= 0)
        return;
    int n = type->size / esize;
    const uint8_t *v = (const uint8_t *)value;
    int looked = n < 30001 ? n : 30001;
    int string = element->kind == TD_ENUM;
    for (int i = 0; string && i < looked; i++)
        string = is_char_literal(element, grab(v + (size_t)i * esize, esize));
    if (string) {
        int quoting = value_text_quoting;
        if (quoting)
            put_char('"');
        value_text_quoting = 0;
        for (int i = 0; i < n && format_room(); i++)
            format_enum_value(grab(v + (size_t)i * esize, esize), element);
        value_text_quoting = quoting;
        if (quoting)
            put_char('"');
        return;
    }
    for (int i = 0; i < n && format_room(); i++) {
        if (i)
            put_char(' ');
        put_char('{');
        format_value_by_kind(v + (size_t)i * esize, element);
        put_char('}');
    }
}

static void format_record_value(const void *value, const type_desc *type)
{
    const td_member *members = td_members(type);
    int count = td_member_count(type);
    for (int i = 0; members && i < count && format_room(); i++) {
        if (i)
            put_char(' ');
        put_char('{');
        format_value_by_kind((const uint8_t *)value + members[i].offset, members[i].type);
        put_char('}');
    }
}

// ------------------------------------------------------------ by kind

static void format_value_by_kind(const void *value, const type_desc *type)
{
    if (!type)
        return;
    depth++;
    switch (type->kind) {
    case TD_SCALAR:
    case TD_INTEGER:
        if (current_width == 0)
            current_width = 8 * (type->size > 0 ? type->size : 4);
        format_integer_value(grab(value, type->size));
        break;
    case TD_PHYS: {
        if (type->size == 8) {
            int64_t n;
            memcpy(&n, value, 8);
            putf("%lld", (long long)n);
        } else {
            format_integer_value(grab(value, type->size));
        }
        const td_unit *units = (const td_unit *)type->element;
        if (units && units[0].name) {
            put_char(' ');
            puts_text(units[0].name);
        }
        break;
    }
    case TD_ENUM:
        format_enum_value(grab(value, type->size), type);
        break;
    case TD_FLOAT:
    case TD_REAL: {
        double d;
        if (type->size == 4) {
            float f;
            memcpy(&f, value, 4);
            d = f;
        } else {
            memcpy(&d, value, 8);
        }
        putf("%g", d);
        break;
    }
    case TD_TIME: {
        int64_t t;
        memcpy(&t, value, 8);
        puts_text(time_to_string(time64_make(t), TIME_FMT_LARGEST_UNIT));
        break;
    }
    case TD_ACCESS: {
        void *pointer;
        memcpy(&pointer, value, sizeof pointer);
        if (!pointer) {
            puts_text("NULL");
            break;
        }
        putf("[%lX] ", (unsigned long)(uintptr_t)pointer);
        const type_desc *designated = td_element(type);
        if (depth == 1 && designated) {
            if (designated->kind == TD_ARRAY) {
                const value_desc *object = (const value_desc *)pointer;
                format_value_by_kind(object->value, object->type);
            } else {
                format_value_by_kind(pointer, designated);
            }
        }
        break;
    }
    case TD_FILE:
        transcript_printf("Can't examine FILE type\n");
        put_char('?');
        break;
    case TD_ARRAY:
        format_array_value(value, type);
        break;
    case TD_RECORD:
        format_record_value(value, type);
        break;
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET:
        format_vreg((const vreg *)value, type);
        break;
    case TD_NET:
        format_net(value, type);
        break;
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
        format_vreg(vl_reg_from_bytes(nullptr, type, value, type), type);
        break;
    default:
        transcript_printf("Unknown type descriptor.\n");
        break;
    }
    depth--;
}

// ------------------------------------------------------------ entry points

struct format_call {
    const void *value;
    const type_desc *type;
};

static int format_body(void *argument)
{
    format_call *call = (format_call *)argument;
    format_value_by_kind(call->value, call->type);
    return 0;
}

const char *format_value_text(const void *value, const type_desc *type, int radix, int width)
{
    text_reset();
    current_radix = radix ? radix : default_radix;
    current_width = width;
    depth = 0;
    format_call call = {value, type};
    // A fault while the value is read (the signal handler raises under the
    // guard) or a report made during the formatting abandons it.
    value_format_guard = 1;
    int status = fail_guard_try(format_body, &call);
    value_format_guard = 0;
    if (status != 0) {
        depth = 0;
        text_reset();
        puts_text("<Bad data>");
        return text_buffer;
    }
    if (width > 0 && cursor > width) {
        int n = width < VALUE_TEXT_LIMIT ? width : VALUE_TEXT_LIMIT;
        memset(text_buffer, '*', n);
        text_buffer[n] = 0;
        cursor = n;
    }
    return text_buffer;
}

const char *fli_value_image(const void *value, const type_desc *type, int radix, int width)
{
    value_text_quoting = 1;
    const char *text = format_value_text(value, type, radix, width);
    value_text_quoting = 0;
    return text;
}

// ------------------------------------------------------------ describe

static int describe_depth;

static void describe_indent(Tcl_DString *text)
{
    for (int i = 0; i < describe_depth; i++)
        Tcl_DStringAppend(text, "  ", 2);
}

static void describe_line(Tcl_DString *text, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void describe_line(Tcl_DString *text, const char *fmt, ...)
{
    char line[256];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    describe_indent(text);
    Tcl_DStringAppend(text, line, -1);
}

static int is_vector(const type_desc *type)
{
    return td_vector_flag(type) || td_width(type) > 1 || td_left(type) != 0;
}

static void describe_enum(const type_desc *type, Tcl_DString *text)
{
    int line_start = Tcl_DStringLength(text);
    describe_indent(text);
    Tcl_DStringAppend(text, "Enum: (", -1);
    const char *const *lits = td_literals(type);
    int last = enum_last(type);
    for (int i = 0; lits && i <= last; i++) {
        if (i)
            Tcl_DStringAppend(text, ",", 1);
        if (Tcl_DStringLength(text) - line_start > 60) {
            if (describe_depth == 1) {
                Tcl_DStringAppend(text, "\n", 1);
                line_start = Tcl_DStringLength(text);
                for (int k = 0; k < describe_depth + 3; k++)
                    Tcl_DStringAppend(text, "  ", 2);
            } else {
                Tcl_DStringAppend(text, "...", 3);
                break;
            }
        }
        Tcl_DStringAppend(text, lits[i] ? lits[i] : "", -1);
    }
    Tcl_DStringAppend(text, ")\n", 2);
}

void describe_type(const type_desc *type, Tcl_DString *text)
{
    describe_depth++;
    if (!type) {
        describe_line(text, "Event\n");
        describe_depth--;
        return;
    }
    switch (type->kind) {
    case TD_SCALAR:
        describe_line(text, "Scalar (%ld %s %ld)\n", (long)td_left(type), dir_name(type->direction),
                      (long)td_right(type));
        break;
    case TD_ARRAY:
        describe_line(text, "Array(%ld %s %ld) of\n", (long)td_left(type), dir_name(type->direction),
                      (long)td_right(type));
        describe_type(td_element(type), text);
        break;
    case TD_RECORD: {
        describe_line(text, "Record\n");
        const td_member *members = td_members(type);
        for (int i = 0; members && i < td_member_count(type); i++) {
            describe_depth++;
            describe_line(text, "field %s =>\n", members[i].name ? members[i].name : "");
            describe_type(members[i].type, text);
            describe_depth--;
        }
        break;
    }
    case TD_ENUM:
        describe_enum(type, text);
        break;
    case TD_INTEGER:
    case TD_REG_SIGNED:
    case TD_MEMELEM_SIGNED:
        describe_line(text, "Integer\n");
        break;
    case TD_PHYS:
        describe_line(text, "Physical type\n");
        break;
    case TD_FLOAT:
    case TD_REAL:
        describe_line(text, "Real type\n");
        break;
    case TD_FILE:
        describe_line(text, "File\n");
        break;
    case TD_ACCESS:
        describe_line(text, "Access type\n");
        if (describe_depth == 1 && td_element(type))
            describe_type(td_element(type), text);
        break;
    case TD_REG:
    case TD_MEMELEM:
        if (is_vector(type))
            describe_line(text, "Register [%ld:%ld]\n", (long)td_left(type), (long)td_right(type));
        else
            describe_line(text, "Register\n");
        break;
    case TD_NET:
    case TD_ATOMIC_NET:
        if (is_vector(type))
            describe_line(text, "Net [%ld:%ld]\n", (long)td_left(type), (long)td_right(type));
        else
            describe_line(text, "Net\n");
        break;
    default:
        describe_line(text, "Scalar (size = %d)\n", (int)type->size);
        break;
    }
    describe_depth--;
}
