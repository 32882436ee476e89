// Twin of top.s, src.s, load.s, ttop.s, pair.s, written by make_vl_design.py.
`timescale 1ns/10ps
module top;
  wire a;
  wire w;
  wire o;
  wire o2;
  wire o3;
  assign a = ra;
  reg ra;
  src s (a, w);
  load l (w, o);
  load m (w, o2);
  load \$e  (w, o3);
  initial begin
    ra = 1'b0;
    #10 ra = 1'b1;
    #2 ra = 1'b0;
    #20 ra = 1'b1;
    #20 ra = 1'b0;
  end
  initial begin
    #80 $strobe("%0d o=%v o2=%v o3=%v", $time, o, o2, o3);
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
  wire a;
  wire w;
  wire o;
  wire o2;
  wire o3;
  assign a = ra;
  reg ra;
  src s (a, w);
  load l (w, o);
  load m (w, o2);
  load \$e  (w, o3);
  pair p (w);
  initial begin
    ra = 1'b0;
    #5 $sdf_annotate("mitd.sdf");
    #5 ra = 1'b1;
    #2 ra = 1'b0;
    #20 ra = 1'b1;
    #20 ra = 1'b0;
  end
endmodule
`timescale 1ns/10ps
module pair(i);
  input i;
  wire i;
  wire y1;
  wire y2;
  load k1 (i, y1);
  load k2 (i, y2);
endmodule
