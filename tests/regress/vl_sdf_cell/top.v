// Twin of top.s, scell.s, gcell.s, wrap.s, hole.s, outer.s, written by make_vl_design.py.
`timescale 1ns/10ps
module top;
  wire a;
  wire b;
  wire c;
  wire en;
  wire clk;
  wire d;
  wire y;
  wire z;
  wire w;
  wire o2;
  wire [1:0] vi;
  wire [1:0] vo;
  wire q;
  wire ho;
  assign a = ra;
  assign b = rb;
  assign c = rc;
  assign en = ren;
  assign clk = rclk;
  assign d = rd;
  assign vi = rvi;
  reg ra;
  reg rb;
  reg rc;
  reg ren;
  reg rclk;
  reg rd;
  reg [1:0] rvi;
  scell u (a, b, en, clk, d, vi, y, z, vo, q);
  gcell g (c, w);
  wrap x (c, o2);
  outer hx (ho);
  initial begin
    ra = 1'b0;
    rb = 1'b0;
    rc = 1'b0;
    ren = 1'b1;
    rclk = 1'b0;
    rd = 1'b0;
    rvi = 2'b00;
    #10 ra = 1'b1;
    rb = 1'b1;
    rc = 1'b1;
    #20 ra = 1'b0;
    rb = 1'b0;
    rc = 1'b0;
    #18 rd = 1'b1;
    #2 rclk = 1'b1;
    #10 rclk = 1'b0;
    #10 rclk = 1'b1;
    #1 rd = 1'b0;
    #9 ren = 1'b0;
    #10 rb = 1'b1;
    #10 rb = 1'b0;
  end
  initial begin
    #100 $strobe("%0d y=%v z=%v w=%v o2=%v", $time, y, z, w, o2);
    #1 $finish;
  end
endmodule
`timescale 100ps/10ps
module scell(a, b, en, clk, d, vi, y, z, vo, q);
  input a;
  input b;
  input en;
  input clk;
  input d;
  input [1:0] vi;
  output y;
  output z;
  output [1:0] vo;
  output q;
  wire a;
  wire b;
  wire en;
  wire clk;
  wire d;
  wire [1:0] vi;
  wire y;
  wire z;
  wire [1:0] vo;
  wire q;
  buf g0 (y, a);
  buf g1 (z, b);
  buf g2 (q, d);
  assign vo = vi;
  specify
    (a => y) = (10, 20);
    if (en) (b => z) = (30);
    ifnone (b => z) = (40);
    (vi => vo) = (20);
    (posedge clk => (q +: d)) = (50);
    $setuphold(posedge clk, d, 10, 10);
    $setup(d, posedge clk &&& (en == 1), 10);
    $setup(d, posedge clk &&& en, 10);
  endspecify
endmodule
`timescale 100ps/10ps
module gcell(c, w);
  input c;
  output w;
  wire c;
  wire w;
  wire m;
  buf #(1) g0 (m, c);
  buf #(1) g1 (w, m);
endmodule
`timescale 1ns/10ps
module wrap(i, o);
  input i;
  output o;
  wire i;
  wire o;
  gcell gi (i, o);
endmodule
`timescale 100ps/10ps
module hole(o);
  output o;
  wire o;
endmodule
`timescale 1ns/10ps
module outer(o);
  output o;
  wire o;
  hole h (o);
endmodule
