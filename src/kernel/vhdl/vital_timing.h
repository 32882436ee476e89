// The VITAL timing package's timing checks: the package's own family
// (VitalTimingCheck, VitalSetupHoldCheck with VitalReportViolation,
// VitalPeriodCheck) and the complete VITAL-95 procedures. Names and
// headers are strings (descriptor, characters); times are 64-bit ticks.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct signal_rec;

// Timing data of the first family, allocated on the first call into the
// caller's pointer variable.
struct vital_tc_data {
    int64_t reference_time;     // -TIME'HIGH until set
    int32_t count;              // elements of the test signal
    int64_t *test_times;        // one per element, -TIME'HIGH at first
    uint8_t *negative_hold;     // one flag per element
};

// The violation record that VitalSetupHoldCheck fills and
// VitalReportViolation reads.
struct vital_violation_rec {
    int32_t kind;               // 0 none, 1 setup or recovery, 2 hold or removal
    int32_t code;               // the test value's X01 code (std_logic code X, 0 or 1)
    int64_t observed;
    int64_t expected;
    int64_t third;
};
static_assert(sizeof(vital_violation_rec) == 32);

// Timing data of the VITAL-95 setup/hold and recovery/removal checks (the
// caller's TimingData variable, at least this size).
struct vital95_timing_data {
    uint8_t initialised;
    uint8_t ref_last;           // X01 code of the reference
    uint8_t test_last;          // X01Z code of the test value
    uint8_t ref_pending;
    uint8_t test_pending;
    uint8_t pad[3];
    int64_t ref_time;
    int64_t test_time;
    // The array form's per-element buffers, allocated on its first call.
    int32_t count;
    uint8_t *codes;
    int64_t *times;
    uint8_t *test_pendings;
    uint8_t *ref_pendings;
};
static_assert(sizeof(vital95_timing_data) == 44);

// Period data of VitalPeriodPulseCheck_95 (the caller's PeriodData).
struct vital95_period_data {
    uint8_t initialised;
    uint8_t last;               // X01 code
    uint8_t pad[2];
    int64_t last_rise;
    int64_t last_fall;
};
static_assert(sizeof(vital95_period_data) == 20);

extern "C" {
int32_t VitalTimingCheck_scalar(int32_t status, signal_rec *test, const type_desc *tn_td, const char *tn,
                                signal_rec *ref, const type_desc *rn_td, const char *rn, int64_t setup_high,
                                int64_t setup_low, int64_t hold_high, int64_t hold_low, int32_t check_enabled,
                                int32_t edge_gate, const type_desc *h_td, const char *h, vital_tc_data **data,
                                uint8_t *violation);
int32_t VitalTimingCheck_vector(int32_t status, const type_desc *test_td, signal_rec **tests,
                                const type_desc *tn_td, const char *tn, signal_rec *ref, const type_desc *rn_td,
                                const char *rn, int64_t setup_high, int64_t setup_low, int64_t hold_high,
                                int64_t hold_low, int32_t check_enabled, int32_t edge_gate,
                                const type_desc *h_td, const char *h, vital_tc_data **data,
                                int64_t *last_change, uint8_t *last_value, uint8_t *violation, uint32_t,
                                uint32_t);
int32_t VitalSetupHoldCheck(signal_rec *test, signal_rec *ref, int64_t setup_high, int64_t setup_low,
                            int64_t hold_high, int64_t hold_low, int32_t check_enabled, int32_t edge_gate,
                            vital_tc_data **data, vital_violation_rec *record);
void VitalReportViolation(int32_t setup_hold, const type_desc *tn_td, const char *tn, const type_desc *rn_td,
                          const char *rn, const type_desc *h_td, const char *h, const vital_violation_rec *record);
void VitalPeriodCheck(int32_t status, signal_rec *signal, const type_desc *n_td, const char *n, int64_t min_period,
                      int64_t max_period, int64_t min_high, int64_t max_high, int64_t min_low, int64_t max_low,
                      uint32_t, int64_t *period_data, uint8_t *violation, const type_desc *h_td, const char *h,
                      int32_t check_enabled);

void VitalSetupHoldCheck_95(uint8_t *violation, vital95_timing_data *data, signal_rec *test,
                            const type_desc *tn_td, const char *tn, int64_t test_delay, signal_rec *ref,
                            const type_desc *rn_td, const char *rn, int64_t ref_delay, int64_t setup_high,
                            int64_t setup_low, int64_t hold_high, int64_t hold_low, int32_t check_enabled,
                            int32_t ref_transition, const type_desc *h_td, const char *h, int32_t x_on,
                            int32_t msg_on, int32_t msg_severity);
void VitalSetupHoldCheckArray_95(uint8_t *violation, vital95_timing_data *data, const type_desc *test_td,
                                 signal_rec **tests, const type_desc *tn_td, const char *tn, int64_t test_delay,
                                 signal_rec *ref, const type_desc *rn_td, const char *rn, int64_t ref_delay,
                                 int64_t setup_high, int64_t setup_low, int64_t hold_high, int64_t hold_low,
                                 int32_t check_enabled, int32_t ref_transition, const type_desc *h_td,
                                 const char *h, int32_t x_on, int32_t msg_on, int32_t msg_severity);
void VitalRecoveryRemovalCheck_95(uint8_t *violation, vital95_timing_data *data, signal_rec *test,
                                  const type_desc *tn_td, const char *tn, int64_t test_delay, signal_rec *ref,
                                  const type_desc *rn_td, const char *rn, int64_t ref_delay, int64_t recovery,
                                  int64_t removal, int32_t active_low, int32_t check_enabled,
                                  int32_t ref_transition, const type_desc *h_td, const char *h, int32_t x_on,
                                  int32_t msg_on, int32_t msg_severity);
void VitalPeriodPulseCheck_95(uint8_t *violation, vital95_period_data *data, signal_rec *test,
                              const type_desc *tn_td, const char *tn, int64_t test_delay, int64_t period,
                              int64_t pulse_high, int64_t pulse_low, int32_t check_enabled, const type_desc *h_td,
                              const char *h, int32_t x_on, int32_t msg_on, int32_t msg_severity);
}

// A report made whole, however long its text.
void vital_report(int severity, const char *text);
