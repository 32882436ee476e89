// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  reg [3:0] d;
  reg q;
  initial begin
    d = 4'b0011;
    q = 1'b0;
    #d q = 1'b1;
    d = 4'b0101;
    #d q = 1'b0;
    #d q = 1'b1;
  end
  initial begin
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #3 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #3 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $strobe("%0d d=%b q=%b", $time, d, q);
    #1 $finish;
  end
endmodule
