// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire zero;
  supply1 vdd;
  wire a;
  wire b;
  wire c;
  wire d;
  wire e;
  wire f;
  wire p;
  wire w;
  rnmos g0 (a, one, one);
  rpmos g1 (b, zero, zero);
  rcmos g2 (c, one, one, zero);
  rnmos g3 (d, vdd, one);
  rtranif0 g4 (e, vdd, zero);
  rnmos g5 (f, one, zero);
  pullup g6 (p);
  rtran g7 (w, p);
  assign one = 1'b1;
  assign zero = 1'b0;
  initial begin
    #1 $strobe("%0d one=%v zero=%v vdd=%v a=%v b=%v c=%v d=%v e=%v f=%v p=%v w=%v", $time, one, zero, vdd, a, b, c, d, e, f, p, w);
    #1 $strobe("%0d one=%v zero=%v vdd=%v a=%v b=%v c=%v d=%v e=%v f=%v p=%v w=%v", $time, one, zero, vdd, a, b, c, d, e, f, p, w);
  end
endmodule
