/*
 * Turns VITAL gates into processes that drive an output signal. The init entries pack their
 * arguments into arrays for gate_setup, which picks one of three forms: stepping through a shared
 * table of actions, folding the inputs through a 9 x 9 table without delay, or keeping per-input
 * schedules and driving with delay. A delayed run first updates the schedules of inputs whose
 * class changed, then computes the value, then derives from the schedules when to drive it and
 * which glitch time to pass. Action tables are built on first use and shared until
 * vital_gate_state_reset.
 */
#include "kernel/vhdl/vital_gates.h"

#include <algorithm>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_table_compile.h"
#include "shared/base/messages.h"

// The form the latest set-up chose: 0 for the action table, 1 for the zero-delay fold, 2 for
// delays, and -1 until a gate has been set up. A gate whose kind is refused leaves it as it was.
int vital_last_gate_form = -1;

// ------------------------------------------------------------- tables

#define TRISTATE(active_lo, active_hi, invert)                                                        \
    {                                                                                                 \
        ROW(VL_U, active_lo, active_hi, invert), ROW(VL_X, active_lo, active_hi, invert),             \
            ROW(VL_0, active_lo, active_hi, invert), ROW(VL_1, active_lo, active_hi, invert),         \
            ROW(VL_X, active_lo, active_hi, invert), ROW(VL_X, active_lo, active_hi, invert),         \
            ROW(VL_0, active_lo, active_hi, invert), ROW(VL_1, active_lo, active_hi, invert),         \
            ROW(VL_X, active_lo, active_hi, invert)                                                   \
    }
// One data row over the enable columns U X 0 1 Z W L H -.
#define ON(d, invert) ((invert) ? ((d) == VL_0 ? VL_1 : (d) == VL_1 ? VL_0 : (d)) : (d))
// An enable of U gives U whatever the data, and X, Z, W and '-' give X. Columns 0 and L share the
// lo choice, 1 and H the hi choice, so weak enables act like strong ones. A side that is not
// active gives Z.
#define ROW(d, lo, hi, invert)                                                                         \
    {                                                                                                  \
        VL_U, VL_X, (lo) ? ON(d, invert) : VL_Z, (hi) ? ON(d, invert) : VL_Z, VL_X, VL_X,              \
            (lo) ? ON(d, invert) : VL_Z, (hi) ? ON(d, invert) : VL_Z, VL_X                             \
    }
// The first index is the data, the second the enable. Data 'L' with enable '0' gives '0', since
// the data row is already reduced to its strong value; with enable '1' the same row gives Z.
extern "C" const uint8_t VITAL_BUFIF0[9][9] = TRISTATE(1, 0, 0);
extern "C" const uint8_t VITAL_BUFIF1[9][9] = TRISTATE(0, 1, 0);
// Only '0' and '1' data are turned over here: data '1' with enable '0' gives '0', while U and X
// data pass through unchanged.
extern "C" const uint8_t VITAL_INVIF0[9][9] = TRISTATE(1, 0, 1);
extern "C" const uint8_t VITAL_INVIF1[9][9] = TRISTATE(0, 1, 1);
#undef ROW
#undef ON
#undef TRISTATE

// The negated tables serve two-input gates in a single lookup. They cannot be folded over more
// inputs, because NAND of a NAND is not the NAND of all: for '1', '1', '0' a fold gives nand('0',
// '0') = '1' by luck, but for '0', '0', '1' it gives nand('1', '1') = '0' where '1' is right.
static const uint8_t nand_1164[9][9] = {
#define N(r) {not_1164[and_1164[r][0]], not_1164[and_1164[r][1]], not_1164[and_1164[r][2]], not_1164[and_1164[r][3]], \
              not_1164[and_1164[r][4]], not_1164[and_1164[r][5]], not_1164[and_1164[r][6]], not_1164[and_1164[r][7]], \
              not_1164[and_1164[r][8]]}
    N(0), N(1), N(2), N(3), N(4), N(5), N(6), N(7), N(8),
#undef N
};
static const uint8_t nor_1164[9][9] = {
#define N(r) {not_1164[or_1164[r][0]], not_1164[or_1164[r][1]], not_1164[or_1164[r][2]], not_1164[or_1164[r][3]], \
              not_1164[or_1164[r][4]], not_1164[or_1164[r][5]], not_1164[or_1164[r][6]], not_1164[or_1164[r][7]], \
              not_1164[or_1164[r][8]]}
    N(0), N(1), N(2), N(3), N(4), N(5), N(6), N(7), N(8),
#undef N
};
static const uint8_t xnor_1164[9][9] = {
#define N(r) {not_1164[xor_1164[r][0]], not_1164[xor_1164[r][1]], not_1164[xor_1164[r][2]], not_1164[xor_1164[r][3]], \
              not_1164[xor_1164[r][4]], not_1164[xor_1164[r][5]], not_1164[xor_1164[r][6]], not_1164[xor_1164[r][7]], \
              not_1164[xor_1164[r][8]]}
    N(0), N(1), N(2), N(3), N(4), N(5), N(6), N(7), N(8),
#undef N
};

// ------------------------------------------------- shared set-up pieces

static int64_t now64(void) { return t64(now); }
static int64_t after(int64_t d) { return time_after(d); }
static int64_t min_tie2(int64_t first, int64_t second) { return first < second ? first : second; }
// Splits a 64-bit time into its unsigned low word and signed high word. The sign lives in the high
// word alone, so -1 becomes {0xFFFFFFFF, -1}.
static tvrTime64T tw(int64_t t) { return tvrTime64T{(uint32_t)t, (int32_t)(t >> 32)}; }

// The process must exist before its driver, because the driver records it as owner. That is why
// callers create the process first and store the driver in its argument afterwards.
static driver_rec *make_driver(signal_rec *out, const type_desc *out_type, process_rec *p)
{
    // Without an explicit output type the driver takes the type of the signal itself.
    driver_rec *d = nullptr;
    new_signal_driver(&d, out, out_type ? out_type : out->type, nullptr, nullptr, 1);
    d->owner = p;
    return d;
}

// The value this gate's own driver holds, after any result map, and not the value of the signal,
// to which other drivers may contribute.
static uint8_t driver_value(const driver_rec *d) { return vital_code(*(const uint8_t *)d->driving_value); }

// A private copy of a result map, or null for the identity.
static const uint8_t *map_copy(const type_desc *m_td, const uint8_t *map, int entries)
{
    // A map with fewer than the wanted entries is ignored as a whole, so a 4-entry map on a gate
    // that can give Z counts as no map.
    if (!map || vital_length(m_td) < entries)
        return nullptr;
    static const uint8_t identity[5] = {VL_U, VL_X, VL_0, VL_1, VL_Z};
    // Only the first entries are compared, so one 5-entry identity serves both sizes. Returning
    // null for an identity map lets map_value skip the lookup.
    if (memcmp(map, identity, (size_t)entries) == 0)
        return nullptr;
    uint8_t *m = (uint8_t *)core_nofree_alloc((size_t)entries);
    memcpy(m, map, (size_t)entries);
    return m;
}

// The map index of a value: UX01 class, or Z at 4 for the 5-entry maps.
static uint8_t map_value(const uint8_t *map, uint8_t v, int z_map)
{
    // UX01 classes 0..3 have the same numbers as the codes of U X 0 1, so without a map the index
    // is itself the result. 'H' has index 3 and gives '1' without a map, or map[3] with one.
    v = vital_code(v);
    uint8_t index = z_map && v == VL_Z ? 4 : vital_ux01[v];
    if (!map)
        return z_map && v == VL_Z ? VL_Z : index;
    return vital_code(map[index]);
}

static int is_tristate(int32_t kind)
{
    return kind == VG_BUFIF0 || kind == VG_BUFIF1 || kind == VG_INVIF0 || kind == VG_INVIF1;
}

// ------------------------------------------- table-driven zero delay

static EvalActTable *zd_tables[6];
// Indexed by family number. The order has to match zd_family and family_rule: family / 2 picks
// AND, OR or XOR, and an odd number means the negated gate.
static const char *const zd_names[6] = {"vital_gate_and_zero_dly", "vital_gate_nand_zero_dly",
                                        "vital_gate_or_zero_dly",  "vital_gate_nor_zero_dly",
                                        "vital_gate_xor_zero_dly", "vital_gate_xnor_zero_dly"};

// The new class of a family over four UX01 classes.
static uint8_t family_rule(int family, const uint8_t c[4])
{
    // The tests run in order of strength: a controlling value beats U, U beats X, and only known
    // inputs reach the last choice. For NAND with classes 3 2 3 3 the '0' gives 2, which the
    // negation at the end turns into 3.
    int any0 = 0, any1 = 0, anyU = 0, anyX = 0, ones = 0;
    for (int i = 0; i < 4; i++) {
        any0 |= c[i] == 2;
        any1 |= c[i] == 3;
        anyU |= c[i] == 0;
        anyX |= c[i] == 1;
        ones += c[i] == 3;
    }
    uint8_t v;
    switch (family / 2) {
    case 0: v = any0 ? 2 : anyU ? 0 : anyX ? 1 : 3; break;            // AND
    case 1: v = any1 ? 3 : anyU ? 0 : anyX ? 1 : 2; break;            // OR
    default: v = anyU ? 0 : anyX ? 1 : (ones & 1) ? 3 : 2; break;     // XOR
    }
    // Negation swaps 2 and 3 only; U and X stay as they are.
    if (family & 1)
        v = v == 2 ? 3 : v == 3 ? 2 : v;
    return v;
}

// BUF counts as an AND and INV as a NAND of one input, which holds because unused inputs are
// filled with '1'. Kinds that give -1, the tristates and IDENT, have no action table and go to the
// fold.
static int zd_family(int32_t kind)
{
    switch (kind) {
    case VG_AND: case VG_BUF: return 0;
    case VG_NAND: case VG_INV: return 1;
    case VG_OR: return 2;
    case VG_NOR: return 3;
    case VG_XOR: return 4;
    case VG_XNOR: return 5;
    default: return -1;
    }
}

static EvalActTable *zd_table(int family)
{
    // Gates of one family share a table, so it is built once. What differs per gate is the
    // position in the table, kept in the process's action pointer.
    if (zd_tables[family])
        return zd_tables[family];
    EvalActTable *t = new_eval_act_table(4096, zd_names[family], ACT_qvpBuiltinSingleStep);
    static const int drive[4] = {ACT_qvpVitalGateDRIVEU, ACT_qvpVitalGateDRIVEX, ACT_qvpVitalGateDRIVE0,
                                 ACT_qvpVitalGateDRIVE1};
    // Each entry stands for one state of a gate: bits 0-1 hold the class of the output, bits 2-9
    // the classes of four inputs, two bits each.
    for (uint32_t i = 0; i < 1024; i++) {
        void **entry = t->table + i;
        uint32_t index = eval_act_entry_index(entry, 4096);
        uint8_t out = index & 3;
        uint8_t c[4] = {(uint8_t)((index >> 2) & 3), (uint8_t)((index >> 4) & 3), (uint8_t)((index >> 6) & 3),
                        (uint8_t)((index >> 8) & 3)};
        // An entry does something only if the output has to change. For AND with four inputs at
        // '1', index 1023 (output '1') gets the null action and index 1022 (output '0') gets the
        // one that drives '1'.
        uint8_t v = family_rule(family, c);
        *entry = action_address(v == out ? ACT_qvpNullACTION : drive[v]);
    }
    zd_tables[family] = t;
    return t;
}

// Builds the table if it does not exist yet; the result is null for a kind without a family.
void **vital_zero_delay_table(int32_t kind)
{
    int f = zd_family(kind);
    return f < 0 ? nullptr : zd_table(f)->table;
}

// Forgets the tables without freeing them, so the next table-driven gate builds a new one. Gates
// set up earlier still point into the old tables.
void vital_gate_state_reset(void)
{
    memset(zd_tables, 0, sizeof zd_tables);
    vital_table_tree_reset();
}

// Stands in as the routine of table-driven processes. Their action is replaced by a table entry at
// set-up, so reaching this routine is reported as fatal.
static void never_run(void *) { rt_report(SEV_FATAL, "%s", "A table-driven VITAL gate's routine was run"); }

// The caller has to make sure that the kind has a family, that there are at most four inputs and
// that the result map is the identity, since the table has room for neither a fifth input nor a
// map.
static void zd_table_setup(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, int32_t k,
                           signal_rec **ins)
{
    int family = zd_family(kind);
    EvalActTable *t = zd_table(family);
    process_rec *p = new_process(name, never_run, nullptr, 1);
    p->argument = make_driver(out, out_type, p);
    // Unused input slots need a value that cannot affect the result: '1' for AND and NAND, '0' for
    // OR, NOR, XOR and XNOR.
    uint32_t fill = family < 2 ? 3u : 2u;   // '1' for the AND side, '0' for the OR and XOR side
    uint32_t index = 0;
    for (int i = 0; i < 4; i++)
        index |= fill << (2 + 2 * i);
    // Starts from the present input values, with the output class left at 0 (U). A two-input AND
    // with '1' and '0' goes from 0x3FC to 0x3EC: slot 0 stays 3 and slot 1 becomes 2.
    for (int32_t i = 0; i < k; i++) {
        uint32_t c = vital_ux01[vital_code(*(const uint8_t *)ins[i]->value)];
        index = (index & ~(3u << (2 + 2 * i))) | (c << (2 + 2 * i));
        trigger_rec *tr = insert_trigger(&ins[i]->event_chain, sizeof(trigger_rec), nullptr);
        // The action alone tells which input changed, as the trigger's data is just the process.
        // The four trigger actions must therefore stay consecutive in the action numbering.
        tr->action = action_address(ACT_qvktVitalGateTrig0 + i);
        tr->data = p;
    }
    // An entry takes four bytes, hence the shift. The OR acts as an addition only while the low 12
    // bits of the table's address are zero. Index 0x3EC gives byte offset 0xFB0, the AND entry
    // that drives '0'.
    p->action = (void **)((uintptr_t)t->table | (index << 2));
    vital_last_gate_form = 0;
}

// ----------------------------------------------------- folding zero delay

namespace {
// What a zero-delay fold needs on each run. It holds no history: the inputs are read afresh
// through their value pointers.
struct vital_zd_gate_rec {
    driver_rec *driver;
    const uint8_t *table;       // 9 x 9, or 9 for one input
    const uint8_t *map;         // null: none
    int32_t count;
    const uint8_t **values;
    int32_t one_d;              // the table has one dimension
    // Set for kinds whose result can be Z; the map then has a fifth entry for it.
    int32_t z_map;
};
}  // namespace

static void zd_fold_run(void *a)
{
    vital_zd_gate_rec *g = (vital_zd_gate_rec *)a;
    uint8_t v;
    if (g->one_d) {
        v = g->table[vital_code(*g->values[0])];
    } else {
        // The value so far picks the row and the next input the column: '1' then '0' reads entry 9
        // * 3 + 2 = 29. For a tristate gate the single step takes data as the row and enable as
        // the column, so the input order matters.
        v = vital_code(*g->values[0]);
        for (int32_t i = 1; i < g->count; i++)
            v = g->table[9 * v + vital_code(*g->values[i])];
    }
    // Without a map, a Z-capable kind drives the table's value directly. Other kinds still pass
    // through map_value, which reduces a lone unfolded input such as 'H' to '1'.
    drive_char_zero_delay(g->driver, g->map || !g->z_map ? map_value(g->map, v, g->z_map) : v);
}

static void zd_fold_setup(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type, int32_t k,
                          signal_rec **ins, const type_desc *m_td, const uint8_t *map)
{
    vital_zd_gate_rec *g = (vital_zd_gate_rec *)core_nofree_alloc(sizeof(vital_zd_gate_rec));
    memset(g, 0, sizeof *g);
    int z = is_tristate(kind) || kind == VG_IDENT;
    g->z_map = z;
    uint8_t *swapped = nullptr;
    switch (kind) {
    case VG_XOR: g->table = &xor_1164[0][0]; break;
    case VG_AND: g->table = &and_1164[0][0]; break;
    case VG_OR: g->table = &or_1164[0][0]; break;
    case VG_BUF: g->table = vital_ux01; g->one_d = 1; break;
    case VG_INV: g->table = not_1164; g->one_d = 1; break;
    case VG_IDENT: g->table = vital_to_ux01z; g->one_d = 1; break;
    case VG_BUFIF0: g->table = &VITAL_BUFIF0[0][0]; break;
    case VG_BUFIF1: g->table = &VITAL_BUFIF1[0][0]; break;
    case VG_INVIF0: g->table = &VITAL_INVIF0[0][0]; break;
    case VG_INVIF1: g->table = &VITAL_INVIF1[0][0]; break;
    // The positive tables can be folded over any number of inputs, so the negation is moved into
    // the result map by exchanging its '0' and '1' entries. For a three-input NAND, three '1's
    // fold to '1', and entry 3 of the swapped map yields what the caller's map has for '0'.
    default: {
        // NAND, NOR, XNOR: their own table for two inputs, else the
        // positive table with the swapped map.
        const uint8_t *two = kind == VG_NAND ? &nand_1164[0][0] : kind == VG_NOR ? &nor_1164[0][0] : &xnor_1164[0][0];
        const uint8_t *pos = kind == VG_NAND ? &and_1164[0][0] : kind == VG_NOR ? &or_1164[0][0] : &xor_1164[0][0];
        if (k == 2) {
            g->table = two;
        } else {
            g->table = pos;
            swapped = (uint8_t *)core_nofree_alloc(4);
            const uint8_t id[4] = {VL_U, VL_X, VL_0, VL_1};
            // A missing or short map falls back to the identity; a swapped map is still needed
            // then, as it carries the negation.
            const uint8_t *src = map && vital_length(m_td) >= 4 ? map : id;
            memcpy(swapped, src, 4);
            swapped[2] = src[3];
            swapped[3] = src[2];
        }
    }
    }
    g->map = swapped ? swapped : map_copy(m_td, map, z ? 5 : 4);
    g->count = k;
    g->values = (const uint8_t **)core_nofree_alloc(sizeof(uint8_t *) * (size_t)(k > 0 ? k : 1));
    process_rec *p = new_process(name, zd_fold_run, g, 1);
    g->driver = make_driver(out, out_type, p);
    for (int32_t i = 0; i < k; i++) {
        // The pointer is kept for later runs, so the input's value must stay at this address.
        g->values[i] = (const uint8_t *)ins[i]->value;
        sensitize_process(p, ins[i], 0);
    }
    vital_last_gate_form = 1;
}

// ----------------------------------------------------------- with delays

namespace {
// Absolute times at which an input's last change can reach the output, with HIGH for none. inp0
// and inp1 belong to the input's present class, so at most one of them is set; inpx is set by a
// change to any class. glch0 and glch1 keep the time of the last change to '0' or '1' even after
// the input has moved on.
struct path_sched {
    int64_t inp0, inp1, inpx, glch0, glch1;
};
struct vital_path_sched {
    path_sched s;
    int64_t tpd01, tpd10;
    const uint8_t *value;
    uint8_t last;
};
// Through an XOR an input can act either way, depending on the others. b holds the times for an
// output that follows the input, a those for an output that moves against it.
struct vital_xor_sched {
    path_sched b, a;
    int64_t tpd01, tpd10;
    const uint8_t *value;
    uint8_t last;
};
// e0 holds the times for an output of '0' being switched on or off, e1 those for an output of '1',
// since the two have different delays to and from Z.
struct vital_enable_sched {
    path_sched e0, e1;
    int64_t d[6];   // tr01, tr10, tr0z, trz1, tr1z, trz0
    const uint8_t *value;
    uint8_t last;
};
// One record serves the three delayed routines. The pointers a kind does not use stay null, and
// glitch_state is carried from one drive to the next.
struct vital_gate_rec {
    driver_rec *driver;
    tvrTime64T glitch_state;
    const uint8_t *map;
    int32_t kind;
    int32_t count;
    // one-input gates
    const uint8_t *table;
    const uint8_t *value;
    uint8_t last;
    int64_t delays[6];          // BUF, INV: tr01 tr10; IDENT: tr01 tr10 tr0z tr1z trz0 trz1
    int32_t equal;
    // families
    vital_path_sched *paths;
    vital_xor_sched *xpaths;
    vital_enable_sched *enable;
};
}  // namespace

constexpr int64_t HIGH = VITAL_TIME_HIGH;

// HIGH loses against a real time in a minimum, so an input that has not changed yet does not count
// there.
static void sched_reset(path_sched *s) { s->inp0 = s->inp1 = s->inpx = s->glch0 = s->glch1 = HIGH; }

// The schedule of an input whose class changed to c (old class o); r01 and
// r10 are the delays of an output rise and fall that follow it.
static void sched_update(path_sched *s, uint8_t o, uint8_t c, int64_t r01, int64_t r10)
{
    // With r01 = 5 and r10 = 3 at time 100, a change to '1' sets inp1, glch1 and inpx to 105 and
    // clears inp0, but leaves glch0 alone.
    if (c == 2) {
        s->inp0 = s->glch0 = s->inpx = after(r10);
        s->inp1 = HIGH;
    } else if (c == 3) {
        s->inp1 = s->glch1 = s->inpx = after(r01);
        s->inp0 = HIGH;
    } else {
        // Going unknown uses the delay of leaving the old level: from '0' the rise, from '1' the
        // fall, otherwise the shorter one. With 5 and 3 at time 100, '0' to X gives 105 and U to X
        // gives 103. The glitch times are not touched.
        s->inp0 = s->inp1 = HIGH;
        s->inpx = o == 2 ? after(r01) : o == 3 ? after(r10) : after(min_tie2(r01, r10));
    }
}

static void buf_path(vital_path_sched *p, int invert)
{
    // Only a change of class moves the schedule. '1' to 'H' keeps the old times, so a second event
    // on the input does not postpone a transition already under way. For an inverting gate the
    // delays change places, because a rising input makes the output fall.
    uint8_t c = vital_ux01[vital_code(*p->value)];
    if (c == p->last)
        return;
    uint8_t o = p->last;
    p->last = c;
    if (invert)
        sched_update(&p->s, o, c, p->tpd10, p->tpd01);
    else
        sched_update(&p->s, o, c, p->tpd01, p->tpd10);
}

static void drive_glitch(vital_gate_rec *g, uint8_t v, int64_t at, int64_t glitch)
{
    drive_char_with_glitch(g->driver, v, tw(at), tw(glitch), &g->glitch_state);
}

static void one_input_run(void *a)
{
    vital_gate_rec *g = (vital_gate_rec *)a;
    uint8_t in = vital_code(*g->value);
    int ident = g->kind == VG_IDENT;
    // With equal delays neither the old value nor the direction matters, so the selection and the
    // class check are skipped.
    if (g->equal) {
        drive_glitch(g, map_value(g->map, g->table[in], ident), after(g->delays[0]), 0);
        return;
    }
    uint8_t c = ident ? vital_to_ux01z[in] : vital_ux01[in];
    if (c == g->last)
        return;
    g->last = c;
    uint8_t v = g->table[in];
    uint8_t old = driver_value(g->driver);
    int64_t d;
    const int64_t *t = g->delays;
    // Delay 0 is the rise and delay 1 the fall. An unknown result uses the delay of leaving the
    // old output level, or the shorter one if that is unknown too.
    if (!ident) {
        uint8_t oc = vital_ux01[old];
        if (v == VL_0)
            d = t[1];
        else if (v == VL_1)
            d = t[0];
        else
            d = oc == 2 ? t[0] : oc == 3 ? t[1] : min_tie2(t[0], t[1]);
    } else {
        // IDENT order: tr01 tr10 tr0z tr1z trz0 trz1.
        uint8_t o = vital_to_x01z[old];
        // Picks by old and new output value. '1' to Z takes tr1z, Z to '0' takes trz0, and X to Z
        // takes the shorter of tr0z and tr1z. Z to an unknown takes the shorter of the two turn-on
        // delays.
        if (o == VL_X)
            d = v == VL_0 ? t[1] : v == VL_1 ? t[0] : v == VL_Z ? min_tie2(t[2], t[3]) : min_tie2(t[0], t[1]);
        else if (o == VL_0)
            d = v == VL_0 ? t[1] : v == VL_1 ? t[0] : v == VL_Z ? t[2] : t[0];
        else if (o == VL_1)
            d = v == VL_0 ? t[1] : v == VL_1 ? t[0] : v == VL_Z ? t[3] : t[1];
        else
            d = v == VL_0 ? t[4] : v == VL_1 ? t[5] : v == VL_Z ? 0 : min_tie2(t[5], t[4]);
    }
    drive_glitch(g, map_value(g->map, v, ident), after(d), 0);
}

static void and_family_run(void *a)
{
    vital_gate_rec *g = (vital_gate_rec *)a;
    int or_side = g->kind == VG_OR || g->kind == VG_NOR;
    int invert = g->kind == VG_NAND || g->kind == VG_NOR;
    const uint8_t(*table)[9] = or_side ? or_1164 : and_1164;
    uint8_t v = or_side ? VL_0 : VL_1;
    // The loop runs over all inputs even once the value is decided, because buf_path has to record
    // each class change when it happens. The fold starts from the value that leaves the other
    // inputs in charge.
    for (int32_t i = 0; i < g->count; i++) {
        buf_path(&g->paths[i], invert);
        v = table[v][vital_code(*g->paths[i].value)];
    }
    if (invert)
        v = not_1164[v];
    // The output level that a single controlling input enforces, such as a '0' on an AND.
    uint8_t forced = g->kind == VG_AND ? VL_0 : g->kind == VG_NAND ? VL_1 : g->kind == VG_OR ? VL_1 : VL_0;
    int64_t t_now = now64(), s, gl;
    if (v == forced) {
        // One controlling input is enough, so the earliest decides; the others have HIGH in this
        // field and drop out of the minimum. Two inputs of an AND at '0', due at 103 and 107,
        // drive at 103.
        s = HIGH;
        gl = VITAL_TIME_NEVER;
        for (int32_t i = 0; i < g->count; i++) {
            const path_sched &p = g->paths[i].s;
            s = std::min(s, or_side ? p.inp1 : p.inp0);
            gl = std::max(gl, or_side ? p.glch0 : p.glch1);
        }
    } else if (v == VL_0 || v == VL_1) {
        // Here no input may be controlling any more, so the latest arrival decides: two inputs of
        // an AND due at 105 and 108 drive at 108. The stored glitch time is passed on unchanged.
        s = VITAL_TIME_NEVER;
        for (int32_t i = 0; i < g->count; i++)
            s = std::max(s, or_side ? g->paths[i].s.inp0 : g->paths[i].s.inp1);
        gl = t64(g->glitch_state);
    } else {
        s = 0;
        if (g->count == 1) {
            s = g->paths[0].s.inpx;
        } else {
            // Of the inputs' last changes only those still to arrive count, and the earliest wins.
            // If none is pending, the time passed is 0.
            int64_t best = HIGH;
            for (int32_t i = 0; i < g->count; i++)
                if (g->paths[i].s.inpx > t_now && g->paths[i].s.inpx < best)
                    best = g->paths[i].s.inpx;
            s = best == HIGH ? 0 : best;
        }
        gl = 0;
    }
    drive_glitch(g, map_value(g->map, v, 0), s, gl);
}

static void xor_path(vital_xor_sched *p)
{
    uint8_t c = vital_ux01[vital_code(*p->value)];
    if (c == p->last)
        return;
    uint8_t o = p->last;
    p->last = c;
    // Both polarities are updated, since which one applies depends on the other inputs at the time
    // of the run. With tpd01 = 5 and tpd10 = 3, a rise at 100 sets b.inp1 to 105 and a.inp1 to
    // 103.
    sched_update(&p->b, o, c, p->tpd01, p->tpd10);
    if (c == 2 || c == 3) {
        sched_update(&p->a, o, c, p->tpd10, p->tpd01);
    } else {
        p->a.inp0 = p->a.inp1 = HIGH;
        p->a.inpx = o == 2 ? after(p->tpd10) : o == 3 ? after(p->tpd01) : after(min_tie2(p->tpd01, p->tpd10));
    }
}

// Takes '0' or '1' only; any other value would read inp1.
static int64_t inp(const path_sched &s, uint8_t v) { return v == VL_0 ? s.inp0 : s.inp1; }

static void xor_family_run(void *a)
{
    vital_gate_rec *g = (vital_gate_rec *)a;
    int xnor = g->kind == VG_XNOR;
    // Starting from '1' instead of '0' flips the parity, so the XOR table also serves XNOR. The
    // exchange of a and b below does the same for the delays.
    uint8_t v = xnor ? VL_1 : VL_0;
    for (int32_t i = 0; i < g->count; i++) {
        xor_path(&g->xpaths[i]);
        v = xor_1164[v][vital_code(*g->xpaths[i].value)];
    }
    int64_t t_now = now64(), t, gl = 0;
    if (v == VL_0 || v == VL_1) {
        uint8_t nv = v == VL_0 ? VL_1 : VL_0;
        t = t_now;
        // A known result means known inputs, and each has just one of its inp0 and inp1 set. The
        // minimum therefore picks the time at which that input's last change takes the output to
        // v. The latest such time, but not before now, is when the output settles.
        for (int32_t i = 0; i < g->count; i++) {
            const path_sched &b = xnor ? g->xpaths[i].a : g->xpaths[i].b;
            const path_sched &aa = xnor ? g->xpaths[i].b : g->xpaths[i].a;
            int64_t m = std::min(inp(b, v), inp(aa, nv));
            t = std::max(t, m);
        }
        // m is an input's time towards v, n its time towards the opposite value. For the rise at
        // 100 with delays 5 and 3 and v = '1', m is 105 and n is 103. Times that have passed are
        // left out.
        int64_t best_m = HIGH, best_n = HIGH;
        for (int32_t i = 0; i < g->count; i++) {
            const path_sched &b = xnor ? g->xpaths[i].a : g->xpaths[i].b;
            const path_sched &aa = xnor ? g->xpaths[i].b : g->xpaths[i].a;
            int64_t m = std::min(inp(b, v), inp(aa, nv)), n = std::min(inp(b, nv), inp(aa, v));
            if (m > t_now)
                best_m = std::min(best_m, m);
            if (n > t_now)
                best_n = std::min(best_n, n);
        }
        // If the driver already has the new level, the first pending move away from it is the
        // glitch. Otherwise the output moves to v anyway, and a glitch needs an opposite move that
        // falls between the first arrival and the settling time.
        if (vital_ux01[driver_value(g->driver)] == vital_ux01[v]) {
            gl = best_n == HIGH ? 0 : best_n;
        } else {
            gl = best_m == HIGH ? 0 : best_m;
            int between = 0;
            for (int32_t i = 0; i < g->count; i++) {
                const path_sched &b = xnor ? g->xpaths[i].a : g->xpaths[i].b;
                const path_sched &aa = xnor ? g->xpaths[i].b : g->xpaths[i].a;
                int64_t n = std::min(inp(b, nv), inp(aa, v));
                if (n > gl && n < t)
                    between = 1;
            }
            if (!between)
                gl = 0;
        }
        // A glitch time has to lie before the settling time; otherwise 0 is passed, as the
        // one-input gates do.
        if (gl >= t)
            gl = 0;
    } else {
        t = t_now;
        for (int32_t i = 0; i < g->count; i++)
            t = std::max(t, std::max(g->xpaths[i].b.inpx, g->xpaths[i].a.inpx));
    }
    drive_glitch(g, map_value(g->map, v, 0), t, gl);
}

static void enable_path(vital_enable_sched *e, int active_low)
{
    uint8_t c = vital_ux01[vital_code(*e->value)];
    if (c == e->last)
        return;
    uint8_t o = e->last;
    e->last = c;
    // Active low: the turn-off and turn-on delays of the two sides swap.
    int64_t tr0z = e->d[2], trz1 = e->d[3], tr1z = e->d[4], trz0 = e->d[5];
    if (active_low) {
        std::swap(tr0z, trz0);
        std::swap(tr1z, trz1);
        // From here on class 3 means enabled and 2 disabled for both polarities, for the old class
        // as well as the new one.
        c = c == 2 ? 3 : c == 3 ? 2 : c;
        o = o == 2 ? 3 : o == 3 ? 2 : o;
    }
    if (c == 2) {
        e->e0.inp0 = e->e0.glch0 = e->e0.inpx = after(tr0z);
        e->e0.inp1 = HIGH;
        e->e1.inp0 = e->e1.glch0 = e->e1.inpx = after(tr1z);
        e->e1.inp1 = HIGH;
    } else if (c == 3) {
        e->e0.inp1 = e->e0.glch1 = e->e0.inpx = after(trz0);
        e->e0.inp0 = HIGH;
        e->e1.inp1 = e->e1.glch1 = e->e1.inpx = after(trz1);
        e->e1.inp0 = HIGH;
    } else {
        e->e0.inp0 = e->e0.inp1 = e->e1.inp0 = e->e1.inp1 = HIGH;
        if (o == 2) {
            e->e0.inpx = after(trz0);
            e->e1.inpx = after(trz1);
        } else if (o == 3) {
            e->e0.inpx = after(tr0z);
            e->e1.inpx = after(tr1z);
        } else {
            e->e0.inpx = e->e1.inpx = after(min_tie2(e->d[0], e->d[1]));
        }
    }
}

static int64_t later(int64_t a, int64_t b) { return a > b ? a : b; }
// The smaller of the two times that are still ahead, or 0 if neither is. With n = 100, the times
// 103 and 98 give 103, and 99 and 98 give 0.
static int64_t earlier_after_now(int64_t a, int64_t b, int64_t n)
{
    int64_t r = HIGH;
    if (a > n)
        r = a;
    if (b > n && b < r)
        r = b;
    return r == HIGH ? 0 : r;
}

static void tristate_run(void *a)
{
    vital_gate_rec *g = (vital_gate_rec *)a;
    int invert = g->kind == VG_INVIF0 || g->kind == VG_INVIF1;
    int active_low = g->kind == VG_BUFIF0 || g->kind == VG_INVIF0;
    // Both schedules must be brought up to date before they are read below, even if only one of
    // the inputs changed.
    buf_path(&g->paths[0], invert);
    enable_path(g->enable, active_low);
    const path_sched &D = g->paths[0].s;
    const path_sched &E0 = g->enable->e0, &E1 = g->enable->e1;
    uint8_t value = g->table[9 * vital_code(*g->paths[0].value) + vital_code(*g->enable->value)];
    uint8_t nw = vital_to_x01z[value], old = vital_to_x01z[driver_value(g->driver)];
    int64_t n = now64(), s, gl = 0;
    // A driven level needs both the data and the enable to have arrived. For a BUFIF1 whose enable
    // rose at 98 with trz0 = 7 and whose data fell at 100 with tpd10 = 3, the output goes to '0'
    // at the later of 105 and 103.
    if (nw == VL_X)
        s = later(D.inpx, old == VL_1 ? E0.inpx : E1.inpx);
    else if (nw == VL_0)
        s = later(D.inp0, E0.inp1);
    else if (nw == VL_1)
        s = later(D.inp1, E1.inp1);
    else
        s = old == VL_0 ? E0.inp0 : old == VL_1 ? E1.inp0 : later(E0.inpx, E1.inpx);
    // The glitch time depends on the old and the new output class together; an old X leaves it at
    // 0.
    if (old == VL_0) {
        gl = nw == VL_0 ? earlier_after_now(D.glch1, E0.glch0, n) : nw == VL_1 ? E1.glch0 : nw == VL_Z ? D.glch1 : 0;
    } else if (old == VL_1) {
        gl = nw == VL_0 ? E0.glch0 : nw == VL_1 ? earlier_after_now(D.glch0, E1.glch0, n) : nw == VL_Z ? D.glch0 : 0;
    } else if (old == VL_Z) {
        if (nw == VL_0)
            gl = D.glch0 > n ? later(D.glch1, E1.inp1) : 0;
        else if (nw == VL_1)
            gl = D.glch1 > n ? later(D.glch0, E0.inp1) : 0;
    }
    // A time in the past means that nothing is left to schedule, for instance when the data goes
    // from '1' to 'H' long after its delay has run out. The driver then stays untouched.
    if (s < n)
        return;
    drive_glitch(g, map_value(g->map, value, 1), s, gl);
}

// ------------------------------------------------------------- dispatch

static int all_zero(const int64_t *const *delays, const int32_t *counts, int32_t k)
{
    // An input with an empty delay array adds nothing to check, so it counts as zero delay.
    for (int32_t i = 0; i < k; i++)
        for (int32_t j = 0; j < counts[i]; j++)
            if (vital_time_at(delays[i], j) != 0)
                return 0;
    return 1;
}

static int map_is_identity4(const type_desc *m_td, const uint8_t *map)
{
    // Treats a null or short map as the identity, in line with map_copy.
    return !map || vital_length(m_td) < 4 || (map[0] == VL_U && map[1] == VL_X && map[2] == VL_0 && map[3] == VL_1);
}

static int check_kind(const char *builtin, int32_t kind, uint32_t allowed)
{
    // The range test comes first because shifting by a negative or too large count is undefined.
    if (kind >= 0 && kind < VG_KINDS && ((allowed >> kind) & 1))
        return 1;
    rt_report(SEV_FATAL, "%s: gate kind %ld is not one of its kinds", builtin, (long)kind);
    return 0;
}

static vital_gate_rec *gate_rec(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                void (*body)(void *), const uint8_t *map, process_rec **pp)
{
    vital_gate_rec *g = (vital_gate_rec *)core_nofree_alloc(sizeof(vital_gate_rec));
    // Clearing the record leaves the pointers of the other gate forms null.
    memset(g, 0, sizeof *g);
    g->kind = kind;
    g->glitch_state = tw(HIGH);
    g->map = map;
    process_rec *p = new_process(name, body, g, 1);
    g->driver = make_driver(out, out_type, p);
    *pp = p;
    vital_last_gate_form = 2;
    return g;
}

static void gate_setup(const char *builtin, uint32_t allowed, int32_t kind, const char *name, signal_rec *out,
                       const type_desc *out_type, int32_t k, signal_rec **ins, const int64_t *const *delays,
                       const int32_t *counts, const type_desc *m_td, const uint8_t *map)
{
    if (!check_kind(builtin, kind, allowed))
        return;
    if (all_zero(delays, counts, k)) {
        // The action table fits up to four inputs and an identity map. A five-input AND, a mapped
        // BUF or a tristate gate takes the fold instead.
        if (k < 5 && map_is_identity4(m_td, map) && zd_family(kind) >= 0)
            zd_table_setup(kind, name, out, out_type, k, ins);
        else
            zd_fold_setup(kind, name, out, out_type, k, ins, m_td, map);
        return;
    }
    process_rec *p;
    if (kind == VG_BUF || kind == VG_INV || kind == VG_IDENT) {
        int ident = kind == VG_IDENT;
        vital_gate_rec *g = gate_rec(kind, name, out, out_type, one_input_run, map_copy(m_td, map, ident ? 5 : 4), &p);
        g->table = kind == VG_BUF ? vital_ux01 : kind == VG_INV ? not_1164 : vital_to_ux01z;
        g->value = (const uint8_t *)ins[0]->value;
        g->last = 0xFF;   // the first run always selects a delay
        int32_t n = ident ? 6 : 2;
        if (ident) {
            // Stored as tr01 tr10 tr0z tr1z trz0 trz1 from tr01 tr10 tr0z trz1 tr1z trz0.
            static const int order[6] = {0, 1, 2, 4, 5, 3};
            for (int i = 0; i < 6; i++)
                g->delays[i] = vital_time_at(delays[0], order[i]);
        } else {
            // BUF and INV read two times here, rise then fall, so their delay array must hold
            // both.
            g->delays[0] = vital_time_at(delays[0], 0);
            g->delays[1] = vital_time_at(delays[0], 1);
        }
        g->equal = 1;
        for (int32_t i = 1; i < n; i++)
            if (g->delays[i] != g->delays[0])
                g->equal = 0;
        sensitize_process(p, ins[0], 0);
        return;
    }
    if (is_tristate(kind)) {
        vital_gate_rec *g = gate_rec(kind, name, out, out_type, tristate_run, map_copy(m_td, map, 5), &p);
        g->table = kind == VG_BUFIF0 ? &VITAL_BUFIF0[0][0] : kind == VG_BUFIF1 ? &VITAL_BUFIF1[0][0]
                   : kind == VG_INVIF0 ? &VITAL_INVIF0[0][0] : &VITAL_INVIF1[0][0];
        g->paths = (vital_path_sched *)core_nofree_alloc(sizeof(vital_path_sched));
        memset(g->paths, 0, sizeof(vital_path_sched));
        sched_reset(&g->paths[0].s);
        g->paths[0].tpd01 = vital_time_at(delays[0], 0);
        g->paths[0].tpd10 = vital_time_at(delays[0], 1);
        g->paths[0].value = (const uint8_t *)ins[0]->value;
        // Together with the cleared schedule this makes an input that is still U count as
        // unchanged, while any other starting class is scheduled by the first run.
        g->paths[0].last = VL_U;
        g->enable = (vital_enable_sched *)core_nofree_alloc(sizeof(vital_enable_sched));
        memset(g->enable, 0, sizeof(vital_enable_sched));
        sched_reset(&g->enable->e0);
        sched_reset(&g->enable->e1);
        // The enable needs all six times; with fewer, its delays are all taken as 0.
        for (int i = 0; i < 6; i++)
            g->enable->d[i] = counts[1] >= 6 ? vital_time_at(delays[1], i) : 0;
        g->enable->value = (const uint8_t *)ins[1]->value;
        g->enable->last = VL_U;
        sensitize_process(p, ins[0], 0);
        sensitize_process(p, ins[1], 0);
        return;
    }
    int xor_side = kind == VG_XOR || kind == VG_XNOR;
    vital_gate_rec *g = gate_rec(kind, name, out, out_type, xor_side ? xor_family_run : and_family_run,
                                 map_copy(m_td, map, 4), &p);
    g->count = k;
    if (xor_side) {
        g->xpaths = (vital_xor_sched *)core_nofree_alloc(sizeof(vital_xor_sched) * (size_t)(k > 0 ? k : 1));
        memset(g->xpaths, 0, sizeof(vital_xor_sched) * (size_t)(k > 0 ? k : 1));
    } else {
        g->paths = (vital_path_sched *)core_nofree_alloc(sizeof(vital_path_sched) * (size_t)(k > 0 ? k : 1));
        memset(g->paths, 0, sizeof(vital_path_sched) * (size_t)(k > 0 ? k : 1));
    }
    for (int32_t i = 0; i < k; i++) {
        // A single time per input serves for both the rise and the fall.
        int64_t t01 = vital_time_at(delays[i], 0), t10 = counts[i] > 1 ? vital_time_at(delays[i], 1) : t01;
        if (xor_side) {
            vital_xor_sched &x = g->xpaths[i];
            sched_reset(&x.a);
            sched_reset(&x.b);
            x.tpd01 = t01;
            x.tpd10 = t10;
            x.value = (const uint8_t *)ins[i]->value;
            x.last = VL_U;
        } else {
            vital_path_sched &s = g->paths[i];
            sched_reset(&s.s);
            s.tpd01 = t01;
            s.tpd10 = t10;
            s.value = (const uint8_t *)ins[i]->value;
            s.last = VL_U;
        }
        sensitize_process(p, ins[i], 0);
    }
}

// One bit per gate kind, tested by check_kind, so kind numbers have to stay below 32.
constexpr uint32_t KINDS_1 = (1u << VG_BUF) | (1u << VG_INV);
constexpr uint32_t KINDS_N = (1u << VG_XOR) | (1u << VG_AND) | (1u << VG_OR) | (1u << VG_NAND) | (1u << VG_NOR) |
                             (1u << VG_XNOR);
constexpr uint32_t KINDS_TRI = (1u << VG_BUFIF0) | (1u << VG_BUFIF1) | (1u << VG_INVIF0) | (1u << VG_INVIF1);

extern "C" void vital_gate1_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                 signal_rec *in, const type_desc *d_td, const int64_t *delay, const type_desc *m_td,
                                 const uint8_t *map)
{
    // The local arrays may go out of scope after the call: gate_setup copies the times out and
    // keeps no pointer to them.
    const int64_t *d[1] = {delay};
    int32_t c[1] = {vital_length(d_td)};
    gate_setup("vital_gate1_init", KINDS_1, kind, name, out, out_type, 1, &in, d, c, m_td, map);
}

// Position ties the arguments together: d[i] and c[i] describe the path from ins[i].
extern "C" void vital_gate2_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                 signal_rec *in1, signal_rec *in2, const type_desc *d1_td, const int64_t *d1,
                                 const type_desc *d2_td, const int64_t *d2, const type_desc *m_td, const uint8_t *map)
{
    signal_rec *ins[2] = {in1, in2};
    const int64_t *d[2] = {d1, d2};
    int32_t c[2] = {vital_length(d1_td), vital_length(d2_td)};
    gate_setup("vital_gate2_init", KINDS_N, kind, name, out, out_type, 2, ins, d, c, m_td, map);
}

extern "C" void vital_gate3_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                 signal_rec *in1, signal_rec *in2, signal_rec *in3, const type_desc *d1_td,
                                 const int64_t *d1, const type_desc *d2_td, const int64_t *d2, const type_desc *d3_td,
                                 const int64_t *d3, const type_desc *m_td, const uint8_t *map)
{
    signal_rec *ins[3] = {in1, in2, in3};
    const int64_t *d[3] = {d1, d2, d3};
    int32_t c[3] = {vital_length(d1_td), vital_length(d2_td), vital_length(d3_td)};
    gate_setup("vital_gate3_init", KINDS_N, kind, name, out, out_type, 3, ins, d, c, m_td, map);
}

// The widest fixed form, and the widest that can still use the action table.
extern "C" void vital_gate4_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                 signal_rec *in1, signal_rec *in2, signal_rec *in3, signal_rec *in4,
                                 const type_desc *d1_td, const int64_t *d1, const type_desc *d2_td, const int64_t *d2,
                                 const type_desc *d3_td, const int64_t *d3, const type_desc *d4_td, const int64_t *d4,
                                 const type_desc *m_td, const uint8_t *map)
{
    signal_rec *ins[4] = {in1, in2, in3, in4};
    const int64_t *d[4] = {d1, d2, d3, d4};
    int32_t c[4] = {vital_length(d1_td), vital_length(d2_td), vital_length(d3_td), vital_length(d4_td)};
    gate_setup("vital_gate4_init", KINDS_N, kind, name, out, out_type, 4, ins, d, c, m_td, map);
}

extern "C" void vital_gateN_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                 const type_desc *in_td, signal_rec **ins, const type_desc *d_td, const int64_t *delays,
                                 const type_desc *m_td, const uint8_t *map)
{
    // With three inputs and six times, input 1 starts at delays + 2 and has its own fall time.
    // With only three times it starts at delays + 1, and that one time is used for both
    // directions.
    int32_t k = vital_length(in_td);
    // The delays are one VitalDelayType01 (two times) per input.
    int32_t per = k > 0 && vital_length(d_td) >= 2 * k ? 2 : 1;
    const int64_t **d = (const int64_t **)core_nofree_alloc(sizeof(int64_t *) * (size_t)(k > 0 ? k : 1));
    int32_t *c = (int32_t *)core_nofree_alloc(sizeof(int32_t) * (size_t)(k > 0 ? k : 1));
    for (int32_t i = 0; i < k; i++) {
        d[i] = delays + per * i;
        c[i] = per;
    }
    gate_setup("vital_gateN_init", KINDS_N, kind, name, out, out_type, k, ins, d, c, m_td, map);
}

extern "C" void VitalIdent_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                signal_rec *in, const type_desc *d_td, const int64_t *delay, const type_desc *m_td,
                                const uint8_t *map)
{
    // Fewer than six times are padded with zeros and extra ones are ignored, so gate_setup can
    // always read six. Two given times leave the delays to and from Z at 0.
    int64_t six[6] = {};
    int32_t n = vital_length(d_td);
    for (int32_t i = 0; i < n && i < 6; i++)
        six[i] = vital_time_at(delay, i);
    const int64_t *d[1] = {six};
    int32_t c[1] = {6};
    gate_setup("VitalIdent_init", 1u << VG_IDENT, kind, name, out, out_type, 1, &in, d, c, m_td, map);
}

extern "C" void vital_tristate_init(int32_t kind, const char *name, signal_rec *out, const type_desc *out_type,
                                    signal_rec *data, signal_rec *enable, const type_desc *dd_td,
                                    const int64_t *data_delay, const type_desc *ed_td, const int64_t *enable_delay,
                                    const type_desc *m_td, const uint8_t *map)
{
    // Data comes first and enable second, because the tristate tables take the data as row and the
    // enable as column.
    signal_rec *ins[2] = {data, enable};
    const int64_t *d[2] = {data_delay, enable_delay};
    int32_t c[2] = {vital_length(dd_td), vital_length(ed_td)};
    gate_setup("vital_tristate_init", KINDS_TRI, kind, name, out, out_type, 2, ins, d, c, m_td, map);
}
