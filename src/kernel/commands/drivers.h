// drivers: who drives a signal, with which value, and what is already
// scheduled on it, as a tree of lines (the command's result text).
#pragma once
#include <tcl.h>

#include <string>

struct signal_rec;
struct vl_net_rec;
struct vl_switch_rec;

int tvr_drivers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// One level of the tree for a VHDL signal record and, one level deeper,
// what is connected below it.
void drivers_list_signal(signal_rec *signal, int depth, std::string &out);
// One level of the tree for a Verilog net bit (reached through the switch
// when one is given) and, one level deeper, the nets joined to it by
// switches that are on and the VHDL ports joined to it.
void drivers_list_net(vl_net_rec *net, const vl_switch_rec *sw, int depth, std::string &out);
// The record that carries the drivers: up through port connections to the
// first record with none above it. A port fed across the language boundary
// by a Verilog net bit gives null, with the bit in net_out.
signal_rec *driver_source_follow(signal_rec *signal, vl_net_rec **net_out);
