// The records of an accelerated VITAL cell: the descriptor shared by the
// instances of one cell architecture, the instance record, the function
// list's entries, output and path records, and the set-up state between
// initVitalProcess and initVitalDone.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vital_triggers.h"
#include "shared/base/type_desc.h"

struct vital_cell_rec;

// The evaluation cache (the cache form): 16-byte entries, an empty one has
// 0x80000000 in plane A.
struct vital_cache_entry {
    uint32_t a, b;              // the key planes
    uint32_t e, f;              // the results' high and low bits
};
static_assert(sizeof(vital_cache_entry) == 16);
struct vital_cache_rec {
    vital_cache_entry *table;
    uint32_t size;              // 127, 509, 2039, 8191 or 32749
    uint8_t size_index;
    uint8_t outputs, inputs, state_count;
    uint32_t pressure;
    uint32_t hits, misses;      // counted for the bench and the tests
    uint8_t states[32];         // the state nodes' buffer positions
};
// Made at the first instance's initVitalDone from "vital cache pool".
vital_cache_rec *vital_cache_create(int outputs, int inputs, const uint8_t *states, int state_count);
// One look-up (or fill) and the next key; run_functions runs the list.
void vital_cache_evaluate(vital_cell_rec *cell, void (*run_functions)(vital_cell_rec *));
// The restart step's part: the pool is emptied.
void vital_cache_reset(void);
// Bytes of "vital cache pool" in use.
int32_t vital_cache_pool_bytes(void);

// One entry of the function list: the routine and its operand block.
typedef void (*vital_fn)(const void *block, vital_cell_rec *cell);
struct vital_function_entry {
    vital_fn run;
    const void *block;
};

// A primitive operation's operand block: the count word, then the input
// positions and the output positions, one byte each.
struct vital_operands {
    int32_t count;
    uint8_t pos[1];
};

// The evaluation forms.
enum { VITAL_FORM_CODE = 1, VITAL_FORM_TAB1 = 2, VITAL_FORM_TAB2 = 3, VITAL_FORM_CACHE = 4 };

struct vital_cell_kind {
    uint16_t function_count;
    uint16_t output_count;
    uint16_t check_count;
    uint8_t form;
    uint8_t value_slots;        // B
    uint8_t output_slots;
    uint8_t input_slots;
    uint8_t state_count;
    uint8_t kept;               // the compiler's word, not read
    uint8_t *table;             // forms 2 and 3: 4^inputs bytes
    vital_cache_rec *cache;     // form 4
    vital_function_entry *functions;
    struct vital_check_pair *checks;   // check_count pairs, made by the first check's set-up
    uint16_t *condition_table;  // 4^variables entries, or null without the analysis
    uint8_t internal_vars[8];   // the condition variables below the output slots
    uint8_t internal_count, other_count;
    uint8_t variable_count;
    vital_cell_kind *next;      // the global list
    vital_cell_kind **slot;     // the compiled unit's slot, cleared at restart
};

// One timing check of the descriptor: its routine and descriptor.
struct vital_check_pair {
    void *run;
    const void *desc;
};

// An output (the kernel's qvkeVitalPD reads its first three words).
struct vital_path;
struct vital_output_rec;
typedef void (*vital_output_handler)(vital_output_rec *out, uint8_t value);
struct vital_output_rec {
    vital_pd_output_rec pd;     // pending event, second pending event, driver
    char *name;
    type_desc name_td;
    vital_cell_rec *cell;
    vital_path *paths;
    vital_output_handler handler;
    int64_t defaults[6];
    uint8_t map[16];            // the output map; identity when has_map is 0
    uint8_t has_map;
    uint8_t pos;                // the value's buffer position
    uint8_t default_bits;       // comparison bits of the default delays
    uint8_t last_class;
    uint8_t path_count;
    uint8_t severity;
    uint8_t glitch_mode;        // 0 OnEvent, 1 OnDetect, 2 none
    uint8_t flags;              // bit 0 XOn, bit 1 MsgOn
    uint8_t event_paths;
    uint8_t form;               // 0 one delay, 1 two, 2 six
};

// A path (the kernel's path triggers write its first byte).
struct vital_path {
    uint8_t condition;
    uint8_t bits;               // comparison bits of its delays
    uint8_t tracked;            // an input trigger records its change time
    uint8_t reset_after_use;
    int64_t change_time;        // -TIME'HIGH until the input changes
    const uint8_t *expression;  // null: the stored condition
    int64_t delays[6];
};

struct vital_cell_rec {
    vital_process_args args;    // the fields the kernel's triggers write
    vital_cell_kind *kind;
    uint8_t state_current;
    uint8_t active_checks;
    uint8_t output_count;
    uint8_t pad;
    int32_t value_count;        // bytes of the value buffer
    int32_t const_count;
    const uint8_t **const_tables;
    vital_output_rec *outputs;
    void **check_slots;
    process_rec *process;
};

// The kernel's triggers and events read these records at their start.
static_assert(offsetof(vital_cell_rec, args) == 0);
static_assert(offsetof(vital_output_rec, pd) == 0);
static_assert(offsetof(vital_path, condition) == 0);
static_assert(offsetof(vital_path, change_time) == 4);

// The set-up state of the instance being built.
struct vital_setup_state {
    vital_cell_kind *kind;
    vital_cell_rec *cell;
    int building;
    int superopt;
    int checks_on;
    int function_index;
    int check_index;
    int output_index;
    int path_index;             // of the output being built
    vital_output_rec *output;   // the output whose paths are being set up
    int state_count;
    uint8_t states[31];
    int check_count;            // checks registered
    int previous_next;          // the next previous-value slot of a state table
    // Waking and passive input triggers.
    vital_state_trigger **waking;
    int waking_count, waking_room;
    vital_state_trigger **passive;
    int passive_count, passive_room;
};
extern vital_setup_state vital_setup;

// The current instance, or a Fatal report naming the built-in when none is
// being set up.
vital_cell_rec *vital_setup_cell(const char *builtin);
// A buffer position checked against the instance's value buffer: a
// position outside it is a Fatal report naming the built-in (returns 0).
int vital_position_ok(const char *builtin, int32_t position);
// Appends a state node (31 kept, every one counted).
void vital_add_state_node(int32_t position);
// The next function entry (counting down); null past the list's end, after
// a Fatal report.
vital_function_entry *vital_next_function(const char *builtin);

// The 45 operations, the expression evaluator and the function kinds.
constexpr int VITAL_OPERATION_COUNT = 45;
extern const vital_fn vital_operations[VITAL_OPERATION_COUNT];
int32_t vital_eval_expr(const uint8_t *code, const uint8_t *values, const uint8_t *const *tables,
                        int32_t table_count);
void vital_copy_fn(const void *block, vital_cell_rec *cell);
// The process kinds' step after the evaluation: every output's handler.
void vital_outputs_run(vital_cell_rec *cell);

// The restart step's part: every descriptor slot of the global list
// cleared, the list and the set-up state forgotten.
void vital_cells_reset(void);
// Binds the four process kinds into vital_mt_hooks.
void vital_cells_bind(void);
// The timing checks' step of a run, and the binding of their trigger
// bodies into vital_hooks.
void vital_checks_run(vital_cell_rec *cell);
void vital_checks_bind(void);
// A check descriptor's result node, and its key bit in the cache planes.
int32_t vital_check_result_node(const void *desc);
void vital_check_set_key(const void *desc, uint8_t bit);
// A check descriptor's condition expression (null: none), and its bit in
// the condition table (1-based; 0 none).
const uint8_t *vital_check_condition(const void *desc);
void vital_check_set_condition_bit(const void *desc, uint8_t bit);
// Checks the positions an expression reads or writes (a null one is fine).
int vital_expression_ok(const char *builtin, const uint8_t *code);
