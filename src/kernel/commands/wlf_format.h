// The waveform log file's bytes as the writer makes them: the fixed
// numbers (shared/base/wlf_file_format.h), big-endian writers, and the
// archive-count and shape rules.
//
// Everything here is pure: it writes into a caller's byte area and knows
// nothing of the open log. The log writer (writelog.h) puts these bytes
// into parcels behind its room test.
#pragma once
#include "shared/base/type_desc.h"

#include <cstdint>
#include <cstring>

#include "shared/base/wlf_file_format.h"

// ------------------------------------------------------ big-endian writers

inline void wlf_put_u16(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}
inline void wlf_put_u32(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}
inline void wlf_put_u64(uint8_t *p, uint64_t v)
{
    wlf_put_u32(p, (uint32_t)(v >> 32));
    wlf_put_u32(p + 4, (uint32_t)v);
}
inline void wlf_put_double(uint8_t *p, double d)
{
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    wlf_put_u64(p, bits);
}

// ------------------------------------------------------ shapes and counts

// Bytes of an archive number's operand: 1 below 256, 2 below 65536, else 4.
int wlf_archive_width(uint32_t number);
// Operand width of a shape: 1, 2 or 4.
int wlf_shape_number_bytes(int shape);
// Payload of a shape: 0, 1, 4 or 8 bytes.
int wlf_shape_payload_bytes(int shape);
// Whole record of a change or start record of the shape (2 .. 13).
int wlf_shape_record_size(int shape);
// Shape of a piece with that archive number and value byte size: payload
// class 0 for size 0, 1 for 1, 2 for 4, 3 for any other size; plus 8 when
// the number is 65536 or more, else plus 4 when it is 256 or more.
int log_item_shape(uint32_t number, int value_size);

// The number of archive numbers a value of the type spans: one per scalar
// element; register kinds one per started 32 bits of width, TD_NET one per
// bit, memory elements one per byte; a null array none.
uint32_t log_item_count(const type_desc *type);

// One change (base 0) or start (base 12) record into out, which has room for
// 13 bytes. The payload is the byte at value, its 32-bit word, or its 64-bit
// quantity, big-endian. Returns the bytes written; 0 for a shape outside
// 0..11 (nothing is written).
int wlf_encode_record(uint8_t *out, int base, uint32_t number, int shape, const void *value);
