// textio: LINE values, READ and WRITE of the predefined types, READLINE and
// WRITELINE on TEXT files, DEALLOCATE, and the 'IMAGE and 'VALUE texts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/vhdl/user_file.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

// The object a LINE variable points at. The characters follow the record;
// `chars` points at them. They are not NUL-terminated (a READLINE buffer is
// while it is being filled, so the block has one byte more than its room).
struct textio_line_rec {
    char *chars;           // the characters
    type_desc desc;        // STRING subtype of the text: 1 to length (or length downto 1)
    int32_t room;          // characters that still fit after the text
};
static_assert(offsetof(textio_line_rec, chars) == 0);
static_assert(offsetof(textio_line_rec, desc) == 4);
static_assert(offsetof(textio_line_rec, room) == 52);
static_assert(sizeof(textio_line_rec) == 56);

// The extra room of every new LINE record.
constexpr int32_t TEXTIO_LINE_EXTRA = 100;

// The shared null string (1 to 0); never freed.
extern textio_line_rec textio_empty_line;

// Value type codes of READ and WRITE.
enum textio_value_type {
    TV_BIT = 1, TV_BIT_VECTOR = 2, TV_BOOLEAN = 3, TV_CHARACTER = 4,
    TV_INTEGER = 5, TV_REAL = 6, TV_STRING = 7, TV_TIME = 8,
};
// SIDE of WRITE.
enum textio_side { TS_RIGHT = 0, TS_LEFT = 1 };

// ---- Records ----
int32_t textio_line_length(const textio_line_rec *l);
// A new record holding nothing, with room for n + TEXTIO_LINE_EXTRA.
textio_line_rec *textio_line_new(int32_t n);
// Frees a record unless it is textio_empty_line.
void textio_line_free(textio_line_rec *l);
// Sets the length (and the descriptor) of the text held.
void textio_line_set_length(textio_line_rec *l, int32_t length);
// Removes the first n characters. When nothing remains: with free_empty the
// record is freed and *L becomes textio_empty_line, else the record stays
// with a null string.
void textio_line_consume(textio_line_rec **L, int32_t n, bool free_empty);
// Appends text with SIDE and FIELD (the padding the field adds).
void textio_line_append(textio_line_rec **L, const char *text, int32_t length, int side,
                        int32_t field);

// ---- Time text ----
// Reads a time text at *cursor (count characters left). status_present
// quiets the error messages. Returns 1 and the time in ticks, or 0 and
// time zero.
int textio_scan_time(const char **cursor, int *count, int status_present, tvrTime64T *result);
// The WRITE text of a time with UNIT, into buf (at least 80 bytes).
const char *textio_time_text(char *buf, tvrTime64T value, tvrTime64T unit);

// ---- What the image texts ask of the command layer ----
// The display text of a value (decimal for scalars and physical values,
// symbolic for enumerations). The default is the kernel's plain form; the
// command layer may install its own.
typedef const char *(*format_value_text_fn)(const type_desc *td, const void *value, int radix,
                                            int width);
extern format_value_text_fn format_value_text;

// ---- Built-ins ----
extern "C" {
void textio_read(int32_t type, int32_t good_present, textio_line_rec **L, void *value,
                 uint8_t *good);
void textio_read_array(int32_t type, int32_t good_present, textio_line_rec **L,
                       const type_desc *td, void *data, uint8_t *good);
void textio_write(int32_t type, textio_line_rec **L, int32_t value, int32_t side, int32_t field);
void textio_write_array(int32_t type, textio_line_rec **L, const type_desc *td, const void *data,
                        int32_t side, int32_t field);
void textio_write_64(textio_line_rec **L, double value, int32_t side, int32_t field,
                     int32_t digits);
void textio_write_time(textio_line_rec **L, uint32_t value_lo, int32_t value_hi, int32_t side,
                       int32_t field, uint32_t unit_lo, int32_t unit_hi);
void textio_readline(user_file_rec *f, textio_line_rec **L);
void textio_writeline(user_file_rec *f, textio_line_rec **L);
void deallocate_array(textio_line_rec *l);
// A STRING on the temporary heap: descriptor in the low word, data in the high.
uint64_t value_to_image(const type_desc *td, uint32_t value_lo, uint32_t value_hi);
int32_t image_to_value_32(const type_desc *td, const type_desc *s_td, const char *s_data);
uint64_t image_to_value_64(const type_desc *td, const type_desc *s_td, const char *s_data);
}

// The CHARACTER descriptor strings are built with: the kernel's, or a
// 256-literal stand-in until compiled code has initialised one.
const type_desc *textio_character_type(void);
