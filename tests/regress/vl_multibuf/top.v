// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  wire one;
  wire zero;
  wire b1;
  wire b2;
  wire b3;
  wire n1;
  wire n2;
  buf g0 (b1, b2, b3, one);
  not #(2) g1 (n1, n2, zero);
  assign one = 1'b1;
  assign zero = 1'b0;
  initial begin
    #1 $strobe("%0d one=%v zero=%v b1=%v b2=%v b3=%v n1=%v n2=%v", $time, one, zero, b1, b2, b3, n1, n2);
    #1 $strobe("%0d one=%v zero=%v b1=%v b2=%v b3=%v n1=%v n2=%v", $time, one, zero, b1, b2, b3, n1, n2);
    #1 $strobe("%0d one=%v zero=%v b1=%v b2=%v b3=%v n1=%v n2=%v", $time, one, zero, b1, b2, b3, n1, n2);
  end
endmodule
