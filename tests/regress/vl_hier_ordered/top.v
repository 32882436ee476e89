// Twin of top.s, mid.s, leaf.s, pl.s, inl.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [3:0] b;
  wire y;
  wire [3:0] w;
  wire [3:0] k;
  wire y2;
  wand wa;
  wire y3;
  wire [3:0] h;
  assign a = 1'b1;
  assign b = 4'b1010;
  assign wa = 1'b1;
  assign h = m1.p;
  mid #(6) m1 (a, b, y, w);
  mid m2 (.a(a), .y(wa), .b(k));
  leaf l2 (b, y2);
  leaf l3 (.i(a));
  pl p1 (.o(y3));
  inl n1 ();
  defparam m2.P = 9;
  initial begin
    #1 $strobe("%0d a=%v b=%b y=%v w=%b k=%b y2=%v wa=%v y3=%v h=%b m1.p=%b m2.p=%b m1.u.q=%b m2.u.q=%b l3.o=%v p1.i=%v m1.u.up=%v n1.c=%b", $time, a, b, y, w, k, y2, wa, y3, h, m1.p, m2.p, m1.u.q, m2.u.q, l3.o, p1.i, m1.u.up, n1.c);
    #1 $strobe("%0d a=%v b=%b y=%v w=%b k=%b y2=%v wa=%v y3=%v h=%b m1.p=%b m2.p=%b m1.u.q=%b m2.u.q=%b l3.o=%v p1.i=%v m1.u.up=%v n1.c=%b", $time, a, b, y, w, k, y2, wa, y3, h, m1.p, m2.p, m1.u.q, m2.u.q, l3.o, p1.i, m1.u.up, n1.c);
  end
endmodule
`timescale 1ns/1ns
module mid(a, b, y, v);
  input a;
  input [3:0] b;
  output y;
  output [3:0] v;
  parameter P = 3;
  wire a;
  wire [3:0] b;
  wire y;
  wire [3:0] v;
  wire [3:0] p;
  assign p = P;
  assign v = b;
  leaf u (a, y);
endmodule
`timescale 1ns/1ns
module leaf(i, o);
  input i;
  output o;
  parameter Q = 1;
  wire i;
  wire o;
  wire [3:0] q;
  wire up;
  assign o = i;
  assign q = Q;
  assign up = top.a;
endmodule
`timescale 1ns/1ns
`unconnected_drive pull1
module pl(i, o);
  input i;
  output o;
  wire i;
  wire o;
  assign o = i;
endmodule
`nounconnected_drive
`timescale 1ns/1ns
module inl;
  wire [3:0] c;
  assign c = 4'b01x1;
endmodule
