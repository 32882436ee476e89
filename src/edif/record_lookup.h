// Lookups of design records by EDIF name: the first match in list order,
// compared exactly and with case. Hashed indexes of a library's cells and
// of a cell's instances and ports give the same first match in constant
// time. The index of a member selects an element of the array found.
#pragma once
#include "edif/design_records.h"

enum lookup_status { LOOKUP_FOUND = 0, LOOKUP_NONE = 1, LOOKUP_BAD_INDEX = 2 };

library_rec     *find_library(const char *name, library_rec *libraries);
cell_rec        *find_cell(const char *name, library_rec *library);
cell_rec        *find_cell_any(const char *name, library_rec *libraries);
property_rec    *find_property(const char *name, property_rec *list);
port_bundle_rec *find_port_bundle(const char *name, port_bundle_rec *list);

// index < 0 with has_index means an index that is out of range anyway.
instance_rec *find_instance(const char *name, const member_rec *m, cell_rec *cell, int *status);
// Ports of a cell (instance == null) or the port copies of an instance.
port_rec *find_port(const char *name, const member_rec *m, cell_rec *cell, instance_rec *instance,
                    int *status);
// Ports of a list without index (bundle members).
port_rec *find_port_in_list(const char *name, const member_rec *m, port_rec *list, int *status);

// Input file names.
struct name_list {
    const char *text;
    int         word;
    name_list  *next;
};
name_list *name_list_push(name_list **list, const char *text, int word);

int cell_port_count(cell_rec *cell);
