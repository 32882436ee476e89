// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] a;
  reg b;
  initial begin
    a = 4'b0000;
    b = 1'b0;
    $watch(a, "text", b);
    #5 a = 4'b0011;
    #5 b = 1'b1;
    #5 a = 4'b0111;
    b = 1'b0;
    #10 a = 4'b1111;
  end
  initial begin
    #31 $finish;
  end
endmodule
