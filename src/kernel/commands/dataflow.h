// Dataflow navigation: the small graph the shell's dataflow window shows,
// one node for a process, a VHDL signal or a Verilog net with the lists of
// its neighbours (inputs, outputs), and the commands that build, walk and
// free it.
#pragma once
#include <cstdint>
#include <tcl.h>

struct hier_rec;
struct process_rec;
struct signal_rec;
struct trigger_rec;

constexpr int32_t DF_WHOLE = -9999;

struct dataflow_obj {
    dataflow_obj *inputs;
    dataflow_obj *outputs;
    process_rec *process;       // process node
    signal_rec *signal;         // signal node
    hier_rec *net;              // net node
    hier_rec *alias;            // the node through which the signal was found, or null
    hier_rec *region;           // where the signal or net was found
    int input;                  // set on every node of a process's input list
    int32_t left, right;        // the part shown; DF_WHOLE for the whole object
    dataflow_obj *next;         // next node of the list it belongs to
};

// How many entries from the head a list is searched for a duplicate.
constexpr int DF_DUPLICATE_WINDOW = 52;

// The signal a signal word stands for: the actual of a port alias record
// (the alias node given back), else the signal itself.
signal_rec *df_actual_signal(void *signal, hier_rec **alias_out);

// The object a port signal is connected to in an enclosing region: the
// cursor moves up from its region, one region at a time, to the root; the
// signal found (null when none). bit_out: a Verilog bit's table slot.
signal_rec *find_process_of_signal(signal_rec *signal, hier_rec **region_cursor, int *bit_out);

// The triggers' processes.
process_rec *df_trigger_process(const trigger_rec *trigger, int index);
int df_trigger_holds(const trigger_rec *chain, const process_rec *process);
int df_reads_signal(const signal_rec *signal, const process_rec *process);
int df_drives_signal(const signal_rec *signal, const process_rec *process);
// The action indexes whose triggers name their object as the process.
int df_object_trigger_index(int index);

// Node builders (null for nothing to show).
dataflow_obj *df_process_node(process_rec *process);
dataflow_obj *df_signal_node(signal_rec *signal, hier_rec *region, hier_rec *alias);
dataflow_obj *df_net_node(hier_rec *net, hier_rec *region);
// Frees a node with its lists and forgets their ids.
void df_free(dataflow_obj *node);
// Frees every graph (restart).
void df_free_all(void);

// Texts of a node.
const char *dataflow_obj_label(const dataflow_obj *node);
const char *dataflow_obj_value(const dataflow_obj *node);
const char *dataflow_obj_full_name(const dataflow_obj *node);

// Adds a neighbour at the head of the list unless one of its first 52
// entries shows the same process, or the same signal or net whole or with
// the same range; the node added, or null.
dataflow_obj *df_add_neighbour(dataflow_obj **list, process_rec *process, signal_rec *signal, hier_rec *net,
                               hier_rec *region, hier_rec *alias, int32_t left, int32_t right);
// Calls fn for every process the triggers of a chain wake.
void df_trigger_processes(const trigger_rec *chain, void (*fn)(process_rec *, void *), void *user);

// Verilog nets: their walks over the net records (dataflow_vl.cpp).
struct dataflow_vl_hooks_t {
    // Adds the net's drivers (inputs) or readers (outputs) to the list;
    // 0 when the walk cannot be made (the message in text).
    int (*net_neighbours)(dataflow_obj *node, int outputs, dataflow_obj **list, const char **text);
    // Adds the net found in region when the process drives it (drives
    // set) or reads it: whole, or its runs of passing bits as ranges.
    int (*scan_net)(hier_rec *net, hier_rec *region, const process_rec *process, int drives, dataflow_obj **list);
    // A Verilog net bit met through a VHDL signal's connection: the
    // processes (and linked signals) that drive it, or that read it.
    void (*bit_neighbours)(void *bit, int outputs, dataflow_obj **list);
    // The region of a gate's or UDP's process (whose region word is its
    // instance record), null for any other process.
    hier_rec *(*instance_region)(const process_rec *process);
};
extern const dataflow_vl_hooks_t dataflow_vl_defaults;
extern dataflow_vl_hooks_t dataflow_vl_hooks;
void dataflow_vl_hooks_reset(void);

int BeginDataflowProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int BeginDataflowSignalWithObj_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int BeginDataflowSignalWithDObj_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowInputByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowOutputByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowNextObject_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowObjLabel_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowObjValue_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowObjFullName_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowProcessID_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetDataflowSignalID_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Registers the restart step that frees every graph (once).
void dataflow_register_restart(void);
