// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] cnt;
  initial begin
    cnt = 4'b0101;
    #1 cnt = $tally(cnt);
  end
  initial begin
    #6 $finish;
  end
endmodule
