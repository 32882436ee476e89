// Layout netlist writer: the .net file of one design, library by library,
// every cell that holds instances with its ports, instances and nets.
#pragma once
#include "edif/design_records.h"

void write_netlist(cell_rec *top, library_rec *libraries, int dialect);
const char *port_direction(port_rec *p, int dialect);
void clear_written_marks(library_rec *libraries);
