// Source-line maps: per unit the line table and the address map that code
// generation fills, a process-wide table of all units' code ranges and a
// hash of source file base names, with the lookups between code addresses
// and source files and lines.
#pragma once
#include <cstdint>

#include "kernel/load/srcmap/du_rec.h"

// ---- Filled by code generation ----
void du_line_add(du_rec *unit, uint32_t file_index, uint32_t line, uint8_t *address);
void du_line_sort(du_rec *unit);
void du_addrmap_add(du_rec *unit, int kind, uint8_t *address);
void du_addrmap_finish(du_rec *unit);

// Frees the unit's sorted index, address map and resolved file names.
void du_lines_release(du_rec *unit);

// ---- Loaded units ----
// Adds a translated unit to the list of loaded units; the code-range table
// is rebuilt on the next query.
void    du_list_add(du_rec *unit);
du_rec *du_list_first();
// Forgets every loaded unit (a full reload).
void    du_list_clear();

// ---- Address lookups ----
void    du_code_ranges_build();
du_rec *du_of_code_address(const uint8_t *address);
// The same lookup in the table as last built, which it never rebuilds (nor
// allocates): for the profiler's sampler, reading while the main thread
// is stopped. Nothing is found while the table is stale.
du_rec *du_of_code_address_built(const uint8_t *address);
// The answer of du_of_code_address without building the table, so without
// allocating: from the table when it is current, else from the loaded
// units' own code ranges. For a signal's handler, which may have stopped
// the main flow inside an allocation or a build of the table.
du_rec *du_of_code_address_now(const uint8_t *address);
int     du_line_index(const du_rec *unit, const uint8_t *address);
int     du_line_at(const du_rec *unit, const uint8_t *address, uint8_t **code_address);
int     du_statement_at(const du_rec *unit, const uint8_t *address, uint8_t **start);
int     du_statement_range(const du_rec *unit, const uint8_t *address, uint8_t **end);
line_item *du_line_lookup(const du_rec *unit, uint32_t file_index, uint32_t line);
int     du_line_index_exact(const du_rec *unit, const uint8_t *address);

// ---- Source files ----
int         du_decl_location(const du_rec *unit, int *file_index, int *line);
int         du_body_location(const du_rec *unit, int *file_index, int *line);
const char *du_source_file_name(du_rec *unit, uint32_t index);
const char *du_main_source_file(du_rec *unit);
const char *path_basename(const char *path);
uint32_t    srcmap_elf_hash(const char *text);
uint32_t    srcmap_name_hash(const char *base_name);   // ELF hash modulo 32003
constexpr uint32_t SRCMAP_BUCKETS = 32003;
void        srcmap_file_add(const char *name, du_rec *unit, uint32_t index);
void        srcmap_index_all();

// Location buffers of the last lookup.
struct srcmap_location_buffers {
    char     file[1024];
    int      line;
    int      vhdl;          // 1 for VHDL units, 0 for Verilog
    uint8_t *step_start, *step_end;
};
extern srcmap_location_buffers srcmap_last;

// File and line of an address into srcmap_last; 1 when the address is a
// statement start, 0 otherwise, -1 when no unit holds it.
int      srcmap_address_to_line(const uint8_t *address, int step);
uint8_t *srcmap_next_line_address(const uint8_t *address);

// One result of srcmap_line_addresses.
struct srcmap_line_hit {
    du_rec    *unit;
    uint32_t   file_index;
    line_item *item;
};
// Every line item of the file and line, ended by an entry with a null unit;
// null when none.
const srcmap_line_hit *srcmap_line_addresses(const char *file, int line);
du_rec     *srcmap_file_line_unit(const char *file, int line);
// Full names matching the file: the first exact match (case ignored) alone
// with result 1, else all uses of the base name (result 0). The names are
// appended, separated by blanks, to out (size bytes).
int         srcmap_match_files(const char *name, char *out, int size);
const char *srcmap_source_mtime(const char *file, int line);

// Restart: the file tables of the kept units and the hash are forgotten.
void srcmap_reset();

// Hash entry of a file's base name with its uses, or null.
struct srcmap_use {
    srcmap_use *next;
    du_rec     *unit;
    uint32_t    file_index;
    char       *full_name;
};
struct srcmap_entry {
    srcmap_entry *next;
    srcmap_use   *uses;
    uint32_t      hash;
    char         *base_name;
};
const srcmap_entry *srcmap_file_lookup(const char *name);

// File and line of an address (null: where the current process stopped)
// into srcmap_last; the result as srcmap_address_to_line's.
int srcmap_location(const uint8_t *address);

// Where the running process or thread stopped; the process layer installs
// it. NOT-BUILT default: a fatal report naming the routine.
extern uint8_t *(*current_code_address)();
