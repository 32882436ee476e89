// Drivers and their projected output waveforms.
//
// Every process that assigns a scalar (sub)element of a signal owns a
// driver_rec for it; the driver holds its projected waveform as a doubly
// linked list of waveform elements, the first of which is the current
// transaction. The routines here put transactions into a driver's waveform
// (delayed, zero-delay, element-wise), make the next one current when its
// time has come, and make drivers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

// Bits of waveform::flags.
enum {
    WF_MARKED = 0x0001,      // marked for deletion during inertial rejection
    WF_SCHEDULED = 0x0002,   // a driver event for this element's time is on the wheel
    WF_NULL = 0x0080,        // null transaction: the driver is disconnected
};

// Storage classes of waveform::storage.
enum {
    WF_STORAGE_NONE = 0,
    WF_STORAGE_INLINE = 1,
    WF_STORAGE_4 = 4,        // otherwise the byte size of the block (8 or more)
};

// Bits of an assignment's mode word: the low six bits are the kind.
enum {
    DRIVE_KIND_MASK = 0x3F,
    DRIVE_INERTIAL = 0,
    DRIVE_TRANSPORT = 1,
    DRIVE_INSERT = 2,          // later transactions stay
    DRIVE_TRANSPORT_NOW = 3,   // transport, applied at once when due
    DRIVE_REJECT_GIVEN = 0x40,
    DRIVE_NULL = 0x80,
};

struct waveform {
    void *value;            // the value bytes; the inline byte for class 1
    tvrTime64T time;
    waveform *next;
    waveform *prev;         // null for the current element
    int32_t storage;        // storage class
    uint16_t flags;
    uint8_t inline_value;
    uint8_t pad;
};
static_assert(offsetof(waveform, value) == 0);
static_assert(offsetof(waveform, time) == 4);
static_assert(offsetof(waveform, next) == 12);
static_assert(offsetof(waveform, prev) == 16);
static_assert(offsetof(waveform, storage) == 20);
static_assert(offsetof(waveform, flags) == 24);
static_assert(offsetof(waveform, inline_value) == 26);
static_assert(sizeof(waveform) == 28);

struct driver_rec {
    process_rec *owner;         // the process that made the driver, or null
    signal_rec *signal;
    waveform *current;          // the current transaction; pending ones follow
    type_desc *type;            // with driving_value: a value_desc pair
    void *driving_value;        // the slot the update phase reads
    driver_rec *next;           // next driver of the same signal
    type_desc *element_image;   // driver base of an atomic driver over element signals
    driver_rec **element_drivers;
    uint8_t elide;              // drop assignments of the current value when nothing is pending
    uint8_t pad[3];
};
static_assert(offsetof(driver_rec, owner) == 0);
static_assert(offsetof(driver_rec, signal) == 4);
static_assert(offsetof(driver_rec, current) == 8);
static_assert(offsetof(driver_rec, type) == 12);
static_assert(offsetof(driver_rec, driving_value) == 16);
static_assert(offsetof(driver_rec, next) == 20);
static_assert(offsetof(driver_rec, element_image) == 24);
static_assert(offsetof(driver_rec, element_drivers) == 28);
static_assert(offsetof(driver_rec, elide) == 32);
static_assert(sizeof(driver_rec) == 36);

// The four free lists (kernel globals, emptied at restart).
extern waveform *waveform_byte_free_list;
extern waveform *waveform_free_list;
extern void *storage4_free_list;        // first word the link
extern void *storage_large_free_list;   // first word the link, second the size
void reset_waveform_free_lists(void);

// Counts of records taken from the pool rather than from a free list, so
// that a warm design can be seen to allocate nothing more.
struct waveform_pool_counts {
    uint32_t elements;
    uint32_t blocks;
};
extern waveform_pool_counts waveform_pool_taken;

// Element management. Giving an element back is inline: the driver
// events do it for every transaction they take.
inline void free_waveform_byte(waveform *element)
{
    element->next = waveform_byte_free_list;
    waveform_byte_free_list = element;
}
inline void free_waveform(waveform *element)
{
    if (element->storage == WF_STORAGE_INLINE) {
        free_waveform_byte(element);
        return;
    }
    element->next = waveform_free_list;
    waveform_free_list = element;
}
waveform *alloc_waveform(int32_t n);
void waveform_set_storage(waveform *element, int32_t n);
// 1 when every byte was already equal, 0 when any changed; copies all n.
int copy_value_bytes(void *destination, const void *source, int32_t n);

// Delayed assignments. Delays and reject limits are tick counts; the slot
// forms pass them as two words, low first.
void drive_sized_value(driver_rec *driver, const void *value, int64_t delay, uint32_t mode,
                       int64_t reject);
void tarok_drive_char(driver_rec *driver, uint32_t value, uint32_t delay_lo, int32_t delay_hi,
                      uint32_t mode, uint32_t reject_lo, int32_t reject_hi);
void tarok_drive_int32(driver_rec *driver, uint32_t value, uint32_t delay_lo, int32_t delay_hi,
                       uint32_t mode, uint32_t reject_lo, int32_t reject_hi);
void tarok_drive_int64(driver_rec *driver, uint32_t value_lo, uint32_t value_hi,
                       uint32_t delay_lo, int32_t delay_hi, uint32_t mode, uint32_t reject_lo,
                       int32_t reject_hi);
void tarok_drive_char_inertial_not_null(driver_rec *driver, uint32_t value, uint32_t delay_lo,
                                        int32_t delay_hi, uint32_t unused);
// The glitch-aware one-byte assignment; times absolute, the glitch
// schedule time read and written through the reference.
void drive_char_with_glitch(driver_rec *driver, uint8_t value, tvrTime64T schedule,
                            tvrTime64T glitch, tvrTime64T *glitch_schedule);
// Off with the -noglitch option: plain inertial assignments.
extern int vital_glitch_generation;

void drive_composite(driver_rec **drivers, const void *value, int64_t delay, uint32_t mode,
                     const type_desc *image, const type_desc *value_type, int64_t reject);
void tarok_drive_array(const type_desc *image, driver_rec **drivers, const type_desc *value_type,
                       const void *value, uint32_t delay_lo, int32_t delay_hi, uint32_t mode,
                       uint32_t unused, uint32_t reject_lo, int32_t reject_hi);
void tarok_drive_array_null(const type_desc *image, driver_rec **drivers, uint32_t delay_lo,
                            int32_t delay_hi, uint32_t mode, const type_desc *value_type,
                            uint32_t reject_lo, int32_t reject_hi);
void tarok_drive_record(driver_rec **drivers, const void *value, uint32_t delay_lo,
                        int32_t delay_hi, uint32_t mode, const type_desc *value_type,
                        uint32_t reject_lo, int32_t reject_hi);

// Zero-delay assignments: the driver is written at once and its signal
// queued for the next update phase.
void drive_char_zero_delay(driver_rec *driver, uint32_t value);
void drive_int32_zero_delay(driver_rec *driver, uint32_t value);
void drive_int64_zero_delay(driver_rec *driver, uint32_t value_lo, uint32_t value_hi);
void drive_char_null_zero_delay(driver_rec *driver);
void drive_int32_null_zero_delay(driver_rec *driver);
void drive_int64_null_zero_delay(driver_rec *driver);
void drive_composite_zero_delay(driver_rec **drivers, const void *value, const type_desc *image,
                                const type_desc *value_type);
void drive_array_zero_delay(const type_desc *image, driver_rec **drivers,
                            const type_desc *value_type, const void *value);
void drive_composite_null_zero_delay(driver_rec **drivers, const type_desc *image,
                                     const type_desc *value_type);
void drive_array_null_zero_delay(const type_desc *image, driver_rec **drivers,
                                 const type_desc *value_type);
void tarok_drive_record_zero(driver_rec **drivers, const void *value, const type_desc *value_type);
void tarok_drive_record_null_zero(driver_rec **drivers, const type_desc *value_type);
void drive_atomic_signal(driver_rec *driver, const type_desc *value_type, const void *value);
void drive_char_array_elements(driver_rec *driver, const type_desc *value_type,
                               const void *value);

// Makes the first pending element current when its time has come.
void driver_take_transaction(driver_rec *driver);

// A driver's signal onto signal_update_list unless it is queued already:
// straight to the head when nothing above it must follow, else through
// queue_signal_update.
void queue_driver_signal(signal_rec *signal);

// Driver creation. The owner is the process of proc_desc, null when none.
// The first form makes one driver (null initial: zeros); the second is
// that of elaboration: nothing when *base is already set (else the driver
// is stored there), the multiple-driver check when asked, the signal's
// driving value as the default initial value, a driver on a resolved
// composite when the signal is its first element, and the update action
// chosen again while the simulation runs.
driver_rec *new_signal_driver(signal_rec *signal, const type_desc *type, const void *initial,
                              void *slot);
driver_rec *new_signal_driver(driver_rec **base, signal_rec *signal, const type_desc *type,
                              void *slot, const void *initial, int check);
// What driver creation asks of signal creation: the check of a signal
// about to get one more driver. Absent (the core without signal creation,
// as in the test kit): no check.
struct driver_create_hooks_t {
    void (*check_multiple_drivers)(signal_rec *signal);
};
extern driver_create_hooks_t driver_create_hooks;
void driver_create_hooks_reset(void);
void tarok_create_scalar_driver(driver_rec **cell, signal_rec *signal, const type_desc *type,
                                uint32_t initial);
void tarok_create_int64_driver(driver_rec **cell, signal_rec *signal, const type_desc *type,
                               uint32_t initial_lo, uint32_t initial_hi);
void tarok_create_array_driver(uint32_t unused, driver_rec **drivers, const type_desc *image,
                               signal_rec **signals, const type_desc *value_type,
                               uint32_t unused2, const void *initial);
void tarok_create_record_driver(driver_rec **drivers, signal_rec **signals,
                                const type_desc *value_type, const void *initial);
void create_element_drivers(driver_rec **drivers, const type_desc *image, signal_rec **signals,
                            const type_desc *value_type, const void *initial);
void create_atomic_driver(driver_rec **cell, signal_rec *signal, const type_desc *type,
                          const void *initial, int whole_value);

// The resolution workspace: one buffer for every signal, sized by the
// largest count of drivers and port sources times the value size seen.
extern void *resolution_workspace;
extern uint32_t resolution_workspace_size;
void update_max_driver_size(signal_rec *signal);
void reset_resolution_workspace(void);

// The number of drivers of a signal.
int signal_driver_count(const signal_rec *signal);

// The driver side of the wheel's output events (the defaults of
// driver_hooks): the value size, the driven signal's effective value byte,
// the driving-value byte, and writing the driving value with the signal
// queued for update.
int32_t driver_value_size(void *driver);
uint8_t driver_current_value(void *driver);
uint8_t driver_driving_value(void *driver);
void driver_drive_now(void *driver, uint8_t value);
