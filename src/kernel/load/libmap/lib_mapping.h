// Library mapping: from a logical library name ("work", "ieee") to the
// library's directory. Absolute names stand for themselves, libraries
// opened before keep their directory, and other names are looked up in
// section "library" of the initialisation file, following its "others"
// entries into further files. Also the expansion of environment
// references in paths and the directory of a unit inside its library.
#pragma once

struct lib_unit;

// One library opened in this run; newest first in one process-wide list.
struct opened_lib_rec {
    char           *name;       // logical name, as asked
    char           *path;       // as given; "-" for a library without directory
    char           *full_path;  // the directory's full path; null for "-"
    int             owns_path;  // 0 when path is the text of an earlier record
    opened_lib_rec *next;
};

// Longest value of a mapping.
constexpr int LIBMAP_VALUE_SIZE = 260;
// The most initialisation files an "others" chain visits.
constexpr int LIBMAP_MAX_FILES = 50;
// Longest result of expand_env_vars.
constexpr int EXPAND_MAX = 2047;

// Mapping and location-map messages: to standard error, flushed.
void map_message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// The directory of a logical library (valid until libmap_clear), "-" when
// no initialisation file is in use, or null after a message.
const char *lib_map_path(const char *logical);
// The value of logical in section library of ini, following "others".
// 1 with the value in result (size bytes); 0 when unmapped or when a file
// of the chain cannot be opened; -1 when a value could not be expanded or
// does not fit in result (after a message).
int libmap_ini_lookup(const char *logical, const char *ini, char *result, int size);
void libmap_warn_old_style(const char *value);
// Records the library logical at dir ("-": without checks). Null after a
// message when dir is not a library.
opened_lib_rec *lib_open_at(const char *logical, const char *dir);
// The full path of a library directory that holds an "_info" file
// (a mem_zalloc copy), or null after a message.
char *lib_check_dir(const char *dir);
// Forgets every opened library.
void libmap_clear();
const opened_lib_rec *libmap_opened();

// The unit entry of primary (and secondary, or null) in the library at
// path; the secondary "_default" is the primary's most recent secondary.
lib_unit *lib_find_unit_entry(const char *library, const char *primary, const char *secondary);
// The unit's directory: library path, '/', the primary's directory name
// (its 'n' line, else its name) and for a secondary '/' and its directory
// name. 0 when it does not fit in size bytes.
int lib_entry_dir(const lib_unit *unit, char *buf, int size);

// Replaces "$NAME" and "${NAME}" in text by the environment variable's
// value, else the location map's, else nothing. The result is at most
// EXPAND_MAX characters and must fit in size bytes: when it does not, the
// text is left as it was, a message is printed and the result is -1.
int expand_env_vars(char *text, int size);
