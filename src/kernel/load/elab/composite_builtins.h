// Composite-value built-ins of compiled VHDL code: indexing with bounds
// checks, aggregates, record descriptors and default values, access values
// and allocators, copies, comparisons and conversions, descriptors of
// subtypes computed at run time, the block and generate regions that
// elaboration code opens, and the text of PATH_NAME and INSTANCE_NAME.
//
// Array values travel as the pair {type, data}, returned as one 64-bit
// result (type in EAX, data in EDX). A value handed to an aggregate
// built-in takes the form its element or field needs: an array as two
// words {type, data}, a record as its address, an 8-byte scalar (real,
// time) as two words low first, any other scalar as one word of which the
// element's size is used.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct hier_desc;

// The generate regions' data areas by nesting level (the level is the
// elaboration context's nesting count).
extern void **generate_data_areas;
extern int generate_data_area_count;
// Forgets the aggregate switch and the generate table (restart).
void composite_builtins_reset(void);

// Every field of the record at its default (T'LEFT of scalar fields, the
// elements' defaults in array fields, records recursively).
void record_init_fields(void *data, const type_desc *record_type);
// The same in the form of the record initialiser that default array values
// call for their record elements.
void record_init(const type_desc *record_type, void *data);
// Lays out a record descriptor's members (offsets, size, alignment).
void record_layout(type_desc *record_type);
// The GenerateFormat text to use: the setting when it holds one %s then one
// %d (other '%' only as "%%"), else the default after the message.
const char *generate_format_checked(const char *setting);
constexpr const char GENERATE_FORMAT_DEFAULT[] = "%s__%d";

extern "C" {
uint32_t   func_index(const type_desc *type, const void *data, int32_t index);
uint64_t   func_index_64(const type_desc *type, const void *data, int32_t index);
void      *func_index_lval(const type_desc *type, void *data, int32_t index);
uint64_t   func_index_array(const type_desc *type, void *data, int32_t index);
type_desc *func_nth_index(type_desc *chain, int32_t n);

uint64_t aggregate_init(type_desc *type, int32_t permanent, int32_t others, int32_t count, ...);
uint64_t aggregate_range(type_desc *type, void *data, int32_t from, int32_t to, int32_t direction, ...);
uint64_t aggregate_index(type_desc *type, void *data, int32_t index, ...);
void     subelement_range(const type_desc *type, void *data, int32_t index, int32_t bound, int32_t direction,
                          const type_desc *element_type, const void *value);
void    *record_aggregate_init(const type_desc *type, int32_t permanent, int32_t count, ...);
void     distr_array_aggregate(uint32_t unused, const type_desc *type, const void *source, ...);
void     distr_record_aggregate(const type_desc *type, const void *source, ...);
void     array_set(const type_desc *type, void *data, uint32_t value);
void     array_set_64(const type_desc *type, void *data, uint32_t lo, uint32_t hi);

// The member count is followed by one {member type, member name} pair per
// member.
type_desc *init_record_desc(type_desc *storage, int32_t resolution, int32_t count, ...);
type_desc *init_access_desc(type_desc *storage, type_desc *designated, uint32_t w1, uint32_t w2, uint32_t w3);
void      *alloc_and_init_record(void **result, const type_desc *type, const void *source);
void      *copy_record(const void *value, const type_desc *type);
void      *field_value_record(void *access, const type_desc *type, int32_t member);
uint64_t   field_value_array(void *access, const type_desc *type, int32_t member);
// With the value-given flag the next argument is the value (a record's
// address for a record type).
void      *tarok_allocate(const type_desc *type, int32_t given, ...);
void      *tarok_allocate_64(const type_desc *type, int32_t given, uint32_t lo, uint32_t hi);
// A block holding the value pair, its own copy of the descriptor chain and
// the elements; with a value (value_data not null) the value's type is used.
void      *tarok_allocate_array(const type_desc *type, const void *unused, const type_desc *value_type,
                                const void *value_data);

uint64_t copy_array_desc(const type_desc *type, const void *data);
void     init_array_from_val(value_desc *destination, const type_desc *type, const void *data);
int32_t  mem_equal(const void *a, const void *b, uint32_t length);
int32_t  record_equal(const void *a, const void *b, const type_desc *type);
int32_t  record_not_equal(const void *a, const void *b, const type_desc *type);
int32_t  array_gt(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
int32_t  array_geq(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t convert_array(const type_desc *target, const type_desc *source, const void *data);
uint64_t array_to_x01_1164(const type_desc *type, const void *data);
uint64_t array_to_ux01_1164(const type_desc *type, const void *data);

type_desc *gen_scalar_desc(int32_t resolution, int32_t size, int32_t left, int32_t right, int32_t direction);
type_desc *gen_enum_desc(int32_t resolution, int32_t size, int32_t left, int32_t right, int32_t direction,
                         const uint32_t *literal_table, const type_desc *literals_from);
type_desc *gen_float_desc(int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi, uint32_t right_lo,
                          int32_t right_hi, int32_t direction);
type_desc *gen_time_desc(int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi, uint32_t right_lo,
                         int32_t right_hi, int32_t direction);
// The unit count is followed by one {unit name, multiplier} pair per unit.
type_desc *gen_phy_desc(int32_t resolution, int32_t size, int32_t left, int32_t right, int32_t direction,
                        int32_t unit_count, ...);
type_desc *gen_array_desc(const type_desc *element, int32_t left, int32_t right, int32_t direction);

void  block_open(hier_desc *descriptor);
void  config_block_open(hier_desc *descriptor);
void  block_close(void);
void *if_generate(hier_desc *descriptor, int32_t level, int32_t size);
void *for_generate(const char *label, int32_t index, int32_t level, int32_t size, uint32_t line);
// Mode 0 the text itself, 1 PATH_NAME, 2 INSTANCE_NAME.
uint64_t construct_instance_path(const char *name, int32_t mode, int32_t explicit_depth, int32_t depth);
}
