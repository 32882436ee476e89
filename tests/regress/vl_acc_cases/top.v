// Twin of top.s, child.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [7:0] bus;
  wire [0:3] up4;
  wire [3:0] dn4;
  wire [3:0] wv;
  wire c;
  wire d;
  wire ga;
  wire q2;
  assign a = r;
  assign bus = rb;
  assign c = rc;
  assign d = rd;
  and g0 (ga, a, c);
  reg r;
  reg [3:0] rv;
  reg [7:0] rb;
  reg rc;
  reg rd;
  integer ri;
  time rt;
  child u1 (a, bus, q2);
  initial begin
    r = 1'b0;
    rb = 8'b00000000;
    rc = 1'b1;
    rd = 1'b0;
    rv = 4'b0000;
    #1 $names(a, rv, $time);
    $refusals;
    $configure;
    $links;
    $prims;
    #1 r = 1'b1;
    ri = 32'b00000000000000000000000000000101;
    rc = 1'b0;
    rd = 1'b1;
    rb = 8'b10000001;
    #1 rc = 1'b1;
    rt = 64'b0000000000000000000000000000000000000000000000000000000000000011;
    rd = 1'b0;
    r = 1'bz;
    #1 r = 1'bx;
    rv = 4'b1010;
    rc = 1'b0;
    rd = 1'b1;
    #1 r = 1'bz;
  end
  initial begin
    #11 $finish;
  end
endmodule
`timescale 1ns/1ns
`celldefine
module child(x, v, q);
  input x;
  input [7:0] v;
  output q;
  wire x;
  wire [7:0] v;
  wire q;
  buf g0 (q, x);
  specify
    (x => q) = (2);
  endspecify
endmodule
`endcelldefine
