/*
 * Keeps one linked list of open shared libraries, keyed by the exact name string, so a repeated
 * request returns the handle already held. A load request also sets last_asked, which the marking
 * calls then stamp, so a mark has to follow the load it is meant for. Symbol lookup walks the list
 * from its head, and both unload calls run the same sweep with a different test on the mark. The
 * interface shim is opened outside this list, so neither the lookup nor the sweep reaches it.
 */
#include "kernel/load/foreign/dl_libs.h"

#include "platform/dynamic_library.h"
#include "platform/program_path.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstring>

int dl_quiet;
const char *dl_shim_directory;

static dl_rec *libraries;     // newest first
static dl_rec *last_asked;    // the marking operations apply to it

void *dl_load_library(const char *name)
{
    // Names are compared as text, so two spellings of one path make two records. A hit still moves
    // last_asked, letting a later mark apply to an old library.
    for (dl_rec *r = libraries; r; r = r->next)
        if (strcmp(r->name, name) == 0) {
            last_asked = r;
            return r->handle;
        }
    if (!dl_quiet)
        out_printf("# Loading %s\n", name);
    plat_dl_error err{};
    void *h = plat_dl_open(name, &err);
    if (!h) {
        if (err.not_found)
            out_printf("Load %s unsuccessful. File not found.\n", name);
        else
            out_printf("Load %s unsuccessful. Error %s\n", name, err.text);
        // Cleared so that a mark after a failed load does not land on the library asked for before
        // it.
        last_asked = nullptr;
        return nullptr;
    }
    dl_rec *r = static_cast<dl_rec *>(mem_zalloc(sizeof(dl_rec)));
    r->handle = h;
    r->name = mem_strdup(name);
    r->next = libraries;
    libraries = r;
    last_asked = r;
    return h;
}

void *dl_find_symbol(const char *symbol)
{
    for (dl_rec *r = libraries; r; r = r->next)
        if (void *p = plat_dl_symbol(r->handle, symbol))
            return p;
    return nullptr;
}

void dl_mark_keep_loaded()
{
    if (last_asked)
        last_asked->mark = DL_MARK_KEEP_LOADED;
}

void dl_mark_foreign_arch()
{
    if (last_asked)
        last_asked->mark = DL_MARK_FOREIGN_ARCH;
}

// Frees the libraries the predicate drops; the kept ones form the new list
// in reverse order of the old one.
static void unload_where(int (*drop)(int mark))
{
    dl_rec *kept = nullptr;
    while (dl_rec *r = libraries) {
        libraries = r->next;
        if (drop(r->mark)) {
            // The record is about to be freed, and a later mark would write through the stale
            // pointer.
            if (last_asked == r)
                last_asked = nullptr;
            plat_dl_close(r->handle);
            mem_free(r->name);
            mem_free(r);
        } else {
            r->next = kept;
            kept = r;
        }
    }
    libraries = kept;
}

// Foreign architectures (mark 2) survive this test but not the next one, which spares only mark 1.
static int unmarked(int mark) { return mark == DL_MARK_NONE; }
static int not_kept(int mark) { return mark != DL_MARK_KEEP_LOADED; }

void dl_unload_unmarked() { unload_where(unmarked); }
void dl_unload_unkept() { unload_where(not_kept); }
const dl_rec *dl_library_list() { return libraries; }

static void shim_failure(const char *what)
{
    out_printf("ERROR: %s\n", what);
    out_printf("       %s\n", "Foreign Module Load");
}

int load_pli_shim(void *routine_table)
{
    char dir[1024];
    if (dl_shim_directory)
        snprintf(dir, sizeof dir, "%s", dl_shim_directory);
    else {
        if (!plat_program_path(dir, sizeof dir))
            dir[0] = 0;
        // Cuts the program's file name off: "/a/b/prog" becomes "/a/b".
        char *slash = strrchr(dir, '/');
        if (slash)
            *slash = 0;
    }
    char path[1100];
    snprintf(path, sizeof path, "%s/tvrpli.so", dir);
    plat_dl_error err{};
    void *h = plat_dl_open(path, &err);
    if (!h) {
        shim_failure("Error loading \"tvrpli.so\".");
        return -1;
    }
    typedef int (*init_fn)(void *);
    init_fn init = reinterpret_cast<init_fn>(plat_dl_symbol(h, "wincif_init"));
    if (!init) {
        // No record holds this handle, so it has to be closed here.
        plat_dl_close(h);
        shim_failure("Couldn't initialize tvrpli.so");
        return -1;
    }
    return init(routine_table);
}

void foreign_register_module(int, const char *) {}
void foreign_register_symbol(const char *, void *) {}
void dl_report_libraries(void *, void *) {}

void print_last_win32_error(const char *text)
{
    out_printf("%s: %s\n", text, plat_last_error_text());
}
