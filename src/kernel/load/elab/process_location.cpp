#include "kernel/load/elab/process_location.h"

#include <cstdio>

#include "kernel/core/process_rec.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "shared/base/pools.h"

static region_process_node *free_region_nodes = nullptr;

void process_location_reset(void) { free_region_nodes = nullptr; }

void region_link_process(process_rec *process, void *region)
{
    hier_rec *r = static_cast<hier_rec *>(region);
    if (!process || !r)
        return;
    region_process_node *n = free_region_nodes;
    if (n)
        free_region_nodes = n->next;
    else
        n = static_cast<region_process_node *>(ui_alloc(sizeof *n));
    n->process = process;
    n->next = static_cast<region_process_node *>(r->processes);
    r->processes = n;
}

void region_unlink_process(process_rec *process)
{
    hier_rec *r = process ? static_cast<hier_rec *>(process->region) : nullptr;
    if (!r)
        return;
    for (region_process_node **at = reinterpret_cast<region_process_node **>(&r->processes); *at;
         at = &(*at)->next) {
        if ((*at)->process != process)
            continue;
        region_process_node *n = *at;
        *at = n->next;
        n->next = free_region_nodes;
        free_region_nodes = n;
        return;
    }
}

// Full types of the regions made for instances of Verilog primitives.
constexpr int32_t accCombPrim = 140;
constexpr int32_t accSeqPrim = 142;

du_rec *process_location_unit(hier_rec *region)
{
    if (!region || !region->desc)
        return nullptr;
    int32_t full = hier_full_type(region);
    if (full == accCombPrim || full == accSeqPrim)
        return reinterpret_cast<du_rec *>(static_cast<uintptr_t>(region->desc->inlined));
    return hier_du_of(region);
}

process_location *region_add_process(process_rec *process, uint32_t line, uint32_t file)
{
    du_rec *unit = process ? process_location_unit(static_cast<hier_rec *>(process->region)) : nullptr;
    if (!unit)
        return nullptr;
    process_location *n = static_cast<process_location *>(ui_alloc(sizeof *n));
    n->file = file;
    n->line = line;
    n->process = process;
    n->next = unit->process_locations;
    unit->process_locations = n;
    return n;
}

static process_location *find_in(du_rec *unit, process_rec *process)
{
    for (process_location *n = unit ? unit->process_locations : nullptr; n; n = n->next)
        if (n->process == process)
            return n;
    return nullptr;
}

process_location *region_find_process(process_rec *process)
{
    return process ? find_in(process_location_unit(static_cast<hier_rec *>(process->region)), process) : nullptr;
}

du_rec *step_locate_process(process_rec *process)
{
    hier_rec *region = process ? static_cast<hier_rec *>(process->region) : nullptr;
    du_rec *unit = process_location_unit(region);
    process_location *n = find_in(unit, process);
    if (!n && region) {
        unit = hier_owner_du(region);
        n = find_in(unit, process);
    }
    if (!n)
        return nullptr;
    const char *file = du_source_file_name(unit, n->file);
    snprintf(srcmap_last.file, sizeof srcmap_last.file, "%s", file ? file : "");
    srcmap_last.line = (int)n->line;
    srcmap_last.vhdl = !unit_kind_is_verilog(unit->kind);
    return unit;
}
