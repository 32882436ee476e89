// Services of the waveform log library that the vector and value-text code
// uses in the library's own build: the constant allocator, range
// descriptors, and the spellings of the logic values.
#pragma once
#include <cstddef>
#include "shared/base/type_desc.h"

// A zeroed block from the shared general allocator.
void *wlfiAlloc(size_t size);

// Fills td as a scalar or vector of the kind over [left:right]: bounds,
// direction (-1 when right is below left), high and low, bit width and the
// byte size of a vreg of that width. The real kind gets the real range.
// Returns td.
type_desc *wlfTypeSetRange(type_desc *td, int kind, int left, int right);

// Spellings that count as the logic value of index 0..8 (U X 0 1 Z W L H -),
// a literal list: texts each ended by a zero byte, the list ended by the
// byte 1 ("'0'\0FALSE\0\1"); null for an index of 9 or more.
const char *wlfLogicLiteralName(int index);

// 1 when literal equals one of the texts of the list: exactly when it
// begins with a single quote, otherwise without regard to case. Extra zero
// bytes before a text are skipped.
int wlfLiteralListContains(const char *list, const char *literal);
