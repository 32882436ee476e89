// A real count of a time unit scaled to resolution ticks: the built-in
// behind slot 228, and the scaling the translator applies to time literals.
#include "shared/base/messages.h"
#include "shared/text/time_values.h"

#include <cstdint>

static int lowest_unit_warned = TIME_UNIT_COUNT;

extern "C" uint64_t double_to_time(double value, int32_t unit)
{
    if (value == 0.0 || unit < 0 || unit >= TIME_UNIT_COUNT)
        return 0;
    if (time_unit_table[unit].femtos < resolution_scale && unit < lowest_unit_warned) {
        rt_report(SEV_WARNING, "Time unit '%s' is less than the simulator resolution set by '-t'.",
                  time_unit_table[unit].name);
        lowest_unit_warned = unit;
    }
    tvrTime64T t = real_to_ticks(value, time_unit_table[unit].femtos);
    return (uint64_t)t.lo | ((uint64_t)(uint32_t)t.hi << 32);
}

// Restart: the warning about units below the resolution may come again.
void double_to_time_reset() { lowest_unit_warned = TIME_UNIT_COUNT; }
