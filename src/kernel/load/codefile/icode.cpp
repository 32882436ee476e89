#include "kernel/load/codefile/icode.h"

#include "kernel/load/codefile/opcode_table.h"

void icode_record_swap(icode_record *rec)
{
    uint16_t b = static_cast<uint16_t>(rec->base);
    rec->base = static_cast<int16_t>(static_cast<uint16_t>((b >> 8) | (b << 8)));
    // Raw data bytes are copied into the constant area as they stand.
    if (rec->opcode == ICODE_STATIC_DATA && rec->kind == OPK_RAW)
        return;
    rec->value = __builtin_bswap32(rec->value);
}
