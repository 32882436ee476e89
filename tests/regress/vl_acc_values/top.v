// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  wire [3:0] w4;
  wire s;
  assign w4 = 4'b10z1;
  assign s = 1'bx;
  reg [3:0] r4;
  reg [7:0] r8;
  reg b;
  initial begin
    r4 = 4'b01xz;
    b = 1'b1;
    #1 $acc_show(r4, w4, s, b, r8);
    #1 $acc_write(r8, b);
    #1 $acc_show(r8, b);
    #1 $acc_defer(r8);
    #1 $acc_show(r8);
    #1 $acc_show(r8);
    #1 $acc_show(r8);
    #1 $acc_show(r8);
    #1 $acc_show(r8);
  end
  initial begin
    #13 $finish;
  end
endmodule
