// Twin of top.s, src.s, cell.s, load.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire w;
  wire o;
  assign a = ra;
  reg ra;
  src s (a, w);
  cell u1 (w, o);
  initial begin
    ra = 1'b0;
    #1 $mitd;
    #9 ra = 1'b1;
    #20 ra = 1'b0;
  end
  initial begin
    #10 $strobe("%0d w=%v o=%v", $time, w, o);
    #4 $strobe("%0d w=%v o=%v", $time, w, o);
    #5 $strobe("%0d w=%v o=%v", $time, w, o);
    #1 $strobe("%0d w=%v o=%v", $time, w, o);
    #10 $strobe("%0d w=%v o=%v", $time, w, o);
    #4 $strobe("%0d w=%v o=%v", $time, w, o);
    #5 $strobe("%0d w=%v o=%v", $time, w, o);
    #1 $strobe("%0d w=%v o=%v", $time, w, o);
    #1 $finish;
    #51 $finish;
  end
endmodule
`timescale 1ns/1ns
module src(a, y);
  input a;
  output y;
  wire a;
  wire y;
  buf g0 (y, a);
endmodule
`timescale 1ns/1ns
module cell(i, y);
  input i;
  output y;
  wire i;
  wire y;
  load l1 (i, y);
endmodule
`timescale 1ns/1ns
module load(a, y);
  input a;
  output y;
  wire a;
  wire y;
  buf g0 (y, a);
endmodule
