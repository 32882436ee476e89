// The location map: a file of names and paths that gives values to
// environment references ("$NAME") that the environment does not set.
//
//   # comment                 G<heading line, skipped>
//   $NAME further words       starts the entry NAME
//   /path/one                 a path of the current entry (the first one is
//   c:\path\two               the value; '/', '\' or a drive letter)
//   INCLUDE other_map         reads another map at this point
//
// The map is loaded once per process and never reloaded.
#pragma once

struct rbt_tree;

struct location_path {
    char          *text;
    int            length;
    location_path *next;
};

struct location_entry {
    char           *name;    // with its leading '$'
    location_path  *paths;
    location_entry *next;    // file order
};

// Finds and reads the map on the first call; later calls do nothing.
void location_map_load();
// The map file to read into buf: 1 when there is one.
int location_map_find(char *buf, int size);
// Reads a map file into the map. 0 when it could not be opened or an
// include line failed; what was read so far stays.
int location_map_read(const char *file);
// Handles one "INCLUDE file" line of the map being read.
int location_map_include(const char *line);
void location_map_add_name(const char *word);
void location_map_add_path(const char *line);
// Tree order: the key (a name without '$') against an entry's name.
int location_map_compare(const void *key, const void *entry);
// The first path of the entry for name (without '$'), or null.
const char *location_map_lookup(const char *name);
// Every entry in file order.
const location_entry *location_map_entries();

// For tests: forgets the map so that the next location_map_load reads again.
void location_map_reset();
