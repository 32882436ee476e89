// The kernel's list of loaded foreign libraries: each library is loaded
// once, symbols are looked up newest first, and marks decide which
// libraries survive a restart or a new design.
#pragma once

enum dl_mark {
    DL_MARK_NONE = 0,          // unloaded at the next restart
    DL_MARK_KEEP_LOADED = 1,   // kept until the process ends
    DL_MARK_FOREIGN_ARCH = 2,  // kept until the next LoadDesign or CloseDesign
};

struct dl_rec {
    int     mark;
    dl_rec *next;
    void   *handle;
    char   *name;              // the file name as it was asked for
};

// The loaded library of that exact name, or loads it ("# Loading %s\n"
// unless quiet). Null after a failure, which is reported.
void *dl_load_library(const char *name);
void *dl_find_symbol(const char *symbol);
void  dl_mark_keep_loaded();
void  dl_mark_foreign_arch();
void  dl_unload_unmarked();
void  dl_unload_unkept();
const dl_rec *dl_library_list();

// 1 while the kernel runs quietly (no "# Loading" lines).
extern int dl_quiet;

// Loads the foreign-interface shim "tvrpli.so" from the directory of the
// kernel program (never the current directory) and hands it the table of
// interface routines through its "wincif_init" entry; returns the entry's
// result, or -1 after a reported failure.
int load_pli_shim(void *routine_table);
// Where the shim is looked for; null means the program's own directory.
extern const char *dl_shim_directory;

// Hooks the foreign interface calls while it hands its table over, and the
// report command's list of libraries: nothing to do here.
void foreign_register_module(int index, const char *name);
void foreign_register_symbol(const char *name, void *routine);
void dl_report_libraries(void *printer, void *stream);

// "%s: %s\n" with the text and the system's message for the last error.
void print_last_win32_error(const char *text);
