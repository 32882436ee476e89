// Twin of top.s, cell.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire d;
  wire en;
  wire clk;
  wire [3:0] b;
  wire y;
  wire yo;
  wire [3:0] k;
  wire t;
  wire tg;
  wire yk;
  wire s1;
  wire s2;
  assign d = rd;
  assign en = ren;
  assign clk = rclk;
  assign b = rb;
  assign k = 4'b10z1;
  assign t = 1'b1;
  not g0 (tg, d);
  buf g1 (yo, en);
  buf g2 (yk, t);
  tran g3 (s1, s2);
  reg rd;
  reg ren;
  reg rclk;
  reg [3:0] rb;
  cell u1 (d, en, clk, b, y, k, t, tg);
  initial begin
    rd = 1'b0;
    ren = 1'b0;
    rclk = 1'b0;
    rb = 4'b0000;
    #1 $ports;
    #9 ren = 1'b1;
    #1 rd = 1'b1;
    #1 rclk = 1'b1;
    #4 rclk = 1'b0;
    #3 rd = 1'b0;
    #1 rclk = 1'b1;
  end
  initial begin
    #1 $strobe("%0d y=%v yo=%v", $time, y, yo);
    #9 $strobe("%0d y=%v yo=%v", $time, y, yo);
    #1 $strobe("%0d y=%v yo=%v", $time, y, yo);
    #1 $strobe("%0d y=%v yo=%v", $time, y, yo);
    #2 $strobe("%0d y=%v yo=%v", $time, y, yo);
    #6 $strobe("%0d y=%v yo=%v", $time, y, yo);
    #1 $finish;
    #31 $finish;
  end
endmodule
`timescale 1ns/1ns
module cell(d, en, clk, b, y, kb, kt, kg);
  input d;
  input en;
  input clk;
  input [3:0] b;
  output y;
  input [3:0] kb;
  input kt;
  input kg;
  wire d;
  wire en;
  wire clk;
  wire [0:3] b;
  wire y;
  wire [3:0] kb;
  wire kt;
  wire kg;
  buf g0 (y, en);
  specify
    $setup(d, posedge clk &&& en, 2);
  endspecify
endmodule
