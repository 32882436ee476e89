#include "kernel/commands/rising_edge.h"

#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/codefile/builtin_table.h"

const uint8_t stdlogic_to_x01[9] = {1, 1, 2, 3, 1, 1, 2, 3, 1};

// A byte outside the nine positions is no strength of '0' or '1'.
static uint8_t to_x01(const void *value)
{
    uint8_t v = *static_cast<const uint8_t *>(value);
    return v < 9 ? stdlogic_to_x01[v] : 1;
}

// The value tests come first, so a signal whose values are no rising pair
// never has its event time read.
extern "C" int32_t stdlogic_rising_edge(const signal_rec *signal)
{
    if (!signal->value || to_x01(signal->value) != 3)
        return 0;
    if (!signal->last_value || to_x01(signal->last_value) != 2)
        return 0;
    return tick_event(signal);
}

void rising_edge_bind(void)
{
    int slot = builtin_lookup("stdlogic_rising_edge");
    if (slot >= 0)
        builtin_bind(slot, reinterpret_cast<void *>(stdlogic_rising_edge));
}
