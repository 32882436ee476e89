// Test kit: UDP table text and std_logic truth rows into the row tables the
// run time matches (bit-sliced words, 32 rows a block).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// UDP rows, each ending in ';', fields split by ':'. Combinational: the
// input symbols, then the output (0 1 x). Sequential: the input symbols, the
// current state (0 1 x ? b), then the next state (0 1 x -). Input symbols:
// 0 1 x ? b, an edge (ab) of those, or r f p n *. A level also covers the
// edges ending in it; level rows go before edge rows; z reads as x.
// Returns true with the words and row count, or false with a message.
bool kit_udp_encode(const char *text, unsigned inputs, bool sequential, std::vector<uint32_t> *words,
                    uint32_t *row_count, std::string *error);

// std_logic truth rows "<inputs>:<output>;" with inputs of 0 1 X - and an
// output of 0 or 1, into a bit-sliced table: header (blocks, inputs, word
// count) and words.
bool kit_truth_encode(const char *text, unsigned inputs, std::vector<uint32_t> *words, std::string *error);
