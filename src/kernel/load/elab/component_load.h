// Loading a design as a component of a foreign host, and one more unit
// into a region the host made; the host's entry points of the split
// elaboration.
#pragma once

#include "kernel/core/kernel_run.h"

struct hier_rec;

// A new scheduler, the unit elaborated as the whole design under a root of
// the given name, and the scheduler state kept in a new handle; null when
// the load fails.
tvrComponentIdT load_component_core(const char *library, const char *primary, const char *secondary,
                                    const char *root_name);
// The unit (secondary chosen as the loader would) elaborated under region
// as instance_name; the new region, or null.
hier_rec *load_region_core(const char *library, const char *primary, const char *secondary, hier_rec *region,
                           const char *instance_name);
