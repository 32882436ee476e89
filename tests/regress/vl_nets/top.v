// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire zero;
  wire w01;
  wand wa;
  wor wo;
  tri0 t0;
  tri1 t1;
  supply0 s0;
  supply1 s1;
  triand ta;
  trior to;
  wire ws;
  wire wp;
  wire d15;
  tri t;
  assign one = 1'b1;
  assign zero = 1'b0;
  assign w01 = one;
  assign w01 = zero;
  assign wa = one;
  assign wa = zero;
  assign wo = one;
  assign wo = zero;
  assign t1 = zero;
  assign s1 = zero;
  assign s0 = one;
  assign ta = one;
  assign ta = one;
  assign to = zero;
  assign to = zero;
  assign (weak0,weak1) ws = zero;
  assign (pull0,pull1) ws = one;
  assign (pull0,pull1) wp = zero;
  assign (strong0,strong1) wp = one;
  assign #(1.5) d15 = one;
  assign t = one;
  assign (weak0,weak1) t = zero;
  initial begin
    #1 $strobe("%0d one=%v zero=%v w01=%v wa=%v wo=%v t0=%v t1=%v s0=%v s1=%v ta=%v to=%v ws=%v wp=%v d15=%v t=%v", $time, one, zero, w01, wa, wo, t0, t1, s0, s1, ta, to, ws, wp, d15, t);
    #1 $strobe("%0d one=%v zero=%v w01=%v wa=%v wo=%v t0=%v t1=%v s0=%v s1=%v ta=%v to=%v ws=%v wp=%v d15=%v t=%v", $time, one, zero, w01, wa, wo, t0, t1, s0, s1, ta, to, ws, wp, d15, t);
    #1 $strobe("%0d one=%v zero=%v w01=%v wa=%v wo=%v t0=%v t1=%v s0=%v s1=%v ta=%v to=%v ws=%v wp=%v d15=%v t=%v", $time, one, zero, w01, wa, wo, t0, t1, s0, s1, ta, to, ws, wp, d15, t);
  end
endmodule
