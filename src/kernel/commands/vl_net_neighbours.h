// The Verilog net bits next to a VHDL signal that crosses the language
// boundary: the bit of a net in an enclosing region that feeds a VHDL port
// below a Verilog module (the port is one of the bit's VHDL readers, the
// kernel keeps no link back from the port).
#pragma once

struct hier_rec;
struct signal_rec;
struct vl_net_rec;

// From the region up to the root: the first net bit of a region's nets
// (bit by bit, non-atomic nets only) that has the signal among its VHDL
// readers; null when none. slot_out: the bit's index in its net.
vl_net_rec *vl_net_bit_reading_into(hier_rec *region, const signal_rec *signal, int *slot_out);
