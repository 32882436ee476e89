// The device tools' checked allocator: 13 size classes of small records,
// each with a 4-byte header holding its class and a magic byte, and long
// records kept in one size-sorted list. Misuse and exhausted memory end the
// run through a fatal report, so no routine hands a failure back.
#pragma once

#include <stdio.h>

inline constexpr int AP_CLASS_COUNT = 13;
inline constexpr int AP_LONG_CLASS = 13;
inline constexpr unsigned char AP_MAGIC = 170;
inline constexpr int AP_LONG_HEADER = 12;
inline constexpr int AP_DEFAULT_MAX = 10000000;
inline constexpr int ap_record_size[AP_CLASS_COUNT] = {8,  16, 20,  24,  28,  36,  44,
                                                       52, 64, 128, 256, 512, 1024};

void *ap_malloc(int size);
void  ap_free(void *pointer);
int   ap_alloc_size(void *pointer);
void *ap_duplicate(void *pointer);
void  ap_set_max_allowed_allocation(int bytes);
void *ap_system_alloc(int size);
void *ap_malloc_permanent(int size);
void  ap_print_statistics(FILE *stream, const char *title);

// ap_malloc under the caller's routine name; all allocations of the library
// go through it.
void *cu_alloc(int size, const char *routine);

// The class a request of `size` bytes is served from (0..12), or
// AP_LONG_CLASS for a long record.
int ap_class_for(int size);

// Counters of one class, for the statistics and for tests.
struct ap_class_counts {
    int in_use;
    int allocated;
    int requested;
    int free;
};
ap_class_counts ap_class_stats(int cls);
// Total size (header included) of the long record holding `pointer`, 0 when
// it is not one.
int ap_long_total(void *pointer);
