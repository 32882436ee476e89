// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] r;
  initial begin
    r = 4'b0011;
    #1 $display("%0d r=%b", $time, r);
    #1 $sdf_annotate;
    #1 $display("%0d not reached", $time);
  end
  initial begin
    #6 $finish;
  end
endmodule
