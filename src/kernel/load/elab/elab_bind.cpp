// The driver's place in the kernel: what instantiate, the loader,
// init_signal_nets and the restart clean-up call of it, and the loader's
// own reset routines.
#include "kernel/load/elab/elab_driver.h"

#include "kernel/core/kernel_run.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/elab/vl_vhdl_ports.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/units/dep_check.h"
#include "kernel/load/units/du_load.h"
#include "shared/base/pools.h"
#include "shared/libdir/lib_dir.h"

static const char *current_region_path(void)
{
    const char *path = current_region ? hier_full_path(current_region, nullptr, 0) : nullptr;
    return path ? path : "";
}

// A Verilog instance being connected sits under a VHDL region (a top
// module sits under the root, and is connected to nothing).
static int instance_under_vhdl(void)
{
    hier_rec *parent = current_region ? hier_parent(current_region) : nullptr;
    return parent && parent != root_region && hier_is_vhdl_region(parent);
}

// The loader's package elaboration: 0 on success.
static int run_package_code(du_rec *unit)
{
    return elab_hooks.elab_run_unit_code(unit) ? 0 : 1;
}

// The regions a component's copy of the scheduler state keeps.
static void *component_root(void) { return root_region; }
static void *component_current(void) { return current_region; }
static void component_regions_set(void *root, void *current)
{
    root_region = static_cast<hier_rec *>(root);
    current_region = static_cast<hier_rec *>(current);
}

// Signal creation's tables and the standard types remembered from the
// loaded units' descriptors, which go with the units.
static void creation_tables_reset(void)
{
    signal_create_reset();
    remembered_types_reset();
}

static void codegen_reset_step(int) { codegen_reset(); }
static void dep_list_clear_step(int) { dep_list_clear(); }
static void libmap_clear_step(int) { libmap_clear(); }
// The library entries go with the libraries: loaded units forget theirs
// first, so that the reload step after this one looks them up again
// instead of writing into released entries.
static void lib_release_all_step(int)
{
    for (du_rec *u = du_list_first(); u; u = u->next)
        u->lib_entry = nullptr;
    lib_release_all();
}
static void mem_release_pools_step(int)
{
    region_nodes_reset();
    mem_release_pools();
}
static void du_reload_changed_step(int full) { du_reload_changed(full); }
static void srcmap_reset_step(int) { srcmap_reset(); }

void elab_bind(void)
{
    instantiate_hooks.current_region_path = current_region_path;
    instantiate_hooks.elaborate_instance = elaborate_instance;
    du_hooks.elaborate_package_code = run_package_code;
    kernel_init_hooks.reset_verilog_ports = reset_elab_port_list;
    kernel_init_hooks.init_design_signals = init_design_signals;
    kernel_reset_hooks.design_list_clear = design_list_clear;
    component_region_hooks.get_root = component_root;
    component_region_hooks.get_current = component_current;
    component_region_hooks.set = component_regions_set;
    kernel_reset_hooks.creation_tables_reset = creation_tables_reset;
    signal_create_hooks.elab_signal_list_push = elab_signal_list_push;
    signal_create_hooks.vl_create_vhdl_port_signal = vl_create_vhdl_port_signal;
    vl_port_hooks.parent_is_vhdl = instance_under_vhdl;
    vl_port_hooks.connect_to_vhdl = vl_connect_ports_from_vhdl;
    restart_resets[RR_CODEGEN].reset = codegen_reset_step;
    restart_resets[RR_DEP_LIST].reset = dep_list_clear_step;
    restart_resets[RR_LIBMAP].reset = libmap_clear_step;
    restart_resets[RR_LIB_RELEASE].reset = lib_release_all_step;
    restart_resets[RR_MEM_POOLS].reset = mem_release_pools_step;
    restart_resets[RR_DU_RELOAD].reset = du_reload_changed_step;
    restart_resets[RR_SRCMAP].reset = srcmap_reset_step;
}
