// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg r;
  initial begin
    r = 1'b0;
    #4 $stay;
    $gone;
    #4 $stay;
    $gone;
  end
  initial begin
    #11 $finish;
  end
endmodule
