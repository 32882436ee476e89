#include "kernel/vhdl/vital_accel_delay.h"

#include "kernel/core/vital_triggers.h"
#include "kernel/vhdl/vital_common.h"

uint32_t vital_accel_class(uint8_t code) { return vital_wire_class(code); }

uint8_t vital_compare_bits2(const int64_t *d) { return (uint8_t)((d[0] < d[1]) | (d[1] < d[0]) << 1); }

uint8_t vital_compare_bits6(const int64_t *d)
{
    const int64_t tr01 = d[0], tr10 = d[1], tr0z = d[2], trz1 = d[3], tr1z = d[4], trz0 = d[5];
    return (uint8_t)((tr01 < tr0z) | (tr10 < tr1z) << 1 | (tr1z < tr0z) << 2 | (trz1 < trz0) << 3 |
                     (trz0 < tr10) << 4 | (trz1 < tr01) << 5 | (tr0z < tr1z) << 6 | (tr01 < tr10) << 7);
}

static int tables_built;

// A std_logic code of each class: X, '0', '1', Z.
static const uint8_t class_value[4] = {VL_X, VL_0, VL_1, VL_Z};

// Every table entry is the delay index that the rule chooses for every
// delay array with those comparison bits: each array of ranks 1..n (ties
// included) narrows the set of indexes whose delay equals the rule's
// choice, and the entry is the lowest index left. The rule compares only
// the pairs the bits record, so the set never runs empty for a reachable
// bit pattern.
static void fill(uint8_t *table, int n, uint32_t (*index)(uint32_t, uint32_t, uint8_t),
                 uint8_t (*bits)(const int64_t *))
{
    const int modes = n == 2 ? 4 : 256;
    static uint8_t valid[256][4][4];
    for (int m = 0; m < modes; m++)
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++)
                valid[m][a][b] = (uint8_t)((1u << n) - 1);
    int total = 1;
    for (int i = 0; i < n; i++)
        total *= n;
    int64_t d[6];
    for (int k = 0; k < total; k++) {
        int r = k;
        for (int i = 0; i < n; i++) {
            d[i] = 1 + r % n;
            r /= n;
        }
        uint8_t m = bits(d);
        for (uint32_t nc = 0; nc < 4; nc++)
            for (uint32_t oc = 0; oc < 4; oc++) {
                int64_t v = vital_calc_delay(d, n, class_value[oc], class_value[nc]);
                uint8_t ok = 0;
                for (int i = 0; i < n; i++)
                    if (d[i] == v)
                        ok |= (uint8_t)(1u << i);
                valid[m][nc][oc] &= ok;
            }
    }
    for (int m = 0; m < modes; m++)
        for (uint32_t nc = 0; nc < 4; nc++)
            for (uint32_t oc = 0; oc < 4; oc++) {
                uint8_t s = valid[m][nc][oc];
                table[index(nc, oc, (uint8_t)m)] = s ? (uint8_t)__builtin_ctz(s) : 0;
            }
}

void vital_accel_tables_build(void)
{
    if (tables_built)
        return;
    fill(vital_transition_01, 2, vital_transition_01_index, vital_compare_bits2);
    fill(vital_transition_01z, 6, vital_transition_01z_index, vital_compare_bits6);
    tables_built = 1;
}

void vital_accel_delay_reset(void) { tables_built = 0; }
