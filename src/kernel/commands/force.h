// force and noforce: values given to signals from the command line, at
// once or as a waveform of value-time pairs, repeated with a period and
// cancelled at a time, in one of three kinds (deposit, drive, freeze).
#pragma once
#include <tcl.h>

#include <cstdint>

#include "kernel/commands/object_lookup.h"

struct process_rec;
struct signal_rec;
struct type_desc;

// Force kinds.
enum { FORCE_DEFAULT = 0, FORCE_DEPOSIT = 1, FORCE_DRIVE = 2, FORCE_FREEZE = 3 };

struct force_entry {
    type_desc *type;       // of the forced part
    void *value;           // parsed for that type
    int64_t delay;         // after the previous entry (the first: after the command)
    force_entry *next;
};

struct force_rec {
    int kind;
    char *name;                  // the matcher's name: full path and selection
    signal_rec *signal;          // the VHDL signal, or null
    value_ref part;              // the forced part's signal structure
    signal_rec *whole_cell;      // the structure's cell of a signal without an element table
    force_entry *entries;
    process_rec *step_process;
    force_entry *cursor;         // the entry applied last, null before the first
    int repeat;
    int64_t repeat_gap;
    int64_t cancel_time;         // negative: none
    process_rec *cancel_process;
    force_rec *next;
    int is_net;                  // a Verilog net: part is {selected net type, bit slots}
};

// The records with work still to come.
extern force_rec *force_list;

int force_command(Tcl_Interp *interp, int argc, const char **argv);
int noforce_command(Tcl_Interp *interp, int argc, const char **argv);

// Intercepts of tvr_force and tvr_noforce (set by foreign code): the before
// hook's 2 skips the command with ok, another non-zero status is the
// command's; the after hook's non-zero status and result replace the
// command's.
typedef int (*force_intercept)(ClientData, Tcl_Interp *, int, const char **);
void force_set_intercepts(force_intercept before, force_intercept after);
void noforce_set_intercepts(force_intercept before, force_intercept after);

int tvr_force_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_noforce_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

void force_free(force_rec *record);
// Restart hook: every record, the net force process, the first-force mark.
void force_free_all(void *, void *);

// The force driver of a scalar element signal: an existing one owned by
// "<force>", else a new one.
struct driver_rec;
driver_rec *force_driver_of(signal_rec *signal);
// Releases every scalar element of the structure whose first driver is a
// force driver; every element touched gets its update chosen again and is
// queued, so a frozen or deposited element takes its driving value again.
void force_release(const value_ref *part, const type_desc *value_type);
