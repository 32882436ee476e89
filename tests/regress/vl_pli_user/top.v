// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] cnt;
  reg [7:0] r;
  initial begin
    cnt = 4'b0101;
    #1 $hello("world", cnt);
    #1 r = $addn(cnt);
    #1 $display("%0d r=%0d", $time, r);
  end
  initial begin
    #6 $finish;
  end
endmodule
