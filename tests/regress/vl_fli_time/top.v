// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wrap w ();
  initial begin
  end
endmodule
