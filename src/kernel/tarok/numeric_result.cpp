// The kernel's body of the numeric result allocator: the results of the
// numeric operators are expression temporaries of the running code.
#include "kernel/core/temp_heap.h"
#include "shared/numeric/numeric_engine.h"

void *numstd_result_alloc(unsigned size)
{
    return temp_heap_alloc(size);
}
