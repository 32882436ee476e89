// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1fs
module top;
  wire one;
  wire zero;
  wire o1;
  wire o2;
  assign one = 1'b1;
  assign zero = 1'b0;
  ent #(7, 2.5) e1 (one, o1);
  ent #(-3, 0.75) e2 (.o(o2), .i(zero));
  initial begin
    #1 $strobe("%0d one=%v zero=%v o1=%v o2=%v", $time, one, zero, o1, o2);
  end
endmodule
