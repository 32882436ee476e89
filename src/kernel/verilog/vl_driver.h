// Drivers of Verilog nets: scalar, vector and whole-net drivers, linking a
// driver to its net bit, driving a value with or without delay (inertial),
// the net delays and the charge decay events.
#pragma once
#include <cstdint>

#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"

struct vreg;
struct type_desc;

// Bits of vl_driver_rec::flags.
enum : uint8_t {
    VL_DRIVER_VECTOR_BIT = 0x01,   // a bit of a vector driver
    VL_DRIVER_SPLIT_FLAG = 0x02,   // the net is split when a second driver links
    VL_DRIVER_SPLIT = 0x04,        // split already
    VL_DRIVER_ON_SPLIT_NET = 0x08, // linked to an intermediate net of a split
};

// Owner, pending event and drive bytes: the scalar driver's own, or the
// header's for the bits of a vector driver.
struct vl_driver_source_rec {
    void *owner;
    QvEvent *pending_event;
    vl_strength drive[4];
};
static_assert(sizeof(vl_driver_source_rec) == 12);
static_assert(offsetof(vl_driver_rec, owner) == 12);

struct vl_vector_driver;
struct vl_vector_bit {
    vl_net_rec *net;
    vl_driver_rec *next;
    uint8_t flags;               // VL_DRIVER_VECTOR_BIT
    uint8_t current;
    uint8_t pending;
    uint8_t pad;
    vl_vector_driver *header;
};
static_assert(offsetof(vl_vector_bit, current) == offsetof(vl_driver_rec, current));
static_assert(sizeof(vl_vector_bit) == 16);

struct vl_vector_driver {
    uint32_t count;
    vl_driver_source_rec source;
    uint32_t linked;             // bits linked so far by vl_init_vector_driver
    vl_vector_bit bits[1];       // count of them
};

vl_driver_source_rec *vl_driver_source(vl_driver_rec *driver);

// Linking a driver (or a vector bit) to a net bit: splitting, StX start,
// head of the net's driver list.
void vl_link_driver(vl_net_rec **slot, vl_driver_rec *driver);
// The driver a split driver stands for (the one linked to the split's
// intermediate net); null for any other driver.
vl_driver_rec *vl_split_driver_of(const vl_driver_rec *driver);

// Built-in routines. A net bit slot is the first word of a bit array slot.
vl_driver_rec *vl_create_scalar_driver(vl_net_rec **slot, int strength0, int strength1, void *owner);
vl_vector_driver *vl_create_vector_driver(const type_desc *type, int strength0, int strength1, void *owner);
void vl_init_vector_driver(vl_net_rec ***bits, const type_desc *type);
vl_whole_driver_rec *vl_create_atomic_driver(vl_whole_net_rec **object, void *owner, int delayed);
void vl_drive_scalar(vl_driver_rec *driver, const vreg *value, const vl_delay_rec *delay);
void vl_drive_scalar_no_delay(vl_driver_rec *driver, const vreg *value);
void vl_drive_vector(vl_vector_driver *driver, const vreg *value, const vl_delay_rec *delay);
void vl_drive_vector_no_delay(vl_vector_driver *driver, const vreg *value);
void vl_drive_atomic(vl_whole_driver_rec *driver, const vreg *value, const vl_delay_rec *delay);
void vl_drive_atomic_no_delay(vl_whole_driver_rec *driver, const vreg *value);

// A driver or gate output after a delay (inertial): at the same target the
// pending byte is replaced, the same byte at a later target keeps the
// earlier event, anything else cancels it; an unchanged byte with nothing
// pending schedules nothing.
void vl_schedule_output(vl_driver_rec *driver, vl_strength b, uint32_t delay_lo, int32_t delay_hi);

// Whole nets: the update list, and the net's words per 32 bits.
void vl_whole_net_queue(vl_whole_net_rec *net);
inline uint32_t vl_whole_words(uint32_t width) { return (width + 31) / 32; }

// Net delays: a newly resolved byte through the net's delay (the byte the
// net takes now); the events' bodies.
vl_strength vl_net_delay_pass(vl_net_rec *net, vl_strength v);
void vl_net_delay_event(vl_net_rec *net);
void vl_net_charge_decay_event(vl_net_rec *net);
// A net gets its delay: the record and the cell of its pending event.
void vl_net_set_delay(vl_net_rec *net, const vl_delay_rec *delay);

// Design statistics of drivers and nets.
struct vl_driver_counters {
    uint32_t scalar_drivers;
    uint32_t vector_drivers;
    uint32_t atomic_drivers;
    uint32_t splits;
};
extern vl_driver_counters vl_driver_stats;

// Binds the scheduler's and the net code's hooks to the driver code.
void vl_driver_bind(void);
void vl_driver_restart_reset(void);
