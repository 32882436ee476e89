// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  specparam SP = 5;
  parameter P = 3;
  wire [3:0] s;
  wire [3:0] p;
  assign s = SP;
  assign p = P;
  defparam SP = 9;
  defparam P = 7;
  initial begin
    #1 $strobe("%0d s=%b p=%b", $time, s, p);
  end
endmodule
