// Twin of top.s, pw.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire [1:0] vi;
  wire c;
  wire y;
  assign vi = rvi;
  assign c = rc;
  reg [1:0] rvi;
  reg rc;
  pw u1 (vi, c, y);
  initial begin
    rvi = 2'b00;
    rc = 1'b0;
    #10 rvi = 2'b01;
    #1 rc = 1'b1;
    #9 rvi = 2'b11;
    #1 rc = 1'b0;
  end
  initial begin
    #11 $strobe("%0d y=%v", $time, y);
    #1 $strobe("%0d y=%v", $time, y);
    #9 $strobe("%0d y=%v", $time, y);
    #4 $strobe("%0d y=%v", $time, y);
    #1 $finish;
  end
endmodule
`timescale 1ns/1ns
module pw(vi, c, y);
  input [1:0] vi;
  input c;
  output y;
  wire [1:0] vi;
  wire c;
  wire y;
  buf g0 (y, c);
  specify
    (vi => y) = (2);
  endspecify
endmodule
