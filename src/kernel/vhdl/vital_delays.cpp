// The timing package's delay selection and delay widening built-ins.
#include "kernel/vhdl/vital_delays.h"

#include <cstring>

#include "kernel/core/composite.h"
#include "kernel/core/temp_heap.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/messages.h"

static int64_t calc(uint32_t new_value, uint32_t old_value, const type_desc *dtd, const void *data)
{
    int32_t n = vital_length(dtd);
    int64_t d[6] = {};
    // Only a supported length is copied, so data is not read for any other; vital_calc_delay then
    // reports the length and leaves the zeros unused.
    if (n == 1 || n == 2 || n == 3 || n == 6)
        memcpy(d, data, 8 * (size_t)n);
    return vital_calc_delay(d, n, old_value, new_value);
}

extern "C" int64_t VitalCalcDelay3(uint32_t new_value, uint32_t old_value, const type_desc *dtd,
                                   const void *data)
{
    return calc(new_value, old_value, dtd, data);
}

extern "C" int64_t VitalCalcDelay2(uint32_t new_value, const type_desc *dtd, const void *data)
{
    // With no old value given, '-' stands in and falls into the X class, which picks the longer
    // candidate: {5, 8} gives 8 for a change to 'Z'.
    return calc(new_value, VL_D, dtd, data);
}

// The widened arrays share one descriptor, 0 to 5 of time.
static type_desc fill_desc;
static int fill_made;

static uint64_t six(const int64_t *d)
{
    // Built on first use and shared by every result, so it must not be altered; the six times are
    // separate for each call.
    if (!fill_made) {
        init_array_desc(&fill_desc, 0, 0, 5, 1, &vital_time_td);
        fill_made = 1;
    }
    int64_t *v = (int64_t *)temp_heap_alloc(6 * sizeof(int64_t));
    memcpy(v, d, 6 * sizeof(int64_t));
    return vd_pack(&fill_desc, v);
}

int vital_extend_to_fill(const int64_t *d, int32_t n, int64_t out[6])
{
    switch (n) {
    case 1:
        for (int i = 0; i < 6; i++)
            out[i] = d[0];
        return 1;
    case 2: {
        // {5, 8} becomes {5, 8, 5, 5, 8, 8}. vital_select_delay6 on this result picks the same
        // delay as vital_select_delay2 on the pair.
        const int64_t w[6] = {d[0], d[1], d[0], d[0], d[1], d[1]};
        memcpy(out, w, sizeof w);
        return 1;
    }
    case 3: {
        // The same widening stands in vital_calc_delay for length 3; the two have to change
        // together.
        const int64_t w[6] = {d[0], d[1], d[2], d[0], d[2], d[1]};
        memcpy(out, w, sizeof w);
        return 1;
    }
    case 6:
        memcpy(out, d, 6 * sizeof(int64_t));
        return 1;
    default:
        rt_report(SEV_ERROR, "%s", VITAL_FILL_LENGTH_MESSAGE);
        for (int i = 0; i < 6; i++)
            out[i] = VITAL_TIME_NEVER;
        return 0;
    }
}

extern "C" uint64_t VitalExtendToFillDelay(const type_desc *dtd, const void *data)
{
    int32_t n = vital_length(dtd);
    int64_t d[6] = {}, out[6];
    if (n == 1 || n == 2 || n == 3 || n == 6)
        memcpy(d, data, 8 * (size_t)n);
    vital_extend_to_fill(d, n, out);
    return six(out);
}

extern "C" uint64_t VitalExtendToFillDelayType(int64_t delay)
{
    const int64_t d[6] = {delay, delay, delay, delay, delay, delay};
    return six(d);
}

extern "C" uint64_t VitalExtendToFillDelayType01(int64_t tr01, int64_t tr10)
{
    // Same element order as length 2 in vital_extend_to_fill.
    const int64_t d[6] = {tr01, tr10, tr01, tr01, tr10, tr10};
    return six(d);
}
