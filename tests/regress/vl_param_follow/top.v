// Twin of top.s, mid.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  mid m1 ();
  mid m2 ();
  defparam m1.W = 6;
  initial begin
    #1 $strobe("%0d m1.p=%b m1.u.q=%b m2.u.q=%b", $time, m1.p, m1.u.q, m2.u.q);
  end
endmodule
`timescale 1ns/1ns
module mid;
  parameter W = 3;
  wire [3:0] p;
  assign p = W;
  leaf #(W) u ();
endmodule
`timescale 1ns/1ns
module leaf;
  parameter Q = 1;
  wire [3:0] q;
  assign q = Q;
endmodule
