// Twin of top.s, tcell.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [3:0] b;
  wire clk;
  wire d;
  wire y;
  wire q;
  wire [3:0] yv;
  assign a = ra;
  assign b = rb;
  assign clk = rclk;
  assign d = rd;
  reg ra;
  reg [3:0] rb;
  reg rclk;
  reg rd;
  tcell u1 (a, b, clk, d, y, q, yv);
  initial begin
    ra = 1'b0;
    rb = 4'b0000;
    rclk = 1'b0;
    rd = 1'b0;
    #1 $timing;
    $delays;
    #1 ra = 1'b1;
    rd = 1'b1;
    #10 ra = 1'b0;
    #10 ra = 1'b1;
    #2 ra = 1'b0;
  end
  initial begin
    #4 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #3 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #8 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $finish;
    #36 $finish;
  end
endmodule
`timescale 1ns/1ns
module tcell(a, b, clk, d, y, q, yv);
  input a;
  input [3:0] b;
  input clk;
  input d;
  output y;
  output q;
  output [3:0] yv;
  wire a;
  wire [3:0] b;
  wire clk;
  wire d;
  wire y;
  wire q;
  wire [3:0] yv;
  and g0 (y, a, d);
  buf g1 (q, d);
  assign yv = b;
  reg ntf;
  specify
    (a, d *> y) = (3, 4);
    (posedge clk => (q +: d)) = (5);
    (b => yv) = (2);
    $setup(d, posedge clk, 3, ntf);
    $width(negedge clk, 4);
    $removal(posedge a, negedge clk, 2);
    $hold(posedge clk, b, 1);
    $recrem(posedge a, posedge clk, 2, 3);
  endspecify
endmodule
