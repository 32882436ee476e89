// The numeric result allocator of these tests: blocks filled with a byte
// that is no element code and no sensible descriptor field, so that a
// routine leaving any element or descriptor word of its result unwritten
// shows in the results compared.
#include <cstring>

#include "shared/base/pools.h"
#include "shared/numeric/numeric_engine.h"

void *numstd_result_alloc(unsigned size)
{
    void *p = mem_zalloc(size);
    memset(p, 0xa5, size);
    return p;
}
