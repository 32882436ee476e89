// Walking the list of named processes of a region: nodes {process, next} at
// the region's process word, linked and recycled by the process locations.
#include "kernel/load/elab/elab_driver.h"

#include "kernel/core/process_rec.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/pools.h"

process_rec *region_next_process(void *region, void **cursor)
{
    region_process_node *n = *cursor ? static_cast<region_process_node *>(*cursor)->next
                                     : static_cast<region_process_node *>(static_cast<hier_rec *>(region)->processes);
    *cursor = n;
    return n ? n->process : nullptr;
}

void region_nodes_reset(void)
{
    process_location_reset();
}
