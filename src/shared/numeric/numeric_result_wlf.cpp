// The waveform log library's body of the numeric result allocator: results
// and their descriptors come from wlfNumstdAlloc. The kernel links its own
// body (expression temporaries) instead of this one.
#include "shared/numeric/numeric_engine.h"
#include "shared/numeric/wlf_numeric_services.h"

void *numstd_result_alloc(unsigned size)
{
    return wlfNumstdAlloc(size);
}
