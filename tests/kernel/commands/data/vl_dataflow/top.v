// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [3:0] k;
  wire [3:0] n;
  wire [3:0] v;
  wire a;
  wire b;
  wire g;
  assign k = r;
  assign n = r;
  assign v = n;
  assign a = e;
  tran g0 (b, a);
  and g1 (g, b, a);
  reg [3:0] r;
  reg e;
  always @(posedge b) begin : watcher
    r = 4'b0011;
  end
  initial begin : init
    r = 4'b0001;
    #1 e = 1'b1;
  end
  initial begin
    #1 $strobe("%0d k=%b n=%b v=%b a=%v b=%v g=%v r=%b e=%b", $time, k, n, v, a, b, g, r, e);
    #1 $strobe("%0d k=%b n=%b v=%b a=%v b=%v g=%v r=%b e=%b", $time, k, n, v, a, b, g, r, e);
    #1 $finish;
  end
endmodule
