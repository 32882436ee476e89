/*
 * Turns big-endian code-file data into host order in place, building each number from its bytes. A
 * record must be converted once only: on a little-endian host a second pass would reverse its
 * fields again.
 */
#include "kernel/load/codefile/icode.h"

#include <cstring>

#include "kernel/load/codefile/opcode_table.h"

void *swap16_be(void *p)
{
    uint8_t *b = static_cast<uint8_t *>(p);
    uint16_t v = static_cast<uint16_t>(b[0] * 256 + b[1]);
    memcpy(p, &v, 2);
    return p;
}

void *swap32_be(void *p)
{
    uint8_t *b = static_cast<uint8_t *>(p);
    uint32_t v = (uint32_t)b[0] << 24 | (uint32_t)b[1] << 16 | (uint32_t)b[2] << 8 | b[3];
    memcpy(p, &v, 4);
    return p;
}

void *swap64_be(void *p)
{
    uint32_t w[2];
    memcpy(w, p, 8);
    swap32_be(&w[0]);
    swap32_be(&w[1]);
    // On a little-endian host the low word comes first, so the converted halves trade places.
    uint32_t t = w[0];
    w[0] = w[1];
    w[1] = t;
    memcpy(p, w, 8);
    return p;
}

void icode_record_swap(icode_record *rec)
{
    swap16_be(&rec->base);
    // Raw data bytes are copied into the constant area as they stand.
    if (rec->opcode == ICODE_STATIC_DATA && rec->kind == OPK_RAW)
        return;
    swap32_be(&rec->value);
}
