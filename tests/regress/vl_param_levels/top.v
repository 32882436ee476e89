// Twin of top.s, mid.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  mid #(6) m1 ();
  mid #(6) m2 ();
  mid m3 ();
  defparam m1.P = 9;
  defparam m3.P = 12;
  initial begin
    #1 $strobe("%0d m1.p=%b m2.p=%b m3.p=%b", $time, m1.p, m2.p, m3.p);
  end
endmodule
`timescale 1ns/1ns
module mid;
  parameter P = 3;
  wire [3:0] p;
  assign p = P;
endmodule
