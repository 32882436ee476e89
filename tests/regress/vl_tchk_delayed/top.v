// Twin of top.s, nh.s, ns.s, bad.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire clk;
  wire d;
  wire clk2;
  wire d2;
  assign clk = rclk;
  assign d = rd;
  reg rclk;
  reg rd;
  nh u1 (clk, d);
  ns u2 (clk, d);
  bad u3 (clk, d);
  initial begin
    rclk = 1'b0;
    rd = 1'b0;
    #10 rd = 1'b1;
    #10 rclk = 1'b1;
  end
  initial begin
    #10 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #8 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $strobe("%0d clk=%v d=%v u1.dd=%v u2.dclk=%v u3.dclk=%v u3.dd=%v", $time, clk, d, u1.dd, u2.dclk, u3.dclk, u3.dd);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module nh(clk, d);
  input clk;
  input d;
  wire clk;
  wire d;
  wire dclk;
  wire dd;
  specify
    $setuphold(posedge clk, d, 3, -1, , , , dclk, dd);
  endspecify
endmodule
`timescale 1ns/1ns
module ns(clk, d);
  input clk;
  input d;
  wire clk;
  wire d;
  wire dclk;
  wire dd;
  specify
    $setuphold(posedge clk, d, -3, 5, , , , dclk, dd);
  endspecify
endmodule
`timescale 1ns/1ns
module bad(clk, d);
  input clk;
  input d;
  wire clk;
  wire d;
  wire dclk;
  wire dd;
  specify
    $setuphold(posedge clk, d, -3, 2, , , , dclk, dd);
  endspecify
endmodule
