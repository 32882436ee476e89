// The timing package's delay selection (VitalCalcDelay) and delay widening
// (VitalExtendToFillDelay) built-ins. Times are 64-bit tick counts,
// returned in EDX:EAX; widened arrays are (descriptor, data) pairs on the
// temporary heap sharing one descriptor of range 0 to 5.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

extern "C" {
int64_t VitalCalcDelay3(uint32_t new_value, uint32_t old_value, const type_desc *dtd, const void *data);
int64_t VitalCalcDelay2(uint32_t new_value, const type_desc *dtd, const void *data);
uint64_t VitalExtendToFillDelay(const type_desc *dtd, const void *data);
uint64_t VitalExtendToFillDelayType(int64_t delay);
uint64_t VitalExtendToFillDelayType01(int64_t tr01, int64_t tr10);
}

// The six delays of an array of length 1, 2, 3 or 6; any other length
// reports and gives six times -TIME'HIGH (result 0).
int vital_extend_to_fill(const int64_t *d, int32_t n, int64_t out[6]);
