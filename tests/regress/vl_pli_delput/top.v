// Twin of top.s, written by make_vl_design.py.
`timescale 1ns/1ns
module top;
  reg [3:0] q;
  initial begin
    q = 4'b0000;
    #2 $later(q, "text");
    #2 $display("%0d q=%b", $time, q);
    #2 $display("%0d q=%b", $time, q);
    #2 $display("%0d q=%b", $time, q);
    #2 $display("%0d q=%b", $time, q);
    #2 $display("%0d q=%b", $time, q);
  end
  initial begin
    #15 $finish;
  end
endmodule
