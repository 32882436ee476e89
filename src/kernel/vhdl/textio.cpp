// textio lines, READ and WRITE, READLINE and WRITELINE, 'IMAGE and 'VALUE.
#include "kernel/vhdl/textio.h"

#include "kernel/core/composite.h"
#include "kernel/core/temp_heap.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/vhdl_literals.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Backs VHDL text lines with records holding a descriptor, a character buffer and a count of spare
// room. The WRITE calls turn a value into text and add it to the end of a line, possibly replacing
// the record behind *L; WRITELINE sends the line out and leaves this shared empty record in its
// place. READLINE fills a record from a file, and the READ calls take values off its front.
// Between calls, length plus room is the record's capacity, and this shared record is neither
// filled nor freed. 'IMAGE and 'VALUE work on type descriptors and strings instead of lines.
textio_line_rec textio_empty_line;

// -------------------------------------------------------------- CHARACTER

// Until compiled code initialises CHARACTER, strings get a stand-in of
// 256 one-byte literals so their descriptors have a size.
static type_desc fallback_character;

const type_desc *textio_character_type(void)
{
    if (vhdl_character_type)
        return vhdl_character_type;
    if (fallback_character.size == 0) {
        fallback_character.kind = TD_ENUM;
        fallback_character.direction = 1;
        fallback_character.size = 1;
        fallback_character.left.w.lo = 0;
        fallback_character.right.w.lo = 255;
        fallback_character.low.w.lo = 0;
        fallback_character.high.w.lo = 255;
    }
    return &fallback_character;
}

// ---------------------------------------------------------------- records

static inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A null line counts as length 0, which lets callers measure before they test the pointer.
int32_t textio_line_length(const textio_line_rec *l)
{
    return l ? td_length(&l->desc) : 0;
}

// Keeps the direction already in the descriptor: length 5 becomes 5 downto 1 or 1 to 5. The
// direction must therefore be set before the first call on a new record. Room is not touched; the
// caller adjusts it so that length plus room still equals the capacity.
void textio_line_set_length(textio_line_rec *l, int32_t length)
{
    if (l->desc.direction == -1)
        init_array_desc(&l->desc, 0, length, 1, -1, textio_character_type());
    else
        init_array_desc(&l->desc, 0, 1, length, 1, textio_character_type());
}

static textio_line_rec *line_alloc(int32_t capacity)
{
    // Header and characters share one block, with the buffer starting right after the header, so a
    // single sim_free releases both. The extra byte is not counted in room.
    textio_line_rec *l = (textio_line_rec *)sim_alloc(sizeof(textio_line_rec) + (size_t)capacity + 1);
    l->chars = (char *)(l + 1);
    l->room = capacity;
    l->desc.direction = 1;
    textio_line_set_length(l, 0);
    return l;
}

textio_line_rec *textio_line_new(int32_t n) { return line_alloc(n + TEXTIO_LINE_EXTRA); }

static textio_line_rec *empty_line(void)
{
    // The shared record is set up on first use; a zero kind means that has not happened yet. Its
    // room of 0 matches the one-byte buffer, which holds no line text.
    if (!textio_empty_line.desc.kind) {
        textio_empty_line.desc.direction = 1;
        textio_line_set_length(&textio_empty_line, 0);
        static char nothing[1];
        textio_empty_line.chars = nothing;
        textio_empty_line.room = 0;
    }
    return &textio_empty_line;
}

// Accepts null and the shared empty record and does nothing for them, so callers can pass whatever
// *L held.
void textio_line_free(textio_line_rec *l)
{
    if (l && l != &textio_empty_line)
        sim_free(l);
}

// Drops n characters from the front of the line and gives their space back to room. Taking 2 from
// "12 ab" leaves " ab" with room larger by 2. A count beyond the length is cut to it, and with
// free_empty a fully used line is freed and *L pointed at the shared empty record.
void textio_line_consume(textio_line_rec **L, int32_t n, bool free_empty)
{
    textio_line_rec *l = *L;
    int32_t len = textio_line_length(l);
    if (n <= 0 || !l || l == &textio_empty_line)
        return;
    if (n > len)
        n = len;
    int32_t rest = len - n;
    if (rest == 0 && free_empty) {
        textio_line_free(l);
        *L = empty_line();
        return;
    }
    // The two ranges can overlap when fewer characters are dropped than remain, hence memmove.
    memmove(l->chars, l->chars + n, (size_t)rest);
    l->room += n;
    textio_line_set_length(l, rest);
}

// Makes room for w more characters in *L: a null L or the empty line gets
// a new record, a record too small is replaced by a larger copy.
static textio_line_rec *line_reserve(textio_line_rec **L, int32_t w)
{
    // The record behind *L may be freed here, so callers must go on with the returned pointer and
    // not with one read earlier.
    textio_line_rec *l = *L;
    if (!l || l == &textio_empty_line) {
        l = textio_line_new(w);
        *L = l;
        return l;
    }
    if (l->room >= w)
        return l;
    int32_t len = textio_line_length(l);
    textio_line_rec *c = line_alloc(len + w + TEXTIO_LINE_EXTRA);
    // textio_line_set_length reads the direction, so it is copied before the length is set;
    // otherwise a downto line would turn into a to line when it grows.
    c->desc.direction = l->desc.direction;
    memcpy(c->chars, l->chars, (size_t)len);
    // line_alloc set room to the full capacity, so the characters carried over are taken off,
    // leaving w + TEXTIO_LINE_EXTRA.
    c->room -= len;
    textio_line_set_length(c, len);
    textio_line_free(l);
    *L = c;
    return c;
}

// Appends text padded with blanks to at least field characters; a text longer than the field is
// written whole. "42" in a field of 5 gives "   42" for TS_RIGHT and "42   " otherwise. The text
// must not lie inside the line's own record, because line_reserve may free that before the copy.
void textio_line_append(textio_line_rec **L, const char *text, int32_t length, int side,
                        int32_t field)
{
    if (length < 0)
        length = 0;
    int32_t width = field > length ? field : length;
    textio_line_rec *l = line_reserve(L, width);
    int32_t len = textio_line_length(l);
    char *p = l->chars + len;
    int32_t pad = width - length;
    if (side == TS_RIGHT) {
        memset(p, ' ', (size_t)pad);
        memcpy(p + pad, text, (size_t)length);
    } else {
        memcpy(p, text, (size_t)length);
        memset(p + length, ' ', (size_t)pad);
    }
    l->room -= width;
    textio_line_set_length(l, len + width);
}

// Takes the pointer by value, so the caller's variable is not changed and must not be used as a
// line afterwards.
extern "C" void deallocate_array(textio_line_rec *l) { textio_line_free(l); }

// --------------------------------------------------------------- time text

// Case-blind comparison of n letters.
static bool letters_equal(const char *a, const char *b, int n)
{
    // Folding is applied to a alone, so b must be given in lower case, as the literals and unit
    // names passed here are.
    for (int i = 0; i < n; i++) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = (char)(x - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional number and a unit from the cursor. Cursor and count move on success only; on
// failure they keep their old values and *result is zero. A nonzero status_present silences the
// error reports, leaving the return value as the signal.
int textio_scan_time(const char **cursor, int *count, int status_present, tvrTime64T *result)
{
    const char *p = *cursor;
    int n = *count;
    // With no number in front, the unit stands for one of itself: "ns" reads as 1 ns.
    double value = 1.0;
    *result = tvrTime64T{0, 0};
    if (n > 0 && (is_digit(p[0]) || ((p[0] == '+' || p[0] == '-') && n > 1 && is_digit(p[1])))) {
        // A plus sign is stepped over here, while a minus sign is left in place for
        // scan_abstract_literal.
        bool plus = p[0] == '+';
        if (plus) {
            p++;
            n--;
        }
        int ok = 1;
        double real = 0;
        int32_t integer = 0;
        if (scan_abstract_literal(&real, &integer, &n, &p, &ok, 1, 1))
            value = real;
        else
            value = integer;
        if (!ok) {
            if (!status_present)
                rt_report(SEV_ERROR, "textio_scan_time: data is not a legal real.");
            return 0;
        }
        // "10ns" is accepted with a warning, which is given even when status_present is set.
        if (n > 0 && !is_blank(*p))
            rt_report(SEV_WARNING, "textio_scan_time: no space found between time literal and unit");
        while (n > 0 && is_blank(*p)) {
            p++;
            n--;
        }
    }
    static const struct { const char *name; int letters; int unit; } units[] = {
        {"fs", 2, TU_FS}, {"ps", 2, TU_PS}, {"ns", 2, TU_NS}, {"us", 2, TU_US},
        {"ms", 2, TU_MS}, {"hr", 2, TU_HR}, {"sec", 3, TU_SEC}, {"min", 3, TU_MIN},
    };
    // The shortest unit names have two letters, so with less text left the table is not searched
    // and unit stays at -1, meaning no match.
    int unit = -1, used = 0;
    if (n >= 2) {
        for (const auto &u : units) {
            if (u.letters <= n && letters_equal(p, u.name, u.letters)) {
                unit = u.unit;
                used = u.letters;
                break;
            }
        }
    }
    if (unit < 0) {
        if (!status_present)
            rt_report(SEV_ERROR, "textio_scan_time: invalid unit.");
        return 0;
    }
    // The work so far was done on local copies; this is the point where the caller's cursor and
    // count are brought up to date.
    p += used;
    n -= used;
    *result = real_to_ticks(value, time_unit_table[unit].femtos);
    *cursor = p;
    *count = n;
    return 1;
}

// Index of the resolution's unit group (fs 0, ps 1, ...).
static int resolution_group(void) { return time_resolution / 3; }

// Formats a time in the requested unit into buf, which must hold at least 80 characters, and
// returns buf. A unit of one tick leaves the choice to time_to_string, and a unit of zero selects
// the resolution's own unit group.
const char *textio_time_text(char *buf, tvrTime64T value, tvrTime64T unit)
{
    int64_t ticks = time64_value(value);
    int64_t unit_ticks = time64_value(unit);
    if (unit_ticks == 1) {
        snprintf(buf, 80, "%s", time_to_string(value, 0));
        return buf;
    }
    int r3 = resolution_group();
    int u;
    if (unit_ticks == 0) {
        u = r3;
    } else {
        double unit_fs = (double)unit_ticks * resolution_scale;
        // Takes the first table entry at least as large as the requested unit, with hours as the
        // fallback when no entry is large enough.
        u = TU_HR;
        for (int i = 0; i < TIME_UNIT_COUNT; i++)
            if (time_unit_table[i].femtos >= unit_fs) {
                u = i;
                break;
            }
    }
    double v = (double)ticks * resolution_scale / time_unit_table[u].femtos;
    // Units no larger than the resolution's group have no fraction to show, and minutes and hours
    // are not powers of 1000, so these are printed without decimals.
    if (u <= r3 || u == TU_MIN || u == TU_HR) {
        snprintf(buf, 80, "%.0f %s", v, time_unit_table[u].name);
        return buf;
    }
    // Three decimals per step between the unit and the resolution are enough to show one tick.
    // With a ps resolution, 1500 ps in ns is first written "1.500" and then trimmed to "1.5 ns";
    // 2000 ps becomes "2 ns".
    int decimals = 3 * (u - r3);
    char number[64];
    snprintf(number, sizeof number, "%.*f", decimals, v);
    size_t len = strlen(number);
    if (strchr(number, '.')) {
        while (len > 0 && number[len - 1] == '0')
            number[--len] = '\0';
        if (len > 0 && number[len - 1] == '.')
            number[--len] = '\0';
    }
    snprintf(buf, 80, "%s %s", number, time_unit_table[u].name);
    return buf;
}

// ------------------------------------------------------------------- READ

// Reports a failed READ without GOOD: the reason as a note, then the error.
static void read_failed(const char *reason, const char *closing)
{
    rt_report(SEV_NOTE, "%s", reason);
    rt_report(SEV_ERROR, "%s", closing);
}

// Reads one scalar from the front of the line. GOOD is cleared first and set only at the end; with
// GOOD present a failure shows there, without it through read_failed. A failed read leaves the
// line as it was, and a successful one consumes leading blanks together with the value.
extern "C" void textio_read(int32_t type, int32_t good_present, textio_line_rec **L, void *value,
                            uint8_t *good)
{
    static const char closing[] = "Textio read call failed.";
    if (good_present)
        *good = 0;
    textio_line_rec *l = *L;
    if (!l) {
        if (!good_present)
            read_failed("Textio read: called with null line pointer.", closing);
        return;
    }
    int32_t len = textio_line_length(l);
    const char *s = l->chars;
    int32_t i = 0;
    // For CHARACTER a blank is data, so " a" yields the blank and not the letter.
    if (type != TV_CHARACTER)
        while (i < len && is_blank(s[i]))
            i++;
    if (i >= len) {
        if (!good_present)
            read_failed("Textio read: called on empty line.", closing);
        return;
    }
    // A null reason after the switch means success. end counts from the start of the line, so
    // skipped blanks are included in what is consumed.
    const char *reason = nullptr;
    int32_t end = i;
    switch (type) {
    case TV_BIT:
        if (s[i] == '0' || s[i] == '1') {
            *(uint8_t *)value = (uint8_t)(s[i] - '0');
            end = i + 1;
        } else {
            reason = "Textio read bit: data is not 0 or 1.";
        }
        break;
    case TV_BOOLEAN:
        if (len - i >= 4 && letters_equal(s + i, "true", 4)) {
            *(uint8_t *)value = 1;
            end = i + 4;
        } else if (len - i >= 5 && letters_equal(s + i, "false", 5)) {
            *(uint8_t *)value = 0;
            end = i + 5;
        } else {
            reason = "Textio read boolean: data is not TRUE(true) or FALSE(false).";
        }
        break;
    case TV_CHARACTER:
        *(char *)value = s[i];
        end = i + 1;
        break;
    case TV_INTEGER:
    case TV_REAL: {
        bool is_int = type == TV_INTEGER;
        // The failure text is set in advance so that each early break below counts as a failure;
        // it is cleared once a value has been stored.
        reason = is_int ? "Textio read integer: data is not a legal integer."
                        : "Textio read real: data is not a legal real.";
        const char *p = s + i;
        int n = (int)(len - i);
        // The text must start with a digit, or a minus sign followed by one: "-5" passes this
        // test, while "+5" and ".5" do not.
        if (!(is_digit(p[0]) || (p[0] == '-' && n > 1 && is_digit(p[1]))))
            break;
        int ok = 1;
        double real = 0;
        int32_t integer = 0;
        int got_real = scan_abstract_literal(&real, &integer, &n, &p, &ok, good_present, 1);
        if (!ok)
            break;
        if (is_int) {
            if (got_real) {
                if (!good_present)
                    rt_report(SEV_ERROR, "looking for integer but found a real");
                break;
            }
            *(int32_t *)value = integer;
        } else {
            // An integer literal is accepted where a REAL is wanted, so "3" reads as 3.0.
            double d = got_real ? real : (double)integer;
            memcpy(value, &d, sizeof d);
        }
        reason = nullptr;
        end = (int32_t)(p - s);
        break;
    }
    case TV_TIME: {
        const char *p = s + i;
        // The scan advances p, and the distance from s afterwards is the number of characters to
        // consume.
        int n = (int)(len - i);
        tvrTime64T t;
        if (textio_scan_time(&p, &n, good_present, &t)) {
            memcpy(value, &t, sizeof t);
            end = (int32_t)(p - s);
        } else {
            reason = "Textio read time: data is not a legal time value.";
        }
        break;
    }
    default:
        reason = "Textio read: unsupported value type.";
        break;
    }
    if (reason) {
        if (!good_present)
            read_failed(reason, closing);
        return;
    }
    if (good_present)
        *good = 1;
    // Reached on success alone. Passing true replaces a fully read line by the shared empty
    // record.
    textio_line_consume(L, end, true);
}

// Fills exactly as many elements as the target has and leaves the rest of the line for later
// reads. GOOD, the reports and the consuming of the line follow the same rules as in textio_read.
extern "C" void textio_read_array(int32_t type, int32_t good_present, textio_line_rec **L,
                                  const type_desc *td, void *data, uint8_t *good)
{
    static const char closing[] = "Textio read array call failed.";
    if (good_present)
        *good = 0;
    int32_t n = td ? td_length(td) : 0;
    textio_line_rec *l = *L;
    if (!l) {
        if (!good_present)
            read_failed("Textio read array: called with null line pointer.", closing);
        return;
    }
    int32_t len = textio_line_length(l);
    if (len == 0) {
        // A target of length zero is satisfied by an empty line.
        if (n == 0) {
            if (good_present)
                *good = 1;
            return;
        }
        if (!good_present)
            read_failed("Textio read array: called on empty line.", closing);
        return;
    }
    const char *s = l->chars;
    char *out = (char *)data;
    const char *reason = nullptr;
    int32_t end = 0;
    if (type == TV_BIT_VECTOR) {
        // Leading blanks are skipped for bit vectors only; the string branch below takes them as
        // characters.
        int32_t i = 0;
        while (i < len && is_blank(s[i]))
            i++;
        if (i >= len) {
            reason = "Textio read array: called on empty line.";
        } else if (n > 0 && s[i] != '0' && s[i] != '1') {
            reason = "Textio read bit vector: data contains characters other than 0 and 1.";
        } else if (len - i < n) {
            reason = "Textio read bit vector: data length is less than parameter length.";
        } else {
            for (int32_t k = 0; k < n; k++) {
                char c = s[i + k];
                if (c != '0' && c != '1') {
                    reason = "Textio read bit vector: data length is less than parameter length.";
                    break;
                }
                // Elements are stored as positions 0 and 1, one byte each, and not as the digit
                // characters.
                out[k] = (char)(c - '0');
            }
            end = i + n;
        }
    } else {
        if (len < n)
            reason = "Textio read string: data length is less than parameter length.";
        else {
            // With a target of 4 and the line "abcdef", "abcd" is stored and "ef" stays in the
            // line.
            memcpy(out, s, (size_t)n);
            end = n;
        }
    }
    if (reason) {
        if (!good_present)
            read_failed(reason, closing);
        return;
    }
    if (good_present)
        *good = 1;
    textio_line_consume(L, end, true);
}

// ------------------------------------------------------------------ WRITE

extern "C" void textio_write(int32_t type, textio_line_rec **L, int32_t value, int32_t side,
                             int32_t field)
{
    char text[32];
    int32_t n;
    switch (type) {
    case TV_BIT:
        text[0] = value ? '1' : '0';
        n = 1;
        break;
    case TV_BOOLEAN:
        n = value ? 4 : 5;
        // The buffer is not terminated here; n carries the length, 4 for TRUE and 5 for FALSE.
        memcpy(text, value ? "TRUE" : "FALSE", (size_t)n);
        break;
    case TV_CHARACTER:
        text[0] = (char)value;
        n = 1;
        break;
    default:
        n = snprintf(text, sizeof text, "%ld", (long)value);
        break;
    }
    textio_line_append(L, text, n, side, field);
}

extern "C" void textio_write_array(int32_t type, textio_line_rec **L, const type_desc *td,
                                   const void *data, int32_t side, int32_t field)
{
    // A missing descriptor counts as length 0, so just the blanks of the field are written.
    int32_t n = td ? td_length(td) : 0;
    const char *in = (const char *)data;
    if (type == TV_BIT_VECTOR) {
        // Converted straight into the reserved room, padding included.
        int32_t width = field > n ? field : n;
        textio_line_rec *l = line_reserve(L, width);
        int32_t len = textio_line_length(l);
        char *p = l->chars + len;
        int32_t pad = width - n;
        // For TS_RIGHT the digits start after the padding. The whole width is blanked first and
        // the digits then overwrite their part.
        char *digits = side == TS_RIGHT ? p + pad : p;
        memset(p, ' ', (size_t)width);
        for (int32_t i = 0; i < n; i++)
            digits[i] = in[i] ? '1' : '0';
        // This branch bypasses textio_line_append, so it has to keep room and length in step
        // itself.
        l->room -= width;
        textio_line_set_length(l, len + width);
        return;
    }
    textio_line_append(L, in, n, side, field);
}

extern "C" void textio_write_64(textio_line_rec **L, double value, int32_t side, int32_t field,
                                int32_t digits)
{
    // The text is as long as the value and DIGITS make it (a large value
    // with many decimals runs to hundreds of characters), so it is sized
    // before it is formatted.
    if (digits < 0)
        digits = 0;
    // A first pass with no buffer returns the needed length. DIGITS of 0 selects exponent form:
    // 2.5 becomes "2.500000e+00", while DIGITS of 3 gives "2.500".
    int n = digits != 0 ? snprintf(nullptr, 0, "%.*f", (int)digits, value)
                        : snprintf(nullptr, 0, "%e", value);
    if (n < 0)
        n = 0;
    char small[64];
    // Up to 63 characters fit the local buffer with the terminator; longer text goes to a zeroed
    // heap block, which is freed below.
    char *text = (size_t)n < sizeof small ? small : (char *)mem_zalloc((size_t)n + 1);
    if (digits != 0)
        snprintf(text, (size_t)n + 1, "%.*f", (int)digits, value);
    else
        snprintf(text, (size_t)n + 1, "%e", value);
    textio_line_append(L, text, n, side, field);
    if (text != small)
        mem_free(text);
}

// Value and unit arrive as low and high halves and are put together again for textio_time_text,
// whose 80-character requirement the local buffer meets.
extern "C" void textio_write_time(textio_line_rec **L, uint32_t value_lo, int32_t value_hi,
                                  int32_t side, int32_t field, uint32_t unit_lo, int32_t unit_hi)
{
    char text[80];
    textio_time_text(text, tvrTime64T{value_lo, value_hi}, tvrTime64T{unit_lo, unit_hi});
    textio_line_append(L, text, (int32_t)strlen(text), side, field);
}

// -------------------------------------------------------------- READLINE

// Room added when a READLINE line outgrows its record, from the spare room
// k the record had when the read began.
static int32_t readline_growth(int32_t k)
{
    // Starting rooms of 100 and 600 give steps of 412 and 424, filling up to 512 and 1024. k is
    // not updated while a line is read, so repeated growth within one line adds the same step each
    // time.
    if (k < 512)
        return 512 - k;
    if (k < 1024)
        return 1024 - k;
    return 1024;
}

// Replaces the record by one with `more` characters of extra room,
// keeping the characters read so far.
static textio_line_rec *readline_grow(textio_line_rec **L, int32_t filled, int32_t more)
{
    textio_line_rec *old = *L;
    // The new record's room still counts the whole capacity, including the part already filled;
    // the caller subtracts what it holds. The old record is freed, so earlier pointers to it are
    // invalid.
    textio_line_rec *l = line_alloc(filled + more + TEXTIO_LINE_EXTRA);
    memcpy(l->chars, old->chars, (size_t)filled);
    textio_line_free(old);
    *L = l;
    return l;
}

// Replaces the contents of *L with the next line, without its line end. An unopened file or one
// opened for writing is reported before *L is touched.
extern "C" void textio_readline(user_file_rec *f, textio_line_rec **L)
{
    if (!f || !(f->name || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT)))) {
        rt_report(SEV_FATAL, "Attempt to read from an unopened file.");
        return;
    }
    if (!user_file_for_reading(f) || (f->flags & UF_STD_OUTPUT)) {
        rt_report(SEV_FATAL, "Attempt to read from a file opened for write or append.");
        return;
    }
    textio_line_rec *l = *L;
    if (l && l != &textio_empty_line) {
        // The old text is given up and its space returned to room, so an existing record is used
        // again instead of being allocated anew.
        l->room += textio_line_length(l);
        textio_line_set_length(l, 0);
    }
    // A record with no room at all could not take a character. textio_line_free accepts the null
    // and shared cases that also arrive here.
    if (!l || l == &textio_empty_line || l->room == 0) {
        textio_line_free(l);
        l = textio_line_new(0);
        *L = l;
    }
    int32_t k = l->room;   // capacity of the record: nothing is held now
    int32_t filled = 0;

    if (f->flags & UF_STD_INPUT) {
        // Standard input comes from the user interface. A null reply is treated as an empty line,
        // and trailing line ends are cut off.
        const char *reply = vhdl_io_hooks.gui_ask_for_stdin(">>");
        if (!reply)
            reply = "";
        size_t n = strlen(reply);
        while (n > 0 && (reply[n - 1] == '\n' || reply[n - 1] == '\r'))
            n--;
        // The cap keeps the length positive when it is converted to int32_t.
        if (n > 0x7FFFFFF0u)
            n = 0x7FFFFFF0u;
        // The whole reply is kept: a record too small grows to hold it.
        if ((int32_t)n > l->room)
            l = readline_grow(L, 0, (int32_t)n);
        memcpy(l->chars, reply, n);
        l->room -= (int32_t)n;
        textio_line_set_length(l, (int32_t)n);
        return;
    }

    if (!user_file_touch(f))
        return;
    bool ended = false, newline = false, gave_up = false;
    int error = 0;
    if (f->stream) {
        FILE *s = f->stream;
        // The kernel's one thread owns every user stream, so the
        // characters are taken without stdio's per-call locking.
        mem_hold_enter();
        // The loop is left through break alone, so mem_hold_leave below runs for each way out and
        // pairs with mem_hold_enter.
        for (;;) {
            // filled rises as room falls, so the capacity stays constant until the record is
            // replaced.
            int32_t capacity = filled + l->room;
            while (filled < capacity) {
                int c = getc_unlocked(s);
                if (c == EOF) {
                    if (ferror(s)) {
                        // errno is saved before clearerr, which might change it, and the error
                        // flag is cleared so that reading can go on after an interruption.
                        int err = errno;
                        clearerr(s);
                        if (err == EINTR) {
                            // Interrupted: service pending events and read
                            // on, or give up quietly when a break is pending.
                            if (vhdl_io_hooks.kernel_service())
                                continue;
                            gave_up = true;
                        } else {
                            error = 1;
                        }
                    }
                    // Set for a true end of file, an error and a break alike; error and gave_up
                    // tell them apart after the loop.
                    ended = true;
                    break;
                }
                // The newline is stored with the text and taken off at the end, so each pass
                // handles characters alike.
                l->chars[filled++] = (char)c;
                l->room--;
                if (c == '\n') {
                    newline = true;
                    break;
                }
            }
            if (ended || newline)
                break;
            l = readline_grow(L, filled, readline_growth(k));
            // Undoes the full-capacity count left by readline_grow, so that filled + room is the
            // capacity again.
            l->room -= filled;
        }
        mem_hold_leave();
    } else {
        // With no stream there is nothing to read, and the call ends in the past-end-of-file
        // report.
        ended = true;
    }
    if (error) {
        // The characters that arrived before the failure stay in the line, with a length that
        // matches them.
        textio_line_set_length(l, filled);
        rt_report(SEV_FATAL, "Read failure from textio file.");
        return;
    }
    if (gave_up) {
        textio_line_set_length(l, filled);
        return;
    }
    // A last line without a newline is still delivered: "abc" followed by end of file returns
    // "abc", and the next call, finding nothing, reports the end.
    if (ended && filled == 0) {
        textio_line_set_length(l, 0);
        rt_report(SEV_FATAL, "Read past end of file: %s", f->name ? f->name : "");
        return;
    }
    int32_t len = filled;
    // A carriage return is removed only in front of a newline. "ab\r\n" has filled = 4 and ends
    // with len = 2, and the two freed places go back to room.
    if (len > 0 && l->chars[len - 1] == '\n') {
        len--;
        if (len > 0 && l->chars[len - 1] == '\r')
            len--;
    }
    l->room += filled - len;
    textio_line_set_length(l, len);
}

// ------------------------------------------------------------- WRITELINE

extern "C" void textio_writeline(user_file_rec *f, textio_line_rec **L)
{
    if (!f || !(f->name || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT)))) {
        rt_report(SEV_FATAL, "Attempt to write to an unopened file.");
        return;
    }
    if (user_file_for_reading(f)) {
        rt_report(SEV_FATAL, "Attempt to write to a file opened for read.");
        return;
    }
    // If the file cannot be made ready, the line stays with the caller, unwritten and not freed.
    if (!user_file_touch(f))
        return;
    textio_line_rec *l = *L;
    int32_t len = textio_line_length(l);
    // A null or empty line is written as a blank line.
    const char *chars = l && len ? l->chars : "";
    if (f->flags & UF_STD_OUTPUT) {
        vhdl_io_hooks.transcript_write_line(chars, len);
        vhdl_io_hooks.transcript_flush();
    } else if (f->stream) {
        mem_hold_enter();
        fwrite(chars, 1, (size_t)len, f->stream);
        putc('\n', f->stream);
        mem_hold_leave();
    }
    // The line is used up by the write: its record is released, and the caller's pointer then
    // refers to the shared empty record, ready for the next WRITE.
    textio_line_free(l);
    *L = empty_line();
}

// ---------------------------------------------------------------- 'IMAGE

static const char *plain_format_value_text(const type_desc *td, const void *value, int radix,
                                           int width)
{
    (void)radix;
    (void)width;
    // One static buffer serves each call, so a result is valid until the next call and has to be
    // copied by whoever keeps it.
    static char text[1100];
    switch (td->kind) {
    case TD_ENUM: {
        int32_t pos = *(const int32_t *)value;
        const char *const *lits = td_literals(td);
        // The literal table begins at the type's low bound, hence the offset. A position without a
        // name is shown as a number.
        const char *name = lits ? lits[pos - td_low(td)] : nullptr;
        if (!name) {
            snprintf(text, sizeof text, "%ld", (long)pos);
            return text;
        }
        // Identifiers show in lower case; extended identifiers as written.
        size_t i = 0;
        bool extended = name[0] == '\\';
        for (; name[i] && i < sizeof text - 1; i++) {
            char c = name[i];
            if (!extended && c >= 'A' && c <= 'Z')
                c = (char)(c - 'A' + 'a');
            text[i] = c;
        }
        text[i] = '\0';
        return text;
    }
    case TD_PHYS: {
        // In the primary unit, the first of the type's unit list.
        int32_t v = *(const int32_t *)value;
        // For a physical type, element is read as the unit list and not as an element type.
        const td_unit *units = (const td_unit *)td->element;
        snprintf(text, sizeof text, "%ld %s", (long)v, units && units[0].name ? units[0].name : "");
        // Unit names are identifiers: lower case, as enumeration literals.
        for (char *p = strchr(text, ' '); p && *p; p++)
            if (*p >= 'A' && *p <= 'Z')
                *p = (char)(*p - 'A' + 'a');
        return text;
    }
    default:
        snprintf(text, sizeof text, "%ld", (long)*(const int32_t *)value);
        return text;
    }
}

// Held in a pointer so that another formatter can be put in place; value_to_image formats through
// it.
format_value_text_fn format_value_text = plain_format_value_text;

// Copies text to the temporary heap and returns it packed with a new 1 to n descriptor. The copy
// gets a terminator that the descriptor's length does not count. Copying here lets callers pass
// static or local buffers.
static uint64_t temp_string(const char *text, size_t n)
{
    if (n > 0x7FFFFFF0u)
        n = 0x7FFFFFF0u;
    char *data = (char *)temp_heap_alloc((uint32_t)n + 1);
    memcpy(data, text, n);
    data[n] = '\0';
    type_desc *td = make_td(0, 1, (int32_t)n, 1, textio_character_type());
    return vd_pack(td, data);
}

static bool in_range32(const type_desc *td, int32_t v) { return v >= td_low(td) && v <= td_high(td); }

// Builds the 'IMAGE string. Discrete and physical types use the low word alone, while real and
// time values need both halves. A value outside the type's range is reported and gives an empty
// string, and the check also keeps the literal table lookup within its bounds.
extern "C" uint64_t value_to_image(const type_desc *td, uint32_t value_lo, uint32_t value_hi)
{
    char buf[400];
    int32_t v32 = (int32_t)value_lo;
    int64_t v64 = (int64_t)(((uint64_t)value_hi << 32) | value_lo);
    switch (td ? td->kind : -1) {
    case TD_SCALAR:
        if (!in_range32(td, v32)) {
            rt_report(SEV_FATAL, "value_to_image: value is out of range");
            return temp_string("", 0);
        }
        {
            const char *t = format_value_text(td, &v32, 10, 0);
            return temp_string(t, strlen(t));
        }
    case TD_PHYS: {
        if (!in_range32(td, v32)) {
            rt_report(SEV_FATAL, "value_to_image: value is out of range");
            return temp_string("", 0);
        }
        const char *t = format_value_text(td, &v32, 10, 0);
        return temp_string(t, strlen(t));
    }
    case TD_ENUM: {
        if (!in_range32(td, v32)) {
            rt_report(SEV_FATAL, "value_to_image: enum value is out of range");
            return temp_string("", 0);
        }
        const char *const *lits = td_literals(td);
        const char *name = lits ? lits[v32 - td_low(td)] : nullptr;
        // Character literals are returned as stored, quotes included, because the default
        // formatter would turn 'A' into 'a'.
        if (name && name[0] == '\'')
            return temp_string(name, strlen(name));
        const char *t = format_value_text(td, &v32, 10, 0);
        if (t[0] != '\\')
            return temp_string(t, strlen(t));
        // Backslashes inside an extended identifier are doubled.
        size_t n = strlen(t);
        // In the worst case nearly each character is doubled, so twice the length is enough. The
        // enclosing backslashes, at the first and last position, stay single.
        char *out = (char *)temp_heap_alloc((uint32_t)(2 * n + 1));
        size_t k = 0;
        for (size_t i = 0; i < n; i++) {
            out[k++] = t[i];
            if (t[i] == '\\' && i != 0 && i != n - 1)
                out[k++] = '\\';
        }
        return temp_string(out, k);
    }
    case TD_INTEGER:
        if (!in_range32(td, v32)) {
            rt_report(SEV_FATAL, "value_to_image: integer value is out of range");
            return temp_string("", 0);
        }
        snprintf(buf, sizeof buf, "%ld", (long)v32);
        return temp_string(buf, strlen(buf));
    case TD_FLOAT:
    case TD_REAL: {
        double d;
        uint64_t bits = (uint64_t)v64;
        // The 64 bits are reinterpreted as a double by copying, not converted as an integer.
        memcpy(&d, &bits, sizeof d);
        snprintf(buf, sizeof buf, "%e", d);
        return temp_string(buf, strlen(buf));
    }
    case TD_TIME: {
        const char *t = time_to_string(time64_make(v64), 0);
        return temp_string(t, strlen(t));
    }
    default:
        rt_report(SEV_FATAL, "value_to_image: unsupported type descriptor");
        return temp_string("", 0);
    }
}

// ---------------------------------------------------------------- 'VALUE

struct value_text {
    // Cursor and remaining count over the argument string. The count marks the end, since the text
    // need not be terminated.
    const char *p;
    int n;
};

static value_text skip_leading(const type_desc *s_td, const char *s_data)
{
    value_text t = {s_data, s_td ? (int)td_length(s_td) : 0};
    while (t.n > 0 && is_blank(*t.p)) {
        t.p++;
        t.n--;
    }
    return t;
}

static char lower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

// Finds the position of the literal named by the text, searching from the low bound and taking the
// first match. The word ends at a blank, tab, zero or character 160.
static int32_t enum_value(const type_desc *td, value_text t)
{
    char word[1030];
    int n = 0;
    while (n < t.n && n < 1029) {
        unsigned char c = (unsigned char)t.p[n];
        if (c == ' ' || c == '\t' || c == 0 || c == 160)
            break;
        word[n] = (char)c;
        n++;
    }
    word[n] = '\0';
    // Character literals and extended identifiers are case-sensitive, so they are kept as written;
    // other words are folded to lower case.
    bool char_literal = n == 3 && word[0] == '\'' && word[2] == '\'';
    bool extended = n > 0 && word[0] == '\\';
    if (!char_literal && !extended)
        for (int i = 0; i < n; i++)
            word[i] = lower(word[i]);
    const char *const *lits = td_literals(td);
    int32_t low = td_low(td), high = td_high(td);
    for (int32_t pos = low; lits && pos <= high; pos++) {
        const char *lit = lits[pos - low];
        if (!lit)
            continue;
        size_t ln = strlen(lit);
        bool match;
        // A single character without quotes may also name a character literal: 0 matches '0'. It
        // is compared with the original text and not the folded word, so A matches 'A' and not
        // 'a'.
        if (char_literal || extended)
            match = ln == (size_t)n && memcmp(lit, word, (size_t)n) == 0;
        else if (n == 1 && ln == 3 && lit[0] == '\'' && lit[2] == '\'')
            match = lit[1] == t.p[0];
        else {
            // The n > 0 test keeps an empty word from matching anything.
            match = ln == (size_t)n && n > 0;
            for (int i = 0; match && i < n; i++)
                match = lower(lit[i]) == word[i];
        }
        if (match)
            return pos;
    }
    rt_report(SEV_FATAL, "value is not a member of the enumeration");
    return 0;
}

// Converts an optional number and a unit name into a count of primary units. A missing number
// counts as 1, so a bare unit name gives that unit's own value.
static int64_t phys_value(const type_desc *td, value_text t)
{
    double number = 1.0;
    int64_t whole = 1;
    bool is_real = false;
    if (t.n > 0 && is_digit(*t.p)) {
        int ok = 1;
        double real = 0;
        int32_t integer = 0;
        is_real = scan_abstract_literal(&real, &integer, &t.n, &t.p, &ok, 1, 1);
        number = is_real ? real : integer;
        whole = integer;
        // A missing unit or blank after the number draws a warning here; the search below decides
        // whether the text is accepted.
        if (t.n < 2)
            rt_report(SEV_WARNING, "error in physical units");
        else if (!is_blank(*t.p))
            rt_report(SEV_WARNING, "no space between physical literal and units");
        while (t.n > 0 && is_blank(*t.p)) {
            t.p++;
            t.n--;
        }
    }
    char name[256];
    int n = 0;
    while (n < t.n && n < 255 && !is_blank(t.p[n]) && t.p[n]) {
        name[n] = lower(t.p[n]);
        n++;
    }
    name[n] = '\0';
    const td_unit *units = (const td_unit *)td->element;
    // The list ends at an entry without a name. Names must agree over their whole length, so a
    // prefix of a unit does not match.
    for (int i = 0; units && units[i].name; i++) {
        const char *u = units[i].name;
        size_t k = 0;
        while (u[k] && lower(u[k]) == name[k])
            k++;
        // Whole numbers are multiplied as 64-bit integers and stay exact; a fraction goes through
        // double and is rounded. For a unit worth 1000, "3" gives 3000 and "1.5" gives 1500.
        if (!u[k] && !name[k])
            return is_real ? (int64_t)llround(number * (double)units[i].value)
                           : whole * units[i].value;
    }
    rt_report(SEV_FATAL, "unit is not a member of physical type");
    return 0;
}

// Converts text for 'VALUE results that fit 32 bits. Each failure is reported as fatal and yields
// 0.
extern "C" int32_t image_to_value_32(const type_desc *td, const type_desc *s_td, const char *s_data)
{
    value_text t = skip_leading(s_td, s_data);
    switch (td ? td->kind : -1) {
    case TD_SCALAR:
    case TD_INTEGER: {
        int ok = 1;
        double real = 0;
        int32_t integer = 0;
        bool legal = t.n > 0 && (is_digit(t.p[0]) || (t.p[0] == '-' && t.n > 1 && is_digit(t.p[1])));
        // A literal that scans as a real is rejected, so "12.0" is not an integer here.
        if (legal && scan_abstract_literal(&real, &integer, &t.n, &t.p, &ok, 1, 1))
            legal = false;
        while (legal && t.n > 0 && is_blank(*t.p)) {
            t.p++;
            t.n--;
        }
        // Trailing blanks were skipped above, so anything left is foreign text: "12 " is accepted
        // and "12 x" is not.
        if (!legal || !ok || t.n > 0) {
            rt_report(SEV_FATAL, "data is not a legal integer.");
            return 0;
        }
        if (!in_range32(td, integer)) {
            rt_report(SEV_FATAL, "integer value is out of range");
            return 0;
        }
        return integer;
    }
    case TD_ENUM:
        return enum_value(td, t);
    case TD_PHYS:
        return (int32_t)phys_value(td, t);
    default:
        rt_report(SEV_FATAL, "unsupported type descriptor");
        return 0;
    }
}

// The 64-bit counterpart for real, time and physical types. A real is returned as the bit pattern
// of its double and not as a converted number.
extern "C" uint64_t image_to_value_64(const type_desc *td, const type_desc *s_td, const char *s_data)
{
    value_text t = skip_leading(s_td, s_data);
    switch (td ? td->kind : -1) {
    case TD_FLOAT:
    case TD_REAL: {
        int ok = 1;
        double real = 0;
        int32_t integer = 0;
        bool legal = t.n > 0 && (is_digit(t.p[0]) || (t.p[0] == '-' && t.n > 1 && is_digit(t.p[1])));
        double d = 0.0;
        if (legal) {
            // Integer literals are accepted too: "3" becomes 3.0.
            d = scan_abstract_literal(&real, &integer, &t.n, &t.p, &ok, 1, 1) ? real : integer;
            while (t.n > 0 && is_blank(*t.p)) {
                t.p++;
                t.n--;
            }
        }
        if (!legal || !ok || t.n > 0) {
            rt_report(SEV_FATAL, "data is not a legal real.");
            d = 0.0;
        }
        uint64_t bits;
        memcpy(&bits, &d, sizeof bits);
        return bits;
    }
    case TD_TIME: {
        tvrTime64T v;
        // Passing 1 for status_present silences the scan's own errors, so a bad time value gets
        // the single report below.
        if (!textio_scan_time(&t.p, &t.n, 1, &v)) {
            rt_report(SEV_FATAL, "data is not legal time value");
            return 0;
        }
        return time64_uvalue(v);
    }
    case TD_PHYS:
        return (uint64_t)phys_value(td, t);
    default:
        rt_report(SEV_FATAL, "unsupported type descriptor");
        return 0;
    }
}
