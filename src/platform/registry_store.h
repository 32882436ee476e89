// A registry kept in files, standing where the system registry stood for
// the programs that read and write it (the project set-up library and the
// launcher share it).
//
// The store lives under the directory named by TVR_REGISTRY_ROOT (by
// default $HOME/.tvr-registry). Each hive is a directory
// ("HKEY_CURRENT_USER", ...), each key a directory below it (the key path
// "Software\A\B" is the directory "Software/A/B"), and a key's values are
// kept in its file "values", one per line: name, type and the data in hex,
// separated by tabs (the default value has the empty name). Writes reach
// the file at a flush or a close, through a temporary file renamed over
// the old one.
//
// A key's file "faults" makes calls on it fail for tests, one word group a
// line: "deny" (opening answers 5), "fail set" (every set answers 5),
// "fail set <name>", "fail flush", "fail close".
//
// Results are the system's codes: 0 success, 2 not found, 5 access
// denied, 234 more data, 259 no more items.
#pragma once

#include <stdint.h>

enum reg_hive {
    REG_HKEY_CLASSES_ROOT,
    REG_HKEY_CURRENT_USER,
    REG_HKEY_LOCAL_MACHINE,
    REG_HKEY_CURRENT_CONFIG,
};

enum : long {
    REG_OK = 0,
    REG_NOT_FOUND = 2,
    REG_ACCESS_DENIED = 5,
    REG_MORE_DATA = 234,
    REG_NO_MORE_ITEMS = 259,
};

enum : uint32_t {
    REG_TYPE_SZ = 1,
    REG_TYPE_BINARY = 3,
    REG_TYPE_DWORD = 4,
};

struct reg_key;

// Opens an existing key (subkey "" is the hive itself).
long reg_open_key(reg_hive hive, const char *subkey, reg_key **out);
// Opens a key, making it and its parents when they do not exist.
long reg_create_key(reg_hive hive, const char *subkey, reg_key **out);
// Reads a value: its type and up to *size bytes of data; *size becomes the
// stored length. 234 when the buffer is too small (nothing copied).
long reg_query_value(reg_key *key, const char *name, uint32_t *type, void *data, uint32_t *size);
long reg_set_value(reg_key *key, const char *name, uint32_t type, const void *data, uint32_t size);
long reg_flush_key(reg_key *key);
long reg_close_key(reg_key *key);
// The name of subkey number `index` (in name order) of the key; 259 past
// the last one, 234 when the name does not fit in *size bytes.
long reg_enum_key(reg_key *key, uint32_t index, char *name, uint32_t *size);
