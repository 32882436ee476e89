// Twin of top.s, pbuf.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire b;
  wire y;
  wire w;
  assign a = ra;
  assign b = rb;
  reg ra;
  reg rb;
  pbuf u1 (a, b, y, w);
  initial begin
    ra = 1'b0;
    rb = 1'b0;
    #20 ra = 1'b1;
    #2 ra = 1'b0;
    #18 ra = 1'b1;
    #5 ra = 1'b0;
    #15 ra = 1'b1;
    #8 ra = 1'b0;
    #32 rb = 1'b1;
    #1 rb = 1'b0;
    #1 rb = 1'b1;
    #28 rb = 1'b0;
    #1 rb = 1'b1;
    #1 rb = 1'b0;
    #18 rb = 1'b1;
  end
  initial begin
    #5 $strobe("%0d y=%v w=%v", $time, y, w);
    #10 $strobe("%0d y=%v w=%v", $time, y, w);
    #10 $strobe("%0d y=%v w=%v", $time, y, w);
    #6 $strobe("%0d y=%v w=%v", $time, y, w);
    #2 $strobe("%0d y=%v w=%v", $time, y, w);
    #13 $strobe("%0d y=%v w=%v", $time, y, w);
    #5 $strobe("%0d y=%v w=%v", $time, y, w);
    #5 $strobe("%0d y=%v w=%v", $time, y, w);
    #15 $strobe("%0d y=%v w=%v", $time, y, w);
    #8 $strobe("%0d y=%v w=%v", $time, y, w);
    #11 $strobe("%0d y=%v w=%v", $time, y, w);
    #12 $strobe("%0d y=%v w=%v", $time, y, w);
    #3 $strobe("%0d y=%v w=%v", $time, y, w);
    #6 $strobe("%0d y=%v w=%v", $time, y, w);
    #2 $strobe("%0d y=%v w=%v", $time, y, w);
    #27 $strobe("%0d y=%v w=%v", $time, y, w);
    #11 $strobe("%0d y=%v w=%v", $time, y, w);
    #2 $strobe("%0d y=%v w=%v", $time, y, w);
    #8 $strobe("%0d y=%v w=%v", $time, y, w);
    #9 $strobe("%0d y=%v w=%v", $time, y, w);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module pbuf(a, b, y, w);
  input a;
  input b;
  output y;
  output w;
  wire a;
  wire b;
  wire y;
  wire w;
  buf g0 (y, a);
  buf g1 (w, b);
  specify
    (a => y) = (10);
    (b => w) = (10, 20);
  endspecify
endmodule
