// UDP row matching and input changes.
#include "kernel/verilog/vl_udp.h"

#include "kernel/verilog/vl_gate_tables.h"

unsigned udp_edge_of_transition(unsigned t)
{
    switch (t) {
    case VL_EDGE_01: return UDP_EDGE_01;
    case VL_EDGE_10: return UDP_EDGE_10;
    case VL_EDGE_0X: return UDP_EDGE_0X;
    case VL_EDGE_X1: return UDP_EDGE_X1;
    case VL_EDGE_1X: return UDP_EDGE_1X;
    case VL_EDGE_X0: return UDP_EDGE_X0;
    default: return 0;
    }
}

// Rows of block k that exist (the last block may be short).
static uint32_t live_rows(uint32_t row_count, uint32_t k)
{
    uint32_t left = row_count - 32 * k;
    return left >= 32 ? ~0u : (1u << left) - 1u;
}

unsigned udp_match_comb(const udp_def_rec *def, const uint8_t *inputs)
{
    uint32_t n = def->input_count, stride = udp_comb_block_words(n);
    uint32_t blocks = (def->row_count + 31) / 32;
    for (uint32_t k = 0; k < blocks; k++) {
        const uint32_t *b = def->rows + k * stride;
        uint32_t rows = live_rows(def->row_count, k);
        for (uint32_t i = 0; i < n && rows; i++)
            rows &= b[4 * i + (inputs[i] & 3u)];
        if (rows) {
            uint32_t first = rows & (~rows + 1);
            return (b[4 * n] & first) ? VL_V0 : (b[4 * n + 1] & first) ? VL_V1 : VL_VX;
        }
    }
    return VL_VX;
}

unsigned udp_match_seq(const udp_def_rec *def, const uint8_t *codes)
{
    uint32_t n = def->input_count, stride = udp_seq_block_words(n);
    uint32_t blocks = (def->row_count + 31) / 32;
    for (uint32_t k = 0; k < blocks; k++) {
        const uint32_t *b = def->rows + k * stride;
        uint32_t rows = live_rows(def->row_count, k);
        for (uint32_t i = 0; i <= n && rows; i++) {
            unsigned c = codes[i];
            rows &= c < 10 ? b[10 * i + c] : 0u;
        }
        if (rows) {
            uint32_t first = rows & (~rows + 1);
            const uint32_t *out = b + 10 * (n + 1);
            if (out[0] & first)
                return codes[0] & 3u;
            return (out[1] & first) ? VL_V0 : (out[2] & first) ? VL_V1 : VL_VX;
        }
    }
    return VL_VX;
}

unsigned udp_eval_comb(udp_inst_rec *inst) { return udp_match_comb(inst->def, inst->values + 1); }
unsigned udp_eval_seq(udp_inst_rec *inst) { return udp_match_seq(inst->def, inst->values); }

static int take_result(udp_inst_rec *inst, unsigned r)
{
    if (r == inst->values[0])
        return 0;
    inst->values[0] = (uint8_t)r;
    // the one-input table's input-0 bits carry the output for the process
    uintptr_t p = (uintptr_t)inst->process->action;
    inst->process->action = (void **)((p & ~(uintptr_t)(3u << 4)) | (uintptr_t)(r << 4));
    return 1;
}

int udp_input_change_seq(udp_inst_rec *inst, unsigned input, unsigned transition, unsigned level)
{
    int changed = 0;
    unsigned edge = udp_edge_of_transition(transition);
    if (edge) {
        inst->values[1 + input] = (uint8_t)edge;
        changed = take_result(inst, udp_eval_seq(inst));
    }
    inst->values[1 + input] = (uint8_t)(level & 3u);
    return changed;
}

int udp_input_change_comb(udp_inst_rec *inst, unsigned input, unsigned level)
{
    inst->values[1 + input] = (uint8_t)(level & 3u);
    return take_result(inst, udp_eval_comb(inst));
}

static unsigned table_eval(const void *identity, const uint8_t inputs[5])
{
    return udp_match_comb((const udp_def_rec *)identity, inputs);
}

void **udp_table_get(const udp_def_rec *def, int has_delay, int drive_flag)
{
    // Each instance has a definition record of its own, all pointing at the
    // unit's one row table: the rows (and their count) name the table, so
    // the instances of a definition share one instead of building a table
    // each.
    const void *key = def->rows ? (const void *)def->rows : (const void *)def;
    return vl_udp_table_get(key, def, def->input_count, table_eval, has_delay, drive_flag);
}
