// Twin of top.s, ccell.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire clk;
  wire d;
  wire en;
  wire q;
  wire y;
  wire yb;
  wire yc;
  assign clk = rclk;
  assign d = rd;
  assign en = ren;
  buf g0 (yb, d);
  reg rclk;
  reg rd;
  reg ren;
  reg rr;
  dff #(2) f1 (q, clk, d);
  and2 g1 (y, d, q);
  ccell u1 (clk, d, en, yc);
  initial begin
    rclk = 1'b0;
    rd = 1'b1;
    ren = 1'b1;
    #1 $udp;
    #2 rclk = 1'b1;
    #1 $udp_set;
    #2 rclk = 1'b0;
    #1 rclk = 1'b1;
  end
  initial begin
    #1 $acc_assign(rr);
    #1 force rr = 1'b0;
    #1 release rr;
  end
  initial begin
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $strobe("%0d q=%v y=%v rr=%b", $time, q, y, rr);
    #1 $finish;
    #12 $finish;
  end
endmodule
`timescale 1ns/1ns
module ccell(clk, d, en, yc);
  input clk;
  input d;
  input en;
  output yc;
  specparam tpd = 3;
  specparam tsu = 1;
  parameter width = 4;
  wire clk;
  wire d;
  wire en;
  wire yc;
  buf g0 (yc, d);
  specify
    if (en) (d *> yc) = (1);
    (clk *> yc) = (2);
    $setup(d &&& ~en, posedge clk, 1);
    $hold(posedge clk &&& (en == 1), d &&& en, 1);
    $width(negedge clk &&& (en == 0), 2);
  endspecify
endmodule
primitive and2(o, i0, i1);
  output o;
  input i0, i1;
  table
    0 ? : 0;
    ? 0 : 0;
    1 1 : 1;
  endtable
endprimitive
primitive dff(o, i0, i1);
  output o;
  reg o;
  input i0, i1;
  table
    p 1 : ? : 1;
    p 0 : ? : 0;
    n ? : ? : -;
    ? * : ? : -;
  endtable
endprimitive
