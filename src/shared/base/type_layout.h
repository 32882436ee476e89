// Record layout: member offsets and the record's size from its members'
// types, as the waveform log and the kernel lay out record values.
#pragma once

#include "shared/base/type_desc.h"

// Assigns each member's offset (scalar members first, then array and
// record members), each aligned to its own size (at most 8 bytes, arrays
// and records 4), and sets the record's size, rounded up to its largest
// alignment. The descriptor must be a TD_RECORD with its members filled in.
void wlfTypeLayoutRecord(type_desc *record);
