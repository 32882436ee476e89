// The defaults of the bodies the timing-check and specify actions call.
#include "kernel/core/vl_tchk_actions.h"

#include "kernel/core/fail_guard.h"

// NOT-BUILT until the Verilog run time binds them: each names its routine.
static void setup_not_built(vl_ktchk *) { routine_not_built("vl_setup_check"); }
// Each default only reports its routine; it leaves the check record, its state bits and its times
// as they were.
static void hold_not_built(vl_ktchk *) { routine_not_built("vl_hold_check"); }
static void skew_not_built(vl_ktchk *) { routine_not_built("vl_skew_check"); }
static void width_not_built(vl_ktchk *) { routine_not_built("vl_width_check"); }
static void period_not_built(vl_ktchk *) { routine_not_built("vl_period_check"); }
static void nochange_not_built(vl_ktchk *) { routine_not_built("vl_nochange_check"); }
static void setuphold_not_built(vl_ktchk *) { routine_not_built("vl_setuphold_check"); }
static void neg_setup_not_built(vl_ktchk *) { routine_not_built("vl_neg_setup_check"); }
static void neg_hold_not_built(vl_ktchk *) { routine_not_built("vl_neg_hold_check"); }
static void path_output_not_built(void *, uint8_t) { routine_not_built("vl_path_output_event"); }
static void mitd_not_built(void *, uint8_t) { routine_not_built("vl_mitd_event"); }

// The order must be that of the members of vl_tchk_hooks_t. The nine check bodies share one
// signature, so an exchange among them would go unnoticed by the compiler.
static const vl_tchk_hooks_t defaults = {
    setup_not_built,     hold_not_built,      skew_not_built,     width_not_built,
    period_not_built,    nochange_not_built,  setuphold_not_built, neg_setup_not_built,
    neg_hold_not_built,  path_output_not_built, mitd_not_built,
};
vl_tchk_hooks_t vl_tchk_hooks = defaults;
uint32_t vl_tchk_wakes = 0;

// Only the table goes back to the defaults. The vl_tchk_wakes counter keeps its value across this
// call.
void vl_tchk_hooks_reset(void) { vl_tchk_hooks = defaults; }
