/*
 * Loads memory words from text that comes either from a file or from string arguments. Each task
 * fills the static state rs, then readmem_parse draws tokens from get_token, which reads through
 * next_char and so need not know the source. A token starting with "@" moves the address; another
 * is converted into rs.value and stored, and the address steps towards the finish. A message ends
 * the reading, but words stored before it stay in the memory. As rs is shared by all the tasks,
 * one call must end before the next begins.
 */
#include "kernel/verilog/readmem.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

constexpr int READMEM_TOKEN_STEP = 1024;
// Both markers are negative, so they cannot equal a character, which next_char returns as 0 to
// 255.
constexpr int SOURCE_END = -1;
constexpr int SOURCE_SEPARATOR = -2;   // end of one string argument

// The reading state of one call.
struct readmem_state {
    FILE             *file;          // reading a file, else strings
    const char       *name;          // the file name as opened
    int               arg;           // strings: the current argument
    int               last_arg;
    const char       *cursor;        // strings: position in the current argument
    // Since 0 means nothing is held, a NUL character could not be given back.
    int               pushed;        // a character given back, or 0
    int               line;          // file: the current line
    int               where_line;    // line or argument of the current token
    int               bits;          // bits per digit: 1 or 4
    int32_t           width;         // bits of a memory word
    int64_t           start, finish;
    int               finish_given;
    // Where the next data word goes; it may lie one step past the finish after the last word.
    int64_t           address;
    int               step;
    char             *token;
    int               token_length;
    int               token_room;
    vreg             *value;
    // Set by readmem_warn. get_token returns false both at the end of the source and after a
    // message, and this tells the two apart.
    int               error;
    systf_memory_info memory;
};

static readmem_state rs;

// "line 3 of "f.mem"" or "argument 5 of system task".
static const char *readmem_where(int where)
{
    // The next call overwrites this buffer, so the result must be used at once, as the
    // readmem_warn calls do.
    static char text[READMEM_NAME_MAX + 64];   // names are at most READMEM_NAME_MAX
    if (rs.file)
        snprintf(text, sizeof text, "line %d of \"%s\"", where, rs.name);
    else
        snprintf(text, sizeof text, "argument %d of system task", where);
    return text;
}

static int where_now()
{
    return rs.file ? rs.line : rs.arg;
}

// Every message ends the reading.
static void readmem_warn(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void readmem_warn(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    char *text = (char *)malloc(n > 0 ? (size_t)n + 1 : 1);
    if (text) {
        // The measuring pass has used up the argument list, so it is started again for the real
        // formatting.
        va_start(ap, fmt);
        vsnprintf(text, (size_t)n + 1, fmt, ap);
        va_end(ap);
        systf_args.warning(text);
        free(text);
    }
    rs.error = 1;
}

static int next_char()
{
    if (rs.pushed) {
        int c = rs.pushed;
        rs.pushed = 0;
        return c;
    }
    if (rs.file) {
        int c = getc(rs.file);
        return c == EOF ? SOURCE_END : c;
    }
    if (rs.arg > rs.last_arg)
        return SOURCE_END;
    // A null cursor means the current argument has not been fetched yet.
    if (!rs.cursor)
        rs.cursor = systf_args.arg_cstring(rs.arg);
    if (*rs.cursor)
        return (unsigned char)*rs.cursor++;
    // The separator is returned once per argument, so a token cannot run on into the next one:
    // "12" followed by "34" gives two words. An empty string gives just the separator.
    rs.arg++;
    rs.cursor = nullptr;
    return SOURCE_SEPARATOR;
}

static bool is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == SOURCE_SEPARATOR;
}

static void token_add(int c)
{
    // The extra 1 keeps a byte for the terminator: with 1024 bytes the buffer grows when 1023
    // characters are already held.
    if (rs.token_length + 1 >= rs.token_room) {
        rs.token_room += READMEM_TOKEN_STEP;
        rs.token = (char *)mem_realloc(rs.token, (size_t)rs.token_room);
    }
    rs.token[rs.token_length++] = (char)c;
    rs.token[rs.token_length] = '\0';
}

// Skips a comment after its "/"; false after a message.
static bool skip_comment()
{
    int start = where_now();
    int c = next_char();
    if (c == '/') {
        // The comment ends with its line, and when reading strings with
        // its string argument too: the next argument is read again.
        while ((c = next_char()) != SOURCE_END && c != '\n' && c != SOURCE_SEPARATOR)
            ;
        if (c == '\n')
            rs.line++;
        return true;
    }
    if (c == '*') {
        int prev = 0;
        for (;;) {
            c = next_char();
            if (c == SOURCE_END) {
                readmem_warn("Unterminated comment starting at %s", readmem_where(start));
                return false;
            }
            if (c == '\n')
                rs.line++;
            if (prev == '*' && c == '/')
                return true;
            prev = c;
        }
    }
    if (c == '\n')
        rs.pushed = c;
    readmem_warn("Malformed comment at %s", readmem_where(start));
    return false;
}

// The next token in rs.token; false at the end of the source or after a
// message.
static bool get_token()
{
    rs.token_length = 0;
    rs.token[0] = '\0';
    for (;;) {
        int c = next_char();
        // A token that runs up to the end is still delivered; the next call finds the end again
        // and returns false.
        if (c == SOURCE_END)
            return rs.token_length > 0;
        if (is_blank(c)) {
            if (c == '\n')
                rs.line++;
            if (rs.token_length > 0)
                return true;
            continue;
        }
        if (c == '/') {
            if (!skip_comment())
                return false;
            if (rs.token_length > 0)
                return true;
            continue;
        }
        if (rs.token_length == 0) {
            rs.where_line = where_now();
            if (c == '_') {
                readmem_warn("Illegal leading underscore at %s", readmem_where(rs.where_line));
                return false;
            }
        }
        // Later underscores are dropped here, so they do not count towards the digit limit:
        // "12_34" becomes "1234".
        if (c == '_')
            continue;
        token_add(c);
    }
}

static int digit_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static bool in_range(int64_t a)
{
    int64_t lo = rs.start < rs.finish ? rs.start : rs.finish;
    int64_t hi = rs.start < rs.finish ? rs.finish : rs.start;
    return a >= lo && a <= hi;
}

// "@" and hexadecimal digits; false after a message.
static bool read_address()
{
    uint64_t a = 0;
    for (const char *p = rs.token + 1; *p; p++) {
        int d = digit_value((unsigned char)*p);
        if (d < 0) {
            readmem_warn("Illegal character '%c' in address at %s", *p, readmem_where(rs.where_line));
            return false;
        }
        a = a * 16 + (uint64_t)d;
        // Testing after each digit keeps the 64-bit sum from overflowing, however long the token
        // is.
        if (a > 0xffffffffu) {
            readmem_warn("Address is out of bounds at %s", readmem_where(rs.where_line));
            return false;
        }
    }
    // The limits are the start and finish in force, not the whole memory: with start 4 and finish
    // 7, "@2" is refused.
    if (!in_range((int64_t)a)) {
        readmem_warn("Address is out of bounds at %s", readmem_where(rs.where_line));
        return false;
    }
    rs.address = (int64_t)a;
    return true;
}

// Shifts the value left by the digit's bits and puts the digit's bits
// (value word a, unknown word u, each all ones or the digit) in.
static void shift_in(uint32_t a, uint32_t u)
{
    int32_t n = (rs.width + 31) / 32;
    int b = rs.bits;
    // Goes from the highest word down, because each word needs the top bits of the one below
    // before that one is shifted. With 40 bits and hexadecimal digits, word 1 takes the top four
    // bits of word 0, and word 0 takes the new digit.
    for (int32_t i = n - 1; i >= 0; i--) {
        uint32_t ca = i > 0 ? rs.value[i - 1].val >> (32 - b) : a;
        uint32_t cu = i > 0 ? rs.value[i - 1].unk >> (32 - b) : u;
        rs.value[i].val = (rs.value[i].val << b) | ca;
        rs.value[i].unk = (rs.value[i].unk << b) | cu;
    }
    // Bits used in the top word, 1 to 32: a width of 40 gives 8. The masks drop what was shifted
    // beyond the width.
    int r = rs.width - 32 * (n - 1);
    rs.value[n - 1].val &= vl_mask[r];
    rs.value[n - 1].unk &= vl_mask[r];
}

// Converts the data token into rs.value; false after a message.
static bool convert_data()
{
    int32_t n = (rs.width + 31) / 32;
    // A short token is extended to the left by its first digit when that is x or z, and by 0
    // otherwise. In an 8-bit hexadecimal word "x" fills all bits with x, while "1x" gives
    // 0001xxxx. An x sets both val and unk; a z sets unk alone.
    uint32_t fill_a = 0, fill_u = 0;
    int first = (unsigned char)rs.token[0];
    if (first == 'x' || first == 'X')
        fill_a = fill_u = 0xffffffffu;
    else if (first == 'z' || first == 'Z' || first == '?')
        fill_u = 0xffffffffu;
    for (int32_t i = 0; i < n; i++) {
        rs.value[i].val = fill_a;
        rs.value[i].unk = fill_u;
    }
    int r = rs.width - 32 * (n - 1);
    rs.value[n - 1].val &= vl_mask[r];
    rs.value[n - 1].unk &= vl_mask[r];
    uint32_t all = vl_mask[rs.bits];
    for (const char *p = rs.token; *p; p++) {
        int c = (unsigned char)*p;
        if (c == 'x' || c == 'X') {
            shift_in(all, all);
            continue;
        }
        if (c == 'z' || c == 'Z' || c == '?') {
            shift_in(0, all);
            continue;
        }
        int d = digit_value(c);
        if (d < 0) {
            readmem_warn("Illegal character '%c' in data at %s", c, readmem_where(rs.where_line));
            return false;
        }
        // digit_value accepts hexadecimal digits for both radices, so binary data needs this
        // further limit.
        if (rs.bits == 1 && d > 1) {
            readmem_warn("Illegal binary digit '%c' in data at %s", c, readmem_where(rs.where_line));
            return false;
        }
        shift_in((uint32_t)d, 0);
    }
    return true;
}

static void store_word()
{
    const systf_memory_info *m = &rs.memory;
    // The storage begins with the word at the first bound, whichever way the range runs. Address 5
    // is index 5 in [0:255] and index 250 in [255:0]. The caller must have checked the address, as
    // nothing is checked here.
    int64_t index = m->first <= m->second ? rs.address - m->first : m->first - rs.address;
    unsigned char *word = (unsigned char *)m->storage + index * m->word_type->size;
    vl_reg_store_bytes(word, m->word_type, rs.value, m->word_type);
}

// Reads the words from the source into the memory.
static void readmem_parse()
{
    rs.step = rs.finish < rs.start ? -1 : 1;
    rs.address = rs.start;
    int64_t words = 0;
    // Hexadecimal digits are rounded up: 9 bits allow 3. Surplus bits in the leading digit are cut
    // without a message, so "FF" in a 6-bit word stores 3F.
    int max_digits = rs.bits == 1 ? rs.width : (rs.width - 1) / 4 + 1;
    while (get_token()) {
        if (rs.token[0] == '@') {
            if (!read_address())
                return;
            continue;
        }
        if (rs.token_length > max_digits) {
            readmem_warn("Too many digits in data at %s", readmem_where(rs.where_line));
            return;
        }
        // Tested when a word arrives and not after the step, so data that exactly fills the range
        // passes without a message.
        if (!in_range(rs.address)) {
            readmem_warn("Too many data words read at %s", readmem_where(rs.where_line));
            return;
        }
        if (!convert_data())
            return;
        store_word();
        words++;
        rs.address += rs.step;
    }
    if (rs.error)
        return;
    // The count is of words stored, not of distinct addresses, and it is checked only when a
    // finish was given. Start 0 and finish 7 call for 8 words.
    int64_t span = rs.finish > rs.start ? rs.finish - rs.start : rs.start - rs.finish;
    if (rs.finish_given && words < span + 1)
        readmem_warn("Too few data words read");
}

static bool given(int n)
{
    return n <= systf_args.arg_count() && systf_args.arg_type(n) != TF_NULLPARAM;
}

enum setup_result {
    SETUP_STOP,         // nothing read, nothing propagated
    SETUP_NO_DATA,      // nothing read; the change is still propagated
    SETUP_READ,
};

// Sets up the state for the memory argument; start and finish from the
// arguments given, else the bounds.
static setup_result readmem_setup(int bits, int memory_arg, int start_arg, int finish_arg)
{
    // This wipes the whole state, so the file, name and argument positions must be set after the
    // setup returns.
    memset(&rs, 0, sizeof rs);
    rs.bits = bits;
    rs.line = 1;
    // The check at elaboration refuses other arguments; a call that comes
    // here anyway reads nothing.
    if (!systf_args.arg_memory(memory_arg, &rs.memory) || !rs.memory.storage || !rs.memory.word_type ||
        rs.memory.word_width <= 0) {
        systf_arg_error(memory_arg == 1 ? "first argument must be a memory" : "second argument must be a memory");
        return SETUP_STOP;
    }
    rs.width = rs.memory.word_width;
    // Without start and finish arguments loading runs upwards from the lowest address, even for a
    // memory declared [7:0].
    int64_t lo = rs.memory.first < rs.memory.second ? rs.memory.first : rs.memory.second;
    int64_t hi = rs.memory.first < rs.memory.second ? rs.memory.second : rs.memory.first;
    rs.start = lo;
    rs.finish = hi;
    if (given(start_arg)) {
        rs.start = systf_args.arg_int(start_arg);
        if (rs.start < lo || rs.start > hi) {
            readmem_warn("Start address is out of bounds");
            return SETUP_STOP;
        }
    }
    if (given(finish_arg)) {
        rs.finish_given = 1;
        rs.finish = systf_args.arg_int(finish_arg);
        if (rs.finish < lo || rs.finish > hi) {
            readmem_warn("Finish address is out of bounds");
            return SETUP_NO_DATA;
        }
    }
    // get_token writes the terminator before reading anything, so the buffer must exist before
    // parsing.
    rs.token_room = READMEM_TOKEN_STEP;
    rs.token = (char *)mem_zalloc((size_t)rs.token_room);
    rs.value = (vreg *)mem_zalloc((size_t)vreg_byte_size(rs.width > 0 ? rs.width : 1));
    return SETUP_READ;
}

static void readmem_free()
{
    mem_free(rs.token);
    mem_free(rs.value);
    rs.token = nullptr;
    rs.value = nullptr;
}

// Opens the file of argument 1; null after the warning. A name over the
// limit fails as a whole rather than opening a cut name.
static FILE *readmem_open(char *name)
{
    // The buffer passed in must hold READMEM_NAME_MAX + 1 bytes; the name is copied and expanded
    // there and stays in use for messages.
    const char *given_name = systf_args.arg_cstring(1);
    size_t len = strlen(given_name);
    if (len > (size_t)READMEM_NAME_MAX) {
        readmem_warn("Failed to open file %s for reading", given_name);
        return nullptr;
    }
    memcpy(name, given_name, len + 1);
    if (strchr(name, '$') && expand_env_vars(name, READMEM_NAME_MAX + 1) != 0) {
        readmem_warn("Failed to open file %s for reading", name);
        return nullptr;
    }
    FILE *fp = fopen(name, "r");
    if (!fp)
        readmem_warn("Failed to open file %s for reading", name);
    return fp;
}

static int readmem_checktf_body()
{
    int count = systf_args.arg_count();
    if (count < 2 || count > 4)
        return systf_arg_error(nullptr);
    if (systf_args.arg_node_type(2) != TF_MEMORY_NODE)
        return systf_arg_error("second argument must be a memory");
    return 0;
}

static int sreadmem_checktf_body()
{
    // The memory, start, finish and at least one string. Start and finish may be left empty but
    // still take their places.
    if (systf_args.arg_count() < 4)
        return systf_arg_error("requires at least 4 arguments");
    if (systf_args.arg_node_type(1) != TF_MEMORY_NODE)
        return systf_arg_error("first argument must be a memory");
    return 0;
}

int readmem_checktf(int, int, int) { return readmem_checktf_body(); }
int sreadmem_checktf(int, int, int) { return sreadmem_checktf_body(); }

static int readmem_task(int bits, int reason)
{
    if (reason == REASON_CHECKTF)
        return readmem_checktf_body();
    if (reason != REASON_CALLTF)
        return 0;
    char name[READMEM_NAME_MAX + 1];
    memset(&rs, 0, sizeof rs);
    FILE *fp = readmem_open(name);
    if (!fp)
        return 0;
    setup_result setup = readmem_setup(bits, 2, 3, 4);
    if (setup == SETUP_READ) {
        rs.file = fp;
        rs.name = name;
        readmem_parse();
    }
    // Propagated even when parsing ended in a message, because earlier words may already have
    // changed the memory.
    if (setup != SETUP_STOP)
        systf_args.propagate(2);
    readmem_free();
    fclose(fp);
    rs.file = nullptr;
    // The name lives in this function's frame, so the pointer must not outlast the call.
    rs.name = nullptr;
    return 0;
}

static int sreadmem_task(int bits, int reason)
{
    if (reason == REASON_CHECKTF)
        return sreadmem_checktf_body();
    if (reason != REASON_CALLTF)
        return 0;
    setup_result setup = readmem_setup(bits, 1, 2, 3);
    if (setup == SETUP_READ) {
        // rs.file stays null after the setup, which makes next_char read the strings, from
        // argument 4 to the last.
        rs.arg = 4;
        rs.last_arg = systf_args.arg_count();
        readmem_parse();
    }
    if (setup != SETUP_STOP)
        systf_args.propagate(1);
    readmem_free();
    return 0;
}

int systf_readmemb(int, int reason, int) { return readmem_task(1, reason); }
int systf_readmemh(int, int reason, int) { return readmem_task(4, reason); }
int systf_sreadmemb(int, int reason, int) { return sreadmem_task(1, reason); }
int systf_sreadmemh(int, int reason, int) { return sreadmem_task(4, reason); }
