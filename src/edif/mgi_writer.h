// Module-generator component file: one definition per cell that stands
// for a module-generator component, with its pins collapsed into buses
// and the properties that parameterise it.
#pragma once
#include "edif/design_records.h"

void write_component_file(cell_rec *top, library_rec *libraries, const char *file_name);
int  is_component_cell(cell_rec *c);
int  is_component_property(property_rec *p);
// Splits a pin name into (base, lower, upper); answers 1 for a bus pin.
int  split_pin_name(const char *name, char **base, int *lower, int *upper);
