// Twin of top.s, mid.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire n;
  wire m;
  wire [3:0] w;
  assign n = r;
  assign m = b;
  assign w = v;
  reg r;
  reg b;
  reg [3:0] v;
  mid u (n, m, w);
  initial begin
    r = 1'b1;
    b = 1'b0;
    v = 4'b0000;
    #5 r = 1'b0;
    b = 1'b1;
    v = 4'b0101;
    #5 r = 1'b1;
    v = 4'b0111;
    #2 b = 1'b0;
    #3 r = 1'bz;
    v = 4'b1111;
    #5 r = 1'bx;
    v = 4'b0z11;
    #5 r = 1'b1;
    #15 r = 1'b0;
    #2 b = 1'b1;
    #2 v = 4'b0z01;
    #3 r = 1'b1;
  end
  initial begin
  end
endmodule
`timescale 1ns/1ns
module mid(i, j, w);
  input i;
  input j;
  input [3:0] w;
  wire i;
  wire j;
  wire [3:0] w;
  rdr e1 (i, j, w);
endmodule
