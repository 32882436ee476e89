// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1fs
module top;
  wire one;
  wire o1;
  wire o2;
  wire o3;
  assign one = 1'b1;
  sent #(hello, 5) e1 (one, o1);
  sent #(a_longer_text) e2 (.o(o2), .i(one));
  sent e3 (one, o3);
  initial begin
    #1 $strobe("%0d one=%v o1=%v o2=%v o3=%v", $time, one, o1, o2, o3);
  end
endmodule
