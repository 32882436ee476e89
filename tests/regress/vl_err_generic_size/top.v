// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire o1;
  assign one = 1'b1;
  gsize #(abc) e1 (one, o1);
  initial begin
    #1 $strobe("%0d one=%v o1=%v", $time, one, o1);
  end
endmodule
