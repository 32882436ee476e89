// The waveform log file's fixed numbers: parcels and their trailers, the
// header, the symbol section's tags and region kind bytes, and the
// event-stream opcodes. The log writer and the log reader both use them.
#pragma once
#include <cstdint>

// ------------------------------------------------------------- parcels

constexpr uint32_t WLF_PARCEL_SIZE = 8192;
constexpr uint32_t WLF_PARCEL_MASK = 0x1fff;
constexpr uint32_t WLF_DATA_SIZE = 8180;          // data area of a parcel
constexpr uint32_t WLF_TRAILER_STREAM = 8180;     // u32 stream word
constexpr uint32_t WLF_TRAILER_CONT_HI = 8184;    // u32 continuation, high word
constexpr uint32_t WLF_TRAILER_CONT_LO = 8188;    // u32 continuation, low word
constexpr uint32_t WLF_FIRST_DATA_PARCEL = 8192;  // the parcel at 0 holds the header
// Behind a segment's start block, a remainder of this many bytes or fewer
// is not worth keeping: the old segment continues in the next parcel.
constexpr uint32_t WLF_START_BLOCK_SLACK = 100;

// --------------------------------------------------------------- header

constexpr uint8_t WLF_MAGIC_0 = 0x10;
constexpr uint8_t WLF_MAGIC_1 = 0x76;
constexpr uint16_t WLF_VERSION = 10;

// Strings: a length below this is one byte, else this byte and a u32.
constexpr uint32_t WLF_LONG_STRING = 255;

// ------------------------------------------------------ symbol section tags

enum wlf_tag : uint8_t {
    WLF_TAG_SCALAR = 3,       // number, i32 left, i32 right
    WLF_TAG_REAL = 4,         // number, double left, double right
    WLF_TAG_ENUM = 5,         // number, literal count, literal strings
    WLF_TAG_ARRAY = 6,        // number, i32 left, i32 right, element number
    WLF_TAG_RECORD = 7,       // number, field count, {name, type number}...
    WLF_TAG_REGION = 8,       // name, kind byte, extras, items, WLF_TAG_END_REGION
    WLF_TAG_END_REGION = 9,
    WLF_TAG_SIGNAL = 10,      // first, name, count, type, port mode
    WLF_TAG_ALIAS = 16,       // aliased first, name, type, port mode
    WLF_TAG_TIME = 17,        // number, i64 left, i64 right
    WLF_TAG_REG = 18,         // number, i32 left, i32 right (18..22 alike)
    WLF_TAG_REG_SIGNED = 19,
    WLF_TAG_NET = 20,
    WLF_TAG_MEMELEM = 21,
    WLF_TAG_MEMELEM_SIGNED = 22,
    WLF_TAG_VL_NET = 23,      // name, type, bit count, one number per bit
    WLF_TAG_VL_VALUE = 24,    // first, name, type
    WLF_TAG_VL_EVENT = 25,    // number, name
    WLF_TAG_VARIABLE = 26,    // first, name, count, type
};

// Kind byte behind a region's name.
enum wlf_region_kind : uint8_t {
    WLF_REGION_ARCHITECTURE = 1,   // + library, entity, architecture
    WLF_REGION_PACKAGE = 2,
    WLF_REGION_GENERATE = 3,
    WLF_REGION_BLOCK = 4,
    WLF_REGION_MODULE = 6,         // + library, module
    WLF_REGION_TASK = 7,
    WLF_REGION_FUNCTION = 8,
    WLF_REGION_FORK = 9,
    WLF_REGION_BEGIN = 10,
    WLF_REGION_ROOT = 11,
    WLF_REGION_PROCESS = 12,
    WLF_REGION_FOREIGN = 13,
};

// --------------------------------------------------------- event stream

enum wlf_opcode : uint8_t {
    WLF_OP_CHANGE = 0,     // 0..11: change, shape = opcode
    WLF_OP_START = 12,     // 12..23: logging starts, shape = opcode - 12
    WLF_OP_NOLOG = 24,     // u32 archive number
    WLF_OP_SKIP = 25,      // rest of the parcel unused
    WLF_OP_END = 26,       // end of the data stream
    WLF_OP_STEP = 27,      // u8 step
    WLF_OP_TIME = 28,      // u64 time
    WLF_OP_DELTA8 = 29,    // u8 delta
    WLF_OP_DELTA32 = 30,   // u32 delta
};
constexpr int WLF_SHAPE_COUNT = 12;
