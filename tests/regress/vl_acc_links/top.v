// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  real r;
  event e;
  reg x;
  initial begin
    x = 1'b0;
    #1 $links(r, e);
    #1 -> e;
    #2 -> e;
    #1 $unlink(r, e);
    -> e;
  end
  initial begin
    #1 $strobe("%0d x=%b", $time, x);
    #1 $finish;
    #9 $finish;
  end
endmodule
