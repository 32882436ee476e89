// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module vlio(io);
  inout io;
  wire io;
  pullup g0 (io);
  initial begin
    #1 $strobe("%0d io=%v", $time, io);
  end
endmodule
