/*
 * Ties the name and description of each debug flag to a word that starts at zero. Code that walks
 * the table can look a flag up by name and set its word through the variable pointer.
 */
#include "shared/base/mem_debug_flags.h"

namespace {
// These words have internal linkage, so other files reach them only through the table's pointers.
uint32_t dbg_mgr_info, debug_heap_registry, UtmoPTSummary, UtmoPTAllocRequest, UtmoPTReturnRequest,
    UtmoPTValidateBounds, UtmoPTMarkPages, UtmoPTCheckPages, UtmoPTLocatePages, UtmoPTMalloc, utfhpDeallocWarn,
    utfhpValidateOwner, utfhpElementSizeCalled, UtBitTableDump, UtbhpVectorAllocDump, UtbhpVectorDeallocDump,
    UtbhpAllocMask, UtbhpBigAlloc, UtbhpBigDealloc;
}

// A new flag needs a word above, an entry here and a higher MEM_DEBUG_FLAG_COUNT. With too few
// entries the array would end in null names and pointers; one too many does not compile.
const debug_flag_entry mem_debug_flags[MEM_DEBUG_FLAG_COUNT] = {
    {"dbg_mgr_info", &dbg_mgr_info, "Dumps the list of debug variables"},
    {"debug_heap_registry", &debug_heap_registry, "Debug error conditions on the heap registry"},
    {"UtmoPTSummary", &UtmoPTSummary, "Produce summary report on the state of the pagetable"},
    {"UtmoPTAllocRequest", &UtmoPTAllocRequest, "Report on num pages heap requested"},
    {"UtmoPTReturnRequest", &UtmoPTReturnRequest, "Report on num pages heap returned"},
    {"UtmoPTValidateBounds", &UtmoPTValidateBounds, "Print boundary parameters during allocate and deallocate"},
    {"UtmoPTMarkPages", &UtmoPTMarkPages, "Show actions mark_pages is taking"},
    {"UtmoPTCheckPages", &UtmoPTCheckPages, "how actions check_pages is taking"},
    {"UtmoPTLocatePages", &UtmoPTLocatePages, "Show actions locate_pages is taking"},
    {"UtmoPTMalloc", &UtmoPTMalloc, "Show what is happening when pagetable mallocs more pages"},
    {"utfhpDeallocWarn", &utfhpDeallocWarn, "Warn if fast Dealloc called"},
    {"utfhpValidateOwner", &utfhpValidateOwner, "Verify this fast heap owns returned memory"},
    {"utfhpElementSizeCalled", &utfhpElementSizeCalled, "warn if fast heap size called"},
    {"UtBitTableDump", &UtBitTableDump, "dump the bit lookup tables"},
    {"UtbhpVectorAllocDump", &UtbhpVectorAllocDump, "show allocation effect on bit heap"},
    {"UtbhpVectorDeallocDump", &UtbhpVectorDeallocDump, "show deallocation effect on bit heap"},
    {"UtbhpAllocMask", &UtbhpAllocMask, "show alloc bit mask"},
    {"UtbhpBigAlloc", &UtbhpBigAlloc, "a large allocation occurs in bit heap"},
    {"UtbhpBigDealloc", &UtbhpBigDealloc, "a large deallocation occurs in bit heap"},
};
// The entry count as a linkable object, equal to the header's constant.
const int mem_debug_flag_count = MEM_DEBUG_FLAG_COUNT;
