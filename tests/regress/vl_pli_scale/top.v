// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  wire s;
  assign s = 1'b1;
  reg [7:0] r;
  integer i;
  time t;
  initial begin
    r = 8'b1010x01z;
    i = 32'b11111111111111111111111111111011;
    t = 64'b1000000000000000000000000000000000101;
    #1 $scale(r, i, t, s, "txt", 5, );
    $text(r, i, t);
  end
  initial begin
    #4 $finish;
  end
endmodule
