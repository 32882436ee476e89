// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire n;
  assign n = r;
  reg r;
  iop e1 (n);
  initial begin
    r = 1'b1;
    #5 r = 1'b0;
    #5 r = 1'b1;
    #5 r = 1'b0;
    #5 r = 1'b1;
    #5 r = 1'b0;
    #5 r = 1'b1;
  end
  initial begin
  end
endmodule
