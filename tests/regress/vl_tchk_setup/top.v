// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire d;
  wire clk;
  assign d = rd;
  assign clk = rclk;
  reg rd;
  reg rclk;
  reg n1;
  reg n2;
  specify
    $setup(d, posedge clk, 3, n1);
    $hold(posedge clk, d, 2, n2);
    $setup(d, posedge clk, 5, n1);
  endspecify
  initial begin
    n1 = 1'b0;
    rd = 1'b0;
    rclk = 1'b0;
    #10 rd = 1'b1;
    #2 rclk = 1'b1;
    #1 rd = 1'b0;
    #7 rclk = 1'b0;
    #5 rclk = 1'b1;
    rd = 1'b1;
    #5 rd = 1'b0;
    #1 rclk = 1'b0;
    #2 rclk = 1'b1;
    #7 rd = 1'b1;
    #1 rclk = 1'b0;
    #2 rclk = 1'b1;
  end
  initial begin
    #11 $strobe("%0d n1=%b n2=%b", $time, n1, n2);
    #3 $strobe("%0d n1=%b n2=%b", $time, n1, n2);
    #13 $strobe("%0d n1=%b n2=%b", $time, n1, n2);
    #8 $strobe("%0d n1=%b n2=%b", $time, n1, n2);
    #10 $strobe("%0d n1=%b n2=%b", $time, n1, n2);
    #1 $finish;
  end
endmodule
