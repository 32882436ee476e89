// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire bus;
  wire flt;
  assign bus = ra;
  assign bus = rb;
  assign flt = rf;
  reg ra;
  reg rb;
  reg rf;
  initial begin
    ra = 1'bz;
    rb = 1'bz;
    rf = 1'b0;
    #5 ra = 1'b1;
    #5 rb = 1'b0;
    rf = 1'bz;
    #5 rb = 1'b1;
    #5 ra = 1'b0;
    rf = 1'b1;
    #2 rb = 1'bz;
    #3 rb = 1'b1;
    #1 rb = 1'bz;
    #4 rf = 1'bz;
    #1 rf = 1'b0;
  end
  initial begin
    #41 $finish;
  end
endmodule
