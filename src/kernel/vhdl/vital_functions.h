// The VITAL primitives' functions as built-ins: the logic folds, the
// multiplexers and decoders, and VitalResolve. Arrays come as descriptor
// and data; array results are (descriptor, data) pairs on the temporary
// heap, descriptor in the low word.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct driver_rec;

extern "C" {
uint32_t VitalAND(const type_desc *dtd, const uint8_t *data, const type_desc *mtd, const uint8_t *map);
uint32_t VitalNAND(const type_desc *dtd, const uint8_t *data, const type_desc *mtd, const uint8_t *map);
uint32_t VitalOR(const type_desc *dtd, const uint8_t *data, const type_desc *mtd, const uint8_t *map);
uint32_t VitalNOR(const type_desc *dtd, const uint8_t *data, const type_desc *mtd, const uint8_t *map);
uint32_t VitalXOR(const type_desc *dtd, const uint8_t *data, const type_desc *mtd, const uint8_t *map);
uint32_t VitalXNOR(const type_desc *dtd, const uint8_t *data, const type_desc *mtd, const uint8_t *map);
uint32_t VitalMUX2(uint32_t data1, uint32_t data0, uint32_t select, const type_desc *mtd,
                   const uint8_t *map);
uint32_t VitalMUX(const type_desc *dtd, const uint8_t *data, const type_desc *std, const uint8_t *select,
                  const type_desc *mtd, const uint8_t *map);
uint64_t VitalDECODER2(uint32_t data, uint32_t enable, const type_desc *mtd, const uint8_t *map);
uint64_t VitalDECODER(const type_desc *dtd, const uint8_t *data, uint32_t enable, const type_desc *mtd,
                      const uint8_t *map);
void VitalResolve_95(driver_rec *q, const type_desc *dtd, const uint8_t *data);
}

// The result map of a class (U X 0 1 as 0..3), or the class's own code
// without a map.
uint8_t vital_map(const uint8_t *map, uint8_t ux01);
// The multiplexer merge of two std_logic values: the common value when
// both are U, both '0'/'L' or both '1'/'H', else X.
uint8_t vital_merge(uint8_t a, uint8_t b);
// Longest address VitalDECODER accepts (2^L elements).
constexpr int VITAL_DECODER_MAX_ADDRESS = 20;
