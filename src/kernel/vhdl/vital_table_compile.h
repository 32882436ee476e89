// VITAL truth and state tables compiled into bit matrices: rows grouped by
// 32, one bit per row in a word per (operand, value class), so that a
// group's matching rows are the AND of one word per operand and the first
// match is the lowest bit left. Identical tables are compiled once and
// shared through a tree; restart forgets the tree.
//
// Operands: a truth table's inputs; a state table's inputs, each as its
// current then its previous value, then its present states. Classes: X
// (U X Z W -), '0' (0 L), '1' (1 H). Output columns have three words each:
// keep, one-bit, zero-bit. Symbols are VitalTableSymbolType positions.
#pragma once
#include <cstdint>

struct vital_table_rec {
    uint8_t state_table;
    uint8_t pad[3];
    int32_t inputs;
    int32_t outputs;
    int32_t states;
    int32_t operands;       // inputs + states, or 2 inputs + states
    int32_t rows;           // after expansion
    uint32_t *masks;        // (operands + outputs) * 3 words per group
    const uint8_t *bytes;   // copy of the table
    int32_t length;
};
static_assert(sizeof(vital_table_rec) == 36);

inline int32_t vital_table_group_words(const vital_table_rec *t) { return (t->operands + t->outputs) * 3; }

// The compiled form of a table of rows x (inputs + states + outputs)
// symbols, from the tree or compiled and entered. Invalid symbols are
// reported and compiled all the same.
const vital_table_rec *vital_table_get(int state_table, int32_t outputs, int32_t inputs, int32_t states,
                                       const uint8_t *bytes, int32_t length);
// The first matching row (its index among the expanded rows), or -1.
// values: a truth table's inputs, or a state table's (current, previous)
// pairs; states: the present states; present: the outputs' present
// values (kept through To_X01Z for 'S'). Writes the outputs (X when no
// row matches).
int32_t vital_table_eval(const vital_table_rec *t, const uint8_t *values, const uint8_t *states,
                         const uint8_t *present, uint8_t *out);
// The (previous, current) class shapes a symbol takes on a state-table
// input (bit 0 X, bit 1 '0', bit 2 '1'); the number of shapes (0 to 3).
int vital_symbol_shapes(uint8_t symbol, uint8_t previous[3], uint8_t current[3]);
// How many tables the tree holds; restart empties it.
int32_t vital_table_count(void);
void vital_table_tree_reset(void);
