// Where the running program's file is, as the system tells it.
#pragma once

// Writes the full path of the running program into buf (size bytes,
// terminated). 1 on success, 0 when the system will not tell or the path
// does not fit.
int plat_program_path(char *buf, int size);

// The separator of the entries of a search-path list (LD_LIBRARY_PATH).
constexpr char PLAT_PATH_LIST_SEPARATOR = ':';
