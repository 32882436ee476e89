// The live simulation log: the kernel's own waveform log read by the shell
// as the dataset "sim" (mode 3). The resolution, checkpoints, archive
// numbers, end time and symbols come from the kernel over the link; the
// values come from the file. Logging requests, the kernel's time and the
// shell's handling of the log library's errors.
#pragma once
#include <cstdint>
#include <string>
#include <tcl.h>

struct WlfFile;
struct WlfSymbol;

// The live symbols' routines (the kernel's browsing queries). Each has a
// default that fails visibly until the live symbol layer sets it.
struct gui_live_symbol_hooks_rec {
    // The kernel's top context of the live log (GetObjTop), made the log's
    // top; null with the log library's error set.
    WlfSymbol *(*fetch_top)(WlfFile *file);
    // Forgets the shell's cache of kernel type descriptors.
    void (*forget_types)();
    // The symbol a kernel context-id path (innermost first) names below
    // the live log's top; null when none.
    WlfSymbol *(*resolve_context_path)(WlfFile *file, Tcl_Obj *ids);
    // The kernel's object identifier of a live symbol (kind letter and
    // number), null when it has none.
    const char *(*object_id)(WlfSymbol *sym);
};
extern gui_live_symbol_hooks_rec gui_live_symbol_hooks;
void gui_live_symbol_hooks_reset();
// True once the live symbol layer has set its routines.
int gui_live_symbols_built();

// Opens (or reopens) the live log in live mode: the kernel's file name is
// kept and opened read-only when given (an empty name leaves the record
// without a file), the checkpoints fetched, the resolution asked of the
// kernel. *file may be null (a record is made) or a reused record. 0, or
// a log-library error number with its text set.
int wlfiFileOpenLive(Tcl_Interp *interp, const char *filename, WlfFile **file);
// The live branch of the dataset opener: the live dataset, made on first
// use (its file opened when the kernel has a log), its top context fetched.
WlfFile *gui_open_live_dataset(Tcl_Interp *interp, const char *logical_name);
// The kernel's log file name into *name ("" when it has none); TCL_ERROR
// with "Cannot get log file name." in the result when the call fails.
int gui_kernel_log_file_name(Tcl_Interp *interp, std::string *name);

// The kernel's current time (from tarokPriv while running, else GetNow
// once per KernelNowStale change) and its delta.
int64_t gui_kernel_now(Tcl_Interp *interp);
int32_t gui_kernel_delta();
// A mode-3 log takes the kernel's time and delta as its end.
int gui_sim_file_update_now(WlfFile *file);
// The highest archive number in use (0 on failure).
int gui_kernel_archive_number(Tcl_Interp *interp);
// The log library's hook: the live log's archive count and trigger array.
int wlfiReallocate(WlfFile *file);
// Checkpoints of the live log from the kernel, and descriptors loaded into
// a log's list (TCL_OK / TCL_ERROR with the message in interp).
int wlfiGetSimFileCheckpoints(Tcl_Interp *interp, WlfFile *file);
int wlfiCreateCheckpoints(Tcl_Interp *interp, WlfFile *file, int count, Tcl_Obj *const descriptors[]);
// The command the kernel sends for every checkpoint it writes.
int wlf_CreateSimFileCheckpoint_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);

// Logging requests. Flags: 1 recursive, 2 all (stop only), 4 reset (stop
// only); modes: the port-mode mask (1 in, 2 out, 4 inout, 8 internal).
enum { GUI_LOGREQ_RECURSIVE = 1, GUI_LOGREQ_ALL = 2, GUI_LOGREQ_RESET = 4 };
int wlfLogSymbol(Tcl_Interp *interp, WlfSymbol *sym, int *count);
int wlfStopLogSymbol(Tcl_Interp *interp, WlfSymbol *sym, int *count);
int gui_log_list(Tcl_Interp *interp, const char *patterns, int modes, int flags, int *count);
int gui_nolog_list(Tcl_Interp *interp, const char *patterns, int modes, int flags, int *count);
// After a logging request that logged objects: the live log's file opened
// when it has none, its archive count marked stale.
int gui_open_sim_log(Tcl_Interp *interp);
// The kernel started a new log under the same name (restart): the live
// dataset's symbols are dropped, its file reopened, the parcel cache cleared.
int gui_live_log_restarted(Tcl_Interp *interp);

// Installs the live-mode steps in the log library's hook record and
// registers wlf_CreateSimFileCheckpoint.
void gui_live_log_register(Tcl_Interp *main_interp);
