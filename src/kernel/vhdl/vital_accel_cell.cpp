// The accelerated cells' set-up (initVitalProcess to initVitalDone), their
// inputs and initial values, the choice of the evaluation form, and the
// process kinds the kernel's cell actions run.
#include <cstdarg>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vhdl_triggers.h"
#include "kernel/util/kernel_alloc.h"
#include "kernel/core/action_table.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_accel_delay.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/verilog/vl_truth_tables.h"
#include "kernel/load/startup/options.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

// Builds one cell record for each instance and one shared kind for each descriptor slot, and holds
// the bodies that evaluate them. initVitalProcess opens a cell in vital_setup, the built-ins after
// it work on that open cell, and initVitalDone closes it, so the calls must come in that order and
// set-ups cannot nest. The first instance through a slot also fills the kind's functions and its
// table or cache, which later instances reuse. At run time the mt_ bodies turn the buffer and
// class words in the cell's args into output values and hand over to vital_outputs_run.
vital_setup_state vital_setup;
static vital_cell_kind *kinds;   // the global list

// The descriptor slots filled since the last restart, with their kinds,
// on the plain heap: the no-free pool that holds the kinds is gone by the
// time the restart step runs, and a unit kept across the restart still
// holds its old slot. A slot counts as filled only when it is listed here
// with the kind it holds.
namespace {
struct slot_entry {
    vital_cell_kind **slot;
    vital_cell_kind *kind;
};
}  // namespace
static slot_entry *filled;
static int filled_count, filled_room;

static vital_cell_kind *kind_in(vital_cell_kind **slot)
{
    // The slot's content is read only when its address is listed, and it must still be the listed
    // kind; otherwise initVitalProcess builds a new one.
    for (int i = 0; i < filled_count; i++)
        if (filled[i].slot == slot && filled[i].kind == *slot)
            return *slot;
    return nullptr;
}

static void note_filled(vital_cell_kind **slot, vital_cell_kind *k)
{
    if (filled_count == filled_room) {
        filled_room = filled_room ? 2 * filled_room : 16;
        filled = (slot_entry *)mem_realloc(filled, sizeof(slot_entry) * (size_t)filled_room);
    }
    filled[filled_count++] = {slot, k};
}

static void *zalloc(size_t n)
{
    // A zero count still gets one byte, so the result is a real block. The zero fill matters: a
    // function entry that was never filled has a null run, which run_functions skips.
    void *p = core_nofree_alloc(n ? n : 1);
    memset(p, 0, n ? n : 1);
    return p;
}

vital_cell_rec *vital_setup_cell(const char *builtin)
{
    // Callers still test the result for null, so a built-in called while no cell is open reports
    // the error and does nothing more.
    if (!vital_setup.cell)
        rt_report(SEV_FATAL, "%s: no VITAL cell is being set up", builtin);
    return vital_setup.cell;
}

int vital_position_ok(const char *builtin, int32_t position)
{
    vital_cell_rec *cell = vital_setup_cell(builtin);
    if (!cell)
        return 0;
    // The valid range is 0 to value_count - 1, which takes in the previous-value slots behind the
    // ordinary value slots.
    if (position < 0 || position >= cell->value_count) {
        rt_report(SEV_FATAL, "%s: buffer position %ld is outside the cell's %ld value slots", builtin,
                  (long)position, (long)cell->value_count);
        return 0;
    }
    return 1;
}

vital_function_entry *vital_next_function(const char *builtin)
{
    vital_cell_rec *cell = vital_setup_cell(builtin);
    if (!cell)
        return nullptr;
    // Entries are handed out from the last to the first: with 3 functions the first call gets
    // index 2. run_functions walks upwards, so the functions run in the reverse of the order in
    // which they were registered.
    if (vital_setup.function_index <= 0) {
        rt_report(SEV_FATAL, "%s: more functions than the cell's %ld", builtin,
                  (long)cell->kind->function_count);
        return nullptr;
    }
    return &cell->kind->functions[--vital_setup.function_index];
}

// ------------------------------------------------------ instances

static void never_run(void *) { rt_report(SEV_FATAL, "%s", "An accelerated VITAL cell's routine was run"); }

extern "C" void initVitalProcess(void *, void *, vital_cell_kind **slot, int32_t output_slots, int32_t input_slots,
                                 int32_t previous_slots, int32_t kept, int32_t value_slots, int32_t output_count,
                                 int32_t function_count, int32_t check_count, int32_t checks_flag,
                                 int32_t superopt)
{
    vital_accel_tables_build();
    vital_cell_kind *k = kind_in(slot);
    if (!k) {
        k = (vital_cell_kind *)zalloc(sizeof *k);
        k->function_count = (uint16_t)function_count;
        k->output_count = (uint16_t)output_count;
        k->check_count = (uint16_t)check_count;
        k->form = VITAL_FORM_CODE;
        k->value_slots = (uint8_t)value_slots;
        k->output_slots = (uint8_t)output_slots;
        k->input_slots = (uint8_t)input_slots;
        k->kept = (uint8_t)kept;
        k->functions = (vital_function_entry *)zalloc(sizeof(vital_function_entry) * (size_t)function_count);
        k->next = kinds;
        kinds = k;
        k->slot = slot;
        *slot = k;
        note_filled(slot, k);
        // Set for the first instance through a slot only. The function built-ins fill the shared
        // kind while it is set; for later instances they check their arguments or just count down.
        vital_setup.building = 1;
    } else {
        vital_setup.building = 0;
    }
    vital_setup.kind = k;
    vital_setup.superopt = superopt;
    vital_setup.checks_on = checks_flag && vital_switches.timing_checks;
    vital_setup.function_index = function_count;
    vital_setup.check_index = check_count;
    vital_setup.output_index = output_count;
    vital_setup.output = nullptr;
    vital_setup.state_count = 0;
    vital_setup.check_count = 0;
    // Previous values take the positions behind the value slots: with 10 value slots and 2
    // previous ones the buffer has 12 entries and previous_next starts at 10.
    vital_setup.previous_next = value_slots;
    // Only the counts go back to zero; the arrays and their room are used again for this instance.
    vital_setup.waking_count = vital_setup.passive_count = 0;
    vital_cell_rec *cell = (vital_cell_rec *)zalloc(sizeof *cell);
    cell->kind = k;
    cell->value_count = value_slots + previous_slots;
    cell->args.values = (uint8_t *)zalloc((size_t)cell->value_count);
    cell->output_count = (uint8_t)output_count;
    cell->outputs = (vital_output_rec *)zalloc(sizeof(vital_output_rec) * (size_t)output_count);
    cell->check_slots = (void **)zalloc(sizeof(void *) * (size_t)check_count);
    // The process works through its action table, so the routine given here only reports an error.
    // initVitalDone replaces the table when it finds a form other than code.
    process_rec *p = new_process("VitalProcess", never_run, cell, 1);
    p->action = get_fast_vital_scalar_mt_table();
    cell->process = p;
    vital_setup.cell = cell;
}

// The waking and passive input lists, kept from one instance to the next
// and grown by doubling from 10 entries. They live on the plain heap and
// go at restart: the set-up state is forgotten there, and lists in a pool
// would stay behind at every restart.
static void list_add(vital_state_trigger ***list, int *count, int *room, vital_state_trigger *t)
{
    if (*count == *room) {
        int n = *room ? 2 * *room : 10;
        *list = (vital_state_trigger **)mem_realloc(*list, sizeof(void *) * (size_t)n);
        *room = n;
    }
    (*list)[(*count)++] = t;
}

static void add_input(vital_cell_rec *cell, int32_t position, signal_rec *s, int32_t passive)
{
    vital_state_trigger *t =
        (vital_state_trigger *)insert_trigger(&s->event_chain, sizeof(vital_state_trigger), nullptr);
    t->head.data = cell->process;
    // Takes the signal's present value, because initVitalDone derives the starting class words
    // from this buffer.
    cell->args.values[position] = vital_code(*(const uint8_t *)s->value);
    if (passive) {
        t->head.action = action_address(ACT_qvktVitalByteUpdate);
        // A passive trigger has its position in bits 8 to 15 from the start. A waking one keeps it
        // in the low byte until initVitalDone knows the form and recodes it.
        t->code = (uint32_t)position << 8;
        list_add(&vital_setup.passive, &vital_setup.passive_count, &vital_setup.passive_room, t);
    } else {
        t->head.action = action_address(ACT_qvktVITAL_STATE_VECTOR);
        t->code = (uint32_t)position;
        list_add(&vital_setup.waking, &vital_setup.waking_count, &vital_setup.waking_room, t);
    }
}

extern "C" void init_vital_sig(int32_t position, signal_rec *s, int32_t passive)
{
    vital_cell_rec *cell = vital_setup_cell("init_vital_sig");
    if (!cell || !s)
        return;
    // A composite signal: each scalar element at consecutive positions.
    if (s->elements && s->type && s->type->kind == TD_ARRAY) {
        int32_t n = vital_length(s->type);
        // A null element gets no trigger but still uses up its position, so the elements after it
        // do not shift.
        for (int32_t i = 0; i < n; i++)
            if (s->elements[i] && vital_position_ok("init_vital_sig", position + i))
                add_input(cell, position + i, s->elements[i], passive);
        return;
    }
    if (vital_position_ok("init_vital_sig", position))
        add_input(cell, position, s, passive);
}

extern "C" void init_vital_vector_sig(const type_desc *td, signal_rec **signals, int32_t passive, ...)
{
    vital_cell_rec *cell = vital_setup_cell("init_vital_vector_sig");
    if (!cell)
        return;
    int32_t n = vital_length(td);
    va_list ap;
    va_start(ap, passive);
    for (int32_t i = 0; i < n; i++) {
        // The argument is fetched before any test, so that each element stays paired with its own
        // position even when an earlier one is skipped. A negative position leaves the element
        // unconnected.
        int32_t position = va_arg(ap, int32_t);
        if (position < 0 || !signals[i])
            continue;
        if (vital_position_ok("init_vital_vector_sig", position))
            add_input(cell, position, signals[i], passive);
    }
    va_end(ap);
}

extern "C" void init_vital_scalar_node(int32_t position, uint32_t value)
{
    vital_cell_rec *cell = vital_setup_cell("init_vital_scalar_node");
    if (!cell || !vital_position_ok("init_vital_scalar_node", position))
        return;
    // A position that already holds '0' keeps it, whatever value is passed.
    if (cell->args.values[position] != VL_0)
        cell->args.values[position] = vital_code(value);
}

extern "C" void init_vital_vector_node(const type_desc *td, const uint8_t *values, ...)
{
    int32_t n = vital_length(td);
    va_list ap;
    va_start(ap, values);
    for (int32_t i = 0; i < n; i++) {
        int32_t position = va_arg(ap, int32_t);
        if (position >= 0)
            init_vital_scalar_node(position, values[i]);
    }
    va_end(ap);
}

extern "C" void initVitalStateNode(int32_t position)
{
    if (vital_position_ok("initVitalStateNode", position))
        vital_add_state_node(position);
}

void vital_add_state_node(int32_t position)
{
    // Counting goes on past the 31 positions that are stored. The cache form needs state_count + 2
    // * outputs to be at most 32, so a list too long to store rules that form out and is not used
    // cut short.
    if (vital_setup.state_count < 31)
        vital_setup.states[vital_setup.state_count] = (uint8_t)position;
    vital_setup.state_count++;
}

extern "C" void initVitalConstTables(int32_t n, ...)
{
    vital_cell_rec *cell = vital_setup_cell("initVitalConstTables");
    if (!cell || n < 0)
        return;
    cell->const_count = n;
    // The array of pointers belongs to this cell, but the tables themselves are not copied and
    // must stay valid as long as the cell runs.
    cell->const_tables = (const uint8_t **)zalloc(sizeof(void *) * (size_t)n);
    va_list ap;
    va_start(ap, n);
    for (int32_t i = 0; i < n; i++)
        cell->const_tables[i] = va_arg(ap, const uint8_t *);
    va_end(ap);
}

// ------------------------------------------------------ functions

// Reads n positions into a new operand block after the count word; every
// position is checked against the buffer.
static vital_operands *read_operands(const char *builtin, int32_t count, int32_t n, va_list *ap)
{
    // Each position takes one byte behind the count word. The stored count may differ from n: an
    // assignment of n values stores n but reads 2 * n positions.
    vital_operands *o = (vital_operands *)zalloc(sizeof(int32_t) + (size_t)(n > 0 ? n : 1));
    o->count = count;
    for (int32_t i = 0; i < n; i++) {
        int32_t p = va_arg(*ap, int32_t);
        if (!vital_position_ok(builtin, p))
            return nullptr;
        o->pos[i] = (uint8_t)p;
    }
    return o;
}

extern "C" void initVitalAssignment(int32_t n, ...)
{
    vital_function_entry *f = vital_next_function("initVitalAssignment");
    if (!f)
        return;
    va_list ap;
    va_start(ap, n);
    // Later instances read no positions here; for them the call only moves function_index on,
    // which keeps the following built-ins on the right entries.
    if (vital_setup.building) {
        vital_operands *o = read_operands("initVitalAssignment", n, 2 * n, &ap);
        if (o) {
            f->run = vital_copy_fn;
            f->block = o;
        }
    }
    va_end(ap);
}

// A table selection: the values at the n input positions matched against
// a bit-sliced table's rows (the lowest matching row wins); the result
// position gets the match plus one, a std_logic code: no row 'X' (or 'U'
// when one of the inputs is 'U'), a row giving 0 '0', one giving 1 '1'.
namespace {
struct select_block {
    const bitslice_table *table;
    int32_t inputs;
    int32_t result;
    int32_t index[1];           // inputs positions
};
}  // namespace

static void select_fn(const void *block, vital_cell_rec *cell)
{
    const select_block *s = (const select_block *)block;
    int u = 0;
    int r = bitslice_match_mapped(s->table, cell->args.values, s->index, (unsigned)s->inputs, &u);
    cell->args.values[s->result] = (uint8_t)(r == 0 && u ? VL_U : r + 1);
}

extern "C" void initVitalMixedAssignment(int32_t n, const bitslice_table *table, ...)
{
    static const char *const name = "initVitalMixedAssignment";
    vital_function_entry *f = vital_next_function(name);
    if (!f)
        return;
    // The limit also sizes the array below: 255 input positions and the result position fill its
    // 256 entries exactly.
    if (n < 0 || n > 255) {
        rt_report(SEV_FATAL, "%s: %ld inputs", name, (long)n);
        return;
    }
    if (!table) {
        rt_report(SEV_FATAL, "%s: no selection table", name);
        return;
    }
    // The matcher reads three words an input and the output word for each
    // block of 32 rows: a table that does not hold them, or that is made
    // for another number of inputs, would be read past its end or matched
    // on the wrong inputs.
    if (table->inputs != (uint32_t)n ||
        (uint64_t)table->blocks * (3u * table->inputs + 1u) > table->word_count) {
        // Reached, for example, when 4 inputs and 2 blocks, which need 2 * (3 * 4 + 1) = 26 words,
        // come with a word_count of 25. The product is formed in 64 bits, so a large block count
        // cannot wrap round and pass.
        rt_report(SEV_FATAL, "%s: a selection table of %lu inputs and %lu blocks in %lu words for %ld inputs", name,
                  (unsigned long)table->inputs, (unsigned long)table->blocks, (unsigned long)table->word_count,
                  (long)n);
        return;
    }
    int32_t positions[256];
    va_list ap;
    va_start(ap, table);
    for (int32_t i = 0; i <= n; i++)
        positions[i] = va_arg(ap, int32_t);
    va_end(ap);
    // Later instances are checked as well, since each has a buffer of its own, although only the
    // first one fills the entry.
    for (int32_t i = 0; i <= n; i++)
        if (!vital_position_ok(name, positions[i]))
            return;
    if (!vital_setup.building)
        return;
    select_block *s = (select_block *)zalloc(sizeof(select_block) + sizeof(int32_t) * (size_t)n);
    // Only the pointer is kept, so the table must live as long as the kind.
    s->table = table;
    s->inputs = n;
    s->result = positions[n];
    memcpy(s->index, positions, sizeof(int32_t) * (size_t)n);
    f->run = select_fn;
    f->block = s;
}

namespace {
struct mapped_block {
    vital_fn inner;
    const vital_operands *operands;
    int32_t first_output, outputs;
    int32_t map_length;
    uint8_t map[16];
};
}  // namespace

static void mapped_fn(const void *block, vital_cell_rec *cell)
{
    const mapped_block *m = (const mapped_block *)block;
    // The inner function must write its outputs first, as the map then translates them in place. A
    // code at or above map_length is left as it is.
    m->inner(m->operands, cell);
    uint8_t *v = cell->args.values;
    for (int32_t i = 0; i < m->outputs; i++) {
        uint8_t &slot = v[m->operands->pos[m->first_output + i]];
        if (slot < m->map_length)
            slot = m->map[slot];
    }
}

extern "C" void initVitalFunction(int32_t op, int32_t map_flag, int32_t outputs, int32_t inputs, ...)
{
    vital_function_entry *f = vital_next_function("initVitalFunction");
    if (!f)
        return;
    if (op < 0 || op >= VITAL_OPERATION_COUNT) {
        rt_report(SEV_FATAL, "initVitalFunction: operation %ld is not one of the 45", (long)op);
        return;
    }
    // Either of these two operations keeps a new kind in code form, because initVitalDone
    // considers the tables and the cache only while superopt is set.
    if (op == 42 || op == 28)
        vital_setup.superopt = 0;
    va_list ap;
    va_start(ap, inputs);
    vital_operands *o = read_operands("initVitalFunction", inputs, inputs + outputs, &ap);
    const type_desc *map_td = map_flag ? va_arg(ap, const type_desc *) : nullptr;
    const uint8_t *map = map_flag ? va_arg(ap, const uint8_t *) : nullptr;
    va_end(ap);
    if (!o || !vital_setup.building)
        return;
    int32_t n = map ? vital_length(map_td) : 0;
    // Without a map n is 0 and the operation is entered directly. A map in which map[i] equals i
    // throughout is treated the same way, which saves the extra pass of mapped_fn.
    int identity = 1;
    for (int32_t i = 0; i < n; i++)
        if (map[i] != i)
            identity = 0;
    if (identity) {
        f->run = vital_operations[op];
        f->block = o;
        return;
    }
    mapped_block *m = (mapped_block *)zalloc(sizeof *m);
    m->inner = vital_operations[op];
    m->operands = o;
    // read_operands stored the input positions first, so the outputs that the map applies to begin
    // at this index.
    m->first_output = inputs;
    m->outputs = outputs;
    m->map_length = n < 16 ? n : 16;
    memcpy(m->map, map, (size_t)m->map_length);
    f->run = mapped_fn;
    f->block = m;
}

// The expression positions (operations 0, 20, 21) against the buffer.
// Operation 21 takes its count from the stack: the count must be the
// constant pushed just before it, or the positions could not be checked.
static int expression_ok(const char *builtin, const uint8_t *code)
{
    // Holds the constant only while pushing it was the latest operation; operations 0 and 2 to 19
    // set it back to -1. In the bytes 1, 2, 21, 5, 6 it is 2 when operation 21 is met, so
    // positions 5 and 6 are checked.
    int last_constant = -1;
    for (const uint8_t *p = code;;) {
        uint8_t op = *p++;
        switch (op) {
        case 0:
        case 20:
            if (!vital_position_ok(builtin, *p))
                return 0;
            if (op == 20)
                return 1;
            p++;
            last_constant = -1;
            break;
        case 1:
            last_constant = *p++;
            break;
        case 21:
            if (last_constant < 0) {
                rt_report(SEV_FATAL, "%s: an expression stores a count of values it does not state", builtin);
                return 0;
            }
            for (int i = 0; i < last_constant; i++)
                if (!vital_position_ok(builtin, p[i]))
                    return 0;
            return 1;
        case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
        case 14: case 15: case 16: case 17: case 18: case 19:
            last_constant = -1;
            break;
        default:
            return 1;
        }
    }
}

namespace {
struct expr_block {
    const uint8_t *code;
};
}  // namespace

static void expr_fn(const void *block, vital_cell_rec *cell)
{
    vital_eval_expr(((const expr_block *)block)->code, cell->args.values, cell->const_tables, cell->const_count);
}

extern "C" void initVitalBCAssignment(const uint8_t *code, uint32_t, uint32_t)
{
    vital_function_entry *f = vital_next_function("initVitalBCAssignment");
    if (!f || !code || !expression_ok("initVitalBCAssignment", code) || !vital_setup.building)
        return;
    expr_block *b = (expr_block *)zalloc(sizeof *b);
    // The bytes are not copied and are read again at each run, so they must live as long as the
    // kind.
    b->code = code;
    f->run = expr_fn;
    f->block = b;
}

// Null counts as no expression and passes, whereas initVitalBCAssignment leaves its entry unset
// when it gets null.
int vital_expression_ok(const char *builtin, const uint8_t *code) { return !code || expression_ok(builtin, code); }

// ------------------------------------------------------ the forms

static void run_functions(vital_cell_rec *cell)
{
    vital_cell_kind *k = cell->kind;
    for (int i = 0; i < k->function_count; i++)
        if (k->functions[i].run)
            k->functions[i].run(k->functions[i].block, cell);
}

static void set_planes(vital_cell_rec *cell, uint32_t bit, uint8_t value)
{
    // A shift by 32 or more is undefined, so a bit that does not fit the words is ignored.
    if (bit > 31)
        return;
    // The class is split over the same bit of two words: '1' (3) sets both, '0' (2) only
    // class_high, 'X' (1) only class_low and 'U' (0) neither.
    uint32_t q = std_logic_class(value);
    cell->args.class_high = (cell->args.class_high & ~(1u << bit)) | (q >> 1) << bit;
    cell->args.class_low = (cell->args.class_low & ~(1u << bit)) | (q & 1) << bit;
}

static void build_table(vital_cell_rec *cell)
{
    vital_cell_kind *k = cell->kind;
    int inputs = k->input_slots, outputs = k->output_slots;
    // Each input has four classes, so the 6 inputs that initVitalDone allows at most give 4096
    // entries.
    uint32_t entries = 1u << (2 * inputs);
    k->table = (uint8_t *)zalloc(entries);
    uint8_t *v = cell->args.values;
    uint8_t saved[256];
    // The functions are run on the instance's own buffer and overwrite it for each combination, so
    // its starting values are saved here and put back at the end.
    memcpy(saved, v, (size_t)(cell->value_count < 256 ? cell->value_count : 256));
    for (uint32_t n = 0; n < entries; n++) {
        for (int i = 0; i < inputs; i++)
            v[outputs + i] = (uint8_t)((n >> (2 * i)) & 3);
        run_functions(cell);
        // Two outputs share one byte: codes 2 and 3 are stored as 2 + 48 = 50, and mt_tab2_run
        // takes them apart with 50 & 15 and 50 >> 4.
        k->table[n] = outputs == 1 ? v[0] : (uint8_t)(v[0] + 16 * v[1]);
    }
    memcpy(v, saved, (size_t)(cell->value_count < 256 ? cell->value_count : 256));
}

// The positions an expression reads (operation 0) up to its end.
static void expression_variables(const uint8_t *code, uint8_t *vars, int *n)
{
    for (const uint8_t *p = code;;) {
        uint8_t op = *p++;
        if (op == 0) {
            int seen = 0;
            for (int i = 0; i < *n; i++)
                if (vars[i] == *p)
                    seen = 1;
            // Collecting stops at 8, the size of the caller's array; condition_analysis takes a
            // count of 8 as too many and gives up.
            if (!seen && *n < 8)
                vars[(*n)++] = *p;
            p++;
        } else if (op == 1) {
            p++;
        } else if (op >= 2 && op <= 19) {
        } else {
            return;
        }
    }
}

// Whether a condition's value follows from its variables' UX01 codes
// alone, as the condition table holds them: a variable read as it is by a
// comparison or a table lookup tells L from '0', H from '1' and Z or W
// from X, which the table cannot (the check then evaluates its condition
// itself). The logic operations, To_X01 and truth tests see only classes.
static int class_invariant(const uint8_t *code)
{
    constexpr int VITAL_STACK = 64;     // the evaluator's depth (vital_accel_eval.cpp)
    // Marks the stack entries that are a variable's code just as it was read. A variable, a
    // constant and then a comparison make the function return 0; if operation 7 is applied to the
    // variable first, the mark is cleared and the comparison is accepted.
    uint8_t raw[VITAL_STACK];
    int n = 0;
    for (const uint8_t *p = code;;) {
        uint8_t op = *p++;
        // The number of entries an operation takes off the stack. Operations from 2 up put one
        // result back, which is why n drops by pops - 1 below.
        int pops = op == 0 || op == 1 ? 0 : op == 7 || op == 16 || op == 19 ? 1 : op == 18 ? 3 : 2;
        if (op > 19 || n < pops)
            return 1;
        if ((op >= 8 && op <= 13 && (raw[n - 1] || raw[n - 2])) || (op == 17 && raw[n - 2]) ||
            (op == 18 && (raw[n - 3] || raw[n - 2])))
            return 0;
        if (op <= 1) {
            if (n >= VITAL_STACK)
                return 1;
            raw[n++] = op == 0;
            p++;
        } else {
            n -= pops - 1;
            raw[n - 1] = 0;
        }
    }
}

// The condition analysis: a table of every check condition's value over
// every combination of the conditions' variables (at most 7, from at most
// 30 checks of which at most 16 have conditions), indexed by the
// condition word that the inputs' triggers keep.
static void condition_analysis(vital_cell_rec *cell)
{
    vital_cell_kind *k = cell->kind;
    int registered = vital_setup.check_count;
    if (registered == 0 || registered >= 31 || !k->checks)
        return;
    uint8_t vars[8];
    int nv = 0, with_condition = 0;
    // Registration order: the slots from the last down.
    for (int i = k->check_count - 1; i >= k->check_count - registered; i--) {
        const uint8_t *c = k->checks[i].desc ? vital_check_condition(k->checks[i].desc) : nullptr;
        if (!c)
            continue;
        with_condition++;
        // A single condition that needs more than classes rules out the table for all checks of
        // the cell, since one table holds them all.
        if (!class_invariant(c))
            return;
        expression_variables(c, vars, &nv);
        if (nv >= 8)
            return;
    }
    // A table entry has 16 bits and each condition needs one of them.
    if (with_condition == 0 || with_condition > 16)
        return;
    // Ascending order puts the positions below output_slots first. internal_vars[j] therefore owns
    // bits 2j and 2j + 1 of the condition word, and repack relies on that.
    for (int i = 1; i < nv; i++)
        for (int j = i; j > 0 && vars[j - 1] > vars[j]; j--) {
            uint8_t t = vars[j];
            vars[j] = vars[j - 1];
            vars[j - 1] = t;
        }
    uint8_t *v = cell->args.values;
    if (vital_setup.building) {
        k->variable_count = (uint8_t)nv;
        k->internal_count = 0;
        for (int j = 0; j < nv; j++)
            if (vars[j] < k->output_slots)
                k->internal_vars[k->internal_count++] = vars[j];
        k->other_count = (uint8_t)(nv - k->internal_count);
        // With the limit of 7 variables this is 16384 entries of two bytes.
        uint32_t entries = 1u << (2 * nv);
        k->condition_table = (uint16_t *)zalloc(sizeof(uint16_t) * entries);
        uint8_t saved[8];
        for (int j = 0; j < nv; j++)
            saved[j] = v[vars[j]];
        // Each variable takes two bits of n: n = 9 sets the first variable to code 1 and the
        // second to code 2. The codes go into the live buffer because the conditions are evaluated
        // from it, and the saved values are put back afterwards.
        for (uint32_t n = 0; n < entries; n++) {
            for (int j = 0; j < nv; j++)
                v[vars[j]] = (uint8_t)((n >> (2 * j)) & 3);
            uint16_t e = 0;
            for (int i = k->check_count - 1; i >= k->check_count - registered; i--) {
                const uint8_t *c = k->checks[i].desc ? vital_check_condition(k->checks[i].desc) : nullptr;
                if (c)
                    e = (uint16_t)(e << 1 | (vital_eval_expr(c, v, cell->const_tables, cell->const_count) != 0));
            }
            k->condition_table[n] = e;
        }
        for (int j = 0; j < nv; j++)
            v[vars[j]] = saved[j];
        // The last check with a condition gets bit 0.
        int bit = 0;
        // Runs opposite to the loops above, from the slot registered last, so the numbers agree
        // with the order in which the values were shifted into e. The number passed on counts from
        // 1: the check at bit 0 gets 1.
        for (int i = k->check_count - registered; i < k->check_count; i++)
            if (k->checks[i].desc && vital_check_condition(k->checks[i].desc))
                vital_check_set_condition_bit(k->checks[i].desc, (uint8_t)++bit);
    } else if (!k->condition_table || k->variable_count != nv) {
        // A later instance uses the condition word only when its kind has a table over the same
        // number of variables; otherwise its triggers stay as they are.
        return;
    }
    // The starting word comes from this instance's own values, even when the table is shared.
    uint32_t word = 0;
    for (int j = 0; j < nv; j++)
        word |= std_logic_class(v[vars[j]]) << (2 * j);
    cell->args.state_classes = word;
    for (int list = 0; list < 2; list++) {
        vital_state_trigger **t = list ? vital_setup.passive : vital_setup.waking;
        int count = list ? vital_setup.passive_count : vital_setup.waking_count;
        for (int i = 0; i < count; i++) {
            // A trigger whose input is one of the variables gets the update flag and, in bits 16
            // to 23, the shift of its pair: the third variable gets 4.
            uint32_t position = (t[i]->code >> 8) & 0xFF;
            for (int j = 0; j < nv; j++)
                if (vars[j] == position)
                    t[i]->code = (t[i]->code & 0xFF00FFFFu) | VITAL_STATE_UPDATE | (uint32_t)(2 * j) << 16;
        }
    }
}

// The repack step: the internal condition variables' codes into the low
// bits of the condition word.
static void repack(vital_cell_rec *cell)
{
    vital_cell_kind *k = cell->kind;
    // Starts from the present word, so the pairs of the variables that are inputs stay untouched.
    uint32_t w = cell->args.state_classes;
    for (int j = 0; j < k->internal_count; j++) {
        uint32_t q = std_logic_class(cell->args.values[k->internal_vars[j]]);
        w = (w & ~(3u << (2 * j))) | q << (2 * j);
    }
    cell->args.state_classes = w;
}

extern "C" void initVitalDone(void)
{
    vital_cell_rec *cell = vital_setup_cell("initVitalDone");
    if (!cell)
        return;
    vital_cell_kind *k = cell->kind;
    // The form belongs to the kind, so the first instance settles it; later ones only set up their
    // own triggers and starting classes for it.
    if (vital_setup.building && vital_setup.superopt) {
        k->state_count = (uint8_t)vital_setup.state_count;
        int outputs = k->output_slots, inputs = k->input_slots;
        if ((outputs == 1 || outputs == 2) && inputs >= 1 && inputs <= 6 && k->function_count > 0 &&
            vital_setup.state_count == 0 && k->check_count == 0)
            k->form = outputs == 1 ? VITAL_FORM_TAB1 : VITAL_FORM_TAB2;
        if (k->form != VITAL_FORM_CODE) {
            build_table(cell);
        } else if (outputs >= 1 && vital_setup.state_count + 2 * outputs <= 32 && inputs >= 1 &&
                   vital_setup.check_count + vital_setup.state_count + inputs < 32 && k->function_count > 0 &&
                   vital_setup.state_count >= 1) {
            // The tests above make the parts fit: 2 * outputs plus the state nodes within the 32
            // bits of an entry word, and inputs, state nodes and checks together in fewer than 32
            // key bits. A cell without state nodes gets no cache.
            k->cache = vital_cache_create(outputs, inputs, vital_setup.states, vital_setup.state_count);
            k->form = VITAL_FORM_CACHE;
        }
    }
    switch (k->form) {
    case VITAL_FORM_TAB1:
    case VITAL_FORM_TAB2:
        cell->process->action = k->form == VITAL_FORM_TAB1 ? get_fast_vital_scalar_mt_tab1_table()
                                                           : get_fast_vital_scalar_mt_tab2_table();
        for (int i = 0; i < vital_setup.waking_count; i++) {
            vital_state_trigger *t = vital_setup.waking[i];
            uint32_t position = t->code & 0xFF;
            // Must agree with the index build_table uses: with 1 output slot, position 3 is the
            // third input and its class sits in bits 4 and 5.
            uint32_t bit = 2 * (position - k->output_slots);
            t->head.action = action_address(ACT_qvktVITAL_STATE_VECTOR_TABLE);
            t->code = position << 8 | bit;
            uint32_t q = std_logic_class(cell->args.values[position]);
            cell->args.input_classes = (cell->args.input_classes & ~(3u << bit)) | q << bit;
        }
        break;
    case VITAL_FORM_CACHE: {
        cell->process->action = get_fast_vital_scalar_mt_cache_table();
        uint32_t S = k->cache->state_count;
        for (int i = 0; i < k->check_count; i++) {
            if (!k->checks || !k->checks[i].desc)
                continue;
            int32_t p = vital_check_result_node(k->checks[i].desc);
            // The state nodes use the S bits after the inputs, so a check result moves up by S.
            // With 1 output slot, 2 inputs and 1 state node, a result at position 3 gets bit 3,
            // behind the inputs at 0 and 1 and the state node at 2.
            uint32_t bit = (uint32_t)(p - k->output_slots) + S;
            if (vital_setup.building)
                vital_check_set_key(k->checks[i].desc, (uint8_t)bit);
            set_planes(cell, bit, cell->args.values[p]);
        }
        for (int i = 0; i < vital_setup.waking_count; i++) {
            vital_state_trigger *t = vital_setup.waking[i];
            uint32_t position = t->code & 0xFF, bit = position - k->output_slots;
            t->head.action = action_address(ACT_qvktVITAL_STATE_VECTOR_CACHE);
            t->code = position << 8 | bit;
            set_planes(cell, bit, cell->args.values[position]);
        }
        // The state nodes' present values into the key.
        for (uint32_t j = 0; j < S; j++)
            set_planes(cell, k->input_slots + j, cell->args.values[k->cache->states[j]]);
        // Buffer and key agree at this point, so a miss on the first evaluation need not restore
        // the state nodes.
        cell->state_current = 1;
        break;
    }
    default:
        // In code form the position moves up to bits 8 to 15, where the passive triggers already
        // have theirs.
        for (int i = 0; i < vital_setup.waking_count; i++)
            vital_setup.waking[i]->code = (vital_setup.waking[i]->code & 0xFF) << 8;
        break;
    }
    // Has to follow the switch, because it looks for each trigger's position in bits 8 to 15 and
    // the waking triggers have it there only now.
    if (!vital_accel_settings.strict)
        condition_analysis(cell);
    // Closes the cell, so that a built-in called before the next initVitalProcess is reported
    // instead of changing a finished cell.
    vital_setup.cell = nullptr;
    vital_setup.kind = nullptr;
}

// ------------------------------------------------------ process kinds

static void mt_run(void *a)
{
    vital_cell_rec *cell = (vital_cell_rec *)a;
    // Checks run first because their results are positions in the buffer that the functions may
    // read. repack has to follow the functions, since it takes the values they have just written.
    if (cell->active_checks)
        vital_checks_run(cell);
    run_functions(cell);
    if (cell->kind->internal_count)
        repack(cell);
    vital_outputs_run(cell);
}

static void mt_tab1_run(void *a)
{
    vital_cell_rec *cell = (vital_cell_rec *)a;
    // The two-bit classes in input_classes are themselves the table index. Neither checks nor
    // repack are needed, as this form is chosen only for kinds whose check_count is 0.
    cell->args.values[0] = cell->kind->table[cell->args.input_classes];
    vital_outputs_run(cell);
}

static void mt_tab2_run(void *a)
{
    vital_cell_rec *cell = (vital_cell_rec *)a;
    uint8_t e = cell->kind->table[cell->args.input_classes];
    cell->args.values[0] = e & 15;
    cell->args.values[1] = (uint8_t)(e >> 4);
    vital_outputs_run(cell);
}

static void mt_cache_run(void *a)
{
    vital_cell_rec *cell = (vital_cell_rec *)a;
    // Check results have bits of their own in the cache key, so the checks must run before the
    // lookup.
    if (cell->active_checks)
        vital_checks_run(cell);
    vital_cache_evaluate(cell, run_functions);
    if (cell->kind->internal_count)
        repack(cell);
    vital_outputs_run(cell);
}

void vital_cells_reset(void)
{
    // The kinds and the slots may lie in released memory: neither is read
    // or written; forgetting the list of filled slots empties them all.
    mem_free(filled);
    filled = nullptr;
    filled_count = filled_room = 0;
    kinds = nullptr;
    // Both lists are held only through vital_setup, so they must be freed before the memset below
    // clears the pointers.
    mem_free(vital_setup.waking);
    mem_free(vital_setup.passive);
    memset(&vital_setup, 0, sizeof vital_setup);
    vital_cache_reset();
}

void vital_cells_bind(void)
{
    // Each body belongs to one of the action tables that initVitalProcess or initVitalDone gives a
    // cell's process, so form, table and body must be kept in step.
    vital_mt_hooks.mt_run = mt_run;
    vital_mt_hooks.mt_tab1_run = mt_tab1_run;
    vital_mt_hooks.mt_tab2_run = mt_tab2_run;
    vital_mt_hooks.mt_cache_run = mt_cache_run;
    vital_checks_bind();
}
