// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] w;
  assign w = 4'b10z1;
  reg [31:0] r32;
  reg [7:0] r8;
  reg r1;
  real x;
  initial begin
    r32 = 32'b00000000000000000000000000010001;
    r8 = 8'b00000101;
    r1 = 1'b1;
  end
  initial begin
    #100 $finish;
  end
endmodule
