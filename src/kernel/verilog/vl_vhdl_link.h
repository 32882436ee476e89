// Where VHDL signals and Verilog nets meet: a VHDL signal reading a net (as
// a reader on the net, or through a port source of a Verilog kind), a VHDL
// signal driving a net (as a VHDL driver, or through a connection of a
// Verilog kind), and the list of nets that the initialisation pass defers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_update.h"
#include "kernel/verilog/vl_net.h"

// A connection or port source of a kind other than the VHDL port kind, on
// the same lists as a signal_connection: the net stands where the other
// signal stands, with the VHDL value kind of its signal (vl_vhdl_kind) in
// between; the conversion and frame words are not used.
struct vl_connection_rec {
    uint16_t kind;
    uint16_t reader_kind;
    vl_net_rec *net;
    void *unused[3];
    vl_connection_rec *next;
};
static_assert(offsetof(vl_connection_rec, kind) == offsetof(signal_connection, kind));
static_assert(offsetof(vl_connection_rec, reader_kind) == offsetof(signal_connection, pad));
static_assert(offsetof(vl_connection_rec, net) == offsetof(signal_connection, other));
static_assert(offsetof(vl_connection_rec, next) == offsetof(signal_connection, next));
static_assert(sizeof(vl_connection_rec) == sizeof(signal_connection));

// The byte a VHDL signal reads from the connection's net: the std_logic
// or bit value of the net's byte for those reader kinds, else the byte;
// while the kernel forces the net, of the byte it had before the force.
uint8_t vl_net_value_for_reader(signal_connection *connection);
// A VHDL signal's new value reaching the connection's net: in the run an
// event resolves the net at once; during initialisation the net's VHDL
// readers see the signal's value and the net waits on the deferred list.
void vl_vhdl_to_verilog_update(signal_rec *signal, signal_connection *connection, int no_event);
// A VHDL reader of a net gets the net's new value (as its kind sees it):
// a changed value becomes the signal's driving value and the signal is
// queued for update.
void vl_vhdl_reader_update(signal_rec *signal, unsigned previous, unsigned current);
// The value of a VHDL signal that drives a net: its first value byte.
unsigned vl_vhdl_signal_value(signal_rec *signal);

// The deferred list of the initialisation pass: a net put on it counts as
// queued until the pass ends and the list is moved to the head of the
// signal update list (in reverse order).
void vl_defer_net(vl_net_rec *net);
void vl_move_deferred_nets(void);
// Forgets the list (restart).
void vl_deferred_nets_reset(void);
int vl_deferred_net_count(void);
