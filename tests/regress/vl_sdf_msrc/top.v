// Twin of top.s, src.s, load.s, ttop.s, written by make_vl_design.py.
`timescale 1ns/10ps
module top;
  wire a1;
  wire a2;
  wire w;
  wire o;
  wire o2;
  assign a1 = r1;
  assign a2 = r2;
  reg r1;
  reg r2;
  src s1 (a1, w);
  src s2 (a2, w);
  load l (w, o);
  load m (w, o2);
  initial begin
    r1 = 1'b0;
    r2 = 1'b0;
    #10 r1 = 1'b1;
    r2 = 1'b1;
    #20 r1 = 1'b0;
    r2 = 1'b0;
    #20 r1 = 1'b1;
    #15 r2 = 1'b1;
    #15 r2 = 1'b0;
    #15 r1 = 1'b0;
  end
  initial begin
    #120 $strobe("%0d o=%v o2=%v", $time, o, o2);
    #1 $finish;
  end
endmodule
`timescale 1ns/10ps
module src(a, y);
  input a;
  output y;
  wire a;
  wire y;
  buf g0 (y, a);
endmodule
`timescale 1ns/10ps
module load(a, y);
  input a;
  output y;
  wire a;
  wire y;
  buf g0 (y, a);
endmodule
`timescale 1ns/10ps
module ttop;
  wire a1;
  wire a2;
  wire w;
  wire o;
  wire o2;
  assign a1 = r1;
  assign a2 = r2;
  reg r1;
  reg r2;
  src s1 (a1, w);
  src s2 (a2, w);
  load l (w, o);
  load m (w, o2);
  initial begin
    r1 = 1'b0;
    r2 = 1'b0;
    #5 $sdf_annotate("msrc.sdf");
    #5 r1 = 1'b1;
    r2 = 1'b1;
    #20 r1 = 1'b0;
    r2 = 1'b0;
    #20 r1 = 1'b1;
    #15 r2 = 1'b1;
    #15 r2 = 1'b0;
    #15 r1 = 1'b0;
  end
endmodule
