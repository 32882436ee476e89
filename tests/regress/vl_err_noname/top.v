// Twin of top.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  leaf #1 ();
  initial begin
  end
endmodule
`timescale 1ns/1ns
module leaf;
  parameter Q = 1;
endmodule
