// Twin of top.s, child.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire [7:0] bus;
  wire y;
  wire z2;
  assign a = r;
  assign bus = rb;
  assign (weak0,weak1) y = r;
  assign y = t;
  assign (strong0,weak1) z2 = r;
  reg r;
  reg [3:0] rv;
  reg [7:0] rb;
  reg t;
  child u1 (a, bus);
  initial begin
    r = 1'b0;
    rb = 8'b00000000;
    rv = 4'b0000;
    t = 1'b1;
    #1 $walk;
    $mon(y);
    $mons(y, z2);
    #1 r = 1'b1;
    #1 t = 1'b0;
    #1 t = 1'b1;
    #1 t = 1'bz;
    #1 r = 1'bx;
    #1 r = 1'bz;
    #1 r = 1'b0;
  end
  initial begin
    #11 $finish;
  end
endmodule
`timescale 1ns/1ns
module child(x, v);
  input x;
  input [7:0] v;
  wire x;
  wire [7:0] v;
endmodule
