// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire n;
  wire m;
  wire [3:0] w;
  assign n = r;
  assign m = b;
  assign w = v;
  reg r;
  reg b;
  reg [3:0] v;
  rdr e1 (n, m, w);
  setter f ();
  initial begin
    r = 1'b1;
    b = 1'b0;
    v = 4'b0000;
    #5 r = 1'b0;
    b = 1'b1;
    v = 4'b0101;
    #5 r = 1'b1;
    v = 4'b0111;
  end
  initial begin
  end
endmodule
