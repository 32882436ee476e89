// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  parameter P = 5;
  wire [3:0] k;
  assign k = 4'b0z10;
  reg [3:0] r;
  reg b;
  integer i;
  time t;
  initial begin
    $dumpfile("regs.vcd");
    $dumpvars;
    r = 4'b0001;
    b = 1'b1;
    i = 32'b11111111111111111111111111111101;
    t = 64'b111;
    #2 r = 4'b1x0z;
    i = 8'b1100;
    #1 b = 1'b0;
    b = 1'bx;
    #2 r = 4'b0000;
    t = 64'b0;
    #1 $dumpoff;
    #1 r = 4'b0110;
    #1 $dumpon;
    #1 r = 4'b1010;
    $finish;
  end
  initial begin
    #11 $finish;
  end
endmodule
