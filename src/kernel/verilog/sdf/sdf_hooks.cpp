#include "kernel/verilog/sdf/sdf_hooks.h"

#include "shared/base/messages.h"

namespace {

void not_built(const char *routine) { rt_report(SEV_FATAL, "%s is not built", routine); }

// NOT-BUILT: sdf_annotate_vital (VITAL generic annotation)
int default_annotate_vital(slist_cell *)
{
    not_built("sdf_annotate_vital");
    return 0;
}

// NOT-BUILT: sdf_apply_verilog (Verilog annotation of command-line files)
void default_apply_verilog(slist_cell *) { not_built("sdf_apply_verilog"); }

// NOT-BUILT: sdf_vital_total (VITAL total and unmatched generics)
void default_vital_total() { not_built("sdf_vital_total"); }

// NOT-BUILT: sdf_apply_file_verilog (start of a streamed file)
void default_apply_file_verilog(void *, sdf_option_rec *) { not_built("sdf_apply_file_verilog"); }

// NOT-BUILT: sdf_apply_cell (one streamed cell)
void default_apply_cell(sdf_cell_rec *) { not_built("sdf_apply_cell"); }

// NOT-BUILT: sdf_verilog_summary (end of a streamed file)
void default_verilog_summary() { not_built("sdf_verilog_summary"); }

}  // namespace

sdf_annotation_hooks sdf_hooks = {
    default_annotate_vital, default_apply_verilog,      default_vital_total,
    default_apply_file_verilog, default_apply_cell, default_verilog_summary,
};

void sdf_hooks_reset()
{
    sdf_hooks = {
        default_annotate_vital, default_apply_verilog,      default_vital_total,
        default_apply_file_verilog, default_apply_cell, default_verilog_summary,
    };
}
