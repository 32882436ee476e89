// Twin of top.s, sub.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire en;
  wire y;
  wire b;
  assign a = ra;
  assign en = ren;
  assign (weak0,weak1) b = rb;
  assign b = rc;
  reg ra;
  reg ren;
  reg rb;
  reg rc;
  sub u1 (a, en, y, b);
  initial begin
    ra = 1'b0;
    ren = 1'b0;
    rb = 1'b1;
    rc = 1'bz;
    #1 ren = 1'b1;
    #1 rc = 1'b0;
    #1 ra = 1'b1;
    #1 rc = 1'bz;
    #1 ren = 1'b0;
    #1 rb = 1'bx;
    #1 ra = 1'bx;
  end
  initial begin
    #10 $finish;
  end
endmodule
`timescale 1ns/1ns
module sub(i, e, o, io);
  input i;
  input e;
  output o;
  inout io;
  wire i;
  wire e;
  wire o;
  wire io;
  bufif1 g0 (io, i, e);
  not g1 (o, i);
endmodule
