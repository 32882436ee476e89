// Design-unit code files: the header, the library format word, the byte
// order of the file and the checks made before a unit's code is used.
//
// A code file is a 16-byte header of four 32-bit words followed by 8-byte
// intermediate code records up to the end of the file, all in the byte
// order of the machine that compiled the unit.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/load/codefile/icode.h"

struct code_file_header {
    uint32_t format_word;     // library format word
    uint32_t second_word;     // converted with the others, otherwise unused
    uint32_t const_size;      // bytes of the unit's constant area
    uint32_t line_items;      // source-line items the unit will record
};
static_assert(sizeof(code_file_header) == 16, "the header is four words");

// One source-line item of a unit's line table, which the header's count
// sizes (plus one item that marks the end of the unit's code). Generated
// code counts executions in place, so the count word's offset is fixed.
struct line_item {
    uint32_t file_index;     // 0 when the LINE instruction names no file
    uint32_t line;
    void    *address;        // native code address of the statement
    uint32_t count;          // execution count
};
static_assert(sizeof(line_item) == 16, "line items are 16 bytes");
static_assert(offsetof(line_item, address) == 8);
static_assert(offsetof(line_item, count) == 12);

// Library format word fields.
constexpr uint32_t LIB_FORMAT_TAG = 1076;
constexpr uint32_t LIB_FORMAT_VHDL_VERSION = 15;
constexpr uint32_t LIB_FORMAT_VERILOG_VERSION = 17;
constexpr uint32_t LIB_FORMAT_PRODUCT = 1;

constexpr uint32_t lib_format_tag(uint32_t w) { return w & 0xFFFF; }
constexpr uint32_t lib_format_version(uint32_t w) { return (w >> 16) & 0xFFF; }
constexpr uint32_t lib_format_word_size(uint32_t w) { return (w >> 28) & 3; }
constexpr uint32_t lib_format_product(uint32_t w) { return (w >> 30) & 3; }
constexpr uint32_t lib_format_make(uint32_t tag, uint32_t version, uint32_t word_size, uint32_t product)
{
    return (tag & 0xFFFF) | ((version & 0xFFF) << 16) | ((word_size & 3) << 28) | ((product & 3) << 30);
}
static_assert(lib_format_make(1076, 15, 0, 1) == 0x400F0434);

// 1 for the Verilog kinds ('U', 'q', 'u', 'v'), whose units carry format
// version 17; every other kind is VHDL (version 15).
int unit_kind_is_verilog(int kind);
// The format version a unit of that kind must carry.
uint32_t unit_kind_format_version(int kind);
// The format word a current compiler writes for a unit of that kind.
uint32_t unit_kind_format_word(int kind);

// Where the code file of a unit lies, relative to the unit's directory:
// ".psm" appended to the directory for 'A' and 'B' (the secondary's own
// file), "/_vhdl.psm" inside it for 'C' and 'P', "/verilog.psm" inside it for
// 'U' and 'v'; 'q' and 'u' use their primary's "/verilog.psm". Null for any
// other kind.
const char *code_file_suffix(int kind);

// Checks a converted format word against the kind of the unit being loaded.
// On a mismatch the first failing rule is reported at severity fatal and -1
// is returned (when the report returns); 0 when the word is good.
int du_check_format(uint32_t format_word, int unit_kind);
// The message du_check_format reports for the word, or null when it is good.
const char *du_format_problem(uint32_t format_word, int unit_kind);

// A code file read whole and converted to host order.
struct code_file {
    code_file_header header;
    int              big_endian;     // 1 when the file was converted
    icode_record    *records;        // record_count records (own copy)
    uint32_t         record_count;
    uint32_t         tail_bytes;     // bytes after the last whole record
    const uint8_t   *tail;           // those bytes (within the copy)
    uint32_t         file_size;
    uint32_t         line_insns;     // LINE instructions in the records
    uint64_t         const_laid;     // constant-area bytes the data records lay down
    void            *buffer;         // the copy owned by this record
};

enum code_file_status {
    CF_OK = 0,
    CF_SHORT = -1,          // shorter than the header
    CF_NO_MEMORY = -2,
};

// True when the first word of a file, read little-endian, does not carry the
// format tag in its low 16 bits: the whole file is then big-endian.
int code_file_is_big_endian(const uint8_t first_bytes[4]);

// Copies and converts the bytes of a code file. No check beyond the size of
// the header is made here; code_file_check does the rest.
int code_file_decode(const uint8_t *bytes, uint32_t size, code_file *cf);

// Checks everything the header and the records claim against what the file
// really holds: whole records only, a constant area that holds exactly what
// the data records lay down (rounded up to a whole word at most), a line-item
// count that covers every LINE instruction and does not exceed the records.
// A failure is a fatal report naming the unit; returns 0 or -1.
int code_file_check(const code_file *cf, const char *unit_label);
// The same checks without the report: -1 with the message in text.
int code_file_problem(const code_file *cf, const char *unit_label, char *text, int size);

// Reads, converts and checks the code file at path for a unit of the given
// kind (format word included). unit_label names the unit in messages, for
// example "work.counter(rtl)". Returns 0, or -1 after a fatal report.
int code_file_load(const char *path, const char *unit_label, int unit_kind, code_file *cf);

// Releases what code_file_decode or code_file_load allocated.
void code_file_free(code_file *cf);

// Bytes that one STATIC_DATA operand lays down in the constant area (fill
// count, raw byte count, else one 32-bit word); -1 for a raw record whose
// count is not 1 to 4 and for a fill whose byte is not 0 to 255.
int64_t icode_static_data_bytes(const icode_record *operand);
