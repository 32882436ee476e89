// Waveform log library services of the vector and value-text code.
#include "shared/vreg/wlf_value_services.h"

#include <cfloat>
#include <cstring>
#include <strings.h>
#include "shared/base/pools.h"
#include "shared/vreg/vreg.h"

// Gives the vector code zeroed memory and fills type descriptors for ranges, with wlfTypeSetRange
// working out direction, bounds, bit width and storage size from the two ends.
void *wlfiAlloc(size_t size)
{
    return mem_zalloc(size);
}

type_desc *wlfTypeSetRange(type_desc *td, int kind, int left, int right)
{
    memset(td, 0, sizeof *td);
    td->kind = (int16_t)kind;
    if (kind == TD_REAL) {
        td->direction = 1;
        td->size = 8;
        td->left.d = -DBL_MAX;
        td->right.d = DBL_MAX;
        td->low.d = -DBL_MAX;
        td->high.d = DBL_MAX;
        return td;
    }
    td->direction = right < left ? -1 : 1;
    td->left.w.lo = left;
    td->right.w.lo = right;
    int hi = right < left ? left : right;
    int lo = right < left ? right : left;
    td->high.w.lo = hi;
    td->low.w.lo = lo;
    // Counted in 64 bits, because a range over all ints has 2^32 elements; [7:0] gives 7 - 0 + 1 =
    // 8.
    int64_t width = (int64_t)hi - lo + 1;
    if (width > INT32_MAX)
        width = INT32_MAX;
    td_set_width(td, (int32_t)width);
    // [0:0] is a scalar, [3:3] a one-bit vector.
    td_set_vector_flag(td, width > 1 || left != 0);
    td->size = vreg_byte_size((int32_t)width);
    return td;
}
