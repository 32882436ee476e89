// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1fs
module top;
  wire io;
  pull e1 (io);
  initial begin
    #1 $strobe("%0d io=%v", $time, io);
  end
endmodule
