/*
 * Connects the annotator to the kernel by filling hook tables with its functions, so that
 * elaboration, hierarchy and generics code can reach it through pointers.
 */
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_vital.h"

void sdf_bind()
{
    sdf_hooks_reset();
    // Copied once, so a later change of the option does not reach the annotator.
    sdf_state.kernel_quiet = startup_options.quiet != 0;
    sdf_hooks.sdf_annotate_vital = sdf_annotate_vital;
    sdf_hooks.sdf_vital_total = sdf_vital_total;
    elab_hooks.sdf_read_files = sdf_read_files;
    elab_hooks.sdf_annotate_verilog = sdf_annotate_verilog;
    hier_hooks.sdf_find_instance = sdf_find_instance;
    generic_hooks.sdf_annotation_active = sdf_annotation_active;
    generic_hooks.sdf_annotate_generic = sdf_annotate_generic;
}
