// READ and HREAD of STD_ULOGIC, STD_ULOGIC_VECTOR and BIT_VECTOR on LINE
// values. Only the nine upper-case std_logic characters are legal; a
// vector whose line ends before it is full is still read; HREAD never
// reports.
#pragma once
#include <cstdint>

#include "kernel/vhdl/textio.h"
#include "shared/numeric/numeric_engine.h"   // the std_logic value codes

// The code of a READ character, or -1 when it is illegal.
int std_ulogic_from_char(char c);
// The four bits of an HREAD character, or -1 when it is illegal.
int hex_digit_bits(char c);

extern "C" {
void textio_read_stdl(textio_line_rec **L, uint8_t *value);
void textio_read_stdl_bool(textio_line_rec **L, uint8_t *value, uint8_t *good);
void textio_read_stdlv(textio_line_rec **L, const type_desc *td, uint8_t *data);
void textio_read_stdlv_bool(textio_line_rec **L, const type_desc *td, uint8_t *data, uint8_t *good);
void textio_hread_stdlv(textio_line_rec **L, const type_desc *td, uint8_t *data);
void textio_hread_stdlv_bool(textio_line_rec **L, const type_desc *td, uint8_t *data, uint8_t *good);
void textio_hread_bv(textio_line_rec **L, const type_desc *td, uint8_t *data);
void textio_hread_bv_bool(textio_line_rec **L, const type_desc *td, uint8_t *data, uint8_t *good);
}
