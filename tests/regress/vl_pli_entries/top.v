// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  initial begin
    #1 $display("from the design");
    #1 $twice;
  end
  initial begin
    #6 $finish;
  end
endmodule
