// Run-time checks: contention (two or more drivers of a resolved signal at
// the strongest level present), float (a signal that stays high-impedance)
// and stability (pending transactions at periodic check times), reported to
// the transcript, a report file or a user Tcl command; and the user-visible
// name of a hierarchy node that messages print.
//
// The configuring command check_command is kept out of the kernel's
// command set: a program that wants the checks registers it itself.
#pragma once
#include <cstdint>
#include <tcl.h>

#include "kernel/core/monitor_triggers.h"

struct hier_rec;
struct signal_rec;
struct driver_rec;

// One driver of a checked signal or net bit: a Verilog net driver, a VHDL
// driver or a signal below that drives it through a port.
enum { CHECK_DRIVER_VL_NET = 0, CHECK_DRIVER_VHDL = 1, CHECK_DRIVER_SIGNAL = 2 };
struct check_driver {
    uint8_t previous;
    uint8_t current;
    uint8_t kind;
    void *object;               // driver_rec or signal_rec
    check_driver *next;
};

// A Verilog net bit checked: its net's hierarchy node and bit slot (the
// record's signal word is then the bit's record).
struct check_net_bit {
    hier_rec *node;
    int32_t slot;
};

struct contention_record {
    trigger_rec *trigger;
    tvrTime64T constraint;
    tvrTime64T start;
    signal_rec *signal;
    uint16_t node;              // the signal's place in the record tree
    uint16_t element;
    int violation;              // open (1), reported (2)
    check_driver *drivers;
    QvEvent *pending;
    check_net_bit bit;          // node null for a VHDL signal
};

struct float_record {
    float_trigger *trigger;
    tvrTime64T constraint;
    tvrTime64T start;
    signal_rec *signal;
    uint16_t node;
    uint16_t element;
    int violation;
    QvEvent *pending;
    check_net_bit bit;
};

// The algorithm of the contention check: on a change of the signal (fired
// 0) or from its limit event (fired 1).
void contention_check(void *record, int fired);
// The report of a float that began (ending 0) or ended (ending 1).
void float_check_report(float_trigger *trigger, int ending);
// restart and quit: the user commands told "done", then checks_reset.
void checks_done(void);
// Every check off, its records, constraint, command and report file gone.
void checks_reset(void);

// The node's full path, with "(index)" when asked; a node hidden in a unit
// compiled without debugging information is named by a visible connected
// node, else by its visible scope's path and "<internal nodebug node>".
const char *driver_owner_name(hier_rec *node, int with_index, int index, char *buffer, int size);
hier_rec *visible_node_for(hier_rec *node);

// The stability check's process ("<check stable>"): once per check
// interval it advances the cycle counter and reports every pending signal
// transaction and process wake-up of the time wheel.
void check_stable_process(void *argument);
void stability_report(const char *signal, const char *driver);
// The signal (or process) and driver of a pending event; 0 for an event
// the check does not report.
int stable_check_scan_event(const QvEvent *event, const void **signal, const void **driver);

// check float|contention config|add|off ..., check stable on|off ...
int check_command(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The shell's evaluation of user commands. Defaults (no shell): the
// kernel's own interpreter.
struct checks_shell_hooks_t {
    // Evaluates a command in the user's interpreter and shows its result;
    // 0 when it ran.
    int (*user_eval_print)(const char *command);
    // Evaluates a command in the user's interpreter; 0 when it ran, with
    // its result in the kernel interpreter's result.
    int (*user_eval)(const char *command);
};
extern checks_shell_hooks_t checks_shell_hooks;
void checks_shell_hooks_reset(void);

// Binds the monitor hooks and the restart reset entry.
void checks_bind(void);
