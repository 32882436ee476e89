#include "kernel/core/vcl_triggers.h"

#include "kernel/core/fail_guard.h"
#include "kernel/core/wheel_state.h"

const uint8_t vcl_logic_table[4] = {0, 1, 3, 2};

// NOT-BUILT: a link exists only when the foreign interface made it, which
// binds both; reaching a default means a trigger outlived its interface.
static void report_not_built(vcl_report *) { routine_not_built("acc_vcl_report"); }
static void value_update_not_built(vcl_trigger *) { routine_not_built("acc_vcl_value_update"); }

static const vcl_hooks_t vcl_hooks_defaults = {report_not_built, value_update_not_built};
vcl_hooks_t vcl_hooks = vcl_hooks_defaults;

void vcl_hooks_reset(void) { vcl_hooks = vcl_hooks_defaults; }

void vcl_report_now(vcl_report *record)
{
    record->hightime = (int32_t)now.hi;
    record->lowtime = (int32_t)now.lo;
    vcl_hooks.report(record);
}

void vcl_store_strengths(vcl_report *record, uint8_t value)
{
    uint8_t s0 = (uint8_t)((value >> 2) & 7u), s1 = (uint8_t)((value >> 5) & 7u);
    record->value.bytes[0] = vcl_logic_table[value & 3u];
    if ((value & 3u) == 3u) {
        record->value.bytes[1] = s0;
        record->value.bytes[2] = s1;
    } else {
        record->value.bytes[1] = s1;
        record->value.bytes[2] = s0;
    }
}
