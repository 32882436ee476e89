#include "lookup_fakes.h"

#include <map>
#include <utility>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/std_logic_tables.h"

int fake_match_calls = 0;
int fake_table_builds = 0;

static uint32_t fake_match(const void *table, const uint8_t *inputs, uint32_t n, int *out_flag)
{
    fake_match_calls++;
    uint8_t classes[32];
    for (uint32_t i = 0; i < n && i < 32; i++)
        classes[i] = (uint8_t)std_logic_class(inputs[i]);
    uint8_t r = ((const fake_row_table *)table)->function(classes);
    *out_flag = r == STD_U;
    return r == STD_0 ? 1 : r == STD_1 ? 2 : 0;
}

static uint32_t class_of_output(uint8_t code) { return std_logic_class(code); }

static int entry_action(uint8_t out, uint32_t out_class, int pending, int delayed)
{
    uint32_t c = class_of_output(out);
    int same = c == out_class;
    static const int drive[4] = {ACT_qvp1164DRIVEU, ACT_qvp1164DRIVEX, ACT_qvp1164DRIVE0,
                                 ACT_qvp1164DRIVE1};
    static const int spike[4] = {ACT_qvp1164SpikeU, ACT_qvp1164SpikeX, ACT_qvp1164Spike0,
                                 ACT_qvp1164Spike1};
    static const int sched[4] = {ACT_qvp1164U, ACT_qvp1164X, ACT_qvp1164Zero, ACT_qvp1164One};
    if (!delayed)
        return same ? ACT_qvpNullACTION : drive[c];
    if (same)
        return pending ? ACT_qvp1164JustCancelEvent : ACT_qvpNullACTION;
    return pending ? spike[c] : sched[c];
}

// One transition table per row table and delay kind, as the run time
// shares them; forgotten when the fakes are installed again.
static std::map<std::pair<const void *, int>, void **> built;

static void **fake_udp_table(const char *, const void *table, int delayed)
{
    void **&slot = built[{table, delayed}];
    if (slot)
        return slot;
    fake_table_builds++;
    const fake_row_table *t = (const fake_row_table *)table;
    const uint32_t entries = 1u << 13;   // bits 2 to 14 of the action word
    EvalActTable *tab = new_eval_act_table(entries * 4, "fake udp", 0);
    tab->fast_form = 1;
    for (uint32_t i = 0; i < entries; i++) {
        int pending = i & 1;
        uint32_t out_class = (i >> 1) & 3;
        uint8_t classes[5];
        for (uint32_t k = 0; k < 5; k++)
            classes[k] = (uint8_t)((i >> (3 + 2 * k)) & 3);
        uint8_t out = t->function(classes);
        tab->table[i] = action_address(entry_action(out, out_class, pending, delayed));
    }
    slot = tab->table;
    return slot;
}

void install_lookup_fakes(void)
{
    fake_match_calls = 0;
    fake_table_builds = 0;
    built.clear();
    lookup_table_hooks.bitslice_table_match = fake_match;
    lookup_table_hooks.udp_table_lookup = fake_udp_table;
}

uint8_t fake_and(const uint8_t *classes, uint32_t n)
{
    int any_u = 0, all_one = 1;
    for (uint32_t i = 0; i < n; i++) {
        if (classes[i] == 2)
            return STD_0;
        any_u |= classes[i] == 0;
        all_one &= classes[i] == 3;
    }
    return all_one ? STD_1 : any_u ? STD_U : STD_X;
}
