// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] w;
  wire s;
  assign w = 4'b10z1;
  assign (strong0,strong1) s = 1'b1;
  reg [7:0] r;
  integer i;
  time t;
  real x;
  reg [11:0] m [0:3];
  initial begin
    r = 8'b1010x01z;
    i = 32'b11111111111111111111111111111011;
    t = 64'b1000110;
    #1 $describe(r, i, t, w, s, "txt", 5, );
    #1 r = 8'b11110000;
    $describe(r, i, t, w, s, "txt", 5, );
    $bitnode(w[3]);
    $realnode(x);
    $memnode(m);
  end
  initial begin
    #6 $finish;
  end
endmodule
