#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_vital.h"

namespace {

void (*verilog_not_built)(slist_cell *) = nullptr;

// A request whose every cell went to VITAL generics leaves nothing for the
// Verilog side; any other cell in a design with Verilog modules needs the
// Verilog annotator.
void apply_verilog(slist_cell *requests)
{
    if (vl_module_instance_count == 0)
        return;
    for (slist_cell *r = requests; r; r = r->next)
        for (slist_cell *c = ((sdf_option_rec *)r->data)->cells; c; c = c->next)
            if (!((sdf_cell_rec *)c->data)->mapped_to_vital) {
                verilog_not_built(requests);
                return;
            }
}

}  // namespace

void sdf_bind()
{
    sdf_hooks_reset();
    sdf_state.kernel_quiet = startup_options.quiet != 0;
    verilog_not_built = sdf_hooks.sdf_apply_verilog;
    sdf_hooks.sdf_annotate_vital = sdf_annotate_vital;
    sdf_hooks.sdf_apply_verilog = apply_verilog;
    sdf_hooks.sdf_vital_total = sdf_vital_total;
    elab_hooks.sdf_read_files = sdf_read_files;
    elab_hooks.sdf_annotate_verilog = sdf_annotate_verilog;
    hier_hooks.sdf_find_instance = sdf_find_instance;
    generic_hooks.sdf_annotation_active = sdf_annotation_active;
    generic_hooks.sdf_annotate_generic = sdf_annotate_generic;
}
