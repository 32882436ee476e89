// Bit-sliced truth tables over std_logic inputs, their row matchers, and
// the shared transition tables that std_logic lookup processes step through.
#pragma once
#include <cstdint>

#include "kernel/core/eval_act_tables.h"

// Header and mask words. Each block of 32 rows holds, per input, three
// words (rows accepting the X class, the 0 class, the 1 class), then one
// output word (rows whose output is 1). Row 32k + j is bit j of block k.
struct bitslice_table {
    uint32_t blocks;
    uint32_t inputs;
    uint32_t word_count;
    uint32_t words[1];   // word_count words
};

// Value class of a std_logic code: 0 X class (U X Z W -), 1 the 0 class
// (0 L), 2 the 1 class (1 H).
inline unsigned std_logic_value_class(unsigned code)
{
    return code < 8 ? (0x9090u >> (2 * code)) & 3u : 0u;
}
// Two-bit code of a lookup process: U 0, X 1, 0 2, 1 3, Z W - 1, L 2, H 3.
inline unsigned std_logic_lookup_code(unsigned code)
{
    return code < 9 ? (0x1E5E4u >> (2 * code)) & 3u : 1u;
}

// Matches std_logic codes against the rows: 0 no row, 1 the first matching
// row outputs 0, 2 it outputs 1. *u_flag tells whether some input is U.
// Blocks whose words lie beyond the header's word count are not read.
int bitslice_match(const bitslice_table *table, const uint8_t *codes, unsigned inputs, int *u_flag);
// The same with input i's code taken from values[index[i]].
int bitslice_match_mapped(const bitslice_table *table, const uint8_t *values, const int32_t *index,
                          unsigned inputs, int *u_flag);

// Transition table of a table and an output mode (0 immediate, 1 delayed):
// 2^(2n+3) entries, bit 2 an output event pending, bits 3-4 the current
// output code, bits 5+2i input i's code. Equal tables share one per mode;
// each get counts a user. Returns the starting position (output X, inputs
// U, nothing pending), or null for a table of more than five inputs or one
// whose words do not fill its blocks (such a process keeps its general form).
void **lookup_table_get(const char *process_name, const bitslice_table *table, int mode);
// The number of gets of the transition table holding the entry (0 when the
// entry is none of them).
uint32_t lookup_table_users(void *const *entry);
uint32_t lookup_tables_built(void);
void lookup_tables_reset(void);
