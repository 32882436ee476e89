// Twin of top.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [3:0] b;
  wire y;
  leaf l1 (.i(a));
  leaf l2 (b, y);
  leaf l3 (a, y, a);
  initial begin
  end
endmodule
`timescale 1ns/1ns
module leaf(i, o);
  input i;
  output o;
  wire i;
  wire o;
  assign o = i;
endmodule
