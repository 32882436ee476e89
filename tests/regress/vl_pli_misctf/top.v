// Twin of top.s, slow.s, written by make_vl_design.py.
`timescale 1ns/100ps
module top;
  reg [3:0] r;
  reg q1;
  reg [7:0] q8;
  reg [39:0] q40;
  reg [7:0] m [0:3];
  slow u1 ();
  initial begin
    r = 4'b0000;
    m[3] = 8'b10100101;
    #1 $misc(r);
    #2 r = 4'b0011;
    #4 r = 4'b01x1;
    #1 q1 = $wide1(r);
    q8 = $wide8(r);
    q40 = $wide40(r);
    $show(q1, q8, q40, m[3]);
    $node(q8, m[3]);
    #1 $timesa(r);
    $say(r);
  end
  initial begin
    #3501 $finish;
  end
endmodule
`timescale 1us/1ns
module slow;
  reg w;
  initial begin
    #1 $timesb(w);
  end
endmodule
