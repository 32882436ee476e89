// Switching activity: power counting (full transitions, interrupted
// transitions and the time spent at 0, 1 and X per node) and toggle
// counting (changes to 0 and to 1 per node) over chosen VHDL signals and
// Verilog nets, with their reports. Nodes are the scalar elements of type
// bit or std_logic of a signal, or the bits of a net.
#pragma once
#include <cstdint>
#include <cstdio>
#include <tcl.h>

#include "kernel/core/monitor_triggers.h"

struct hier_rec;
struct rbt_tree;

// Level classes: std_logic 1 X, 2 low, 3 high; nets the value's low two
// bits (0 low, 1 high, 2 and 3 unknown); bits the value. 255: none yet.
constexpr uint8_t POWER_CLASS_NONE = 255;

// A power record: a trigger of the node's event chain, the counts from its
// third word on (what the counting routines get).
struct power_record {
    trigger_rec  *next;
    void         *action;
    int64_t       last_change;
    int64_t       at_zero, at_one, at_x;
    uint32_t      tc, ti;
    void         *node;          // signal record or net value
    hier_rec     *object;        // for naming
    power_record *next_record;
    int32_t       index;         // element index word (-1: the whole object)
    int32_t       companion;
    uint8_t       current, previous;
    uint8_t       kind;          // SW_BIT, SW_STD_LOGIC, SW_NET
    uint8_t       pad;
};
static_assert(offsetof(power_record, last_change) == 8);

struct toggle_record {
    toggle_trigger head;         // to_zero, to_one; object: the signal record or net value
    hier_rec      *object;
    int32_t        index;
    int32_t        companion;
    toggle_record *next_record;
    int32_t        kind;         // SW_BIT, SW_STD_LOGIC, SW_NET
};

enum { SW_BIT, SW_STD_LOGIC, SW_NET };

struct power_set_t {
    rbt_tree     *tree;
    power_record *head, *tail;
    int64_t       interval_start;
};
struct toggle_set_t {
    rbt_tree      *tree;
    toggle_record *head, *tail;
};
extern power_set_t *power_set;
extern toggle_set_t *toggle_set;

// The counting routines the dispatcher's actions call (the record from
// its third word on).
void power_count_bit(void *record, uint8_t value);
void power_count_std_logic(void *record, uint8_t power_class);
void power_count_net(void *record, uint8_t value);

// Takes one node into the sets (the node's event chain gets the trigger).
// A node that has a record already gets no second one. The record, or
// null when the node had one.
power_record  *power_add_node(void *node, trigger_rec **chain, int kind, hier_rec *object, int32_t index);
toggle_record *toggle_add_node(void *node, trigger_rec **chain, int kind, hier_rec *object, int32_t index);

// Forgets the sets (restart).
void power_reset(int);
void toggle_reset(int);

// The output both reports write through: the transcript, a file, or
// nothing while rows go to a shell command.
extern int (*report_output)(const char *fmt, ...);
int  report_output_open(Tcl_Interp *interp, const char *file);
void report_output_suppress();
void report_output_close();

// What the reports ask of the shell: a command evaluated and answered in
// the interpreter's result, and one whose output is printed.
struct switching_shell_hooks_t {
    int (*user_eval_async)(const char *command);
    int (*user_eval_print)(const char *command);
};
extern switching_shell_hooks_t switching_shell_hooks;

int power_command(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int toggle_command(ClientData, Tcl_Interp *interp, int argc, const char **argv);
