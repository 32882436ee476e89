// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] r;
  reg [4:0] m [0:3];
  initial begin
    r = 4'b0001;
    m[1] = 5'b10101;
    #5 r = 4'b1x0z;
    m[2] = 5'b1x0z1;
    #5 r = 4'b0110;
    m[1] = 5'b00000;
    m[3] = 5'b11111;
    #5 m[3] = 5'bzzzzz;
  end
  initial begin
    #21 $finish;
  end
endmodule
