// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire y;
  wire ny;
  wire a;
  buf g0 (y, r);
  not g1 (ny, r);
  and g2 (a, r, s);
  reg r;
  reg s;
  initial begin
    r = 1'b0;
    s = 1'b1;
    #2 r = 1'b1;
    #2 s = 1'b0;
    #2 r = 1'bx;
    #2 s = 1'b1;
    #2 r = 1'bz;
    #2 r = 1'b0;
  end
  initial begin
    #1 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #2 $strobe("%0d y=%v ny=%v a=%v r=%b s=%b", $time, y, ny, a, r, s);
    #1 $finish;
  end
endmodule
