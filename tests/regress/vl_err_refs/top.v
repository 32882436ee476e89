// Twin of top.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  parameter R = 1;
  leaf l1 ();
  leaf #(1, 2) l2 ();
  defparam l1.R = 5;
  defparam l1.nosuch = 1;
  defparam nosuch.Q = 1;
  defparam l1 = 2;
  initial begin
  end
endmodule
`timescale 1ns/1ns
module leaf;
  parameter Q = 1;
endmodule
