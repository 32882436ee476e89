// User-defined primitives: the instance record, the row matching of
// combinational and sequential tables, the input-change rule, and the gate
// table of a small combinational UDP.
#pragma once
#include <cstdint>

#include "kernel/verilog/vl_net.h"

enum : uint32_t { UDP_COMBINATIONAL = 140, UDP_SEQUENTIAL = 142 };

// The definition: type word (acc type 210 low, full type 140 or 142 high),
// name, input count, terminal count (inputs + 1), and the row table the
// compiler made.
//
// Combinational block (32 rows): per input 4 words by value (0, 1, z, x),
// then the rows with output 0 and the rows with output 1.
// Sequential block: per position (state first, then the inputs) 10 words by
// code (0..3 the level, 4..9 an edge), then the rows that keep the state,
// the rows with output 0 and the rows with output 1.
struct udp_def_rec {
    uint32_t type_word;
    const char *name;
    uint32_t input_count;
    uint32_t terminal_count;
    uint32_t row_count;
    const uint32_t *rows;
};

// Edge codes of a sequential input.
enum udp_edge_code {
    UDP_EDGE_01 = 4, UDP_EDGE_10 = 5, UDP_EDGE_0X = 6, UDP_EDGE_X1 = 7, UDP_EDGE_1X = 8, UDP_EDGE_X0 = 9,
};
// The edge code of a transition code (vl_net_transition), or 0 for one
// outside the input mask 63 (z to x and strength-only changes).
unsigned udp_edge_of_transition(unsigned transition);

struct udp_inst_rec {
    udp_def_rec *def;
    void *delay;                 // vl_delay_rec, or null
    vl_net_rec ***terminals;     // output first
    process_rec *process;        // its first word is the state pointer
    vl_driver_rec driver;
    uint8_t values[1];           // 0 the state (the output), 1..n the inputs' codes
};

// Words per block.
inline uint32_t udp_comb_block_words(uint32_t inputs) { return 4 * inputs + 2; }
inline uint32_t udp_seq_block_words(uint32_t inputs) { return 10 * (inputs + 1) + 3; }

// The output (0, 1 or x) for the given input values; no matching row gives x.
unsigned udp_match_comb(const udp_def_rec *def, const uint8_t *inputs);
// The output for the state and input codes (one of them an edge code).
unsigned udp_match_seq(const udp_def_rec *def, const uint8_t *state_and_inputs);
unsigned udp_eval_comb(udp_inst_rec *inst);
unsigned udp_eval_seq(udp_inst_rec *inst);

// An input's change with its transition code and new level (value bits).
// Returns 1 when the output changed: the state byte and the state
// pointer's input-0 bits hold it, and the caller queues the process.
int udp_input_change_seq(udp_inst_rec *inst, unsigned input, unsigned transition, unsigned level);
int udp_input_change_comb(udp_inst_rec *inst, unsigned input, unsigned level);

// The gate table of a combinational UDP of at most five inputs ("Vl%pTbl%s").
void **udp_table_get(const udp_def_rec *def, int has_delay, int drive_flag);
