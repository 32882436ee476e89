// The live simulation log: its open in live mode, its end, archive numbers
// and checkpoints from the kernel, the logging requests and the shell's
// steps in the log library's hook record.
#include "tkgui/palwin/gui_live_log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shared/text/time_values.h"
#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/wlf/wlf_symbol.h"

// ---- The live symbols' defaults ----

// NOT-BUILT: the live symbol layer fetches the kernel's tree.
static WlfSymbol *top_not_built(WlfFile *)
{
    wlfiError(31, "gui_live_fetch_top: routine not built");
    return nullptr;
}
static void no_type_cache() {}
static WlfSymbol *resolve_not_built(WlfFile *, Tcl_Obj *)
{
    wlfiError(31, "gui_live_resolve_context_path: routine not built");
    return nullptr;
}

static const char *no_object_id(WlfSymbol *) { return nullptr; }

// The symbol steps are reached through this table, so the log code here works with or without a
// symbol layer. With the defaults a fetch reports an error and yields null, which callers take as
// no tree yet.
gui_live_symbol_hooks_rec gui_live_symbol_hooks;

void gui_live_symbol_hooks_reset() { gui_live_symbol_hooks = {top_not_built, no_type_cache, resolve_not_built, no_object_id}; }

// Only fetch_top is compared with its default, so a layer that replaces the other hooks but not
// this one still counts as not built.
int gui_live_symbols_built() { return gui_live_symbol_hooks.fetch_top != top_not_built; }

// Runs during static initialisation, so the hooks can be called without null tests. The order
// between source files is not fixed by the language, so hooks set from another file's static
// constructor could be overwritten here.
static struct live_hooks_init {
    live_hooks_init() { gui_live_symbol_hooks_reset(); }
} live_hooks_initialised;

// ---- Kernel calls ----

static Tcl_Interp *interp_or_main(Tcl_Interp *interp) { return interp ? interp : gui_main_interp; }

// A kernel call whose reply is taken out and the caller's result kept.
static int kernel_reply(Tcl_Interp *interp, const char *command, std::string *reply)
{
    // The reply must be copied out before the restore, which throws away the kernel's result. On
    // failure the reply holds the kernel's error text, which callers put in their own reports.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int status = gui_kernel_call(interp, command);
    *reply = Tcl_GetStringResult(interp);
    Tcl_RestoreInterpState(interp, saved);
    return status;
}

// Allocated with wlfiAlloc because the names kept in a WlfFile are released with wlfiFree. Gives
// null when memory runs out; s itself must not be null.
static char *copy_text(const char *s)
{
    size_t n = strlen(s) + 1;
    char *p = (char *)wlfiAlloc(n);
    if (p)
        memcpy(p, s, n);
    return p;
}

// On failure name is left untouched, and the reason goes both to the interpreter's result and to
// the log library's error. On success the result is cleared, so the name does not show up as a
// command's output.
int gui_kernel_log_file_name(Tcl_Interp *interp, std::string *name)
{
    if (gui_kernel_call(interp, "GetLogFileName") != TCL_OK) {
        Tcl_SetResult(interp, const_cast<char *>("Cannot get log file name."), TCL_STATIC);
        wlfiError(4, "Cannot get log file name from kernel.");
        return TCL_ERROR;
    }
    // Any length: a path of the kernel's is taken whole.
    *name = Tcl_GetStringResult(interp);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// ---- Opening in live mode ----

static void close_file_handle(WlfFile *f)
{
    // The -1 left in fd makes a second call do nothing, so wlfNumOpenFiles drops once per open.
    // The parcel cache is emptied along with the close, so data of the closed file is not served
    // later.
    if (f->fd >= 0) {
        close(f->fd);
        f->fd = -1;
        wlfNumOpenFiles--;
        wlfiParcelCacheClear();
    }
}

static void free_checkpoints(WlfFile *f)
{
    // The older link is read before its record is freed. current_checkpt points into the same
    // list, so both pointers are cleared together.
    for (WlfCheckpt *c = f->newest_checkpt; c;) {
        WlfCheckpt *o = c->older;
        wlfiFree(c);
        c = o;
    }
    f->newest_checkpt = f->current_checkpt = nullptr;
}

// Tells whether this log is alone: virtual files are not counted. Zero lets wlfiFileOpenLive set
// the session's resolution instead of having to match it.
static int count_other_logs(WlfFile *self)
{
    int n = 0;
    for (WlfFile *f = wlfFileList; f; f = f->next)
        if (f != self && f->mode != WLF_MODE_VIRTUAL)
            n++;
    return n;
}

// Opens the kernel's log into *io, or into a new record when *io is null. Returns 0 or the
// library's error code. On failure *io is not written: a new record is freed, while the caller's
// own record survives, closed and nameless if it had a file open.
int wlfiFileOpenLive(Tcl_Interp *interp, const char *filename, WlfFile **io)
{
    interp = interp_or_main(interp);
    WlfFile *f = *io;
    bool made = false;
    if (!f) {
        f = (WlfFile *)wlfiAlloc(sizeof(WlfFile));
        if (!f)
            return wlfiError(10, "wlfiFileOpen: Couldn't allocate WlfFile");
        // Zero is a valid descriptor, so closed has to be marked as -1 before fail or
        // close_file_handle can look at the record.
        f->fd = -1;
        f->mode = WLF_MODE_SIM;
        f->num_sigs = -1;
        made = true;
    }
    // Handle and name are dropped together, because a name left behind would make a later call
    // with the same name skip the open. The record is freed only if it was allocated in this call.
    auto fail = [&](int rc) {
        if (f->fd >= 0) {
            close_file_handle(f);
            wlfiFree(f->filename);
            f->filename = nullptr;
        }
        if (made)
            wlfiFileFree(f);
        return rc;
    };
    // An empty or null name also drops the old file, and then nothing is opened in its place. A
    // name equal to the stored one keeps file and checkpoints and skips the open below, leaving
    // just the resolution check.
    if (f->filename && (!filename || !*filename || strcmp(filename, f->filename) != 0)) {
        // Another file: the one open behind the old name goes with it.
        close_file_handle(f);
        free_checkpoints(f);
        wlfiFree(f->filename);
        f->filename = nullptr;
    }
    if (filename && *filename && !f->filename) {
        f->filename = copy_text(filename);
        if (!f->filename)
            return fail(wlfiError(10, "wlfiFileOpen: Couldn't allocate space for filename"));
        f->fd = open(filename, O_RDONLY | O_LARGEFILE);
        if (f->fd < 0) {
            wlfiFree(f->filename);
            f->filename = nullptr;
            return fail(wlfiError(4, "wlfiFileOpen: Couldn't open %s", filename));
        }
        wlfNumOpenFiles++;
        // O_LARGEFILE and the 64-bit stat allow logs past 2 GB where file offsets are otherwise 32
        // bits. If the size cannot be read it is taken as 0 and the open goes on;
        // gui_sim_file_update_now corrects it later.
        struct stat64 st;
        f->file_size = fstat64(f->fd, &st) == 0 ? (int64_t)st.st_size : 0;
        // A failure to load the checkpoints is reported and the open goes on.
        if (wlfiGetSimFileCheckpoints(interp, f) != TCL_OK)
            Tcl_ResetResult(interp);
    }
    // Asked even when no file was opened, since the session needs the time unit anyway. A kernel
    // that refuses does not undo the open: the record is handed over, 0 is returned and the
    // resolution stays as it was.
    if (gui_kernel_call(interp, "GetResolution") != TCL_OK) {
        Tcl_SetResult(interp, const_cast<char *>("Cannot get resolution from kernel."), TCL_STATIC);
        *io = f;
        return 0;
    }
    int res = resolution_lookup(Tcl_GetStringResult(interp));
    Tcl_ResetResult(interp);
    if (res < 0)
        return fail(wlfiError(4, "wlfiFileOpen: resolution limit differs from current environment: %s",
                              f->filename ? f->filename : "<NULL>"));
    f->resolution = res;
    // wlfiResolution is one value for the whole session, so a log may set it only when no other
    // real log is listed. With one more log in the list the count is 1, and a differing resolution
    // makes the open fail.
    if (count_other_logs(f) == 0) {
        wlfiResolution = res;
        time_set_resolution(res);
    } else if (res != wlfiResolution) {
        return fail(wlfiError(4, "wlfiFileOpen: resolution limit differs from current environment: %s",
                              f->filename ? f->filename : "<NULL>"));
    }
    *io = f;
    return 0;
}

// Gives the live dataset, creating, reopening or completing it as needed, so it can be called
// repeatedly. Null means no log could be opened; a log whose symbols could not be fetched is still
// returned, with top_region null.
WlfFile *gui_open_live_dataset(Tcl_Interp *interp, const char *logical_name)
{
    interp = interp_or_main(interp);
    WlfFile *live = gui_live_dataset();
    if (live) {
        if (live->fd < 0) {
            // The name is passed as a copy because a failing open may free live->filename during
            // the call.
            std::string stored = live->filename ? live->filename : "";
            wlfiFileOpenLive(interp, stored.c_str(), &live);
        }
    } else {
        std::string name;
        if (gui_kernel_log_file_name(interp, &name) != TCL_OK)
            return nullptr;
        WlfFile *f = nullptr;
        if (wlfiFileOpenLive(interp, name.c_str(), &f) != 0)
            return nullptr;
        f->mode = WLF_MODE_SIM;
        f->logical_name = copy_text(logical_name);
        if (!f->logical_name) {
            close_file_handle(f);
            wlfiFileFree(f);
            wlfiError(10, "wlfFileOpenByMode: Couldn't allocate space for logical name");
            return nullptr;
        }
        // The record is linked and made the live dataset only after the last step that can fail,
        // so the error paths above can free it without taking it out of any list.
        f->next = wlfFileList;
        wlfFileList = f;
        live = f;
        gui_set_live_dataset(f);
    }
    // A null top_region means the symbols are not loaded yet. The fetch is tried again on each
    // call until it gives a tree; the default context is then chosen and published under the
    // logical name.
    if (!live->top_region) {
        if (WlfSymbol *top = gui_live_symbol_hooks.fetch_top(live)) {
            live->top_region = top;
            live->current_context = wlfiDefaultTopScope(top);
            gui_set_current_context_var(live->logical_name, live->current_context);
        }
    }
    return live;
}

int gui_live_log_restarted(Tcl_Interp *interp)
{
    interp = interp_or_main(interp);
    WlfFile *live = gui_live_dataset();
    if (!live)
        return gui_open_live_dataset(interp, gui_sim_dataset_name()) ? TCL_OK : TCL_ERROR;
    // No parcel of the old log may be read again: the file is closed, its
    // checkpoints and symbols dropped, and it is opened anew. It stays the
    // current dataset when it was.
    bool was_current = wlfGetCurrentDataset() == live;
    // The WlfFile record itself is kept and refilled, so its place in wlfFileList and pointers to
    // it stay good over the restart; only its contents are dropped.
    wlfiDatasetForget(live);
    if (live->top_region)
        wlfDestroySymbolTree(live->top_region);
    live->top_region = live->current_context = nullptr;
    gui_live_symbol_hooks.forget_types();
    close_file_handle(live);
    // close_file_handle empties the cache only if the file was open, so it is emptied here for a
    // log that was already closed.
    wlfiParcelCacheClear();
    free_checkpoints(live);
    wlfiFree(live->filename);
    // The null name is what forces a real open: the kernel may answer with the same path as
    // before, and wlfiFileOpenLive would then keep the old state.
    live->filename = nullptr;
    // A negative num_sigs marks the archive count as unknown, and refresh_pack_files asks the
    // kernel again only in that case.
    live->num_sigs = -1;
    live->end_time = 0;
    live->end_delta = 0;
    // The array and its slot count are kept for reuse; only the heads, which belong to the old
    // log, are cleared.
    if (live->trigger_heads)
        memset(live->trigger_heads, 0, sizeof(WlfTriggerHead *) * (size_t)live->trigger_slots);
    std::string name;
    if (gui_kernel_log_file_name(interp, &name) != TCL_OK)
        return TCL_ERROR;
    if (wlfiFileOpenLive(interp, name.c_str(), &live) != 0)
        return TCL_ERROR;
    if (WlfSymbol *top = gui_live_symbol_hooks.fetch_top(live)) {
        live->top_region = top;
        live->current_context = wlfiDefaultTopScope(top);
    }
    if (was_current)
        wlfSetCurrentDatasetFile(live);
    return TCL_OK;
}

// ---- Kernel time ----

static int32_t now_hi;
static uint32_t now_lo;
static int32_t now_delta;

// The low word is unsigned so that it widens without sign bits, which would overwrite the high
// word. For example hi 1 and lo 5 give 4294967296 + 5 = 4294967301.
static int64_t cached_now() { return ((int64_t)now_hi << 32) | now_lo; }

// Finds the time in the cheapest way the state allows. While the simulation runs it reads the Tcl
// variables and makes no kernel call; otherwise it uses the cached time unless KernelNowStale is
// unset or starts with 1, and only then sends GetNow. Any failure gives the last known time.
int64_t gui_kernel_now(Tcl_Interp *interp)
{
    interp = interp_or_main(interp);
    if (!interp)
        return cached_now();
    const char *state = Tcl_GetVar2(interp, "tarokPriv", "state", TCL_GLOBAL_ONLY);
    if (state && strcmp(state, "running") == 0) {
        const char *lo = Tcl_GetVar2(interp, "tarokPriv", "Now.lo", TCL_GLOBAL_ONLY);
        const char *hi = Tcl_GetVar2(interp, "tarokPriv", "Now.hi", TCL_GLOBAL_ONLY);
        // Both words are taken or neither, so halves of two different times are not mixed. The
        // delta is not updated on this path: gui_kernel_delta keeps the value of the last GetNow.
        if (lo && hi) {
            now_hi = (int32_t)strtol(hi, nullptr, 10);
            now_lo = (uint32_t)strtoul(lo, nullptr, 0);
        }
        return cached_now();
    }
    const char *stale = Tcl_GetVar(interp, "KernelNowStale", TCL_GLOBAL_ONLY);
    if (stale && stale[0] != '1')
        return cached_now();
    std::string reply;
    if (kernel_reply(interp, "GetNow", &reply) != TCL_OK) {
        wlfiError(31, "GetNow(): %s", reply.c_str());
        return cached_now();
    }
    if (reply.empty()) {
        wlfiError(31, "GetNow: no value returned");
        return cached_now();
    }
    Tcl_Obj *list = Tcl_NewStringObj(reply.c_str(), -1);
    Tcl_IncrRefCount(list);
    int n = 0;
    Tcl_Obj **words = nullptr;
    if (Tcl_ListObjGetElements(nullptr, list, &n, &words) != TCL_OK || n < 3) {
        wlfiError(31, "GetNow(): %s", reply.c_str());
    } else {
        now_hi = (int32_t)strtol(Tcl_GetString(words[0]), nullptr, 10);
        // Base 0 accepts the low word in decimal or in hex, so both 16 and 0x10 read as 16. The
        // high word and the delta are read as decimal only.
        now_lo = (uint32_t)strtoul(Tcl_GetString(words[1]), nullptr, 0);
        now_delta = (int32_t)strtoul(Tcl_GetString(words[2]), nullptr, 10);
        // Cleared only after a complete reply of at least three words. After an error the flag
        // stays as it was, so the next call asks the kernel again.
        Tcl_SetVar(interp, "KernelNowStale", "0", TCL_GLOBAL_ONLY);
    }
    // The words point into this list, so its reference is released only after the last of them has
    // been read.
    Tcl_DecrRefCount(list);
    return cached_now();
}

int32_t gui_kernel_delta() { return now_delta; }

int gui_sim_file_update_now(WlfFile *file)
{
    if (!file || file->mode != WLF_MODE_SIM)
        return 0;
    // This call must come before the delta is read, since it is what refreshes now_delta.
    file->end_time = gui_kernel_now(nullptr);
    file->end_delta = now_delta;
    // The kernel appends to its file: the bounds follow, and a parcel read
    // while it was shorter is read again.
    if (file->fd >= 0) {
        struct stat64 st;
        // Any change of size counts, not just growth. An unchanged size keeps the cache, so
        // repeated refreshes of an idle log do not force parcels to be read again.
        if (fstat64(file->fd, &st) == 0 && (int64_t)st.st_size != file->file_size) {
            file->file_size = (int64_t)st.st_size;
            wlfiParcelCacheClear();
        }
    }
    return 0;
}

// ---- Archive numbers ----

int gui_kernel_archive_number(Tcl_Interp *interp)
{
    interp = interp_or_main(interp);
    std::string reply;
    if (!interp || kernel_reply(interp, "GetItemArchiveNumber", &reply) != TCL_OK) {
        wlfiError(31, "GetItemArchiveNumber: Error: %s", reply.c_str());
        return 0;
    }
    char *end = nullptr;
    long n = strtol(reply.c_str(), &end, 10);
    // No digits at all, a negative number or one above 0x3fffffff is refused and reported as 0.
    // Text after the digits is ignored, so "12 x" gives 12. The upper limit keeps the n + 1 in
    // wlfiReallocate within an int.
    if (end == reply.c_str() || n < 0 || n > 0x3fffffff) {
        wlfiError(31, "GetItemArchiveNumber: Error: %s", reply.c_str());
        return 0;
    }
    return (int)n;
}

int wlfiReallocate(WlfFile *file)
{
    int n = gui_kernel_archive_number(nullptr);
    file->num_sigs = n;
    // Archive numbers index the array directly, so n needs n + 1 slots. With 8 slots and n = 10,
    // an array of 11 is made and the 8 old heads are copied. A smaller count leaves the larger
    // array in place.
    if (file->trigger_slots < n + 1) {
        WlfTriggerHead **heads = (WlfTriggerHead **)wlfiAlloc(sizeof(WlfTriggerHead *) * (size_t)(n + 1));
        if (!heads)
            return wlfiError(10, "wlfiReallocate: Couldn't allocate signal array[%d]", n + 1);
        if (file->trigger_heads)
            memcpy(heads, file->trigger_heads, sizeof(WlfTriggerHead *) * (size_t)file->trigger_slots);
        wlfiFree(file->trigger_heads);
        file->trigger_heads = heads;
        file->trigger_slots = n + 1;
    }
    return 0;
}

// ---- Checkpoints ----

int wlfiGetSimFileCheckpoints(Tcl_Interp *interp, WlfFile *file)
{
    interp = interp_or_main(interp);
    if (gui_kernel_call(interp, "GetSimFileCheckpoints") != TCL_OK) {
        wlfiError(9, "wlfiGetSimFileCheckpoints: %s", Tcl_GetStringResult(interp));
        return TCL_ERROR;
    }
    Tcl_Obj *reply = Tcl_GetObjResult(interp);
    // The reply is the interpreter's result object, and items points into it. Without this
    // reference the Tcl_ResetResult below could free the list before its checkpoints are created.
    Tcl_IncrRefCount(reply);
    int n = 0;
    Tcl_Obj **items = nullptr;
    int status = TCL_OK;
    if (Tcl_ListObjGetElements(interp, reply, &n, &items) != TCL_OK) {
        wlfiError(9, "wlfiGetSimFileCheckpoints: %s", Tcl_GetStringResult(interp));
        status = TCL_ERROR;
    } else {
        Tcl_ResetResult(interp);
        status = wlfiCreateCheckpoints(interp, file, n, items);
        if (status != TCL_OK)
            wlfiError(9, "wlfiGetSimFileCheckpoints: %s", Tcl_GetStringResult(interp));
    }
    Tcl_DecrRefCount(reply);
    return status;
}

// Accepts a whole decimal word that fits 32 bits and refuses empty text, trailing characters and
// overflow: unsigned, 4294967295 passes and 4294967296 does not. A leading minus is tested by hand
// because strtoull accepts it and wraps. errno is cleared first since the conversions set it only
// on error.
static bool parse_word(Tcl_Obj *word, bool is_signed, int64_t *out)
{
    const char *text = Tcl_GetString(word);
    char *end = nullptr;
    errno = 0;
    if (!*text)
        return false;
    if (is_signed) {
        long long v = strtoll(text, &end, 10);
        if (*end || errno || v < INT32_MIN || v > INT32_MAX)
            return false;
        *out = v;
    } else {
        if (text[0] == '-')
            return false;
        unsigned long long v = strtoull(text, &end, 10);
        if (*end || errno || v > UINT32_MAX)
            return false;
        *out = (int64_t)v;
    }
    return true;
}

// Adds the descriptors in the order given and stops at the first bad one. Those before it stay in
// the file's list, so an error does not mean that nothing was added. Without a file the
// descriptors are not even parsed.
int wlfiCreateCheckpoints(Tcl_Interp *interp, WlfFile *file, int count, Tcl_Obj *const descriptors[])
{
    if (!file)
        return TCL_OK;
    for (int i = 0; i < count; i++) {
        int n = 0;
        Tcl_Obj **f = nullptr;
        bool good = Tcl_ListObjGetElements(nullptr, descriptors[i], &n, &f) == TCL_OK;
        // The kernel braces each descriptor once more.
        if (good && n == 1)
            good = Tcl_ListObjGetElements(nullptr, f[0], &n, &f) == TCL_OK;
        int64_t v[6] = {};
        good = good && n == 6;
        static const bool is_signed[6] = {false, true, false, true, false, false};
        for (int k = 0; good && k < 6; k++)
            good = parse_word(f[k], is_signed[k], &v[k]);
        if (!good) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "Bad descriptor passed to ", Tcl_GetString(descriptors[0]), ": ",
                             Tcl_GetString(descriptors[i]), nullptr);
            return TCL_ERROR;
        }
        // The six words are stream, offset high and low, time high and low, and delta. For example
        // "3 0 4096 1 5 2" gives stream 3, offset 4096, time 4294967301 and delta 2. The casts
        // through unsigned types avoid shifting a negative high word and keep sign bits out of the
        // low half.
        int64_t offset = (int64_t)(((uint64_t)(uint32_t)v[1] << 32) | (uint32_t)v[2]);
        int64_t time = (int64_t)(((uint64_t)(uint32_t)v[3] << 32) | (uint32_t)v[4]);
        if (wlfiFileAddCheckpoint(file, time, (int32_t)(uint32_t)v[5], (uint32_t)v[0], offset) != 0) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "wlfiCreateCheckpoints: ", wlfErrorMsg(), nullptr);
            return TCL_ERROR;
        }
    }
    return TCL_OK;
}

// Keeps the leading checkpoints (from the newest) whose stream word is at
// least first; everything older than the last of them goes.
static void drop_checkpoints(WlfFile *file, uint32_t first)
{
    // With streams 9, 7, 4, 2 from the newest on and first = 5, the walk stops at 4: 9 and 7 stay,
    // 4 and 2 are freed, and 7 becomes current. If even the newest is below first, nothing is
    // freed.
    WlfCheckpt *kept = nullptr;
    for (WlfCheckpt *c = file->newest_checkpt; c && c->stream >= first; c = c->older)
        kept = c;
    if (!kept)
        return;
    for (WlfCheckpt *c = kept->older; c;) {
        WlfCheckpt *o = c->older;
        wlfiFree(c);
        c = o;
    }
    kept->older = nullptr;
    file->current_checkpt = kept;
}

int wlf_CreateSimFileCheckpoint_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_ResetResult(interp);
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "stream ?descriptor ...?");
        return TCL_ERROR;
    }
    int64_t first = 0;
    if (!parse_word(objv[1], false, &first)) {
        Tcl_AppendResult(interp, "expected unsigned integer but got \"", Tcl_GetString(objv[1]), "\"", nullptr);
        return TCL_ERROR;
    }
    WlfFile *live = gui_live_dataset();
    if (!live)
        return TCL_OK;
    // Stream 0 means that no checkpoint is dropped. Dropping comes before adding, so the new
    // descriptors are not measured against first.
    if (first != 0)
        drop_checkpoints(live, (uint32_t)first);
    return wlfiCreateCheckpoints(interp, live, objc - 2, objv + 2);
}

// ---- Logging requests ----

static void append_word(Tcl_Obj *list, const char *word)
{
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(word, -1));
}

// Sends the request for the objects; the count, or -1 when the call failed.
static int send_log_request(Tcl_Interp *interp, bool stop, int modes, int flags,
                            const std::vector<std::string> &objects)
{
    Tcl_Obj *cmd = Tcl_NewListObj(0, nullptr);
    // The command is built as a Tcl list so that each path stays one word when the kernel parses
    // it, even with spaces, brackets or backslashes in the name.
    Tcl_IncrRefCount(cmd);
    append_word(cmd, stop ? "tvr_nolog" : "tvr_log");
    append_word(cmd, "-howmany");
    if (flags & GUI_LOGREQ_RECURSIVE)
        append_word(cmd, "-recursive");
    if (stop && (flags & GUI_LOGREQ_ALL))
        append_word(cmd, "-all");
    if (stop && (flags & GUI_LOGREQ_RESET))
        append_word(cmd, "-reset");
    modes &= 15;
    // Bits 1, 2, 4 and 8 stand for -in, -out, -inout and -internal, so modes 5 adds -in and
    // -inout. None or all four set means no restriction, and no words are sent.
    if (modes != 0 && modes != 15) {
        static const char *const words[4] = {"-in", "-out", "-inout", "-internal"};
        for (int b = 0; b < 4; b++)
            if (modes & (1 << b))
                append_word(cmd, words[b]);
    }
    for (const std::string &o : objects)
        append_word(cmd, o.c_str());
    std::string reply;
    int status = kernel_reply(interp, Tcl_GetString(cmd), &reply);
    Tcl_DecrRefCount(cmd);
    if (status != TCL_OK) {
        wlfiError(28, "%s", reply.c_str());
        Tcl_SetResult(interp, const_cast<char *>(reply.c_str()), TCL_VOLATILE);
        return -1;
    }
    int count = 0;
    // A braced reply carries a count and a warning: "{3 text}" is stripped to "3 text", giving
    // count 3 and the result "Warning: text". A plain reply is just the number.
    if (!reply.empty() && reply[0] == '{') {
        std::string body = reply.substr(1);
        if (!body.empty() && body.back() == '}')
            body.pop_back();
        count = (int)strtol(body.c_str(), nullptr, 10);
        size_t blank = body.find(' ');
        std::string warning = blank == std::string::npos ? "" : body.substr(blank + 1);
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Warning: %s", warning.c_str()));
    } else {
        count = (int)strtol(reply.c_str(), nullptr, 10);
    }
    if (count == 0 && !objects.empty()) {
        std::string names;
        for (const std::string &o : objects)
            names += (names.empty() ? "" : " ") + o;
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Warning: failed to log: %s", names.c_str()));
    }
    // The log file may come into being only with the first logged object, so its open is tried
    // after a request that logged something. gui_open_sim_log puts the interpreter's result back,
    // so a warning set above survives.
    if (!stop && count > 0)
        gui_open_sim_log(interp);
    return count;
}

int gui_open_sim_log(Tcl_Interp *interp)
{
    interp = interp_or_main(interp);
    WlfFile *live = gui_live_dataset();
    if (!live)
        return TCL_OK;
    if (live->fd < 0) {
        std::string name;
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        int status = gui_kernel_log_file_name(interp, &name);
        if (status == TCL_OK && wlfiFileOpenLive(interp, name.c_str(), &live) != 0)
            status = TCL_ERROR;
        // The caller's result is put back whether or not the open worked, so a failure here shows
        // only in the library's error and the return code.
        Tcl_RestoreInterpState(interp, saved);
        if (status != TCL_OK) {
            wlfiError(4, "Error: Signals logged, but cannot open log file \"%s\"", name.c_str());
            return TCL_ERROR;
        }
    }
    // New objects raise the kernel's archive count, so the known one is marked stale and
    // refresh_pack_files asks for it again.
    live->num_sigs = -1;
    return TCL_OK;
}

// The objects a symbol stands for in a request: a live one its full path
// as the kernel names it (no dataset prefix), a virtual one its inputs;
// symbols of other logs need nothing.
static int input_path(void *data, WlfSymbolId input, void *)
{
    auto *out = (std::vector<std::string> *)data;
    WlfSymbol *s = ObjResolve(input);
    if (!s || ObjGetFile(s) != gui_live_dataset())
        return 0;
    std::string path;
    ObjAppendFullName(s, &path, 0);
    out->push_back(path);
    return 0;
}

// Climbs from a bit, element or field to the whole signal: the outermost symbol reached before a
// parent that is not a value.
static WlfSymbol *top_signal(WlfSymbol *s)
{
    s = ObjResolve(s);
    while (s->parent && ObjIsValue(s->parent))
        s = s->parent;
    return s;
}

static void virtual_inputs(WlfSymbol *sym, std::vector<std::string> *out)
{
    sym = ObjResolve(sym);
    // Kind 2001 is followed down through its children, and those may be virtual in turn. Kinds
    // 2002 and 2004 pass their input list to input_path, and any other symbol is taken as it is.
    if (sym->kind == 2001) {
        WlfSymbol *previous = nullptr;
        // WLF_CHILDREN_LATER is a marker, not a list to walk, so a symbol carrying it adds no
        // objects here.
        for (WlfSymbol *c = sym->first_child == WLF_CHILDREN_LATER ? nullptr : sym->first_child; c; c = c->next) {
            WlfSymbol *t = top_signal(c);
            // Neighbouring children of one signal add it once, so the bits of a bus do not repeat
            // its path. Only the previous child is compared: children of A, A, B, A give A, B, A.
            if (t != previous)
                virtual_inputs(t, out);
            previous = t;
        }
    } else if (sym->kind == 2002 || sym->kind == 2004) {
        wlfApplyInputList(sym, input_path, out);
    } else {
        input_path(out, sym, nullptr);
    }
}

// Returns 0 or a library error code, 28 when the kernel refuses. A symbol of another log is no
// error: nothing is sent and count is left untouched.
static int log_one(Tcl_Interp *interp, WlfSymbol *sym, int *count, bool stop)
{
    interp = interp_or_main(interp);
    if (!sym)
        return wlfiError(2, stop ? "Null symbol passed to wlfStopLogSymbol.\n" : "Null symbol passed to wlfLogSymbol.\n");
    sym = ObjResolve(sym);
    std::vector<std::string> objects;
    // Virtuals are tested before the file check because one kept outside the live log can still
    // have inputs in it; input_path leaves out the inputs that are not.
    if (ObjIsVirtual(sym))
        virtual_inputs(sym, &objects);
    else if (sym->file != gui_live_dataset())
        return 0;
    else
        input_path(&objects, sym, nullptr);
    int n = send_log_request(interp, stop, 15, 0, objects);
    if (n < 0)
        return 28;
    if (count)
        *count = n > 0 ? n : 0;
    return 0;
}

int wlfLogSymbol(Tcl_Interp *interp, WlfSymbol *sym, int *count) { return log_one(interp, sym, count, false); }
int wlfStopLogSymbol(Tcl_Interp *interp, WlfSymbol *sym, int *count) { return log_one(interp, sym, count, true); }

// True for names such as /top/bus(3) or /top/bus[7:0]. list_request hands these to the kernel as
// written instead of matching them against the loaded symbols.
static bool ends_in_index(const std::string &p)
{
    return !p.empty() && (p.back() == ')' || p.back() == ']');
}

// Turns a Tcl list of patterns into one kernel request. Nothing is sent until all patterns are
// resolved, so an unknown prefix or an unmatched virtual pattern fails the whole request without
// logging part of it. count is 0 on each failure.
static int list_request(Tcl_Interp *interp, const char *patterns, int modes, int flags, int *count, bool stop)
{
    interp = interp_or_main(interp);
    if (count)
        *count = 0;
    Tcl_Obj *list = Tcl_NewStringObj(patterns ? patterns : "", -1);
    Tcl_IncrRefCount(list);
    int n = 0;
    Tcl_Obj **words = nullptr;
    if (Tcl_ListObjGetElements(interp, list, &n, &words) != TCL_OK) {
        Tcl_DecrRefCount(list);
        return TCL_ERROR;
    }
    std::vector<std::string> objects;
    int rc = 0;
    for (int i = 0; i < n && rc == 0; i++) {
        std::string pattern = Tcl_GetString(words[i]);
        WlfFile *file = nullptr;
        int unknown = 0;
        char prefix[300] = "";
        wlfSplitDatasetPrefix(pattern.c_str(), &file, &unknown, prefix);
        if (unknown) {
            rc = wlfiError(20, "Unknown dataset prefix: \"%s\"", prefix);
            break;
        }
        std::string rest = wlfStripDatasetPrefix(pattern.c_str(), nullptr);
        if (!file) {
            file = gui_live_dataset() ? gui_live_dataset() : gui_open_live_dataset(interp, gui_sim_dataset_name());
            // The live log that cannot be opened (another resolution than
            // the open logs', no name from the kernel) fails the request
            // with the reason, not a silent count of nothing.
            if (!file) {
                rc = wlfErrorNum() ? wlfErrorNum() : 4;
                break;
            }
        }
        // Recorded logs cannot be logged into, so their patterns are passed over without an error;
        // virtual files go on because their inputs may be live.
        if (file != gui_live_dataset() && file->mode != WLF_MODE_VIRTUAL)
            continue;
        // Before the live symbols are loaded the kernel matches the pattern.
        if (ends_in_index(rest) || (file->mode == WLF_MODE_SIM && !file->current_context)) {
            objects.push_back(rest);
            continue;
        }
        // The search gets its own writable, zero-terminated copy, and rest stays intact for the
        // kernel fallback and the error message below.
        std::vector<char> text(rest.begin(), rest.end());
        text.push_back('\0');
        WlfIteratorId it = wlfSymByPattern(text.data(), file->current_context, 0xFFF01F00u /* HDL signals and variables */, wlfModeSelAll,
                                           flags & GUI_LOGREQ_RECURSIVE);
        int found = 0;
        // found counts matches, not paths added: a virtual whose inputs all lie in other logs
        // still counts as found and does not trigger the fallback. A null iterator is treated as
        // no match.
        while (WlfSymbol *s = it ? wlfIterate(it) : nullptr) {
            found++;
            WlfSymbol *r = ObjResolve(s);
            if (ObjIsVirtual(r))
                virtual_inputs(r, &objects);
            else
                input_path(&objects, r, nullptr);
        }
        if (it)
            wlfIteratorDestroy(it);
        // The kernel's tree is the whole design: what the live dataset has
        // not loaded (a process's variables) it matches itself, and a name
        // it does not know either it refuses with its own message.
        if (!found && file->mode == WLF_MODE_SIM)
            objects.push_back(rest);
        else if (!found)
            rc = wlfiError(18, "No objects found matching: %s", rest.c_str());
    }
    Tcl_DecrRefCount(list);
    if (rc) {
        // TCL_VOLATILE makes Tcl copy the text, so the result does not depend on the library's
        // message buffer, which a later error may overwrite.
        Tcl_SetResult(interp, const_cast<char *>(wlfErrorMsg()), TCL_VOLATILE);
        return TCL_ERROR;
    }
    int got = send_log_request(interp, stop, modes, flags, objects);
    if (got < 0)
        return TCL_ERROR;
    if (count)
        *count = got > 0 ? got : 0;
    return TCL_OK;
}

int gui_log_list(Tcl_Interp *interp, const char *patterns, int modes, int flags, int *count)
{
    return list_request(interp, patterns, modes, flags, count, false);
}
int gui_nolog_list(Tcl_Interp *interp, const char *patterns, int modes, int flags, int *count)
{
    return list_request(interp, patterns, modes, flags, count, true);
}

// ---- The library's hooks ----

static int refresh_end(WlfFile *file) { return gui_sim_file_update_now(file); }
// Virtual files count as well as the live log; only files in view mode and null give 0.
static int is_live_data(WlfFile *file) { return file && file->mode != WLF_MODE_VIEW; }
// The live log's values are read from the kernel's file once it is open.
static int live_values_readable(WlfFile *file) { return file && file->fd >= 0; }
// A pack over a stale live log: the log's file is opened when the kernel
// has made it since, and the archive count asked again.
static int refresh_pack_files(void *)
{
    // A num_sigs of 0 or more is still valid and ends the step here, so the kernel is asked only
    // after a restart or a logging request has set it to -1.
    WlfFile *live = gui_live_dataset();
    if (!live || live->num_sigs >= 0)
        return 0;
    if (live->fd < 0 && gui_main_interp) {
        std::string name;
        Tcl_InterpState saved = Tcl_SaveInterpState(gui_main_interp, TCL_OK);
        // An empty name means there is no file to open yet, and the log stays closed. The
        // interpreter state is saved around this because the step may run inside another command,
        // whose result must not change.
        if (gui_kernel_log_file_name(gui_main_interp, &name) == TCL_OK && !name.empty())
            wlfiFileOpenLive(gui_main_interp, name.c_str(), &live);
        Tcl_RestoreInterpState(gui_main_interp, saved);
    }
    // Runs even when the file could not be opened. It sets num_sigs to 0 or more, so later calls
    // return early until the count is marked stale again.
    return wlfiReallocate(live);
}

void gui_live_log_register(Tcl_Interp *main_interp)
{
    // The library reaches the live log only through this record, so these must be set before it
    // packs, refreshes or reads live values. The checkpoint command is made in the main
    // interpreter, the same one used when a caller passes null.
    wlf_hooks.reallocate = wlfiReallocate;
    wlf_hooks.end_of_log_refresh = refresh_end;
    wlf_hooks.non_view_file_flag = is_live_data;
    wlf_hooks.sim_values_readable = live_values_readable;
    wlf_hooks.pack_refresh_sim_files = refresh_pack_files;
    Tcl_CreateObjCommand(main_interp, "wlf_CreateSimFileCheckpoint", wlf_CreateSimFileCheckpoint_cmd, nullptr,
                         nullptr);
}
