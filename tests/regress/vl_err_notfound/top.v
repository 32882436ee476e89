// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  nosuch u1 (a);
  initial begin
  end
endmodule
