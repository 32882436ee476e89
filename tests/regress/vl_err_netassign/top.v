// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] v;
  assign v = r;
  reg [3:0] r;
  initial begin
    r = 4'b0001;
    #2 assign v = 4'b0011;
    #1 r = 4'b0010;
  end
  initial begin
    #1 $strobe("%0d v=%b r=%b", $time, v, r);
    #3 $strobe("%0d v=%b r=%b", $time, v, r);
    #1 $finish;
  end
endmodule
