// Twin of top.s, sub.s, written by make_vl_design.py.
`timescale 1ns/1ps
module top;
  parameter P = 5;
  wire [3:0] a;
  tri1 [1:0] c;
  wire [0:3] b;
  reg [7:0] q;
  reg s;
  sub u1 (a, c);
  initial begin
    q = 8'b00000011;
    s = 1'b1;
  end
  initial begin
    #100 $finish;
  end
endmodule
`timescale 1us/1ns
module sub(x, y);
  input [3:0] x;
  output [1:0] y;
  parameter W = 7;
  wire [3:0] x;
  wire [1:0] y;
  reg [2:0] t;
endmodule
