// The design-unit loader: loads a unit with every package it depends on,
// packages first, through a load queue; checks the dependency records;
// translates each unit's code; elaborates each package once.
#pragma once

#include "kernel/load/srcmap/du_rec.h"

// Loads the unit (and what it needs) and returns it, or null after the
// messages.
du_rec *du_load(const char *library, const char *primary, const char *secondary);
du_rec *du_find_loaded(const char *library, const char *primary, const char *secondary);
// The loaded unit, or a new record without code for a unit the library
// holds; null when it holds none.
du_rec *du_find_or_create(const char *library, const char *primary, const char *secondary);
// The secondary name to load: an explicit name other than "_default" as it
// is; else the entity's most recent architecture, a Verilog module's
// optimized root secondary when newer, or none. -1 after an error (the
// secondary is then null).
int     du_resolve_secondary(const char *library, const char *primary, const char *secondary,
                             const char **resolved);
void    du_not_found_error(const char *library, const char *primary, const char *secondary);
void    print_loading(const char *prefix, const char *library, const char *primary, const char *secondary,
                      const char *suffix);
int     du_code_file_path(const lib_unit *entry, char *buf, int size);
long    du_code_file_mtime(const lib_unit *entry);

// Binding of the references of the unit being translated.
void  du_keys_reset();
int   du_map_dependency(int key, const char *library, const char *primary, const char *secondary);
void *export_lookup(long key, long index);
void  foreign_list_add(const char *text);
void  foreign_list_clear();
void *foreign_lookup(long key);

// Built-ins: the export table of the unit being elaborated; an export of a
// loaded unit by name.
extern "C" void  set_export_table(uint32_t *table);
extern "C" void *Config_indirect_call(const char *library, const char *primary, const char *secondary,
                                      int32_t index);

// Settings and state that start-up owns.
extern int du_quiet;             // 1: no "# Loading" lines (becomes 2 once used)
extern int du_load_status;       // 1 after a load error
extern int du_load_abort;        // set to stop a load
extern du_rec *du_elaborating;   // the unit whose elaboration code runs

// What the loader needs of its neighbours. NOT-BUILT defaults: a fatal
// report naming the routine.
struct du_loader_hooks {
    // Runs the unit's elaboration code with the package's region current;
    // 0 on success.
    int (*elaborate_package_code)(du_rec *unit);
    // Loads a foreign entry (its text after the key) and gives its address (null on failure).
    void *(*load_foreign)(const char *entry_text);
};
extern du_loader_hooks du_hooks;

// Refreshing a unit whose code file is missing: the suite's compiler
// ("corra", or "mirax" for Verilog kinds) rewrites it. The executable is
// DEBUG_<NAME>_EXE when set, else <TAVREL_EXE or TAVREL>/<name>; it runs
// through the Tcl command exec of the kernel's interpreter.
struct Tcl_Interp;
extern Tcl_Interp *du_interp;
const char *du_compiler_name(const lib_unit *entry);
int du_refresh(const lib_unit *entry);
// Runs the executable with the words through exec; 0 on success, else the
// status after the failure messages.
int run_compiler(const char *executable, int count, const char *const *words);

// Forgets every loaded unit (a full reload).
void du_unload_all();
// Restart: with the full flag everything is unloaded; otherwise units whose
// version and code file did not change are kept (a changed package body is
// kept with a warning) for du_load to take back without reading their code.
void du_reload_changed(int full);
// The library entry of a loaded unit looked up again (a package body found
// as its package gives the body).
lib_unit *du_refresh_entry(du_rec *unit);
