// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg r;
  initial begin
    r = 1'b1;
  end
  initial begin
    #1 $strobe("%0d r=%b", $time, r);
    #1 $finish;
  end
endmodule
