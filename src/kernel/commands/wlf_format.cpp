// Shapes, archive counts and record encoding of the waveform log.
#include "kernel/commands/wlf_format.h"

int wlf_archive_width(uint32_t number)
{
    if (number < 256)
        return 1;
    if (number < 65536)
        return 2;
    return 4;
}

int wlf_shape_number_bytes(int shape)
{
    static constexpr int widths[3] = {1, 2, 4};
    // Shapes come in three groups of four: the group gives the number's width, the place within it
    // the payload. Shape 9 is in group 2 at place 1, so it has a 4-byte number, a 1-byte payload
    // and a record of 6 bytes.
    return widths[(shape / 4) % 3];
}

int wlf_shape_payload_bytes(int shape)
{
    static constexpr int payloads[4] = {0, 1, 4, 8};
    return payloads[shape % 4];
}

int wlf_shape_record_size(int shape)
{
    return 1 + wlf_shape_number_bytes(shape) + wlf_shape_payload_bytes(shape);
}

int log_item_shape(uint32_t number, int value_size)
{
    int shape;
    if (value_size == 0)
        shape = 0;
    else if (value_size == 1)
        shape = 1;
    else if (value_size == 4)
        shape = 2;
    else
        shape = 3;
    // Number 300 with a 4-byte value gives 2 + 4 = 6.
    if (number >= 65536)
        shape += 8;
    else if (number >= 256)
        shape += 4;
    return shape;
}

static uint32_t array_length(const type_desc *type)
{
    // Bounds may run either way, 7 to 0 and 0 to 7 both giving 8, and 64 bits hold the difference
    // of any two 32-bit bounds. A null range does not show here (1 to 0 as an ascending range
    // gives 2), so log_item_count tests the size first.
    int64_t l = td_left(type), r = td_right(type);
    int64_t n = l <= r ? r - l + 1 : l - r + 1;
    return (uint32_t)n;
}

uint32_t log_item_count(const type_desc *type)
{
    if (!type)
        return 1;
    switch (type->kind) {
    case TD_ARRAY:
        // A null range has byte size 0 and spans no number.
        if (type->size == 0)
            return 0;
        return array_length(type) * log_item_count(td_element(type));
    case TD_RECORD: {
        uint32_t n = 0;
        const td_member *m = td_members(type);
        for (int i = 0; i < td_member_count(type); i++)
            n += log_item_count(m[i].type);
        return n;
    }
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET:
        // Rounds up: width 32 gives 1, width 33 gives 2.
        return (uint32_t)((td_width(type) - 1) / 32 + 1);
    case TD_NET:
        return (uint32_t)td_width(type);
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
        return (uint32_t)type->size;
    default:
        return 1;
    }
}

int wlf_encode_record(uint8_t *out, int base, uint32_t number, int shape, const void *value)
{
    if (shape < 0 || shape >= WLF_SHAPE_COUNT)
        return 0;
    uint8_t *p = out;
    *p++ = (uint8_t)(base + shape);
    switch (wlf_shape_number_bytes(shape)) {
    case 1:
        *p++ = (uint8_t)number;
        break;
    case 2:
        wlf_put_u16(p, number);
        p += 2;
        break;
    default:
        wlf_put_u32(p, number);
        p += 4;
        break;
    }
    switch (wlf_shape_payload_bytes(shape)) {
    case 1:
        *p++ = *(const uint8_t *)value;
        break;
    case 4: {
        uint32_t w;
        // memcpy lets value be unaligned. For a shape without payload, value is not read at all.
        memcpy(&w, value, 4);
        wlf_put_u32(p, w);
        p += 4;
        break;
    }
    case 8: {
        uint64_t q;
        memcpy(&q, value, 8);
        wlf_put_u64(p, q);
        p += 8;
        break;
    }
    default:
        break;
    }
    return (int)(p - out);
}
