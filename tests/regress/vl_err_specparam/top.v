// Twin of top.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  leaf l1 ();
  defparam l1.SP = 9;
  defparam l1.P = 7;
  initial begin
    #1 $strobe("%0d l1.s=%b l1.p=%b", $time, l1.s, l1.p);
  end
endmodule
`timescale 1ns/1ns
module leaf;
  specparam SP = 5;
  parameter P = 3;
  wire [3:0] s;
  wire [3:0] p;
  assign s = SP;
  assign p = P;
endmodule
