// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top(a, b);
  input [1:0] a;
  input b;
  wire [1:0] a;
  wire b;
  initial begin
  end
endmodule
