// Typed values read from arbitrary text. The first byte chooses the type
// (integers, reals, times, enumerations, character arrays, Verilog vectors,
// nets and memory words of several widths) and the default radix.
#include "fuzz_input.h"
#include "shared/base/pools.h"
#include "shared/text/radix.h"
#include "shared/vreg/value_text.h"

#include <cstring>

namespace {

const char *const std_logic_names[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
const char *const colour_names[] = {"red", "green", "blue"};

// Every field not set here is zero, and the builders below rely on that for the bounds they leave
// out.
type_desc plain(int kind, int size)
{
    type_desc t;
    memset(&t, 0, sizeof t);
    t.kind = (int16_t)kind;
    t.size = size;
    return t;
}

// Positions run from 0 to count - 1, so nine names give a right bound of 8. The descriptor keeps
// the pointer to the names, so they must outlive it.
type_desc enumeration(const char *const *names, int count)
{
    type_desc t = plain(TD_ENUM, 1);
    t.direction = 1;
    t.right.w.lo = count - 1;
    t.high.w.lo = count - 1;
    t.element = (void *)names;
    return t;
}

// Bounds 7 and 0 give direction -1, high 7, low 0 and eight elements; 0 and 70 give direction 1
// and 71 elements. The element's descriptor is pointed at, not copied.
type_desc array_of(type_desc *elem, int left, int right)
{
    type_desc t = plain(TD_ARRAY, 0);
    t.direction = right < left ? -1 : 1;
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.high.w.lo = left > right ? left : right;
    t.low.w.lo = left > right ? right : left;
    t.size = (t.high.w.lo - t.low.w.lo + 1) * elem->size;
    t.element = elem;
    return t;
}

// Eight bytes for each started group of 32 bits: width 33 takes 16 bytes and width 200 takes 56.
// The range runs down to 0, and width 1 is marked as a scalar.
type_desc vector(int kind, int width)
{
    type_desc t = plain(kind, 8 * ((width + 31) / 32));
    t.direction = -1;
    t.left.w.lo = width - 1;
    t.high.w.lo = width - 1;
    td_set_width(&t, width);
    td_set_vector_flag(&t, width > 1);
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // These two come before the table because it copies them, and its array types keep the address
    // of logic; both must therefore be static.
    static type_desc logic = enumeration(std_logic_names, 9);
    static type_desc colour = enumeration(colour_names, 3);
    static type_desc types[] = {
        plain(TD_INTEGER, 4), plain(TD_INTEGER, 8), plain(TD_INTEGER, 1), plain(TD_REAL, 8),
        plain(TD_FLOAT, 8), plain(TD_TIME, 8), plain(TD_ACCESS, 4), logic, colour,
        array_of(&logic, 7, 0), array_of(&logic, 0, 70), vector(TD_REG, 1), vector(TD_REG, 8),
        vector(TD_REG_SIGNED, 33), vector(TD_REG, 200), vector(TD_NET, 12), vector(TD_ATOMIC_NET, 1),
        vector(TD_MEMELEM, 16), vector(TD_MEMELEM_SIGNED, 40),
    };
    constexpr int type_count = sizeof types / sizeof types[0];
    static const int radixes[] = {0, 2, 8, 10, 16};
    int choice = data[0];
    // The quotient chooses the radix and the remainder the type: with 19 types, 50 gives radix 8
    // and the 8-bit TD_REG. The radix is a global, so it is set for every input.
    default_radix = radixes[choice / type_count % 5];
    const type_desc *type = &types[choice % type_count];
    std::string text = fuzz::text_of(data + 1, size - 1);
    const char *p = text.c_str();
    mem_free(parse_typed_value(&p, type));
    // The first parser may have moved p, so it goes back to the start and the second reads the
    // same text.
    p = text.c_str();
    mem_free(parse_value_text(&p, type));
    return 0;
}
