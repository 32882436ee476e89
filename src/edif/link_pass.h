// Link pass: turns the names stored by the tree walk into links, gives each
// instance its own port copies and joins instance ports to their nets. An
// unresolved reference ends the program with its exit code.
#pragma once
#include "edif/design_records.h"

void link_designs(design_rec *designs, library_rec *libraries);
void link_cells(library_rec *libraries);
