// Twin of top.s, scell.s, gcell.s, written by make_vl_design.py.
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
  assign a = ra;
  assign b = rb;
  assign c = rc;
  assign en = ren;
  assign clk = rclk;
  assign d = rd;
  reg ra;
  reg rb;
  reg rc;
  reg ren;
  reg rclk;
  reg rd;
  scell u (a, b, en, clk, d, y, z);
  gcell g (c, w);
  initial begin
    $sdf_annotate("task.sdf", "u", , , "maximum", "1:2:3", "FROM_MINIMUM");
    ra = 1'b0;
    rb = 1'b0;
    rc = 1'b0;
    ren = 1'b1;
    rclk = 1'b0;
    rd = 1'b0;
    #10 ra = 1'b1;
    rb = 1'b1;
    rc = 1'b1;
    #20 ra = 1'b0;
    rb = 1'b0;
    rc = 1'b0;
  end
  initial begin
    #1 $sdf_annotate("task.sdf", "u", , , "bogus");
    #1 $sdf_annotate("task.sdf", "u", , , , "1:2");
    #1 $sdf_annotate("task.sdf", "u", , , , "1:-2:3");
    #1 $sdf_annotate("task.sdf", "u", , , , , "from_nowhere");
    #1 $sdf_annotate("task.sdf", "nope");
    #90 $sdf_annotate("task.sdf", "u", "cfg", "log");
    #1 $sdf_annotate("last.sdf");
  end
  initial begin
    #99 $strobe("%0d y=%v z=%v w=%v", $time, y, z, w);
    #1 $finish;
  end
endmodule
`timescale 100ps/10ps
module scell(a, b, en, clk, d, y, z);
  input a;
  input b;
  input en;
  input clk;
  input d;
  output y;
  output z;
  wire a;
  wire b;
  wire en;
  wire clk;
  wire d;
  wire y;
  wire z;
  buf g0 (y, a);
  buf g1 (z, b);
  specify
    (a => y) = (10, 20);
    if (en) (b => z) = (30);
    ifnone (b => z) = (40);
    $setuphold(posedge clk, d, 10, 10);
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
