// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire zero;
  wire a;
  wire b;
  supply0 gnd;
  supply1 vdd;
  wire c;
  wire d;
  wire p;
  wire q;
  wire r;
  wire s;
  assign one = 1'b1;
  assign zero = 1'b0;
  assign a = one;
  tran g0 (b, a);
  tranif1 g1 (c, gnd, one);
  tranif0 g2 (d, gnd, one);
  pullup g3 (p);
  tranif1 g4 (q, p, one);
  rtran g5 (r, vdd);
  rtranif1 g6 (s, gnd, zero);
  initial begin
    #1 $strobe("%0d one=%v zero=%v a=%v b=%v gnd=%v vdd=%v c=%v d=%v p=%v q=%v r=%v s=%v", $time, one, zero, a, b, gnd, vdd, c, d, p, q, r, s);
    #1 $strobe("%0d one=%v zero=%v a=%v b=%v gnd=%v vdd=%v c=%v d=%v p=%v q=%v r=%v s=%v", $time, one, zero, a, b, gnd, vdd, c, d, p, q, r, s);
  end
endmodule
