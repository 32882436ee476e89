// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [31:0] r;
  initial begin
    r = 32'b00000000000000000000000000000111;
    #1 $nosuch("%d", r);
    #1 r = $nofunc;
    #1 $display("%0d r=%0d", $time, r);
  end
  initial begin
    #6 $finish;
  end
endmodule
