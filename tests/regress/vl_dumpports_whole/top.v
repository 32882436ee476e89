// Twin of top.s, sub.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [2:0] a;
  wire [2:0] y;
  wire [2:0] b;
  sub u1 (a, y, b);
  initial begin
    #6 $finish;
  end
endmodule
`timescale 1ns/1ns
module sub(i, o, io);
  input [2:0] i;
  output [2:0] o;
  inout [2:0] io;
  wire [2:0] i;
  wire [2:0] o;
  wire [2:0] io;
  assign o = ro;
  assign io = rio;
  reg [2:0] ro;
  reg [2:0] rio;
  initial begin
    ro = 3'b000;
    rio = 3'bzzz;
    #1 ro = 3'b1x0;
    #1 rio = 3'b01z;
    #1 ro = 3'bz01;
    rio = 3'b1x0;
  end
endmodule
