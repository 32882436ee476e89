// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  parameter delay = 4;
  parameter delayr8 = 9;
  parameter M = -1;
  wire [3:0] w4;
  assign w4 = 4'b10z1;
  reg [7:0] r8;
  reg b;
  reg [7:0] f;
  initial begin
    r8 = 8'b00000011;
    b = 1'b0;
    #1 $acc_misc(r8, w4, b, "text", $realtime);
    #1 f = $acc_fn;
    #1 $acc_misc2(f);
    #1 $acc_force(f, w4);
    #1 $acc_misc2(f);
    #1 $acc_attr(r8, b);
    #1 $acc_bits(r8);
  end
  initial begin
    #10 $finish;
  end
endmodule
