// Priority-encoder and conditional one-byte processes. Their trigger
// actions write the branch that applies into bits of the process's action
// pointer, so that the process action already names the branch.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vhdl_triggers.h"
#include "shared/base/type_desc.h"

constexpr int PRIORITY_MAX_CONDITIONS = 4;

// The argument of a priority encoder; the arrays are indexed by priority
// (0 the lowest, count - 1 the condition given first).
struct priority_enc_rec {
    tvrTime64T delay;
    driver_rec *driver;
    driver_rec *second_driver;  // complemented target, or null
    QvEvent *pending_event;
    uint32_t edge_mask;         // clears the bits of the edge conditions
    uint8_t pending_value;
    uint8_t count;
    uint8_t constants[PRIORITY_MAX_CONDITIONS];
    uint8_t delayed[PRIORITY_MAX_CONDITIONS];
    uint8_t pad[2];
    const uint8_t *values[PRIORITY_MAX_CONDITIONS];
};
static_assert(offsetof(priority_enc_rec, pending_event) == offsetof(priority_output_head, pending_event));
static_assert(offsetof(priority_enc_rec, edge_mask) == offsetof(priority_output_head, edge_mask));
static_assert(offsetof(priority_enc_rec, pending_value) == offsetof(priority_output_head, pending_value));
static_assert(offsetof(priority_enc_rec, count) == 25);
static_assert(offsetof(priority_enc_rec, delayed) == 30);
static_assert(offsetof(priority_enc_rec, values) == 36);

// Bits of char_if_rec::delayed and char_array_if_rec::delayed.
enum { CHAR_IF_THEN_DELAYED = 0x10, CHAR_IF_ELSE_DELAYED = 0x01 };

struct char_if_rec {
    tvrTime64T then_delay;
    tvrTime64T else_delay;
    driver_rec *driver;
    QvEvent *pending_event;
    uint8_t pending_value;
    uint8_t delayed;
    uint8_t then_constant;
    uint8_t else_constant;
    const uint8_t *then_value;
    const uint8_t *else_value;
};
static_assert(offsetof(char_if_rec, driver) == offsetof(char_if_head, driver));
static_assert(offsetof(char_if_rec, pending_event) == offsetof(char_if_head, pending_event));
static_assert(offsetof(char_if_rec, pending_value) == offsetof(char_if_head, pending_value));
static_assert(offsetof(char_if_rec, then_value) == 28);
static_assert(sizeof(char_if_rec) == 36);

struct char_array_if_rec {
    tvrTime64T then_delay;
    tvrTime64T else_delay;
    driver_rec *driver;
    uint8_t delayed;
    uint8_t pad[3];
    const type_desc *then_type;
    const void *then_value;
    const type_desc *else_type;
    const void *else_value;
};
static_assert(offsetof(char_array_if_rec, then_type) == 24);
static_assert(sizeof(char_array_if_rec) == 40);

// Built-in slot 309; per condition seven words: edge flag, condition
// signal, match value, bit number, constant flag, constant value or value
// signal, delayed flag. More than four conditions are refused with a fatal
// report (null).
process_rec *init_char_priority_encoder(uint32_t line, const char *name, uint32_t delay_lo,
                                        int32_t delay_hi, int placement, uint32_t initial,
                                        uint32_t second_initial, signal_rec *target,
                                        signal_rec *second_target, uint32_t unused_flag,
                                        uint32_t unused_word, uint32_t count, ...);
// Built-in slot 310.
process_rec *init_char_if_else_process(uint32_t line, const char *name, uint32_t then_lo,
                                       int32_t then_hi, uint32_t else_lo, int32_t else_hi,
                                       int placement, uint32_t initial, signal_rec *target,
                                       signal_rec *condition, signal_rec *condition2,
                                       uint32_t constant, uint32_t sensitize_then,
                                       uint32_t then_constant, signal_rec *then_signal,
                                       uint32_t sensitize_else, uint32_t else_constant,
                                       signal_rec *else_signal);

// Flags of init_atomic_char_if_else_process.
enum {
    CHAR_ARRAY_WHOLE = 0x1000,
    CHAR_ARRAY_THEN_DELAY = 0x800,
    CHAR_ARRAY_ELSE_DELAY = 0x400,
    CHAR_ARRAY_CONSTANT = 0x200,
    CHAR_ARRAY_INITIAL = 0x100,
    CHAR_ARRAY_THEN_SIGNAL = 0x80,
    CHAR_ARRAY_THEN_SCALAR = 0x10,
    CHAR_ARRAY_ELSE_SIGNAL = 0x08,
    CHAR_ARRAY_ELSE_SCALAR = 0x01,
};
// Built-in slot 311: line, name, condition signal, flags, then the list the
// flags describe: the target, its value type and initial value (with
// CHAR_ARRAY_WHOLE clear, followed by three words that are not read), the
// delays, the constant or second condition signal, the two (type, value)
// pairs and the value signals. A target split into element signals gets one
// driver per element under its driver, in either form.
process_rec *init_atomic_char_if_else_process(uint32_t line, const char *name,
                                              signal_rec *condition, uint32_t flags, ...);

// The scheduler's view of the record's head.
inline priority_output_head *priority_output(priority_enc_rec *r) { return (priority_output_head *)r; }

// The array branch of qvpCharArrayIf and qvpCharArrayElse.
void char_array_if_drive(char_array_if_rec *record, int then_branch);
