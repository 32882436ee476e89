// Twin of top.s, mid.s, leaf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire y;
  assign #(1) a = 1'b1;
  real rt;
  event ev;
  mid m1 (a, y);
  initial begin
    $dumpfile("scopes.vcd");
    $dumpvars(1, m1, rt, ev);
    rt = 2.5;
    #1 -> ev;
    #1 rt = -0.125;
    -> ev;
    #2 rt = 1e+20;
    #1 -> ev;
  end
  initial begin
    #9 $finish;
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
