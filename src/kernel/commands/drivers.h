// drivers: who drives a signal, with which value, and what is already
// scheduled on it, as a tree of lines (the command's result text).
#pragma once
#include <tcl.h>

#include <string>

struct signal_rec;

int tvr_drivers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// One level of the tree for a VHDL signal record and, one level deeper,
// what is connected below it.
void drivers_list_signal(signal_rec *signal, int depth, std::string &out);
// The record that carries the drivers: up through port connections to the
// first record with none above it.
signal_rec *driver_source_follow(signal_rec *signal);
