// Stand-ins for the primitives' run time in the lookup process tests: row
// tables given as a function of the input classes, a plain matcher over
// them and a transition-table builder that follows the fast form's entry
// rule.
#pragma once
#include <cstdint>

#include "kernel/core/lookup_1164.h"

// A row table: the second word is the input count; the function gives the
// output code ('U', 'X', '0' or '1') for the input classes.
struct fake_row_table {
    uint32_t tag;
    uint32_t n;
    uint8_t (*function)(const uint8_t *classes);
};

// Points lookup_table_hooks at the fakes and counts their calls.
void install_lookup_fakes(void);
extern int fake_match_calls;
extern int fake_table_builds;

// std_logic "and" / "or" of the classes of n inputs.
uint8_t fake_and(const uint8_t *classes, uint32_t n);
