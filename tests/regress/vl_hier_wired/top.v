// Twin of top.s, drv.s, two.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a0;
  wire a1;
  wor wo;
  wire y;
  assign a0 = r0;
  assign a1 = r1;
  reg r0;
  reg r1;
  drv d1 (a0, wo);
  drv d2 (a1, wo);
  two t1 (a0, a1, y);
  initial begin : init
    r0 = 1'b0;
    r1 = 1'b0;
    #2 r0 = 1'b1;
    #2 r1 = 1'b1;
    #2 r0 = 1'b0;
  end
  initial begin
    #1 $strobe("%0d a0=%v a1=%v wo=%v y=%v d1.o=%v t1.o=%v r0=%b r1=%b", $time, a0, a1, wo, y, d1.o, t1.o, r0, r1);
    #2 $strobe("%0d a0=%v a1=%v wo=%v y=%v d1.o=%v t1.o=%v r0=%b r1=%b", $time, a0, a1, wo, y, d1.o, t1.o, r0, r1);
    #2 $strobe("%0d a0=%v a1=%v wo=%v y=%v d1.o=%v t1.o=%v r0=%b r1=%b", $time, a0, a1, wo, y, d1.o, t1.o, r0, r1);
    #2 $strobe("%0d a0=%v a1=%v wo=%v y=%v d1.o=%v t1.o=%v r0=%b r1=%b", $time, a0, a1, wo, y, d1.o, t1.o, r0, r1);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module drv(i, o);
  input i;
  output o;
  wire i;
  wire o;
  assign o = i;
endmodule
`timescale 1ns/1ns
module two(p, q, o);
  input p;
  input q;
  output o;
  wire p;
  wire q;
  wand o;
  assign o = p;
  assign o = q;
endmodule
