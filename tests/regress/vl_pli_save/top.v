// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg r;
  initial begin
    r = 1'b0;
    #1 $keep;
    #6 $keep;
  end
  initial begin
    #16 $finish;
  end
endmodule
