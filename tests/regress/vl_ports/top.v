// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top(i, o, ov, io);
  input i;
  output o;
  output [3:0] ov;
  inout io;
  wire i;
  wire o;
  wire [3:0] ov;
  wire io;
  assign o = i;
  assign ov = 4'b1x0z;
  pullup g0 (io);
  initial begin
    #1 $strobe("%0d i=%v o=%v ov=%b io=%v", $time, i, o, ov, io);
    #1 $strobe("%0d i=%v o=%v ov=%b io=%v", $time, i, o, ov, io);
  end
endmodule
