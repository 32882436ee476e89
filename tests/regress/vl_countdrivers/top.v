// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire w;
  wire one;
  assign w = a;
  assign w = b;
  assign one = a;
  reg a;
  reg b;
  integer r;
  integer f;
  integer n;
  integer n0;
  integer n1;
  integer nx;
  integer r2;
  integer m;
  integer f2;
  initial begin
    a = 1'b0;
    b = 1'b1;
    #1 r = $countdrivers(w, f, n, n0, n1, nx);
    #1 b = 1'bz;
    #1 r = $countdrivers(w, f, n, n0, n1, nx);
    #1 a = 1'bx;
    b = 1'bx;
    #1 r = $countdrivers(w, f, n, n0, n1, nx);
    #1 force w = 1'b1;
    #1 r = $countdrivers(w, f, n);
    #1 release w;
    r2 = $countdrivers(one, f2, m);
  end
  initial begin
    #2 $strobe("%0d r=%b f=%b n=%b n0=%b n1=%b nx=%b r2=%b m=%b f2=%b", $time, r, f, n, n0, n1, nx, r2, m, f2);
    #2 $strobe("%0d r=%b f=%b n=%b n0=%b n1=%b nx=%b r2=%b m=%b f2=%b", $time, r, f, n, n0, n1, nx, r2, m, f2);
    #2 $strobe("%0d r=%b f=%b n=%b n0=%b n1=%b nx=%b r2=%b m=%b f2=%b", $time, r, f, n, n0, n1, nx, r2, m, f2);
    #2 $strobe("%0d r=%b f=%b n=%b n0=%b n1=%b nx=%b r2=%b m=%b f2=%b", $time, r, f, n, n0, n1, nx, r2, m, f2);
    #2 $strobe("%0d r=%b f=%b n=%b n0=%b n1=%b nx=%b r2=%b m=%b f2=%b", $time, r, f, n, n0, n1, nx, r2, m, f2);
    #1 $finish;
  end
endmodule
