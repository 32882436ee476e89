// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [1:0] w;
  assign #(1) w = 2'b1z;
  reg [3:0] r;
  reg [1:0] q;
  initial begin
    $dumpfile("args.vcd");
    $dumpvars(0, r, w);
    r = 4'b0011;
    q = 2'b01;
    #2 r = 4'b1000;
    q = 2'b10;
  end
  initial begin
    #7 $finish;
  end
endmodule
