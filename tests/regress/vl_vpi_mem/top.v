// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ps
module top;
  reg [7:0] r;
  reg [7:0] m [0:3];
  reg d [5:2];
  initial begin
    r = 8'b00000001;
    m[2] = 8'b00000101;
    d[3] = 1'b0;
  end
  initial begin
    #100 $finish;
  end
endmodule
