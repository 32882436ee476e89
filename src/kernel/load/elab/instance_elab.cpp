// The lookup, load and elaboration of a unit that elaboration code
// instantiates (the body that instantiate runs inside its depth guard).
#include "kernel/load/elab/elab_driver.h"

#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/units/du_load.h"
#include "shared/base/pools.h"
#include "shared/libdir/lib_dir.h"

#include <cstdio>
#include <cstring>

// Set by the component-binding lookups (Find_configuration and its kin) of
// the value built-ins, which sit above this library; kept here, with the
// instantiation that takes it, so that this library never calls up.
const char *config_work_library = nullptr;

const char *config_work_library_take(void)
{
    const char *library = config_work_library;
    config_work_library = nullptr;
    return library;
}

// The library path for the instance's library name: "work" is the library
// the last binding lookup set aside, else the library of the unit whose code
// runs. Every instantiation takes (clears) the set-aside library.
static const char *instance_library(const char *library)
{
    const char *set_aside = config_work_library_take();
    if (library && strcmp(library, "work") == 0) {
        if (set_aside)
            return set_aside;
        if (du_elaborating && du_elaborating->library)
            return du_elaborating->library;
    }
    return library ? lib_map_path(library) : nullptr;
}

void elaborate_instance(void *descriptor, const char *library, const char *primary, const char *secondary)
{
    const char *path = instance_library(library);
    if (!path) {
        elab_error = 1;
        return;
    }
    lib_dir *lib = lib_find_or_read(path);
    lib_unit *found = lib ? lib_find_unit(lib, primary, secondary) : nullptr;
    if (!found && lib) {
        lib_unit *module = lib_find_unit(lib, primary, "verilog");
        if (module && (module->kind == 'v' || module->secondaries))
            found = module;
        // A UDP is found so as to be refused by name.
        lib_unit *udp = found ? nullptr : lib_find_unit(lib, primary, nullptr);
        if (udp && udp->kind == 'U')
            found = udp;
    }
    if (!found) {
        du_not_found_error(path, primary, secondary);
        // A missing instance fails the load instead of leaving a cut
        // hierarchy behind a successful one.
        elab_error = 1;
        return;
    }
    hier_desc *desc = static_cast<hier_desc *>(descriptor);
    switch (found->kind) {
    case 'v':
    case 'q':
        elab_hooks.vl_elaborate_module(descriptor, found, path);
        return;
    case 'U':
    case 'u': {
        char text[1024];
        snprintf(text, sizeof text, "Disallowed VHDL instantiation of Verilog UDP: %s",
                 desc && desc->name ? desc->name : "<unnamed>");
        vl_runtime_error_hook(text);
        return;
    }
    default:
        break;
    }
    du_rec *kept_unit = du_elaborating;
    if (desc) {
        hier_rec *region = static_cast<hier_rec *>(ui_alloc(HIER_WORDS_VHDL * 4));
        memset(region, 0, HIER_WORDS_VHDL * 4);
        hier_node_init(region, desc);
        hier_push_region(region, 0);
    }
    du_rec *u = du_load(path, primary, secondary);
    if (!u) {
        elab_error = 1;
    } else {
        if (desc && current_region)
            current_region->desc->unit = u;
        du_elaborating = u;
        if (!elab_hooks.elab_run_unit_code(u))
            load_failed = 1;
    }
    if (desc)
        hier_pop_region();
    du_elaborating = kept_unit;
}
