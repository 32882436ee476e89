// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire one;
  wire y1;
  wire y2;
  wire clk;
  wire q;
  assign a = r;
  assign one = 1'b1;
  assign #(5) clk = 1'b1;
  reg r;
  and2 #(2, 3) g1 (y1, a, one);
  and2 #(1) g2 (y2, a, one);
  dff #(4) f1 (q, clk, one);
  initial begin : init
    r = 1'b0;
    #4 r = 1'b1;
    #6 r = 1'b0;
  end
  initial begin
    #1 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #4 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #1 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #1 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #2 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #2 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #1 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #1 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #1 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
    #6 $strobe("%0d a=%v one=%v y1=%v y2=%v clk=%v q=%v r=%b", $time, a, one, y1, y2, clk, q, r);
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
