// Gate evaluation through the shared gate tables (one table step per input
// change) against a switch-statement evaluator that folds all inputs on
// every change. Same gates, same stimulus; the outputs must agree.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_gate_tables.h"

namespace {

// One gate as the switch evaluator sees it. Inputs and output hold four-state codes: 0, 1, 2 for Z
// and 3 for X. Entries of in beyond the gate's input count stay at X and are not folded.
struct gate {
    unsigned kind;       // VL_GK_AND .. VL_GK_XNOR
    unsigned inputs;     // 2..5
    uint8_t in[5];
    uint8_t out;
};

struct change {
    uint32_t gate;
    uint8_t input;
    uint8_t value;
};

// Folds the inputs from scratch, indexing a 4 by 4 table with the result so far times 4 plus the
// next input. AND starts from 1 and OR from 0, so the start value does not decide the result.
unsigned switch_eval(const gate &g)
{
    unsigned r = 0;
    switch (g.kind) {
    case VL_GK_AND:
    case VL_GK_NAND:
        r = 1;
        for (unsigned i = 0; i < g.inputs; i++)
            r = vl_and_table[r * 4 + g.in[i]];
        return g.kind == VL_GK_NAND ? vl_not_table[r] : r;
    case VL_GK_OR:
    case VL_GK_NOR:
        r = 0;
        for (unsigned i = 0; i < g.inputs; i++)
            r = vl_or_table[r * 4 + g.in[i]];
        return g.kind == VL_GK_NOR ? vl_not_table[r] : r;
    case VL_GK_XOR:
    case VL_GK_XNOR:
        // Starting XNOR at 1 replaces a final inversion: inputs 1 and 0 give 1 xor 1 = 0, then 0
        // xor 0 = 0.
        r = g.kind == VL_GK_XNOR ? 1 : 0;
        for (unsigned i = 0; i < g.inputs; i++)
            r = vl_xor_table[r * 4 + g.in[i]];
        return r;
    default:
        return 3;
    }
}

double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main()
{
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    vl_gate_tables_reset();

    const unsigned kinds[6] = {VL_GK_AND, VL_GK_NAND, VL_GK_NOR, VL_GK_OR, VL_GK_XOR, VL_GK_XNOR};
    // The fixed seed repeats the same gates and stimulus on every run.
    std::mt19937 rng(104);
    const unsigned gate_count = 4096, change_count = 4000000;
    std::vector<gate> gates(gate_count);
    std::vector<void **> states(gate_count);
    for (unsigned i = 0; i < gate_count; i++) {
        gate &g = gates[i];
        g.kind = kinds[rng() % 6];
        g.inputs = 2 + rng() % 4;
        for (unsigned k = 0; k < 5; k++)
            g.in[k] = 3;
        // A gate's whole state is the address of a table entry: the output code sits in address
        // bits 2 and 3, and input k in the two bits from 4 + 2k.
        states[i] = vl_expression_table_get(vl_gate_kind_expression(g.kind), g.inputs, 0, 0);
        g.out = 3;
    }
    std::vector<change> stimulus(change_count);
    for (change &c : stimulus) {
        c.gate = rng() % gate_count;
        // Staying below the gate's own input count keeps the address change of the table loop
        // inside that gate's table.
        c.input = (uint8_t)(rng() % gates[c.gate].inputs);
        unsigned v = rng() % 8;
        // Of eight equally likely draws, three give 0, three give 1, one gives X and one gives Z.
        c.value = (uint8_t)(v < 3 ? 0 : v < 6 ? 1 : v == 6 ? 3 : 2);
    }

    // value of each output action
    void *fanout[4] = {action_address(ACT_qvpVlFanout0), action_address(ACT_qvpVlFanout1),
                       action_address(ACT_qvpVlFanoutZ), action_address(ACT_qvpVlFanoutX)};
    void *null_action = action_address(ACT_qvpNullACTION);

    auto t0 = std::chrono::steady_clock::now();
    std::vector<gate> sw = gates;
    uint64_t switch_events = 0;
    for (const change &c : stimulus) {
        gate &g = sw[c.gate];
        g.in[c.input] = c.value;
        unsigned r = switch_eval(g);
        if (r != g.out) {
            g.out = (uint8_t)r;
            switch_events++;
        }
    }
    double switch_time = seconds_since(t0);

    t0 = std::chrono::steady_clock::now();
    uint64_t table_events = 0;
    for (const change &c : stimulus) {
        void **s = states[c.gate];
        uintptr_t shift = 4 + 2 * c.input;
        // Replaces only the changed input's two bits. For input 1 the shift is 6, so a new value
        // of 1 clears 0xC0 and sets 0x40.
        uintptr_t p = ((uintptr_t)s & ~((uintptr_t)3 << shift)) | ((uintptr_t)c.value << shift);
        void *action = *(void **)p;
        if (action != null_action) {
            // A non-null action means the output changes, and its address tells the new value. The
            // value must go back into bits 2 and 3, because the next lookup depends on the current
            // output.
            unsigned r = action == fanout[0] ? 0 : action == fanout[1] ? 1 : action == fanout[2] ? 2 : 3;
            p = (p & ~(uintptr_t)0xC) | ((uintptr_t)r << 2);
            table_events++;
        }
        // Stored even without an output event, since the input bits have changed.
        states[c.gate] = (void **)p;
    }
    double table_time = seconds_since(t0);

    unsigned mismatches = 0;
    for (unsigned i = 0; i < gate_count; i++) {
        unsigned out = (unsigned)(((uintptr_t)states[i] >> 2) & 3u);
        if (out != sw[i].out)
            mismatches++;
    }
    printf("gates %u, input changes %u, output events %llu (switch) %llu (tables)\n", gate_count, change_count,
           (unsigned long long)switch_events, (unsigned long long)table_events);
    printf("%-22s %10s %14s %8s\n", "evaluator", "seconds", "evals/s", "ratio");
    printf("%-22s %10.4f %14.0f %8.2f\n", "switch statement", switch_time, change_count / switch_time, 1.0);
    printf("%-22s %10.4f %14.0f %8.2f\n", "gate tables", table_time, change_count / table_time,
           switch_time / table_time);
    // Comparing event counts as well catches outputs that differed on the way but ended equal.
    if (mismatches || switch_events != table_events) {
        printf("outputs differ on %u gates\n", mismatches);
        return 1;
    }
    printf("outputs equal\n");
    return 0;
}
