/*
 * Turns a byte stream into LZW codes. lzw_write extends the longest string the hash table knows;
 * on a miss it emits that string's code through lzw_output_code and enters the longer string under
 * the next free code. lzw_output_code packs codes into groups of eight and widens them as the
 * table fills. One global compressor holds the state, so calls must run open, writes, finish, and
 * the last pending code leaves only in finish.
 */
#include "shared/compress/lzw_writer.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int  LZW_INIT_BITS = 9;
constexpr int  LZW_MAX_BITS  = 16;
constexpr long LZW_MAX_CODES = 1L << LZW_MAX_BITS;   // largest possible code + 1
constexpr long LZW_CLEAR     = 256;
constexpr long LZW_FIRST     = 257;
constexpr long LZW_HSIZE     = 69001;                // prime, about 105% of 65536
constexpr long LZW_CHECK_GAP = 10000;                // input bytes between ratio checks
constexpr int  LZW_BLOCK_MODE = 0x80;

// The hash table holds (byte << 16) + prefix code as the key, -1 when empty.
struct lzw_compressor {
    FILE    *file;
    bool     first_byte;      // no byte seen yet: the first becomes the pending code
    bool     failed;
    int      n_bits;
    long     max_code;
    long     free_ent;
    int      max_bits;
    long     max_max_code;
    int      block_mode;
    long     ent;             // code of the string matched so far
    long     in_count;
    long     bytes_out;
    long     checkpoint;
    // Best input-to-output ratio since the last clear, with eight fraction bits.
    long     ratio;
    bool     clear_pending;
    int      offset;          // bits used in the group buffer
    uint8_t  group[LZW_MAX_BITS + 2];   // a code may reach two bytes past the group
    int32_t  htab[LZW_HSIZE];
    uint16_t codetab[LZW_HSIZE];
};

lzw_compressor lzc;

void clear_hash()
{
    for (long i = 0; i < LZW_HSIZE; i++)
        lzc.htab[i] = -1;
}

long code_limit(int bits)
{
    // Nine bits give 511. At 16 bits the limit is 65536, which free_ent can reach but not exceed,
    // so the width stops growing there.
    return bits == lzc.max_bits ? lzc.max_max_code : (1L << bits) - 1;
}

bool put_bytes(const uint8_t *bytes, int n)
{
    if (lzc.failed)
        return false;
    if (n > 0 && fwrite(bytes, 1, (size_t)n, lzc.file) != (size_t)n) {
        lzc.failed = true;
        return false;
    }
    lzc.bytes_out += n;
    return true;
}

// The ratio check of a full table: a stream that stops compressing better
// starts a new table.
void check_ratio()
{
    lzc.checkpoint = lzc.in_count + LZW_CHECK_GAP;
    long rat;
    // Beyond this count, shifting the input left by 8 would no longer fit in 31 bits, so the
    // output count is scaled down instead.
    if (lzc.in_count > 0x007fffff) {
        long out = lzc.bytes_out >> 8;
        rat = out == 0 ? 0x7fffffff : lzc.in_count / out;
    } else {
        rat = (lzc.in_count << 8) / lzc.bytes_out;
    }
    if (rat > lzc.ratio) {
        lzc.ratio = rat;
        return;
    }
    lzc.ratio = 0;
    clear_hash();
    lzc.free_ent = LZW_FIRST;
    // Must be set before the call: the clear code itself still goes out at the old width, and the
    // flag then drops the width to 9 bits.
    lzc.clear_pending = true;
    lzw_output_code(LZW_CLEAR);
}

}  // namespace

void lzw_output_code(long code)
{
    if (code >= 0) {
        // Codes are packed from the least significant bit of each byte up.
        uint8_t *p = &lzc.group[lzc.offset >> 3];
        // The shift is at most 7 and a code at most 16 bits, so 23 bits, or three bytes, hold any
        // case. The second 9-bit code starts at bit 9: byte 1, shift 1.
        uint32_t v = (uint32_t)code << (lzc.offset & 7);
        p[0] |= (uint8_t)v;
        p[1] |= (uint8_t)(v >> 8);
        p[2] |= (uint8_t)(v >> 16);
        lzc.offset += lzc.n_bits;
        if (lzc.offset == lzc.n_bits * 8) {
            put_bytes(lzc.group, lzc.n_bits);
            memset(lzc.group, 0, sizeof lzc.group);
            lzc.offset = 0;
        }
        // A new width (or a clear) starts a new group: the partial one is
        // written whole, its unused codes zero.
        if (lzc.free_ent > lzc.max_code || lzc.clear_pending) {
            if (lzc.offset > 0) {
                put_bytes(lzc.group, lzc.n_bits);
                memset(lzc.group, 0, sizeof lzc.group);
            }
            lzc.offset = 0;
            if (lzc.clear_pending) {
                lzc.n_bits = LZW_INIT_BITS;
                lzc.clear_pending = false;
            } else {
                lzc.n_bits++;
            }
            lzc.max_code = code_limit(lzc.n_bits);
        }
    } else {
        if (lzc.offset > 0)
            put_bytes(lzc.group, (lzc.offset + 7) / 8);
        memset(lzc.group, 0, sizeof lzc.group);
        lzc.offset = 0;
    }
}

int lzw_compress_open(FILE *file)
{
    memset(&lzc.group, 0, sizeof lzc.group);
    lzc.file = file;
    lzc.failed = false;
    lzc.max_bits = LZW_MAX_BITS;
    lzc.max_max_code = LZW_MAX_CODES;
    lzc.block_mode = LZW_BLOCK_MODE;
    lzc.n_bits = LZW_INIT_BITS;
    lzc.max_code = code_limit(LZW_INIT_BITS);
    lzc.free_ent = LZW_FIRST;
    lzc.in_count = 1;
    // Counts the header, which also keeps the divisor in check_ratio from being zero.
    lzc.bytes_out = 3;
    lzc.checkpoint = LZW_CHECK_GAP;
    lzc.ratio = 0;
    lzc.clear_pending = false;
    lzc.offset = 0;
    lzc.first_byte = true;
    lzc.ent = 0;
    clear_hash();
    const uint8_t header[3] = {0x1f, 0x9d, (uint8_t)(LZW_MAX_BITS | LZW_BLOCK_MODE)};
    if (fwrite(header, 1, 3, file) != 3 || ferror(file)) {
        lzc.failed = true;
        return 0;
    }
    return 1;
}

int lzw_write(const void *bytes, long n)
{
    const uint8_t *p = static_cast<const uint8_t *>(bytes);
    if (lzc.failed)
        return 0;
    long i = 0;
    if (lzc.first_byte && n > 0) {
        lzc.ent = p[i++];
        lzc.first_byte = false;
    }
    for (; i < n; i++) {
        long c = p[i];
        lzc.in_count++;
        int32_t fcode = (int32_t)((c << LZW_MAX_BITS) + lzc.ent);
        // A byte is at most 255 and a code at most 65535, so h stays at or below 65535, inside the
        // table.
        long h = (c << 8) ^ lzc.ent;
        if (lzc.htab[h] == fcode) {
            lzc.ent = lzc.codetab[h];
            continue;
        }
        if (lzc.htab[h] >= 0) {
            // The step is fixed for one search. With a prime table size it reaches every slot, and
            // fewer than 65536 entries leave empty slots, so the loop ends.
            long disp = h == 0 ? 1 : LZW_HSIZE - h;
            bool found = false;
            for (;;) {
                h -= disp;
                if (h < 0)
                    h += LZW_HSIZE;
                if (lzc.htab[h] == fcode) {
                    found = true;
                    break;
                }
                if (lzc.htab[h] < 0)
                    break;
            }
            if (found) {
                lzc.ent = lzc.codetab[h];
                continue;
            }
        }
        lzw_output_code(lzc.ent);
        lzc.ent = c;
        // h still points at the empty slot where the search ended, so the new string goes there.
        // Once the table is full, strings are only looked up until a clear.
        if (lzc.free_ent < lzc.max_max_code) {
            lzc.codetab[h] = (uint16_t)lzc.free_ent++;
            lzc.htab[h] = fcode;
        } else if (lzc.in_count >= lzc.checkpoint && lzc.block_mode) {
            check_ratio();
        }
        if (lzc.failed)
            return 0;
    }
    return lzc.failed ? 0 : 1;
}

int lzw_compress_finish(FILE *file)
{
    lzc.file = file;
    // Without input there is no pending code, and the stream is the header alone.
    if (!lzc.first_byte)
        lzw_output_code(lzc.ent);
    lzw_output_code(-1);
    lzc.first_byte = true;
    return lzc.failed ? 0 : 1;
}

int lzw_compress_failed() { return lzc.failed ? 1 : 0; }
