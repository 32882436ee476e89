// Services of the waveform log library that the numeric operators use in
// the library's own build: the result allocator and the enumeration type
// filler for the element types of results.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

// A zeroed block of size bytes from the plain heap; never null (an
// exhausted heap ends the process as mem_zalloc does).
void *wlfNumstdAlloc(unsigned size);

// Fills td as an enumeration type: the bounds (positions left and right in
// the given direction), high and low, the byte size of one value and the
// literal-name table. Returns td.
type_desc *wlfTypeSetEnum(type_desc *td, int direction, int left, int right,
                          int value_width, const char *const *literals);
