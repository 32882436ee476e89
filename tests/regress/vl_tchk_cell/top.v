// Twin of top.s, chk.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire d;
  wire clk;
  wire en;
  assign d = rd;
  assign clk = rclk;
  assign en = ren;
  reg rd;
  reg rclk;
  reg ren;
  chk u1 (d, clk, en);
  initial begin
    ren = 1'b1;
    rd = 1'b0;
    rclk = 1'b0;
    #10 rd = 1'b1;
    #2 rclk = 1'b1;
    #3 rclk = 1'b0;
    ren = 1'b0;
    #5 rd = 1'b0;
    #1 rclk = 1'b1;
    #1 rd = 1'b1;
    #3 rclk = 1'b0;
  end
  initial begin
    #30 $strobe("%0d d=%v clk=%v en=%v", $time, d, clk, en);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module chk(d, clk, en);
  input d;
  input clk;
  input en;
  wire d;
  wire clk;
  wire en;
  specify
    $setup(d, posedge clk &&& en, 3);
    $hold(posedge clk, d, 2);
  endspecify
endmodule
