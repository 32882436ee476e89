// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] ok;
  reg [2:0] narrow;
  real r;
  reg [3:0] pat [0:1];
  initial begin
    ok = $getpattern(pat[0]);
    narrow = $getpattern(pat[0]);
    r = $getpattern(pat[1]);
  end
  initial begin
    #3 $finish;
  end
endmodule
