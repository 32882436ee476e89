// Twin of top.s, pcell.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [1:0] b;
  wire clk;
  wire y;
  wire q;
  wire [1:0] yv;
  assign a = ra;
  assign b = rb;
  assign clk = rclk;
  reg ra;
  reg [1:0] rb;
  reg rclk;
  pcell u1 (a, b, clk, y, q, yv);
  initial begin
    ra = 1'b0;
    rb = 2'b00;
    rclk = 1'b0;
  end
  initial begin
    #100 $finish;
  end
endmodule
`timescale 1ns/1ns
module pcell(a, b, clk, y, q, yv);
  input a;
  input [1:0] b;
  input clk;
  output y;
  output q;
  output [1:0] yv;
  wire a;
  wire [1:0] b;
  wire clk;
  wire y;
  wire q;
  wire [1:0] yv;
  and g0 (y, a, clk);
  buf g1 (q, a);
  assign yv = b;
  reg ntf;
  specify
    (a, b *> y) = (3, 4);
    (posedge clk => (q +: a)) = (5);
    ifnone (b => yv) = (2);
    $setup(a, posedge clk, 3, ntf);
  endspecify
endmodule
