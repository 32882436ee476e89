// The shell's datasets: every waveform log it has open under a logical
// name (view logs, the live simulation log, the virtuals dataset), the
// current dataset, each dataset's current context in the CurrentContext
// array, and the Tcl commands behind the dataset user commands.
#pragma once
#include <cstdint>
#include <string>
#include <tcl.h>

struct WlfFile;
struct WlfSymbol;

// The configured names: the live dataset ("sim"), the virtuals dataset
// ("virtuals") and the prefix of view datasets ("view").
const char *gui_sim_dataset_name();
const char *gui_virtual_dataset_name();
const char *gui_view_dataset_prefix();
void gui_set_sim_dataset_name(const char *name);
void gui_set_virtual_dataset_name(const char *name);
void gui_set_view_dataset_prefix(const char *name);

// Opens a dataset by mode (1 view, 2 virtual, 3 live); none with the log
// library's error set.
WlfFile *wlfFileOpenByModeLive(const char *logical_name, int mode, const char *filename);
// The one virtuals dataset (made on first use), its root and regions 1..5
// (Signals, Functions, Design, Implicits, Explicits).
WlfFile *gui_virtuals_dataset();
WlfSymbol *gui_virtuals_root();
WlfSymbol *gui_virtuals_region(int n);
// The time at which a dataset's values are current.
int64_t gui_dataset_now(WlfFile *file);

WlfFile *gui_current_dataset();
WlfFile *gui_live_dataset();
void gui_set_live_dataset(WlfFile *file);
// Makes a log current (never the virtuals dataset); 0 when refused.
int gui_set_current_dataset(WlfFile *file);
// Sets CurrentContext(name) to the full path of the context.
void gui_set_current_context_var(const char *name, WlfSymbol *context);

// True while the shell itself sets an element of CurrentContext (its write
// trace then leaves the value as it is).
int gui_setting_context_var();
// Binds the dataset layer's entries of the object and simulator commands.
void gui_datasets_bind();

// The next free view name.
std::string gui_next_namespace_name();
// The first dataset in list order that is not the virtuals one becomes
// current (none when there is none).
void gui_pick_current_dataset();

// The live dataset's kernel group size (default 5000; 0 the kernel's own).
extern int gui_kernel_group_size;
// 1 once a virtual object exists.
int gui_virtuals_modified();
// The dataset-backed control variables (name: the variable, or the
// tarokPriv element): a read (value null) gives the value in *text, a
// write checks and applies value; TCL_ERROR with the message in *text.
int gui_dataset_variable(const char *name, const char *value, std::string *text);

// Registers the eleven dataset commands in the main interpreter.
void gui_datasets_register(Tcl_Interp *main_interp);
