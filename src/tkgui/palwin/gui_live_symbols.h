// The live simulation dataset's symbols: proxies of the kernel's records
// built from the object descriptions its browsing queries return, fetched
// on first use in batches, kept in step with the kernel (children,
// processes, variables, subelements, archive numbers); path lookup, the
// current context, design-unit information, the values of live objects at
// the current time, and the shell's change events.
#pragma once
#include <cstdint>
#include <string>
#include <tcl.h>

#include "tkgui/wlf/wlf.h"

struct WlfSymbol;
struct WlfFile;

// Descriptions asked per request (TvrKernelGroupSize; 0 lets the kernel
// choose). Negative values are refused by gui_set_kernel_group_size.
extern int gui_kernel_group_size;
int gui_set_kernel_group_size(const char *text);
// While set, no region or structure change events are raised.
extern int gui_change_events_held;
// The live simulation log whose symbols these are (set by the live log
// layer when it opens the dataset).
extern WlfFile *gui_live_symbols_file;
// Kernel requests sent by this layer (for measurements).
extern unsigned long gui_live_request_count;

// Object identifiers: the kind letter and the pointer in decimal.
std::string gui_object_id(char letter, uintptr_t value);
// The pointer of an identifier with that letter (any letter when 0).
bool gui_object_id_value(const char *text, char letter, uintptr_t *value);

// An archive-number list: no list and 0 for "" or "-1"; error 15 for a
// list that does not parse (the log library's error set, 0 otherwise).
int allocateArchiveNumbers(const char *text, uint32_t **numbers, int *count);

// A symbol built from one reply element (or refilled: existing); null
// with the log library's error set (*error its number; 0 for an element
// of 0 or 1 words, which gives nothing).
WlfSymbol *initObj(Tcl_Interp *interp, const char *description, WlfSymbol *existing, int *error);
WlfSymbol *initProcObj(Tcl_Interp *interp, WlfSymbol *parent, const char *entry, int with_parent, int *error);
WlfSymbol *initVarObj(Tcl_Interp *interp, WlfSymbol *process, const char *entry, int *error);

// The children of a symbol, fetched from the kernel on first use.
WlfSymbol *ObjGetChildrenLive(WlfSymbol *sym);
// The processes of a live context (merged by checksum into its list).
WlfSymbol *gui_live_processes(WlfSymbol *context);
// The retired process chain of the live log, and its release.
WlfSymbol *gui_retired_processes();
void gui_release_retired_processes();

// Completes a value symbol's descriptor with its archive numbers (0, or
// the log library's error number).
int completeValueDesc(WlfSymbol *sym, int may_log);
int gui_ensure_value_desc(WlfSymbol *sym, int may_log);
// Logging a signal the kernel reports not logged (the live log layer).
extern int (*gui_live_log_symbol)(Tcl_Interp *interp, WlfSymbol *sym, int *count);

// The live log's top context (GetObjTop when missing).
WlfSymbol *gui_live_top(Tcl_Interp *interp);
// The symbol a list of "C"/"P" identifiers (innermost first) names.
WlfSymbol *gui_resolve_context_path(Tcl_Interp *interp, Tcl_Obj *ids);
// The live dataset's current context (GetContextCurrent).
WlfSymbol *gui_live_current_context(Tcl_Interp *interp);
// Path lookup in a dataset; *rest the unconsumed part (may be null).
WlfSymbol *wlfLookupPathLive(WlfSymbol *context, const char *path, int complete, int scopes, std::string *rest);
// A path of the current dataset (a dataset prefix selects another).
WlfSymbol *gui_lookup_path(const char *path);
// A context's design-unit record (ContextDu once), or null.
struct WlfDesignUnit *gui_context_data(Tcl_Interp *interp, WlfSymbol *context);
// ContextChanged: the region named by the context path fetched again.
int gui_refresh_context(Tcl_Interp *interp, const char *ids);

void gui_trigger_context_changed(WlfSymbol *sym);
void gui_trigger_structure_changed(WlfSymbol *sym);

// Process queries.
int gui_kernel_active_process_count(Tcl_Interp *interp);
int gui_kernel_active_process_by_idx(Tcl_Interp *interp, int index, WlfSymbol **parent, std::string *name,
                                     uintptr_t *pointer, int *state);
int gui_kernel_process_state(Tcl_Interp *interp, WlfSymbol *process);
WlfSymbol *gui_kernel_process_parent(Tcl_Interp *interp, WlfSymbol *process);
int gui_kernel_process_name(Tcl_Interp *interp, WlfSymbol *process, std::string *name);
WlfSymbol *tree_process_parent(Tcl_Interp *interp, WlfSymbol *process);
WlfSymbol *gui_find_process_symbol(Tcl_Interp *interp, WlfSymbol *process);

// The value of a live object at the current time (GetObjValue); 0, or the
// log library's error number.
int gui_get_obj_value_text(Tcl_Interp *interp, WlfSymbol *sym, const char *radix, int width, std::string *out);
// The values of several live objects in one GetGroupValues request.
int gui_get_group_values(Tcl_Interp *interp, WlfSymbol *const syms[], int count, const char *radix, int width,
                         std::string *texts);
// The text of a value at a time, radix a radix_code (from the kernel at
// or after the live dataset's current instant, else from the logs through
// gui_wlf_value_text); 0, or the log library's error number.
int gui_signal_value_text(WlfSymbol *sym, int64_t time, int delta, int radix, int width, std::string *text);
// The shell's drawing of a prepared pack's items at its instant.
int wlfDrawStringValuesLive(WlfPackId pack, WlfDrawCB func, void *data);
// The list window's strobe: the first wakeup and the record re-registered
// one period later after each.
typedef int (*gui_strobe_fn)(void *data, int64_t time);
int list_add_strobe_wakeup(WlfPackId pack, int64_t strobe_start, int64_t period, int64_t scan_start,
                           gui_strobe_fn func, void *data);
int64_t gui_first_strobe(int64_t strobe_start, int64_t period, int64_t scan_start);

// Registers GetHOIDFromPath, GetPathFromHOID and binds the log library's
// live entries.
void gui_live_symbols_register(Tcl_Interp *main_interp);
