// Type descriptors: one per type or subtype, read by compiled code, the
// kernel, the Verilog vector operators and the waveform log.
//
// The record is 48 bytes (twelve 32-bit words) and is laid out exactly as
// generated code and stored logs see it. Bounds are 64-bit slots; integer,
// enumeration, physical, array-index and Verilog bounds use the low word as
// a signed 32-bit integer, TD_FLOAT/TD_REAL bounds are doubles and TD_TIME
// bounds 64-bit times. For Verilog vector kinds the unused high words of the
// high and low slots hold the bit width and the vector flag; a descriptor of
// the real kind has width 0.
#pragma once
#include <cstddef>
#include <cstdint>

// Kind codes (also used by the waveform log's type descriptors).
enum td_kind : int16_t {
    TD_SCALAR = 0,
    TD_ARRAY = 1,
    TD_RECORD = 2,
    TD_ENUM = 3,
    TD_INTEGER = 4,
    TD_PHYS = 5,
    TD_FLOAT = 6,
    TD_ACCESS = 7,
    TD_FILE = 8,
    TD_TIME = 9,
    TD_REG = 10,
    TD_NET = 11,
    TD_REG_SIGNED = 12,
    TD_MEMELEM = 13,
    TD_MEMELEM_SIGNED = 14,
    TD_REAL = 15,
    TD_ATOMIC_NET = 16,
    TD_LASTVALUE = 17, // ends the list; no kind
};

// One 64-bit bound slot, seen as its two words (low first), a 64-bit
// integer or time, or a double.
union td_bound {
    struct {
        int32_t lo;
        int32_t hi;
    } w;
    int64_t i64;
    double d;
};
static_assert(sizeof(td_bound) == 8);

struct type_desc;

// Member table entry of a TD_RECORD.
struct td_member {
    const char *name;
    int32_t offset;         // byte offset in the record value
    type_desc *type;
};

// Unit list entry of a TD_PHYS.
struct td_unit {
    const char *name;
    int64_t value;
};

struct type_desc {
    int16_t kind;           // td_kind
    int16_t direction;      // 1 to, -1 downto, 0 unspecified
    int32_t size;           // bytes of one value (0 for a null array)
    td_bound left;
    td_bound right;         // records: right.w.lo is the member count
    td_bound high;          // Verilog kinds: high.w.hi is the bit width
    td_bound low;           // Verilog kinds: low.w.hi is the vector flag
    int32_t resolution;     // non-zero when the subtype is resolved
    void *element;          // TD_ARRAY: element type_desc; TD_RECORD:
                            // td_member table; TD_PHYS: td_unit list;
                            // TD_ENUM: literal-name table (const char **)
};

static_assert(sizeof(void *) == 4, "the record layout is that of the 32-bit build");
static_assert(sizeof(type_desc) == 48);
static_assert(offsetof(type_desc, kind) == 0);
static_assert(offsetof(type_desc, direction) == 2);
static_assert(offsetof(type_desc, size) == 4);
static_assert(offsetof(type_desc, left) == 8);
static_assert(offsetof(type_desc, right) == 16);
static_assert(offsetof(type_desc, high) == 24);
static_assert(offsetof(type_desc, low) == 32);
static_assert(offsetof(type_desc, resolution) == 40);
static_assert(offsetof(type_desc, element) == 44);

// The pair by which composite values travel.
struct value_desc {
    type_desc *type;
    void *value;
};
static_assert(sizeof(value_desc) == 8);

// Accessors for the words that share bound slots.
inline int32_t td_left(const type_desc *td) { return td->left.w.lo; }
inline int32_t td_right(const type_desc *td) { return td->right.w.lo; }
inline int32_t td_high(const type_desc *td) { return td->high.w.lo; }
inline int32_t td_low(const type_desc *td) { return td->low.w.lo; }
inline int32_t td_width(const type_desc *td) { return td->high.w.hi; }
inline void td_set_width(type_desc *td, int32_t width) { td->high.w.hi = width; }
inline int32_t td_vector_flag(const type_desc *td) { return td->low.w.hi; }
inline void td_set_vector_flag(type_desc *td, int32_t flag) { td->low.w.hi = flag; }
inline int32_t td_member_count(const type_desc *td) { return td->right.w.lo; }
inline const td_member *td_members(const type_desc *td) { return (const td_member *)td->element; }
inline const type_desc *td_element(const type_desc *td) { return (const type_desc *)td->element; }
inline const char *const *td_literals(const type_desc *td) { return (const char *const *)td->element; }
