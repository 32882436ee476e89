// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [7:0] w;
  wire [0:3] u;
  assign w = 8'b1x0z1100;
  assign u = 4'bz10x;
  initial begin
    #1 $sel(w[5:2], w[6], w[7:7], w, u[0:1]);
  end
  initial begin
    #100 $finish;
  end
endmodule
