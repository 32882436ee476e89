// The list of named processes of a region: nodes {process, next} at the
// region's process word, recycled through a free list of their own.
#include "kernel/load/elab/elab_driver.h"

#include "kernel/core/process_rec.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/pools.h"

struct region_process_node {
    process_rec         *process;
    region_process_node *next;
};
static_assert(sizeof(region_process_node) == 8);

region_process_node *region_node_free_list;

void region_link_process(process_rec *process, void *region)
{
    hier_rec *r = static_cast<hier_rec *>(region);
    if (!r)
        return;
    region_process_node *n = region_node_free_list;
    if (n)
        region_node_free_list = n->next;
    else
        n = static_cast<region_process_node *>(ui_alloc(sizeof *n));
    n->process = process;
    n->next = static_cast<region_process_node *>(r->processes);
    r->processes = n;
}

void region_unlink_process(process_rec *process)
{
    hier_rec *r = static_cast<hier_rec *>(process ? process->region : nullptr);
    if (!r)
        return;
    for (region_process_node **at = reinterpret_cast<region_process_node **>(&r->processes); *at;
         at = &(*at)->next) {
        if ((*at)->process == process) {
            region_process_node *n = *at;
            *at = n->next;
            n->next = region_node_free_list;
            region_node_free_list = n;
            return;
        }
    }
}

process_rec *region_next_process(void *region, void **cursor)
{
    region_process_node *n = *cursor ? static_cast<region_process_node *>(*cursor)->next
                                     : static_cast<region_process_node *>(static_cast<hier_rec *>(region)->processes);
    *cursor = n;
    return n ? n->process : nullptr;
}

void region_nodes_reset(void)
{
    region_node_free_list = nullptr;
}
