// Signal attributes ('EVENT, 'ACTIVE, 'LAST_EVENT, 'LAST_ACTIVE,
// 'LAST_VALUE) and the implicit signals 'DELAYED, 'QUIET, 'STABLE and
// 'TRANSACTION, each kept by a small kernel process with its own driver.
#pragma once
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "shared/base/type_desc.h"

struct driver_rec;

// Scalar attributes.
int32_t tick_event(const signal_rec *signal);
int32_t tick_active(const signal_rec *signal);
int64_t tick_last_event(const signal_rec *signal);
int64_t tick_last_active(const signal_rec *signal);
uint32_t tick_last_value(const signal_rec *signal);
uint64_t tick_last_value_64(const signal_rec *signal);

// Composite attributes over an element-signal array laid out by the
// image type.
typedef int32_t (*boolean_element_fn)(const signal_rec *signal);
typedef int64_t (*time_element_fn)(const signal_rec *signal);
int32_t boolean_attribute(signal_rec **signals, const type_desc *image, boolean_element_fn element);
int64_t time_attribute(signal_rec **signals, const type_desc *image, time_element_fn element);
void composite_last_value(signal_rec **signals, const type_desc *image, void *destination,
                          const type_desc *value_type);
// Built-in slots 135 and 136: the composite's 'LAST_VALUE as a temporary.
void *tick_last_value_array(signal_rec **signals, const type_desc *layout);
void *tick_last_value_record(signal_rec **signals, const type_desc *value_type);

// Walks a composite over its element signals and a value buffer in step
// and calls the visitor for every scalar element; stops with 0 as soon as
// a visitor returns 0, else gives 1.
typedef int (*signal_value_visitor)(const type_desc *image, signal_rec **cell,
                                    const type_desc *value_type, void *place, void *user);
int td_walk_signal_value(const type_desc *image, signal_rec **signals, const type_desc *value_type,
                         void *value, signal_value_visitor visitor, void *user);

// The interned driver image of a value type: the same shape, one pointer
// per scalar element (scalars a TD_SCALAR of 4 bytes). Equal descriptors
// (same kind, direction, size, bounds, resolution and element) share one
// copy. The table has 107 buckets: 0 other kinds, 1 records, 2
// enumerations, 3 integers, 4 floats, 5 + length for arrays shorter than
// 100 elements, 106 for the longer ones.
constexpr int SIGNAL_TD_BUCKETS = 107;
const type_desc *find_signal_td(const type_desc *value_type);
int signal_td_bucket(const type_desc *value_type);
int signal_td_bucket_length(int bucket);
void reset_signal_tds(void);

// Implicit signals. Times are tick counts passed as two words, low first.
enum { SIG_ATTR_QUIET = 1, SIG_ATTR_STABLE = 2, SIG_ATTR_TRANSACTION = 4 };
void tarok_sig_delayed(uint32_t unused, signal_rec *implicit, signal_rec *prefix,
                       uint32_t delay_lo, int32_t delay_hi);
void tarok_sig_delayed_array(uint32_t unused, uint32_t unused2, signal_rec **implicit,
                             const type_desc *image, signal_rec **prefix, uint32_t delay_lo,
                             int32_t delay_hi);
void tarok_sig_delayed_record(const type_desc *value_type, signal_rec **implicit,
                              signal_rec **prefix, uint32_t delay_lo, int32_t delay_hi);
void tarok_sig_attr(uint32_t unused, signal_rec *implicit, signal_rec *prefix, uint32_t time_lo,
                    int32_t time_hi, uint32_t kind);
void tarok_sig_attr_array(uint32_t unused, signal_rec *implicit, const type_desc *image,
                          signal_rec **prefix, uint32_t time_lo, int32_t time_hi, uint32_t kind);
void tarok_sig_attr_record(const type_desc *value_type, signal_rec *implicit, signal_rec **prefix,
                           uint32_t time_lo, int32_t time_hi, uint32_t kind);
void sig_delayed_elements(signal_rec **implicit, signal_rec **prefix, const type_desc *image,
                          int64_t delay);
void create_delayed_element(signal_rec *implicit, signal_rec *prefix, int64_t delay);
void create_quiet_signal(signal_rec *implicit, signal_rec **prefix, const type_desc *image,
                         int64_t time);
void create_stable_signal(signal_rec *implicit, signal_rec **prefix, const type_desc *image,
                          int64_t time);
void create_transaction_signal(signal_rec *implicit, signal_rec **prefix, const type_desc *image);
void set_driver_value(driver_rec *driver, const void *value);
