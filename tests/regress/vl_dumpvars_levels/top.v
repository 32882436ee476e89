// Twin of top.s, mid.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire y;
  assign #(1) a = 1'b1;
  mid m1 (a, y);
  initial begin
    $dumpfile("levels.vcd");
    $dumpvars(2);
  end
  initial begin
    #11 $finish;
  end
endmodule
`timescale 1ns/1ns
module mid(i, o);
  input i;
  output o;
  wire i;
  wire o;
  wire t;
  not #(1) g0 (t, i);
  leaf u (t, o);
endmodule
`timescale 1ns/1ns
module leaf(i, o);
  input i;
  output o;
  wire i;
  wire o;
  buf #(1) g0 (o, i);
endmodule
