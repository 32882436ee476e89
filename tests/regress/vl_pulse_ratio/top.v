// Twin of top.s, prat.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire a;
  wire y;
  assign a = ra;
  reg ra;
  prat u1 (a, y);
  initial begin
    ra = 1'b0;
    #100 ra = 1'b1;
    #10 ra = 1'b0;
    #10 ra = 1'b1;
    #5 ra = 1'b0;
    #15 ra = 1'b1;
    #20 ra = 1'b0;
    #20 ra = 1'b1;
    #20 ra = 1'b0;
    #100 ra = 1'b1;
    #28 ra = 1'b0;
    #1 ra = 1'b1;
    #21 ra = 1'b0;
    #50 ra = 1'b1;
  end
  initial begin
    #5 $strobe("%0d y=%v", $time, y);
    #96 $strobe("%0d y=%v", $time, y);
    #10 $strobe("%0d y=%v", $time, y);
    #3 $strobe("%0d y=%v", $time, y);
    #7 $strobe("%0d y=%v", $time, y);
    #5 $strobe("%0d y=%v", $time, y);
    #3 $strobe("%0d y=%v", $time, y);
    #2 $strobe("%0d y=%v", $time, y);
    #10 $strobe("%0d y=%v", $time, y);
    #10 $strobe("%0d y=%v", $time, y);
    #10 $strobe("%0d y=%v", $time, y);
    #3 $strobe("%0d y=%v", $time, y);
    #7 $strobe("%0d y=%v", $time, y);
    #10 $strobe("%0d y=%v", $time, y);
    #20 $strobe("%0d y=%v", $time, y);
    #3 $strobe("%0d y=%v", $time, y);
    #7 $strobe("%0d y=%v", $time, y);
    #90 $strobe("%0d y=%v", $time, y);
    #28 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #19 $strobe("%0d y=%v", $time, y);
    #3 $strobe("%0d y=%v", $time, y);
    #6 $strobe("%0d y=%v", $time, y);
    #41 $strobe("%0d y=%v", $time, y);
    #28 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #69 $strobe("%0d y=%v", $time, y);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module prat(a, y);
  input a;
  output y;
  wire a;
  wire y;
  buf g0 (y, a);
  specify
    (a => y) = (30, 3);
  endspecify
endmodule
