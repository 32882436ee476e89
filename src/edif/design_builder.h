// Builds the design records of one file from its parse tree. A context
// stack of keyword codes tells the name, rename, integer and string
// visitors which current record they store into.
#pragma once
#include <stddef.h>

#include "edif/design_records.h"
#include "edif/edif_tree.h"

struct design_lists {
    design_rec  *designs;     // reverse text order
    library_rec *libraries;   // text order, externals included
};

design_lists walk_file(ne_rec *root);
// Reads one file's text and builds its design records as each cell and
// design is read, without the tree of the whole file. The records keep
// texts in text, which is written as edif_parse_forms says.
design_lists walk_file_forms(char *text, size_t length);
