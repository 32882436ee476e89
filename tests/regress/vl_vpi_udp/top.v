// Twin of top.s, sub.s, written by make_vl_design.py.
`timescale 1ns/1ps
module top;
  wire clk;
  wire d;
  wire q;
  wire y;
  wire [1:0] b;
  assign clk = rclk;
  assign d = rd;
  reg rclk;
  reg rd;
  dff f1 (q, clk, d);
  and2 g1 (y, d, d);
  sub u1 (d, b);
  initial begin
    rclk = 1'b0;
    rd = 1'b0;
    #5 rclk = 1'b1;
  end
  initial begin
    #100 $finish;
  end
endmodule
`timescale 1ns/1ps
module sub(a, b);
  input a;
  input [1:0] b;
  wire a;
  wire [1:0] b;
endmodule
primitive and2(o, i0, i1);
  output o;
  input i0, i1;
  table
    0 ? : 0;
    ? 0 : 0;
    1 1 : 1;
  endtable
endprimitive
primitive dff(o, i0, i1);
  output o;
  reg o;
  input i0, i1;
  table
    p 1 : ? : 1;
    p 0 : ? : 0;
    n ? : ? : -;
    ? * : ? : -;
  endtable
endprimitive
