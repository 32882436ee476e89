// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [1:0] r;
  initial begin
    $dump_pli;
    $dumpfile("pli.vcd");
    $dumpvars;
    r = 2'b01;
    #1 $dump_pli;
    #1 r = 2'b10;
    #1 $dump_pli;
  end
  initial begin
    #5 $finish;
  end
endmodule
