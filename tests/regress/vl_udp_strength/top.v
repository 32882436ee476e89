// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire one;
  wire zero;
  wire y1;
  wire y2;
  wire y3;
  wire y4;
  wire y5;
  wire clk;
  wire q;
  assign a = r;
  assign one = 1'b1;
  assign zero = 1'b0;
  assign #(5) clk = 1'b1;
  assign (weak0,weak1) y2 = zero;
  assign y3 = zero;
  assign (pull0,pull1) y5 = zero;
  reg r;
  wire g1__out;
  buf (weak0, weak1) (y1, g1__out);
  and2 g1 (g1__out, a, one);
  wire g2__out;
  buf (pull0, pull1) (y2, g2__out);
  and2 g2 (g2__out, a, one);
  wire g3__out;
  buf (weak0, weak1) (y3, g3__out);
  and2 g3 (g3__out, a, one);
  wire g4__out;
  buf (highz0, strong1) (y4, g4__out);
  and2 g4 (g4__out, a, one);
  and2 g5 (y5, a, one);
  wire f1__out;
  buf (supply0, pull1) (q, f1__out);
  dff f1 (f1__out, clk, one);
  initial begin : init
    r = 1'b0;
    #4 r = 1'b1;
    #8 r = 1'b0;
  end
  initial begin
    #1 $strobe("%0d a=%v one=%v zero=%v y1=%v y2=%v y3=%v y4=%v y5=%v clk=%v q=%v r=%b", $time, a, one, zero, y1, y2, y3, y4, y5, clk, q, r);
    #5 $strobe("%0d a=%v one=%v zero=%v y1=%v y2=%v y3=%v y4=%v y5=%v clk=%v q=%v r=%b", $time, a, one, zero, y1, y2, y3, y4, y5, clk, q, r);
    #7 $strobe("%0d a=%v one=%v zero=%v y1=%v y2=%v y3=%v y4=%v y5=%v clk=%v q=%v r=%b", $time, a, one, zero, y1, y2, y3, y4, y5, clk, q, r);
    #1 $finish;
  end
endmodule
primitive and2(o, i0, i1);
  output o;
  input i0, i1;
  table
    0 ? : 0;
    ? 0 : 0;
    1 1 : 1;
  endtable
endprimitive
primitive dff(o, i0, i1);
  output o;
  reg o;
  input i0, i1;
  table
    p 1 : ? : 1;
    p 0 : ? : 0;
    n ? : ? : -;
    ? * : ? : -;
  endtable
endprimitive
