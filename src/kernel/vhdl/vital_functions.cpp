/*
 * Evaluates the VITAL gate, multiplexer and decoder primitives on std_logic values. Results are
 * reduced to U, X, '0' or '1' and then pass through vital_map, which applies the caller's result
 * map. The gates share one fold over a truth table, the multiplexers pick an element and compare
 * candidates when a select bit is unknown, and the decoders return temporary-heap data packed with
 * a descriptor. The leftmost element of an array has the highest position, so position p is read
 * at index n - 1 - p.
 */
#include "kernel/vhdl/vital_functions.h"

#include <cstring>

#include "kernel/core/composite.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/temp_heap.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/messages.h"

// Without a map the value passes unchanged. A map of U, X, '0', 'Z' turns '1' (3) into 'Z' (4).
// The mask keeps the index within four elements, and vital_code limits what the map holds.
uint8_t vital_map(const uint8_t *map, uint8_t ux01) { return map ? vital_code(map[ux01 & 3]) : ux01; }

uint8_t vital_merge(uint8_t a, uint8_t b)
{
    uint8_t ca = vital_ux01[vital_code(a)], cb = vital_ux01[vital_code(b)];
    if (vital_code(a) == VL_U && vital_code(b) == VL_U)
        return VL_U;
    // 'L' merged with '0' gives '0', since both reduce to code 2; U with X, or Z with Z, ends as
    // X.
    if (ca == cb && (ca == VL_0 || ca == VL_1) && vital_code(a) != VL_U)
        return ca;
    return VL_X;
}

// Folds from start through the table, stopping at the stop value (0xFF:
// never).
static uint8_t fold(const type_desc *dtd, const uint8_t *data, const uint8_t (*table)[9], uint8_t start,
                    uint8_t stop)
{
    uint8_t v = start;
    int32_t n = vital_length(dtd);
    for (int32_t i = 0; i < n; i++) {
        // The stop value is one that no further input can change: '0' for and, '1' for or. Inputs
        // '1', 'U', '0', '1' give '1', 'U', '0' and end at the third. An empty array returns
        // start, so before mapping VitalAND gives '1' and VitalOR '0'.
        v = table[v][vital_code(data[i])];
        if (v == stop)
            break;
    }
    return v;
}

extern "C" uint32_t VitalAND(const type_desc *dtd, const uint8_t *data, const type_desc *, const uint8_t *map)
{
    return vital_map(map, vital_ux01[fold(dtd, data, and_1164, VL_1, VL_0)]);
}
extern "C" uint32_t VitalNAND(const type_desc *dtd, const uint8_t *data, const type_desc *, const uint8_t *map)
{
    // The inversion comes before the map, so the map sees the final gate value.
    return vital_map(map, vital_ux01[not_1164[fold(dtd, data, and_1164, VL_1, VL_0)]]);
}
extern "C" uint32_t VitalOR(const type_desc *dtd, const uint8_t *data, const type_desc *, const uint8_t *map)
{
    return vital_map(map, vital_ux01[fold(dtd, data, or_1164, VL_0, VL_1)]);
}
extern "C" uint32_t VitalNOR(const type_desc *dtd, const uint8_t *data, const type_desc *, const uint8_t *map)
{
    return vital_map(map, vital_ux01[not_1164[fold(dtd, data, or_1164, VL_0, VL_1)]]);
}
extern "C" uint32_t VitalXOR(const type_desc *dtd, const uint8_t *data, const type_desc *, const uint8_t *map)
{
    // Neither '0' nor '1' settles an xor, so the fold has to visit every element.
    return vital_map(map, vital_ux01[fold(dtd, data, xor_1164, VL_0, 0xFF)]);
}
extern "C" uint32_t VitalXNOR(const type_desc *dtd, const uint8_t *data, const type_desc *, const uint8_t *map)
{
    return vital_map(map, vital_ux01[not_1164[fold(dtd, data, xor_1164, VL_0, 0xFF)]]);
}

// The multiplexer table on UX01 classes: select X01 '0' takes data0, '1'
// data1, X the merge (equal classes, else X).
static uint8_t mux_classes(uint8_t select, uint8_t d1, uint8_t d0)
{
    uint8_t s = vital_to_x01[vital_code(select)];
    uint8_t c1 = vital_ux01[vital_code(d1)], c0 = vital_ux01[vital_code(d0)];
    if (s == VL_0)
        return c0;
    if (s == VL_1)
        return c1;
    // An unknown select still gives a definite value when both inputs agree, as 'L' and '0' do.
    return c1 == c0 ? c1 : VL_X;
}

extern "C" uint32_t VitalMUX2(uint32_t data1, uint32_t data0, uint32_t select, const type_desc *,
                              const uint8_t *map)
{
    return vital_map(map, mux_classes((uint8_t)select, (uint8_t)data1, (uint8_t)data0));
}

namespace {
// The arguments that stay the same through the mux_tree recursion; the pointers are borrowed from
// the caller of VitalMUX.
struct mux_args {
    const uint8_t *data;
    int32_t n;
    const uint8_t *select;
    int32_t l;
};
}  // namespace

// The value of positions [base, base + 2^(l - i)) selected by the select
// elements from i on; positions at n and above hold X.
static uint8_t mux_tree(const mux_args *a, int32_t i, int64_t base)
{
    // Must precede the data access: the select can address more than n positions, and the index
    // would then go negative.
    if (base >= a->n)
        return VL_X;
    if (i == a->l)
        return vital_ux01[vital_code(a->data[a->n - 1 - base])];
    int32_t k = a->l - 1 - i;       // weight of select element i
    if (k >= 31)                    // the upper half lies wholly beyond the data
        return vital_to_x01[vital_code(a->select[i])] == VL_0 ? mux_tree(a, i + 1, base) : VL_X;
    int64_t half = (int64_t)1 << k;
    uint8_t s = vital_to_x01[vital_code(a->select[i])];
    if (s == VL_0)
        return mux_tree(a, i + 1, base);
    if (s == VL_1)
        return mux_tree(a, i + 1, base + half);
    // An unknown select needs both halves to agree. Data 1, 0, 1, 0 with select X, '1' compares
    // positions 1 and 3, data[2] and data[0], and gives '1'. An X in the lower half already
    // settles the result, so the upper half is not walked.
    uint8_t low = mux_tree(a, i + 1, base);
    if (low == VL_X)
        return VL_X;
    uint8_t high = mux_tree(a, i + 1, base + half);
    return low == high ? low : VL_X;
}

extern "C" uint32_t VitalMUX(const type_desc *dtd, const uint8_t *data, const type_desc *std,
                             const uint8_t *select, const type_desc *, const uint8_t *map)
{
    mux_args a = {data, vital_length(dtd), select, vital_length(std)};
    int has_x = 0;
    for (int32_t i = 0; i < a.l; i++)
        if (vital_to_x01[vital_code(select[i])] == VL_X)
            has_x = 1;
    // A fully known select needs no recursion: '1', '0' on four elements gives s = 2 and reads
    // data[1].
    if (!has_x) {
        // s >= N also for every 1 bit at a weight beyond 31 (N fits 31 bits).
        int64_t s = 0;
        for (int32_t i = 0; i < a.l; i++) {
            int one = vital_to_x01[vital_code(select[i])] == VL_1;
            int32_t k = a.l - 1 - i;
            if (one && k >= 31)
                return vital_map(map, VL_X);
            if (one)
                s |= (int64_t)1 << k;
        }
        if (s >= a.n)
            return vital_map(map, VL_X);
        return vital_map(map, vital_ux01[vital_code(data[a.n - 1 - s])]);
    }
    return vital_map(map, mux_tree(&a, 0, 0));
}

// Result descriptors of the decoders; their element type is the result
// map's element type, (1 downto 0) for VitalDECODER2.
static type_desc decoder2_desc;
static int decoder2_made;

static const type_desc *element_of(const type_desc *mtd)
{
    return mtd && mtd->kind == TD_ARRAY && td_element(mtd) ? td_element(mtd) : &vital_std_ulogic_td;
}

extern "C" uint64_t VitalDECODER2(uint32_t data, uint32_t enable, const type_desc *mtd, const uint8_t *map)
{
    if (!decoder2_made) {
        init_array_desc(&decoder2_desc, 0, 1, 0, -1, element_of(mtd));
        decoder2_made = 1;
    }
    uint8_t *v = (uint8_t *)temp_heap_alloc(2);
    uint8_t e = vital_code(enable), d = vital_code(data);
    // Data '1' with enable '1' gives '1', '0'. Data X gives X in both elements unless the enable
    // is '0' or 'L'.
    v[0] = vital_map(map, vital_ux01[and_1164[e][d]]);            // element 1
    v[1] = vital_map(map, vital_ux01[and_1164[e][not_1164[d]]]);  // element 0
    return vd_pack(&decoder2_desc, v);
}

extern "C" uint64_t VitalDECODER(const type_desc *dtd, const uint8_t *data, uint32_t enable,
                                 const type_desc *mtd, const uint8_t *map)
{
    int32_t l = vital_length(dtd);
    // The limit has to be checked before the shift and the allocation that depend on l. The error
    // path returns the empty range -1 downto 0, still with a data address behind it.
    if (l > VITAL_DECODER_MAX_ADDRESS) {
        rt_report(SEV_ERROR, "VitalDECODER: an address of %ld elements is longer than %d", (long)l,
                  VITAL_DECODER_MAX_ADDRESS);
        type_desc *null_td = (type_desc *)temp_heap_alloc(sizeof(type_desc));
        init_array_desc(null_td, 0, -1, 0, -1, element_of(mtd));
        return vd_pack(null_td, temp_heap_alloc(1));
    }
    int32_t count = 1 << l;
    type_desc *td = (type_desc *)temp_heap_alloc(sizeof(type_desc));
    init_array_desc(td, 0, count - 1, 0, -1, element_of(mtd));
    uint8_t *v = (uint8_t *)temp_heap_alloc((uint32_t)count);
    // Unselected elements hold the mapped '0', which need not be '0' itself. With the enable at
    // '0' or 'L' this fill is already the result.
    uint8_t zero = vital_map(map, VL_0);
    memset(v, zero, (size_t)count);
    uint8_t e = vital_code(enable);
    if (vital_to_x01[e] == VL_0)
        return vd_pack(td, v);
    int has_x = 0;
    int32_t address = 0;
    for (int32_t i = 0; i < l; i++) {
        uint8_t b = vital_to_x01[vital_code(data[i])];
        if (b == VL_X)
            has_x = 1;
        address = (address << 1) | (b == VL_1);
    }
    if (!has_x) {
        // Address '1', '0', '1' is 5, so among eight elements v[2] receives the reduced enable; an
        // enable of 'Z' shows up as X. An empty address has one element, which follows the enable.
        v[count - 1 - address] = vital_map(map, vital_ux01[e]);
        return vd_pack(td, v);
    }
    // Element k: the enable and-ed with, from the left address element,
    // the element where k's bit is 1 and its not where it is 0.
    for (int32_t k = 0; k < count; k++) {
        uint8_t r = e;
        for (int32_t i = 0; i < l; i++) {
            uint8_t a = vital_code(data[i]);
            int bit = (k >> (l - 1 - i)) & 1;
            // A known address bit that disagrees with k forces '0'. With address X, '1' and enable
            // '1', elements 3 and 1 become X while 2 and 0 are '0'.
            r = and_1164[r][bit ? a : not_1164[a]];
        }
        v[count - 1 - k] = vital_map(map, vital_ux01[r]);
    }
    return vd_pack(td, v);
}
