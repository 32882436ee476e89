// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top(a, y, io, pv);
  input a;
  output y;
  inout io;
  output [3:0] pv;
  parameter p = 3;
  wire a;
  wire y;
  wire io;
  wire [3:0] pv;
  assign y = a;
  assign pv = p;
  pullup g0 (io);
  initial begin
    #1 $strobe("%0d a=%v y=%v io=%v pv=%b", $time, a, y, io, pv);
  end
endmodule
