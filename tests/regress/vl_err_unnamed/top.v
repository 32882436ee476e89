// Twin of top.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire y;
  leaf l1 (.i(a), .o(y));
  initial begin
    #1 $strobe("%0d a=%v y=%v", $time, a, y);
  end
endmodule
`timescale 1ns/1ns
module leaf({i}, {o});
  input i;
  output o;
  wire i;
  wire o;
endmodule
