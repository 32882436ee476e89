// READ and HREAD for the standard-logic types.
#include "kernel/vhdl/textio_stdlogic.h"

#include "kernel/core/composite.h"
#include "shared/base/messages.h"

#include <cstdio>
#include <cstring>

int std_ulogic_from_char(char c)
{
    static const char letters[] = "UX01ZWLH-";
    for (int i = 0; i < 9; i++)
        if (letters[i] == c)
            return i;
    return -1;
}

int hex_digit_bits(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

static void report_failure(const char *reason)
{
    rt_report(SEV_NOTE, "%s", reason);
    rt_report(SEV_ERROR, "Textio read call failed.");
}

// Position of the first non-blank character of the line, or -1 when the
// line is null, empty or blank.
static int32_t first_char(const textio_line_rec *l)
{
    int32_t len = textio_line_length(l);
    int32_t i = 0;
    while (i < len && is_blank(l->chars[i]))
        i++;
    return i < len ? i : -1;
}

static bool null_or_blank(textio_line_rec *l, int32_t *start, bool quiet)
{
    if (!l) {
        if (!quiet)
            report_failure("Textio read: called with null line pointer.");
        return true;
    }
    *start = first_char(l);
    if (*start < 0) {
        if (!quiet)
            report_failure("Textio read: called on empty line.");
        return true;
    }
    return false;
}

extern "C" void textio_read_stdl(textio_line_rec **L, uint8_t *value)
{
    int32_t i;
    if (null_or_blank(*L, &i, false))
        return;
    char c = (*L)->chars[i];
    int v = std_ulogic_from_char(c);
    if (v < 0) {
        char reason[96];
        snprintf(reason, sizeof reason,
                 "READ(STD_ULOGIC) Error: Character '%c' read, expected STD_ULOGIC literal", c);
        report_failure(reason);
        return;
    }
    *value = (uint8_t)v;
    textio_line_consume(L, i + 1, false);
}

extern "C" void textio_read_stdl_bool(textio_line_rec **L, uint8_t *value, uint8_t *good)
{
    *good = 0;
    int32_t i;
    if (null_or_blank(*L, &i, true))
        return;
    int v = std_ulogic_from_char((*L)->chars[i]);
    textio_line_consume(L, i + 1, false);
    if (v < 0) {
        *value = SL_U;
        return;
    }
    *value = (uint8_t)v;
    *good = 1;
}

// Reads the vector; false (every element U) at an illegal character, whose
// text goes into *bad.
static bool read_vector(textio_line_rec **L, int32_t start, const type_desc *td, uint8_t *data,
                        char *bad)
{
    textio_line_rec *l = *L;
    int32_t n = td_length(td);
    int32_t len = textio_line_length(l);
    int32_t k = 0, i = start;
    // Characters are checked before any element changes, so a failed read
    // leaves only the U fill behind.
    for (int32_t j = start; j < len && j - start < n; j++)
        if (std_ulogic_from_char(l->chars[j]) < 0) {
            *bad = l->chars[j];
            memset(data, SL_U, (size_t)n);
            return false;
        }
    for (; i < len && k < n; i++, k++)
        data[k] = (uint8_t)std_ulogic_from_char(l->chars[i]);
    textio_line_consume(L, i, false);
    return true;
}

extern "C" void textio_read_stdlv(textio_line_rec **L, const type_desc *td, uint8_t *data)
{
    int32_t i;
    if (null_or_blank(*L, &i, false))
        return;
    char bad;
    if (!read_vector(L, i, td, data, &bad)) {
        char reason[104];
        snprintf(reason, sizeof reason,
                 "READ(STD_ULOGIC_VECTOR) Error: Character '%c' read, expected STD_ULOGIC literal",
                 bad);
        report_failure(reason);
    }
}

extern "C" void textio_read_stdlv_bool(textio_line_rec **L, const type_desc *td, uint8_t *data,
                                       uint8_t *good)
{
    *good = 0;
    int32_t i;
    if (null_or_blank(*L, &i, true))
        return;
    char bad;
    if (read_vector(L, i, td, data, &bad))
        *good = 1;
}

// HREAD into elements coded as zero and one; true on success.
static bool hread(textio_line_rec **L, const type_desc *td, uint8_t *data, uint8_t zero,
                  uint8_t one)
{
    textio_line_rec *l = *L;
    if (!l)
        return false;
    int32_t n = td_length(td);
    if (n % 4 != 0)
        return false;
    int32_t len = textio_line_length(l);
    if (len == 0)
        return n == 0;
    int32_t i = first_char(l);
    if (i < 0)
        return false;
    int32_t k = 0;
    for (; i < len && k < n; i++) {
        int bits = hex_digit_bits(l->chars[i]);
        if (bits < 0)
            return false;
        for (int b = 3; b >= 0; b--)
            data[k++] = (bits >> b) & 1 ? one : zero;
    }
    textio_line_consume(L, i, false);
    return true;
}

extern "C" void textio_hread_stdlv(textio_line_rec **L, const type_desc *td, uint8_t *data)
{
    hread(L, td, data, SL_0, SL_1);
}

extern "C" void textio_hread_stdlv_bool(textio_line_rec **L, const type_desc *td, uint8_t *data,
                                        uint8_t *good)
{
    *good = 0;
    *good = hread(L, td, data, SL_0, SL_1) ? 1 : 0;
}

extern "C" void textio_hread_bv(textio_line_rec **L, const type_desc *td, uint8_t *data)
{
    hread(L, td, data, 0, 1);
}

extern "C" void textio_hread_bv_bool(textio_line_rec **L, const type_desc *td, uint8_t *data,
                                     uint8_t *good)
{
    *good = 0;
    *good = hread(L, td, data, 0, 1) ? 1 : 0;
}
