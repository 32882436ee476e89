// Where VHDL signals and Verilog nets meet: a VHDL signal reading a net (as
// a reader on the net, or through a port source of a Verilog kind), a VHDL
// signal driving a net (as a VHDL driver, or through a connection of a
// Verilog kind), and the list of nets that the initialisation pass defers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_update.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"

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
// queued for update. An in port in the run takes the value at once, as an
// in port takes its actual's, also over a force that drives it; a frozen
// one keeps its buffers and is only made active.
void vl_vhdl_reader_update(signal_rec *signal, unsigned previous, unsigned current);
// The in ports of VHDL entities below Verilog modules and the net bits
// they read (through the bit's slot, which follows a merge of nets):
// noted as the ports are made, so that a port can find its net again.
void vl_vhdl_reader_note(signal_rec *signal, vl_net_slot *slot, int kind);
// A released in port that reads a net takes the net's value (as its kind
// sees it) back: a frozen port has it as its value, to be deposited
// against the frozen one (1); any other has it as its driving value, for
// its own update to compare with its value (0); -1 when the signal reads
// no net.
int vl_vhdl_reader_release(signal_rec *signal);
// Forgets the ports noted (restart).
void vl_vhdl_readers_reset(void);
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
