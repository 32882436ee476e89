// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top(a, y, io);
  input a;
  output y;
  inout io;
  wire a;
  wire y;
  wire io;
  assign y = a;
  pullup g0 (io);
  initial begin
    #1 $strobe("%0d a=%v y=%v io=%v", $time, a, y, io);
  end
endmodule
