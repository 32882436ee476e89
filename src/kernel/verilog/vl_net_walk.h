// Walks over the nets joined to a net or a VHDL signal: through switches,
// through the VHDL signals linked to a net (driving it, reading it, joined
// to it through a port, or driven by it), and through the nets that a VHDL
// signal's connections and port sources name. The drivers listing clears
// the switch-network visit marks this way before it walks a net.
#pragma once

#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/verilog/vl_net.h"

// Every net and VHDL signal reachable from the start (either may be null),
// each visited once; a VHDL signal's ports, upward link and element
// signals are followed too. The visitor returns nothing; the walk's own
// marks are gone when it returns.
typedef void (*vl_net_walk_visit)(vl_net_rec *net, void *user);
void vl_walk_joined_nets(vl_net_rec *net, signal_rec *signal, vl_net_walk_visit visit, void *user);

// Clears the switch-network visit marks of every net so reachable.
void vl_clear_switch_marks(vl_net_rec *net);
void vl_clear_switch_marks_of_signal(signal_rec *signal);

// The net a connection or port source of a Verilog kind names (null for a
// VHDL port connection).
vl_net_rec *vl_connection_net(const signal_connection *connection);
