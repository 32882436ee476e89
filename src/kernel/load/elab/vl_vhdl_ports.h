// Where Verilog module ports meet VHDL signals: a VHDL signal joined to a
// Verilog port or port bit, the ports of a module instantiated from VHDL
// taking their actuals from the posted port map, the ports of a VHDL
// entity instantiated from a Verilog module made from the instance's
// connection list, and the connections left over after an entity's ports.
#pragma once
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/verilog/vl_ports.h"

// The VHDL value kind of a type (vl_vhdl_kind), or -1: an enumeration
// whose first literal is 'U' with at most 9 literals is std_logic, '0'
// with at most 2 literals is bit, the character type's nul with at most
// 256 literals the byte type.
int vl_vhdl_kind_of(const type_desc *type);

// Direction flags of a link: 1 the VHDL signal drives the net, 2 the net
// drives the signal, 3 both.
enum { VL_LINK_VHDL_DRIVES = 1, VL_LINK_VERILOG_DRIVES = 2 };

// Joins a scalar VHDL signal and a net bit; 0 done, 1 the signal's type is
// no VHDL kind (reported, naming the port).
int vl_connect_vhdl_signal_to_net(vl_net_rec *net, signal_rec *signal, int flags, const char *port_name);

// Joins a VHDL signal to a Verilog port: the port's direction sets the
// signal's port mode (1 input, 2 output, 3 inout); a vector port takes an
// array signal of its width, port bit i joined to element n-1-i. 0 done,
// 1 refused (reported).
int vl_connect_port_to_vhdl(vl_port_rec *port, signal_rec *signal);

// The same after elaboration, when the port's bits no longer hold their
// inner nets: net_of gives the net of port bit i. With element 0 or more
// only that bit is joined, to a scalar signal.
typedef vl_net_rec *(*vl_port_net_fn)(vl_port_rec *port, uint32_t bit, void *cookie);
int vl_connect_port_nets_to_vhdl(vl_port_rec *port, int32_t element, vl_port_net_fn net_of, void *cookie,
                                 signal_rec *signal);

// The ports of a module instantiated from VHDL, each to the actual posted
// for its name (bound into vl_port_hooks.connect_to_vhdl).
void vl_connect_ports_from_vhdl(vl_module_ports *ports);

// The port signal of a VHDL entity instantiated from a Verilog module,
// from the instance's connection list (bound into signal_create_hooks).
signal_rec *vl_create_vhdl_port_signal(hier_desc *desc, signal_value_record *value, type_desc *type,
                                       int mode, uint32_t flags);

// The connections no port of the VHDL entity took, and extra_parameters
// instance parameter values it had no generics for; the list is freed.
void vl_report_unmatched_ports(int extra_parameters);

// An extended identifier matches with or without its backslashes.
int vl_port_names_match(const char *a, const char *b);
