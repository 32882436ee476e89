// Twin of top.s, sub.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire c;
  wire y;
  assign c = 1'b0;
  sub u1 (, y, );
  fdrv f1 (c);
  initial begin
    #1 $strobe("%0d c=%v y=%v u1.a=%v u1.v=%b", $time, c, y, u1.a, u1.v);
    #2 $strobe("%0d c=%v y=%v u1.a=%v u1.v=%b", $time, c, y, u1.a, u1.v);
    #3 $strobe("%0d c=%v y=%v u1.a=%v u1.v=%b", $time, c, y, u1.a, u1.v);
    #2 $strobe("%0d c=%v y=%v u1.a=%v u1.v=%b", $time, c, y, u1.a, u1.v);
    #9 $finish;
  end
endmodule
`timescale 1ns/1ns
module sub(a, y, v);
  input a;
  output y;
  input [1:0] v;
  wire a;
  wire y;
  wire [1:0] v;
  assign y = a;
endmodule
