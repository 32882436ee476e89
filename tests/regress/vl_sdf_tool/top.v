// Twin of top.s, scell.s, written by make_vl_design.py.
`timescale 1ns/10ps
module top;
  wire a;
  wire b;
  wire en;
  wire clk;
  wire d;
  wire y;
  wire z;
  wire y2;
  wire z2;
  assign a = ra;
  assign b = 1'b0;
  assign en = 1'b1;
  assign clk = 1'b0;
  assign d = 1'b0;
  reg ra;
  scell u (a, b, en, clk, d, y, z);
  scell v (a, b, en, clk, d, y2, z2);
  initial begin
    $sdf_annotate("task.sdf", "u", , , "TOOL_CONTROL");
    $sdf_annotate("task.sdf", "v");
    ra = 1'b0;
    #10 ra = 1'b1;
    #20 ra = 1'b0;
  end
  initial begin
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
