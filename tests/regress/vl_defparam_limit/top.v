// Twin of top.s, other.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  parameter P = 1;
  wire [3:0] p;
  assign p = P;
  defparam top.P = 1;
  initial begin
    #1 $strobe("%0d p=%b", $time, p);
  end
endmodule
`timescale 1ns/1ns
module other;
  defparam top.P = 2;
endmodule
