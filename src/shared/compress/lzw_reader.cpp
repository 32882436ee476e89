#include "shared/compress/lzw_reader.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int LZW_INIT_BITS = 9;
constexpr int LZW_MAX_BITS  = 16;
constexpr int LZW_CLEAR     = 256;
constexpr int LZW_TABLE     = 1 << LZW_MAX_BITS;

// The code stream is read in groups: codes of one width come in groups of
// eight (n_bits bytes). When the width grows, or a clear code arrives, the
// writer pads to the end of the current group, so the reader skips there.
struct lzw_stream {
    FILE    *file;
    uint32_t bits;            // pending input bits, lowest first
    int      bit_count;
    int      n_bits;          // current code width
    int      max_bits;
    int      max_code;        // largest code of the current width
    int      max_max_code;    // 1 << max_bits
    bool     block_mode;
    int      free_ent;        // next table entry
    int      old_code;        // -1 before the first code
    int      fin_char;
    int      group_codes;     // codes read in the current group
    bool     at_end;
    bool     damaged;
    uint8_t  inbuf[4096];
    int      in_pos, in_len;
    uint16_t prefix[LZW_TABLE];
    uint8_t  suffix[LZW_TABLE];
    uint8_t  stack[LZW_TABLE];
    int      stack_top;       // bytes of the current string still to hand out
};

lzw_stream lzw;

int next_byte()
{
    if (lzw.in_pos == lzw.in_len) {
        lzw.in_len = (int)fread(lzw.inbuf, 1, sizeof lzw.inbuf, lzw.file);
        lzw.in_pos = 0;
        if (lzw.in_len <= 0) {
            lzw.in_len = 0;
            return -1;
        }
    }
    return lzw.inbuf[lzw.in_pos++];
}

// The largest code of the first width: with 9-bit codes only, the table
// fills up without the width ever growing.
int first_max_code()
{
    return lzw.max_bits == LZW_INIT_BITS ? lzw.max_max_code : (1 << LZW_INIT_BITS) - 1;
}

// Skips the rest of the current group of codes.
void skip_group()
{
    int left_codes = (8 - lzw.group_codes % 8) % 8;
    int left_bits = left_codes * lzw.n_bits;
    // Pending bits first, then whole bytes.
    int take = left_bits < lzw.bit_count ? left_bits : lzw.bit_count;
    lzw.bits >>= take;
    lzw.bit_count -= take;
    left_bits -= take;
    while (left_bits >= 8) {
        if (next_byte() < 0)
            break;
        left_bits -= 8;
    }
    if (left_bits > 0) {
        int b = next_byte();
        if (b >= 0) {
            lzw.bits = (uint32_t)b >> left_bits;
            lzw.bit_count = 8 - left_bits;
        }
    }
    lzw.group_codes = 0;
}

// The next code, or -1 at the end of the input.
int next_code()
{
    while (lzw.bit_count < lzw.n_bits) {
        int b = next_byte();
        if (b < 0) {
            // Fewer bits than a code at the end are the writer's padding;
            // a partly written group is not.
            return -1;
        }
        lzw.bits |= (uint32_t)b << lzw.bit_count;
        lzw.bit_count += 8;
    }
    int code = (int)(lzw.bits & ((1u << lzw.n_bits) - 1));
    lzw.bits >>= lzw.n_bits;
    lzw.bit_count -= lzw.n_bits;
    lzw.group_codes++;
    return code;
}

// Decodes one more code into the stack; false at the end of the data.
bool decode_more()
{
    for (;;) {
        if (lzw.at_end)
            return false;
        if (lzw.free_ent > lzw.max_code) {
            skip_group();
            lzw.n_bits++;
            lzw.max_code = lzw.n_bits == lzw.max_bits ? lzw.max_max_code : (1 << lzw.n_bits) - 1;
        }
        int code = next_code();
        if (code < 0) {
            lzw.at_end = true;
            return false;
        }
        if (lzw.old_code == -1) {
            if (code >= 256) {
                lzw.damaged = true;
                lzw.at_end = true;
                return false;
            }
            lzw.old_code = code;
            lzw.fin_char = code;
            lzw.stack[0] = (uint8_t)code;
            lzw.stack_top = 1;
            return true;
        }
        if (code == LZW_CLEAR && lzw.block_mode) {
            skip_group();
            lzw.n_bits = LZW_INIT_BITS;
            lzw.max_code = first_max_code();
            lzw.old_code = -1;
            // The code after a clear is a plain byte again; the entry after
            // it is 257.
            lzw.free_ent = 257;
            continue;
        }
        int in_code = code;
        int top = 0;
        if (code >= lzw.free_ent) {
            if (code > lzw.free_ent) {
                lzw.damaged = true;
                lzw.at_end = true;
                return false;
            }
            lzw.stack[top++] = (uint8_t)lzw.fin_char;
            code = lzw.old_code;
        }
        while (code >= 256) {
            if (top >= LZW_TABLE - 1) {
                lzw.damaged = true;
                lzw.at_end = true;
                return false;
            }
            lzw.stack[top++] = lzw.suffix[code];
            code = lzw.prefix[code];
        }
        lzw.fin_char = lzw.suffix[code];
        lzw.stack[top++] = (uint8_t)lzw.fin_char;
        if (lzw.free_ent < lzw.max_max_code) {
            lzw.prefix[lzw.free_ent] = (uint16_t)lzw.old_code;
            lzw.suffix[lzw.free_ent] = (uint8_t)lzw.fin_char;
            lzw.free_ent++;
        }
        lzw.old_code = in_code;
        // The stack holds the string last byte first; hand it out reversed.
        for (int i = 0, j = top - 1; i < j; i++, j--) {
            uint8_t t = lzw.stack[i];
            lzw.stack[i] = lzw.stack[j];
            lzw.stack[j] = t;
        }
        lzw.stack_top = top;
        return true;
    }
}

int stack_pos;   // next byte of the decoded string to hand out

}  // namespace

int lzw_decompress_open(FILE *file)
{
    lzw.file = file;
    lzw.in_pos = lzw.in_len = 0;
    lzw.bits = 0;
    lzw.bit_count = 0;
    lzw.stack_top = 0;
    stack_pos = 0;
    lzw.at_end = true;
    lzw.damaged = false;
    int m0 = next_byte(), m1 = next_byte(), flags = next_byte();
    if (m0 != 0x1f || m1 != 0x9d || flags < 0)
        return 0;
    lzw.max_bits = flags & 0x1f;
    lzw.block_mode = (flags & 0x80) != 0;
    if (lzw.max_bits < LZW_INIT_BITS || lzw.max_bits > LZW_MAX_BITS || (flags & 0x60))
        return 0;
    lzw.max_max_code = 1 << lzw.max_bits;
    lzw.n_bits = LZW_INIT_BITS;
    lzw.max_code = first_max_code();
    lzw.free_ent = lzw.block_mode ? 257 : 256;
    lzw.old_code = -1;
    lzw.fin_char = 0;
    lzw.group_codes = 0;
    for (int c = 0; c < 256; c++) {
        lzw.prefix[c] = 0;
        lzw.suffix[c] = (uint8_t)c;
    }
    lzw.at_end = false;
    return 1;
}

int lzw_read(char *buffer, int count)
{
    int n = 0;
    while (n < count) {
        if (stack_pos == lzw.stack_top) {
            stack_pos = lzw.stack_top = 0;
            if (!decode_more())
                break;
        }
        int chunk = lzw.stack_top - stack_pos;
        if (chunk > count - n)
            chunk = count - n;
        memcpy(buffer + n, lzw.stack + stack_pos, (size_t)chunk);
        stack_pos += chunk;
        n += chunk;
    }
    return n;
}

void lzw_drain(FILE *file)
{
    char scratch[4096];
    while (fread(scratch, 1, sizeof scratch, file) > 0) {
    }
    lzw.at_end = true;
    lzw.in_pos = lzw.in_len = 0;
}

int lzw_damaged() { return lzw.damaged ? 1 : 0; }
