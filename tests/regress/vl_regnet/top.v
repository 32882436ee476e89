// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire y;
  wire ny;
  wire a;
  wire m;
  buf g0 (y, r);
  not g1 (ny, r);
  and g2 (a, r, s);
  buf g3 (m, mw[1]);
  reg r;
  reg s;
  reg mw [0:1];
  initial begin
    r = 1'b0;
    s = 1'b1;
    #2 r = 1'b1;
    mw[1] = 1'b1;
    #2 s = 1'b0;
    mw[0] = 1'b0;
    #2 r = 1'bx;
    mw[1] = 1'b0;
    #2 s = 1'b1;
    #2 r = 1'bz;
    mw[1] = 1'bz;
    #2 r = 1'b0;
  end
  initial begin
    #1 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v m=%v r=%b s=%b", $time, y, ny, a, m, r, s);
    #1 $finish;
  end
endmodule
