// VitalResolve: the resolution fold of the data driven with zero delay.
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_functions.h"

extern "C" void VitalResolve_95(driver_rec *q, const type_desc *dtd, const uint8_t *data)
{
    int32_t n = vital_length(dtd);
    uint8_t v = VL_Z;
    if (n > 0) {
        v = vital_code(data[0]);
        for (int32_t i = 1; i < n; i++)
            v = resolved_1164[v][vital_code(data[i])];
    }
    drive_char_zero_delay(q, v);
}
