// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire n;
  assign n = r;
  reg r;
  iob e1 (n);
  initial begin
    #1 r = 1'b0;
    #4 r = 1'b1;
    #4 r = 1'bz;
    #4 r = 1'bx;
    #4 r = 1'b0;
    #4 r = 1'b1;
    #4 r = 1'bz;
    #4 r = 1'b0;
  end
  initial begin
  end
endmodule
