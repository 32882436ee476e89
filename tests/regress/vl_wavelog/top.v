// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  parameter P = 5;
  parameter Q = 12;
  wire [3:0] k;
  wire [31:0] kw;
  wire [39:0] kb;
  wire [3:0] b;
  assign k = r;
  assign kw = w;
  assign kb = big;
  assign b = r;
  reg [3:0] r;
  reg [31:0] w;
  integer i;
  reg [39:0] big;
  initial begin
    r = 4'b0001;
    w = 32'b10100000000000000000000000000001;
    i = 32'b11111111111111111111111111111101;
    big = 40'b1000000000000000000000000000000000000001;
    #5 r = 4'b1x0z;
    w = 32'b00000000000000000000000000000011;
    big = 40'b10000001x000000000000000000000000000000z;
    #5 r = 4'b0110;
    w = 32'b10000000000000000000000000000011;
    i = 8'b1100;
    big = 40'b0000000100000000000000000000000000000000;
    #5 r = 4'bzzzz;
    w = 32'bx0000000000000000000000000000000;
  end
  initial begin
    #21 $finish;
  end
endmodule
