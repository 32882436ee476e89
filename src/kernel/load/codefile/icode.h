// Intermediate code records: the 8-byte unit of a design unit's code file.
//
// An instruction is one record whose first byte is its opcode, followed by
// zero or more operand records whose first byte is ICODE_CONTINUED. The
// opcode record carries the instruction's first operand in bytes 1 to 7.
#pragma once
#include <cstddef>
#include <cstdint>

struct icode_record {
    uint8_t  opcode;   // opcode, or ICODE_CONTINUED for an operand record
    uint8_t  kind;     // operand kind; 0 means no operand
    int16_t  base;     // register code, nesting level, unit key, time unit or count
    uint32_t value;    // offset, constant, label number, slot or raw bytes
};
static_assert(sizeof(icode_record) == 8, "code files hold 8-byte records");
static_assert(offsetof(icode_record, kind) == 1);
static_assert(offsetof(icode_record, base) == 2);
static_assert(offsetof(icode_record, value) == 4);

// Converts one record read from a big-endian file to host order: the base
// field is swapped as 16 bits and the value as 32 bits, except the raw data
// bytes of STATIC_DATA (opcode 46, kind 28), whose value bytes stay in file
// order.
void icode_record_swap(icode_record *rec);

// A 16-bit or 32-bit big-endian value in memory turned into host order in
// place; p is returned.
void *swap16_be(void *p);
void *swap32_be(void *p);
// The 64-bit form: each half turned and the halves exchanged.
void *swap64_be(void *p);
