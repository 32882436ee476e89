// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  wire [3:0] w;
  wire s;
  assign w = 4'b10z1;
  assign (strong0,strong1) s = 1'b1;
  reg [7:0] r;
  integer i;
  time t;
  real x;
  initial begin
    r = 8'b1010x01z;
    i = 32'b11111111111111111111111111111011;
    t = 64'b1000110;
    #1 $readers(r, i, t, x, w, s, "txt", 5, );
  end
  initial begin
    #4 $finish;
  end
endmodule
