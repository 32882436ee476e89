// Twin of top.s, sub.s, written by make_vl_design.py.
module top;
  wire a;
  assign a = 1'b1;
  sub s1 (.i(a));
  initial begin
  end
endmodule
`timescale 1ns/1ns
module sub(i);
  input i;
  wire i;
endmodule
