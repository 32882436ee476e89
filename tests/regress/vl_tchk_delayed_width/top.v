// Twin of top.s, wm.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire clk;
  wire d;
  assign clk = rclk;
  assign d = rd;
  reg rclk;
  reg rd;
  wm u1 (clk, d);
  initial begin
    rclk = 1'b0;
    rd = 1'b0;
  end
  initial begin
  end
endmodule
`timescale 1ns/1ns
module wm(clk, d);
  input clk;
  input d;
  wire clk;
  wire d;
  wire dclk;
  wire [1:0] dd;
  specify
    $setuphold(posedge clk, d, 3, -1, , , , dclk, dd);
  endspecify
endmodule
