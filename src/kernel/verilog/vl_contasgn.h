// Continuous assignments made as kernel processes: the right-hand side is a
// net's packed value (or a constant the compiled code stores), the target
// is driven through a scalar, vector or whole-net driver.
#pragma once
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/verilog/vl_net_object.h"

struct vl_contasgn_rec {
    const uint32_t *rhs;         // word pairs of the right-hand side
    vl_delay_rec *delay;
    void *driver;                // vl_driver_rec, vl_vector_driver or vl_whole_driver_rec
    uint32_t *constant;          // the value buffer of an assignment from a constant
};

// whole: the target is a whole net (target is its vl_whole_net_rec's
// object slot, else the target's bit array); source: a net object or null
// for a constant. Returns the process; its argument is the record.
process_rec *vl_create_contasgn_fast(int whole, void *target, const type_desc *target_type, void *source,
                                     const char *name, int strength0, int strength1, vl_delay_rec *delay,
                                     int placement);

struct vl_contasgn_counters {
    uint32_t scalar, vector;
};
extern vl_contasgn_counters vl_contasgn_stats;
void vl_contasgn_restart_reset(void);
