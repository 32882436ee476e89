// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire b;
  wire s;
  wire y1;
  wire y2;
  wire y3;
  wire y4;
  wire clk;
  wire q;
  wire q0;
  assign a = 1'b1;
  assign b = 1'b0;
  assign s = 1'bz;
  assign #(2) clk = 1'b1;
  and2 g1 (y1, a, a);
  and2 g2 (y2, a, b);
  mux2 g3 (y3, a, b, s);
  mux2 g4 (y4, a, a, s);
  dff f1 (q, clk, a);
  dff f2 (q0, clk, b);
  initial begin
    #1 $strobe("%0d a=%v b=%v s=%v y1=%v y2=%v y3=%v y4=%v clk=%v q=%v q0=%v", $time, a, b, s, y1, y2, y3, y4, clk, q, q0);
    #2 $strobe("%0d a=%v b=%v s=%v y1=%v y2=%v y3=%v y4=%v clk=%v q=%v q0=%v", $time, a, b, s, y1, y2, y3, y4, clk, q, q0);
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
primitive mux2(o, i0, i1, i2);
  output o;
  input i0, i1, i2;
  table
    0 ? 0 : 0;
    0 ? 1 : 1;
    1 0 ? : 0;
    1 1 ? : 1;
    0 0 x : 0;
    1 1 x : 1;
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
