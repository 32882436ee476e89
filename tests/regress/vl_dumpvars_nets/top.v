// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire n1;
  wire n2;
  wire [1:0] v;
  wand wa;
  assign one = 1'b1;
  not #(2) g0 (n1, one);
  buf #(3) g1 (n2, n1);
  and #(4) g2 (wa, one, n1);
  assign #(1) v = 2'b1z;
  initial begin
    $dumpfile("nets.vcd");
    $dumpvars;
  end
  initial begin
    #11 $finish;
  end
endmodule
