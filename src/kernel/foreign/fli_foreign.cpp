// Binding and first-use set-up of the foreign interface, the foreign pool,
// the search for object files, the foreign attribute, foreign subprograms
// and architectures with their generic and port lists, their elaboration
// again after a restore, and the restart and restore queries.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/fli_table.h"

#include "kernel/commands/ckpt_foreign.h"
#include "kernel/core/kernel_run.h"
#include "kernel/load/foreign/dl_libs.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/command_scanner.h"
#include "platform/program_path.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/signal_rec.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern "C" int acc_error_flag;
int acc_error_flag;

int fli_initialised;
int fli_restart_count;
int fli_foreign_arch_seen;
int fli_missing_save_cb;
int fli_save_cb_added;
fli_foreign_arch_rec *fli_foreign_archs;
fli_cb_node *fli_cb_lists[FLI_CB_LIST_COUNT];

// The generic and port lists under construction, and the record being
// restored (null outside a restore).
static fli_iface_node *posted_generics;
static fli_iface_node *posted_ports;
static fli_foreign_arch_rec *arch_restoring;

// ---------------------------------------------------------------- the pool

// Checkpoints carry the pool (its blocks come back at their addresses), so
// the records and lists in it and the blocks foreign code holds stay valid
// across a restore; the pools phase sets the variable.
static mem_pool *foreign_pool;

mem_pool **fli_pool_slot(void) { return &foreign_pool; }

void *fli_alloc(size_t size)
{
    if (!foreign_pool)
        foreign_pool = pool_create(true, "foreign pool");
    return pool_alloc_free(foreign_pool, size ? size : 1);
}

void fli_free(void *block)
{
    if (block && foreign_pool)
        tvr_memfree(foreign_pool, block);
}

void *fli_realloc(void *block, size_t size)
{
    if (!block)
        return fli_alloc(size);
    return pool_realloc(foreign_pool, block, size);
}

void fli_null_arg(const char *what, const char *routine)
{
    transcript_printf("ERROR: NULL %s passed to %s()\n", what, routine);
}

// ------------------------------------------------------ callback lists

void fli_cb_list_empty(int list)
{
    while (fli_cb_node *n = fli_cb_lists[list]) {
        fli_cb_lists[list] = n->next;
        fli_free(n);
    }
}

static void call_plain(fli_cb_node *n, void *) { fli_call_callback1(n->function, n->parameter); }

// The hooks on the kernel's lists. cb_list_call passes (user data, 0).
// Load done, quit and restore done run once; save and restore are kept.
static void load_done_hook(void *, void *) { fli_cb_walk_once(FLI_CB_LOAD_DONE); }
static void quit_hook(void *, void *) { fli_cb_quit_walk(); }
static void save_hook(void *, void *) { fli_cb_walk_kept(FLI_CB_SAVE, call_plain, nullptr); }
static void restore_hook(void *, void *) { fli_cb_walk_kept(FLI_CB_RESTORE, call_plain, nullptr); }
static void restore_done_hook(void *, void *) { fli_cb_walk_once(FLI_CB_RESTORE_DONE); }

static void call_with_word(fli_cb_node *n, void *word)
{
    fli_call_callback4((void *)n->function, n->parameter, word);
}

// Simulation status: each callback gets its parameter and the run state
// (1 when a run starts, 0 when the kernel turns interactive).
static void sim_status_hook(void *first, void *second)
{
    int running = (first == (void *)1 || second == (void *)1);
    fli_cb_walk_kept(FLI_CB_SIM_STATUS, call_with_word, (void *)(intptr_t)running);
}

// Context change: each callback gets its parameter and the new region.
// The elaboration tells the context once its hierarchy is in its final
// order: the regions made with no parent meanwhile join the root then.
static int environment_told;
static void environment_hook(void *region, void *)
{
    fli_link_pending_regions();
    environment_told = 1;
    fli_cb_walk_kept(FLI_CB_ENV, call_with_word, region);
}

// The end of elaboration: the context change just before has already run
// the environment callbacks with the new region; they run here only when
// it did not (the record the elaboration hands over is a process, never
// handed to user code as a region).
void fli_environment_at_elab_end(void *)
{
    if (!environment_told)
        fli_cb_walk_kept(FLI_CB_ENV, call_with_word, current_region);
    environment_told = 0;
}

// The restart: user restart callbacks run last, after everything of the
// old design is forgotten, and the libraries nobody kept go.
static void restart_hook(void *, void *)
{
    fli_restart_count++;
    fli_foreign_archs = nullptr;
    static const int emptied[] = {FLI_CB_LOAD_DONE, FLI_CB_QUIT, FLI_CB_SIM_STATUS,
                                  FLI_CB_ENV, FLI_CB_SAVE, FLI_CB_RESTORE};
    for (int list : emptied)
        fli_cb_list_empty(list);
    fli_initialised = 0;
    fli_cb_node *n = fli_cb_lists[FLI_CB_RESTART];
    fli_cb_lists[FLI_CB_RESTART] = nullptr;
    while (n) {
        fli_cb_node *next = n->next;
        fli_call_callback1(n->function, n->parameter);
        fli_free(n);
        n = next;
    }
    dl_unload_unmarked();
    fli_forget_unloaded_routines();
}

void fli_init_once(void)
{
    if (fli_initialised)
        return;
    cb_list_add(&cb_restart, restart_hook, nullptr);
    cb_list_add(&cb_load_done, load_done_hook, nullptr);
    cb_list_add(&cb_quit, quit_hook, nullptr);
    cb_list_add(&cb_run_begin, sim_status_hook, (void *)1);
    cb_list_add(&cb_sim_resume, sim_status_hook, (void *)1);
    cb_list_add(&cb_run_end, sim_status_hook, nullptr);
    cb_list_add(&cb_save, save_hook, nullptr);
    cb_list_add(&cb_restore, restore_hook, nullptr);
    cb_list_add(&cb_restore_done, restore_done_hook, nullptr);
    cb_list_add(&cb_context, environment_hook, nullptr);
    load_pli_shim(const_cast<fli_symbol *>(fli_symbol_table));
    fli_initialised = 1;
    if (fli_in_restore()) {
        for (int i = 0; i < FLI_CB_LIST_COUNT; i++)
            fli_cb_list_empty(i);
        return;
    }
    foreign_register_symbol("acc_error_flag", &acc_error_flag);
    for (const fli_symbol *s = fli_symbol_table; s->name; s++)
        foreign_register_symbol(s->name, s->routine);
}

// ------------------------------------------------------ object files

static int readable(const char *path)
{
    return access(path, R_OK) == 0;
}

// An environment value without its trailing slashes, in buf; null when the
// variable is not set.
static const char *env_dir(const char *variable, char *buf, size_t size)
{
    const char *v = getenv(variable);
    if (!v)
        return nullptr;
    snprintf(buf, size, "%s", v);
    size_t n = strlen(buf);
    while (n > 1 && buf[n - 1] == '/')
        buf[--n] = 0;
    return buf;
}

// Builds one candidate; 1 when accepted, -1 when it does not fit.
static int try_candidate(char *found, size_t size, const char *a, const char *b, const char *c)
{
    int n = snprintf(found, size, "%s%s%s", a, b, c);
    if (n < 0 || (size_t)n >= size)
        return -1;
    return readable(found) ? 1 : 0;
}

int fli_find_object_file(const char *name, char *found, size_t size)
{
    char dir[FLI_TEXT_SIZE];
    int r;
#define TRY(a, b, c)                                   \
    if ((r = try_candidate(found, size, a, b, c)) != 0) \
        return r;
    if (env_dir("GRV_WD", dir, sizeof dir)) {
        TRY(dir, "/", name);
    } else if (name[0] != '/' && name[0] != '.') {
        TRY("./", name, "");
    }
    TRY(name, "", "");
    if (const char *path = getenv("LD_LIBRARY_PATH")) {
        const char *p = path;
        while (*p) {
            const char *end = strchr(p, PLAT_PATH_LIST_SEPARATOR);
            size_t len = end ? (size_t)(end - p) : strlen(p);
            if (len >= sizeof dir)
                return -1;
            memcpy(dir, p, len);
            dir[len] = 0;
            while (len > 1 && dir[len - 1] == '/')
                dir[--len] = 0;
            TRY(dir, "/", name);
            if (!end)
                break;
            p = end + 1;
        }
    }
    if (env_dir("GRV_HOME", dir, sizeof dir)) {
        TRY(dir, "/lib/", name);
    }
    if (const char *root = get_install_root()) {
        TRY(root, "/", name);
        TRY(root, "/../", name);
    }
#undef TRY
    int n = snprintf(found, size, "%s", name);
    return n < 0 || (size_t)n >= size ? -1 : 0;
}

// ------------------------------------------------- the foreign attribute

struct attribute_scan {
    char text[FLI_TEXT_SIZE];     // the expanded copy
    char routine[FLI_TEXT_SIZE];
    char file[FLI_TEXT_SIZE];
    const char *rest;             // behind the file token
    int has_routine, has_file;
};

static int invalid_attribute(const char *attribute)
{
    transcript_printf("ERROR: Invalid foreign attribute: \"%s\"\n", attribute);
    return 0;
}

static void skip_blanks(const char **p)
{
    while (**p == ' ' || **p == '\t' || **p == '\n' || **p == '\r')
        (*p)++;
}

// Expands the copy and reads the first two tokens; 0 (after the
// invalid-attribute message) when the text does not fit the copy.
static int scan_attribute(const char *attribute, attribute_scan *s)
{
    s->has_routine = s->has_file = 0;
    s->routine[0] = s->file[0] = 0;
    size_t n = strlen(attribute);
    if (n >= sizeof s->text)
        return invalid_attribute(attribute);
    memcpy(s->text, attribute, n + 1);
    if (expand_env_vars(s->text, sizeof s->text) < 0)
        return invalid_attribute(attribute);
    const char *p = s->text;
    skip_blanks(&p);
    if (const char *t = cmd_scan_token(&p, 1)) {
        snprintf(s->routine, sizeof s->routine, "%s", t);
        s->has_routine = s->routine[0] != 0;
    }
    if (s->has_routine) {
        skip_blanks(&p);
        if (const char *t = cmd_scan_token(&p, 1)) {
            snprintf(s->file, sizeof s->file, "%s", t);
            s->has_file = s->file[0] != 0;
        }
    }
    skip_blanks(&p);
    s->rest = p;
    return 1;
}

static int find_and_load(const char *file, char *found)
{
    int where = fli_find_object_file(file, found, FLI_TEXT_SIZE);
    if (where < 0)
        return -1;
    return dl_load_library(found) ? 1 : 0;
}

void *fli_load_foreign_object(const char *attribute)
{
    static attribute_scan s;
    if (!attribute || !scan_attribute(attribute, &s) || !s.has_routine)
        return nullptr;
    if (!s.has_file) {
        rt_report(SEV_FATAL, "Bad or missing file specification in foreign attribute: \"%s\"\n", attribute);
        return nullptr;
    }
    static char found[FLI_TEXT_SIZE];
    int where = fli_find_object_file(s.file, found, sizeof found);
    if (where < 0) {
        invalid_attribute(attribute);
        return nullptr;
    }
    fli_init_once();
    if (!dl_load_library(found)) {
        transcript_printf("ERROR: Failed to load FLI object file \"%s\"\n", found);
        return nullptr;
    }
    dl_mark_foreign_arch();
    void *routine = dl_find_symbol(s.routine);
    if (!routine) {
        transcript_printf("ERROR: Failed to find foreign initialization function '%s' in FLI object file \"%s\"\n",
                          s.routine, found);
        return nullptr;
    }
    return fli_aligned_entry(routine);
}

// ------------------------------------------------ foreign architectures

static void pop_to(hier_rec *region)
{
    for (int guard = 0; current_region != region && current_region && guard < 100000; guard++)
        hier_pop_region();
    current_region = region;
}

static void elaborate_arch_body(const char *attribute, hier_rec *region, fli_foreign_arch_rec *record)
{
    static attribute_scan s;
    static char found[FLI_TEXT_SIZE];
    if (!scan_attribute(attribute, &s) || !s.has_routine)
        return;
    if (!s.has_file) {
        invalid_attribute(attribute);
        return;
    }
    const char *p = s.rest;
    if (*p && *p != ';') {
        transcript_printf("ERROR: Ignoring extra files in foreign attribute: \"%s\"\n", attribute);
        while (*p && *p != ';') {
            const char *before = p;
            cmd_scan_token(&p, 1);
            skip_blanks(&p);
            if (p == before)
                p++;
        }
    }
    int loaded = find_and_load(s.file, found);
    if (loaded < 0) {
        invalid_attribute(attribute);
        return;
    }
    if (!loaded) {
        transcript_printf("ERROR: Failed to load FLI object file \"%s\"\n", found);
        return;
    }
    void *routine = dl_find_symbol(s.routine);
    if (!routine) {
        transcript_printf("ERROR: Failed to find foreign initialization function '%s' in FLI object file \"%s\"\n",
                          s.routine, found);
        return;
    }
    if (*p == ';') {
        p++;
        skip_blanks(&p);
    }
    char *parameter = static_cast<char *>(fli_alloc(strlen(p) + 1));
    strcpy(parameter, p);
    fli_save_cb_added = 0;
    void *r = region;
    void *generics = posted_generics, *ports = posted_ports;
    if (arch_restoring) {
        r = arch_restoring->region;
        generics = arch_restoring->generics;
        ports = arch_restoring->ports;
    } else if (record) {
        record->region = region;
        record->generics = posted_generics;
        record->ports = posted_ports;
    }
    if (fli_trace_on) {
        fli_trace_foreign_arch(s.routine, found, 1, 0);
        fli_trace_interface_list(r, generics, ports);
        fli_trace_user_code_begin();
        // Opens the replay function of this initialisation.
        fli_trace_args_done();
    }
    fli_call_out4(routine, r, parameter, generics, ports);
    if (fli_trace_on)
        fli_trace_user_code_end();
    if (!fli_save_cb_added)
        fli_missing_save_cb = 1;
}

extern "C" void elab_foreign_arch(const char *attribute)
{
    fli_foreign_arch_seen = 1;
    hier_rec *region = current_region;
    fli_foreign_arch_rec *record = nullptr;
    if (!attribute)
        attribute = "";
    if (!fli_in_restore()) {
        record = static_cast<fli_foreign_arch_rec *>(free_pool_alloc(sizeof(fli_foreign_arch_rec)));
        memset(record, 0, sizeof *record);
        size_t n = strlen(attribute) + 1;
        record->attribute = static_cast<char *>(free_pool_alloc(n));
        memcpy(record->attribute, attribute, n);
        fli_foreign_arch_rec **tail = &fli_foreign_archs;
        while (*tail)
            tail = &(*tail)->next;
        *tail = record;
    }
    fli_init_once();
    current_region = region;
    elaborate_arch_body(attribute, region, record);
    posted_generics = nullptr;
    posted_ports = nullptr;
    pop_to(region);
}

static fli_iface_node *append_node(fli_iface_node **list, const char *name)
{
    fli_iface_node *n = static_cast<fli_iface_node *>(fli_alloc(sizeof(fli_iface_node)));
    n->name = name;
    fli_iface_node **tail = list;
    while (*tail)
        tail = &(*tail)->next;
    *tail = n;
    return n;
}

extern "C" fli_iface_node *post_foreign_port(signal_rec *signal, const char *name, int mode)
{
    fli_iface_node *n = append_node(&posted_ports, name);
    n->type = signal ? signal->type : nullptr;
    n->port_mode = mode;
    n->value.port = signal;
    return n;
}

void fli_post_generic_to(fli_iface_node **list, const char *name, type_desc *type, void *value)
{
    fli_iface_node *n = append_node(list, name);
    n->type = type;
    if (!type)
        return;
    switch (type->kind) {
    case TD_ARRAY: {
        // The value is the array's own {type, data} pair.
        void **pair = static_cast<void **>(value);
        if (pair) {
            n->type = static_cast<type_desc *>(pair[0]);
            n->value.array_data = pair[1];
        }
        break;
    }
    case TD_RECORD:
        transcript_printf("ERROR: Generics of type RECORD are not supported for foreign models\n");
        rt_report(SEV_FATAL, "post_foreign_generic: unsupported type");
        break;
    case TD_TIME:
        if (value)
            memcpy(&n->value.time, value, 8);
        break;
    case TD_FLOAT:
    case TD_REAL:
        if (value)
            memcpy(&n->value.real, value, 8);
        break;
    default:
        if (value)
            n->value.integer = (int32_t)grab_scalar(value, type->size == 1 ? 1 : 4);
        break;
    }
}

extern "C" void post_foreign_generic(const char *name, type_desc *type, void *value)
{
    fli_post_generic_to(&posted_generics, name, type, value);
}

int fli_reload_foreign_archs(void)
{
    // The restored lists name the checkpointed kernel's nodes, which came
    // back with the foreign pool: the eight lists are emptied, and the
    // interface sets up its hooks again before the architectures register
    // anew.
    for (int i = 0; i < FLI_CB_LIST_COUNT; i++)
        fli_cb_list_empty(i);
    fli_initialised = 0;
    fli_intercepts_restoring(ckpt_restore_kind == CKPT_COLD_RESTORE);
    for (fli_foreign_arch_rec *r = fli_foreign_archs; r; r = r->next) {
        arch_restoring = r;
        elab_foreign_arch(r->attribute);
    }
    arch_restoring = nullptr;
    fli_intercepts_restored();
    return 1;
}

// ------------------------------------------------ routines for user code

extern "C" void tvr_LoadForeign(char *attribute);
static void tvr_LoadForeign_body(char *attribute)
{
    elab_foreign_arch(attribute);
}

extern "C" void tvr_KeepLoaded(void);
static void tvr_KeepLoaded_body(void)
{
    dl_mark_keep_loaded();
}

int fli_in_restore(void)
{
    return ckpt_restore_kind != CKPT_NO_RESTORE;
}

extern "C" int tvr_IsColdRestore(void);
static int tvr_IsColdRestore_body(void)
{
    return ckpt_restore_kind == CKPT_COLD_RESTORE;
}

extern "C" int tvr_IsRestore(void);
static int tvr_IsRestore_body(void)
{
    return fli_in_restore();
}

extern "C" int tvr_IsFirstInit(void);
static int tvr_IsFirstInit_body(void)
{
    return fli_restart_count == 0 && !fli_in_restore();
}

void fli_reset_lists(int)
{
    posted_generics = nullptr;
    posted_ports = nullptr;
    fli_regions_reset();
    fli_processes_reset();
    fli_signals_reset();
    fli_drivers_reset();
    fli_vars_reset();
    fli_callbacks_reset();
    fli_time_reset();
}

// ------------------------------------------------------ traced entries

extern "C" void tvr_LoadForeign(char *attribute)
{
    if (!fli_trace_on)
        return tvr_LoadForeign_body(attribute);
    fli_trace_enter_class("tvr_LoadForeign", TC_RUN);
    fli_trace_arg_string(attribute, 1);
    fli_trace_args_done();
    tvr_LoadForeign_body(attribute);
    fli_trace_exit_class(TC_RUN);
}

extern "C" void tvr_KeepLoaded(void)
{
    if (!fli_trace_on)
        return tvr_KeepLoaded_body();
    fli_trace_enter_class("tvr_KeepLoaded", TC_CREATE);
    fli_trace_args_done();
    tvr_KeepLoaded_body();
    fli_trace_exit_class(TC_CREATE);
}

extern "C" int tvr_IsColdRestore(void)
{
    if (!fli_trace_on)
        return tvr_IsColdRestore_body();
    fli_trace_enter_class("tvr_IsColdRestore", TC_PLAIN);
    fli_trace_args_done();
    int r = tvr_IsColdRestore_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_IsRestore(void)
{
    if (!fli_trace_on)
        return tvr_IsRestore_body();
    fli_trace_enter_class("tvr_IsRestore", TC_PLAIN);
    fli_trace_args_done();
    int r = tvr_IsRestore_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_IsFirstInit(void)
{
    if (!fli_trace_on)
        return tvr_IsFirstInit_body();
    fli_trace_enter_class("tvr_IsFirstInit", TC_PLAIN);
    fli_trace_args_done();
    int r = tvr_IsFirstInit_body();
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}
