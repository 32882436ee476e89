// Attribute and range-check built-ins of compiled VHDL code: RIGHTOF,
// LEFTOF, SUCC, PRED and VAL with their bound checks, the range and length
// checks, the driving-value attributes of signals, the registration of the
// signals a process reads, the port range checks (with the list of checks
// that failed during elaboration) and the run-time error codes.
//
// Scalar attributes take the value and the type descriptor of its subtype;
// 64-bit values travel as two words, low first, and 64-bit results come back
// in EDX:EAX.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "shared/base/type_desc.h"

struct signal_rec;
struct driver_rec;

// The step (+1, -1 or the direction) the latest 64-bit attribute applied.
extern int64_t attr_last_step;

// direction 1: left <= value <= right; any other: right <= value <= left.
int in_range_32(int32_t value, int32_t left, int32_t right, int32_t direction);
int in_range_64(int64_t value, int64_t left, int64_t right, int32_t direction);
int in_range_real(double value, double left, double right, int32_t direction);

// A port range check: a trigger on the port signal's event chain (action
// qvktSignalRangeck) whose ten data words hold the fields after the link
// and the action.
struct port_range_check_rec {
    trigger_rec          *next;
    void                 *action;
    signal_rec           *signal;
    const char           *port_name;
    td_bound              left;
    int32_t               direction;
    td_bound              right;
    uint8_t               reported;    // set once a failure was reported
    uint8_t               pending;     // on the pending list
    uint8_t               pad[2];
    port_range_check_rec *link;        // next record of the pending list
    uint32_t              spare;
};
static_assert(sizeof(port_range_check_rec) == 48);
static_assert(offsetof(port_range_check_rec, signal) == 8);
static_assert(offsetof(port_range_check_rec, left) == 16);
static_assert(offsetof(port_range_check_rec, direction) == 24);
static_assert(offsetof(port_range_check_rec, right) == 28);
static_assert(offsetof(port_range_check_rec, reported) == 36);
static_assert(offsetof(port_range_check_rec, link) == 40);

// Checks whose first test failed during elaboration, newest first.
extern port_range_check_rec *pending_range_checks;
// Tests the port's value against its record's range and reports a value
// outside it once (later calls of a reported record do nothing).
void run_signal_range_check(port_range_check_rec *record);
// Runs and empties the pending list (after the whole design is elaborated).
void run_pending_range_checks(void);
// Forgets the pending list (restart).
void range_checks_reset(void);

extern "C" {
int32_t  tick_rightof(int32_t value, const type_desc *td);
int32_t  tick_leftof(int32_t value, const type_desc *td);
int32_t  tick_succ(int32_t value, const type_desc *td);
int32_t  tick_pred(int32_t value, const type_desc *td);
uint64_t tick_rightof_64(uint32_t lo, int32_t hi, const type_desc *td);
uint64_t tick_leftof_64(uint32_t lo, int32_t hi, const type_desc *td);
uint64_t tick_succ_64(uint32_t lo, int32_t hi, const type_desc *td);
uint64_t tick_pred_64(uint32_t lo, int32_t hi, const type_desc *td);
int32_t  tick_val(int32_t value, const type_desc *td);
int32_t  case_range(int32_t value, int32_t left, int32_t right, int32_t direction);

void check_bounds(int32_t value, int32_t left, int32_t right, int32_t direction, const char *name);
// The failure of a range check compiled into generated code (value, low,
// high as pushed by the check): a Fatal report.
void range_error_long(int32_t value, int32_t low, int32_t high);
void int64_check_bounds(uint32_t value_lo, int32_t value_hi, uint32_t left_lo, int32_t left_hi,
                        uint32_t right_lo, int32_t right_hi, int32_t direction, const char *name);
void float_check_bounds(double value, double left, double right, int32_t direction, const char *name);
void check_length(const type_desc *actual, const type_desc *formal, int32_t line);

int32_t  tick_driving(const driver_rec *driver);
uint32_t tick_driving_value(const driver_rec *driver);
uint64_t tick_driving_value_64(const driver_rec *driver);
uint64_t tick_driving_value_array(signal_rec **signals, const type_desc *image, type_desc *array_type);
void    *tick_driving_value_record(signal_rec **signals, const type_desc *record_type);
void     update_array_signal_param(const type_desc *type, void *buffer, uint32_t unused, signal_rec **signals);
// The signals, then a null.
process_rec *process_reads(signal_rec *first, ...);

void port_range_error(const char *port_name);
void port_range_check(signal_rec *signal, const char *port_name, int32_t left, int32_t direction, int32_t right);
void new_port_range_check(signal_rec *signal, const char *port_name, int32_t left, int32_t right,
                          int32_t direction);
void port_range_check_64(signal_rec *signal, const char *port_name, uint32_t left_lo, int32_t left_hi,
                         int32_t direction, uint32_t right_lo, int32_t right_hi);
void new_port_range_check_64(signal_rec *signal, const char *port_name, uint32_t left_lo, int32_t left_hi,
                             uint32_t right_lo, int32_t right_hi, int32_t direction);

void runtime_error(int32_t code);
}
