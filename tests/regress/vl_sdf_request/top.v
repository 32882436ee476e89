// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  assign a = r;
  reg r;
  vleaf e1 (a);
  initial begin
    r = 1'b0;
    begin : blk
      #1 r = 1'b1;
    end
  end
  initial begin
  end
endmodule
