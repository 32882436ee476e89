// Twin of top.s, slow.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] r;
  real x;
  time t;
  slow u1 ();
  initial begin
    r = 4'b0011;
    #1 $peer(r, x, t, "top");
    #11 $peek(r);
    #18 $flags(r);
    #10 $quiet(r);
    #40 $halt(r);
    #10 $end(r);
  end
  initial begin
    #401 $finish;
  end
endmodule
`timescale 10ns/1ns
module slow;
  reg [7:0] w;
  real y;
  time z;
  reg [7:0] v;
  initial begin
    w = 8'b00000001;
    $keep(w, y, z, "child", v);
    #2 w = 8'b00000010;
    #4 w = 8'b00000100;
  end
endmodule
