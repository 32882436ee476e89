// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg r;
  initial begin
    r = 1'b0;
    #1 $react;
    #9 $react;
  end
  initial begin
    #31 $finish;
  end
endmodule
