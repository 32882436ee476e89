// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [31:0] r;
  initial begin
    #1 r = $display("%d", r);
  end
  initial begin
    #6 $finish;
  end
endmodule
