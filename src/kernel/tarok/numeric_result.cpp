// The kernel's body of the numeric result allocator: the results of the
// numeric operators are expression temporaries of the running code, made
// inside a frame of their own as the other composite operators make theirs,
// so that they belong to the caller's next level and the caller's pop_heap
// at the end of its statement releases them.
#include "kernel/core/temp_heap.h"
#include "shared/numeric/numeric_engine.h"

void *numstd_result_alloc(unsigned size)
{
    temp_heap_enter();
    void *p = temp_heap_alloc(size);
    temp_heap_leave();
    return p;
}
